// The text area's AddText, LineNumber and VerticalScrollPosition: text added
// at the end keeps what is there, lines count line endings, and the first
// line in view follows the scroll position within what the text allows.

#include "UiTestHelpers.h"

#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopWindow.h"

using namespace fw;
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

TEST_F(WindowTest, VerticalScrollPositionStopsWhereTheTextEnds) {
  DesktopWindow* w = NewWindow();
  auto* area = new DesktopTextArea;
  area->Width(200);
  area->Height(80);
  w->AddControl(area);
  ASSERT_TRUE(ShowActive(w));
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
