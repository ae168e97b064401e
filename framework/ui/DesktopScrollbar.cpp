#include "framework/ui/DesktopScrollbar.h"

#include "framework/core/Barrier.h"

#include <QScrollBar>

namespace fw {

DesktopScrollbar::DesktopScrollbar() : bar_(new QScrollBar(Qt::Vertical)) {
  HostWidget(bar_);
  bar_->setRange(0, 100);
  QObject::connect(bar_, &QScrollBar::valueChanged, bar_,
                   [this] { Barrier::Guard([this] { onValueChanged(); }); });
  Width(15);
  Height(100);
}

DesktopScrollbar::~DesktopScrollbar() = default;

int DesktopScrollbar::MinimumValue() const { return bar_->minimum(); }
void DesktopScrollbar::MinimumValue(int v) { bar_->setMinimum(v); }
int DesktopScrollbar::MaximumValue() const { return bar_->maximum(); }
void DesktopScrollbar::MaximumValue(int v) { bar_->setMaximum(v); }
int DesktopScrollbar::Value() const { return bar_->value(); }
void DesktopScrollbar::Value(int v) { bar_->setValue(v); }
int DesktopScrollbar::LineStep() const { return bar_->singleStep(); }
void DesktopScrollbar::LineStep(int v) { bar_->setSingleStep(v); }
int DesktopScrollbar::PageStep() const { return bar_->pageStep(); }
void DesktopScrollbar::PageStep(int v) { bar_->setPageStep(v); }
bool DesktopScrollbar::AllowLiveScrolling() const { return bar_->hasTracking(); }
void DesktopScrollbar::AllowLiveScrolling(bool on) { bar_->setTracking(on); }

void DesktopScrollbar::sizeChanged(QSize oldSize) {
  DesktopUIControl::sizeChanged(oldSize);
  bar_->setOrientation(width() > height() ? Qt::Horizontal : Qt::Vertical);
}

}  // namespace fw
