// The simple editor without a page: the ready sequence, focus and Tab
// restoration, resize, file drops and the edit-menu commands, checked on the
// exact scripts the control sends (a recorder stands in for the page).

#include "tests/webcontrols/simpleeditor/SimpleEditorTestSupport.h"

#include "framework/io/FolderItem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

using namespace simpleeditortest;

class SimpleEditorControl : public ::testing::Test {
 protected:
  // Members are built in declaration order and destroyed in reverse, so the fake clock is in place
  // before the editor in r is created and outlives it. Keep clock above r.
  kestova::test::FakeClockScope clock{kClockStart};
  Recorded r;
};

TEST_F(SimpleEditorControl, WithoutEditorDefaultsNestingStaysAndNothingPrecedesTheResize) {
  r.editor->onSetupHeader();
  EXPECT_TRUE(r.editor->defaultNesting_);
  EXPECT_EQ(r.editor->defaultFontFace_, QStringLiteral("Verdana"));
  EXPECT_EQ(r.editor->defaultFontSize_, 13);
  EXPECT_EQ(r.editor->defaultLineHeight_, 1.5);
  // Two separate steps: r.Ready() prepares the recorder side so that scripts get through, and
  // editor->ready() then runs the control's own ready sequence.
  r.Ready();
  r.editor->ready();
  const QStringList sent = r.Take();
  // ASSERT rather than EXPECT, because sent[0] below must not be read from an empty list.
  ASSERT_FALSE(sent.isEmpty());
  EXPECT_TRUE(sent[0].contains(QLatin1String("theObject.css('height'"))) << sent[0].toStdString();
}

TEST_F(SimpleEditorControl, NestingOffSendsOneTwoLineScriptBeforeTheResize) {
  // The defaults arrive by reference and only the third is changed, so face, size and line height
  // keep their preset values.
  r.editor->EditorDefaults = [](QString&, int64_t&, bool& nesting, double&) { nesting = false; };
  r.editor->onSetupHeader();
  r.Ready();
  r.editor->ready();
  const QStringList sent = r.Take();
  ASSERT_GE(sent.size(), 2);
  // Exact equality pins both halves into one script: the attributor first, the nesting Tab script
  // directly after it, and the resize only as the next entry.
  EXPECT_EQ(sent[0], r.editor->IndentAttributorScript() + TestEditor::kNestingTabScript);
  EXPECT_TRUE(sent[1].contains(QLatin1String("theObject.css('height'")));
}

TEST_F(SimpleEditorControl, HTMLAssignedInOpeningIsTheLoadedContent) {
  r.Ready();
  QStringList order;
  r.editor->Opening = [&] {
    // Captures what had been sent at the moment Opening runs. As one joined string is added per
    // call, the size check below also proves that Opening was raised exactly once.
    order << r.recorder.Texts().join(QLatin1Char('|'));
    r.editor->HTML(QStringLiteral("<p>Owner</p>"));
  };
  r.editor->ready();
  ASSERT_EQ(order.size(), 1);
  EXPECT_TRUE(order[0].contains(QLatin1String("css('height'"))) << "the resize precedes Opening";
  const QStringList sent = r.Take();
  // Opening's own assignment and the ready sequence's: both the owner's text.
  int loads = 0;
  for (const QString& s : sent)
    if (s.contains(QLatin1String("dangerouslyPasteHTML"))) {
      ++loads;
      EXPECT_TRUE(s.contains(QLatin1String("\\u003cp>Owner\\u003c/p>"))) << s.toStdString();
    }
  EXPECT_EQ(loads, 2);
  EXPECT_EQ(r.editor->html_, QStringLiteral("<p>Owner</p>"));
}

TEST_F(SimpleEditorControl, TheDefaultDocumentLoadsOnlyOnceTheStartUpScriptHasEnded) {
  for (const bool reallyReady : {true, false}) {
    SCOPED_TRACE(reallyReady);
    // A fresh recorder and editor for each pass, so that nothing sent or stored in the first pass
    // can satisfy the second.
    Recorded rec;
    rec.Ready(reallyReady);
    rec.editor->ready();
    const QString sent = rec.Take().join(QLatin1Char('\n'));
    EXPECT_EQ(
        sent.contains(QLatin1String("dangerouslyPasteHTML(kestovaSanitizeHTML('\\u003ch1>Test\\u003c/h1>'), 'api');")),
        reallyReady)
        << sent.toStdString();
    // Holds in both passes: the default text is stored in the control even when its load script is
    // not sent.
    EXPECT_EQ(rec.editor->html_, QStringLiteral("<h1>Test</h1>"));
  }
}

TEST_F(SimpleEditorControl, OpeningAsksForTheFormatThroughTheBuffer) {
  r.editor->opening();
  EXPECT_EQ(r.Take(), QStringList{});  // buffered until the handshake
  r.Ready();
  r.editor->opening();
  // Exactly one request is accepted here, although opening() has now run twice.
  EXPECT_EQ(r.Take(), QStringList{QStringLiteral("getFormat();")});
}

struct FocusCase {
  // Time between the Tab report and focusIn(), in ticks.
  double ticksAfterTab;
  bool restores;
};

class SimpleEditorFocus : public SimpleEditorControl, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(SimpleEditorFocus, FocusAfterATabReportRestoresTheCachedSelectionWithin100Ticks) {
  r.Ready();
  r.editor->selStart_ = 7;
  r.editor->selLength_ = 3;
  r.editor->message(QStringLiteral("keyPress"), QStringLiteral("[\"Tab\",false,false,false,false]"));
  // Empties the recorder, so that anything sent for the key report cannot show up in atEvent.
  r.Take();
  clock.Advance(ticks(GetParam().ticksAfterTab));
  QStringList atEvent;
  int received = 0;
  r.editor->FocusReceived = [&] {
    ++received;
    // The snapshot is taken inside the handler, which proves that the focus and selection scripts
    // go out before FocusReceived is raised, not merely by the end of focusIn().
    atEvent = r.recorder.Texts();
  };
  r.editor->focusIn();
  EXPECT_EQ(received, 1);
  if (GetParam().restores)
    EXPECT_EQ(atEvent, (QStringList{QStringLiteral("quill.focus();"), QStringLiteral("quill.setSelection(7,3);")}));
  else
    EXPECT_EQ(atEvent, QStringList{});
  EXPECT_EQ(r.editor->lastGotFocus_, double(fw::System::Ticks()));
}

// The two sides of the limit: 99 ticks still restores, exactly 100 no longer does.
INSTANTIATE_TEST_SUITE_P(Ticks, SimpleEditorFocus, ::testing::Values(FocusCase{99, true}, FocusCase{100, false}));

TEST_F(SimpleEditorControl, LosingFocusRaisesFocusLostOnceAndSendsNothing) {
  r.Ready();
  int lost = 0;
  r.editor->FocusLost = [&] { ++lost; };
  r.editor->focusOut();
  EXPECT_EQ(lost, 1);
  EXPECT_EQ(r.Take(), QStringList{});
}

TEST_F(SimpleEditorControl, MenuCopyAnsweredByTheOwnerCopiesNothing) {
  r.Ready();
  r.editor->selLength_ = 4;
  // True means that the owner has dealt with the copy. With false the control goes on to its own
  // doCopy(), given a selection.
  r.editor->MenuCopy = [] { return true; };
  EXPECT_TRUE(r.editor->HandleMenuCommand(QStringLiteral("EditCopy")));
  EXPECT_EQ(r.Take(), QStringList{});
  r.editor->MenuCopy = [] { return false; };
  EXPECT_TRUE(r.editor->HandleMenuCommand(QStringLiteral("EditCopy")));
  EXPECT_EQ(r.Take(), QStringList{QStringLiteral("doCopy();")});
  // Without a selection nothing is copied either.
  r.editor->selLength_ = 0;
  EXPECT_TRUE(r.editor->HandleMenuCommand(QStringLiteral("EditCopy")));
  EXPECT_EQ(r.Take(), QStringList{});
}

TEST_F(SimpleEditorControl, EditClearWithAnEmptyCachedSelectionDeletesNothing) {
  r.Ready();
  // The result is true even though nothing is deleted: it reports that the command was recognised,
  // not that it had an effect.
  EXPECT_TRUE(r.editor->HandleMenuCommand(QStringLiteral("EditClear")));
  EXPECT_EQ(r.Take(), QStringList{});
  // The cached text alone enables the deletion here; selLength_ is not set, unlike in the copy
  // test.
  r.editor->selText_ = QStringLiteral("abc");
  EXPECT_TRUE(r.editor->HandleMenuCommand(QStringLiteral("EditClear")));
  EXPECT_EQ(r.Take(), QStringList{QStringLiteral("var range = quill.getSelection(true);quill.deleteText(range.index, "
                                                 "range.length, 'user');getContent('user');getSel();")});
}

TEST_F(SimpleEditorControl, EveryEditMenuItemIsHandled) {
  r.Ready();
  // Only the return value is checked. No selection is set up, so items that need one must still
  // report themselves as handled.
  for (const char* item : {"EditUndo", "EditRedo", "EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll"})
    EXPECT_TRUE(r.editor->HandleMenuCommand(QLatin1String(item))) << item;
}

struct DropCase {
  const char* name;
  bool allow;
  bool inserts;
};

class SimpleEditorDrop : public SimpleEditorControl, public ::testing::WithParamInterface<DropCase> {};

TEST_P(SimpleEditorDrop, OnlyAllowedPictureFilesAreInsertedAtTheCaret) {
  QTemporaryDir dir;
  const QString path = QDir(dir.path()).filePath(QLatin1String(GetParam().name));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // The same bytes go into every file, so a.txt differs from the accepted a.png in its name alone.
  f.write(QByteArray::fromBase64(
      "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg=="));
  // Closing flushes QFile's buffer; the control could otherwise find an empty or partial file when
  // it reads the path.
  f.close();
  r.Ready();
  r.editor->selStart_ = 5;
  r.editor->AllowLocalImageDrops = GetParam().allow;
  // The drop is passed as file URL text, not as a plain path.
  r.editor->drop(QUrl::fromLocalFile(path).toString());
  const QStringList sent = r.Take();
  if (GetParam().inserts) {
    ASSERT_EQ(sent.size(), 1);
    EXPECT_TRUE(
        sent[0].startsWith(QLatin1String("quill.insertEmbed(5, 'imagealt', {url: 'data:image/png;base64,iVBOR")))
        << sent[0].toStdString();
  } else {
    EXPECT_EQ(sent, QStringList{});
  }
}

// Each refused case differs from the accepted one in a single point: the first in the permission,
// the last in the extension.
INSTANTIATE_TEST_SUITE_P(Files, SimpleEditorDrop,
                         ::testing::Values(DropCase{"a.png", false, false}, DropCase{"a.png", true, true},
                                           DropCase{"a.txt", true, false}));

TEST_F(SimpleEditorControl, AResizeBeforeReadySendsNothing) {
  r.editor->resize();
  EXPECT_EQ(r.Take(), QStringList{});
  r.Ready();
  r.editor->resize();
  // One script for two resize() calls: the early call must not add a second one after the
  // handshake.
  EXPECT_EQ(r.Take().size(), 1);
}

}  // namespace
