// Painting at scale factors 1 and 2: the loading panel, the gutter, the
// markers, the move connector and the vertical bar.

#include "tests/controls/diffviewer/DiffViewerTestSupport.h"

#include <gtest/gtest.h>

namespace difftest {
namespace {

QRgb Rgb(int r, int g, int b) { return qRgb(r, g, b); }

// These colours are fully opaque. PixelAt forces the alpha of what it reads to opaque as well, so
// the values can be compared directly.
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kGutter = qRgb(246, 248, 250);
const QRgb kTrack = qRgb(225, 228, 232);
const QRgb kFill = qRgb(9, 105, 218);
const QRgb kConnector = qRgb(255, 68, 51);

class PaintTest : public DiffViewerTest, public ::testing::WithParamInterface<double> {
 protected:
  using DiffViewerTest::Render;
  // An empty comparison showing 50% of a new one.
  void Loading(int width, int height) {
    MakeViewer("", "", width, height);
    // The progress message is handed over directly, without a worker, so the panel stays at 50%
    // while it is painted.
    viewer->installMessages({[] {
      auto d = fw::New<fw::Dictionary>();
      d->Value("progress", 0.5);
      return d;
    }()});
    ASSERT_TRUE(viewer->isLoading());
  }
};

TEST_P(PaintTest, TheLoadingPanelKeepsTwentyPointsFromNarrowEdges) {
  Loading(200, 200);
  const QImage image = Render(viewer, GetParam());
  const double top = 70;  // (200 - 60) / 2
  // The panel runs from x 20 to 180. The samples lie one or two points on either side of its
  // edges, which keeps them off the border itself.
  EXPECT_EQ(PixelAt(image, 19, top + 30), kWhite);
  EXPECT_EQ(PixelAt(image, 22, top + 30), kGutter);
  EXPECT_EQ(PixelAt(image, 178, top + 30), kGutter);
  EXPECT_EQ(PixelAt(image, 181, top + 30), kWhite);
  // The track holds 128 points; half of it is filled.
  EXPECT_EQ(PixelAt(image, 36 + 60, top + 41), kFill);
  // The track starts at 36, so half of its 128 points ends at x 100. The fill is sampled at 96 and
  // the bare track at 104.
  EXPECT_EQ(PixelAt(image, 36 + 68, top + 41), kTrack);
}

TEST_P(PaintTest, TheLoadingPanelIs320WideAndCentredOnWideControls) {
  Loading(1000, 200);
  const QImage image = Render(viewer, GetParam());
  // The panel is centred at (1000 - 320) / 2 = 340 and ends at 660.
  EXPECT_EQ(PixelAt(image, 339, 100), kWhite);
  EXPECT_EQ(PixelAt(image, 342, 100), kGutter);
  EXPECT_EQ(PixelAt(image, 658, 100), kGutter);
  EXPECT_EQ(PixelAt(image, 661, 100), kWhite);
}

TEST_P(PaintTest, TheGutterIs68WideWithItsBorderAndRowFills) {
  MakeViewer("a\nb", "a\nc", 400, 200, -1);
  EXPECT_DOUBLE_EQ(viewer->layout().gutter, 68);
  const double L = viewer->lineHeight();
  const QImage image = Render(viewer, GetParam());
  EXPECT_EQ(PixelAt(image, 66, L / 2), kGutter);
  // The fraction keeps the sample inside the border at both scales: x 68.2 is pixel 68 at scale 1
  // and pixel 136 at scale 2.
  EXPECT_EQ(PixelAt(image, 68.2, L / 2), Rgb(225, 228, 232)) << "the gutter's border";
  EXPECT_EQ(PixelAt(image, 200, L / 2), kWhite) << "an unchanged line has no fill";
  // The rows are the unchanged a, the deleted b and the added c, so 1.5 and 2.5 line heights are
  // the middles of the two changed rows.
  EXPECT_EQ(PixelAt(image, 69.5, 1.5 * L), Rgb(248, 81, 73)) << "the deleted accent bar";
  EXPECT_EQ(PixelAt(image, 300, 1.5 * L), Rgb(255, 235, 237));
  EXPECT_EQ(PixelAt(image, 300, 2.5 * L), Rgb(230, 255, 235));
  EXPECT_EQ(PixelAt(image, 20, 150), kGutter) << "the gutter runs on below the last line";
}

TEST_P(PaintTest, AConnectorIsDrawnOnlyWhenAnEndIsSelected) {
  MakeViewer("x\ny", "y\nx", 400, 200, -1);
  const double L = viewer->lineHeight();
  // This x lies inside the gutter, one point left of the number width. At 1.5 line heights it
  // crosses the unchanged x, between the two ends of the move, where only the connector can change
  // the colour.
  const double xb = viewer->layout().numberWidth + 13 - 14;
  EXPECT_EQ(PixelAt(Render(viewer, GetParam()), xb, 1.5 * L), kGutter);
  // Position 2 is the departing y, and selecting this one end is enough.
  viewer->SelectLine(2, false);
  EXPECT_EQ(PixelAt(Render(viewer, GetParam()), xb, 1.5 * L), kConnector);
}

TEST_P(PaintTest, TheVerticalBarShowsOnlyWhenTheContentIsTallerThanTheControl) {
  MakeViewer(Lines(3), Lines(3), 300, 100);
  Render(viewer, GetParam());
  EXPECT_FALSE(viewer->scrollbarY()->Visible());
  viewer->TextBase(Lines(30));
  viewer->TextCompare(Lines(30));
  Settle(*viewer);
  // The bar hides itself when idle, so without some activity it could be invisible even with tall
  // content.
  viewer->onMouseWheel(0, 0, 0, 0);  // scrolling activity, moving nothing
  Render(viewer, GetParam());
  ASSERT_TRUE(viewer->scrollbarY()->Visible());
  EXPECT_EQ(viewer->scrollbarY()->Width(), 14);
  EXPECT_EQ(viewer->scrollbarY()->Left(), 300 - 14);
  // The greatest scroll value is the content's height less the control's, cut to a whole number.
  // Equal texts are not folded, so all 30 lines count.
  EXPECT_EQ(viewer->scrollbarY()->MaximumValue(), int(30 * viewer->lineHeight() - 100));
}

TEST_P(PaintTest, SideBySideRowsFillEachHalfByItsKind) {
  MakeSideBySide("a\nb", "a\nc");
  const double L = viewer->lineHeight();
  const QImage image = Render(viewer, GetParam());
  // Each half is 200 points wide with its own gutter at its left, so the right samples are the
  // left ones plus 200. Row 1 pairs the deleted b with the added c.
  EXPECT_EQ(PixelAt(image, 150, 1.5 * L), Rgb(255, 235, 237));
  EXPECT_EQ(PixelAt(image, 350, 1.5 * L), Rgb(230, 255, 235));
  EXPECT_EQ(PixelAt(image, 20, 1.5 * L), kGutter);
  EXPECT_EQ(PixelAt(image, 220, 1.5 * L), kGutter);
}

// The names are spelled out because a test name may not contain the dot of a number such as 1.0.
INSTANTIATE_TEST_SUITE_P(Scales, PaintTest, ::testing::Values(1.0, 2.0),
                         [](const auto& info) { return info.param == 1.0 ? std::string("x1") : std::string("x2"); });

TEST(GutterTest, NumbersAndMarkersByKind) {
  const auto range = [](Type t, int64_t ls, int64_t ds) {
    KestovaProDiffViewerRange r;
    r.Type = t, r.LineStart = ls, r.DestinationLineStart = ds;
    return r;
  };
  // An added line shows its number in the new text and a deleted one its number in the base, so
  // the two values must differ to tell them apart.
  EXPECT_EQ(KestovaProDiffViewer::GutterNumber(range(Type::Added, 5, 7)), 7);
  EXPECT_EQ(KestovaProDiffViewer::GutterNumber(range(Type::Deleted, 5, 7)), 5);
  EXPECT_EQ(KestovaProDiffViewer::GutterNumber(range(Type::Unchanged, 0, 0)), 0);
  // The sign of the destination number decides the arrow: negative for the place a line left,
  // positive for the place it reached.
  EXPECT_EQ(KestovaProDiffViewer::Marker(range(Type::Moved, 2, -2)), QStringLiteral("←"));
  EXPECT_EQ(KestovaProDiffViewer::Marker(range(Type::Moved, 0, 1)), QStringLiteral("→"));
  // The -1 makes this a hunk header, which has no marker.
  EXPECT_EQ(KestovaProDiffViewer::Marker(range(Type::Unchanged, -1, 0)), QString());
}

}  // namespace
}  // namespace difftest
