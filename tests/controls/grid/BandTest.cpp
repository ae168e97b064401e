// The band of rows shown: whatever moved it (a sort, a taller or shorter
// grid, UpdateRows, a lower header, the last row removed, a position past
// the rows), each slot under the header draws the row the grid's order puts
// there, and a real press in that slot acts on that row. Rows of several
// heights on a shown grid; each row shows a swatch of its own colour, which
// names it in the pixels.

#include "tests/controls/grid/GridTestSupport.h"
#include "tests/support/RealInput.h"

#include "framework/ui/DesktopTextArea.h"

#include <QCoreApplication>

#include <functional>
#include <string>

using namespace gridtest;
using kestova::test::EffectiveScale;
using SortDirections = KestovaGridColumn::SortDirections;

namespace {

constexpr int kRows = 60;

// Row n's swatch: a colour no other row has.
fw::Color colourOf(int64_t n) { return fw::Color::RGB(int(40 + n * 3), int(200 - n * 2), int(90 + n * 7 % 100)); }

class GridBand : public GridTest {
 protected:
  // A grid of 200 x `height` points on the shown window: the swatch column
  // "c", then the key column "k"; row n has the swatch of n, the key
  // n * 7 mod 60 (a sort by it shuffles the rows) and a height of 16 to 28
  // points (RowHeight 16), so a few of them fit a short grid and dozens a
  // tall one.
  KestovaGrid* Shown(int height) {
    auto* g = Add<KestovaGrid>(10, 10, 200, height);
    g->HasScrollbars(false);
    g->RowHeight(16);
    g->AddColumn(Col("c"));
    g->AddColumn(Col("k"));
    g->LockUpdate(true);
    for (int n = 0; n < kRows; ++n) {
      auto row = fw::New<KestovaGridRow>(nullptr, 16 + n * 7 % 13);
      row->Value("c", colourOf(n));
      row->Value("k", n * 7 % kRows);
      row->Tag = n;
      g->AddRow(row);
    }
    g->LockUpdate(false);
    g->RowClick = [this](const RowRef& r) { pressed.push_back("RowClick " + std::to_string(r->Tag.IntegerValue())); };
    g->CellClick = [this](const RowRef& r, const ColumnRef& c) {
      pressed.push_back("CellClick " + std::to_string(r->Tag.IntegerValue()) + " " + c->ID.toStdString());
      return false;
    };
    Open();
    settle();
    return g;
  }
  static void settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  }
  // A header click on the key column, as a user makes it.
  static void clickKeyHeader(KestovaGrid* g) {
    realinput::Click(g, {150, 15});
    settle();
  }
  // Row n's number, found by its swatch's colour; -1 for none.
  static int64_t rowOfColour(uint32_t hex) {
    for (int64_t n = 0; n < kRows; ++n)
      if ((colourOf(n).ToWord() & 0xFFFFFF) == hex) return n;
    return -1;
  }

  // Every slot from the first row shown down to the grid's bottom edge:
  // the swatch drawn in it is its row's, and a press in it raises RowClick
  // and CellClick for that row. Below the last row the body is blank and a
  // press acts on the last row, which is drawn.
  void ExpectSlotsShowAndTakeTheirRows(KestovaGrid* g, int64_t first) {
    settle();
    const double s = g->ScaleFactor();
    const QImage image = g->grab().toImage();
    ASSERT_GT(g->RowCount(), 0);
    ASSERT_EQ(std::clamp<int64_t>(g->ScrollPositionY(), 0, g->RowCount() - 1), first);
    double top = double(g->HeaderHeight());
    int64_t i = first;
    int checked = 0;
    for (; i < g->RowCount() && top < g->Height(); ++i) {
      const RowRef row = g->GetRow(i);
      const double height = double(std::max(row->Height, g->RowHeight()));
      const double middle = top + height / 2;
      top += height;
      if (middle > g->Height() - 3) break;  // cut at the bottom edge
      const int64_t n = row->Tag.IntegerValue();
      ++checked;
      SCOPED_TRACE("slot of row index " + std::to_string(i) + " (row " + std::to_string(n) + ") at " +
                   std::to_string(middle));
      EXPECT_EQ(rowOfColour(Hex(image, int(50 * s), int(middle * s))), n) << "the row drawn in the slot";
      pressed.clear();
      realinput::Click(g, {150, middle});
      EXPECT_FALSE(pressed.empty());
      for (const std::string& e : pressed)
        EXPECT_TRUE(e == "RowClick " + std::to_string(n) || e == "CellClick " + std::to_string(n) + " k") << e;
    }
    EXPECT_GT(checked, 0);
    if (i == g->RowCount() && top < g->Height() - 6) {
      // The rows end above the bottom edge.
      const double below = (top + g->Height()) / 2;
      EXPECT_EQ(Hex(image, int(50 * s), int(below * s)), 0xFFFFFFu) << "blank below the last row";
      pressed.clear();
      realinput::Click(g, {150, below});
      EXPECT_EQ(pressed.front(), "RowClick " + std::to_string(g->GetRow(g->RowCount() - 1)->Tag.IntegerValue()));
    }
    settle();
  }

  // Whether each row should be marked visible, worked out from the rows'
  // heights alone: from the first row shown to ten past the row at the
  // bottom edge (the last row when the rows end above it), and one more.
  static std::vector<bool> expectedMarks(KestovaGrid* g) {
    const int64_t n = g->RowCount();
    std::vector<bool> marks(size_t(n), false);
    if (n == 0) return marks;
    const int64_t first = std::clamp<int64_t>(g->ScrollPositionY(), 0, n - 1);
    const double room = double(g->Height()) - double(g->HeaderHeight());
    int64_t atBottom = n - 1;
    double bottom = 0;
    for (int64_t i = first; i < n; ++i) {
      bottom += double(std::max(g->GetRow(i)->Height, g->RowHeight()));
      if (bottom >= room) {
        atBottom = i;
        break;
      }
    }
    const int64_t to = std::min(std::min(atBottom + 10, n - 1) + 1, n - 1);
    for (int64_t i = first; i <= to; ++i) marks[size_t(i)] = true;
    return marks;
  }
  static std::vector<bool> marks(KestovaGrid* g) {
    std::vector<bool> out;
    for (int64_t i = 0; i < g->RowCount(); ++i) out.push_back(g->GetRow(i)->IsVisible);
    return out;
  }

  std::vector<std::string> pressed;
};

// The marks follow the band through every operation that moves it, whether
// or not a paint comes between: each step's marks equal the band worked out
// afresh from the heights (the passes walk only the rows that leave or
// enter it, or all of them after a change of order).
TEST_F(GridBand, IsVisibleMarksTheBandAfterEveryStep) {
  KestovaGrid* g = Shown(300);
  int scrolls = 0;
  g->Scroll = [&] { ++scrolls; };
  const std::vector<std::pair<const char*, std::function<void()>>> steps = {
      {"scrolled", [&] { g->ScrollPositionY(25); }},
      {"made taller", [&] { g->Height(560); }},
      {"sorted", [&] { g->SortData(g->GetColumnByID("k")); }},
      {"made shorter", [&] { g->Height(120); }},
      {"heights shrunk", [&] {
         for (int64_t i = 0; i < g->RowCount(); ++i) g->GetRow(i)->Height = -1;
         g->UpdateRows();
       }},
      {"a lower header", [&] { g->HeaderHeight(0); }},
      {"a higher header", [&] { g->HeaderHeight(90); }},
      {"a row moved", [&] { g->MoveRow(40, 2); }},
      {"a position past the rows", [&] { g->ScrollTo(0, 1000); }},
      {"a negative position", [&] { g->ScrollTo(0, -7); }},
      {"painted", [&] { g->grab(); }},
      {"scrolled to the end", [&] { g->ScrollPositionY(59); }},
      {"the last row removed", [&] { g->RemoveRow(int64_t(59)); }},
      {"a row above removed", [&] { g->RemoveRow(int64_t(0)); }},
  };
  for (const auto& [name, step] : steps) {
    SCOPED_TRACE(name);
    step();
    EXPECT_EQ(marks(g), expectedMarks(g));
  }
  // The removals kept the position on the last row without a scroll; a
  // position within the rows is left alone.
  EXPECT_EQ(g->ScrollPositionY(), 57);
  EXPECT_EQ(scrolls, 2);
  g->ScrollTo(0, -7);
  g->RemoveRow(int64_t(3));
  EXPECT_EQ(g->ScrollPositionY(), -7);
}

// While locked, a sort, new heights, a resize, a new header and a removal
// leave every row's place and mark as the last picture shows them; the
// unlock lays the rows out and marks the band once.
TEST_F(GridBand, WhileLockedTheRowsKeepTheirPlacesAndMarksUntilTheUnlock) {
  KestovaGrid* g = Shown(300);
  g->ScrollPositionY(10);
  g->grab();
  std::vector<RowRef> rows;
  std::vector<fw::Rect> places;
  std::vector<bool> shown;
  for (int64_t i = 0; i < g->RowCount(); ++i) {
    rows.push_back(g->GetRow(i));
    places.push_back(*rows.back()->Bounds);
    shown.push_back(rows.back()->IsVisible);
  }
  g->LockUpdate(true);
  g->SortData(g->GetColumnByID("k"));
  for (const RowRef& row : rows) row->Height = 40;
  g->UpdateRows();
  g->Height(500);
  g->HeaderHeight(10);
  g->RemoveRow(int64_t(0));
  g->grab();
  for (size_t i = 0; i < rows.size(); ++i) {
    if (i == 0) continue;  // removed
    EXPECT_EQ(*rows[i]->Bounds, places[i]) << i;
    EXPECT_EQ(rows[i]->IsVisible, shown[i]) << i;
  }
  g->LockUpdate(false);
  EXPECT_EQ(marks(g), expectedMarks(g));
  EXPECT_EQ(g->GetRow(1)->Bounds->Top, 10 + 40);
}

struct BandCase {
  const char* name;
  int height;  // of the grid when shown
  // What moves the band; answers the index of the first row shown then.
  std::function<int64_t(KestovaGrid*)> act;
};

void PrintTo(const BandCase& c, std::ostream* os) { *os << c.name; }

class GridBandCases : public GridBand, public testing::WithParamInterface<std::tuple<BandCase, double>> {};

TEST_P(GridBandCases, EachSlotDrawsAndTakesTheRowTheOrderPutsThere) {
  const auto& [c, scale] = GetParam();
  EffectiveScale at(scale);
  KestovaGrid* g = Shown(c.height);
  // The grid as shown first, to be moved from.
  g->grab();
  const int64_t first = c.act(g);
  settle();
  ExpectSlotsShowAndTakeTheirRows(g, first);
  EXPECT_TRUE(TakeCaught().empty());
}

const ColumnRef& keyColumn(KestovaGrid* g) {
  static ColumnRef column;
  column = g->GetColumnByID("k");
  return column;
}

// Ascending by key, then (a second click) descending.
int64_t sortedByClicks(KestovaGrid* g, int clicks, int64_t scrolled) {
  g->ScrollPositionY(scrolled);
  g->grab();
  for (int i = 0; i < clicks; ++i) {
    realinput::Click(g, {150, 15});
    for (int k = 0; k < 5; ++k) QCoreApplication::processEvents();
  }
  EXPECT_EQ(keyColumn(g)->SortDirection(), clicks == 1 ? SortDirections::Ascending : SortDirections::Descending);
  EXPECT_EQ(g->GetRow(0)->Value("k").IntegerValue(), clicks == 1 ? 0 : kRows - 1);
  return scrolled;
}

std::string caseName(const testing::TestParamInfo<std::tuple<BandCase, double>>& info) {
  return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) == 2 ? "_at_2" : "_at_1");
}

INSTANTIATE_TEST_SUITE_P(
    Table, GridBandCases,
    testing::Combine(
        testing::Values(
            BandCase{"SortedAscendingScrolled", 300, [](KestovaGrid* g) { return sortedByClicks(g, 1, 20); }},
            BandCase{"SortedDescendingScrolled", 300, [](KestovaGrid* g) { return sortedByClicks(g, 2, 20); }},
            BandCase{"SortedDescendingAtTheTop", 300, [](KestovaGrid* g) { return sortedByClicks(g, 2, 0); }},
            BandCase{"SortedAscendingAtTheBottom", 300, [](KestovaGrid* g) { return sortedByClicks(g, 1, 59); }},
            BandCase{"SortedScrolledWithTheEditorOpen", 300,
                     [](KestovaGrid* g) {
                       g->ScrollPositionY(20);
                       g->EditCell(22, 1);
                       EXPECT_TRUE(g->EditField()->Visible());
                       const int64_t first = sortedByClicks(g, 1, 20);
                       EXPECT_FALSE(g->EditingRow());  // the press on the header ended it
                       return first;
                     }},
            BandCase{"SortDataCalledDirectlyScrolled", 300,
                     [](KestovaGrid* g) {
                       g->ScrollPositionY(20);
                       g->grab();
                       keyColumn(g)->SortDirection(SortDirections::Descending);
                       EXPECT_TRUE(g->SortData(keyColumn(g)));
                       return int64_t(20);
                     }},
            BandCase{"SortDataCalledDirectlyWithTheEditorOpen", 300,
                     [](KestovaGrid* g) {
                       g->ScrollPositionY(20);
                       g->EditCell(21, 1);
                       g->grab();
                       EXPECT_TRUE(g->SortData(keyColumn(g)));
                       return int64_t(20);
                     }},
            BandCase{"MadeTaller", 150,
                     [](KestovaGrid* g) {
                       g->Height(560);
                       return int64_t(0);
                     }},
            BandCase{"MadeTallerScrolled", 150,
                     [](KestovaGrid* g) {
                       g->ScrollPositionY(30);
                       g->grab();
                       g->Height(560);
                       return int64_t(30);
                     }},
            BandCase{"MadeShorter", 560,
                     [](KestovaGrid* g) {
                       g->Height(150);
                       return int64_t(0);
                     }},
            BandCase{"MadeShorterScrolled", 560,
                     [](KestovaGrid* g) {
                       g->ScrollPositionY(30);
                       g->grab();
                       g->Height(150);
                       return int64_t(30);
                     }},
            BandCase{"UpdateRowsAfterTheHeightsShrink", 560,
                     [](KestovaGrid* g) {
                       for (int64_t i = 0; i < g->RowCount(); ++i) g->GetRow(i)->Height = 150;
                       g->UpdateRows();
                       g->grab();
                       g->ScrollPositionY(10);
                       g->grab();
                       for (int64_t i = 0; i < g->RowCount(); ++i) g->GetRow(i)->Height = -1;
                       g->UpdateRows();
                       return int64_t(10);
                     }},
            BandCase{"UpdateRowsAfterTheHeightsGrow", 560,
                     [](KestovaGrid* g) {
                       g->ScrollPositionY(10);
                       g->grab();
                       for (int64_t i = 0; i < g->RowCount(); ++i) g->GetRow(i)->Height = 70;
                       g->UpdateRows();
                       return int64_t(10);
                     }},
            BandCase{"HeaderHeightCut", 560,
                     [](KestovaGrid* g) {
                       g->HeaderHeight(500);
                       g->ScrollPositionY(5);
                       g->grab();
                       g->HeaderHeight(30);
                       return int64_t(5);
                     }},
            BandCase{"TheLastRowRemovedAtTheEnd", 300,
                     [](KestovaGrid* g) {
                       g->ScrollPositionY(59);
                       g->grab();
                       g->RemoveRow(int64_t(59));
                       EXPECT_EQ(g->ScrollPositionY(), 58);
                       return int64_t(58);
                     }},
            BandCase{"ScrollToPastTheRows", 300,
                     [](KestovaGrid* g) {
                       g->ScrollTo(0, 500);
                       EXPECT_EQ(g->ScrollPositionY(), 500);  // stored as given
                       return int64_t(59);
                     }}),
        testing::Values(1.0, 2.0)),
    caseName);

}  // namespace
