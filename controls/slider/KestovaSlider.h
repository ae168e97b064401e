#pragma once
// KestovaSlider: one integer value, or the low and high ends of an integer
// range, between Minimum and Maximum, drawn in one of nine styles.
//
// The slider is horizontal while lower than wide and vertical otherwise (a
// square one is vertical); Minimum is at the left or at the bottom.
// Input, gesture by gesture:
//  - press on a thumb and drag: the value follows the pointer over the
//    whole control (in a range, where the thumbs overlap the high one is
//    taken); drag reports more than 20 points outside are ignored;
//  - press on the track and hold: once held more than 10 ticks, a timer
//    steps the nearer value toward the pointer by SmallChange every 10 ms
//    while the pointer is over the control (a drag report more than 20
//    points outside pauses it until the pointer comes back);
//  - click on the track (released before any such step): one LargeChange
//    step toward the pointer;
//  - keys: none (KeyDown answers False).
// Every call of the Value, ValueLow, ValueHigh and Type setters raises
// ValueChange, also when the value stays the same. ShowValueInTooltip
// shows the value under the control while dragging.

#include "controls/slider/KestovaSliderDrawing.h"
#include "controls/slider/KestovaSliderStyles.h"
#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "framework/core/Color.h"
#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/core/Timer.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace fw {
class DesktopWindow;
class Graphics;
class Picture;
}  // namespace fw

class KestovaSlider : public KestovaSuite::BaseCanvas {
 public:
  enum class Styles : int64_t {
    IndieDark = 0, Soft = 1, AquaRound = 2, GraphiteRound = 3, AquaPoint = 4,
    GraphitePoint = 5, LightHandles = 6, ModernDark = 7, BlueSky = 8,
  };
  enum class Types : int64_t { Single = 0, Range = 1 };

  KestovaSlider();
  ~KestovaSlider() override;

  // ---- Events -----------------------------------------------------------------
  // Raised by every call of the Value, ValueLow, ValueHigh and Type setters.
  fw::Event<void()> ValueChange;

  // ---- Values -----------------------------------------------------------------
  // Maximum - Minimum stays at least 1. Raising Minimum may raise ValueLow;
  // lowering Maximum may lower ValueHigh (without ValueChange).
  int64_t Minimum() const { return minimum_; }
  void Minimum(int64_t v);
  int64_t Maximum() const { return maximum_; }
  void Maximum(int64_t v);
  // Clamped to Minimum..Maximum.
  int64_t Value() const { return value_; }
  void Value(int64_t v);
  // At most ValueHigh while ValueHigh is above 0, then at least Minimum.
  int64_t ValueLow() const { return valueLow_; }
  void ValueLow(int64_t v);
  // At least ValueLow, then at most Maximum.
  int64_t ValueHigh() const { return valueHigh_; }
  void ValueHigh(int64_t v);
  // The held-press step and the click step; stored as given.
  int64_t SmallChange() const { return smallChange_; }
  void SmallChange(int64_t v) { smallChange_ = v; }
  int64_t LargeChange() const { return largeChange_; }
  void LargeChange(int64_t v) { largeChange_ = v; }
  // Any value is stored; one outside the two types draws no thumb.
  Types Type() const { return type_; }
  void Type(Types v);

  // ---- Look -------------------------------------------------------------------
  // Any value is stored; one outside the nine draws nothing.
  Styles Style() const { return style_; }
  void Style(Styles v) { setProperty(style_, v, KestovaSuite::Dirty::Layout); }
  // True: every style's own colours; False: the five colours below.
  bool UseDefaultColors() const { return useDefaultColors_; }
  void UseDefaultColors(bool v) { setProperty(useDefaultColors_, v); }
  fw::Color SliderBGColor() const { return sliderBGColor_; }
  void SliderBGColor(fw::Color v) { setProperty(sliderBGColor_, v); }
  fw::Color SliderBorderColor() const { return sliderBorderColor_; }
  void SliderBorderColor(fw::Color v) { setProperty(sliderBorderColor_, v); }
  fw::Color TrackBGColor() const { return trackBGColor_; }
  void TrackBGColor(fw::Color v) { setProperty(trackBGColor_, v); }
  fw::Color TrackBorderColor() const { return trackBorderColor_; }
  void TrackBorderColor(fw::Color v) { setProperty(trackBorderColor_, v); }
  fw::Color ValueColor() const { return valueColor_; }
  void ValueColor(fw::Color v) { setProperty(valueColor_, v); }
  // Outlines the first thumb's hit rectangle in red.
  bool VisualTracking() const { return visualTracking_; }
  void VisualTracking(bool v) { setProperty(visualTracking_, v, KestovaSuite::Dirty::Repaint); }

  bool ShowValueInTooltip = false;
  // The pointer's last position over the control; empty after it left.
  std::optional<fw::Point> lastMousePosition;

  // ---- Styles -----------------------------------------------------------------
  virtual int64_t StyleCount() const { return 9; }
  // The style's name; empty outside 0..8.
  virtual QString StyleName(int64_t index) const;

  // ---- Geometry ---------------------------------------------------------------
  // The thumbs' hit rectangles in points, as the pointer sees them: the
  // first thumb (Value or ValueLow) at (SliderX, SliderY), the high thumb at
  // (SliderXHigh, SliderYHigh), both SliderW x SliderH. HasThumb is False
  // when the style draws no thumb (then nothing is hit).
  struct Thumbs {
    bool HasThumb = false;
    int64_t SliderX = 0, SliderY = 0, SliderW = 0, SliderH = 0;
    int64_t SliderXHigh = 0, SliderYHigh = 0;
  };
  const Thumbs& ThumbRects() const { return layout().points; }

  // The screen edges of a window as a platform call by name would give them;
  // nothing is looked up by name, and 0 is this platform's answer.
  static int64_t internal_GetTrueLeft(const fw::DesktopWindow*) { return 0; }
  static int64_t internal_GetTrueTop(const fw::DesktopWindow*) { return 0; }

 protected:
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;
  bool onMouseDown(double x, double y) override;
  void onMouseDrag(double x, double y) override;
  void onMouseUp(double x, double y) override;
  void onPressLost() override;
  // What a press leaves set, reset by its release and by its loss alike.
  void endPress();
  void onMouseEnter() override;
  void onMouseExit() override;
  void onMouseMove(double x, double y) override;

 private:
  struct Layout {
    int bufferWidth = 0, bufferHeight = 0;
    KestovaSliderDrawing::ThumbRects pixels;  // for the composition
    int64_t thumbCount = 0;                   // 0, 1 or 2
    Thumbs points;                            // for hit testing
  };
  const Layout& layout() const;
  Layout computeLayout() const;
  KestovaSliderStyles::SliderLook look() const;
  fw::Ref<fw::Picture> compose() const;
  bool horizontal() const { return Height() < Width(); }
  // A step of delta toward (x, y) on the track (its setters raise).
  void trackStep(int64_t delta, double x, double y);
  // One tick of a press held on the track: a SmallChange step toward the
  // pointer, once the press has been held more than 10 ticks.
  void repeatStep();
  void updateTooltip();
  void hideTooltip();

  int64_t minimum_ = 0, maximum_ = 100;
  int64_t value_ = 0, valueLow_ = 0, valueHigh_ = 0;
  int64_t smallChange_ = 0, largeChange_ = 20;
  Types type_ = Types::Single;
  Styles style_ = Styles::IndieDark;
  bool useDefaultColors_ = false;
  fw::Color sliderBGColor_, sliderBorderColor_, trackBGColor_, trackBorderColor_, valueColor_;
  bool visualTracking_ = false;

  // Press state.
  bool isMouseOver_ = false;
  bool mouseOnKnob_ = false, mouseOnKnobHigh_ = false;
  bool didSmallChange_ = false;
  int64_t mouseDownTicks_ = 0;
  double lastDragX_ = 0, lastDragY_ = 0;
  // A press held on the track repeats every 10 ms toward the last pointer
  // position that lay near the control (none: paused while it lies away),
  // on a timer: the interface thread never waits.
  fw::Ref<fw::Timer> repeat_;
  std::optional<fw::Point> repeatAt_;

  mutable KestovaSuite::LayoutCache<Layout> layout_;
  mutable KestovaSuite::PictureCache picture_;
};
