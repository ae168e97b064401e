// The search field's history, its inline completion from the history, Return
// and Tab in the hosted field, the hosted field's set-up and custom colours.

#include "SearchFieldSupport.h"

#include "framework/core/Exceptions.h"
#include "framework/graphics/ColorGroup.h"

#include <functional>

using searchtest::Probe;
using searchtest::SearchFieldTest;

namespace {

// ---------------------------------------------------------------------------
// History: a table of operations on an empty history
// ---------------------------------------------------------------------------

struct HistoryCase {
  // Becomes the generated test's name, so each row needs its own, built from letters, digits and
  // underscores only; gtest refuses anything else.
  const char* name;
  std::function<void(KestovaSearchField&)> act;
  // What History() reads back: newest entry first, joined by bare commas, so a space seen here
  // belongs to an entry.
  const char* expected;
};

class HistoryOps : public ::testing::TestWithParam<HistoryCase> {};

// Every row gets a field of its own that is never put on a window, so no entries leak between rows
// and the history has to work before any opening.
TEST_P(HistoryOps, ReadBackAsText) {
  KestovaSearchField f;
  GetParam().act(f);
  EXPECT_EQ(f.History(), GetParam().expected);
}

// Later additions land in front. " a , b " is split and trimmed, then a goes in and b on top of
// it, which reads "b,a". Entries added directly are kept as given: " a ", " a " and "" read back
// as ", a , a ", the leading comma following the empty newest entry.
const HistoryCase kHistoryCases[] = {
    {"Empty", [](KestovaSearchField&) {}, ""},
    {"VariadicNewestFirst", [](KestovaSearchField& f) { f.AddHistory("a", "b"); }, "b,a"},
    {"ArrayAsVariadic", [](KestovaSearchField& f) { f.AddHistory(std::vector<QString>{"a", "b"}); }, "b,a"},
    {"TextTrimmedAndReversed", [](KestovaSearchField& f) { f.History(" a , b "); }, "b,a"},
    {"TextKeepsEmptyPiece", [](KestovaSearchField& f) { f.History("a,,b"); }, "b,,a"},
    {"TextAddsOnTop", [](KestovaSearchField& f) { f.AddHistory("x"); f.History("a,b"); }, "b,a,x"},
    {"AddKeepsSpacesDuplicatesAndEmpty", [](KestovaSearchField& f) { f.AddHistory(" a ", " a ", ""); }, ", a , a "},
    {"InitialHistoryTwiceDoubles",
     [](KestovaSearchField& f) {
       // The second call adds to the history instead of replacing it, so the same two entries
       // stand twice.
       f.InitialHistory("a,b");
       f.InitialHistory("a,b");
     },
     "b,a,b,a"},
    {"RemoveIgnoresCaseAndTakesAll",
     [](KestovaSearchField& f) {
       // None of the three spellings equals the argument below, so an exact comparison would
       // remove nothing, and stopping at the first match would leave two behind.
       f.AddHistory("apple", "x", "APPLE", "Apple");
       f.RemoveHistory("aPPle");
     },
     "x"},
    {"ClearEmpties", [](KestovaSearchField& f) { f.AddHistory("a"); f.ClearHistory(); }, ""},
};

INSTANTIATE_TEST_SUITE_P(Table, HistoryOps, ::testing::ValuesIn(kHistoryCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A subclass's override of the list form takes part in the array form.
TEST(SearchFieldHistory, ArrayFormGoesThroughTheOverridableListForm) {
  // Overriding one AddHistory hides the base's other forms in this struct. The using-declaration
  // brings them back, and the call with a vector below needs it to reach the array form.
  struct Upper : KestovaSearchField {
    using KestovaSearchField::AddHistory;
    void AddHistory(const QStringList& values) override {
      QStringList upper;
      for (const QString& v : values) upper << v.toUpper();
      // The qualified name calls the base's version directly; an unqualified call would come back
      // to this override without end.
      KestovaSearchField::AddHistory(upper);
    }
  } f;
  f.AddHistory(std::vector<QString>{"a", "b"});
  EXPECT_EQ(f.History(), "B,A");
}

TEST_F(SearchFieldTest, InitialHistoryKeepsItsTextAndClearHistoryRaisesNothing) {
  sf->InitialHistory("a,b");
  EXPECT_EQ(sf->InitialHistory(), "a,b");
  Open();
  // Drops the "Opening" that Open has just logged, so an empty log at the end speaks for
  // ClearHistory alone.
  log.clear();
  sf->ClearHistory();
  EXPECT_EQ(sf->History(), "");
  EXPECT_TRUE(log.empty());
}

// ---------------------------------------------------------------------------
// Return
// ---------------------------------------------------------------------------

TEST_F(SearchFieldTest, ReturnMovesTheSearchToTheFrontOnceInItsOwnCase) {
  sf->AddSearchesToHistory(true);
  // Reads "APPLE,pear,apple" before Return. The search "Apple" then displaces both other spellings
  // and goes on top, leaving "Apple,pear".
  sf->AddHistory("apple", "pear", "APPLE");
  OpenFocused();
  sf->Text("Apple");
  // Setting the text raises TextChanged; it is dropped here so that the log holds only what Return
  // causes.
  log.clear();
  searchtest::Press(field(), Qt::Key_Return, "\r");
  EXPECT_EQ(sf->History(), "Apple,pear");
  EXPECT_EQ(log, (std::vector<std::string>{"EnterPressed"}));
}

struct ReturnCase {
  const char* name;
  bool addSearches;
  const char* text;
  const char* history;  // afterwards, from "b,a"
};

// SearchFieldTest is already a gtest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second test base.
class ReturnKey : public SearchFieldTest, public ::testing::WithParamInterface<ReturnCase> {};

// EnterPressed comes once in every row, also for an empty text. The history grows only if adding
// is switched on and there is a text: "c" on top of "b,a" gives "c,b,a".
TEST_P(ReturnKey, RaisesEnterPressedAndAddsOnlyANonEmptyTextWhenAsked) {
  sf->AddSearchesToHistory(GetParam().addSearches);
  sf->AddHistory("a", "b");
  OpenFocused();
  sf->Text(GetParam().text);
  log.clear();
  searchtest::Press(field(), Qt::Key_Return, "\r");
  EXPECT_EQ(sf->History(), GetParam().history);
  EXPECT_EQ(count("EnterPressed"), 1);
}

INSTANTIATE_TEST_SUITE_P(Table, ReturnKey,
                         ::testing::Values(ReturnCase{"EmptyText", true, "", "b,a"},
                                           ReturnCase{"NotAsked", false, "c", "b,a"},
                                           ReturnCase{"Asked", true, "c", "c,b,a"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Completion from the history "apple pie" (newest), "apple"
// ---------------------------------------------------------------------------

class Completion : public SearchFieldTest {
 protected:
  // "apple pie" is added last and so is the newest entry. Opening comes at the end because typing
  // needs the hosted editor, and OpenFocused also empties the log.
  void SetUp() override {
    SearchFieldTest::SetUp();
    sf->Autocomplete(true);
    sf->AddHistory("apple", "apple pie");
    OpenFocused();
  }
  // The start counts characters from 0, and a length of 0 means a bare caret at that place. After
  // "app" the rest of "apple pie" is selected: start 3, length 9 - 3 = 6.
  void ExpectText(const QString& text, int start, int length) {
    EXPECT_EQ(field()->Text(), text);
    EXPECT_EQ(field()->SelectionStart(), start);
    EXPECT_EQ(field()->SelectionLength(), length);
  }
};

// Both entries begin with "app" and the newer one wins. The first key already completes; each
// further key replaces the selected rest and the longer beginning is completed anew.
TEST_F(Completion, TypingCompletesFromTheNewestEntryWithTheRestSelected) {
  searchtest::Type(field(), "app");
  ExpectText("apple pie", 3, 6);
  // One TextChanged per key: the completion's own write is not reported again.
  EXPECT_EQ(count("TextChanged"), 3);
}

TEST_F(Completion, TypedCaseGivesWayToTheEntrysCase) {
  searchtest::Type(field(), "APP");
  ExpectText("apple pie", 3, 6);
}

// Accepting only drops the selection and moves the caret behind the ninth character. If the key
// were not consumed, Tab would carry the focus to another control.
TEST_F(Completion, TabAcceptsWithTheCaretAtTheEndAndIsConsumed) {
  searchtest::Type(field(), "app");
  searchtest::Press(field(), Qt::Key_Tab, "\t");
  ExpectText("apple pie", 9, 0);
  EXPECT_TRUE(field()->HasFocus());
}

// Backspace removes the selected rest and must not complete again, or the user could never get rid
// of it. Delete takes away the selected "e pie", and the remaining "appl" is completed at once, so
// the field looks as it did before the key.
TEST_F(Completion, BackspaceDropsTheCompletionAndDeleteCompletesAgain) {
  searchtest::Type(field(), "app");
  searchtest::Press(field(), Qt::Key_Backspace);
  ExpectText("app", 3, 0);
  searchtest::Type(field(), "l");
  ExpectText("apple pie", 4, 5);
  searchtest::Press(field(), Qt::Key_Delete);
  ExpectText("apple pie", 4, 5);
}

TEST_F(Completion, NoMatchAndCompletionOffLeaveTheTyping) {
  searchtest::Type(field(), "pe");
  ExpectText("pe", 2, 0);
  // Without this the second typing would be appended to "pe". Switching completion off also
  // withdraws AllowTabs from a field that is already open.
  field()->Text("");
  sf->Autocomplete(false);
  EXPECT_FALSE(field()->AllowTabs());
  searchtest::Type(field(), "app");
  ExpectText("app", 3, 0);
}

// ---------------------------------------------------------------------------
// The hosted field and custom colours
// ---------------------------------------------------------------------------

TEST_F(SearchFieldTest, OpeningMakesAHiddenTransparentFieldOnTheControlAndAnnouncesIt) {
  // Set while no hosted field exists yet, so opening has to carry the text over. Neither this call
  // nor the carrying over raises TextChanged, as the log check below shows.
  sf->Text("before");
  sf->Autocomplete(true);
  bool hiddenAtOpening = false;
  // Replaces the fixture's handler and therefore logs the name itself. The hosted field must
  // already exist when the event comes, since the handler asks it for its visibility.
  sf->Opening = [&] {
    log.push_back("Opening");
    hiddenAtOpening = !field()->Visible();
  };
  Open();
  ASSERT_NE(field(), nullptr);
  EXPECT_EQ(field()->Text(), "before");
  EXPECT_TRUE(field()->AllowTabs());
  EXPECT_TRUE(hiddenAtOpening);  // shown only with the focus
  EXPECT_EQ(field()->Parent(), static_cast<fw::ControlParent*>(sf));
  ASSERT_TRUE(field()->BackgroundColor());
  EXPECT_EQ(field()->BackgroundColor()->Value().Alpha(), 255);
  EXPECT_EQ(log, (std::vector<std::string>{"Opening"}));
  sf->Text("after");
  EXPECT_EQ(field()->Text(), "after");
  EXPECT_EQ(sf->Text(), "after");
}

struct MappedCase {
  fw::Color given, stored;
};

class ColourMapping : public ::testing::TestWithParam<MappedCase> {};

// Only opaque pure white and pure black move, by one step per channel: 255 becomes 254 and 0
// becomes 1. Black with an alpha of 10 stays as given.
TEST_P(ColourMapping, PureWhiteAndBlackAreNudged) {
  KestovaSearchField f;
  f.BackgroundColor(fw::New<fw::ColorGroup>(GetParam().given));
  f.TextColor(fw::New<fw::ColorGroup>(GetParam().given));
  EXPECT_EQ(f.BackgroundColor()->Value(), GetParam().stored);
  EXPECT_EQ(f.TextColor()->Value(), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ColourMapping,
    ::testing::Values(MappedCase{fw::Color::RGB(255, 255, 255), fw::Color::RGB(254, 254, 254)},
                      MappedCase{fw::Color::RGB(0, 0, 0), fw::Color::RGB(1, 1, 1)},
                      MappedCase{fw::Color::RGB(0, 0, 0, 10), fw::Color::RGB(0, 0, 0, 10)},
                      MappedCase{fw::Color::RGB(10, 20, 30), fw::Color::RGB(10, 20, 30)}));

TEST(SearchFieldColours, NilRaisesAndStoresNothing) {
  KestovaSearchField f;
  const auto red = fw::New<fw::ColorGroup>(fw::Color::RGB(255, 0, 0));
  f.BackgroundColor(red);
  // Nil raises instead of clearing the colour, so red survives in one property and the other
  // remains unset.
  EXPECT_THROW(f.BackgroundColor(nullptr), fw::NilObjectException);
  EXPECT_THROW(f.TextColor(nullptr), fw::NilObjectException);
  EXPECT_EQ(f.BackgroundColor(), red);
  EXPECT_FALSE(f.TextColor());
}

// Opening with custom colours while a group is still Nil completes: the
// field is placed, wired and announced, and keeps its default for that colour.
TEST_F(SearchFieldTest, OpeningWithCustomColoursAndANilGroupCompletes) {
  const auto blue = fw::New<fw::ColorGroup>(fw::Color::RGB(0, 0, 200));
  sf->TextColor(blue);
  sf->UseCustomColors(true);
  Open();
  ASSERT_NE(field(), nullptr);
  EXPECT_EQ(field()->Parent(), static_cast<fw::ControlParent*>(sf));
  EXPECT_EQ(field()->TextColor(), blue);
  // With custom colours on, the field does not get the transparent background it has otherwise;
  // nothing is put in place of the Nil group.
  EXPECT_FALSE(field()->BackgroundColor());
  EXPECT_EQ(log, (std::vector<std::string>{"Opening"}));
  sf->Text("x");
  EXPECT_EQ(count("TextChanged"), 1);  // wired
}

TEST_F(SearchFieldTest, SwitchingCustomColoursOnAppliesTheStoredGroupsAndOffKeepsThem) {
  Open();
  const auto grey = fw::New<fw::ColorGroup>(fw::Color::RGB(90, 90, 90));
  sf->BackgroundColor(grey);
  EXPECT_NE(field()->BackgroundColor(), grey);  // stored only
  sf->UseCustomColors(true);                    // TextColor still Nil: no error
  EXPECT_EQ(field()->BackgroundColor(), grey);
  // Switching off does not bring the earlier background back: grey stays on the hosted field.
  sf->UseCustomColors(false);
  EXPECT_EQ(field()->BackgroundColor(), grey);
  EXPECT_TRUE(TakeCaught().empty());
}

}  // namespace
