// The rich-text editor's selection report and layout: the toolbar's font
// labels, the selection as start and length, the editor's height and the
// placement of floating controllers. The start-up script listens with onSelect
// and calls kestovaEditorLayout once it has made the editor.

// The value every node the selection touches shares (value gives '' for a
// node without one), or fallback when two differ or none has one.
function commonInSelection(whatToShow, value, fallback) {
  var selection = window.getSelection();
  if (!selection || selection.rangeCount == 0) {
    return fallback;
  }
  var range = selection.getRangeAt(0);
  var root = range.commonAncestorContainer;
  if (root && root.nodeType == Node.TEXT_NODE) {
    root = root.parentElement;
  }
  if (!root) {
    return fallback;
  }
  var walker = document.createTreeWalker(root, whatToShow, {
    acceptNode: function (node) {
      return range.intersectsNode(node) ? NodeFilter.FILTER_ACCEPT : NodeFilter.FILTER_REJECT;
    }
  });
  var common = '';
  for (var node = walker.currentNode; node; node = walker.nextNode()) {
    var found = value(node, range);
    if (!found) {
      continue;
    }
    if (!common) {
      common = found;
    } else if (found != common) {
      return fallback;
    }
  }
  return common ? common : fallback;
}
// The inline size the whole selection shares; sizes from sheets or
// ancestors are not looked at, so an element without one never differs.
function getCommonFontSizeInSelection(defaultSize) {
  return commonInSelection(NodeFilter.SHOW_ELEMENT, function (node, range) {
    return range.intersectsNode(node) && node.style ? node.style.fontSize : '';
  }, defaultSize);
}
function getCommonFontNameInSelection(defaultFontName) {
  return commonInSelection(NodeFilter.SHOW_ELEMENT | NodeFilter.SHOW_TEXT, function (node, range) {
    var computed = function (element) {
      if (!element || !range.intersectsNode(element)) {
        return '';
      }
      var family = String(window.getComputedStyle(element).fontFamily || '').trim();
      return family == 'initial' || family == 'inherit' ? '' : family;
    };
    if (node.nodeType == Node.ELEMENT_NODE) {
      if (node.tagName.toLowerCase() == 'span') {
        return computed(node);
      }
      var family = node.style ? String(node.style.fontFamily || '').trim() : '';
      return family ? family : computed(node);
    }
    if (node.nodeType == Node.TEXT_NODE && node.parentElement) {
      return computed(node.parentElement);
    }
    return '';
  }, defaultFontName);
}
// The toolbar's font labels, and the selection as start and length in
// characters of the editing area's text (blocks back to back).
function onSelect(e) {
  function calculateOffset(child, relativeOffset) {
    if (!child || !child.parentElement) {
      return;
    }
    var area = child.parentElement.closest('.sun-editor-editable');
    var sum = 0;
    if (area) {
      var nodes = area.childNodes;
      for (var i = 0; i < nodes.length; i++) {
        if (nodes[i] === child || nodes[i].contains(child)) {
          break;
        }
        sum += nodes[i].textContent.length;
      }
    }
    return relativeOffset + sum;
  }
  var fontLabel = String(getCommonFontNameInSelection('--'));
  var sizeLabel = String(getCommonFontSizeInSelection('--')).replaceAll('px', '');
  var selection = window.getSelection();
  var anchorOffset = selection.anchorOffset;
  var extentOffset = selection.extentOffset;
  var anchorNode = selection.anchorNode;
  var extentNode = selection.extentNode;
  var start = calculateOffset(anchorNode, anchorOffset);
  var end = calculateOffset(extentNode, extentOffset);
  try {
    $('button[data-command="font"] .txt').text(fontLabel.replaceAll('"', ''));
    $('button[data-command="fontSize"] .txt').text(sizeLabel);
  } catch {
  }
  triggerServerEvent('onSelChange', [start, end - start]);
}

// editor: the library's editor; element: the text area it replaced;
// options.container: the id of the control's container.
window.kestovaEditorLayout = function (editor, element, options) {
  // The editor fills the container below the toolbar, whatever the toolbar's
  // rows. The library's setOptions remakes the editing area: a place saved
  // in the old one is dropped, or the editor's focus would go back there
  // and typing would land nowhere. The container is found by its id, or as
  // the text area's parent where the id cannot name it (an empty Name).
  window.editorContainer = document.getElementById(options.container) || element.parentElement;
  // A new height is taken in place, as the library sizes the editing area
  // and the code view, and noted in its options for a later remaking: its
  // setOptions would make a new area and reset the history with it, so a
  // window resized (or laid out late) between an edit and its undo lost the
  // undo, and the caret went to the document's start, where the next typing
  // landed (the first table's cell).
  function setHeight(height) {
    var core = editor.core, el = core.context.element;
    core.options.height = height + 'px';
    el.wysiwygFrame.style.height = core.options.height;
    el.code.style.height = core.options.height;
    if (core.options.codeMirrorEditor) core.options.codeMirrorEditor.refresh();
  }
  window.onResize = function () {
    var totalHeight = $(editorContainer).outerHeight();
    var $toolbar = $('.se-toolbar').first();
    var toolbarHeight = $toolbar.css('display') == 'none' ? 0 : $toolbar.outerHeight();
    var padding = $(element).data('padding') || 0;
    var height = totalHeight - toolbarHeight;
    // A report of the height in force (the delayed call below, an observer's
    // first report, a toolbar of the same size) changes nothing.
    if (editor.core.options.height !== height + 'px') setHeight(height);
    $('.sun-editor-editable').css('padding', padding);
    var saved = editor.core._variable._range;
    if (saved && !editor.core.context.element.wysiwyg.contains(saved.startContainer)) {
      editor.core._variable._range = null;
    }
  };
  new ResizeObserver(onResize).observe(editorContainer);
  // The toolbar's rows: a new language or button list puts a new toolbar
  // in the old one's place, which is then the one watched.
  var toolbarObserver = new ResizeObserver(onResize);
  toolbarObserver.observe(editorContainer.querySelector('.se-toolbar'));
  kestovaEditorKeep(editor, function (newToolbar) {
    if (!newToolbar) return;
    toolbarObserver.disconnect();
    toolbarObserver.observe(editorContainer.querySelector('.se-toolbar'));
  });
  setTimeout(onResize, 500);
  // Floating controllers stay inside the editing area; a media controller
  // moved up opens its lists upwards.
  editor.showController = function (name, controllers, core) {
    var area = document.getElementsByClassName('sun-editor-editable')[0].getBoundingClientRect();
    var place = function (controller) {
      var rect = controller.getBoundingClientRect();
      var movedUp = false;
      if (rect.left < 0) {
        controller.style.left = '0px';
      }
      if (rect.top < area.top) {
        controller.style.top = area.top + 'px';
      }
      if (rect.right > area.right) {
        controller.style.left = (area.right - rect.width) + 'px';
      }
      if (rect.bottom > area.bottom) {
        controller.style.top = (area.bottom - rect.height) + 'px';
        movedUp = true;
      }
      return movedUp;
    };
    var media = name == 'audio' || name == 'image' || name == 'video';
    if (media && controllers.length > 1 && place(controllers[1])) {
      $(controllers[1]).find('.se-list-layer').each(function () {
        var layer = this;
        new IntersectionObserver(function (entries) {
          entries.forEach(function () {
            layer.style.top = '-' + $(layer).height() + 'px';
          });
        }).observe(layer);
      });
    }
    if (media || name == 'table') {
      for (var i = controllers.length - 2; i >= 0; i--) {
        place(controllers[i]);
      }
    }
  };
};
