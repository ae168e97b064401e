#include "framework/ui/ChildWindow.h"

#include <QWidget>
#include <QtWidgets/private/qwidget_p.h>

#include <utility>
#include <vector>

namespace fw {

// Qt 6.4's setParent marks the new parent, up to its window, as holding
// texture-drawn children (a web view, an OpenGL view) whenever the widget
// given to it holds any, even when that widget is a window of its own that
// draws them on its own surface. A parent window made with a plain surface
// and so marked answers an expose (what a hidden child window uncovers) as a
// window composing textures does, without redrawing the area: whatever the
// hidden window covered stays on the screen. Only the adopted window's own
// surface shows those children, so the parent chain keeps the marks it had.
void AdoptChildWindow(QWidget* window, QWidget* parent) {
  std::vector<std::pair<QWidgetPrivate*, bool>> marks;
  for (QWidget* w = parent; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
    QWidgetPrivate* d = QWidgetPrivate::get(w);
    marks.emplace_back(d, d->textureChildSeen != 0);
  }
  window->setParent(parent, window->windowFlags());
  for (const auto& [d, seen] : marks) d->textureChildSeen = seen ? 1 : 0;
}

}  // namespace fw
