// The pointer's crossings of the decorated text field on an X server, the
// pointer and the keys driven through the server as a user's mouse and
// keyboard, so the program hears the server's own crossings and the grab of
// each menu that opens: over the field a left click into it, then a quick
// right click (released before the program can answer the press; the menu
// that opens stands 0.7 s and is escaped), a right press held 0.7 s (the
// release comes to the menu that took the pointer; escaped too), or the window's Edit menu opened
// by Alt+E and escaped; then the pointer goes off the window. MouseEnter and
// MouseExit take turns, Enter first, Exit last; a menu over the field takes
// the pointer from it (MouseExit while it stands); and the text field
// window's log writes the crossings the field raised. The field single- and
// multi-line, alone in a window under the application's bar and in the text
// field window. Needs an X server (test_demo_textfields_on_x); skips
// elsewhere.

#include "TextFieldDemoTestSupport.h"

#include "app/shell/MainMenuBar.h"
#include "controls/textfield/KestovaTextField.h"
#include "demos/textfields/wndTextField.h"
#include "framework/listbox/DesktopListBox.h"
#include "tests/support/MenuBar.h"
#include "tests/support/Wait.h"
#include "tests/support/XServer.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

using namespace textfielddemotest;

// Named apart from the offscreen crossings table, which shares a batch with
// this file.
namespace crossingsonx {
namespace {

// Key symbols of the server's keyboard (X11/keysym.h).
constexpr xcb_keysym_t kEscape = 0xff1b;
constexpr xcb_keysym_t kAltLeft = 0xffe9;
constexpr xcb_keysym_t kLetterE = 0x65;
constexpr uint8_t kLeftButton = 1;
constexpr uint8_t kRightButton = 3;

enum class Gesture { QuickRightClick, HeldRightPress, EditMenuByKeys };

const char* Name(Gesture g) {
  switch (g) {
    case Gesture::QuickRightClick: return "QuickRightClick";
    case Gesture::HeldRightPress: return "HeldRightPress";
    case Gesture::EditMenuByKeys: break;
  }
  return "EditMenuByKeys";
}

// Steps run in turn from a timer, each once the state it waits for holds:
// the timer runs in whatever event loop is running, a menu's own loop
// too, so the steps go on while a menu waits for its choice inside the
// press that opened it.
class Script {
 public:
  // act runs once ready() holds; failed names the step when it did not
  // within the bound.
  void Then(std::string what, std::function<bool()> ready, std::function<void()> act = {}, int bound = 5000) {
    steps_.push_back({std::move(what), std::move(ready), std::move(act), bound});
  }
  // The milliseconds since the step before ended.
  qint64 Since() const { return since_.elapsed(); }
  // Runs the steps; True once all have run.
  bool Run(int bound) {
    QTimer timer;
    timer.setInterval(5);
    since_.start();
    QObject::connect(&timer, &QTimer::timeout, [this, &timer] {
      if (next_ >= steps_.size() || running_) return;
      Step& step = steps_[next_];
      if (!step.ready()) {
        if (since_.elapsed() > step.bound) {
          failed = step.what;
          timer.stop();
        }
        return;
      }
      running_ = true;
      if (step.act) step.act();
      running_ = false;
      ++next_;
      since_.start();
    });
    timer.start();
    kestova::test::WaitFor([this] { return next_ >= steps_.size() || !failed.empty(); }, bound);
    if (next_ < steps_.size() && failed.empty()) failed = steps_[next_].what + " (the script's time ran out)";
    return failed.empty();
  }

  std::string failed;

 private:
  struct Step {
    std::string what;
    std::function<bool()> ready;
    std::function<void()> act;
    int bound;
  };
  std::vector<Step> steps_;
  size_t next_ = 0;
  bool running_ = false;
  QElapsedTimer since_;
};

class CrossingsOnX;

// The field in its shown window; the log and the rows' source where the
// window logs its crossings.
struct Placed {
  QWidget* window = nullptr;
  KestovaTextField* field = nullptr;
  fw::DesktopListBox* log = nullptr;
  QString source;
};

struct Host {
  const char* name;
  std::function<Placed(CrossingsOnX&)> place;
};

struct Case {
  Host host;
  Gesture gesture;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.host.name << "_" << Name(c.gesture); }

// 'E' for each MouseEnter, 'X' for each MouseExit: Enter first, Exit last,
// taking turns.
bool TakeTurns(const std::string& crossings) {
  if (crossings.empty() || crossings.size() % 2 != 0) return false;
  for (size_t i = 0; i < crossings.size(); ++i)
    if (crossings[i] != (i % 2 == 0 ? 'E' : 'X')) return false;
  return true;
}

class CrossingsOnX : public TextFieldDemoTest, public ::testing::WithParamInterface<Case> {
 public:
  Placed Alone(bool multiline) {
    auto* field = Add<KestovaTextField>(20, 10, 220, multiline ? 60 : 38);
    field->Multiline(multiline);
    // Small enough for the screen at scale 2 too.
    window_->Width(400);
    window_->Height(200);
    window_->MenuBar(MainMenuBar::Instance());
    window_->Show();
    return {window_, field, nullptr, {}};
  }
  Placed InTextFieldWindow(const std::function<KestovaTextField*(wndTextField*)>& pick, const QString& source) {
    auto* w = OpenFromCard<wndTextField>(QStringLiteral("TextField"));
    if (!w) return {};
    w->MenuBar(MainMenuBar::Instance());
    w->Show();
    settle(*w);
    return {w, pick(w), w->listEvents(), source};
  }

 protected:
  void SetUp() override {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "the crossings are an X server's";
    TextFieldDemoTest::SetUp();
    hand_ = std::make_unique<xserver::Hand>();
    if (!hand_->Ready()) GTEST_SKIP() << "the X server has no XTest";
  }
  void TearDown() override {
    // What a case that failed half way left held or open.
    hand_.reset();
    for (int i = 0; i < 4 && QApplication::activePopupWidget(); ++i) QApplication::activePopupWidget()->close();
    TextFieldDemoTest::TearDown();
  }

  // The server's pixel under a point of the program's global coordinates
  // (one screen, at the origin).
  static QPoint Server(QPoint global) {
    const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    return QPoint(qRound(global.x() * ratio), qRound(global.y() * ratio));
  }
  // A point of the screen off every window of the program.
  static QPoint OffEveryWindow() {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    for (const QPoint p : {screen.bottomRight() - QPoint(2, 2), screen.topRight() + QPoint(-2, 2),
                           screen.bottomLeft() + QPoint(2, -2), screen.topLeft() + QPoint(2, 2)}) {
      bool onOne = false;
      for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->frameGeometry().contains(p)) onOne = true;
      if (!onOne) return p;
    }
    return screen.bottomRight() - QPoint(2, 2);
  }

  std::unique_ptr<xserver::Hand> hand_;
};

TEST_P(CrossingsOnX, EnterAndExitTakeTurns) {
  const Case& c = GetParam();
  xserver::Hand& hand = *hand_;
  hand.MoveTo(Server(OffEveryWindow()));  // the pointer starts off every window
  const Placed placed = c.host.place(*this);
  ASSERT_NE(placed.field, nullptr);
  QWidget* window = placed.window;
  window->activateWindow();
  ASSERT_TRUE(kestova::test::WaitFor(
      [window] {
        return window->windowHandle() && window->windowHandle()->isExposed() &&
               QGuiApplication::focusWindow() == window->windowHandle();
      },
      10000))
      << "the window shown, exposed and given the keyboard";
  if (!QGuiApplication::primaryScreen()->geometry().contains(window->frameGeometry()))
    GTEST_SKIP() << "the window is larger than the screen at this scale";
  KestovaTextField* field = placed.field;
  auto* bar = window->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);

  QAction* editTitle = menubar::detail::ActionNamed(bar->actions(), QStringLiteral("Edit"));
  ASSERT_NE(editTitle, nullptr);
  // A point on the field a little right of where the Edit menu drops, half
  // way down (where the hosted input lies); off the window, a point off
  // every window.
  const QPoint dropsAt = bar->mapToGlobal(bar->actionGeometry(editTitle).bottomLeft());
  const QPoint at(std::max(field->mapFromGlobal(dropsAt).x() + 24, 24), field->height() / 2);
  ASSERT_TRUE(field->rect().contains(at));
  const QPoint globalAt = field->mapToGlobal(at);
  const QPoint away = OffEveryWindow();
  hand.MoveTo(Server(away));
  for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();

  std::string crossings;
  field->MouseEnter.AddHandler([&crossings] { crossings += 'E'; });
  field->MouseExit.AddHandler([&crossings] { crossings += 'X'; });
  if (placed.log) placed.log->RemoveAllRows();

  auto received = [&hand] { return hand.Received(); };
  auto hold = [](Script& s) { return [&s] { return s.Since() >= 700; }; };
  auto menu = [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); };
  // Up, shown and holding the keyboard, as a user sees it.
  auto menuUp = [menu] {
    QMenu* m = menu();
    return m && m->isVisible() && m->windowHandle() && m->windowHandle()->isExposed() &&
           QGuiApplication::focusWindow() == m->windowHandle();
  };
  std::string whileMenuUp;  // the crossings as a menu stood over the field
  bool menuOverField = false;
  auto noteMenu = [&] {
    menuOverField = menu() && menu()->geometry().contains(globalAt);
    whileMenuUp = crossings;
  };

  Script s;
  s.Then("the pointer onto the field", [] { return true; }, [&] { hand.MoveTo(Server(globalAt)); });
  s.Then("the field's MouseEnter", [&] { return received() && !crossings.empty(); },
         [&] { hand.Click(kLeftButton); });
  s.Then("the left click and the field's focus", [&] {
    QWidget* focus = QApplication::focusWidget();
    return received() && focus && (focus == field || field->isAncestorOf(focus));
  });
  switch (c.gesture) {
    case Gesture::QuickRightClick:
      // Released before the program can answer the press.
      s.Then("a moment", [&s] { return s.Since() >= 100; }, [&] { hand.Click(kRightButton); });
      s.Then("the right click", received);
      s.Then("the menu up", menuUp);
      s.Then("the menu standing 0.7 s", hold(s), [&] {
        noteMenu();
        hand.Key(kEscape);
      });
      break;
    case Gesture::HeldRightPress:
      s.Then("a moment", [&s] { return s.Since() >= 100; }, [&] { hand.Press(kRightButton); });
      s.Then("the right press", received);
      s.Then("the press held 0.7 s", hold(s), [&] { hand.Release(kRightButton); });
      s.Then("the right release", received);
      s.Then("the menu up", menuUp, [&] {
        noteMenu();
        hand.Key(kEscape);
      });
      break;
    case Gesture::EditMenuByKeys:
      s.Then("a moment", [&s] { return s.Since() >= 100; }, [&] { hand.KeyDown(kAltLeft); });
      s.Then("Alt down", received, [&] { hand.KeyDown(kLetterE); });
      s.Then("E down", received, [&] { hand.KeyUp(kLetterE); });
      s.Then("E up", received, [&] { hand.KeyUp(kAltLeft); });
      s.Then("Alt up", received);
      s.Then("the Edit menu up", menuUp);
      s.Then("the menu standing 0.7 s", hold(s), [&] {
        noteMenu();
        hand.Key(kEscape);
      });
      break;
  }
  s.Then("the menu gone", [&] { return received() && !QApplication::activePopupWidget(); });
  // Escape leaves the bar that had the keys for the Edit menu.
  s.Then("the bar let go of the keys", [&] {
    if (!qobject_cast<QMenuBar*>(QApplication::focusWidget())) return true;
    if (received()) hand.Key(kEscape);
    return false;
  });
  s.Then("a moment", [&s] { return s.Since() >= 100; }, [&] { hand.MoveTo(Server(away)); });
  s.Then("the pointer off the window, and the field's MouseExit",
         [&] { return received() && !crossings.empty() && crossings.back() == 'X'; });
  // Whatever crossing comes late.
  s.Then("a moment after", [&s] { return s.Since() >= 300; });
  ASSERT_TRUE(s.Run(60000)) << "waiting for " << s.failed << "; crossings: " << crossings;

  EXPECT_TRUE(TakeTurns(crossings)) << "crossings: " << crossings;
  // A menu over the field took the pointer from it.
  if (menuOverField) {
    EXPECT_TRUE(!whileMenuUp.empty() && whileMenuUp.back() == 'X')
        << "crossings as the menu stood over the field: " << whileMenuUp << " (in all " << crossings << ")";
  }
  if (placed.log) {
    std::string logged;
    QStringList rows;
    for (const QString& row : RowsAsText(*placed.log)) {
      rows << row;
      if (!row.startsWith(placed.source + QLatin1Char('\t'))) continue;
      if (row.contains(QLatin1String("\tMouseEnter\t"))) logged += 'E';
      if (row.contains(QLatin1String("\tMouseExit\t"))) logged += 'X';
    }
    EXPECT_EQ(logged, crossings) << "the window's log:\n" << rows.join(QLatin1Char('\n')).toStdString();
  }
}

const Host kHosts[] = {
    {"Field", [](CrossingsOnX& t) { return t.Alone(false); }},
    {"Multiline", [](CrossingsOnX& t) { return t.Alone(true); }},
    {"TextFieldWindow_Field",
     [](CrossingsOnX& t) {
       return t.InTextFieldWindow([](wndTextField* w) { return w->bordered(0); }, QStringLiteral("bordered(0)"));
     }},
    {"TextFieldWindow_Multiline",
     [](CrossingsOnX& t) {
       return t.InTextFieldWindow([](wndTextField* w) { return w->multiline(0); }, QStringLiteral("multiline(0)"));
     }},
};

std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (const Host& host : kHosts)
    for (Gesture g : {Gesture::QuickRightClick, Gesture::HeldRightPress, Gesture::EditMenuByKeys})
      cases.push_back({host, g});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(OnX, CrossingsOnX, ::testing::ValuesIn(Cases()), [](const auto& info) {
  return std::string(info.param.host.name) + "_" + Name(info.param.gesture);
});

}  // namespace
}  // namespace crossingsonx
