#pragma once
// Where a scroll bar's thumb and arrows are, as the style draws them: their
// centres in the bar's own points, for a real press on them (RealInput.h).

#include "framework/ui/DesktopScrollbar.h"

#include <QPoint>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

namespace kestova::test {

// The centre of one of the bar's parts (QStyle::SC_ScrollBarSlider, the
// thumb; SC_ScrollBarAddLine and SC_ScrollBarSubLine, the arrows).
inline QPoint PartCentre(fw::DesktopScrollbar* bar, QStyle::SubControl part) {
  auto* native = bar->findChild<QScrollBar*>();
  QStyleOptionSlider opt;
  opt.initFrom(native);
  opt.subControls = QStyle::SC_All;
  opt.activeSubControls = QStyle::SC_None;
  opt.orientation = native->orientation();
  if (opt.orientation == Qt::Horizontal) opt.state |= QStyle::State_Horizontal;
  opt.minimum = native->minimum();
  opt.maximum = native->maximum();
  opt.sliderPosition = native->sliderPosition();
  opt.sliderValue = native->value();
  opt.singleStep = native->singleStep();
  opt.pageStep = native->pageStep();
  opt.upsideDown = native->invertedAppearance();
  const QRect area = native->style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, native);
  return native->mapTo(bar, area.center());
}

inline QPoint ThumbCentre(fw::DesktopScrollbar* bar) { return PartCentre(bar, QStyle::SC_ScrollBarSlider); }

}  // namespace kestova::test
