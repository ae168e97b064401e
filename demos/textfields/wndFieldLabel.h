#pragma once
// The demonstration window of the field label. The left column holds the
// demonstrated frame ktfDemo around TextField1 and its settings (system
// colours, enabled, the icon group, the label group and the completion
// group with its editable list of values); the right column, past a
// vertical separator, shows the frame around other controls: a text field
// (ktfField), a check box, a pop-up menu, a list box and, in the container
// frame, the shared grid row content.
//
// Every frame takes its control in its own Opening; the window's Opening
// copies the value list into ktfDemo's AutoCompleteValues, and from then on
// "+", "-" and "X" change both at the same index. The settings copy their
// control's value into one property of ktfDemo whenever they change; the
// states they show at first are not applied, so a box that starts clear
// while its property is on changes nothing visible at its first tick. The
// "Line" and "Word" buttons set the mode only when they become selected:
// the radio buttons also report the one that turns off.
//
// Clear buttons: ktfField writes "Cleared" into its field, ktfPopupMenu
// leaves its menu with no row chosen, the container frame clears the grid
// row's selection; a click on ktfDemo's label shows "Label clicked".

#include "app/shell/windowProductDemo.h"

class KestovaFieldLabel;
class KestovaFieldLabelContainer;
class gridRowRect;

namespace fw {
class Picture;
class DesktopBevelButton;
class DesktopCheckBox;
class DesktopGroupBox;
class DesktopLabel;
class DesktopListBox;
class DesktopPopupMenu;
class DesktopRadioButton;
class DesktopSeparator;
class DesktopTextField;
}  // namespace fw

class wndFieldLabel : public windowProductDemo {
 public:
  // Designed size, before the demonstration header is added.
  static constexpr int kDesignWidth = 798;
  static constexpr int kDesignHeight = 501;
  // The bounds of a random fixed label width, both included.
  static constexpr int kMinLabelWidth = 25;
  static constexpr int kMaxLabelWidth = 100;

  // The side of ktfDemo's band icon, in points: room to spare in its band.
  static constexpr int kIconPoints = 16;

  explicit wndFieldLabel(const fw::Ref<fw::DatabaseRow>& product);
  ~wndFieldLabel() override;

  // The help picture as ktfDemo shows it: imgHelp2018 (drawn for toolbars
  // at 32 points) made kIconPoints square, at each scale it ships in, since
  // the frame draws an icon at its own size. Nil while the picture cannot
  // be opened.
  static fw::Ref<fw::Picture> HelpIcon();

  // ---- The demonstrated frame and its settings ------------------------------------
  KestovaFieldLabel* ktfDemo() const { return ktfDemo_; }
  fw::DesktopTextField* TextField1() const { return textField1_; }
  fw::DesktopGroupBox* GroupBox1() const { return groupBox1_; }
  fw::DesktopCheckBox* chkAC() const { return chkAC_; }
  fw::DesktopLabel* Label1() const { return label1_; }
  fw::DesktopRadioButton* radLine() const { return radLine_; }
  fw::DesktopRadioButton* radWord() const { return radWord_; }
  fw::DesktopGroupBox* GroupBox2() const { return groupBox2_; }
  fw::DesktopListBox* lstValues() const { return lstValues_; }
  fw::DesktopBevelButton* btnAdd() const { return btnAdd_; }
  fw::DesktopBevelButton* btnRemove() const { return btnRemove_; }
  fw::DesktopBevelButton* btnClear() const { return btnClear_; }
  fw::DesktopTextField* txtNew() const { return txtNew_; }
  fw::DesktopCheckBox* chkColors() const { return chkColors_; }
  fw::DesktopGroupBox* GroupBox3() const { return groupBox3_; }
  fw::DesktopPopupMenu* pmLabelAlign() const { return pmLabelAlign_; }
  fw::DesktopCheckBox* chkLabelWidth() const { return chkLabelWidth_; }
  fw::DesktopLabel* Label2() const { return label2_; }
  fw::DesktopPopupMenu* pmLabelPos() const { return pmLabelPos_; }
  fw::DesktopLabel* Label4() const { return label4_; }
  fw::DesktopTextField* fldLabelText() const { return fldLabelText_; }
  fw::DesktopGroupBox* GroupBox4() const { return groupBox4_; }
  fw::DesktopCheckBox* chkShiftIcon() const { return chkShiftIcon_; }
  fw::DesktopLabel* Label3() const { return label3_; }
  fw::DesktopPopupMenu* pmIconPos() const { return pmIconPos_; }
  fw::DesktopCheckBox* chkIcon() const { return chkIcon_; }
  fw::DesktopCheckBox* chkEnabled() const { return chkEnabled_; }
  fw::DesktopSeparator* Separator1() const { return separator1_; }

  // ---- The examples -----------------------------------------------------------------
  KestovaFieldLabel* ktfField() const { return ktfField_; }
  fw::DesktopTextField* txtRowHeight() const { return txtRowHeight_; }
  KestovaFieldLabel* ktfCheck() const { return ktfCheck_; }
  fw::DesktopCheckBox* chkAnim() const { return chkAnim_; }
  KestovaFieldLabel* ktfPopupMenu() const { return ktfPopupMenu_; }
  fw::DesktopPopupMenu* pmField() const { return pmField_; }
  KestovaFieldLabel* ktfPopupMenu1() const { return ktfPopupMenu1_; }
  fw::DesktopListBox* lstField() const { return lstField_; }
  KestovaFieldLabelContainer* KestovaFieldLabelContainer1() const { return kestovaFieldLabelContainer1_; }
  ::gridRowRect* gridRowRect1() const { return gridRowRect1_; }

 protected:
  // Copies the value list's rows into ktfDemo's values, in order.
  void onDemoOpening() override;

 private:
  // The left column and ktfField, then the other examples.
  void CreateControls0();
  void CreateControls1();

  // A frame with the design every frame of the window shares.
  KestovaFieldLabel* addFrame(const QString& name, int left, int top, int width, int height, const QString& label);
  fw::DesktopBevelButton* addBevelButton(const QString& name, int left, const QString& caption, bool lockRight);
  fw::DesktopCheckBox* addCheckBox(fw::DesktopGroupBox* group, const QString& name, int left, int top, int width,
                                   const QString& caption, bool lockRight);
  fw::DesktopLabel* addLabel(fw::DesktopGroupBox* group, const QString& name, int left, int top, int width,
                             const QString& text);
  fw::DesktopPopupMenu* addMenu(fw::DesktopGroupBox* group, const QString& name, int top, const QStringList& rows);

  // ---- Handlers -----------------------------------------------------------------------
  void chkACValueChanged();
  void radLineValueChanged();
  void radWordValueChanged();
  void btnAddPressed();
  void btnRemovePressed();
  void btnClearPressed();
  void chkLabelWidthValueChanged();
  void chkIconValueChanged();

  KestovaFieldLabel* ktfDemo_ = nullptr;
  fw::DesktopTextField* textField1_ = nullptr;
  fw::DesktopGroupBox* groupBox1_ = nullptr;
  fw::DesktopCheckBox* chkAC_ = nullptr;
  fw::DesktopLabel* label1_ = nullptr;
  fw::DesktopRadioButton* radLine_ = nullptr;
  fw::DesktopRadioButton* radWord_ = nullptr;
  fw::DesktopGroupBox* groupBox2_ = nullptr;
  fw::DesktopListBox* lstValues_ = nullptr;
  fw::DesktopBevelButton* btnAdd_ = nullptr;
  fw::DesktopBevelButton* btnRemove_ = nullptr;
  fw::DesktopBevelButton* btnClear_ = nullptr;
  fw::DesktopTextField* txtNew_ = nullptr;
  fw::DesktopCheckBox* chkColors_ = nullptr;
  fw::DesktopGroupBox* groupBox3_ = nullptr;
  fw::DesktopPopupMenu* pmLabelAlign_ = nullptr;
  fw::DesktopCheckBox* chkLabelWidth_ = nullptr;
  fw::DesktopLabel* label2_ = nullptr;
  fw::DesktopPopupMenu* pmLabelPos_ = nullptr;
  fw::DesktopLabel* label4_ = nullptr;
  fw::DesktopTextField* fldLabelText_ = nullptr;
  fw::DesktopGroupBox* groupBox4_ = nullptr;
  fw::DesktopCheckBox* chkShiftIcon_ = nullptr;
  fw::DesktopLabel* label3_ = nullptr;
  fw::DesktopPopupMenu* pmIconPos_ = nullptr;
  fw::DesktopCheckBox* chkIcon_ = nullptr;
  fw::DesktopCheckBox* chkEnabled_ = nullptr;
  fw::DesktopSeparator* separator1_ = nullptr;
  KestovaFieldLabel* ktfField_ = nullptr;
  fw::DesktopTextField* txtRowHeight_ = nullptr;
  KestovaFieldLabel* ktfCheck_ = nullptr;
  fw::DesktopCheckBox* chkAnim_ = nullptr;
  KestovaFieldLabel* ktfPopupMenu_ = nullptr;
  fw::DesktopPopupMenu* pmField_ = nullptr;
  KestovaFieldLabel* ktfPopupMenu1_ = nullptr;
  fw::DesktopListBox* lstField_ = nullptr;
  KestovaFieldLabelContainer* kestovaFieldLabelContainer1_ = nullptr;
  ::gridRowRect* gridRowRect1_ = nullptr;
};
