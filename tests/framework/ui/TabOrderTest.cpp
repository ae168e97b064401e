// The Tab order by TabIndex through Qt's focus chain: Tab and Shift+Tab on an
// open window, controls without a tab stop passed over, the controls of an
// embedded container following it, and controls that join, or change their
// index on, an open window. A radio group is one stop, its selected item
// (the first while none is); a tab panel's tabs are its stop, before the
// controls on its pages; and a horizontal scroll bar's arrow keys step the
// way they point, in a right-to-left window too, where its start stays on
// the left. Real keys on the shown window.

#include "UiTestHelpers.h"

#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopRadioGroup.h"
#include "framework/ui/DesktopScrollbar.h"
#include "framework/ui/DesktopTabPanel.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/DesktopWindow.h"

#include "tests/support/RealInput.h"

#include <QApplication>
#include <QRadioButton>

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

// The named control the focus is in, and the caption of the radio item
// that has it.
std::string FocusedStop(const DesktopWindow* window) {
  for (QWidget* w = QApplication::focusWidget(); w && w != window; w = w->parentWidget()) {
    if (!dynamic_cast<DesktopUIControl*>(w) || w->objectName().isEmpty()) continue;
    std::string name = w->objectName().toStdString();
    if (auto* item = qobject_cast<QRadioButton*>(QApplication::focusWidget()))
      name += ":" + item->text().toStdString();
    return name;
  }
  return "none";
}

class TabStops : public WindowTest {
 protected:
  // The stops real Tab (or Shift+Tab) presses on the window reach.
  std::vector<std::string> Walk(int count, bool back = false) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
      realinput::Key(window, back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier,
                     back ? QString() : QStringLiteral("\t"));
      QCoreApplication::processEvents();
      names.push_back(FocusedStop(window));
    }
    return names;
  }
  // Shows the window and, from its control named first, goes round with
  // Tab through the stops and back with Shift+Tab.
  void ExpectRound(const char* first, std::vector<std::string> stops) {
    ASSERT_TRUE(ShowActive(window));
    window->ControlNamed(QString::fromLatin1(first))->SetFocus();
    stops.push_back(first);
    EXPECT_EQ(Walk(int(stops.size())), stops);
    std::vector<std::string> back(stops.rbegin() + 1, stops.rend());
    back.push_back(first);
    EXPECT_EQ(Walk(int(back.size()), true), back);
  }
  DesktopWindow* window = nullptr;
};

DesktopRadioGroup* NewGroup(const QString& name, int tabIndex, int selected) {
  auto* group = new DesktopRadioGroup;
  group->Name(name);
  group->TabIndex(tabIndex);
  for (const char* caption : {"One", "Two", "Three"}) group->AddItem(QString::fromLatin1(caption));
  if (selected >= 0) group->SelectedIndex(selected);
  group->Width(100);
  group->Height(70);
  return group;
}

TEST_F(TabStops, ARadioGroupIsOneStopItsSelectedItem) {
  window = NewWindow(400, 300);
  window->AddControl(NewField("a", 0));
  DesktopRadioGroup* chosen = NewGroup("chosen", 1, 2);
  chosen->Top(40);
  window->AddControl(chosen);
  DesktopRadioGroup* none = NewGroup("none", 2, -1);
  none->Top(120);
  window->AddControl(none);
  window->AddControl(NewField("b", 3));
  ExpectRound("a", {"chosen:Three", "none:One", "b"});
  // A new selection moves the stop along.
  chosen->SelectedIndex(0);
  EXPECT_EQ(Walk(1), (std::vector<std::string>{"chosen:One"}));
}

TEST_F(TabStops, ATabPanelsTabsAreItsStopBeforeItsPages) {
  window = NewWindow(400, 300);
  window->AddControl(NewField("a", 0));
  auto* panel = new DesktopTabPanel(QStringList{QStringLiteral("Tab 0"), QStringLiteral("Tab 1")});
  panel->Name(QStringLiteral("panel"));
  panel->TabIndex(1);
  panel->Top(40);
  window->AddControl(panel);
  DesktopTextField* onPage = NewField("onPage", 0);
  onPage->Top(90);
  panel->AddControlToPanel(0, onPage);
  window->AddControl(NewField("b", 2));
  ExpectRound("a", {"panel", "onPage", "b"});
  // The other page's controls are passed over while it does not show.
  panel->SelectedPanelIndex(1);
  EXPECT_EQ(Walk(2), (std::vector<std::string>{"panel", "b"}));
}

struct ArrowCase {
  const char* name;
  bool horizontal;
  Qt::Key key;
  int step;  // how the value moves
  bool rightToLeft = false;  // the window's layout, where a bar's start stays on the left
};

class ScrollbarArrows : public WindowTest, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(ScrollbarArrows, StepTheWayTheyPoint) {
  const ArrowCase& c = GetParam();
  DesktopWindow* w = NewWindow(400, 300);
  if (c.rightToLeft) w->setLayoutDirection(Qt::RightToLeft);
  auto* bar = new DesktopScrollbar;
  bar->Width(c.horizontal ? 200 : 15);
  bar->Height(c.horizontal ? 15 : 200);
  bar->MaximumValue(100);
  bar->Value(50);
  bar->LineStep(5);
  bar->AllowFocus(true);
  w->AddControl(bar);
  ASSERT_TRUE(ShowActive(w));
  bar->SetFocus();
  realinput::Key(w, c.key, Qt::NoModifier, QString());
  QCoreApplication::processEvents();
  EXPECT_EQ(bar->Value(), 50 + c.step);
}

const ArrowCase kArrows[] = {
    {"RightOnAHorizontalBar", true, Qt::Key_Right, 5},
    {"LeftOnAHorizontalBar", true, Qt::Key_Left, -5},
    {"DownOnAVerticalBar", false, Qt::Key_Down, 5},
    {"UpOnAVerticalBar", false, Qt::Key_Up, -5},
    {"RightOnAHorizontalBarRightToLeft", true, Qt::Key_Right, 5, true},
    {"LeftOnAHorizontalBarRightToLeft", true, Qt::Key_Left, -5, true},
};

INSTANTIATE_TEST_SUITE_P(Keys, ScrollbarArrows, ::testing::ValuesIn(kArrows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
