#pragma once
// The demonstration window of the in-window modal. Three show buttons put a
// modal over the window: a Yes / No / Cancel question and an OK / Cancel
// question (each made at its first press and shown again afterwards, with
// the settings it was made with) and a small form (a new one at every
// press). Two menus choose the animation style (of the form only) and the
// placement of the next modal made. Every answer, showing and hiding goes on
// top of the event list as a row of name, event and data; an answer hides
// its modal. A band of ordinary controls shows what the dimmed overlay
// covers. While a modal is up, resizing the window refits it at once.
//
// Each press of "Form" adds one more modal named "form" to the manager; the
// earlier ones stay in it, hidden, for the window's life.

#include "app/shell/windowProductDemo.h"
#include "framework/core/Dictionary.h"
#include "framework/core/Ref.h"

#include <QString>

#include <memory>

class KestovaModal;
class KestovaModalInstance;

namespace fw {
class DesktopButton;
class DesktopCanvas;
class DesktopCheckBox;
class DesktopDateTimePicker;
class DesktopGroupBox;
class DesktopLabel;
class DesktopListBox;
class DesktopPopupMenu;
class DesktopRectangle;
class DesktopSeparator;
class Graphics;
}  // namespace fw

class wndModal : public windowProductDemo {
 public:
  // Designed size, before the demonstration header is added.
  static constexpr int kDesignWidth = 600;
  static constexpr int kDesignHeight = 702;

  explicit wndModal(const fw::Ref<fw::DatabaseRow>& product);
  ~wndModal() override;

  fw::DesktopButton* buttonYesNoCancel() const { return buttonYesNoCancel_; }
  fw::DesktopRectangle* Rectangle1() const { return rectangle1_; }
  KestovaModal& modalDemo() const { return *modalDemo_; }
  fw::DesktopButton* buttonOKCancel() const { return buttonOKCancel_; }
  fw::DesktopButton* buttonForm() const { return buttonForm_; }
  fw::DesktopRectangle* Rectangle2() const { return rectangle2_; }
  fw::DesktopRectangle* Rectangle3() const { return rectangle3_; }
  fw::DesktopCheckBox* CheckBox1() const { return checkBox1_; }
  fw::DesktopDateTimePicker* DateTimePicker1() const { return dateTimePicker1_; }
  fw::DesktopGroupBox* GroupBox1() const { return groupBox1_; }
  fw::DesktopListBox* ListBox1() const { return listBox1_; }
  fw::DesktopButton* Button1() const { return button1_; }
  fw::DesktopCanvas* Canvas1() const { return canvas1_; }
  fw::DesktopListBox* listEvents() const { return listEvents_; }
  fw::DesktopSeparator* Separator1() const { return separator1_; }
  fw::DesktopLabel* labelAnimation() const { return labelAnimation_; }
  fw::DesktopPopupMenu* menuAnimationStyle() const { return menuAnimationStyle_; }
  fw::DesktopLabel* labelDummies() const { return labelDummies_; }
  fw::DesktopSeparator* Separator2() const { return separator2_; }
  fw::DesktopLabel* labelPlacement() const { return labelPlacement_; }
  fw::DesktopPopupMenu* menuPlacement() const { return menuPlacement_; }

  // Writes one row on top of the event list: the modal's name, the part of
  // the event's full name after its last ".", and the result's entries as
  // "key = value" joined by ", " ("(None)" without a result).
  void logEvent(KestovaModalInstance* modal, const QString& eventName, const fw::Ref<fw::Dictionary>& result);

 protected:
  void onDemoOpening() override;

 private:
  void buttonYesNoCancelPressed();
  void buttonOKCancelPressed();
  void buttonFormPressed();
  void modalDemoDataAvailable(KestovaModalInstance* modal, const fw::Ref<fw::Dictionary>& result);
  void canvas1Paint(fw::Graphics& g);

  fw::DesktopButton* buttonYesNoCancel_ = nullptr;
  fw::DesktopRectangle* rectangle1_ = nullptr;
  std::unique_ptr<KestovaModal> modalDemo_;
  fw::DesktopButton* buttonOKCancel_ = nullptr;
  fw::DesktopButton* buttonForm_ = nullptr;
  fw::DesktopRectangle* rectangle2_ = nullptr;
  fw::DesktopRectangle* rectangle3_ = nullptr;
  fw::DesktopCheckBox* checkBox1_ = nullptr;
  fw::DesktopDateTimePicker* dateTimePicker1_ = nullptr;
  fw::DesktopGroupBox* groupBox1_ = nullptr;
  fw::DesktopListBox* listBox1_ = nullptr;
  fw::DesktopButton* button1_ = nullptr;
  fw::DesktopCanvas* canvas1_ = nullptr;
  fw::DesktopListBox* listEvents_ = nullptr;
  fw::DesktopSeparator* separator1_ = nullptr;
  fw::DesktopLabel* labelAnimation_ = nullptr;
  fw::DesktopPopupMenu* menuAnimationStyle_ = nullptr;
  fw::DesktopLabel* labelDummies_ = nullptr;
  fw::DesktopSeparator* separator2_ = nullptr;
  fw::DesktopLabel* labelPlacement_ = nullptr;
  fw::DesktopPopupMenu* menuPlacement_ = nullptr;
};
