#pragma once
// IconBrowserWindow: the window the four icon browsers share. It makes the
// parts they have in common (the caption and pop-up menu of icon types at
// the top left, the list of icons, the large preview, the search field),
// fills the list when the window opens and at every choice of type, shows
// the selected icon at every change of selection, and runs the search:
// the first name holding the typed text (ignoring case) is scrolled to and
// selected; an empty text only scrolls the list back to its top.
//
// A browser says what differs in two hooks: fill() puts the chosen type's
// icons in the list, preview() shows the selected one.
//
// The namespace IconBrowser holds the helpers the browsers' list drawing
// shares.

#include "app/shell/windowProductDemo.h"
#include "framework/core/Ref.h"
#include "framework/ui/Place.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace fw {
class DesktopImageViewer;
class DesktopLabel;
class DesktopListBox;
class DesktopPopupMenu;
class DesktopSearchField;
class Graphics;
class Picture;
}  // namespace fw

class IconBrowserWindow : public windowProductDemo {
 public:
  ~IconBrowserWindow() override;

  // Nil in a browser without types.
  fw::DesktopLabel* labelIconType() const { return labelIconType_; }
  fw::DesktopPopupMenu* menuType() const { return menuType_; }
  fw::DesktopListBox* listIcons() const { return listIcons_; }
  fw::DesktopImageViewer* viewer() const { return viewer_; }

 protected:
  // A resizable document window of the design size with every title-bar
  // button, centred on the main screen; its white background colour is not
  // drawn.
  IconBrowserWindow(const fw::Ref<fw::DatabaseRow>& product, int width, int height);

  // ---- The two hooks ----------------------------------------------------------------
  // Puts the icons of the type chosen in the menu (of the only type, without
  // a menu) in the list: at opening and at every choice of type.
  virtual void fill() = 0;
  // Shows the selected icon in the preview: at every change of selection,
  // and when the search finds another cell of the selected row.
  virtual void preview() = 0;

  // ---- The parts, made in the order of the design --------------------------------------
  // The black caption at (20, 20), 100 x 20, and beside it at (132, 20) the
  // pop-up menu of the captions, the first chosen (before its handler is
  // attached, so choosing it raises nothing).
  void addTypeMenu(const QString& caption, int menuWidth, const QStringList& captions);
  // The list, its selection shown by preview().
  fw::DesktopListBox* addList(int left, int top, int width, int height, fw::Locks locks);
  // The list of names with each icon drawn beside it, in the design of three
  // of the browsers: 20 points from the left, 247 wide, down to 20 points
  // above the bottom, a "Name" header, the icon column 50 wide.
  fw::DesktopListBox* addNameList(int top);
  // The large preview, locked left and top.
  void addPreview(int left, int top, int width, int height);
  // The search field, 22 high, locked left and top.
  fw::DesktopSearchField* addSearchField(const QString& name, int left, int top, int width);

  // Gives the controls made so far the tab indexes the three name-list
  // browsers share (the search field last, after the preview).
  void designTabIndexes();

  fw::DesktopSearchField* searchField() const { return searchField_; }
  // Draws the picture kept in column 1 of a name list's row into that
  // cell; false when there is none to draw.
  bool paintRowIcon(fw::Graphics& g, int64_t row, int column) const;

  void onDemoOpening() override;

  // How many columns of the list hold names; the search looks at each.
  int nameColumns_ = 1;
  // The column of the cell last found by the search (or pressed); with the
  // selected row it names the selected icon.
  int selectedCell_ = 0;

 private:
  void search();

  fw::DesktopLabel* labelIconType_ = nullptr;
  fw::DesktopPopupMenu* menuType_ = nullptr;
  fw::DesktopListBox* listIcons_ = nullptr;
  fw::DesktopImageViewer* viewer_ = nullptr;
  fw::DesktopSearchField* searchField_ = nullptr;
};

namespace IconBrowser {

// Whether the search text is part of the name, ignoring case. An empty text
// is part of no name.
bool Matches(const QString& name, const QString& search);

// The side in pixels of the icons rendered for the rows of a list: the larger
// of its DefaultRowHeight (-1 while automatic) and 16.
int RowIconSide(const fw::DesktopListBox& list);

// The picture kept in a cell's tag; Nil when the tag holds none.
fw::Ref<fw::Picture> CellPicture(const fw::DesktopListBox& list, int64_t row, int column);

// Draws the whole picture scaled into the side x side square at (x, y).
void DrawScaled(fw::Graphics& g, const fw::Ref<fw::Picture>& picture, double x, double y, double side);

}  // namespace IconBrowser
