/*
 * Turns results, the shown notice and key releases into calls of virtual handlers, which raise the
 * events by default.
 */
#include "controls/overlay/KestovaModalContainer.h"

KestovaModalContainer::KestovaModalContainer() = default;
KestovaModalContainer::~KestovaModalContainer() = default;

void KestovaModalContainer::RaiseAction(const fw::Ref<fw::Dictionary>& result) { onAction(result); }

void KestovaModalContainer::RaiseShown() { onShown(); }

void KestovaModalContainer::onKeyUp(const QString& key) {
  // An empty key becomes -1, matches neither code test and reaches onKeyPressed.
  const int code = key.isEmpty() ? -1 : int(key.at(0).unicode());
  if (code == 3 || code == 13) onEnterKeyPressed();
  else if (code == 27) onEscapeKeyPressed();
  else onKeyPressed(key);
}
