#pragma once
// A bevel button: a push button with a caption, pressed by a click or Press().

#include "framework/ui/DesktopUIControl.h"

class QPushButton;

namespace fw {

class DesktopBevelButton : public DesktopUIControl {
 public:
  DesktopBevelButton();
  ~DesktopBevelButton() override;

  QString Caption() const;
  void Caption(const QString& caption);

  // Raises Pressed, as a click does.
  void Press() { onPressed(); }

  Event<void()> Pressed;

 protected:
  virtual void onPressed() { Pressed(); }

 private:
  QPushButton* button_;
};

}  // namespace fw
