#pragma once
// KestovaColorSpectrum: a colour spectrum to pick from. The hues run from
// left to right through six stops (red, yellow, lime green, cyan, blue, red
// again); from top to bottom each hue runs from white through the full hue
// at mid-height to black.
//
// Input, gesture by gesture:
//  - press: taken (always); the pointer becomes a dot of the colour last
//    picked (black before the first pick); nothing is picked;
//  - drag inside the control (both edges included): the spectrum's colour
//    at the pixel under the pointer becomes the colour, the dot takes
//    it and Changed carries it (also for the same colour); a drag outside
//    does nothing; before the first paint there is nothing to pick from;
//  - release, or leaving the control: the standard pointer.
// The spectrum draws no marker, and the owner cannot set a colour into it.

#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "framework/core/Color.h"
#include "framework/core/Event.h"

#include <vector>

namespace fw {
class Picture;
}  // namespace fw

class KestovaColorSpectrum : public KestovaSuite::BaseCanvas {
 public:
  KestovaColorSpectrum();
  ~KestovaColorSpectrum() override;

  fw::Event<void(fw::Color color)> Changed;

  // The six stops, left to right.
  static std::vector<fw::Color> Stops();
  // The spectrum at w x h pixels: hue segments trunc(w / (stops - 1)) wide
  // (the columns right of them keep the last stop), a white overlay fading
  // out over the top trunc(h / 2) rows and a black one fading in over the
  // bottom trunc(h / 2). One stop fills the picture with it, none with
  // black; Nil for a side below 1. A segment or overlay of no pixels is
  // left out.
  static fw::Ref<fw::Picture> DrawSpectrum(const std::vector<fw::Color>& stops, int w, int h);
  // The colour of pixel (x, y) of DrawSpectrum(stops, w, h), worked out
  // without drawing; x and y are clamped to the picture.
  static fw::Color ColorAt(const std::vector<fw::Color>& stops, int w, int h, int x, int y);

 protected:
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;
  bool onMouseDown(double x, double y) override;
  void onMouseDrag(double x, double y) override;
  void onMouseUp(double x, double y) override;
  void onMouseExit() override;

 private:
  fw::Color currentColor_;
  mutable KestovaSuite::PictureCache picture_;
  // Set by the first paint: before it, a drag picks nothing.
  mutable bool painted_ = false;
};
