// A control deleted while the pointer is over it, in a shown window. Qt
// tells the widgets under the pointer of the crossing from inside the
// control's destructor, once the control's own part is gone and only its
// QWidget is left: its parents (the window's surface too) hear the pointer
// leave and come back, and whatever it covered hears it come in. Nothing
// that hears so may reach the dying control as a control (the sanitized
// build stops at such a read), and Enter and Exit still take turns for the
// window and for every control, each deleted one having heard its Enter
// last.
// Every control of one shown window goes in turn, the pointer moved over
// it first (a text input also clicked into, as to edit it): one control of
// each kind the pointer crossing tables hold (a drawn canvas with a menu of
// its own, the decorated text field single- and multi-line, the framework's
// text field, text area, combo box, pop-up menu, list box and button) in one
// window; the text field window's own controls, its log last (the window
// writes every field's events there); and six diff viewers of one window.

#include "TextFieldDemoTestSupport.h"

#include "controls/diffviewer/KestovaProDiffViewer.h"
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
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QApplication>
#include <QPointer>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

using namespace textfielddemotest;

namespace deletedunderthepointer {
namespace {

// A control of the scene, deleted in the scene's order.
struct Target {
  QPointer<fw::DesktopUIControl> control;
  bool clickFirst;  // clicked into first, as to edit it
};

struct Scene {
  QWidget* window = nullptr;
  std::vector<Target> targets;
};

class DeletedUnderThePointer;

struct Case {
  const char* name;
  std::function<Scene(DeletedUnderThePointer&)> make;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// 'E' for each MouseEnter, 'X' for each MouseExit, taking turns. A window
// shown under the pointer may have had its controls raise their first
// crossing before the test listens, so either may come first.
bool TakeTurns(const std::string& crossings) {
  for (size_t i = 1; i < crossings.size(); ++i)
    if (crossings[i] == crossings[i - 1]) return false;
  return true;
}

class DeletedUnderThePointer : public TextFieldDemoTest, public ::testing::WithParamInterface<Case> {
 public:
  // One control of each kind, side by side in rows on the test's window.
  Scene EachKind() {
    Scene scene;
    int slot = 0;
    const auto place = [&](fw::DesktopUIControl* control, int height, bool clickFirst) {
      control->Left(20 + (slot % 3) * 250);
      control->Top(20 + (slot / 3) * 110);
      control->Width(220);
      control->Height(height);
      window_->AddControl(control);
      scene.targets.push_back({control, clickFirst});
      ++slot;
    };
    auto* canvas = new fw::DesktopCanvas;
    canvas->MouseDown = [](double, double) { return true; };
    canvas->ConstructContextualMenu = [](fw::DesktopMenuItem& base, double, double) {
      base.AddMenu(fw::New<fw::DesktopMenuItem>(QStringLiteral("Own")));
      return true;
    };
    place(canvas, 40, false);
    auto* field = new KestovaTextField;
    place(field, 38, true);
    auto* multiline = new KestovaTextField;
    multiline->Multiline(true);
    place(multiline, 60, true);
    place(new fw::DesktopTextField, 24, true);
    place(new fw::DesktopTextArea, 60, true);
    auto* combo = new fw::DesktopComboBox;
    combo->AddRow(QStringLiteral("One"));
    place(combo, 24, true);
    auto* popup = new fw::DesktopPopupMenu;
    popup->AddRow(QStringLiteral("One"));
    place(popup, 24, false);
    auto* list = new fw::DesktopListBox;
    list->AddRow(QStringLiteral("One"));
    place(list, 80, false);
    place(new fw::DesktopButton, 24, false);
    scene.window = OpenAlone();
    return scene;
  }

  // The text field window's controls, its log last.
  Scene TextFieldWindow() {
    Scene scene;
    auto* w = OpenDemo<wndTextField>(QStringLiteral("TextField"));
    if (!w) return scene;
    settle(*w);
    scene.window = w;
    for (fw::DesktopUIControl* c : w->Controls()) {
      if (c->Parent() != w || c == w->listEvents()) continue;
      // Its fields are clicked into, but for the disabled ones.
      scene.targets.push_back({c, dynamic_cast<KestovaTextField*>(c) && c->Enabled()});
    }
    scene.targets.push_back({w->listEvents(), false});
    return scene;
  }

  Scene SixDiffViewers() {
    Scene scene;
    for (int i = 0; i < 6; ++i) {
      auto* viewer = Add<KestovaProDiffViewer>(20 + (i % 3) * 250, 20 + (i / 3) * 250, 220, 220);
      scene.targets.push_back({viewer, false});
    }
    scene.window = OpenAlone();
    for (const Target& t : scene.targets) {
      auto* viewer = static_cast<KestovaProDiffViewer*>(t.control.data());
      viewer->TextBase(QStringLiteral("one\ntwo\nthree"));
      viewer->TextCompare(QStringLiteral("one\n2\nthree\nfour"));
    }
    kestova::test::WaitFor(
        [&scene] {
          for (const Target& t : scene.targets)
            if (static_cast<KestovaProDiffViewer*>(t.control.data())->isLoading()) return false;
          return true;
        },
        5000);
    return scene;
  }
};

TEST_P(DeletedUnderThePointer, TheControlsLeftAndTheWindowStillTakeTurns) {
  const Scene scene = GetParam().make(*this);
  ASSERT_NE(scene.window, nullptr);
  ASSERT_FALSE(scene.targets.empty());
  ASSERT_TRUE(kestova::test::WaitFor(
      [&] { return QGuiApplication::focusWindow() == scene.window->windowHandle(); }, 5000))
      << "the window never had the keyboard";
  auto* window = dynamic_cast<fw::DesktopWindow*>(scene.window);
  ASSERT_NE(window, nullptr);
  std::string windowCrossings;
  window->MouseEnter.AddHandler([&windowCrossings] { windowCrossings += 'E'; });
  window->MouseExit.AddHandler([&windowCrossings] { windowCrossings += 'X'; });
  std::map<const fw::DesktopUIControl*, std::string> crossings;
  for (const Target& t : scene.targets) {
    ASSERT_TRUE(t.control);
    std::string& log = crossings[t.control.data()];
    t.control->MouseEnter.AddHandler([&log] { log += 'E'; });
    t.control->MouseExit.AddHandler([&log] { log += 'X'; });
  }

  for (const Target& t : scene.targets) {
    ASSERT_TRUE(t.control) << "a control went with another";
    fw::DesktopUIControl* control = t.control.data();
    const std::string name = control->Name().toStdString();
    if (!control->isVisible()) continue;
    const QPointF at(control->width() / 2, control->height() / 2);
    realinput::Move(control, at);
    if (t.clickFirst) {
      realinput::Click(control, at);
      EXPECT_TRUE(kestova::test::WaitFor(
          [control] {
            QWidget* focus = QApplication::focusWidget();
            return focus && (focus == control || control->isAncestorOf(focus));
          },
          3000))
          << name << " never took the focus";
    }
    QCoreApplication::processEvents();
    const std::string heard = crossings[control];
    EXPECT_TRUE(TakeTurns(heard) && !heard.empty() && heard.back() == 'E')
        << name << " under the pointer, crossings: " << heard;
    delete control;
    QCoreApplication::processEvents();
    EXPECT_EQ(crossings[control], heard) << name << " heard a crossing as it went";
    EXPECT_TRUE(TakeTurns(windowCrossings)) << "after " << name << " went, the window's crossings: " << windowCrossings;
  }
  // Off the window: it hears the pointer leave last.
  realinput::Move(scene.window, QPointF(scene.window->width() + 20, scene.window->height() / 2));
  QCoreApplication::processEvents();
  EXPECT_TRUE(TakeTurns(windowCrossings) && !windowCrossings.empty() && windowCrossings.back() == 'X')
      << "the window's crossings: " << windowCrossings;
}

INSTANTIATE_TEST_SUITE_P(
    Windows, DeletedUnderThePointer,
    ::testing::Values(Case{"EachKind", [](DeletedUnderThePointer& t) { return t.EachKind(); }},
                      Case{"TextFieldWindow", [](DeletedUnderThePointer& t) { return t.TextFieldWindow(); }},
                      Case{"SixDiffViewers", [](DeletedUnderThePointer& t) { return t.SixDiffViewers(); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace deletedunderthepointer
