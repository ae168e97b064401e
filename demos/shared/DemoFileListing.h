#pragma once
// The file lists of the demonstration windows: one row per file of a folder
// (name, short date, short time, size), in the order the folder gives its
// entries, after whatever the list already holds.
//
// Sub-folders get no row; a link stands for what it points to. An entry
// that cannot be read (gone meanwhile, unreadable, a dangling link, no
// modification date) is skipped and the listing goes on with the next.

#include "framework/core/Ref.h"

#include <QString>

#include <cstdint>

namespace fw {
class DesktopListBox;
class FolderItem;
}  // namespace fw

// The length grouped by threes with commas whatever the locale ("0" for an
// empty file), then unit: FileSizeText(1234567, " b") is "1,234,567 b".
QString FileSizeText(int64_t length, const QString& unit);

// Adds the folder's files to the four-column list; the size cell is
// FileSizeText with unit. A Nil or missing folder adds nothing.
void AddFileRows(fw::DesktopListBox& list, const fw::Ref<fw::FolderItem>& folder, const QString& unit);
