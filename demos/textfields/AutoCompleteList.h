#pragma once
// The value list beside an auto-completing field: the list's rows and the
// field's AutoCompleteValues change together, so a row's index is its
// value's index. Shared by the search canvas and field label windows.

#include <QString>
#include <QStringList>

namespace fw {
class DesktopListBox;
}  // namespace fw

namespace AutoCompleteList {

// Adds the text as typed (neither trimmed nor checked for duplicates); an
// empty text adds nothing.
void Add(fw::DesktopListBox& list, QStringList& values, const QString& text);
// Removes the selected row and its value; no selection removes nothing.
void RemoveSelected(fw::DesktopListBox& list, QStringList& values);
void Clear(fw::DesktopListBox& list, QStringList& values);

}  // namespace AutoCompleteList
