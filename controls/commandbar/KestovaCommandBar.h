#pragma once
// KestovaCommandBar: a vertical bar of command items (buttons and spacers,
// stacked from the top, each button a square as wide as the bar), with a
// menu button at the top while the bar has a Menu and an overflow strip at
// its foot while some items do not fit; the strip lists those items in a
// menu. The bar is its own iterator over its items.
//
// Pointer, gesture by gesture:
// - Move: the item under the pointer is hovered (ButtonMouseExit for the
//   button left, then ButtonMouseEnter for the button entered) and its
//   tooltip follows the pointer, 10 points right of and below it.
// - Left release over the hovered button: its own menu pops up when it has
//   one (ButtonMenuPressed for the choice); otherwise a press by Mode:
//   None raises ButtonPressed, Single selects it alone, Toggle flips it
//   (both then SelectionChanged).
// - Release over the overflow strip: the overflow menu; choosing a button's
//   row presses it, a row of its submenu is that button's menu row
//   (ButtonMenuPressed with the row's own tag).
// - Release over the menu button: the bar's Menu (MenuPressed).
// - Contextual click anywhere on the bar: a menu of every button, checked
//   when shown; choosing one flips its Visible (ButtonVisibilityChanged).
// No keys, no focus.

#include "controls/commandbar/KestovaCommandBarItem.h"
#include "foundation/base/KestovaHoverExit.h"
#include "foundation/base/KestovaSelfIterator.h"
#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "framework/core/Color.h"
#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace fw {
class DesktopMenuItem;
class Graphics;
class Picture;
}  // namespace fw

class KestovaCommandBar : public KestovaSuite::BaseCanvas {
 public:
  using ItemRef = fw::Ref<KestovaCommandBarItem>;
  using ButtonRef = fw::Ref<KestovaCommandBarButton>;
  // How a press of a button without a menu acts; any other value: nothing.
  enum class Modes : int64_t { None = 0, Single = 1, Toggle = 2 };

  KestovaCommandBar();
  ~KestovaCommandBar() override;

  // ---- Items ------------------------------------------------------------------------
  // Nil is ignored. The same item may be added more than once.
  virtual void Add(const ItemRef& item);
  // An index past the last appends; a negative one counts as 0.
  virtual void AddAt(int64_t index, const ItemRef& item);
  // Nothing outside 0 .. last index.
  virtual void Remove(int64_t index);
  virtual void RemoveAll();
  // Nil outside 0 .. last index.
  virtual ItemRef Item(int64_t index) const;
  int64_t Count() const { return int64_t(items_.size()); }
  // The first position of the item; -1 when absent or Nil.
  virtual int64_t Index(const ItemRef& item) const;
  // The buttons whose Value is on, hidden ones included, in bar order.
  virtual std::vector<ButtonRef> SelectedItems() const;
  // Every button's Value off; raises nothing.
  virtual void DeselectAll();

  // ---- Iteration (the bar is its own iterator) -----------------------------------------
  KestovaCommandBar& Iterator() { return *this; }
  // Moves to the next item; past the last, back before the first and False.
  bool MoveNext();
  // The item at the cursor; Nil past the last.
  ItemRef Value() const;
  KestovaSelfIterator<KestovaCommandBar, ItemRef> begin() { return KestovaSelfIterator<KestovaCommandBar, ItemRef>(this); }
  KestovaSelfIterator<KestovaCommandBar, ItemRef> end() { return {}; }

  // ---- Properties -------------------------------------------------------------------
  fw::Color BackgroundColor() const { return backgroundColor_; }
  void BackgroundColor(fw::Color c) { setProperty(backgroundColor_, c); }
  fw::Color BorderColor() const { return borderColor_; }
  void BorderColor(fw::Color c) { setProperty(borderColor_, c); }
  // The bar's menu, opened by the menu button, which shows only while there
  // is one. Kept until the bar opens when set before.
  fw::Ref<fw::DesktopMenuItem> Menu() const;
  void Menu(fw::Ref<fw::DesktopMenuItem> menu);
  // The menu button's colours; kept and applied when the menu button is made.
  fw::Color MenuButtonForegroundColor() const { return menuButtonForegroundColor_; }
  void MenuButtonForegroundColor(fw::Color c);
  fw::Color MenuButtonForegroundHoverColor() const { return menuButtonForegroundHoverColor_; }
  void MenuButtonForegroundHoverColor(fw::Color c);
  fw::Color MenuButtonIndicatorColor() const { return menuIndicatorColor_; }
  void MenuButtonIndicatorColor(fw::Color c);
  fw::Color MenuButtonTickColor() const { return menuButtonTickColor_; }
  void MenuButtonTickColor(fw::Color c);
  // The menu button's tooltip.
  QString MenuText() const;
  void MenuText(const QString& text);
  Modes Mode() const { return mode_; }
  void Mode(Modes mode) { setProperty(mode_, mode, KestovaSuite::Dirty::Repaint); }
  fw::Color OverflowBackgroundColor() const { return overflowBackgroundColor_; }
  void OverflowBackgroundColor(fw::Color c) { setProperty(overflowBackgroundColor_, c); }
  fw::Color OverflowBackgroundHoverColor() const { return overflowBackgroundHoverColor_; }
  void OverflowBackgroundHoverColor(fw::Color c) { setProperty(overflowBackgroundHoverColor_, c); }
  fw::Color OverflowForegroundColor() const { return overflowForegroundColor_; }
  void OverflowForegroundColor(fw::Color c) { setProperty(overflowForegroundColor_, c); }
  fw::Color OverflowForegroundHoverColor() const { return overflowForegroundHoverColor_; }
  void OverflowForegroundHoverColor(fw::Color c) { setProperty(overflowForegroundHoverColor_, c); }
  QString OverflowTooltip() const { return overflowText_; }
  void OverflowTooltip(const QString& text) { overflowText_ = text; }
  // True: the colours above; False: the desktop's own.
  bool UseCustomColors() const { return useCustomColors_; }
  void UseCustomColors(bool on);

  // Tells the bar that the light or dark appearance changed.
  void AppearanceChanged() { invalidate(KestovaSuite::Dirty::Picture); }

  // ---- Geometry (points), from the layout -----------------------------------------------
  // The item under (x, y), edges included, the earlier one on a shared edge;
  // Nil for none (the menu and overflow buttons are no items).
  ItemRef ItemFromXY(double x, double y) const;
  // The item at index's rectangle; none while hidden or overflowed.
  std::optional<fw::Rect> ItemBounds(int64_t index) const;
  std::optional<fw::Rect> MenuBounds() const { return layout().menuBounds; }
  std::optional<fw::Rect> OverflowBounds() const { return layout().overflowBounds; }
  // The menu of the items that do not fit, made afresh: a row per button
  // (its tooltip, check mark, 16-pixel face, tagged with the button; its
  // menu's rows cloned beneath, each tagged with a dictionary of "button"
  // and "tag"), a separator per spacer.
  fw::Ref<fw::DesktopMenuItem> OverflowMenu() const;
  // The menu button; Nil before the bar opens.
  const ButtonRef& MenuButton() const { return menuButton_; }
  // How often the bar picture was drawn; for tests and benchmarks.
  int64_t PictureDrawCount() const { return picture_.DrawCount(); }

  // ---- Events -----------------------------------------------------------------------
  // (Opening, the framework's, is raised once the menu button exists.)
  fw::Event<void()> SelectionChanged;
  fw::Event<void(const ButtonRef& button)> ButtonPressed;
  fw::Event<void(const ButtonRef& button, const fw::Ref<fw::DesktopMenuItem>& row)> ButtonMenuPressed;
  fw::Event<void(const fw::Ref<fw::DesktopMenuItem>& row)> MenuPressed;
  fw::Event<void(const ButtonRef& button)> ButtonMouseExit;
  fw::Event<void(const ButtonRef& button)> ButtonMouseEnter;
  fw::Event<void(const ButtonRef& button)> ButtonVisibilityChanged;

 protected:
  void onOpening() override;
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;
  bool onMouseDown(double x, double y) override;
  void onMouseMove(double x, double y) override;
  void onMouseUp(double x, double y) override;
  // The press ended without its release (see fw::DesktopUIControl::onPressLost).
  void onPressLost() override;
  void onMouseExit() override;
  void onScaleFactorChanged(double factor) override;
  // The buttons' icons: one drawn anew shows at the next paint.
  void heldPictures(std::vector<const fw::Picture*>& pictures) const override;

 private:
  friend class KestovaCommandBarItem;

  struct Face {
    size_t item;  // index in items_
    double y;     // where it is drawn, in points
  };
  struct Layout {
    double stripHeight = 0;  // points
    std::optional<fw::Rect> menuBounds, overflowBounds;
    std::vector<std::optional<fw::Rect>> bounds;  // per item
    std::vector<size_t> overflowed;               // items that become overflow rows
    std::vector<Face> faces;                      // the buttons drawn
  };
  const Layout& layout() const;
  Layout computeLayout() const;
  // The length left for flexible spacers, and one flexible spacer's share.
  double remainingHeight() const;
  double flexibleSize() const;
  double spacerLength(const KestovaCommandBarSpacer& spacer, double flexible) const;

  void drawBar(fw::Graphics& g) const;
  // The overflow strip's columns [x0, x1), one a point, of the bar's width.
  fw::Ref<fw::Picture> drawOverflowButton(int x0, int x1) const;
  fw::Ref<fw::Picture> makeMenuIcon() const;

  // Input.
  // The hovered item set, its exit and enter raised; true when the move
  // ends there: the bar went with its window in their handlers, or the
  // pointer left it during the exit's.
  bool hoverItem(const ItemRef& item);
  void showTooltip(const QString& text, double x, double y) const;
  void hideTooltip() const;
  void press(const ButtonRef& button);
  void contextMenu();
  void overflowRelease();

  // An item changed: lay out again or redraw.
  void itemChanged(KestovaSuite::Dirty what) { invalidate(what); }

  std::vector<ItemRef> items_;
  int64_t iterationIndex_ = -1;

  bool hoverMenu_ = false;
  bool hoverOverflow_ = false;
  bool isMouseDown_ = false;
  bool isRightClick_ = false;
  ItemRef hoverItem_;
  // A move reporting the part the pointer left, and whether the pointer
  // left the control meanwhile (a handler's question took it).
  KestovaSuite::HoverExit hoverExit_;
  QString lastTooltip_;

  ButtonRef menuButton_;
  // Kept until the menu button exists.
  fw::Ref<fw::DesktopMenuItem> menu_;
  QString menuText_ = QStringLiteral("Menu");

  fw::Color backgroundColor_ = fw::Color::RGB(0, 0, 0);
  fw::Color borderColor_ = fw::Color::RGB(0, 0, 0);
  fw::Color menuButtonForegroundColor_ = fw::Color::RGB(0, 0, 0);
  fw::Color menuButtonForegroundHoverColor_ = fw::Color::RGB(0, 0, 0);
  fw::Color menuButtonTickColor_ = fw::Color::RGB(0, 0, 0);
  fw::Color menuIndicatorColor_ = fw::Color::RGB(0, 0, 0);
  Modes mode_ = Modes::None;
  fw::Color overflowBackgroundColor_ = fw::Color::RGB(0, 0, 0);
  fw::Color overflowBackgroundHoverColor_ = fw::Color::RGB(0, 0, 0);
  fw::Color overflowForegroundColor_ = fw::Color::RGB(0, 0, 0);
  fw::Color overflowForegroundHoverColor_ = fw::Color::RGB(0, 0, 0);
  QString overflowText_ = QStringLiteral("Show More");
  bool useCustomColors_ = false;

  mutable KestovaSuite::LayoutCache<Layout> layout_;
  mutable KestovaSuite::PictureCache picture_;
};
