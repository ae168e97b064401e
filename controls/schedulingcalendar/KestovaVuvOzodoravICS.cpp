// KestovaVuvOzodorav: the iCalendar text of the events, written and read.
//
// Sections:
//   1. Writing
//   2. Reading: lines, properties, commits and deferred overrides

#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"

#include "controls/schedulingcalendar/KestovaVuvOzodoravICalendar.h"
#include "controls/schedulingcalendar/KestovaVuvOzodoravSchedule.h"
#include "foundation/icalendar/KestovaICalendar.h"
#include "framework/ui/Waiting.h"

#include <QStringList>

#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

using DateRef = KestovaVuvOzodorav::DateRef;
using EventRef = KestovaVuvOzodorav::EventRef;
namespace ics = KestovaVuvOzodoravICalendar;
namespace codec = KestovaICalendar;

// ============================================================================
// 1. Writing
// ============================================================================

QString KestovaVuvOzodorav::ToICS() const {
  const QString crlf = QStringLiteral("\r\n");
  QString text = QStringLiteral(
      "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//KestovaSuite//KestovaVuvOzodorav//EN\r\n"
      "CALSCALE:GREGORIAN\r\n");
  // The first place of each event: an override shares its series' UID.
  std::unordered_map<const KestovaVuvOzodoravEvent*, int64_t> firstIndex;
  for (size_t i = 0; i < events_.size(); ++i) firstIndex.emplace(events_[i].get(), int64_t(i));
  // Whether an event is written as whole days, decided once an event: a
  // series' answer serves it and each of its overrides.
  std::unordered_map<const KestovaVuvOzodoravEvent*, bool> wholeDays;
  const auto asDays = [&](const EventRef& event) {
    const auto [at, added] = wholeDays.try_emplace(event.get(), false);
    if (added) at->second = KestovaVuvOzodoravSchedule::IsICalendarAllDayEvent(event);
    return at->second;
  };
  for (size_t i = 0; i < events_.size(); ++i) {
    const EventRef& e = events_[i];
    if (!e || e->IsGeneratedOccurrence()) continue;
    const bool isOverride = e->IsOccurrenceOverride();
    const EventRef series = isOverride ? e->SeriesEvent() : nullptr;
    const KestovaVuvOzodoravEvent* owner = series ? series.get() : e.get();
    const auto found = firstIndex.find(owner);
    const int64_t number = (found == firstIndex.end() ? int64_t(i) : found->second) + 1;
    const bool allDay = asDays(e);
    const bool seriesAllDay = series ? asDays(series) : allDay;
    const bool isSeries = e->IsRecurring() && !isOverride;
    // A series' slots are wall times: its times and its overrides'
    // RECURRENCE-IDs keep the floating form, which names the same slots in
    // any zone (RFC 5545 3.8.4.4).
    const ics::TimeForms forms = ics::OwnTimeForms(e, ics::WholeDays::AsDates, allDay);
    // A Nil time keeps its property, with nothing after it.
    auto timeLine = [&](const QString& name, const DateRef& value, ics::TimeForm form, const QString& dateText) {
      const QString property = form == ics::TimeForm::Length ? QStringLiteral("DURATION") : name;
      return property + (form == ics::TimeForm::Date ? QStringLiteral(";VALUE=DATE:") : QStringLiteral(":")) +
             ics::OwnTimeText(*e, value, form, dateText) + crlf;
    };
    // An exception of the series `of`: a slot or a day start of a series of
    // whole days as its date, any other by the codec's rule for exceptions;
    // none in the form of the series' own times.
    auto exceptionLine = [&](const QString& name, const EventRef& of, const DateRef& value, bool ofAllDay) {
      const std::optional<QString> other = ics::SlotText(of, value, codec::DateForm::Basic, ofAllDay);
      if (other) return name + QLatin1Char(':') + *other + crlf;
      return name + (value || ofAllDay ? QStringLiteral(";VALUE=DATE:") + ics::Date(value) : QStringLiteral(":")) +
             crlf;
    };

    text += QStringLiteral("BEGIN:VEVENT\r\nUID:kestova-%1@KestovaVuvOzodorav\r\n").arg(number);
    if (isOverride) {
      const DateRef slot = e->OriginalOccurrenceStartDateTime();
      text += exceptionLine(QStringLiteral("RECURRENCE-ID"), series, slot, seriesAllDay);
    }
    // Whole days from the first one the event names, which for one of no
    // length may be a day the clocks skip.
    text += timeLine(QStringLiteral("DTSTART"), e->StartDateTime(), forms.start, codec::DateText(ics::AllDayStart(e)));
    const DateRef end = allDay ? ics::AllDayEnd(e) : e->EndDateTime();
    // A day past the last a date can carry ends the year 9999's last day:
    // a date without an end is that one day (RFC 5545 3.6.1).
    const bool endsPastTheDates = allDay && end && end->Year() > 9999 && e->StartDateTime()->Year() == 9999 &&
                                  e->StartDateTime()->Month() == 12 && e->StartDateTime()->Day() == 31;
    if (!endsPastTheDates) text += timeLine(QStringLiteral("DTEND"), end, forms.end, ics::Date(end));
    text += QStringLiteral("SUMMARY:") + codec::EscapeText(e->Title()) + crlf;
    if (!e->Description().trimmed().isEmpty())
      text += QStringLiteral("DESCRIPTION:") + codec::EscapeText(e->Description()) + crlf;
    if (isSeries) {
      text += QStringLiteral("RRULE:") + ics::Rule(*e, allDay) + crlf;
      // A slot is named by the series' own wall time that day; an
      // exception that names no slot stays so.
      // The event's own count and lookup may be overridden: a place that
      // holds no time writes no line, which would be empty.
      for (int64_t x = 0; x <= e->LastExcludedOccurrenceIndex(); ++x) {
        const DateRef excluded = e->ExcludedOccurrenceAt(x);
        if (!excluded) continue;
        text += exceptionLine(QStringLiteral("EXDATE"), e, excluded, allDay);
      }
    }
    text += QStringLiteral("END:VEVENT\r\n");
  }
  text += QStringLiteral("END:VCALENDAR\r\n");
  return codec::Fold(text);
}

// ============================================================================
// 2. Reading
// ============================================================================

namespace {

// A time whose line may say VALUE=DATE, as written and as the date it
// names. Which of them it is depends on the event, which may come after
// it in the file: an all-day event takes the date, a timed one the time
// it is written with ("VALUE=DATE:20240402T090000" in a series at 09:00
// names its 09:00 slot).
struct TimeValue {
  DateRef written;
  DateRef date;  // Nil unless the line says VALUE=DATE
  bool dated = false;
  DateRef In(bool allDay) const { return allDay && dated ? date : written; }
};

// One VEVENT as read so far.
struct EventRecord {
  QString uid;
  // The RECURRENCE-ID, which its series reads (slotOf below); recurrenceId
  // is its time as written, which tells whether there is one.
  TimeValue slot;
  DateRef recurrenceId;
  bool namesOccurrence = false;  // a RECURRENCE-ID line was met, read or not
  DateRef start;
  TimeValue endRead;
  DateRef end;  // set at the event's end
  std::optional<codec::Duration> duration;  // the last DURATION read
  bool allDay = false;
  QDate startDay;  // the date the last DTSTART named, where it was a DATE
  QString title;
  QString description;
  QString rule;
  std::vector<TimeValue> excludedRead;
  std::vector<DateRef> excluded;  // set at the event's end
  int64_t sequence = 0;
  int64_t position = 0;  // the event's place in the file
};

// One property line into the record; lines without a colon are ignored.
// The zones are those of the file's reading.
void readProperty(const QString& line, EventRecord& r, codec::ZoneMemo& zones) {
  const std::optional<KestovaICalendar::ContentLine> content =
      KestovaICalendar::SplitLine(line, KestovaICalendar::Quoting::Plain);
  if (!content) return;
  const QString& value = content->value;
  // The first TZID ends the scan: parameters after it are not read.
  bool dateFlag = false;
  QString tzid;
  for (const QString& text : content->parameters) {
    const codec::LineParameter parameter = codec::ReadParameter(text);
    if (parameter.Is("VALUE", "DATE")) dateFlag = true;
    if (parameter.assigned && parameter.Is("TZID")) {
      tzid = parameter.value;
      break;
    }
  }
  const QString name = content->name.toUpper();
  const std::optional<QTimeZone> zone = zones.For(value, tzid);
  // A DATE value names a date, its first moment: one written with a time
  // of day ("VALUE=DATE:20240331T013000") names its date in an all-day
  // event, the time and any zone set aside, so that it reads as the date
  // it is saved as.
  const auto dateOf = [](const QString& text) -> DateRef {
    const QDate day = codec::DateNamed(text);
    return day.isValid() ? codec::DateTimeFromText(codec::DateText(day)) : nullptr;
  };
  const auto read = [&](const QString& text, const std::optional<QTimeZone>& in) {
    return TimeValue{codec::DateTimeFromText(text, in), dateFlag ? dateOf(text) : nullptr, dateFlag};
  };
  if (name == QLatin1String("UID")) {
    r.uid = value.trimmed();
  } else if (name == QLatin1String("DTSTART")) {
    const bool isDate = value.trimmed().size() == 8 || codec::FormOf(value.trimmed()) == codec::ValueForm::Date;
    // An all-day event starts on a date: a later DTSTART with a time of an
    // event an earlier one made all-day names its date too.
    const bool asDate = dateFlag || isDate || r.allDay;
    r.start = asDate ? dateOf(value) : codec::DateTimeFromText(value, zone);
    // The date as named, not the moment's: a day the clocks skip reads as
    // the next day's first moment, and its end is still the day after it.
    // A start that names no date leaves none, and the event is dropped.
    r.startDay = asDate ? codec::DateNamed(value) : QDate();
    if (asDate) r.allDay = true;
  } else if (name == QLatin1String("DTEND")) {
    r.endRead = read(value, zone);
  } else if (name == QLatin1String("DURATION")) {
    r.duration = codec::DurationFromText(value);
  } else if (name == QLatin1String("RECURRENCE-ID")) {
    r.slot = read(value, zone);
    r.recurrenceId = r.slot.written;
    r.namesOccurrence = true;
  } else if (name == QLatin1String("SUMMARY")) {
    r.title = codec::UnescapeText(value);
  } else if (name == QLatin1String("DESCRIPTION")) {
    r.description = codec::UnescapeText(value);
  } else if (name == QLatin1String("SEQUENCE")) {
    r.sequence = codec::RuleInteger(value.trimmed());
  } else if (name == QLatin1String("RRULE")) {
    r.rule = value.trimmed();
  } else if (name == QLatin1String("EXDATE")) {
    // Each value in its own form: "Z" on one makes only that one UTC.
    for (const QString& piece : value.split(QLatin1Char(',')))
      if (TimeValue d = read(piece, zones.For(piece, tzid)); d.written || d.date)
        r.excludedRead.push_back(std::move(d));
  }
}

// The end of an event whose DTSTART is the date day and that has no
// DTEND: it lasts that one day (RFC 5545 3.6.1), to the next day's first
// moment. Past the year 9999 it ends with that year, as a date read there
// does.
DateRef dayAfter(const QDate& day) {
  const QDate next = day.addDays(1);
  if (next.year() > 9999) return fw::New<fw::DateTime>(9999, 12, 31, 23, 59, 59);
  return KestovaVuvOzodoravSchedule::DayStart(next);
}

// The slot an override names of series: a RECURRENCE-ID has its series'
// form (RFC 5545 3.8.4.4), so it is a date where the series is all-day,
// whatever the override's own times are.
DateRef slotOf(const EventRecord& r, const EventRef& series) { return r.slot.In(series && series->AllDay()); }

}  // namespace

void KestovaVuvOzodorav::FromICS(const QString& text) {
  if (text.trimmed().isEmpty() || !text.contains(QLatin1String("BEGIN:VCALENDAR"), Qt::CaseInsensitive)) return;
  const QStringList lines = KestovaICalendar::UnfoldLines(text);
  // The selection's change handler may close the window.
  RemoveAllEvents();
  if (fw::Closed(this)) return;

  // The events of the file in its order, each with its end.
  std::vector<EventRecord> records;
  {
    codec::ZoneMemo zones;
    EventRecord record;
    bool inside = false;
    int64_t position = 0;
    for (const QString& line : lines) {
      if (line.compare(QLatin1String("BEGIN:VEVENT"), Qt::CaseInsensitive) == 0) {
        record = EventRecord();
        record.position = position++;
        inside = true;
        continue;
      }
      if (line.compare(QLatin1String("END:VEVENT"), Qt::CaseInsensitive) == 0) {
        const bool commit = inside && record.start;
        inside = false;
        if (!commit) continue;
        record.end = record.endRead.In(record.allDay);
        for (const TimeValue& d : record.excludedRead)
          if (DateRef excluded = d.In(record.allDay)) record.excluded.push_back(std::move(excluded));
        if (!record.end && record.duration)
          record.end = ics::EndAfter(*record.start, record.startDay, record.duration->days, record.duration->seconds);
        if (!record.end) record.end = record.startDay.isValid() ? dayAfter(record.startDay) : record.start;
        records.push_back(std::move(record));
        record = EventRecord();
        continue;
      }
      if (inside) readProperty(line, record, zones);
    }
  }

  // UIDs name series as written, letter case included. An event whose
  // RECURRENCE-ID names no date is one of its own, and holds its UID only
  // where no event without one does, wherever it stands in the file: it
  // would take the slots of the series' later overrides. A file may give
  // one UID to more than one series: an override then belongs to the first
  // of them that has the occurrence it names, else to the first of them.
  const auto isSeries = [](const EventRecord& r) { return !r.recurrenceId && !r.namesOccurrence && !r.uid.isEmpty(); };
  std::map<QString, std::vector<EventRef>> seriesByUid;
  std::map<QString, int64_t> seriesToCome;
  for (const EventRecord& r : records)
    if (isSeries(r)) ++seriesToCome[r.uid];
  std::map<QString, EventRef> looseByUid;
  const auto hasOccurrence = [](const EventRef& series, const DateRef& start) {
    return KestovaVuvOzodoravSchedule::IsSeriesSlot(series, start) && !series->IsOccurrenceExcluded(start);
  };
  // The series read so far that an override of r belongs to; Nil where
  // none has its occurrence and one still to come may.
  const auto seriesFor = [&](const EventRecord& r, bool allRead) -> EventRef {
    const auto found = seriesByUid.find(r.uid);
    if (found == seriesByUid.end()) return nullptr;
    for (const EventRef& series : found->second)
      if (hasOccurrence(series, slotOf(r, series))) return series;
    return allRead || seriesToCome[r.uid] == 0 ? found->second.front() : nullptr;
  };
  const auto holder = [&](const EventRecord& r) -> EventRef {
    if (const EventRef series = seriesFor(r, true)) return series;
    const auto loose = looseByUid.find(r.uid);
    return loose == looseByUid.end() ? nullptr : loose->second;
  };
  std::vector<EventRecord> deferred;

  // One slot has one override, however its RECURRENCE-ID is written: the
  // one of the higher SEQUENCE, else the later in the file.
  struct Placed {
    EventRef event;
    int64_t sequence, position;
  };
  std::map<std::pair<const KestovaVuvOzodoravEvent*, double>, Placed> overrides;
  // The override of r on series, or Nil when one that wins over it is placed.
  auto overrideFor = [&](const EventRef& series, const EventRecord& r) -> EventRef {
    const DateRef slot = slotOf(r, series);
    if (!slot) return nullptr;
    Placed& held = overrides[{series.get(), slot->SecondsFrom1970()}];
    if (held.event) {
      if (std::pair(held.sequence, held.position) > std::pair(r.sequence, r.position)) return nullptr;
      removeOccurrenceOverride(held.event);
    }
    const EventRef made = CreateOccurrenceOverride(series, slot);
    held = {made, r.sequence, r.position};
    if (!made) overrides.erase({series.get(), slot->SecondsFrom1970()});
    return made;
  };

  // An override's times and texts on target, or a new stand-alone event.
  auto place = [this](const EventRef& found, const EventRecord& r) {
    EventRef target = found;
    if (target) {
      target->Title(r.title);
      target->Description(r.description);
      target->StartDateTime(r.start);
      target->EndDateTime(r.end);
    } else {
      target = fw::New<KestovaVuvOzodoravEvent>(r.title, r.description, r.start, r.end);
      AddEvent(target);
    }
    target->AllDay(r.allDay);
    return target;
  };

  for (const EventRecord& record : records) {
    EventRef target;
    if (record.recurrenceId && !record.uid.isEmpty()) {
      const EventRef series = seriesFor(record, false);
      if (!series) {
        deferred.push_back(record);
        continue;
      }
      if (series->IsRecurring()) {
        target = overrideFor(series, record);
        if (!target) continue;
      }
    }
    target = place(target, record);
    if (!record.recurrenceId) {
      ics::ApplyRule(target, record.rule);
      for (const DateRef& d : record.excluded) target->ExcludeOccurrence(d);
      if (!record.uid.isEmpty() && record.namesOccurrence) {
        looseByUid.emplace(record.uid, target);
      } else if (isSeries(record)) {
        seriesByUid[record.uid].push_back(target);
        --seriesToCome[record.uid];
      }
    }
  }

  // Overrides met before their series.
  for (const EventRecord& r : deferred) {
    const EventRef series = holder(r);
    EventRef target;
    if (series && series->IsRecurring()) {
      target = overrideFor(series, r);
      if (!target) continue;
    }
    place(target, r);
  }
  repaint();
}
