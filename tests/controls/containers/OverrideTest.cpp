// The split view pane's updateContainer and the wall's two bar accessors may
// be overridden; the pane's own setters run its updateContainer. Each
// subclass overrides every such operation, so it compiles only while each
// is virtual.

#include "ContainersTestSupport.h"

#include "controls/containers/KestovaSplitView.h"
#include "controls/containers/KestovaWall.h"
#include "framework/ui/DesktopScrollbar.h"

#include <vector>

namespace containersoverride {

class OverridingArea : public KestovaSplitViewArea {
 public:
  std::vector<fw::DesktopContainer*> updated;
  void updateContainer(fw::DesktopContainer* container) override {
    updated.push_back(container);
    KestovaSplitViewArea::updateContainer(container);
  }
};

class OverridingWall : public KestovaWall {
 public:
  mutable int asked = 0;
  fw::DesktopScrollbar* Vert() const override { return ++asked, KestovaWall::Vert(); }
  fw::DesktopScrollbar* Horz() const override { return ++asked, KestovaWall::Horz(); }
};

class ContainersOverride : public kestova::test::ControlTest {};

TEST_F(ContainersOverride, ThePanesSettersRunItsUpdateContainer) {
  auto area = fw::New<OverridingArea>();
  fw::DesktopContainer* box = containers_test::Box(100, 80);
  area->Content(box);
  area->ContainerSize(KestovaSplitViewArea::Sizings::FillWidth);
  EXPECT_EQ(area->updated, (std::vector<fw::DesktopContainer*>{box, box}));
}

TEST_F(ContainersOverride, TheWallsBarsComeFromItsAccessors) {
  auto* wall = Add<OverridingWall>(10, 10, 300, 200);
  const KestovaWall& base = *wall;
  EXPECT_TRUE(base.Vert() && base.Horz());
  EXPECT_EQ(wall->asked, 2);
}

}  // namespace containersoverride
