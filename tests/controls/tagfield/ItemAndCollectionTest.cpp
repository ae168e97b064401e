/*
 * Checks the tag items and the list that holds them: which property changes an item reports, how
 * adding, removing, looking up and looping behave, and when the field asks for a new layout. An
 * item reports to a field only while it has an entry in its list, so the tests add items first and
 * then read the probe's reports and events. Repaints are seen through stamps that are compared
 * before and after an operation. Three shared items, two chosen and one not, serve as the
 * contents, and since the fixture holds references to them they outlive removal and even the
 * field.
 */
#include "tests/controls/tagfield/TagFieldTestSupport.h"

#include "framework/core/Exceptions.h"

#include <functional>
#include <memory>

namespace {

using kestova::test::ControlTest;
using tagfieldtest::TagFieldProbe;
using Item = KestovaTagField::Item;

class TagCollectionTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    field_ = Add<TagFieldProbe>(10, 10, 400, 40);
  }
  // A and C are chosen and B is not, so lists filtered by selection differ from the full list in
  // the middle.
  Item A = fw::New<KestovaTagFieldItem>("A", true);
  Item B = fw::New<KestovaTagFieldItem>("B", false);
  Item C = fw::New<KestovaTagFieldItem>("C", true);
  TagFieldProbe* field_ = nullptr;
};

// ---- Change reports of an item ---------------------------------------------------------

struct ReportCase {
  const char* name;
  std::function<void(KestovaTagFieldItem&)> set;
  const char* key;
};

class TagItemReportTest : public TagCollectionTest, public ::testing::WithParamInterface<ReportCase> {};

TEST_P(TagItemReportTest, ReportsItsKeyOnlyOnceAFieldTookIt) {
  const ReportCase& c = GetParam();
  Item item = fw::New<KestovaTagFieldItem>("x", false);
  // The item belongs to no field yet, so this change has nobody to report to and must not be
  // delivered later by Add.
  c.set(*item);
  field_->Add(item, false);
  EXPECT_TRUE(field_->reports.isEmpty()) << "a change before Add reports nothing, and Add reports nothing";
  c.set(*item);
  EXPECT_EQ(field_->reports, QStringList{c.key});
  // Only "selected" is an event of the field.
  EXPECT_EQ(field_->events.count("selection"), QString(c.key) == "selected" ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TagItemReportTest,
    ::testing::Values(
        ReportCase{"Text", [](KestovaTagFieldItem& i) { i.Text(i.Text() + "y"); }, "text"},
        ReportCase{"BackColor",
                   [](KestovaTagFieldItem& i) { i.BackColor(fw::Color::RGB(1, 2, i.BackColor().Blue() + 1)); },
                   "backcolor"},
        ReportCase{"TextColor",
                   [](KestovaTagFieldItem& i) { i.TextColor(fw::Color::RGB(1, 2, i.TextColor().Blue() + 1)); },
                   "textcolor"},
        ReportCase{"BorderColor",
                   [](KestovaTagFieldItem& i) { i.BorderColor(fw::Color::RGB(1, 2, i.BorderColor().Blue() + 1)); },
                   "bordercolor"},
        ReportCase{"CloseIconColor",
                   [](KestovaTagFieldItem& i) {
                     i.CloseIconColor(fw::Color::RGB(1, 2, i.CloseIconColor().Blue() + 1));
                   },
                   "closeIconColor"},
        ReportCase{"HasCloseIconColor", [](KestovaTagFieldItem& i) { i.HasCloseIconColor(!i.HasCloseIconColor()); },
                   "closeIconColor"},
        ReportCase{"Selected", [](KestovaTagFieldItem& i) { i.Selected(!i.Selected()); }, "selected"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TagCollectionTest, SelectedReportsEvenUnchangedOtherPropertiesDoNot) {
  field_->Add(A, false);
  // A was created chosen, so both calls set the value it already has. Each one is still reported
  // and raises "selection", whereas setting the same text reports nothing.
  A->Selected(true);
  A->Selected(true);
  A->Text("A");
  EXPECT_EQ(field_->reports, (QStringList{"selected", "selected"}));
  EXPECT_EQ(field_->events, (QStringList{"selection", "selection"}));
}

TEST_F(TagCollectionTest, ConstructorsKeepTheDefaultColoursTheyAreNotGiven) {
  // B was built from a text and a flag alone, so its colours are the defaults. The longer
  // constructor sets back, text and border colour, in that order.
  EXPECT_EQ(B->BackColor(), fw::Color::RGB(0, 0, 0));
  EXPECT_EQ(B->TextColor(), fw::Color::RGB(0xED, 0xED, 0xED));
  EXPECT_EQ(B->BorderColor(), fw::Color::RGB(0xED, 0xED, 0xED));
  EXPECT_EQ(B->CloseIconColor(), fw::Color::RGB(0xDD, 0xDD, 0xDD, 0x44));
  KestovaTagFieldItem full("t", fw::Color::RGB(1, 1, 1), fw::Color::RGB(2, 2, 2), fw::Color::RGB(3, 3, 3), true);
  EXPECT_EQ(full.BackColor(), fw::Color::RGB(1, 1, 1));
  EXPECT_EQ(full.TextColor(), fw::Color::RGB(2, 2, 2));
  EXPECT_EQ(full.BorderColor(), fw::Color::RGB(3, 3, 3));
  EXPECT_TRUE(full.Selected());
}

// ---- Collection -------------------------------------------------------------------------

struct CollectionCase {
  const char* name;
  std::function<void(KestovaTagField&, const Item& a, const Item& b, const Item& c)> act;
  QStringList after;  // texts of Items
  bool repaints;
};

class TagCollectionTableTest : public TagCollectionTest, public ::testing::WithParamInterface<CollectionCase> {};

TEST_P(TagCollectionTableTest, ChangesTheListAndRepaintsOnlyWhenItChanged) {
  const CollectionCase& c = GetParam();
  field_->Add(A, false);
  field_->Add(B, false);
  field_->Add(C, false);
  // The stamp is taken after the three additions, so only the operation under test can change it.
  const uint64_t stamp = field_->LayoutStamp();
  c.act(*field_, A, B, C);
  QStringList texts;
  for (const Item& item : field_->Items) texts << item->Text();
  EXPECT_EQ(texts, c.after);
  EXPECT_EQ(field_->LayoutStamp() != stamp, c.repaints);
}

INSTANTIATE_TEST_SUITE_P(
    Operations, TagCollectionTableTest,
    ::testing::Values(
        CollectionCase{"AddTheSameItemAgain", [](auto& f, auto& a, auto&, auto&) { f.Add(a, false); },
                       {"A", "B", "C", "A"}, false},
        CollectionCase{"AddNil", [](auto& f, auto&, auto&, auto&) { f.Add(nullptr, true); }, {"A", "B", "C"}, false},
        CollectionCase{"RemoveTakesTheFirstEntry",
                       [](auto& f, auto& a, auto&, auto&) {
                         // The list is A, B, C, A at this point. Remove takes the entry at index 0
                         // and leaves the later one, which gives B, C, A.
                         f.Add(a, false);
                         f.Remove(a);
                       },
                       {"B", "C", "A"}, true},
        CollectionCase{"RemoveAnItemNotInTheList",
                       [](auto& f, auto&, auto&, auto&) { f.Remove(fw::New<KestovaTagFieldItem>("A", true)); },
                       {"A", "B", "C"}, false},
        CollectionCase{"RemoveAtTheMiddle", [](auto& f, auto&, auto&, auto&) { f.RemoveAt(1); }, {"A", "C"}, true},
        CollectionCase{"RemoveAtMinusOne", [](auto& f, auto&, auto&, auto&) { f.RemoveAt(-1); }, {"A", "B", "C"}, false},
        CollectionCase{"RemoveAtPastTheLast", [](auto& f, auto&, auto&, auto&) { f.RemoveAt(f.LastItemIndex() + 1); },
                       {"A", "B", "C"}, false},
        CollectionCase{"RemoveAll", [](auto& f, auto&, auto&, auto&) { f.RemoveAll(); }, QStringList{}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A subclass may count the tags differently; the index guards read the list
// itself, so nothing past its end is read or removed.
class CountingPastTheEnd : public TagFieldProbe {
 public:
  // With one item in the list this answers 2 instead of 0, so a guard that trusted it would let
  // index 1 through.
  int LastItemIndex() const override { return TagFieldProbe::LastItemIndex() + 2; }
};

TEST_F(TagCollectionTest, AnOverriddenCountReadsAndRemovesNothingPastTheList) {
  auto* field = Add<CountingPastTheEnd>(10, 60, 400, 40);
  field->Add(A, false);
  EXPECT_TRUE(field->ItemAt(1).IsNil());
  // Index 1 is within the overridden count but past the list of one, so the call must do nothing
  // and leave A in place.
  field->RemoveAt(1);
  ASSERT_EQ(field->Items.size(), 1u);
  EXPECT_EQ(field->Items[0], A);
}

TEST_F(TagCollectionTest, LookupsFindTheFirstEntryAndIgnoreCase) {
  EXPECT_EQ(field_->LastItemIndex(), -1);
  EXPECT_TRUE(field_->ItemAt(0).IsNil());
  EXPECT_EQ(field_->FindItem("a"), -1);
  field_->Add(A, false);
  field_->Add(B, false);
  // A now stands at 0 and 2 with B between them. IndexOf gives the first place, and index 3 is the
  // first one past the end.
  field_->Add(A, false);
  EXPECT_EQ(field_->IndexOf(A), 0);
  EXPECT_EQ(field_->IndexOf(C), -1);
  EXPECT_EQ(field_->FindItem("b"), 1);
  EXPECT_EQ(field_->FindItem("nothing"), -1);
  EXPECT_TRUE(field_->ItemAt(-1).IsNil());
  EXPECT_TRUE(field_->ItemAt(3).IsNil());
  EXPECT_EQ(field_->ItemAt(2), A);
}

TEST_F(TagCollectionTest, SelectedItemsAreTheChosenInOrderInTheCallersOwnList) {
  field_->Add(A, false);
  field_->Add(B, false);
  field_->Add(C, false);
  std::vector<Item> chosen = field_->SelectedItems();
  ASSERT_EQ(chosen.size(), 2u);
  EXPECT_EQ(chosen[0], A);
  EXPECT_EQ(chosen[1], C);
  // Emptying the returned list must not touch the field, which still gives two chosen items on the
  // next call.
  chosen.clear();
  EXPECT_EQ(field_->SelectedItems().size(), 2u);
}

TEST_F(TagCollectionTest, ItemTextSizeZeroReadsTen) {
  EXPECT_EQ(field_->ItemTextSize(), 10);
  field_->ItemTextSize(14);
  // Zero stands for the default: after 14 has been stored, setting 0 reads as 10 again and not as
  // 14.
  field_->ItemTextSize(0);
  EXPECT_EQ(field_->ItemTextSize(), 10);
}

TEST_F(TagCollectionTest, SearchThresholdDoesNotRepaint) {
  const uint64_t stamp = field_->PictureStamp();
  field_->SearchThreshold(1);
  EXPECT_EQ(field_->SearchThreshold(), 1);
  EXPECT_EQ(field_->PictureStamp(), stamp);
}

// The field is its own iterator with one cursor; each loop begins a pass,
// which puts the cursor back before the first item.
TEST_F(TagCollectionTest, EveryLoopStartsFromTheFirst) {
  field_->Add(A, false);
  field_->Add(B, false);
  field_->Add(C, false);
  for (const Item& item : *field_) {
    // The break leaves the cursor on B. The next loop must still begin at A.
    if (item == B) break;
  }
  QStringList again;
  for (const Item& item : *field_) again << item->Text();
  EXPECT_EQ(again, (QStringList{"A", "B", "C"})) << "a loop left early does not move the next one on";
  // Iterator starts a pass again, wherever the cursor stood.
  ASSERT_TRUE(field_->MoveNext());
  // The first step lands on A and this one on B, so the finished loop before them did not leave
  // the cursor at the end.
  ASSERT_TRUE(field_->MoveNext());
  EXPECT_EQ(field_->Value(), B);
  // Iterator returns the field itself, put back before the first item. Reading Value there throws
  // until MoveNext has been called.
  EXPECT_EQ(&field_->Iterator(), field_);
  EXPECT_THROW(field_->Value(), fw::OutOfBoundsException);
  ASSERT_TRUE(field_->MoveNext());
  EXPECT_EQ(field_->Value(), A);
}

TEST_F(TagCollectionTest, ALoopThatRemovesItemsStopsAtTheNewEnd) {
  field_->Add(A, false);
  field_->Add(B, false);
  field_->Add(C, false);
  int visited = 0;
  for (const Item& item : *field_) {
    (void)item;
    // The loop must compare with the current length at every step. With the old length of 3 it
    // would go on to a third visit in an empty list.
    if (++visited == 2) field_->RemoveAll();
  }
  EXPECT_EQ(visited, 2);
}

// A removed item would otherwise keep reporting to a field that is gone.
TEST_F(TagCollectionTest, AnItemThatLeftTheListStopsReporting) {
  field_->Add(A, false);
  // The second entry matters: reporting must end with the last entry of an item, not with the
  // first one removed.
  field_->Add(A, false);
  field_->RemoveAt(0);
  A->Text("still");
  EXPECT_EQ(field_->reports, QStringList{"text"}) << "one entry is left, so it still reports";
  field_->Remove(A);
  A->Text("gone");
  EXPECT_EQ(field_->reports, QStringList{"text"});
  field_->Add(B, false);
  // B is still in the list when the field goes. The fixture's reference keeps B alive, so the
  // field must detach from it on destruction, or the next change would call into freed memory.
  delete field_;
  field_ = nullptr;
  B->Selected(true);  // the field is gone: nothing to report to
}

}  // namespace
