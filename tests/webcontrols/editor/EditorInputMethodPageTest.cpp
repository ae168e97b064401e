// Text an input method commits on the real page, sent to the view as an
// input method sends it (to the focus object, with the caret in the
// text): a read-only editor takes none of it, whether the text comes
// alone or ends a composition shown before it (its text, Save, Undo, the
// history and the caret stay, nothing is reported); an editable one takes
// it and reports it once.

#include "tests/support/RealInput.h"
#include "tests/support/WebPageTest.h"
#include "tests/webcontrols/editor/EditorTestHost.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QList>

#include <gtest/gtest.h>

using kestova::test::EditorTestHost;

namespace {

struct Commit {
  const char* name;
  bool readOnly;
  // Shown as a composition first, step by step ("|" between the steps), or
  // nullptr: the text committed alone.
  const char* composed;
  const char* after;  // the paragraph's text after
  const char* caretAfter;  // its text node's text and the caret's offset there
  int changes;  // Changed raised
};

void PrintTo(const Commit& commit, std::ostream* os) { *os << commit.name; }

const Commit kCommits[] = {
    {"ReadOnlyCommit", true, nullptr, "abcdef", "abcdef@3", 0},
    {"ReadOnlyComposedCommit", true, "e", "abcdef", "abcdef@3", 0},
    {"ReadOnlyComposedInSteps", true, "e|e\u0301|\u00e9", "abcdef", "abcdef@3", 0},
    // Guards: the same commits into an editable editor.
    {"EditableCommit", false, nullptr, "abc\u00e9def", "abc\u00e9def@4", 1},
    {"EditableComposedCommit", false, "e", "abc\u00e9def", "abc\u00e9def@4", 1},
    {"EditableComposedInSteps", false, "e|e\u0301|\u00e9", "abc\u00e9def", "abc\u00e9def@4", 1},
};

class EditorInputMethodPage : public kestova::test::WebPageTest, public ::testing::WithParamInterface<Commit> {
 protected:
  QString text(const QString& script) { return Eval(script).ToString(); }
  bool truth(const QString& script) { return fw::DesktopHTMLViewer::PageBoolean(Eval(script)); }
  QString paragraph() { return text(QStringLiteral("editor.core.context.element.wysiwyg.textContent;")); }
  QString caret() {
    return text(QStringLiteral("var s = window.getSelection();"
                               "s.rangeCount && s.isCollapsed ? s.anchorNode.textContent + '@' + s.anchorOffset :"
                               " 'no caret';"));
  }
  QString kept() {
    return text(QStringLiteral(
        "(function () { function lit(c) {"
        "  var b = document.querySelector('.se-toolbar button[data-command=\"' + c + '\"]');"
        "  return b ? (b.hasAttribute('disabled') ? 'unlit' : 'lit') : 'none'; }"
        " var h = editor.core.history;"
        " return 'save ' + lit('save') + ', undo ' + lit('undo') + ', history ' + h.stack.length +"
        "   ' at ' + h.getCurrentIndex(); })();"));
  }
  int history() { return int(Eval(QStringLiteral("editor.core.history.stack.length;")).IntegerValue()); }
  // Past the page editor's delayed history entry, then every report in.
  void quiet() {
    Eval(QStringLiteral("window.kestovaQuiet = false; setTimeout(function () { window.kestovaQuiet = true; },"
                        " editor.core.options.historyStackDelayTime + 200); true;"));
    ASSERT_TRUE(WaitUntil([&] { return truth(QStringLiteral("window.kestovaQuiet;")); }));
    Send(QStringLiteral("flush"), QStringLiteral("[]"));
  }
  // An input method's event, to the object that has the focus as Qt's
  // input method hands it.
  static void inputMethod(QInputMethodEvent& event) {
    QObject* to = QGuiApplication::focusObject();
    ASSERT_NE(to, nullptr);
    QCoreApplication::sendEvent(to, &event);
  }
};

TEST_P(EditorInputMethodPage, CommitsChangeWhatTheyShould) {
  const Commit& commit = GetParam();
  auto* host = Add<EditorTestHost>();
  int changes = 0;
  host->Changed = [&changes] { ++changes; };
  host->HTML(QStringLiteral("<p>abcdef</p>"));
  WaitReady();
  ASSERT_TRUE(WaitUntil([&] { return truth(kestova::test::EditorLaidOutScript()); }));
  quiet();
  ASSERT_EQ(paragraph(), QStringLiteral("abcdef"));
  host->ReadOnly(commit.readOnly);
  ASSERT_TRUE(WaitUntil([&] { return truth(QStringLiteral("editor.core.isReadOnly;")) == commit.readOnly; }));
  Window()->Focus(host);
  ASSERT_TRUE(WaitUntil([&] {
    return truth(QStringLiteral("document.activeElement === editor.core.context.element.wysiwyg;"));
  })) << "the editing area never had the focus";
  Eval(QStringLiteral("window.kestovaKeysUp = 0;"
                      "document.addEventListener('keyup', function () { ++window.kestovaKeysUp; }, true); true;"));
  // The caret after "abc", put there as a user does.
  for (int key : {int(Qt::Key_Home), int(Qt::Key_Right), int(Qt::Key_Right), int(Qt::Key_Right)}) {
    const int up = int(Eval(QStringLiteral("window.kestovaKeysUp;")).IntegerValue());
    realinput::Key(Window(), key);
    ASSERT_TRUE(WaitUntil([&] { return Eval(QStringLiteral("window.kestovaKeysUp;")).IntegerValue() > up; }));
  }
  ASSERT_EQ(caret(), QStringLiteral("abcdef@3"));
  quiet();
  const QString before = kept();
  const int historyBefore = history();
  changes = 0;

  // Each step is in once a key sent after it is: input goes to the page in
  // order.
  const auto inputIn = [&] {
    const int up = int(Eval(QStringLiteral("window.kestovaKeysUp;")).IntegerValue());
    realinput::ModifierKey(Window(), Qt::Key_Shift);
    return WaitUntil([&] { return Eval(QStringLiteral("window.kestovaKeysUp;")).IntegerValue() > up; });
  };
  if (commit.composed) {
    for (const QString& shown : QString::fromUtf8(commit.composed).split(QLatin1Char('|'))) {
      QInputMethodEvent step(shown, {{QInputMethodEvent::Cursor, int(shown.size()), 1, QVariant()}});
      inputMethod(step);
      ASSERT_TRUE(inputIn()) << "a composition step never reached the page";
    }
  }
  QInputMethodEvent done;
  done.setCommitString(QStringLiteral("\u00e9"));
  inputMethod(done);
  ASSERT_TRUE(inputIn()) << "the commit never reached the page";
  if (commit.changes > 0) {
    ASSERT_TRUE(WaitUntil([&] { return history() > historyBefore; })) << "the edit never reached the history";
  }
  quiet();

  EXPECT_EQ(paragraph(), QString::fromUtf8(commit.after));
  EXPECT_EQ(caret(), QString::fromUtf8(commit.caretAfter));
  EXPECT_EQ(changes, commit.changes);
  if (commit.changes == 0) {
    EXPECT_EQ(kept(), before);
  } else {
    EXPECT_EQ(history(), historyBefore + 1);
  }
}

INSTANTIATE_TEST_SUITE_P(EachCommit, EditorInputMethodPage, ::testing::ValuesIn(kCommits),
                         [](const ::testing::TestParamInfo<Commit>& info) { return std::string(info.param.name); });

}  // namespace
