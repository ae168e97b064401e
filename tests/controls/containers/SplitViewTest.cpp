// The split view: limiting Position, pane and handle geometry, content,
// dragging the handle, and painting (rendered offscreen).

#include "ContainersTestSupport.h"

#include "controls/containers/KestovaSplitView.h"
#include "framework/core/Exceptions.h"
#include "framework/graphics/ColorGroup.h"

#include <QImage>

#include <cmath>
#include <string>

using containers_test::Box;
using containers_test::ControlTest;
using Direction = KestovaSplitView::StackDirections;
using Sizings = KestovaSplitViewArea::Sizings;

// Checks the split view through its Position, a percentage of the view's length that places the
// handle's centre, and through what follows from it: handle bounds, pane frames, drag results and
// rendered pixels. Make builds and opens a 560 x 360 view, running a test's setup in Opening
// because the panes do not exist earlier. At the default of 50 the upright handle therefore spans
// 275 to 285, and most expected numbers below start from there. positionChanges counts reports
// from opening onward, so tests that count drags reset it first.
class SplitView : public ControlTest {
 protected:
  // An open split view of 560 x 360; setUp runs in its Opening, when the
  // panes exist.
  void Make(Direction direction, const std::function<void()>& setUp = {}) {
    split = new KestovaSplitView;
    split->Width(560);
    split->Height(360);
    split->StackDirection(direction);
    split->PositionChanged = [this] { ++positionChanges; };
    // Copied, because the handler outlives the parameter, which may be bound to a temporary. The
    // setups themselves capture test locals by reference; that holds because Opening runs inside
    // Make.
    split->Opening = [setUp] {
      if (setUp) setUp();
    };
    split->EmbedWithin(window_, 0, 0);
    Open();
  }
  // Gives a control's frame as a rectangle of doubles, so that it can be compared whole with the
  // expected one.
  static fw::Rect Frame(const fw::DesktopUIControl* c) {
    return {double(c->Left()), double(c->Top()), double(c->Width()), double(c->Height())};
  }
  using ControlTest::Render;
  // The using declaration above is needed: this overload would otherwise hide the base's Render,
  // which SplitViewScale calls with a scale of its own.
  QImage Render() { return Render(split, 1); }

  KestovaSplitView* split = nullptr;
  int positionChanges = 0;
};

// ---------------------------------------------------------------------------
// Position limits
// ---------------------------------------------------------------------------

struct LimitCase {
  double minimumBefore, minimumAfter;
  int64_t snap;
  double value, expected;
};

class SplitViewLimits : public SplitView, public ::testing::WithParamInterface<LimitCase> {};

// The minimums are percentages like Position. The snap zone lies inside each limit and leaves its
// inner edge free: with minimum 10 and snap 10, 19.9 goes to 10 but 20 stays, and on the far side
// 80 stays but 80.1 goes to 100 - 10 = 90.
TEST_P(SplitViewLimits, PositionSnapsToAndStaysOutsideThePaneMinimums) {
  const LimitCase c = GetParam();
  Make(Direction::Horizontal, [&] {
    split->AreaBefore()->MinimumSize(c.minimumBefore);
    split->AreaAfter()->MinimumSize(c.minimumAfter);
    split->SnapDistance(c.snap);
  });
  split->Position(c.value);
  EXPECT_DOUBLE_EQ(split->Position(), c.expected);
}

// In the last row the first minimum would push 50 up to 60, and the second then pulls it down to
// 100 - 60 = 40, so the order of the two limits matters.
INSTANTIATE_TEST_SUITE_P(Table, SplitViewLimits,
                         ::testing::Values(LimitCase{10, 10, 10, 19.9, 10}, LimitCase{10, 10, 10, 20, 20},
                                           LimitCase{10, 10, 10, 80, 80}, LimitCase{10, 10, 10, 80.1, 90},
                                           LimitCase{10, 10, 0, 5, 10}, LimitCase{10, 10, 0, 95, 90},
                                           // Overlapping minimums: the second pane's limit wins.
                                           LimitCase{60, 60, 0, 50, 40}));

// Without panes there are no minimums to apply, so only the outer range holds.
TEST_F(SplitView, BeforeOpeningPositionIsOnlyKeptWithinZeroToHundred) {
  KestovaSplitView closed;
  closed.Position(-5);
  EXPECT_EQ(closed.Position(), 0);
  closed.Position(150);
  EXPECT_EQ(closed.Position(), 100);
  EXPECT_FALSE(closed.AreaBefore());
}

// NaN is no place: it is ignored (not stored, not reported, nothing laid
// out), so the handle stays where it is drawn and a press still finds it.
class SplitViewNaN : public SplitView, public ::testing::WithParamInterface<Direction> {};

// Every ordered comparison with NaN is false, so a plain range check can let it pass. An unchanged
// LayoutStamp shows that the call did not even ask for a layout.
TEST_P(SplitViewNaN, IsIgnoredAndTheHandleStaysWhereADragFindsIt) {
  Make(GetParam(), [&] {
    split->AreaBefore()->MinimumSize(10);
    split->SnapDistance(5);
  });
  split->Position(40);
  const fw::Rect handle = split->HandleBounds();
  const uint64_t stamp = split->LayoutStamp();
  positionChanges = 0;
  split->Position(std::nan(""));
  EXPECT_DOUBLE_EQ(split->Position(), 40);
  EXPECT_EQ(positionChanges, 0);
  EXPECT_EQ(split->LayoutStamp(), stamp);
  EXPECT_EQ(split->HandleBounds(), handle);

  const bool across = GetParam() == Direction::Horizontal;
  // At 40 the middle of the handle is at 224 across or 144 down. Moving back by 56 of 560 or 36 of
  // 360 is ten percent either way, hence 30, which is clear of the snap zone that ends at 15.
  const QPointF middle(handle.Left + handle.Width / 2, handle.Top + handle.Height / 2);
  const QPointF to = across ? QPointF(middle.x() - 56, middle.y()) : QPointF(middle.x(), middle.y() - 36);
  containers_test::Press(split, middle);
  containers_test::DragTo(split, to);
  containers_test::Release(split, to);
  EXPECT_DOUBLE_EQ(split->Position(), 30);
}

INSTANTIATE_TEST_SUITE_P(Directions, SplitViewNaN, ::testing::Values(Direction::Horizontal, Direction::Vertical),
                         [](const auto& info) {
                           return std::string(info.param == Direction::Horizontal ? "Horizontal" : "Vertical");
                         });

TEST_F(SplitView, EverySetOfPositionIsReported) {
  Make(Direction::Horizontal);
  EXPECT_EQ(positionChanges, 1) << "at opening";
  // The view already stands at 50, so a report does not mean that the value changed; handlers run
  // on every accepted set.
  split->Position(50);
  EXPECT_EQ(positionChanges, 2);
}

// ---------------------------------------------------------------------------
// Geometry
// ---------------------------------------------------------------------------

struct SplitGeometryCase {
  Direction direction;
  fw::Rect handle, before, after;
};

class SplitViewGeometry : public SplitView, public ::testing::WithParamInterface<SplitGeometryCase> {};

TEST_P(SplitViewGeometry, PanesLieOnEitherSideOfTheHandleWithAOnePointMargin) {
  const SplitGeometryCase c = GetParam();
  Make(c.direction);
  EXPECT_EQ(split->HandleBounds(), c.handle);
  EXPECT_EQ(Frame(split->AreaBefore()->View()), c.before);
  EXPECT_EQ(Frame(split->AreaAfter()->View()), c.after);
  EXPECT_EQ(split->AreaBefore()->Width(), c.before.Width);
}

// Across, the first pane runs from 1 to 275, where the handle begins, and the second from 285 to
// 559, one point short of the view's 560.
INSTANTIATE_TEST_SUITE_P(
    Table, SplitViewGeometry,
    ::testing::Values(SplitGeometryCase{Direction::Horizontal, {275, 1, 10, 358}, {1, 1, 274, 359}, {285, 1, 274, 359}},
                      SplitGeometryCase{Direction::Vertical, {1, 175, 558, 10}, {1, 1, 559, 174}, {1, 184, 559, 175}}));

TEST_F(SplitView, ThePanesFollowPositionAndTheViewsSize) {
  Make(Direction::Horizontal);
  // A quarter of 560 is 140, so the handle spans 135 to 145; the first pane gets 135 - 1 = 134 and
  // the second 559 - 145 = 414.
  split->Position(25);
  EXPECT_EQ(Frame(split->AreaBefore()->View()), fw::Rect(1, 1, 134, 359));
  EXPECT_EQ(Frame(split->AreaAfter()->View()), fw::Rect(145, 1, 414, 359));
  // Position is kept as a percentage, so the border moves to 200 when the view widens, and the
  // second pane runs from 205 to 799.
  split->Width(800);
  EXPECT_EQ(Frame(split->AreaAfter()->View()), fw::Rect(205, 1, 594, 359));
  // The handle grows evenly around the border at 200, taking five more points from each pane.
  split->HandleSize(20);
  EXPECT_EQ(split->HandleBounds(), fw::Rect(190, 1, 20, 358));
  EXPECT_EQ(split->AreaAfter()->View()->Left(), 210);
}

// Only the filled direction follows the pane: top keeps its height of 800, far more than the
// pane's 174, and so needs a bar, while bottom keeps its width of 300.
TEST_F(SplitView, FilledContentTakesThePaneSize) {
  fw::DesktopContainer* top = nullptr;
  fw::DesktopContainer* bottom = nullptr;
  Make(Direction::Vertical, [&] {
    top = Box(300, 800);
    bottom = Box(300, 100);
    split->AreaBefore()->Content(top);
    split->AreaBefore()->ContainerSize(Sizings::FillWidth);
    split->AreaAfter()->Content(bottom);
    split->AreaAfter()->ContainerSize(Sizings::FillHeight);
  });
  EXPECT_EQ(split->AreaBefore()->View()->Container(), top);
  EXPECT_EQ(top->Width(), 559);
  EXPECT_EQ(top->Height(), 800);
  EXPECT_TRUE(split->AreaBefore()->View()->VerticalScrollbar()->Visible()) << "the tall content scrolls";
  EXPECT_EQ(bottom->Height(), 175);
  EXPECT_EQ(bottom->Width(), 300);
}

// A pane refuses even the container it already hosts, unlike the scrollable area, which quietly
// ignores the same assignment. Failed calls must leave both panes as they were.
TEST_F(SplitView, ContentMustNotBeEmbeddedYet) {
  fw::DesktopContainer* first = nullptr;
  Make(Direction::Horizontal, [&] {
    first = Box(100, 100);
    split->AreaBefore()->Content(first);
  });
  const QString message = QStringLiteral("You must supply a container that has not yet been embedded in a view.");
  try {
    // Caught by hand and not with EXPECT_THROW, because the message is compared as well.
    split->AreaBefore()->Content(first);
    FAIL() << "the hosted content was accepted again";
  } catch (const fw::RuntimeException& e) {
    EXPECT_EQ(e.Message(), message);
  }
  EXPECT_THROW(split->AreaAfter()->Content(first), fw::RuntimeException);
  EXPECT_THROW(split->AreaAfter()->Content(nullptr), fw::NilObjectException);
  EXPECT_EQ(split->AreaBefore()->Content(), first);
  EXPECT_EQ(split->AreaAfter()->Content(), nullptr);
}

// ---------------------------------------------------------------------------
// Dragging the handle
// ---------------------------------------------------------------------------

TEST_F(SplitView, DraggingTheHandleMovesTheBorderUnderThePointer) {
  Make(Direction::Horizontal);
  positionChanges = 0;
  // The handle covers 275 to 285, so x 100 lies in the first pane.
  containers_test::Press(split, {100, 100});
  containers_test::DragTo(split, {140, 100});
  EXPECT_EQ(split->Position(), 50) << "a press outside the handle starts nothing";

  // Dragging to 140 gives 25 percent and to 168 gives 30. The count of 2 also shows that neither
  // the press nor the release reports a change.
  containers_test::Press(split, {280, 100});
  containers_test::DragTo(split, {140, 100});
  containers_test::DragTo(split, {168, 100});
  containers_test::Release(split, {168, 100});
  EXPECT_DOUBLE_EQ(split->Position(), 30);
  EXPECT_EQ(positionChanges, 2) << "one per drag step";
  // The border at 168 less half the handle and the one-point margin: 168 - 5 - 1 = 162.
  EXPECT_EQ(split->AreaBefore()->View()->Width(), 162);
}

TEST_F(SplitView, WithoutDragResizeThePressIsTakenButNothingMoves) {
  Make(Direction::Vertical);
  split->AllowDragResize(false);
  // This point is inside the lying handle, 175 to 185, so with dragging allowed the move to y 100
  // would bring Position to about 28.
  containers_test::Press(split, {280, 180});
  containers_test::DragTo(split, {280, 100});
  containers_test::Release(split, {280, 100});
  EXPECT_EQ(split->Position(), 50);
}

// ---------------------------------------------------------------------------
// Painting
// ---------------------------------------------------------------------------

namespace {
// Plain average of the channels, 0 to 255, enough to compare how dark two pixels are.
int Grey(QRgb c) { return (qRed(c) + qGreen(c) + qBlue(c)) / 3; }
}  // namespace

TEST_F(SplitView, TheHandleIsDrawnInTheBackgroundColourWithAGripOfGreyDots) {
  Make(Direction::Horizontal);
  const QImage image = Render();
  const QRgb background = image.pixel(0, 0);  // the margin left of the first pane
  EXPECT_EQ(fw::Color::FromQColor(QColor(background)), fw::Color::FillColor());
  // (276, 100): the handle outside the grip; same colour by default.
  EXPECT_EQ(image.pixel(276, 100), background);
  // (278, 160) and (281, 160): a dot of each row of the grip, which starts at
  // (277, 159); (278, 158) lies above the grip.
  EXPECT_LT(Grey(image.pixel(278, 160)), Grey(background) - 40);
  EXPECT_LT(Grey(image.pixel(281, 160)), Grey(background) - 40);
  EXPECT_EQ(image.pixel(278, 158), background);
}

TEST_F(SplitView, TheVerticalGripLiesAcrossTheMiddleOfTheLyingHandle) {
  Make(Direction::Vertical);
  const QImage image = Render();
  const QRgb background = image.pixel(0, 0);
  // Grip from (259, 177): dots of the two rows at y 177.5 and 180.5.
  EXPECT_LT(Grey(image.pixel(260, 178)), Grey(background) - 40);
  EXPECT_LT(Grey(image.pixel(260, 181)), Grey(background) - 40);
  // Two points left of where the grip begins, so only the handle's background may show here.
  EXPECT_EQ(image.pixel(257, 178), background);
}

// A change applied to an open view that should leave the handle without dots; name becomes part of
// the test's name.
struct NoGripCase {
  const char* name;
  std::function<void(KestovaSplitView*)> change;
};

class SplitViewNoGrip : public SplitView, public ::testing::WithParamInterface<NoGripCase> {};

TEST_P(SplitViewNoGrip, NoDotsAreDrawn) {
  Make(Direction::Horizontal);
  GetParam().change(split);
  const QImage image = Render();
  // The pixel belongs to a dot in the default view. Handle and view share a background colour by
  // default, so without the grip it must equal the corner.
  EXPECT_EQ(image.pixel(278, 160), image.pixel(0, 0));
}

// Returning true from DrawSplitter tells the view that the owner has painted the handle; this one
// paints nothing, so the background stays. A handle of 4 points spans 278 to 282, so the tested
// pixel is still on it.
INSTANTIATE_TEST_SUITE_P(
    Table, SplitViewNoGrip,
    ::testing::Values(NoGripCase{"Disabled", [](KestovaSplitView* s) { s->Enabled(false); }},
                      NoGripCase{"NoDragResize", [](KestovaSplitView* s) { s->AllowDragResize(false); }},
                      NoGripCase{"DrawnByTheOwner",
                                 [](KestovaSplitView* s) { s->DrawSplitter = [](const fw::Rect&) { return true; }; }},
                      NoGripCase{"HandleTooThin", [](KestovaSplitView* s) { s->HandleSize(4); }}),
    [](const ::testing::TestParamInfo<NoGripCase>& info) { return std::string(info.param.name); });

TEST_F(SplitView, CustomColoursReplaceTheDefaultsOnlyWhereSet) {
  Make(Direction::Horizontal);
  // Both colours are set while CustomColors is off, to show that they are kept but not used until
  // it is switched on.
  split->BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(255, 0, 0)));
  split->HandleBackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(0, 0, 255)));
  QImage image = Render();
  EXPECT_EQ(fw::Color::FromQColor(QColor(image.pixel(0, 0))), fw::Color::FillColor())
      << "colours apply only with CustomColors on";

  split->CustomColors(true);
  image = Render();
  EXPECT_EQ(image.pixel(0, 0), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(276, 100), qRgb(0, 0, 255));
  EXPECT_NE(image.pixel(278, 160), qRgb(0, 0, 255)) << "HandleColor unset: the default dots still show";
}

// The handle's edges and the grip's first dot land on the pixels the scale
// factor puts them on: handle from trunc(275 s) to trunc(285 s), first dot
// row at trunc(159 s), nothing of the grip above it.
class SplitViewScale : public SplitView, public ::testing::WithParamInterface<double> {};

// The blue handle stands out from panes and grip alike, so each edge can be tested by the pixels
// on either side of it.
TEST_P(SplitViewScale, HandleAndGripLandOnTheirPixels) {
  const double s = GetParam();
  Make(Direction::Horizontal);
  split->HandleBackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(0, 0, 255)));
  split->CustomColors(true);
  const QImage image = Render(split, s);
  ASSERT_EQ(image.width(), int(560 * s));
  ASSERT_EQ(image.height(), int(360 * s));
  // Takes a place in points to its pixel by truncating, the same rounding the drawing is expected
  // to follow.
  auto px = [&](double x, double y) { return image.pixel(int(x * s), int(y * s)); };
  const QRgb blue = qRgb(0, 0, 255);
  EXPECT_EQ(px(275, 100), blue) << "the handle's left edge";
  // One pixel before the scaled right edge, not one point: column 284 at scale 1 and 569 at scale
  // 2.
  EXPECT_EQ(image.pixel(int(285 * s) - 1, int(100 * s)), blue) << "the handle's last column";
  EXPECT_NE(px(285, 100), blue) << "the pane after the handle";
  EXPECT_NE(image.pixel(int(278 * s), int(159 * s) + 1), blue) << "a dot of the first row";
  EXPECT_EQ(image.pixel(int(278 * s), int(159 * s) - 1), blue) << "above the grip";
}

INSTANTIATE_TEST_SUITE_P(Scales, SplitViewScale, ::testing::Values(1.0, 2.0));

// Hit testing must work out the handle's bounds when asked; bounds stored only while painting
// would still be empty here and the press would miss.
TEST_F(SplitView, APressHitsTheHandleBeforeAnyPaint) {
  split = Add<KestovaSplitView>(0, 0, 560, 360);  // never shown, never painted
  containers_test::Press(split, {280, 100});
  containers_test::DragTo(split, {168, 100});
  containers_test::Release(split, {168, 100});
  EXPECT_DOUBLE_EQ(split->Position(), 30);
}

// The values set first are the ones already in force, so the stamp must not move even though
// setting Position still reports a change.
TEST_F(SplitView, UnchangedSettingsAskForNoLayoutAndChangedOnesDropIt) {
  Make(Direction::Horizontal);
  const uint64_t stamp = split->LayoutStamp();
  split->HandleSize(10);
  split->StackDirection(Direction::Horizontal);
  split->Position(50);
  EXPECT_EQ(split->LayoutStamp(), stamp);
  split->HandleSize(12);
  EXPECT_NE(split->LayoutStamp(), stamp);
  // The layout is made afresh with the new size, still centred on 280: 280 - 12 / 2 = 274.
  EXPECT_EQ(split->HandleBounds(), fw::Rect(274, 1, 12, 358));
}
