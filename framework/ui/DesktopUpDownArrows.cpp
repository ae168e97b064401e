/*
 * Draws two stacked arrow buttons and raises one step per non-contextual press. The press handler
 * records the half in pressed_, which paintSurface reads to draw that half sunken; release or a
 * lost press clears it.
 */
#include "framework/ui/DesktopUpDownArrows.h"

#include "framework/graphics/Graphics.h"
#include "framework/ui/Waiting.h"

#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOption>

namespace fw {

DesktopUpDownArrows::DesktopUpDownArrows() {
  // Never focused, not even by SetFocus: the stepped field keeps the focus.
  AllowFocus(false);
  Width(13);
  Height(23);
}

DesktopUpDownArrows::~DesktopUpDownArrows() = default;

bool DesktopUpDownArrows::onMouseDown(double x, double y) {
  const bool taken = DesktopUIControl::onMouseDown(x, y);  // the owner sees the press too
  // The base call may leave this control closed; then pressed_ stays untouched and no step is
  // raised.
  if (Closed(this)) return false;
  if (IsContextualClick()) return taken;  // the right button steps nothing
  pressed_ = halfAt(y);
  // Only queues a repaint, so pressed_ must be set before the step handler runs; no member is
  // touched after that handler returns.
  update();
  if (pressed_ == Half::Up) onUpPressed();
  else onDownPressed();
  return true;
}

void DesktopUpDownArrows::onPressLost() {
  // The pressed half is drawn up again.
  pressed_ = Half::None;
  update();
}

void DesktopUpDownArrows::onMouseUp(double x, double y) {
  pressed_ = Half::None;
  update();
  DesktopUIControl::onMouseUp(x, y);
}

void DesktopUpDownArrows::paintSurface(Graphics& g, const std::vector<Rect>&) {
  QPainter& p = g.QtPainter();
  const int w = Width(), h = Height();
  const int upper = h / 2;
  // The lower half takes the odd pixel: height 23 gives 11 above and 12 below, leaving no gap.
  const QRect halves[2] = {QRect(0, 0, w, upper), QRect(0, upper, w, h - upper)};
  for (int i = 0; i < 2; ++i) {
    const bool down = (i == 0 && pressed_ == Half::Up) || (i == 1 && pressed_ == Half::Down);
    QStyleOptionButton button;
    button.initFrom(this);
    button.rect = halves[i];
    button.state |= down ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &button, &p, this);
    QStyleOption arrow;
    arrow.initFrom(this);
    // Inset by 2 on each side, so a 13x11 half leaves 9x7 for the arrow.
    arrow.rect = halves[i].adjusted(2, 2, -2, -2);
    style()->drawPrimitive(i == 0 ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown,
                           &arrow, &p, this);
  }
}

}  // namespace fw
