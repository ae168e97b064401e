#pragma once
// Giving a window a parent window, for DesktopWindow::Show.

class QWidget;

namespace fw {

// Makes window (a top-level widget) a child window of parent, with the flags
// it has: it stays above parent and goes with it. Unlike a plain
// QWidget::setParent, parent is left drawing as it drew before (see the
// source).
void AdoptChildWindow(QWidget* window, QWidget* parent);

namespace detail {
// Whether the Qt running (its qVersion()) is the release this library was
// built against, whose private widget state the mend reads.
bool ReachesWidgetInternals(const char* runningQt);
// AdoptChildWindow as if runningQt were the Qt running: any other release
// than the one built against only re-parents.
void AdoptChildWindow(QWidget* window, QWidget* parent, const char* runningQt);
}  // namespace detail

}  // namespace fw
