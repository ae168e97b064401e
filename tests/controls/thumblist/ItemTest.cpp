// The thumbnail item: defaults, the caption font and colour chains, the
// surface's size in each layout, Clone and the file constructor.

#include "tests/controls/thumblist/ThumbListTestSupport.h"

#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "foundation/colors/KestovaColors.h"
#include "framework/core/Exceptions.h"
#include "framework/io/FolderItem.h"
#include "tests/support/Photographs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>

using namespace thumbtest;

namespace {

// The surface's pixels, one per point (its device pixel ratio set).
QImage SurfaceImage(const ItemRef& item) {
  // A fixed 32-bit format lets the colour checks read any surface in the same way.
  QImage image = item->surface->ToQImage().convertToFormat(QImage::Format_ARGB32);
  // Pixels divided by points: a surface 32 points wide stored in 64 pixels gives a ratio of 2.
  image.setDevicePixelRatio(double(image.width()) / item->surface->Graphics().Width());
  return image;
}

// Pixels within 60 of the colour in each channel, and opaque enough.
int CountNear(const QImage& image, fw::Color c) {
  // The alpha limit leaves out the transparent background and faint glyph edges. The count is in
  // pixels and grows with the scale, so compare only images made at the same scale.
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor p = QColor::fromRgba(image.pixel(x, y));
      if (p.alpha() > 200 && std::abs(p.red() - c.Red()) < 60 && std::abs(p.green() - c.Green()) < 60 &&
          std::abs(p.blue() - c.Blue()) < 60)
        ++n;
    }
  return n;
}

// The leftmost column holding ink of the colour, in points; -1 when none.
double LeftmostInk(const QImage& image, fw::Color c) {
  // Goes column by column, so the first hit is the leftmost one, and turns it into points before
  // returning. Its limits are looser than those of CountNear, since the thin edge of a glyph is
  // often half transparent.
  for (int x = 0; x < image.width(); ++x)
    for (int y = 0; y < image.height(); ++y) {
      const QColor p = QColor::fromRgba(image.pixel(x, y));
      if (p.alpha() > 100 && std::abs(p.red() - c.Red()) < 80 && std::abs(p.green() - c.Green()) < 80 &&
          std::abs(p.blue() - c.Blue()) < 80)
        return x / image.devicePixelRatio();
    }
  return -1;
}

// Measures at the given scale because text height can differ between scales. A size of 0 asks for
// the default font size.
double LineHeight(double scale, double size) {
  auto p = KestovaSuite::MeasuringPicture(scale);
  p->Graphics().FontSize(size);
  return p->Graphics().TextHeight();
}

}  // namespace

TEST(ThumbItemTest, NewItemHoldsItsOwnDefaults) {
  auto item = Thumb(QStringLiteral("a"), nullptr);
  EXPECT_TRUE(item->Enabled());
  EXPECT_FALSE(item->Selected());
  // -1 means that the item takes its caption size from the list; 0 would mean the default size.
  EXPECT_EQ(item->TextFontSize(), -1);
  EXPECT_TRUE(item->TextFontName().isEmpty());
  // Unset colours are null, and that is what lets the list's colours, and after them the system's,
  // apply.
  EXPECT_FALSE(item->BackgroundColor() || item->BackgroundColorSelected() || item->BorderColor() ||
               item->BorderColorSelected() || item->TextColor() || item->TextColorDisabled() ||
               item->TextColorSelected());
  EXPECT_TRUE(item->Tag.IsNil());
  EXPECT_TRUE(item->Tooltip.isEmpty());
  EXPECT_EQ(item->Parent(), nullptr);
  EXPECT_FALSE(item->surface);
  EXPECT_FALSE(item->bounds);
}

TEST(ThumbItemTest, CloneCopiesStateButNotLook) {
  auto picture = Solid(4, 4, fw::Color::RGB(1, 2, 3));
  auto item = Thumb(QStringLiteral("cap"), picture);
  item->TextColor(Group(fw::Color::RGB(255, 0, 0)));
  item->TextBold(true);
  item->Tooltip = QStringLiteral("tip");
  item->Tag = fw::Variant(int64_t(7));
  item->Selected(true);
  item->Enabled(false);
  // The caption, tooltip, tag, picture, selection and enabled state come along; the text colour
  // and bold set above do not.
  auto clone = KestovaThumbListItem::Clone(item);
  EXPECT_FALSE(clone->TextColor());
  EXPECT_FALSE(clone->TextBold());
  EXPECT_EQ(clone->Text(), QStringLiteral("cap"));
  EXPECT_EQ(clone->Tooltip, QStringLiteral("tip"));
  EXPECT_EQ(clone->Tag.IntegerValue(), 7);
  EXPECT_TRUE(clone->Selected());
  EXPECT_FALSE(clone->Enabled());
  EXPECT_EQ(clone->Value().get(), picture.get());  // shared, not copied
  EXPECT_EQ(clone->Parent(), nullptr);
}

TEST(ThumbItemTest, FileConstructorRefusesAMissingFileAndKeepsNoPictureOfText) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  try {
    KestovaThumbListItem item(fw::New<fw::FolderItem>(dir.filePath(QStringLiteral("missing.png"))), QStringLiteral("x"));
    // Reached only if the constructor returned, so a missing exception fails the test.
    FAIL() << "no exception";
  } catch (const fw::UnsupportedOperationException& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Invalid file supplied. Nil or unreadable."));
    EXPECT_EQ(e.ErrorNumber(), 0);
  }
  // A null file raises the same exception as a missing one.
  EXPECT_THROW(KestovaThumbListItem(fw::Ref<fw::FolderItem>(), QStringLiteral("x")), fw::UnsupportedOperationException);

  QFile text(dir.filePath(QStringLiteral("notes.txt")));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("just words");
  text.close();
  // A readable file that is no picture does not raise: the item exists with its caption and a null
  // picture.
  KestovaThumbListItem fromText(fw::New<fw::FolderItem>(text.fileName()), QStringLiteral("caption"));
  EXPECT_FALSE(fromText.Value());
  EXPECT_EQ(fromText.Text(), QStringLiteral("caption"));

  const QString png = dir.filePath(QStringLiteral("p.png"));
  Solid(6, 3, fw::Color::RGB(0, 0, 255))->Save(png);
  KestovaThumbListItem fromPng(fw::New<fw::FolderItem>(png), QStringLiteral("given"));
  ASSERT_TRUE(fromPng.Value());
  EXPECT_EQ(fromPng.Value()->Width(), 6);
  EXPECT_EQ(fromPng.Text(), QStringLiteral("given"));  // never the file's name
}

TEST(ThumbItemTest, PictureFromOutsideStaysWithinItsBounds) {
  QTemporaryDir dir;
  // A small file that unpacks to more pixels than the budget.
  const QString big = kestova::test::WriteHeaderOnlyPNG(dir.path(), 16000, 9000);
  ASSERT_FALSE(big.isEmpty());
  // The file itself is under the byte bound, so the refusal below can come only from its 16000 *
  // 9000 = 144 million pixels.
  ASSERT_LT(QFileInfo(big).size(), KestovaThumbListItem::kMaxFileBytes);
  KestovaThumbListItem item(fw::New<fw::FolderItem>(big), QStringLiteral("big"));
  EXPECT_FALSE(item.Value());
  // The byte bound of 1 << 20 is kept generous here, so that the limit of 100 pixels does the
  // refusing.
  EXPECT_FALSE(fw::Picture::OpenWithin(big, 1 << 20, 100));
  // Over the byte bound: not read at all.
  EXPECT_FALSE(fw::Picture::OpenWithin(big, 10, 100'000'000));
  const QString fair = dir.filePath(QStringLiteral("fair.png"));
  // One bit a pixel keeps six million pixels to about 750,000 bytes before compression, which fits
  // the byte bound below.
  ASSERT_TRUE(QImage(3000, 2000, QImage::Format_Mono).save(fair, "PNG"));
  EXPECT_TRUE(fw::Picture::OpenWithin(fair, 1 << 20, KestovaThumbListItem::kMaxPixels));
  EXPECT_FALSE(fw::Picture::OpenWithin(dir.path(), 1 << 20, 100));  // a folder is no file
}

class ThumbSurfaceTest : public ThumbListTest {};

TEST_F(ThumbSurfaceTest, SettersActOnEveryCallAndRepaintTheList) {
  MakeList(300, 200, 1);
  Open();
  auto item = list->ItemAt(0);
  // Draws the surface, so that the setter below has one to drop.
  list->layout();
  ASSERT_TRUE(item->surface);
  const int before = list->paints;
  item->Text(item->Text());  // the same value still drops the surface
  EXPECT_FALSE(item->surface);
  // Dropping the surface also asks for a repaint. Once time moves on, the list paints and builds
  // the surface again without a call to layout here.
  Advance(50);
  EXPECT_GT(list->paints, before);
  EXPECT_TRUE(item->surface);

  auto loose = Thumb();
  loose->Text(QStringLiteral("x"));  // no list: only stores
  EXPECT_EQ(loose->Text(), QStringLiteral("x"));
}

// Surface height in a grid: the caption line, the picture side and 12 points.
struct FontCase {
  int64_t listSize;
  // -1 takes the list's size; 0 is a choice of its own and means the default size, not the list's.
  int64_t itemSize;
  double expectedSize;  // 0: the default size
};

class ThumbFontTest : public ThumbListTest, public ::testing::WithParamInterface<FontCase> {};

TEST_P(ThumbFontTest, CaptionSizeFallsBackToTheList) {
  MakeList(300, 200);
  Open();
  // Set before the item is added, so a single layout pass sees both sizes.
  list->ItemTextFontSize(GetParam().listSize);
  auto item = Thumb(QStringLiteral("Caption"));
  item->TextFontSize(GetParam().itemSize);
  list->Add(item);
  list->layout();
  ASSERT_TRUE(item->surface);
  // The sum is cut to whole points, because the surface is made in whole points while the line
  // height may have a fraction.
  const double expected = std::trunc(LineHeight(list->ScaleFactor(), GetParam().expectedSize) + 16 + 12);
  EXPECT_EQ(item->surface->Graphics().Height(), expected);
  // The width comes from the list's item size, so a larger caption font does not widen the cell.
  EXPECT_EQ(item->surface->Graphics().Width(), 32);
}

// By row: the item defers and gets 14; the item's 0 beats the list's 14; a negative list size
// falls back to the default; the item's 30 beats the list's 14.
INSTANTIATE_TEST_SUITE_P(Sizes, ThumbFontTest,
                         ::testing::Values(FontCase{14, -1, 14}, FontCase{14, 0, 0}, FontCase{-5, -1, 0},
                                           FontCase{14, 30, 30}));

TEST_F(ThumbSurfaceTest, ListBoldAddsToTheItem) {
  MakeList(300, 200);
  Open();
  list->ItemSize(120);
  list->ItemTextFontSize(16);
  list->ItemTextColor(Group(fw::Color::RGB(0, 0, 0)));
  // With no picture, the only black pixels on the surface come from the caption.
  auto item = Thumb(QStringLiteral("WWWW"), nullptr);
  list->Add(item);
  list->layout();
  const int plain = CountNear(SurfaceImage(item), fw::Color::RGB(0, 0, 0));
  list->ItemTextBold(true);  // the item's own TextBold stays False
  // The surface has to be drawn again before it is counted; the old one shows the plain caption.
  list->layout();
  const int bold = CountNear(SurfaceImage(item), fw::Color::RGB(0, 0, 0));
  // A tenth more ink is asked for, so that small drawing differences cannot pass for bold.
  EXPECT_GT(bold, plain + plain / 10);
}

TEST_F(ThumbSurfaceTest, FixedExtentsFollowTheList) {
  MakeList(200, 100);
  Open();
  auto item = Thumb(QStringLiteral("a rather long caption that does not matter"));
  list->Add(item);
  list->Type(KestovaThumbList::Types::Vertical);
  list->layout();
  ASSERT_TRUE(item->surface);
  // The list's width of 200 less a margin of 4 on either side, however long the caption is.
  EXPECT_EQ(item->surface->Graphics().Width(), 192);
  list->Type(KestovaThumbList::Types::Horizontal);
  list->layout();
  ASSERT_TRUE(item->surface);
  // In a row the height is the fixed side: 100 less the two margins of 4. The width goes back to
  // that of a plain cell.
  EXPECT_EQ(item->surface->Graphics().Height(), 92);
  EXPECT_EQ(item->surface->Graphics().Width(), 32);
}

TEST_F(ThumbSurfaceTest, TooSmallAListHoldsNoThumbnail) {
  // The two margins of 4 use up the whole height of 8, so nothing is left for a thumbnail. The
  // item then has no bounds, and code that reads them must allow for that.
  MakeList(200, 8);
  Open();
  auto item = Thumb();
  list->Type(KestovaThumbList::Types::Horizontal);
  list->Add(item);
  list->layout();
  EXPECT_FALSE(item->surface);
  EXPECT_FALSE(item->bounds);
}

TEST_F(ThumbSurfaceTest, LongCaptionIsCutFourPointsInAndAShortOneCentred) {
  MakeList(300, 200);
  Open();
  list->ItemSize(100);
  const fw::Color ink = fw::Color::RGB(0, 0, 255);
  list->ItemTextColor(Group(ink));
  // Thirty wide letters cannot fit in a cell made for an item size of 100, so this caption has to
  // be cut.
  auto longOne = Thumb(QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"), nullptr);
  auto shortOne = Thumb(QStringLiteral("W"), nullptr);
  list->AddItems(longOne, shortOne);
  list->layout();
  const QImage longImage = SurfaceImage(longOne);
  const double left = LeftmostInk(longImage, ink);
  // The text starts 4 points in; the room up to 6 allows for the blank space at the left of the
  // glyph.
  EXPECT_GE(left, 4);
  EXPECT_LT(left, 6);
  const QImage shortImage = SurfaceImage(shortOne);
  const double shortLeft = LeftmostInk(shortImage, ink);
  const double width = shortImage.width() / shortImage.devicePixelRatio();
  // Takes the letter as about 8 points wide: on a surface of 108 points its ink should start near
  // 50, give or take 6.
  EXPECT_NEAR(shortLeft, (width - 8) / 2.0, 6) << "centred, not at the left";
}

TEST_F(ThumbSurfaceTest, ColourChains) {
  MakeList(300, 200);
  Open();
  list->ItemSize(40);
  auto item = Thumb(QStringLiteral(""), nullptr);
  list->Add(item);
  list->layout();
  // Above the picture, inside the rounded corners: the fill.
  auto fill = [&] { return SurfaceImage(item).pixelColor(int(24 * SurfaceImage(item).devicePixelRatio()), int(3 * SurfaceImage(item).devicePixelRatio())); };
  EXPECT_EQ(fill().alpha(), 0);  // unselected: transparent
  item->Selected(true);
  list->layout();
  // With no colour set on the item or the list, the system's selection colour fills the cell.
  EXPECT_EQ(fill().rgb() | 0xFF000000u, Rgb(KestovaColors::SystemAware::BackgroundControlSelected()));
  list->ItemBackgroundColorSelected(Group(fw::Color::RGB(0, 128, 0)));
  list->layout();
  EXPECT_EQ(fill().rgb() | 0xFF000000u, qRgb(0, 128, 0));
  // The item's own colour wins over the list's green, which stays set.
  item->BackgroundColorSelected(Group(fw::Color::RGB(128, 0, 0)));
  list->layout();
  EXPECT_EQ(fill().rgb() | 0xFF000000u, qRgb(128, 0, 0));
  item->Selected(false);
  // An unselected item has its own chain: the two selected colours set above no longer count.
  list->ItemBackgroundColor(Group(fw::Color::RGB(0, 0, 128)));
  list->layout();
  EXPECT_EQ(fill().rgb() | 0xFF000000u, qRgb(0, 0, 128));
}

TEST_F(ThumbSurfaceTest, DisabledListDrawsCaptionsInTheDisabledColour) {
  MakeList(300, 200);
  Open();
  list->ItemSize(100);
  list->ItemTextFontSize(20);
  // The two colours differ by far more than 60 in green and blue, so CountNear cannot take one for
  // the other.
  const fw::Color normal = fw::Color::RGB(0, 0, 255), disabled = fw::Color::RGB(0, 200, 0);
  list->ItemTextColor(Group(normal));
  list->ItemTextColorDisabled(Group(disabled));
  auto item = Thumb(QStringLiteral("MMM"), nullptr);
  list->Add(item);
  list->layout();
  EXPECT_GT(CountNear(SurfaceImage(item), normal), 0);
  EXPECT_EQ(CountNear(SurfaceImage(item), disabled), 0);
  // Only the list is disabled; the item's own Enabled stays true, yet its caption changes colour.
  list->Enabled(false);
  list->layout();
  EXPECT_EQ(CountNear(SurfaceImage(item), normal), 0);
  EXPECT_GT(CountNear(SurfaceImage(item), disabled), 0);
  // A selected caption takes the selected colour while enabled.
  list->Enabled(true);
  list->itemTextColorSelected(Group(fw::Color::RGB(255, 0, 0)));
  // Selected only now, so the counts above are of an unselected caption.
  item->Selected(true);
  list->layout();
  EXPECT_GT(CountNear(SurfaceImage(item), fw::Color::RGB(255, 0, 0)), 0);
}
