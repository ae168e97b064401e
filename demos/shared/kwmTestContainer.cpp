/*
 * Lays out a fixed form of common controls with sample states, for a host that needs varied
 * content. The constructor does all the work and attaches no handlers. Most controls sit directly
 * on the container, while the text field and the text area are children of the group box.
 */
#include "demos/shared/kwmTestContainer.h"

#include "demos/shared/DemoContentDesign.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopChoiceControls.h"
#include "framework/ui/DesktopGroupBox.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopRadioButton.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"

using fw::Locks;

kwmTestContainer::kwmTestContainer() {
  DemoContentDesign::Apply(*this, {kDesignWidth, kDesignHeight, Locks::Left | Locks::Top,
                                   /*transparent=*/true, /*composited=*/false});
  // Shared by all the controls here: they keep their place and size when the container is resized.
  const Locks topLeft = Locks::Left | Locks::Top;

  pushButton1_ = fw::Place(new fw::DesktopButton(QStringLiteral("Button")),
                           QStringLiteral("PushButton1"), 20, 20, 120, 22, topLeft);
  AddControl(pushButton1_);
  disclosureTriangle1_ = fw::Place(new fw::DesktopDisclosureTriangle,
                                   QStringLiteral("DisclosureTriangle1"), 160, 22, 18, 18, topLeft);
  AddControl(disclosureTriangle1_);
  popupMenu1_ = fw::Place(new fw::DesktopPopupMenu, QStringLiteral("PopupMenu1"), 20, 54, 260, 20,
                          topLeft);
  // One row per line of text; index 0 below then selects "One", so the rows have to be set first.
  popupMenu1_->InitialValue(QStringLiteral("One\nTwo\nThree"));
  popupMenu1_->SelectedRowIndex(0);
  AddControl(popupMenu1_);
  radioButton1_ = fw::Place(new fw::DesktopRadioButton(QStringLiteral("Radio 1")),
                            QStringLiteral("RadioButton1"), 20, 86, 120, 20, topLeft);
  // Gives the pair a selected button from the start; the second one's value is not set here.
  radioButton1_->Value(true);
  AddControl(radioButton1_);
  radioButton2_ = fw::Place(new fw::DesktopRadioButton(QStringLiteral("Radio 2")),
                            QStringLiteral("RadioButton2"), 160, 86, 120, 20, topLeft);
  AddControl(radioButton2_);

  // Placed and added ahead of the two text controls, which need it as their parent.
  groupBox1_ = fw::Place(new fw::DesktopGroupBox(QStringLiteral("Group")),
                         QStringLiteral("GroupBox1"), 20, 118, 260, 162, topLeft);
  AddControl(groupBox1_);
  // The position counts from the container's corner, not the group box's: 32 lies 12 inside the
  // box's left edge at 20. The text area likewise ends at 176 + 92 = 268, 12 above the box's
  // bottom at 118 + 162 = 280. Moving the box in this code therefore means changing these numbers
  // too.
  textField1_ = fw::Place(new fw::DesktopTextField, QStringLiteral("TextField1"), 32, 142, 236, 22,
                          topLeft);
  groupBox1_->AddControl(textField1_);
  textArea1_ = fw::Place(new fw::DesktopTextArea, QStringLiteral("TextArea1"), 32, 176, 236, 92,
                         topLeft);
  groupBox1_->AddControl(textArea1_);
}

kwmTestContainer::~kwmTestContainer() = default;
