/*
 * Holds the list index helpers to one table of indexes over a three-entry list, then to an empty
 * list and a text list. The questions (InList, InsertPlace) and the calls that raise must agree on
 * each index. The last test hands over a callable as the message and counts how often it runs.
 */
#include "framework/core/ListIndex.h"

#include "framework/core/Ref.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

struct Entry : fw::Object {
  explicit Entry(int n) : n(n) {}
  int n;
};

// A list of three entries; each case an index, whether it names one of
// them and whether it is a place to insert at.
struct IndexCase {
  int64_t index;
  bool inList;
  bool insertPlace;
};

class ListIndex : public ::testing::TestWithParam<IndexCase> {
 protected:
  // Each entry's n equals its position, so the test can compare a found entry with the index asked
  // for.
  std::vector<fw::Ref<Entry>> list{fw::New<Entry>(0), fw::New<Entry>(1), fw::New<Entry>(2)};
};

TEST_P(ListIndex, AnswersTheElementOrNilAndRaisesOutsideTheList) {
  const IndexCase& c = GetParam();
  EXPECT_EQ(fw::InList(list, c.index), c.inList);
  EXPECT_EQ(fw::InsertPlace(list, c.index), c.insertPlace);

  const fw::Ref<Entry> found = fw::ElementOrNil(list, c.index);
  if (c.inList) {
    // Stops the case here on nil, before found is dereferenced.
    ASSERT_TRUE(found);
    EXPECT_EQ(found->n, c.index);
    // Comparing addresses shows that ElementAt answers the list's own slot, not a copy. The cast
    // to size_t is reached only for indexes 0 to 2.
    EXPECT_EQ(&fw::ElementAt(list, c.index, QStringLiteral("unused")), &list[size_t(c.index)]);
    EXPECT_NO_THROW(fw::CheckInList(list, c.index, QStringLiteral("unused")));
  } else {
    EXPECT_FALSE(found);
    EXPECT_THROW(fw::ElementAt(list, c.index, QStringLiteral("outside")), fw::OutOfBoundsException);
    EXPECT_THROW(fw::CheckInList(list, c.index, QStringLiteral("outside")), fw::OutOfBoundsException);
  }
  if (c.insertPlace)
    EXPECT_NO_THROW(fw::CheckInsertPlace(list, c.index, QStringLiteral("unused")));
  else
    EXPECT_THROW(fw::CheckInsertPlace(list, c.index, QStringLiteral("outside")), fw::OutOfBoundsException);
}

// The extremes catch narrowing: cut to 32 bits, kMin would become 0 and pass for the first entry.
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

INSTANTIATE_TEST_SUITE_P(Indexes, ListIndex,
                         ::testing::Values(IndexCase{0, true, true}, IndexCase{2, true, true},
                                           // The end: no element, but a place to append at.
                                           IndexCase{3, false, true}, IndexCase{4, false, false},
                                           IndexCase{-1, false, false}, IndexCase{kMin, false, false},
                                           IndexCase{kMax, false, false}));

TEST(ListIndexEmpty, AnEmptyListHoldsNothingAndTakesAnInsertAtZero) {
  const std::vector<fw::Ref<Entry>> empty;
  EXPECT_FALSE(fw::InList(empty, 0));
  EXPECT_FALSE(fw::ElementOrNil(empty, 0));
  // Index 0 equals the size here, so it is the end: an insert place without an element.
  EXPECT_TRUE(fw::InsertPlace(empty, 0));
  EXPECT_FALSE(fw::InsertPlace(empty, 1));
}

TEST(ListIndexMessage, TheMessageIsMadeOnlyWhenItRaises) {
  const QStringList list{QStringLiteral("a"), QStringLiteral("b")};
  int made = 0;
  const auto message = [&] {
    ++made;
    return QStringLiteral("Index 5 is outside 0 to 1");
  };
  EXPECT_EQ(fw::ElementAt(list, 1, message), QStringLiteral("b"));
  // 2 is the size of this list, so appending there is allowed and no message is made.
  fw::CheckInsertPlace(list, 2, message);
  EXPECT_EQ(made, 0);
  try {
    fw::CheckInList(list, 5, message);
    ADD_FAILURE() << "no exception";
  } catch (const fw::OutOfBoundsException& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Index 5 is outside 0 to 1"));
  }
  EXPECT_EQ(made, 1);
  // Text lists answer an empty text outside.
  EXPECT_EQ(fw::ElementOrNil(list, 2), QString());
}

}  // namespace
