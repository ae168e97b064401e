// The switch window opened from its card: its three switches, their flips
// (by the pointer, by code) logged one row each, newest on top, the
// settings applied to the switches they name, and its picture at scale 1
// and 2 with the dark strip behind the Dark switch and nothing cut off.

#include "ChoiceDemoTestSupport.h"

#include "controls/switch/KestovaSwitch.h"
#include "demos/choices/wndSwitch.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopRectangle.h"
#include "tests/demos/DemoWindowSupport.h"
#include "tests/support/Input.h"

#include <QImage>

using namespace choicedemotest;

namespace {

class SwitchWindow : public ChoiceDemoTest {
 protected:
  void SetUp() override {
    ChoiceDemoTest::SetUp();
    w = OpenFromCard<wndSwitch>(QStringLiteral("Switch"));
    ASSERT_NE(w, nullptr);
    settle();
  }
  QStringList log() const { return demotest::RowsAsText(*w->lstEvents()); }
  wndSwitch* w = nullptr;
};

TEST_F(SwitchWindow, OpensWithThreeCaptionedSwitchesAndAnEmptyLog) {
  EXPECT_EQ(w->Title(), "Switch");
  EXPECT_EQ(w->Width(), wndSwitch::kDesignWidth);
  EXPECT_EQ(w->Height(), wndSwitch::kDesignHeight + kHeader);
  for (KestovaSwitch* sw : w->Switches()) {
    EXPECT_EQ(sw->TrueText(), "ON");
    EXPECT_EQ(sw->FalseText(), "OFF");
    EXPECT_EQ(sw->TextSize(), 10);
    EXPECT_TRUE(sw->Bold());
    EXPECT_TRUE(sw->EnableAnimation());
    EXPECT_FALSE(sw->Value());
  }
  EXPECT_EQ(w->swDark()->Style(), KestovaSwitch::Styles::Dark);
  EXPECT_GT(w->swVertical()->Height(), w->swVertical()->Width());
  EXPECT_EQ(log(), QStringList{});
  demotest::ExpectContentFits(w);
}

TEST_F(SwitchWindow, EachFlipIsOneRowNamingItsSwitchAndItsNewValue) {
  w->chkAnimation()->Value(false);  // no slide: every click counts
  testinput::Click(w->swLight(), {5, 5});
  testinput::Click(w->swVertical(), {5, 5});
  testinput::Click(w->swLight(), {5, 5});
  w->btnToggle()->Press();
  EXPECT_EQ(log(), (QStringList{"swLight ValueChange: Value True", "swLight ValueChange: Value False",
                                "swVertical ValueChange: Value True", "swLight ValueChange: Value True"}));
  testinput::Click(w->swDark(), {5, 5});
  EXPECT_EQ(log().front(), "swDark ValueChange: Value True");
}

TEST_F(SwitchWindow, TheSettingsReachTheSwitchesTheyName) {
  w->pmStyle()->SelectedRowIndex(4);
  EXPECT_EQ(w->swLight()->Style(), KestovaSwitch::Styles::Outset);
  EXPECT_EQ(w->swDark()->Style(), KestovaSwitch::Styles::Dark) << "the menu sets the light switch only";
  w->chkAnimation()->Value(false);
  w->chkEnabled()->Value(false);
  for (KestovaSwitch* sw : w->Switches()) {
    EXPECT_FALSE(sw->EnableAnimation());
    EXPECT_FALSE(sw->Enabled());
  }
  EXPECT_EQ(log(), QStringList{}) << "settings raise no ValueChange";
}

class SwitchPicture : public SwitchWindow, public ::testing::WithParamInterface<double> {};

TEST_P(SwitchPicture, TheDarkSwitchStandsOnItsDarkStripAndEverySwitchIsDrawn) {
  const QImage image = demotest::RenderWindow(w, GetParam());
  const double dpr = image.devicePixelRatio();
  auto at = [&](const fw::DesktopUIControl* c, int x, int y) {
    const QPoint p = c->mapTo(w, QPoint(x, y));
    return image.pixelColor(int(p.x() * dpr), int(p.y() * dpr));
  };
  // The strip's corner, clear of the switch on it.
  EXPECT_EQ(at(w->rectDark(), 4, 4), QColor(0x2B, 0x2B, 0x2B));
  // Each switch draws its middle: hidden, the window shows something else there.
  for (KestovaSwitch* sw : w->Switches()) {
    const QColor drawn = at(sw, sw->Width() / 2, sw->Height() / 2);
    sw->Visible(false);
    const QImage without = demotest::RenderWindow(w, GetParam());
    sw->Visible(true);
    const QPoint p = sw->mapTo(w, QPoint(sw->Width() / 2, sw->Height() / 2));
    EXPECT_NE(without.pixelColor(int(p.x() * dpr), int(p.y() * dpr)), drawn) << sw->Name().toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, SwitchPicture, ::testing::Values(1.0, 2.0));

}  // namespace
