#include "framework/ui/DesktopBevelButton.h"

#include "framework/core/Barrier.h"

#include <QPushButton>

namespace fw {

DesktopBevelButton::DesktopBevelButton() : button_(new QPushButton) {
  button_->setAutoDefault(false);
  HostWidget(button_);
  AllowFocus(true);
  Width(60);
  Height(60);
  QObject::connect(button_, &QPushButton::clicked, button_,
                   [this] { Barrier::Guard([this] { onPressed(); }); });
}

DesktopBevelButton::~DesktopBevelButton() = default;

QString DesktopBevelButton::Caption() const { return button_->text(); }

void DesktopBevelButton::Caption(const QString& caption) { button_->setText(caption); }

}  // namespace fw
