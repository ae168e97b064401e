#include "framework/ui/DesktopProgressBar.h"

#include <QProgressBar>

#include <algorithm>
#include <cmath>

namespace fw {

namespace {
// The native bar counts whole steps; this many steps per unit keep the
// fractions of Value visible.
constexpr int kStepsPerUnit = 100;
}  // namespace

DesktopProgressBar::DesktopProgressBar() : bar_(new QProgressBar) {
  bar_->setTextVisible(false);
  bar_->setAttribute(Qt::WA_TransparentForMouseEvents);
  HostWidget(bar_);
  Height(20);
  show();
}

DesktopProgressBar::~DesktopProgressBar() = default;

void DesktopProgressBar::Value(double value) {
  if (value == value_) return;
  value_ = value;
  show();
}

void DesktopProgressBar::Maximum(int maximum) {
  maximum = std::max(maximum, 0);
  if (maximum == maximum_) return;
  maximum_ = maximum;
  show();
}

void DesktopProgressBar::Indeterminate(bool on) {
  if (on == indeterminate_) return;
  indeterminate_ = on;
  show();
}

void DesktopProgressBar::show() {
  // An empty range is the native bar's busy indicator.
  if (indeterminate_) {
    bar_->setRange(0, 0);
    return;
  }
  // Keep the step count within the native bar's int range.
  const int64_t top = std::min<int64_t>(int64_t(maximum_) * kStepsPerUnit, INT32_MAX);
  bar_->setRange(0, int(top));
  const double steps = std::isfinite(value_) ? value_ * kStepsPerUnit : 0;
  bar_->setValue(int(std::clamp<double>(std::trunc(steps), 0, double(top))));
}

}  // namespace fw
