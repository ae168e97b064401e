// KestovaSimpleEditor: the page. Head (libraries, style block, imported
// fonts), body (toolbar and editor container) and the start-up script, with
// the control's own Quill extensions: image drop, colour, picture, audio,
// rule and soft-break blots, and the table module.

#include "webcontrols/simpleeditor/KestovaSimpleEditor.h"

#include "webcontrols/assets/Assets.h"
#include "webcontrols/base/PageSanitizer.h"

#include <QFile>

// Resources of a shared library register when it loads; initialise them
// explicitly too (Q_INIT_RESOURCE must be used outside any namespace).
static void initSimpleEditorAssets() { Q_INIT_RESOURCE(kestova_simpleeditor_assets); }

namespace {

QString library(const char* name) {
  static const bool ready = (initSimpleEditorAssets(), true);
  (void)ready;
  QFile f(QStringLiteral(":/simpleeditor/") + QLatin1String(name));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll());
}

// "0.0" with at least one and at most two decimals.
QString lineHeightText(double value) {
  QString text = QString::number(value, 'f', 2);
  if (text.endsWith(QLatin1Char('0'))) text.chop(1);
  return text;
}

const char* const kDarkSheet = R"CSS(
@media (prefers-color-scheme: dark) {
.ql-container, .ql-toolbar, .ql-picker-label:hover, .ql-picker-options {background-color: #262626 !important; color: #fff !important;}
.ql-editor.ql-blank::before {color: #fff !important;}
.ql-picker-label {color: #888 !important;}
.ql-toolbar .ql-stroke {stroke: #888 !important;}
.ql-toolbar .ql-fill {fill: #888 !important;}
.ql-toolbar button:hover .ql-stroke, .ql-toolbar .ql-picker-label:hover .ql-stroke {stroke: #bbb !important;}
.ql-toolbar button:hover .ql-fill, .ql-toolbar .ql-picker-label:hover .ql-fill {fill: #bbb !important;}
.ql-toolbar button.ql-active .ql-stroke, .ql-toolbar .ql-picker-item.ql-selected .ql-stroke {stroke: #fff !important;}
.ql-toolbar button.ql-active .ql-fill, .ql-toolbar .ql-picker-item.ql-selected .ql-fill {fill: #fff !important;}
.ql-editor pre.ql-syntax {background-color: #000 !important;}
}
)CSS";

const char* const kMentionSheet = R"CSS(
.ql-mention-list-container {width: auto; min-width: 48px; max-width: 270px; border-radius: 4px; z-index: 9001; border: 1px solid #f0f0f0; background-color: #fff; box-shadow: 2px 2px 12px 0 rgba(30,30,30,.3);}
.ql-mention-list {list-style: none; margin: 0; padding: 0; overflow: hidden;}
.ql-mention-list-item {cursor: pointer; font-size: 16px; padding: 5px 10px; vertical-align: middle;}
.ql-mention-list-item.selected {text-decoration: none; background-color: #d3e1eb;}
.mention {height: 24px; width: 65px; border-radius: 6px; padding: 3px 0; display: inline; background-color: #d3e1eb;}
.mention > span {margin: 0 3px;}
@media (prefers-color-scheme: dark) {
.ql-mention-list-container {border: 1px solid #222222; background-color: #333333; box-shadow: 2px 2px 12px 0 rgba(30,30,30,.3);}
.ql-mention-list-item.selected, .mention {background-color: #fff; color: #000;}
}
)CSS";

const char* const kLayoutSheet = R"CSS(
.ql-snow .ql-picker.ql-font {width: 200px;}
.ql-snow .ql-picker.ql-size {width: 50px;}
.ql-snow .ql-picker.ql-line-height {width: 60px;}
.ql-snow .ql-picker-options {max-height: 300px; overflow-y: auto;}
.ql-picker-custom {display: block; width: 100%; text-align: center; clear: both;}
.ql-picker-custom:hover {border: none;}
.ql-editor table {width: 100%; border-collapse: collapse;}
.ql-editor td {border: 1px solid black; padding: 5px; height: 25px;}
.tdbr, .trbr {display: none;}
body {position: fixed;}
#editor-container {font-family: "#FONTFAM#"; font-size: #FONTSIZE#;}
.ql-editor {line-height: #LINEHEIGHT#;}
.nowrap .ql-editor  {white-space: nowrap !important}
)CSS";

// Image drop: dropped or pasted picture files become image embeds.
const char* const kImageDrop = R"JS(
class ImageDrop {
  constructor(quill, options) {
    this.quill = quill;
    this.handleDrop = this.handleDrop.bind(this);
    this.handlePaste = this.handlePaste.bind(this);
    this.quill.root.addEventListener('drop', this.handleDrop, false);
    this.quill.root.addEventListener('paste', this.handlePaste, false);
  }
  handleDrop(evt) {
    // Drags inside the page carry no files.
    if (!evt.dataTransfer || !evt.dataTransfer.files || !evt.dataTransfer.files.length) return;
    evt.preventDefault();
    if (document.caretRangeFromPoint) {
      var selection = document.getSelection();
      var range = document.caretRangeFromPoint(evt.clientX, evt.clientY);
      if (selection && range) selection.setBaseAndExtent(range.startContainer, range.startOffset, range.startContainer, range.startOffset);
    }
    this.readFiles(evt.dataTransfer.files, this.insert.bind(this));
  }
  handlePaste(evt) {
    if (!evt.clipboardData || !evt.clipboardData.items || !evt.clipboardData.items.length) return;
    var self = this;
    this.readFiles(evt.clipboardData.items, function(dataUrl) {
      if (!self.quill.getSelection()) setTimeout(function() { self.insert(dataUrl); }, 0);
    });
  }
  insert(dataUrl) {
    var index = (this.quill.getSelection() || {}).index || this.quill.getLength();
    this.quill.insertEmbed(index, 'image', dataUrl, 'user');
  }
  readFiles(files, callback) {
    [].forEach.call(files, function(file) {
      if (!file.type || !file.type.match(/^image\/(gif|jpe?g|a?png|svg|webp|bmp|vnd\.microsoft\.icon)/i)) return;
      var blob = file.getAsFile ? file.getAsFile() : file;
      if (!blob) return;
      var reader = new FileReader();
      reader.onload = function(e) { callback(e.target.result); };
      reader.readAsDataURL(blob);
    });
  }
}
Quill.register('modules/imageDrop', ImageDrop);
)JS";

const char* const kImports = R"JS(
var Inline = Quill.import('blots/inline');
var Block = Quill.import('blots/block');
var BlockEmbed = Quill.import('blots/block/embed');
var Container = Quill.import('blots/container');
var Scroll = Quill.import('blots/scroll');
var Delta = Quill.import('delta');
var Parchment = Quill.import('parchment');
var TextBlot = Quill.import('blots/text');
var Embed = Quill.import('blots/embed');
var Break = Quill.import('blots/break');
)JS";

const char* const kMain = R"JS(
Quill.register(Quill.import('attributors/style/color'), true);
Quill.register(Quill.import('attributors/style/direction'), true);
Quill.register(Quill.import('attributors/style/align'), true);
Quill.register(Quill.import('attributors/style/background'), true);

window.quill = new Quill('#editor-container', {
  theme: 'snow',
  bounds: document.body,
  modules: {
    imageDrop: true,
    clipboard: {matchVisual: false},
    toolbar: {container: '#toolbar-container'},
    imageResize: {
      modules: ['Resize', 'DisplaySize', 'Toolbar'],
      displaySize: true,
      toolbarStyles: {backgroundColor: 'black', border: 'none', color: 'white'}
    },
    keyboard: {
      bindings: {
        linebreak: {
          key: 13,
          shiftKey: true,
          handler: function(range) {
            var currentLeaf = this.quill.getLeaf(range.index)[0];
            var nextLeaf = this.quill.getLeaf(range.index + 1)[0];
            this.quill.insertEmbed(range.index, 'break', true, 'user');
            if (nextLeaf === null || currentLeaf.parent !== nextLeaf.parent)
              this.quill.insertEmbed(range.index, 'break', true, 'user');
            this.quill.setSelection(range.index + 2, Quill.sources.SILENT);
          }
        }
      }
    },
    mention: {
      allowedChars: /^[A-Za-z\sÅÄÖåäö]*$/,
      mentionDenotationChars: ['@', '#'],
      onSelect: function(item, insertItem) {
        triggerServerEvent('mentionHash', [item.denotationChar, Number(item.id)]);
        insertItem(item);
      },
      source: function(searchTerm, renderList, mentionChar) {
        var values = mentionChar === '@' ? window.atValues : window.hashValues;
        if (searchTerm.length === 0) { renderList(values, searchTerm); return; }
        var term = searchTerm.toLowerCase();
        renderList(values.filter(function(v) { return v.value.toLowerCase().indexOf(term) !== -1; }), searchTerm);
      }
    }
  }
});

function getContent(source) {
  triggerServerEvent('textChange', [quill.container.firstChild.innerHTML, quill.getLength(), 'user', quill.getText()]);
}
function getFormat() {
  var range = quill.getSelection();
  triggerServerEvent('formatChange', [JSON.stringify(range ? quill.getFormat(range) : {})]);
}
function getSel(range) {
  if (range === undefined || range === null) range = quill.getSelection();
  if (!range) {
    triggerServerEvent('selChange', [-1, -1, '', 'user']);
  } else if (range.length > 0) {
    getFormat();
    triggerServerEvent('selChange', [range.index, range.length, quill.getText(range.index, range.length), 'user']);
  } else {
    triggerServerEvent('selChange', [range.index, range.length, '', 'user']);
  }
  getFormat();
}
function getHeight() {
  var height = 0;
  $('.ql-editor').children().each(function() { height += $(this).outerHeight(true); });
  height += $('#toolbar-container').outerHeight(true);
  triggerServerEvent('heightChange', [height]);
}
function doCopy() {
  var range = quill.getSelection() || quill.selection.savedRange;
  if (!range) return;
  var div = document.createElement('div');
  var copy = new Quill(div);
  copy.setContents(quill.getContents(range.index, range.length));
  triggerServerEvent('copied', [div.querySelector('.ql-editor').innerHTML]);
}
function doPaste3(html) {
  var div = document.createElement('div');
  var paste = new Quill(div);
  paste.clipboard.dangerouslyPasteHTML(html);
  triggerServerEvent('pasted', [JSON.stringify(paste.getContents()), paste.getLength() - 1]);
}
function toolbarHandler_Image() { triggerServerEvent('imageClick', [performance.now()]); }
function toolbarHandler_Video() { triggerServerEvent('videoClick', [Date.now()]); }
function toolbarHandler_Link() {
  var range = quill.getSelection();
  if (range && range.length > 0) {
    var delta = quill.getContents(range.index, range.length);
    console.log(JSON.stringify(delta));
    triggerServerEvent('linkClick', [delta, range.index, range.length]);
  }
}

quill.on('text-change', function(delta, oldDelta, source) {
  triggerServerEvent('isDirty', [true]);
  getHeight();
  if (window.timerTextChange) clearTimeout(window.timerTextChange);
  window.timerTextChange = setTimeout(function() {
    window.timerTextChange = null;
    getContent(source);
    getSel();
  }, 100);
});
quill.on('selection-change', function(range) {
  if (range === null) { triggerServerEvent('focus', [false]); return; }
  if (window.timerSelChange) clearTimeout(window.timerSelChange);
  window.timerSelChange = setTimeout(function() { window.timerSelChange = null; getSel(range); }, 100);
});
$('.ql-toolbar').on('click dblclick', function(e) { e.stopPropagation(); quill.focus(); });
$('.ql-toolbar').on('contextmenu', function(e) { e.preventDefault(); return false; });
$('.ql-editor').on('contextmenu', function(e) {
  if (window.customContext === true) {
    triggerServerEvent('contextClick', [e.clientX, e.clientY]);
    e.preventDefault();
    return false;
  }
});
$(document).ready(function() {
  $('.ql-editor').on('keydown', function(e) {
    if (!e.ctrlKey) return;
    var name = e.keyCode === 67 ? 'copy' : e.keyCode === 86 ? 'paste' : e.keyCode === 88 ? 'cut' : null;
    if (!name) return;
    // Reported once the browser has finished with the key.
    setTimeout(function() { triggerServerEvent(name, []); }, 50);
    e.preventDefault();
    return false;
  });
});
$('.ql-editor').on('copy cut paste', function(e) {
  var name = e.type;
  setTimeout(function() { triggerServerEvent(name, []); }, 50);
  e.preventDefault();
  return false;
});
$('.ql-editor').on('mousedown', function() { window.isDragging = true; });
$(document).on('mouseup', function() { window.isDragging = false; });
$('.ql-editor').on('mouseleave', function() {
  if (!window.isDragging) return;
  quill.focus();
  getSel(quill.getSelection());
});
$('.ql-editor').on('keyup', function(e) {
  triggerServerEvent('keyPress', [e.key, e.altKey, e.ctrlKey, e.metaKey, e.shiftKey]);
});
window.addEventListener('dragover', function(e) { e.preventDefault(); });
window.addEventListener('drop', function(e) { e.preventDefault(); });
)JS";

const char* const kScrollLock = R"JS(
$('#outter').parent().on('scroll touchmove mousewheel', function(e) {
  $('body').scrollTop(0);
  $(document).scrollTop(0);
  $('html').scrollTop(0);
  $(this).scrollTop(0);
  e.stopPropagation();
});
)JS";

const char* const kToolbarHandlers = R"JS(
var toolbar = quill.getModule('toolbar');
toolbar.addHandler('image', toolbarHandler_Image);
toolbar.addHandler('video', toolbarHandler_Video);
toolbar.addHandler('link', toolbarHandler_Link);
$('.ql-color > .ql-picker-options').append(
  $('<button type="button" class="ql-picker-custom">Custom</button>').on('click', function() {
    $('.ql-color.ql-expanded').removeClass('ql-expanded');
    triggerServerEvent('colorClick', []);
  }));
$('.ql-background > .ql-picker-options').append(
  $('<button type="button" class="ql-picker-custom">Custom</button>').on('click', function() {
    $('.ql-background.ql-expanded').removeClass('ql-expanded');
    triggerServerEvent('backgroundClick', []);
  }));
$('.ql-tableinsert').on('click', function() { triggerServerEvent('insertTable', []); });
$('.ql-tableinsertcolumn').on('click', function() { triggerServerEvent('insertTableColumn', []); });
$('.ql-tableinsertrow').on('click', function() { triggerServerEvent('insertTableRow', []); });
window.lastHR = -1;
$('.ql-hr').on('click', function() {
  // One rule per clock second: a double click inserts one.
  var seconds = new Date().getSeconds();
  if (seconds === window.lastHR) return;
  var range = quill.getSelection(true);
  if (range) {
    quill.insertText(range.index, '\n', 'user');
    quill.insertEmbed(range.index + 1, 'divider', true, 'user');
    quill.setSelection(range.index + 2, 'user');
  }
  window.lastHR = seconds;
});
quill.on('selection-change', function(range) {
  console.log('selection-change in jsHandlers');
  try {
    // Only a live selection: taking one with focus would pull the keyboard
    // focus back whenever it leaves the editor.
    if (range) {
      $('#ql-table button').prop('disabled', range.length > 0);
      $('.ql-container .ql-tooltip').addClass('ql-hidden');
      var action = $('.ql-tooltip .ql-action');
      var fresh = action.clone();
      action.replaceWith(fresh);
      fresh.on('click', function(e) {
        $('.ql-container .ql-tooltip').addClass('ql-hidden');
        quill.focus();
        toolbarHandler_Link();
        e.preventDefault();
        return false;
      });
      var format = quill.getFormat(range);
      if (!format.font) $('.ql-toolbar .ql-font.ql-picker .ql-picker-label').attr('data-label', '#DEFAULTFONT#');
      if (!format.size) $('.ql-toolbar .ql-size.ql-picker .ql-picker-label').attr('data-label', '#DEFAULTFONTSIZE#');
    }
  } catch (e) {
    console.log('exception in jsHandler.selection-change: ' + JSON.stringify(e));
  }
  console.log('end selection-change in jsHandlers');
});
$('.ql-toolbar, .ql-editor').on('mousewheel', function(e) {
  var o = e.originalEvent;
  triggerServerEvent('mousewheel', [o.clientX, o.clientY, o.deltaX, o.deltaY]);
});
)JS";

// Legacy <font color> mark-up keeps its colour as an inline style.
const char* const kCustomColor = R"JS(
class CustomColor extends Inline {
  optimize(context) {
    super.optimize(context);
    if (!this.parent) return;
    var color = this.domNode.getAttribute('color');
    var parent = this.parent, at = this.offset(parent), length = this.length();
    this.unwrap();
    if (color) parent.formatAt(at, length, 'color', color);
  }
}
CustomColor.blotName = 'customColor';
CustomColor.tagName = 'FONT';
Quill.register(CustomColor, true);
quill.clipboard.addMatcher('FONT', function(node, delta) {
  var color = node.getAttribute('color');
  delta.ops.forEach(function(op) { if (op.attributes) delete op.attributes.customColor; });
  if (!color) return delta;
  return delta.compose(new Delta().retain(delta.length(), {color: color}));
});
)JS";

const char* const kImageAlt = R"JS(
var EmbedBase = Quill.import('blots/embed');
class ImageAlt extends EmbedBase {
  static create(value) {
    var node = super.create();
    node.setAttribute('src', value.url);
    if (value.hasAlt) node.setAttribute('alt', value.alt || '');
    if (value.width > 0) node.setAttribute('width', value.width);
    if (value.height > 0) node.setAttribute('height', value.height);
    if (value.style) node.setAttribute('style', value.style);
    return node;
  }
  static value(node) {
    return {alt: node.getAttribute('alt'), url: node.getAttribute('src'), width: node.getAttribute('width'),
            height: node.getAttribute('height'), style: node.getAttribute('style'), hasAlt: node.hasAttribute('alt')};
  }
}
ImageAlt.blotName = 'imagealt';
ImageAlt.tagName = 'img';
Quill.register(ImageAlt);
)JS";

const char* const kAudio = R"JS(
class AudioBlot extends Block {
  static create(url) {
    var node = super.create();
    node.setAttribute('src', url);
    node.setAttribute('controls', 'true');
    return node;
  }
  static formats(node) { return node.getAttribute('src'); }
}
AudioBlot.blotName = 'audio';
AudioBlot.tagName = 'audio';
Quill.register(AudioBlot);
)JS";

const char* const kDivider = R"JS(
var BlockEmbedBase = Quill.import('blots/block/embed');
class DividerBlot extends BlockEmbedBase {}
DividerBlot.blotName = 'divider';
DividerBlot.tagName = 'hr';
Quill.register(DividerBlot);
)JS";

const char* const kBreak = R"JS(
class SoftBreak extends Break {
  value() { return '\n'; }
  insertInto(parent, ref) { Embed.prototype.insertInto.call(this, parent, ref); }
}
SoftBreak.blotName = 'break';
SoftBreak.tagName = 'BR';
Quill.register(SoftBreak, true);
)JS";

const char* const kTables = R"JS(
class TableTrick {
  static random_id() { return Math.random().toString(36).slice(2); }
  static find_td(what) {
    var range = quill.getSelection();
    if (!range) return null;
    var blot = quill.getLeaf(range.index)[0];
    while (blot != null && blot.statics.blotName !== what) blot = blot.parent;
    return blot;
  }
  static new_cell(tableId, rowId) {
    var td = Parchment.create('td', tableId + '|' + rowId + '|' + TableTrick.random_id());
    var p = Parchment.create('block');
    td.appendChild(p);
    p.appendChild(Parchment.create('break'));
    return td;
  }
  static new_table(rows, columns, index) {
    var tableId = TableTrick.random_id();
    var table = Parchment.create('table', tableId);
    var last = null;
    for (var r = 0; r < rows; r++) {
      var rowId = TableTrick.random_id();
      var tr = Parchment.create('tr', rowId);
      table.appendChild(tr);
      for (var c = 0; c < columns; c++) {
        var td = TableTrick.new_cell(tableId, rowId);
        tr.appendChild(td);
        last = td.children.head;
      }
    }
    var blot = quill.getLeaf(index)[0];
    var top = null;
    while (blot != null && !(blot instanceof Container || blot instanceof Scroll)) {
      top = blot;
      blot = blot.parent;
    }
    blot.insertBefore(table, top);
    return last;
  }
  static append_col() {
    var td = TableTrick.find_td('td');
    if (!td) return;
    var table = td.parent.parent;
    var tableId = table.domNode.getAttribute('table_id');
    table.children.forEach(function(tr) { tr.appendChild(TableTrick.new_cell(tableId, tr.domNode.getAttribute('row_id'))); });
  }
  static append_row() {
    var td = TableTrick.find_td('td');
    if (!td) return;
    var row = td.parent, table = row.parent;
    var tableId = table.domNode.getAttribute('table_id');
    var rowId = TableTrick.random_id();
    var fresh = row.clone();
    fresh.domNode.setAttribute('row_id', rowId);
    for (var i = 0; i < row.children.length; i++) fresh.appendChild(TableTrick.new_cell(tableId, rowId));
    table.appendChild(fresh);
  }
}
Container.order = ['list', 'contain', 'td', 'tr', 'table'];

class ContainBlot extends Container {
  insertBefore(blot, ref) {
    if (blot.statics.blotName === this.statics.blotName) super.insertBefore(blot.children.head, ref);
    else super.insertBefore(blot, ref);
  }
  formats() { return {[this.statics.blotName]: this.domNode.tagName.toLowerCase()}; }
  replace(target) {
    if (target.statics.blotName !== this.statics.blotName) {
      var item = Parchment.create(this.statics.defaultChild);
      target.moveChildren(item);
      this.appendChild(item);
    }
    if (target.parent == null) return;
    super.replace(target);
  }
}
ContainBlot.blotName = 'contain';
ContainBlot.tagName = 'contain';
ContainBlot.scope = Parchment.Scope.BLOCK_BLOT;
ContainBlot.defaultChild = 'block';
ContainBlot.allowedChildren = [Block, BlockEmbed, Container];
Quill.register(ContainBlot);

class TableCell extends ContainBlot {
  static create(value) {
    var node = super.create();
    var ids = (typeof value === 'string' ? value : '').split('|');
    node.setAttribute('table_id', ids[0] || TableTrick.random_id());
    node.setAttribute('row_id', ids[1] || TableTrick.random_id());
    node.setAttribute('cell_id', ids[2] || TableTrick.random_id());
    return node;
  }
  formats() {
    var n = this.domNode;
    return {td: n.getAttribute('table_id') + '|' + n.getAttribute('row_id') + '|' + n.getAttribute('cell_id')};
  }
  optimize(context) {
    super.optimize(context);
    if (this.parent != null && this.parent.statics.blotName !== 'tr') {
      // A cell on its own (pasted, or set as a line format) gets its row
      // and table; neighbours with the same ids merge into them.
      var mark = Parchment.create('block');
      this.parent.insertBefore(mark, this.next);
      var table = Parchment.create('table', this.domNode.getAttribute('table_id'));
      var tr = Parchment.create('tr', this.domNode.getAttribute('row_id'));
      table.appendChild(tr);
      tr.appendChild(this);
      mark.parent.insertBefore(table, mark);
      mark.remove();
    }
    var next = this.next;
    if (next != null && next.prev === this && next.statics.blotName === 'td' &&
        next.domNode.getAttribute('cell_id') === this.domNode.getAttribute('cell_id')) {
      next.moveChildren(this);
      next.remove();
    }
  }
}
TableCell.blotName = 'td';
TableCell.tagName = 'td';
TableCell.scope = Parchment.Scope.BLOCK_BLOT;
TableCell.defaultChild = 'block';
TableCell.allowedChildren = [Block, BlockEmbed, Container];
Quill.register(TableCell);

class TableRow extends Container {
  static create(value) {
    var node = super.create();
    node.setAttribute('row_id', typeof value === 'string' && value ? value : TableTrick.random_id());
    return node;
  }
  optimize(context) {
    super.optimize(context);
    var next = this.next;
    if (next != null && next.prev === this && next.statics.blotName === 'tr' &&
        next.domNode.getAttribute('row_id') === this.domNode.getAttribute('row_id')) {
      next.moveChildren(this);
      next.remove();
    }
  }
}
TableRow.blotName = 'tr';
TableRow.tagName = 'tr';
TableRow.scope = Parchment.Scope.BLOCK_BLOT;
TableRow.defaultChild = 'td';
TableRow.allowedChildren = [TableCell];
Quill.register(TableRow);

class Table extends Container {
  static create(value) {
    var node = super.create();
    node.setAttribute('table_id', typeof value === 'string' && value ? value : TableTrick.random_id());
    return node;
  }
  optimize(context) {
    super.optimize(context);
    var next = this.next;
    if (next != null && next.prev === this && next.statics.blotName === 'table' &&
        next.domNode.getAttribute('table_id') === this.domNode.getAttribute('table_id')) {
      next.moveChildren(this);
      next.remove();
    }
  }
}
Table.blotName = 'table';
Table.tagName = 'table';
Table.scope = Parchment.Scope.BLOCK_BLOT;
Table.defaultChild = 'tr';
Table.allowedChildren = [TableRow];
Quill.register(Table);

// The table commands travel as "table" embeds; they change the document
// tree directly and are never inserted as blots themselves.
(function() {
  var insertEmbed = quill.insertEmbed.bind(quill);
  quill.insertEmbed = function(index, embed, value, source) {
    if (embed === 'table' && typeof value === 'string') {
      var made = false;
      if (value.indexOf('newtable_') === 0) {
        var sizes = value.split('_');
        var range = quill.getSelection();
        TableTrick.new_table(parseInt(sizes[1], 10), parseInt(sizes[2], 10), range ? range.index : index);
        made = true;
      } else if (value === 'append-col') {
        TableTrick.append_col();
        made = true;
      } else if (value === 'append-row') {
        TableTrick.append_row();
        made = true;
      }
      if (made) {
        quill.update(source || 'api');
        return new Delta();
      }
    }
    return insertEmbed(index, embed, value, source);
  };
})();
)JS";

const char* const kTableMatchers = R"JS(
(function() {
  var tableId = TableTrick.random_id(), rowId = TableTrick.random_id();
  // Matchers run after an element's content: a table's or row's id is
  // drawn when it ends, for the next one.
  quill.clipboard.addMatcher('TABLE', function(node, delta) { tableId = TableTrick.random_id(); return delta; });
  quill.clipboard.addMatcher('TR', function(node, delta) { rowId = TableTrick.random_id(); return delta; });
  quill.clipboard.addMatcher('TD', function(node, delta) {
    var cellId = TableTrick.random_id();
    // Cells are not display blocks, so Quill ends no line for them.
    var last = delta.ops.length ? delta.ops[delta.ops.length - 1].insert : null;
    if (typeof last !== 'string' || last.slice(-1) !== '\n') delta.insert('\n');
    return delta.compose(new Delta().retain(delta.length(), {td: tableId + '|' + rowId + '|' + cellId}));
  });
})();
)JS";

}  // namespace

QString KestovaSimpleEditor::IndentAttributorScript() {
  return QStringLiteral(
      "var IndentParchment = Quill.import('parchment');"
      "class IndentAttributor extends IndentParchment.Attributor.Style {"
      "add(node, value) {"
      "if (quill.getFormat().list) return false;"
      "if (value === 0) { this.remove(node); return true; }"
      "return super.add(node, (parseInt(value, 10) * 2) + 'em');"
      "}"
      "value(node) { var v = parseFloat(super.value(node)) / 2; return isNaN(v) ? undefined : v; }"
      "}"
      "var IndentStyle = new IndentAttributor('indent', 'margin-left', {scope: IndentParchment.Scope.BLOCK, "
      "whitelist: ['2em', '4em', '6em', '8em', '10em']});"
      "Quill.register(IndentStyle, true);");
}

QString KestovaSimpleEditor::onSetupHeader() {
  allowedLineHeights = {0.6, 0.8, 1, 1.2, 1.5, 1.6, 1.8, 2, 2.4, 2.8, 3, 4, 5};
  QString face = QStringLiteral("Verdana");
  int64_t size = 13;
  bool nesting = true;
  double lineHeight = 1.5;
  if (IsEventImplemented(EditorDefaults)) EditorDefaults(face, size, nesting, lineHeight);
  defaultFontFace = face;
  defaultFontSize = size;
  defaultNesting = nesting;
  defaultLineHeight = lineHeight;
  InitFonts();

  QString layout = QString::fromUtf8(kLayoutSheet);
  layout.replace(QLatin1String("#FONTFAM#"), CSSString(defaultFontFace));
  layout.replace(QLatin1String("#FONTSIZE#"), QString::number(defaultFontSize) + QStringLiteral("px"));
  layout.replace(QLatin1String("#LINEHEIGHT#"), lineHeightText(defaultLineHeight) + QStringLiteral("em"));
  const QString style = QStringLiteral("<style>") + FontsToolbarCSS + FontsCSS + LineHeightsToCSS() +
                        QString::fromUtf8(kDarkSheet) + QString::fromUtf8(kMentionSheet) + layout +
                        QStringLiteral("</style>");
  importedFonts = IsEventImplemented(FontsImport) ? FontsImport() : QString();

  // The libraries are large; read them once.
  static const QString libraries = QStringLiteral("<script>") + library("quill.core.js") + QStringLiteral("\n") +
                                   kestova::assets::Text(QStringLiteral("quill/quill.js")) + QStringLiteral("\n") +
                                   library("image-resize.min.js") + QStringLiteral("</script><style>") +
                                   library("quill.core.css") + QStringLiteral("\n") + library("quill.snow.css") +
                                   QStringLiteral("</style>");
  return kestova::web::PageSanitizer::Tag() + libraries + style + importedFonts;
}

QString KestovaSimpleEditor::onSetupHTML() {
  return QStringLiteral("<div id='outter'>") + ToolbarToString() +
         QStringLiteral("<div id='editor-container' style='width:100%;height:100%' data-gramm='false' spellcheck='") +
         (mSpellCheck ? QStringLiteral("true") : QStringLiteral("false")) + QStringLiteral("' lang='") +
         EscapeString(GetLanguageCode()).toHtmlEscaped() + QStringLiteral("'></div></div>");
}

QString KestovaSimpleEditor::onSetupJavascriptFramework() {
  static const QString mention = library("quill.mention.min.js");
  const QString scrollLock = QString::fromUtf8(kScrollLock);
  QString handlers = QString::fromUtf8(kToolbarHandlers);
  // The face is the owner's text: escaped for the script literal it lands in.
  handlers.replace(QLatin1String("#DEFAULTFONT#"), EscapeString(defaultFontFace));
  handlers.replace(QLatin1String("#DEFAULTFONTSIZE#"), QString::number(defaultFontSize));
  handlers.replace(QLatin1String("#DEFAULTLINEHEIGHT#"), lineHeightText(defaultLineHeight));

  const QString script = QStringLiteral("window.focusOutside = false;") + FontsJS + SizesToJS() + LineHeightsToJS() +
                         QString::fromUtf8(kImageDrop) + mention + QStringLiteral("\n") + HashtagsToString() +
                         MentionsToString() + QString::fromUtf8(kImports) + QString::fromUtf8(kMain) + scrollLock +
                         handlers + QString::fromUtf8(kCustomColor) + QString::fromUtf8(kImageAlt) +
                         QString::fromUtf8(kAudio) + QString::fromUtf8(kDivider) + QString::fromUtf8(kBreak) +
                         QString::fromUtf8(kTables) + QString::fromUtf8(kTableMatchers);
  ExecuteJS(QStringLiteral("$('.ql-editor').css('overflow-y', 'auto');"), false);
  ExecuteJS(QStringLiteral("triggerServerEvent('isReallyReady', []);"), false);
  return script;
}

QString KestovaSimpleEditor::ToolbarToString() const {
  return QStringLiteral("<div id='toolbar-container'><span id='ql_font' class='ql-formats'>") + FontsToHTML() +
         SizesToHTML() + LineHeightsToHTML() +
         QStringLiteral(
             "</span><span id='ql_deco' class='ql-formats'>"
             "<button class='ql-bold' title='Bold'></button>"
             "<button class='ql-italic' title='Italic'></button>"
             "<button class='ql-underline' title='Underline'></button>"
             "<button class='ql-strike' title='Strikethrough'></button>"
             "</span><span id='ql_colors' class='ql-formats'>") +
         ColorsToHTML(QStringLiteral("ql-color")) + ColorsToHTML(QStringLiteral("ql-background")) +
         QStringLiteral(
             "</span><span id='ql_script' class='ql-formats'>"
             "<button class='ql-script ql-toolbar-subscript' value='sub' title='Subscript'></button>"
             "<button class='ql-script ql-toolbar-superscript' value='super' title='Superscript'></button>"
             "</span><span id='ql_block' class='ql-formats'>"
             "<button class='ql-header ql-toolbar-h1' value='1' title='Heading 1'></button>"
             "<button class='ql-header ql-toolbar-h2' value='2' title='Heading 2'></button>"
             "<button class='ql-blockquote' title='Quote'></button>"
             "<button class='ql-code-block' title='Code'></button>"
             "</span><span id='ql_list' class='ql-formats'>"
             "<button class='ql-list ql-toolbar-list-o' value='ordered' title='Ordered List'></button>"
             "<button class='ql-list ql-toolbar-list-u' value='bullet' title='Unordered List'></button>"
             "<button class='ql-list ql-toolbar-list-c' value='check' title='Check List'></button>"
             "</span><span id='ql_indent' class='ql-formats'>"
             "<button class='ql-indent ql-toolbar-indent-minus' value='-1' title='Outdent'></button>"
             "<button class='ql-indent ql-toolbar-indent-plus' value='+1' title='Indent'></button>"
             "</span><span id='ql_position' class='ql-formats'>"
             "<button class='ql-direction' value='rtl' title='Text Direction'></button>"
             "<button class='ql-align ql-toolbar-align-l' data-value='left' title='Align Left'></button>"
             "<button class='ql-align ql-toolbar-align-c' value='center' title='Align Center'></button>"
             "<button class='ql-align ql-toolbar-align-r' value='right' title='Align Right'></button>"
             "</span><span id='ql_insert' class='ql-formats'>"
             "<button class='ql-link' title='Insert Link'></button>"
             "<button class='ql-image' title='Insert Image'></button>"
             "<button class='ql-video' title='Insert Video'></button>"
             "<button class='ql-hr' title='Insert Horizontal Rule'><svg viewBox=\"0 0 18 18\"><line "
             "class=\"ql-stroke\" "
             "x1=\"15\" x2=\"3\" y1=\"9\" y2=\"9\"></line></svg></button>"
             "</span><span id='ql-table' class='ql-formats'>"
             "<button class='ql-tableinsert' title='Insert Table'><svg viewBox=\"0 0 18 18\"> <rect "
             "class=\"ql-stroke\" "
             "height=\"12\" width=\"12\" x=\"3\" y=\"3\"></rect> <rect class=\"ql-fill\" height=\"2\" width=\"3\" "
             "x=\"5\" y=\"5\"></rect> <rect class=\"ql-fill\" height=\"2\" width=\"4\" x=\"9\" y=\"5\"></rect> <g "
             "class=\"ql-fill ql-transparent\"> <rect height=\"2\" width=\"3\" x=\"5\" y=\"8\"></rect> <rect "
             "height=\"2\" width=\"4\" x=\"9\" y=\"8\"></rect> <rect height=\"2\" width=\"3\" x=\"5\" "
             "y=\"11\"></rect> <rect height=\"2\" width=\"4\" x=\"9\" y=\"11\"></rect> </g> </svg></button>"
             "<button class='ql-tableinsertrow' title='Insert Row'><svg viewBox=\"0 0 18 18\"> <g class=\"ql-fill "
             "ql-stroke ql-thin ql-transparent\"> <rect height=\"3\" rx=\"0.5\" ry=\"0.5\" width=\"7\" x=\"4.5\" "
             "y=\"2.5\"></rect> <rect height=\"3\" rx=\"0.5\" ry=\"0.5\" width=\"7\" x=\"4.5\" y=\"12.5\"></rect> "
             "</g> <rect class=\"ql-fill ql-stroke ql-thin\" height=\"3\" rx=\"0.5\" ry=\"0.5\" width=\"7\" "
             "x=\"8.5\" y=\"7.5\"></rect> <polygon class=\"ql-fill ql-stroke ql-thin\" points=\"4.5 11 2.5 9 4.5 7 "
             "4.5 11\"></polygon> <line class=\"ql-stroke\" x1=\"6\" x2=\"4\" y1=\"9\" y2=\"9\"></line> "
             "</svg></button>"
             "<button class='ql-tableinsertcolumn' title='Insert Column'><svg viewBox=\"0 0 18 18\"> <g "
             "class=\"ql-fill ql-transparent\"> <rect height=\"10\" rx=\"1\" ry=\"1\" width=\"4\" x=\"12\" "
             "y=\"2\"></rect> <rect height=\"10\" rx=\"1\" ry=\"1\" width=\"4\" x=\"2\" y=\"2\"></rect> </g> <path "
             "class=\"ql-fill\" "
             "d=\"M11.354,4.146l-2-2a0.5,0.5,0,0,0-.707,0l-2,2A0.5,0.5,0,0,0,7,5H8V6a1,1,0,0,0,2,0V5h1A0.5,0.5,0,0,"
             "0,11.354,4.146Z\"></path> <rect class=\"ql-fill\" height=\"8\" rx=\"1\" ry=\"1\" width=\"4\" x=\"7\" "
             "y=\"8\"></rect> </svg></button>"
             "</span><span id='ql_custom' class='ql-formats' style='display:none;'></span>"
             "<span id='ql_clean' class='ql-formats'><button class='ql-clean' title='Remove Formatting'></button>"
             "</span></div>");
}
