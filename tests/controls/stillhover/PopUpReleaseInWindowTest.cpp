// A right press whose release the context menu took, in the Tab Bar window
// opened from its card: the window's first bar's own menu closes the tab
// under the pointer (or adds a tab, which scrolls the strip to it); the
// press ends as the menu closes, and once the pointer is back the bar finds
// the tab drawn under it. A second right-click with no move offers the
// entries of that tab, and its entries act on it.

#include "tests/controls/stillhover/StillHoverSubjects.h"

#include "demos/tabbar/TabBarDemos.h"
#include "framework/ui/MessageDialog.h"
#include "tests/demos/DemoFromMainWindow.h"
#include "tests/support/Menus.h"
#include "tests/support/Wait.h"

#include <QAction>
#include <QMenu>

#include <functional>
#include <ostream>
#include <string>

namespace stillhover {
namespace {

struct MenuCase {
  const char* name;
  const char* entry;  // chosen in the first menu
};

void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.name; }

class PopUpRelease : public demotest::DemoFromMainWindow, public ::testing::WithParamInterface<MenuCase> {
 protected:
  void SetUp() override {
    // Every question the window asks is answered Yes.
    fw::MessageDialog::SetAnswerer([](const fw::MessageDialog& d) { return &d.ActionButton(); });
    SetUpWith(TabBarDemos::WindowClasses());
    window = OpenDemo<fw::DesktopWindow>(QStringLiteral("TabBar"));
    ASSERT_NE(window, nullptr);
    Advance(400);  // the window's own openings end
    Settle();
    tb.bar = demotest::ControlOf<KestovaTabBar>(window, QStringLiteral("tabDefaultSystem"));
    ASSERT_NE(tb.bar, nullptr);
  }
  void TearDown() override {
    if (window) realinput::Move(window, {-10, -10});  // the pointer leaves for the next test
    DemoFromMainWindow::TearDown();
    fw::MessageDialog::SetAnswerer(nullptr);
  }

  // The right press at p opens the bar's menu, which takes its release
  // and the pointer; act then runs in the menu. Once the menu is gone the
  // window system tells the window the pointer is at p again, as X does
  // when the menu's grab ends; the pointer has not moved.
  void RightClickThroughTheMenu(QPointF p, const std::function<void(QMenu*)>& act) {
    QObject context;
    bool shown = false;
    testmenu::WhenMenuIsUp(&context, [&](QMenu* menu) {
      shown = true;
      realinput::Release(tb.bar, p, Qt::RightButton);
      act(menu);
      if (menu->isVisible()) testmenu::EscapeMenu(menu);
    });
    realinput::Press(tb.bar, p, Qt::RightButton);
    EXPECT_TRUE(kestova::test::WaitFor([&] { return shown && !QApplication::activePopupWidget(); }, 6000));
    Settle();
    realinput::detail::PointerWindow() = nullptr;
    realinput::ShownUnderThePointer(tb.bar, p);
    Settle();
  }

  fw::DesktopWindow* window = nullptr;
  TabBar tb;
};

TEST_P(PopUpRelease, TheNextRightClickActsOnTheTabDrawnUnderThePointer) {
  const QPointF p = tb.Centre(3);
  MoveOnto(tb.bar, p);
  const std::string before = tb.DrawnAt(p);
  ASSERT_EQ(Str(tb.bar->HoverItem()->Text()), before);
  RightClickThroughTheMenu(p, [&](QMenu* menu) {
    testmenu::ChooseEntry(menu, QString::fromLatin1(GetParam().entry), testmenu::Choose::Keys);
  });
  const std::string now = tb.DrawnAt(p);
  ASSERT_NE(now, before) << "the strip did not change under the pointer";
  ASSERT_NE(now, "Nil");
  // The second right-click, with no move: the menu offers the tab drawn
  // there, and its Close Tab closes that tab.
  bool selectable = false, closable = false;
  RightClickThroughTheMenu(p, [&](QMenu* menu) {
    QAction* select = testmenu::MenuAction(menu, QStringLiteral("Select Tab"));
    QAction* close = testmenu::MenuAction(menu, QStringLiteral("Close Tab"));
    selectable = select && select->isEnabled();
    closable = close && close->isEnabled();
    if (closable) testmenu::ChooseEntry(menu, QStringLiteral("Close Tab"), testmenu::Choose::Keys);
  });
  EXPECT_TRUE(closable) << "the menu took the pointer for empty space";
  EXPECT_TRUE(selectable);
  bool gone = true;
  for (int64_t i = 0; i <= tb.bar->LastIndex(); ++i)
    if (Str(tb.bar->ItemAt(i)->Text()) == now) gone = false;
  EXPECT_TRUE(gone) << now << " is still in the bar";
}

INSTANTIATE_TEST_SUITE_P(TabBarWindow, PopUpRelease,
                         ::testing::Values(MenuCase{"CloseTab", "Close Tab"}, MenuCase{"NewTab", "New Tab"}),
                         [](const ::testing::TestParamInfo<MenuCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace stillhover
