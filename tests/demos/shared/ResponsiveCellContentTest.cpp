// The responsive cell content: the caption and the colours placed as given,
// the background only when there is one, and the label covering the cell at
// the size the layout gives it.

#include "SharedContentTestSupport.h"

#include "demos/shared/containerResponsiveCell.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopLabel.h"

using fw::Color;
using fw::ColorGroup;
using fw::New;
using fw::Ref;
using sharedcontent::Bounds;
using sharedcontent::ContentTest;

namespace responsivecell {

using ResponsiveCell = ContentTest;

TEST_F(ResponsiveCell, ABackgroundTurnsTheContainersOwnOnANilOneLeavesItOff) {
  auto text = New<ColorGroup>(Color::RGB(255, 255, 255));
  auto background = New<ColorGroup>(Color::RGB(52, 152, 219));
  containerResponsiveCell coloured(QStringLiteral("Controls"), text, background);
  EXPECT_TRUE(coloured.HasBackgroundColor());
  EXPECT_EQ(coloured.BackgroundColor(), background);

  containerResponsiveCell plain(QStringLiteral("Controls"), text, Ref<ColorGroup>());
  EXPECT_FALSE(plain.HasBackgroundColor());
  ASSERT_NE(plain.BackgroundColor(), nullptr);
  EXPECT_EQ(plain.BackgroundColor()->Value(), Color::RGB(255, 255, 255));
}

TEST_F(ResponsiveCell, TextAndTextColorAreTheLabels) {
  auto text = New<ColorGroup>(Color::RGB(10, 20, 30), Color::RGB(200, 210, 220));
  containerResponsiveCell cell(QString(), text, Ref<ColorGroup>());
  EXPECT_EQ(cell.Text(), "");  // not "Cell"
  EXPECT_EQ(cell.labelInner()->Text(), "");
  EXPECT_EQ(cell.TextColor(), text);
  EXPECT_EQ(cell.labelInner()->TextColorGroup(), text);

  cell.Text(QStringLiteral("3/4 Cell that becomes max-width at Medium"));
  EXPECT_EQ(cell.labelInner()->Text(), "3/4 Cell that becomes max-width at Medium");
  auto other = New<ColorGroup>(Color::RGB(1, 1, 1));
  cell.TextColor(other);
  EXPECT_EQ(cell.labelInner()->TextColorGroup(), other);
  EXPECT_EQ(cell.TextColor(), other);
  EXPECT_FALSE(cell.HasBackgroundColor());  // nothing else changed
}

class ResponsiveCellPixels : public ContentTest, public ::testing::WithParamInterface<double> {};

TEST_P(ResponsiveCellPixels, AtTheLayoutsSizeTheLabelCoversTheCellOverItsBackground) {
  const double s = GetParam();
  auto* cell = Embed(new containerResponsiveCell(QStringLiteral("Controls"),
                                                 New<ColorGroup>(Color::RGB(255, 255, 255)),
                                                 New<ColorGroup>(Color::RGB(52, 152, 219))),
                     600, 120);
  EXPECT_EQ(Bounds(cell->labelInner()), QRect(0, 0, 600, 120));
  const QImage image = Render(cell, s);
  ASSERT_EQ(image.size(), QSize(int(600 * s), int(120 * s)));
  EXPECT_EQ(image.pixelColor(image.width() - 1, image.height() - 1), QColor(52, 152, 219));
  // The caption is centred across the full width: light text pixels (the
  // ground's red is 52) on either side of the middle, none near the edges.
  auto textIn = [&](int from, int to) {
    for (int y = 0; y < image.height(); ++y)
      for (int x = from; x < to; ++x)
        if (image.pixelColor(x, y).red() > 150) return true;
    return false;
  };
  const int mid = image.width() / 2;
  EXPECT_TRUE(textIn(mid - int(40 * s), mid));
  EXPECT_TRUE(textIn(mid, mid + int(40 * s)));
  EXPECT_FALSE(textIn(0, int(200 * s)));
  EXPECT_FALSE(textIn(image.width() - int(200 * s), image.width()));
}

INSTANTIATE_TEST_SUITE_P(Scales, ResponsiveCellPixels, ::testing::Values(1.0, 2.0));

}  // namespace responsivecell
