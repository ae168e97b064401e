/*
 * Holds weak pointers to the modals and forwards their three events to its own through lambdas
 * that capture this manager and the modal. Add sets those lambdas; the destructor and Remove clear
 * them, so that no modal calls a manager that is gone or has unlisted it. Show ignores a modal
 * that Add has not listed, while Hide does not check the list.
 */
#include "controls/overlay/KestovaModal.h"

#include "framework/core/Exceptions.h"
#include "framework/ui/DesktopWindow.h"

#include <algorithm>

KestovaModal::KestovaModal() = default;

KestovaModal::~KestovaModal() {
  // The modals stay on their window; they no longer report here.
  for (const auto& modal : modals_) {
    // A QPointer turns null once its modal is destroyed elsewhere, so the list can hold empty
    // entries.
    if (!modal) continue;
    modal->Shown = nullptr;
    modal->Hidden = nullptr;
    modal->DataAvailable = nullptr;
  }
}

void KestovaModal::Add(KestovaModalInstance* modal) {
  if (!window_ || !modal) return;
  modals_.emplace_back(modal);
  window_->AddControl(modal);
  modal->AllowFocusRing(false);
  modal->AllowFocus(true);
  modal->Shown = [this, modal] { Shown(modal); };
  modal->Hidden = [this, modal] { Hidden(modal); };
  modal->DataAvailable = [this, modal](const fw::Ref<fw::Dictionary>& result) {
    DataAvailable(modal, result);
  };
}

void KestovaModal::Show(KestovaModalInstance* modal) {
  if (!window_ || !modal) return;
  const bool listed = std::any_of(modals_.begin(), modals_.end(),
                                  [modal](const auto& m) { return m.data() == modal; });
  if (!listed) return;
  // The instance starts invisible and its Show does not change that; without this the tween would
  // run unseen.
  modal->Visible(true);
  modal->Show();
}

void KestovaModal::Hide(KestovaModalInstance* modal) {
  if (modal) modal->Hide();
}

KestovaModalInstance* KestovaModal::ModalWithName(const QString& name) const {
  for (const auto& modal : modals_)
    if (modal && modal->Name().compare(name, Qt::CaseInsensitive) == 0) return modal.data();
  return nullptr;
}

void KestovaModal::Remove(KestovaModalInstance* modal) {
  if (!modal) throw fw::NilObjectException(QStringLiteral("KestovaModal.Remove: the modal is Nil"));
  // Cleared before Close, so that nothing raised while closing reaches this manager's events.
  modal->Shown = nullptr;
  modal->Hidden = nullptr;
  modal->DataAvailable = nullptr;
  const auto it = std::find_if(modals_.begin(), modals_.end(),
                               [modal](const auto& m) { return m.data() == modal; });
  if (it != modals_.end()) modals_.erase(it);
  modal->Close();
}

void KestovaModal::Resize() {
  for (const auto& modal : modals_) {
    if (modal && modal->Visible()) {
      modal->Resize(true);
      return;
    }
  }
}
