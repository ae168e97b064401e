#pragma once
// KestovaModal: keeps the in-window modals (KestovaModalInstance) of one
// window and passes their results and notices on to it.
//
// The window points Window at itself, then for each dialog: looks for an
// existing modal with ModalWithName, or makes one around a new content and
// Adds it; then Shows it. Results arrive as DataAvailable (the modal and the
// content's dictionary); the window decides whether to Hide the modal, and
// calls Resize when it changes size so that a shown modal follows.
//
// The manager takes the Shown, Hidden and DataAvailable slots of every modal
// it lists. Modals stay listed (and on the window) until Remove, which
// closes them; several may show at once.

#include "controls/overlay/KestovaModalInstance.h"
#include "framework/core/Dictionary.h"
#include "framework/core/Event.h"
#include "framework/core/Ref.h"

#include <QPointer>
#include <QString>
#include <vector>

namespace fw {
class DesktopWindow;
}

class KestovaModal {
 public:
  KestovaModal();
  virtual ~KestovaModal();
  KestovaModal(const KestovaModal&) = delete;
  KestovaModal& operator=(const KestovaModal&) = delete;

  // ---- Events ----------------------------------------------------------------
  // A listed modal's content gave a result (the same dictionary object).
  fw::Event<void(KestovaModalInstance* modal, const fw::Ref<fw::Dictionary>& result)> DataAvailable;
  // A listed modal's hide tween ended.
  fw::Event<void(KestovaModalInstance* modal)> Hidden;
  // A listed modal's show tween ended.
  fw::Event<void(KestovaModalInstance* modal)> Shown;

  // The window the modals cover; Nil until the owner sets it.
  fw::DesktopWindow* Window() const { return window_; }
  void Window(fw::DesktopWindow* window) { window_ = window; }

  // Lists the modal and places it on the window. Nothing when Window or the
  // modal is Nil.
  virtual void Add(KestovaModalInstance* modal);
  // Hides the modal (its hide tween). Nothing for Nil.
  virtual void Hide(KestovaModalInstance* modal);
  // The first listed modal whose name matches, ignoring case; Nil when none.
  virtual KestovaModalInstance* ModalWithName(const QString& name) const;
  // Unlists and closes the modal at once, without a hide tween or Hidden;
  // the window's controls get back the states they had before it showed.
  // NilObjectException for Nil; a modal not listed is still closed.
  virtual void Remove(KestovaModalInstance* modal);
  // Re-lays out the first visible listed modal after a window size change.
  virtual void Resize();
  // Makes a listed modal visible and starts its show. Nothing without a
  // window, for Nil or for a modal never added.
  virtual void Show(KestovaModalInstance* modal);

 private:
  std::vector<QPointer<KestovaModalInstance>> modals_;
  QPointer<fw::DesktopWindow> window_;
};
