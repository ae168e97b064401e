/*
 * Hands DesktopRangeControl a horizontal QSlider, which suits the starting 150 by 20, wider than
 * tall.
 */
#include "framework/ui/DesktopSlider.h"

#include <QSlider>

namespace fw {

DesktopSlider::DesktopSlider() : DesktopRangeControl(new QSlider(Qt::Horizontal)) {
  LineStep(1);
  PageStep(20);
  AllowFocus(true);
  Width(150);
  Height(20);
}

DesktopSlider::~DesktopSlider() = default;

}  // namespace fw
