#pragma once
// A window's native window as tests watch it. A widget that composes its
// window through the GPU (a web engine's view, a Quick or OpenGL widget),
// made inside a shown window, makes Qt replace that window's native window:
// TextureWidgets lists such widgets, and WindowIdChanges counts the native
// window changes Qt tells a widget of (install it as an event filter).

#include "tests/support/Wait.h"

#include <QEvent>
#include <QObject>
#include <QStringList>
#include <QWidget>

namespace kestova::test {

class WindowIdChanges : public QObject {
 public:
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::WinIdChange) ++count;
    return false;
  }
};

// The class names of the widgets in w that compose their window through the GPU.
inline QStringList TextureWidgets(const QWidget* w) {
  QStringList found;
  for (const QWidget* child : w->findChildren<QWidget*>())
    for (const char* kind : {"QWebEngineView", "QQuickWidget", "QOpenGLWidget"})
      if (child->inherits(kind)) found << QString::fromLatin1(child->metaObject()->className());
  return found;
}

}  // namespace kestova::test
