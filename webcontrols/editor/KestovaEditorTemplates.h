#pragma once
// The editor's HTML templates, offered by the page's template button. Every
// accepted change is pushed to the page at once (updateTemplates).

#include "framework/core/Variant.h"
#include "framework/values/JSONItem.h"
#include "webcontrols/editor/KestovaEditorHost.h"

#include <QString>
#include <cstdint>
#include <vector>

class KestovaEditorTemplate : public fw::Object {
 public:
  KestovaEditorTemplate(const QString& name, const QString& html) : html_(html), name_(name) {}

  // Plain: a change reaches the page with the list's next change.
  // The mark-up inserted when the template is chosen.
  QString HTML() const { return html_; }
  void HTML(const QString& value) { html_ = value; }
  // The label in the page's template list.
  QString Name() const { return name_; }
  void Name(const QString& value) { name_ = value; }
  // The host's own data; never written to the page.
  fw::Variant Tag() const { return tag_; }
  void Tag(const fw::Variant& value) { tag_ = value; }

  // {"name": Name, "html": HTML}.
  virtual fw::Ref<fw::JSONItem> toJSON() const;

 private:
  QString html_;
  QString name_;
  fw::Variant tag_;
};

class KestovaEditorTemplates : public KestovaEditorModel {
 public:
  // Appends template (Nil is dropped).
  virtual void Add(const fw::Ref<KestovaEditorTemplate>& item);
  virtual fw::Ref<KestovaEditorTemplate> Item(int64_t index) const;
  virtual int64_t LastIndex() const;
  virtual void Remove(int64_t index);
  // Notifies even when the list was empty already.
  virtual void RemoveAll();
  // The templates' toJSON in order; "{}" for an empty list (the page
  // editor's template menu takes that as no templates, while it fails on
  // an empty array).
  virtual fw::Ref<fw::JSONItem> toJSON() const;

 private:
  void notify();

  std::vector<fw::Ref<KestovaEditorTemplate>> templates_;
};
