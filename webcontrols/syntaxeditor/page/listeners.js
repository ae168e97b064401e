// The code editor's first listeners, from the removed key bindings to the
// paste listener, run by the page script once the editor exists.
// The control joins the lines of this file with nothing between them (lines
// that hold only a comment, and empty ones, are left out), so each line is
// one piece of the script text the page receives.
window.editor.commands.bindKeys({'ctrl-,':null});
window.editor.commands.bindKeys({'command-,':null});
window.editor.on('blur', function() {window.triggerServerEvent('blur',[]);
window.triggerServerEvent('historystate',[window.editor.getSession().getUndoManager().hasUndo(),
window.editor.getSession().getUndoManager().hasRedo()]);
});
window.editor.on('focus', function() {var selRange = editor.selection.getRange();
window.triggerServerEvent('cursorPos',[selRange.start.row,selRange.start.column]);
window.triggerServerEvent('focus',[]);
window.triggerServerEvent('historystate',[window.editor.getSession().getUndoManager().hasUndo(),
window.editor.getSession().getUndoManager().hasRedo()]);
});
window.editor.on('change', function(e) {
  if (!window.settingValue) {
    triggerServerEvent('isDirty', [true]);
  }
  if(window.changeTimer) {clearTimeout(window.changeTimer);window.changeTimer = null;}
  if(!window.changeTimer && !window.settingValue) {
    window.changeTimer = setTimeout(function() {
      try {
        var dataString = btoa(unescape(encodeURIComponent(window.editor.getValue())));
        triggerServerEvent('change', [dataString]);
      } catch(e) {
        console.log('Error sending data: ' + e.message);
      }
      window.changeTimer = null;
    }, 1000);
  }
});
// The history report of an edit waits for the 'input' Ace raises after it:
// Ace files an edit in its history from a timer after the change, and an
// undo or a redo moves its step between the stacks after its changes, so a
// report made at the change would still give the history before it. Edits
// not yet filed are filed first, as that timer would.
window.editor.on('input', function() {
  var theManager = window.editor.getSession().getUndoManager();
  window.editor.session.markUndoGroup();
  window.triggerServerEvent('historystate',[theManager.hasUndo(),theManager.hasRedo()]);
});
editor.session.on('changeFold', function(e) {
  triggerServerEvent('changeFold', [e.action, JSON.stringify(e.data.range)]);
});
window.editor.on('paste', function(e) {
var theManager = window.editor.getSession().getUndoManager();
var hasUndo = theManager.hasUndo();
var hasRedo = theManager.hasRedo();
window.triggerServerEvent('historystate',[hasUndo,hasRedo]);
});
var selectionTimer;
