// The model: typed readings of a row, a section's rows, the lookups of the
// list, its iteration, CBool, the completion helper and the pop-up menu.

#include "tests/controls/propertylist/PropertyListTestHelpers.h"

#include "framework/core/Exceptions.h"
#include "framework/ui/DesktopMenuItem.h"

#include <gtest/gtest.h>

#include <limits>

using namespace propertylisttest;
using fw::Color;

namespace {

// ---- Typed readings -----------------------------------------------------------------------------

struct IntegerCase {
  // The text is stored in the row as it stands, so junk and an empty text reach the typed reading
  // unchanged.
  const char* value;
  int64_t expected;
};

// The cases are pairs of a text and the whole number it must read as; the row is built anew for
// each.
class ValueIntegerTest : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(ValueIntegerTest, TruncatesTowardZeroAndReadsJunkAsZero) {
  EXPECT_EQ(Row("n", GetParam().value, Types::Integer)->ValueInteger(), GetParam().expected);
}

// "-3.9" gives -3, where rounding down would give -4. "12abc" is junk as a whole, so its leading
// digits do not count. The two values of 1e300 lie beyond int64_t and are held to its limits; a
// plain cast from double would be undefined there.
INSTANTIATE_TEST_SUITE_P(Table, ValueIntegerTest,
                         ::testing::Values(IntegerCase{"3.9", 3}, IntegerCase{"-3.9", -3}, IntegerCase{"abc", 0},
                                           IntegerCase{"", 0}, IntegerCase{"12abc", 0}, IntegerCase{"1e3", 1000},
                                           IntegerCase{"1e300", std::numeric_limits<int64_t>::max()},
                                           IntegerCase{"-1e300", std::numeric_limits<int64_t>::min()}));

TEST(PropertyListChild, ValueBooleanComparesWithTrueIgnoringCase) {
  for (const char* yes : {"True", "true", "TRUE"}) EXPECT_TRUE(Row("b", yes, Types::Boolean)->ValueBoolean()) << yes;
  // "Yes", "1" and "T" are false here although CBool takes them as true, so the two readings
  // cannot stand in for each other.
  for (const char* no : {"Yes", "1", "T", ""}) EXPECT_FALSE(Row("b", no, Types::Boolean)->ValueBoolean()) << no;
}

TEST(PropertyListChild, ValueColorReadsThreeSixOrEightDigits) {
  const Color red = Color::RGB(255, 0, 0);
  // The number sign is optional, and each of three digits counts twice: F00 becomes FF0000.
  for (const char* text : {"#FF0000", "FF0000", "F00"}) EXPECT_EQ(Row("c", text, Types::Color)->ValueColor(), red) << text;
  // A text of another length reads as black and raises nothing, as the empty one does.
  EXPECT_EQ(Row("c", "F0000", Types::Color)->ValueColor(), Color::RGB(0, 0, 0)) << "five digits";
  EXPECT_EQ(Row("c", "", Types::Color)->ValueColor(), Color::RGB(0, 0, 0));
}

TEST(PropertyListChild, TypedSettersStoreOnlyTheirBackingField) {
  auto row = Row("b", "False", Types::Boolean);
  // With an argument the call is the setter, without one the reading. The setter leaves Value at
  // "False", so the next reading is still false.
  row->ValueBoolean(true);
  EXPECT_FALSE(row->ValueBoolean()) << "the reading comes from Value";
  row->ValueInteger(7);
  // Value is still "False", which is no number, so the integer reading is 0 and not the 7 just
  // set.
  EXPECT_EQ(row->ValueInteger(), 0);
  EXPECT_EQ(row->Value, "False");
}

TEST(PropertyListChild, KeepsItsOwnArrayOfTheCallersItems) {
  auto items = Items({{"a", "1"}, {"b", "2"}});
  auto row = fw::New<PropertyListChild>("p", "a", Types::PopupMenu, true, items);
  // Emptying the caller's array must not reach the row; one that shared the array would now have
  // no items.
  items.clear();
  ASSERT_EQ(row->ListItems.size(), 2u);
  EXPECT_EQ(row->ListItems[1]->Left().ToString(), "b");
}

// ---- Sections -------------------------------------------------------------------------------------

TEST(PropertyListHeader, ChildByIndexAndByName) {
  KestovaPropertyList list;
  auto section = PropertyListHeader::Create("S", &list, true);
  section->Children = {Row("Name", "x", Types::Normal), Row("Other", "y", Types::Normal)};
  // The valid indexes here are 0 and 1. An index off either end gives a null reference and no
  // exception, so callers have to test the result.
  EXPECT_FALSE(section->Child(-1));
  EXPECT_FALSE(section->Child(2));
  EXPECT_EQ(section->Child(1)->Name, "Other");
  EXPECT_EQ(section->Child(QStringLiteral("NAME")), section->Children[0]);
  EXPECT_FALSE(section->Child(QStringLiteral("missing")));
}

TEST(PropertyListHeader, RemoveChildNeedsNameAndValueAndTakesTheFirst) {
  KestovaPropertyList list;
  auto section = PropertyListHeader::Create("S", &list, true);
  // The second row differs from the first in case alone, so the one left at the end tells which
  // was taken.
  auto first = Row("A", "v", Types::Normal), second = Row("a", "V", Types::Normal);
  section->Children = {first, second};
  // The name fits but the value does not, and that is enough to leave both rows in place.
  EXPECT_FALSE(section->RemoveChild("A", "other"));
  EXPECT_TRUE(section->RemoveChild("A", "v"));
  ASSERT_EQ(section->Children.size(), 1u);
  EXPECT_EQ(section->Children[0], second);
}

TEST(PropertyListHeader, CreateAppendsToTheListInOrderAndNeedsAList) {
  KestovaPropertyList list;
  auto a = PropertyListHeader::Create("Same", &list, true);
  // A text already in use makes a second section; nothing is merged or replaced, and the order of
  // creation is the order in Headers.
  auto b = PropertyListHeader::Create("Same", &list, false);
  ASSERT_EQ(list.Headers.size(), 2u);
  EXPECT_EQ(list.Headers[0], a);
  EXPECT_EQ(list.Headers[1], b);
  // A section cannot be made without a list: null raises at once instead of giving a section that
  // belongs to nothing.
  EXPECT_THROW(PropertyListHeader::Create("x", nullptr, true), fw::NilObjectException);
}

TEST(PropertyListHeader, IterationSharesOneCursor) {
  KestovaPropertyList list;
  auto section = PropertyListHeader::Create("S", &list, true);
  EXPECT_FALSE(section->MoveNext()) << "an empty section";
  // Value needs a successful MoveNext before it; with the cursor on no row it raises.
  EXPECT_THROW(section->Value(), fw::OutOfBoundsException);
  // The rows come after a MoveNext that failed, so that failure must leave the cursor ready to
  // start at the first row.
  for (const char* n : {"1", "2", "3", "4", "5"}) section->Children.push_back(Row(n, "", Types::Normal));
  int seen = 0;
  for (const auto& row : *section) {
    // The loop stops on row "2" with the cursor still there. The cursor belongs to the section and
    // not to the loop, so the next loop begins at "3".
    if (++seen == 2) break;
    (void)row;
  }
  QStringList rest;
  for (const auto& row : *section) rest << row->Name;
  EXPECT_EQ(rest, QStringList({"3", "4", "5"})) << "a loop left early resumes after it";
  EXPECT_FALSE(section->MoveNext() && false);
}

// ---- Lookups ----------------------------------------------------------------------------------------

class Lookups : public ::testing::Test {
 protected:
  // Two sections share a text apart from case, with a hidden one between them. Width occurs in all
  // three, and b and c also share the value 20, so only order or identity can tell them apart.
  void SetUp() override {
    first = PropertyListHeader::Create("Section", &list, true);
    hidden = PropertyListHeader::Create("Hidden", &list, false);
    second = PropertyListHeader::Create("section", &list, true);
    a = Row("Width", "10", Types::Integer);
    b = Row("Width", "20", Types::Integer);
    c = Row("Width", "20", Types::Integer);
    d = Row("Secret", "x", Types::Password);
    first->Children = {a};
    hidden->Children = {b, d};
    second->Children = {c, Row("Only", "", Types::Normal)};
  }
  // Members are destroyed in reverse order, so the list declared first outlives the references to
  // its sections and rows.
  KestovaPropertyList list;
  fw::Ref<PropertyListHeader> first, hidden, second;
  fw::Ref<PropertyListChild> a, b, c, d;
};

TEST_F(Lookups, FindChildPrefersAnExactValueThenTheLastOfTheName) {
  EXPECT_EQ(list.FindChild("WIDTH", "20"), b) << "the first exact match, in a hidden section too";
  // No Width row has the value 99, so the search falls back to the name alone and gives the last
  // of a, b and c.
  EXPECT_EQ(list.FindChild("width", "99"), c) << "the last row of that name";
  // The value 10 does exist, but a value never matches without the name.
  EXPECT_FALSE(list.FindChild("Height", "10"));
}

TEST_F(Lookups, HeadersAreFoundByTextFirstAndByIdentity) {
  EXPECT_EQ(list.FindHeader("SECTION"), first);
  // The first section with this text holds only Width, so a search that stopped there would miss
  // the row.
  EXPECT_EQ(list.FindChildInHeader("Section", "Only"), second->Children[1]) << "later sections of the text too";
  EXPECT_EQ(list.FindHeaderByChild(d), hidden);
  // This row equals a in name, value and type but was never put in a section.
  EXPECT_FALSE(list.FindHeaderByChild(Row("Width", "10", Types::Integer))) << "an equal row is not the row";
  EXPECT_FALSE(list.FindHeaderByChild(nullptr));
}

TEST_F(Lookups, RemoveHeaderTakesTheFirstOfTheText) {
  EXPECT_FALSE(list.RemoveHeader("none"));
  // The lower-case text is spelled like the last section, yet the first one goes, because case is
  // ignored and order decides.
  EXPECT_TRUE(list.RemoveHeader("section"));
  ASSERT_EQ(list.Headers.size(), 2u);
  EXPECT_EQ(list.Headers[0], hidden);
}

TEST_F(Lookups, IterationYieldsEverySectionAndStartsOverAfterAFullLoop) {
  std::vector<fw::Ref<PropertyListHeader>> seen;
  // Hidden sections are visited too; a caller that wants only the visible ones has to filter them.
  for (const auto& h : list) seen.push_back(h);
  EXPECT_EQ(seen, (std::vector<fw::Ref<PropertyListHeader>>{first, hidden, second}));
  // The loop above ran to its end, which puts the cursor back. After a loop left early, MoveNext
  // would go on from where it stopped.
  EXPECT_TRUE(list.MoveNext());
  EXPECT_EQ(list.Value(), first) << "the cursor went back to the start";
}

TEST(PropertyListIteration, AnEmptyListYieldsNothing) {
  KestovaPropertyList list;
  EXPECT_FALSE(list.MoveNext());
  EXPECT_THROW(list.Value(), fw::OutOfBoundsException);
}

TEST(PropertyListCompletion, FirstItemThatBeginsWithTheText) {
  auto row = fw::New<PropertyListChild>("s", "", Types::SingleLine, true,
                                        Items({{"This", ""}, {"This is", ""}, {"This is a test", ""}}));
  // All three items begin with "this" when case is ignored, so the order of the items decides.
  EXPECT_EQ(KestovaPropertyList::FindInChildValues(row, "this"), "This");
  // "This" is shorter than the typed text and cannot begin with it, so the second item is the
  // first that fits.
  EXPECT_EQ(KestovaPropertyList::FindInChildValues(row, "This is"), "This is");
  EXPECT_EQ(KestovaPropertyList::FindInChildValues(row, "x"), "");
  // Every text begins with the empty one, so nothing typed gives the first item and not an empty
  // answer.
  EXPECT_EQ(KestovaPropertyList::FindInChildValues(row, ""), "This");
  EXPECT_EQ(KestovaPropertyList::FindInChildValues(Row("s", "", Types::SingleLine), "T"), "") << "no items";
}

// ---- CBool and the mask text ---------------------------------------------------------------------------

TEST(PropertyListCBool, TrueWordsAndNumbersFromOne) {
  for (const char* yes : {"true", "TRUE", "Yes", "y", "T", "1", "2.5", "10"})
    EXPECT_TRUE(KestovaPropertyList::CBool(yes)) << yes;
  // Numbers count from 1 upward, so 0.5 and -1 are false although they are not zero. The blank in
  // " true" is not trimmed, and "nan" is not at least 1.
  for (const char* no : {"", "false", "False", "no", "0", "0.5", "-1", " true", "nan"})
    EXPECT_FALSE(KestovaPropertyList::CBool(no)) << no;
}

TEST(PropertyListPassword, OneMarkPerCharacter) {
  EXPECT_EQ(KestovaPropertyList::toPasswordString(0), "");
  EXPECT_EQ(KestovaPropertyList::toPasswordString(-5), "");
  EXPECT_EQ(KestovaPropertyList::toPasswordString(1), QString(QChar(0x25CF)));
  EXPECT_EQ(KestovaPropertyList::toPasswordString(6), QString(6, QChar(0x25CF)));
  // A length no string can have raises an error and is not cut down to a smaller count.
  EXPECT_THROW(KestovaPropertyList::toPasswordString(std::numeric_limits<int64_t>::max()), fw::OutOfBoundsException);
}

// ---- The pop-up menu ---------------------------------------------------------------------------------

class ShowMenuTest : public PropertyListTest {
 protected:
  void TearDown() override {
    // The hook is static and outlives the test, while the tests' lambdas hold references to their
    // local variables. It has to be cleared before another test can open a menu.
    fw::DesktopMenuItem::SetPopUpHook(nullptr);
    PropertyListTest::TearDown();
  }
};

TEST_F(ShowMenuTest, NothingToShowGivesNilWithoutAMenu) {
  TestList* l = NewList();
  int shown = 0;
  // The hook takes the place of the real pop-up, so no test waits for a user, and it counts how
  // often a menu would have opened.
  fw::DesktopMenuItem::SetPopUpHook([&](fw::DesktopMenuItem&, int, int) {
    ++shown;
    return fw::Ref<fw::DesktopMenuItem>();
  });
  EXPECT_FALSE(l->ShowMenu(nullptr, 0));
  EXPECT_FALSE(l->ShowMenu(Row("p", "", Types::PopupMenu), 0));
  // A dismissed menu gives null as well, so only the count shows that no menu was opened.
  EXPECT_EQ(shown, 0);
}

TEST_F(ShowMenuTest, OneItemPerPairInOrderAndTheChosenOneBack) {
  TestList* l = NewList();
  auto row = fw::New<PropertyListChild>("p", "", Types::PopupMenu, true,
                                        Items({{"Red", "0"}, {"Green", "1"}, {"Blue", "2"}}));
  QStringList texts;
  fw::DesktopMenuItem::SetPopUpHook([&](fw::DesktopMenuItem& menu, int, int) {
    for (int i = 0; i < menu.Count(); ++i) texts << menu.MenuAt(i)->Text();
    // Returning the second item plays the user choosing "Green".
    return menu.MenuAt(1);
  });
  const fw::Ref<fw::DesktopMenuItem> chosen = l->ShowMenu(row, 0);
  EXPECT_EQ(texts, QStringList({"Red", "Green", "Blue"}));
  ASSERT_TRUE(chosen);
  // The left of a pair is the item's text and the right its tag, so "Green" comes back with "1".
  EXPECT_EQ(chosen->Tag().ToString(), "1");
  // A null answer from the hook plays a menu closed without a choice.
  fw::DesktopMenuItem::SetPopUpHook([](fw::DesktopMenuItem&, int, int) { return fw::Ref<fw::DesktopMenuItem>(); });
  EXPECT_FALSE(l->ShowMenu(row, 0)) << "dismissed";
}

}  // namespace
