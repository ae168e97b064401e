/*
 * Keeps a choice list's rows as menu items and turns them to and from lines of text; changes go
 * through Add or Clear, which keep the last-added index in step.
 */
#include "framework/ui/MenuRows.h"

#include "framework/core/Exceptions.h"
#include "framework/ui/DesktopMenuItem.h"

#include <QComboBox>
#include <QRegularExpression>

namespace fw {

void MenuRows::Add(const QString& text, const Variant& tag) {
  items_.push_back(New<DesktopMenuItem>(text, tag));
  lastAdded_ = Last();
}

void MenuRows::AddAll(const QStringList& texts) {
  for (const QString& text : texts) Add(text);
}

void MenuRows::Clear() {
  items_.clear();
  lastAdded_ = -1;
}

const Ref<DesktopMenuItem>& MenuRows::At(int row) const {
  if (!Has(row))
    throw OutOfBoundsException(QStringLiteral("Row %1 is out of bounds (0 to %2)").arg(row).arg(Last()));
  return items_[size_t(row)];
}

QString MenuRows::Lines() const {
  QStringList lines;
  for (const Ref<DesktopMenuItem>& item : items_) lines << item->Text();
  return lines.join(QLatin1Char('\n'));
}

void MenuRows::Lines(const QString& text) {
  Clear();
  // Splitting an empty string would give one empty row, so the setter stops after clearing.
  if (text.isEmpty()) return;
  // CR LF stands first so that it counts as one break: "a\r\nb" gives two rows, not three.
  static const QRegularExpression kLineBreak(QStringLiteral("\r\n|\r|\n"));
  AddAll(text.split(kLineBreak));
}

void MenuRows::ShowIn(QComboBox* combo) const {
  combo->clear();
  for (const Ref<DesktopMenuItem>& item : items_) combo->addItem(item->Text());
}

}  // namespace fw
