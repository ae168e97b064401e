// The text area's AddText, LineNumber and VerticalScrollPosition: text added
// at the end keeps what is there, lines count line endings, and the first
// line in view follows the scroll position within what the text allows.

#include "UiTestHelpers.h"

#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopWindow.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

using namespace fw;

namespace {

class TextAreaScroll : public uitest::WindowTest {
 protected:
  // An area 80 points high in a shown window; Nil when the window did not show.
  DesktopTextArea* shownArea(int width) {
    DesktopWindow* w = NewWindow();
    auto* area = new DesktopTextArea;
    area->Width(width);
    area->Height(80);
    w->AddControl(area);
    return ShowActive(w) ? area : nullptr;
  }
};

}  // namespace

using uitest::WindowTest;

TEST_F(WindowTest, AddTextKeepsTheTextAndRaisesOneChange) {
  DesktopWindow* w = NewWindow();
  auto* area = new DesktopTextArea;
  w->AddControl(area);
  area->Text(QStringLiteral("a\n"));
  int changes = 0;
  area->TextChanged = [&] { ++changes; };
  area->AddText(QStringLiteral("b\nc\n"));
  EXPECT_EQ(area->Text(), QStringLiteral("a\nb\nc\n"));
  EXPECT_EQ(changes, 1);
  area->AddText(QString());
  EXPECT_EQ(changes, 1);
}

TEST_F(WindowTest, LineNumberCountsLineEndingsBeforeThePosition) {
  DesktopWindow* w = NewWindow();
  auto* area = new DesktopTextArea;
  w->AddControl(area);
  area->Text(QStringLiteral("ab\ncd\n"));
  EXPECT_EQ(area->LineNumber(0), 0);
  EXPECT_EQ(area->LineNumber(2), 0);
  EXPECT_EQ(area->LineNumber(3), 1);
  EXPECT_EQ(area->LineNumber(6), 2);
  EXPECT_EQ(area->LineNumber(1000), 2);  // past the end: the end
  EXPECT_EQ(area->LineNumber(-5), 0);
}

TEST_F(TextAreaScroll, VerticalScrollPositionStopsWhereTheTextEnds) {
  DesktopTextArea* area = shownArea(200);
  ASSERT_TRUE(area);
  QString text;
  for (int i = 0; i < 100; ++i) text += QStringLiteral("line %1\n").arg(i);
  area->AddText(text);
  area->VerticalScrollPosition(10);
  EXPECT_EQ(area->VerticalScrollPosition(), 10);
  area->VerticalScrollPosition(area->LineNumber(int(area->Text().size())));
  const int end = area->VerticalScrollPosition();
  EXPECT_GT(end, 80);   // the last lines are in view
  EXPECT_LE(end, 100);  // not past the text
  area->VerticalScrollPosition(-3);
  EXPECT_EQ(area->VerticalScrollPosition(), 0);
}

// A line is a line of LineNumber's, however many rows a long one wraps into:
// the position names the paragraph at the top of the view.
TEST_F(TextAreaScroll, VerticalScrollPositionCountsLinesNotWrappedRows) {
  DesktopTextArea* area = shownArea(120);
  ASSERT_TRUE(area);
  QString text = QStringLiteral("a long first line that wraps into several rows of the area\n");
  for (int i = 1; i < 40; ++i) text += QStringLiteral("line %1\n").arg(i);
  area->Text(text);
  area->VerticalScrollPosition(3);
  EXPECT_EQ(area->VerticalScrollPosition(), 3);
  auto* editor = area->findChild<QTextEdit*>();
  EXPECT_EQ(editor->cursorForPosition(QPoint(1, 1)).block().text(), QStringLiteral("line 3"));
}

// A line separator (Shift+Return in styled text) ends a line for LineNumber,
// so it ends one for the scroll position too.
TEST_F(TextAreaScroll, VerticalScrollPositionCountsALineSeparatorAsLineNumberDoes) {
  DesktopTextArea* area = shownArea(200);
  ASSERT_TRUE(area);
  auto* editor = area->findChild<QTextEdit*>();
  QString text;
  for (int i = 0; i < 40; ++i) text += QStringLiteral("line %1").arg(i) + (i % 2 ? QChar(0x2028) : QChar('\n'));
  editor->setPlainText(text);
  ASSERT_EQ(area->LineNumber(int(area->Text().size())), 40);
  area->VerticalScrollPosition(7);
  EXPECT_EQ(area->VerticalScrollPosition(), 7);
  const QTextCursor top = editor->cursorForPosition(QPoint(1, 1));
  EXPECT_EQ(area->LineNumber(top.position()), 7);
}
