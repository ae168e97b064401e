#pragma once
// A check box with a caption. ValueChanged follows every change of Value, by
// a click or in code; setting the value it has raises nothing. The font
// settings (ControlFont.h) are the caption's.

#include "framework/core/Event.h"
#include "framework/ui/ControlFont.h"
#include "framework/ui/DesktopUIControl.h"

class QCheckBox;

namespace fw {

class DesktopCheckBox : public WithFont<DesktopUIControl> {
 public:
  DesktopCheckBox();
  explicit DesktopCheckBox(const QString& caption);
  ~DesktopCheckBox() override;

  QString Caption() const;
  void Caption(const QString& caption);
  bool Value() const { return value_; }
  // An exception from the handler reaches the caller.
  void Value(bool on);

  Event<void()> ValueChanged;

 protected:
  virtual void onValueChanged() { ValueChanged(); }

 private:
  QCheckBox* box_;
  bool value_ = false;
};

}  // namespace fw
