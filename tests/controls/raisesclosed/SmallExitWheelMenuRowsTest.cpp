// Rows of the small controls: the events a pointer begins by leaving a
// part (for the next part of the same control too, where the question's
// window takes the pointer while the exit is reported), by the wheel, or by
// a choice in a menu the control pops up; and the ones the program's own
// calls begin (the control put on or taken off an open window, a text that
// makes a card taller, a tag that a paint then shows, a highlight ended by
// a press). Some again in their demonstration windows. The fixtures and the
// check are tests/support/RaiseClosed.h and tests/demos/RaiseClosedWindow.h.

#include "controls/accordion/KestovaAccordion.h"
#include "controls/accordion/KestovaAccordionItem.h"
#include "controls/cards/KestovaAvatarGroup.h"
#include "controls/cards/KestovaAvatarGroupItem.h"
#include "controls/colorpicker/KestovaColorPickerWindow.h"
#include "controls/commandbar/KestovaCommandBar.h"
#include "controls/commandbar/KestovaCommandBarItem.h"
#include "controls/panelselector/KestovaPanelSelector.h"
#include "controls/panelselector/KestovaPanelSelectorItem.h"
#include "controls/propertylist/KestovaPropertyList.h"
#include "controls/propertylist/PropertyListChild.h"
#include "controls/searchfield/KestovaSearchField.h"
#include "controls/statusbar/KestovaStatusBar.h"
#include "controls/statusbar/KestovaStatusBarItem.h"
#include "controls/stepbar/KestovaStepBar.h"
#include "controls/stepbar/KestovaStepBarItem.h"
#include "controls/tabbar/KestovaTabBar.h"
#include "controls/tabbar/KestovaTabBarItem.h"
#include "controls/tagfield/KestovaTagField.h"
#include "controls/tagfield/KestovaTagFieldItem.h"
#include "controls/tasklist/KestovaTaskList.h"
#include "controls/tasklist/KestovaTaskListItem.h"
#include "controls/textfield/KestovaTextField.h"
#include "controls/tour/KestovaTour.h"
#include "controls/tour/KestovaTourCard.h"
#include "controls/tour/KestovaTourItem.h"
#include "controls/treeview/KestovaTreeView.h"
#include "controls/treeview/KestovaTreeViewNode.h"

#include "demos/bars/wndStatus.h"
#include "demos/stepbar/wndTaskList.h"
#include "demos/textfields/wndTagField.h"
#include "demos/textfields/wndTextField.h"

#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopWindow.h"

#include "tests/controls/tour/TourTestSupport.h"
#include "tests/demos/RaiseClosedWindow.h"
#include "tests/support/CloseDuringWait.h"
#include "tests/support/Menus.h"
#include "tests/controls/raisesclosed/RowSteps.h"
#include "tests/support/RaiseClosed.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

namespace raisesclosed::smallexit {

// The entry with that text chosen by keys in the next menu that shows.
void SmallBChoose(RaiseClosed& t, const QString& entry) {
  testmenu::WhenMenuIsUp(t.timers, [entry](QMenu* menu) { testmenu::ChooseEntry(menu, entry, testmenu::Choose::Keys); });
}

fw::Ref<fw::DesktopMenuItem> SmallBMenu() {
  auto root = fw::New<fw::DesktopMenuItem>();
  root->AddMenu(fw::New<fw::DesktopMenuItem>(QStringLiteral("Copy")));
  root->AddMenu(fw::New<fw::DesktopMenuItem>(QStringLiteral("Paste")));
  return root;
}

// A control the program puts on its open window: the control's opening
// raises the event under test.
template <typename T>
Rig SmallBAdded(RaiseClosed& t, T* c, int left, int top, int width, int height) {
  auto* anchor = t.Place<fw::DesktopButton>(20, 200, 80, 24);
  t.OpenWindow();
  c->Left(left);
  c->Top(top);
  c->Width(width);
  c->Height(height);
  t.Follow(c);
  QPointer<fw::DesktopWindow> window(anchor->Window());
  return {c, [window, c] {
            if (window) window->AddControl(c);
          }};
}

// ---- Property list -------------------------------------------------------------------------------

// A press on a colour row's value: the owner's ColorEdit asks, and answers
// that it edited the colour itself (the list then shows it, ValueChange).
Rig PropertiesColorEdit(RaiseClosed& t) {
  auto* c = t.Place<KestovaPropertyList>(20, 20, 400, 300);
  PropertyListHeader::Create(QStringLiteral("S"), c, true)->Children = {
      fw::New<PropertyListChild>(QStringLiteral("R"), QStringLiteral("#FF0000FF"), PropertyListChild::Types::Color,
                                 true)};
  c->Reload();
  c->ColorEdit = [&t](const fw::Ref<PropertyListChild>&) {
    t.Raised();
    return true;
  };
  c->ValueChange = [&t](const fw::Ref<PropertyListChild>&, const QString&) { t.After(); };
  c->MouseOver = [&t](const fw::Ref<PropertyListHeader>&, const fw::Ref<PropertyListChild>&) { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  const std::optional<fw::Rect> r = c->CellBounds(1, 2);
  EXPECT_TRUE(r) << "the cell is laid out";
  const fw::Rect at = r.value_or(fw::Rect());
  return {c, ClickAt(c->lbBody(), {at.Left + 5, at.Top + at.Height / 2})};
}

// The default answer: the list's own colour window opens on the row once
// the question is answered with the list standing, and never over a
// closed window.
Rig PropertiesColorEditDefault(RaiseClosed& t) {
  auto* c = t.Place<KestovaPropertyList>(20, 20, 400, 300);
  PropertyListHeader::Create(QStringLiteral("S"), c, true)->Children = {
      fw::New<PropertyListChild>(QStringLiteral("R"), QStringLiteral("#FF0000FF"), PropertyListChild::Types::Color,
                                 true)};
  c->Reload();
  QObject::connect(t.timers, &QObject::destroyed, [] {
    if (KestovaColorPickerWindow* w = KestovaColorPickerWindow::OpenInstance()) w->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  });
  c->ColorEdit = [&t](const fw::Ref<PropertyListChild>&) {
    t.Raised();
    return false;
  };
  c->ValueChange = [&t](const fw::Ref<PropertyListChild>&, const QString&) { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  const std::optional<fw::Rect> r = c->CellBounds(1, 2);
  EXPECT_TRUE(r) << "the cell is laid out";
  const fw::Rect at = r.value_or(fw::Rect());
  const auto press = ClickAt(c->lbBody(), {at.Left + 5, at.Top + at.Height / 2});
  return {c, [&t, press] {
            press();
            for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
            KestovaColorPickerWindow* w = KestovaColorPickerWindow::OpenInstance();
            if (t.closed) {
              EXPECT_FALSE(w && w->isVisible()) << "no colour window over the closed window";
            } else {
              EXPECT_TRUE(w && w->isVisible()) << "the colour window opens";
            }
          }};
}

Rig PropertiesOpen(RaiseClosed& t) {
  auto* c = new KestovaPropertyList;
  c->Open = [&t] { t.Raised(); };
  c->MouseOver = [&t](const fw::Ref<PropertyListHeader>&, const fw::Ref<PropertyListChild>&) { t.After(); };
  return SmallBAdded(t, c, 20, 20, 300, 150);
}

// ---- Search field --------------------------------------------------------------------------------

struct SmallBSearchAccess : KestovaSearchField {
  using KestovaSearchField::boundsMagnifier;
};

// A press on the magnifier pops the history up; its last entry clears it.
Rig SearchHistoryCleared(RaiseClosed& t) {
  auto* c = t.Place<KestovaSearchField>(20, 10, 408, 39);
  c->HasHistory(true);
  c->AddHistory(QStringList{QStringLiteral("alpha"), QStringLiteral("beta")});
  c->HistoryCleared = [&t] { t.Raised(); };
  c->TextChanged = [&t] { t.After(); };
  c->FocusReceived = [&t] { t.After(); };
  c->FocusLost = [&t] { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  Repainted(c);
  const std::optional<fw::Rect> r = (c->*(&SmallBSearchAccess::boundsMagnifier))();
  EXPECT_TRUE(r) << "the magnifier is laid out";
  const QPointF p = Middle(r.value_or(fw::Rect()));
  return {c, [&t, c, p] {
            SmallBChoose(t, c->HistoryClearText());
            ClickAt(c, p)();
            EXPECT_TRUE(kestova::test::WaitFor([&t] { return t.asked > 0; }, 5000)) << "the entry is chosen";
          }};
}

// The program closes the field on its standing window.
Rig SearchClosing(RaiseClosed& t) {
  auto* stays = t.Place<fw::DesktopCanvas>(20, 100, 60, 40);
  auto* c = t.Place<KestovaSearchField>(20, 10, 408, 39);
  c->TextChanged = [&t] { t.After(); };
  c->FocusLost = [&t] { t.After(); };
  t.Follow(stays);
  t.Follow(c);
  t.OpenWindow();
  c->Closing = [&t] { t.Raised(); };
  return {stays, [c] { c->Close(); }};
}

// ---- Status bar ----------------------------------------------------------------------------------

Rig StatusOpen(RaiseClosed& t) {
  auto* c = new KestovaStatusBar;
  c->Open = [&t] { t.Raised(); };
  // Close is the window's close reporting itself: no raise after it.
  return SmallBAdded(t, c, 0, 100, 400, 24);
}

// The program takes the bar off its standing window (the event hides the
// control's Close(): the framework's, by its class).
Rig StatusClose(RaiseClosed& t) {
  auto* stays = t.Place<fw::DesktopCanvas>(20, 20, 60, 40);
  auto* c = t.Place<KestovaStatusBar>(0, 100, 400, 24);
  t.Follow(stays);
  t.Follow(c);
  t.OpenWindow();
  c->Close = [&t] { t.Raised(); };
  return {stays, [c] { static_cast<fw::DesktopUIControl*>(c)->Close(); }};
}

// ---- Step bar ------------------------------------------------------------------------------------

// The pointer over the first step, then over the second: the first's exit
// asks before the second's enter.
Rig StepsMouseExitItem(RaiseClosed& t) {
  auto* c = t.Place<KestovaStepBar>(20, 20, 400, 40);
  for (const char* s : {"One", "Two", "Three", "Four"})
    c->Add(fw::New<KestovaStepBarItem>(QString::fromLatin1(s), QString()));
  c->SelectedItem(2);
  c->AllowNavigation(true);
  auto entered = std::make_shared<int>(0);
  c->MouseEnterItem = [&t, entered](KestovaStepBar::ItemRef) {
    ++*entered;
    t.After();
  };
  c->SelectionChanged = [&t] { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  Repainted(c);
  realinput::Move(c, {50, -6});
  realinput::Move(c, {50, 20});
  EXPECT_TRUE(kestova::test::WaitFor([entered] { return *entered > 0; }, 5000)) << "the pointer is over the first step";
  c->MouseExitItem = [&t](KestovaStepBar::ItemRef) { t.Raised(); };
  return {c, [c] { realinput::Move(c, {150, 20}); }};
}

// ---- Tag field -----------------------------------------------------------------------------------

KestovaTagField* SmallBTags(RaiseClosed& t) {
  auto* c = t.Place<KestovaTagField>(20, 20, 400, 30);
  c->SearchThreshold(100);  // no suggestions pop up
  c->Add(fw::New<KestovaTagFieldItem>(QStringLiteral("alpha"), true), true);
  c->Add(fw::New<KestovaTagFieldItem>(QStringLiteral("beta"), true), true);
  c->TagMouseEnter = [&t](const KestovaTagField::Item&) { t.After(); };
  c->TagMouseExit = [&t](const KestovaTagField::Item&) { t.After(); };
  c->SelectionChanged = [&t] { t.After(); };
  c->ScrollChange = [&t] { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  Repainted(c);
  return c;
}

// The pointer onto the first tag, then beside the tags.
Rig TagsTagMouseExit(RaiseClosed& t) {
  auto* c = SmallBTags(t);
  const KestovaTagField::Item first = c->Items.front();
  EXPECT_TRUE(first->bounds.has_value()) << "the tag is laid out";
  const fw::Rect r = first->bounds.value_or(fw::Rect());
  const QPointF on(r.Left + r.Width / 4, r.Top + r.Height / 2);
  realinput::Move(c, {on.x(), -6});
  realinput::Move(c, on);
  EXPECT_TRUE(kestova::test::WaitFor([c, first] { return c->hoverItem == first; }, 5000)) << "the tag is hovered";
  c->TagMouseExit = [&t](const KestovaTagField::Item&) { t.Raised(); };
  return {c, [c] { realinput::Move(c, {390, 15}); }};
}

// The wheel over the field: its ScrollChange asks. Each paint of the tags
// reports the scroll again after it, so only the first raise asks.
Rig TagsScrollChange(RaiseClosed& t) {
  auto* c = SmallBTags(t);
  c->ScrollChange = [&t] { FirstAsks(t); };
  return {c, [c] { realinput::Wheel(c, {200, 15}, {0, -120}); }};
}

// The program adds a tag: the paint that shows it reports the scroll once
// the window's repaint is through, and that report asks.
Rig TagsScrollChangeAfterAPaint(RaiseClosed& t) {
  auto* c = SmallBTags(t);
  c->ScrollChange = [&t] { FirstAsks(t); };
  return {c, [&t, c] {
            c->Add(fw::New<KestovaTagFieldItem>(QStringLiteral("gamma"), true), true);
            EXPECT_TRUE(kestova::test::WaitFor([&t] { return t.asked > 0; }, 5000)) << "the paint reports the scroll";
          }};
}

// ---- Task list -----------------------------------------------------------------------------------

KestovaTaskList* SmallBCards(RaiseClosed& t) {
  auto* list = t.Place<KestovaTaskList>(10, 10, 300, 200);
  list->Title(QStringLiteral("Tasks"));
  for (int i = 0; i < 6; ++i) {
    auto card = fw::New<KestovaTaskListItem>(QStringLiteral("T%1").arg(i), QString(), true, true);
    card->Menu(SmallBMenu());
    list->AddItem(card);
  }
  list->Menu(SmallBMenu());
  list->ItemClick = [&t](const KestovaTaskList::ItemRef&) { t.After(); };
  list->ItemValueChange = [&t](const KestovaTaskList::ItemRef&) { t.After(); };
  list->MenuAction = [&t](const KestovaTaskList::MenuRef&) { t.After(); };
  list->ItemMenuAction = [&t](const KestovaTaskList::ItemRef&, const KestovaTaskList::MenuRef&) { t.After(); };
  list->ScrollChange = [&t](int64_t, int64_t) { t.After(); };
  t.Follow(list);
  t.OpenWindow();
  return list;
}

// The title bar's menu button, brought out by the pointer over the bar;
// an entry chosen in the menu it pops up.
Rig TaskListMenuAction(RaiseClosed& t) {
  auto* list = SmallBCards(t);
  list->MenuAction = [&t](const KestovaTaskList::MenuRef&) { t.Raised(); };
  return {list, [&t, list] {
            const fw::Rect bar = list->TitleRect();
            realinput::Move(list, {bar.Left + 20, bar.Top + bar.Height / 2});
            QCoreApplication::processEvents();
            const auto bounds = list->PartBounds(nullptr, KestovaTaskList::Part::TitleMenu);
            EXPECT_TRUE(bounds) << "the title bar shows the menu button";
            SmallBChoose(t, QStringLiteral("Paste"));
            PressAt(list, closewait::PartCentre(list, bounds.value_or(fw::Rect())));
            EXPECT_TRUE(kestova::test::WaitFor([&t] { return t.asked > 0; }, 5000)) << "the entry is chosen";
          }};
}

// A card's menu button, brought out by the pointer over its check; an
// entry chosen in the card's menu.
Rig TaskListItemMenuAction(RaiseClosed& t) {
  auto* list = SmallBCards(t);
  list->ItemMenuAction = [&t](const KestovaTaskList::ItemRef&, const KestovaTaskList::MenuRef&) { t.Raised(); };
  const auto card = list->Item(1);
  const QPointF over = closewait::CheckCentre(list, card);
  return {list, [&t, list, card, over] {
            realinput::Move(list, over);
            QCoreApplication::processEvents();
            const auto bounds = list->PartBounds(card, KestovaTaskList::Part::Menu);
            EXPECT_TRUE(bounds) << "the card shows its menu button";
            SmallBChoose(t, QStringLiteral("Paste"));
            PressAt(list, closewait::PartCentre(list, bounds.value_or(fw::Rect())));
            EXPECT_TRUE(kestova::test::WaitFor([&t] { return t.asked > 0; }, 5000)) << "the entry is chosen";
          }};
}

Rig TaskListScrollChange(RaiseClosed& t) {
  auto* list = SmallBCards(t);
  list->ScrollChange = [&t](int64_t, int64_t) { t.Raised(); };
  return {list, [list] { realinput::Wheel(list, {150, 150}, {0, -120}); }};
}

// ---- Text field ----------------------------------------------------------------------------------

// A press on the menu strip at the field's right end pops its Menu up; an
// entry chosen in it.
Rig TextMenuItemSelected(RaiseClosed& t) {
  auto* c = t.Place<KestovaTextField>(20, 20, 240, 28);
  c->Menu(SmallBMenu());
  c->MenuItemSelected = [&t](const fw::Ref<fw::DesktopMenuItem>&) { t.Raised(); };
  c->TextChanged = [&t] { t.After(); };
  c->IconPressed = [&t] { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  Repainted(c);
  const QPointF p(c->Width() - 6, c->Height() / 2.0);
  return {c, [&t, c, p] {
            SmallBChoose(t, QStringLiteral("Paste"));
            ClickAt(c, p)();
            EXPECT_TRUE(kestova::test::WaitFor([&t] { return t.asked > 0; }, 5000)) << "the entry is chosen";
          }};
}

// ---- Tour and its card ---------------------------------------------------------------------------

constexpr int64_t kSmallBTourTween = 80;

// The program highlights a button until a press on the stage; the press
// takes the stage out, and the end of that asks.
Rig TourUnhighlightCompleted(RaiseClosed& t) {
  auto* first = t.Place<fw::DesktopButton>(20, 20, 100, 30);
  t.Follow(first);
  t.OpenWindow();
  auto tour = fw::New<KestovaTour>(first->Window());
  tour->AnimationLength = kSmallBTourTween;
  tour->OverlayNextOnClick(true);
  tour->HighlightCompleted = [&t](const KestovaTour::HighlightTarget&) { t.After(); };
  tour->Ended = [&t] { t.After(); };
  tour->Cancelled = [&t] { t.After(); };
  tour->Highlight(first, -1);
  Advance(t, 3 * kSmallBTourTween);
  QPointer<fw::DesktopCanvas> stage(KestovaTourProbe::Stage(*tour));
  EXPECT_TRUE(stage && stage->isVisible()) << "the highlight is up";
  tour->UnhighlightCompleted = [&t](const KestovaTour::HighlightTarget&) { t.Raised(); };
  return {first, [&t, tour, stage] {
            if (stage) ClickAt(stage, {300, 200})();
            Advance(t, 3 * kSmallBTourTween);
            if (!t.closed) return;
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_FALSE(KestovaTourProbe::Stage(*tour)) << "no stage on the closed window";
          }};
}

struct SmallBCard : KestovaTourCard {
  SmallBCard() : KestovaTourCard(QStringLiteral("Title"), QStringLiteral("Message")) {}
};

// The program gives the card a longer message: the card fits its height
// to it once the window's repaint is through, and reports it.
Rig CardHeightChanged(RaiseClosed& t) {
  KestovaTourCard* card = t.Place<SmallBCard>(20, 20, 300, 160);
  card->ButtonRightCaption(QStringLiteral("Next"));
  card->ButtonRightVisible(true);
  card->RightButtonPressed = [&t] { t.After(); };
  card->Pressed = [&t] { t.After(); };
  t.Follow(card);
  t.OpenWindow();
  Repainted(card);
  Repainted(card);
  const int settled = card->Height();
  card->HeightChanged = [&t] { t.Raised(); };
  return {card, [&t, card, settled] {
            card->MessageText(QStringLiteral("A message long enough to wrap over several lines of the card, "
                                             "so that the card must grow to show every word of it at once."));
            EXPECT_TRUE(kestova::test::WaitFor([&t] { return t.asked > 0; }, 5000)) << "the card grows";
            if (!t.closed) {
              EXPECT_GT(card->Height(), settled) << "the card fits its message";
            }
          }};
}

// ---- One part to the next: the exit of the part left ---------------------------------------------

// The controls that report the part the pointer left hold it while they
// report it; the question's window then takes the pointer, and the Leave
// it brings must not report the same part again. The pointer comes onto
// `from` before the row (the exit's handler set after), and the act moves
// it on to `to`, inside the control.
std::function<void()> SmallBOnward(QWidget* c, QPointF from, QPointF to) {
  realinput::Move(c, {from.x(), -6});
  realinput::Move(c, from);
  for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
  return [c, to] { realinput::Move(c, to); };
}

// The enter handler of such a row: the question took the pointer, so the
// move that reported the exit ends with nothing hovered and enters no part
// after it (the first part's entry comes before the row asks).
template <typename Fixture>
auto SmallBNoEntryAfterTheExit(Fixture& t) {
  return [&t](const auto&) {
    t.After();
    EXPECT_EQ(t.asked, 0) << "no part is entered once the pointer left during the exit's question";
  };
}

Rig StatusItemToItem(RaiseClosed& t) {
  auto* bar = t.Place<KestovaStatusBar>(10, 10, 600, 24);
  for (const char* text : {"One", "Two", "Three"}) {
    auto item = fw::New<KestovaStatusBarItem>();
    item->Text(QString::fromLatin1(text));
    bar->AddItem(item);
  }
  bar->ItemMouseEnter = SmallBNoEntryAfterTheExit(t);
  t.Follow(bar);
  t.OpenWindow();
  Repainted(bar);
  const auto middle = [bar](int i) {
    const KestovaStatusBar::ItemRef item = bar->Item(i);
    return QPointF(double(item->BoundsLeft + item->BoundsRight) / 2 / bar->ScaleFactor(), 12);
  };
  const auto act = SmallBOnward(bar, middle(0), middle(1));
  bar->ItemMouseExit = [&t](const KestovaStatusBar::ItemRef&) { t.Raised(); };
  return {bar, act};
}

Rig AccordionItemToItem(RaiseClosed& t) {
  auto* accordion = t.Place<KestovaAccordion>(10, 10, 300, 400);
  closewait::AddThreeItems(accordion);
  accordion->ItemMouseEnter = SmallBNoEntryAfterTheExit(t);
  t.Follow(accordion);
  t.OpenWindow();
  const QPointF second = closewait::SecondHeader(accordion);
  const QPointF first(second.x(), double(accordion->Item(0)->Y) / accordion->ScaleFactor() + 10);
  const auto act = SmallBOnward(accordion, first, second);
  accordion->ItemMouseExit = [&t](const KestovaAccordion::ItemRef&) { t.Raised(); };
  return {accordion, act};
}

Rig TreeNodeToNode(RaiseClosed& t) {
  auto* tree = t.Place<KestovaTreeView>(10, 20, 400, 300);
  tree->ColumnCount(1);
  for (int i = 0; i < 4; ++i)
    tree->AddNode(fw::New<KestovaTreeViewNode>(QStringLiteral("N%1").arg(i), false, nullptr, fw::Variant(), false,
                                               false, false, 0, false, false, true));
  tree->MouseEnterNode = SmallBNoEntryAfterTheExit(t);
  t.Follow(tree);
  t.OpenWindow();
  Repainted(tree);
  const auto text = [tree](int i) {
    const KestovaTreeView::NodeRef node = tree->Nodes[i];
    const std::optional<fw::Rect> b = tree->PartBounds(node, KestovaTreeView::Part::Text);
    EXPECT_TRUE(b && node->Bounds) << "the row shows its text";
    const fw::Rect r = node->Bounds.value_or(fw::Rect()), in = b.value_or(fw::Rect());
    return QPointF(r.Left + in.Left + in.Width / 2, r.Top + in.Top + in.Height / 2);
  };
  const auto act = SmallBOnward(tree, text(1), text(2));
  tree->MouseExitNode = [&t](const KestovaTreeView::NodeRef&) { t.Raised(); };
  return {tree, act};
}

// The row's third avatar lies clear of the others (each 50 wide, three
// quarters of that after the one before).
Rig AvatarsItemToItem(RaiseClosed& t) {
  auto* c = t.Place<KestovaAvatarGroup>(20, 20, 300, 50);
  for (int i = 1; i <= 3; ++i) c->Add(fw::New<KestovaAvatarGroupItem>(QStringLiteral("User %1").arg(i)));
  c->MouseEnterItem = SmallBNoEntryAfterTheExit(t);
  c->Pressed = [&t](const KestovaAvatarGroup::ItemRef&) { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  Repainted(c);
  const auto act = SmallBOnward(c, {20, 25}, {110, 25});
  c->MouseExitItem = [&t](const KestovaAvatarGroup::ItemRef&) { t.Raised(); };
  return {c, act};
}

Rig TilesItemToItem(RaiseClosed& t) {
  auto* panels = t.Place<KestovaPanelSelector>(10, 10, 400, 100);
  closewait::AddThreeTiles(panels);
  panels->ItemMouseEnter = SmallBNoEntryAfterTheExit(t);
  t.Follow(panels);
  t.OpenWindow();
  Repainted(panels);
  const auto first = panels->ItemAt(0);
  EXPECT_TRUE(first->bounds) << "the tiles are laid out";
  const auto act = SmallBOnward(panels, Middle(first->bounds.value_or(fw::Rect())), closewait::SecondTile(panels));
  panels->ItemMouseExit = [&t](const KestovaPanelSelector::ItemRef&) { t.Raised(); };
  return {panels, act};
}

Rig TabsItemToItem(RaiseClosed& t) {
  auto* c = t.Place<KestovaTabBar>(20, 20, 400, 30);
  for (const char* s : {"One", "Two", "Three"}) c->Add(fw::New<KestovaTabBarItem>(QString::fromLatin1(s), nullptr));
  c->ItemMouseEnter = SmallBNoEntryAfterTheExit(t);
  c->SelectionChanged = [&t] { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  Repainted(c);
  const auto middle = [c](int i) {
    const auto tab = c->ItemAt(i);
    EXPECT_TRUE(tab->bounds && c->drawingArea()) << "the tab is laid out";
    const fw::Rect r = tab->bounds.value_or(fw::Rect());
    return QPointF(r.Left + r.Width / 2 + (c->drawingArea() ? c->drawingArea()->Left : 0), r.Top + r.Height / 2);
  };
  const auto act = SmallBOnward(c, middle(0), middle(1));
  c->ItemMouseExit = [&t](KestovaTabBar::ItemRef) { t.Raised(); };
  return {c, act};
}

Rig CommandsButtonToButton(RaiseClosed& t) {
  auto* c = t.Place<KestovaCommandBar>(20, 20, 50, 200);
  for (const char* tip : {"a", "b"}) c->Add(fw::New<KestovaCommandBarButton>(Face(), tip, nullptr));
  c->ButtonMouseEnter = SmallBNoEntryAfterTheExit(t);
  c->ButtonPressed = [&t](const KestovaCommandBar::ButtonRef&) { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  Repainted(c);
  const auto first = c->ItemBounds(0), second = c->ItemBounds(1);
  EXPECT_TRUE(first && second) << "the buttons are laid out";
  const auto act =
      SmallBOnward(c, Middle(first.value_or(fw::Rect())), Middle(second.value_or(fw::Rect())));
  c->ButtonMouseExit = [&t](const KestovaCommandBar::ButtonRef&) { t.Raised(); };
  return {c, act};
}

// ---- Inside the demonstration windows ------------------------------------------------------------

// The pointer from one part of a demonstration's control onto the next
// (SmallBOnward): the exit of the part left asks.
// The bar's one item ("Click Me", as wide as its text), then the bar
// beside it.
Rig StatusItemToBarIn(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndStatus>(QStringLiteral("StatusBar"));
  if (!w) return {};
  KestovaStatusBar* bar = w->KestovaStatusBar1();
  bar->grab();
  t.Follow(bar);
  t.Count(bar->ItemMouseEnter);
  const KestovaStatusBar::ItemRef item = bar->Item(0);
  const double s = bar->ScaleFactor(), y = bar->Height() / 2.0;
  const QPointF on(double(item->BoundsLeft + item->BoundsRight) / 2 / s, y);
  const QPointF beside(double(item->BoundsRight) / s + 30, y);
  EXPECT_LT(beside.x(), bar->Width()) << "the bar reaches past its item";
  const auto act = SmallBOnward(bar, on, beside);
  bar->ItemMouseExit = [&t](const KestovaStatusBar::ItemRef&) { t.Raised(); };
  return {bar, act};
}

// From the first tag shown onto the second.
Rig TagToTagIn(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndTagField>(QStringLiteral("TagField"));
  if (!w) return {};
  KestovaTagField* c = w->gtfMain();
  c->grab();
  t.Follow(c);
  c->TagMouseEnter.AddHandler(SmallBNoEntryAfterTheExit(t));
  t.Count(c->SelectionChanged);
  t.Count(c->ScrollChange);
  std::vector<QPointF> tags;
  for (const KestovaTagField::Item& item : c->Items)
    if (item->bounds && tags.size() < 2) tags.push_back(Middle(*item->bounds));
  EXPECT_EQ(tags.size(), size_t(2)) << "two tags are shown";
  if (tags.size() < 2) return {};
  const auto act = SmallBOnward(c, tags[0], tags[1]);
  c->TagMouseExit = [&t](const KestovaTagField::Item&) { t.Raised(); };
  return {c, act};
}

// The task list's title menu and a card's menu: an entry chosen.
Rig TaskMenuIn(RaiseClosedWindow& t, bool onACard) {
  auto* w = t.OpenWindow<wndTaskList>(QStringLiteral("TaskList"));
  if (!w) return {};
  KestovaTaskList* list = w->ktlDemo();
  list->grab();
  t.Follow(list);
  t.Count(list->ItemClick);
  t.Count(list->ItemValueChange);
  if (onACard) {
    list->ItemMenuAction = [&t](const KestovaTaskList::ItemRef&, const KestovaTaskList::MenuRef&) { t.Raised(); };
    t.Count(list->MenuAction);
  } else {
    list->MenuAction = [&t](const KestovaTaskList::MenuRef&) { t.Raised(); };
    t.Count(list->ItemMenuAction);
  }
  const KestovaTaskList::ItemRef card = list->Item(1);
  return {list, [&t, list, card, onACard] {
            if (onACard) {
              realinput::Move(list, closewait::CheckCentre(list, card));
            } else {
              const fw::Rect bar = list->TitleRect();
              realinput::Move(list, {bar.Left + 20, bar.Top + bar.Height / 2});
            }
            QCoreApplication::processEvents();
            const auto bounds = onACard ? list->PartBounds(card, KestovaTaskList::Part::Menu)
                                        : list->PartBounds(nullptr, KestovaTaskList::Part::TitleMenu);
            EXPECT_TRUE(bounds) << "the menu button shows";
            testmenu::WhenMenuIsUp(t.timers, [](QMenu* menu) {
              testmenu::ChooseEntry(menu, QStringLiteral("Item 2"), testmenu::Choose::Keys);
            });
            PressAt(list, closewait::PartCentre(list, bounds.value_or(fw::Rect())));
            EXPECT_TRUE(kestova::test::WaitFor([&t] { return t.asked > 0; }, 5000)) << "the entry is chosen";
          }};
}
Rig TaskMenuActionIn(RaiseClosedWindow& t) { return TaskMenuIn(t, false); }
Rig TaskItemMenuActionIn(RaiseClosedWindow& t) { return TaskMenuIn(t, true); }

// The bordered field with a menu strip (its entries are its autocomplete
// values).
Rig TextMenuIn(RaiseClosedWindow& t) {
  auto* w = t.OpenWindow<wndTextField>(QStringLiteral("TextField"));
  if (!w) return {};
  KestovaTextField* c = w->bordered(4);
  c->grab();
  EXPECT_TRUE(c->Menu()) << "the field has its menu";
  t.Follow(c);
  t.Count(c->TextChanged);
  c->MenuItemSelected = [&t](const fw::Ref<fw::DesktopMenuItem>&) { t.Raised(); };
  const QPointF p(c->Width() - 6, c->Height() / 2.0);
  return {c, [&t, c, p] {
            testmenu::WhenMenuIsUp(t.timers, [](QMenu* menu) {
              testmenu::ChooseEntry(menu, QStringLiteral("Two"), testmenu::Choose::Keys);
            });
            ClickAt(c, p)();
            EXPECT_TRUE(kestova::test::WaitFor([&t] { return t.asked > 0; }, 5000)) << "the entry is chosen";
          }};
}

}  // namespace raisesclosed::smallexit

namespace raisesclosed {

const Case kSmallExitWheelMenuCases[] = {
    {"KestovaPropertyList_ColorEdit", smallexit::PropertiesColorEdit},
    {"KestovaPropertyList_ColorEditDefault", smallexit::PropertiesColorEditDefault},
    {"KestovaPropertyList_Open", smallexit::PropertiesOpen},
    {"KestovaSearchField_HistoryCleared", smallexit::SearchHistoryCleared},
    {"KestovaSearchField_Closing", smallexit::SearchClosing},
    {"KestovaStatusBar_Open", smallexit::StatusOpen},
    {"KestovaStatusBar_Close", smallexit::StatusClose},
    {"KestovaStepBar_MouseExitItem", smallexit::StepsMouseExitItem},
    {"KestovaTagField_TagMouseExit", smallexit::TagsTagMouseExit},
    {"KestovaTagField_ScrollChange", smallexit::TagsScrollChange},
    {"KestovaTagField_ScrollChangeAfterAPaint", smallexit::TagsScrollChangeAfterAPaint},
    {"KestovaTaskList_MenuAction", smallexit::TaskListMenuAction},
    {"KestovaTaskList_ItemMenuAction", smallexit::TaskListItemMenuAction},
    {"KestovaTaskList_ScrollChange", smallexit::TaskListScrollChange},
    {"KestovaTextField_MenuItemSelected", smallexit::TextMenuItemSelected},
    {"KestovaTour_UnhighlightCompleted", smallexit::TourUnhighlightCompleted},
    {"KestovaTourCard_HeightChanged", smallexit::CardHeightChanged},
    {"KestovaStatusBar_ItemMouseExitOnToTheNextItem", smallexit::StatusItemToItem},
    {"KestovaAccordion_ItemMouseExitOnToTheNextItem", smallexit::AccordionItemToItem},
    {"KestovaTreeView_MouseExitNodeOnToTheNextNode", smallexit::TreeNodeToNode},
    {"KestovaAvatarGroup_MouseExitItemOnToTheNextItem", smallexit::AvatarsItemToItem},
    {"KestovaPanelSelector_ItemMouseExitOnToTheNextItem", smallexit::TilesItemToItem},
    {"KestovaTabBar_ItemMouseExitOnToTheNextItem", smallexit::TabsItemToItem},
    {"KestovaCommandBar_ButtonMouseExitOnToTheNextButton", smallexit::CommandsButtonToButton},
};

INSTANTIATE_TEST_SUITE_P(SmallExitWheelMenu, RaiseClosed, ::testing::ValuesIn(Rows(kSmallExitWheelMenuCases)), RowName);

const WindowCase kSmallExitWheelMenuWindowCases[] = {
    {"KestovaStatusBar_ItemMouseExitOntoTheBar_InStatusBar", smallexit::StatusItemToBarIn},
    {"KestovaTagField_TagMouseExit_InTagField", smallexit::TagToTagIn},
    {"KestovaTaskList_MenuAction_InTaskList", smallexit::TaskMenuActionIn},
    {"KestovaTaskList_ItemMenuAction_InTaskList", smallexit::TaskItemMenuActionIn},
    {"KestovaTextField_MenuItemSelected_InTextField", smallexit::TextMenuIn},
};

INSTANTIATE_TEST_SUITE_P(SmallExitWheelMenuWindows, RaiseClosedWindow,
                         ::testing::ValuesIn(WindowRows(kSmallExitWheelMenuWindowCases)),
                         WindowRowName);

}  // namespace raisesclosed
