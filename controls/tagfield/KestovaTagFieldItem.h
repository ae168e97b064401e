#pragma once
// KestovaTagFieldItem: one value a tag field knows. Selected True: it is
// chosen and drawn as a tag (with a close icon) in the field; False: it is
// only known, and the field's suggestion pop-up offers it. Besides its text
// and colours it keeps the caller's own value (Tag) and where the field last
// laid its tag out.
//
// Once a field has taken the item (KestovaTagField::Add), every change of a
// visible property is reported to that field by key ("text", "backcolor",
// "textcolor", "bordercolor", "closeIconColor", "selected"); the field
// repaints and, for "selected", raises SelectionChanged. Selected reports
// even when set to the value it already has, so a field hears every choice.

#include "foundation/base/KestovaItemKit.h"
#include "foundation/base/KestovaUpdateInterface.h"
#include "framework/core/Color.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"
#include "framework/core/Variant.h"

#include <QString>

#include <optional>

class KestovaTagField;

class KestovaTagFieldItem : public KestovaSuite::ItemKit {
 public:
  KestovaTagFieldItem(const QString& text, bool selected);
  KestovaTagFieldItem(const QString& text, fw::Color backColor, fw::Color textColor, fw::Color borderColor,
                      bool selected);
  ~KestovaTagFieldItem() override;

  // ---- Properties (each reports its key to the owning field) -----------------
  const QString& Text() const { return text_; }
  void Text(const QString& v) { setProperty(text_, v, "text"); }
  fw::Color BackColor() const { return backColor_; }
  void BackColor(fw::Color v) { setProperty(backColor_, v, "backcolor"); }
  fw::Color TextColor() const { return textColor_; }
  void TextColor(fw::Color v) { setProperty(textColor_, v, "textcolor"); }
  fw::Color BorderColor() const { return borderColor_; }
  void BorderColor(fw::Color v) { setProperty(borderColor_, v, "bordercolor"); }
  // Used only while HasCloseIconColor; otherwise the field's CloseIconColor.
  fw::Color CloseIconColor() const { return closeIconColor_; }
  void CloseIconColor(fw::Color v) { setProperty(closeIconColor_, v, "closeIconColor"); }
  bool HasCloseIconColor() const { return hasCloseIconColor_; }
  void HasCloseIconColor(bool v) { setProperty(hasCloseIconColor_, v, "closeIconColor"); }
  bool Selected() const { return selected_; }
  // Reports "selected" whether or not the value changes.
  void Selected(bool v);

  // ---- Fields -------------------------------------------------------------------
  // The caller's own value; the field never reads it.
  fw::Variant Tag;
  // Where the field last laid the tag out: X, Y, Width, Height in pixels of
  // its unscrolled content; bounds and boundsClose in the field's points as
  // drawn (scroll included). None before the item was first laid out as a tag.
  int X = 0, Y = 0, Width = 0, Height = 0;
  std::optional<fw::Rect> bounds;
  std::optional<fw::Rect> boundsClose;

 private:
  friend class KestovaTagField;
  void report(const char* key) override;

  QString text_;
  fw::Color backColor_ = fw::Color::RGB(0, 0, 0);
  fw::Color textColor_ = fw::Color::RGB(0xED, 0xED, 0xED);
  fw::Color borderColor_ = fw::Color::RGB(0xED, 0xED, 0xED);
  fw::Color closeIconColor_ = fw::Color::RGB(0xDD, 0xDD, 0xDD, 0x44);
  bool hasCloseIconColor_ = false;
  bool selected_ = false;
  // The field that took the item; it clears the link when it goes away.
  KestovaUpdateInterface* observer_ = nullptr;
};
