#pragma once
// KestovaDrillMenu: a drawn menu that shows one level of a tree of
// KestovaDrillMenuItem at a time: its own top-level items, or the children
// of the item on show (CurrentView) below a Back row. Rows are RowHeight
// points high; scrollPosition counts rows scrolled up (0 or below). A rounded
// outline frames it, and its corners outside the arc are transparent. The
// owner may draw any part of a row itself (the Draw... events).
//
// Keys: Up and Down move the selection through the level, wrapping at its
// ends; Return opens the selected item's level; Backspace goes back up.

#include "controls/menus/KestovaDrillMenuItem.h"
#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "framework/core/Event.h"
#include "framework/core/Timer.h"
#include "framework/graphics/Picture.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class KestovaDrillMenu : public KestovaSuite::BaseCanvas {
 public:
  using ItemRef = KestovaDrillMenuItem::ItemRef;

  KestovaDrillMenu();
  ~KestovaDrillMenu() override;

  // ---- Events -------------------------------------------------------------------
  // Every assignment of scrollPosition, after clamping, also of the same value.
  fw::Event<void()> ScrollChange;
  // The new view is shown (Nil: the top level).
  fw::Event<void(const ItemRef& view)> ViewChange;

  // An item with children is about to open; True keeps the level.
  fw::Event<bool(const ItemRef& item)> ItemExpand;
  fw::Event<void(const ItemRef& item)> ItemClick;
  // A double press on an item, with ExpandOnDoubleClick True.
  fw::Event<void(const ItemRef& item)> ItemDoubleClick;
  fw::Event<void(const ItemRef& item)> ItemContextClick;
  // A secondary click over no item.
  fw::Event<void()> ContextClick;

  // Owner drawing. Each is raised before its part of a row is drawn, on the
  // row picture's graphics (device pixels, no scale of its own) with the
  // drawing colour and font that part would take; True means the handler
  // drew the part and the menu skips it. A handler answering False may still
  // change the colour or font the menu then draws with. `hovered` is True
  // for the item under the pointer, `overBack` while the pointer is over the
  // Back row. Rectangles are in pixels of the row picture; a caption's Top
  // is its baseline. Of a row wider than a picture can be, the graphics
  // holds only the columns in view, still in the row's pixels: its Width is
  // that of the part, the row's own is the item's Bounds.Width.
  fw::Event<bool(fw::Graphics& g, const ItemRef& item, bool hovered)> DrawItemBackground;
  // Only for an item with an icon; the caption starts after the box anyway.
  fw::Event<bool(fw::Graphics& g, const ItemRef& item, const fw::Rect& box, bool hovered)> DrawItemIcon;
  // Only for an item with children; True leaves the chevron's room to the caption.
  fw::Event<bool(fw::Graphics& g, const ItemRef& item, const fw::Rect& box, bool hovered)>
      DrawItemExpandWidget;
  // On the badge's own graphics; True keeps what the handler drew as the badge.
  fw::Event<bool(fw::Graphics& badge, const ItemRef& item, bool hovered)> DrawItemNotification;
  // The caption is drawn at the Left, Top and Width the handler leaves.
  fw::Event<bool(fw::Graphics& g, const ItemRef& item, fw::Rect& caption, bool hovered)> DrawItemText;
  fw::Event<bool(fw::Graphics& g, bool overBack)> DrawBackBackground;
  fw::Event<bool(fw::Graphics& g, const fw::Rect& box, bool overBack)> DrawBackExpandWidget;
  // The text is drawn into the rectangle the handler leaves.
  fw::Event<bool(fw::Graphics& g, fw::Rect& caption, bool overBack)> DrawBackText;

  // ---- Top-level items -------------------------------------------------------------
  // Attaches the item to this menu (its ParentMenu); Nil is ignored.
  virtual void AddItem(const ItemRef& item);
  virtual int64_t ItemCount() const { return int64_t(items_.size()); }
  virtual ItemRef Item(int64_t index) const;
  // Below 0 counts as 0; past the end appends. Nil is ignored.
  virtual void InsertItem(int64_t index, const ItemRef& item);
  // Out of range does nothing. Removing the item on show, or an ancestor of
  // it, returns to the removed item's parent level, where the row under the
  // pointer takes the hover (other removals keep it); the item keeps its
  // ParentMenu, and the selection is kept.
  virtual void RemoveItem(int64_t index);
  // Clears the items, hover and selection, and returns to the top level.
  virtual void RemoveAll();

  // ---- For-each over the top-level items ---------------------------------------------
  // One position per menu: a loop left early is continued by the next one.
  KestovaDrillMenu& Iterator() { return *this; }
  bool MoveNext();
  // Nil before the first MoveNext and after the last.
  fw::Variant Value() const;
  ItemRef ValueItem() const;

  // ---- Properties -------------------------------------------------------------------
  bool Animated() const { return animated_; }
  void Animated(bool v) { animated_ = v; }
  // The Back row's caption; an item's own, when not empty, while its
  // children are on show. Repaints only while a view is open.
  const QString& BackItemText() const { return backItemText_; }
  void BackItemText(const QString& v) {
    if (backItemText_ == v) return;
    backItemText_ = v;
    if (currentView_) requestRefresh();
  }

  // Styles and colours. A setter returns at once on an unchanged value (a
  // drawing handler setting a look to itself must not repaint for ever);
  // otherwise it repaints by its rule. Colours are read only while
  // CustomColors is True; fonts, sizes and styles whatever it holds; a size
  // of 0 draws at 14 points. Store-only setters show at the next paint that
  // something else causes; the Back-row ones repaint only while a view is
  // open; the ItemBorderColor trio is kept for callers, no painting reads it.
  bool BackItemTextBold() const { return backItemTextBold_; }
  void BackItemTextBold(bool v) { assignView(backItemTextBold_, v); }
  bool BackItemTextBoldHover() const { return backItemTextBoldHover_; }
  void BackItemTextBoldHover(bool v) { assignView(backItemTextBoldHover_, v); }
  const fw::Color& BackItemTextColor() const { return backItemTextColor_; }
  void BackItemTextColor(const fw::Color& v) { assignView(backItemTextColor_, v); }
  const fw::Color& BackItemTextColorHover() const { return backItemTextColorHover_; }
  void BackItemTextColorHover(const fw::Color& v) { assignView(backItemTextColorHover_, v); }
  const QString& BackItemTextFont() const { return backItemTextFont_; }
  void BackItemTextFont(const QString& v) { assignView(backItemTextFont_, v); }
  const QString& BackItemTextFontHover() const { return backItemTextFontHover_; }
  void BackItemTextFontHover(const QString& v) { assignView(backItemTextFontHover_, v); }
  bool BackItemTextItalic() const { return backItemTextItalic_; }
  void BackItemTextItalic(bool v) { assignView(backItemTextItalic_, v); }
  bool BackItemTextItalicHover() const { return backItemTextItalicHover_; }
  void BackItemTextItalicHover(bool v) { assignView(backItemTextItalicHover_, v); }
  int64_t BackItemTextSize() const { return backItemTextSize_; }
  void BackItemTextSize(int64_t v) { assignView(backItemTextSize_, v); }
  int64_t BackItemTextSizeHover() const { return backItemTextSizeHover_; }
  void BackItemTextSizeHover(int64_t v) { assignView(backItemTextSizeHover_, v); }
  bool BackItemTextUnderline() const { return backItemTextUnderline_; }
  void BackItemTextUnderline(bool v) { assignView(backItemTextUnderline_, v); }
  bool BackItemTextUnderlineHover() const { return backItemTextUnderlineHover_; }
  void BackItemTextUnderlineHover(bool v) { assignView(backItemTextUnderlineHover_, v); }
  const fw::Color& BGColor() const { return bgColor_; }
  void BGColor(const fw::Color& v) { assignStore(bgColor_, v); }
  const fw::Color& BorderColor() const { return borderColor_; }
  void BorderColor(const fw::Color& v) { assignAlways(borderColor_, v); }
  int64_t BorderRadius() const { return borderRadius_; }
  void BorderRadius(int64_t v) { assignAlways(borderRadius_, v); }
  bool CustomColors() const { return customColors_; }
  void CustomColors(bool v) { assignStore(customColors_, v); }
  const fw::Color& ItemBGColor() const { return itemBGColor_; }
  void ItemBGColor(const fw::Color& v) { assignStore(itemBGColor_, v); }
  const fw::Color& ItemBGColorHover() const { return itemBGColorHover_; }
  void ItemBGColorHover(const fw::Color& v) { assignStore(itemBGColorHover_, v); }
  const fw::Color& ItemBGColorSelected() const { return itemBGColorSelected_; }
  void ItemBGColorSelected(const fw::Color& v) { assignCustomUnlessLocked(itemBGColorSelected_, v); }
  const fw::Color& ItemBorderColor() const { return itemBorderColor_; }
  void ItemBorderColor(const fw::Color& v) { assignAlways(itemBorderColor_, v); }
  const fw::Color& ItemBorderColorHover() const { return itemBorderColorHover_; }
  void ItemBorderColorHover(const fw::Color& v) { assignCustomUnlessLocked(itemBorderColorHover_, v); }
  const fw::Color& ItemBorderColorSelected() const { return itemBorderColorSelected_; }
  void ItemBorderColorSelected(const fw::Color& v) { assignCustomUnlessLocked(itemBorderColorSelected_, v); }
  const fw::Color& NotificationBGColor() const { return notificationBGColor_; }
  void NotificationBGColor(const fw::Color& v) { assignCustom(notificationBGColor_, v); }
  const fw::Color& NotificationBGColorHover() const { return notificationBGColorHover_; }
  void NotificationBGColorHover(const fw::Color& v) { assignCustomUnlessLocked(notificationBGColorHover_, v); }
  const fw::Color& NotificationBGColorSelected() const { return notificationBGColorSelected_; }
  void NotificationBGColorSelected(const fw::Color& v) { assignUnlessLocked(notificationBGColorSelected_, v); }
  bool TextBold() const { return textBold_; }
  void TextBold(bool v) { assignUnlessLocked(textBold_, v); }
  bool TextBoldHover() const { return textBoldHover_; }
  void TextBoldHover(bool v) { assignStore(textBoldHover_, v); }
  bool TextBoldSelected() const { return textBoldSelected_; }
  void TextBoldSelected(bool v) { assignUnlessLocked(textBoldSelected_, v); }
  const fw::Color& TextColor() const { return textColor_; }
  void TextColor(const fw::Color& v) { assignUnlessLocked(textColor_, v); }
  const fw::Color& TextColorHover() const { return textColorHover_; }
  void TextColorHover(const fw::Color& v) { assignUnlessLocked(textColorHover_, v); }
  const fw::Color& TextColorSelected() const { return textColorSelected_; }
  void TextColorSelected(const fw::Color& v) { assignUnlessLocked(textColorSelected_, v); }
  const QString& TextFont() const { return textFont_; }
  void TextFont(const QString& v) { assignUnlessLocked(textFont_, v); }
  const QString& TextFontHover() const { return textFontHover_; }
  void TextFontHover(const QString& v) { assignUnlessLocked(textFontHover_, v); }
  const QString& TextFontSelected() const { return textFontSelected_; }
  void TextFontSelected(const QString& v) { assignUnlessLocked(textFontSelected_, v); }
  bool TextItalic() const { return textItalic_; }
  void TextItalic(bool v) { assignUnlessLocked(textItalic_, v); }
  bool TextItalicHover() const { return textItalicHover_; }
  void TextItalicHover(bool v) { assignUnlessLocked(textItalicHover_, v); }
  bool TextItalicSelected() const { return textItalicSelected_; }
  void TextItalicSelected(bool v) { assignUnlessLocked(textItalicSelected_, v); }
  int64_t TextSize() const { return textSize_; }
  void TextSize(int64_t v) { assignUnlessLocked(textSize_, v); }
  int64_t TextSizeHover() const { return textSizeHover_; }
  void TextSizeHover(int64_t v) { assignUnlessLocked(textSizeHover_, v); }
  int64_t TextSizeSelected() const { return textSizeSelected_; }
  void TextSizeSelected(int64_t v) { assignUnlessLocked(textSizeSelected_, v); }
  bool TextUnderline() const { return textUnderline_; }
  void TextUnderline(bool v) { assignUnlessLocked(textUnderline_, v); }
  bool TextUnderlineHover() const { return textUnderlineHover_; }
  void TextUnderlineHover(bool v) { assignUnlessLocked(textUnderlineHover_, v); }
  bool TextUnderlineSelected() const { return textUnderlineSelected_; }
  void TextUnderlineSelected(bool v) { assignUnlessLocked(textUnderlineSelected_, v); }
  // The item whose children are on show; Nil shows the top level. An item
  // without children but with a parent shows its parent's children. A change
  // takes the hover (and its tooltip) again from the pointer's last place in
  // the new level, and once more when the slide ends.
  const ItemRef& CurrentView() const { return currentView_; }
  void CurrentView(const ItemRef& view);
  // True suspends drawing; releasing the lock repaints once.
  bool LockUpdate() const { return lockUpdate_; }
  void LockUpdate(bool v);
  // Asks for a repaint on every call, of the item selected too: a program
  // sets it so to have the menu drawn again from its items' state.
  const ItemRef& SelectedItem() const { return selectedItem_; }
  void SelectedItem(const ItemRef& v) {
    selectedItem_ = v;
    requestRefresh();
  }
  // True: a click only selects; a double press opens an item's level.
  bool ExpandOnDoubleClick() const { return expandOnDoubleClick_; }
  void ExpandOnDoubleClick(bool v) { expandOnDoubleClick_ = v; }
  bool ScrollOnDrag() const { return scrollOnDrag_; }
  void ScrollOnDrag(bool v) { scrollOnDrag_ = v; }
  bool ReverseDragScrollDirection() const { return reverseDrag_; }
  void ReverseDragScrollDirection(bool v) { reverseDrag_ = v; }
  // Below the scale factor, the scale factor truncated (at least one pixel).
  int64_t RowHeight() const { return rowHeight_; }
  void RowHeight(int64_t v);
  // Clamped to getScrollMax .. 0; every assignment raises ScrollChange.
  int64_t scrollPosition() const { return scrollPosition_; }
  void scrollPosition(int64_t v);
  // Whole rows that fit, less the Back row, less the rows of the level.
  int64_t getScrollMax() const;

  // The item's position among its siblings (the top-level items when it has
  // no parent); -1 when absent.
  virtual int64_t getItemIndex(const ItemRef& item) const;
  // Makes the item the top row of its level as far as the range allows,
  // changing the level first when needed; select also selects it.
  virtual void ScrollTo(const ItemRef& item, bool select);

  // The row at a point in pixels; Nil over the Back row or no row.
  ItemRef itemFromXY(double x, double y) const;
  // Where row i of the level on show lies now (pixels), scrolled rows
  // included; what the paint draws and the pointer tests.
  fw::Rect RowBounds(size_t i) const;

  // The scroll bar's track and thumb as the next paint draws them (pixels,
  // the thumb's top within the track); no track when every row fits.
  struct ScrollBar {
    fw::Rect track;
    double thumbTop = 0, thumbLength = 0;
  };
  ScrollBar scrollBarGeometry() const;
  // Transparency of the scroll bar: 255 hidden, 100 while the pointer is in.
  int ScrollbarOpacity() const { return scrollbarOpacity_; }
  const ItemRef& HoverItem() const { return hoverItem_; }
  // The pointer over the Back row, as the hover look of that row reads it;
  // followed only while an item is selected.
  bool IsOverBack() const { return isOverBack_; }

  // The rows of the level on show, in order.
  const std::vector<ItemRef>& ShownItems() const;
  // 1 forward into a child, -1 back to the parent; 0 before any navigation.
  int AnimDirection() const { return animDirection_; }
  void AnimDirection(int d) { animDirection_ = d; }
  bool IsSliding() const;
  // Where the slide draws the incoming and the outgoing level now (pixels).
  std::pair<double, double> SlidePositions() const;
  int SlideStep() const { return animStep_; }
  // The Back row (pixels); empty at the top level and before the first paint.
  fw::Rect BackBounds() const;

 protected:
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;
  bool onMouseDown(double x, double y) override;
  void onMouseDrag(double x, double y) override;
  void onMouseUp(double x, double y) override;
  // The press ended without its release (see fw::DesktopUIControl::onPressLost).
  void onPressLost() override;
  void onDoublePressed(double x, double y) override;
  bool onMouseWheel(double x, double y, int dx, int dy) override;
  void onMouseMove(double x, double y) override;
  void onMouseEnter() override;
  void onMouseExit() override;
  bool onKeyDown(const QString& key) override;

  friend class KestovaDrillMenuItem;
  // Every repaint request of the menu and its items goes through here.
  virtual void requestRefresh() { Refresh(false); }

 private:
  // Writes every row's Bounds (pixels) arithmetically; answers the range of
  // rows that can show, [first, last).
  std::pair<size_t, size_t> layoutRows();
  // The top of the level's first row in pixels (scrolled rows above the
  // Back row); the rows follow it one row height apart.
  double firstRowTop() const;
  // How a row draws in its state (selected, hover or normal); a background
  // with full transparency draws nothing.
  struct RowStyle {
    fw::Color background, text, badge, separator;
    QString font;
    int64_t size = 0;
    bool bold = false, italic = false, underline = false;
  };
  RowStyle rowStyle(const KestovaDrillMenuItem& item) const;
  RowStyle backStyle() const;
  // Colour, font name, size at the scale factor (0: 14 points), styles.
  void applyFontStyles(fw::Graphics& g, const RowStyle& st) const;
  // BGColor with CustomColors; else the light tinge, or in dark mode the
  // fill colour (raised by 20 a component at rest, as is during a slide).
  fw::Color backgroundColor(bool resting) const;
  // A row, the Back row and a badge as pictures in device pixels; Nil when
  // the control has no pixel to draw into. A row's pictures hold its columns
  // [x0, x1), those of the buffer's area.
  fw::Ref<fw::Picture> drawItem(const ItemRef& item, int x0, int x1) const;
  fw::Ref<fw::Picture> drawBackItem(int x0, int x1) const;
  fw::Ref<fw::Picture> drawNotification(const ItemRef& item, const RowStyle& st, bool hovered) const;
  // Makes picBuffer_ a picture of the control's picture area (all of it
  // unless too large for a picture), drawn on in the control's pixels;
  // False when it has none.
  bool ensureBuffer();
  // The shown level into picBuffer_; with the frame, the outline drawn and
  // the corners cut.
  void repaint(bool frame);
  // One frame of a slide: both levels at their places, framed and cut.
  fw::Ref<fw::Picture> slidePicture() const;
  // The rounded outline, then everything outside the rounded rectangle made
  // transparent.
  void drawFrame(const fw::Ref<fw::Picture>& pic, fw::Color colour, double pen, double height) const;
  void finishViewChange();
  void slideTick();
  // The hover taken from lastMouse_: the item under it and, while an item is
  // selected, whether it is over the Back row; an item other than `before`
  // shows its tooltip, none or one without a text hides it. While the
  // pointer is outside: no hover, and the tooltip is another control's.
  void takeHover(ItemRef before);

  // Moves the stored offset by a drag, clamped, without ScrollChange.
  void dragBy(double delta);
  // The item's submenu becomes the current view, sliding in (its caller
  // asks whether the menu closed in the handlers).
  void drillInto(const ItemRef& item);
  // Whether the item is still one of the menu's, at any level (a handler
  // may have taken it out).
  bool holdsItem(const ItemRef& item) const;

  // The Back or Forward chevron at the scale factor as a silhouette in the
  // colour; the bitmaps are picked once per scale factor.
  fw::Ref<fw::Picture> chevron(bool forward, fw::Color tint) const;

  mutable fw::Ref<fw::Picture> chevronBack_, chevronForward_;
  mutable double chevronScale_ = 0;
  // The corner cut of the last area and radius.
  mutable fw::Ref<fw::Picture> cornerMask_;
  mutable KestovaSuite::PictureArea cornerArea_;
  mutable int cornerRadius_ = -1;
  void fadeTick();
  void drawScrollbar(fw::Graphics& g) const;

  // The refresh rules the style setters follow.
  template <class T> void assignStore(T& f, const T& v) { f = v; }
  template <class T> void assignAlways(T& f, const T& v) {
    if (f == v) return;
    f = v;
    requestRefresh();
  }
  template <class T> void assignView(T& f, const T& v) {
    if (f == v) return;
    f = v;
    if (currentView_) requestRefresh();
  }
  template <class T> void assignUnlessLocked(T& f, const T& v) {
    if (f == v) return;
    f = v;
    if (!lockUpdate_) requestRefresh();
  }
  template <class T> void assignCustomUnlessLocked(T& f, const T& v) {
    if (f == v) return;
    f = v;
    if (customColors_ && !lockUpdate_) requestRefresh();
  }
  // Held by no lock.
  template <class T> void assignCustom(T& f, const T& v) {
    if (f == v) return;
    f = v;
    if (customColors_) requestRefresh();
  }

  bool backItemTextBold_ = false;
  bool backItemTextBoldHover_ = false;
  fw::Color backItemTextColor_;
  fw::Color backItemTextColorHover_;
  QString backItemTextFont_;
  QString backItemTextFontHover_;
  bool backItemTextItalic_ = false;
  bool backItemTextItalicHover_ = false;
  int64_t backItemTextSize_ = 0;
  int64_t backItemTextSizeHover_ = 0;
  bool backItemTextUnderline_ = false;
  bool backItemTextUnderlineHover_ = false;
  fw::Color bgColor_;
  fw::Color borderColor_;
  int64_t borderRadius_ = 12;
  bool customColors_ = false;
  fw::Color itemBGColor_;
  fw::Color itemBGColorHover_;
  fw::Color itemBGColorSelected_;
  fw::Color itemBorderColor_;
  fw::Color itemBorderColorHover_;
  fw::Color itemBorderColorSelected_;
  fw::Color notificationBGColor_;
  fw::Color notificationBGColorHover_;
  fw::Color notificationBGColorSelected_;
  bool textBold_ = false;
  bool textBoldHover_ = false;
  bool textBoldSelected_ = false;
  fw::Color textColor_;
  fw::Color textColorHover_;
  fw::Color textColorSelected_;
  QString textFont_ = QStringLiteral("System");
  QString textFontHover_;
  QString textFontSelected_;
  bool textItalic_ = false;
  bool textItalicHover_ = false;
  bool textItalicSelected_ = false;
  int64_t textSize_ = 0;
  int64_t textSizeHover_ = 0;
  int64_t textSizeSelected_ = 0;
  bool textUnderline_ = false;
  bool textUnderlineHover_ = false;
  bool textUnderlineSelected_ = false;
  ItemRef selectedItem_, hoverItem_;
  QString backItemText_ = QStringLiteral("Back");
  fw::Ref<fw::Timer> fadeTimer_;
  int scrollbarOpacity_ = 255;
  bool mouseIn_ = false;
  bool isOverBack_ = false, didDoubleClick_ = false, expandOnDoubleClick_ = false;
  bool scrollOnDrag_ = true, reverseDrag_ = false;
  // The pointer's last place over the control (pixels) from a move, a
  // release or a double press; none once it has left.
  std::optional<fw::Point> lastMouse_;
  double dragStartY_ = 0;
  bool isDrag_ = false, draggingOnScrollbar_ = false;
  fw::Ref<fw::Timer> animTimer_;
  // Both pictures of bufferArea_.
  fw::Ref<fw::Picture> picBuffer_, previousState_;
  KestovaSuite::PictureArea bufferArea_;
  int animOffset_ = 0, animStep_ = 0, animDirection_ = 0;
  bool painted_ = false;
  bool painting_ = false;  // the buffer is being drawn: its handlers run

  std::vector<ItemRef> items_;
  int64_t iterationIndex_ = -1;
  ItemRef currentView_;
  bool animated_ = true;
  bool lockUpdate_ = false;
  int64_t rowHeight_ = 45;
  int64_t scrollPosition_ = 0;
  // A scroll target left for after a change of view; 1 means none.
  int64_t setScroll_ = 1;
};
