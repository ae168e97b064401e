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
#include <QStringList>

#include <vector>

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
  using KestovaPanelSelector::getItemScrollPosition;
  using KestovaPanelSelector::isDragging;
  using KestovaPanelSelector::isMouseOver;
  using KestovaPanelSelector::itemFromPoint;
  using KestovaPanelSelector::onAnimationProgress;
  // Qt delivers no pointer events to a disabled widget; tests reach the
  // handlers directly.
  using KestovaPanelSelector::onKeyDown;
  using KestovaPanelSelector::onKeyUp;
  using KestovaPanelSelector::onMouseExit;
  using KestovaPanelSelector::onMouseMove;
  using KestovaPanelSelector::onMouseWheel;
  using KestovaPanelSelector::onPointerUp;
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

// A strip of equal tiles, laid out, with the selection changes counted.
class StripTest : public PanelSelectorTest {
 protected:
  // n tiles 100 points long in a view 300 points long (horizontal: 300 x
  // 100, vertical: 100 x 300), laid out by a paint; the strip overflows
  // from four tiles on.
  void Strip(int n, Orientations orientation = Orientations::Horizontal, int gap = 0) {
    if (orientation == Orientations::Horizontal) Make(300, 100);
    else Make(100, 300);
    // No margin: control and strip coordinates coincide (the view keeps its size).
    sel->Padding(0);
    sel->Width(sel->Width() - 10);
    sel->Height(sel->Height() - 10);
    sel->Orientation(orientation);
    sel->PanelPadding(gap);
    for (int i = 0; i < n; ++i) {
      auto item = NewItem(QString(QChar('A' + i)));
      item->SizeType(Item::Sizes::Fixed);
      item->SizeValue(QStringLiteral("100"));
      sel->Add(item);
      tiles.push_back(item);
    }
    sel->SelectionChanged = [this] { ++changes; };
    Open();
    Shot();
  }
  // The names in the engine's queue, keyframes as "|".
  QStringList Queue() const {
    QStringList names;
    if (!sel->animator()) return names;
    for (int64_t i = 0; i < sel->animator()->OperationCount(false); ++i) {
      const auto entry = sel->animator()->Operation(i);
      names << (fw::As<KestovaAnimatorKeyframe>(entry) ? QStringLiteral("|") : entry->Name());
    }
    return names;
  }
  fw::Ref<KestovaAnimatorOperation> Op(int64_t index) const {
    return fw::As<KestovaAnimatorOperation>(sel->animator()->Operation(index));
  }
  double MarkerAt() const { return sel->markerSpan() ? sel->markerSpan()->position : -1; }
  bool Playing() const {
    return sel->animator() && sel->animator()->State() == KestovaAnimator::States::Playing;
  }

  std::vector<ItemRef> tiles;
  int changes = 0;
};

}  // namespace panelselectortest
