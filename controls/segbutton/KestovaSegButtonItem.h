#pragma once
// KestovaSegButtonItem: one segment of a KestovaSegButton: its text, icon,
// selection, own colours, optional menu, tooltip text and a free tag.
//
// A change of a property reports to the observer (the segmented button that
// lists the segment), which repaints. Menu, HelpTag and Tag are plain fields
// and report nothing; a new menu opens at the segment's next activation.

#include "foundation/base/KestovaItemKit.h"
#include "foundation/base/KestovaUpdateInterface.h"
#include "framework/core/Color.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"
#include "framework/core/Variant.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace fw {
class DesktopMenuItem;
class Picture;
}  // namespace fw

class KestovaSegButtonItem : public KestovaSuite::ItemKit {
 public:
  // Segments live in a Ref: fw::New<KestovaSegButtonItem>(text, icon, tag).
  KestovaSegButtonItem(const QString& text, fw::Ref<fw::Picture> icon, const fw::Variant& tag);

  // ---- Fields for the owner -----------------------------------------------------
  QString HelpTag;  // tooltip text; empty for none
  fw::Ref<fw::DesktopMenuItem> Menu;
  fw::Variant Tag;

  // ---- Kept by the segmented button ---------------------------------------------
  // Where the segment lies in the control's picture (device pixels); empty
  // when it is not drawn in the row.
  std::optional<fw::Rect> Bounds;
  // Natural width in device pixels.
  double calcWidth = 0;
  // Told of every property change; not owned.
  KestovaUpdateInterface* observer_ = nullptr;
  // How many property changes the segment has had. The segmented button's
  // cached layout and picture compare it, so a change shows at the next
  // paint whoever the segment reports to (nobody, for the segments
  // InitialValue made).
  uint64_t Changes() const { return changes_; }

  // ---- Properties ---------------------------------------------------------------
  // The colours are drawn only while CustomColors is on.
  fw::Color BackgroundColor() const { return backgroundColor_; }
  void BackgroundColor(fw::Color v) { setProperty(backgroundColor_, v); }
  fw::Color BackgroundColorHighlight() const { return backgroundColorHighlight_; }
  void BackgroundColorHighlight(fw::Color v) { setProperty(backgroundColorHighlight_, v); }
  fw::Color BackgroundColorSelected() const { return backgroundColorSelected_; }
  void BackgroundColorSelected(fw::Color v) { setProperty(backgroundColorSelected_, v); }
  bool CustomColors() const { return customColors_; }
  void CustomColors(bool v) { setProperty(customColors_, v); }
  const fw::Ref<fw::Picture>& Icon() const { return icon_; }
  void Icon(fw::Ref<fw::Picture> v);
  const QString& Text() const { return text_; }
  void Text(const QString& v) { setProperty(text_, v); }
  fw::Color TextColor() const { return textColor_; }
  void TextColor(fw::Color v) { setProperty(textColor_, v); }
  // Stored and reported; nothing draws it.
  fw::Color TextColorHighlight() const { return textColorHighlight_; }
  void TextColorHighlight(fw::Color v) { setProperty(textColorHighlight_, v); }
  fw::Color TextColorSelected() const { return textColorSelected_; }
  void TextColorSelected(fw::Color v) { setProperty(textColorSelected_, v); }
  // Selected.
  bool Value() const { return value_; }
  void Value(bool v) { setProperty(value_, v); }

 private:
  // Reports to the observer, with no key.
  void report(const char* key) override;

  fw::Color backgroundColor_, backgroundColorHighlight_, backgroundColorSelected_;
  bool customColors_ = false;
  fw::Ref<fw::Picture> icon_;
  QString text_;
  fw::Color textColor_, textColorHighlight_, textColorSelected_;
  bool value_ = false;
  uint64_t changes_ = 0;
};
