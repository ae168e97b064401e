/*
 * Lists the scheduling calendar's demonstration window by name with its factory, and hands that
 * list to the library macro.
 */
#include "demos/schedulingcalendar/SchedulingCalendarDemos.h"

#include "demos/schedulingcalendar/windowVuvOzodorav.h"

namespace SchedulingCalendarDemos {

DemoWindowClassList WindowClasses() {
  return {{QStringLiteral("windowVuvOzodorav"), MakeDemoWindow<windowVuvOzodorav>()}};
}

}  // namespace SchedulingCalendarDemos

KESTOVA_DEMO_LIBRARY(schedulingcalendar, SchedulingCalendarDemos::WindowClasses)
