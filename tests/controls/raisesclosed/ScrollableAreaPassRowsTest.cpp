// The scrollable area's layout pass raised while the area resizes, or while the program changes how the content is sized: a handler
// that asks its user while a timer closes the window (or closes it itself)
// is followed by nothing of the area (no Resizing, no Resized, no Scrolled,
// no paint), and the window is freed once the event is through.

#include "tests/support/RaiseClosed.h"

#include "controls/containers/KestovaScrollableArea.h"
#include "framework/ui/DesktopContainer.h"

#include <memory>

namespace raisesclosed::areapass {

using ScrolledArea = KestovaScrollableArea;

fw::DesktopContainer* AreaContent(int width, int height) {
  auto* content = new fw::DesktopContainer;
  content->Width(width);
  content->Height(height);
  return content;
}

// An area with its content larger than it.
ScrolledArea* PlaceArea(raisesclosed::RaiseClosed& t, fw::DesktopContainer* content) {
  auto* area = t.Place<ScrolledArea>(20, 20, 300, 200);
  area->ScrollbarVisibility(ScrolledArea::ScrollbarVisibilities::AlwaysVisible);
  area->Opening = [area, content] { area->Container(content); };
  t.Follow(area);
  return area;
}

// The program widens the area: its pass as it resizes raises
// Scrolled, which asks; the area's Resizing and Resized come only while it
// stands.
raisesclosed::Rig AreaScrolledAsItResizes(raisesclosed::RaiseClosed& t) {
  ScrolledArea* area = PlaceArea(t, AreaContent(500, 800));
  t.OpenWindow();
  area->Scrolled = [&t] { raisesclosed::FirstAsks(t); };  // the first pass asks
  area->Resizing = [&t] { t.After(); };
  area->Resized = [&t] { t.After(); };
  return {area, [area] { area->Width(area->Width() + 40); }};
}

// The content keeps a Resized handler of the program's own (so the area
// does not follow it); the area filling its width resizes it, and that
// handler asks: the pass raises no Scrolled once the window closed.
raisesclosed::Rig AreaContentResizedByThePass(raisesclosed::RaiseClosed& t) {
  fw::DesktopContainer* content = AreaContent(500, 800);
  const auto armed = std::make_shared<bool>(false);
  content->Resized = [&t, armed] {
    if (*armed) t.Raised();
  };
  ScrolledArea* area = PlaceArea(t, content);
  t.OpenWindow();
  area->Scrolled = [&t] { t.After(); };
  return {area, [area, armed] {
            *armed = true;
            area->ContainerSize(ScrolledArea::ContainerSizes::FillWidth);
          }};
}

const raisesclosed::Case kAreaCases[] = {
    {"KestovaScrollableArea_ScrolledAsItResizes", AreaScrolledAsItResizes},
    {"KestovaScrollableArea_ContentResizedByThePass", AreaContentResizedByThePass},
};

}  // namespace raisesclosed::areapass

namespace raisesclosed {

INSTANTIATE_TEST_SUITE_P(ScrollableArea, RaiseClosed, ::testing::ValuesIn(Rows(areapass::kAreaCases)), RowName);

}  // namespace raisesclosed
