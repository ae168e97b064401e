// Windows shown over a parent window (Show with a parent), one of them
// holding a web view, as the screen shows them: a hidden one leaves the
// parent as it was, and the parent's own repaints reach the screen. Needs an
// X server (test_fw_web_on_x); elsewhere the screen is the windows' buffers.

#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/ui/Place.h"
#include "framework/web/DesktopHTMLViewer.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/Wait.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace fw;

namespace {

QColor CentreOf(const QImage& image) { return image.pixelColor(image.width() / 2, image.height() / 2); }

class ChildWindowScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "the screen is an X server's";
    parent_ = window(300, 200, Color::RGB(240, 240, 200));
    parent_->Left(100);
    parent_->Top(100);
    parent_->Show();
    ASSERT_TRUE(kestova::test::WaitFor([&] { return parent_->windowHandle() && parent_->windowHandle()->isExposed(); }));
  }
  void TearDown() override {
    for (auto& w : windows_) delete w.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  DesktopWindow* window(int width, int height, Color background) {
    auto* w = new DesktopWindow;
    w->Type(DesktopWindow::Types::Floating);
    w->Width(width);
    w->Height(height);
    w->HasBackgroundColor(true);
    w->BackgroundColor(New<ColorGroup>(background));
    windows_.emplace_back(w);
    return w;
  }
  // Shows child over the parent's middle, waits until the screen shows it
  // there, and hides it again.
  void showAndHide(DesktopWindow* child, QColor shows, const char* step) {
    child->Left(parent_->Left() + 60);
    child->Top(parent_->Top() + 50);
    child->Show(parent_);
    ASSERT_TRUE(kestova::test::WaitFor([&] { return CentreOf(screenpixels::Over(child)) == shows; }))
        << step << ": the screen shows " << CentreOf(screenpixels::Over(child)).name().toStdString();
    child->Hide();
    QImage now = screenpixels::Over(parent_);
    kestova::test::WaitFor([&] { return (now = screenpixels::Over(parent_)) == before_; }, 3000);
    EXPECT_EQ(screenpixels::Apart(now, before_), 0) << step << ": pixels left on the parent";
  }

  DesktopWindow* parent_ = nullptr;
  QImage before_;
  std::vector<QPointer<DesktopWindow>> windows_;
};

// Showing a window that holds a web view over a plain one once left the
// plain one composing for a texture surface it did not have: whatever a
// window hidden later had covered stayed on the screen.
TEST_F(ChildWindowScreen, AHiddenWindowLeavesItsParentAsItWas) {
  DesktopWindow* web = window(150, 100, Color::RGB(255, 255, 255));
  auto* viewer = Place(new DesktopHTMLViewer, QStringLiteral("viewer"), 0, 0, 150, 100);
  web->AddControl(viewer);
  viewer->LoadPage(QStringLiteral("<html><body style='margin:0;background:#c00000'></body></html>"));
  ASSERT_TRUE(kestova::test::WaitFor([&] { return !viewer->IsLoading(); }));
  DesktopWindow* plain = window(150, 100, Color::RGB(0, 0, 200));

  before_ = screenpixels::Over(parent_);
  ASSERT_EQ(CentreOf(before_), QColor(240, 240, 200));
  ASSERT_NO_FATAL_FAILURE(showAndHide(web, QColor(192, 0, 0), "the web window"));
  ASSERT_NO_FATAL_FAILURE(showAndHide(plain, QColor(0, 0, 200), "a plain window after it"));
  ASSERT_NO_FATAL_FAILURE(showAndHide(web, QColor(192, 0, 0), "the web window again"));
  ASSERT_NO_FATAL_FAILURE(showAndHide(plain, QColor(0, 0, 200), "the plain window again"));

  // The parent's own repaint reaches the screen.
  parent_->BackgroundColor(New<ColorGroup>(Color::RGB(0, 160, 0)));
  EXPECT_TRUE(kestova::test::WaitFor([&] { return CentreOf(screenpixels::Over(parent_)) == QColor(0, 160, 0); }));
}

}  // namespace
