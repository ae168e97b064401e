#include "framework/ui/MessageBox.h"

#include <QApplication>
#include <QMessageBox>

namespace fw {

namespace {
MessageBoxHandler& handlerSlot() {
  static MessageBoxHandler handler;
  return handler;
}
}  // namespace

void MessageBox(const QString& message) {
  if (const MessageBoxHandler& handler = handlerSlot()) {
    handler(message);
    return;
  }
  QMessageBox box(QApplication::activeWindow());
  box.setIcon(QMessageBox::NoIcon);
  box.setText(message);
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler) {
  MessageBoxHandler previous = std::move(handlerSlot());
  handlerSlot() = std::move(handler);
  return previous;
}

}  // namespace fw
