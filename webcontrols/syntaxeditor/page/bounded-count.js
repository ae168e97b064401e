// Bounds the counts of the editor's navigate methods: Ace steps once per
// count, so a negative count would loop for ever and a huge one for tens of
// seconds. A negative count moves nothing; one that reaches past the text
// stops at its start or end.
(function (editor) {
  var left = editor.navigateLeft, right = editor.navigateRight,
    up = editor.navigateUp, down = editor.navigateDown;
  function offset(position) { return editor.session.doc.positionToIndex(position, 0); }
  function endOffset() {
    var doc = editor.session.doc, row = doc.getLength() - 1;
    return offset({row: row, column: doc.getLine(row).length});
  }
  // Every step moves at least one character, so a count of at least the
  // distance to the start (or end) ends there.
  editor.navigateLeft = function (times) {
    if (times < 0) return;
    if (editor.selection.isEmpty() && times >= offset(editor.getCursorPosition()))
      return editor.navigateFileStart();
    return left.call(editor, times);
  };
  editor.navigateRight = function (times) {
    if (times < 0) return;
    if (editor.selection.isEmpty() && times >= endOffset() - offset(editor.getCursorPosition()))
      return editor.navigateFileEnd();
    return right.call(editor, times);
  };
  editor.navigateUp = function (times) {
    if (times < 0) return;
    return up.call(editor, Math.min(times, editor.session.getScreenLength()));
  };
  editor.navigateDown = function (times) {
    if (times < 0) return;
    return down.call(editor, Math.min(times, editor.session.getScreenLength()));
  };
})(window.editor);
