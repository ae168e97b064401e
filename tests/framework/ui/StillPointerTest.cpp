// What lies under a still pointer changing raises, once the change is done,
// the crossings a plain move there would: the pointer rests over canvas A
// (in a container C) while code moves, resizes, shows or hides A, B (a
// canvas beside C, above it) or C itself, with no pointer move. Changes made
// together, before the event loop turns, count as one. Nothing is taken
// again while a button is held (the press's own crossings come at its
// release) or once the pointer has left the window; a control the change
// took the pointer from raises MouseEnter at the next plain move over it,
// though Qt still takes it for the control under the pointer.
//
// The window itself moved under the still pointer takes the crossings
// again as well, and so do the controls of a window shown under it that
// move before the pointer does: on an X server too, where the window really
// moves and the server tells of no crossing for that. A tooltip up when the
// pointer is taken from its control so goes, as it does for a move off the
// control.

#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopContainer.h"
#include "tests/support/ControlTest.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"
#include "tests/support/XServer.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QToolTip>
#include <QWindow>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace stillpointer {
namespace {

struct Scene {
  fw::DesktopContainer* c = nullptr;
  fw::DesktopCanvas* a = nullptr;
  fw::DesktopCanvas* b = nullptr;
  QWidget* window = nullptr;
};

// The crossings of each control, 'E' for MouseEnter and 'X' for MouseExit.
struct Heard {
  std::string a, b, c;
  bool operator==(const Heard&) const = default;
};
void PrintTo(const Heard& h, std::ostream* os) { *os << "A \"" << h.a << "\", B \"" << h.b << "\", C \"" << h.c << '"'; }

struct Case {
  const char* name;
  std::function<void(Scene&)> change;
  Heard heard;
  // What the user does next, and what all of it raised then.
  std::function<void(Scene&)> then = {};
  Heard heardThen = {};
  // Where Qt's own crossings for the change read the platform's cursor,
  // which the offscreen platform keeps elsewhere than the pointer's last
  // move: what is raised then.
  std::optional<Heard> orHeard = {};
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class StillPointer : public kestova::test::ControlTest, public ::testing::WithParamInterface<Case> {};

// C at (20, 20) 200 x 200 holds A over its top left; B lies right of C.
// The pointer rests at (60, 60) of the window, over A.
TEST_P(StillPointer, TakesTheCrossingsAgainWhereThePointerRests) {
  const Case& k = GetParam();
  Scene s;
  s.c = new fw::DesktopContainer;
  s.c->EmbedWithin(window_, 20, 20, 200, 200);
  s.a = new fw::DesktopCanvas;
  s.a->Left(20);
  s.a->Top(20);
  s.a->Width(100);
  s.a->Height(100);
  s.c->AddControl(s.a);
  s.b = Add<fw::DesktopCanvas>(300, 20, 100, 100);
  Open();
  s.window = window_;
  Heard heard;
  s.a->MouseEnter = [&heard] { heard.a += 'E'; };
  s.a->MouseExit = [&heard] { heard.a += 'X'; };
  s.b->MouseEnter = [&heard] { heard.b += 'E'; };
  s.b->MouseExit = [&heard] { heard.b += 'X'; };
  s.c->MouseEnter = [&heard] { heard.c += 'E'; };
  s.c->MouseExit = [&heard] { heard.c += 'X'; };
  realinput::Move(window_, QPointF(60, 60));
  QCoreApplication::processEvents();
  ASSERT_EQ(heard, (Heard{"E", "", "E"})) << "the pointer over A, in C";
  heard = {};

  k.change(s);
  QCoreApplication::processEvents();
  if (k.orHeard && heard == *k.orHeard) return;
  EXPECT_EQ(heard, k.heard);
  if (!k.then) return;
  k.then(s);
  QCoreApplication::processEvents();
  EXPECT_EQ(heard, k.heardThen) << "after what the user did next";
}

// B to where the pointer rests, over the window: (60, 60) is B's (20, 20).
void BUnder(Scene& s) {
  s.b->Left(40);
  s.b->Top(40);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, StillPointer,
    ::testing::Values(
        Case{"AMovedAway", [](Scene& s) { s.a->Left(150); }, {"X", "", ""}},
        Case{"AShrunkAway", [](Scene& s) { s.a->Width(10); }, {"X", "", ""}},
        // Qt tells the widgets under its cursor of the hide (C a leave
        // where that cursor is off C, and C then comes back).
        Case{"AHidden", [](Scene& s) { s.a->Visible(false); }, {"X", "", ""}, {}, {}, Heard{"X", "", "XE"}},
        Case{"BMovedOverA", BUnder, {"X", "E", "X"}},
        Case{"BShownOverA",
             [](Scene& s) {
               s.b->Visible(false);
               BUnder(s);
               s.b->Visible(true);
             },
             {"X", "E", "X"}},
        Case{"CMovedAwayWithA", [](Scene& s) { s.c->Left(500); }, {"X", "", "X"}},
        Case{"AMovedAwayAndBackAtOnce",
             [](Scene& s) {
               s.a->Left(150);
               s.a->Left(20);
             },
             {"", "", ""}},
        Case{"AMovedAwayThenFollowed", [](Scene& s) { s.a->Left(90); }, {"X", "", ""},
             // One move onto A where it went: (130, 60) of the window.
             [](Scene& s) { realinput::Move(s.window, QPointF(130, 60)); }, {"XE", "", ""}},
        Case{"BMovedOverAWhileAButtonIsHeld",
             [](Scene& s) {
               realinput::Press(s.window, QPointF(60, 60));
               BUnder(s);
             },
             {"", "", ""},
             // The release over B: Qt hands over the crossings it held back.
             [](Scene& s) { realinput::Release(s.window, QPointF(60, 60)); }, {"X", "E", "X"}},
        Case{"BMovedUnderThePointersLastPlaceOnceItLeft",
             [](Scene& s) {
               realinput::Move(s.window, QPointF(-40, 60));
               QCoreApplication::processEvents();
               BUnder(s);
             },
             {"X", "", "X"}}),
    [](const auto& info) { return std::string(info.param.name); });


// ---------------------------------------------------------------------------
// The window moved, or shown, under a still pointer.

// The user's pointer: on an X server the server's own, moved through XTest,
// so the program hears only what the server makes of it (a window moved
// under the pointer within it brings no crossing); elsewhere the window
// system's reports as realinput sends them.
class Hand {
 public:
  Hand() {
    if (QGuiApplication::platformName() == QLatin1String("xcb")) x_ = std::make_unique<xserver::Hand>();
  }
  bool OnX() const { return x_ != nullptr; }
  bool Ready() const { return !x_ || x_->Ready(); }
  // The pointer moved to a point of w; true once w's window heard of it
  // (a point off every window: at once).
  bool MoveTo(QWidget* w, QPoint local) {
    at_ = w->mapToGlobal(local);
    if (!x_) {
      realinput::Move(w, local);
      return true;
    }
    x_->MoveTo(server(at_));
    return x_->WaitReceived();
  }
  // A point of the screen off every window, with no window of the program
  // told: where the pointer rests before a window shows.
  void RestOffEveryWindow(QPoint global) {
    at_ = global;
    if (x_) x_->MoveTo(server(global));
  }
  // The left button pressed, and released, where the pointer rests, in the
  // window as it lies now.
  bool Press(QWidget* window) {
    if (!x_) {
      realinput::Press(window, window->mapFromGlobal(at_));
      return true;
    }
    x_->Press(1);
    return x_->WaitReceived();
  }
  bool Release(QWidget* window) {
    if (!x_) {
      realinput::Release(window, window->mapFromGlobal(at_));
      return true;
    }
    x_->Release(1);
    return x_->WaitReceived();
  }
  // The window shown where the pointer rests: the window system tells it
  // the pointer came in (an X server does so itself).
  void Shown(QWidget* window) {
    if (!x_) realinput::ShownUnderThePointer(window, window->mapFromGlobal(at_));
  }
  QPoint At() const { return at_; }

 private:
  static QPoint server(QPoint global) {
    const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    return QPoint(qRound(global.x() * ratio), qRound(global.y() * ratio));
  }
  std::unique_ptr<xserver::Hand> x_;
  QPoint at_;
};

// A, B and D of 100 x 100 on a window of 400 x 300 at (300, 300) of the
// screen: B right of A, D below it.
struct WindowScene {
  fw::DesktopWindow* window = nullptr;
  fw::DesktopCanvas* a = nullptr;
  fw::DesktopCanvas* b = nullptr;
  fw::DesktopCanvas* d = nullptr;
  Hand* hand = nullptr;
};

// The crossings of A, B and D.
struct Crossed {
  std::string a, b, d;
  bool operator==(const Crossed&) const = default;
};
void PrintTo(const Crossed& h, std::ostream* os) {
  *os << "A \"" << h.a << "\", B \"" << h.b << "\", D \"" << h.d << '"';
}

struct WindowCase {
  const char* name;
  std::function<void(WindowScene&)> change;
  Crossed heard;
  std::function<void(WindowScene&)> then = {};
  Crossed heardThen = {};
};
void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

class StillPointerWindow : public kestova::test::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    if (!hand_.Ready()) GTEST_SKIP() << "the X server has no XTest";
    // A tip a case before left up.
    QToolTip::hideText();
    kestova::test::WaitFor([] { return !QToolTip::isVisible(); }, 2000);
  }
  void TearDown() override {
    QToolTip::hideText();
    ControlTest::TearDown();
  }
  // The window placed, shown, active and on the screen.
  bool Show(fw::DesktopWindow* window) {
    window->Width(400);
    window->Height(300);
    window->Left(300);
    window->Top(300);
    window->Show();
    QApplication::setActiveWindow(window);
    return kestova::test::WaitFor(
        [window] {
          return window->windowHandle() && window->windowHandle()->isExposed() && window->isActiveWindow() &&
                 window->geometry().topLeft() == QPoint(300, 300);
        },
        10000);
  }
  WindowScene Place() {
    WindowScene s;
    s.window = window_;
    s.a = Add<fw::DesktopCanvas>(20, 20, 100, 100);
    s.b = Add<fw::DesktopCanvas>(120, 20, 100, 100);
    s.d = Add<fw::DesktopCanvas>(20, 120, 100, 100);
    s.hand = &hand_;
    s.a->MouseEnter = [this] { heard_.a += 'E'; };
    s.a->MouseExit = [this] { heard_.a += 'X'; };
    s.b->MouseEnter = [this] { heard_.b += 'E'; };
    s.b->MouseExit = [this] { heard_.b += 'X'; };
    s.d->MouseEnter = [this] { heard_.d += 'E'; };
    s.d->MouseExit = [this] { heard_.d += 'X'; };
    return s;
  }
  // Lets what the window system and the watch make of a change come: the
  // crossings expected, or a bound; then a moment more for any after them.
  void Settle(const Crossed& expected) {
    kestova::test::WaitFor([&] { return heard_ == expected; }, 2000);
    kestova::test::WaitFor([] { return false; }, 100);
  }

  Hand hand_;
  Crossed heard_;
};

class WindowUnderAStillPointer : public StillPointerWindow, public ::testing::WithParamInterface<WindowCase> {};

// Moves the window by (dx, dy) of the screen.
void MoveWindow(WindowScene& s, int dx, int dy) {
  s.window->Left(s.window->Left() + dx);
  s.window->Top(s.window->Top() + dy);
}

// The pointer rests at (70, 70) of the window, over A.
TEST_P(WindowUnderAStillPointer, TakesTheCrossingsAgainWhereThePointerRests) {
  const WindowCase& k = GetParam();
  WindowScene s = Place();
  ASSERT_TRUE(Show(window_)) << "the window shown where it was placed";
  ASSERT_TRUE(hand_.MoveTo(window_, QPoint(70, 70)));
  Settle({"E", "", ""});
  ASSERT_EQ(heard_, (Crossed{"E", "", ""})) << "the pointer over A";
  heard_ = {};

  k.change(s);
  Settle(k.heard);
  EXPECT_EQ(heard_, k.heard);
  if (!k.then) return;
  k.then(s);
  Settle(k.heardThen);
  EXPECT_EQ(heard_, k.heardThen) << "after what the user did next";
}

INSTANTIATE_TEST_SUITE_P(
    Moves, WindowUnderAStillPointer,
    ::testing::Values(
        // The pointer then moved a point along, over B still: Qt, which
        // still took A for the widget under the pointer, hands A a Leave
        // and B an Enter, which raise nothing more.
        WindowCase{"MovedLeftByTheFirstsWidth", [](WindowScene& s) { MoveWindow(s, -100, 0); }, {"X", "E", ""},
                   [](WindowScene& s) { s.hand->MoveTo(s.window, s.window->mapFromGlobal(s.hand->At()) + QPoint(1, 0)); },
                   {"X", "E", ""}},
        WindowCase{"MovedUpByTheFirstsHeight", [](WindowScene& s) { MoveWindow(s, 0, -100); }, {"X", "", "E"}},
        WindowCase{"MovedWithTheFirstStillUnderThePointer", [](WindowScene& s) { MoveWindow(s, -20, -20); },
                   {"", "", ""}},
        // The release over B: Qt hands over the crossings it held back.
        WindowCase{"MovedWhileAButtonIsHeld",
                   [](WindowScene& s) {
                     s.hand->Press(s.window);
                     MoveWindow(s, -100, 0);
                   },
                   {"", "", ""}, [](WindowScene& s) { s.hand->Release(s.window); }, {"X", "E", ""}},
        // The pointer gone up off the window, which then moves its left
        // part under the pointer's last place; the pointer stays off it.
        WindowCase{"MovedUnderThePointersLastPlaceOnceItLeft",
                   [](WindowScene& s) {
                     s.hand->MoveTo(s.window, QPoint(70, -40));
                     QCoreApplication::processEvents();
                     MoveWindow(s, -100, 0);
                   },
                   {"X", "", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

// A window shown where the pointer rests, A under it, whose controls its
// own layout then moves (as a wall places its tiles a moment after it
// shows) before the pointer moves: A away, B to where A was.
TEST_F(StillPointerWindow, AWindowShownUnderThePointerTakesTheCrossingsOfItsLayout) {
  WindowScene s = Place();
  hand_.RestOffEveryWindow(QPoint(370, 370));
  ASSERT_TRUE(Show(window_));
  hand_.Shown(window_);
  Settle({"E", "", ""});
  ASSERT_EQ(heard_, (Crossed{"E", "", ""})) << "the window told of the pointer, A under it";

  s.a->Left(250);
  s.b->Left(20);
  Settle({"EX", "E", ""});
  EXPECT_EQ(heard_, (Crossed{"EX", "E", ""}));
}

// A tooltip up over A when the pointer is taken from A goes, as it does
// when the pointer moves off A; one whose control stays under the pointer
// stays.
struct TipCase {
  const char* name;
  std::function<void(WindowScene&)> change;
  bool hidden;
};
void PrintTo(const TipCase& c, std::ostream* os) { *os << c.name; }

class TooltipUnderAStillPointer : public StillPointerWindow, public ::testing::WithParamInterface<TipCase> {};

TEST_P(TooltipUnderAStillPointer, GoesWithThePointerTakenFromItsControl) {
  const TipCase& k = GetParam();
  WindowScene s = Place();
  s.a->Tooltip(QStringLiteral("Tip of A"));
  ASSERT_TRUE(Show(window_));
  // Two moves over A: Qt wakes a tip only at a move, and takes none that
  // ends where the case before left the pointer.
  ASSERT_TRUE(hand_.MoveTo(window_, QPoint(60, 60)));
  ASSERT_TRUE(hand_.MoveTo(window_, QPoint(70, 70)));
  ASSERT_TRUE(kestova::test::WaitFor(
      [a = s.a] { return QToolTip::isVisible() && QToolTip::text() == a->toolTip(); }, 5000))
      << "A's tip shown where the pointer rests";

  k.change(s);
  kestova::test::WaitFor([] { return false; }, 100);
  if (k.hidden) {
    EXPECT_TRUE(kestova::test::WaitFor([] { return !QToolTip::isVisible(); }, 3000)) << "A's tip still up";
  } else {
    kestova::test::WaitFor([] { return !QToolTip::isVisible(); }, 1000);
    EXPECT_TRUE(QToolTip::isVisible()) << "A's tip gone with A still under the pointer";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, TooltipUnderAStillPointer,
    ::testing::Values(TipCase{"AMovedAway", [](WindowScene& s) { s.a->Left(250); }, true},
                      TipCase{"AHidden", [](WindowScene& s) { s.a->Visible(false); }, true},
                      TipCase{"WindowMovedLeftByAsWidth", [](WindowScene& s) { MoveWindow(s, -100, 0); }, true},
                      TipCase{"BMovedBesideA", [](WindowScene& s) { s.b->Left(150); }, false},
                      TipCase{"WindowMovedWithAStillUnderThePointer", [](WindowScene& s) { MoveWindow(s, -20, 0); },
                              false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace stillpointer
