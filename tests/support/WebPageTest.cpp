/*
 * Drives a web control's real page from a test and turns what the page reports or requests into
 * test failures. The request recorder goes in before any window exists, and the control's events
 * are hooked up before it joins the window, so nothing the page does early is lost. Scripts reach
 * the page either synchronously, with their value read back, or as sent messages followed by a
 * mark whose return shows they were handled. What the handlers collect is judged at the end, once
 * the window is gone.
 */
#include "tests/support/WebPageTest.h"

#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QUrl>

#include <algorithm>

namespace kestova::test {

namespace {

// A QJsonDocument holds an array or object at its top, not a bare string, so the text travels in a
// one-element array whose brackets are then cut off: say "hi" becomes ["say \"hi\""] and then "say
// \"hi\"". The quotes are part of the result, so scripts place it without their own.
QString scriptString(const QString& text) {
  return QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
}

bool waitUntil(const std::function<bool()>& cond, int milliseconds) {
  return WaitFor(cond, milliseconds);
}

}  // namespace

bool WebPageTest::WaitUntil(const std::function<bool()>& cond, int milliseconds) {
  return waitUntil(cond, milliseconds);
}

bool HoverUntil(QWidget* view, const std::function<QPointF()>& at, QPointF away, const std::function<bool()>& ready,
                int milliseconds) {
  QDeadlineTimer deadline(milliseconds);
  // Each round asks at() again, so a target that moved is followed. With 2500 ms the rounds wait
  // about 1000, 1000 and 500 ms; ready() is asked at least once even with no time left.
  for (bool first = true;; first = false) {
    if (!first) realinput::Move(view, away);
    realinput::Move(view, at());
    if (waitUntil(ready, int(std::clamp<qint64>(deadline.remainingTime(), 0, 1000)))) return true;
    if (deadline.hasExpired()) return false;
  }
}

// The element's expression is evaluated once, into el. The box and elementFromPoint both use
// viewport coordinates, so a middle scrolled out of view finds no element and gives false.
QString HitAtItsMiddleScript(const QString& element) {
  return QStringLiteral("(function () { var el = %1; if (!el) return false;"
                        " var r = el.getBoundingClientRect(); if (r.width <= 0 || r.height <= 0) return false;"
                        " var top = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);"
                        " return !!top && (top === el || el.contains(top)); })();")
      .arg(element);
}

bool WebPageTest::HoverUntil(const std::function<QPointF()>& at, QPointF away, const std::function<bool()>& ready,
                             int milliseconds) {
  if (!control_) {
    ADD_FAILURE() << "Add a control first";
    return false;
  }
  // Qualified, because the member of the same name hides the free function here.
  return kestova::test::HoverUntil(control_, at, away, ready, milliseconds);
}

bool WebPageTest::HitAtItsMiddle(const QString& element) {
  return fw::DesktopHTMLViewer::PageBoolean(Eval(HitAtItsMiddleScript(element)));
}

void WebPageTest::SetUp() {
  // The filter captures this fixture, so the previous one is kept and must be put back before the
  // fixture goes.
  previousFilter_ = fw::DesktopHTMLViewer::SetRequestFilter([this](const QString& url, const QString& page) {
    const QUrl address(url);
    const QString scheme = address.scheme().toLower();
    if (scheme == QLatin1String("file") || scheme == QLatin1String("data") || scheme == QLatin1String("qrc") ||
        scheme == QLatin1String("blob"))
      return true;
    if (allowedHosts_.contains(address.host().toLower())) return true;
    // Blocked whatever asked; counted against the test when one of the
    // test's pages (local files) asked, not a late request of an earlier
    // test's page.
    if (page.isEmpty() || QUrl(page).isLocalFile()) blocked_ << url;
    return false;
  });
  window_ = std::make_unique<fw::DesktopWindow>();
  window_->Width(600);
  window_->Height(400);
}

void WebPageTest::TearDown() {
  // The window goes while the recorder is still installed, so requests made during its closing are
  // caught too; the checks below come after both.
  window_.reset();  // the control and its page go with it
  fw::DesktopHTMLViewer::SetRequestFilter(std::move(previousFilter_));
  CheckMessages();
  CheckRequests();
  for (const QString& m : caught_.messages) ADD_FAILURE() << "Exception at the barrier: " << m.toStdString();
  caught_.messages.clear();
}

// The window only grows: at 600x400, a control of 800x300 makes it 800x400.
void WebPageTest::adopt(KestovaWebUIControl* control, int width, int height) {
  control_ = control;
  control->Width(width);
  control->Height(height);
  window_->Width(std::max(window_->Width(), width));
  window_->Height(std::max(window_->Height(), height));
  // Subscribers, so the test's own handlers stay free.
  control->DebugMessage.AddHandler([this](KestovaWebUIControl::MessageLevels level, const QString& text) {
    messages_.push_back({int(level), text});
  });
  control->ConsoleMessage.AddHandler([this](int level, const QString& text, int line, const QString& source) {
    // Console errors count as the control's console errors do (level 3).
    messages_.push_back({level >= 2 ? int(KestovaWebUIControl::MessageLevels::Error) : level,
                         QStringLiteral("console: %1 (%2:%3)").arg(text, source, QString::number(line))});
  });
  // A control added earlier that reports ready after a later Add does not count for the new one.
  control->ControlReady.AddHandler([this, control] {
    if (control == control_) ready_ = true;
  });
  control->ExecuteEvent.AddHandler([this](const QString& name, const fw::Ref<fw::JSONItem>&) {
    if (name.startsWith(QLatin1String("kestova-test-mark-"))) seenMarks_ << name;
  });
  window_->AddControl(control);
}

// A failed ASSERT leaves only this function; the calling test runs on unless it checks for fatal
// failures.
void WebPageTest::WaitReady() {
  ASSERT_TRUE(control_) << "Add a control first";
  if (!shown_) {
    window_->Show();
    shown_ = true;
  }
  ASSERT_TRUE(WaitUntil([&] { return ready_; })) << "the control's page was not ready within 20 s";
}

// A failure is recorded and an empty value returned, so the caller continues. Only
// fw::RuntimeException is caught.
fw::Variant WebPageTest::Eval(const QString& script) {
  if (!control_) {
    ADD_FAILURE() << "Add a control first";
    return {};
  }
  try {
    return control_->ExecuteJavaScriptSyncValue(script, kestova::test::TestWaitMilliseconds());
  } catch (const fw::RuntimeException& e) {
    ADD_FAILURE() << "Eval(" << script.toStdString() << "): " << e.Message().toStdString();
    return {};
  }
}

void WebPageTest::Send(const QString& name, const QString& argsJSON) {
  // A mark after the message: bridge messages arrive in order, so once the
  // mark arrived the message was handled.
  const QString mark = QStringLiteral("kestova-test-mark-%1").arg(++marks_);
  // One arg() call fills all places in a single pass, so a "%3" inside argsJSON stays as it is;
  // chained calls would replace it. The number in each mark keeps an earlier Send's mark from
  // ending this wait.
  control_->ExecuteJavaScript(QStringLiteral("triggerServerEvent(%1, %2); triggerServerEvent(%3, null);")
                                  .arg(scriptString(name), argsJSON, scriptString(mark)));
  EXPECT_TRUE(WaitUntil([&] { return seenMarks_.contains(mark); })) << "the page did not send " << name.toStdString();
}

// Fields in init override the defaults, so {"bubbles": false} stops the bubbling. The page's
// listeners have run by the time Eval returns, since dispatchEvent calls them synchronously.
void WebPageTest::Dispatch(const QString& selector, const QString& type, const QString& init) {
  const QString script = QStringLiteral(
      "(function () {"
      " var el = document.querySelector(%1); if (!el) return false;"
      " var type = %2; var init = Object.assign({ bubbles: true, cancelable: true }, %3);"
      " var e;"
      " if (/^key/.test(type)) e = new KeyboardEvent(type, init);"
      " else if (/^(mouse|click|dblclick|contextmenu|pointer)/.test(type)) { init.view = window; e = new MouseEvent(type, init); }"
      " else e = new Event(type, init);"
      " el.dispatchEvent(e); return true; })();")
                             .arg(scriptString(selector), scriptString(type), init);
  const fw::Variant found = Eval(script);
  EXPECT_TRUE(fw::DesktopHTMLViewer::PageBoolean(found)) << "nothing matches " << selector.toStdString();
}

QStringList WebPageTest::TakeBlockedRequests() { return std::exchange(blocked_, {}); }

std::vector<WebPageTest::Message> WebPageTest::TakeMessages() { return std::exchange(messages_, {}); }

// Taking the messages empties the list, so a check in mid-test reports each one once and TearDown
// does not repeat it.
void WebPageTest::CheckMessages() {
  for (const Message& m : TakeMessages())
    if (m.level >= int(KestovaWebUIControl::MessageLevels::Exception))
      ADD_FAILURE() << "Unexpected page message (level " << m.level << "): " << m.text.toStdString();
}

void WebPageTest::CheckRequests() {
  for (const QString& url : TakeBlockedRequests()) ADD_FAILURE() << "The page requested " << url.toStdString();
}

}  // namespace kestova::test
