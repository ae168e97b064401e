#pragma once
// KestovaStatusBarItem: one cell of a KestovaStatusBar: an optional icon and
// a text, or a separator; a width in pixels, as a percentage of the bar or
// by its contents; optional colours and font settings.
//
// The item refers to the bar that last took it in (AddItem, InsertItem)
// without owning it, and keeps that reference when it is removed: every
// setter but Type and Index asks that bar to repaint, on every call (the
// current value included), for as long as the bar exists. Type changes what
// the bar lays out but, as Index, repaints nothing: the new kind shows at
// the next paint something else asks for.
//
// Width, as the painters read it at each paint: with a "%" anywhere, the
// whole number before it (the fraction dropped) is a percentage of the bar's
// width in pixels ("12.5%" counts as 12 %); otherwise the number the text
// starts with, its fraction dropped, in pixels ("120px" is 120, "abc" 0).

#include "foundation/base/KestovaItemKit.h"
#include "framework/core/Color.h"
#include "framework/core/Ref.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <utility>

namespace fw {
class Picture;
}  // namespace fw

class KestovaStatusBar;

class KestovaStatusBarItem : public KestovaSuite::ItemKit {
 public:
  enum class ItemTypes : int64_t { Normal = 0, Separator = 1 };  // any value but 0 is a separator
  enum class Sizes : int64_t { Fixed = 0, Contents = 1 };

  KestovaStatusBarItem();
  ~KestovaStatusBarItem() override;

  // ---- Properties (each repaints the bar, on every call, but Type and Index) ------
  // The cell's fill in the styles that fill their cells, with custom colours.
  fw::Color BGColor() const { return bgcolor_; }
  void BGColor(fw::Color v) { set(bgcolor_, v); }
  bool Bold() const { return bold_; }
  void Bold(bool v) { set(bold_, v); }
  // The cell's outline in the styles that frame their cells, with custom colours.
  fw::Color BorderColor() const { return bordercolor_; }
  void BorderColor(fw::Color v) { set(bordercolor_, v); }
  // The item's own colours apply even while the bar's UseCustomColors is off.
  bool CustomColors() const { return customColors_; }
  void CustomColors(bool v) { set(customColors_, v); }
  // Handed to the drawing unchanged; empty is the system font.
  const QString& FontName() const { return fontname_; }
  void FontName(const QString& v) { set(fontname_, v); }
  // Points, times the bar's scale factor. 0 (unset) is replaced by the
  // painting style's own size, which stays; assigning 0 stores 10.
  int64_t FontSize() const { return fontsize_; }
  void FontSize(int64_t v) { set(fontsize_, v == 0 ? int64_t(10) : v); }
  // Drawn at the cell's left, before the text.
  const fw::Ref<fw::Picture>& Icon() const { return icon_; }
  void Icon(fw::Ref<fw::Picture> v) { set(icon_, std::move(v)); }
  // The place AddItem gave the item; the bar never reads it. Stores only.
  int64_t Index() const { return index_; }
  void Index(int64_t v) { index_ = v; }
  bool Italic() const { return italic_; }
  void Italic(bool v) { set(italic_, v); }
  Sizes Size() const { return size_; }
  void Size(Sizes v) { set(size_, v); }
  const QString& Text() const { return text_; }
  void Text(const QString& v) { set(text_, v); }
  // The text's colour while custom colours apply (the bar's or the item's).
  fw::Color TextColor() const { return textcolor_; }
  void TextColor(fw::Color v) { set(textcolor_, v); }
  // Drops the bar's layout without a repaint.
  ItemTypes Type() const { return type_; }
  void Type(ItemTypes v);
  bool Underline() const { return underline_; }
  void Underline(bool v) { set(underline_, v); }
  // False: no cell is painted (how much room is left is the style's).
  bool Visible() const { return visible_; }
  void Visible(bool v) { set(visible_, v); }
  // See the top of this file; only read while Size is Fixed.
  const QString& Width() const { return width_; }
  void Width(const QString& v) { set(width_, v); }

  // ---- Fields ------------------------------------------------------------------------
  // The cell as last laid out, in pixels of the bar's picture (points times
  // the scale factor): its left edge, -1 without a cell (hidden, or a
  // separator), and the x where the next cell begins.
  int64_t BoundsLeft = 0;
  int64_t BoundsRight = 0;
  // Free for the application; the bar never reads them.
  int64_t Height = 0;
  int64_t TrueWidth = 0;
  int64_t X = 0;
  int64_t Y = 0;
  QString Tag;
  // The bar that last took the item in; Nil before, or once that bar is gone.
  QPointer<KestovaStatusBar> myOwner;

 private:
  // Every assignment stores and reports, the current value included.
  template <typename T, typename V>
  void set(T& field, V&& value) {
    setProperty(field, std::forward<V>(value), nullptr, KestovaSuite::Always);
  }
  void report(const char* key) override;

  fw::Color bgcolor_ = fw::Color::RGB(0, 0, 0);
  bool bold_ = false;
  fw::Color bordercolor_ = fw::Color::RGB(0, 0, 0);
  bool customColors_ = false;
  QString fontname_;
  int64_t fontsize_ = 0;
  fw::Ref<fw::Picture> icon_;
  int64_t index_ = 0;
  bool italic_ = false;
  Sizes size_ = Sizes::Fixed;
  QString text_;
  fw::Color textcolor_ = fw::Color::RGB(0, 0, 0);
  ItemTypes type_ = ItemTypes::Normal;
  bool underline_ = false;
  bool visible_ = true;
  QString width_;
};
