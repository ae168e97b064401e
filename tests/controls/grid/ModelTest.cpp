// Rows and columns as objects: defaults, the column's reports to its grid.

#include "tests/controls/grid/GridTestSupport.h"

#include <functional>

using namespace gridtest;

// Checks the defaults of columns and rows, the reports a column sends to its grid, and the
// dictionary behind a row. RecordingGrid notes the sender and key of each report and then passes
// it on to KestovaGrid, so the grid still reacts as usual. A column starts reporting once it is
// added to a grid, and its setters call UpdateProperty there.
class RecordingGrid : public KestovaGrid {
 public:
  void UpdateProperty(const fw::Variant& sender, const QString& key) override {
    senders.push_back(sender);
    keys.push_back(key);
    KestovaGrid::UpdateProperty(sender, key);
  }
  std::vector<fw::Variant> senders;
  std::vector<QString> keys;
};

TEST(GridColumn, Defaults) {
  const auto c = fw::New<KestovaGridColumn>("id", "Title", int64_t(120));
  EXPECT_EQ(c->ID, "id");
  EXPECT_EQ(c->Title(), "Title");
  // A width given as a number reads back as text, like the "10%" and "flex" forms below.
  EXPECT_EQ(c->Width(), "120");
  EXPECT_EQ(c->Alignment(), 0);
  EXPECT_TRUE(c->CanResize());
  EXPECT_TRUE(c->CanSort());
  EXPECT_EQ(c->OverrideWidth(), -1);
  EXPECT_EQ(c->SortDirection(), KestovaGridColumn::SortDirections::Unsorted);
  // Two names for one value, so code may compare with either.
  EXPECT_EQ(KestovaGridColumn::SortDirections::None, KestovaGridColumn::SortDirections::Unsorted);
  EXPECT_EQ(int64_t(c->ControlSizing), 0);
  EXPECT_EQ(fw::New<KestovaGridColumn>("a", "A", "10%")->Width(), "10%");
  EXPECT_EQ(fw::New<KestovaGridColumn>("a", "A", "flex")->Width(), "flex");
}

struct KeyCase {
  const char* key;
  std::function<void(KestovaGridColumn&)> set;
};
class ColumnReports : public testing::TestWithParam<KeyCase> {};
TEST_P(ColumnReports, EachSetterReportsItsKeyOnEveryCall) {
  RecordingGrid grid;
  const auto c = Col("a");
  GetParam().set(*c);  // held by no grid: reports to nobody
  grid.AddColumn(c);
  GetParam().set(*c);
  GetParam().set(*c);  // the same value again
  // Exactly two: the call before AddColumn left nothing to deliver later, AddColumn itself reports
  // nothing, and setting an equal value is not skipped.
  ASSERT_EQ(grid.keys.size(), 2u);
  EXPECT_EQ(grid.keys[0], GetParam().key);
  EXPECT_EQ(grid.keys[1], GetParam().key);
  EXPECT_EQ(grid.senders[0].As<KestovaGridColumn>(), c);  // the column reports itself
}
// Each key is its setter's name in lower case.
INSTANTIATE_TEST_SUITE_P(
    SevenKeys, ColumnReports,
    testing::Values(KeyCase{"alignment", [](KestovaGridColumn& c) { c.Alignment(2); }},
                    KeyCase{"canresize", [](KestovaGridColumn& c) { c.CanResize(false); }},
                    KeyCase{"cansort", [](KestovaGridColumn& c) { c.CanSort(false); }},
                    KeyCase{"overridewidth", [](KestovaGridColumn& c) { c.OverrideWidth(40); }},
                    KeyCase{"sortdirection",
                            [](KestovaGridColumn& c) { c.SortDirection(KestovaGridColumn::SortDirections::Descending); }},
                    KeyCase{"title", [](KestovaGridColumn& c) { c.Title("T"); }},
                    KeyCase{"width", [](KestovaGridColumn& c) { c.Width("flex"); }}));

TEST(GridColumn, ARemovedColumnReportsToItsGridUntilTheGridIsGone) {
  const auto c = Col("a");
  {
    RecordingGrid grid;
    grid.AddColumn(c);
    // Removal does not cut the column's link to the grid and sends no report itself, so the title
    // change below is the only one recorded.
    grid.RemoveColumn(c);
    c->Title("x");
    EXPECT_EQ(grid.keys.size(), 1u);
  }
  // The column outlives the grid, so its link must not lead to the destroyed object. Getting
  // through this call is the whole check.
  c->Title("y");  // the grid is gone: nothing reached
}

TEST(GridRow, Defaults) {
  const auto row = fw::New<KestovaGridRow>();
  ASSERT_TRUE(row->Bounds.has_value());
  EXPECT_EQ(*row->Bounds, fw::Rect());  // an empty rectangle at the origin
  EXPECT_EQ(row->Height, -1);
  EXPECT_FALSE(row->IsVisible);
  EXPECT_TRUE(row->Tag.IsNil());
  EXPECT_FALSE(row->HasKey("a"));
  // The painter stores this flag, so a row that was never painted has none.
  EXPECT_TRUE(row->Value("_isOdd").IsNil());
  // Lookup gives back the caller's default for a missing key, where Value gives nil.
  EXPECT_EQ(row->Lookup("a", 5).IntegerValue(), 5);
  EXPECT_EQ(fw::New<KestovaGridRow>(nullptr, 60)->Height, 60);
}

TEST(GridRow, ValuesIsTheRowsOwnDictionary) {
  auto data = fw::New<fw::Dictionary>();
  const auto row = fw::New<KestovaGridRow>(data);
  // The row keeps the dictionary it was given, not a copy: 3 written through Values shows in both
  // the row and data. Assigning through the row then replaces it with "t".
  row->Values()->Value("k", 3);
  EXPECT_EQ(row->Value("k").IntegerValue(), 3);
  EXPECT_EQ(data->Value("k").IntegerValue(), 3);
  row->Value("k", "t");
  EXPECT_EQ(row->Value("k").ToString(), "t");
}
