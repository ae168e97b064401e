// The drawn controls that answer Control keys themselves, in their
// demonstration windows under the application's menu bar (whose Edit menu
// has Ctrl+A and Ctrl+C as shortcuts), typed as a user types: the focused
// control has those keys before the menu's shortcuts.

#include "controls/diffviewer/KestovaProDiffViewer.h"
#include "demos/webcharts/WebChartDemos.h"
#include "demos/webcharts/windowProDiffViewer.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/MessageBox.h"
#include "tests/demos/DemoFromMainWindow.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMenuBar>

#include <functional>

namespace {

bool WaitFor(const std::function<bool()>& done, int ms = kestova::test::TestWaitMilliseconds()) {
  return kestova::test::WaitFor(done, ms);
}

struct Opened {
  fw::DesktopWindow* window = nullptr;
  fw::DesktopUIControl* control = nullptr;
};

class ControlKeysWindow;

struct WindowCase {
  const char* name;
  Opened (*open)(ControlKeysWindow&);
  // The Control keys typed, and whether they did what the control's keys do.
  std::function<void(fw::DesktopUIControl*)> type;
  std::function<bool(fw::DesktopUIControl*)> acted;
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

class ControlKeysWindow : public demotest::DemoFromMainWindow, public ::testing::WithParamInterface<WindowCase> {
 protected:
  void SetUp() override {
    demotest::WindowClassList classes = WebChartDemos::WindowClasses();
    SetUpWith(classes);
    previousBox_ = fw::SetMessageBoxHandler([](const QString&) {});
  }
  void TearDown() override {
    fw::SetMessageBoxHandler(std::move(previousBox_));
    DemoFromMainWindow::TearDown();
  }

 public:
  template <typename W>
  W* Open(const QString& product) {
    W* w = OpenFromCard<W>(product);
    if (!w) return nullptr;
    ShowUnderTheBar(w);
    return w;
  }

 private:
  fw::MessageBoxHandler previousBox_;
};

Opened OpenDiff(ControlKeysWindow& t) {
  auto* w = t.Open<windowProDiffVIewer>(QStringLiteral("ProDiffViewer"));
  if (!w) return {};
  KestovaProDiffViewer* diff = w->diff();
  if (!WaitFor([diff] { return !diff->isLoading(); })) return {};
  return {w, diff};
}

// The focus as a user gives it: a press on the control's first row.
void Focus(fw::DesktopUIControl* c) {
  c->SetFocus();
  if (!c->HasFocus()) realinput::Click(c, {60, 90});
}

void SelectAllAndCopy(fw::DesktopUIControl* c) {
  realinput::Key(c, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
  realinput::Key(c, Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03"));
}

TEST_P(ControlKeysWindow, TheFocusedControlHasItsControlKeysUnderTheMenuBar) {
  const WindowCase& c = GetParam();
  const Opened o = c.open(*this);
  ASSERT_NE(o.control, nullptr);
  ASSERT_NE(o.window->findChild<QMenuBar*>(), nullptr);
  ASSERT_TRUE(WaitFor([&] { return QApplication::activeWindow() == o.window; }, 3000));
  QGuiApplication::clipboard()->setText(QStringLiteral("before"));
  Focus(o.control);
  ASSERT_TRUE(WaitFor([&] { return o.control->HasFocus(); }, 3000));
  ASSERT_FALSE(c.acted(o.control));
  c.type(o.control);
  EXPECT_TRUE(c.acted(o.control));
}

INSTANTIATE_TEST_SUITE_P(
    Controls, ControlKeysWindow,
    ::testing::Values(
        // Ctrl+A selects every line, Ctrl+C copies them.
        WindowCase{"DiffViewer", OpenDiff, SelectAllAndCopy,
                   [](fw::DesktopUIControl*) {
                     return QGuiApplication::clipboard()->text().count(QLatin1Char('\n')) > 10;
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
