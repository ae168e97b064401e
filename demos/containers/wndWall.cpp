/*
 * Fills the window with one wall and centres the window when it opens. The wall gets its items
 * from myWallOpening, run by its own Opening event, and each item is handed the wall so that it
 * can act on it.
 */
#include "demos/containers/wndWall.h"

#include "controls/containers/KestovaWall.h"
#include "demos/shared/ccWallChild.h"
#include "demos/shared/ccWallSettings.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopDisplay.h"
#include "framework/ui/Place.h"

wndWall::wndWall(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(255, 255, 255)));
  Width(kDesignWidth);
  Height(kDesignHeight);
  MinimumWidth(64);
  MinimumHeight(64);
  DefaultLocation(Locations::Default);

  auto* wall = new KestovaWall;
  myWall_ = fw::Place(wall, QStringLiteral("myWall"), 0, 0, kDesignWidth, kDesignHeight, fw::Locks::All);
  wall->Animated(true);
  wall->ColumnCount(-1);
  wall->MinColumns(2);
  wall->GutterWidth(10);
  wall->GutterHeight(10);
  wall->AllowFocus(false);
  wall->AllowFocusRing(false);
  wall->Transparent(false);
  wall->Opening = [this, wall] { myWallOpening(*wall); };
  AddControl(wall);
}

wndWall::~wndWall() = default;

// Width and height are read at opening, not taken from the design constants. The division is done
// in doubles and cut once at the end: a screen 1920 wide and a window of 1052 give 960 - 526 =
// 434, a screen of 1024 gives -14.
void wndWall::onDemoOpening() {
  // Centred on the first screen from the height the header has grown; the
  // result is not held on the screen.
  Left(fw::TruncToInt(fw::DesktopDisplay::DisplayAt(0)->Width() / 2.0 - Width() / 2.0));
  Top(fw::TruncToInt(fw::DesktopDisplay::DisplayAt(0)->Height() / 2.0 - Height() / 2.0));
  windowProductDemo::onDemoOpening();
}

// Adds the settings panel first, then the tiles, 27 items in all. Each is told its wall before
// AddItem, so the pointer is set by the time the wall takes it in.
void wndWall::myWallOpening(KestovaWall& wall) {
  auto* settings = new ccWallSettings;
  settings->myWall(&wall);
  wall.AddItem(settings, true);
  for (int i = 0; i < kTileCount; ++i) {
    auto* tile = new ccWallChild;
    tile->Transparent(false);
    tile->myWall(&wall);
    wall.AddItem(tile, true);
  }
}
