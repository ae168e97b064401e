// The sample schedule the calendar opens with, anchored to the day the
// window opens: single events, the day before and after, a four-month
// planning horizon with its weekend restrictions, eight series, a
// conference, titled days and the three background-event samples.
//
// Every date-time is a calendar date plus a time of day: the dates are
// counted on QDate and the time is set afterwards, so "yesterday at 14:00"
// is 14:00 also across a daylight-saving change (adding 14 hours to a
// midnight would not be), and a month step that lands past the end of the
// target month takes its last day.

#include "demos/schedulingcalendar/windowVuvOzodorav.h"
#include "framework/core/Color.h"
#include "framework/graphics/ColorGroup.h"

#include <QDate>

#include <array>

using Views = KestovaVuvOzodorav::CalendarViews;
using Event = KestovaVuvOzodoravEvent;
using Frequency = KestovaVuvOzodoravEvent::RecurrenceFrequencies;
using fw::Color;

namespace {

using DateRef = fw::Ref<fw::DateTime>;
using EventRef = windowVuvOzodorav::EventRef;

const Color kWhite = Color::RGB(255, 255, 255);

// The local date-time of the day at the time of day.
DateRef at(const QDate& day, int hour = 0, int minute = 0, int second = 0) {
  return fw::New<fw::DateTime>(day.year(), day.month(), day.day(), hour, minute, second);
}

// 1 Sunday .. 7 Saturday, as the calendar numbers weekdays.
int weekdayOf(const QDate& day) { return day.dayOfWeek() % 7 + 1; }

// The day itself when it falls on the weekday, else the next such day.
QDate onOrAfter(QDate day, int weekday) {
  while (weekdayOf(day) != weekday) day = day.addDays(1);
  return day;
}

fw::Ref<fw::ColorGroup> colour(const Color& c) { return fw::New<fw::ColorGroup>(c); }

EventRef newEvent(const QString& title, const QString& description, const DateRef& start, const DateRef& end) {
  return fw::New<Event>(title, description, start, end);
}

struct Sample {
  const char* title;
  const char* description;
  int hour;
  int minute;
};

const std::array<Sample, 6> kSingleEvents = {{
    {"Team Sync", "Review priorities, blockers, and handoffs with the delivery team.", 9, 0},
    {"Sprint Planning", "Confirm the sprint goal, estimate remaining work, and assign owners.", 10, 0},
    {"Client Lunch", "Meet Velmora at Harbor Kitchen to discuss the renewal proposal.", 12, 0},
    {"Design Review", "Walk through the onboarding flow and record decisions for the next prototype.", 13, 0},
    {"Focus Time", "Protect uninterrupted time for the reporting dashboard implementation.", 15, 0},
    {"Release Check", "Verify release notes, QA sign-off, and the production rollout checklist.", 16, 0},
}};

QString text(const char* utf8) { return QString::fromUtf8(utf8); }

// A series that starts at start, lasting minutes, in the colour given, with
// white text.
EventRef series(const char* title, const char* description, const DateRef& start, int minutes, const Color& background,
                Frequency frequency) {
  auto event =
      newEvent(text(title), text(description), start, start->AddInterval(fw::DateInterval(0, 0, 0, 0, minutes)));
  event->BackgroundColor(colour(background));
  event->TextColor(colour(kWhite));
  event->RecurrenceFrequency(frequency);
  return event;
}

}  // namespace

void windowVuvOzodorav::calendarOpening(KestovaVuvOzodorav* cal) {
  const DateRef now = fw::DateTime::Now();
  const QDate today(now->Year(), now->Month(), now->Day());

  cal->ViewMode(Views::Month);
  cal->DisplayDate(now);

  // Titled days; the month's first day is titled last, so on the 1st it
  // replaces "Today".
  struct DayTitle {
    int days;
    const char* title;
    Color background;
  };
  const DayTitle titles[] = {{0, "Today", Color::RGB(37, 99, 235)},
                             {1, "Workshop", Color::RGB(217, 119, 6)},
                             {2, "Planning", Color::RGB(8, 145, 178)},
                             {4, "Release", Color::RGB(5, 150, 105)},
                             {10, "Conference", Color::RGB(147, 51, 234)}};
  for (const DayTitle& t : titles) cal->MonthDayTitle(at(today.addDays(t.days)), text(t.title));
  for (const DayTitle& t : titles) {
    cal->DayTitleBackgroundColor(at(today.addDays(t.days)), t.background);
    cal->DayTitleTextColor(at(today.addDays(t.days)), kWhite);
  }

  cal->RemoveAllViewButtons();
  cal->AddViewButton(Views::Month);
  cal->AddViewButton(Views::WeekAgenda);
  cal->AddViewButton(Views::DayAgenda);
  cal->BackgroundEventCollisionBehavior(KestovaVuvOzodorav::BackgroundEventCollisionBehaviors::Overlay);

  const QDate monthStart(today.year(), today.month(), 1);
  cal->MonthDayTitle(at(monthStart), QStringLiteral("Month Kickoff"));
  cal->DayTitleBackgroundColor(at(monthStart), Color::RGB(79, 70, 229));
  cal->DayTitleTextColor(at(monthStart), kWhite);

  // The background samples are kept for "Background Events", which starts
  // clear: updateBackgroundEvents leaves them out for now.
  struct Background {
    const char* title;
    int firstDay;  // days after the month's first
    int lastDay;
    Color colour;
  };
  const Background backgrounds[] = {{"Release window", 4, 12, Color::RGB(59, 130, 246, 95)},
                                    {"Customer campaign", 8, 17, Color::RGB(168, 85, 247, 95)},
                                    {"Focus period", 14, 21, Color::RGB(16, 185, 129, 95)}};
  for (const Background& b : backgrounds) {
    auto sample = newEvent(text(b.title), QString(), at(monthStart.addDays(b.firstDay)),
                           at(monthStart.addDays(b.lastDay), 23, 59, 59));
    sample->BackgroundColor(colour(b.colour));
    sample->IsBackground(true);
    backgroundEvents_.push_back(sample);
  }
  updateBackgroundEvents();

  for (const Sample& s : kSingleEvents)
    cal->AddEvent(newEvent(text(s.title), text(s.description), at(today, s.hour), at(today, s.hour + 1)));

  const QDate yesterday = today.addDays(-1);
  const QDate tomorrow = today.addDays(1);
  cal->AddEvents({newEvent(QStringLiteral("Yesterday's follow-up"),
                           QStringLiteral("Wrap up the outstanding actions from yesterday's customer conversation."),
                           at(yesterday, 14), at(yesterday, 15)),
                  newEvent(QStringLiteral("Today's checkpoint"),
                           QStringLiteral("Confirm the current build is ready for the afternoon review."),
                           at(today, 17), at(today, 17, 30)),
                  newEvent(QStringLiteral("Tomorrow's preparation"),
                           QStringLiteral("Prepare the agenda and materials for tomorrow's planning session."),
                           at(tomorrow, 8, 30), at(tomorrow, 9))});

  const QDate horizonStart = today.addMonths(-2);
  const QDate horizonEnd = today.addMonths(2);
  const DateRef horizonEndAt = at(horizonEnd);
  auto horizon = newEvent(QStringLiteral("Planning Horizon"),
                          QStringLiteral("The full range represented by this calendar example."), at(horizonStart),
                          at(horizonEnd.addDays(1)));
  horizon->AllDay(true);
  horizon->BackgroundColor(colour(Color::RGB(99, 102, 241)));
  horizon->TextColor(colour(kWhite));
  cal->AddEvent(horizon);

  for (QDate day = horizonStart; day <= horizonEnd; day = day.addDays(1)) {
    const int weekday = weekdayOf(day);
    if (weekday != 1 && weekday != 7) continue;
    auto restriction = fw::New<KestovaVuvOzodoravRestriction>(at(day), at(day, 23, 59, 59),
                                                              QStringLiteral("Weekend \u2014 unavailable"));
    restriction->FillColor(Color::RGB(255, 255, 255, 200));
    cal->AddRestriction(restriction);
  }

  // Three weekly series from the horizon's start at midnight, one hour each.
  struct Weekly {
    const char* title;
    const char* description;
    int weekday;
    Color colour;
  };
  const Weekly weeklies[] = {
      {"Weekly Planning", "Review staffing, delivery milestones, and risks for the coming week.", 2,
       Color::RGB(59, 130, 246)},
      {"Product Review", "Evaluate customer feedback and approve the next product increment.", 4,
       Color::RGB(139, 92, 246)},
      {"Customer Follow-up", "Send implementation notes and agree on next steps with the account team.", 6,
       Color::RGB(16, 185, 129)},
  };
  for (const Weekly& w : weeklies) {
    auto event =
        series(w.title, w.description, at(onOrAfter(horizonStart, w.weekday)), 60, w.colour, Frequency::Weekly);
    event->RecurrenceEndDateTime(horizonEndAt);
    cal->AddEvent(event);
  }

  // The stand-up on Mondays and Wednesdays, without its second Monday and
  // with its third Monday an hour later.
  const QDate standUpDay = onOrAfter(horizonStart, 2);
  auto standUp =
      series("Recurring Stand-up", "Share progress, surface blockers, and coordinate the day\u2019s engineering work.",
             at(standUpDay, 8, 30), 30, Color::RGB(14, 165, 233), Frequency::Weekly);
  standUp->SetRecurrenceWeekday(2, true);
  standUp->SetRecurrenceWeekday(4, true);
  standUp->RecurrenceEndDateTime(horizonEndAt);
  cal->AddEvent(standUp);
  standUp->ExcludeOccurrence(at(standUpDay.addDays(7), 8, 30));
  if (EventRef moved = cal->CreateOccurrenceOverride(standUp, at(standUpDay.addDays(14), 8, 30))) {
    moved->Title(QStringLiteral("Recurring Stand-up \u2014 moved"));
    moved->Description(QStringLiteral("Moved to accommodate the incident review; bring current mitigation status."));
    moved->StartDateTime(at(standUpDay.addDays(14), 9, 30));
    moved->EndDateTime(moved->StartDateTime()->AddInterval(fw::DateInterval(0, 0, 0, 0, 30)));
  }

  auto focus = series("Daily Focus Block", "Reserve time for deep work on the reporting dashboard and technical debt.",
                      at(today, 16, 30), 30, Color::RGB(168, 85, 247), Frequency::Daily);
  focus->RecurrenceOccurrenceCount(14);
  cal->AddEvent(focus);

  auto critique = series("Biweekly Design Critique",
                         "Review the latest interaction designs and agree on changes before implementation.",
                         at(onOrAfter(today, 5), 10, 30), 60, Color::RGB(245, 158, 11), Frequency::Weekly);
  critique->RecurrenceInterval(2);
  critique->RecurrenceEndDateTime(horizonEndAt);
  cal->AddEvent(critique);

  auto close = series(
      "Monthly Close", "Reconcile revenue, approve expenses, and prepare the monthly operating summary.",
      at(QDate(horizonStart.year(), horizonStart.month(), 1), 13), 60, Color::RGB(236, 72, 153), Frequency::Monthly);
  close->RecurrenceEndDateTime(horizonEndAt);
  cal->AddEvent(close);

  cal->AddEvent(series("Annual Planning",
                       "Set company objectives, budget priorities, and the high-level roadmap for next year.",
                       at(today, 11, 30), 60, Color::RGB(239, 68, 68), Frequency::Yearly));

  auto conference =
      newEvent(QStringLiteral("Customer Conference"),
               QStringLiteral("Three days of customer sessions, product workshops, and partner meetings."),
               at(today.addDays(10)), at(today.addDays(13)));
  conference->AllDay(true);
  conference->IsDraggable(true);
  conference->IsResizable(true);
  cal->AddEvent(conference);

  // Everything in the calendar at this moment can be dragged and resized;
  // background samples added later keep their defaults.
  for (int64_t i = 0; i <= cal->LastEventIndex(); ++i) {
    if (EventRef event = cal->EventAt(i)) {
      event->IsDraggable(true);
      event->IsResizable(true);
    }
  }
}
