#include "framework/ui/FocusInView.h"

#include "framework/core/Barrier.h"
#include "framework/ui/DesktopScrollbar.h"
#include "framework/ui/DesktopUIControl.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QHash>
#include <QPointer>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace fw {
namespace {

using Handler = std::function<void(QWidget* focused, const Rect& where)>;

// One watch for every host: Qt tells each focus change once, and the hosts
// around the focused widget are told in order, innermost first, which one
// connection per host could not do.
class FocusWatch : public QObject {
 public:
  static FocusWatch& Instance() {
    // Made with the first host, and again for an application made anew.
    static QPointer<FocusWatch> watch;
    if (!watch) {
      auto* w = new FocusWatch(qApp);
      qApp->installEventFilter(w);
      QObject::connect(qApp, &QApplication::focusChanged, w, [w](QWidget*, QWidget* now) { w->changed(now); });
      watch = w;
    }
    return *watch;
  }

  void add(DesktopUIControl* host, Handler handler) {
    const bool known = hosts_.contains(host);
    hosts_.insert(host, std::make_shared<Handler>(std::move(handler)));
    if (!known) QObject::connect(host, &QObject::destroyed, this, [this, host] { hosts_.remove(host); });
  }

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    // The reason comes only with the widget's own focus event, which Qt
    // sends just before it tells the change, once the widget is the focus
    // widget (a window's own focus event, and those the engine's views pass
    // on inside theirs, are not the widget's). Only its address is read:
    // the object may be of a class the program does not know.
    if (event->type() == QEvent::FocusIn && object == QApplication::focusWidget()) {
      lastIn_ = object;
      lastReason_ = static_cast<QFocusEvent*>(event)->reason();
    }
    return false;
  }

 private:
  explicit FocusWatch(QObject* parent) : QObject(parent) {}

  static bool told(Qt::FocusReason reason) {
    switch (reason) {
      case Qt::MouseFocusReason:         // a press: the widget is under the pointer
      case Qt::ActiveWindowFocusReason:  // the focus comes back where the user left it
      case Qt::PopupFocusReason:
        return false;
      default:
        return true;
    }
  }

  void changed(QWidget* now) {
    if (!now || hosts_.isEmpty()) return;
    if (lastIn_ == now && !told(lastReason_)) return;
    // A control's own SetFocus while a button is down is a press's too.
    if (QGuiApplication::mouseButtons() != Qt::NoButton) return;
    // The control holding Qt's focused widget (a field's inner editor).
    QWidget* target = now;
    for (QWidget* w = now; w; w = w->parentWidget()) {
      if (dynamic_cast<DesktopUIControl*>(w)) {
        target = w;
        break;
      }
    }
    struct Around {
      QPointer<DesktopUIControl> host;
      std::shared_ptr<Handler> handler;
    };
    std::vector<Around> around;
    for (QWidget* w = target->parentWidget(); w; w = w->parentWidget()) {
      auto* host = dynamic_cast<DesktopUIControl*>(w);
      if (!host) continue;
      const auto found = hosts_.constFind(host);
      if (found != hosts_.constEnd()) around.push_back({host, found.value()});
    }
    if (around.empty()) return;
    const QPointer<QWidget> focused(target);
    // What the hosts inside show of the control, in its own pixels: that
    // part is what a host further out brings in.
    QRect part(QPoint(0, 0), target->size());
    for (const Around& each : around) {
      DesktopUIControl* host = each.host.data();
      if (!focused || QApplication::focusWidget() != now) return;  // gone, or the focus went on
      if (!host || host->IsClosed() || !host->isAncestorOf(focused)) continue;
      // Where it stands now that the hosts inside have scrolled.
      const QPoint at = focused->mapTo(host, QPoint(0, 0));
      const Rect where(at.x() + part.left(), at.y() + part.top(), part.width(), part.height());
      const std::shared_ptr<Handler> handler = each.handler;
      Barrier::Guard([&] {
        if (focused) (*handler)(focused, where);
      });
      if (!focused || !host || !host->isAncestorOf(focused)) return;
      const QRect seen = part.intersected(QRect(focused->mapFrom(host, QPoint(0, 0)), host->size()));
      if (!seen.isEmpty()) part = seen;
    }
  }

  QHash<const QObject*, std::shared_ptr<Handler>> hosts_;
  QPointer<QObject> lastIn_;
  Qt::FocusReason lastReason_ = Qt::OtherFocusReason;
};

}  // namespace

void WatchFocusInside(DesktopUIControl* host, std::function<void(QWidget* focused, const Rect& where)> handler) {
  if (!host || !handler || !qApp) return;
  FocusWatch::Instance().add(host, std::move(handler));
}

double RevealScroll(double top, double height, double viewHeight, double margin) {
  if (top >= 0 && top + height <= viewHeight) return 0;
  const double first = top - margin, last = top + height + margin;
  if (last - first > viewHeight) return (first + last) / 2 - viewHeight / 2;
  if (last > viewHeight) return last - viewHeight;
  return first;
}

int64_t RevealSteps(double top, double height, double viewHeight, double margin) {
  const double points = RevealScroll(top, height, viewHeight, margin);
  return int64_t(points > 0 ? std::ceil(points) : std::floor(points));
}

void RevealByBars(int width, int height, const QPointer<DesktopScrollbar>& vert,
                  const QPointer<DesktopScrollbar>& horz, const Rect& where) {
  if (!vert || !horz) return;
  // The view is the host less the bars that show.
  const int viewHeight = height - (horz->Visible() ? horz->Height() : 0);
  const int viewWidth = width - (vert->Visible() ? vert->Width() : 0);
  const auto reveal = [](DesktopScrollbar& bar, double start, double length, int view) {
    const int64_t steps = RevealSteps(start, length, view);
    if (steps == 0 || bar.MaximumValue() <= 0) return;
    bar.Value(int(std::clamp<int64_t>(int64_t(std::max(0, bar.Value())) + steps, 0, bar.MaximumValue())));
  };
  reveal(*vert, where.Top, where.Height, viewHeight);
  if (!vert || !horz) return;
  reveal(*horz, where.Left, where.Width, viewWidth);
}

}  // namespace fw
