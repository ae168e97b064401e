// Locks over sequences of window sizes: a locked control keeps its distances
// to the locked edges whatever sizes the window passed through, so every
// sequence that ends at the first size ends at the first layout, also after
// a shrink that the control's width or height could not follow.

#include "UiTestHelpers.h"

#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopPagePanel.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/ui/Place.h"

#include <QSize>
#include <ostream>
#include <string>
#include <vector>

using namespace fw;
using uitest::WindowTest;

namespace lockresize {

constexpr QSize kStart(300, 200);
// The control's place on whatever holds it.
const QRect kPlace(10, 20, 50, 40);

// Where the locked control sits.
enum class Holder { Window, Container, Page };

struct Arrangement {
  const char* name;
  fw::Locks locks;
  Holder holder = Holder::Window;
  // A height below which the control does not go (Qt's minimum size).
  int minimumHeight = 0;
};

struct Sequence {
  const char* name;
  std::vector<QSize> sizes;  // the window's sizes in turn; the last is kStart
};

std::vector<QSize> SmallSteps() {
  // Down in steps of 7 x 5 to below every distance, then up in steps of
  // 11 x 13 (not the same sizes on the way back).
  std::vector<QSize> sizes;
  QSize s = kStart;
  while (s.width() > 70) {
    s -= QSize(7, 5);
    sizes.push_back(s.expandedTo(QSize(64, 64)));
  }
  while (s.width() < kStart.width()) {
    s += QSize(11, 13);
    sizes.push_back(s);
  }
  sizes.push_back(kStart);
  return sizes;
}

const Arrangement kArrangements[] = {
    {"LeftRight", fw::Locks::Left | fw::Locks::Top | fw::Locks::Right},
    {"RightOnly", fw::Locks::Top | fw::Locks::Right},
    {"TopBottom", fw::Locks::Left | fw::Locks::Top | fw::Locks::Bottom},
    {"BottomOnly", fw::Locks::Left | fw::Locks::Bottom},
    {"AllFour", fw::Locks::All},
    {"AllFourInALockedContainer", fw::Locks::All, Holder::Container},
    {"LeftRightOnALockedPagePanel", fw::Locks::Left | fw::Locks::Top | fw::Locks::Right, Holder::Page},
    {"TopBottomKeepingAMinimumHeight", fw::Locks::Left | fw::Locks::Top | fw::Locks::Bottom, Holder::Window, 30},
};

const Sequence kSequences[] = {
    {"ShrinkPastZeroAndBack", {QSize(64, 64), kStart}},
    {"ShrinkBelowTheMinimumAndBack", {QSize(1, 1), kStart}},
    {"GrowAndBack", {QSize(600, 500), kStart}},
    {"WidthThenHeight", {QSize(64, 200), QSize(64, 64), QSize(300, 64), kStart}},
    {"PastZeroThenFarOutAndBack", {QSize(64, 64), QSize(900, 700), QSize(80, 90), kStart}},
    {"ManySmallSteps", SmallSteps()},
};

struct Built {
  DesktopUIControl* holder = nullptr;  // Nil on the window itself
  DesktopCanvas* control = nullptr;
};

void Lock(DesktopUIControl* control, fw::Locks locks) {
  control->LockLeft(locks & fw::Locks::Left);
  control->LockTop(locks & fw::Locks::Top);
  control->LockRight(locks & fw::Locks::Right);
  control->LockBottom(locks & fw::Locks::Bottom);
}

Built Build(DesktopWindow* w, const Arrangement& a) {
  Built b;
  b.control = new DesktopCanvas;
  b.control->setMinimumHeight(a.minimumHeight);
  switch (a.holder) {
    case Holder::Window:
      Place(b.control, QStringLiteral("locked"), kPlace.x(), kPlace.y(), kPlace.width(), kPlace.height());
      w->AddControl(b.control);
      break;
    case Holder::Container: {
      auto* container = new DesktopContainer;
      container->EmbedWithin(w, 20, 10, 260, 170);
      Lock(container, fw::Locks::All);
      // Left and Top from the container.
      Place(b.control, QStringLiteral("locked"), kPlace.x(), kPlace.y(), kPlace.width(), kPlace.height());
      container->AddControl(b.control);
      b.holder = container;
      break;
    }
    case Holder::Page: {
      auto* panel = Place(new DesktopPagePanel, QStringLiteral("panel"), 20, 10, 260, 170, fw::Locks::All);
      panel->AddPanel();
      w->AddControl(panel);
      // Left and Top from the window, on the second page.
      Place(b.control, QStringLiteral("locked"), 20 + kPlace.x(), 10 + kPlace.y(), kPlace.width(),
            kPlace.height());
      panel->AddControlToPanel(1, b.control);
      b.holder = panel;
      break;
    }
  }
  Lock(b.control, a.locks);
  return b;
}

class LockSequences
    : public WindowTest,
      public ::testing::WithParamInterface<std::tuple<Arrangement, Sequence, bool>> {};

TEST_P(LockSequences, EndAtTheFirstLayout) {
  const auto& [arrangement, sequence, shown] = GetParam();
  DesktopWindow* w = NewWindow(kStart.width(), kStart.height());
  const Built b = Build(w, arrangement);
  if (shown) w->Show();
  const QRect control = b.control->geometry();
  const QRect holder = b.holder ? b.holder->geometry() : QRect();
  ASSERT_EQ(control, kPlace);

  for (const QSize& size : sequence.sizes) {
    w->Width(size.width());
    w->Height(size.height());
    ASSERT_GE(b.control->width(), 0);
    ASSERT_GE(b.control->height(), arrangement.minimumHeight);
  }
  ASSERT_EQ(QSize(w->Width(), w->Height()), kStart);
  EXPECT_EQ(b.control->geometry(), control);
  if (b.holder) {
    EXPECT_EQ(b.holder->geometry(), holder);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, LockSequences,
                         ::testing::Combine(::testing::ValuesIn(kArrangements), ::testing::ValuesIn(kSequences),
                                            ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name +
                                  (std::get<2>(info.param) ? "_Shown" : "_Hidden");
                         });

TEST_F(WindowTest, AShrinkBelowTheDistancesGivesZeroAndKeepsTheUnlockedEdges) {
  DesktopWindow* w = NewWindow(kStart.width(), kStart.height());
  auto* stretched = Place(new DesktopCanvas, QStringLiteral("stretched"), 10, 20, 50, 40, fw::Locks::All);
  auto* corner = Place(new DesktopCanvas, QStringLiteral("corner"), 250, 150, 40, 40, fw::Locks::Right | fw::Locks::Bottom);
  w->AddControl(stretched);
  w->AddControl(corner);
  w->Width(100);
  w->Height(64);
  EXPECT_EQ(stretched->geometry(), QRect(10, 20, 0, 0));
  EXPECT_EQ(corner->geometry(), QRect(50, 14, 40, 40));
}

// ---- Distances taken from where code put a control --------------------------------

// How code gave the control its place while the window was 100 x 100.
enum class Placing { Setters, QtGeometry, AddedThen };

class PlacedWhileSmall : public WindowTest, public ::testing::WithParamInterface<Placing> {};

TEST_P(PlacedWhileSmall, KeepsTheDistancesItWasGivenThere) {
  const Placing placing = GetParam();
  DesktopWindow* w = NewWindow(kStart.width(), kStart.height());
  auto* control = new DesktopCanvas;
  Lock(control, fw::Locks::All);
  if (placing != Placing::AddedThen) {
    Place(control, QStringLiteral("locked"), kPlace.x(), kPlace.y(), kPlace.width(), kPlace.height(), fw::Locks::All);
    w->AddControl(control);
  }
  w->Width(100);
  w->Height(100);
  switch (placing) {
    case Placing::Setters:
      control->Width(30);
      control->Height(25);
      break;
    case Placing::QtGeometry:
      control->setGeometry(10, 20, 30, 25);
      break;
    case Placing::AddedThen:
      Place(control, QStringLiteral("locked"), 10, 20, 30, 25, fw::Locks::All);
      w->AddControl(control);
      break;
  }
  // 60 to the right edge and 55 to the bottom, as placed.
  w->Width(kStart.width());
  w->Height(kStart.height());
  EXPECT_EQ(control->geometry(), QRect(10, 20, 230, 125));
  w->Width(100);
  w->Height(100);
  EXPECT_EQ(control->geometry(), QRect(10, 20, 30, 25));
}

INSTANTIATE_TEST_SUITE_P(Cases, PlacedWhileSmall,
                         ::testing::Values(Placing::Setters, Placing::QtGeometry, Placing::AddedThen),
                         [](const auto& info) {
                           switch (info.param) {
                             case Placing::Setters: return std::string("Setters");
                             case Placing::QtGeometry: return std::string("QtGeometry");
                             case Placing::AddedThen: return std::string("AddedThen");
                           }
                           return std::string();
                         });

}  // namespace lockresize
