#pragma once
// The demonstration window of the masonry wall: one wall filling the window,
// holding a settings panel and 26 tiles. The panel drives the wall's columns,
// gutters and animation; a tile's "Resize" gives it a random size and the
// wall lays out again. At opening the window centres itself on the first
// screen, even when larger than it (a negative Left or Top).

#include "app/shell/windowProductDemo.h"

#include <QPointer>

class KestovaWall;

class wndWall : public windowProductDemo {
 public:
  // Designed size, before the demonstration header is added.
  static constexpr int kDesignWidth = 1052;
  static constexpr int kDesignHeight = 548;
  static constexpr int kTileCount = 26;

  explicit wndWall(const fw::Ref<fw::DatabaseRow>& product);
  ~wndWall() override;

  KestovaWall* myWall() const { return myWall_; }

 protected:
  void onDemoOpening() override;

 private:
  void myWallOpening(KestovaWall& wall);

  QPointer<KestovaWall> myWall_;
};
