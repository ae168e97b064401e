#pragma once
// One tap on a page acts as one click. Handlers that answer "click
// touchend" answer a tap at its touch end; the browser then makes a press,
// a release and a click of the same tap. The page function
//     kestovaTap(event)   asked first by such a handler, at either event
// notes the tap at its touch end (answers false) and answers true for the
// click of a tap answered so, which the handler then leaves (page/tap.js).
// That click goes on to the page's other listeners, so a plug-in acting on
// clicks acts on the tap once too; one landing off what the tap touched (a
// handler moved or removed it) is taken back. The press still moves the
// focus as a mouse press does. A handler that does not answer a touch end
// (nothing to report, or the click is the browser's to act on, such as a
// check box's) does not call it; nor does one that disables its own element
// as it answers: it answers the click alone, since the browser hands a
// disabled element no press and no click, and a tap answered at its touch
// end would then move no focus and reach no click listener around it. No
// handler takes a touch end's default: that would take the press, and its
// focus move, too.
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
