// The main window on an X server, shown as the program shows it: its native
// window is the one it first shows across the first second and a half
// (whoever holds its id from the first show, a window manager, a screen
// reader or a test driver, keeps a live window), the focus stays in the
// search field, and every key typed on the server from the first show on
// reaches that field. Needs an X server (test_home_on_x); skips elsewhere.

#include "HomeTestSupport.h"

#include "framework/ui/DesktopTextField.h"
#include "tests/support/NativeWindow.h"
#include "tests/support/Wait.h"
#include "tests/support/XServer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSet>
#include <QWindow>

#include <string>

using hometest::HomeFixture;

namespace {

class FirstShowOnX : public HomeFixture {
 protected:
  void SetUp() override {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "the native window is an X server's";
    HomeFixture::SetUp();
  }
};

TEST_F(FirstShowOnX, KeepsItsNativeWindowAndEveryKeyTypedAtOnce) {
  windowMain* w = keep(new windowMain);
  kestova::test::WindowIdChanges changes;
  w->installEventFilter(&changes);
  w->Show();
  w->activateWindow();
  ASSERT_TRUE(kestova::test::WaitFor(
      [w] { return w->windowHandle() && w->windowHandle()->isExposed() && w->isActiveWindow(); }, 10000))
      << "the window shown and given the keyboard";
  const WId first = w->winId();
  const int changesBefore = changes.count;
  QWidget* field = w->searchPanel()->fieldSearch()->focusWidget();

  // Typed at once, at a typist's pace, through the server's input focus.
  xserver::Typist typist("calendarxyz", 25);
  QSet<WId> ids;
  QStringList focusChanges;  // each change of where the keys go, with its time
  QString keysGo = QStringLiteral("the search field");
  QElapsedTimer since;
  since.start();
  while (since.elapsed() < 1500) {
    kestova::test::RunEventsFor(1);
    ids.insert(w->winId());
    const QString now = !w->isActiveWindow()                     ? QStringLiteral("no control of the window")
                        : QApplication::focusWidget() != field ? QStringLiteral("another control")
                                                               : QStringLiteral("the search field");
    if (now != keysGo) focusChanges << QStringLiteral("%1 at %2 ms").arg(now).arg(since.elapsed());
    keysGo = now;
  }
  ASSERT_TRUE(typist.Wait()) << "the server typed the keys";
  EXPECT_TRUE(kestova::test::WaitFor(
      [w] { return w->searchPanel()->fieldSearch()->Text() == QLatin1String("calendarxyz"); }, 5000))
      << "the field reads " << w->searchPanel()->fieldSearch()->Text().toStdString();

  EXPECT_EQ(ids, QSet<WId>{first}) << "the window's native window was replaced";
  EXPECT_EQ(changes.count, changesBefore);
  EXPECT_EQ(w->winId(), first);
  EXPECT_TRUE(xserver::Viewable(xcb_window_t(first))) << "the window's first id is no window any more";
  EXPECT_EQ(focusChanges, QStringList()) << "the keys went to";
}

}  // namespace
