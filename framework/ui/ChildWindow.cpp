#include "framework/ui/ChildWindow.h"

#include <QWidget>
#include <QtWidgets/private/qwidget_p.h>

#include <cstring>
#include <utility>
#include <vector>

namespace fw {

namespace detail {

bool ReachesWidgetInternals(const char* runningQt) {
  // A private header holds for the one Qt release it came with; another
  // release may lay QWidgetPrivate out otherwise.
  return runningQt && std::strcmp(runningQt, QT_VERSION_STR) == 0;
}

void AdoptChildWindow(QWidget* window, QWidget* parent, const char* runningQt) {
  if (!ReachesWidgetInternals(runningQt)) {
    window->setParent(parent, window->windowFlags());
    return;
  }
  std::vector<std::pair<QWidgetPrivate*, bool>> marks;
  for (QWidget* w = parent; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
    QWidgetPrivate* d = QWidgetPrivate::get(w);
    marks.emplace_back(d, d->textureChildSeen != 0);
  }
  window->setParent(parent, window->windowFlags());
  for (const auto& [d, seen] : marks) d->textureChildSeen = seen ? 1 : 0;
}

}  // namespace detail

// Qt 6.4's setParent marks the new parent, up to its window, as holding
// texture-drawn children (a web view, an OpenGL view) whenever the widget
// given to it holds any, even when that widget is a window of its own that
// draws them on its own surface. A parent window made with a plain surface
// and so marked answers an expose (what a hidden child window uncovers) as a
// window composing textures does, without redrawing the area: whatever the
// hidden window covered stays on the screen. Only the adopted window's own
// surface shows those children, so the parent chain keeps the marks it had.
// On a Qt other than the one built against, the mark is out of reach and the
// window is only re-parented.
void AdoptChildWindow(QWidget* window, QWidget* parent) {
  detail::AdoptChildWindow(window, parent, qVersion());
}

}  // namespace fw
