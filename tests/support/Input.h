#pragma once
// Synthetic input sent straight to a widget: mouse buttons, moves, wheel,
// enter and leave, and keys. Positions are in the widget's coordinates.

#include <QApplication>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <QWheelEvent>
#include <QWidget>

#include "framework/ui/Keyboard.h"

namespace testinput {

// Holds the modifiers for the handlers that run meanwhile.
struct Modifiers {
  explicit Modifiers(Qt::KeyboardModifiers m) : event(QEvent::KeyPress, Qt::Key_unknown, m), scope(event) {}
  QKeyEvent event;
  fw::Keyboard::EventModifiers scope;
};

inline void Mouse(QWidget* w, QEvent::Type type, QPointF local, Qt::MouseButton button,
                  Qt::MouseButtons buttons) {
  QMouseEvent e(type, local, w->mapToGlobal(local), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}
inline void Press(QWidget* w, QPointF p, Qt::MouseButton b = Qt::LeftButton) {
  Mouse(w, QEvent::MouseButtonPress, p, b, b);
}
inline void DoubleClick(QWidget* w, QPointF p, Qt::MouseButton b = Qt::LeftButton) {
  Mouse(w, QEvent::MouseButtonDblClick, p, b, b);
}
inline void Drag(QWidget* w, QPointF p, Qt::MouseButton held = Qt::LeftButton) {
  Mouse(w, QEvent::MouseMove, p, Qt::NoButton, held);
}
inline void Hover(QWidget* w, QPointF p) { Mouse(w, QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton); }
inline void Release(QWidget* w, QPointF p, Qt::MouseButton b = Qt::LeftButton) {
  Mouse(w, QEvent::MouseButtonRelease, p, b, Qt::NoButton);
}
inline void Click(QWidget* w, QPointF p, Qt::MouseButton b = Qt::LeftButton) {
  Press(w, p, b);
  Release(w, p, b);
}
// angle: eighths of a degree, 120 per notch; positive y turns away from the user.
inline bool Wheel(QWidget* w, QPointF p, QPoint angle) {
  QWheelEvent e(p, w->mapToGlobal(p), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
                Qt::NoScrollPhase, false);
  // A widget that drops the wheel (a disabled one) answers False with the
  // event still marked accepted; Qt passes it on to the parent all the same.
  const bool delivered = QApplication::sendEvent(w, &e);
  return delivered && e.isAccepted();
}
inline void Enter(QWidget* w, QPointF p = {1, 1}) {
  QEnterEvent e(p, p, w->mapToGlobal(p));
  QApplication::sendEvent(w, &e);
}
inline void Leave(QWidget* w) {
  QEvent e(QEvent::Leave);
  QApplication::sendEvent(w, &e);
}
// Sends a key press (and release) to the widget; it propagates to the
// parents while no widget accepts it, as a typed key does. Returns whether
// it was accepted.
inline bool Key(QWidget* w, int key, const QString& text = {},
                Qt::KeyboardModifiers mods = Qt::NoModifier, bool release = true) {
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QApplication::sendEvent(w, &press);
  if (release) {
    QKeyEvent up(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(w, &up);
  }
  return press.isAccepted();
}

}  // namespace testinput
