// In-place editing: beginning an edit, the editor's place, its keys, commit,
// cancel, focus loss, and UpdateCell.

#include "tests/controls/grid/GridInputSupport.h"

#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QApplication>
#include <QKeySequence>

#include <ostream>
#include <string>
#include <vector>

using namespace gridtest;

namespace {

// Drives the grid's in-place editor from the start of an edit to its end and checks the editor,
// the stored cell value and the reported events together. Editable opens a grid of five rows and
// two columns and hooks the three edit events into one shared list, so a test can assert their
// order as well as their number. Type sends a key to whichever widget holds the focus, so EditCell
// has to come before it. The parameterised suites for undo and for the editor's place derive from
// this fixture to reuse that setup.
class GridEditing : public GridInput {
 protected:
  // A grid whose row 1 holds 42 under "v" and "text" under "w".
  GridProbe* Editable(int width = 400, int height = 300) {
    GridProbe* g = Opened(5, 2, width, height);
    // Replaces the number 1 that row 1 got from its numbering. The row's tag stays "r1", which is
    // why the events name rows by tag and not by value.
    g->GetRow(1)->Value("v", 42);
    g->GetRow(1)->Value("w", "text");
    // The handlers are set after the grid is open and filled, and write to their own list, apart
    // from the log of the input fixture.
    g->EditBegun = [this](const RowRef& r, const ColumnRef& c) { events.push_back("EditBegun " + Name(r, c)); };
    g->EditCommitted = [this](const RowRef& r, const ColumnRef& c) { events.push_back("EditCommitted " + Name(r, c)); };
    g->EditCanceled = [this](const RowRef& r, const ColumnRef& c) { events.push_back("EditCanceled " + Name(r, c)); };
    return g;
  }
  static std::string Name(const RowRef& r, const ColumnRef& c) {
    return r->Tag.ToString().toStdString() + " " + c->ID.toStdString();
  }
  // A key typed into the editor, where the platform delivers it.
  static void Type(int key, const QString& text, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    // A fatal assertion in a helper leaves the helper, not the test: without a focused widget no
    // key is sent and the test runs on to its own checks.
    ASSERT_TRUE(focus);
    testinput::Key(focus, key, text, m);
  }
  std::vector<std::string> events;
};

}  // namespace

// The cell starts as the integer 42 and ends as the string "42": Return stores the editor's text
// and does not convert it back to the old kind.
TEST_F(GridEditing, ANumberIsShownAllSelectedAndReturnStoresTheText) {
  GridProbe* g = Editable();
  g->EditCell(1, 0);
  fw::DesktopTextArea* editor = g->EditField();
  ASSERT_TRUE(editor);
  EXPECT_TRUE(editor->Visible());
  EXPECT_EQ(editor->Text(), "42");
  EXPECT_EQ(editor->SelectionStart(), 0);
  // Two is the length of "42", so together with the start at 0 the selection covers the whole text
  // and typing would replace it.
  EXPECT_EQ(editor->SelectionLength(), 2);
  EXPECT_TRUE(g->IsEditingCell(g->GetRow(1), g->Column(0)));
  EXPECT_EQ(events, (std::vector<std::string>{"EditBegun r1 v"}));
  Type(Qt::Key_Return, QStringLiteral("\r"));
  const fw::Variant stored = g->GetRow(1)->Value("v");
  EXPECT_EQ(stored.Kind(), fw::Variant::Kinds::String);
  EXPECT_EQ(stored.ToString(), "42");
  EXPECT_EQ(events.back(), "EditCommitted r1 v");
  EXPECT_EQ(events.size(), 2u);  // the focus the hiding took cancels nothing
  EXPECT_FALSE(editor->Visible());
  // The editor is one object kept by the grid between edits, so the pointer taken earlier still
  // serves here to show it hidden and emptied.
  EXPECT_TRUE(editor->Text().isEmpty());
  EXPECT_FALSE(g->EditingRow());
  // 1 means that a mark exists for the row and says stale; -1 would mean that there is no mark for
  // it at all.
  EXPECT_EQ(g->StaleMark(1), 1);
}

TEST_F(GridEditing, AHundredThousandCharactersGoThroughTheEditorUnchanged) {
  GridProbe* g = Editable();
  QString value;
  // The letters run from a to z over and over, so a lost or swapped character shifts the pattern
  // and shows in the comparison. The last index, 99999, gives 99999 % 26 = 3, a "d".
  for (int i = 0; i < 100000; ++i) value += QChar(u'a' + i % 26);
  g->GetRow(1)->Value("w", value);
  g->EditCell(1, 1);
  // Checked once on the way in and once more after the commit, so a failure tells whether loading
  // or storing changed the text.
  EXPECT_EQ(g->EditField()->Text(), value);
  Type(Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_EQ(g->GetRow(1)->Value("w").ToString(), value);
}

TEST_F(GridEditing, ControlReturnIsALineBreakAndNoCommit) {
  GridProbe* g = Editable();
  g->EditCell(1, 1);
  // The edit begins with the text selected, so the caret must go to the end first; otherwise the
  // break would replace "text" instead of following it.
  Type(Qt::Key_End, {});
  Type(Qt::Key_Return, QStringLiteral("\r"), Qt::ControlModifier);
  EXPECT_TRUE(g->EditingRow());
  EXPECT_EQ(g->EditField()->Text(), "text\n");
  // The break lives in the editor alone: the row keeps its old value until a commit.
  EXPECT_EQ(g->GetRow(1)->Value("w").ToString(), "text");
}

// The editor's undo with real keys: the line break of Control+Return is one
// step of it, as a typed key is, and the edit can be undone back to the
// cell's text and redone. After each key: the editor's text, and what it
// and the grid reported (TextChanged, by the user or by code; the grid's
// own edit events). Guards: typing undone, a selection replaced by the
// break with the caret after it, and a Text set by the program, which has
// no history behind it.
struct UndoStep {
  int key;
  Qt::KeyboardModifiers modifiers;
  // The text the key carries, as UTF-8. Control+Z carries the control character 0x1a, and keys
  // that type nothing have an empty string.
  const char* typed;
  const char* text;  // the editor's text after the key
  // One "user " or "code " for each TextChanged, with the trailing space, so a change reported
  // twice would read "user user ". Empty means that the key changed nothing.
  const char* told;  // what was reported for it
};

struct UndoCase {
  // Also becomes the end of the test's name, so it must be unique in the suite and made of
  // letters, digits or underscores.
  const char* name;
  const char* programText;  // set through Text once the edit began, or nullptr
  std::vector<UndoStep> steps;
};

// GoogleTest finds this by its name and argument type and prints the case by name in failures;
// without it the struct would be shown as raw bytes.
void PrintTo(const UndoCase& c, std::ostream* os) { *os << c.name; }

// GridEditing already is a test fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class GridEditorUndo : public GridEditing, public ::testing::WithParamInterface<UndoCase> {};

TEST_P(GridEditorUndo, TheEditorsUndoStepsThroughTheEdit) {
  const UndoCase& c = GetParam();
  GridProbe* g = Editable();
  g->EditCell(1, 1);
  fw::DesktopTextArea* editor = g->EditField();
  // The strokes below are addressed to the grid, not to the editor, so the editor must have the
  // focus before the first one; the test stops here if it never gets it.
  ASSERT_TRUE(kestova::test::WaitFor([editor] { return editor->HasFocus(); }, 5000));
  // Set before the handler is added, so this change by code does not show up in the first step's
  // report.
  if (c.programText) editor->Text(QString::fromUtf8(c.programText));
  std::string told;
  editor->TextChanged.AddHandler([&] { told += editor->ChangedByUser() ? "user " : "code "; });
  // Drops the EditBegun of the setup; whatever is in the list after the strokes was caused by a
  // key.
  events.clear();
  for (const UndoStep& step : c.steps) {
    // Cleared before each stroke, because the handler appends: each step is compared with its own
    // reports, not with the sum of them.
    told.clear();
    realinput::Stroke(g, step.key, step.modifiers, QString::fromUtf8(step.typed));
    EXPECT_EQ(editor->Text().toStdString(), step.text) << "after " << QKeySequence(step.key | step.modifiers).toString().toStdString();
    EXPECT_EQ(told, step.told) << "after " << QKeySequence(step.key | step.modifiers).toString().toStdString();
  }
  // Neither a commit nor a cancel may come from undoing, not even when the text is back at what
  // the cell holds.
  EXPECT_TRUE(events.empty()) << "the edit ended";
  EXPECT_TRUE(g->IsEditingCell(g->GetRow(1), g->Column(1)));
  EXPECT_EQ(g->GetRow(1)->Value("w").ToString(), "text");
}

// Short names for the table: undo is Z with kControl, redo is Z with kRedo, and Z with kNone types
// the letter.
constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier, kControl = Qt::ControlModifier,
                                kRedo = Qt::ControlModifier | Qt::ShiftModifier;

// In the first case "a" replaces the selected "text" and "b" joins it in one step, so two undos
// lead from "ab" and its break back to "text". In the third, Home and Right put the caret after
// "t", two Shift+Right select "ex", and the break replaces them, giving "t\nt"; the "z" typed next
// lands behind the break. In the last, undo stops at the program's text, and a further Control+Z
// reports nothing.
INSTANTIATE_TEST_SUITE_P(
    Keys, GridEditorUndo,
    ::testing::Values(
        UndoCase{"TheLineBreakIsOneStep",
                 nullptr,
                 {{Qt::Key_A, kNone, "a", "a", "user "},
                  {Qt::Key_B, kNone, "b", "ab", "user "},
                  {Qt::Key_Return, kControl, "\r", "ab\n", "user "},
                  {Qt::Key_Z, kControl, "\x1a", "ab", "user "},
                  {Qt::Key_Z, kControl, "\x1a", "text", "user "},
                  {Qt::Key_Z, kRedo, "\x1a", "ab", "user "},
                  {Qt::Key_Z, kRedo, "\x1a", "ab\n", "user "}}},
        UndoCase{"TypingUndone",
                 nullptr,
                 {{Qt::Key_A, kNone, "a", "a", "user "},
                  {Qt::Key_B, kNone, "b", "ab", "user "},
                  {Qt::Key_Z, kControl, "\x1a", "text", "user "}}},
        UndoCase{"TheBreakInPlaceOfTheSelection",
                 nullptr,
                 {{Qt::Key_Home, kNone, "", "text", ""},
                  {Qt::Key_Right, kNone, "", "text", ""},
                  {Qt::Key_Right, Qt::ShiftModifier, "", "text", ""},
                  {Qt::Key_Right, Qt::ShiftModifier, "", "text", ""},
                  {Qt::Key_Return, kControl, "\r", "t\nt", "user "},
                  {Qt::Key_Z, kNone, "z", "t\nzt", "user "},
                  {Qt::Key_Z, kControl, "\x1a", "t\nt", "user "},
                  {Qt::Key_Z, kControl, "\x1a", "text", "user "}}},
        UndoCase{"AProgramsTextHasNoHistory",
                 "set by code",
                 {{Qt::Key_Z, kControl, "\x1a", "set by code", ""},
                  {Qt::Key_End, kNone, "", "set by code", ""},
                  {Qt::Key_Return, kControl, "\r", "set by code\n", "user "},
                  {Qt::Key_Z, kControl, "\x1a", "set by code", "user "},
                  {Qt::Key_Z, kControl, "\x1a", "set by code", ""}}}),
    [](const ::testing::TestParamInfo<UndoCase>& info) { return std::string(info.param.name); });

TEST_F(GridEditing, EscapeAndAClickElsewhereCancel) {
  GridProbe* g = Editable();
  g->EditCell(1, 0);
  Type(Qt::Key_Escape, QString(QChar(27)));
  EXPECT_EQ(events.back(), "EditCanceled r1 v");
  // Still the integer: the string "42" would look alike as text, so the kind is what proves that
  // nothing was stored.
  EXPECT_EQ(g->GetRow(1)->Value("v").Kind(), fw::Variant::Kinds::Int32);
  EXPECT_FALSE(g->EditField()->Visible());
  // Another control takes the focus.
  auto* other = Add<fw::DesktopTextField>(500, 10, 100, 22);
  g->EditCell(1, 1);
  g->EditField()->Text("typed");
  // The focus moves by code here, without a click; the loss alone ends the edit and drops "typed".
  other->SetFocus();
  EXPECT_EQ(events.back(), "EditCanceled r1 w");
  EXPECT_EQ(g->GetRow(1)->Value("w").ToString(), "text");
  // A press on the grid itself.
  g->EditCell(1, 0);
  // Row 3 lies at 102 to 126, clear of the editor over row 1, so the press reaches the grid and
  // not the editor.
  testinput::Click(g, At(3));
  EXPECT_EQ(events.back(), "EditCanceled r1 v");
  // One cancel for each of the three ways; a focus loss that followed the Escape or the press and
  // cancelled again would make it more.
  EXPECT_EQ(
      std::count_if(events.begin(), events.end(), [](const std::string& e) { return e.rfind("EditCanceled", 0) == 0; }),
      3);
  EXPECT_TRUE(g->HasFocus());
}

TEST_F(GridEditing, PicturesObjectsAndMissingValuesAreNeverEdited) {
  GridProbe* g = Editable();
  g->GetRow(2)->Value("v", fw::Variant(fw::New<fw::Picture>(4, 4)));
  g->GetRow(3)->Value("v", fw::Variant(fw::New<fw::Dictionary>()));
  // Takes the key itself away, which differs from holding an empty value under it.
  g->GetRow(4)->Values()->Remove("v");
  for (int row : {2, 3, 4}) {
    g->EditCell(row, 0);
    EXPECT_FALSE(g->EditField()->Visible()) << row;
    EXPECT_FALSE(g->EditingRow()) << row;
  }
  EXPECT_TRUE(events.empty());
  // No edit was left behind: scrolling still works.
  g->ScrollPositionY(2);
  // Scrolling is frozen while a cell is edited, so a refused edit that left its state set would
  // keep the position at 0.
  EXPECT_EQ(g->ScrollPositionY(), 2);
}

TEST_F(GridEditing, IndexesOutOfRangeEditNothing) {
  GridProbe* g = Editable();
  // With five rows and two columns, each pair breaks one bound: one past the last row, before the
  // first row, before the first column, one past the last column.
  for (auto [row, column] : {std::pair{5, 0}, std::pair{-1, 0}, std::pair{1, -1}, std::pair{1, 2}})
    g->EditCell(row, column);
  g->EditCell(fw::New<KestovaGridRow>(), g->Column(0));  // a row of no grid
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(g->EditingRow());
}

TEST_F(GridEditing, BeforeEditTrueKeepsTheOwnersPlaceAndText) {
  GridProbe* g = Editable();
  // Returning true tells the grid that the owner has placed and filled the editor. The grid's own
  // place for this cell would be (10, 64) with the text "42", so an overwritten value would show.
  g->BeforeEdit = [g](const ColumnRef&, const RowRef&, fw::Rect&) {
    g->EditField()->Left(300);
    g->EditField()->Top(200);
    g->EditField()->Text("owner");
    return true;
  };
  g->EditCell(1, 0);
  EXPECT_EQ(g->EditField()->Left(), 300);
  EXPECT_EQ(g->EditField()->Top(), 200);
  EXPECT_EQ(g->EditField()->Text(), "owner");
  // The owner takes over the place and the text only; the grid still shows the editor, reports the
  // begin and holds the edit.
  EXPECT_TRUE(g->EditField()->Visible());
  EXPECT_EQ(events, (std::vector<std::string>{"EditBegun r1 v"}));
  EXPECT_TRUE(g->EditingRow());
}

struct PlaceCase {
  const char* name;
  int gridHeight;
  int rowHeight;
  int row;
  fw::Rect expected;  // window points; the grid at (10, 10)
};

// Expected tops are 10 for the grid, 30 for the header, and the rows above: 10 + 30 + 2 * 18 = 76
// for the low row.
class GridEditorPlace : public GridEditing, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(GridEditorPlace, LiesOverTheCellAtLeast22PointsHighAndEndsAtTheBottom) {
  const PlaceCase& c = GetParam();
  GridProbe* g = Editable(400, c.gridHeight);
  g->RowHeight(c.rowHeight);
  g->CalculateRowPositions();
  // Only row 1 has a "w" from the setup, and a cell without a value is not edited, so the case
  // with row 2 needs one.
  g->GetRow(c.row)->Value("w", "x");
  fw::Rect offered;
  g->BeforeEdit = [&](const ColumnRef&, const RowRef&, fw::Rect& area) {
    // Copied before the change below, so the checks can tell the area the grid offered from the
    // one it used.
    offered = area;
    area.Width += 5;  // the owner may change it
    return false;
  };
  g->EditCell(c.row, 1);
  EXPECT_EQ(offered.Left, c.expected.Left);
  EXPECT_EQ(offered.Top, c.expected.Top);
  EXPECT_EQ(offered.Width, c.expected.Width);
  EXPECT_EQ(offered.Height, c.expected.Height);
  fw::DesktopTextArea* editor = g->EditField();
  EXPECT_EQ(editor->Left(), int(c.expected.Left));
  EXPECT_EQ(editor->Top(), int(c.expected.Top));
  // The 5 points added in the handler arrive although it returned false: false leaves the placing
  // to the grid, which uses the area as the handler left it.
  EXPECT_EQ(editor->Width(), int(c.expected.Width) + 5);
  EXPECT_EQ(editor->Height(), int(c.expected.Height));
}

// With a grid height of 100 the grid ends at 110, so a row from 80 keeps 110 - 80 = 30 of its 40
// points. With a height of 80 only 10 would remain, and the minimum of 22 wins: the editor then
// reaches 12 points below the grid.
INSTANTIATE_TEST_SUITE_P(Cases, GridEditorPlace,
                         ::testing::Values(PlaceCase{"ARow", 300, 24, 1, fw::Rect(110, 64, 100, 24)},
                                           PlaceCase{"ALowRowGets22", 300, 18, 2, fw::Rect(110, 76, 100, 22)},
                                           PlaceCase{"CutAtTheBottom", 100, 40, 1, fw::Rect(110, 80, 100, 30)},
                                           PlaceCase{"CutButNotBelow22", 80, 40, 1, fw::Rect(110, 80, 100, 22)}),
                         [](const ::testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

TEST_F(GridEditing, TheEditorFollowsTheScrolledPlace) {
  GridProbe* g = Opened(40, 5);
  g->GetRow(12)->Value("w", "x");
  g->ScrollPositionY(10);
  g->ScrollPositionX(-20);
  g->EditCell(12, 1);
  const double s = g->ScaleFactor();
  // The horizontal scroll position counts pixels, so it is divided by the scale before it joins
  // the points: 90 at scale 1, 100 at scale 2.
  EXPECT_EQ(g->EditField()->Left(), int(10 + 100 - 20 / s));
  // Row 12 is the third row shown when row 10 is on top, hence two row heights below the header.
  EXPECT_EQ(g->EditField()->Top(), 10 + 30 + 2 * 24);
  // Scrolling is frozen during the edit.
  testinput::Wheel(g, At(1), QPoint(0, -120));
  // Setting the position by code is held back as the wheel is, not just input from the user.
  g->ScrollPositionY(0);
  EXPECT_EQ(g->ScrollPositionY(), 10);
}

TEST_F(GridEditing, TheOwnersCommitStoresItsValueAndMarksOnlyThatRow) {
  GridProbe* g = Editable();
  g->EditCell(1, 0);
  // Called once the edit has begun, so the counts below belong to the commit alone.
  g->ForgetCounts();
  g->EditCommit(fw::Variant(3.5));
  // The owner's value keeps its kind, unlike Return, which stores text.
  EXPECT_EQ(g->GetRow(1)->Value("v").Kind(), fw::Variant::Kinds::Double);
  EXPECT_EQ(g->invalidated, (std::vector<int64_t>{1}));
  EXPECT_EQ(g->cacheDrops, 0);
  EXPECT_EQ(events.back(), "EditCommitted r1 v");
  // Without an edit, commit and cancel do nothing.
  events.clear();
  g->EditCommit(fw::Variant(1));
  g->EditCancel();
  EXPECT_TRUE(events.empty());
}

TEST_F(GridEditing, EditingAnotherCellMovesTheEdit) {
  GridProbe* g = Editable();
  g->EditCell(1, 0);
  g->EditCell(1, 1);
  // The first edit gives way without a commit or a cancel of its own, so an owner that pairs begin
  // with end must expect a second begin.
  EXPECT_EQ(events, (std::vector<std::string>{"EditBegun r1 v", "EditBegun r1 w"}));
  EXPECT_EQ(g->EditField()->Text(), "text");
  EXPECT_TRUE(g->IsEditingCell(g->GetRow(1), g->Column(1)));
  EXPECT_FALSE(g->IsEditingCell(g->GetRow(1), g->Column(0)));
}

TEST_F(GridEditing, AnOwnersKeyHandlerComesFirst) {
  GridProbe* g = Editable();
  // True means that the key was handled, and the grid then does not act on it. The handler gets
  // the key's character, and 13 is the "\r" that Type sends with Return.
  g->EditKeyDown = [](const QString& key) { return key == QString(QChar(13)); };
  g->EditCell(1, 0);
  Type(Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_TRUE(g->EditingRow());
  EXPECT_EQ(g->GetRow(1)->Value("v").Kind(), fw::Variant::Kinds::Int32);
}

TEST_F(GridEditing, UpdateCellReplacesOnlyAValueTheRowHolds) {
  GridProbe* g = Editable();
  g->ForgetCounts();
  g->UpdateCell(g->GetRow(1), g->Column(1), "new");
  EXPECT_EQ(g->GetRow(1)->Value("w").ToString(), "new");
  EXPECT_EQ(g->invalidated, (std::vector<int64_t>{1}));
  // One changed cell asks for one repaint and marks its own row's picture.
  EXPECT_EQ(g->repaints, 1);
  g->ForgetCounts();
  // The column exists, but the row has no such key; an update must not add one, nor cost a
  // repaint.
  g->UpdateCell(g->GetRow(2), g->Column(1), "none");  // row 2 holds no "w"
  g->UpdateCell(nullptr, g->Column(1), "none");
  EXPECT_FALSE(g->GetRow(2)->HasKey("w"));
  EXPECT_TRUE(g->invalidated.empty());
  EXPECT_EQ(g->repaints, 0);
}
