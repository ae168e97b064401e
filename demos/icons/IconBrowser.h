#pragma once
// What the icon browser windows share: their window design, the caption and
// pop-up menu of icon types at their top left, the search test, the size at
// which list icons are rendered, and the drawing of a kept picture into a
// cell.

#include "framework/core/Ref.h"

#include <QString>
#include <QStringList>

namespace fw {
class DesktopImageViewer;
class DesktopLabel;
class DesktopListBox;
class DesktopPopupMenu;
class DesktopSearchField;
class DesktopWindow;
class Graphics;
class Picture;
}  // namespace fw

namespace IconBrowser {

// A resizable document window of the given size with every title-bar
// button, centred on the main screen; its white background colour is not
// drawn.
void SetUpWindow(fw::DesktopWindow& window, int width, int height);

// The black one-line caption at (20, 20), 100 x 20, locked left and top.
fw::DesktopLabel* AddTypeLabel(fw::DesktopWindow& window, const QString& caption);

// The pop-up menu beside that caption, at (132, 20), 20 high, locked left and
// top, holding the captions with the first chosen (before any handler is
// attached, so choosing it raises nothing).
fw::DesktopPopupMenu* AddTypeMenu(fw::DesktopWindow& window, int width, const QStringList& captions);

// The large preview, locked left and top.
fw::DesktopImageViewer* AddPreview(fw::DesktopWindow& window, int left, int top, int width, int height);

// The search field, 22 high, locked left and top, keeping no recent
// searches (its menu texts "Clear" and "Recent Searches").
fw::DesktopSearchField* AddSearchField(fw::DesktopWindow& window, int left, int top, int width);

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
