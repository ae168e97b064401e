#include "framework/ui/MessageBox.h"

#include "framework/core/System.h"
#include "framework/ui/Answerer.h"
#include "framework/ui/Waiting.h"

#include <QApplication>
#include <QMessageBox>

namespace fw {

namespace {
Answerer<void(const QString&)>& messageBoxAnswerer() {
  static Answerer<void(const QString&)> slot;
  return slot;
}
}  // namespace

void MessageBox(const QString& message) {
  if (messageBoxAnswerer()) {
    messageBoxAnswerer()(message);
    return;
  }
  // Over the active window, which may close while the box is up: the box
  // is then hidden, and freed later with the window.
  auto* box = new QMessageBox(QApplication::activeWindow());
  box->setIcon(QMessageBox::NoIcon);
  box->setText(message);
  box->setStandardButtons(QMessageBox::Ok);
  // The last thing done here: the caller asks its own control after it.
  RunHeldDialog(box, [](QMessageBox&, int) {});
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler) {
  return messageBoxAnswerer().Replace(std::move(handler));
}

bool GotoURLOrShowAddress(const QString& address) {
  if (System::GotoURL(address)) return true;
  MessageBox(QStringLiteral("No web browser could be opened for this address:\n") + address.trimmed());
  return false;
}

}  // namespace fw
