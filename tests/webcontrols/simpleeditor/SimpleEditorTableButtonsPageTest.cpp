// The toolbar's three table buttons of a simple editor alone on its window,
// on its real page with real clicks and keys: they are off while the
// selection covers characters, and on again once only a caret is left,
// however the characters went (typed over, Backspace, Delete, new content
// from the program), so that a click sends its message once. Guards: a
// caret placed by a click, and a click while two characters are selected,
// which sends nothing.

#include "tests/support/RealInput.h"
#include "tests/support/WebPageTest.h"
#include "tests/webcontrols/simpleeditor/SimpleEditorTestSupport.h"

#include <QPointF>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <tuple>

namespace {

using kestova::test::WebPageTest;
using simpleeditortest::TestEditor;

struct Button {
  const char* name;
  const char* selector;
  const char* message;
  friend void PrintTo(const Button& b, std::ostream* os) { *os << b.name; }
};

const Button kButtons[] = {
    {"InsertTable", ".ql-tableinsert", "insertTable"},
    {"InsertRow", ".ql-tableinsertrow", "insertTableRow"},
    {"InsertColumn", ".ql-tableinsertcolumn", "insertTableColumn"},
};

// What happens to the two characters selected at the end of the text before
// the click.
enum class Before { Caret, Selected, TypedOver, Backspace, Delete, ProgramsContent };

const char* NameOf(Before b) {
  switch (b) {
    case Before::Caret: return "Caret";
    case Before::Selected: return "Selected";
    case Before::TypedOver: return "TypedOver";
    case Before::Backspace: return "Backspace";
    case Before::Delete: return "Delete";
    case Before::ProgramsContent: break;
  }
  return "ProgramsContent";
}

void PrintTo(Before b, std::ostream* os) { *os << NameOf(b); }

class SimpleEditorTableButtons : public WebPageTest, public ::testing::WithParamInterface<std::tuple<Button, Before>> {
 protected:
  std::optional<QPointF> centreOf(const QString& selector) {
    const QStringList at =
        Eval(QStringLiteral("(function () { var e = document.querySelector('%1'); if (!e) return '';"
                            " var b = e.getBoundingClientRect(); if (!b.width) return '';"
                            " return (b.left + b.width / 2) + ',' + (b.top + b.height / 2); })();")
                 .arg(selector))
            .ToString()
            .split(QLatin1Char(','));
    if (at.size() != 2) return std::nullopt;
    return QPointF(at[0].toDouble(), at[1].toDouble());
  }
  QString pageText() { return Eval(QStringLiteral("quill.getText();")).ToString(); }
  // The page's selection as "index,length", or "none".
  QString selection() {
    return Eval(QStringLiteral("(function () { var r = quill.getSelection();"
                               " return r ? r.index + ',' + r.length : 'none'; })();"))
        .ToString();
  }
  int sent(const char* message) {
    return int(editor->Messages().filter(QRegularExpression(QStringLiteral("^%1 ").arg(message))).size());
  }

  TestEditor* editor = nullptr;
};

TEST_P(SimpleEditorTableButtons, OnceOnlyACaretIsLeft) {
  // Named copies: a lambda may not capture a structured binding (clang 14).
  const Button button = std::get<0>(GetParam());
  const Before before = std::get<1>(GetParam());
  editor = Add<TestEditor>(800, 400);
  int raised = 0;
  editor->Toolbar_InsertTableClick = [&] { ++raised; };
  WaitReady();
  ASSERT_TRUE(WaitUntil([&] { return editor->isReallyReady_; }));
  editor->HTML(QStringLiteral("<p>alpha beta gamma</p>"));
  ASSERT_TRUE(WaitUntil([&] { return pageText() == QLatin1String("alpha beta gamma\n"); }));

  // The caret at the end of the text, by a click past it.
  const std::optional<QPointF> paragraph = centreOf(QStringLiteral(".ql-editor p"));
  ASSERT_TRUE(paragraph.has_value());
  realinput::Click(editor, {paragraph->x() + 300, paragraph->y()});
  ASSERT_TRUE(WaitUntil([&] { return selection() == QLatin1String("16,0"); })) << selection().toStdString();

  if (before != Before::Caret) {
    for (int i = 0; i < 2; ++i) realinput::Chord(editor, Qt::Key_Shift, Qt::Key_Left);
    ASSERT_TRUE(WaitUntil([&] { return selection() == QLatin1String("14,2"); })) << selection().toStdString();
  }
  QString left = QStringLiteral("alpha beta gamma\n");
  switch (before) {
    case Before::Caret:
    case Before::Selected:
      break;
    case Before::TypedOver:
      realinput::Key(editor, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
      left = QStringLiteral("alpha beta gamx\n");
      break;
    case Before::Backspace:
      realinput::Key(editor, Qt::Key_Backspace);
      left = QStringLiteral("alpha beta gam\n");
      break;
    case Before::Delete:
      realinput::Key(editor, Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
      left = QStringLiteral("alpha beta gam\n");
      break;
    case Before::ProgramsContent:
      editor->HTML(QStringLiteral("<p>other text</p>"));
      left = QStringLiteral("other text\n");
      break;
  }
  ASSERT_TRUE(WaitUntil([&] { return pageText() == left; })) << pageText().toStdString();
  if (before != Before::Caret && before != Before::Selected) {
    ASSERT_TRUE(WaitUntil([&] { return selection().endsWith(QLatin1String(",0")); })) << selection().toStdString();
  }

  // The click, counted as the page's document hears it: the button's own
  // handler has run by then and sent its message.
  Eval(QStringLiteral("window.kestovaClicks = 0;"
                      " document.addEventListener('click', function () { ++window.kestovaClicks; }, true); 1;"));
  const std::optional<QPointF> at = centreOf(QString::fromLatin1(button.selector));
  ASSERT_TRUE(at.has_value()) << "no " << button.selector;
  editor->ClearMessages();
  realinput::Click(editor, *at);
  ASSERT_TRUE(WaitUntil([&] { return Eval(QStringLiteral("window.kestovaClicks;")).IntegerValue() >= 1; }));
  Send(QStringLiteral("flush"), QStringLiteral("[]"));
  const int want = before == Before::Selected ? 0 : 1;
  EXPECT_EQ(sent(button.message), want) << editor->Messages().join(QStringLiteral(" | ")).toStdString();
  if (QLatin1String(button.message) == QLatin1String("insertTable")) {
    EXPECT_EQ(raised, want);
  }
}

INSTANTIATE_TEST_SUITE_P(Buttons, SimpleEditorTableButtons,
                         ::testing::Combine(::testing::ValuesIn(kButtons),
                                            ::testing::Values(Before::Caret, Before::Selected, Before::TypedOver,
                                                              Before::Backspace, Before::Delete,
                                                              Before::ProgramsContent)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + NameOf(std::get<1>(info.param));
                         });

}  // namespace
