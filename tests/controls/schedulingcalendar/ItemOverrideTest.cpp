// An event's recurrence operations and a restriction's RestrictsDate may be
// overridden, and the calendar reaches the overrides where it uses them: it
// makes every occurrence it shows with the series' CreateOccurrence, skips
// the starts IsOccurrenceExcluded reports, follows RecursOnWeekday for a
// weekly series, and fills the month cells of the days RestrictsDate
// answers for. The subclasses override every such operation, so they
// compile only while each is virtual.

#include "controls/schedulingcalendar/KestovaVuvOzodoravRestriction.h"
#include "tests/controls/schedulingcalendar/CalendarAccess.h"
#include "tests/controls/schedulingcalendar/CalendarFixture.h"
#include "tests/support/OverrideRoutes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace itemoverriding {

using namespace calendartest;
using Access = KestovaVuvOzodoravTestAccess;
using DateRef = fw::Ref<fw::DateTime>;
using Restriction = KestovaVuvOzodoravRestriction;

class OverridingEvent : public Event {
 public:
  using Event::Event;
  kestova::test::OverrideCalls calls;
  QString occurrenceTitle;         // CreateOccurrence titles what it makes so
  DateRef alsoExcluded;            // IsOccurrenceExcluded answers True for it too
  std::optional<int64_t> onlyDay;  // RecursOnWeekday answers True for this weekday alone

  fw::Ref<Event> CreateOccurrence(const DateRef& start, bool generated) const override {
    calls.Count("CreateOccurrence");
    fw::Ref<Event> made = Event::CreateOccurrence(start, generated);
    if (!occurrenceTitle.isEmpty()) made->Title(occurrenceTitle);
    return made;
  }
  DateRef ExcludedOccurrenceAt(int64_t index) const override {
    return calls.Count("ExcludedOccurrenceAt"), Event::ExcludedOccurrenceAt(index);
  }
  void ExcludeOccurrence(const DateRef& start) override { calls.Count("ExcludeOccurrence"), Event::ExcludeOccurrence(start); }
  void IncludeOccurrence(const DateRef& start) override { calls.Count("IncludeOccurrence"), Event::IncludeOccurrence(start); }
  bool IsOccurrenceExcluded(const DateRef& start) const override {
    calls.Count("IsOccurrenceExcluded");
    return (alsoExcluded && start && *start == *alsoExcluded) || Event::IsOccurrenceExcluded(start);
  }
  bool IsRecurring() const override { return calls.Count("IsRecurring"), Event::IsRecurring(); }
  int64_t LastExcludedOccurrenceIndex() const override {
    return calls.Count("LastExcludedOccurrenceIndex"), Event::LastExcludedOccurrenceIndex();
  }
  bool RecursOnWeekday(int64_t weekday) const override {
    calls.Count("RecursOnWeekday");
    return onlyDay ? weekday == *onlyDay : Event::RecursOnWeekday(weekday);
  }
  void SetRecurrenceWeekday(int64_t weekday, bool recurs) override {
    calls.Count("SetRecurrenceWeekday"), Event::SetRecurrenceWeekday(weekday, recurs);
  }
};

// Restricts the one day it is told, whatever its start and end say.
class OverridingRestriction : public Restriction {
 public:
  using Restriction::Restriction;
  DateRef day;
  bool RestrictsDate(const DateRef& date) const override {
    return date && day && date->SQLDate() == day->SQLDate();
  }
};

class ItemOverride : public CalendarFixture {
 protected:
  // March 2024 in the month view, shown.
  void SetUp() override {
    CalendarFixture::SetUp();
    cal_->TimeMarkerVisible(false);
    Open();
  }
  // A series of one hour at 09:00 from Monday 11 March, added.
  fw::Ref<OverridingEvent> series(Frequency frequency, int64_t count) {
    const DateRef start = At("2024-03-11 09:00");
    auto e = fw::New<OverridingEvent>(QStringLiteral("series"), QString(), start,
                                      start->AddInterval(fw::DateInterval(0, 0, 0, 1)));
    e->RecurrenceFrequency(frequency);
    e->RecurrenceOccurrenceCount(count);
    cal_->AddEvent(e);
    return e;
  }
  // The days and titles of what the calendar shows from 10 to 31 March.
  std::vector<std::string> shown() {
    std::vector<std::string> out;
    for (const auto& e : Access::Rebuild(*cal_, At("2024-03-10"), At("2024-04-01")))
      out.push_back(e->StartDateTime()->SQLDate().mid(8).toStdString() + " " + e->Title().toStdString());
    return out;
  }
};

TEST_F(ItemOverride, TheShownOccurrencesAreTheSeriesOwn) {
  auto e = series(Frequency::Daily, 3);
  e->occurrenceTitle = QStringLiteral("made");
  EXPECT_EQ(shown(), (std::vector<std::string>{"11 made", "12 made", "13 made"}));
  EXPECT_GE(e->calls.Of("CreateOccurrence"), 3);
}

TEST_F(ItemOverride, AStartTheSeriesCallsExcludedIsSkipped) {
  auto e = series(Frequency::Daily, 3);
  e->alsoExcluded = At("2024-03-12 09:00");
  EXPECT_EQ(shown(), (std::vector<std::string>{"11 series", "13 series"}));
}

TEST_F(ItemOverride, AWeeklySeriesRecursOnTheWeekdaysItAnswers) {
  auto e = series(Frequency::Weekly, 3);
  e->onlyDay = 4;  // Wednesday
  EXPECT_EQ(shown(), (std::vector<std::string>{"13 series", "20 series", "27 series"}));
}

TEST_F(ItemOverride, TheMonthFillsTheDaysTheRestrictionAnswersFor) {
  auto r = fw::New<OverridingRestriction>(At("2024-03-20"), At("2024-03-20"), QStringLiteral("closed"));
  r->day = At("2024-03-12");
  r->FillColor(fw::Color::RGB(255, 0, 255));
  cal_->AddRestriction(r);
  const auto& cells = Access::LayoutOf(*cal_).cells;
  const QImage image = Render(cal_, 1);
  const double s = image.devicePixelRatio();
  // Low in the cell, below its number.
  const auto middleOf = [&](const char* day) {
    for (const auto& c : cells)
      if (c.date->SQLDate() == QString::fromLatin1(day))
        return image.pixelColor(int((c.bounds.Left + c.bounds.Width / 2) * s), int((c.bottom - 4) * s));
    return QColor();
  };
  EXPECT_EQ(middleOf("2024-03-12"), QColor(255, 0, 255));
  EXPECT_NE(middleOf("2024-03-20"), QColor(255, 0, 255));
}

}  // namespace itemoverriding
