#pragma once
// KestovaModalContainer: the base of every dialog content that an in-window
// modal (KestovaModalInstance) shows. A program derives one class per dialog
// (a question with Yes, No and Cancel, a small form) and gets three things:
//
//  - keys: every key press that reaches the content is consumed, and each
//    release becomes EnterKeyPressed (Return or keypad Enter),
//    EscapeKeyPressed, or KeyPressed with the key text. The modal forwards
//    its own key releases here while it is shown, so the keys work while
//    the modal has the focus; a key typed in one of the content's own
//    controls that the control leaves (Return or Escape in a field) comes
//    here as well;
//  - a result channel: the content calls RaiseAction with a dictionary (for
//    instance naming the button pressed); Action carries it to the modal,
//    which passes it on as its DataAvailable;
//  - a notice that it is on screen: the modal calls RaiseShown when its show
//    animation has ended, which raises Shown.
//
// The content never hides the modal itself: the owner decides on a result.

#include "framework/core/Dictionary.h"
#include "framework/core/Event.h"
#include "framework/core/Ref.h"
#include "framework/ui/DesktopContainer.h"

#include <QString>

class KestovaModalContainer : public fw::DesktopContainer {
 public:
  KestovaModalContainer();
  ~KestovaModalContainer() override;

  // ---- Events (Opening is the container's) ----------------------------------
  // The content's result, the very dictionary given to RaiseAction.
  fw::Event<void(const fw::Ref<fw::Dictionary>& result)> Action;
  // Return (13) or keypad Enter (3) released.
  fw::Event<void()> EnterKeyPressed;
  // Escape (27) released.
  fw::Event<void()> EscapeKeyPressed;
  // Any other key released, with its key text as received.
  fw::Event<void(const QString& key)> KeyPressed;
  // The modal showing this content has finished its show animation.
  fw::Event<void()> Shown;

  // ---- Operations -----------------------------------------------------------
  // Raises Shown. Called by the modal when its show animation has ended.
  virtual void RaiseShown();
  // Key dispatch on release (see the top of this file). Public so that the
  // modal can forward the key releases it receives.
  void onKeyUp(const QString& key) override;

 protected:
  // Raises Action with the dictionary itself (no copy). For the subclass.
  virtual void RaiseAction(const fw::Ref<fw::Dictionary>& result);

  virtual void onAction(const fw::Ref<fw::Dictionary>& result) { Action(result); }
  virtual void onEnterKeyPressed() { EnterKeyPressed(); }
  virtual void onEscapeKeyPressed() { EscapeKeyPressed(); }
  virtual void onKeyPressed(const QString& key) { KeyPressed(key); }
  virtual void onShown() { Shown(); }

  // Every key press is consumed; keys act on their release only.
  bool onKeyDown(const QString&) override { return true; }
};
