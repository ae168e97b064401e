// The text area's AddText, LineNumber and VerticalScrollPosition: text added
// at the end keeps what is there, lines count line endings, and the first
// line in view follows the scroll position within what the text allows.
// Its vertical bar after a resize shows only where the text needs it.

#include "UiTestHelpers.h"

#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopWindow.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <cmath>
#include <string>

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

// ---- The vertical bar after a resize -----------------------------------------

namespace {

// How an area 100 points wide is made too small for its text, and back.
struct Squeeze {
  const char* name;
  int width, height;
};

class TextAreaBarAfterResize : public uitest::WindowTest, public ::testing::WithParamInterface<Squeeze> {
 protected:
  // A shown area 100 wide, as high as its text needs without the bar: the
  // text fits only while the bar is not there to narrow it.
  DesktopTextArea* justFittingArea() {
    DesktopWindow* w = NewWindow();
    auto* area = new DesktopTextArea;
    area->Width(100);
    area->Text(QStringLiteral("All of these words wrap into rows of the area, more rows where the area is "
                              "narrower, so a bar that narrows it makes the text need the bar."));
    w->AddControl(area);
    if (!ShowActive(w)) return nullptr;
    editor = area->findChild<QTextEdit*>();
    // The text's height at the area's width, and where the bar narrows it.
    const auto heightAt = [&](int width) {
      area->Width(width);
      QCoreApplication::processEvents();
      return int(std::ceil(editor->document()->size().height()));
    };
    area->Height(1000);
    const int narrowed = heightAt(100 - editor->verticalScrollBar()->sizeHint().width());
    fits = heightAt(100);
    EXPECT_GT(narrowed, fits) << "the bar must cost the text a row";
    area->Height(fits + 2 * editor->frameWidth());
    QCoreApplication::processEvents();
    return area;
  }
  QTextEdit* editor = nullptr;
  int fits = 0;
};

}  // namespace

// Grown again, the area decides afresh: text that fits without the bar
// loses the bar it took while the area was small.
TEST_P(TextAreaBarAfterResize, TextThatFitsWithoutTheBarLosesItWhenTheAreaGrowsBack) {
  DesktopTextArea* area = justFittingArea();
  ASSERT_TRUE(area);
  const int width = area->Width(), height = area->Height();
  const QSize viewport = editor->viewport()->size();
  ASSERT_FALSE(editor->verticalScrollBar()->isVisible());
  area->Width(GetParam().width);
  area->Height(GetParam().height);
  QCoreApplication::processEvents();
  ASSERT_TRUE(editor->verticalScrollBar()->isVisible()) << "too small for the text";
  area->Width(width);
  area->Height(height);
  QCoreApplication::processEvents();
  EXPECT_FALSE(editor->verticalScrollBar()->isVisible());
  EXPECT_EQ(editor->viewport()->size(), viewport);
}

INSTANTIATE_TEST_SUITE_P(Squeezes, TextAreaBarAfterResize,
                         ::testing::Values(Squeeze{"NoHeight", 100, 0}, Squeeze{"Lower", 100, 40},
                                           Squeeze{"Narrower", 60, 200}),
                         [](const auto& info) { return std::string(info.param.name); });

// Text that needs the bar keeps it when the area grows, and a view scrolled
// to the end stays at the end.
TEST_F(TextAreaScroll, TheBarStaysWhereTheTextNeedsItAndTheViewKeepsItsEnd) {
  DesktopTextArea* area = shownArea(100);
  ASSERT_TRUE(area);
  QString text;
  for (int i = 0; i < 12; ++i) text += QStringLiteral("row %1 of words that wrap\n").arg(i);
  area->Text(text);
  QCoreApplication::processEvents();
  QScrollBar* bar = area->findChild<QTextEdit*>()->verticalScrollBar();
  ASSERT_TRUE(bar->isVisible());
  bar->setValue(bar->maximum());
  area->Height(90);
  QCoreApplication::processEvents();
  EXPECT_TRUE(bar->isVisible());
  EXPECT_GT(bar->maximum(), 0);
  EXPECT_EQ(bar->value(), bar->maximum());
}
