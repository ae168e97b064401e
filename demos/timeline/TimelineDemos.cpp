/*
 * Registers the timeline library with one demo window, wndTimeline, listed by its class name.
 */
#include "demos/timeline/TimelineDemos.h"

#include "demos/timeline/wndTimeline.h"

namespace TimelineDemos {

DemoWindowClassList WindowClasses() { return {{QStringLiteral("wndTimeline"), MakeDemoWindow<wndTimeline>()}}; }

}  // namespace TimelineDemos

KESTOVA_DEMO_LIBRARY(timeline, TimelineDemos::WindowClasses)
