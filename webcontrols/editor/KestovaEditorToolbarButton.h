#pragma once
// A host program's own toolbar commands: a button that reports each press
// (KestovaEditorToolbarButton) and a button that opens a drop-down list of
// text entries and reports the one chosen (KestovaEditorToolbarMenu).
//
// Each is a page-editor plug-in: toJavaScript defines it as a page global
// (window.buttonPlugin<ID> or window.submenu<ID>), which the editor runs
// before it names the plug-in in its options; the button list names the
// item by its ID. A press comes back as the page event "customButtonAction"
// [ID], a choice as "customSubmenu" [ID, entry mark-up].
//
// The face: a named icon (0 to 74) draws its stored SVG whatever IconValue
// holds; the four custom kinds draw from IconValue (a Picture, a CSS class
// list, an image address, or mark-up given as text), and IconValue of the
// wrong kind gives an empty face.

#include "webcontrols/editor/KestovaEditorToolbarItem.h"

#include <QString>
#include <QStringList>
#include <memory>

// Shared by both: the icon value and the face's mark-up.
class KestovaEditorCustomItem : public KestovaEditorToolbarItem {
 public:
  using KestovaEditorToolbarItem::KestovaEditorToolbarItem;

  // Setting it resends the toolbar when the item is in an editor's toolbar.
  fw::Variant IconValue() const { return iconValue_; }
  void IconValue(const fw::Variant& value);

  // The plug-in's ID: the page's button list names the item by it.
  QString toString() override { return ID(); }
  // The plug-in script: defines the page global toPluginString names.
  virtual QString toJavaScript() = 0;
  virtual QString toPluginString() const = 0;

 protected:
  // The face's mark-up, escaped for a single-quoted script string.
  QString iconHTML();

 private:
  fw::Variant iconValue_;
};

class KestovaEditorToolbarButton : public KestovaEditorCustomItem {
 public:
  KestovaEditorToolbarButton(const QString& title, Icons icon) : KestovaEditorCustomItem(title, icon) {}

  QString toJavaScript() override;
  // "buttonPlugin" + ID.
  QString toPluginString() const override { return QStringLiteral("buttonPlugin") + ID(); }
};

class KestovaEditorToolbarMenu : public KestovaEditorCustomItem {
 public:
  KestovaEditorToolbarMenu(const QString& title, Icons icon) : KestovaEditorCustomItem(title, icon) {}
  // Keeps the caller's list itself: entries added to it later appear in the
  // next script written.
  KestovaEditorToolbarMenu(const QString& title, Icons icon, std::shared_ptr<QStringList> values)
      : KestovaEditorCustomItem(title, icon), values(values ? std::move(values) : std::make_shared<QStringList>()) {}

  QString toJavaScript() override;
  // "submenu" + ID.
  QString toPluginString() const override { return QStringLiteral("submenu") + ID(); }

 private:
  // The entries, in list order; each goes into the list as mark-up.
  std::shared_ptr<QStringList> values = std::make_shared<QStringList>();
};
