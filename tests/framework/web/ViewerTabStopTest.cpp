// An HTML viewer's AllowFocus and AllowTabStop hold for its page too: in a
// window with a field before the viewer and one after, Tab from the first
// field reaches the viewer only when it allows both, and a click into the
// page focuses it unless it allows no focus. The engine makes the page's
// input widget (which the viewer hands its focus to) when it needs it, so
// each setting is made before the page loads and again after it, and for a
// viewer without a page added to the window once it shows. Tab from the last
// field goes back to the first: the viewer is one stop, at its place.

#include "framework/ui/DesktopTextField.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/web/DesktopHTMLViewer.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QApplication>
#include <QPointer>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace fw;

namespace {

struct Setting {
  const char* name;
  bool allowFocus, allowTabStop;
  bool afterLoad;     // set once the page has loaded, not before
  bool tabReaches;    // Tab from the first field lands on the viewer
  bool clickFocuses;  // a click into the page gives the viewer the focus
  bool withoutPage = false;  // no page, and the viewer added once the window shows
};

void PrintTo(const Setting& s, std::ostream* os) { *os << s.name; }

class ViewerTabStop : public ::testing::TestWithParam<Setting> {
 protected:
  void TearDown() override { delete window.data(); }
  QPointer<DesktopWindow> window;
};

TEST_P(ViewerTabStop, TabAndClickFollowTheSettings) {
  const Setting& s = GetParam();
  window = new DesktopWindow;
  window->Width(400);
  window->Height(300);
  const auto field = [this](int y, const char* name) {
    auto* f = window->AddNew<DesktopTextField>();
    f->setGeometry(10, y, 120, 22);
    f->Name(QString::fromLatin1(name));
    return f;
  };
  DesktopTextField* before = field(10, "before");
  DesktopTextField* after = field(250, "after");
  int completed = 0;
  const auto makeViewer = [&] {
    auto* v = new DesktopHTMLViewer;
    v->Name(QStringLiteral("viewer"));
    v->Left(10);
    v->Top(40);
    v->Width(300);
    v->Height(200);
    v->TabIndex(1);
    v->DocumentComplete = [&completed](const QString&) { ++completed; };
    v->AllowFocus(s.allowFocus);
    v->AllowTabStop(s.allowTabStop);
    return v;
  };
  before->TabIndex(0);
  after->TabIndex(2);
  DesktopHTMLViewer* viewer = nullptr;
  if (!s.withoutPage) {
    viewer = makeViewer();
    if (s.afterLoad) {
      viewer->AllowFocus(true);
      viewer->AllowTabStop(true);
    }
    window->AddControl(viewer);
  }
  window->Show();
  QApplication::setActiveWindow(window);
  ASSERT_TRUE(kestova::test::WaitFor([this] { return window->isActiveWindow(); }));
  if (s.withoutPage) {
    viewer = makeViewer();
    window->AddControl(viewer);
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  } else {
    viewer->LoadPage(QStringLiteral("<html><body><input id='i'></body></html>"));
    ASSERT_TRUE(kestova::test::WaitFor([&completed] { return completed > 0; })) << "the page never completed";
    if (s.afterLoad) {
      viewer->AllowFocus(s.allowFocus);
      viewer->AllowTabStop(s.allowTabStop);
    }
  }
  const auto inViewer = [viewer] {
    QWidget* f = QApplication::focusWidget();
    return f && (f == viewer || viewer->isAncestorOf(f));
  };

  realinput::Click(before, {110, 11});
  ASSERT_TRUE(before->HasFocus());
  realinput::Key(window, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
  QCoreApplication::processEvents();
  if (s.tabReaches) {
    EXPECT_TRUE(inViewer()) << "Tab reached the viewer";
  } else {
    EXPECT_TRUE(after->HasFocus()) << "Tab passed the viewer over";
  }

  // Round the window: from the last field Tab goes back to the first; the
  // viewer is reached at its place only, not again behind the last field.
  realinput::Click(after, {110, 11});
  ASSERT_TRUE(after->HasFocus());
  realinput::Key(window, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
  QCoreApplication::processEvents();
  EXPECT_TRUE(before->HasFocus()) << "Tab from the last field went back to the first";

  if (s.withoutPage) return;
  realinput::Click(before, {110, 11});
  ASSERT_TRUE(before->HasFocus());
  realinput::Click(viewer, {150, 100});
  if (s.clickFocuses) {
    EXPECT_TRUE(kestova::test::WaitFor(inViewer)) << "the click focused the viewer";
  } else {
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
    EXPECT_TRUE(before->HasFocus()) << "the click left the focus where it was";
  }
}

const Setting kSettings[] = {
    {"TabStop", true, true, false, true, true},
    {"TabStopAfterLoad", true, true, true, true, true},
    {"NoTabStop", true, false, false, false, true},
    {"NoTabStopAfterLoad", true, false, true, false, true},
    {"NoFocus", false, true, false, false, false},
    {"NoFocusAfterLoad", false, true, true, false, false},
    {"TabStopWithoutAPageAddedWhenShown", true, true, false, true, true, true},
    {"NoTabStopWithoutAPageAddedWhenShown", true, false, false, false, true, true},
};

INSTANTIATE_TEST_SUITE_P(Settings, ViewerTabStop, ::testing::ValuesIn(kSettings),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
