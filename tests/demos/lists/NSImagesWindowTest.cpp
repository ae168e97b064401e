// The system image catalogue window opened from its card: its frame and
// the list's fixed place, the catalogue's 391 names sorted as the list
// sorts, the cell tags, filling from another catalogue, and the rule by
// which the window paints the picture column.

#include "controls/listbox/KestovaListbox.h"
#include "controls/nsimages/KestovaNSImages.h"
#include "demos/lists/ListDemos.h"
#include "demos/lists/wndNSImages.h"
#include "framework/core/Dictionary.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "tests/demos/DemoFromMainWindow.h"

#include <algorithm>

using fw::Color;

namespace nsimageswindow {

// Opens the image catalogue window from its card and works on its list, which the window has
// already filled and sorted. One group of tests reads or refills the rows; the parameterised ones
// below call the list's cell painting directly on a picture of their own, so no screen rendering
// is involved.
class NSImagesWindow : public demotest::DemoFromMainWindow {
 protected:
  void SetUp() override {
    SetUpWith(ListDemos::WindowClasses());
    w = OpenFromCard<wndNSImages>(QStringLiteral("NSImages"));
    ASSERT_NE(w, nullptr);
    w->Show();
    list = w->lstImages();
    ASSERT_NE(list, nullptr);
  }
  // A picture of one colour, or two halves side by side.
  static fw::Ref<fw::Picture> picture(int width, int height, Color left, Color right) {
    // Halves are computed with 2.0 so that an odd width is not cut to a whole number. Passing the
    // same colour twice gives a plain picture; two colours let a test see how the picture was
    // scaled.
    auto p = fw::New<fw::Picture>(width, height);
    p->Graphics().DrawingColor(left);
    p->Graphics().FillRectangle(0, 0, width / 2.0, height);
    p->Graphics().DrawingColor(right);
    p->Graphics().FillRectangle(width / 2.0, 0, width / 2.0, height);
    return p;
  }

  wndNSImages* w = nullptr;
  KestovaListbox* list = nullptr;
};

TEST_F(NSImagesWindow, OpensWithTheCatalogueSortedByNameInAListThatKeepsItsPlace) {
  EXPECT_EQ(w->Title(), QStringLiteral("NSImages"));
  EXPECT_EQ(w->Width(), 600);
  EXPECT_EQ(w->Height(), 474);
  // The place fits the opening size: 600 - 40 by 474 - 94 - 20. Unlike the window, the list must
  // not change, even at 300 by 200, where it is larger than the window.
  const QRect place(20, 94, 560, 360);
  EXPECT_EQ(QRect(list->Left(), list->Top(), list->Width(), list->Height()), place);
  w->Width(800);
  w->Height(700);
  EXPECT_EQ(QRect(list->Left(), list->Top(), list->Width(), list->Height()), place);
  w->Width(300);
  w->Height(200);
  EXPECT_EQ(QRect(list->Left(), list->Top(), list->Width(), list->Height()), place);

  EXPECT_EQ(list->Heading(0), QStringLiteral(" "));
  EXPECT_EQ(list->Heading(1), QStringLiteral("Name"));
  EXPECT_EQ(list->Column(0)->WidthActual(), 32);
  EXPECT_EQ(list->DefaultRowHeight(), 34);
  EXPECT_EQ(list->ListIndex(), -1);
  EXPECT_EQ(list->SortedColumn(), 1);
  EXPECT_EQ(list->TabIndex(), 2);
  EXPECT_EQ(list->SelectionType(), fw::DesktopListBox::RowSelectionTypes::Single);
  EXPECT_FALSE(list->ColumnsResizable());

  // The catalogue's names in the list's own order: ignoring case first.
  const fw::Ref<fw::Dictionary> catalogue = KestovaNSImages::toDictionary();
  QStringList names;
  for (int i = 0; i < catalogue->KeyCount(); ++i) names << catalogue->Key(i).StringValue();
  // Names that differ only in case are ordered by a second, case-sensitive comparison, so the
  // expected order never depends on the order of the dictionary's keys.
  std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a.compare(b, Qt::CaseSensitive) < 0;
  });
  // Both sizes are asserted before the loop, which uses the row as an index into names.
  ASSERT_EQ(names.size(), 391);
  ASSERT_EQ(list->ListCount(), 391);
  for (int64_t row = 0; row < list->ListCount(); ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(list->Cell(row, 1), names[int(row)]);
    EXPECT_EQ(list->Cell(row, 0), QString());
    EXPECT_TRUE(list->CellTag(row, 0).IsNil()) << "no system pictures on this platform";
    EXPECT_TRUE(list->CellTag(row, 1).IsNil());
  }
}

TEST_F(NSImagesWindow, FillsFromAnyCatalogueKeepingEachPictureWithItsName) {
  // The window opened with 391 rows. They are removed first, so the counts below come from the
  // catalogues given here.
  list->DeleteAllRows();
  wndNSImages::Fill(*list, fw::New<fw::Dictionary>());
  EXPECT_EQ(list->ListCount(), 0) << "an empty catalogue gives an empty list";
  EXPECT_EQ(list->SortedColumn(), 1);
  // A null catalogue is taken like an empty one.
  wndNSImages::Fill(*list, nullptr);
  EXPECT_EQ(list->ListCount(), 0);

  const auto red = picture(8, 8, Color::RGB(255, 0, 0), Color::RGB(255, 0, 0));
  auto catalogue = fw::New<fw::Dictionary>();
  // Added first but sorted last, so the row has to move for the order to be right, and its picture
  // has to move with it.
  catalogue->Value(QStringLiteral("zeta"), red);
  catalogue->Value(QStringLiteral("Alpha"), fw::Variant());
  catalogue->Value(QStringLiteral("beta"), fw::Variant());
  wndNSImages::Fill(*list, catalogue);
  ASSERT_EQ(list->ListCount(), 3);
  // Alpha before beta ignores the capital letter, as in the list's order above.
  EXPECT_EQ(QStringList({list->Cell(0, 1), list->Cell(1, 1), list->Cell(2, 1)}),
            (QStringList{"Alpha", "beta", "zeta"}));
  // The very same picture object is expected, now in row 2.
  EXPECT_EQ(list->CellTag(2, 0).As<fw::Picture>(), red) << "the tag travels with its row";
  EXPECT_TRUE(list->CellTag(0, 0).IsNil());
}

// The paint rule, on a 32 x 34 cell whose graphics carry the list's colour.
struct PaintCase {
  // Becomes the last part of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  int row;  // -2: the row ListCount
  int column;
  // Above 0, a picture of this size, half red and half blue, is put in the cell's tag before
  // painting.
  int pictureWidth;  // 0: the row's own Nil tag
  int pictureHeight;
  bool drawn;  // the result
};

// Each case opens a window of its own through the inherited setup, so a picture set in one case is
// not seen by the next.
class NSImagesPaint : public NSImagesWindow, public ::testing::WithParamInterface<PaintCase> {};

TEST_P(NSImagesPaint, FollowsTheRule) {
  const PaintCase& c = GetParam();
  const Color listColour = Color::RGB(1, 2, 3);
  const Color red = Color::RGB(255, 0, 0), blue = Color::RGB(0, 0, 255);
  // The index just past the last row, 391 with the full catalogue, is known only once the window
  // is open, so the table holds -2 in its place.
  const int64_t row = c.row == -2 ? list->ListCount() : c.row;
  if (c.pictureWidth > 0) list->CellTag(row, c.column, picture(c.pictureWidth, c.pictureHeight, red, blue));
  // As large as a picture cell: the column is 32 points wide and a row 34 high. It starts
  // transparent, which lets the checks tell an unpainted cell from a white one.
  auto cell = fw::New<fw::Picture>(32, 34);
  fw::Graphics& g = cell->Graphics();
  g.DrawingColor(listColour);
  // The result alone does not tell the cases apart: a Nil tag in the picture column gives false as
  // well, yet its cell is painted white.
  EXPECT_EQ(list->CellBackgroundPaint(g, row, c.column), c.drawn);
  const QImage image = cell->ToQImage();
  auto rgba = [&](int x, int y) { return image.pixelColor(x, y).rgba(); };

  // Rows outside the list and the name column must be left wholly alone, both the pixels and the
  // drawing colour.
  if (c.row == -1 || c.row == -2 || c.column != 0) {
    EXPECT_EQ(g.DrawingColor(), listColour) << "left as the list set it";
    EXPECT_EQ(image.pixelColor(16, 16).alpha(), 0) << "nothing drawn";
    return;
  }
  EXPECT_EQ(rgba(16, 33), QColor(255, 255, 255).rgba()) << "the 2-point strip below the square is white";
  if (c.pictureWidth == 0) {
    EXPECT_EQ(g.DrawingColor(), Color::RGB(255, 255, 255)) << "the list's own fill stays white";
    EXPECT_EQ(rgba(16, 16), QColor(255, 255, 255).rgba());
    return;
  }
  // The picture's left half fills the square's left half, whatever its shape.
  EXPECT_EQ(rgba(0, 0), QColor(255, 0, 0).rgba());
  EXPECT_EQ(rgba(8, 31), QColor(255, 0, 0).rgba());
  EXPECT_EQ(rgba(24, 16), QColor(0, 0, 255).rgba());
  EXPECT_EQ(rgba(31, 31), QColor(0, 0, 255).rgba());
}

// Three cases leave the cell untouched, one gives only the white ground, and two draw a picture of
// another size than the 32-point square.
INSTANTIATE_TEST_SUITE_P(Cells, NSImagesPaint,
                         ::testing::Values(PaintCase{"RowAbove", -1, 0, 0, 0, false},
                                           PaintCase{"RowBelowTheLast", -2, 0, 0, 0, false},
                                           PaintCase{"NameColumn", 0, 1, 0, 0, false},
                                           PaintCase{"NilTag", 0, 0, 0, 0, false},
                                           PaintCase{"SmallPictureScaledUp", 0, 0, 16, 16, true},
                                           PaintCase{"WidePictureSqueezed", 0, 0, 64, 32, true}),
                         [](const ::testing::TestParamInfo<PaintCase>& info) { return info.param.name; });

}  // namespace nsimageswindow
