// The task list's model and input: inserting and reading cards, the shared
// iteration cursor, the release table with its vetoes, the title bar's
// buttons, the wheel and the scroll range, and the colour steps.

#include "TaskListTestSupport.h"

#include "controls/tasklist/KestovaTaskListItemEdit.h"
#include "framework/ui/DesktopMenuItem.h"
#include "tests/support/Children.h"

#include <climits>
#include <tuple>
#include <vector>

namespace {

using namespace tasklisttest;
using kestova::test::EffectiveScale;

// ---- Cards and iteration ----------------------------------------------------

using ListModel = TaskListTest;
using Part = KestovaTaskList::Part;

TEST_F(ListModel, InsertBelowZeroGoesFirstAndPastTheEndAppends) {
  MakeList(3);
  ItemRef first = Card(QStringLiteral("first")), last = Card(QStringLiteral("last"));
  list->InsertItem(-5, first);
  list->InsertItem(10, last);
  EXPECT_EQ(list->Item(0).get(), first.get());
  EXPECT_EQ(list->Item(4).get(), last.get());
  EXPECT_EQ(first->Observer(), list);
  EXPECT_EQ(last->Observer(), list);
  const uint64_t stamp = list->LayoutStamp();
  list->InsertItem(1, ItemRef());
  list->AddItem(ItemRef());
  EXPECT_EQ(list->LayoutStamp(), stamp);  // Nil changes nothing, asks for no repaint
  EXPECT_FALSE(list->Item(5));
}

TEST_F(ListModel, ItemOutOfRangeIsNilAndRemovalsOfAbsentCardsDoNothing) {
  MakeList(3);
  EXPECT_FALSE(list->Item(-1));
  EXPECT_FALSE(list->Item(3));
  ItemRef stranger = Card();
  EXPECT_EQ(list->ItemIndex(stranger), -1);
  list->RemoveItem(stranger);
  list->RemoveItem(int64_t(7));
  EXPECT_TRUE(list->Item(2));
  ItemRef second = list->Item(1);
  list->RemoveItem(second);
  EXPECT_EQ(list->ItemIndex(second), -1);
  EXPECT_EQ(second->Observer(), list);  // the removed card keeps its observer
}

// Passes share one cursor: a pass left early goes on where it stopped.
TEST_F(ListModel, PassesShareOneCursor) {
  MakeList(4);
  int visited = 0;
  for (const ItemRef& item : *list) {
    (void)item;
    if (++visited == 2) break;
  }
  std::vector<KestovaTaskListItem*> rest;
  for (const ItemRef& item : *list) rest.push_back(item.get());
  ASSERT_EQ(rest.size(), 2u);
  EXPECT_EQ(rest[0], list->Item(2).get());
  int full = 0;
  for (const ItemRef& item : *list) full += item ? 1 : 0;
  EXPECT_EQ(full, 4);
}

// ---- Release ----------------------------------------------------------------

class Release : public TaskListTest {
 protected:
  void SetUp() override {
    TaskListTest::SetUp();
    MakeList(2);
    card = list->Item(0);
    Open();
    list->ItemClick = [this](const ItemRef& i) { events.push_back("ItemClick:" + std::to_string(list->ItemIndex(i))); };
    list->ItemValueChange = [this](const ItemRef& i) { events.push_back(i->Value() ? "Value:on" : "Value:off"); };
    list->ItemClickClose = [this](const ItemRef&) {
      events.push_back("ItemClickClose");
      return keep;
    };
    list->ItemClickEdit = [this](const ItemRef&) {
      events.push_back("ItemClickEdit");
      return refuse;
    };
  }
  void TearDown() override {
    fw::DesktopMenuItem::SetPopUpHook(nullptr);
    TaskListTest::TearDown();
  }
  // Hovers the card, so its buttons show, then releases over the rectangle
  // the layout gives.
  void ClickOn(Part which) {
    HoverTwice(100, card->rect->Top + 5);
    ASSERT_TRUE(list->PartBounds(card, which));
    const QPointF p = Centre(*list->PartBounds(card, which));
    HoverTwice(p.x(), p.y());
    Click(p.x(), p.y());
  }

  ItemRef card;
  std::vector<std::string> events;
  bool keep = false, refuse = false;
};

TEST_F(Release, CheckBoxTogglesValueThenRaisesItemValueChange) {
  ClickOn(Part::Check);
  const QPointF check = Centre(*list->PartBounds(card, Part::Check));
  Click(check.x(), check.y());
  EXPECT_EQ(events, (std::vector<std::string>{"Value:on", "Value:off"}));
}

TEST_F(Release, CloseRemovesTheCardUnlessTheHandlerKeepsIt) {
  keep = true;
  ClickOn(Part::Close);
  EXPECT_EQ(list->ItemIndex(card), 0);
  keep = false;
  const QPointF close = Centre(*list->PartBounds(card, Part::Close));
  Click(close.x(), close.y());
  EXPECT_EQ(list->ItemIndex(card), -1);
  EXPECT_EQ(events, (std::vector<std::string>{"ItemClickClose", "ItemClickClose"}));
}

// The edit button shows only on an editable list; an editable card opens the
// editor unless the handler refuses; a card that is not editable does nothing.
TEST_F(Release, EditOpensTheEditorOnlyForAnEditableCardUnlessRefused) {
  list->Editable(true);
  refuse = true;
  ClickOn(Part::Edit);
  EXPECT_FALSE(list->editItem);
  EXPECT_EQ(testsupport::ChildOf<KestovaTaskListItemEdit>(list), nullptr);

  card->Editable(false);
  card->Menu(fw::New<fw::DesktopMenuItem>());  // keeps the edit button's place on the card
  ClickOn(Part::Edit);
  EXPECT_EQ(events.size(), 1u);  // no ItemClickEdit for a card that is not editable

  card->Editable(true);
  refuse = false;
  ClickOn(Part::Edit);
  EXPECT_EQ(list->editItem.get(), card.get());
  EXPECT_NE(testsupport::ChildOf<KestovaTaskListItemEdit>(list), nullptr);
  EXPECT_EQ(events, (std::vector<std::string>{"ItemClickEdit", "ItemClickEdit"}));
}

TEST_F(Release, EditButtonIsNotShownOnAListThatIsNotEditable) {
  HoverTwice(100, card->rect->Top + 5);
  EXPECT_TRUE(list->PartBounds(card, Part::Close));
  EXPECT_FALSE(list->PartBounds(card, Part::Edit));
}

TEST_F(Release, MenuPopsUpTheCardsMenuAndReportsTheChoice) {
  auto menu = fw::New<fw::DesktopMenuItem>();
  auto chosen = fw::New<fw::DesktopMenuItem>(QStringLiteral("Done"));
  menu->AddMenu(chosen);
  card->Menu(menu);
  fw::DesktopMenuItem::SetPopUpHook([&](fw::DesktopMenuItem& m, int, int) {
    EXPECT_EQ(&m, menu.get());
    return chosen;
  });
  KestovaTaskListItem* reported = nullptr;
  fw::DesktopMenuItem* choice = nullptr;
  list->ItemMenuAction = [&](const ItemRef& i, const fw::Ref<fw::DesktopMenuItem>& c) {
    reported = i.get();
    choice = c.get();
  };
  ClickOn(Part::Menu);
  EXPECT_EQ(reported, card.get());
  EXPECT_EQ(choice, chosen.get());
}

// The first move onto a card finds no buttons: a release there is a click,
// though the close button shows at that spot after the repaint.
TEST_F(Release, FirstMoveFindsNoButtonsSoTheReleaseIsAClick) {
  HoverTwice(100, card->rect->Top + 5);
  const QPointF close = Centre(*list->PartBounds(card, Part::Close));
  testinput::Hover(list, {1, 1});   // off the card (title bar)
  testinput::Hover(list, close);    // first move back onto it
  Click(close.x(), close.y());
  EXPECT_EQ(events, (std::vector<std::string>{"ItemClick:0"}));
}

// A move on a disabled list clears the whole hover state, check box included.
TEST_F(Release, MoveOnADisabledListClearsTheHoverState) {
  const QPointF check = Centre(*list->PartBounds(card, Part::Check));
  HoverTwice(check.x(), check.y());
  ASSERT_TRUE(list->OverItem());
  list->Enabled(false);
  list->onMouseMove(check.x(), check.y());
  EXPECT_FALSE(list->OverItem());
  list->Enabled(true);
  Click(200, card->rect->Top + 1);  // no move since: still nothing hovered
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(card->Value());
}

// ---- Title bar --------------------------------------------------------------

TEST_F(TaskListTest, TitleBarButtonsRaiseTheirEvents) {
  MakeList(1);
  list->CanClose(true);
  list->Editable(true);
  auto menu = fw::New<fw::DesktopMenuItem>();
  auto chosen = fw::New<fw::DesktopMenuItem>(QStringLiteral("Sort"));
  menu->AddMenu(chosen);
  list->Menu(menu);
  Open();
  std::vector<std::string> events;
  list->ClickClose = [&] { events.push_back("ClickClose"); };
  list->ClickEdit = [&] { events.push_back("ClickEdit"); };
  list->MenuAction = [&](const fw::Ref<fw::DesktopMenuItem>& c) { events.push_back(c.get() == chosen.get() ? "Menu" : "?"); };
  fw::DesktopMenuItem::SetPopUpHook([&](fw::DesktopMenuItem&, int, int) { return chosen; });

  HoverTwice(100, 10);
  Click(100, 10);  // away from the buttons: nothing
  EXPECT_TRUE(events.empty());
  for (const auto& rect : {list->TitleCloseRect(), list->TitleEditRect(), list->TitleMenuRect()}) {
    ASSERT_TRUE(rect);
    const QPointF p = Centre(*rect);
    HoverTwice(p.x(), p.y());
    Click(p.x(), p.y());
  }
  fw::DesktopMenuItem::SetPopUpHook(nullptr);
  EXPECT_EQ(events, (std::vector<std::string>{"ClickClose", "ClickEdit", "Menu"}));
  EXPECT_TRUE(list->Visible());  // ClickClose neither hides nor closes
}

// ---- Wheel and scroll range -------------------------------------------------

class Scrolling : public TaskListTest, public ::testing::WithParamInterface<double> {
 protected:
  bool Turn(int notches) { return testinput::Wheel(list, {100, 200}, QPoint(0, -120 * notches)); }
};

// 20 cards of 50 points under a 32-point title bar in 400 points: the lowest
// position is 400 - 32 - 20 x 52 - 2 = -674, where the last card ends 2
// points above the bottom edge, at every scale.
TEST_P(Scrolling, WheelStepsTenPointsPerNotchClampedWithAnEventEveryTurn) {
  EffectiveScale at(GetParam());
  MakeList(20);
  Open();
  ASSERT_EQ(list->TitleRect().Height, 32);
  std::vector<std::pair<int64_t, int64_t>> changes;
  list->ScrollChange = [&](int64_t p, int64_t m) { changes.emplace_back(p, m); };
  EXPECT_TRUE(Turn(3));
  EXPECT_EQ(list->ScrollPosition(), -30);
  EXPECT_EQ(list->GetScrollMax(), -674);
  EXPECT_TRUE(Turn(-5));
  EXPECT_EQ(list->ScrollPosition(), 0);
  for (int i = 0; i < 80; ++i) Turn(1);
  EXPECT_EQ(list->ScrollPosition(), -674);
  ASSERT_EQ(changes.size(), 82u);
  EXPECT_EQ(changes.back(), std::make_pair(int64_t(-674), int64_t(-674)));
  EXPECT_EQ(changes[changes.size() - 2], changes.back());
  Shot();  // the cards' rectangles as painted
  const fw::Rect last = *list->Item(19)->rect;
  EXPECT_DOUBLE_EQ(last.Top + last.Height, 400 - 2);
}

TEST_P(Scrolling, FewCardsScrollToTheRangeTheyHaveAndPaintAtZero) {
  EffectiveScale at(GetParam());
  MakeList(2);
  Open();
  // 400 - 32 - 2 x 52 - 2 = 262: the cards fit.
  EXPECT_EQ(list->GetScrollMax(), 262);
  EXPECT_EQ(list->GetScrollHeight(), 138);
  int changes = 0;
  list->ScrollChange = [&](int64_t p, int64_t m) {
    ++changes;
    EXPECT_EQ(p, 262);
    EXPECT_EQ(m, 262);
  };
  Turn(1);
  EXPECT_EQ(list->ScrollPosition(), 262);
  Shot();
  EXPECT_EQ(list->ScrollPosition(), 0);
  EXPECT_EQ(changes, 1);
}

TEST_P(Scrolling, DisabledListTakesTheWheelAndDoesNothing) {
  EffectiveScale at(GetParam());
  MakeList(20);
  Open();
  list->Enabled(false);
  int changes = 0;
  list->ScrollChange = [&](int64_t, int64_t) { ++changes; };
  EXPECT_TRUE(list->onMouseWheel(100, 200, 0, 3));
  EXPECT_EQ(list->ScrollPosition(), 0);
  EXPECT_EQ(changes, 0);
}

// A positive position is drawn as 0 and reads 0 after that paint, silently.
TEST_P(Scrolling, PositiveScrollPositionPaintsAsZeroSilently) {
  EffectiveScale at(GetParam());
  MakeList(2);
  Open();
  int changes = 0;
  list->ScrollChange = [&](int64_t, int64_t) { ++changes; };
  list->ScrollPosition(50);
  EXPECT_EQ(list->ScrollPosition(), 50);
  Shot();
  EXPECT_EQ(list->ScrollPosition(), 0);
  EXPECT_DOUBLE_EQ(list->Item(0)->rect->Top, 34);
  EXPECT_EQ(changes, 0);
}

INSTANTIATE_TEST_SUITE_P(Scales, Scrolling, ::testing::Values(1.0, 2.0));

// Positions at the 64-bit ends: a turn saturates instead of wrapping and
// lands in the range (20 cards: -674 to 0); a paint there places the cards
// without overflow.
struct ScrollLimitCase {
  int64_t start;
  int notches;
  bool paintFirst;
  int64_t after;
};
class ScrollLimitsAtScales : public TaskListTest,
                             public ::testing::WithParamInterface<std::tuple<double, ScrollLimitCase>> {};

TEST_P(ScrollLimitsAtScales, TurnSaturatesIntoTheRange) {
  const auto& [scale, c] = GetParam();
  EffectiveScale at(scale);
  MakeList(20);
  Open();
  list->ScrollPosition(c.start);
  if (c.paintFirst) {
    Shot();
    EXPECT_LT(list->Item(19)->rect->Top, 0);
  }
  EXPECT_TRUE(testinput::Wheel(list, {100, 200}, QPoint(0, -120 * c.notches)));
  EXPECT_EQ(list->ScrollPosition(), c.after);
  Shot();
  const fw::Rect last = *list->Item(19)->rect;
  EXPECT_DOUBLE_EQ(last.Top + last.Height, c.after == 0 ? 32 + 20 * 52 : 400 - 2);
}
INSTANTIATE_TEST_SUITE_P(
    Cases, ScrollLimitsAtScales,
    ::testing::Combine(::testing::Values(1.0, 2.0),
                       ::testing::Values(ScrollLimitCase{INT64_MIN, 1, false, -674},
                                         ScrollLimitCase{INT64_MIN, -1, false, -674},
                                         ScrollLimitCase{INT64_MIN, 1, true, -674},
                                         ScrollLimitCase{INT64_MIN + 5, 3, false, -674},
                                         ScrollLimitCase{INT64_MAX, -1, false, 0},
                                         ScrollLimitCase{INT64_MAX, 1, false, 0})));

// ---- Colour steps -----------------------------------------------------------

TEST(TaskListColours, StepsKeepAlphaAndSaturate) {
  const fw::Color grey = fw::Color::RGB(0x80, 0x80, 0x80, 7);
  EXPECT_EQ(KestovaTaskList::Darken(grey, 16).ToWord(), fw::Color::RGB(0x70, 0x70, 0x70, 7).ToWord());
  EXPECT_EQ(KestovaTaskList::Lighten(grey, 16).ToWord(), fw::Color::RGB(0x90, 0x90, 0x90, 7).ToWord());
  const fw::Color mixed = fw::Color::RGB(200, 10, 250, 9);
  EXPECT_EQ(KestovaTaskList::Lighten(mixed, 100).ToWord(), fw::Color::RGB(255, 110, 255, 9).ToWord());
  EXPECT_EQ(KestovaTaskList::Darken(mixed, 20).ToWord(), fw::Color::RGB(180, 0, 230, 9).ToWord());
}

// Steps at the integer's ends saturate like any step beyond 255.
struct StepCase {
  int amount;
  int lightened, darkened;  // every channel of mid-grey after the step
};
class TaskListColourLimits : public ::testing::TestWithParam<StepCase> {};
TEST_P(TaskListColourLimits, Saturate) {
  const StepCase& c = GetParam();
  const fw::Color grey = fw::Color::RGB(0x80, 0x80, 0x80, 7);
  EXPECT_EQ(KestovaTaskList::Lighten(grey, c.amount).ToWord(),
            fw::Color::RGB(c.lightened, c.lightened, c.lightened, 7).ToWord());
  EXPECT_EQ(KestovaTaskList::Darken(grey, c.amount).ToWord(),
            fw::Color::RGB(c.darkened, c.darkened, c.darkened, 7).ToWord());
}
INSTANTIATE_TEST_SUITE_P(Cases, TaskListColourLimits,
                         ::testing::Values(StepCase{INT_MAX, 255, 0}, StepCase{INT_MIN, 0, 255},
                                           StepCase{INT_MIN + 1, 0, 255}, StepCase{256, 255, 0}));

}  // namespace
