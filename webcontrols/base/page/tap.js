// One tap acts as one click. A handler of "click touchend" begins with
//     if (kestovaTap(event)) ...   (leave out its answer)
// At a touch end that call notes the tap and answers false: the handler
// answers the tap there. The browser then goes on with the tap as with a
// click: its press moves the focus where a press of the mouse would (an
// edit in place elsewhere ends), its release follows, and its click last.
// That click still reaches the page's other listeners (a plug-in that acts
// on clicks only acts on the tap as on a click); for the handlers that
// answered the tap's touch end kestovaTap answers true, so none answers it
// twice. A click that lands off the element the tap touched (a handler
// moved or removed what was tapped) is taken back whole, as nothing a
// mouse click would reach is there. A tap no handler answered, and every
// mouse click, pass untouched (kestovaTap answers false).
//
// The browser makes a tap's mouse events after its touch end, and a next
// tap's touches can come in between; each mouse event made of a tap
// carries the tap's own time stamp, as its touch end does.
(function () {
  // The taps answered, by stamp, with the element each touched (a tap that
  // moved makes no click; the oldest go after a few).
  var answered = [];
  function fromTouch(event) {
    return !!event.sourceCapabilities && event.sourceCapabilities.firesTouchEvents === true;
  }
  function find(stamp) {
    for (var i = 0; i < answered.length; ++i)
      if (answered[i].stamp === stamp) return i;
    return -1;
  }
  window.addEventListener('click', function (event) {
    if (!fromTouch(event)) return;
    var i = find(event.timeStamp);
    if (i < 0) return;
    var touched = answered[i].target;
    if (touched && touched.isConnected && event.target instanceof Node &&
        (touched === event.target || touched.contains(event.target) || event.target.contains(touched)))
      return;
    answered.splice(i, 1);
    event.preventDefault();
    event.stopImmediatePropagation();
  }, true);
  window.kestovaTap = function (event) {
    var e = event && (event.originalEvent || event);
    if (!e) return false;
    if (e.type === 'click') return fromTouch(e) && find(e.timeStamp) >= 0;
    if (e.type !== 'touchend' || find(e.timeStamp) >= 0) return false;
    answered.push({stamp: e.timeStamp, target: e.target});
    if (answered.length > 16) answered.shift();
    return false;
  };
})();
