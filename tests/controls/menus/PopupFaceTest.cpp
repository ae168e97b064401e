/*
 * Paints the closed pop-up menu at scales 1 and 2 and judges its face by pixel colours: resting,
 * disabled, pressed and focused, with and without a chosen row. Make() places the menu, adds the
 * rows and opens the window; a test then sets the state, calls Render and samples places given in
 * points times s(). The tests of list cells skip the face and call the inner list's painters on an
 * off-screen picture, relying on Make() having put the separator at row 1.
 */
#include "controls/menus/KestovaPopupMenu.h"

#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"

#include "foundation/colors/KestovaColors.h"
#include "framework/core/Color.h"
#include "framework/graphics/Picture.h"

#include <QApplication>
#include <QColor>
#include <QImage>

#include <cstdlib>

namespace {

using kestova::test::ControlTest;
using kestova::test::ScaleScope;

// Compares red, green and blue one by one and leaves alpha out. With the default tolerance 0xD3
// (211) accepts 209 to 213.
bool Near(QColor a, fw::Color b, int tolerance = 2) {
  return std::abs(a.red() - b.Red()) <= tolerance && std::abs(a.green() - b.Green()) <= tolerance &&
         std::abs(a.blue() - b.Blue()) <= tolerance;
}

// Whether any pixel of the rectangle is (nearly) the colour.
bool Shows(const QImage& image, QRect area, fw::Color c, int tolerance = 8) {
  // QRect's bottom and right are the last pixels inside, hence the <=: the value area at scale 1
  // starts at 4, is 92 wide and runs to x 95.
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (Near(image.pixelColor(x, y), c, tolerance)) return true;
  return false;
}

class PopupFaceTest : public ControlTest, public ::testing::WithParamInterface<double> {
 protected:
  // 120 x 24 points with rows a, "-" and a wide row of capitals.
  KestovaPopupMenu* Make() {
    menu_ = Add<KestovaPopupMenu>(10, 20, 120, 24);
    menu_->AddRow({"MMMM"});
    menu_->AddRow({"-"});
    Open();
    return menu_;
  }
  double s() const { return GetParam(); }
  // A pixel of the background clear of text, chevron and outline.
  QColor Background(const QImage& image) const { return image.pixelColor(int(90 * s()), int(12 * s())); }
  // The value area, in pixels.
  QRect ValueArea() const { return QRect(int(4 * s()), int(4 * s()), int(92 * s()), int(16 * s())); }

  KestovaPopupMenu* menu_ = nullptr;
};

TEST_P(PopupFaceTest, RestingFaceIsAGradientFromGreyAtTheTopToWhite) {
  Make();
  const QImage image = Render(menu_, s());
  ASSERT_EQ(image.width(), int(120 * s()));
  ASSERT_EQ(image.height(), int(24 * s()));
  const int x = int(60 * s());
  const QColor top = image.pixelColor(x, int(2 * s()));
  const QColor bottom = image.pixelColor(x, int(21 * s()));
  // Both samples lie inside the gradient, not at its ends, so the tolerances are wide. The
  // accepted ranges, 210 to 230 here and 237 to 255 below, do not meet, so a flat fill cannot pass
  // both.
  EXPECT_TRUE(Near(top, fw::Color::RGB(0xDC, 0xDC, 0xDC), 10)) << top.name().toStdString();
  EXPECT_TRUE(Near(bottom, fw::Color::RGB(0xFF, 0xFF, 0xFF), 18)) << bottom.name().toStdString();
  EXPECT_LT(top.red(), bottom.red());
  // The corner outside the rounded rectangle stays the window's white.
  EXPECT_TRUE(Near(image.pixelColor(0, 0), fw::Color::RGB(255, 255, 255), 30));
}

TEST_P(PopupFaceTest, DisabledFaceIsGreyWithGreyText) {
  Make();
  menu_->ListIndex(0);
  menu_->Enabled(false);
  const QImage image = Render(menu_, s());
  EXPECT_TRUE(Near(Background(image), fw::Color::RGB(0xD3, 0xD3, 0xD3))) << Background(image).name().toStdString();
  // 169 plus or minus 6 stays clear of the background's 211, so the background alone cannot pass.
  EXPECT_TRUE(Shows(image, ValueArea(), fw::Color::RGB(0xA9, 0xA9, 0xA9), 6));
  EXPECT_FALSE(Shows(image, ValueArea(), fw::Color::RGB(0, 0, 0), 20));
}

TEST_P(PopupFaceTest, PressedFaceIsGreyWithBlackText) {
  Make();
  menu_->ListIndex(0);
  testinput::Press(menu_, {5, 5});
  const QImage image = Render(menu_, s());
  EXPECT_TRUE(Near(Background(image), fw::Color::RGB(0xD3, 0xD3, 0xD3)));
  EXPECT_TRUE(Shows(image, ValueArea(), fw::Color::RGB(0, 0, 0), 20));
  // The image is taken while the button is still down; the release has to come after it because a
  // release opens the menu.
  testinput::Release(menu_, {5, 5});
}

TEST_P(PopupFaceTest, FocusedFaceIsTheAccentWithWhiteText) {
  Make();
  menu_->AllowFocus(true);
  menu_->AllowFocusRing(true);
  menu_->ListIndex(0);
  menu_->SetFocus();
  QCoreApplication::processEvents();
  ASSERT_TRUE(menu_->HasFocus());
  const QImage image = Render(menu_, s());
  EXPECT_TRUE(Near(Background(image), KestovaColors::SystemAware::Accent()));
  EXPECT_TRUE(Shows(image, ValueArea(), fw::Color::RGB(255, 255, 255), 6));
}

TEST_P(PopupFaceTest, RestingTextIsBlack) {
  Make();
  menu_->ListIndex(0);
  EXPECT_TRUE(Shows(Render(menu_, s()), ValueArea(), fw::Color::RGB(0, 0, 0), 20));
}

TEST_P(PopupFaceTest, NoSelectionDrawsNoTextAndRaisesNoValuePaint) {
  Make();
  int raised = 0;
  menu_->ValuePaint = [&](fw::Graphics&, fw::Rect&) { return ++raised, false; };
  const QImage image = Render(menu_, s());
  EXPECT_EQ(raised, 0);
  EXPECT_FALSE(Shows(image, ValueArea(), fw::Color::RGB(0, 0, 0), 60));
  menu_->ListIndex(0);
  Render(menu_, s());
  EXPECT_GT(raised, 0);
}

TEST_P(PopupFaceTest, ANewTextOfTheChosenRowShowsAtTheNextPaint) {
  Make();
  menu_->ListIndex(0);
  const QImage before = Render(menu_, s());
  // No refresh is asked for, so the setter alone must make the next paint differ. Going back to
  // MMMM must then give the first image again, pixel for pixel.
  menu_->Row(0, "i");
  EXPECT_NE(Render(menu_, s()), before);
  menu_->Row(0, "MMMM");
  EXPECT_EQ(Render(menu_, s()), before);
}

TEST_P(PopupFaceTest, TextSizeZeroDrawsAt12) {
  Make();
  menu_->ListIndex(0);
  const QImage at0 = Render(menu_, s());
  menu_->TextSize(12);
  EXPECT_EQ(Render(menu_, s()), at0);
  // Shows that the size matters at all; without this a menu that ignored TextSize would pass the
  // comparison above.
  menu_->TextSize(20);
  EXPECT_NE(Render(menu_, s()), at0);
}

TEST_P(PopupFaceTest, TheChevronSitsRightOfTheValueAreaInBlack) {
  Make();
  // No row is chosen, so dark pixels found in the square cannot come from text. In points it spans
  // 102 to 114 of 120, while the value area ends at 96.
  const QImage image = Render(menu_, s());
  // The glyph square: right edge 6 points inside the face, centred.
  const QRect glyph(int((120 - 18) * s()), int(6 * s()), int(12 * s()), int(12 * s()));
  EXPECT_TRUE(Shows(image, glyph, fw::Color::RGB(0, 0, 0), 20));
  // Nothing dark right of it.
  EXPECT_FALSE(Shows(image, QRect(int(115 * s()), int(8 * s()), int(3 * s()), int(8 * s())),
                     fw::Color::RGB(0, 0, 0), 60));
}

TEST_P(PopupFaceTest, AFaceTooSmallForAValueAreaStillPaints) {
  // The 120 x 24 face leaves 92 x 16 for the value, 28 and 8 less than itself; by the same insets
  // 24 x 8 would leave -4 x 0.
  menu_ = Add<KestovaPopupMenu>(10, 20, 24, 8);
  menu_->AddRow({"a"});
  menu_->ListIndex(0);
  Open();
  const QImage image = Render(menu_, s());
  EXPECT_EQ(image.width(), int(24 * s()));
}

// ---- Cells of the list ------------------------------------------------------------------

TEST_P(PopupFaceTest, ASeparatorIsALineFrom5ToTheWidthLess10) {
  ScaleScope at(s());
  Make();
  menu_->ColumnCount(1);
  auto cell = fw::New<fw::Picture>(100, 20);
  fw::Graphics& g = cell->Graphics();
  int raised = 0;
  menu_->SeparatorPaint = [&](fw::Graphics&, int64_t, int) { return ++raised, false; };
  EXPECT_TRUE(menu_->menuListbox->CellBackgroundPaint(g, 1, 0));
  EXPECT_EQ(raised, 1);
  // The middle of a cell 20 pixels high falls between rows 9 and 10, so the darker of the two
  // counts.
  const auto dark = [&](int x) {
    return std::min(cell->Graphics().Pixel(x, 9).Red(), cell->Graphics().Pixel(x, 10).Red()) < 0xB0;
  };
  // The cell is 100 pixels wide at either scale and only the insets grow: the line runs from 5 to
  // 90 at scale 1 and from 10 to 80 at scale 2. The samples keep one or two pixels off its ends.
  const int x1 = int(5 * s()), x2 = int(100 - 10 * s());
  EXPECT_FALSE(dark(x1 - 2));
  EXPECT_TRUE(dark(x1 + 1));
  EXPECT_TRUE(dark(x2 - 2));
  EXPECT_FALSE(dark(x2 + 2));
}

TEST_P(PopupFaceTest, SeparatorPaintTrueLeavesTheFilledCellWithoutLine) {
  ScaleScope at(s());
  Make();
  auto cell = fw::New<fw::Picture>(100, 20);
  fw::Graphics& g = cell->Graphics();
  menu_->SeparatorPaint = [&](fw::Graphics& h, int64_t, int) {
    EXPECT_EQ(h.DrawingColor(), KestovaColors::SystemAware::BevelDark());
    return true;
  };
  EXPECT_TRUE(menu_->menuListbox->CellBackgroundPaint(g, 1, 0));
  const fw::Color fill = KestovaColors::SystemAware::BackgroundMenu();
  // x 50 lies on the stretch where the line would run at both scales, so the fill colour here
  // shows it was left out.
  EXPECT_EQ(g.Pixel(50, 10).Red(), fill.Red());
}

TEST_P(PopupFaceTest, CellPaintersReachTheOwnerOnlyForOrdinaryRows) {
  Make();
  int texts = 0, backgrounds = 0;
  menu_->CellTextPaint = [&](fw::Graphics&, int64_t, int, double, double) { return ++texts, true; };
  menu_->CellBackgroundPaint = [&](fw::Graphics&, int64_t, int) { return ++backgrounds, true; };
  auto cell = fw::New<fw::Picture>(100, 20);
  fw::Graphics& g = cell->Graphics();
  EXPECT_TRUE(menu_->menuListbox->CellTextPaint(g, 1, 0, 0.0, 0.0));
  EXPECT_EQ(texts, 0);
  EXPECT_TRUE(menu_->menuListbox->CellTextPaint(g, 0, 0, 0.0, 0.0));
  EXPECT_EQ(texts, 1);
  EXPECT_TRUE(menu_->menuListbox->CellBackgroundPaint(g, 0, 0));
  // Past the last row or column: the owner's, without looking at any text.
  EXPECT_TRUE(menu_->menuListbox->CellBackgroundPaint(g, 7, 0));
  // Row 1 is the separator, but column 3 does not exist, so this call goes to the owner; with (0,
  // 0) and (7, 0) it makes three.
  EXPECT_TRUE(menu_->menuListbox->CellBackgroundPaint(g, 1, 3));
  EXPECT_EQ(backgrounds, 3);
}

INSTANTIATE_TEST_SUITE_P(Scales, PopupFaceTest, ::testing::Values(1.0, 2.0));

}  // namespace
