#pragma once
// The demonstration window of the menu window: one button that, at its first
// press, makes a menu window holding a new kwmTestContainer and slides it
// open below the button; later presses show that same menu window again, so
// what the user typed or chose in it stays. The menu window hides when it
// loses activation and is closed with this window, shown or hidden.

#include "app/shell/windowProductDemo.h"

#include <QPointer>

class KestovaMenuWindow;

namespace fw {
class DesktopButton;
}  // namespace fw

class wndKestovaMenu : public windowProductDemo {
 public:
  // Designed size, before the demonstration header is added.
  static constexpr int kDesignWidth = 362;
  static constexpr int kDesignHeight = 64;

  explicit wndKestovaMenu(const fw::Ref<fw::DatabaseRow>& product);
  ~wndKestovaMenu() override;

  fw::DesktopButton* PushButton1() const { return pushButton1_; }
  // The menu window, Nil before the first press (and once it is closed).
  KestovaMenuWindow* KWndMnu() const { return kWndMnu_; }

 protected:
  void onClosing() override;

 private:
  void pushButton1Pressed();

  QPointer<fw::DesktopButton> pushButton1_;
  // A menu window deletes itself when closed.
  QPointer<KestovaMenuWindow> kWndMnu_;
};
