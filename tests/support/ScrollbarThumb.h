#pragma once
// Where a scroll bar's thumb is, as the style draws it: its centre in the
// bar's own points, for a real press on it (RealInput.h).

#include "framework/ui/DesktopScrollbar.h"

#include <QPoint>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

namespace kestova::test {

inline QPoint ThumbCentre(fw::DesktopScrollbar* bar) {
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
  const QRect thumb = native->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, native);
  return native->mapTo(bar, thumb.center());
}

}  // namespace kestova::test
