#pragma once
// What the status bar tests share: a probe that opens the bar's layout, its
// picture and its hit test, a fixture that places a bar on the test window,
// and pixel reading of the bar's picture.

#include "controls/statusbar/KestovaStatusBar.h"
#include "controls/statusbar/KestovaStatusBarLook.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "tests/support/ControlTest.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

class StatusBarProbe : public KestovaStatusBar {
 public:
  using KestovaStatusBar::cellAt;
  using KestovaStatusBar::layout;
  using KestovaStatusBar::Repaint;
};

using Item = fw::Ref<KestovaStatusBarItem>;
using RGB = std::tuple<int, int, int>;

inline RGB Rgb(fw::Color c) { return {c.Red(), c.Green(), c.Blue()}; }

// The colour of a picture's pixel, over nothing (premultiplication undone).
inline RGB PixelOf(const QImage& image, int x, int y) {
  const QColor c = image.pixelColor(x, y);
  return {c.red(), c.green(), c.blue()};
}

// How many pixels of a rectangle of the image have exactly this colour.
inline int CountColour(const QImage& image, int x0, int y0, int x1, int y1, RGB rgb) {
  int n = 0;
  for (int y = std::max(0, y0); y < std::min(image.height(), y1); ++y)
    for (int x = std::max(0, x0); x < std::min(image.width(), x1); ++x)
      if (qAlpha(image.pixel(x, y)) == 255 && PixelOf(image, x, y) == rgb) ++n;
  return n;
}

// The width of a text as the walk measures it: in pixels at size x scale.
inline double MeasuredWidth(const QString& text, int64_t size, double scale) {
  auto p = fw::New<fw::Picture>(1, 1);
  p->Graphics().FontSize(double(size) * scale);
  return p->Graphics().TextWidth(text);
}

// A square icon in one colour.
inline fw::Ref<fw::Picture> SolidIcon(int width, int height, int r, int g, int b) {
  auto icon = fw::New<fw::Picture>(width, height);
  icon->Graphics().DrawingColor(fw::Color::RGB(r, g, b));
  icon->Graphics().FillRectangle(0, 0, width, height);
  return icon;
}

inline Item TextItem(const QString& text, const QString& width,
                     KestovaStatusBarItem::Sizes size = KestovaStatusBarItem::Sizes::Fixed) {
  auto item = fw::New<KestovaStatusBarItem>();
  item->Text(text);
  item->Width(width);
  item->Size(size);
  return item;
}

inline Item Separator(const QString& width = QString()) {
  auto item = fw::New<KestovaStatusBarItem>();
  item->Type(KestovaStatusBarItem::ItemTypes::Separator);
  item->Width(width);
  return item;
}

class StatusBarTest : public kestova::test::ControlTest {
 protected:
  StatusBarProbe* MakeBar(int width, int height, KestovaStatusBar::Styles style) {
    bar = Add<StatusBarProbe>(10, 10, width, height);
    bar->UseDefaultSystemStyle(false);
    bar->Style(style);
    return bar;
  }
  // The bar's picture at a scale factor, as an image.
  QImage Picture(double scale) {
    kestova::test::EffectiveScale at(scale);
    fw::Ref<fw::Picture> p = bar->Repaint();
    return p ? p->ToQImage() : QImage();
  }
  // The layout at a scale factor.
  StatusBarLook::Layout LayoutAt(double scale) {
    kestova::test::EffectiveScale at(scale);
    return bar->layout();
  }
  StatusBarProbe* bar = nullptr;
};
