/*
 * Gives each of the three windows a factory under its class name and passes the list function to
 * KESTOVA_DEMO_LIBRARY.
 */
#include "demos/pickers/PickerDemos.h"

#include "app/shell/windowProductDemo.h"
#include "demos/pickers/wndDateTimePicker.h"
#include "demos/pickers/wndFontPicker.h"
#include "demos/pickers/wndPopupMenu.h"

namespace PickerDemos {

DemoWindowClassList WindowClasses() {
  // Each string must match the class in its template argument.
  return {{QStringLiteral("wndDateTimePicker"), MakeDemoWindow<wndDateTimePicker>()},
          {QStringLiteral("wndFontPicker"), MakeDemoWindow<wndFontPicker>()},
          {QStringLiteral("wndPopupMenu"), MakeDemoWindow<wndPopupMenu>()}};
}

}  // namespace PickerDemos

KESTOVA_DEMO_LIBRARY(pickers, PickerDemos::WindowClasses)
