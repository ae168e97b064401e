#include "framework/ui/DesktopTextField.h"

#include "framework/ui/MenuLoan.h"
#include "framework/values/Text.h"

#include <QImage>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QRegularExpressionValidator>

#include <limits>

namespace fw {

namespace {

// No limit: Qt's line editor keeps only its first 32,767 characters unless
// told otherwise, which would cut longer text set or pasted into the field.
constexpr int kNoLimit = std::numeric_limits<int>::max();

// Qt's line editor, showing its text's number through a Format pattern while
// it does not have the focus and the text is a number. Its own text stays
// the one typed (undo, the cursor and the selection with it); what shows is
// a hidden plain editor of the same look holding the formatted text, drawn
// in its place, so that the field looks just as a plain one holding that
// text.
class FieldEditor final : public KeepsEditThroughMenus<QLineEdit> {
 public:
  void Pattern(const QString& pattern) {
    pattern_ = pattern;
    update();
  }

 protected:
  void paintEvent(QPaintEvent* e) override {
    const QString shown = formattedText();
    if (shown.isNull()) {
      QLineEdit::paintEvent(e);
      return;
    }
    QLineEdit& face = faceShowing(shown);
    // The background is this editor's, painted already; the face draws what
    // a line editor's paint draws over it, on a device of its own: rendered
    // straight into this paint's painter it drew nothing in some windows
    // (one holding a web view).
    const qreal ratio = devicePixelRatioF();
    QImage drawn((QSizeF(size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    drawn.setDevicePixelRatio(ratio);
    drawn.fill(Qt::transparent);
    face.render(&drawn, QPoint(), QRegion(), {});
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), drawn);
  }

 private:
  // A null text while the editor shows its own: with no pattern, while
  // edited, and for a text that is not wholly a number (DesktopTextField.h).
  QString formattedText() const {
    if (pattern_.isEmpty() || hasFocus()) return {};
    const QString typed = text();
    if (!IsNumeric(Variant(typed))) return {};
    return Format(Val(typed), pattern_);
  }

  // The hidden editor, made on first use, set as this one is: a child, so
  // that it has this one's font, palette, style and enabled state.
  QLineEdit& faceShowing(const QString& shown) {
    if (!face_) {
      face_ = new QLineEdit(this);
      face_->setFocusPolicy(Qt::NoFocus);
      face_->setAttribute(Qt::WA_TransparentForMouseEvents);
      face_->hide();
    }
    face_->setGeometry(rect());
    face_->setFrame(hasFrame());
    face_->setAlignment(alignment());
    face_->setTextMargins(textMargins());
    face_->setEchoMode(echoMode());
    face_->setReadOnly(isReadOnly());
    face_->setMaxLength(kNoLimit);
    // Set as code sets a plain field's text: shown from where that shows it.
    face_->setText(shown);
    return *face_;
  }

  QString pattern_;
  QLineEdit* face_ = nullptr;
};

FieldEditor* fieldEditor(QLineEdit* editor) { return static_cast<FieldEditor*>(editor); }

}  // namespace

DesktopTextField::DesktopTextField() : DesktopTextControl(new FieldEditor) {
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

void DesktopTextField::formatChanged() { fieldEditor(lineEditor())->Pattern(Format()); }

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
