#include "framework/ui/DesktopButton.h"

#include "framework/core/Barrier.h"

#include <QPushButton>

namespace fw {

DesktopButton::DesktopButton() : button_(new QPushButton) {
  // Return and Escape are routed by the window, not by Qt's dialog logic.
  button_->setAutoDefault(false);
  HostWidget(button_);
  AllowFocus(true);
  Width(80);
  Height(20);
  QObject::connect(button_, &QPushButton::clicked, button_,
                   [this] { Barrier::Guard([this] { onPressed(); }); });
}

DesktopButton::DesktopButton(const QString& caption) : DesktopButton() { Caption(caption); }

DesktopButton::~DesktopButton() = default;

QString DesktopButton::Caption() const { return button_->text(); }

void DesktopButton::Caption(const QString& caption) { button_->setText(caption); }

void DesktopButton::Default(bool on) {
  default_ = on;
  button_->setDefault(on);  // the default look
}

}  // namespace fw
