#pragma once
// Named paragraph and text styles of the editor. Each style is one CSS rule
// on the class "__se__" + Name (the prefix the page editor requires of the
// classes it applies). The list puts each rule into the page as a
// style-sheet link, so the page renders the class, and gives the editor the
// entries of its paragraph-style and text-style menus.

#include "framework/core/Variant.h"
#include "framework/values/JSONItem.h"
#include "webcontrols/editor/KestovaEditorHost.h"

#include <QString>
#include <cstdint>
#include <vector>

class KestovaEditorStyle : public fw::Object {
 public:
  enum class Types : int64_t {
    Text = 0,       // the text-style menu
    Paragraph = 1,  // the paragraph-style menu
  };

  KestovaEditorStyle(Types type, const QString& name, const QString& displayName, const QString& css)
      : css_(css), displayName_(displayName), name_(name), type_(type) {}

  // ---- Properties (plain: a change reaches the page with the next
  // notification of the same kind, the rule with the next load) ----------------
  // The rule's declarations, without selector and braces ("color: #f00").
  QString CSS() const { return css_; }
  void CSS(const QString& value) { css_ = value; }
  // The menu entry's text.
  QString DisplayName() const { return displayName_; }
  void DisplayName(const QString& value) { displayName_ = value; }
  // The class suffix, also the suffix of the link's element id.
  QString Name() const { return name_; }
  void Name(const QString& value) { name_ = value; }
  // The caller's own data; never read here.
  fw::Variant Tag() const { return tag_; }
  void Tag(const fw::Variant& value) { tag_ = value; }
  Types Type() const { return type_; }
  void Type(Types value) { type_ = value; }

  // ---- For the editor ------------------------------------------------------------
  // ".__se__" + Name + "{" + CSS + "}", line endings kept.
  virtual QString toCSS() const;
  // {"name": DisplayName, "class": "__se__" + Name}.
  virtual fw::Ref<fw::JSONItem> toJSON() const;

 private:
  QString css_;
  QString displayName_;
  QString name_;
  fw::Variant tag_;
  Types type_ = Types::Text;
};

class KestovaEditorStyles : public KestovaEditorModel {
 public:
  // Appends a style with a Name, CSS and DisplayName (others and Nil are
  // dropped; a style may stand twice). With an editor: loads its rule into
  // the page, then notifies the menu of its type.
  virtual void Add(const fw::Ref<KestovaEditorStyle>& style);
  virtual fw::Ref<KestovaEditorStyle> Item(int64_t index) const;
  virtual int64_t LastIndex() const;
  // Removes the style and notifies the menu of its type. Its link stays in
  // the page, so content using the class keeps its look.
  virtual void Remove(int64_t index);
  // With an editor, notifies both menus, paragraph first, even when empty.
  virtual void RemoveAll();

  // ---- For the editor ------------------------------------------------------------
  // Appends a style-sheet link with the style's rule (line endings removed)
  // and the id "kwstyle-" + Name to the page head; an earlier link of the
  // same name stays.
  virtual void load(const fw::Ref<KestovaEditorStyle>& style);
  // Every style's rule in list order, back to back.
  virtual QString toCSS() const;
  // The menu entries of one type in list order ("{}" when there are none).
  virtual fw::Ref<fw::JSONItem> toJSON(KestovaEditorStyle::Types type) const;

 private:
  void notify(KestovaEditorStyle::Types type);

  std::vector<fw::Ref<KestovaEditorStyle>> styles_;
};
