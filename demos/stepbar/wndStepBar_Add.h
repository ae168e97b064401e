#pragma once
// The add-step sheet of the step bar demonstration window: a title, a
// description and "Has Icon". OK builds a step of them (with the arrow and
// help icons when "Has Icon" is ticked) and appends it to the owner's bar
// and a row for it to the owner's step list, then closes; with all three
// empty it does nothing and stays open. Cancel, Escape and the close button
// add nothing. Made afresh for each press of "Add" and shown with
// ShowModal(owner), which makes the sheet modal over its owner.

#include "framework/ui/DesktopWindow.h"

#include <QPointer>

class wndStepBar;

namespace fw {
class DesktopButton;
class DesktopCheckBox;
class DesktopLabel;
class DesktopTextField;
}  // namespace fw

class wndStepBar_Add : public fw::DesktopWindow {
 public:
  explicit wndStepBar_Add(wndStepBar* owner);
  ~wndStepBar_Add() override;

  // The row text of a step without a title but with icons.
  static QString IconRowText() { return QStringLiteral("(Icon)"); }

  fw::DesktopLabel* Label1() const { return label1_; }
  fw::DesktopTextField* fldTitle() const { return fldTitle_; }
  fw::DesktopLabel* Label2() const { return label2_; }
  fw::DesktopTextField* fldDesc() const { return fldDesc_; }
  fw::DesktopCheckBox* chkIcon() const { return chkIcon_; }
  fw::DesktopButton* btnCancel() const { return btnCancel_; }
  fw::DesktopButton* btnOK() const { return btnOK_; }

 private:
  void CreateControls();
  void btnCancelPressed(fw::DesktopButton* button);
  void btnOKPressed(fw::DesktopButton* button);

  // The window the step goes to; Nil once it has closed.
  QPointer<wndStepBar> parent_;
  QPointer<fw::DesktopLabel> label1_;
  QPointer<fw::DesktopTextField> fldTitle_;
  QPointer<fw::DesktopLabel> label2_;
  QPointer<fw::DesktopTextField> fldDesc_;
  QPointer<fw::DesktopCheckBox> chkIcon_;
  QPointer<fw::DesktopButton> btnCancel_;
  QPointer<fw::DesktopButton> btnOK_;
};
