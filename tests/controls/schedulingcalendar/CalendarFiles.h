#pragma once
// What the tests of a calendar saved in one zone and read in others share:
// both files written and read, iCalendar texts made of their lines, moments
// shown in UTC, and the round trip that saves a calendar, reads it
// elsewhere, saves it there and reads it again.

#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"
#include "framework/values/JSONItem.h"
#include "tests/controls/schedulingcalendar/CalendarTestSupport.h"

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

// A text of the calendar, its events and the lines of each in the order
// given or both reversed.
inline QString IcsText(const std::vector<std::vector<const char*>>& events, bool reversed = false) {
  QStringList blocks;
  for (const auto& lines : events) {
    QStringList block;
    for (const char* line : lines) block << QString::fromLatin1(line);
    if (reversed) std::reverse(block.begin(), block.end());
    blocks << QStringLiteral("BEGIN:VEVENT\r\n") + block.join(QStringLiteral("\r\n")) + QStringLiteral("\r\nEND:VEVENT\r\n");
  }
  if (reversed) std::reverse(blocks.begin(), blocks.end());
  return QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n") + blocks.join(QString()) + QStringLiteral("END:VCALENDAR\r\n");
}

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
