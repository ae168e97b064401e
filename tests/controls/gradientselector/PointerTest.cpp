// The pointer on the demonstration's face (460 x 107, span 447), on the
// fake clock: which marker a press takes, drags of markers and scale
// markers, clicks, removal by dragging out, new stops, and the cursor.

#include "GradientTest.h"

#include "framework/core/System.h"
#include "tests/support/Input.h"

#include <QCursor>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace gradienttest;
using Cursors = fw::System::Cursors;

// One callback as the fixture's handlers recorded it. The stop is null for AddMarker, since
// nothing is in the list yet when the position is offered. For the other events it is the stop
// itself, so a test can still compare it after it has left the list.
struct Heard {
  std::string event;
  fw::Ref<KSColor> stop;
  int64_t value = 0;  // previous position or scale; the offered position
};

// The handlers append to one list in the order they are called, so a test can compare the whole
// sequence of a gesture through Names(). A marker's left edge lies at position * 447 / 100: the
// one at 50 starts at x 223.5, and its middle is near 230.
class PointerTest : public SelectorTest {
 protected:
  // Stops at 0, 50 and 100 (or the positions given), every event recorded.
  void MakeFace(std::vector<int64_t> positions = {0, 50, 100}) {
    Make(460, 107);
    // Scale 50 puts each scale marker halfway between its two stops. The stops keep the order
    // given here, and equal positions are allowed, which the tests of overlapping stops need.
    for (int64_t p : positions) sel->AddValue(Rgb(int(p), 0, 0), p, 50);
    // Both answers are read when the event fires, so a test may set accept and offered after
    // MakeFace.
    sel->AddMarker = [this](int64_t position, fw::Color& value) {
      heard.push_back({"AddMarker", nullptr, position});
      value = offered;
      return accept;
    };
    sel->MarkerClick = [this](const fw::Ref<KSColor>& s) { heard.push_back({"MarkerClick", s, s->Position}); };
    sel->MarkerDrag = [this](const fw::Ref<KSColor>& s, int64_t prev) {
      heard.push_back({"MarkerDrag", s, prev});
      // Runs after the event is recorded, so a step whose hook deletes the stop is still counted.
      if (onDrag) onDrag(s);
    };
    sel->MarkerMoved = [this](const fw::Ref<KSColor>& s, int64_t prev) { heard.push_back({"MarkerMoved", s, prev}); };
    sel->MarkerRemoved = [this](const fw::Ref<KSColor>& s, int64_t prev) {
      heard.push_back({"MarkerRemoved", s, prev});
      EXPECT_EQ(sel->FindMarker(s), -1);  // already out of the list
    };
    sel->MarkerScaleChanged = [this](const fw::Ref<KSColor>& s, int64_t prev) {
      heard.push_back({"MarkerScaleChanged", s, prev});
    };
  }
  // Reads the list anew at each call and does not check the index. Indexes shift once a stop is
  // removed, so tests that remove one hold their own reference to it.
  fw::Ref<KSColor> StopAt(size_t i) { return StopsOf(*sel)[i]; }
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const Heard& h : heard) out.push_back(h.event);
    return out;
  }
  void Press(double x, double y) { testinput::Press(sel, {x, y}); }
  void Drag(double x, double y) { testinput::Drag(sel, {x, y}); }
  void Release(double x, double y) { testinput::Release(sel, {x, y}); }
  // Needed between a press and a marker drag: before the delay has passed, steps are ignored and a
  // release counts as a click.
  void Hold() { Advance(200); }  // past the 10 ticks of a click

  std::vector<Heard> heard;
  bool accept = true;
  fw::Color offered;
  std::function<void(const fw::Ref<KSColor>&)> onDrag;
};

// ---- Which marker a press takes ----------------------------------------------------------

struct HitCase {
  double x, y;
  int stop;  // index in the list; -1: nothing (the release offers a stop)
};

class MarkerHitTest : public PointerTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(MarkerHitTest, PressTakesTheMarkerUnderThePointer) {
  const HitCase& c = GetParam();
  MakeFace();
  Press(c.x, c.y);
  Release(c.x, c.y);  // within 10 ticks: a click
  // Exactly one event: a click on a marker must not also report a move or offer a stop. The
  // assertion also ends the test before heard[0] is read from an empty list.
  ASSERT_EQ(heard.size(), 1u);
  if (c.stop < 0) {
    EXPECT_EQ(heard[0].event, "AddMarker");
  } else {
    EXPECT_EQ(heard[0].event, "MarkerClick");
    EXPECT_TRUE(heard[0].stop == StopAt(size_t(c.stop)));
  }
}

// The middle marker starts at 223.5, so x 223 misses it and 224 hits. The marker strip is the
// bottom 20 rows, from 107 - 20 = 87, so y 86 misses and 88 hits.
INSTANTIATE_TEST_SUITE_P(
    Table, MarkerHitTest,
    ::testing::Values(HitCase{6, 100, 0}, HitCase{0, 100, 0}, HitCase{230, 100, 1}, HitCase{224, 88, 1},
                      HitCase{236, 106, 1}, HitCase{223, 100, -1}, HitCase{453, 100, 2},
                      HitCase{459, 100, 2}, HitCase{230, 86, -1}),  // above the marker strip
    [](const auto& info) {
      // Test names must be unique, and x 230 occurs twice, so y is part of the name.
      return "X" + std::to_string(int(info.param.x)) + "Y" + std::to_string(int(info.param.y));
    });

TEST_F(PointerTest, OverlappingMarkersGiveTheEarlierStop) {
  MakeFace({40, 40});
  // 40 % of the span 447 is 178.8; 6 more is near the middle of both markers, which cover each
  // other entirely.
  Press(6 + 178.8, 100);
  Release(6 + 178.8, 100);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_TRUE(heard[0].stop == StopAt(0));
}

// ---- Marker drags ----------------------------------------------------------------------------

struct DragCase {
  double x, y;
  int64_t position;
};

class MarkerDragTest : public PointerTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(MarkerDragTest, TheMarkerStaysWhereItWasGripped) {
  const DragCase& c = GetParam();
  MakeFace();
  Press(226, 100);  // 4 left of the middle marker's centre
  Hold();
  Drag(c.x, c.y);
  EXPECT_EQ(StopAt(1)->Position, c.position);
  // One step gives one MarkerDrag, even in the case where the position stays 50.
  ASSERT_EQ(Names(), std::vector<std::string>{"MarkerDrag"});
  EXPECT_EQ(heard[0].value, 50);  // the position at the press
  EXPECT_FALSE(sel->ExcludeMarker);
  EXPECT_EQ(sel->MouseCursor(), Cursors::HandClosed());
  Release(c.x, c.y);
  EXPECT_EQ(Names(), (std::vector<std::string>{"MarkerDrag", "MarkerMoved"}));
  // The move reports the position at the press too, not the one before the last step.
  EXPECT_EQ(heard[1].value, 50);
}

INSTANTIATE_TEST_SUITE_P(Table, MarkerDragTest,
                         ::testing::Values(DragCase{227, 101, 50}, DragCase{300, 101, 66},
                                           DragCase{455, 101, 100},  // limited at the end
                                           DragCase{2, 101, 0},
                                           DragCase{240, 100, 53}),  // along the row of the press
                         [](const auto& info) { return "X" + std::to_string(int(info.param.x)); });

TEST_F(PointerTest, StepsWithinTenTicksOrWithoutMovingChangeNothing) {
  MakeFace();
  Press(226, 100);
  Drag(300, 101);  // too soon
  EXPECT_EQ(StopAt(1)->Position, 50);
  Release(300, 101);
  EXPECT_EQ(Names(), std::vector<std::string>{"MarkerClick"});  // a click, the stop unmoved
  heard.clear();
  Press(226, 100);
  Hold();
  Drag(300, 101);
  Drag(300, 101);  // the same point again
  // Only the first step at this point is reported; the gesture is still open, so no MarkerMoved
  // has come either.
  EXPECT_EQ(heard.size(), 1u);
}

TEST_F(PointerTest, HeldStillAndReleasedIsAMoveWithTheSamePosition) {
  MakeFace();
  Press(230, 100);
  Hold();
  // The delay alone turns the click into a move; no drag step is needed.
  Release(230, 100);
  ASSERT_EQ(Names(), std::vector<std::string>{"MarkerMoved"});
  EXPECT_EQ(heard[0].value, 50);
  EXPECT_EQ(StopAt(1)->Position, 50);
}

TEST_F(PointerTest, DraggedOutHidesBackInRestoresReleasedOutRemoves) {
  MakeFace();
  const auto middle = StopAt(1);
  Press(230, 100);
  Hold();
  // 45 to the left is 10.07 positions, and 39.93 truncates to 39.
  Drag(185, 101);  // to 39
  EXPECT_EQ(middle->Position, 39);
  Drag(185, 140);  // out below
  EXPECT_TRUE(sel->ExcludeMarker == middle);
  EXPECT_EQ(middle->Position, 39);
  EXPECT_EQ(sel->Layout().markers.size(), 3u);  // still listed, but not drawn
  // 49 left of the press gives 39.04, so the position is 39 again, yet the step back inside
  // reports a second MarkerDrag. The steps outside report none.
  Drag(181, 101);  // back in
  EXPECT_FALSE(sel->ExcludeMarker);
  Drag(181, 140);
  Release(181, 140);  // out there
  EXPECT_EQ(Names(), (std::vector<std::string>{"MarkerDrag", "MarkerDrag", "MarkerRemoved"}));
  EXPECT_TRUE(heard.back().stop == middle);
  EXPECT_EQ(heard.back().value, 50);  // the position at the press
  EXPECT_EQ(middle->Position, 39);    // as it was dragged out, not lowered
  EXPECT_EQ(PositionsOf(*sel), (std::vector<int64_t>{0, 100}));
  EXPECT_FALSE(sel->ExcludeMarker);
}

TEST_F(PointerTest, ReleaseOnTheEdgeCountsAsInside) {
  MakeFace();
  Press(230, 100);
  Hold();
  // x and y equal the control's width and height, the last point that does not remove the marker.
  Release(460, 107);
  EXPECT_EQ(Names(), std::vector<std::string>{"MarkerMoved"});
}

TEST_F(PointerTest, AStopTheOwnerRemovesEndsTheGesture) {
  MakeFace();
  const auto middle = StopAt(1);
  Press(230, 100);
  Hold();
  Drag(300, 101);
  // Deletes the stop between two steps, while the gesture still holds it. The later step and the
  // release must then report nothing.
  sel->DeleteValue(middle);
  Drag(320, 102);
  Release(320, 150);  // outside: would remove it
  EXPECT_EQ(Names(), std::vector<std::string>{"MarkerDrag"});
  // Removed from inside its own drag event, the same.
  heard.clear();
  // Here the stop goes while the control is still inside its own callback.
  onDrag = [this](const fw::Ref<KSColor>& s) { sel->DeleteValue(s); };
  Press(6, 100);
  Hold();
  Drag(20, 101);
  onDrag = nullptr;
  Drag(40, 102);
  Release(40, 102);
  EXPECT_EQ(Names(), std::vector<std::string>{"MarkerDrag"});
  EXPECT_EQ(PositionsOf(*sel), std::vector<int64_t>{100});
}

TEST_F(PointerTest, ZeroSpanGivesPositionZero) {
  MakeFace({50});
  // As wide as one marker, so the span is 460 - 447 = 13 less 13, zero, and the position cannot be
  // found by dividing by it.
  sel->Width(13);
  Press(6, 100);
  Hold();
  Drag(10, 101);
  EXPECT_EQ(StopAt(0)->Position, 0);
}

// ---- Scale markers ---------------------------------------------------------------------------

TEST_F(PointerTest, ScaleMarkerDragSetsTheScaleOfItsStop) {
  MakeFace({0, 100});
  Press(230, 5);  // the scale marker covers 223-236
  Drag(300, 6);   // no delay for scale markers
  // 70 to the right is 15.66 % of the 447 between the two stops, and 50 + 15.66 truncates to 65.
  EXPECT_EQ(StopAt(0)->Scale, 65);
  Drag(600, 7);
  EXPECT_EQ(StopAt(0)->Scale, 100);
  Release(600, 7);  // outside: not removed
  // Two steps and the release each report; the release gives the scale at the press, 50, not that
  // of the step before.
  ASSERT_EQ(Names(), (std::vector<std::string>{"MarkerScaleChanged", "MarkerScaleChanged", "MarkerScaleChanged"}));
  EXPECT_EQ(heard.back().value, 50);
  EXPECT_EQ(PositionsOf(*sel), (std::vector<int64_t>{0, 100}));
}

TEST_F(PointerTest, ScaleMarkerPressAndReleaseIsNoClick) {
  MakeFace({0, 100});
  Press(230, 5);
  // The release reports the scale even though it is unchanged, and no MarkerClick follows.
  Release(230, 5);
  ASSERT_EQ(Names(), std::vector<std::string>{"MarkerScaleChanged"});
  EXPECT_EQ(heard[0].value, 50);
}

TEST_F(PointerTest, ScaleMarkerBetweenStopsAtOnePositionGivesZero) {
  MakeFace({40, 40});
  // Taken from the layout, since stops at one position leave no distance to work the place out
  // from. That zero distance is also why any drag gives scale 0.
  const double left = sel->Layout().scaleMarkers[0];
  Press(left + 3, 5);
  Drag(left + 50, 6);
  EXPECT_EQ(StopAt(0)->Scale, 0);
}

// ---- New stops ---------------------------------------------------------------------------------

struct AddCase {
  double pressX, pressY, releaseX, releaseY;
  int64_t offered;  // -1: nothing offered
};

class AddMarkerTest : public PointerTest, public ::testing::WithParamInterface<AddCase> {};

TEST_P(AddMarkerTest, ReleaseAfterAPressOnNothing) {
  const AddCase& c = GetParam();
  MakeFace({10, 90});
  offered = Rgb(1, 2, 3);
  Press(c.pressX, c.pressY);
  Hold();
  Release(c.releaseX, c.releaseY);
  if (c.offered < 0) {
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(PositionsOf(*sel), (std::vector<int64_t>{10, 90}));
    return;
  }
  ASSERT_EQ(Names(), std::vector<std::string>{"AddMarker"});
  EXPECT_EQ(heard[0].value, c.offered);
  // A new stop goes to the end of the list, not to its place by position: 25 comes after 90.
  const auto stops = StopsOf(*sel);
  ASSERT_EQ(stops.size(), 3u);
  EXPECT_EQ(stops[2]->Position, c.offered);
  EXPECT_EQ(stops[2]->Value, Rgb(1, 2, 3));
  EXPECT_EQ(stops[2]->Scale, 50);
}

// The offered position comes from the release point over the full width, not the span: 115 / 460
// is 25, 459 / 460 truncates to 99, and 50 / 460 to 10. The press only has to land on nothing.
INSTANTIATE_TEST_SUITE_P(Table, AddMarkerTest,
                         ::testing::Values(AddCase{115, 60, 115, 60, 25}, AddCase{459, 60, 459, 60, 99},
                                           AddCase{0, 60, 0, 60, 0},
                                           AddCase{115, 60, 50, 100, 10},  // on an existing marker
                                           AddCase{115, 60, 115, 5, -1},   // in the scale-marker strip
                                           AddCase{115, 60, 500, 60, -1},  // outside the control
                                           AddCase{115, 60, -3, 60, -1}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(PointerTest, DeclinedOrUnhandledAddsNothing) {
  MakeFace({10});
  accept = false;
  testinput::Click(sel, {115, 60});
  EXPECT_EQ(PositionsOf(*sel), std::vector<int64_t>{10});
  // With no handler there is nobody to give a colour, so the click must pass without adding.
  sel->AddMarker = nullptr;
  testinput::Click(sel, {115, 60});
  EXPECT_EQ(PositionsOf(*sel), std::vector<int64_t>{10});
  // Accepted without a colour: opaque black.
  sel->AddMarker = [](int64_t, fw::Color&) { return true; };
  testinput::Click(sel, {115, 60});
  EXPECT_EQ(StopsOf(*sel).back()->Value, fw::Color());
}

TEST_F(PointerTest, WithoutControlsThePointerEditsNothing) {
  MakeFace();
  sel->ShowControls(false);
  // A cursor that hovering would not choose, so a change by the control would show.
  sel->MouseCursor(Cursors::Cross());
  testinput::Click(sel, {115, 60});
  Press(230, 100);
  Hold();
  Drag(300, 101);
  Release(300, 101);
  testinput::Hover(sel, {230, 100});
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(StopAt(1)->Position, 50);
  EXPECT_EQ(sel->MouseCursor(), Cursors::Cross());
}

// ---- Cursor ----------------------------------------------------------------------------------------

struct CursorCase {
  double x, y;
  Qt::CursorShape shape;
};

class CursorTest : public PointerTest, public ::testing::WithParamInterface<CursorCase> {};

TEST_P(CursorTest, HoverCursor) {
  const CursorCase& c = GetParam();
  MakeFace();
  testinput::Hover(sel, {c.x, c.y});
  EXPECT_EQ(sel->MouseCursor().Shape(), c.shape);
  // A disabled control keeps whatever cursor it had.
  sel->MouseCursor(Cursors::Cross());
  sel->Enabled(false);
  testinput::Hover(sel, {c.x, c.y});
  EXPECT_EQ(sel->MouseCursor(), Cursors::Cross());
}

// The scale marker between 0 and 50 starts at 25 % of 447, 111.75, so x 115 is on it and 50 is
// not. Rows 87 and 86 lie on either side of the marker strip's top edge.
INSTANTIATE_TEST_SUITE_P(Table, CursorTest,
                         ::testing::Values(CursorCase{230, 100, Qt::OpenHandCursor},  // a marker
                                           CursorCase{115, 5, Qt::OpenHandCursor},   // a scale marker (111-124)
                                           CursorCase{100, 100, Qt::PointingHandCursor},
                                           CursorCase{100, 87, Qt::PointingHandCursor},
                                           CursorCase{100, 86, Qt::ArrowCursor},
                                           CursorCase{50, 5, Qt::ArrowCursor}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(PointerTest, HitsAgreeWithTheDrawnMarkersAtScale2) {
  MakeFace();
  kestova::test::EffectiveScale at(2);
  // Read after the scale factor is set, so the presses aim at the edges as drawn at 2. Offsets 1
  // and 12 lie just inside the marker's width of 13.
  const auto face = sel->Layout();
  // The last marker's drawn span takes the press, at its edges too.
  Press(face.markers[2] + 1, 100);
  Release(face.markers[2] + 1, 100);
  Press(face.markers[2] + 12, 100);
  Release(face.markers[2] + 12, 100);
  ASSERT_EQ(Names(), (std::vector<std::string>{"MarkerClick", "MarkerClick"}));
  EXPECT_TRUE(heard[0].stop == StopAt(2));
  EXPECT_TRUE(heard[1].stop == StopAt(2));
}

}  // namespace
