#include "demos/shared/DemoWindowDesign.h"

void ApplyWindowDesign(fw::DesktopWindow& window, const DemoWindowDesign& design) {
  window.Width(design.width);
  window.Height(design.height);
  window.MinimumWidth(design.minimumWidth);
  window.MinimumHeight(design.minimumHeight);
  window.MaximumWidth(32000);
  window.MaximumHeight(32000);
  window.Type(fw::DesktopWindow::Types::Document);
  window.Resizeable(design.resizeable);
  window.HasTitleBar(true);
  window.HasCloseButton(true);
  window.HasMaximizeButton(design.resizeable);
  window.HasMinimizeButton(design.resizeable);
  window.DefaultLocation(design.location);
}
