#pragma once
// The demonstration window of the gradient panel: the panel across the top,
// a border switch with its colour, a rotation slider whose value a
// read-only field echoes, and the group "Colors", whose list mirrors the
// panel's gradient colours (add the swatch's colour, remove the selected
// row, remove all). When the window opens, the panel and the list get red,
// green and blue; the panel shows them at its next paint.

#include "app/shell/windowProductDemo.h"
#include "demos/gradients/GradientDemoDesign.h"

class KestovaColorPicker;
class KestovaFadePanel;

namespace fw {
class DesktopButton;
class DesktopCheckBox;
class DesktopGroupBox;
class DesktopLabel;
class DesktopListBox;
class DesktopSlider;
class DesktopTextField;
}  // namespace fw

class wndFadePanel : public windowProductDemo {
 public:
  // Designed size, before the demonstration header is added.
  static constexpr int kDesignWidth = 314;
  static constexpr int kDesignHeight = 395;

  explicit wndFadePanel(const fw::Ref<fw::DatabaseRow>& product);
  ~wndFadePanel() override;

  KestovaFadePanel* KestovaFadePanel1() const { return panel_; }
  fw::DesktopGroupBox* GroupBox1() const { return groupBox1_; }
  fw::DesktopListBox* lstColors() const { return lstColors_; }
  fw::DesktopButton* btnAdd() const { return btnAdd_; }
  fw::DesktopButton* btnRemove() const { return btnRemove_; }
  fw::DesktopButton* btnRemAll() const { return btnRemAll_; }
  KestovaColorPicker* cpSelect() const { return cpSelect_; }
  fw::DesktopCheckBox* CheckBox1() const { return checkBox1_; }
  KestovaColorPicker* cpBorder() const { return cpBorder_; }
  fw::DesktopLabel* StaticText1() const { return staticText1_; }
  fw::DesktopSlider* sldRotation() const { return sldRotation_; }
  fw::DesktopTextField* fldRotation() const { return fldRotation_; }

 protected:
  void onDemoOpening() override;

 private:
  void createControls();
  void sldRotationValueChanged();

  KestovaFadePanel* panel_ = nullptr;
  GradientDemoDesign::ColourTarget colours_;
  fw::DesktopGroupBox* groupBox1_ = nullptr;
  fw::DesktopListBox* lstColors_ = nullptr;
  fw::DesktopButton* btnAdd_ = nullptr;
  fw::DesktopButton* btnRemove_ = nullptr;
  fw::DesktopButton* btnRemAll_ = nullptr;
  KestovaColorPicker* cpSelect_ = nullptr;
  fw::DesktopCheckBox* checkBox1_ = nullptr;
  KestovaColorPicker* cpBorder_ = nullptr;
  fw::DesktopLabel* staticText1_ = nullptr;
  fw::DesktopSlider* sldRotation_ = nullptr;
  fw::DesktopTextField* fldRotation_ = nullptr;
};
