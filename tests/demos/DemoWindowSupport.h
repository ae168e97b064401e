#pragma once
// What the demonstration window tests share beside opening their windows
// (DemoFromMainWindow.h): a window's controls by name and control-set index,
// however deep they sit (in containers, group boxes, canvases, tab pages);
// a control's designed tab index, checked row by row; a list box's rows as
// text; a window rendered offscreen at a scale factor; and a timer's tick
// run at once.
//
// Colour swatches are set as the colour window sets them: assigning a
// KestovaColorPicker's ColorValue raises its ColorChange, every time.
// Timers run by the fixture's fake clock (ControlTest::Advance) or, without
// waiting, by RunTimerAction.

#include "framework/core/Barrier.h"
#include "framework/core/Timer.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopUIControl.h"
#include "framework/ui/DesktopWindow.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Children.h"
#include "tests/support/DesignedTab.h"
#include "tests/support/Input.h"

#include <QApplication>
#include <QImage>
#include <QStringList>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace demotest {

// The control of the window with the name (ignoring case) and set index
// (kNoIndex: a single control), as T; Nil with a test failure when there is
// none or it is of another class.
template <typename T = fw::DesktopUIControl>
T* ControlOf(QWidget* window, const QString& name, int index = fw::DesktopUIControl::kNoIndex) {
  if (!window) {
    ADD_FAILURE() << "no window to look for " << name.toStdString() << " in";
    return nullptr;
  }
  for (auto* control : testsupport::ChildrenOf<fw::DesktopUIControl>(window)) {
    if (control->IsClosed() || control->Index() != index ||
        control->Name().compare(name, Qt::CaseInsensitive) != 0)
      continue;
    T* typed = dynamic_cast<T*>(control);
    if (!typed) ADD_FAILURE() << name.toStdString() << " is of another class";
    return typed;
  }
  ADD_FAILURE() << "no control " << name.toStdString()
                << (index == fw::DesktopUIControl::kNoIndex ? std::string() : "(" + std::to_string(index) + ")");
  return nullptr;
}

// A control's designed tab index, for tables of a window's or a dialog's controls.
using testsupport::DesignedTab;

inline std::string DesignedTabName(const ::testing::TestParamInfo<DesignedTab>& info) {
  return testsupport::DesignedTabCaseName(info.param);
}

// The row's control, anywhere in the window or container, has its designed tab index.
inline void ExpectDesignedTab(QWidget* root, const DesignedTab& d) {
  if (auto* control = ControlOf(root, QString::fromLatin1(d.control), d.member)) {
    EXPECT_EQ(control->TabIndex(), d.tabIndex);
  }
}

// Every row of the list, its cells joined by tabs.
inline QStringList RowsAsText(const fw::DesktopListBox& list) {
  QStringList rows;
  for (int64_t r = 0; r < list.RowCount(); ++r) {
    QStringList cells;
    for (int c = 0; c < list.ColumnCount(); ++c) cells << list.CellTextAt(r, c);
    rows << cells.join(QLatin1Char('\t'));
  }
  return rows;
}

// The window's pixels at the scale factor (trunc(size * scale) pixels),
// drawn offscreen; the window need not be shown.
inline QImage RenderWindow(fw::DesktopWindow* window, double scale) {
  return kestova::test::Render(window, scale);
}

// Runs the timer's tick now, as the clock would: a single-shot timer turns
// off first. A timer that is off or disabled does nothing.
inline void RunTimerAction(fw::Timer& timer) {
  if (!timer.Enabled() || timer.RunMode() == fw::Timer::RunModes::Off) return;
  if (timer.RunMode() == fw::Timer::RunModes::Single) timer.RunMode(fw::Timer::RunModes::Off);
  fw::Barrier::Guard([&] { timer.Action(); });
}

// Every control placed directly on the window lies wholly inside it: a
// design that fits its window cuts nothing off at its right or bottom edge.
inline void ExpectContentFits(fw::DesktopWindow* window) {
  ASSERT_NE(window, nullptr);
  for (fw::DesktopUIControl* control : window->Controls()) {
    if (control->Parent() != window) continue;
    EXPECT_GE(control->Left(), 0) << control->Name().toStdString();
    EXPECT_GE(control->Top(), 0) << control->Name().toStdString();
    EXPECT_LE(control->Left() + control->Width(), window->Width()) << control->Name().toStdString();
    EXPECT_LE(control->Top() + control->Height(), window->Height()) << control->Name().toStdString();
  }
}

// Shows the window and makes it the active window, as the keyboard tests
// need; False when it did not become active.
inline bool ShowActive(fw::DesktopWindow* window) {
  window->Show();
  QApplication::setActiveWindow(window);
  for (int i = 0; i < 200 && !window->isActiveWindow(); ++i) QCoreApplication::processEvents();
  return window->isActiveWindow();
}

// The controls the focus reaches by count presses of Tab (Shift+Tab with
// back) from the focused widget, each named by nameOf.
template <typename NameOf>
QStringList TabWalk(fw::DesktopWindow* window, int count, bool back, NameOf nameOf) {
  QStringList names;
  for (int i = 0; i < count; ++i) {
    testinput::Key(QApplication::focusWidget(), back ? Qt::Key_Backtab : Qt::Key_Tab, {},
                   back ? Qt::ShiftModifier : Qt::NoModifier);
    fw::DesktopUIControl* focus = window->Focus();
    names << (focus ? nameOf(focus) : QStringLiteral("none"));
  }
  return names;
}
inline QStringList TabWalk(fw::DesktopWindow* window, int count, bool back = false) {
  return TabWalk(window, count, back, [](fw::DesktopUIControl* c) { return c->Name(); });
}

}  // namespace demotest
