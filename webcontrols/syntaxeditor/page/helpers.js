// The code editor's gutter clicks (breakpoints), the tab key of the php and
// html modes, the selection as offsets and the search field's focus, copy and
// cut helpers, run by the page script after the selection report.
// The control joins the lines of this file with nothing between them (lines
// that hold only a comment, and empty ones, are left out), so each line is
// one piece of the script text the page receives.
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
