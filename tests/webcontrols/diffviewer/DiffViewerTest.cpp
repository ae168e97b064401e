// The web diff viewer against its real page: context folding, views,
// titles, the credit line, texts arriving unchanged, buffered drawings,
// ToHTML, the disabled layer and the file-drop settings.

#include "framework/web/ScriptRecorder.h"
#include "tests/support/WebPageTest.h"
#include "webcontrols/diffviewer/KestovaDiffViewer.h"

#include <QStringList>

#include <gtest/gtest.h>

using kestova::test::WebPageTest;

namespace {

// The viewer keeps ControlReady, DebugMessage and ExecuteEvent to itself;
// the probe passes them on to the fixture, which waits for the first,
// fails on unexpected script errors and counts its own marks.
class ProbedDiffViewer : public KestovaDiffViewer {
 public:
  // Makes the viewer's key handler callable from a test and returns its answer unchanged.
  bool KeyDownFor(const QString& key) { return onKeyDown(key); }
  // Passed on: the viewer's ToHTML may be overridden.
  QString ToHTML(bool includeStyles) override { return KestovaDiffViewer::ToHTML(includeStyles); }

 protected:
  // Calls the web control's method directly and leaves out the viewer's own level, since the
  // fixture waits for this notice.
  void onControlReady() override { KestovaWebUIControl::onControlReady(); }
  void onDebugMessage(MessageLevels level, const QString& message) override {
    KestovaWebUIControl::onDebugMessage(level, message);
  }
  // The viewer handles every event first. Only names with the test prefix then go on to the web
  // control, so the viewer's own events do not reach the fixture this way.
  void onExecuteEvent(const QString& name, const fw::Ref<fw::JSONItem>& content) override {
    KestovaDiffViewer::onExecuteEvent(name, content);
    if (name.startsWith(QLatin1String("kestova-test-mark-"))) KestovaWebUIControl::onExecuteEvent(name, content);
  }
};

QString lines(int from, int to, int changed = -1) {
  QStringList list;
  for (int i = from; i <= to; ++i)
    list << (i == changed ? QStringLiteral("changed %1").arg(i) : QStringLiteral("line %1").arg(i));
  return list.join(QLatin1Char('\n'));
}

class DiffViewer : public WebPageTest {
 protected:
  // The name is set before waiting, because the page's ids, such as d_container, are built from it
  // and every selector below uses them.
  ProbedDiffViewer* open() {
    viewer = Add<ProbedDiffViewer>();
    viewer->Name(QStringLiteral("d"));
    WaitReady();
    return viewer;
  }
  // Counts matches inside the viewer's container. The selector is placed between single quotes in
  // the script, so it must not contain one itself.
  int count(const QString& selector) {
    return int(
        Eval(QStringLiteral("document.querySelectorAll('#d_container %1').length;").arg(selector)).IntegerValue());
  }
  // Reads the first match only. The script answers null when there is none, so a missing element
  // does not end in a script error.
  QString text(const QString& selector) {
    return Eval(QStringLiteral("(function() { var e = document.querySelector('#d_container %1');"
                               " return e ? e.textContent : null; })();")
                    .arg(selector))
        .StringValue();
  }
  // The "..." rows of folded lines.
  int skipRows() {
    // Counts rows and not cells, because one folded row may hold more than one cell of this class.
    return int(Eval(QStringLiteral("Array.from(document.querySelectorAll('#d_container tbody tr'))"
                                   ".filter(r => r.querySelector('.skip')).length;"))
                   .IntegerValue());
  }
  // Rows showing a line of either text.
  int lineRows() { return count(QStringLiteral("tbody tr")) - skipRows(); }

  // Null until open or the test itself sets it; the control is created by Add.
  ProbedDiffViewer* viewer = nullptr;
};

TEST_F(DiffViewer, ContextFoldsOnlyForAPositiveSize) {
  open();
  fw::ScriptRecorder recorder;
  // The recorder is attached for this one call, to read the options text, and detached again so
  // that later calls draw on the page.
  viewer->Recorder(&recorder);
  viewer->ContextSize(-1);
  viewer->Recorder(nullptr);
  ASSERT_EQ(recorder.Texts().size(), 1);
  // A negative size is sent as null, which for the page means no folding.
  EXPECT_TRUE(recorder.Texts()[0].contains(QLatin1String("\"contextSize\":null,\"showAttribution\":true}")));

  // Ten lines on each side that differ only in the fifth, so there is one change with unchanged
  // lines before and after it.
  viewer->TextBase(lines(1, 10));
  viewer->TextCompare(lines(1, 10, 5));
  EXPECT_EQ(lineRows(), 10);
  EXPECT_EQ(skipRows(), 0);
  viewer->ContextSize(0);
  EXPECT_EQ(lineRows(), 10);
  EXPECT_EQ(skipRows(), 0);
  // One line each side of the change, the rest folded into "..." rows.
  viewer->ContextSize(1);
  EXPECT_EQ(lineRows(), 3);
  EXPECT_EQ(skipRows(), 2);
  EXPECT_EQ(Eval(QStringLiteral("document.querySelector('#d_container td.skip').previousSibling.textContent;")),
            fw::Variant(QStringLiteral("...")));
  // Side by side, the changed line is marked once in the base column and once in the other.
  EXPECT_EQ(count(QStringLiteral("td.replace")), 2);
  // Identical texts show every line whatever the context.
  viewer->TextCompare(lines(1, 10));
  EXPECT_EQ(lineRows(), 10);
  EXPECT_EQ(skipRows(), 0);
}

TEST_F(DiffViewer, ViewsTitlesAndCredit) {
  open();
  // One equal line and one changed line, enough to tell the two views apart.
  viewer->TextBase(QStringLiteral("a\nb"));
  viewer->TextCompare(QStringLiteral("a\nc"));
  EXPECT_EQ(Eval(QStringLiteral("document.querySelector('#d_container table').className;")),
            fw::Variant(QStringLiteral("diff")));
  EXPECT_EQ(count(QStringLiteral("th.texttitle")), 2);
  // This is the viewer's own default title. It differs from the page's, which appears further down
  // when the titles are empty.
  EXPECT_EQ(text(QStringLiteral("th.texttitle")), QStringLiteral("Base Content"));
  // The page takes the system's colour mode.
  EXPECT_EQ(Eval(QStringLiteral("document.body.getAttribute('data-bs-theme') =="
                                " (matchMedia('(prefers-color-scheme: dark)').matches ? 'dark' : 'light');")),
            fw::Variant(true));

  viewer->TitleBase(QStringLiteral("A"));
  viewer->TitleCompare(QStringLiteral("B"));
  viewer->ViewType(KestovaDiffViewer::ViewTypes::Inline);
  EXPECT_EQ(Eval(QStringLiteral("document.querySelector('#d_container table').className;")),
            fw::Variant(QStringLiteral("diff inlinediff")));
  // The inline view has one text column, so both titles share one heading, joined by vs.
  ASSERT_EQ(count(QStringLiteral("th.texttitle")), 1);
  EXPECT_EQ(text(QStringLiteral("th.texttitle")), QStringLiteral("A vs. B"));
  // Inline, a replaced line shows as deleted, then inserted.
  EXPECT_EQ(text(QStringLiteral("tr.delete td")), QStringLiteral("b"));
  EXPECT_EQ(text(QStringLiteral("tr.insert td")), QStringLiteral("c"));

  // A number outside the enumeration falls back to the side-by-side view and its two headings.
  viewer->ViewType(5);
  EXPECT_EQ(Eval(QStringLiteral("document.querySelector('#d_container table').className;")),
            fw::Variant(QStringLiteral("diff")));
  EXPECT_EQ(count(QStringLiteral("th.texttitle")), 2);

  // Empty titles are not shown as blanks: the page puts in its own defaults, Base Text and New
  // Text.
  viewer->TitleBase(QString());
  viewer->TitleCompare(QString());
  EXPECT_EQ(Eval(QStringLiteral("Array.from(document.querySelectorAll('#d_container th.texttitle'))"
                                ".map(e => e.textContent).join('|');")),
            fw::Variant(QStringLiteral("Base Text|New Text")));

  // Asks for the computed style, so it does not matter whether a rule or the element itself hides
  // the line.
  const QString creditShown =
      QStringLiteral("getComputedStyle(document.querySelector('#d_container .author')).display;");
  EXPECT_NE(Eval(creditShown), fw::Variant(QStringLiteral("none")));
  viewer->ShowAttribution(false);
  EXPECT_EQ(Eval(creditShown), fw::Variant(QStringLiteral("none")));
  viewer->TextBase(QStringLiteral("z"));  // every redraw hides it again
  EXPECT_EQ(Eval(creditShown), fw::Variant(QStringLiteral("none")));
  viewer->ShowAttribution(true);
  EXPECT_NE(Eval(creditShown), fw::Variant(QStringLiteral("none")));
}

TEST_F(DiffViewer, TextsArriveUnchanged) {
  open();
  // Holds what could break on the way through a script or a page: both quotes, a backslash, a
  // closing script tag, mark-up, a letter outside ASCII and the line separator U+2028, which older
  // script engines take as the end of a line inside a string.
  const QString tricky = QStringLiteral("say \"hi\" it's a \\ back</script><b>x</b> \u00e9\u2028end");
  viewer->TextBase(tricky);
  viewer->TextCompare(tricky);
  EXPECT_EQ(text(QStringLiteral("td.equal")), tricky);
  EXPECT_EQ(count(QStringLiteral("b")), 0) << "lines are text, never mark-up";

  // Line endings of either kind compare equal.
  viewer->TextBase(QStringLiteral("x\r\ny\r\n"));
  viewer->TextCompare(QStringLiteral("x\ny\n"));
  EXPECT_EQ(count(QStringLiteral(".insert, .delete, .replace")), 0);
  EXPECT_EQ(count(QStringLiteral("td.equal")), 6);  // x, y and the empty last line, twice

  // Trailing white space counts.
  viewer->TextBase(QStringLiteral("x "));
  viewer->TextCompare(QStringLiteral("x"));
  // One blank at the end is enough for a change, which marks a cell on each side.
  EXPECT_EQ(count(QStringLiteral("td.replace")), 2);

  // A tab shows as four no-break spaces.
  viewer->TextBase(QStringLiteral("a\tb"));
  viewer->TextCompare(QStringLiteral("a\tb"));
  EXPECT_EQ(text(QStringLiteral("td.equal")), QStringLiteral("a\u00a0\u00a0\u00a0\u00a0b"));
}

TEST_F(DiffViewer, SetsBeforeReadyAreDrawnInOrderAndToHTML) {
  // Does not use open, because the Opening handler must be in place before the wait for the page
  // begins.
  viewer = Add<ProbedDiffViewer>();
  viewer->Name(QStringLiteral("d"));
  EXPECT_EQ(viewer->ToHTML(false), QString()) << "no page yet";
  // Runs while the page is not ready yet, so the three sets are buffered and drawn once it is.
  viewer->Opening = [this] {
    viewer->TextBase(QStringLiteral("one"));
    viewer->TextCompare(QStringLiteral("two"));
    viewer->TitleBase(QStringLiteral("three"));
  };
  WaitReady();
  EXPECT_EQ(text(QStringLiteral("td.replace")), QStringLiteral("one"));
  EXPECT_EQ(text(QStringLiteral("th.texttitle")), QStringLiteral("three"));
  // Each drawing replaces the one before, so three sets leave a single table.
  EXPECT_EQ(count(QStringLiteral("table")), 1);
  // Drawn at once after ready: ToHTML reads the new table.
  viewer->TextBase(QStringLiteral("four"));
  const QString html = viewer->ToHTML(false);
  EXPECT_TRUE(html.startsWith(QLatin1String("<table class=\"diff\">"))) << html.toStdString();
  EXPECT_TRUE(html.contains(QLatin1String(">four</td>")));
  const QStringList styled = viewer->ToHTML(true).split(QLatin1Char('\n'));
  // Exactly four parts means that neither the style sheet nor the table contains a line feed of
  // its own; one added to either would break this split.
  ASSERT_EQ(styled.size(), 4);
  EXPECT_EQ(styled[0], QStringLiteral("<style>"));
  EXPECT_EQ(styled[1], KestovaDiffViewer::DiffStyleSheet());
  EXPECT_EQ(styled[2], QStringLiteral("</style>"));
  EXPECT_EQ(styled[3], html);
}

TEST_F(DiffViewer, ToHTMLBeforeAnyDrawingIsEmpty) {
  open();
  EXPECT_EQ(viewer->ToHTML(false), QString());
  // Asking for styles makes no difference without a table: the result is empty and not a style
  // block on its own.
  EXPECT_EQ(viewer->ToHTML(true), QString());
}

TEST_F(DiffViewer, DisabledLayerTakesThePointer) {
  open();
  viewer->TextBase(QStringLiteral("a"));
  viewer->TextCompare(QStringLiteral("b"));
  // Finds the topmost element at the centre of the changed cell. It answers cell when the pointer
  // would reach it, and otherwise the class name of whatever covers it.
  const QString hit = QStringLiteral(
      "(function() { var cell = document.querySelector('#d_container td.replace'), r = cell.getBoundingClientRect();"
      " var e = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);"
      " return e === cell || cell.contains(e) ? 'cell' : e.className; })();");
  const QString layerDisplay =
      QStringLiteral("getComputedStyle(document.querySelector('#d .disabled-layer')).display;");
  EXPECT_EQ(Eval(hit), fw::Variant(QStringLiteral("cell")));
  EXPECT_EQ(Eval(layerDisplay), fw::Variant(QStringLiteral("none")));

  fw::ScriptRecorder recorder;
  viewer->Recorder(&recorder);
  viewer->Enabled(false);
  viewer->Recorder(nullptr);
  // Clearing the inline display leaves it to the show class whether the layer is visible.
  EXPECT_EQ(recorder.Texts(),
            QStringList{QStringLiteral("$('#d').find('.disabled-layer')  .css('display', '')  .addClass('show');")});
  // Repeated without the recorder, so that the page itself shows the layer for the checks below.
  viewer->Enabled(false);
  EXPECT_FALSE(viewer->Enabled());
  // The viewer's Enabled is a property of its own and hides the one of the base class. The cast
  // reads the base value, which stays true, so code holding a base pointer sees an enabled
  // control.
  EXPECT_TRUE(static_cast<fw::DesktopUIControl*>(viewer)->Enabled()) << "the viewer itself stays enabled";
  EXPECT_EQ(Eval(layerDisplay), fw::Variant(QStringLiteral("block")));
  // The layer now lies over the cell and takes the pointer; enabling the viewer again gives the
  // cell back.
  EXPECT_EQ(Eval(hit), fw::Variant(QStringLiteral("disabled-layer show")));

  viewer->Enabled(true);
  EXPECT_EQ(Eval(layerDisplay), fw::Variant(QStringLiteral("none")));
  EXPECT_EQ(Eval(hit), fw::Variant(QStringLiteral("cell")));
}

TEST_F(DiffViewer, FileDropSettingsDropsAndKeys) {
  open();
  viewer->TextBase(QStringLiteral("kept"));
  bool reported = false;
  // The handler writes to a local variable, so it must not be called after this test has returned.
  viewer->FileDropped = [&](const QString&) { reported = true; };
  fw::ScriptRecorder recorder;
  viewer->Recorder(&recorder);
  viewer->FileDropCaption(QStringLiteral("Drop it's here"));
  viewer->FileDropCaptionWorking(QStringLiteral("Working"));
  viewer->FileDropAllowed(false);
  viewer->Recorder(nullptr);
  // Each setting sends a script of its own, in the order of the calls, and the apostrophe in the
  // caption is escaped to keep the string whole.
  EXPECT_EQ(recorder.Texts(), (QStringList{QStringLiteral("window.fdCaption = 'Drop it\\'s here';"),
                                           QStringLiteral("window.fdWorking = 'Working';"),
                                           QStringLiteral("window.allowFileDrop = false;")}));
  // Set once more with the recorder detached, to see that the escaped caption arrives on the page
  // as it was written.
  viewer->FileDropCaption(QStringLiteral("Drop it's here"));
  EXPECT_EQ(Eval(QStringLiteral("window.fdCaption;")), fw::Variant(QStringLiteral("Drop it's here")));

  // What a dropped file makes: a file: load, cancelled, filling nothing.
  viewer->LoadURL(QStringLiteral("file:///tmp/dropped.txt"));
  Send(QStringLiteral("mark"), QStringLiteral("[]"));
  EXPECT_FALSE(reported);
  EXPECT_EQ(viewer->TextBase(), QStringLiteral("kept"));
  EXPECT_EQ(viewer->TextCompare(), QString());
  // The compare text is still empty, so the kept line shows as replaced. That it is there at all
  // shows the file load did not take the page away.
  EXPECT_EQ(text(QStringLiteral("td.replace")), QStringLiteral("kept"));

  // A letter, tab and return are all answered with false.
  for (const QString& key : {QStringLiteral("a"), QStringLiteral("\t"), QStringLiteral("\r")})
    EXPECT_FALSE(viewer->KeyDownFor(key));
}

}  // namespace
