// The simple editor's handling of its page's messages: names, debounce, text,
// selection, format and mention reports, Tab, paste, link preview and the
// text-report cleaning (typed mark-up stays text).

#include "tests/webcontrols/simpleeditor/SimpleEditorTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace simpleeditortest;

// Hands the editor page messages as a name plus a JSON array text, then checks its cached fields,
// the handlers it raised and the scripts it sent to the page. The fixture brings a recorded editor
// through its start-up and runs it on a fake clock, so time-based rules can be tested to the tick.
// Take() returns the scripts recorded so far and empties the record; tests call it midway to drop
// earlier scripts before checking later ones.
class SimpleEditorEvents : public ::testing::Test {
 protected:
  // Ready() without an argument also completes the start-up script, so text reports are accepted
  // from the first line of a test. It leaves no scripts on record, which tests comparing Take()
  // with an empty list rely on.
  void SetUp() override { r.Ready(); }
  // Declared before r, so the editor is built and destroyed while the fake clock is in force.
  kestova::test::FakeClockScope clock{kClockStart};
  Recorded r;
  TestEditor& e() { return *r.editor; }
};

TEST_F(SimpleEditorEvents, NamesIgnoreLetterCase) {
  int changed = 0;
  e().TextChanged = [&] { ++changed; };
  // The four elements are the HTML, the length, the source of the change and the plain text.
  e().message(QStringLiteral("TEXTCHANGE"), QStringLiteral("[\"<p>a</p>\",2,\"user\",\"a\\n\"]"));
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(e().html_, QStringLiteral("<p>a</p>"));
  std::vector<int64_t> wheel;
  e().MouseWheel = [&](int64_t x, int64_t y, int64_t dx, int64_t dy) { wheel = {x, y, dx, dy}; };
  e().message(QStringLiteral("mousewheel"), QStringLiteral("[1,2,3,-4]"));
  EXPECT_EQ(wheel, (std::vector<int64_t>{1, 2, 3, -4}));
}

struct DebounceCase {
  double apart;
  int clicks;
};

class SimpleEditorDebounce : public SimpleEditorEvents, public ::testing::WithParamInterface<DebounceCase> {};

// The second message must come more than 250 ticks after the first to count: at 250 it is still
// dropped and clicks stays 1, at 251 both are raised.
TEST_P(SimpleEditorDebounce, ToolbarMessagesWithin250TicksAreDropped) {
  int clicks = 0;
  e().Toolbar_InsertTableClick = [&] { ++clicks; };
  e().message(QStringLiteral("insertTable"), QStringLiteral("[]"));
  clock.Advance(ticks(GetParam().apart));
  e().message(QStringLiteral("insertTable"), QStringLiteral("[]"));
  EXPECT_EQ(clicks, GetParam().clicks);
}

INSTANTIATE_TEST_SUITE_P(Apart, SimpleEditorDebounce,
                         ::testing::Values(DebounceCase{200, 1}, DebounceCase{250, 1}, DebounceCase{251, 2}));

// The stamp is taken when the message arrives, whether or not Toolbar_InsertTableClick is set. The
// exact comparison works because the fake clock stands still between the two lines.
TEST_F(SimpleEditorEvents, TheStampIsStoredWithoutAHandlerToo) {
  e().message(QStringLiteral("insertTable"), QStringLiteral("[]"));
  EXPECT_EQ(e().lastTableClick_, fw::System::Ticks());
}

TEST_F(SimpleEditorEvents, TextReportsWaitForTheEndOfTheStartUpScript) {
  // A second editor is needed because the fixture's own has already finished its start-up.
  // Ready(false) stops short of that, so the first report must leave both canUndo_ and the initial
  // document alone; the same report is taken after isReallyReady.
  Recorded early;
  early.Ready(false);
  early.editor->message(QStringLiteral("textChange"), QStringLiteral("[\"<p>x</p>\",2,\"user\",\"x\"]"));
  EXPECT_FALSE(early.editor->canUndo_);
  EXPECT_EQ(early.editor->html_, QStringLiteral("<h1>Test</h1>"));
  early.editor->message(QStringLiteral("isReallyReady"), QStringLiteral("[]"));
  early.editor->message(QStringLiteral("textChange"), QStringLiteral("[\"<p>x</p>\",2,\"user\",\"x\"]"));
  EXPECT_TRUE(early.editor->canUndo_);
  EXPECT_EQ(early.editor->html_, QStringLiteral("<p>x</p>"));
}

TEST_F(SimpleEditorEvents, AnEqualReportChangesNothingAndLetterCaseCounts) {
  int changed = 0;
  e().TextChanged = [&] { ++changed; };
  e().html_ = QStringLiteral("<p>Same</p>");
  // Set by hand to tell the two outcomes apart: a report equal to html_ leaves the flag true, an
  // accepted change clears it. canUndo_ is set even by the equal report.
  e().isDirty_ = true;
  e().message(QStringLiteral("textChange"), QStringLiteral("[\"<p>Same</p>\",5,\"user\",\"Same\"]"));
  EXPECT_EQ(changed, 0);
  EXPECT_TRUE(e().isDirty_);
  EXPECT_TRUE(e().canUndo_);
  e().message(QStringLiteral("textChange"), QStringLiteral("[\"<p>same</p>\",5,\"user\",\"same\"]"));
  EXPECT_EQ(changed, 1);
  EXPECT_FALSE(e().isDirty_);
  EXPECT_EQ(e().plainText_, QStringLiteral("same"));
  EXPECT_EQ(e().length_, 5);
}

TEST_F(SimpleEditorEvents, ApiSourceStoresWithoutTextChanged) {
  int changed = 0;
  e().TextChanged = [&] { ++changed; };
  // The source "api" marks a change made through the program: html_ must still follow it, but the
  // handler is not raised.
  e().message(QStringLiteral("textChange"), QStringLiteral("[\"<p>api</p>\",4,\"api\",\"api\"]"));
  EXPECT_EQ(changed, 0);
  EXPECT_EQ(e().html_, QStringLiteral("<p>api</p>"));
}

TEST_F(SimpleEditorEvents, UnreadableMessagesAreDroppedQuietly) {
  // One element too few, an object instead of an array, and an empty array: none may touch the
  // stored document.
  for (const char* json : {"[\"<p>a</p>\",2,\"user\"]", "{\"a\":1}", "[]"})
    e().message(QStringLiteral("textChange"), QLatin1String(json));
  EXPECT_EQ(e().html_, QStringLiteral("<h1>Test</h1>"));
  // A Delta paste whose JSON text does not parse, a context click with one value.
  e().message(QStringLiteral("pasted"), QStringLiteral("[\"{not json\",3]"));
  int clicks = 0;
  e().ContextClick = [&](int64_t, int64_t) { ++clicks; };
  e().message(QStringLiteral("contextClick"), QStringLiteral("[5]"));
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(r.Take(), QStringList{});
}

TEST_F(SimpleEditorEvents, APastedLengthMovesTheCaretAndStopsAtTheLimit) {
  // The Delta travels as a JSON string inside the message array, hence the double escaping. Once
  // the array is read, its text is {"ops":[{"insert":"ab\n"}]}.
  const QString delta = QStringLiteral("\"{\\\"ops\\\":[{\\\"insert\\\":\\\"ab\\\\n\\\"}]}\"");
  e().message(QStringLiteral("selChange"), QStringLiteral("[6,0,\"\",\"api\"]"));
  e().message(QStringLiteral("pasted"), QStringLiteral("[") + delta + QStringLiteral(",2]"));
  EXPECT_EQ(e().SelStart(), 8);
  // The caret stands at 8, so adding the largest int64_t would overflow; the sum must stop at the
  // maximum instead of wrapping to a negative start.
  e().message(QStringLiteral("pasted"), QStringLiteral("[") + delta + QStringLiteral(",9223372036854775807]"));
  EXPECT_EQ(e().SelStart(), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(e().SelLength(), 0);
}

TEST_F(SimpleEditorEvents, SelectionReports) {
  int changes = 0;
  e().SelChange = [&] { ++changes; };
  // A start of -1 is not stored as a position: SelStart() stays 0 and no change is raised,
  // although the source is the user.
  e().message(QStringLiteral("selChange"), QStringLiteral("[-1,-1,\"\",\"user\"]"));
  EXPECT_EQ(e().SelStart(), 0);
  EXPECT_EQ(changes, 0);
  // Stored but not raised, because the source is "api". It also sets the base for the next report,
  // which has the same start and length and differs in the letter case of its text.
  e().message(QStringLiteral("selChange"), QStringLiteral("[3,2,\"ab\",\"api\"]"));
  EXPECT_EQ(e().SelStart(), 3);
  EXPECT_EQ(e().SelLength(), 2);
  EXPECT_EQ(e().SelText(), QStringLiteral("ab"));
  EXPECT_EQ(changes, 0);
  e().message(QStringLiteral("selChange"), QStringLiteral("[3,2,\"AB\",\"user\"]"));
  EXPECT_EQ(changes, 0) << "a text differing in letter case only is no change";
  e().message(QStringLiteral("selChange"), QStringLiteral("[4,0,\"\",\"user\"]"));
  EXPECT_EQ(changes, 1);
}

TEST_F(SimpleEditorEvents, FormatReports) {
  int changes = 0;
  e().FormatChange = [&] { ++changes; };
  e().message(QStringLiteral("formatChange"), QStringLiteral("[\"{}\"]"));
  EXPECT_EQ(changes, 0) << "the first empty format equals the initial one";
  // A "td" entry in the format is what turns selTable_ on. The message is sent twice, and the
  // second, equal one must not raise FormatChange again.
  const QString bold =
      QStringLiteral("[\"{\\\"bold\\\":true,\\\"td\\\":\\\"a|b|c\\\",\\\"align\\\":\\\"center\\\"}\"]");
  e().message(QStringLiteral("formatChange"), bold);
  e().message(QStringLiteral("formatChange"), bold);
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(e().selBold_);
  EXPECT_TRUE(e().selTable_);
  EXPECT_EQ(e().selAlign_, KestovaSimpleEditor::Alignments::AlignCenter);
  e().message(QStringLiteral("formatChange"), QStringLiteral("[\"{not json\"]"));
  EXPECT_FALSE(e().selBold_) << "the cache is reset before the text is read";
  EXPECT_FALSE(e().selTable_);
  EXPECT_FALSE(e().updatingFormat_);
}

TEST_F(SimpleEditorEvents, MentionReportsRaiseOnlyForListedEntries) {
  e().hashValues_ = {QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")};
  e().mentionValues_ = {QStringLiteral("ann"), QStringLiteral("bob"), QStringLiteral("cy")};
  QStringList raised;
  e().HashtagAdded = [&](int64_t i, const QString& v) { raised << QStringLiteral("#%1 %2").arg(i).arg(v); };
  e().MentionAdded = [&](int64_t i, const QString& v) { raised << QStringLiteral("@%1 %2").arg(i).arg(v); };
  // With three entries in each list, index 2 is the last valid one. The others are past the end,
  // negative, under an unknown sign, or empty, and must be dropped without reading the lists.
  for (const char* json : {"[\"#\",2]", "[\"@\",5]", "[\"@\",-1]", "[\"!\",0]", "[]"})
    e().message(QStringLiteral("mentionHash"), QLatin1String(json));
  EXPECT_EQ(raised, QStringList{QStringLiteral("#2 three")});
}

TEST_F(SimpleEditorEvents, TabWithin100TicksOfFocusRestoresTheSelectionBeforeKeyPress) {
  e().selStart_ = 2;
  e().selLength_ = 1;
  e().focusIn();
  // Drops whatever focusIn() sent, so that the handler below sees just the scripts sent for the
  // Tab key.
  r.Take();
  clock.Advance(ticks(50));
  QStringList atKey;
  e().KeyPress = [&](const QString& key, bool, bool, bool, bool) {
    // Read inside the handler without emptying the record: this proves that the focus and
    // selection scripts went out before KeyPress was raised, not merely by the end of the message.
    atKey = r.recorder.Texts();
    atKey.prepend(key);
  };
  e().message(QStringLiteral("keyPress"), QStringLiteral("[\"Tab\",false,false,false,false]"));
  EXPECT_EQ(atKey, (QStringList{QStringLiteral("Tab"), QStringLiteral("quill.focus();"),
                                QStringLiteral("quill.setSelection(2,1);")}));
  EXPECT_EQ(e().lastTabPress_, double(fw::System::Ticks()));
  r.Take();
  atKey.clear();
  e().message(QStringLiteral("keyPress"), QStringLiteral("[\"Tab\",false,false,false]"));
  EXPECT_EQ(atKey, QStringList{}) << "four elements are dropped";
  // Now 50 + 100 = 150 ticks after focusIn(), outside the 100-tick window, so Tab is reported
  // without any script before it.
  clock.Advance(ticks(100));
  e().message(QStringLiteral("keyPress"), QStringLiteral("[\"Tab\",false,false,false,false]"));
  EXPECT_EQ(atKey, QStringList{QStringLiteral("Tab")});
}

TEST_F(SimpleEditorEvents, PastedInsertsWithoutTheClosingLineBreakAndMovesTheStart) {
  e().selStart_ = 4;
  e().message(QStringLiteral("pasted"), QStringLiteral("[\"{\\\"ops\\\":[{\\\"insert\\\":\\\"ab\\\\n\\\"}]}\",2]"));
  const QStringList sent = r.Take();
  ASSERT_EQ(sent.size(), 3);
  // The insertion skips the 4 characters before the stored start and leaves out the line break
  // that ends the pasted Delta. The caret then goes to 4 + 2 = 6.
  EXPECT_TRUE(sent[0].contains(QLatin1String("quill.updateContents([{\"retain\":4},{\"insert\":\"ab\"}], 'api');")))
      << sent[0].toStdString();
  EXPECT_EQ(sent[1], QStringLiteral("quill.setSelection(6,0,'api');"));
  EXPECT_EQ(e().SelStart(), 6);
}

TEST_F(SimpleEditorEvents, HeightChangeOnlyWritesTheLog) {
  QStringList log;
  const auto previous = fw::System::SetDebugLogSink([&](const QString& line) { log << line; });
  e().message(QStringLiteral("heightChange"), QStringLiteral("[120]"));
  // The sink holds a reference to the local log, so the previous one must be back before this test
  // returns.
  fw::System::SetDebugLogSink(previous);
  EXPECT_EQ(log.value(0), QStringLiteral("heightChange"));
  EXPECT_EQ(r.Take(), QStringList{});
  EXPECT_EQ(e().html_, QStringLiteral("<h1>Test</h1>"));
}

TEST_F(SimpleEditorEvents, TypedMarkUpStaysEncodedInHTML) {
  e().message(
      QStringLiteral("textChange"),
      QStringLiteral("[\"<p>&lt;img src=x onerror=alert(1)&gt; &amp;lt; &quot;q&quot; caf&eacute;&#160;x</p>\",5,"
                     "\"user\",\"t\"]"));
  // The entities for angle brackets, ampersand and quote stay encoded while &eacute; becomes a
  // plain letter. Decoding &lt; here would turn text the user typed into a real img element the
  // next time the HTML is set.
  EXPECT_EQ(e().html_, QStringLiteral("<p>&lt;img src=x onerror=alert(1)&gt; &amp;lt; &quot;q&quot; café x</p>"));
  // Set again, it goes to the page as the same encoded text.
  e().HTML(e().html_);
  const QString sent = r.Take().join(QString());
  EXPECT_FALSE(sent.contains(QLatin1String("<img"))) << sent.toStdString();
  EXPECT_TRUE(sent.contains(QLatin1String("&lt;img src=x")));
}

TEST_F(SimpleEditorEvents, ReportCleaningFixesLinksAndFontQuotes) {
  // In the link address the doubly encoded ampersand becomes a bare one. In the style, &quot;
  // becomes an apostrophe, since a decoded double quote would end the attribute early.
  EXPECT_EQ(TestEditor::CleanReportHTML(QStringLiteral(
                "<a href=\"http://x/?a=1&amp;amp;b=2\">l</a><span style=\"font-family: &quot;Arial&quot;;\">")),
            QStringLiteral("<a href=\"http://x/?a=1&b=2\">l</a><span style=\"font-family: 'Arial';\">"));
}

TEST_F(SimpleEditorEvents, LinkPreview) {
  QStringList previewed;
  e().LinkPreview = [&](const QString& url) {
    previewed << url;
    return true;
  };
  e().message(QStringLiteral("linkPreview"), QStringLiteral("[\"file:///x/y/b.html\"]"));
  // For a file address the handler receives the last path segment alone, not the whole address.
  EXPECT_EQ(previewed, QStringList{QStringLiteral("b.html")});
  // Unhandled: the system opens web and mail addresses only; a script
  // address raises there and the message ends without a report.
  e().LinkPreview = nullptr;
  EXPECT_NO_THROW(e().message(QStringLiteral("linkPreview"), QStringLiteral("[\"javascript:alert(1)\"]")));
}

TEST_F(SimpleEditorEvents, LinkClickReportsMediaInTheSelection) {
  std::vector<bool> media;
  e().Toolbar_LinkClick = [&](bool m) { media.push_back(m); };
  e().message(QStringLiteral("linkClick"),
              QStringLiteral("[{\"ops\":[{\"insert\":\"a\"},{\"insert\":{\"image\":\"x\"}}]},0,2]"));
  // More than the 250-tick debounce, so the next click is not dropped as a repeat.
  clock.Advance(ticks(300));
  e().message(QStringLiteral("linkClick"), QStringLiteral("[{\"ops\":[{\"insert\":\"a\"}]},0,1]"));
  clock.Advance(ticks(300));
  e().message(QStringLiteral("linkClick"), QStringLiteral("[\"text\",0,1]"));
  // An insert that is an object, such as an image, counts as media; a plain string does not. A
  // first element that is no Delta still raises the click, with false.
  EXPECT_EQ(media, (std::vector<bool>{true, false, false}));
}

}  // namespace

namespace {

using namespace simpleeditortest;

TEST(SimpleEditorStartUp, TheClosingMessageAfterTheReadySequenceLoadsTheDocument) {
  Recorded r;
  r.Ready(false);
  r.editor->ready();
  // ready() may send other scripts, but not the document. Taking them here also lets the count of
  // one below cover the closing message alone.
  EXPECT_FALSE(r.Take().join(QString()).contains(QLatin1String("dangerouslyPasteHTML")));
  r.editor->message(QStringLiteral("isReallyReady"), QStringLiteral("[]"));
  const QStringList sent = r.Take();
  ASSERT_EQ(sent.size(), 1);
  EXPECT_TRUE(sent[0].startsWith(QLatin1String(
      "quill.setContents([]);quill.clipboard.dangerouslyPasteHTML(kestovaSanitizeHTML('\\u003ch1>Test\\u003c/h1>'), "
      "'api');")));
  // Only once.
  r.editor->message(QStringLiteral("isReallyReady"), QStringLiteral("[]"));
  EXPECT_EQ(r.Take(), QStringList{});
}

}  // namespace
