#include "framework/ui/DesktopRadioButton.h"

#include "framework/core/Barrier.h"
#include "framework/ui/Waiting.h"

#include <QPointer>
#include <QRadioButton>
#include <QSignalBlocker>

namespace fw {

DesktopRadioButton::DesktopRadioButton() : button_(new QRadioButton) {
  // Each native button is alone in its host widget, so Qt's own grouping
  // would never see the others: the group is kept here, per parent.
  button_->setAutoExclusive(false);
  HostWidget(button_);
  AllowFocus(true);
  Width(100);
  Height(20);
  QObject::connect(button_, &QRadioButton::clicked, button_, [this] { clicked(); });
}

DesktopRadioButton::DesktopRadioButton(const QString& caption) : DesktopRadioButton() {
  Caption(caption);
}

DesktopRadioButton::~DesktopRadioButton() = default;

QString DesktopRadioButton::Caption() const { return button_->text(); }

void DesktopRadioButton::Caption(const QString& caption) { button_->setText(caption); }

void DesktopRadioButton::Value(bool on) {
  if (on == value_) return;
  // Each button cleared tells its change while it stands; a handler of one
  // may close the others, or this one.
  for (DesktopRadioButton* other : store(on)) {
    QPointer<DesktopRadioButton> alive(other);
    Barrier::Guard([&] { if (alive && !Closed(alive)) alive->onValueChanged(); });
  }
  if (Closed(this)) return;
  onValueChanged();
}

std::vector<DesktopRadioButton*> DesktopRadioButton::store(bool on) {
  value_ = on;
  showValue();
  std::vector<DesktopRadioButton*> cleared;
  if (!on || !parentWidget()) return cleared;
  for (QObject* child : parentWidget()->children()) {
    auto* other = dynamic_cast<DesktopRadioButton*>(child);
    if (!other || other == this || !other->value_) continue;
    other->value_ = false;
    other->showValue();
    cleared.push_back(other);
  }
  return cleared;
}

void DesktopRadioButton::showValue() {
  const QSignalBlocker quiet(button_);
  button_->setChecked(value_);
}

void DesktopRadioButton::clicked() {
  if (value_) {
    // A click on the selected button keeps it selected.
    showValue();
    return;
  }
  Barrier::Guard([this] { Value(true); });
}

}  // namespace fw
