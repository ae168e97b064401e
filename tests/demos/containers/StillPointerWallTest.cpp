// The wall window's tiles under a pointer that rests over a tile's Resize
// button while the wall lays its tiles out again (a wider gutter typed into
// the settings panel), with no pointer move between: the next tile's button
// comes under the pointer and raises MouseEnter, the button and the tile
// that moved away raise MouseExit. Every control of the window that raised
// a crossing ends with MouseEnter last exactly when it lies under the
// pointer, Enter and Exit taking turns.

#include "ContainerDemoTestSupport.h"

#include "controls/containers/KestovaWall.h"
#include "demos/containers/wndWall.h"
#include "demos/shared/ccWallChild.h"
#include "demos/shared/ccWallSettings.h"
#include "framework/ui/DesktopBevelButton.h"
#include "framework/ui/DesktopTextField.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QApplication>

#include <map>
#include <string>

using namespace containerdemotest;

namespace stillpointerwall {
namespace {

// 'E' for each MouseEnter, 'X' for each MouseExit, taking turns. A window
// shown under the pointer may have had its controls raise their first
// crossing before the test listens, so either may come first.
bool TakeTurns(const std::string& crossings) {
  for (size_t i = 1; i < crossings.size(); ++i)
    if (crossings[i] == crossings[i - 1]) return false;
  return true;
}

class StillPointerWall : public ContainerDemoTest {};

TEST_F(StillPointerWall, TheControlsUnderThePointerAfterALayoutAreTheEnteredOnes) {
  auto* w = OpenDemo<wndWall>(QStringLiteral("Wall"));
  ASSERT_NE(w, nullptr);
  settle();
  Advance(600);  // the wall's first placement, put off a moment
  KestovaWall* wall = w->myWall();
  auto* panel = dynamic_cast<ccWallSettings*>(wall->Item(0));
  auto* second = dynamic_cast<ccWallChild*>(wall->Item(2));
  auto* third = dynamic_cast<ccWallChild*>(wall->Item(3));
  ASSERT_TRUE(panel && second && third);
  // The crossings of every control of the window, the tiles' buttons too.
  std::map<fw::DesktopUIControl*, std::string> crossings;
  for (QWidget* widget : w->findChildren<QWidget*>()) {
    auto* c = dynamic_cast<fw::DesktopUIControl*>(widget);
    if (!c) continue;
    std::string& log = crossings[c];
    c->MouseEnter.AddHandler([&log] { log += 'E'; });
    c->MouseExit.AddHandler([&log] { log += 'X'; });
  }
  // The gutter field takes the keys; the pointer then rests on the third
  // tile's button, at the top of the wall.
  fw::DesktopTextField* gutter = panel->txtGutterWidth();
  realinput::Click(gutter, QPointF(gutter->width() - 4, gutter->height() / 2));
  ASSERT_TRUE(kestova::test::WaitFor([gutter] { return gutter->HasFocus(); }, 3000));
  fw::DesktopBevelButton* button = third->btnResize();
  const QPoint at(button->width() / 2, button->height() / 2);
  const QPoint pointer = button->mapToGlobal(at);
  realinput::Move(button, at);
  QCoreApplication::processEvents();
  ASSERT_EQ(crossings[button], "E");

  // 10 becomes 60: every tile moves along.
  realinput::Key(gutter, Qt::Key_End);
  for (int i = 0; i < 2; ++i) realinput::Key(gutter, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
  realinput::Type(gutter, QStringLiteral("60"));
  QCoreApplication::processEvents();
  Advance(600);  // the wall's moves, animated
  ASSERT_EQ(wall->GutterWidth(), 60);

  QWidget* under = w->childAt(w->mapFromGlobal(pointer));
  const auto isUnder = [under](const fw::DesktopUIControl* c) {
    return under && (under == c || c->isAncestorOf(under));
  };
  ASSERT_TRUE(isUnder(second->btnResize())) << "the second tile's button moved under the pointer";
  ASSERT_FALSE(isUnder(third)) << "the third tile moved away";
  EXPECT_EQ(crossings[second->btnResize()], "E");
  EXPECT_EQ(crossings[second], "E");
  EXPECT_EQ(crossings[button], "EX");
  EXPECT_EQ(crossings[third], "EX");
  // The others (a control that keeps its crossings to itself raises none).
  for (const auto& [control, log] : crossings) {
    if (log.empty()) continue;
    const std::string name = control->Name().toStdString();
    EXPECT_TRUE(TakeTurns(log)) << name << ": " << log;
    EXPECT_EQ(log.back(), isUnder(control) ? 'E' : 'X') << name << (isUnder(control) ? " under" : " away from")
                                                        << " the pointer: " << log;
  }
}

}  // namespace
}  // namespace stillpointerwall
