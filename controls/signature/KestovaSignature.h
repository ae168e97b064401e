#pragma once
// KestovaSignature: a pad on which the user signs with the mouse. The
// strokes are one list of points in control points, a Nil entry ending each
// stroke; they are drawn in the pen colour over the background with an
// optional signing guide (an "X" and a line near the bottom) and a border,
// and exported as a picture (toPicture) or a JPEG data address (toBASE64).
//
// Capture: with Methods::Timer a press records its point and a 1 ms timer
// records the last drag position while the button is down; with
// Methods::DragEvent each drag that moves on both axes records its point.
// A release ends the stroke and raises Changed; so does Clear. A press lost
// before its release (the pad disabled, hidden or covered by a modal, its
// window deactivated) takes its stroke back and raises nothing. No keys.
//
// The drawing is cached at the screen's scale factor and redrawn only when
// the strokes or an appearance property change.

#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "framework/core/Color.h"
#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"

#include <QString>

#include <optional>
#include <vector>

namespace fw {
class Graphics;
class Picture;
class Timer;
}  // namespace fw

class KestovaSignature : public KestovaSuite::BaseCanvas {
 public:
  enum class Methods { Timer = 0, DragEvent = 1 };

  KestovaSignature();
  ~KestovaSignature() override;

  // ---- Properties -----------------------------------------------------------------
  fw::Color BackgroundColor() const { return backgroundColor_; }
  void BackgroundColor(fw::Color c) { setProperty(backgroundColor_, c); }
  fw::Color BorderColor() const { return borderColor_; }
  void BorderColor(fw::Color c) { setProperty(borderColor_, c); }
  // Governs the next press and drag; nothing is drawn differently.
  Methods CaptureMethod() const { return captureMethod_; }
  void CaptureMethod(Methods m) { captureMethod_ = m; }
  bool DrawGuide() const { return drawGuide_; }
  void DrawGuide(bool on) { setProperty(drawGuide_, on); }
  fw::Color GuideColor() const { return guideColor_; }
  void GuideColor(fw::Color c) { setProperty(guideColor_, c); }
  fw::Color PenColor() const { return penColor_; }
  void PenColor(fw::Color c) { setProperty(penColor_, c); }
  // Ink and border width in pixels of the picture; 0 or less is the scale
  // factor, truncated.
  int PenSize() const { return penSize_; }
  void PenSize(int size) { setProperty(penSize_, size); }

  // ---- Methods --------------------------------------------------------------------
  // Empties the drawing and raises Changed.
  virtual void Clear();
  // The drawing at the control's scale factor, trunc(Width * s) x
  // trunc(Height * s) pixels; transparent where nothing is drawn. The paint
  // shows the pad through it (with the background, the border, DrawGuide
  // and PenColor), unless the pad is too large for one picture.
  virtual fw::Ref<fw::Picture> toPicture(bool fillBackground, bool drawBorder, bool drawGuide, fw::Color ink);
  // "data:image/jpeg;base64," and the drawing as JPEG, always with the
  // background, border, guide and black ink (through toPicture); on one
  // line.
  virtual QString toBASE64();

  // ---- Events ---------------------------------------------------------------------
  // After every release of the mouse button and every Clear.
  fw::Event<void()> Changed;

 protected:
  // The strokes as recorded: Nil ends a stroke.
  using Stroke = std::vector<std::optional<fw::Point>>;
  const Stroke& points() const { return points_; }

  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;
  bool onMouseDown(double x, double y) override;
  void onMouseDrag(double x, double y) override;
  void onMouseUp(double x, double y) override;
  void onPressLost() override;

 private:
  // The drawing into picture, drawn in the control's own pixels.
  void drawInto(const fw::Ref<fw::Picture>& picture, bool fillBackground, bool drawBorder, bool drawGuide,
                fw::Color ink) const;

  void sample();
  void append(double x, double y);

  Stroke points_;
  // Where the stroke being drawn began in points_: a stroke whose press is
  // lost is taken out from there.
  size_t strokeStart_ = 0;
  bool isMouseDown_ = false;
  double lastX_ = 0, lastY_ = 0;
  fw::Ref<fw::Timer> tmrDraw_;

  fw::Color backgroundColor_;
  fw::Color borderColor_;
  Methods captureMethod_ = Methods::Timer;
  bool drawGuide_ = true;
  fw::Color guideColor_;
  fw::Color penColor_;
  int penSize_ = 0;
  KestovaSuite::PictureCache picture_;
};
