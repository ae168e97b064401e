// The bar's pointer events as a table of gestures: what each raises, in
// which order, found from the layout before any paint. Positions come from
// the laid-out cells, so the table holds at every scale factor.

#include "tests/controls/statusbar/StatusBarFixture.h"

#include "tests/support/Input.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using Styles = KestovaStatusBar::Styles;
using StatusBarLook::Cell;

// Dark Mode cells A and B (a hidden item between them leaves a 4-pixel gap).
struct Places {
  // Positions are relative to the bar and in points, not pixels. a and b are cell centres, a2 is a
  // second spot inside A, gap lies between A and B, and margin lies left of the first cell. belowA
  // and aboveA keep A's x but leave the bar, which is 22 high.
  QPointF a, a2, b, gap, margin, belowA, aboveA;
};

struct EventCase {
  // Becomes part of the gtest name through the lambda at the end of the table, so it must be
  // unique and hold only letters, digits or underscores.
  const char* name;
  // The table is built before any bar exists, so a gesture captures nothing and gets the bar and
  // the measured places when the test body runs.
  std::function<void(KestovaStatusBar*, const Places&)> act;
  std::vector<std::string> log;
};

// The fixture already brings gtest's Test base, so the parameter comes through WithParamInterface;
// TestWithParam would add a second Test base.
class StatusBarEventTest : public StatusBarTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(StatusBarEventTest, RaisesInOrder) {
  auto* b = MakeBar(400, 22, Styles::DarkMode);
  auto hidden = TextItem("hidden", "10");
  hidden->Visible(false);
  b->AddItem(TextItem("A", "100"));
  b->AddItem(hidden);
  b->AddItem(TextItem("B", "100"));
  Open();
  const StatusBarLook::Layout& l = b->layout();
  // Cells are laid out in pixels while pointer events use points, hence the division by the scale.
  // A spans 3 to 106, so its centre is 54.5 at scale 1 and 27.25 at scale 2.
  auto mid = [&](const Cell& c) { return (double(c.left) + double(c.right)) / 2 / l.scale; };
  const double y = 11;
  Places p;
  p.a = {mid(l.cells[0]), y};
  p.a2 = {mid(l.cells[0]) + 5 / l.scale, y + 4};
  // Index 2, because the hidden item still has an entry of its own at index 1.
  p.b = {mid(l.cells[2]), y};
  // Two pixels past A's right edge is the middle of the 4-pixel gap. Both cell ends count as hits,
  // so a point on 106 or 110 would find A or B instead.
  p.gap = {(double(l.cells[0].right) + 2) / l.scale, y};
  // Pixel 1 is left of the first cell, which begins at pixel 3.
  p.margin = {1 / l.scale, y};
  p.belowA = {p.a.x(), 30};
  p.aboveA = {p.a.x(), -6};
  // The log and the handlers come after Open, so nothing raised while the window opens can appear
  // in the expected list.
  std::vector<std::string> log;
  auto name = [](const fw::Ref<KestovaStatusBarItem>& i) { return i->Text().toStdString(); };
  b->MouseEnter = [&] { log.push_back("enter"); };
  b->MouseExit = [&] { log.push_back("exit"); };
  b->ItemMouseEnter = [&](fw::Ref<KestovaStatusBarItem> i) { log.push_back("enter " + name(i)); };
  b->ItemMouseExit = [&](fw::Ref<KestovaStatusBarItem> i) { log.push_back("exit " + name(i)); };
  b->ItemPressed = [&](fw::Ref<KestovaStatusBarItem> i, int64_t contextual) {
    log.push_back("pressed " + name(i) + " " + std::to_string(contextual));
  };
  b->ItemDoublePressed = [&](fw::Ref<KestovaStatusBarItem> i) { log.push_back("double " + name(i)); };
  b->DoublePressed = [&](double x, double yy) {
    log.push_back("double at " + std::to_string(int(x)) + "," + std::to_string(int(yy)));
  };
  GetParam().act(b, p);
  // Comparing the whole list makes an extra event fail as surely as a missing or misplaced one.
  EXPECT_EQ(log, GetParam().log);
}

using testinput::Hover;

INSTANTIATE_TEST_SUITE_P(
    Gestures, StatusBarEventTest,
    ::testing::Values(
        EventCase{"AToB",
                  [](KestovaStatusBar* b, const Places& p) {
                    Hover(b, p.a);
                    Hover(b, p.a2);  // within A: nothing
                    Hover(b, p.b);
                  },
                  {"enter A", "exit A", "enter B"}},
        EventCase{"AToGap",
                  [](KestovaStatusBar* b, const Places& p) {
                    Hover(b, p.a);
                    Hover(b, p.gap);
                    // Moving from one empty place to another raises nothing more: A's exit is
                    // reported once.
                    Hover(b, p.margin);
                  },
                  {"enter A", "exit A"}},
        EventCase{"LeavingFromA",
                  [](KestovaStatusBar* b, const Places& p) {
                    testinput::Enter(b, p.a);
                    Hover(b, p.a);
                    // The item's exit comes before the bar's own, the reverse of the order on the
                    // way in.
                    testinput::Leave(b);
                  },
                  {"enter", "enter A", "exit A", "exit"}},
        EventCase{"LeavingFromAGap",
                  [](KestovaStatusBar* b, const Places& p) {
                    // No Enter is sent here, so the log has no "enter"; with no cell hovered,
                    // leaving raises the bar's exit alone.
                    Hover(b, p.gap);
                    testinput::Leave(b);
                  },
                  {"exit"}},
        EventCase{"DoublePressOnAHoveredCell",
                  [](KestovaStatusBar* b, const Places& p) {
                    Hover(b, p.a);
                    testinput::DoubleClick(b, p.b);  // the hovered cell counts
                  },
                  {"enter A", "double A"}},
        EventCase{"DoublePressWithoutHover",
                  [](KestovaStatusBar* b, const Places&) { testinput::DoubleClick(b, QPointF(300, 7)); },
                  {"double at 300,7"}},
        EventCase{"Click", [](KestovaStatusBar* b, const Places& p) { testinput::Click(b, p.a); }, {"pressed A 0"}},
        EventCase{"ContextualClick",
                  [](KestovaStatusBar* b, const Places& p) { testinput::Click(b, p.b, Qt::RightButton); },
                  {"pressed B 1"}},
        EventCase{"ReleaseOnAnotherCell",
                  [](KestovaStatusBar* b, const Places& p) {
                    testinput::Press(b, p.a);
                    // The item under the release is reported, not the one under the press.
                    testinput::Release(b, p.b);
                  },
                  {"pressed B 0"}},
        EventCase{"ReleaseInAGapOrMargin",
                  [](KestovaStatusBar* b, const Places& p) {
                    testinput::Click(b, p.gap);
                    testinput::Click(b, p.margin);
                  },
                  {}},
        EventCase{"ReleaseBelowTheBar",
                  [](KestovaStatusBar* b, const Places& p) {
                    // The x is still over A, so this fails if only the horizontal position is
                    // checked on release.
                    testinput::Press(b, p.a);
                    testinput::Release(b, p.belowA);
                  },
                  {}},
        EventCase{"ReleaseAboveTheBar",
                  [](KestovaStatusBar* b, const Places& p) {
                    testinput::Press(b, p.a);
                    testinput::Release(b, p.aboveA);
                  },
                  {}}),
    [](const ::testing::TestParamInfo<EventCase>& info) { return std::string(info.param.name); });

// A removed hovered item stays hovered until the pointer moves.
TEST_F(StatusBarTest, RemovedHoverItemLeavesOnTheNextMove) {
  auto* b = MakeBar(400, 22, Styles::DarkMode);
  auto a = TextItem("A", "100");
  b->AddItem(a);
  Open();
  std::vector<std::string> log;
  b->ItemMouseExit = [&](fw::Ref<KestovaStatusBarItem> i) { log.push_back("exit " + i->Text().toStdString()); };
  // Dividing by the scale keeps the pointer on pixel 20, inside the cell at any scale factor.
  testinput::Hover(b, {20 / b->ScaleFactor(), 10});
  b->RemoveAll();
  EXPECT_TRUE(log.empty());
  // The pointer has not changed place, but the list is now empty, so this move finds no cell and
  // raises the late exit. The handler still reads the item's text, so the item must outlive its
  // removal from the list.
  testinput::Hover(b, {20 / b->ScaleFactor(), 10});
  EXPECT_EQ(log, std::vector<std::string>{"exit A"});
}

// A cell that begins left of the bar (after an icon squeezed into a negative
// width) is drawn, and pointing at what shows of it finds it; only a left
// edge of -1 means no cell.
TEST_F(StatusBarTest, ACellBeginningLeftOfTheBarIsFoundOverItsVisiblePart) {
  for (Styles style : {Styles::DarkMode, Styles::KDE, Styles::Win32}) {
    SCOPED_TRACE(int(style));
    auto* b = MakeBar(400, 22, style);
    auto squeezed = TextItem("", "-40");
    squeezed->Icon(SolidIcon(16, 12, 255, 0, 0));
    b->AddItem(squeezed);
    b->AddItem(TextItem("B", "150"));
    Open();
    const StatusBarLook::Layout& l = b->layout();
    const Cell& cell = l.cells[1];
    // These two checks guard the set-up: the left edge must lie beyond the -1 marker and part of
    // the cell must show, or the rest would prove nothing.
    ASSERT_LT(cell.left, -1) << cell.right;
    ASSERT_GT(cell.right, 0) << cell.left;
    EXPECT_EQ(b->Item(1)->BoundsLeft, cell.left);
    std::vector<std::string> log;
    b->ItemMouseEnter = [&](fw::Ref<KestovaStatusBarItem> i) { log.push_back("enter " + i->Text().toStdString()); };
    b->ItemPressed = [&](fw::Ref<KestovaStatusBarItem> i, int64_t) {
      log.push_back("pressed " + i->Text().toStdString());
    };
    // Halfway between the bar's left edge and the cell's right end. The cell's own centre could
    // fall outside the bar.
    const QPointF visible(double(cell.right) / 2 / l.scale, 11);
    testinput::Hover(b, visible);
    testinput::Click(b, visible);
    EXPECT_EQ(log, (std::vector<std::string>{"enter B", "pressed B"}));
    EXPECT_FALSE(Picture(l.scale).isNull());
    // Each pass places its bar at the same spot, so this one is removed before the next is made,
    // and while the log its handlers refer to still exists.
    delete b;
  }
}

// The hit test over stub cells: both ends inclusive in points, the lower
// index on a shared edge, cells without a left edge never found.
struct HitCase {
  // In points; the cells it is tested against are in pixels.
  double x;
  double scale;
  // The index of the cell found, or -1 for none.
  int64_t expected;
};

class StatusBarHitTest : public ::testing::TestWithParam<HitCase> {};

TEST_P(StatusBarHitTest, CellAt) {
  // Only the edges are filled in, since the hit test is called without a bar, through the probe
  // that makes it public.
  std::vector<Cell> cells(4);
  cells[0].left = 100, cells[0].right = 180;
  cells[1].left = 180, cells[1].right = 200;
  cells[2].left = -1, cells[2].right = 300;  // a separator or a hidden item
  cells[3].left = 300, cells[3].right = 320;
  EXPECT_EQ(StatusBarProbe::cellAt(cells, GetParam().x, GetParam().scale), GetParam().expected)
      << GetParam().x << " at " << GetParam().scale;
}

// At scale 2 cell 0 covers points 50 to 90: 49.9 is pixel 99.8 and misses, 90 is the edge shared
// with cell 1 and gives 0, 90.1 gives 1. Point 250 at scale 1 lies between the -1 and 300 of cell
// 2 yet finds nothing. Point -0.5 at scale 2 is pixel -1, equal to the marker, and must not match
// it either. A scale of 0 finds no cell.
INSTANTIATE_TEST_SUITE_P(Table, StatusBarHitTest,
                         ::testing::Values(HitCase{50, 2, 0}, HitCase{70, 2, 0}, HitCase{90, 2, 0},
                                           HitCase{49.9, 2, -1}, HitCase{90.1, 2, 1}, HitCase{180, 1, 0},
                                           HitCase{250, 1, -1}, HitCase{-0.5, 2, -1}, HitCase{320, 1, 3},
                                           HitCase{320.5, 1, -1}, HitCase{100, 0, -1}));

}  // namespace
