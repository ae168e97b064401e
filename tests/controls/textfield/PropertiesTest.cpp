// The text field's properties: defaults, clamps, the comma text of the
// completion values, the two inputs behind Multiline, and what a closed
// field still answers.

#include "TextFieldTestSupport.h"

#include "framework/core/Exceptions.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopWindow.h"
#include "tests/support/Wait.h"

#include <QPointer>

using namespace textfieldtest;
using fw::DesktopTextControl;

namespace {

// Tests that need no window build a field on the stack. The others use MakeField, which places a
// field but leaves it unopened, or OpenField, which opens it too. The difference matters because
// several setters act differently before and after opening.
class PropertiesTest : public TextFieldTest {};

TEST_F(PropertiesTest, ANewFieldHasTheDocumentedDefaults) {
  FieldProbe f;
  EXPECT_EQ(f.BorderRadius(), 8);
  EXPECT_EQ(f.BorderSize(), 1);
  EXPECT_EQ(f.ClearButtonSize(), 12);
  EXPECT_EQ(f.FontFace(), "System");
  EXPECT_EQ(f.FontSize(), 0);
  EXPECT_EQ(f.IconSize(), 16);
  EXPECT_EQ(f.MenuIconSize(), 12);
  EXPECT_EQ(f.IconPosition(), KestovaTextField::IconPositions::Left);
  EXPECT_EQ(f.State(), KestovaTextField::States::Unvalidated);
  EXPECT_EQ(f.Type(), KestovaTextField::Types::Bordered);
  EXPECT_EQ(f.MaximumCharactersAllowed(), 0);
  for (bool b : {f.Autocomplete(), f.HasBorder(), f.HasClearButton(), f.IconColorized(),
                 f.IsPulsing(), f.isActivated(), f.Multiline(), f.ReadOnly(), f.UseCustomColors()})
    EXPECT_FALSE(b);
  // Taking these addresses compiles only because the getters return references to the stored
  // colour groups. A getter changed to return by value would break this loop.
  for (const auto* c : {&f.BackgroundColor(), &f.BorderColor(), &f.ClearButtonColor(), &f.HintColor(),
                        &f.IconColor(), &f.StateInvalidColor(), &f.StateUnvalidatedColor(),
                        &f.StateValidColor(), &f.TextColor()})
    EXPECT_FALSE(*c);
  EXPECT_FALSE(f.Icon());
  EXPECT_FALSE(f.Menu());
  EXPECT_EQ(f.Hint(), "");
  EXPECT_EQ(f.Text(), "");
  EXPECT_EQ(f.AutocompleteValues(), "");
  EXPECT_EQ(f.Alignment(), DesktopTextControl::TextAlignments::Default);
  EXPECT_TRUE(f.AllowFocus());
  // Both inputs exist before opening: the single-line one is in use.
  EXPECT_EQ(f.InputControl(), static_cast<DesktopTextControl*>(f.inputSingleline_.data()));
}

// isActivated follows the field's window as it is really activated and
// deactivated: another window taking the activation clears it, the field's
// window taking it back sets it again. A value set meanwhile is only stored.
TEST_F(PropertiesTest, IsActivatedFollowsTheWindowsActivation) {
  MakeField();
  // The guarded pointer turns null if the window is destroyed during the test, which is why the
  // Close at the end checks it first.
  QPointer<fw::DesktopWindow> other = new fw::DesktopWindow;
  other->Left(400);
  other->Top(300);
  // Activation reaches a window through the event loop, so the lambda waits until the window
  // reports itself active instead of trusting the call.
  const auto activate = [](fw::DesktopWindow* w) {
    w->Show();
    w->activateWindow();
    return kestova::test::WaitFor([w] { return w->isActiveWindow(); }, 10000);
  };
  EXPECT_FALSE(field->isActivated()) << "before its window was ever active";
  ASSERT_TRUE(activate(window_));
  EXPECT_TRUE(field->isActivated());
  ASSERT_TRUE(activate(other));
  EXPECT_FALSE(field->isActivated());
  // The field's window is inactive here, so true can only come from the setter. Activating window_
  // afterwards agrees with that value, and the last switch to the other window shows that a real
  // deactivation still overrides a value set by hand.
  field->isActivated(true);
  EXPECT_TRUE(field->isActivated()) << "stored as set";
  ASSERT_TRUE(activate(window_));
  EXPECT_TRUE(field->isActivated());
  ASSERT_TRUE(activate(other));
  EXPECT_FALSE(field->isActivated());
  if (other) other->Close();
}

// The setter and getter of a property share one name. The types of these two member pointers pick
// the right overload, so the table can give the same name twice.
struct Clamp {
  const char* name;
  void (KestovaTextField::*set)(int);
  int (KestovaTextField::*get)() const;
  int value, expected;
};

class Clamps : public TextFieldTest, public ::testing::WithParamInterface<Clamp> {};

TEST_P(Clamps, StoreTheClampedValue) {
  const Clamp& c = GetParam();
  KestovaTextField f;
  (f.*c.set)(c.value);
  EXPECT_EQ((f.*c.get)(), c.expected);
}

// Three properties have a lower bound: a radius of -4 becomes 0, an icon size of 5 becomes 8, and
// a limit of -1 becomes 0. Border size, clear button size and menu icon size come back unchanged,
// even -1 and -3. The row names become test names, so each must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, Clamps,
    ::testing::Values(
        Clamp{"RadiusBelowZero", &KestovaTextField::BorderRadius, &KestovaTextField::BorderRadius, -4, 0},
        Clamp{"IconSizeBelowEight", &KestovaTextField::IconSize, &KestovaTextField::IconSize, 5, 8},
        Clamp{"IconSizeEight", &KestovaTextField::IconSize, &KestovaTextField::IconSize, 8, 8},
        Clamp{"IconSizeAbove", &KestovaTextField::IconSize, &KestovaTextField::IconSize, 24, 24},
        Clamp{"LimitBelowZero", &KestovaTextField::MaximumCharactersAllowed,
              &KestovaTextField::MaximumCharactersAllowed, -1, 0},
        Clamp{"BorderSizeNegativeStored", &KestovaTextField::BorderSize, &KestovaTextField::BorderSize, -1, -1},
        Clamp{"ClearSizeZeroStored", &KestovaTextField::ClearButtonSize,
              &KestovaTextField::ClearButtonSize, 0, 0},
        Clamp{"MenuIconNegativeStored", &KestovaTextField::MenuIconSize, &KestovaTextField::MenuIconSize, -3, -3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PropertiesTest, TheLimitReachesTheSingleLineInput) {
  MakeField();
  field->MaximumCharactersAllowed(5);
  EXPECT_EQ(Single()->MaximumCharactersAllowed(), 5);
  // The input receives the clamped 0, not the raw -1, and the new value replaces the earlier limit
  // of 5.
  field->MaximumCharactersAllowed(-1);
  EXPECT_EQ(Single()->MaximumCharactersAllowed(), 0);
}

class CompletionValues : public TextFieldTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(CompletionValues, ReadBackAsWritten) {
  KestovaTextField f;
  f.AutocompleteValues(GetParam());
  EXPECT_EQ(f.AutocompleteValues(), GetParam());
}

// The property must return the exact text, so the blank after a comma and the empty value between
// two commas both have to survive being stored.
INSTANTIATE_TEST_SUITE_P(Texts, CompletionValues,
                         ::testing::Values("One,Two,Three", "One, Two", "One,,Three", ""));

TEST_F(PropertiesTest, ABlankAfterACommaStaysPartOfTheNextValue) {
  OpenField();
  // The text is cut at the comma without trimming, which gives "Oslo" and " Bern". Typing "b"
  // therefore matches neither value, while a blank as the first character matches " Bern" and
  // completes it.
  field->AutocompleteValues("Oslo, Bern");
  field->Autocomplete(true);
  Focus();
  TypeText(Single(), "b");
  EXPECT_EQ(field->Text(), "b");  // "Bern" is " Bern": no completion
  // Backspace empties the field again, so that the blank typed next is the first character.
  Type(Single(), Qt::Key_Backspace, QString(QChar(8)));
  Type(Single(), Qt::Key_Space, " ");
  EXPECT_EQ(field->Text(), " Bern");
}

// Each input keeps its own text, and Text reads and writes whichever one Multiline selects.
// "typed" stays in the single-line input while the area starts empty, and it is there again after
// switching back.
TEST_F(PropertiesTest, MultilineSwitchesTheInputWithoutCopyingText) {
  MakeField();
  field->Text("typed");
  field->Multiline(true);
  EXPECT_EQ(field->InputControl(), static_cast<DesktopTextControl*>(Area()));
  EXPECT_EQ(field->Text(), "");
  field->Text("area");
  field->Multiline(false);
  EXPECT_EQ(field->Text(), "typed");
  EXPECT_EQ(Area()->Text(), "area");
}

// Once the field is open, the font setters forward to InputControl alone, so the area keeps
// "System" and 0. A font set before opening reaches both inputs, as the next test shows.
TEST_F(PropertiesTest, FontAfterOpeningReachesOnlyTheInputInUse) {
  OpenField();
  field->FontFace("DejaVu Serif");
  field->FontSize(15);
  EXPECT_EQ(Single()->FontName(), "DejaVu Serif");
  EXPECT_EQ(Single()->FontSize(), 15);
  EXPECT_EQ(Area()->FontName(), "System");
  EXPECT_EQ(Area()->FontSize(), 0);
}

TEST_F(PropertiesTest, OpeningMakesBothInputsHiddenBorderlessAndTransparentChildren) {
  bool opened = false;
  MakeField();
  field->FontFace("DejaVu Sans");
  // The handler has to be in place before Open, which raises the event.
  field->Opening = [&] { opened = true; };
  Open();
  EXPECT_TRUE(opened);
  for (DesktopTextControl* in : {static_cast<DesktopTextControl*>(Single()),
                                 static_cast<DesktopTextControl*>(Area())}) {
    EXPECT_FALSE(in->Visible());
    EXPECT_FALSE(in->HasBorder());
    // This has to stop the test on a missing colour, because the next line dereferences it.
    ASSERT_TRUE(in->BackgroundColor());
    // Alpha counts transparency here, so 255 means fully clear.
    EXPECT_EQ(in->BackgroundColor()->Value().Alpha(), 255);
    EXPECT_EQ(in->FontName(), "DejaVu Sans");
    EXPECT_EQ(in->Parent(), static_cast<fw::ControlParent*>(field));
  }
  EXPECT_TRUE(Area()->MultiLine());
}

TEST_F(PropertiesTest, ReadOnlyWhileEditingHidesTheInputAndFalseDoesNotBringItBack) {
  OpenField();
  Focus();
  // Without this check the test could pass on an input that was never shown.
  ASSERT_TRUE(Single()->Visible());
  field->ReadOnly(true);
  EXPECT_FALSE(Single()->Visible());
  field->ReadOnly(false);
  EXPECT_FALSE(Single()->Visible());
  EXPECT_FALSE(Single()->ReadOnly());  // the input's own setting is never touched
}

TEST_F(PropertiesTest, StateUnvalidatedColorIsStoredAndNotDrawn) {
  MakeField();
  field->Type(KestovaTextField::Types::Solid);
  Open();
  // The reference picture is taken before the custom colour is set. The field is still in its
  // default Unvalidated state, so a drawn colour would show up in the second rendering.
  const QImage before = Render(field, 1);
  auto c = Group(fw::Color::RGB(255, 0, 255));
  field->UseCustomColors(true);
  field->StateUnvalidatedColor(c);
  EXPECT_EQ(field->StateUnvalidatedColor(), c);
  EXPECT_EQ(Render(field, 1), before);
}

// After closing, what reads or writes an input raises the nil-object
// error; what the field stores itself still works.
TEST_F(PropertiesTest, AClosedFieldRaisesTheNilObjectErrorForWhatItForwards) {
  OpenField();
  bool closing = false;
  field->Closing = [&] { closing = field->InputControl() != nullptr; };
  field->Close();
  EXPECT_TRUE(closing);  // raised while the inputs still existed
  EXPECT_EQ(field->InputControl(), nullptr);
  EXPECT_THROW(field->Text(), fw::NilObjectException);
  EXPECT_THROW(field->Text("x"), fw::NilObjectException);
  EXPECT_THROW(field->Format(), fw::NilObjectException);
  EXPECT_THROW(field->Format("#"), fw::NilObjectException);
  EXPECT_THROW(field->Alignment(), fw::NilObjectException);
  EXPECT_THROW(field->Alignment(DesktopTextControl::TextAlignments::Right), fw::NilObjectException);
  // Before closing, this setter also passes the limit on to the single-line input. With no input
  // left it just stores the value and raises nothing.
  field->MaximumCharactersAllowed(7);
  EXPECT_EQ(field->MaximumCharactersAllowed(), 7);
  // The setter stores the name before it forwards it, so the exception does not undo the change.
  EXPECT_THROW(field->FontFace("DejaVu Serif"), fw::NilObjectException);
  EXPECT_EQ(field->FontFace(), "DejaVu Serif");  // stored first
}

}  // namespace
