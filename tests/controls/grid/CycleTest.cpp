// The paint handler, its buffer, and the update cycle: scroll positions,
// scroll bars, row visibility and the update lock.

#include "tests/controls/grid/GridTestSupport.h"

#include "framework/ui/DesktopScrollbar.h"

using namespace gridtest;
using kestova::test::EffectiveScale;

namespace {

class GridCycle : public GridTest {
 protected:
  GridProbe* Filled(int rows, int width = 300, int height = 200) {
    GridProbe* g = NewGrid(width, height);
    g->AddColumn(Col("v", "100"));
    g->AddColumn(Col("w", "100"));
    AddNumbered(g, rows);
    return g;
  }
  int scrolls = 0;
};

}  // namespace

// ---------------------------------------------------------------- The buffer

TEST_F(GridCycle, TheBufferIsTheControlAtTheScaleFactorCopiedWhole) {
  EffectiveScale at(2);
  GridProbe* g = Filled(5);
  const QImage shown = g->PaintNow()->ToQImage();
  ASSERT_TRUE(g->picBuffer_);
  EXPECT_EQ(g->picBuffer_->Width(), 600);
  EXPECT_EQ(g->picBuffer_->Height(), 400);
  const QImage buffer = g->picBuffer_->ToQImage();
  ASSERT_EQ(shown.size(), QSize(600, 400));
  for (QPoint p : {QPoint(1, 1), QPoint(50, 10), QPoint(50, 70), QPoint(300, 150), QPoint(598, 398)})
    EXPECT_EQ(shown.pixel(p), buffer.pixel(p)) << p.x() << "," << p.y();
}

TEST_F(GridCycle, AnAreaCopiesItsOwnPartOfTheBuffer) {
  EffectiveScale at(2);
  GridProbe* g = Filled(5);
  const QImage shown = g->PaintNow({fw::Rect(10, 20, 30, 40)})->ToQImage();
  const QImage buffer = g->picBuffer_->ToQImage();
  // Buffer pixels (20, 40) to (80, 120): the header's lower part and rows.
  for (int y = 40; y < 120; y += 7)
    for (int x = 20; x < 80; x += 7) EXPECT_EQ(shown.pixel(x, y), buffer.pixel(x, y)) << x << "," << y;
  EXPECT_EQ(qAlpha(shown.pixel(19, 60)), 0);
  EXPECT_EQ(qAlpha(shown.pixel(80, 60)), 0);
  EXPECT_EQ(qAlpha(shown.pixel(50, 39)), 0);
  EXPECT_EQ(qAlpha(shown.pixel(50, 120)), 0);
}

TEST_F(GridCycle, AFractionalScaleTruncatesTheBufferAndKeepsIt) {
  EffectiveScale at(1.5);
  GridProbe* g = Filled(2, 101, 51);
  g->PaintNow();
  const fw::Ref<fw::Picture> first = g->picBuffer_;
  EXPECT_EQ(first->Width(), 151);
  EXPECT_EQ(first->Height(), 76);
  g->PaintNow();
  EXPECT_EQ(g->picBuffer_, first);
}

TEST_F(GridCycle, ALockedPaintShowsTheLastBufferAndMeasuresNothing) {
  GridProbe* g = Filled(5);
  g->LockUpdate(true);
  EXPECT_EQ(qAlpha(g->PaintNow()->ToQImage().pixel(50, 50)), 0);  // nothing yet
  EXPECT_FALSE(g->picBuffer_);
  g->LockUpdate(false);
  g->LastDrawTime = 7;
  const QImage before = g->PaintNow()->ToQImage();
  EXPECT_EQ(g->LastDrawTime, 0);  // the fake clock stands
  const fw::Ref<fw::Picture> buffer = g->picBuffer_;
  g->LastDrawTime = 7;
  g->LockUpdate(true);
  g->BackgroundColor(fw::Color::RGB(255, 0, 0));
  g->CustomColors(true);
  EXPECT_EQ(g->PaintNow()->ToQImage(), before);
  EXPECT_EQ(g->picBuffer_, buffer);
  EXPECT_EQ(g->LastDrawTime, 7);
}

// ---------------------------------------------------------------- Composition

TEST_F(GridCycle, WithoutRowsNothingIsDrawnBelowTheHeader) {
  EffectiveScale at(1);
  GridProbe* g = NewGrid(300, 200);
  g->AddColumn(Col("v"));
  Open();
  g->ScrollPositionY(5);
  EXPECT_EQ(g->ScrollPositionY(), 0);
  const QImage image = g->PaintNow()->ToQImage();
  for (int y = 31; y < g->Height() - 1; y += 5) EXPECT_EQ(Hex(image, 50, y), 0xFFFFFFu) << y;
  EXPECT_EQ(g->ScrollbarVertical()->MaximumValue(), -1);
  EXPECT_FALSE(g->ScrollbarVertical()->Visible());
}

TEST_F(GridCycle, TheHeaderBandAndTheRowsFollowTheirHeights) {
  EffectiveScale at(1);
  GridProbe* g = Filled(5);
  g->GradientFills(false);
  QImage image = g->PaintNow()->ToQImage();
  EXPECT_EQ(Hex(image, 50, 5), 0x4078D0u);
  EXPECT_EQ(Hex(image, 50, 30 + 24 + 10), 0xF0F0F0u);  // row 1, striped
  g->HeaderHeight(0);
  image = g->PaintNow()->ToQImage();
  EXPECT_EQ(Hex(image, 50, 5), 0xFFFFFFu);        // row 0 at the top
  EXPECT_EQ(Hex(image, 50, 24 + 10), 0xF0F0F0u);  // row 1 under it
  g->RowHeight(0);
  g->currRows_->pictures.clear();
  image = g->PaintNow()->ToQImage();
  EXPECT_TRUE(g->currRows_->pictures.empty());
  EXPECT_EQ(Hex(image, 50, 34), 0xFFFFFFu);
}

TEST_F(GridCycle, ADisabledGridIsVeiledAndStillFramed) {
  EffectiveScale at(1);
  GridProbe* g = Filled(2);
  g->GradientFills(false);
  g->Enabled(false);
  const QImage image = g->PaintNow()->ToQImage();
  // 4078D0 under white at transparency 100.
  const QColor veiled(image.pixel(50, 10));
  EXPECT_NEAR(veiled.red(), 0x40 + (255 - 0x40) * 155 / 255, 2);
  EXPECT_NEAR(veiled.blue(), 0xD0 + (255 - 0xD0) * 155 / 255, 2);
  EXPECT_EQ(Hex(image, 0, 50), 0x000000u);
}

TEST_F(GridCycle, TheDropMarkerLiesOverTheRowsTop) {
  EffectiveScale at(1);
  GridProbe* g = Filled(5);
  g->rowDragPosition_ = 2;
  const QImage image = g->PaintNow()->ToQImage();
  const int top = 30 + 2 * 24;
  EXPECT_EQ(Hex(image, 50, top), 0x000000u);
  EXPECT_EQ(Hex(image, 50, top + 1), 0xFFFFFFu);
}

TEST_F(GridCycle, APaintDrawsTheRowsInViewAndTenMore) {
  GridProbe* g = Filled(1000, 300, 300);
  g->PaintNow();
  EXPECT_EQ(g->visibleRowTop_, 0);
  EXPECT_EQ(g->visibleRowBottom_, 11 + 10);  // row 11 at the bottom edge
  EXPECT_EQ(g->currRows_->pictures.size(), 22u);
  g->ScrollPositionY(990);
  g->PaintNow();
  EXPECT_EQ(g->visibleRowTop_, 990);
  EXPECT_EQ(g->visibleRowBottom_, 999);
  EXPECT_EQ(g->currRows_->pictures.count(999), 1u);
}

// ---------------------------------------------------------------- Scroll positions

TEST_F(GridCycle, TheVerticalPositionStaysWithinTheRows) {
  GridProbe* g = Filled(10);
  g->Scroll = [this] { ++scrolls; };
  g->ScrollPositionY(50);
  EXPECT_EQ(g->ScrollPositionY(), 9);
  g->ScrollPositionY(-3);
  EXPECT_EQ(g->ScrollPositionY(), 0);
  g->ScrollPositionY(0);  // unchanged: raised all the same
  EXPECT_EQ(scrolls, 3);
}

TEST_F(GridCycle, AnEditFreezesBothPositions) {
  GridProbe* g = Filled(10, 100);
  g->GetColumnWidths(g->Width());
  g->Scroll = [this] { ++scrolls; };
  g->editingRow_ = g->rows_[0];
  g->editingColumn_ = g->columns_[0];
  g->ScrollPositionY(3);
  g->ScrollPositionX(-20);
  EXPECT_EQ(g->ScrollPositionY(), 0);
  EXPECT_EQ(g->ScrollPositionX(), 0);
  EXPECT_EQ(scrolls, 0);
  g->ScrollTo(-5, 4);  // not affected
  EXPECT_EQ(g->ScrollPositionY(), 4);
}

TEST_F(GridCycle, LockedScrollsStoreAndRaiseScrollWithoutARepaint) {
  GridProbe* g = Filled(10);
  g->Scroll = [this] { ++scrolls; };
  g->LockUpdate(true);
  g->ForgetCounts();
  g->ScrollPositionY(4);
  EXPECT_EQ(g->ScrollPositionY(), 4);
  EXPECT_EQ(scrolls, 1);
  EXPECT_EQ(g->repaints, 0);
  g->ScrollTo(3, 2);
  EXPECT_EQ(g->repaints, 0);
  g->LockUpdate(false);
  EXPECT_EQ(g->repaints, 1);
}

TEST_F(GridCycle, ScrollToStoresAnyValuesWithoutAnEvent) {
  GridProbe* g = Filled(10);
  g->Scroll = [this] { ++scrolls; };
  g->ScrollTo(40, -7);
  EXPECT_EQ(g->ScrollPositionX(), 40);
  EXPECT_EQ(g->ScrollPositionY(), -7);
  EXPECT_EQ(scrolls, 0);
  EXPECT_EQ(g->repaints, 1);
  g->PaintNow();  // and a paint there draws without failing
  g->ScrollTo(0, 1'000'000'000);
  g->PaintNow();
  EXPECT_TRUE(g->picBuffer_);
}

TEST_F(GridCycle, ScrollIntoViewBringsARowAboveOrBelowIntoView) {
  GridProbe* g = Filled(100, 300, 300);  // 11 whole rows under the header
  g->ScrollPositionY(50);
  g->ScrollIntoView(10);
  EXPECT_EQ(g->ScrollPositionY(), 10);
  g->ScrollIntoView(15);  // in view
  EXPECT_EQ(g->ScrollPositionY(), 10);
  // Below: the row at the bottom edge (21) comes to the top row's place
  // (row 9, whose bottom is the header's edge) less 2.
  const int64_t top = g->GetRowIndexFromXY(0, g->HeaderHeight()), bottom = g->GetRowIndexFromXY(0, g->Height());
  EXPECT_EQ(bottom, 21);
  g->ScrollIntoView(80);
  EXPECT_EQ(g->ScrollPositionY(), 80 + top - bottom + 2);
  g->ScrollIntoView(g->rows_[0]);
  EXPECT_EQ(g->ScrollPositionY(), 0);
}

TEST_F(GridCycle, TheVisibleBandFollowsTheScrollAnywhere) {
  GridProbe* g = Filled(1000, 300, 300);
  auto visible = [&](int i) { return g->rows_[size_t(i)]->IsVisible; };
  EXPECT_TRUE(visible(0));
  EXPECT_TRUE(visible(22));
  EXPECT_FALSE(visible(23));
  g->ScrollPositionY(500);
  EXPECT_FALSE(visible(0));
  EXPECT_FALSE(visible(499));
  EXPECT_TRUE(visible(500));
  EXPECT_TRUE(visible(522));
  EXPECT_FALSE(visible(523));
  g->ScrollPositionY(990);
  EXPECT_FALSE(visible(500));
  EXPECT_TRUE(visible(999));
  // Past the rows: the last row is the first shown, as the pointer finds it.
  g->ScrollTo(0, 2000);
  EXPECT_TRUE(visible(999));
  EXPECT_FALSE(visible(998));
  EXPECT_EQ(g->GetRowIndexFromXY(0, 31), 999);
  // A change of the rows walks them all again.
  g->ScrollTo(0, 0);
  g->MoveRow(0, 5);
  EXPECT_TRUE(visible(0));
  EXPECT_FALSE(visible(600));
}

// ---------------------------------------------------------------- Scroll bars

// The content width adds the columns' widths cut to whole pixels one by one,
// as the row painter places its cells, so it ends where the last cell ends;
// the leftmost offset is that width less the grid's width at the scale,
// truncated after the subtraction: the bar's maximum.
struct OverflowCase {
  const char* name;
  double scale;
  int width;  // points
  std::vector<const char*> columns;
  int64_t maxX;      // pixels
  int64_t leftmost;  // the offset ScrollPositionX is held at
};
class GridOverflow : public GridTest, public testing::WithParamInterface<OverflowCase> {};
TEST_P(GridOverflow, TheLeftmostOffsetIsTheBarsMaximum) {
  const OverflowCase& c = GetParam();
  EffectiveScale at(c.scale);
  GridProbe* g = NewGrid(c.width, 100);
  int i = 0;
  for (const char* w : c.columns) g->AddColumn(Col(QStringLiteral("c%1").arg(i++), w));
  AddNumbered(g, 1);  // one row: no vertical bar takes from the width
  EXPECT_EQ(g->GetMaxX(), c.maxX) << c.name;
  const int64_t last = int64_t(c.columns.size()) - 1;
  EXPECT_EQ(g->GetMaxX(), g->GetColumnLeft(last) + g->GetColumnWidth(last)) << c.name << ": the last cell's edge";
  g->ScrollPositionX(-1'000'000);
  EXPECT_EQ(g->ScrollPositionX(), c.leftmost) << c.name;
  Open();
  g->PaintNow();
  ASSERT_EQ(g->Width(), c.width);
  EXPECT_EQ(g->ScrollbarHorizontal()->MaximumValue(), -c.leftmost) << c.name;
  g->ScrollPositionX(-1'000'000);
  EXPECT_EQ(g->ScrollPositionX(), c.leftmost) << c.name;
}
INSTANTIATE_TEST_SUITE_P(
    Table, GridOverflow,
    testing::Values(OverflowCase{"five half points at 1", 1, 100, {"30.5", "30.5", "30.5", "30.5", "30.5"}, 150, -50},
                    OverflowCase{"five half points at 1.5", 1.5, 101, {"30.5", "30.5", "30.5", "30.5", "30.5"}, 225,
                                 -73},
                    OverflowCase{"101 points at 1.5", 1.5, 101, {"200"}, 300, -148},
                    OverflowCase{"five half points at 2", 2, 100, {"30.5", "30.5", "30.5", "30.5", "30.5"}, 305,
                                 -105}));

TEST_F(GridCycle, TheVerticalBarShowsFromTwoRows) {
  GridProbe* g = Filled(1);
  Open();
  g->PaintNow();
  EXPECT_FALSE(g->ScrollbarVertical()->Visible());
  EXPECT_EQ(g->ScrollbarVertical()->MaximumValue(), 0);
  g->AddRow(Row(2));
  g->PaintNow();
  EXPECT_TRUE(g->ScrollbarVertical()->Visible());  // though both rows fit
  EXPECT_EQ(g->ScrollbarVertical()->MaximumValue(), 1);
  EXPECT_EQ(g->ScrollbarVertical()->Left(), g->Left() + g->Width());
}

TEST_F(GridCycle, ABarsValueScrollsAndTheGridsOwnWritesDoNot) {
  GridProbe* g = Filled(20);
  Open();
  g->PaintNow();
  g->Scroll = [this] { ++scrolls; };
  g->ScrollbarVertical()->Value(6);
  EXPECT_EQ(g->ScrollPositionY(), 6);
  EXPECT_EQ(scrolls, 1);
  g->ScrollPositionY(2);
  g->UpdateScrollbars();
  EXPECT_EQ(g->ScrollbarVertical()->Value(), 2);
  EXPECT_EQ(scrolls, 2);  // the setter's own, not the bar's
}

// ScrollTo stores the offsets as given, the 64-bit ends too; the bars show
// them held to their ranges (the horizontal one negated, which saturates
// at the minimum).
TEST_F(GridCycle, TheBarsHoldOffsetsThatScrollToLeftAtEitherEnd) {
  struct Case {
    int64_t position;
    bool horizontalAtMaximum, verticalAtMaximum;
  };
  for (const Case& c : {Case{std::numeric_limits<int64_t>::min(), true, false},
                        Case{std::numeric_limits<int64_t>::max(), false, true}}) {
    SCOPED_TRACE(c.position);
    GridProbe* g = Filled(20);
    g->columns_[0]->Width(QStringLiteral("400"));  // wider than the grid
    Open();
    g->ScrollTo(c.position, c.position);
    g->PaintNow();
    EXPECT_EQ(g->ScrollPositionX(), c.position);
    EXPECT_EQ(g->ScrollPositionY(), c.position);
    const fw::DesktopScrollbar* h = g->ScrollbarHorizontal();
    const fw::DesktopScrollbar* v = g->ScrollbarVertical();
    EXPECT_EQ(h->Value(), c.horizontalAtMaximum ? h->MaximumValue() : 0);
    EXPECT_EQ(v->Value(), c.verticalAtMaximum ? v->MaximumValue() : 0);
    EXPECT_TRUE(TakeCaught().empty());
    delete g;
  }
}

TEST_F(GridCycle, SwitchingTheBarsOffAndOnShrinksTheGridOncePerBar) {
  GridProbe* g = Filled(20, 300, 200);
  g->columns_[0]->Width(QStringLiteral("400"));  // wider than the grid
  Open();
  g->PaintNow();
  ASSERT_TRUE(g->ScrollbarHorizontal()->Visible());
  ASSERT_TRUE(g->ScrollbarVertical()->Visible());
  const int width = g->Width(), height = g->Height();
  EXPECT_EQ(width, 300 - 17);
  EXPECT_EQ(height, 200 - 17);
  for (int round = 0; round < 3; ++round) {
    g->HasScrollbars(false);
    EXPECT_FALSE(g->ScrollbarHorizontal()->Visible());
    EXPECT_FALSE(g->ScrollbarVertical()->Visible());
    EXPECT_EQ(g->Width(), width);
    EXPECT_EQ(g->Height(), height);
    g->HasScrollbars(true);
    g->PaintNow();
    EXPECT_TRUE(g->ScrollbarHorizontal()->Visible());
    EXPECT_EQ(g->Width(), width);
    EXPECT_EQ(g->Height(), height);
  }
  // A bar that hides gives its space back.
  g->columns_[0]->Width(QStringLiteral("50"));
  g->RemoveAllRows();
  g->PaintNow();
  EXPECT_EQ(g->Width(), 300);
  EXPECT_EQ(g->Height(), 200);
}
