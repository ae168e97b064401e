// The held-drag table in the controls' own demonstration windows, each
// opened from its card as the program opens it, with the window's handlers
// in place: the Thumb List window's column (reordering ticked on) and the
// Tab Bar window's first bar. The drag (or the press) held while the wheel
// turns, let go with no move: it lands where the pointer is over what is
// drawn now, on the item the press took; the same gestures without the
// wheel are the guards.

#include "controls/tabbar/KestovaTabBar.h"
#include "controls/tabbar/KestovaTabBarItem.h"
#include "demos/pictures/PictureDemos.h"
#include "demos/tabbar/TabBarDemos.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/MessageDialog.h"
#include "tests/controls/helddrag/HeldGestures.h"
#include "tests/demos/DemoFromMainWindow.h"
#include "tests/support/RealInput.h"

#include <QCoreApplication>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

namespace helddragwindow {
namespace {

using heldgestures::Settle;

class InWindow;

struct WindowCase {
  const char* name;
  const char* product;  // the card that opens the window
  std::function<demotest::WindowClassList()> classes;
  std::function<void(InWindow&, bool wheel)> run;
};

struct Param {
  WindowCase c;
  bool wheel;
};

void PrintTo(const Param& p, std::ostream* os) { *os << p.c.name << (p.wheel ? "" : "WithoutTheWheel"); }

class InWindow : public demotest::DemoFromMainWindow, public ::testing::WithParamInterface<Param> {
 public:
  fw::DesktopWindow* window = nullptr;
  std::string heard;

 protected:
  void SetUp() override {
    // Every question a window asks is answered Yes.
    fw::MessageDialog::SetAnswerer([](const fw::MessageDialog& d) { return &d.ActionButton(); });
    SetUpWith(GetParam().c.classes());
    window = OpenDemo<fw::DesktopWindow>(QString::fromLatin1(GetParam().c.product));
    ASSERT_NE(window, nullptr);
    Advance(400);  // the window's own openings end
    Settle();
  }
  void TearDown() override {
    // A case that stopped short lets its button go.
    if (window && (realinput::detail::Held() & Qt::LeftButton)) realinput::Release(window, {-10, -10});
    if (window) realinput::Move(window, {-10, -10});  // the pointer leaves for the next test
    DemoFromMainWindow::TearDown();
    fw::MessageDialog::SetAnswerer(nullptr);
  }
};

TEST_P(InWindow, LandsWhereThePointerIsOverTheContentDrawnNow) {
  if (!window) return;
  GetParam().c.run(*this, GetParam().wheel);
}

// ---- The Thumb List window's column: ten items "Item 1" to "Item 10", the
// even ones enabled, about four in view.

KestovaThumbList* Column(InWindow& t) {
  auto* box = demotest::ControlOf<fw::DesktopCheckBox>(t.window, QStringLiteral("checkAllowReorder"));
  realinput::Click(box, QPointF(8, box->Height() / 2.0));
  Settle();
  EXPECT_TRUE(box->Value());
  auto* list = demotest::ControlOf<KestovaThumbList>(t.window, QStringLiteral("vert"));
  heldgestures::Hear(list, t.heard);
  return list;
}

void ThumbDrop(InWindow& t, bool wheel) { heldgestures::Drop(Column(t), t.heard, wheel); }

void ThumbPress(InWindow& t, bool wheel) { heldgestures::Press(Column(t), t.heard, wheel); }

// ---- The Tab Bar window's first bar: its fourth tab pressed, the wheel
// turned until the next tab lies under the pointer, dragged 140 points right
// and let go: the pressed tab moves.

void TabDrag(InWindow& t, bool wheel) {
  auto* bar = demotest::ControlOf<KestovaTabBar>(t.window, QStringLiteral("tabDefaultSystem"));
  bar->ItemReordered.AddHandler([&t](const KestovaTabBar::ItemRef& item, int64_t) {
    t.heard += "reordered " + item->Text().toStdString();
  });
  const KestovaTabBar::ItemRef pressed = bar->ItemAt(3);
  const QPointF p(pressed->bounds->Left + pressed->bounds->Width / 2 + bar->drawingArea()->Left +
                      double(bar->scrollOffset()),
                  bar->Height() / 2.0);
  realinput::Move(bar, p + QPointF(1, 1));
  realinput::Move(bar, p);
  Settle();
  ASSERT_EQ(bar->HoverItem(), pressed);
  realinput::Press(bar, p);
  if (wheel) {
    for (int i = 0; i < 20 && bar->HoverItem() == pressed; ++i) heldgestures::Notches(bar, p, 1);
    ASSERT_EQ(bar->HoverItem(), bar->ItemAt(4)) << "the next tab is not under the pointer";
  }
  const QPointF to = p + QPointF(140, 0);
  realinput::MoveInSteps(bar, p, to);
  realinput::Release(bar, to);
  Settle();
  EXPECT_EQ(t.heard, "reordered " + pressed->Text().toStdString());
}

const WindowCase kCases[] = {
    {"ThumbListDropIndex", "ThumbList", PictureDemos::WindowClasses, ThumbDrop},
    {"ThumbListPressAndRelease", "ThumbList", PictureDemos::WindowClasses, ThumbPress},
    {"TabBarDraggedTab", "TabBar", TabBarDemos::WindowClasses, TabDrag},
};

std::vector<Param> Params() {
  std::vector<Param> out;
  for (const WindowCase& c : kCases)
    for (bool wheel : {true, false}) out.push_back({c, wheel});
  return out;
}

INSTANTIATE_TEST_SUITE_P(DemoWindows, InWindow, ::testing::ValuesIn(Params()),
                         [](const ::testing::TestParamInfo<Param>& info) {
                           return std::string(info.param.c.name) + (info.param.wheel ? "" : "WithoutTheWheel");
                         });

}  // namespace
}  // namespace helddragwindow
