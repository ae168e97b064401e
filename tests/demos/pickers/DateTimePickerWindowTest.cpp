// The date-time picker window opened from its card: its design and start
// state (four pickers in four views, the pages, the swatches copied from the
// first picker, the settings that do not match it), the event log's rows
// for each picker event, every settings control and option box, and the
// locks when the window grows. The pickers' view dates are fixed by the
// tests, so no result depends on today's date.

#include "PickerDemoTestSupport.h"

#include "controls/colorpicker/KestovaColorPicker.h"
#include "controls/datetimepicker/KestovaDateTimePicker.h"
#include "controls/datetimepicker/KestovaDateTimePickerButton.h"
#include "controls/datetimepicker/KestovaDateTimePickerPopup.h"
#include "controls/menus/KestovaPopupMenu.h"
#include "demos/pickers/wndDateTimePicker.h"
#include "framework/core/Exceptions.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopTabPanel.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/values/DateTime.h"
#include "tests/controls/datetimepicker/PickerTestSupport.h"
#include "tests/support/Input.h"
#include "tests/support/LocalZone.h"

#include <QApplication>
#include <QRect>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

using namespace pickerdemotest;
using Picker = KestovaDateTimePicker;

namespace {

// Hovers over the centre of a buffer rectangle of the picker, then clicks.
void clickCell(Picker* p, const fw::Rect& r) {
  // The rectangle is in buffer pixels, while mouse events use the widget's own points, hence the
  // division. At scale 2, Left 100 and Width 40 give (100 + 20) / 2 = 60.
  const double s = p->ScaleFactor();
  const QPointF at(int((r.Left + r.Width / 2) / s), int((r.Top + r.Height / 2) / s));
  // The hover comes first, as with a real mouse, so its log row is written before those of the
  // click and ends up below them.
  testinput::Hover(p, at);
  testinput::Click(p, at);
}

// Adds the opened window and its log to the shared picker support. Pending work is settled before
// a test starts, so the pickers have had the chance to lay themselves out.
class DateTimePickerWindow : public PickerDemoTest {
 protected:
  void SetUp() override {
    PickerDemoTest::SetUp();
    w = OpenFromCard<wndDateTimePicker>(QStringLiteral("DateTimePicker"));
    ASSERT_NE(w, nullptr);
    settle();
  }
  // One string for each row, its columns joined by a tab, the newest row first.
  QStringList log() const { return demotest::RowsAsText(*w->lstEvents()); }
  // The log's rows above the designed "Event" | "Data".
  QStringList logged() const {
    QStringList rows = log();
    // New rows go in at the top, so the designed row is always last. It must be there, since
    // removeLast needs a list that is not empty.
    rows.removeLast();
    return rows;
  }
  // In the order of their numbers: index 0 is the picker the settings act on, and 1 to 3 are the
  // ones that must stay untouched.
  std::vector<Picker*> pickers() const {
    return {w->KestovaDateTimePicker1(), w->KestovaDateTimePicker2(), w->KestovaDateTimePicker3(),
            w->KestovaDateTimePicker4()};
  }
  wndDateTimePicker* w = nullptr;
};

TEST_F(DateTimePickerWindow, OpensWithFourPickersInFourViewsUnderTheHeader) {
  EXPECT_EQ(w->Title(), "DateTimePicker");
  EXPECT_EQ(w->Width(), 661);
  EXPECT_EQ(w->Height(), 728);
  Picker* p1 = w->KestovaDateTimePicker1();
  // The right column is stacked with gaps of 14: 94 + 190 + 14 = 298 and 298 + 190 + 14 = 502. It
  // ends 20 short of the window on both sides, at 641 of 661 and 708 of 728.
  EXPECT_EQ(boundsOf(p1), QRect(20, 152, 349, 256));
  EXPECT_EQ(boundsOf(w->KestovaDateTimePicker2()), QRect(391, 94, 250, 190));
  EXPECT_EQ(boundsOf(w->KestovaDateTimePicker3()), QRect(391, 298, 250, 190));
  EXPECT_EQ(boundsOf(w->KestovaDateTimePicker4()), QRect(391, 502, 250, 206));
  EXPECT_EQ(boundsOf(w->ktdpButton()), QRect(20, 87, 247, 22));
  EXPECT_EQ(p1->ViewType(), Picker::ViewTypes::Time);
  EXPECT_TRUE(p1->Time24Hour());
  EXPECT_EQ(p1->TimeHeader(), "Time");
  EXPECT_EQ(w->KestovaDateTimePicker2()->ViewType(), Picker::ViewTypes::Days);
  EXPECT_EQ(w->KestovaDateTimePicker2()->SelectionType(), Picker::SelectionTypes::Multiple);
  EXPECT_EQ(w->KestovaDateTimePicker3()->ViewType(), Picker::ViewTypes::Months);
  EXPECT_EQ(w->KestovaDateTimePicker4()->ViewType(), Picker::ViewTypes::Years);
  for (Picker* p : pickers()) {
    EXPECT_EQ(p->FirstDayOfWeek(), Picker::DaysOfWeek::Sunday) << p->Name().toStdString();
    EXPECT_FALSE(p->UseCustomColors());
    // Opening gave each picker the current moment to show.
    EXPECT_TRUE(p->ViewDate());
  }
  // Only the first picker may change its view. The other three are locked, which is why the clicks
  // on a month and a year further down leave the view as it was.
  EXPECT_FALSE(p1->LockView());
  for (Picker* p : {pickers()[1], pickers()[2], pickers()[3]}) EXPECT_TRUE(p->LockView());
}

TEST_F(DateTimePickerWindow, TabPanelOpensOnEventsWithTheLogsDesignedRowOnly) {
  fw::DesktopTabPanel* tabs = w->TabPanel1();
  // The definition holds one tab name to a line, so its four lines must agree with the four
  // panels.
  ASSERT_EQ(tabs->PanelCount(), 4);
  EXPECT_EQ(tabs->TabDefinition(), "Events\nHeader\nBorder\nDays");
  EXPECT_EQ(tabs->SelectedPanelIndex(), 0);
  // The designed line shows as a row, and building the window logged nothing.
  EXPECT_EQ(log(), QStringList{"Event\tData"});
  // Each control belongs to a page of the tab panel; one control from each page is checked against
  // the page's constant.
  EXPECT_EQ(w->lstEvents()->PanelIndex(), wndDateTimePicker::kEvents);
  EXPECT_EQ(w->fldBorderSize()->PanelIndex(), wndDateTimePicker::kBorder);
  EXPECT_EQ(w->KestovaPopupMenu1()->PanelIndex(), wndDateTimePicker::kDays);
  EXPECT_EQ(w->cpHeaderBG()->PanelIndex(), wndDateTimePicker::kHeader);
}

TEST_F(DateTimePickerWindow, HeaderFontMenuCoversItsTwinAndListsTheSortedFonts) {
  fw::DesktopPopupMenu* top = w->pmHeaderFont();
  fw::DesktopPopupMenu* covered = w->pmHeaderFont2();
  EXPECT_EQ(boundsOf(top), boundsOf(covered));
  QWidget* page = top->parentWidget();
  // The order of children can be compared only under one parent, so a mismatch ends the test here.
  ASSERT_EQ(page, covered->parentWidget());
  // Later siblings lie above earlier ones.
  EXPECT_GT(page->children().indexOf(top), page->children().indexOf(covered));
  QStringList rows;
  for (int i = 0; i < top->RowCount(); ++i) rows << top->RowTextAt(i);
  // System stands first, and the rest are sorted without regard to case. A plain comparison of
  // character codes would put ARIAL BLACK before Arial and bariol after Courier New.
  EXPECT_EQ(rows, (QStringList{"System", "Arial", "ARIAL BLACK", "bariol", "Courier New"}));
  EXPECT_EQ(top->SelectedRowIndex(), 0);
  // Only the upper header menu is filled with the fonts; the one it covers and the days menu keep
  // a single row.
  EXPECT_EQ(covered->RowCount(), 1);
  EXPECT_EQ(w->pmDaysFont()->RowCount(), 1);
}

TEST_F(DateTimePickerWindow, SwatchesShowTheFirstPickersColoursWhichStayUnchanged) {
  Picker* p1 = w->KestovaDateTimePicker1();
  // Each row holds a swatch, the colour expected and the picker's current value. The names do not
  // always match: cpHeaderText goes with the month text colour.
  const struct {
    KestovaColorPicker* swatch;
    fw::Color colour, picker;
  } cases[] = {
      {w->cpHeaderBG(), fw::Color::RGB(0xFF, 0x80, 0x80), p1->HeaderBGColor()},
      {w->cpHeaderText(), fw::Color::RGB(0x00, 0xFF, 0xFF), p1->MonthTextColor()},
      {w->cpCurrentDateBG(), fw::Color::RGB(0x00, 0x80, 0xFF), p1->CurrentDateBGColor()},
      {w->cpDaysText(), fw::Color::RGB(0x80, 0x00, 0x00), p1->DaysTextColor()},
      {w->cpSelectedDateBG(), fw::Color::RGB(0x00, 0x00, 0x00), p1->SelectedDateBackground()},
      {w->cpSelectedDateText(), fw::Color::RGB(0xFF, 0x80, 0xC0), p1->SelectedDateText()},
  };
  // Both sides are compared with a fixed colour, not just with each other, so a shared wrong value
  // cannot pass.
  for (const auto& c : cases) {
    EXPECT_EQ(c.swatch->ColorValue(), c.colour) << c.swatch->Name().toStdString();
    EXPECT_EQ(c.picker, c.colour) << c.swatch->Name().toStdString();
  }
  // The other pickers keep black.
  EXPECT_EQ(w->KestovaDateTimePicker2()->HeaderBGColor(), fw::Color::RGB(0, 0, 0));
}

TEST_F(DateTimePickerWindow, SettingsStartFromTheirOwnValuesNotThePickers) {
  Picker* p1 = w->KestovaDateTimePicker1();
  // Checkbox2 is the box for ShowNavigation, and it starts unticked although the navigation is
  // shown. The settings take effect only once they are changed.
  EXPECT_FALSE(w->Checkbox2()->Value());
  EXPECT_TRUE(p1->ShowNavigation());
  // The field says 0 while the picker uses 12. That 12 is what the size cases below expect when a
  // text assigns nothing.
  EXPECT_EQ(w->fldHeaderSize()->Text(), "0");
  EXPECT_EQ(p1->HeaderFontSize(), 12);
  EXPECT_EQ(w->fldBorderSize()->Text(), "5");
  EXPECT_EQ(p1->BorderSize(), 0);
  EXPECT_EQ(p1->HeaderFontName(), "");
  // No weekday is chosen at first, so -1 means no row is selected.
  EXPECT_EQ(w->KestovaPopupMenu1()->ListIndex(), -1);
  EXPECT_EQ(w->PopupMenu1()->SelectedRowText(), "Single");
}

// An hour from 0 to 23 with its minute, and the text the log must show for them.
struct TimeCase {
  int64_t hour, minute;
  const char* text;
};

class TimeLog : public DateTimePickerWindow, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(TimeLog, TimeChangeLogsTwelveHourTextOnTop) {
  // Both pickers write to the same log. TimeChange is called directly with the hour and minute, so
  // no layout or mouse position plays a part, and the newest row is read from the top.
  for (Picker* p : {w->KestovaDateTimePicker1(), w->KestovaDateTimePicker2()}) {
    p->TimeChange(GetParam().hour, GetParam().minute);
    EXPECT_EQ(log().first(), QStringLiteral("TimeChange\t") + QLatin1String(GetParam().text));
  }
  // Two calls and the designed row make three, so neither call logged twice.
  EXPECT_EQ(log().size(), 3);
}

// The cases stand at the edges of the twelve-hour text. Hour 0 stays 0 with AM, 12 stays 12 and
// turns to PM, and from 13 on 12 is taken off, so 13:30 reads 1:30 PM. Minutes have two digits.
INSTANTIATE_TEST_SUITE_P(Table, TimeLog,
                         ::testing::Values(TimeCase{0, 5, "0:05 AM"}, TimeCase{9, 7, "9:07 AM"},
                                           TimeCase{11, 59, "11:59 AM"}, TimeCase{12, 0, "12:00 PM"},
                                           TimeCase{13, 30, "1:30 PM"}, TimeCase{23, 59, "11:59 PM"}));

TEST_F(DateTimePickerWindow, TimeArrowOfTheFirstPickerLogsItsNewTime) {
  Picker* p1 = w->KestovaDateTimePicker1();
  // The time starts at 0:04, so one press of the upper minute arrow must give 0:05. The window is
  // settled before the layout is read, as the arrow's place comes from it.
  p1->ViewDate(D(2024, 3, 5, 0, 4));
  settle();
  const auto& time = PickerProbe::LayoutOf(*p1).time;
  // The time part of the layout is optional and is read in the next step, so its absence ends the
  // test.
  ASSERT_TRUE(time.has_value());
  clickCell(p1, PickerProbe::TimeArrowRect(*time, PickerProbe::Part::MinuteUp));
  EXPECT_EQ(logged(), QStringList{"TimeChange\t0:05 AM"});
}

TEST_F(DateTimePickerWindow, DayClicksInTheSecondPickerLogSelectionAboveTheClickAndEachHover) {
  Picker* p2 = w->KestovaDateTimePicker2();
  // A fixed month makes the day cells and the logged dates the same on any day the test runs.
  p2->ViewDate(D(2024, 3, 1));
  settle();
  clickCell(p2, PickerProbe::DayRectOf(*p2, 5));
  // Read from the bottom up this is the order of events: the mouse enters the day, the day is
  // clicked, the selection changes. Each selected date has a semicolon before it, the first one
  // too.
  EXPECT_EQ(logged(), (QStringList{"SelectionChanged\t;2024-03-05", "DateClick\t2024-03-05",
                                   "MouseOverDate\t2024-03-05"}));
  // The picker selects several days, so the 7th is added to the 5th. Only the three newest rows
  // are compared; those of the first click lie below.
  clickCell(p2, PickerProbe::DayRectOf(*p2, 7));
  EXPECT_EQ(logged().mid(0, 3), (QStringList{"SelectionChanged\t;2024-03-05;2024-03-07", "DateClick\t2024-03-07",
                                             "MouseOverDate\t2024-03-07"}));
  // A second click on a selected day takes it out; none left logs "".
  clickCell(p2, PickerProbe::DayRectOf(*p2, 7));
  clickCell(p2, PickerProbe::DayRectOf(*p2, 5));
  EXPECT_EQ(logged().first(), "SelectionChanged\t");
  // One hover row per change of day (5, 7, 5), none for staying on 7.
  EXPECT_EQ(logged().filter(QStringLiteral("MouseOverDate")).size(), 3);
  EXPECT_EQ(log().last(), "Event\tData");
}

TEST_F(DateTimePickerWindow, MonthAndYearPickersLogTheirViewDateAndKeepTheirView) {
  Picker* p3 = w->KestovaDateTimePicker3();
  Picker* p4 = w->KestovaDateTimePicker4();
  // Both views start on 15 May 2024. A click replaces just the month or the year, so the logged
  // dates keep the other parts: 2024-03-15 and 2027-05-15.
  p3->ViewDate(D(2024, 5, 15));
  p4->ViewDate(D(2024, 5, 15));
  settle();
  // The month cells are counted from 0 and the logged month from 1, so index 2 is March and logs
  // 3.
  clickCell(p3, PickerProbe::LayoutOf(*p3).months.at(2).rect);
  // The whole log is compared, so moving over the month cell added no row of its own.
  EXPECT_EQ(logged(), (QStringList{"SelectionChanged\t2024-03-15", "MonthClick\t3"}));
  EXPECT_EQ(p3->ViewType(), Picker::ViewTypes::Months);
  // The year cells carry their year as the key, so the cell is found by it and not by a position
  // that depends on the years shown.
  fw::Rect year;
  for (const auto& c : PickerProbe::LayoutOf(*p4).years)
    if (c.key == 2027) year = c.rect;
  clickCell(p4, year);
  // The month picker's two rows are still in the log below these, so just the top two are taken.
  EXPECT_EQ(logged().mid(0, 2), (QStringList{"SelectionChanged\t2027-05-15", "YearClick\t2027"}));
  EXPECT_EQ(p4->ViewType(), Picker::ViewTypes::Years);
}

TEST_F(DateTimePickerWindow, AMissingSelectedDateLogsNoPartialRow) {
  Picker* p2 = w->KestovaDateTimePicker2();
  // The valid date comes before the null one, so the text for the row has already begun when the
  // null is met. The exception must then leave the log without a row holding only the first date.
  p2->Values()->push_back(D(2024, 3, 5));
  p2->Values()->push_back(nullptr);
  EXPECT_THROW(p2->SelectionChanged(), fw::NilObjectException);
  // A click without a date fails in the same way, before anything is logged.
  EXPECT_THROW(p2->DateClick(nullptr), fw::NilObjectException);
  EXPECT_EQ(log(), QStringList{"Event\tData"});
}

// ---------------------------------------------------------------------------
// Settings
// ---------------------------------------------------------------------------

struct SizeCase {
  // Becomes part of the test's name through the generator below.
  const char* name;
  // The accessor of the field the text goes into, kept as a member pointer so one test body serves
  // every field.
  fw::DesktopTextField* (wndDateTimePicker::*field)() const;
  // The getter of the matching picker property. The pointer's type picks it where a setter shares
  // its name.
  int64_t (Picker::*property)() const;
  const char* text;
  // The value after the change. Where the text assigns nothing, this is the value the picker had
  // before.
  int64_t expected;
};

class SizeFields : public DateTimePickerWindow, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(SizeFields, TypedTextReachesTheFirstPickerOnly) {
  const SizeCase& c = GetParam();
  (w->*c.field)()->Text(QString::fromUtf8(c.text));
  // The change is seen at once, without settling the window.
  EXPECT_EQ((w->KestovaDateTimePicker1()->*c.property)(), c.expected);
  // The second and third picker are compared with each other, so a text that reached just one of
  // them would show without the table having to list their default.
  EXPECT_EQ((w->KestovaDateTimePicker2()->*c.property)(), (w->KestovaDateTimePicker3()->*c.property)());
  // A settings change is no picker event and must leave the log alone.
  EXPECT_EQ(logged(), QStringList{});
}

// Fractions are cut toward zero, so -2.5 gives -2. The limit of 200 holds at the top only, so -3
// passes, and 200 itself is still allowed. Letters and an empty text leave the header size at its
// 12.
INSTANTIATE_TEST_SUITE_P(
    Table, SizeFields,
    ::testing::Values(
        SizeCase{"FractionTruncates", &wndDateTimePicker::fldDaysSize, &Picker::DaysFontSize, "12.9", 12},
        SizeCase{"NegativePasses", &wndDateTimePicker::fldDaysSize, &Picker::DaysFontSize, "-3", -3},
        SizeCase{"NegativeFractionTowardZero", &wndDateTimePicker::fldBorderSize, &Picker::BorderSize, "-2.5", -2},
        SizeCase{"LettersAssignNothing", &wndDateTimePicker::fldHeaderSize, &Picker::HeaderFontSize, "abc", 12},
        SizeCase{"EmptyAssignsNothing", &wndDateTimePicker::fldHeaderSize, &Picker::HeaderFontSize, "", 12},
        SizeCase{"BorderSize", &wndDateTimePicker::fldBorderSize, &Picker::BorderSize, "7", 7},
        SizeCase{"HugeBorderIsCapped", &wndDateTimePicker::fldBorderSize, &Picker::BorderSize, "100000", 200},
        SizeCase{"HugeHeaderFontIsCapped", &wndDateTimePicker::fldHeaderSize, &Picker::HeaderFontSize, "100000",
                 200},
        SizeCase{"HugeDaysFontIsCapped", &wndDateTimePicker::fldDaysSize, &Picker::DaysFontSize, "100000", 200},
        SizeCase{"CapItselfPasses", &wndDateTimePicker::fldDaysSize, &Picker::DaysFontSize, "200", 200},
        SizeCase{"Radius", &wndDateTimePicker::fldHeaderRadius, &Picker::HeaderCornerRadius, "9", 9}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DateTimePickerWindow, TypingIntoAClearedFieldAssignsEachNumberOnTheWay) {
  Picker* p1 = w->KestovaDateTimePicker1();
  std::vector<int64_t> seen;
  fw::DesktopTextField* field = w->fldHeaderSize();
  // The texts follow a user who clears the field and types 14. Clearing keeps the 12, then each
  // digit is applied as it comes, giving 1 and then 14.
  for (const char* text : {"", "1", "14"}) {
    field->Text(QString::fromLatin1(text));
    seen.push_back(p1->HeaderFontSize());
  }
  EXPECT_EQ(seen, (std::vector<int64_t>{12, 1, 14}));
}

TEST_F(DateTimePickerWindow, SaturdayStartsTheWeekOfAllFourPickers) {
  // Rows are counted from 0, so 6 is the seventh row. Unlike most settings, this one goes to all
  // four pickers.
  w->KestovaPopupMenu1()->ListIndex(6);
  for (Picker* p : pickers()) EXPECT_EQ(p->FirstDayOfWeek(), Picker::DaysOfWeek::Saturday) << p->Name().toStdString();
}

TEST_F(DateTimePickerWindow, RangeIsTheFirstPickersSelectionTypeOnly) {
  // Row 2 is Range. The second picker keeps the Multiple it was designed with and the last two
  // keep Single, so the choice went to the first alone.
  w->PopupMenu1()->SelectedRowIndex(2);
  EXPECT_EQ(w->KestovaDateTimePicker1()->SelectionType(), Picker::SelectionTypes::Range);
  EXPECT_EQ(w->KestovaDateTimePicker2()->SelectionType(), Picker::SelectionTypes::Multiple);
  EXPECT_EQ(w->KestovaDateTimePicker3()->SelectionType(), Picker::SelectionTypes::Single);
  EXPECT_EQ(w->KestovaDateTimePicker4()->SelectionType(), Picker::SelectionTypes::Single);
}

// Ties a check box to the boolean property it switches, again as member pointers so that one test
// serves every box.
struct BoxCase {
  const char* name;
  fw::DesktopCheckBox* (wndDateTimePicker::*box)() const;
  bool (Picker::*property)() const;
};

class Boxes : public DateTimePickerWindow, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(Boxes, TickAndClearSwitchTheFirstPickerOnly) {
  const BoxCase& c = GetParam();
  std::vector<bool> others;
  // The other pickers are recorded, not assumed to be false: LockView, for one, is true for all
  // three from the start.
  for (Picker* p : {pickers()[1], pickers()[2], pickers()[3]}) others.push_back((p->*c.property)());
  fw::DesktopCheckBox* box = (w->*c.box)();
  // Ticking comes first, so that clearing afterwards is a real change. For Checkbox2, unticked
  // while the picker already shows its navigation, the clearing step is the one that proves the
  // link.
  box->Value(true);
  EXPECT_TRUE((w->KestovaDateTimePicker1()->*c.property)());
  box->Value(false);
  EXPECT_FALSE((w->KestovaDateTimePicker1()->*c.property)());
  std::vector<bool> after;
  // Read after both steps, so this shows the end state of the other pickers after a tick and a
  // clear.
  for (Picker* p : {pickers()[1], pickers()[2], pickers()[3]}) after.push_back((p->*c.property)());
  EXPECT_EQ(after, others);
}

// Checkbox1 to Checkbox3 do not say what they switch; these rows tie each to its property.
INSTANTIATE_TEST_SUITE_P(
    Table, Boxes,
    ::testing::Values(BoxCase{"UseCustomColors", &wndDateTimePicker::Checkbox1, &Picker::UseCustomColors},
                      BoxCase{"ShowNav", &wndDateTimePicker::Checkbox2, &Picker::ShowNavigation},
                      BoxCase{"LockView", &wndDateTimePicker::Checkbox3, &Picker::LockView},
                      BoxCase{"HeaderBold", &wndDateTimePicker::chkHeaderBold, &Picker::HeaderBold},
                      BoxCase{"HeaderItalic", &wndDateTimePicker::chkHeaderItalic, &Picker::HeaderItalic},
                      BoxCase{"HeaderUnderline", &wndDateTimePicker::chkHeaderUnderline, &Picker::HeaderUnderline},
                      BoxCase{"DaysBold", &wndDateTimePicker::chkDaysBold, &Picker::DaysBold},
                      BoxCase{"DaysItalic", &wndDateTimePicker::chkDaysItalic, &Picker::DaysItalic},
                      BoxCase{"DaysUnderline", &wndDateTimePicker::chkDaysUnderline, &Picker::DaysUnderline}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DateTimePickerWindow, DaysBoldLeavesTheHeaderAlone) {
  // The header and the days each have a bold box of their own, so this guards against the two
  // being wired to the same property.
  w->chkDaysBold()->Value(true);
  EXPECT_TRUE(w->KestovaDateTimePicker1()->DaysBold());
  EXPECT_FALSE(w->KestovaDateTimePicker1()->HeaderBold());
}

TEST_F(DateTimePickerWindow, SwatchColourAndFontRowsReachTheFirstPicker) {
  Picker* p1 = w->KestovaDateTimePicker1();
  const fw::Color pick = fw::Color::RGB(10, 20, 30);
  // The new colour goes to the first picker; the second keeps its black.
  w->cpHeaderBG()->ColorValue(pick);
  EXPECT_EQ(p1->HeaderBGColor(), pick);
  EXPECT_EQ(w->KestovaDateTimePicker2()->HeaderBGColor(), fw::Color::RGB(0, 0, 0));
  w->cpSelectedDateText()->ColorValue(pick);
  EXPECT_EQ(p1->SelectedDateText(), pick);
  // Row 2 is the third of the sorted fonts, and its text is passed on with its capitals.
  w->pmHeaderFont()->SelectedRowIndex(2);
  EXPECT_EQ(p1->HeaderFontName(), "ARIAL BLACK");
  // The covered menu has a single row. Clearing the selection first makes choosing row 0 a change
  // even if it was selected already. Both header menus write the same property, so the name
  // becomes System.
  w->pmHeaderFont2()->SelectedRowIndex(-1);
  w->pmHeaderFont2()->SelectedRowIndex(0);
  EXPECT_EQ(p1->HeaderFontName(), "System");
  // The same clearing step for the days menu, which also has one row.
  w->pmDaysFont()->SelectedRowIndex(-1);
  w->pmDaysFont()->SelectedRowIndex(0);
  EXPECT_EQ(p1->DaysFontName(), "System");
}

TEST_F(DateTimePickerWindow, GrowingTheWindowStretchesTheBottomLockedControlsAndLogsNothing) {
  // The places are taken before the window grows, so the checks below depend on the difference and
  // not on fixed numbers.
  const QRect tabs = boundsOf(w->TabPanel1()), list = w->lstEvents()->geometry();
  const QRect p1 = boundsOf(w->KestovaDateTimePicker1()), p4 = boundsOf(w->KestovaDateTimePicker4());
  w->Height(w->Height() + 100);
  settle();
  // The tab panel, the event list inside it and the fourth picker each take the full 100. The
  // first picker keeps both place and size, so its whole rectangle is compared.
  EXPECT_EQ(boundsOf(w->TabPanel1()).height(), tabs.height() + 100);
  EXPECT_EQ(w->lstEvents()->geometry().height(), list.height() + 100);
  EXPECT_EQ(boundsOf(w->KestovaDateTimePicker4()).height(), p4.height() + 100);
  EXPECT_EQ(boundsOf(w->KestovaDateTimePicker1()), p1);
  // Growing the window lays out and repaints the pickers, and none of that may count as an event.
  EXPECT_EQ(log(), QStringList{"Event\tData"});
}

}  // namespace

// ---- A month with a skipped day, in every picker the window draws --------------

namespace {

// Every picker the window shows, and the one its button opens, found among
// the open windows: each shows the month in its day view, its skipped day
// an empty cell and every other day under its weekday, at scale factors 1
// and 2.
class SkippedDayPickers : public DateTimePickerWindow,
                          public ::testing::WithParamInterface<std::tuple<SkippedMonth, double>> {};

TEST_P(SkippedDayPickers, LeaveTheSkippedCellEmpty) {
  // The case joins a month with a skipped day, given with its time zone, and a scale factor.
  const auto& [c, scale] = GetParam();
  // Stays in force to the end of the test, so the dates made in the loop below are built in the
  // case's zone.
  const kestova::test::LocalZoneScope zone(c.zone);
  KestovaDateTimePickerButton* button = w->ktdpButton();
  // The fifth picker exists among the open windows only after its button is clicked, so the click
  // and the settling come before the search.
  testinput::Click(button, QPointF(button->Width() / 2, button->Height() / 2));
  settle();
  // The classes have no meta-object of their own: found by their type.
  std::vector<Picker*> found;
  // findChildren goes through all levels below the given widget, so pickers nested in other
  // controls are found too.
  const auto pickersIn = [&](QWidget* top) {
    for (QWidget* child : top->findChildren<QWidget*>())
      if (auto* p = dynamic_cast<Picker*>(child)) found.push_back(p);
  };
  pickersIn(w);
  // Only popups of the picker button are searched here. Searching every top-level window would
  // reach the demo window again and count its four pickers twice.
  for (QWidget* top : QApplication::topLevelWidgets())
    if (dynamic_cast<KestovaDateTimePickerPopup*>(top)) pickersIn(top);
  // The window's four and the button's.
  ASSERT_EQ(found.size(), 5u);
  for (Picker* p : found) {
    // A failure inside the helper then names the window and the picker it happened in.
    SCOPED_TRACE(p->window()->objectName().toStdString() + " " + p->Name().toStdString());
    // The pickers open in four different views and three are locked, so the day view is set in
    // code.
    p->ViewType(Picker::ViewTypes::Days);
    // The 15th at noon lies far from both ends of the month, so a shift of some hours cannot move
    // the view to another one.
    p->ViewDate(fw::New<fw::DateTime>(c.year, c.month, 15, 12));
    // The scale must be in force before the picker is grabbed, since the image is painted during
    // that call. It ends with each turn of the loop.
    const kestova::test::EffectiveScale at(scale);
    ExpectMonthUnderItsWeekdays(*p, p->grab().toImage(), c.year, c.month, c.skipped);
  }
}

// Every month is combined with both scales, and each combination checks all five pickers.
INSTANTIATE_TEST_SUITE_P(Zones, SkippedDayPickers,
                         ::testing::Combine(::testing::ValuesIn(SkippedMonths()), ::testing::Values(1.0, 2.0)),
                         SkippedMonthAtScaleName);

}  // namespace
