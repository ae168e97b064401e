#pragma once
// The demonstration window of the slider: one slider twice, as the members
// of the set gslideDemo (member 0 horizontal along the top, member 1
// vertical down the left edge), each with a readout beside it (lblH, lblV),
// and a tab panel whose pages set the style, type, change steps, values,
// range and colours of both members, member 0 first. "Timed Progression"
// runs tmrValue, which moves both members by one every 55 ms and wraps them
// inside their limits, as one value or as a range by the type menu's row.
//
// A readout shows its designed "50%" until its member's first ValueChange
// and from then on the value, or "low - high", in plain digits. Every text
// a field is given applies at once (a lone "-" applies 0), through Val's
// number truncated toward zero; the members clamp it as they do. Nothing
// writes the members' state back into the settings, and no handler runs
// while the window is built: "UseDefaultColors" starts clear although the
// members draw in their own colours.

#include "app/shell/windowProductDemo.h"
#include "controls/slider/KestovaSlider.h"
#include "framework/ui/ControlSet.h"
#include "framework/ui/Place.h"

#include <QString>

#include <cstdint>

class KestovaColorPicker;

namespace fw {
class DesktopCheckBox;
class DesktopLabel;
class DesktopPopupMenu;
class DesktopTabPanel;
class DesktopTextField;
class Timer;
}  // namespace fw

class wndSlider : public windowProductDemo {
 public:
  // The class of the set's members (below), also by a name that the
  // accessor gslideDemo does not hide.
  class gslideDemo;
  using gslideDemoMember = gslideDemo;

  // Designed size, before the demonstration header is added.
  static constexpr int kDesignWidth = 600;
  static constexpr int kDesignHeight = 400;
  static constexpr int kTimerPeriod = 55;  // ms

  explicit wndSlider(const fw::Ref<fw::DatabaseRow>& product);
  ~wndSlider() override;

  // The member with the index. NilObjectException when the window has none.
  KestovaSlider* gslideDemo(int index) const;
  fw::DesktopTabPanel* TabPanel1() const { return tabPanel1_; }
  fw::DesktopPopupMenu* pmStyle() const { return pmStyle_; }
  fw::DesktopPopupMenu* pmType() const { return pmType_; }
  fw::DesktopCheckBox* chkTimer() const { return chkTimer_; }
  fw::DesktopTextField* txtSChange() const { return txtSChange_; }
  fw::DesktopTextField* txtLChange() const { return txtLChange_; }
  fw::DesktopTextField* txtValue() const { return txtValue_; }
  fw::DesktopTextField* txtValueHigh() const { return txtValueHigh_; }
  fw::DesktopTextField* txtValueLow() const { return txtValueLow_; }
  fw::DesktopTextField* txtMax() const { return txtMax_; }
  fw::DesktopTextField* txtMin() const { return txtMin_; }
  KestovaColorPicker* cpSBG() const { return cpSBG_; }
  KestovaColorPicker* cpSBorder() const { return cpSBorder_; }
  KestovaColorPicker* cpTBG() const { return cpTBG_; }
  KestovaColorPicker* cpTBorder() const { return cpTBorder_; }
  KestovaColorPicker* cpValue() const { return cpValue_; }
  fw::DesktopCheckBox* chkDefColors() const { return chkDefColors_; }
  fw::DesktopCheckBox* chkTooltip() const { return chkTooltip_; }
  fw::DesktopLabel* lblH() const { return lblH_; }
  fw::DesktopLabel* lblV() const { return lblV_; }
  fw::Timer& tmrValue() const { return *tmrValue_; }

  // ---- Handlers -------------------------------------------------------------------
  // The member's value, or its low and high values, into its readout.
  void gslideDemo_ValueChange(KestovaSlider* slider);
  // One step of the timed progression.
  void tmrValue_Action();

 protected:
  // Fills the style menu from member 0's styles and chooses the first.
  void onDemoOpening() override;
  void onClosing() override;

 private:
  void createControls();
  void addMember(int index, int left, int top, int width, int height, fw::Locks locks);
  // The field's number, set through the setter on member 0, then member 1.
  void bindNumberField(fw::DesktopTextField* field, void (KestovaSlider::*setter)(int64_t));
  void bindSwatch(KestovaColorPicker* swatch, void (KestovaSlider::*setter)(fw::Color));
  void tickSingle();
  void tickRange();

  fw::ControlSet gslideDemo_{QStringLiteral("gslideDemo")};
  fw::DesktopTabPanel* tabPanel1_ = nullptr;
  fw::DesktopPopupMenu* pmStyle_ = nullptr;
  fw::DesktopPopupMenu* pmType_ = nullptr;
  fw::DesktopCheckBox* chkTimer_ = nullptr;
  fw::DesktopTextField* txtSChange_ = nullptr;
  fw::DesktopTextField* txtLChange_ = nullptr;
  fw::DesktopTextField* txtValue_ = nullptr;
  fw::DesktopTextField* txtValueHigh_ = nullptr;
  fw::DesktopTextField* txtValueLow_ = nullptr;
  fw::DesktopTextField* txtMax_ = nullptr;
  fw::DesktopTextField* txtMin_ = nullptr;
  KestovaColorPicker* cpSBG_ = nullptr;
  KestovaColorPicker* cpSBorder_ = nullptr;
  KestovaColorPicker* cpTBG_ = nullptr;
  KestovaColorPicker* cpTBorder_ = nullptr;
  KestovaColorPicker* cpValue_ = nullptr;
  fw::DesktopCheckBox* chkDefColors_ = nullptr;
  fw::DesktopCheckBox* chkTooltip_ = nullptr;
  fw::DesktopLabel* lblH_ = nullptr;
  fw::DesktopLabel* lblV_ = nullptr;
  fw::Ref<fw::Timer> tmrValue_;
};

class wndSlider::gslideDemo : public KestovaSlider {
 public:
  explicit gslideDemo(int index);
};
