#include "framework/ui/DesktopBevelButton.h"

#include "framework/core/Barrier.h"

#include <QToolButton>

namespace fw {

DesktopBevelButton::DesktopBevelButton() : button_(new QToolButton) {
  button_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  HostWidget(button_);
  AllowFocus(true);
  Width(60);
  Height(22);
  QObject::connect(button_, &QToolButton::clicked, button_,
                   [this] { Barrier::Guard([this] { onPressed(); }); });
}

DesktopBevelButton::DesktopBevelButton(const QString& caption) : DesktopBevelButton() {
  Caption(caption);
}

DesktopBevelButton::~DesktopBevelButton() = default;

QString DesktopBevelButton::Caption() const { return button_->text(); }

void DesktopBevelButton::Caption(const QString& caption) { button_->setText(caption); }

}  // namespace fw
