// A synchronous page call waits for its answer in a nested event loop; a
// timer that fires inside it may close the window, which deletes itself
// there with the viewer. The call then touches the viewer no more and
// unwinds its caller quietly: nothing is reported and nothing after the call
// runs. The guards: the same call with nothing closed answers as ever, and a
// window closed after the call closes as any window does.

#include "framework/core/Barrier.h"
#include "framework/core/Exceptions.h"
#include "framework/core/FreeAfterWaits.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/web/DesktopHTMLViewer.h"
#include "tests/support/Wait.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace syncwait {

using kestova::test::WaitFor;

enum class Closing { None, DuringTheCall, AfterTheCall };

struct SyncCase {
  const char* name;
  Closing closing;
};

class SyncCallWait : public ::testing::TestWithParam<SyncCase> {
 protected:
  void SetUp() override {
    previous_ = fw::Barrier::SetReporter([this](const fw::RuntimeException& e) {
      reported_.push_back(e.Message().toStdString());
      return true;
    });
    window_ = new fw::DesktopWindow;
    window_->Width(400);
    window_->Height(300);
    viewer_ = new fw::DesktopHTMLViewer;
    viewer_->Left(0);
    viewer_->Top(0);
    viewer_->Width(400);
    viewer_->Height(300);
    window_->AddControl(viewer_);
    int completed = 0;
    viewer_->DocumentComplete = [&completed](const QString&) { ++completed; };
    window_->Show();
    viewer_->LoadPage(QStringLiteral("<html><body></body></html>"), nullptr);
    ASSERT_TRUE(WaitFor([&] { return completed > 0; })) << "the page never completed";
    viewer_->DocumentComplete = nullptr;
  }
  void TearDown() override {
    delete window_.data();
    fw::Barrier::SetReporter(std::move(previous_));
  }

  QPointer<fw::DesktopWindow> window_;
  QPointer<fw::DesktopHTMLViewer> viewer_;
  std::vector<std::string> reported_;
  fw::Barrier::Reporter previous_;
};

TEST_P(SyncCallWait, AViewerGoneDuringTheCallIsTouchedNoMoreAndNothingIsReported) {
  const Closing closing = GetParam().closing;
  // The page is busy for a while, so the answer comes after the timer.
  const QString script = QStringLiteral("(function () { var t = Date.now(); while (Date.now() - t < 300) {} return 7; })()");
  if (closing == Closing::DuringTheCall) QTimer::singleShot(20, window_, [this] { window_->Close(); });
  bool after = false;
  fw::Variant answer;
  fw::Barrier::Guard([&] {
    answer = viewer_->ExecuteJavaScriptSyncValue(script, kestova::test::TestWaitMilliseconds());
    after = true;
    if (closing == Closing::AfterTheCall) window_->Close();
  });
  EXPECT_TRUE(reported_.empty()) << reported_.front();
  if (closing == Closing::DuringTheCall) {
    EXPECT_TRUE(!viewer_ || fw::Closed(viewer_)) << "the viewer closed with its window";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(viewer_) << "and is freed once the call's handler is through";
    EXPECT_FALSE(after) << "nothing after the call ran";
    return;
  }
  EXPECT_TRUE(after);
  EXPECT_EQ(answer.IntegerValue(), 7);
  if (closing == Closing::AfterTheCall) {
    // Closed from the handler, it is freed once the handler is through: the
    // test runs no event loop, so the deletion is asked for here.
    EXPECT_TRUE(!window_ || window_->IsClosed());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window_);
  }
}

INSTANTIATE_TEST_SUITE_P(Closings, SyncCallWait,
                         ::testing::Values(SyncCase{"NotClosed", Closing::None},
                                           SyncCase{"ClosedDuringTheCall", Closing::DuringTheCall},
                                           SyncCase{"ClosedAfterTheCall", Closing::AfterTheCall}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace syncwait
