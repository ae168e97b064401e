#pragma once
// A user's hands on a shown date-time entry (a QDateTimeEdit): a click on
// the text of one of its fields, and digits typed from the keyboard, each
// through the window as the window system hands it over (RealInput.h).

#include "tests/support/RealInput.h"

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPoint>
#include <QString>

namespace datetimeentry {

// Clicks the middle of the first character of the field's text as shown.
// False when the field is not shown.
inline bool ClickField(QDateTimeEdit* edit, QDateTimeEdit::Section section) {
  QLineEdit* line = edit->findChild<QLineEdit*>();
  if (!line) return false;
  const QString shown = edit->sectionText(section);
  if (shown.isEmpty()) return false;
  // Where the field starts in the text: the format's sections in order.
  int start = -1;
  for (int i = 0; i < edit->sectionCount(); ++i)
    if (edit->sectionAt(i) == section) {
      // The text of the sections before it and what separates them.
      QString before;
      for (int j = 0; j < i; ++j) before += edit->sectionText(edit->sectionAt(j));
      start = int(line->text().indexOf(shown, before.size()));
      break;
    }
  if (start < 0) return false;
  // The x whose cursor position is just inside the field's first character.
  const int y = line->height() / 2;
  int from = -1, to = -1;
  for (int x = 0; x < line->width(); ++x) {
    const int at = line->cursorPositionAt(QPoint(x, y));
    if (at == start && from < 0) from = x;
    if (at == start + 1) {
      to = x;
      break;
    }
  }
  if (from < 0 || to < 0) return false;
  realinput::DoubleClick(line, QPointF((from + to) / 2.0 + 1, y));
  return edit->currentSection() == section;
}

// Each character typed as its key, into whatever has the focus.
inline void Type(QWidget* window, const QString& text) {
  for (const QChar c : text) {
    const int key = c.isDigit() ? Qt::Key_0 + c.digitValue() : c.toUpper().unicode();
    realinput::Key(window, key, Qt::NoModifier, QString(c));
  }
}

}  // namespace datetimeentry
