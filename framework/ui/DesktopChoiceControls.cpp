#include "framework/ui/DesktopChoiceControls.h"

#include "framework/core/Exceptions.h"

namespace fw {

void DesktopSegmentedButton::AddSegment(Ref<Segment> segment) {
  if (segment) segments_.push_back(std::move(segment));
}

Ref<Segment> DesktopSegmentedButton::SegmentAt(int index) const {
  if (index < 0 || index >= SegmentCount())
    throw OutOfBoundsException(QStringLiteral("Segment index %1 out of bounds").arg(index));
  return segments_[size_t(index)];
}

}  // namespace fw
