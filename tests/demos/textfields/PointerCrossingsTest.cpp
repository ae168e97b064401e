// The pointer's crossings of a control take turns, Enter then Exit, through
// what users do over it: a quick right-click (the control's own menu, where
// it has one, standing a moment and escaped), a right or left press held a
// while, the window's Edit menu opened over it by the keys or by its title;
// each followed by a move over the control and a move off it. A menu that
// opens over the control takes the pointer from it: the control has heard
// MouseExit while the menu is up, and hears MouseEnter again once the
// pointer moves over it afterwards.
// One control of each way its crossings come: a drawn canvas with a menu of
// its own, the decorated text field (a canvas with the framework's input
// laid over it, single- and multi-line), the framework's own text field,
// text area, combo box, pop-up menu, list box and button; each alone in a
// window under the application's bar, and the text fields and the event
// log in the text field window, whose log must take turns too.

#include "TextFieldDemoTestSupport.h"

#include "app/shell/MainMenuBar.h"
#include "controls/textfield/KestovaTextField.h"
#include "demos/textfields/wndTextField.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopChoiceControls.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"
#include "tests/support/MenuBar.h"
#include "tests/support/Menus.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace textfielddemotest;

namespace {

enum class Gesture { QuickRightClick, HeldRightPress, HeldPress, EditMenuByKeys, EditMenuByTitle };

const char* Name(Gesture g) {
  switch (g) {
    case Gesture::QuickRightClick: return "QuickRightClick";
    case Gesture::HeldRightPress: return "HeldRightPress";
    case Gesture::HeldPress: return "HeldPress";
    case Gesture::EditMenuByKeys: return "EditMenuByKeys";
    case Gesture::EditMenuByTitle: break;
  }
  return "EditMenuByTitle";
}

class Crossings;

// The control under test in its shown window; the log and the rows' source
// where its window logs its crossings.
struct Placed {
  QWidget* window = nullptr;
  fw::DesktopUIControl* control = nullptr;
  fw::DesktopListBox* log = nullptr;
  QString source;
};

struct Host {
  const char* name;
  std::function<Placed(Crossings&)> place;
  bool clickFirst;         // clicked into first, as to edit it
  bool underTheEditMenu;  // where the window's Edit menu drops over it
};

struct Case {
  Host host;
  Gesture gesture;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.host.name << "_" << Name(c.gesture); }

class Crossings : public TextFieldDemoTest, public ::testing::WithParamInterface<Case> {
 public:
  // Alone, at the top left of the window, where the Edit menu drops.
  template <typename T>
  T* AddAlone(int height) {
    return Add<T>(20, 10, 220, height);
  }
  Placed Alone(fw::DesktopUIControl* control) { return {OpenAlone(), control, nullptr, {}}; }
  Placed InTextFieldWindow(const std::function<fw::DesktopUIControl*(wndTextField*)>& pick, const QString& source) {
    auto* w = OpenDemo<wndTextField>(QStringLiteral("TextField"));
    if (!w) return {};
    settle(*w);
    return {w, pick(w), source.isEmpty() ? nullptr : w->listEvents(), source};
  }

 protected:
  void TearDown() override {
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    TextFieldDemoTest::TearDown();
  }

  static void Hold(int milliseconds) {
    QElapsedTimer held;
    held.start();
    kestova::test::WaitFor([&held, milliseconds] { return held.elapsed() >= milliseconds; }, milliseconds + 1000);
  }
  // Escapes whatever pop-up is up, and the bar that kept the keys; true
  // once none is up.
  static bool EscapeEverything(QWidget* window) {
    for (int i = 0; i < 4; ++i) {
      QWidget* popup = QApplication::activePopupWidget();
      if (!popup && !qobject_cast<QMenuBar*>(QApplication::focusWidget())) break;
      realinput::Key(popup ? popup : window, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
      QCoreApplication::processEvents();
    }
    return kestova::test::WaitFor([] { return !QApplication::activePopupWidget(); }, 3000);
  }
};

// 'E' for each MouseEnter, 'X' for each MouseExit: Enter first, Exit last,
// taking turns.
bool TakeTurns(const std::string& crossings) {
  if (crossings.empty() || crossings.size() % 2 != 0) return false;
  for (size_t i = 0; i < crossings.size(); ++i)
    if (crossings[i] != (i % 2 == 0 ? 'E' : 'X')) return false;
  return true;
}

TEST_P(Crossings, EnterAndExitTakeTurns) {
  const Case& c = GetParam();
  const Placed placed = c.host.place(*this);
  ASSERT_NE(placed.control, nullptr);
  ASSERT_TRUE(kestova::test::WaitFor(
      [&] { return QGuiApplication::focusWindow() == placed.window->windowHandle(); }, 5000))
      << "the window never had the keyboard";
  fw::DesktopUIControl* control = placed.control;
  std::string crossings;
  control->MouseEnter.AddHandler([&crossings] { crossings += 'E'; });
  control->MouseExit.AddHandler([&crossings] { crossings += 'X'; });
  if (placed.log) placed.log->RemoveAllRows();

  auto* bar = placed.window->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  QAction* editTitle = menubar::detail::ActionNamed(bar->actions(), QStringLiteral("Edit"));
  ASSERT_NE(editTitle, nullptr);
  // A point on the control a little right of where the Edit menu drops,
  // half way down (where a hosted input lies).
  const QPoint dropsAt = bar->mapToGlobal(bar->actionGeometry(editTitle).bottomLeft());
  const QPointF at(c.host.underTheEditMenu ? control->mapFromGlobal(dropsAt).x() + 24 : 40, control->height() / 2);
  ASSERT_TRUE(control->rect().contains(at.toPoint()));
  const QPointF off(at.x(), control->height() + 6);
  const QPoint globalAt = control->mapToGlobal(at.toPoint());
  const QPoint inWindow = control->mapTo(placed.window, at.toPoint());

  realinput::Move(control, at);
  if (c.host.clickFirst) realinput::Click(control, at);
  std::string whileMenuUp;  // the crossings so far as a menu stood over the control
  switch (c.gesture) {
    case Gesture::QuickRightClick:
    case Gesture::HeldRightPress: {
      // The control's own menu, where one opens (some wait for the choice
      // inside the press), stands 0.7 s and is escaped.
      QObject menuTimers;
      bool menuGone = false;
      testmenu::WhenMenuIsUp(&menuTimers, [&](QMenu* menu) {
        if (menu->geometry().contains(globalAt)) whileMenuUp = crossings + '.';
        Hold(700);
        testmenu::EscapeMenu(menu);
        menuGone = true;
      });
      realinput::Press(control, at, Qt::RightButton);
      if (c.gesture == Gesture::HeldRightPress) Hold(700);
      realinput::Release(placed.window, inWindow, Qt::RightButton);
      kestova::test::WaitFor([&menuGone] { return menuGone; }, QApplication::activePopupWidget() ? 4000 : 300);
      break;
    }
    case Gesture::HeldPress:
      realinput::Press(control, at);
      Hold(700);
      realinput::Release(placed.window, inWindow);
      break;
    case Gesture::EditMenuByKeys:
    case Gesture::EditMenuByTitle: {
      if (c.gesture == Gesture::EditMenuByKeys)
        realinput::Chord(placed.window, Qt::Key_Alt, Qt::Key_E, QStringLiteral("e"));
      else
        realinput::Click(bar, bar->actionGeometry(editTitle).center());
      QMenu* menu = menubar::detail::OpenMenu();
      ASSERT_NE(menu, nullptr) << "the Edit menu did not open";
      if (!menu->geometry().contains(globalAt) && placed.log) {
        EscapeEverything(placed.window);
        GTEST_SKIP() << "the screen at this scale has the Edit menu elsewhere than over the field";
      }
      ASSERT_TRUE(menu->geometry().contains(globalAt)) << "the menu is not over the control";
      whileMenuUp = crossings + '.';
      Hold(200);
      ASSERT_TRUE(EscapeEverything(placed.window));
      realinput::Move(control, at);  // back over the control
      break;
    }
  }
  ASSERT_TRUE(EscapeEverything(placed.window));
  realinput::Move(control, at + QPointF(2, 0));
  realinput::Move(control, off);
  QCoreApplication::processEvents();

  EXPECT_TRUE(TakeTurns(crossings)) << "crossings: " << crossings;
  // As a menu stood over the control, the pointer had left it; it came
  // back with the move over the control, and left with the move off.
  if (!whileMenuUp.empty()) {
    whileMenuUp.pop_back();
    EXPECT_TRUE(!whileMenuUp.empty() && whileMenuUp.back() == 'X') << "crossings as the menu was up: " << whileMenuUp;
    EXPECT_EQ(crossings.substr(std::min(whileMenuUp.size(), crossings.size())), "EX")
        << "crossings: " << crossings << " (as the menu was up: " << whileMenuUp << ")";
  }
  if (placed.log) {
    std::string logged;
    for (const QString& row : RowsAsText(*placed.log)) {
      if (!row.startsWith(placed.source + QLatin1Char('\t'))) continue;
      if (row.contains(QLatin1String("\tMouseEnter\t"))) logged += 'E';
      if (row.contains(QLatin1String("\tMouseExit\t"))) logged += 'X';
    }
    EXPECT_EQ(logged, crossings) << "the window's log";
  }
}

KestovaTextField* Decorated(Crossings& t, bool multiline) {
  auto* field = t.AddAlone<KestovaTextField>(multiline ? 60 : 38);
  field->Multiline(multiline);
  return field;
}

const Host kHosts[] = {
    {"Canvas",
     [](Crossings& t) {
       auto* canvas = t.AddAlone<fw::DesktopCanvas>(40);
       canvas->MouseDown = [](double, double) { return true; };
       canvas->ConstructContextualMenu = [](fw::DesktopMenuItem& base, double, double) {
         base.AddMenu(fw::New<fw::DesktopMenuItem>(QStringLiteral("Own")));
         return true;
       };
       return t.Alone(canvas);
     },
     false, true},
    {"DecoratedField", [](Crossings& t) { return t.Alone(Decorated(t, false)); }, true, true},
    {"DecoratedMultiline", [](Crossings& t) { return t.Alone(Decorated(t, true)); }, true, true},
    {"TextField", [](Crossings& t) { return t.Alone(t.AddAlone<fw::DesktopTextField>(24)); }, true, true},
    {"TextArea", [](Crossings& t) { return t.Alone(t.AddAlone<fw::DesktopTextArea>(60)); }, true, true},
    {"ComboBox",
     [](Crossings& t) {
       auto* combo = t.AddAlone<fw::DesktopComboBox>(24);
       combo->AddRow(QStringLiteral("One"));
       return t.Alone(combo);
     },
     true, true},
    {"PopupMenu",
     [](Crossings& t) {
       auto* popup = t.AddAlone<fw::DesktopPopupMenu>(24);
       popup->AddRow(QStringLiteral("One"));
       return t.Alone(popup);
     },
     false, true},
    {"ListBox",
     [](Crossings& t) {
       auto* list = t.AddAlone<fw::DesktopListBox>(80);
       list->AddRow(QStringLiteral("One"));
       return t.Alone(list);
     },
     false, true},
    {"Button", [](Crossings& t) { return t.Alone(t.AddAlone<fw::DesktopButton>(24)); }, false, true},
    {"TextFieldWindow_Field",
     [](Crossings& t) {
       return t.InTextFieldWindow([](wndTextField* w) { return w->bordered(0); }, QStringLiteral("bordered(0)"));
     },
     true, true},
    {"TextFieldWindow_Multiline",
     [](Crossings& t) {
       return t.InTextFieldWindow([](wndTextField* w) { return w->multiline(0); }, QStringLiteral("multiline(0)"));
     },
     true, false},
    {"TextFieldWindow_Log",
     [](Crossings& t) { return t.InTextFieldWindow([](wndTextField* w) { return w->listEvents(); }, QString()); },
     false, false},
};

std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (const Host& host : kHosts) {
    for (Gesture g : {Gesture::QuickRightClick, Gesture::HeldRightPress, Gesture::HeldPress, Gesture::EditMenuByKeys,
                      Gesture::EditMenuByTitle}) {
      const bool menuOver = g == Gesture::EditMenuByKeys || g == Gesture::EditMenuByTitle;
      if (menuOver && !host.underTheEditMenu) continue;
      cases.push_back({host, g});
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Controls, Crossings, ::testing::ValuesIn(Cases()), [](const auto& info) {
  return std::string(info.param.host.name) + "_" + Name(info.param.gesture);
});

}  // namespace
