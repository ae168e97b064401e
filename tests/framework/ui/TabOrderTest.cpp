// The Tab order by TabIndex through Qt's focus chain: Tab and Shift+Tab on an
// open window, controls without a tab stop passed over, the controls of an
// embedded container following it, and controls that join, or change their
// index on, an open window.

#include "UiTestHelpers.h"

#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/DesktopWindow.h"

#include <QApplication>

#include <vector>

using namespace fw;
using uitest::WindowTest;

namespace {

// A drawn control that takes the focus by Tab.
DesktopCanvas* NewCanvas(const QString& name, int tabIndex) {
  auto* canvas = new DesktopCanvas;
  canvas->Name(name);
  canvas->AllowFocus(true);
  canvas->TabIndex(tabIndex);
  canvas->Width(20);
  canvas->Height(20);
  return canvas;
}

DesktopTextField* NewField(const QString& name, int tabIndex) {
  auto* field = new DesktopTextField;
  field->Name(name);
  field->TabIndex(tabIndex);
  return field;
}

class TabOrder : public WindowTest {
 protected:
  // The names of the focused controls after count presses of Tab (or
  // Shift+Tab), starting from the focused one.
  std::vector<std::string> Walk(int count, bool back = false) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
      uitest::Key(QApplication::focusWidget(), back ? Qt::Key_Backtab : Qt::Key_Tab, {},
                  back ? Qt::ShiftModifier : Qt::NoModifier);
      DesktopUIControl* focus = window->Focus();
      names.push_back(focus ? focus->Name().toStdString() : "none");
    }
    return names;
  }
  DesktopWindow* window = nullptr;
};

TEST_F(TabOrder, TabAndShiftTabFollowTheIndexesNotTheCreationOrder) {
  window = NewWindow(400, 200);
  window->AddControl(NewCanvas("c", 7));
  window->AddControl(NewField("a", 2));
  auto* skipped = NewCanvas("noStop", 3);
  skipped->AllowTabStop(false);
  window->AddControl(skipped);
  auto* label = new DesktopButton;  // a button without focus: no stop either
  label->Name("noFocus");
  label->AllowFocus(false);
  label->TabIndex(4);
  window->AddControl(label);
  window->AddControl(NewCanvas("b", 5));
  window->AddControl(NewField("a2", 2));  // equal index: placed later, comes later
  ASSERT_TRUE(ShowActive(window));
  window->ControlNamed("a")->SetFocus();
  EXPECT_EQ(Walk(4), (std::vector<std::string>{"a2", "b", "c", "a"}));
  EXPECT_EQ(Walk(4, true), (std::vector<std::string>{"c", "b", "a2", "a"}));
}

TEST_F(TabOrder, AContainersControlsFollowItAtItsIndex) {
  window = NewWindow(400, 200);
  window->AddControl(NewCanvas("first", 0));
  window->AddControl(NewCanvas("last", 9));
  auto* container = new DesktopContainer;
  container->Name("box");
  container->TabIndex(5);
  auto* inner2 = NewCanvas("inner2", 2);
  auto* inner1 = NewCanvas("inner1", 1);
  container->AddControl(inner2);
  container->AddControl(inner1);
  container->EmbedWithin(window, 50, 50, 100, 100);
  ASSERT_TRUE(ShowActive(window));
  window->ControlNamed("first")->SetFocus();
  EXPECT_EQ(Walk(3), (std::vector<std::string>{"inner1", "inner2", "last"}));
  EXPECT_EQ(Walk(3, true), (std::vector<std::string>{"inner2", "inner1", "first"}));
}

TEST_F(TabOrder, AControlAddedToAnOpenWindowJoinsAtItsIndex) {
  window = NewWindow(400, 200);
  window->AddControl(NewCanvas("one", 1));
  window->AddControl(NewCanvas("three", 3));
  ASSERT_TRUE(ShowActive(window));
  window->AddControl(NewField("two", 2));
  window->AddControl(NewCanvas("zero", 0));  // first on the window
  window->ControlNamed("zero")->SetFocus();
  EXPECT_EQ(Walk(4), (std::vector<std::string>{"one", "two", "three", "zero"}));

  // A container embedded on the open window brings its controls along.
  auto* container = new DesktopContainer;
  container->Name("box");
  container->TabIndex(2);
  container->AddControl(NewCanvas("inBox", 0));
  container->EmbedWithin(window, 100, 100, 50, 50);
  window->ControlNamed("one")->SetFocus();
  EXPECT_EQ(Walk(3), (std::vector<std::string>{"two", "inBox", "three"}));
}

TEST_F(TabOrder, ChangesOnAnOpenWindowMoveTheStop) {
  window = NewWindow(400, 200);
  window->AddControl(NewCanvas("a", 1));
  window->AddControl(NewCanvas("b", 2));
  auto* late = NewCanvas("c", 3);
  late->AllowFocus(false);
  window->AddControl(late);
  ASSERT_TRUE(ShowActive(window));
  window->ControlNamed("b")->TabIndex(0);
  late->AllowFocus(true);  // passed over at opening, takes its place now
  window->ControlNamed("b")->SetFocus();
  EXPECT_EQ(Walk(3), (std::vector<std::string>{"a", "c", "b"}));
  late->AllowTabStop(false);
  EXPECT_EQ(Walk(2), (std::vector<std::string>{"a", "b"}));
}

}  // namespace
