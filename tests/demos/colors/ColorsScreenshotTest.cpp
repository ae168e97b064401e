// The function table drawn at scale factors 1 and 2 after a colour press,
// against a fully transparent comparison colour: the crossed box where a
// function has no colour, the bare checkerboard where the comparison colour
// shows, and the module list's swatches indented by depth.

#include "ColorDemoTestSupport.h"

#include "controls/colorpicker/KestovaColorPicker.h"
#include "demos/colors/wndColors.h"
#include "demos/colors/wndColorsInspectDict.h"
#include "framework/core/Dictionary.h"
#include "tests/support/ControlTest.h"

#include <QColor>
#include <QPointer>

using namespace colordemotest;

namespace {

const QColor kGreyPx(0x7F, 0x7F, 0x7F);
const QColor kWhitePx(255, 255, 255);
const QColor kBlackPx(0, 0, 0);

class ColorsScreenshot : public ColorDemoTest, public ::testing::WithParamInterface<double> {
 protected:
  // The pixel at (px, py) pixels from the top-left corner of a cell of the list.
  static QColor cellPixel(const QImage& image, KestovaListbox& list, int64_t row, int column, int px, int py) {
    const auto cell = list.CellBounds(row, column);
    const QPoint origin = list.lbBody()->mapTo(&list, QPoint(int(cell->Left), int(cell->Top)));
    const double scale = image.devicePixelRatio();
    return image.pixelColor(int(origin.x() * scale) + px, int(origin.y() * scale) + py);
  }
  // The control drawn at the scale factor, whatever factor the program runs under.
  static QImage grabAt(QWidget* control, double scale) {
    kestova::test::EffectiveScale at(scale);
    return control->grab().toImage();
  }
  static QImage picture(KestovaListbox& list, int64_t row, int column, const QImage& image) {
    const auto cell = list.CellBounds(row, column);
    const QPoint origin = list.lbBody()->mapTo(&list, QPoint(int(cell->Left), int(cell->Top)));
    const double scale = image.devicePixelRatio();
    return image.copy(int(origin.x() * scale), int(origin.y() * scale), int(cell->Width * scale),
                      int(cell->Height * scale));
  }
};

TEST_P(ColorsScreenshot, CrossedBoxesAndBareCheckerboardsInTheSwatchColumn) {
  const double scale = GetParam();
  auto* w = OpenFromCard<wndColors>(QStringLiteral("Colors"));
  ASSERT_NE(w, nullptr);
  KestovaListbox& modules = *w->lstColors();
  modules.Expanded(RowOf(modules, "Named"), true);
  PressCell(modules, RowOf(modules, "Gold"));
  w->kcpCompare()->ColorValue(fw::Color::RGB(0, 0, 0, 255));
  KestovaListbox& table = *w->lstFunctions();
  ASSERT_EQ(table.ListCount(), 22);
  table.ListIndex(-1);
  const QImage image = grabAt(&table, scale);
  const int s = int(5 * scale * scale);  // a square's side in pixels: 5 x the scale factor points
  const int frame = int(scale);          // the one-point black frame

  for (int n : {8, 10, 13, 14}) {
    SCOPED_TRACE(n);
    const QImage cell = picture(table, n - 1, 1, image);
    EXPECT_EQ(cell.pixelColor(0, cell.height() / 2), kBlackPx) << "the frame";
    EXPECT_EQ(cell.pixelColor(cell.width() / 2, frame + 1), kWhitePx) << "white above the crossing";
    int red = 0, grey = 0;
    for (int y = 0; y < cell.height(); ++y)
      for (int x = 0; x < cell.width(); ++x) {
        const QColor p = cell.pixelColor(x, y);
        red += p.red() > 200 && p.green() < 200 && p.green() == p.blue();  // the lines are smoothed
        grey += p == kGreyPx;
      }
    EXPECT_GT(red, 2 * cell.height()) << "two red diagonals";
    EXPECT_EQ(cell.pixelColor(cell.width() / 2, cell.height() / 2 - 1).red(), 255) << "the crossing";
    EXPECT_EQ(grey, 0) << "no checkerboard under the cross";
  }
  for (int n : {3, 9, 15, 16, 17}) {
    SCOPED_TRACE(n);
    const QImage cell = picture(table, n - 1, 1, image);
    EXPECT_EQ(cell.pixelColor(0, cell.height() / 2), kBlackPx) << "the frame";
    // The first square grey, then white, alternating along rows and columns.
    EXPECT_EQ(cell.pixelColor(frame, frame), kGreyPx);
    EXPECT_EQ(cell.pixelColor(s - 1, s - 1), kGreyPx);
    EXPECT_EQ(cell.pixelColor(s, frame), kWhitePx) << "the second column starts " << s << " pixels in";
    EXPECT_EQ(cell.pixelColor(frame, s), kWhitePx);
    EXPECT_EQ(cell.pixelColor(s, s), kGreyPx);
    EXPECT_EQ(cell.pixelColor(2 * s, frame), kGreyPx);
  }
  // Column 0 shows the chosen colour, Gold, in every row.
  const QColor gold(0xFF, 0xD7, 0x00);
  for (int64_t row : {0, 7, 15}) EXPECT_EQ(cellPixel(image, table, row, 0, 2 * s, s), gold) << row;
}

TEST_P(ColorsScreenshot, ModuleSwatchesStartTenPointsInPerLevel) {
  const double scale = GetParam();
  auto* w = OpenFromCard<wndColors>(QStringLiteral("Colors"));
  ASSERT_NE(w, nullptr);
  KestovaListbox& modules = *w->lstColors();
  modules.Expanded(RowOf(modules, "Material"), true);
  modules.Expanded(RowOf(modules, "Palettes"), true);
  modules.Expanded(RowOf(modules, "AndroidLolipop"), true);
  const int64_t first = RowOf(modules, "Background");
  const int64_t element = RowOf(modules, "Index 0");
  ASSERT_GE(first, 0);
  ASSERT_GE(element, 0);
  modules.ScrollPosition(first);
  const QImage image = grabAt(&modules, scale);
  const fw::Color background = modules.RowTag(first).ColorValue();
  const QColor swatch(background.Red(), background.Green(), background.Blue());
  // The white outline at 10 points, the colour inside it.
  EXPECT_EQ(cellPixel(image, modules, first, 0, int(10 * scale), int(12 * scale)), kWhitePx);
  EXPECT_EQ(cellPixel(image, modules, first, 0, int(20 * scale), int(12 * scale)), swatch);
  modules.ScrollPosition(element);
  const QImage second = grabAt(&modules, scale);
  const fw::Color e = modules.RowTag(element).ColorValue();
  EXPECT_EQ(cellPixel(second, modules, element, 0, int(20 * scale), int(12 * scale)), kWhitePx);
  EXPECT_EQ(cellPixel(second, modules, element, 0, int(30 * scale), int(12 * scale)),
            QColor(e.Red(), e.Green(), e.Blue()));
}

// The inspector's rows: a swatch over the checkerboard, a plate of the
// readable colour behind the bold text, and two frames on the selected row.
TEST_P(ColorsScreenshot, InspectorRowsShowPlatesFramesAndTheCheckerboard) {
  const double scale = GetParam();
  auto table = fw::New<fw::Dictionary>();
  table->Value("Navy", fw::Color::RGB(0, 0, 0x80));
  table->Value("Clear", fw::Color::RGB(255, 255, 0, 255));
  table->Value("Half", fw::Color::RGB(255, 0, 0, 128));
  QPointer<wndColorsInspectDict> inspector = new wndColorsInspectDict("Test", table);
  KestovaListbox& list = *inspector->lstMain();
  list.ListIndex(2);
  const QImage image = grabAt(&list, scale);
  const int s = int(5 * scale * scale);  // a square's side in pixels: 5 x the scale factor points
  const int pt = int(scale);             // one point in pixels

  // Down the middle of the cell, two points into the plate (its margin above
  // the text is four): white on navy.
  auto firstAfter = [&](int64_t row, const QColor& swatch) {
    const QImage cell = picture(list, row, 0, image);
    for (int y = 0; y < cell.height(); ++y) {
      const QColor p = cell.pixelColor(cell.width() / 2, y);
      if (p != swatch) return cell.pixelColor(cell.width() / 2, y + 2 * pt);
    }
    return swatch;
  };
  EXPECT_EQ(cellPixel(image, list, 0, 0, 10 * pt, 5 * pt), QColor(0, 0, 0x80));
  EXPECT_EQ(firstAfter(0, QColor(0, 0, 0x80)), kWhitePx) << "a white plate on a dark colour";

  // Fully transparent: the squares untouched; a light colour gets a black plate.
  const QImage clear = picture(list, 1, 0, image);
  EXPECT_EQ(clear.pixelColor(pt, pt), kGreyPx);
  EXPECT_EQ(clear.pixelColor(s + pt, pt), kWhitePx);
  EXPECT_EQ(clear.pixelColor(pt, s + pt), kWhitePx);
  int black = 0;
  for (int y = 0; y < clear.height(); ++y) black += clear.pixelColor(clear.width() / 2, y) == kBlackPx;
  EXPECT_GT(black, 8 * pt) << "the black plate";

  // The selected, half-transparent row: black outer and white inner frame,
  // the checkerboard showing through the red.
  const QImage half = picture(list, 2, 0, image);
  EXPECT_EQ(half.pixelColor(0, half.height() / 2), kBlackPx);
  EXPECT_EQ(half.pixelColor(pt, half.height() / 2), kWhitePx);
  const QColor overGrey = half.pixelColor(3 * pt, 3 * pt);
  const QColor overWhite = half.pixelColor(s + 2 * pt, 3 * pt);
  EXPECT_NE(overGrey, overWhite);
  EXPECT_GT(overGrey.red(), overGrey.green());
  EXPECT_GT(overWhite.red(), overWhite.green());
  // An unselected row has no frame.
  EXPECT_EQ(picture(list, 0, 0, image).pixelColor(0, half.height() / 2), QColor(0, 0, 0x80));
  delete inspector.data();
}

INSTANTIATE_TEST_SUITE_P(Scales, ColorsScreenshot, ::testing::Values(1.0, 2.0),
                         [](const auto& info) { return info.param == 1.0 ? std::string("x1") : std::string("x2"); });

}  // namespace
