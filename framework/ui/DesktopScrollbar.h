#pragma once
// A scroll bar, horizontal when wider than high. Value stays within
// MinimumValue .. MaximumValue (narrowing the range moves it in), and
// ValueChanged follows every change of the value, by the user or by code.
// Without AllowLiveScrolling a dragged thumb reports only when released.

#include "framework/ui/DesktopUIControl.h"

class QScrollBar;

namespace fw {

class DesktopScrollbar : public DesktopUIControl {
 public:
  DesktopScrollbar();
  ~DesktopScrollbar() override;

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
  virtual void onValueChanged() { ValueChanged(); }
  void sizeChanged(QSize oldSize) override;

 private:
  QScrollBar* bar_;
};

}  // namespace fw
