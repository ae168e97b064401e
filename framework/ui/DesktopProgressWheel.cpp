/*
 * A repeating timer moves the index of the leading spoke on, and painting derives the opacity of
 * each spoke from that index alone. The timer is set up stopped; opening starts it, and closing or
 * destruction stops it.
 */
#include "framework/ui/DesktopProgressWheel.h"

#include "framework/core/Timer.h"
#include "framework/graphics/Graphics.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fw {

DesktopProgressWheel::DesktopProgressWheel() : timer_(New<Timer>(this)) {
  Width(16);
  Height(16);
  AllowFocus(false);
  timer_->Enabled(false);
  timer_->RunMode(Timer::RunModes::Multiple);
  timer_->Period(kSpokePeriod);
  timer_->Action = [this] { step(); };
}

// The timer's action holds a bare this, so it must not fire once the wheel is being destroyed.
DesktopProgressWheel::~DesktopProgressWheel() { timer_->Enabled(false); }

bool DesktopProgressWheel::Spinning() const { return timer_->Enabled(); }

void DesktopProgressWheel::onOpening() {
  timer_->Enabled(true);
  DesktopUIControl::onOpening();
}

void DesktopProgressWheel::onClosing() {
  timer_->Enabled(false);
  DesktopUIControl::onClosing();
}

void DesktopProgressWheel::step() {
  // Wraps from 11 to 0. The index moves on while the wheel is hidden too; only the repaint is
  // skipped.
  leading_ = (leading_ + 1) % kSpokes;
  if (isVisible()) update();
}

void DesktopProgressWheel::paintSurface(Graphics& g, const std::vector<Rect>&) {
  const double side = std::min(g.Width(), g.Height());
  if (side <= 0) return;
  const double cx = g.Width() / 2, cy = g.Height() / 2;
  const double outer = side / 2, inner = side / 4;
  const double thickness = std::max(1.0, side / 10);
  QPainter& painter = g.QtPainter();
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  const QColor ink = Color::TextColor().ToQColor();
  for (int i = 0; i < kSpokes; ++i) {
    // Spokes behind the leading one fade in twelve steps.
    const int behind = (leading_ - i + kSpokes) % kSpokes;
    QColor c = ink;
    // With leading_ 2, spoke 11 is (2 - 11 + 12) % 12 = 3 behind and gets 0.75 of the ink's alpha;
    // the last one keeps 1/12.
    c.setAlphaF(ink.alphaF() * (1.0 - double(behind) / kSpokes));
    QPen pen(c, thickness, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(pen);
    const double angle = 2 * std::numbers::pi * i / kSpokes;
    const double sx = std::sin(angle), sy = -std::cos(angle);
    // The round cap reaches half the thickness past the line's end. For a side of 16 the line
    // stops at 8 - 0.8 = 7.2, so the cap ends at 8.
    const double reach = outer - thickness / 2;
    painter.drawLine(QPointF(cx + sx * inner, cy + sy * inner), QPointF(cx + sx * reach, cy + sy * reach));
  }
  painter.restore();
}

}  // namespace fw
