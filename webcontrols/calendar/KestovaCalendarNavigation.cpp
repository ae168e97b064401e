// KestovaCalendar: view buttons, moving through time, selecting and
// scrolling, and outside (Google Calendar) event sources.

#include "webcontrols/calendar/KestovaCalendar.h"
#include "framework/core/ListIndex.h"

namespace {
// Pads the hour to two digits, 7 giving "07", because ScrollTo puts it into an attribute selector
// that must match the row's data-time text exactly.
QString slotHour(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }
}  // namespace

// A view can be added twice; the list keeps both entries in the order they came. Like the two
// removers, it calls UpdateHeader only after the list has changed.
void KestovaCalendar::AddViewButton(Views view) {
  viewButtons_.push_back(view);
  UpdateHeader();
}

void KestovaCalendar::RemoveViewButton(int64_t index) {
  // An index outside the list is ignored and the header left alone; the check also guards the
  // iterator arithmetic of the erase.
  if (!fw::InList(viewButtons_, index)) return;
  viewButtons_.erase(viewButtons_.begin() + index);
  UpdateHeader();
}

void KestovaCalendar::RemoveAllViewButtons() {
  viewButtons_.clear();
  UpdateHeader();
}

// Month also stands for an index outside the list, so a caller cannot tell that case from a real
// Month button.
KestovaCalendar::Views KestovaCalendar::ViewButton(int64_t index) const {
  return fw::InList(viewButtons_, index) ? viewButtons_[size_t(index)] : Views::Month;
}

// The moves do no date arithmetic here: the page's calendar holds the current date and decides how
// far a step goes for the view it shows.
void KestovaCalendar::MoveNext() { ExecuteJS(QStringLiteral("$('#inner').fullCalendar('next');"), false); }
void KestovaCalendar::MovePrev() { ExecuteJS(QStringLiteral("$('#inner').fullCalendar('prev');"), false); }
void KestovaCalendar::MoveNextYear() { ExecuteJS(QStringLiteral("$('#inner').fullCalendar('nextYear');"), false); }
void KestovaCalendar::MovePrevYear() { ExecuteJS(QStringLiteral("$('#inner').fullCalendar('prevYear');"), false); }
void KestovaCalendar::MoveToToday() { ExecuteJS(QStringLiteral("$('#inner').fullCalendar('today');"), false); }
void KestovaCalendar::DeselectAll() { ExecuteJS(QStringLiteral("$('#inner').fullCalendar('unselect');"), false); }
void KestovaCalendar::RefetchEvents() {
  ExecuteJS(QStringLiteral("$('#inner').fullCalendar('refetchEvents');"), false);
}

void KestovaCalendar::MoveToDate(const fw::Ref<fw::DateTime>& date) {
  ExecuteJS({QStringLiteral("var theMoment = moment('"), DateToString(date, true), QStringLiteral("');"),
             QStringLiteral("$('#inner').fullCalendar('gotoDate', theMoment);")});
}

void KestovaCalendar::ScrollTo(const fw::Ref<fw::DateTime>& date) {
  if (!date) return;
  // Rounds down to the half hour the row starts at: 14:45 gives "14:30:00" and 9:10 gives
  // "09:00:00".
  const QString slot = slotHour(date->Hour()) + (date->Minute() < 30 ? QStringLiteral(":00") : QStringLiteral(":30")) +
                       QStringLiteral(":00");
  // The function keeps $slot out of the page's global scope, so repeated calls do not declare the
  // same let twice. Where the view has no row for the time, the length test makes the script do
  // nothing.
  ExecuteJS({QStringLiteral("(function() {"), QStringLiteral("  let $slot = $('tr[data-time=\\'"), slot,
             QStringLiteral("\\']');"),
             QStringLiteral("  if ($slot && $slot.length > 0) $slot.get(0).scrollIntoView({behavior:'smooth'});"),
             QStringLiteral("})();")});
}

void KestovaCalendar::ScrollTo(const EventRef& event) {
  if (event) ScrollTo(event->StartDate());
}

void KestovaCalendar::SelectDates(const fw::Ref<fw::DateTime>& start, const fw::Ref<fw::DateTime>& end) {
  QStringList pieces{QStringLiteral("$('#inner').fullCalendar('select',"), QStringLiteral("moment('"),
                     DateToString(start, true), QStringLiteral("')")};
  // Without an end, select gets the start alone and the calendar settles the length of the
  // selection itself.
  if (end) pieces << QStringLiteral(",moment('") << DateToString(end, true) << QStringLiteral("')");
  pieces << QStringLiteral(");");
  ExecuteJS(pieces);
}

void KestovaCalendar::AddExternalSource(const QString& id, const QString& key, fw::Color background, fw::Color border,
                                        fw::Color text) {
  if (id.isEmpty()) return;
  // Each call appends an entry, for an id already listed too; RemoveExternalSource takes out one
  // entry a call.
  externalSources_ << id;
  ExecuteJS({QStringLiteral("$('#inner').fullCalendar('addEventSource', {"), QStringLiteral("googleCalendarId: '"),
             EscapeString(id), QStringLiteral("',"), QStringLiteral("googleCalendarApiKey: '"), EscapeString(key),
             QStringLiteral("',"), QStringLiteral("backgroundColor: '"), ColorToString(background),
             QStringLiteral("',"), QStringLiteral("borderColor: '"), ColorToString(border), QStringLiteral("',"),
             QStringLiteral("textColor: '"), ColorToString(text), QStringLiteral("'"), QStringLiteral("}"),
             QStringLiteral(");")});
}

void KestovaCalendar::RemoveExternalSource(const QString& id) {
  for (qsizetype i = 0; i < externalSources_.size(); ++i) {
    // Ids match whatever their case. Only the first match goes, and the loop ends there because
    // removeAt shifts the later entries down. An id not in the list sends no script.
    if (externalSources_[i].compare(id, Qt::CaseInsensitive) != 0) continue;
    externalSources_.removeAt(i);
    ExecuteJS(
        {QStringLiteral("$('#inner').fullCalendar('removeEventSource', '"), EscapeString(id), QStringLiteral("');")});
    return;
  }
}
