// The faceless control (on a window, gone with it, closed once) and the
// progress bar (a Double value shown within 0 .. Maximum).

#include "UiTestHelpers.h"

#include "framework/ui/DesktopControl.h"
#include "framework/ui/DesktopProgressBar.h"
#include "framework/ui/DesktopWindow.h"

#include <QCoreApplication>
#include <QPointer>
#include <QProgressBar>

using namespace fw;
using uitest::WindowTest;

using FacelessAndProgress = WindowTest;

TEST_F(FacelessAndProgress, AFacelessControlSitsOnItsWindowAndClosesOnce) {
  DesktopWindow* window = NewWindow();
  QPointer<DesktopControl> control = new DesktopControl;
  EXPECT_EQ(control->Window(), nullptr);
  control->Window(window);
  EXPECT_EQ(control->Window(), window);
  EXPECT_EQ(control->parent(), window);
  int closings = 0;
  control->Closing = [&] { ++closings; };
  control->Close();
  control->Close();
  EXPECT_EQ(closings, 1);
  EXPECT_TRUE(control->IsClosed());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(control.isNull());
}

TEST_F(FacelessAndProgress, AFacelessControlGoesWithItsWindow) {
  auto* window = new DesktopWindow;
  QPointer<DesktopControl> control = new DesktopControl;
  control->Window(window);
  delete window;
  EXPECT_TRUE(control.isNull());
}

TEST_F(FacelessAndProgress, AProgressBarKeepsItsDoubleAndShowsItInRange) {
  auto* bar = NewWindow()->AddNew<DesktopProgressBar>();
  auto* native = bar->findChild<QProgressBar*>();
  ASSERT_NE(native, nullptr);
  EXPECT_EQ(bar->Maximum(), 100);
  bar->Value(75.25);
  EXPECT_EQ(bar->Value(), 75.25);
  EXPECT_DOUBLE_EQ(double(native->value()) / native->maximum(), 0.7525);
  bar->Value(-3);  // kept, drawn empty
  EXPECT_EQ(bar->Value(), -3);
  EXPECT_EQ(native->value(), 0);
  bar->Value(250);
  EXPECT_EQ(native->value(), native->maximum());
  bar->Maximum(-5);
  EXPECT_EQ(bar->Maximum(), 0);
}
