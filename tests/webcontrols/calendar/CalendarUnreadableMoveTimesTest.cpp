// A drop or resize whose form holds a time that cannot be read: a day 32,
// a text where a day stands, an array for an hour, in each time of each
// form the page sends (a start; a start and an end; a series' occurrence
// with where it was), with and without the grid's move after them. Such a
// message names no move: refused, nothing raised, nothing thrown, the
// event's times as held and the page given the event back as held. The
// same messages with every time readable are taken. Messages are handed in
// as the base hands them on (Berlin).

#include "tests/support/LocalZone.h"
#include "tests/webcontrols/calendar/CalendarMessageCases.h"
#include "tests/webcontrols/calendar/CalendarTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace unreadablemovetimes {

using calendartest::Held;
using calendartest::Recorded;
using Event = KestovaCalendarEvent;

const bool kBerlin = kestova::test::PinProgramZone("Europe/Berlin");

// A message as the page sends it, every time readable: its values after
// the id, times as the page gives them (month from 0).
struct Message {
  const char* name;
  const char* message;
  Held held;
  const char* values;
  int times;  // how many times of six values it holds, from position 1
};

const Message kMessages[] = {
    {"DropWithoutEnd", "eventDrop", Held::SeriesWithoutEnd, "2024,4,13,10,0,0,3600000", 1},
    {"OneOffDrop", "eventDrop", Held::Hour, "2024,4,3,10,0,0,2024,4,3,11,0,0,3600000", 2},
    {"OneOffResize", "eventResize", Held::Hour, "2024,4,3,9,0,0,2024,4,3,10,30,0", 2},
    {"OccurrenceDrop", "eventDrop", Held::Series,
     "2024,0,3,11,0,0,2024,0,3,12,30,0,2024,0,3,10,0,0,2024,0,3,11,30,0,3600000", 4},
    {"OccurrenceResize", "eventResize", Held::Series,
     "2024,0,3,10,0,0,2024,0,3,12,0,0,2024,0,3,10,0,0,2024,0,3,11,30,0", 4},
    {"OccurrenceWithoutEndResize", "eventResize", Held::SeriesWithoutEnd,
     "2024,4,13,9,0,0,2024,4,13,11,30,0,2024,4,13,9,0,0,2024,4,13,11,0,0,1800000", 4},
};

const char* const kTimeNames[] = {"Start", "End", "FormerStart", "FormerEnd"};

// A value that makes one time unreadable: put at a place within its six
// (0 the year ... 5 the second).
struct Unreadable {
  const char* name;
  int place;
  const char* value;
};

const Unreadable kUnreadable[] = {
    {"ADay32", 2, "32"},
    {"ADayAsText", 2, "\"the third\""},
    {"AnHourInAnArray", 3, "[10]"},
};

struct Case {
  const Message* message;
  int time;                  // which time is unreadable; -1: none
  const Unreadable* value;   // Nil with time -1
  std::string name;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

std::vector<Case> cases() {
  std::vector<Case> all;
  for (const Message& m : kMessages) {
    all.push_back({&m, -1, nullptr, std::string(m.name) + "_EveryTimeReadable"});
    for (int t = 0; t < m.times; ++t)
      for (const Unreadable& u : kUnreadable)
        all.push_back({&m, t, &u, std::string(m.name) + "_" + kTimeNames[t] + "_" + u.name});
  }
  return all;
}

class CalendarUnreadableMoveTimes : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kBerlin);
    r.Ready();
    r.Take();
  }
  Recorded r;
};

TEST_P(CalendarUnreadableMoveTimes, NameNoMove) {
  const Case& c = GetParam();
  const fw::Ref<Event> event = calendartest::HeldEvent(c.message->held);
  r.calendar->AddEvent(event);
  r.Take();
  const fw::Ref<fw::DateTime> start = event->StartDate(), end = event->EndDate();
  int changed = 0;
  r.calendar->EventChanged = [&](const fw::Ref<Event>&) { ++changed; };
  QStringList values = QString::fromLatin1(c.message->values).split(QLatin1Char(','));
  if (c.value) values[c.time * 6 + c.value->place] = QLatin1String(c.value->value);
  const QString content = QStringLiteral(R"(["%1",%2])").arg(event->id_, values.join(QLatin1Char(',')));
  EXPECT_NO_THROW(r.calendar->message(QLatin1String(c.message->message), content));
  const QStringList sent = r.Take();
  if (!c.value) {
    EXPECT_EQ(changed, 1) << "the message as the page sends it is taken";
    return;
  }
  EXPECT_EQ(changed, 0);
  EXPECT_EQ(event->StartDate()->SQLDateTime().toStdString(), start->SQLDateTime().toStdString());
  EXPECT_EQ(event->EndDate()->SQLDateTime().toStdString(), end->SQLDateTime().toStdString());
  // The page, which drew the drag, is given the event as held.
  r.calendar->UpdateEvent(event);
  EXPECT_EQ(sent, r.Take());
}

INSTANTIATE_TEST_SUITE_P(Messages, CalendarUnreadableMoveTimes, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace unreadablemovetimes
