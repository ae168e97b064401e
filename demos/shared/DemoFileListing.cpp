#include "demos/shared/DemoFileListing.h"

#include "framework/core/Exceptions.h"
#include "framework/io/FolderItem.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/values/DateTime.h"
#include "framework/values/Text.h"

#include <QStringList>

namespace {

// The row of one entry; empty when the entry is no readable file.
QStringList rowOf(const fw::Ref<fw::FolderItem>& entry, const QString& unit) {
  if (!entry || !entry->Exists() || entry->IsFolder() || !entry->IsReadable()) return {};
  const fw::Ref<fw::DateTime> modified = entry->ModificationDateTime();
  if (!modified) return {};  // gone between the questions
  using Styles = fw::DateTime::FormatStyles;
  return {entry->Name(), modified->ToString(Styles::Short, Styles::None),
          modified->ToString(Styles::None, Styles::Short), FileSizeText(entry->Length(), unit)};
}

}  // namespace

QString FileSizeText(int64_t length, const QString& unit) {
  // Format shows "0" for a zero that its pattern would leave empty.
  return fw::Format(double(length), QStringLiteral("###,###,###,###")) + unit;
}

void AddFileRows(fw::DesktopListBox& list, const fw::Ref<fw::FolderItem>& folder, const QString& unit) {
  if (!folder) return;
  // The count is read again before every entry: the folder may change.
  for (int i = 0; i < folder->Count(); ++i) {
    QStringList row;
    try {
      row = rowOf(folder->ChildAt(i), unit);
    } catch (const fw::OutOfBoundsException&) {
      break;  // entries went away meanwhile: nothing left to list
    } catch (const fw::IOException&) {
      continue;  // this entry cannot be read; the others still can
    }
    if (!row.isEmpty()) list.AddRow(row);
  }
}
