#pragma once
// A hosted widget's font size in the framework's points, which are
// device-independent pixels as for drawn text. Qt's own points are 1/72 inch
// and would draw a label a third larger than a canvas's text of the same size.

#include <QFont>
#include <QGuiApplication>
#include <QScreen>

#include <climits>
#include <cmath>

namespace fw {

inline void SetFontPoints(QFont& font, double points) {
  if (!(std::isfinite(points) && points > 0)) return;
  if (points == std::trunc(points) && points <= INT_MAX) {
    font.setPixelSize(int(points));
    return;
  }
  // A fraction, which a pixel size cannot hold: the same size through the
  // screen's logical resolution.
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
  font.setPointSizeF(points * 72.0 / (dpi > 0 ? dpi : 96.0));
}

}  // namespace fw
