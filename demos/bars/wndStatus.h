#pragma once
// The demonstration window of the status bar: one KestovaStatusBar along the
// bottom edge, starting with the item "Click Me", and around it what changes
// it: the style pop-up (row i is style i), "Use Default System Style", the
// custom bar colours and their two swatches, and the item list with Add,
// Delete and Delete All.
//
// Row i of ListBox1 always names item i of the bar: the window's opening
// adds the bar's item to the list's designed row, the item dialog
// (wndStatusAdd) appends one item and one row together, Delete removes the
// same index from both and Delete All empties both.
//
// A press on an item (a contextual one alike) toggles the item's own custom
// colours, the first time with red text; a press on "Click Me" (any case)
// also pops up a small menu whose choice is discarded. A double press shows
// the item's text in a message box.

#include "app/shell/windowProductDemo.h"
#include "controls/colorpicker/KestovaColorPicker.h"
#include "controls/statusbar/KestovaStatusBar.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopGroupBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopPopupMenu.h"

#include <QPointer>

class wndStatus : public windowProductDemo {
 public:
  // Designed size, before the demonstration header is added.
  static constexpr int kDesignWidth = 332;
  static constexpr int kDesignHeight = 440;

  explicit wndStatus(const fw::Ref<fw::DatabaseRow>& product);
  ~wndStatus() override;

  fw::DesktopGroupBox* GroupBox2() const { return groupBox2_; }
  fw::DesktopCheckBox* chkColors() const { return chkColors_; }
  KestovaColorPicker* cpBar() const { return cpBar_; }
  KestovaColorPicker* cpBorder() const { return cpBorder_; }
  fw::DesktopLabel* StaticText2() const { return staticText2_; }
  fw::DesktopLabel* StaticText3() const { return staticText3_; }
  fw::DesktopGroupBox* GroupBox1() const { return groupBox1_; }
  fw::DesktopListBox* ListBox1() const { return listBox1_; }
  fw::DesktopButton* PushButton1() const { return pushButton1_; }
  fw::DesktopButton* PushButton3() const { return pushButton3_; }
  fw::DesktopButton* PushButton4() const { return pushButton4_; }
  fw::DesktopPopupMenu* PopupMenu1() const { return popupMenu1_; }
  KestovaStatusBar* KestovaStatusBar1() const { return kestovaStatusBar1_; }
  fw::DesktopLabel* StaticText1() const { return staticText1_; }
  fw::DesktopCheckBox* CheckBox1() const { return checkBox1_; }

  // The handlers, named after control and event.
  void chkColors_ValueChanged(fw::DesktopCheckBox* sender);
  void cpBar_ColorChange(KestovaColorPicker* sender);
  void cpBorder_ColorChange(KestovaColorPicker* sender);
  void PushButton1_Pressed();
  void PushButton3_Pressed();
  void PushButton4_Pressed();
  void PopupMenu1_SelectionChanged(fw::DesktopPopupMenu* sender);
  void KestovaStatusBar1_ItemPressed(const KestovaStatusBar::ItemRef& item, int64_t contextual);
  void KestovaStatusBar1_ItemDoublePressed(const KestovaStatusBar::ItemRef& item);
  void CheckBox1_ValueChanged(fw::DesktopCheckBox* sender);

 protected:
  // Fills the style pop-up, selects style 0 and adds the item "Click Me".
  void onDemoOpening() override;

 private:
  QPointer<fw::DesktopGroupBox> groupBox2_;
  QPointer<fw::DesktopCheckBox> chkColors_;
  QPointer<KestovaColorPicker> cpBar_;
  QPointer<KestovaColorPicker> cpBorder_;
  QPointer<fw::DesktopLabel> staticText2_;
  QPointer<fw::DesktopLabel> staticText3_;
  QPointer<fw::DesktopGroupBox> groupBox1_;
  QPointer<fw::DesktopListBox> listBox1_;
  QPointer<fw::DesktopButton> pushButton1_;
  QPointer<fw::DesktopButton> pushButton3_;
  QPointer<fw::DesktopButton> pushButton4_;
  QPointer<fw::DesktopPopupMenu> popupMenu1_;
  QPointer<KestovaStatusBar> kestovaStatusBar1_;
  QPointer<fw::DesktopLabel> staticText1_;
  QPointer<fw::DesktopCheckBox> checkBox1_;
};
