#pragma once
// A tile of the wall demonstration: a random background colour, picked when
// the tile opens, and a "Resize" button that gives the tile a random height
// (50 .. 400) and a width of one to five wall columns (n x (gutter + 100) -
// gutter, with myWall's GutterWidth); the wall notices and re-places its
// items. myWall is set by the window before it embeds the tile; a press
// while it is not set raises NilObjectException after the height is set.

#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopBevelButton.h"

#include <QPointer>

class KestovaWall;

class ccWallChild : public fw::DesktopContainer {
 public:
  static constexpr int kDesignWidth = 100;
  static constexpr int kDesignHeight = 62;
  static constexpr int kMinHeight = 50;
  static constexpr int kMaxHeight = 400;
  static constexpr int kMaxColumns = 5;

  ccWallChild();
  ~ccWallChild() override;

  KestovaWall* myWall() const { return myWall_; }
  void myWall(KestovaWall* wall) { myWall_ = wall; }

  fw::DesktopBevelButton* btnResize() const { return btnResize_; }

 protected:
  void onOpening() override;

 private:
  void btnResizePressed();

  QPointer<KestovaWall> myWall_;
  QPointer<fw::DesktopBevelButton> btnResize_;
};
