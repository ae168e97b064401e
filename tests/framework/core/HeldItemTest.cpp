// The held-item idiom: the item found again where it now stands, or gone.

#include "framework/core/HeldItem.h"
#include "framework/core/Ref.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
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

// The place given with the item, or last found, is only where the search
// starts: after every change the answer is the walk's, whatever place was
// given, also one past the end or before the start.
struct PlaceCase {
  const char* name;
  int64_t given;  // the place handed over with item 2 of 0 .. 5
  void (*change)(std::vector<ThingRef>& list);
  int64_t expected;
};

class HeldItemPlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(HeldItemPlace, AnswersWhereTheItemStandsNow) {
  const PlaceCase& c = GetParam();
  std::vector<ThingRef> list = Things(6);
  const ThingRef item = list[2];
  const fw::HeldItem<ThingRef> held(item, c.given);
  c.change(list);
  const auto walk = std::find(list.begin(), list.end(), item);
  const int64_t truth = walk == list.end() ? -1 : int64_t(walk - list.begin());
  ASSERT_EQ(truth, c.expected);
  EXPECT_EQ(held.IndexIn(list), truth);
  // Asked again, from the place it found: the same answer.
  EXPECT_EQ(held.IndexIn(list), truth);
  EXPECT_EQ(held.In(list), truth >= 0);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, HeldItemPlace,
    ::testing::Values(
        PlaceCase{"Unmoved", 2, [](std::vector<ThingRef>&) {}, 2},
        PlaceCase{"WrongPlaceGiven", 4, [](std::vector<ThingRef>&) {}, 2},
        PlaceCase{"PlacePastTheEnd", 6, [](std::vector<ThingRef>&) {}, 2},
        PlaceCase{"NegativePlace", -5, [](std::vector<ThingRef>&) {}, 2},
        PlaceCase{"RemovedAbove", 2, [](std::vector<ThingRef>& l) { l.erase(l.begin(), l.begin() + 2); }, 0},
        PlaceCase{"RemovedBelow", 2, [](std::vector<ThingRef>& l) { l.erase(l.begin() + 3, l.end()); }, 2},
        PlaceCase{"InsertedAbove", 2, [](std::vector<ThingRef>& l) { l.insert(l.begin(), fw::New<Thing>(9)); }, 3},
        PlaceCase{"Reversed", 2, [](std::vector<ThingRef>& l) { std::reverse(l.begin(), l.end()); }, 3},
        PlaceCase{"ItsPlaceTakenByAnother", 2, [](std::vector<ThingRef>& l) { l[2] = fw::New<Thing>(9); }, -1},
        PlaceCase{"Removed", 2, [](std::vector<ThingRef>& l) { l.erase(l.begin() + 2); }, -1},
        PlaceCase{"Emptied", 2, [](std::vector<ThingRef>& l) { l.clear(); }, -1}),
    [](const ::testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

TEST(HeldItem, FollowsTheOccurrenceItWasFoundAtOfAnItemListedTwice) {
  std::vector<ThingRef> list = Things(4);
  list.push_back(list[1]);  // the same item again, at 4
  const fw::HeldItem<ThingRef> second(list[1], 4), first(list[1]);
  EXPECT_EQ(second.IndexIn(list), 4);
  EXPECT_EQ(first.IndexIn(list), 1);
  // Its place there gone, the first place it has.
  list.pop_back();
  EXPECT_EQ(second.IndexIn(list), 1);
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
