#pragma once
// What the panel selector tests share: a selector on the test window whose
// view area is a given size, tiles that count their drawings, paints
// counted, and the strip's inner state reached through a probe.

#include "controls/panelselector/KestovaPanelSelector.h"
#include "controls/panelselector/KestovaPanelSelectorItem.h"
#include "tests/support/ControlTest.h"

#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <QImage>
#include <QString>

namespace panelselectortest {

using Item = KestovaPanelSelectorItem;
using ItemRef = fw::Ref<KestovaPanelSelectorItem>;
using Orientations = KestovaPanelSelector::Orientations;

// Counts its drawings.
struct CountingItem : KestovaPanelSelectorItem {
  using KestovaPanelSelectorItem::KestovaPanelSelectorItem;
  PictureRef draw(double width, double height, int64_t padding, Orientations orientation) override {
    ++draws;
    return KestovaPanelSelectorItem::draw(width, height, padding, orientation);
  }
  int draws = 0;
};

struct Probe : KestovaPanelSelector {
  using KestovaPanelSelector::animator;
  using KestovaPanelSelector::contents;
  using KestovaPanelSelector::contentsOrigin;
  using KestovaPanelSelector::markerSpan;
  using KestovaPanelSelector::maxScrollPosition;
  using KestovaPanelSelector::scrollbarHorz;
  using KestovaPanelSelector::scrollbarVert;
  using KestovaPanelSelector::stripLength;
  void onControlPaint(fw::Graphics& g) override {
    ++paints;
    KestovaPanelSelector::onControlPaint(g);
  }
  int paints = 0;
};

inline fw::Ref<fw::ColorGroup> Group(int r, int g, int b) { return fw::New<fw::ColorGroup>(fw::Color::RGB(r, g, b)); }
inline QRgb rgb(fw::Color c) { return c.ToQColor().rgb(); }

// A picture of width x height pixels in one colour.
inline fw::Ref<fw::Picture> Solid(int width, int height, fw::Color color) {
  auto p = fw::New<fw::Picture>(width, height);
  p->Graphics().DrawingColor(color);
  p->Graphics().FillRectangle(0, 0, width, height);
  return p;
}

class PanelSelectorTest : public kestova::test::ControlTest {
 protected:
  // A selector at (10, 10) whose view area (inside the 5-point margin) is
  // width x height points.
  Probe* Make(double width, double height) {
    sel = Add<Probe>(10, 10, int(width) + 10, int(height) + 10);
    return sel;
  }
  fw::Ref<CountingItem> NewItem(const QString& title = {}, const QString& description = {}) {
    auto item = fw::New<CountingItem>();
    if (!title.isEmpty()) item->Title(title);
    if (!description.isEmpty()) item->Description(description);
    return item;
  }
  fw::Ref<CountingItem> AddItem(const QString& title = {}) {
    auto item = NewItem(title);
    sel->Add(item);
    return item;
  }
  // The selector's pixels at the scale factor (a paint).
  QImage Shot(double scale = 1) {
    kestova::test::EffectiveScale effective(scale);
    return sel->grab().toImage();
  }

  // Points and pixels coincide unless a test asks for a scale.
  kestova::test::EffectiveScale scale_{1};
  Probe* sel = nullptr;
};

}  // namespace panelselectortest
