// A menu opened inside a press, as the window system delivers it: the diff
// viewer's line menu, the search field's recent-items menu and a program's
// own menu popped up from its MouseDown handler. Qt goes on delivering the
// press to the window once the menu's loop has returned (its contextual-menu
// step), so a window closed while the menu is up, by the window system's
// close event or by the program's Close() from a timer, must still stand
// then. Each row: a real right press opens the menu, the window closes
// while it is up: the process lives, the menu goes, nothing is raised after
// the close, and the window is freed once the press is through. The guard:
// the menu dismissed with nothing closed leaves the window working. Each on
// the control alone and in its demonstration window.

#include "controls/diffviewer/KestovaProDiffViewer.h"
#include "controls/searchfield/KestovaSearchField.h"
#include "demos/textfields/TextFieldDemos.h"
#include "demos/textfields/wndSearchField.h"
#include "demos/webcharts/WebChartDemos.h"
#include "demos/webcharts/windowProDiffViewer.h"

#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopWindow.h"

#include "tests/demos/DemoFromMainWindow.h"
#include "tests/support/CloseDuringWait.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Menus.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <qpa/qwindowsysteminterface.h>

#include <functional>
#include <ostream>

// Named: the folder's files build as one unit.
namespace pressmenus {

enum class Way { Dismissed, ClosedByWindowSystem, ClosedByProgram };

const char* Name(Way w) {
  switch (w) {
    case Way::Dismissed: return "Dismissed";
    case Way::ClosedByWindowSystem: return "ClosedByWindowSystem";
    case Way::ClosedByProgram: break;
  }
  return "ClosedByProgram";
}

class MenuInPress;

// The control placed, opened, and where its right press opens the menu.
struct Rig {
  QWidget* control = nullptr;
  QPointF at;
};

using Case = closewait::Case<Rig, MenuInPress>;
using Row = closewait::Row<Case, Way>;

// A program's canvas whose MouseDown handler pops up its own menu.
class ProgramCanvas : public fw::DesktopCanvas {};

class MenuInPress : public closewait::Table<Row> {
 public:
  void OpenWindow() { Open(); }
  fw::DesktopWindow* Window() { return window_; }
  // Every handler a case hooks calls this.
  void Raised() {
    if (closed) ++raisedAfterClose;
  }
  bool closed = false;
  int raisedAfterClose = 0;
};

Rig DiffViewerLines(MenuInPress& t) {
  auto* viewer = t.Place<KestovaProDiffViewer>(10, 10, 480, 300);
  viewer->TextBase(QStringLiteral("one\ntwo\nthree\n"));
  viewer->TextCompare(QStringLiteral("one\n2\nthree\n"));
  viewer->MouseUp = [&t](double, double) { t.Raised(); };
  t.OpenWindow();
  EXPECT_TRUE(kestova::test::WaitFor([viewer] { return !viewer->isLoading(); }, 10000));
  QCoreApplication::processEvents();
  double y = 1;
  while (y < 300 && viewer->LineIndexAtY(y) != 1) ++y;
  EXPECT_EQ(viewer->LineIndexAtY(y), 1) << "the second line is drawn";
  return {viewer, QPointF(100, y + 2)};
}

Rig SearchFieldHistory(MenuInPress& t) {
  auto* field = t.Place<KestovaSearchField>(20, 10, 408, 39);
  field->AddHistory("a", "b");
  field->HistoryCleared = [&t] { t.Raised(); };
  field->FocusReceived = [&t] { t.Raised(); };
  field->FocusLost = [&t] { t.Raised(); };
  field->TextChanged = [&t] { t.Raised(); };
  t.OpenWindow();
  return {field, QPointF(15, 19)};
}

Rig ProgramMenuOnMouseDown(MenuInPress& t) {
  auto* canvas = t.Place<ProgramCanvas>(20, 20, 200, 150);
  canvas->MouseDown = [&t](double, double) {
    if (!fw::IsContextualClick()) return false;
    auto menu = fw::New<fw::DesktopMenuItem>();
    menu->AddMenu(fw::New<fw::DesktopMenuItem>(QStringLiteral("One")));
    menu->AddMenu(fw::New<fw::DesktopMenuItem>(QStringLiteral("Two")));
    if (menu->PopUp()) t.Raised();
    return true;
  };
  canvas->MouseUp = [&t](double, double) { t.Raised(); };
  t.OpenWindow();
  return {canvas, QPointF(50, 50)};
}

// The right press at rig's place with the menu up meanwhile: the window
// closes (or the menu is dismissed). afterClose counts what was raised
// after the close.
void PressWithTheMenuUp(fw::DesktopWindow* shown, const Rig& rig, Way way, QObject* timers, bool& closed,
                        const int& afterClose) {
  QPointer<fw::DesktopWindow> window(shown);
  QPointer<QWidget> control(rig.control);
  bool menuUp = false;
  testmenu::WhenMenuIsUp(timers, [&](QMenu* menu) {
    menuUp = true;
    if (way == Way::Dismissed) return testmenu::EscapeMenu(menu);
    closed = true;
    if (way == Way::ClosedByProgram) {
      window->Close();
    } else {
      using WSI = QWindowSystemInterface;
      WSI::handleCloseEvent<WSI::SynchronousDelivery>(window->windowHandle());
    }
  });
  realinput::Press(rig.control, rig.at, Qt::RightButton);
  EXPECT_TRUE(menuUp) << "the press opened the menu";
  if (control) realinput::Release(rig.control, rig.at, Qt::RightButton);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
  EXPECT_FALSE(closewait::AnyMenuShown()) << "no menu stays up";
  EXPECT_EQ(afterClose, 0) << "nothing is raised after the close";
  if (way == Way::Dismissed) {
    ASSERT_TRUE(window && control) << "nothing closed";
    EXPECT_TRUE(window->isVisible());
    // The control still takes a press as before.
    bool again = false;
    testmenu::WhenMenuIsUp(timers, [&again](QMenu* menu) {
      again = true;
      testmenu::EscapeMenu(menu);
    });
    realinput::Press(rig.control, rig.at, Qt::RightButton);
    realinput::Release(rig.control, rig.at, Qt::RightButton);
    EXPECT_TRUE(again) << "the menu opens again";
  } else {
    EXPECT_FALSE(window) << "the closed window is freed once the press is through";
    EXPECT_FALSE(control);
  }
}

TEST_P(MenuInPress, TheWindowGoesOnceThePressIsThrough) {
  const Row row = GetParam();
  const Rig rig = row.c.build(*this);
  ASSERT_NE(rig.control, nullptr);
  Window()->MouseUp = [this](double, double) { Raised(); };
  PressWithTheMenuUp(Window(), rig, row.way, timers, closed, raisedAfterClose);
}

const Case kCases[] = {
    {"DiffViewerLines", DiffViewerLines},
    {"SearchFieldHistory", SearchFieldHistory},
    {"ProgramMenuOnMouseDown", ProgramMenuOnMouseDown},
};

std::vector<Row> Rows() {
  std::vector<Row> rows;
  for (const Case& c : kCases)
    for (Way w : {Way::Dismissed, Way::ClosedByWindowSystem, Way::ClosedByProgram}) rows.push_back({c, w});
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Menus, MenuInPress, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                           return std::string(info.param.c.name) + "_" + Name(info.param.way);
                         });

// The same presses in the demonstration windows, opened from their cards.
class MenuInPressWindow : public demotest::DemoFromMainWindow, public ::testing::WithParamInterface<Way> {
 public:
  void SetUp() override {
    auto classes = TextFieldDemos::WindowClasses();
    for (auto& c : WebChartDemos::WindowClasses()) classes.push_back(c);
    SetUpWith(classes);
  }
  void TearDown() override {
    delete timers;
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    DemoFromMainWindow::TearDown();
  }
  QObject* timers = new QObject;
  bool closed = false;
  int afterClose = 0;
};

TEST_P(MenuInPressWindow, DiffViewerWindowLines) {
  auto* w = OpenDemo<windowProDiffVIewer>(QStringLiteral("ProDiffViewer"));
  ASSERT_TRUE(w);
  KestovaProDiffViewer* viewer = w->diff();
  ASSERT_TRUE(kestova::test::WaitFor([viewer] { return !viewer->isLoading() && !viewer->diffs().empty(); }, 10000));
  QCoreApplication::processEvents();
  double y = 1;
  while (y < viewer->height() && viewer->LineIndexAtY(y) != 1) ++y;
  ASSERT_EQ(viewer->LineIndexAtY(y), 1) << "the second line is drawn";
  viewer->MouseUp = [this](double, double) { afterClose += closed ? 1 : 0; };
  PressWithTheMenuUp(w, {viewer, QPointF(100, y + 2)}, GetParam(), timers, closed, afterClose);
}

TEST_P(MenuInPressWindow, SearchFieldWindowHistory) {
  auto* w = OpenDemo<wndSearchField>(QStringLiteral("SearchField"));
  ASSERT_TRUE(w);
  KestovaSearchField* field = w->fieldSearchFull();
  field->AddHistory("a", "b");
  field->HistoryCleared = [this] { afterClose += closed ? 1 : 0; };
  PressWithTheMenuUp(w, {field, QPointF(15, field->height() / 2.0)}, GetParam(), timers, closed, afterClose);
}

INSTANTIATE_TEST_SUITE_P(Windows, MenuInPressWindow,
                         ::testing::Values(Way::Dismissed, Way::ClosedByWindowSystem, Way::ClosedByProgram),
                         [](const ::testing::TestParamInfo<Way>& info) { return std::string(Name(info.param)); });

}  // namespace pressmenus
