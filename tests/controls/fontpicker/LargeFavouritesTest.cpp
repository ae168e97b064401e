// The favourites file as it may stand between runs: written on a full disk
// (the save fails, the old file stays whole), a pipe, a folder or a device
// in its place (refused at once, as an unreadable file), and files far
// larger than a user makes: 100,000 names, and one name of 10 MB. Their
// costs are bounds against 100 names measured in the same run, so the
// bound holds on any machine; a quadratic read or merge, or a paint that
// lays out a whole name, misses it by orders of magnitude.

#include "tests/controls/fontpicker/FontPickerRows.h"
#include "tests/controls/fontpicker/FontPickerSupport.h"
#include "tests/support/SpecialFiles.h"

#include "controls/fontpicker/KestovaFontFavourites.h"
#include "framework/graphics/Picture.h"

#include <QElapsedTimer>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPointF>

#include <algorithm>
#include <string>

using namespace fontpickertest;
using kestova::test::FullDisk;
using kestova::test::SpecialItem;

namespace {

// The favourites file of n fonts, each a favourite and recent; the names
// repeat once in another letter case, which the file counts once.
QByteArray favouritesFile(int n, const QString& firstName = {}) {
  QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<font>";
  for (int i = 0; i < n; ++i) {
    const QString name = i == 0 && !firstName.isEmpty() ? firstName : QStringLiteral("Face %1").arg(i);
    // A named first font is recent only: the recent section shows it.
    const QByteArray favourite = i == 0 && !firstName.isEmpty() ? "False" : "True";
    text += "<font name=\"" + name.toUtf8() + "\" favorite=\"" + favourite + "\" recent=\"True\" recentOrder=\"" +
            QByteArray::number(i) + "\"/>";
    if (i % 10 == 0 && favourite == "True")
      text += "<font name=\"" + name.toUpper().toUtf8() + "\" favorite=\"True\" recent=\"False\" recentOrder=\"-1\"/>";
  }
  return text + "</font>";
}

// The least of a few runs: a bound on the cost, not on the noise.
template <typename F>
double leastMs(int runs, F&& f) {
  double least = 1e300;
  for (int i = 0; i < runs; ++i) {
    QElapsedTimer timer;
    timer.start();
    f();
    least = std::min(least, timer.nsecsElapsed() / 1e6);
  }
  return least;
}

class LargeFavourites : public FontPickerTest {
 protected:
  // Read, merged with one star more, written: what a star in a picker does.
  double starCostMs(int n, int runs) {
    WriteFile(favouritesFile(n));
    return leastMs(runs, [&] {
      const std::optional<KestovaFontFavourites> file = KestovaFontFavourites::Read(FilePath());
      ASSERT_TRUE(file);
      ASSERT_GE(file->fonts.size(), size_t(n));
      KestovaFontFavourites after = *file;
      after.Add(QStringLiteral("Arial"), true, false);
      const KestovaFontFavourites merged = KestovaFontFavourites::Merge(*file, *file, after);
      ASSERT_EQ(merged.fonts.size(), size_t(n) + 1);  // Arial, once
      ASSERT_TRUE(merged.IsFavorite(QStringLiteral("face 1")));
      merged.Write(FilePath());
    });
  }
};

TEST_F(LargeFavourites, AHundredThousandNamesCostWhatTheirLengthCosts) {
  const double small = starCostMs(100, 5);
  const double large = starCostMs(100000, 1);
  // 1,000 times the names; a quadratic path costs a million times.
  EXPECT_LT(large, std::max(small, 0.05) * 1000 * 8) << small << " ms for 100 names, " << large << " ms";
  const std::optional<KestovaFontFavourites> back = KestovaFontFavourites::Read(FilePath());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->fonts.size(), 100001u);
  EXPECT_EQ(back->RecentIndex(QStringLiteral("FACE 99999")), 99999);
  EXPECT_TRUE(back->IsFavorite(QStringLiteral("arial")));
}

// A picker opened on the file and one star clicked through the window;
// each picker is added to the shown window, the one before hidden.
TEST_F(LargeFavourites, APickerOpensAndStarsOnAHundredThousandNames) {
  Open();
  Probe* last = nullptr;
  const auto openAndStar = [&](int n) {
    if (last) last->Visible(false);
    WriteFile(favouritesFile(n));
    QElapsedTimer timer;
    timer.start();
    Probe* p = last = Add<Probe>(10, 20, 281, 360);
    EXPECT_TRUE(p->IsOpen());
    EXPECT_TRUE(fontpickerrows::Star(*p, QStringLiteral("Bariol")));
    EXPECT_TRUE(p->Named(QStringLiteral("Bariol"))->Favorite());
    const double ms = timer.nsecsElapsed() / 1e6;
    EXPECT_EQ(p->allRecents().size(), size_t(n));
    return ms;
  };
  const double small = std::min(openAndStar(100), openAndStar(100));
  const double large = openAndStar(100000);
  EXPECT_LT(large, std::max(small, 1.0) * 1000 * 8) << small << " ms for 100 names, " << large << " ms";
  const std::optional<KestovaFontFavourites> back = KestovaFontFavourites::Read(FilePath());
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->IsFavorite(QStringLiteral("Bariol")));
}

// A favourite of 10 MB drawn in its row costs what a row of a short name
// costs, and shows what a row of its first thousand characters shows (both
// run past the row's end).
TEST_F(LargeFavourites, ARowDrawsOnlyTheHeadOfANameOfTenMegabytes) {
  Open();
  Probe* last = nullptr;
  QImage picture;
  const auto paintCost = [&](const QString& name) {
    if (last) last->Visible(false);
    WriteFile(favouritesFile(1, name));
    Probe* p = last = Add<Probe>(10, 20, 281, 360);
    EXPECT_TRUE(p->IsOpen());
    // The pointer onto the row and off it again: each time the row is
    // drawn anew, hovered or not.
    const std::optional<double> y = fontpickerrows::RowMiddle(*p, name);
    EXPECT_TRUE(y) << "the row is on show";
    if (!y) return 0.0;
    const int64_t renders = p->RowRenders();
    bool on = false;
    const double ms = leastMs(4, [&] {
      on = !on;
      realinput::Move(p, on ? QPointF(100, *y) : QPointF(100, p->Height() - 2));
      QCoreApplication::processEvents();
      picture = Render(p, 1);
    });
    EXPECT_GE(p->RowRenders(), renders + 4) << "the row was drawn at each move";
    return ms;
  };
  const QString shortName = QStringLiteral("Zz") + QString(98, QLatin1Char('m'));
  const QString longName = QStringLiteral("Zz") + QString(10 * 1024 * 1024, QLatin1Char('m'));
  const double small = std::min(paintCost(shortName), paintCost(shortName));
  const double large = paintCost(longName);
  EXPECT_LT(large, std::max(small, 1.0) * 20) << small << " ms for 100 characters, " << large << " ms";
  const QImage longRow = picture;
  paintCost(longName.left(1000));
  EXPECT_EQ(longRow, picture) << "the row shows the same head";
}

// The favourites file on a full disk, and special items in its place.
TEST_F(LargeFavourites, AFullDiskLeavesTheOldFileWhole) {
  const KestovaFontFavourites old = [] {
    KestovaFontFavourites f;
    f.Add(QStringLiteral("Arial"), true, true);
    return f;
  }();
  old.Write(FilePath());
  const QByteArray bytes = FileText();
  KestovaFontFavourites next = old;
  next.Add(QStringLiteral("Bariol"), true, false);
  {
    FullDisk disk(0);
    EXPECT_THROW(next.Write(FilePath()), fw::RuntimeException);
  }
  EXPECT_EQ(FileText(), bytes);
  next.Write(FilePath());
  EXPECT_NE(FileText(), bytes) << "a writable disk";

  // Through the window: a star on a full disk keeps the file, and the
  // change goes out with the next save.
  Probe* p = Picker();
  const QByteArray before = FileText();
  {
    FullDisk disk(0);
    ASSERT_TRUE(fontpickerrows::Star(*p, QStringLiteral("Courier New")));
  }
  EXPECT_EQ(FileText(), before);
  ASSERT_TRUE(fontpickerrows::Star(*p, QStringLiteral("ARIAL BLACK")));
  const std::optional<KestovaFontFavourites> back = KestovaFontFavourites::Read(FilePath());
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->IsFavorite(QStringLiteral("Courier New")));
  EXPECT_TRUE(back->IsFavorite(QStringLiteral("ARIAL BLACK")));
}

class FavouritesInPlace : public FontPickerTest, public ::testing::WithParamInterface<SpecialItem::Kind> {};

TEST_P(FavouritesInPlace, IsRefusedAtOnceAndThePickerOpens) {
  const SpecialItem item(GetParam(), FilePath());
  ASSERT_TRUE(item.Made());
  QElapsedTimer timer;
  timer.start();
  EXPECT_FALSE(KestovaFontFavourites::Read(FilePath()));
  Probe* p = Picker();
  EXPECT_TRUE(p->IsOpen());
  EXPECT_LT(timer.elapsed(), 3000);
  EXPECT_FALSE(item.Released()) << "a read waited on the pipe";
  EXPECT_FALSE(p->Named(QStringLiteral("Arial"))->Favorite());
}

INSTANTIATE_TEST_SUITE_P(Kinds, FavouritesInPlace,
                         ::testing::Values(SpecialItem::Kind::Pipe, SpecialItem::Kind::Folder,
                                           SpecialItem::Kind::ZeroDevice, SpecialItem::Kind::Terabyte),
                         [](const auto& info) { return std::string(SpecialItem::Name(info.param)); });

}  // namespace
