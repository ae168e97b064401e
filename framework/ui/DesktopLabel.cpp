#include "framework/ui/DesktopLabel.h"

#include "framework/graphics/ColorGroup.h"

#include <QEvent>
#include <QLabel>

namespace fw {

namespace {
Qt::Alignment toQt(DesktopLabel::TextAlignments a) {
  switch (a) {
    case DesktopLabel::TextAlignments::Center: return Qt::AlignHCenter | Qt::AlignVCenter;
    case DesktopLabel::TextAlignments::Right: return Qt::AlignRight | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
  }
}
}  // namespace

DesktopLabel::DesktopLabel() : label_(new QLabel) {
  // Presses on the text go to the label control's own mouse events.
  label_->setTextInteractionFlags(Qt::NoTextInteraction);
  label_->setAttribute(Qt::WA_TransparentForMouseEvents);
  HostWidget(label_);
  Height(20);
  label_->setAlignment(toQt(alignment_));
  Transparent(true);
}

DesktopLabel::DesktopLabel(const QString& text) : DesktopLabel() { Text(text); }

DesktopLabel::~DesktopLabel() = default;

QString DesktopLabel::Text() const { return text_; }

void DesktopLabel::Text(const QString& text) {
  text_ = text;
  showText();
}

void DesktopLabel::showText() {
  label_->setTextFormat(Qt::PlainText);
  if (Multiline()) {
    label_->setText(text_);
    return;
  }
  QString line = text_;
  line.replace(QLatin1String("\r\n"), QLatin1String(" "));
  line.replace(QLatin1Char('\n'), QLatin1Char(' '));
  line.replace(QLatin1Char('\r'), QLatin1Char(' '));
  label_->setText(line);
}

void DesktopLabel::TextAlignment(TextAlignments alignment) {
  alignment_ = alignment;
  // Multiline text starts at the top, so a text taller than the label
  // loses its last lines, never its first (centred, it lost both).
  Qt::Alignment qt = toQt(alignment);
  if (Multiline()) qt = (qt & ~Qt::AlignVertical_Mask) | Qt::AlignTop;
  label_->setAlignment(qt);
}

bool DesktopLabel::Multiline() const { return label_->wordWrap(); }

void DesktopLabel::Multiline(bool on) {
  label_->setWordWrap(on);
  showText();
  TextAlignment(alignment_);
}

bool DesktopLabel::Selectable() const { return label_->textInteractionFlags() & Qt::TextSelectableByMouse; }

void DesktopLabel::Selectable(bool on) {
  label_->setTextInteractionFlags(on ? Qt::TextSelectableByMouse : Qt::NoTextInteraction);
}

Color DesktopLabel::TextColor() const {
  return textColorGroup_ ? textColorGroup_->Value() : textColor_;
}

void DesktopLabel::TextColor(Color color) {
  textColorGroup_ = nullptr;
  textColor_ = color;
  applyTextColor(color);
}

void DesktopLabel::TextColor(Ref<ColorGroup> color) {
  if (color == textColorGroup_) return;
  textColorGroup_ = std::move(color);
  if (textColorGroup_) {
    applyTextColor(textColorGroup_->Value());
  } else {
    // Only the text role was set: dropping it lets the application's
    // colour show again.
    label_->setPalette(QPalette());
    textColor_ = Color();
  }
}

void DesktopLabel::applyTextColor(Color color) {
  const QColor wanted = color.ToQColor();
  if (label_->palette().color(QPalette::WindowText) == wanted &&
      label_->testAttribute(Qt::WA_SetPalette))
    return;
  QPalette p = label_->palette();
  p.setColor(QPalette::WindowText, wanted);
  label_->setPalette(p);
}

bool DesktopLabel::eventFilter(QObject* watched, QEvent* e) {
  // The group is resolved as the text is drawn; after a change of
  // appearance the palette is set once and later paints find it right.
  if (watched == label_ && e->type() == QEvent::Paint && textColorGroup_)
    applyTextColor(textColorGroup_->Value());
  return DesktopUIControl::eventFilter(watched, e);
}

}  // namespace fw
