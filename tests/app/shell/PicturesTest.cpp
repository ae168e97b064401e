// The project pictures: every accessor yields its picture with the
// representations it ships in, once per run, and the modal overlay colours.

#include "AppTestSupport.h"

#include "app/shell/ProjectPictures.h"
#include "framework/core/Color.h"
#include "framework/core/Exceptions.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Picture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>
#include <vector>

namespace {

using Accessor = ProjectPictures::PictureRef (*)();

// One row of the table that the tests below walk. The name labels failures, and the accessor is a
// plain function pointer, so a row loads nothing until a test calls it.
struct PictureCase {
  const char* name;
  Accessor accessor;
  // One is not the same as zero: a row with 1 must be an image set that holds a single bitmap, a
  // row with 0 must not be an image set at all.
  int representations;  // 0: a single file, not an image set
  int width, height;    // points (pixels of a single file)
};

// Stringizes the accessor's name, so the label in a failure cannot drift from the function that is
// called.
#define PIC(accessor, reps, w, h) {#accessor, ProjectPictures::accessor, reps, w, h}
const std::vector<PictureCase> kPictures = {
    PIC(imgArrowLeft2018, 3, 32, 32),    PIC(imgNoteRocket1, 3, 32, 32),  PIC(imgHelp2018, 3, 32, 32),
    PIC(imgNew2018, 3, 32, 32),          PIC(imgOpen2018, 3, 32, 32),     PIC(imgSave2018, 3, 32, 32),
    PIC(imgEmail2018, 3, 32, 32),        PIC(imgPaste2018, 3, 32, 32),    PIC(imgCopy2018, 3, 32, 32),
    PIC(imgHome2018, 3, 32, 32),         PIC(imgBookmark2018, 3, 32, 32), PIC(imgCog2018, 3, 32, 32),
    PIC(imgArrowRight2018, 3, 32, 32),   PIC(imgNoteRocket, 3, 32, 32),   PIC(logo_150, 3, 150, 150),
    PIC(demo_header_bg_light, 2, 650, 200), PIC(demo_header_bg_dark, 2, 650, 200),
    PIC(icon_add_light, 2, 24, 24),      PIC(icon_clear_light, 2, 24, 24), PIC(icon_subtract_light, 2, 24, 24),
    PIC(icon_add, 2, 24, 24),            PIC(icon_clear, 2, 24, 24),      PIC(icon_subtract, 2, 24, 24),
    PIC(quilmdawinner, 1, 180, 55),      PIC(blue, 1, 400, 300),          PIC(dark, 1, 400, 300),
    PIC(green, 1, 400, 300),             PIC(vexlin, 1, 400, 300),        PIC(light, 1, 400, 300),
    PIC(red, 1, 400, 300),               PIC(tipped, 1, 400, 300),        PIC(tipsy, 1, 400, 300),
    PIC(yellow, 1, 400, 300),            PIC(youtube, 1, 400, 300),       PIC(avatar, 1, 200, 200),
    PIC(layout_bg, 1, 800, 600),
    PIC(cut, 0, 16, 16),                 PIC(cut2x, 0, 32, 32),           PIC(open, 0, 16, 16),
    PIC(open2x, 0, 32, 32),              PIC(save, 0, 16, 16),            PIC(save2x, 0, 32, 32),
    PIC(alert, 0, 16, 16),               PIC(down, 0, 16, 16),            PIC(divider_top, 0, 650, 80),
    PIC(divider_bottom, 0, 650, 80),     PIC(v4_bg, 0, 1300, 400),        PIC(logo_light_full400, 0, 400, 100),
};
#undef PIC

// Whether the bitmap shows anything: some pixel not fully transparent.
bool hasInk(const fw::Ref<fw::Picture>& picture) {
  // Stops at the first pixel with any alpha. An image without rows or columns never enters the
  // loops and counts as blank.
  const QImage image = picture->ToQImage();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) > 0) return true;
  return false;
}

}  // namespace

TEST(ProjectPictures, AMissingFileYieldsNilAndIsLookedForAgain) {
  {
    apptest::ResourcesScope empty;
    // This call is already the first look-up in the folder without the file. A picture loaded
    // earlier stays for the life of the process, so its absence could no longer be seen and the
    // test is skipped.
    if (ProjectPictures::layout_bg()) GTEST_SKIP() << "loaded by an earlier test of this process";
    EXPECT_FALSE(ProjectPictures::layout_bg());
  }
  // The scope has ended, so the file can be found again. This passes only if the two nil results
  // before it were not remembered.
  EXPECT_TRUE(ProjectPictures::layout_bg());
}

// A picture decoded ahead on a worker thread is the picture its file gives.
TEST(ProjectPictures, APrefetchedPictureHasThePixelsOfItsFile) {
  apptest::ResourcesScope scope;
  // Must come before the copy is made: with the file in place this call would load the picture
  // itself, and the prefetch would have nothing left to do.
  if (ProjectPictures::youtube()) GTEST_SKIP() << "loaded by an earlier test of this process";
  ASSERT_TRUE(scope.CopyBuilt(QStringLiteral("youtube.png")));
  // The second name has no file in the folder. Prefetch must pass over it without raising and
  // still serve the first.
  ProjectPictures::Prefetch({QStringLiteral("youtube.png"), QStringLiteral("not-there.png")});
  const fw::Ref<fw::Picture> picture = ProjectPictures::youtube();
  ASSERT_TRUE(picture);
  // A second, independent decoding of the same file, made past the accessor, to compare with.
  const fw::Ref<fw::Picture> direct = fw::Picture::Open(QDir(scope.Path()).absoluteFilePath(QStringLiteral("youtube.png")));
  EXPECT_EQ(picture->ToQImage(), direct->ToQImage());
  // Equal pixels alone do not settle the size in points, so it is compared separately.
  EXPECT_EQ(picture->PointWidth(), direct->PointWidth());
}

// A prefetched file that is no picture fails as a file loaded at once does.
TEST(ProjectPictures, APrefetchedFileThatIsNoPictureStillRaises) {
  apptest::ResourcesScope scope;
  if (ProjectPictures::tipsy()) GTEST_SKIP() << "loaded by an earlier test of this process";
  QFile file(QDir(scope.Path()).absoluteFilePath(QStringLiteral("tipsy.png")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("not a picture");
  // Closed before the prefetch, so that the bytes are on disk when the file is read.
  file.close();
  // The call itself must return normally. The failure belongs to the accessor, where the caller
  // asks for the picture.
  ProjectPictures::Prefetch({QStringLiteral("tipsy.png")});
  EXPECT_THROW(ProjectPictures::tipsy(), fw::UnsupportedFormatException);
}

TEST(ProjectPictures, EveryAccessorYieldsItsPictureWithItsRepresentations) {
  // Guards the table against a lost row: 15 sets of three, 8 of two, 13 of one and 12 single files
  // make 48.
  ASSERT_EQ(kPictures.size(), 48u);
  int files = 0;
  for (const PictureCase& c : kPictures) {
    SCOPED_TRACE(c.name);
    fw::Ref<fw::Picture> picture = c.accessor();
    // Fatal, since the lines below dereference the picture.
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), c.width);
    EXPECT_EQ(picture->Height(), c.height);
    if (c.representations == 0) {
      EXPECT_FALSE(picture->IsImageSet());
      EXPECT_TRUE(hasInk(picture));
      ++files;
      continue;
    }
    EXPECT_TRUE(picture->IsImageSet());
    // Fatal, since the loop below indexes the representations up to this count.
    ASSERT_EQ(picture->ImageCount(), c.representations);
    for (int i = 0; i < c.representations; ++i) {
      // Scale factor i + 1.
      fw::Ref<fw::Picture> bitmap = picture->ImageAt(i);
      // The size in the row is that of the first representation: for logo_150 the three bitmaps
      // are 150, 300 and 450 pixels wide.
      EXPECT_EQ(bitmap->Width(), c.width * (i + 1)) << "representation " << i;
      EXPECT_EQ(bitmap->Height(), c.height * (i + 1)) << "representation " << i;
      EXPECT_TRUE(hasInk(bitmap)) << "representation " << i;
      ++files;
    }
  }
  // One for each bitmap seen: 15 * 3 + 8 * 2 + 13 * 1 + 12 single files = 86. A row added to the
  // table changes this sum as well as the 48 above.
  EXPECT_EQ(files, 86);
}

TEST(ProjectPictures, TwoCallsYieldTheSameObject) {
  // Both references live until the end of the statement, so two separate objects could not share
  // an address and pass by chance.
  for (const PictureCase& c : kPictures) EXPECT_EQ(c.accessor().get(), c.accessor().get()) << c.name;
  // Two accessors over one picture; award_badge therefore has no row of its own in the table.
  EXPECT_EQ(ProjectPictures::award_badge().get(), ProjectPictures::quilmdawinner().get());
}

TEST(ProjectPictures, ALoadedPictureStaysWhenItsFileGoesAway) {
  // Loaded before the scope below replaces the resources folder. The order matters: afterwards
  // there is no file to load from.
  fw::Ref<fw::Picture> first = ProjectPictures::avatar();
  ASSERT_TRUE(first);
  apptest::ResourcesScope empty;
  EXPECT_EQ(ProjectPictures::avatar().get(), first.get());
}

TEST(ProjectPictures, TheDoubleSizeButtonPicturesArePicturesOfTheirOwn) {
  EXPECT_NE(ProjectPictures::cut().get(), ProjectPictures::cut2x().get());
  EXPECT_EQ(ProjectPictures::cut()->ImageCount(), 1);
  // cut2x is a single file of 32 pixels beside the 16 of cut, not a second representation inside
  // it.
  EXPECT_EQ(ProjectPictures::cut2x()->Width(), 2 * ProjectPictures::cut()->Width());
}

TEST(ProjectPictures, TheOverlayColourIsRedInLightAndBlueInDarkAppearance) {
  fw::Ref<fw::ColorGroup> group = ProjectPictures::colorModalCustomOverlay();
  ASSERT_TRUE(group);
  // The group is made once, like the pictures, and a second call gives the same object.
  EXPECT_EQ(group.get(), ProjectPictures::colorModalCustomOverlay().get());
  EXPECT_TRUE(group->IsPair());
  EXPECT_EQ(group->Light(), fw::Color::RGB(255, 0, 0, 192));
  // The fourth component is 191 here and 192 in the light colour, so the two values cannot be
  // merged into one constant.
  EXPECT_EQ(group->Dark(), fw::Color::RGB(0, 0, 255, 191));
}
