// The held-item idiom: the item found again where it now stands, or gone.

#include "framework/core/HeldItem.h"
#include "framework/core/Ref.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

struct Thing : fw::Object {
  explicit Thing(int v) : value(v) {}
  int value;
};
using ThingRef = fw::Ref<Thing>;

std::vector<ThingRef> Things(int n) {
  std::vector<ThingRef> list;
  for (int i = 0; i < n; ++i) list.push_back(fw::New<Thing>(i));
  return list;
}

TEST(HeldItem, FollowsItsItemThroughInsertsMovesAndSorts) {
  std::vector<ThingRef> list = Things(5);
  const fw::HeldItem<ThingRef> held(list[2]);
  EXPECT_EQ(held.IndexIn(list), 2);
  list.insert(list.begin(), fw::New<Thing>(9));
  EXPECT_EQ(held.IndexIn(list), 3);
  std::reverse(list.begin(), list.end());
  EXPECT_EQ(held.IndexIn(list), 2);
  EXPECT_EQ(held.Get()->value, 2);
}

TEST(HeldItem, IsGoneOnceTheListNoLongerHoldsIt) {
  std::vector<ThingRef> list = Things(3);
  const fw::HeldItem<ThingRef> held(list[1]);
  list.erase(list.begin() + 1);
  EXPECT_EQ(held.IndexIn(list), -1);
  EXPECT_FALSE(held.In(list));
  EXPECT_TRUE(held.IfIn(list).IsNil());
  // A reload with new items of the same values holds other items.
  list = Things(3);
  EXPECT_FALSE(held.In(list));
  // The held item itself lives on for whoever still needs to name it.
  EXPECT_EQ(held.Get()->value, 1);
}

TEST(HeldItem, NothingHeldIsInNoList) {
  const std::vector<ThingRef> list = {ThingRef()};
  fw::HeldItem<ThingRef> held;
  EXPECT_FALSE(held);
  EXPECT_EQ(held.IndexIn(list), -1);
  EXPECT_FALSE(held.HeldBy([](const ThingRef&) { return true; }));
  held = fw::HeldItem<ThingRef>(fw::New<Thing>(1));
  held.Clear();
  EXPECT_FALSE(held);
}

// Asked where it stood last, the item is found there at once, and found
// anywhere else (or gone) just as the walk finds it: the first look changes
// no answer, whatever place it is given.
TEST(HeldItem, ALookWhereItStoodGivesTheWalksAnswer) {
  std::vector<ThingRef> list = Things(6);
  const fw::HeldItem<ThingRef> held(list[3]);
  const auto expectSameEverywhere = [&] {
    for (int64_t near = -2; near <= int64_t(list.size()) + 1; ++near)
      EXPECT_EQ(held.IndexIn(list, near), held.IndexIn(list)) << "looked first at " << near;
  };
  expectSameEverywhere();
  list.insert(list.begin(), fw::New<Thing>(9));
  expectSameEverywhere();
  std::reverse(list.begin(), list.end());
  expectSameEverywhere();
  list.erase(std::find(list.begin(), list.end(), held.Get()));
  expectSameEverywhere();
  EXPECT_EQ(held.IndexIn(list, 2), -1);
  EXPECT_EQ(fw::HeldItem<ThingRef>().IndexIn(list, 0), -1);
}

TEST(HeldItem, AsksAContainerThatIsNotOneList) {
  std::vector<ThingRef> list = Things(2);
  const fw::HeldItem<ThingRef> held(list[0]);
  const auto holds = [&](const ThingRef& t) { return std::find(list.begin(), list.end(), t) != list.end(); };
  EXPECT_TRUE(held.HeldBy(holds));
  list.clear();
  EXPECT_FALSE(held.HeldBy(holds));
}

}  // namespace
