/*
 * Edits a list box and a string list in step, so that row i keeps matching value i.
 */
#include "demos/textfields/AutoCompleteList.h"

#include "framework/listbox/DesktopListBox.h"

namespace AutoCompleteList {

void Add(fw::DesktopListBox& list, QStringList& values, const QString& text) {
  if (text.isEmpty()) return;
  list.AddRow(text);
  values.append(text);
}

void RemoveSelected(fw::DesktopListBox& list, QStringList& values) {
  const int64_t row = list.SelectedRowIndex();
  if (row < 0 || row > list.LastRowIndex()) return;
  // Guards against fewer values than rows; the index was read before either side changes.
  if (row < values.size()) values.removeAt(row);
  list.RemoveRowAt(row);
}

void Clear(fw::DesktopListBox& list, QStringList& values) {
  values.clear();
  list.RemoveAllRows();
}

}  // namespace AutoCompleteList
