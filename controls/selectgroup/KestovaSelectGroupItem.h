#pragma once
// KestovaSelectGroupItem: one selectable chip of a select group: a caption,
// a selected state, colours of its own for the normal, hover and selected
// looks (Nil: the group's), and a free tag. It draws nothing itself; a
// group that holds it renders it into `face` and lays it out at `bounds`.
// A change drops `face` and asks every group holding the item to repaint.
// The item reaches its groups through weak pointers, so it never keeps a
// group alive; a destroyed group is skipped.

#include "foundation/base/KestovaItemKit.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"
#include "framework/core/Variant.h"
#include "framework/graphics/ColorGroup.h"

#include <QPointer>
#include <QString>

#include <optional>
#include <vector>

namespace fw {
class Picture;
}  // namespace fw

class KestovaSelectGroup;

class KestovaSelectGroupItem : public KestovaSuite::ItemKit {
 public:
  using Colour = fw::Ref<fw::ColorGroup>;

  explicit KestovaSelectGroupItem(const QString& caption = {}, fw::Variant tag = {});
  ~KestovaSelectGroupItem() override;

  // ---- Properties (each setter drops the face and repaints the groups) -------
  const Colour& BackgroundColor() const { return backgroundColor_; }
  void BackgroundColor(Colour v) { setProperty(backgroundColor_, std::move(v)); }
  const Colour& BackgroundColorHover() const { return backgroundColorHover_; }
  void BackgroundColorHover(Colour v) { setProperty(backgroundColorHover_, std::move(v)); }
  const Colour& BackgroundColorSelected() const { return backgroundColorSelected_; }
  void BackgroundColorSelected(Colour v) { setProperty(backgroundColorSelected_, std::move(v)); }
  const Colour& BorderColor() const { return borderColor_; }
  void BorderColor(Colour v) { setProperty(borderColor_, std::move(v)); }
  const Colour& BorderColorHover() const { return borderColorHover_; }
  void BorderColorHover(Colour v) { setProperty(borderColorHover_, std::move(v)); }
  const Colour& BorderColorSelected() const { return borderColorSelected_; }
  void BorderColorSelected(Colour v) { setProperty(borderColorSelected_, std::move(v)); }
  const QString& Text() const { return text_; }
  void Text(const QString& v) { setProperty(text_, v); }
  const Colour& TextColor() const { return textColor_; }
  void TextColor(Colour v) { setProperty(textColor_, std::move(v)); }
  const Colour& TextColorHover() const { return textColorHover_; }
  void TextColorHover(Colour v) { setProperty(textColorHover_, std::move(v)); }
  const Colour& TextColorSelected() const { return textColorSelected_; }
  void TextColorSelected(Colour v) { setProperty(textColorSelected_, std::move(v)); }
  // Selected. Setting it applies no selection rule and raises nothing: the
  // group's selection operations do.
  bool Value() const { return value_; }
  void Value(bool v) { setProperty(value_, v); }
  const Colour& ValueColorHover() const { return valueColorHover_; }
  void ValueColorHover(Colour v) { setProperty(valueColorHover_, std::move(v)); }
  const Colour& ValueColorSelected() const { return valueColorSelected_; }
  void ValueColorSelected(Colour v) { setProperty(valueColorSelected_, std::move(v)); }

  // Drops the face and the bounds, and repaints the groups.
  virtual void Invalidate();

  // ---- Fields ------------------------------------------------------------------
  // Free data of the caller.
  fw::Variant Tag;
  // Where the group last laid the chip out, in its unscrolled content
  // coordinates (points); none until laid out.
  std::optional<fw::Rect> bounds;
  // The chip as the group last rendered it, at the scale factor; Nil when
  // it must be rendered again.
  fw::Ref<fw::Picture> face;
  // One entry per Add or AddAt of a group, in order; never pruned.
  std::vector<QPointer<KestovaSelectGroup>> parents;

 private:
  void report(const char*) override { notifyParents(); }
  // Drops the face and asks the live groups for a deferred repaint.
  void notifyParents();

  Colour backgroundColor_, backgroundColorHover_, backgroundColorSelected_;
  Colour borderColor_, borderColorHover_, borderColorSelected_;
  QString text_;
  Colour textColor_, textColorHover_, textColorSelected_;
  bool value_ = false;
  Colour valueColorHover_, valueColorSelected_;
};
