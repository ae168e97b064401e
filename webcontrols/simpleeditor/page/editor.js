// The simple editor's start-up: Quill's blots as page variables, the editor
// with its listeners and the functions the control calls, the scroll lock and
// the toolbar's extras.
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

// Disabling drops the editor's focus; enabled again, an editor that had it
// takes it back, its caret where it was (as while a colour is chosen from
// the toolbar).
var refocusWhenEnabled = false;
function setEditorEnabled(on) {
  if (on) {
    quill.enable(true);
    if (refocusWhenEnabled) quill.focus();
    refocusWhenEnabled = false;
  } else {
    refocusWhenEnabled = quill.hasFocus();
    quill.enable(false);
  }
}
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

$('#outter').parent().on('scroll touchmove mousewheel', function(e) {
  $('body').scrollTop(0);
  $(document).scrollTop(0);
  $('html').scrollTop(0);
  $(this).scrollTop(0);
  e.stopPropagation();
});

// The toolbar's handlers, pickers' extras and table and rule buttons. defaults:
// {font, size}, what the font and size pickers show for text without its own.
function installToolbarHandlers(defaults) {
  window.toolbar = quill.getModule('toolbar');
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
  // The table buttons are off while the selection covers characters. They
  // follow every move of it, the ones Quill makes silently too: a selection
  // typed over, deleted or replaced by new content leaves a caret with no
  // 'selection-change', and the buttons would stay off.
  quill.on('editor-change', function(type, range) {
    if (type === 'selection-change' && range) $('#ql-table button').prop('disabled', range.length > 0);
  });
  quill.on('selection-change', function(range) {
    console.log('selection-change in jsHandlers');
    try {
      // Only a live selection: taking one with focus would pull the keyboard
      // focus back whenever it leaves the editor.
      if (range) {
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
        if (!format.font) $('.ql-toolbar .ql-font.ql-picker .ql-picker-label').attr('data-label', defaults.font);
        if (!format.size) $('.ql-toolbar .ql-size.ql-picker .ql-picker-label').attr('data-label', defaults.size);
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
}
