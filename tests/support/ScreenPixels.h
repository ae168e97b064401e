#pragma once
// What the screen shows, as a user sees it: read from the display itself,
// not from a widget's own painting, so a picture a window left behind or a
// repaint that never reached the screen shows. Meaningful on an X server
// (the tests' <target>_on_x runs); the offscreen platform composes its
// windows' own buffers.

#include "tests/support/Wait.h"

#include <QBackingStore>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QThread>
#include <QWidget>

#include <qpa/qplatformbackingstore.h>

#include <algorithm>

namespace screenpixels {

// The screen where the widget lies, once two looks a moment apart agree
// (the window system may still be drawing).
inline QImage Over(QWidget* widget) {
  const QRect area(widget->mapToGlobal(QPoint(0, 0)), widget->size());
  const auto grab = [&] {
    return widget->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
  };
  QImage last = grab();
  kestova::test::WaitFor(
      [&] {
        QThread::msleep(50);
        QImage next = grab();
        const bool same = next == last;
        last = std::move(next);
        return same;
      },
      5000);
  return last;
}

// What the widget's window last handed the window system over the widget,
// in device pixels, once the repaints already posted have run: a repaint
// that was never asked for is missing here as on the screen. Exact at every
// scale factor on any platform (the offscreen screen's own grab lands a
// pixel off at scale 2).
inline QImage Stored(QWidget* widget) {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  QWidget* top = widget->window();
  QBackingStore* store = top->backingStore();
  if (!store || !store->handle()) return {};
  const QImage whole = store->handle()->toImage();
  const double ratio = top->devicePixelRatioF();
  const QPoint at = widget->mapTo(top, QPoint(0, 0));
  const QRect area(int(at.x() * ratio), int(at.y() * ratio), int(widget->width() * ratio),
                   int(widget->height() * ratio));
  return whole.copy(area).convertToFormat(QImage::Format_RGB32);
}

// How many pixels differ; every pixel when the sizes do.
inline int Apart(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return std::max(a.width() * a.height(), b.width() * b.height());
  int apart = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) apart += a.pixel(x, y) != b.pixel(x, y);
  return apart;
}

}  // namespace screenpixels
