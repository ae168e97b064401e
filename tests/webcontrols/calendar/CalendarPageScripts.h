#pragma once
// Scripts the calendar's page tests run in its real page: what the page
// holds of an event, and a drop landed through the page's own listeners.

#include <QJsonArray>
#include <QJsonDocument>
#include <QString>
#include <QStringList>

namespace calendarpage {

// A script whose value is the page's objects of the id, as a JSON array of
// "start/end" wall times ("none" for no end); titled, in start order and
// each with "/title".
inline QString ClientEventsScript(const QString& id, bool titled = false) {
  QString script = QStringLiteral("JSON.stringify($('#inner').fullCalendar('clientEvents', '%1')");
  if (titled) script += QStringLiteral(".sort(function(a, b) { return a.start - b.start; })");
  script += QStringLiteral(".map(function(e) { return e.start.format('YYYY-MM-DD HH:mm') + '/' +"
                           " (e.end ? e.end.format('YYYY-MM-DD HH:mm') : 'none')");
  if (titled) script += QStringLiteral(" + '/' + e.title");
  return (script + QStringLiteral("; }));")).arg(id);
}

// A script whose value is the middle of the element the script expression
// gives, as "x,y" in the page's coordinates, the empty text without one;
// PointOf reads it.
inline QString MiddleScript(const QString& element) {
  return QStringLiteral("(function() { var e = %1; if (!e) return ''; var r = e.getBoundingClientRect();"
                        " return [r.left + r.width / 2, r.top + r.height / 2].join(','); })();")
      .arg(element);
}

// The point of an "x,y" text; a null point for any other text.
inline QPointF PointOf(const QString& text) {
  const QStringList xy = text.split(QLatin1Char(','));
  return xy.size() == 2 ? QPointF(xy[0].toDouble(), xy[1].toDouble()) : QPointF();
}

// The texts of a JSON array of texts.
inline QStringList JsonTexts(const QString& json) {
  QStringList list;
  for (const QJsonValue& v : QJsonDocument::fromJson(json.toUtf8()).array()) list << v.toString();
  return list;
}

// A script that drops on the page what it drags: dragenter, dragover and
// drop at the middle of the cell the selector `cell` finds, at the height
// of the row `row` finds (an agenda's slot), or without one 20 pixels
// below the cell's top, sent to whatever the page shows there.
inline QString DropScript(const QString& cell, const QString& row = QString()) {
  return QStringLiteral(
             "(function() { var cell = $('%1'); var o = cell.offset();"
             " var row = $('%2'); var y = (row.length ? row.offset().top + row.outerHeight() / 2 : o.top + 20) -"
             " window.scrollY; var x = o.left + cell.outerWidth() / 2 - window.scrollX;"
             " var target = document.elementFromPoint(x, y);"
             " ['dragenter', 'dragover', 'drop'].forEach(function(type) {"
             "   target.dispatchEvent(new DragEvent(type, {bubbles: true, cancelable: true, clientX: x, clientY: y}));"
             " }); })(); true;")
      .arg(cell, row);
}

// A script that ends a resize of the id's page object (the one that starts
// on day, "YYYY-MM-DD", or the first) by minutes as the page library ends
// one, mutation, drawing and callback, where its own pointer drag would not
// go (an end at or before the start).
inline QString ResizeScript(const QString& id, int minutes, const QString& day = QString()) {
  return QStringLiteral(
             "(function() { var view = $('#inner').fullCalendar('getView');"
             " var instance = view.calendar.eventManager.getEventInstancesWithId('%1').filter(function(i) {"
             " return !'%3' || i.dateProfile.start.format('YYYY-MM-DD') == '%3'; })[0];"
             " var dates = new $.fullCalendar.EventDefDateMutation();"
             " dates.setEndDelta(moment.duration(%2, 'minutes'));"
             " var mutation = new $.fullCalendar.EventDefMutation(); mutation.setDateMutation(dates);"
             " view.reportEventResize(instance, mutation, $('.fc-time-grid-event').first(), $.Event('mouseup'));"
             " })(); true;")
      .arg(id)
      .arg(minutes)
      .arg(day);
}

}  // namespace calendarpage
