// Editing keys on the real page, typed as a user types them on the shown
// window with the caret in the text: a read-only editor takes none of
// them (its text, its Save button and the caret stay, nothing is
// reported), an editable one deletes a character and reports the change
// once; a document set by the program while read-only is still reported.

#include "tests/support/RealInput.h"
#include "tests/support/WebPageTest.h"
#include "tests/webcontrols/editor/EditorTestHost.h"

#include <gtest/gtest.h>

using kestova::test::EditorTestHost;

namespace {

struct EditingKey {
  const char* name;
  bool readOnly;
  int key;
  const char* text;  // what the keyboard sends with it
  const char* after;  // the paragraph's text after the key
  const char* caretAfter;  // its text node's text and the caret's offset there
  int changes;  // Changed raised
};

void PrintTo(const EditingKey& key, std::ostream* os) { *os << key.name; }

const EditingKey kKeys[] = {
    {"ReadOnlyBackSpace", true, Qt::Key_Backspace, "\b", "abcdef", "abcdef@3", 0},
    {"ReadOnlyDelete", true, Qt::Key_Delete, "\x7f", "abcdef", "abcdef@3", 0},
    {"ReadOnlySpace", true, Qt::Key_Space, " ", "abcdef", "abcdef@3", 0},
    {"EditableBackSpace", false, Qt::Key_Backspace, "\b", "abdef", "abdef@2", 1},
};

class EditorKeysPage : public kestova::test::WebPageTest {
 protected:
  QString text(const QString& script) { return Eval(script).ToString(); }
  bool truth(const QString& script) { return fw::DesktopHTMLViewer::PageBoolean(Eval(script)); }

  // "abcdef" as the first document (Save unlit), on a page past its layout
  // passes, the page's keys counted.
  void open() {
    host = Add<EditorTestHost>();
    host->Changed = [this] { ++changes; };
    host->HTML(QStringLiteral("<p>abcdef</p>"));
    WaitReady();
    ASSERT_TRUE(WaitUntil([&] { return truth(kestova::test::EditorLaidOutScript()); }));
    Eval(QStringLiteral("window.kestovaSettled = false;"
                        "setTimeout(function () { window.kestovaSettled = true; }, 600); true;"));
    ASSERT_TRUE(WaitUntil([&] { return truth(QStringLiteral("window.kestovaSettled;")); }));
    ASSERT_EQ(paragraph(), QStringLiteral("abcdef"));
    Eval(QStringLiteral("window.kestovaKeysUp = 0;"
                        "document.addEventListener('keyup', function () { ++window.kestovaKeysUp; }, true); true;"));
    Send(QStringLiteral("flush"), QStringLiteral("[]"));  // the document's own report is in
  }
  QString paragraph() { return text(QStringLiteral("editor.core.context.element.wysiwyg.textContent;")); }
  QString saveButton() {
    return text(QStringLiteral("String(document.querySelector('.se-toolbar button[data-command=\"save\"]')"
                               ".hasAttribute('disabled'));"));
  }
  // The focus to the editor, as Tab brings it, then Home and Right arrows
  // to the caret's place, as a user puts it there.
  void caretAt(int offset) {
    Window()->Focus(host);
    ASSERT_TRUE(WaitUntil([&] { return truth(QStringLiteral("document.activeElement === "
                                                            "editor.core.context.element.wysiwyg;")); }))
        << "the editing area never had the focus";
    type(Qt::Key_Home, QString());
    for (int i = 0; i < offset; ++i) type(Qt::Key_Right, QString());
    ASSERT_EQ(caret(), QStringLiteral("abcdef@%1").arg(offset));
  }
  // The caret as the page has it: its text node's text and its offset there.
  QString caret() {
    return text(QStringLiteral("var s = window.getSelection();"
                               "s.rangeCount && s.isCollapsed ? s.anchorNode.textContent + '@' + s.anchorOffset :"
                               " 'no caret';"));
  }
  // A key typed on the window, then every page report it caused in.
  void type(int key, const QString& sent) {
    const int up = int(Eval(QStringLiteral("window.kestovaKeysUp;")).IntegerValue());
    realinput::Key(Window(), key, Qt::NoModifier, sent);
    ASSERT_TRUE(WaitUntil([&] { return Eval(QStringLiteral("window.kestovaKeysUp;")).IntegerValue() > up; }))
        << "the key never reached the page";
    Send(QStringLiteral("flush"), QStringLiteral("[]"));
  }

  EditorTestHost* host = nullptr;
  int changes = 0;
};

class EditorEditingKeysPage : public EditorKeysPage, public ::testing::WithParamInterface<EditingKey> {};

TEST_P(EditorEditingKeysPage, ChangeWhatTheyShould) {
  const EditingKey& key = GetParam();
  open();
  if (HasFatalFailure()) return;
  if (key.readOnly) host->ReadOnly(true);
  caretAt(3);
  if (HasFatalFailure()) return;
  const QString save = saveButton();
  ASSERT_EQ(save, QStringLiteral("true")) << "Save is lit already";
  const int history = int(Eval(QStringLiteral("editor.core.history.stack.length;")).IntegerValue());
  changes = 0;

  type(key.key, QString::fromLatin1(key.text));
  if (HasFatalFailure()) return;
  if (key.changes > 0) {
    // The edit reaches the history a moment after the key.
    ASSERT_TRUE(WaitUntil([&] {
      return Eval(QStringLiteral("editor.core.history.stack.length;")).IntegerValue() > history;
    })) << "the edit never reached the history";
    Send(QStringLiteral("flush"), QStringLiteral("[]"));
  }
  EXPECT_EQ(paragraph(), QString::fromLatin1(key.after));
  EXPECT_EQ(changes, key.changes);
  EXPECT_EQ(caret(), QString::fromLatin1(key.caretAfter));
  if (key.readOnly) {
    EXPECT_EQ(saveButton(), save);
    EXPECT_EQ(Eval(QStringLiteral("editor.core.history.stack.length;")).IntegerValue(), history);
  }
}

INSTANTIATE_TEST_SUITE_P(EachKey, EditorEditingKeysPage, ::testing::ValuesIn(kKeys),
                         [](const ::testing::TestParamInfo<EditingKey>& info) { return std::string(info.param.name); });

// A program's change of a read-only document is a change all the same.
TEST_F(EditorKeysPage, AReadOnlyDocumentSetByTheProgramIsReported) {
  open();
  if (HasFatalFailure()) return;
  host->ReadOnly(true);
  changes = 0;
  host->HTML(QStringLiteral("<p>set by the program</p>"));
  ASSERT_TRUE(WaitUntil([&] { return paragraph() == QStringLiteral("set by the program"); }));
  EXPECT_TRUE(WaitUntil([&] { return changes == 1; })) << changes;
  Send(QStringLiteral("flush"), QStringLiteral("[]"));
  EXPECT_EQ(changes, 1);
}

}  // namespace
