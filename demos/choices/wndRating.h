#pragma once
// The demonstration window of the rating: six ratings, the star set above
// the heart set, each row a button, an icon and a flat rating, and below
// them a settings panel. The panel's caption, value, value format, font,
// size and six colours reach the star button rating (grbButton) only;
// "Enabled" switches all six. While an icon rating widens or narrows, the
// flat rating of its row moves to stay 12 points to its right, so at full
// width it reaches past the window's right edge and is cut off there.
//
// Every control starts with its designed value and gets its handlers only
// afterwards, so the panel's start values that differ from the ratings
// ("%1 Stars!", size "7", the grey swatches, the clear "Enabled") reach no
// rating until the user changes them: the first click on "Enabled" sets
// what is already set. The separators take their grey and the font and size
// menus their rows as the window opens.

#include "app/shell/windowProductDemo.h"

#include <QString>

#include <array>

class KestovaColorPicker;
class KestovaRating;
class KestovaSeparator;

namespace fw {
class DesktopCheckBox;
class DesktopLabel;
class DesktopPopupMenu;
class DesktopTextField;
}  // namespace fw

class wndRating : public windowProductDemo {
 public:
  // Designed size, before the demonstration header is added.
  static constexpr int kDesignWidth = 296;
  static constexpr int kDesignHeight = 570;
  // The gap between an icon rating and the flat rating to its right.
  static constexpr int kFlatGap = 12;

  explicit wndRating(const fw::Ref<fw::DatabaseRow>& product);
  ~wndRating() override;

  fw::DesktopCheckBox* chkEnabled() const { return chkEnabled_; }
  KestovaRating* grbButton() const { return grbButton_; }
  KestovaRating* grbIcon() const { return grbIcon_; }
  KestovaRating* grbFlat() const { return grbFlat_; }
  KestovaRating* grbHeartButton() const { return grbHeartButton_; }
  KestovaRating* grbHeartIcon() const { return grbHeartIcon_; }
  KestovaRating* grbHeartFlat() const { return grbHeartFlat_; }
  KestovaColorPicker* gcpIconBorder() const { return gcpIconBorder_; }
  KestovaColorPicker* gcpIconColor() const { return gcpIconColor_; }
  KestovaColorPicker* gcpBackground() const { return gcpBackground_; }
  KestovaColorPicker* gcpBorder() const { return gcpBorder_; }
  KestovaColorPicker* gcpIconBackground() const { return gcpIconBackground_; }
  KestovaColorPicker* gcpTextColor() const { return gcpTextColor_; }
  fw::DesktopTextField* fldVal() const { return fldVal_; }
  fw::DesktopTextField* fldValFormat() const { return fldValFormat_; }
  fw::DesktopPopupMenu* pmValue() const { return pmValue_; }
  fw::DesktopPopupMenu* pmTextFont() const { return pmTextFont_; }
  fw::DesktopPopupMenu* pmTextSize() const { return pmTextSize_; }
  // KestovaSeparator1 to KestovaSeparator4 by number.
  KestovaSeparator* Separator(int number) const { return separators_.at(number - 1); }
  // Label1 to Label11 by number.
  fw::DesktopLabel* Label(int number) const { return labels_.at(number - 1); }
  // The six ratings in the order "Enabled" switches them.
  std::array<KestovaRating*, 6> Ratings() const {
    return {grbButton_, grbIcon_, grbFlat_, grbHeartButton_, grbHeartIcon_, grbHeartFlat_};
  }

 private:
  void createControls();
  fw::DesktopLabel* addLabel(int number, int left, int top, const QString& text);
  KestovaColorPicker* addSwatch(const QString& name, int top, fw::Color colour);
  KestovaSeparator* addSeparator(int number, int top);
  fw::DesktopPopupMenu* addMenu(const QString& name, int top, const QString& rows);

  // ---- Handlers -------------------------------------------------------------------
  void chkEnabledValueChanged();
  // The flat rating to the right of the icon rating, by the gap.
  static void followIcon(const KestovaRating& icon, KestovaRating& flat);
  void pmValueSelectionChanged();
  void pmTextFontSelectionChanged();
  void pmTextFontOpening();
  void pmTextSizeSelectionChanged();
  void pmTextSizeOpening();

  fw::DesktopCheckBox* chkEnabled_ = nullptr;
  KestovaRating* grbButton_ = nullptr;
  KestovaRating* grbIcon_ = nullptr;
  KestovaRating* grbFlat_ = nullptr;
  KestovaRating* grbHeartButton_ = nullptr;
  KestovaRating* grbHeartIcon_ = nullptr;
  KestovaRating* grbHeartFlat_ = nullptr;
  KestovaColorPicker* gcpIconBorder_ = nullptr;
  KestovaColorPicker* gcpIconColor_ = nullptr;
  KestovaColorPicker* gcpBackground_ = nullptr;
  KestovaColorPicker* gcpBorder_ = nullptr;
  KestovaColorPicker* gcpIconBackground_ = nullptr;
  KestovaColorPicker* gcpTextColor_ = nullptr;
  fw::DesktopTextField* fldVal_ = nullptr;
  fw::DesktopTextField* fldValFormat_ = nullptr;
  fw::DesktopPopupMenu* pmValue_ = nullptr;
  fw::DesktopPopupMenu* pmTextFont_ = nullptr;
  fw::DesktopPopupMenu* pmTextSize_ = nullptr;
  std::array<KestovaSeparator*, 4> separators_{};
  std::array<fw::DesktopLabel*, 11> labels_{};
};
