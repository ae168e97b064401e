// The kit every web control builds on, against a real page: typed sync
// results and their limits, the script recorder, page dialogs, printing,
// the HTML sanitiser, page settings and the request recorder.

#include "framework/core/Color.h"
#include "framework/ui/MessageDialog.h"
#include "framework/ui/Printing.h"
#include "framework/web/ScriptRecorder.h"
#include "tests/support/HostileMarkup.h"
#include "tests/support/WebPageTest.h"
#include "webcontrols/base/PageSanitizer.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using fw::Variant;
using kestova::test::WebPageTest;
using kestova::web::PageSanitizer;

namespace {

// A web control whose page the test describes.
class PageControl : public KestovaWebUIControl {
 public:
  // Both texts are read when the base class asks for the page's parts, so a test sets them before
  // that. open() sets head right after adding the control and before it waits for the page.
  QString head;
  QString body = QStringLiteral("<div id='target'></div>");
  // A test's own handler of page messages. It runs inside the delivery of the message, which is
  // what the tests of nested sync calls need.
  std::function<void(const QString&, const fw::Ref<fw::JSONItem>&)> onEvent;
  using KestovaWebUIControl::ExecuteJS;
  using KestovaWebUIControl::IsEventImplemented;
  using KestovaWebUIControl::onJavaScriptRequest;

 protected:
  QString onSetupHeader() override { return head; }
  QString onSetupHTML() override { return body; }
  void onExecuteEvent(const QString& name, const fw::Ref<fw::JSONItem>& content) override {
    // The test's handler comes first and the base class's handling follows in either case, so
    // setting onEvent takes nothing away from the normal path.
    if (onEvent) onEvent(name, content);
    KestovaWebUIControl::onExecuteEvent(name, content);
  }
};

// Gives the tests one page with the names of its messages on record; the window, the waiting and
// the page calls come from WebPageTest.
class WebKitTest : public WebPageTest {
 protected:
  // Returns once the page is ready, so a test can call into it at once. The head must be given
  // here, as it is part of the page being opened.
  PageControl* open(const QString& head = {}) {
    auto* control = Add<PageControl>();
    control->head = head;
    // Set before the wait, so that messages sent while the page starts are noted as well.
    control->ExecuteEvent = [this](const QString& name, const fw::Ref<fw::JSONItem>&) { events_ << name; };
    WaitReady();
    return control;
  }
  // Names only, in order of arrival; the content is dropped.
  QStringList events_;
};

// ---- Sync values

struct SyncCase {
  // The value of the last expression in the script is the answer.
  const char* script;
  Variant expected;
  Variant::Types type;
};

// Joins the page fixture with the table of scripts, so each row gets a page of its own.
class SyncValues : public WebKitTest, public ::testing::WithParamInterface<SyncCase> {};

// Numbers keep whole and fractional apart, undefined and null both become Nil, and an object
// arrives as its JSON text.
TEST_P(SyncValues, KeepThePagesKind) {
  open();
  const Variant value = Eval(QString::fromUtf8(GetParam().script));
  // The type is checked apart from the value, so the kind is pinned whatever a comparison makes of
  // two Variants of different kinds.
  EXPECT_EQ(value.Type(), GetParam().type) << GetParam().script;
  EXPECT_EQ(value, GetParam().expected) << GetParam().script << " gave " << value.ToString().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Page, SyncValues,
                         ::testing::Values(SyncCase{"1+2;", Variant(3), Variant::Types::Integer},
                                           SyncCase{"1.5;", Variant(1.5), Variant::Types::Double},
                                           SyncCase{"'x';", Variant(QStringLiteral("x")), Variant::Types::String},
                                           SyncCase{"true;", Variant(true), Variant::Types::Boolean},
                                           SyncCase{"undefined;", Variant(), Variant::Types::Nil},
                                           SyncCase{"null;", Variant(), Variant::Types::Nil},
                                           SyncCase{"({a:1});", Variant(QStringLiteral("{\"a\":1}")),
                                                    Variant::Types::String}));

// True is the Boolean, the number 1 or the texts "true" and "1". The rest is false, including
// "True", as case counts, and 2, as not just anything other than zero will do.
TEST(PageBoolean, ReadsEachFormThePagesUse) {
  using V = fw::DesktopHTMLViewer;
  for (const Variant& yes : {Variant(true), Variant(QStringLiteral("true")), Variant(QStringLiteral("1")), Variant(1),
                             Variant(1.0)})
    EXPECT_TRUE(V::PageBoolean(yes)) << yes.ToString().toStdString();
  for (const Variant& no : {Variant(false), Variant(QStringLiteral("false")), Variant(QStringLiteral("0")),
                            Variant(QStringLiteral("True")), Variant(0), Variant(2), Variant(), Variant(QString())})
    EXPECT_FALSE(V::PageBoolean(no)) << no.ToString().toStdString();
}

// The call that returns text keeps its own forms beside the typed one: a double is written with as
// many digits as tell it from its neighbours, null is an empty text, and an array is JSON without
// blanks.
TEST_F(WebKitTest, TextResultsStayAsTheyWere) {
  PageControl* control = open();
  EXPECT_EQ(control->ExecuteJavaScriptSync(QStringLiteral("true;")), QStringLiteral("true"));
  EXPECT_EQ(control->ExecuteJavaScriptSync(QStringLiteral("0.1 + 0.2;")), QStringLiteral("0.30000000000000004"));
  EXPECT_EQ(control->ExecuteJavaScriptSync(QStringLiteral("null;")), QString());
  EXPECT_EQ(control->ExecuteJavaScriptSync(QStringLiteral("[1,'a'];")), QStringLiteral("[1,\"a\"]"));
}

// The script sends its message first and then keeps the page busy for 100 milliseconds, so the
// message is on its way well before the answer.
TEST_F(WebKitTest, APageMessageSentDuringTheWaitArrivesBeforeTheCallReturns) {
  open();
  const Variant value = Eval(QStringLiteral(
      "triggerServerEvent('during', [1]);"
      "(function () { var t = Date.now(); while (Date.now() - t < 100) {} return 7; })();"));
  EXPECT_EQ(value, Variant(7));
  // Checked without waiting: the event must have been delivered by the time Eval returned.
  EXPECT_TRUE(events_.contains(QStringLiteral("during")));
}

// Level 1 starts level 2 from inside its own wait, and so on, so that four calls are open at once
// when the fifth is tried.
TEST_F(WebKitTest, SyncCallsNestFourDeepThenRaise) {
  PageControl* control = open();
  int deepest = 0;
  // Stays 0 until a level raises; the first level to do so is kept.
  int raisedAt = 0;
  // Each level's wait runs the timer that starts the next level; the script
  // holds its answer back long enough for that timer to come first.
  std::function<void(int)> level = [&](int depth) {
    // The timer is set before the call, because the call does not return until its wait is over.
    // With a limit of 4, level 4 still starts level 5, and level 5 starts no further one.
    if (depth <= fw::DesktopHTMLViewer::kMaximumSyncNesting)
      QTimer::singleShot(0, control, [&, depth] { level(depth + 1); });
    // Caught at its own level, so the error of level 5 does not end the waits of the four levels
    // around it.
    try {
      control->ExecuteJavaScriptSyncValue(
          QStringLiteral("(function () { var t = Date.now(); while (Date.now() - t < 50) {} return %1; })();")
              .arg(depth),
          20000);
      // Set on the way out. The innermost call returns first, so level 4 stores 4 and the maximum
      // keeps it while levels 3, 2 and 1 return.
      deepest = std::max(deepest, depth);
    } catch (const fw::RuntimeException&) {
      // A time-out raises the same exception type; the long limit of 20000 above keeps it from
      // being mistaken for the nesting limit.
      if (!raisedAt) raisedAt = depth;
    }
  };
  // Level 1 starts from the event loop, inside the wait below. That wait cannot return before
  // level 1 has, so the locals captured by reference outlive the nested calls.
  QTimer::singleShot(0, control, [&] { level(1); });
  ASSERT_TRUE(WaitUntil([&] { return deepest != 0; }));
  EXPECT_EQ(deepest, 4);
  EXPECT_EQ(raisedAt, 5);
}

// A handler of a page message runs inside the delivery of a posted event;
// the engine's answer, posted just before, must still reach its wait.
TEST_F(WebKitTest, SyncCallsFromPageMessageHandlersGetTheirAnswers) {
  PageControl* control = open();
  int answered = 0;
  QStringList failures;
  // Asks the page for the very number the message brought, so an answer that reaches the wrong
  // wait shows as a mismatch and is not counted.
  control->onEvent = [&](const QString& name, const fw::Ref<fw::JSONItem>& content) {
    // Other messages of the page pass by, so they do not count as pings.
    if (name != QLatin1String("ping")) return;
    const qint64 n = content->ValueAt(0).IntegerValue();
    try {
      if (control->ExecuteJavaScriptSyncValue(QStringLiteral("%1;").arg(n),
          kestova::test::TestWaitMilliseconds()) == Variant(n)) ++answered;
    } catch (const fw::RuntimeException& e) {
      // Noted instead of thrown on, since an exception must not leave through Qt's event delivery.
      failures << e.Message();
    }
  };
  constexpr int kRounds = 10, kBurst = 3;
  // Ten rounds of three messages, because the order of posted events varies and one try could miss
  // a wrong one.
  for (int round = 0; round < kRounds; ++round) {
    // The first marker takes the burst's size and the second the round's first number: round 2
    // sends 6, 7 and 8, so no number comes twice. The closing 1 is just an answer for Eval.
    Eval(QStringLiteral("for (var i = 0; i < %1; i++) triggerServerEvent('ping', [%2 + i]); 1;")
             .arg(kBurst)
             .arg(round * kBurst));
    // Failures count as well, so a round with an error ends at once instead of waiting until time
    // runs out. After round 0 the sum must have reached 3, after round 1 it must be 6.
    ASSERT_TRUE(WaitUntil([&] { return answered + failures.size() >= (round + 1) * kBurst; }));
  }
  EXPECT_EQ(answered, kRounds * kBurst);
  EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
}

// Paints by making a sync call, as a control must not.
class PaintingProbe : public QWidget {
 public:
  // Must be set before the probe is painted, as the paint uses it unchecked.
  fw::DesktopHTMLViewer* viewer = nullptr;
  QString failure;
  // Becomes true only if the call returned, so a call that did not raise is told from a paint that
  // did not happen, which leaves both this and failure unset.
  bool answered = false;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    try {
      viewer->ExecuteJavaScriptSyncValue(QStringLiteral("1;"));
      answered = true;
    } catch (const fw::RuntimeException& e) {
      // Caught inside the paint, for an exception must not pass through Qt's painting code; the
      // test reads the text afterwards.
      failure = e.Message();
    }
  }
};

TEST_F(WebKitTest, ASyncCallFromAPaintRaises) {
  PageControl* control = open();
  PaintingProbe probe;
  probe.viewer = control;
  probe.resize(20, 20);
  QImage image(20, 20, QImage::Format_ARGB32);
  // Paints into the image at once and in this call, so the probe needs neither a window on the
  // screen nor a turn of the event loop.
  probe.render(&image);
  EXPECT_FALSE(probe.answered);
  // The text is checked too, so that another error, such as a time-out, does not pass for the
  // refusal.
  EXPECT_TRUE(probe.failure.contains(QStringLiteral("paint"))) << probe.failure.toStdString();
}

// The page is busy for 500 milliseconds while the call waits 100, so the answer 'late' comes in
// during the next call.
TEST_F(WebKitTest, ATimedOutCallsLateAnswerIsDropped) {
  PageControl* control = open();
  EXPECT_THROW(control->ExecuteJavaScriptSyncValue(
                   QStringLiteral("(function () { var t = Date.now(); while (Date.now() - t < 500) {} return 'late'; })();"),
                   100),
               fw::RuntimeException);
  // Two calls follow, because an answer taken for the wrong call would shift the later ones by
  // one: this would give 'late' and the next one 'own'.
  EXPECT_EQ(Eval(QStringLiteral("'own';")), Variant(QStringLiteral("own")));
  EXPECT_EQ(Eval(QStringLiteral("'next';")), Variant(QStringLiteral("next")));
}

// ---- Recorder

TEST(ScriptRecorderTest, NotesEveryScriptInSendOrderWithoutAPage) {
  // No page fixture here: the recorder takes the scripts, and the test plays the page's part.
  fw::DesktopWindow window;
  window.Show();
  auto* control = new PageControl;
  fw::ScriptRecorder recorder;
  // Only "d();" gets a prepared answer; "e();" below has none and gives Nil.
  recorder.Answer(QStringLiteral("d();"), Variant(QStringLiteral("answered")));
  // Set before the control joins the window, so that the start-up scripts are recorded too.
  control->Recorder(&recorder);
  window.AddControl(control);  // opening: the page file is written and loads

  control->ExecuteJS(QStringLiteral("a();"), false);  // waits for the page
  EXPECT_TRUE(recorder.Scripts().empty());
  // Stands in for the message a loaded page sends, with the address of the control's own page
  // file. It makes the control ready and lets the waiting script go.
  control->onJavaScriptRequest(QStringLiteral("ready"), {}, QUrl::fromLocalFile(control->PageFile()->NativePath()).toString());
  ASSERT_TRUE(control->isReady());
  control->ExecuteJS(QStringLiteral("b();"), false);
  control->ExecuteJavaScript(QStringLiteral("c();"));
  EXPECT_EQ(control->ExecuteJavaScriptSyncValue(QStringLiteral("d();")), Variant(QStringLiteral("answered")));
  EXPECT_TRUE(control->ExecuteJavaScriptSyncValue(QStringLiteral("e();")).IsNil());

  const std::vector<fw::ScriptRecorder::Script>& s = recorder.Scripts();
  // Seven are the start-up script, the one that hides the loader and "a();" to "e();". The test
  // stops on another count, as the indexes below would read past the end.
  ASSERT_EQ(s.size(), 7u) << recorder.Texts().join(QStringLiteral("\n---\n")).toStdString();
  EXPECT_TRUE(s[0].text.startsWith(QStringLiteral("try {")));  // the focus and start-up scripts
  // A script from ExecuteJS is wrapped, one from ExecuteJavaScript or a sync call goes out as it
  // is, and only the sync calls are marked so.
  const auto expect = [&](size_t i, const char* text, bool wrapped, bool sync) {
    EXPECT_EQ(s[i].text.toStdString(), text) << i;
    EXPECT_EQ(s[i].wrapped, wrapped) << i;
    EXPECT_EQ(s[i].sync, sync) << i;
  };
  // The script that had to wait goes out after the start-up script and before the loader is
  // hidden, so the page is not shown without its effect.
  expect(1, "a();", true, false);
  expect(2, "$('#loader').css('display','none');", false, false);
  expect(3, "b();", true, false);
  expect(4, "c();", false, false);
  expect(5, "d();", false, true);
  expect(6, "e();", false, true);
}

// ---- Page dialogs

TEST_F(WebKitTest, PageDialogsGoThroughTheAnswerersAndNeverBlock) {
  PageControl* control = open();
  // The questions in the order they came, from both answerers.
  QStringList asked;
  // Presses Cancel where there is one and the action button otherwise: the alert is just closed,
  // and the confirmation gives false.
  const auto previousMessage = fw::MessageDialog::SetAnswerer([&](const fw::MessageDialog& dialog) {
    asked << dialog.Message();
    return dialog.CancelButton().Visible() ? &dialog.CancelButton() : &dialog.ActionButton();
  });
  const auto previousPrompt =
      fw::PagePromptDialog::DialogAnswerer().Replace([&](const QString& message, const QString&) -> std::optional<QString> {
        asked << message;
        // The text the prompt returns to the page; an empty optional would be the place for no
        // answer.
        return QStringLiteral("7");
      });
  const Variant result = Eval(QStringLiteral(
      "alert('success'); var c = confirm('?'); var p = prompt('Enter line number: '); [c, p];"));
  // Both answerers serve the whole program and write to this test's list, so they are put back
  // before the checks.
  fw::MessageDialog::SetAnswerer(previousMessage);
  fw::PagePromptDialog::DialogAnswerer().Replace(previousPrompt);
  EXPECT_EQ(result, Variant(QStringLiteral("[false,\"7\"]")));
  EXPECT_EQ(asked, (QStringList{QStringLiteral("success"), QStringLiteral("?"), QStringLiteral("Enter line number: ")}));

  // A handler takes the dialog's place.
  control->PageConfirm = [](const QString&) { return true; };
  // Cancel no longer decides: the handler answers true, where the answerer gave false.
  EXPECT_EQ(Eval(QStringLiteral("confirm('sure?');")), Variant(true));
}

// ---- Printing

QString pdfText(const QString& path) {
  // The file's text as the pdftotext tool prints it; the dash sends it to standard output. If the
  // tool does not finish, a telling text comes back, which then appears in the failed check.
  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
  if (!pdftotext.waitForFinished(20000)) return QStringLiteral("<pdftotext did not run>");
  return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// A page with two known paragraphs and a count of the reports that printing gives, so a test can
// tell success, failure and a double report apart.
class Printing : public WebKitTest {
 protected:
  void SetUp() override {
    WebKitTest::SetUp();
    control_ = open();
    control_->ExecuteJS(QStringLiteral("$('#target').html('<p>First paragraph</p><p>Second paragraph</p>');"), false);
    // The script before it is sent without waiting. A sync call sent after it comes back when the
    // page has run both, so printing starts with the paragraphs in place.
    Eval(QStringLiteral("1;"));
    control_->PrintComplete = [this] { ++complete_; };
    control_->PrintError = [this](const QString& reason) { errors_ << reason; };
  }
  void TearDown() override {
    // The answerer serves the whole program and may refer to locals of the test that set it, so it
    // must not stay on after that test.
    fw::PrinterSetup::DialogAnswerer().Replace(previous_);
    WebKitTest::TearDown();
  }
  PageControl* control_ = nullptr;
  // Takes the printed files with it when the fixture goes.
  QTemporaryDir dir_;
  int complete_ = 0;
  QStringList errors_;
  fw::Answerer<fw::PrinterSetup::DialogAnswer>::Function previous_;
};

TEST_F(Printing, PrintToPDFWritesThePagesText) {
  const QString path = dir_.filePath(QStringLiteral("page.pdf"));
  control_->PrintToPDF(fw::New<fw::FolderItem>(path));
  // Waits for either report, so an error ends the wait and its reason shows in the next check.
  ASSERT_TRUE(WaitUntil([&] { return complete_ + errors_.size() > 0; }));
  EXPECT_EQ(complete_, 1) << errors_.join(QStringLiteral("; ")).toStdString();
  const QString text = pdfText(path);
  EXPECT_TRUE(text.contains(QStringLiteral("First paragraph"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Second paragraph"))) << text.toStdString();
}

TEST_F(Printing, PrintWithoutDialogGoesToTheTestPrinterOnce) {
  const QString path = dir_.filePath(QStringLiteral("printed.pdf"));
  // The file it returns is where the pages go, also for a print that asks nobody.
  previous_ = fw::PrinterSetup::DialogAnswerer().Replace([&] { return fw::New<fw::FolderItem>(path); });
  control_->Print(false);
  // The engine prints pages as pictures, which takes a while on a busy machine.
  ASSERT_TRUE(WaitUntil([&] { return complete_ + errors_.size() > 0; }));
  // The condition is never true, so the full 300 milliseconds pass and a second report would raise
  // the count to 2.
  WaitUntil([] { return false; }, 300);  // no second report
  EXPECT_EQ(complete_, 1);
  EXPECT_TRUE(errors_.isEmpty()) << errors_.join(QStringLiteral("; ")).toStdString();
  // The printer got the one page.
  QProcess pdfinfo;
  pdfinfo.start(QStringLiteral("pdfinfo"), {path});
  ASSERT_TRUE(pdfinfo.waitForFinished(20000));
  // The word boundary matters: without it "Pages: 10" would pass as one page.
  EXPECT_TRUE(QString::fromUtf8(pdfinfo.readAllStandardOutput()).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\b"))));
}

TEST_F(Printing, ACancelledPrintDialogIsAnError) {
  // An empty reference is the answer of a dialog that was cancelled.
  previous_ = fw::PrinterSetup::DialogAnswerer().Replace([] { return fw::Ref<fw::FolderItem>(); });
  control_->Print(true);
  ASSERT_TRUE(WaitUntil([&] { return complete_ + errors_.size() > 0; }));
  // One error and no completion, so a caller waiting for either report is not left hanging.
  EXPECT_EQ(complete_, 0);
  EXPECT_EQ(errors_.size(), 1);
}

// ---- The HTML sanitiser

struct Fragment {
  // Becomes part of the test's name, so it takes letters, digits and underscores and must differ
  // from the others.
  const char* name;
  const char* html;
};

// How a page takes the sanitiser's result: the nodes, or the string, which
// then goes through the parser twice more (as a page that reads mark-up
// back and sets it again would).
enum class Insertion { Nodes, StringReparsed };

// Gives the page script that cleans the HTML and inserts it. The HTML travels as an escaped string
// literal, so its quotes and line breaks cannot end the script's text early.
QString insertScript(Insertion how, const QString& html) {
  const QString literal = QStringLiteral("'") + KestovaWebUIControl::EscapeString(html) + QStringLiteral("'");
  // Both markers are filled in one pass, so a "%1" inside the HTML itself stays as it is.
  if (how == Insertion::Nodes)
    return QStringLiteral("document.getElementById('target').appendChild(%1(%2)); true;")
        .arg(PageSanitizer::NodesFunction(), literal);
  // Setting innerHTML to itself writes the nodes out as text and parses them anew. Mark-up that
  // changes its meaning on such a round would show up here and not in the direct insertion.
  return QStringLiteral("var t = document.getElementById('target'); t.innerHTML = %1(%2);"
                        " t.innerHTML = t.innerHTML; t.innerHTML = t.innerHTML; true;")
      .arg(PageSanitizer::HTMLFunction(), literal);
}

// Each fragment is tried both ways, so a failure names the fragment and the way it was inserted.
class HostileFragments : public WebKitTest, public ::testing::WithParamInterface<std::tuple<Fragment, Insertion>> {};

TEST_P(HostileFragments, InsertedIntoTheLivePageReachNoBridge) {
  // The tag puts the sanitiser into the page's head; without it the functions called below do not
  // exist.
  open(PageSanitizer::Tag());
  const auto& [fragment, how] = GetParam();
  const QString html = QString::fromUtf8(fragment.html);
  Eval(insertScript(how, html));
  // Follow every link and submit every form that is left.
  Eval(QStringLiteral("Array.prototype.forEach.call(document.querySelectorAll('#target a, #target [href]'),"
                      " function (a) { try { a.dispatchEvent(new MouseEvent('click', {bubbles: true, cancelable: true})); } catch (e) {} });"
                      "Array.prototype.forEach.call(document.querySelectorAll('#target form'),"
                      " function (f) { try { f.requestSubmit(); } catch (e) {} }); true;"));
  WaitUntil([] { return false; }, 400);  // time for images to fail and animations to run
  Send(QStringLiteral("done"), QStringLiteral("[]"));
  // The fragments call the page's bridge under this name, so a script that ran would have left it
  // in the list.
  EXPECT_FALSE(events_.contains(QStringLiteral("xss"))) << fragment.html;
  // The shared fragments leave a mark in the page instead of sending a message, so both signs are
  // checked.
  EXPECT_EQ(Eval(QString::fromLatin1(kestova::test::NoMarkupRanScript())), Variant(true)) << fragment.html;
  const QString left = Eval(QStringLiteral("document.getElementById('target').innerHTML;")).StringValue();
  // Plain text that was kept may hold one or two of these words; the check fails when the three
  // stand together.
  EXPECT_FALSE(left.contains(QStringLiteral("xss"), Qt::CaseInsensitive) && left.contains(QStringLiteral("on"), Qt::CaseInsensitive) &&
               left.contains(QStringLiteral("script"), Qt::CaseInsensitive))
      << left.toStdString();
  TakeBlockedRequests();  // relative addresses that were left as text are no concern here
}

// The fifteen fragments written here aim at the bridge to the program; the shared list is added
// behind them.
std::vector<Fragment> hostileFragments() {
  std::vector<Fragment> list = {
      Fragment{"ImgOnerrorBridge", "<img src=x onerror=\"triggerServerEvent('xss', 1)\">"},
      Fragment{"JavascriptLink", "<a href=\"javascript:triggerServerEvent('xss', 1)\">go</a>"},
      Fragment{"SvgOnloadBridge", "<svg onload=\"triggerServerEvent('xss', 1)\"><circle r=1></circle></svg>"},
      Fragment{"MixedCaseScheme", "<a href=\"JaVaScRiPt:triggerServerEvent('xss', 1)\">go</a>"},
      Fragment{"EntityEncodedScheme", "<a href=\"&#106;avascript:triggerServerEvent('xss', 1)\">go</a>"},
      Fragment{"BlankInScheme", "<a href=\"java&#x09;script:triggerServerEvent('xss', 1)\">go</a>"},
      Fragment{"SvgXlink", "<svg><a xlink:href=\"javascript:triggerServerEvent('xss', 1)\"><text>go</text></a></svg>"},
      Fragment{"SvgAnimateHref",
               "<svg><a><animate attributeName=\"href\" values=\"javascript:triggerServerEvent('xss', 1)\"/>"
               "<text>go</text></a></svg>"},
      Fragment{"FormAction", "<form action=\"javascript:triggerServerEvent('xss', 1)\"><button>go</button></form>"},
      Fragment{"StyleAndMeta", "<style>*{}</style><meta http-equiv=refresh content=\"0;url=javascript:triggerServerEvent('xss',1)\">"},
      Fragment{"IframeBridge", "<iframe srcdoc=\"<script>parent.triggerServerEvent('xss', 1)</script>\"></iframe>"},
      Fragment{"ScriptBridge", "<script>triggerServerEvent('xss', 1)</script>"},
      Fragment{"NoscriptReparse",
               "<noscript><p title=\"</noscript><img src=x onerror=triggerServerEvent('xss',1)>\"></p></noscript>"},
      Fragment{"TemplateContent", "<template><img src=x onerror=\"triggerServerEvent('xss', 1)\"></template>"},
      Fragment{"ObjectEmbed", "<object data=\"javascript:triggerServerEvent('xss',1)\"></object><embed src=\"javascript:triggerServerEvent('xss',1)\">"}};
  // The pointers are copied, not the texts, so the texts must live as long as the tests do.
  for (const kestova::test::MarkupPayload& p : kestova::test::HostileMarkup()) list.push_back(Fragment{p.name, p.html});
  return list;
}

INSTANTIATE_TEST_SUITE_P(
    Sanitiser, HostileFragments,
    ::testing::Combine(::testing::ValuesIn(hostileFragments()), ::testing::Values(Insertion::Nodes, Insertion::StringReparsed)),
    [](const ::testing::TestParamInfo<std::tuple<Fragment, Insertion>>& info) {
      // For example "JavascriptLink_Nodes" and "JavascriptLink_String".
      return std::string(std::get<0>(info.param).name) +
             (std::get<1>(info.param) == Insertion::Nodes ? "_Nodes" : "_String");
    });

// The expected text is compared exactly, so a changed order of attributes or another way of
// quoting fails too.
struct Survivor {
  const char* html;
  const char* cleaned;
};

class SafeFragments : public WebKitTest, public ::testing::WithParamInterface<Survivor> {};

// The other side of the tests above: ordinary mark-up must come through, and the same from both
// functions.
TEST_P(SafeFragments, SurviveTheSanitiserAsStringAndAsNodes) {
  open(PageSanitizer::Tag());
  const QString html = KestovaWebUIControl::EscapeString(QString::fromUtf8(GetParam().html));
  const QString cleaned = Eval(QStringLiteral("%1('%2');").arg(PageSanitizer::HTMLFunction(), html)).StringValue();
  EXPECT_EQ(cleaned.toStdString(), GetParam().cleaned);
  // A division outside the document takes the nodes, so that their mark-up can be read back as
  // text.
  const QString nodes = Eval(QStringLiteral("var d = document.createElement('div'); d.appendChild(%1('%2')); d.innerHTML;")
                                 .arg(PageSanitizer::NodesFunction(), html))
                            .StringValue();
  EXPECT_EQ(nodes.toStdString(), GetParam().cleaned);
}

// Web and mail links, styles and embedded pictures stay. With a forbidden address or handler the
// attribute goes and its element stays, as "<img>" shows, while a base element is removed whole.
INSTANTIATE_TEST_SUITE_P(
    Sanitiser, SafeFragments,
    ::testing::Values(
        Survivor{"<b>bold</b> text", "<b>bold</b> text"},
        Survivor{"<ul><li>one</li><li><i>two</i></li></ul>", "<ul><li>one</li><li><i>two</i></li></ul>"},
        Survivor{"<a href=\"https://example.com/a?b=1\">link</a>", "<a href=\"https://example.com/a?b=1\">link</a>"},
        Survivor{"<a href=\"http://example.com/\">plain</a>", "<a href=\"http://example.com/\">plain</a>"},
        Survivor{"<a href=\"mailto:a@example.com\">mail</a>", "<a href=\"mailto:a@example.com\">mail</a>"},
        Survivor{"<img src=\"data:image/png;base64,iVBORw0KGgo=\">", "<img src=\"data:image/png;base64,iVBORw0KGgo=\">"},
        Survivor{"<p style=\"color:red\" class=\"x\">p</p>", "<p style=\"color:red\" class=\"x\">p</p>"},
        Survivor{"<img src=\"x.png\" onclick=\"f()\">", "<img>"},
        Survivor{"<img src=\"data:text/html,x\">", "<img>"},
        Survivor{"<a href=\"file:///etc/passwd\">f</a>", "<a>f</a>"},
        Survivor{"<base href=\"https://example.com/\"><i>i</i>", "<i>i</i>"},
        Survivor{"", ""}));

TEST_F(WebKitTest, SanitiserTakesNothingAsEmptyAndKeepsNoGlobalOfItsOwn) {
  open(PageSanitizer::Tag());
  // Null and undefined give empty texts and a number its digits, so the three joined by bars read
  // "||12".
  EXPECT_EQ(Eval(QStringLiteral("%1(null) + '|' + %1(undefined) + '|' + %1(12);").arg(PageSanitizer::HTMLFunction())),
            Variant(QStringLiteral("||12")));
  EXPECT_EQ(Eval(QStringLiteral("%1(null).childNodes.length;").arg(PageSanitizer::NodesFunction())), Variant(0));
  // A hook page code adds to the library's global is not the kit's.
  EXPECT_EQ(Eval(QStringLiteral("DOMPurify.addHook('uponSanitizeElement', function (n) { window.kestovaMarkupRan = 1; });"
                                " %1('<b>x</b>');").arg(PageSanitizer::HTMLFunction())),
            Variant(QStringLiteral("<b>x</b>")));
  EXPECT_EQ(Eval(QString::fromLatin1(kestova::test::NoMarkupRanScript())), Variant(true));
}

// ---- Settings and requests

TEST_F(WebKitTest, JavaScriptDisabledRunsNoPageScript) {
  auto* viewer = new fw::DesktopHTMLViewer;
  Window()->AddControl(viewer);
  // Set before the page loads, as the page's script would run during loading.
  viewer->JavaScriptEnabled(false);
  QStringList titles;
  bool complete = false;
  // The title is how the test learns from outside that a script ran, since a sync call gives Nil
  // with scripts off.
  viewer->TitleChanged = [&](const QString& title) { titles << title; };
  viewer->DocumentComplete = [&](const QString&) { complete = true; };
  viewer->LoadPage(QStringLiteral("<html><head><title>static</title></head><body>"
                                  "<script>window.ran = true; document.title = 'ran';</script></body></html>"));
  ASSERT_TRUE(WaitUntil([&] { return complete; }));
  EXPECT_FALSE(titles.contains(QStringLiteral("ran")));
  // The program's own scripts do not run either: they give Nil.
  EXPECT_TRUE(viewer->ExecuteJavaScriptSyncValue(QStringLiteral("typeof window.ran;")).IsNil());
}

TEST_F(WebKitTest, RemoteAccessOffLetsNoRequestLeave) {
  auto* viewer = new fw::DesktopHTMLViewer;
  Window()->AddControl(viewer);
  // Set before loading, for the picture and the script are requested as the page is read.
  viewer->AllowRemoteAccess(false);
  bool complete = false;
  viewer->DocumentComplete = [&](const QString&) { complete = true; };
  viewer->LoadPage(QStringLiteral("<html><body><img src='https://example.invalid/x.png'>"
                                  "<script src='https://example.invalid/x.js'></script></body></html>"));
  ASSERT_TRUE(WaitUntil([&] { return complete; }));
  // A little more time after completion, so that a late request would still be noted.
  WaitUntil([] { return false; }, 300);
  // An empty list means the requests were stopped before the recorder saw them, not that it
  // blocked them.
  EXPECT_TRUE(TakeBlockedRequests().isEmpty());
}

TEST_F(WebKitTest, TheRecorderFailsAPageThatFetchesFromTheNetwork) {
  open(QStringLiteral("<script src='https://example.invalid/x.js'></script>"));
  WaitUntil([] { return false; }, 200);
  // CheckRequests reports a failure for the fetched address. The macro takes that failure as the
  // expected outcome and itself fails if there is none or if it names another address.
  EXPECT_NONFATAL_FAILURE(CheckRequests(), "https://example.invalid/x.js");
  TakeMessages();  // the blocked script's console error
}

TEST_F(WebKitTest, IsEventImplementedCountsHandlersAndSubscribers) {
  // This control is not put into a window, as the question is answered from its handlers alone.
  PageControl control;
  EXPECT_FALSE(PageControl::IsEventImplemented(control.FileDropped));
  control.FileDropped = [](const QString&) {};
  EXPECT_TRUE(PageControl::IsEventImplemented(control.FileDropped));
  EXPECT_FALSE(PageControl::IsEventImplemented(control.Resized));
  // A subscriber added beside the handler counts as much as a handler assigned outright.
  control.Resized.AddHandler([] {});
  EXPECT_TRUE(PageControl::IsEventImplemented(control.Resized));
}

TEST_F(WebKitTest, APaletteChangeRaisesAppearanceChangedOnce) {
  PageControl* control = open();
  int changes = 0;
  control->AppearanceChanged = [&] { ++changes; };
  // The palette belongs to the whole application, so it is kept and put back for the tests after
  // this one.
  const QPalette before = QApplication::palette();
  QPalette dark(QColor(0x20, 0x20, 0x20));
  dark.setColor(QPalette::WindowText, Qt::white);
  QApplication::setPalette(dark);
  // Lets the events of the change reach the control before the count is read.
  QCoreApplication::processEvents();
  EXPECT_TRUE(fw::Color::IsDarkMode());
  EXPECT_EQ(changes, 1);
  QApplication::setPalette(before);
  QCoreApplication::processEvents();
  // Going back is a change as well, so the count goes from 1 to 2; a double report in either
  // direction would show.
  EXPECT_EQ(changes, 2);
}

}  // namespace
