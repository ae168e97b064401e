#pragma once
// The editor's toolbar layout: an ordered list of named sections, each an
// ordered list of items (built-in buttons, "more" buttons, custom buttons
// and menus). The page editor gets it as its button list (toJSON), one
// button group per section. Besides the layout the toolbar carries three
// page settings, sent as scripts by their setters: enabled, shown, and the
// padding inside each button group.
//
// Linking: setting mParent on the toolbar links every section, and a
// section every item; Add and AddAt link what joins. Each accepted change of
// a linked toolbar or section resends the whole toolbar (updateToolbar), so
// a section filled before it joins costs one resend.

#include "framework/values/JSONItem.h"
#include "webcontrols/editor/KestovaEditorToolbarItem.h"

#include <QString>
#include <cstdint>
#include <initializer_list>
#include <vector>

class KestovaEditorToolbarSection : public fw::Object {
 public:
  // Takes the items, in order, as they are: links nothing, sends nothing.
  explicit KestovaEditorToolbarSection(const QString& name,
                                       std::initializer_list<fw::Ref<KestovaEditorToolbarItem>> items = {});
  KestovaEditorToolbarSection(const QString& name, std::vector<fw::Ref<KestovaEditorToolbarItem>> items);

  QString Name() const { return name_; }
  void Name(const QString& value) { name_ = value; }
  fw::Variant Tag() const { return tag_; }
  void Tag(const fw::Variant& value) { tag_ = value; }

  // Appends item, links it to this section's editor (Nil included) and
  // resends the toolbar; Nil changes nothing.
  virtual void Add(const fw::Ref<KestovaEditorToolbarItem>& item);
  // Inserts item at index exactly; an index outside 0 to LastIndex + 1
  // raises OutOfBoundsException and changes nothing. Nil changes nothing.
  virtual void AddAt(int64_t index, const fw::Ref<KestovaEditorToolbarItem>& item);
  // Index of the first item of the type; -1 when none.
  virtual int64_t Item(KestovaEditorToolbarItem::Types type) const;
  // The item at index; Nil outside the list.
  virtual fw::Ref<KestovaEditorToolbarItem> Item(int64_t index) const;
  virtual int64_t LastIndex() const;
  virtual void Remove(int64_t index);
  virtual void RemoveAll();
  // The items' toString in order; "{}" for a section without items.
  virtual fw::Ref<fw::JSONItem> toJSON() const;

  // The editor; setting it links every item (and sends nothing).
  KestovaEditorHost* mParent() const;
  void mParent(KestovaEditorHost* host);

 private:
  void push();

  std::vector<fw::Ref<KestovaEditorToolbarItem>> buttons_;
  KestovaEditorModel link_;  // the non-owning editor link
  QString name_;
  fw::Variant tag_;
};

class KestovaEditorToolbar : public fw::Object {
 public:
  // The default layout of nine sections; links nothing, sends nothing.
  KestovaEditorToolbar();

  // Appends section, links it (and its items) to the toolbar's editor and
  // resends the toolbar; Nil changes nothing.
  virtual void Add(const fw::Ref<KestovaEditorToolbarSection>& section);
  // Inserts at index: below 0 at the front, past the end as Add.
  virtual void AddAt(int64_t index, const fw::Ref<KestovaEditorToolbarSection>& section);
  // The section at index, or the first whose Name matches ignoring case;
  // Nil when none.
  virtual fw::Ref<KestovaEditorToolbarSection> Item(int64_t index) const;
  virtual fw::Ref<KestovaEditorToolbarSection> Item(const QString& name) const;
  virtual int64_t LastIndex() const;
  virtual void Remove(int64_t index);
  virtual void RemoveAll();
  // One array per section; "{}" for a toolbar without sections.
  virtual fw::Ref<fw::JSONItem> toJSON() const;

  // ---- Page settings: each setter sends its script when linked, every time.
  bool Enabled() const { return enabled_; }
  void Enabled(bool value);
  bool Visible() const { return visible_; }
  void Visible(bool value);
  // Total horizontal padding in CSS pixels inside each button group, half
  // (truncated) on each side.
  int64_t SectionPadding() const { return sectionMargin_; }
  void SectionPadding(int64_t value);

  // The editor; setting it links every section (and sends nothing).
  KestovaEditorHost* mParent() const;
  void mParent(KestovaEditorHost* host);

 private:
  void push();

  std::vector<fw::Ref<KestovaEditorToolbarSection>> sections_;
  KestovaEditorModel link_;
  bool enabled_ = true;
  bool visible_ = true;
  int64_t sectionMargin_ = 0;
};
