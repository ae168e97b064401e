// One press on a page may make two page calls (a button's click, then its
// container's, as the click bubbles). Their handlers run one at a time, as
// the events of one press of a drawn control do: a handler that asks its
// user, or waits for a script's result, runs its loop to the end before the
// next call's handler starts, and each answer reaches the page, in order.
// A window closed during the question raises nothing after; closed by the
// handler itself, neither.

#include "framework/core/Barrier.h"
#include "framework/core/Exceptions.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/ui/MessageDialog.h"
#include "framework/web/DesktopHTMLViewer.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pagecallorder {

using kestova::test::WaitFor;

// What the first call's handler does.
enum class First { Returns, AsksAnsweredYes, AsksAnsweredNo, WaitsForAScript, AsksAndTheWindowCloses, ClosesTheWindow };

struct OrderCase {
  const char* name;
  First first;
};

// A button inside a panel: a click on the button calls 'first', then, as
// it bubbles, the panel calls 'second'; each answer is kept in the page.
const char* const kPage = R"HTML(<html><body style='margin:0'>
<div id='panel' style='position:absolute;left:0;top:0;width:400px;height:300px'>
  <button id='add' style='position:absolute;left:50px;top:50px;width:120px;height:40px'>Add</button>
</div>
<script>
window.answers = [];
document.getElementById('add').addEventListener('click', function () {
  executeInHost('first').then(function (r) { answers.push('first:' + r); });
});
document.getElementById('panel').addEventListener('click', function () {
  executeInHost('second').then(function (r) { answers.push('second:' + r); });
});
requestAnimationFrame(function () { requestAnimationFrame(function () { executeInHost('shown'); }); });
</script></body></html>)HTML";

class PageCallOrder : public ::testing::TestWithParam<OrderCase> {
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
    viewer_->JavaScriptRequest = [this](const QString& method, const QStringList&, const QString&) {
      return handle(method);
    };
    window_->Show();
    viewer_->LoadPage(QString::fromUtf8(kPage), nullptr);
    ASSERT_TRUE(WaitFor([&] { return shown_; })) << "the page never showed";
    log_.clear();
  }
  void TearDown() override {
    delete timers_;
    if (realinput::detail::Held() & Qt::LeftButton) realinput::detail::Held() = Qt::NoButton;
    delete window_.data();
    fw::Barrier::SetReporter(std::move(previous_));
  }

  // The program's handler of every page call; its log says where each
  // call's handler began and ended.
  QString handle(const QString& method) {
    if (method == QLatin1String("shown")) {
      shown_ = true;
      return {};
    }
    log_.push_back("begin " + method.toStdString());
    QString answer = method;
    if (method == QLatin1String("first")) {
      switch (GetParam().first) {
        case First::Returns: break;
        case First::AsksAnsweredYes: answer = ask(QStringLiteral("Yes"), false); break;
        case First::AsksAnsweredNo: answer = ask(QStringLiteral("No"), false); break;
        case First::AsksAndTheWindowCloses: answer = ask(QStringLiteral("Yes"), true); break;
        case First::WaitsForAScript:
          // The page is busy a while, so the second call is sent meanwhile.
          answer = viewer_->ExecuteJavaScriptSync(
              QStringLiteral("(function () { var t = Date.now(); while (Date.now() - t < 200) {} return 'script'; })()"));
          break;
        case First::ClosesTheWindow:
          closed_ = true;
          window_->Close();
          break;
      }
    }
    log_.push_back("end " + method.toStdString());
    return answer;
  }

  // A question with the buttons Yes and No; the user presses press once it
  // is up, after closing the window (closes). The caption pressed.
  QString ask(const QString& press, bool closes) {
    auto* poll = new QTimer(timers_);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [this, poll, press, closes] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      poll->stop();
      if (closes) {
        closed_ = true;
        window_->Close();
      }
      // A while up, so that what the page sent meanwhile has come.
      QPointer<QMessageBox> held(box);
      QTimer::singleShot(100, timers_, [held, press] {
        if (!held) return;
        for (QAbstractButton* button : held->buttons())
          if (button->text() == press) return button->click();
      });
    });
    poll->start();
    fw::MessageDialog dialog;
    dialog.Message(QStringLiteral("Add a card?"));
    dialog.ActionButton().Caption(QStringLiteral("Yes"));
    dialog.CancelButton().Caption(QStringLiteral("No"));
    dialog.CancelButton().Visible(true);
    const fw::MessageDialogButton* pressed = dialog.ShowModal();
    return pressed ? pressed->Caption() : QString();
  }

  QString answers() { return viewer_->ExecuteJavaScriptSync(QStringLiteral("answers.join(',')")); }

  QPointer<fw::DesktopWindow> window_;
  QPointer<fw::DesktopHTMLViewer> viewer_;
  QObject* timers_ = new QObject;
  std::vector<std::string> log_;
  bool shown_ = false;
  bool closed_ = false;
  std::vector<std::string> reported_;
  fw::Barrier::Reporter previous_;
};

TEST_P(PageCallOrder, TheSecondCallOfAPressIsHandledOnceTheFirstsHandlerReturned) {
  const First first = GetParam().first;
  const QPointF at(110, 70);  // the button's middle
  realinput::Move(viewer_, at - QPointF(4, 0));
  realinput::Move(viewer_, at);
  QCoreApplication::processEvents();
  realinput::Click(viewer_, at);

  const bool closes = first == First::AsksAndTheWindowCloses || first == First::ClosesTheWindow;
  if (closes) {
    ASSERT_TRUE(WaitFor([&] { return log_.size() >= 2 && !window_; }))
        << "the first call's handler ran and the closed window was freed";
    EXPECT_EQ(log_, (std::vector<std::string>{"begin first", "end first"})) << "nothing raised after the close";
    EXPECT_TRUE(reported_.empty()) << reported_.front();
    return;
  }

  ASSERT_TRUE(WaitFor([&] { return log_.size() >= 4; })) << "both calls were handled";
  EXPECT_EQ(log_, (std::vector<std::string>{"begin first", "end first", "begin second", "end second"}));
  const QString firstAnswer = first == First::AsksAnsweredYes  ? QStringLiteral("Yes")
                              : first == First::AsksAnsweredNo  ? QStringLiteral("No")
                              : first == First::WaitsForAScript ? QStringLiteral("script")
                                                                : QStringLiteral("first");
  const QString expected = QStringLiteral("first:") + firstAnswer + QStringLiteral(",second:second");
  EXPECT_TRUE(WaitFor([&] { return answers() == expected; }))
      << "each answer reached the page, in order: " << answers().toStdString();
  EXPECT_TRUE(reported_.empty()) << reported_.front();
}

INSTANTIATE_TEST_SUITE_P(
    Handlers, PageCallOrder,
    ::testing::Values(OrderCase{"Returns", First::Returns}, OrderCase{"AsksAnsweredYes", First::AsksAnsweredYes},
                      OrderCase{"AsksAnsweredNo", First::AsksAnsweredNo},
                      OrderCase{"WaitsForAScript", First::WaitsForAScript},
                      OrderCase{"AsksAndTheWindowCloses", First::AsksAndTheWindowCloses},
                      OrderCase{"ClosesTheWindow", First::ClosesTheWindow}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace pagecallorder
