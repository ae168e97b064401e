#pragma once
// The demonstration window of the Font Awesome icon store: a pop-up menu of
// the set's three styles, every icon of the chosen style in a grid of five
// per row, the selected icon large with its name in a preview, and a search
// field that selects, scrolls to and previews the first icon whose name holds
// the typed text.
//
// The grid's icons are rendered when the grid is filled (at opening and at
// each change of style) in the text colour of that moment and kept in the
// cells; painting only scales them into place. The selected icon is the
// selected row's cell in column selectedCell, marked by an accent fill.
//
// processFolderItem turns a folder tree of icon files into the JSON form in
// which an icon set is carried (style, then icon name, then SVG text); the
// window itself does not call it.

#include "demos/icons/IconBrowser.h"

namespace fw {
class FolderItem;
class JSONItem;
}  // namespace fw

class wndFontAwesome : public IconBrowserWindow {
 public:
  static constexpr int kDesignWidth = 722;
  static constexpr int kDesignHeight = 410;
  static constexpr int kColumns = 5;
  // The largest icon file processFolderItem reads; larger files are skipped.
  static constexpr int64_t kMaxIconFileBytes = 1 << 20;

  // The menu's captions; row i is KestovaFontAwesome::IconTypes value i.
  static QStringList StyleCaptions();

  explicit wndFontAwesome(const fw::Ref<fw::DatabaseRow>& product);
  ~wndFontAwesome() override;

  fw::DesktopLabel* labelIconName() const { return labelIconName_; }
  fw::DesktopSearchField* search() const { return searchField(); }

  // The column (0 to 4) of the cell last pressed or found by the search;
  // with the list's selected row it names the selected icon.
  int selectedCell() const { return selectedCell_; }
  // Walks a folder tree into JSON: for a folder, a new object holding one
  // member per entry (a sub-folder under its lower-cased name, a file under
  // its lower-cased name before the first "." with the file's text), stored
  // in parent under the folder's lower-cased name when parent is given; the
  // object is returned. A file is stored in parent and an empty object is
  // returned. Nil for a Nil item, and for entries that are left out: names
  // beginning with "." (files only), symbolic links (so a link loop cannot
  // recurse), unreadable entries and files above kMaxIconFileBytes. A file
  // given without a parent raises NilObjectException before it is opened.
  static fw::Ref<fw::JSONItem> processFolderItem(const fw::Ref<fw::FolderItem>& item,
                                                 const fw::Ref<fw::JSONItem>& parent);

 protected:
  // Refills the grid with the chosen style's names, sorted, then renders it.
  void fill() override;
  // Shows the selected cell's icon and name in the preview.
  void preview() override;

 private:
  bool listIconsPaintCellBackground(fw::Graphics& g, int64_t row, int column);
  bool listIconsCellPressed(int64_t row, int column);

  fw::DesktopLabel* labelIconName_ = nullptr;
};
