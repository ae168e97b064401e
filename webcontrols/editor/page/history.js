// The rich-text editor's undo history as it stands. The library keeps its
// stack to itself: it hands out the array it began with, which an edit
// after an undo replaces with a cut copy (the entries above gone) and a
// reset then empties the copy. The stack's length follows from the moves
// through it, followed here on the library's history object (a remaking
// makes a new one): an entry saved stands on top, since the library cuts
// what lay above it; a reset leaves one entry; undo, redo and go move
// within the stack. Every save moves the current place up by one and
// nothing else does, so a place that changed between two moves means
// saves.
//
// The library saves its first entry (at every reset), and any entry saved
// while the editor had no selection (a document the program set), with a
// fixed caret place, which in a document that opens with a table lies
// inside the table's structure, outside any cell: text typed after an undo
// back to such an entry would land outside the table. An undo to one, or
// any undo that leaves the caret outside every line of text, puts the
// caret where the undone edit left it, inside text. The place each entry
// saved is noted here as its save reports the change; an entry with none
// noted is one of the library's fixed place.
(function () {
  // Where the library sets up lines of text; a caret outside all of them
  // stands in the document's structure.
  var line = /^(P|DIV|H[1-6]|PRE|LI|TD|TH|BLOCKQUOTE|DETAILS|SUMMARY)$/;

  function follow(editor) {
    var history = editor.core.history;
    if (history.kestovaFollowed) return history.kestovaFollowed;
    var state = {top: history.stack.length - 1, seen: history.getCurrentIndex(), places: [], moving: 0};
    function settle() {
      var index = history.getCurrentIndex();
      if (index !== state.seen) {
        state.top = index;
        state.seen = index;
        state.places.length = index + 1;
      }
    }
    function moved(name, after) {
      var move = history[name];
      history[name] = function () {
        settle();
        var from = history.getCurrentIndex();
        ++state.moving;
        try {
          return move.apply(this, arguments);
        } finally {
          --state.moving;
          state.seen = history.getCurrentIndex();
          if (after) after(from);
        }
      };
    }
    moved('undo', function (from) {
      if (state.seen >= from) return;
      var area = editor.core.context.element.wysiwyg, selection = window.getSelection();
      var inText = selection.rangeCount > 0 && inLine(selection.getRangeAt(0).startContainer, area);
      if (!state.places[state.seen] || !inText) placeCaret(editor, state.places[from]);
    });
    moved('redo');
    moved('go');
    moved('reset', function () {
      state.top = 0;
      state.seen = 0;
      state.places = [];
    });
    // A save reports its change at once, the range it saved still the
    // editor's.
    state.saved = function () {
      if (state.moving) return;
      settle();
      var range = editor.core._variable._range, area = editor.core.context.element.wysiwyg;
      if (!range || !area.contains(range.startContainer) || !area.contains(range.endContainer)) return;
      state.places[state.seen] = {
        start: {path: editor.util.getNodePath(range.startContainer, null, null), offset: range.startOffset},
        end: {path: editor.util.getNodePath(range.endContainer, null, null), offset: range.endOffset}
      };
    };
    state.length = function () {
      if (!state.moving) settle();
      return state.top + 1;
    };
    history.kestovaFollowed = state;
    return state;
  }

  function inLine(node, area) {
    for (var e = node.nodeType === 1 ? node : node.parentNode; e && e !== area; e = e.parentNode) {
      if (line.test(e.nodeName)) return true;
    }
    return false;
  }
  // The place a path and offset name in the area as it is now: the
  // deepest node the path still reaches, the offset within it; where that
  // lies outside every line, the first text after it in one.
  function placeOf(editor, saved) {
    var area = editor.core.context.element.wysiwyg;
    var node = editor.util.getNodeFromPath(saved.path, area);
    if (node.nodeType === 1 && !node.childNodes.length && node.parentNode && node !== area) {
      var offset = Array.prototype.indexOf.call(node.parentNode.childNodes, node);
      node = node.parentNode;
      saved = {path: saved.path, offset: offset};
    }
    var length = node.nodeType === 3 ? node.length : node.childNodes.length;
    if (inLine(node, area)) return {node: node, offset: Math.min(saved.offset, length)};
    var walker = document.createTreeWalker(area, NodeFilter.SHOW_TEXT);
    walker.currentNode = node;
    for (var text = walker.nextNode(); text; text = walker.nextNode()) {
      if (inLine(text, area)) return {node: text, offset: 0};
    }
    return null;
  }
  function placeCaret(editor, place) {
    if (!place) return;
    var start = placeOf(editor, place.start), end = placeOf(editor, place.end);
    if (!start || !end) return;
    editor.core.setRange(start.node, start.offset, end.node, end.offset);
  }

  // Follows the editor's history from its set-up on, and the new history
  // of every remaking.
  window.kestovaEditorFollowHistory = function (editor) {
    follow(editor);
    var setOptions = editor.setOptions;
    editor.setOptions = function () {
      try {
        return setOptions.apply(this, arguments);
      } finally {
        follow(editor);
      }
    };
  };
  // The change report of the library's history calls this first.
  window.kestovaEditorHistoryChanged = function (editor) { follow(editor).saved(); };
  // The entries on the stack.
  window.kestovaEditorHistoryLength = function (editor) { return follow(editor).length(); };
})();
