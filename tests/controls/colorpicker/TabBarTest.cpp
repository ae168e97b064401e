// The colour window's tab bar: tab geometry at scale factors 1, 1.5 and 2,
// which tab a release selects (the shared edge goes left; beside the tabs
// nothing changes), and the icons tinted in the text colour.

#include "controls/colorpicker/KestovaColorPickerTabBar.h"
#include "foundation/colors/KestovaColors.h"
#include "tests/controls/colorpicker/ColorPickerTestSupport.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"

#include <QApplication>
#include <QPalette>
#include <gtest/gtest.h>

#include <vector>

namespace {

using colorpickertest::Px;
using colorpickertest::RenderAt;

// Reads the selection, which the bar keeps to itself.
class ProbeTabBar : public KestovaColorPickerTabBar {
 public:
  int64_t Selected() const { return selectedIndex(); }
};

class TabBarTest : public kestova::test::ControlTest {
 protected:
  ProbeTabBar* Make() {
    bar = Add<ProbeTabBar>(12, 15, 367, 33);
    bar->Changed = [this](int64_t i) { raised.push_back(i); };
    Open();
    return bar;
  }
  void ClickAt(double x, double y = 16) {
    testinput::Press(bar, {x, y});
    testinput::Release(bar, {x, y});
  }
  ProbeTabBar* bar = nullptr;
  std::vector<int64_t> raised;
};

struct GeometryCase {
  double scale;
  std::vector<double> lefts;
  std::vector<double> widths;
};

class TabBarGeometryTest : public TabBarTest, public ::testing::WithParamInterface<GeometryCase> {};

TEST_P(TabBarGeometryTest, TabOrigins) {
  const GeometryCase& c = GetParam();
  Make();
  kestova::test::EffectiveScale at(c.scale);
  const auto& L = bar->TabLayout();
  ASSERT_EQ(L.bounds.size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(L.bounds[i].Left, c.lefts[i]) << i;
    EXPECT_EQ(L.bounds[i].Width, c.widths[i]) << i;
    EXPECT_EQ(L.bounds[i].Height, int(33 * c.scale) + 8 * c.scale) << i;  // pad below the bottom
  }
}

INSTANTIATE_TEST_SUITE_P(
    Scales, TabBarGeometryTest,
    ::testing::Values(GeometryCase{1, {0, 28, 56, 84, 112}, {28, 28, 28, 28, 28}},
                      GeometryCase{1.5, {0, 36, 72, 108, 144}, {36, 36, 36, 36, 36}},
                      GeometryCase{2, {0, 56, 112, 168, 225}, {56, 56, 56, 57, 56}}));

TEST_F(TabBarTest, ReleaseSelectsTheTabUnderThePointer) {
  Make();
  kestova::test::EffectiveScale at(1);
  EXPECT_EQ(bar->Selected(), 0);
  ClickAt(29);
  ClickAt(28);       // the edge of tabs 0 and 1 belongs to the left one
  ClickAt(28);       // the selected tab again: raised again
  ClickAt(140, -20);  // the last tab's right edge, above the bar: only x counts
  EXPECT_EQ(raised, (std::vector<int64_t>{1, 0, 0, 4}));
  EXPECT_EQ(bar->Selected(), 4);
}

TEST_F(TabBarTest, ReleaseBesideTheTabsKeepsTheSelection) {
  Make();
  kestova::test::EffectiveScale at(1);
  ClickAt(60);
  ClickAt(141);  // right of the last tab
  ClickAt(-3);   // left of the control
  EXPECT_EQ(raised, (std::vector<int64_t>{2}));
  EXPECT_EQ(bar->Selected(), 2);
}

TEST_F(TabBarTest, SelectionAtScale2) {
  Make();
  kestova::test::EffectiveScale at(2);
  ClickAt(112);  // pixel 224: inside the wheel tab (168-225)
  ClickAt(113);  // pixel 226: the spectrum tab
  EXPECT_EQ(raised, (std::vector<int64_t>{3, 4}));
}

// The icons show the system text colour (made red here), the rest of the
// bar the window colour, with the dark bevel line along the bottom.
TEST_F(TabBarTest, IconsAreTintedInTheTextColour) {
  const QPalette previous = QApplication::palette();
  QPalette red = previous;
  red.setColor(QPalette::WindowText, QColor(200, 0, 0));
  QApplication::setPalette(red);
  Make();
  for (double s : {1.0, 2.0}) {
    const QImage img = RenderAt(bar, s);
    const int H = int(33 * s);
    for (int tab = 0; tab < 5; ++tab) {
      const double pad = 8 * s;
      const int side = KestovaColorPickerTabBar::IconSide(tab, s);
      const int left = int(tab * (side + 2 * pad));
      int tinted = 0, exact = 0;
      for (int y = H / 2 - side / 2; y < H / 2 + side / 2; ++y) {
        for (int x = left + int(pad); x < left + int(pad) + side; ++x) {
          const fw::Color c = Px(img, x, y);
          if (c.Red() - c.Green() > 60 && c.Green() == c.Blue()) ++tinted;  // toward the red tint
          if (c == KestovaColors::SystemAware::TextControl()) ++exact;
        }
      }
      EXPECT_GT(tinted, side) << "tab " << tab << " at " << s;
      if (tab != 3) {  // the wheel's ink is grey only
        EXPECT_GT(exact, 0) << "tab " << tab << " at " << s;
      }
    }
    EXPECT_EQ(Px(img, 300 * int(s), 2), KestovaColors::SystemAware::BackgroundWindow());
    EXPECT_EQ(Px(img, 300 * int(s), H - 1), KestovaColors::SystemAware::BevelDark());
  }
  QApplication::setPalette(previous);
}

}  // namespace
