#pragma once
// Shared set-up of the modal, note and HTML label window tests: the
// library's window classes registered with the product dispatch, each
// window opened by pressing its card on the main window.

#include "demos/notes/NoteDemos.h"
#include "tests/demos/DemoFromMainWindow.h"

#include <QCoreApplication>
#include <QImage>
#include <QWidget>

#include <cstdlib>

namespace notedemotest {

class NoteDemoTest : public demotest::DemoFromMainWindow {
 protected:
  void SetUp() override { SetUpWith(NoteDemos::WindowClasses()); }

  // Draws the window and lets whatever its paints posted run.
  void settle(fw::DesktopWindow& w) {
    draw(w);
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  }
};

// The pixel at a point of a control (in points) on an image of the window.
inline QColor PixelOf(const QImage& image, const QWidget* control, const QWidget* window, double x, double y) {
  const QPoint p = control->mapTo(window, QPoint(int(x), int(y)));
  const double scale = image.devicePixelRatio();
  return image.pixelColor(int(p.x() * scale), int(p.y() * scale));
}

inline bool Near(const QColor& a, const QColor& b, int tolerance = 6) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

}  // namespace notedemotest
