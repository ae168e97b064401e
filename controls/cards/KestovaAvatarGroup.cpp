// Avatar group.
//
// Sections:
//   1. Items and walking
//   2. Layout of the row
//   3. Painting
//   4. Hit test and pointer

#include "controls/cards/KestovaAvatarGroup.h"

#include "framework/core/Exceptions.h"
#include "framework/core/HeldItem.h"
#include "framework/core/ListIndex.h"
#include "framework/core/System.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopApplication.h"
#include "framework/ui/Waiting.h"

#include <algorithm>
#include <cmath>
#include <limits>

KestovaAvatarGroup::KestovaAvatarGroup() {
  Withhold(fw::ControlEvents::MouseEnter | fw::ControlEvents::MouseDrag | fw::ControlEvents::Keys |
           fw::ControlEvents::MouseWheel | fw::ControlEvents::Activation | fw::ControlEvents::Focus |
           fw::ControlEvents::ScaleFactorChanged);
  moreItem_ = fw::New<KestovaAvatarGroupItem>(QStringLiteral("+"));
  moreItem_->group_ = this;
  // The avatars laid out anew under a still pointer find the hovered one
  // again.
  HoverFollowsLayout();
}

KestovaAvatarGroup::~KestovaAvatarGroup() = default;

// ---------------------------------------------------------------------------
// 1. Items and walking
// ---------------------------------------------------------------------------

void KestovaAvatarGroup::Add(const ItemRef& item) {
  if (!item) return;
  item->group_ = this;
  item->invalidate();
  items_.push_back(item);
  invalidate(KestovaSuite::Dirty::Layout);
  applyLayout();
}

int64_t KestovaAvatarGroup::IndexOf(const ItemRef& item) const {
  if (!item) return -1;
  const auto it = std::find(items_.begin(), items_.end(), item);
  return it == items_.end() ? -1 : int64_t(it - items_.begin());
}

KestovaAvatarGroup::ItemRef KestovaAvatarGroup::Item(int64_t index) const {
  return fw::ElementOrNil(items_, index);
}

void KestovaAvatarGroup::Remove(const ItemRef& item) {
  if (!item) return;
  RemoveAt(IndexOf(item));
}

void KestovaAvatarGroup::RemoveAt(int64_t index) {
  if (!fw::InList(items_, index)) return;
  items_.erase(items_.begin() + index);
  invalidate(KestovaSuite::Dirty::Layout);
  applyLayout();
}

void KestovaAvatarGroup::RemoveAll() {
  for (const ItemRef& item : items_) item->group_ = nullptr;
  items_.clear();
  invalidate(KestovaSuite::Dirty::Layout);
  applyLayout();
}

KestovaAvatarGroup::ItemRef KestovaAvatarGroup::heldHover() const {
  // A removed item stays hovered until the next move, which raises its
  // MouseExitItem; meanwhile it is neither drawn nor pressed.
  if (hoverItem_ == moreItem_) return hoverItem_;
  return hoverItem_ && IndexOf(hoverItem_) >= 0 ? hoverItem_ : nullptr;
}

bool KestovaAvatarGroup::MoveNext() {
  ++iterationIndex_;
  if (iterationIndex_ > LastIndex()) {
    iterationIndex_ = -1;
    return false;
  }
  return true;
}

KestovaAvatarGroup::ItemRef KestovaAvatarGroup::Value() const {
  if (iterationIndex_ < 0) throw fw::OutOfBoundsException(QStringLiteral("The walk has no current item."));
  return Item(iterationIndex_);
}

// ---------------------------------------------------------------------------
// 2. Layout of the row
// ---------------------------------------------------------------------------

const KestovaAvatarGroup::Layout& KestovaAvatarGroup::layout() const {
  const auto make = [&] { return computeLayout(); };
  const Layout& l = layout_.Get(*this, make);
  // Visible is a plain field of the items: a change shows only here.
  bool same = l.visible.size() == items_.size();
  for (size_t i = 0; same && i < items_.size(); ++i) same = l.visible[i] == items_[i]->Visible;
  if (same) return l;
  layout_.Drop();
  return layout_.Get(*this, make);
}

KestovaAvatarGroup::Layout KestovaAvatarGroup::computeLayout() const {
  // An avatar is the control's height wide; each begins three quarters of
  // that after the one before. Elements past M are left out.
  Layout l;
  const double S = Height();
  const double perAvatar = Width() / (S - S / 4);
  const int64_t M = std::isfinite(perAvatar) ? int64_t(std::floor(perAvatar)) - 3
                                             : std::numeric_limits<int64_t>::min();
  double x = 0;
  for (int64_t i = 0; i < int64_t(items_.size()); ++i) {
    const ItemRef& item = items_[size_t(i)];
    l.visible.push_back(item->Visible);
    if (!item->Visible) continue;
    if (i > M) {
      l.hidden.push_back(item);
      continue;
    }
    l.shown.push_back({item, fw::Rect(x, 0, S, S)});
    x += S - S / 4;
  }
  if (!l.hidden.empty()) {
    l.more = fw::Rect(x, 0, S, S);
    l.moreName = QStringLiteral("+") + QString::number(l.hidden.size());
  }
  return l;
}

std::optional<fw::Rect> KestovaAvatarGroup::boundsOf(const ItemRef& item) const {
  const Layout& l = layout();
  if (item == moreItem_) return l.more;
  for (const Placed& p : l.shown)
    if (p.item == item) return p.bounds;
  return std::nullopt;
}

void KestovaAvatarGroup::applyLayout() {
  // Renamed only when the count changes: a rename renders the item again.
  const Layout& l = layout();
  if (l.more && moreItem_->Name() != l.moreName) moreItem_->Name(l.moreName);
}

void KestovaAvatarGroup::sizeChanged(QSize oldSize) {
  BaseCanvas::sizeChanged(oldSize);
  applyLayout();
}

// ---------------------------------------------------------------------------
// 3. Painting
// ---------------------------------------------------------------------------

void KestovaAvatarGroup::onPaint(fw::Graphics& g, const std::vector<fw::Rect>&) {
  const Layout& l = layout();
  for (const Placed& p : l.shown) {
    if (p.item == hoverItem_) continue;
    // An item without a picture shows its initials rendering in the row.
    const fw::Ref<fw::Picture>& picture = p.item->rendering(false);
    const fw::Ref<fw::Picture>& shown = picture ? picture : p.item->rendering(true);
    if (shown) g.DrawPicture(shown, p.bounds.Left, 0);
  }
  if (l.more) {
    if (const fw::Ref<fw::Picture>& picture = moreItem_->rendering(true)) g.DrawPicture(picture, l.more->Left, 0);
  }
  // The hovered item on top of everything, where it was placed.
  if (hoverItem_) {
    const std::optional<fw::Rect> bounds = boundsOf(hoverItem_);
    const fw::Ref<fw::Picture>& picture = hoverItem_->rendering(true);
    if (bounds && picture) g.DrawPicture(picture, bounds->Left, 0);
  }
  // Items hidden or shown again behind the row's back: the more item is
  // renamed after this paint, never during it.
  if (l.more && moreItem_->Name() != l.moreName) AfterPaint([this] { applyLayout(); });
}

// ---------------------------------------------------------------------------
// 4. Hit test and pointer
// ---------------------------------------------------------------------------

KestovaAvatarGroup::ItemRef KestovaAvatarGroup::itemFromPoint(double x, double y) const {
  const Layout& l = layout();
  if (l.more && l.more->Contains({x, y})) return moreItem_;
  for (auto it = l.shown.rbegin(); it != l.shown.rend(); ++it)
    if (it->bounds.Contains({x, y})) return it->item;
  return nullptr;
}

void KestovaAvatarGroup::raiseExit(const ItemRef& item) {
  if (!item) return;
  if (item == moreItem_) MouseExitMore(layout().hidden);
  else MouseExitItem(item);
}

void KestovaAvatarGroup::raiseEnter(const ItemRef& item) {
  if (!item) return;
  if (item == moreItem_) MouseEnterMore(layout().hidden);
  else MouseEnterItem(item);
}

void KestovaAvatarGroup::onMouseMove(double x, double y) {
  const ItemRef previous = hoverItem_;
  hoverItem_ = itemFromPoint(x, y);

  fw::DesktopApplication* app = fw::DesktopApplication::Current();
  if (app) {
    if (hoverItem_) {
      const QString text = hoverItem_ == moreItem_ ? QStringLiteral("More...") : hoverItem_->Name();
      app->ShowTooltip(text, fw::System::MouseX() + 10, fw::System::MouseY() + 10, true);
    } else {
      app->HideTooltip();
    }
  }

  const bool pressable = hoverItem_ && (Pressed.IsImplemented() || hoverItem_ == moreItem_);
  MouseCursor(pressable ? fw::System::Cursors::FingerPointer() : fw::System::Cursors::StandardPointer());

  if (hoverItem_ != previous) {
    // The question takes the pointer: the Leave it brings while the avatar
    // left is reported reports none (the one now under the pointer was not
    // entered yet), and the move ends there.
    const auto reported = hoverExit_.Around([&] { raiseExit(previous); });
    if (fw::Closed(this)) return;
    if (reported.pointerLeft) {
      hoverItem_ = nullptr;
      if (fw::DesktopApplication* app = fw::DesktopApplication::Current()) app->HideTooltip();
      Refresh();
      return;
    }
    Refresh();
    raiseEnter(hoverItem_);
  }
}

void KestovaAvatarGroup::onMouseExit() {
  if (hoverExit_.NoteLeaveIfReporting()) return;
  const ItemRef left = hoverItem_;  // a copy: the handler may change the hover
  raiseExit(left);
  if (fw::Closed(this)) return;
  hoverItem_ = nullptr;
  if (fw::DesktopApplication* app = fw::DesktopApplication::Current()) app->HideTooltip();
  Refresh();
}

// The item is handed on as a copy: a handler's menu takes the pointer, and
// the group's Leave clears the hover.
void KestovaAvatarGroup::onMouseUp(double, double) {
  // The item hovered at the last move counts, not the release point.
  const ItemRef item = heldHover();
  if (!item) return;
  if (item == moreItem_) PressedMore(layout().hidden);
  else Pressed(item);
}

void KestovaAvatarGroup::onDoublePressed(double, double) {
  const ItemRef item = heldHover();
  if (!item) return;
  if (item == moreItem_) DoublePressedMore(layout().hidden);
  else DoublePressed(item);
}
