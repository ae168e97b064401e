#pragma once
// What the tests of a calendar saved in one zone and read in others share:
// both files written and read, iCalendar texts made of their lines, moments
// shown in UTC, and the round trip that saves a calendar, reads it
// elsewhere, saves it there and reads it again.

#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"
#include "controls/schedulingcalendar/KestovaVuvOzodoravSchedule.h"
#include "framework/values/JSONItem.h"
#include "tests/controls/schedulingcalendar/CalendarTestSupport.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace calendartest {

enum class File { ICS, JSON };
inline void PrintTo(File f, std::ostream* os) { *os << (f == File::ICS ? "ICS" : "JSON"); }

inline QString Written(const KestovaVuvOzodorav& cal, File file) {
  return file == File::ICS ? cal.ToICS() : cal.ToJSON()->ToString();
}

inline void ReadInto(KestovaVuvOzodorav& cal, const QString& text, File file) {
  if (file == File::ICS)
    cal.FromICS(text);
  else
    cal.FromJSON(fw::New<fw::JSONItem>(text), true);
}

// A UTC time, "YYYY-MM-DD[ HH:MM[:SS]]".
inline fw::Ref<fw::DateTime> UtcAt(const char* text) {
  return fw::DateTime::FromString(QString::fromLatin1(text), QTimeZone::utc());
}

// "YYYY-MM-DD HH:MMZ".
inline std::string InUtc(const fw::DateTime& d) {
  return QDateTime::fromMSecsSinceEpoch(d.MillisecondsFrom1970(), Qt::UTC)
      .toString(QStringLiteral("yyyy-MM-dd HH:mm'Z'"))
      .toStdString();
}

// "title start end" of each event, in UTC, sorted.
inline std::vector<std::string> Listed(const std::vector<fw::Ref<Event>>& events) {
  std::vector<std::string> out;
  for (const auto& e : events)
    out.push_back(e->Title().toStdString() + " " + InUtc(*e->StartDateTime()) + " " + InUtc(*e->EndDateTime()));
  std::sort(out.begin(), out.end());
  return out;
}

// "title start end[ all day]" of each occurrence from `from` to `to`
// (local times), in local wall time, sorted; then "events N", the number
// of stored events.
inline std::vector<std::string> Occurrences(KestovaVuvOzodorav& cal, const char* from, const char* to) {
  KestovaVuvOzodoravSchedule::EventList events;
  for (int64_t i = 0; i <= cal.LastEventIndex(); ++i) events.push_back(cal.EventAt(i));
  std::vector<std::string> out;
  for (const auto& e : KestovaVuvOzodoravSchedule::EventsForRange(events, At(from), At(to)))
    out.push_back(e->Title().toStdString() + " " + e->StartDateTime()->SQLDateTime().left(16).toStdString() + " " +
                  e->EndDateTime()->SQLDateTime().left(16).toStdString() + (e->AllDay() ? " all day" : ""));
  std::sort(out.begin(), out.end());
  out.push_back("events " + std::to_string(cal.LastEventIndex() + 1));
  return out;
}

// "title YYYY-MM-DD HH:MM +minutes" of each event, by its local wall time
// and length, sorted: a series' slots are wall times in every zone.
inline std::vector<std::string> WallTimes(const std::vector<fw::Ref<Event>>& events) {
  std::vector<std::string> out;
  for (const auto& e : events) {
    const fw::DateTime &start = *e->StartDateTime(), &end = *e->EndDateTime();
    out.push_back(e->Title().toStdString() + " " +
                  start.ToQDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString() + " +" +
                  std::to_string((end.MillisecondsFrom1970() - start.MillisecondsFrom1970()) / 60000));
  }
  std::sort(out.begin(), out.end());
  return out;
}

// "start end[ until U][ except X..][ for O]" of each entry of the JSON
// document, as it writes their date-times; titled, each after its title,
// sorted.
inline std::vector<std::string> Entries(const fw::Ref<fw::JSONItem>& document, bool titled) {
  std::vector<std::string> out;
  const auto events = document->Child(QStringLiteral("events"));
  for (int i = 0; i < events->Count(); ++i) {
    const auto e = events->ChildAt(i);
    const auto text = [&](const char* key) { return e->Value(QLatin1String(key)).StringValue().toStdString(); };
    std::string entry = (titled ? text("title") + " " : std::string()) + text("startDateTime") + " " +
                        text("endDateTime");
    if (!text("recurrenceEndDateTime").empty()) entry += " until " + text("recurrenceEndDateTime");
    const auto excluded = e->Child(QStringLiteral("excludedOccurrenceStartDateTimes"));
    for (int x = 0; excluded->IsArray() && x < excluded->Count(); ++x)
      entry += " except " + excluded->ValueAt(x).StringValue().toStdString();
    if (e->HasKey(QStringLiteral("originalOccurrenceStartDateTime")))
      entry += " for " + text("originalOccurrenceStartDateTime");
    out.push_back(entry);
  }
  if (titled) std::sort(out.begin(), out.end());
  return out;
}

// The local days the calendar's one event covers ("2024-03-10..2024-03-11"),
// or "none" for one that covers no moment.
inline std::string DaysOf(KestovaVuvOzodorav& cal) {
  if (cal.LastEventIndex() != 0) return "events: " + std::to_string(cal.LastEventIndex() + 1);
  const fw::DateTime &start = *cal.EventAt(0)->StartDateTime(), &end = *cal.EventAt(0)->EndDateTime();
  if (!cal.EventAt(0)->AllDay()) return "not all day";
  if (end <= start) return "none";
  const QDate first = start.LocalDay();
  const QDate last = fw::DateTime::FromMilliseconds(end.MillisecondsFrom1970() - 1)->LocalDay();
  return first.toString(Qt::ISODate).toStdString() +
         (last != first ? ".." + last.toString(Qt::ISODate).toStdString() : std::string());
}

// The start and end a one-event text names: its DTSTART and DTEND lines, or
// its one JSON entry.
inline std::string NamedStartAndEnd(const QString& text, File file) {
  if (file == File::JSON) {
    const auto entries = Entries(fw::New<fw::JSONItem>(text), false);
    return entries.size() == 1 ? entries[0] : "entries: " + std::to_string(entries.size());
  }
  QStringList lines;
  for (const QString& line : text.split(QStringLiteral("\r\n")))
    if (line.startsWith(QLatin1String("DTSTART")) || line.startsWith(QLatin1String("DTEND"))) lines << line;
  return lines.join(QLatin1Char(' ')).toStdString();
}

// A text of the calendar, its events and the lines of each in the order
// given or both reversed.
inline QString IcsText(const std::vector<std::vector<const char*>>& events, bool reversed = false) {
  QStringList blocks;
  for (const auto& lines : events) {
    QStringList block;
    for (const char* line : lines) block << QString::fromLatin1(line);
    if (reversed) std::reverse(block.begin(), block.end());
    blocks << QStringLiteral("BEGIN:VEVENT\r\n") + block.join(QStringLiteral("\r\n")) +
                  QStringLiteral("\r\nEND:VEVENT\r\n");
  }
  if (reversed) std::reverse(blocks.begin(), blocks.end());
  return QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n") + blocks.join(QString()) +
         QStringLiteral("END:VCALENDAR\r\n");
}

// The zones a saved calendar is read back in, and the files it is saved
// as, for a table of cases.
inline auto ReadBackZones() {
  return testing::Values("Europe/Berlin", "Asia/Tokyo", "America/Havana", "America/New_York", "Pacific/Apia");
}
inline auto BothFiles() { return testing::Values(File::ICS, File::JSON); }

// "America/New_York" as "NewYork", for a test's name.
inline std::string ZoneName(const char* zone) {
  std::string name = zone;
  name = name.substr(name.find('/') + 1);
  name.erase(std::remove(name.begin(), name.end(), '_'), name.end());
  return name;
}

// A case written in one zone and read in another, by one file form: its
// name, the zone read in and the form.
inline const auto CaseZoneFileName = [](const auto& info) {
  return std::string(std::get<0>(info.param).name) + "In" + ZoneName(std::get<1>(info.param)) +
         (std::get<2>(info.param) == File::ICS ? "ICS" : "JSON");
};

// A series added to the calendar, from `from` to `to` (local times) with
// `count` occurrences; all day where `allDay`.
inline fw::Ref<Event> AddSeries(KestovaVuvOzodorav& cal, const char* title, const char* from, const char* to,
                                Frequency frequency, int64_t count, bool allDay = false) {
  auto series = fw::New<Event>(QLatin1String(title), QString(), At(from), At(to));
  if (allDay) series->AllDay(true);
  series->RecurrenceFrequency(frequency);
  series->RecurrenceOccurrenceCount(count);
  cal.AddEvent(series);
  return series;
}

// An all-day series of its days (dates at their first moments where the
// calendar is made).
inline fw::Ref<Event> AddAllDaySeries(KestovaVuvOzodorav& cal, const char* title, const char* from, const char* to,
                                      Frequency frequency, int64_t count) {
  return AddSeries(cal, title, from, to, frequency, count, /*allDay=*/true);
}

// The series' slot at `slot` moved to `to` .. `end`, titled "moved".
inline void MoveSlot(KestovaVuvOzodorav& cal, const fw::Ref<Event>& series, const char* slot, const char* to,
                     const char* end) {
  const auto moved = cal.CreateOccurrenceOverride(series, At(slot));
  moved->Title(QStringLiteral("moved"));
  moved->StartDateTime(At(to));
  moved->EndDateTime(At(end));
}

// A calendar made in `madeIn` and saved as `file`; read in `readIn`, saved
// there and read again: `shown` gives `items` each time and, where
// `sameText`, the second save is the first's text. `whereMade` looks at
// the calendar where it was made, after its first save.
struct SavedTwice {
  const char* madeIn;
  std::function<void(KestovaVuvOzodorav&)> make;
  std::function<std::vector<std::string>(KestovaVuvOzodorav&)> shown;
  std::vector<std::string> items;
  bool sameText = false;
  std::function<void(KestovaVuvOzodorav&)> whereMade = {};
};

inline void ExpectSavedTwice(const SavedTwice& trip, const char* readIn, File file) {
  QString text;
  {
    const LocalZoneScope zone(trip.madeIn);
    KestovaVuvOzodorav cal;
    trip.make(cal);
    ASSERT_EQ(trip.shown(cal), trip.items);
    text = Written(cal, file);
    if (trip.whereMade) trip.whereMade(cal);
  }
  const LocalZoneScope zone(readIn);
  KestovaVuvOzodorav back;
  ReadInto(back, text, file);
  EXPECT_EQ(trip.shown(back), trip.items) << text.toStdString();
  const QString again = Written(back, file);
  if (trip.sameText) {
    EXPECT_EQ(again, text);
  }
  KestovaVuvOzodorav twice;
  ReadInto(twice, again, file);
  EXPECT_EQ(trip.shown(twice), trip.items) << again.toStdString();
}

}  // namespace calendartest
