/*
 * Drives the pop-up menu through its properties, its handlers and simulated input, and checks
 * rows, selection, the size of the opened list and the Change event. Two indexes run through the
 * tests: ListIndex() is the row chosen in the inner list, mListIndex a remembered index that
 * InitialValue applies once it has filled the rows. Make() does not open the window, and
 * menuWindow is null until Open(), so tests that pop up the menu or look at its window call Open()
 * first.
 */
#include "controls/menus/KestovaPopupMenu.h"

#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"

#include "foundation/colors/KestovaColors.h"
#include "framework/core/Color.h"
#include "framework/graphics/Picture.h"

#include <QApplication>
#include <QImage>

#include <cmath>
#include <vector>

namespace {

using kestova::test::ControlTest;
using kestova::test::ScaleScope;

// The handlers the owner cannot reach, opened for the tests.
class Probe : public KestovaPopupMenu {
 public:
  using KestovaPopupMenu::onKeyDown;
  using KestovaPopupMenu::onMouseWheel;
  // Compared only for inequality: a stamp that differs from an earlier one counts as a repaint of
  // the face.
  uint64_t Stamp() const { return PictureStamp(); }
};

// The arrow keys as onKeyDown gets them: one-character strings, 30 for up and 31 for down.
const QString kUp = QString(QChar(30)), kDown = QString(QChar(31));

class PopupMenuTest : public ControlTest {
 protected:
  Probe* Make(int width = 120, int height = 24) {
    menu_ = Add<Probe>(10, 20, width, height);
    return menu_;
  }
  Probe* menu_ = nullptr;
};

// ---- Construction and properties ------------------------------------------------

TEST_F(PopupMenuTest, Defaults) {
  Make();
  EXPECT_EQ(menu_->ListCount(), 0);
  EXPECT_EQ(menu_->LastIndex(), -1);
  EXPECT_EQ(menu_->ListIndex(), -1);
  EXPECT_EQ(menu_->ColumnCount(), 1);
  EXPECT_TRUE(menu_->HasHeading());
  EXPECT_EQ(menu_->HeaderHeight(), 28);
  EXPECT_EQ(menu_->MenuWidth(), -1);
  EXPECT_EQ(menu_->MenuHeight(), -1);
  EXPECT_EQ(menu_->MenuHeightMax(), 150);
  // The remembered index starts at 0 although nothing is chosen, so it differs from ListIndex(),
  // which is -1 here.
  EXPECT_EQ(menu_->mListIndex, 0);
  EXPECT_EQ(menu_->TextSize(), 0);
  ASSERT_TRUE(menu_->menuListbox);
  EXPECT_TRUE(menu_->menuListbox->RequiresSelection());
  EXPECT_FALSE(menu_->menuListbox->Border());
  EXPECT_FALSE(menu_->menuWindow);
}

TEST_F(PopupMenuTest, OpeningMakesTheMenuWindowHiddenSoNothingFlashes) {
  Make();
  Open();
  ASSERT_TRUE(menu_->menuWindow);
  EXPECT_FALSE(menu_->menuWindow->Visible());
  EXPECT_FALSE(menu_->menuWindow->IsSliding());
}

TEST_F(PopupMenuTest, RowsForwardToTheList) {
  Make();
  menu_->ColumnCount(3);
  menu_->AddRow({"a", "b", "c"});
  // A row without cells is not added: the count stays at 1.
  menu_->AddRow({});
  ASSERT_EQ(menu_->ListCount(), 1);
  EXPECT_EQ(menu_->Cell(0, 2), "c");
  EXPECT_EQ(menu_->Row(0), "a");
  menu_->RowTag(0, fw::Variant(QString("t")));
  EXPECT_EQ(menu_->RowTag(0).StringValue(), "t");
  menu_->InsertRow(0, "first");
  EXPECT_EQ(menu_->Row(0), "first");
  menu_->RemoveRow(0);
  EXPECT_EQ(menu_->Row(0), "a");
  menu_->RemoveAllRows();
  EXPECT_EQ(menu_->ListCount(), 0);
}

TEST_F(PopupMenuTest, RowSetterIgnoresARowOutsideWhileCellRaises) {
  Make();
  menu_->AddRow({"a"});
  menu_->AddRow({"b"});
  menu_->AddRow({"c"});
  menu_->Row(5, "z");
  menu_->Row(-1, "z");
  // The last row is unchanged, so index 5 was dropped and not clamped to 2.
  EXPECT_EQ(menu_->Row(2), "c");
  EXPECT_THROW(menu_->Cell(5, 0, "z"), fw::OutOfBoundsException);
  menu_->Row(1, "B");
  EXPECT_EQ(menu_->Row(1), "B");
}

// ---- Initial value and selection ------------------------------------------------------

TEST_F(PopupMenuTest, InitialValueSelectsTheIndexLastGiven) {
  Make();
  menu_->HasHeading(false);
  // There are no rows yet, so this only stores the index; InitialValue picks it up.
  menu_->ListIndex(1);
  EXPECT_EQ(menu_->mListIndex, 1);
  menu_->InitialValue("a\nb\nc");
  EXPECT_EQ(menu_->ListCount(), 3);
  EXPECT_EQ(menu_->ListIndex(), 1);
  EXPECT_EQ(menu_->Text(), "b");
}

TEST_F(PopupMenuTest, WithAHeadingTheFirstLineGivesTheHeadings) {
  Make();
  menu_->ListIndex(1);
  // The line a becomes the heading, which leaves b and c as rows 0 and 1; the remembered 1 is
  // therefore c.
  menu_->InitialValue("a\nb\nc");
  EXPECT_EQ(menu_->Heading(0), "a");
  EXPECT_EQ(menu_->ListCount(), 2);
  EXPECT_EQ(menu_->Text(), "c");
}

TEST_F(PopupMenuTest, AnIndexPastTheRowsKeepsTheSelectionAndWaitsForMoreRows) {
  Make();
  menu_->HasHeading(false);
  menu_->InitialValue("a\nb\nc");
  menu_->ListIndex(0);
  // 5 is past the three rows: the selection stays at 0 while 5 is remembered, and it takes effect
  // when InitialValue brings six rows.
  menu_->ListIndex(5);
  EXPECT_EQ(menu_->ListIndex(), 0);
  EXPECT_EQ(menu_->mListIndex, 5);
  menu_->InitialValue("1\n2\n3\n4\n5\n6");
  EXPECT_EQ(menu_->ListIndex(), 5);
  EXPECT_EQ(menu_->Text(), "6");
}

TEST_F(PopupMenuTest, ATabSeparatedSingleLineGivesHeadingsOnly) {
  Make();
  menu_->ColumnCount(2);
  menu_->InitialValue("x\ty");
  EXPECT_EQ(menu_->ListCount(), 0);
  EXPECT_EQ(menu_->Heading(0), "x");
  EXPECT_EQ(menu_->Heading(1), "y");
}

// ---- Iteration ---------------------------------------------------------------------

TEST_F(PopupMenuTest, IteratesOverFirstCellsSeparatorsIncluded) {
  Make();
  for (const char* t : {"a", "-", "b"}) menu_->AddRow({t});
  std::vector<QString> seen;
  // This loop runs to its end, and the next one must start again at a: beginning a loop resets the
  // cursor that MoveNext() and Value() use.
  for (const QString& v : *menu_) seen.push_back(v);
  EXPECT_EQ(seen, (std::vector<QString>{"a", "-", "b"}));
  // A loop left early leaves the cursor there; the next one goes on after it.
  for (const QString& v : *menu_) {
    EXPECT_EQ(v, "a");
    break;
  }
  ASSERT_TRUE(menu_->MoveNext());
  EXPECT_EQ(menu_->Value(), "-");
}

// ---- Opening the menu ---------------------------------------------------------------

struct HeightCase {
  int rows, rowHeight;
  bool heading;
  int64_t max, menuHeight;
  int expected;
};

class PopupHeightTest : public PopupMenuTest, public ::testing::WithParamInterface<HeightCase> {};

TEST_P(PopupHeightTest, TheListIsSizedFromItsRows) {
  const HeightCase& c = GetParam();
  Make();
  Open();
  menu_->HasHeading(c.heading);
  menu_->RowHeight(c.rowHeight);
  menu_->MenuHeightMax(c.max);
  menu_->MenuHeight(c.menuHeight);
  for (int i = 0; i < c.rows; ++i) menu_->AddRow({QString::number(i)});
  menu_->PopUp();
  EXPECT_EQ(menu_->menuListbox->Height(), c.expected);
  EXPECT_EQ(menu_->menuListbox->Width(), 120);
  EXPECT_EQ(menu_->menuWindow->Width(), 120);
  EXPECT_TRUE(menu_->menuWindow->Visible());
  // The list has its full height at once, but the window slides open, so its height is checked
  // only after the slide.
  Advance(200);
  EXPECT_EQ(menu_->menuWindow->Height(), c.expected);
}

// Without a limit the height is rows times row height, plus 28 for a heading, plus 1: 10 x 22 + 1
// = 221 and 3 x 22 + 28 + 1 = 95. A MenuHeightMax above 0 caps it, so 221 becomes 150; 0 means no
// cap. A MenuHeight other than -1 replaces the sum, as 90 does here.
INSTANTIATE_TEST_SUITE_P(Rows, PopupHeightTest,
                         ::testing::Values(HeightCase{10, 22, false, 150, -1, 150},
                                           HeightCase{10, 22, false, 0, -1, 221},
                                           HeightCase{10, 22, false, 300, -1, 221},
                                           HeightCase{10, 20, false, 150, -1, 150},
                                           HeightCase{10, 20, false, 0, -1, 201},
                                           HeightCase{10, 22, false, 150, 90, 90},
                                           HeightCase{0, 22, false, 150, -1, 1},
                                           HeightCase{0, 22, true, 150, -1, 29},
                                           HeightCase{3, 22, true, 150, -1, 95}));

TEST_F(PopupMenuTest, MenuWidthSetsTheWindowAndTheList) {
  Make();
  Open();
  menu_->MenuWidth(200);
  menu_->PopUp();
  EXPECT_EQ(menu_->menuWindow->Width(), 200);
  EXPECT_EQ(menu_->menuListbox->Width(), 200);
}

TEST_F(PopupMenuTest, AReleaseOpensTheMenu) {
  Make();
  Open();
  testinput::Click(menu_, {5, 5});
  EXPECT_TRUE(menu_->menuWindow->Visible());
}

// ---- Choosing -------------------------------------------------------------------------

TEST_F(PopupMenuTest, AChangeHidesThenRepaintsThenTellsTheOwner) {
  Make();
  Open();
  for (const char* t : {"a", "-", "b"}) menu_->AddRow({t});
  menu_->PopUp();
  // Read after PopUp(), so that a repaint caused by opening is not counted as the one for the
  // change.
  const uint64_t before = menu_->Stamp();
  bool visible = true, repainted = false;
  int changes = 0;
  menu_->Change = [&] {
    ++changes;
    // Read inside the handler, since only there can the order be seen: window already hidden, face
    // already repainted.
    visible = menu_->menuWindow->Visible();
    repainted = menu_->Stamp() != before;
  };
  menu_->menuListbox->ListIndex(2);
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(visible);
  EXPECT_TRUE(repainted);
  // The list's own mind: choosing the chosen row again changes nothing.
  menu_->PopUp();
  menu_->menuListbox->ListIndex(2);
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(menu_->menuWindow->Visible());
}

TEST_F(PopupMenuTest, AClickOnASeparatorIsRefused) {
  Make();
  for (const char* t : {"a", "-", "b"}) menu_->AddRow({t});
  EXPECT_TRUE(menu_->menuListbox->CellClick(1, 0, 1.0, 1.0));
  EXPECT_FALSE(menu_->menuListbox->CellClick(0, 0, 1.0, 1.0));
  EXPECT_FALSE(menu_->menuListbox->CellClick(2, 0, 1.0, 1.0));
}

TEST_F(PopupMenuTest, OnlyExactlyOneHyphenIsASeparator) {
  Make();
  for (const char* t : {"-", "--", " - ", "- ", "a"}) menu_->AddRow({t});
  EXPECT_TRUE(menu_->IsSeparator(0));
  for (int row = 1; row <= 4; ++row) EXPECT_FALSE(menu_->IsSeparator(row)) << row;
  // Row 5 does not exist; the answer is false and nothing is raised.
  EXPECT_FALSE(menu_->IsSeparator(5));
}

// Rows a, "-", b: the wheel skips the separator, the arrows do not.
struct StepCase {
  const char* name;
  bool wheel;
  int64_t from;
  int delta;  // wheel deltaY, or +1 for the down arrow, -1 for the up arrow
  int64_t to;
  // The two handlers answer in opposite senses: the wheel gives false when the row moved and true
  // when it stayed, an arrow true when it moved and false when it stayed.
  bool result;
};

class PopupStepTest : public PopupMenuTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(PopupStepTest, StepsTheChosenRow) {
  const StepCase& c = GetParam();
  Make();
  for (const char* t : {"a", "-", "b"}) menu_->AddRow({t});
  // Set before Change is hooked, so only the step itself is counted. Going from 0 over the
  // separator to 2 must raise one Change, not two.
  menu_->ListIndex(c.from);
  int changes = 0;
  menu_->Change = [&] { ++changes; };
  const bool result = c.wheel ? menu_->onMouseWheel(1, 1, 0, c.delta) : menu_->onKeyDown(c.delta > 0 ? kDown : kUp);
  EXPECT_EQ(result, c.result);
  EXPECT_EQ(menu_->ListIndex(), c.to);
  EXPECT_EQ(changes, c.to == c.from ? 0 : 1);
}

// The wheel goes down only for a delta above 0, so 0 steps up: from 2 past the separator at 1 to
// 0. From -1 a step down gives 0, and a step up finds no row and leaves -1.
INSTANTIATE_TEST_SUITE_P(
    WheelAndArrows, PopupStepTest,
    ::testing::Values(StepCase{"WheelDownSkipsTheSeparator", true, 0, 1, 2, false},
                      StepCase{"WheelDownAtTheEndIsTaken", true, 2, 1, 2, true},
                      StepCase{"WheelUpSkipsTheSeparator", true, 2, -1, 0, false},
                      StepCase{"WheelUpAtTheTopIsTaken", true, 0, -1, 0, true},
                      StepCase{"WheelDeltaZeroStepsUp", true, 2, 0, 0, false},
                      StepCase{"WheelDownFromNothingTakesTheFirst", true, -1, 1, 0, false},
                      StepCase{"WheelUpFromNothingChangesNothing", true, -1, -1, -1, true},
                      StepCase{"DownArrowStopsOnTheSeparator", false, 0, 1, 1, true},
                      StepCase{"DownArrowLeavesTheSeparator", false, 1, 1, 2, true},
                      StepCase{"DownArrowOnTheLastRow", false, 2, 1, 2, false},
                      StepCase{"UpArrowOnTheFirstRow", false, 0, -1, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopupMenuTest, TheWheelOverTheControlUpdatesTheRememberedIndex) {
  Make();
  Open();
  for (const char* t : {"a", "-", "b"}) menu_->AddRow({t});
  menu_->ListIndex(0);
  // Qt reports a turn towards the user as a negative angle, so -120 is one notch down and moves
  // from 0 to 2.
  testinput::Wheel(menu_, {5, 5}, {0, -120});
  EXPECT_EQ(menu_->ListIndex(), 2);
  EXPECT_EQ(menu_->mListIndex, 2);
}

TEST_F(PopupMenuTest, TheWheelOverTheOpenListKeepsItOpenAndScrolls) {
  Make();
  Open();
  // More rows than the menu shows, so that the list can scroll.
  for (const char* t : {"a", "-", "b", "c"}) menu_->AddRow({t});
  for (int i = 0; i < 30; ++i) menu_->AddRow({QString::number(i)});
  menu_->ListIndex(0);
  menu_->PopUp();
  int changes = 0;
  menu_->Change = [&] { ++changes; };
  EXPECT_TRUE(menu_->menuListbox->MouseWheel(1.0, 1.0, 0, 1));
  EXPECT_EQ(menu_->ListIndex(), 2);
  // Unlike the wheel over the closed control, this one leaves the remembered index alone.
  EXPECT_EQ(menu_->mListIndex, 0);
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(menu_->menuWindow->Visible());
  EXPECT_FALSE(menu_->menuListbox->HeaderChange);
  // The scroll position follows the chosen row, 2 and then 0 again, and not the wheel's delta of
  // 1.
  EXPECT_EQ(menu_->menuListbox->ScrollPosition(), 2);
  EXPECT_TRUE(menu_->menuListbox->MouseWheel(1.0, 1.0, 0, -1));
  EXPECT_EQ(menu_->ListIndex(), 0);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(menu_->menuListbox->ScrollPosition(), 0);
  // At the top already: nothing changes, and still the list does not scroll.
  EXPECT_TRUE(menu_->menuListbox->MouseWheel(1.0, 1.0, 0, -1));
  EXPECT_EQ(changes, 2);
}

TEST_F(PopupMenuTest, OtherKeysGoToTheOwner) {
  Make();
  QString seen;
  menu_->KeyDown = [&](const QString& key) {
    seen = key;
    return true;
  };
  EXPECT_TRUE(menu_->onKeyDown("x"));
  EXPECT_EQ(seen, "x");
  seen.clear();
  // There are no rows to step to, yet the arrow still does not reach the owner's handler.
  menu_->onKeyDown(kDown);
  EXPECT_TRUE(seen.isEmpty());
}

TEST_F(PopupMenuTest, AfterClosingInputAndPopUpDoNothing) {
  Make();
  Open();
  menu_->AddRow({"a"});
  menu_->AddRow({"b"});
  // A QPointer turns null if the window is destroyed, so the check after Close() can accept either
  // a freed window or a closed one.
  QPointer<KestovaMenuWindow> window = menu_->menuWindow;
  menu_->Close();
  EXPECT_TRUE(!window || window->IsClosed());
  EXPECT_FALSE(menu_->menuListbox);
  EXPECT_FALSE(menu_->menuWindow);
  EXPECT_NO_THROW(menu_->PopUp());
  EXPECT_FALSE(menu_->onMouseWheel(1, 1, 0, 1));
  EXPECT_FALSE(menu_->onKeyDown(kDown));
  // Two rows were added, but the list that held them is gone: reading the index and input end
  // quietly, whereas adding a row raises.
  EXPECT_EQ(menu_->ListIndex(), -1);
  EXPECT_THROW(menu_->AddRow({"c"}), fw::NilObjectException);
}

}  // namespace
