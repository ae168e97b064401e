// The HTML label: the mark-up rules (breaks, colours, closing tags,
// attributes, quoted values), the measuring of rows, the rendering with its
// link records against the drawn pixels under every alignment and at scale
// factors 1 and 2, the pointer over links, hostile text, and the picture
// helpers it carries.

#include "controls/textdisplay/KestovaHTMLLabel.h"
#include "foundation/base/KestovaPictureOps.h"
#include "framework/core/System.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Label = KestovaHTMLLabel;

// ---- Mark-up --------------------------------------------------------------------

struct PrepCase {
  // Both strings are UTF-8. In out, each \n separates two rows, so a break at either end of the
  // text leaves an empty row there.
  const char* in;
  const char* out;
};
class PrepText : public ::testing::TestWithParam<PrepCase> {};
TEST_P(PrepText, Rows) { EXPECT_EQ(Label::PrepText(QString::fromUtf8(GetParam().in)), QString::fromUtf8(GetParam().out)); }
INSTANTIATE_TEST_SUITE_P(
    Cases, PrepText,
    ::testing::Values(PrepCase{"a<br>b", "a\nb"}, PrepCase{"a<BR>b", "a\nb"}, PrepCase{"a</Br>b", "a\nb"},
                      PrepCase{"a<br />b", "a\nb"}, PrepCase{"a<BR/>b", "a\nb"},
                      // A typed line ending joins the words around it.
                      PrepCase{"one\ntwo\r\nthree\rfour", "onetwothreefour"},
                      // Two breaks leave a blank row holding one space; three, two.
                      PrepCase{"a<br><br>b", "a\n \nb"}, PrepCase{"a<br><br><br>b", "a\n \n \nb"},
                      PrepCase{"<br>a<br>", "\na\n"}));

struct HexCase {
  const char* in;
  int r, g, b;
};
// The rows show the parsing: a leading # is dropped, then characters are read in pairs, each up to
// its first non-hex character. "#FFF" splits into "FF", "F" and nothing, giving 255, 15, 0; "red"
// splits into "re" and "d", giving 0, 13, 0; the pair "1g" gives 1.
class HexToRGB : public ::testing::TestWithParam<HexCase> {};
TEST_P(HexToRGB, Channels) {
  const fw::Color c = Label::HexToRGB(QString::fromUtf8(GetParam().in));
  EXPECT_EQ(c.Red(), GetParam().r);
  EXPECT_EQ(c.Green(), GetParam().g);
  EXPECT_EQ(c.Blue(), GetParam().b);
  // Holds for the eight-digit case too: the last pair of "#11223344" is ignored rather than read
  // as alpha.
  EXPECT_EQ(c.Alpha(), 0);
}
INSTANTIATE_TEST_SUITE_P(Cases, HexToRGB,
                         ::testing::Values(HexCase{"#FFF", 255, 15, 0}, HexCase{"red", 0, 13, 0},
                                           HexCase{"#336699", 0x33, 0x66, 0x99}, HexCase{"336699", 0x33, 0x66, 0x99},
                                           HexCase{"#11223344", 0x11, 0x22, 0x33}, HexCase{"", 0, 0, 0},
                                           HexCase{"#1g2233", 1, 0x22, 0x33}));

TEST(RemoveFromArray, RemovesTheNewestMatchOnly) {
  QStringList tags{"b", "font size=3", "font color=red"};
  // The list is a stack of open tags with the newest last. The match is on the tag's name,
  // ignoring case and attributes, so "FONT" takes "font color=red" and leaves the older font
  // entry. A name that isn't open changes nothing.
  Label::RemoveFromArray(tags, "FONT");
  EXPECT_EQ(tags, (QStringList{"b", "font size=3"}));
  Label::RemoveFromArray(tags, "x");
  EXPECT_EQ(tags, (QStringList{"b", "font size=3"}));
  QStringList links{"a href=1", "b", "A href=2", "i"};
  Label::RemoveFromArray(links, "a");
  EXPECT_EQ(links, (QStringList{"a href=1", "b", "i"}));
  // Out of order: closing b leaves the italic.
  QStringList nested{"b", "i"};
  Label::RemoveFromArray(nested, "B");
  EXPECT_EQ(nested, (QStringList{"i"}));
}

class MarkupTest : public kestova::test::ControlTest {
 protected:
  // Links are made pure red so that the rendering tests can find them by pixel colour with IsRed.
  // Those tests also rely on the 300 by 100 size set here.
  void SetUp() override {
    ControlTest::SetUp();
    label = Add<Label>(10, 10, 300, 100);
    label->LinkColor(fw::Color::RGB(255, 0, 0));
  }
  // Takes the open tags oldest first, without their angle brackets. The scale multiplies the font
  // size in the resulting style.
  Label::Style StyleOf(QStringList tags, double scale = 1) { return label->StyleFor(tags, scale); }
  Label* label = nullptr;
};

TEST_F(MarkupTest, Vocabulary) {
  EXPECT_TRUE(StyleOf({"B"}).Bold);
  EXPECT_FALSE(StyleOf({"b "}).Bold);  // anything after the letter: no effect
  EXPECT_FALSE(StyleOf({"b class=x"}).Bold);
  EXPECT_TRUE(StyleOf({"i"}).Italic);
  EXPECT_TRUE(StyleOf({"u"}).Underline);
  EXPECT_FALSE(StyleOf({"a"}).IsLink);
  EXPECT_FALSE(StyleOf({"a name=x"}).IsLink);  // no href: not a link
  const Label::Style plain = StyleOf({});
  // With no tags open the style falls back to the label's untouched defaults, which the later size
  // and colour checks build on.
  EXPECT_EQ(plain.FontName, "System");
  EXPECT_EQ(plain.FontSize, 12);
  EXPECT_EQ(plain.TextColor, fw::Color::RGB(0, 0, 0));
}

TEST_F(MarkupTest, FontAttributes) {
  // A missing value reads as 0. It is neither raised to the 1-point minimum nor replaced by the
  // default 12, which a bare "font" keeps.
  EXPECT_EQ(StyleOf({"font size = 14"}).FontSize, 0);  // spaces around "=": no value
  for (double s : {1.0, 2.0}) {
    EXPECT_EQ(StyleOf({"font size=14px"}, s).FontSize, 14 * s);
    EXPECT_EQ(StyleOf({"font size='20'"}, s).FontSize, 20 * s);
    EXPECT_EQ(StyleOf({"font size=\"20\""}, s).FontSize, 20 * s);
    // Held to 1-512 points.
    EXPECT_EQ(StyleOf({"font size=99999"}, s).FontSize, 512 * s);
    // The limits apply in points, before scaling: 0.2 becomes 1 point, which is 2 at scale factor
    // 2.
    EXPECT_EQ(StyleOf({"font size=0.2"}, s).FontSize, 1 * s);
  }
  // An unquoted value ends at the first space, so a font name of several words needs quotes.
  EXPECT_EQ(StyleOf({"font face=Times New"}).FontName, "Times");
  EXPECT_EQ(StyleOf({"font face='Times New'"}).FontName, "Times New");
  EXPECT_EQ(StyleOf({"font size=\"18\" face=\"courier new\" color=\"#ffaaaa\""}).FontName, "courier new");
  EXPECT_EQ(StyleOf({"font color=#00FF00 color=#0000FF"}).TextColor, fw::Color::RGB(0, 0, 255));  // later wins
  EXPECT_EQ(StyleOf({"font"}).FontSize, 12);
}

TEST_F(MarkupTest, LinksAndColoursNest) {
  const Label::Style quoted = StyleOf({"a href=\"https://x.org/a?b=1&c=2\""});
  EXPECT_EQ(quoted.URL, "https://x.org/a?b=1&c=2");  // quoted: kept whole
  EXPECT_EQ(StyleOf({"a href='a?b=1&c=2'"}).URL, "a?b=1&c=2");
  EXPECT_EQ(StyleOf({"a href=a?b=1&c=2"}).URL, "a?b");  // unquoted: cut at the second "="
  // The tag opened last decides the colour. A font inside a link turns the text blue but leaves
  // the underline and the link in place; in the reverse order, below, the link colour wins.
  const Label::Style colourInLink = StyleOf({"a href=x", "font color=#0000FF"});
  EXPECT_EQ(colourInLink.TextColor, fw::Color::RGB(0, 0, 255));
  EXPECT_TRUE(colourInLink.Underline);
  EXPECT_TRUE(colourInLink.IsLink);
  EXPECT_EQ(StyleOf({"font color=#0000FF", "a href=x"}).TextColor, fw::Color::RGB(255, 0, 0));
}

// ---- Measurement ----------------------------------------------------------------

TEST_F(MarkupTest, EmptyAndTagsOnlyMeasureTwoWideAndNothingHigh) {
  // The width carries a constant 2 on top of the characters' advances, so text without visible
  // characters measures 2. A font tag with nothing inside it adds no height either, whatever its
  // size.
  for (const char* t : {"", "<b></b>", "<font size=40></font>"}) {
    EXPECT_EQ(label->GetHTMLTextWidth(t), 2) << t;
    EXPECT_EQ(label->GetHTMLTextHeight(t, 100), 0) << t;
  }
  EXPECT_EQ(label->GetHTMLTextWidth("<>"), label->GetHTMLTextWidth(">"));
  EXPECT_EQ(label->GetHTMLTextWidth("a<b"), label->GetHTMLTextWidth("ab"));  // a lone "<" takes no room
  // Measuring the width stops at the line feed: the result is the first row's width, not the
  // widest row's.
  EXPECT_EQ(label->GetHTMLTextWidth("ab\ncdef"), label->GetHTMLTextWidth("ab"));
  EXPECT_GT(label->GetHTMLTextHeight(QString(QChar(3)), 0), 0);  // code 3 counts for height only
  EXPECT_EQ(label->GetHTMLTextWidth(QString(QChar(3))), 2);
}

TEST_F(MarkupTest, SpacingFactors) {
  const QString text = "Hello <b>world</b>";
  // Takes off the constant 2, because the spacing factor applies to the advances alone. For a sum
  // of 60, a factor of 0.5 gives 2 + 30 = 32, not 31.
  const double sum = label->GetHTMLTextWidth(text) - 2;
  const double line = label->GetHTMLTextHeight(text, 0);
  ASSERT_GT(sum, 20);
  label->CharacterSpacing(0.5);
  EXPECT_NEAR(label->GetHTMLTextWidth(text), 2 + sum / 2, 1e-9);
  label->CharacterSpacing(2.0);
  EXPECT_NEAR(label->GetHTMLTextWidth(text), 2 + sum * 2, 1e-9);
  label->LineSpacing(1.5);
  EXPECT_NEAR(label->GetHTMLTextHeight(text, 0), line * 1.5, 1e-9);
  // A factor below 1 is raised to 1, so rows can spread but not overlap, and the height returns to
  // that of the unspaced line.
  label->LineSpacing(0.5);
  EXPECT_EQ(label->LineSpacing(), 1.0);
  EXPECT_NEAR(label->GetHTMLTextHeight(text, 0), line, 1e-9);
  // A 24-point character makes the row as high as a 24-point line.
  EXPECT_GT(label->GetHTMLTextHeight("ab<font size=24>c</font>", 0), line * 1.5);
}

TEST_F(MarkupTest, WidthToAMaximum) {
  const QString text = "Hello world";
  const double sum = label->GetHTMLTextWidth(text) - 2;
  // With room to spare the result is the sum plus 1, truncated: a sum of 63.4 gives 64. When the
  // text doesn't fit, the maximum itself comes back untruncated, as the next check shows.
  EXPECT_EQ(label->GetHTMLTextWidth2(text, 10000), std::trunc(sum + 1));
  EXPECT_EQ(label->GetHTMLTextWidth2(text, sum), sum);  // the last character would pass max - 5
}

struct LargestCase {
  std::vector<double> values;
  int64_t largest;
};
// The search starts from 0, so an empty list and {-2.5} both give 0. Values are compared as
// doubles and truncated afterwards, and NaN never wins a comparison: {2.2, 2.9} gives 2.
class GetLargest : public ::testing::TestWithParam<LargestCase> {};
TEST_P(GetLargest, Truncated) { EXPECT_EQ(Label::GetLargest(GetParam().values), GetParam().largest); }
INSTANTIATE_TEST_SUITE_P(Cases, GetLargest,
                         ::testing::Values(LargestCase{{}, 0}, LargestCase{{0.9}, 0}, LargestCase{{-2.5}, 0},
                                           LargestCase{{3.7, 1.2}, 3}, LargestCase{{2.2, 2.9}, 2},
                                           // Beyond the 64-bit range: the largest integer, never a wrapped one.
                                           LargestCase{{1e19}, INT64_MAX}, LargestCase{{3, HUGE_VAL}, INT64_MAX},
                                           LargestCase{{-HUGE_VAL, NAN, 4.5}, 4}, LargestCase{{NAN}, 0}));

// ---- Rendering ------------------------------------------------------------------

bool IsRed(QColor c) { return c.red() > 180 && c.green() < 110 && c.blue() < 110; }
// One channel under 200 is enough, so red links count as ink as well as black text, while faint
// edge pixels on a light ground don't.
bool IsInk(QColor c) { return c.red() < 200 || c.green() < 200 || c.blue() < 200; }

// Bounds are inclusive pixel positions, and -1 means that nothing matched. The width of a match is
// therefore right - left + 1.
struct Extent {
  int left = -1, right = -1, top = -1, bottom = -1;
};
template <typename F>
Extent Find(const QImage& image, F&& is) {
  Extent e;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (is(image.pixelColor(x, y))) {
        // Rows are scanned from the top, so the first match fixes top and the latest one is
        // bottom, but left and right must be compared on each match. Matches at (5, 2) and (3, 4)
        // give left 3, right 5, top 2, bottom 4.
        if (e.left < 0 || x < e.left) e.left = x;
        e.right = std::max(e.right, x);
        if (e.top < 0) e.top = y;
        e.bottom = y;
      }
  return e;
}

// Adds a scale factor as parameter to the label set up by MarkupTest, so each test below runs in
// points and in device pixels.
class RenderTest : public MarkupTest, public ::testing::WithParamInterface<double> {};

TEST_P(RenderTest, LinkRecordsMeetTheDrawnLinkUnderEveryAlignment) {
  const double s = GetParam();
  label->Text("plain <a href=\"https://x.org/?a=1\">LINK</a> tail<br>second row");
  for (auto a : {Label::TextAlignments::Default, Label::TextAlignments::Left, Label::TextAlignments::Center,
                 Label::TextAlignments::Right}) {
    label->TextAlign(a);
    // Painting is what fills Links(), so each alignment must be rendered before its record is
    // read. The count stays at one through all four passes because every paint replaces the
    // earlier records.
    const QImage image = Render(label, s);
    ASSERT_EQ(image.width(), int(300 * s));
    const Extent red = Find(image, IsRed);
    ASSERT_GE(red.left, 0);
    ASSERT_EQ(label->Links().size(), 1u);
    const Label::LinkRecord& r = label->Links()[0];
    EXPECT_EQ(r.URL, "https://x.org/?a=1");
    EXPECT_EQ(r.Row, 0);
    EXPECT_NEAR(r.X1, red.left / s, 1.0) << int(a);
    // The record is in points and the image in pixels, and right is inclusive. At scale factor 2 a
    // last red pixel at column 121 means an end at 122 / 2 = 61 points.
    EXPECT_NEAR(r.X2, (red.right + 1) / s, 1.0) << int(a);
    EXPECT_EQ(r.Y1, 0);
    EXPECT_GE(r.Y2 * s, red.bottom);
    // The pointer and a press follow the record.
    const double midX = (r.X1 + r.X2) / 2, midY = (r.Y1 + r.Y2) / 2;
    ASSERT_NE(label->LinkFromXY(midX, midY), nullptr);
    EXPECT_EQ(label->LinkFromXY(midX, r.Y2 + 3), nullptr);  // the second row
  }
}

TEST_P(RenderTest, RowLimitAndNarrowControls) {
  const double s = GetParam();
  label->Text(QString(200, QChar('W')));
  const Extent ink = Find(Render(label, s), IsInk);
  // A row is cut 20 points short of the control's width: 280 points here, which is column 560 at
  // scale factor 2. The lower bound below makes sure the row is filled nearly up to that limit.
  const int limit = int(300 * s - 20 * s);
  EXPECT_LT(ink.right, limit);
  EXPECT_GT(ink.right, limit - 30 * s);
  label->TextAlign(Label::TextAlignments::Right);
  EXPECT_GE(Find(Render(label, s), IsInk).left, int(20 * s) - 1);  // the cut row starts 20 points in
  // At this width the 20 points kept free leave no room, so no character at all is drawn.
  label->Width(20);
  EXPECT_EQ(Find(Render(label, s), IsInk).left, -1);
}

TEST_P(RenderTest, SizesLineUpOnTheirTops) {
  const double s = GetParam();
  label->Text("<font size=12>I</font><font size=36>I</font>");
  const QImage image = Render(label, s);
  const int mid = int(Find(image, IsInk).left);
  // The first (small) I: its ink ends well above the big one's.
  const Extent small = Find(image.copy(0, 0, mid + int(6 * s), image.height()), IsInk);
  const Extent all = Find(image, IsInk);
  EXPECT_LT(small.bottom, all.bottom - int(10 * s));
  // The row tops line up, not the ink: a larger font leaves more space above its letters, hence
  // the wide tolerance. Letters on a shared baseline would fail the check on the bottoms instead.
  EXPECT_LT(std::abs(small.top - all.top), int(12 * s));
}

TEST_P(RenderTest, ScaleTwoRendersAtDevicePixelsAndKeepsPoints) {
  const double s = GetParam();
  label->Width(200);
  label->Height(50);
  label->Text("<a href=x>go</a>");
  const QImage image = Render(label, s);
  EXPECT_EQ(image.width(), int(200 * s));
  EXPECT_EQ(image.height(), int(50 * s));
  ASSERT_EQ(label->Links().size(), 1u);
  EXPECT_LT(label->Links()[0].Y2, 30);  // points, not pixels
}

// Drawing advances by the widths the measurement counts: a spacing other
// than 1 spreads or packs the characters, every one of them still drawn.
TEST_P(RenderTest, CharacterSpacingSpacesTheCharacters) {
  const double s = GetParam();
  label->Text("IIIIIIIIIIII");
  const Extent one = Find(Render(label, s), IsInk);
  const double w1 = one.right - one.left;
  // Without this guard a label that drew nothing would pass: every extent would be -1 to -1, and
  // the widths compared below would all be 0.
  ASSERT_GT(w1, 10 * s);
  label->CharacterSpacing(2.0);
  const Extent two = Find(Render(label, s), IsInk);
  // The span is eleven advances plus the ink of one I. The factor scales the advances but not the
  // letter shapes, so the span doubles only approximately.
  EXPECT_NEAR(two.right - two.left, 2 * w1, 4 * s);
  label->CharacterSpacing(0.5);
  const Extent half = Find(Render(label, s), IsInk);
  EXPECT_NEAR(half.right - half.left, w1 / 2, 4 * s);
}

INSTANTIATE_TEST_SUITE_P(Scales, RenderTest, ::testing::Values(1.0, 2.0));

TEST_F(MarkupTest, AbbrSplitsALinkAndAnOpenLinkIsNotClickable) {
  // A record is written when a closing tag ends the run. The </abbr> ends the first run but leaves
  // the link open, so "cd" gets a second record with the same URL, starting where the first stops.
  // The last link is never closed and gets none.
  label->Text("<a href=x>ab</abbr>cd</a> <a href=y>open");
  Render(label, 1);
  ASSERT_EQ(label->Links().size(), 2u);
  EXPECT_EQ(label->Links()[0].URL, "x");
  EXPECT_EQ(label->Links()[1].URL, "x");
  EXPECT_EQ(label->Links()[0].X2, label->Links()[1].X1);
  // The open link is drawn in the link colour though.
  const Extent red = Find(Render(label, 1), IsRed);
  EXPECT_GT(red.right, label->Links()[1].X2 + 10);
}

TEST_F(MarkupTest, ClicksAndPointer) {
  std::vector<QString> clicks;
  label->LinkClick = [&](const QString& url) { clicks.push_back(url); };
  label->Text("text <a href=https://x.org>link</a>");
  Open();
  // Copied rather than referenced, because a later paint replaces the records. Opening the window
  // has already painted the label, so the record exists here.
  const Label::LinkRecord r = label->Links().at(0);
  const QPointF over((r.X1 + r.X2) / 2, (r.Y1 + r.Y2) / 2);
  testinput::Hover(label, over);
  EXPECT_EQ(label->MouseCursor().Shape(), Qt::PointingHandCursor);
  testinput::Hover(label, {2, over.y()});
  EXPECT_EQ(label->MouseCursor().Shape(), Qt::ArrowCursor);
  testinput::Press(label, over);
  testinput::Release(label, over);
  // The right button reports the link too, which is why two clicks are expected. The final click,
  // at x = 2, lands on plain text and adds nothing.
  testinput::Press(label, over, Qt::RightButton);
  testinput::Release(label, over, Qt::RightButton);
  testinput::Click(label, {2, over.y()});
  EXPECT_EQ(clicks, (std::vector<QString>{"https://x.org", "https://x.org"}));
}

TEST_F(MarkupTest, VerticalPlacementAndUnknownAlignments) {
  label->Text("<a href=x>row</a>");
  Render(label, 1);
  // Y1 is 0 under top placement, so Y2 equals the row height h. In the 100-point label a row 16
  // high should then start at (100 - 16) / 2 = 42 for Middle and end at 100 for Bottom.
  const double h = label->Links().at(0).Y2;
  EXPECT_EQ(label->Links()[0].Y1, 0);
  label->TextAlignVertical(Label::VerticalAlignments::Middle);
  Render(label, 1);
  EXPECT_NEAR(label->Links().at(0).Y1, (100 - h) / 2, 1);
  label->TextAlignVertical(Label::VerticalAlignments::Bottom);
  Render(label, 1);
  EXPECT_NEAR(label->Links().at(0).Y2, 100, 1);
  label->TextAlignVertical(Label::VerticalAlignments(5));  // acts as Top
  Render(label, 1);
  EXPECT_EQ(label->Links().at(0).Y1, 0);
  // Unlike an unknown vertical value, an unknown horizontal one has no fallback: nothing is drawn,
  // and the previous paint's records are cleared as well.
  label->TextAlign(Label::TextAlignments(7));  // shows no row
  const QImage image = Render(label, 1);
  EXPECT_TRUE(label->Links().empty());
  EXPECT_EQ(Find(image, IsInk).left, -1);
}

// A row is never taller than the control, however large its font.
TEST_F(MarkupTest, RowsStayInsideTheControl) {
  label->Height(40);
  // The size is held to 512 points, still far above the 40-point control, so it is the row height
  // that has to be limited. The link keeps its record.
  label->Text("<a href=x><font size=600>W</font></a>");
  for (double s : {1.0, 2.0}) {
    Render(label, s);
    ASSERT_EQ(label->Links().size(), 1u);
    EXPECT_LE(label->Links()[0].Y2, 40);
  }
}

TEST_F(MarkupTest, HostileTextPaints) {
  label->Height(40);
  // These stress the size limit, 10,000 bold tags left open with a character after each, the same
  // number before a single character, about 100 KB of unclosed links (7,314 copies of 14
  // characters), and a run of lone "<". Each must still paint at full size.
  const QString texts[] = {"<font size=99999>W</font>", QString("<b>x").repeated(10000),
                           QString("<b>").repeated(10000) + "x", QString("ab<a href=c>d ").repeated(100 * 1024 / 14),
                           QString("<").repeated(50000)};
  for (const QString& t : texts) {
    label->Text(t);
    const QImage image = Render(label, 2);
    EXPECT_EQ(image.height(), 80);
  }
  // A control without width must paint without failing and drop the records of the previous text.
  label->Width(0);
  Render(label, 1);
  EXPECT_TRUE(label->Links().empty());
}

// ---- The framework's character spacing ---------------------------------------

TEST(GraphicsCharacterSpacing, AddsToEveryAdvance) {
  auto p = fw::New<fw::Picture>(10, 10);
  fw::Graphics& g = p->Graphics();
  EXPECT_EQ(g.CharacterSpacing(), 0);
  const double plain = g.TextWidth("abcd");
  g.CharacterSpacing(3);
  // This spacing is an amount added after each character, the last included, so four characters
  // gain 12. The label's own CharacterSpacing is a factor instead.
  EXPECT_NEAR(g.TextWidth("abcd"), plain + 4 * 3, 0.01);
  // Spacing is part of the saved state: the 0 set in between is undone and the 3 returns.
  g.SaveState();
  g.CharacterSpacing(0);
  EXPECT_NEAR(g.TextWidth("abcd"), plain, 0.01);
  g.RestoreState();
  EXPECT_EQ(g.CharacterSpacing(), 3);
}

// ---- Picture helpers ------------------------------------------------------------

struct AverageCase {
  std::vector<int64_t> values;
  int64_t mean;
};
// The last case shows why the sum needs more than 64 bits: twice INT64_MIN plus 3 is
// -18446744073709551613, and a third of it, truncated toward zero, is the expected mean. INT64_MIN
// with INT64_MAX sums to -1, whose half truncates to 0.
class Average : public ::testing::TestWithParam<AverageCase> {};
TEST_P(Average, TruncatedTowardZero) { EXPECT_EQ(Label::Average(GetParam().values), GetParam().mean); }
INSTANTIATE_TEST_SUITE_P(
    Cases, Average,
    ::testing::Values(AverageCase{{1, 2}, 1}, AverageCase{{-1, -2}, -1}, AverageCase{{7}, 7}, AverageCase{{}, 0},
                      // Sums past the 64-bit ends: exact means, not wrapped or rounded ones.
                      AverageCase{{INT64_MAX, INT64_MAX}, INT64_MAX}, AverageCase{{INT64_MIN, INT64_MIN}, INT64_MIN},
                      AverageCase{{INT64_MAX, INT64_MAX - 2}, INT64_MAX - 1},
                      AverageCase{{INT64_MIN, INT64_MAX}, 0}, AverageCase{{INT64_MIN, INT64_MIN, 3}, -6148914691236517204}));

TEST(LabelHelpers, AverageColors) {
  // Each channel is averaged and truncated, 255 / 2 = 127, and the first colour's 200 doesn't
  // affect the expected result. An empty list gives black.
  EXPECT_EQ(Label::AverageColors({fw::Color::RGB(0, 0, 0, 200), fw::Color::RGB(255, 255, 255)}),
            fw::Color::RGB(127, 127, 127));
  EXPECT_EQ(Label::AverageColors(std::vector<fw::Color>{}), fw::Color::RGB(0, 0, 0));
}

// A half-filled ground under an oval gives sharp edges. On a flat picture a blur could alter the
// input without any pixel showing it.
fw::Ref<fw::Picture> Pattern(int w, int h) {
  auto p = fw::New<fw::Picture>(w, h);
  auto& g = p->Graphics();
  g.DrawingColor(fw::Color::RGB(20, 40, 200));
  g.FillRectangle(0, 0, w / 2, h);
  g.DrawingColor(fw::Color::RGB(250, 200, 10));
  g.FillOval(w / 4, h / 4, w / 2, h / 2);
  return p;
}

// The expected radii of the later blur steps for one starting radius. In these rows the quarter is
// rounded, not truncated: 10 / 4 = 2.5 gives 3.
struct BlurRadii {
  int64_t radius, half, quarter, enlarged;
};
class LabelBlur : public ::testing::TestWithParam<BlurRadii> {};
TEST_P(LabelBlur, SubRadiiAndTheInputUnchanged) {
  const BlurRadii c = GetParam();
  auto p = Pattern(100, 100);
  // Taken before either blur, so that the comparison at the end catches a blur that draws into its
  // input.
  const QImage before = p->ToQImage();
  std::vector<KestovaPictureOps::BlurStep> one, two;
  Label::Blur(p, c.radius, 1, 1, false, &one);
  Label::Blur(p, c.radius, 2, 1, true, &two);
  ASSERT_GE(one.size(), 2u);
  EXPECT_EQ(one[1].radius, c.half);
  ASSERT_EQ(two.size(), 3u);
  EXPECT_EQ(two[1].radius, c.quarter);
  EXPECT_EQ(two[2].radius, c.enlarged);
  EXPECT_EQ(p->ToQImage(), before);
}
INSTANTIATE_TEST_SUITE_P(Cases, LabelBlur,
                         ::testing::Values(BlurRadii{6, 4, 2, 2}, BlurRadii{8, 5, 2, 3}, BlurRadii{10, 6, 3, 4},
                                           BlurRadii{15, 9, 4, 6}));

TEST(LabelHelpers, ResizeAndMaskOfMask) {
  auto p = Pattern(200, 100);
  EXPECT_EQ(Label::Resize(p, 100), p);
  auto half = Label::Resize(p, 50);
  EXPECT_EQ(half->Width(), 100);
  EXPECT_EQ(half->Height(), 50);
  // Both limits hold and the proportions stay: 300 by 200 into 100 by 100 shrinks by the smaller
  // ratio, 1/3, and the height of 66.7 is truncated to 66.
  auto fit = Label::Resize(fw::New<fw::Picture>(300, 200), 100, 100, 2);
  EXPECT_EQ(fit->Width(), 100);
  EXPECT_EQ(fit->Height(), 66);
  EXPECT_EQ(Label::MaskOfMask(nullptr), nullptr);
  auto shape = fw::New<fw::Picture>(20, 20, 32);  // white
  shape->Graphics().DrawingColor(fw::Color::RGB(0, 0, 0));
  shape->Graphics().FillRectangle(5, 5, 10, 10);
  const QImage m = Label::MaskOfMask(shape)->ToQImage();
  EXPECT_EQ(qAlpha(m.pixel(10, 10)), 255);  // the black shape opaque
  EXPECT_EQ(qAlpha(m.pixel(1, 1)), 0);      // the white ground clear
}

}  // namespace
