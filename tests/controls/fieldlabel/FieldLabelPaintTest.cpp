// The field label's look at scale factors 1 and 2: the band, its
// separators and text, the clear button, the slot left for the field, the
// colours in each appearance, rounded corners, and what a release on the
// band or the clear button does.

#include "FieldLabelTestSupport.h"

#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopTextField.h"

#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

using namespace fieldlabeltest;
using fw::Color;
using Positions = KestovaFieldLabel::Positions;

// c drawn with transparency alpha over base.
QColor Over(Color c, int alpha, Color base) {
  const double a = (255 - alpha) / 255.0;
  auto mix = [&](int s, int d) { return int(std::lround(s * a + d * (1 - a))); };
  return QColor(mix(c.Red(), base.Red()), mix(c.Green(), base.Green()), mix(c.Blue(), base.Blue()));
}

bool Near(const QColor& a, const QColor& b, int tolerance = 2) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

fw::Ref<fw::Picture> Square(int side, Color color) {
  auto p = fw::New<fw::Picture>(side, side);
  p->Graphics().DrawingColor(color);
  p->Graphics().FillRectangle(0, 0, side, side);
  return p;
}

class PaintTest : public FieldLabelTest, public ::testing::WithParamInterface<double> {
 protected:
  // A 200 x 30 field label with a text field attached, at the scale factor.
  void SetUp() override {
    FieldLabelTest::SetUp();
    s = GetParam();
    label = Add<LabelProbe>(10, 10, 200, 30);
    field = Add<fw::DesktopTextField>(10, 100, 80, 22);
    label->Field(field);
    label->ClearClicked = [this] { ++clears; };
    label->LabelClicked = [this] { ++labelClicks; };
    Open();
    AtScale(s);
    // The width of "Untitled" at 12 points in pixels, and the band's width.
    T = TextWidth("Untitled", 12 * s);
    bw = fw::TruncToInt(6 * s + T);
  }
  // The first column from x on holding a dark pixel in rows 1 .. height - 2.
  static int FirstDarkColumn(const QImage& img, int from, int to) {
    for (int x = from; x < to; ++x)
      for (int y = 1; y < img.height() - 1; ++y)
        if (IsDark(img.pixelColor(x, y))) return x;
    return -1;
  }
  // A point inside the cross: 190 at scale 2 as in the design, its middle at 1.
  double CrossX() const { return s == 2 ? 190 : 184; }
  // The columns left of limit in the first row holding the colour there:
  // first and last.
  static std::pair<int, int> ColumnsOf(const QImage& img, const QColor& c, int limit) {
    for (int y = 0; y < img.height(); ++y) {
      int first = -1, last = -1;
      for (int x = 0; x < limit; ++x)
        if (img.pixelColor(x, y) == c) {
          if (first < 0) first = x;
          last = x;
        }
      if (first >= 0) return {first, last};
    }
    return {-1, -1};
  }
  QColor At(const QImage& img, double x, double y) const {
    return img.pixelColor(fw::TruncToInt(x), fw::TruncToInt(y));
  }

  double s = 1, T = 0;
  int bw = 0;
  LabelProbe* label = nullptr;
  fw::DesktopTextField* field = nullptr;
  int clears = 0, labelClicks = 0;
};

TEST_P(PaintTest, DefaultsBandClearButtonAndSlot) {
  const QImage img = Shot(label);
  ASSERT_EQ(img.size(), QSize(int(200 * s), int(30 * s)));
  const auto& l = label->layout();
  EXPECT_EQ(l.labelBounds, fw::Rect(0, 0, bw, 30 * s));
  EXPECT_EQ(l.clearBounds, fw::Rect(200 * s - 8 * s - 12, 11 * s, 8 * s, 8 * s));  // (180, 11) and (372, 22)
  EXPECT_DOUBLE_EQ(l.fieldLeft, (bw + 4) / s);
  // The slot ends at 180 points: where the cross begins at scale 1, 6 points before it at 2.
  EXPECT_DOUBLE_EQ(l.fieldLeft + l.fieldWidth, 180);
  if (s == 1) {
    EXPECT_DOUBLE_EQ(l.fieldLeft, 10 + (bw - 6));
    EXPECT_DOUBLE_EQ(l.fieldWidth, 170 - (bw - 6));
  }

  const QColor border = Over(kDarkBevel, 100, kFill);
  // Band fill, its separators at 0 and bw - sf (the left one under the border).
  EXPECT_EQ(At(img, 2 * s, 2 * s), Q(kFill));
  EXPECT_TRUE(Near(At(img, bw - s, 15 * s), border)) << bw;
  EXPECT_EQ(At(img, bw - s - 1, 2 * s), Q(kFill));
  EXPECT_EQ(At(img, bw, 15 * s), QColor(255, 255, 255));
  // The text at the inner margin, in the platform text colour.
  const int first = FirstDarkColumn(img, 1, bw - fw::TruncToInt(s));
  EXPECT_GE(first, fw::TruncToInt(3 * s));
  EXPECT_LE(first, fw::TruncToInt(3 * s) + 2 * s);
  // The cross: its strokes meet in the middle of its square, white around it.
  const fw::Rect& cross = l.clearBounds;
  EXPECT_EQ(At(img, cross.Left + cross.Width / 2, 15 * s), Q(kText));
  EXPECT_EQ(At(img, cross.Left - 1, 15 * s), QColor(255, 255, 255));
  EXPECT_EQ(At(img, cross.Right() + 1, 15 * s), QColor(255, 255, 255));
  // The border over the white field area.
  EXPECT_TRUE(Near(At(img, 100 * s, 0), Over(kDarkBevel, 100, Color::RGB(255, 255, 255))));
  EXPECT_EQ(At(img, 100 * s, 1), QColor(255, 255, 255));
}

TEST_P(PaintTest, ReleasesOnTheClearButtonAndTheBand) {
  field->Text("pear");
  testinput::Click(label, {CrossX(), 15});
  EXPECT_EQ(clears, 1);
  EXPECT_EQ(field->Text(), "");
  testinput::Click(label, {5, 25});
  EXPECT_EQ(labelClicks, 1);
  testinput::Click(label, {100, 15});  // the field area
  EXPECT_EQ(clears + labelClicks, 2);
}

// While disabled the clear button neither empties the read-only field nor
// reports.
TEST_P(PaintTest, TheClearButtonIsInertWhileDisabled) {
  field->Text("pear");
  label->Enabled(false);
  testinput::Click(label, {CrossX(), 15});
  EXPECT_EQ(clears, 0);
  EXPECT_EQ(field->Text(), "pear");
  testinput::Click(label, {5, 25});
  EXPECT_EQ(labelClicks, 1);
}

TEST_P(PaintTest, ClearClickedAlsoWithoutATextControl) {
  label->Field(nullptr);
  testinput::Click(label, {CrossX(), 15});
  EXPECT_EQ(clears, 1);
}

TEST_P(PaintTest, BandAtTheRight) {
  label->LabelPosition(Positions::Right);
  const QImage img = Shot(label);
  const auto& l = label->layout();
  const double bandLeft = 200 * s - bw;
  EXPECT_EQ(l.labelBounds, fw::Rect(bandLeft, 0, bw, 30 * s));
  EXPECT_EQ(l.clearBounds.Left, 200 * s - 8 * s - 12 - bw);
  EXPECT_DOUBLE_EQ(l.fieldLeft, 4 / s);
  if (s == 1) {
    EXPECT_DOUBLE_EQ(l.fieldWidth, 176 - bw);
  }
  EXPECT_EQ(At(img, bandLeft + 2 * s, 2 * s), Q(kFill));
  EXPECT_EQ(At(img, bandLeft - 1, 2 * s), QColor(255, 255, 255));
  // Inside the band only LabelClicked, inside the cross only ClearClicked.
  testinput::Click(label, {(bandLeft + bw / 2.0) / s, 15});
  EXPECT_EQ(labelClicks, 1);
  EXPECT_EQ(clears, 0);
  testinput::Click(label, {(l.clearBounds.Left + 4 * s) / s, 15});
  EXPECT_EQ(labelClicks, 1);
  EXPECT_EQ(clears, 1);
}

// No band: no LabelClicked anywhere, the empty band's corner included.
TEST_P(PaintTest, NoBand) {
  for (int variant = 0; variant < 2; ++variant) {
    if (variant == 0) label->LabelWidth(0);
    else {
      label->LabelWidth(-1);
      label->Label("");
    }
    const auto& l = label->layout();
    EXPECT_EQ(l.labelBounds, fw::Rect());
    EXPECT_DOUBLE_EQ(l.fieldLeft, 4);
    EXPECT_DOUBLE_EQ(l.fieldWidth, 200 - 8 - 16);
    EXPECT_EQ(At(Shot(label), 2 * s, 2 * s), QColor(255, 255, 255));
    testinput::Click(label, {0, 0});
    testinput::Click(label, {2, 15});
    EXPECT_EQ(labelClicks, 0);
  }
}

// A narrower LabelWidth cuts the text at the band's edge.
TEST_P(PaintTest, LabelWidthCutsTheText) {
  label->LabelWidth(50);
  label->Label("A label much wider than fifty points");
  const QImage img = Shot(label);
  const int band = fw::TruncToInt(56 * s);
  EXPECT_EQ(label->layout().bandWidth, band);
  EXPECT_NE(FirstDarkColumn(img, 1, band), -1);
  for (int x = band; x < band + 4; ++x)
    for (int y = 1; y < img.height() - 1; ++y) ASSERT_EQ(img.pixelColor(x, y), QColor(255, 255, 255)) << x;
}

// An empty label with an icon: a band of the icon and two margins, the
// icon at the inner margin.
TEST_P(PaintTest, IconOnlyBand) {
  label->Label("");
  label->Icon(Square(16, Color::RGB(200, 0, 0)));
  const QImage img = Shot(label);
  EXPECT_EQ(label->layout().bandWidth, fw::TruncToInt(6 * s + 16));
  const int x = fw::TruncToInt(3 * s);
  EXPECT_EQ(ColumnsOf(img, QColor(200, 0, 0), img.width()), std::make_pair(x, x + 15));
}

TEST_P(PaintTest, ShiftIconTakesTheBandTextColour) {
  label->Label("");
  label->SystemColors(false);
  label->ShiftIcon(true);
  auto icon = Square(16, Color::RGB(0, 0, 0));
  icon->Graphics().DrawingColor(Color::RGB(255, 255, 255));
  icon->Graphics().FillRectangle(8, 0, 8, 16);  // the right half white
  label->Icon(icon);
  const QImage img = Shot(label);
  // Black became the band text colour; white vanished into the band.
  const int x = fw::TruncToInt(3 * s);
  EXPECT_EQ(ColumnsOf(img, QColor(255, 255, 255), label->layout().bandWidth), std::make_pair(x, x + 7));
}

// BorderRadius counts points: 8 gives 16-pixel arcs at scale 2. Outside
// them the picture is clear, so what lies under the frame shows.
TEST_P(PaintTest, RoundedCorners) {
  label->BorderRadius(8);
  const QImage img = label->Repaint()->ToQImage();
  EXPECT_EQ(img.pixelColor(0, 0).alpha(), 0);
  EXPECT_EQ(img.pixelColor(fw::TruncToInt(8 * s), fw::TruncToInt(8 * s)).alpha(), 255);
  // (1, 1) lies outside a 16-pixel arc and inside an 8-pixel one.
  if (s == 2) {
    EXPECT_LT(img.pixelColor(1, 1).alpha(), 30);
  } else {
    EXPECT_GT(img.pixelColor(1, 1).alpha(), 100);
  }
  EXPECT_EQ(img.pixelColor(img.width() - 1, 0).alpha(), 0);
  EXPECT_EQ(img.pixelColor(100, 0).alpha(), 255);
}

INSTANTIATE_TEST_SUITE_P(Scales, PaintTest, ::testing::Values(1.0, 2.0),
                         [](const auto& info) { return info.param == 1 ? "x1" : "x2"; });

// ---------------------------------------------------------------------------
// Colours
// ---------------------------------------------------------------------------

struct ColorCase {
  const char* name;
  bool system, dark, enabled;
  QColor area, band, border;  // the border over the field area
};

class ColorsTest : public FieldLabelTest, public ::testing::WithParamInterface<ColorCase> {};

TEST_P(ColorsTest, AreaBandAndBorder) {
  const ColorCase& c = GetParam();
  auto* label = Add<LabelProbe>(10, 10, 200, 30);
  auto* field = Add<fw::DesktopTextField>(10, 100, 80, 22);
  label->Field(field);
  label->SystemColors(c.system);
  label->FieldBackColor(Color::RGB(250, 240, 230));
  label->Enabled(c.enabled);
  Open();
  AtScale(1);
  QApplication::setPalette(Palette(c.dark));
  QCoreApplication::processEvents();
  const QImage img = Shot(label);
  EXPECT_EQ(img.pixelColor(100, 15), c.area);
  EXPECT_EQ(img.pixelColor(2, 2), c.band);
  EXPECT_TRUE(Near(img.pixelColor(100, 0), c.border)) << img.pixelColor(100, 0).name().toStdString();
  // The field merges with the area.
  ASSERT_TRUE(field->BackgroundColor());
  EXPECT_EQ(Q(field->BackgroundColor()->Value()), c.area);
}

const QColor kWhite(255, 255, 255);

INSTANTIATE_TEST_SUITE_P(
    Table, ColorsTest,
    ::testing::Values(
        ColorCase{"System", true, false, true, kWhite, Q(kFill), Over(kDarkBevel, 100, Color::RGB(255, 255, 255))},
        // The dark appearance lightens the platform fill by 50.
        ColorCase{"SystemDark", true, true, true, QColor(90, 91, 92), QColor(40, 41, 42),
                  Over(kDarkBevel, 100, Color::RGB(90, 91, 92))},
        ColorCase{"SystemDisabled", true, false, false, QColor(0xEB, 0xEB, 0xEB), Q(kFill),
                  Over(kDarkBevel, 100, Color::RGB(0xEB, 0xEB, 0xEB))},
        ColorCase{"Custom", false, false, true, QColor(250, 240, 230), QColor(0x18, 0x9B, 0xDC), QColor(0, 0, 0)},
        // The appearance changes none of the custom colours.
        ColorCase{"CustomDark", false, true, true, QColor(250, 240, 230), QColor(0x18, 0x9B, 0xDC),
                  QColor(0, 0, 0)},
        ColorCase{"CustomDisabled", false, false, false, QColor(230, 220, 210), QColor(0x18, 0x9B, 0xDC),
                  QColor(0, 0, 0)}),
    [](const auto& info) { return std::string(info.param.name); });

// BorderColor only stores: the colour shows at the next repaint something
// else causes.
TEST_F(FieldLabelTest, BorderColorShowsWithTheNextRepaint) {
  auto* label = Add<LabelProbe>(10, 10, 200, 30);
  label->SystemColors(false);
  Open();
  AtScale(1);
  Shot(label);
  label->BorderColor(Color::RGB(0, 200, 0));
  label->FieldBackColor(Color::RGB(255, 255, 254));
  EXPECT_EQ(Shot(label).pixelColor(100, 0), QColor(0, 200, 0));
}

}  // namespace
