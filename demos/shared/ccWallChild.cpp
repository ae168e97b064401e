/*
 * Builds a tile whose button resizes the tile itself rather than asking the wall to do it. The
 * wall is consulted for its gutter alone, at the moment of the press, so a gutter changed since
 * the last press counts in the next width.
 */
#include "demos/shared/ccWallChild.h"

#include "controls/containers/KestovaWall.h"
#include "demos/shared/DemoContentDesign.h"
#include "framework/core/Exceptions.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopBevelButton.h"
#include "framework/values/Random.h"

using fw::Locks;

ccWallChild::ccWallChild() {
  DemoContentDesign::Apply(*this, {kDesignWidth, kDesignHeight, Locks::Left | Locks::Top,
                                   /*transparent=*/false, /*composited=*/false});
  btnResize_ = fw::Place(new fw::DesktopBevelButton(QStringLiteral("Resize")),
                         QStringLiteral("btnResize"), 20, 20, 60, 22, Locks::All);
  AddControl(btnResize_);
  btnResize_->Pressed = [this] { btnResizePressed(); };
}

ccWallChild::~ccWallChild() = default;

void ccWallChild::onOpening() {
  fw::Random random;
  const int red = int(random.InRange(0, 255));
  const int green = int(random.InRange(0, 255));
  const int blue = int(random.InRange(0, 255));
  // The colour is drawn anew at each opening and replaces the one before.
  HasBackgroundColor(true);
  BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(red, green, blue)));
}

void ccWallChild::btnResizePressed() {
  fw::Random random;
  Height(int(random.InRange(kMinHeight, kMaxHeight)));
  const int64_t columns = random.InRange(1, kMaxColumns);
  if (!myWall_) throw fw::NilObjectException(QStringLiteral("ccWallChild: myWall is not set"));
  const int64_t gutter = myWall_->GutterWidth();
  // Each column counts as 100 wide, with gutters only between columns: three columns and a gutter
  // of 10 give 3 x 110 - 10 = 320.
  Width(int(columns * (gutter + 100) - gutter));
}
