#include "framework/ui/DesktopTextField.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

#include <limits>

namespace fw {

namespace {

// No limit: Qt's line editor keeps only its first 32,767 characters unless
// told otherwise, which would cut longer text set or pasted into the field.
constexpr int kNoLimit = std::numeric_limits<int>::max();

}  // namespace

DesktopTextField::DesktopTextField() : DesktopTextControl(new QLineEdit) {
  Height(22);
  lineEditor()->setMaxLength(kNoLimit);
}

DesktopTextField::~DesktopTextField() = default;

QString DesktopTextField::Hint() const { return lineEditor()->placeholderText(); }

void DesktopTextField::Hint(const QString& hint) { lineEditor()->setPlaceholderText(hint); }

bool DesktopTextField::Password() const { return lineEditor()->echoMode() == QLineEdit::Password; }

void DesktopTextField::Password(bool on) {
  lineEditor()->setEchoMode(on ? QLineEdit::Password : QLineEdit::Normal);
  // Hidden text is not checked; marks would underline its dots.
  applySpellChecking();
}

void DesktopTextField::MaximumCharactersAllowed(int count) {
  maxChars_ = std::max(0, count);
  lineEditor()->setMaxLength(maxChars_ > 0 ? maxChars_ : kNoLimit);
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
