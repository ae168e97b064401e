#pragma once
// Input as the window system hands it over: through the shown top-level
// window, so Qt's own rules apply as they do for a user. A press grabs the
// pointer (moves go to the pressed widget, and enter and leave wait for the
// release); the widget under the pointer gets Enter and Leave as it moves;
// a key press is offered to the window's shortcuts (its menu bar) first and
// then goes to the focus widget; a pop-up that opens takes the input.
// Positions are in the coordinates of the widget named, which only says
// where: the window decides who gets the event. The window must be shown.
// The pointer coming into a window, and leaving it with no button held (or
// by the release that ends a press), is told to the window first, as the
// window system does.
//
// Every press is stamped well after the one before, so two presses never
// make a double click by accident; DoubleClick makes one on purpose. The
// pointer's events carry the modifiers that the keys sent here leave held
// (none once a Chord is through).
//
//   realinput::Press(button, {10, 10});
//   realinput::Move(button, {100, 10}, Qt::LeftButton);  // off the button, held
//   realinput::Release(button, {100, 10});
//   realinput::Wheel(list, {50, 50}, {0, -120});  // one notch down
//   realinput::Key(viewer, Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03"));
//   realinput::Chord(editor, Qt::Key_Alt, Qt::Key_E, QStringLiteral("e"));  // the Edit menu
//   realinput::Type(field, QStringLiteral("abc1"));  // letters and digits
//   realinput::KeyPress(card, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
//   realinput::KeyRepeats(card, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));  // held
//   realinput::KeyRelease(card, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));

#include <QApplication>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <QWindow>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace realinput {

namespace detail {
// One clock for every event, stepping past the double-click interval.
inline ulong& Clock() {
  static ulong clock = 1000000;
  return clock;
}
inline ulong NextStamp(ulong step = 1000) { return Clock() += step; }
inline Qt::MouseButtons& Held() {
  static Qt::MouseButtons held;
  return held;
}
// The modifiers held on the keyboard once its last key event is through,
// which the pointer's events carry as the window system's do. Not Qt's
// keyboardModifiers(): that keeps the state a modifier key's event carried
// (before it), and the web view hands Qt a key the page left unhandled
// again later, so a Shift let go may read as held.
inline Qt::KeyboardModifiers& HeldKeys() {
  static Qt::KeyboardModifiers held;
  return held;
}
inline QWindow* WindowOf(QWidget* w) {
  QWidget* top = w->window();
  if (!top->windowHandle()) top->winId();
  return top->windowHandle();
}
// The window the pointer is in, as the window system last told Qt.
inline QPointer<QWindow>& PointerWindow() {
  static QPointer<QWindow> window;
  return window;
}
inline void Mouse(QWidget* w, QPointF local, Qt::MouseButton button, QEvent::Type type, ulong stamp) {
  QWindow* window = WindowOf(w);
  const QPointF global = w->mapToGlobal(local);
  const QPointF inWindow = window->mapFromGlobal(global);
  const bool over = QRectF(QPointF(), window->size()).contains(inWindow);
  // The window system speaks in the screen's own pixels: at a scale factor
  // other than 1 the points are turned into them, as Qt turns them back.
  const QPointF nativeLocal = QHighDpi::toNativeLocalPosition(inWindow, window);
  const QPointF nativeGlobal = QHighDpi::toNativeGlobalPosition(global, window);
  // The window system tells a window of the pointer coming in and going
  // out, but not while a button is held (the press grabbed the pointer):
  // then the window hears of it after the release.
  using WSI = QWindowSystemInterface;
  if (over && PointerWindow() != window && Held() == Qt::NoButton) {
    if (PointerWindow()) WSI::handleLeaveEvent<WSI::SynchronousDelivery>(PointerWindow());
    PointerWindow() = window;
    WSI::handleEnterEvent<WSI::SynchronousDelivery>(window, nativeLocal, nativeGlobal);
  }
  // With no button held, a move outside the window is not the window's:
  // it only hears that the pointer left.
  const bool ownMove = over || Held() != Qt::NoButton || type != QEvent::MouseMove;
  if (ownMove) {
    WSI::handleMouseEvent<WSI::SynchronousDelivery>(window, stamp, nativeLocal, nativeGlobal, Held(), button,
                                                    type, HeldKeys());
  }
  if (!over && PointerWindow() == window && Held() == Qt::NoButton) {
    PointerWindow() = nullptr;
    WSI::handleLeaveEvent<WSI::SynchronousDelivery>(window);
  }
}
}  // namespace detail

// A window shown under the resting pointer, which is at local there: the
// window system tells the window the pointer came in (and the window it was
// in that it left), with no move, as X does when a window maps under the
// pointer.
inline void ShownUnderThePointer(QWidget* w, QPointF local) {
  QWindow* window = detail::WindowOf(w);
  if (detail::PointerWindow() == window) return;
  const QPointF global = w->mapToGlobal(local);
  const QPointF inWindow = window->mapFromGlobal(global);
  using WSI = QWindowSystemInterface;
  if (detail::PointerWindow()) WSI::handleLeaveEvent<WSI::SynchronousDelivery>(detail::PointerWindow());
  detail::PointerWindow() = window;
  WSI::handleEnterEvent<WSI::SynchronousDelivery>(window, QHighDpi::toNativeLocalPosition(inWindow, window),
                                                  QHighDpi::toNativeGlobalPosition(global, window));
}

// The pointer moves to local, with the buttons that are held (by Press).
inline void Move(QWidget* w, QPointF local) {
  detail::Mouse(w, local, Qt::NoButton, QEvent::MouseMove, detail::NextStamp(20));
}
inline void Press(QWidget* w, QPointF local, Qt::MouseButton b = Qt::LeftButton) {
  detail::Mouse(w, local, Qt::NoButton, QEvent::MouseMove, detail::NextStamp());
  detail::Held() |= b;
  detail::Mouse(w, local, b, QEvent::MouseButtonPress, detail::NextStamp(20));
}
inline void Release(QWidget* w, QPointF local, Qt::MouseButton b = Qt::LeftButton) {
  detail::Held() &= ~Qt::MouseButtons(b);
  detail::Mouse(w, local, b, QEvent::MouseButtonRelease, detail::NextStamp(20));
}
inline void Click(QWidget* w, QPointF local, Qt::MouseButton b = Qt::LeftButton) {
  Press(w, local, b);
  Release(w, local, b);
}
// Two clicks within the double-click interval.
inline void DoubleClick(QWidget* w, QPointF local, Qt::MouseButton b = Qt::LeftButton) {
  Click(w, local, b);
  detail::Held() |= b;
  detail::Mouse(w, local, b, QEvent::MouseButtonPress, detail::NextStamp(20));
  detail::Held() &= ~Qt::MouseButtons(b);
  detail::Mouse(w, local, b, QEvent::MouseButtonRelease, detail::NextStamp(20));
}
// The pointer moves from one point to another as a hand does, a point at a
// time along the line (the first move one step from from, the last at to),
// with the buttons that are held.
inline void MoveInSteps(QWidget* w, QPointF from, QPointF to) {
  const QPointF d = to - from;
  const int steps = std::max(1, int(std::ceil(std::max(std::abs(d.x()), std::abs(d.y())))));
  for (int i = 1; i <= steps; ++i) Move(w, from + d * (double(i) / steps));
}
// A press, moves to each point with the button held, and the release at the last.
inline void DragThrough(QWidget* w, QPointF from, std::initializer_list<QPointF> through,
                        Qt::MouseButton b = Qt::LeftButton) {
  Press(w, from, b);
  QPointF last = from;
  for (QPointF p : through) {
    Move(w, p);
    last = p;
  }
  Release(w, last, b);
}

// The wheel turned with the pointer at local (moved there first): notches
// of 120 eighths of a degree, (0, -120) one notch toward the user, which
// scrolls down. The window hands it to the widget under the pointer and on
// to the parents while none takes it.
inline void Wheel(QWidget* w, QPointF local, QPoint angle) {
  Move(w, local);
  QWindow* window = detail::WindowOf(w);
  const QPointF global = w->mapToGlobal(local);
  const QPointF inWindow = window->mapFromGlobal(global);
  QWindowSystemInterface::handleWheelEvent(window, detail::NextStamp(20),
                                           QHighDpi::toNativeLocalPosition(inWindow, window),
                                           QHighDpi::toNativeGlobalPosition(global, window), QPoint(), angle,
                                           detail::HeldKeys());
  QWindowSystemInterface::flushWindowSystemEvents();
}

// The window system making w's window the active one, or (w none) none of
// the program's, as a window manager does for a click on another window, a
// minimise or a restore, or a dialog that opens or goes. Qt then hands the
// focus as it does for a user.
inline void Activate(QWidget* w) {
  // What the window system told before comes first (a window shown asks
  // for its activation).
  QWindowSystemInterface::flushWindowSystemEvents();
  QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(
      w ? detail::WindowOf(w) : nullptr, Qt::ActiveWindowFocusReason);
}

namespace detail {
// After a key event: a modifier key's own event carries the state before
// it, as the window system sends it; its press holds its bit and its
// release lets it go, whatever state the event carried.
inline void KeyDone(int key, Qt::KeyboardModifiers mods, bool pressed) {
  Qt::KeyboardModifier own = Qt::NoModifier;
  switch (key) {
    case Qt::Key_Shift: own = Qt::ShiftModifier; break;
    case Qt::Key_Control: own = Qt::ControlModifier; break;
    case Qt::Key_Meta: own = Qt::MetaModifier; break;
    case Qt::Key_Alt: own = Qt::AltModifier; break;
    default: break;
  }
  if (own != Qt::NoModifier) mods.setFlag(own, pressed);
  HeldKeys() = mods;
}
}  // namespace detail

// A key pressed and released in w's window (the window decides where it
// goes: its shortcuts, the focus widget, an open pop-up).
inline void KeyPress(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier,
                     const QString& text = {}) {
  QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
      detail::WindowOf(w), detail::NextStamp(20), QEvent::KeyPress, key, mods, text);
  detail::KeyDone(key, mods, true);
}
inline void KeyRelease(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier,
                       const QString& text = {}) {
  QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
      detail::WindowOf(w), detail::NextStamp(20), QEvent::KeyRelease, key, mods, text);
  detail::KeyDone(key, mods, false);
}
inline void Key(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {}) {
  KeyPress(w, key, mods, text);
  KeyRelease(w, key, mods, text);
}

// Letters and digits typed one key after another.
inline void Type(QWidget* w, const QString& text) {
  for (QChar c : text) {
    const int key = c.isDigit() ? Qt::Key_0 + (c.unicode() - u'0') : Qt::Key_A + (c.toLower().unicode() - u'a');
    Key(w, key, Qt::NoModifier, QString(c));
  }
}

namespace detail {
inline Qt::KeyboardModifier ModifierOf(int modifierKey) {
  switch (modifierKey) {
    case Qt::Key_Shift: return Qt::ShiftModifier;
    case Qt::Key_Control: return Qt::ControlModifier;
    case Qt::Key_Meta: return Qt::MetaModifier;
    default: return Qt::AltModifier;
  }
}
}  // namespace detail

// A modifier key (Qt::Key_Alt, Key_Control, Key_Shift, Key_Meta) pressed
// and released alone, as the keyboard sends it: each event carries the
// modifiers held before it, which Qt's key event turns into the state after
// it for a modifier key. Alt alone hands the keys to the window's menu bar.
inline void ModifierKey(QWidget* w, int modifierKey) {
  KeyPress(w, modifierKey, Qt::NoModifier);
  KeyRelease(w, modifierKey, detail::ModifierOf(modifierKey));
}
// A key typed while a modifier key is held: the modifier's press, the
// key's press and release with the modifier, the modifier's release
// (Alt and a menu's letter open that menu of the menu bar).
inline void Chord(QWidget* w, int modifierKey, int key, const QString& text = {}) {
  const Qt::KeyboardModifier held = detail::ModifierOf(modifierKey);
  KeyPress(w, modifierKey, Qt::NoModifier);
  Key(w, key, held, text);
  KeyRelease(w, modifierKey, held);
}
// A key typed with several modifiers held, as a hand does it: each
// modifier key pressed (Control, Shift, Alt, in that order), the key, then
// the modifiers let go in turn, so none is left held for what follows.
inline void Stroke(QWidget* w, int key, Qt::KeyboardModifiers mods, const QString& text = {}) {
  const std::pair<int, Qt::KeyboardModifier> order[] = {
      {Qt::Key_Control, Qt::ControlModifier}, {Qt::Key_Shift, Qt::ShiftModifier}, {Qt::Key_Alt, Qt::AltModifier}};
  Qt::KeyboardModifiers held;
  for (const auto& [modifierKey, flag] : order)
    if (mods & flag) {
      KeyPress(w, modifierKey, held);
      held |= flag;
    }
  Key(w, key, held, text);
  for (int i = 2; i >= 0; --i)
    if (held & order[i].second) {
      KeyRelease(w, order[i].first, held);
      held &= ~Qt::KeyboardModifiers(order[i].second);
    }
}
// What the keyboard sends while a key is held past the desktop's
// auto-repeat delay, `times` over, between the key's first press
// (KeyPress) and its release (KeyRelease): X repeats a held key as a
// release and a press at one moment, and Qt's X platform flags the pair as
// auto-repeated only when it finds the press already queued as it handles
// the release, which it often does not. The pairs here take turns,
// unflagged first, as a held key under X gives both.
inline void KeyRepeats(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {},
                       int times = 3) {
  using WSI = QWindowSystemInterface;
  for (int i = 0; i < times; ++i) {
    const ulong stamp = detail::NextStamp(40);
    const bool flagged = i % 2 == 1;
    WSI::handleKeyEvent<WSI::SynchronousDelivery>(detail::WindowOf(w), stamp, QEvent::KeyRelease, key, mods, text,
                                                  flagged);
    WSI::handleKeyEvent<WSI::SynchronousDelivery>(detail::WindowOf(w), stamp, QEvent::KeyPress, key, mods, text,
                                                  flagged);
  }
  detail::KeyDone(key, mods, true);
}

}  // namespace realinput
