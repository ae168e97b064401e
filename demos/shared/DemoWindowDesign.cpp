#include "demos/shared/DemoWindowDesign.h"

#include "framework/core/Exceptions.h"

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
  window.HasCloseButton(design.closeButton);
  window.HasMaximizeButton(design.maximizeButton);
  window.HasMinimizeButton(design.minimizeButton);
  window.DefaultLocation(design.location);
}

void ApplyTabOrder(const fw::DesktopWindow& window, std::initializer_list<const char*> names) {
  int tabIndex = 0;
  for (const char* name : names) {
    fw::DesktopUIControl* control = window.ControlNamed(QString::fromLatin1(name));
    if (!control) throw fw::NilObjectException(QStringLiteral("The window has no control %1").arg(QLatin1String(name)));
    control->TabIndex(tabIndex++);
  }
}
