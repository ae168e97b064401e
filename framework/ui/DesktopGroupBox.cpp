#include "framework/ui/DesktopGroupBox.h"

#include <QGroupBox>

namespace fw {

DesktopGroupBox::DesktopGroupBox() : box_(new QGroupBox) {
  // The frame is only drawn; the controls on the box take the input.
  box_->setAttribute(Qt::WA_TransparentForMouseEvents);
  box_->setFocusPolicy(Qt::NoFocus);
  HostWidget(box_);
  Width(200);
  Height(100);
}

DesktopGroupBox::DesktopGroupBox(const QString& caption) : DesktopGroupBox() { Caption(caption); }

DesktopGroupBox::~DesktopGroupBox() = default;

QString DesktopGroupBox::Caption() const { return box_->title(); }

void DesktopGroupBox::Caption(const QString& caption) { box_->setTitle(caption); }

}  // namespace fw
