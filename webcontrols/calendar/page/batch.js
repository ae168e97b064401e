// One drawing for a batch of scripts. FullCalendar draws its header and
// footer and builds its view again at almost every option change, at once;
// a calendar set up before its page is ready sends hundreds of them (each
// disabled day resends the restrictions). Between begin and end the calendar
// records the changes and draws nothing; end draws the header, the footer
// and the view once, from the options as the batch left them. Everything
// else in the batch (events, sources, navigation) runs as it comes.
window.kestovaCalendarBatch = (function() {
  var held = ['renderHeader', 'renderFooter', 'reinitView'];
  var depth = 0, calendar = null, asked = {};
  function begin() {
    if (depth++ > 0) return;
    calendar = $('#inner').data('fullCalendar') || null;
    if (!calendar) return;
    asked = {};
    held.forEach(function(name) {
      calendar[name] = function() { asked[name] = true; };
    });
  }
  function end() {
    if (depth === 0 || --depth > 0 || !calendar) return;
    var drawn = calendar;
    calendar = null;
    // The calendar's own methods back first, so that a drawing that fails
    // leaves nothing held.
    held.forEach(function(name) { delete drawn[name]; });
    held.forEach(function(name) {
      if (asked[name]) drawn[name]();
    });
  }
  return { begin: begin, end: end };
})();
