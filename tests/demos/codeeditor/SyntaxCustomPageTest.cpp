// The window's own language mode and colour theme, as the real page
// tokenises, folds and paints with them.

#include "tests/demos/codeeditor/SyntaxPageFixture.h"

using syntaxwindowtest::SyntaxPage;

namespace {

TEST_F(SyntaxPage, CustomModeHighlightsFoldsAndThemePaints) {
  ASSERT_TRUE(syntaxwindowtest::WaitFor(
      [&] { return text(QStringLiteral("window.editor.getOption('mode');")) == QLatin1String("ace/mode/customTest"); }));
  EXPECT_EQ(text(QStringLiteral("window.editor.getOption('theme');")), QStringLiteral("ace/theme/customTheme"));
  EXPECT_TRUE(eval(QStringLiteral("!!ace.require('ace/mode/customTest');")).BooleanValue());

  // Words in any case: the same token types.
  editor->Text(QStringLiteral("Dim x As Integer\ndim x as integer\nDIM x aS iNTEGER"));
  const QString first = types(0);
  EXPECT_EQ(first, QStringLiteral("keyword.control.customTest|text|identifier|text|keyword.operator.customTest|text|"
                                  "storage.type.customTest"));
  EXPECT_EQ(types(1), first);
  EXPECT_EQ(types(2), first);

  // Comments: an apostrophe or "// " to the end of the line; "//x" is code;
  // "//" inside a comment turns the rest back into code.
  editor->Text(QStringLiteral("' note\n// note\n//x\n' a // Dim"));
  EXPECT_EQ(types(0), QStringLiteral("punctuation.definition.comment.customTest|comment.line.apostrophe.customTest"));
  EXPECT_EQ(types(1), QStringLiteral("punctuation.definition.comment.customTest|comment.line.apostrophe.customTest"));
  EXPECT_FALSE(types(2).contains(QLatin1String("comment"))) << types(2).toStdString();
  EXPECT_EQ(types(3), QStringLiteral("punctuation.definition.comment.customTest|comment.line.apostrophe.customTest|"
                                     "comment.line.doubleslash.customTest|text|keyword.control.customTest"));

  // A method head: its parts, then a keyword; no fold widget.
  editor->Text(QStringLiteral("Sub Opening() Handles Opening"));
  EXPECT_EQ(types(0),
            QStringLiteral("storage.type.function.customTest|text|entity.name.function.customTest|"
                           "punctuation.definition.parameters.customTest|punctuation.definition.parameters.customTest|"
                           "text|keyword.control.customTest|text|identifier"));
  EXPECT_EQ(widget(0), QString());

  // Folds: the word sought follows from the row's last token.
  struct Fold {
    const char* text;
    const char* end;
  };
  const Fold folds[] = {
      {"while x\nwend\nend", "2:0"},         // ends in "x": seeks "end", not "wend"
      {"while\nend\nwend", "2:0"},           //
      {"try\nend\ncatch", "2:0"},            //
      {"for i = 0 to 1\nend\nnext", "2:0"},  // ends in the number 1
      {"for i = 0 to 10\nnext\n  end", "2:2"},
      {"while\nx", "none"},  // no closing word below
  };
  for (const Fold& f : folds) {
    editor->Text(QString::fromLatin1(f.text));
    EXPECT_EQ(widget(0), QStringLiteral("start")) << f.text;
    EXPECT_EQ(foldEnd(0), QString::fromLatin1(f.end)) << f.text;
  }
  // Only lower case, and "if" only at the very start of a line.
  editor->Text(QStringLiteral("If x\n if x\nWhile x\nif x\nend"));
  EXPECT_EQ(widget(0), QString());
  EXPECT_EQ(widget(1), QString());
  EXPECT_EQ(widget(2), QString());
  EXPECT_EQ(widget(3), QStringLiteral("start"));

  // The theme: dark with light text and a red gutter.
  EXPECT_TRUE(eval(QStringLiteral("window.editor.container.classList.contains('ace-customtheme');")).BooleanValue());
  EXPECT_EQ(text(QStringLiteral("getComputedStyle(window.editor.container).backgroundColor;")),
            QStringLiteral("rgb(39, 40, 34)"));
  EXPECT_EQ(text(QStringLiteral("getComputedStyle(window.editor.container).color;")),
            QStringLiteral("rgb(248, 248, 242)"));
  EXPECT_EQ(
      text(QStringLiteral("getComputedStyle(window.editor.container.querySelector('.ace_gutter')).backgroundColor;")),
      QStringLiteral("rgb(255, 0, 0)"));
}

}  // namespace
