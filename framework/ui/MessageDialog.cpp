/*
 * Puts a dialog's question to the installed answerer or, without one, to a message box built
 * afresh for each call. The box's push buttons are matched by pointer to the dialog's own button
 * objects, and the address of the match is the answer. One answerer slot serves all dialogs, so a
 * replacement applies to every later ShowModal.
 */
#include "framework/ui/MessageDialog.h"

#include "framework/core/FreeAfterWaits.h"
#include "framework/ui/Answerer.h"

#include <QMessageBox>
#include <QPushButton>

namespace fw {

namespace {
Answerer<const MessageDialogButton*(const MessageDialog&)>& answerer() {
  static Answerer<const MessageDialogButton*(const MessageDialog&)> slot;
  return slot;
}

QMessageBox::Icon standardIcon(MessageDialog::IconTypes type) {
  switch (type) {
    case MessageDialog::IconTypes::None:
      return QMessageBox::NoIcon;
    case MessageDialog::IconTypes::Note:
      return QMessageBox::Information;
    case MessageDialog::IconTypes::Caution:
      return QMessageBox::Warning;
    case MessageDialog::IconTypes::Stop:
      return QMessageBox::Critical;
    case MessageDialog::IconTypes::Question:
      return QMessageBox::Question;
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return QMessageBox::NoIcon;
}
}  // namespace

const MessageDialogButton* MessageDialog::ShowModal() const {
  if (answerer()) return answerer()(*this);
  QMessageBox box;
  box.setWindowModality(Qt::ApplicationModal);
  box.setIcon(standardIcon(iconType_));
  box.setWindowTitle(title_);
  box.setText(message_);
  if (!explanation_.isEmpty()) box.setInformativeText(explanation_);
  QPushButton* action = action_.Visible() ? box.addButton(action_.Caption(), QMessageBox::AcceptRole) : nullptr;
  QPushButton* alternate =
      alternate_.Visible() ? box.addButton(alternate_.Caption(), QMessageBox::DestructiveRole) : nullptr;
  QPushButton* cancel = cancel_.Visible() ? box.addButton(cancel_.Caption(), QMessageBox::RejectRole) : nullptr;
  if (action) box.setDefaultButton(action);
  // Escape answers the cancel button when there is one (else the one button, as the platform does).
  if (cancel) box.setEscapeButton(cancel);
  {
    const RunningWait running;
    box.exec();
  }
  const QAbstractButton* clicked = box.clickedButton();
  // A hidden button's pointer is null, and clicked can be null too: without the first test, null
  // would match null and a hidden action button would be the answer. The result points into this
  // dialog, so it is valid only while the dialog lives.
  if (clicked && clicked == action) return &action_;
  if (clicked && clicked == alternate) return &alternate_;
  if (clicked && clicked == cancel) return &cancel_;
  return nullptr;
}

MessageDialog::AnswerFunction MessageDialog::SetAnswerer(AnswerFunction answer) {
  return answerer().Replace(std::move(answer));
}

}  // namespace fw
