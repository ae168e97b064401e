#include "framework/ui/DesktopTextField.h"

#include <QLineEdit>

namespace fw {

DesktopTextField::DesktopTextField() : DesktopTextControl(new QLineEdit) { Height(22); }

DesktopTextField::~DesktopTextField() = default;

QString DesktopTextField::Hint() const { return lineEditor()->placeholderText(); }

void DesktopTextField::Hint(const QString& hint) { lineEditor()->setPlaceholderText(hint); }

bool DesktopTextField::Password() const { return lineEditor()->echoMode() == QLineEdit::Password; }

void DesktopTextField::Password(bool on) {
  lineEditor()->setEchoMode(on ? QLineEdit::Password : QLineEdit::Normal);
}

void DesktopTextField::MaximumCharactersAllowed(int count) {
  maxChars_ = std::max(0, count);
  lineEditor()->setMaxLength(maxChars_ > 0 ? maxChars_ : 32767);
}

}  // namespace fw
