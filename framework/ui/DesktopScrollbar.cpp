#include "framework/ui/DesktopScrollbar.h"

#include <QScrollBar>

namespace fw {

DesktopScrollbar::DesktopScrollbar() : DesktopRangeControl(new QScrollBar(Qt::Vertical)) {
  Width(15);
  Height(100);
}

DesktopScrollbar::~DesktopScrollbar() = default;

}  // namespace fw
