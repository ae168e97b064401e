// The lost-press table in the controls' own demonstration windows, each
// opened from its card as the program opens it, with the window's handlers
// in place: the Slider window's first slider, the Signature window's pad,
// the ProDiffViewer window's viewer, the Grid window's grid, the TreeView
// window's tree, the Thumb List window's column (reordering ticked on), the
// scheduling calendar's window and the Tab Bar window's first bar; and the
// Action Bar window's left bar, its handle dragged between the window's two
// panes. The control disabled or hidden by a timer's handler, covered by
// the in-window modal or its window deactivated while the button is held:
// nothing changes by itself, the release acts on nothing, and the next
// click does only what a click does; the same for a disable or hide made by
// a plain timer's slot or a queued call. The bar's split stays where its
// steps put it and is reported once, at the loss. The guards: the gestures
// with no loss, and disabled and enabled again at once, within one handler,
// in a plain timer's slot or in a queued call.

#include "controls/diffviewer/KestovaProDiffViewer.h"
#include "demos/cards/CardDemos.h"
#include "demos/choices/ChoiceDemos.h"
#include "demos/droptargets/DropTargetDemos.h"
#include "demos/grid/GridDemos.h"
#include "demos/pictures/PictureDemos.h"
#include "demos/schedulingcalendar/SchedulingCalendarDemos.h"
#include "demos/tabbar/TabBarDemos.h"
#include "demos/trees/TreeDemos.h"
#include "demos/webcharts/WebChartDemos.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/MessageDialog.h"
#include "framework/values/Locale.h"
#include "tests/controls/diffviewer/DiffViewerTestSupport.h"
#include "tests/controls/lostpress/LostPressRows.h"
#include "tests/demos/DemoFromMainWindow.h"
#include "tests/support/Wait.h"

#include <QLocale>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>

namespace lostpresswindow {
namespace {

using namespace lostpress;

struct WindowCase {
  Row row;
  const char* product;  // the card that opens the window
  std::function<demotest::WindowClassList()> classes;
  // Finds the control in its window and readies it as a user would.
  std::function<fw::DesktopUIControl*(fw::DesktopWindow*)> find;
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.row.name; }

template <typename T>
T* Named(fw::DesktopWindow* w, const char* name, int index = fw::DesktopUIControl::kNoIndex) {
  return demotest::ControlOf<T>(w, QString::fromLatin1(name), index);
}

fw::DesktopUIControl* Slider(fw::DesktopWindow* w) {
  auto* s = Named<KestovaSlider>(w, "gslideDemo", 0);
  if (s) s->Value((s->Minimum() + s->Maximum()) / 2);  // room on both sides
  return s;
}

fw::DesktopUIControl* Signature(fw::DesktopWindow* w) { return Named<KestovaSignature>(w, "gsigDemo"); }

fw::DesktopUIControl* DiffViewer(fw::DesktopWindow* w) {
  auto* v = Named<KestovaProDiffViewer>(w, "diff");
  if (v) {
    EXPECT_TRUE(kestova::test::WaitFor([v] { return !v->isLoading(); }));
  }
  return v;
}

fw::DesktopUIControl* Grid(fw::DesktopWindow* w) { return Named<KestovaGrid>(w, "ggDemo"); }

// The tree's roots take the reorder handle, as the window's own check box
// gives them.
fw::DesktopUIControl* Tree(fw::DesktopWindow* w) {
  auto* t = Named<KestovaTreeView>(w, "ktvMain");
  if (!t) return nullptr;
  for (const KestovaTreeView::NodeRef& n : t->Nodes) n->CanReorder(true);
  EXPECT_GE(t->Nodes.size(), 3u) << "fewer roots than the gestures need";
  return t;
}

fw::DesktopUIControl* Thumbs(fw::DesktopWindow* w) {
  auto* box = Named<fw::DesktopCheckBox>(w, "checkAllowReorder");
  if (!box) return nullptr;
  realinput::Click(box, QPointF(8, box->Height() / 2.0));
  Settle();
  EXPECT_TRUE(box->Value());
  return Named<KestovaThumbList>(w, "vert");
}

fw::DesktopUIControl* Calendar(fw::DesktopWindow* w) { return Named<KestovaVuvOzodorav>(w, "calendar"); }

fw::DesktopUIControl* TabBar(fw::DesktopWindow* w) { return Named<KestovaTabBar>(w, "tabDefaultSystem"); }

// The column shows no empty place: its click presses an item.
Row ThumbsInWindow() {
  Row row = thumbs::ItemDrag();
  row.click = thumbs::ClickAnItem;
  return row;
}

const WindowCase kCases[] = {
    {slider::Repeat(), "Slider", ChoiceDemos::WindowClasses, Slider},
    {slider::ThumbDrag(), "Slider", ChoiceDemos::WindowClasses, Slider},
    {signature::Stroke(), "Signature", DropTargetDemos::WindowClasses, Signature},
    {diffviewer::DragSelection(), "ProDiffViewer", WebChartDemos::WindowClasses, DiffViewer},
    {grid::RowDrag(), "Grid", GridDemos::WindowClasses, Grid},
    {tree::NodeDrag(), "TreeView", TreeDemos::WindowClasses, Tree},
    {ThumbsInWindow(), "ThumbList", PictureDemos::WindowClasses, Thumbs},
    {calendar::EventDrag(), "VuvOzodorav", SchedulingCalendarDemos::WindowClasses, Calendar},
    {tabs::TabDrag(), "TabBar", TabBarDemos::WindowClasses, TabBar},
};

// The left bar at the foot of the left column: its handle moves the edge
// between the column (cnvLeft, 0 - 195) and the event log (195 - 405).
const WindowCase kSplitCases[] = {
    {actionbarsplit::Drag("cnvLeft", "lstEvents"), "ActionBar", CardDemos::WindowClasses,
     [](fw::DesktopWindow* w) -> fw::DesktopUIControl* { return Named<KestovaActionBar>(w, "KestovaActionBar1"); }},
};

class InWindowBase : public demotest::DemoFromMainWindow {
 protected:
  // The fixture is set up with the case's window classes (Prepare).
  void SetUp() override {}
  void Prepare(const WindowCase& c) {
    previousLocale_ = QLocale();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    fw::Locale::SetCurrent(fw::New<fw::Locale>(QStringLiteral("en_US")));
    // Every question a window asks is answered Yes.
    fw::MessageDialog::SetAnswerer([](const fw::MessageDialog& d) { return &d.ActionButton(); });
    SetUpWith(c.classes());
    window = OpenDemo<fw::DesktopWindow>(QString::fromLatin1(c.product));
    ASSERT_NE(window, nullptr);
    Advance(400);  // the window's own openings end
    Settle();
    rig.window = window;
    rig.wait = [this](double ms) {
      Advance(ms);
      Settle();
    };
    rig.control = c.find(window);
    ASSERT_NE(rig.control, nullptr);
    losses_.emplace(rig);
    Settle();
    c.row.hear(rig);
    Away(rig);
    rig.rest = PictureOf(rig.control);
  }
  void TearDown() override {
    if (window && (realinput::detail::Held() & Qt::LeftButton)) realinput::Release(window, {-10, -10});
    if (window) realinput::Move(window, {-10, -10});
    losses_.reset();
    DemoFromMainWindow::TearDown();
    fw::MessageDialog::SetAnswerer(nullptr);
    fw::Locale::SetCurrent(nullptr);
    QLocale::setDefault(previousLocale_);
  }
  fw::DesktopWindow* window = nullptr;
  Rig rig;
  std::optional<Losses> losses_;
  QLocale previousLocale_;
};

class InWindow : public InWindowBase, public ::testing::WithParamInterface<std::tuple<WindowCase, Loss>> {};

TEST_P(InWindow, NothingGoesOnAndTheNextClickIsAClick) {
  const auto& [c, loss] = GetParam();
  const Row& row = c.row;
  Prepare(c);
  if (HasFatalFailure()) return;
  LoseAndRestore(rig, *losses_, row, loss);
  rig.heard.clear();
  row.click(rig);
}

INSTANTIATE_TEST_SUITE_P(DemoWindows, InWindow,
                         ::testing::Combine(::testing::ValuesIn(kCases),
                                            ::testing::Values(Loss::Disabled, Loss::Hidden, Loss::Covered,
                                                              Loss::Deactivated, Loss::DisabledByAPlainSlot,
                                                              Loss::HiddenByAQueuedCall)),
                         [](const ::testing::TestParamInfo<std::tuple<WindowCase, Loss>>& info) {
                           return std::string(std::get<0>(info.param).row.name) + "_" +
                                  Name(std::get<1>(info.param));
                         });

class InWindowSplit : public InWindowBase, public ::testing::WithParamInterface<Loss> {};

TEST_P(InWindowSplit, ThePanesStayWhereTheDragPutThemAndResizedFollowsOnce) {
  const WindowCase& c = kSplitCases[0];
  Prepare(c);
  if (HasFatalFailure()) return;
  EXPECT_EQ(c.row.state(rig), "195 0-195 195-210");
  LoseAndRestore(rig, *losses_, c.row, GetParam());
  EXPECT_EQ(rig.heard, "resized ");
  EXPECT_EQ(c.row.state(rig), "235 0-235 235-170");
  rig.heard.clear();
  c.row.click(rig);
}

INSTANTIATE_TEST_SUITE_P(ActionBar, InWindowSplit,
                         ::testing::Values(Loss::Disabled, Loss::Hidden, Loss::Covered, Loss::Deactivated,
                                           Loss::DisabledByAPlainSlot, Loss::HiddenByAQueuedCall),
                         [](const ::testing::TestParamInfo<Loss>& info) { return std::string(Name(info.param)); });

class InWindowGuard : public InWindowBase, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(InWindowGuard, AGestureWithNoLossEndsAtItsRelease) {
  Prepare(GetParam());
  if (HasFatalFailure()) return;
  EndsAtItsRelease(rig, nullptr, GetParam().row);
}

INSTANTIATE_TEST_SUITE_P(DemoWindows, InWindowGuard, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.row.name); });
INSTANTIATE_TEST_SUITE_P(ActionBar, InWindowGuard, ::testing::ValuesIn(kSplitCases),
                         [](const ::testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.row.name); });

class InWindowUndone : public InWindowBase,
                       public ::testing::WithParamInterface<std::tuple<WindowCase, RunsIn>> {};

TEST_P(InWindowUndone, DisabledAndEnabledAgainAtOnceLosesNothing) {
  const auto& [c, where] = GetParam();
  Prepare(c);
  if (HasFatalFailure()) return;
  EndsAtItsRelease(rig, &*losses_, c.row, where);
}

INSTANTIATE_TEST_SUITE_P(DemoWindows, InWindowUndone,
                         ::testing::Combine(::testing::ValuesIn(kCases),
                                            ::testing::Values(RunsIn::FrameworkHandler, RunsIn::PlainTimerSlot,
                                                              RunsIn::QueuedCall)),
                         [](const ::testing::TestParamInfo<std::tuple<WindowCase, RunsIn>>& info) {
                           return std::string(std::get<0>(info.param).row.name) + "_" + Name(std::get<1>(info.param));
                         });
INSTANTIATE_TEST_SUITE_P(ActionBar, InWindowUndone,
                         ::testing::Combine(::testing::ValuesIn(kSplitCases),
                                            ::testing::Values(RunsIn::FrameworkHandler, RunsIn::PlainTimerSlot,
                                                              RunsIn::QueuedCall)),
                         [](const ::testing::TestParamInfo<std::tuple<WindowCase, RunsIn>>& info) {
                           return std::string(std::get<0>(info.param).row.name) + "_" + Name(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace lostpresswindow
