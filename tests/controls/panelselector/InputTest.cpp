// Input: the wheel, dragging, the arrow keys, clicks, hovering with its
// events, cursor and tooltip, and the scroll bar shown on demand.

#include "PanelSelectorTestSupport.h"
#include "tests/support/Input.h"

#include "framework/core/System.h"
#include "framework/ui/DesktopApplication.h"
#include "framework/ui/DesktopScrollbar.h"

#include <QStringList>

#include <limits>

namespace {

using namespace panelselectortest;
using Buttons = KestovaPanelSelector::MouseButtons;

// Drives the selector through its own input handlers or the testinput helpers, and compares what
// it raises as a list of strings, so that the order and number of events count as well as their
// kind. With no gap asked for, the tiles are 100 points long and the selector shows 300 points of
// the strip, the numbers behind most positions below.
class Input : public StripTest {
 protected:
  // Writes the hover and selection events into log.
  void Record() {
    const auto name = [](const ItemRef& item) { return item ? item->Title() : QStringLiteral("Nil"); };
    // The handlers outlive this call, so they take the local helper name by value; log and veto
    // are reached through the fixture.
    sel->ItemMouseEnter = [this, name](const ItemRef& item) { log << "enter:" + name(item); };
    sel->ItemMouseExit = [this, name](const ItemRef& item) { log << "exit:" + name(item); };
    sel->MouseExit = [this] { log << QStringLiteral("mouseexit"); };
    sel->SelectionChanged = [this] { log << QStringLiteral("changed"); };
    // The position is measured from the tile's corner: a press at control x 150 on tile B, which
    // starts at 100, is logged as pressed:B:50:50. The return value is read from veto at each
    // press, so a test can change it after Record, and true stops the selection.
    sel->ItemPressed = [this, name](const ItemRef& item, fw::Point& at) {
      log << QStringLiteral("pressed:%1:%2:%3").arg(name(item)).arg(at.X).arg(at.Y);
      return veto;
    };
  }
  // Sends the release alone, without a press before it; the selector treats that as a click.
  bool Up(double x, double y) {
    fw::Point p(x, y);
    return sel->onPointerUp(p, Buttons::Left);
  }
  fw::DesktopScrollbar* Bar() const { return sel->scrollbarHorz(); }

  QStringList log;
  bool veto = false;
};

// ---- Wheel and drag ----------------------------------------------------------------

TEST_F(Input, OneWheelNotchScrollsTenPointsOnInEitherOrientation) {
  // Both orientations share one test, and the trace tells which of them failed. Strip builds the
  // tiles anew for each.
  for (const Orientations o : {Orientations::Horizontal, Orientations::Vertical}) {
    SCOPED_TRACE(int(o));
    Strip(5, o);
    EXPECT_FALSE(sel->onMouseWheel(50, 50, 0, 1));
    EXPECT_EQ(sel->ScrollPosition(), 10);
    sel->onMouseWheel(50, 50, 3, 0);  // sideways alone: nothing
    EXPECT_EQ(sel->ScrollPosition(), 10);
    // Five notches back from 10 would be -40; the position stops at 0.
    sel->onMouseWheel(50, 50, 0, -5);
    EXPECT_EQ(sel->ScrollPosition(), 0);
    // Any turn stays within the strip.
    sel->onMouseWheel(50, 50, 0, std::numeric_limits<int>::max());
    // Five tiles make 500 points, of which 300 show, so 200 is the furthest position. Ten points
    // for each of INT_MAX notches does not fit an int, so the distance must not wrap before it is
    // limited.
    EXPECT_EQ(sel->ScrollPosition(), 200);
    sel->onMouseWheel(50, 50, 0, std::numeric_limits<int>::min());
    EXPECT_EQ(sel->ScrollPosition(), 0);
  }
}

TEST_F(Input, TheWheelOverAFittingStripScrollsNothingAndShowsNoBar) {
  // Two tiles take 200 of the 300 points, which leaves no range to scroll.
  Strip(2);
  sel->onMouseWheel(50, 50, 0, 3);
  EXPECT_EQ(sel->ScrollPosition(), 0);
  EXPECT_FALSE(Bar()->Visible());
}

TEST_F(Input, DraggingMovesTheStripWithThePointerAlongItsAxisOnly) {
  Strip(5);
  Record();
  testinput::Press(sel, {200, 50});
  testinput::Drag(sel, {195, 50});  // within the press: no drag yet
  EXPECT_EQ(sel->ScrollPosition(), 0);
  testinput::Drag(sel, {170, 50});
  // The distance counts from the press, 200 - 170 = 30, including the first five points that did
  // not yet start the drag.
  EXPECT_EQ(sel->ScrollPosition(), 30);
  EXPECT_TRUE(sel->isDragging());
  testinput::Drag(sel, {170, 80});  // across the strip
  EXPECT_EQ(sel->ScrollPosition(), 30);
  testinput::Release(sel, {170, 80});
  EXPECT_FALSE(sel->isDragging());
  EXPECT_TRUE(log.isEmpty());  // the release after a drag presses nothing
  Advance(600);
  // At position 30, control x 170 is strip x 200, the edge that B and C share; the test expects
  // the earlier tile, B, to take it.
  testinput::Click(sel, {170, 50});
  EXPECT_EQ(sel->SelectedItem(), tiles[1]);
}

TEST_F(Input, WithoutDragScrollingADragScrollsNothing) {
  Strip(5);
  // The drag below covers 50 points, well beyond the 30 that start one in the test above, so the
  // setting alone holds the strip still.
  sel->AllowDragScrolling(false);
  testinput::Press(sel, {200, 50});
  testinput::Drag(sel, {150, 50});
  testinput::Release(sel, {150, 50});
  EXPECT_EQ(sel->ScrollPosition(), 0);
  EXPECT_FALSE(sel->isDragging());
}

// ---- Keys ----------------------------------------------------------------------------

struct KeyCase {
  int selected;  // index before; -1: none
  // Sent as a one-character string. In the table 28 and 30 step back, 29 and 31 step on.
  int code;
  int expected;
};

class Keys : public Input, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(Keys, ArrowsStepThroughTheTilesWithoutWrapping) {
  const KeyCase& c = GetParam();
  Strip(3);
  if (c.selected >= 0) sel->SelectedItem(tiles[size_t(c.selected)]);
  // The selection moves when the key is released; onKeyDown merely claims the key.
  sel->onKeyUp(QString(QChar(c.code)));
  EXPECT_EQ(sel->IndexOf(sel->SelectedItem()), c.expected);
}

// Without a selection a step on picks tile 0, while a step back picks nothing and the index stays
// -1. At the ends, 0 with 28 stays 0 and 2 with 29 stays 2. From the middle tile both directions
// work in either pair, and other keys leave it at 1.
INSTANTIATE_TEST_SUITE_P(Table, Keys,
                         ::testing::Values(KeyCase{-1, 29, 0}, KeyCase{-1, 31, 0}, KeyCase{-1, 28, -1},
                                           KeyCase{-1, 30, -1}, KeyCase{0, 28, 0}, KeyCase{2, 29, 2},
                                           KeyCase{2, 31, 2}, KeyCase{1, 28, 0}, KeyCase{1, 30, 0},
                                           KeyCase{1, 29, 2}, KeyCase{1, 31, 2}, KeyCase{1, 'a', 1},
                                           KeyCase{1, 13, 1}));

TEST_F(Input, KeyDownClaimsOnlyTheArrows) {
  Strip(0);
  for (int code = 28; code <= 31; ++code) EXPECT_TRUE(sel->onKeyDown(QString(QChar(code)))) << code;
  // The empty string at the end covers a key without any character, which has to be refused
  // without reading a first one.
  for (const QString& key : {QStringLiteral("\r"), QStringLiteral("\t"), QStringLiteral("a"), QString(QChar(27)),
                             QString(QChar(32)), QString()})
    EXPECT_FALSE(sel->onKeyDown(key));
  sel->onKeyUp(QString(QChar(29)));  // an empty list: nothing to select
  EXPECT_TRUE(sel->SelectedItem().IsNil());
}

// ---- Clicks --------------------------------------------------------------------------

TEST_F(Input, AClickSelectsAndRaisesSelectionChangedOnce) {
  Strip(3);
  Record();
  EXPECT_FALSE(Up(150, 50));
  EXPECT_EQ(sel->SelectedItem(), tiles[1]);
  // ItemPressed comes before SelectionChanged, which is what gives its handler the chance to
  // refuse.
  EXPECT_EQ(log, (QStringList{"pressed:B:50:50", "changed"}));
  log.clear();
  Up(160, 40);  // the selected tile
  // Pressing the tile that is already selected raises SelectionChanged again, so a listener cannot
  // take the event as proof of a different tile.
  EXPECT_EQ(log, (QStringList{"pressed:B:60:40", "changed"}));
  log.clear();
  Up(250, 50);  // another tile
  EXPECT_EQ(log, (QStringList{"pressed:C:50:50", "changed"}));
  log.clear();
  // A veto keeps the selection and raises nothing more.
  veto = true;
  // The result is false with a veto too; callers cannot tell from it whether the selection
  // changed.
  EXPECT_FALSE(Up(50, 50));
  EXPECT_EQ(sel->SelectedItem(), tiles[2]);
  EXPECT_EQ(log, (QStringList{"pressed:A:50:50"}));
  log.clear();
  EXPECT_FALSE(Up(50, 150));  // outside every tile
  EXPECT_TRUE(log.isEmpty());
}

// The strip is drawn inside the margin: a point names the tile drawn under it,
// and the press position is measured from that tile's drawn corner.
TEST_F(Input, APointNamesTheTileDrawnUnderItInsideTheMargin) {
  Strip(5);
  Record();
  sel->Padding(20);
  // Points are matched to tiles as drawn, so the strip is painted after the margin is set, and
  // again below after the scroll.
  Shot();
  EXPECT_TRUE(sel->itemFromPoint(fw::Point(10, 50)).IsNil());  // in the margin
  EXPECT_TRUE(sel->itemFromPoint(fw::Point(50, 10)).IsNil());
  EXPECT_EQ(sel->itemFromPoint(fw::Point(21, 50)), tiles[0]);
  sel->ScrollPosition(100);
  Shot();
  // Tile B spans strip 100-200, drawn from control x 20 + 100 - 100 = 20.
  EXPECT_EQ(sel->itemFromPoint(fw::Point(21, 50)), tiles[1]);
  // With the margin and scroll, 119 is strip x 119 - 20 + 100 = 199, still B, and 122 is 202,
  // already C. The shared edge at 120 is left out.
  EXPECT_EQ(sel->itemFromPoint(fw::Point(119, 50)), tiles[1]);
  EXPECT_EQ(sel->itemFromPoint(fw::Point(122, 50)), tiles[2]);
  // Twelve and thirty points past the margin's corner, where B's drawn corner lies at this scroll,
  // hence 12:30 in the log.
  Up(20 + 12, 20 + 30);
  EXPECT_EQ(log.value(0), QStringLiteral("pressed:B:12:30"));
}

class PressScale : public Input, public ::testing::WithParamInterface<double> {};

TEST_P(PressScale, ThePressPositionCountsTheScrollOnceAndIsInPoints) {
  kestova::test::EffectiveScale scale(GetParam());
  Strip(5);
  Record();
  sel->ScrollPosition(100);
  Shot(GetParam());
  // The bounds are in strip coordinates, before scrolling, and may be unset until a layout, so
  // they are read after Shot. With D at 300 the release lands at control x 212, and 212 + 100 -
  // 300 = 12; adding the scroll twice would give 112. The same numbers must come out at scale 2.
  const double left = tiles[3]->bounds->Left;
  Up(left - 100 + 12, 30);
  EXPECT_EQ(log.value(0), QStringLiteral("pressed:D:12:30"));
}

INSTANTIATE_TEST_SUITE_P(Scales, PressScale, ::testing::Values(1.0, 2.0));

// ---- Hover ---------------------------------------------------------------------------

TEST_F(Input, HoverNamesTheTileLeftAndTheTileEntered) {
  // A gap of 10 puts A at 0-100, B at 110-210 and C from 220 on, so x 105 lies between two tiles.
  Strip(3, Orientations::Horizontal, 10);
  Record();
  sel->onMouseMove(50, 50);
  EXPECT_EQ(sel->mouseOverItem(), tiles[0]);
  EXPECT_EQ(sel->MouseCursor(), fw::System::Cursors::FingerPointer());
  sel->onMouseMove(60, 50);  // the same tile: nothing
  sel->onMouseMove(150, 50);
  sel->onMouseMove(105, 50);  // the gap
  EXPECT_EQ(sel->MouseCursor(), fw::System::Cursors::StandardPointer());
  sel->onMouseMove(250, 50);
  // The tile's exit is raised before the control's own MouseExit.
  sel->onMouseExit();
  EXPECT_EQ(log, (QStringList{"enter:A", "exit:A", "enter:B", "exit:B", "enter:C", "exit:C", "mouseexit"}));
  EXPECT_TRUE(sel->mouseOverItem().IsNil());
  EXPECT_FALSE(sel->isMouseOver());
}

TEST_F(Input, ADisabledSelectorFollowsThePointerButOffersNoTile) {
  Strip(3, Orientations::Horizontal, 10);
  Record();
  sel->Enabled(false);
  sel->onMouseMove(50, 50);
  EXPECT_EQ(sel->mouseOverItem(), tiles[0]);
  EXPECT_EQ(sel->MouseCursor(), fw::System::Cursors::StandardPointer());
  sel->onMouseMove(105, 50);
  // Entering A logged nothing although it became the hovered item; leaving it is still reported.
  EXPECT_EQ(log, (QStringList{"exit:A"}));
}

TEST_F(Input, ATooltipShowsBesideThePointerWhenTheHoveredTileChanges) {
  Strip(3);
  tiles[0]->Tooltip = QStringLiteral("First");
  std::vector<fw::DesktopApplication::TooltipCall> calls;
  // The recorder holds a reference to the local calls, so it is cleared at the end of the test,
  // before that vector goes away.
  fw::DesktopApplication::SetTooltipRecorder([&](const auto& call) { calls.push_back(call); });
  sel->onMouseMove(50, 40);
  sel->onMouseMove(60, 45);  // the same tile: not again
  ASSERT_EQ(calls.size(), 1u);
  const QPoint at = sel->mapToGlobal(QPoint(50, 40));
  EXPECT_TRUE(calls[0].shown);
  EXPECT_EQ(calls[0].text, QStringLiteral("First"));
  EXPECT_EQ(calls[0].screenX, at.x() + 5);
  EXPECT_EQ(calls[0].screenY, at.y() + 5);
  EXPECT_TRUE(calls[0].autoHide);
  sel->onMouseMove(150, 40);  // a tile without one hides it
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_FALSE(calls[1].shown);
  sel->onMouseMove(50, 40);
  sel->onMouseExit();
  // Shown for A, hidden over B, shown for A again and hidden on leaving: four calls.
  EXPECT_EQ(calls.size(), 4u);
  EXPECT_FALSE(calls.back().shown);
  fw::DesktopApplication::SetTooltipRecorder({});
}

// ---- The bar on demand -------------------------------------------------------------------

TEST_F(Input, TheBarHides1000MillisecondsAfterTheLastOccasion) {
  Strip(5);
  ASSERT_FALSE(Bar()->Visible());
  sel->onMouseWheel(50, 50, 0, 1);
  EXPECT_TRUE(Bar()->Visible());
  // The wheel turns at 0 and the pointer moves at 600, which starts the count again. At 1200 the
  // bar has 400 ms left; at 1700 it is 1100 ms past the move and gone.
  Advance(600);
  sel->onMouseMove(50, 50);  // elsewhere: hides later, counted from now
  Advance(600);
  EXPECT_TRUE(Bar()->Visible());
  Advance(500);
  EXPECT_FALSE(Bar()->Visible());
  // Over the bar it shows and stays; leaving the control hides it later.
  const double barY = Bar()->Top() - sel->Top() + 4;
  sel->onMouseMove(50, barY);
  EXPECT_TRUE(Bar()->Visible());
  // Longer than the 1000 ms delay, so a hide still pending from before would show here.
  Advance(1500);
  EXPECT_TRUE(Bar()->Visible());
  sel->onMouseExit();
  Advance(900);
  EXPECT_TRUE(Bar()->Visible());
  Advance(200);
  EXPECT_FALSE(Bar()->Visible());
}

TEST_F(Input, TheBarOnDemandIsLeftAloneUnlessAutomatic) {
  Strip(5);
  sel->ScrollbarVisibility(KestovaPanelSelector::ScrollbarVisibilities::Never);
  sel->onMouseWheel(50, 50, 0, 1);
  EXPECT_FALSE(Bar()->Visible());
  sel->ScrollbarVisibility(KestovaPanelSelector::ScrollbarVisibilities::Always);
  sel->onMouseExit();
  // Past the delay again: had leaving the control started a hide, the bar would be gone by now.
  Advance(1100);
  EXPECT_TRUE(Bar()->Visible());
}

}  // namespace
