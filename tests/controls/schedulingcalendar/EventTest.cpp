// The calendar event: its defaults and clamps, Changed on every setter call,
// the exclusion list compared by instants, the weekdays of a weekly series,
// and occurrences with their weak link to the series.

#include "controls/schedulingcalendar/KestovaVuvOzodoravEvent.h"
#include "tests/controls/schedulingcalendar/CalendarTestSupport.h"

#include "framework/core/Exceptions.h"
#include "framework/graphics/ColorGroup.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

using namespace calendartest;
using fw::DateTime;
using fw::Ref;

namespace {

// Counts the event's Changed.
struct ChangeCounter {
  // The handler keeps a pointer to this counter and a reference to the event, so the counter must
  // still be alive whenever the event raises Changed. The sender check makes sure the event passes
  // itself and not a copy.
  explicit ChangeCounter(Event& e) {
    e.Changed = [this, &e](Event& sender) {
      ++count;
      EXPECT_EQ(&sender, &e);
    };
  }
  int count = 0;
};

// The event takes its times from the clock, so no exact value can be expected. Clock readings
// before and after the constructor bracket it instead: before <= start <= end <= after, which
// holds even if start and end come from separate readings.
TEST(CalendarEvent, ANewEventIsAPlainMomentNow) {
  const double before = DateTime::Now()->SecondsFrom1970();
  const Event e;
  const double after = DateTime::Now()->SecondsFrom1970();
  EXPECT_GE(e.StartDateTime()->SecondsFrom1970(), before);
  EXPECT_LE(e.EndDateTime()->SecondsFrom1970(), after);
  EXPECT_LE(*e.StartDateTime(), *e.EndDateTime());
  EXPECT_FALSE(e.IsRecurring());
  EXPECT_EQ(e.RecurrenceInterval(), 1);
  EXPECT_EQ(e.RecurrenceOccurrenceCount(), 0);
  EXPECT_EQ(e.LastExcludedOccurrenceIndex(), -1);
  // An index outside the list, here -1 and 0 on an empty one, gives null and does not throw.
  EXPECT_FALSE(e.ExcludedOccurrenceAt(-1));
  EXPECT_FALSE(e.ExcludedOccurrenceAt(0));
  EXPECT_FALSE(e.IsDraggable());
  EXPECT_FALSE(e.IsResizable());
  EXPECT_FALSE(e.BackgroundColor());
  EXPECT_TRUE(e.Tag.IsNil());
}

TEST(CalendarEvent, IntervalAndCountAreClampedAndAnyFrequencyIsStored) {
  const Ref<Event> e = HourAt("2026-03-04 09:00");
  // INT64_MIN is the extreme case: it has no positive counterpart, so a clamp that negated its
  // input would overflow. All three values end as 1.
  for (const int64_t v : {int64_t(0), int64_t(-3), INT64_MIN}) {
    e->RecurrenceInterval(v);
    EXPECT_EQ(e->RecurrenceInterval(), 1) << v;
  }
  e->RecurrenceOccurrenceCount(-5);
  EXPECT_EQ(e->RecurrenceOccurrenceCount(), 0);
  // Unlike the interval and the count, the frequency is not clamped: 9 comes back as 9 and the
  // event counts as recurring.
  e->RecurrenceFrequency(Frequency(9));
  EXPECT_EQ(int64_t(e->RecurrenceFrequency()), 9);
  EXPECT_TRUE(e->IsRecurring());
}

// Each setter is handed the value the event already holds, so one that returned early on an equal
// value would leave the count at 0 and fail here under its name.
TEST(CalendarEvent, EverySetterRaisesChangedOnceEvenForTheSameValue) {
  const Ref<Event> e = HourAt("2026-03-04 09:00");
  const std::vector<std::pair<const char*, std::function<void()>>> setters = {
      {"AllDay", [&] { e->AllDay(e->AllDay()); }},
      {"BackgroundColor", [&] { e->BackgroundColor(e->BackgroundColor()); }},
      {"BorderColor", [&] { e->BorderColor(e->BorderColor()); }},
      {"Description", [&] { e->Description(e->Description()); }},
      {"EndDateTime", [&] { e->EndDateTime(e->EndDateTime()); }},
      {"IsBackground", [&] { e->IsBackground(e->IsBackground()); }},
      {"IsDraggable", [&] { e->IsDraggable(e->IsDraggable()); }},
      {"IsResizable", [&] { e->IsResizable(e->IsResizable()); }},
      {"RecurrenceEndDateTime", [&] { e->RecurrenceEndDateTime(e->RecurrenceEndDateTime()); }},
      {"RecurrenceFrequency", [&] { e->RecurrenceFrequency(e->RecurrenceFrequency()); }},
      {"RecurrenceInterval", [&] { e->RecurrenceInterval(e->RecurrenceInterval()); }},
      {"RecurrenceOccurrenceCount", [&] { e->RecurrenceOccurrenceCount(e->RecurrenceOccurrenceCount()); }},
      {"StartDateTime", [&] { e->StartDateTime(e->StartDateTime()); }},
      {"TextColor", [&] { e->TextColor(e->TextColor()); }},
      {"Title", [&] { e->Title(e->Title()); }},
      {"SetRecurrenceWeekday", [&] { e->SetRecurrenceWeekday(3, false); }},
  };
  for (const auto& [name, set] : setters) {
    // A fresh counter per setter starts at 0. It has to be attached before set() runs, because the
    // previous iteration's counter is gone and its handler must not be called again.
    ChangeCounter changes(*e);
    set();
    EXPECT_EQ(changes.count, 1) << name;
  }
}

TEST(CalendarEvent, AnInstantIsExcludedOnceWhateverItsZone) {
  const Ref<Event> e = HourAt("2026-03-04 09:00");
  ChangeCounter changes(*e);
  e->ExcludeOccurrence(At("2026-03-05 09:00"));
  EXPECT_EQ(e->LastExcludedOccurrenceIndex(), -1) << "a plain event excludes nothing";
  EXPECT_EQ(changes.count, 0);

  e->RecurrenceFrequency(Frequency::Daily);
  // Setting the frequency raised Changed itself, so the count starts over before the exclusions
  // are measured.
  changes.count = 0;
  const Ref<DateTime> local = At("2026-03-05 09:00");
  // The same instant as local: 09:00 in the tests' local time is 08:00 UTC on that March day.
  const Ref<DateTime> utc = fw::New<DateTime>(2026, 3, 5, 8, 0, 0, 0, QTimeZone::utc());
  e->ExcludeOccurrence(local);
  e->ExcludeOccurrence(utc);
  e->ExcludeOccurrence(nullptr);
  // Three calls leave one entry, at index 0: the UTC twin counts as a duplicate and null is
  // ignored, neither raising Changed.
  EXPECT_EQ(e->LastExcludedOccurrenceIndex(), 0);
  EXPECT_EQ(e->ExcludedOccurrenceAt(0), local);
  EXPECT_EQ(changes.count, 1);
  EXPECT_TRUE(e->IsOccurrenceExcluded(utc));
  // The last interval argument is in nanoseconds, so 1000000 is one millisecond.
  EXPECT_FALSE(e->IsOccurrenceExcluded(local->AddInterval(fw::DateInterval(0, 0, 0, 0, 0, 0, 1000000))))
      << "a millisecond apart is another instant";

  e->IncludeOccurrence(At("2026-03-06 09:00"));
  EXPECT_EQ(changes.count, 1) << "including what is not excluded changes nothing";
  // The entry was added as local time and is removed through its UTC twin, as inclusion also
  // matches by instant.
  e->IncludeOccurrence(utc);
  EXPECT_EQ(e->LastExcludedOccurrenceIndex(), -1);
  EXPECT_EQ(changes.count, 2);
}

TEST(CalendarEvent, AWeeklySeriesRecursOnItsChosenWeekdaysElseOnItsStartsOne) {
  const Ref<Event> e = HourAt("2026-03-04 09:00");  // a Wednesday
  e->RecurrenceFrequency(Frequency::Weekly);
  auto days = [&] {
    std::vector<int> on;
    // Weekdays run from 1 for Sunday to 7 for Saturday. The loop goes one past each end, so an
    // out-of-range day reported as recurring would show up in the list.
    for (int d = 0; d <= 8; ++d)
      if (e->RecursOnWeekday(d)) on.push_back(d);
    return on;
  };
  EXPECT_EQ(days(), std::vector<int>{4});
  e->SetRecurrenceWeekday(2, true);
  EXPECT_EQ(days(), std::vector<int>{2}) << "a chosen Monday replaces the implied Wednesday";
  e->SetRecurrenceWeekday(2, false);
  EXPECT_EQ(days(), std::vector<int>{4});

  ChangeCounter changes(*e);
  // Days outside 1 to 7 are ignored without raising Changed, whereas clearing a valid day that was
  // never set does raise it.
  e->SetRecurrenceWeekday(0, true);
  e->SetRecurrenceWeekday(8, true);
  EXPECT_EQ(changes.count, 0);
  EXPECT_EQ(days(), std::vector<int>{4});

  e->RecurrenceFrequency(Frequency::Daily);
  EXPECT_EQ(days(), std::vector<int>{}) << "only a weekly series implies its start's weekday";
}

TEST(CalendarEvent, AnOccurrenceLastsTheSeriesWholeSecondsAndCopiesItsLook) {
  const Ref<DateTime> start = At("2026-03-04 09:00");
  // The series lasts 1 h 30 min 0.9 s, that is 5400.9 s. Its occurrences drop the fraction and
  // last 5400 s.
  const Ref<Event> series = fw::New<Event>("Stand-up", "daily", start,
                                           start->AddInterval(fw::DateInterval(0, 0, 0, 1, 30, 0, 900000000)));
  series->RecurrenceFrequency(Frequency::Daily);
  series->RecurrenceOccurrenceCount(4);
  series->IsDraggable(true);
  series->AllDay(true);
  series->BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(1, 2, 3)));
  series->Tag = fw::Variant(int64_t(7));

  const Ref<DateTime> slot = At("2026-03-05 09:00");
  const Ref<Event> generated = series->CreateOccurrence(slot, true);
  EXPECT_DOUBLE_EQ(generated->EndDateTime()->SecondsFrom1970() - slot->SecondsFrom1970(), 5400);
  EXPECT_EQ(generated->StartDateTime(), slot);
  EXPECT_EQ(generated->OriginalOccurrenceStartDateTime(), slot);
  EXPECT_EQ(generated->Title(), "Stand-up");
  EXPECT_EQ(generated->BackgroundColor(), series->BackgroundColor()) << "colours are shared";
  EXPECT_TRUE(generated->IsDraggable());
  EXPECT_TRUE(generated->AllDay());
  // An occurrence does not repeat on its own: the series' daily frequency and count of 4 are not
  // copied, and neither is its Tag.
  EXPECT_EQ(generated->RecurrenceFrequency(), Frequency::None);
  EXPECT_EQ(generated->RecurrenceOccurrenceCount(), 0);
  EXPECT_TRUE(generated->Tag.IsNil());
  EXPECT_TRUE(generated->IsGeneratedOccurrence());
  EXPECT_FALSE(generated->IsOccurrenceOverride());

  // With false the same call yields an override, which stands in for the slot.
  const Ref<Event> moved = series->CreateOccurrence(slot, false);
  EXPECT_FALSE(moved->IsGeneratedOccurrence());
  EXPECT_TRUE(moved->IsOccurrenceOverride());
  EXPECT_EQ(moved->SeriesEvent(), series);
  // This comes from the link to the series, and it turns false once the series is released.
  EXPECT_TRUE(moved->IsRecurring());

  // A null start throws here, while ExcludeOccurrence quietly ignores null.
  EXPECT_THROW(series->CreateOccurrence(nullptr, true), fw::NilObjectException);
}

TEST(CalendarEvent, OccurrencesOfAReleasedSeriesTurnPlain) {
  // Not const, so that the test can drop its reference to the series below.
  Ref<Event> series = HourAt("2026-03-04 09:00");
  series->RecurrenceFrequency(Frequency::Daily);
  const Ref<Event> generated = series->CreateOccurrence(At("2026-03-05 09:00"), true);
  const Ref<Event> moved = series->CreateOccurrence(At("2026-03-06 09:00"), false);
  series = nullptr;  // the occurrences' links are weak: the series goes
  for (const Ref<Event>& e : {generated, moved}) {
    EXPECT_FALSE(e->SeriesEvent());
    EXPECT_FALSE(e->IsRecurring());
    EXPECT_FALSE(e->IsOccurrenceOverride());
  }
  // With its series gone, the former override acts like any plain event, so excluding an
  // occurrence adds nothing to its list.
  moved->ExcludeOccurrence(At("2026-03-06 09:00"));
  EXPECT_EQ(moved->LastExcludedOccurrenceIndex(), -1);
}

}  // namespace
