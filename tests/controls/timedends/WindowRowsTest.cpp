// The cases inside the demonstration windows, opened from their cards.

#include "demos/containers/ContainerDemos.h"
#include "demos/grid/GridDemos.h"
#include "demos/overlays/OverlayDemos.h"

#include "tests/controls/timedends/TimedEnds.h"

namespace timedends {

void TimedEndsInWindow::SetUp() {
  demotest::WindowClassList classes;
  for (const auto& list : {OverlayDemos::WindowClasses(), ContainerDemos::WindowClasses(), GridDemos::WindowClasses()})
    classes.insert(classes.end(), list.begin(), list.end());
  SetUpWith(classes);
}

}  // namespace timedends
