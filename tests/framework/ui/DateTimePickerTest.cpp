// The date-time picker: its value kept as given and changed by the user's
// steps, the refused values, the entry's text
// for each display setting, and its picture at scale factors 1 and 2.

#include "UiTestHelpers.h"

#include "framework/core/Exceptions.h"
#include "framework/ui/DesktopChoiceControls.h"
#include "framework/ui/DesktopTextField.h"
#include "tests/support/ControlTest.h"
#include "tests/support/DateTimeEntry.h"
#include "tests/support/LocalZone.h"

#include <QDateTimeEdit>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QTimeZone>
#include <string>
#include <vector>

using namespace fw;
using uitest::WindowTest;
using Modes = DesktopDateTimePicker::DisplayModes;
using Hours = DesktopDateTimePicker::HourModes;

namespace {

// A picker in a shown window, in the given locale.
class DateTimePicker : public WindowTest {
 protected:
  void SetUp() override { Make(QLocale(QLocale::English, QLocale::UnitedStates)); }
  void TearDown() override {
    WindowTest::TearDown();
    QLocale::setDefault(previous_);
  }
  void Make(const QLocale& locale) {
    QLocale::setDefault(locale);
    window = NewWindow();
    picker = window->AddNew<DesktopDateTimePicker>();
    picker->Width(180);
    native = picker->findChild<QDateTimeEdit*>();
    ASSERT_NE(native, nullptr);
    window->Show();
  }
  QString Shown() const { return native->findChild<QLineEdit*>()->text(); }

  DesktopWindow* window = nullptr;
  DesktopDateTimePicker* picker = nullptr;
  QDateTimeEdit* native = nullptr;
  uitest::CaughtExceptions caught;

 private:
  QLocale previous_;
};

}  // namespace

TEST_F(DateTimePicker, GivesBackTheValueAsSet) {
  const Ref<DateTime> withSeconds = New<DateTime>(2024, 5, 12, 14, 30, 45, 123456789);
  const Ref<DateTime> inUtc = New<DateTime>(2023, 1, 2, 3, 4, 5, 0, QTimeZone::utc());
  picker->SelectedDate(withSeconds);
  EXPECT_EQ(picker->SelectedDate(), withSeconds) << "seconds and fractions are kept, though not shown";
  picker->SelectedDate(New<DateTime>(2024, 5, 12, 14, 30, 45, 123456789));  // the same moment
  EXPECT_EQ(picker->SelectedDate(), withSeconds) << "an equal moment keeps the value held";
  picker->SelectedDate(inUtc);
  EXPECT_EQ(picker->SelectedDate(), inUtc);
  EXPECT_EQ(picker->SelectedDate()->TimeZone(), QTimeZone::utc()) << "no zone is converted";
  EXPECT_EQ(native->dateTime().toMSecsSinceEpoch(), inUtc->MillisecondsFrom1970()) << "the entry shows the moment";
  // The ends of the years the entry holds.
  for (const Ref<DateTime>& end : {New<DateTime>(100, 1, 1), New<DateTime>(9999, 12, 31, 23, 59, 59)}) {
    picker->SelectedDate(end);
    EXPECT_EQ(picker->SelectedDate(), end);
    EXPECT_EQ(native->dateTime().toMSecsSinceEpoch(), end->MillisecondsFrom1970());
  }
}

TEST_F(DateTimePicker, RefusesNilAndYearsTheEntryCannotHold) {
  const Ref<DateTime> kept = New<DateTime>(2024, 5, 12, 14, 30);
  picker->SelectedDate(kept);
  EXPECT_THROW(picker->SelectedDate(nullptr), NilObjectException);
  EXPECT_THROW(picker->SelectedDate(New<DateTime>(99, 12, 31, 23, 59)), OutOfBoundsException);
  EXPECT_THROW(picker->SelectedDate(New<DateTime>(10000, 1, 1)), OutOfBoundsException);
  EXPECT_EQ(picker->SelectedDate(), kept);
  EXPECT_EQ(native->dateTime().toMSecsSinceEpoch(), kept->MillisecondsFrom1970());
}

TEST_F(DateTimePicker, AStepByTheUserChangesTheValueInTheLocalZone) {
  picker->SelectedDate(New<DateTime>(2024, 5, 12, 14, 30, 45));
  native->setFocus();
  native->setCurrentSection(QDateTimeEdit::MinuteSection);
  uitest::Key(native, Qt::Key_Up);
  EXPECT_EQ(picker->SelectedDate()->Minute(), 31);
  EXPECT_EQ(picker->SelectedDate()->Hour(), 14);
  EXPECT_EQ(picker->SelectedDate()->Day(), 12);
  EXPECT_EQ(picker->SelectedDate()->ToQDateTime().timeSpec(), Qt::LocalTime);
  native->setCurrentSection(QDateTimeEdit::DaySection);
  uitest::Key(native, Qt::Key_Down);
  EXPECT_EQ(picker->SelectedDate()->Day(), 11);
  EXPECT_EQ(picker->SelectedDate()->Minute(), 31);
  EXPECT_TRUE(caught.messages.empty());
}

TEST_F(DateTimePicker, ShowsWhatItsDisplaySettingsAsk) {
  struct Case {
    Modes mode;
    Hours hours;
    bool seconds;
    const char* shown;
  };
  const Ref<DateTime> shownValue = New<DateTime>(2024, 5, 9, 14, 5, 45);
  picker->SelectedDate(shownValue);
  for (const Case& c : {Case{Modes::DateAndTime, Hours::Default, false, "5/9/2024 2:05 PM"},
                        Case{Modes::DateAndTime, Hours::TwentyFourHour, false, "5/9/2024 14:05"},
                        Case{Modes::DateAndTime, Hours::TwelveHour, true, "5/9/2024 2:05:45 PM"},
                        Case{Modes::DateOnly, Hours::Default, true, "5/9/2024"},
                        Case{Modes::TimeOnly, Hours::TwentyFourHour, false, "14:05"},
                        Case{Modes::TimeOnly, Hours::TwentyFourHour, true, "14:05:45"}}) {
    picker->DisplayMode(c.mode);
    picker->HourMode(c.hours);
    picker->DisplaySeconds(c.seconds);
    EXPECT_EQ(Shown().toStdString(), c.shown);
  }
  EXPECT_EQ(picker->SelectedDate(), shownValue) << "a display setting changes no value";
  EXPECT_EQ(picker->SelectedDate()->Second(), 45);
  // A time-only entry still takes and steps any day's time.
  picker->SelectedDate(New<DateTime>(1999, 12, 31, 23, 58));
  native->setCurrentSection(QDateTimeEdit::MinuteSection);
  uitest::Key(native, Qt::Key_Up);
  EXPECT_EQ(picker->SelectedDate()->SQLDateTime(), QStringLiteral("1999-12-31 23:59:00"));
}

TEST_F(DateTimePicker, TheLocalesClockAndDateOrderWithTheWholeYear) {
  Make(QLocale(QLocale::German, QLocale::Germany));
  picker->SelectedDate(New<DateTime>(2024, 5, 9, 14, 5));
  EXPECT_EQ(Shown(), QStringLiteral("09.05.2024 14:05"));
  picker->HourMode(Hours::TwelveHour);
  EXPECT_TRUE(Shown().startsWith(QStringLiteral("09.05.2024 2:05 "))) << Shown().toStdString();
}

TEST_F(DateTimePicker, TheGraphicalDisplayDropsDownACalendar) {
  EXPECT_FALSE(native->calendarPopup());
  picker->GraphicalDisplay(true);
  EXPECT_TRUE(native->calendarPopup());
  picker->TodayButtonCaption(QStringLiteral("Now"));
  EXPECT_EQ(picker->TodayButtonCaption(), QStringLiteral("Now"));
}

class DateTimePickerPixels : public DateTimePicker, public ::testing::WithParamInterface<double> {};

// The entry's text is drawn: dark ink in its left part, at each scale.
TEST_P(DateTimePickerPixels, DrawsTheDateAndTime) {
  const double scale = GetParam();
  picker->Height(22);
  picker->SelectedDate(New<DateTime>(2024, 5, 12, 14, 30));
  const QImage image = kestova::test::Render(picker, scale);
  ASSERT_EQ(image.width(), int(180 * scale));
  ASSERT_EQ(image.height(), int(22 * scale));
  int dark = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < int(120 * scale); ++x)
      if (image.pixelColor(x, y).lightness() < 100) ++dark;
  EXPECT_GT(dark, int(40 * scale * scale));
}

INSTANTIATE_TEST_SUITE_P(Scales, DateTimePickerPixels, ::testing::Values(1.0, 2.0));

// What the user sets is a wall time: one that occurs twice is its first pass,
// whichever pass the C library read last.
class DateTimePickerRepeatedHour : public DateTimePicker, public ::testing::WithParamInterface<bool> {};

TEST_P(DateTimePickerRepeatedHour, AStepIntoARepeatedHourGivesItsFirstPass) {
  kestova::test::LocalZoneScope berlin("Europe/Berlin");
  picker->SelectedDate(New<DateTime>(2024, 10, 27, 1, 30));
  // The C library's last reading: summer or winter time.
  if (GetParam())
    kestova::test::ConvertLocalWallTime(2024, 12, 1, 2, 30);
  else
    kestova::test::ConvertLocalWallTime(2024, 7, 1, 2, 30);
  native->setFocus();
  native->setCurrentSection(QDateTimeEdit::HourSection);
  uitest::Key(native, Qt::Key_Up);
  ASSERT_EQ(picker->SelectedDate()->Hour(), 2);
  // 02:30 summer time, 00:30 UTC.
  EXPECT_EQ(picker->SelectedDate()->MillisecondsFrom1970(),
            QDateTime(QDate(2024, 10, 27), QTime(0, 30), Qt::UTC).toMSecsSinceEpoch());
}

INSTANTIATE_TEST_SUITE_P(LastRead, DateTimePickerRepeatedHour, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Winter" : "Summer"; });

// A wall time typed into the hour that the spring change skips is read with
// the offset before it, so it moves forward by the gap, whichever clock the
// entry shows; and so is one the user steps into.
class DateTimePickerSpringGap : public DateTimePicker, public ::testing::WithParamInterface<Hours> {};

TEST_P(DateTimePickerSpringGap, ATimeTypedIntoTheGapMovesForwardByIt) {
  kestova::test::LocalZoneScope berlin("Europe/Berlin");
  auto* other = window->AddNew<DesktopTextField>();
  other->Top(60);
  other->Width(100);
  picker->HourMode(GetParam());
  picker->SelectedDate(New<DateTime>(2024, 3, 31, 1, 0));
  ASSERT_TRUE(ShowActive(window));
  ASSERT_TRUE(datetimeentry::ClickField(native, QDateTimeEdit::HourSection)) << Shown().toStdString();
  // The hour, then the minutes: the 12-hour field takes a one-digit hour
  // and moves on at the separator, the 24-hour one after two digits.
  datetimeentry::Type(native, GetParam() == Hours::TwelveHour ? QStringLiteral("2:30") : QStringLiteral("0230"));
  // The focus moves on: a click on the other field.
  realinput::Click(other, {10, 10});
  ASSERT_FALSE(native->hasFocus());
  // 03:30 summer time, 01:30 UTC.
  EXPECT_EQ(picker->SelectedDate()->MillisecondsFrom1970(),
            QDateTime(QDate(2024, 3, 31), QTime(1, 30), Qt::UTC).toMSecsSinceEpoch())
      << picker->SelectedDate()->SQLDateTime().toStdString();
  EXPECT_EQ(Shown().toStdString(), GetParam() == Hours::TwelveHour ? "3/31/2024 3:30 AM" : "3/31/2024 03:30");
  EXPECT_TRUE(caught.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Clocks, DateTimePickerSpringGap, ::testing::Values(Hours::TwelveHour, Hours::TwentyFourHour),
                         [](const auto& info) { return info.param == Hours::TwelveHour ? "Twelve" : "TwentyFour"; });
