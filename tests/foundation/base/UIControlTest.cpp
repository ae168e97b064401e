// The pointer-gesture control: mouse input sent as real Qt events to an
// offscreen control, time moved with the fake clock. A table of gesture
// scripts covers the thresholds (10 points, 500 ms, 1000 ms), declined downs
// and ups, drags, long presses, the right button and releases off the
// control; then the shared points, Opening/Paint/Resized, and the hooks a
// subclass overrides.

#include "foundation/base/KestovaUIControl.h"
#include "framework/core/Barrier.h"
#include "framework/core/Exceptions.h"
#include "framework/core/System.h"
#include "framework/graphics/Graphics.h"
#include "tests/support/FakeClock.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using kestova::test::FakeClockScope;
using Buttons = KestovaUIControl::MouseButtons;

namespace {

std::string pt(const fw::Point& p) {
  return std::to_string(int(p.X)) + "," + std::to_string(int(p.Y));
}
std::string btn(Buttons b) { return b == Buttons::Right ? "R" : "L"; }

// Sends Qt mouse events to a control and logs its pointer events as
// "down 5,5 L", "drag 30,20", "long 5,5 L", "up 6,6 L", "press 6,6 L",
// "double 6,6 L", "resized".
class GestureHarness {
 public:
  FakeClockScope time;
  std::unique_ptr<KestovaUIControl> control = std::make_unique<KestovaUIControl>();
  std::vector<std::string> log;
  // Handler results: which presses PointerDown declines (counting from 0),
  // and what PointerUp and PointerDrag answer.
  std::vector<int> declineDowns;
  bool upAnswer = false;
  bool dragAnswer = false;

  GestureHarness() {
    control->Width(100);
    control->Height(60);
    control->PointerDown = [this](fw::Point& p, Buttons b) {
      log.push_back("down " + pt(p) + " " + btn(b));
      const int index = downs++;
      return std::find(declineDowns.begin(), declineDowns.end(), index) != declineDowns.end();
    };
    control->PointerUp = [this](fw::Point& p, Buttons b) {
      log.push_back("up " + pt(p) + " " + btn(b));
      return upAnswer;
    };
    control->PointerDrag = [this](fw::Point& p) {
      log.push_back("drag " + pt(p));
      return dragAnswer;
    };
    control->PointerPress = [this](fw::Point& p, Buttons b) { log.push_back("press " + pt(p) + " " + btn(b)); };
    control->PointerDoublePress = [this](fw::Point& p, Buttons b) {
      log.push_back("double " + pt(p) + " " + btn(b));
    };
    control->PointerLongPress = [this](fw::Point& p, Buttons b) { log.push_back("long " + pt(p) + " " + btn(b)); };
    control->Resized = [this] { log.push_back("resized"); };
  }

  // Moves the fake clock to a time in milliseconds since the harness began.
  void at(double ms) {
    const double now = (fw::System::Microseconds() - start) / 1000.0;
    if (ms > now) time.Advance(ms - now);
  }
  void down(double x, double y, Qt::MouseButton b = Qt::LeftButton) {
    send(QEvent::MouseButtonPress, x, y, b, b);
    held = b;
  }
  void move(double x, double y) { send(QEvent::MouseMove, x, y, Qt::NoButton, held); }
  void up(double x, double y) {
    send(QEvent::MouseButtonRelease, x, y, held, Qt::NoButton);
    held = Qt::NoButton;
  }
  // Renders the control offscreen (opening it first, as a window would).
  void paint() {
    QImage image(control->size(), QImage::Format_ARGB32_Premultiplied);
    control->render(&image);
  }

 private:
  void send(QEvent::Type type, double x, double y, Qt::MouseButton b, Qt::MouseButtons bs) {
    QMouseEvent e(type, QPointF(x, y), control->mapToGlobal(QPointF(x, y)), b, bs, Qt::NoModifier);
    QApplication::sendEvent(control.get(), &e);
  }
  double start = fw::System::Microseconds();
  int downs = 0;
  Qt::MouseButton held = Qt::NoButton;
};

// ---------------------------------------------------------------------------
// Gesture scripts
// ---------------------------------------------------------------------------

struct Step {
  char kind;  // 'd' down, 'm' move, 'u' up, 'w' wait until
  double ms;  // when
  double x = 0, y = 0;
};

struct Script {
  const char* name;
  std::vector<Step> steps;
  std::vector<std::string> expected;
  Qt::MouseButton button = Qt::LeftButton;
  std::vector<int> declineDowns = {};
  bool upAnswer = false;
  bool dragAnswer = false;
};

class Gestures : public testing::TestWithParam<Script> {};

TEST_P(Gestures, RaiseTheExpectedEvents) {
  const Script& s = GetParam();
  GestureHarness h;
  h.declineDowns = s.declineDowns;
  h.upAnswer = s.upAnswer;
  h.dragAnswer = s.dragAnswer;
  for (const Step& step : s.steps) {
    h.at(step.ms);
    switch (step.kind) {
      case 'd': h.down(step.x, step.y, s.button); break;
      case 'm': h.move(step.x, step.y); break;
      case 'u': h.up(step.x, step.y); break;
      default: break;
    }
  }
  h.at(5000);  // let any pending long press show
  EXPECT_EQ(h.log, s.expected);
}

const Script kScripts[] = {
    {"ClickIsDownUpPress",
     {{'d', 0, 5, 5}, {'u', 200, 6, 6}},
     {"down 5,5 L", "up 6,6 L", "press 6,6 L"}},
    {"SecondReleaseWithin500msOfFirstDownIsADoublePress",
     {{'d', 0, 5, 5}, {'u', 100, 5, 5}, {'d', 200, 7, 7}, {'u', 300, 8, 8}},
     {"down 5,5 L", "up 5,5 L", "press 5,5 L", "down 7,7 L", "up 8,8 L", "double 8,8 L"}},
    {"ThreeQuickClicksGivePressDoubleDouble",
     {{'d', 0, 5, 5}, {'u', 50, 5, 5}, {'d', 100, 5, 5}, {'u', 150, 5, 5}, {'d', 200, 5, 5},
      {'u', 250, 5, 5}},
     {"down 5,5 L", "up 5,5 L", "press 5,5 L", "down 5,5 L", "up 5,5 L", "double 5,5 L",
      "down 5,5 L", "up 5,5 L", "double 5,5 L"}},
    // The window runs from the previous press going down: 520 ms here.
    {"DoublePressWindowCountsFromThePreviousDown",
     {{'d', 0, 5, 5}, {'u', 450, 5, 5}, {'d', 460, 5, 5}, {'u', 520, 5, 5}},
     {"down 5,5 L", "up 5,5 L", "press 5,5 L", "down 5,5 L", "up 5,5 L", "press 5,5 L"}},
    {"HoldingOneSecondIsALongPressAtTheDownPosition",
     {{'d', 0, 5, 5}, {'w', 1000}, {'u', 1200, 9, 9}},
     {"down 5,5 L", "long 5,5 L", "up 9,9 L"}},
    {"ReleaseAt999msIsAPressAndCancelsTheLongPress",
     {{'d', 0, 5, 5}, {'u', 999, 6, 6}},
     {"down 5,5 L", "up 6,6 L", "press 6,6 L"}},
    {"ReleaseAt1000msIsNoPress",
     {{'d', 0, 5, 5}, {'u', 1000, 6, 6}},
     {"down 5,5 L", "long 5,5 L", "up 6,6 L"}},
    {"MovingExactly10PointsIsNoDrag",
     {{'d', 0, 20, 20}, {'m', 100, 30, 20}, {'m', 150, 20, 30}, {'u', 200, 30, 20}},
     {"down 20,20 L", "up 30,20 L", "press 30,20 L"}},
    // 10 across and 3 down is about 10.44 points: a drag, and no long press.
    {"MovingJustOver10PointsDragsAndCancelsTheLongPress",
     {{'d', 0, 20, 20}, {'m', 100, 30, 23}, {'w', 1500}, {'u', 1600, 30, 23}},
     {"down 20,20 L", "drag 30,23", "up 30,23 L"}},
    {"ADragNobodyClaimsStillEndsInAPress",
     {{'d', 0, 20, 20}, {'m', 100, 40, 20}, {'m', 150, 60, 20}, {'u', 200, 60, 20}},
     {"down 20,20 L", "drag 40,20", "drag 60,20", "up 60,20 L", "press 60,20 L"}},
    {"AClaimedDragEndsWithUpOnly",
     {{'d', 0, 20, 20}, {'m', 100, 40, 20}, {'u', 200, 40, 20}, {'d', 300, 40, 20}, {'u', 350, 40, 20}},
     {"down 20,20 L", "drag 40,20", "up 40,20 L", "down 40,20 L", "up 40,20 L", "double 40,20 L"},
     Qt::LeftButton, {}, false, true},
    {"ALongPressedPressStillDragsButIsNoPress",
     {{'d', 0, 5, 5}, {'w', 1000}, {'m', 1100, 50, 5}, {'u', 1200, 50, 5}},
     {"down 5,5 L", "long 5,5 L", "drag 50,5", "up 50,5 L"}},
    {"RightButtonReportsRightEverywhere",
     {{'d', 0, 5, 5}, {'u', 100, 5, 5}, {'d', 200, 5, 5}, {'u', 300, 5, 5}, {'d', 1000, 5, 5},
      {'w', 2000}, {'u', 2100, 5, 5}},
     {"down 5,5 R", "up 5,5 R", "press 5,5 R", "down 5,5 R", "up 5,5 R", "double 5,5 R",
      "down 5,5 R", "long 5,5 R", "up 5,5 R"},
     Qt::RightButton},
    // The declined press raises nothing more, not even PointerUp, and leaves
    // the records alone: the third press is measured against the first
    // (650 ms: a press), not against the declined one (250 ms: a double).
    {"ADeclinedDownRaisesNothingMoreAndLeavesTheRecords",
     {{'d', 0, 5, 5}, {'u', 50, 5, 5}, {'d', 400, 6, 6}, {'u', 450, 6, 6}, {'d', 600, 7, 7},
      {'u', 650, 7, 7}},
     {"down 5,5 L", "up 5,5 L", "press 5,5 L", "down 6,6 L", "down 7,7 L", "up 7,7 L",
      "press 7,7 L"},
     Qt::LeftButton, {1}},
    {"ADeclinedDownSchedulesNoLongPress",
     {{'d', 0, 5, 5}, {'w', 1500}, {'u', 1600, 5, 5}},
     {"down 5,5 L"},
     Qt::LeftButton, {0}},
    // Released off the 100 x 60 control (its right and bottom edges are
    // off it): PointerUp alone, the press taken back.
    {"AReleaseOffTheControlIsNoPress",
     {{'d', 0, 5, 5}, {'m', 100, 150, 5}, {'u', 200, 150, 5}, {'d', 1000, 5, 5}, {'u', 1100, 100, 59},
      {'d', 2000, 5, 5}, {'u', 2100, 99, 59}},
     {"down 5,5 L", "drag 150,5", "up 150,5 L", "down 5,5 L", "up 100,59 L", "down 5,5 L", "up 99,59 L",
      "press 99,59 L"}},
    {"AReleaseOffTheControlIsNoDoublePress",
     {{'d', 0, 5, 5}, {'u', 100, 5, 5}, {'d', 200, 5, 5}, {'u', 300, 5, -1}},
     {"down 5,5 L", "up 5,5 L", "press 5,5 L", "down 5,5 L", "up 5,-1 L"}},
    {"AnUpAnsweringTrueEndsTheRelease",
     {{'d', 0, 5, 5}, {'u', 100, 5, 5}, {'d', 200, 5, 5}, {'u', 300, 5, 5}},
     {"down 5,5 L", "up 5,5 L", "down 5,5 L", "up 5,5 L"},
     Qt::LeftButton, {}, true},
};

void PrintTo(const Script& c, std::ostream* os) { *os << c.name; }
std::string scriptName(const testing::TestParamInfo<Script>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(UIControl, Gestures, testing::ValuesIn(kScripts), scriptName);

// ---------------------------------------------------------------------------
// Shared points
// ---------------------------------------------------------------------------

TEST(UIControlPoints, APointChangedByAHandlerIsWhatLaterEventsOfThePressReport) {
  GestureHarness h;
  std::vector<std::string> seen;
  h.control->PointerDown = [](fw::Point& p, Buttons) {
    p.X += 100;
    return false;
  };
  h.control->PointerLongPress = [&](fw::Point& p, Buttons) { seen.push_back("long " + pt(p)); };
  h.control->PointerUp = [](fw::Point& p, Buttons) {
    p.Y = -1;
    return false;
  };
  h.control->PointerPress = [&](fw::Point& p, Buttons) { seen.push_back("press " + pt(p)); };

  h.down(5, 5);
  h.at(1000);
  h.up(6, 6);  // 1000 ms: no press
  h.at(2000);
  h.down(5, 5);
  h.at(2100);
  h.up(6, 6);
  EXPECT_EQ(seen, (std::vector<std::string>{"long 105,5", "press 6,-1"}));
}

// ---------------------------------------------------------------------------
// Opening, Paint and Resized
// ---------------------------------------------------------------------------

TEST(UIControlPaint, ResizedFollowsTheFirstPaintAtANewSizeOnly) {
  GestureHarness h;
  std::vector<double> paintedWidths;
  h.control->Opening = [&] { h.log.push_back("opening"); };
  h.control->Paint = [&](fw::Graphics& g) {
    h.log.push_back("paint");
    paintedWidths.push_back(g.Width());
  };
  h.paint();
  EXPECT_EQ(h.log, (std::vector<std::string>{"opening", "paint"}));
  h.log.clear();

  h.control->Width(101);
  h.paint();
  EXPECT_EQ(h.log, (std::vector<std::string>{"paint", "resized"}));
  h.log.clear();

  h.paint();
  EXPECT_EQ(h.log, (std::vector<std::string>{"paint"}));
  EXPECT_EQ(paintedWidths, (std::vector<double>{100, 101, 101}));
}

TEST(UIControlPaint, ASizeSetInOpeningIsTheFirstRecordedSize) {
  GestureHarness h;
  h.control->Opening = [&] { h.control->Height(80); };
  h.paint();
  EXPECT_TRUE(h.log.empty());
}

TEST(UIControlPaint, ThrowingPaintSkipsTheResizeTest) {
  GestureHarness h;
  h.paint();
  h.control->Width(150);
  bool fail = true;
  h.control->Paint = [&](fw::Graphics&) {
    if (fail) throw fw::RuntimeException("paint failed");
  };
  const auto previous = fw::Barrier::SetReporter([](const fw::RuntimeException&) { return true; });
  h.paint();
  EXPECT_TRUE(h.log.empty());
  fail = false;
  h.paint();
  fw::Barrier::SetReporter(previous);
  EXPECT_EQ(h.log, (std::vector<std::string>{"resized"}));
}

// ---------------------------------------------------------------------------
// Subclass hooks
// ---------------------------------------------------------------------------

// A subclass that takes PointerPress over and paints through its hook; the
// owner's handlers of those events are then not called.
class PressCounter : public KestovaUIControl {
 public:
  int presses = 0;
  int paints = 0;

 protected:
  void onPointerPress(fw::Point&, MouseButtons) override { ++presses; }
  void onControlPaint(fw::Graphics&) override { ++paints; }
};

TEST(UIControlHooks, ASubclassTakesEventsOverThroughItsHooks) {
  FakeClockScope time;
  PressCounter control;
  control.Width(40);
  control.Height(40);
  bool ownerSawPress = false;
  control.PointerPress = [&](fw::Point&, Buttons) { ownerSawPress = true; };
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&control, &press);
  time.Advance(100);
  QApplication::sendEvent(&control, &release);
  EXPECT_EQ(control.presses, 1);
  EXPECT_FALSE(ownerSawPress);

  QImage image(control.size(), QImage::Format_ARGB32_Premultiplied);
  control.render(&image);
  EXPECT_EQ(control.paints, 1);
}

TEST(UIControlHooks, DestroyingAControlDuringAPressDropsItsLongPress) {
  FakeClockScope time;
  auto control = std::make_unique<KestovaUIControl>();
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(control.get(), &press);
  EXPECT_EQ(time.Clock().PendingCount(), 1);
  control.reset();
  EXPECT_EQ(time.Clock().PendingCount(), 0);
  time.Advance(2000);  // nothing left to run
}

}  // namespace
