// The HTML viewer in a real (offscreen) web engine: pages load, the bridge
// carries calls both ways in order, and navigation asks CancelLoad.

#include "framework/core/Barrier.h"
#include "framework/core/Exceptions.h"
#include "framework/io/TextOutputStream.h"
#include "framework/values/DateTime.h"
#include "framework/web/DesktopHTMLViewer.h"
#include "tests/support/FakeClock.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/Wait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>

using namespace fw;
using kestova::test::HttpTestServer;

namespace {

// Runs the event loop until cond holds or the time is up.
bool waitUntil(const std::function<bool()>& cond, int milliseconds = kestova::test::TestWaitMilliseconds()) {
  return kestova::test::WaitFor(cond, milliseconds);
}

// One executeInHost call as JavaScriptRequest handed it over, copied so that a test can look at it
// after the handler has returned.
struct Call {
  QString method;
  QStringList parameters;
  QString documentURL;
};

// A shown viewer whose handlers write into the fixture's own fields. A test loads a page, polls
// those fields through the waits below, and then compares them. The fields only grow: nothing is
// cleared between two loads unless the test does it.
class DesktopHTMLViewerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    viewer_ = std::make_unique<DesktopHTMLViewer>();
    viewer_->resize(400, 300);
    viewer_->show();
    // The call is stored before the answer is given, so waitForCall sees it even while the page
    // still waits. answer_ is read at each call, so a test sets it before the load that needs it.
    viewer_->JavaScriptRequest = [this](const QString& method, const QStringList& parameters,
                                        const QString& url) {
      calls_.push_back({method, parameters, url});
      return answer_;
    };
    viewer_->DocumentComplete = [this](const QString& url) { completed_ << url; };
    viewer_->CancelLoad = [this](const QString& url) {
      asked_ << url;
      // True refuses the load. With no cancelWhen_ set the left side is false and every load goes
      // through; calling the empty function instead would throw std::bad_function_call.
      return cancelWhen_ && cancelWhen_(url);
    };
  }

  // Loads html and waits for its document to complete.
  void load(const QString& html, const Ref<FolderItem>& base = nullptr) {
    // Counted before the load because completed_ keeps the earlier pages. On a second load before
    // is 1, and the wait ends at 2; a plain check for a non-empty list would pass at once on the
    // first page's entry.
    const int before = completed_.size();
    viewer_->LoadPage(html, base);
    ASSERT_TRUE(waitUntil([&] { return completed_.size() > before; })) << "the page never completed";
  }

  // Looks through all calls so far, so one that came in before the wait began counts too. To wait
  // for a second call of the same name, empty calls_ first.
  bool waitForCall(const QString& method) {
    return waitUntil([&] {
      return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) { return c.method == method; });
    });
  }

  // Names in order of arrival, repeats included, so comparing the whole list also shows that
  // nothing extra came in.
  QStringList methods() const {
    QStringList m;
    for (const Call& c : calls_) m << c.method;
    return m;
  }

  // The first call of that name, or null. The pointer reaches into calls_ and goes stale once
  // another call makes the vector grow, so use it at once, and wait for the call before following
  // it.
  const Call* find(const QString& method) const {
    for (const Call& c : calls_)
      if (c.method == method) return &c;
    return nullptr;
  }

  // Held by pointer so that a test can destroy the viewer early and look at what it leaves on
  // disk.
  std::unique_ptr<DesktopHTMLViewer> viewer_;
  std::vector<Call> calls_;
  QStringList completed_;
  // Every address CancelLoad was asked about, the refused ones included: an address here shows
  // that a load was tried, not that it happened.
  QStringList asked_;
  QString answer_;
  // Decides which loads are refused; empty means none.
  std::function<bool(const QString&)> cancelWhen_;
};

// ---- Page to program ----------------------------------------------------------

TEST_F(DesktopHTMLViewerTest, CallsArriveInOrderFromTheFirstScriptOn) {
  // The first calls run while the document is still being parsed, before
  // the bridge can have connected.
  load(QStringLiteral(
      "<!DOCTYPE html><html><head><script>"
      "executeInHost('early', 'e');"
      "for (var i = 0; i < 20; i++) executeInHost('n' + i, String(i));"
      "</script></head><body><script>executeInHost('body');</script></body></html>"));
  // 'body' is the page's last call, so with calls arriving in order the 21 before it are in calls_
  // by now. Completion of the document alone does not promise that.
  ASSERT_TRUE(waitForCall(QStringLiteral("body")));
  QStringList expected{"early"};
  for (int i = 0; i < 20; ++i) expected << QStringLiteral("n%1").arg(i);
  expected << "body";
  EXPECT_EQ(methods(), expected);
  EXPECT_EQ(calls_[0].parameters, QStringList{"e"});
  // 'early' takes index 0, so 'n' + i sits at i + 1: index 5 is n4, whose parameter is "4".
  EXPECT_EQ(calls_[5].parameters, QStringList{"4"});
  EXPECT_EQ(calls_[0].documentURL, viewer_->URL());
  EXPECT_EQ(calls_[0].documentURL, viewer_->PageFile()->URLPath()) << "a control knows its own page";
  // LoadPage shows text through a file on disk, so even a page given as a string has a file
  // address.
  EXPECT_TRUE(QUrl(calls_[0].documentURL).isLocalFile());
}

TEST_F(DesktopHTMLViewerTest, ParametersArriveAsText) {
  load(QStringLiteral("<html><body><script>"
                      "executeInHost('types', 'text', 1.5, {a: [1, 'x']}, null, undefined, true);"
                      "executeInHost('none');"
                      "</script></body></html>"));
  // Waits for the later of the two calls; 'types' came before it, so find cannot answer null
  // below.
  ASSERT_TRUE(waitForCall(QStringLiteral("none")));
  // As a parameter null becomes the word "null" and only undefined becomes empty text, unlike
  // ExecuteJavaScriptSync, which gives empty text for both. The object arrives as JSON without
  // spaces.
  EXPECT_EQ(find(QStringLiteral("types"))->parameters,
            (QStringList{"text", "1.5", "{\"a\":[1,\"x\"]}", "null", "", "true"}));
  EXPECT_TRUE(find(QStringLiteral("none"))->parameters.isEmpty());
}

TEST_F(DesktopHTMLViewerTest, TheHandlersAnswerReachesThePage) {
  answer_ = QStringLiteral("pong");
  // executeInHost returns a promise that resolves with the handler's text. The page sends that
  // text back in a second call, which is how the test gets to see it.
  load(QStringLiteral("<html><body><script>"
                      "executeInHost('ping').then(function (r) { executeInHost('answer', r); });"
                      "</script></body></html>"));
  ASSERT_TRUE(waitForCall(QStringLiteral("answer")));
  EXPECT_EQ(find(QStringLiteral("answer"))->parameters, QStringList{"pong"});
}

TEST_F(DesktopHTMLViewerTest, AThrowingHandlerIsReportedAndTheBridgeGoesOn) {
  QStringList reported;
  // The reporter holds a reference to the local list above, so the previous one has to be back in
  // place before this test returns.
  const auto previous = Barrier::SetReporter([&](const RuntimeException& e) {
    reported << e.Message();
    return true;
  });
  viewer_->JavaScriptRequest = [this](const QString& method, const QStringList& p, const QString& url) {
    // Stored before the throw, so the failing call is recorded like any other.
    calls_.push_back({method, p, url});
    if (method == QLatin1String("bad")) throw JSONException("handler failed");
    return QString();
  };
  load(QStringLiteral("<html><body><script>executeInHost('bad'); executeInHost('after');</script></body></html>"));
  // Kept in a variable rather than asserted here: a failed ASSERT returns at once and would skip
  // restoring the reporter.
  const bool arrived = waitForCall(QStringLiteral("after"));
  Barrier::SetReporter(previous);
  ASSERT_TRUE(arrived);
  EXPECT_EQ(reported, QStringList{"handler failed"});
}

// ---- Program to page ----------------------------------------------------------

TEST_F(DesktopHTMLViewerTest, ScriptsRunInOrderAndTheirEffectIsVisible) {
  load(QStringLiteral("<html><body><div id='t'>old</div></body></html>"));
  // A property of window outlives the script that set it, so the separate calls that follow can
  // all add to the same array.
  viewer_->ExecuteJavaScript(QStringLiteral("window.seen = [];"));
  // Nothing waits between these calls. The joined text "0,1,2,3,4,5,6,7,8,9" comes out only if the
  // viewer runs them in the order given.
  for (int i = 0; i < 10; ++i) viewer_->ExecuteJavaScript(QStringLiteral("window.seen.push(%1);").arg(i));
  viewer_->ExecuteJavaScript(QStringLiteral(
      "document.getElementById('t').textContent = 'new';"
      "executeInHost('ran', window.seen.join(','), document.getElementById('t').textContent);"));
  ASSERT_TRUE(waitForCall(QStringLiteral("ran")));
  EXPECT_EQ(find(QStringLiteral("ran"))->parameters, (QStringList{"0,1,2,3,4,5,6,7,8,9", "new"}));
}

// A script and the text its last value should turn into.
struct SyncCase {
  const char* script;
  const char* result;
};

TEST_F(DesktopHTMLViewerTest, ExecuteJavaScriptSyncReturnsTheResultAsText) {
  load(QStringLiteral("<html><head><title>T</title></head><body></body></html>"));
  const SyncCase cases[] = {
      {"1 + 2", "3"},
      {"'a' + 'b'", "ab"},
      {"document.title", "T"},
      {"({k: [1, 2]})", "{\"k\":[1,2]}"},
      {"undefined", ""},
      {"null", ""},
      {"1 < 2", "true"},
  };
  for (const SyncCase& c : cases)
    EXPECT_EQ(viewer_->ExecuteJavaScriptSync(QString::fromUtf8(c.script)), QString::fromUtf8(c.result))
        << c.script;
}

// Texts the engine would change on the way (a leading byte-order mark
// dropped, lone surrogates mended) come back whole, through both calls.
TEST_F(DesktopHTMLViewerTest, PageTextsComeBackWhole) {
  load(QStringLiteral("<html><body></body></html>"));
  // The script is source text for the page. A doubled backslash leaves the escape for JavaScript
  // to read; the last row's single ones are read by C++, so there the letters themselves travel in
  // the script.
  struct Case {
    const char* script;
    QString text;
  };
  // The rows put the byte-order mark first, alone and in the middle. D800 and DFFF are kept apart
  // by an x, so neither has a partner, while D83D DE00 is a proper pair and equals the four UTF-8
  // bytes beside it. The NUL must not end the text, and %1 must not be taken for a placeholder.
  const Case cases[] = {
      {"'\\ufeff' + 'start'", QString(QChar(0xFEFF)) + QStringLiteral("start")},
      {"'\\ufeff'", QString(QChar(0xFEFF))},
      {"'in\\ufeffside'", QStringLiteral("in") + QChar(0xFEFF) + QStringLiteral("side")},
      {"'a\\u2028b\\u2029c'", QStringLiteral("a") + QChar(0x2028) + QStringLiteral("b") + QChar(0x2029) + QStringLiteral("c")},
      {"'\\ud800x\\udfff'", QString(QChar(0xD800)) + QLatin1Char('x') + QChar(0xDFFF)},
      {"'\\ud83d\\ude00'", QString::fromUtf8("\xF0\x9F\x98\x80")},
      {"'nul\\u0000end'", QStringLiteral("nul") + QChar(0) + QStringLiteral("end")},
      {"'\"quoted\" \\\\ <tag> %1'", QStringLiteral("\"quoted\" \\ <tag> %1")},
      {"'\u00e9t\u00e9'", QString::fromUtf8("\xC3\xA9t\xC3\xA9")},
  };
  for (const Case& c : cases) {
    const fw::Variant value = viewer_->ExecuteJavaScriptSyncValue(QString::fromUtf8(c.script));
    // The kind is checked as well as the text, since a value that merely converts to the same text
    // would pass the next line.
    EXPECT_EQ(value.Type(), fw::Variant::Types::String) << c.script;
    EXPECT_EQ(value.StringValue(), c.text) << c.script;
    EXPECT_EQ(viewer_->ExecuteJavaScriptSync(QString::fromUtf8(c.script)), c.text) << c.script;
  }
}

// Every other kind keeps its kind; a script's own statements run as the
// page's top-level code, its last value being the result.
TEST_F(DesktopHTMLViewerTest, PageValuesKeepTheirKind) {
  load(QStringLiteral("<html><body></body></html>"));
  using Types = fw::Variant::Types;
  EXPECT_EQ(viewer_->ExecuteJavaScriptSyncValue(QStringLiteral("41 + 1")).Type(), Types::Integer);
  EXPECT_EQ(viewer_->ExecuteJavaScriptSyncValue(QStringLiteral("41 + 1")).IntegerValue(), 42);
  EXPECT_EQ(viewer_->ExecuteJavaScriptSyncValue(QStringLiteral("-0.5")).Type(), Types::Double);
  EXPECT_EQ(viewer_->ExecuteJavaScriptSyncValue(QStringLiteral("-0.5")).DoubleValue(), -0.5);
  // 2 to the 60th is a whole number, but beyond 2 to the 53rd, up to which a double holds every
  // whole number exactly; it stays a Double.
  EXPECT_EQ(viewer_->ExecuteJavaScriptSyncValue(QStringLiteral("Math.pow(2, 60)")).Type(), Types::Double);
  // NaN equals nothing, itself included, so EXPECT_EQ could not check it. Plain JSON would turn
  // NaN and the infinities into null; here they arrive as numbers.
  EXPECT_TRUE(std::isnan(viewer_->ExecuteJavaScriptSyncValue(QStringLiteral("NaN")).DoubleValue()));
  EXPECT_EQ(viewer_->ExecuteJavaScriptSyncValue(QStringLiteral("-Infinity")).DoubleValue(),
            -std::numeric_limits<double>::infinity());
  EXPECT_EQ(viewer_->ExecuteJavaScriptSyncValue(QStringLiteral("1 > 2")).Type(), Types::Boolean);
  EXPECT_TRUE(viewer_->ExecuteJavaScriptSyncValue(QStringLiteral("null")).IsNil());
  EXPECT_TRUE(viewer_->ExecuteJavaScriptSyncValue(QStringLiteral("undefined")).IsNil());
  EXPECT_TRUE(viewer_->ExecuteJavaScriptSyncValue(QStringLiteral("(function () {})")).IsNil());
  // A script that throws gives Nil, just as null, undefined and a function do; no exception
  // reaches the program.
  EXPECT_TRUE(viewer_->ExecuteJavaScriptSyncValue(QStringLiteral("throw new Error('x')")).IsNil());
  // Objects arrive as their JSON text in a String, with the byte-order mark inside them kept (the
  // bytes EF BB BF).
  EXPECT_EQ(viewer_->ExecuteJavaScriptSyncValue(QStringLiteral("({b: '\\ufeff', a: [1, null]})")).StringValue(),
            QString::fromUtf8("{\"b\":\"\xEF\xBB\xBF\",\"a\":[1,null]}"));
  // The var statement has no value of its own, so the result is that of the last expression, 5 *
  // 2. The next line finds kept on window, which works only because the script runs at top level:
  // inside a wrapping function the variable would be gone.
  EXPECT_EQ(viewer_->ExecuteJavaScriptSyncValue(QStringLiteral("var kept = 5; kept * 2")).IntegerValue(), 10);
  EXPECT_EQ(viewer_->ExecuteJavaScriptSyncValue(QStringLiteral("window.kept")).IntegerValue(), 5);
  EXPECT_EQ(viewer_->ExecuteJavaScriptSync(QStringLiteral("0.1 + 0.2")), QStringLiteral("0.30000000000000004"));
}

// ---- The page's clock --------------------------------------------------------------

// A page's Date reads the program's wall clock, whichever is in use when the
// page loads, and is the engine's own Date while that is the system's; dates
// made from parts or numbers, and what marks a date as one, stay as they were.
TEST_F(DesktopHTMLViewerTest, ThePagesClockIsTheProgramsWallClock) {
  struct Case {
    const char* name;
    std::shared_ptr<WallClock> wall;  // Nil: the system's
    int64_t pinnedSeconds;            // on a fake clock; 0: none pinned
  };
  // The cast makes the product 64 bits wide; seconds times 1'000'000'000 would overflow an int.
  // The last row repeats the first to show that the system's clock is back after the others.
  const Case cases[] = {
      {"system", nullptr, 0},
      {"preset in the past", std::make_shared<PresetWallClock>(int64_t(1781683200) * 1'000'000'000), 0},
      {"fake clock pinned ahead", nullptr, 4075918200},  // 2099-02-28 23:30 UTC
      {"system again", nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both scopes live for one turn of the loop and end in reverse order, the fake clock first, so
    // no row leaves its clock to the next.
    const kestova::test::WallClockScope wall(c.wall);
    std::optional<kestova::test::FakeClockScope> fake;
    // A fake clock is made only for a row that pins one; merely making the scope could already
    // change which clock is in use.
    if (c.pinnedSeconds) fake.emplace().Clock().UnixNanoseconds(c.pinnedSeconds * 1'000'000'000);
    // Has to follow the scopes, because the page takes the clock in use when it loads.
    load(QStringLiteral("<html><body></body></html>"));
    const double host = DateTime::Now()->SecondsFrom1970() * 1000;
    // Date() without new gives text in whole seconds, so parsing it back can lose up to a second.
    // The tolerance of 10'000 ms covers that and the time between the two readings.
    for (const char* now : {"Date.now()", "new Date().getTime()", "Date.parse(Date())"}) {
      const double page = viewer_->ExecuteJavaScriptSyncValue(QString::fromLatin1(now)).DoubleValue();
      EXPECT_NEAR(page, host, 10'000) << now;
    }
    // None of these depends on the current time. January 5 is made and read in local time, so the
    // time zone cancels out; 946684800000 is 10957 days of 86400000 ms, from 1970 to 2000. The
    // rest checks that a replaced Date still passes for the built-in one.
    EXPECT_EQ(viewer_->ExecuteJavaScriptSync(QStringLiteral(
                  "[new Date(0).getTime(), new Date(2024, 0, 5).getDate(), Date.UTC(2000, 0, 1),"
                  " Date.parse('2000-01-01T00:00:00Z'), new Date() instanceof Date, new Date(5) instanceof Date,"
                  " Object.prototype.toString.call(new Date()), new Date().constructor === Date, Date.name,"
                  " Date.length, typeof Date()].join(' ')")),
              QStringLiteral("0 5 946684800000 946684800000 true true [object Date] true Date 7 string"));
    // Only a built-in function's text contains [native code], so this tells whether the page has
    // the engine's Date or one put in its place.
    const bool system = !c.wall && !c.pinnedSeconds;
    EXPECT_EQ(viewer_->ExecuteJavaScriptSync(QStringLiteral("String(Date).indexOf('[native code]') >= 0")),
              QString::fromLatin1(system ? "true" : "false"));
  }
}

// ---- Navigation -----------------------------------------------------------------

class DesktopHTMLViewerNavigation : public DesktopHTMLViewerTest {
 protected:
  void SetUp() override {
    // First, because it makes the viewer and its handlers. The server's page calls the host as
    // soon as it runs, so a 'foreign' call shows that the page was really loaded.
    DesktopHTMLViewerTest::SetUp();
    ASSERT_NE(server_.Port(), 0);
    server_.Route("GET", "/next",
                  QByteArray("<html><body><script>executeInHost('foreign', 'x');</script></body></html>"),
                  "text/html; charset=utf-8");
  }
  // A new server for each test, so Requests() starts empty; the check that a cancelled load sends
  // nothing relies on that.
  HttpTestServer server_;
};

TEST_F(DesktopHTMLViewerNavigation, CancelLoadIsAskedForEveryLoadAndCanRefuse) {
  load(QStringLiteral("<html><body>start</body></html>"));
  const QString page = viewer_->URL();
  ASSERT_FALSE(asked_.isEmpty());
  EXPECT_EQ(asked_.first(), page) << "the program's own load is asked too";

  const QString next = server_.Url("/next");
  cancelWhen_ = [&](const QString& url) { return url == next; };
  viewer_->ExecuteJavaScript(QStringLiteral("location.href = '%1';").arg(next));
  // Waits for the question, not for a page: a refused load has no completion to wait for. The
  // script run next then shows that the old document is still there.
  ASSERT_TRUE(waitUntil([&] { return asked_.contains(next); }));
  EXPECT_EQ(viewer_->ExecuteJavaScriptSync(QStringLiteral("document.body.textContent")), QStringLiteral("start"));
  EXPECT_TRUE(server_.Requests().empty()) << "a cancelled load sends nothing";

  // The same address is now let through. asked_ already holds it from the refused try, so the
  // proof this time is the page's own call.
  cancelWhen_ = nullptr;
  viewer_->ExecuteJavaScript(QStringLiteral("location.href = '%1';").arg(next));
  ASSERT_TRUE(waitForCall(QStringLiteral("foreign")));
  EXPECT_TRUE(waitUntil([&] { return completed_.contains(next); }));
  EXPECT_EQ(find(QStringLiteral("foreign"))->documentURL, next) << "calls carry the page that made them";
}

TEST_F(DesktopHTMLViewerNavigation, APageCannotPoseAsAnother) {
  // The page sends the bridge's event itself and claims a local file as its url. The call still
  // arrives, but its documentURL is the address the page was loaded from, not the one it wrote.
  server_.Route("GET", "/forger",
                QByteArray("<html><body><script>"
                           "document.dispatchEvent(new CustomEvent('kestova-host-call', {detail: JSON.stringify("
                           "{id: 99, name: 'forged', params: [], url: 'file:///tmp/own.html'})}));"
                           "</script></body></html>"),
                "text/html");
  viewer_->LoadURL(server_.Url("/forger"));
  ASSERT_TRUE(waitForCall(QStringLiteral("forged")));
  EXPECT_EQ(find(QStringLiteral("forged"))->documentURL, server_.Url("/forger"));
}

TEST_F(DesktopHTMLViewerNavigation, UserAgentReachesTheServerAndThePage) {
  // Set before the first load, so the very first request already carries it.
  viewer_->UserAgent(QStringLiteral("KestovaWebUIControl/73"));
  EXPECT_EQ(viewer_->UserAgent(), QStringLiteral("KestovaWebUIControl/73"));
  viewer_->LoadURL(server_.Url("/next"));
  ASSERT_TRUE(waitForCall(QStringLiteral("foreign")));
  ASSERT_FALSE(server_.Requests().empty());
  EXPECT_EQ(server_.Requests()[0].Header("User-Agent"), QByteArray("KestovaWebUIControl/73"));
  EXPECT_EQ(viewer_->ExecuteJavaScriptSync(QStringLiteral("navigator.userAgent")),
            QStringLiteral("KestovaWebUIControl/73"));
}

TEST_F(DesktopHTMLViewerNavigation, NewWindowRequestsGoToTheChosenViewer) {
  QStringList wanted;
  // The answer names the viewer that shows the new window's page. Here it is the asking viewer
  // itself, so the page replaces 'start' and its call reaches the same handlers.
  viewer_->NewWindow = [&](const QString& url) {
    wanted << url;
    return viewer_.get();
  };
  load(QStringLiteral("<html><body>start</body></html>"));
  const QString next = server_.Url("/next");
  viewer_->ExecuteJavaScript(QStringLiteral("window.open('%1');").arg(next));
  ASSERT_TRUE(waitForCall(QStringLiteral("foreign")));
  EXPECT_EQ(wanted, QStringList{next});
  EXPECT_TRUE(asked_.contains(next)) << "the new window's load is asked like any other";
}

// ---- Pages and files ------------------------------------------------------------

TEST_F(DesktopHTMLViewerTest, ALargePageLoadsThroughItsFile) {
  // Far beyond what a page handed over as text may weigh (2 MB).
  const QString padding(3 * 1024 * 1024, QLatin1Char('x'));
  // The padding sits in an HTML comment, which innerHTML includes, so the reported length must
  // exceed its 3145728 characters. A page cut short would report less or not call at all.
  load(QStringLiteral("<html><body><!-- %1 --><script>executeInHost('big', String(document.body.innerHTML.length));"
                      "</script></body></html>")
           .arg(padding));
  ASSERT_TRUE(waitForCall(QStringLiteral("big")));
  EXPECT_GT(find(QStringLiteral("big"))->parameters.value(0).toInt(), 3 * 1024 * 1024);
}

TEST_F(DesktopHTMLViewerTest, TheViewerRemovesOnlyThePageFilesItMade) {
  load(QStringLiteral("<html><body>one</body></html>"));
  // Taken now, because URL() names the new page's file after the next load.
  const QString first = QUrl(viewer_->URL()).toLocalFile();
  ASSERT_TRUE(QFile::exists(first));
  load(QStringLiteral("<html><body>two</body></html>"));
  EXPECT_FALSE(QFile::exists(first)) << "the replaced page's file is gone";

  QTemporaryDir dir;
  const auto named = New<FolderItem>(dir.filePath(QStringLiteral("page.html")));
  load(QStringLiteral("<html><body>three</body></html>"), named);
  EXPECT_EQ(QUrl(viewer_->URL()).toLocalFile(), named->NativePath()) << "a page-named base file is the page";

  // A temporary file as the base, as controls pass it: no page name.
  const auto base = New<FolderItem>(dir.filePath(QStringLiteral("kestova-base")));
  // The page cannot go into a file of that name and still count as HTML, so it is shown from
  // another file in the same folder.
  load(QStringLiteral("<html><body><script>executeInHost('based');</script></body></html>"), base);
  ASSERT_TRUE(waitForCall(QStringLiteral("based"))) << "a base file without a page name still shows as HTML";
  const QString shown = QUrl(viewer_->URL()).toLocalFile();
  EXPECT_EQ(viewer_->PageFile()->NativePath(), shown);
  EXPECT_EQ(QFileInfo(shown).absolutePath(), dir.path()) << "relative addresses resolve beside the base file";
  // Destroying the viewer removes the page file it made for itself. The named file was filled
  // through LoadPage too, but the caller chose it, so it stays.
  viewer_.reset();
  EXPECT_FALSE(QFile::exists(shown));
  EXPECT_TRUE(named->Exists()) << "the caller's files stay";
}

TEST_F(DesktopHTMLViewerTest, LocalPagesCannotReadOtherLocalFiles) {
  QTemporaryDir dir;
  TextOutputStream::Save(New<FolderItem>(dir.filePath(QStringLiteral("secret.txt"))), QStringLiteral("secret"));
  TextOutputStream::Save(New<FolderItem>(dir.filePath(QStringLiteral("lib.js"))),
                         QStringLiteral("executeInHost('script');"));
  // The request is synchronous (third argument false), so it either returns text or throws before
  // the script goes on, and the page reports 'read' or 'blocked' accordingly.
  const QString page = QStringLiteral(
      "<html><head><script src='lib.js'></script></head><body><script>"
      "var x = new XMLHttpRequest();"
      "try {"
      "  x.open('GET', 'secret.txt', false); x.send();"
      "  executeInHost('read', x.responseText);"
      "} catch (e) { executeInHost('blocked'); }"
      "</script></body></html>");
  // Puts the page in the folder of the two files, so that its relative addresses lead to them.
  const auto base = New<FolderItem>(dir.filePath(QStringLiteral("page.html")));
  EXPECT_FALSE(viewer_->AllowLocalFileAccess());
  load(page, base);
  ASSERT_TRUE(waitUntil([&] { return find(QStringLiteral("read")) || find(QStringLiteral("blocked")); }));
  // lib.js would have added 'script' ahead of this, so the one-entry list covers both files.
  EXPECT_EQ(methods(), QStringList{"blocked"}) << "neither the text nor the script file was read";

  // Without this the next wait would end at once on the first load's 'blocked'.
  calls_.clear();
  viewer_->AllowLocalFileAccess(true);
  load(page, base);
  ASSERT_TRUE(waitUntil([&] { return find(QStringLiteral("read")) || find(QStringLiteral("blocked")); }));
  // A plain script element in the head runs before the body is parsed, so 'script' comes first.
  EXPECT_EQ(methods(), (QStringList{"script", "read"}));
  EXPECT_EQ(find(QStringLiteral("read"))->parameters, QStringList{"secret"});
}

TEST_F(DesktopHTMLViewerTest, DeveloperToolsAreOffAtFirst) {
  EXPECT_FALSE(viewer_->DeveloperTools());
  viewer_->DeveloperTools(true);
  EXPECT_TRUE(viewer_->DeveloperTools());
  viewer_->DeveloperTools(false);
  EXPECT_FALSE(viewer_->DeveloperTools());
}

TEST_F(DesktopHTMLViewerTest, FocusOfThePageIsTheControls) {
  int received = 0;
  int lost = 0;
  viewer_->FocusReceived = [&] { ++received; };
  viewer_->FocusLost = [&] { ++lost; };
  load(QStringLiteral("<html><body><input id='i'></body></html>"));
  // A widget gets the keyboard focus only in the active window, so the window is activated before
  // the focus is set.
  viewer_->activateWindow();
  viewer_->SetFocus();
  ASSERT_TRUE(waitUntil([&] { return received > 0; })) << "the engine's inner widget took the focus";
  // A second window that takes the focus away. It must stay alive until the wait below ends.
  QWidget other;
  other.setFocusPolicy(Qt::StrongFocus);
  other.show();
  other.activateWindow();
  other.setFocus();
  EXPECT_TRUE(waitUntil([&] { return lost > 0; }));
}

TEST(DesktopHTMLViewerArguments, LoadURLRefusesTextThatIsNoAddress) {
  // A viewer of its own, never shown: the refusal is thrown by LoadURL itself and needs no page or
  // event loop.
  DesktopHTMLViewer viewer;
  EXPECT_THROW(viewer.LoadURL(QString()), InvalidArgumentException);
  EXPECT_THROW(viewer.LoadURL(QStringLiteral("no address")), InvalidArgumentException);
}

}  // namespace
