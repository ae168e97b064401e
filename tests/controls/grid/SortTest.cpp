// Sorting the rows by a column: by the kind of the values, stable, reversed
// for Descending, and refused when a row lacks the value.

#include "tests/controls/grid/GridTestSupport.h"

#include "framework/graphics/Picture.h"

using namespace gridtest;
using Dir = KestovaGridColumn::SortDirections;

namespace {

struct SortCase {
  const char* name;
  std::vector<fw::Variant> values;
  Dir direction;
  std::vector<QString> order;  // the rows' tags after the sort
};

}  // namespace

class GridSort : public GridTest, public testing::WithParamInterface<SortCase> {};
TEST_P(GridSort, OrdersTheRowsByTheColumnsValues) {
  GridProbe* g = NewGrid();
  int i = 0;
  for (const fw::Variant& v : GetParam().values) {
    auto row = Row(v);
    row->Tag = QStringLiteral("t%1").arg(i++);
    g->AddRow(row);
  }
  const auto column = Col("v");
  g->AddColumn(column);
  column->SortDirection(GetParam().direction);
  g->ForgetCounts();
  EXPECT_TRUE(g->SortData(column));
  std::vector<QString> order;
  for (const RowRef& r : g->rows_) order.push_back(r->Tag.ToString());
  EXPECT_EQ(order, GetParam().order) << GetParam().name;
  EXPECT_EQ(column->SortDirection(), GetParam().direction);  // left as it was
  EXPECT_GE(g->cacheDrops, 1);
  EXPECT_GE(g->repaints, 1);
}
INSTANTIATE_TEST_SUITE_P(
    Table, GridSort,
    testing::Values(
        SortCase{"integers ascending", {3, 1, 2}, Dir::Ascending, {"t1", "t2", "t0"}},
        SortCase{"integers descending", {3, 1, 2}, Dir::Descending, {"t0", "t2", "t1"}},
        SortCase{"unsorted sorts ascending", {3, 1, 2}, Dir::None, {"t1", "t2", "t0"}},
        SortCase{"64-bit integers at their ends",
                 {INT64_MAX, INT64_MIN, int64_t(0)}, Dir::Ascending, {"t1", "t2", "t0"}},
        SortCase{"Booleans: False first", {true, false, true}, Dir::Ascending, {"t1", "t0", "t2"}},
        SortCase{"texts ignoring case", {"b", "A", "c"}, Dir::Ascending, {"t1", "t0", "t2"}},
        SortCase{"equal keys keep their order", {"x", "X", "a", "x"}, Dir::Ascending, {"t2", "t0", "t1", "t3"}},
        SortCase{"doubles with NaN first", {2.5, std::nan(""), -1.0}, Dir::Ascending, {"t1", "t2", "t0"}},
        SortCase{"singles", {2.5f, 0.5f}, Dir::Ascending, {"t1", "t0"}},
        // Mixed kinds: the kind first (doubles, whole numbers, singles,
        // texts), then the value.
        SortCase{"mixed kinds", {"a", 2, 1.5, 1, fw::Variant()}, Dir::Ascending, {"t2", "t3", "t1", "t4", "t0"}}),
    [](const testing::TestParamInfo<SortCase>& info) {
      std::string n = info.param.name;
      for (char& ch : n)
        if (!std::isalnum(uchar(ch))) ch = '_';
      return n;
    });

TEST_F(GridSort, PicturesKeepTheirOrder) {
  GridProbe* g = NewGrid();
  const auto column = Col("v");
  g->AddColumn(column);
  for (int i = 0; i < 3; ++i) {
    auto row = Row(fw::New<fw::Picture>(2 + i, 2));
    row->Tag = i;
    g->AddRow(row);
  }
  // One handed over as a plain object is a picture all the same.
  auto plain = Row(fw::Variant(fw::Ref<fw::Object>(fw::New<fw::Picture>(1, 1))));
  plain->Tag = 3;
  g->AddRow(plain);
  ASSERT_TRUE(g->SortData(column));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(g->rows_[size_t(i)]->Tag.IntegerValue(), i);
}

TEST_F(GridSort, ARowWithoutTheValueStopsTheSortAndSaysSo) {
  GridProbe* g = NewGrid();
  const auto a = Col("v"), other = Col("w");
  g->AddColumn(a);
  g->AddColumn(other);
  other->SortDirection(Dir::Ascending);
  g->AddRow(Row(3));
  g->AddRow(fw::New<KestovaGridRow>());  // no value under "v"
  g->AddRow(Row(1));
  g->ForgetCounts();
  EXPECT_FALSE(g->SortData(a));
  EXPECT_EQ(Order(*g), (std::vector<QString>{"3", "", "1"}));
  EXPECT_EQ(other->SortDirection(), Dir::Unsorted);  // cleared before the rows were read
  EXPECT_EQ(g->repaints, 1);                          // that column's report only
}

TEST_F(GridSort, TheSelectionFollowsItsRowsAndTheLayoutWaitsForThePaint) {
  GridProbe* g = NewGrid();
  const auto column = Col("v");
  g->AddColumn(column);
  g->AddRow(Row(2));
  g->AddRow(Row(1));
  g->SelectRow(int64_t(0));
  ASSERT_TRUE(g->SortData(column));
  EXPECT_EQ(g->ListIndex(), 1);
  // Until the rows are laid out again each keeps its place: measured from
  // the new first row (at 54), 7 points below the header is 31, where the
  // row now second still stands.
  EXPECT_EQ(g->GetRowIndexFromXY(0, 7), 1);
  g->LockUpdate(false);
  EXPECT_EQ(g->GetRowIndexFromXY(0, 31), 0);
  EXPECT_EQ(g->GetRowIndexFromXY(0, 55), 1);
}

TEST_F(GridSort, WithoutRowsOnlyDropsThePicturesAndRepaints) {
  GridProbe* g = NewGrid();
  g->MarkPainted(0, 0);
  EXPECT_TRUE(g->SortData(Col("v")));
  EXPECT_EQ(g->cacheDrops, 1);
  EXPECT_EQ(g->repaints, 1);
}
