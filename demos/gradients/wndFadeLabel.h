#pragma once
// The demonstration window of the gradient label: the label across the top
// and, below it, one setting per label property (text, font, size with
// up/down arrows, alignment, transparency, the three styles, border and its
// colour, background colour) and the group "Colors", whose list mirrors the
// label's gradient colours (add the swatch's colour, remove the selected
// row, remove all).
//
// Settings pass their value on unchanged and validate nothing: the size
// field's number, cut toward zero, reaches the label also when 0 or
// negative. The design's start state holds until the user acts: the size
// field shows "10" while the label draws at its default size. When the
// window opens, the font menu lists "System" and then the installed fonts
// in ascending order, the label and the list get red, green and blue, and
// the background swatch makes the label's background invisible.

#include "app/shell/windowProductDemo.h"
#include "demos/gradients/GradientDemoDesign.h"

class KestovaColorPicker;
class KestovaFadeLabel;

namespace fw {
class DesktopButton;
class DesktopCheckBox;
class DesktopGroupBox;
class DesktopLabel;
class DesktopListBox;
class DesktopPopupMenu;
class DesktopSlider;
class DesktopTextField;
class DesktopUpDownArrows;
}  // namespace fw

class wndFadeLabel : public windowProductDemo {
 public:
  // Designed size, before the demonstration header is added.
  static constexpr int kDesignWidth = 314;
  static constexpr int kDesignHeight = 398;

  explicit wndFadeLabel(const fw::Ref<fw::DatabaseRow>& product);
  ~wndFadeLabel() override;

  KestovaFadeLabel* KestovaFadeLabel1() const { return label_; }
  fw::DesktopLabel* StaticText1() const { return staticText_[0]; }
  fw::DesktopTextField* fldText() const { return fldText_; }
  fw::DesktopLabel* StaticText2() const { return staticText_[1]; }
  fw::DesktopPopupMenu* pmFont() const { return pmFont_; }
  fw::DesktopLabel* StaticText3() const { return staticText_[2]; }
  fw::DesktopTextField* fldSize() const { return fldSize_; }
  fw::DesktopUpDownArrows* udSize() const { return udSize_; }
  fw::DesktopLabel* StaticText4() const { return staticText_[3]; }
  fw::DesktopPopupMenu* pmAlign() const { return pmAlign_; }
  fw::DesktopLabel* StaticText5() const { return staticText_[4]; }
  fw::DesktopSlider* sldTrans() const { return sldTrans_; }
  fw::DesktopCheckBox* chkBold() const { return chkBold_; }
  fw::DesktopCheckBox* chkItalic() const { return chkItalic_; }
  fw::DesktopCheckBox* chkUnderline() const { return chkUnderline_; }
  fw::DesktopGroupBox* GroupBox1() const { return groupBox1_; }
  fw::DesktopListBox* lstColors() const { return lstColors_; }
  fw::DesktopButton* btnAdd() const { return btnAdd_; }
  fw::DesktopButton* btnRemove() const { return btnRemove_; }
  fw::DesktopButton* btnRemAll() const { return btnRemAll_; }
  KestovaColorPicker* cpSelect() const { return cpSelect_; }
  fw::DesktopCheckBox* CheckBox1() const { return checkBox1_; }
  KestovaColorPicker* cpBorder() const { return cpBorder_; }
  fw::DesktopLabel* Label1() const { return label1_; }
  KestovaColorPicker* kcpBG() const { return kcpBG_; }

 protected:
  void onDemoOpening() override;

 private:
  void createControls();
  void udSizeStep(double step);
  void kcpBGOpening();

  KestovaFadeLabel* label_ = nullptr;
  GradientDemoDesign::ColourTarget colours_;
  fw::DesktopLabel* staticText_[5] = {};
  fw::DesktopTextField* fldText_ = nullptr;
  fw::DesktopPopupMenu* pmFont_ = nullptr;
  fw::DesktopTextField* fldSize_ = nullptr;
  fw::DesktopUpDownArrows* udSize_ = nullptr;
  fw::DesktopPopupMenu* pmAlign_ = nullptr;
  fw::DesktopSlider* sldTrans_ = nullptr;
  fw::DesktopCheckBox* chkBold_ = nullptr;
  fw::DesktopCheckBox* chkItalic_ = nullptr;
  fw::DesktopCheckBox* chkUnderline_ = nullptr;
  fw::DesktopGroupBox* groupBox1_ = nullptr;
  fw::DesktopListBox* lstColors_ = nullptr;
  fw::DesktopButton* btnAdd_ = nullptr;
  fw::DesktopButton* btnRemove_ = nullptr;
  fw::DesktopButton* btnRemAll_ = nullptr;
  KestovaColorPicker* cpSelect_ = nullptr;
  fw::DesktopCheckBox* checkBox1_ = nullptr;
  KestovaColorPicker* cpBorder_ = nullptr;
  fw::DesktopLabel* label1_ = nullptr;
  KestovaColorPicker* kcpBG_ = nullptr;
};
