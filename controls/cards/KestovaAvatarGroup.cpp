// Avatar group.
//
// Sections:
//   1. Items and walking
//   2. Painting (layout of the row)
//   3. Hit test and pointer

#include "controls/cards/KestovaAvatarGroup.h"

#include "framework/core/Exceptions.h"
#include "framework/core/System.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopApplication.h"

#include <algorithm>
#include <cmath>
#include <limits>

KestovaAvatarGroup::KestovaAvatarGroup() = default;

KestovaAvatarGroup::~KestovaAvatarGroup() = default;

// ---------------------------------------------------------------------------
// 1. Items and walking
// ---------------------------------------------------------------------------

void KestovaAvatarGroup::Add(const ItemRef& item) {
  if (!item) return;
  item->mParent = this;
  item->invalidate();
  items.push_back(item);
  Refresh();
}

int64_t KestovaAvatarGroup::IndexOf(const ItemRef& item) const {
  if (!item) return -1;
  const auto it = std::find(items.begin(), items.end(), item);
  return it == items.end() ? -1 : int64_t(it - items.begin());
}

KestovaAvatarGroup::ItemRef KestovaAvatarGroup::Item(int64_t index) const {
  if (index < 0 || index > LastIndex()) return nullptr;
  return items[size_t(index)];
}

void KestovaAvatarGroup::Remove(const ItemRef& item) {
  if (!item) return;
  RemoveAt(IndexOf(item));
}

void KestovaAvatarGroup::RemoveAt(int64_t index) {
  if (index < 0 || index > LastIndex()) return;
  const ItemRef removed = items[size_t(index)];
  items.erase(items.begin() + index);
  forgetHover(removed);
  Refresh();
}

void KestovaAvatarGroup::RemoveAll() {
  for (const ItemRef& item : items) item->mParent = nullptr;
  const ItemList removed = std::move(items);
  items.clear();
  for (const ItemRef& item : removed) forgetHover(item);
  Refresh();
}

void KestovaAvatarGroup::forgetHover(const ItemRef& removed) {
  // A removed item is no longer drawn on top or reported by a release.
  if (hoverItem && hoverItem == removed && IndexOf(removed) < 0) hoverItem = nullptr;
}

bool KestovaAvatarGroup::MoveNext() {
  ++iterationIndex;
  if (iterationIndex > LastIndex()) {
    iterationIndex = -1;
    return false;
  }
  return true;
}

KestovaAvatarGroup::ItemRef KestovaAvatarGroup::Value() const {
  if (iterationIndex < 0) throw fw::OutOfBoundsException(QStringLiteral("The walk has no current item."));
  return Item(iterationIndex);
}

void KestovaAvatarGroup::invalidateAll() {
  for (const ItemRef& item : items) item->invalidate();
}

// ---------------------------------------------------------------------------
// 2. Painting
// ---------------------------------------------------------------------------

void KestovaAvatarGroup::onOpening() {
  moreItem = fw::New<KestovaAvatarGroupItem>(QStringLiteral("+"));
  moreItem->mParent = this;
  moreItem->invalidate();
  Opening();
}

void KestovaAvatarGroup::onPaint(fw::Graphics& g, const std::vector<fw::Rect>&) {
  hiddenItems.clear();
  if (g.Width() != double(lastWidth) || g.Height() != double(lastHeight)) {
    // New renderings at the new height; each asks for one more paint.
    invalidateAll();
    lastWidth = int64_t(g.Width());
    lastHeight = int64_t(g.Height());
  }

  // An avatar is the control's height wide; each begins three quarters of
  // that after the one before. Elements past M are left out.
  const double S = g.Height();
  const double perAvatar = g.Width() / (S - S / 4);
  const int64_t M = std::isfinite(perAvatar) ? int64_t(std::floor(perAvatar)) - 3
                                             : std::numeric_limits<int64_t>::min();
  double x = 0;
  int64_t N = 0;
  for (int64_t i = 0; i <= LastIndex(); ++i) {
    const ItemRef& item = items[size_t(i)];
    if (!item->Visible) continue;
    if (i > M) {
      item->Bounds.reset();
      hiddenItems.push_back(item);
      ++N;
      continue;
    }
    item->Bounds = fw::Rect(x, 0, S, S);
    // An item without a picture shows its initials rendering in the row.
    const fw::Ref<fw::Picture>& picture = item->value ? item->value : item->valueInitials;
    if (item != hoverItem && picture) g.DrawPicture(picture, x, 0);
    const double width = picture ? picture->PointWidth() : S;
    x += width - S / 4;
  }

  if (moreItem) {
    if (N > 0) {
      // Renamed only when the count changes: a rename renders the item and
      // asks for a paint, which would otherwise never end.
      const QString name = QStringLiteral("+") + QString::number(N);
      if (moreItem->Name() != name) moreItem->Name(name);
      moreItem->Bounds = fw::Rect(x, 0, S, S);
      if (moreItem->valueInitials) g.DrawPicture(moreItem->valueInitials, x, 0);
    } else {
      moreItem->Bounds.reset();
    }
  }

  // The hovered item on top of everything, where it was placed.
  if (hoverItem && hoverItem->Bounds && hoverItem->valueInitials)
    g.DrawPicture(hoverItem->valueInitials, hoverItem->Bounds->Left, 0);
}

// ---------------------------------------------------------------------------
// 3. Hit test and pointer
// ---------------------------------------------------------------------------

namespace {
bool contains(const fw::Rect& r, double x, double y) {
  return x >= r.Left && x <= r.Left + r.Width && y >= r.Top && y <= r.Top + r.Height;
}
}  // namespace

KestovaAvatarGroup::ItemRef KestovaAvatarGroup::itemFromPoint(double x, double y) const {
  if (moreItem && moreItem->Bounds && contains(*moreItem->Bounds, x, y)) return moreItem;
  for (int64_t i = LastIndex(); i >= 0; --i) {
    const ItemRef& item = items[size_t(i)];
    if (item->Visible && item->Bounds && contains(*item->Bounds, x, y)) return item;
  }
  return nullptr;
}

void KestovaAvatarGroup::raiseExit(const ItemRef& item) {
  if (!item) return;
  if (item == moreItem) MouseExitMore(hiddenItems);
  else MouseExitItem(item);
}

void KestovaAvatarGroup::raiseEnter(const ItemRef& item) {
  if (!item) return;
  if (item == moreItem) MouseEnterMore(hiddenItems);
  else MouseEnterItem(item);
}

void KestovaAvatarGroup::onMouseMove(double x, double y) {
  const ItemRef previous = hoverItem;
  hoverItem = itemFromPoint(x, y);

  fw::DesktopApplication* app = fw::DesktopApplication::Current();
  if (app) {
    if (hoverItem) {
      const QString text = hoverItem == moreItem ? QStringLiteral("More...") : hoverItem->Name();
      app->ShowTooltip(text, fw::System::MouseX() + 10, fw::System::MouseY() + 10, true);
    } else {
      app->HideTooltip();
    }
  }

  const bool pressable = hoverItem && (Pressed.IsImplemented() || hoverItem == moreItem);
  MouseCursor(pressable ? fw::System::Cursors::FingerPointer() : fw::System::Cursors::StandardPointer());

  if (hoverItem != previous) {
    raiseExit(previous);
    Refresh();
    raiseEnter(hoverItem);
  }
}

void KestovaAvatarGroup::onMouseExit() {
  raiseExit(hoverItem);
  hoverItem = nullptr;
  if (fw::DesktopApplication* app = fw::DesktopApplication::Current()) app->HideTooltip();
  Refresh();
}

void KestovaAvatarGroup::onMouseUp(double, double) {
  // The item hovered at the last move counts, not the release point.
  if (!hoverItem) return;
  if (hoverItem == moreItem) PressedMore(hiddenItems);
  else Pressed(hoverItem);
}

void KestovaAvatarGroup::onDoublePressed(double, double) {
  if (!hoverItem) return;
  if (hoverItem == moreItem) DoublePressedMore(hiddenItems);
  else DoublePressed(hoverItem);
}
