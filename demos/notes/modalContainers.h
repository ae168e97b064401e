#pragma once
// The three contents the modal demonstration shows in its in-window modals:
// two confirmations (a message above a row of buttons: Yes / No / Cancel, or
// OK / Cancel) and a small form (four fields under a title band with a close
// mark, OK and Cancel below). Each answers its modal with a new dictionary:
//
//   confirmation   "button" = the pressed button's caption at that moment
//   form buttons   "button" = True for OK, False for Cancel, then
//                  "firstName", "lastName", "email", "food" (the field texts)
//   form close     "button" = "close"
//
// Return or Enter presses the content's default button, Escape its cancel
// button, so a key answers as a click on that button does. The contents
// never hide their modal: the window decides what follows an answer.

#include "controls/overlay/KestovaModalContainer.h"
#include "framework/ui/ControlSet.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopLabel.h"

#include <QString>

#include <vector>

namespace fw {
class DesktopRectangle;
class DesktopSeparator;
class DesktopTextField;
}  // namespace fw

// What the two confirmations share; each differs only in its design.
class modalContainerConfirmation : public KestovaModalContainer {
 public:
  struct ButtonDesign {
    QString caption;
    int left;
    bool isDefault, isCancel;
  };
  struct Design {
    int width, height;
    int labelWidth, labelHeight;
    int buttonsTop;
    QString message;
    std::vector<ButtonDesign> buttons;
    // A bare button of the twin's own set class with the index.
    fw::DesktopButton* (*newButton)(int index);
  };

  fw::DesktopLabel* Label1() const { return label1_; }
  // The button of the row with the index; Nil when none.
  fw::DesktopButton* buttonAction(int index) const;

 protected:
  // The design outlives the content.
  explicit modalContainerConfirmation(const Design& design);
  // Makes the bare button a further button of the content's row, as
  // member 0 is designed, answering presses: NilObjectException without a
  // content.
  static void addFurther(fw::DesktopButton* button, modalContainerConfirmation* content);

 private:
  // Gives the bare button the design of member `index` and adds it to the
  // row and the content.
  void placeButton(fw::DesktopButton* button, int index);
  // The design of member `index`: its place, caption and marks.
  void designButton(fw::DesktopButton* button, int index) const;
  void buttonActionPressed(fw::DesktopButton* button);
  // Presses the first button of the row marked so; nothing when none is.
  void pressMarked(bool cancel);

  const Design& design_;
  fw::DesktopLabel* label1_ = nullptr;
  fw::ControlSet buttonAction_{QStringLiteral("buttonAction")};
};

class modalContainerYesNoCancel : public modalContainerConfirmation {
 public:
  // The class of the row's buttons (below).
  class buttonAction;
  using modalContainerConfirmation::buttonAction;

  modalContainerYesNoCancel();
};

class modalContainerOKCancel : public modalContainerConfirmation {
 public:
  class buttonAction;
  using modalContainerConfirmation::buttonAction;

  modalContainerOKCancel();
};

// The classes of the confirmations' rows. Made with an index, a button is a
// bare button with that index: the content's creation gives it everything
// else. Made for a content, it is a further button of that content's row,
// as member 0 is designed ("Yes" or "OK", its place and marks), with the
// lowest index the row leaves free, and its press answers as the content's
// own buttons do: NilObjectException without a content.
class modalContainerYesNoCancel::buttonAction : public fw::DesktopButton {
 public:
  explicit buttonAction(int index) { Index(index); }
  explicit buttonAction(modalContainerYesNoCancel* content);
};

class modalContainerOKCancel::buttonAction : public fw::DesktopButton {
 public:
  explicit buttonAction(int index) { Index(index); }
  explicit buttonAction(modalContainerOKCancel* content);
};

class modalContainerForm : public KestovaModalContainer {
 public:
  modalContainerForm();

  // The sample texts the fields start with.
  static constexpr const char* kFirstName = "Jane";
  static constexpr const char* kLastName = "Doe";
  static constexpr const char* kEmail = "jane.doe@example.com";
  static constexpr const char* kFood = "TAAACCCCOOOOOSSSSSSS";

  fw::DesktopButton* buttonAction(int index) const;
  fw::DesktopLabel* fieldLabels(int index) const;
  fw::DesktopRectangle* Rectangle1() const { return rectangle1_; }
  fw::DesktopLabel* Label1() const { return label1_; }
  // The close mark.
  fw::DesktopLabel* Label2() const { return label2_; }
  fw::DesktopTextField* fieldFirstName() const { return fieldFirstName_; }
  fw::DesktopTextField* fieldLastName() const { return fieldLastName_; }
  fw::DesktopTextField* fieldEmail() const { return fieldEmail_; }
  fw::DesktopTextField* fieldFood() const { return fieldFood_; }
  fw::DesktopSeparator* Separator1() const { return separator1_; }

 private:
  void buttonActionPressed(fw::DesktopButton* button);
  fw::DesktopTextField* addField(const QString& name, int top, const QString& text, int tabIndex);
  void addFieldLabel(int index, int top, const QString& text);

  fw::ControlSet buttonAction_{QStringLiteral("buttonAction")};
  fw::ControlSet fieldLabels_{QStringLiteral("fieldLabels")};
  fw::DesktopRectangle* rectangle1_ = nullptr;
  fw::DesktopLabel* label1_ = nullptr;
  fw::DesktopLabel* label2_ = nullptr;
  fw::DesktopTextField* fieldFirstName_ = nullptr;
  fw::DesktopTextField* fieldLastName_ = nullptr;
  fw::DesktopTextField* fieldEmail_ = nullptr;
  fw::DesktopTextField* fieldFood_ = nullptr;
  fw::DesktopSeparator* separator1_ = nullptr;
};
