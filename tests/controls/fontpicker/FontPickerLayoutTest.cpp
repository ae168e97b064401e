// The font picker's layout rectangle by rectangle, the list painters'
// clamps, the search filter, and the face rendered at scale factors 1 and 2.

#include "tests/controls/fontpicker/FontPickerSupport.h"

#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopScrollbar.h"
#include "framework/ui/DesktopTextField.h"

#include <QColor>
#include <QImage>

#include <cmath>

using namespace fontpickertest;
using ItemRef = KestovaFontPicker::ItemRef;

namespace {

QStringList RowNames(const Probe::Section& sec) {
  QStringList names;
  for (const ItemRef& i : sec.rows) names.push_back(i->Name());
  return names;
}

void ExpectRect(const fw::Rect& r, double l, double t, double w, double h) {
  EXPECT_DOUBLE_EQ(r.Left, l);
  EXPECT_DOUBLE_EQ(r.Top, t);
  EXPECT_DOUBLE_EQ(r.Width, w);
  EXPECT_DOUBLE_EQ(r.Height, h);
}

class LayoutTest : public FontPickerTest {
 protected:
  // The demonstration's example: RowHeight 22, three favourites and two
  // recent fonts.
  Probe* Example(int width = 281, int height = 360) {
    Fonts(ManyFonts(20));
    Probe* p = Picker(width, height);
    p->RowHeight(22);
    for (const char* f : {"Arial", "Bariol", "Courier New"}) p->AddFavorite(p->Named(f), false);
    p->AddRecent(p->Named("Font 01"), false);
    p->AddRecent(p->Named("Font 02"), false);
    return p;
  }
};

}  // namespace

TEST_F(LayoutTest, WorkedExampleAtScale1) {
  kestova::test::EffectiveScale scale(1);
  Probe* p = Example();
  const Probe::Layout& L = p->layout();
  ASSERT_TRUE(L.drawn);
  EXPECT_EQ(L.p, 8);
  ExpectRect(L.searchBounds, 8, 8, 265, 30);
  EXPECT_EQ(L.separators, (std::vector<int>{46, 152, 236}));
  ExpectRect(L.fav.header, 0, 56, 281, 22);
  ExpectRect(L.fav.bounds, 0, 78, 281, 66);
  ExpectRect(L.recent.header, 0, 162, 281, 22);
  ExpectRect(L.recent.bounds, 0, 184, 281, 44);
  EXPECT_EQ(L.all.headerTop, 246);
  ExpectRect(L.all.bounds, 0, 268, 281, 114);
  EXPECT_EQ(RowNames(L.fav), (QStringList{"Arial", "Bariol", "Courier New"}));
  EXPECT_EQ(RowNames(L.recent), (QStringList{"Font 02", "Font 01"}));
  // Rows from 268: five whole rows and the sixth at 378, past the bottom.
  EXPECT_EQ(L.all.rows.size(), 6u);
  ExpectRect(p->Named("Bariol")->bounds, 0, 22, 281, 22);
  // The scroll bars: favourites over their rows only, all fonts to the bottom
  // (the picker stands at top 20).
  EXPECT_EQ(p->favScrollbar()->Top(), 20 + 78);
  EXPECT_EQ(p->favScrollbar()->Height(), 66);
  EXPECT_EQ(p->allScrollbar()->Top(), 20 + 268);
  EXPECT_EQ(p->allScrollbar()->Height(), 92);
  // The clear buttons lie inside their headers, at the right end.
  EXPECT_GE(L.fav.clear.Top, L.fav.header.Top);
  EXPECT_LE(L.fav.clear.Bottom(), L.fav.header.Bottom());
  EXPECT_NEAR(L.fav.clear.Right(), 281 - 4, 1);
}

struct ScaleCase {
  double scale;
  int p;
  int searchPixels;
};

class LayoutScaleTest : public LayoutTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(LayoutScaleTest, MarginsInPixelsRectanglesInPoints) {
  kestova::test::EffectiveScale scale(GetParam().scale);
  Probe* p = Example();
  const Probe::Layout& L = p->layout();
  EXPECT_EQ(L.p, GetParam().p);
  EXPECT_EQ(L.searchHeight, GetParam().searchPixels);
  EXPECT_DOUBLE_EQ(L.searchBounds.Left, 8);
  EXPECT_DOUBLE_EQ(L.searchBounds.Top, 8);
  EXPECT_EQ(L.separators.front(), GetParam().p + GetParam().searchPixels + GetParam().p);
}

INSTANTIATE_TEST_SUITE_P(Scales, LayoutScaleTest,
                         ::testing::Values(ScaleCase{1, 8, 30}, ScaleCase{2, 16, 60}, ScaleCase{1.25, 10, 37}));

TEST_F(LayoutTest, RowBoundsAtScale2AreInPoints) {
  kestova::test::EffectiveScale scale(2);
  Fonts(ManyFonts(5));
  Probe* p = Picker();
  for (const char* f : {"Font 01", "Font 02", "Font 03"}) p->AddFavorite(p->Named(f), false);
  p->layout();
  ExpectRect(p->Named("Font 03")->bounds, 0, 48, 281, 24);
}

TEST_F(LayoutTest, TenFavouritesAtPositionEightShowSixToNine) {
  Fonts(ManyFonts(10));
  Probe* p = Picker();
  for (int i = 1; i <= 10; ++i) p->AddFavorite(p->Named(FontName(i)), false);
  p->favScrollPosition(8);
  const Probe::Layout& L = p->layout();
  EXPECT_EQ(p->favScrollPosition(), 6);
  EXPECT_EQ(RowNames(L.fav), (QStringList{"Font 07", "Font 08", "Font 09", "Font 10"}));
  EXPECT_EQ(p->favScrollbar()->MaximumValue(), 9);
}

TEST_F(LayoutTest, AllFontsPositionHeldKRowsBeforeTheEnd) {
  // 114 pixels of rows at RowHeight 22: k = 3, so the last index less 3.
  Probe* p = Example();
  p->allScrollPosition(1000);
  const Probe::Layout& L = p->layout();
  ASSERT_EQ(L.all.height, 114);
  EXPECT_EQ(p->allScrollPosition(), L.all.last - 3);
  EXPECT_EQ(RowNames(L.all).back(), "Font 20");
}

TEST_F(LayoutTest, SectionsThatShowNothingLeaveNoHeader) {
  Probe* p = Example();
  p->ShowFavorites(false);
  p->ShowRecents(false);
  const Probe::Layout& L = p->layout();
  EXPECT_FALSE(L.allHeader);
  EXPECT_EQ(L.all.bounds.Top, 56);  // right after the search separator
  p->ShowRecents(true);
  for (int i = 0; i < 2; ++i) p->RemoveRecent(p->allRecents().front(), false);
  EXPECT_FALSE(p->layout().allHeader);
  // Favourites on but none listed: no FAVORITES rows, yet the ALL header.
  p->ShowFavorites(true);
  p->favScrollPosition(3);
  for (const char* f : {"Arial", "Bariol", "Courier New"}) p->RemoveFavorite(p->Named(f), false);
  const Probe::Layout& L2 = p->layout();
  EXPECT_FALSE(L2.fav.laidOut);
  EXPECT_TRUE(L2.allHeader);
  EXPECT_EQ(p->favScrollPosition(), 0);
  EXPECT_FALSE(p->favScrollbar()->Visible());
}

TEST_F(LayoutTest, ShowSearchOffStartsAtTheMargin) {
  Probe* p = Example();
  p->ShowSearch(false);
  const Probe::Layout& L = p->layout();
  ExpectRect(L.searchBounds, 0, 0, 0, 0);
  EXPECT_DOUBLE_EQ(L.fav.header.Top, 8);
}

TEST_F(LayoutTest, RecentsShowAtMostMaxRecentsNonFavourites) {
  Probe* p = Example();
  for (const char* f : {"Font 03", "Font 04", "Arial", "Font 05"}) p->AddRecent(p->Named(f), false);
  // Recent order: Font 05, Arial (a favourite), Font 04, Font 03, Font 02 ...
  EXPECT_EQ(RowNames(p->layout().recent), (QStringList{"Font 05", "Font 04", "Font 03", "Font 02"}));
  p->MaxRecents(0);
  EXPECT_FALSE(p->layout().recent.laidOut);
}

TEST_F(LayoutTest, SectionsTallerThanTheControlLeaveNoAllFonts) {
  Probe* p = Example(281, 200);
  const Probe::Layout& L = p->layout();
  EXPECT_FALSE(L.all.laidOut);
  ExpectRect(L.all.bounds, 0, 0, 0, 0);
}

// A row height below 1 shows no rows instead of dividing by zero.
TEST_F(LayoutTest, RowHeightBelowOneShowsNoRows) {
  Probe* p = Example();
  p->RowHeight(0);
  const Probe::Layout& L = p->layout();
  EXPECT_TRUE(L.all.rows.empty());
  EXPECT_FALSE(L.fav.laidOut);
  EXPECT_NO_THROW(Render(p, 1));
}

TEST_F(LayoutTest, SearchTextNarrowsEverySectionByPrefix) {
  Probe* p = Picker();
  p->searchField()->Text("ar");
  QStringList shown;
  for (const ItemRef& i : p->layout().all.rows) shown.push_back(i->Name());
  EXPECT_EQ(shown, (QStringList{"Arial", "ARIAL BLACK"}));
}

TEST_F(LayoutTest, FilterItemsTable) {
  Probe* p = Picker();
  p->AddFavorite(p->Named("Arial"), false);
  p->AddRecent(p->Named("Bariol"), false);
  std::vector<ItemRef> all;
  for (int i = 0; i < p->Count(); ++i) all.push_back(p->Item(i));
  auto names = [](const std::vector<ItemRef>& v) {
    QStringList n;
    for (const ItemRef& i : v) n.push_back(i->Name());
    return n;
  };
  EXPECT_EQ(names(Probe::filterItems(all, "", -1, -1)), (QStringList{"Arial", "ARIAL BLACK", "Bariol", "Courier New"}));
  EXPECT_EQ(names(Probe::filterItems(all, "AR", -1, -1)), (QStringList{"Arial", "ARIAL BLACK"}));
  EXPECT_EQ(names(Probe::filterItems(all, "", 1, -1)), QStringList{"Arial"});
  EXPECT_EQ(names(Probe::filterItems(all, "", 0, 1)), QStringList{"Bariol"});
  EXPECT_EQ(names(Probe::filterItems(all, "", 0, 0)), (QStringList{"ARIAL BLACK", "Courier New"}));
  EXPECT_TRUE(Probe::filterItems(all, "", 2, -1).empty());
  EXPECT_TRUE(Probe::filterItems(all, "Arial Black Extra", -1, -1).empty());
}

// Rows rendered at one width are dropped when the width changes.
TEST_F(LayoutTest, WidthChangeDropsCachedRows) {
  Probe* p = Example();
  Render(p, 1);
  ItemRef arial = p->Named("Arial");
  ASSERT_TRUE(arial->Image);
  EXPECT_EQ(arial->Image->Width(), 281);
  p->Width(300);
  Render(p, 1);
  ASSERT_TRUE(arial->Image);
  EXPECT_EQ(arial->Image->Width(), 300);
}

TEST_F(LayoutTest, PaintAfterScrollingRendersOnlyNewRows) {
  Probe* p = Example();
  Render(p, 1);
  const int64_t first = p->RowRenders();
  Render(p, 1);
  EXPECT_EQ(p->RowRenders(), first);
  p->allScrollPosition(1);
  Render(p, 1);
  EXPECT_EQ(p->RowRenders(), first + 1);  // the one row that came into view
}

// A picker wider than a picture: the face and its rows hold the part in
// view and the names are drawn there; a row kept from a paint of one part
// serves the next paint of that part and is drawn again for another.
TEST_F(LayoutTest, APickerWiderThanAPictureDrawsItsRowsInView) {
  Probe* p = Example(40000, 360);
  for (double s : {1.0, 2.0}) {
    const QImage image = Render(window_, s);
    EXPECT_TRUE(TakeCaught().empty());
    const double f = image.devicePixelRatio();
    // Dark ink of the favourites' names in their first row, in window pixels.
    const Probe::Layout& L = p->layout();
    const int top = int((20 + L.fav.bounds.Top) * f), bottom = int((20 + L.fav.bounds.Top + 22) * f);
    int ink = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = int(10 * f); x < int(210 * f); ++x) {
        const QColor c = image.pixelColor(x, y);
        ink += c.red() < 100 && c.green() < 100 && c.blue() < 100;
      }
    EXPECT_GT(ink, 20) << s;
  }
  // At one scale (a render at another changes the rows' size).
  Render(window_, 1);
  const int64_t renders = p->RowRenders();
  Render(window_, 1);
  EXPECT_EQ(p->RowRenders(), renders);
  p->Left(-20000);
  Render(window_, 1);
  EXPECT_TRUE(TakeCaught().empty());
  EXPECT_GT(p->RowRenders(), renders);
}

// ---- Rendered --------------------------------------------------------------

class RenderTest : public LayoutTest, public ::testing::WithParamInterface<double> {};

TEST_P(RenderTest, FaceCornersSeparatorsStarAndHover) {
  const double s = GetParam();
  Probe* p = Example();
  // Hover the first all-fonts row.
  const Probe::Layout& L0 = p->layout();
  p->Move(100, L0.all.bounds.Top + 11);
  ASSERT_TRUE(p->hoverItem());
  const QImage img = Render(p, s).convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(img.width(), int(281 * s));
  ASSERT_EQ(img.height(), int(360 * s));
  auto at = [&](double x, double y) { return QColor(img.pixel(int(x * s), int(y * s))); };
  const QColor fill = fw::Color::FillColor().ToQColor();
  // The face's corner outside the arc is cut away (the window's colour,
  // the same grey as the fill, shows there); inside, away from rows and
  // text, the fill.
  const QImage face = p->Face()->ToQImage().convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(face.width(), int(281 * s));
  EXPECT_EQ(qAlpha(face.pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(face.pixel(face.width() - 1, face.height() - 1)), 0);
  EXPECT_EQ(qAlpha(face.pixel(int(140 * s), int(148 * s))), 255);
  EXPECT_EQ(at(140, 148).rgb(), fill.rgb());
  // The border: the top edge's middle darker than the fill.
  EXPECT_LT(QColor(img.pixel(int(140 * s), 0)).lightness(), fill.lightness());
  // The separator at 46 points (p + search bar + p pixels): its upper half
  // darker than the fill, its lower half not.
  const int sepTop = int(46 * s), sep = int(2 * s);
  EXPECT_LT(QColor(img.pixel(int(140 * s), sepTop)).lightness(), fill.lightness());
  EXPECT_LT(QColor(img.pixel(int(140 * s), sepTop + sep / 2 - 1)).lightness(), fill.lightness());
  EXPECT_GE(QColor(img.pixel(int(140 * s), sepTop + sep / 2)).lightness(), fill.lightness());
  EXPECT_EQ(at(140, 45).rgb(), fill.rgb());  // the margin above stays fill
  const QColor highlight = fw::Color::HighlightColor().ToQColor();
  const double rowMid = 268 + 11;
  EXPECT_EQ(at(200, rowMid).rgb(), highlight.rgb());
  EXPECT_EQ(at(2, rowMid).rgb(), highlight.rgb());
  // The row below is not hovered.
  EXPECT_EQ(at(200, rowMid + 22).rgb(), fill.rgb());
  // A favourite's full star in the ink colour: centre of the 16-point star
  // at W - m - f - m - 18 points from the left (239 at s = 1).
  const QColor ink = fw::Color::TextColor().ToQColor();
  const int f = int(16 * s), m = int(4 * s);
  const int starX = int(281 * s) - m - f - m - int(18 * s) + f / 2;
  const int starY = int(78 * s) + int(22 * s) / 2;
  EXPECT_EQ(QColor(img.pixel(starX, starY)).rgb(), ink.rgb());
}

INSTANTIATE_TEST_SUITE_P(Scales, RenderTest, ::testing::Values(1.0, 2.0));

TEST_F(LayoutTest, ColorizeIconKeepsTheEdgeAlpha) {
  Probe* p = Picker();
  ASSERT_TRUE(p->iconCheck_);
  EXPECT_EQ(p->iconCheck_->ImageCount(), 3);
  EXPECT_EQ(p->iconFavoriteEmpty_->ImageAt(1)->Width(), 36);
  EXPECT_EQ(p->iconSearch_->ImageAt(1)->Width(), 26);
  fw::Ref<fw::Picture> check = p->iconCheck_->BestRepresentation(12, 12, 1);
  ASSERT_EQ(check->Width(), 12);
  const QImage before = check->ToQImage().convertToFormat(QImage::Format_ARGB32);
  fw::Ref<fw::Picture> red = Probe::ColorizeIcon(check, fw::Color::RGB(255, 0, 0));
  ASSERT_EQ(red->Width(), 12);
  ASSERT_EQ(red->Height(), 12);
  const QImage after = red->ToQImage().convertToFormat(QImage::Format_ARGB32);
  int partial = 0;
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x) {
      const int a = qAlpha(before.pixel(x, y));
      EXPECT_NEAR(qAlpha(after.pixel(x, y)), a, 1) << x << "," << y;
      if (a > 0) {
        EXPECT_EQ(qRed(after.pixel(x, y)), 255);
        EXPECT_EQ(qGreen(after.pixel(x, y)), 0);
      }
      if (a > 0 && a < 255) ++partial;
    }
  EXPECT_GT(partial, 0);  // the glyph has anti-aliased edges, and they stay
  EXPECT_EQ(check->ToQImage().convertToFormat(QImage::Format_ARGB32), before);  // unchanged
  auto clear = fw::New<fw::Picture>(5, 5);
  const QImage none = Probe::ColorizeIcon(clear, fw::Color::RGB(255, 0, 0))->ToQImage().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(qAlpha(none.pixel(x, y)), 0);
}

// Cached rows carry the check mark and the star: changes made from code
// drop the rows concerned, as the pointer's do.
TEST_F(LayoutTest, ChangesFromCodeDropTheRowsTheyConcern) {
  Probe* p = Example();
  p->Value("Font 03");
  Render(p, 1);
  ItemRef before = p->Named("Font 03"), star = p->Named("Font 05");
  ASSERT_TRUE(before->Image);
  ASSERT_TRUE(star->Image);
  p->Value("Font 04");
  EXPECT_FALSE(before->Image);  // its check mark goes
  p->AddFavorite(star, false);
  EXPECT_FALSE(star->Image);  // its star fills
  Render(p, 1);
  p->RowHeight(30);
  Render(p, 1);
  ASSERT_TRUE(p->Named("Arial")->Image);
  EXPECT_EQ(p->Named("Arial")->Image->Height(), 30);
}
