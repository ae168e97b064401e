#pragma once
// The demonstration window of the font picker: the picker, a text field and
// a "Select" button. A font picked in the picker shows by name in the field;
// "Select" hands the field's text, as typed, to the picker's Value. The
// picker does the rest: a name of a listed font (in any letter case)
// selects that font, any other name becomes a new last row and the most
// recent font, and an empty text clears the selection. The field keeps
// what was typed, and Return in it presses nothing.

#include "app/shell/windowProductDemo.h"

#include <QPointer>

class KestovaFontPicker;

namespace fw {
class DesktopButton;
class DesktopTextField;
}  // namespace fw

class wndFontPicker : public windowProductDemo {
 public:
  // Designed size, before the demonstration header is added.
  static constexpr int kDesignWidth = 620;
  static constexpr int kDesignHeight = 400;

  explicit wndFontPicker(const fw::Ref<fw::DatabaseRow>& product);
  ~wndFontPicker() override;

  KestovaFontPicker* kfpMain() const { return kfpMain_; }
  fw::DesktopTextField* fldFont() const { return fldFont_; }
  fw::DesktopButton* PushButton1() const { return pushButton1_; }

 private:
  void kfpMainChange();
  void pushButton1Pressed();

  QPointer<KestovaFontPicker> kfpMain_;
  QPointer<fw::DesktopTextField> fldFont_;
  QPointer<fw::DesktopButton> pushButton1_;
};
