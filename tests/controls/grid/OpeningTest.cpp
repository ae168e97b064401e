// What the grid builds when it opens, and what a new scale factor renews.

#include "tests/controls/grid/GridTestSupport.h"

#include "framework/ui/DesktopScrollbar.h"
#include "framework/ui/DesktopTextArea.h"

using namespace gridtest;

class ScaleProbe : public GridProbe {
 public:
  using GridProbe::onScaleFactorChanged;
};

class GridOpening : public GridTest {};

TEST_F(GridOpening, BuildsItsEditorBarsAndCacheBeforeRaisingOpening) {
  GridProbe* g = NewGrid(300, 200);
  g->HasScrollbars(false);
  bool builtFirst = false;
  g->Opening = [&] {
    builtFirst = g->EditField() && g->ScrollbarHorizontal() && g->ScrollbarVertical() && g->currRows_.has_value();
    g->AddRow(Row(1));  // a handler may fill the grid already
  };
  Open();
  EXPECT_TRUE(builtFirst);
  ASSERT_NE(g->EditField(), nullptr);
  EXPECT_FALSE(g->EditField()->Visible());
  EXPECT_TRUE(g->EditField()->MultiLine());
  EXPECT_FALSE(g->EditField()->HasBorder());
  // Without scroll bars the grid keeps its size and both bars stay hidden.
  EXPECT_EQ(g->Width(), 300);
  EXPECT_EQ(g->Height(), 200);
  EXPECT_FALSE(g->ScrollbarHorizontal()->Visible());
  EXPECT_FALSE(g->ScrollbarVertical()->Visible());
  EXPECT_EQ(g->RowCount(), 1);
}

TEST_F(GridOpening, TurningTheBarsOffAfterOpeningHidesThemAndKeepsTheSize) {
  GridProbe* g = NewGrid(300, 200);
  Open();
  const int width = g->Width(), height = g->Height();
  g->LockUpdate(true);  // acts while locked all the same
  g->HasScrollbars(false);
  EXPECT_FALSE(g->ScrollbarHorizontal()->Visible());
  EXPECT_FALSE(g->ScrollbarVertical()->Visible());
  EXPECT_EQ(g->Width(), width);
  EXPECT_EQ(g->Height(), height);
}

TEST_F(GridOpening, ANewScaleFactorRenewsWidthsAndRowPictures) {
  auto* g = Add<ScaleProbe>(0, 0, 400, 100);
  g->AddColumn(Col("a", "50%"));
  g->currentColWidths_ = {1};
  g->MarkPainted(0, 2);
  g->ForgetCounts();
  g->onScaleFactorChanged(g->ScaleFactor());
  EXPECT_EQ(g->currentColWidths_, (std::vector<double>{200 * g->ScaleFactor()}));
  EXPECT_EQ(g->StaleMark(1), -1);
  EXPECT_EQ(g->repaints, 1);
}

TEST_F(GridOpening, AScrollBarThatOutlivesItsGridScrollsNothing) {
  GridProbe* g = NewGrid(300, 200);
  Open();
  QPointer<fw::DesktopScrollbar> bar = g->ScrollbarVertical();
  ASSERT_TRUE(bar);
  delete g;
  ASSERT_TRUE(bar);  // a control of the window, not of the grid
  bar->MaximumValue(10);
  bar->Value(3);
  EXPECT_EQ(bar->Value(), 3);
}
