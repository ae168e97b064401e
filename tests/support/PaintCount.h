#pragma once
// The paints a widget has had since the count began.

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace testsupport {

// Counts the paint events of the widget it watches; the widget owns it.
class PaintCount : public QObject {
 public:
  explicit PaintCount(QWidget* w) : QObject(w) { w->installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++count;
    return false;
  }
};

}  // namespace testsupport
