// fw::Place: a control's name, bounds and locks in one call, the locks
// acting as the window resizes.

#include "tests/support/ControlTest.h"

#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/Place.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <limits>

namespace {

using fw::Locks;

// One row of the table: the locks handed to Place and the bounds they must lead to. A side locked
// without its opposite moves the canvas with that edge; two opposite locks keep both distances and
// so stretch it.
struct LockCase {
  Locks locks;
  // The bounds after the 400 x 300 window grows by 100 x 50.
  int left, top, width, height;
};

class PlaceTable : public kestova::test::ControlTest, public testing::WithParamInterface<LockCase> {};

TEST_P(PlaceTable, SetsTheNameTheBoundsAndTheLocksThatTheResizeFollows) {
  // The starting size is fixed here because the expected bounds count on a growth of exactly 100 x
  // 50, from 400 x 300 to the 500 x 350 set further down.
  window_->Width(400);
  window_->Height(300);
  fw::DesktopCanvas* canvas = fw::Place(new fw::DesktopCanvas, QStringLiteral("canvasPlaced"), 10, 20, 30, 40,
                                        GetParam().locks);
  EXPECT_EQ(canvas->Name(), "canvasPlaced");
  // Masking the parameter with one flag at a time checks the four locks separately, so a lock set
  // in excess fails just as a missing one does.
  EXPECT_EQ(canvas->LockLeft(), GetParam().locks & Locks::Left);
  EXPECT_EQ(canvas->LockTop(), GetParam().locks & Locks::Top);
  EXPECT_EQ(canvas->LockRight(), GetParam().locks & Locks::Right);
  EXPECT_EQ(canvas->LockBottom(), GetParam().locks & Locks::Bottom);
  window_->AddControl(canvas);
  Open();
  // Adding the canvas and opening the window must leave the bounds as Place set them; otherwise
  // the figures after the resize would start from something else.
  EXPECT_EQ(canvas->Left(), 10);
  EXPECT_EQ(canvas->Top(), 20);
  EXPECT_EQ(canvas->Width(), 30);
  EXPECT_EQ(canvas->Height(), 40);

  window_->Width(500);
  window_->Height(350);
  // Lets events queued by the resize run before the bounds are read.
  QCoreApplication::processEvents();
  EXPECT_EQ(canvas->Left(), GetParam().left);
  EXPECT_EQ(canvas->Top(), GetParam().top);
  EXPECT_EQ(canvas->Width(), GetParam().width);
  EXPECT_EQ(canvas->Height(), GetParam().height);
}

// From 10, 20, 30, 40: Right without Left gives left 10 + 100 = 110, Bottom without Top gives top
// 20 + 50 = 70, Left with Right gives width 30 + 100 = 130, and All also gives height 40 + 50 =
// 90.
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
  // Compared with an untouched canvas rather than with false, so the check holds whatever locks a
  // new control starts with.
  EXPECT_EQ(placed.LockLeft(), plain.LockLeft());
  EXPECT_EQ(placed.LockTop(), plain.LockTop());
  EXPECT_EQ(placed.LockRight(), plain.LockRight());
  EXPECT_EQ(placed.LockBottom(), plain.LockBottom());
}

class PlacesAtTheEnds : public kestova::test::ControlTest {};

// Places at the ends of int: Qt keeps edges as int and takes sizes as their
// differences, so a place that far out used to leave a size that wrapped.
TEST_F(PlacesAtTheEnds, APlaceAtEitherEndOfIntKeepsTheSizeSound) {
  constexpr int kMin = std::numeric_limits<int>::min();
  constexpr int kMax = std::numeric_limits<int>::max();
  auto* canvas = Add<fw::DesktopCanvas>(10, 20, 30, 40);
  // The third pair mixes the two ends, so that a limit applied to one axis cannot pass by leaning
  // on the other.
  for (const auto& [left, top] : {std::pair{kMin, kMin}, std::pair{kMax, kMax}, std::pair{kMin, kMax}}) {
    canvas->Left(left);
    canvas->Top(top);
    // Qt takes the right edge as left + width - 1. With both at 2147483647 that sum does not fit
    // an int, which is the case this size provokes.
    canvas->Height(kMax);
    canvas->Width(kMax);
    // The size may be held below what was asked for, so no exact figure is expected: only that the
    // control and Qt agree on it and that it is positive.
    EXPECT_EQ(canvas->geometry().height(), canvas->Height());
    EXPECT_GE(canvas->geometry().bottom(), canvas->geometry().top());
    EXPECT_GE(canvas->geometry().right(), canvas->geometry().left());
    EXPECT_EQ(canvas->geometry().width(), canvas->Width());
    EXPECT_GT(canvas->Height(), 0);
    // The place too is checked by its sign alone, which leaves room for it to be held short of the
    // end of int.
    EXPECT_EQ(canvas->Left() < 0, left < 0);
    EXPECT_EQ(canvas->Top() < 0, top < 0);
    // An ordinary size must still be taken exactly at the far place. It also gives the next pair a
    // normal size to start from.
    canvas->Height(40);
    canvas->Width(30);
    EXPECT_EQ(canvas->geometry().size(), QSize(30, 40));
  }
}

}  // namespace
