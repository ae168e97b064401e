// Text: metrics of the fixed test font (DejaVu Sans 12 px), the baseline,
// wrapping and condensing.

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "tests/framework/graphics/PixelHelpers.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QFont>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

using namespace fw;
using namespace kestova::test;

namespace {

// Sets the colour explicitly so that ink checks don't depend on the default colour, and leaves the
// font alone, since several tests examine the font a new surface starts with.
Ref<Picture> canvas(double w, double h, double scale = 1) {
  auto p = Picture::BitmapForCaching(w, h, scale);
  p->Graphics().DrawingColor(kBlack);
  return p;
}

TEST(TextMetrics, SystemFontIsDejaVuSansTwelvePixels) {
  auto p = canvas(10, 10);
  Graphics& g = p->Graphics();
  EXPECT_EQ(g.FontName(), QStringLiteral("System"));
  EXPECT_DOUBLE_EQ(g.FontSize(), 0);
  const double system = g.TextWidth(QStringLiteral("Hello"));
  // DejaVu Sans advances: H .752, e .615, l .278, o .612 em = 2.535 em.
  EXPECT_GT(system, 28);
  // 2.535 em at 12 pixels is about 30.4, so 28 to 33 leaves room for rounded advances yet rejects
  // a clearly different size.
  EXPECT_LT(system, 33);
  // Family and size given outright must measure exactly as the name System with size 0 did.
  g.FontName(kSystemFontFamily);
  g.FontSize(kSystemFontPixelSize);
  EXPECT_DOUBLE_EQ(g.TextWidth(QStringLiteral("Hello")), system);
  EXPECT_GT(g.FontAscent(), 10);
  EXPECT_LT(g.FontAscent(), 13);
  EXPECT_GT(g.FontDescent(), 1.5);
  EXPECT_GE(g.TextHeight(), g.FontAscent() + g.FontDescent() - 0.01);
  EXPECT_LT(g.TextHeight(), 16);
}

TEST(TextMetrics, SizesScaleAndStyleMatters) {
  auto p = canvas(10, 10);
  Graphics& g = p->Graphics();
  g.FontSize(12);
  const double w12 = g.TextWidth(QStringLiteral("Measure me"));
  g.FontSize(24);
  EXPECT_NEAR(g.TextWidth(QStringLiteral("Measure me")), 2 * w12, 1);
  g.FontSize(12);
  g.Bold(true);
  EXPECT_GT(g.TextWidth(QStringLiteral("Measure me")), w12);
  g.Bold(false);
  // Fractional sizes are honoured.
  g.FontSize(12.5);
  // w12 was measured at 12 in the regular weight, so a size of 12.5 cut down to 12 would give an
  // equal width and fail here.
  EXPECT_GT(g.TextWidth(QStringLiteral("Measure me")), w12);
  EXPECT_DOUBLE_EQ(g.TextWidth(QString()), 0);
}

TEST(TextMetrics, AreInPointsAtEveryScale) {
  auto one = canvas(10, 10, 1);
  auto two = canvas(10, 10, 2);
  const QString text = QStringLiteral("The quick brown fox");
  // The width gets the larger tolerance because rounding of single advances can add up over the 19
  // characters, while the ascent is one value.
  EXPECT_NEAR(one->Graphics().TextWidth(text), two->Graphics().TextWidth(text), 0.5);
  EXPECT_NEAR(one->Graphics().FontAscent(), two->Graphics().FontAscent(), 0.01);
}

// A size given with the scale of a surface drawn in device pixels: every
// size is multiplied by it, the application's size (0, or any size that is
// none; 12 pixels in tests) too.
class SizeAtAScale : public ::testing::TestWithParam<double> {};

TEST_P(SizeAtAScale, IsTheSizeTimesTheScaleAndZeroTheApplicationsSizeAtIt) {
  const double scale = GetParam();
  const QString text = QStringLiteral("Name");
  auto given = canvas(200, 60);  // one pixel a point: the caller scales
  auto multiplied = canvas(200, 60);
  Graphics& g = given->Graphics();
  Graphics& m = multiplied->Graphics();
  // The first three sizes count as none and stand for the application's size; 9 and 12.5 are taken
  // as given.
  for (const double size : {0.0, -3.0, std::numeric_limits<double>::quiet_NaN(), 9.0, 12.5}) {
    SCOPED_TRACE(size);
    g.FontSize(size, scale);
    // Here the product is worked out by hand: 9 at scale 1.25 gives 11.25, and 0 at scale 1.5
    // gives 12 * 1.5 = 18. NaN > 0 is false, so NaN takes the application's size as well.
    m.FontSize((size > 0 ? size : double(kSystemFontPixelSize)) * scale);
    EXPECT_DOUBLE_EQ(g.TextWidth(text), m.TextWidth(text));
    EXPECT_DOUBLE_EQ(g.FontAscent(), m.FontAscent());
    // The drawings of all earlier sizes are still on both surfaces. Comparing before drawing as
    // well as after ties a difference to the size at hand.
    EXPECT_EQ(given->ToData(), multiplied->ToData());
    g.DrawText(text, 2, 40);
    m.DrawText(text, 2, 40);
    EXPECT_EQ(given->ToData(), multiplied->ToData()) << "drawn alike";
    if (size > 0) {
      EXPECT_DOUBLE_EQ(g.FontSize(), size * scale);
    } else {
      // The size stays what was given: painters that put a default of their
      // own in place of 0 still see the 0.
      EXPECT_TRUE(std::isnan(size) ? std::isnan(g.FontSize()) : g.FontSize() == size);
    }
  }
  // The size alone is the application's size at one pixel a point again.
  g.FontSize(0);
  // No scale is passed to either surface now, so a scale that g had kept from the loop would show
  // as a wider text.
  m.FontSize(kSystemFontPixelSize);
  EXPECT_DOUBLE_EQ(g.TextWidth(text), m.TextWidth(text));
}

INSTANTIATE_TEST_SUITE_P(Scales, SizeAtAScale, ::testing::Values(1.0, 1.25, 1.5, 2.0));

// The parameterised tests run under the suite name Scales/SizeAtAScale, so plain tests can share
// the name without clashing with the fixture.
TEST(SizeAtAScale, AScaleThatIsNoneCountsAsOne) {
  auto p = canvas(200, 60);
  Graphics& g = p->Graphics();
  const double plain = g.TextWidth(QStringLiteral("Name"));
  // None of these can serve as a factor: 0 and -2 would leave no usable size and infinity no
  // finite one. Each must give the width at scale 1.
  for (const double scale : {0.0, -2.0, std::numeric_limits<double>::infinity()}) {
    g.FontSize(0, scale);
    EXPECT_DOUBLE_EQ(g.TextWidth(QStringLiteral("Name")), plain) << scale;
  }
}

TEST(SizeAtAScale, TheApplicationsSizeAtTheScaleFollowsAChangeOfTheApplicationsFont) {
  const QFont before = QApplication::font();
  auto kept = canvas(200, 60);
  // The size is set before the application's font changes, so kept matches fresh later only if the
  // size is looked up again when measuring.
  kept->Graphics().FontSize(0, 2);
  QFont larger(QApplication::font());
  larger.setPixelSize(19);
  QApplication::setFont(larger);
  auto fresh = canvas(200, 60);
  fresh->Graphics().FontSize(0, 2);
  const double width = kept->Graphics().TextWidth(QStringLiteral("Name"));
  EXPECT_DOUBLE_EQ(width, fresh->Graphics().TextWidth(QStringLiteral("Name")));
  // Put back before the last check on purpose: fresh then follows the application to its former
  // size, 12 * 2 = 24 pixels in tests, against the 19 * 2 = 38 at which width was taken. The
  // restore also keeps the larger font from later tests.
  QApplication::setFont(before);
  EXPECT_GT(width, fresh->Graphics().TextWidth(QStringLiteral("Name")));
}

// Sizes where the platform's metrics overflow (an ascent of -16384 from
// about ten thousand pixels on) and beyond: every measure stays at 0 or more.
class HugeFonts : public ::testing::TestWithParam<double> {};

TEST_P(HugeFonts, MeasuresAreNeverNegative) {
  for (double scale : {1.0, 2.0}) {
    auto p = canvas(10, 10, scale);
    Graphics& g = p->Graphics();
    g.FontSize(GetParam());
    const QString text = QStringLiteral("Caption\nof two lines");
    EXPECT_GE(g.TextWidth(text), 0) << scale;
    EXPECT_GE(g.TextWidth(QStringLiteral("one")), 0) << scale;
    EXPECT_GE(g.TextHeight(), 0) << scale;
    EXPECT_GE(g.TextHeight(text, 0), 0) << scale;
    EXPECT_GE(g.TextHeight(text, 5), 0) << scale;
    EXPECT_GE(g.FontAscent(), 0) << scale;
    EXPECT_GE(g.FontDescent(), 0) << scale;
    // The two drawings, one wrapped and one condensed to a width of 5, have no expectation of
    // their own; they must merely return at these sizes.
    g.DrawText(text, 0, 5, 5);
    g.DrawText(text, 0, 5, 5, true);
  }
}

// 12 is the ordinary case. The largest int64_t has no exact double and rounds up to 2^63, one more
// than the type holds, so the last size would overflow a conversion back to it.
INSTANTIATE_TEST_SUITE_P(Sizes, HugeFonts,
                         ::testing::Values(12.0, 8000.0, 16400.0, 30000.0, 65000.0, 1e6, 9.2e18,
                                           double(std::numeric_limits<int64_t>::max())));

TEST(TextMetrics, WidthOfSeveralLinesIsTheWidest) {
  auto p = canvas(10, 10);
  Graphics& g = p->Graphics();
  // The lines end once with a line feed and once with a carriage return and line feed; neither may
  // add to the width of the longest line.
  EXPECT_DOUBLE_EQ(g.TextWidth(QStringLiteral("ab\nabcdef\r\nabc")), g.TextWidth(QStringLiteral("abcdef")));
}

TEST(DrawText, YIsTheBaseline) {
  auto p = canvas(100, 40);
  Graphics& g = p->Graphics();
  g.DrawText(QStringLiteral("HHH"), 5, 30);
  const InkBox box = Ink(p, 100);
  ASSERT_FALSE(box.Empty());
  // The baseline y = 30 is the boundary between pixel rows 29 and 30, so letters standing on it
  // end in row 29.
  EXPECT_EQ(box.bottom, 29) << "capital letters end on the baseline";
  EXPECT_GE(box.top, 30 - int(g.FontAscent()) - 1);
  EXPECT_GE(box.left, 5);
  EXPECT_LE(box.right, 5 + int(g.TextWidth(QStringLiteral("HHH"))));
}

TEST(DrawText, BaselineHoldsAtScaleTwo) {
  auto p = canvas(100, 40, 2);
  p->Graphics().DrawText(QStringLiteral("HHH"), 5, 30);
  // Ink counts device pixels: y = 30 at scale 2 is the boundary at 60, and the row above it is 59.
  EXPECT_EQ(Ink(p, 100).bottom, 59);
}

TEST(DrawText, WrapsAtTheWidthOntoLinesTextHeightApart) {
  auto p = canvas(200, 100);
  Graphics& g = p->Graphics();
  const QString text = QStringLiteral("HHH HHH");
  const double one = g.TextWidth(QStringLiteral("HHH"));
  // Two points more than one HHH is too little for the space and the second HHH, so the text
  // breaks at the space into two lines.
  EXPECT_DOUBLE_EQ(g.TextHeight(text, one + 2), 2 * g.TextHeight());
  g.DrawText(text, 0, 20, one + 2);
  const InkBox box = Ink(p, 100);
  // y gives the first baseline only; the second lies TextHeight below. With a line height of 14,
  // for example, it would be at 34 and the last inked row would be 33.
  EXPECT_EQ(box.bottom, int(std::lround(20 + g.TextHeight())) - 1) << "second baseline one line lower";
  EXPECT_LE(box.right, int(one) + 1);
}

TEST(DrawText, TextAsWideAsTheWrapWidthStaysOnOneLine) {
  auto p = canvas(200, 100);
  Graphics& g = p->Graphics();
  for (const QString& text : {QStringLiteral("Centred caption"), QStringLiteral("W.W.W."),
                              QStringLiteral("Ünïcödé text")}) {
    // The measured width goes straight back in as the wrap width. If wrapping measured even a
    // fraction more than TextWidth, a caption in a box of exactly its own width would spill onto a
    // second line.
    const double w = g.TextWidth(text);
    EXPECT_DOUBLE_EQ(g.TextHeight(text, w), g.TextHeight()) << text.toStdString();
  }
}

TEST(DrawText, LineBreaksStartNewLinesAndAWordWiderThanTheWidthIsBroken) {
  auto p = canvas(200, 100);
  Graphics& g = p->Graphics();
  // Three breaks make four lines, with the carriage return and line feed pair counted once. In the
  // next check the empty line between two breaks takes its full height.
  EXPECT_DOUBLE_EQ(g.TextHeight(QStringLiteral("a\nb\r\nc\rd"), 0), 4 * g.TextHeight());
  EXPECT_DOUBLE_EQ(g.TextHeight(QStringLiteral("a\n\nb"), 0), 3 * g.TextHeight());
  EXPECT_DOUBLE_EQ(g.TextHeight(QString(), 50), g.TextHeight()) << "at least one line";
  const QString word = QStringLiteral("Supercalifragilistic");
  // At a third of its width the word needs three lines or more, depending on where whole
  // characters fit, hence a lower bound instead of an exact height.
  EXPECT_GT(g.TextHeight(word, g.TextWidth(word) / 3), 2 * g.TextHeight());
}

TEST(DrawText, CondenseShortensOneLineWithAnEllipsis) {
  auto p = canvas(300, 40);
  Graphics& g = p->Graphics();
  const QString text = QStringLiteral("A caption that is far too long for its place");
  const double limit = 80;
  g.DrawText(text, 10, 20, limit, true);
  // A threshold of 60 counts fainter pixels than the 100 used above, so lightly covered dots at
  // the right end are still found.
  const InkBox box = Ink(p, 60);
  // The limit is a width from x = 10, not a right edge: the ink may reach 90 and has to get past
  // 75.
  EXPECT_LE(box.right, 10 + int(limit));
  EXPECT_GT(box.right, 10 + int(limit) - 15) << "uses the room it has";
  EXPECT_LT(box.bottom, 20 + int(g.FontDescent()) + 1) << "one line only";
  // A text that fits is drawn whole.
  auto q = canvas(300, 40);
  q->Graphics().DrawText(QStringLiteral("Short"), 10, 20, 200, true);
  auto r = canvas(300, 40);
  r->Graphics().DrawText(QStringLiteral("Short"), 10, 20);
  EXPECT_EQ(q->ToData(), r->ToData());
}

TEST(DrawText, UsesTheBrushAndTheColour) {
  auto p = canvas(100, 40);
  Graphics& g = p->Graphics();
  g.DrawingColor(kRed);
  g.FontSize(30);
  g.DrawText(QStringLiteral("I"), 10, 30);
  // At size 30 the stem is wide enough to have fully covered pixels. The threshold of 250 leaves
  // out the blended edges, so the middle of the box is the pure colour.
  const InkBox box = Ink(p, 250);
  ASSERT_FALSE(box.Empty());
  EXPECT_EQ(PixelAt(p, (box.left + box.right) / 2, (box.top + box.bottom) / 2), kRed);
}

// ---- A Graphics kept while the application's font changes ---------------------------------

// The font settings of a measuring surface kept between uses.
struct KeptFontCase {
  const char* name;
  const char* fontName;  // "System": the application's family
  double size;           // 0: the application's size
  // False only if both family and size are set; leaving either one to the application is enough to
  // make the measures change with it.
  bool followsTheApplication;
};

// GoogleTest finds this overload by argument type and prints the case's name instead of the bytes
// of the struct.
void PrintTo(const KeptFontCase& c, std::ostream* os) { *os << c.name; }

class KeptGraphics : public ::testing::TestWithParam<KeptFontCase> {
 protected:
  // Runs after a failed test too, so the changed application font doesn't reach the tests that
  // follow.
  void TearDown() override { QApplication::setFont(font_); }
  static void Settings(Graphics& g, const KeptFontCase& c) {
    g.FontName(QString::fromLatin1(c.fontName));
    g.FontSize(c.size);
  }
  // Its measures, and the pixels of a caption it draws.
  static std::string Measures(Graphics& g) {
    // std::to_string writes six decimals, so equal texts mean measures equal to about a millionth.
    return std::to_string(g.TextWidth(QStringLiteral("Measured caption"))) + " " + std::to_string(g.TextHeight()) +
           " " + std::to_string(g.FontAscent());
  }
  static QByteArray Drawn(const Ref<Picture>& p) {
    // Draws onto the picture as well as reading it, so two results can be compared only if both
    // pictures held the same before the call.
    p->Graphics().DrawText(QStringLiteral("Drawn caption"), 4, 20);
    return p->ToData();
  }

 private:
  // Initialised when the fixture is constructed, before the test body can change the font.
  QFont font_ = QApplication::font();
};

// Measured and drawn after the change as a surface made after it; a font
// whose family and size are both set measures as before.
TEST_P(KeptGraphics, MeasuresAndDrawsAsANewSurfaceAfterTheApplicationsFontChanged) {
  const KeptFontCase& c = GetParam();
  auto kept = canvas(200, 30);
  Settings(kept->Graphics(), c);
  const std::string before = Measures(kept->Graphics());

  // Family and size both change, so a case that follows the application in only one of them must
  // still notice.
  QFont larger(QStringLiteral("Liberation Serif"));
  larger.setPixelSize(19);
  QApplication::setFont(larger);

  auto fresh = canvas(200, 30);
  Settings(fresh->Graphics(), c);
  EXPECT_EQ(Measures(kept->Graphics()), Measures(fresh->Graphics()));
  auto freshPixels = canvas(200, 30);
  Settings(freshPixels->Graphics(), c);
  EXPECT_EQ(Drawn(kept), Drawn(freshPixels));
  if (c.followsTheApplication) {
    // If the new font changed nothing, kept and fresh would agree anyway and the checks above
    // would prove nothing; this one makes sure that the measures moved.
    EXPECT_NE(Measures(fresh->Graphics()), before) << "the change shows nowhere";
  } else {
    EXPECT_EQ(Measures(kept->Graphics()), before);
  }
}

const KeptFontCase kKeptFontCases[] = {
    {"SystemFamilyAndSize", "System", 0, true},
    {"SystemFamilyOwnSize", "System", 12, true},
    {"OwnFamilyApplicationSize", "DejaVu Sans Mono", 0, true},
    {"OwnFamilyAndSize", "DejaVu Sans Mono", 12, false},
};

// GoogleTest accepts only letters, digits and underscores in these names and wants them unique,
// which the name of each case has to respect.
INSTANTIATE_TEST_SUITE_P(Fonts, KeptGraphics, ::testing::ValuesIn(kKeptFontCases),
                         [](const ::testing::TestParamInfo<KeptFontCase>& info) { return std::string(info.param.name); });

}  // namespace
