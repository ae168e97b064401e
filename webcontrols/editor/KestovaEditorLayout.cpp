// The start-up script's second half: the toolbar's font labels and the
// selection report, the editor's height, the placement of floating
// controllers and the one-line page settings.

#include "webcontrols/editor/KestovaEditor.h"

QStringList KestovaEditor::selectionAndLayoutLines() const {
  const QString name = Name();
  QStringList lines;

  // The inline size the whole selection shares; sizes from sheets or
  // ancestors are not looked at, so an element without one never differs.
  lines << QStringLiteral("function getCommonFontSizeInSelection(defaultSize) {");
  lines << QStringLiteral("  var selection = window.getSelection();");
  lines << QStringLiteral("  if (!selection || selection.rangeCount == 0) {");
  lines << QStringLiteral("    return defaultSize;");
  lines << QStringLiteral("  }");
  lines << QStringLiteral("  var range = selection.getRangeAt(0);");
  lines << QStringLiteral("  var root = range.commonAncestorContainer;");
  lines << QStringLiteral("  if (root && root.nodeType == Node.TEXT_NODE) {");
  lines << QStringLiteral("    root = root.parentElement;");
  lines << QStringLiteral("  }");
  lines << QStringLiteral("  if (!root) {");
  lines << QStringLiteral("    return defaultSize;");
  lines << QStringLiteral("  }");
  lines << QStringLiteral("  var walker = document.createTreeWalker(root, NodeFilter.SHOW_ELEMENT, {");
  lines << QStringLiteral("    acceptNode: function (node) {");
  lines << QStringLiteral(
      "      return range.intersectsNode(node) ? NodeFilter.FILTER_ACCEPT : NodeFilter.FILTER_REJECT;");
  lines << QStringLiteral("    }");
  lines << QStringLiteral("  });");
  lines << QStringLiteral("  var common = '';");
  lines << QStringLiteral("  for (var node = walker.currentNode; node; node = walker.nextNode()) {");
  lines << QStringLiteral("    if (!range.intersectsNode(node) || !node.style) {");
  lines << QStringLiteral("      continue;");
  lines << QStringLiteral("    }");
  lines << QStringLiteral("    var size = node.style.fontSize;");
  lines << QStringLiteral("    if (!size) {");
  lines << QStringLiteral("      continue;");
  lines << QStringLiteral("    }");
  lines << QStringLiteral("    if (!common) {");
  lines << QStringLiteral("      common = size;");
  lines << QStringLiteral("    } else if (size != common) {");
  lines << QStringLiteral("      return defaultSize;");
  lines << QStringLiteral("    }");
  lines << QStringLiteral("  }");
  lines << QStringLiteral("  return common ? common : defaultSize;");
  lines << QStringLiteral("}");

  lines << QStringLiteral("function getCommonFontNameInSelection(defaultFontName) {");
  lines << QStringLiteral("  var selection = window.getSelection();");
  lines << QStringLiteral("  if (!selection || selection.rangeCount == 0) {");
  lines << QStringLiteral("    return defaultFontName;");
  lines << QStringLiteral("  }");
  lines << QStringLiteral("  var range = selection.getRangeAt(0);");
  lines << QStringLiteral("  var root = range.commonAncestorContainer;");
  lines << QStringLiteral("  if (root && root.nodeType == Node.TEXT_NODE) {");
  lines << QStringLiteral("    root = root.parentElement;");
  lines << QStringLiteral("  }");
  lines << QStringLiteral("  if (!root) {");
  lines << QStringLiteral("    return defaultFontName;");
  lines << QStringLiteral("  }");
  lines << QStringLiteral("  var computed = function (element) {");
  lines << QStringLiteral("    if (!element || !range.intersectsNode(element)) {");
  lines << QStringLiteral("      return '';");
  lines << QStringLiteral("    }");
  lines << QStringLiteral("    var family = String(window.getComputedStyle(element).fontFamily || '').trim();");
  lines << QStringLiteral("    return family == 'initial' || family == 'inherit' ? '' : family;");
  lines << QStringLiteral("  };");
  lines << QStringLiteral(
      "  var walker = document.createTreeWalker(root, NodeFilter.SHOW_ELEMENT | NodeFilter.SHOW_TEXT, {");
  lines << QStringLiteral("    acceptNode: function (node) {");
  lines << QStringLiteral(
      "      return range.intersectsNode(node) ? NodeFilter.FILTER_ACCEPT : NodeFilter.FILTER_REJECT;");
  lines << QStringLiteral("    }");
  lines << QStringLiteral("  });");
  lines << QStringLiteral("  var common = '';");
  lines << QStringLiteral("  for (var node = walker.currentNode; node; node = walker.nextNode()) {");
  lines << QStringLiteral("    var family = '';");
  lines << QStringLiteral("    if (node.nodeType == Node.ELEMENT_NODE) {");
  lines << QStringLiteral("      if (node.tagName.toLowerCase() == 'span') {");
  lines << QStringLiteral("        family = computed(node);");
  lines << QStringLiteral("      } else {");
  lines << QStringLiteral("        family = node.style ? String(node.style.fontFamily || '').trim() : '';");
  lines << QStringLiteral("        if (!family) {");
  lines << QStringLiteral("          family = computed(node);");
  lines << QStringLiteral("        }");
  lines << QStringLiteral("      }");
  lines << QStringLiteral("    } else if (node.nodeType == Node.TEXT_NODE && node.parentElement) {");
  lines << QStringLiteral("      family = computed(node.parentElement);");
  lines << QStringLiteral("    }");
  lines << QStringLiteral("    if (!family) {");
  lines << QStringLiteral("      continue;");
  lines << QStringLiteral("    }");
  lines << QStringLiteral("    if (!common) {");
  lines << QStringLiteral("      common = family;");
  lines << QStringLiteral("    } else if (family != common) {");
  lines << QStringLiteral("      return defaultFontName;");
  lines << QStringLiteral("    }");
  lines << QStringLiteral("  }");
  lines << QStringLiteral("  return common ? common : defaultFontName;");
  lines << QStringLiteral("}");

  // The toolbar's font labels, and the selection as start and length in
  // characters of the editing area's text (blocks back to back).
  lines << QStringLiteral("function onSelect(e) {");
  lines << QStringLiteral("  function calculateOffset(child, relativeOffset) {");
  lines << QStringLiteral("    if (!child || !child.parentElement) {");
  lines << QStringLiteral("      return;");
  lines << QStringLiteral("    }");
  lines << QStringLiteral("    var area = child.parentElement.closest('.sun-editor-editable');");
  lines << QStringLiteral("    var sum = 0;");
  lines << QStringLiteral("    if (area) {");
  lines << QStringLiteral("      var nodes = area.childNodes;");
  lines << QStringLiteral("      for (var i = 0; i < nodes.length; i++) {");
  lines << QStringLiteral("        if (nodes[i] === child || nodes[i].contains(child)) {");
  lines << QStringLiteral("          break;");
  lines << QStringLiteral("        }");
  lines << QStringLiteral("        sum += nodes[i].textContent.length;");
  lines << QStringLiteral("      }");
  lines << QStringLiteral("    }");
  lines << QStringLiteral("    return relativeOffset + sum;");
  lines << QStringLiteral("  }");
  lines << QStringLiteral("  var fontLabel = String(getCommonFontNameInSelection('--'));");
  lines << QStringLiteral("  var sizeLabel = String(getCommonFontSizeInSelection('--')).replaceAll('px', '');");
  lines << QStringLiteral("  var selection = window.getSelection();");
  lines << QStringLiteral("  var anchorOffset = selection.anchorOffset;");
  lines << QStringLiteral("  var extentOffset = selection.extentOffset;");
  lines << QStringLiteral("  var anchorNode = selection.anchorNode;");
  lines << QStringLiteral("  var extentNode = selection.extentNode;");
  lines << QStringLiteral("  var start = calculateOffset(anchorNode, anchorOffset);");
  lines << QStringLiteral("  var end = calculateOffset(extentNode, extentOffset);");
  lines << QStringLiteral("  try {");
  lines << QStringLiteral("    $('button[data-command=\"font\"] .txt').text(fontLabel.replaceAll('") +
               QLatin1Char('"') + QStringLiteral("', ''));");
  lines << QStringLiteral("    $('button[data-command=\"fontSize\"] .txt').text(sizeLabel);");
  lines << QStringLiteral("  } catch {");
  lines << QStringLiteral("  }");
  lines << QStringLiteral("  triggerServerEvent('onSelChange', [start, end - start]);");
  lines << QStringLiteral("}");
  lines << QStringLiteral("document.addEventListener('selectionchange', onSelect);");

  // The editor fills the container below the toolbar, whatever the toolbar's
  // rows. The library's setOptions remakes the editing area: a place saved
  // in the old one is dropped, or the editor's focus would go back there
  // and typing would land nowhere. The container is found by its id, or as the text area's parent
  // where the id cannot name it (an empty Name).
  lines << QStringLiteral("var editorContainer = document.getElementById('") + EscapeString(name) +
               QStringLiteral("') || element.parentElement;");
  lines << QStringLiteral("var onResize = function () {");
  lines << QStringLiteral("  var isCodeView = editor.core._variable.isCodeView;");
  lines << QStringLiteral("  var totalHeight = $(editorContainer).outerHeight();");
  lines << QStringLiteral("  var $toolbar = $('.se-toolbar').first();");
  lines << QStringLiteral("  var toolbarHeight = $toolbar.css('display') == 'none' ? 0 : $toolbar.outerHeight();");
  lines << QStringLiteral("  var padding = $(element).data('padding') || 0;");
  lines << QStringLiteral("  var height = totalHeight - toolbarHeight;");
  // A report of the height in force (the delayed call below, an observer's
  // first report, a toolbar of the same size) changes nothing: remaking the
  // area then would only drop the user's selection and undo steps.
  lines << QStringLiteral("  if (editor.core.options.height !== height + 'px') {");
  // setOptions also makes the editing area editable again and drops the
  // attributes the setters put on it: a disabled or read-only editor, or one
  // without autocorrection, stays so.
  lines << QStringLiteral("    var editable = editor.core.context.element.wysiwyg;");
  lines << QStringLiteral(
      "    var kept = {autocorrect: editable.getAttribute('autocorrect'),"
      " autocomplete: editable.getAttribute('autocomplete')};");
  lines << QStringLiteral("    var wasDisabled = editor.core.isDisabled, wasReadOnly = editor.core.isReadOnly;");
  lines << QStringLiteral("    editor.setOptions({height: height});");
  lines << QStringLiteral("    editable = editor.core.context.element.wysiwyg;");
  lines << QStringLiteral(
      "    for (var name in kept) { if (kept[name] !== null) editable.setAttribute(name, kept[name]); }");
  lines << QStringLiteral("    if (wasDisabled) editor.disable(); else if (wasReadOnly) editor.readOnly(true);");
  lines << QStringLiteral("    if (isCodeView) {");
  lines << QStringLiteral("      editor.core.toggleCodeView();");
  lines << QStringLiteral("    }");
  lines << QStringLiteral("  }");
  lines << QStringLiteral("  $('.sun-editor-editable').css('padding', padding);");
  lines << QStringLiteral("  var saved = editor.core._variable._range;");
  lines << QStringLiteral("  if (saved && !editor.core.context.element.wysiwyg.contains(saved.startContainer)) {");
  lines << QStringLiteral("    editor.core._variable._range = null;");
  lines << QStringLiteral("  }");
  lines << QStringLiteral("};");
  lines << QStringLiteral("new ResizeObserver(onResize).observe(editorContainer);");
  lines << QStringLiteral("new ResizeObserver(onResize).observe(editorContainer.querySelector('.se-toolbar'));");
  lines << QStringLiteral("setTimeout(onResize, 500);");

  // Floating controllers stay inside the editing area; a media controller
  // moved up opens its lists upwards.
  lines << QStringLiteral("editor.showController = function (name, controllers, core) {");
  lines << QStringLiteral(
      "  var area = document.getElementsByClassName('sun-editor-editable')[0].getBoundingClientRect();");
  lines << QStringLiteral("  var place = function (controller) {");
  lines << QStringLiteral("    var rect = controller.getBoundingClientRect();");
  lines << QStringLiteral("    var movedUp = false;");
  lines << QStringLiteral("    if (rect.left < 0) {");
  lines << QStringLiteral("      controller.style.left = '0px';");
  lines << QStringLiteral("    }");
  lines << QStringLiteral("    if (rect.top < area.top) {");
  lines << QStringLiteral("      controller.style.top = area.top + 'px';");
  lines << QStringLiteral("    }");
  lines << QStringLiteral("    if (rect.right > area.right) {");
  lines << QStringLiteral("      controller.style.left = (area.right - rect.width) + 'px';");
  lines << QStringLiteral("    }");
  lines << QStringLiteral("    if (rect.bottom > area.bottom) {");
  lines << QStringLiteral("      controller.style.top = (area.bottom - rect.height) + 'px';");
  lines << QStringLiteral("      movedUp = true;");
  lines << QStringLiteral("    }");
  lines << QStringLiteral("    return movedUp;");
  lines << QStringLiteral("  };");
  lines << QStringLiteral("  var media = name == 'audio' || name == 'image' || name == 'video';");
  lines << QStringLiteral("  if (media && controllers.length > 1 && place(controllers[1])) {");
  lines << QStringLiteral("    $(controllers[1]).find('.se-list-layer').each(function () {");
  lines << QStringLiteral("      var layer = this;");
  lines << QStringLiteral("      new IntersectionObserver(function (entries) {");
  lines << QStringLiteral("        entries.forEach(function () {");
  lines << QStringLiteral("          layer.style.top = '-' + $(layer).height() + 'px';");
  lines << QStringLiteral("        });");
  lines << QStringLiteral("      }).observe(layer);");
  lines << QStringLiteral("    });");
  lines << QStringLiteral("  }");
  lines << QStringLiteral("  if (media || name == 'table') {");
  lines << QStringLiteral("    for (var i = controllers.length - 2; i >= 0; i--) {");
  lines << QStringLiteral("      place(controllers[i]);");
  lines << QStringLiteral("    }");
  lines << QStringLiteral("  }");
  lines << QStringLiteral("};");

  const QString fontTags = getFontTags();
  if (!fontTags.isEmpty()) lines << fontTags;

  lines << QStringLiteral("$('.se-submenu button').attr('tabindex', '-1');");
  lines << QStringLiteral("$(element).data('padding', '") + QString::number(mPadding) + QStringLiteral("px');");
  lines << QStringLiteral("editor.util.isEmptyLine = function () {");
  lines << QStringLiteral("  return false;");
  lines << QStringLiteral("};");
  return lines;
}
