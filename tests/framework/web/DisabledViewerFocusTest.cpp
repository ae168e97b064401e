// A focused HTML viewer disabled and enabled again, in a window of ours with
// a field before it and one after: the focus leaves the viewer as for a
// hide (to no control, never on along the chain), and the viewer has it back
// when enabled again before the user worked elsewhere.

#include "framework/ui/DesktopTextField.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/web/DesktopHTMLViewer.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace fw;

namespace {

bool waitFor(const std::function<bool()>& cond, int milliseconds = kestova::test::TestWaitMilliseconds()) {
  return kestova::test::WaitFor(cond, milliseconds);
}

class DisabledViewer : public ::testing::TestWithParam<bool> {
 protected:
  void TearDown() override { delete window.data(); }
  QPointer<DesktopWindow> window;
};

// Param: the user clicks the field after the viewer while it is disabled.
TEST_P(DisabledViewer, LeavesAsAHideAndHasTheFocusBack) {
  const bool pressElsewhere = GetParam();
  window = new DesktopWindow;
  window->Width(400);
  window->Height(300);
  const auto field = [this](int y, const char* text) {
    auto* f = window->AddNew<DesktopTextField>();
    f->setGeometry(10, y, 120, 22);
    f->Text(QString::fromLatin1(text));
    return f;
  };
  DesktopTextField* before = field(10, "Before");
  auto* viewer = window->AddNew<DesktopHTMLViewer>();
  viewer->setGeometry(10, 40, 300, 200);
  int completed = 0;
  viewer->DocumentComplete = [&completed](const QString&) { ++completed; };
  DesktopTextField* after = field(250, "After");
  window->Show();
  QApplication::setActiveWindow(window);
  ASSERT_TRUE(waitFor([this] { return window->isActiveWindow(); }));
  viewer->LoadPage(QStringLiteral("<html><body><input id='i'></body></html>"));
  ASSERT_TRUE(waitFor([&completed] { return completed > 0; })) << "the page never completed";
  realinput::Click(before, {110, 11});
  ASSERT_TRUE(before->HasFocus());
  // The user clicks into the page.
  realinput::Click(viewer, {150, 100});
  const auto inViewer = [viewer] {
    QWidget* f = QApplication::focusWidget();
    return f && (f == viewer || viewer->isAncestorOf(f));
  };
  ASSERT_TRUE(waitFor(inViewer)) << "the viewer took the focus";

  viewer->Enabled(false);
  EXPECT_EQ(QApplication::focusWidget(), nullptr)
      << "the focus went on to " << QApplication::focusWidget()->metaObject()->className();
  if (pressElsewhere) realinput::Click(after, {110, 11});
  viewer->Enabled(true);
  QCoreApplication::processEvents();
  if (pressElsewhere) {
    EXPECT_TRUE(after->HasFocus());
  } else {
    EXPECT_TRUE(inViewer()) << "the viewer has the focus back";
  }
  EXPECT_EQ(before->Text(), "Before");
}

INSTANTIATE_TEST_SUITE_P(Cases, DisabledViewer, ::testing::Bool(), [](const auto& info) {
  return std::string(info.param ? "AfterAPressElsewhere" : "EnabledAgainAtOnce");
});

}  // namespace
