// The face: where the preview, the markers and the scale markers go, and
// the pixels that show them, rendered at scale factors 1 and 2 (a face at 2
// is the face at 1 doubled).

#include "GradientTest.h"

#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopWindow.h"

#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

namespace {

using namespace gradienttest;

const QColor kGround(0, 128, 0);  // the window behind the control
const fw::Color kGreen = fw::Color::RGB(0, 200, 0);

class FaceTest : public SelectorTest {
 protected:
  // 300 x 60 with red at 0, green at 50 and blue at 100, over a green window.
  CountingSelector* MakeFace() {
    window_->BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::FromQColor(kGround)));
    Make(300, 60);
    sel->Transparent(true);
    sel->AddValue(kRed, 0, 50);
    sel->AddValue(kGreen, 50, 50);
    sel->AddValue(kBlue, 100, 50);
    Settle();
    return sel;
  }
  // The control drawn at the scale onto a transparent picture, so what the
  // face leaves transparent stays so (alpha 0).
  QImage FaceAt(double s) {
    kestova::test::EffectiveScale at(s);
    auto picture = fw::Picture::BitmapForCaching(sel->Width(), sel->Height(), s);
    sel->DrawInto(picture->Graphics(), 0, 0);
    return picture->ToQImage();
  }
};

TEST_F(FaceTest, LayoutOfTheWorkedExample) {
  MakeFace();
  const auto face = sel->Layout();
  ASSERT_TRUE(face.hasPreview);
  EXPECT_EQ(face.preview, fw::Rect(6.5, 4.5, 287, 42));
  EXPECT_EQ(face.markers, (std::vector<double>{0, 143, 287}));
  sel->DeleteValue(int64_t(1));  // red at 0 and blue at 100
  EXPECT_EQ(sel->Layout().scaleMarkers, (std::vector<double>{143}));
}

TEST_F(FaceTest, UnsortedStopsPutTheScaleMarkerLeftOfItsStop) {
  MakeFace();
  sel->DeleteAll();
  sel->AddValue(kRed, 100, 50);
  sel->AddValue(kBlue, 0, 50);
  EXPECT_EQ(sel->Layout().scaleMarkers, (std::vector<double>{143}));  // 287 + (0 - 287) / 2
}

struct HeightCase {
  int height;
  bool preview;
  double previewHeight;
};

class FaceHeightTest : public FaceTest, public ::testing::WithParamInterface<HeightCase> {};

TEST_P(FaceHeightTest, ShortFacesHaveNoPreview) {
  const HeightCase& c = GetParam();
  MakeFace();
  sel->Height(c.height);
  const auto face = sel->Layout();
  EXPECT_EQ(face.hasPreview, c.preview);
  EXPECT_EQ(face.markers.empty(), !c.preview);
  if (c.preview) {
    EXPECT_EQ(face.preview.Height, c.previewHeight);
  }
  for (double scale : {1.0, 2.0}) {
    const QImage image = FaceAt(scale);  // paints without a fault
    EXPECT_EQ(image.height(), int(c.height * scale));
    // Nothing but the transparent ground, or the preview's top row.
    EXPECT_EQ(image.pixelColor(int(150 * scale), int(5 * scale)).alpha(), c.preview ? 255 : 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, FaceHeightTest,
                         ::testing::Values(HeightCase{17, false, 0}, HeightCase{18, false, 0},
                                           HeightCase{19, true, 1}),
                         [](const auto& info) { return "H" + std::to_string(info.param.height); });

TEST_F(FaceTest, TinyFacesPaintWithoutFault) {
  MakeFace();
  for (bool controls : {true, false}) {
    sel->ShowControls(controls);
    for (auto [w, h] : {std::pair{1, 1}, std::pair{5, 60}, std::pair{13, 60}, std::pair{14, 60}, std::pair{300, 1}}) {
      sel->Width(w);
      sel->Height(h);
      for (double scale : {1.0, 2.0}) EXPECT_EQ(FaceAt(scale).width(), int(w * scale));
    }
  }
  // The fixture fails the test on any exception a paint let out.
}

class FacePixelsTest : public FaceTest, public ::testing::WithParamInterface<double> {
 protected:
  QImage Face() { return FaceAt(GetParam()); }
  bool Clear(const QImage& image, double x, double y) const { return At(image, x, y).alpha() == 0; }
  QColor At(const QImage& image, double x, double y) const {
    const double s = GetParam();
    return image.pixelColor(int(x * s), int(y * s));
  }
};

TEST_P(FacePixelsTest, MarkersSwatchesAndStripsLandWhereTheLayoutSays) {
  const double s = GetParam();
  MakeFace();
  const QImage image = Face();
  ASSERT_EQ(image.width(), int(300 * s));
  // Each marker's swatch centre (left + 6.5, 40 + 12) in its stop's colour;
  // the last marker is whole at every scale, flush with the right edge.
  EXPECT_EQ(At(image, 0 + 6.5, 52), QColor(255, 0, 0));
  EXPECT_EQ(At(image, 143 + 6.5, 52), QColor(0, 200, 0));
  EXPECT_EQ(At(image, 287 + 6.5, 52), QColor(0, 0, 255));
  // The marker's bottom line, in the marker border colour, on the face's
  // last row.
  EXPECT_EQ(At(image, 293, 59.5), QColor(0xCC, 0xCC, 0xCC));
  // The marker body beside the swatch, in the marker colour.
  EXPECT_EQ(At(image, 287 + 1.5, 55), QColor(255, 255, 255));
  // The preview's middle: the gradient, opaque (green at its centre).
  const QColor middle = At(image, 150, 25);
  EXPECT_EQ(middle.alpha(), 255);
  EXPECT_GT(middle.green(), 150);
  // Outside the preview, the markers and the scale markers: the window
  // shows through.
  EXPECT_TRUE(Clear(image, 2, 1));
  EXPECT_TRUE(Clear(image, 140, 2));
}

TEST_P(FacePixelsTest, ScaleMarkersSitOnTheTopStrip) {
  MakeFace();
  const QImage image = Face();
  const auto face = sel->Layout();
  ASSERT_EQ(face.scaleMarkers.size(), 2u);
  for (double left : face.scaleMarkers) {
    // The tag's upper half, in its glossy grey; beside it the window.
    const QColor tag = At(image, left + 6.5, 2.5);
    EXPECT_EQ(tag.alpha(), 255) << left;
    EXPECT_NEAR(tag.red(), tag.blue(), 2) << left;
    EXPECT_TRUE(Clear(image, left - 3, 1)) << left;
  }
}

TEST_P(FacePixelsTest, DisabledWashKeepsTransparency) {
  MakeFace();
  const QColor before = At(Face(), 150, 25);
  sel->Enabled(false);
  const QImage image = Face();
  EXPECT_TRUE(Clear(image, 2, 1));  // still transparent
  const QColor washed = At(image, 150, 25);
  EXPECT_GT(washed.red(), before.red() + 100);  // white over the gradient
  EXPECT_EQ(washed.alpha(), 255);
}

TEST_P(FacePixelsTest, FillBackgroundMakesTheFaceOpaque) {
  MakeFace();
  sel->FillBackground(true);
  sel->FillBackgroundColor(fw::Color::RGB(10, 20, 30));
  const QImage image = Face();
  EXPECT_EQ(At(image, 2, 1), QColor(10, 20, 30));
}

TEST_P(FacePixelsTest, WithoutControlsTheGradientFillsTheFace) {
  MakeFace();
  sel->ShowControls(false);
  const QImage image = Face();
  EXPECT_EQ(At(image, 0.5, 30), QColor(0xCC, 0xCC, 0xCC));  // the border on the face's edge
  const QColor start = At(image, 2.5, 58);  // no marker: the gradient's start
  EXPECT_GT(start.red(), 240);
  EXPECT_EQ(start.blue(), 0);
}

TEST_P(FacePixelsTest, ExcludedStopLosesItsMarker) {
  MakeFace();
  sel->ExcludeMarker = StopsOf(*sel)[2];
  sel->Refresh();
  const QImage image = Face();
  EXPECT_TRUE(Clear(image, 287 + 6.5, 52));
  // Its colour is gone from the gradient too: green to the right edge.
  EXPECT_GT(At(image, 290, 25).green(), 150);
}

// A face wider than a picture can be: the preview where the window shows it
// holds the gradient as the whole would, red at the start of a linear one,
// the last colour around a radial one's distant centre.
TEST_P(FacePixelsTest, AFaceWiderThanAPictureShowsThePreviewInView) {
  MakeFace();
  sel->Width(40000);
  for (auto [style, expected] : {std::pair{KestovaGradientSelector::Styles::Linear, QColor(255, 0, 0)},
                                 std::pair{KestovaGradientSelector::Styles::Radial, QColor(0, 0, 255)}}) {
    sel->Style(style);
    const QImage image = Render(window_, GetParam());
    EXPECT_TRUE(TakeCaught().empty());
    const double f = image.devicePixelRatio();
    // 30 points into the preview, halfway down it, in window pixels.
    const QColor c = image.pixelColor(int((10 + 30) * f), int((10 + 25) * f));
    EXPECT_NEAR(c.red(), expected.red(), 8) << int(style);
    EXPECT_NEAR(c.blue(), expected.blue(), 8) << int(style);
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, FacePixelsTest, ::testing::Values(1.0, 2.0),
                         [](const auto& info) { return info.param == 1.0 ? "x1" : "x2"; });

}  // namespace
