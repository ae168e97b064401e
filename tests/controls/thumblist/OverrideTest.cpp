// The list's selection operations may be overridden, and RemoveAll removes
// through the overridable RemoveAt, from the last index down to 0, with one
// repaint for all. The subclass overrides every operation that was not
// virtual before, so it compiles only while each is.

#include "tests/controls/thumblist/ThumbListTestSupport.h"
#include "tests/support/OverrideRoutes.h"

#include <set>

namespace thumboverride {

using namespace thumbtest;

class Overriding : public ListProbe {
 public:
  kestova::test::OverrideCalls calls;
  std::vector<int64_t> removedAt;
  std::set<int64_t> kept;  // RemoveAt leaves these in the list

  void RemoveAt(int64_t index) override {
    removedAt.push_back(index);
    if (!kept.count(index)) ListProbe::RemoveAt(index);
  }
  void DeselectAll() override { calls.Count("DeselectAll"), ListProbe::DeselectAll(); }
  void SelectAll() override { calls.Count("SelectAll"), ListProbe::SelectAll(); }
  ItemRef SelectedItem() const override { return calls.Count("SelectedItem"), ListProbe::SelectedItem(); }
  void SelectedItem(const ItemRef& item) override { calls.Count("SelectedItem="), ListProbe::SelectedItem(item); }
  std::vector<ItemRef> SelectedItems() const override {
    return calls.Count("SelectedItems"), ListProbe::SelectedItems();
  }
};

class RemoveAllTest : public ThumbListTest {
 protected:
  // Four thumbnails T0 to T3, shown and painted.
  void SetUp() override {
    ThumbListTest::SetUp();
    list = over = Add<Overriding>(10, 10, 300, 200);
    for (int i = 0; i < 4; ++i) list->Add(Thumb(QStringLiteral("T%1").arg(i)));
    Open();
    Advance(30);
  }
  Overriding* over = nullptr;
};

TEST_F(RemoveAllTest, EachIndexGoesThroughRemoveAtFromTheLastWithOneRepaint) {
  const ItemRef first = list->ItemAt(0);
  const int paints = list->paints;
  list->RemoveAll();
  Advance(30);
  EXPECT_EQ(over->removedAt, (std::vector<int64_t>{3, 2, 1, 0}));
  EXPECT_EQ(list->LastIndex(), -1);
  EXPECT_EQ(first->Parent(), nullptr);
  EXPECT_EQ(list->paints, paints + 1);
}

// What the override keeps stays: RemoveAll itself takes nothing out.
TEST_F(RemoveAllTest, WhatTheOverrideKeepsStays) {
  over->kept = {1, 3};
  list->RemoveAll();
  EXPECT_EQ(over->removedAt, (std::vector<int64_t>{3, 2, 1, 0}));
  EXPECT_EQ(Order(), QStringLiteral("T1,T3"));
  // Removed one at a time, the list still repaints as it did.
  const int paints = list->paints;
  list->RemoveAt(0);
  Advance(30);
  EXPECT_GT(list->paints, paints);
}

TEST_F(RemoveAllTest, AnEmptyListOnlyRepaints) {
  list->RemoveAll();
  over->removedAt.clear();
  const int paints = list->paints;
  list->RemoveAll();
  Advance(30);
  EXPECT_TRUE(over->removedAt.empty());
  EXPECT_EQ(list->paints, paints + 1);
}

}  // namespace thumboverride
