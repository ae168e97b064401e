// One tap acts as one click. A handler of "click touchend" that answers a
// tap at its touch end calls kestovaTap(event) as it answers. The browser
// then goes on with the tap as with a click: its press moves the focus
// where a press of the mouse would (an edit in place elsewhere ends), and
// its release follows; the click it makes last, which would answer the
// tap a second time, is taken back, wherever it lands (the handler may
// have moved or removed what was tapped). Where the handlers moved the
// focus themselves (an edit they began), the press leaves it there. A tap
// no handler answered, and every mouse click, pass untouched.
//
// The browser makes a tap's mouse events after its touch end, and a next
// tap's touches can come in between; each mouse event made of a tap
// carries the tap's own time stamp, as its touch end does.
(function () {
  // The taps answered, until their clicks (a tap that moved makes none):
  // the touch end's stamp and where the focus was as it was answered.
  var answered = [];
  function tapOf(event) {
    if (!event.sourceCapabilities || event.sourceCapabilities.firesTouchEvents !== true) return -1;
    for (var i = 0; i < answered.length; i++) {
      if (answered[i].stamp === event.timeStamp) return i;
    }
    return -1;
  }
  window.addEventListener('mousedown', function (event) {
    var i = tapOf(event);
    if (i >= 0 && document.activeElement !== answered[i].focus) event.preventDefault();
  }, true);
  window.addEventListener('click', function (event) {
    var i = tapOf(event);
    if (i < 0) return;
    answered.splice(i, 1);
    event.preventDefault();
    event.stopImmediatePropagation();
  }, true);
  window.kestovaTap = function (event) {
    if (!event || event.type !== 'touchend') return;
    var touch = event.originalEvent || event;
    for (var i = 0; i < answered.length; i++) {
      if (answered[i].stamp === touch.timeStamp) return;
    }
    answered.push({stamp: touch.timeStamp, focus: document.activeElement});
    if (answered.length > 16) answered.shift();
  };
})();
