/*
 * Builds a window that shows what a command bar reports while it is used. The constructor places
 * the bar, the mode pop-up and the log, and connects the bar's events to handlers here. The bar's
 * buttons, spacers and menus are added only when the bar opens. From then on its events end in
 * addEvent, which puts them at the top of the log; a visibility change also switches the spacer
 * behind the button. In the other direction, the pop-up sets the bar's Mode.
 */
#include "demos/menus/wndCommandBar.h"

#include "app/shell/ProjectPictures.h"
#include "demos/shared/DemoContentDesign.h"
#include "demos/shared/DemoWindowDesign.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/Place.h"

#include <QStringList>

#include <initializer_list>

using fw::Color;
using fw::Locks;
using Spacer = KestovaCommandBarSpacer;

namespace {

// Put before each event name and cut off again by addEvent: "wndCommandBar.demoBar.ButtonPressed"
// is logged as "ButtonPressed".
const QString kPrefix = QStringLiteral("wndCommandBar.demoBar.");

// A root without text holding one entry per text ("-" a separator).
fw::Ref<fw::DesktopMenuItem> menuOf(std::initializer_list<const char*> texts) {
  auto root = fw::New<fw::DesktopMenuItem>();
  // Each text becomes an entry of its own directly under the root, so this makes one flat level
  // without submenus.
  for (const char* text : texts) root->AddMenu(fw::New<fw::DesktopMenuItem>(QString::fromLatin1(text)));
  return root;
}

}  // namespace

wndCommandBar::wndCommandBar(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));  // kept, not painted
  ApplyWindowDesign(
      *this, {.width = kDesignWidth, .height = kDesignHeight, .location = fw::DesktopWindow::Locations::Default});
  HasBackgroundColor(false);

  // The bar is 50 wide and locked to top and bottom, so it grows in height only. The log starts at
  // 50, right at the bar's edge, and fills the rest: 50 + 550 = 600 and 54 + 346 = 400.
  demoBar_ = fw::Place(new KestovaCommandBar, QStringLiteral("demoBar"), 0, 0, 50, 400,
                       Locks::Left | Locks::Top | Locks::Bottom);
  KestovaCommandBar& bar = *demoBar_;
  bar.Mode(KestovaCommandBar::Modes::None);
  bar.UseCustomColors(false);
  using ColourSetter = void (KestovaCommandBar::*)(Color);
  // The list's element type fixes the signature, a Color taken and nothing returned, so each name
  // resolves to the setter even where a getter shares it.
  for (ColourSetter colour : std::initializer_list<ColourSetter>{
           &KestovaCommandBar::BackgroundColor, &KestovaCommandBar::BorderColor,
           &KestovaCommandBar::MenuButtonForegroundColor, &KestovaCommandBar::MenuButtonForegroundHoverColor,
           &KestovaCommandBar::MenuButtonIndicatorColor, &KestovaCommandBar::MenuButtonTickColor,
           &KestovaCommandBar::OverflowBackgroundColor, &KestovaCommandBar::OverflowBackgroundHoverColor,
           &KestovaCommandBar::OverflowForegroundColor, &KestovaCommandBar::OverflowForegroundHoverColor})
    (bar.*colour)(Color::RGB(0, 0, 0));
  // The designed MenuText is empty: the bar keeps a value set before it
  // opens, so it is not applied and the menu button's tooltip stays "Menu".
  bar.OverflowTooltip(QString());
  bar.Transparent(true);
  bar.AllowFocus(false);
  bar.AllowFocusRing(false);
  bar.AllowTabs(false);
  bar.TabIndex(0);
  AddControl(demoBar_);
  // The bar stays empty until this handler runs; it is assigned after AddControl and so relies on
  // the opening being raised later.
  bar.Opening = [this] { demoBarOpening(); };
  bar.ButtonVisibilityChanged = [this](const ButtonRef& b) { demoBarButtonVisibilityChanged(b); };
  bar.ButtonMenuPressed = [this](const ButtonRef& b, const MenuRef& item) { demoBarButtonMenuPressed(b, item); };
  bar.ButtonMouseEnter = [this](const ButtonRef& b) { demoBarButtonMouseEnter(b); };
  bar.ButtonMouseExit = [this](const ButtonRef& b) { demoBarButtonMouseExit(b); };
  bar.ButtonPressed = [this](const ButtonRef& b) { demoBarButtonPressed(b); };
  bar.MenuPressed = [this](const MenuRef& item) { demoBarMenuPressed(item); };
  bar.SelectionChanged = [this] { demoBarSelectionChanged(); };

  menuSelection_ =
      fw::Place(new fw::DesktopPopupMenu, QStringLiteral("menuSelection"), 174, 22, 80, 20, Locks::Left | Locks::Top);
  // The row index is the Mode it stands for.
  menuSelection_->InitialValue(QStringLiteral("None\nSingle\nToggle"));
  // Selected before SelectionChanged is assigned below, so the handler does not run for it. Row 0
  // agrees with the Mode None already given to the bar; a different starting row would need the
  // bar's Mode changed with it.
  menuSelection_->SelectedRowIndex(0);
  menuSelection_->TabIndex(1);
  AddControl(menuSelection_);
  menuSelection_->SelectionChanged = [this](const MenuRef&) { menuSelectionSelectionChanged(); };

  label1_ = DemoContentDesign::NewLabel(QStringLiteral("Label1"), QStringLiteral("Selection Type"), Color::RGB(0, 0, 0),
                                        62, 20, 100, 20, Locks::Left | Locks::Top);
  label1_->TabIndex(2);
  AddControl(label1_);

  // Locked on all sides, so the log takes all the room gained when the window grows.
  listEvents_ = fw::Place(new fw::DesktopListBox, QStringLiteral("listEvents"), 50, 54, 550, 346, Locks::All);
  listEvents_->ColumnCount(2);
  listEvents_->HasHeader(false);
  // Without a header this line is the list's first row.
  listEvents_->InitialValue(QStringLiteral("Method\tParameters"));
  listEvents_->HasBorder(true);
  listEvents_->HasHorizontalScrollbar(false);
  listEvents_->HasVerticalScrollbar(true);
  listEvents_->AllowAutoHideScrollbars(true);
  listEvents_->RowSelectionType(fw::DesktopListBox::RowSelectionTypes::Single);
  listEvents_->RequiresSelection(false);
  listEvents_->TabIndex(3);
  AddControl(listEvents_);
}

wndCommandBar::~wndCommandBar() = default;

void wndCommandBar::addEvent(const QString& name, const QString& details) {
  // The new row goes in at 0 and pushes the older ones down, so the details on the next line must
  // be written to row 0 as well. The newest event is always on top.
  listEvents_->AddRowAt(0, name.section(QLatin1Char('.'), -1));
  listEvents_->CellTextAt(0, 1, details);
}

// ---- The bar's content ------------------------------------------------------------------

void wndCommandBar::demoBarOpening() {
  KestovaCommandBar& bar = *demoBar_;
  bar.Menu(menuOf({"New", "-", "Save", "Save As...", "-", "Export..."}));

  auto withMenu =
      fw::New<KestovaCommandBarButton>(ProjectPictures::imgOpen2018(), QStringLiteral("With Menu"), nullptr);
  // The menu belongs to this one button, and its choices arrive through ButtonMenuPressed; those
  // of the bar's own menu arrive through MenuPressed.
  withMenu->Menu = menuOf({"Test", "-", "Menu"});
  bar.Add(withMenu);
  bar.Add(fw::New<KestovaCommandBarButton>(ProjectPictures::imgSave2018(), QStringLiteral("Two"), nullptr));
  // The order of the Add calls matters: a spacer belongs to the button added just before it, as
  // the visibility handler looks one place further on. "Two", "Three" and "Four" have one.
  bar.Add(fw::New<Spacer>());
  bar.Add(fw::New<KestovaCommandBarButton>(ProjectPictures::imgCopy2018(), QStringLiteral("Three"), nullptr));
  // With the bar at its designed height of 400, 5 percent comes to 20 points; the fixed spacer
  // further down stays at 10 whatever the height.
  bar.Add(fw::New<Spacer>(5.0, Spacer::Types::Percentage));
  bar.Add(fw::New<KestovaCommandBarButton>(ProjectPictures::imgCog2018(), QStringLiteral("Four"), nullptr));
  bar.Add(fw::New<Spacer>(10.0, Spacer::Types::Fixed));
  bar.Add(fw::New<KestovaCommandBarButton>(ProjectPictures::imgPaste2018(), QStringLiteral("Five"), nullptr));
}

// ---- The bar's events ---------------------------------------------------------------------

void wndCommandBar::demoBarButtonVisibilityChanged(const ButtonRef& button) {
  // The spacer after a button comes and goes with it. The last button has
  // none; its change is logged all the same.
  const int64_t at = demoBar_->Index(button);
  // Without this check an index of -1 would lead to item 0, which has nothing to do with the
  // button. For "Three", at index 3, item 4 is the 5 percent spacer. "With Menu" is followed by
  // another button, so the cast gives nothing and only the log entry is made.
  if (at >= 0)
    if (auto spacer = fw::As<Spacer>(demoBar_->Item(at + 1))) spacer->Visible(button->Visible());
  addEvent(kPrefix + QStringLiteral("ButtonVisibilityChanged"), button->Tooltip);
}

void wndCommandBar::demoBarButtonMenuPressed(const ButtonRef& button, const MenuRef& item) {
  // Choosing "Test" from the first button's menu is logged as "With Menu: Test".
  addEvent(kPrefix + QStringLiteral("ButtonMenuPressed"), button->Tooltip + QStringLiteral(": ") + item->Text());
}

void wndCommandBar::demoBarButtonMouseEnter(const ButtonRef& button) {
  addEvent(kPrefix + QStringLiteral("ButtonMouseEnter"), button->Tooltip);
}

void wndCommandBar::demoBarButtonMouseExit(const ButtonRef& button) {
  addEvent(kPrefix + QStringLiteral("ButtonMouseExit"), button->Tooltip);
}

void wndCommandBar::demoBarButtonPressed(const ButtonRef& button) {
  addEvent(kPrefix + QStringLiteral("ButtonPressed"), button->Tooltip);
}

void wndCommandBar::demoBarMenuPressed(const MenuRef& item) {
  // No button takes part in this event, so the chosen entry's text is the whole detail.
  addEvent(kPrefix + QStringLiteral("MenuPressed"), item->Text());
}

// Logs the complete selection after the change, not just the button that changed. With "Two" and
// "Four" selected the details read "Two, Four", in the order SelectedItems gives them; with
// nothing selected they are empty, but the row is still added.
void wndCommandBar::demoBarSelectionChanged() {
  QStringList selected;
  for (const ButtonRef& button : demoBar_->SelectedItems()) selected << button->Tooltip;
  addEvent(kPrefix + QStringLiteral("SelectionChanged"), selected.join(QStringLiteral(", ")));
}

void wndCommandBar::menuSelectionSelectionChanged() {
  // The row number is cast straight to the Mode, so the pop-up's lines must stay in the order of
  // the enumeration's values. Moving "Toggle" above "Single" would swap what the two choices do.
  demoBar_->Mode(KestovaCommandBar::Modes(menuSelection_->SelectedRowIndex()));
}
