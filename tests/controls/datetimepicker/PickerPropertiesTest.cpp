// The picker's properties: initial and placed values, the setters that do
// not repaint, the locale texts and opening.

#include "tests/controls/datetimepicker/PickerTestSupport.h"

#include <QCoreApplication>

namespace {

using Picker = KestovaDateTimePicker;

// Checks what the picker's properties read back before its window opens, after the first paint,
// and once the fixture's Place has set them. The tests add a PickerProbe, change a property and
// compare the getter, the names derived from it or the computed layout. Where repainting matters,
// the window is opened and its events are drained before a PaintCounter goes on, so that the
// opening's own paints stay out of the count. The last tests cover opening, which fills in a
// missing view date, and input, which stays inside the picker.
TEST_F(PickerTest, MadeInCodeHoldsItsInitialValues) {
  auto* p = Add<PickerProbe>(0, 0, 200, 200);
  EXPECT_FALSE(p->ShowNavigation());
  EXPECT_FALSE(p->WeekdayBold());
  EXPECT_EQ(p->HeaderCornerRadius(), 0);
  EXPECT_EQ(p->TimeTextSize(), 0);
  EXPECT_EQ(p->DaysFontName(), QString());
  EXPECT_EQ(p->Locale_Days(), QString());
  EXPECT_EQ(p->Locale_Months(), QString());
  EXPECT_EQ(p->TimeHeader(), QString());
  EXPECT_TRUE(p->ShowViewButton());
  EXPECT_TRUE(p->Time24Hour());
  EXPECT_EQ(p->hovered_, PickerProbe::Hit{});
  EXPECT_EQ(p->pressed_, PickerProbe::Hit{});
  EXPECT_TRUE(p->Values()->empty());
  EXPECT_FALSE(p->ViewDate());
  EXPECT_EQ(p->FirstDayOfWeek(), Picker::DaysOfWeek::Sunday);
  EXPECT_EQ(p->SelectionType(), Picker::SelectionTypes::Single);
  EXPECT_EQ(p->ViewType(), Picker::ViewTypes::Days);
  EXPECT_EQ(p->ArrowColor(), fw::Color());
}

TEST_F(PickerTest, FirstPaintGivesTheDefaultNames) {
  auto* p = Add<PickerProbe>(0, 0, 200, 200);
  // Nothing here sets a locale text, so the names read below come from opening and painting alone.
  Open();
  QCoreApplication::processEvents();
  EXPECT_EQ(p->Locale_Days(), "Su;Mo;Tu;We;Th;Fr;Sa");
  EXPECT_EQ(p->Locale_Months(), "Jan;Feb;Mar;Apr;May;Jun;Jul;Aug;Sep;Oct;Nov;Dec");
  EXPECT_EQ(p->GetMonthName(3), "Mar");
}

TEST_F(PickerTest, PlacedPickerReportsItsPlacedValues) {
  auto* p = Place();
  EXPECT_EQ(p->Locale_Days(), "Su;Mo;Tu;We;Th;Fr;Sa");
  EXPECT_EQ(p->Locale_Months(), "Jan;Feb;Mar;Apr;May;Jun;Jul;Aug;Sep;Oct;Nov;Dec");
  EXPECT_EQ(p->TimeHeader(), "Time");
  EXPECT_EQ(p->TimeTextSize(), 24);
  EXPECT_EQ(p->HeaderCornerRadius(), 5);
}

// One row: the text given to the setter, the text the getter then returns, and the names
// WeekGetDayNames makes of it.
struct LocaleCase {
  const char* given;
  const char* stored;
  std::vector<QString> names;  // from Sunday
};

class LocaleDaysTest : public PickerTest, public ::testing::WithParamInterface<LocaleCase> {};

// The window is never opened, so the default does not depend on a paint. A;B;C has too few fields
// and reads back as the default text. Too many fields are stored whole, but the names stop at
// seven: 1;2;3;4;5;6;7;8 reads back unchanged and yields 1 to 7.
TEST_P(LocaleDaysTest, TooFewFieldsStoreTheDefault) {
  auto* p = Add<PickerProbe>(0, 0, 200, 200);
  p->Locale_Days(GetParam().given);
  EXPECT_EQ(p->Locale_Days(), GetParam().stored);
  EXPECT_EQ(p->WeekGetDayNames(), GetParam().names);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, LocaleDaysTest,
    ::testing::Values(LocaleCase{"A;B;C", "Su;Mo;Tu;We;Th;Fr;Sa", {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"}},
                      LocaleCase{"1;2;3;4;5;6;7;8", "1;2;3;4;5;6;7;8", {"1", "2", "3", "4", "5", "6", "7"}},
                      LocaleCase{"", "Su;Mo;Tu;We;Th;Fr;Sa", {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"}}));

// Eleven fields are one short of a year, so none of the given names survives. Month numbers start
// at 1: 12 is Dec, while 0 and 13 give an empty string.
TEST_F(PickerTest, MonthsWithElevenFieldsStoreTheDefault) {
  auto* p = Add<PickerProbe>(0, 0, 200, 200);
  p->Locale_Months("a;b;c;d;e;f;g;h;i;j;k");
  EXPECT_EQ(p->Locale_Months(), "Jan;Feb;Mar;Apr;May;Jun;Jul;Aug;Sep;Oct;Nov;Dec");
  EXPECT_EQ(p->GetMonthName(12), "Dec");
  EXPECT_EQ(p->GetMonthName(13), QString());
  EXPECT_EQ(p->GetMonthName(0), QString());
}

// Which setters ask for a paint: FirstDayOfWeek out of range is ignored but
// repaints; SelectionType and Time24Hour only store.
class PickerRefreshTest : public PickerTest {
 protected:
  int PaintsAfter(const std::function<void(PickerProbe*)>& change) {
    auto* p = Place();
    Open();
    QCoreApplication::processEvents();
    // Installed before the drain above, the counter would also count the paints of opening.
    PaintCounter counter(p);
    change(p);
    // Qt queues a requested update, so the count can be read only after the events have run.
    QCoreApplication::processEvents();
    return counter.paints;
  }
};

TEST_F(PickerRefreshTest, FirstDayOfWeekOutOfRangeIsIgnoredButRepaints) {
  PickerProbe* seen = nullptr;
  // PaintsAfter returns just the count, so the lambda hands the picker out through seen for the
  // checks that follow.
  EXPECT_GE(PaintsAfter([&](PickerProbe* p) {
              seen = p;
              p->FirstDayOfWeek(Picker::DaysOfWeek(7));
            }),
            1);
  EXPECT_EQ(seen->FirstDayOfWeek(), Picker::DaysOfWeek::Sunday);
  seen->FirstDayOfWeek(Picker::DaysOfWeek(-1));
  EXPECT_EQ(seen->FirstDayOfWeek(), Picker::DaysOfWeek::Sunday);
  // 7 and -1 lie just outside Sunday 0 to Saturday 6. A valid day set last shows that the setter
  // still works after refusing them.
  seen->FirstDayOfWeek(Picker::DaysOfWeek::Saturday);
  EXPECT_EQ(seen->FirstDayOfWeek(), Picker::DaysOfWeek::Saturday);
}

TEST_F(PickerRefreshTest, SelectionTypeOnlyStoresAndKeepsTheSelection) {
  PickerProbe* seen = nullptr;
  EXPECT_EQ(PaintsAfter([&](PickerProbe* p) {
              seen = p;
              // The date goes straight into the picker's own list, past the setters, and must
              // still be there after the type changes.
              p->Values()->push_back(D(2024, 5, 3));
              p->SelectionType(Picker::SelectionTypes::Range);
            }),
            0);
  EXPECT_EQ(seen->SelectionType(), Picker::SelectionTypes::Range);
  EXPECT_EQ(seen->Values()->size(), 1u);
}

TEST_F(PickerTest, Time24HourOnlyStoresAndShowsAtTheNextLayout) {
  auto* p = Place();
  p->ViewType(Picker::ViewTypes::Time);
  Open();
  QCoreApplication::processEvents();
  // Fixes the starting state, so that twelveHour below can be true only because of the setter.
  ASSERT_FALSE(p->layout().time->twelveHour);
  PaintCounter counter(p);
  p->Time24Hour(false);
  QCoreApplication::processEvents();
  EXPECT_EQ(counter.paints, 0);
  // No paint has run, yet layout() already follows the new setting, and its last column is now the
  // one with the PeriodUp arrow.
  EXPECT_TRUE(p->layout().time->twelveHour);
  EXPECT_EQ(p->layout().time->columns.back().up, PickerProbe::Part::PeriodUp);
}

TEST_F(PickerTest, ViewDateKeepsTheObjectItWasGiven) {
  auto* p = Add<PickerProbe>(0, 0, 200, 200);
  const auto given = D(2024, 2, 29, 8, 15);
  p->ViewDate(given);
  // Comparing pointers shows that the very object comes back, where an equal copy would fail.
  EXPECT_EQ(p->ViewDate().get(), given.get());
  EXPECT_EQ(p->ViewDate().get(), p->ViewDate().get());
  Open();
  EXPECT_EQ(p->ViewDate().get(), given.get());  // opening keeps a given date
}

TEST_F(PickerTest, OpenSeesTheViewDateSetOnOpening) {
  auto* p = Add<PickerProbe>(0, 0, 200, 200);
  bool sawDate = false;
  int opens = 0;
  // This is the picker's own handler; the Open() below is the fixture's call that shows the
  // window.
  p->Open = [&] {
    ++opens;
    sawDate = bool(p->ViewDate());
  };
  // Taken before opening, as a lower bound for the date the picker gives itself.
  const auto before = fw::DateTime::Now();
  Open();
  EXPECT_EQ(opens, 1);
  EXPECT_TRUE(sawDate);
  EXPECT_GE(p->ViewDate()->SecondsFrom1970(), before->SecondsFrom1970());
}

TEST_F(PickerTest, OwnerSeesNoPointerOrKeyEvents) {
  auto* p = Place();
  Open();
  int seen = 0;
  p->MouseDown = [&](double, double) { return ++seen, true; };
  p->MouseUp = [&](double, double) { ++seen; };
  p->MouseMove = [&](double, double) { ++seen; };
  p->KeyDown = [&](const QString&) { return ++seen, true; };
  testinput::Hover(p, {100, 100});
  testinput::Click(p, {100, 100});
  testinput::Key(p, Qt::Key_A, "a");
  EXPECT_EQ(seen, 0);
}

}  // namespace
