// The web calendar's page script, run once at the ready handshake: creates
// FullCalendar in #inner with the callbacks that report to the control, then
// takes drops from outside the page.
// Months in the messages are moment's (January 0); ViewChanged adds 1.
// A single click on an event is held 800 ms to tell it from a double click,
// which then never also reports the first click.
if (!window.tooltips) window.tooltips = true;
suppLang = [];
$.each($.fullCalendar.locales, function(key) { suppLang.push(key); });
triggerServerEvent('LanguagesLoaded', suppLang);
var lastClick = '', lastClickEvent = '', lastClickTimer = '';
function isDisabledDay(date) {
  return !!window.disabledDays && window.disabledDays.indexOf(date.format('YYYY-MM-DD')) >= 0;
}
function sixParts(m) { return [m.year(), m.month(), m.date(), m.hours(), m.minutes(), m.seconds()]; }
function movedEvent(event, delta, resized) {
  var parts = [event.id].concat(sixParts(event.start));
  if (event['end']) parts = parts.concat(sixParts(event.end));
  // An occurrence of a series also tells where it was, so the series moves by as much.
  var source = event.source && event.source.id;
  if (event['end'] && typeof source == 'string' && source.indexOf('recur_') == 0) {
    var start = resized ? event.start.clone() : event.start.clone().subtract(delta);
    parts = parts.concat(sixParts(start), sixParts(event.end.clone().subtract(delta)));
  }
  // Last, how far the grid moved the event (its end, for a resize) in
  // milliseconds of its wall clock: in a zone whose clocks repeat an hour,
  // the page's clock puts a time it reaches in the later pass back in the
  // first, and the times above then no longer say where it was dropped.
  if (moment.isDuration(delta)) parts.push(delta.asMilliseconds());
  return parts;
}
$('#inner').fullCalendar({
  eventRenderWait: 250,
  height: 'parent',
  selectable: true,
  selectHelper: true,
  editable: true,
  navLinks: true,
  themeSystem: 'bootstrap4',
  droppable: true,
  header: { left: 'prev,next today', center: 'title', right: 'month,agendaWeek,agendaDay,list' },
  viewRender: function(view, element) {
    triggerServerEvent('ViewChanged', [view.name,
      view.start.year(), view.start.get('month') + 1, view.start.date(),
      view.start.hours(), view.start.minutes(), view.start.seconds(),
      view.end.year(), view.end.get('month') + 1, view.end.date(),
      view.end.hours(), view.end.minutes(), view.end.seconds(),
      view.start.hasTime(), view.end.hasTime()]);
  },
  dayRender: function(date, cell) {
    if (isDisabledDay(date))
      $(cell).addClass('fc-nonbusiness fc-bgevent').css('background-color', 'rgba(215, 215, 215)');
  },
  dayClick: function(date, jsEvent, view) {
    if (isDisabledDay(date)) return;
    triggerServerEvent('dayClick', [date.year(), date.date(), date.month(), view.name]);
  },
  eventClick: function(calEvent, jsEvent, view) {
    var now = new Date().getTime();
    if (lastClick !== '' && now - lastClick <= 800 && calEvent.id == lastClickEvent) {
      clearTimeout(lastClickTimer);
      triggerServerEvent('eventDblClick', [calEvent.id, view.name]);
    } else {
      lastClick = now;
      lastClickEvent = calEvent.id;
      lastClickTimer = setTimeout(function() { triggerServerEvent('eventClick', [calEvent.id, view.name]); }, 800);
    }
  },
  eventMouseover: function(event, jsEvent, view) {
    if (window.tooltips == true) $(this).popover('show');
    triggerServerEvent('eventMouseover', [event.id, view.name]);
  },
  eventMouseout: function(event, jsEvent, view) {
    if (window.tooltips == true) $(this).popover('hide');
    triggerServerEvent('eventMouseout', [event.id, view.name]);
  },
  select: function(start, end, jsEvent, view) {
    triggerServerEvent('select', [start.year(), start.date(), start.month(), start.hours(), start.minutes(),
      start.seconds(), end.year(), end.date(), end.month(), end.hours(), end.minutes(), end.seconds(), view.name]);
    $('#inner').fullCalendar('rerenderEvents');
  },
  unselect: function(jsEvent, view) {
    triggerServerEvent('unselect', [view.name]);
  },
  drop: function(date, jsEvent, ui, resourceId) {
    var event = $(this).data('dropped') || $(this).data('event');
    event.start = date;
    event.end = date.clone().add(1, 'hours');
    triggerServerEvent('externalDrop', [event.id].concat(sixParts(event.start), sixParts(event.end)));
  },
  eventDrop: function(event, delta, revertFunc, jsEvent, ui, view) {
    triggerServerEvent('eventDrop', movedEvent(event, delta, false));
  },
  eventResize: function(event, delta, revertFunc, jsEvent, ui, view) {
    triggerServerEvent('eventResize', movedEvent(event, delta, true));
  },
  eventRender: function(eventObj, $el) {
    // Bootstrap refuses a popover without content, and the event would not be drawn.
    $el.popover({ content: eventObj.description || '', trigger: 'manual', container: 'body' });
  }
});

// Drops from outside the page: the drag proxy is simulated onto the drop
// target, which makes FullCalendar's drop callback fire. Without a proxy (a
// file dragged in) there is nothing to move.
document.addEventListener('dragenter', function(event) { event.preventDefault(); });
document.addEventListener('dragover', function(event) { event.preventDefault(); });
document.addEventListener('drop', function(event) {
  var $source = $('#dragObject');
  if (!$source.length) return;
  // The control adds the event itself once the page reports the drop:
  // FullCalendar, finding no 'event' data, makes no second one.
  $source.data('dropped', $source.data('event')).removeData('event');
  // To the drop point; a drop without one goes to the element's corner.
  var from = $source.offset(), x, y;
  if (event.clientX || event.clientY) {
    x = event.pageX - from.left;
    y = event.pageY - from.top;
  } else {
    var to = $(event.target).offset();
    x = to.left - from.left;
    y = to.top - from.top;
  }
  $source.simulate('drag', {dx: x, dy: y});
  $source.detach();
});
