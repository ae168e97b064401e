#pragma once
// What the screen shows, as a user sees it: read from the display itself,
// not from a widget's own painting, so a picture a window left behind or a
// repaint that never reached the screen shows. Meaningful on an X server
// (the tests' <target>_on_x runs); the offscreen platform composes its
// windows' own buffers.

#include "tests/support/Wait.h"

#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QThread>
#include <QWidget>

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

// How many pixels differ; every pixel when the sizes do.
inline int Apart(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return std::max(a.width() * a.height(), b.width() * b.height());
  int apart = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) apart += a.pixel(x, y) != b.pixel(x, y);
  return apart;
}

}  // namespace screenpixels
