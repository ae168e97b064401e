// A control whose content moved under a still pointer (ContentMoved) hears
// a move where the pointer rests, as a plain move there would: once for the
// changes made together, after them; not while a button is held (at the
// release then, after MouseUp), not where another control lies over that
// place, once the pointer left the window, while the control is hidden or
// hears no moves (disabled, unless it declared so), nor once it is
// deleted; a plain move first takes its place. While a press it took is
// held, a control that drags takes its drag step again where the pointer
// rests. A press whose release a pop-up took ends as the pop-up closes, and
// the move is taken where the pointer rests, once back over the control;
// the control that took that press is told it lost it (onPressLost: "L"),
// as it is of one whose release came before MouseDown returned.

#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopMenuItem.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Menus.h"
#include "tests/support/RealInput.h"

#include <QCoreApplication>
#include <QMenu>

#include <functional>
#include <ostream>
#include <string>

namespace {

class Moved : public fw::DesktopCanvas {
 public:
  using fw::DesktopCanvas::ContentMoved;
  using fw::DesktopCanvas::HandleWhileDisabled;
  // A control that drags: its drag step taken again where the pointer rests.
  bool drags = false;
  // Written "L " when a press it took is lost.
  std::string* lost = nullptr;

 protected:
  void onPointerRestsHeld(double x, double y) override {
    if (drags) onMouseDrag(x, y);
  }
  void onPressLost() override {
    if (lost) *lost += "L ";
  }
};

struct Scene {
  Moved* a = nullptr;  // at (20, 20), 200 x 200
  QWidget* window = nullptr;
  std::string heard;
};

struct Case {
  const char* name;
  // Done with the pointer resting at (60, 60) of the window, A's (40, 40).
  std::function<void(kestova::test::ControlTest&, Scene&)> act;
  std::string heard;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class ContentMovedTest : public kestova::test::ControlTest, public ::testing::WithParamInterface<Case> {
 public:
  template <typename T>
  T* Place(int left, int top, int width, int height) {
    return Add<T>(left, top, width, height);
  }
};

void Settle() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// A's MouseDown pops a menu up, which takes the press's release there and
// closes; MouseDown then answers `takes`.
void PressRunsAMenu(Scene& s, bool takes) {
  s.a->MouseDown = [&s, takes](double, double) {
    s.heard += "D ";
    testmenu::WhenMenuIsUp(s.window, [&s](QMenu* menu) {
      const QPoint at = menu->mapFromGlobal(s.window->mapToGlobal(QPoint(60, 60)));
      realinput::Release(menu, QPointF(at));
      testmenu::EscapeMenu(menu);
    });
    auto base = fw::New<fw::DesktopMenuItem>();
    base->AddMenu(fw::New<fw::DesktopMenuItem>(QStringLiteral("Entry")));
    base->PopUp();
    if (takes) s.heard += "P ";
    return takes;
  };
  realinput::Press(s.window, QPointF(60, 60));
  Settle();
  realinput::ShownUnderThePointer(s.window, QPointF(60, 60));
  realinput::Move(s.window, QPointF(61, 61));
}

// A press at (60, 60) dragged to `to`, where the content moves while the
// button is held (by the drag step itself when not `moves`), and let go.
void HeldDrag(Scene& s, QPointF to, bool moves = true) {
  s.a->drags = true;
  realinput::Press(s.window, QPointF(60, 60));
  realinput::Move(s.window, to);
  if (moves) s.a->ContentMoved();
  Settle();
  Settle();
  realinput::Release(s.window, to);
}

TEST_P(ContentMovedTest, HearsAMoveWhereThePointerRests) {
  Scene s;
  s.a = Place<Moved>(20, 20, 200, 200);
  Open();
  s.window = window_;
  s.a->lost = &s.heard;
  s.a->MouseMove = [&s](double x, double y) { s.heard += "M" + std::to_string(int(x)) + "," + std::to_string(int(y)) + " "; };
  s.a->MouseDown = [&s](double, double) {
    s.heard += "D ";
    return true;
  };
  s.a->MouseUp = [&s](double, double) { s.heard += "U "; };
  s.a->MouseDrag = [&s](double x, double y) { s.heard += "G" + std::to_string(int(x)) + "," + std::to_string(int(y)) + " "; };
  // From beside A: Qt passes on no move to where the pointer is already.
  realinput::Move(window_, QPointF(10, 10));
  realinput::Move(window_, QPointF(60, 60));
  Settle();
  ASSERT_EQ(s.heard, "M40,40 ");
  s.heard.clear();
  GetParam().act(*this, s);
  Settle();
  EXPECT_EQ(s.heard, GetParam().heard);
  realinput::Move(window_, QPointF(-10, -10));  // the pointer leaves for the next test
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ContentMovedTest,
    ::testing::Values(
        Case{"OnceForChangesMadeTogether",
             [](kestova::test::ControlTest&, Scene& s) {
               s.a->ContentMoved();
               s.a->ContentMoved();
               EXPECT_EQ(s.heard, "") << "only once the change is done";
             },
             "M40,40 "},
        Case{"AtTheReleaseWhileAButtonIsHeld",
             [](kestova::test::ControlTest&, Scene& s) {
               realinput::Press(s.window, QPointF(60, 60));
               s.a->ContentMoved();
               Settle();
               realinput::Release(s.window, QPointF(60, 60));
             },
             "D U M40,40 "},
        Case{"BeforeAPressThatComesFirst",
             [](kestova::test::ControlTest&, Scene& s) {
               s.a->ContentMoved();
               realinput::Press(s.window, QPointF(60, 60));
               realinput::Release(s.window, QPointF(60, 60));
             },
             "M40,40 D U "},
        Case{"NoneAfterAPlainMove",
             [](kestova::test::ControlTest&, Scene& s) {
               s.a->ContentMoved();
               realinput::Move(s.window, QPointF(70, 70));
             },
             "M50,50 "},
        Case{"NoneUnderAnotherControl",
             [](kestova::test::ControlTest& t, Scene& s) {
               auto* b = static_cast<ContentMovedTest&>(t).Place<fw::DesktopCanvas>(50, 50, 40, 40);
               b->Visible(true);
               Settle();
               s.heard.clear();  // what B's coming may have raised
               s.a->ContentMoved();
             },
             ""},
        Case{"NoneOnceThePointerLeftTheWindow",
             [](kestova::test::ControlTest&, Scene& s) {
               realinput::Move(s.window, QPointF(-20, -20));
               s.heard.clear();
               s.a->ContentMoved();
             },
             ""},
        Case{"NoneWhileDisabled",
             [](kestova::test::ControlTest&, Scene& s) {
               s.a->Enabled(false);
               s.a->ContentMoved();
             },
             ""},
        Case{"NoneWhileHidden",
             [](kestova::test::ControlTest&, Scene& s) {
               s.a->ContentMoved();
               s.a->Visible(false);
             },
             ""},
        Case{"NoneOnceDeleted",
             [](kestova::test::ControlTest&, Scene& s) {
               s.a->ContentMoved();
               delete s.a;
               s.a = nullptr;
             },
             ""},
        // The drag step again, then the move at the release as for any press.
        Case{"TheDragStepAgainWhileAPressIsHeld",
             [](kestova::test::ControlTest&, Scene& s) { HeldDrag(s, QPointF(70, 72)); },
             "D G50,52 G50,52 U M50,52 "},
        // A step that moves the content again is taken at the release, not
        // by one more step.
        Case{"TheDragStepAgainOnce",
             [](kestova::test::ControlTest&, Scene& s) {
               s.a->MouseDrag = [&s](double x, double y) {
                 s.heard += "G" + std::to_string(int(x)) + "," + std::to_string(int(y)) + " ";
                 s.a->ContentMoved();
               };
               HeldDrag(s, QPointF(70, 72), false);
             },
             "D G50,52 G50,52 U M50,52 "},
        Case{"TheDragStepAgainOffTheControl",
             [](kestova::test::ControlTest&, Scene& s) { HeldDrag(s, QPointF(300, 60)); },
             "D G280,40 G280,40 U "},
        Case{"NoDragStepForAPressNotTaken",
             [](kestova::test::ControlTest&, Scene& s) {
               s.a->drags = true;
               s.a->MouseDown = [&s](double, double) {
                 s.heard += "D ";
                 return false;
               };
               realinput::Press(s.window, QPointF(60, 60));
               s.a->ContentMoved();
               Settle();
               realinput::Release(s.window, QPointF(60, 60));
             },
             "D M40,40 "},
        // The right press opens a menu, whose loop takes its release and
        // the pointer; the content moves while the menu is up, which Escape
        // closes: the move comes as the pointer is back over the control.
        Case{"WhenThePointerIsBackFromThePopUpThatTookTheRelease",
             [](kestova::test::ControlTest&, Scene& s) {
               s.a->ConstructContextualMenu = [](fw::DesktopMenuItem& base, double, double) {
                 base.AddMenu(fw::New<fw::DesktopMenuItem>(QStringLiteral("Entry")));
                 return true;
               };
               testmenu::WhenMenuIsUp(s.window, [&s](QMenu* menu) {
                 s.a->ContentMoved();
                 Settle();
                 const QPoint at = menu->mapFromGlobal(s.window->mapToGlobal(QPoint(60, 60)));
                 realinput::Release(menu, QPointF(at), Qt::RightButton);
                 testmenu::EscapeMenu(menu);
               });
               realinput::Press(s.window, QPointF(60, 60), Qt::RightButton);
               Settle();
               EXPECT_EQ(s.heard, "D L ") << "before the pointer is back";
               realinput::ShownUnderThePointer(s.window, QPointF(60, 60));
             },
             "D L M40,40 "},
        // A left press whose MouseDown pops a menu up, which takes its
        // release: the control is told it lost the press once the menu
        // closed, and the move comes as the pointer is back.
        Case{"APressWhoseReleaseAPopUpTookIsLost",
             [](kestova::test::ControlTest&, Scene& s) { PressRunsAMenu(s, true); }, "D P L M41,41 "},
        Case{"NoLossForAPressNotTaken",
             [](kestova::test::ControlTest&, Scene& s) { PressRunsAMenu(s, false); }, "D M41,41 "},
        Case{"NoLossForAReleaseThatCame",
             [](kestova::test::ControlTest&, Scene& s) {
               realinput::Press(s.window, QPointF(60, 60));
               realinput::Release(s.window, QPointF(60, 60));
               realinput::Press(s.window, QPointF(60, 60));
               realinput::Release(s.window, QPointF(60, 60));
             },
             "D U D U "},
        // The release while MouseDown still runs (a handler that runs the
        // event loop) reaches no MouseUp: the press is lost as MouseDown
        // returns.
        Case{"AReleaseBeforeThePressWasTakenLosesIt",
             [](kestova::test::ControlTest&, Scene& s) {
               s.a->MouseDown = [&s](double, double) {
                 s.heard += "D ";
                 realinput::Release(s.window, QPointF(60, 60));
                 return true;
               };
               realinput::Press(s.window, QPointF(60, 60));
             },
             "D L "},
        Case{"WhileDisabledWhereDeclared",
             [](kestova::test::ControlTest&, Scene& s) {
               s.a->HandleWhileDisabled(fw::ControlEvents::MouseMove);
               s.a->Enabled(false);
               s.a->ContentMoved();
             },
             "M40,40 "}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
