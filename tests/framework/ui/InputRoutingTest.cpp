// Mouse, wheel, key and focus routing: whether a press is taken decides the
// drags and the release; keys nobody takes reach the window, where Return,
// Enter and Escape press the default and cancel buttons.

#include "UiTestHelpers.h"
#include "tests/support/ControlTest.h"
#include "tests/support/RealInput.h"

#include "framework/core/Exceptions.h"
#include "framework/graphics/Graphics.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopImageViewer.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/ui/Keyboard.h"

#include <QLineEdit>

#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>

using namespace fw;
using uitest::WindowTest;

namespace {
using Log = std::vector<std::string>;

std::string At(const char* what, double x, double y) {
  return std::string(what) + "(" + std::to_string(int(x)) + "," + std::to_string(int(y)) + ")";
}

// Logs a control's presses (each taken), drags, releases and moves.
void LogPointer(DesktopUIControl* control, Log& log) {
  control->MouseDown = [&log](double x, double y) {
    log.push_back(At("down", x, y));
    return true;
  };
  control->MouseDrag = [&log](double x, double y) { log.push_back(At("drag", x, y)); };
  control->MouseUp = [&log](double x, double y) { log.push_back(At("up", x, y)); };
  control->MouseMove = [&log](double x, double y) { log.push_back(At("move", x, y)); };
}

// A canvas on a window at (40, 30), 100 x 80, logging its mouse events.
class MouseTest : public WindowTest {
 protected:
  void SetUp() override {
    window = NewWindow();
    canvas = new DesktopCanvas;
    canvas->setGeometry(40, 30, 100, 80);
    window->AddControl(canvas);
    canvas->MouseDown = [this](double x, double y) {
      log.push_back(At("down", x, y));
      contextual = IsContextualClick();
      return takePress;
    };
    canvas->MouseDrag = [this](double x, double y) { log.push_back(At("drag", x, y)); };
    canvas->MouseUp = [this](double x, double y) { log.push_back(At("up", x, y)); };
    canvas->MouseMove = [this](double x, double y) { log.push_back(At("move", x, y)); };
    canvas->MouseEnter = [this] { log.push_back("enter"); };
    canvas->MouseExit = [this] { log.push_back("exit"); };
    canvas->DoublePressed = [this](double x, double y) { log.push_back(At("double", x, y)); };
    window->Show();
  }
  DesktopWindow* window = nullptr;
  DesktopCanvas* canvas = nullptr;
  bool takePress = true;
  bool contextual = false;
  Log log;
};
}  // namespace

TEST_F(MouseTest, ATakenPressDeliversDragsAndOneReleaseInLocalWholePoints) {
  uitest::Press(canvas, {10.7, 20.2});
  uitest::Drag(canvas, {15, 25});
  uitest::Drag(canvas, {-5, 120});  // outside the control: still its press
  uitest::Release(canvas, {-5, 120});
  uitest::Release(canvas, {-5, 120});  // a stray second release is nothing
  EXPECT_EQ(log, (Log{"down(10,20)", "drag(15,25)", "drag(-5,120)", "exit", "up(-5,120)"}));
}

// Through the window, as a user's pointer: Qt holds Enter and Leave back
// while the button is down, and delivers them after the release. The drag
// that goes off comes first, then the exit; coming back, the enter and a
// move at that point come before the drag there.
class HeldPointer : public MouseTest, public ::testing::WithParamInterface<bool> {};

TEST_P(HeldPointer, CrossingTheEdgeIsReportedAsItHappensAndOnce) {
  takePress = GetParam();
  ASSERT_TRUE(ShowActive(window));
  realinput::Press(canvas, {10, 10});
  realinput::Move(canvas, {50, 40});
  realinput::Move(canvas, {190, 40});  // off to the right, in the window
  realinput::Move(canvas, {60, 40});   // back
  realinput::Move(canvas, {60, -50});  // off the top, out of the window
  realinput::Release(canvas, {60, -50});
  realinput::Move(canvas, {20, 20});  // over it again, no button
  const Log taken{"enter", "move(10,10)", "down(10,10)", "drag(50,40)", "drag(190,40)",
                  "exit", "enter", "move(60,40)", "drag(60,40)", "drag(60,-50)", "exit",
                  "up(60,-50)", "enter", "move(20,20)"};
  const Log untaken{"enter", "move(10,10)", "down(10,10)", "exit", "enter", "move(60,40)",
                    "exit", "enter", "move(20,20)"};
  EXPECT_EQ(log, GetParam() ? taken : untaken);
}

TEST_P(HeldPointer, AReleaseBackOverTheControlRaisesNoSecondEnter) {
  takePress = GetParam();
  ASSERT_TRUE(ShowActive(window));
  realinput::Press(canvas, {10, 10});
  realinput::Move(canvas, {10, 150});
  realinput::Move(canvas, {12, 12});
  realinput::Release(canvas, {12, 12});
  realinput::Move(canvas, {-20, 12});  // off, no button
  const Log taken{"enter", "move(10,10)", "down(10,10)", "drag(10,150)", "exit",
                  "enter", "move(12,12)", "drag(12,12)", "up(12,12)", "exit"};
  const Log untaken{"enter", "move(10,10)", "down(10,10)", "exit", "enter", "move(12,12)", "exit"};
  EXPECT_EQ(log, GetParam() ? taken : untaken);
}

INSTANTIATE_TEST_SUITE_P(Press, HeldPointer, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Taken" : "Untaken"; });

// At scale factor 2 a point has half points: the last half point inside
// the right or bottom edge is on the control, the half point outside the
// left or top edge is off it. The crossing of a held pointer and
// ContainsPoint, which every control asks of its release, say the same
// there: a release on the control raised no MouseExit, one off it did.
// Through the window Qt hands the widget a point it has rounded to a whole
// one, so there they only have to agree; a fractional point handed over as
// it is (a synthesised event) is on the control as far as it reaches.
struct EdgePoint {
  const char* name;
  QPointF at;
  bool on;
};

void PrintTo(const EdgePoint& p, std::ostream* os) { *os << p.name; }

const EdgePoint kEdgePoints[] = {
    {"LastHalfPointOfTheRightEdge", {99.5, 40}, true}, {"PastTheRightEdge", {100, 40}, false},
    {"LastHalfPointOfTheBottomEdge", {50, 79.5}, true}, {"PastTheBottomEdge", {50, 80}, false},
    {"HalfPointLeftOfTheLeftEdge", {-0.5, 40}, false}, {"HalfPointAboveTheTopEdge", {50, -0.5}, false},
};

class HalfPointEdges : public MouseTest, public ::testing::WithParamInterface<std::tuple<EdgePoint, bool>> {
 protected:
  void SetUp() override {
    scale_.emplace(2.0);
    MouseTest::SetUp();
    canvas->MouseUp = [this](double x, double y) {
      exitedBeforeUp = std::find(log.begin(), log.end(), "exit") != log.end();
      onAtUp = canvas->ContainsPoint(x, y);
    };
  }
  void TearDown() override {
    MouseTest::TearDown();
    scale_.reset();
  }
  std::optional<kestova::test::EffectiveScale> scale_;
  std::optional<bool> exitedBeforeUp, onAtUp;
};

TEST_P(HalfPointEdges, TheReleaseIsOnTheControlWhereTheCrossingSaysSo) {
  const auto& [p, real] = GetParam();
  ASSERT_EQ(canvas->ScaleFactor(), 2.0);
  if (real) {
    ASSERT_TRUE(ShowActive(window));
    realinput::Press(canvas, {50, 40});
    realinput::Move(canvas, p.at);
    realinput::Release(canvas, p.at);
  } else {
    uitest::Press(canvas, {50, 40});
    uitest::Drag(canvas, p.at);
    uitest::Release(canvas, p.at);
  }
  ASSERT_TRUE(onAtUp.has_value());
  EXPECT_EQ(*exitedBeforeUp, !*onAtUp) << "the crossing and the release disagree";
  if (!real) {
    EXPECT_EQ(*onAtUp, p.on);
  }
  EXPECT_EQ(canvas->ContainsPoint(p.at.x(), p.at.y()), p.on) << "the point itself";
}

INSTANTIATE_TEST_SUITE_P(Scale2, HalfPointEdges, ::testing::Combine(::testing::ValuesIn(kEdgePoints), ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "_ThroughTheWindow" : "_AsItCame");
                         });

TEST_F(MouseTest, AnUntakenPressDeliversNoDragAndNoRelease) {
  takePress = false;
  uitest::Press(canvas, {10, 10});
  uitest::Drag(canvas, {30, 30});
  uitest::Release(canvas, {30, 30});
  uitest::Hover(canvas, {31, 31});  // moves without a button are MouseMove again
  EXPECT_EQ(log, (Log{"down(10,10)", "move(31,31)"}));
}

TEST_F(MouseTest, AThrowingMouseDownCountsAsNotTaken) {
  uitest::CaughtExceptions caught;
  canvas->MouseDown = [](double, double) -> bool { throw NilObjectException("in MouseDown"); };
  uitest::Press(canvas, {10, 10});
  uitest::Drag(canvas, {30, 30});
  uitest::Release(canvas, {30, 30});
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(caught.messages, (std::vector<QString>{"in MouseDown"}));
}

TEST_F(MouseTest, HoverEnterExitAndDoublePress) {
  uitest::Enter(canvas);
  uitest::Hover(canvas, {3, 4});
  uitest::Click(canvas, {5, 5});
  uitest::DoubleClick(canvas, {6, 6});
  uitest::Release(canvas, {6, 6});
  uitest::Leave(canvas);
  EXPECT_EQ(log, (Log{"enter", "move(3,4)", "down(5,5)", "up(5,5)", "down(6,6)", "double(6,6)",
                      "up(6,6)", "exit"}));
}

TEST_F(MouseTest, TheRightButtonIsAContextualClick) {
  uitest::Press(canvas, {5, 5}, Qt::RightButton);
  EXPECT_TRUE(contextual);
  uitest::Release(canvas, {5, 5}, Qt::RightButton);
  uitest::Press(canvas, {5, 5}, Qt::LeftButton);
  EXPECT_FALSE(contextual);
  uitest::Release(canvas, {5, 5}, Qt::LeftButton);
}

TEST_F(MouseTest, AnotherButtonDuringAPressBelongsToIt) {
  uitest::Press(canvas, {5, 5}, Qt::LeftButton);
  uitest::Mouse(canvas, QEvent::MouseButtonPress, {6, 6}, Qt::RightButton,
                Qt::LeftButton | Qt::RightButton);
  uitest::Mouse(canvas, QEvent::MouseButtonRelease, {6, 6}, Qt::RightButton, Qt::LeftButton);
  uitest::Release(canvas, {7, 7}, Qt::LeftButton);
  EXPECT_EQ(log, (Log{"down(5,5)", "up(7,7)"}));
}

TEST_F(MouseTest, APressWhoseReleaseWentElsewhereDoesNotBlockTheNext) {
  uitest::Press(canvas, {5, 5});  // its release went to a menu, say
  uitest::Press(canvas, {8, 8});
  uitest::Release(canvas, {8, 8});
  EXPECT_EQ(log, (Log{"down(5,5)", "down(8,8)", "up(8,8)"}));
}

TEST_F(MouseTest, WheelNotchesCountDownwardAndUntakenWheelsAreLeftToTheParent) {
  std::vector<std::array<int, 4>> seen;
  bool takes = false;
  canvas->MouseWheel = [&](double x, double y, int dx, int dy) {
    seen.push_back({int(x), int(y), dx, dy});
    return takes;
  };
  // Two notches toward the user scroll down by 2. Untaken, the wheel event
  // stays unaccepted, which lets Qt offer a real wheel turn to the parent.
  EXPECT_FALSE(uitest::Wheel(canvas, {5, 6}, QPoint(0, -240)));
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], (std::array<int, 4>{5, 6, 0, 2}));

  takes = true;
  EXPECT_TRUE(uitest::Wheel(canvas, {5, 6}, QPoint(120, 0)));
  EXPECT_EQ(seen.back(), (std::array<int, 4>{5, 6, -1, 0}));

  // A smooth wheel adds up to whole notches before anything is reported.
  EXPECT_TRUE(uitest::Wheel(canvas, {5, 6}, QPoint(0, 60)));
  EXPECT_EQ(seen.size(), 2u);
  uitest::Wheel(canvas, {5, 6}, QPoint(0, 60));
  EXPECT_EQ(seen.back(), (std::array<int, 4>{5, 6, 0, -1}));
}

// A disabled control: entry and exit reach its hooks, nothing else does
// unless it declares moves and the wheel with HandleWhileDisabled; a press
// never does, so neither its drag nor its release.
namespace {
class DisabledHooks : public DesktopCanvas {
 public:
  explicit DisabledHooks(ControlEvents whileDisabled) { HandleWhileDisabled(whileDisabled); }
};

struct DisabledRoute {
  const char* name;
  ControlEvents declared;
  bool parentDisabledOnly;  // the control's own Enabled stays True
  Log expected;
  bool wheelStops;
};
class DisabledRouting : public WindowTest, public ::testing::WithParamInterface<DisabledRoute> {};
}  // namespace

TEST_P(DisabledRouting, DeliversWhatTheControlDeclares) {
  const auto& c = GetParam();
  DesktopWindow* window = NewWindow();
  auto* holder = new DesktopContainer;
  holder->EmbedWithin(window, 0, 0, 300, 300);
  auto* canvas = new DisabledHooks(c.declared);
  canvas->setGeometry(40, 30, 100, 80);
  holder->AddControl(canvas);
  Log log;
  LogPointer(canvas, log);
  canvas->MouseEnter = [&] { log.push_back("enter"); };
  canvas->MouseExit = [&] { log.push_back("exit"); };
  canvas->MouseWheel = [&](double, double, int, int dy) {
    log.push_back("wheel" + std::to_string(dy));
    return true;
  };
  window->Show();
  if (c.parentDisabledOnly) holder->Enabled(false);
  else canvas->Enabled(false);
  uitest::Enter(canvas, {5, 5});
  uitest::Hover(canvas, {6, 7});
  uitest::Press(canvas, {6, 7});
  uitest::Drag(canvas, {9, 9});
  uitest::Release(canvas, {9, 9});
  const bool stopped = uitest::Wheel(canvas, {6, 7}, QPoint(0, -120));
  uitest::Leave(canvas);
  EXPECT_EQ(log, c.expected);
  EXPECT_EQ(stopped, c.wheelStops);
}

INSTANTIATE_TEST_SUITE_P(
    Declarations, DisabledRouting,
    ::testing::Values(
        DisabledRoute{"NothingDeclared", ControlEvents::None, false, {"enter", "exit"}, false},
        DisabledRoute{"Moves", ControlEvents::MouseMove, false, {"enter", "move(6,7)", "exit"}, false},
        DisabledRoute{"MovesAndWheel", ControlEvents::MouseMove | ControlEvents::MouseWheel, false,
                      {"enter", "move(6,7)", "wheel1", "exit"}, true},
        // Presses are never declared in: the declaration names moves and the wheel.
        DisabledRoute{"PressesStayOut", ControlEvents::Mouse, false,
                      {"enter", "move(6,7)", "wheel1", "exit"}, true},
        // Disabled through its holder only, the control keeps Qt's rule.
        DisabledRoute{"ParentDisabled", ControlEvents::MouseMove | ControlEvents::MouseWheel, true,
                      {"enter", "exit"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MouseTest, APressCutShortByDisablingEndsAtTheNextPlainMove) {
  uitest::Press(canvas, {5, 5});
  canvas->Enabled(false);
  uitest::Release(canvas, {5, 5});  // a disabled widget gets no release
  canvas->Enabled(true);
  uitest::Hover(canvas, {8, 8});
  uitest::Drag(canvas, {9, 9});  // a new drag without a press is nothing
  EXPECT_EQ(log, (Log{"down(5,5)", "move(8,8)"}));
}

TEST_F(MouseTest, AContainerHasTheMouseEventsToo) {
  auto* container = new DesktopContainer;
  container->EmbedWithin(window, 0, 0, 200, 200);
  Log seen;
  container->MouseDown = [&](double x, double y) {
    seen.push_back(At("down", x, y));
    return true;
  };
  container->MouseDrag = [&](double x, double y) { seen.push_back(At("drag", x, y)); };
  container->MouseWheel = [&](double, double, int, int dy) {
    seen.push_back("wheel " + std::to_string(dy));
    return true;
  };
  uitest::Press(container, {150, 150});
  uitest::Drag(container, {160, 150});
  uitest::Release(container, {160, 150});
  uitest::Wheel(container, {1, 1}, QPoint(0, 120));
  EXPECT_EQ(seen, (Log{"down(150,150)", "drag(160,150)", "wheel -1"}));
}

// A label, a plain canvas or a picture takes no pointer input of its own:
// over a container, a press on it (with its drag and release) and a plain
// move over it are the container's, as on the container itself, unless an
// event of its own hears them. Real input through the shown window.
struct OverCase {
  const char* name;
  std::function<DesktopUIControl*(Log& own)> make;
  bool passesPress;
  bool passesMove;
};
void PrintTo(const OverCase& c, std::ostream* os) { *os << c.name; }

// A canvas of a class of its own, which may take the pointer in its hooks.
class OwnCanvas : public DesktopCanvas {};

class OverAContainer : public WindowTest, public ::testing::WithParamInterface<OverCase> {};

TEST_P(OverAContainer, APressAndAMoveNoneOfItsEventsHearsAreTheContainers) {
  const OverCase& c = GetParam();
  DesktopWindow* window = NewWindow();
  auto* container = new DesktopContainer;
  container->EmbedWithin(window, 20, 20, 200, 150);
  Log seen, own;
  LogPointer(container, seen);
  DesktopUIControl* over = c.make(own);
  over->setGeometry(50, 40, 60, 30);
  container->AddControl(over);
  ASSERT_TRUE(ShowActive(window));

  realinput::Press(over, {10, 10});  // the pointer moves there, then presses
  realinput::Move(over, {14, 12});
  realinput::Release(over, {14, 12});
  Log expected;
  if (c.passesMove) expected.push_back("move(60,50)");
  if (c.passesPress) expected.insert(expected.end(), {"down(60,50)", "drag(64,52)", "up(64,52)"});
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(own.empty(), c.passesPress && c.passesMove) << own.size();
}

INSTANTIATE_TEST_SUITE_P(
    Decorations, OverAContainer,
    ::testing::Values(
        OverCase{"Label", [](Log&) { return new DesktopLabel(QStringLiteral("All")); }, true, true},
        OverCase{"Canvas", [](Log&) { return new DesktopCanvas; }, true, true},
        OverCase{"PaintedCanvas",
                 [](Log&) {
                   auto* canvas = new DesktopCanvas;
                   canvas->Paint = [](Graphics&, const std::vector<Rect>&) {};
                   return canvas;
                 },
                 true, true},
        OverCase{"Picture", [](Log&) { return new DesktopImageViewer; }, true, true},
        OverCase{"LabelHearingMoves",
                 [](Log& own) {
                   auto* label = new DesktopLabel(QStringLiteral("All"));
                   label->MouseMove = [&own](double, double) { own.push_back("move"); };
                   return label;
                 },
                 true, false},
        // Those that take the pointer keep it.
        OverCase{"CanvasHearingPresses",
                 [](Log& own) {
                   auto* canvas = new DesktopCanvas;
                   canvas->MouseDown = [&own](double, double) {
                     own.push_back("down");
                     return false;
                   };
                   return canvas;
                 },
                 false, true},
        OverCase{"SelectableLabel",
                 [](Log& own) {
                   auto* label = new DesktopLabel(QStringLiteral("All"));
                   label->Selectable(true);
                   label->MouseEnter = [&own] { own.push_back("enter"); };
                   return label;
                 },
                 false, false},
        OverCase{"CanvasOfItsOwnClass",
                 [](Log& own) {
                   auto* canvas = new OwnCanvas;
                   canvas->MouseEnter = [&own] { own.push_back("enter"); };
                   return canvas;
                 },
                 false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Keys
// ---------------------------------------------------------------------------

struct KeyCase {
  const char* name;
  int key;
  QString text;
  Qt::KeyboardModifiers mods;
  QString expected;
};

class KeyTexts : public WindowTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyTexts, ReachKeyDownAsTheFrameworkText) {
  DesktopWindow* w = NewWindow();
  auto* canvas = w->AddNew<DesktopCanvas>();
  QStringList seen;
  canvas->KeyDown = [&](const QString& key) {
    seen << key;
    return true;
  };
  const KeyCase c = GetParam();
  uitest::Key(canvas, c.key, c.text, c.mods);
  EXPECT_EQ(seen, QStringList{c.expected});
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTexts,
    ::testing::Values(
        KeyCase{"Letter", Qt::Key_A, "a", Qt::NoModifier, "a"},
        KeyCase{"ShiftedLetter", Qt::Key_A, "A", Qt::ShiftModifier, "A"},
        KeyCase{"ControlLetter", Qt::Key_C, QString(QChar(3)), Qt::ControlModifier, "c"},
        KeyCase{"Return", Qt::Key_Return, "\r", Qt::NoModifier, QString(QChar(13))},
        KeyCase{"Enter", Qt::Key_Enter, "\r", Qt::KeypadModifier, QString(QChar(3))},
        KeyCase{"Escape", Qt::Key_Escape, QString(QChar(27)), Qt::NoModifier, QString(QChar(27))},
        KeyCase{"Backspace", Qt::Key_Backspace, "\b", Qt::NoModifier, QString(QChar(8))},
        KeyCase{"Delete", Qt::Key_Delete, QString(QChar(127)), Qt::NoModifier, QString(QChar(127))},
        KeyCase{"Left", Qt::Key_Left, "", Qt::NoModifier, QString(QChar(28))},
        KeyCase{"Right", Qt::Key_Right, "", Qt::NoModifier, QString(QChar(29))},
        KeyCase{"Up", Qt::Key_Up, "", Qt::NoModifier, QString(QChar(30))},
        KeyCase{"Down", Qt::Key_Down, "", Qt::NoModifier, QString(QChar(31))},
        KeyCase{"Home", Qt::Key_Home, "", Qt::NoModifier, QString(QChar(1))},
        KeyCase{"End", Qt::Key_End, "", Qt::NoModifier, QString(QChar(4))},
        KeyCase{"PageUp", Qt::Key_PageUp, "", Qt::NoModifier, QString(QChar(11))},
        KeyCase{"PageDown", Qt::Key_PageDown, "", Qt::NoModifier, QString(QChar(12))},
        KeyCase{"Space", Qt::Key_Space, " ", Qt::NoModifier, " "},
        KeyCase{"NonLatin", Qt::Key_unknown, QString::fromUtf8("ж"), Qt::NoModifier,
                QString::fromUtf8("ж")}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {
// A window with a default and a cancel button, a canvas and a text field.
class KeyRouting : public WindowTest {
 protected:
  void SetUp() override {
    window = NewWindow();
    ok = window->AddNew<DesktopButton>(QStringLiteral("OK"));
    ok->Default(true);
    cancel = window->AddNew<DesktopButton>(QStringLiteral("Cancel"));
    cancel->Cancel(true);
    ok->Pressed = [this] { log.push_back("ok"); };
    cancel->Pressed = [this] { log.push_back("cancel"); };
    canvas = window->AddNew<DesktopCanvas>();
    canvas->KeyDown = [this](const QString& key) {
      log.push_back("canvas " + std::to_string(key.at(0).unicode()));
      return canvasTakes;
    };
    field = window->AddNew<DesktopTextField>();
    window->KeyDown = [this](const QString& key) {
      log.push_back("window " + std::to_string(key.at(0).unicode()));
      return windowTakes;
    };
  }
  DesktopWindow* window = nullptr;
  DesktopButton *ok = nullptr, *cancel = nullptr;
  DesktopCanvas* canvas = nullptr;
  DesktopTextField* field = nullptr;
  bool canvasTakes = false, windowTakes = false;
  Log log;
};
}  // namespace

TEST_F(KeyRouting, ReturnAndEnterPressTheDefaultButtonEscapeTheCancelButton) {
  uitest::Key(canvas, Qt::Key_Return, "\r");
  uitest::Key(canvas, Qt::Key_Enter, "\r", Qt::KeypadModifier);
  uitest::Key(canvas, Qt::Key_Escape, QString(QChar(27)));
  EXPECT_EQ(log, (Log{"canvas 13", "window 13", "ok", "canvas 3", "window 3", "ok", "canvas 27",
                      "window 27", "cancel"}));
}

TEST_F(KeyRouting, AKeyTakenOnTheWayPressesNothing) {
  canvasTakes = true;
  uitest::Key(canvas, Qt::Key_Return, "\r");
  canvasTakes = false;
  windowTakes = true;
  uitest::Key(canvas, Qt::Key_Escape, QString(QChar(27)));
  EXPECT_EQ(log, (Log{"canvas 13", "canvas 27", "window 27"}));
}

TEST_F(KeyRouting, OnlyAnEnabledVisibleDefaultButtonIsPressed) {
  ok->Enabled(false);
  uitest::Key(canvas, Qt::Key_Return, "\r");
  ok->Enabled(true);
  ok->Visible(false);
  uitest::Key(canvas, Qt::Key_Return, "\r");
  ok->Visible(true);
  ok->Default(false);
  uitest::Key(canvas, Qt::Key_Return, "\r");
  EXPECT_EQ(std::count(log.begin(), log.end(), "ok"), 0);
  EXPECT_EQ(window->DefaultButton(), nullptr);
  EXPECT_EQ(window->CancelButton(), cancel);
}

// A content hidden with its buttons (a closed in-window dialog, a page not
// shown) keeps their own Visible; what is not on screen answers no key.
TEST_F(KeyRouting, ButtonsInAHiddenContainerAreNotPressed) {
  ok->Default(false);
  cancel->Cancel(false);
  auto* box = window->AddNew<DesktopContainer>();
  auto* yes = box->AddNew<DesktopButton>(QStringLiteral("Yes"));
  yes->Default(true);
  auto* no = box->AddNew<DesktopButton>(QStringLiteral("No"));
  no->Cancel(true);
  yes->Pressed = [this] { log.push_back("yes"); };
  no->Pressed = [this] { log.push_back("no"); };
  box->Visible(false);
  EXPECT_EQ(window->DefaultButton(), nullptr);
  EXPECT_EQ(window->CancelButton(), nullptr);
  uitest::Key(canvas, Qt::Key_Return, "\r");
  uitest::Key(canvas, Qt::Key_Escape, QString(QChar(27)));
  EXPECT_EQ(log, (Log{"canvas 13", "window 13", "canvas 27", "window 27"}));
  log.clear();
  box->Visible(true);
  uitest::Key(canvas, Qt::Key_Return, "\r");
  uitest::Key(canvas, Qt::Key_Escape, QString(QChar(27)));
  EXPECT_EQ(log, (Log{"canvas 13", "window 13", "yes", "canvas 27", "window 27", "no"}));
}

TEST_F(KeyRouting, ReturnInATextFieldReachesTheDefaultButtonOnce) {
  QStringList fieldKeys;
  field->KeyDown = [&](const QString& key) {
    fieldKeys << key;
    return false;
  };
  auto* edit = field->findChild<QLineEdit*>();
  ASSERT_NE(edit, nullptr);
  uitest::Key(edit, Qt::Key_X, "x");
  uitest::Key(edit, Qt::Key_Return, "\r");
  EXPECT_EQ(field->Text(), "x");
  EXPECT_EQ(fieldKeys, (QStringList{"x", QString(QChar(13))}));
  EXPECT_EQ(log, (Log{"window 13", "ok"}));
}

TEST_F(KeyRouting, ATextFieldsKeyDownCanKeepKeysFromTheField) {
  int changes = 0;
  field->TextChanged = [&] { ++changes; };
  field->KeyDown = [](const QString& key) { return key == "z"; };
  auto* edit = field->findChild<QLineEdit*>();
  uitest::Key(edit, Qt::Key_Z, "z");
  uitest::Key(edit, Qt::Key_Y, "y");
  EXPECT_EQ(field->Text(), "y");
  EXPECT_EQ(changes, 1);
  field->Text("set in code");
  EXPECT_EQ(changes, 2);
}

TEST_F(KeyRouting, AThrowingDefaultButtonHandlerIsReported) {
  uitest::CaughtExceptions caught;
  ok->Pressed = [] { throw InvalidArgumentException("pressed"); };
  EXPECT_TRUE(uitest::Key(canvas, Qt::Key_Return, "\r"));
  EXPECT_EQ(caught.messages, (std::vector<QString>{"pressed"}));
}

TEST_F(KeyRouting, TabReachesKeyDownOnlyWhenTheControlAllowsTabs) {
  canvasTakes = true;
  canvas->AllowTabs(true);
  uitest::Key(canvas, Qt::Key_Tab, "\t");
  EXPECT_EQ(log, (Log{"canvas 9"}));
}

// ---------------------------------------------------------------------------
// Focus and keyboard state
// ---------------------------------------------------------------------------

TEST_F(WindowTest, SetFocusNeedsAllowFocusAndReportsFocusEvents) {
  DesktopWindow* w = NewWindow();
  auto* canvas = w->AddNew<DesktopCanvas>();
  auto* field = w->AddNew<DesktopTextField>();
  Log log;
  canvas->FocusReceived = [&] { log.push_back("canvas in"); };
  canvas->FocusLost = [&] { log.push_back("canvas out"); };
  field->FocusReceived = [&] { log.push_back("field in"); };
  ASSERT_TRUE(ShowActive(w));
  // The window gives its first field the focus as it becomes active.
  EXPECT_EQ(log, (Log{"field in"}));
  log.clear();

  canvas->SetFocus();  // AllowFocus is off for a canvas by default
  EXPECT_FALSE(canvas->HasFocus());
  canvas->AllowFocus(true);
  canvas->SetFocus();
  EXPECT_TRUE(canvas->HasFocus());
  EXPECT_EQ(w->Focus(), canvas);
  field->SetFocus();
  EXPECT_TRUE(field->HasFocus());
  EXPECT_EQ(w->Focus(), field);
  EXPECT_TRUE(field->Active());
  EXPECT_EQ(log, (Log{"canvas in", "canvas out", "field in"}));
}

// Deleting a shown window hides it, which takes the focus from its control
// and deactivates it; by then the subclass that owns the handlers is gone,
// so neither the control nor the window raises anything.
TEST_F(WindowTest, DeletingAShownWindowRaisesNothing) {
  auto* w = new DesktopWindow;
  auto* field = w->AddNew<DesktopTextField>();
  ASSERT_TRUE(ShowActive(w));
  ASSERT_TRUE(field->HasFocus());
  int raised = 0;
  field->FocusLost = [&] { ++raised; };
  field->MouseExit = [&] { ++raised; };
  w->Deactivated = [&] { ++raised; };
  delete w;
  EXPECT_EQ(raised, 0);
}

// Closing a window closes its controls first (their Closing, then the
// window's); the focus leaves the field only as the closed window hides, and
// a closed control raises nothing more: its handlers may reach controls that
// are already gone.
TEST_F(WindowTest, AClosedControlRaisesNoFocusEventAsItsWindowCloses) {
  auto* w = new DesktopWindow;
  auto* field = w->AddNew<DesktopTextField>();
  auto* other = w->AddNew<DesktopTextField>();
  ASSERT_TRUE(ShowActive(w));
  ASSERT_TRUE(field->HasFocus());
  Log log;
  field->FocusLost = [&] { log.push_back("field out"); };
  other->FocusReceived = [&] { log.push_back("other in"); };
  field->Closing = [&] { log.push_back("field closing"); };
  w->Closing = [&] { log.push_back("window closing"); };
  w->Close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(log, (Log{"field closing", "window closing"}));
}

TEST_F(WindowTest, KeyboardFollowsKeysThatAreDown) {
  DesktopWindow* w = NewWindow();
  auto* canvas = w->AddNew<DesktopCanvas>();
  EXPECT_FALSE(Keyboard::AsyncKeyDown(Keyboard::KeyEnter));
  uitest::Key(canvas, Qt::Key_Enter, "\r", Qt::KeypadModifier, /*release=*/false);
  EXPECT_TRUE(Keyboard::AsyncKeyDown(Keyboard::KeyEnter));
  EXPECT_FALSE(Keyboard::AsyncKeyDown(Keyboard::KeyReturn));
  QKeyEvent up(QEvent::KeyRelease, Qt::Key_Enter, Qt::KeypadModifier, "\r");
  QApplication::sendEvent(canvas, &up);
  EXPECT_FALSE(Keyboard::AsyncKeyDown(Keyboard::KeyEnter));
  EXPECT_FALSE(Keyboard::AsyncKeyDown(-7));
}
