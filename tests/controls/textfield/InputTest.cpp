// The editing side of the text field: where the hosted input sits, the
// focus hand-off, keys, completion and the text area's character limit.

#include "TextFieldTestSupport.h"

#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "framework/core/System.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopWindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

#include <functional>

using namespace textfieldtest;
using fw::DesktopTextControl;

namespace {

// One line of the application font, as the field measures it.
double LineHeight() {
  // Measured at 1 whatever scale a test paints at, so the expected line height is the same in both
  // runs and only pad grows with the scale.
  auto p = KestovaSuite::MeasuringPicture(1);
  p->Graphics().FontName("System");
  p->Graphics().FontSize(0);
  return p->Graphics().TextHeight();
}

// ---------------------------------------------------------------------------
// Placement, at scale factors 1 and 2 (pad is 4 points per unit of scale)
// ---------------------------------------------------------------------------

class Placement : public TextFieldTest, public ::testing::WithParamInterface<double> {
 protected:
  // Paints the field at the scale; the input is placed right after.
  DesktopTextControl* Placed() {
    // The image is dropped: painting is what places the input. After any change to the field, call
    // this again before reading the input's geometry.
    Render(field, GetParam());
    return field->InputControl();
  }
};

// Traced at scale 2: pad is 8 and the icon column 16 + 8 = 24, so the input starts at 20 + 24 + 4
// = 48 and is 250 - 12 - 8 - 24 - 8 = 198 wide. The last 4 in Left does not grow with the scale.
// Each extent is truncated once, after the whole sum, so rounding the parts one by one could be
// off by a point.
TEST_P(Placement, IconLeftAndClearButtonAsInTheWorkedExample) {
  const double s = GetParam(), pad = 4 * s, th = LineHeight();
  MakeField();
  field->Icon(fw::New<fw::Picture>(16, 16));
  field->HasClearButton(true);
  field->Text("some text");
  Open();
  DesktopTextControl* in = Placed();
  const int offset = fw::TruncToInt(16 + pad);
  EXPECT_EQ(in->Left(), 20 + offset + 4);                                  // 44 at scale 1
  EXPECT_EQ(in->Width(), fw::TruncToInt(250 - 12 - pad - (16 + pad) - pad));  // 210 at scale 1
  EXPECT_EQ(in->Height(), fw::TruncToInt(th + 4 - 2));
  // One line is centred in the field's 28 points. With a line height of 16 this gives 40 + 6 + 1 =
  // 47, and the height above is 18.
  EXPECT_EQ(in->Top(), fw::TruncToInt(40 + (28 - th) / 2 + 1));
}

TEST_P(Placement, TheIconMovedRightShortensLeftAtTheSameWidth) {
  const double pad = 4 * GetParam();
  MakeField();
  field->Icon(fw::New<fw::Picture>(16, 16));
  Open();
  DesktopTextControl* in = Placed();
  const int left = in->Left(), width = in->Width();
  field->IconPosition(KestovaTextField::IconPositions::Right);
  // Paints again so that the new icon position takes effect; the pointer held in the test still
  // names the same input.
  Placed();
  // The icon column no longer lies before the input, so Left drops by 20 at scale 1 and by 24 at
  // scale 2. The width stays because the column is still taken off, now on the other side.
  EXPECT_EQ(in->Left(), left - fw::TruncToInt(16 + pad));
  EXPECT_EQ(in->Width(), width);
}

TEST_P(Placement, AMenuNarrowsTheInputByItsStrip) {
  const double pad = 4 * GetParam();
  OpenField();
  DesktopTextControl* in = Placed();
  const int width = in->Width();
  field->Menu(fw::New<fw::DesktopMenuItem>());
  Placed();
  // The strip is 12 wide with a pad on either side: 20 at scale 1, 28 at scale 2.
  EXPECT_EQ(in->Width(), width - fw::TruncToInt(12 + 2 * pad));
}

TEST_P(Placement, ATextAreaFillsTheFieldLessFourAtTopAndBottom) {
  MakeField();
  field->Multiline(true);
  field->Height(80);
  Open();
  DesktopTextControl* in = Placed();
  // Multiline swaps the hosted input, so InputControl has to answer the text area here and not the
  // single line.
  EXPECT_EQ(in, static_cast<DesktopTextControl*>(Area()));
  EXPECT_EQ(in->Top(), 40 + 4);
  EXPECT_EQ(in->Height(), 80 - 8);
  EXPECT_EQ(in->Left(), 20 + 4);
}

INSTANTIATE_TEST_SUITE_P(Scales, Placement, ::testing::Values(1.0, 2.0));

// ---------------------------------------------------------------------------
// Focus and keys, with a control before and after the field
// ---------------------------------------------------------------------------

class Keys : public TextFieldTest {
 protected:
  // The three controls are added in tab order, which the Tab and Shift+Tab cases depend on. The
  // handlers are attached before the window opens.
  void SetUp() override {
    TextFieldTest::SetUp();
    before = Add<fw::DesktopTextField>(20, 5, 100, 22);
    MakeField();
    after = Add<fw::DesktopTextField>(20, 80, 100, 22);
    // Records the key before deciding, so a consumed key is in downs as well. Answering true marks
    // the key as handled by the owner and keeps it out of the text.
    field->KeyDown = [this](const QString& key) {
      downs.push_back(key);
      return consume && key == QStringLiteral("x");
    };
    field->KeyUp = [this](const QString& key) { ups.push_back(key); };
    field->TextChanged = [this] { ++changes; };
    Open();
  }
  fw::DesktopUIControl* Focused() const { return window_->Focus(); }

  fw::DesktopTextField* before = nullptr;
  fw::DesktopTextField* after = nullptr;
  bool consume = false;
  std::vector<QString> downs, ups;
  int changes = 0;
};

TEST_F(Keys, TheFocusGoesOnToTheInputAndBothFocusEventsReachTheOwner) {
  int received = 0, lost = 0;
  field->FocusReceived = [&] { ++received; };
  field->FocusLost = [&] { ++lost; };
  Focus();
  EXPECT_EQ(Focused(), static_cast<fw::DesktopUIControl*>(Single()));
  EXPECT_TRUE(Single()->Visible());
  EXPECT_TRUE(field->hasFocus_);
  // Leaving hides the input again. Both counts are read after this step, so a hand-off from field
  // to input that was wrongly reported as a loss or a second arrival would show up as 2.
  after->SetFocus();
  EXPECT_FALSE(Single()->Visible());
  EXPECT_FALSE(field->hasFocus_);
  EXPECT_EQ(received, 1);
  EXPECT_EQ(lost, 1);
}

TEST_F(Keys, AReadOnlyFieldKeepsTheFocusAndItsInputHidden) {
  // Set before the focus arrives, since that is when the field decides whether to pass it on to
  // the input.
  field->ReadOnly(true);
  Focus();
  EXPECT_EQ(Focused(), static_cast<fw::DesktopUIControl*>(field));
  EXPECT_FALSE(Single()->Visible());
}

struct KeyCase {
  const char* name;
  bool consume;  // the owner's KeyDown answers True for "x"
  int key;
  const char* text;
  Qt::KeyboardModifiers mods;
  const char* focused;  // "field" (its input), "before" or "after"
  const char* textAfter;
  int keyUps;           // KeyUp events the owner receives
};

class KeyTable : public Keys, public ::testing::WithParamInterface<KeyCase> {};

// With "ab" in the field, an "x" the owner consumes leaves "ab" and gives one KeyUp, while a "y"
// it leaves is typed at the end, giving "aby" and no KeyUp.
TEST_P(KeyTable, OneKeyGivesItsOneResult) {
  const KeyCase& c = GetParam();
  Focus();
  field->Text("ab");
  changes = 0;
  consume = c.consume;
  Type(Single(), c.key, c.text, c.mods);
  ASSERT_FALSE(downs.empty());
  // An empty text in the table stands for Tab or Shift+Tab, both of which reach the owner as
  // character 9. A new row with another textless key would need its own expectation here.
  EXPECT_EQ(downs.back(), c.text[0] ? QString(c.text) : QString(QChar(9)));
  const std::string focused = c.focused;
  // The casts bring the three control types to one base class, which the conditional operator
  // needs.
  fw::DesktopUIControl* expected = focused == "before" ? static_cast<fw::DesktopUIControl*>(before)
                                   : focused == "after" ? static_cast<fw::DesktopUIControl*>(after)
                                                        : static_cast<fw::DesktopUIControl*>(Single());
  EXPECT_EQ(Focused(), expected);
  EXPECT_EQ(field->Text(), c.textAfter);
  EXPECT_EQ(int(ups.size()), c.keyUps);
}

INSTANTIATE_TEST_SUITE_P(
    SingleLine, KeyTable,
    ::testing::Values(
        KeyCase{"ReturnIsConsumedAfterTheOwnersKeyDown", false, Qt::Key_Return, "\r",
                Qt::NoModifier, "field", "ab", 0},
        KeyCase{"AKeyTheOwnerConsumesComesBackAsKeyUp", true, Qt::Key_X,
                "x", Qt::NoModifier, "field", "ab", 1},
        KeyCase{"AKeyTheOwnerLeavesIsTypedWithoutKeyUp", false, Qt::Key_Y, "y", Qt::NoModifier,
                "field", "aby", 0},
        KeyCase{"TabMovesOn", false, Qt::Key_Tab, "", Qt::NoModifier, "after", "ab", 0},
        KeyCase{"ShiftTabLandsOnTheControlBeforeTheField", false, Qt::Key_Backtab, "",
                Qt::ShiftModifier, "before", "ab", 0}),
    [](const auto& info) { return std::string(info.param.name); });


// ---------------------------------------------------------------------------
// Completion
// ---------------------------------------------------------------------------

class Completion : public Keys {
 protected:
  void SetUp() override {
    Keys::SetUp();
    // The order of the list matters: "be" fits both Berlin and Bern, and the earlier one is
    // proposed.
    field->AutocompleteValues("Berlin,Bern,Bonn");
    field->Autocomplete(true);
    Focus();
  }
  QString Selected() const { return Single()->SelectedText(); }
};

// Each keystroke replaces the selected rest and completes afresh. After "be" the rest is "rlin";
// "r" still gives Berlin, and "n" makes "Bern", a whole value with nothing left to select.
TEST_F(Completion, TypedLettersTakeTheFirstMatchingValueWithTheRestSelected) {
  TypeText(Single(), "be");
  EXPECT_EQ(field->Text(), "Berlin");  // the stored letters win
  EXPECT_EQ(Selected(), "rlin");
  EXPECT_TRUE(field->autocompleteActive_);
  EXPECT_EQ(changes, 2);  // one per keystroke: the completion's write is part of it
  TypeText(Single(), "rn");
  EXPECT_EQ(field->Text(), "Bern");
  EXPECT_EQ(Selected(), "");
  EXPECT_EQ(changes, 4);
}

// Backspace deletes the selected "rlin" and must not complete again, or the proposal could not be
// removed that way. Delete takes "lin" off "Ber", and the completion puts it straight back.
TEST_F(Completion, BackspaceRemovesTheProposalAndDeleteProposesItAgain) {
  TypeText(Single(), "be");
  Type(Single(), Qt::Key_Backspace, QString(QChar(8)));
  EXPECT_EQ(field->Text(), "Be");
  EXPECT_EQ(Selected(), "");
  TypeText(Single(), "r");
  ASSERT_EQ(field->Text(), "Berlin");
  Type(Single(), Qt::Key_Delete, QString(QChar(127)));
  EXPECT_EQ(field->Text(), "Berlin");
  EXPECT_EQ(Selected(), "lin");
}

TEST_F(Completion, TabAcceptsAPendingCompletionAndASecondTabMovesOn) {
  TypeText(Single(), "bo");
  ASSERT_EQ(Selected(), "nn");
  Type(Single(), Qt::Key_Tab);
  EXPECT_EQ(Focused(), static_cast<fw::DesktopUIControl*>(Single()));
  // Accepting puts the caret behind the last letter of "Bonn" with nothing selected. The pending
  // flag is cleared too, which lets the next Tab leave the field.
  EXPECT_EQ(Single()->SelectionStart(), 4);
  EXPECT_EQ(Single()->SelectionLength(), 0);
  EXPECT_FALSE(field->autocompleteActive_);
  Type(Single(), Qt::Key_Tab);
  EXPECT_EQ(Focused(), static_cast<fw::DesktopUIControl*>(after));
}

TEST_F(Completion, OffOrNoMatchLeavesTheTextAndStillReportsEachChange) {
  TypeText(Single(), "x");
  EXPECT_EQ(field->Text(), "x");
  field->Autocomplete(false);
  Single()->Text("");
  // Reset after the clearing above, so that just the typed letter is counted.
  changes = 0;
  TypeText(Single(), "b");
  EXPECT_EQ(field->Text(), "b");
  EXPECT_EQ(changes, 1);
}

// ---------------------------------------------------------------------------
// The text area's character limit
// ---------------------------------------------------------------------------

class AreaLimit : public Keys {
 protected:
  void SetUp() override {
    Keys::SetUp();
    // The hook is shared by the process and captures this fixture, so the previous one is kept for
    // TearDown to put back.
    previousBeep = fw::System::SetBeepHook([this] { ++beeps; });
    // Switched before Focus, so the focus lands in the text area.
    field->Multiline(true);
    field->MaximumCharactersAllowed(5);
    Focus();
  }
  void TearDown() override {
    // Restored first, because a beep after the fixture is gone would call into a destroyed object.
    fw::System::SetBeepHook(previousBeep);
    Keys::TearDown();
  }
  std::function<void()> previousBeep;
  int beeps = 0;
};

struct LimitKey {
  const char* name;
  int key;
  const char* text;
  bool beeps;
};

class AreaLimitKeys : public AreaLimit, public ::testing::WithParamInterface<LimitKey> {};

TEST_P(AreaLimitKeys, AtTheLimitOnlyNavigationKeysPass) {
  const LimitKey& c = GetParam();
  Area()->Text("abcde");
  // A caret in the middle leaves characters on both sides, so keys that move or delete in either
  // direction have something to act on.
  Area()->SelectionStart(2);
  Type(Area(), c.key, c.text);
  EXPECT_EQ(beeps, c.beeps ? 1 : 0);
  // The text is compared for refused keys alone, as Backspace and Delete may change it when they
  // pass.
  if (c.beeps) {
    EXPECT_EQ(Area()->Text(), "abcde");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, AreaLimitKeys,
    ::testing::Values(LimitKey{"Letter", Qt::Key_A, "a", true},
                      LimitKey{"Return", Qt::Key_Return, "\r", true},
                      LimitKey{"Enter", Qt::Key_Enter, "\x03", true},
                      LimitKey{"Escape", Qt::Key_Escape, "\x1b", true},
                      LimitKey{"Home", Qt::Key_Home, "", false}, LimitKey{"End", Qt::Key_End, "", false},
                      LimitKey{"Backspace", Qt::Key_Backspace, "", false},
                      LimitKey{"Tab", Qt::Key_Tab, "", false},
                      LimitKey{"PageUp", Qt::Key_PageUp, "", false},
                      LimitKey{"PageDown", Qt::Key_PageDown, "", false},
                      LimitKey{"Left", Qt::Key_Left, "", false}, LimitKey{"Right", Qt::Key_Right, "", false},
                      LimitKey{"Up", Qt::Key_Up, "", false}, LimitKey{"Down", Qt::Key_Down, "", false},
                      LimitKey{"Delete", Qt::Key_Delete, "", false}),
    [](const auto& info) { return std::string(info.param.name); });

// "e" fills the fifth place and "f" is refused with the one beep. With the limit at 0, "g" goes in
// as the sixth character and the beep count stays at 1.
TEST_F(AreaLimit, BelowTheLimitKeysTypeAndZeroMeansNoLimit) {
  Area()->Text("abcd");
  Area()->SelectionStart(4);
  TypeText(Area(), "ef");
  EXPECT_EQ(Area()->Text(), "abcde");
  EXPECT_EQ(beeps, 1);
  field->MaximumCharactersAllowed(0);
  TypeText(Area(), "g");
  EXPECT_EQ(Area()->Text(), "abcdeg");
  EXPECT_EQ(beeps, 1);
}

// Three characters held leave room for two, so "WX" goes in at the caret and "YZ" is dropped. The
// text behind the caret is kept, and the caret ends at 1 + 2 = 3.
TEST_F(AreaLimit, APasteIsCutToTheLimitAndReportedOnce) {
  Area()->Text("abc");
  Area()->SelectionStart(1);
  changes = 0;
  QGuiApplication::clipboard()->setText("WXYZ");
  static_cast<QTextEdit*>(Editor(Area()))->paste();
  EXPECT_EQ(Area()->Text(), "aWXbc");
  EXPECT_EQ(Area()->SelectionStart(), 3);
  EXPECT_EQ(changes, 1);
}

TEST_F(AreaLimit, TextSetByCodeIsNotCut) {
  // The limit of 5 from SetUp is in force, yet all eight characters stay: it binds what the user
  // enters, not what the program assigns.
  field->Text("abcdefgh");
  EXPECT_EQ(field->Text(), "abcdefgh");
}

// 0 is no limit on the single line either: a long value set and pasted
// comes back whole, also after a limit was set and taken off again.
TEST_F(TextFieldTest, AHundredThousandCharactersGoThroughTheSingleLineUnchanged) {
  OpenField();
  QString value;
  // Longer than the 32767 characters a QLineEdit accepts by default, so the test fails if 0 merely
  // leaves the widget's own maximum in place.
  for (int i = 0; i < 100000; ++i) value += QChar(u'a' + i % 26);
  field->Text(value);
  EXPECT_EQ(field->Text(), value);
  EXPECT_EQ(Single()->Text(), value);
  field->MaximumCharactersAllowed(5);
  field->MaximumCharactersAllowed(0);
  // Emptied first, so the final comparison sees the pasted text and not the value set earlier.
  field->Text(QString());
  QGuiApplication::clipboard()->setText(value);
  static_cast<QLineEdit*>(Editor(Single()))->paste();
  EXPECT_EQ(field->Text(), value);
}

}  // namespace
