#pragma once
// The demonstration window of the progress bar: a horizontal bar across the
// top and a vertical one down the right edge, and a tab panel whose pages
// ("Style", "Value", "Colors") set the look, direction, fill, value, text,
// font and custom colours of both bars, the horizontal one first. "Timed
// Progression" runs Timer1, which steps each bar by one and wraps it to its
// minimum past its maximum; "View All" opens a new style overview.
//
// The controls start with their designed values whether or not the bars
// match them ("ShowProgressText" clear and "0 - Horizontal" shown while
// bar 2 is vertical with its text on): no handler runs while the window is
// built. The font list is filled once the window has opened.

#include "app/shell/windowProductDemo.h"

#include <QString>

#include <array>
#include <cstdint>

class KestovaColorPicker;
class KestovaProgress;

namespace fw {
class DesktopButton;
class DesktopCheckBox;
class DesktopComboBox;
class DesktopLabel;
class DesktopPopupMenu;
class DesktopSlider;
class DesktopTabPanel;
class DesktopTextField;
class Timer;
}  // namespace fw

class wndProgress : public windowProductDemo {
 public:
  // Designed size, before the demonstration header is added.
  static constexpr int kDesignWidth = 323;
  static constexpr int kDesignHeight = 267;
  // The largest text size handed to the bars: a larger one would ask the
  // font engine for glyphs of any size typed.
  static constexpr int64_t kMaxTextSize = 400;

  explicit wndProgress(const fw::Ref<fw::DatabaseRow>& product);
  ~wndProgress() override;

  KestovaProgress* KestovaProgress1() const { return bar1_; }
  KestovaProgress* KestovaProgress2() const { return bar2_; }
  fw::DesktopTabPanel* TabPanel1() const { return tabPanel1_; }
  fw::DesktopSlider* Slider1() const { return slider1_; }
  fw::DesktopCheckBox* CheckBox1() const { return checkBox1_; }
  fw::DesktopPopupMenu* PopupMenu1() const { return popupMenu1_; }
  fw::DesktopPopupMenu* PopupMenu2() const { return popupMenu2_; }
  fw::DesktopPopupMenu* PopupMenu3() const { return popupMenu3_; }
  fw::DesktopCheckBox* CheckBox2() const { return checkBox2_; }
  fw::DesktopLabel* StaticText1() const { return staticText1_; }
  fw::DesktopTextField* fldText() const { return fldText_; }
  fw::DesktopLabel* StaticText2() const { return staticText2_; }
  fw::DesktopLabel* StaticText3() const { return staticText3_; }
  fw::DesktopTextField* EditField1() const { return editField1_; }
  fw::DesktopCheckBox* CheckBox3() const { return checkBox3_; }
  KestovaColorPicker* ColorPicker1() const { return swatches_[0]; }
  KestovaColorPicker* ColorPicker2() const { return swatches_[1]; }
  KestovaColorPicker* ColorPicker3() const { return swatches_[2]; }
  KestovaColorPicker* ColorPicker5() const { return swatches_[3]; }
  KestovaColorPicker* ColorPicker6() const { return swatches_[4]; }
  KestovaColorPicker* ColorPicker7() const { return swatches_[5]; }
  KestovaColorPicker* ColorPicker8() const { return swatches_[6]; }
  fw::DesktopComboBox* ComboBox1() const { return comboBox1_; }
  fw::DesktopButton* btnAll() const { return btnAll_; }
  fw::Timer& Timer1() const { return *timer1_; }

 protected:
  // Fills the font list.
  void onDemoOpening() override;
  void onClosing() override;

 private:
  void createControls();
  // Both bars, the horizontal one first.
  std::array<KestovaProgress*, 2> bars() const { return {bar1_, bar2_}; }

  void editField1TextChanged();
  void timer1Action();
  void btnAllPressed();

  KestovaProgress* bar1_ = nullptr;
  KestovaProgress* bar2_ = nullptr;
  fw::DesktopTabPanel* tabPanel1_ = nullptr;
  fw::DesktopSlider* slider1_ = nullptr;
  fw::DesktopCheckBox* checkBox1_ = nullptr;
  fw::DesktopPopupMenu* popupMenu1_ = nullptr;
  fw::DesktopPopupMenu* popupMenu2_ = nullptr;
  fw::DesktopPopupMenu* popupMenu3_ = nullptr;
  fw::DesktopCheckBox* checkBox2_ = nullptr;
  fw::DesktopLabel* staticText1_ = nullptr;
  fw::DesktopTextField* fldText_ = nullptr;
  fw::DesktopLabel* staticText2_ = nullptr;
  fw::DesktopLabel* staticText3_ = nullptr;
  fw::DesktopTextField* editField1_ = nullptr;
  fw::DesktopCheckBox* checkBox3_ = nullptr;
  std::array<KestovaColorPicker*, 7> swatches_{};
  fw::DesktopComboBox* comboBox1_ = nullptr;
  fw::DesktopButton* btnAll_ = nullptr;
  fw::Ref<fw::Timer> timer1_;
};
