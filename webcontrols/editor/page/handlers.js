// The rich-text editor's callbacks: the paste filter, the change report, the
// upload and drop gates, the keys it reports and the code view's tab keys.
// The start-up script calls it once it has made the editor.
window.kestovaEditorHandlers = function (editor) {
  editor.onPaste = function (e, cleanData, maxCharCount, core) {
    addSpacesAroundTags = function (html) {
      html = html.replace(/(?<! )(<(a|span|strong|strong|i|oblique|u|s)[^>]*>)/g, ' $1');
      html = html.replace(/(<\/(a|span|strong|i|oblique|u|s)>)(?! )/g, '$1 ');
      return html;
    };
    return addSpacesAroundTags(cleanData);
  };
  editor.onChange = function (contents, core) {
    editor.core.submenuOff();
    editor.core.controllersOff();
    triggerServerEvent('onChange', []);
  };
  editor.onImageUploadBefore = function (files, info, core, uploadHandler) {
    return editor.core.options.allowMediaUploads;
  };
  editor.onDrop = function (event) {
    if (editor.allowStyleChangesOnly == true) {
      event.preventDefault();
      return true;
    }
  };
  // The library's read-only guard lets its cursor keys through, and
  // BackSpace, Space and Delete are among them: the browser would edit the
  // area, the library put its last history entry back over the edit and
  // report that as a change, and the caret would go to the start.
  var readOnlyRefused = /^(8|32|46)$/;
  editor.onKeyDown = function (event, core) {
    if (core.isReadOnly && !event.ctrlKey && !event.metaKey && !event.altKey &&
        readOnlyRefused.test(String(event.keyCode))) {
      event.preventDefault();
      return false;
    }
    if (editor.allowStyleChangesOnly == true) {
      event.preventDefault();
      return true;
    }
    if (event.which == 9 && event.shiftKey == false && event.ctrlKey == true) {
      triggerServerEvent('onTabPressed', [false]);
      event.preventDefault();
      return false;
    }
    if (event.which == 9 && event.shiftKey == true && event.ctrlKey == true) {
      triggerServerEvent('onTabPressed', [true]);
      event.preventDefault();
      return false;
    }
    if (core.options.shortcuts instanceof Array) {
      for (var i = 0; i < core.options.shortcuts.length; i++) {
        var s = core.options.shortcuts[i];
        if (event.metaKey == s.metaKey && event.ctrlKey == s.ctrlKey && event.shiftKey == s.shiftKey &&
            event.altKey == s.altKey && String(event.key).toLowerCase() == String(s.key).toLowerCase()) {
          triggerServerEvent('onShortcutKey', [s.id]);
          event.preventDefault();
        }
      }
    }
    return true;
  };
  // Ctrl+Tab and Ctrl+Shift+Tab move the focus out of the page; the code
  // view's editor answers them the same way.
  function codeViewTabKeys(instance, event) {
    if (event.which == 9 && event.shiftKey == false && event.ctrlKey == true) {
      triggerServerEvent('onTabPressed', [false]);event.preventDefault();return false;}
    if (event.which == 9 && event.shiftKey == true && event.ctrlKey == true) {
      triggerServerEvent('onTabPressed', [true]);event.preventDefault();return false;}
  }
  editor.core.options.codeMirrorEditor.on('keydown', codeViewTabKeys);
  // A remaking that takes the code view up again changes no view (kept.js).
  editor.toggleCodeView = function (isCodeView, core) {
    if (!editor.kestovaViewKept) triggerServerEvent('onViewChange', [isCodeView]);
    editor.core.options.codeMirrorEditor.on('keydown', codeViewTabKeys);
  };
};
