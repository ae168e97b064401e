// Where a window first appears, and labels whose text the user may select.

#include "UiTestHelpers.h"

#include "framework/ui/DesktopDisplay.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopWindow.h"

#include <QLabel>
#include <QRect>
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

using namespace fw;

namespace {

// One 640 x 480 display whose top 20 points are a panel.
class OneDisplay {
 public:
  // Installs the made-up display and keeps the source it replaces. Declare it before the window is
  // shown, since the expected centres are worked out from its 640 x 480.
  OneDisplay()
      : previous_(DesktopDisplay::SetDisplaySource([] {
          // The first rectangle is the whole display, the second the part left free below the
          // panel: it starts at 20 and is 460 high, ending at 480.
          return std::vector<DesktopDisplay::Description>{{{0, 0, 640, 480}, {0, 20, 640, 460}, 1.0}};
        })) {}
  // Puts the former source back, so that later tests do not see this display.
  ~OneDisplay() { DesktopDisplay::SetDisplaySource(std::move(previous_)); }

 private:
  DesktopDisplay::Source previous_;
};

class Placement : public uitest::WindowTest {};

TEST_F(Placement, MainScreenCentresInTheFreeAreaAsTheWindowOpens) {
  OneDisplay display;
  DesktopWindow* w = NewWindow(200, 100);
  // A place that centring has to replace; had it been kept, the checks below would read 3 and 4.
  w->Left(3);
  w->Top(4);
  w->DefaultLocation(DesktopWindow::Locations::MainScreen);
  // No centred window here has a left of -1, so this value remaining would show that Opening never
  // ran.
  int leftInOpening = -1;
  w->Opening = [&] { leftInOpening = w->Left(); };
  w->Show();
  EXPECT_EQ(leftInOpening, 220) << "placed before Opening, so Opening may move it";
  EXPECT_EQ(w->Left(), 220);
  // Centred in the free area this is 20 + 180 = 200; centring in the whole display would give 190.
  EXPECT_EQ(w->Top(), 20 + (460 - 100) / 2);
}

// No DefaultLocation is set. The top of 4 even lies under the panel, whose lower edge is at 20,
// and is still kept.
TEST_F(Placement, DefaultKeepsWhereTheCodePutIt) {
  OneDisplay display;
  DesktopWindow* w = NewWindow(200, 100);
  w->Left(3);
  w->Top(4);
  w->Show();
  EXPECT_EQ(w->Left(), 3);
  EXPECT_EQ(w->Top(), 4);
}

TEST_F(Placement, ParentWindowWithoutAParentFallsBackToTheMainScreen) {
  OneDisplay display;
  DesktopWindow* w = NewWindow(200, 100);
  w->DefaultLocation(DesktopWindow::Locations::ParentWindow);
  // Shown with no parent, the window lands where MainScreen would put it: (640 - 200) / 2 = 220.
  w->Show();
  EXPECT_EQ(w->Left(), 220);
}

// The parent handed to Show or ShowModal is the one the window opens over,
// not the main screen it would have without one.
TEST_F(Placement, ParentWindowCentresOverTheWindowItIsShownFor) {
  OneDisplay display;
  const std::pair<const char*, std::function<void(DesktopWindow&, DesktopWindow*)>> shows[] = {
      {"Show", [](DesktopWindow& w, DesktopWindow* parent) { w.Show(parent); }},
      {"ShowModal", [](DesktopWindow& w, DesktopWindow* parent) {
         // The hook hides the window as soon as it is shown modally, so ShowModal comes back
         // without a user. The previous hook is restored right after the call.
         const DesktopWindow::ModalHook previous = DesktopWindow::SetModalHook([](DesktopWindow& shown) { shown.Hide(); });
         w.ShowModal(parent);
         DesktopWindow::SetModalHook(previous);
       }},
  };
  for (const auto& [name, show] : shows) {
    SCOPED_TRACE(name);
    DesktopWindow* parent = NewWindow(400, 300);
    parent->Left(30);
    parent->Top(60);
    parent->Show();
    DesktopWindow* w = NewWindow(200, 100);
    w->DefaultLocation(DesktopWindow::Locations::ParentWindow);
    int leftInOpening = -1;
    w->Opening = [&] { leftInOpening = w->Left(); };
    show(*w, parent);
    // The frame counts, title bar and borders included, and is read once the parent is shown. With
    // no borders, a parent at 30, 60 of 400 x 300 would give left 30 + 100 = 130 and top 60 + 100
    // = 160.
    const QRect over = parent->frameGeometry();
    EXPECT_EQ(leftInOpening, over.left() + (over.width() - 200) / 2);
    EXPECT_EQ(w->Left(), over.left() + (over.width() - 200) / 2);
    EXPECT_EQ(w->Top(), over.top() + (over.height() - 100) / 2);
    EXPECT_NE(w->Left(), 220) << "not the main screen's centre";
  }
}

// Works on a label that is in no window. Selection starts off, and turning it off again must undo
// turning it on.
TEST(LabelSelection, SelectableTurnsPointerSelectionOnAndOff) {
  DesktopLabel label(QStringLiteral("No Icon Selected"));
  EXPECT_FALSE(label.Selectable());
  label.Selectable(true);
  EXPECT_TRUE(label.Selectable());
  label.Selectable(false);
  EXPECT_FALSE(label.Selectable());
}

}  // namespace
