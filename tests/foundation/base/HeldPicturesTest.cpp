// A program's picture held by a control of the kit or by an item: the same
// object drawn into is a changed value. Given again, its setter acts (one
// repaint, the face drawn again); refreshed, the cached face follows it;
// neither a picture left alone nor one the control does not hold draws the
// face again, so a paint that draws the same picture stays a cache hit.

#include "foundation/base/KestovaItemKit.h"
#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "tests/support/ControlTest.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using KestovaSuite::Dirty;

fw::Ref<fw::Picture> Square() {
  auto p = fw::New<fw::Picture>(8, 8);
  p->Graphics().FillRectangle(0, 0, 8, 8);
  return p;
}

void DrawAnew(const fw::Ref<fw::Picture>& p) {
  p->Graphics().DrawingColor(fw::Color::RGB(255, 0, 0));
  p->Graphics().FillRectangle(0, 0, 4, 4);
}

// A control whose cached face draws its own picture and those of a list it
// hands the kit (as a bar's buttons).
class PictureProbe : public KestovaSuite::BaseCanvas {
 public:
  const fw::Ref<fw::Picture>& Icon() const { return icon_; }
  void Icon(fw::Ref<fw::Picture> v) { setProperty(icon_, std::move(v)); }
  std::vector<fw::Ref<fw::Picture>> listed;

  // The list changed as a control changes its items: the layout drops.
  void Listed(fw::Ref<fw::Picture> p) {
    listed.push_back(std::move(p));
    invalidate(KestovaSuite::Dirty::Layout);
  }

  int paints = 0;
  int FaceDraws() const { return int(face_.DrawCount()); }

 protected:
  void heldPictures(std::vector<const fw::Picture*>& pictures) const override {
    for (const auto& p : listed) pictures.push_back(p.get());
  }
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>&) override {
    ++paints;
    face_.Get(*this, [&](fw::Graphics& pg) {
      if (icon_) pg.DrawPicture(icon_, 0, 0);
      for (const auto& p : listed) pg.DrawPicture(p, 10, 0);
    });
    face_.Draw(g);
  }

 private:
  fw::Ref<fw::Picture> icon_;
  mutable KestovaSuite::PictureCache face_;
};

struct HeldCase {
  const char* name;
  std::function<void(PictureProbe&, const fw::Ref<fw::Picture>& held, const fw::Ref<fw::Picture>& listed)> act;
  int paints;     // asked for by the act
  int faceDraws;  // the cached face drawn again
};

class HeldPictures : public kestova::test::ControlTest, public ::testing::WithParamInterface<HeldCase> {};

TEST_P(HeldPictures, AFaceFollowsItsPictures) {
  auto* probe = Add<PictureProbe>(10, 10, 40, 20);
  const fw::Ref<fw::Picture> held = Square(), listed = Square();
  probe->Icon(held);
  probe->listed = {listed};
  Open();
  QCoreApplication::processEvents();
  const int paints = probe->paints, draws = probe->FaceDraws();
  GetParam().act(*probe, held, listed);
  QCoreApplication::processEvents();
  EXPECT_EQ(probe->paints - paints, GetParam().paints);
  EXPECT_EQ(probe->FaceDraws() - draws, GetParam().faceDraws);
  // And only once: the next paint finds the face current.
  probe->Refresh();
  QCoreApplication::processEvents();
  EXPECT_EQ(probe->FaceDraws() - draws, GetParam().faceDraws);
}

INSTANTIATE_TEST_SUITE_P(
    Kit, HeldPictures,
    ::testing::Values(
        HeldCase{"GivenAgainUntouched", [](PictureProbe& c, auto& held, auto&) { c.Icon(held); }, 0, 0},
        HeldCase{"GivenAgainDrawnAnew",
                 [](PictureProbe& c, auto& held, auto&) {
                   DrawAnew(held);
                   c.Icon(held);
                   c.Icon(held);  // taken in: the second is the value held
                 },
                 1, 1},
        HeldCase{"RefreshedDrawnAnew",
                 [](PictureProbe& c, auto& held, auto&) {
                   DrawAnew(held);
                   c.Refresh();
                 },
                 1, 1},
        HeldCase{"RefreshedUntouched", [](PictureProbe& c, auto&, auto&) { c.Refresh(); }, 1, 0},
        HeldCase{"AnotherPictureDrawn",
                 [](PictureProbe& c, auto&, auto&) {
                   DrawAnew(Square());
                   c.Refresh();
                 },
                 1, 0},
        HeldCase{"AnotherGiven", [](PictureProbe& c, auto&, auto&) { c.Icon(Square()); }, 1, 1},
        HeldCase{"ListedDrawnAnewRefreshed",
                 [](PictureProbe& c, auto&, auto& listed) {
                   DrawAnew(listed);
                   c.Refresh();
                 },
                 1, 1},
        HeldCase{"ListChangedRefreshed",
                 [](PictureProbe& c, auto&, auto&) {
                   c.listed.push_back(Square());
                   c.Refresh();
                 },
                 1, 1},
        // A picture never drawn into moves no count: the list is read again
        // because the layout dropped.
        HeldCase{"ListGivenAnUndrawnPicture",
                 [](PictureProbe& c, auto&, auto&) { c.Listed(fw::New<fw::Picture>(8, 8)); }, 1, 1},
        // The pictures read, then a listed one drawn into: the next read
        // finds it, the layout standing.
        HeldCase{"ListedDrawnAnewAfterARead",
                 [](PictureProbe& c, auto&, auto& listed) {
                   (void)c.PictureStamp();
                   DrawAnew(listed);
                   c.Refresh();
                 },
                 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

class HeldPictureStamps : public kestova::test::ControlTest {};

TEST_F(HeldPictureStamps, AStampReadTwiceMovesOnce) {
  auto* probe = Add<PictureProbe>(10, 10, 40, 20);
  const fw::Ref<fw::Picture> held = Square();
  probe->Icon(held);
  const uint64_t stamp = probe->PictureStamp(), layout = probe->LayoutStamp();
  EXPECT_EQ(probe->PictureStamp(), stamp);
  DrawAnew(held);
  const uint64_t moved = probe->PictureStamp();
  EXPECT_NE(moved, stamp);
  EXPECT_EQ(probe->PictureStamp(), moved);
  EXPECT_EQ(probe->LayoutStamp(), layout) << "a picture drawn into keeps its size: the layout stays";
}

// ---- Items ------------------------------------------------------------------

class PictureItem : public KestovaSuite::ItemKit {
 public:
  const fw::Ref<fw::Picture>& Icon() const { return icon_; }
  void Icon(fw::Ref<fw::Picture> v) { setProperty(icon_, std::move(v), "icon"); }
  int reports = 0;

 protected:
  void report(const char*) override { ++reports; }

 private:
  fw::Ref<fw::Picture> icon_;
};

TEST(HeldItemPictures, ReportOnceWhenGivenAgainDrawnAnew) {
  auto item = fw::New<PictureItem>();
  const fw::Ref<fw::Picture> p = Square();
  item->Icon(p);
  EXPECT_EQ(item->reports, 1);
  item->Icon(p);
  EXPECT_EQ(item->reports, 1) << "the same picture, untouched";
  DrawAnew(p);
  item->Icon(p);
  EXPECT_EQ(item->reports, 2) << "drawn into since it was given";
  item->Icon(p);
  EXPECT_EQ(item->reports, 2);
  item->Icon(nullptr);
  item->Icon(nullptr);
  EXPECT_EQ(item->reports, 3);
}

TEST(HeldItemPictures, ACopyTakesItsPictureInAnew) {
  auto item = fw::New<PictureItem>();
  const fw::Ref<fw::Picture> p = Square();
  item->Icon(p);
  auto copy = fw::New<PictureItem>(*item);
  copy->reports = 0;
  copy->Icon(p);
  EXPECT_EQ(copy->reports, 1) << "the copy has no note of its own field";
  copy->Icon(p);
  EXPECT_EQ(copy->reports, 1);
  item->Icon(p);
  EXPECT_EQ(item->reports, 1) << "the original's note stands";
}

}  // namespace
