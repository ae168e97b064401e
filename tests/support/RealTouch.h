#pragma once
// Touch as the window system hands it over: fingers on a touch screen,
// through the shown top-level window, so Qt's own rules apply as they do
// for a user (the widget under the first finger that takes touch gets the
// sequence; Qt makes mouse events of touch no widget takes). Positions are
// in the coordinates of the widget named, which only says where. Each
// event is stamped after the one before.
//
//   realtouch::Tap(view, {40, 30});                         // one finger, down and up
//   realtouch::Drag(view, {40, 30}, {140, 90});             // one finger, down, moved, up
//   realtouch::Pinch(view, {200, 150}, 40, 160);            // two fingers spread apart

#include "tests/support/RealInput.h"

#include <QEventPoint>
#include <QGuiApplication>
#include <QPointF>
#include <QPointingDevice>
#include <QRectF>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace realtouch {

namespace detail {
// The touch screen, registered once with the window system's interface.
inline const QPointingDevice* Screen() {
  static const QPointingDevice* device = [] {
    auto* d = new QPointingDevice(QStringLiteral("kestova test touch screen"), 0x7e57,
                                  QInputDevice::DeviceType::TouchScreen, QPointingDevice::PointerType::Finger,
                                  QInputDevice::Capability::Position | QInputDevice::Capability::Area, 10, 0);
    QWindowSystemInterface::registerInputDevice(d);
    return d;
  }();
  return device;
}
struct Finger {
  int id;
  QPointF local;
  QEventPoint::State state;
};
// One touch event with every finger on the screen, in the native pixels
// the window system speaks.
inline void Send(QWidget* w, const std::vector<Finger>& fingers) {
  QWindow* window = realinput::detail::WindowOf(w);
  const QRectF screen = QHighDpi::toNativePixels(window->screen()->geometry(), window->screen());
  QList<QWindowSystemInterface::TouchPoint> points;
  for (const Finger& f : fingers) {
    QWindowSystemInterface::TouchPoint p;
    p.id = f.id;
    p.state = f.state;
    p.pressure = f.state == QEventPoint::State::Released ? 0 : 1;
    const QPointF global = QHighDpi::toNativeGlobalPosition(w->mapToGlobal(f.local), window);
    p.area = QRectF(global - QPointF(2, 2), QSizeF(4, 4));
    p.normalPosition = QPointF((global.x() - screen.left()) / std::max(1.0, screen.width()),
                               (global.y() - screen.top()) / std::max(1.0, screen.height()));
    points << p;
  }
  QWindowSystemInterface::handleTouchEvent<QWindowSystemInterface::SynchronousDelivery>(
      window, realinput::detail::NextStamp(20), Screen(), points, realinput::detail::HeldKeys());
}
}  // namespace detail

// One finger down and up at local.
inline void Tap(QWidget* w, QPointF local) {
  detail::Send(w, {{1, local, QEventPoint::State::Pressed}});
  detail::Send(w, {{1, local, QEventPoint::State::Released}});
}
// One finger down at from, moved a step at a time (of about 4 points) to
// to, and up there.
inline void Drag(QWidget* w, QPointF from, QPointF to) {
  detail::Send(w, {{1, from, QEventPoint::State::Pressed}});
  const QPointF d = to - from;
  const int steps = std::max(1, int(std::ceil(std::max(std::abs(d.x()), std::abs(d.y())) / 4)));
  for (int i = 1; i <= steps; ++i) detail::Send(w, {{1, from + d * (double(i) / steps), QEventPoint::State::Updated}});
  detail::Send(w, {{1, to, QEventPoint::State::Released}});
}
// Two fingers down on a level line about centre, from apart, moved a step
// at a time until they are to apart, and up there.
inline void Pinch(QWidget* w, QPointF centre, double from, double to) {
  const auto at = [centre](double apart, int side) { return centre + QPointF(side * apart / 2, 0); };
  detail::Send(w, {{1, at(from, -1), QEventPoint::State::Pressed}});
  detail::Send(w, {{1, at(from, -1), QEventPoint::State::Stationary}, {2, at(from, 1), QEventPoint::State::Pressed}});
  const int steps = std::max(1, int(std::ceil(std::abs(to - from) / 8)));
  for (int i = 1; i <= steps; ++i) {
    const double apart = from + (to - from) * (double(i) / steps);
    detail::Send(w, {{1, at(apart, -1), QEventPoint::State::Updated}, {2, at(apart, 1), QEventPoint::State::Updated}});
  }
  detail::Send(w, {{1, at(to, -1), QEventPoint::State::Stationary}, {2, at(to, 1), QEventPoint::State::Released}});
  detail::Send(w, {{1, at(to, -1), QEventPoint::State::Released}});
}

}  // namespace realtouch
