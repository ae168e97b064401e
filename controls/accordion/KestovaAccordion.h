#pragma once
// KestovaAccordion: a canvas that stacks the headers of its items
// (KestovaAccordionItem) from top to bottom. Each item carries a child
// container that the accordion embeds in itself and shows right under the
// item's header while the item is open; the headers below move down by its
// height. Items open and close independently: opening one never closes
// another.
//
// Input. A click on a header toggles its item (ItemClick first; True from
// the owner keeps the item as it is). The pointer's header is the hovered
// one (ItemMouseEnter, ItemMouseExit), also when the headers move under a
// still pointer (scrolled, an item opening or closing above it): the header
// drawn there is then found as a move would. The wheel scrolls (and is passed on:
// it answers False), also while the accordion is disabled; a disabled
// accordion toggles nothing and its moves only clear the hovered header.
// No keys: the accordion takes no focus. The keys reach the controls of its
// open sections, and the one the focus reaches by them (or by code) is
// scrolled into view as a wheel turn would, raising ScrollUpdate.
//
// Animation. With Animated on, opening and closing play over AnimationTime
// milliseconds on one 10 ms timer; ItemExpanded or ItemCollapsed follows
// when an item's animation ends, and ScrollUpdate once the last one ended.
// With Animated off a click raises them at once.
//
// Scrolling. There is no scroll bar: ScrollPosition and ScrollMax are in the
// pixels of the accordion's picture (points times the scale factor), and
// ScrollUpdate tells an owner with a bar of its own to read them again.
//
// Drawing. Every paint draws each header in view into a picture at the
// screen's pixels: the fill, the expander chevron, the icon and the caption,
// each open to the owner through DrawItemBackground, DrawItemExpander (the
// icon and caption then start where the chevron would have been) and
// DrawItemText; then bevel lines and the border.
//
// Geometry comes from one layout (the headers in pixels, ScrollMax), which
// paint and hit testing read; the child containers are placed from the same
// numbers whenever the items, their state or the scroll position change.

#include "controls/accordion/KestovaAccordionItem.h"
#include "foundation/base/KestovaHoverExit.h"
#include "foundation/base/KestovaSelfIterator.h"
#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "foundation/base/KestovaUpdateInterface.h"
#include "framework/core/Color.h"
#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"
#include "framework/core/Timer.h"

#include <QString>

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

namespace fw {
class Graphics;
class Picture;
}  // namespace fw

class KestovaAccordion : public KestovaSuite::BaseCanvas, public KestovaUpdateInterface {
 public:
  using ItemRef = fw::Ref<KestovaAccordionItem>;

  KestovaAccordion();
  ~KestovaAccordion() override;

  // ---- Events -------------------------------------------------------------
  // Owner drawing: g draws the item's picture (its header at the top, in
  // pixels); r is where the default drawing goes, as the handler leaves it.
  // True: the owner drew the part, and the accordion does not.
  fw::Event<bool(fw::Graphics& g, const ItemRef& item, fw::Rect& r)> DrawItemBackground;
  fw::Event<bool(fw::Graphics& g, const ItemRef& item, fw::Rect& r)> DrawItemExpander;
  fw::Event<bool(fw::Graphics& g, const ItemRef& item, fw::Rect& r)> DrawItemText;
  // A release over a header: x as given, y in points below the header's top
  // (truncated). True keeps the item from toggling.
  fw::Event<bool(const ItemRef& item, int64_t x, int64_t y)> ItemClick;
  fw::Event<void(const ItemRef& item)> ItemCollapsed;
  fw::Event<void(const ItemRef& item)> ItemExpanded;
  fw::Event<void(const ItemRef& item)> ItemMouseEnter;
  fw::Event<void(const ItemRef& item)> ItemMouseExit;
  // After a wheel turn that changed ScrollPosition or ScrollMax, or a scroll
  // that brought the focused control into view, and when the last running
  // animation ended (ScrollMax then counts the final heights).
  fw::Event<void()> ScrollUpdate;

  // ---- Properties ---------------------------------------------------------
  // Decides how later openings and closings are shown.
  bool Animated() const { return animated_; }
  void Animated(bool v) { setProperty(animated_, v, KestovaSuite::Dirty::Layout, KestovaSuite::Repaint::None); }
  // Milliseconds of each animation queued afterwards; 0 or less finishes at
  // the first step.
  int64_t AnimationTime() const { return animationTime_; }
  void AnimationTime(int64_t v) { animationTime_ = v; }
  fw::Color BackColor() const { return backColor_; }
  void BackColor(fw::Color v) { setProperty(backColor_, v, KestovaSuite::Dirty::Repaint); }
  bool Bold() const { return bold_; }
  void Bold(bool v) { setProperty(bold_, v, KestovaSuite::Dirty::Repaint); }
  fw::Color BorderColor() const { return borderColor_; }
  void BorderColor(fw::Color v) { setProperty(borderColor_, v, KestovaSuite::Dirty::Repaint); }
  // Points. Shows from the next paint; the containers follow at once.
  int64_t HeaderHeight() const { return headerHeight_; }
  void HeaderHeight(int64_t v);
  bool Italic() const { return italic_; }
  void Italic(bool v) { setProperty(italic_, v, KestovaSuite::Dirty::Repaint); }
  fw::Color ItemBackColor() const { return itemBackColor_; }
  void ItemBackColor(fw::Color v) { setProperty(itemBackColor_, v, KestovaSuite::Dirty::Repaint); }
  fw::Color ItemBackColorExpanded() const { return itemBackColorExpanded_; }
  void ItemBackColorExpanded(fw::Color v) { setProperty(itemBackColorExpanded_, v, KestovaSuite::Dirty::Repaint); }
  fw::Color ItemBackColorOver() const { return itemBackColorOver_; }
  void ItemBackColorOver(fw::Color v) { setProperty(itemBackColorOver_, v, KestovaSuite::Dirty::Repaint); }
  // How far the content overhangs the accordion, in picture pixels; negative
  // while everything fits. Assignments are ignored.
  int64_t ScrollMax() const;
  void ScrollMax(int64_t) {}
  // Picture pixels, held to 0 .. ScrollMax (0 while ScrollMax is negative).
  // Acts on every call: repaints at once and moves the containers.
  int64_t ScrollPosition() const { return scrollPosition_; }
  void ScrollPosition(int64_t v);
  fw::Color TextColor() const { return textColor_; }
  void TextColor(fw::Color v) { setProperty(textColor_, v, KestovaSuite::Dirty::Repaint); }
  fw::Color TextColorExpanded() const { return textColorExpanded_; }
  void TextColorExpanded(fw::Color v) { setProperty(textColorExpanded_, v, KestovaSuite::Dirty::Repaint); }
  fw::Color TextColorOver() const { return textColorOver_; }
  void TextColorOver(fw::Color v) { setProperty(textColorOver_, v, KestovaSuite::Dirty::Repaint); }
  const QString& TextFont() const { return fontName_; }
  void TextFont(const QString& v) { setProperty(fontName_, v, KestovaSuite::Dirty::Repaint); }
  // Points; 0 draws at 14.
  int64_t TextSize() const { return fontSize_; }
  void TextSize(int64_t v) { setProperty(fontSize_, v, KestovaSuite::Dirty::Repaint); }
  bool Underline() const { return underline_; }
  void Underline(bool v) { setProperty(underline_, v, KestovaSuite::Dirty::Repaint); }
  // The accordion's colours apply to items without colours of their own.
  bool UseCustomColors() const { return useCustomColors_; }
  void UseCustomColors(bool v) { setProperty(useCustomColors_, v, KestovaSuite::Dirty::Repaint); }

  // ---- Items --------------------------------------------------------------
  // A Nil item or one without a child container is ignored. The container is
  // embedded in the accordion, hidden until the layout shows it.
  virtual void AddItem(const ItemRef& item);
  // Sets Expanded on every item in list order, also where it already holds.
  virtual void CollapseAll();
  virtual void ExpandAll();
  // index held to 0 .. ItemCount.
  virtual void InsertItem(int64_t index, const ItemRef& item);
  // Nil outside the list.
  virtual ItemRef Item(int64_t index) const;
  virtual int64_t ItemCount() const { return int64_t(items_.size()); }
  virtual void RemoveAll();
  // Nothing outside the list. The removed item's container stays embedded,
  // hidden; the item keeps reporting here and its running animation ends.
  virtual void RemoveItem(int64_t index);

  // ---- Iteration (one shared cursor) ---------------------------------------
  KestovaAccordion* Iterator();
  bool MoveNext();
  ItemRef Value() const;
  // A loop starts where Iterator puts the cursor: before the first item.
  KestovaSelfIterator<KestovaAccordion, ItemRef> begin() { return KestovaSelfIterator<KestovaAccordion, ItemRef>(Iterator()); }
  KestovaSelfIterator<KestovaAccordion, ItemRef> end() { return {}; }

  // ---- Repaint requests -----------------------------------------------------
  // Dropped while an animation runs (every step of it repaints the control
  // itself); passed on otherwise. The setters' repaints and the framework's
  // own come here too.
  using KestovaSuite::BaseCanvas::Refresh;
  void Refresh(bool immediately = false) override;

  // ---- Item notifications (KestovaUpdateInterface) -------------------------
  // "expand" (any case) opens or closes the item, animated or at once
  // (TypeMismatchException for a sender that is not an item); other keys
  // repaint.
  void UpdateProperty(const fw::Variant& sender, const QString& key) override;
  void UpdatePropertyMultiple(const QString& key, const fw::Variant& sender, const fw::Variant& value) override;

  // ---- Geometry (shared with the items, for tests) --------------------------
  // The item whose header strip holds y (points from the top; both edges
  // belong to the strip, the earlier item wins a shared edge); Nil if none.
  ItemRef GetItemFromY(double y) const;
  // The header under the pointer.
  const ItemRef& HoverItem() const { return hoverItem_; }
  // Whether an animation runs.
  bool IsAnimating() const;

  // Where a header's parts go in its picture, in pixels, at scale s for a
  // header hh points high: expander, icon (after a drawn expander) and the
  // caption's left edge (after an icon).
  struct HeaderMetrics {
    double headerHeight = 0;  // hh * s
    int gap = 0;              // p
    int firstX = 0;           // x0
    fw::Rect expander;
    int iconSize = 0;  // I; its rectangle's top is headerHeight / 2 - I / 2
  };
  static HeaderMetrics MetricsFor(int64_t headerHeight, double scale);

 protected:
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;
  void onOpening() override;
  bool onMouseDown(double x, double y) override;
  void onMouseUp(double x, double y) override;
  void onMouseMove(double x, double y) override;
  void onMouseExit() override;
  bool onMouseWheel(double x, double y, int deltaX, int deltaY) override;
  void onScaleFactorChanged(double factor) override;
  void sizeChanged(QSize oldSize) override;

 private:
  struct Layout {
    double scale = 1;
    int64_t width = 0, height = 0;  // the accordion in pixels
    struct Header {
      KestovaAccordionItem* item = nullptr;
      int64_t y = 0;       // top, after scrolling
      int64_t height = 0;  // the item's picture: header, container and one row
    };
    std::vector<Header> headers;  // items with a container, in list order
    int64_t scrollMax = 0;
  };
  struct Anim {
    ItemRef item;
    double start = 0;  // microseconds
    int64_t length = 0;  // milliseconds
    int64_t from = 0, to = 0;  // container heights in points
  };
  // What the layout was made from besides the stamp, size and scale: each
  // item's container height and state.
  struct LayoutInput {
    const void* item;
    int height;
    bool expanded;
    bool operator==(const LayoutInput&) const = default;
  };

  const Layout& layout() const;
  Layout computeLayout() const;
  std::vector<LayoutInput> layoutInputs() const;
  void itemsChanged();
  // Places every open container under its header and hides closed ones.
  void PositionPanels();
  // Scrolls so the control the keyboard focus reached, at where (points),
  // shows; raises ScrollUpdate when that scrolled.
  void revealFocus(const fw::Rect& where);
  void ensureTimer();
  void animQueueAdd(const ItemRef& item);
  void animAction();
  void drawItem(fw::Graphics& g, const ItemRef& item, const Layout::Header& header, const Layout& l, bool last);
  // The chevron in colour, made once per colour, size and direction.
  const fw::Ref<fw::Picture>& expanderPicture(bool large, bool down, fw::Color color);
  fw::Color fillColorOf(const KestovaAccordionItem& item) const;
  fw::Color textColorOf(const KestovaAccordionItem& item) const;
  ItemRef refOf(const KestovaAccordionItem* item) const;

  std::vector<ItemRef> items_;
  ItemRef hoverItem_;
  // A move reporting the part the pointer left, and whether the pointer
  // left the control meanwhile (a handler's question took it).
  KestovaSuite::HoverExit hoverExit_;
  int64_t iterationIndex_ = -1;
  int64_t scrollPosition_ = 0;
  bool animated_ = true;
  int64_t animationTime_ = 250;
  int64_t headerHeight_ = 20;
  fw::Color backColor_, borderColor_, itemBackColor_, itemBackColorExpanded_, itemBackColorOver_;
  fw::Color textColor_, textColorExpanded_, textColorOver_;
  QString fontName_;
  int64_t fontSize_ = 0;
  bool bold_ = false, italic_ = false, underline_ = false, useCustomColors_ = false;

  std::vector<Anim> animQueue_;
  fw::Ref<fw::Timer> animTimer_;
  // Counts the placing passes: one that finds a pass ran inside its own
  // (a handler's change placed the list as it then stood) stops.
  uint64_t placingPasses_ = 0;

  mutable KestovaSuite::CacheKey layoutKey_;
  mutable std::vector<LayoutInput> layoutInputs_;
  mutable Layout layout_;
  std::map<std::tuple<uint32_t, bool, bool>, fw::Ref<fw::Picture>> expanders_;
};
