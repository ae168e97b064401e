#pragma once
// Synthetic drags and drops, delivered as the platform delivers them: to
// the widget's window at the point, which hands them on to the widget
// under it (a DropTarget on it receives them). A widget in no shown window
// gets them directly. No real drag runs (none can offscreen).

#include <QApplication>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QObject>
#include <QPoint>
#include <QStringList>
#include <QUrl>
#include <QWidget>
#include <QWindow>

#include <memory>

namespace testdrop {

// Drag data carrying local files, in the given order.
inline std::unique_ptr<QMimeData> Files(const QStringList& paths) {
  auto data = std::make_unique<QMimeData>();
  QList<QUrl> urls;
  for (const QString& path : paths) urls.push_back(QUrl::fromLocalFile(path));
  data->setUrls(urls);
  return data;
}

// Where the event goes and the point there, for a point of the widget.
inline QObject* Receiver(QWidget* w, QPoint& p) {
  QWidget* top = w->window();
  if (top != w && top->windowHandle() && top->isVisible()) {
    p = w->mapTo(top, p);
    return top->windowHandle();
  }
  return w;
}

// Each answers whether the event was accepted.
inline bool Enter(QWidget* w, const QMimeData& data, QPoint p = {1, 1}) {
  QObject* to = Receiver(w, p);
  QDragEnterEvent e(p, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(to, &e);
  return e.isAccepted();
}
inline bool Move(QWidget* w, const QMimeData& data, QPoint p) {
  QObject* to = Receiver(w, p);
  QDragMoveEvent e(p, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(to, &e);
  return e.isAccepted();
}
inline void Leave(QWidget* w) {
  QPoint p;
  QObject* to = Receiver(w, p);
  QDragLeaveEvent e;
  QApplication::sendEvent(to, &e);
}
// A whole drop: the drag enters first (Qt drops only where a drag entered).
inline bool Drop(QWidget* w, const QMimeData& data, QPoint p = {1, 1}) {
  Enter(w, data, p);
  QObject* to = Receiver(w, p);
  QDropEvent e(QPointF(p), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(to, &e);
  return e.isAccepted();
}

// The drop where the last move left the drag, as the platform ends it (no
// new entry before it, which would move the drop's place back).
inline void DropWhereMoved(QWidget* w, const QMimeData& data, QPoint p, Qt::DropAction action = Qt::CopyAction) {
  QObject* to = Receiver(w, p);
  QDropEvent e(QPointF(p), action, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(to, &e);
}

// A whole drag offering a copy or a move, moving proposed, that enters,
// moves and drops at p: answers what the drag is told (IgnoreAction for a
// refused drop), as its source then acts on it.
inline Qt::DropAction DropMoving(QWidget* w, const QMimeData& data, QPoint p) {
  QObject* to = Receiver(w, p);
  const Qt::DropActions possible = Qt::CopyAction | Qt::MoveAction;
  // With no drag of its own running, Qt proposes a copy but for Shift held,
  // which proposes the move a text editor's drag proposes.
  const Qt::KeyboardModifiers moving = Qt::ShiftModifier;
  QDragEnterEvent enter(p, possible, &data, Qt::LeftButton, moving);
  QApplication::sendEvent(to, &enter);
  QDragMoveEvent move(p, possible, &data, Qt::LeftButton, moving);
  QApplication::sendEvent(to, &move);
  QDropEvent drop(QPointF(p), possible, &data, Qt::LeftButton, moving);
  QApplication::sendEvent(to, &drop);
  return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
}

}  // namespace testdrop
