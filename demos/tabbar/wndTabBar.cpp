/*
 * Shows nine tab bars that differ in renderer and overflow setting, and writes their events to a
 * list below them. addBar gives each bar a common set of handlers; the constructor then gives the
 * first bar further ones and replaces its Opening. The demo tabs are added when a bar opens, not
 * when it is created. From the handlers for closing, moving and selecting, true is a veto, and a
 * "No" in the dialog is passed back as that value. The two check boxes reach the bars through
 * Bars().
 */
#include "demos/tabbar/wndTabBar.h"

#include "app/shell/ProjectPictures.h"
#include "demos/shared/DemoWindowDesign.h"
#include "controls/tabbar/KestovaTabBar.h"
#include "controls/tabbar/KestovaTabBarRendererBubble.h"
#include "controls/tabbar/KestovaTabBarRendererEdge.h"
#include "controls/tabbar/KestovaTabBarRendererOverlined.h"
#include "controls/tabbar/KestovaTabBarRendererStackedIcon.h"
#include "controls/tabbar/KestovaTabBarRendererTicked.h"
#include "controls/tabbar/KestovaTabBarRendererTraditional.h"
#include "controls/tabbar/KestovaTabBarRendererUnderlined.h"
#include "foundation/colors/KestovaColors.h"
#include "framework/core/System.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/MessageDialog.h"
#include "framework/ui/Place.h"
#include "framework/values/Random.h"

using fw::Color;
using fw::Locks;

namespace {

// The rows below are 12 apart: a bar at 20 with height 30 ends at 50 and the next starts at 62.
// The last bar ends at 446 + 69 = 515 and the check boxes start at 527, so a changed height means
// moving everything under it.
constexpr int kMargin = 20;
constexpr int kBarWidth = 659;

// Its address is passed to addBar as the factory. Passing a function instead of a renderer delays
// creation until the bar opens and gives each bar a renderer of its own.
template <typename Renderer>
fw::Ref<KestovaTabBarRenderer> make() {
  return fw::New<Renderer>();
}

fw::Ref<fw::ColorGroup> group(Color c) { return fw::New<fw::ColorGroup>(c); }

// The modal Yes/No question of both confirmations; True when answered "No".
bool declined(const QString& title, const QString& message) {
  fw::MessageDialog dialog;
  dialog.Title(title);
  dialog.Message(message);
  dialog.ActionButton().Visible(true);
  dialog.ActionButton().Caption(QStringLiteral("Yes"));
  dialog.CancelButton().Visible(true);
  dialog.CancelButton().Caption(QStringLiteral("No"));
  // ShowModal answers with the address of the pressed button, so comparing it with the cancel
  // button picks out "No". The result suits the veto handlers directly: true means do not go
  // ahead.
  return dialog.ShowModal() == &dialog.CancelButton();
}

}  // namespace

wndTabBar::wndTabBar(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  BackgroundColor(group(Color::RGB(255, 255, 255)));
  // Only the width is the user's: both height limits are the design height.
  ApplyWindowDesign(*this, {.width = kDesignWidth, .height = kDesignHeight, .minimumHeight = kDesignHeight});
  MaximumHeight(kDesignHeight);
  HasBackgroundColor(false);

  // The first seven bars are created before the log exists. Their handlers write to it, so none of
  // them may run until addListEvents has been called; addBar attaches them as its last step.
  tabDefaultSystem_ = addBar(QStringLiteral("tabDefaultSystem"), 20, 30, QStringLiteral("Default System"), 1, nullptr);
  tabEdge_ = addBar(QStringLiteral("tabEdge"), 104, 30, QStringLiteral("Edge"), 2, &make<KestovaTabBarRendererEdge>);
  tabBubble_ =
      addBar(QStringLiteral("tabBubble"), 146, 30, QStringLiteral("Bubble"), 3, &make<KestovaTabBarRendererBubble>);
  tabUnderlined_ = addBar(QStringLiteral("tabUnderlined"), 188, 60, QStringLiteral("Underlined"), 0,
                          &make<KestovaTabBarRendererUnderlined>);
  tabOverlined_ = addBar(QStringLiteral("tabOverlined"), 260, 60, QStringLiteral("Overlined"), 0,
                         &make<KestovaTabBarRendererOverlined>);
  tabTicked_ =
      addBar(QStringLiteral("tabTicked"), 332, 60, QStringLiteral("Ticked"), 0, &make<KestovaTabBarRendererTicked>);
  tabTraditional_ = addBar(QStringLiteral("tabTraditional"), 404, 30, QStringLiteral("Traditional"), 0,
                           &make<KestovaTabBarRendererTraditional>);
  addListEvents();
  tabStacked_ = addBar(QStringLiteral("tabStacked"), 446, 69, QStringLiteral("Stacked"), 0,
                       &make<KestovaTabBarRendererStackedIcon>);
  checkEnabled_ = addCheckBox(QStringLiteral("checkEnabled"), 20, 122, QStringLiteral("Enabled"), true);
  checkEnabled_->ValueChanged = [this] { checkEnabledValueChanged(); };

  style1_ = fw::New<KestovaTabBarStyle>();
  for (KestovaTabBarStyle::Group* field : {&style1_->BackgroundColor,
                                           &style1_->BorderColor,
                                           &style1_->DropIndicatorColor,
                                           &style1_->ItemBackgroundColor,
                                           &style1_->ItemBackgroundColorHover,
                                           &style1_->ItemBackgroundColorSelected,
                                           &style1_->ItemBorderColor,
                                           &style1_->ItemBorderColorHover,
                                           &style1_->ItemBorderColorSelected,
                                           &style1_->ItemCloseButtonBackgroundColor,
                                           &style1_->ItemCloseButtonBackgroundColorHover,
                                           &style1_->ItemCloseButtonBackgroundColorSelected,
                                           &style1_->ItemCloseButtonForegroundColor,
                                           &style1_->ItemCloseButtonForegroundColorHover,
                                           &style1_->ItemCloseButtonForegroundColorSelected,
                                           &style1_->ItemForegroundColor,
                                           &style1_->ItemForegroundColorHover,
                                           &style1_->ItemForegroundColorSelected,
                                           &style1_->OverflowBackgroundColor,
                                           &style1_->OverflowBackgroundColorHover,
                                           &style1_->OverflowBackgroundColorPressed,
                                           &style1_->OverflowBorderColor,
                                           &style1_->OverflowBorderColorHover,
                                           &style1_->OverflowBorderColorPressed,
                                           &style1_->OverflowForegroundColor,
                                           &style1_->OverflowForegroundColorHover,
                                           &style1_->OverflowForegroundColorPressed})
    *field = group(Color::RGB(0, 0, 0));

  checkStyle_ = addCheckBox(QStringLiteral("checkStyle"), 551, 128, QStringLiteral("Custom Style"), false);
  checkStyle_->ValueChanged = [this] { checkStyleValueChanged(); };
  tabDefault_ = addBar(QStringLiteral("tabDefault"), 62, 30, QStringLiteral("Default"), 1, nullptr);

  // The designed Tab order differs from the order on screen: the log comes
  // before tabStacked and tabDefault last.
  const std::pair<fw::DesktopUIControl*, int> tabOrder[] = {
      {tabDefaultSystem_, 0}, {tabEdge_, 1},       {tabBubble_, 2},      {tabUnderlined_, 3},
      {tabOverlined_, 4},     {tabTicked_, 5},     {tabTraditional_, 6}, {listEvents_, 16},
      {tabStacked_, 17},      {checkEnabled_, 19}, {checkStyle_, 20},    {tabDefault_, 21}};
  for (const auto& [control, index] : tabOrder) control->TabIndex(index);

  // The first bar's own handlers, beyond those every bar has.
  KestovaTabBar* first = tabDefaultSystem_;
  // Replaces the Opening that addBar assigned, so barOpening does not run for this bar and the new
  // handler must add the tabs itself. The handlers below are additions and leave the common ones
  // in place.
  first->Opening = [this] { tabDefaultSystemOpening(); };
  first->CancelSelectionChange = [this](ItemRef item) { return tabDefaultSystemCancelSelectionChange(item); };
  first->MouseEnter = [this, first] { logMessage(*first, QStringLiteral("MouseEnter"), QString()); };
  first->MouseExit = [this, first] { logMessage(*first, QStringLiteral("MouseExit"), QString()); };
  first->FocusLost = [this, first] { logMessage(*first, QStringLiteral("FocusLost"), QString()); };
  first->FocusReceived = [this, first] { logMessage(*first, QStringLiteral("FocusReceived"), QString()); };
  first->ConstructContextualMenu = [this](fw::DesktopMenuItem& base, double, double) {
    return tabDefaultSystemConstructContextualMenu(base);
  };
  first->ContextualMenuItemSelected = [this](fw::DesktopMenuItem& selected) {
    return tabDefaultSystemContextualMenuItemSelected(selected);
  };
}

wndTabBar::~wndTabBar() = default;

// Built from the members on each call, so a bar that has become null appears as a null entry, and
// callers test each one. The first and last entries are the two bars created without a renderer
// factory.
std::vector<KestovaTabBar*> wndTabBar::Bars() const {
  return {tabDefaultSystem_, tabEdge_,        tabBubble_,  tabUnderlined_, tabOverlined_,
          tabTicked_,        tabTraditional_, tabStacked_, tabDefault_};
}

// Creates one bar with the settings that all nine share and returns it for the caller to store.
// overflowType is cast to the bar's enumeration as it is, so it must be one of its values. A null
// renderer means that the bar keeps the one it came with.
KestovaTabBar* wndTabBar::addBar(const QString& name, int top, int height, const QString& look, int64_t overflowType,
                                 RendererFactory renderer) {
  auto* bar =
      fw::Place(new KestovaTabBar, name, kMargin, top, kBarWidth, height, Locks::Left | Locks::Top | Locks::Right);
  bar->InitialValue(look + QStringLiteral("\nRenderer"));
  bar->OverflowType(KestovaTabBar::OverflowTypes(overflowType));
  bar->AllowDragReordering(true);
  bar->AllowKeyboardNavigation(true);
  bar->AllowMouseWheelScrolling(true);
  bar->AllowFocus(true);
  bar->AllowFocusRing(true);
  bar->AllowTabs(false);
  bar->Transparent(true);
  // Given before the bar has tabs: applied at the end of its opening.
  bar->SelectedIndex(2);
  AddControl(bar);

  bar->Opening = [this, bar, renderer] { barOpening(*bar, renderer); };
  bar->ItemReordered = [this, bar](ItemRef item, int64_t newIndex) { barItemReordered(*bar, item, newIndex); };
  bar->ItemCancelClose = [this, bar](ItemRef item) { return barItemCancelClose(*bar, item); };
  bar->SelectionChanged = [this, bar] { barSelectionChanged(*bar); };
  bar->ItemMouseExit = [this, bar](ItemRef item) { logMessage(*bar, QStringLiteral("ItemMouseExit"), item->Text()); };
  bar->ItemMouseEnter = [this, bar](ItemRef item) { logMessage(*bar, QStringLiteral("ItemMouseEnter"), item->Text()); };
  bar->DisallowReorder = [this, bar](ItemRef item, ItemRef beforeItem) {
    return barDisallowReorder(*bar, item, beforeItem);
  };
  return bar;
}

void wndTabBar::addListEvents() {
  listEvents_ = fw::Place(new fw::DesktopListBox, QStringLiteral("listEvents"), kMargin, 559, kBarWidth, 185,
                          Locks::Left | Locks::Top);
  listEvents_->ColumnCount(3);
  listEvents_->HasHeader(true);
  listEvents_->InitialValue(QStringLiteral("Control\tEvent\tData"));
  listEvents_->HasBorder(true);
  listEvents_->HasVerticalScrollbar(true);
  listEvents_->HasHorizontalScrollbar(false);
  listEvents_->AllowAutoHideScrollbars(true);
  AddControl(listEvents_);
}

fw::DesktopCheckBox* wndTabBar::addCheckBox(const QString& name, int left, int width, const QString& caption,
                                            bool value) {
  auto* box = fw::Place(new fw::DesktopCheckBox, name, left, 527, width, 20, Locks::Left | Locks::Top);
  box->Caption(caption);
  box->Value(value);  // before its handler is attached: logs nothing
  AddControl(box);
  return box;
}

// ---- Handlers every bar shares -------------------------------------------------------

void wndTabBar::barOpening(KestovaTabBar& bar, RendererFactory renderer) {
  // The renderer goes in before the tabs, so they are added to a bar that already has its intended
  // look. Without a factory this step is skipped.
  if (renderer) bar.Renderer(renderer());
  addDemoItems(bar);
}

void wndTabBar::barItemReordered(KestovaTabBar& bar, const ItemRef& item, int64_t newIndex) {
  // The number is filled in first, so a tab caption that itself contains something like "%2" is
  // inserted last and left as it is. Moving "Item 4" to position 6 logs "[6]: Item 4".
  logMessage(bar, QStringLiteral("ItemReordered"), QStringLiteral("[%1]: %2").arg(newIndex).arg(item->Text()));
}

bool wndTabBar::barItemCancelClose(KestovaTabBar& bar, const ItemRef& item) {
  logMessage(bar, QStringLiteral("ItemCancelClose"), item->Text());
  // The first bar asks for every tab, the others for their first only.
  if (&bar != tabDefaultSystem_ && bar.IndexOf(item) != 0) return false;
  return declined(QStringLiteral("Close Tab"), QStringLiteral("Are you sure you wish to close this tab?"));
}

void wndTabBar::barSelectionChanged(KestovaTabBar& bar) {
  const ItemRef& selected = bar.SelectedItem();
  logMessage(bar, QStringLiteral("SelectionChanged"), selected ? selected->Text() : QString());
}

bool wndTabBar::barDisallowReorder(KestovaTabBar& bar, const ItemRef& item, const ItemRef& beforeItem) {
  // Nothing may be dropped before position 0 or 1, while before 2 is allowed. A null beforeItem
  // stands for the end of the bar and is allowed too. IndexOf answers -1 for a tab the bar does
  // not hold, so such a target is refused. The position the tab comes from plays no part.
  const bool refused = beforeItem && bar.IndexOf(beforeItem) < 2;
  QString text = refused ? QStringLiteral("Blocking reorder '") : QStringLiteral("Allowing reorder '");
  text += item->Text() + QStringLiteral("' ");
  text +=
      beforeItem ? QStringLiteral(" before '") + beforeItem->Text() + QLatin1Char('\'') : QStringLiteral("to last.");
  logMessage(bar, QStringLiteral("DisallowReorder"), text);
  return refused;
}

// ---- The first bar -----------------------------------------------------------------------

void wndTabBar::tabDefaultSystemOpening() {
  tabDefaultSystem_->Style(KestovaTabBarStyle::ForSystem());
  addDemoItems(*tabDefaultSystem_);
}

bool wndTabBar::tabDefaultSystemCancelSelectionChange(const ItemRef& item) {
  return declined(QStringLiteral("Confirmation"),
                  QStringLiteral("Do you wish to change to tab '") + item->Text() + QStringLiteral("'?"));
}

// Lists the same entries each time and disables those that do not apply. The four that need a tab
// start disabled and can be enabled below only when the pointer is over one.
bool wndTabBar::tabDefaultSystemConstructContextualMenu(fw::DesktopMenuItem& base) {
  KestovaTabBar& bar = *tabDefaultSystem_;
  const auto add = [&base](const QString& caption, bool enabled) {
    auto entry = fw::New<fw::DesktopMenuItem>(caption);
    entry->Enabled(enabled);
    base.AddMenu(entry);
    return entry;
  };
  add(QStringLiteral("New Tab"), true);
  add(QString::fromLatin1(fw::DesktopMenuItem::kSeparator), true);
  const auto selectTab = add(QStringLiteral("Select Tab"), false);
  const auto closeTab = add(QStringLiteral("Close Tab"), false);
  add(QString::fromLatin1(fw::DesktopMenuItem::kSeparator), true);
  const auto closeLeft = add(QStringLiteral("Close Tabs Left"), false);
  const auto closeRight = add(QStringLiteral("Close Tabs Right"), false);
  add(QString::fromLatin1(fw::DesktopMenuItem::kSeparator), true);
  add(QStringLiteral("Close All Tabs"), bar.LastIndex() >= 0);

  const ItemRef hovered = bar.HoverItem();
  // Remembered for the handler of the chosen entry, as the pointer may have left the tab by then.
  // Held weakly, so the tab can still be freed in between. It is assigned even when nothing is
  // hovered, which clears the tab of an earlier menu.
  menuItem_ = hovered.shared();
  if (hovered) {
    selectTab->Enabled(hovered != bar.SelectedItem());
    closeTab->Enabled(true);
    const int64_t index = bar.IndexOf(hovered);
    // With tabs 0 to 10, hovering tab 0 enables only the right-hand entry, tab 10 only the
    // left-hand one, and tab 4 both.
    closeLeft->Enabled(index > 0);
    closeRight->Enabled(index < bar.LastIndex());
  }
  // The platform layer shows a filled menu only when asked to.
  return true;
}

bool wndTabBar::tabDefaultSystemContextualMenuItemSelected(fw::DesktopMenuItem& selected) {
  KestovaTabBar& bar = *tabDefaultSystem_;
  const ItemRef item(menuItem_.lock());
  const QString text = selected.Text();
  // Entries are recognised by caption, ignoring case, so a caption changed in
  // tabDefaultSystemConstructContextualMenu must be changed here too. An unknown one falls through
  // to the selection check at the end.
  const auto is = [&text](const char* caption) {
    return text.compare(QLatin1String(caption), Qt::CaseInsensitive) == 0;
  };
  if (is("New Tab")) {
    auto tab = fw::New<KestovaTabBarItem>(QStringLiteral("New Tab"), nullptr);
    bar.Add(tab);
    bar.SelectedItem(tab);
  } else if (is("Select Tab")) {
    bar.SelectedItem(item);
  } else if (is("Close Tab")) {
    bar.Remove(item);
  } else if (is("Close Tabs Left")) {
    // Nothing when the tab has gone meanwhile: IndexOf answers -1.
    for (int64_t i = bar.IndexOf(item) - 1; i >= 0; --i) bar.RemoveAt(i);
  } else if (is("Close Tabs Right")) {
    // Both loops remove from the higher position downwards, which keeps the positions still to
    // come valid. With index 3 and last index 6 this one removes 6, 5 and 4; the one above would
    // remove 2, 1 and 0.
    const int64_t index = bar.IndexOf(item);
    // Needed here, unlike on the left: with -1 the loop would run down to 0 and empty the whole
    // bar.
    if (index >= 0)
      for (int64_t i = bar.LastIndex(); i > index; --i) bar.RemoveAt(i);
  } else if (is("Close All Tabs")) {
    bar.RemoveAll();
  }
  if (bar.SelectedIndex() == -1) bar.SelectedIndex(0);
  return false;
}

// ---- Check boxes ---------------------------------------------------------------------------

void wndTabBar::checkEnabledValueChanged() {
  // The check boxes and the log are not in Bars(), so they stay usable while the bars are
  // disabled.
  for (KestovaTabBar* bar : Bars())
    if (bar) bar->Enabled(checkEnabled_->Value());
}

void wndTabBar::checkStyleValueChanged() {
  if (checkStyle_->Value())
    applyCustomStyle();
  else
    resetCustomStyle();
}

// ---- Helpers -------------------------------------------------------------------------------

void wndTabBar::addDemoItems(KestovaTabBar& bar) {
  using WidthTypes = KestovaTabBarItem::WidthTypes;
  const bool system = &bar == tabDefaultSystem_;
  for (int n = 0; n <= 10; ++n) {
    auto tab = fw::New<KestovaTabBarItem>(QStringLiteral("Item %1").arg(n), nullptr);
    // Composed while the caption is still there: clearing a tab's text further down leaves its
    // tooltip as it was.
    tab->Tooltip = tab->Text() + QStringLiteral(" Tooltip");
    if (system) {
      // Odd tabs are 50 wide, even ones take 20 percent. The six even tabs among 0 to 10 ask for
      // 120 percent together, more than the bar has, before the five fixed ones are counted.
      tab->WidthType(n % 2 == 1 ? WidthTypes::Fixed : WidthTypes::Percentage);
      tab->Width(n % 2 == 1 ? 50 : 20);
    }
    bar.Add(tab);
  }
  // From here on tabs are picked by their position in the bar, which equals the number in the
  // caption only if the bar was empty before the loop. The eleven tabs just added ensure that
  // positions 0 to 3 exist.
  bar.ItemAt(0)->HasCloseButton(true);

  // One picture serves two tabs, so both icons share a colour; each bar gets a new picture with a
  // new random colour.
  const fw::Ref<fw::Picture> dot = BitmapForCaching(16, 16);
  fw::Graphics& g = dot->Graphics();
  g.DrawingColor(KestovaColors::RandomColor(false));
  g.FillOval(0, 0, g.Width(), g.Height());
  bar.ItemAt(1)->Icon(dot);

  // With its text cleared, the tab is told apart by its icon alone. Auto replaces whichever width
  // type it had, including one set in the loop for the first bar.
  const ItemRef iconOnly = bar.ItemAt(3);
  iconOnly->Icon(dot);
  iconOnly->Text(QString());
  iconOnly->HasCloseButton(true);
  iconOnly->WidthType(WidthTypes::Auto);

  bar.ItemAt(2)->HasCloseButton(true);
  bar.ItemAt(2)->Icon(ProjectPictures::alert());

  // At rest the tab is the base red darkened by 10, hovering lightens that by 10, and selection
  // shows the base red itself. The style belongs to the tab, so the "Custom Style" box, which
  // changes the renderers' styles, does not replace it.
  const Color red = KestovaColors::Darken(Color::RGB(0xDC, 0x35, 0x45), 10);
  auto redStyle = fw::New<KestovaTabBarStyle>();
  redStyle->ItemBackgroundColor = group(red);
  redStyle->ItemBackgroundColorHover = group(KestovaColors::Lighten(red, 10));
  redStyle->ItemBackgroundColorSelected = group(Color::RGB(0xDC, 0x35, 0x45));
  bar.ItemAt(0)->Style(redStyle);
}

void wndTabBar::applyCustomStyle() {
  const fw::Ref<fw::Random> random = fw::Random::Shared();
  const auto colour = [] { return group(KestovaColors::RandomColor(false)); };
  // With no fonts at all the style keeps the one it had.
  const int fonts = fw::System::FontCount();
  // Fonts are numbered from 0, so with 3 fonts the draw is from 0 to 2. With none the range would
  // be 0 to -1, so nothing is drawn and -1 marks the case for the test below.
  const int fontNumber = fonts > 0 ? int(random->InRange(0, fonts - 1)) : -1;

  KestovaTabBarStyle& s = *style1_;
  s.BackgroundColor = colour();
  s.BorderColor = colour();
  s.BorderWidth = double(random->InRange(0, 5));
  s.BorderRadius = random->InRange(0, 20);
  s.DropIndicatorColor = colour();
  if (fontNumber >= 0) s.TextFont = fw::System::FontAt(fontNumber);
  s.TextSize = random->InRange(10, 20);
  s.TextBold = random->InRange(0, 1) == 1;
  s.TextItalic = random->InRange(0, 1) == 1;
  s.TextUnderline = random->InRange(0, 1) == 1;
  for (KestovaTabBarStyle::Group* field : {&s.ItemBackgroundColor,
                                           &s.ItemBorderColor,
                                           &s.ItemCloseButtonBackgroundColor,
                                           &s.ItemCloseButtonForegroundColor,
                                           &s.ItemForegroundColor,
                                           &s.ItemBackgroundColorHover,
                                           &s.ItemBorderColorHover,
                                           &s.ItemCloseButtonBackgroundColorHover,
                                           &s.ItemCloseButtonForegroundColorHover,
                                           &s.ItemForegroundColorHover,
                                           &s.ItemBackgroundColorSelected,
                                           &s.ItemBorderColorSelected,
                                           &s.ItemCloseButtonBackgroundColorSelected,
                                           &s.ItemCloseButtonForegroundColorSelected,
                                           &s.ItemForegroundColorSelected,
                                           &s.OverflowBackgroundColor,
                                           &s.OverflowBackgroundColorHover,
                                           &s.OverflowBackgroundColorPressed,
                                           &s.OverflowBorderColor,
                                           &s.OverflowBorderColorHover,
                                           &s.OverflowBorderColorPressed,
                                           &s.OverflowForegroundColor,
                                           &s.OverflowForegroundColorHover,
                                           &s.OverflowForegroundColorPressed})
    *field = colour();

  // All the renderers get the same style object. A bar that is gone or has no renderer is passed
  // over. The style is assigned to the renderer, not to the bar, so the bar is asked to redraw
  // itself.
  for (KestovaTabBar* bar : Bars()) {
    if (!bar || !bar->Renderer()) continue;
    bar->Renderer()->Style = style1_;
    bar->Refresh();
  }
}

void wndTabBar::resetCustomStyle() {
  // One fresh style shared by the bars other than the first, which goes back to ForSystem() as in
  // its opening. The values in style1_ are left alone; the renderers merely stop using it.
  const auto plain = fw::New<KestovaTabBarStyle>();
  for (KestovaTabBar* bar : Bars()) {
    if (!bar || !bar->Renderer()) continue;
    bar->Renderer()->Style = bar == tabDefaultSystem_ ? KestovaTabBarStyle::ForSystem() : plain;
    bar->Refresh();
  }
}

void wndTabBar::logMessage(KestovaTabBar& bar, const QString& eventName, const QString& data) {
  // New rows go at the end and nothing here removes old ones, so the list is scrolled to keep the
  // latest event in view.
  listEvents_->AddRow(QStringList{bar.Name(), eventName, data});
  listEvents_->ScrollPosition(listEvents_->LastAddedRowIndex());
}
