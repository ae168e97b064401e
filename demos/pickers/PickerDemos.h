#pragma once
// The date-time picker, font picker and pop-up menu demonstration windows
// of this library, by window class, each with a factory that makes the
// window from a product row; the application's product dispatch registers
// them under these class names.

#include "app/shell/DemoWindowFactory.h"

namespace PickerDemos {

// "wndDateTimePicker", "wndFontPicker" and "wndPopupMenu", in that order.
DemoWindowClassList WindowClasses();

}  // namespace PickerDemos
