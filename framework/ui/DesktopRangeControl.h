#pragma once
// What the scroll bar and the slider share: a native range control whose
// Value stays within MinimumValue .. MaximumValue (narrowing the range moves
// it in; a minimum above the maximum raises the maximum to it), stepped by
// LineStep (arrows, arrow keys) and PageStep (a click beside the thumb).
// ValueChanged follows every change of the value once, by the user or by
// code; setting the value it has raises nothing. Without AllowLiveScrolling
// a dragged thumb reports only when released. The control turns vertical or
// horizontal with its shape as each subclass says.

#include "framework/ui/DesktopUIControl.h"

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

  Event<void()> ValueChanged;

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

}  // namespace fw
