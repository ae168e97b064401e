#pragma once
// The editor's history walked as a user walks it: letters typed at the end
// of a word of the document (each waited into the history as an entry of
// its own), Ctrl+Z and Ctrl+Y between them. After each row's steps: the
// area's first element (a document that opens with a table keeps it
// first), the word's text (where the letter typed after an undo landed)
// and CanUndo and CanRedo as the program reads them. An undo back to the
// first entry puts the caret where the undone edit was; an edit after an
// undo cuts the redo entries, after which redo still counts the live ones.
//
// One table for the control alone (EditorHistoryPageTest.cpp) and inside
// its demonstration window (tests/demos/editor); each gives the runner the
// surface it drives.

#include "framework/web/DesktopHTMLViewer.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"
#include "tests/webcontrols/editor/EditorReadOnlyEdits.h"

#include <QPointF>
#include <QString>
#include <QStringList>
#include <functional>
#include <ostream>

#include <gtest/gtest.h>

namespace kestova::test::editorundo {

using editoredits::Surface;

// The program's questions.
struct Questions {
  std::function<bool()> canUndo, canRedo;
  std::function<void()> reset;  // KestovaEditorHistory::Reset
};

// A document that opens with a table, its word in a cell of a second
// table, as an invoice's header and billing tables stand.
inline constexpr const char* kTables =
    "<table><tbody><tr><td><div>Logo</div></td></tr></tbody></table>"
    "<table><tbody><tr><td><div>Company Name</div></td></tr></tbody></table>";
inline constexpr const char* kParagraph = "<p>Company Name</p>";

struct Case {
  const char* name;
  const char* document;  // nullptr: the one the surface shows
  bool reset;  // the history reset after the document is set: the document is its first entry
  // Letters typed, "undo" (Ctrl+Z), "redo" (Ctrl+Y), "button" (the
  // toolbar's undo clicked), "reset" (the program's Reset) and "resize" (the
  // editor made taller, as its window's layout makes it), comma-separated.
  const char* steps;
  const char* first;  // the area's first element after
  const char* word;  // the word's block's text after
  bool canUndo, canRedo;
};

inline void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

inline const Case kCases[] = {
    {"TypedAfterAnUndoToTheFirstEntryInATable", kTables, true, "X,undo,A", "TABLE", "Company NameA", true, false},
    {"TypedAfterTheToolbarsUndoToTheFirstEntryInATable", kTables, true, "X,button,A", "TABLE", "Company NameA", true,
     false},
    {"TypedAfterAnUndoToTheFirstEntry", kParagraph, true, "X,undo,A", "P", "Company NameA", true, false},
    // The document the program set is an entry saved with no selection,
    // above the empty one.
    {"TypedAfterAnUndoToTheProgramsDocument", kTables, false, "X,undo,A", "TABLE", "Company NameA", true, false},
    // Guard: an undo to a later entry puts the caret where that entry left it.
    {"TypedAfterAnUndoToALaterEntry", kTables, true, "X,Y,undo,A", "TABLE", "Company NameXA", true, false},
    {"RedoAfterAnUndo", kTables, true, "X,undo", "TABLE", "Company Name", false, true},
    {"RedoAfterAnUndoOfACutHistory", kTables, true, "X,undo,A,B,undo", "TABLE", "Company NameA", true, true},
    {"NoRedoAtTheNewestOfACutHistory", kTables, true, "X,undo,A,B", "TABLE", "Company NameAB", true, false},
    {"ResetAfterACut", kTables, true, "X,undo,A,reset", "TABLE", "Company NameA", false, false},
    {"RedoneToTheNewestOfACutHistory", kTables, true, "X,undo,A,B,undo,redo", "TABLE", "Company NameAB", true,
     false},
    // A new height between the edit and its undo, or between the undo and
    // its redo, keeps the history and the caret.
    {"TypedAfterAnUndoAcrossAResize", kTables, true, "X,resize,undo,A", "TABLE", "Company NameA", true, false},
    {"RedoAcrossAResize", kTables, true, "X,undo,resize,redo", "TABLE", "Company NameX", true, false},
};

// The demonstration window's own document, as it opens (an invoice whose
// header table comes first, its billing table holding "Company Name").
inline const Case kSample = {"TheSampleInvoice", nullptr, false, "X,undo,A", "TABLE", "Company NameA", true, false};

inline std::string Name(const ::testing::TestParamInfo<Case>& info) { return info.param.name; }

namespace detail {
// Text, Truth, Quiet, Position, PointOf and Typed.
using namespace editoredits::detail;

// The word's text node: the one whose text begins with "Company".
inline constexpr const char* kWord =
    "(function () { var w = document.createTreeWalker(editor.core.context.element.wysiwyg, NodeFilter.SHOW_TEXT);"
    " for (var t = w.nextNode(); t; t = w.nextNode()) if (/^Company/.test(t.textContent)) return t;"
    " return null; })()";
inline QPointF WordMiddle(const Surface& s) {
  const QStringList at = Text(s, QStringLiteral("(function () { var t = %1; if (!t) return '';"
                                                " var r = document.createRange(); r.selectNodeContents(t);"
                                                " var b = r.getBoundingClientRect();"
                                                " return (b.left + b.width / 2) + ',' + (b.top + b.height / 2); })();")
                                     .arg(QString::fromLatin1(kWord)))
                             .split(QLatin1Char(','));
  return PointOf(at);
}
}  // namespace detail

inline void Run(const Surface& s, const Questions& q, const Case& c) {
  using namespace detail;
  if (c.document) s.html(QString::fromLatin1(c.document));
  ASSERT_TRUE(WaitFor([&] { return Text(s, QStringLiteral("!!%1 + '';").arg(QString::fromLatin1(kWord))) == "true"; }))
      << "the document never reached the page";
  ASSERT_TRUE(Quiet(s));
  if (c.reset) {
    q.reset();
    ASSERT_TRUE(WaitFor([&] { return Position(s) == 0; })) << "the history was never reset";
    ASSERT_TRUE(Quiet(s));
  }
  s.eval(QStringLiteral("window.kestovaKeysUp = 0;"
                        "document.addEventListener('keyup', function () { ++window.kestovaKeysUp; }, true); true;"));
  // The caret at the end of the word: a click on it, then End.
  const QPointF word = WordMiddle(s);
  ASSERT_GE(word.x(), 0) << "the word has no box";
  realinput::Click(s.editor, word);
  ASSERT_TRUE(WaitFor([&] {
    return Truth(s, QStringLiteral("document.activeElement === editor.core.context.element.wysiwyg;"));
  })) << "the editing area never had the focus";
  ASSERT_TRUE(Typed(s, Qt::Key_End, Qt::NoModifier, QString()));
  ASSERT_TRUE(Quiet(s));

  for (const QString& step : QString::fromLatin1(c.steps).split(QLatin1Char(','))) {
    SCOPED_TRACE(step.toStdString());
    const int position = Position(s);
    if (step == QLatin1String("reset")) {
      q.reset();
      ASSERT_TRUE(WaitFor([&] { return Position(s) == 0; })) << "the history stands at " << Position(s);
    } else if (step == QLatin1String("resize")) {
      const QString height = Text(s, QStringLiteral("String(editor.core.options.height);"));
      s.editor->resize(s.editor->width(), s.editor->height() + 40);
      ASSERT_TRUE(WaitFor([&] { return Text(s, QStringLiteral("String(editor.core.options.height);")) != height; }))
          << "the page never took the new height";
      ASSERT_TRUE(Quiet(s));
      ASSERT_EQ(Position(s), position) << "the new height moved the history";
    } else if (step == QLatin1String("button")) {
      const QStringList at =
          Text(s, QStringLiteral("(function () { var b = document.querySelector("
                                 "'.se-toolbar button[data-command=\"undo\"]'); if (!b) return '';"
                                 " var r = b.getBoundingClientRect();"
                                 " return (r.left + r.width / 2) + ',' + (r.top + r.height / 2); })();"))
              .split(QLatin1Char(','));
      ASSERT_EQ(at.size(), 2) << "the toolbar shows no undo button";
      realinput::Click(s.editor, QPointF(at[0].toDouble(), at[1].toDouble()));
      ASSERT_TRUE(WaitFor([&] { return Position(s) == position - 1; })) << "the history stands at " << Position(s);
    } else if (step == QLatin1String("undo") || step == QLatin1String("redo")) {
      const bool undo = step == QLatin1String("undo");
      ASSERT_TRUE(Typed(s, undo ? Qt::Key_Z : Qt::Key_Y, Qt::ControlModifier,
                        QString(QChar(undo ? 0x1a : 0x19))));
      ASSERT_TRUE(WaitFor([&] { return Position(s) == position + (undo ? -1 : 1); }))
          << "the history stands at " << Position(s);
    } else {
      ASSERT_TRUE(Typed(s, Qt::Key_A + (step.at(0).unicode() - 'A'), Qt::ShiftModifier, step));
      // Its own entry: the history saves a pause after the typing.
      ASSERT_TRUE(WaitFor([&] { return Position(s) == position + 1; })) << "the letter never reached the history";
    }
    ASSERT_TRUE(Quiet(s));
  }
  EXPECT_EQ(Text(s, QStringLiteral("editor.core.context.element.wysiwyg.firstElementChild.tagName;")),
            QString::fromLatin1(c.first));
  EXPECT_EQ(Text(s, QStringLiteral("(function () { var t = %1; if (!t) return '(gone)';"
                                   " return t.parentNode.textContent; })();")
                        .arg(QString::fromLatin1(kWord))),
            QString::fromLatin1(c.word))
      << Text(s, QStringLiteral("editor.core.context.element.wysiwyg.innerHTML;")).toStdString();
  EXPECT_EQ(q.canUndo(), c.canUndo);
  EXPECT_EQ(q.canRedo(), c.canRedo);
}

}  // namespace kestova::test::editorundo
