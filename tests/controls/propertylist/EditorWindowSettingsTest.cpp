// The list and date editor windows as designed: every setting their design
// gives the window's control, read back from the built window, and the
// date picker's month arrows pressed on the shown window.

#include "tests/controls/datetimepicker/PickerTestSupport.h"
#include "tests/controls/propertylist/PropertyListTestHelpers.h"
#include "tests/support/RealInput.h"
#include "tests/support/SettingRows.h"

#include "controls/propertylist/PropertyListEditors.h"
#include "framework/listbox/DesktopListBox.h"

#include <QApplication>
#include <QPointer>

namespace {

using namespace propertylisttest;

// A test of one editor window, which it deletes if the test left it open.
template <typename Window>
class EditorWindowTest : public PropertyListTest {
 protected:
  // A QPointer turns null when its object is destroyed, so a window that is already gone is
  // skipped rather than deleted twice. The window goes before the base fixture's own teardown
  // runs.
  void TearDown() override {
    if (window) delete window.data();
    PropertyListTest::TearDown();
  }
  QPointer<Window> window;
};

// ---- The list window ----------------------------------------------------------------------

using ListRow = settingrows::Row<wndPLEditList>;

// Each row names a getter on the window's list control and the text it should read as. Expected
// values are all text: a string carries its own quotes, as in "\"System\"", while numbers and
// booleans stand bare.
#define LIST(name, expr, expected) SETTING_ROW(wndPLEditList, w.lstValues(), name, expr, expected)

// The list's own settings, joined with the rows that PlainControlRows supplies, which reach the
// control through the lambda. Left and Top at 0, the size 217 by 226 and the four locks together
// mean the list fills the window and keeps to its edges.
const std::vector<ListRow> kListRows = settingrows::Joined<wndPLEditList>({
    LIST("Left", Left(), "0"),
    LIST("Top", Top(), "0"),
    LIST("Width", Width(), "217"),
    LIST("Height", Height(), "226"),
    LIST("LockLeft", LockLeft(), "true"),
    LIST("LockTop", LockTop(), "true"),
    LIST("LockRight", LockRight(), "true"),
    LIST("LockBottom", LockBottom(), "true"),
    LIST("ColumnCount", ColumnCount(), "1"),
    LIST("ColumnWidths", ColumnWidths(), "\"*\""),  // none given: the one column takes the width
    LIST("HasHeader", HasHeader(), "false"),
    LIST("HeadingIndex", HeadingIndex(), "-1"),
    LIST("GridLineStyle", GridLineStyle(), "0"),
    LIST("HasBorder", HasBorder(), "true"),
    LIST("HasHorizontalScrollbar", HasHorizontalScrollbar(), "false"),
    LIST("HasVerticalScrollbar", HasVerticalScrollbar(), "true"),
    LIST("AllowAutoHideScrollbars", AllowAutoHideScrollbars(), "true"),
    LIST("RowSelectionType", RowSelectionType(), "0"),
    LIST("RequiresSelection", RequiresSelection(), "false"),
    LIST("DefaultRowHeight", DefaultRowHeight(), "-1"),
    LIST("FontName", FontName(), "\"System\""),
    LIST("FontSize", FontSize(), "0"),
    LIST("FontUnit", FontUnit(), "0"),
    LIST("Bold", Bold(), "false"),
    LIST("Italic", Italic(), "false"),
    LIST("Underline", Underline(), "false"),
    LIST("AllowExpandableRows", AllowExpandableRows(), "false"),
    LIST("AllowResizableColumns", AllowResizableColumns(), "false"),
    LIST("AllowRowDragging", AllowRowDragging(), "false"),
    LIST("AllowRowReordering", AllowRowReordering(), "false"),
    LIST("DropIndicatorVisible", DropIndicatorVisible(), "false"),
    LIST("AllowFocusRing", AllowFocusRing(), "true"),
}, settingrows::PlainControlRows<wndPLEditList>([](wndPLEditList& w) { return w.lstValues(); }));

#undef LIST

// One test per row, each on a freshly built window, so a wrong setting fails under its own name
// and hides none of the others.
class ListWindowSettings : public EditorWindowTest<wndPLEditList>, public ::testing::WithParamInterface<ListRow> {};

TEST_P(ListWindowSettings, AsDesigned) {
  // The window is never shown: the settings have to be in place once the constructor returns.
  // Storing it in the fixture's pointer is what gets it deleted.
  window = new wndPLEditList(fw::New<PropertyListChild>("L", "Red", Types::List, true, Items({{"Blue", "b"}, {"Red", "r"}})));
  // Both sides become std::string so that a failure prints as readable text.
  EXPECT_EQ(GetParam().read(*window).toStdString(), GetParam().expected.toStdString());
}

// The case name is made from the row. GoogleTest needs these names to be unique within the suite,
// so a setting added to the table needs a name of its own.
INSTANTIATE_TEST_SUITE_P(Rows, ListWindowSettings, ::testing::ValuesIn(kListRows),
                         [](const auto& info) { return settingrows::CaseName(info.param); });

// ---- The date window ----------------------------------------------------------------------

using DateRow = settingrows::Row<wndPLEditDateTime>;

// The same form of row as for the list, read from the window's picker.
#define PICKER(name, expr, expected) SETTING_ROW(wndPLEditDateTime, w.dtpValue(), name, expr, expected)

// Width and Height are not among the picker's own rows here; ThePickerFillsTheWindow in
// EditorWindowsTest.cpp checks them as 217 by 226.
const std::vector<DateRow> kDateRows = settingrows::Joined<wndPLEditDateTime>({
    PICKER("Left", Left(), "0"),
    PICKER("Top", Top(), "0"),
    PICKER("LockLeft", LockLeft(), "true"),
    PICKER("LockTop", LockTop(), "true"),
    PICKER("LockRight", LockRight(), "true"),
    PICKER("LockBottom", LockBottom(), "true"),
    PICKER("ViewType", ViewType(), "0"),
    PICKER("SelectionType", SelectionType(), "0"),
    PICKER("LockView", LockView(), "false"),
    PICKER("ShowNavigation", ShowNavigation(), "true"),
    PICKER("ShowViewButton", ShowViewButton(), "true"),
    PICKER("FirstDayOfWeek", FirstDayOfWeek(), "0"),
    PICKER("Locale_Days", Locale_Days(), "\"Su;Mo;Tu;We;Th;Fr;Sa\""),
    PICKER("Locale_Months", Locale_Months(), "\"Jan;Feb;Mar;Apr;May;Jun;Jul;Aug;Sep;Oct;Nov;Dec\""),
    PICKER("Time24Hour", Time24Hour(), "true"),
    PICKER("TimeHeader", TimeHeader(), "\"Time\""),
    PICKER("TimeTextSize", TimeTextSize(), "24"),
    PICKER("HeaderFontName", HeaderFontName(), "\"\""),
    PICKER("HeaderFontSize", HeaderFontSize(), "12"),
    PICKER("HeaderBold", HeaderBold(), "false"),
    PICKER("HeaderItalic", HeaderItalic(), "false"),
    PICKER("HeaderUnderline", HeaderUnderline(), "false"),
    PICKER("HeaderCornerRadius", HeaderCornerRadius(), "5"),
    PICKER("BorderSize", BorderSize(), "5"),
    PICKER("DaysFontName", DaysFontName(), "\"System\""),
    PICKER("DaysFontSize", DaysFontSize(), "0"),
    PICKER("DaysBold", DaysBold(), "false"),
    PICKER("DaysItalic", DaysItalic(), "false"),
    PICKER("DaysUnderline", DaysUnderline(), "false"),
    PICKER("WeekdayBold", WeekdayBold(), "true"),
    PICKER("UseCustomColors", UseCustomColors(), "false"),
    PICKER("AllowFocus", AllowFocus(), "false"),
    PICKER("AllowFocusRing", AllowFocusRing(), "true"),
    PICKER("AllowTabs", AllowTabs(), "false"),
    PICKER("TabIndex", TabIndex(), "0"),
}, settingrows::PlainControlRows<wndPLEditDateTime>([](wndPLEditDateTime& w) { return w.dtpValue(); }));

#undef PICKER

class DateWindowSettings : public EditorWindowTest<wndPLEditDateTime>, public ::testing::WithParamInterface<DateRow> {};

TEST_P(DateWindowSettings, AsDesigned) {
  // The moment is set before the window is built, so the settings are read from a picker that
  // opens on a real value.
  auto row = Row("D", "", Types::Date);
  row->ValueDateTime = fw::New<fw::DateTime>(2024, 3, 5, 9, 30);
  window = new wndPLEditDateTime(row);
  EXPECT_EQ(GetParam().read(*window).toStdString(), GetParam().expected.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Rows, DateWindowSettings, ::testing::ValuesIn(kDateRows),
                         [](const auto& info) { return settingrows::CaseName(info.param); });

// The header's arrows step the shown month, pressed as a user presses them.
struct ArrowCase {
  // Also used as the GoogleTest case name, so it must stay unique and free of spaces and
  // punctuation.
  const char* name;
  // Chooses the arrow to press: the left one when true, the right one when false.
  bool previous;
  int year, month;  // the month shown after the press
};

// GoogleTest finds this by argument lookup; without it a failing case would be printed as the raw
// bytes of the struct.
void PrintTo(const ArrowCase& c, std::ostream* os) { *os << c.name; }

class DateWindowArrows : public EditorWindowTest<wndPLEditDateTime>, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(DateWindowArrows, StepTheViewOneMonth) {
  const ArrowCase& c = GetParam();
  auto row = Row("D", "", Types::DateTime);
  // A second reference to the row's moment is kept so the end of the test can tell both whether
  // the row was given another object and whether this one was changed in place.
  const fw::Ref<fw::DateTime> moment = fw::New<fw::DateTime>(2024, 3, 5, 9, 30);
  row->ValueDateTime = moment;
  window = new wndPLEditDateTime(row);
  window->Show();
  // Lets the pending show and layout events run before the arrow rectangles are read.
  QApplication::processEvents();
  KestovaDateTimePicker* picker = window->dtpValue();
  const auto& layout = PickerProbe::LayoutOf(*picker);
  ASSERT_TRUE(layout.arrows) << "the header shows its arrows";
  // The rectangle is optional, so it is asserted before being dereferenced.
  const std::optional<fw::Rect>& box = c.previous ? layout.leftRect : layout.rightRect;
  ASSERT_TRUE(box.has_value());
  // The rectangles are in buffer pixels while mouse positions are in widget coordinates, so the
  // centre is divided by the scale. A box at Left 40 with Width 20 on a scale of 2 gives (40 + 10)
  // / 2 = 25.
  const double s = picker->ScaleFactor();
  const QPointF at(int((box->Left + box->Width / 2) / s), int((box->Top + box->Height / 2) / s));
  // The pointer is moved onto the arrow before the press, as a real mouse would arrive there.
  realinput::Move(picker, at);
  realinput::Click(picker, at);
  // ViewDate is null while the picker has no view date of its own, so it is checked before use.
  // From March 2024 the cases expect February or April.
  ASSERT_TRUE(picker->ViewDate());
  EXPECT_EQ(picker->ViewDate()->Year(), c.year);
  EXPECT_EQ(picker->ViewDate()->Month(), c.month);
  // This compares the object; the next check compares its contents, which catches a moment altered
  // in place.
  EXPECT_EQ(row->ValueDateTime, moment) << "stepping the view writes nothing";
  EXPECT_EQ(moment->SQLDateTime(), "2024-03-05 09:30:00");
  // An arrow press only navigates; it must not count as a choice that closes the window.
  EXPECT_FALSE(window->IsClosed());
}

INSTANTIATE_TEST_SUITE_P(Cases, DateWindowArrows,
                         ::testing::Values(ArrowCase{"Previous", true, 2024, 2}, ArrowCase{"Next", false, 2024, 4}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
