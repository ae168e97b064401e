#pragma once
// Synthetic drags and drops sent straight to a widget, as the platform
// delivers them: what a DropTarget on the widget receives. No real drag
// runs (none can offscreen).

#include <QApplication>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPoint>
#include <QStringList>
#include <QUrl>
#include <QWidget>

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

// Each answers whether the widget accepted the event.
inline bool Enter(QWidget* w, const QMimeData& data, QPoint p = {1, 1}) {
  QDragEnterEvent e(p, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
  return e.isAccepted();
}
inline bool Move(QWidget* w, const QMimeData& data, QPoint p) {
  QDragMoveEvent e(p, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
  return e.isAccepted();
}
inline void Leave(QWidget* w) {
  QDragLeaveEvent e;
  QApplication::sendEvent(w, &e);
}
// A drop as the platform delivers one: the drag enters first (Qt passes a
// drop only to the widget a drag has entered). Answers whether the drop
// was accepted.
inline bool Drop(QWidget* w, const QMimeData& data, QPoint p = {1, 1}) {
  Enter(w, data, p);
  QDropEvent e(QPointF(p), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
  return e.isAccepted();
}

}  // namespace testdrop
