#pragma once
// What the slideshow tests share: a show on the test window, slides of one
// solid colour, a probe that reaches a slide's rendering, and pixel helpers.

#include "controls/slideshow/KestovaSlideshow.h"
#include "controls/slideshow/KestovaSlideshowItem.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <QColor>
#include <QImage>

#include <cstdlib>

namespace slideshowtest {

using ItemRef = fw::Ref<KestovaSlideshowItem>;
using Transitions = KestovaSlideshow::Transitions;

// A slide whose rendering a test can ask for and read.
struct Slide : KestovaSlideshowItem {
  using KestovaSlideshowItem::KestovaSlideshowItem;
  using KestovaSlideshowItem::buffer;
  using KestovaSlideshowItem::paint;
};

// A picture of w x h pixels in one colour.
inline fw::Ref<fw::Picture> Solid(int w, int h, fw::Color c) {
  auto pic = fw::New<fw::Picture>(w, h);
  pic->Graphics().DrawingColor(c);
  pic->Graphics().FillRectangle(0, 0, w, h);
  return pic;
}

inline fw::Ref<fw::ColorGroup> Group(uint32_t word) { return fw::New<fw::ColorGroup>(fw::Color::FromWord(word)); }

// Whether two colours lie within tolerance on each channel.
inline bool Near(QColor a, QColor b, int tolerance = 3) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance && std::abs(a.alpha() - b.alpha()) <= tolerance;
}

constexpr QRgb kRed = 0xFFFF0000, kBlue = 0xFF0000FF, kBlack = 0xFF000000, kWhite = 0xFFFFFFFF;

class SlideshowTest : public kestova::test::ControlTest {
 protected:
  // A width x height show at (10, 10) with n slides of solid colours (red,
  // blue, then greens), opened.
  KestovaSlideshow* Make(int n, int width = 400, int height = 300) {
    show = Add<KestovaSlideshow>(10, 10, width, height);
    for (int i = 0; i < n; ++i) show->Add(NewSlide(ColorOf(i)));
    Open();
    return show;
  }
  static fw::Color ColorOf(int i) {
    if (i == 0) return fw::Color::FromWord(0x00FF0000);
    if (i == 1) return fw::Color::FromWord(0x000000FF);
    return fw::Color::RGB(0, 40 * i % 256, 0);
  }
  fw::Ref<Slide> NewSlide(fw::Color c) { return fw::New<Slide>(Solid(40, 30, c)); }
  fw::Ref<Slide> SlideAt(int64_t i) { return fw::As<Slide>(show->ItemAt(i)); }
  // The show's pixels at the scale factor, whatever factor the program runs
  // under.
  QImage Shot(double scale = 1) {
    kestova::test::EffectiveScale effective(scale);
    return show->grab().toImage();
  }
  // The colour at (x, y) points of a shot at scale s.
  static QColor At(const QImage& image, double x, double y, double s = 1) {
    return image.pixelColor(int(x * s), int(y * s));
  }

  KestovaSlideshow* show = nullptr;
};

}  // namespace slideshowtest
