#include "framework/ui/FocusInView.h"

#include "framework/core/Barrier.h"
#include "framework/ui/DesktopUIControl.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>

namespace fw {

void WatchFocusInside(DesktopUIControl* host, std::function<void(QWidget* focused, const Rect& where)> handler) {
  if (!host || !handler) return;
  QObject::connect(qApp, &QApplication::focusChanged, host,
                   [host, handler = std::move(handler)](QWidget*, QWidget* now) {
                     if (!now || now == host || !host->isAncestorOf(now) || host->IsClosed()) return;
                     // A press gave it: the widget is under the pointer.
                     if (QGuiApplication::mouseButtons() != Qt::NoButton) return;
                     const QPoint at = now->mapTo(host, QPoint(0, 0));
                     const Rect where(at.x(), at.y(), now->width(), now->height());
                     const QPointer<QWidget> focused(now);
                     Barrier::Guard([&] {
                       if (focused) handler(focused, where);
                     });
                   });
}

double RevealScroll(double top, double height, double viewHeight, double margin) {
  if (top >= 0 && top + height <= viewHeight) return 0;
  const double first = top - margin, last = top + height + margin;
  if (last - first > viewHeight) return (first + last) / 2 - viewHeight / 2;
  if (last > viewHeight) return last - viewHeight;
  return first;
}

}  // namespace fw
