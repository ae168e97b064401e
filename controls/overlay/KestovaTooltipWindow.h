#pragma once
// KestovaTooltipWindow: the borderless floating window in which one tooltip
// item shows its content, either the item's text (painted by the item into
// this window's Paint) or a container embedded at the top-left corner.
//
// It belongs to one control, the caller: it opens next to the pointer (10
// points right, 5 below), flips to the left of or above the pointer where it
// would leave the display on which the caller's window lies, follows the
// pointer while shown, and, when shown as static, hides itself and its item
// as soon as it loses activation.

#include "framework/ui/DesktopWindow.h"

#include <QPointer>

namespace fw {
class DesktopContainer;
class DesktopDisplay;
class DesktopUIControl;
template <typename T>
class Ref;
}  // namespace fw

class KestovaTooltipItem;

class KestovaTooltipWindow : public fw::DesktopWindow {
 public:
  // The caller control, and the container to show (Nil for a text tooltip),
  // embedded at (0, 0) at its own size. The window starts hidden.
  KestovaTooltipWindow(fw::DesktopUIControl* caller, fw::DesktopContainer* container);
  ~KestovaTooltipWindow() override;

  // The item that owns the window; set by that item only.
  KestovaTooltipItem* parent_ = nullptr;

  // Hides the window when shown. The flag does not change the behaviour.
  virtual void Hide(bool isStatic);
  // Shows the window over `parent` without moving it.
  virtual void Show(fw::DesktopWindow* parent, bool isStatic);
  // Moves the window to (x, y), screen points, and shows it if hidden (not
  // static).
  virtual void ShowAt(int x, int y);
  // Moves the window next to the pointer, inside the caller's display, and
  // shows it if hidden. NilObjectException when the caller is Nil or on no
  // window; the window then neither moves nor shows.
  virtual void ShowInPlace(bool isStatic);

  // Whether the window is shown by Show, ShowAt or ShowInPlace.
  bool IsVisible() const { return isVisible_; }
  bool IsStaticWindow() const { return isStaticWindow_; }
  fw::DesktopUIControl* MyCaller() const { return caller_; }

 protected:
  void onDeactivated() override;
  // Hidden by the window system as its item hides it, so the item and its
  // manager hear of it and the next Show shows it again.
  void hideKeptWindow() override;

  // A window's outer frame edges, screen points, as the platform's window
  // rectangle call would give them. This platform has no such call: 0, and
  // no placement reads them.
  static int GetTrueLeft(const fw::DesktopWindow* window);
  static int GetTrueTop(const fw::DesktopWindow* window);
  // Makes a window a tool window where the platform knows that kind; this
  // one does not, so it has no effect (the floating type already keeps the
  // tip off the task bar).
  static void SetToolWindow(fw::DesktopWindow* window);

 private:
  // The display containing the centre of the caller's window, else the one
  // whose bottom-right corner is nearest to it; Nil without displays.
  fw::Ref<fw::DesktopDisplay> GetDisplay() const;
  fw::DesktopWindow* callerWindow() const;

  bool isStaticWindow_ = false;
  bool isVisible_ = false;
  QPointer<fw::DesktopUIControl> caller_;
  QPointer<fw::DesktopContainer> container_;
};
