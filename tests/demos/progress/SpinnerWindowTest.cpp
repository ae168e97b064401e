// The spinner window opened from its card: its design, the type and cycle
// length "Start" gives both spinners for each menu row, "Stop" before any
// start, and a start after a stop, all on the fake clock.

#include "ProgressDemoTestSupport.h"

#include "controls/radialprogress/KestovaSpinner.h"
#include "demos/progress/windowSpinner.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "tests/support/Input.h"

#include <QPushButton>

using namespace progressdemotest;

namespace {

// Opens the window with both spinners at rest and then works it by its buttons, clicking the
// native button inside each. Choosing a menu row changes no spinner; Start is the step that
// carries the row's type and cycle length to both spinners and sets them going, and Stop leaves
// those settings as they are. The tests move time on with Advance, so a spinner's state is read at
// chosen moments.
class SpinnerWindow : public ProgressDemoTest {
 protected:
  void SetUp() override {
    ProgressDemoTest::SetUp();
    w = OpenFromCard<windowSpinner>(QStringLiteral("Spinner"));
    ASSERT_NE(w, nullptr);
    s1 = w->spinner1();
    s2 = w->spinner2();
  }
  // A failed assertion ends this helper alone; the calling test goes on without the click.
  void press(fw::DesktopButton* button) {
    auto* native = button->findChild<QPushButton*>();
    ASSERT_NE(native, nullptr);
    testinput::Click(native, QPointF(50, 10));
  }

  windowSpinner* w = nullptr;
  KestovaSpinner* s1 = nullptr;
  KestovaSpinner* s2 = nullptr;
};

TEST_F(SpinnerWindow, OpensWithTwoStillSpinnersOnTheLogo) {
  EXPECT_EQ(w->Title(), "Spinner");
  EXPECT_EQ(w->Width(), 252);
  EXPECT_EQ(w->Height(), 278);  // the header keeps its 74 points in this narrow window
  EXPECT_FALSE(w->Resizeable());
  EXPECT_FALSE(w->HasMaximizeButton());
  EXPECT_EQ(w->menuType()->SelectedRowText(), "Spin");
  EXPECT_EQ(w->menuType()->RowCount(), 6);
  ASSERT_TRUE(s1->Icon());
  // Compared by address: both hold the same picture object, not two equal copies.
  EXPECT_EQ(s1->Icon().get(), s2->Icon().get()) << "one picture for both";
  EXPECT_FALSE(s1->BackgroundColor());
  EXPECT_FALSE(s1->BorderColor());
  ASSERT_TRUE(s2->BackgroundColor());
  EXPECT_EQ(s2->BackgroundColor()->Value(), fw::Color::RGB(0, 0, 205));
  EXPECT_EQ(s2->BorderColor()->Value(), fw::Color::RGB(104, 0, 0));
  EXPECT_EQ(s2->IconColor()->Value(), fw::Color::RGB(41, 255, 54));
  EXPECT_EQ(s1->IconSize(), -1);
  EXPECT_EQ(s2->IconSize(), 20);
  EXPECT_FALSE(s1->Reverse);
  EXPECT_TRUE(s2->Reverse);
  EXPECT_EQ(s1->AnimationLength(), 2500);
  EXPECT_EQ(s2->AnimationLength(), 1250);
  // Clock time passes with no Start, to show that opening the window starts nothing.
  Advance(200);
  EXPECT_TRUE(s1->IsStopped());
  EXPECT_TRUE(s2->IsStopped());
}

struct RowCase {
  // Both the menu row to choose and the animation type expected after Start.
  int row;
  const char* text;
  int64_t length;
};

class SpinnerRows : public SpinnerWindow, public ::testing::WithParamInterface<RowCase> {};

TEST_P(SpinnerRows, StartGivesBothTheRowsTypeAndLength) {
  const RowCase& c = GetParam();
  w->menuType()->SelectedRowIndex(c.row);
  EXPECT_EQ(w->menuType()->SelectedRowText(), c.text);
  EXPECT_EQ(s1->AnimationType(), 0) << "choosing a row changes nothing by itself";
  press(w->buttonStart());
  for (KestovaSpinner* s : {s1, s2}) {
    SCOPED_TRACE(s->Name().toStdString());
    EXPECT_EQ(s->AnimationType(), c.row);
    // s1 comes from 2500 and s2 from 1250, so a row of 1250 shows as a change in s1 and the others
    // in both.
    EXPECT_EQ(s->AnimationLength(), c.length);
    EXPECT_FALSE(s->IsStopped());
  }
  Advance(100);
  EXPECT_FALSE(s1->IsStopped());
  EXPECT_FALSE(s2->IsStopped());
}

INSTANTIATE_TEST_SUITE_P(EachRow, SpinnerRows,
                         ::testing::Values(RowCase{0, "Spin", 1250}, RowCase{1, "Pulse", 800},
                                           RowCase{2, "Bounce", 1250}, RowCase{3, "Glow", 1750},
                                           RowCase{4, "FlipHorizontal", 1250},
                                           RowCase{5, "FlipVertical", 1250}),
                         [](const ::testing::TestParamInfo<RowCase>& info) {
                           return std::string(info.param.text);
                         });

// The six rows run from 0 to 5, so -1 and 6 lie just outside; both take the 1750 that Glow has.
TEST_F(SpinnerWindow, OtherRowsTakeTheLongestLength) {
  EXPECT_EQ(windowSpinner::CycleLength(-1), 1750);
  EXPECT_EQ(windowSpinner::CycleLength(6), 1750);
}

TEST_F(SpinnerWindow, StopBeforeAnyStartDoesNothing) {
  press(w->buttonStop());
  Advance(100);
  for (KestovaSpinner* s : {s1, s2}) {
    EXPECT_TRUE(s->IsStopped());
    EXPECT_EQ(s->RemainingTime(), -1);
    EXPECT_EQ(s->CurrentValue(), 0.0);
  }
  // The selected row, Spin, stands for 1250, so a Stop that applied the row would show here.
  EXPECT_EQ(s1->AnimationLength(), 2500) << "Stop sets nothing";
}

TEST_F(SpinnerWindow, StartStopStartRunsAgain) {
  press(w->buttonStart());
  Advance(300);
  press(w->buttonStop());
  // The stop is checked after some more clock time, not at the moment of the click.
  Advance(100);
  ASSERT_TRUE(s1->IsStopped());
  ASSERT_TRUE(s2->IsStopped());
  // Read once both have stopped, as the value could still be moving before that.
  const double stoodAt = s2->CurrentValue();
  Advance(300);
  EXPECT_EQ(s2->CurrentValue(), stoodAt) << "a stopped spinner stands";
  press(w->buttonStart());
  EXPECT_FALSE(s1->IsStopped());
  EXPECT_FALSE(s2->IsStopped());
  Advance(200);
  EXPECT_NE(s2->CurrentValue(), stoodAt);
}

}  // namespace
