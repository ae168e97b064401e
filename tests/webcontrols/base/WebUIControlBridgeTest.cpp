// The web control in a real (offscreen) web view: the page it loads, the
// ready handshake, messages both ways, the script buffer and the navigation
// policy.

#include "framework/core/Barrier.h"
#include "framework/core/Exceptions.h"
#include "framework/io/TextOutputStream.h"
#include "framework/ui/DesktopWindow.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/Wait.h"
#include "webcontrols/base/KestovaWebUIControl.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QDesktopServices>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

using Levels = KestovaWebUIControl::MessageLevels;
using kestova::test::HttpTestServer;

namespace {

// Returns whatever WaitFor reports for the condition, so callers wrap it in ASSERT_TRUE or
// EXPECT_TRUE. The default limit is a call, evaluated anew each time the argument is left out.
bool waitUntil(const std::function<bool()>& cond, int milliseconds = kestova::test::TestWaitMilliseconds()) {
  return kestova::test::WaitFor(cond, milliseconds);
}

// Takes the addresses the program hands to the system browser.
class BrowserStandIn : public QObject {
  Q_OBJECT
 public:
  QStringList opened;
 public slots:
  // Called by name: WebUIControlNavigation registers the string "open" with QDesktopServices. It
  // therefore has to stay a slot of that name taking a QUrl, in a class that moc processes.
  void open(const QUrl& url) { opened << url.toString(); }
};

// Makes the control's inner entry points callable from tests. The using-declaration brings in the
// overloads of ExecuteJS, and askCancelLoad puts a question to the navigation policy without
// starting a navigation.
class Probe : public KestovaWebUIControl {
 public:
  using KestovaWebUIControl::ExecuteJS;
  bool askCancelLoad(const QString& url) { return onCancelLoad(url); }
};

struct Debug {
  Levels level;
  QString text;
};

struct PageEvent {
  QString name;
  // Null when the page sent null as the content, so a test checks it before reading a value.
  fw::Ref<fw::JSONItem> content;
};

// Records what the control raises in plain lists that the tests compare afterwards. SetUp builds
// the window and the control but leaves them unconnected. A test first sets its own hooks, then
// calls open() or openReady(). Since page messages arrive asynchronously, it calls sync() before
// it counts anything.
class WebUIControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Errors that reach the barrier are collected instead of ending the test on the spot. TearDown
    // then fails any test that left one in the list.
    previousReporter_ = fw::Barrier::SetReporter([this](const fw::RuntimeException& e) {
      unhandled_ << e.Message();
      return true;
    });
    window_ = std::make_unique<fw::DesktopWindow>();
    window_->Width(400);
    window_->Height(300);
    window_->Show();
    control_ = new Probe;
    // The name becomes the id of the page element that holds the control's content. The loading
    // test selects '#webControl > #inner', so the two have to change together.
    control_->Name(QStringLiteral("webControl"));
    control_->Width(400);
    control_->Height(300);
    control_->DebugMessage = [this](Levels level, const QString& text) { debug_.push_back({level, text}); };
    control_->ExecuteEvent = [this](const QString& name, const fw::Ref<fw::JSONItem>& content) {
      events_.push_back({name, content});
    };
    // UIReady and ControlReady write to one list, which keeps their relative order. openReady()
    // looks for the ControlReady entry, so a test that replaces that handler has to go on
    // appending it.
    control_->UIReady = [this] { order_ << QStringLiteral("UIReady"); };
    control_->ControlReady = [this] { order_ << QStringLiteral("ControlReady"); };
    control_->FileDropped = [this](const QString& address) { dropped_ << address; };
    control_->Resized = [this] { ++resized_; };
  }

  // The window goes first, and the control with it, while the reporter and the lists its handlers
  // write to still exist. An error raised during closing is thus still collected. The check comes
  // last, so a test that provokes reports on purpose has to clear unhandled_ itself.
  void TearDown() override {
    window_.reset();
    fw::Barrier::SetReporter(previousReporter_);
    EXPECT_TRUE(unhandled_.isEmpty()) << unhandled_.join(QStringLiteral("; ")).toStdString();
  }

  // Adding the control to the window is what starts its loading, so hooks that shape the page have
  // to be set before this call.
  void open() { window_->AddControl(control_); }

  void openReady() {
    open();
    // Waits for ControlReady rather than UIReady because it is the later of the two. A failed
    // ASSERT leaves this helper, not the test that called it.
    ASSERT_TRUE(waitUntil([&] { return order_.contains(QStringLiteral("ControlReady")); }))
        << "the page never completed the handshake";
  }

  // The result comes back as text whatever its type in the page: an array length of five is
  // compared with "5".
  QString eval(const QString& script) { return control_->ExecuteJavaScriptSync(script); }

  // The page sends text as a bridge message, as its sender would.
  void pageSends(const QString& message) {
    // The message lands inside a single-quoted script literal, hence the escaping. Both values go
    // to one arg() call, which substitutes in a single pass, so a "%1" within the message would
    // not be replaced again.
    control_->ExecuteJavaScript(QStringLiteral("%1('event', '%2');")
                                    .arg(fw::DesktopHTMLViewer::PageCallName(),
                                         KestovaWebUIControl::EscapeString(message)));
  }

  // Sends a marker event and waits for it: everything the page sent before
  // has been handled.
  void sync() {
    // The number makes each marker distinct, so a wait cannot be satisfied by an earlier one. The
    // marker comes back through ExecuteEvent, so a test that replaces that handler has to keep
    // recording names it does not care about.
    const QString mark = QStringLiteral("sync%1").arg(++syncs_);
    control_->ExecuteJavaScript(QStringLiteral("triggerServerEvent('%1', []);").arg(mark));
    ASSERT_TRUE(waitUntil([&] {
      return std::any_of(events_.begin(), events_.end(), [&](const PageEvent& e) { return e.name == mark; });
    }));
    // Markers are taken out again so that tests can compare the exact size of events_. This
    // removes every name beginning with "sync", so a test's own events need other names.
    events_.erase(std::remove_if(events_.begin(), events_.end(),
                                 [](const PageEvent& e) { return e.name.startsWith(QLatin1String("sync")); }),
                  events_.end());
  }

  std::vector<Debug> debugAt(Levels level) const {
    std::vector<Debug> out;
    for (const Debug& d : debug_)
      if (d.level == level) out.push_back(d);
    return out;
  }

  // Compares the whole text, so console output has to be given in its reported form, such as
  // {"0":"next"}.
  bool hasDebug(const QString& text) const {
    return std::any_of(debug_.begin(), debug_.end(), [&](const Debug& d) { return d.text == text; });
  }

  fw::Barrier::Reporter previousReporter_;
  QStringList unhandled_;
  std::unique_ptr<fw::DesktopWindow> window_;
  Probe* control_ = nullptr;  // owned by the window
  std::vector<Debug> debug_;
  std::vector<PageEvent> events_;
  QStringList order_;
  QStringList dropped_;
  int resized_ = 0;
  int syncs_ = 0;
};

// ---- Loading and the ready handshake ------------------------------------------------

TEST_F(WebUIControlTest, OpeningLoadsThePageFromItsTemporaryFile) {
  control_->SetupHeader = [] { return QStringLiteral("<style>#probe{}</style>"); };
  control_->SetupHTML = [] { return QStringLiteral("<span id='inner'>hello</span>"); };
  bool opened = false;
  // The check inside the handler fixes the order: "Loading content." has to be reported before
  // Opening is raised. The flag is needed because a handler that never ran would let that check
  // pass unseen.
  control_->Opening = [&] {
    opened = true;
    EXPECT_TRUE(hasDebug(QStringLiteral("Loading content.")));
  };
  openReady();
  EXPECT_TRUE(opened);
  EXPECT_TRUE(hasDebug(QStringLiteral("Setting up temporary file")));
  EXPECT_TRUE(hasDebug(QStringLiteral("Raising Open.")));

  ASSERT_TRUE(control_->PageFile());
  // The control gives a URL and the page file a native path, so the URL is turned into a local
  // path before the two are compared.
  EXPECT_EQ(QUrl(control_->URL()).toLocalFile(), control_->PageFile()->NativePath());
  QFile file(control_->PageFile()->NativePath());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString written = QString::fromUtf8(file.readAll());
  // The program's header text has to stand directly before the script that defines
  // triggerServerEvent, with nothing between them.
  EXPECT_TRUE(written.contains(QStringLiteral("<style>#probe{}</style><script>window.triggerServerEvent")));

  EXPECT_EQ(control_->UserAgent(), QStringLiteral("KestovaWebUIControl/73"));
  EXPECT_EQ(eval(QStringLiteral("navigator.userAgent")), QStringLiteral("KestovaWebUIControl/73"));
  EXPECT_FALSE(control_->DeveloperTools());
  EXPECT_FALSE(control_->AllowLocalFileAccess());
  EXPECT_EQ(eval(QStringLiteral("typeof jQuery + ' ' + jQuery.fn.jquery")), QStringLiteral("function 2.1.1"));
  // The child selector shows that the SetupHTML text sits directly within the element named after
  // the control, not deeper.
  EXPECT_EQ(eval(QStringLiteral("$('#webControl > #inner').text()")), QStringLiteral("hello"));
  EXPECT_EQ(eval(QStringLiteral("$('#loader').css('display')")), QStringLiteral("none"))
      << "the handshake hides the overlay";
  // A lower bound, since further size reports from the page may be counted too.
  EXPECT_GE(resized_, 1) << "the completed document raises Resized";
}

TEST_F(WebUIControlTest, ScriptsSentBeforeReadyRunAfterTheStartupScriptInOrder) {
  // The startup script creates the array that the buffered scripts push to. Run too early, a push
  // would throw, and the check for an empty list of exceptions further down would catch it.
  control_->SetupJavascriptFramework = [] { return QStringLiteral("window.steps = ['startup'];"); };
  control_->ExecuteJS(QStringLiteral("window.steps.push('first');"), false);
  control_->ExecuteJS(QStringList{QStringLiteral("window.steps.push('second');"),
                                  QStringLiteral("window.steps.push('third');")});
  control_->LoaderShow();  // buffered, then overridden by the handshake's hide
  // Replaces the fixture's handler, so it has to add its own entry to order_. It also shows that
  // isReady() is already true by the time UIReady is raised.
  control_->UIReady = [this] {
    EXPECT_TRUE(control_->isReady());
    order_ << QStringLiteral("UIReady");
  };
  EXPECT_FALSE(control_->isReady());
  openReady();
  EXPECT_EQ(order_, (QStringList{QStringLiteral("UIReady"), QStringLiteral("ControlReady")}));
  EXPECT_EQ(eval(QStringLiteral("window.steps.join(',')")), QStringLiteral("startup,first,second,third"));
  EXPECT_EQ(eval(QStringLiteral("$('#loader').css('display')")), QStringLiteral("none"));
  EXPECT_TRUE(debugAt(Levels::Exception).empty());

  // Once ready, scripts run at once, and the overlay commands work.
  control_->LoaderShow();
  EXPECT_EQ(eval(QStringLiteral("$('#loader').css('display')")), QStringLiteral("block"));
  control_->ExecuteJS(QStringLiteral("window.steps.push('later');"), false);
  // Four steps were there after the handshake (startup, first, second, third), and 'later' makes
  // five.
  EXPECT_EQ(eval(QStringLiteral("window.steps.length")), QStringLiteral("5"));
}

// The middle script calls a function that does not exist. Each buffered script has to fail on its
// own: were they joined into one, window.b would stay undefined and the result would not be "1,2".
TEST_F(WebUIControlTest, AFailingBufferedScriptStopsNoOther) {
  control_->ExecuteJS(QStringLiteral("window.a = 1;"), false);
  control_->ExecuteJS(QStringLiteral("missingFunction();"), false);
  control_->ExecuteJS(QStringLiteral("window.b = 2;"), false);
  openReady();
  EXPECT_EQ(eval(QStringLiteral("window.a + ',' + window.b")), QStringLiteral("1,2"));
  // The exception report travels over the bridge like any other message, so it is counted only
  // after the marker has come back.
  sync();
  const auto exceptions = debugAt(Levels::Exception);
  ASSERT_EQ(exceptions.size(), 1u);
  EXPECT_TRUE(exceptions[0].text.contains(QStringLiteral("missingFunction"))) << exceptions[0].text.toStdString();
}

// ---- Messages from the page -----------------------------------------------------------

TEST_F(WebUIControlTest, APageMessageReachesExecuteEventWithItsContent) {
  openReady();
  control_->ExecuteJavaScript(QStringLiteral("triggerServerEvent('zoomChanged', [1.5]);"));
  control_->ExecuteJavaScript(QStringLiteral("triggerServerEvent('cardMoved', {id: 'c1', to: 3});"));
  // Equal messages are two events (two clicks), and letter case counts.
  control_->ExecuteJavaScript(QStringLiteral("triggerServerEvent('clicked', ['x']);"
                                             "triggerServerEvent('clicked', ['x']);"
                                             "triggerServerEvent('Clicked', ['x']);"));
  control_->ExecuteJavaScript(QStringLiteral("triggerServerEvent('nothing', null);"));
  // Loading the page already raised Resized, so the test measures the increase and not the total.
  const int resizedBefore = resized_;
  control_->ExecuteJavaScript(QStringLiteral("triggerServerEvent('Resize', [1]);"));
  sync();

  // Six are zoomChanged, cardMoved, three clicks and nothing. 'Resize' is consumed by the control
  // and does not appear, and sync() has removed its own marker.
  ASSERT_EQ(events_.size(), 6u);
  EXPECT_EQ(events_[0].name, QStringLiteral("zoomChanged"));
  ASSERT_TRUE(events_[0].content);
  ASSERT_TRUE(events_[0].content->IsArray());
  EXPECT_DOUBLE_EQ(events_[0].content->ValueAt(0).DoubleValue(), 1.5);
  EXPECT_EQ(events_[1].content->Value(QStringLiteral("id")).StringValue(), QStringLiteral("c1"));
  EXPECT_EQ(events_[1].content->Value(QStringLiteral("to")).IntegerValue(), 3);
  EXPECT_EQ(events_[2].name, QStringLiteral("clicked"));
  EXPECT_EQ(events_[3].name, QStringLiteral("clicked"));
  EXPECT_EQ(events_[4].name, QStringLiteral("Clicked"));
  EXPECT_EQ(events_[5].name, QStringLiteral("nothing"));
  // Null content still makes an event; the handler gets its name with an empty reference.
  EXPECT_FALSE(events_[5].content);
  EXPECT_EQ(resized_, resizedBefore + 1) << "\"Resize\" is the control's own resize report";
}

TEST_F(WebUIControlTest, ConsoleOutputAndScriptErrorsBecomeDebugMessages) {
  openReady();
  // Drops the diagnostics of the opening phase so that the entries below can be counted and
  // addressed by index.
  debug_.clear();
  control_->ExecuteJavaScript(QStringLiteral("console.log('a', 'b'); console.warn('w'); console.error('e');"));
  // The console's other methods stay callable (libraries trace and debug)
  // and report nothing.
  control_->ExecuteJS(QStringLiteral("console.trace(); console.info('i'); console.debug('d');"), false);
  control_->ExecuteJS(QStringLiteral("null.x;"), false);
  sync();
  // One entry each for log, warn, error and the failing null.x. The trace, info and debug calls
  // would raise the count if they were reported.
  ASSERT_EQ(debug_.size(), 4u);
  EXPECT_EQ(debug_[0].level, Levels::Log);
  // Arguments are reported as an object keyed by position, so console.log('a', 'b') gives "0" for
  // 'a' and "1" for 'b'.
  EXPECT_EQ(debug_[0].text, QStringLiteral("{\"0\":\"a\",\"1\":\"b\"}"));
  EXPECT_EQ(debug_[1].level, Levels::Warning);
  EXPECT_EQ(debug_[1].text, QStringLiteral("{\"0\":\"w\"}"));
  EXPECT_EQ(debug_[2].level, Levels::Error);
  EXPECT_EQ(debug_[2].text, QStringLiteral("{\"0\":\"e\"}"));
  EXPECT_EQ(debug_[3].level, Levels::Exception);
  // A script exception is reported as a JSON array with four places. They are read by index, so a
  // value the page cannot supply keeps its place as null instead of moving the others up.
  fw::JSONItem report(debug_[3].text);
  ASSERT_EQ(report.Count(), 4);
  EXPECT_EQ(report.ValueAt(0).StringValue(), QStringLiteral("type"));
  EXPECT_TRUE(report.ValueAt(1).IsNil()) << "a value the page lacks is null";
  EXPECT_FALSE(report.ValueAt(2).StringValue().isEmpty());
}

// Which handler fails, how, and whether the barrier hears of it. A nil
// access while tracing console output costs that one line and nothing more;
// every other error of a handler, and a nil access in any other handler
// (script exceptions included), is reported once. The next message arrives
// either way.
enum class Fails { DebugMessage, ExecuteEvent, Resized };

// One row of the table below: the handler that is to fail, the script that provokes it and the
// outcome expected at the barrier.
struct HandlerErrorCase {
  // Becomes the suffix of the test's name, so it has to be unique in the table and made of
  // characters that GoogleTest accepts.
  const char* name;
  Fails handler;
  // The word "fail" has to show up in what the handler receives, because the DebugMessage and
  // ExecuteEvent handlers fail on that word alone. In "null.fail;" it arrives within the text of
  // the script error.
  const char* script;  // makes the page send what the failing handler gets
  bool nilAccess;      // else an error of another kind
  bool reported;
};

class HandlerErrors : public WebUIControlTest, public ::testing::WithParamInterface<HandlerErrorCase> {};

TEST_P(HandlerErrors, ReachTheBarrierUnlessANilAccessWhileTracingTheConsole) {
  const HandlerErrorCase& c = GetParam();
  openReady();
  debug_.clear();
  // Holds the kind of error by value, and the handlers copy the lambda in turn, so none of them
  // depends on this function's locals.
  const auto fail = [nil = c.nilAccess] {
    if (nil) {
      const fw::Ref<fw::JSONItem> none;
      (void)none->Count();  // the handler's own nil access
    }
    throw fw::OutOfBoundsException(QStringLiteral("handler failed"));
  };
  // The handler is exchanged only after the handshake, so the opening phase runs with the
  // fixture's recorders and cannot trigger the failure.
  switch (c.handler) {
    case Fails::DebugMessage:
      control_->DebugMessage = [this, fail](Levels level, const QString& text) {
        // Fails before recording and just for the matching text, so the 'next' line sent
        // afterwards can still be recorded.
        if (text.contains(QLatin1String("fail"))) fail();
        debug_.push_back({level, text});
      };
      break;
    case Fails::ExecuteEvent:
      control_->ExecuteEvent = [this, fail](const QString& name, const fw::Ref<fw::JSONItem>& content) {
        // Other names, the marker of sync() among them, still have to be recorded, or the wait
        // would run out.
        if (name == QLatin1String("fail")) fail();
        events_.push_back({name, content});
      };
      break;
    case Fails::Resized: control_->Resized = fail; break;
  }
  control_->ExecuteJS(QString::fromLatin1(c.script), false);
  // Sent after the failing message and before the marker. Once sync() returns, its presence shows
  // that the failure did not stop the messages behind it.
  control_->ExecuteJS(QStringLiteral("console.log('next');"), false);
  sync();
  // Exact counts: LogNil expects 0 reports, LogOther expects 1, and a second report of the same
  // error would fail as well.
  EXPECT_EQ(unhandled_.size(), c.reported ? 1 : 0) << unhandled_.join(QStringLiteral("; ")).toStdString();
  if (!c.nilAccess && !unhandled_.isEmpty()) {
    EXPECT_EQ(unhandled_[0], QStringLiteral("handler failed"));
  }
  EXPECT_TRUE(hasDebug(QStringLiteral("{\"0\":\"next\"}"))) << "the next message arrives";
  // Expected reports are dropped here, or TearDown would count them as failures.
  unhandled_.clear();
}

// LogNil and ScriptExceptionNil differ in one thing: the same handler makes the same nil access,
// but one is given console output and the other a script exception. Only the second is reported.
INSTANTIATE_TEST_SUITE_P(
    Bridge, HandlerErrors,
    ::testing::Values(
        HandlerErrorCase{"LogNil", Fails::DebugMessage, "console.log('fail');", true, false},
        HandlerErrorCase{"WarnNil", Fails::DebugMessage, "console.warn('fail');", true, false},
        HandlerErrorCase{"ErrorNil", Fails::DebugMessage, "console.error('fail');", true, false},
        HandlerErrorCase{"LogOther", Fails::DebugMessage, "console.log('fail');", false, true},
        HandlerErrorCase{"WarnOther", Fails::DebugMessage, "console.warn('fail');", false, true},
        HandlerErrorCase{"ErrorOther", Fails::DebugMessage, "console.error('fail');", false, true},
        HandlerErrorCase{"ScriptExceptionNil", Fails::DebugMessage, "null.fail;", true, true},
        HandlerErrorCase{"ExecuteEventNil", Fails::ExecuteEvent, "triggerServerEvent('fail', []);", true, true},
        HandlerErrorCase{"ResizedNil", Fails::Resized, "triggerServerEvent('resize', []);", true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WebUIControlTest, UnreadableMessagesBecomeHostErrorsAndNeverThrow) {
  openReady();
  debug_.clear();
  // Two texts for two stages: this one when the message does not parse at all, the next when it
  // parses but has the wrong shape.
  const QString notJson = QStringLiteral("eventContent is not a valid JSON string: ");
  const QString invalid = QStringLiteral("Invalid JSON packet received: ");
  // Each pair is the message sent and the prefix expected. The full report is the prefix followed
  // by the unchanged message. Null content is refused here for the control's own names, while an
  // ordinary event may carry it, as 'nothing' does in the test of page messages.
  const std::vector<std::pair<QString, QString>> cases = {
      {QStringLiteral("not json"), notJson},
      {QStringLiteral("{\"name\" : \"a\"}"), invalid},
      {QStringLiteral("{\"content\" : []}"), invalid},
      {QStringLiteral("[1, 2]"), invalid},
      {QStringLiteral("{\"name\" : 5,\"content\" : []}"), invalid},
      {QStringLiteral("{\"name\" : \"a\",\"content\" : \"text\"}"), invalid},
      {QStringLiteral("{\"name\" : \"a\",\"content\" : 12}"), invalid},
      {QStringLiteral("{\"name\" : \"a\",\"content\" : true}"), invalid},
      // The control's own names take no plain value either.
      {QStringLiteral("{\"name\" : \"consolelog\",\"content\" : 12}"), invalid},
      {QStringLiteral("{\"name\" : \"consoleWarn\",\"content\" : \"text\"}"), invalid},
      {QStringLiteral("{\"name\" : \"consoleerror\",\"content\" : false}"), invalid},
      {QStringLiteral("{\"name\" : \"exception\",\"content\" : \"boom\"}"), invalid},
      {QStringLiteral("{\"name\" : \"Exception\",\"content\" : 3.5}"), invalid},
      {QStringLiteral("{\"name\" : \"exception\",\"content\" : null}"), invalid},
      {QStringLiteral("{\"name\" : \"consolelog\",\"content\" : null}"), invalid},
  };
  for (const auto& c : cases) pageSends(c.first);
  // No report at all for these.
  pageSends(QString());
  pageSends(QStringLiteral("{}"));
  // The sender does not escape the name: a quote in it breaks the message.
  control_->ExecuteJavaScript(QStringLiteral("triggerServerEvent('a\"b', [1]);"));
  sync();

  // The one extra entry is for the name with the quote. The empty message and {} would push the
  // count higher if they were reported.
  ASSERT_EQ(debug_.size(), cases.size() + 1);
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(debug_[i].level, Levels::HostError) << i;
    EXPECT_EQ(debug_[i].text, cases[i].second + cases[i].first) << i;
  }
  EXPECT_EQ(debug_.back().level, Levels::HostError);
  // Just the start is compared, since the rest is the message text as the page's own sender put it
  // together.
  EXPECT_TRUE(debug_.back().text.startsWith(notJson));
  EXPECT_TRUE(events_.empty());
}

TEST_F(WebUIControlTest, BodyFocusReportsRaiseEachChangeOnce) {
  QStringList focus;
  control_->FocusReceived = [&] { focus << QStringLiteral("received"); };
  control_->FocusLost = [&] { focus << QStringLiteral("lost"); };
  openReady();
  const QString call = fw::DesktopHTMLViewer::PageCallName();
  // arg() replaces every %1, so one argument fills all four calls. Two focus and two blur reports
  // have to give one event each, in that order.
  control_->ExecuteJavaScript(QStringLiteral("%1('bodyFocus'); %1('bodyFocus'); %1('bodyBlur'); %1('bodyBlur');").arg(call));
  sync();
  EXPECT_EQ(focus, (QStringList{QStringLiteral("received"), QStringLiteral("lost")}));
}

// ---- Navigation ---------------------------------------------------------------------------

TEST_F(WebUIControlTest, AfterReadyAboutIsCancelledAndAFileLoadIsADrop) {
  openReady();
  const QString page = control_->URL();
  // The engine commits script navigations to "about:blank" without asking,
  // so the policy's answer is checked directly.
  EXPECT_TRUE(control_->askCancelLoad(QStringLiteral("about:blank")));
  // The scheme is matched without regard to letter case. The next address has "about:" in its path
  // and has to pass, so the match applies to the start.
  EXPECT_TRUE(control_->askCancelLoad(QStringLiteral("ABOUT:srcdoc")));
  EXPECT_FALSE(control_->askCancelLoad(QStringLiteral("https://example.org/about:x")));
  EXPECT_TRUE(dropped_.isEmpty());

  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("dropped.txt"));
  // The file has to exist so that the load is a real one, as it would be after a drop.
  fw::TextOutputStream::Save(fw::New<fw::FolderItem>(path), QStringLiteral("x"));
  const QString address = QUrl::fromLocalFile(path).toString();
  control_->LoadURL(address);  // a file dropped on the view arrives as this load
  ASSERT_TRUE(waitUntil([&] { return !dropped_.isEmpty(); }));
  EXPECT_EQ(dropped_, QStringList{address});
  // A drop is reported and its load cancelled, so the control still shows its own page, and the
  // script check after it finds the bridge function in place.
  EXPECT_EQ(control_->URL(), page);
  EXPECT_EQ(eval(QStringLiteral("typeof triggerServerEvent")), QStringLiteral("function")) << "the page stayed";
}

class WebUIControlNavigation : public WebUIControlTest {
 protected:
  // Adds a local server and takes over the handling of web addresses. These handlers apply to the
  // whole process, so TearDown has to remove them while browser_ still exists.
  void SetUp() override {
    WebUIControlTest::SetUp();
    ASSERT_NE(server_.Port(), 0);
    // A foreign page that speaks the bridge's language, then notes that its
    // calls were answered.
    server_.Route("GET", "/foreign",
                  QByteArray("<html><head><title>foreign</title></head><body><script>"
                             "Promise.all(["
                             "executeInHost('event', '{\"name\" : \"foreignEvent\",\"content\" : []}'),"
                             "executeInHost('event', '{\"name\" : \"consolelog\",\"content\" : {\"0\":\"f\"}}'),"
                             "executeInHost('bodyBlur')"
                             "]).then(function () { document.title = 'answered'; });"
                             "</script></body></html>"),
                  "text/html; charset=utf-8");
    server_.Route("GET", "/plain", QByteArray("<html><body>plain</body></html>"), "text/html; charset=utf-8");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &browser_, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser_, "open");
  }
  void TearDown() override {
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    WebUIControlTest::TearDown();
  }

  HttpTestServer server_;
  BrowserStandIn browser_;
};

TEST_F(WebUIControlNavigation, AnotherDocumentCannotReachTheBridge) {
  openReady();
  debug_.clear();
  control_->LoadURL(server_.Url("/foreign"));  // an ordinary load passes
  // The address alone is not enough, because it can change before the page's script has finished.
  // The title becomes 'answered' only once all three bridge calls have resolved, so the checks for
  // silence are not made too early. sync() would not help here, as a marker from this document
  // would be ignored too.
  ASSERT_TRUE(waitUntil([&] {
    return control_->URL() == server_.Url("/foreign") &&
           control_->ExecuteJavaScriptSync(QStringLiteral("document.title")) == QStringLiteral("answered");
  })) << "the foreign page never ran";
  EXPECT_TRUE(events_.empty());
  EXPECT_FALSE(hasDebug(QStringLiteral("{\"0\":\"f\"}"))) << "the foreign console message was ignored";
}

TEST_F(WebUIControlNavigation, ANewWindowGoesToTheBrowserOnlyForWebAddressesAndOnce) {
  openReady();
  const QString page = control_->URL();
  const QString web = server_.Url("/plain");
  control_->ExecuteJavaScript(QStringLiteral("window.open('%1');").arg(web));
  ASSERT_TRUE(waitUntil([&] { return !browser_.opened.isEmpty(); }));
  EXPECT_EQ(browser_.opened, QStringList{web});
  EXPECT_EQ(control_->URL(), page) << "the view keeps its page";

  // Another kind of address asked for a new window goes nowhere.
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("doc.txt"));
  fw::TextOutputStream::Save(fw::New<fw::FolderItem>(path), QStringLiteral("x"));
  const QString fileAddress = QUrl::fromLocalFile(path).toString();
  control_->ExecuteJavaScript(QStringLiteral("window.open('%1');").arg(fileAddress));
  // A request that leads nowhere leaves no event to wait for, so the cancellation diagnostic
  // serves as the sign that it was handled. Only then does it mean something that the browser list
  // has not grown.
  ASSERT_TRUE(waitUntil([&] { return hasDebug(QStringLiteral("CancelLoad on '%1'").arg(fileAddress)); }));
  EXPECT_EQ(browser_.opened.size(), 1);
  // The same kind of address loaded into the view itself counts as a drop; asked for as a new
  // window it does not.
  EXPECT_TRUE(dropped_.isEmpty());
  EXPECT_EQ(control_->URL(), page);

  // The flag was used up: a later ordinary load stays in the view.
  control_->LoadURL(web);
  // Waits for the end of loading as well, since the address may change before the document is
  // complete.
  ASSERT_TRUE(waitUntil([&] { return control_->URL() == web && !control_->IsLoading(); }));
  EXPECT_EQ(browser_.opened.size(), 1);
  EXPECT_TRUE(server_.WaitForRequests(1, 5000));
}

TEST_F(WebUIControlTest, ThePageCannotReadOtherLocalFiles) {
  QTemporaryDir dir;
  const QString secret = dir.filePath(QStringLiteral("secret.txt"));
  // The file really exists, so a failed fetch cannot be put down to a missing file.
  fw::TextOutputStream::Save(fw::New<fw::FolderItem>(secret), QStringLiteral("secret"));
  openReady();
  // Either outcome sends an event: 'read' with the text or 'blocked' without it. The wait below
  // therefore ends in both cases, and a successful read shows up as a wrong name instead of a
  // timeout.
  control_->ExecuteJavaScript(
      QStringLiteral("fetch('%1').then(function (r) { return r.text(); })"
                     ".then(function (t) { triggerServerEvent('read', [t]); },"
                     " function () { triggerServerEvent('blocked', []); });")
          .arg(QUrl::fromLocalFile(secret).toString()));
  ASSERT_TRUE(waitUntil([&] { return !events_.empty(); }));
  EXPECT_EQ(events_[0].name, QStringLiteral("blocked"));
}

// The window closed while the program's handler of an opening diagnostic
// waits (asking its user, say): the page file, made or not by then, is
// removed with the control.
class WebUIControlClosedWhileOpening : public ::testing::TestWithParam<const char*> {};

// Works without the fixture, because window and control are destroyed in the middle of opening and
// the test has to follow that itself.
TEST_P(WebUIControlClosedWhileOpening, LeavesNoPageFileBehind) {
  QTemporaryDir temp;
  ASSERT_TRUE(temp.isValid());
  const QByteArray previousTemp = qgetenv("TMPDIR");
  // Set before the control exists, so that a page file made while opening goes to this empty
  // directory, where leftovers of other runs cannot be mistaken for it.
  qputenv("TMPDIR", QFile::encodeName(temp.path()));
  auto* window = new fw::DesktopWindow;
  window->Width(400);
  window->Height(300);
  window->Show();
  // Turns null by itself when the window is destroyed, so the test can watch for that without
  // touching a freed object.
  QPointer<fw::DesktopWindow> standing(window);
  auto* control = new Probe;
  control->Width(400);
  control->Height(300);
  const QString when = QString::fromLatin1(GetParam());
  bool closed = false;
  control->DebugMessage = [&, window](Levels, const QString& text) {
    // The flag is set before the nested loop starts, so a diagnostic that arrives during that
    // loop, or a repeated one, does not begin a second wait.
    if (text != when || closed) return;
    closed = true;
    QEventLoop loop;
    // Runs inside the nested loop, while AddControl is still on the stack, which is the situation
    // under test. With the window as context, the call is dropped if the window is gone by then.
    // The second timer ends the loop after 50 ms.
    QTimer::singleShot(0, window, [window] { window->Close(); });
    QTimer::singleShot(50, &loop, &QEventLoop::quit);
    loop.exec();
  };
  window->AddControl(control);
  EXPECT_TRUE(closed);
  // The window need not be freed by the time AddControl returns, so the test lets events run until
  // it is.
  EXPECT_TRUE(waitUntil([&] { return standing.isNull(); })) << "the window is freed";
  // Read while the temporary directory still exists; its destructor would delete any file left
  // behind and hide the failure.
  const QStringList left = QDir(temp.path()).entryList({QStringLiteral("kestova-*.html")}, QDir::Files);
  // A null value means the variable was not set before, which differs from an empty one, so it is
  // removed again rather than set to nothing.
  if (previousTemp.isNull()) qunsetenv("TMPDIR");
  else qputenv("TMPDIR", previousTemp);
  EXPECT_EQ(left, QStringList());
}

// Each text has to match a diagnostic exactly, full stop included, or the handler would never
// close the window and EXPECT_TRUE(closed) would fail.
INSTANTIATE_TEST_SUITE_P(Diagnostics, WebUIControlClosedWhileOpening,
                         ::testing::Values("Setting up temporary file", "Loading content.", "Raising Open."),
                         [](const auto& info) {
                           std::string name = info.param;
                           // GoogleTest does not accept spaces or full stops in test names, so
                           // "Raising Open." becomes RaisingOpen. The cast is needed because
                           // isalnum is undefined for negative char values.
                           name.erase(std::remove_if(name.begin(), name.end(),
                                                     [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }),
                                      name.end());
                           return name;
                         });

}  // namespace

#include "WebUIControlBridgeTest.moc"
