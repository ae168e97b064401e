#pragma once
// Giving a window a parent window, for DesktopWindow::Show.

class QWidget;

namespace fw {

// Makes window (a top-level widget) a child window of parent, with the flags
// it has: it stays above parent and goes with it. Unlike a plain
// QWidget::setParent, parent is left drawing as it drew before (see the
// source).
void AdoptChildWindow(QWidget* window, QWidget* parent);

}  // namespace fw
