#include "framework/ui/DesktopScrollbar.h"

#include <QKeyEvent>
#include <QScrollBar>

namespace fw {

namespace {

// Qt's horizontal scroll bar steps towards its minimum on the right arrow
// and away from it on the left one. The arrow keys step as they point, as
// the bar's own arrow buttons do.
class NativeScrollBar : public QScrollBar {
 public:
  using QScrollBar::QScrollBar;

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    const bool left = e->key() == Qt::Key_Left, right = e->key() == Qt::Key_Right;
    if (orientation() != Qt::Horizontal || !(left || right)) {
      QScrollBar::keyPressEvent(e);
      return;
    }
    const bool towardsMinimum = left != (isRightToLeft() != invertedAppearance());
    triggerAction(towardsMinimum ? SliderSingleStepSub : SliderSingleStepAdd);
  }
};

// The bar runs as the content it scrolls, which every host places from the
// left whatever the layout direction: its minimum stays on the left, where
// Qt would put it on the right under a right-to-left layout and a drag of
// the thumb would move the content against the pointer.
QScrollBar* runningAsTheContent(QScrollBar* bar) {
  bar->setLayoutDirection(Qt::LeftToRight);
  return bar;
}

}  // namespace

DesktopScrollbar::DesktopScrollbar()
    : DesktopRangeControl(runningAsTheContent(new NativeScrollBar(Qt::Vertical))) {
  Width(15);
  Height(100);
}

DesktopScrollbar::~DesktopScrollbar() = default;

}  // namespace fw
