/*
 * Builds the sheet's controls in the constructor; after that its own code runs from the two
 * buttons' handlers. Cancel goes straight to closing. OK reads the three inputs, may refuse them,
 * and otherwise makes one step object that is given both to the owner's bar and to the owner's
 * list, so the two agree. The owner is held through a QPointer, which turns null when that window
 * is destroyed, so OK tests it before use.
 */
#include "demos/stepbar/wndStepBar_Add.h"

#include "app/shell/ProjectPictures.h"
#include "controls/stepbar/KestovaStepBar.h"
#include "controls/stepbar/KestovaStepBarItem.h"
#include "demos/shared/DemoContentDesign.h"
#include "demos/stepbar/wndStepBar.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/Place.h"

using fw::Locks;

wndStepBar_Add::wndStepBar_Add(wndStepBar* owner) {
  BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(255, 255, 255)));
  HasBackgroundColor(false);
  Title(QStringLiteral("Add New Item"));
  Type(Types::Sheet);
  Width(414);
  Height(150);
  MinimumWidth(64);
  MinimumHeight(64);
  MaximumWidth(32000);
  MaximumHeight(32000);
  Resizeable(true);
  HasTitleBar(true);
  HasCloseButton(true);
  HasMinimizeButton(true);
  HasMaximizeButton(false);
  DefaultLocation(Locations::Default);
  CreateControls();
  parent_ = owner;
}

wndStepBar_Add::~wndStepBar_Add() = default;

// The positions leave a margin of 20 at the designed width of 414: the fields end at 132 + 262 =
// 394, and so does Cancel at 314 + 80. TabIndex follows the order of creation, which puts Cancel
// (5) ahead of OK (6).
void wndStepBar_Add::CreateControls() {
  const fw::Color black = fw::Color::RGB(0, 0, 0);
  label1_ = DemoContentDesign::NewLabel(QStringLiteral("Label1"), QStringLiteral("Title"), black, 20, 14, 100, 20,
                                        Locks::Left | Locks::Top);
  label1_->Transparent(false);
  label1_->TabIndex(0);
  AddControl(label1_);
  fldTitle_ = DemoContentDesign::NewField(QStringLiteral("fldTitle"), QString(), 132, 12, 262, 22,
                                          Locks::Left | Locks::Right | Locks::Top);
  fldTitle_->TabIndex(1);
  AddControl(fldTitle_);
  label2_ = DemoContentDesign::NewLabel(QStringLiteral("Label2"), QStringLiteral("Description"), black, 20, 48, 100, 20,
                                        Locks::Left | Locks::Top);
  label2_->Transparent(false);
  label2_->TabIndex(2);
  AddControl(label2_);
  fldDesc_ = DemoContentDesign::NewField(QStringLiteral("fldDesc"), QString(), 132, 46, 262, 22,
                                         Locks::Left | Locks::Right | Locks::Top);
  fldDesc_->TabIndex(3);
  AddControl(fldDesc_);
  chkIcon_ = fw::Place(new fw::DesktopCheckBox(QStringLiteral("Has Icon")), QStringLiteral("chkIcon"), 132, 80, 170, 20,
                       Locks::Left | Locks::Right | Locks::Top);
  chkIcon_->TabIndex(4);
  AddControl(chkIcon_);
  btnCancel_ = fw::Place(new fw::DesktopButton(QStringLiteral("Cancel")), QStringLiteral("btnCancel"), 314, 110, 80, 20,
                         Locks::Right | Locks::Bottom);
  btnCancel_->Cancel(true);
  btnCancel_->TabIndex(5);
  AddControl(btnCancel_);
  btnCancel_->Pressed = [this, b = btnCancel_.data()] { btnCancelPressed(b); };
  btnOK_ = fw::Place(new fw::DesktopButton(QStringLiteral("OK")), QStringLiteral("btnOK"), 222, 110, 80, 20,
                     Locks::Right | Locks::Bottom);
  btnOK_->Default(true);
  btnOK_->TabIndex(6);
  AddControl(btnOK_);
  btnOK_->Pressed = [this, b = btnOK_.data()] { btnOKPressed(b); };
}

void wndStepBar_Add::btnCancelPressed(fw::DesktopButton*) { Close(); }

void wndStepBar_Add::btnOKPressed(fw::DesktopButton*) {
  const bool hasIcon = chkIcon()->Value();
  const QString title = fldTitle()->Text();
  const QString description = fldDesc()->Text();
  // Blanks count as text: only three empty inputs are refused.
  if (!hasIcon && title.isEmpty() && description.isEmpty()) return;
  // With the owner gone no step is built, yet the sheet still closes below.
  if (parent_) {
    // Both stay null unless the icon box is ticked, so the step is then built without pictures.
    fw::Ref<fw::Picture> active, inactive;
    if (hasIcon) {
      active = ProjectPictures::imgArrowLeft2018();
      inactive = ProjectPictures::imgHelp2018();
    }
    auto step = fw::New<KestovaStepBarItem>(active, inactive, title, description);
    parent_->KestovaStepBar1()->Add(step);
    // A title wins over the icon text, even when the box is ticked. With only a description typed,
    // the row text is empty: description "Large" without a tick passes an empty string here, while
    // the step itself still carries "Large".
    wndStepBar::AppendStepRow(*parent_->lstSteps(), step,
                              !title.isEmpty() ? title
                              : hasIcon        ? IconRowText()
                                               : QString());
  }
  Close();
}
