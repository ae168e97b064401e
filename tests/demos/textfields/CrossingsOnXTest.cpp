// The pointer's crossings of the decorated text field and of the tab bar on
// an X server, the pointer and the keys driven through the server as a
// user's mouse and keyboard, so the program hears the server's own
// crossings and the grab of each menu that opens: over the field a left
// click into it, then a quick right click (released before the program can
// answer the press; the menu that opens stands 0.7 s and is escaped), a
// right press held 0.7 s (the release comes to the menu that took the
// pointer; escaped too), or the window's Edit menu opened by Alt+E and
// escaped; then the pointer goes off the window. Over a tab of the bar the
// quick right click opens the bar's menu, which is escaped; the pointer then
// moves over the bar to another tab and off the window, 25 times over.
// MouseEnter and MouseExit take turns, Enter first, Exit last, and so do the
// bar's ItemMouseEnter and ItemMouseExit; a menu over the control takes the
// pointer from it (MouseExit, and the tab's ItemMouseExit, while it stands);
// the pointer back over the bar raises MouseEnter and ItemMouseEnter again;
// and the window's log writes the crossings as raised. The field single-
// and multi-line, alone in a window under the application's bar and in the
// text field window; the bar alone and as the tab bar window's first bar.
// Needs an X server (test_demo_textfields_on_x); skips elsewhere.

#include "TextFieldDemoTestSupport.h"

#include "app/shell/MainMenuBar.h"
#include "controls/tabbar/KestovaTabBar.h"
#include "controls/textfield/KestovaTextField.h"
#include "demos/tabbar/TabBarDemos.h"
#include "demos/tabbar/wndTabBar.h"
#include "demos/textfields/wndTextField.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopMenuItem.h"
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
const std::vector<Gesture> kFieldGestures{Gesture::QuickRightClick, Gesture::HeldRightPress, Gesture::EditMenuByKeys};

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

// The control in its shown window; the log and the rows' source where the
// window logs its crossings.
struct Placed {
  QWidget* window = nullptr;
  fw::DesktopUIControl* control = nullptr;
  KestovaTabBar* bar = nullptr;  // the control, when it is a tab bar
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
  int tries;  // the whole gesture, from the pointer coming on to its going off, over again
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.host.name << "_" << Name(c.gesture); }

// 'E' for each MouseEnter, 'X' for each MouseExit (or 'e' and 'x' for a
// tab's): Enter first, Exit last, taking turns.
bool TakeTurns(const std::string& crossings, char enter = 'E', char exit = 'X') {
  if (crossings.empty() || crossings.size() % 2 != 0) return false;
  for (size_t i = 0; i < crossings.size(); ++i)
    if (crossings[i] != (i % 2 == 0 ? enter : exit)) return false;
  return true;
}

// The middle of a tab as the bar shows it, in the bar's coordinates.
QPoint TabMiddle(const KestovaTabBar& bar, int64_t index) {
  const KestovaTabBar::ItemRef tab = bar.ItemAt(index);
  if (!tab || !tab->bounds || !bar.drawingArea()) return {-1, -1};
  const double x = tab->bounds->Left + tab->bounds->Width / 2 + bar.drawingArea()->Left + double(bar.scrollOffset());
  return {int(x), bar.Height() / 2};
}

class CrossingsOnX : public TextFieldDemoTest, public ::testing::WithParamInterface<Case> {
 public:
  Placed Alone(bool multiline) {
    auto* field = Add<KestovaTextField>(20, 10, 220, multiline ? 60 : 38);
    field->Multiline(multiline);
    showAlone();
    return {window_, field, nullptr, nullptr, {}};
  }
  Placed InTextFieldWindow(const std::function<KestovaTextField*(wndTextField*)>& pick, const QString& source) {
    auto* w = OpenFromCard<wndTextField>(QStringLiteral("TextField"));
    if (!w) return {};
    showDemo(*w);
    return {w, pick(w), nullptr, w->listEvents(), source};
  }
  // A bar of four tabs whose right click opens a menu of its own, as the
  // tab bar window's first bar does.
  Placed AloneTabBar() {
    auto* bar = Add<KestovaTabBar>(20, 10, 360, 30);
    bar->InitialValue(QStringLiteral("One\nTwo\nThree\nFour"));
    bar->ConstructContextualMenu = [](fw::DesktopMenuItem& base, double, double) {
      base.AddMenu(fw::New<fw::DesktopMenuItem>(QStringLiteral("New Tab")));
      base.AddMenu(fw::New<fw::DesktopMenuItem>(QStringLiteral("Close Tab")));
      return true;
    };
    showAlone();
    return {window_, bar, bar, nullptr, {}};
  }
  Placed InTabBarWindow() {
    auto* w = OpenFromCard<wndTabBar>(QStringLiteral("TabBar"));
    if (!w) return {};
    showDemo(*w);
    return {w, w->tabDefaultSystem(), w->tabDefaultSystem(), w->listEvents(), QStringLiteral("tabDefaultSystem")};
  }

 protected:
  void SetUp() override {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "the crossings are an X server's";
    demotest::WindowClassList classes = TextFieldDemos::WindowClasses();
    for (auto& entry : TabBarDemos::WindowClasses()) classes.push_back(entry);
    SetUpWith(classes);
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

 private:
  void showAlone() {
    // Small enough for the screen at scale 2 too.
    window_->Width(400);
    window_->Height(200);
    window_->MenuBar(MainMenuBar::Instance());
    window_->Show();
  }
  void showDemo(fw::DesktopWindow& w) {
    w.MenuBar(MainMenuBar::Instance());
    w.Show();
    settle(w);
  }
};

TEST_P(CrossingsOnX, EnterAndExitTakeTurns) {
  const Case& c = GetParam();
  xserver::Hand& hand = *hand_;
  hand.MoveTo(Server(OffEveryWindow()));  // the pointer starts off every window
  const Placed placed = c.host.place(*this);
  ASSERT_NE(placed.control, nullptr);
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
  fw::DesktopUIControl* control = placed.control;
  KestovaTabBar* bar = placed.bar;
  auto* menuBar = window->findChild<QMenuBar*>();
  ASSERT_NE(menuBar, nullptr);

  // Over a field, a point a little right of where the Edit menu drops, half
  // way down (where the hosted input lies). Over a bar, the middle of its
  // second tab; the pointer comes back over the bar at its fourth. Off the
  // window, a point off every window.
  QPoint at, back;
  if (bar) {
    ASSERT_TRUE(kestova::test::WaitFor([bar] { return TabMiddle(*bar, 3).x() >= 0; }, 5000)) << "the tabs laid out";
    at = TabMiddle(*bar, 1);
    back = TabMiddle(*bar, 3);
  } else {
    QAction* editTitle = menubar::detail::ActionNamed(menuBar->actions(), QStringLiteral("Edit"));
    ASSERT_NE(editTitle, nullptr);
    const QPoint dropsAt = menuBar->mapToGlobal(menuBar->actionGeometry(editTitle).bottomLeft());
    at = back = QPoint(std::max(control->mapFromGlobal(dropsAt).x() + 24, 24), control->height() / 2);
  }
  ASSERT_TRUE(control->rect().contains(at) && control->rect().contains(back));
  const QPoint globalAt = control->mapToGlobal(at), globalBack = control->mapToGlobal(back);
  const QPoint away = OffEveryWindow();
  hand.MoveTo(Server(away));
  for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();

  // The control's crossings, its tabs' (lower case), and both in the order
  // raised, as a window logs them.
  std::string crossings, tabCrossings, raised;
  control->MouseEnter.AddHandler([&] { crossings += 'E', raised += 'E'; });
  control->MouseExit.AddHandler([&] { crossings += 'X', raised += 'X'; });
  if (bar) {
    bar->ItemMouseEnter.AddHandler([&](KestovaTabBar::ItemRef) { tabCrossings += 'e', raised += 'e'; });
    bar->ItemMouseExit.AddHandler([&](KestovaTabBar::ItemRef) { tabCrossings += 'x', raised += 'x'; });
  }
  if (placed.log) placed.log->RemoveAllRows();

  auto received = [&hand] { return hand.Received(); };
  auto menu = [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); };
  // Up, shown and holding the keyboard, as a user sees it.
  auto menuUp = [menu] {
    QMenu* m = menu();
    return m && m->isVisible() && m->windowHandle() && m->windowHandle()->isExposed() &&
           QGuiApplication::focusWindow() == m->windowHandle();
  };
  // The last crossing of the control, and of its tabs, is the one given.
  auto lastIs = [&](char control, char tab) {
    return !crossings.empty() && crossings.back() == control &&
           (!bar || (!tabCrossings.empty() && tabCrossings.back() == tab));
  };

  std::vector<std::string> failed;  // the tries that did not hold, and how
  for (int attempt = 1; attempt <= c.tries; ++attempt) {
    const size_t crossingsBefore = crossings.size(), tabsBefore = tabCrossings.size();
    std::string whileMenuUp, tabsWhileMenuUp;  // the crossings as a menu stood over the control
    bool menuOverControl = false;
    Script s;
    auto hold = [&s] { return s.Since() >= 700; };
    auto noteMenu = [&] {
      menuOverControl = menu() && menu()->geometry().contains(globalAt);
      whileMenuUp = crossings.substr(crossingsBefore);
      tabsWhileMenuUp = tabCrossings.substr(tabsBefore);
    };
    s.Then("the pointer onto the control", [] { return true; }, [&] { hand.MoveTo(Server(globalAt)); });
    s.Then("the control's MouseEnter", [&] { return received() && lastIs('E', 'e'); });
    // Into a field, a left click first, as to type there; a click on a bar
    // would select its tab.
    if (!bar) {
      s.Then("a click", [] { return true; }, [&] { hand.Click(kLeftButton); });
      s.Then("the left click and the field's focus", [&] {
        QWidget* focus = QApplication::focusWidget();
        return received() && focus && (focus == control || control->isAncestorOf(focus));
      });
    }
    switch (c.gesture) {
      case Gesture::QuickRightClick:
        // Released before the program can answer the press.
        s.Then("a moment", [&s] { return s.Since() >= 100; }, [&] { hand.Click(kRightButton); });
        s.Then("the right click", received);
        s.Then("the menu up", menuUp);
        s.Then("the menu standing 0.7 s", hold, [&] {
          noteMenu();
          hand.Key(kEscape);
        });
        break;
      case Gesture::HeldRightPress:
        s.Then("a moment", [&s] { return s.Since() >= 100; }, [&] { hand.Press(kRightButton); });
        s.Then("the right press", received);
        s.Then("the press held 0.7 s", hold, [&] { hand.Release(kRightButton); });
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
        s.Then("the menu standing 0.7 s", hold, [&] {
          noteMenu();
          hand.Key(kEscape);
        });
        break;
    }
    s.Then("the menu gone", [&] { return received() && !QApplication::activePopupWidget(); });
    // Escape leaves the bar that had the keys for the Edit menu.
    s.Then("the menu bar let go of the keys", [&] {
      if (!qobject_cast<QMenuBar*>(QApplication::focusWidget())) return true;
      if (received()) hand.Key(kEscape);
      return false;
    });
    // Over a tab bar, the pointer moves over it again to another tab.
    if (bar) {
      s.Then("a moment", [&s] { return s.Since() >= 100; }, [&] { hand.MoveTo(Server(globalBack)); });
      s.Then("the pointer over the bar again, its MouseEnter and the tab's ItemMouseEnter",
             [&] { return received() && lastIs('E', 'e'); });
    }
    s.Then("a moment", [&s] { return s.Since() >= 100; }, [&] { hand.MoveTo(Server(away)); });
    s.Then("the pointer off the window, and the control's MouseExit", [&] { return received() && lastIs('X', 'x'); });
    // Whatever crossing comes late.
    s.Then("a moment after", [&s] { return s.Since() >= 300; });

    const bool ran = s.Run(60000);
    const std::string mine = crossings.substr(crossingsBefore), tabs = tabCrossings.substr(tabsBefore);
    std::string why;
    if (!ran) why = "waiting for " + s.failed;
    else if (!TakeTurns(mine) || (bar && !TakeTurns(tabs, 'e', 'x'))) why = "the crossings did not take turns";
    // A menu over the control took the pointer from it.
    else if (menuOverControl && (whileMenuUp.empty() || whileMenuUp.back() != 'X' ||
                                 (bar && (tabsWhileMenuUp.empty() || tabsWhileMenuUp.back() != 'x'))))
      why = "the menu over the control did not take the pointer from it (" + whileMenuUp + tabsWhileMenuUp + ")";
    if (!why.empty()) {
      failed.push_back("try " + std::to_string(attempt) + ": " + why + "; crossings: " + mine + ", tabs: " + tabs);
      // The next try starts with the pointer off every window again.
      hand.MoveTo(Server(away));
      kestova::test::WaitFor([] { return false; }, 300);
    }
  }
  std::string failures;
  for (const std::string& f : failed) failures += f + '\n';
  EXPECT_TRUE(failed.empty()) << failed.size() << " of " << c.tries << " tries failed:\n" << failures;
  EXPECT_TRUE(TakeTurns(crossings)) << "crossings: " << crossings;
  if (bar) {
    EXPECT_TRUE(TakeTurns(tabCrossings, 'e', 'x')) << "the tabs' crossings: " << tabCrossings;
  }
  if (placed.log) {
    std::string logged;
    QStringList rows;
    for (const QString& row : RowsAsText(*placed.log)) {
      rows << row;
      if (!row.startsWith(placed.source + QLatin1Char('\t'))) continue;
      if (row.contains(QLatin1String("\tMouseEnter\t"))) logged += 'E';
      if (row.contains(QLatin1String("\tMouseExit\t"))) logged += 'X';
      if (row.contains(QLatin1String("\tItemMouseEnter\t"))) logged += 'e';
      if (row.contains(QLatin1String("\tItemMouseExit\t"))) logged += 'x';
    }
    EXPECT_EQ(logged, raised) << "the window's log:\n" << rows.join(QLatin1Char('\n')).toStdString();
  }
}

struct HostGestures {
  Host host;
  std::vector<Gesture> gestures;
  int tries;
};

const HostGestures kHosts[] = {
    {{"Field", [](CrossingsOnX& t) { return t.Alone(false); }}, kFieldGestures, 1},
    {{"Multiline", [](CrossingsOnX& t) { return t.Alone(true); }}, kFieldGestures, 1},
    {{"TextFieldWindow_Field",
      [](CrossingsOnX& t) {
        return t.InTextFieldWindow([](wndTextField* w) { return w->bordered(0); }, QStringLiteral("bordered(0)"));
      }},
     kFieldGestures,
     1},
    {{"TextFieldWindow_Multiline",
      [](CrossingsOnX& t) {
        return t.InTextFieldWindow([](wndTextField* w) { return w->multiline(0); }, QStringLiteral("multiline(0)"));
      }},
     kFieldGestures,
     1},
    // The quick right click over a tab, many times: now and then the
    // pointer's coming back after the menu was lost.
    {{"TabBar", [](CrossingsOnX& t) { return t.AloneTabBar(); }}, {Gesture::QuickRightClick}, 25},
    {{"TabBarWindow_DefaultSystem", [](CrossingsOnX& t) { return t.InTabBarWindow(); }},
     {Gesture::QuickRightClick},
     25},
};

std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (const HostGestures& h : kHosts)
    for (Gesture g : h.gestures) cases.push_back({h.host, g, h.tries});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(OnX, CrossingsOnX, ::testing::ValuesIn(Cases()), [](const auto& info) {
  return std::string(info.param.host.name) + "_" + Name(info.param.gesture);
});

}  // namespace
}  // namespace crossingsonx
