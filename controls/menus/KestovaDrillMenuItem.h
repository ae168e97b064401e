#pragma once
// KestovaDrillMenuItem: one node of the tree a KestovaDrillMenu shows one
// level at a time. It holds what its row shows, an optional style of its own
// and its ordered children. A change asks the menu for a repaint when it
// concerns the level on show. A for-each loop (MoveNext/Value) yields the
// direct children; the position lives in the item, so a loop stopped early
// is continued by the next one.

#include "foundation/base/KestovaItemKit.h"
#include "framework/core/Color.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"
#include "framework/core/Variant.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace fw {
class Picture;
}
class KestovaDrillMenu;

class KestovaDrillMenuItem : public fw::Object {
 public:
  using ItemRef = fw::Ref<KestovaDrillMenuItem>;

  KestovaDrillMenuItem(const QString& caption, fw::Ref<fw::Picture> icon, int64_t notificationCount);
  ~KestovaDrillMenuItem() override;

  // ---- Plain fields (changing them notifies nobody) ---------------------------
  std::vector<ItemRef> Children;
  // The menu this item asks to repaint; set once, when the item is attached.
  QPointer<KestovaDrillMenu> ParentMenu;
  // The row as the menu last laid it out (device pixels of its buffer); the
  // menu hit-tests with it.
  fw::Rect Bounds;
  QString HelpTag;
  fw::Variant Tag;

  // The parent item, Nil at the top. Held weakly so that a tree frees itself:
  // the parent's Children keep the children alive.
  ItemRef Parent() const { return ItemRef(parent_.lock()); }
  void Parent(const ItemRef& p) { parent_ = p.shared(); }

  // ---- Tree ---------------------------------------------------------------------
  // Nil is ignored. InvalidArgumentException for this item, one of its
  // ancestors or any item whose Children already lead to this one (through
  // a second parent too): a cycle would make every walk of the tree endless.
  virtual void AddItem(const ItemRef& child);
  // Index below 0 inserts first; past the last index appends.
  virtual void InsertItem(int64_t index, const ItemRef& child);
  // Does nothing outside 0 .. ItemCount - 1. Removed children keep Parent.
  virtual void RemoveItem(int64_t index);
  virtual void RemoveAll();
  virtual ItemRef Item(int64_t index) const;
  virtual int64_t ItemCount() const { return int64_t(Children.size()); }
  virtual bool isChildOf(const ItemRef& item) const;
  virtual bool isParentOf(const ItemRef& item) const;
  virtual bool isSiblingOf(const ItemRef& item) const;

  // ---- For-each over the children -----------------------------------------------
  KestovaDrillMenuItem& Iterator() { return *this; }
  bool MoveNext();
  // Nil before the first MoveNext and after the last.
  fw::Variant Value() const;
  ItemRef ValueItem() const;

  // ---- Properties -----------------------------------------------------------------
  // A setter given the value it holds asks no repaint: the row would be
  // drawn the same (a drawing handler setting a look to itself lets the
  // paint settle). The icon given again once drawn into is a new value: the
  // row shows its new pixels.
  const QString& Caption() const { return caption_; }
  void Caption(const QString& v) { assign(caption_, v); }
  const fw::Ref<fw::Picture>& Icon() const { return icon_; }
  void Icon(const fw::Ref<fw::Picture>& v) {
    if (icon_ == v && heldIcon_.IsCurrent(icon_)) return;
    icon_ = v;
    heldIcon_.Note(icon_);
    updateMenu();
  }
  const int64_t& NotificationCount() const { return notificationCount_; }
  void NotificationCount(const int64_t& v) { assign(notificationCount_, v); }
  const bool& ShiftIcon() const { return shiftIcon_; }
  void ShiftIcon(const bool& v) { assign(shiftIcon_, v); }
  const QString& BackItemText() const { return backItemText_; }
  void BackItemText(const QString& v) { assign(backItemText_, v); }
  const bool& CustomStyle() const { return customStyle_; }
  void CustomStyle(const bool& v) { assign(customStyle_, v); }
  const fw::Color& BGColor() const { return bgColor_; }
  void BGColor(const fw::Color& v) { assign(bgColor_, v); }
  const fw::Color& BGColorHover() const { return bgColorHover_; }
  void BGColorHover(const fw::Color& v) { assign(bgColorHover_, v); }
  const fw::Color& BGColorSelected() const { return bgColorSelected_; }
  void BGColorSelected(const fw::Color& v) { assign(bgColorSelected_, v); }
  const fw::Color& BorderColor() const { return borderColor_; }
  void BorderColor(const fw::Color& v) { assign(borderColor_, v); }
  const fw::Color& BorderColorHover() const { return borderColorHover_; }
  void BorderColorHover(const fw::Color& v) { assign(borderColorHover_, v); }
  const fw::Color& BorderColorSelected() const { return borderColorSelected_; }
  void BorderColorSelected(const fw::Color& v) { assign(borderColorSelected_, v); }
  const fw::Color& TextColor() const { return textColor_; }
  void TextColor(const fw::Color& v) { assign(textColor_, v); }
  const fw::Color& TextColorHover() const { return textColorHover_; }
  void TextColorHover(const fw::Color& v) { assign(textColorHover_, v); }
  const fw::Color& TextColorSelected() const { return textColorSelected_; }
  void TextColorSelected(const fw::Color& v) { assign(textColorSelected_, v); }
  const QString& TextFont() const { return textFont_; }
  void TextFont(const QString& v) { assign(textFont_, v); }
  const QString& TextFontHover() const { return textFontHover_; }
  void TextFontHover(const QString& v) { assign(textFontHover_, v); }
  const QString& TextFontSelected() const { return textFontSelected_; }
  void TextFontSelected(const QString& v) { assign(textFontSelected_, v); }
  const int64_t& TextSize() const { return textSize_; }
  void TextSize(const int64_t& v) { assign(textSize_, v); }
  const int64_t& TextSizeHover() const { return textSizeHover_; }
  void TextSizeHover(const int64_t& v) { assign(textSizeHover_, v); }
  const int64_t& TextSizeSelected() const { return textSizeSelected_; }
  void TextSizeSelected(const int64_t& v) { assign(textSizeSelected_, v); }
  const bool& TextBold() const { return textBold_; }
  void TextBold(const bool& v) { assign(textBold_, v); }
  const bool& TextBoldHover() const { return textBoldHover_; }
  void TextBoldHover(const bool& v) { assign(textBoldHover_, v); }
  const bool& TextBoldSelected() const { return textBoldSelected_; }
  void TextBoldSelected(const bool& v) { assign(textBoldSelected_, v); }
  const bool& TextItalic() const { return textItalic_; }
  void TextItalic(const bool& v) { assign(textItalic_, v); }
  const bool& TextItalicHover() const { return textItalicHover_; }
  void TextItalicHover(const bool& v) { assign(textItalicHover_, v); }
  const bool& TextItalicSelected() const { return textItalicSelected_; }
  void TextItalicSelected(const bool& v) { assign(textItalicSelected_, v); }
  const bool& TextUnderline() const { return textUnderline_; }
  void TextUnderline(const bool& v) { assign(textUnderline_, v); }
  const bool& TextUnderlineHover() const { return textUnderlineHover_; }
  void TextUnderlineHover(const bool& v) { assign(textUnderlineHover_, v); }
  const bool& TextUnderlineSelected() const { return textUnderlineSelected_; }
  void TextUnderlineSelected(const bool& v) { assign(textUnderlineSelected_, v); }
  const fw::Color& NotificationBGColor() const { return notificationBGColor_; }
  void NotificationBGColor(const fw::Color& v) { assign(notificationBGColor_, v); }
  const fw::Color& NotificationBGColorHover() const { return notificationBGColorHover_; }
  void NotificationBGColorHover(const fw::Color& v) { assign(notificationBGColorHover_, v); }
  const fw::Color& NotificationBGColorSelected() const { return notificationBGColorSelected_; }
  void NotificationBGColorSelected(const fw::Color& v) { assign(notificationBGColorSelected_, v); }

 private:
  template <typename T>
  void assign(T& field, const T& v) {
    if (field == v) return;
    field = v;
    updateMenu();
  }

  QString caption_ = QString();
  fw::Ref<fw::Picture> icon_ = nullptr;
  int64_t notificationCount_ = -1;
  bool shiftIcon_ = true;
  QString backItemText_ = QString();
  bool customStyle_ = false;
  fw::Color bgColor_ = fw::Color();
  fw::Color bgColorHover_ = fw::Color();
  fw::Color bgColorSelected_ = fw::Color();
  fw::Color borderColor_ = fw::Color();
  fw::Color borderColorHover_ = fw::Color();
  fw::Color borderColorSelected_ = fw::Color();
  fw::Color textColor_ = fw::Color();
  fw::Color textColorHover_ = fw::Color();
  fw::Color textColorSelected_ = fw::Color();
  QString textFont_ = QStringLiteral("System");
  QString textFontHover_ = QString();
  QString textFontSelected_ = QString();
  int64_t textSize_ = 0;
  int64_t textSizeHover_ = 0;
  int64_t textSizeSelected_ = 0;
  bool textBold_ = false;
  bool textBoldHover_ = false;
  bool textBoldSelected_ = false;
  bool textItalic_ = false;
  bool textItalicHover_ = false;
  bool textItalicSelected_ = false;
  bool textUnderline_ = false;
  bool textUnderlineHover_ = false;
  bool textUnderlineSelected_ = false;
  fw::Color notificationBGColor_ = fw::Color();
  fw::Color notificationBGColorHover_ = fw::Color();
  fw::Color notificationBGColorSelected_ = fw::Color();

  void attach(const ItemRef& child);
  // Asks ParentMenu to repaint when this item lies on the level on show or
  // below it, or is the item on show itself (its children are the rows).
  void updateMenu();
  bool holds(const KestovaDrillMenuItem* item) const;

  std::weak_ptr<KestovaDrillMenuItem> parent_;
  int64_t iterationIndex_ = -1;
  // The icon as the item last took it in.
  KestovaSuite::HeldPictures heldIcon_;
};
