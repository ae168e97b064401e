// The panel selector window opened from its card: its frame and the three
// selectors with their places, locks, tiles and settings, the two drawn
// buttons of panelHorz's second tile, and its pixels at scale 1 and 2.

#include "controls/panelselector/KestovaPanelSelector.h"
#include "controls/panelselector/KestovaPanelSelectorItem.h"
#include "demos/panels/PanelDemos.h"
#include "demos/panels/wndPanelSelector.h"
#include "tests/demos/DemoFromMainWindow.h"
#include "tests/support/Input.h"

#include <cmath>

using fw::Color;

namespace panelselectorwindow {

using ItemRef = fw::Ref<KestovaPanelSelectorItem>;

// Each test gets a freshly opened window. A fatal failure in SetUp keeps the test body from
// running, so the tests may use w without checking it.
class PanelSelectorWindow : public demotest::DemoFromMainWindow {
 protected:
  void SetUp() override {
    SetUpWith(PanelDemos::WindowClasses());
    w = OpenFromCard<wndPanelSelector>(QStringLiteral("PanelSelector"));
    ASSERT_NE(w, nullptr);
    w->Show();  // opens the window; the first paint waits for the event loop
  }
  // A point of the tile, dx and dy points from its top-left corner, in its
  // selector's coordinates.
  static QPointF on(KestovaPanelSelector* s, const ItemRef& tile, double dx, double dy) {
    // EXPECT is used here because the ASSERT macros need a function that returns void. The early
    // return below keeps the missing bounds from being read.
    EXPECT_TRUE(tile->bounds.has_value());
    if (!tile->bounds) return {};
    // The scroll offset is taken off along the orientation's axis only. In a horizontal selector
    // with padding 10 scrolled by 200, a tile with Left 300 and dx 5 gives x = 300 + 10 - 200 + 5
    // = 115, while y ignores the scroll.
    const bool horizontal = s->Orientation() == KestovaPanelSelector::Orientations::Horizontal;
    const double scroll = double(s->ScrollPosition());
    return {tile->bounds->Left + double(s->Padding()) - (horizontal ? scroll : 0) + dx,
            tile->bounds->Top + double(s->Padding()) - (horizontal ? 0 : scroll) + dy};
  }
  static QRect placeOf(const KestovaPanelSelector* s) { return {s->Left(), s->Top(), s->Width(), s->Height()}; }

  wndPanelSelector* w = nullptr;
};

TEST_F(PanelSelectorWindow, OpensWithThreeSelectorsInTheirPlacesAndFollowsTheWindow) {
  Advance(50);
  EXPECT_EQ(w->Title(), QStringLiteral("PanelSelector"));
  EXPECT_EQ(w->Width(), 992);
  EXPECT_EQ(w->Height(), 812);
  // The places share the same margins: 20 + 952 leaves 20 of the 992 width, and 466 + 326 leaves
  // 20 of the 812 height. The lower two stand 12 apart, as 20 + 560 + 12 = 592.
  EXPECT_EQ(placeOf(w->panelHorzLarge()), QRect(20, 94, 952, 360));
  EXPECT_EQ(placeOf(w->panelHorz()), QRect(20, 466, 560, 326));
  EXPECT_EQ(placeOf(w->panelVert()), QRect(592, 466, 380, 326));

  // The extra 100 points widen the top selector and panelHorz, while panelVert keeps its 380 and
  // moves right, so the gap of 12 stays: 20 + 660 + 12 = 692.
  w->Width(1092);
  EXPECT_EQ(w->panelHorzLarge()->Width(), 1052);
  EXPECT_EQ(w->panelHorz()->Width(), 660);
  EXPECT_EQ(w->panelVert()->Left(), 692);
  EXPECT_EQ(w->panelVert()->Width(), 380);
  // Height goes to the lower two only, 326 to 426; the top selector keeps its 360, so nothing
  // overlaps.
  w->Height(912);
  EXPECT_EQ(w->panelHorzLarge()->Height(), 360);
  EXPECT_EQ(w->panelHorz()->Height(), 426);
  EXPECT_EQ(w->panelVert()->Height(), 426);
}

TEST_F(PanelSelectorWindow, TilesSelectionFocusAndSlides) {
  EXPECT_EQ(w->panelVert()->SelectedItem()->Title(), QStringLiteral("Background Cover"));
  EXPECT_EQ(w->panelHorz()->SelectedItem()->Title(), QStringLiteral("Custom-Drawn Item"));
  EXPECT_EQ(w->panelHorzLarge()->SelectedItem()->Title(), QStringLiteral("Panel 2 of 4"));
  // LastIndex is zero-based, so 2, 1 and 3 mean three, two and four tiles.
  EXPECT_EQ(w->panelVert()->LastIndex(), 2);
  EXPECT_EQ(w->panelHorz()->LastIndex(), 1);
  // Fatal on a mismatch, because the next line reads the tile at index 3.
  ASSERT_EQ(w->panelHorzLarge()->LastIndex(), 3);
  EXPECT_EQ(w->panelHorzLarge()->ItemAt(3)->Title(), QStringLiteral("Panel 4 of 4"));
  EXPECT_EQ(w->panelVert()->ItemAt(2)->BackgroundImageMode(), KestovaPanelSelectorItem::BackgroundModes::Stretch);

  EXPECT_TRUE(w->panelHorzLarge()->AllowFocus());
  EXPECT_FALSE(w->panelHorz()->AllowFocus());
  EXPECT_FALSE(w->panelVert()->AllowFocus());
  EXPECT_EQ(w->panelHorzLarge()->AnimationLength(), 250);
  EXPECT_EQ(w->panelHorzLarge()->AnimationEasing(), KestovaAnimator::Easings::Linear);
  EXPECT_EQ(w->panelHorz()->AnimationLength(), 750);
  EXPECT_EQ(w->panelHorz()->AnimationEasing(), KestovaAnimator::Easings::BounceOut);
  EXPECT_EQ(w->panelVert()->AnimationLength(), 750);
  EXPECT_EQ(w->panelVert()->AnimationEasing(), KestovaAnimator::Easings::BackOut);
  EXPECT_EQ(w->panelHorz()->TabIndex(), 0);
  EXPECT_EQ(w->panelVert()->TabIndex(), 2);
  EXPECT_EQ(w->panelHorzLarge()->TabIndex(), 3);

  // The arrow keys of the focused top selector move its selection.
  ASSERT_TRUE(demotest::ShowActive(w));
  // Focus is set only after the window is active, since key handling depends on it. The selection
  // starts at panel 2, so one press of Right must give panel 3.
  w->panelHorzLarge()->SetFocus();
  testinput::Key(w->panelHorzLarge(), Qt::Key_Right);
  EXPECT_EQ(w->panelHorzLarge()->SelectedItem()->Title(), QStringLiteral("Panel 3 of 4"));

  EXPECT_EQ(w->panelHorz()->ItemAt(0)->Tooltip, QStringLiteral("Long text item"));
  EXPECT_TRUE(w->panelHorz()->ItemAt(1)->Tooltip.isEmpty());
}

TEST_F(PanelSelectorWindow, DrawnButtonsReportTheirIndexAndKeepTheSelection) {
  KestovaPanelSelector* horz = w->panelHorz();
  const ItemRef buttons = horz->ItemAt(1);
  // Before the tile is first drawn no button matches: the press selects.
  fw::Point early(5, 5);
  // ItemPressed returns whether the press was used by a button. The rectangles it tests against
  // are filled by drawing, so before any render it has none and returns false.
  EXPECT_FALSE(horz->ItemPressed(buttons, early));
  EXPECT_TRUE(w->buttonBounds().empty());

  demotest::RenderWindow(w, 1);
  // The position is far past the end on purpose. The points below stay right wherever the selector
  // settles, because the helper reads the position back. The render that follows draws the tile at
  // its new place.
  horz->ScrollPosition(100000);  // the second tile wholly in view
  demotest::RenderWindow(w, 1);
  ASSERT_EQ(w->buttonBounds().size(), 2u);
  ASSERT_TRUE(buttons->bounds.has_value());
  const double W = buttons->bounds->Width, H = buttons->bounds->Height;
  // Earlier messages are dropped so the exact list below holds just the three presses.
  messages.clear();
  // Ten points in from the lower corners lie inside the 45-point strip, one in each half.
  testinput::Click(horz, on(horz, buttons, 10, H - 10));
  testinput::Click(horz, on(horz, buttons, W - 10, H - 10));
  // This point is given in the tile's own coordinates, without padding or scroll, because
  // ItemPressed is called directly rather than through a click.
  fw::Point divider(W / 2, H - 20);  // both hold it: the left one counts
  EXPECT_TRUE(horz->ItemPressed(buttons, divider));
  EXPECT_EQ(messages, (std::vector<QString>{QStringLiteral("Pressed button 0"), QStringLiteral("Pressed button 1"),
                                            QStringLiteral("Pressed button 0")}));
  EXPECT_EQ(horz->SelectedItem()->Title(), QStringLiteral("Custom-Drawn Item"));

  // Above the strip the tile is selected.
  testinput::Click(horz, on(horz, buttons, W / 2, 10));
  EXPECT_EQ(horz->SelectedItem(), buttons);
  // Still three messages: a press above the strip selects the tile and reports no button.
  EXPECT_EQ(messages.size(), 3u);
}

class PanelSelectorPicture : public PanelSelectorWindow, public testing::WithParamInterface<double> {};

// Sums the differences of the three channels, from 0 for equal colours to 765 for black against
// white. For (105, 48, 101) against (100, 50, 100) it gives 5 + 2 + 1 = 8, inside the limit of 12
// used below; alpha is ignored.
int distance(QColor a, Color b) {
  return std::abs(a.red() - b.Red()) + std::abs(a.green() - b.Green()) + std::abs(a.blue() - b.Blue());
}

TEST_P(PanelSelectorPicture, CustomDrawnTilesShowTheirGradientAndButtons) {
  KestovaPanelSelector* horz = w->panelHorz();
  // This render gives the real pixel ratio of the image, which turns window points into image
  // pixels.
  const double s = demotest::RenderWindow(w, GetParam()).devicePixelRatio();
  // A point of a tile in the window's pixels.
  const auto at = [&](const ItemRef& tile, double dx, double dy) {
    // With the selector at (20, 466), a point (50, 30) inside it becomes pixel (140, 992) at scale
    // 2.
    const QPointF p = on(horz, tile, dx, dy);
    return QPoint(int((horz->Left() + p.x()) * s), int((horz->Top() + p.y()) * s));
  };
  QImage shot = demotest::RenderWindow(w, GetParam());
  const ItemRef custom = horz->ItemAt(0);
  ASSERT_TRUE(custom->bounds.has_value());
  const double H = custom->bounds->Height;
  // The wide limit allows for the gradient having moved on 8 points from the edge. In an even
  // blend from magenta to cyan a share t of the way costs 510 t, so 90 accepts about 17 percent.
  EXPECT_LT(distance(shot.pixelColor(at(custom, 30, 8)), Color::RGB(255, 0, 255)), 90);
  EXPECT_LT(distance(shot.pixelColor(at(custom, 30, H - 8)), Color::RGB(0, 255, 255)), 90);

  horz->ScrollPosition(100000);
  // The image is a snapshot, so scrolling needs a new one before the second tile can be sampled.
  shot = demotest::RenderWindow(w, GetParam());
  const ItemRef buttons = horz->ItemAt(1);
  ASSERT_TRUE(buttons->bounds.has_value());
  const double W = buttons->bounds->Width, bh = buttons->bounds->Height;
  EXPECT_LT(distance(shot.pixelColor(at(buttons, W / 2, 12)), Color::RGB(0x64, 0x32, 0x64)), 12);
  // The strip: 45 points, the left half blue, the right half grey.
  EXPECT_LT(distance(shot.pixelColor(at(buttons, 8, bh - 42)), Color::RGB(0x0D, 0x6E, 0xFD)), 12);
  EXPECT_LT(distance(shot.pixelColor(at(buttons, W - 8, bh - 42)), Color::RGB(0x6C, 0x75, 0x7D)), 12);
  // Three points above the strip's top edge the tile's own colour must show, while the samples at
  // bh - 42 lie three points below that edge. Together they pin the strip's height.
  EXPECT_LT(distance(shot.pixelColor(at(buttons, W / 2 - 6, bh - 48)), Color::RGB(0x64, 0x32, 0x64)), 12);
}

INSTANTIATE_TEST_SUITE_P(Scales, PanelSelectorPicture, testing::Values(1.0, 2.0));

}  // namespace panelselectorwindow
