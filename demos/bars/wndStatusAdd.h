#pragma once
// "Add StatusBar Item": the modal dialog of the status bar window's Add
// button. The user gives the new item's text, size mode and width (pixels or
// "%"), an icon or a separator, three colours and a text style; OK appends
// the item to the owner's bar and a row naming it to the owner's list (the
// text, else "(Separator)", else "(Icon)") and closes. OK needs a text, "Add
// Icon" or "Separator"; without any of them it does nothing and the dialog
// stays open. Cancel, Escape and the close box close it and change nothing.
//
// Disabled fields keep their values and OK copies them all the same: the
// width of a "1 - kSizeContents" item, the text and icon of a separator.

#include "controls/colorpicker/KestovaColorPicker.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopGroupBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopSeparator.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/DesktopWindow.h"

#include <QPointer>

class wndStatus;

class wndStatusAdd : public fw::DesktopWindow {
 public:
  static constexpr int kDesignWidth = 410;
  static constexpr int kDesignHeight = 371;

  // Without an owner OK fills an item and then raises NilObjectException.
  wndStatusAdd();
  explicit wndStatusAdd(wndStatus* owner);
  ~wndStatusAdd() override;

  fw::DesktopTextField* fldText() const { return fldText_; }
  fw::DesktopPopupMenu* pmSize() const { return pmSize_; }
  fw::DesktopTextField* fldWidth() const { return fldWidth_; }
  fw::DesktopPopupMenu* pmWidth() const { return pmWidth_; }
  fw::DesktopCheckBox* chkIcon() const { return chkIcon_; }
  fw::DesktopCheckBox* chkSep() const { return chkSep_; }
  fw::DesktopButton* btnOK() const { return btnOK_; }
  fw::DesktopButton* btnCancel() const { return btnCancel_; }
  KestovaColorPicker* cpBG() const { return cpBG_; }
  KestovaColorPicker* cpBorder() const { return cpBorder_; }
  KestovaColorPicker* cpText() const { return cpText_; }
  fw::DesktopCheckBox* chkBold() const { return chkBold_; }
  fw::DesktopCheckBox* chkItalic() const { return chkItalic_; }
  fw::DesktopCheckBox* chkUnderline() const { return chkUnderline_; }

  void pmSize_SelectionChanged(fw::DesktopPopupMenu* sender);
  void chkSep_ValueChanged(fw::DesktopCheckBox* sender);
  void btnOK_Pressed();
  void btnCancel_Pressed();

 private:
  void createControls();

  QPointer<wndStatus> parent_;

  QPointer<fw::DesktopTextField> fldText_;
  QPointer<fw::DesktopPopupMenu> pmSize_;
  QPointer<fw::DesktopTextField> fldWidth_;
  QPointer<fw::DesktopPopupMenu> pmWidth_;
  QPointer<fw::DesktopCheckBox> chkIcon_;
  QPointer<fw::DesktopCheckBox> chkSep_;
  QPointer<fw::DesktopButton> btnOK_;
  QPointer<fw::DesktopButton> btnCancel_;
  QPointer<fw::DesktopLabel> staticText1_;
  QPointer<fw::DesktopLabel> staticText2_;
  QPointer<fw::DesktopSeparator> separator1_;
  QPointer<fw::DesktopLabel> staticText3_;
  QPointer<fw::DesktopGroupBox> groupBox1_;
  QPointer<fw::DesktopLabel> staticText4_;
  QPointer<fw::DesktopLabel> staticText5_;
  QPointer<fw::DesktopLabel> staticText6_;
  QPointer<KestovaColorPicker> cpBG_;
  QPointer<KestovaColorPicker> cpBorder_;
  QPointer<KestovaColorPicker> cpText_;
  QPointer<fw::DesktopGroupBox> groupBox2_;
  QPointer<fw::DesktopCheckBox> chkBold_;
  QPointer<fw::DesktopCheckBox> chkItalic_;
  QPointer<fw::DesktopCheckBox> chkUnderline_;
};
