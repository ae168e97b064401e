// A text area's styled text and scroll bars: what a paste or a drop keeps of
// styled text with AllowStyledText on and off, text set in code staying
// plain, AddText keeping the styles there, and which scroll bars show.

#include "UiTestHelpers.h"

#include "tests/support/Drops.h"

#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopWindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

using namespace fw;
using uitest::WindowTest;

// Named, as a batch of the unity build shares one anonymous namespace.
namespace textareastylestest {

QTextEdit* EditorOf(DesktopTextArea* area) { return area->findChild<QTextEdit*>(); }

// Whether the character at the position is bold.
bool BoldAt(DesktopTextArea* area, int position) {
  QTextCursor c(EditorOf(area)->document());
  c.setPosition(position + 1);  // the format of the character before
  return c.charFormat().fontWeight() > QFont::Normal;
}

// ---------------------------------------------------------------------------
// Styled text pasted or dropped
// ---------------------------------------------------------------------------

// Clipboard or drag data in the forms given, offered in their order.
using Forms = std::vector<std::pair<const char*, const char*>>;

std::unique_ptr<QMimeData> DataOf(const Forms& forms) {
  auto data = std::make_unique<QMimeData>();
  for (const auto& [type, value] : forms) data->setData(type, value);
  return data;
}

const Forms kHtmlAndText{{"text/html", "<b>bold</b>"}, {"text/plain", "bold"}};
const Forms kHtmlOnly{{"text/html", "<b>bold</b>"}};
// Markdown offered first, as editors that write it do.
const Forms kMarkdownFirst{{"text/markdown", "**bold**"}, {"text/plain", "**bold**"}};
const Forms kTextOnly{{"text/plain", "bold"}};
// Markdown alone, with no plain form beside it.
const Forms kMarkdownOnly{{"text/markdown", "**bold**"}};

struct Styled {
  const char* name;
  Forms forms;
  bool allowStyledText;
  const char* text;  // what the area then holds
  bool bold;
};

const Styled kStyled[] = {
    {"HtmlKept", kHtmlAndText, true, "bold", true},
    {"HtmlTakenPlain", kHtmlAndText, false, "bold", false},
    {"HtmlOnlyKept", kHtmlOnly, true, "bold", true},
    {"HtmlOnlyTakenAsItsText", kHtmlOnly, false, "bold", false},
    {"MarkdownKept", kMarkdownFirst, true, "bold", true},
    {"MarkdownTakenAsItsText", kMarkdownFirst, false, "**bold**", false},
    {"MarkdownOnlyKept", kMarkdownOnly, true, "bold", true},
    {"MarkdownOnlyTakenAsItsPlainText", kMarkdownOnly, false, "bold", false},
    {"PlainTextStaysPlain", kTextOnly, true, "bold", false},
};

enum class Way { Paste, Drop };

class StyledText : public WindowTest, public ::testing::WithParamInterface<std::tuple<Way, Styled>> {};

TEST_P(StyledText, KeptOnlyWhereAllowed) {
  const auto& [way, c] = GetParam();
  DesktopWindow* w = NewWindow();
  auto* area = new DesktopTextArea;
  w->AddControl(area);
  area->AllowStyledText(c.allowStyledText);
  ASSERT_TRUE(ShowActive(w));
  area->SetFocus();
  int changes = 0;
  area->TextChanged = [&] { changes += area->ChangedByUser() ? 1 : 100; };
  if (way == Way::Paste) {
    QGuiApplication::clipboard()->setMimeData(DataOf(c.forms).release());
    EditorOf(area)->paste();
  } else {
    const auto data = DataOf(c.forms);
    testdrop::Drop(EditorOf(area)->viewport(), *data, {5, 5});
  }
  EXPECT_EQ(area->Text(), c.text);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(BoldAt(area, 0), c.bold);
}

INSTANTIATE_TEST_SUITE_P(PasteAndDrop, StyledText,
                         ::testing::Combine(::testing::Values(Way::Paste, Way::Drop), ::testing::ValuesIn(kStyled)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param) == Way::Paste ? "Paste_" : "Drop_") +
                                  std::get<1>(info.param).name;
                         });

// The editor gives new text the format at its cursor: after a styled paste,
// text set in code would come out bold.
TEST_F(WindowTest, TextSetInCodeIsPlainAfterStyledText) {
  DesktopWindow* w = NewWindow();
  auto* area = new DesktopTextArea;
  w->AddControl(area);
  area->AllowStyledText(true);
  QGuiApplication::clipboard()->setMimeData(DataOf(kHtmlAndText).release());
  EditorOf(area)->paste();
  ASSERT_TRUE(BoldAt(area, 0));
  area->Text("plain");
  EXPECT_FALSE(BoldAt(area, 0));
  EXPECT_FALSE(EditorOf(area)->document()->isUndoAvailable());
}

TEST_F(WindowTest, AddTextKeepsTheStylesThere) {
  DesktopWindow* w = NewWindow();
  auto* area = new DesktopTextArea;
  w->AddControl(area);
  area->AllowStyledText(true);
  QGuiApplication::clipboard()->setMimeData(DataOf(kHtmlAndText).release());
  EditorOf(area)->paste();
  int changes = 0;
  area->TextChanged = [&] { changes += area->ChangedByUser() ? 100 : 1; };
  area->AddText(" and more\nlines");
  EXPECT_EQ(area->Text(), "bold and more\nlines");
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(BoldAt(area, 0));
  EXPECT_FALSE(BoldAt(area, 5));  // what is added is plain
}

// ---------------------------------------------------------------------------
// Scroll bars
// ---------------------------------------------------------------------------

enum class Lines { One, Many, OneLong };  // one line of 400 characters

struct Bars {
  const char* name;
  std::function<void(DesktopTextArea*)> set;
  Lines lines;
  bool vertical, horizontal;  // shown
};

const Bars kBars[] = {
    {"VerticalByDefault", [](DesktopTextArea*) {}, Lines::Many, true, false},
    {"NoVertical", [](DesktopTextArea* a) { a->HasVerticalScrollbar(false); }, Lines::Many, false, false},
    {"VerticalOnlyWhenNeeded", [](DesktopTextArea*) {}, Lines::One, false, false},
    {"NoHorizontalByDefault", [](DesktopTextArea* a) { a->MultiLine(false); }, Lines::OneLong, false, false},
    {"Horizontal",
     [](DesktopTextArea* a) {
       a->MultiLine(false);
       a->HasHorizontalScrollbar(true);
     },
     Lines::OneLong, false, true},
    {"NoHorizontalWhereLinesWrap", [](DesktopTextArea* a) { a->HasHorizontalScrollbar(true); }, Lines::OneLong, true,
     false},
};

QString TextOf(Lines lines) {
  switch (lines) {
    case Lines::One: return QStringLiteral("one line");
    case Lines::OneLong: return QString(400, QLatin1Char('x'));
    case Lines::Many: break;
  }
  QString text;
  for (int i = 0; i < 60; ++i) text += QStringLiteral("line %1\n").arg(i);
  return text;
}

class ScrollBars : public WindowTest, public ::testing::WithParamInterface<Bars> {};

TEST_P(ScrollBars, ShowWhereAllowedAndNeeded) {
  const Bars& b = GetParam();
  DesktopWindow* w = NewWindow(400, 300);
  auto* area = new DesktopTextArea;
  area->Width(200);
  area->Height(100);
  w->AddControl(area);
  b.set(area);
  area->Text(TextOf(b.lines));
  ASSERT_TRUE(ShowActive(w));
  QCoreApplication::processEvents();
  QTextEdit* editor = EditorOf(area);
  EXPECT_EQ(editor->verticalScrollBar()->isVisible(), b.vertical);
  EXPECT_EQ(editor->horizontalScrollBar()->isVisible(), b.horizontal);
}

INSTANTIATE_TEST_SUITE_P(TextArea, ScrollBars, ::testing::ValuesIn(kBars),
                         [](const auto& info) { return std::string(info.param.name); });

// Without its bar the text still scrolls, here in code.
TEST_F(WindowTest, AHiddenVerticalBarStillScrolls) {
  DesktopWindow* w = NewWindow(400, 300);
  auto* area = new DesktopTextArea;
  area->Height(80);
  area->HasVerticalScrollbar(false);
  w->AddControl(area);
  area->Text(TextOf(Lines::Many));
  ASSERT_TRUE(ShowActive(w));
  area->VerticalScrollPosition(20);
  EXPECT_EQ(area->VerticalScrollPosition(), 20);
}

}  // namespace textareastylestest
