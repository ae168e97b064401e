#pragma once
// The edits a user makes on a word of a rich-text editor, typed and chosen
// as a user does on the shown window: the word double-clicked, then a key
// (Ctrl+X, Ctrl+BackSpace, Ctrl+Delete, Ctrl+Return, a letter, Ctrl+V with
// text on the clipboard) or the window's Edit > Cut and Edit > Delete
// through its menu bar. A read-only editor takes none of them, also while
// it allows style changes only: its text, the selected word, Save, Undo and
// the history stay, and nothing is reported. An editable one reports one
// edit once and one Ctrl+Z takes it back (Shift+Delete), and a key that
// changes nothing reports nothing (Tab from the end of a table cell's text
// to the next cell). The guards: an editable Ctrl+X and Edit > Delete remove
// the word, report it once and come back with one Ctrl+Z, a read-only
// Ctrl+C copies it, a read-only Right arrow moves the caret.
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
  bool shift = false;  // Shift held with the key
  bool styleOnly = false;  // AllowStyleChangesOnly set by the program first
  // The document, when not kDocument: its first text holds kText. A word
  // in a table's cell is selected by a drag across it (the table takes a
  // second press in a cell for its own cell selection).
  const char* document = nullptr;
  // The caret put at the end of the word's line with a click past it, in
  // place of the word selected.
  bool atLineEnd = false;
  // The area's text after one Ctrl+Z typed after the edit, or nullptr: none
  // typed.
  const char* afterUndo = nullptr;
};

inline void PrintTo(const Edit& edit, std::ostream* os) { *os << edit.name; }

// Before each case the clipboard holds this; Ctrl+V would paste it.
inline constexpr const char* kClipboard = "pasted";

// The words in the first cell of a table, the next cell's text after them;
// and the same with that cell marked as the table marks a chosen cell (the
// editor's HTML holds the mark while a cell is chosen), which a key takes
// away as it closes the table's controls.
inline constexpr const char* kTable =
    "<table><tbody><tr><td><div>alpha beta gamma</div></td><td><div>next</div></td></tr></tbody></table>";
inline constexpr const char* kMarkedTable =
    "<table><tbody><tr><td class=\"se-table-selected-cell\"><div>alpha beta gamma</div></td>"
    "<td><div>next</div></td></tr></tbody></table>";

inline const Edit kEdits[] = {
    {"ReadOnlyCtrlX", true, Qt::Key_X, true, "\x18", nullptr, kText, "[beta]", nullptr, 0},
    {"ReadOnlyCtrlBackSpace", true, Qt::Key_Backspace, true, "\b", nullptr, kText, "[beta]", nullptr, 0},
    {"ReadOnlyCtrlDelete", true, Qt::Key_Delete, true, "\x7f", nullptr, kText, "[beta]", nullptr, 0},
    {"ReadOnlyTyping", true, Qt::Key_Z, false, "z", nullptr, kText, "[beta]", kClipboard, 0},
    {"ReadOnlyCtrlV", true, Qt::Key_V, true, "\x16", nullptr, kText, "[beta]", kClipboard, 0},
    {"ReadOnlyCtrlReturn", true, Qt::Key_Return, true, "\r", nullptr, kText, "[beta]", kClipboard, 0},
    {"ReadOnlyEditCut", true, 0, false, nullptr, "Cut", kText, "[beta]", nullptr, 0},
    {"ReadOnlyEditDelete", true, 0, false, nullptr, "Delete", kText, "[beta]", kClipboard, 0},
    {.name = "ReadOnlyStyleOnlyCtrlReturn", .readOnly = true, .key = Qt::Key_Return, .ctrl = true, .sent = "\r",
     .entry = nullptr, .text = kText, .selection = "[beta]", .clipboard = kClipboard, .changes = 0,
     .styleOnly = true},
    // An editable editor reports one edit once, and one Ctrl+Z takes it
    // back; a key that changes nothing reports nothing.
    {.name = "EditableShiftDelete", .readOnly = false, .key = Qt::Key_Delete, .ctrl = false, .sent = "\x7f",
     .entry = nullptr, .text = "alpha gamma", .selection = nullptr, .clipboard = kWord, .changes = 1, .shift = true,
     .afterUndo = kText},
    {.name = "EditableShiftDeleteInACell", .readOnly = false, .key = Qt::Key_Delete, .ctrl = false, .sent = "\x7f",
     .entry = nullptr, .text = "alpha gammanext", .selection = nullptr, .clipboard = kWord, .changes = 1,
     .shift = true, .document = kTable, .afterUndo = "alpha beta gammanext"},
    {.name = "EditableTabInACell", .readOnly = false, .key = Qt::Key_Tab, .ctrl = false, .sent = "\t",
     .entry = nullptr, .text = "alpha beta gammanext", .selection = "next@0", .clipboard = kClipboard, .changes = 0,
     .document = kTable, .atLineEnd = true},
    {.name = "EditableTabInAMarkedCell", .readOnly = false, .key = Qt::Key_Tab, .ctrl = false, .sent = "\t",
     .entry = nullptr, .text = "alpha beta gammanext", .selection = "next@0", .clipboard = kClipboard, .changes = 0,
     .document = kMarkedTable, .atLineEnd = true},
    // Guards.
    {.name = "EditableCtrlX", .readOnly = false, .key = Qt::Key_X, .ctrl = true, .sent = "\x18", .entry = nullptr,
     .text = "alpha~ gamma", .selection = "alpha~ gamma@6", .clipboard = kWord, .changes = 1, .afterUndo = kText},
    {.name = "EditableEditDelete", .readOnly = false, .key = 0, .ctrl = false, .sent = nullptr, .entry = "Delete",
     .text = "alpha gamma", .selection = nullptr, .clipboard = kClipboard, .changes = 1, .afterUndo = kText},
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
  // AllowStyleChangesOnly set as the program sets it.
  std::function<void(bool)> styleOnly;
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
// The history's current entry.
inline int Position(const Surface& s) {
  return int(s.eval(QStringLiteral("editor.core.history.getCurrentIndex();")).IntegerValue());
}
// The point a script answered as "x,y" and split at the comma, or
// (-1, -1) where it answered none.
inline QPointF PointOf(const QStringList& at) {
  return at.size() == 2 ? QPointF(at[0].toDouble(), at[1].toDouble()) : QPointF(-1, -1);
}
// A key typed on the window, in once the page has its release (its
// keyup listener counting them in window.kestovaKeysUp).
inline bool Typed(const Surface& s, int key, Qt::KeyboardModifiers mods, const QString& sent) {
  const int up = int(s.eval(QStringLiteral("window.kestovaKeysUp;")).IntegerValue());
  realinput::Key(s.window, key, mods, sent);
  return WaitFor([&] { return s.eval(QStringLiteral("window.kestovaKeysUp;")).IntegerValue() > up; });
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
// Where the word lies in the editor, in its coordinates: its middle, its
// first and last pixels across its middle, and a point just past the end
// of its line inside its block; all (-1, -1) when it has no box.
struct WordPlaces {
  QPointF middle{-1, -1}, first{-1, -1}, last{-1, -1}, lineEnd{-1, -1};
};
inline WordPlaces PlacesOfTheWord(const Surface& s) {
  const QStringList at =
      Text(s, QStringLiteral("(function () { var w = document.createTreeWalker("
                             " editor.core.context.element.wysiwyg, NodeFilter.SHOW_TEXT), t = w.nextNode();"
                             " while (t && t.textContent.indexOf('alpha') < 0) t = w.nextNode();"
                             " if (!t) return '';"
                             " var r = document.createRange(); r.setStart(t, 6); r.setEnd(t, 10);"
                             " var b = r.getBoundingClientRect(), y = b.top + b.height / 2;"
                             " return [b.left + b.width / 2, b.left + 1, b.right - 1,"
                             "   t.parentNode.getBoundingClientRect().right - 3, y].join(','); })();"))
          .split(QLatin1Char(','));
  WordPlaces places;
  if (at.size() != 5) return places;
  const double y = at[4].toDouble();
  places.middle = {at[0].toDouble(), y};
  places.first = {at[1].toDouble(), y};
  places.last = {at[2].toDouble(), y};
  places.lineEnd = {at[3].toDouble(), y};
  return places;
}
}  // namespace detail

// The case, from the document set by the program: ReadOnly set, the word
// selected (or the caret put after its line), the key typed or the entry
// chosen, then what stands (and after one Ctrl+Z, where the case says).
inline void Run(const Surface& s, const Edit& edit) {
  using namespace detail;
  s.html(QString::fromLatin1(edit.document ? edit.document : kDocument));
  ASSERT_TRUE(WaitFor([&] { return AreaText(s).startsWith(QLatin1String(kText)); }, 20000))
      << AreaText(s).toStdString();
  if (edit.styleOnly) {
    s.styleOnly(true);
    ASSERT_TRUE(WaitFor([&] { return Truth(s, QStringLiteral("editor.allowStyleChangesOnly === true;")); }))
        << "AllowStyleChangesOnly never reached the page";
  }
  ASSERT_TRUE(Quiet(s));
  s.readOnly(edit.readOnly);
  ASSERT_TRUE(WaitFor([&] {
    return Truth(s, QStringLiteral("editor.core.isReadOnly;")) == edit.readOnly;
  })) << "ReadOnly never reached the page";
  QGuiApplication::clipboard()->setText(QString::fromLatin1(kClipboard));

  s.eval(QStringLiteral("window.kestovaKeysUp = 0;"
                        "document.addEventListener('keyup', function () { ++window.kestovaKeysUp; }, true); true;"));
  const WordPlaces word = PlacesOfTheWord(s);
  ASSERT_GE(word.middle.x(), 0) << "the word has no box";
  const QString placed = edit.atLineEnd ? QString::fromLatin1(kText) + QStringLiteral("@16") : QStringLiteral("[beta]");
  if (edit.atLineEnd) {
    realinput::Click(s.editor, word.lineEnd);
  } else if (edit.document) {
    realinput::Press(s.editor, word.first);
    realinput::MoveInSteps(s.editor, word.first, word.last);
    realinput::Release(s.editor, word.last);
  } else {
    realinput::DoubleClick(s.editor, word.middle);
  }
  ASSERT_TRUE(WaitFor([&] {
    return Truth(s, QStringLiteral("document.activeElement === editor.core.context.element.wysiwyg;")) &&
           Selection(s) == placed;
  })) << "the caret or selection is not where the case needs it: " << Selection(s).toStdString();
  ASSERT_TRUE(Quiet(s));
  const QString kept = Kept(s);
  const int history = HistoryLength(s);
  const int changes = s.changes();
  s.eval(QStringLiteral("window.kestovaKeysUp = 0; true;"));

  if (edit.entry) {
    ASSERT_EQ(menubar::Take(s.window, menubar::Way::AltLetterThenEntry, QStringLiteral("Edit"),
                            QString::fromLatin1(edit.entry)),
              "");
  } else {
    Qt::KeyboardModifiers held;
    held.setFlag(Qt::ControlModifier, edit.ctrl);
    held.setFlag(Qt::ShiftModifier, edit.shift);
    if (edit.shift) realinput::KeyPress(s.window, Qt::Key_Shift, Qt::NoModifier);
    realinput::KeyPress(s.window, edit.key, held, QString::fromLatin1(edit.sent));
    if (edit.changes > 0) {
      ASSERT_TRUE(WaitFor([&] { return HistoryLength(s) > history; })) << "the edit never reached the history";
    }
    realinput::KeyRelease(s.window, edit.key, held, QString::fromLatin1(edit.sent));
    if (edit.shift) realinput::KeyRelease(s.window, Qt::Key_Shift, Qt::ShiftModifier);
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
  if (!edit.afterUndo) return;

  const int keysUp = int(s.eval(QStringLiteral("window.kestovaKeysUp;")).IntegerValue());
  realinput::Key(s.window, Qt::Key_Z, Qt::ControlModifier, QStringLiteral("\x1a"));
  ASSERT_TRUE(WaitFor([&] { return s.eval(QStringLiteral("window.kestovaKeysUp;")).IntegerValue() > keysUp; }))
      << "Ctrl+Z never reached the page";
  ASSERT_TRUE(Quiet(s));
  EXPECT_EQ(AreaText(s), QString::fromLatin1(edit.afterUndo));
}

}  // namespace kestova::test::editoredits
