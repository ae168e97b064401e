#pragma once
// What the icon browser windows share: the search test, the size at which
// list icons are rendered, and the drawing of a kept picture into a cell.

#include "framework/core/Ref.h"

#include <QString>

namespace fw {
class DesktopListBox;
class Graphics;
class Picture;
}  // namespace fw

namespace IconBrowser {

// Whether the search text is part of the name, ignoring case. An empty text
// is part of no name: clearing the search field only scrolls the list back to
// its top and leaves the selection alone.
bool Matches(const QString& name, const QString& search);

// The side in pixels of the icons rendered for the rows of a list: the larger
// of its DefaultRowHeight (-1 while automatic) and 16.
int RowIconSide(const fw::DesktopListBox& list);

// The picture kept in a cell's tag; Nil when the tag holds none.
fw::Ref<fw::Picture> CellPicture(const fw::DesktopListBox& list, int64_t row, int column);

// Draws the whole picture scaled into the side x side square at (x, y).
void DrawScaled(fw::Graphics& g, const fw::Ref<fw::Picture>& picture, double x, double y,
                double side);

}  // namespace IconBrowser
