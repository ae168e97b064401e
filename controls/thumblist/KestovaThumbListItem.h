#pragma once
// KestovaThumbListItem: one thumbnail of a KestovaThumbList: a picture with a
// one-line caption, a tooltip, the caller's own value (Tag), colours and
// caption font settings of its own, an enabled and a selected state.
//
// The item draws itself once into a cached picture (surface) that its list
// copies to the screen. Every look setting falls back to the list's matching
// Item... property while the surface is built; the getters return the
// item's own values. Every setter but Parent's acts on every call, the
// current value included: it drops the surface and asks the list holding
// the item for a repaint.

#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"
#include "framework/core/Variant.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Picture.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <optional>

namespace fw {
class FolderItem;
class Graphics;
class Picture;
}  // namespace fw

class KestovaThumbList;

class KestovaThumbListItem : public fw::Object {
 public:
  using ColorRef = fw::Ref<fw::ColorGroup>;

  // Bounds on a picture read from a file, those of any handed picture (a
  // camera's photograph fits): longer files and larger pictures are not
  // decoded (the item then has no picture).
  static constexpr int64_t kMaxFileBytes = fw::Picture::kHandedMaxBytes;
  static constexpr int64_t kMaxPixels = fw::Picture::kHandedMaxPixels;

  // A picture file and a caption (taken as given, never from the file's
  // name). A Nil, missing or unreadable file raises
  // UnsupportedOperationException "Invalid file supplied. Nil or
  // unreadable."; a file that holds no picture (or one beyond the bounds
  // above) gives an item whose Value is Nil.
  KestovaThumbListItem(const fw::Ref<fw::FolderItem>& file, const QString& text);
  // The picture may be Nil.
  KestovaThumbListItem(fw::Ref<fw::Picture> picture, const QString& text);
  ~KestovaThumbListItem() override;

  // A new item with the source's picture (shared), caption, Tooltip, Tag,
  // Selected and Enabled; no colours, font settings, list or surface.
  static fw::Ref<KestovaThumbListItem> Clone(const fw::Ref<KestovaThumbListItem>& source);

  // Drops the surface; nothing else.
  virtual void Invalidate();
  // Builds the surface from the item and its list (NilObjectException
  // without a list; stays Nil while the list is on no window or too small
  // to hold a thumbnail).
  virtual void refresh();

  // ---- Properties ------------------------------------------------------------
  const ColorRef& BackgroundColor() const { return backgroundColor_; }
  void BackgroundColor(ColorRef v) { set(backgroundColor_, std::move(v)); }
  const ColorRef& BackgroundColorSelected() const { return backgroundColorSelected_; }
  void BackgroundColorSelected(ColorRef v) { set(backgroundColorSelected_, std::move(v)); }
  const ColorRef& BorderColor() const { return borderColor_; }
  void BorderColor(ColorRef v) { set(borderColor_, std::move(v)); }
  const ColorRef& BorderColorSelected() const { return borderColorSelected_; }
  void BorderColorSelected(ColorRef v) { set(borderColorSelected_, std::move(v)); }
  // A disabled item's caption takes the disabled colours; it cannot be
  // pressed or chosen by the arrow keys.
  bool Enabled() const { return enabled_; }
  void Enabled(bool v) { set(enabled_, v); }
  // The list holding the item; Nil once that list is gone. Setting it only
  // stores (the list's Add and Remove do).
  KestovaThumbList* Parent() const { return parent_.data(); }
  void Parent(KestovaThumbList* list);
  bool Selected() const { return selected_; }
  void Selected(bool v) { set(selected_, v); }
  const QString& Text() const { return text_; }
  void Text(const QString& v) { set(text_, v); }
  // Added to the list's ItemTextBold (an item can add a style, not remove one).
  bool TextBold() const { return textBold_; }
  void TextBold(bool v) { set(textBold_, v); }
  const ColorRef& TextColor() const { return textColor_; }
  void TextColor(ColorRef v) { set(textColor_, std::move(v)); }
  const ColorRef& TextColorDisabled() const { return textColorDisabled_; }
  void TextColorDisabled(ColorRef v) { set(textColorDisabled_, std::move(v)); }
  // The caption of a selected, enabled item.
  const ColorRef& TextColorSelected() const { return textColorSelected_; }
  void TextColorSelected(ColorRef v) { set(textColorSelected_, std::move(v)); }
  // Empty: the list's ItemTextFontName.
  const QString& TextFontName() const { return textFontName_; }
  void TextFontName(const QString& v) { set(textFontName_, v); }
  // Points; negative: the list's ItemTextFontSize; 0: the default size.
  int64_t TextFontSize() const { return textFontSize_; }
  void TextFontSize(int64_t v) { set(textFontSize_, v); }
  bool TextItalic() const { return textItalic_; }
  void TextItalic(bool v) { set(textItalic_, v); }
  bool TextUnderline() const { return textUnderline_; }
  void TextUnderline(bool v) { set(textUnderline_, v); }
  // The thumbnail's picture, stretched into its square.
  const fw::Ref<fw::Picture>& Value() const { return value_; }
  void Value(fw::Ref<fw::Picture> v) { set(value_, std::move(v)); }

  // ---- Fields ----------------------------------------------------------------
  // Where the list's layout placed the item, in the list's points with the
  // scroll applied; Nil until laid out.
  std::optional<fw::Rect> bounds;
  // The cached drawing; Nil until built and after every change.
  fw::Ref<fw::Picture> surface;
  fw::Variant Tag;
  // Shown as plain text as the list's tooltip while the pointer is over the item.
  QString Tooltip;

 private:
  template <typename T, typename V>
  void set(T& field, V&& value) {
    field = std::forward<V>(value);
    changed();
  }
  void changed();
  // The caption font: the item's settings over the list's.
  void applyFont(fw::Graphics& g, const KestovaThumbList& list) const;

  ColorRef backgroundColor_;
  ColorRef backgroundColorSelected_;
  ColorRef borderColor_;
  ColorRef borderColorSelected_;
  bool enabled_ = true;
  QPointer<KestovaThumbList> parent_;
  bool selected_ = false;
  QString text_;
  bool textBold_ = false;
  ColorRef textColor_;
  ColorRef textColorDisabled_;
  ColorRef textColorSelected_;
  QString textFontName_;
  int64_t textFontSize_ = -1;
  bool textItalic_ = false;
  bool textUnderline_ = false;
  fw::Ref<fw::Picture> value_;
};
