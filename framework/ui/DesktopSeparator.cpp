/*
 * Hosts a sunken QFrame line and picks its direction from the control's proportions, at
 * construction and again at each size change.
 */
#include "framework/ui/DesktopSeparator.h"

#include <QFrame>

namespace fw {

DesktopSeparator::DesktopSeparator() : line_(new QFrame) {
  line_->setFrameShadow(QFrame::Sunken);
  line_->setAttribute(Qt::WA_TransparentForMouseEvents);
  HostWidget(line_);
  Width(150);
  Height(4);
  line_->setFrameShape(IsVertical() ? QFrame::VLine : QFrame::HLine);
}

DesktopSeparator::~DesktopSeparator() = default;

void DesktopSeparator::sizeChanged(QSize oldSize) {
  DesktopUIControl::sizeChanged(oldSize);
  // Equal sides, say 20 by 20, give a horizontal line.
  line_->setFrameShape(IsVertical() ? QFrame::VLine : QFrame::HLine);
}

}  // namespace fw
