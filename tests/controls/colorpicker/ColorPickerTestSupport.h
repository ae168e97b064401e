#pragma once
// Shared by the colour picker tests: rendering and input at an exact scale
// factor (whatever QT_SCALE_FACTOR the program runs under), and pixels read
// as framework colours.

#include "framework/core/Color.h"
#include "tests/support/ControlTest.h"

#include <QImage>
#include <QWidget>

namespace colorpickertest {

inline QImage RenderAt(QWidget* control, double scale) {
  kestova::test::EffectiveScale at(scale);
  return control->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// The pixel as an opaque framework colour (the rendered control is opaque).
inline fw::Color Px(const QImage& image, int x, int y) {
  const QRgb p = image.pixel(x, y);
  return fw::Color::RGB(qRed(p), qGreen(p), qBlue(p));
}

inline fw::Color Word(uint32_t argb) { return fw::Color::FromWord(argb); }

}  // namespace colorpickertest
