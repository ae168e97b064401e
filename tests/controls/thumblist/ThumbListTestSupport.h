#pragma once
// What the thumbnail list tests share: a probe that opens the list's layout,
// hit tests and input hooks, items with a plain picture, and a fixture that
// places a list on the test window.

#include "controls/thumblist/KestovaThumbList.h"
#include "controls/thumblist/KestovaThumbListItem.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "tests/support/ControlTest.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <cmath>
#include <vector>

namespace thumbtest {

using ItemRef = fw::Ref<KestovaThumbListItem>;

class ListProbe : public KestovaThumbList {
 public:
  using KestovaThumbList::calculateDropIndex;
  using KestovaThumbList::itemFromPoint;
  using KestovaThumbList::layout;
  using KestovaThumbList::dropIndex_;
  using KestovaThumbList::isDragging_;
  using KestovaThumbList::onKeyDown;
  using KestovaThumbList::onKeyUp;
  using KestovaThumbList::onMouseEnter;
  using KestovaThumbList::onMouseExit;
  using KestovaThumbList::onMouseMove;
  using KestovaThumbList::onMouseWheel;
  using KestovaThumbList::onPointerDoublePress;
  using KestovaThumbList::onPointerDown;
  using KestovaThumbList::onPointerDrag;
  using KestovaThumbList::onPointerPress;
  using KestovaThumbList::onPointerUp;
  int paints = 0;

 protected:
  void onControlPaint(fw::Graphics& g) override {
    ++paints;
    KestovaThumbList::onControlPaint(g);
  }
};

inline fw::Ref<fw::ColorGroup> Group(fw::Color c) { return fw::New<fw::ColorGroup>(c); }
inline QRgb Rgb(fw::Color c) { return qRgb(c.Red(), c.Green(), c.Blue()); }

// A picture of one colour.
inline fw::Ref<fw::Picture> Solid(int width, int height, fw::Color c) {
  auto p = fw::New<fw::Picture>(width, height);
  p->Graphics().DrawingColor(c);
  p->Graphics().FillRectangle(0, 0, width, height);
  return p;
}

inline ItemRef Thumb(const QString& text = {}, fw::Ref<fw::Picture> picture = Solid(4, 4, fw::Color::RGB(200, 0, 0))) {
  return fw::New<KestovaThumbListItem>(std::move(picture), text);
}

// The pixel under the point (x, y) of a rendered control, whatever its scale.
inline QRgb PixelAt(const QImage& image, double x, double y) {
  const double s = image.devicePixelRatio();
  return image.pixel(int(std::trunc(x * s)), int(std::trunc(y * s))) | 0xFF000000u;
}

class ThumbListTest : public kestova::test::ControlTest {
 protected:
  ListProbe* MakeList(int width = 300, int height = 200, int n = 0) {
    list = Add<ListProbe>(10, 10, width, height);
    for (int i = 0; i < n; ++i) list->Add(Thumb(QStringLiteral("T%1").arg(i)));
    return list;
  }
  std::vector<double> Lefts() const {
    std::vector<double> out;
    for (int64_t i = 0; i <= list->LastIndex(); ++i) out.push_back(list->ItemAt(i)->bounds->Left);
    return out;
  }
  // The order of the items by their captions.
  QString Order() const {
    QStringList out;
    for (int64_t i = 0; i <= list->LastIndex(); ++i) out << list->ItemAt(i)->Text();
    return out.join(QLatin1Char(','));
  }

  ListProbe* list = nullptr;
};

}  // namespace thumbtest
