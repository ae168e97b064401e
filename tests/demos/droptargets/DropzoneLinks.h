#pragma once
// Where the links of a drop zone's message stand as drawn, found from its
// pixels: links are the only coloured words (the text and the icon are
// black).

#include <QImage>
#include <QPointF>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace dropzonetest {

// A point inside each link of the zone's message, top to bottom, in the
// zone's points. It takes the zone as a widget, so that tests which load
// the control's library at run time can use it too.
inline std::vector<QPointF> LinkPoints(QWidget* zone) {
  const QImage image = zone->grab().toImage();
  const double ratio = double(image.width()) / zone->width();
  auto coloured = [](QRgb p) {
    const int hi = std::max({qRed(p), qGreen(p), qBlue(p)}), lo = std::min({qRed(p), qGreen(p), qBlue(p)});
    return qAlpha(p) > 128 && hi - lo > 80;
  };
  // Rows holding coloured pixels, in bands: one band a line of links.
  std::vector<QPointF> points;
  int bandTop = -1, bandX = 0;
  for (int y = 0; y <= image.height(); ++y) {
    int found = -1;
    for (int x = 0; y < image.height() && x < image.width() && found < 0; ++x)
      if (coloured(image.pixel(x, y))) found = x;
    if (found >= 0 && bandTop < 0) {
      bandTop = y;
      bandX = found;
    } else if (found >= 0) {
      bandX = std::min(bandX, found);
    } else if (bandTop >= 0) {
      // Just inside the band's leftmost coloured pixel, at its middle row.
      points.emplace_back((bandX + 1) / ratio, (bandTop + y - 1) / 2.0 / ratio);
      bandTop = -1;
    }
  }
  return points;
}

}  // namespace dropzonetest
