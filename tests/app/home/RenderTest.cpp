// The card and the search panel drawn at scale factors 1 and 2: the pixels
// that matter land where the layout puts them, at any scale. The main window
// paints the same with and without the cache of an earlier start.

#include "HomeTestSupport.h"

#include "app/home/HomeSearch.h"
#include "framework/core/PersistentCache.h"
#include "framework/io/DatabaseRow.h"
#include "framework/ui/DesktopTextField.h"

#include <QColor>
#include <QFile>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdlib>

using hometest::HomeControlTest;

namespace {

fw::Ref<fw::DatabaseRow> row(const QString& name, double added, const QString& docs = {}) {
  auto r = fw::New<fw::DatabaseRow>();
  r->Column(QStringLiteral("name"), name);
  r->Column(QStringLiteral("icon"), QStringLiteral("fas fa-star"));
  r->Column(QStringLiteral("release_added"), added);
  r->Column(QStringLiteral("release_updated"), 0.0);
  r->Column(QStringLiteral("documentation_url"), docs);
  return r;
}

bool near(QColor a, QColor b, int tolerance = 24) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

// The pixel under the point (x, y) of an image drawn at scale s.
QColor at(const QImage& image, double x, double y, double s) { return image.pixelColor(int(x * s), int(y * s)); }

const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kBlue(0x00, 0x7C, 0xFB);
const QColor kNewRed(0xDC, 0x35, 0x45);

class CardRender : public HomeControlTest, public testing::WithParamInterface<double> {};

TEST_P(CardRender, FaceIconRibbonAndHoverAtTheScale) {
  const double s = GetParam();
  auto* card = new HomeCard(row(QStringLiteral("Rendered"), 72, QStringLiteral("https://example.com/r")));
  card->EmbedWithin(window_, 10, 10);
  Open();
  const int h = card->Height();

  const QImage idle = Render(card, s);
  EXPECT_EQ(idle.width(), int(std::trunc(HomeCard::kWidth * s)));
  EXPECT_EQ(idle.height(), int(std::trunc(h * s)));
  EXPECT_TRUE(near(at(idle, 20, h - 8, s), kWhite)) << "the white face";
  EXPECT_TRUE(near(at(idle, 100, 24, s), kBlue)) << "the blue star in the icon square";
  EXPECT_TRUE(near(at(idle, 3, 4 + 9, s), kNewRed)) << "the New! band at the top left";
  ASSERT_TRUE(card->DocumentationBounds());
  EXPECT_EQ(*card->DocumentationBounds(), fw::Rect(HomeCard::kWidth - 18, 4, 14, 14)) << "points, at any scale";

  card->canvasProductCard()->MouseEnter();
  const QImage hover = Render(card, s);
  EXPECT_TRUE(near(at(hover, 20, h - 8, s), kBlue)) << "the blue hover face";
  EXPECT_TRUE(near(at(hover, 100, 24, s), kWhite)) << "the white star";
  EXPECT_EQ(card->Height(), h) << "a paint at another scale keeps the height";
}

INSTANTIATE_TEST_SUITE_P(Scales, CardRender, testing::Values(1.0, 2.0));

class SearchRender : public HomeControlTest, public testing::WithParamInterface<double> {};

TEST_P(SearchRender, BoxAndSeparatorAtTheScale) {
  const double s = GetParam();
  auto* panel = Add<HomeSearch>(0, 0, 650, 80);
  Open();
  const QImage image = Render(panel, s);
  EXPECT_EQ(image.width(), int(std::trunc(650 * s)));
  EXPECT_EQ(image.height(), int(std::trunc(80 * s)));
  EXPECT_TRUE(near(at(image, 300, 60, s), kWhite, 2)) << "inside the white box, below the field";

  // The separator, 10 points before the filter icon, from 25 to 55 points down.
  const HomeSearch::Layout& l = panel->layout();
  EXPECT_EQ(l.separatorX, 422);
  auto darkest = [&](double y) {
    int best = 255;
    for (int x = int(std::floor((l.separatorX - 1) * s)); x <= int(std::ceil((l.separatorX + 1) * s)); ++x)
      best = std::min(best, image.pixelColor(x, int(y * s)).green());
    return best;
  };
  EXPECT_LE(darkest(40), 0xE0) << "the grey line";
  EXPECT_GE(darkest(60), 0xF8) << "below the line's end, white again";
}

INSTANTIATE_TEST_SUITE_P(Scales, SearchRender, testing::Values(1.0, 2.0));

TEST_F(HomeControlTest, ThePanelsPressAreasComeFromItsLayoutBeforeAnyPaint) {
  auto* panel = Add<HomeSearch>(0, 0, 650, 80);
  const HomeSearch::Layout& l = panel->layout();
  EXPECT_EQ(l.fieldEnd, 56 + 364 + 10);
  EXPECT_EQ(l.filterStart, 432 - 10);
  EXPECT_EQ(l.fingerStart, 468 - 10);
  EXPECT_EQ(l.box, fw::Rect(15, 15, 620, 50));
}

// The search field of the shown main window paints its own near-white
// (#FEFEFE), not the platform's base colour (#FFFFFF here), right of its
// hint, where only its background shows.
class SearchFieldRender : public hometest::HomeFixture, public testing::WithParamInterface<double> {};

TEST_P(SearchFieldRender, TheFieldsBackgroundIsItsOwnNearWhite) {
  const double s = GetParam();
  windowMain* w = openMain();
  w->Show();
  QApplication::processEvents();
  fw::DesktopTextField* field = w->searchPanel()->fieldSearch();
  ASSERT_NE(field, nullptr);
  ASSERT_TRUE(field->isVisible());
  const QImage image = Render(field, s);
  ASSERT_EQ(image.width(), int(std::trunc(field->Width() * s)));
  for (const auto& [x, y] : {std::pair{field->Width() - 20.0, 4.0}, std::pair{field->Width() / 2.0, 12.0}})
    EXPECT_EQ(at(image, x, y, s), QColor(0xFE, 0xFE, 0xFE)) << "at " << x << ", " << y;
}

INSTANTIATE_TEST_SUITE_P(Scales, SearchFieldRender, testing::Values(1.0, 2.0));

}  // namespace

namespace {

// The main window's first paint with an empty cache and again, as the next
// start, with the cache the first one left (the rendered icons, the badges'
// fits, each kept right after the paint that estimated it): the same pixels
// at scale factors 1 and 2, and the second start read what the first one
// stored instead of rendering and measuring again.
class MainWindowStart : public hometest::HomeFixture, public testing::WithParamInterface<double> {
 protected:
  QImage firstPaint(double s) {
    kestova::test::ScaleScope at(s);
    HomeCard::ResetSharedIcons();  // a new run renders the documentation icon again
    windowMain* w = openMain();
    QApplication::processEvents();
    int withIcons = 0;
    for (const QPointer<HomeCard>& card : w->visibleCards())
      if (card && card->Icon()) ++withIcons;
    EXPECT_GT(withIcons, 4) << "the cards in view have their icons";
    const QImage painted = w->grab().toImage();
    // What the program runs right after the paint (a badge's first whole fit).
    Advance(10);
    return painted;
  }
};

TEST_P(MainWindowStart, AStartWithTheCachePaintsTheSamePixels) {
  const double s = GetParam();
  fw::PersistentCache::SaveAndForgetAll();
  for (const char* name : {"icons", "badge-fits"})
    QFile::remove(fw::PersistentCache::FilePath(QString::fromLatin1(name)));
  fw::PersistentCache& icons = fw::PersistentCache::Named(QStringLiteral("icons"));
  fw::PersistentCache& fits = fw::PersistentCache::Named(QStringLiteral("badge-fits"));
  const int iconHits = icons.Hits(), fitHits = fits.Hits();
  const QImage cold = firstPaint(s);
  EXPECT_EQ(icons.Hits(), iconHits);
  EXPECT_EQ(fits.Hits(), fitHits);

  fw::PersistentCache::SaveAndForgetAll();
  const QImage warm = firstPaint(s);
  EXPECT_GT(icons.Hits(), iconHits + 4) << "the icons were read back";
  EXPECT_GE(fits.Hits(), fitHits + 3) << "the three badges' fits were read back";
  ASSERT_EQ(warm.size(), cold.size());
  EXPECT_EQ(cold.width(), int(std::trunc(windowMain::kWidth * s)));
  EXPECT_TRUE(warm == cold) << "every pixel";
}

INSTANTIATE_TEST_SUITE_P(Scales, MainWindowStart, testing::Values(1.0, 2.0));

}  // namespace
