#pragma once
// Real message boxes answered as a user answers them: while a watch lives,
// each QMessageBox that comes up modally is handed to `answer` once, from a
// timer that runs inside the box's own loop (where a test's code cannot).
// The framework's boxes are real once fw::SetMessageBoxHandler({}) is in
// place.
//
//   MessageBoxWatch watch([](QMessageBox& box) {
//     realinput::KeyPress(&box, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
//   });
//   realinput::Click(card, at);  // opens a box; Return's press closes it

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <utility>

class MessageBoxWatch {
 public:
  explicit MessageBoxWatch(std::function<void(QMessageBox& box)> answer) : answer_(std::move(answer)) {
    QObject::connect(&poll_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      // A box the answer left open is not answered again.
      if (!box || !box->isVisible() || box == answered_.data()) return;
      answered_ = box;
      texts_ << box->text();
      answer_(*box);
    });
    poll_.start(5);
  }
  MessageBoxWatch(const MessageBoxWatch&) = delete;
  MessageBoxWatch& operator=(const MessageBoxWatch&) = delete;

  // The texts of the boxes answered so far, in order.
  const QStringList& Texts() const { return texts_; }
  void Clear() { texts_.clear(); }

 private:
  std::function<void(QMessageBox&)> answer_;
  QTimer poll_;
  QPointer<QMessageBox> answered_;
  QStringList texts_;
};
