// Framework services the styled button relies on: an immediate refresh asked
// during a paint, the displays' colour depth, and key presses counted once
// per key-down.

#include "UiTestHelpers.h"

#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopDisplay.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/ui/Keyboard.h"

#include <QKeyEvent>

using namespace fw;
using uitest::WindowTest;

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

class DisplaySource {
 public:
  explicit DisplaySource(DesktopDisplay::Source s) : previous_(DesktopDisplay::SetDisplaySource(std::move(s))) {}
  ~DisplaySource() { DesktopDisplay::SetDisplaySource(std::move(previous_)); }

 private:
  DesktopDisplay::Source previous_;
};

}  // namespace

using RefreshDuringPaint = WindowTest;

// Refresh(true) from inside Paint, or from the work after it, must not paint
// inside the paint (Qt would refuse a recursive repaint): it becomes one
// queued paint.
TEST_F(RefreshDuringPaint, AnImmediateRefreshBecomesOneQueuedPaint) {
  for (bool after : {false, true}) {
    SCOPED_TRACE(after ? "after the paint" : "inside the paint");
    DesktopWindow* w = NewWindow();
    auto* canvas = w->AddNew<DesktopCanvas>();
    canvas->Width(50);
    canvas->Height(40);
    ASSERT_TRUE(ShowActive(w));
    QCoreApplication::processEvents();
    PaintCounter counter(canvas);
    int depth = 0, deepest = 0, asks = 1;
    canvas->Paint = [&](Graphics&, const std::vector<Rect>&) {
      deepest = std::max(deepest, ++depth);
      if (asks > 0) {
        --asks;
        if (after) canvas->AfterPaint([&] { canvas->Refresh(true); });
        else canvas->Refresh(true);
      }
      --depth;
    };
    canvas->Refresh(true);  // outside any paint: at once
    EXPECT_EQ(counter.paints, 1);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 2);
    EXPECT_EQ(deepest, 1);
  }
}

TEST(DisplayColorDepth, FromTheSourceAnd32WithoutADisplay) {
  {
    DisplaySource one([] {
      return std::vector<DesktopDisplay::Description>{{{0, 0, 640, 480}, {0, 0, 640, 480}, 1.0, 16},
                                                      {{640, 0, 640, 480}, {640, 0, 640, 480}, 1.0, 24}};
    });
    EXPECT_EQ(DesktopDisplay::DisplayAt(1)->ColorDepth(), 24);
    EXPECT_EQ(DesktopDisplay::MainColorDepth(), 16);
  }
  {
    DisplaySource none([] { return std::vector<DesktopDisplay::Description>{}; });
    EXPECT_EQ(DesktopDisplay::MainColorDepth(), 32);
  }
  // A description that leaves the depth out has 32.
  DesktopDisplay::Description d{{0, 0, 1, 1}, {0, 0, 1, 1}, 2.0};
  EXPECT_EQ(d.colorDepth, 32);
  // The system's displays report their own depth.
  if (DesktopDisplay::DisplayCount() > 0) {
    EXPECT_GT(DesktopDisplay::DisplayAt(0)->ColorDepth(), 0);
  }
}

TEST_F(WindowTest, KeyPressesAreCountedOncePerKeyDown) {
  DesktopWindow* w = NewWindow();
  auto* canvas = w->AddNew<DesktopCanvas>();
  Keyboard::StartTracking();
  const int64_t before = Keyboard::AsyncKeyPressCount(Keyboard::KeyEscape);
  uitest::Key(canvas, Qt::Key_Escape, "\x1b", Qt::NoModifier, /*release=*/false);
  EXPECT_EQ(Keyboard::AsyncKeyPressCount(Keyboard::KeyEscape), before + 1);
  // Auto-repeat and a press seen again while the key is down are the same key-down.
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b", /*autorep=*/true);
  QApplication::sendEvent(canvas, &repeat);
  uitest::Key(canvas, Qt::Key_Escape, "\x1b", Qt::NoModifier, /*release=*/false);
  EXPECT_EQ(Keyboard::AsyncKeyPressCount(Keyboard::KeyEscape), before + 1);
  // X repeats a held key as a release and a press at one moment, which Qt
  // does not always flag: the same key-down, still down.
  QKeyEvent repeatUp(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier, "\x1b");
  QKeyEvent repeatDown(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b");
  repeatUp.setTimestamp(4242);
  repeatDown.setTimestamp(4242);
  QApplication::sendEvent(canvas, &repeatUp);
  QApplication::sendEvent(canvas, &repeatDown);
  EXPECT_EQ(Keyboard::AsyncKeyPressCount(Keyboard::KeyEscape), before + 1);
  EXPECT_TRUE(Keyboard::AsyncKeyDown(Keyboard::KeyEscape));
  QKeyEvent up(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier, "\x1b");
  QApplication::sendEvent(canvas, &up);
  // A press and release between two polls still counts.
  uitest::Key(canvas, Qt::Key_Escape, "\x1b");
  EXPECT_EQ(Keyboard::AsyncKeyPressCount(Keyboard::KeyEscape), before + 2);
  EXPECT_FALSE(Keyboard::AsyncKeyDown(Keyboard::KeyEscape));
  EXPECT_EQ(Keyboard::AsyncKeyPressCount(-7), 0);
}
