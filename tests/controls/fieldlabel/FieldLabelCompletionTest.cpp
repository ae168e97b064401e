// Completion of the attached text control from AutoCompleteValues (line and
// word mode, Tab, Backspace and Delete over a proposal, pastes, text set by
// code), DoSearch on Return and Enter, and TextChanged.

#include "FieldLabelTestSupport.h"

#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/values/Text.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QClipboard>
#include <QGuiApplication>

#include <QLineEdit>
#include <QTextEdit>
#include <QApplication>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace fieldlabeltest;

enum class Kind { Field, Area };

class CompletionTest : public FieldLabelTest {
 protected:
  // A field label with a text control attached, opened, the control focused.
  fw::DesktopTextControl* Attach(Kind kind = Kind::Field) {
    label = Add<LabelProbe>(10, 10, 300, kind == Kind::Area ? 80 : 30);
    if (kind == Kind::Field) text = Add<fw::DesktopTextField>(10, 100, 100, 22);
    else text = Add<fw::DesktopTextArea>(10, 100, 100, 60);
    label->Field(text);
    label->TextChanged = [this] { ++changes; };
    label->DoSearch = [this](const QString& t) { searches.push_back(t); };
    Open();
    text->SetFocus();
    return text;
  }
  void Expect(const QString& shown, int start, int length) {
    EXPECT_EQ(text->Text(), shown);
    EXPECT_EQ(text->SelectionStart(), start);
    EXPECT_EQ(text->SelectionLength(), length);
  }

  LabelProbe* label = nullptr;
  fw::DesktopTextControl* text = nullptr;
  int changes = 0;
  std::vector<QString> searches;
};

// ---------------------------------------------------------------------------
// A table of typed texts
// ---------------------------------------------------------------------------

struct Typed {
  const char* name;
  bool autoComplete;
  int mode;
  QStringList values;
  const char* typed;
  const char* shown;
  int start, length;  // the selection afterwards
};

class TypedCompletion : public CompletionTest, public ::testing::WithParamInterface<std::tuple<Kind, Typed>> {};

TEST_P(TypedCompletion, ProposesTheRestSelected) {
  const auto& [kind, c] = GetParam();
  Attach(kind);
  label->AutoComplete(c.autoComplete);
  label->AutoCompleteMode(c.mode);
  label->AutoCompleteValues = c.values;
  Type(text, c.typed);
  Expect(c.shown, c.start, c.length);
  // One TextChanged per key, the completion's own write not counted again.
  EXPECT_EQ(changes, int(QString(c.typed).size()));
}

const QStringList kFruit = {"apple", "apricot"};

INSTANTIATE_TEST_SUITE_P(
    BothKinds, TypedCompletion,
    ::testing::Combine(
        ::testing::Values(Kind::Field, Kind::Area),
        ::testing::Values(
            Typed{"Line", true, 0, kFruit, "ap", "apple", 2, 3},
            // The list's order alone decides; typing over the proposal proposes afresh.
            Typed{"LineFirstInList", true, 0, {"apricot", "apple"}, "ap", "apricot", 2, 5},
            Typed{"LineTypedOver", true, 0, {"apricot", "apple"}, "app", "apple", 3, 2},
            // Line mode writes the value's letter case, word mode keeps the typed one.
            Typed{"LineCase", true, 0, kFruit, "APP", "apple", 3, 2},
            Typed{"WordCase", true, 1, kFruit, "APP", "APPle", 3, 2},
            Typed{"WordAfterSpace", true, 1, kFruit, "red app", "red apple", 7, 2},
            Typed{"WordSpaceProposesNothing", true, 1, kFruit, "red ", "red ", 4, 0},
            // Only the word before the caret counts: "y" matches no value.
            Typed{"WordOfAValueWithASpace", true, 1, {"new york"}, "new y", "new y", 5, 0},
            Typed{"NoMatch", true, 0, kFruit, "ba", "ba", 2, 0},
            Typed{"OtherMode", true, 2, kFruit, "ap", "ap", 2, 0},
            Typed{"EmptyListLine", true, 0, {}, "ap", "ap", 2, 0},
            Typed{"EmptyListWord", true, 1, {}, "ap", "ap", 2, 0},
            Typed{"Off", false, 0, kFruit, "ap", "ap", 2, 0})),
    [](const auto& info) {
      return std::string(std::get<0>(info.param) == Kind::Field ? "Field_" : "Area_") + std::get<1>(info.param).name;
    });

// ---------------------------------------------------------------------------
// Keys over a proposal
// ---------------------------------------------------------------------------

class ProposalKeys : public CompletionTest, public ::testing::WithParamInterface<Kind> {
 protected:
  void SetUp() override {
    CompletionTest::SetUp();
    Attach(GetParam());
    label->AutoComplete(true);
    label->AutoCompleteValues = kFruit;
    Type(text, "ap");
    Expect("apple", 2, 3);
    changes = 0;
  }
};

// A key the frame keeps reaches neither the owner's KeyDown nor the editor.
TEST_P(ProposalKeys, TabAcceptsTheProposalAndIsKept) {
  int ownerTabs = 0;
  text->KeyDown = [&](const QString& key) {
    ownerTabs += key == "\t";
    return true;  // the owner keeps every key it sees
  };
  Press(text, Qt::Key_Tab, "\t");
  Expect("apple", 5, 0);
  EXPECT_EQ(ownerTabs, 0);
  // Nothing selected: the Tab goes on to the owner.
  Press(text, Qt::Key_Tab, "\t");
  EXPECT_EQ(ownerTabs, 1);
  EXPECT_EQ(text->Text(), "apple");
}

TEST_P(ProposalKeys, TabIsNotTakenWhenCompletionIsOff) {
  label->AutoComplete(false);
  int ownerTabs = 0;
  text->KeyDown = [&](const QString& key) {
    ownerTabs += key == "\t";
    return true;
  };
  Press(text, Qt::Key_Tab, "\t");
  EXPECT_EQ(ownerTabs, 1);
  Expect("apple", 2, 3);
}

TEST_P(ProposalKeys, BackspaceRemovesTheProposalForGood) {
  Press(text, Qt::Key_Backspace);
  Expect("ap", 2, 0);
  EXPECT_EQ(changes, 1);
}

TEST_P(ProposalKeys, DeleteBringsTheProposalBack) {
  Press(text, Qt::Key_Delete);
  Expect("apple", 2, 3);
  EXPECT_EQ(changes, 1);
}

TEST_P(ProposalKeys, APasteIsCompletedUnlessBackspaceCameJustBefore) {
  QGuiApplication::clipboard()->setText("apr");
  text->Text(QString());
  Press(text, Qt::Key_Right);
  text->SelectAll();
  if (auto* line = qobject_cast<QLineEdit*>(Editor(text))) line->paste();
  else static_cast<QTextEdit*>(Editor(text))->paste();
  Expect("apricot", 3, 4);

  text->Text(QString());
  Press(text, Qt::Key_Backspace);
  if (auto* line = qobject_cast<QLineEdit*>(Editor(text))) line->paste();
  else static_cast<QTextEdit*>(Editor(text))->paste();
  Expect("apr", 3, 0);
}

INSTANTIATE_TEST_SUITE_P(BothKinds, ProposalKeys, ::testing::Values(Kind::Field, Kind::Area),
                         [](const auto& info) { return info.param == Kind::Field ? "Field" : "Area"; });

// ---------------------------------------------------------------------------
// Text set by code is never completed
// ---------------------------------------------------------------------------

// Characters beyond the basic plane (two UTF-16 units each) before the
// caret or in the value: the proposal and its selection count characters.
struct PairCompletion {
  const char* name;
  int mode;
  QStringList values;
  QString start;  // set first; the caret at its end
  QString typed;  // then typed as the user types
  QString shown;
  int selStart, selLength;
};

class PairCompletions : public CompletionTest,
                        public ::testing::WithParamInterface<std::tuple<Kind, PairCompletion>> {};

TEST_P(PairCompletions, CountCharacters) {
  const auto& [kind, c] = GetParam();
  Attach(kind);
  label->AutoComplete(true);
  label->AutoCompleteMode(c.mode);
  label->AutoCompleteValues = c.values;
  text->Text(c.start);
  text->SelectionStart(fw::Length(c.start));
  // Each character one key through the window, a pair included.
  QWidget* editor = text->findChild<QLineEdit*>();
  if (!editor) editor = text->findChild<QTextEdit*>();
  ASSERT_TRUE(kestova::test::WaitFor([editor] { return QApplication::focusWidget() == editor; }));
  for (const QString& ch : fw::Split(c.typed, QString()))
    realinput::Key(editor, ch.at(0) >= u'a' && ch.at(0) <= u'z' ? Qt::Key_A + (ch.at(0).unicode() - u'a') : Qt::Key_unknown,
                   Qt::NoModifier, ch);
  Expect(c.shown, c.selStart, c.selLength);
}

INSTANTIATE_TEST_SUITE_P(
    BothKinds, PairCompletions,
    ::testing::Combine(
        ::testing::Values(Kind::Field, Kind::Area),
        ::testing::Values(
            PairCompletion{"LineLetters", 0, kFruit, "", "a", "apple", 1, 4},
            PairCompletion{"LineAValueWithAPair", 0, {QStringLiteral("\U0001F600apple")}, "",
                           QStringLiteral("\U0001F600"), QStringLiteral("\U0001F600apple"), 1, 5},
            PairCompletion{"LineAPairInTheRest", 0, {QStringLiteral("ap\U0001F600le")}, "", "a",
                           QStringLiteral("ap\U0001F600le"), 1, 4},
            PairCompletion{"WordAfterAPair", 1, kFruit, QStringLiteral("\U0001F600 "), "a",
                           QStringLiteral("\U0001F600 apple"), 3, 4},
            PairCompletion{"WordAfterTwoPairsAndAMark", 1, kFruit, QStringLiteral("\U0001F600e\u0301\U0001F601 "),
                           "a", QStringLiteral("\U0001F600e\u0301\U0001F601 apple"), 6, 4},
            PairCompletion{"WordWithAPairInIt", 1, {QStringLiteral("a\U0001F600b")}, "x ", "a",
                           QStringLiteral("x a\U0001F600b"), 3, 2})),
    [](const auto& info) {
      return std::string(std::get<0>(info.param) == Kind::Field ? "Field" : "Area") + std::get<1>(info.param).name;
    });

TEST_F(CompletionTest, TextSetByCodeStaysAsSet) {
  Attach();
  label->AutoComplete(true);
  label->AutoCompleteValues = kFruit;
  // The last key was a letter: before, code-set text was judged by it.
  Type(text, "x");
  label->Text("ap");
  Expect("ap", text->SelectionStart(), 0);
  text->Text("apr");
  EXPECT_EQ(text->Text(), "apr");
  label->AutoCompleteMode(1);
  label->Text("red ap");
  EXPECT_EQ(label->Text(), "red ap");
  // Each change is still reported.
  EXPECT_EQ(changes, 4);
}

// Word mode: only a space divides words, so after a line end the word
// reaches back to the previous line.
TEST_F(CompletionTest, WordModeInAnAreaReachesBackAcrossLineEnds) {
  Attach(Kind::Area);
  label->AutoComplete(true);
  label->AutoCompleteMode(1);
  label->AutoCompleteValues = kFruit;
  text->Text("fruit\n");
  text->SelectionStart(6);
  Type(text, "ap");
  Expect("fruit\nap", 8, 0);
}

// A word that goes on behind the caret is being edited: nothing is put
// into the middle of it.
TEST_F(CompletionTest, WordModeLeavesAWordBeingEditedAlone) {
  Attach();
  label->AutoComplete(true);
  label->AutoCompleteMode(1);
  label->AutoCompleteValues = {"append"};
  text->Text("apd");
  text->SelectionStart(2);
  Type(text, "p");
  Expect("appd", 3, 0);
  // Before a space it is completed, the rest put in at the caret.
  text->Text("ap red");
  text->SelectionStart(2);
  Type(text, "p");
  Expect("append red", 3, 3);
}

// ---------------------------------------------------------------------------
// DoSearch
// ---------------------------------------------------------------------------

struct Search {
  const char* name;
  Kind kind;
  int key;
  const char* before;
  const char* searched;
  const char* after;  // the text once the field has had the key
};

class SearchKeys : public CompletionTest, public ::testing::WithParamInterface<Search> {};

TEST_P(SearchKeys, ReturnAndEnterRaiseDoSearchWithTheTextBeforeTheKey) {
  const Search& s = GetParam();
  Attach(s.kind);
  label->AutoComplete(true);
  label->AutoCompleteValues = kFruit;
  text->Text(s.before);
  text->SelectionStart(int(QString(s.before).size()));
  Press(text, s.key, s.key == Qt::Key_Return ? "\r" : "\x03");
  ASSERT_EQ(searches.size(), 1u);
  EXPECT_EQ(searches[0], s.searched);
  EXPECT_EQ(text->Text(), s.after);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SearchKeys,
    ::testing::Values(Search{"FieldReturn", Kind::Field, Qt::Key_Return, "pear", "pear", "pear"},
                      Search{"FieldEnter", Kind::Field, Qt::Key_Enter, "pear", "pear", "pear"},
                      Search{"FieldEmpty", Kind::Field, Qt::Key_Return, "", "", ""},
                      // The area gets its line break after DoSearch.
                      Search{"AreaReturn", Kind::Area, Qt::Key_Return, "red\npear", "red\npear", "red\npear\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CompletionTest, DoSearchGetsAProposalStillSelected) {
  Attach();
  label->AutoComplete(true);
  label->AutoCompleteValues = kFruit;
  Type(text, "ap");
  Press(text, Qt::Key_Return, "\r");
  ASSERT_EQ(searches.size(), 1u);
  EXPECT_EQ(searches[0], "apple");
}

}  // namespace
