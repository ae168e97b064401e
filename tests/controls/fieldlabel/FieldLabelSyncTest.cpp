// Attaching a control to the field label and placing it: the slot handed
// to PositionControl, what each kind of control gets, when placing happens
// again (setters, scale factor, moves of a centre), Enabled and read-only,
// replacing the control, and closing.

#include "FieldLabelTestSupport.h"

#include "controls/optionbox/KestovaOptionBox.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopChoiceControls.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace fieldlabeltest;
using fw::Color;

// Records in given the slot offered to PositionControl at each placing, so a test can check both
// how often placing ran and which rectangle it started from.
class SyncTest : public FieldLabelTest {
 protected:
  // A field label 200 x 24 at (20, 20) holding the control.
  LabelProbe* Frame(fw::DesktopUIControl* field) {
    // Must run before a test reads label. Passing nullptr as the control gives a frame with the
    // handler installed but nothing attached.
    label = Add<LabelProbe>(20, 20, 200, 24);
    label->PositionControl = [this](fw::Rect& r) {
      // The copy is taken before adjust changes the rectangle, so given holds the slot as offered,
      // not the one finally applied.
      given.push_back(r);
      // adjust is looked up at each call, so a test may set it after Frame. Left empty, the slot
      // is applied unchanged.
      if (adjust) adjust(r);
    };
    label->Field(field);
    return label;
  }
  template <typename T>
  T* Control() {
    // Starts at (300, 300) and 50 x 50, far from the frame at (20, 20), so a field found inside
    // the frame can only have been moved there by a placing.
    return Add<T>(300, 300, 50, 50);
  }

  LabelProbe* label = nullptr;
  std::vector<fw::Rect> given;
  std::function<void(fw::Rect&)> adjust;
};

// ---------------------------------------------------------------------------
// What each kind of control gets
// ---------------------------------------------------------------------------

struct KindCase {
  // Ends up in the gtest test name, so it must be unique within its table and use only letters,
  // digits and underscores.
  const char* name;
  // Builds the control when the test runs, because Add needs a live fixture, which doesn't exist
  // yet when the table is set up.
  std::function<fw::DesktopUIControl*(SyncTest&)> make;
  int extraTop;  // below the slot's top
  bool styled;   // a text control: background, font, no border
};

// Control is protected in SyncTest, so the table's lambdas can't call it. They cast their
// SyncTest& down to this class and use Make, which is valid because the test body passes an
// AttachedKinds.
class AttachedKinds : public SyncTest, public ::testing::WithParamInterface<KindCase> {
 public:
  // Opens the sync test's helper to the table.
  template <typename T>
  T* Make() {
    return Control<T>();
  }
};

TEST_P(AttachedKinds, PlacedInTheSlotAfterThePaint) {
  const KindCase& k = GetParam();
  fw::DesktopUIControl* field = k.make(*this);
  Frame(field);
  label->FieldTextFont("Serif");
  label->FieldTextSize(15);
  Open();
  Paint(label);
  const auto& l = label->layout();
  ASSERT_EQ(given.size(), 1u);
  // A 24-point frame: the slot starts 2 points down and is 20 high.
  EXPECT_EQ(given[0], fw::Rect(l.fieldLeft, 2, l.fieldWidth, 20));
  EXPECT_EQ(field->Parent(), static_cast<fw::ControlParent*>(label));
  // The slot counts from the frame's corner while the field's position counts from the window,
  // even with the frame as its parent. The frame's 20 is therefore added first and the sum
  // truncated.
  EXPECT_EQ(field->Left(), fw::TruncToInt(20 + l.fieldLeft));
  // 22 is the frame's Top 20 plus the slot's 2; a pop-up menu or combo box lands at 24.
  EXPECT_EQ(field->Top(), 22 + k.extraTop);
  EXPECT_EQ(field->Width(), fw::TruncToInt(l.fieldWidth));
  EXPECT_EQ(field->Height(), 20);
  auto* text = dynamic_cast<fw::DesktopTextControl*>(field);
  EXPECT_EQ(text != nullptr, k.styled);
  if (text) {
    EXPECT_FALSE(text->HasBorder());
    EXPECT_FALSE(text->AllowFocusRing());
    EXPECT_EQ(text->FontName(), "Serif");
    EXPECT_EQ(text->FontSize(), 15);
    ASSERT_TRUE(text->BackgroundColor());
    EXPECT_EQ(text->BackgroundColor()->Value(), Color::RGB(255, 255, 255));
    ASSERT_TRUE(text->TextColor());
    EXPECT_EQ(text->TextColor()->Value(), kText);
  }
  // Disabling the frame leaves any other control usable.
  label->Enabled(false);
  // A text control stays enabled as well; it is locked through ReadOnly instead.
  EXPECT_TRUE(field->Enabled());
  if (text) {
    EXPECT_TRUE(text->ReadOnly());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, AttachedKinds,
    ::testing::Values(
        KindCase{"TextField", [](SyncTest& t) { return static_cast<AttachedKinds&>(t).Make<fw::DesktopTextField>(); },
                 0, true},
        KindCase{"TextArea", [](SyncTest& t) { return static_cast<AttachedKinds&>(t).Make<fw::DesktopTextArea>(); },
                 0, true},
        // A pop-up menu at Top 20 ends at 24: the slot's 2, then 2 more.
        KindCase{"PopupMenu", [](SyncTest& t) { return static_cast<AttachedKinds&>(t).Make<fw::DesktopPopupMenu>(); },
                 2, false},
        KindCase{"ComboBox", [](SyncTest& t) { return static_cast<AttachedKinds&>(t).Make<fw::DesktopComboBox>(); },
                 2, false},
        KindCase{"CheckBox", [](SyncTest& t) { return static_cast<AttachedKinds&>(t).Make<KestovaOptionBox>(); }, 0,
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// PositionControl
// ---------------------------------------------------------------------------

struct SlotCase {
  const char* name;
  // Changes the rectangle in frame coordinates, whereas expected is in window coordinates: Left 4
  // and Top 2 come out as 24 and 22.
  std::function<void(fw::Rect&)> adjust;
  // When false, that side keeps the control's starting 50, whatever the handler's rectangle says.
  bool resizeWidth, resizeHeight;
  fw::Rect expected;  // the field's Left, Top, Width, Height afterwards
};

class SlotChanges : public SyncTest, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(SlotChanges, TheHandlersRectangleIsApplied) {
  const SlotCase& c = GetParam();
  auto* field = Control<fw::DesktopTextField>();
  Frame(field);
  // The flags are set before the first paint because they are read when placing happens, not when
  // they are assigned.
  label->ResizeFieldWidth = c.resizeWidth;
  label->ResizeFieldHeight = c.resizeHeight;
  adjust = c.adjust;
  Open();
  Paint(label);
  EXPECT_EQ(fw::Rect(field->Left(), field->Top(), field->Width(), field->Height()), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SlotChanges,
    ::testing::Values(
        // 20 + 94.5 truncated.
        SlotCase{"FractionalLeft", [](fw::Rect& r) { r.Left = 94.5; }, false, true, {114, 22, 50, 20}},
        SlotCase{"Top", [](fw::Rect& r) { r = fw::Rect(94.5, 10, 60, 20); }, true, true, {114, 30, 60, 20}},
        SlotCase{"Replaced", [](fw::Rect& r) { r = fw::Rect(4, 2, 100, 18); }, true, true, {24, 22, 100, 18}},
        // Off, the control keeps its own size.
        SlotCase{"KeepWidth", [](fw::Rect& r) { r = fw::Rect(4, 2, 100, 18); }, false, true, {24, 22, 50, 18}},
        SlotCase{"KeepHeight", [](fw::Rect& r) { r = fw::Rect(4, 2, 100, 18); }, true, false, {24, 22, 100, 50}}),
    [](const auto& info) { return std::string(info.param.name); });

// With no control attached, Text has nothing to read or write, so it returns an empty string and
// drops what it is given.
TEST_F(SyncTest, NothingAttachedRaisesNoPositionControl) {
  Frame(nullptr);
  Open();
  Paint(label);
  EXPECT_TRUE(given.empty());
  EXPECT_EQ(label->Text(), "");
  label->Text("x");  // ignored
  EXPECT_EQ(label->Text(), "");
}

// A handler that throws leaves the field where it was, and the next paint
// tries again.
TEST_F(SyncTest, AFailedPlacingIsTriedAgainAtTheNextPaint) {
  auto* field = Control<fw::DesktopTextField>();
  Frame(field);
  bool fail = true;
  adjust = [&](fw::Rect&) {
    // Captured by reference, so clearing fail below lets the same handler succeed at the second
    // paint.
    if (fail) throw fw::NilObjectException("no slot");
  };
  Open();
  Paint(label);
  // The exception doesn't escape Paint; it is caught on the way and collected for TakeCaught.
  EXPECT_FALSE(TakeCaught().empty());
  EXPECT_EQ(field->Top(), 300);
  fail = false;
  Paint(label);
  EXPECT_EQ(field->Top(), 22);
}

// ---------------------------------------------------------------------------
// When placing happens again
// ---------------------------------------------------------------------------

class Resync : public SyncTest {
 protected:
  // Gets the first placing out of the way and clears given, so the tests below count only the
  // placings they cause themselves.
  void SetUp() override {
    SyncTest::SetUp();
    field = Control<fw::DesktopTextField>();
    Frame(field);
    Open();
    Paint(label);
    given.clear();
  }
  fw::DesktopTextField* field = nullptr;
};

TEST_F(Resync, SettersMarkedForPlacingPlaceOnceAtTheNextPaint) {
  label->Label("Name");
  label->LabelTextBold(true);
  label->ShowClearButton(false);
  EXPECT_TRUE(given.empty());  // not before the paint
  Paint(label);
  EXPECT_EQ(given.size(), 1u);
  EXPECT_EQ(field->Width(), fw::TruncToInt(label->layout().fieldWidth));
}

TEST_F(Resync, RepaintOnlySettersDoNotPlace) {
  label->BorderRadius(5);
  label->LabelBackColor(Color::RGB(1, 1, 1));
  label->IconPosition(KestovaFieldLabel::Positions::Right);
  Paint(label);
  EXPECT_TRUE(given.empty());
}

// Assigning the flag marks nothing for placing, so the first paint leaves the width at 40.
// Changing the label does mark it, and the next paint then applies the slot's width.
TEST_F(Resync, ResizeFlagsTakeEffectAtTheNextPlacing) {
  label->ResizeFieldWidth = false;
  field->Width(40);
  label->ResizeFieldWidth = true;
  Paint(label);
  EXPECT_EQ(field->Width(), 40);
  label->Label("Other");
  Paint(label);
  EXPECT_EQ(field->Width(), fw::TruncToInt(label->layout().fieldWidth));
}

TEST_F(Resync, AMoveOfACentrePlacesAgain) {
  // The horizontal centre moves from 20 + 100 = 120 to 60 + 100 = 160.
  label->Left(60);
  Paint(label);
  ASSERT_EQ(given.size(), 1u);
  EXPECT_EQ(field->Left(), fw::TruncToInt(60 + label->layout().fieldLeft));
}

// 5 points left and 10 wider keep both centres: no placing by that alone.
TEST_F(Resync, AResizeAboutTheSameCentresDoesNotPlace) {
  const int width = field->Width();
  // Left 15 alone would put the centre at 115; Width 210 brings it back to 15 + 105 = 120 before
  // the paint. The intermediate position must not trigger a placing.
  label->Left(15);
  label->Width(210);
  Paint(label);
  EXPECT_TRUE(given.empty());
  EXPECT_EQ(field->Width(), width);
}

TEST_F(Resync, AChangeOfScaleFactorPlacesAgain) {
  // Switches to whichever factor isn't current, so the scale really changes whatever it was at the
  // start.
  AtScale(kestova::test::CurrentScale() == 1 ? 2 : 1);
  Paint(label);
  EXPECT_EQ(given.size(), 1u);
}

// ---------------------------------------------------------------------------
// Enabled, colours, Field replaced, closing
// ---------------------------------------------------------------------------

TEST_F(SyncTest, EnabledMakesTheTextControlReadOnlyAndBack) {
  auto* field = Control<fw::DesktopTextField>();
  Frame(field);
  label->Enabled(false);
  EXPECT_TRUE(field->ReadOnly());
  // The canvas's own enabled state is left alone.
  EXPECT_TRUE(static_cast<fw::DesktopUIControl*>(label)->Enabled());
  label->Enabled(true);
  EXPECT_FALSE(field->ReadOnly());
}

// There is no Open or Paint here, so attaching the field must itself apply the read-only state
// instead of leaving it to the next placing.
TEST_F(SyncTest, ATextControlAttachedWhileDisabledIsReadOnlyAtOnce) {
  auto* field = Control<fw::DesktopTextArea>();
  Frame(nullptr);
  label->Enabled(false);
  label->Field(field);
  EXPECT_TRUE(field->ReadOnly());
}

TEST_F(SyncTest, FieldTextColorIsGivenAtOnce) {
  auto* field = Control<fw::DesktopTextField>();
  Frame(field);
  // Needed for the custom colour to count: under system colours the field gets the platform text
  // colour.
  label->SystemColors(false);
  label->FieldTextColor(Color::RGB(200, 10, 10));
  ASSERT_TRUE(field->TextColor());
  EXPECT_EQ(field->TextColor()->Value(), Color::RGB(200, 10, 10));
  Open();
  Paint(label);
  // Placing styles the text control again and must keep the custom colour.
  EXPECT_EQ(field->TextColor()->Value(), Color::RGB(200, 10, 10));
}

TEST_F(SyncTest, LabelTextSizeOfZeroOrLessReadsTwelve) {
  Frame(nullptr);
  // A valid size comes first, so reading 12 afterwards shows a fallback to the default rather than
  // the previous size being kept.
  label->LabelTextSize(20);
  label->LabelTextSize(0);
  EXPECT_EQ(label->LabelTextSize(), 12);
  label->LabelTextSize(-3);
  EXPECT_EQ(label->LabelTextSize(), 12);
}

TEST_F(SyncTest, AReplacedFieldStaysWhereItWasAndReportsNoLonger) {
  auto* first = Control<fw::DesktopTextField>();
  // Starts at Top 400, so matching the first field's rectangle later proves that it was placed.
  auto* second = Add<fw::DesktopTextField>(300, 400, 50, 50);
  Frame(first);
  int changes = 0, searches = 0;
  label->TextChanged = [&] { ++changes; };
  label->DoSearch = [&](const QString&) { ++searches; };
  Open();
  Paint(label);
  const fw::Rect placed(first->Left(), first->Top(), first->Width(), first->Height());
  label->Field(second);
  Paint(label);
  EXPECT_EQ(fw::Rect(first->Left(), first->Top(), first->Width(), first->Height()), placed);
  EXPECT_FALSE(first->HasBorder());  // keeps the style it was given
  EXPECT_EQ(fw::Rect(second->Left(), second->Top(), second->Width(), second->Height()), placed);
  // Typing in the old field comes first, while both counters are still 0; any handler left on it
  // would show here.
  Type(first, "a");
  Press(first, Qt::Key_Return, "\r");
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(searches, 0);
  Type(second, "a");
  Press(second, Qt::Key_Return, "\r");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(searches, 1);
}

// The owner's Closing runs after the handlers left the field.
TEST_F(SyncTest, ClosingRaisedAfterTheHandlersLeft) {
  auto* field = Control<fw::DesktopTextField>();
  Frame(field);
  label->AutoComplete(true);
  label->AutoCompleteValues = {"apple"};
  int changes = 0;
  label->TextChanged = [&] { ++changes; };
  bool closed = false;
  label->Closing = [&] {
    closed = true;
    // The field still exists and accepts typing at this point. With TextChanged detached, changes
    // stays 0, and with completion detached, the "a" isn't extended to "apple".
    Type(field, "a");
  };
  Open();
  label->Close();
  EXPECT_TRUE(closed);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(field->Text(), "a");
}

}  // namespace
