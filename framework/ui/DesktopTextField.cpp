#include "framework/ui/DesktopTextField.h"

#include "framework/core/Barrier.h"

#include <QApplication>
#include <QLineEdit>

namespace fw {

DesktopTextField::DesktopTextField() : edit_(new QLineEdit) {
  HostWidget(edit_);
  AllowFocus(true);
  Height(22);
  QObject::connect(edit_, &QLineEdit::textChanged, edit_,
                   [this] { Barrier::Guard([this] { onTextChanged(); }); });
  QObject::connect(edit_, &QLineEdit::selectionChanged, edit_,
                   [this] { Barrier::Guard([this] { onSelectionChanged(); }); });
}

DesktopTextField::~DesktopTextField() = default;

QString DesktopTextField::Text() const { return edit_->text(); }

void DesktopTextField::Text(const QString& text) { edit_->setText(text); }

QString DesktopTextField::Hint() const { return edit_->placeholderText(); }

void DesktopTextField::Hint(const QString& hint) { edit_->setPlaceholderText(hint); }

bool DesktopTextField::Password() const { return edit_->echoMode() == QLineEdit::Password; }

void DesktopTextField::Password(bool on) {
  edit_->setEchoMode(on ? QLineEdit::Password : QLineEdit::Normal);
}

bool DesktopTextField::ReadOnly() const { return edit_->isReadOnly(); }

void DesktopTextField::ReadOnly(bool on) { edit_->setReadOnly(on); }

void DesktopTextField::MaximumCharactersAllowed(int count) {
  maxChars_ = std::max(0, count);
  edit_->setMaxLength(maxChars_ > 0 ? maxChars_ : 32767);
}

void DesktopTextField::TextAlignment(TextAlignments alignment) {
  alignment_ = alignment;
  Qt::Alignment a = Qt::AlignLeft;
  if (alignment == TextAlignments::Center) a = Qt::AlignHCenter;
  else if (alignment == TextAlignments::Right) a = Qt::AlignRight;
  edit_->setAlignment(a | Qt::AlignVCenter);
}

void DesktopTextField::TextColor(Color color) {
  textColor_ = color;
  QPalette p = edit_->palette();
  p.setColor(QPalette::Text, color.ToQColor());
  edit_->setPalette(p);
}

bool DesktopTextField::HasBorder() const { return edit_->hasFrame(); }

void DesktopTextField::HasBorder(bool on) { edit_->setFrame(on); }

void DesktopTextField::FontName(const QString& name) {
  fontName_ = name;
  applyFont();
}
void DesktopTextField::FontSize(double points) {
  fontSize_ = points;
  applyFont();
}
void DesktopTextField::Bold(bool on) {
  bold_ = on;
  applyFont();
}

void DesktopTextField::applyFont() {
  QFont font = QApplication::font();
  if (!fontName_.isEmpty() && fontName_.compare(QLatin1String("System"), Qt::CaseInsensitive) != 0)
    font.setFamily(fontName_);
  if (fontSize_ > 0) font.setPointSizeF(fontSize_);
  font.setBold(bold_);
  edit_->setFont(font);
}

int DesktopTextField::SelectionStart() const {
  return edit_->hasSelectedText() ? edit_->selectionStart() : edit_->cursorPosition();
}

void DesktopTextField::SelectionStart(int start) {
  edit_->setCursorPosition(std::clamp(start, 0, int(edit_->text().size())));
}

int DesktopTextField::SelectionLength() const { return edit_->selectionLength(); }

void DesktopTextField::SelectionLength(int length) {
  const int start = SelectionStart();
  const int n = std::clamp(length, 0, int(edit_->text().size()) - start);
  if (n == 0) edit_->setCursorPosition(start);
  else edit_->setSelection(start, n);
}

QString DesktopTextField::SelectedText() const { return edit_->selectedText(); }

void DesktopTextField::SelectAll() { edit_->selectAll(); }

bool DesktopTextField::ReadProperty(const QString& name, Variant& value) const {
  if (name.compare(QLatin1String("FontSize"), Qt::CaseInsensitive) != 0) return false;
  value = fontSize_;
  return true;
}

bool DesktopTextField::AssignProperty(const QString& name, const Variant& value) {
  if (name.compare(QLatin1String("FontSize"), Qt::CaseInsensitive) != 0) return false;
  FontSize(value.DoubleValue());
  return true;
}

}  // namespace fw
