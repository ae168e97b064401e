// The gradient panel window opened from its card: its design, the three
// colours shown at the first paint, the rotation slider echoed in the
// read-only field, and the colour list kept in step with the panel.

#include "GradientDemoTestSupport.h"

#include "controls/colorpicker/KestovaColorPicker.h"
#include "controls/textdisplay/KestovaFade.h"
#include "demos/gradients/wndFadePanel.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopSlider.h"
#include "framework/ui/DesktopTextField.h"
#include "tests/support/Input.h"

#include <QLineEdit>

#include <algorithm>

using namespace gradientdemotest;

namespace {

// The channel that leads the colour by a clear margin ('r', 'g', 'b'), or '-'.
char dominant(const QColor& c) {
  const int r = c.red(), g = c.green(), b = c.blue();
  if (r - std::max(g, b) > 40) return 'r';
  if (g - std::max(r, b) > 40) return 'g';
  if (b - std::max(r, g) > 40) return 'b';
  return '-';
}

class FadePanelWindow : public GradientDemoTest {
 protected:
  void SetUp() override {
    GradientDemoTest::SetUp();
    w = OpenFromCard<wndFadePanel>(QStringLiteral("FadePanel"));
    ASSERT_NE(w, nullptr);
    panel = w->KestovaFadePanel1();
  }
  wndFadePanel* w = nullptr;
  KestovaFadePanel* panel = nullptr;
};

TEST_F(FadePanelWindow, OpensWithItsDesignAndThreeColours) {
  EXPECT_EQ(w->Title(), "FadePanel");
  EXPECT_EQ(w->Width(), 314);
  EXPECT_EQ(w->Height(), 469);  // the header keeps its 74 points in this narrow window
  EXPECT_EQ(w->MinimumWidth(), 64);
  EXPECT_EQ(w->MinimumHeight(), 324);
  EXPECT_TRUE(w->Resizeable());
  EXPECT_EQ(QRect(panel->Left(), panel->Top(), panel->Width(), panel->Height()), QRect(20, 88, 274, 36));
  EXPECT_EQ(panel->Colors, (std::vector<fw::Color>{kRed, kGreen, kBlue}));
  EXPECT_EQ(RowColours(*w->lstColors()), (std::vector<fw::Color>{kRed, kGreen, kBlue}));
  EXPECT_EQ(panel->Rotation(), 0);
  EXPECT_FALSE(panel->Border());
  EXPECT_FALSE(w->CheckBox1()->Value());
  EXPECT_EQ(w->sldRotation()->Value(), 0);
  EXPECT_EQ(w->sldRotation()->MaximumValue(), 100);
  EXPECT_EQ(w->fldRotation()->Text(), "0");
}

class FadePanelPictures : public FadePanelWindow, public ::testing::WithParamInterface<double> {};

TEST_P(FadePanelPictures, TheFirstPaintShowsRedGreenAndBlue) {
  settle();
  const QImage image = demotest::RenderWindow(w, GetParam());
  // Pixels per point, whatever scale factor the program runs under.
  const double scale = double(image.width()) / w->width();
  auto at = [&](int x) {
    const QPoint p = panel->mapTo(w, QPoint(x, panel->Height() / 2));
    return image.pixelColor(int(p.x() * scale), int(p.y() * scale));
  };
  EXPECT_EQ(dominant(at(3)), 'r');
  EXPECT_EQ(dominant(at(panel->Width() / 2)), 'g');
  EXPECT_EQ(dominant(at(panel->Width() - 4)), 'b');
}

INSTANTIATE_TEST_SUITE_P(Scales, FadePanelPictures, ::testing::Values(1.0, 2.0));

TEST_F(FadePanelWindow, TheSliderIsEchoedInTheFieldAndTurnsThePanel) {
  for (int value : {45, 100, 0}) {
    SCOPED_TRACE(value);
    w->sldRotation()->Value(value);
    EXPECT_EQ(w->fldRotation()->Text(), QString::number(value));
    EXPECT_EQ(panel->Rotation(), value);
  }
}

TEST_F(FadePanelWindow, TheRotationFieldCannotBeEdited) {
  EXPECT_TRUE(w->fldRotation()->ReadOnly());
  auto* editor = w->fldRotation()->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  testinput::Key(editor, Qt::Key_5, QStringLiteral("5"));
  EXPECT_EQ(w->fldRotation()->Text(), "0");
  EXPECT_EQ(panel->Rotation(), 0);
}

TEST_F(FadePanelWindow, TheColourListAndBorderActOnThePanel) {
  w->lstColors()->SelectedRowIndex(0);
  w->btnRemove()->Press();
  EXPECT_EQ(panel->Colors, (std::vector<fw::Color>{kGreen, kBlue}));
  EXPECT_EQ(RowColours(*w->lstColors()), (std::vector<fw::Color>{kGreen, kBlue}));
  w->cpSelect()->ColorValue(kRed);
  w->btnAdd()->Press();
  EXPECT_EQ(panel->Colors, (std::vector<fw::Color>{kGreen, kBlue, kRed}));
  w->btnRemAll()->Press();
  EXPECT_TRUE(panel->Colors.empty());
  EXPECT_EQ(w->lstColors()->RowCount(), 0);

  w->cpBorder()->ColorValue(kBlue);
  EXPECT_EQ(panel->BorderColor(), kBlue);
  EXPECT_FALSE(panel->Border());
  w->CheckBox1()->Value(true);
  EXPECT_TRUE(panel->Border());
}

}  // namespace

namespace {

// Tab follows the designed order: the group's controls right behind the
// group (the list, then the buttons), then the window's controls after it;
// controls without a tab stop are passed over.
TEST_F(FadePanelWindow, TabFollowsTheDesignedOrder) {
  ASSERT_TRUE(demotest::ShowActive(w));
  const QStringList designed{"KestovaFadePanel1", "lstColors", "btnAdd", "btnRemove", "btnRemAll", "cpSelect",
                             "CheckBox1", "cpBorder", "StaticText1", "sldRotation", "fldRotation"};
  QStringList stops;
  for (const QString& name : designed) {
    fw::DesktopUIControl* c = w->ControlNamed(name);
    ASSERT_NE(c, nullptr) << name.toStdString();
    if (c->AllowFocus() && c->AllowTabStop()) stops << name;
  }
  ASSERT_GE(stops.size(), 6);
  w->ControlNamed(stops.first())->SetFocus();
  const QStringList forward = demotest::TabWalk(w, int(stops.size()) - 1);
  EXPECT_EQ(forward, stops.mid(1));
  QStringList backward = stops.mid(0, stops.size() - 1);
  std::reverse(backward.begin(), backward.end());
  EXPECT_EQ(demotest::TabWalk(w, int(stops.size()) - 1, true), backward);
}

}  // namespace
