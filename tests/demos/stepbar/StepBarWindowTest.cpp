// The step bar window opened from its card: its frame, controls and start
// state (three sample steps and their rows, the font lists, the settings
// that do not match the bar), selecting from the list and its message,
// deleting, every appearance setting with its numbers, the arrows' bounds,
// the locks when the window grows and the tab order of the General page.

#include "StepBarDemoTestSupport.h"

#include "app/shell/ProjectPictures.h"
#include "controls/colorpicker/KestovaColorPicker.h"
#include "controls/stepbar/KestovaStepBar.h"
#include "controls/stepbar/KestovaStepBarItem.h"
#include "demos/stepbar/wndStepBar.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopTabPanel.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/DesktopUpDownArrows.h"
#include "framework/ui/Line.h"
#include "tests/support/Input.h"

#include <QKeyEvent>
#include <QLineEdit>

using namespace stepbardemotest;
using fw::Color;
using Align = KestovaStepBarItem::Alignments;

namespace {

// Every test starts from a window opened anew from its card. Most tests compare two views of the
// same steps, the bar by item index and the list by row index, and expect both to run in the same
// order.
class StepBarWindow : public StepBarDemoTest {
 protected:
  // The base set-up goes first: it puts the fixed font list, the window classes and the message
  // recorder in place before the window exists. The assert leaves SetUp before a null window is
  // used, and a fatal failure here makes the test framework skip the test body.
  void SetUp() override {
    StepBarDemoTest::SetUp();
    w = OpenFromCard<wndStepBar>(QStringLiteral("StepBar"));
    ASSERT_NE(w, nullptr);
    w->Show();
    settle();
    bar = w->KestovaStepBar1();
    list = w->lstSteps();
  }
  // LastIndex is the last valid index, not a count, hence the <= in the loop. An emptied bar gives
  // -1, so the loop does not run and the result is an empty list.
  QStringList titles() const {
    QStringList t;
    for (int64_t i = 0; i <= bar->LastIndex(); ++i) t << bar->ItemAt(i)->Title();
    return t;
  }
  // Reads column 0 from the list alone, so comparing it with titles() shows whether rows and steps
  // still match after a change.
  QStringList rowTitles() const {
    QStringList t;
    for (int64_t r = 0; r <= list->LastRowIndex(); ++r) t << list->CellTextAt(r, 0);
    return t;
  }
  // A point of the list inside the row (-1: below the last row).
  QPointF inRow(int64_t row) const {
    // Scans down the column x = 40 for the first y that the list maps to the row, then goes two
    // points further in so the click is clear of the row's edge. For -1 this is the first y with
    // no row under it.
    for (int y = 1; y < list->Height(); ++y)
      if (list->RowFromXY(40, y) == row) return {40, y + 2.0};
    // A function that returns a value cannot use ASSERT, so this marks the test as failed and
    // carries on; the caller then gets the point (0, 0).
    ADD_FAILURE() << "no point in row " << row;
    return {};
  }
  // Goes through a real mouse click rather than SelectedRowIndex, so the tests cover what the
  // window does on a press as well as the selection.
  void pressRow(int64_t row) { testinput::Click(list, inRow(row)); }
  // A key pressed and released in the field, as after typing; End leaves the
  // text as set, and a release counts only after its press.
  static void releaseKeyIn(fw::DesktopTextField* field) {
    // The keys go straight to the QLineEdit inside the field, so the field needs no focus.
    // sendEvent delivers at once, which lets the events live on the stack and means the bar can be
    // checked as soon as the helper returns.
    auto* editor = field->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
    QApplication::sendEvent(editor, &down);
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_End, Qt::NoModifier);
    QApplication::sendEvent(editor, &up);
  }
  // Lets a test compare colours without first checking for a missing group: a null reference gives
  // a fixed colour instead of being dereferenced.
  static Color colourOf(const fw::Ref<fw::ColorGroup>& g) { return g ? g->Value() : Color::RGB(0, 0, 0, 255); }

  // The three pointers are borrowed: SetUp takes bar and list from w, and the fixture deletes none
  // of them.
  wndStepBar* w = nullptr;
  KestovaStepBar* bar = nullptr;
  fw::DesktopListBox* list = nullptr;
};

}  // namespace

TEST_F(StepBarWindow, OpensWithItsFrameBarAndPanelUnderTheHeader) {
  EXPECT_EQ(w->Title(), "StepBar");
  EXPECT_EQ(w->Width(), 600);
  EXPECT_EQ(w->Height(), 474);
  EXPECT_FALSE(w->HasMaximizeButton());
  // The numbers leave a margin of 20 points: 20 + 560 + 20 is the window's width of 600, and the
  // panel ends at 150 + 304 = 454, 20 above the height of 474.
  EXPECT_EQ(boundsOf(bar), QRect(20, 88, 560, 50));
  EXPECT_EQ(boundsOf(w->TabPanel1()), QRect(20, 150, 560, 304));
  EXPECT_EQ(w->TabPanel1()->TabDefinition(), "General\nText\nColor");
  EXPECT_EQ(w->TabPanel1()->SelectedPanelIndex(), 0);
  // Panel indexes count from 0 in the order of the tab definition, so 0, 1 and 2 are General, Text
  // and Color. One control is checked for each page.
  EXPECT_EQ(list->PanelIndex(), 0);
  EXPECT_EQ(w->pmFontTitle()->PanelIndex(), 1);
  EXPECT_EQ(w->cpDI()->PanelIndex(), 2);
  EXPECT_EQ(boundsOf(list), QRect(34, 189, 532, 156));
  EXPECT_EQ(boundsOf(w->btnDelete()), QRect(486, 357, 80, 20));
  EXPECT_EQ(boundsOf(w->btnAdd()), QRect(34, 357, 80, 20));
  EXPECT_EQ(boundsOf(w->udPwidth()), QRect(238, 387, 13, 23));
  EXPECT_EQ(boundsOf(w->Label20()), QRect(348, 334, 202, 20));
  // The divider of the Text page, a vertical line one point wide.
  fw::Line* line = w->Line1();
  // A line has end points rather than a size, so the differences stand in for width and height: a
  // width of 0 makes it vertical, and it runs from y = 202 to 434.
  EXPECT_EQ(QRect(line->X1(), line->Y1(), line->X2() - line->X1(), line->Y2() - line->Y1()), QRect(298, 202, 0, 232));
  EXPECT_EQ(line->BorderThickness(), 1);
  EXPECT_EQ(line->BorderColor(), Color::RGB(0, 0, 0));
}

TEST_F(StepBarWindow, StartsWithThreeStepsTheSecondSelectedAndNoMessage) {
  EXPECT_EQ(titles(), (QStringList{"Step 1", "Step 2", "Step 3"}));
  EXPECT_EQ(bar->SelectedItem(), 1);
  EXPECT_TRUE(boxes.isEmpty());
  const Align aligns[] = {Align::Left, Align::Center, Align::Right};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(bar->ItemAt(i)->TextAlignment(), aligns[i]);
    EXPECT_EQ(bar->ItemAt(i)->IconActive(), ProjectPictures::imgNoteRocket());
    EXPECT_EQ(bar->ItemAt(i)->IconInactive(), ProjectPictures::imgNoteRocket());
  }
  EXPECT_EQ(bar->ItemAt(0)->Description(), "The first in a series of steps to complete");
  const auto first = bar->ItemAt(0);
  EXPECT_EQ(colourOf(first->BackgroundColorActive()), Color::RGB(0xFF, 0x00, 0x00));
  EXPECT_EQ(colourOf(first->BackgroundColorInactive()), Color::RGB(0x00, 0x64, 0x00));
  EXPECT_EQ(colourOf(first->TitleColorActive()), Color::RGB(0x00, 0xBF, 0xFF));
  EXPECT_EQ(colourOf(first->TitleColorInactive()), Color::RGB(0xA9, 0xA9, 0xA9));
  EXPECT_EQ(colourOf(first->DescriptionColorActive()), Color::RGB(0xAD, 0xD8, 0xE6));
  EXPECT_EQ(colourOf(first->DescriptionColorInactive()), Color::RGB(0xD2, 0x69, 0x1E));
  // The second and third steps hold no colour group at all, which differs from holding black: a
  // step without its own colour takes the bar's once UseCustomColors is on.
  for (int i = 1; i < 3; ++i) {
    EXPECT_FALSE(bar->ItemAt(i)->BackgroundColorActive());
    EXPECT_FALSE(bar->ItemAt(i)->TitleColorInactive());
  }
}

TEST_F(StepBarWindow, ListsOneRowPerStepTaggedWithItsStepAndNoneSelected) {
  EXPECT_EQ(demotest::RowsAsText(*list), (QStringList{"Step 1\tThe first in a series of steps to complete",
                                                      "Step 2\tWhere to go next", "Step 3\tAnd finally"}));
  // Equal texts would not show which step a row stands for, so each row's tag in column 0 is
  // compared with the bar's item at the same index.
  for (int64_t r = 0; r < 3; ++r) EXPECT_EQ(list->CellTagAt(r, 0).As<KestovaStepBarItem>(), bar->ItemAt(r));
  // The bar starts with item 1 selected while the list has no row selected; the two selections are
  // separate.
  EXPECT_EQ(list->SelectedRowIndex(), -1);
  // The design's first line names the hidden columns; it is no row.
  EXPECT_FALSE(list->HasHeader());
  EXPECT_EQ(list->HeaderAt(0), "Title");
  EXPECT_EQ(list->HeaderAt(1), "Description");
}

TEST_F(StepBarWindow, BothFontListsHoldSystemThenTheSystemsFontsInItsOrder) {
  // "System" takes row 0, so font i of the system's list sits at row i + 1.
  const QStringList expected = QStringList{"System"} + TestFonts();
  for (fw::DesktopPopupMenu* menu : {w->pmFontTitle(), w->pmFontDesc()}) {
    QStringList rows;
    for (int i = 0; i < menu->RowCount(); ++i) rows << menu->RowTextAt(i);
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(menu->SelectedRowIndex(), 0);
  }
}

// The designed start state pins settings that disagree with the bar.
TEST_F(StepBarWindow, SettingsStartFromTheirOwnDesignNotFromTheBar) {
  for (fw::DesktopCheckBox* box : {w->chkTitleBold(), w->chkTitleItalic(), w->chkTitleUnderline(), w->chkDescBold(),
                                   w->chkDescItalic(), w->chkDescUnderline(), w->chkColors(), w->chkMouse()})
    EXPECT_FALSE(box->Value()) << box->Name().toStdString();
  // These two are on in the bar although chkTitleBold and chkMouse are clear. A box takes effect
  // only when its value changes, so a test that wants one of them off has to tick the box first.
  EXPECT_TRUE(bar->TitleBold());
  EXPECT_TRUE(bar->AllowNavigation());
  EXPECT_EQ(w->fldTitleSize()->Text(), "16");
  EXPECT_EQ(w->fldDescSize()->Text(), "0");
  EXPECT_EQ(w->txtPwidth()->Text(), "20");
  EXPECT_EQ(bar->PointWidth(), 20);
  EXPECT_EQ(w->txtBradius()->Text(), "0");
  EXPECT_EQ(bar->BorderRadius(), 5);
  for (KestovaColorPicker* s : {w->cpBGA(), w->cpBGI(), w->cpTA(), w->cpTI(), w->cpDA(), w->cpDI()})
    EXPECT_EQ(s->ColorValue(), Color::RGB(0, 0, 0)) << s->Name().toStdString();
  EXPECT_FALSE(bar->UseCustomColors());
  EXPECT_EQ(colourOf(bar->BGColorActive()), Color::RGB(0, 0, 0));
  EXPECT_EQ(colourOf(bar->BorderColor()), Color::RGB(0, 0, 0));
}

TEST_F(StepBarWindow, PressingARowSelectsItsStepAndEveryPressShowsTheMessage) {
  pressRow(0);
  EXPECT_EQ(bar->SelectedItem(), 0);
  EXPECT_EQ(list->SelectedRowIndex(), 0);
  EXPECT_EQ(boxes, QStringList{"SelectionChanged: Step 1"});
  // The row is already selected, so the second message shows that the press itself triggers it,
  // not a change of selection.
  pressRow(0);
  EXPECT_EQ(boxes, (QStringList{"SelectionChanged: Step 1", "SelectionChanged: Step 1"}));
  pressRow(2);
  EXPECT_EQ(bar->SelectedItem(), 2);
  EXPECT_EQ(boxes.last(), "SelectionChanged: Step 3");
}

TEST_F(StepBarWindow, APressBelowTheRowsSelectsNothing) {
  // Asks inRow for a point under the last row, where the list reports row -1. Item 1 is the start
  // state, so the bar must not have moved.
  pressRow(-1);
  EXPECT_EQ(bar->SelectedItem(), 1);
  EXPECT_TRUE(boxes.isEmpty());
}

// Without navigation the bar takes no clicks; the list still selects.
TEST_F(StepBarWindow, AllowNavigationFollowsItsBoxWhileTheListKeepsSelecting) {
  w->chkMouse()->Value(true);
  EXPECT_TRUE(bar->AllowNavigation());
  w->chkMouse()->Value(false);
  EXPECT_FALSE(bar->AllowNavigation());
  pressRow(2);
  EXPECT_EQ(bar->SelectedItem(), 2);
  EXPECT_EQ(boxes, QStringList{"SelectionChanged: Step 3"});
}

// A click on the bar selects while navigation is on (the design's start,
// although its box is clear), and leaves the list's selection alone.
TEST_F(StepBarWindow, AClickOnTheBarSelectsUntilNavigationIsSwitchedOff) {
  demotest::RenderWindow(w, 1);  // the bar finds steps from its last paint
  // With steps 187 points wide counted from the right edge of the 560-point bar, the third spans
  // 373 to 560, so x = 530 hits it. The later click at x = 100 falls in the first step, which ends
  // at 186.
  testinput::Click(bar, {530, 25});
  EXPECT_EQ(bar->SelectedItem(), 2);
  EXPECT_EQ(boxes, QStringList{"SelectionChanged: Step 3"});
  EXPECT_EQ(list->SelectedRowIndex(), -1);
  // Navigation is already on while the box is clear, so ticking comes first to make the clearing a
  // real change.
  w->chkMouse()->Value(true);
  w->chkMouse()->Value(false);
  testinput::Click(bar, {100, 25});
  EXPECT_EQ(bar->SelectedItem(), 2);
  EXPECT_EQ(boxes.size(), 1);
}

TEST_F(StepBarWindow, DeleteWithoutASelectedRowDoesNothing) {
  // Delete goes by the list's selected row, and none is selected at the start; the bar's own
  // selected step does not count.
  w->btnDelete()->Press();
  EXPECT_EQ(titles().size(), 3);
  EXPECT_EQ(list->RowCount(), 3);
}

TEST_F(StepBarWindow, DeletingRemovesTheStepAndItsRowAndKeepsTheSelectedIndex) {
  pressRow(0);
  // Drops the message the press has just caused, so the empty check at the end speaks for the
  // deletion alone.
  boxes.clear();
  w->btnDelete()->Press();
  EXPECT_EQ(titles(), (QStringList{"Step 2", "Step 3"}));
  EXPECT_EQ(rowTitles(), titles());
  EXPECT_EQ(list->CellTagAt(0, 0).As<KestovaStepBarItem>(), bar->ItemAt(0));
  EXPECT_EQ(bar->SelectedItem(), 0);  // now names "Step 2"
  EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(StepBarWindow, DeletingTheSelectedLastStepLeavesNoneSelected) {
  pressRow(2);
  boxes.clear();
  w->btnDelete()->Press();
  EXPECT_EQ(titles(), (QStringList{"Step 1", "Step 2"}));
  // The selected index is not corrected: it stays 2 while the last index is now 1, so ItemAt
  // returns null. Code that looks up the selected step has to allow for that.
  EXPECT_EQ(bar->SelectedItem(), 2);
  EXPECT_FALSE(bar->ItemAt(bar->SelectedItem()));
  EXPECT_TRUE(boxes.isEmpty());
  // Emptied row by row, Delete then finds nothing to remove.
  for (int i = 0; i < 3; ++i) {
    // Two rows are left, so the third pass finds the list empty. pressRow is skipped then, because
    // inRow would find no point for row 0 and fail the test.
    if (list->RowCount()) pressRow(0);
    w->btnDelete()->Press();
  }
  EXPECT_EQ(bar->LastIndex(), -1);
  EXPECT_EQ(list->RowCount(), 0);
}

// Each key release writes the size the field reads; typed sizes stop at
// 400 points, and zero and negative sizes pass.
TEST_F(StepBarWindow, SizeFieldsWriteTheirWholeNumberOnEveryKeyRelease) {
  // The leading number counts and its fraction is cut toward zero: "12px" gives 12, "3.9" gives 3
  // and "-2.5" gives -2. Text without a number gives 0, and 99999999 is held at 400.
  const struct {
    const char* text;
    int64_t size;
  } cases[] = {{"12px", 12}, {"3.9", 3}, {"-2.5", -2}, {"", 0}, {"abc", 0}, {"400", 400}, {"99999999", 400}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    w->fldTitleSize()->Text(QString::fromUtf8(c.text));
    w->fldDescSize()->Text(QString::fromUtf8(c.text));
    releaseKeyIn(w->fldTitleSize());
    releaseKeyIn(w->fldDescSize());
    EXPECT_EQ(bar->TitleTextSize(), c.size);
    EXPECT_EQ(bar->DescriptionTextSize(), c.size);
    // The bar draws whatever size it got.
    EXPECT_FALSE(demotest::RenderWindow(w, 1).isNull());
  }
  // A text changed without a key release reaches the bar at the next one,
  // whether or not that key changed the text.
  w->fldTitleSize()->Text(QStringLiteral("20"));
  // Still the 400 of the last case above: setting the text from code does not write the size.
  EXPECT_EQ(bar->TitleTextSize(), 400);
  // Gives the bar a value that neither the field nor an earlier case holds, so the 20 read next
  // can only come from the key release, although End leaves the text as it was.
  bar->TitleTextSize(7);
  releaseKeyIn(w->fldTitleSize());
  EXPECT_EQ(bar->TitleTextSize(), 20);
}

TEST_F(StepBarWindow, StyleBoxesFontListsAndTheColourSwitchWriteTheirMember) {
  // Pairs each box with the getter of the member it must write, called through a member pointer.
  // The local name hides the fixture's list of message texts within this test.
  const struct {
    fw::DesktopCheckBox* box;
    bool (KestovaStepBar::*get)() const;
  } boxes[] = {{w->chkTitleBold(), &KestovaStepBar::TitleBold},
               {w->chkTitleItalic(), &KestovaStepBar::TitleItalic},
               {w->chkTitleUnderline(), &KestovaStepBar::TitleUnderline},
               {w->chkDescBold(), &KestovaStepBar::DescriptionBold},
               {w->chkDescItalic(), &KestovaStepBar::DescriptionItalic},
               {w->chkDescUnderline(), &KestovaStepBar::DescriptionUnderline},
               {w->chkColors(), &KestovaStepBar::UseCustomColors}};
  for (const auto& b : boxes) {
    SCOPED_TRACE(b.box->Name().toStdString());
    // The boxes start clear, so ticking and then clearing makes both steps real changes. TitleBold
    // is already true at the start, so for it the second half is the one that shows the write.
    b.box->Value(true);
    EXPECT_TRUE((bar->*b.get)());
    b.box->Value(false);
    EXPECT_FALSE((bar->*b.get)());
  }
  // Row 2 is the second font of the test list, as "System" holds row 0. The check on the
  // description font shows that each menu writes only its own member.
  w->pmFontTitle()->SelectedRowIndex(2);
  EXPECT_EQ(bar->TitleTextFont(), TestFonts()[1]);
  EXPECT_EQ(bar->DescriptionTextFont(), "System");
  w->pmFontDesc()->SelectedRowIndex(3);
  EXPECT_EQ(bar->DescriptionTextFont(), TestFonts()[2]);
  w->pmFontTitle()->SelectedRowIndex(0);
  EXPECT_EQ(bar->TitleTextFont(), "System");
}

TEST_F(StepBarWindow, EachSwatchWritesAColourGroupOfItsColour) {
  const struct {
    KestovaColorPicker* swatch;
    const fw::Ref<fw::ColorGroup>& (KestovaStepBar::*get)() const;
  } swatches[] = {
      {w->cpBGA(), &KestovaStepBar::BGColorActive},         {w->cpBGI(), &KestovaStepBar::BGColorInactive},
      {w->cpTA(), &KestovaStepBar::TitleColorActive},       {w->cpTI(), &KestovaStepBar::TitleColorInactive},
      {w->cpDA(), &KestovaStepBar::DescriptionColorActive}, {w->cpDI(), &KestovaStepBar::DescriptionColorInactive}};
  int n = 1;
  for (const auto& s : swatches) {
    SCOPED_TRACE(s.swatch->Name().toStdString());
    // Gives every swatch a different colour, from (30, 225, 1) for the first to (180, 75, 6) for
    // the sixth, so a swatch wired to another's member would be noticed. None is black, the bar's
    // starting colour.
    const Color c = Color::RGB(n * 30, 255 - n * 30, n);
    s.swatch->ColorValue(c);
    EXPECT_EQ(colourOf((bar->*s.get)()), c);
    ++n;
  }
}

TEST_F(StepBarWindow, PointWidthAndRadiusFieldsWriteOnEveryChange) {
  // Unlike the size fields, these need no key release: setting the text is enough. The bar holds
  // the point width at 50 while the field keeps its "75"; the radius passes through unbounded,
  // even when negative.
  w->txtPwidth()->Text(QStringLiteral("75"));
  EXPECT_EQ(bar->PointWidth(), 50);
  EXPECT_EQ(w->txtPwidth()->Text(), "75");
  w->txtPwidth()->Text(QStringLiteral("12.7px"));
  EXPECT_EQ(bar->PointWidth(), 12);
  w->txtBradius()->Text(QStringLiteral("300"));
  EXPECT_EQ(bar->BorderRadius(), 300);
  w->txtBradius()->Text(QStringLiteral("-8"));
  EXPECT_EQ(bar->BorderRadius(), -8);
}

// Each arrow writes Val(text) +/- 1, cut toward zero, within its bounds;
// the field's own change applies it to the bar.
TEST_F(StepBarWindow, ArrowsRewriteTheirFieldWithinTheirBounds) {
  enum Arrow { PwUp, PwDown, BrUp, BrDown };
  // Each arrow checks only the bound it moves toward: up from 75 gives 50 but down gives 74, and
  // up from -5 gives -4. The cut comes after the step, so "2.5" goes up to 3.5 and ends as 3.
  // "abc" counts as 0, so down would give -1 and is held at 0.
  const struct {
    Arrow arrow;
    const char* before;
    const char* after;
  } cases[] = {
      {PwUp, "50", "50"},   {PwUp, "75", "50"},  {PwDown, "75", "74"}, {PwUp, "-5", "-4"},   {PwDown, "0", "0"},
      {PwDown, "0.5", "0"}, {PwUp, "2.5", "3"},  {PwUp, "abc", "1"},   {PwDown, "abc", "0"}, {BrUp, "999", "1000"},
      {BrDown, "0", "0"},   {BrDown, "-7", "0"}, {BrDown, "12", "11"},
  };
  for (const auto& c : cases) {
    // The trace prints the arrow as its number in the enum: 0 and 1 are the point width's up and
    // down, 2 and 3 the radius's.
    SCOPED_TRACE(std::to_string(c.arrow) + " at " + c.before);
    const bool width = c.arrow == PwUp || c.arrow == PwDown;
    fw::DesktopTextField* field = width ? w->txtPwidth() : w->txtBradius();
    field->Text(QString::fromUtf8(c.before));
    fw::DesktopUpDownArrows* arrows = width ? w->udPwidth() : w->udBradius();
    const bool up = c.arrow == PwUp || c.arrow == BrUp;
    // The width arrows are 13 by 23 points, so x = 6 is about the middle, y = 3 lies in the upper
    // half and y = 20 in the lower.
    testinput::Click(arrows, {6, up ? 3.0 : 20.0});
    EXPECT_EQ(field->Text(), QString::fromUtf8(c.after));
    // The bar applies its own limits to what the field shows: "74" reaches it as 50 and "-4" as 0.
    // The radius arrives unchanged.
    if (width)
      EXPECT_EQ(bar->PointWidth(), std::clamp<int64_t>(QString::fromUtf8(c.after).toLongLong(), 0, 50));
    else
      EXPECT_EQ(bar->BorderRadius(), QString::fromUtf8(c.after).toLongLong());
  }
}

TEST_F(StepBarWindow, LocksFollowTheWindowWiderAndTaller) {
  // 100 points wider than the design. The bar, panel and list take it as width (560 to 660, 532 to
  // 632), while the Add and Delete buttons keep their size and move right by the full 100.
  w->Width(700);
  EXPECT_EQ(bar->Width(), 660);
  EXPECT_EQ(w->TabPanel1()->Width(), 660);
  EXPECT_EQ(list->Width(), 632);
  EXPECT_EQ(w->btnDelete()->Left(), 586);
  EXPECT_EQ(w->btnAdd()->Left(), 134);
  EXPECT_EQ(w->txtPwidth()->Left(), 158);
  EXPECT_EQ(w->chkMouse()->Left(), 367);
  EXPECT_EQ(w->cpTA()->Left(), 314);
  // Of the 100 points of extra height the bar takes all, growing from 50 to 150. The panel keeps
  // its 304 and moves down from 150 to 250, taking the controls on it along, such as the list from
  // 189 to 289.
  w->Height(574);
  EXPECT_EQ(bar->Height(), 150);
  EXPECT_EQ(w->TabPanel1()->Top(), 250);
  EXPECT_EQ(w->TabPanel1()->Height(), 304);
  EXPECT_EQ(list->Top(), 289);
  EXPECT_EQ(list->Height(), 156);
  EXPECT_EQ(w->txtPwidth()->Top(), 487);
}

TEST_F(StepBarWindow, TabOnTheGeneralPageFollowsTheTabIndexes) {
  // Keyboard focus moves only in an active window, so the test stops here if the window cannot be
  // activated.
  ASSERT_TRUE(demotest::ShowActive(w));
  list->SetFocus();
  // The walk starts from the list, so the first name is the control after it. btnAdd comes last
  // although it sits on the same line as btnDelete and to its left: the order is not the one on
  // screen.
  EXPECT_EQ(demotest::TabWalk(w, 5).join(' ').toStdString(), "btnDelete txtPwidth txtBradius chkMouse btnAdd");
}
