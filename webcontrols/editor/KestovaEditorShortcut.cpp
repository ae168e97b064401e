#include "webcontrols/editor/KestovaEditorShortcut.h"

#include "framework/core/Exceptions.h"
#include "webcontrols/base/KestovaWebUIControl.h"

KestovaEditorShortcut::KestovaEditorShortcut(const QString& key) {
  if (key.isEmpty()) throw fw::RuntimeException(QStringLiteral("Shortcut key cannot be empty."), 0);
  id_ = KestovaWebUIControl::GenerateUUID();
  key_ = key;
}

fw::Ref<fw::JSONItem> KestovaEditorShortcut::toJSON() const {
  auto item = fw::New<fw::JSONItem>();
  item->Value(QStringLiteral("id"), id_);
  item->Value(QStringLiteral("altKey"), altKey_);
  item->Value(QStringLiteral("ctrlKey"), controlKey_);
  item->Value(QStringLiteral("metaKey"), metaKey_);
  item->Value(QStringLiteral("shiftKey"), shiftKey_);
  item->Value(QStringLiteral("key"), key_.toLower());
  return item;
}
