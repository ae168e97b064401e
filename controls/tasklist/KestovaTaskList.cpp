// KestovaTaskList: the cards, iteration, scrolling, colours, geometry and
// input. The pictures (title bar, cards, icons) are in KestovaTaskListPaint.cpp.
//
//   1. Construction and the item-update interface
//   2. Cards
//   3. Iteration
//   4. Scrolling
//   5. Colours
//   6. Geometry: measure and layout
//   7. Input

#include "controls/tasklist/KestovaTaskList.h"

#include "controls/tasklist/KestovaTaskListFonts.h"
#include "controls/tasklist/KestovaTaskListItemEdit.h"
#include "foundation/base/KestovaPictureOps.h"
#include "framework/core/HeldItem.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/Waiting.h"

#include <algorithm>

namespace {
using fw::TruncToInt;
}  // namespace

// ---------------------------------------------------------------------------
// 1. Construction and the item-update interface
// ---------------------------------------------------------------------------

KestovaTaskList::KestovaTaskList() {
  // Disabled, a move clears the hover state and the wheel stops here,
  // scrolling nothing.
  HandleWhileDisabled(fw::ControlEvents::MouseMove | fw::ControlEvents::MouseWheel);
  // The cards laid out anew (added, removed, measured, a new width) find the
  // part under a still pointer again; the buttons the hover shows are no
  // part of the layout's drops, and the scroll position says so itself.
  HoverFollowsLayout();
}

KestovaTaskList::~KestovaTaskList() = default;

void KestovaTaskList::UpdateProperty(const fw::Variant&, const QString&) {
  // Any change of a card may change its measures.
  invalidate(KestovaSuite::Dirty::Layout);
}

void KestovaTaskList::UpdatePropertyMultiple(const QString&, const fw::Variant&, const fw::Variant&) {}

// ---------------------------------------------------------------------------
// 2. Cards
// ---------------------------------------------------------------------------

void KestovaTaskList::AddItem(const ItemRef& item) {
  if (!item) return;
  item->observe(this, this);
  items_.push_back(item);
  invalidate(KestovaSuite::Dirty::Layout);
}

void KestovaTaskList::InsertItem(int64_t index, const ItemRef& item) {
  if (!item) return;
  index = std::max<int64_t>(index, 0);
  if (index > int64_t(items_.size()) - 1) {
    AddItem(item);
    return;
  }
  item->observe(this, this);
  items_.insert(items_.begin() + index, item);
  invalidate(KestovaSuite::Dirty::Layout);
}

KestovaTaskList::ItemRef KestovaTaskList::Item(int64_t index) const {
  if (index < 0 || index >= int64_t(items_.size())) return {};
  return items_[size_t(index)];
}

int64_t KestovaTaskList::ItemIndex(const ItemRef& item) const {
  if (!item) return -1;
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i].get() == item.get()) return int64_t(i);
  return -1;
}

void KestovaTaskList::RemoveAll() {
  items_.clear();
  invalidate(KestovaSuite::Dirty::Layout);
}

void KestovaTaskList::RemoveItem(const ItemRef& item) {
  const int64_t index = ItemIndex(item);
  if (index >= 0 && index < int64_t(items_.size())) RemoveItem(index);
}

void KestovaTaskList::RemoveItem(int64_t index) {
  if (index < 0 || index >= int64_t(items_.size())) return;
  items_.erase(items_.begin() + index);
  invalidate(KestovaSuite::Dirty::Layout);
}

// ---------------------------------------------------------------------------
// 3. Iteration
// ---------------------------------------------------------------------------

bool KestovaTaskList::MoveNext() {
  ++iterationIndex_;
  if (iterationIndex_ > int64_t(items_.size()) - 1) {
    iterationIndex_ = -1;
    return false;
  }
  return true;
}

KestovaTaskList::ItemRef KestovaTaskList::Value() const { return Item(iterationIndex_); }

// ---------------------------------------------------------------------------
// 4. Scrolling
// ---------------------------------------------------------------------------

namespace {
// The content in points: the title bar, each card with the 2-point gap
// above it, and the gap under the last card.
template <typename M>
double contentHeight(const M& m) {
  double h = m.barHeight / m.scale;
  for (const auto& card : m.cards) h += card.height / m.scale + 2;
  return h + 2;
}
}  // namespace

int64_t KestovaTaskList::GetScrollHeight() const { return fw::TruncToInt64(contentHeight(measure())); }

int64_t KestovaTaskList::GetScrollMax() const {
  return fw::TruncToInt64(Height() - contentHeight(measure()));
}

// ---------------------------------------------------------------------------
// 5. Colours
// ---------------------------------------------------------------------------

fw::Color KestovaTaskList::Darken(fw::Color c, int amount) { return KestovaPictureOps::Darken(c, amount, KestovaPictureOps::ShiftAlpha::Keep); }

fw::Color KestovaTaskList::Lighten(fw::Color c, int amount) { return KestovaPictureOps::Lighten(c, amount, KestovaPictureOps::ShiftAlpha::Keep); }

// ---------------------------------------------------------------------------
// 6. Geometry: measure and layout
// ---------------------------------------------------------------------------

namespace {

void applyFont(fw::Graphics& g, const QString& name, int64_t size, double s, double fallback, bool bold,
               bool italic, bool underline) {
  g.FontName(name);
  g.FontSize(size * s);
  if (g.FontSize() == 0) g.FontSize(fallback * s);
  g.Bold(bold);
  g.Italic(italic);
  g.Underline(underline);
}

int lineCount(const QString& text) {
  if (text.isEmpty()) return 0;
  QString t = text;
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return int(t.count(QLatin1Char('\n'))) + 1;
}

}  // namespace

namespace KestovaTaskListFonts {
// Completed cards draw their texts in italics, and are measured so.
void Title(fw::Graphics& g, const KestovaTaskListItem& item, double s) {
  applyFont(g, item.TitleTextFont(), item.TitleTextSize(), s, 12, item.TitleTextBold(),
            item.TitleTextItalic() || item.Value(), item.TitleTextUnderline());
}
void Content(fw::Graphics& g, const KestovaTaskListItem& item, double s) {
  applyFont(g, item.ContentTextFont(), item.ContentTextSize(), s, 10, item.ContentTextBold(),
            item.ContentTextItalic() || item.Value(), item.ContentTextUnderline());
}
void Bar(fw::Graphics& g, const QString& name, int64_t size, double s, bool bold, bool italic, bool underline) {
  applyFont(g, name, size, s, 12, bold, italic, underline);
}
}  // namespace KestovaTaskListFonts

const KestovaTaskList::Measure& KestovaTaskList::measure() const {
  return measure_.Get(*this, [&] {
    Measure m;
    const double s = ScaleFactor();
    m.scale = s;
    auto scratch = fw::New<fw::Picture>(20, 20);
    fw::Graphics& g = scratch->Graphics();

    KestovaTaskListFonts::Bar(g, titlebarTextFont_, titlebarTextSize_, s, titlebarTextBold_, titlebarTextItalic_,
                              titlebarTextUnderline_);
    m.barWidth = std::max(1, TruncToInt(Width() * s - s));
    m.titleM = TruncToInt(g.TextWidth(title_) + 1);
    m.barHeight = TruncToInt(std::max(g.TextHeight(title_, m.titleM) + 4 * s, 32 * s));

    const int d = TruncToInt(10 * s);
    const int cardWidth = std::max(1, TruncToInt(Width() * s - 8 * s));
    const int wt = TruncToInt(Width() * s - 10 * s - 2 * d);
    const int cb = TruncToInt(16 * s);
    m.cards.reserve(items_.size());
    // Measured in the system's fonts as they are now.
    if (cardHeightsAt_ != std::make_tuple(Width(), s, AppearanceStamp())) {
      cardHeights_.clear();
      cardHeightsAt_ = {Width(), s, AppearanceStamp()};
    }
    std::unordered_map<const KestovaTaskListItem*, CardHeight> heights;
    heights.reserve(items_.size());
    for (const ItemRef& ref : items_) {
      if (!ref) continue;
      const KestovaTaskListItem& item = *ref;
      const auto known = cardHeights_.find(&item);
      int height = 0;
      if (known != cardHeights_.end() && known->second.version == item.version_) {
        height = known->second.height;
      } else {
        const int x0 = item.HasValue() ? TruncToInt(cb + d + d - 4 * s) : 0;
        int h = TruncToInt(8 * s);
        if (!item.Title().isEmpty()) {
          KestovaTaskListFonts::Title(g, item, s);
          h = TruncToInt(h + g.TextHeight(item.Title(), 999));
        }
        if (!item.Content().isEmpty()) {
          // Measured at the width it is drawn at, so that it fits.
          KestovaTaskListFonts::Content(g, item, s);
          h = TruncToInt(h + g.TextHeight(item.Content(), std::max(1, wt - x0)));
        }
        h = TruncToInt(h + 6 * s);
        h = TruncToInt(h + lineCount(item.Content()) * 4 * s);
        int b = TruncToInt(10 * s);
        if (item.CanClose()) b = TruncToInt(b + d + 10 * s);
        if (item.Editable()) b = TruncToInt(b + d + 10 * s);
        if (item.Menu()) b = TruncToInt(b + d + 10 * s);
        height = std::max(1, std::max(h, b));
      }
      heights[&item] = {item.version_, height};
      m.cards.push_back({ref.get(), cardWidth, height});
    }
    // Only the cards listed now are kept: a card freed since cannot be
    // mistaken for a new one at its address (versions never repeat).
    cardHeights_.swap(heights);
    return m;
  });
}

const KestovaTaskList::Layout& KestovaTaskList::layout() const {
  // The layout stamp, size and scale that drop the measure drop this too.
  const KestovaSuite::CacheKey key = KestovaSuite::LayoutKey(*this);
  if (!(key == layoutKey_) || layoutPlace_ != placeStamp_ || layoutEdit_ != editItem.get()) {
    layout_ = computeLayout();
    layoutKey_ = key;
    layoutPlace_ = placeStamp_;
    layoutEdit_ = editItem.get();
  }
  return layout_;
}

KestovaTaskList::Layout KestovaTaskList::computeLayout() const {
  const Measure& m = measure();
  const double s = m.scale;
  Layout l;
  l.title = {0, 0, m.barWidth / s, m.barHeight / s};

  // Title bar buttons, filled in from the right while the pointer is over the bar.
  if (OverTitle()) {
    const int y = TruncToInt(10 * s);
    const double top = m.barHeight / 2.0 - y / 2.0;
    int x = TruncToInt(m.barWidth - 2 * s);
    const auto place = [&](std::optional<fw::Rect>& r) {
      x = TruncToInt(x - y - 10 * s);
      r = fw::Rect(x, top, y, y);
    };
    if (canRemove_) place(l.titleClose);
    if (canEdit_) place(l.titleEdit);
    if (menu_) place(l.titleMenu);
  }

  // Cards, 2 points apart from under the title bar; a positive scroll
  // position counts as 0.
  const int d = TruncToInt(10 * s);
  const int cb = TruncToInt(16 * s);
  const double scroll = double(std::min<int64_t>(scrollPosition_, 0));
  int y = TruncToInt(l.title.Height * s + 2 * s + scroll * s);
  l.cards.reserve(m.cards.size());
  for (const CardMeasure& c : m.cards) {
    KestovaTaskListItem& item = *c.item;
    Layout::Card& card = l.cards.emplace_back();
    card.item = c.item;
    card.top = y;
    card.width = c.width;
    card.height = c.height;
    item.rect = fw::Rect(4, y / s, c.width / s, c.height / s);
    const bool edited = editItem.get() == c.item;
    const double left = 4 * s;
    if (!edited && hovered_.item.get() == c.item) {
      int top = TruncToInt(10 * s);
      const double bx = left + c.width - 2 * d;
      if (item.CanClose()) {
        card.close = fw::Rect(bx, y + top, d, d);
        top += 2 * d;
      }
      if (canEdit_) {
        card.edit = fw::Rect(bx, y + top, d, d);
        top += 2 * d;
      }
      if (item.Menu()) card.menu = fw::Rect(bx, y + top, d, d);
    }
    if (!edited && item.HasValue()) card.check = fw::Rect(left + d, y + (c.height / 2.0 - cb / 2.0), cb, cb);
    y = TruncToInt(c.height + y + 2 * s);
  }
  return l;
}

fw::Rect KestovaTaskList::TitleRect() const { return layout().title; }

KestovaTaskList::ItemRef KestovaTaskList::itemFromXY(double x, double y) const {
  layout();  // the cards' rectangles are current
  const fw::Point p(x, y);
  for (const ItemRef& item : items_)
    if (item && item->rect && item->rect->Contains(p)) return item;
  return {};
}

bool KestovaTaskList::isOver(const fw::Point& p, const std::optional<fw::Rect>& r) const {
  if (!r) return false;
  const double s = ScaleFactor();
  return fw::Rect(r->Left / s, r->Top / s, r->Width / s, r->Height / s).Contains(p);
}

const KestovaTaskList::Layout::Card* KestovaTaskList::cardOf(const KestovaTaskListItem* item) const {
  // A card listed twice holds the rectangle of its last listing.
  const std::vector<Layout::Card>& cards = layout().cards;
  for (auto it = cards.rbegin(); it != cards.rend(); ++it)
    if (it->item == item) return &*it;
  return nullptr;
}

KestovaTaskList::Hit KestovaTaskList::partAt(double x, double y) const {
  // The rectangles tested are those of the layout as drawn now.
  const Layout& l = layout();
  const fw::Point p(x, y);
  if (l.title.Contains(p)) {
    if (isOver(p, l.titleClose)) return {Part::TitleClose, {}};
    if (isOver(p, l.titleEdit)) return {Part::TitleEdit, {}};
    if (isOver(p, l.titleMenu)) return {Part::TitleMenu, {}};
    return {Part::Title, {}};
  }
  const ItemRef item = itemFromXY(x, y);
  if (!item) return {};
  if (const Layout::Card* card = cardOf(item.get())) {
    if (isOver(p, card->check)) return {Part::Check, item};
    if (isOver(p, card->close)) return {Part::Close, item};
    if (isOver(p, card->edit)) return {Part::Edit, item};
    if (isOver(p, card->menu)) return {Part::Menu, item};
  }
  return {Part::Card, item};
}

std::optional<fw::Rect> KestovaTaskList::PartBounds(const ItemRef& item, Part part) const {
  const Layout& l = layout();
  const Layout::Card* card = item ? cardOf(item.get()) : nullptr;
  switch (part) {
    case Part::TitleClose: return item ? std::nullopt : l.titleClose;
    case Part::TitleEdit: return item ? std::nullopt : l.titleEdit;
    case Part::TitleMenu: return item ? std::nullopt : l.titleMenu;
    case Part::Check: return card ? card->check : std::nullopt;
    case Part::Close: return card ? card->close : std::nullopt;
    case Part::Edit: return card ? card->edit : std::nullopt;
    case Part::Menu: return card ? card->menu : std::nullopt;
    case Part::None:
    case Part::Title:
    case Part::Card: break;
  }
  return std::nullopt;
}

// ---------------------------------------------------------------------------
// 7. Input
// ---------------------------------------------------------------------------

void KestovaTaskList::hoverChanged() {
  ++placeStamp_;
  invalidate(KestovaSuite::Dirty::Repaint);
}

void KestovaTaskList::hover(const Hit& hit) {
  if (hit == hovered_) return;
  hovered_ = hit;
  hoverChanged();
}

void KestovaTaskList::clearHover() { hover({}); }

bool KestovaTaskList::onMouseDown(double, double) {
  pressHeld_ = true;
  return true;
}

void KestovaTaskList::onMouseExit() { clearHover(); }

void KestovaTaskList::onMouseMove(double x, double y) {
  if (!Enabled()) {
    clearHover();
    return;
  }
  // Buttons that appear with this move's repaint answer from the next move.
  hover(partAt(x, y));
  // A held pointer coming back moves no more before its release (drags
  // leave the hover alone): the buttons its card shows under it answer at
  // once, so the release there acts on the button it is over.
  if (pressHeld_) hover(partAt(x, y));
}

void KestovaTaskList::onPointerRests(double x, double y) {
  onMouseMove(x, y);
  if (Enabled()) hover(partAt(x, y));
}

void KestovaTaskList::onMouseUp(double, double) {
  pressHeld_ = false;
  const ItemRef card = hovered_.item;
  // A card the program removed stays hovered until the next move finds
  // what lies under the pointer; the release on it acts on nothing.
  if (card && ItemIndex(card) < 0) return;
  switch (hovered_.part) {
    case Part::TitleClose: ClickClose(); break;
    case Part::TitleEdit: ClickEdit(); break;
    case Part::TitleMenu:
      if (const MenuRef menu = menu_) {  // the handler may change Menu
        // The list may go with its window while the menu is up.
        const MenuRef chosen = menu->PopUpOver(this);
        if (fw::Closed(this)) return;
        if (chosen) MenuAction(chosen);
      }
      break;
    case Part::Check:
      card->Value(!card->Value());
      ItemValueChange(card);
      break;
    case Part::Close:
      // The handlers may ask their user, and the window may close meanwhile.
      if (const auto kept = ItemClickClose(card); !fw::Closed(this) && !kept) {
        const int64_t index = ItemIndex(card);
        if (index >= 0) RemoveItem(index);
      }
      break;
    case Part::Edit:
      if (!card->Editable()) return;
      if (const bool taken = ItemClickEdit(card); fw::Closed(this) || taken) return;
      // The handler may have taken the card out: no editor over nothing.
      if (ItemIndex(card) < 0) return;
      editItem = card;
      ++placeStamp_;
      layout();  // the card's rectangle, for the editor to cover
      new KestovaTaskListItemEdit(card, this);
      invalidate(KestovaSuite::Dirty::Repaint);
      break;
    case Part::Menu:
      if (const MenuRef menu = card->Menu()) {
        // The list may go with its window while the menu is up, or the
        // card from the list: a card it no longer holds is not named.
        const fw::HeldItem<ItemRef> held(card);
        const MenuRef chosen = menu->PopUpOver(this);
        if (fw::Closed(this)) return;
        if (chosen && held.In(items_)) ItemMenuAction(card, chosen);
      }
      break;
    case Part::Card: ItemClick(card); break;
    case Part::None:
    case Part::Title: break;
  }
}

bool KestovaTaskList::editorOpen() const {
  for (const KestovaTaskListItemEdit* editor : findChildren<KestovaTaskListItemEdit*>())
    if (!editor->isHidden()) return true;
  return false;
}

bool KestovaTaskList::onMouseWheel(double, double, int, int deltaY) {
  // An open in-place editor keeps the cards still, so it stays over its
  // card (the scroll bar, the program's, still scrolls).
  if (!Enabled() || editorOpen()) return true;
  // In double and saturated: a position at the 64-bit ends may not wrap.
  ScrollPosition(fw::TruncToInt64(double(scrollPosition_) - deltaY * 10.0));
  if (scrollPosition_ > 0) ScrollPosition(0);
  const int64_t lowest = GetScrollMax();
  if (scrollPosition_ < lowest) ScrollPosition(lowest);
  ScrollChange(scrollPosition_, GetScrollMax());
  return true;
}
