#include "controls/ribbon/KestovaRibbon.h"

#include "framework/core/Exceptions.h"
#include "framework/core/HeldItem.h"
#include "framework/core/HeldWalk.h"
#include "framework/core/ListIndex.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/values/Encodings.h"
#include "framework/values/Text.h"

#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <functional>
#include <typeinfo>

namespace {


// The corner tick of n x n pixels: black, a right triangle with its right
// angle bottom right, half opaque along its diagonal.
fw::Ref<fw::Picture> tickBitmap(int n) {
  QImage image(n, n, QImage::Format_ARGB32);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x)
      image.setPixel(x, y, qRgba(0, 0, 0, x + y >= n ? 255 : x + y == n - 1 ? 127 : 0));
  return fw::Picture::FromQImage(image);
}

// The drop-down caret of n x n pixels: a black triangle pointing down, as
// wide as the square. At 12 pixels its flat top spans rows 2 and 3, each
// row below is a pixel narrower on each side, and row 8 holds the faint
// point (columns 5 and 6); soft edges.
fw::Ref<fw::Picture> caretBitmap(int n) {
  QImage image(n, n, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  const double k = n / 12.0;
  p.drawPolygon(QPolygonF({QPointF(0.5 * k, 2 * k), QPointF(11.5 * k, 2 * k), QPointF(11.5 * k, 3 * k),
                           QPointF(6 * k, 8.5 * k), QPointF(0.5 * k, 3 * k)}));
  p.end();
  return fw::Picture::FromQImage(image);
}

QString captionOf(const KestovaRibbonItem& item) {
  if (auto* tab = dynamic_cast<const KestovaRibbonTab*>(&item)) return tab->Caption();
  if (auto* group = dynamic_cast<const KestovaRibbonGroup*>(&item)) return group->Caption();
  if (auto* button = dynamic_cast<const KestovaRibbonButton*>(&item)) return button->Caption();
  return {};
}

using Match = std::function<bool(const KestovaRibbonItem&)>;

// The first tab, group or button inside item (not item itself) that
// matches: a container before its children, a column searched at its place
// in its group; columns, separators and hosted items are never returned.
KestovaRibbon::ItemRef findIn(const KestovaRibbon::ItemRef& item, const Match& match) {
  if (auto tab = fw::As<KestovaRibbonTab>(item)) {
    for (int64_t i = 0; i < tab->Count(); ++i) {
      const fw::Ref<KestovaRibbonGroup> group = tab->Child(i);
      if (!group) continue;
      if (match(*group)) return group;
      if (KestovaRibbon::ItemRef found = findIn(group, match)) return found;
    }
    return nullptr;
  }
  const bool inGroup = bool(fw::As<KestovaRibbonGroup>(item));
  auto branch = fw::As<KestovaRibbonBranch<KestovaRibbonItem>>(item);
  if (!branch) return nullptr;
  for (int64_t i = 0; i < branch->Count(); ++i) {
    const KestovaRibbon::ItemRef child = branch->Child(i);
    if (!child) continue;
    if (inGroup && fw::As<KestovaRibbonColumn>(child)) {
      if (KestovaRibbon::ItemRef found = findIn(child, match)) return found;
    } else if (fw::As<KestovaRibbonButton>(child) && match(*child)) {
      return child;
    }
  }
  return nullptr;
}

}  // namespace

KestovaRibbon::KestovaRibbon() {
  // Keys and drags are not the ribbon's: a key passes on to the window.
  // The pointer is the ribbon's own (the wheel passes on), and so is the
  // change of scale factor, which only repaints.
  Withhold(fw::ControlEvents::KeyDown | fw::ControlEvents::KeyUp | fw::ControlEvents::Drag | fw::ControlEvents::Mouse |
           fw::ControlEvents::ScaleFactorChanged);
}

KestovaRibbon::~KestovaRibbon() = default;

// ---- Opening ------------------------------------------------------------------------

void KestovaRibbon::onOpening() {
  iconDropdownTick_ = retinaPicture(10, {tickBitmap(8), tickBitmap(16), tickBitmap(24)});
  iconDropdownCaret_ = retinaPicture(12, {caretBitmap(12), caretBitmap(24), caretBitmap(36)});
  markCache_.clear();
  tabCaretBounds_ = fw::Rect();
  BaseCanvas::onOpening();
}

fw::Ref<fw::Picture> KestovaRibbon::buildRetinaPicture(int64_t size, const std::vector<QString>& pictures) {
  std::vector<fw::Ref<fw::Picture>> bitmaps;
  for (const QString& text : pictures) {
    fw::Ref<fw::Picture> bitmap = fw::Picture::FromData(fw::DecodeBase64(text));
    if (!bitmap) throw fw::UnsupportedFormatException(QStringLiteral("The text is no Base64 picture file"));
    bitmaps.push_back(std::move(bitmap));
  }
  return retinaPicture(size, bitmaps);
}

fw::Ref<fw::Picture> KestovaRibbon::retinaPicture(int64_t size, const std::vector<fw::Ref<fw::Picture>>& bitmaps) {
  // Out of range stays out of range (the picture refuses it) instead of
  // wrapping into a valid int.
  const int side = int(std::clamp<int64_t>(size, 0, fw::Picture::kMaxSide + 1));
  return fw::New<fw::Picture>(side, side, bitmaps);
}

// ---- Layout -------------------------------------------------------------------------

KestovaRibbon::Layout KestovaRibbon::computeLayout() const {
  const double sf = ScaleFactor();
  const double width = fw::TruncToInt(Width() * sf);
  const double height = fw::TruncToInt(Height() * sf);
  const double bar = tabBarVisible_ ? fw::TruncToInt(24 * sf) : 0;
  return {fw::Rect(0, bar, width, std::max(0.0, height - bar))};
}

// ---- Tabs ---------------------------------------------------------------------------

void KestovaRibbon::AddTab(const TabRef& tab) {
  if (!tab) fw::ThrowNilObject("KestovaRibbonTab");
  tabs_.push_back(tab);
  tab->mObserver(this);
  Refresh();
}

KestovaRibbon::TabRef KestovaRibbon::Tab(int64_t index) const {
  return fw::ElementOrNil(tabs_, index);
}

void KestovaRibbon::Remove(const TabRef& tab) {
  if (!tab) return;
  const auto it = std::find(tabs_.begin(), tabs_.end(), tab);
  if (it == tabs_.end()) return;
  removeAt(it - tabs_.begin());
}

void KestovaRibbon::Remove(int64_t index) {
  if (!fw::InList(tabs_, index)) return;
  removeAt(index);
}

void KestovaRibbon::removeAt(int64_t i) {
  const TabRef tab = tabs_[size_t(i)];
  // Hiding the tab's hosted controls runs a focused field's FocusLost,
  // whose handler may change the tabs: the tab is taken out where it then
  // stands, and not at all once the handler took it out itself.
  if (tab == selectedTab_) rectsHide();
  if (fw::Closed(this)) return;
  const int64_t at = fw::EraseHeld(tabs_, tab, i);
  if (at < 0) return;
  // The selection moves to the tab before (or the first) whichever tab went.
  SelectedTab(Tab(at > 0 ? at - 1 : 0));
}

void KestovaRibbon::RemoveAll() {
  // The tabs that stand now go. Hiding a focused field runs its FocusLost,
  // whose handler may change the tabs: a tab it added is its own and stays.
  const std::vector<TabRef> standing = tabs_;
  rectsHide();
  if (fw::Closed(this)) return;
  for (const TabRef& tab : standing) fw::EraseHeld(tabs_, tab);
  SelectedTab(nullptr);
}

bool KestovaRibbon::MoveNext() {
  ++iterationIndex_;
  if (iterationIndex_ > LastTabIndex()) {
    iterationIndex_ = -1;
    return false;
  }
  return true;
}

fw::Variant KestovaRibbon::Value() const {
  if (iterationIndex_ < 0) throw fw::OutOfBoundsException(QStringLiteral("No tab at the cursor"));
  return fw::Variant(Tab(iterationIndex_));
}

// ---- Properties ---------------------------------------------------------------------

void KestovaRibbon::LockUpdate(bool v) {
  lockUpdate_ = v;
  if (!v) Refresh();
}

void KestovaRibbon::SelectedTab(const TabRef& tab) {
  selectedTab_ = tab;
  rectsHide();  // a focused field's FocusLost may close the window
  if (fw::Closed(this)) return;
  Refresh();
  TabChange();
}

void KestovaRibbon::StaticButton(const ButtonRef& button) {
  staticButton_ = button;
  Refresh();
}

void KestovaRibbon::TabBarVisible(bool v) {
  tabBarVisible_ = v;
  invalidate(KestovaSuite::Dirty::Layout);
}

// ---- Change notification -------------------------------------------------------------

void KestovaRibbon::UpdateProperty(const fw::Variant&, const QString&) {
  Refresh();
  AfterPaint([this] { rectsUpdate(); });
}

// ---- Class tests --------------------------------------------------------------------

bool KestovaRibbon::IsContainer(const KestovaRibbonItem& item) {
  return typeid(item) == typeid(KestovaRibbonColumn);
}

bool KestovaRibbon::IsControl(const KestovaRibbonItem& item) {
  const std::type_info& t = typeid(item);
  return t == typeid(KestovaRibbonButton) || t == typeid(KestovaRibbonButtonLarge) ||
         t == typeid(KestovaRibbonButtonSmall) || t == typeid(KestovaRibbonButtonTool) ||
         t == typeid(KestovaRibbonControl) || t == typeid(KestovaRibbonContainer);
}

bool KestovaRibbon::IsDecorator(const KestovaRibbonItem& item) {
  return typeid(item) == typeid(KestovaRibbonSeparator);
}

// ---- Layout rules -------------------------------------------------------------------

int64_t KestovaRibbon::getGroupWidth(const fw::Ref<KestovaRibbonGroup>& group) const {
  if (!group) return 0;
  const QString& text = group->Width();
  const double sf = ScaleFactor();
  // Whole points within MinWidth, then MaxWidth (which wins), scaled.
  const auto bounded = [&](double points) {
    int64_t w = fw::TruncToInt64(std::max(points, double(group->MinWidth())));
    if (group->MaxWidth() > -1) w = std::min(w, group->MaxWidth());
    return fw::TruncToInt64(double(w) * sf);
  };
  if (text.compare(QLatin1String("flex"), Qt::CaseInsensitive) == 0) return -1;
  if (fw::IsNumeric(fw::Variant(text))) return bounded(fw::Val(text));
  if (text.indexOf(QLatin1Char('%')) > 0) {
    const double percent = fw::Val(text.left(text.size() - 1));
    const double content = layout().tabArea.Width / sf;
    return bounded(std::floor(content / 100 * percent));
  }
  return 0;
}

bool KestovaRibbon::hasHiddenItems(const ItemRef& item) {
  if (!fw::As<KestovaRibbonGroup>(item) && !fw::As<KestovaRibbonColumn>(item)) return false;
  const auto branch = fw::As<KestovaRibbonBranch<KestovaRibbonItem>>(item);
  for (int64_t i = 0; i < branch->Count(); ++i) {
    const ItemRef child = branch->Child(i);
    if (!child) continue;
    if (IsContainer(*child)) {
      if (hasHiddenItems(child)) return true;
    } else if (fw::As<KestovaRibbonButton>(child)) {
      return true;
    }
  }
  return false;
}

// ---- Finding ------------------------------------------------------------------------

KestovaRibbon::ItemRef KestovaRibbon::FindByCaption(const QString& caption) const {
  for (const TabRef& tab : tabs_) {
    if (captionOf(*tab).contains(caption, Qt::CaseInsensitive)) return tab;
    if (ItemRef found = findInCaption(tab, caption)) return found;
  }
  return nullptr;
}

KestovaRibbon::ItemRef KestovaRibbon::FindByTag(const fw::Variant& value) const {
  for (const TabRef& tab : tabs_) {
    if (tab->Tag == value) return tab;
    if (ItemRef found = findInTag(tab, value)) return found;
  }
  return nullptr;
}

bool KestovaRibbon::holdsButton(const ItemRef& button) const {
  return fw::HeldItem<ItemRef>(button).HeldBy([this](const ItemRef& held) {
    // The tab bar's own button lies in no tab.
    if (staticButton_ && staticButton_.get() == held.get()) return true;
    for (const TabRef& tab : tabs_)
      if (findIn(tab, [&held](const KestovaRibbonItem& i) { return &i == held.get(); })) return true;
    return false;
  });
}

KestovaRibbon::ItemRef KestovaRibbon::findInCaption(const ItemRef& item, const QString& caption) {
  return findIn(item, [&](const KestovaRibbonItem& i) { return captionOf(i).contains(caption, Qt::CaseInsensitive); });
}

KestovaRibbon::ItemRef KestovaRibbon::findInTag(const ItemRef& item, const fw::Variant& value) {
  return findIn(item, [&](const KestovaRibbonItem& i) { return i.Tag == value; });
}

// ---- Hosted controls ------------------------------------------------------------------

fw::DesktopUIControl* KestovaRibbon::hostedChild(const KestovaRibbonItem* item) {
  if (auto* control = dynamic_cast<const KestovaRibbonControl*>(item)) return control->Child();
  if (auto* container = dynamic_cast<const KestovaRibbonContainer*>(item)) return container->Child();
  return nullptr;
}

void KestovaRibbon::rectsUpdate() {
  // A child's geometry and Visible may run the program's handlers (its
  // Resized, a field's FocusLost), which may change the tabs and their
  // items, and so lay them out and place them again: the pass walks its own
  // copy, and once a pass has run inside it, it leaves the children to that
  // one.
  const int64_t pass = ++placingPasses_;
  const auto overtaken = [this, pass] { return placingPasses_ != pass || fw::Closed(this); };
  hideUnplaced();
  if (overtaken()) return;
  fw::ForEachHeld(rectChildren_, [&](const ItemRef& item) {
    fw::DesktopUIControl* child = hostedChild(item.get());
    // A hosted item without a control (or whose control is gone) has
    // nothing to place; one never laid out has no frame yet.
    if (!child || !item->bounds) return true;
    if (child->Parent() != static_cast<fw::ControlParent*>(this)) child->Parent(this);
    if (overtaken()) return false;
    // Whole points, written only where they differ, so a placed child is
    // never touched again (no re-layout, no flicker).
    const fw::Rect r = *item->bounds;
    const int left = fw::TruncToInt(r.Left), top = fw::TruncToInt(r.Top);
    const int height = fw::TruncToInt(r.Height), width = fw::TruncToInt(r.Width);
    if (child->Left() != left) child->Left(left);
    if (overtaken()) return false;
    if (child->Top() != top) child->Top(top);
    if (overtaken()) return false;
    if (child->Height() != height) child->Height(height);
    if (overtaken()) return false;
    if (child->Width() != width) child->Width(width);
    if (overtaken()) return false;
    // A child the layout put out of view is not shown: shown there, Tab
    // and the keys would reach a control nobody sees.
    const bool shown = r.Top > kOutOfView;
    if (child->Visible() != shown) child->Visible(shown);
    return !overtaken();
  });
}

void KestovaRibbon::hideUnplaced() {
  // Hiding a focused field runs its FocusLost, whose handler may change the
  // tabs and their items (and place them again: a pass that runs inside
  // this one leaves nothing to it).
  const int64_t pass = placingPasses_;
  fw::ForEachHeld(unplaced_, [&](const ItemRef& item) {
    fw::DesktopUIControl* child = hostedChild(item.get());
    if (child && child->Visible()) child->Visible(false);
    return placingPasses_ == pass && !fw::Closed(this);
  });
}

void KestovaRibbon::rectsHide() {
  // Hiding a focused field runs its FocusLost, whose handler may change the
  // tabs (the next paint lays them out anew): the walk holds its own copy.
  fw::ForEachHeld(rectChildren_, [this](const ItemRef& item) {
    if (fw::DesktopUIControl* child = hostedChild(item.get())) child->Visible(false);
    return !fw::Closed(this);
  });
  if (fw::Closed(this)) return;
  Refresh(true);
}
