// The horizontal scroll bars of the demonstration windows under a
// right-to-left program (as -reverse makes it): each runs as the content it
// scrolls, from the left, so a real drag of its thumb to the right scrolls
// the content to the right and a drag back to the left scrolls it back. The
// windows' own bars (the ruler's page, the bar the layout window shows
// alone) and a scrollable area's inside its window.

#include "controls/containers/KestovaPagePanel.h"
#include "controls/containers/KestovaScrollableArea.h"
#include "controls/ruler/KestovaRuler.h"
#include "demos/animation/AnimationDemos.h"
#include "demos/containers/ContainerDemos.h"
#include "demos/layout/LayoutDemos.h"
#include "framework/ui/DesktopScrollbar.h"
#include "tests/demos/DemoFromMainWindow.h"
#include "tests/support/RealInput.h"
#include "tests/support/ScrollbarThumb.h"

#include <QApplication>
#include <QCoreApplication>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace right_to_left_bars {

// A window's horizontal bar and how far the content it scrolls stands from
// its left.
struct Shown {
  fw::DesktopScrollbar* bar = nullptr;
  std::function<int64_t()> offset;
};

struct Case {
  const char* name;
  const char* product;
  // In the opened window: whatever the user does to see the bar, and the bar.
  std::function<Shown(windowProductDemo*)> show;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

template <typename T>
T* named(windowProductDemo* w, const char* name) {
  return dynamic_cast<T*>(w->ControlNamed(QString::fromLatin1(name)));
}

const Case kCases[] = {
    {"RulerPage", "Ruler",
     [](windowProductDemo* w) {
       auto* ruler = named<KestovaRuler>(w, "rulerTop");
       return Shown{named<fw::DesktopScrollbar>(w, "sbHorizontal"),
                    [ruler] { return ruler ? ruler->ScrollOffset() : int64_t(0); }};
     }},
    {"LayoutBarAlone", "Layout",
     [](windowProductDemo* w) {
       auto* bar = named<fw::DesktopScrollbar>(w, "Scrollbar1");
       return Shown{bar, [bar] { return int64_t(bar->Value()); }};
     }},
    // The area of the page panel's first page, whose bars show with the pointer over it.
    {"PagePanelArea", "PagePanel",
     [](windowProductDemo* w) {
       auto* panel = named<KestovaPagePanel>(w, "pageDemo");
       KestovaScrollableArea* area = panel && panel->ItemAt(0) ? panel->ItemAt(0)->View() : nullptr;
       if (!area) return Shown{};
       realinput::Move(area, {area->Width() / 3.0, area->Height() / 3.0});
       QCoreApplication::processEvents();
       return Shown{area->HorizontalScrollbar(), [area] { return area->PositionX(); }};
     }},
};

class RightToLeftBarsWindow : public demotest::DemoFromMainWindow, public ::testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    QApplication::setLayoutDirection(Qt::RightToLeft);
    demotest::WindowClassList classes;
    for (const DemoWindowClassList& list :
         {ContainerDemos::WindowClasses(), AnimationDemos::WindowClasses(), LayoutDemos::WindowClasses()})
      for (const auto& entry : list) classes.emplace_back(entry.first, entry.second);
    SetUpWith(classes);
  }
  void TearDown() override {
    DemoFromMainWindow::TearDown();
    QApplication::setLayoutDirection(Qt::LeftToRight);
  }
  void settle() {
    Advance(300);
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  }
};

TEST_P(RightToLeftBarsWindow, TheThumbDraggedRightScrollsTheContentRightAndBack) {
  const Case& c = GetParam();
  windowProductDemo* w = OpenFromCard<windowProductDemo>(QString::fromLatin1(c.product));
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(ShowUnderTheBar(w));
  settle();
  ASSERT_TRUE(w->isRightToLeft());
  const Shown shown = c.show(w);
  ASSERT_NE(shown.bar, nullptr);
  ASSERT_TRUE(shown.bar->isVisible()) << "the bar shows";
  auto* native = shown.bar->findChild<QScrollBar*>();
  ASSERT_GT(native->maximum(), native->minimum());

  // The content's left edge shown: the thumb at the bar's left end.
  shown.bar->Value(shown.bar->MinimumValue());
  settle();
  const QPoint from = kestova::test::ThumbCentre(shown.bar);
  EXPECT_LT(from.x(), shown.bar->Width() / 2) << "the thumb stands where the content's start does";
  const int64_t start = shown.offset();
  const QPoint step(10, 0);
  realinput::DragThrough(shown.bar, from, {from + step, from + 2 * step, from + 3 * step});
  settle();
  const int64_t dragged = shown.offset();
  EXPECT_GT(dragged, start) << "dragged right, the thumb shows what lies further right";
  const QPoint back = kestova::test::ThumbCentre(shown.bar);
  EXPECT_GT(back.x(), from.x()) << "the thumb followed the pointer";
  realinput::DragThrough(shown.bar, back, {back - step, back - 2 * step, back - 3 * step});
  settle();
  EXPECT_LT(shown.offset(), dragged) << "dragged left, it shows what lies further left";
}

INSTANTIATE_TEST_SUITE_P(Windows, RightToLeftBarsWindow, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace right_to_left_bars
