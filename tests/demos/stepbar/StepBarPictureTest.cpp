// The step bar window's pixels at scale factors 1 and 2:
// with "UseCustomColors" ticked and cpBGA blue, the first step keeps its own
// inactive dark green, the selected second step takes the bar's active
// blue and the third the bar's inactive black. Each probe lies inside its
// arrow, clear of the icon, the texts, the neighbour's point and the rim.

#include "StepBarDemoTestSupport.h"

#include "controls/colorpicker/KestovaColorPicker.h"
#include "controls/stepbar/KestovaStepBar.h"
#include "demos/stepbar/wndStepBar.h"
#include "framework/ui/DesktopCheckBox.h"

#include <QImage>

using namespace stepbardemotest;

namespace {

constexpr double kProbeY = 46;

class StepBarPicture : public StepBarDemoTest {
 protected:
  void SetUp() override {
    StepBarDemoTest::SetUp();
    w = OpenFromCard<wndStepBar>(QStringLiteral("StepBar"));
    ASSERT_NE(w, nullptr);
    w->Show();
    settle();
  }
  // The window's pixel at a point of the bar. The picture's scale is the
  // one asked for times the screen's (QT_SCALE_FACTOR in the _at_2 run).
  QColor at(const QImage& shot, double x, double y) const {
    const double s = double(shot.width()) / w->Width();
    KestovaStepBar* bar = w->KestovaStepBar1();
    return shot.pixelColor(int((bar->Left() + x) * s), int((bar->Top() + y) * s));
  }
  wndStepBar* w = nullptr;
};

}  // namespace

TEST_F(StepBarPicture, CustomColoursReachEveryStepWithoutItsOwn) {
  w->chkColors()->Value(true);
  w->cpBGA()->ColorValue(fw::Color::RGB(0, 0, 255));
  for (double s : {1.0, 2.0}) {
    SCOPED_TRACE(s);
    const QImage shot = demotest::RenderWindow(w, s);
    // Steps are 187 points wide from the right edge (the first starts at
    // -1); each probe sits in the lower part of a step, past the point of
    // the step to its left.
    EXPECT_EQ(at(shot, 150, kProbeY), QColor(0x00, 0x64, 0x00));
    EXPECT_EQ(at(shot, 340, kProbeY), QColor(0x00, 0x00, 0xFF));
    EXPECT_EQ(at(shot, 530, kProbeY), QColor(0x00, 0x00, 0x00));
  }
}

// Without "UseCustomColors" a swatch changes nothing that shows.
TEST_F(StepBarPicture, SwatchesShowOnlyWithCustomColours) {
  const QImage before = demotest::RenderWindow(w, 1);
  w->cpBGA()->ColorValue(fw::Color::RGB(0, 0, 255));
  w->cpBGI()->ColorValue(fw::Color::RGB(255, 0, 255));
  EXPECT_EQ(demotest::RenderWindow(w, 1), before);
  w->chkColors()->Value(true);
  const QImage custom = demotest::RenderWindow(w, 1);
  EXPECT_EQ(at(custom, 150, kProbeY), QColor(0x00, 0x64, 0x00));  // the first step's own
  EXPECT_EQ(at(custom, 340, kProbeY), QColor(0x00, 0x00, 0xFF));
  EXPECT_EQ(at(custom, 530, kProbeY), QColor(0xFF, 0x00, 0xFF));
}
