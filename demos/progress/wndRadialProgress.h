#pragma once
// The demonstration window of the radial progress gauge: the gauge across
// the upper part, a "Style" menu below it, and a tab panel ("Value",
// "Colors", "Text") whose controls each set one property of the gauge when
// the user changes them. Timer1 ticks every 50 ms from construction to
// closing: each tick writes the next count into the value field, whose
// change sets the gauge's value, so typing in that field competes with the
// count. Past the maximum the count starts again at the minimum.
//
// The gauge starts with its caption "Working..." and its text shown while
// the caption field is empty and "ShowText" is clear: the controls keep
// their designed values until the user changes them.

#include "app/shell/windowProductDemo.h"

#include <QString>

#include <array>

class KestovaColorPicker;
class KestovaRadialProgress;

namespace fw {
class DesktopCheckBox;
class DesktopComboBox;
class DesktopLabel;
class DesktopPopupMenu;
class DesktopTabPanel;
class DesktopTextField;
class Timer;
}  // namespace fw

class wndRadialProgress : public windowProductDemo {
 public:
  // Designed size, before the demonstration header is added.
  static constexpr int kDesignWidth = 294;
  static constexpr int kDesignHeight = 400;
  static constexpr int kPeriod = 50;

  explicit wndRadialProgress(const fw::Ref<fw::DatabaseRow>& product);
  ~wndRadialProgress() override;

  KestovaRadialProgress* KestovaRadialProgress1() const { return gauge_; }
  fw::Timer& Timer1() const { return *timer1_; }
  fw::DesktopPopupMenu* pmStyle() const { return pmStyle_; }
  fw::DesktopTabPanel* TabPanel1() const { return tabPanel1_; }
  fw::DesktopTextField* fldVal() const { return fldVal_; }
  fw::DesktopTextField* fldMin() const { return fldMin_; }
  fw::DesktopTextField* fldMax() const { return fldMax_; }
  fw::DesktopCheckBox* chkCustomColors() const { return chkCustomColors_; }
  KestovaColorPicker* colBG() const { return swatches_[0]; }
  KestovaColorPicker* colBorder() const { return swatches_[1]; }
  KestovaColorPicker* colText() const { return swatches_[2]; }
  KestovaColorPicker* colValue() const { return swatches_[3]; }
  fw::DesktopCheckBox* chkShowText() const { return chkShowText_; }
  fw::DesktopComboBox* pmFont() const { return pmFont_; }
  fw::DesktopTextField* fldTextSize() const { return fldTextSize_; }
  fw::DesktopCheckBox* chkBold() const { return chkBold_; }
  fw::DesktopCheckBox* chkItalic() const { return chkItalic_; }
  fw::DesktopCheckBox* chkUnderline() const { return chkUnderline_; }
  // The caption field (beside "Caption"), whatever its name says.
  fw::DesktopTextField* fldTextSize1() const { return fldTextSize1_; }
  fw::DesktopLabel* Label1() const { return labels_[0]; }
  fw::DesktopLabel* Label2() const { return labels_[1]; }
  fw::DesktopLabel* Label3() const { return labels_[2]; }
  fw::DesktopLabel* Label4() const { return labels_[3]; }
  fw::DesktopLabel* Label5() const { return labels_[4]; }
  fw::DesktopLabel* Label6() const { return labels_[5]; }
  fw::DesktopLabel* Label7() const { return labels_[6]; }
  fw::DesktopLabel* Label8() const { return labels_[7]; }
  fw::DesktopLabel* Label9() const { return labels_[8]; }
  fw::DesktopLabel* Label10() const { return labels_[9]; }
  fw::DesktopLabel* Label11() const { return labels_[10]; }

 protected:
  // Fills the style menu and chooses its first row.
  void onDemoOpening() override;
  void onClosing() override;

 private:
  void createControls();
  void timer1Action();

  KestovaRadialProgress* gauge_ = nullptr;
  fw::Ref<fw::Timer> timer1_;
  std::array<fw::DesktopLabel*, 11> labels_{};
  fw::DesktopPopupMenu* pmStyle_ = nullptr;
  fw::DesktopTabPanel* tabPanel1_ = nullptr;
  fw::DesktopTextField* fldVal_ = nullptr;
  fw::DesktopTextField* fldMin_ = nullptr;
  fw::DesktopTextField* fldMax_ = nullptr;
  fw::DesktopCheckBox* chkCustomColors_ = nullptr;
  std::array<KestovaColorPicker*, 4> swatches_{};
  fw::DesktopCheckBox* chkShowText_ = nullptr;
  fw::DesktopComboBox* pmFont_ = nullptr;
  fw::DesktopTextField* fldTextSize_ = nullptr;
  fw::DesktopCheckBox* chkBold_ = nullptr;
  fw::DesktopCheckBox* chkItalic_ = nullptr;
  fw::DesktopCheckBox* chkUnderline_ = nullptr;
  fw::DesktopTextField* fldTextSize1_ = nullptr;
};
