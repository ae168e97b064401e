#pragma once
// What the tab bar tests share: a probe that opens the bar's layout, hit
// tests and input hooks, and a fixture that places a bar on the test window.

#include "controls/tabbar/KestovaTabBar.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "tests/support/ControlTest.h"

#include <QApplication>
#include <QColor>
#include <QImage>

#include <cmath>
#include <vector>

class TabBarProbe : public KestovaTabBar {
 public:
  using KestovaTabBar::delayedRefresh;
  using KestovaTabBar::dragOverItem;
  using KestovaTabBar::dragPosition;
  using KestovaTabBar::dragStart;
  using KestovaTabBar::hoverCloseButton;
  using KestovaTabBar::initialSelectedIndex;
  using KestovaTabBar::isActivated;
  using KestovaTabBar::itemFromDragPoint;
  using KestovaTabBar::itemFromPoint;
  using KestovaTabBar::lastDragDisallowResult;
  using KestovaTabBar::onDeactivated;
  using KestovaTabBar::onActivated;
  using KestovaTabBar::onKeyDown;
  using KestovaTabBar::onKeyUp;
  using KestovaTabBar::onMouseWheel;
  using KestovaTabBar::painted;
  using KestovaTabBar::scrollOffset;
  using KestovaTabBar::scrollToWhenBounded;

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
