#pragma once
// Where a scroll bar's thumb and arrows are, as the style draws them: their
// centres in the bar's own points, for a real press on them (RealInput.h).
// A Qt bar's own (a list box's) is found the same way, in its points.

#include "framework/ui/DesktopScrollbar.h"

#include <QPoint>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

namespace kestova::test {

// The centre of one of a Qt bar's parts (QStyle::SC_ScrollBarSlider, the
// thumb; SC_ScrollBarAddLine and SC_ScrollBarSubLine, the arrows), in its
// own points; the style mirrors them for a bar laid out right to left.
inline QPoint PartCentre(QScrollBar* native, QStyle::SubControl part) {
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
  return native->style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, native).center();
}

// The same for the framework's bar, in its points.
inline QPoint PartCentre(fw::DesktopScrollbar* bar, QStyle::SubControl part) {
  auto* native = bar->findChild<QScrollBar*>();
  return native->mapTo(bar, PartCentre(native, part));
}

inline QPoint ThumbCentre(fw::DesktopScrollbar* bar) { return PartCentre(bar, QStyle::SC_ScrollBarSlider); }
inline QPoint ThumbCentre(QScrollBar* native) { return PartCentre(native, QStyle::SC_ScrollBarSlider); }

}  // namespace kestova::test
