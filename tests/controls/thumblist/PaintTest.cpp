// The paint: background and frame colours, surfaces copied where the layout
// put them, and what a repaint rebuilds.

#include "tests/controls/thumblist/ThumbListTestSupport.h"

#include "foundation/colors/KestovaColors.h"

#include <limits>

using namespace thumbtest;

class ThumbPaintTest : public ThumbListTest {};

TEST_F(ThumbPaintTest, DefaultColoursAndTheThumbnail) {
  MakeList(200, 100);
  Open();
  auto item = Thumb(QStringLiteral(""), Solid(4, 4, fw::Color::RGB(200, 0, 0)));
  list->Add(item);
  for (double scale : {1.0, 2.0}) {
    const QImage shot = Render(list, scale);
    // Inside the frame, away from the thumbnail: the background role.
    EXPECT_EQ(PixelAt(shot, 150, 50), Rgb(KestovaColors::SystemAware::BackgroundScrollbar())) << scale;
    // The frame's own pixel at the top-left corner.
    EXPECT_EQ(PixelAt(shot, 0.2, 50), Rgb(KestovaColors::SystemAware::BevelLight())) << scale;
    // The picture's square: 16 points from (4 + 8, 4 + top) of the cell.
    ASSERT_TRUE(item->bounds);
    const fw::Rect b = *item->bounds;
    EXPECT_EQ(PixelAt(shot, b.Left + 16, b.Top + 12), qRgb(200, 0, 0)) << scale;
  }
  list->BackgroundColor(Group(fw::Color::RGB(10, 20, 30)));
  list->BorderColor(Group(fw::Color::RGB(40, 50, 60)));
  const QImage shot = Render(list, 1);
  EXPECT_EQ(PixelAt(shot, 150, 50), qRgb(10, 20, 30));
  EXPECT_EQ(PixelAt(shot, 0.2, 50), qRgb(40, 50, 60));
}

TEST_F(ThumbPaintTest, ItemWithoutPictureShowsAnEmptySquare) {
  MakeList(200, 100);
  Open();
  auto item = Thumb(QStringLiteral(""), nullptr);
  list->Add(item);
  const QImage shot = Render(list, 2);
  const fw::Rect b = *item->bounds;
  EXPECT_EQ(PixelAt(shot, b.Left + 16, b.Top + 12), Rgb(KestovaColors::SystemAware::BackgroundScrollbar()));
}

TEST_F(ThumbPaintTest, LookSettersRebuildEverySurfaceAndColoursOnlyRepaint) {
  MakeList(200, 100, 3);
  Open();
  Advance(30);
  auto first = list->ItemAt(0)->surface;
  ASSERT_TRUE(first);
  list->BorderColor(Group(fw::Color::RGB(1, 2, 3)));  // repaint only
  Advance(30);
  EXPECT_EQ(list->ItemAt(0)->surface.get(), first.get());
  list->ItemTextBold(true);
  EXPECT_FALSE(list->ItemAt(0)->surface);
  Advance(30);
  EXPECT_TRUE(list->ItemAt(0)->surface);
  first = list->ItemAt(0)->surface;
  list->Enabled(false);  // the disabled look: rebuilt once
  Advance(30);
  EXPECT_NE(list->ItemAt(0)->surface.get(), first.get());
  first = list->ItemAt(0)->surface;
  list->Refresh(true);
  Advance(30);
  EXPECT_EQ(list->ItemAt(0)->surface.get(), first.get());
  list->InvalidateAll();  // no repaint of its own
  EXPECT_FALSE(list->ItemAt(0)->surface);
  const int paints = list->paints;
  Advance(30);
  EXPECT_EQ(list->paints, paints);
}

TEST_F(ThumbPaintTest, PaintsAtTheLimitsOfItemSize) {
  MakeList(200, 100, 2);
  Open();
  list->ItemSize(std::numeric_limits<int64_t>::max());
  for (double scale : {1.0, 2.0}) {
    Render(list, scale);
    ASSERT_TRUE(list->ItemAt(0)->surface);
    const fw::Ref<fw::Picture>& surface = list->ItemAt(0)->surface;
    EXPECT_LE(surface->Width(), fw::Picture::kMaxSide);
    // Softer, not gigabytes: at most 16 M pixels.
    EXPECT_LE(double(surface->Width()) * surface->Height(), 16.0 * 1024 * 1024);
  }
  list->ItemSize(std::numeric_limits<int64_t>::min());
  EXPECT_EQ(list->ItemSize(), 8);
  Render(list, 2);
  EXPECT_EQ(list->ItemAt(0)->bounds->Width, 16);
}

// Caption fonts where the platform's metrics overflow, and the 64-bit end:
// every item keeps a surface of at least one point and its place, the paint
// raises nothing and ScrollTo reaches the last item.
struct CaptionFont {
  int64_t list;  // ItemTextFontSize
  int64_t item;  // the second item's TextFontSize (-1: the list's)
};

class CaptionFonts : public ThumbPaintTest, public ::testing::WithParamInterface<CaptionFont> {};

TEST_P(CaptionFonts, EveryItemIsLaidOutAndPainted) {
  const CaptionFont& c = GetParam();
  MakeList(200, 150, 4);
  list->Type(KestovaThumbList::Types::Vertical);
  Open();
  list->ItemTextFontSize(c.list);
  list->ItemAt(1)->TextFontSize(c.item);
  for (double scale : {1.0, 2.0}) {
    SCOPED_TRACE(scale);
    Render(list, scale);
    double below = -1e300;
    for (int64_t i = 0; i <= list->LastIndex(); ++i) {
      const ItemRef item = list->ItemAt(i);
      ASSERT_TRUE(item->surface) << i;
      ASSERT_TRUE(item->bounds) << i;
      EXPECT_GE(item->bounds->Height, 1) << i;
      EXPECT_GE(item->bounds->Top, below) << i;  // one below the other, none dropped
      below = item->bounds->Top + item->bounds->Height;
    }
  }
  list->ScrollTo(list->ItemAt(list->LastIndex()));
  Render(list, 1);
  EXPECT_TRUE(TakeCaught().empty());
}

INSTANTIATE_TEST_SUITE_P(Limits, CaptionFonts,
                         ::testing::Values(CaptionFont{16400, -1}, CaptionFont{30000, -1}, CaptionFont{65000, -1},
                                           CaptionFont{std::numeric_limits<int64_t>::max(), -1},
                                           CaptionFont{0, 16400}, CaptionFont{0, 40000},
                                           CaptionFont{0, std::numeric_limits<int64_t>::max()},
                                           CaptionFont{std::numeric_limits<int64_t>::min(), 12}));
