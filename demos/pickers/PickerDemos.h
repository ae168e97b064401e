#pragma once
// The date-time picker, font picker and pop-up menu demonstration windows
// of this library, by window class, each with a factory that makes the
// window from a product row; the application's product dispatch registers
// them under these class names.

#include "app/shell/DemoWindowFactory.h"

namespace PickerDemos {

// "wndDateTimePicker", "wndFontPicker" and "wndPopupMenu", in that order.
DemoWindowClassList WindowClasses();

// The frame the three windows share: the designed size (before the
// demonstration header), resizable from 64 x 64 to 32000 x 32000, at the
// framework's default place.
void ApplyWindowDesign(windowProductDemo& window, int width, int height);

}  // namespace PickerDemos
