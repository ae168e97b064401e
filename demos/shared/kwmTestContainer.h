#pragma once
// The content of the menu window demonstration: a 300 x 300 panel of standard
// controls (a button, a disclosure triangle, a pop-up menu, two radio buttons,
// and a group box holding a text field and a text area). The menu window
// reads only its size; the controls do nothing of their own.

#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopChoiceControls.h"
#include "framework/ui/DesktopGroupBox.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopRadioButton.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"

#include <QPointer>

class kwmTestContainer : public fw::DesktopContainer {
 public:
  static constexpr int kDesignWidth = 300;
  static constexpr int kDesignHeight = 300;

  kwmTestContainer();
  ~kwmTestContainer() override;

  fw::DesktopButton* PushButton1() const { return pushButton1_; }
  fw::DesktopDisclosureTriangle* DisclosureTriangle1() const { return disclosureTriangle1_; }
  fw::DesktopPopupMenu* PopupMenu1() const { return popupMenu1_; }
  fw::DesktopRadioButton* RadioButton1() const { return radioButton1_; }
  fw::DesktopRadioButton* RadioButton2() const { return radioButton2_; }
  fw::DesktopGroupBox* GroupBox1() const { return groupBox1_; }
  fw::DesktopTextField* TextField1() const { return textField1_; }
  fw::DesktopTextArea* TextArea1() const { return textArea1_; }

 private:
  QPointer<fw::DesktopButton> pushButton1_;
  QPointer<fw::DesktopDisclosureTriangle> disclosureTriangle1_;
  QPointer<fw::DesktopPopupMenu> popupMenu1_;
  QPointer<fw::DesktopRadioButton> radioButton1_;
  QPointer<fw::DesktopRadioButton> radioButton2_;
  QPointer<fw::DesktopGroupBox> groupBox1_;
  QPointer<fw::DesktopTextField> textField1_;
  QPointer<fw::DesktopTextArea> textArea1_;
};
