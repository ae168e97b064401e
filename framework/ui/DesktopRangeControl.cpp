#include "framework/ui/DesktopRangeControl.h"

#include "framework/core/Barrier.h"

#include <QAbstractSlider>
#include <QGuiApplication>

#include <utility>

namespace fw {

DesktopRangeControl::DesktopRangeControl(QAbstractSlider* range) : range_(range) {
  HostWidget(range_);
  // Qt repeats a held arrow or page click until the release: a press whose
  // release cannot come (a modal opened from ValueChanged) ends as any other.
  watchPartPresses(range_);
  range_->setRange(0, 100);
  // Qt reports a change once, for code and user alike; with tracking off a
  // drag reports at the release.
  QObject::connect(range_, &QAbstractSlider::valueChanged, range_,
                   [this] { Barrier::Guard([this] { onValueChanged(); }); });
  QObject::connect(range_, &QAbstractSlider::sliderReleased, range_, [this] {
    Barrier::Guard([this] {
      if (!IsClosed()) ThumbReleased();
    });
  });
}

DesktopRangeControl::~DesktopRangeControl() = default;

int DesktopRangeControl::MinimumValue() const { return range_->minimum(); }
void DesktopRangeControl::MinimumValue(int v) { range_->setMinimum(v); }
int DesktopRangeControl::MaximumValue() const { return range_->maximum(); }
void DesktopRangeControl::MaximumValue(int v) { range_->setMaximum(v); }
int DesktopRangeControl::Value() const { return range_->value(); }
void DesktopRangeControl::Value(int v) { range_->setValue(v); }
int DesktopRangeControl::LineStep() const { return range_->singleStep(); }
void DesktopRangeControl::LineStep(int v) { range_->setSingleStep(v); }
int DesktopRangeControl::PageStep() const { return range_->pageStep(); }
void DesktopRangeControl::PageStep(int v) { range_->setPageStep(v); }
bool DesktopRangeControl::AllowLiveScrolling() const { return range_->hasTracking(); }
void DesktopRangeControl::AllowLiveScrolling(bool on) { range_->setTracking(on); }

bool DesktopRangeControl::ThumbHeld() const {
  // Qt leaves the thumb down when the bar is hidden under the press, and
  // then tells of no release: a hidden bar, or one with no button down,
  // holds nothing.
  return range_->isSliderDown() && isVisible() && QGuiApplication::mouseButtons() != Qt::NoButton;
}

void WaitFromThumbRelease(DesktopRangeControl& bar, std::function<void()> restartWait) {
  bar.ThumbReleased = std::move(restartWait);
}

bool AnyThumbHeld(std::initializer_list<const DesktopRangeControl*> bars) {
  for (const DesktopRangeControl* bar : bars)
    if (bar && bar->ThumbHeld()) return true;
  return false;
}

void DesktopRangeControl::sizeChanged(QSize oldSize) {
  DesktopUIControl::sizeChanged(oldSize);
  range_->setOrientation(isVertical(size()) ? Qt::Vertical : Qt::Horizontal);
}

}  // namespace fw
