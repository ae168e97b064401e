// The signature window opened from its card: its design and pinned start,
// the two outputs rewritten by a stroke, a press without a move and Clear,
// settings that repaint the pad only, the capture menu, and the outputs at
// scale factor 2.

#include "DropTargetDemoTestSupport.h"

#include "controls/colorpicker/KestovaColorPicker.h"
#include "controls/signature/KestovaSignature.h"
#include "demos/droptargets/wndSignature.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopTabPanel.h"
#include "framework/ui/DesktopTextArea.h"
#include "tests/support/Input.h"

#include <QByteArray>

#include <algorithm>
#include <functional>

using namespace droptargettest;

namespace {

using fw::Color;

const QString kPrefix = QStringLiteral("data:image/jpeg;base64,");

QImage DecodeJPEG(const QString& text) {
  if (!text.startsWith(kPrefix)) return {};
  return QImage::fromData(QByteArray::fromBase64(text.mid(kPrefix.size()).toLatin1()), "JPEG");
}

// The pixel of the area (x, y +- reach) that best fits the test.
QRgb Best(const QImage& image, int x, int y, int reach, const std::function<int(QRgb)>& score) {
  QRgb best = image.pixel(x, y);
  for (int dy = -reach; dy <= reach; ++dy)
    for (int dx = -reach; dx <= reach; ++dx) {
      const int px = x + dx, py = y + dy;
      if (px < 0 || py < 0 || px >= image.width() || py >= image.height()) continue;
      if (score(image.pixel(px, py)) > score(best)) best = image.pixel(px, py);
    }
  return best;
}
int Darkness(QRgb p) { return 765 - qRed(p) - qGreen(p) - qBlue(p); }
int Blueness(QRgb p) { return qBlue(p) - qRed(p); }
int Redness(QRgb p) { return qAlpha(p) > 0 ? qRed(p) - qBlue(p) - qGreen(p) : -1000; }

class SignatureWindow : public DropTargetDemoTest {
 protected:
  void SetUp() override {
    DropTargetDemoTest::SetUp();
    w = OpenFromCard<wndSignature>(QStringLiteral("Signature"));
    ASSERT_NE(w, nullptr);
    settle();
    pad = w->gsigDemo();
  }

 public:
  // A horizontal stroke at y = 100 from x = 100 to 300, by timer capture.
  void Stroke() {
    testinput::Press(pad, {100, 100});
    for (double x : {150.0, 200.0, 250.0, 300.0}) {
      testinput::Drag(pad, {x, 100});
      Advance(10);
    }
    testinput::Release(pad, {300, 100});
    Advance(10);
    settle();
  }
  void PressWithoutMove() {
    testinput::Press(pad, {60, 60});
    testinput::Release(pad, {60, 60});
    Advance(10);
    settle();
  }
  int PixelsWide() const { return int(pad->Width() * pad->ScaleFactor()); }
  int PixelsHigh() const { return int(pad->Height() * pad->ScaleFactor()); }
  wndSignature* w = nullptr;
  KestovaSignature* pad = nullptr;
};

TEST_F(SignatureWindow, DesignAndPinnedStart) {
  EXPECT_EQ(w->Title(), "Signature");
  EXPECT_EQ(w->Width(), 412);
  EXPECT_EQ(w->Height(), 610);
  EXPECT_EQ(pad->Top(), 74);
  EXPECT_EQ(pad->Width(), 412);
  EXPECT_EQ(pad->Height(), 189);
  EXPECT_EQ(w->TabPanel1()->Top(), 263);
  EXPECT_EQ(w->TabPanel1()->TabDefinition(), "Options\nOutput");
  EXPECT_EQ(w->TabPanel1()->SelectedPanelIndex(), 0);
  EXPECT_EQ(w->cnvPicture()->Width(), 359);
  EXPECT_EQ(w->cnvPicture()->Height(), 113);
  // The guide box clear while the pad draws its guide; the pen swatch white
  // while the pad's pen is black.
  EXPECT_FALSE(w->chkGuide()->Value());
  EXPECT_TRUE(pad->DrawGuide());
  EXPECT_EQ(w->gcpPenColor()->ColorValue(), Color::RGB(255, 255, 255));
  EXPECT_EQ(pad->PenColor(), Color::RGB(0, 0, 0));
  EXPECT_EQ(pad->GuideColor(), Color::RGB(0, 0, 255));
  EXPECT_EQ(w->txtBASE64()->Text(), "");
  EXPECT_EQ(w->OutputPicture(), nullptr);
  fw::DesktopPopupMenu* menu = w->PopupMenu1();
  ASSERT_EQ(menu->RowCount(), 2);
  EXPECT_EQ(menu->RowTextAt(0), "Timer");
  EXPECT_EQ(menu->RowTextAt(1), "DragEvent");
  EXPECT_EQ(menu->SelectedRowIndex(), 0);
  EXPECT_EQ(pad->CaptureMethod(), KestovaSignature::Methods::Timer);
}

struct RewriteCase {
  const char* name;
  std::function<void(SignatureWindow&)> act;
  bool inked;  // whether the pad then holds a drawn line
};

class SignatureRewrites : public SignatureWindow, public ::testing::WithParamInterface<RewriteCase> {};

TEST_P(SignatureRewrites, BothOutputsAreRewritten) {
  const RewriteCase& c = GetParam();
  w->txtBASE64()->Text(QStringLiteral("typed over"));
  c.act(*this);
  const QString text = w->txtBASE64()->Text();
  ASSERT_TRUE(text.startsWith(kPrefix)) << text.left(40).toStdString();
  const QImage jpeg = DecodeJPEG(text);
  ASSERT_EQ(jpeg.width(), PixelsWide());
  ASSERT_EQ(jpeg.height(), PixelsHigh());
  const double s = pad->ScaleFactor();
  // Background, border and the blue guide line always; black ink where drawn.
  EXPECT_GT(qRed(jpeg.pixel(int(50 * s), int(30 * s))), 230) << "white background";
  EXPECT_GT(Darkness(Best(jpeg, 0, PixelsHigh() / 2, 1, Darkness)), 400) << "border";
  const int guideY = int(PixelsHigh() - PixelsHigh() / 15.0);
  EXPECT_GT(Blueness(Best(jpeg, PixelsWide() * 3 / 4, guideY, 1, Blueness)), 60) << "guide line";
  const int inkAt = Darkness(Best(jpeg, int(200 * s), int(100 * s), 1, Darkness));
  if (c.inked)
    EXPECT_GT(inkAt, 400) << "a black stroke";
  else
    EXPECT_LT(inkAt, 60) << "no stroke";

  // The picture: strokes alone, in the pen swatch's white, on transparency.
  const fw::Ref<fw::Picture> out = w->OutputPicture();
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(out->Width(), PixelsWide());
  QImage picture = out->ToQImage();
  EXPECT_EQ(qAlpha(picture.pixel(int(50 * s), int(30 * s))), 0);
  EXPECT_EQ(qAlpha(picture.pixel(PixelsWide() * 3 / 4, guideY)), 0) << "no guide";
  const QRgb ink = Best(picture, int(200 * s), int(100 * s), 1, [](QRgb p) { return qAlpha(p); });
  if (c.inked) {
    EXPECT_GT(qAlpha(ink), 128);
    EXPECT_GT(qRed(ink) + qGreen(ink) + qBlue(ink), 700) << "white ink until a pen colour is picked";
  } else {
    EXPECT_EQ(qAlpha(ink), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Actions, SignatureRewrites,
    ::testing::Values(RewriteCase{"Stroke", [](SignatureWindow& t) { t.Stroke(); }, true},
                      RewriteCase{"PressWithoutMove", [](SignatureWindow& t) { t.PressWithoutMove(); }, false},
                      RewriteCase{"ClearOnEmptyPad", [](SignatureWindow& t) { t.w->PushButton1()->Press(); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SignatureWindow, ClearAfterAStrokeEmptiesBothOutputs) {
  Stroke();
  const fw::Ref<fw::Picture> before = w->OutputPicture();
  w->PushButton1()->Press();
  settle();
  ASSERT_NE(w->OutputPicture(), before);
  const QImage jpeg = DecodeJPEG(w->txtBASE64()->Text());
  const double s = pad->ScaleFactor();
  EXPECT_LT(Darkness(Best(jpeg, int(200 * s), int(100 * s), 1, Darkness)), 60);
  const QImage picture = w->OutputPicture()->ToQImage();
  EXPECT_EQ(qAlpha(Best(picture, int(200 * s), int(100 * s), 2, [](QRgb p) { return qAlpha(p); })), 0);
}

// Colours and the guide repaint the pad at once; the outputs wait for the
// next stroke or Clear.
TEST_F(SignatureWindow, SettingsRepaintThePadButNeitherOutput) {
  Stroke();
  const QString text = w->txtBASE64()->Text();
  const fw::Ref<fw::Picture> picture = w->OutputPicture();

  w->gcpPenColor()->ColorValue(Color::RGB(255, 0, 0));
  w->gcpGuide()->ColorValue(Color::RGB(0, 160, 0));
  w->gcpBackground()->ColorValue(Color::RGB(255, 255, 200));
  w->gcpBorder()->ColorValue(Color::RGB(0, 0, 120));
  EXPECT_EQ(pad->PenColor(), Color::RGB(255, 0, 0));
  EXPECT_EQ(pad->GuideColor(), Color::RGB(0, 160, 0));
  EXPECT_EQ(pad->BackgroundColor(), Color::RGB(255, 255, 200));
  EXPECT_EQ(pad->BorderColor(), Color::RGB(0, 0, 120));
  w->chkGuide()->Value(true);  // already on: nothing visible changes
  EXPECT_TRUE(pad->DrawGuide());
  settle();

  const QImage drawn = pad->grab().toImage();
  const double r = double(drawn.width()) / pad->Width();
  EXPECT_GT(Redness(Best(drawn, int(200 * r), int(100 * r), 2, Redness)), 150) << "the pad inks in red";
  const int guideY = int(drawn.height() - drawn.height() / 15.0);
  const QRgb guide = Best(drawn, drawn.width() * 3 / 4, guideY, 2, [](QRgb p) { return qGreen(p) - qRed(p); });
  EXPECT_GT(qGreen(guide) - qRed(guide), 80) << "the guide is green";

  w->chkGuide()->Value(false);
  EXPECT_FALSE(pad->DrawGuide());
  settle();
  const QImage plain = pad->grab().toImage();
  const QRgb none = Best(plain, plain.width() * 3 / 4, guideY, 2, [](QRgb p) { return qGreen(p) - qRed(p); });
  EXPECT_LT(qGreen(none) - qRed(none), 20) << "the guide is gone";

  EXPECT_EQ(w->txtBASE64()->Text(), text);
  EXPECT_EQ(w->OutputPicture(), picture);
}

TEST_F(SignatureWindow, CaptureMenuSetsTheMethod) {
  w->PopupMenu1()->SelectedRowIndex(1);
  EXPECT_EQ(pad->CaptureMethod(), KestovaSignature::Methods::DragEvent);
  // Drag events record a stroke on their own, without the timer.
  testinput::Press(pad, {100, 50});
  testinput::Drag(pad, {150, 80});
  testinput::Drag(pad, {200, 110});
  testinput::Release(pad, {200, 110});
  settle();
  const QImage picture = w->OutputPicture()->ToQImage();
  const double s = pad->ScaleFactor();
  EXPECT_GT(qAlpha(Best(picture, int(175 * s), int(95 * s), 2, [](QRgb p) { return qAlpha(p); })), 128);
  w->PopupMenu1()->SelectedRowIndex(0);
  EXPECT_EQ(pad->CaptureMethod(), KestovaSignature::Methods::Timer);
}

// At scale factor 2: a red pen picked, then one stroke. The JPEG has twice
// the pad's size with black ink and the blue guide; the canvas shows the
// stroke in red, stretched over its 359 x 113 points.
TEST_F(SignatureWindow, OutputsAtScaleTwo) {
  kestova::test::EffectiveScale two(2);
  settle();
  w->gcpPenColor()->ColorValue(Color::RGB(255, 0, 0));
  Stroke();
  const QImage jpeg = DecodeJPEG(w->txtBASE64()->Text());
  ASSERT_EQ(jpeg.width(), 824);
  ASSERT_EQ(jpeg.height(), 378);
  EXPECT_GT(Darkness(Best(jpeg, 400, 200, 2, Darkness)), 500) << "black ink";
  EXPECT_LT(Redness(Best(jpeg, 400, 200, 2, Redness)), 60) << "the JPEG ignores the pen colour";
  EXPECT_GT(Blueness(Best(jpeg, 600, int(378 - 378 / 15.0), 1, Blueness)), 100) << "blue guide";

  w->TabPanel1()->SelectedPanelIndex(1);
  settle();
  fw::DesktopCanvas* canvas = w->cnvPicture();
  const QImage shown = canvas->grab().toImage();
  ASSERT_EQ(shown.width(), 718);
  ASSERT_EQ(shown.height(), 226);
  // The stroke's middle (200, 100) on the pad, stretched onto the canvas.
  const int x = int(200 * 718 / 412.0), y = int(100 * 226 / 189.0);
  EXPECT_GT(Redness(Best(shown, x, y, 2, Redness)), 150) << "red ink on the canvas";
  EXPECT_LT(Redness(Best(shown, x, 20, 2, Redness)), 50) << "nothing above the stroke";
}

}  // namespace
