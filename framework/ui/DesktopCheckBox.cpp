#include "framework/ui/DesktopCheckBox.h"

#include "framework/core/Barrier.h"

#include <QCheckBox>
#include <QSignalBlocker>

namespace fw {

DesktopCheckBox::DesktopCheckBox() : box_(new QCheckBox) {
  HostWidget(box_);
  AllowFocus(true);
  Width(100);
  Height(20);
  QObject::connect(box_, &QCheckBox::toggled, box_,
                   [this](bool on) { Barrier::Guard([&] { Value(on); }); });
}

DesktopCheckBox::DesktopCheckBox(const QString& caption) : DesktopCheckBox() { Caption(caption); }

DesktopCheckBox::~DesktopCheckBox() = default;

QString DesktopCheckBox::Caption() const { return box_->text(); }

void DesktopCheckBox::Caption(const QString& caption) { box_->setText(caption); }

void DesktopCheckBox::Value(bool on) {
  if (on == value_) return;
  value_ = on;
  {
    const QSignalBlocker quiet(box_);
    box_->setChecked(on);
  }
  onValueChanged();
}

}  // namespace fw
