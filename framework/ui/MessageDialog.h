#pragma once
// A modal question with up to three buttons: the action button (shown, "OK"
// by default), the alternate action button (hidden, no caption by default)
// and the cancel button (hidden, "Cancel" by default). The explanation is a
// second, smaller text under the message. IconType picks the desktop's
// standard message icon beside the text: a note (the default), a caution, a
// stop sign or a question mark, or none.
// ShowModal is application-modal without a parent window and answers the
// button that ended it; events run inside its wait, so a caller's member read
// before it may have changed or gone when it returns. Escape answers the cancel button while it shows,
// else the action button; with neither shown the platform's own OK button
// ends the dialog and the answer is nullptr.
//
// Tests (and any host without a user) install an answerer (see Answerer.h)
// that gets the dialog and returns one of its buttons instead of a modal
// loop running.

#include <QString>
#include <functional>

namespace fw {

class MessageDialogButton {
 public:
  MessageDialogButton(QString caption, bool visible) : caption_(std::move(caption)), visible_(visible) {}

  const QString& Caption() const { return caption_; }
  void Caption(const QString& v) { caption_ = v; }
  bool Visible() const { return visible_; }
  void Visible(bool v) { visible_ = v; }

 private:
  QString caption_;
  bool visible_;
};

class MessageDialog {
 public:
  enum class IconTypes { None = -1, Note = 0, Caution = 1, Stop = 2, Question = 3 };
  using AnswerFunction = std::function<const MessageDialogButton*(const MessageDialog& dialog)>;

  MessageDialog() = default;
  // The buttons are answered by address, so a dialog stays where it was made.
  MessageDialog(const MessageDialog&) = delete;
  MessageDialog& operator=(const MessageDialog&) = delete;

  const QString& Title() const { return title_; }
  void Title(const QString& v) { title_ = v; }
  const QString& Message() const { return message_; }
  void Message(const QString& v) { message_ = v; }
  const QString& Explanation() const { return explanation_; }
  void Explanation(const QString& v) { explanation_ = v; }
  IconTypes IconType() const { return iconType_; }
  void IconType(IconTypes v) { iconType_ = v; }

  MessageDialogButton& ActionButton() { return action_; }
  const MessageDialogButton& ActionButton() const { return action_; }
  MessageDialogButton& AlternateActionButton() { return alternate_; }
  const MessageDialogButton& AlternateActionButton() const { return alternate_; }
  MessageDialogButton& CancelButton() { return cancel_; }
  const MessageDialogButton& CancelButton() const { return cancel_; }

  const MessageDialogButton* ShowModal() const;

  static AnswerFunction SetAnswerer(AnswerFunction answer);

 private:
  QString title_;
  QString message_;
  QString explanation_;
  IconTypes iconType_ = IconTypes::Note;
  MessageDialogButton action_{QStringLiteral("OK"), true};
  MessageDialogButton alternate_{QString(), false};
  MessageDialogButton cancel_{QStringLiteral("Cancel"), false};
};

}  // namespace fw
