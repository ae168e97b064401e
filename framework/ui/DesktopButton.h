#pragma once
// A push button. Pressed follows a click, Space while it has the focus, and
// Press(). A button marked Default is pressed by Return or Enter, one marked
// Cancel by Escape, when the key reaches its window untaken (see
// DesktopWindow), in any kind of window. The font settings (ControlFont.h)
// are the caption's.

#include "framework/ui/ControlFont.h"
#include "framework/ui/DesktopUIControl.h"

class QPushButton;

namespace fw {

class DesktopButton : public WithFont<DesktopUIControl> {
 public:
  DesktopButton();
  explicit DesktopButton(const QString& caption);
  ~DesktopButton() override;

  QString Caption() const;
  void Caption(const QString& caption);
  bool Default() const { return default_; }
  void Default(bool on);
  bool Cancel() const { return cancel_; }
  void Cancel(bool on) { cancel_ = on; }

  // Raises Pressed, as a click does; an exception from the handler reaches
  // the caller.
  void Press() { onPressed(); }

  Event<void()> Pressed;

 protected:
  virtual void onPressed() { Pressed(); }

 private:
  QPushButton* button_;
  bool default_ = false, cancel_ = false;
};

}  // namespace fw
