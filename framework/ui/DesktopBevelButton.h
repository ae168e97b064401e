#pragma once
// A bevel button: a flat-faced push button for tool-like commands. Pressed
// follows a click, Space while it has the focus, and Press(). The font
// settings (ControlFont.h) are the caption's.

#include "framework/core/Event.h"
#include "framework/ui/ControlFont.h"
#include "framework/ui/DesktopUIControl.h"

class QToolButton;

namespace fw {

class DesktopBevelButton : public WithFont<DesktopUIControl> {
 public:
  DesktopBevelButton();
  explicit DesktopBevelButton(const QString& caption);
  ~DesktopBevelButton() override;

  QString Caption() const;
  void Caption(const QString& caption);

  // Raises Pressed, as a click does; an exception from the handler reaches
  // the caller.
  void Press() { onPressed(); }

  Event<void()> Pressed;

 protected:
  virtual void onPressed() { Pressed(); }

 private:
  QToolButton* button_;
};

}  // namespace fw
