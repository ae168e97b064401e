// A row dragged out of a list runs the platform's drag loop; a timer inside
// it may close the list's window, or take the list out of its window. The
// drag then ends at once (the loop would otherwise wait for a release the
// hidden window never gets), nothing is freed under it, and nothing is
// raised after the close; the list and its window are freed once the press
// is through. The guard: with nothing closed, the release ends the drag and
// the list stands. Real presses and moves on a shown window, on an X server
// (the offscreen platform runs no drag loop).

#include "framework/listbox/DesktopListBox.h"
#include "tests/support/ControlTest.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QCoreApplication>
#include <QDrag>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>

#include <ostream>

namespace rowdragclosed {
namespace {

using fw::DesktopListBox;

enum class Way { Released, WindowClosed, ListClosed };

const char* Name(Way w) {
  switch (w) {
    case Way::Released: return "Released";
    case Way::WindowClosed: return "WindowClosed";
    case Way::ListClosed: break;
  }
  return "ListClosed";
}

class RowDragClosed : public kestova::test::ControlTest, public ::testing::WithParamInterface<Way> {
 protected:
  void TearDown() override {
    delete timers;
    ControlTest::TearDown();
  }
  QObject* timers = new QObject;
};

TEST_P(RowDragClosed, TheDragEndsAndNothingIsFreedUnderIt) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "a drag loop runs on X";
  const Way way = GetParam();
  auto* list = Add<DesktopListBox>(10, 10, 240, 200);
  for (int i = 0; i < 6; ++i) list->AddRow(QStringLiteral("r%1").arg(i));
  list->AllowRowReordering(true);
  Open();
  ASSERT_TRUE(kestova::test::WaitFor([this] { return window_->isActiveWindow(); }, 5000));
  QPointer<fw::DesktopWindow> window(window_);
  QPointer<DesktopListBox> held(list);
  bool closed = false;
  int raisedAfterClose = 0;
  const auto raised = [&] {
    if (closed) ++raisedAfterClose;
  };
  list->SelectionChanged = [&] { raised(); };
  list->DragReorderRows = [&](int64_t, int64_t) {
    raised();
    return false;
  };
  list->MouseUp = [&](double, double) { raised(); };
  const int rh = list->RowHeight();
  const QPointF from(40, rh * 0.5), to(40, rh * 4.6);
  // Inside the drag's loop: the window or the list closes, or the button
  // is let go; a bound cancels a drag that would not end.
  bool inLoop = false, cancelledByBound = false;
  QTimer::singleShot(50, timers, [&] {
    inLoop = true;
    if (way == Way::Released) {
      realinput::Move(list, to);
      realinput::Release(list, to);
      return;
    }
    closed = true;
    if (way == Way::WindowClosed) window->Close();
    else list->Close();
  });
  QTimer::singleShot(3000, timers, [&] {
    cancelledByBound = true;
    QDrag::cancel();
  });
  realinput::Press(list, from);
  realinput::Move(list, from + QPointF(0, 8));  // past the drag distance: the loop runs here
  EXPECT_TRUE(inLoop) << "the drag ran its loop";
  EXPECT_FALSE(cancelledByBound) << "the drag ended by itself";
  if (held) realinput::Release(list, from + QPointF(0, 8));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
  EXPECT_EQ(raisedAfterClose, 0) << "nothing is raised after the close";
  if (way == Way::Released) {
    EXPECT_TRUE(held && window && window->isVisible()) << "nothing closed";
    return;
  }
  EXPECT_FALSE(held) << "the list is freed once the press is through";
  EXPECT_EQ(bool(window), way == Way::ListClosed);
}

INSTANTIATE_TEST_SUITE_P(Ways, RowDragClosed, ::testing::Values(Way::Released, Way::WindowClosed, Way::ListClosed),
                         [](const ::testing::TestParamInfo<Way>& info) { return std::string(Name(info.param)); });

}  // namespace
}  // namespace rowdragclosed
