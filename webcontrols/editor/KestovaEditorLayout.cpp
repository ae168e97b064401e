// The start-up script's second half: the selection report and the layout
// (the page file layout.js) set going, and the one-line page settings.

#include "webcontrols/editor/KestovaEditor.h"

#include "framework/values/JSONItem.h"

QStringList KestovaEditor::selectionAndLayoutLines() const {
  // The functions are the page file layout.js's.
  fw::JSONItem layout;
  layout.Value(QStringLiteral("container"), PageName());
  QStringList lines;
  lines << QStringLiteral("document.addEventListener('selectionchange', onSelect);");
  lines << QStringLiteral("kestovaEditorLayout(editor, element, ") + layout.ToString() + QStringLiteral(");");

  const QString fontTags = getFontTags();
  if (!fontTags.isEmpty()) lines << fontTags;

  lines << QStringLiteral("$('.se-submenu button').attr('tabindex', '-1');");
  lines << QStringLiteral("$(element).data('padding', '") + QString::number(padding_) + QStringLiteral("px');");
  lines << QStringLiteral("editor.util.isEmptyLine = function () {");
  lines << QStringLiteral("  return false;");
  lines << QStringLiteral("};");
  return lines;
}
