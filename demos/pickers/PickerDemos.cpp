#include "demos/pickers/PickerDemos.h"

#include "app/shell/windowProductDemo.h"
#include "demos/pickers/wndDateTimePicker.h"
#include "demos/pickers/wndFontPicker.h"
#include "demos/pickers/wndPopupMenu.h"

namespace PickerDemos {

DemoWindowClassList WindowClasses() {
  return {{QStringLiteral("wndDateTimePicker"), MakeDemoWindow<wndDateTimePicker>()},
          {QStringLiteral("wndFontPicker"), MakeDemoWindow<wndFontPicker>()},
          {QStringLiteral("wndPopupMenu"), MakeDemoWindow<wndPopupMenu>()}};
}

void ApplyWindowDesign(windowProductDemo& window, int width, int height) {
  window.Width(width);
  window.Height(height);
  window.MinimumWidth(64);
  window.MinimumHeight(64);
  window.MaximumWidth(32000);
  window.MaximumHeight(32000);
  window.Resizeable(true);
  window.DefaultLocation(fw::DesktopWindow::Locations::Default);
}

}  // namespace PickerDemos

KESTOVA_DEMO_LIBRARY(pickers, PickerDemos::WindowClasses)
