// fw::Place: a control's name, bounds and locks in one call, the locks
// acting as the window resizes.

#include "tests/support/ControlTest.h"

#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/Place.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

using fw::Locks;

struct LockCase {
  Locks locks;
  // The bounds after the 400 x 300 window grows by 100 x 50.
  int left, top, width, height;
};

class PlaceTable : public kestova::test::ControlTest, public testing::WithParamInterface<LockCase> {};

TEST_P(PlaceTable, SetsTheNameTheBoundsAndTheLocksThatTheResizeFollows) {
  window_->Width(400);
  window_->Height(300);
  fw::DesktopCanvas* canvas = fw::Place(new fw::DesktopCanvas, QStringLiteral("canvasPlaced"), 10, 20, 30, 40,
                                        GetParam().locks);
  EXPECT_EQ(canvas->Name(), "canvasPlaced");
  EXPECT_EQ(canvas->LockLeft(), GetParam().locks & Locks::Left);
  EXPECT_EQ(canvas->LockTop(), GetParam().locks & Locks::Top);
  EXPECT_EQ(canvas->LockRight(), GetParam().locks & Locks::Right);
  EXPECT_EQ(canvas->LockBottom(), GetParam().locks & Locks::Bottom);
  window_->AddControl(canvas);
  Open();
  EXPECT_EQ(canvas->Left(), 10);
  EXPECT_EQ(canvas->Top(), 20);
  EXPECT_EQ(canvas->Width(), 30);
  EXPECT_EQ(canvas->Height(), 40);

  window_->Width(500);
  window_->Height(350);
  QCoreApplication::processEvents();
  EXPECT_EQ(canvas->Left(), GetParam().left);
  EXPECT_EQ(canvas->Top(), GetParam().top);
  EXPECT_EQ(canvas->Width(), GetParam().width);
  EXPECT_EQ(canvas->Height(), GetParam().height);
}

INSTANTIATE_TEST_SUITE_P(Locks, PlaceTable,
                         testing::Values(LockCase{Locks::Left | Locks::Top, 10, 20, 30, 40},
                                         LockCase{Locks::Right | Locks::Top, 110, 20, 30, 40},
                                         LockCase{Locks::Left | Locks::Bottom, 10, 70, 30, 40},
                                         LockCase{Locks::Left | Locks::Top | Locks::Right, 10, 20, 130, 40},
                                         LockCase{Locks::All, 10, 20, 130, 90}));

TEST(PlaceLocks, NoLocksUnlessToldAsForAnyControl) {
  fw::DesktopCanvas plain;
  fw::DesktopCanvas placed;
  fw::Place(&placed, QStringLiteral("c"), 1, 2, 3, 4);
  EXPECT_EQ(placed.LockLeft(), plain.LockLeft());
  EXPECT_EQ(placed.LockTop(), plain.LockTop());
  EXPECT_EQ(placed.LockRight(), plain.LockRight());
  EXPECT_EQ(placed.LockBottom(), plain.LockBottom());
}

}  // namespace
