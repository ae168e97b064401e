// KestovaUIControl
//
//   1. Construction
//   2. Opening and Paint (resize detection)
//   3. Pointer gestures (press, drag, release, delayed calls)
//   4. Drawing utilities

#include "foundation/base/KestovaUIControl.h"

#include "framework/core/Exceptions.h"
#include "framework/core/System.h"
#include "framework/core/Timer.h"
#include "framework/graphics/Brushes.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/ui/Waiting.h"

#include <cmath>

namespace {
// The method key of the pending long-press call of a control.
constexpr std::string_view kLongPressKey = "KestovaUIControl.LongPress";
}  // namespace

// ---------------------------------------------------------------------------
// 1. Construction
// ---------------------------------------------------------------------------

KestovaUIControl::KestovaUIControl() = default;

KestovaUIControl::~KestovaUIControl() { cancelLongPress(); }

// ---------------------------------------------------------------------------
// 2. Opening and Paint
// ---------------------------------------------------------------------------

void KestovaUIControl::onOpening() {
  // The control's opening raises Opening, whose handler may close the window.
  onControlOpening();
  if (fw::Closed(this)) return;
  lastSize_ = fw::Size(Width(), Height());
}

void KestovaUIControl::onPaint(fw::Graphics& g, const std::vector<fw::Rect>&) {
  onControlPaint(g);
  // A resize shows here, after the frame at the new size; no timer watches.
  if (!lastSize_ || lastSize_->Width != g.Width() || lastSize_->Height != g.Height()) {
    lastSize_ = fw::Size(g.Width(), g.Height());
    onResized();
  }
}

// ---------------------------------------------------------------------------
// 3. Pointer gestures
// ---------------------------------------------------------------------------

void KestovaUIControl::cancelLongPress() {
  fw::Timer::CancelCallLater(static_cast<const QObject*>(this), kLongPressKey);
}

bool KestovaUIControl::onMouseDown(double x, double y) {
  if (Enabled() && AllowFocus()) SetFocus();
  isRightClick_ = fw::IsContextualClick();
  auto position = std::make_shared<fw::Point>(x, y);
  // A declined press leaves the records alone, so the next press measures
  // its double-press window against the last tracked one. A menu or a modal
  // window the press opens may close the window, and the control with it.
  const bool declined = onPointerDown(*position, button());
  if (fw::Closed(this)) return true;
  if (declined) return false;

  pointerLastData_ = pointerData_;
  pointerData_ = PressRecord{fw::System::Microseconds(), position, false, nullptr};
  longPressPosition_ = position;
  fw::Timer::CallLater(kLongPressMilliseconds, static_cast<const QObject*>(this), kLongPressKey,
                       [this] { longPressDelegate(); });
  return true;
}

void KestovaUIControl::onMouseDrag(double x, double y) {
  fw::Point position(x, y);
  if (!pointerData_ || !pointerData_->downPos) return;
  if (pointerData_->downPos->DistanceTo(position) <= kDragDistance) return;
  cancelLongPress();
  pointerData_->isDrag = true;
  const bool isDrag = onPointerDrag(position);
  if (fw::Closed(this)) return;
  if (!isDrag && pointerData_) pointerData_->isDrag = false;
}

void KestovaUIControl::onMouseUp(double x, double y) {
  cancelLongPress();
  auto position = std::make_shared<fw::Point>(x, y);
  const MouseButtons b = button();
  // Where the pointer was let go, whatever a handler makes of the point.
  const bool releasedOver = ContainsPoint(x, y);
  const bool taken = onPointerUp(*position, b);
  if (fw::Closed(this) || taken) return;
  // Released off the control: the press is taken back.
  if (!releasedOver) return;

  const double now = fw::System::Microseconds();
  if (pointerLastData_ && pointerData_ && !pointerData_->isDrag &&
      (now - pointerLastData_->downTime) / 1000.0 < kDoublePressMilliseconds) {
    onPointerDoublePress(*position, b);
    return;
  }
  if (!pointerData_) return;
  pointerData_->upPos = position;
  if (pointerData_->isDrag) return;
  if ((now - pointerData_->downTime) / 1000.0 < kLongPressMilliseconds) pressDelegate();
}

void KestovaUIControl::onPressLost() {
  cancelLongPress();
  // A press that never ended is no earlier press of the next.
  pointerData_.reset();
  longPressPosition_.reset();
  onPointerLost();
}

void KestovaUIControl::longPressDelegate() {
  // Held here: a handler may start a new press in a nested event loop.
  const std::shared_ptr<fw::Point> position = longPressPosition_;
  if (position) onPointerLongPress(*position, button());
}

void KestovaUIControl::pressDelegate() {
  if (!pointerData_ || !pointerData_->upPos) return;
  const std::shared_ptr<fw::Point> position = pointerData_->upPos;
  onPointerPress(*position, button());
}

// ---------------------------------------------------------------------------
// 4. Drawing utilities
// ---------------------------------------------------------------------------

fw::Ref<fw::Picture> KestovaUIControl::BitmapForCaching(double width, double height,
                                                        std::optional<fw::Point> scale,
                                                        const fw::DesktopUIControl* canvas) {
  if (canvas) {
    if (fw::DesktopWindow* window = canvas->Window())
      return window->BitmapForCaching(std::trunc(width), std::trunc(height));
  }
  if (!scale)
    throw fw::NilObjectException(
        QStringLiteral("BitmapForCaching needs a scale for a control that is on no window"));
  return fw::Picture::BitmapForCaching(width, height, scale->X, scale->Y);
}

fw::Ref<fw::Picture> KestovaUIControl::ColorizeImage(const fw::Ref<fw::Picture>& source,
                                                     fw::Color color) {
  if (!source) return nullptr;
  auto result = fw::New<fw::Picture>(source->Width(), source->Height());
  result->VerticalResolution(source->VerticalResolution());
  result->HorizontalResolution(source->HorizontalResolution());
  fw::Graphics& g = result->Graphics();
  g.DrawingColor(color);
  g.FillRectangle(0, 0, g.Width(), g.Height());
  // The source's mask becomes the alpha: its silhouette in one colour.
  result->ApplyMask(source->CopyMask());
  return result;
}

void KestovaUIControl::DrawGradient(fw::Graphics& g, fw::Color startColor, fw::Color endColor,
                                    bool vertical) {
  const fw::Point end = vertical ? fw::Point(0, g.Height()) : fw::Point(g.Width(), 0);
  auto brush = fw::New<fw::LinearGradientBrush>(
      fw::Point(0, 0), end, std::vector<fw::GradientStop>{{0.0, startColor}, {1.0, endColor}});
  g.SaveState();
  g.Brush(brush);
  g.FillRectangle(0, 0, g.Width(), g.Height());
  g.Brush(nullptr);
  g.RestoreState();
}
