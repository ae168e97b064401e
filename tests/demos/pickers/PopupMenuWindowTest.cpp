// The pop-up menu window opened from its card: the rows of both menus after
// opening, the red custom separator of the text menu's last row beside the
// default line of the first, and the colour menu's pictures at the scale
// factor of the run: nothing before a choice, after "Blue" a blue h x h
// swatch with the name h + 4 x the scale factor from the value area's left,
// and its open menu's Color cells filled edge to edge.

#include "PickerDemoTestSupport.h"

#include "controls/listbox/KestovaListbox.h"
#include "controls/menus/KestovaPopupMenu.h"
#include "demos/pickers/wndPopupMenu.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "tests/support/ControlTest.h"

#include <QCoreApplication>
#include <QImage>
#include <QRect>

#include <cstdlib>

using namespace pickerdemotest;

namespace {

const fw::Color kRed = fw::Color::RGB(255, 0, 0);
const fw::Color kGreen = fw::Color::RGB(0, 128, 0);
const fw::Color kBlue = fw::Color::RGB(0, 0, 255);

bool near(QColor a, fw::Color b, int tolerance = 8) {
  return std::abs(a.red() - b.Red()) <= tolerance && std::abs(a.green() - b.Green()) <= tolerance &&
         std::abs(a.blue() - b.Blue()) <= tolerance;
}
// Dark enough to be text drawn in black on the face's light gradient.
bool dark(QColor c) { return c.red() + c.green() + c.blue() < 3 * 160; }

// The widget's pixels at the effective scale factor, whatever scale factor
// the program runs under.
QImage grabAt(QWidget* widget, double scale) {
  kestova::test::EffectiveScale at(scale);
  QCoreApplication::processEvents();
  return widget->grab().toImage();
}

QStringList rowsOf(KestovaPopupMenu& menu, int columns) {
  QStringList rows;
  for (int64_t r = 0; r < menu.ListCount(); ++r) {
    QStringList cells;
    for (int c = 0; c < columns; ++c) cells << menu.Cell(r, c);
    rows << cells.join(QLatin1Char('|'));
  }
  return rows;
}

class PopupMenuWindow : public PickerDemoTest {
 protected:
  void SetUp() override {
    PickerDemoTest::SetUp();
    w = OpenFromCard<wndPopupMenu>(QStringLiteral("PopupMenu"));
    ASSERT_NE(w, nullptr);
    settle();
  }
  double scale() const { return w->kpmColor()->ScaleFactor(); }
  // One cell of a separator row as the control paints it.
  QImage separatorCell(KestovaPopupMenu& menu, int64_t row, int column) {
    const double s = scale();
    auto cell = fw::New<fw::Picture>(int(70 * s), int(22 * s));
    fw::Graphics& g = cell->Graphics();
    g.DrawingColor(fw::Color::RGB(255, 255, 255));
    g.FillRectangle(0, 0, g.Width(), g.Height());
    // The control fills the cell and raises SeparatorPaint.
    const bool handled = menu.menuListbox->CellBackgroundPaint(g, row, column);
    EXPECT_TRUE(handled);
    return cell->ToQImage();
  }
  wndPopupMenu* w = nullptr;
};

// The colour menu's pictures, at scale factors 1 and 2 in every run.
class PopupMenuPictures : public PopupMenuWindow, public ::testing::WithParamInterface<double> {};

TEST_F(PopupMenuWindow, OpensWithBothMenusUnderTheHeader) {
  EXPECT_EQ(w->Title(), "PopupMenu");
  EXPECT_EQ(w->Width(), 181);
  EXPECT_EQ(w->Height(), 170);  // the header keeps its 74 points in this narrow window
  EXPECT_EQ(boundsOf(w->kpmText()), QRect(20, 94, 141, 22));
  EXPECT_EQ(w->kpmColor()->Top(), 128);
}

TEST_F(PopupMenuWindow, TextMenuShowsItsFirstRowAndHoldsFiveRows) {
  KestovaPopupMenu& menu = *w->kpmText();
  EXPECT_EQ(menu.ListIndex(), 0);
  EXPECT_EQ(menu.Text(), "1.1");
  EXPECT_EQ(rowsOf(menu, 2), (QStringList{"1.1|1.2", "-|", "2.1|2.2", "3.1|3.2", "-|"}));
  EXPECT_TRUE(menu.IsSeparator(1));
  EXPECT_TRUE(menu.IsSeparator(4));
}

TEST_F(PopupMenuWindow, LastSeparatorReadsCustomSeparatorInRedWithNoLine) {
  KestovaPopupMenu& menu = *w->kpmText();
  const auto redPixels = [](const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) n += near(image.pixelColor(x, y), kRed, 60) ? 1 : 0;
    return n;
  };
  const auto lineAcross = [](const QImage& image) {
    // The default line runs along the cell's middle, in the bevel's grey.
    const int y = image.height() / 2;
    const QColor a = image.pixelColor(image.width() / 2, y), above = image.pixelColor(image.width() / 2, 2);
    return a != above;
  };
  for (int column : {0, 1}) {
    const QImage custom = separatorCell(menu, 4, column);
    EXPECT_GT(redPixels(custom), 0) << "column " << column;
    const QImage plain = separatorCell(menu, 1, column);
    EXPECT_EQ(redPixels(plain), 0) << "column " << column;
    EXPECT_TRUE(lineAcross(plain)) << "column " << column;
  }
  // "Custom" is the shorter text: fewer red pixels than "Separator".
  EXPECT_LT(redPixels(separatorCell(menu, 4, 0)), redPixels(separatorCell(menu, 4, 1)));
}

TEST_F(PopupMenuWindow, ColourMenuHoldsThreeTaggedRowsUnderItsHeading) {
  KestovaPopupMenu& menu = *w->kpmColor();
  EXPECT_EQ(menu.ListIndex(), -1);
  EXPECT_EQ(menu.Heading(0), "Name");
  EXPECT_EQ(menu.Heading(1), "Color");
  EXPECT_EQ(menu.Heading(2), "Hex");
  EXPECT_EQ(rowsOf(menu, 3), (QStringList{"Red||#FF000000", "Green||#00800000", "Blue||#0000FF00"}));
  EXPECT_EQ(menu.RowTag(0).ColorValue(), kRed);
  EXPECT_EQ(menu.RowTag(1).ColorValue(), kGreen);
  EXPECT_EQ(menu.RowTag(2).ColorValue(), kBlue);
}

TEST_P(PopupMenuPictures, ColourMenuDrawsNothingBeforeAChoice) {
  const double s = GetParam();
  const QImage face = grabAt(w->kpmColor(), s);
  const QRect area(int(4 * s), int(4 * s), int(141 * s - 24 * s), int(14 * s));
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      ASSERT_FALSE(near(face.pixelColor(x, y), kBlue, 40)) << x << "," << y;
      ASSERT_FALSE(dark(face.pixelColor(x, y))) << x << "," << y;
    }
}

TEST_P(PopupMenuPictures, AfterBlueTheFaceShowsASwatchThenTheNameAfterAGap) {
  KestovaPopupMenu& menu = *w->kpmColor();
  menu.ListIndex(2);
  settle();
  const double s = GetParam();
  const QImage face = grabAt(&menu, s);
  // The value area starts 4 points in and is the face less 8 points high.
  const int left = int(4 * s), top = int(4 * s), h = int(22 * s) - int(8 * s);
  for (int y = top; y < top + h; ++y)
    for (int x = left; x < left + h; ++x)
      ASSERT_TRUE(near(face.pixelColor(x, y), kBlue)) << x << "," << y;
  EXPECT_FALSE(near(face.pixelColor(left + h, top + h / 2), kBlue, 40));
  // The text's first dark column: no nearer than the gap, and close after it.
  int first = -1;
  for (int x = left + h; x < face.width() && first < 0; ++x)
    for (int y = top; y < top + h; ++y)
      if (dark(face.pixelColor(x, y)) && !near(face.pixelColor(x, y), kBlue, 40)) {
        first = x;
        break;
      }
  ASSERT_GE(first, 0) << "no text after the swatch";
  const int gap = int(4 * s);
  EXPECT_EQ(gap, s == 2 ? 8 : 4);
  EXPECT_GE(first - left, h + gap);
  EXPECT_LE(first - left, h + gap + int(3 * s));
}

TEST_P(PopupMenuPictures, OpenColourMenuFillsEachColorCellEdgeToEdge) {
  KestovaPopupMenu& menu = *w->kpmColor();
  menu.ListIndex(2);
  menu.PopUp();
  settle();
  ASSERT_TRUE(menu.menuListbox);
  const double s = GetParam();
  const QImage list = grabAt(menu.menuListbox.data(), s);
  const int header = int(28 * s), rowHeight = int(22 * s);
  const fw::Color colours[] = {kRed, kGreen, kBlue};
  for (int row = 0; row < 3; ++row) {
    const fw::Color c = colours[row];
    const int top = header + row * rowHeight, middle = top + rowHeight / 2;
    // The run of the row's colour along the middle line.
    int from = -1, to = -1;
    for (int x = 0; x < list.width(); ++x)
      if (list.pixelColor(x, middle) == c.ToQColor()) {
        if (from < 0) from = x;
        to = x;
      }
    ASSERT_GE(from, 0) << "row " << row;
    EXPECT_GE(to - from + 1, int(30 * s)) << "row " << row;
    // Every line of the cell carries the colour over the whole run.
    for (int y = top; y < top + rowHeight; ++y)
      for (int x = from; x <= to; ++x)
        ASSERT_EQ(list.pixelColor(x, y), c.ToQColor()) << "row " << row << " at " << x << "," << y;
  }
  // The Name cells keep the list's own background.
  EXPECT_NE(list.pixelColor(int(5 * s), header + rowHeight / 2), kRed.ToQColor());
}

INSTANTIATE_TEST_SUITE_P(Scales, PopupMenuPictures, ::testing::Values(1.0, 2.0));

}  // namespace
