#pragma once
// The step bar and task list demonstration windows of this library, by
// window class, each with a factory that makes it from a product row; the
// application's product dispatch registers them under these class names.

#include "app/shell/DemoWindowFactory.h"

namespace StepBarDemos {

// "wndStepBar", "wndTaskList".
DemoWindowClassList WindowClasses();

}  // namespace StepBarDemos
