#pragma once
// The raise table inside the demonstration windows: the window opened from
// its product's card on the main window, as a user opens it, is the window
// that closes. A row's handler replaces the demonstration's own handler of
// the event under test (the program answers by asking its user); the
// control's other events keep the demonstration's handlers and count as
// raises after the close. The four ways and the input helpers are those of
// RaiseClosed.h. A table file names its cases "Class_Event_InWindow" and
// instantiates RaiseClosedWindow over WindowRows(cases) with WindowRowName.

#include "demos/animation/AnimationDemos.h"
#include "demos/bars/BarDemos.h"
#include "demos/button/ButtonDemos.h"
#include "demos/cards/CardDemos.h"
#include "demos/choices/ChoiceDemos.h"
#include "demos/codeeditor/CodeEditorDemos.h"
#include "demos/colors/ColorDemos.h"
#include "demos/containers/ContainerDemos.h"
#include "demos/droptargets/DropTargetDemos.h"
#include "demos/editor/EditorDemos.h"
#include "demos/gradients/GradientDemos.h"
#include "demos/grid/GridDemos.h"
#include "demos/icons/IconDemos.h"
#include "demos/layout/LayoutDemos.h"
#include "demos/lists/ListDemos.h"
#include "demos/menus/MenuDemos.h"
#include "demos/notes/NoteDemos.h"
#include "demos/overlays/OverlayDemos.h"
#include "demos/panels/PanelDemos.h"
#include "demos/pdf/PdfDemos.h"
#include "demos/pickers/PickerDemos.h"
#include "demos/pictures/PictureDemos.h"
#include "demos/progress/ProgressDemos.h"
#include "demos/schedulingcalendar/SchedulingCalendarDemos.h"
#include "demos/simpleeditor/SimpleEditorDemos.h"
#include "demos/stepbar/StepBarDemos.h"
#include "demos/tabbar/TabBarDemos.h"
#include "demos/textfields/TextFieldDemos.h"
#include "demos/timeline/TimelineDemos.h"
#include "demos/trees/TreeDemos.h"
#include "demos/utilities/UtilityDemos.h"
#include "demos/webboards/WebBoardDemos.h"
#include "demos/webcalendar/CalendarDemos.h"
#include "demos/webcharts/WebChartDemos.h"

#include "framework/core/Event.h"
#include "framework/ui/DesktopUIControl.h"
#include "framework/ui/DesktopWindow.h"

#include "tests/demos/DemoFromMainWindow.h"
#include "tests/demos/DemoWindowSupport.h"
#include "tests/support/CloseDuringWait.h"
#include "tests/support/RaiseClosed.h"
#include "tests/support/RealInput.h"
#include "tests/support/RowInput.h"
#include "tests/support/Wait.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace raisesclosed {

class RaiseClosedWindow;

using WindowCase = closewait::Case<Rig, RaiseClosedWindow>;
using WindowRow = closewait::Row<WindowCase, Way>;

class RaiseClosedWindow : public demotest::DemoFromMainWindow, public ::testing::WithParamInterface<WindowRow> {
 public:
  // Every demonstration library's windows, so that any row's card opens its
  // window.
  void SetUp() override {
    demotest::WindowClassList classes;
    for (const auto& list : {
         AnimationDemos::WindowClasses(),
         BarDemos::WindowClasses(),
         ButtonDemos::WindowClasses(),
         CardDemos::WindowClasses(),
         ChoiceDemos::WindowClasses(),
         CodeEditorDemos::WindowClasses(),
         ColorDemos::WindowClasses(),
         ContainerDemos::WindowClasses(),
         DropTargetDemos::WindowClasses(),
         EditorDemos::WindowClasses(),
         GradientDemos::WindowClasses(),
         GridDemos::WindowClasses(),
         IconDemos::WindowClasses(),
         LayoutDemos::WindowClasses(),
         ListDemos::WindowClasses(),
         MenuDemos::WindowClasses(),
         NoteDemos::WindowClasses(),
         OverlayDemos::WindowClasses(),
         PanelDemos::WindowClasses(),
         PdfDemos::WindowClasses(),
         PickerDemos::WindowClasses(),
         PictureDemos::WindowClasses(),
         ProgressDemos::WindowClasses(),
         SchedulingCalendarDemos::WindowClasses(),
         SimpleEditorDemos::WindowClasses(),
         StepBarDemos::WindowClasses(),
         TabBarDemos::WindowClasses(),
         TextFieldDemos::WindowClasses(),
         TimelineDemos::WindowClasses(),
         TreeDemos::WindowClasses(),
         UtilityDemos::WindowClasses(),
         WebBoardDemos::WindowClasses(),
         CalendarDemos::WindowClasses(),
         WebChartDemos::WindowClasses()
         })
      classes.insert(classes.end(), list.begin(), list.end());
    SetUpWith(classes);
    // A dialog a demonstration's own handler shows modally (the calendar's
    // new-event dialog) is closed by its user at once.
    previousModal_ = fw::DesktopWindow::SetModalHook([](fw::DesktopWindow& dialog) { dialog.Close(); });
  }

  // The product's demonstration window, opened from its card, shown and
  // active; Nil (with a failure) when it did not open.
  template <typename W>
  W* OpenWindow(const QString& product) {
    W* w = OpenDemo<W>(product);
    EXPECT_NE(w, nullptr) << product.toStdString() << "'s window opens and becomes active";
    demo_ = w;
    for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
    return w;
  }
  fw::DesktopWindow* Demo() const { return demo_; }
  // The fake clock moved on, for what a row's input starts on a tween.
  void Pass(double milliseconds) { Advance(milliseconds); }

  // The handler under test: the first raise asks the user (or closes the
  // demonstration window itself); a raise after the close is counted.
  void Raised() {
    if (closed) {
      ++afterClose;
      return;
    }
    if (asked++) return;
    closewait::AskOrClose(demo_, GetParam().way == Way::ClosedByTheHandler, closed);
  }
  void After() {
    if (closed) ++afterClose;
  }
  // Another event of the control: the demonstration's handler stays, and a
  // raise after the close is counted.
  template <typename R, typename... A>
  void Count(fw::Event<R(A...)>& event) {
    event.AddHandler([this](A...) { After(); });
  }
  // The control's pointer and key events and its paints, counted after the
  // close beside the demonstration's handlers.
  void Follow(fw::DesktopUIControl* control) {
    Count(control->MouseUp);
    Count(control->KeyUp);
    control->installEventFilter(new PaintsAfter(closed, paintsAfterClose, control));
  }

  // The row: the input raises, the question comes up, the way ends it.
  void Check() {
    const WindowRow row = GetParam();
    const Rig rig = row.c.build(*this);
    ASSERT_NE(demo_, nullptr);
    ASSERT_NE(rig.control, nullptr);
    ASSERT_TRUE(demo_->isAncestorOf(rig.control)) << "the control stands in its demonstration window";
    CheckWays(*this, row.way, rig, demo_);
  }

  int asked = 0, afterClose = 0, paintsAfterClose = 0;
  bool closed = false;
  QObject* timers = new QObject;

 protected:
  void TearDown() override {
    rowinput::EndRow(timers, demo_);
    fw::DesktopWindow::SetModalHook(std::move(previousModal_));
    DemoFromMainWindow::TearDown();
  }

 private:
  QPointer<fw::DesktopWindow> demo_;
  fw::DesktopWindow::ModalHook previousModal_;
};

// The control of the demonstration window by name, followed; a click at p
// in it raises.
template <typename T>
Rig ClickedIn(RaiseClosedWindow& t, T* control, QPointF p) {
  if (!control) return {};
  t.Follow(control);
  return {control, ClickAt(control, p)};
}

template <typename T>
Rig KeyedIn(RaiseClosedWindow& t, T* control, int key, QString text = {}) {
  if (!control) return {};
  t.Follow(control);
  return {control, KeyInto(control, key, std::move(text))};
}

// Every case of a table, in each of the four ways.
template <std::size_t N>
std::vector<WindowRow> WindowRows(const WindowCase (&cases)[N]) {
  std::vector<WindowRow> rows;
  for (const WindowCase& c : cases)
    for (Way w : {Way::Answered, Way::ClosedDuringTheQuestion, Way::ClosedAfterTheRaise, Way::ClosedByTheHandler})
      rows.push_back({c, w});
  return rows;
}

inline std::string WindowRowName(const ::testing::TestParamInfo<WindowRow>& info) {
  return std::string(info.param.c.name) + "_" + Name(info.param.way);
}

}  // namespace raisesclosed
