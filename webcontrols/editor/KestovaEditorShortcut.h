#pragma once
// One keyboard shortcut that a host registers with the editor: a key and
// exactly the modifiers that must be down (a modifier left False must be
// up). The page reports a matching key press by the shortcut's id.

#include "framework/values/JSONItem.h"

#include <QString>

class KestovaEditorShortcut : public fw::Object {
 public:
  // key as the page names it in key events ("F", "Enter"); letter case does
  // not matter. Raises RuntimeException "Shortcut key cannot be empty."
  // (number 0) for an empty key.
  explicit KestovaEditorShortcut(const QString& key);

  bool AltKey() const { return mAltKey; }
  void AltKey(bool value) { mAltKey = value; }
  bool ControlKey() const { return mControlKey; }
  void ControlKey(bool value) { mControlKey = value; }
  QString Key() const { return mKey; }
  void Key(const QString& value) { mKey = value; }
  bool MetaKey() const { return mMetaKey; }
  void MetaKey(bool value) { mMetaKey = value; }
  bool ShiftKey() const { return mShiftKey; }
  void ShiftKey(bool value) { mShiftKey = value; }

  // ---- For the editor ------------------------------------------------------------
  // 25 random letters, fixed at construction: the page reports by it.
  QString id() const { return mId; }
  // {"id", "altKey", "ctrlKey", "metaKey", "shiftKey", "key" (lower case)}.
  virtual fw::Ref<fw::JSONItem> toJSON() const;

 private:
  QString mId;
  QString mKey;
  bool mAltKey = false;
  bool mControlKey = false;
  bool mMetaKey = false;
  bool mShiftKey = false;
};
