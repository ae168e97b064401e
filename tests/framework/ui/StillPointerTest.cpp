// What lies under a still pointer changing raises, once the change is done,
// the crossings a plain move there would: the pointer rests over canvas A
// (in a container C) while code moves, resizes, shows or hides A, B (a
// canvas beside C, above it) or C itself, with no pointer move. Changes made
// together, before the event loop turns, count as one. Nothing is taken
// again while a button is held (the press's own crossings come at its
// release) or once the pointer has left the window; a control the change
// took the pointer from raises MouseEnter at the next plain move over it,
// though Qt still takes it for the control under the pointer.

#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopContainer.h"
#include "tests/support/ControlTest.h"
#include "tests/support/RealInput.h"

#include <QCoreApplication>

#include <functional>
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

}  // namespace
}  // namespace stillpointer
