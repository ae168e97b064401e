#pragma once
// KestovaMenuWindow: a borderless window that shows one container (its
// content) directly below a control (its caller) or at a screen point. It
// opens by sliding down from height 0, 25 points every 10 ms, until it holds
// the content's height; below the caller it is fitted into the available
// area of the display that holds the centre of the caller's window. It hides
// itself as soon as it stops being the active window.
//
// An owner makes it once and keeps it (a QPointer: the window destroys itself
// when closed), shows it again with ShowInPlace or ShowAt, hides it with
// Visible(false) and closes it when the owner goes away.
//
// Keys: Escape that no control of the content and no KeyDown handler takes
// hides the window and gives the keyboard back to the caller's window (and
// the focus to the caller, when it takes the focus).

#include "foundation/base/KestovaSlideOpen.h"
#include "framework/core/Ref.h"
#include "framework/ui/DesktopWindow.h"

#include <QPointer>

namespace fw {
class DesktopContainer;
class DesktopDisplay;
class DesktopUIControl;
}  // namespace fw

class KestovaMenuWindow : public fw::DesktopWindow {
 public:
  // Embeds the content (when given) at the window's width and the content's
  // height. With showNow the window is shown below the caller at once;
  // without, it stays hidden until the first ShowInPlace or ShowAt. That
  // first showing is this class's ShowInPlace: C++ does not reach a
  // subclass's override from a base constructor.
  KestovaMenuWindow(fw::DesktopUIControl* caller, fw::DesktopContainer* content, bool showNow = true);
  ~KestovaMenuWindow() override;

  // Shows the window with its top-left corner at (x, y), screen points, and
  // slides it open. NilObjectException without a caller or a content.
  virtual void ShowAt(int x, int y);
  // Shows the window below the caller, fitted to the caller's display, and
  // slides it open. NilObjectException without a caller or a content.
  virtual void ShowInPlace();

  // True while a slide runs.
  bool IsSliding() const { return slide_.Running(); }

 protected:
  void onDeactivated() override;
  bool onKeyDown(const QString& key) override;

  // A window's outer frame edges, screen points, as the platform's window
  // rectangle call would give them. This platform has no such call: 0, and
  // no placement reads them.
  static int GetTrueLeft(const fw::DesktopWindow* window);
  static int GetTrueTop(const fw::DesktopWindow* window);
  // Makes a window a tool window where the platform knows that kind; this
  // one does not, so it has no effect (the plain-box type already keeps the
  // menu off the task bar). The constructor calls it with the window.
  static void SetToolWindow(fw::DesktopWindow* window);

 private:
  void startSlide();
  fw::Ref<fw::DesktopDisplay> getDisplay() const;
  fw::DesktopWindow* callerWindow() const;

  QPointer<fw::DesktopUIControl> caller_;
  QPointer<fw::DesktopContainer> content_;
  KestovaSlideOpen slide_;
};
