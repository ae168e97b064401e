#pragma once
// KestovaColorPickerTabBar: the strip of five icon tabs above the colour
// window's pages (recent, named and system colours, wheel, spectrum); tab
// index and page index are the same number. Icons only, tinted in the
// system's text colour; the selected tab has a rounded fill behind its icon.
//
// Input: a press is taken; its release selects the tab under the pointer
// (only x counts; the edge two tabs share belongs to the left one), redraws
// and raises Changed with the index, also when it did not change. A release
// beside the tabs changes nothing and raises nothing. Tab 0 is selected at
// first.

#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "framework/core/Color.h"
#include "framework/core/Event.h"
#include "framework/core/Geometry.h"

#include <cstdint>
#include <vector>

namespace fw {
class Picture;
}  // namespace fw

class KestovaColorPickerTabBar : public KestovaSuite::BaseCanvas {
 public:
  static constexpr int kTabCount = 5;

  KestovaColorPickerTabBar();
  ~KestovaColorPickerTabBar() override;

  fw::Event<void(int64_t index)> Changed;

  // Where the tabs are, in device pixels: each tab's rectangle (from the top
  // edge to pad pixels below the bottom, so only its upper corners show
  // rounded) and the top-left corner of its icon.
  struct Layout {
    double pad = 0;
    std::vector<fw::Rect> bounds;
    std::vector<fw::Point> icons;
  };
  const Layout& TabLayout() const { return layout(); }
  // The side of tab i's icon at the scale factor: 12 pixels up to 1.5, else
  // 24 (the wheel 25).
  static int IconSide(int index, double scale);
  // The icon of tab i at its side for the scale, in the tint.
  static fw::Ref<fw::Picture> DrawIcon(int index, double scale, fw::Color tint);

 protected:
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;
  bool onMouseDown(double x, double y) override;
  void onMouseUp(double x, double y) override;
  int64_t selectedIndex() const { return selectedIndex_; }

 private:
  const Layout& layout() const { return layout_.Get(*this, [&] { return computeLayout(); }); }
  Layout computeLayout() const;
  // The tab at x in device pixels, or -1.
  int64_t itemFromX(int px) const;
  // The tinted icons for the scale factor, made when it changes; the tint
  // is the text colour at that moment.
  const std::vector<fw::Ref<fw::Picture>>& icons() const;
  fw::Ref<fw::Picture> compose() const;

  int64_t selectedIndex_ = 0;
  mutable KestovaSuite::LayoutCache<Layout> layout_;
  mutable KestovaSuite::PictureCache picture_;
  mutable std::vector<fw::Ref<fw::Picture>> icons_;
  mutable double iconScale_ = 0;
};
