#include "demos/grid/GridDemos.h"

#include "demos/grid/wndGrid.h"

namespace GridDemos {

DemoWindowClassList WindowClasses() { return {{QStringLiteral("wndGrid"), MakeDemoWindow<wndGrid>()}}; }

}  // namespace GridDemos

KESTOVA_DEMO_LIBRARY(grid, GridDemos::WindowClasses)
