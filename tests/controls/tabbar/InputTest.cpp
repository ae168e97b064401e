// The tab bar's input: arrow keys, the wheel, clicks that select and close,
// drags that reorder (tabs taken out while one is held, and by the release's
// question), a window that is not active, and presses released off
// the bar through the window.

#include "TabBarTestSupport.h"

#include "framework/core/Timer.h"

#include "tests/support/Input.h"
#include "tests/support/RealInput.h"

#include <ostream>
#include <string>
#include <vector>

using namespace testing;
using namespace testinput;

namespace {

class InputTest : public TabBarTest {
 protected:
  // Three tabs of 100 points (at 0, 90 and 180 in the strip).
  void Three(bool drag = false) {
    MakeBar(400, 30);
    for (const char* t : {"A", "B", "C"}) bar->Add(FixedTab(100, t));
    bar->AllowDragReordering(drag);
    bar->SelectionChanged = [this] { log << "Changed"; };
    bar->ItemReordered = [this](KestovaTabBar::ItemRef item, int64_t index) {
      log << QStringLiteral("Reordered %1 %2").arg(item->Text()).arg(index);
    };
    bar->DisallowReorder = [this](KestovaTabBar::ItemRef item, KestovaTabBar::ItemRef before) {
      log << QStringLiteral("Disallow %1 %2").arg(item->Text(), before ? before->Text() : "end");
      return false;
    };
    OpenAndSettle();
  }
  void ClickAt(QPointF p) {
    Hover(bar, p);
    Click(bar, p);
    Settle();
  }
  void DragFrom(QPointF from, QPointF to) {
    Hover(bar, from);
    Press(bar, from);
    Drag(bar, to);
    Release(bar, to);
    Settle();
  }
  QStringList Order() {
    QStringList texts;
    for (const auto& tab : *bar) texts << tab->Text();
    return texts;
  }
  static QString Arrow(int code) { return QString(QChar(code)); }
  QStringList log;
};

}  // namespace

TEST_F(InputTest, ArrowsMoveTheSelectionWithoutWrapping) {
  Three();
  bar->onKeyUp(Arrow(28));
  EXPECT_EQ(bar->SelectedIndex(), -1) << "left with nothing selected";
  bar->onKeyUp(Arrow(31));
  EXPECT_EQ(bar->SelectedIndex(), 0) << "down selects the first";
  bar->onKeyUp(Arrow(30));
  EXPECT_EQ(bar->SelectedIndex(), 0) << "up at the first does nothing";
  bar->onKeyUp(Arrow(29));
  bar->onKeyUp(Arrow(29));
  bar->onKeyUp(Arrow(29));
  EXPECT_EQ(bar->SelectedIndex(), 2);
  EXPECT_EQ(log.count("Changed"), 3);
  EXPECT_TRUE(bar->onKeyDown(Arrow(28)));
  EXPECT_FALSE(bar->onKeyDown("a"));
  bar->AllowKeyboardNavigation(false);
  EXPECT_FALSE(bar->onKeyDown(Arrow(28)));
  bar->onKeyUp(Arrow(28));
  EXPECT_EQ(bar->SelectedIndex(), 2);
}

TEST_F(InputTest, ARefusedArrowStillScrollsTheSelectionIntoView) {
  MakeBar(400, 30);
  AddStrip(5, 1000);
  OpenAndSettle();
  bar->SelectedIndex(0);
  bar->scrollOffset(-500);
  bar->CancelSelectionChange = [](KestovaTabBar::ItemRef) { return true; };
  bar->onKeyUp(Arrow(29));
  EXPECT_EQ(bar->SelectedIndex(), 0);
  EXPECT_EQ(bar->scrollOffset(), 0);
}

TEST_F(InputTest, TheWheelScrolls10PointsPerStep) {
  MakeBar(400, 30);
  AddStrip(5, 1000);
  OpenAndSettle();
  EXPECT_FALSE(bar->onMouseWheel(50, 15, 0, 3));
  EXPECT_EQ(bar->scrollOffset(), -30);
  EXPECT_FALSE(bar->onMouseWheel(50, 15, 7, -1));
  EXPECT_EQ(bar->scrollOffset(), -20);
  bar->AllowMouseWheelScrolling(false);
  EXPECT_TRUE(bar->onMouseWheel(50, 15, 0, 3));
  EXPECT_EQ(bar->scrollOffset(), -20);
}

TEST_F(InputTest, AClickSelectsAndAskedOnlyWhenAnotherIsSelected) {
  Three();
  int asked = 0;
  bar->CancelSelectionChange = [&](KestovaTabBar::ItemRef) {
    ++asked;
    return false;
  };
  ClickAt({50, 15});
  EXPECT_EQ(bar->SelectedIndex(), 0);
  EXPECT_EQ(asked, 0);
  ClickAt({140, 15});
  EXPECT_EQ(bar->SelectedIndex(), 1);
  EXPECT_EQ(asked, 1);
  ClickAt({140, 15});
  EXPECT_EQ(asked, 1);
  ClickAt({250, 15});
  EXPECT_EQ(bar->SelectedIndex(), 2);
}

TEST_F(InputTest, HoverRaisesEnterAndExitAndShowsTheTooltip) {
  Three();
  bar->ItemAt(0)->Tooltip = "<b>A</b> tip";
  bar->ItemMouseEnter = [&](KestovaTabBar::ItemRef i) { log << "Enter " + i->Text(); };
  bar->ItemMouseExit = [&](KestovaTabBar::ItemRef i) { log << "Exit " + i->Text(); };
  Hover(bar, {20, 15});
  EXPECT_EQ(bar->Tooltip(), "<b>A</b> tip");
  Hover(bar, {140, 15});
  Hover(bar, {350, 15});
  EXPECT_EQ(bar->Tooltip(), "");
  EXPECT_EQ(log, QStringList({"Enter A", "Exit A", "Enter B", "Exit B"}));
}

TEST_F(InputTest, AnInactiveWindowDropsTheClick) {
  Three();
  bar->onDeactivated();
  ClickAt({50, 15});
  EXPECT_EQ(bar->SelectedIndex(), -1);
  bar->onActivated();
  ClickAt({50, 15});
  EXPECT_EQ(bar->SelectedIndex(), 0);
}

TEST_F(InputTest, ARightClickChangesNothing) {
  Three();
  Hover(bar, {50, 15});
  Click(bar, {50, 15}, Qt::RightButton);
  EXPECT_EQ(bar->SelectedIndex(), -1);
}

// ---- Drags ----------------------------------------------------------------------

TEST_F(InputTest, TenPointsIsAClickElevenADrag) {
  Three(true);
  DragFrom({20, 15}, {30, 15});
  EXPECT_EQ(bar->SelectedIndex(), 0);
  EXPECT_THAT(log, ElementsAre("Changed"));
  log.clear();
  // 11 points right of 20 lies in the right half of A's own place: its
  // right neighbour is the target, which keeps the order.
  DragFrom({20, 15}, {51, 15});
  EXPECT_EQ(Order(), QStringList({"A", "B", "C"}));
  EXPECT_THAT(log, ElementsAre("Disallow A B", "Disallow A B", "Reordered A 0"));
}

TEST_F(InputTest, ADropOnTheLeftHalfOfItsOwnPlaceDoesNothing) {
  Three(true);
  DragFrom({150, 15}, {110, 15});  // B's left half: B itself
  EXPECT_EQ(Order(), QStringList({"A", "B", "C"}));
  EXPECT_FALSE(log.contains("Reordered B 1"));
}

TEST_F(InputTest, DropsPastTheEndAndOnTheFirstTabsLeftEdge) {
  Three(true);
  DragFrom({50, 15}, {350, 15});
  EXPECT_EQ(Order(), QStringList({"B", "C", "A"}));
  EXPECT_TRUE(log.contains("Reordered A 2"));
  DragFrom({250, 15}, {1, 15});
  EXPECT_EQ(Order(), QStringList({"A", "B", "C"}));
  EXPECT_TRUE(log.contains("Reordered A 0"));
}

// Leaving the bar ends a drag without a drop, to either side.
TEST_F(InputTest, ATabDraggedOffTheBarIsNotDropped) {
  Three(true);
  DragFrom({250, 15}, {-5, 15});
  DragFrom({50, 15}, {350, 45});
  EXPECT_EQ(Order(), QStringList({"A", "B", "C"}));
  EXPECT_FALSE(log.join(' ').contains("Reordered"));
}

TEST_F(InputTest, ARefusedDropLeavesTheOrder) {
  Three(true);
  bar->DisallowReorder = [](KestovaTabBar::ItemRef, KestovaTabBar::ItemRef) { return true; };
  DragFrom({50, 15}, {350, 15});
  EXPECT_EQ(Order(), QStringList({"A", "B", "C"}));
}

// ---- Tabs removed while a drag is held -----------------------------------------------

// A tab pressed and dragged to x, a timer of the program's taking tabs out
// (by index, in order) while the button is held, the release there: the
// drop is placed among the tabs as they stand and the report names where
// the tab landed. A drop after its own place (past the end by the last
// tab) reports its unchanged index, as a drop on its own right half does.
struct HeldDropCase {
  const char* name;
  double from, to;
  std::vector<int64_t> removed;
  const char* reordered;  // the report, or "" for none
  const char* order;
};

void PrintTo(const HeldDropCase& c, std::ostream* os) { *os << c.name; }

class HeldDrop : public InputTest, public ::testing::WithParamInterface<HeldDropCase> {};

TEST_P(HeldDrop, TheTabLandsAmongTheTabsAsTheyStand) {
  const HeldDropCase& c = GetParam();
  Three(true);
  realinput::Move(bar, {c.from + 1, 15});
  realinput::Move(bar, {c.from, 15});
  realinput::Press(bar, {c.from, 15});
  realinput::MoveInSteps(bar, {c.from, 15}, {c.to, 15});
  Settle();
  fw::Timer::CallLater(10, [this, removed = c.removed] {
    for (const int64_t i : removed) bar->RemoveAt(i);
  });
  Advance(20);
  realinput::Release(bar, {c.to, 15});
  Settle();
  EXPECT_EQ(log.filter(QStringLiteral("Reordered")).join(", ").toStdString(), c.reordered);
  EXPECT_EQ(Order().join(' ').toStdString(), c.order);
  realinput::Move(window_, {-10, -10});
}

INSTANTIATE_TEST_SUITE_P(
    Removals, HeldDrop,
    ::testing::Values(HeldDropCase{"LastPastTheEnd", 250, 350, {}, "Reordered C 2", "A B C"},
                      HeldDropCase{"LastPastTheEndTheFirstRemoved", 250, 350, {0}, "Reordered C 1", "B C"},
                      HeldDropCase{"FirstPastTheEnd", 50, 350, {}, "Reordered A 2", "B C A"},
                      HeldDropCase{"FirstPastTheEndTheLastRemoved", 50, 350, {2}, "Reordered A 1", "B A"},
                      HeldDropCase{"FirstPastTheEndTheOthersRemoved", 50, 350, {2, 1}, "Reordered A 0", "A"},
                      HeldDropCase{"PastTheEndTheDraggedRemoved", 50, 350, {0}, "", "B C"},
                      // Before C, which goes: the pointer is past the last tab then.
                      HeldDropCase{"FirstBeforeTheLastTheLastRemoved", 50, 200, {2}, "Reordered A 1", "B A"}),
    [](const auto& info) { return std::string(info.param.name); });

// The release's DisallowReorder takes out the tab the drop was to go
// before: the place it allowed is gone, so no tab moves, not even to the
// end it refuses. Taking out another tab, the drop goes on before the
// target where it then stands.
TEST_F(InputTest, ATargetTheReleasesAskTakesOutMovesNothing) {
  Three(true);
  bool releasing = false;
  QString removeAtRelease = QStringLiteral("C");
  bar->DisallowReorder = [&](KestovaTabBar::ItemRef, KestovaTabBar::ItemRef before) {
    if (!before) return true;
    if (releasing)
      for (int64_t i = 0; i <= bar->LastIndex(); ++i)
        if (bar->ItemAt(i)->Text() == removeAtRelease) {
          bar->RemoveAt(i);
          break;
        }
    return false;
  };
  const auto drag = [&](double from, double to) {
    releasing = false;
    realinput::Move(bar, {from, 15});
    realinput::Press(bar, {from, 15});
    realinput::MoveInSteps(bar, {from, 15}, {to, 15});
    Settle();
    releasing = true;
    realinput::Release(bar, {to, 15});
    Settle();
  };
  drag(50, 200);  // A before C, which the ask takes out
  EXPECT_EQ(Order(), QStringList({"A", "B"}));
  EXPECT_FALSE(log.join(' ').contains("Reordered"));
  bar->Add(FixedTab(100, "C"));
  bar->Add(FixedTab(100, "D"));
  Settle();
  removeAtRelease = QStringLiteral("A");
  drag(140, 290);  // B before D (at 270), A taken out
  EXPECT_EQ(Order(), QStringList({"C", "B", "D"}));
  EXPECT_TRUE(log.contains("Reordered B 1"));
  realinput::Move(window_, {-10, -10});
}

// ---- Closing ----------------------------------------------------------------------

TEST_F(InputTest, ClosingTheSelectedLastTabSelectsTheOneBefore) {
  Three();
  auto last = bar->ItemAt(2);
  last->HasCloseButton(true);
  bar->SelectedIndex(2);
  Settle();
  ASSERT_TRUE(last->closeBounds);
  const QPointF close(last->closeBounds->Left + 8, 15);
  QStringList asked;
  bar->ItemCancelClose = [&](KestovaTabBar::ItemRef i) {
    asked << i->Text();
    return false;
  };
  ClickAt(close);
  EXPECT_EQ(asked, QStringList({"C"}));
  EXPECT_EQ(bar->LastIndex(), 1);
  EXPECT_EQ(bar->SelectedIndex(), 1);
  EXPECT_EQ(last->parent_.data(), nullptr);
}

TEST_F(InputTest, ACancelledCloseKeepsTheTab) {
  Three();
  auto tab = bar->ItemAt(0);
  tab->HasCloseButton(true);
  Settle();
  bar->ItemCancelClose = [](KestovaTabBar::ItemRef) { return true; };
  ClickAt(QPointF(tab->closeBounds->Left + 8, 15));
  EXPECT_EQ(bar->LastIndex(), 2);
}

// Mended: the renderer keeps the last closeBounds once the button is off;
// a click there selects the tab instead of closing it.
TEST_F(InputTest, ATabWhoseCloseButtonIsOffDoesNotClose) {
  Three();
  auto tab = bar->ItemAt(1);
  tab->HasCloseButton(true);
  Settle();
  const QPointF close(tab->closeBounds->Left + 8, 15);
  tab->HasCloseButton(false);
  Settle();
  ASSERT_TRUE(tab->closeBounds) << "kept by the renderer";
  bool asked = false;
  bar->ItemCancelClose = [&](KestovaTabBar::ItemRef) { return asked = true; };
  ClickAt(close);
  EXPECT_FALSE(asked);
  EXPECT_EQ(bar->LastIndex(), 2);
  EXPECT_EQ(bar->SelectedIndex(), 1);
}

TEST_F(InputTest, OverflowButtonsScrollATenthPerClick) {
  MakeBar(400, 30);
  bar->OverflowType(KestovaTabBar::OverflowTypes::BothEnds);
  AddStrip(5, 1000);
  OpenAndSettle();
  ClickAt({390, 15});
  EXPECT_EQ(bar->scrollOffset(), -40);
  ClickAt({10, 15});
  EXPECT_EQ(bar->scrollOffset(), 0);
}

// ---- Released away, through the window --------------------------------------------

// A press on A dragged off the bar and released there leaves no tab in its
// hover look: the hover is what the pointer is over, and every tab entered
// is exited once. Back over another tab before the release, no drag starts
// that the press did not begin.
struct AwayCase {
  const char* name;
  bool reorder;
  std::vector<QPointF> through;  // after the press on A at (50, 15); released at the last
  const char* hoverAfter;        // the hovered tab right after the release, or ""
  const char* crossings;         // once the pointer has gone over C and off the bar
};

void PrintTo(const AwayCase& c, std::ostream* os) { *os << c.name; }

class ReleasedAway : public InputTest, public ::testing::WithParamInterface<AwayCase> {};

TEST_P(ReleasedAway, TheHoverIsWhatThePointerIsOver) {
  const AwayCase& c = GetParam();
  Three(c.reorder);
  QStringList crossings;
  bar->ItemMouseEnter = [&](KestovaTabBar::ItemRef i) { crossings << "Enter " + i->Text(); };
  bar->ItemMouseExit = [&](KestovaTabBar::ItemRef i) { crossings << "Exit " + i->Text(); };
  realinput::Press(bar, {50, 15});
  for (QPointF p : c.through) realinput::Move(bar, p);
  realinput::Release(bar, c.through.back());
  Settle();
  EXPECT_EQ((bar->HoverItem() ? bar->HoverItem()->Text() : QString()).toStdString(), c.hoverAfter);
  realinput::Move(bar, {250, 15});   // over C
  realinput::Move(bar, {250, 100});  // off the bar, no button
  EXPECT_EQ(crossings.join(", ").toStdString(), c.crossings);
  EXPECT_EQ(Order().join(' ').toStdString(), "A B C");
  EXPECT_EQ(log.join(", ").toStdString().find("Reordered"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ReleasedAway,
    ::testing::Values(AwayCase{"DraggedOffBelowB", true, {{60, 15}, {140, 45}}, "",
                               "Enter A, Exit A, Enter C, Exit C"},
                      AwayCase{"PressedOffBelowB", false, {{60, 15}, {140, 45}}, "",
                               "Enter A, Exit A, Enter C, Exit C"},
                      // Dragged, B would go to the end.
                      AwayCase{"DraggedOffAndBackOverB", true, {{140, 45}, {140, 15}, {260, 15}}, "C",
                               "Enter A, Exit A, Enter B, Exit B, Enter C, Exit C"}),
    [](const auto& info) { return std::string(info.param.name); });
