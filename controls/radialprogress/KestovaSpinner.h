#pragma once
// KestovaSpinner: an activity indicator that animates its Icon inside an
// optional rounded background and border. AnimationType picks the motion:
// the icon spins, pulses (grows while fading out), bounces, glows, or flips
// about its vertical or horizontal axis.
//
// The owner drives it with Start and Stop only. Start does nothing without
// an Icon or while running; Stop lets the running operation end at the
// animator's next tick and keeps the time it had left, which the next cycle
// then takes. A Start while stopping runs once the stop has completed. A
// completed single press raises Pressed (any button); no other input
// reaches the owner. Closing ends the animation for good: a spinner that
// was started lets go of its animator and its Icon before raising Closing.
//
// Every paint draws the frame of the current type at the current value,
// whether or not an animation runs; nothing is cached between frames but
// the flips' shading silhouette (per source picture, made again once the
// picture is drawn into).

#include "foundation/base/KestovaAnimator.h"
#include "foundation/base/KestovaUIControl.h"
#include "framework/core/Color.h"
#include "framework/core/Event.h"
#include "framework/core/Ref.h"
#include "framework/graphics/ColorGroup.h"

#include <cstdint>
#include <memory>

namespace fw {
class Graphics;
class Picture;
}  // namespace fw

class KestovaSpinner : public KestovaUIControl {
 public:
  enum class AnimationTypes : int64_t {
    Spin = 0, Pulse = 1, Bounce = 2, Glow = 3, FlipHorizontal = 4, FlipVertical = 5 };

  KestovaSpinner();
  ~KestovaSpinner() override;

  // ---- Events (Closing is the framework's, raised after the animation is let go) ----
  fw::Event<void()> Pressed;

  // ---- Properties -----------------------------------------------------------------
  // Milliseconds of one cycle; taken by the next operation built.
  int64_t AnimationLength() const { return animationLength_; }
  void AnimationLength(int64_t ms) { animationLength_ = ms; }
  // Painted from the next paint; a running operation plays to its end first.
  int64_t AnimationType() const { return animationType_; }
  void AnimationType(int64_t t) { animationType_ = t; }
  void AnimationType(AnimationTypes t) { AnimationType(int64_t(t)); }
  // Nil: no background.
  const fw::Ref<fw::ColorGroup>& BackgroundColor() const { return backgroundColor_; }
  void BackgroundColor(fw::Ref<fw::ColorGroup> c) { setProperty(backgroundColor_, std::move(c)); }
  // Nil: no border.
  const fw::Ref<fw::ColorGroup>& BorderColor() const { return borderColor_; }
  void BorderColor(fw::Ref<fw::ColorGroup> c) { setProperty(borderColor_, std::move(c)); }
  // Points; corner width and height of background and border.
  double BorderRadius() const { return borderRadius_; }
  void BorderRadius(double r) { setProperty(borderRadius_, r); }
  // Points; the border's pen, also kept free around an automatic icon box.
  int64_t BorderSize() const { return borderSize_; }
  void BorderSize(int64_t s) { setProperty(borderSize_, s); }
  // Draws the icon's dark shape in the icon colour.
  bool ColorizeIcon() const { return colorizeIcon_; }
  void ColorizeIcon(bool on) { setProperty(colorizeIcon_, on); }
  // Nil: nothing animates and nothing is drawn but background and border.
  const fw::Ref<fw::Picture>& Icon() const { return icon_; }
  void Icon(fw::Ref<fw::Picture> p) { icon_ = std::move(p); }
  // Nil: the accent colour.
  const fw::Ref<fw::ColorGroup>& IconColor() const { return iconColor_; }
  void IconColor(fw::Ref<fw::ColorGroup> c) { setProperty(iconColor_, std::move(c)); }
  // Points, the side of a square icon box; negative: the control less the inset.
  int64_t IconSize() const { return iconSize_; }
  void IconSize(int64_t s) { iconSize_ = s; }
  // Runs spin and pulse downward and the flips upward.
  bool Reverse = true;

  // ---- Animation -------------------------------------------------------------------
  virtual void Start();
  virtual void Stop();

  // ---- State and helpers, public for tests and benchmarks ------------------------------
  // The value the painters draw.
  double CurrentValue() const { return currentValue_; }
  // Milliseconds the next cycle takes after a stop; -1: none.
  int64_t RemainingTime() const { return remainingTime_; }
  // No animation runs (or is being stopped).
  bool IsStopped() const { return stopped_; }
  // The operation in play, Nil when none.
  fw::Ref<KestovaAnimatorOperation> RunningOperation() const;
  // The next operation for AnimationType after the previous one (Nil at a
  // start); Nil for a type outside the six.
  fw::Ref<KestovaAnimatorOperation> NextOperation(const fw::Ref<KestovaAnimatorOperation>& previous) const;
  // A new width x height picture of the source turned by progress / 100 of
  // a full turn about its vertical (H) or horizontal (V) middle axis, in
  // perspective; blank where the turned side is under 1 pixel.
  static fw::Ref<fw::Picture> PerspectiveFlipH(const fw::Ref<fw::Picture>& source, int width, int height,
                                               double progress);
  static fw::Ref<fw::Picture> PerspectiveFlipV(const fw::Ref<fw::Picture>& source, int width, int height,
                                               double progress);

 protected:
  void onControlPaint(fw::Graphics& g) override;
  void onPointerPress(fw::Point& position, MouseButtons button) override;
  void onResized() override;
  void onScaleFactorChanged(double factor) override;
  void onClosing() override;
  // Sets the drawn value (the animation sets it at each step).
  void currentValue(double v) { currentValue_ = v; }

 private:
  struct Box {
    double width = 0;
    double height = 0;
  };
  // The icon box in g: IconSize square, else g less the inset on each side.
  Box iconBox(const fw::Graphics& g) const;
  fw::Color iconColour() const;
  // A picture of width x height points at g's scale; Nil under 1 point.
  fw::Ref<fw::Picture> bitmap(double width, double height, const fw::Graphics& scaleOf) const;
  // The icon stretched over the whole of g.
  void drawIcon(fw::Graphics& g) const;
  // P becomes the icon's dark shape in the icon colour.
  void silhouette(const fw::Ref<fw::Picture>& p) const;

  void drawSpin(fw::Graphics& g) const;
  void drawPulse(fw::Graphics& g) const;
  void drawBounce(fw::Graphics& g) const;
  void drawGlow(fw::Graphics& g) const;
  void drawFlip(fw::Graphics& g, bool horizontal) const;

  void onAnimProgress(const fw::Ref<KestovaAnimatorOperation>& op, double percent, double value);
  void onAnimComplete(const fw::Ref<KestovaAnimatorOperation>& op);
  void onQueueEmptied();

  int64_t animationLength_ = 2500;
  int64_t animationType_ = 0;
  fw::Ref<fw::ColorGroup> backgroundColor_;
  fw::Ref<fw::ColorGroup> borderColor_;
  double borderRadius_ = 0;
  int64_t borderSize_ = 0;
  bool colorizeIcon_ = false;
  fw::Ref<fw::Picture> icon_;
  fw::Ref<fw::ColorGroup> iconColor_;
  int64_t iconSize_ = -1;

  fw::Ref<KestovaAnimator> animator_;
  double currentValue_ = 0;
  bool stopped_ = true;
  bool isStopping_ = false;
  bool isWaitingToStop_ = false;
  // A start held during a stop, made once the stopping tick has ended (the
  // animator ends everything queued during that tick).
  bool startAfterTick_ = false;
  int64_t remainingTime_ = -1;
};
