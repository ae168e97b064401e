// The simple editor's own blots (legacy colour mark-up, pictures with
// alternative text, audio, rules, soft breaks), its table module and the
// clipboard matchers that turn pasted tables into its cells.

// Legacy <font color> mark-up keeps its colour as an inline style.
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

var BlockEmbedBase = Quill.import('blots/block/embed');
class DividerBlot extends BlockEmbedBase {}
DividerBlot.blotName = 'divider';
DividerBlot.tagName = 'hr';
Quill.register(DividerBlot);

class SoftBreak extends Break {
  value() { return '\n'; }
  insertInto(parent, ref) { Embed.prototype.insertInto.call(this, parent, ref); }
}
SoftBreak.blotName = 'break';
SoftBreak.tagName = 'BR';
Quill.register(SoftBreak, true);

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
