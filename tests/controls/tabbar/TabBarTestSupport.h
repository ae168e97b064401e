#pragma once
// What the tab bar tests share: a probe that opens the bar's layout, hit
// tests and input hooks, and a fixture that places a bar on the test window.

#include "controls/tabbar/KestovaTabBar.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/graphics/Shapes.h"
#include "tests/support/ControlTest.h"

#include <QApplication>
#include <QColor>
#include <QImage>

#include <cmath>
#include <vector>

class TabBarProbe : public KestovaTabBar {
 public:
  using KestovaTabBar::delayedRefresh;
  using KestovaTabBar::dragOverItem_;
  using KestovaTabBar::dragPosition_;
  using KestovaTabBar::dragStart_;
  using KestovaTabBar::hoverCloseButton;
  using KestovaTabBar::initialSelectedIndex_;
  using KestovaTabBar::isActivated_;
  using KestovaTabBar::itemFromDragPoint;
  using KestovaTabBar::itemFromPoint;
  using KestovaTabBar::lastDragDisallowResult_;
  using KestovaTabBar::onDeactivated;
  using KestovaTabBar::onActivated;
  using KestovaTabBar::onKeyDown;
  using KestovaTabBar::onKeyUp;
  using KestovaTabBar::onMouseWheel;
  using KestovaTabBar::painted;
  using KestovaTabBar::scrollOffset;
  using KestovaTabBar::scrollToWhenBounded_;

  int paints = 0;

 protected:
  void onControlPaint(fw::Graphics& g) override {
    ++paints;
    KestovaTabBar::onControlPaint(g);
  }
};

inline fw::Ref<fw::ColorGroup> Group(fw::Color c) { return fw::New<fw::ColorGroup>(c); }

inline QRgb Rgb(fw::Color c) { return qRgb(c.Red(), c.Green(), c.Blue()); }

// The pixel under the point (x, y) of a rendered control, whatever its scale.
inline QRgb PixelAt(const QImage& image, double x, double y) {
  const double s = image.devicePixelRatio();
  return image.pixel(int(std::trunc(x * s)), int(std::trunc(y * s))) | 0xFF000000u;
}

// The caption's width in the default style's font (the pinned system font).
inline double MeasuredWidth(const QString& text) {
  auto p = fw::New<fw::Picture>(10, 10);
  p->Graphics().FontName("System");
  p->Graphics().FontSize(0);
  return p->Graphics().TextWidth(text);
}

// One expected segment of an outline: from (x1, y1) to (x2, y2), order 0
// straight or 1 quadratic through (cx, cy).
struct SegmentCase {
  double x1, y1, x2, y2;
  int order;
  double cx, cy;
};

inline void ExpectSegments(const fw::FigureShape& shape, const std::vector<SegmentCase>& expected) {
  ASSERT_EQ(shape.Count(), int(expected.size()));
  for (int i = 0; i < shape.Count(); ++i) {
    const auto& g = shape.SegmentAt(i);
    const SegmentCase& e = expected[size_t(i)];
    EXPECT_EQ(fw::Point(g.x1, g.y1), fw::Point(e.x1, e.y1)) << i;
    EXPECT_EQ(fw::Point(g.x2, g.y2), fw::Point(e.x2, e.y2)) << i;
    EXPECT_EQ(g.order, e.order) << i;
    if (e.order == 1) {
      EXPECT_EQ(fw::Point(g.cx[0], g.cy[0]), fw::Point(e.cx, e.cy)) << i;
    }
  }
}

inline fw::Ref<KestovaTabBarItem> Tab(const QString& text = {}) {
  return fw::New<KestovaTabBarItem>(text, nullptr);
}

inline fw::Ref<KestovaTabBarItem> FixedTab(int64_t width, const QString& text = {}) {
  auto tab = Tab(text);
  tab->WidthType(KestovaTabBarItem::WidthTypes::Fixed);
  tab->Width(width);
  return tab;
}

class TabBarTest : public kestova::test::ControlTest {
 protected:
  TabBarProbe* MakeBar(int width = 400, int height = 30) {
    bar = Add<TabBarProbe>(10, 10, width, height);
    return bar;
  }
  // Opens the window and lets the first paints (and the deferred one) run.
  void OpenAndSettle() {
    Open();
    Settle();
  }
  void Settle() {
    for (int i = 0; i < 3; ++i) {
      QApplication::processEvents();
      Advance(20);
    }
  }
  // Tabs whose strip is `total` points wide under the base renderer (each
  // tab after the first overlaps its neighbour by 10 points).
  void AddStrip(int count, double total) {
    const int64_t width = int64_t((total + 10.0 * (count - 1)) / count);
    for (int i = 0; i < count; ++i) bar->Add(FixedTab(width, QStringLiteral("T%1").arg(i)));
  }
  TabBarProbe* bar = nullptr;
};
