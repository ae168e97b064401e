// The combo box (typed and chosen text, the chosen row, completion), the
// text field's digit mask and the pop-up menu's choice of a row that does
// not exist.

#include "UiTestHelpers.h"

#include "framework/core/Exceptions.h"
#include "framework/ui/DesktopChoiceControls.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopTextField.h"

#include <QComboBox>
#include <QLineEdit>
#include <string>
#include <vector>

using namespace fw;
using uitest::WindowTest;

namespace {

// Types each character of text into the editor (Qt's key codes of the
// printable ASCII characters are their upper-case codes).
void Type(QWidget* editor, const QString& text) {
  // The key code and the text differ on purpose: for 'a' the code is 0x41 (Qt::Key_A) while the
  // text stays "a". Digits, '-' and the space pass through toUpper unchanged, so the mask tests
  // can type them too.
  for (const QChar c : text) uitest::Key(editor, c.toUpper().unicode(), c);
}

// ---- Combo box --------------------------------------------------------------------------

class ComboBox : public WindowTest {
 protected:
  // GoogleTest skips the test body after a fatal failure here, so the tests use native and its
  // line edit without checking them again.
  void SetUp() override {
    combo = NewWindow()->AddNew<DesktopComboBox>();
    combo->InitialValue(QStringLiteral("One\nTwo\nThree"));
    native = combo->findChild<QComboBox*>();
    ASSERT_NE(native, nullptr);
    ASSERT_NE(native->lineEdit(), nullptr) << "an editable box";
    // Both handlers are attached after the rows are in place, so nothing from the set-up reaches
    // the log. The entry reads the text back from the combo, which shows that the new text is
    // already stored when the event is raised.
    combo->TextChanged = [this] { log.push_back("Text " + combo->Text().toStdString()); };
    combo->SelectionChanged = [this](const Ref<DesktopMenuItem>& item) {
      // The item is null when the choice is cleared, so it has to be tested before its text is
      // read.
      log.push_back("Selection " + (item ? item->Text().toStdString() : std::string("(none)")));
    };
  }
  DesktopComboBox* combo = nullptr;
  // Qt's own box inside combo, found among its children. Tests act on it as the user would and
  // compare it with what combo reports.
  QComboBox* native = nullptr;
  std::vector<std::string> log;
};

TEST_F(ComboBox, TypingRaisesTextChangedPerCharacterAndLeavesTheChoiceAlone) {
  combo->SelectedRowIndex(0);
  log.clear();
  // With "One" selected, the first character replaces it; otherwise the typed letters would join
  // the old text and the log could not read "a", then "ab".
  native->lineEdit()->selectAll();
  Type(native->lineEdit(), "ab");
  EXPECT_EQ(combo->Text(), "ab");
  EXPECT_EQ(log, (std::vector<std::string>{"Text a", "Text ab"}));
  EXPECT_EQ(combo->SelectedRowIndex(), 0) << "typing chooses no row";
}

TEST_F(ComboBox, ChoosingInCodeOrByTheUserRaisesTextThenSelection) {
  EXPECT_EQ(combo->SelectedRowIndex(), -1);
  EXPECT_EQ(combo->Text(), "");
  combo->SelectedRowIndex(1);
  combo->SelectedRowIndex(1);  // already chosen: nothing
  EXPECT_EQ(combo->Text(), "Two");
  EXPECT_EQ(native->currentText(), "Two") << "the field shows the choice";
  native->setCurrentIndex(2);  // as the user's choice arrives
  EXPECT_EQ(combo->SelectedRowIndex(), 2);
  // Clearing the choice raises Selection with no item but no Text, since the text stays "Three".
  combo->SelectedRowIndex(-1);
  EXPECT_EQ(combo->Text(), "Three") << "no row chosen keeps the text";
  EXPECT_EQ(native->currentText(), "Three");
  // With three rows the valid indices are 0 to 2, and -1 means no row. 3 and -2 lie just outside
  // both ends and must be ignored without an exception or an event.
  for (int missing : {3, -2}) combo->SelectedRowIndex(missing);
  EXPECT_EQ(combo->SelectedRowIndex(), -1) << "rows that do not exist change nothing";
  // Seven assignments leave five entries: two for row 1, two for row 2 and one for the clearing.
  // The repeated row 1 and the two missing rows add none.
  EXPECT_EQ(log, (std::vector<std::string>{"Text Two", "Selection Two", "Text Three", "Selection Three",
                                           "Selection (none)"}));
}

TEST_F(ComboBox, ChoosingARowWithTheTypedTextRaisesOnlySelection) {
  combo->Text(QStringLiteral("Two"));
  combo->Text(QStringLiteral("Two"));  // equal: nothing
  // The text is already "Two", so choosing that row changes the choice alone and Text is not
  // raised a second time.
  combo->SelectedRowIndex(1);
  EXPECT_EQ(log, (std::vector<std::string>{"Text Two", "Selection Two"}));
}

TEST_F(ComboBox, RowsComeAndGoWithoutEvents) {
  combo->SelectedRowIndex(0);
  log.clear();
  combo->AddRow(QStringLiteral("Four"), Variant(int64_t(4)));
  EXPECT_EQ(combo->RowCount(), 4);
  EXPECT_EQ(combo->LastAddedRowIndex(), 3);
  EXPECT_EQ(combo->RowAt(3)->Tag().IntegerValue(), 4);
  EXPECT_EQ(combo->SelectedRowIndex(), 0) << "adding keeps the choice";
  // Row 0 was chosen, so this also drops the choice to -1. The empty log checked below shows that
  // even this change raises no Selection event.
  combo->RemoveAllRows();
  EXPECT_EQ(combo->RowCount(), 0);
  EXPECT_EQ(combo->SelectedRowIndex(), -1);
  EXPECT_EQ(combo->Text(), "One") << "the text is kept";
  EXPECT_EQ(native->count(), 0);
  EXPECT_EQ(native->currentText(), "One");
  combo->SelectedRowIndex(0);  // no rows: nothing
  EXPECT_TRUE(log.empty());
  // Reading a missing row throws, whereas choosing one, as just above, is ignored.
  EXPECT_THROW(combo->RowTextAt(0), OutOfBoundsException);
}

TEST_F(ComboBox, ReturnNeverAddsTheTypedTextAsARow) {
  native->lineEdit()->selectAll();
  Type(native->lineEdit(), "x");
  // An editable QComboBox inserts the typed text as a new row on Return unless its insert policy
  // forbids it. Both counts are checked because such a row could appear in Qt's box without combo
  // knowing of it.
  uitest::Key(native->lineEdit(), Qt::Key_Return, "\r");
  EXPECT_EQ(combo->RowCount(), 3);
  EXPECT_EQ(native->count(), 3);
}

// The parameter is the value given to AllowAutoComplete.
class ComboCompletion : public ComboBox, public ::testing::WithParamInterface<bool> {};

TEST_P(ComboCompletion, CompletesTypedTextFromTheRowsOnlyWhenAllowed) {
  EXPECT_FALSE(combo->AllowAutoComplete()) << "off at first";
  combo->AllowAutoComplete(GetParam());
  // The editor completes only while it has the focus.
  ASSERT_TRUE(ShowActive(combo->Window()));
  combo->SetFocus();
  // Focus arrives through the event loop, so the typing has to wait for it.
  ASSERT_TRUE(uitest::WaitUntil([this] { return native->lineEdit()->hasFocus(); }));
  // "Th" fits only "Three" among the rows, as "Two" parts from it at the second letter. With
  // completion on, the text becomes the whole row's, yet no row counts as chosen.
  Type(native->lineEdit(), "Th");
  EXPECT_EQ(combo->Text(), GetParam() ? "Three" : "Th");
  EXPECT_EQ(combo->SelectedRowIndex(), -1);
}

INSTANTIATE_TEST_SUITE_P(AllowAutoComplete, ComboCompletion, ::testing::Bool());

// ---- Validation mask --------------------------------------------------------------------

struct MaskCase {
  const char* name;
  const char* mask;
  const char* typed;
  // What Text() must return once all of typed has been sent, key by key.
  const char* shown;
};

class ValidationMask : public WindowTest, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(ValidationMask, KeepsOnlyWhatTheMaskAllows) {
  const MaskCase& c = GetParam();
  auto* field = NewWindow()->AddNew<DesktopTextField>();
  field->ValidationMask(QString::fromLatin1(c.mask));
  EXPECT_EQ(field->ValidationMask(), QString::fromLatin1(c.mask));
  auto* editor = field->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  // A refused key does not stop the ones after it: for "4x5" under "##", the 4 is taken, the x
  // dropped and the 5 fills the second place, giving "45".
  Type(editor, QString::fromLatin1(c.typed));
  EXPECT_EQ(field->Text(), QString::fromLatin1(c.shown));
}

INSTANTIATE_TEST_SUITE_P(
    Masks, ValidationMask,
    ::testing::Values(MaskCase{"LetterRefused", "##", "a", ""},
                      MaskCase{"ThirdDigitRefused", "##", "123", "12"},
                      MaskCase{"OnlyTheDigitsKept", "##", "4x5", "45"},
                      MaskCase{"OneDigitIsEnough", "##", "7", "7"},
                      MaskCase{"LiteralsStandForThemselves", "#-#", "1-2", "1-2"},
                      MaskCase{"NoMaskTakesAnything", "", "a1 b", "a1 b"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowTest, ClearingTheMaskTakesAnyTextAgain) {
  auto* field = NewWindow()->AddNew<DesktopTextField>();
  field->ValidationMask(QStringLiteral("##"));
  // A null string removes the mask, just as the empty one in the table above means no mask.
  field->ValidationMask(QString());
  auto* editor = field->findChild<QLineEdit*>();
  Type(editor, "ab");
  EXPECT_EQ(field->Text(), "ab");
  // Nothing of the mask is left: letters past its two places, all acceptable.
  Type(editor, "cd1");
  EXPECT_EQ(field->Text(), "abcd1");
  // A leftover mask or validator could let the text stand and still mark it as unacceptable, which
  // comparing the text alone would miss.
  EXPECT_TRUE(editor->hasAcceptableInput());
}

// ---- Pop-up menu ------------------------------------------------------------------------

TEST_F(WindowTest, PopupMenuRowZeroOfAnEmptyMenuRaisesNothingAndAValidRowOnce) {
  auto* menu = NewWindow()->AddNew<DesktopPopupMenu>();
  int events = 0;
  menu->SelectionChanged = [&](const Ref<DesktopMenuItem>&) { ++events; };
  // Row 0 is the first row of a filled menu but does not exist here, so the call must neither
  // throw nor move the choice from -1.
  EXPECT_NO_THROW(menu->SelectedRowIndex(0));
  EXPECT_EQ(menu->SelectedRowIndex(), -1);
  EXPECT_EQ(events, 0);
  menu->AddAllRows({QStringLiteral("Regular"), QStringLiteral("Solid")});
  menu->SelectedRowIndex(0);
  EXPECT_EQ(events, 1);
  EXPECT_EQ(menu->SelectedRowText(), "Regular");
}

}  // namespace

namespace {

// ---- Segmented button --------------------------------------------------------------------

TEST(SegmentedButton, APressRaisesPressedWithItsIndex) {
  // The button has no window and is never shown; Press has to work without either.
  DesktopSegmentedButton button;
  button.AddSegment(New<Segment>(QStringLiteral("Print"), 73));
  button.AddSegment(New<Segment>(QStringLiteral("PDF"), 73));
  std::vector<int> pressed;
  button.Pressed = [&pressed](int index) { pressed.push_back(index); };
  button.Press(1);
  button.Press(0);
  EXPECT_EQ(pressed, (std::vector<int>{1, 0}));
  // Two segments make 0 and 1 the valid indices. The unchanged size below shows that Pressed is
  // not raised before the throw.
  EXPECT_THROW(button.Press(2), OutOfBoundsException);
  EXPECT_THROW(button.Press(-1), OutOfBoundsException);
  EXPECT_EQ(pressed.size(), 2u);
}

}  // namespace
