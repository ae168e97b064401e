#pragma once
// The simple editor's demonstration window of this library, by window class,
// with a factory that makes it from a product row; the application's product
// dispatch registers it under this class name.

#include "app/shell/DemoWindowFactory.h"

namespace SimpleEditorDemos {

// "windowSimpleEditor".
DemoWindowClassList WindowClasses();

}  // namespace SimpleEditorDemos
