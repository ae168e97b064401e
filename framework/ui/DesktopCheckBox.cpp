#include "framework/ui/DesktopCheckBox.h"

#include "framework/core/Barrier.h"

#include <QCheckBox>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace fw {

namespace {

// Qt's check box, whose box stays whole in a size smaller than the style's
// box: drawn at the style's size there, its right and bottom edges fell
// outside (a 13-point box in a grid cell showed only its top and left edges).
// Such a box is drawn square at the largest side that fits, where the style
// puts its own; the caption, if any, where the style puts it.
class FittingBox final : public QCheckBox {
 protected:
  void paintEvent(QPaintEvent* e) override {
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect styled = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    if (rect().contains(styled)) {
      QCheckBox::paintEvent(e);
      return;
    }
    const int side = std::max(0, std::min({styled.width(), styled.height(), width(), height()}));
    if (side == 0) return;
    // As the style lays the box out: at the writing direction's start,
    // centred in the height.
    const QRect box = QStyle::alignedRect(layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter,
                                          QSize(side, side), rect());
    QStylePainter painter(this);
    QStyleOptionButton part = option;
    part.rect = box;
    painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, part);
    const bool captioned = !option.text.isEmpty() || !option.icon.isNull();
    if (captioned) {
      part.rect = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
      painter.drawControl(QStyle::CE_CheckBoxLabel, part);
    }
    if (option.state & QStyle::State_HasFocus) {
      QStyleOptionFocusRect focus;
      focus.QStyleOption::operator=(option);
      focus.rect = captioned ? style()->subElementRect(QStyle::SE_CheckBoxFocusRect, &option, this)
                             : box.adjusted(1, 1, -1, -1);
      painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
  }
};

}  // namespace

DesktopCheckBox::DesktopCheckBox() : box_(new FittingBox) {
  HostWidget(box_);
  AllowFocus(true);
  Width(100);
  Height(20);
  QObject::connect(box_, &QCheckBox::toggled, box_,
                   [this](bool on) { Barrier::Guard([&] { Value(on); }); });
}

DesktopCheckBox::DesktopCheckBox(const QString& caption) : DesktopCheckBox() { Caption(caption); }

DesktopCheckBox::~DesktopCheckBox() = default;

QString DesktopCheckBox::Caption() const { return box_->text(); }

void DesktopCheckBox::Caption(const QString& caption) { box_->setText(caption); }

void DesktopCheckBox::Value(bool on) {
  if (on == value_) return;
  value_ = on;
  {
    const QSignalBlocker quiet(box_);
    box_->setChecked(on);
  }
  onValueChanged();
}

}  // namespace fw
