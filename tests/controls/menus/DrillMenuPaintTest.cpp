#include "controls/menus/KestovaDrillMenu.h"

#include "tests/controls/menus/DrillMenuTestSupport.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"

#include "framework/core/Color.h"
#include "framework/graphics/Graphics.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using drilltest::ItemRef;
using drilltest::Make;
using kestova::test::ControlTest;
using kestova::test::ScaleScope;

class DrillMenuPaint : public ControlTest, public ::testing::WithParamInterface<double> {
 protected:
  KestovaDrillMenu* Menu(int rows) {
    menu_ = Add<KestovaDrillMenu>(0, 0, 300, 300);
    for (int i = 0; i < rows; ++i) menu_->AddItem(Make(QString::number(i)));
    return menu_;
  }
  KestovaDrillMenu* menu_ = nullptr;
};

// The paint that finds a new scale factor draws at it: the first picture at
// 2 after one at 1 is that of a menu painted at 2 from the start, and the
// paint raises nothing (it once asked for a paint inside itself, which left
// it no painter).
class DrillMenuScaleChange : public ControlTest {
 protected:
  KestovaDrillMenu* Menu(int top) {
    auto* m = Add<KestovaDrillMenu>(0, top, 200, 100);
    for (int i = 0; i < 5; ++i) m->AddItem(Make(QString::number(i)));
    return m;
  }
};

TEST_F(DrillMenuScaleChange, ThePaintThatFindsItDrawsAtTheNewFactor) {
  KestovaDrillMenu* changed = Menu(0);
  KestovaDrillMenu* fresh = Menu(100);
  Render(changed, 1);
  EXPECT_EQ(Render(changed, 2), Render(fresh, 2));
  EXPECT_TRUE(TakeCaught().empty());
}

TEST_P(DrillMenuPaint, RowsAndSeparatorsLandOnWholePixels) {
  const double s = GetParam();
  ScaleScope scale(s);
  Menu(20);
  const QImage img = Render(menu_, s);
  ASSERT_EQ(img.height(), int(300 * s));
  const int row = int(45 * s);
  const QColor bevel = fw::Color::DarkBevelColor().ToQColor();
  const QColor tinge = fw::Color::LightTingeColor().ToQColor();
  // The separator is the last pixel line of each row, out to the row's
  // right end (no caption reaches there; the frame lies further right).
  const int right = int(294 * s);
  EXPECT_EQ(img.pixelColor(right, row - 1).rgb(), bevel.rgb());
  EXPECT_EQ(img.pixelColor(right, 2 * row - 1).rgb(), bevel.rgb());
  EXPECT_EQ(img.pixelColor(right, row).rgb(), tinge.rgb());
  // Every row has its Bounds, the hidden ones too.
  EXPECT_EQ(menu_->Item(0)->Bounds, fw::Rect(0, 0, std::trunc(300 * s), row));
  EXPECT_EQ(menu_->Item(19)->Bounds.Top, 19 * row);
}

TEST_P(DrillMenuPaint, ScrolledRowsMoveUpAndTheBackRowStays) {
  const double s = GetParam();
  ScaleScope scale(s);
  Menu(0);
  const ItemRef v = Make(QStringLiteral("v"));
  menu_->AddItem(v);
  for (int i = 0; i < 20; ++i) v->AddItem(Make(QString::number(i)));
  menu_->Animated(false);
  menu_->CurrentView(v);
  menu_->scrollPosition(-1000);
  EXPECT_EQ(menu_->scrollPosition(), -15);  // 6 fit, less the Back row
  Render(menu_, s);
  const int row = int(45 * s);
  EXPECT_EQ(menu_->BackBounds(), fw::Rect(0, 0, std::trunc(300 * s), row));
  EXPECT_EQ(v->Item(15)->Bounds.Top, row);
  EXPECT_EQ(v->Item(0)->Bounds.Top, row - 15 * row);
}

// One turn of the wheel moves the rows by a row height times the scale,
// unrounded (67.5 pixels at 1.5 while rows stand 67 apart); each row's picture
// still lands on whole pixels, the same pixels as before the scroll, moved.
class DrillMenuScrolledRows : public ControlTest, public ::testing::WithParamInterface<double> {};

TEST_P(DrillMenuScrolledRows, KeepTheirPicturesMovedToWholePixels) {
  const kestova::test::EffectiveScale at(GetParam());
  auto* menu = Add<KestovaDrillMenu>(0, 0, 300, 300);
  for (int i = 0; i < 20; ++i) menu->AddItem(Make(QString::number(i)));
  menu->Animated(false);
  Open();
  const QImage before = menu->grab().toImage();
  const double s = double(before.width()) / menu->width();
  ASSERT_NEAR(s, GetParam(), 1e-9);
  constexpr size_t kRow = 3;  // in view before and after, away from the pointer
  const fw::Rect was = menu->Item(kRow)->Bounds;
  testinput::Wheel(menu, {150, 290}, {0, -120});
  ASSERT_EQ(menu->scrollPosition(), -1);
  const QImage after = menu->grab().toImage();
  const fw::Rect now = menu->Item(kRow)->Bounds;
  EXPECT_DOUBLE_EQ(was.Top - now.Top, 45 * s);
  // The row's pixels, short of the frame at the left and the scroll bar at
  // the right; each picture on the whole pixel nearest its place.
  const int from = int(std::ceil(2 * s)), to = int(300 * s - 20 * s);
  const int top0 = int(std::floor(was.Top + 0.5)), top1 = int(std::floor(now.Top + 0.5));
  int apart = 0;
  for (int y = 0; y < int(was.Height); ++y)
    for (int x = from; x < to; ++x) apart += before.pixel(x, top0 + y) != after.pixel(x, top1 + y);
  EXPECT_EQ(apart, 0) << "pixels of the row that differ once it moved";
}

INSTANTIATE_TEST_SUITE_P(Ratios, DrillMenuScrolledRows, ::testing::Values(1.0, 1.25, 1.5, 1.75, 2.0));

TEST_P(DrillMenuPaint, RowStatesTakeSystemColoursOrTheCustomOnes) {
  const double s = GetParam();
  ScaleScope scale(s);
  Menu(3);
  menu_->SelectedItem(menu_->Item(1));
  // Inside the frame, and at mid-row clear of its rounded corners.
  const int row = int(45 * s), right = int(294 * s), mid = row / 2;
  const QRgb highlight = fw::Color::HighlightColor().ToQColor().rgb();
  const QRgb tinge = fw::Color::LightTingeColor().ToQColor().rgb();
  QImage img = Render(menu_, s);
  EXPECT_EQ(img.pixelColor(right, row + mid).rgb(), highlight);  // selected
  EXPECT_EQ(img.pixelColor(right, mid).rgb(), tinge);            // normal: no fill
  // With CustomColors the menu's colours; the item's own with its CustomStyle.
  menu_->CustomColors(true);
  menu_->ItemBGColorSelected(fw::Color::RGB(255, 0, 0));
  menu_->ItemBGColor(fw::Color::RGB(0, 0, 255));
  menu_->Item(2)->CustomStyle(true);
  menu_->Item(2)->BGColor(fw::Color::RGB(0, 255, 0));
  img = Render(menu_, s);
  EXPECT_EQ(img.pixelColor(right, row + mid).rgb(), qRgb(255, 0, 0));
  EXPECT_EQ(img.pixelColor(right, mid).rgb(), qRgb(0, 0, 255));
  EXPECT_EQ(img.pixelColor(right, 2 * row + mid).rgb(), qRgb(0, 255, 0));
  // The fill stops above the separator line, BorderColor with custom colours.
  menu_->BorderColor(fw::Color::RGB(9, 9, 9));
  menu_->Item(1)->CustomStyle(true);
  menu_->Item(1)->BorderColor(fw::Color::RGB(1, 1, 1));
  menu_->Item(1)->BorderColorSelected(fw::Color::RGB(7, 7, 7));
  img = Render(menu_, s);
  EXPECT_EQ(img.pixelColor(right, row - 1).rgb(), qRgb(9, 9, 9));
  EXPECT_EQ(img.pixelColor(right, 2 * row - 1).rgb(), qRgb(7, 7, 7));
}

TEST_P(DrillMenuPaint, BGColorFillsTheMenuOnlyWithCustomColors) {
  const double s = GetParam();
  ScaleScope scale(s);
  Menu(1);
  menu_->BGColor(fw::Color::RGB(10, 20, 30));
  const int x = int(150 * s), y = int(200 * s);  // below the rows
  EXPECT_EQ(Render(menu_, s).pixelColor(x, y).rgb(), fw::Color::LightTingeColor().ToQColor().rgb());
  menu_->CustomColors(true);
  EXPECT_EQ(Render(menu_, s).pixelColor(x, y).rgb(), qRgb(10, 20, 30));
}

TEST_P(DrillMenuPaint, TheBackRowLightsUpUnderThePointer) {
  const double s = GetParam();
  ScaleScope scale(s);
  Menu(0);
  const ItemRef v = Make(QStringLiteral("v")), v1 = Make();
  menu_->AddItem(v);
  v->AddItem(v1);
  menu_->Animated(false);
  menu_->CurrentView(v);
  menu_->SelectedItem(v1);
  const int right = int(294 * s), mid = int(45 * s) / 2;  // inside the frame
  EXPECT_EQ(Render(menu_, s).pixelColor(right, mid).rgb(), fw::Color::LightTingeColor().ToQColor().rgb());
  testinput::Hover(menu_, {150, 20});
  ASSERT_TRUE(menu_->IsOverBack());
  EXPECT_EQ(Render(menu_, s).pixelColor(right, mid).rgb(), fw::Color::HighlightColor().ToQColor().rgb());
  menu_->CustomColors(true);
  menu_->ItemBGColorHover(fw::Color::RGB(200, 0, 0));
  EXPECT_EQ(Render(menu_, s).pixelColor(right, mid).rgb(), qRgb(200, 0, 0));
}

// Bold and a larger size widen the caption; a size of 0 draws at 14.
TEST_P(DrillMenuPaint, CaptionFontStylesWidenTheInk) {
  const double s = GetParam();
  ScaleScope scale(s);
  Menu(0);
  menu_->AddItem(Make(QStringLiteral("WWWWWW")));
  const auto inkRight = [&] {
    const QImage img = Render(menu_, s);
    const QRgb tinge = fw::Color::LightTingeColor().ToQColor().rgb();
    int last = -1;
    // Inside the frame and its corners.
    for (int x = int(4 * s); x < int(290 * s); ++x)
      for (int y = int(4 * s); y < int(44 * s); ++y)
        if (img.pixelColor(x, y).rgb() != tinge) last = std::max(last, x);
    return last;
  };
  const int plain = inkRight();
  menu_->TextSize(14);
  EXPECT_EQ(inkRight(), plain);
  menu_->TextBold(true);
  const int bold = inkRight();
  EXPECT_GT(bold, plain);
  menu_->TextSize(20);
  EXPECT_GT(inkRight(), bold);
}

INSTANTIATE_TEST_SUITE_P(Scale, DrillMenuPaint, ::testing::Values(1.0, 2.0));

}  // namespace

namespace {

using drilltest::ItemRef;
using drilltest::Make;
using kestova::test::ControlTest;

class DrillMenuSlide : public ControlTest {
 protected:
  void Build(int width) {
    menu_ = Add<KestovaDrillMenu>(0, 0, width, 300);
    menu_->AddItem(v_);
    v_->AddItem(Make(QStringLiteral("c")));
    menu_->ViewChange = [this](const ItemRef&) { ++views_; };
  }
  KestovaDrillMenu* menu_ = nullptr;
  ItemRef v_ = Make(QStringLiteral("v"));
  int views_ = 0;
};

TEST_F(DrillMenuSlide, BeforeTheFirstPaintTheViewChangesAtOnce) {
  Build(300);
  menu_->CurrentView(v_);
  EXPECT_FALSE(menu_->IsSliding());
  EXPECT_EQ(views_, 1);
}

TEST_F(DrillMenuSlide, AForwardSlideMovesBothLevelsAndEndsWithViewChange) {
  Build(300);
  Open();
  menu_->AnimDirection(1);
  menu_->CurrentView(v_);
  ASSERT_TRUE(menu_->IsSliding());
  EXPECT_EQ(menu_->SlideStep(), 20);
  EXPECT_EQ(views_, 0);
  Advance(50);  // five ticks of 20
  EXPECT_EQ(menu_->SlidePositions(), std::make_pair(200.0, -100.0));
  Advance(200);
  EXPECT_FALSE(menu_->IsSliding());
  EXPECT_EQ(views_, 1);
}

TEST_F(DrillMenuSlide, ANarrowMenuStillEndsItsSlide) {
  Build(10);  // 10 / 15 truncates to no pixel a tick
  Open();
  menu_->AnimDirection(1);
  menu_->CurrentView(v_);
  EXPECT_EQ(menu_->SlideStep(), 1);
  Advance(500);
  EXPECT_FALSE(menu_->IsSliding());
  EXPECT_EQ(views_, 1);
}

}  // namespace

namespace {

using drilltest::ItemRef;
using drilltest::Make;
using kestova::test::ControlTest;
using kestova::test::ScaleScope;

class DrillChevrons : public ControlTest, public ::testing::WithParamInterface<double> {};

// 285 wide: the Forward chevron of a row with children in x 259 to 275, its
// apex at the right; the Back chevron in x 10 to 26.
TEST_P(DrillChevrons, ForwardOnRowsWithChildrenBackOnTheBackRow) {
  const double s = GetParam();
  ScaleScope scale(s);
  auto* menu = Add<KestovaDrillMenu>(0, 0, 285, 300);
  const ItemRef a = Make(QString()), b = Make(QString());
  menu->AddItem(a);
  menu->AddItem(b);
  a->AddItem(Make(QString()));
  const auto inked = [&](const QImage& img, double x0, double x1, double rowTop) {
    int n = 0;
    for (int y = int((rowTop + 8) * s); y < int((rowTop + 37) * s); ++y)
      for (int x = int(x0 * s); x < int(x1 * s); ++x)
        if (img.pixelColor(x, y) != fw::Color::LightTingeColor().ToQColor()) ++n;
    return n;
  };
  QImage img = Render(menu, s);
  EXPECT_GT(inked(img, 259, 275, 0), 0);
  EXPECT_EQ(inked(img, 230, 259, 0), 0);
  EXPECT_EQ(inked(img, 259, 275, 45), 0);  // no children, no chevron
  menu->Animated(false);
  menu->CurrentView(a);
  img = Render(menu, s);
  EXPECT_GT(inked(img, 10, 26, 0), 0);
  EXPECT_EQ(inked(img, 2, 10, 0), 0);  // between the frame and the chevron
}

INSTANTIATE_TEST_SUITE_P(Scale, DrillChevrons, ::testing::Values(1.0, 2.0));

}  // namespace

namespace {

using drilltest::Make;
using kestova::test::ControlTest;

// count -> whether a badge shows
class DrillBadge : public ControlTest, public ::testing::WithParamInterface<std::pair<int64_t, bool>> {};

TEST_P(DrillBadge, OnlyForACountOfZeroOrMore) {
  auto* menu = Add<KestovaDrillMenu>(0, 0, 285, 100);
  menu->AddItem(Make(QString(), GetParam().first));
  const QImage img = Render(menu, 1);
  const QColor badge = fw::Color::HighlightColor().ToQColor();
  int n = 0;
  for (int x = 150; x < 260; ++x)
    if (img.pixelColor(x, 22).rgb() == badge.rgb()) ++n;
  EXPECT_EQ(n > 0, GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Counts, DrillBadge,
                         ::testing::Values(std::make_pair(int64_t(-1), false), std::make_pair(int64_t(0), true),
                                           std::make_pair(int64_t(42), true)));

}  // namespace

namespace {

using kestova::test::ControlTest;

// ShiftIcon -> the icon keeps its red or becomes a silhouette in the text colour
class DrillIcon : public ControlTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DrillIcon, DrawnInTenToTwentySix) {
  auto* menu = Add<KestovaDrillMenu>(0, 0, 285, 100);
  auto icon = fw::New<fw::Picture>(16, 16);
  icon->Graphics().DrawingColor(fw::Color::RGB(255, 0, 0));
  icon->Graphics().FillRectangle(0, 0, 16, 16);
  const auto item = fw::New<KestovaDrillMenuItem>(QStringLiteral("x"), icon, -1);
  item->ShiftIcon(GetParam());
  menu->AddItem(item);
  const QImage img = Render(menu, 1);
  const QColor want = GetParam() ? fw::Color::TextColor().ToQColor() : QColor(255, 0, 0);
  EXPECT_EQ(img.pixelColor(10, 22).rgb(), want.rgb());
  EXPECT_EQ(img.pixelColor(25, 22).rgb(), want.rgb());
  EXPECT_NE(img.pixelColor(9, 22).rgb(), want.rgb());
  EXPECT_NE(img.pixelColor(26, 22).rgb(), want.rgb());
}

INSTANTIATE_TEST_SUITE_P(Shift, DrillIcon, ::testing::Bool());

}  // namespace
