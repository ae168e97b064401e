// Whose key it is, typed as a user types it (through the window, so the
// menu bar's shortcuts and Qt's focus rules apply): KeyUp comes only to a
// control that had the key's press, and the focused control has the Control
// keys it answers itself before the window's menu shortcuts, which keep
// every other.

#include "UiTestHelpers.h"

#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/ui/MessageBox.h"
#include "tests/support/MessageBoxWatch.h"
#include "tests/support/RealInput.h"


using namespace fw;
using uitest::WindowTest;

namespace {
using Log = std::vector<std::string>;

std::string Code(const QString& key) { return std::to_string(key.isEmpty() ? 0 : key.at(0).unicode()); }

// A canvas that answers the Control keys `claims` names itself.
class ClaimingCanvas : public DesktopCanvas {
 public:
  std::function<bool(const QString&)> claims = [](const QString&) { return false; };

 protected:
  bool takesControlKey(const QString& key) const override { return claims(key); }
};

// A shown, active window with an Edit menu (Cut Ctrl+X, Copy Ctrl+C,
// Select All Ctrl+A) and two focusable canvases that log their keys.
class KeyOwnership : public WindowTest {
 protected:
  void SetUp() override {
    window = NewWindow();
    auto bar = New<DesktopMenuBar>();
    auto edit = New<DesktopMenuItem>("&Edit");
    for (const auto& [name, shortcut] : {std::pair{"EditCut", "Ctrl+X"}, std::pair{"EditCopy", "Ctrl+C"},
                                         std::pair{"EditSelectAll", "Ctrl+A"}}) {
      auto item = New<DesktopMenuItem>(QString::fromLatin1(name));
      item->Name(QString::fromLatin1(name));
      item->Shortcut(QString::fromLatin1(shortcut));
      item->MenuItemSelected = [this, name = name] {
        log.push_back(std::string("menu ") + name);
        return true;
      };
      edit->AddMenu(item);
    }
    bar->AddMenu(edit);
    window->MenuBar(bar);
    first = addCanvas("first", 10);
    second = addCanvas("second", 120);
    window->KeyDown = [this](const QString& key) {
      log.push_back("window down " + Code(key));
      return false;
    };
    window->KeyUp = [this](const QString& key) { log.push_back("window up " + Code(key)); };
    ASSERT_TRUE(ShowActive(window));
    first->SetFocus();
    ASSERT_TRUE(first->HasFocus());
  }
  ClaimingCanvas* addCanvas(const std::string& name, int left) {
    auto* canvas = new ClaimingCanvas;
    canvas->setGeometry(left, 10, 100, 80);
    canvas->AllowFocus(true);
    window->AddControl(canvas);
    canvas->KeyDown = [this, canvas, name](const QString& key) {
      log.push_back(name + " down " + Code(key));
      return takes(canvas, key);
    };
    canvas->KeyUp = [this, name](const QString& key) { log.push_back(name + " up " + Code(key)); };
    return canvas;
  }
  DesktopWindow* window = nullptr;
  ClaimingCanvas *first = nullptr, *second = nullptr;
  std::function<bool(DesktopCanvas*, const QString&)> takes = [](DesktopCanvas*, const QString&) { return true; };
  Log log;
};

// ---------------------------------------------------------------------------
// KeyUp follows the press
// ---------------------------------------------------------------------------

TEST_F(KeyOwnership, AControlThatHadThePressHasTheRelease) {
  realinput::Key(first, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  realinput::Key(first, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
  EXPECT_EQ(log, (Log{"first down 13", "first up 13", "first down 97", "first up 97"}));
}

TEST_F(KeyOwnership, AReleaseAfterTheFocusMovedRaisesNothing) {
  // The press moves the focus on, as a control that hands over does.
  takes = [this](DesktopCanvas* canvas, const QString&) {
    if (canvas == first) second->SetFocus();
    return true;
  };
  realinput::KeyPress(first, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  ASSERT_TRUE(second->HasFocus());
  realinput::KeyRelease(second, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  EXPECT_EQ(log, (Log{"first down 13"}));
  // The next key is the second canvas's, press and release.
  log.clear();
  realinput::Key(second, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  EXPECT_EQ(log, (Log{"second down 13", "second up 13"}));
}

TEST_F(KeyOwnership, ReturnClosingAMessageBoxComesUpNowhereBehindIt) {
  MessageBoxHandler previous = SetMessageBoxHandler({});
  first->MouseDown = [](double, double) {
    MessageBox(QStringLiteral("Press Return"));
    return true;
  };
  // The user presses Return in the box when it is up; the box closes on the
  // press, and the release comes where the focus is again.
  bool closedByPress = false;
  {
    MessageBoxWatch watch([&](QMessageBox& box) {
      realinput::KeyPress(&box, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
      closedByPress = !box.isVisible();
      if (!closedByPress) box.reject();
    });
    realinput::Click(first, {20, 20});
    SetMessageBoxHandler(std::move(previous));
    ASSERT_EQ(watch.Texts(), QStringList{"Press Return"});
  }
  ASSERT_TRUE(closedByPress);
  ASSERT_EQ(QApplication::activeModalWidget(), nullptr);
  // The desktop gives the window back its activation, and the canvas its keys.
  ASSERT_TRUE(ShowActive(window));
  ASSERT_TRUE(first->HasFocus());
  realinput::KeyRelease(first, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  EXPECT_EQ(log, Log{});
}

// Return pressed in a message box that closes on it, then held: its repeats
// come down where the focus is, at a control that leaves them to the window
// or at the window itself, and its release comes up nowhere.
class HeldInFromABox : public KeyOwnership, public ::testing::WithParamInterface<bool> {};

TEST_P(HeldInFromABox, ComesUpNowhere) {
  const bool atTheWindow = GetParam();
  takes = [](DesktopCanvas*, const QString&) { return false; };
  MessageBoxHandler previous = SetMessageBoxHandler({});
  {
    MessageBoxWatch watch([](QMessageBox& box) {
      realinput::KeyPress(&box, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
      if (box.isVisible()) box.reject();
    });
    first->MouseDown = [](double, double) {
      MessageBox(QStringLiteral("Hold Return"));
      return true;
    };
    realinput::Click(first, {20, 20});
    ASSERT_EQ(watch.Texts(), QStringList{"Hold Return"});
  }
  SetMessageBoxHandler(std::move(previous));
  ASSERT_TRUE(ShowActive(window));
  ASSERT_TRUE(first->HasFocus());
  if (atTheWindow) first->clearFocus();
  realinput::KeyRepeats(window, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), 2);
  realinput::KeyRelease(window, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  const Log repeats = atTheWindow ? Log{"window down 13", "window down 13"}
                                  : Log{"first down 13", "window down 13", "first down 13", "window down 13"};
  EXPECT_EQ(log, repeats);
}

INSTANTIATE_TEST_SUITE_P(Where, HeldInFromABox, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "AtTheWindow" : "AtAControl"); });

TEST_F(KeyOwnership, AKeyNoControlTookComesUpAtTheWindowOnce) {
  takes = [](DesktopCanvas*, const QString&) { return false; };
  realinput::Key(first, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
  EXPECT_EQ(log, (Log{"first down 98", "window down 98", "first up 98"}));
}

// A press that comes up from a control to the container it sits in (a
// dialog's field, a drawn control that leaves the key) and that the
// container takes brings its release up there too: the control below raises
// its KeyUp, as it had the press, and then the container. A key the field
// keeps stays the field's.
struct TakenAboveCase {
  const char* name;
  bool field;  // a text field, else a canvas that takes no key
  Log expected;
};

class TakenAbove : public KeyOwnership, public ::testing::WithParamInterface<TakenAboveCase> {};

TEST_P(TakenAbove, TheReleaseComesUpToTheContainerThatTookThePress) {
  auto* box = new DesktopContainer;
  box->setGeometry(10, 100, 250, 60);
  window->AddControl(box);
  box->KeyDown = [this](const QString& key) {
    log.push_back("box down " + Code(key));
    return true;
  };
  box->KeyUp = [this](const QString& key) { log.push_back("box up " + Code(key)); };
  DesktopUIControl* child = nullptr;
  if (GetParam().field) {
    child = box->AddNew<DesktopTextField>();
  } else {
    auto* canvas = box->AddNew<DesktopCanvas>();
    canvas->AllowFocus(true);
    child = canvas;
  }
  child->setGeometry(10, 10, 100, 22);
  child->KeyDown = [this](const QString& key) {
    log.push_back("child down " + Code(key));
    return false;
  };
  child->KeyUp = [this](const QString& key) { log.push_back("child up " + Code(key)); };
  child->SetFocus();
  ASSERT_TRUE(window->Focus() == child);
  realinput::Key(window, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  realinput::Key(window, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
  EXPECT_EQ(log, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Children, TakenAbove,
    ::testing::Values(TakenAboveCase{"Field", true,
                                     {"child down 13", "box down 13", "child up 13", "box up 13", "child down 97",
                                      "child up 97"}},
                      TakenAboveCase{"Canvas", false,
                                     {"child down 13", "box down 13", "child up 13", "box up 13", "child down 97",
                                      "box down 97", "child up 97", "box up 97"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Hiding the focused control, or the container it is in, while nothing else
// can take the focus (the rest disabled, as under an in-window modal) leaves
// no focus behind it: the keys typed then are the window's.
class HiddenWithNowhereToGo : public KeyOwnership, public ::testing::WithParamInterface<bool> {};

TEST_P(HiddenWithNowhereToGo, TakesNoKey) {
  const bool itsContainer = GetParam();
  auto* box = new DesktopContainer;
  box->setGeometry(10, 100, 250, 60);
  window->AddControl(box);
  auto* inside = box->AddNew<DesktopCanvas>();
  inside->AllowFocus(true);
  inside->KeyDown = [this](const QString& key) {
    log.push_back("inside down " + Code(key));
    return true;
  };
  DesktopUIControl* focused = itsContainer ? static_cast<DesktopUIControl*>(inside) : first;
  focused->SetFocus();
  ASSERT_TRUE(focused->HasFocus());
  for (DesktopUIControl* other : {static_cast<DesktopUIControl*>(first), static_cast<DesktopUIControl*>(second),
                                  static_cast<DesktopUIControl*>(inside)})
    if (other != focused) other->Enabled(false);
  if (itsContainer) box->Visible(false);
  else first->Visible(false);
  EXPECT_FALSE(focused->HasFocus());
  EXPECT_EQ(window->Focus(), nullptr);
  realinput::Key(window, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  EXPECT_EQ(log, (Log{"window down 13", "window up 13"}));
}

INSTANTIATE_TEST_SUITE_P(Hidden, HiddenWithNowhereToGo, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "ItsContainer" : "ItSelf"); });

// ---------------------------------------------------------------------------
// Control keys before the menu's shortcuts
// ---------------------------------------------------------------------------

struct ControlKeyCase {
  const char* name;
  int key;
  const char* text;
  bool claimed;      // the canvas answers the key itself
  bool canvasTakes;  // its KeyDown answers True
  Log expected;
};

class ControlKeys : public KeyOwnership, public ::testing::WithParamInterface<ControlKeyCase> {};

TEST_P(ControlKeys, ReachTheControlThatAnswersThemAndTheMenuOtherwise) {
  const ControlKeyCase& c = GetParam();
  first->claims = [&c](const QString&) { return c.claimed; };
  takes = [&c](DesktopCanvas*, const QString&) { return c.canvasTakes; };
  realinput::Key(first, c.key, Qt::ControlModifier, QString::fromLatin1(c.text));
  EXPECT_EQ(log, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ControlKeys,
    ::testing::Values(
        // Answered by the control: the menu's action does not run.
        ControlKeyCase{"CopyClaimed", Qt::Key_C, "\x03", true, true, {"first down 99", "first up 99"}},
        ControlKeyCase{"SelectAllClaimed", Qt::Key_A, "\x01", true, true, {"first down 97", "first up 97"}},
        // Claimed, yet KeyDown leaves it: on to the window, not the menu.
        ControlKeyCase{"ClaimedButLeft", Qt::Key_C, "\x03", true, false,
                       {"first down 99", "window down 99", "first up 99"}},
        // Not claimed: the shortcut has the press, and its release is
        // nobody's (the control never had the press).
        ControlKeyCase{"CutToTheMenu", Qt::Key_X, "\x18", false, true, {"menu EditCut"}},
        ControlKeyCase{"CopyToTheMenu", Qt::Key_C, "\x03", false, true, {"menu EditCopy"}},
        // No shortcut for it: a key as any other.
        ControlKeyCase{"ArrowNoShortcut", Qt::Key_Down, "", false, true, {"first down 31", "first up 31"}},
        ControlKeyCase{"LetterNoShortcut", Qt::Key_K, "\x0b", false, false,
                       {"first down 107", "window down 107", "first up 107"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyOwnership, AHeldControlKeyRepeatsOnceAPressAndComesUpOnce) {
  first->claims = [](const QString&) { return true; };
  QWindow* win = window->windowHandle();
  const auto send = [win](QEvent::Type type, bool repeat) {
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
        win, realinput::detail::NextStamp(20), type, Qt::Key_Down, Qt::ControlModifier, QString(), repeat);
  };
  send(QEvent::KeyPress, false);
  send(QEvent::KeyRelease, true);
  send(QEvent::KeyPress, true);
  send(QEvent::KeyRelease, false);
  EXPECT_EQ(log, (Log{"first down 31", "first down 31", "first up 31"}));
}

TEST_F(KeyOwnership, DisabledControlsLeaveControlKeysToTheMenu) {
  first->claims = second->claims = [](const QString&) { return true; };
  first->Enabled(false);
  second->Enabled(false);
  ASSERT_FALSE(first->HasFocus());
  ASSERT_FALSE(second->HasFocus());
  realinput::Key(window, Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03"));
  EXPECT_EQ(log, (Log{"menu EditCopy"}));
}

}  // namespace
