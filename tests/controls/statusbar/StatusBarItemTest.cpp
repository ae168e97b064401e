// Items and the item list: defaults, FontSize, AddItem to RemoveAll, the
// shared iteration cursor and the Width rule.

#include "tests/controls/statusbar/StatusBarFixture.h"

#include "framework/core/Exceptions.h"

#include <vector>

namespace {

using Styles = KestovaStatusBar::Styles;
using StatusBarLook::CellWidth;

TEST(StatusBarItem, Defaults) {
  KestovaStatusBarItem item;
  EXPECT_TRUE(item.Visible());
  EXPECT_FALSE(item.CustomColors());
  EXPECT_FALSE(item.Bold() || item.Italic() || item.Underline());
  EXPECT_EQ(item.Type(), KestovaStatusBarItem::ItemTypes::Normal);
  EXPECT_EQ(item.Size(), KestovaStatusBarItem::Sizes::Fixed);
  // 0 means that no size was chosen. Laying out the bar writes the look's default into such an
  // item, 12 in Dark Mode for example.
  EXPECT_EQ(item.FontSize(), 0);
  EXPECT_EQ(item.Index(), 0);
  EXPECT_TRUE(item.Text().isEmpty() && item.Width().isEmpty() && item.FontName().isEmpty() && item.Tag.isEmpty());
  EXPECT_FALSE(item.Icon());
  for (fw::Color c : {item.BGColor(), item.BorderColor(), item.TextColor()}) {
    EXPECT_EQ(Rgb(c), RGB(0, 0, 0));
    // Rgb drops the alpha, so it is checked apart: the default is black with zero alpha, not
    // opaque black.
    EXPECT_EQ(c.Alpha(), 0);
  }
  EXPECT_EQ(item.BoundsLeft, 0);
  EXPECT_EQ(item.BoundsRight, 0);
  EXPECT_FALSE(item.myOwner);
}

TEST(StatusBarItem, FontSizeZeroStoresTen) {
  KestovaStatusBarItem item;
  item.FontSize(0);
  EXPECT_EQ(item.FontSize(), 10);
  item.FontSize(7);
  EXPECT_EQ(item.FontSize(), 7);
  // Only an exact 0 is replaced; a negative size is stored as given.
  item.FontSize(-3);
  EXPECT_EQ(item.FontSize(), -3);
}

TEST_F(StatusBarTest, AddItemNumbersInsertItemDoesNot) {
  auto* b = MakeBar(300, 22, Styles::DarkMode);
  std::vector<Item> items;
  for (int i = 0; i < 3; ++i) {
    items.push_back(fw::New<KestovaStatusBarItem>());
    // Numbers no position here could have, so the check below proves that AddItem overwrites Index
    // rather than leaving it alone.
    items.back()->Index(40 + i);
    b->AddItem(items.back());
  }
  EXPECT_EQ(b->LastIndex(), 2);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(items[size_t(i)]->Index(), i);
  auto first = fw::New<KestovaStatusBarItem>();
  first->Index(9);
  b->InsertItem(0, first);
  EXPECT_EQ(b->Item(0), first);
  EXPECT_EQ(first->Index(), 9);
  // Inserting shifts the positions but renumbers nothing, so the item at position 1 still has
  // Index 0. Index cannot be used as a position after an insert.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(b->Item(i + 1), items[size_t(i)]);
    EXPECT_EQ(items[size_t(i)]->Index(), i);
  }
  EXPECT_EQ(first->myOwner, b);
  EXPECT_FALSE(b->Item(-1));
  EXPECT_FALSE(b->Item(b->LastIndex() + 1));
}

TEST_F(StatusBarTest, NilAndOutOfRange) {
  auto* b = MakeBar(300, 22, Styles::DarkMode);
  EXPECT_THROW(b->AddItem(nullptr), fw::NilObjectException);
  // Unlike AddItem, InsertItem ignores nil without an exception and leaves the list empty.
  b->InsertItem(0, nullptr);
  EXPECT_EQ(b->LastIndex(), -1);
  auto item = fw::New<KestovaStatusBarItem>();
  // With an empty list LastIndex is -1, so 0 is the only position accepted.
  EXPECT_THROW(b->InsertItem(1, item), fw::OutOfBoundsException);
  EXPECT_THROW(b->InsertItem(-1, item), fw::OutOfBoundsException);
  EXPECT_FALSE(item->myOwner);  // nothing changed
  b->InsertItem(0, item);  // LastIndex + 1 appends
  EXPECT_EQ(b->Item(0), item);
}

TEST_F(StatusBarTest, EmptyBar) {
  auto* b = MakeBar(300, 22, Styles::DarkMode);
  EXPECT_EQ(b->LastIndex(), -1);
  EXPECT_FALSE(b->Item(0));
  b->RemoveItem(0);
  b->RemoveAll();
  int visits = 0;
  for (const Item& item : *b) {
    (void)item;
    ++visits;
  }
  EXPECT_EQ(visits, 0);
  // With no items the cursor has no current item to give.
  EXPECT_FALSE(b->Value());
}

TEST_F(StatusBarTest, RemovingKeepsOwnerAndIndex) {
  auto* b = MakeBar(300, 22, Styles::DarkMode);
  auto a = TextItem("a", "10"), c = TextItem("c", "10");
  b->AddItem(a);
  b->AddItem(c);
  b->RemoveItem(0);
  EXPECT_EQ(b->Item(0), c);
  // The item is now at position 0 but keeps the number it was added with.
  EXPECT_EQ(c->Index(), 1);
  // A set owner does not mean that the item is still in the bar's list.
  EXPECT_EQ(a->myOwner, b);
  b->RemoveAll();
  EXPECT_EQ(b->LastIndex(), -1);
  EXPECT_EQ(c->myOwner, b);
}

// The same item twice is two cells.
TEST_F(StatusBarTest, OneItemTwice) {
  auto* b = MakeBar(300, 22, Styles::DarkMode);
  auto a = TextItem("a", "10");
  b->AddItem(a);
  b->AddItem(a);
  const StatusBarLook::Layout l = LayoutAt(1);
  ASSERT_EQ(l.cells.size(), 2u);
  // The first cell starts at 3 and ends at 3 + 10 + 3 = 16, where the second begins.
  EXPECT_EQ(l.cells[1].left, 16);
  EXPECT_EQ(a->BoundsLeft, 16);  // the last cell's bounds stay on the item
}

// The cursor belongs to the bar: a loop left early is continued by the next.
TEST_F(StatusBarTest, SharedIterationCursor) {
  auto* b = MakeBar(300, 22, Styles::DarkMode);
  std::vector<Item> items;
  for (int i = 0; i < 3; ++i) {
    items.push_back(fw::New<KestovaStatusBarItem>());
    b->AddItem(items.back());
  }
  std::vector<Item> seen;
  for (const Item& item : *b) {
    seen.push_back(item);
    // Leaves the cursor past the first item, so the next loop starts at the second. Nested loops
    // over one bar would disturb each other in the same way.
    break;
  }
  for (const Item& item : *b) seen.push_back(item);
  EXPECT_EQ(seen, (std::vector<Item>{items[0], items[1], items[2]}));
  seen.clear();
  // The loop before ran to the end, which is what puts the cursor back to the start.
  for (const Item& item : *b) seen.push_back(item);  // from the start again
  EXPECT_EQ(seen, items);
}

struct WidthCase {
  const char* text;
  // In points; the test multiplies it by the scale because CellWidth expects the bar's width in
  // pixels.
  double barWidth;
  double scale;
  // Whether plain pixel widths grow with the scale, as in Mac OSX, or stay as written, as in Dark
  // Mode. Percentages follow the bar's width either way.
  bool scaledPixels;
  int64_t expected;
};

class StatusBarWidthTest : public ::testing::TestWithParam<WidthCase> {};

TEST_P(StatusBarWidthTest, Rule) {
  const WidthCase& c = GetParam();
  EXPECT_EQ(CellWidth(QString::fromLatin1(c.text), c.barWidth * c.scale, c.scale, c.scaledPixels), c.expected)
      << c.text;
}

// Results are truncated, not rounded: 29% of 100 is just under 29 in floating point and gives 28,
// and 57% gives 56 likewise. Text is read as far as it forms a number, so "120px" is 120 while
// "%50" and "abc" are 0. Scaling comes before truncation: 10.7 at 1.5 is 16.05, hence 16, where
// truncating first would give 15. An empty width is 0, but 16 times the scale where pixel widths
// scale. Huge values stop at 10 to the 12th, on either side of zero.
INSTANTIATE_TEST_SUITE_P(
    Widths, StatusBarWidthTest,
    ::testing::Values(WidthCase{"25%", 200, 1, false, 50}, WidthCase{"50%", 400, 2, false, 400},
                      WidthCase{"12.5%", 100, 1, false, 12}, WidthCase{"29%", 100, 1, false, 28},
                      WidthCase{"57%", 100, 1, false, 56}, WidthCase{"%50", 100, 1, false, 0},
                      WidthCase{"abc", 100, 1, false, 0}, WidthCase{"99.9", 100, 1, false, 99},
                      WidthCase{"120px", 100, 1, false, 120}, WidthCase{"120", 100, 2, false, 120},
                      WidthCase{"", 100, 1, false, 0}, WidthCase{"-20", 100, 1, false, -20},
                      WidthCase{"12.7", 100, 2, false, 12},
                      // Styles that scale pixel widths.
                      WidthCase{"100", 100, 2, true, 200}, WidthCase{"", 100, 2, true, 32},
                      WidthCase{"10.7", 100, 1.5, true, 16},
                      // Beyond any picture the width is held, never overflows.
                      WidthCase{"1e300", 100, 1, false, 1000000000000},
                      WidthCase{"-1e300%", 100, 1, false, -1000000000000}));

}  // namespace
