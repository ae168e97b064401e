// The pad's Clear, toPicture and toBASE64 may be overridden, and the pad
// renders through its toPicture: its paint, at scale factors 1 and 2, and
// its export. The subclass overrides all three, so it compiles only while
// each is virtual.

#include "controls/signature/KestovaSignature.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "tests/support/ControlTest.h"
#include "tests/support/OverrideRoutes.h"

#include <QImage>
#include <gtest/gtest.h>

namespace signatureoverride {

// Renders every picture in plain magenta.
class MagentaPad : public KestovaSignature {
 public:
  kestova::test::OverrideCalls calls;

  void Clear() override { return calls.Count("Clear"), KestovaSignature::Clear(); }
  fw::Ref<fw::Picture> toPicture(bool, bool, bool, fw::Color) override {
    calls.Count("toPicture");
    const double s = ScaleFactor();
    auto picture = fw::New<fw::Picture>(int(Width() * s), int(Height() * s));
    picture->Graphics().DrawingColor(fw::Color::RGB(255, 0, 255));
    picture->Graphics().FillRectangle(0, 0, picture->Width(), picture->Height());
    return picture;
  }
  QString toBASE64() override { return calls.Count("toBASE64"), KestovaSignature::toBASE64(); }
};

class SignatureOverride : public kestova::test::ControlTest, public ::testing::WithParamInterface<double> {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    pad = Add<MagentaPad>(10, 10, 200, 100);
    Open();
  }
  MagentaPad* pad = nullptr;
};

TEST_P(SignatureOverride, ThePaintShowsThePadsOwnPicture) {
  const double s = GetParam();
  const QImage image = Render(pad, s);
  EXPECT_EQ(image.pixelColor(int(100 * s), int(50 * s)), QColor(255, 0, 255));
  EXPECT_EQ(image.pixelColor(0, 0), QColor(255, 0, 255));  // no border of the pad's own
  EXPECT_GT(pad->calls.Of("toPicture"), 0);
}

INSTANTIATE_TEST_SUITE_P(Scales, SignatureOverride, ::testing::Values(1.0, 2.0));

TEST_F(SignatureOverride, TheExportGoesThroughToPicture) {
  pad->calls.Forget();
  EXPECT_TRUE(pad->toBASE64().startsWith(QStringLiteral("data:image/jpeg;base64,")));
  EXPECT_EQ(pad->calls.Of("toPicture"), 1);
  pad->Clear();
  EXPECT_EQ(pad->calls.Of("Clear"), 1);
}

}  // namespace signatureoverride
