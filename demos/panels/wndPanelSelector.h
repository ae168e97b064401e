#pragma once
// The demonstration window of the panel selector: three selectors of one
// picture each way. panelHorzLarge, across the top, shows four plain tiles
// in the selector's own rendering, takes the focus (the arrow keys move its
// selection) and slides its marker evenly over 250 ms. panelHorz, at the
// bottom left, draws two tiles partly itself: a magenta-to-cyan tile with
// a restyled title, description and icon, and a purple one with two drawn
// buttons whose presses are reported in a message. panelVert, at the bottom
// right, stacks three tiles that show one background picture covering,
// fitted and stretched. The lower two slide their markers over 750 ms, with
// a bounce and with an overshoot.

#include "app/shell/windowProductDemo.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"

#include <QPointer>

#include <cstdint>
#include <vector>

class KestovaPanelSelector;
class KestovaPanelSelectorItem;

namespace fw {
class Graphics;
enum class Locks : uint8_t;
}  // namespace fw

class wndPanelSelector : public windowProductDemo {
 public:
  // Designed size, before the demonstration header is added.
  static constexpr int kDesignWidth = 992;
  static constexpr int kDesignHeight = 738;
  // The height of the button strip on panelHorz's second tile.
  static constexpr double kButtonStrip = 45;

  explicit wndPanelSelector(const fw::Ref<fw::DatabaseRow>& product);
  ~wndPanelSelector() override;

  KestovaPanelSelector* panelVert() const { return panelVert_; }
  KestovaPanelSelector* panelHorz() const { return panelHorz_; }
  KestovaPanelSelector* panelHorzLarge() const { return panelHorzLarge_; }

  // The two drawn buttons of panelHorz's second tile, in its points, as it
  // was last drawn: left, then right; empty before the first drawing.
  const std::vector<fw::Rect>& buttonBounds() const { return buttonBounds_; }

 private:
  using ItemRef = fw::Ref<KestovaPanelSelectorItem>;

  KestovaPanelSelector* addSelector(const QString& name, int left, int top, int width, int height, fw::Locks locks);

  void panelVertOpening();
  void panelHorzOpening();
  void panelHorzLargeOpening();
  bool panelHorzPaintItemBackground(KestovaPanelSelector& sender, fw::Graphics& g, const ItemRef& item);
  bool panelHorzDrawItemTitle(KestovaPanelSelector& sender, fw::Graphics& g, const ItemRef& item);
  bool panelHorzDrawItemDescription(KestovaPanelSelector& sender, fw::Graphics& g, const ItemRef& item);
  bool panelHorzDrawItemIcon(KestovaPanelSelector& sender, fw::Graphics& g, const ItemRef& item);
  bool panelHorzItemPressed(KestovaPanelSelector& sender, const ItemRef& item, const fw::Point& point);

  QPointer<KestovaPanelSelector> panelVert_;
  QPointer<KestovaPanelSelector> panelHorz_;
  QPointer<KestovaPanelSelector> panelHorzLarge_;
  std::vector<fw::Rect> buttonBounds_;
};
