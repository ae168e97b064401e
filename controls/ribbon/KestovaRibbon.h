#pragma once
// KestovaRibbon: a canvas-drawn, tabbed toolbar. It owns an ordered list of
// tabs (KestovaRibbonTab, see KestovaRibbonTree.h), knows the selected tab,
// holds an optional static button for the tab bar, and raises ButtonClick,
// ButtonMenu, ItemHover, Opening and TabChange.
//
// It is the observer of every element under its tabs: each report of an
// element (every assignment, add or remove) asks for a repaint and places
// the hosted controls again at once. LockUpdate holds the drawing back, not
// that placing. Removed tabs and elements keep reporting to the ribbon.
//
// Hosted controls and containers (KestovaRibbonControl,
// KestovaRibbonContainer) are controls of the window: after a paint the
// ribbon becomes their parent (they keep window coordinates) and moves,
// sizes and shows each one at its item's bounds, touching only what
// differs; changing the selected tab or removing tabs hides them.
//
// Its own iterator: a For-Each over the ribbon yields its tabs through one
// shared cursor (KestovaSelfIterator).
//
// Colours: every colour is resolved when it is drawn, from the palette of
// the style in effect (Light or Dark; Automatic follows the system, and a
// ribbon whose Style was never assigned keeps the start colours), then the
// ribbon's own colours while its CustomColors is on, then an element's own
// colours while that element's CustomColors is on.
//
// Pointer: moving over an element hovers it (ItemHover, its help tag as a
// tooltip that stays until the pointer moves to another element); a press
// shows it pressed; the release acts on the element under the pointer
// there (none off the ribbon): a button raises ButtonClick or pops up its
// Menu (ButtonMenu), a tab is selected (TabChange), the caption strip of a
// group or the empty space of a column pops up the items that had no room,
// and the caret at the end of the tab bar the tabs that had none. The wheel
// and keys are not the ribbon's.

#include "controls/ribbon/KestovaRibbonTree.h"
#include "foundation/base/KestovaSelfIterator.h"
#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "foundation/base/KestovaUpdateInterface.h"
#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"
#include "framework/core/Variant.h"

#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

namespace fw {
class Picture;
}

class KestovaRibbon : public KestovaSuite::BaseCanvas, public KestovaUpdateInterface {
 public:
  // Automatic follows the system's appearance; any other value is kept as
  // given and, outside Light and Dark, selects no palette.
  enum class Styles : int64_t { Automatic = 0, Light = 1, Dark = 2 };

  using TabRef = fw::Ref<KestovaRibbonTab>;
  using ItemRef = fw::Ref<KestovaRibbonItem>;
  using ButtonRef = fw::Ref<KestovaRibbonButton>;

  KestovaRibbon();
  ~KestovaRibbon() override;

  // ---- Events (Opening is the control's own, raised after the icons exist) -------
  fw::Event<void(const ButtonRef& button)> ButtonClick;
  fw::Event<void(const ButtonRef& button, const fw::Ref<fw::DesktopMenuItem>& entry)> ButtonMenu;
  // Nil when the pointer left every element.
  fw::Event<void(const ItemRef& item)> ItemHover;
  // Every assignment of SelectedTab (the removals included), and a tab
  // chosen by the pointer.
  fw::Event<void()> TabChange;

  // ---- Tabs ------------------------------------------------------------------------
  // Appends the tab (twice if given twice), makes the ribbon the observer of
  // its whole subtree and asks for a repaint; selects nothing.
  // NilObjectException for Nil.
  virtual void AddTab(const TabRef& tab);
  // Nil outside 0 .. LastTabIndex.
  virtual TabRef Tab(int64_t index) const;
  virtual TabRef Child(int64_t index) const { return Tab(index); }
  virtual int64_t Count() const { return int64_t(tabs_.size()); }
  virtual int64_t LastTabIndex() const { return Count() - 1; }
  // Removes the first occurrence of the tab and selects the tab before it
  // (or the first), raising TabChange; Nil or a tab not listed does nothing.
  virtual void Remove(const TabRef& tab);
  // The same by position; nothing outside 0 .. LastTabIndex.
  virtual void Remove(int64_t index);
  // Removes every tab and selects Nil (raising TabChange, also when empty).
  virtual void RemoveAll();

  // ---- For-Each over the tabs (one shared cursor) ------------------------------------
  KestovaRibbon& Iterator() { return *this; }
  bool MoveNext();
  // The tab at the cursor; Nil past the end. OutOfBoundsException before
  // the first MoveNext and after a finished loop.
  fw::Variant Value() const;
  KestovaSelfIterator<KestovaRibbon, fw::Variant> begin() { return KestovaSelfIterator<KestovaRibbon, fw::Variant>(this); }
  KestovaSelfIterator<KestovaRibbon, fw::Variant> end() { return {}; }

  // ---- Properties ------------------------------------------------------------------
  // True holds every paint back; False asks for one repaint. Acts on every
  // call.
  bool LockUpdate() const { return lockUpdate_; }
  void LockUpdate(bool v);
  // Any tab, listed or not, or Nil: hides the hosted controls shown so far,
  // repaints at once and raises TabChange, on every assignment.
  const TabRef& SelectedTab() const { return selectedTab_; }
  void SelectedTab(const TabRef& tab);
  // Drawn on the tab bar; the ribbon does not observe it.
  const ButtonRef& StaticButton() const { return staticButton_; }
  void StaticButton(const ButtonRef& button);
  bool TabBarVisible() const { return tabBarVisible_; }
  void TabBarVisible(bool v);

  // ---- Style and colours ------------------------------------------------------------
  // Every setter below stores and asks for a repaint on every call, the
  // current value included; GroupBackgroundColor alone only stores (it shows
  // at the next repaint something else asks for). The ribbon's colours count
  // only while CustomColors is on, whatever they hold.
  // The style as assigned (Automatic stays Automatic); the style in effect
  // is resolved from it at once.
  Styles Style() const { return style_; }
  void Style(Styles v);
  bool CustomColors() const { return customColors_; }
  void CustomColors(bool v) { setAlways(customColors_, v); }
  // The outer line along the top and bottom edges, drawn only for a ribbon
  // below the top of its window.
  bool HasBorder() const { return hasBorder_; }
  void HasBorder(bool v) { setAlways(hasBorder_, v); }
  // Button icons that ask for it are drawn as silhouettes: white in the dark
  // style, black otherwise.
  bool ShiftIconsByStyle() const { return shiftIconsByStyle_; }
  void ShiftIconsByStyle(bool v) { setAlways(shiftIconsByStyle_, v); }
  fw::Color BackgroundColor() const { return backgroundColor_; }
  void BackgroundColor(fw::Color v) { setAlways(backgroundColor_, v); }
  fw::Color ButtonBackgroundColor() const { return buttonBackgroundColor_; }
  void ButtonBackgroundColor(fw::Color v) { setAlways(buttonBackgroundColor_, v); }
  fw::Color ButtonBackgroundColorDown() const { return buttonBackgroundColorDown_; }
  void ButtonBackgroundColorDown(fw::Color v) { setAlways(buttonBackgroundColorDown_, v); }
  fw::Color ButtonBackgroundColorHover() const { return buttonBackgroundColorHover_; }
  void ButtonBackgroundColorHover(fw::Color v) { setAlways(buttonBackgroundColorHover_, v); }
  fw::Color ButtonBorderColor() const { return buttonBorderColor_; }
  void ButtonBorderColor(fw::Color v) { setAlways(buttonBorderColor_, v); }
  fw::Color ButtonBorderColorDown() const { return buttonBorderColorDown_; }
  void ButtonBorderColorDown(fw::Color v) { setAlways(buttonBorderColorDown_, v); }
  fw::Color ButtonBorderColorHover() const { return buttonBorderColorHover_; }
  void ButtonBorderColorHover(fw::Color v) { setAlways(buttonBorderColorHover_, v); }
  fw::Color ButtonTextColor() const { return buttonTextColor_; }
  void ButtonTextColor(fw::Color v) { setAlways(buttonTextColor_, v); }
  fw::Color ButtonTextColorDown() const { return buttonTextColorDown_; }
  void ButtonTextColorDown(fw::Color v) { setAlways(buttonTextColorDown_, v); }
  fw::Color ButtonTextColorHover() const { return buttonTextColorHover_; }
  void ButtonTextColorHover(fw::Color v) { setAlways(buttonTextColorHover_, v); }
  fw::Color GroupBackgroundColor() const { return groupBackgroundColor_; }
  void GroupBackgroundColor(fw::Color v) {
    setProperty(groupBackgroundColor_, v, KestovaSuite::Dirty::Repaint, KestovaSuite::Always, KestovaSuite::Repaint::None);
  }
  // Stored only: the groups' lines take the selected tab's border colour.
  fw::Color GroupBorderColor() const { return groupBorderColor_; }
  void GroupBorderColor(fw::Color v) { setAlways(groupBorderColor_, v); }
  fw::Color GroupTextColor() const { return groupTextColor_; }
  void GroupTextColor(fw::Color v) { setAlways(groupTextColor_, v); }
  fw::Color GroupTextColorDown() const { return groupTextColorDown_; }
  void GroupTextColorDown(fw::Color v) { setAlways(groupTextColorDown_, v); }
  fw::Color GroupTextColorHover() const { return groupTextColorHover_; }
  void GroupTextColorHover(fw::Color v) { setAlways(groupTextColorHover_, v); }
  fw::Color TabBackgroundColor() const { return tabBackgroundColor_; }
  void TabBackgroundColor(fw::Color v) { setAlways(tabBackgroundColor_, v); }
  fw::Color TabBackgroundColorHover() const { return tabBackgroundColorHover_; }
  void TabBackgroundColorHover(fw::Color v) { setAlways(tabBackgroundColorHover_, v); }
  fw::Color TabBorderColor() const { return tabBorderColor_; }
  void TabBorderColor(fw::Color v) { setAlways(tabBorderColor_, v); }
  fw::Color TabBorderColorHover() const { return tabBorderColorHover_; }
  void TabBorderColorHover(fw::Color v) { setAlways(tabBorderColorHover_, v); }
  // Stored only: the caret takes the tick colours.
  fw::Color TabCaretColor() const { return tabCaretColor_; }
  void TabCaretColor(fw::Color v) { setAlways(tabCaretColor_, v); }
  fw::Color TabCaretColorDown() const { return tabCaretColorDown_; }
  void TabCaretColorDown(fw::Color v) { setAlways(tabCaretColorDown_, v); }
  fw::Color TabCaretColorHover() const { return tabCaretColorHover_; }
  void TabCaretColorHover(fw::Color v) { setAlways(tabCaretColorHover_, v); }
  fw::Color TabTextColor() const { return tabTextColor_; }
  void TabTextColor(fw::Color v) { setAlways(tabTextColor_, v); }
  fw::Color TabTextColorHover() const { return tabTextColorHover_; }
  void TabTextColorHover(fw::Color v) { setAlways(tabTextColorHover_, v); }
  fw::Color TabTextColorSelected() const { return tabTextColorSelected_; }
  void TabTextColorSelected(fw::Color v) { setAlways(tabTextColorSelected_, v); }
  fw::Color TickColor() const { return tickColor_; }
  void TickColor(fw::Color v) { setAlways(tickColor_, v); }
  fw::Color TickColorDown() const { return tickColorDown_; }
  void TickColorDown(fw::Color v) { setAlways(tickColorDown_, v); }
  fw::Color TickColorHover() const { return tickColorHover_; }
  void TickColorHover(fw::Color v) { setAlways(tickColorHover_, v); }

  // Resolves an Automatic style against the system's appearance again and
  // asks for a repaint; a fixed style stays. The owner calls it when the
  // desktop's appearance changes.
  void AppearanceChanged();

  // ---- Finding elements --------------------------------------------------------------
  // The first tab, group or button (depth first, a container before its
  // children, a column's buttons at the column's place) whose caption
  // contains the text, ignoring case; Nil when none.
  virtual ItemRef FindByCaption(const QString& caption) const;
  // The same for the first whose Tag equals the value (texts ignoring case).
  virtual ItemRef FindByTag(const fw::Variant& value) const;

  // ---- Change notification ----------------------------------------------------------
  // Every key alike: asks for a repaint and places the hosted controls again
  // (right after the paint in progress, if any).
  void UpdateProperty(const fw::Variant& sender, const QString& key) override;
  void UpdatePropertyMultiple(const QString&, const fw::Variant&, const fw::Variant&) override {}

 protected:
  void onOpening() override;
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;
  void onScaleFactorChanged(double) override { Refresh(); }
  // The pointer is the ribbon's own: the owner hears of it through
  // ItemHover, ButtonClick, ButtonMenu and TabChange.
  void onMouseMove(double x, double y) override;
  // The held pointer coming back is drawn pressed again.
  void onMouseEnter() override;
  void onMouseExit() override;
  // Takes every press, so the release comes here.
  bool onMouseDown(double x, double y) override;
  void onMouseUp(double x, double y) override;
  // The press ended without its release (see fw::DesktopUIControl::onPressLost).
  void onPressLost() override;

 private:
  friend class KestovaRibbonGroup;
  friend class KestovaRibbonColumn;
  friend struct KestovaRibbonTestAccess;

  // What the drawing reads, computed from the size, the scale factor and
  // TabBarVisible outside any paint.
  struct Layout {
    // The content area below the tab bar (all of it while the bar is
    // hidden), in buffer pixels.
    fw::Rect tabArea;
  };
  const Layout& layout() const {
    return layout_.Get(*this, [&] { return computeLayout(); });
  }
  Layout computeLayout() const;

  // ---- Colour resolution (each call reads the present state; nothing kept) ----------
  // Adds shift to red, green and blue and tshift to the transparency.
  static fw::Color colorShift(fw::Color c, int64_t shift, int64_t tshift);
  fw::Color getBorderColor() const;
  fw::Color getButtonBGColor(const KestovaRibbonButton& button) const;
  fw::Color getButtonBorderColor(const KestovaRibbonButton& button) const;
  fw::Color getButtonTextColor(const KestovaRibbonButton& button) const;
  fw::Color getGroupBackgroundColor(const KestovaRibbonGroup& group) const;
  fw::Color getGroupBorderColor(const KestovaRibbonGroup& group) const;
  fw::Color getGroupTextColor(const KestovaRibbonGroup& group) const;
  // Nil: the palette's separator colour alone.
  fw::Color getSeparatorColor(const KestovaRibbonSeparator* separator) const;
  fw::Color getStaticButtonBGColor(const KestovaRibbonButton& button) const;
  fw::Color getStaticButtonBorderColor(const KestovaRibbonButton& button) const;
  fw::Color getStaticButtonTextColor(const KestovaRibbonButton& button) const;
  fw::Color getTabBGColor(const KestovaRibbonTab& tab) const;
  fw::Color getTabBorderColor(const KestovaRibbonTab& tab) const;
  fw::Color getTabTextColor(const KestovaRibbonTab& tab) const;
  // Nil: the tab bar's caret.
  fw::Color getTickColor(const KestovaRibbonItem* item) const;
  bool isHovered(const KestovaRibbonItem& item) const { return objectHover_.get() == &item; }
  bool isPressed(const KestovaRibbonItem& item) const { return mouseDown_ && isHovered(item); }
  // The ribbon's colours and style setters: store and repaint on every call.
  template <typename T>
  void setAlways(T& field, const T& v) {
    setProperty(field, v, KestovaSuite::Dirty::Repaint, KestovaSuite::Always);
  }

  // ---- Icon and text helpers (sizes in buffer pixels) --------------------------------
  // The item's font, size (times the scale factor), bold, italic and
  // underline on g. NilObjectException for Nil.
  void applyTextProperties(const KestovaRibbonItem* item, fw::Graphics& g) const;
  // A new picture of the icon's pixel size in colour c, as opaque as the
  // icon at each pixel.
  static fw::Ref<fw::Picture> colorizeIcon(const fw::Ref<fw::Picture>& icon, fw::Color c);
  // The representation of the button's icon for size x size pixels,
  // recoloured when the button asks for it. Nil for Nil;
  // NilObjectException for a button without an icon.
  fw::Ref<fw::Picture> getButtonIcon(const KestovaRibbonButton* button, int64_t size) const;
  // The icon as a black (white in the dark style) silhouette, or itself
  // while ShiftIconsByStyle is off.
  fw::Ref<fw::Picture> shiftIcon(const fw::Ref<fw::Picture>& icon) const;

  // ---- Paint cycle ---------------------------------------------------------------------
  // The tab the paint shows: the selected one, or the first before a tab
  // is selected (the paint's after-work then selects it).
  TabRef shownTab() const;
  // Redraws the whole ribbon into picBuffer_, in buffer pixels.
  void repaint();

  // ---- Renderers (pictures in buffer pixels; Nil where nothing is drawn) --------------
  // Each writes the frames of what it lays out (bounds, hiddenTabs,
  // tabCaretBounds, hiddenItems, rectChildren) for the pointer to read.
  // The strip along the top: static button, tabs, the caret of the tabs
  // that have no room.
  fw::Ref<fw::Picture> drawTabBar();
  fw::Ref<fw::Picture> drawItemTab(const KestovaRibbonTab* tab) const;
  fw::Ref<fw::Picture> drawButtonStatic() const;
  // The tab's groups edge to edge, the size of the content area.
  fw::Ref<fw::Picture> drawTabContent(const TabRef& tab);
  // A group `width` pixels wide; left and top place its hosted controls
  // (window points).
  fw::Ref<fw::Picture> drawItemGroup(const fw::Ref<KestovaRibbonGroup>& group, int64_t width, int64_t left,
                                      int64_t top);
  // A column with `available` points of room, `height` pixels tall.
  fw::Ref<fw::Picture> drawItemColumn(const fw::Ref<KestovaRibbonColumn>& column, int64_t available, int64_t height,
                                       int64_t left, int64_t top);
  // A button by its kind; width −1 is its natural size, 0 its compact
  // (tool) form, more the least width of a small button. Grey when it or
  // the ribbon is disabled; Nil for a button of no drawn kind.
  fw::Ref<fw::Picture> drawItemButton(const KestovaRibbonButton* button, int64_t width) const;
  fw::Ref<fw::Picture> drawButtonLarge(const KestovaRibbonButton& button, int64_t width) const;
  fw::Ref<fw::Picture> drawButtonSmall(const KestovaRibbonButton& button, int64_t width) const;
  fw::Ref<fw::Picture> drawButtonTool(const KestovaRibbonButton& button) const;
  // A line solid at its middle fading to nothing at both ends; vertical
  // when at least as tall as wide. Nil for Nil or an empty size.
  fw::Ref<fw::Picture> drawItemSeparator(const KestovaRibbonSeparator* separator, int64_t width, int64_t height) const;
  static void drawItemSeparatorGradient(fw::Graphics& g, fw::Color line, fw::Color end, bool vertical);

  // ---- Rendering helpers ---------------------------------------------------------------
  // Whole pixels (truncated) of a length in points at scale factor sf.
  static int64_t px(double points, double sf);
  // A transparent picture of whole pixels, a side beyond a picture's limit
  // held at the limit; Nil when a side is under one pixel.
  static fw::Ref<fw::Picture> newPicture(double width, double height);
  // The caption's width in pixels (rounded up) in the item's text settings.
  int64_t captionWidth(const KestovaRibbonItem& item, const QString& caption) const;
  // The caption's height wrapped at `wrap` pixels.
  double captionHeight(const KestovaRibbonItem& item, const QString& caption, double wrap) const;
  // The caret or tick in colour c scaled into the size x size square at
  // (x, y); nothing before the marks exist.
  void drawMark(fw::Graphics& g, const fw::Ref<fw::Picture>& mark, fw::Color c, int64_t size, double x, double y) const;
  // A large or small button shows its background and frame: hovered or
  // active, it and the ribbon enabled.
  bool isHighlighted(const KestovaRibbonButton& button) const;
  // A button's picture filled in its background colour, framed in its
  // border colour, its menu tick in the bottom-right corner.
  void fillButton(fw::Graphics& g, const KestovaRibbonButton& button) const;
  void frameButton(fw::Graphics& g, const KestovaRibbonButton& button) const;
  void drawCornerTick(fw::Graphics& g, const KestovaRibbonButton& button) const;
  // The fixed-height cell of a tab or the static button, sized to its
  // caption, and that caption drawn in it.
  fw::Ref<fw::Picture> captionCell(const KestovaRibbonItem& item, const QString& caption) const;
  void drawCellCaption(fw::Picture& cell, const KestovaRibbonItem& item, const QString& caption, fw::Color c) const;

  // ---- Hit testing and menus -------------------------------------------------------------
  // The element under a point in control points, or Nil.
  ItemRef getHoverObject(double x, double y) const;
  // The element under p inside a tab, group or column whose children's
  // frames are measured from (ox, oy); Nil for anything else.
  ItemRef objectFromXY(const ItemRef& container, const fw::Point& p, int64_t ox, int64_t oy) const;
  // A button's help tag; empty for every other element and Nil.
  static QString getHelpTag(const ItemRef& item);
  // Whether the point is on the tab bar's caret, which exists only while
  // tabs are hidden.
  bool overCaret(const fw::Point& p) const;
  // The menu entry for one element (a button, a column as a submenu, a
  // separator line); Nil for any other element and for a column without
  // entries.
  fw::Ref<fw::DesktopMenuItem> buildMenuItemForObject(const ItemRef& item) const;
  // The root of the menu of a group's or column's hidden items, empty when
  // none; Nil for Nil.
  fw::Ref<fw::DesktopMenuItem> buildOverflowMenu(const ItemRef& item) const;
  // Whether the ribbon still holds the button, in any tab or as the static
  // button (a handler or a menu's wait may have taken it out).
  bool holdsButton(const ItemRef& button) const;
  // Selects a tab chosen by the pointer: hides the placed controls, raises
  // TabChange; answers whether the ribbon stands.
  void chooseTab(const TabRef& tab);

  // ---- Class tests: exact class, never a subclass --------------------------------------
  static bool IsContainer(const KestovaRibbonItem& item);
  static bool IsControl(const KestovaRibbonItem& item);
  static bool IsDecorator(const KestovaRibbonItem& item);

  // ---- Layout rules ------------------------------------------------------------------
  // A group's width in buffer pixels: −1 for "flex", 0 for Nil or a text
  // that is no width.
  int64_t getGroupWidth(const fw::Ref<KestovaRibbonGroup>& group) const;
  // Whether a group or column holds a button, directly or in a column.
  static bool hasHiddenItems(const ItemRef& item);

  // ---- Hosted controls ------------------------------------------------------------------
  // The top, in window points, of a hosted item the layout has no room for.
  static constexpr double kOutOfView = -10000;
  // Hides the children the last paint had no room for (hideUnplaced),
  // then moves, sizes, parents and shows the child of every hosted item of
  // rectChildren where it differs from the item's bounds; a child moved
  // out of view stays hidden.
  void rectsUpdate();
  void hideUnplaced();
  // Hides those children, then repaints at once.
  void rectsHide();
  // The window control a control or container item hosts; Nil for any
  // other item and for a hosted item that has lost its control.
  static fw::DesktopUIControl* hostedChild(const KestovaRibbonItem* item);

  // An image set of size x size points from Base64 picture files.
  // UnsupportedFormatException for a text that is no picture.
  static fw::Ref<fw::Picture> buildRetinaPicture(int64_t size, const std::vector<QString>& pictures);
  static fw::Ref<fw::Picture> retinaPicture(int64_t size, const std::vector<fw::Ref<fw::Picture>>& bitmaps);

  static ItemRef findInCaption(const ItemRef& item, const QString& caption);
  static ItemRef findInTag(const ItemRef& item, const fw::Variant& value);

  // Removes the tab at i (steps shared by both Remove forms).
  void removeAt(int64_t i);

  std::vector<TabRef> hiddenTabs_;
  // Pointer state: the element under the pointer at the last move outside
  // the caret (or the last release), the pointer on the caret, a press held
  // over the ribbon (drawn pressed), and a press held whether the pointer
  // is over the ribbon or not.
  ItemRef objectHover_;
  bool tabCaretHover_ = false;
  bool mouseDown_ = false;
  bool pressHeld_ = false;
  // The drawing buffer, in pixels (the size times the scale factor).
  fw::Ref<fw::Picture> picBuffer_;
  Styles style_ = Styles::Automatic;
  // The style in effect; Automatic until Style is first assigned or
  // AppearanceChanged runs.
  Styles currentStyle_ = Styles::Automatic;
  bool customColors_ = false;
  bool hasBorder_ = true;
  bool shiftIconsByStyle_ = true;
  fw::Color backgroundColor_, buttonBackgroundColor_, buttonBackgroundColorDown_, buttonBackgroundColorHover_;
  fw::Color buttonBorderColor_, buttonBorderColorDown_, buttonBorderColorHover_;
  fw::Color buttonTextColor_, buttonTextColorDown_, buttonTextColorHover_;
  fw::Color groupBackgroundColor_, groupBorderColor_, groupTextColor_, groupTextColorDown_, groupTextColorHover_;
  // Private, and nothing assigns it: the separators' and the border's colour
  // under CustomColors stays black.
  fw::Color separatorColor_;
  fw::Color tabBackgroundColor_, tabBackgroundColorHover_, tabBorderColor_, tabBorderColorHover_;
  fw::Color tabCaretColor_, tabCaretColorDown_, tabCaretColorHover_;
  fw::Color tabTextColor_, tabTextColorHover_, tabTextColorSelected_;
  fw::Color tickColor_, tickColorDown_, tickColorHover_;
  fw::Ref<fw::Picture> iconDropdownCaret_;
  fw::Ref<fw::Picture> iconDropdownTick_;
  // The marks recoloured, one picture per mark, size, scale and colour:
  // a repaint draws dozens of ticks in a handful of colours.
  using MarkKey = std::tuple<const fw::Picture*, int64_t, double, uint32_t>;
  mutable std::map<MarkKey, fw::Ref<fw::Picture>> markCache_;
  // The scratch picture captions are measured on.
  mutable fw::Ref<fw::Picture> measure_;
  int64_t iterationIndex_ = -1;
  bool lockUpdate_ = false;
  TabRef selectedTab_;
  ButtonRef staticButton_;
  bool tabBarVisible_ = true;
  // The hosted items the last paint placed or moved out of sight.
  std::vector<ItemRef> rectChildren_;
  // The hosted items of a group the last paint had no room for (empty
  // bounds): their children are hidden after the paint.
  std::vector<ItemRef> unplaced_;
  std::optional<fw::Rect> tabCaretBounds_;
  std::vector<TabRef> tabs_;

  mutable KestovaSuite::LayoutCache<Layout> layout_;
  // Placing passes run so far (tests and benchmarks).
  int64_t placingPasses_ = 0;
};
