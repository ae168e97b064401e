// The code editor's listeners, from the removed key bindings to the focus
// listeners of the page's elements, run by the page script once the editor
// exists. The control joins the lines of this file with nothing between them
// (lines that hold only a comment, and empty ones, are left out), so each
// line is one piece of the script text the page receives.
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
  var theManager = window.editor.getSession().getUndoManager();
  var hasUndo = theManager.hasUndo();
  var hasRedo = theManager.hasRedo();
  window.triggerServerEvent('historystate',[hasUndo,hasRedo]);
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
window.editor.on('changeCursor', function() {
  if (selectionTimer) clearTimeout(selectionTimer);
  selectionTimer = setTimeout(function() {
    var selRange = window.editor.selection.getRange();
    window.triggerServerEvent('cursorPos',[selRange.start.row,selRange.start.column]);
    window.triggerServerEvent('selectionstate',window.rangeToCharPos(selRange));
    var dataString = btoa(unescape(encodeURIComponent(window.editor.getSelectedText())));
    window.triggerServerEvent('seltextchange',[dataString]);
  }, 100);
});
window.editor.on('guttermousedown', function(e) {
if( e.domEvent.button > 1 ) { return; }
var target = e.domEvent.target; 
if (target.className.indexOf('ace_gutter-cell') == -1) return; 
if (!editor.isFocused()) return; 
if (e.clientX > 25 + target.getBoundingClientRect().left) return;
var row = e.getDocumentPosition().row;
var breakpoints = e.editor.session.getBreakpoints(row, 0);
if(breakpoints[row] == null) {
e.editor.session.setBreakpoint(row);
window.triggerServerEvent('addBreakpoint', [row]);
} else {
e.editor.session.clearBreakpoint(row);
window.triggerServerEvent('clearBreakpoint', [row]);
}
e.stop();
});
$(window.editor.container).keyup(function(e) {
var mode = editor.getSession().getMode().$id;
mode = mode.substr(mode.lastIndexOf('/') + 1);
if(mode == 'php' || mode == 'html') {
if (e.keyCode == 9 && !e.shiftKey) {
e.preventDefault();
e.stopImmediatePropagation();
window.editor.indent();
}
}
});
window.rangeToCharPos = function(range) {
var r = window.editor.selection.getRange();
var doc = window.editor.getSession().getDocument();
return [doc.positionToIndex(r.start), doc.positionToIndex(r.end)];
};
$('*').focus(function() {
window.triggerServerEvent('focusShift', [this.className == 'ace_search_field']);
});
window.copyFocusedElement = function() {
var el = document.activeElement;
if (el && el.className == 'ace_search_field') {
window.triggerServerEvent('forCopy', [el.value.substring(el.selectionStart, el.selectionEnd)]);
}
};
window.cutFocusedElement = function() {
var el = document.activeElement;
if (el && el.className == 'ace_search_field') {
window.copyFocusedElement();
$(el).val(el.value.substring(0, el.selectionStart) + el.value.substring(el.selectionEnd));
}
};
