#pragma once
// A plain window (no demonstration header) whose whole content area is one
// containerLayoutSquares, locked to all four edges: resizing the window
// resizes the container, whose layout keeps the four squares in their
// corners. The window fills the container's area dark plum behind them.
// The layout demonstration opens one per press of "Container Test"; each
// lives until the user closes it.

#include "framework/ui/DesktopWindow.h"

#include <QPointer>

class containerLayoutSquares;

class wndLayoutContainer : public fw::DesktopWindow {
 public:
  static constexpr int kDesignWidth = 300;
  static constexpr int kDesignHeight = 300;

  wndLayoutContainer();
  ~wndLayoutContainer() override;

  containerLayoutSquares* Container11() const { return container11_; }

  // The fill behind the squares: the whole area, whatever part is repainted.
  void Container11_Paint(containerLayoutSquares* sender, fw::Graphics& g, const std::vector<fw::Rect>& areas);

 private:
  QPointer<containerLayoutSquares> container11_;
};
