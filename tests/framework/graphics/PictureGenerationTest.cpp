// A picture's Generation: every way of drawing into a picture moves it, no
// way of reading one does, and no two pictures ever share a value, so a
// drawing kept from a picture can tell that the same object was drawn anew.

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

using namespace fw;

namespace {

struct Access {
  std::string name;
  // The picture worked on: a plain 8 x 8 bitmap with an alpha channel,
  // unless the row makes its own.
  std::function<Ref<Picture>()> make;
  std::function<void(const Ref<Picture>&)> act;
};

void PrintTo(const Access& a, std::ostream* os) { *os << a.name; }

Ref<Picture> plain() { return New<Picture>(8, 8); }
Ref<Picture> opaque() { return New<Picture>(8, 8, 32); }
Ref<Picture> masked() {
  auto p = New<Picture>(8, 8, 32);
  p->Mask();
  return p;
}
Ref<Picture> imageSet() {
  return New<Picture>(8, 8, std::vector<Ref<Picture>>{New<Picture>(8, 8), New<Picture>(16, 16)});
}

const Color kRed = Color::RGB(255, 0, 0);

const Access kDraws[] = {
    {"FillRectangle", plain, [](const Ref<Picture>& p) {
       p->Graphics().DrawingColor(kRed);
       p->Graphics().FillRectangle(0, 0, 4, 4);
     }},
    {"DrawLine", plain, [](const Ref<Picture>& p) { p->Graphics().DrawLine(0, 0, 7, 7); }},
    {"DrawText", plain, [](const Ref<Picture>& p) { p->Graphics().DrawText(QStringLiteral("x"), 0, 6); }},
    {"ClearRectangle", plain, [](const Ref<Picture>& p) { p->Graphics().ClearRectangle(0, 0, 8, 8); }},
    {"DrawPictureInto", plain, [](const Ref<Picture>& p) { p->Graphics().DrawPicture(New<Picture>(2, 2), 0, 0); }},
    {"GraphicsPixel", plain, [](const Ref<Picture>& p) { p->Graphics().Pixel(1, 1, kRed); }},
    {"RGBSurfacePixel", plain, [](const Ref<Picture>& p) { p->RGBSurface()->Pixel(1, 1, kRed); }},
    {"QtPainter", plain, [](const Ref<Picture>& p) {
       QPainter& painter = p->Graphics().QtPainter();
       painter.fillRect(0, 0, 2, 2, Qt::red);
     }},
    {"DrawIntoTheMask", masked, [](const Ref<Picture>& p) { p->Mask()->Graphics().FillRectangle(0, 0, 4, 4); }},
    {"ApplyMask", opaque, [](const Ref<Picture>& p) { p->ApplyMask(New<Picture>(8, 8, 32)); }},
    {"ApplyMaskWithAlpha", plain, [](const Ref<Picture>& p) {
       p->Graphics().FillRectangle(0, 0, 8, 8);
       const uint64_t drawn = p->Generation();
       p->ApplyMask(New<Picture>(8, 8, 32));
       EXPECT_NE(p->Generation(), drawn);
     }},
    {"DrawIntoABitmapOfAnImageSet", imageSet,
     [](const Ref<Picture>& p) { p->ImageAt(1)->Graphics().FillRectangle(0, 0, 4, 4); }},
};

class DrawingIntoAPicture : public testing::TestWithParam<Access> {};

TEST_P(DrawingIntoAPicture, MovesItsGeneration) {
  const Ref<Picture> p = GetParam().make();
  const uint64_t before = p->Generation();
  GetParam().act(p);
  const uint64_t after = p->Generation();
  EXPECT_NE(after, before);
  EXPECT_GT(after, before) << "a later drawing has a later generation";
  GetParam().act(p);
  EXPECT_NE(p->Generation(), after) << "and again at every drawing";
}

INSTANTIATE_TEST_SUITE_P(Ways, DrawingIntoAPicture, testing::ValuesIn(kDraws),
                         [](const auto& info) { return info.param.name; });

const Access kReads[] = {
    {"Sizes", plain, [](const Ref<Picture>& p) {
       (void)p->Width();
       (void)p->PointHeight();
       (void)p->HasAlphaChannel();
     }},
    {"RGBSurfaceRead", plain, [](const Ref<Picture>& p) { (void)p->RGBSurface()->Pixel(1, 1); }},
    {"GraphicsPixelRead", plain, [](const Ref<Picture>& p) { (void)p->Graphics().Pixel(1, 1); }},
    {"Measuring", plain, [](const Ref<Picture>& p) {
       (void)p->Graphics().TextWidth(QStringLiteral("abc"));
       (void)p->Graphics().TextHeight();
     }},
    {"Settings", plain, [](const Ref<Picture>& p) {
       p->Graphics().DrawingColor(kRed);
       p->Graphics().PenSize(3);
     }},
    {"ToQImage", masked, [](const Ref<Picture>& p) { (void)p->ToQImage(); }},
    {"ToData", plain, [](const Ref<Picture>& p) { (void)p->ToData(); }},
    {"CopyMask", plain, [](const Ref<Picture>& p) { (void)p->CopyMask(); }},
    {"DrawnIntoAnother", plain, [](const Ref<Picture>& p) { New<Picture>(8, 8)->Graphics().DrawPicture(p, 0, 0); }},
    {"MaskedDrawnIntoAnother", masked,
     [](const Ref<Picture>& p) { New<Picture>(8, 8)->Graphics().DrawPicture(p, 0, 0); }},
    {"ImageSetBestRepresentation", imageSet, [](const Ref<Picture>& p) { (void)p->BestRepresentation(8, 8, 2); }},
};

class ReadingAPicture : public testing::TestWithParam<Access> {};

TEST_P(ReadingAPicture, KeepsItsGeneration) {
  const Ref<Picture> p = GetParam().make();
  // Drawn once first, so the reads meet a painter that is active.
  if (!p->IsImageSet()) p->Graphics().DrawLine(0, 0, 1, 1);
  const uint64_t before = p->Generation();
  GetParam().act(p);
  EXPECT_EQ(p->Generation(), before);
}

INSTANTIATE_TEST_SUITE_P(Ways, ReadingAPicture, testing::ValuesIn(kReads),
                         [](const auto& info) { return info.param.name; });

TEST(PictureGeneration, IsNeverGivenTwice) {
  // Pictures made, drawn into and freed, one after another at what may be
  // the same address: no value comes back, for the same picture or another.
  std::set<uint64_t> seen;
  for (int i = 0; i < 200; ++i) {
    auto p = New<Picture>(4, 4);
    EXPECT_TRUE(seen.insert(p->Generation()).second);
    p->Graphics().FillRectangle(0, 0, 2, 2);
    EXPECT_TRUE(seen.insert(p->Generation()).second);
  }
}

}  // namespace
