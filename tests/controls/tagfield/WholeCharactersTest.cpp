// The tag field's search with characters beyond the basic plane (two
// UTF-16 units each): the threshold counts characters, and the pop-up's
// caret, one character after the search field's, never stands between the
// halves of one.

#include "TagFieldTestSupport.h"
#include "WholeCharacterSteps.h"

#include "controls/tagfield/KestovaTagContainer.h"
#include "tests/support/ControlTest.h"

#include <QClipboard>
#include <QGuiApplication>

#include <ostream>
#include <string>

namespace {

using tagcharacters::kGrin;
using tagfieldtest::TagFieldProbe;

const QString kBeam = QStringLiteral("\U0001F601");
// Two characters to these tests, the letter and its combining mark, although they draw as one. The
// tables below count and step over them separately.
const QString kAcute = QStringLiteral("e\u0301");

class TagCharacters : public kestova::test::ControlTest {
 protected:
  TagFieldProbe* MakeField() {
    auto* field = new TagFieldProbe;
    field->Left(20);
    field->Top(14);
    field->Width(560);
    field->Height(35);
    window_->AddControl(field);
    return field;
  }
};

// One search: `typed` goes in key by key, then `pasted` in one step unless it is empty.
struct ThresholdRow {
  const char* name;
  int threshold;
  QString typed;
  QString pasted;  // after the keys, by Control+V
  QString text;    // the search text then
  bool shown;
  // GoogleTest finds this by argument lookup and prints the row's name in messages instead of its
  // raw bytes.
  friend void PrintTo(const ThresholdRow& r, std::ostream* os) { *os << r.name; }
};

class Threshold : public TagCharacters, public ::testing::WithParamInterface<ThresholdRow> {};

TEST_P(Threshold, CountsCharacters) {
  const ThresholdRow& r = GetParam();
  TagFieldProbe* field = MakeField();
  field->SearchThreshold(r.threshold);
  Open();
  ASSERT_TRUE(earlykeys::FocusTheSearch(*field));
  tagcharacters::TypeKeys(field->SearchField(), r.typed);
  if (!r.pasted.isEmpty()) {
    QGuiApplication::clipboard()->setText(r.pasted);
    realinput::Key(earlykeys::EditorOf(field->SearchField()), Qt::Key_V, Qt::ControlModifier, "\x16");
  }
  EXPECT_EQ(field->SearchField()->Text(), r.text);
  EXPECT_TRUE(testsupport::SavesWhole(field->SearchField()->Text()));
  KestovaTagPopup* popup = field->popup();
  // A pop-up that does not exist counts as not shown, so the rows that expect false hold either
  // way.
  EXPECT_EQ(popup && popup->IsShown, r.shown);
}

// Units and characters differ here: `kGrin` is two units but one character, so a threshold of 2
// keeps the pop-up away, and two pairs (four units) still fall short of 3. `kAcute + kGrin` is e,
// mark and pair, which makes 3. The lone half is dropped on pasting, leaving "ab", two characters
// under a threshold of 3.
INSTANTIATE_TEST_SUITE_P(
    Table, Threshold,
    ::testing::Values(ThresholdRow{"APairIsOneCharacter", 2, kGrin, "", kGrin, false},
                      ThresholdRow{"TwoPairsAreTwo", 2, kGrin + kBeam, "", kGrin + kBeam, true},
                      ThresholdRow{"TwoPairsBelowThree", 3, kGrin + kBeam, "", kGrin + kBeam, false},
                      ThresholdRow{"APairAfterACombiningMark", 3, kAcute + kGrin, "", kAcute + kGrin, true},
                      ThresholdRow{"APairPasted", 3, "a", kGrin + "b", "a" + kGrin + "b", true},
                      ThresholdRow{"ALoneHalfPastedIsNoCharacter", 3, "a", QString(QChar(0xD83D)) + "b", "ab", false},
                      ThresholdRow{"LettersBelowTheThreshold", 3, "ab", "", "ab", false},
                      ThresholdRow{"LettersAtTheThreshold", 3, "abc", "", "abc", true}),
    [](const auto& info) { return std::string(info.param.name); });

struct CaretRow {
  const char* name;
  QString first;
  QString expected;
  friend void PrintTo(const CaretRow& r, std::ostream* os) { *os << r.name; }
};

class PopupCaret : public TagCharacters, public ::testing::WithParamInterface<CaretRow> {};

TEST_P(PopupCaret, StandsAfterTheWholeCharacterAndTheTagKeepsIt) {
  const CaretRow& r = GetParam();
  TagFieldProbe* field = MakeField();
  // One character has to open the pop-up, since the "APair" and "ALetter" rows type no more than
  // that at first.
  field->SearchThreshold(1);
  Open();
  KestovaTagContainer* container = field->popupContainer();
  ASSERT_NE(container, nullptr);
  fw::DesktopTextField* typed = container->txtSearch();
  // The pop-up is passed as a function so that each step asks the field anew; it may still be null
  // before the first key. A step that fails answers its reason, such as "no pop-up", which then
  // shows up in the comparison below.
  const QString text =
      tagcharacters::TypedAfterTheCaretCameBack(
      *field, [field] { return field->popup(); }, typed, r.first, [this] { Advance(200); });
  EXPECT_EQ(text, r.expected);
  EXPECT_EQ(field->SearchField()->Text(), r.expected);
  // Return makes the tag of the whole text.
  field->events.clear();
  realinput::Key(earlykeys::EditorOf(typed), Qt::Key_Return, Qt::NoModifier, "\r");
  // Comparing the whole list also proves that Return raised no other recorded event, such as
  // "selection" or "failed:".
  EXPECT_EQ(field->events, QStringList{"added:" + r.expected});
  ASSERT_FALSE(field->Items.empty());
  EXPECT_TRUE(testsupport::SavesWhole(field->Items.back()->Text()));
}

// For "TwoPairs", Home and "a" leave the field's caret after the a; the pop-up's caret stands one
// character on, behind `kGrin`, so "b" lands between the pairs. After a combining mark, that one
// character is the e alone, so "b" parts it from its mark.
INSTANTIATE_TEST_SUITE_P(Table, PopupCaret,
                         ::testing::Values(CaretRow{"APair", kGrin, "a" + kGrin + "b"},
                                           CaretRow{"TwoPairs", kGrin + kBeam, "a" + kGrin + "b" + kBeam},
                                           CaretRow{"APairAfterACombiningMark", kAcute + kGrin,
                                                    "a" + QStringLiteral("e") + "b" + QStringLiteral("\u0301") + kGrin},
                                           CaretRow{"ALetter", "x", "axb"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
