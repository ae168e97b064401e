// The note box: property clamps, the layout's rectangles before any paint,
// the reported content heights, the body text's words and links, the routing
// of a press, hover looks, the colours of each type (an unset Custom colour
// included), rolling on the fake clock, automatic height, and rendering at
// scale factors 1 and 2.

#include "controls/note/KestovaNote.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "foundation/base/KestovaSuiteBaseCanvas.h"

#include <QCoreApplication>
#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

// Reaches the note's layout and text helpers.
class ProbeNote : public KestovaNote {
 public:
  using KestovaNote::Body;
  using KestovaNote::contentHeight;
  using KestovaNote::currentHeight;
  using KestovaNote::getLinkContent;
  using KestovaNote::getLinkFromPoint;
  using KestovaNote::IsRolling;
  using KestovaNote::layout;
  using KestovaNote::ReportedHeight;
  using KestovaNote::Token;
  using KestovaNote::Tokenize;
  // Counts the paints that reach the note. Tests take the count after processEvents has drained
  // the pending paints and then compare differences, so the number of paints spent on opening a
  // window does not matter.
  int paints = 0;

 protected:
  // Counts first and then lets the note draw itself. The base call must stay, since the rendering
  // tests read the pixels it leaves.
  void onControlPaint(fw::Graphics& g) override {
    ++paints;
    KestovaNote::onControlPaint(g);
  }
};

// Splits text without a note or a window, on a measuring picture at scale 1. The size and slant
// set here are the ones textWidth sets, which lets a test work out a wrapping width there and
// expect the words to break exactly at it.
std::vector<ProbeNote::Token> tokenize(const QString& text, double width) {
  auto ruler = KestovaSuite::MeasuringPicture(1);
  fw::Graphics& g = ruler->Graphics();
  g.FontSize(12);
  g.Italic(true);
  return ProbeNote::Tokenize(text, g, width);
}

// The width of the text in the font tokenize uses. Change both together, or the tests that compare
// these widths with word positions lose their footing.
double textWidth(const QString& text) {
  auto ruler = KestovaSuite::MeasuringPicture(1);
  fw::Graphics& g = ruler->Graphics();
  g.FontSize(12);
  g.Italic(true);
  return g.TextWidth(text);
}

QStringList contents(const std::vector<ProbeNote::Token>& tokens) {
  QStringList list;
  for (const auto& t : tokens) list << t.content;
  return list;
}

// Compares channel by channel, each within the tolerance, and leaves alpha out. With the default
// of 2, a red of 220 matches 218 to 222.
bool near(QColor a, QColor b, int tolerance = 2) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

// Whether some pixel of the image area (points, at the image's scale) has
// the colour.
bool anyPixel(const QImage& image, double s, fw::Rect area, QColor colour) {
  // The edges are scaled and then truncated: an area with top 10 and height 40 at scale 2 covers
  // rows 20 to 99. The far edges are cut to the image, the near ones are taken as given, so
  // callers pass areas that start inside it.
  for (int y = int(area.Top * s); y < int((area.Top + area.Height) * s) && y < image.height(); ++y)
    for (int x = int(area.Left * s); x < int((area.Left + area.Width) * s) && x < image.width(); ++x)
      if (near(image.pixelColor(x, y), colour, 8)) return true;
  return false;
}

// Every note test runs on this fixture. Time moves through Advance on the fake clock, so the roll
// tests can name exact milliseconds.
class NoteTest : public kestova::test::ControlTest {
 protected:
  // The 10, 10 is the note's place in its window. The rectangles and points in the tests are the
  // note's own, measured from its top left corner. The default 300 by 60 is the size behind the
  // content rectangle of 20, 10, 270, 40.
  ProbeNote* Note(int width = 300, int height = 60) { return Add<ProbeNote>(10, 10, width, height); }
  // A press, then long enough that the next one is no double press.
  void Click(QWidget* w, fw::Point p) {
    testinput::Click(w, QPointF(p.X, p.Y));
    Advance(600);
  }
};

// ---- Properties ---------------------------------------------------------------

TEST_F(NoteTest, SettersClampOrIgnoreAsDesigned) {
  ProbeNote* note = Note();
  // Zero is what an unset size reads as. Setting 0 below gives 12, so the setter does not lead
  // back to the unset state.
  EXPECT_EQ(note->ContentSize(), 0);
  EXPECT_EQ(note->TitleSize(), 0);
  note->CloseSize(5);
  EXPECT_EQ(note->CloseSize(), 14);
  note->ContentSize(0);
  EXPECT_EQ(note->ContentSize(), 12);
  note->TitleSize(-3);
  EXPECT_EQ(note->TitleSize(), 12);
  // A size of 0 is ignored and the earlier 24 stays, unlike the neighbouring setters, which move a
  // value out of range to their nearest limit.
  note->IconSize(24);
  note->IconSize(0);
  EXPECT_EQ(note->IconSize(), 24);
  // The height limit is held between 10 and 10000, and both ends are tried.
  note->MaxHeight(5);
  EXPECT_EQ(note->MaxHeight(), 10);
  note->MaxHeight(20000);
  EXPECT_EQ(note->MaxHeight(), 10000);
  note->AnimationTime(-100);
  EXPECT_EQ(note->AnimationTime(), 0);
}

TEST_F(NoteTest, ConstructorsStoreWithoutEvents) {
  // This note is never put on a window, so the test deletes it itself.
  auto* note = new KestovaNote(QStringLiteral("Saved"), QStringLiteral("All done"));
  int events = 0;
  note->HeightChanged = [&] { ++events; };
  EXPECT_EQ(note->Title(), "Saved");
  EXPECT_EQ(note->Content(), "All done");
  EXPECT_TRUE(note->Compact());
  EXPECT_EQ(events, 0);
  delete note;
  auto* container = new fw::DesktopContainer;
  auto* holder = new KestovaNote(container);
  EXPECT_EQ(holder->ContentContainer(), container);
  EXPECT_EQ(container->Window(), nullptr);  // embedded only once on a window
  delete holder;                             // takes the unplaced container with it
}

// ---- Layout -------------------------------------------------------------------

TEST_F(NoteTest, ContentRectangleKeepsClearOfBarCrossAndButton) {
  ProbeNote* note = Note();
  // With a margin of 10 and a left bar of 10, the content starts at 20 and is 300 - 20 - 10 = 270
  // wide; its height is 60 less two margins.
  EXPECT_EQ(note->layout().content, fw::Rect(20, 10, 270, 40));
  EXPECT_FALSE(note->layout().closeRect);
  note->CloseButton(true);
  ASSERT_TRUE(note->layout().closeRect);
  // The cross is 18 wide and ends a margin from the right edge: 290 - 18 = 272. It is centred in
  // the height: (60 - 18) / 2 = 21. The content then gives up 18 and a margin, 270 - 28 = 242.
  EXPECT_EQ(*note->layout().closeRect, fw::Rect(272, 21, 18, 18));
  EXPECT_EQ(note->layout().content, fw::Rect(20, 10, 242, 40));
  note->ButtonText(QStringLiteral("Undo"));
  ASSERT_TRUE(note->layout().buttonBounds);
  const fw::Rect button = *note->layout().buttonBounds;
  const double bw = button.Width;
  // The button's width follows its text and so is read rather than fixed here, but it has to be a
  // whole number of points.
  EXPECT_EQ(bw, std::trunc(bw));
  // Its right edge half a margin left of the cross; the content ends a margin before it.
  EXPECT_EQ(button.Left, 267 - bw);
  EXPECT_EQ(note->layout().content, fw::Rect(20, 10, 270 - 28 - bw, 40));
  // In numbers, the content ends at 20 + 242 - bw = 262 - bw and the button starts at 267 - bw,
  // which leaves five points between them.
  EXPECT_EQ(note->layout().content.Right(), button.Left - 5);
}

// The full body stands a margin right of the content's left edge, so it
// wraps a margin shorter where an action button is reserved, as the compact
// body keeps clear of it; with a cross alone its reserve already holds that
// margin, and without either the body keeps the content's width.
class NoteBodyWrap : public NoteTest, public ::testing::WithParamInterface<std::tuple<bool, bool>> {};

// Lays out a long full body for each mix of cross and button, finds the right end of its widest
// line and checks it from both sides: it must not pass the first obstacle, and it must not stop
// far short of it.
TEST_P(NoteBodyWrap, KeepsClearOfTheButtonAndTheCross) {
  const auto [cross, button] = GetParam();
  ProbeNote* note = Note(419, 83);
  note->Compact(false);
  note->Style(KestovaNote::NoteStyles::NoBar);
  note->Title(QStringLiteral("Information (No bar)"));
  note->Content(QStringLiteral("Lorem ipsum dolor sit amet, consectetur adipiscing elit. Donec orci nulla, aliquam et "
                               "nunc a. Lorem ipsum dolor sit amet, consectetur adipiscing elit."));
  note->CloseButton(cross);
  if (button) note->ButtonText(QStringLiteral("Retry"));
  const auto& l = note->layout();
  // Without a bar the content of a note 419 wide ends at 409, so the limit starts at 419. A button
  // replaces it with its left edge, and a cross can then only lower it. With both shown the
  // button's edge stays, as it stands left of the cross.
  double clear = l.content.Right() + 10;  // the body's offset: one margin
  if (l.buttonBounds) clear = l.buttonBounds->Left;
  if (l.closeRect) clear = std::min(clear, l.closeRect->Left);
  ASSERT_FALSE(l.tokens.empty());
  double right = 0;
  // Word positions count from the content offset. The trailing space kept on a word is trimmed,
  // because a space hanging past the limit covers nothing.
  for (const auto& t : l.tokens) right = std::max(right, l.contentOffsetX + t.x + textWidth(t.content.trimmed()));
  EXPECT_LE(right, clear);
  // The text still fills its room: a line ends within a long word of it.
  EXPECT_GT(right, clear - textWidth(QStringLiteral("consectetur ")) - 10);
}

// Four rows: neither, the button alone, the cross alone, and both.
INSTANTIATE_TEST_SUITE_P(CrossAndButton, NoteBodyWrap, ::testing::Combine(::testing::Bool(), ::testing::Bool()));

TEST_F(NoteTest, CloseCrossNeverNearerTheTopThanTheMargin) {
  ProbeNote* note = Note(300, 20);
  note->CloseButton(true);
  note->CloseSize(10);  // drawn 14
  // Centring 14 points in a height of 20 would put the cross at 3; the margin holds it at 10,
  // although it then reaches below the note's bottom. The left is 290 - 14 = 276.
  EXPECT_EQ(*note->layout().closeRect, fw::Rect(276, 10, 14, 14));
}

// A bar style and the content rectangle expected for it in a note of 300 by 80.
struct StyleCase {
  KestovaNote::NoteStyles style;
  fw::Rect content;
};
class NoteStyleTest : public NoteTest, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(NoteStyleTest, ContentRectanglePerStyle) {
  ProbeNote* note = Note(300, 80);
  note->Style(GetParam().style);
  EXPECT_EQ(note->layout().content, GetParam().content);
}

// The bar takes 10 points from its own side. Left and right bars both leave a width of 270, but
// only the left one moves the start from 10 to 20; top and bottom bars leave a height of 50, and
// only the top one moves the top.
INSTANTIATE_TEST_SUITE_P(Styles, NoteStyleTest,
                         ::testing::Values(StyleCase{KestovaNote::NoteStyles::LeftBar, {20, 10, 270, 60}},
                                           StyleCase{KestovaNote::NoteStyles::RightBar, {10, 10, 270, 60}},
                                           StyleCase{KestovaNote::NoteStyles::TopBar, {10, 20, 280, 50}},
                                           StyleCase{KestovaNote::NoteStyles::BottomBar, {10, 10, 280, 50}},
                                           StyleCase{KestovaNote::NoteStyles::NoBar, {10, 10, 280, 60}}));

// The inputs of the static height calculation with its expected result. No note is needed, so text
// heights can be chosen freely instead of measured from a font.
struct HeightCase {
  ProbeNote::Body body;
  int64_t barTerm;
  double title, body_;
  bool hasBody;
  int64_t container;
  int64_t expected;
};
class ReportedHeightTest : public ::testing::TestWithParam<HeightCase> {};

TEST_P(ReportedHeightTest, FromMarginBarTitleAndBody) {
  const HeightCase& c = GetParam();
  EXPECT_EQ(ProbeNote::ReportedHeight(c.body, 10, c.barTerm, c.title, c.body_, c.hasBody, c.container), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Layouts, ReportedHeightTest,
                         ::testing::Values(HeightCase{ProbeNote::Body::Full, 10, 16, 32, true, 0, 88},
                                           HeightCase{ProbeNote::Body::Compact, 0, 16, 30, true, 0, 60},
                                           HeightCase{ProbeNote::Body::Container, 0, 0, 0, false, 120, 130},
                                           HeightCase{ProbeNote::Body::Full, 10, 16, 0, false, 0, 40},
                                           HeightCase{ProbeNote::Body::Compact, 0, 16.5, 15, true, 0, 46}));

TEST_F(NoteTest, ContentHeightIsCappedByMaxHeight) {
  ProbeNote* note = Note(300, 60);
  auto* container = new fw::DesktopContainer;
  container->Width(200);
  container->Height(120);
  note->ContentContainer(container);
  // The container's 120 and one margin. The limit of 50 set next cuts the reported height, not the
  // container's own.
  EXPECT_EQ(note->contentHeight(), 130);
  note->MaxHeight(50);
  EXPECT_EQ(note->contentHeight(), 50);
}

// ---- Words and links ------------------------------------------------------------

TEST_F(NoteTest, TokensKeepPunctuationOnTheWordBefore) {
  // A width of 1000 keeps the text on one line, so the checks see the splitting alone. The tags
  // disappear from the words and survive as link marks on them.
  const auto tokens = tokenize(QStringLiteral("Just a quick <link>test</link>!"), 1000);
  EXPECT_EQ(contents(tokens), QStringList({"Just ", "a ", "quick ", "test", "!"}));
  EXPECT_TRUE(tokens[3].inLink);
  EXPECT_EQ(tokens[3].linkIndex, 0);
  EXPECT_EQ(tokens[4].linkIndex, -1);
  for (const auto& t : tokens) EXPECT_EQ(t.y, 0);
  // A word's width includes its trailing space, so the next word starts exactly where it ends.
  EXPECT_EQ(tokens[1].x, tokens[0].width);
  // A word followed by an opening bracket or a dash loses its space even though the source has
  // one: See and and come out bare, while (here) keeps its space because a plain word follows.
  const auto brackets = tokenize(QStringLiteral("See (here) and -this"), 1000);
  EXPECT_EQ(contents(brackets), QStringList({"See", "(here) ", "and", "-this"}));
}

TEST_F(NoteTest, LinksAreNumberedByTheirOpeningTags) {
  // Tags count in whatever case they are written. The words come out as one, two, three, four,
  // five, six, seven, eight, and five is already outside a link because the closing tag after four
  // ended it.
  const auto tokens =
      tokenize(QStringLiteral("<LINK>one</Link> two <link>three <link>four</link> five</link> six\n<link>seven\neight"),
               1000);
  std::vector<int64_t> links;
  for (const auto& t : tokens) links.push_back(t.linkIndex);
  // A second opening tag starts link 2; the first closing tag ends it; an
  // unclosed link runs over the following lines.
  EXPECT_EQ(links, (std::vector<int64_t>{0, -1, 1, 2, -1, -1, 3, 3}));
}

TEST_F(NoteTest, AWordEndingExactlyAtTheWidthWraps) {
  // The sum of the two words as they are measured, the first with its space, so the second ends
  // exactly on the limit. A word fits only if it ends before the width; half a point more keeps
  // both on one line.
  const double width = textWidth(QStringLiteral("Hello ")) + textWidth(QStringLiteral("world"));
  auto tokens = tokenize(QStringLiteral("Hello world"), width);
  ASSERT_EQ(tokens.size(), 2u);
  EXPECT_EQ(tokens[1].x, 0);
  EXPECT_EQ(tokens[1].y, tokens[0].height);
  tokens = tokenize(QStringLiteral("Hello world"), width + 0.5);
  EXPECT_EQ(tokens[1].y, 0);
  // A first word as wide as the width leaves the first line empty.
  tokens = tokenize(QStringLiteral("Hello"), textWidth(QStringLiteral("Hello")));
  EXPECT_EQ(tokens[0].y, tokens[0].height);
}

TEST_F(NoteTest, EmptyLinesAddALineAndDoubleSpacesDrawOne) {
  const auto tokens = tokenize(QStringLiteral("a  b\r\n\r\nc\n\n"), 1000);
  EXPECT_EQ(contents(tokens), QStringList({"a ", "b", "c"}));
  // The blank line counts, so c stands on the third line at twice the line height. The line ends
  // after it add no word, and the carriage returns leave no trace in the contents.
  EXPECT_EQ(tokens[2].y, 2 * tokens[0].height);
}

TEST_F(NoteTest, LinkTextKeepsTheSpacingRulesSpace) {
  ProbeNote* note = Note(400, 80);
  note->Compact(false);
  note->Content(QStringLiteral("<link>Clear</link>"));
  // The text comes back with the spaces the words are stored with. A lone link at the end of a
  // line gains a trailing space; the one before an exclamation mark, below, does not.
  EXPECT_EQ(note->getLinkContent(0), "Clear ");
  note->Content(QStringLiteral("Or click <link>here</link>! <link>two words</link>"));
  EXPECT_EQ(note->getLinkContent(0), "here");
  EXPECT_EQ(note->getLinkContent(1), "two words ");  // the last word before the line's end tag
  // A number with no link behind it gives an empty text instead of failing.
  EXPECT_EQ(note->getLinkContent(7), "");
}

TEST_F(NoteTest, LinkHitTestIsInclusiveAndIgnoresPlainWords) {
  ProbeNote* note = Note(400, 80);
  note->Compact(false);
  note->Content(QStringLiteral("plain <link>link</link>"));
  // Taken by reference on purpose: the hit test returns a pointer to a word in the note's own
  // layout, and the address comparison below would fail against a copy.
  const auto& l = note->layout();
  ASSERT_EQ(l.tokens.size(), 2u);
  const auto& link = l.tokens[1];
  // The bottom right corner of the link word in the note's coordinates. It still hits; half a
  // point further right misses.
  const fw::Point corner(l.contentOffsetX + link.x + link.width, l.contentOffsetY + link.y + link.height);
  EXPECT_EQ(note->getLinkFromPoint(corner), &link);
  EXPECT_EQ(note->getLinkFromPoint(fw::Point(corner.X + 0.5, corner.Y)), nullptr);
  EXPECT_EQ(note->getLinkFromPoint(fw::Point(l.contentOffsetX + 1, l.contentOffsetY + 1)), nullptr);
  // The compact layout shows the mark-up as text: no live links.
  note->Compact(true);
  EXPECT_TRUE(note->layout().tokens.empty());
}

// The body font setters and a resize lay the words out again.
TEST_F(NoteTest, FontAndWidthChangesRelayTheWords) {
  ProbeNote* note = Note(400, 80);
  note->Compact(false);
  note->Content(QStringLiteral("several words of text"));
  // The number is copied before the font changes, since the next layout replaces the words it came
  // from.
  const double before = note->layout().tokens.back().x;
  note->ContentSize(24);
  EXPECT_GT(note->layout().tokens.back().x, before);
  // At 120 wide the content is only 90, too narrow for these words at size 24, so the last one
  // drops below the first line.
  note->Width(120);
  EXPECT_GT(note->layout().tokens.back().y, 0);
}

// ---- Pressing -----------------------------------------------------------------

// A link word long enough to run under the cross and the button: the cross
// wins over the button and the link, the button over the link.
TEST_F(NoteTest, PressGoesToCrossThenButtonThenLinkThenBody) {
  // The note is opened before the layout is read, and the press points are derived from that
  // layout, so the test does not depend on the width of the button's text.
  ProbeNote* note = Note(300, 80);
  note->Compact(false);
  note->CloseButton(true);
  note->ButtonText(QStringLiteral("Go"));
  note->Content(QStringLiteral("<link>Averyveryveryverylonglinkwordthatrunsunderthecrossandthebuttonandbeyond</link>"));
  std::vector<QString> log;
  // Returning true says the handler has dealt with the press, and the note keeps its height. The
  // test without a handler further down shows the other outcome, a roll to zero.
  note->ClosePressed = [&] { log.push_back("close"); return true; };
  note->ButtonPressed = [&] { log.push_back("button"); };
  note->LinkPressed = [&](int64_t i, const QString& text) { log.push_back(QString("link %1 %2").arg(i).arg(text)); };
  note->Pressed = [&](fw::Point p) { log.push_back(QString("body %1,%2").arg(p.X).arg(p.Y)); };
  Open();
  const auto& l = note->layout();
  const auto& word = l.tokens.at(0);
  const fw::Rect wordBox(l.contentOffsetX + word.x, l.contentOffsetY + word.y, word.width, word.height);
  const fw::Point crossOnWord(l.closeRect->Left + 2, wordBox.Top + 2);
  const fw::Point buttonOnWord(l.buttonBounds->Left + 2, wordBox.Top + 2);
  // Each point must lie in both rectangles. If the word stopped short of the cross or the button,
  // the presses would still pass but would say nothing about which one wins.
  ASSERT_TRUE(l.closeRect->Contains(crossOnWord) && wordBox.Contains(crossOnWord));
  ASSERT_TRUE(l.buttonBounds->Contains(buttonOnWord) && wordBox.Contains(buttonOnWord));
  Click(note, crossOnWord);
  Click(note, buttonOnWord);
  // Near the start of the word, clear of the button and the cross, so the link is the topmost
  // thing there. The last press at 5, 75 falls on the bar, away from the word, and reaches the
  // body handler with its own coordinates.
  Click(note, fw::Point(wordBox.Left + 3, wordBox.Top + 2));
  Click(note, fw::Point(5, 75));
  // The link handler receives the text as the word is stored, so the expected entry is built from
  // the word's content, trailing space included.
  EXPECT_EQ(log, (std::vector<QString>{"close", "button", "link 0 " + word.content, "body 5,75"}));
  EXPECT_EQ(note->Height(), 80);  // the handler answered True: no roll
}

TEST_F(NoteTest, ContextualPressOnTheButtonIsAButtonPress) {
  ProbeNote* note = Note();
  note->ButtonText(QStringLiteral("Go"));
  int pressed = 0;
  note->ButtonPressed = [&] { ++pressed; };
  Open();
  const fw::Rect b = *note->layout().buttonBounds;
  // A right click takes the same route as a left one here, and press and release together count
  // once.
  testinput::Click(note, QPointF(b.Left + 3, b.Top + 3), Qt::RightButton);
  EXPECT_EQ(pressed, 1);
}

TEST_F(NoteTest, WithoutAClosePressedHandlerTheNoteRollsUp) {
  ProbeNote* note = Note();
  note->CloseButton(true);
  Open();
  const fw::Rect c = *note->layout().closeRect;
  testinput::Click(note, QPointF(c.Left + 5, c.Top + 5));
  EXPECT_TRUE(note->IsRolling());
  // No animation time is set, so these 300 ms have to cover the default one.
  Advance(300);
  EXPECT_EQ(note->Height(), 0);
  EXPECT_FALSE(note->IsRolling());
}

// ---- Hover ----------------------------------------------------------------------

// Hovering one word of a link draws every word of that link in the hover
// colour, with one repaint; a move within the same link asks for none.
TEST_F(NoteTest, HoverColoursEveryWordOfTheLinkAndRepaintsOnce) {
  ProbeNote* note = Note(400, 80);
  note->Compact(false);
  // The custom type lets the test choose white, red and green, which are far enough apart to be
  // told by pixel.
  note->Type(KestovaNote::NoteTypes::Custom);
  note->BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(255, 255, 255)));
  note->LinkColor(fw::New<fw::ColorGroup>(fw::Color::RGB(200, 0, 0)));
  note->LinkColorHover(fw::New<fw::ColorGroup>(fw::Color::RGB(0, 160, 0)));
  // Bold at size 16 gives strokes thick enough to hold pixels of nearly the full text colour; thin
  // smoothed strokes might not come within the tolerance.
  note->ContentBold(true);
  note->ContentSize(16);
  note->Content(QStringLiteral("Press <link>here now</link> please"));
  Open();
  const auto& l = note->layout();
  // Press, here, now and please. Words 1 and 2 belong to the same link, word 3 is plain and must
  // keep its colour.
  ASSERT_EQ(l.tokens.size(), 4u);
  const auto box = [&](const ProbeNote::Token& t) {
    return fw::Rect(l.contentOffsetX + t.x, l.contentOffsetY + t.y, t.width, t.height);
  };
  const fw::Rect first = box(l.tokens[1]), second = box(l.tokens[2]);
  QImage image = Render(note, 1);
  EXPECT_TRUE(anyPixel(image, 1, second, QColor(200, 0, 0)));
  EXPECT_FALSE(anyPixel(image, 1, second, QColor(0, 160, 0)));
  // Drains the repaints still pending, so that the next difference in the count comes from the
  // hover alone. The count checks finish before the next Render, so a drawing into an image cannot
  // disturb them.
  QCoreApplication::processEvents();
  const int settled = note->paints;
  testinput::Hover(note, QPointF(first.Left + 2, first.Top + 2));
  QCoreApplication::processEvents();
  EXPECT_EQ(note->paints, settled + 1);
  testinput::Hover(note, QPointF(second.Left + 2, second.Top + 2));
  QCoreApplication::processEvents();
  EXPECT_EQ(note->paints, settled + 1);
  EXPECT_EQ(note->MouseCursor(), fw::System::Cursors::FingerPointer());
  image = Render(note, 1);
  EXPECT_TRUE(anyPixel(image, 1, second, QColor(0, 160, 0)));
  EXPECT_TRUE(anyPixel(image, 1, first, QColor(0, 160, 0)));
  EXPECT_FALSE(anyPixel(image, 1, box(l.tokens[3]), QColor(0, 160, 0)));
  testinput::Leave(note);
  EXPECT_EQ(note->MouseCursor(), fw::System::Cursors::StandardPointer());
  EXPECT_FALSE(anyPixel(Render(note, 1), 1, second, QColor(0, 160, 0)));
}

TEST_F(NoteTest, HoveringTheCrossLightensIt) {
  ProbeNote* note = Note();
  note->CloseButton(true);
  note->Type(KestovaNote::NoteTypes::Error);
  Open();
  const fw::Rect c = *note->layout().closeRect;
  // Sampled at the centre, where the two strokes meet. The hover point below is off the centre but
  // inside the rectangle, so the whole square reacts, not just the strokes.
  const QColor idle = Render(note, 1).pixelColor(int(c.Left + c.Width / 2), int(c.Top + c.Height / 2));
  EXPECT_TRUE(near(idle, QColor(0xDC, 0x35, 0x45))) << idle.name().toStdString();
  testinput::Hover(note, QPointF(c.Left + 3, c.Top + 3));
  const QColor hot = Render(note, 1).pixelColor(int(c.Left + c.Width / 2), int(c.Top + c.Height / 2));
  // The value is the largest channel, 220 for the idle red, so a lighter cross has to rise above
  // that.
  EXPECT_GT(hot.value(), idle.value());
}

// ---- Colours --------------------------------------------------------------------

struct ColourCase {
  KestovaNote::NoteTypes type;
  QColor bar, background;
};
class NoteColourTest : public NoteTest, public ::testing::WithParamInterface<ColourCase> {};

// The preset backgrounds are the bar brightened by 75, clamped at 255.
TEST_P(NoteColourTest, BarAndBackground) {
  ProbeNote* note = Note(300, 60);
  note->Type(GetParam().type);
  // Without a border the samples are plain fill: x 5 lies in the middle of the bar of 10, and y 5
  // in the margin above the content, where no text is drawn.
  note->BorderSize(0);
  const QImage image = Render(note, 1);
  EXPECT_EQ(image.pixelColor(5, 30), GetParam().bar);
  EXPECT_EQ(image.pixelColor(150, 5), GetParam().background);
}

// The 75 is a percentage of 255, so 191 is added to each channel. For Information, 13 becomes 204
// (0xCC), while 202 and 240 pass 255 and stop there. For Error, 53 becomes 244 (0xF4).
INSTANTIATE_TEST_SUITE_P(
    Types, NoteColourTest,
    ::testing::Values(ColourCase{KestovaNote::NoteTypes::Information, QColor(0x0D, 0xCA, 0xF0), QColor(0xCC, 0xFF, 0xFF)},
                      ColourCase{KestovaNote::NoteTypes::Success, QColor(0x19, 0x87, 0x54), QColor(0xD8, 0xFF, 0xFF)},
                      ColourCase{KestovaNote::NoteTypes::Warning, QColor(0xFF, 0xC1, 0x07), QColor(0xFF, 0xFF, 0xC6)},
                      ColourCase{KestovaNote::NoteTypes::Error, QColor(0xDC, 0x35, 0x45), QColor(0xFF, 0xF4, 0xFF)}));

// An unset Custom background or bar falls back to the desktop's fill and
// frame colours; the paint draws and raises nothing.
TEST_F(NoteTest, CustomWithUnsetColoursStillPaints) {
  ProbeNote* note = Note(300, 60);
  note->Type(KestovaNote::NoteTypes::Custom);
  note->BorderSize(0);
  note->Compact(false);
  // The link brings the unset link colour into the paint as well as the background and the bar.
  note->Content(QStringLiteral("a <link>link</link>"));
  const QImage image = Render(note, 1);
  EXPECT_EQ(image.pixelColor(5, 30), fw::Color::FrameColor().ToQColor());
  // Row 55 is in the bottom margin, below the content that ends at 50, so no glyph can fall on the
  // sample.
  EXPECT_EQ(image.pixelColor(150, 55), fw::Color::FillColor().ToQColor());
  EXPECT_TRUE(TakeCaught().empty());
}

TEST_F(NoteTest, TitleColourIsReadableOnTheBackground) {
  ProbeNote* note = Note(300, 60);
  note->Type(KestovaNote::NoteTypes::Custom);
  note->BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(20, 20, 60)));
  // The bar gets the background's dark colour too, so the title is what can supply the white
  // pixels. Large capital Ms give it strokes wide enough to reach full white.
  note->BarColor(fw::New<fw::ColorGroup>(fw::Color::RGB(20, 20, 60)));
  note->Title(QStringLiteral("MMMMMMMM"));
  note->TitleSize(20);
  const QImage image = Render(note, 1);
  EXPECT_TRUE(anyPixel(image, 1, note->layout().content, QColor(255, 255, 255)));
}

// ---- Roll and automatic height ----------------------------------------------------

TEST_F(NoteTest, RollUpIsLinearTruncatedAndEndsExactly) {
  ProbeNote* note = Note(300, 83);
  note->AnimationTime(500);
  Open();
  note->Rollup();
  Advance(250);
  // Halfway through 500 ms the height is 83 * 0.5 = 41.5; the tolerance accepts either side of it.
  EXPECT_NEAR(note->Height(), 41, 1);
  EXPECT_TRUE(note->IsRolling());
  Advance(250);
  EXPECT_EQ(note->Height(), 0);
  EXPECT_FALSE(note->IsRolling());
  note->Height(50);  // set by code: not remembered
  note->Rolldown();
  Advance(500);
  // The roll down returns to 83, the height before the roll up, and not to the 50 assigned while
  // the note was shut.
  EXPECT_EQ(note->Height(), 83);
}

TEST_F(NoteTest, RollStepsAreTruncatedNotRounded) {
  ProbeNote* note = Note(300, 83);
  note->AnimationTime(1000);
  Open();
  note->Rollup();
  for (int i = 0; i < 20; ++i) {
    Advance(10);
    // Third step: 83 * 0.97 = 80.51 must give 80, where rounding would give 81. The clock moves in
    // the same steps of 10 ms, so the height is checked after each one.
    const double exact = 83.0 * (1 - (10.0 * (i + 1)) / 1000);
    EXPECT_EQ(note->Height(), int(std::trunc(exact))) << "after " << (i + 1) * 10 << " ms";
  }
}

TEST_F(NoteTest, ZeroAnimationTimeEndsAtTheFirstStep) {
  ProbeNote* note = Note(300, 60);
  note->AnimationTime(0);
  Open();
  note->Rollup();
  Advance(10);
  EXPECT_EQ(note->Height(), 0);
  EXPECT_FALSE(note->IsRolling());
  // A duration of zero must not raise anything when the progress is worked out.
  EXPECT_TRUE(TakeCaught().empty());
}

TEST_F(NoteTest, OpenHandlerHeightIsTheFullHeight) {
  auto* note = new ProbeNote;
  note->Width(300);
  note->Height(60);
  // Hooked before the note joins the window, so that it is in place when the window opens. A
  // height set in this handler becomes the full height the note rolls back to, unlike one set by
  // code after a roll up.
  note->Open = [note] { note->Height(70); };
  window_->AddControl(note);
  Open();
  EXPECT_EQ(note->currentHeight(), 70);
  note->Rollup();
  Advance(300);
  note->Rolldown();
  Advance(300);
  EXPECT_EQ(note->Height(), 70);
}

TEST_F(NoteTest, AutoHeightAppliesAfterThePaintAndRaisesOnce) {
  ProbeNote* note = Note(300, 200);
  note->Compact(false);
  note->Title(QStringLiteral("Title"));
  note->Content(QStringLiteral("Some words in the body"));
  int changes = 0;
  note->HeightChanged = [&] { ++changes; };
  note->AutoHeight(true);
  const int64_t needed = note->contentHeight();
  // The note must start at a height other than the needed one, or the single change expected below
  // could not happen.
  EXPECT_NE(needed, 200);
  EXPECT_EQ(note->Height(), 200);  // nothing applied without a paint
  Render(note, 1);
  EXPECT_EQ(note->Height(), needed);
  EXPECT_EQ(changes, 1);
  // The new height also becomes the full height, the value the roll tests see restored.
  EXPECT_EQ(note->currentHeight(), needed);
  Render(note, 1);
  // A second paint finds the height already right and raises nothing, so painting does not keep
  // setting off further changes.
  EXPECT_EQ(changes, 1);
}

TEST_F(NoteTest, ContainerIsEmbeddedAtTheContentWidthAfterAPaint) {
  ProbeNote* note = Note(300, 60);
  auto* container = new fw::DesktopContainer;
  container->Width(100);
  container->Height(40);
  note->ContentContainer(container);
  EXPECT_EQ(container->Window(), window_.data());  // the note is on a window: embedded at once
  Render(note, 1);
  EXPECT_EQ(container->Parent(), static_cast<fw::ControlParent*>(note));
  // The container's own 100 gives way to the content width, 300 - 20 - 10 = 270.
  EXPECT_EQ(container->Width(), 270);
  auto* other = new fw::DesktopContainer;
  QPointer<fw::DesktopContainer> first = container;
  note->ContentContainer(other);
  // The replaced container is closed, yet still exists when the setter returns, so its state can
  // be read here.
  EXPECT_TRUE(first->IsClosed());
}

// ---- More layouts ---------------------------------------------------------------

// Without a title the compact body starts at the content's left edge and
// wraps a margin short of its right edge.
TEST_F(NoteTest, CompactBodyWithoutATitle) {
  ProbeNote* note = Note(300, 60);
  note->Content(QStringLiteral("Body text"));
  const auto& l = note->layout();
  EXPECT_EQ(l.body, ProbeNote::Body::Compact);
  EXPECT_EQ(l.bodyLeft, 20);
  // The wrap width is the content's 270 less one margin. With a title, the body starts a margin
  // after the title's end instead of at 20.
  EXPECT_EQ(l.bodyWrap, 260);
  note->Title(QStringLiteral("Title"));
  EXPECT_EQ(note->layout().bodyLeft, 20 + note->layout().titleWidth + 10);
}

// The icon sits at the content's left edge, centred in its height; the text
// moves right of it. Setting it asks for no repaint.
TEST_F(NoteTest, IconTakesTheLeftOfTheContent) {
  ProbeNote* note = Note(300, 60);
  note->Compact(false);
  note->Content(QStringLiteral("text"));
  Open();
  Render(note, 1);
  QCoreApplication::processEvents();
  const int settled = note->paints;
  auto icon = fw::New<fw::Picture>(8, 8);
  icon->Graphics().DrawingColor(fw::Color::RGB(200, 0, 200));
  icon->Graphics().FillRectangle(0, 0, 8, 8);
  note->Icon(icon);
  QCoreApplication::processEvents();
  EXPECT_EQ(note->paints, settled);
  const auto& l = note->layout();
  ASSERT_TRUE(l.icon);
  // Centred in the content's height: 10 + (40 - 16) / 2 = 22. The 16 is the default icon size, not
  // the picture's 8.
  EXPECT_EQ(*l.icon, fw::Rect(20, 22, 16, 16));
  // The text starts at 20 + 16 + 10 = 46, a shift of 26, but the width shrinks by 36, so the
  // content's right edge also moves in, from 290 to 280.
  EXPECT_EQ(l.content, fw::Rect(46, 10, 270 - 36, 40));
  // The icon's centre is at 28, 30, doubled for the scale. The picture is one flat colour, so
  // enlarging it from 8 to 16 points does not blur the sample.
  EXPECT_EQ(Render(note, 2).pixelColor(int(28 * 2), int(30 * 2)), QColor(200, 0, 200));
}

TEST_F(NoteTest, SystemNoteBodyWordsFollowTheEnabledState) {
  ProbeNote* note = Note(300, 60);
  note->Type(KestovaNote::NoteTypes::System);
  note->Compact(false);
  note->ContentBold(true);
  note->ContentSize(18);
  note->Content(QStringLiteral("MMMM"));
  // The box is worked out once and used for both states; disabling changes the colour of the
  // words, not their place.
  const auto& t = note->layout().tokens.at(0);
  const fw::Rect box(note->layout().contentOffsetX + t.x, note->layout().contentOffsetY + t.y, t.width, t.height);
  EXPECT_TRUE(anyPixel(Render(note, 1), 1, box, QColor(0, 0, 0)));
  note->Enabled(false);
  const QImage disabled = Render(note, 1);
  EXPECT_TRUE(anyPixel(disabled, 1, box, QColor(0xD3, 0xD3, 0xD3)));
  EXPECT_FALSE(anyPixel(disabled, 1, box, QColor(0, 0, 0)));
}

// A Rolldown halfway through a Rollup turns back from the height reached
// and takes a whole AnimationTime.
TEST_F(NoteTest, RolldownHalfwayTakesAWholeAnimationTime) {
  ProbeNote* note = Note(300, 100);
  note->AnimationTime(400);
  Open();
  note->Rollup();
  Advance(200);
  const int reached = note->Height();
  EXPECT_NEAR(reached, 50, 1);
  note->Rolldown();
  Advance(200);
  // From about 50, half of the 400 ms brings it to about 75. A roll down that took just the time
  // already spent would have reached 100 here.
  EXPECT_NEAR(note->Height(), (reached + 100) / 2, 1);
  Advance(200);
  EXPECT_EQ(note->Height(), 100);
  EXPECT_FALSE(note->IsRolling());
}

TEST_F(NoteTest, ContainerAssignedTwiceOrBeforeAWindowOnlyStores) {
  auto* note = new ProbeNote;
  auto* container = new fw::DesktopContainer;
  note->ContentContainer(container);
  // Assigning the same container again must not close it, whereas assigning another one closes the
  // first.
  note->ContentContainer(container);
  EXPECT_FALSE(container->IsClosed());
  EXPECT_EQ(container->Window(), nullptr);
  window_->AddControl(note);
  Render(note, 1);  // the paint embeds it
  EXPECT_EQ(container->Window(), window_.data());
}

// ---- Rendering at scale factors 1 and 2 ------------------------------------------

class NoteScale : public NoteTest, public ::testing::WithParamInterface<double> {};

// The bar's edge lands at trunc(10 s); the corner outside the rounding shows
// the window; the cross's strokes cross at its centre.
TEST_P(NoteScale, BarBackgroundCornerAndCross) {
  // The odd size of 301 by 61 makes a wrong scaling show in the image size: 602 by 122 at scale 2.
  const double s = GetParam();
  ProbeNote* note = Note(301, 61);
  note->CloseButton(true);
  note->BorderSize(0);
  const QImage image = Render(note, s);
  ASSERT_EQ(image.width(), int(301 * s));
  ASSERT_EQ(image.height(), int(61 * s));
  // Pixel 9 at scale 1, or 19 at scale 2, is the last one of the bar, and the very next is
  // background, so the edge is sharp. The colours are those of the Information type, which the
  // note has by default.
  const int edge = int(10 * s);
  EXPECT_EQ(image.pixelColor(edge - 1, int(30 * s)), QColor(0x0D, 0xCA, 0xF0));
  EXPECT_EQ(image.pixelColor(edge, int(5 * s)), QColor(0xCC, 0xFF, 0xFF));
  EXPECT_EQ(image.pixelColor(0, 0), fw::Color::FillColor().ToQColor());  // transparent: the canvas's ground shows
  const fw::Rect c = *note->layout().closeRect;
  // The centre falls on fractions, as the cross stands at 273, 21.5, and its strokes are smoothed
  // there, hence the wide tolerance of 40.
  EXPECT_TRUE(near(image.pixelColor(int((c.Left + c.Width / 2) * s), int((c.Top + c.Height / 2) * s)),
                   QColor(0x0D, 0xCA, 0xF0), 40));
}

INSTANTIATE_TEST_SUITE_P(Scales, NoteScale, ::testing::Values(1.0, 2.0));

}  // namespace
