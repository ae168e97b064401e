#pragma once
// KestovaUIControl: the base of the suite's gesture-aware canvas controls. It
// takes over the framework's MouseDown, MouseDrag and MouseUp and turns them
// into pointer events, hands Opening and Paint on, and raises Resized right
// after a Paint at a new size. It draws nothing and caches nothing.
//
// Gestures (times from the framework clock, all comparisons strict):
//   PointerDown       every press; True declines it: nothing else follows for
//                     that press and the press records stay as they were.
//   PointerDrag       each move more than 10 points (straight-line distance)
//                     from where the press went down; True makes the press a
//                     drag (the last such event decides). The first one
//                     cancels the long press.
//   PointerLongPress  1000 ms after the press, at the down position, while
//                     the button is held and no drag has happened.
//   PointerUp         every release of a taken press; True ends its handling.
//   PointerDoublePress  a release less than 500 ms after the previous taken
//                     press went down (wherever and however that press went),
//                     when this press is no drag.
//   PointerPress      otherwise, a release less than 1000 ms after this press
//                     went down, when it is no drag.
// A release off the control (beside it, out of the window) is no press and
// no double press: PointerUp alone reports it, so a drag still ends there,
// and the press is taken back, as every control of the library does.
// A press lost before its release (the control disabled, hidden or covered
// by a modal, its window deactivated: the framework's onPressLost) raises
// none of these: the long press is cancelled, the press is forgotten (the
// next press is no double press with it) and onPointerLost lets the control
// take its gesture back.
// Every event of a press reports Right when the press was a contextual click
// (the right button), else Left. The point an event receives is the one
// object of its press (or release): PointerDown, PointerLongPress and the
// down position share one, PointerUp and PointerPress another, so a handler
// that changes it changes what later events of the same press report.
//
// Subclasses take events over by overriding the on<Event> hooks below; the
// framework's mouse, Opening and Paint hooks are closed to them. Every other
// framework event (MouseMove, MouseWheel, keys, focus, DoublePressed ...)
// reaches them unchanged.
//
// The class also carries three drawing utilities callable without a control:
// BitmapForCaching, ColorizeImage and DrawGradient.

#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "framework/core/Color.h"
#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace fw {
class Graphics;
class Picture;
}  // namespace fw

class KestovaUIControl : public KestovaSuite::BaseCanvas {
 public:
  // Which kind of press an event belongs to.
  enum class MouseButtons : int64_t {
    Left = 0,   // an ordinary press
    Right = 1,  // a contextual press (right button)
  };

  // The gesture events a control can withhold (see Withhold).
  enum class GestureEvents : uint32_t {
    None = 0,
    PointerDown = 1u << 0,
    PointerDrag = 1u << 1,
    PointerUp = 1u << 2,
    PointerPress = 1u << 3,
    PointerDoublePress = 1u << 4,
    PointerLongPress = 1u << 5,
    Paint = 1u << 6,
    Resized = 1u << 7,
    Pointer = PointerDown | PointerDrag | PointerUp | PointerPress | PointerDoublePress |
              PointerLongPress,
  };

  // Distances and times of the gestures.
  static constexpr double kDragDistance = 10;         // points; a drag is farther
  static constexpr int kLongPressMilliseconds = 1000;  // also the limit of a press
  static constexpr double kDoublePressMilliseconds = 500;

  KestovaUIControl();
  ~KestovaUIControl() override;

  // ---- Events -----------------------------------------------------------------
  // Opening is the framework's, raised before the size is recorded (a size
  // set in it counts as the control's first size).
  // Paint: the Graphics to draw into (the areas to redraw are not handed on).
  fw::Event<void(fw::Graphics& g)> Paint;
  fw::Event<void(fw::Point& position, MouseButtons button)> PointerDoublePress;
  fw::Event<bool(fw::Point& position, MouseButtons button)> PointerDown;
  fw::Event<bool(fw::Point& position)> PointerDrag;
  fw::Event<void(fw::Point& position, MouseButtons button)> PointerLongPress;
  fw::Event<void(fw::Point& position, MouseButtons button)> PointerPress;
  fw::Event<bool(fw::Point& position, MouseButtons button)> PointerUp;
  // After a Paint whose Graphics had another size than the one last
  // recorded. A control that rebuilds a cached picture here asks for a new
  // paint itself.
  fw::Event<void()> Resized;

  // ---- Drawing utilities ------------------------------------------------------
  // A new transparent picture for drawing width x height points. When the
  // control is on a window, the window's picture for trunc(width) x
  // trunc(height) points at its scale (the scale argument is not used);
  // otherwise trunc(width * scale.X) x trunc(height * scale.Y) pixels with
  // resolution 72 x scale and its Graphics scaled to match. Without a
  // window and without a scale: NilObjectException.
  static fw::Ref<fw::Picture> BitmapForCaching(double width, double height,
                                               std::optional<fw::Point> scale,
                                               const fw::DesktopUIControl* canvas);
  // A new picture the size and resolution of the source, filled with the
  // colour wherever the source is visible and as transparent as the source
  // everywhere (the colour's own alpha does not survive). Nil for Nil.
  static fw::Ref<fw::Picture> ColorizeImage(const fw::Ref<fw::Picture>& source, fw::Color color);
  // Fills all of g with a linear gradient from the start colour to the end
  // colour, top to bottom when vertical, else left to right. g's brush and
  // other settings are as before afterwards.
  static void DrawGradient(fw::Graphics& g, fw::Color startColor, fw::Color endColor,
                           bool vertical);

 protected:
  // Declares gesture events this control keeps to itself: their default
  // hooks raise nothing and answer False (a press goes on as unhandled).
  using fw::DesktopCanvas::Withhold;
  void Withhold(GestureEvents events) {
    gestureWithheld_ = GestureEvents(uint32_t(gestureWithheld_) | uint32_t(events));
  }
  bool Withholds(GestureEvents event) const {
    return (uint32_t(gestureWithheld_) & uint32_t(event)) != 0;
  }
  using fw::DesktopCanvas::Withholds;
  // Hooks that raise this control's events; override to take one over.
  virtual void onControlOpening() { Opening(); }
  virtual void onControlPaint(fw::Graphics& g) {
    if (!Withholds(GestureEvents::Paint)) Paint(g);
  }
  virtual void onPointerDoublePress(fw::Point& position, MouseButtons button) {
    if (!Withholds(GestureEvents::PointerDoublePress)) PointerDoublePress(position, button);
  }
  virtual bool onPointerDown(fw::Point& position, MouseButtons button) {
    return !Withholds(GestureEvents::PointerDown) && PointerDown(position, button);
  }
  virtual bool onPointerDrag(fw::Point& position) {
    return !Withholds(GestureEvents::PointerDrag) && PointerDrag(position);
  }
  virtual void onPointerLongPress(fw::Point& position, MouseButtons button) {
    if (!Withholds(GestureEvents::PointerLongPress)) PointerLongPress(position, button);
  }
  virtual void onPointerPress(fw::Point& position, MouseButtons button) {
    if (!Withholds(GestureEvents::PointerPress)) PointerPress(position, button);
  }
  virtual bool onPointerUp(fw::Point& position, MouseButtons button) {
    return !Withholds(GestureEvents::PointerUp) && PointerUp(position, button);
  }
  virtual void onResized() {
    if (!Withholds(GestureEvents::Resized)) Resized();
  }
  // The press ended without its release (see above): the control drops
  // what the gesture began (a drag, its marker, a pressed look) and raises
  // nothing. Nothing here.
  virtual void onPointerLost() {}

  // The framework's events, taken over.
  void onOpening() final;
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) final;
  bool onMouseDown(double x, double y) final;
  void onMouseDrag(double x, double y) final;
  void onMouseUp(double x, double y) final;
  void onPressLost() final;

 private:
  // One tracked press. The points are shared with the events (see above).
  struct PressRecord {
    double downTime = 0;  // framework clock, microseconds
    std::shared_ptr<fw::Point> downPos;
    bool isDrag = false;
    std::shared_ptr<fw::Point> upPos;  // set at a release that may be a press
  };

  MouseButtons button() const { return isRightClick_ ? MouseButtons::Right : MouseButtons::Left; }
  void cancelLongPress();
  void longPressDelegate();
  void pressDelegate();

  GestureEvents gestureWithheld_ = GestureEvents::None;
  bool isRightClick_ = false;
  std::optional<fw::Size> lastSize_;
  std::shared_ptr<fw::Point> longPressPosition_;
  std::optional<PressRecord> pointerData_;      // the current press
  std::optional<PressRecord> pointerLastData_;  // the tracked press before it
};

constexpr KestovaUIControl::GestureEvents operator|(KestovaUIControl::GestureEvents a,
                                                   KestovaUIControl::GestureEvents b) {
  return KestovaUIControl::GestureEvents(uint32_t(a) | uint32_t(b));
}
