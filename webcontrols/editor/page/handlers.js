// The rich-text editor's callbacks: the paste filter, the change report, the
// upload and drop gates, the keys it reports and the code view's tab keys;
// the history followed (history.js); images kept in their table cells
// (images.js).
// The start-up script calls it once it has made the editor.
window.kestovaEditorHandlers = function (editor) {
  kestovaEditorFollowHistory(editor);
  kestovaEditorKeepImagesInCells(editor);
  editor.onPaste = function (e, cleanData, maxCharCount, core) {
    addSpacesAroundTags = function (html) {
      html = html.replace(/(?<! )(<(a|span|strong|strong|i|oblique|u|s)[^>]*>)/g, ' $1');
      html = html.replace(/(<\/(a|span|strong|i|oblique|u|s)>)(?! )/g, '$1 ');
      return html;
    };
    return addSpacesAroundTags(cleanData);
  };
  // Every change the library reports (a history entry, an undo or redo, a
  // reset), counted for the key-release handler below.
  var reports = 0;
  editor.onChange = function (contents, core) {
    kestovaEditorHistoryChanged(editor);
    ++reports;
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
  // A read-only editor takes no edit of the user's. The library's guard
  // refuses keys with no Ctrl held that are not its cursor keys; what the
  // browser then edits (a deletion by word, a cut, a paste, typing, a
  // drop, formatting) its input handler puts back from its history, which
  // reports a change and sends the caret to the start. The browser
  // announces each edit before it makes it, whatever asked for it (a key,
  // the menu's Cut): refused there, the area, the selection and the history
  // stay, and the caret still moves.
  function inArea(node) {
    var area = editor.core.context.element.wysiwyg;
    return !!node && !!area && area.contains(node);
  }
  document.addEventListener('beforeinput', function (event) {
    if (editor.core.isReadOnly && inArea(event.target)) event.preventDefault();
  }, true);
  // A disabled editor takes no paste or drop either: the library's own
  // handlers of both insert what came (their guards ask read-only only),
  // and the area, no longer editable, announces no edit.
  ['paste', 'drop'].forEach(function (type) {
    document.addEventListener(type, function (event) {
      if (editor.core.isDisabled && inArea(event.target)) {
        event.preventDefault();
        event.stopPropagation();
      }
    }, true);
  });
  // A composition is the one edit the browser does not let the page
  // refuse: it shows each step of it in the area before it tells. While
  // read-only the area as it stood when the composition began is put back
  // at its first step, with the selection, unseen by the library (whose
  // input handler would put its last history entry back, report a change
  // and send the caret to the start); with the composition gone the browser
  // begins a new one for a next step, and hands in its text as typing,
  // refused above.
  var beforeComposition = null;
  function pathOf(node, area) {
    var path = [];
    for (; node && node !== area; node = node.parentNode) {
      path.unshift(Array.prototype.indexOf.call(node.parentNode.childNodes, node));
    }
    return node === area ? path : null;
  }
  function nodeAt(path, area) {
    var node = area;
    for (var i = 0; node && i < path.length; i++) node = node.childNodes[path[i]];
    return node;
  }
  document.addEventListener('compositionstart', function (event) {
    beforeComposition = null;
    if (!editor.core.isReadOnly || !inArea(event.target)) return;
    var area = editor.core.context.element.wysiwyg, selection = window.getSelection(), range = null;
    if (selection.rangeCount) {
      var r = selection.getRangeAt(0);
      range = {start: pathOf(r.startContainer, area), startOffset: r.startOffset,
               end: pathOf(r.endContainer, area), endOffset: r.endOffset};
      if (!range.start || !range.end) range = null;
    }
    beforeComposition = {html: area.innerHTML, range: range};
  }, true);
  document.addEventListener('input', function (event) {
    if (!editor.core.isReadOnly || !inArea(event.target) || !beforeComposition) return;
    event.stopImmediatePropagation();
    var area = editor.core.context.element.wysiwyg, kept = beforeComposition;
    beforeComposition = null;
    area.innerHTML = kept.html;
    if (!kept.range) return;
    var start = nodeAt(kept.range.start, area), end = nodeAt(kept.range.end, area);
    if (!start || !end) return;
    var range = document.createRange();
    range.setStart(start, kept.range.startOffset);
    range.setEnd(end, kept.range.endOffset);
    var selection = window.getSelection();
    selection.removeAllRanges();
    selection.addRange(range);
  }, true);
  // The library's cut handler has no read-only check: it records a history
  // entry after every cut, lighting Save and Undo and reporting a change
  // though nothing was removed. While read-only the cut goes on to the
  // browser without it (the browser copies the selection; its deletion is
  // refused above).
  document.addEventListener('cut', function (event) {
    if (editor.core.isReadOnly && inArea(event.target)) event.stopPropagation();
  }, true);
  // The library's own key handler (after the user's, here) edits the area
  // itself for BackSpace, Delete and Return (a paragraph split, a table or
  // a figure removed), which the browser does not announce. Its guard lets
  // them through while read-only: BackSpace, Space and Delete are among
  // its cursor keys, and every key goes with Ctrl held. Refused here while
  // read-only: those three with no modifier at once, BackSpace, Delete and
  // Return with any after the shortcuts have had them.
  var readOnlyRefused = /^(8|32|46)$/;
  var readOnlyEditKeys = /^(8|13|46)$/;
  editor.onKeyDown = function (event, core) {
    if (core.isReadOnly && !event.ctrlKey && !event.metaKey && !event.altKey &&
        readOnlyRefused.test(String(event.keyCode))) {
      event.preventDefault();
      return false;
    }
    if (editor.allowStyleChangesOnly == true) {
      event.preventDefault();
      // Read-only comes first: the library would still make its own edits.
      return !(core.isReadOnly && readOnlyEditKeys.test(String(event.keyCode)));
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
    if (core.isReadOnly && readOnlyEditKeys.test(String(event.keyCode))) {
      event.preventDefault();
      return false;
    }
    return true;
  };
  // The library's key-release handler records a history entry for every
  // key released without Ctrl or Alt that its short ignore list does not
  // name (Delete and Tab among them), whatever the key did: after Shift+
  // Delete on top of the cut handler's entry, and for a key that changed
  // nothing whatever the area's mark-up differs from its history by (the
  // table's mark of a chosen cell, which reporting a change takes away).
  // A key's release records only an edit the key made that nothing
  // recorded yet: the area as the key went down (its first press, when
  // held) against the area now, the cell mark aside (a key takes it away
  // as it closes the table's controls), and the reports in between. Cost:
  // the area's mark-up copied at each press and release in it.
  var keysDown = {};
  function areaContent() {
    return editor.core.context.element.wysiwyg.innerHTML
      .replace(/\s*\bse-table-selected-cell\b/g, '').replace(/ class=""/g, '');
  }
  document.addEventListener('keydown', function (event) {
    if (!inArea(event.target) || (event.repeat && keysDown[event.keyCode])) return;
    keysDown[event.keyCode] = {content: areaContent(), reports: reports};
  }, true);
  editor.onKeyUp = function (event, core) {
    var down = keysDown[event.keyCode];
    delete keysDown[event.keyCode];
    if (!down) return true;
    return down.reports === reports && down.content !== areaContent();
  };
  // The window's Edit > Undo and Redo: the library's own commands, as its
  // keys and buttons run them.
  window.kestovaEditorHistoryCommand = function (command) {
    if (command === 'undo' || command === 'redo') editor.core.commandHandler(null, command);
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
