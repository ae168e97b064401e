// The ribbon's pointer: hit testing against the frames of the last paint,
// hover with help tags, the press, and what a release does, with the menus
// it pops up.
//
//   Hit testing   the element under a point
//   Hover         moves, leaving, the press
//   Release       clicks, tab choice, the three menus
//   Menus         entries for elements, the overflow menu

#include "controls/ribbon/KestovaRibbon.h"

#include "framework/core/HeldItem.h"
#include "framework/core/System.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopApplication.h"
#include "framework/ui/Waiting.h"
#include "framework/values/Pair.h"

#include <cmath>

namespace {

// The strips of fixed height: the tab bar along the top (its first content
// row counts as bar) and the group captions along the bottom.
constexpr double kTabBarBand = 24;
constexpr double kCaptionBand = 24;

bool isHosted(const KestovaRibbonItem& item) {
  return dynamic_cast<const KestovaRibbonControl*>(&item) || dynamic_cast<const KestovaRibbonContainer*>(&item);
}

// The object of the class a chosen entry's tag holds; Nil for any other
// tag (the owner's own entries may carry texts or numbers).
template <typename T>
fw::Ref<T> tagAs(const fw::Variant& tag) {
  return tag.Type() == fw::Variant::Types::Object ? tag.As<T>() : nullptr;
}

}  // namespace

// ---- Hit testing --------------------------------------------------------------------

KestovaRibbon::ItemRef KestovaRibbon::getHoverObject(double x, double y) const {
  const fw::Point p(x, y);
  if (y <= kTabBarBand && tabBarVisible_) {
    if (staticButton_ && staticButton_->bounds && staticButton_->bounds->Contains(p)) return staticButton_;
    for (const TabRef& tab : tabs_)
      if (tab->bounds && tab->bounds->Contains(p)) return tab;
    return nullptr;
  }
  const fw::Rect& area = layout().tabArea;
  const double sf = ScaleFactor();
  return objectFromXY(selectedTab_, p, fw::TruncToInt64(area.Left / sf), fw::TruncToInt64(area.Top / sf));
}

KestovaRibbon::ItemRef KestovaRibbon::objectFromXY(const ItemRef& container, const fw::Point& p, int64_t ox,
                                                  int64_t oy) const {
  if (const auto tab = fw::As<KestovaRibbonTab>(container)) {
    // Groups' frames are in control points; the first that holds the point
    // answers, Nil included.
    for (int64_t i = 0; i < tab->Count(); ++i) {
      const fw::Ref<KestovaRibbonGroup> group = tab->Child(i);
      if (!group || !group->bounds || !group->bounds->Contains(p)) continue;
      return objectFromXY(group, p, fw::TruncToInt64(group->bounds->Left + double(ox)),
                          fw::TruncToInt64(group->bounds->Top + double(oy)));
    }
    return nullptr;
  }
  const auto group = fw::As<KestovaRibbonGroup>(container);
  const auto column = group ? nullptr : fw::As<KestovaRibbonColumn>(container);
  if (!group && !column) return nullptr;
  const auto branch = fw::As<KestovaRibbonBranch<KestovaRibbonItem>>(container);
  for (int64_t i = 0; i < branch->Count(); ++i) {
    const ItemRef child = branch->Child(i);
    if (!child || !child->bounds) continue;
    const fw::Rect& b = *child->bounds;
    // Hosted items keep window points (their controls are placed from
    // them): they are tested where they are drawn, on the ribbon.
    const fw::Rect tested = isHosted(*child) ? fw::Rect(b.Left - Left(), b.Top - Top(), b.Width, b.Height)
                                             : fw::Rect(b.Left + double(ox), b.Top + double(oy), b.Width, b.Height);
    if (!tested.Contains(p)) continue;
    if (IsControl(*child)) return child;
    // A column answers for its own empty space; a separator is passed over.
    if (ItemRef inner = objectFromXY(child, p, fw::TruncToInt64(b.Left + double(ox)), fw::TruncToInt64(b.Top + double(oy))))
      return inner;
  }
  if (column) return column;
  return p.Y >= Height() - kCaptionBand ? ItemRef(group) : nullptr;
}

QString KestovaRibbon::getHelpTag(const ItemRef& item) {
  // Columns have a help tag too, but it titles their menu, never a tooltip.
  if (const auto button = fw::As<KestovaRibbonButton>(item)) return button->HelpTag();
  return {};
}

bool KestovaRibbon::overCaret(const fw::Point& p) const {
  return !hiddenTabs_.empty() && tabCaretBounds_ && tabCaretBounds_->Contains(p);
}

// ---- Hover --------------------------------------------------------------------------

void KestovaRibbon::onMouseMove(double x, double y) {
  if (overCaret(fw::Point(x, y))) {
    tabCaretHover_ = true;
    Refresh(true);
    return;
  }
  tabCaretHover_ = false;
  const ItemRef hover = getHoverObject(x, y);
  // Within one element: no repaint, no tooltip call, no event.
  if (hover == objectHover_) return;
  fw::DesktopApplication::HideTooltip();
  const QString tip = getHelpTag(hover);
  if (!tip.isEmpty()) fw::DesktopApplication::ShowTooltip(tip, fw::System::MouseX(), fw::System::MouseY(), false);
  Refresh();
  objectHover_ = hover;
  ItemHover(hover);
}

void KestovaRibbon::onMouseEnter() {
  // The exit ended the pressed look; the move at this point that follows
  // finds the element again.
  if (pressHeld_) mouseDown_ = true;
}

void KestovaRibbon::onMouseExit() {
  objectHover_ = nullptr;
  mouseDown_ = false;
  tabCaretHover_ = false;
  fw::DesktopApplication::HideTooltip();
  Refresh();
}

bool KestovaRibbon::onMouseDown(double, double) {
  // The press belongs to the element the last move found.
  mouseDown_ = true;
  pressHeld_ = true;
  Refresh();
  return true;
}

// ---- Release ------------------------------------------------------------------------

// The pressed element is drawn up again; nothing is clicked or chosen.
void KestovaRibbon::onPressLost() {
  mouseDown_ = false;
  pressHeld_ = false;
  Refresh();
}

void KestovaRibbon::onMouseUp(double x, double y) {
  mouseDown_ = false;
  pressHeld_ = false;
  // The element under the pointer now decides, wherever the press began.
  // Off the ribbon the pointer is over none of them, though a group wider
  // than the ribbon lays buttons out beyond its edge: the exit as it left
  // ended the hover.
  const bool onRibbon = ContainsPoint(x, y);
  objectHover_ = onRibbon ? getHoverObject(x, y) : nullptr;
  // The handlers may ask their user, and the window may close meanwhile: a
  // raise that went with it ends the release.
  if (const auto button = fw::As<KestovaRibbonButton>(objectHover_)) {
    if (!button->Enabled()) return;
    if (!button->Menu()) {
      ButtonClick(button);
      if (fw::Closed(this)) return;
    } else {
      const fw::Ref<fw::DesktopMenuItem> chosen = button->Menu()->PopUpOver(this);
      // Gone with its window while the menu was up: nothing more of it.
      if (fw::Closed(this)) return;
      // A button the program removed while its menu was up is not named.
      if (chosen && holdsButton(button)) {
        ButtonMenu(button, chosen);
        if (fw::Closed(this)) return;
      }
    }
  } else if (const auto tab = fw::As<KestovaRibbonTab>(objectHover_)) {
    if (!tab->Enabled()) return;
    chooseTab(tab);
    if (fw::Closed(this)) return;
  } else if ((fw::As<KestovaRibbonGroup>(objectHover_) && y >= Height() - kCaptionBand) ||
             fw::As<KestovaRibbonColumn>(objectHover_)) {
    if (const fw::Ref<fw::DesktopMenuItem> menu = buildOverflowMenu(objectHover_)) {
      const fw::Ref<fw::DesktopMenuItem> chosen = menu->PopUpOver(this);
      if (fw::Closed(this)) return;
      if (chosen) {
        // The same for a button the program removed meanwhile.
        if (const auto clicked = tagAs<KestovaRibbonButton>(chosen->Tag())) {
          if (holdsButton(clicked)) {
            ButtonClick(clicked);
            if (fw::Closed(this)) return;
          }
        } else if (const auto pair = tagAs<fw::Pair>(chosen->Tag())) {
          // Only a button on the right is the ribbon's own entry.
          if (const auto owner = tagAs<KestovaRibbonButton>(pair->Right()); owner && holdsButton(owner)) {
            ButtonMenu(owner, chosen);
            if (fw::Closed(this)) return;
          }
        }
      }
    }
  } else if (tabCaretHover_) {
    const auto menu = fw::New<fw::DesktopMenuItem>();
    for (const TabRef& hidden : hiddenTabs_) {
      auto entry = fw::New<fw::DesktopMenuItem>(hidden->Caption(), fw::Variant(hidden));
      // A disabled tab cannot be chosen here either.
      entry->Enabled(hidden->Enabled());
      menu->AddMenu(entry);
    }
    const fw::Ref<fw::DesktopMenuItem> chosen = menu->PopUpOver(this);
    if (fw::Closed(this)) return;
    if (chosen)
      // A tab the program removed while the menu was up is not chosen.
      if (const auto picked = tagAs<KestovaRibbonTab>(chosen->Tag()); fw::HeldItem<TabRef>(picked).In(tabs_)) {
        chooseTab(picked);
        if (fw::Closed(this)) return;
      }
  }
  Refresh(true);
}

void KestovaRibbon::chooseTab(const TabRef& tab) {
  selectedTab_ = tab;
  // Hiding a focused field runs its FocusLost, whose handler may close the
  // window.
  rectsHide();
  if (fw::Closed(this)) return;
  TabChange();
}

// ---- Menus --------------------------------------------------------------------------

fw::Ref<fw::DesktopMenuItem> KestovaRibbon::buildMenuItemForObject(const ItemRef& item) const {
  if (const auto button = fw::As<KestovaRibbonButton>(item)) {
    auto entry = fw::New<fw::DesktopMenuItem>();
    entry->Tag(fw::Variant(button));
    entry->Enabled(button->Enabled());
    if (const fw::Ref<fw::Picture>& icon = button->Icon()) {
      // 16 x 16 pixels, from the representation for 16 points here.
      auto scaled = fw::New<fw::Picture>(16, 16);
      const fw::Ref<fw::Picture> best = icon->BestRepresentation(16, 16, ScaleFactor());
      scaled->Graphics().DrawPicture(best, 0, 0, 16, 16, 0, 0, best->Width(), best->Height());
      entry->Icon(scaled);
    }
    entry->Text(button->Caption().isEmpty() ? button->HelpTag() : button->Caption());
    entry->HasCheckMark(button->Active());
    if (const fw::Ref<fw::DesktopMenuItem>& own = button->Menu()) {
      // Copies, so the owner's menu stays as it is; the first level is
      // marked as the button's.
      for (int i = 0; i < own->Count(); ++i) {
        fw::Ref<fw::DesktopMenuItem> copy = own->MenuAt(i)->Clone();
        const fw::Variant key(QStringLiteral("button")), value(button);
        copy->Tag(fw::Variant(fw::New<fw::Pair>(key, value)));
        entry->AddMenu(copy);
      }
    }
    return entry;
  }
  if (const auto column = fw::As<KestovaRibbonColumn>(item)) {
    auto submenu = fw::New<fw::DesktopMenuItem>(column->HelpTag());
    for (int64_t i = 0; i < column->Count(); ++i)
      if (fw::Ref<fw::DesktopMenuItem> entry = buildMenuItemForObject(column->Child(i))) submenu->AddMenu(entry);
    return submenu->Count() > 0 ? submenu : nullptr;
  }
  if (fw::As<KestovaRibbonSeparator>(item)) return fw::New<fw::DesktopMenuItem>(QString::fromLatin1(fw::DesktopMenuItem::kSeparator));
  return nullptr;
}

fw::Ref<fw::DesktopMenuItem> KestovaRibbon::buildOverflowMenu(const ItemRef& item) const {
  if (!item) return nullptr;
  auto root = fw::New<fw::DesktopMenuItem>();
  const std::vector<ItemRef>* hidden = nullptr;
  if (const auto group = fw::As<KestovaRibbonGroup>(item))
    hidden = &group->hiddenItems;
  else if (const auto column = fw::As<KestovaRibbonColumn>(item))
    hidden = &column->hiddenItems;
  if (hidden)
    for (const ItemRef& child : *hidden)
      if (fw::Ref<fw::DesktopMenuItem> entry = buildMenuItemForObject(child)) root->AddMenu(entry);
  return root;
}
