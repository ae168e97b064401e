#pragma once
// KestovaStatusBar: a row of cells along the bottom of a window, each a
// KestovaStatusBarItem (an icon and a text, or a separator), laid out from
// the left in one of eleven looks (Styles) or, while UseDefaultSystemStyle
// is on (as for a new bar), in the KDE look.
//
// Pointer, gesture by gesture:
// - Enter: MouseEnter.
// - Move: the cell under the pointer becomes the hovered one
//   (ItemMouseExit for the one before, then ItemMouseEnter); over no cell
//   the hovered one is let go (ItemMouseExit only).
// - Leave: ItemMouseExit for the hovered cell, then MouseExit.
// - Release over a cell: ItemPressed with 1 for a contextual click, else 0.
//   The cell under the release counts, whatever lay under the press; a
//   release outside the bar presses nothing.
// - Double press: ItemDoublePressed with the hovered cell, or DoublePressed
//   (x, y) while none is hovered.
// Only x finds a cell: the whole height of the bar counts. Margins,
// separators and hidden items have no cell and are never found. No keys,
// no focus, no wheel.
//
// The layout is the walk of the look's rules over the items (cells and
// bounds in pixels of the picture), written also into each item's
// BoundsLeft and BoundsRight; paint and hit test read it, so a click works
// before the first paint.

#include "controls/statusbar/KestovaStatusBarItem.h"
#include "controls/statusbar/KestovaStatusBarLook.h"
#include "foundation/base/KestovaHoverExit.h"
#include "foundation/base/KestovaSelfIterator.h"
#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "framework/core/Color.h"
#include "framework/core/Event.h"
#include "framework/core/Ref.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace fw {
class Graphics;
class Picture;
}  // namespace fw

class KestovaStatusBar : public KestovaSuite::BaseCanvas {
 public:
  using ItemRef = fw::Ref<KestovaStatusBarItem>;

  enum class Styles : int64_t {
    MacOSX = 0,
    Win32 = 1,
    WinXP = 2,
    WinVista = 3,
    KDE = 4,
    WinXPSilverTaskbar = 5,
    WinXPBlueTaskbar = 6,
    LeopardReflection = 7,
    LeopardGraphite = 8,
    DarkMode = 9,
    Gradient = 10,
  };

  KestovaStatusBar();
  ~KestovaStatusBar() override;

  // ---- Events (MouseEnter, MouseExit and DoublePressed are the control's own) ------
  fw::Event<void()> Open;
  fw::Event<void()> Close;
  // With the hovered cell, while one is hovered.
  fw::Event<void(ItemRef item)> ItemDoublePressed;
  fw::Event<void(ItemRef item)> ItemMouseEnter;
  fw::Event<void(ItemRef item)> ItemMouseExit;
  // contextual: 1 for a contextual click, else 0.
  fw::Event<void(ItemRef item, int64_t contextual)> ItemPressed;

  // ---- Properties (every assignment repaints, the current value included) ---------
  // The fill and line colours of the looks while UseCustomColors is on.
  fw::Color BarBorderColor() const { return barbordercolor_; }
  void BarBorderColor(fw::Color v);
  fw::Color BarColor() const { return barcolor_; }
  void BarColor(fw::Color v);
  // Any value is kept; one outside 0-10 paints nothing.
  Styles Style() const { return style_; }
  void Style(Styles v);
  // The bar's and the items' own colours in place of the look's.
  bool UseCustomColors() const { return usecustomcolors_; }
  void UseCustomColors(bool v);
  // On: the KDE look, whatever Style says.
  bool UseDefaultSystemStyle() const { return usedefaultsystemstyle_; }
  void UseDefaultSystemStyle(bool v);

  // ---- Styles ------------------------------------------------------------------------
  virtual int64_t StyleCount() const;
  // The name shown for a Style value; empty outside 0-10.
  virtual QString StyleName(int64_t index) const;

  // ---- Items (index 0 leftmost) -------------------------------------------------------
  // Appends the item and sets its Index to its place; Nil raises
  // NilObjectException and changes nothing.
  virtual void AddItem(ItemRef item);
  // Inserts at index (0 to LastIndex + 1), leaving every Index as it was;
  // Nil is ignored; another index raises OutOfBoundsException and changes
  // nothing.
  virtual void InsertItem(int64_t index, ItemRef item);
  // Nil outside 0 .. LastIndex.
  virtual ItemRef Item(int64_t index) const;
  // -1 when empty.
  virtual int64_t LastIndex() const;
  // Repaints, also when already empty; the items keep naming the bar.
  virtual void RemoveAll();
  // Outside 0 .. LastIndex does nothing.
  virtual void RemoveItem(int64_t index);

  // ---- Iteration (the bar is its own iterator: one cursor per bar) ------------------
  KestovaStatusBar& Iterator() { return *this; }
  bool MoveNext();
  // The item under the cursor; Nil before the first MoveNext or past the end.
  ItemRef Value() const;
  KestovaSelfIterator<KestovaStatusBar, ItemRef> begin() {
    return KestovaSelfIterator<KestovaStatusBar, ItemRef>(&Iterator());
  }
  KestovaSelfIterator<KestovaStatusBar, ItemRef> end() { return {}; }

  // An item of the bar changed: a painted property (repaint) or its Type
  // (the layout only).
  void itemChanged(bool repaint);

 protected:
  // The walk of the current look over the items, in pixels of the picture.
  const StatusBarLook::Layout& layout() const;
  // The rules row the bar paints with; Nil for a Style outside 0-10.
  const StatusBarLook::StyleRow* row() const;
  // The index of the cell whose bounds, in points at scale, hold x (both
  // ends included, the lower index first); cells with left -1 are skipped;
  // -1 for none.
  static int64_t cellAt(const std::vector<StatusBarLook::Cell>& cells, double x, double scale);
  ItemRef getItemByCoords(double x) const;
  // Builds the bar's picture (of its picture area); Nil for an empty area.
  fw::Ref<fw::Picture> Repaint() const;

  void onOpening() override;
  void onClosing() override;
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;
  // The items' icons: one drawn anew shows at the next paint.
  void heldPictures(std::vector<const fw::Picture*>& pictures) const override;
  bool onMouseDown(double x, double y) override;
  void onMouseMove(double x, double y) override;
  void onMouseExit() override;
  void onMouseUp(double x, double y) override;
  void onDoublePressed(double x, double y) override;
  void onScaleFactorChanged(double factor) override;

 private:
  std::vector<ItemRef> items_;
  int64_t iterationIndex_ = -1;
  ItemRef mouseOverItem_;
  // A move reporting the part the pointer left, and whether the pointer
  // left the control meanwhile (a handler's question took it).
  KestovaSuite::HoverExit hoverExit_;
  mutable KestovaSuite::LayoutCache<StatusBarLook::Layout> layout_;
  mutable KestovaSuite::PictureCache picture_;

  fw::Color barbordercolor_ = fw::Color::RGB(0, 0, 0);
  fw::Color barcolor_ = fw::Color::RGB(0, 0, 0);
  Styles style_ = Styles::MacOSX;
  bool usecustomcolors_ = false;
  bool usedefaultsystemstyle_ = true;
};
