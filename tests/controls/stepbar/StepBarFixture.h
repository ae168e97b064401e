#pragma once
// What the step bar tests share: a probe that opens the bar's geometry,
// colours, face plan and hit test, and a fixture that places a bar of
// plain steps on the test window.

#include "controls/stepbar/KestovaStepBar.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "tests/support/ControlTest.h"

#include <QColor>
#include <QImage>

#include <cmath>

class StepBarProbe : public KestovaStepBar {
 public:
  using KestovaStepBar::drawFace;
  using KestovaStepBar::FaceInput;
  using KestovaStepBar::FacePlan;
  using KestovaStepBar::fillDiamond;
  using KestovaStepBar::layout;
  using KestovaStepBar::planFace;
  using KestovaStepBar::stepColors;
  using KestovaStepBar::stepFromXY;

  int paints = 0;

 protected:
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override {
    ++paints;
    KestovaStepBar::onPaint(g, areas);
  }
};

inline fw::Ref<fw::ColorGroup> Group(int r, int g, int b) {
  return fw::New<fw::ColorGroup>(fw::Color::RGB(r, g, b));
}

inline QRgb Rgb(fw::Color c) { return qRgb(c.Red(), c.Green(), c.Blue()); }

// The pixel under the point (x, y) of a rendered control, whatever its scale.
inline QRgb PixelAt(const QImage& image, double x, double y) {
  const double s = image.devicePixelRatio();
  return image.pixel(int(std::trunc(x * s)), int(std::trunc(y * s))) | 0xFF000000u;
}

// A square picture in one colour, as an icon.
inline fw::Ref<fw::Picture> SolidIcon(int side, int r, int g, int b) {
  auto icon = fw::New<fw::Picture>(side, side);
  icon->Graphics().DrawingColor(fw::Color::RGB(r, g, b));
  icon->Graphics().FillRectangle(0, 0, side, side);
  return icon;
}

class StepBarTest : public kestova::test::ControlTest {
 protected:
  // A bar of n untitled steps at (10, 10).
  StepBarProbe* MakeBar(int width, int height, int n) {
    bar = Add<StepBarProbe>(10, 10, width, height);
    for (int i = 0; i < n; ++i) bar->Add(fw::New<KestovaStepBarItem>(QString(), QString()));
    return bar;
  }
  StepBarProbe* bar = nullptr;
};
