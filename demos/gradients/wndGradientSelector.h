#pragma once
// The demonstration window of the gradient selector. Three views of one
// gradient are kept in step: the selector's stops, the list lstColors (row
// i is stop i: its position as text, its colour as the tag of the row's
// cell, painted in that colour with the text in white) and the editors of
// the selected row (the swatch cpSelect and the field fldPosition). Around
// them: the angle (slider, field and a 5 ms rotation timer switched by
// "Auto"), the style, the markers ("ShowControls") and the background fill.
//
// The window opens with a random gradient of three stops, at 0, s and 2s
// for a step s from 45 to 50; "Randomize" makes one with a step from 1 to
// 50. Every colour is drawn from a generator of its own. Stops added,
// moved, recoloured or removed on the selector find their row by colour and
// position (the first match); a colour is chosen in the colour dialog.
//
// blnChanging marks the changes a handler makes through other controls,
// whose change handlers then do nothing; no handler leaves it set. The
// design's start state holds until the user acts: "ShowControls" is clear
// while the markers show, so its first press changes nothing visible.

#include "app/shell/windowProductDemo.h"

#include "framework/core/Color.h"
#include "framework/core/Ref.h"

#include <cstdint>

class KSColor;
class KestovaColorPicker;
class KestovaGradientSelector;

namespace fw {
class DesktopButton;
class DesktopCheckBox;
class DesktopGroupBox;
class DesktopLabel;
class DesktopListBox;
class DesktopRadioButton;
class DesktopSlider;
class DesktopTextField;
class Graphics;
class Timer;
}  // namespace fw

class wndGradientSelector : public windowProductDemo {
 public:
  // Designed size, before the demonstration header is added.
  static constexpr int kDesignWidth = 500;
  static constexpr int kDesignHeight = 607;
  static constexpr int kRotatePeriod = 5;

  explicit wndGradientSelector(const fw::Ref<fw::DatabaseRow>& product);
  ~wndGradientSelector() override;

  bool blnChanging() const { return changing_; }

  KestovaGradientSelector* GradientSelector1() const { return selector_; }
  fw::DesktopSlider* Slider1() const { return slider1_; }
  fw::DesktopTextField* txtAngle() const { return txtAngle_; }
  fw::DesktopGroupBox* GroupBox1() const { return groupBox1_; }
  fw::DesktopListBox* lstColors() const { return lstColors_; }
  fw::DesktopButton* btnRand() const { return btnRand_; }
  fw::DesktopButton* btnRemAll() const { return btnRemAll_; }
  fw::DesktopButton* btnRemove() const { return btnRemove_; }
  fw::DesktopButton* btnAdd() const { return btnAdd_; }
  KestovaColorPicker* cpSelect() const { return cpSelect_; }
  fw::DesktopTextField* fldPosition() const { return fldPosition_; }
  fw::Timer& tmrRotate() const { return *tmrRotate_; }
  fw::DesktopCheckBox* chkAuto() const { return chkAuto_; }
  fw::DesktopCheckBox* chkControls() const { return chkControls_; }
  fw::DesktopRadioButton* radLinear() const { return radLinear_; }
  fw::DesktopRadioButton* radRadial() const { return radRadial_; }
  fw::DesktopLabel* lblPosition() const { return lblPosition_; }
  fw::DesktopCheckBox* chkBG() const { return chkBG_; }
  KestovaColorPicker* cpBG() const { return cpBG_; }

 protected:
  // Fills the empty list and selector with a random gradient of three stops.
  void onDemoOpening() override;
  void onClosing() override;

 private:
  // Sets blnChanging for its lifetime, also when a step raises.
  class Changing {
   public:
    explicit Changing(bool& flag) : flag_(flag) { flag_ = true; }
    ~Changing() { flag_ = false; }
    Changing(const Changing&) = delete;
    Changing& operator=(const Changing&) = delete;

   private:
    bool& flag_;
  };

  void createControls();
  void createColourGroup();
  // One stop of a random colour, with its row, at 0, step, 2 x step ... 100.
  void addRandomStops(int64_t step);
  void appendRow(const QString& text, fw::Color colour);
  // The first row whose colour is the colour and whose text reads as the
  // position; -1 when none.
  int64_t rowOf(fw::Color colour, int64_t position) const;
  // The selected row when it is a row; -1 otherwise.
  int64_t selectedRow() const;

  bool gradientSelector1AddMarker(int64_t position, fw::Color& colour);
  void gradientSelector1MarkerRemoved(const fw::Ref<KSColor>& stop, int64_t pressPosition);
  void gradientSelector1MarkerMoved(const fw::Ref<KSColor>& stop, int64_t pressPosition);
  void gradientSelector1MarkerClick(const fw::Ref<KSColor>& stop);
  void gradientSelector1MarkerDrag(const fw::Ref<KSColor>& stop);
  void slider1ValueChanged();
  void txtAngleTextChanged();
  bool lstColorsPaintCellBackground(fw::Graphics& g, int64_t row);
  bool lstColorsCellPressed(int64_t row);
  void btnRandPressed();
  void btnRemovePressed();
  void btnAddPressed();
  void cpSelectColorChange();
  void fldPositionTextChanged();
  void tmrRotateAction();

  bool changing_ = false;
  KestovaGradientSelector* selector_ = nullptr;
  fw::DesktopSlider* slider1_ = nullptr;
  fw::DesktopTextField* txtAngle_ = nullptr;
  fw::DesktopGroupBox* groupBox1_ = nullptr;
  fw::DesktopListBox* lstColors_ = nullptr;
  fw::DesktopButton* btnRand_ = nullptr;
  fw::DesktopButton* btnRemAll_ = nullptr;
  fw::DesktopButton* btnRemove_ = nullptr;
  fw::DesktopButton* btnAdd_ = nullptr;
  KestovaColorPicker* cpSelect_ = nullptr;
  fw::DesktopTextField* fldPosition_ = nullptr;
  fw::Ref<fw::Timer> tmrRotate_;
  fw::DesktopCheckBox* chkAuto_ = nullptr;
  fw::DesktopCheckBox* chkControls_ = nullptr;
  fw::DesktopRadioButton* radLinear_ = nullptr;
  fw::DesktopRadioButton* radRadial_ = nullptr;
  fw::DesktopLabel* lblPosition_ = nullptr;
  fw::DesktopCheckBox* chkBG_ = nullptr;
  KestovaColorPicker* cpBG_ = nullptr;
};
