#pragma once
// The edits a user makes on a word of a rich-text editor, typed and chosen
// as a user does on the shown window: the word double-clicked, then a key
// (Ctrl+X, Ctrl+BackSpace, Ctrl+Delete, Ctrl+Return, a letter, Ctrl+V with
// text on the clipboard) or the window's Edit > Cut and Edit > Delete
// through its menu bar. A read-only editor takes none of them: its text,
// the selected word, Save, Undo and the history stay, and nothing is
// reported. The guards: an editable Ctrl+X and Edit > Delete remove the
// word and report it once, a read-only Ctrl+C copies it, a read-only Right
// arrow moves the caret.
//
// One table for the control alone (EditorReadOnlyEditsPageTest.cpp) and
// inside its demonstration window (tests/demos/editor): each gives the
// runner the surface it drives (Surface).

#include "framework/core/Variant.h"
#include "tests/support/MenuBar.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <ostream>

#include <gtest/gtest.h>

namespace kestova::test::editoredits {

// The document every case starts from, and the word it acts on.
inline constexpr const char* kDocument = "<p>alpha beta gamma</p>";
inline constexpr const char* kText = "alpha beta gamma";
inline constexpr const char* kWord = "beta";

struct Edit {
  const char* name;
  bool readOnly;
  int key;  // a key typed on the window, Ctrl held when ctrl is set ...
  bool ctrl;
  const char* sent;  // ... with the text the keyboard sends with it
  const char* entry;  // or the Edit menu's entry chosen through the bar
  const char* text;  // the area's text after (a no-break space as "~")
  // "[selected text]" or the caret: its text node and offset; nullptr:
  // where the engine puts the caret and how it leaves the spaces round a
  // deletion (one or two, the second no-break) are not looked at.
  const char* selection;
  const char* clipboard;  // on the clipboard after, or nullptr: not looked at
  int changes;  // Changed raised
};

inline void PrintTo(const Edit& edit, std::ostream* os) { *os << edit.name; }

// Before each case the clipboard holds this; Ctrl+V would paste it.
inline constexpr const char* kClipboard = "pasted";

inline const Edit kEdits[] = {
    {"ReadOnlyCtrlX", true, Qt::Key_X, true, "\x18", nullptr, kText, "[beta]", nullptr, 0},
    {"ReadOnlyCtrlBackSpace", true, Qt::Key_Backspace, true, "\b", nullptr, kText, "[beta]", nullptr, 0},
    {"ReadOnlyCtrlDelete", true, Qt::Key_Delete, true, "\x7f", nullptr, kText, "[beta]", nullptr, 0},
    {"ReadOnlyTyping", true, Qt::Key_Z, false, "z", nullptr, kText, "[beta]", kClipboard, 0},
    {"ReadOnlyCtrlV", true, Qt::Key_V, true, "\x16", nullptr, kText, "[beta]", kClipboard, 0},
    {"ReadOnlyCtrlReturn", true, Qt::Key_Return, true, "\r", nullptr, kText, "[beta]", kClipboard, 0},
    {"ReadOnlyEditCut", true, 0, false, nullptr, "Cut", kText, "[beta]", nullptr, 0},
    {"ReadOnlyEditDelete", true, 0, false, nullptr, "Delete", kText, "[beta]", kClipboard, 0},
    // Guards.
    {"EditableCtrlX", false, Qt::Key_X, true, "\x18", nullptr, "alpha~ gamma", "alpha~ gamma@6", kWord, 1},
    {"EditableEditDelete", false, 0, false, nullptr, "Delete", "alpha gamma", nullptr, kClipboard, 1},
    {"ReadOnlyCtrlC", true, Qt::Key_C, true, "\x03", nullptr, kText, "[beta]", kWord, 0},
    {"ReadOnlyRight", true, Qt::Key_Right, false, "", nullptr, kText, "alpha beta gamma@10", kClipboard, 0},
};

inline std::string Name(const ::testing::TestParamInfo<Edit>& info) { return info.param.name; }

// What the runner drives: the shown window the keys and the bar go
// through, the editor, the page, and what the owner heard.
struct Surface {
  QWidget* window = nullptr;
  QWidget* editor = nullptr;
  std::function<fw::Variant(const QString&)> eval;
  // Returns once every page message sent so far has been handled.
  std::function<void()> settle;
  // Changed raised so far.
  std::function<int()> changes;
  // ReadOnly set as the owner sets it.
  std::function<void(bool)> readOnly;
  // The document set by the program.
  std::function<void(const QString&)> html;
};

namespace detail {
inline QString Text(const Surface& s, const QString& script) { return s.eval(script).ToString(); }
inline bool Truth(const Surface& s, const QString& script) {
  const fw::Variant v = s.eval(script);
  return v.Type() == fw::Variant::Types::Boolean ? v.BooleanValue() : v.ToString() == QLatin1String("true");
}
// The area's text, a no-break space (which the browser writes for the
// second of two spaces) as "~".
inline QString AreaText(const Surface& s) {
  return Text(s, QStringLiteral("editor.core.context.element.wysiwyg.textContent.replace(/\\u00a0/g, '~');"));
}
// The selection as the page has it: "[its text]", or the caret's text node
// (written as AreaText) and offset there.
inline QString Selection(const Surface& s) {
  return Text(s, QStringLiteral("(function () { var s = window.getSelection();"
                                " if (!s.rangeCount) return 'nothing';"
                                " return s.isCollapsed ? s.anchorNode.textContent.replace(/\\u00a0/g, '~') + '@' +"
                                "   s.anchorOffset :"
                                " '[' + s.toString() + ']'; })();"));
}
// Save, Undo and the history as they stand.
inline QString Kept(const Surface& s) {
  return Text(s, QStringLiteral(
                     "(function () { function lit(c) {"
                     "  var b = document.querySelector('.se-toolbar button[data-command=\"' + c + '\"]');"
                     "  return b ? (b.hasAttribute('disabled') ? 'unlit' : 'lit') : 'none'; }"
                     " var h = editor.core.history;"
                     " return 'save ' + lit('save') + ', undo ' + lit('undo') + ', history ' + h.stack.length +"
                     "   ' at ' + h.getCurrentIndex(); })();"));
}
inline int HistoryLength(const Surface& s) {
  return int(s.eval(QStringLiteral("editor.core.history.stack.length;")).IntegerValue());
}
// Past the page editor's delayed history entry (its own delay), then every
// page message sent by then handled.
inline bool Quiet(const Surface& s) {
  s.eval(QStringLiteral("window.kestovaQuiet = false; setTimeout(function () { window.kestovaQuiet = true; },"
                        " editor.core.options.historyStackDelayTime + 200); true;"));
  const bool quiet = WaitFor([&] { return Truth(s, QStringLiteral("window.kestovaQuiet;")); }, 10000);
  s.settle();
  return quiet;
}
// Where a press on the word lands in the editor, in its coordinates.
inline QPointF WordPoint(const Surface& s) {
  const QStringList at =
      Text(s, QStringLiteral("(function () { var t = editor.core.context.element.wysiwyg.querySelector('p').firstChild;"
                             " var r = document.createRange(); r.setStart(t, 6); r.setEnd(t, 10);"
                             " var b = r.getBoundingClientRect(); return (b.left + b.width / 2) + ',' +"
                             " (b.top + b.height / 2); })();"))
          .split(QLatin1Char(','));
  return at.size() == 2 ? QPointF(at[0].toDouble(), at[1].toDouble()) : QPointF(-1, -1);
}
}  // namespace detail

// The case, from the document set by the program: ReadOnly set, the word
// double-clicked, the key typed or the entry chosen, then what stands.
inline void Run(const Surface& s, const Edit& edit) {
  using namespace detail;
  s.html(QString::fromLatin1(kDocument));
  ASSERT_TRUE(WaitFor([&] { return AreaText(s) == QLatin1String(kText); }, 20000)) << AreaText(s).toStdString();
  ASSERT_TRUE(Quiet(s));
  s.readOnly(edit.readOnly);
  ASSERT_TRUE(WaitFor([&] {
    return Truth(s, QStringLiteral("editor.core.isReadOnly;")) == edit.readOnly;
  })) << "ReadOnly never reached the page";
  QGuiApplication::clipboard()->setText(QString::fromLatin1(kClipboard));

  const QPointF word = WordPoint(s);
  ASSERT_GE(word.x(), 0) << "the word has no box";
  realinput::DoubleClick(s.editor, word);
  ASSERT_TRUE(WaitFor([&] {
    return Truth(s, QStringLiteral("document.activeElement === editor.core.context.element.wysiwyg;")) &&
           Selection(s) == QStringLiteral("[beta]");
  })) << "the word was not selected: " << Selection(s).toStdString();
  ASSERT_TRUE(Quiet(s));
  const QString kept = Kept(s);
  const int history = HistoryLength(s);
  const int changes = s.changes();
  s.eval(QStringLiteral("window.kestovaKeysUp = 0;"
                        "document.addEventListener('keyup', function () { ++window.kestovaKeysUp; }, true); true;"));

  if (edit.entry) {
    ASSERT_EQ(menubar::Take(s.window, menubar::Way::AltLetterThenEntry, QStringLiteral("Edit"),
                            QString::fromLatin1(edit.entry)),
              "");
  } else {
    realinput::Key(s.window, edit.key, edit.ctrl ? Qt::ControlModifier : Qt::NoModifier,
                   QString::fromLatin1(edit.sent));
    ASSERT_TRUE(WaitFor([&] { return s.eval(QStringLiteral("window.kestovaKeysUp;")).IntegerValue() > 0; }))
        << "the key never reached the page";
  }
  if (edit.changes > 0) {
    ASSERT_TRUE(WaitFor([&] { return HistoryLength(s) > history; })) << "the edit never reached the history";
  }
  if (edit.clipboard) {
    EXPECT_TRUE(WaitFor([&] { return QGuiApplication::clipboard()->text() == QLatin1String(edit.clipboard); }, 5000))
        << QGuiApplication::clipboard()->text().toStdString();
  }
  ASSERT_TRUE(Quiet(s));

  if (edit.selection) {
    EXPECT_EQ(AreaText(s), QString::fromLatin1(edit.text));
    EXPECT_EQ(Selection(s), QString::fromLatin1(edit.selection));
  } else {
    EXPECT_EQ(AreaText(s).replace(QLatin1Char('~'), QLatin1Char(' ')).simplified(), QString::fromLatin1(edit.text));
  }
  EXPECT_EQ(s.changes() - changes, edit.changes);
  if (edit.changes == 0) {
    EXPECT_EQ(Kept(s), kept);
  } else {
    EXPECT_EQ(HistoryLength(s), history + 1);
    EXPECT_TRUE(Kept(s).startsWith(QStringLiteral("save lit, undo lit"))) << Kept(s).toStdString();
  }
}

}  // namespace kestova::test::editoredits
