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

  bool AltKey() const { return altKey_; }
  void AltKey(bool value) { altKey_ = value; }
  bool ControlKey() const { return controlKey_; }
  void ControlKey(bool value) { controlKey_ = value; }
  QString Key() const { return key_; }
  void Key(const QString& value) { key_ = value; }
  bool MetaKey() const { return metaKey_; }
  void MetaKey(bool value) { metaKey_ = value; }
  bool ShiftKey() const { return shiftKey_; }
  void ShiftKey(bool value) { shiftKey_ = value; }

  // ---- For the editor ------------------------------------------------------------
  // 25 random letters, fixed at construction: the page reports by it.
  QString id() const { return id_; }
  // {"id", "altKey", "ctrlKey", "metaKey", "shiftKey", "key" (lower case)}.
  virtual fw::Ref<fw::JSONItem> toJSON() const;

 private:
  QString id_;
  QString key_;
  bool altKey_ = false;
  bool controlKey_ = false;
  bool metaKey_ = false;
  bool shiftKey_ = false;
};
