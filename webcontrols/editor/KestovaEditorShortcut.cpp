#include "webcontrols/editor/KestovaEditorShortcut.h"

#include "framework/core/Exceptions.h"
#include "webcontrols/base/KestovaWebUIControl.h"

KestovaEditorShortcut::KestovaEditorShortcut(const QString& key) {
  if (key.isEmpty()) throw fw::RuntimeException(QStringLiteral("Shortcut key cannot be empty."), 0);
  mId = KestovaWebUIControl::GenerateUUID();
  mKey = key;
}

fw::Ref<fw::JSONItem> KestovaEditorShortcut::toJSON() const {
  auto item = fw::New<fw::JSONItem>();
  item->Value(QStringLiteral("id"), mId);
  item->Value(QStringLiteral("altKey"), mAltKey);
  item->Value(QStringLiteral("ctrlKey"), mControlKey);
  item->Value(QStringLiteral("metaKey"), mMetaKey);
  item->Value(QStringLiteral("shiftKey"), mShiftKey);
  item->Value(QStringLiteral("key"), mKey.toLower());
  return item;
}
