#pragma once
// The fixture of every web control test: the control on a window shown
// offscreen, driven through its real page (never a stand-in for the page's
// library).
//
//   class EditorTest : public kestova::test::WebPageTest {};
//   TEST_F(EditorTest, Bold) {
//     auto* editor = Add<KestovaEditor>();
//     WaitReady();
//     Dispatch(QStringLiteral("#bold"), QStringLiteral("click"));
//     EXPECT_EQ(Eval(QStringLiteral("document.queryCommandState('bold');")), fw::Variant(true));
//   }
//
// Collected throughout: the control's DebugMessages and the page's console
// lines. At the end a DebugMessage of level 2 to 4 (exception, console
// error, unreadable message) or a console error fails the test, unless the
// test took it with TakeMessages. Every request of every page passes a
// recorder: file:, data:, qrc: and blob: addresses load, hosts a test allows
// (AllowHost, for a local stand-in server) load, anything else is blocked
// and, when a local page asked for it, fails the test unless taken with
// TakeBlockedRequests. Exceptions that reach the barrier fail it too. Send's
// marks reach the control's ExecuteEvent as "kestova-test-mark-<n>".

#include "tests/support/CaughtExceptions.h"
#include "tests/support/Wait.h"

#include "framework/core/Variant.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/web/DesktopHTMLViewer.h"
#include "webcontrols/base/KestovaWebUIControl.h"

#include <QPointF>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace kestova::test {

// The pointer brought over the view's point at() until ready() holds, in
// any window that shows a page (a demonstration window's too): what the
// pointer's coming shows and the next step needs. A page can hear of the
// pointer seconds late (five, under a faked clock), or miss its coming
// when it draws the element under it again just after: the wait is
// generous, and the pointer leaves, to away, and comes back, once a
// second. False when the time ran out.
bool HoverUntil(QWidget* view, const std::function<QPointF()>& at, QPointF away, const std::function<bool()>& ready,
                int milliseconds = kestova::test::TestWaitMilliseconds());
// A script whose value is true when the element the script expression
// gives has a box and a press at its middle would reach it: it, or an
// element inside it, is the topmost there.
QString HitAtItsMiddleScript(const QString& element);

class WebPageTest : public ::testing::Test {
 public:
  struct Message {
    int level;  // a DebugMessage's level; console lines: 0, 1 or 2 as Error level 3
    QString text;
  };

 protected:
  void SetUp() override;
  void TearDown() override;

  // A new control of type T filling the window, the one the helpers below
  // drive. Its page starts loading when the window shows it.
  template <typename T>
  T* Add(int width = 600, int height = 400) {
    T* control = new T;
    adopt(control, width, height);
    return control;
  }
  // Shows the window (at the first call) and waits, bounded, for the
  // control's ControlReady; a failed wait fails the test.
  void WaitReady();
  // The script's value as the page has it (DesktopHTMLViewer::ExecuteJavaScriptSyncValue).
  fw::Variant Eval(const QString& script);
  // The page sends a message through its own triggerServerEvent(name, args);
  // argsJSON is the script text of args. Returns once the control handled it.
  void Send(const QString& name, const QString& argsJSON);
  // A synthetic event on the first element matching selector: mouse events
  // (mousedown, click, dblclick, contextmenu, ...), key events (keydown with
  // init {"key": "a"}, ...), others as plain events. init is a JSON object
  // of the event's fields. Fails the test when nothing matches.
  void Dispatch(const QString& selector, const QString& type, const QString& init = QStringLiteral("{}"));
  // Runs the event loop until cond holds; False when the time ran out.
  static bool WaitUntil(const std::function<bool()>& cond, int milliseconds = kestova::test::TestWaitMilliseconds());
  // The pointer brought over the control's point at() until ready() holds
  // (a handle shown where a press would take it; see HitAtItsMiddle), as
  // kestova::test::HoverUntil brings it.
  bool HoverUntil(const std::function<QPointF()>& at, QPointF away, const std::function<bool()>& ready,
                  int milliseconds = kestova::test::TestWaitMilliseconds());
  // True when the element the script expression gives has a box and a
  // press at its middle would reach it (HitAtItsMiddleScript).
  bool HitAtItsMiddle(const QString& element);

  // Requests to this host (any scheme) pass the recorder.
  void AllowHost(const QString& host) { allowedHosts_.insert(host.toLower()); }
  // The requests blocked so far, which then no longer fail the test.
  QStringList TakeBlockedRequests();
  // The messages collected so far, which then no longer fail the test.
  std::vector<Message> TakeMessages();
  // Fails the test (non-fatally) for unexpected messages and blocked
  // requests so far; TearDown calls them.
  void CheckMessages();
  void CheckRequests();

  KestovaWebUIControl* Control() const { return control_; }
  fw::DesktopWindow* Window() const { return window_.get(); }

 private:
  void adopt(KestovaWebUIControl* control, int width, int height);

  testsupport::CaughtExceptions caught_;
  std::unique_ptr<fw::DesktopWindow> window_;
  QPointer<KestovaWebUIControl> control_;
  fw::DesktopHTMLViewer::RequestFilterFunction previousFilter_;
  QSet<QString> allowedHosts_;
  QStringList blocked_;
  std::vector<Message> messages_;
  bool ready_ = false;
  bool shown_ = false;
  int marks_ = 0;
  QStringList seenMarks_;
};

}  // namespace kestova::test
