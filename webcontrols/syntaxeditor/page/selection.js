// The code editor's selection report: the cursor, the selection as offsets
// and its text, sent once 100 ms after the last change. The page script runs
// it twice, for selection changes and, under 'changeCursor', for cursor moves
// (both share selectionTimer, declared before).
// The control joins the lines of this file with nothing between them (lines
// that hold only a comment, and empty ones, are left out), so each line is
// one piece of the script text the page receives.
window.editor.on('changeSelection', function() {
  if (selectionTimer) clearTimeout(selectionTimer);
  selectionTimer = setTimeout(function() {
    var selRange = window.editor.selection.getRange();
    window.triggerServerEvent('cursorPos',[selRange.start.row,selRange.start.column]);
    window.triggerServerEvent('selectionstate',window.rangeToCharPos(selRange));
    var dataString = btoa(unescape(encodeURIComponent(window.editor.getSelectedText())));
    window.triggerServerEvent('seltextchange',[dataString]);
  }, 100);
});
