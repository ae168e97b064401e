// Rendered icons kept between runs (KestovaIconSet::Render through the
// persistent cache): a run with an empty cache and the next one, which reads
// the picture back instead of rendering it, hand out the same picture, pixel
// for pixel, for every size, scale and tint; another size or tint is another
// entry; before the SVG service is ready, the cache hands out nothing either.

#include "foundation/icons/KestovaFontAwesome.h"
#include "foundation/icons/KestovaIconSet.h"
#include "foundation/svg/KestovaSVG.h"
#include "framework/core/Color.h"
#include "framework/core/Exceptions.h"
#include "framework/core/PersistentCache.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Picture.h"

#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

// A shape with a curve and soft edges, so the picture has partly covered
// pixels as real icons do.
const QString kSvg = QStringLiteral(
    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 512 512\">"
    "<path d=\"M256 32 L320 192 L480 200 L352 304 L400 480 L256 384 L112 480 L160 304 L32 200 L192 192 Z\"/>"
    "<circle cx=\"256\" cy=\"256\" r=\"60\" fill-opacity=\"0.5\"/></svg>");

struct IconCase {
  const char* name;
  double width, height;  // pixels: the scale factor is in them
  std::optional<fw::Color> tint;
};

class IconCache : public ::testing::TestWithParam<IconCase> {
 protected:
  static fw::Ref<fw::Picture> render(const IconCase& c) {
    return KestovaIconSet::Render(kSvg, c.width, c.height,
                                  c.tint ? fw::New<fw::ColorGroup>(*c.tint) : fw::Ref<fw::ColorGroup>());
  }
  static fw::PersistentCache& cache() { return fw::PersistentCache::Named(QStringLiteral("icons")); }
};

TEST_P(IconCache, AWarmRunGivesTheColdRunsPicture) {
  const IconCase& c = GetParam();
  fw::PersistentCache::SaveAndForgetAll();
  QFile::remove(fw::PersistentCache::FilePath(QStringLiteral("icons")));
  const int hits = cache().Hits();
  const fw::Ref<fw::Picture> cold = render(c);
  ASSERT_TRUE(cold);
  EXPECT_EQ(cache().Hits(), hits);

  fw::PersistentCache::SaveAndForgetAll();
  const fw::Ref<fw::Picture> warm = render(c);
  ASSERT_TRUE(warm);
  EXPECT_EQ(cache().Hits(), hits + 1) << "read back, not rendered";
  EXPECT_EQ(warm->Width(), cold->Width());
  EXPECT_EQ(warm->Height(), cold->Height());
  EXPECT_EQ(warm->HorizontalResolution(), cold->HorizontalResolution());
  EXPECT_EQ(warm->VerticalResolution(), cold->VerticalResolution());
  EXPECT_EQ(warm->ToQImage(), cold->ToQImage()) << "every pixel";

  // Another size, or another tint, is not the stored picture.
  IconCase larger = c;
  larger.width += 1;
  EXPECT_EQ(render(larger)->Width(), cold->Width() + 1);
  IconCase green = c;
  green.tint = fw::Color::RGB(0, 200, 0);
  EXPECT_EQ(render(green)->ToQImage(),
            KestovaIconSet::Tint(render(IconCase{"", c.width, c.height, std::nullopt}),
                                 fw::New<fw::ColorGroup>(*green.tint))
                ->ToQImage());
}

// Before the SVG service is ready it renders nothing; a kept picture is not
// handed out in its place.
TEST_P(IconCache, NothingBeforeTheServiceIsReady) {
  const IconCase& c = GetParam();
  ASSERT_TRUE(render(c));  // kept now
  KestovaSVG::IsInitialized(false);
  EXPECT_FALSE(render(c));
  KestovaSVG::IsInitialized(true);
  EXPECT_TRUE(render(c));
}

// A store's icon is kept under its name: the warm run reads the cold run's
// picture back without looking the icon up, another style is another entry,
// and a name the store lacks fails as before, whatever the cache holds.
TEST(IconCacheNamed, AStoresIconReadsBackByNameAndUnknownNamesStillFail) {
  using FA = KestovaFontAwesome;
  const auto blue = fw::New<fw::ColorGroup>(fw::Color::RGB(0, 0x7C, 0xFB));
  fw::PersistentCache& cache = fw::PersistentCache::Named(QStringLiteral("icons"));
  fw::PersistentCache::SaveAndForgetAll();
  QFile::remove(fw::PersistentCache::FilePath(QStringLiteral("icons")));
  const int hits = cache.Hits();
  const fw::Ref<fw::Picture> cold = FA::Render(FA::IconTypes::Solid, QStringLiteral("star"), blue, 32, 32);
  const fw::Ref<fw::Picture> regular = FA::Render(FA::IconTypes::Regular, QStringLiteral("star"), blue, 32, 32);
  ASSERT_TRUE(cold && regular);
  EXPECT_EQ(cache.Hits(), hits);
  EXPECT_NE(cold->ToQImage(), regular->ToQImage()) << "the two styles differ";

  fw::PersistentCache::SaveAndForgetAll();
  const fw::Ref<fw::Picture> warm = FA::Render(FA::IconTypes::Solid, QStringLiteral("fa-star"), blue, 32, 32);
  ASSERT_TRUE(warm);
  EXPECT_EQ(cache.Hits(), hits + 1) << "read back";
  EXPECT_EQ(warm->ToQImage(), cold->ToQImage()) << "every pixel";
  EXPECT_EQ(FA::Render(FA::IconTypes::Regular, QStringLiteral("star"), blue, 32, 32)->ToQImage(),
            regular->ToQImage());
  const std::unique_ptr<KestovaIconSet::Index> index = KestovaIconSet::Index::Load(QStringLiteral("fontawesome"));
  const QString text = index->Text(*index->Find(QStringLiteral("solid"), QStringLiteral("star")));
  EXPECT_EQ(warm->ToQImage(), KestovaIconSet::Render(text, 32, 32, blue)->ToQImage()) << "the icon's own text";

  for (double size : {32.0, 0.5})
    EXPECT_THROW(FA::Render(FA::IconTypes::Solid, QStringLiteral("no-such-icon"), blue, size, size),
                 fw::KeyNotFoundException)
        << size;
}

// A program's hundreds of icons of 512 points: as many as the cache's file
// holds are kept, and the next start reads them back, each the picture the
// renderer draws afresh; the rest are drawn as before.
TEST(IconCacheBig, ManyBigIconsAreReadBackAtTheNextStart) {
  fw::PersistentCache& cache = fw::PersistentCache::Named(QStringLiteral("icons"));
  fw::PersistentCache::SaveAndForgetAll();
  QFile::remove(fw::PersistentCache::FilePath(QStringLiteral("icons")));
  // The service ready, as it is after a program's first picture: before,
  // nothing is kept.
  KestovaSVG::Initialize();
  ASSERT_TRUE(KestovaSVG::Render(kSvg, 16, 16));
  ASSERT_TRUE(KestovaSVG::IsInitialized());
  constexpr int kIcons = 520, kSide = 512;
  const auto svg = [](int i) {
    QString text = kSvg;
    return text.replace(QStringLiteral("r=\"60\""), QStringLiteral("r=\"%1\"").arg(10 + i * 0.25));
  };
  for (int i = 0; i < kIcons; ++i) ASSERT_TRUE(KestovaIconSet::Render(svg(i), kSide, kSide, fw::Ref<fw::ColorGroup>())) << i;

  fw::PersistentCache::SaveAndForgetAll();
  const int hits = cache.Hits();
  for (int i = 0; i < kIcons; ++i) {
    const fw::Ref<fw::Picture> next = KestovaIconSet::Render(svg(i), kSide, kSide, fw::Ref<fw::ColorGroup>());
    ASSERT_TRUE(next) << i;
    EXPECT_EQ(next->ToQImage(), KestovaSVG::Render(svg(i), kSide, kSide)->ToQImage()) << "icon " << i;
  }
  const qint64 icon = qint64(kSide) * kSide * 4;
  EXPECT_GE(cache.Hits() - hits, int(fw::PersistentCache::kMaxFileBytes / (icon + 4096)))
      << "as many as the file holds were read back, not drawn";
  fw::PersistentCache::SaveAndForgetAll();
  QFile::remove(fw::PersistentCache::FilePath(QStringLiteral("icons")));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IconCache,
    ::testing::Values(IconCase{"plain16", 16, 16, std::nullopt}, IconCase{"blue32", 32, 32, fw::Color::RGB(0, 0x7C, 0xFB)},
                      IconCase{"blue64_scale2", 64, 64, fw::Color::RGB(0, 0x7C, 0xFB)},
                      IconCase{"grey14_fraction", 14.9, 14, fw::Color::RGB(0x49, 0x50, 0x57)},
                      IconCase{"wide", 40, 12, fw::Color::RGB(255, 255, 255)}),
    [](const ::testing::TestParamInfo<IconCase>& info) { return std::string(info.param.name); });

}  // namespace
