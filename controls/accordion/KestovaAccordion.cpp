// KestovaAccordion, in sections:
//   1. Items and notifications
//   2. Layout and hit testing
//   3. Placing the child containers
//   4. Animation
//   5. Input
//   6. Drawing

#include "controls/accordion/KestovaAccordion.h"

#include "foundation/base/KestovaPictureOps.h"
#include "foundation/colors/KestovaColors.h"
#include "framework/core/Exceptions.h"
#include "framework/core/HeldItem.h"
#include "framework/core/HeldWalk.h"
#include "framework/core/ListIndex.h"
#include "framework/core/System.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/FocusInView.h"
#include "framework/ui/Waiting.h"
#include "glyphs/KestovaGlyphData.h"

#include <QByteArray>

#include <algorithm>
#include <cmath>
#include <utility>

KestovaAccordion::KestovaAccordion() {
  Withhold(fw::ControlEvents::Keys | fw::ControlEvents::Focus | fw::ControlEvents::Activation |
           fw::ControlEvents::ContextualMenu | fw::ControlEvents::DoublePressed | fw::ControlEvents::MouseDrag |
           fw::ControlEvents::MouseEnter);
  HandleWhileDisabled(fw::ControlEvents::MouseMove | fw::ControlEvents::MouseWheel);
  // The keys reach the controls of every open section, also those scrolled
  // out of view: the one they reach is scrolled in.
  fw::WatchFocusInside(this, [this](QWidget*, const fw::Rect& where) { revealFocus(where); });
}

KestovaAccordion::~KestovaAccordion() {
  if (animTimer_) animTimer_->RunMode(fw::Timer::RunModes::Off);
}

// ---------------------------------------------------------------------------
// 1. Items and notifications
// ---------------------------------------------------------------------------

void KestovaAccordion::AddItem(const ItemRef& item) { InsertItem(ItemCount(), item); }

void KestovaAccordion::InsertItem(int64_t index, const ItemRef& item) {
  if (!item || !item->ChildContainer()) return;
  // The list's own size: an overridden ItemCount must not send the index past it.
  index = std::clamp<int64_t>(index, 0, int64_t(items_.size()));
  // The container's embedding (its Opening) and hiding (a field's
  // FocusLost) may run the program's handlers, which may change the list:
  // the item goes before the one that stood at the index, where that stands
  // then.
  const fw::HeldItem<ItemRef> before(fw::ElementOrNil(items_, index), index);
  item->observe(this, this);
  fw::DesktopContainer* container = item->ChildContainer();
  container->EmbedWithin(this, 0, 0, -1, -1);
  container->Visible(false);
  if (fw::Closed(this)) return;
  const int64_t at = before ? before.IndexIn(items_) : -1;
  const int64_t place = at >= 0 ? at : std::min<int64_t>(index, int64_t(items_.size()));
  items_.insert(items_.begin() + place, item);
  if (item->Expanded()) container->Height(fw::ClampToInt(item->ExpandedHeight));
  itemsChanged();
  // Reports "expand": with Animated on the item animates to its state and
  // raises its event at the end.
  item->Expanded(item->Expanded());
  Refresh(false);
}

KestovaAccordion::ItemRef KestovaAccordion::Item(int64_t index) const {
  return fw::ElementOrNil(items_, index);
}

void KestovaAccordion::RemoveItem(int64_t index) {
  if (!fw::InList(items_, index)) return;
  const ItemRef item = items_[size_t(index)];
  items_.erase(items_.begin() + index);
  if (item->ChildContainer()) item->ChildContainer()->Visible(false);
  itemsChanged();
  PositionPanels();
  Refresh(false);
}

void KestovaAccordion::RemoveAll() {
  // From the last item to the first, each taken out of the list before its
  // container hides: hiding runs a focused field's FocusLost, whose handler
  // may change the list (and place it again, which must not show an item
  // on its way out). One the handler took out is passed over, and one it
  // added is its own and stays.
  fw::ForEachHeldBackward(items_, [this](const ItemRef& item) {
    fw::EraseHeld(items_, item, int64_t(items_.size()) - 1);
    if (auto* c = item->ChildContainer()) c->Visible(false);
    return !fw::Closed(this);
  });
  if (fw::Closed(this)) return;
  itemsChanged();
  PositionPanels();
  Refresh(false);
}

void KestovaAccordion::ExpandAll() {
  // A copy: a handler may change the list.
  const std::vector<ItemRef> items = items_;
  for (const ItemRef& item : items) item->Expanded(true);
}

void KestovaAccordion::CollapseAll() {
  const std::vector<ItemRef> items = items_;
  for (const ItemRef& item : items) item->Expanded(false);
}

KestovaAccordion* KestovaAccordion::Iterator() {
  iterationIndex_ = -1;
  return this;
}

bool KestovaAccordion::MoveNext() {
  ++iterationIndex_;
  if (iterationIndex_ >= ItemCount()) {
    iterationIndex_ = -1;
    return false;
  }
  return true;
}

KestovaAccordion::ItemRef KestovaAccordion::Value() const { return Item(iterationIndex_); }

void KestovaAccordion::UpdateProperty(const fw::Variant& sender, const QString& key) {
  if (key.compare(QStringLiteral("expand"), Qt::CaseInsensitive) != 0) {
    Refresh(false);
    return;
  }
  const ItemRef item = sender.As<KestovaAccordionItem>();
  if (!item && !sender.IsNil())
    throw fw::TypeMismatchException(QStringLiteral("KestovaAccordion: the sender is not an accordion item"));
  if (animated_) {
    ensureTimer();
    animQueueAdd(item);
  }
  PositionPanels();
  // Without animation the framework's repaint, which no running animation
  // drops; with it, the animation's steps repaint.
  if (!animated_) BaseCanvas::Refresh(false);
}

void KestovaAccordion::UpdatePropertyMultiple(const QString&, const fw::Variant&, const fw::Variant&) {}

void KestovaAccordion::itemsChanged() { invalidate(KestovaSuite::Dirty::Layout, KestovaSuite::Repaint::None); }

KestovaAccordion::ItemRef KestovaAccordion::refOf(const KestovaAccordionItem* item) const {
  for (const ItemRef& r : items_)
    if (r.get() == item) return r;
  return nullptr;
}

// ---------------------------------------------------------------------------
// 2. Layout and hit testing
// ---------------------------------------------------------------------------

std::vector<KestovaAccordion::LayoutInput> KestovaAccordion::layoutInputs() const {
  std::vector<LayoutInput> inputs;
  inputs.reserve(items_.size());
  for (const ItemRef& item : items_) {
    const fw::DesktopContainer* c = item->ChildContainer();
    inputs.push_back({c, c ? c->Height() : 0, item->Expanded()});
  }
  return inputs;
}

const KestovaAccordion::Layout& KestovaAccordion::layout() const {
  const KestovaSuite::CacheKey key = KestovaSuite::LayoutKey(*this);
  std::vector<LayoutInput> inputs = layoutInputs();
  if (!(key == layoutKey_) || inputs != layoutInputs_) {
    layout_ = computeLayout();
    layoutKey_ = key;
    layoutInputs_ = std::move(inputs);
  }
  return layout_;
}

KestovaAccordion::Layout KestovaAccordion::computeLayout() const {
  Layout l;
  const double s = ScaleFactor();
  l.scale = s;
  l.width = fw::TruncToInt64(Width() * s);
  l.height = fw::TruncToInt64(Height() * s);
  const double hh = double(headerHeight_) * s;
  // Headers step down by the header and the container; each item's picture
  // is one row taller, so neighbours share a bevel line.
  double y = -double(scrollPosition_);
  double extent = 0;  // points, as the containers are placed
  for (const ItemRef& item : items_) {
    fw::DesktopContainer* c = item->ChildContainer();
    if (!c) continue;  // neither laid out nor drawn
    // A closed item without animation has no container height, whatever the
    // container says until it is placed.
    const double points = (item->Expanded() || animated_) ? double(c->Height()) : 0;
    const double ch = points * s;
    extent += double(headerHeight_) + points;
    const int64_t top = fw::TruncToInt64(y);
    const int64_t height = fw::TruncToInt64(hh + ch + 1);
    l.headers.push_back({item.get(), top, height});
    // The items carry their header as last laid out, for their owners.
    item->X = 0;
    item->Y = top;
    item->Width = l.width;
    item->Height = height;
    y = double(fw::TruncToInt64(y + hh));
    y = double(fw::TruncToInt64(y + ch));
  }
  // From the extent in points, where the containers stand, not from the
  // headers' truncated pixel steps (short by a pixel an item at fractional
  // scales); rounded up, so the last container's bottom comes into view.
  l.scrollMax = fw::TruncToInt64(std::ceil((extent - double(Height())) * s - 1e-9));
  return l;
}

int64_t KestovaAccordion::ScrollMax() const { return layout().scrollMax; }

void KestovaAccordion::ScrollPosition(int64_t v) {
  // Acts on every call: the clamp may differ from the last one.
  const int64_t max = ScrollMax();
  if (v > max) v = max;
  if (v < 0) v = 0;
  scrollPosition_ = v;
  invalidate(KestovaSuite::Dirty::Layout, KestovaSuite::Repaint::None);
  for (const ItemRef& item : items_)
    if (auto* c = item->ChildContainer()) c->Refresh(false);
  Refresh(true);
  PositionPanels();
}

void KestovaAccordion::HeaderHeight(int64_t v) {
  if (!setProperty(headerHeight_, v, KestovaSuite::Dirty::Layout, KestovaSuite::Repaint::None)) return;
  // The containers stay under their headers.
  PositionPanels();
}

KestovaAccordion::ItemRef KestovaAccordion::GetItemFromY(double y) const {
  const Layout& l = layout();
  const double p = y * l.scale;
  const double hh = double(headerHeight_) * l.scale;
  for (const Layout::Header& h : l.headers)
    if (double(h.y) <= p && p <= double(h.y) + hh) return refOf(h.item);
  return nullptr;
}

// ---------------------------------------------------------------------------
// 3. Placing the child containers
// ---------------------------------------------------------------------------

void KestovaAccordion::PositionPanels() {
  // The headers move with the containers (a scroll, an item opening or
  // closing, a step of its animation): the one under a still pointer is
  // found again.
  ContentMoved();
  // Each container's geometry and Visible may run the program's handlers
  // (its Resized, a field's FocusLost), which may add, remove or move items:
  // the pass walks its own copy, and once a pass has run inside it (every
  // change of the list places it again) it leaves the list to that one.
  const uint64_t pass = ++placingPasses_;
  const auto overtaken = [this, pass] { return placingPasses_ != pass || fw::Closed(this); };
  // Points, in the coordinates of the accordion's own Left and Top; a real
  // number, so that no header height overflows the sum.
  double top = double(fw::TruncToInt64(double(Top()) - double(scrollPosition_) / ScaleFactor()));
  fw::ForEachHeld(items_, [&](const ItemRef& item) {
    fw::DesktopContainer* c = item->ChildContainer();
    if (!c) return true;
    top += double(headerHeight_);
    if (!item->Expanded()) {
      if (!animated_) {
        c->Visible(false);
        if (overtaken()) return false;
        c->Height(0);
      } else {
        // The animation shrinks and hides it; it keeps its place meanwhile.
        top += c->Height();
      }
      return !overtaken();
    }
    if (c->Left() != Left() + 1) c->Left(Left() + 1);
    if (overtaken()) return false;
    const int wantedTop = fw::ClampToInt(fw::TruncToInt64(top));
    if (c->Top() != wantedTop) c->Top(wantedTop);
    if (overtaken()) return false;
    if (c->Width() != Width() - 2) c->Width(std::max(0, Width() - 2));
    if (overtaken()) return false;
    if (!animated_ && c->Height() != item->ExpandedHeight && !IsAnimating())
      c->Height(fw::ClampToInt(item->ExpandedHeight));
    if (overtaken()) return false;
    if (!c->Visible()) c->Visible(true);
    if (overtaken()) return false;
    c->Refresh(false);
    top += c->Height();
    return true;
  });
}

void KestovaAccordion::sizeChanged(QSize oldSize) {
  BaseCanvas::sizeChanged(oldSize);
  PositionPanels();
}

// ---------------------------------------------------------------------------
// 4. Animation
// ---------------------------------------------------------------------------

bool KestovaAccordion::IsAnimating() const {
  return animTimer_ && animTimer_->RunMode() == fw::Timer::RunModes::Multiple;
}

void KestovaAccordion::ensureTimer() {
  if (animTimer_) return;
  animTimer_ = fw::New<fw::Timer>(this);
  animTimer_->RunMode(fw::Timer::RunModes::Off);
  animTimer_->Period(10);
  animTimer_->Action = [this] { animAction(); };
}

void KestovaAccordion::animQueueAdd(const ItemRef& item) {
  if (!item) return;
  fw::DesktopContainer* c = item->ChildContainer();
  if (!c) throw fw::NilObjectException(QStringLiteral("KestovaAccordion: the item has no child container"));
  Anim entry{item, fw::System::Microseconds(), animationTime_, c->Height(),
             item->Expanded() ? item->ExpandedHeight : 0};
  // One entry per item: queued again, it restarts in place from where it is.
  auto found = std::find_if(animQueue_.rbegin(), animQueue_.rend(),
                            [&](const Anim& a) { return a.item.get() == item.get(); });
  if (found != animQueue_.rend()) *found = std::move(entry);
  else animQueue_.push_back(std::move(entry));
  animTimer_->RunMode(fw::Timer::RunModes::Multiple);
}

void KestovaAccordion::animAction() {
  invalidate(KestovaSuite::Dirty::Layout, KestovaSuite::Repaint::None);
  // From the last entry to the first, so that entries finishing in one step
  // raise their events latest first. Each entry is looked up by its item as
  // its turn comes: the events and the containers' heights run handlers,
  // which may queue, restart or drop entries meanwhile.
  std::vector<ItemRef> queued;
  queued.reserve(animQueue_.size());
  for (const Anim& a : animQueue_) queued.push_back(a.item);
  for (auto it = queued.rbegin(); it != queued.rend(); ++it) {
    const auto entry = std::find_if(animQueue_.begin(), animQueue_.end(), [&](const Anim& a) { return a.item == *it; });
    if (entry == animQueue_.end()) continue;  // a handler dropped it meanwhile
    const Anim a = *entry;
    const double progress =
        a.length <= 0 ? 1.0 : (fw::System::Microseconds() - a.start) / 1000.0 / double(a.length);
    double h = double(a.from) * (1 - progress) + double(a.to) * progress;
    if (h < 0) h = 0;
    fw::DesktopContainer* c = a.item->ChildContainer();
    if (h == double(a.to) || progress >= 1) {
      // The entry leaves the queue before its event, so a failing handler
      // does not see it again at every step, and an item queued again from
      // its handler animates to its new state.
      animQueue_.erase(entry);
      if (a.item->Expanded()) {
        if (c) c->Height(fw::ClampToInt(a.item->ExpandedHeight));
        PositionPanels();
        // The handlers may ask their user, and the window may close meanwhile.
        ItemExpanded(a.item);
        if (fw::Closed(this)) return;
      } else {
        if (c) {
          c->Height(0);
          c->Visible(false);
        }
        PositionPanels();
        ItemCollapsed(a.item);
        if (fw::Closed(this)) return;
      }
    } else if (c) {
      c->Height(fw::ClampToInt(fw::TruncToInt64(h)));
      if (fw::Closed(this)) return;
      c->Refresh(false);
    }
  }
  PositionPanels();
  if (animQueue_.empty()) {
    animTimer_->RunMode(fw::Timer::RunModes::Off);
    // The containers are placed, so ScrollMax counts their final heights.
    try {
      ScrollUpdate();
      if (fw::Closed(this)) return;
    } catch (...) {
      // Dropped: the animation has ended either way.
    }
  }
  // The framework's repaint: the override would drop it while the animation
  // runs.
  BaseCanvas::Refresh(false);
}

void KestovaAccordion::Refresh(bool immediately) {
  if (!IsAnimating()) BaseCanvas::Refresh(immediately);
}

// ---------------------------------------------------------------------------
// 5. Input
// ---------------------------------------------------------------------------

void KestovaAccordion::onOpening() {
  ensureTimer();
  // The base raises Opening, whose handler may close the window.
  BaseCanvas::onOpening();
  if (fw::Closed(this)) return;
  PositionPanels();
}

void KestovaAccordion::onMouseMove(double, double y) {
  if (!Enabled()) {
    if (!hoverItem_) return;
    hoverItem_ = nullptr;
    Refresh(false);
    return;
  }
  ItemRef item = GetItemFromY(y);
  if (item.get() == hoverItem_.get()) return;
  Refresh(false);
  // The question takes the pointer: the Leave it brings while the header
  // left is reported reports it no second time, and the move ends there.
  if (const ItemRef old = hoverItem_) {
    const auto reported = hoverExit_.Report(ItemMouseExit, old);
    if (fw::Closed(this)) return;
    if (reported.pointerLeft) {
      hoverItem_ = nullptr;
      Refresh(false);
      return;
    }
  }
  hoverItem_ = item;
  if (item) ItemMouseEnter(item);
}

void KestovaAccordion::onMouseExit() {
  if (hoverExit_.NoteLeaveIfReporting() || !hoverItem_) return;
  const ItemRef old = hoverItem_;
  hoverItem_ = nullptr;
  Refresh(false);
  ItemMouseExit(old);
}

bool KestovaAccordion::onMouseDown(double, double) { return Enabled(); }

void KestovaAccordion::onMouseUp(double x, double y) {
  // A header the program removed stays hovered until the next move, which
  // raises its ItemMouseExit; the release on it acts on nothing.
  const ItemRef item = fw::HeldItem<ItemRef>(hoverItem_).IfIn(items_);
  if (!item) return;
  const int64_t below = fw::TruncToInt64(y - double(item->Y) / ScaleFactor());
  const fw::HeldItem<ItemRef> clicked(item);
  // The handler may ask its user, and the window may close meanwhile.
  const bool taken = ItemClick(item, fw::TruncToInt64(x), below);
  if (fw::Closed(this)) return;
  if (!taken) {
    // The handler may have taken the item out: nothing left to toggle.
    if (!clicked.In(items_)) return;
    item->Expanded(!item->Expanded());
    if (!animated_) {
      if (item->Expanded()) ItemExpanded(item);
      else ItemCollapsed(item);
      if (fw::Closed(this)) return;
    }
  }
  if (!animated_) Refresh(false);
}

bool KestovaAccordion::onMouseWheel(double, double, int, int deltaY) {
  const int64_t position = scrollPosition_, max = ScrollMax();
  ScrollPosition(fw::AddSat(position, deltaY));
  if (scrollPosition_ != position || ScrollMax() != max) ScrollUpdate();
  return false;
}

void KestovaAccordion::revealFocus(const fw::Rect& where) {
  const double points = fw::RevealScroll(where.Top, where.Height, double(Height()));
  if (points == 0) return;
  // Pixels, rounded away from the current place: the containers stand on
  // whole points, so a part of a point more keeps the control's edge in.
  const double pixels = points * ScaleFactor();
  const int64_t position = scrollPosition_, max = ScrollMax();
  ScrollPosition(fw::AddSat(position, fw::TruncToInt64(points > 0 ? std::ceil(pixels) : std::floor(pixels))));
  // A scroll of the user's, as a wheel turn is: an owner's bar follows.
  if (scrollPosition_ != position || ScrollMax() != max) ScrollUpdate();
}

void KestovaAccordion::onScaleFactorChanged(double) {
  PositionPanels();
  Refresh(false);
}

// ---------------------------------------------------------------------------
// 6. Drawing
// ---------------------------------------------------------------------------

KestovaAccordion::HeaderMetrics KestovaAccordion::MetricsFor(int64_t headerHeight, double s) {
  HeaderMetrics m;
  m.headerHeight = double(headerHeight) * s;
  m.gap = fw::TruncToInt(4 * s);
  m.firstX = fw::TruncToInt(m.gap * 1.2);
  const int e = fw::TruncToInt(12 * s);
  m.expander = fw::Rect(m.firstX + 2 * s, m.headerHeight / 2 - e / 2.0, e, e);
  m.iconSize = fw::TruncToInt(16 * s);
  return m;
}

fw::Color KestovaAccordion::fillColorOf(const KestovaAccordionItem& item) const {
  const bool over = hoverItem_.get() == &item;
  if (item.CustomColors())
    return item.Expanded() ? item.BackgroundColorExpanded() : over ? item.BackgroundColorOver() : item.BackgroundColor();
  if (useCustomColors_) return item.Expanded() ? itemBackColorExpanded_ : over ? itemBackColorOver_ : itemBackColor_;
  return fw::Color::FillColor();
}

fw::Color KestovaAccordion::textColorOf(const KestovaAccordionItem& item) const {
  const bool over = hoverItem_.get() == &item;
  if (item.CustomColors())
    return item.Expanded() ? item.TextColorExpanded() : over ? item.TextColorOver() : item.TextColor();
  if (useCustomColors_) return item.Expanded() ? textColorExpanded_ : over ? textColorOver_ : textColor_;
  return KestovaColors::SystemAware::TextWindow();
}

const fw::Ref<fw::Picture>& KestovaAccordion::expanderPicture(bool large, bool down, fw::Color color) {
  fw::Ref<fw::Picture>& slot = expanders_[{color.ToWord(), large, down}];
  if (!slot) {
    static const auto decode = [](const char* base64) {
      return fw::Picture::FromData(QByteArray::fromBase64(QByteArray(base64)));
    };
    // Only the chevrons' opacity counts; they are decoded once.
    static const fw::Ref<fw::Picture> shapes[2][2] = {
        {decode(KestovaGlyphData::kExpanderForward_16_Palette4), decode(KestovaGlyphData::kExpanderDown_16_Palette4)},
        {decode(KestovaGlyphData::kExpanderForward_32_Palette8), decode(KestovaGlyphData::kExpanderDown_32_Palette8)}};
    slot = KestovaPictureOps::Tint(shapes[large][down], color);
  }
  return slot;
}

void KestovaAccordion::onPaint(fw::Graphics& g, const std::vector<fw::Rect>&) {
  // A copy: a drawing handler that adds or removes items lays the list out
  // again. Each header's item is looked up again, so one removed meanwhile
  // is passed over, and the change's own repaint shows the list it left.
  const Layout l = layout();
  const KestovaSuite::PictureArea area = KestovaSuite::PictureAreaOf(*this);
  const fw::Ref<fw::Picture> picture = area.NewPicture();
  if (!picture) return;
  fw::Graphics& pg = picture->Graphics();
  pg.DrawingColor(useCustomColors_ ? backColor_ : fw::Color::FillColor());
  pg.FillRectangle(area.x, area.y, area.width, area.height);
  for (size_t i = 0; i < l.headers.size(); ++i) {
    const Layout::Header& h = l.headers[i];
    // Only the headers in view cost a drawing; a header at the 64-bit end
    // must not wrap round into view.
    if (h.y >= int64_t(area.y) + area.height || fw::AddSat(h.y, h.height) <= area.y) continue;
    const ItemRef item = refOf(h.item);
    if (!item) continue;
    drawItem(pg, item, h, l, item == items_.back());
  }
  pg.DrawingColor(useCustomColors_ ? borderColor_ : fw::Color::RGB(0, 0, 0, 150));
  pg.FillRectangle(0, 0, double(l.width), 1);
  pg.FillRectangle(0, double(l.height) - 1, double(l.width), 1);
  pg.FillRectangle(0, 0, 1, double(l.height));
  pg.FillRectangle(double(l.width) - 1, 0, 1, double(l.height));
  area.Draw(g, picture);
}

void KestovaAccordion::drawItem(fw::Graphics& g, const ItemRef& item, const Layout::Header& h, const Layout& l,
                                bool last) {
  const double s = l.scale;
  const HeaderMetrics m = MetricsFor(headerHeight_, s);
  const double w = double(l.width), ph = double(h.height);
  g.SaveState();
  g.Translate(0, double(h.y));
  g.ClipToRectangle(0, 0, w, ph);

  // Owners may change the graphics in their handlers; each part starts from
  // the state before them.
  g.SaveState();
  g.DrawingColor(fillColorOf(*item));
  fw::Rect r(0, 0, w, m.headerHeight);
  if (!DrawItemBackground(g, item, r)) g.FillRectangle(r.Left, r.Top, r.Width, r.Height);
  g.RestoreState();

  g.SaveState();
  g.FontName(fontName_);
  g.FontSize(double(fontSize_ == 0 ? 14 : fontSize_) * s);
  g.Bold(bold_);
  g.Italic(italic_);
  g.Underline(underline_);
  const fw::Color text = textColorOf(*item);
  g.DrawingColor(text);
  double x = m.firstX;
  const fw::Ref<fw::Picture> chevron = expanderPicture(s >= 1.5, item->Expanded(), text);
  r = m.expander;
  if (!DrawItemExpander(g, item, r)) {
    g.DrawPicture(chevron, r.Left, r.Top, r.Width, r.Height, 0, 0, chevron->Width(), chevron->Height());
    x = m.firstX + m.expander.Width + m.gap;
  }
  if (const fw::Ref<fw::Picture>& icon = item->Icon()) {
    g.DrawPicture(icon, x, m.headerHeight / 2 - m.iconSize / 2.0, m.iconSize, m.iconSize, 0, 0, icon->Width(),
                  icon->Height());
    x += m.iconSize + m.gap;
  }
  const QString caption = item->Caption();
  if (!caption.isEmpty()) {
    const double tw = double(fw::TruncToInt64(g.TextWidth(caption) + 1));
    const double th = double(fw::TruncToInt64(g.TextHeight(caption, tw)));
    const double baseline = double(fw::TruncToInt64(m.headerHeight / 2 - th / 2 + g.FontAscent()));
    r = fw::Rect(x, baseline, tw, ph);
    if (!DrawItemText(g, item, r)) g.DrawText(caption, r.Left, r.Top, r.Width, false);
  }
  g.RestoreState();

  g.DrawingColor(fw::Color::DarkBevelColor());
  g.FillRectangle(0, 0, w, 1);
  if (item->Expanded()) {
    g.FillRectangle(0, 0, 1, ph);
    g.FillRectangle(w - 1, 0, 1, ph);
  }
  if (item->Expanded() || last) g.FillRectangle(0, ph - 1, w, 1);
  g.RestoreState();
}
