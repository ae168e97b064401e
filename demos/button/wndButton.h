#pragma once
// The demonstration window of the styled button. One live button,
// KestovaButton1, stands between a default button (Return) and a cancel
// button (Escape), above a tab panel of five pages and an event log:
//
// - "General", "Text" and "Colors" change KestovaButton1 at once: style,
//   focus mark, enabled state, toggle behaviour and value, system colours,
//   pictures, caption and icon positions; font face, size, bold, italic,
//   underline and caption; nine of its state colours by swatches.
// - "Toolbars" shows nine mock toolbars of three preset picture buttons,
//   one style each, whose frames "Frames Enabled" enables and disables;
//   "Groupable Styles" two bars of three joined pieces.
// - The log (lstEvents) gets one row per click, pointer entry and exit,
//   focus loss and drop-down click of KestovaButton1, newest at the bottom
//   and scrolled into view. A drop-down click also pops up a small menu.
//
// The controls are created in the designed order, each given its values
// before its handlers are bound, so no design value raises a handler. The
// window keeps no state of its own: everything lives in its controls, and
// each control is reached through the accessor of its name.
//
// The settings check boxes start clear although the states they drive
// ("Enabled", "Use System Colors", "Show Picture", "Show Focus Rect",
// "Frames Enabled") start on: each copies its value, so its first tick
// changes nothing and its first clear turns the state off.

#include "app/shell/windowProductDemo.h"

#include <QString>

#include <array>
#include <cstdint>

class KestovaButton;
class KestovaColorPicker;

namespace fw {
class DesktopCheckBox;
class DesktopGroupBox;
class DesktopLabel;
class DesktopListBox;
class DesktopMenuItem;
class Picture;
class DesktopPopupMenu;
class DesktopTabPanel;
class DesktopTextArea;
class DesktopTextField;
class DesktopUIControl;
}  // namespace fw

class wndButton : public windowProductDemo {
 public:
  // Designed size, before the demonstration header is added.
  static constexpr int kDesignWidth = 537;
  static constexpr int kDesignHeight = 483;
  // The largest caption size fldSize passes on, in points; a larger number
  // is passed as this, 0 or less as 0 (the button's default size).
  static constexpr int64_t kMaxFontSize = 400;

  explicit wndButton(const fw::Ref<fw::DatabaseRow>& product);
  ~wndButton() override;

  // ---- Controls, in creation order ----------------------------------------------
  KestovaButton* KestovaButton1() const { return kestovaButton1_; }
  fw::DesktopTabPanel* TabPanel1() const { return tabPanel1_; }
  fw::DesktopCheckBox* chkFocusRect() const { return chkFocusRect_; }
  fw::DesktopCheckBox* chkEnable() const { return chkEnable_; }
  fw::DesktopCheckBox* chkBehavior() const { return chkBehavior_; }
  fw::DesktopCheckBox* chkValue() const { return chkValue_; }
  fw::DesktopCheckBox* chkColors() const { return chkColors_; }
  fw::DesktopPopupMenu* pmStyle() const { return pmStyle_; }
  fw::DesktopLabel* StaticText1() const { return staticText1_; }
  fw::DesktopPopupMenu* pmFont() const { return pmFont_; }
  fw::DesktopLabel* StaticText2() const { return staticText2_; }
  fw::DesktopTextField* fldSize() const { return fldSize_; }
  fw::DesktopCheckBox* chkBold() const { return chkBold_; }
  fw::DesktopCheckBox* chkItalic() const { return chkItalic_; }
  fw::DesktopCheckBox* chkUnderline() const { return chkUnderline_; }
  fw::DesktopLabel* StaticText3() const { return staticText3_; }
  fw::DesktopPopupMenu* pmTextPos() const { return pmTextPos_; }
  KestovaColorPicker* cpBG() const { return swatches_[0]; }
  fw::DesktopLabel* StaticText5() const { return swatchLabels_[0]; }
  KestovaColorPicker* cgBGOver() const { return swatches_[1]; }
  fw::DesktopLabel* StaticText6() const { return swatchLabels_[1]; }
  KestovaColorPicker* cpBGDown() const { return swatches_[2]; }
  fw::DesktopLabel* StaticText7() const { return swatchLabels_[2]; }
  KestovaColorPicker* cpTextN() const { return swatches_[3]; }
  fw::DesktopLabel* StaticText8() const { return swatchLabels_[3]; }
  KestovaColorPicker* cpTextO() const { return swatches_[4]; }
  fw::DesktopLabel* StaticText9() const { return swatchLabels_[4]; }
  KestovaColorPicker* cpTextD() const { return swatches_[5]; }
  fw::DesktopLabel* StaticText10() const { return swatchLabels_[5]; }
  KestovaColorPicker* cpTextDis() const { return swatches_[6]; }
  fw::DesktopLabel* StaticText11() const { return swatchLabels_[6]; }
  KestovaColorPicker* cpBorderL() const { return swatches_[7]; }
  fw::DesktopLabel* StaticText12() const { return swatchLabels_[7]; }
  KestovaColorPicker* cpBorderD() const { return swatches_[8]; }
  fw::DesktopLabel* StaticText13() const { return swatchLabels_[8]; }
  fw::DesktopGroupBox* GroupBox1() const { return groupBoxes_[0]; }
  fw::DesktopGroupBox* GroupBox2() const { return groupBoxes_[1]; }
  fw::DesktopGroupBox* GroupBox3() const { return groupBoxes_[2]; }
  fw::DesktopGroupBox* GroupBox4() const { return groupBoxes_[3]; }
  fw::DesktopGroupBox* GroupBox5() const { return groupBoxes_[4]; }
  fw::DesktopGroupBox* GroupBox6() const { return groupBoxes_[5]; }
  fw::DesktopGroupBox* GroupBox7() const { return groupBoxes_[6]; }
  fw::DesktopGroupBox* GroupBox8() const { return groupBoxes_[7]; }
  fw::DesktopGroupBox* GroupBox9() const { return groupBoxes_[8]; }
  fw::DesktopGroupBox* GroupBox10() const { return groupBoxes_[9]; }
  fw::DesktopGroupBox* GroupBox11() const { return groupBoxes_[10]; }
  // The preset buttons KestovaButton2 .. KestovaButton34 by their number.
  // Nil outside 2 .. 34.
  KestovaButton* PresetButton(int number) const;
  KestovaButton* KestovaButton2() const { return presets_[0]; }
  KestovaButton* KestovaButton3() const { return presets_[1]; }
  KestovaButton* KestovaButton4() const { return presets_[2]; }
  KestovaButton* KestovaButton5() const { return presets_[3]; }
  KestovaButton* KestovaButton6() const { return presets_[4]; }
  KestovaButton* KestovaButton7() const { return presets_[5]; }
  KestovaButton* KestovaButton8() const { return presets_[6]; }
  KestovaButton* KestovaButton9() const { return presets_[7]; }
  KestovaButton* KestovaButton10() const { return presets_[8]; }
  KestovaButton* KestovaButton11() const { return presets_[9]; }
  KestovaButton* KestovaButton12() const { return presets_[10]; }
  KestovaButton* KestovaButton13() const { return presets_[11]; }
  KestovaButton* KestovaButton14() const { return presets_[12]; }
  KestovaButton* KestovaButton15() const { return presets_[13]; }
  KestovaButton* KestovaButton16() const { return presets_[14]; }
  KestovaButton* KestovaButton17() const { return presets_[15]; }
  KestovaButton* KestovaButton18() const { return presets_[16]; }
  KestovaButton* KestovaButton19() const { return presets_[17]; }
  KestovaButton* KestovaButton20() const { return presets_[18]; }
  KestovaButton* KestovaButton21() const { return presets_[19]; }
  KestovaButton* KestovaButton22() const { return presets_[20]; }
  KestovaButton* KestovaButton23() const { return presets_[21]; }
  KestovaButton* KestovaButton24() const { return presets_[22]; }
  KestovaButton* KestovaButton25() const { return presets_[23]; }
  KestovaButton* KestovaButton26() const { return presets_[24]; }
  KestovaButton* KestovaButton27() const { return presets_[25]; }
  KestovaButton* KestovaButton28() const { return presets_[26]; }
  KestovaButton* KestovaButton29() const { return presets_[27]; }
  KestovaButton* KestovaButton30() const { return presets_[28]; }
  KestovaButton* KestovaButton31() const { return presets_[29]; }
  KestovaButton* KestovaButton32() const { return presets_[30]; }
  KestovaButton* KestovaButton33() const { return presets_[31]; }
  KestovaButton* KestovaButton34() const { return presets_[32]; }
  fw::DesktopLabel* StaticText15() const { return staticText15_; }
  fw::DesktopLabel* StaticText16() const { return staticText16_; }
  fw::DesktopCheckBox* chkPic() const { return chkPic_; }
  fw::DesktopLabel* StaticText17() const { return staticText17_; }
  fw::DesktopTextArea* fldText() const { return fldText_; }
  fw::DesktopLabel* Label1() const { return label1_; }
  fw::DesktopPopupMenu* pmIconPos() const { return pmIconPos_; }
  fw::DesktopCheckBox* chkDisable() const { return chkDisable_; }
  fw::DesktopListBox* lstEvents() const { return lstEvents_; }
  KestovaButton* btnDefault() const { return btnDefault_; }
  KestovaButton* btnCancel() const { return btnCancel_; }

 protected:
  // ---- Handlers, each bound to one event of one control -------------------------
  // The log of KestovaButton1's events.
  void kestovaButton1Action(KestovaButton* sender, int64_t mouseButton, int64_t x, int64_t y);
  void kestovaButton1MouseEnter(KestovaButton* sender);
  void kestovaButton1MouseExit(KestovaButton* sender);
  void kestovaButton1FocusLost(KestovaButton* sender);
  // Logs the click, then pops up a four-row menu at the pointer and logs
  // the row chosen, if any.
  void kestovaButton1DropDownClick(KestovaButton* sender);
  // General and Text pages: each copies its control's state into
  // KestovaButton1.
  void chkFocusRectValueChanged(fw::DesktopCheckBox* sender);
  void chkEnableValueChanged(fw::DesktopCheckBox* sender);
  void chkBehaviorValueChanged(fw::DesktopCheckBox* sender);
  void chkValueValueChanged(fw::DesktopCheckBox* sender);
  void chkColorsValueChanged(fw::DesktopCheckBox* sender);
  void pmStyleSelectionChanged(fw::DesktopPopupMenu* sender, const fw::Ref<fw::DesktopMenuItem>& item);
  void pmFontSelectionChanged(fw::DesktopPopupMenu* sender, const fw::Ref<fw::DesktopMenuItem>& item);
  void fldSizeTextChanged(fw::DesktopTextField* sender);
  void chkBoldValueChanged(fw::DesktopCheckBox* sender);
  void chkItalicValueChanged(fw::DesktopCheckBox* sender);
  void chkUnderlineValueChanged(fw::DesktopCheckBox* sender);
  void pmTextPosSelectionChanged(fw::DesktopPopupMenu* sender, const fw::Ref<fw::DesktopMenuItem>& item);
  // Colors page: a swatch's change sets its colour on KestovaButton1; its
  // opening shows the button's colour (which sets it back unchanged).
  void cpBGColorChange(KestovaColorPicker* sender);
  void cpBGOpening(KestovaColorPicker* sender);
  void cgBGOverColorChange(KestovaColorPicker* sender);
  void cgBGOverOpening(KestovaColorPicker* sender);
  void cpBGDownColorChange(KestovaColorPicker* sender);
  void cpBGDownOpening(KestovaColorPicker* sender);
  void cpTextNColorChange(KestovaColorPicker* sender);
  void cpTextNOpening(KestovaColorPicker* sender);
  void cpTextOColorChange(KestovaColorPicker* sender);
  void cpTextOOpening(KestovaColorPicker* sender);
  void cpTextDColorChange(KestovaColorPicker* sender);
  void cpTextDOpening(KestovaColorPicker* sender);
  void cpTextDisColorChange(KestovaColorPicker* sender);
  void cpTextDisOpening(KestovaColorPicker* sender);
  void cpBorderLColorChange(KestovaColorPicker* sender);
  void cpBorderLOpening(KestovaColorPicker* sender);
  void cpBorderDColorChange(KestovaColorPicker* sender);
  void cpBorderDOpening(KestovaColorPicker* sender);
  void chkPicValueChanged(fw::DesktopCheckBox* sender);
  void fldTextTextChanged(fw::DesktopTextArea* sender);
  void pmIconPosSelectionChanged(fw::DesktopPopupMenu* sender, const fw::Ref<fw::DesktopMenuItem>& item);
  // Toolbars page: enables or disables the nine toolbar frames.
  void chkDisableValueChanged(fw::DesktopCheckBox* sender);
  void btnDefaultAction(KestovaButton* sender, int64_t mouseButton, int64_t x, int64_t y);
  void btnCancelAction(KestovaButton* sender, int64_t mouseButton, int64_t x, int64_t y);

  // The window's opening: the installed fonts sorted after "System" in
  // pmFont, one row per button style in pmStyle, and row 0 chosen, which
  // puts KestovaButton1 in style 0.
  void onDemoOpening() override;

 private:
  // ---- Creation ------------------------------------------------------------------
  // The window's own design values.
  void Layout();
  // The 90 controls, in three runs of 30.
  void CreateControls();
  void CreateControls0();
  void CreateControls1();
  void CreateControls2();

  // Places a control on page `page` (1 .. 5) of TabPanel1 at its window
  // coordinates.
  template <typename T>
  T* onPage(int page, T* control);
  fw::DesktopLabel* addLabel(const QString& name, int page, int left, int top, int width, const QString& text);
  fw::DesktopCheckBox* addCheckBox(const QString& name, int page, int left, int top, int width,
                                   const QString& caption);
  fw::DesktopPopupMenu* addMenu(const QString& name, int page, int left, int top, int width,
                                const QString& rows);
  // A row of the Colors page: its swatch, then its label.
  void addSwatchRow(size_t row, const QString& swatchName, const QString& labelName, const QString& text);
  fw::DesktopGroupBox* addGroupBox(int number, int page, int left, int top, int height, const QString& caption);
  // A preset picture button in a frame: open, cut or save by `picture`
  // (0, 1, 2), at window coordinates.
  KestovaButton* addPreset(int number, fw::DesktopGroupBox* frame, int left, int top, int64_t style,
                           int picture);
  // A frame of the Toolbars page and its three buttons, created in the
  // order of `numbers` (left to right unless the frame lists them right to
  // left).
  void addToolbar(int box, int left, int top, int height, const QString& caption, int64_t style,
                  std::array<int, 3> numbers);

  // The four state pictures and their high-resolution twins, in the order
  // disabled, down, normal, over (each 1x one before its twin).
  static void setStatePictures(KestovaButton& button, const fw::Ref<fw::Picture>& picture,
                               const fw::Ref<fw::Picture>& picture2x);

  // ---- Log ----------------------------------------------------------------------
  // One row at the end of lstEvents, then the newest row scrolled into view.
  void LogEvent(const QString& text);

  KestovaButton* kestovaButton1_ = nullptr;
  fw::DesktopTabPanel* tabPanel1_ = nullptr;
  fw::DesktopCheckBox* chkFocusRect_ = nullptr;
  fw::DesktopCheckBox* chkEnable_ = nullptr;
  fw::DesktopCheckBox* chkBehavior_ = nullptr;
  fw::DesktopCheckBox* chkValue_ = nullptr;
  fw::DesktopCheckBox* chkColors_ = nullptr;
  fw::DesktopPopupMenu* pmStyle_ = nullptr;
  fw::DesktopLabel* staticText1_ = nullptr;
  fw::DesktopPopupMenu* pmFont_ = nullptr;
  fw::DesktopLabel* staticText2_ = nullptr;
  fw::DesktopTextField* fldSize_ = nullptr;
  fw::DesktopCheckBox* chkBold_ = nullptr;
  fw::DesktopCheckBox* chkItalic_ = nullptr;
  fw::DesktopCheckBox* chkUnderline_ = nullptr;
  fw::DesktopLabel* staticText3_ = nullptr;
  fw::DesktopPopupMenu* pmTextPos_ = nullptr;
  // cpBG, cgBGOver, cpBGDown, cpTextN, cpTextO, cpTextD, cpTextDis,
  // cpBorderL, cpBorderD and their labels StaticText5 .. StaticText13.
  std::array<KestovaColorPicker*, 9> swatches_{};
  std::array<fw::DesktopLabel*, 9> swatchLabels_{};
  std::array<fw::DesktopGroupBox*, 11> groupBoxes_{};
  std::array<KestovaButton*, 33> presets_{};
  fw::DesktopLabel* staticText15_ = nullptr;
  fw::DesktopLabel* staticText16_ = nullptr;
  fw::DesktopCheckBox* chkPic_ = nullptr;
  fw::DesktopLabel* staticText17_ = nullptr;
  fw::DesktopTextArea* fldText_ = nullptr;
  fw::DesktopLabel* label1_ = nullptr;
  fw::DesktopPopupMenu* pmIconPos_ = nullptr;
  fw::DesktopCheckBox* chkDisable_ = nullptr;
  fw::DesktopListBox* lstEvents_ = nullptr;
  KestovaButton* btnDefault_ = nullptr;
  KestovaButton* btnCancel_ = nullptr;
};
