// The tab bar's raise at a tab's drop, a handler that asks its user while a
// timer closes the window: nothing of the bar acts after the close (no
// hover's event, no paint), and the window is freed once the event is
// through.

#include "tests/support/RaiseClosed.h"

#include "controls/tabbar/KestovaTabBar.h"
#include "controls/tabbar/KestovaTabBarItem.h"

namespace raisesclosed::tabbardrop {

KestovaTabBar* ThreeTabsClosing(raisesclosed::RaiseClosed& t) {
  auto* bar = t.Place<KestovaTabBar>(10, 10, 400, 30);
  for (int i = 0; i < 3; ++i) {
    auto tab = fw::New<KestovaTabBarItem>(QStringLiteral("Tab %1").arg(i), nullptr);
    bar->Add(tab);
  }
  t.Follow(bar);
  t.OpenWindow();
  return bar;
}

// The middle of a tab, in the bar's coordinates.
QPointF TabMiddle(KestovaTabBar* bar, int index) {
  const std::optional<fw::Rect>& bounds = bar->ItemAt(index)->bounds;
  EXPECT_TRUE(bounds && bar->drawingArea()) << "the tabs are laid out";
  const fw::Rect r = bounds.value_or(fw::Rect());
  return {r.Left + r.Width / 2 + (bar->drawingArea() ? bar->drawingArea()->Left : 0), r.Top + r.Height / 2};
}

// A tab dragged onto the last: ItemReordered asks; the hover's events at
// the release come only while the bar stands.
raisesclosed::Rig ItemReorderedClosing(raisesclosed::RaiseClosed& t) {
  KestovaTabBar* bar = ThreeTabsClosing(t);
  bar->AllowDragReordering(true);
  bar->ItemReordered = [&t](const KestovaTabBar::ItemRef&, int64_t) { t.Raised(); };
  bar->ItemMouseEnter = [&t](const KestovaTabBar::ItemRef&) { t.After(); };
  bar->ItemMouseExit = [&t](const KestovaTabBar::ItemRef&) { t.After(); };
  const QPointF from = TabMiddle(bar, 0), to = TabMiddle(bar, 2) + QPointF(10, 0);
  return {bar, [bar, from, to] {
            QPointer<QWidget> held(bar);
            realinput::Move(bar, from);
            realinput::Press(bar, from);
            realinput::MoveInSteps(bar, from, to);
            if (held) realinput::Release(bar, to);
          }};
}

const raisesclosed::Case kCases[] = {
    {"KestovaTabBar_ItemReordered", ItemReorderedClosing},
};

}  // namespace raisesclosed::tabbardrop

namespace raisesclosed {

INSTANTIATE_TEST_SUITE_P(TabBar, RaiseClosed, ::testing::ValuesIn(Rows(tabbardrop::kCases)), RowName);

}  // namespace raisesclosed
