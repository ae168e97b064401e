// The tab bar's overflow buttons pressed, carried off the bar and let go:
// the right button is drawn at rest again, through later clicks too, and
// does not scroll (its release is known by its hover, which the pointer
// took away); the left button's release off the bar still scrolls. Let go
// on the button, each scrolls and is drawn at rest (the guards). Read from
// the bar's picture.

#include "tests/controls/keyuse/KeyUseTable.h"

#include "controls/tabbar/KestovaTabBar.h"
#include "controls/tabbar/KestovaTabBarItem.h"

#include <QRect>

namespace keyuse {
namespace {

using Bar = KestovaTabBar;

// Twenty tabs on a 300-point bar with a button at each end.
Bar* ShownBar(KeyUse& t) {
  auto* bar = t.Place<Bar>(10, 10, 300, 30);
  bar->OverflowType(Bar::OverflowTypes::BothEnds);
  for (int i = 0; i < 20; ++i)
    bar->Add(fw::New<KestovaTabBarItem>(QStringLiteral("Tab %1").arg(i, 2, 10, QLatin1Char('0')), nullptr));
  t.Show();
  bar->SelectedIndex(0);
  Settle();
  return bar;
}

// The button's pixels as the bar draws it now, the pointer off the bar.
QImage ButtonPicture(Bar* bar, bool right) {
  realinput::Move(bar, {150, 120});
  Settle();
  const std::optional<fw::Rect>& b = right ? bar->boundsScrollRight() : bar->boundsScrollLeft();
  EXPECT_TRUE(b && b->Width > 0) << "no button drawn";
  if (!b) return {};
  const QImage shot = bar->grab().toImage();
  const double s = shot.devicePixelRatio();
  return shot.copy(QRect(int(b->Left * s), int(b->Top * s), int(b->Width * s), int(b->Height * s)));
}

// Scrolled twice to the right, so that the left button shows, also once
// it has scrolled back a step.
void ScrolledTwice(Bar* bar) {
  for (int i = 0; i < 2; ++i) {
    const QPointF p = Middle(*bar->boundsScrollRight());
    realinput::Move(bar, p);
    realinput::Click(bar, p);
    Settle();
  }
  ASSERT_LT(bar->scrollOffset(), -bar->Width() / 10 - 1);
}

// The press on the button, the pointer moved down off the bar (or kept on
// the button), the release there.
void PressAndLetGo(Bar* bar, bool right, bool offTheBar, QImage* held) {
  const QPointF p = Middle(*(right ? bar->boundsScrollRight() : bar->boundsScrollLeft()));
  realinput::Move(bar, p + QPointF(1, 0));
  realinput::Move(bar, p);
  Settle();
  realinput::Press(bar, p);
  Settle();
  if (held) {
    const QImage shot = bar->grab().toImage();
    const double s = shot.devicePixelRatio();
    const fw::Rect b = *(right ? bar->boundsScrollRight() : bar->boundsScrollLeft());
    *held = shot.copy(QRect(int(b.Left * s), int(b.Top * s), int(b.Width * s), int(b.Height * s)));
  }
  const QPointF away = offTheBar ? QPointF(p.x(), 110) : p;
  realinput::MoveInSteps(bar, p, away);
  realinput::Release(bar, away);
  Settle();
}

void RightCarriedOff(KeyUse& t) {
  Bar* bar = ShownBar(t);
  const QImage rest = ButtonPicture(bar, true);
  const int64_t offset = bar->scrollOffset();
  QImage held;
  PressAndLetGo(bar, true, true, &held);
  ASSERT_FALSE(held == rest) << "the pressed look is not drawn";
  EXPECT_EQ(bar->scrollOffset(), offset);  // no hover at the release: no scroll
  EXPECT_FALSE(bar->downOverflowRight());
  EXPECT_TRUE(ButtonPicture(bar, true) == rest) << "not drawn at rest";
  // A later click on a tab leaves it at rest.
  const fw::Rect tab = *bar->ItemAt(1)->bounds;
  const QPointF onTab(tab.Left + tab.Width / 2 + double(bar->scrollOffset()) + bar->drawingArea()->Left, 15);
  realinput::Move(bar, onTab);
  realinput::Click(bar, onTab);
  Settle();
  EXPECT_EQ(bar->SelectedIndex(), 1);
  EXPECT_TRUE(ButtonPicture(bar, true) == rest) << "not drawn at rest";
}

void LeftCarriedOff(KeyUse& t) {
  Bar* bar = ShownBar(t);
  ScrolledTwice(bar);
  const QImage rest = ButtonPicture(bar, false);
  const int64_t offset = bar->scrollOffset();
  PressAndLetGo(bar, false, true, nullptr);
  EXPECT_GT(bar->scrollOffset(), offset);  // known by its press: it scrolls
  EXPECT_FALSE(bar->downOverflowLeft());
  EXPECT_TRUE(ButtonPicture(bar, false) == rest) << "not drawn at rest";
}

void ReleasedOnTheButton(KeyUse& t, bool right) {
  Bar* bar = ShownBar(t);
  ScrolledTwice(bar);
  const QImage rest = ButtonPicture(bar, right);
  const int64_t offset = bar->scrollOffset();
  PressAndLetGo(bar, right, false, nullptr);
  if (right) {
    EXPECT_LT(bar->scrollOffset(), offset);
  } else {
    EXPECT_GT(bar->scrollOffset(), offset);
  }
  EXPECT_FALSE(right ? bar->downOverflowRight() : bar->downOverflowLeft());
  EXPECT_TRUE(ButtonPicture(bar, right) == rest) << "not drawn at rest";
}

}  // namespace

std::vector<Row> TabBarRows() {
  return {
      {"TabBarRightButtonCarriedOffTheBar", RightCarriedOff},
      {"TabBarLeftButtonCarriedOffTheBar", LeftCarriedOff},
      {"TabBarRightButtonReleasedOnIt", [](KeyUse& t) { ReleasedOnTheButton(t, true); }},
      {"TabBarLeftButtonReleasedOnIt", [](KeyUse& t) { ReleasedOnTheButton(t, false); }},
  };
}

}  // namespace keyuse
