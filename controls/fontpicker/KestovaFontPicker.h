#pragma once
// A font picker: every font the system offers, each row drawn in its own
// face, under a search bar, in three sections: the favourites, the recently
// chosen fonts and all other fonts. The chosen font's name is Value.
//
// Input: a click on a row picks its font (Change); a click on the star at
// the row's right end makes it a favourite or no longer one; a click on the
// search bar opens a text field over it whose text narrows every section to
// the names that begin with it (Return picks the font whose whole name was
// typed, Escape clears the search); a header's clear button empties its
// section; the wheel scrolls the favourites and the all-fonts list, and a
// scroll bar (the picker's own child) shows while the pointer is over a
// list's right edge, the bar itself included.
//
// Favourites and recent fonts are kept in "<executable name>.fonts.xml" in
// the application-data folder, shared by every picker of the application:
// each save reads the file again and writes into it the change this picker
// made since its last save, so no picker's save erases another's. Nothing
// is saved before the control has opened and read that file; a Value set
// earlier is applied after the fonts are loaded.
// A save that cannot make the missing file raises IOException to the
// operation that saved (what it changed before stays changed); a failed
// write of an existing file is only logged, and a load that cannot make the
// file restores nothing.

#include "controls/fontpicker/KestovaFontFavourites.h"
#include "controls/fontpicker/KestovaFontPickerItem.h"
#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "foundation/base/KestovaUpdateInterface.h"

#include "framework/core/Color.h"
#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/ui/DesktopScrollbar.h"
#include "framework/ui/DesktopTextField.h"

#include <QPointer>
#include <QString>

#include <vector>

namespace fw {
class FolderItem;
class Graphics;
class Picture;
}  // namespace fw

class KestovaFontPicker : public KestovaSuite::BaseCanvas, public KestovaUpdateInterface {
 public:
  using ItemRef = fw::Ref<KestovaFontPickerItem>;

  KestovaFontPicker();
  ~KestovaFontPicker() override;

  // ---- Events -------------------------------------------------------------
  // The user picked a font: a click on a row, or Return on a font's name in
  // the search field. Never raised by Value or the public operations.
  fw::Event<void()> Change;
  // (Opening, the framework's, is raised last when the control opens, after
  // the fonts and the favourites file are loaded.)

  // ---- Properties ---------------------------------------------------------
  bool AlwaysShowScrollbars() const { return alwaysShowScrollbars_; }
  void AlwaysShowScrollbars(bool value);
  QString ClearText() const { return clearText_; }
  void ClearText(const QString& value) { setProperty(clearText_, value, KestovaSuite::Dirty::Layout); }
  // The most rows the recents section shows; the recent list is not trimmed.
  int MaxRecents() const { return maxRecents_; }
  void MaxRecents(int value) { setProperty(maxRecents_, value, KestovaSuite::Dirty::Layout); }
  // Row and header height in points; below 1 no rows are shown.
  int RowHeight() const { return rowHeight_; }
  void RowHeight(int value) { setProperty(rowHeight_, value, KestovaSuite::Dirty::Layout); }
  fw::Color SearchBackgroundColor() const { return searchBackgroundColor_; }
  void SearchBackgroundColor(fw::Color value);
  QString SearchPlaceholder() const { return searchPlaceholder_; }
  void SearchPlaceholder(const QString& value) { setProperty(searchPlaceholder_, value); }
  fw::Color SearchPlaceholderColor() const { return searchPlaceholderColor_; }
  void SearchPlaceholderColor(fw::Color value) { setProperty(searchPlaceholderColor_, value); }
  bool ShowFavorites() const { return showFavorites_; }
  void ShowFavorites(bool value) { setProperty(showFavorites_, value, KestovaSuite::Dirty::Layout); }
  bool ShowRecents() const { return showRecents_; }
  void ShowRecents(bool value) { setProperty(showRecents_, value, KestovaSuite::Dirty::Layout); }
  bool ShowSearch() const { return searchVisible_; }
  void ShowSearch(bool value) { setProperty(searchVisible_, value, KestovaSuite::Dirty::Layout); }
  // The chosen font's name, as the list spells it. Setting a name selects
  // that font (appending it when the list lacks it), makes it the most
  // recent font and saves; "" clears the selection only.
  QString Value() const { return textFont_; }
  void Value(const QString& name);

  // ---- Operations ---------------------------------------------------------
  virtual void AddFavorite(const ItemRef& item, bool save);
  virtual void AddRecent(const ItemRef& item, bool save);
  virtual int Count() const { return int(allFonts_.size()); }
  // Nil outside 0 .. Count - 1.
  virtual ItemRef Item(int index) const;
  virtual void RemoveFavorite(const ItemRef& item, bool save);
  virtual void RemoveRecent(const ItemRef& item, bool save);
  // Makes the item the selection and the most recent font, and saves.
  // NilObjectException for Nil (the selection is then cleared);
  // OutOfBoundsException for an item flagged recent from outside without
  // being in the recent list.
  virtual void SelectItem(const ItemRef& item);

  // An item's notice: "favorite" saves, "recent" moves the item into or out
  // of the recent list. A value holding any other kind of object raises
  // TypeMismatchException before anything is saved; Nil under "recent"
  // raises NilObjectException.
  void UpdateProperty(const fw::Variant& sender, const QString& key) override;
  void UpdatePropertyMultiple(const QString& key, const fw::Variant& sender, const fw::Variant& value) override;

 protected:
  // ---- Layout: everything in device pixels of the face unless named
  // "points"; rectangles in points relative to the control. ----------------
  struct Section {
    bool laidOut = false;      // rows listed, so the section is on the face
    int headerTop = -1;        // pixels; -1 without a header
    fw::Rect header;           // points
    fw::Rect clear;            // points, control-relative; empty without a button
    fw::Rect clearPixels;      // pixels, header-relative
    int top = 0;               // pixels: where the rows start
    int height = 0;            // pixels: the rows' picture height
    fw::Rect bounds;           // points
    std::vector<ItemRef> rows; // in drawing order; row i at i x R pixels
    int position = 0;          // the first listed row shown, clamped
    int last = -1;             // the last index of the listed fonts
  };
  struct Layout {
    double s = 1;
    int W = 0, H = 0;  // the face in pixels; nothing is drawn when either is <= 1
    int p = 0, R = 0, sep = 0;
    bool drawn = false;
    bool search = false;
    int searchTop = 0, searchWidth = 0, searchHeight = 0;
    fw::Rect searchBounds;
    std::vector<int> separators;  // tops, pixels
    Section fav, recent, all;
    bool favShown = false, recentShown = false;  // for the ALL header
    bool allHeader = false;
    // Scroll bars: placed only when their section is laid out.
    bool favBarPlaced = false, allBarPlaced = false;
    fw::Rect favBar, allBar;  // points, control-relative
  };
  const Layout& layout();

  // ---- Model, search and the file ---------------------------------------
  void LoadFonts();
  void RemoveAllFavorites();
  void RemoveAllRecents();
  static void InvalidateItems(const std::vector<ItemRef>& list);
  ItemRef findFont(const QString& name) const;
  static std::vector<ItemRef> filterItems(const std::vector<ItemRef>& items, const QString& text, int favorite,
                                          int recent);
  QString searchText() const;
  fw::Ref<fw::FolderItem> favouritesFile() const;
  void fontsLoad();
  void fontsSave();
  void writeFile(const fw::Ref<fw::FolderItem>& file);
  // The favourites and recents this picker holds, as the file holds them.
  KestovaFontFavourites ownFavourites() const;

  // ---- Painting -----------------------------------------------------------
  int getFontSizeForHeight(const QString& name, int height);
  // The strips across the face: each a picture of `part` of the strip (see
  // stripPart), drawn on in the strip's own pixels.
  fw::Ref<fw::Picture> drawFontRow(const ItemRef& item, int allowance, const KestovaSuite::PictureArea& part);
  fw::Ref<fw::Picture> drawSectionHeader(const QString& title, const Section* clearOf,
                                          const KestovaSuite::PictureArea& part);
  fw::Ref<fw::Picture> drawSeparator(const KestovaSuite::PictureArea& part);
  fw::Ref<fw::Picture> drawSearchBar(int width, int height, const KestovaSuite::PictureArea& part);
  void drawClearButton(fw::Graphics& g, const fw::Rect& pixels);
  fw::Rect clearButtonRect(int headerWidth, int headerHeight);  // pixels
  static fw::Ref<fw::Picture> ColorizeIcon(const fw::Ref<fw::Picture>& picture, fw::Color color);
  void buildIcons();
  // Cuts the corners of the W x H face where its picture (of `area`) holds them.
  static void cutCorners(const fw::Ref<fw::Picture>& face, const KestovaSuite::PictureArea& area, int W, int H,
                         int r);

  // ---- Child controls -----------------------------------------------------
  void buildControls();
  void searchBoxShow();
  void searchBoxHide();
  bool searchBoxKeyDown(const QString& key);
  void searchBoxTextChange();
  void searchBoxLostFocus();

  // ---- Input --------------------------------------------------------------
  ItemRef getItemFromXY(fw::Point p);
  static bool isInside(const fw::Rect& r, const fw::Point& p);

  // ---- Framework hooks ----------------------------------------------------
  void onOpening() override;
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;
  bool onMouseDown(double x, double y) override;
  void onMouseExit() override;
  void onMouseMove(double x, double y) override;
  void onMouseUp(double x, double y) override;
  bool onMouseWheel(double x, double y, int deltaX, int deltaY) override;
  void onScaleFactorChanged(double factor) override;

  // State the tests and the benchmark look at.
  fw::DesktopTextField* searchField() const { return searchField_.data(); }
  fw::DesktopScrollbar* allScrollbar() const { return allScrollbar_.data(); }
  fw::DesktopScrollbar* favScrollbar() const { return favScrollbar_.data(); }
  const std::vector<ItemRef>& allRecents() const { return allRecents_; }
  const ItemRef& hoverItem() const { return hoverItem_; }
  int favScrollPosition() const { return favScrollPosition_; }
  void favScrollPosition(int v) { favScrollPosition_ = v; invalidate(KestovaSuite::Dirty::Layout); }
  int allScrollPosition() const { return allScrollPosition_; }
  void allScrollPosition(int v) { allScrollPosition_ = v; invalidate(KestovaSuite::Dirty::Layout); }
  int64_t RowRenders() const { return rowRenders_; }
  const fw::Ref<fw::Picture>& Face() const { return picBuffer_; }
  fw::Ref<fw::Picture> iconCheck_, iconFavoriteEmpty_, iconFavoriteFull_, iconSearch_;

 private:
  Layout computeLayout();
  void placeSection(Layout& L, Section& sec, const std::vector<ItemRef>& list, int height);
  void applyLayout(const Layout& L);
  void hideBars();
  void applyValue(const QString& name);
  void applySearchBackground();
  void clearSelectedImage();

  // Properties.
  bool alwaysShowScrollbars_ = false;
  QString clearText_ = QStringLiteral("Clear");
  int maxRecents_ = 4;
  int rowHeight_ = 24;
  fw::Color searchBackgroundColor_ = fw::Color::RGB(0xFF, 0xFF, 0xFF);
  QString searchPlaceholder_ = QStringLiteral("Search");
  fw::Color searchPlaceholderColor_ = fw::Color::RGB(0xF5, 0xF6, 0xF7);
  bool searchVisible_ = true;
  bool showFavorites_ = true;
  bool showRecents_ = true;
  QString textFont_;

  // Model.
  std::vector<ItemRef> allFonts_;
  std::vector<ItemRef> allRecents_;
  ItemRef selectedItem_;
  ItemRef hoverItem_;
  int favScrollPosition_ = 0;
  int allScrollPosition_ = 0;
  // Until the fonts and the file are loaded nothing is saved, and a Value
  // set meanwhile waits here.
  bool loaded_ = false;
  bool valuePending_ = false;
  bool lockUpdate_ = false;
  // What this picker held at its last save (or what the file held as it
  // opened): each save writes the change since into the file as it stands.
  KestovaFontFavourites saved_;
  // The font a pick made the most recent again since the last save.
  QString picked_;

  // Children (owned by the parent, as every control).
  QPointer<fw::DesktopTextField> searchField_;
  QPointer<fw::DesktopScrollbar> allScrollbar_;
  QPointer<fw::DesktopScrollbar> favScrollbar_;

  // Layout, face and measuring.
  Layout layout_;
  KestovaSuite::CacheKey layoutKey_;
  fw::Ref<fw::Picture> picBuffer_;
  KestovaSuite::PictureArea faceArea_;  // the part of the face picBuffer_ holds
  fw::Ref<fw::Picture> fontSizeTester_;
  // The face width and row height the cached rows were rendered at, and
  // the part of a row they hold: rows of another are dropped.
  int rowWidth_ = -1;
  int rowPixels_ = -1;
  KestovaSuite::PictureArea rowPart_;
  uint64_t rowsAppearance_ = 0;
  int64_t rowRenders_ = 0;
};
