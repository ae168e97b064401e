// Indents as left margins, for an editor without nested lists: two em a
// level, and none on list lines. Sent once the page is ready.
var IndentParchment = Quill.import('parchment');
class IndentAttributor extends IndentParchment.Attributor.Style {
  add(node, value) {
    if (quill.getFormat().list) return false;
    if (value === 0) { this.remove(node); return true; }
    return super.add(node, (parseInt(value, 10) * 2) + 'em');
  }
  value(node) { var v = parseFloat(super.value(node)) / 2; return isNaN(v) ? undefined : v; }
}
var IndentStyle = new IndentAttributor('indent', 'margin-left', {scope: IndentParchment.Scope.BLOCK, whitelist: ['2em', '4em', '6em', '8em', '10em']});
Quill.register(IndentStyle, true);
