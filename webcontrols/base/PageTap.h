#pragma once
// One tap on a page acts as one click. Handlers that answer "click
// touchend" answer a tap at its touch end; the browser then makes a press,
// a release and a click of the same tap, and the click would answer it
// again. The page function
//     kestovaTap(event)   called by a handler as it answers a touch end
// takes that click back (page/tap.js); the press still moves the focus as
// a mouse press does. A handler that does not answer a touch end (nothing
// to report, or the click is the browser's to act on, such as a check
// box's) does not call it; nor does one that disables its own element as
// it answers: it answers the click alone, since the browser hands a
// disabled element no press and no click, and a tap answered at its touch
// end would then move no focus and reach no click listener around it. No handler takes a touch end's default: that
// would take the press, and its focus move, too.
//
// A control puts Script() into a script element of its page head before
// its page scripts run.

#include <QString>

namespace kestova::web {

class PageTap {
 public:
  static QString Function() { return QStringLiteral("kestovaTap"); }
  // The function, as script text.
  static QString Script();
};

}  // namespace kestova::web
