// Every control that holds a program's picture shows it drawn anew: the
// program draws into the same picture object and gives it again, or asks
// the control to Refresh, and what the window hands the screen over the
// control is what the control shows for a new picture of those pixels
// (a cache never changes an answer). Real paints of a shown window, at
// scale factors 1 and 2.
//
// One row per setter (or adder) that tests/support/scripts/setter_sites.py
// finds taking a picture (test_setter_sites_have_rows fails for a missing
// one). Where a control's design keeps its own drawing of an item until
// the item's setter drops it (the avatar group's, the panel selector's
// tiles, the slideshow's slides, the thumbnail list's items), only the
// assign-again path is its; where the setter asks for no repaint (the
// note's Icon, a slide's Image, the spinner's Icon), the row lets the
// window repaint for another cause (a plain update of the widget).

#include "tests/controls/setters/PictureRows.h"

#include "tests/support/ControlTest.h"
#include "tests/support/ScreenPixels.h"

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace pictures {
namespace {

using kestova::test::EffectiveScale;

// The two looks a picture is drawn in: a red left half, or a blue right
// half (another shape and another colour, so a tinted icon differs too).
void DrawLook(const fw::Ref<fw::Picture>& p, bool second) {
  fw::Graphics& g = p->Graphics();
  g.ClearRectangle(0, 0, g.Width(), g.Height());
  g.DrawingColor(second ? fw::Color::RGB(20, 40, 230) : fw::Color::RGB(230, 30, 20));
  const double w = g.Width(), h = g.Height();
  if (second) g.FillRectangle(w / 2, 0, w / 2, h);
  else g.FillRectangle(0, 0, w / 2, h);
}

fw::Ref<fw::Picture> NewLook(int side, bool second) {
  auto p = fw::New<fw::Picture>(side, side);
  DrawLook(p, second);
  return p;
}

using Param = std::tuple<PictureRow, double>;

class PicturesDrawnAnew : public kestova::test::ControlTest, public ::testing::WithParamInterface<Param> {
 protected:
  // What the screen holds over the control once the repaints asked for ran.
  QImage Shown(QWidget* w) {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    return screenpixels::Stored(w);
  }
  // Gives the picture, and lets the window repaint for another cause where
  // the setter asks for none.
  void Give(const Held& held, const fw::Ref<fw::Picture>& p) {
    held.give(p);
    if (!GetRow().setterRepaints) held.shown->update();
  }
  const PictureRow& GetRow() const { return std::get<0>(GetParam()); }
  // The row's control shows a picture of the first look; the picture is
  // drawn into with the second and `again` tells the control so. It must
  // then show what a new picture of the second look shows.
  void ShowsTheNewPixels(const std::function<void(const Held&, const fw::Ref<fw::Picture>&)>& again,
                         const char* shown) {
    const auto& [row, scale] = GetParam();
    const EffectiveScale at(scale);
    const fw::Ref<fw::Picture> p = NewLook(row.side, false);
    const Held held = row.make(*window_, p);
    Open();
    const QImage first = Shown(held.shown);
    ASSERT_FALSE(first.isNull());

    DrawLook(p, true);
    again(held, p);
    const QImage drawnAnew = Shown(held.shown);

    Give(held, NewLook(row.side, true));
    const QImage fresh = Shown(held.shown);
    ASSERT_GT(screenpixels::Apart(first, fresh), 0) << "the two looks show apart";
    EXPECT_EQ(screenpixels::Apart(drawnAnew, fresh), 0) << shown;
  }
};

class AssignedAgain : public PicturesDrawnAnew {};
class Refreshed : public PicturesDrawnAnew {};
class Untouched : public PicturesDrawnAnew {};

TEST_P(AssignedAgain, ShowsTheNewPixels) {
  ShowsTheNewPixels([this](const Held& held, const fw::Ref<fw::Picture>& p) { Give(held, p); },
                    "the picture drawn anew and given again shows as a new one");
}

TEST_P(Refreshed, ShowsTheNewPixels) {
  ShowsTheNewPixels([](const Held& held, const fw::Ref<fw::Picture>&) { held.shown->Refresh(); },
                    "the picture drawn anew shows at the next paint");
}

// The guard: a picture left alone keeps the face as it is, and a control
// that draws the same picture again draws nothing anew (its cache hits).
TEST_P(Untouched, ShowsTheSamePixels) {
  const auto& [row, scale] = GetParam();
  const EffectiveScale at(scale);
  const fw::Ref<fw::Picture> p = NewLook(row.side, false);
  const Held held = row.make(*window_, p);
  Open();
  const QImage first = Shown(held.shown);
  if (row.assignAgain) Give(held, p);
  held.shown->Refresh();
  EXPECT_EQ(screenpixels::Apart(first, Shown(held.shown)), 0);
}

// The rows and scale factors a path applies to: a picture drawn only from
// a scale factor on (a 2X picture) is tested there.
std::vector<Param> Params(bool (*applies)(const PictureRow&)) {
  std::vector<Param> params;
  for (const PictureRow& row : Rows())
    if (applies(row))
      for (double scale : {1.0, 2.0})
        if (scale >= row.fromScale) params.emplace_back(row, scale);
  return params;
}

std::string Name(const ::testing::TestParamInfo<Param>& info) {
  return std::get<0>(info.param).name + "_at_" + std::to_string(int(std::get<1>(info.param)));
}

// An adder has no setter that gives the same picture again.
INSTANTIATE_TEST_SUITE_P(Holders, AssignedAgain,
                         ::testing::ValuesIn(Params([](const PictureRow& r) { return r.assignAgain; })), Name);
// The designs that keep an item's drawing until its setter drops it have
// no refresh path.
INSTANTIATE_TEST_SUITE_P(Holders, Refreshed,
                         ::testing::ValuesIn(Params([](const PictureRow& r) { return r.refreshes; })), Name);
INSTANTIATE_TEST_SUITE_P(Holders, Untouched, ::testing::ValuesIn(Params([](const PictureRow&) { return true; })),
                         Name);

}  // namespace
}  // namespace pictures
