#pragma once
// KestovaLayoutCanvas: a canvas whose picture keeps in proportion when the
// canvas changes size. It remembers its size when it opens; every paint
// compares the current size with that one, draws Backdrop scaled by the
// resulting ratio in the DrawingMode, then lets the owner draw through Paint:
// with ScalePaintEvent on, at the opening size into a picture the canvas
// then scales the same way; with it off, at full size with the two ratios
// handed over. It derives its ratio from its own size only, so it behaves
// alike whoever resizes it (a KestovaLayout changes only its bounds).
//
// No input of its own; keys and focus go to the owner's handlers as for any
// canvas.

#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"
#include "framework/graphics/Picture.h"

#include <optional>
#include <vector>

namespace fw {
class Graphics;
}

class KestovaLayoutCanvas : public KestovaSuite::BaseCanvas {
 public:
  // How the ratios combine and where the backdrop and the scaled output go.
  // Any other value draws neither (the owner's unscaled output still shows).
  enum class DrawingModes : int { Fit = 0, Fill = 1, Stretch = 2, Tile = 3, StretchBackdrop = 4 };

  KestovaLayoutCanvas() = default;

  // ---- Events --------------------------------------------------------------------
  // (Opening is the control's: raised once the opening size is known.)
  // The owner's drawing: into an offscreen picture of the opening size with
  // ratios 1.0 when ScalePaintEvent is on (the canvas's current size for
  // StretchBackdrop), of the current size with the ratios when it is off.
  fw::Event<void(fw::Graphics& g, const std::vector<fw::Rect>& areas, fw::Size originalSize,
                 double widthRatio, double heightRatio)>
      Paint;
  bool IsEventImplemented(const QString& name) const;

  // ---- Properties -------------------------------------------------------------------
  // Off: neither ratio goes below 1.
  bool AllowSizeReduction() const { return allowSizeReduction_; }
  void AllowSizeReduction(bool on) { setProperty(allowSizeReduction_, on); }
  // This canvas's own picture; the framework canvas's backdrop stays unset.
  const fw::Ref<fw::Picture>& Backdrop() const { return backdrop_; }
  void Backdrop(fw::Ref<fw::Picture> picture) { setProperty(backdrop_, std::move(picture)); }
  DrawingModes DrawingMode() const { return drawingMode_; }
  void DrawingMode(DrawingModes mode) { setProperty(drawingMode_, mode); }
  bool ScalePaintEvent() const { return scalePaintEvent_; }
  void ScalePaintEvent(bool on) { setProperty(scalePaintEvent_, on); }
  // The size at opening; empty before.
  const std::optional<fw::Size>& OriginalSize() const { return originalSize_; }

  // ---- Geometry --------------------------------------------------------------------
  // The two ratios a paint uses for a canvas of this size.
  struct Ratios {
    double width = 1;
    double height = 1;
  };
  Ratios CurrentRatios() const;
  // Where a picture of nominal size w x h goes in an area of areaWidth x
  // areaHeight under a mode: one rectangle per copy, in drawing order.
  static std::vector<fw::Rect> Placements(DrawingModes mode, double w, double h, double areaWidth,
                                          double areaHeight);

 protected:
  void onOpening() override;
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;

 private:
  fw::Ref<fw::Picture> offscreen(double width, double height) const;
  static void drawByMode(fw::Graphics& g, const fw::Ref<fw::Picture>& picture, DrawingModes mode,
                         double w, double h);

  bool allowSizeReduction_ = true;
  fw::Ref<fw::Picture> backdrop_;
  DrawingModes drawingMode_ = DrawingModes::Fit;
  bool scalePaintEvent_ = true;
  std::optional<fw::Size> originalSize_;
};
