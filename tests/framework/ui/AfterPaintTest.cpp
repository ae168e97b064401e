// The work a paint defers (AfterPaint): it runs once the window's repaint is
// through, so a program's handler it raises may ask its user (a modal
// question with a loop of its own) without a recursive repaint; and it still
// runs once per paint, in the order asked for, at scale factors 1 and 2.

#include "UiTestHelpers.h"

#include "framework/graphics/Graphics.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopWindow.h"
#include "tests/support/ControlTest.h"

#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qwindowsysteminterface.h>

#include <optional>
#include <vector>

using namespace fw;

namespace {

// Counts Qt's complaints about painting while they are being made.
class PaintWarnings {
 public:
  PaintWarnings() : previous_(qInstallMessageHandler(&PaintWarnings::Handle)) { count() = 0; }
  ~PaintWarnings() { qInstallMessageHandler(previous_); }
  static int& count() {
    static int n = 0;
    return n;
  }

 private:
  static void Handle(QtMsgType, const QMessageLogContext&, const QString& text) {
    if (text.contains(QStringLiteral("paint"), Qt::CaseInsensitive)) ++count();
  }
  QtMessageHandler previous_;
};

// A question a handler asks its user over w: the window repaints under it
// (the canvas refreshed), and the user answers once it has, or after three
// seconds; paintsDuringQuestion says how many paints came meanwhile.
void AskWhileItRepaints(DesktopWindow* w, DesktopCanvas* canvas, const QString& title, const int& paints,
                        int& paintsDuringQuestion) {
  const int before = paints;
  QMessageBox box(QMessageBox::Question, title, QStringLiteral("Keep it?"), QMessageBox::Yes | QMessageBox::No, w);
  QPointer<QMessageBox> open(&box);
  QTimer watch;
  int polls = 0;
  QObject::connect(&watch, &QTimer::timeout, &box, [&, open] {
    if (polls++ == 0) canvas->Refresh();
    paintsDuringQuestion = paints - before;
    if ((paintsDuringQuestion > 0 || polls > 300) && open) open->done(QMessageBox::Yes);
  });
  watch.start(10);
  box.exec();
}

class AfterPaintWork : public uitest::WindowTest, public ::testing::WithParamInterface<double> {
 protected:
  void SetUp() override { scale_.emplace(GetParam()); }
  void TearDown() override {
    uitest::WindowTest::TearDown();
    scale_.reset();
  }
  // The question asked from the work after a paint of a canvas on a new
  // window, the canvas added before or after the window shows.
  void askFromTheWorkAfterAPaint(bool addedToTheShownWindow);
  std::optional<kestova::test::EffectiveScale> scale_;
};

// A handler raised from the work after a paint opens a real message box;
// the user answers it. It runs outside every paint, the window repaints
// under the question, and Qt reports no recursive repaint: with the control
// on the window before it shows, and on a window shown with no control
// before it (its repaints watched from the control's showing on).
TEST_P(AfterPaintWork, AHandlerItRaisesMayAskTheUser) {
  for (const bool addedToTheShownWindow : {false, true}) {
    SCOPED_TRACE(addedToTheShownWindow ? "added to the shown window" : "added before showing");
    askFromTheWorkAfterAPaint(addedToTheShownWindow);
  }
}

void AfterPaintWork::askFromTheWorkAfterAPaint(bool addedToTheShownWindow) {
  PaintWarnings warnings;
  DesktopWindow* w = NewWindow(240, 160);
  if (addedToTheShownWindow) {
    ASSERT_TRUE(ShowActive(w));
  }
  auto* canvas = new DesktopCanvas;
  canvas->setGeometry(10, 10, 100, 60);
  w->AddControl(canvas);
  int paints = 0, asked = 0, paintsDuringQuestion = 0;
  bool askedInsidePaint = true, deferNext = false;
  std::function<void()> handler = [&] {
    ++asked;
    askedInsidePaint = canvas->IsPainting();
    AskWhileItRepaints(w, canvas, QStringLiteral("Height"), paints, paintsDuringQuestion);
  };
  canvas->Paint = [&](Graphics&, const std::vector<Rect>&) {
    ++paints;
    if (deferNext) {
      deferNext = false;
      canvas->AfterPaint([&] { handler(); });
    }
  };
  if (!addedToTheShownWindow) {
    ASSERT_TRUE(ShowActive(w));
  }
  ASSERT_TRUE(uitest::WaitUntil([&] { return paints > 0; }));
  deferNext = true;
  canvas->Refresh();
  ASSERT_TRUE(uitest::WaitUntil([&] { return asked > 0; }));
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(askedInsidePaint);
  EXPECT_GT(paintsDuringQuestion, 0);
  EXPECT_EQ(PaintWarnings::count(), 0);
  // The same when the paint was immediate.
  deferNext = true;
  canvas->Refresh(true);
  EXPECT_EQ(asked, 2);  // before Refresh returns
  EXPECT_FALSE(askedInsidePaint);
  EXPECT_EQ(PaintWarnings::count(), 0);
}

// The window resized by its user is repainted inside the delivery of its
// resize, with no update request: the work of that repaint's paints waits
// until the resize is through, and a handler it raises may ask the user
// there (no recursive repaint of the window the resize still paints).
TEST_P(AfterPaintWork, AHandlerItRaisesMayAskTheUserAfterAResize) {
  PaintWarnings warnings;
  DesktopWindow* w = NewWindow(240, 160);
  auto* canvas = new DesktopCanvas;
  canvas->LockLeft(true);
  canvas->LockTop(true);
  canvas->LockRight(true);
  canvas->LockBottom(true);
  canvas->Left(10);
  canvas->Top(10);
  canvas->Width(100);
  canvas->Height(60);
  w->AddControl(canvas);
  int paints = 0, asked = 0, paintsDuringQuestion = 0;
  bool askedInsidePaint = true, deferNext = false;
  canvas->Paint = [&](Graphics&, const std::vector<Rect>&) {
    ++paints;
    if (!deferNext) return;
    deferNext = false;
    canvas->AfterPaint([&] {
      ++asked;
      askedInsidePaint = canvas->IsPainting();
      AskWhileItRepaints(w, canvas, QStringLiteral("Size"), paints, paintsDuringQuestion);
    });
  };
  ASSERT_TRUE(ShowActive(w));
  ASSERT_TRUE(uitest::WaitUntil([&] { return paints > 0; }));
  QWindow* handle = w->windowHandle();
  ASSERT_NE(handle, nullptr);
  deferNext = true;
  // As the window system reports a drag of the frame: delivered at once.
  QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::SynchronousDelivery>(
      handle, QHighDpi::toNativePixels(QRect(handle->geometry().topLeft(), QSize(320, 220)), handle));
  ASSERT_TRUE(uitest::WaitUntil([&] { return asked > 0; }));
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(askedInsidePaint);
  EXPECT_GT(paintsDuringQuestion, 0);
  EXPECT_EQ(PaintWarnings::count(), 0);
  EXPECT_EQ(canvas->Width(), 180) << "the canvas followed the window";
}

// Each paint's work runs once, in the order asked for, outside the paint.
TEST_P(AfterPaintWork, RunsOncePerPaintInOrder) {
  DesktopWindow* w = NewWindow(240, 160);
  auto* first = new DesktopCanvas;
  first->setGeometry(10, 10, 60, 40);
  w->AddControl(first);
  auto* second = new DesktopCanvas;
  second->setGeometry(100, 10, 60, 40);
  w->AddControl(second);
  std::vector<QString> ran;
  int firstPaints = 0, secondPaints = 0;
  bool insidePaint = false;
  first->Paint = [&](Graphics&, const std::vector<Rect>&) {
    const int n = ++firstPaints;
    first->AfterPaint([&, n] {
      insidePaint = insidePaint || first->IsPainting() || second->IsPainting();
      ran.push_back(QStringLiteral("first a%1").arg(n));
    });
    first->AfterPaint([&, n] { ran.push_back(QStringLiteral("first b%1").arg(n)); });
  };
  second->Paint = [&](Graphics&, const std::vector<Rect>&) {
    const int n = ++secondPaints;
    second->AfterPaint([&, n] { ran.push_back(QStringLiteral("second %1").arg(n)); });
  };
  ASSERT_TRUE(ShowActive(w));
  ASSERT_TRUE(uitest::WaitUntil([&] { return firstPaints > 0 && secondPaints > 0 && ran.size() >= 3; }));
  // Settled: as many runs as paints asked for.
  ASSERT_TRUE(uitest::WaitUntil([&] { return ran.size() == size_t(2 * firstPaints + secondPaints); }));
  ran.clear();
  firstPaints = secondPaints = 0;
  first->Refresh(true);
  EXPECT_EQ(ran, (std::vector<QString>{QStringLiteral("first a1"), QStringLiteral("first b1")}));
  first->Refresh(true);
  EXPECT_EQ(ran.size(), 4u);
  EXPECT_FALSE(insidePaint);
  // Outside any paint the work runs at once.
  bool atOnce = false;
  first->AfterPaint([&] { atOnce = true; });
  EXPECT_TRUE(atOnce);
}

INSTANTIATE_TEST_SUITE_P(Scales, AfterPaintWork, ::testing::Values(1.0, 2.0),
                         [](const ::testing::TestParamInfo<double>& info) {
                           return info.param == 1.0 ? std::string("At1") : std::string("At2");
                         });

}  // namespace
