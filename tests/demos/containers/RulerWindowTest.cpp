// The ruler window opened from its card: two rulers around a scrolled page,
// each following its scroll bar (and the wheel) through ScrollOffset, the
// resolution menu giving rulers and page one unit, the look menu both
// rulers' colours; at scale 1 and 2 a ruler's whole-unit mark stands over
// the page's unit line, scrolled or not.

#include "ContainerDemoTestSupport.h"

#include "controls/ruler/KestovaRuler.h"
#include "demos/containers/wndRuler.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopScrollbar.h"
#include "tests/demos/DemoWindowSupport.h"
#include "tests/support/Input.h"

#include <QImage>

#include <cmath>
#include <optional>

using namespace containerdemotest;

namespace {

class RulerWindow : public ContainerDemoTest {
 protected:
  void SetUp() override {
    ContainerDemoTest::SetUp();
    w = OpenFromCard<wndRuler>(QStringLiteral("Ruler"));
    ASSERT_NE(w, nullptr);
    settle();
  }
  wndRuler* w = nullptr;
};

TEST_F(RulerWindow, OpensWithARulerAlongTheTopAndOneDownTheLeftOfThePage) {
  EXPECT_EQ(w->Title(), "Ruler");
  EXPECT_EQ(w->Width(), wndRuler::kDesignWidth);
  EXPECT_EQ(w->Height(), wndRuler::kDesignHeight + 74);
  KestovaRuler* top = w->rulerTop();
  KestovaRuler* left = w->rulerLeft();
  fw::DesktopCanvas* page = w->cnvPage();
  EXPECT_GT(top->Width(), top->Height());
  EXPECT_GT(left->Height(), left->Width());
  EXPECT_EQ(top->Left(), page->Left());
  EXPECT_EQ(top->Top() + top->Height(), page->Top());
  EXPECT_EQ(left->Top(), page->Top());
  EXPECT_EQ(left->Left() + left->Width(), page->Left());
  // The bars lie along the page's right and bottom edges.
  EXPECT_EQ(w->sbVertical()->Left(), page->Left() + page->Width());
  EXPECT_EQ(w->sbHorizontal()->Top(), page->Top() + page->Height());
  // A page 8.5 by 11 units of 72 points, less what the view shows.
  EXPECT_EQ(w->sbHorizontal()->MaximumValue(), 612 - page->Width());
  EXPECT_EQ(w->sbVertical()->MaximumValue(), 792 - page->Height());
  for (KestovaRuler* r : w->Rulers()) {
    EXPECT_EQ(r->ImageResolution(), 72);
    EXPECT_EQ(r->ScrollOffset(), 0);
  }
  EXPECT_EQ(w->lblOffsets()->Text(), "ScrollOffset: 0 across, 0 down");
  demotest::ExpectContentFits(w);
}

TEST_F(RulerWindow, EachRulerFollowsItsBar) {
  w->sbHorizontal()->Value(30);
  w->sbVertical()->Value(200);
  EXPECT_EQ(w->rulerTop()->ScrollOffset(), 30);
  EXPECT_EQ(w->rulerLeft()->ScrollOffset(), 200);
  EXPECT_EQ(w->lblOffsets()->Text(), "ScrollOffset: 30 across, 200 down");
}

struct WheelCase {
  const char* name;
  QPoint angle;  // eighths of a degree; a notch is 120
  int across, down;
};

class RulerWheel : public RulerWindow, public ::testing::WithParamInterface<WheelCase> {};

TEST_P(RulerWheel, ScrollsThePageAQuarterUnitANotchWithinItsEdges) {
  w->sbVertical()->Value(100);
  testinput::Wheel(w->cnvPage(), {50, 50}, GetParam().angle);
  EXPECT_EQ(w->rulerTop()->ScrollOffset(), GetParam().across);
  EXPECT_EQ(w->rulerLeft()->ScrollOffset(), GetParam().down);
}

INSTANTIATE_TEST_SUITE_P(Table, RulerWheel,
                         ::testing::Values(WheelCase{"OneNotchDown", {0, -120}, 0, 118},
                                           WheelCase{"TwoNotchesUp", {0, 240}, 0, 64},
                                           WheelCase{"FarUpStopsAtTheTop", {0, 120 * 10}, 0, 0},
                                           WheelCase{"RightStopsAtTheRightEdge", {-120 * 5, 0}, 52, 100}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RulerWindow, TheResolutionIsOneUnitForBothRulersAndThePage) {
  w->pmResolution()->SelectedRowIndex(2);
  w->sbVertical()->Value(600);
  for (KestovaRuler* r : w->Rulers()) EXPECT_EQ(r->ImageResolution(), 144);
  EXPECT_EQ(w->sbHorizontal()->MaximumValue(), 1224 - w->cnvPage()->Width());
  EXPECT_EQ(w->sbVertical()->MaximumValue(), 1584 - w->cnvPage()->Height());
  EXPECT_EQ(w->rulerLeft()->ScrollOffset(), 600);
  w->pmResolution()->SelectedRowIndex(1);
  EXPECT_EQ(w->rulerLeft()->ScrollOffset(), 600) << "the page stays where it was while it fits";
  w->pmResolution()->SelectedRowIndex(0);
  EXPECT_EQ(w->sbVertical()->MaximumValue(), 792 - w->cnvPage()->Height());
  EXPECT_EQ(w->rulerLeft()->ScrollOffset(), w->sbVertical()->MaximumValue()) << "held inside the smaller page";
}

TEST_F(RulerWindow, TheLookMenuColoursBothRulers) {
  w->pmLook()->SelectedRowIndex(1);
  for (KestovaRuler* r : w->Rulers()) {
    EXPECT_EQ(r->RulerBG(), fw::Color::RGB(0x2B, 0x2B, 0x2B));
    EXPECT_EQ(r->MarkerTextColor(), fw::Color::RGB(255, 255, 255));
  }
  w->pmLook()->SelectedRowIndex(0);
  EXPECT_EQ(w->rulerTop()->RulerBG(), fw::Color::RGB(0xF4, 0xF4, 0xF4));
}

// The window's x (points) of the first pixel at or after `from` along the
// row that stands out from the background (a line, however smoothed a
// scaled picture draws it; a faint quarter line does not count).
std::optional<double> firstLine(const QImage& image, double y, double from, double to, QColor background) {
  const double dpr = image.devicePixelRatio();
  for (int x = int(std::ceil(from * dpr)); x < int(to * dpr); ++x) {
    const QColor c = image.pixelColor(x, int(y * dpr));
    if (std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) +
            std::abs(c.blue() - background.blue()) > 80)
      return x / dpr;
  }
  return std::nullopt;
}

struct MarkCase {
  double scale;
  int scroll;
};

class RulerMarks : public RulerWindow, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(RulerMarks, AWholeUnitMarkStandsOverThePagesUnitLine) {
  w->sbHorizontal()->Value(GetParam().scroll);
  const QImage image = demotest::RenderWindow(w, GetParam().scale);
  const int left = w->cnvPage()->Left();
  // Unit 1 lies 72 points into the page, less the scroll.
  const double expected = left + 72 - GetParam().scroll;
  // Below the half-unit marks only whole-unit marks (and, right of them,
  // their numbers) cross the scale.
  const double rulerRow = w->rulerTop()->Top() + 11;
  const auto mark = firstLine(image, rulerRow, expected - 6, expected + 6, QColor(0xF4, 0xF4, 0xF4));
  // A row of the page clear of its shapes and its horizontal lines.
  const double pageRow = w->cnvPage()->Top() + 40;
  const auto line = firstLine(image, pageRow, expected - 6, expected + 6, QColor(Qt::white));
  ASSERT_TRUE(mark.has_value());
  ASSERT_TRUE(line.has_value());
  EXPECT_NEAR(*mark, expected, 1);
  EXPECT_NEAR(*line, expected, 1);
}

INSTANTIATE_TEST_SUITE_P(Scales, RulerMarks,
                         ::testing::Values(MarkCase{1.0, 0}, MarkCase{2.0, 0}, MarkCase{1.0, 30},
                                           MarkCase{2.0, 30}));

}  // namespace
