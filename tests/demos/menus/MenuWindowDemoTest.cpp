// The menu window demonstration opened from its card: one menu window made
// at the first press and shown again by later presses (content kept),
// sliding open below the button every 10 ms, hidden on deactivation, placed
// afresh after the window moved, one per demonstration window, and closed
// with its demonstration window, shown or hidden.

#include "MenuDemoTestSupport.h"

#include "controls/menus/KestovaMenuWindow.h"
#include "demos/menus/wndKestovaMenu.h"
#include "demos/shared/kwmTestContainer.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopDisplay.h"
#include "framework/ui/DesktopTextField.h"
#include "tests/support/Input.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPoint>
#include <QPointer>

#include <vector>

using namespace menudemotest;

namespace {

// One display large enough that no menu window is moved to fit.
class LargeDisplay {
 public:
  LargeDisplay()
      : previous_(fw::DesktopDisplay::SetDisplaySource([] {
          return std::vector<fw::DesktopDisplay::Description>{{{0, 0, 5000, 4000}, {0, 0, 5000, 4000}}};
        })) {}
  ~LargeDisplay() { fw::DesktopDisplay::SetDisplaySource(std::move(previous_)); }

 private:
  fw::DesktopDisplay::Source previous_;
};

class MenuWindowDemo : public MenuDemoTest {
 protected:
  void SetUp() override {
    MenuDemoTest::SetUp();
    w = open();
    ASSERT_NE(w, nullptr);
  }
  wndKestovaMenu* open() {
    auto* window = OpenFromCard<wndKestovaMenu>(QStringLiteral("MenuWindow"));
    if (window) window->Show();
    settle();
    return window;
  }
  static void press(wndKestovaMenu* window) {
    auto* native = window->PushButton1()->findChild<QAbstractButton*>();
    ASSERT_NE(native, nullptr);
    testinput::Click(native, QPointF(native->width() / 2.0, native->height() / 2.0));
  }
  // The menu windows in existence.
  static std::vector<KestovaMenuWindow*> menuWindows() {
    std::vector<KestovaMenuWindow*> found;
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* m = dynamic_cast<KestovaMenuWindow*>(top)) found.push_back(m);
    return found;
  }
  // The menu window's content containers (a class without meta-object of its
  // own, so findChildren would match every widget).
  static std::vector<kwmTestContainer*> contentsOf(KestovaMenuWindow* menu) {
    std::vector<kwmTestContainer*> found;
    for (QWidget* child : menu->findChildren<QWidget*>())
      if (auto* content = dynamic_cast<kwmTestContainer*>(child)) found.push_back(content);
    return found;
  }
  // The heights the slide shows, one a tick, until it stops.
  std::vector<int> slide(KestovaMenuWindow* menu) {
    std::vector<int> heights{menu->Height()};
    while (menu->IsSliding() && heights.size() < 40) {
      Advance(10);
      heights.push_back(menu->Height());
    }
    return heights;
  }
  // The button's bottom-left corner on the screen.
  static QPoint below(wndKestovaMenu* window) {
    fw::DesktopButton* b = window->PushButton1();
    return b->mapToGlobal(QPoint(0, b->height()));
  }
  static std::vector<int> expectedSlide() {
    std::vector<int> heights;
    for (int h = 0; h <= 325; h += 25) heights.push_back(h);
    heights.push_back(300);
    return heights;
  }

  LargeDisplay display;
  wndKestovaMenu* w = nullptr;
};

TEST_F(MenuWindowDemo, OpensAsDesigned) {
  EXPECT_EQ(w->Title(), "MenuWindow");
  EXPECT_EQ(QSize(w->Width(), w->Height()), QSize(362, 64 + kHeader));
  fw::DesktopButton* b = w->PushButton1();
  EXPECT_EQ(b->Caption(), "Show me a cool menu!");
  EXPECT_EQ(QRect(b->Left(), b->Top(), b->Width(), b->Height()), QRect(20, 14 + kHeader, 322, 22));
  EXPECT_FALSE(w->KWndMnu());
  EXPECT_TRUE(menuWindows().empty());
}

TEST_F(MenuWindowDemo, TheFirstPressMakesOneMenuWindowBelowTheButton) {
  press(w);
  ASSERT_EQ(menuWindows().size(), 1u);
  KestovaMenuWindow* menu = w->KWndMnu();
  ASSERT_EQ(menu, menuWindows()[0]);
  EXPECT_TRUE(menu->Visible());
  EXPECT_EQ(menu->Width(), 326);
  EXPECT_EQ(QPoint(menu->Left(), menu->Top()), below(w));
  EXPECT_EQ(slide(menu), expectedSlide());
  EXPECT_EQ(contentsOf(menu).size(), 1u);
}

TEST_F(MenuWindowDemo, LaterPressesShowTheSameWindowAndContent) {
  press(w);
  QPointer<KestovaMenuWindow> menu = w->KWndMnu();
  slide(menu);
  ASSERT_EQ(contentsOf(menu).size(), 1u);
  kwmTestContainer* content = contentsOf(menu)[0];
  content->TextField1()->Text(QStringLiteral("typed"));
  content->RadioButton2()->Value(true);

  // Deactivation hides it; it stays alive.
  QApplication::setActiveWindow(w);
  settle();
  ASSERT_TRUE(menu);
  EXPECT_FALSE(menu->Visible());

  press(w);
  EXPECT_EQ(w->KWndMnu(), menu.data());
  EXPECT_EQ(menuWindows().size(), 1u);
  EXPECT_TRUE(menu->Visible());
  EXPECT_EQ(slide(menu), expectedSlide());
  EXPECT_EQ(contentsOf(menu), std::vector<kwmTestContainer*>{content});
  EXPECT_EQ(content->TextField1()->Text(), "typed");
  EXPECT_TRUE(content->RadioButton2()->Value());
}

TEST_F(MenuWindowDemo, ItFollowsAMovedWindow) {
  press(w);
  KestovaMenuWindow* menu = w->KWndMnu();
  w->Left(w->Left() + 120);
  w->Top(w->Top() + 45);
  w->Width(500);
  press(w);
  EXPECT_EQ(QPoint(menu->Left(), menu->Top()), below(w));
  EXPECT_EQ(menu->Width(), 326);
}

// With the application's menu bar the window's Top lies above the bar: the
// menu window hangs from the button all the same, wherever the window is.
TEST_F(MenuWindowDemo, BelowAMenuBarItHangsFromTheButton) {
  auto bar = fw::New<fw::DesktopMenuBar>();
  bar->AddMenu(fw::New<fw::DesktopMenuItem>(QStringLiteral("File")));
  w->MenuBar(bar);
  settle();
  for (const QPoint& place : {QPoint(60, 40), QPoint(700, 380)}) {
    w->Left(place.x());
    w->Top(place.y());
    ASSERT_GT(below(w).y(), w->Top() + w->PushButton1()->Top() + 22) << "the bar lies above the button";
    press(w);
    KestovaMenuWindow* menu = w->KWndMnu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(QPoint(menu->Left(), menu->Top()), below(w)) << place.x();
    slide(menu);
    EXPECT_EQ(menu->mapToGlobal(QPoint(0, 0)), below(w)) << place.x();
  }
}

TEST_F(MenuWindowDemo, EachDemoWindowHasItsOwn) {
  wndKestovaMenu* second = open();
  ASSERT_NE(second, nullptr);
  press(w);
  press(second);
  ASSERT_TRUE(w->KWndMnu());
  ASSERT_TRUE(second->KWndMnu());
  EXPECT_NE(w->KWndMnu(), second->KWndMnu());
  EXPECT_EQ(menuWindows().size(), 2u);
}

TEST_F(MenuWindowDemo, ClosingTheDemoClosesItsMenuWindowShownOrHidden) {
  // Before any press nothing else closes.
  wndKestovaMenu* other = open();
  press(other);
  QPointer<KestovaMenuWindow> othersMenu = other->KWndMnu();
  wndKestovaMenu* unpressed = open();
  unpressed->Close();
  settle();
  EXPECT_TRUE(othersMenu);

  for (bool shown : {true, false}) {
    wndKestovaMenu* demo = open();
    press(demo);
    QPointer<KestovaMenuWindow> menu = demo->KWndMnu();
    ASSERT_TRUE(menu);
    if (!shown) menu->Visible(false);
    demo->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    settle();
    EXPECT_FALSE(menu) << (shown ? "shown" : "hidden");
  }
  EXPECT_TRUE(othersMenu);
}

}  // namespace
