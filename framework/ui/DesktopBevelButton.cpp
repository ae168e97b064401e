/*
 * Shows a bevel button through a Qt tool button whose painting is split in two: the style draws
 * the button without text, then the caption is drawn on its own with the chosen alignment and
 * colours. The setters for alignment and colours store the value and ask for a repaint; Face reads
 * the values back from its owner at each paint. The caption itself is kept in the Qt button.
 */
#include "framework/ui/DesktopBevelButton.h"

#include "framework/core/Barrier.h"
#include "framework/graphics/ColorGroup.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>

namespace fw {

// The desktop's tool button, drawn without its caption, which then goes
// where the bevel button's alignment says, in its colours.
class DesktopBevelButton::Face : public QToolButton {
 public:
  // The owner is still being constructed here, so only the reference may be kept, not read
  // through.
  explicit Face(const DesktopBevelButton& owner) : owner_(owner) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter p(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // The colour applies only with the flag on and a colour set; otherwise the palette's own
    // stays.
    if (owner_.HasBackgroundColor() && owner_.BackgroundColor())
      option.palette.setColor(QPalette::Button, owner_.BackgroundColor()->Value().ToQColor());
    if (owner_.TextColor()) option.palette.setColor(QPalette::ButtonText, owner_.TextColor()->Value().ToQColor());
    // Copied before the clear, so that the style draws no text and the caption is still there for
    // drawItemText.
    const QString caption = option.text;
    option.text.clear();
    p.drawComplexControl(QStyle::CC_ToolButton, option);

    QRect area = style()->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButton, this);
    const int margin = style()->pixelMetric(QStyle::PM_ButtonMargin, &option, this);
    area.adjust(margin, 0, -margin, 0);
    // While the button is down or checked, the caption moves by the style's own shift.
    if (option.state & (QStyle::State_Sunken | QStyle::State_On))
      area.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                     style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    // visualAlignment swaps left and right in a right-to-left layout unless AlignAbsolute is set:
    // there AlignLeading ends up on the right, while Left stays on the left.
    const Qt::Alignment across = QStyle::visualAlignment(option.direction, alignment());
    // Mnemonics are underlined where the desktop's own buttons underline them.
    const int mnemonic =
        style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this) ? Qt::TextShowMnemonic : Qt::TextHideMnemonic;
    style()->drawItemText(&p, area, int(across | Qt::AlignVCenter) | mnemonic, option.palette, isEnabled(), caption,
                          QPalette::ButtonText);
  }

 private:
  Qt::Alignment alignment() const {
    switch (owner_.CaptionAlignment()) {
      case CaptionAlignments::Left:
        return Qt::AlignLeft | Qt::AlignAbsolute;
      case CaptionAlignments::Right:
        return Qt::AlignRight | Qt::AlignAbsolute;
      case CaptionAlignments::SysDirection:
        return Qt::AlignLeading;
      case CaptionAlignments::Center:
        break;
    }
    return Qt::AlignHCenter;
  }

  const DesktopBevelButton& owner_;
};

DesktopBevelButton::DesktopBevelButton() : button_(new Face(*this)) {
  button_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  HostWidget(button_);
  AllowFocus(true);
  Width(60);
  Height(22);
  // Guard keeps an exception thrown in onPressed from passing through Qt's signal dispatch.
  QObject::connect(button_, &QToolButton::clicked, button_,
                   [this] { Barrier::Guard([this] { onPressed(); }); });
}

DesktopBevelButton::DesktopBevelButton(const QString& caption) : DesktopBevelButton() {
  Caption(caption);
}

DesktopBevelButton::~DesktopBevelButton() = default;

QString DesktopBevelButton::Caption() const { return button_->text(); }

void DesktopBevelButton::Caption(const QString& caption) { button_->setText(caption); }

void DesktopBevelButton::CaptionAlignment(CaptionAlignments alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  button_->update();
}

void DesktopBevelButton::TextColor(Ref<ColorGroup> color) {
  if (color == textColor_) return;
  textColor_ = std::move(color);
  button_->update();
}

void DesktopBevelButton::TextColor(Color color) { TextColor(New<ColorGroup>(color)); }

void DesktopBevelButton::BackgroundColor(Ref<ColorGroup> color) {
  if (color == backgroundColor_) return;
  backgroundColor_ = std::move(color);
  button_->update();
}

void DesktopBevelButton::BackgroundColor(Color color) { BackgroundColor(New<ColorGroup>(color)); }

// A stored background colour survives switching this off and shows again when it is switched back
// on.
void DesktopBevelButton::HasBackgroundColor(bool on) {
  if (on == hasBackgroundColor_) return;
  hasBackgroundColor_ = on;
  button_->update();
}

}  // namespace fw
