/*
 * Hands the demonstration shell one window class, wndCalendar, with the maker that builds it.
 */
#include "demos/webcalendar/CalendarDemos.h"

#include "demos/webcalendar/wndCalendar.h"

namespace CalendarDemos {

DemoWindowClassList WindowClasses() { return {{QStringLiteral("wndCalendar"), MakeDemoWindow<wndCalendar>()}}; }

}  // namespace CalendarDemos

KESTOVA_DEMO_LIBRARY(webcalendar, CalendarDemos::WindowClasses)
