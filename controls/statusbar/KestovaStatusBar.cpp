// KestovaStatusBar
//
//   1. Construction and properties
//   2. Styles
//   3. Items and iteration
//   4. Layout and painting
//   5. Hit test and pointer

#include "controls/statusbar/KestovaStatusBar.h"

#include "framework/core/Exceptions.h"
#include "framework/core/ListIndex.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/Waiting.h"

#include <utility>

using KestovaSuite::Always;
using KestovaSuite::Dirty;

// ---------------------------------------------------------------------------
// 1. Construction and properties
// ---------------------------------------------------------------------------

KestovaStatusBar::KestovaStatusBar() {
  Withhold(fw::ControlEvents::Keys | fw::ControlEvents::Focus | fw::ControlEvents::Activation |
           fw::ControlEvents::MouseDrag | fw::ControlEvents::MouseWheel | fw::ControlEvents::ContextualMenu);
  // The cells laid out anew under a still pointer (a text, an item, the
  // look or the width changed) find the hovered cell again.
  HoverFollowsLayout();
}

KestovaStatusBar::~KestovaStatusBar() = default;

// The setters act on every call, the current value included: a host may
// assign to ask for a repaint.
void KestovaStatusBar::BarBorderColor(fw::Color v) { setProperty(barbordercolor_, v, Dirty::Picture, Always); }
void KestovaStatusBar::BarColor(fw::Color v) { setProperty(barcolor_, v, Dirty::Picture, Always); }
void KestovaStatusBar::Style(Styles v) { setProperty(style_, v, Dirty::Layout, Always); }
void KestovaStatusBar::UseCustomColors(bool v) { setProperty(usecustomcolors_, v, Dirty::Picture, Always); }
void KestovaStatusBar::UseDefaultSystemStyle(bool v) {
  setProperty(usedefaultsystemstyle_, v, Dirty::Layout, Always);
}

void KestovaStatusBar::itemChanged(bool repaint) {
  invalidate(Dirty::Layout, repaint ? KestovaSuite::Repaint::Later : KestovaSuite::Repaint::None);
}

// ---------------------------------------------------------------------------
// 2. Styles
// ---------------------------------------------------------------------------

int64_t KestovaStatusBar::StyleCount() const { return StatusBarLook::kStyleCount; }

QString KestovaStatusBar::StyleName(int64_t index) const {
  const StatusBarLook::StyleRow* r = StatusBarLook::RowOf(index);
  return r ? QString::fromLatin1(r->name) : QString();
}

const StatusBarLook::StyleRow* KestovaStatusBar::row() const {
  return StatusBarLook::RowOf(usedefaultsystemstyle_ ? StatusBarLook::kKDE : int64_t(style_));
}

// ---------------------------------------------------------------------------
// 3. Items and iteration
// ---------------------------------------------------------------------------

void KestovaStatusBar::AddItem(ItemRef item) {
  if (!item) throw fw::NilObjectException("AddItem needs an item");
  item->myOwner = this;
  item->Index(LastIndex() + 1);
  items_.push_back(std::move(item));
  invalidate(Dirty::Layout);
}

void KestovaStatusBar::InsertItem(int64_t index, ItemRef item) {
  if (!item) return;
  fw::CheckInsertPlace(items_, index, [&] {
    return QStringLiteral("InsertItem: index %1 is outside 0 to %2").arg(index).arg(items_.size());
  });
  item->myOwner = this;
  items_.insert(items_.begin() + index, std::move(item));
  invalidate(Dirty::Layout);
}

KestovaStatusBar::ItemRef KestovaStatusBar::Item(int64_t index) const {
  return fw::ElementOrNil(items_, index);
}

int64_t KestovaStatusBar::LastIndex() const { return int64_t(items_.size()) - 1; }

void KestovaStatusBar::RemoveAll() {
  items_.clear();
  invalidate(Dirty::Layout);
}

void KestovaStatusBar::RemoveItem(int64_t index) {
  if (!fw::InList(items_, index)) return;
  items_.erase(items_.begin() + index);
  invalidate(Dirty::Layout);
}

bool KestovaStatusBar::MoveNext() {
  if (++iterationIndex_ > LastIndex()) {
    iterationIndex_ = -1;
    return false;
  }
  return true;
}

KestovaStatusBar::ItemRef KestovaStatusBar::Value() const { return Item(iterationIndex_); }

// ---------------------------------------------------------------------------
// 4. Layout and painting
// ---------------------------------------------------------------------------

const StatusBarLook::Layout& KestovaStatusBar::layout() const {
  return layout_.Get(*this, [&] {
    const double scale = ScaleFactor();
    const double w = std::trunc(double(Width()) * scale), h = std::trunc(double(Height()) * scale);
    const StatusBarLook::StyleRow* r = row();
    StatusBarLook::Layout l = StatusBarLook::Walk(*this, r ? r->items : nullptr, std::max(w, 0.0),
                                                  std::max(h, 0.0), scale);
    // The bounds are public on the items too.
    for (const StatusBarLook::Cell& c : l.cells) {
      c.item->BoundsLeft = c.left;
      c.item->BoundsRight = c.right;
    }
    return l;
  });
}

fw::Ref<fw::Picture> KestovaStatusBar::Repaint() const {
  const StatusBarLook::Layout& l = layout();
  const KestovaSuite::PictureArea area = KestovaSuite::PictureAreaOf(*this);
  fw::Ref<fw::Picture> p = area.NewPicture();
  if (!p) return p;  // no pixel to draw on
  const StatusBarLook::StyleRow* r = row();
  if (!r) return p;  // a Style outside the table: a cleared picture
  const StatusBarLook::Surface s{p->Graphics(), l.width, l.height, area};
  r->background(*this, s);
  StatusBarLook::PaintCells(*this, s, l);
  return p;
}

void KestovaStatusBar::heldPictures(std::vector<const fw::Picture*>& pictures) const {
  for (const ItemRef& item : items_) pictures.push_back(item->Icon().get());
}

void KestovaStatusBar::onPaint(fw::Graphics& g, const std::vector<fw::Rect>&) {
  picture_.Make(*this, [&] { return Repaint(); });
  picture_.Draw(g);
}

void KestovaStatusBar::onScaleFactorChanged(double) { Refresh(); }

void KestovaStatusBar::onOpening() { Open(); }

void KestovaStatusBar::onClosing() { Close(); }

// ---------------------------------------------------------------------------
// 5. Hit test and pointer
// ---------------------------------------------------------------------------

int64_t KestovaStatusBar::cellAt(const std::vector<StatusBarLook::Cell>& cells, double x, double scale) {
  if (!(scale > 0)) return -1;
  for (size_t i = 0; i < cells.size(); ++i) {
    const StatusBarLook::Cell& c = cells[i];
    // -1 alone means no cell (a margin, a separator, a hidden item); a cell
    // that begins left of the bar is drawn and found over what shows of it.
    if (c.left == -1) continue;
    if (x >= double(c.left) / scale && x <= double(c.right) / scale) return int64_t(i);
  }
  return -1;
}

KestovaStatusBar::ItemRef KestovaStatusBar::getItemByCoords(double x) const {
  const StatusBarLook::Layout& l = layout();
  const int64_t i = cellAt(l.cells, x, l.scale);
  return i < 0 ? ItemRef() : l.cells[size_t(i)].item;
}

bool KestovaStatusBar::onMouseDown(double, double) { return true; }

void KestovaStatusBar::onMouseMove(double x, double) {
  ItemRef item = getItemByCoords(x);
  if (item == mouseOverItem_) return;
  // The handlers may ask their user, and the window may close meanwhile.
  // The question takes the pointer: the Leave it brings while the item
  // left is reported reports it no second time, and the move ends there.
  if (const ItemRef left = mouseOverItem_) {
    const auto reported = hoverExit_.Report(ItemMouseExit, left);
    if (fw::Closed(this)) return;
    if (reported.pointerLeft) {
      mouseOverItem_ = nullptr;
      return;
    }
  }
  mouseOverItem_ = item;
  if (item) ItemMouseEnter(item);
}

void KestovaStatusBar::onMouseExit() {
  if (const ItemRef left = mouseOverItem_; !hoverExit_.NoteLeaveIfReporting() && left) {
    ItemMouseExit(left);
    if (fw::Closed(this)) return;
    mouseOverItem_ = nullptr;
  }
  MouseExit();
}

void KestovaStatusBar::onMouseUp(double x, double y) {
  // A release dragged off the bar lets the press go, as everywhere else.
  if (!ContainsPoint(x, y)) return;
  ItemRef item = getItemByCoords(x);
  if (!item) return;
  ItemPressed(item, fw::IsContextualClick() ? 1 : 0);
}

void KestovaStatusBar::onDoublePressed(double x, double y) {
  if (mouseOverItem_)
    ItemDoublePressed(mouseOverItem_);
  else
    DoublePressed(x, y);
}
