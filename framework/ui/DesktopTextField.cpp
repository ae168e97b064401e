#include "framework/ui/DesktopTextField.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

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

void DesktopTextField::ValidationMask(const QString& mask) {
  if (mask == mask_) return;
  mask_ = mask;
  const QValidator* old = lineEditor()->validator();
  if (mask.isEmpty()) {
    lineEditor()->setValidator(nullptr);
  } else {
    // A validator rather than Qt's input mask, which pads with blanks.
    QString pattern;
    for (const QChar c : mask)
      pattern += c == QLatin1Char('#') ? QStringLiteral("[0-9]?") : QRegularExpression::escape(QString(c));
    lineEditor()->setValidator(
        new QRegularExpressionValidator(QRegularExpression(pattern), lineEditor()));
  }
  delete old;
}

}  // namespace fw
