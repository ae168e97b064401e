#pragma once
// What the scroll bar and the slider share: a native range control whose
// Value stays within MinimumValue .. MaximumValue (narrowing the range moves
// it in; a minimum above the maximum raises the maximum to it), stepped by
// LineStep (arrows, arrow keys) and PageStep (a click beside the thumb).
// ValueChanged follows every change of the value once, by the user or by
// code; setting the value it has raises nothing. Without AllowLiveScrolling
// a dragged thumb reports only when released. The control turns vertical or
// horizontal with its shape as each subclass says. A press on an arrow or
// beside the thumb steps again and again while the button is held; a press
// whose release cannot come (a modal window or a pop-up opened from
// ValueChanged, the control disabled or hidden, its window deactivated)
// ends there, as a press on any control does (DesktopUIControl.h, "A press
// lost"), and no step follows; a thumb held is let go at the value it
// last reported (ThumbReleased follows, as when Qt lets go of a disabled bar).
//
// ThumbHeld tells whether the user holds the thumb; ThumbReleased follows
// the release. A control that hides its bar a while after the last
// scrolling keeps it while the thumb is held, which is still scrolling
// (hiding a bar under the pressed pointer would end the drag), and counts
// its delay from the release: WaitFromThumbRelease and AnyThumbHeld below
// are that rule, for every such control.

#include "framework/ui/DesktopUIControl.h"

#include <functional>
#include <initializer_list>

class QAbstractSlider;

namespace fw {

class DesktopRangeControl : public DesktopUIControl {
 public:
  ~DesktopRangeControl() override;

  int MinimumValue() const;
  void MinimumValue(int v);
  int MaximumValue() const;
  void MaximumValue(int v);
  int Value() const;
  void Value(int v);
  int LineStep() const;
  void LineStep(int v);
  int PageStep() const;
  void PageStep(int v);
  bool AllowLiveScrolling() const;
  void AllowLiveScrolling(bool on);
  // Whether the user holds the thumb now (pressed on it, not yet released,
  // the control shown).
  bool ThumbHeld() const;

  Event<void()> ValueChanged;
  // The user let go of the thumb (after the drag's last ValueChanged).
  Event<void()> ThumbReleased;

 protected:
  // Hosts the native control (owned by this control).
  explicit DesktopRangeControl(QAbstractSlider* range);
  virtual void onValueChanged() { ValueChanged(); }
  // Whether the control lies vertically at its size.
  virtual bool isVertical(QSize size) const = 0;
  void sizeChanged(QSize oldSize) override;
  QAbstractSlider* Range() const { return range_; }

 private:
  QAbstractSlider* range_;
};

// ---- Bars that hide after scrolling ------------------------------------------
//   fw::WaitFromThumbRelease(*bar, [self] { if (self) self->restartHideWait(); });
//   void hideTimerAction() { if (fw::AnyThumbHeld({barH, barV})) return; ... hide ... }
// The release of the bar's thumb is the last scrolling: restartWait (which
// starts the delay before the hide again) runs then, as the bar's
// ThumbReleased handler.
void WaitFromThumbRelease(DesktopRangeControl& bar, std::function<void()> restartWait);
// Whether the thumb of one of the bars (Nil ones passed over) is held: the
// hide waits for its release.
bool AnyThumbHeld(std::initializer_list<const DesktopRangeControl*> bars);

}  // namespace fw
