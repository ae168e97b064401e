// One tap acts as one click. A handler of "click touchend" that answers a
// tap at its touch end calls kestovaTap(event) as it answers. The browser
// then goes on with the tap as with a click: its press moves the focus
// where a press of the mouse would (an edit in place elsewhere ends), and
// its release follows; the click it makes last, which would answer the
// tap a second time, is taken back, wherever it lands (the handler may
// have moved or removed what was tapped). A tap no handler answered, and
// every mouse click, pass untouched.
//
// The browser makes a tap's mouse events after its touch end, and a next
// tap's touches can come in between; each mouse event made of a tap
// carries the tap's own time stamp, as its touch end does.
(function () {
  // The stamps of the taps answered, until their clicks (a tap that moved
  // makes none; the oldest go after a few).
  var answered = [];
  window.addEventListener('click', function (event) {
    if (!event.sourceCapabilities || event.sourceCapabilities.firesTouchEvents !== true) return;
    var i = answered.indexOf(event.timeStamp);
    if (i < 0) return;
    answered.splice(i, 1);
    event.preventDefault();
    event.stopImmediatePropagation();
  }, true);
  window.kestovaTap = function (event) {
    if (!event || event.type !== 'touchend') return;
    var stamp = (event.originalEvent || event).timeStamp;
    if (answered.indexOf(stamp) >= 0) return;
    answered.push(stamp);
    if (answered.length > 16) answered.shift();
  };
})();
