#pragma once
// A radio button. The radio buttons placed on one parent form one group: at
// most one of them is selected. Selecting one, by a click or by Value(True),
// clears the one that was selected; each button whose value changed raises
// ValueChanged, the cleared one first, then the selected one, and every
// handler sees the group already in its new state. Value(False) clears a
// button in code and leaves the group without a selection; a click on the
// selected button changes nothing. The font settings (ControlFont.h) are
// the caption's.

#include "framework/core/Event.h"
#include "framework/ui/ControlFont.h"
#include "framework/ui/DesktopUIControl.h"

class QRadioButton;

namespace fw {

class DesktopRadioButton : public WithFont<DesktopUIControl> {
 public:
  DesktopRadioButton();
  explicit DesktopRadioButton(const QString& caption);
  ~DesktopRadioButton() override;

  QString Caption() const;
  void Caption(const QString& caption);
  bool Value() const { return value_; }
  // An exception from this button's own handler reaches the caller; those
  // of the buttons it clears end in the barrier.
  void Value(bool on);

  Event<void()> ValueChanged;

 protected:
  virtual void onValueChanged() { ValueChanged(); }

 private:
  // Stores the value and, on selection, clears the others of the group;
  // answers the buttons cleared, whose events are still to be raised.
  std::vector<DesktopRadioButton*> store(bool on);
  void showValue();
  void clicked();

  QRadioButton* button_;
  bool value_ = false;
};

}  // namespace fw
