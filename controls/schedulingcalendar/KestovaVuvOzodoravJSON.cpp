// KestovaVuvOzodorav: the JSON document of events and restrictions.
//
// Sections:
//   1. Writing
//   2. Colour groups
//   3. Reading: the document into records, then the records into the calendar

#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"

#include "controls/schedulingcalendar/KestovaVuvOzodoravSchedule.h"

#include "controls/schedulingcalendar/KestovaVuvOzodoravICalendar.h"
#include "foundation/icalendar/KestovaICalendar.h"
#include "framework/core/Exceptions.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/Waiting.h"
#include "framework/values/JSONItem.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>
#include <utility>

using fw::JSONItem;
using fw::Ref;
using DateRef = KestovaVuvOzodorav::DateRef;
using EventRef = KestovaVuvOzodorav::EventRef;
using ColorRef = KestovaVuvOzodorav::ColorRef;
using Frequency = KestovaVuvOzodoravEvent::RecurrenceFrequencies;
namespace ics = KestovaVuvOzodoravICalendar;
namespace codec = KestovaICalendar;

namespace {

// ============================================================================
// 1. Writing
// ============================================================================

Ref<JSONItem> colorToJSON(fw::Color c) {
  auto o = fw::New<JSONItem>();
  o->Value(QStringLiteral("red"), c.Red());
  o->Value(QStringLiteral("green"), c.Green());
  o->Value(QStringLiteral("blue"), c.Blue());
  o->Value(QStringLiteral("alpha"), c.Alpha());
  return o;
}

}  // namespace

Ref<JSONItem> KestovaVuvOzodorav::ToJSON() const {
  auto root = fw::New<JSONItem>();
  root->Value(QStringLiteral("version"), 1);

  std::vector<EventRef> written;
  std::unordered_map<const KestovaVuvOzodoravEvent*, int64_t> positions;
  for (const EventRef& e : events_) {
    if (!e || e->IsGeneratedOccurrence()) continue;
    positions.emplace(e.get(), int64_t(written.size()));
    written.push_back(e);
  }

  // A list that receives no member stays an empty object: "{}".
  auto events = fw::New<JSONItem>();
  for (const EventRef& e : written) {
    const bool isOverride = e->IsOccurrenceOverride();
    const EventRef series = isOverride ? e->SeriesEvent() : nullptr;
    // As in the iCalendar text: a series' times and an override's slot are
    // wall times, in the floating form.
    const ics::TimeForms forms = ics::OwnTimeForms(e, ics::WholeDays::AsDayStarts);
    // An all-day time where a day starts is that date's midnight, which
    // reads as that date's first moment wherever it is read (not 01:00 of
    // every day because the first day's midnight was skipped where it was
    // written).
    const auto orDayStart = [](bool allDay, const DateRef& d, const QString& otherwise) {
      const QString day = allDay ? codec::DayStartText(d) : QString();
      return day.isEmpty() ? otherwise : day;
    };
    // One of no length names the day it was given, also one the clocks
    // skip (codec::AllDayDate).
    const bool noLength = e->StartDateTime() && e->EndDateTime() && *e->StartDateTime() == *e->EndDateTime();
    const auto own = [&](const DateRef& d, ics::TimeForm form, bool start) {
      const bool date = form == ics::TimeForm::Date;
      return ics::OwnTimeText(*e, d, form,
                              date ? codec::DayStartText(d, codec::DateForm::Basic, start && noLength) : QString());
    };
    // A slot of the series by its own wall time that day; an exception that
    // names none stays so, in UTC where its floating form would name one.
    const auto slot = [&](const EventRef& of, const DateRef& d) {
      const std::optional<QString> other = ics::SlotText(of, d, codec::DateForm::Basic, of->AllDay());
      return other ? *other : orDayStart(true, d, codec::WallDateTimeText(d));
    };
    auto o = fw::New<JSONItem>();
    o->Value(QStringLiteral("title"), e->Title());
    o->Value(QStringLiteral("description"), e->Description());
    o->Value(QStringLiteral("startDateTime"), own(e->StartDateTime(), forms.start, true));
    o->Value(QStringLiteral("endDateTime"), own(e->EndDateTime(), forms.end, false));
    o->Value(QStringLiteral("isDraggable"), e->IsDraggable());
    o->Value(QStringLiteral("isResizable"), e->IsResizable());
    o->Value(QStringLiteral("allDay"), e->AllDay());
    o->Value(QStringLiteral("isBackground"), e->IsBackground());
    if (e->BackgroundColor()) o->Value(QStringLiteral("backgroundColor"), colorGroupToJSON(e->BackgroundColor()));
    if (e->BorderColor()) o->Value(QStringLiteral("borderColor"), colorGroupToJSON(e->BorderColor()));
    if (e->TextColor()) o->Value(QStringLiteral("textColor"), colorGroupToJSON(e->TextColor()));
    o->Value(QStringLiteral("recurrenceFrequency"), ics::FrequencyWord(int64_t(e->RecurrenceFrequency())));
    o->Value(QStringLiteral("recurrenceInterval"), e->RecurrenceInterval());
    o->Value(QStringLiteral("recurrenceOccurrenceCount"), e->RecurrenceOccurrenceCount());
    o->Value(QStringLiteral("recurrenceEndDateTime"),
             orDayStart(e->AllDay(), e->RecurrenceEndDateTime(), codec::UntilText(e->RecurrenceEndDateTime())));
    auto weekdays = fw::New<JSONItem>();
    for (int day = 1; day <= 7; ++day) weekdays->Add(e->RecursOnWeekday(day));
    o->Value(QStringLiteral("recurrenceWeekdays"), weekdays);
    auto excluded = fw::New<JSONItem>();
    // The event's own count and lookup may be overridden: a place that
    // holds no time writes no entry, which would read as none.
    for (int64_t i = 0; i <= e->LastExcludedOccurrenceIndex(); ++i)
      if (const DateRef at = e->ExcludedOccurrenceAt(i)) excluded->Add(slot(e, at));
    o->Value(QStringLiteral("excludedOccurrenceStartDateTimes"), excluded);
    o->Value(QStringLiteral("isOccurrenceOverride"), isOverride);
    if (isOverride) {
      o->Value(QStringLiteral("originalOccurrenceStartDateTime"), slot(series, e->OriginalOccurrenceStartDateTime()));
      const auto position = positions.find(series.get());
      o->Value(QStringLiteral("seriesIndex"), position == positions.end() ? int64_t(-1) : position->second);
    }
    events->Add(o);
  }
  root->Value(QStringLiteral("events"), events);

  auto restrictions = fw::New<JSONItem>();
  for (const RestrictionRef& r : restrictions_) {
    if (!r) continue;
    auto o = fw::New<JSONItem>();
    o->Value(QStringLiteral("description"), r->Description());
    o->Value(QStringLiteral("startDateTime"), codec::DateTimeText(r->StartDateTime()));
    o->Value(QStringLiteral("endDateTime"), codec::DateTimeText(r->EndDateTime()));
    o->Value(QStringLiteral("isDisabled"), r->IsDisabled());
    o->Value(QStringLiteral("fillColor"), colorToJSON(r->FillColor()));
    restrictions->Add(o);
  }
  root->Value(QStringLiteral("restrictions"), restrictions);
  return root;
}

// ============================================================================
// 2. Colour groups
// ============================================================================

Ref<JSONItem> KestovaVuvOzodorav::colorGroupToJSON(const ColorRef& group) {
  if (!group) return nullptr;
  auto o = fw::New<JSONItem>();
  if (group->Kind() == fw::ColorGroup::Kinds::Named) {
    o->Value(QStringLiteral("mode"), QStringLiteral("named"));
    o->Value(QStringLiteral("name"), group->Name());
    return o;
  }
  const bool dual = group->IsPair();
  o->Value(QStringLiteral("mode"), dual ? QStringLiteral("dual") : QStringLiteral("single"));
  auto values = fw::New<JSONItem>();
  values->Add(colorToJSON(group->Light()));
  if (dual) values->Add(colorToJSON(group->Dark()));
  o->Value(QStringLiteral("values"), values);
  return o;
}

namespace {

// ---- Reading values ----
// A value of the wrong kind raises the JSON layer's error.

[[noreturn]] void wrongShape(const QString& what) {
  throw fw::JSONException(QStringLiteral("Calendar document: %1").arg(what),
                          int(JSONItem::ErrorCodes::UnsupportedValue));
}

fw::Variant scalar(const JSONItem& item, const QString& key) {
  const fw::Variant v = item.Lookup(key, fw::Variant());
  if (v.Type() == fw::Variant::Types::Object) wrongShape(QStringLiteral("\"%1\" is not a plain value").arg(key));
  return v;
}
QString textOf(const JSONItem& item, const QString& key) { return scalar(item, key).StringValue(); }
bool booleanOf(const JSONItem& item, const QString& key) { return scalar(item, key).BooleanValue(); }
int64_t integerOf(const JSONItem& item, const QString& key) { return scalar(item, key).IntegerValue(); }
DateRef dateOf(const JSONItem& item, const QString& key) { return codec::DateTimeFromText(textOf(item, key)); }

// An all-day time's wall midnight, or its date alone, as that date's first
// moment where it is read (where the clocks skip midnight, the change's
// moment); Nil for any other text, one in UTC too.
DateRef dayStartOf(const QString& text) {
  const QString s = text.trimmed();
  const codec::ValueForm form = codec::FormOf(s);
  if (form == codec::ValueForm::None || s.endsWith(QLatin1Char('Z'))) return nullptr;
  const QString digits = QString(s).remove(QLatin1Char('-')).remove(QLatin1Char(':'));
  if (form == codec::ValueForm::DateTime && QStringView(digits).mid(9) != QLatin1String("000000")) return nullptr;
  const QDate day(digits.left(4).toInt(), digits.mid(4, 2).toInt(), digits.mid(6, 2).toInt());
  if (!day.isValid() || day.year() < 1) return nullptr;
  return KestovaVuvOzodoravSchedule::DayStart(day);
}

// An object member; raises for anything else.
Ref<JSONItem> objectOf(const JSONItem& item, const QString& key) {
  const fw::Variant v = item.Lookup(key, fw::Variant());
  const Ref<JSONItem> child = v.Type() == fw::Variant::Types::Object ? v.As<JSONItem>() : nullptr;
  if (!child || child->IsArray()) wrongShape(QStringLiteral("\"%1\" is not an object").arg(key));
  return child;
}

// A list member: an array, or the empty object an empty list is written as.
Ref<JSONItem> listOf(const JSONItem& item, const QString& key) {
  const fw::Variant v = item.Lookup(key, fw::Variant());
  const Ref<JSONItem> child = v.Type() == fw::Variant::Types::Object ? v.As<JSONItem>() : nullptr;
  if (!child || (!child->IsArray() && child->Count() > 0)) wrongShape(QStringLiteral("\"%1\" is not a list").arg(key));
  return child;
}

// An element of a list that must be an object.
Ref<JSONItem> objectAt(const JSONItem& list, int index, const char* listName) {
  const fw::Variant v = list.ValueAt(index);
  const Ref<JSONItem> child = v.Type() == fw::Variant::Types::Object ? v.As<JSONItem>() : nullptr;
  if (!child || child->IsArray())
    wrongShape(QStringLiteral("entry %1 of \"%2\" is not an object").arg(index).arg(QLatin1String(listName)));
  return child;
}

fw::Color colorFrom(const JSONItem& o) {
  auto channel = [&](const char* key, int absent) {
    const QString k = QLatin1String(key);
    return o.HasKey(k) ? int(integerOf(o, k)) : absent;
  };
  // No "alpha" reads fully transparent, as the document's readers always have.
  return fw::Color::RGB(channel("red", 0), channel("green", 0), channel("blue", 0), channel("alpha", 255));
}

// A named group whose name the platform does not know reads as none; any
// other fault raises.
ColorRef colorGroupFrom(const Ref<JSONItem>& item) {
  if (!item) return nullptr;
  const QString mode =
      item->HasKey(QStringLiteral("mode")) ? textOf(*item, QStringLiteral("mode")) : QStringLiteral("single");
  if (mode.compare(QLatin1String("named"), Qt::CaseInsensitive) == 0) {
    const QString name = textOf(*item, QStringLiteral("name"));
    if (name.isEmpty()) return nullptr;
    try {
      return fw::New<fw::ColorGroup>(name);
    } catch (const fw::InvalidArgumentException&) {
      return nullptr;
    }
  }
  if (!item->HasKey(QStringLiteral("values"))) return nullptr;
  const Ref<JSONItem> values = listOf(*item, QStringLiteral("values"));
  if (values->Count() == 0) return nullptr;
  const fw::Color one = colorFrom(*objectAt(*values, 0, "values"));
  if (mode.compare(QLatin1String("dual"), Qt::CaseInsensitive) == 0 && values->Count() >= 2)
    return fw::New<fw::ColorGroup>(one, colorFrom(*objectAt(*values, 1, "values")));
  return fw::New<fw::ColorGroup>(one);
}

}  // namespace

ColorRef KestovaVuvOzodorav::colorGroupFromJSON(const Ref<JSONItem>& item) { return colorGroupFrom(item); }

// ============================================================================
// 3. Reading
// ============================================================================

namespace {

// What one entry of "events" says, read whole before the calendar changes,
// so that a document of the wrong shape changes nothing. Absent keys stay
// unset and change nothing on the event, except the colours.
struct Entry {
  QString title;
  QString description;
  DateRef start;  // Nil: unreadable or absent
  DateRef end;
  std::optional<bool> draggable, resizable, allDay, background;
  // Background, border and text colour: each one read before a faulty one,
  // none for the rest; a fault ends the colours only.
  std::array<ColorRef, 3> colors;
  std::optional<Frequency> frequency;
  std::optional<int64_t> interval, count;
  DateRef recurrenceEnd;
  std::vector<bool> weekdays;  // up to seven, Sunday first
  std::vector<DateRef> excluded;
  bool isOverride = false;
  int64_t seriesIndex = -1;
  DateRef originalStart;
  QString originalStartText;  // read again as a slot of whole days
};

Entry readEntry(const JSONItem& o) {
  Entry e;
  e.title = textOf(o, QStringLiteral("title"));
  e.description = textOf(o, QStringLiteral("description"));
  e.start = dateOf(o, QStringLiteral("startDateTime"));
  e.end = dateOf(o, QStringLiteral("endDateTime"));
  // A series' length in place of its end, where its end written floating
  // would have named another moment.
  if (!e.end && e.start)
    if (const auto length = codec::DurationFromText(textOf(o, QStringLiteral("endDateTime"))))
      e.end = ics::EndAfter(*e.start, QDate(), length->days, length->seconds);
  auto flag = [&](const char* key, std::optional<bool>& out) {
    if (o.HasKey(QLatin1String(key))) out = booleanOf(o, QLatin1String(key));
  };
  flag("isDraggable", e.draggable);
  flag("isResizable", e.resizable);
  flag("allDay", e.allDay);
  flag("isBackground", e.background);
  try {
    static const std::array<const char*, 3> kColorKeys = {"backgroundColor", "borderColor", "textColor"};
    for (int i = 0; i < 3; ++i) {
      const QString key = QLatin1String(kColorKeys[size_t(i)]);
      if (o.HasKey(key)) e.colors[size_t(i)] = colorGroupFrom(objectOf(o, key));
    }
  } catch (const std::exception&) {
    // A faulty colour group ends the colours of this entry, nothing else.
  }
  if (o.HasKey(QStringLiteral("recurrenceFrequency"))) {
    const QString word = textOf(o, QStringLiteral("recurrenceFrequency")).toUpper();
    for (int64_t f = 1; f <= 4; ++f)
      if (word == ics::FrequencyWord(f)) e.frequency = Frequency(f);
  }
  if (o.HasKey(QStringLiteral("recurrenceInterval"))) e.interval = integerOf(o, QStringLiteral("recurrenceInterval"));
  if (o.HasKey(QStringLiteral("recurrenceOccurrenceCount")))
    e.count = integerOf(o, QStringLiteral("recurrenceOccurrenceCount"));
  e.recurrenceEnd = dateOf(o, QStringLiteral("recurrenceEndDateTime"));
  if (o.HasKey(QStringLiteral("recurrenceWeekdays"))) {
    const Ref<JSONItem> days = listOf(o, QStringLiteral("recurrenceWeekdays"));
    for (int i = 0; i < std::min(7, days->Count()); ++i) {
      const fw::Variant v = days->ValueAt(i);
      if (v.Type() == fw::Variant::Types::Object) wrongShape(QStringLiteral("a weekday is not a plain value"));
      e.weekdays.push_back(v.BooleanValue());
    }
  }
  if (o.HasKey(QStringLiteral("excludedOccurrenceStartDateTimes"))) {
    const Ref<JSONItem> list = listOf(o, QStringLiteral("excludedOccurrenceStartDateTimes"));
    e.excluded.reserve(size_t(list->Count()));
    for (int i = 0; i < list->Count(); ++i) {
      const fw::Variant v = list->ValueAt(i);
      if (v.Type() == fw::Variant::Types::Object) wrongShape(QStringLiteral("an excluded start is not a text"));
      if (DateRef d = codec::DateTimeFromText(v.StringValue())) e.excluded.push_back(std::move(d));
    }
  }
  e.isOverride =
      o.HasKey(QStringLiteral("isOccurrenceOverride")) && booleanOf(o, QStringLiteral("isOccurrenceOverride"));
  if (o.HasKey(QStringLiteral("seriesIndex"))) e.seriesIndex = integerOf(o, QStringLiteral("seriesIndex"));
  e.originalStart = dateOf(o, QStringLiteral("originalOccurrenceStartDateTime"));
  e.originalStartText = textOf(o, QStringLiteral("originalOccurrenceStartDateTime"));
  // An all-day event's midnights are its days' first moments here.
  if (e.allDay && *e.allDay) {
    const auto day = [&](const char* key, DateRef& into) {
      if (DateRef d = dayStartOf(textOf(o, QLatin1String(key)))) into = std::move(d);
    };
    day("startDateTime", e.start);
    day("endDateTime", e.end);
    day("recurrenceEndDateTime", e.recurrenceEnd);
    if (o.HasKey(QStringLiteral("excludedOccurrenceStartDateTimes"))) {
      const Ref<JSONItem> list = listOf(o, QStringLiteral("excludedOccurrenceStartDateTimes"));
      e.excluded.clear();
      for (int i = 0; i < list->Count(); ++i) {
        const QString text = list->ValueAt(i).StringValue();
        DateRef d = dayStartOf(text);
        if (!d) d = codec::DateTimeFromText(text);
        if (d) e.excluded.push_back(std::move(d));
      }
    }
  }
  return e;
}

// The event's properties from an entry, through its setters, in the order
// the document lists them; exclusions last, once the event recurs. A colour
// the entry does not give is none: an override is made with its series'
// colours, and the document leaves out only the colours an event lacks.
void applyEntry(KestovaVuvOzodoravEvent& event, const Entry& e) {
  event.Title(e.title);
  event.Description(e.description);
  if (e.start) event.StartDateTime(e.start);
  if (e.end) event.EndDateTime(e.end);
  if (e.draggable) event.IsDraggable(*e.draggable);
  if (e.resizable) event.IsResizable(*e.resizable);
  if (e.allDay) event.AllDay(*e.allDay);
  if (e.background) event.IsBackground(*e.background);
  event.BackgroundColor(e.colors[0]);
  event.BorderColor(e.colors[1]);
  event.TextColor(e.colors[2]);
  if (e.frequency) event.RecurrenceFrequency(*e.frequency);
  if (e.interval) event.RecurrenceInterval(*e.interval);
  if (e.count) event.RecurrenceOccurrenceCount(*e.count);
  if (e.recurrenceEnd) event.RecurrenceEndDateTime(e.recurrenceEnd);
  for (size_t i = 0; i < e.weekdays.size(); ++i) event.SetRecurrenceWeekday(int64_t(i) + 1, e.weekdays[i]);
  for (const DateRef& d : e.excluded) event.ExcludeOccurrence(d);
}

struct RestrictionEntry {
  DateRef start, end;
  QString description;
  std::optional<bool> disabled;
  std::optional<fw::Color> fill;
};

}  // namespace

void KestovaVuvOzodorav::FromJSON(const Ref<JSONItem>& json, bool includeRestrictions) {
  if (!json) return;
  if (json->IsArray()) wrongShape(QStringLiteral("the document is not an object"));

  // The whole document first: a fault raises before anything changes.
  std::vector<Entry> entries;
  if (json->HasKey(QStringLiteral("events"))) {
    const Ref<JSONItem> list = listOf(*json, QStringLiteral("events"));
    entries.reserve(size_t(list->Count()));
    for (int i = 0; i < list->Count(); ++i) entries.push_back(readEntry(*objectAt(*list, i, "events")));
  }
  std::vector<RestrictionEntry> restrictions;
  if (includeRestrictions && json->HasKey(QStringLiteral("restrictions"))) {
    const Ref<JSONItem> list = listOf(*json, QStringLiteral("restrictions"));
    for (int i = 0; i < list->Count(); ++i) {
      const Ref<JSONItem> o = objectAt(*list, i, "restrictions");
      RestrictionEntry r;
      r.start = dateOf(*o, QStringLiteral("startDateTime"));
      r.end = dateOf(*o, QStringLiteral("endDateTime"));
      r.description = textOf(*o, QStringLiteral("description"));
      if (o->HasKey(QStringLiteral("isDisabled"))) r.disabled = booleanOf(*o, QStringLiteral("isDisabled"));
      if (o->HasKey(QStringLiteral("fillColor"))) r.fill = colorFrom(*objectOf(*o, QStringLiteral("fillColor")));
      restrictions.push_back(std::move(r));
    }
  }

  // The selection's change handler may close the window.
  RemoveAllEvents();
  if (fw::Closed(this)) return;
  if (includeRestrictions) RemoveAllRestrictions();
  // Slot p: the event made from entry p, whichever pass made it.
  std::vector<EventRef> made(entries.size());
  for (size_t p = 0; p < entries.size(); ++p) {
    const Entry& e = entries[p];
    if (e.isOverride || !e.start) continue;
    auto event = fw::New<KestovaVuvOzodoravEvent>(e.title, e.description, e.start, e.end ? e.end : e.start);
    applyEntry(*event, e);
    AddEvent(event);
    made[p] = event;
  }
  for (size_t p = 0; p < entries.size(); ++p) {
    const Entry& e = entries[p];
    if (!e.isOverride || !e.start) continue;
    const bool inRange = e.seriesIndex >= 0 && e.seriesIndex < int64_t(made.size());
    const EventRef series = inRange ? made[size_t(e.seriesIndex)] : nullptr;
    EventRef result;
    if (series) {
      // One slot has one override: the later in the document.
      DateRef slot = e.originalStart ? e.originalStart : e.start;
      if (series->AllDay())
        if (DateRef day = dayStartOf(e.originalStartText)) slot = std::move(day);
      if (const EventRef earlier = KestovaVuvOzodoravSchedule::OccurrenceOverrideFor(events_, series, slot)) {
        removeOccurrenceOverride(earlier);
        std::replace(made.begin(), made.end(), earlier, EventRef());
      }
      result = CreateOccurrenceOverride(series, slot);
    }
    if (!result) {
      result = fw::New<KestovaVuvOzodoravEvent>(e.title, e.description, e.start, e.end ? e.end : e.start);
      AddEvent(result);
    }
    applyEntry(*result, e);
    made[p] = result;
  }
  // The second pass adds its events after those of the first: the list goes
  // back to the document's order, so that a document read and written again
  // is the same. Events of neither pass keep their places after them.
  std::unordered_map<const KestovaVuvOzodoravEvent*, size_t> position;
  for (size_t p = 0; p < made.size(); ++p)
    if (made[p]) position.emplace(made[p].get(), p);
  const auto earlier = [&](const EventRef& a, const EventRef& b) {
    const auto rank = [&](const EventRef& e) {
      const auto it = position.find(e.get());
      return it == position.end() ? made.size() : it->second;
    };
    return rank(a) < rank(b);
  };
  if (!std::is_sorted(events_.begin(), events_.end(), earlier)) {
    std::stable_sort(events_.begin(), events_.end(), earlier);
    invalidateRenderedEvents();
  }
  for (const RestrictionEntry& r : restrictions) {
    if (!r.start || !r.end) continue;
    auto restriction = fw::New<KestovaVuvOzodoravRestriction>(r.start, r.end, r.description);
    if (r.disabled) restriction->IsDisabled(*r.disabled);
    if (r.fill) restriction->FillColor(*r.fill);
    AddRestriction(restriction);
  }
  repaint();
}
