// The scroll bars of every scrollable area of the windows come back with the
// pointer: scrolled by a bar's arrow, left by the pointer (which hides the
// bars), shown again by a page switch where the area is a page, and met by
// the pointer again, the area shows the bar once more, its content at the
// size it keeps and where it was scrolled to, and the arrow scrolls on.
// Real presses and moves on the shown windows.

#include "controls/containers/KestovaPagePanel.h"
#include "controls/containers/KestovaScrollableArea.h"
#include "controls/containers/KestovaSplitView.h"
#include "demos/animation/AnimationDemos.h"
#include "demos/containers/ContainerDemos.h"
#include "demos/layout/LayoutDemos.h"
#include "framework/ui/DesktopButton.h"
#include "tests/demos/DemoFromMainWindow.h"
#include "tests/support/RealInput.h"
#include "tests/support/ScrollbarThumb.h"

#include <QCoreApplication>
#include <QSize>
#include <QStyle>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace {

// One area: its window, how to reach it there, and which bar scrolls it.
struct Case {
  const char* name;
  const char* product;
  std::function<KestovaScrollableArea*(windowProductDemo*)> area;
  bool horizontal;
  int page = -1;  // the page panel's page the area is; -1: no page panel
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

template <typename T>
T* named(windowProductDemo* w, const char* name) {
  return dynamic_cast<T*>(w->ControlNamed(QString::fromLatin1(name)));
}

KestovaScrollableArea* page(windowProductDemo* w, int index) {
  auto* panel = named<KestovaPagePanel>(w, "pageDemo");
  return panel && panel->ItemAt(index) ? panel->ItemAt(index)->View() : nullptr;
}

// The split view's upper pane (its lower one has nothing to scroll).
KestovaScrollableArea* upperPane(windowProductDemo* w) {
  auto* view = named<KestovaSplitView>(w, "KestovaSplitView1");
  return view && view->AreaBefore() ? view->AreaBefore()->View() : nullptr;
}

const Case kCases[] = {
    {"PageDefaultSize", "PagePanel", [](windowProductDemo* w) { return page(w, 0); }, true, 0},
    {"PageDefaultSizeDown", "PagePanel", [](windowProductDemo* w) { return page(w, 0); }, false, 0},
    {"PageFillHorizontal", "PagePanel", [](windowProductDemo* w) { return page(w, 2); }, false, 2},
    {"PageFillVertical", "PagePanel", [](windowProductDemo* w) { return page(w, 3); }, true, 3},
    {"ScrollableArea", "ScrollableArea", [](windowProductDemo* w) { return named<KestovaScrollableArea>(w, "scrollDemo"); },
     false},
    {"SplitViewPane", "SplitView", upperPane, false},
    {"Responsive", "Responsive", [](windowProductDemo* w) { return named<KestovaScrollableArea>(w, "responsive"); },
     false},
};

class ScrollBarsComeBack : public demotest::DemoFromMainWindow, public ::testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    demotest::WindowClassList classes;
    for (const DemoWindowClassList& list :
         {ContainerDemos::WindowClasses(), AnimationDemos::WindowClasses(), LayoutDemos::WindowClasses()})
      for (const auto& entry : list) classes.emplace_back(entry.first, entry.second);
    SetUpWith(classes);
  }

  void settle() {
    Advance(300);  // a page's slide included
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  }

  // "Next" pressed as often as given, as a user presses it.
  void next(windowProductDemo* w, int presses) {
    auto* button = named<fw::DesktopButton>(w, "Button1");
    ASSERT_NE(button, nullptr);
    for (int i = 0; i < presses; ++i) {
      realinput::Click(button, {double(button->Width()) / 2, 10});
      settle();
    }
  }
};

TEST_P(ScrollBarsComeBack, WithThePointerAfterItLeftAndAPageSwitch) {
  const Case& c = GetParam();
  windowProductDemo* w = OpenFromCard<windowProductDemo>(QString::fromLatin1(c.product));
  ASSERT_NE(w, nullptr);
  w->activateWindow();
  settle();
  if (c.page > 0) next(w, c.page);
  KestovaScrollableArea* area = c.area(w);
  ASSERT_NE(area, nullptr);
  fw::DesktopContainer* content = area->Container();
  ASSERT_NE(content, nullptr);
  const QSize size(content->Width(), content->Height());
  fw::DesktopScrollbar* bar = c.horizontal ? area->HorizontalScrollbar() : area->VerticalScrollbar();
  const auto position = [&] { return c.horizontal ? area->PositionX() : area->PositionY(); };
  const QPoint inside(area->Width() / 3, area->Height() / 3);

  // The pointer comes over the area and scrolls it by the bar's arrow.
  realinput::Move(area, inside);
  settle();
  ASSERT_TRUE(bar->Visible()) << "nothing to scroll";
  realinput::Click(bar, kestova::test::PartCentre(bar, QStyle::SC_ScrollBarAddLine));
  settle();
  ASSERT_EQ(position(), bar->LineStep());

  // Off the area, and back on it; through all four pages where it is one.
  realinput::Move(w, {5, 5});
  settle();
  if (c.page >= 0) next(w, 4);
  realinput::Move(area, inside);
  settle();
  EXPECT_TRUE(bar->Visible());
  EXPECT_EQ(QSize(content->Width(), content->Height()), size);
  EXPECT_EQ(position(), bar->LineStep());
  realinput::Click(bar, kestova::test::PartCentre(bar, QStyle::SC_ScrollBarAddLine));
  settle();
  EXPECT_EQ(position(), 2 * bar->LineStep());
}

INSTANTIATE_TEST_SUITE_P(Areas, ScrollBarsComeBack, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
