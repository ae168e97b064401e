// Painting at the program's scale factor (1, and 2 in the run at 2): both
// looks, the owner's background events, the value widgets, the disclosure
// marks, the pictures' sizes and the colour swatch.

#include "tests/controls/propertylist/PropertyListTestHelpers.h"

#include "foundation/colors/KestovaColors.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <QApplication>
#include <QPalette>

#include <gtest/gtest.h>

using namespace propertylisttest;
using fw::Color;

namespace {

// The fill of a selected row in the light and dark looks; the custom style replaces it.
const Color kSelected = Color::RGB(0x42, 0x86, 0xF4);
const Color kWhite = Color::RGB(255, 255, 255);
const Color kBlack = Color::RGB(0, 0, 0);
const Color kGrey = Color::RGB(0xE1, 0xE1, 0xE1);
const Color kLine = Color::RGB(0xC8, 0xC8, 0xC8);
// The same colour as the "Fill" row's #00C800, since 0xC8 is 200. The owner's background events
// paint with it too.
const Color kGreen = Color::RGB(0, 200, 0);

// A dark application palette for the life of the scope.
class DarkPalette {
 public:
  // The palette belongs to the whole application, so the old one is copied before anything
  // changes.
  DarkPalette() : previous_(QApplication::palette()) {
    QPalette p = previous_;
    p.setColor(QPalette::Window, QColor(40, 40, 40));
    p.setColor(QPalette::WindowText, QColor(230, 230, 230));
    p.setColor(QPalette::Dark, QColor(15, 15, 15));
    QApplication::setPalette(p);
  }
  // Restoring in the destructor also covers a test that leaves early through a failed ASSERT;
  // otherwise the later tests would paint dark.
  ~DarkPalette() { QApplication::setPalette(previous_); }

 private:
  QPalette previous_;
};

// Rows: 0 section "Look", 1 Normal "Plain", 2 Integer "Count", 3 Color
// "Fill" (green), 4 Boolean "Flag" False, 5 Picture "Photo" (red 2 x 2).
class Painted : public PropertyListTest {
 protected:
  void SetUp() override {
    // The base fixture is set up first, before NewList makes the list that the rest of this method
    // fills.
    PropertyListTest::SetUp();
    NewList();
    auto photo = Row("Photo", "", Types::Picture);
    auto red = fw::New<fw::Picture>(2, 2);
    red->Graphics().DrawingColor(Color::RGB(255, 0, 0));
    red->Graphics().FillRectangle(0, 0, 2, 2);
    photo->ValuePicture(red);
    PropertyListHeader::Create("Look", list, true)->Children = {
        Row("Plain", "", Types::Normal), Row("Count", "3", Types::Integer), Row("Fill", "#00C800", Types::Color),
        Row("Flag", "False", Types::Boolean), photo};
    list->Reload();
    // One section and its five rows make 6. The tests address rows by number, and a failed ASSERT
    // in SetUp keeps the test body from running on a wrong layout.
    ASSERT_EQ(list->ListCount(), 6);
  }
  // The colour at (dx, dy) points inside cell (row, column).
  Color At(const QImage& image, int64_t row, int column, double dx, double dy) {
    // Cells are measured in points and the grabbed image in pixels. At scale 2 a place 10 points
    // across is read 20 pixels across.
    const QPointF p = CellPoint(row, column, dx, dy);
    const double s = kestova::test::CurrentScale();
    return Pixel(image, p.x() * s, p.y() * s);
  }
  // The colour past the last row (row 5), under the value column.
  Color Below(const QImage& image) {
    // One and a half row heights from the top of row 5 is 48 points, which is 16 points below its
    // bottom edge.
    const QPointF p = CellPoint(5, 1, 20, H * 1.5);
    const double s = kestova::test::CurrentScale();
    return Pixel(image, p.x() * s, p.y() * s);
  }
  // Widths come from the list's own layout, so the sample points follow the columns if their sizes
  // change.
  double W(int column) { return list->CellBounds(1, column)->Width; }
  // The height of a row in points; the sample points for middles and bottom lines are all worked
  // out from it.
  static constexpr double H = 32;
};

TEST_F(Painted, LightSelectedRowWhiteAroundAndGreyGutter) {
  list->ListIndex(1);
  const QImage image = Grab();
  // Six points from the right edge and three from the top is bare background, away from the text
  // and the bottom line.
  EXPECT_EQ(At(image, 1, 0, W(0) - 6, 3), kSelected) << "name cell";
  EXPECT_EQ(At(image, 1, 1, W(1) - 6, 3), kSelected) << "value cell";
  EXPECT_EQ(At(image, 1, 2, 3, 3), kSelected) << "trailing cell";
  EXPECT_EQ(At(image, 1, 0, 10, H / 2), kGrey) << "the gutter stays grey";
  EXPECT_EQ(At(image, 1, 0, 28.5, H / 2), kLine) << "the gutter's line";
  // Half a point up from the bottom falls inside the line at both scales: at scale 2, 31.5 becomes
  // 63, the last of the row's 64 pixel lines.
  EXPECT_EQ(At(image, 1, 0, W(0) / 2, H - 0.5), kLine) << "the name cell's bottom line";
  EXPECT_EQ(At(image, 2, 0, W(0) - 6, 3), kWhite) << "an unselected row";
  EXPECT_EQ(At(image, 2, 1, W(1) - 6, 3), kWhite);
  EXPECT_EQ(At(image, 0, 1, W(1) / 2, H / 2), kGrey) << "the section row";
  EXPECT_EQ(At(image, 0, 1, W(1) / 2, 0.5), kLine) << "its top line";
  EXPECT_EQ(At(image, 0, 2, 5, H - 0.5), kLine) << "its bottom line";
  EXPECT_EQ(Below(image), kWhite) << "past the last row";
}

TEST_F(Painted, ASelectedSectionRowLooksTheSame) {
  list->ListIndex(0);
  const QImage image = Grab();
  // The section is selected here, yet its cells keep the grey and do not take the selection
  // colour.
  EXPECT_EQ(At(image, 0, 1, W(1) / 2, H / 2), kGrey);
  EXPECT_EQ(At(image, 0, 2, 5, H / 2), kGrey);
}

TEST_F(Painted, SelectedTextIsWhiteHelveticaFourteen) {
  list->ListIndex(1);
  auto picture = fw::Picture::BitmapForCaching(100, H, 1);
  fw::Graphics& g = picture->Graphics();
  // The text painter is called directly on a bitmap. It answers false after setting colour and
  // font, and those settings, left on the graphics, are what the next lines read.
  EXPECT_FALSE(list->lbBody()->PaintCellText(g, 1, 1, 4, 20)) << "the list box draws the value text";
  EXPECT_EQ(g.DrawingColor(), kWhite);
  EXPECT_EQ(g.FontName(), "Helvetica");
  EXPECT_EQ(g.FontSize(), 14);
  // The same graphics still holds the white of the selected cell, so black here shows that the
  // painter sets the colour for each cell and does not rely on what it finds.
  list->lbBody()->PaintCellText(g, 2, 0, 4, 20);
  EXPECT_EQ(g.DrawingColor(), kBlack) << "an unselected name";
  EXPECT_FALSE(g.Bold());
}

TEST_F(Painted, TheCustomStyleTakesEveryColourFromItsProperties) {
  list->LockUpdate();
  list->CustomStyle(true);
  // Every property gets a colour of its own, so a cell that reads the wrong property fails the
  // comparison.
  list->NameBGColor(Color::RGB(10, 20, 30));
  list->NameBGHighlight(Color::RGB(40, 50, 60));
  list->ValueBGColor(Color::RGB(70, 80, 90));
  list->ValueBGHighlight(Color::RGB(100, 110, 120));
  list->HeaderBGColor(Color::RGB(130, 140, 150));
  list->UnusedBGColor(Color::RGB(160, 170, 180));
  list->NameTextColor(Color::RGB(1, 1, 1));
  list->UnlockUpdate();
  list->ListIndex(1);
  const QImage image = Grab();
  EXPECT_EQ(At(image, 1, 0, W(0) - 6, 3), Color::RGB(40, 50, 60));
  EXPECT_EQ(At(image, 1, 1, W(1) - 6, 3), Color::RGB(100, 110, 120));
  EXPECT_EQ(At(image, 2, 0, W(0) - 6, 3), Color::RGB(10, 20, 30));
  // The trailing cell has no property of its own and takes the value cell's background.
  EXPECT_EQ(At(image, 2, 2, 3, 3), Color::RGB(70, 80, 90));
  EXPECT_EQ(At(image, 1, 0, 10, H / 2), Color::RGB(130, 140, 150)) << "the gutter takes the header colour";
  EXPECT_EQ(At(image, 0, 1, W(1) / 2, H / 2), Color::RGB(130, 140, 150));
  EXPECT_EQ(At(image, 0, 1, W(1) / 2, 0.5), kLine) << "the section's lines stay";
  EXPECT_EQ(Below(image), Color::RGB(160, 170, 180));
  auto picture = fw::Picture::BitmapForCaching(100, H, 1);
  list->lbBody()->PaintCellText(picture->Graphics(), 1, 0, 4, 20);
  // In the standard look selected text turns white; here NameTextColor holds for selected rows
  // too.
  EXPECT_EQ(picture->Graphics().DrawingColor(), Color::RGB(1, 1, 1)) << "selected text keeps its colour";
}

TEST_F(Painted, DarkAppearance) {
  // The dark palette has to be in place before the grab and before the system colours are read
  // below, and it lasts until the test ends.
  DarkPalette dark;
  // If the palette were not taken as dark, the checks below would measure the light look, so the
  // test stops here.
  ASSERT_TRUE(KestovaColors::SystemAware::IsDarkMode(false));
  list->ListIndex(1);
  const QImage image = Grab();
  const Color fill = Color::FillColor();
  EXPECT_EQ(At(image, 1, 0, W(0) - 6, 3), kSelected);
  // The window colour of the dark palette is 40 in each channel, and 40 + 50 gives 90.
  EXPECT_EQ(At(image, 2, 0, W(0) - 6, 3), Color::RGB(90, 90, 90)) << "the fill lightened by 50";
  EXPECT_EQ(At(image, 2, 0, 10, H / 2), fill) << "the gutter";
  EXPECT_EQ(At(image, 2, 0, W(0) / 2, H - 0.5), Color::DarkBevelColor());
  EXPECT_EQ(At(image, 0, 1, W(1) / 2, H / 2), KestovaColors::SystemAware::BackgroundControlDisabled());
  EXPECT_EQ(At(image, 0, 1, W(1) / 2, 0.5), kBlack) << "the section's lines";
  EXPECT_EQ(At(image, 5, 1, W(1) / 2, H - 0.5), kLine) << "a picture cell's line in both looks";
  EXPECT_EQ(Below(image), fill) << "past the last row";
}

TEST_F(Painted, BackgroundEventsAnsweringTrueLeaveTheFillToTheOwner) {
  const auto paintGreen = [](fw::Graphics& g) {
    g.DrawingColor(kGreen);
    g.FillRectangle(0, 0, g.Width(), g.Height());
    // True tells the list that the background is done, so it leaves out its own fill but still
    // draws its lines and the gutter.
    return true;
  };
  list->NameBackgroundPaint = [&](fw::Graphics& g, bool) { return paintGreen(g); };
  list->ValueBackgroundPaint = [&](fw::Graphics& g, bool) { return paintGreen(g); };
  list->HeaderBackgroundPaint = [&](fw::Graphics& g) { return paintGreen(g); };
  list->UnusedBackgroundPaint = [&](fw::Graphics& g) { return paintGreen(g); };
  const QImage image = Grab();
  EXPECT_EQ(At(image, 1, 0, W(0) - 6, 3), kGreen);
  // The order of painting matters: the owner's fill covers the whole cell, and the gutter and
  // lines come after it. Drawn the other way round, they would vanish under the green.
  EXPECT_EQ(At(image, 1, 0, 10, H / 2), kGrey) << "the gutter is drawn over the owner's fill";
  EXPECT_EQ(At(image, 1, 0, W(0) / 2, H - 0.5), kLine);
  EXPECT_EQ(At(image, 1, 1, W(1) - 6, 3), kGreen);
  EXPECT_EQ(At(image, 0, 1, W(1) / 2, H / 2), kGreen);
  EXPECT_EQ(At(image, 0, 1, W(1) / 2, 0.5), kLine) << "the section's lines are still drawn";
  EXPECT_EQ(Below(image), kGreen);
}

TEST_F(Painted, ValueWidgetsInTheTrailingCell) {
  const QImage image = Grab();
  const double cx = W(2) / 2, cy = H / 2;
  EXPECT_EQ(At(image, 1, 2, cx, cy), kWhite) << "a Normal row has none";
  EXPECT_EQ(At(image, 2, 2, cx, cy), kBlack) << "the number sign's square, in the text colour";
  EXPECT_EQ(At(image, 3, 2, cx, cy), kGreen) << "the colour's swatch";
  EXPECT_EQ(At(image, 4, 2, cx, cy), kBlack) << "the empty box of False";
  // In a row of 32 points a picture of 16 starts at (32 - 16) / 2 = 8, so 2 points down is still
  // background.
  EXPECT_EQ(At(image, 2, 2, cx, 2), kWhite) << "centred: clear above the 16-point picture";
  EXPECT_EQ(At(image, 5, 1, W(1) / 2, H / 2), Color::RGB(255, 0, 0)) << "the picture fills the value cell";
}

TEST_F(Painted, AnEmptyColourShowsNoSwatchAndCustomRowsAreTheOwners) {
  int customPaints = 0;
  list->CustomIconPaint = [&](fw::Graphics&, const fw::Ref<PropertyListChild>& c) {
    // The event is raised only for the row of type Custom; a call for any other row fails on the
    // name.
    EXPECT_EQ(c->Name, "Mine");
    ++customPaints;
  };
  PropertyListHeader::Create("More", list, true)->Children = {Row("NoColour", "", Types::Color),
                                                              Row("Mine", "", Types::Custom)};
  // The six rows of the fixture are 0 to 5, so the new section is row 6, "NoColour" row 7 and
  // "Mine" row 8.
  list->Reload();
  const QImage image = Grab();
  // An empty text reads as black through ValueColor, so the painter has to tell empty from black
  // or a black swatch would show here.
  EXPECT_EQ(At(image, 7, 2, W(2) / 2, H / 2), kWhite);
  // The list may paint a cell more than once for one grab, so the count has only a lower bound.
  EXPECT_GE(customPaints, 1);
}

// ---- Disclosure marks and pictures ----------------------------------------------------------------------------

TEST_F(Painted, TheDisclosureBoxIsAQuarterInAndHalfTheHeight) {
  // The quarter is cut to whole pixels: 32 / 4 is 8, and 21 / 4 is 5.25 and gives 5. The side is
  // twice that cut number, so 10 for a height of 21.
  for (const auto& [height, box] : {std::pair{32.0, 8}, std::pair{21.0, 5}}) {
    auto picture = fw::Picture::BitmapForCaching(100, height, 1);
    // The results come back through these variables; starting at -1 makes one that was left unset
    // show up.
    int x = -1, y = -1, w = -1, h = -1;
    EXPECT_TRUE(list->lbBody()->PaintDisclosureWidget(picture->Graphics(), 0, x, y, w, h));
    EXPECT_EQ(x, box);
    EXPECT_EQ(y, box);
    EXPECT_EQ(w, 2 * box);
    EXPECT_EQ(h, 2 * box);
  }
}

TEST_F(Painted, MarksAreLargeFromOneAndAHalfButtonsAboveIt) {
  // The two limits differ at exactly 1.5: the marks are already large there, while the buttons are
  // still small and change only above it.
  EXPECT_EQ(list->disclosureMark(true, 1.49)->Width(), 16);
  EXPECT_EQ(list->disclosureMark(true, 1.5)->Width(), 32);
  EXPECT_EQ(list->initButtons(1.5).Edit->Width(), 16);
  EXPECT_EQ(list->initButtons(1.51).Edit->Width(), 32);
  EXPECT_EQ(list->initButtons(2).Popup->Height(), 32);
}

TEST_F(Painted, PicturesAreTintedOncePerScaleAndColour) {
  const fw::Ref<fw::Picture> first = list->initButtons(1).Checked;
  // The references are compared, not the pixels, so an equal picture made anew would fail.
  EXPECT_EQ(list->initButtons(1).Checked, first) << "not made again for the next paint";
  list->CustomStyle(true);
  list->IconColor(Color::RGB(200, 0, 0));
  const fw::Ref<fw::Picture> red = list->initButtons(1).Unchecked;
  // The scale is the same as before, so the colour has to be part of what decides whether a kept
  // picture still fits.
  EXPECT_NE(list->initButtons(1).Checked, first);
  EXPECT_EQ(Color::FromQColor(red->ToQImage().pixelColor(7, 7)), Color::RGB(200, 0, 0));
  // Tinting replaces the colour of a pixel and keeps its alpha; a tint that made every pixel
  // opaque would turn the shadow solid.
  EXPECT_EQ(red->ToQImage().pixelColor(15, 15).alpha(), 70) << "the faint shadow keeps its transparency";
}

TEST_F(Painted, TheMarksShowExpandedAndCollapsed) {
  const QImage minus = list->disclosureMark(true, 1)->ToQImage();
  const QImage plus = list->disclosureMark(false, 1)->ToQImage();
  EXPECT_GT(minus.pixelColor(5, 7).alpha(), 200) << "the bar";
  // This point lies above the bar, where only the plus has ink, so it tells the two marks apart.
  EXPECT_EQ(minus.pixelColor(6, 5).alpha(), 0) << "no upright in the minus";
  EXPECT_GT(plus.pixelColor(6, 5).alpha(), 200) << "the plus's upright";
  EXPECT_EQ(minus.pixelColor(14, 14).alpha(), 0) << "outside the square";
}

struct SwatchCase {
  double scale;
  int side;
  TestList::SwatchShape shape;
};

// Each case gives a scale, the side of the picture in pixels and the shape expected inside it.
class Swatch : public PropertyListTest, public ::testing::WithParamInterface<SwatchCase> {};

TEST_P(Swatch, RoundedColourInsideTheBox) {
  const SwatchCase& c = GetParam();
  // The shape is checked first as plain arithmetic, without a list, so a wrong number shows apart
  // from a fault in the painting.
  EXPECT_EQ(TestList::swatchShape(c.scale, c.side, c.side), c.shape);
  NewList();
  const fw::Ref<fw::Picture> swatch = list->GetColorPicture(Color::RGB(0, 0, 255), c.scale);
  ASSERT_EQ(swatch->Width(), c.side);
  const QImage image = swatch->ToQImage();
  EXPECT_EQ(Color::FromQColor(image.pixelColor(c.side / 2, c.side / 2)), Color::RGB(0, 0, 255));
  // The colour starts at least 2 pixels in at every scale of the table, so pixel 1 belongs to the
  // frame.
  EXPECT_EQ(Color::FromQColor(image.pixelColor(1, c.side / 2)), kBlack) << "the box's frame";
}

// The shape follows the scale even where the side does not: from 1 to 1.5 the side stays 16, while
// the first number goes from 2 to 3 and the last from 4 to 6.
INSTANTIATE_TEST_SUITE_P(Table, Swatch,
                         ::testing::Values(SwatchCase{1, 16, {2, 2, 11, 11, 4}}, SwatchCase{1.5, 16, {3, 3, 10, 10, 6}},
                                           SwatchCase{2, 32, {4, 4, 24, 24, 8}}));

TEST(PropertyListColours, LightenAndDarkenByChannels) {
  // The amount is added to red, green and blue alone; the fourth channel stays 5.
  EXPECT_EQ(TestList::Lighten(Color::RGB(10, 20, 30, 5), 50), Color::RGB(60, 70, 80, 5));
  // 230 + 50 would be 280 and is held at 255, while the two zeros rise to 50, so a pure red turns
  // paler.
  EXPECT_EQ(TestList::Lighten(Color::RGB(230, 0, 0), 50), Color::RGB(255, 50, 50)) << "held to the range";
  // 10 - 50 is held at 0, so darkening and then lightening by the same amount need not give the
  // first colour back.
  EXPECT_EQ(TestList::Darken(Color::RGB(10, 100, 200), 50), Color::RGB(0, 50, 150));
}

}  // namespace
