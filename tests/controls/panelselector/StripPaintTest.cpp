// The strip and the frame: where the tiles go, when they are drawn again,
// and what a paint shows (background, strip, marker, border) at scale
// factors 1 and 2.

#include "PanelSelectorTestSupport.h"

#include "foundation/colors/KestovaColors.h"
#include "framework/ui/DesktopScrollbar.h"

#include <QApplication>
#include <QImage>
#include <QPalette>

#include <limits>

namespace {

using namespace panelselectortest;

// The ASSERT leaves this helper and not the calling test, so after an empty rectangle is reported
// the test runs on. The sides are compared exactly.
void expectRect(const std::optional<fw::Rect>& r, double left, double top, double width, double height) {
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->Left, left);
  EXPECT_EQ(r->Top, top);
  EXPECT_EQ(r->Width, width);
  EXPECT_EQ(r->Height, height);
}

// ---- Layout ---------------------------------------------------------------------------------

class StripTest : public PanelSelectorTest, public ::testing::WithParamInterface<double> {};

// Two default tiles share what the gap leaves, (300 - 10) / 2 = 145 each, so the second starts at
// 145 + 10 = 155 and ends at 300. Bounds are in points and stay the same at both scales.
TEST_P(StripTest, TwoTilesShareTheViewAfterTheGap) {
  kestova::test::EffectiveScale at(GetParam());
  Make(300, 100);
  sel->PanelPadding(10);
  auto a = AddItem(), b = AddItem();
  Open();
  Shot(GetParam());
  expectRect(a->bounds, 0, 0, 145, 100);
  expectRect(b->bounds, 155, 0, 145, 100);
  EXPECT_EQ(sel->stripLength(), 300);
  ASSERT_TRUE(sel->contents());
  EXPECT_EQ(sel->contents()->PointWidth(), 300);
  EXPECT_EQ(sel->contents()->PointHeight(), 100);
  // The tile's picture counts pixels here, not points: 145 at scale 1 and 290 at scale 2.
  EXPECT_EQ(a->display->Width(), int(145 * GetParam()));
}

// (301 - 10) / 2 is 145.5 and is cut to 145, so the strip is 145 + 10 + 145 = 300, one point
// shorter than the view. The cut halves go to no tile.
TEST_P(StripTest, AFractionalShareIsCutToWholePoints) {
  kestova::test::EffectiveScale at(GetParam());
  Make(301, 100);
  sel->PanelPadding(10);
  auto a = AddItem(), b = AddItem();
  Open();
  Shot(GetParam());
  expectRect(a->bounds, 0, 0, 145, 100);
  expectRect(b->bounds, 155, 0, 145, 100);
  EXPECT_EQ(sel->stripLength(), 300);
}

TEST_P(StripTest, AVerticalStripStacksTheTiles) {
  kestova::test::EffectiveScale at(GetParam());
  Make(200, 90);
  sel->Orientation(Orientations::Vertical);
  auto a = AddItem(), b = AddItem(), c = AddItem();
  Open();
  Shot(GetParam());
  expectRect(a->bounds, 0, 0, 200, 30);
  expectRect(b->bounds, 0, 30, 200, 30);
  expectRect(c->bounds, 0, 60, 200, 30);
}

INSTANTIATE_TEST_SUITE_P(Scales, StripTest, ::testing::Values(1.0, 2.0));

// The lengths are 50, 50 and 0 with gaps of 10. The last tile adds nothing itself, but the gap
// before it counts: 50 + 10 + 50 + 10 + 0 = 120.
TEST_F(PanelSelectorTest, ALastTileWithoutAPictureKeepsTheGapBeforeIt) {
  Make(300, 100);
  sel->PanelPadding(10);
  auto a = AddItem(), b = AddItem(), c = AddItem();
  for (const auto& t : {a, b}) {
    t->SizeType(Item::Sizes::Fixed);
    t->SizeValue(QStringLiteral("50"));
  }
  c->SizeType(Item::Sizes::Fixed);
  c->SizeValue(QStringLiteral("0"));
  Open();
  Shot();
  expectRect(b->bounds, 60, 0, 50, 100);
  EXPECT_FALSE(c->bounds.has_value());
  EXPECT_EQ(sel->stripLength(), 120);
}

TEST_F(PanelSelectorTest, AnAlwaysBarTakesItsThicknessAndTheBorderFromTheView) {
  Make(300, 100);
  auto a = AddItem();
  Open();
  Shot();
  EXPECT_EQ(a->bounds->Height, 100);
  // The bar's height and 2 points for the border now come off the 100. InvalidateAll makes the
  // next Shot draw the tile at the reduced height.
  sel->ScrollbarVisibility(KestovaPanelSelector::ScrollbarVisibilities::Always);
  sel->InvalidateAll();
  Shot();
  EXPECT_EQ(a->bounds->Height, 100 - sel->scrollbarHorz()->Height() - 2);
}

// A cached picture keeps its length when the gap changes. With tiles 100 wide, a gap of 10 puts
// them at 0, 110 and 220, so the strip grows to 320 and the tiles do not shrink. The draw counters
// are what tells a new layout from a new drawing.
TEST_F(PanelSelectorTest, AnAppearanceSetterLaysTheStripOutFromTheCachedTiles) {
  Make(300, 100);
  auto a = AddItem(), b = AddItem(), c = AddItem();
  Open();
  Shot();
  ASSERT_EQ(a->draws, 1);
  const double width = a->bounds->Width;
  sel->PanelPadding(10);
  Shot();
  EXPECT_EQ(a->draws, 1);
  EXPECT_EQ(b->bounds->Left, width + 10);
  EXPECT_EQ(c->bounds->Left, 2 * width + 20);
  // A font setter lays the strip out again without drawing a tile.
  sel->TitleFontBold(true);
  Shot();
  EXPECT_FALSE(sel->contentsChanged);
  EXPECT_EQ(b->draws, 1);
  // InvalidateAll draws every tile again, at the new share.
  sel->InvalidateAll();
  Shot();
  EXPECT_EQ(a->draws, 2);
  EXPECT_EQ(c->draws, 2);
}

TEST_F(PanelSelectorTest, TheDelayedRefreshAfterTheFirstPaintDrawsEveryTileAgain) {
  Make(300, 100);
  auto a = AddItem();
  Open();
  // The count after Open is the baseline, because how often Open draws the tile is not fixed here;
  // it just has to be at least once.
  const int draws = a->draws;
  ASSERT_GE(draws, 1);
  Advance(20);
  EXPECT_EQ(a->draws, draws + 1);
  Advance(100);
  EXPECT_EQ(a->draws, draws + 1);  // once
}

// The sampled point (15, 55) lies 10 points into the first tile, past the 5-point margin around
// the strip. The hover is not cleared before the selection, so the red also shows that selected
// beats hovered.
TEST_F(PanelSelectorTest, ANewStateOrScaleDrawsTheTileAgain) {
  Make(300, 100);
  auto a = AddItem(), b = AddItem();
  a->BackgroundColorHovered(Group(0, 0, 255));
  a->BackgroundColorSelected(Group(255, 0, 0));
  Open();
  Shot();
  EXPECT_NE(Shot().pixel(5 + 10, 5 + 50), qRgb(0, 0, 255));
  sel->mouseOverItem(a);
  EXPECT_EQ(Shot().pixel(5 + 10, 5 + 50), qRgb(0, 0, 255));
  sel->SelectedItem(a);
  EXPECT_EQ(Shot().pixel(5 + 10, 5 + 50), qRgb(255, 0, 0));
  EXPECT_EQ(b->draws, 1);  // its state did not change
  // A new scale draws the tiles at it.
  const QImage at2 = Shot(2);
  EXPECT_EQ(a->display->HorizontalResolution(), 144);
  EXPECT_EQ(at2.pixel(2 * (5 + 10), 2 * (5 + 50)), qRgb(255, 0, 0));
}

// The group's first colour serves a light appearance and its second a dark one. The pale palette
// is set first so that the test starts light whatever the platform's own palette is.
TEST_F(PanelSelectorTest, ANewAppearanceDrawsEveryTileAgainInItsColours) {
  Make(300, 100);
  auto a = AddItem();
  a->BackgroundColorDefault(fw::New<fw::ColorGroup>(fw::Color::RGB(255, 0, 0), fw::Color::RGB(0, 0, 255)));
  Open();
  const QPalette light = QApplication::palette();
  QPalette dark = light;
  dark.setColor(QPalette::Window, QColor(30, 30, 30));
  dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
  QPalette pale = light;
  pale.setColor(QPalette::Window, QColor(240, 240, 240));
  pale.setColor(QPalette::WindowText, QColor(0, 0, 0));
  QApplication::setPalette(pale);
  QCoreApplication::processEvents();
  EXPECT_EQ(Shot().pixel(150, 50), qRgb(255, 0, 0));
  const int draws = a->draws;
  QApplication::setPalette(dark);
  QCoreApplication::processEvents();
  const QRgb inDark = Shot().pixel(150, 50);
  // The palette belongs to the whole application, so it is put back before the checks and later
  // tests find it as it was.
  QApplication::setPalette(light);
  EXPECT_EQ(inDark, qRgb(0, 0, 255));
  EXPECT_EQ(a->draws, draws + 1);
}

// ---- Paint ------------------------------------------------------------------------------------

class FrameTest : public PanelSelectorTest, public ::testing::WithParamInterface<double> {};

// In the strip the tiles span 0 to 145 and 155 to 300, and the strip starts 5 points into the
// control. The first tile has just a default colour and the second just a selected one, so blue
// and red also show the state each was drawn in.
TEST_P(FrameTest, BackgroundStripMarkerAndBorderInThatOrder) {
  const double s = GetParam();
  Make(300, 100);
  sel->PanelPadding(10);
  sel->UseCustomColors(true);
  sel->BackgroundColor(Group(0, 255, 0));
  sel->BorderColor(Group(0, 0, 0));
  sel->SelectionColor(Group(255, 0, 255));
  sel->PanelBorderSize(4);
  auto a = AddItem(), b = AddItem();
  a->BackgroundColorDefault(Group(0, 0, 255));
  b->BackgroundColorSelected(Group(255, 0, 0));
  Open();
  sel->SelectedItem(b);
  const QImage image = Shot(s);
  const auto at = [&](double x, double y) { return image.pixel(int(x * s), int(y * s)); };
  EXPECT_EQ(at(0, 50), qRgb(0, 0, 0));                // border: half of its 2-point pen
  EXPECT_EQ(at(3, 50), qRgb(0, 255, 0));              // background inside the margin
  EXPECT_EQ(at(5 + 70, 5 + 50), qRgb(0, 0, 255));     // first tile
  EXPECT_EQ(at(5 + 150, 5 + 50), qRgb(0, 255, 0));    // the gap shows the background
  EXPECT_EQ(at(5 + 230, 5 + 50), qRgb(255, 0, 0));    // the selected tile
  // Point 160 is the selected tile's first column, so magenta instead of red there shows that the
  // marker is painted after the strip.
  EXPECT_EQ(at(5 + 155, 5 + 50), qRgb(255, 0, 255));  // the marker on its left edge
  // The marker spans the selected tile's length.
  const auto span = sel->markerSpan();
  ASSERT_TRUE(span);
  EXPECT_EQ(span->position, 155);
  EXPECT_EQ(span->size, 145);
}

// The first handler returns false, which leaves the marker to the selector, whose pen of -3 must
// then stroke nothing. The rectangle it receives is in the control's points: the tile at 0, 0
// moved by the 5-point margin.
TEST_P(FrameTest, ANegativeMarkerPenStrokesNothingAndTheOwnerMayDrawIt) {
  const double s = GetParam();
  Make(300, 100);
  sel->UseCustomColors(true);
  sel->SelectionColor(Group(255, 0, 255));
  sel->PanelBorderSize(-3);
  auto a = AddItem();
  a->BackgroundColorSelected(Group(255, 0, 0));
  Open();
  sel->SelectedItem(a);
  std::optional<fw::Rect> rect;
  sel->DrawSelectionRect = [&](fw::Graphics& g, fw::Rect& r) {
    rect = r;
    g.DrawingColor(fw::Color::RGB(1, 2, 3));  // restored after the event
    return false;
  };
  const QImage image = Shot(s);
  expectRect(rect, 5, 5, 300, 100);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ASSERT_NE(image.pixel(x, y), qRgb(255, 0, 255)) << x << "," << y;
  // True: the owner's marker only.
  sel->PanelBorderSize(4);
  sel->DrawSelectionRect = [](fw::Graphics&, fw::Rect&) { return true; };
  const QImage owned = Shot(s);
  for (int y = 0; y < owned.height(); ++y)
    for (int x = 0; x < owned.width(); ++x) ASSERT_NE(owned.pixel(x, y), qRgb(255, 0, 255)) << x << "," << y;
}

TEST_P(FrameTest, TheBackgroundAndBorderCanBeLeftOutOrToTheOwner) {
  const double s = GetParam();
  Make(300, 100);
  sel->UseCustomColors(true);
  sel->BackgroundColor(Group(0, 255, 0));
  sel->BorderColor(Group(0, 0, 0));
  Open();
  const auto at = [&](double x, double y) { return Shot(s).pixel(int(x * s), int(y * s)); };
  EXPECT_EQ(at(0, 0), qRgb(0, 0, 0));
  EXPECT_EQ(at(150, 50), qRgb(0, 255, 0));
  sel->HasBackground(false);
  sel->HasBorder(false);
  EXPECT_NE(at(0, 0), qRgb(0, 0, 0));
  EXPECT_NE(at(150, 50), qRgb(0, 255, 0));
  // An owner that paints the background suppresses the fill.
  sel->HasBackground(true);
  bool asked = false;
  sel->PaintBackground = [&](fw::Graphics&) { return asked = true; };
  EXPECT_NE(at(150, 50), qRgb(0, 255, 0));
  EXPECT_TRUE(asked);
}

INSTANTIATE_TEST_SUITE_P(Scales, FrameTest, ::testing::Values(1.0, 2.0));

// Three tiles of 200 make a strip of 600 in a view of 300. maxScrollPosition is the view less the
// strip, 300 - 600 = -300, while ScrollPosition counts upwards and is held between 0 and 300: 1000
// becomes 300 and -4 becomes 0.
TEST_F(PanelSelectorTest, EverySizeChangeAfterTheFirstPaintScrollsBackToTheStart) {
  Make(300, 100);
  for (int i = 0; i < 3; ++i) {
    auto t = AddItem();
    t->SizeType(Item::Sizes::Fixed);
    t->SizeValue(QStringLiteral("200"));
  }
  Open();
  Shot();
  EXPECT_EQ(sel->maxScrollPosition(), -300);
  sel->ScrollPosition(1000);
  EXPECT_EQ(sel->ScrollPosition(), 300);
  sel->ScrollPosition(-4);
  EXPECT_EQ(sel->ScrollPosition(), 0);
  sel->ScrollPosition(120);
  Shot();
  EXPECT_EQ(sel->ScrollPosition(), 120);
  // In the wider view 120 would still be a valid position (600 - 340 = 260 is the end), so the 0
  // is a reset and not a clamp.
  sel->Width(sel->Width() + 40);
  EXPECT_EQ(sel->ScrollPosition(), 0);
}

// The Shot in the handler paints while the selection change is still under way. The strip was
// painted once before, so its absence there comes from the change itself; after SelectedItem
// returns, the next Shot shows the tile again.
TEST_F(PanelSelectorTest, APaintInsideSelectionChangedShowsTheFrameWithoutTheStrip) {
  Make(300, 100);
  auto a = AddItem();
  a->BackgroundColorSelected(Group(255, 0, 0));
  a->BackgroundColorDefault(Group(255, 0, 0));
  sel->UseCustomColors(true);
  sel->BackgroundColor(Group(0, 255, 0));
  Open();
  Shot();
  // Zero is not the colour expected below, so a handler that did not run fails the check.
  QRgb inside = 0;
  sel->SelectionChanged = [&] { inside = Shot().pixel(150, 50); };
  sel->SelectedItem(a);
  EXPECT_EQ(inside, qRgb(0, 255, 0));
  EXPECT_TRUE(sel->animator());
  EXPECT_EQ(Shot().pixel(150, 50), qRgb(255, 0, 0));
  EXPECT_EQ(sel->ScrollPosition(), 0);
}

// The two 5-point margins take more than the width of 9, which leaves the view no room. The pixel
// read at scale 2, (8, 40), is the point (4, 20).
TEST_F(PanelSelectorTest, AViewUnderOnePointDrawsTheFrameOnly) {
  sel = Add<Probe>(10, 10, 9, 40);
  sel->UseCustomColors(true);
  sel->BackgroundColor(Group(0, 255, 0));
  AddItem();
  Open();
  const QImage image = Shot(2);
  EXPECT_EQ(image.pixel(8, 40), qRgb(0, 255, 0));
  EXPECT_FALSE(sel->contents());
  EXPECT_TRUE(sel->contentsChanged);  // laid out once there is room
  sel->Width(300);
  Shot();
  EXPECT_TRUE(sel->contents());
}

// With a strip length of 0 the view less the strip is 300 - 0, so maxScrollPosition is positive
// here.
TEST_F(PanelSelectorTest, AnEmptyStripMakesNoPicture) {
  Make(300, 100);
  Open();
  Shot();
  EXPECT_FALSE(sel->contents());
  EXPECT_EQ(sel->maxScrollPosition(), 300);
}

// The position is held at 18000 - 300 = 17700, so the view shows the last two tiles, blue up to
// 150 and the red last one after it. The samples at 75 and 225 are their middles.
TEST_F(PanelSelectorTest, AStripLongerThanAPictureCanHoldScrollsToItsLastTile) {
  Make(300, 100);
  const int n = 120;  // 18,000 points: more than a picture holds at scale 2
  for (int i = 0; i < n; ++i) {
    auto t = AddItem();
    t->SizeType(Item::Sizes::Fixed);
    t->SizeValue(QStringLiteral("150"));
    t->BackgroundColorDefault(i == n - 1 ? Group(255, 0, 0) : Group(0, 0, 255));
  }
  Open();
  for (double s : {1.0, 2.0}) {
    SCOPED_TRACE(s);
    Shot(s);
    EXPECT_EQ(sel->stripLength(), 150 * n);
    sel->ScrollPosition(150 * n);
    const QImage image = Shot(s);
    EXPECT_EQ(sel->ScrollPosition(), 150 * n - 300);
    EXPECT_EQ(image.pixel(int(5 + 225) * s, int(5 + 50) * s), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(int(5 + 75) * s, int(5 + 50) * s), qRgb(0, 0, 255));
    // The strip's picture is the part in view.
    EXPECT_EQ(sel->contents()->PointWidth(), 300);
    EXPECT_EQ(sel->contentsOrigin(), 150 * n - 300);
    sel->ScrollPosition(0);
  }
}

}  // namespace

namespace {

using namespace panelselectortest;

// Numbers at their limits draw something sound and raise nothing.
class LimitsTest : public PanelSelectorTest, public ::testing::WithParamInterface<int64_t> {};

TEST_P(LimitsTest, PaintsWithAnyNumber) {
  const int64_t v = GetParam();
  Make(300, 100);
  auto a = AddItem(QStringLiteral("Title")), b = AddItem();
  a->Description(QStringLiteral("Some words to wrap"));
  a->Icon(Solid(8, 8, fw::Color::RGB(0, 0, 0)));
  a->IconSize(v);
  b->SizeType(Item::Sizes::Fixed);
  b->SizeValue(QString::number(v));
  Open();
  sel->SelectedItem(a);
  sel->Padding(v);
  sel->BorderSize(v);
  sel->PanelPadding(v);
  sel->PanelBorderRadius(v);
  // The largest int64 has no exact double: it rounds up to 2 to the power 63, one past the integer
  // range, so converting it back needs a range check first.
  sel->PanelBorderSize(double(v));
  sel->ScrollPosition(v);
  for (double s : {1.0, 2.0}) Shot(s);
  // Every ordered comparison with NaN is false, so it slips past a test such as "less than zero".
  // The margin and the gap go back to 0 so that their extreme values no longer decide what is
  // drawn.
  sel->PanelBorderSize(std::numeric_limits<double>::quiet_NaN());
  sel->Padding(0);
  sel->PanelPadding(0);
  for (double s : {1.0, 2.0}) Shot(s);
  EXPECT_TRUE(TakeCaught().empty());
}

// The minimum has no positive counterpart in int64, so negating it overflows. -1 is the plain
// negative beside the two extremes.
INSTANTIATE_TEST_SUITE_P(Ends, LimitsTest,
                         ::testing::Values(std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min(),
                                           int64_t(-1)));

}  // namespace
