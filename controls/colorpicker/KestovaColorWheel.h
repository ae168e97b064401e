#pragma once
// KestovaColorWheel: a colour wheel to pick from. The disc is nearly white
// at the centre and runs through the hues towards the rim (red at the
// right, counter-clockwise through yellow, green, cyan, blue and magenta);
// it is centred and spans the shorter side of the control.
//
// Input, gesture by gesture:
//  - press on the disc: taken (off the disc, or on its soft rim, it is
//    refused); the pointer becomes a dot of the colour last picked;
//  - drag on the disc: the pixel under the pointer becomes the colour,
//    the dot takes it and Changed carries it (at every step, also for the
//    same colour); a drag off the disc shows the standard pointer and picks
//    nothing until the pointer comes back;
//  - release: standard pointer; a cross marks the last picked point.
// A press and release alone pick nothing. The owner cannot set a colour:
// the wheel shows only what the user picked.

#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "framework/core/Color.h"
#include "framework/core/Event.h"
#include "framework/core/Geometry.h"

#include <optional>

namespace fw {
class Picture;
}  // namespace fw

class KestovaColorWheel : public KestovaSuite::BaseCanvas {
 public:
  KestovaColorWheel();
  ~KestovaColorWheel() override;

  fw::Event<void(fw::Color color)> Changed;

  // The channels of the wheel sample at (x, y) from the centre (y upward)
  // of a wheel of the radius, before the colour saturates them: 0 to 510
  // inside the circle; 0 outside it and for radius 0.
  struct Channels {
    int red = 0, green = 0, blue = 0;
  };
  static Channels Sample(int radius, int x, int y);
  // The wheel picture of a control of width x height points at the scale:
  // a square of trunc(min(width, height) * scale) pixels, transparent
  // outside the disc; Nil when it would have no pixel.
  static fw::Ref<fw::Picture> DrawWheel(int width, int height, double scale);

 protected:
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;
  bool onMouseDown(double x, double y) override;
  void onMouseDrag(double x, double y) override;
  void onMouseUp(double x, double y) override;
  // The press ended without its release (see fw::DesktopUIControl::onPressLost).
  void onPressLost() override;

 private:
  // The background, frame and disc at device pixels (what picking reads),
  // and the hit map (black where the disc is fully opaque), both over the
  // control's picture area; made on demand for the size and scale, so a
  // press works before any paint.
  struct Composition {
    KestovaSuite::PictureArea area;
    fw::Ref<fw::Picture> image;
    fw::Ref<fw::Picture> map;
  };
  const Composition& composition() const;
  Composition compose() const;
  bool inWheel(int bx, int by) const;
  // The composed pixel at (bx, by) of the control's pixels, inside its area.
  fw::Color pixelAt(int bx, int by) const;

  fw::Color currentColor_;
  bool isMouseDown_ = false;
  std::optional<fw::Point> wheelPosition_;  // the last pick, in points
  mutable KestovaSuite::LayoutCache<Composition> composition_;
};
