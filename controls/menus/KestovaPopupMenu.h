#pragma once
// KestovaPopupMenu: a drawn pop-up button. Its face shows the first-column
// text of the chosen row and a chevron; a press opens the rows, held in a
// styled list box (menuListbox), in a menu window below the control, and
// choosing a row there hides the window and raises Change. A row whose first
// cell is exactly "-" is a separator: drawn as a line, never chosen by a
// click or the wheel. The control is its own iterator over its rows' first
// cells.
//
// Input, gesture by gesture:
// - Press and release (anywhere): opens the menu (PopUp).
// - Wheel over the control: steps the chosen row down (deltaY > 0) or up
//   (otherwise), skipping separators; answers True when nothing changed.
// - Wheel over the open list: the same, keeping the menu open and scrolling
//   the chosen row to the top.
// - Up and down arrows: step the chosen row by one, separators included;
//   every other key goes to the owner's KeyDown.
// After Closing the list and the window are gone; input then does nothing.

#include "controls/listbox/KestovaListbox.h"
#include "controls/menus/KestovaMenuWindow.h"
#include "foundation/base/KestovaSelfIterator.h"
#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "framework/core/Color.h"
#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/core/Variant.h"
#include "framework/graphics/Graphics.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class KestovaPopupMenu : public KestovaSuite::BaseCanvas {
 public:
  KestovaPopupMenu();
  ~KestovaPopupMenu() override;

  // ---- Events -------------------------------------------------------------------
  // A cell of a row that is no separator; True: the list neither fills the
  // cell nor draws its borders.
  fw::Event<bool(fw::Graphics& g, int64_t row, int column)> CellBackgroundPaint;
  // A cell's text of a row that is no separator; True: the list draws none.
  fw::Event<bool(fw::Graphics& g, int64_t row, int column, double x, double y)> CellTextPaint;
  // The list's selection changed (after the menu window hid).
  fw::Event<void()> Change;
  // A cell of a separator row, filled with the menu background; True: no line.
  fw::Event<bool(fw::Graphics& g, int64_t row, int column)> SeparatorPaint;
  // The value area (device pixels) while a row is chosen; r may be moved. True:
  // the owner drew the value.
  fw::Event<bool(fw::Graphics& g, fw::Rect& r)> ValuePaint;
  // Also the framework's: KeyDown (every key but the arrows) and Opening.

  // ---- Rows ---------------------------------------------------------------------
  // One row, cell i from item i; no items adds no row.
  virtual void AddRow(const QStringList& items);
  virtual void InsertRow(int64_t row, const QString& text, int indent = 0);
  virtual void RemoveRow(int64_t row);
  virtual void RemoveAllRows();
  virtual int64_t ListCount() const;
  virtual int64_t LastIndex() const;
  // Out-of-range rows or columns raise the list's OutOfBoundsException.
  virtual QString Cell(int64_t row, int column) const;
  virtual void Cell(int64_t row, int column, const QString& text);
  // Column 0. The setter ignores a row outside the rows.
  virtual QString Row(int64_t row) const;
  virtual void Row(int64_t row, const QString& text);
  virtual fw::Variant CellTag(int64_t row, int column) const;
  virtual void CellTag(int64_t row, int column, const fw::Variant& tag);
  virtual fw::Variant RowTag(int64_t row) const;
  virtual void RowTag(int64_t row, const fw::Variant& tag);
  virtual QString Heading(int column) const;
  virtual void Heading(int column, const QString& caption);
  virtual QString Text() const;
  virtual void Text(const QString& text);

  // Opens the menu below the control at the size the menu properties give.
  virtual void PopUp();

  // ---- Properties -------------------------------------------------------------------
  // The face text's style (the rows use the list's own font).
  bool Bold() const { return bold_; }
  void Bold(bool on) { setProperty(bold_, on); }
  bool Italic() const { return italic_; }
  void Italic(bool on) { setProperty(italic_, on); }
  bool Underline() const { return underline_; }
  void Underline(bool on) { setProperty(underline_, on); }
  QString TextFont() const { return textFont_; }
  void TextFont(const QString& name) { setProperty(textFont_, name); }
  // 0 draws at 12.
  int64_t TextSize() const { return textSize_; }
  void TextSize(int64_t size) { setProperty(textSize_, size); }
  fw::Graphics::FontUnits TextUnit() const { return textUnit_; }
  void TextUnit(fw::Graphics::FontUnits unit) { setProperty(textUnit_, unit); }

  // The list's, forwarded.
  int ColumnCount() const;
  void ColumnCount(int count);
  QString ColumnWidths() const;
  void ColumnWidths(const QString& widths);
  bool HasHeading() const;
  void HasHeading(bool on);
  int HeaderHeight() const;
  void HeaderHeight(int height);
  int RowHeight() const;
  void RowHeight(int height);
  // Replaces the rows (lines of tab-separated cells; the first line gives the
  // headings while the heading shows), then selects mListIndex again.
  QString InitialValue() const;
  void InitialValue(const QString& text);
  // The chosen row, -1 for none. Setting selects it in the list (an index
  // above the last row is ignored there) and remembers it in mListIndex,
  // unless a Change handler set ListIndex meanwhile (refusing the row):
  // then what that set left is remembered.
  int64_t ListIndex() const;
  void ListIndex(int64_t row);
  int64_t ListIndexHover() const;
  // Accepted and dropped.
  void ListIndexHover(int64_t) {}

  // Menu size, in points, taken at the next PopUp. MenuWidth < 0: the
  // control's width. MenuHeight < 0: the rows' height, at most MenuHeightMax
  // (unbounded below 1).
  int64_t MenuWidth() const { return menuWidth_; }
  void MenuWidth(int64_t width) { menuWidth_ = width; }
  int64_t MenuHeight() const { return menuHeight_; }
  void MenuHeight(int64_t height) { menuHeight_ = height; }
  int64_t MenuHeightMax() const { return menuHeightMax_; }
  void MenuHeightMax(int64_t height) { menuHeightMax_ = height; }

  // The index last given through ListIndex.
  int64_t mListIndex = 0;

  // The list of rows (Nil after Closing) and the window that shows it (Nil
  // before Opening and after Closing).
  QPointer<KestovaListbox> menuListbox;
  QPointer<KestovaMenuWindow> menuWindow;

  // ---- Iteration (one cursor per control) ---------------------------------------
  KestovaPopupMenu& Iterator() { return *this; }
  bool MoveNext();
  // Column 0 of the row under the cursor; empty past the last row.
  QString Value() const;
  KestovaSelfIterator<KestovaPopupMenu, QString> begin() {
    return KestovaSelfIterator<KestovaPopupMenu, QString>(&Iterator());
  }
  KestovaSelfIterator<KestovaPopupMenu, QString> end() { return {}; }

  // Whether the row's first cell is exactly "-".
  bool IsSeparator(int64_t row) const;

 protected:
  void onOpening() override;
  void onClosing() override;
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;
  // Focused, its face fills with the accent colour and its text turns white.
  bool drawsOwnFocusRing() const override { return true; }
  bool onMouseDown(double x, double y) override;
  void onMouseUp(double x, double y) override;
  // The press ended without its release (see fw::DesktopUIControl::onPressLost).
  void onPressLost() override;
  bool onMouseWheel(double x, double y, int deltaX, int deltaY) override;
  bool onKeyDown(const QString& key) override;
  void onFocusReceived() override;
  void onFocusLost() override;

 private:
  // The list; NilObjectException after Closing.
  KestovaListbox& list() const;

  // ---- Face ---------------------------------------------------------------------
  fw::Ref<fw::Picture> drawFace() const;
  void drawValue(fw::Graphics& g) const;
  // The chevron pictures: 16 points, from the 1x and 2x PNG glyphs.
  void iconsDrawAll() const;
  // The icon's glyph at 16 points for the scale factor, in the tint.
  fw::Ref<fw::Picture> iconGet(const fw::Ref<fw::Picture>& icon, fw::Color tint) const;

  // ---- List handlers ------------------------------------------------------------------
  void attachList();
  void detachList();
  void listChange();
  bool listCellBackgroundPaint(fw::Graphics& g, int64_t row, int column);
  bool listCellTextPaint(fw::Graphics& g, int64_t row, int column, double x, double y);
  bool listCellClick(int64_t row);
  bool listMouseWheel(int deltaY);
  // The next row that is no separator from `from` in the direction of the
  // wheel (deltaY > 0 down); -1 when none.
  int64_t wheelTarget(int64_t from, int deltaY) const;

  bool hasFocus_ = false;
  bool isMouseDown_ = false;
  int64_t iterationIndex_ = -1;
  // Counts the ListIndex sets, so one learns that a handler of its raise
  // made another.
  uint64_t listIndexSets_ = 0;
  bool bold_ = false, italic_ = false, underline_ = false;
  QString textFont_;
  int64_t textSize_ = 0;
  fw::Graphics::FontUnits textUnit_ = fw::Graphics::FontUnits::Default;
  int64_t menuWidth_ = -1, menuHeight_ = -1, menuHeightMax_ = 150;
  mutable KestovaSuite::PictureCache face_;
  // The value text the cached face shows.
  QString faceText_;
  mutable fw::Ref<fw::Picture> iconChevronDown_, iconChevronUp_;
};
