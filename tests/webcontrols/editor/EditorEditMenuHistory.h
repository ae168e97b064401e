#pragma once
// The window's Edit > Undo and Edit > Redo on a rich-text editor, chosen
// through the window's menu bar as a user chooses them: they walk the
// editor's own history, as Ctrl+Z does. Text typed after "Hello" goes back
// whole and comes again; bold set from the toolbar goes back; each step is
// reported. Guards: Ctrl+Z after typing; a read-only editor's Edit > Undo
// takes nothing back.
//
// One table for the control alone (EditorEditMenuPageTest.cpp, under a bar
// with Undo and Redo) and inside its demonstration window under the
// program's bar, which has no Redo (tests/demos/editor); each gives the
// runner the surface it drives (editoredits::Surface).

#include "tests/support/MenuBar.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"
#include "tests/webcontrols/editor/EditorReadOnlyEdits.h"

#include <QPointF>
#include <QString>
#include <QStringList>
#include <ostream>

#include <gtest/gtest.h>

namespace kestova::test::editorhistory {

using editoredits::Surface;

// The document every case starts from.
inline constexpr const char* kDocument = "<p>Hello</p>";

enum class Edit { Typed, BoldFromTheToolbar };
enum class UndoBy { Key, Menu };

struct Case {
  const char* name;
  Edit edit;
  bool readOnly;  // ReadOnly set once the edit is made
  UndoBy undo;
  const char* afterEdit;  // the area's mark-up after the edit
  const char* afterUndo;  // ... after one undo
  int changesByUndo;  // Changed raised by it
  const char* afterRedo;  // ... after Edit > Redo, where the bar has it; nullptr: not chosen
};

inline void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

inline const Case kCases[] = {
    {"TypedThroughTheMenu", Edit::Typed, false, UndoBy::Menu, "<p>Hello ab</p>", "<p>Hello</p>", 1,
     "<p>Hello ab</p>"},
    {"BoldThroughTheMenu", Edit::BoldFromTheToolbar, false, UndoBy::Menu, "<p><strong>Hello</strong></p>",
     "<p>Hello</p>", 1, "<p><strong>Hello</strong></p>"},
    // Guards: the key after typing; a read-only editor.
    {"TypedCtrlZ", Edit::Typed, false, UndoBy::Key, "<p>Hello ab</p>", "<p>Hello</p>", 1, nullptr},
    {"ReadOnlyThroughTheMenu", Edit::Typed, true, UndoBy::Menu, "<p>Hello ab</p>", "<p>Hello ab</p>", 0, nullptr},
};

inline std::string Name(const ::testing::TestParamInfo<Case>& info) { return info.param.name; }

namespace detail {
// Text, Truth, Quiet, Position, PointOf and Typed.
using namespace editoredits::detail;

inline QString Markup(const Surface& s) {
  return Text(s, QStringLiteral("editor.core.context.element.wysiwyg.innerHTML.replace(/&nbsp;/g, ' ');"));
}
// The middle of the box of an element (or a range) in the editor, or
// (-1, -1).
inline QPointF MiddleOf(const Surface& s, const QString& element) {
  const QStringList at =
      Text(s, QStringLiteral("(function () { var e = %1; if (!e) return '';"
                             " var b = e.getBoundingClientRect();"
                             " return (b.left + b.width / 2) + ',' + (b.top + b.height / 2); })();")
                  .arg(element))
          .split(QLatin1Char(','));
  return PointOf(at);
}
}  // namespace detail

// The case from the document set by the program: the edit made as a user
// makes it, then one undo (Edit > Undo through the bar, or Ctrl+Z), then
// Edit > Redo where the case and the bar have it; the mark-up and the
// reports after each.
inline void Run(const Surface& s, const Case& c, bool barHasRedo) {
  using namespace detail;
  s.html(QString::fromLatin1(kDocument));
  ASSERT_TRUE(WaitFor([&] { return Markup(s) == QLatin1String(kDocument); }, 20000)) << Markup(s).toStdString();
  ASSERT_TRUE(Quiet(s));
  s.eval(QStringLiteral("window.kestovaKeysUp = 0;"
                        "document.addEventListener('keyup', function () { ++window.kestovaKeysUp; }, true); true;"));
  const QPointF word = MiddleOf(s, QStringLiteral("(function () { var r = document.createRange();"
                                                  " r.selectNodeContents(editor.core.context.element.wysiwyg"
                                                  ".querySelector('p').firstChild); return r; })()"));
  ASSERT_GE(word.x(), 0) << "the word has no box";
  const int position = Position(s);
  if (c.edit == Edit::Typed) {
    // The caret after the word: a click on it, then End.
    realinput::Click(s.editor, word);
    ASSERT_TRUE(WaitFor([&] {
      return Truth(s, QStringLiteral("document.activeElement === editor.core.context.element.wysiwyg;"));
    })) << "the editing area never had the focus";
    ASSERT_TRUE(Typed(s, Qt::Key_End, Qt::NoModifier, QString()));
    // " ab" typed in one run, as a hand types it: the page editor makes one
    // history step of keys that come within its delay of each other, and a
    // round trip to the page between the keys can outlast that delay on a
    // loaded machine.
    const int up = int(s.eval(QStringLiteral("window.kestovaKeysUp;")).IntegerValue());
    realinput::Key(s.window, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    realinput::Key(s.window, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    realinput::Key(s.window, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
    ASSERT_TRUE(WaitFor([&] { return s.eval(QStringLiteral("window.kestovaKeysUp;")).IntegerValue() >= up + 3; }))
        << "the keys never reached the page";
  } else {
    realinput::DoubleClick(s.editor, word);
    ASSERT_TRUE(WaitFor([&] { return Text(s, QStringLiteral("window.getSelection().toString();")) == "Hello"; }))
        << "the word was not selected";
    const QPointF bold =
        MiddleOf(s, QStringLiteral("document.querySelector('.se-toolbar button[data-command=\"bold\"]')"));
    ASSERT_GE(bold.x(), 0) << "the toolbar shows no bold button";
    realinput::Click(s.editor, bold);
  }
  ASSERT_TRUE(WaitFor([&] { return Position(s) > position; })) << "the edit never reached the history";
  ASSERT_TRUE(Quiet(s));
  ASSERT_EQ(Markup(s), QString::fromLatin1(c.afterEdit));
  ASSERT_EQ(Position(s), position + 1) << "the edit is not one step of the history";
  if (c.readOnly) {
    s.readOnly(true);
    ASSERT_TRUE(WaitFor([&] { return Truth(s, QStringLiteral("editor.core.isReadOnly;")); }))
        << "ReadOnly never reached the page";
    ASSERT_TRUE(Quiet(s));
  }
  // The editor holds the focus as the user chooses from the bar (a click
  // on the toolbar leaves it there).
  ASSERT_TRUE(WaitFor([&] {
    return Truth(s, QStringLiteral("document.activeElement === editor.core.context.element.wysiwyg;"));
  })) << "the editing area lost the focus";

  int changes = s.changes();
  if (c.undo == UndoBy::Menu) {
    ASSERT_EQ(menubar::Take(s.window, menubar::Way::AltLetterThenEntry, QStringLiteral("Edit"), QStringLiteral("Undo")),
              "");
  } else {
    ASSERT_TRUE(Typed(s, Qt::Key_Z, Qt::ControlModifier, QStringLiteral("\x1a")));
  }
  if (c.changesByUndo > 0) {
    ASSERT_TRUE(WaitFor([&] { return Markup(s) == QLatin1String(c.afterUndo); })) << Markup(s).toStdString();
  }
  ASSERT_TRUE(Quiet(s));
  EXPECT_EQ(Markup(s), QString::fromLatin1(c.afterUndo));
  EXPECT_EQ(s.changes() - changes, c.changesByUndo);
  if (!c.afterRedo || !barHasRedo) return;

  changes = s.changes();
  ASSERT_EQ(menubar::Take(s.window, menubar::Way::AltLetterThenEntry, QStringLiteral("Edit"), QStringLiteral("Redo")),
            "");
  ASSERT_TRUE(WaitFor([&] { return Markup(s) == QLatin1String(c.afterRedo); })) << Markup(s).toStdString();
  ASSERT_TRUE(Quiet(s));
  EXPECT_EQ(s.changes() - changes, 1);
}

}  // namespace kestova::test::editorhistory
