// The release-away gestures on controls inside their own demonstration
// windows, each opened from its card as the program opens it, with the
// window's own handlers in place: the control sits where its window puts
// it, nested in its containers and scrolled as the window leaves it, and
// the pointer crosses what lies around it there. The test counts the
// control's action beside the window's handlers. At scale factors 1 and 2.

#include "controls/accordion/KestovaAccordion.h"
#include "controls/actionbar/KestovaActionBar.h"
#include "controls/cards/KestovaAvatar.h"
#include "controls/cards/KestovaAvatarGroup.h"
#include "controls/cards/KestovaBadge.h"
#include "controls/pagination/KestovaPagination.h"
#include "controls/radialprogress/KestovaSpinner.h"
#include "controls/rating/KestovaRating.h"
#include "controls/segbutton/KestovaSegButton.h"
#include "controls/switch/KestovaSwitch.h"
#include "controls/tagfield/KestovaTagField.h"
#include "controls/treeview/KestovaTreeView.h"
#include "controls/treeview/KestovaTreeViewNode.h"
#include "demos/cards/CardDemos.h"
#include "demos/choices/ChoiceDemos.h"
#include "demos/panels/PanelDemos.h"
#include "demos/progress/ProgressDemos.h"
#include "demos/textfields/TextFieldDemos.h"
#include "demos/trees/TreeDemos.h"
#include "tests/controls/releaseaway/ReleaseAwaySteps.h"
#include "tests/demos/DemoFromMainWindow.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>

namespace {

using releaseaway::Away;
using releaseaway::Name;

struct WindowCase {
  const char* name;
  const char* product;  // the card that opens the window
  std::function<demotest::WindowClassList()> classes;
  const char* control;  // its name in the window
  // Counts the control's action in acted, beside the window's handlers.
  std::function<void(fw::DesktopUIControl*, int& acted)> count;
  // Where a press acts, once the window is drawn.
  std::function<QPointF(fw::DesktopUIControl*)> at;
  // Whether any release of the press acts, on the control or not.
  bool actsAnywhere = false;
  // The button whose press acts.
  Qt::MouseButton button = Qt::LeftButton;
  // Whether a press moved across the control drags what it holds (the
  // window lets its rows be dragged out): a hand's path off and back is
  // then a drag.
  bool pathDrags = false;
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

QPointF Centre(const fw::Rect& r) { return {r.Center().X, r.Center().Y}; }

// Into the tree's first row, past its expander.
QPointF TreeFirstRow(fw::DesktopUIControl* c) {
  const fw::Rect r = *static_cast<KestovaTreeView*>(c)->Nodes[0]->Bounds;
  return QPointF(100, r.Center().Y);
}

class ReleaseAwayInWindow : public demotest::DemoFromMainWindow,
                            public ::testing::WithParamInterface<std::tuple<WindowCase, Away, double>> {
 protected:
  void SetUp() override {
    const auto& [c, away, scale] = GetParam();
    scale_.emplace(scale);
    SetUpWith(c.classes());
    window = OpenFromCard(QString::fromLatin1(c.product));
    ASSERT_NE(window, nullptr);
    window->Show();
    draw(*window);
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
    control = demotest::ControlOf(window, QString::fromLatin1(c.control));
    ASSERT_NE(control, nullptr);
    ASSERT_EQ(control->ScaleFactor(), scale);
    c.count(control, acted);
    at = c.at(control);
    // 90 points past the right edge, 30 below the bottom edge, or above the
    // window's top.
    const QPointF windowTop = control->mapFrom(window, QPointF(0, -50));
    off = away == Away::Beside  ? QPointF(control->Width() + 90, at.y())
          : away == Away::Below ? QPointF(at.x(), control->Height() + 30)
                                : QPointF(at.x(), windowTop.y());
  }
  void TearDown() override {
    if (window) realinput::Move(window, {-10, -10});  // the pointer leaves for the next test
    DemoFromMainWindow::TearDown();
    scale_.reset();
  }
  releaseaway::Gesture gesture() {
    const WindowCase& c = std::get<0>(GetParam());
    return {control, at, off, c.button, c.actsAnywhere, &acted, [] {}, [this](int ms) { Advance(ms); }};
  }
  std::optional<kestova::test::EffectiveScale> scale_;
  fw::DesktopWindow* window = nullptr;
  fw::DesktopUIControl* control = nullptr;
  QPointF at, off;
  int acted = 0;
};

TEST_P(ReleaseAwayInWindow, ReleasedOffTheControlActsNot) { releaseaway::ReleasedOffActsNot(gesture()); }

TEST_P(ReleaseAwayInWindow, DraggedOffAndBackActsOnceAndTheNextClickActs) {
  releaseaway::OffAndBackActsOnce(gesture(), false);
}

TEST_P(ReleaseAwayInWindow, DraggedOffAndBackAPointAtATimeActsOnceAndTheNextClickActs) {
  if (std::get<0>(GetParam()).pathDrags) GTEST_SKIP() << "the way off drags";
  releaseaway::OffAndBackActsOnce(gesture(), true);
}

const WindowCase kWindowCases[] = {
    // The first tag's close icon (the window's field is scrolled to its
    // start); chosen again, it is there for the next click.
    {"TagFieldCloseIcon", "TagField", TextFieldDemos::WindowClasses, "gtfMain",
     [](fw::DesktopUIControl* c, int& acted) {
       static_cast<KestovaTagField*>(c)->TagRemoved.AddHandler([&acted](const KestovaTagField::Item& tag) {
         ++acted;
         tag->Selected(true);
       });
     },
     [](fw::DesktopUIControl* c) { return Centre(*static_cast<KestovaTagField*>(c)->Items[0]->boundsClose); }},
    // Next, from page 1 of 10.
    {"Pagination", "Pagination", ChoiceDemos::WindowClasses, "gpDemo",
     [](fw::DesktopUIControl* c, int& acted) {
       static_cast<KestovaPagination*>(c)->Change.AddHandler([&acted] { ++acted; });
     },
     [](fw::DesktopUIControl* c) { return QPointF(c->Width() - 54, 10); }},
    {"Avatar", "Avatar", CardDemos::WindowClasses, "avatarDemo",
     [](fw::DesktopUIControl* c, int& acted) {
       static_cast<KestovaAvatar*>(c)->Pressed.AddHandler([&acted] { ++acted; });
     },
     [](fw::DesktopUIControl* c) { return QPointF(c->Width() / 2.0, c->Height() / 2.0); }},
    // The first avatar of the group.
    {"AvatarGroup", "AvatarGroup", CardDemos::WindowClasses, "avatarGroup",
     [](fw::DesktopUIControl* c, int& acted) {
       static_cast<KestovaAvatarGroup*>(c)->Pressed.AddHandler(
           [&acted](const KestovaAvatarGroup::ItemRef&) { ++acted; });
     },
     [](fw::DesktopUIControl* c) { return QPointF(15, c->Height() / 2.0); }},
    // The first button of the bar inside the window's left canvas.
    {"ActionBarInACanvas", "ActionBar", CardDemos::WindowClasses, "KestovaActionBar1",
     [](fw::DesktopUIControl* c, int& acted) {
       static_cast<KestovaActionBar*>(c)->ButtonClick.AddHandler(
           [&acted](int64_t, const fw::Ref<fw::Picture>&) { ++acted; });
     },
     [](fw::DesktopUIControl* c) { return Centre(static_cast<KestovaActionBar*>(c)->ButtonBounds(0)); }},
    {"BadgeButton", "Badge", CardDemos::WindowClasses, "badgeButton",
     [](fw::DesktopUIControl* c, int& acted) {
       static_cast<KestovaBadge*>(c)->Pressed.AddHandler([&acted] { ++acted; });
     },
     [](fw::DesktopUIControl* c) { return QPointF(c->Width() / 2.0, c->Height() / 2.0); }, true},
    // The switch over the window's dark rectangle.
    {"SwitchOverARectangle", "Switch", ChoiceDemos::WindowClasses, "swDark",
     [](fw::DesktopUIControl* c, int& acted) {
       static_cast<KestovaSwitch*>(c)->ValueChange.AddHandler([&acted] { ++acted; });
     },
     [](fw::DesktopUIControl* c) { return QPointF(c->Width() / 2.0, c->Height() / 2.0); }, true},
    // The first of the two segments.
    {"SegmentedButton", "SegButton", ChoiceDemos::WindowClasses, "segZoom",
     [](fw::DesktopUIControl* c, int& acted) {
       static_cast<KestovaSegButton*>(c)->ItemClicked.AddHandler(
           [&acted](const KestovaSegButton::SegmentRef&) { ++acted; });
     },
     [](fw::DesktopUIControl* c) { return QPointF(c->Width() / 4.0, c->Height() / 2.0); }},
    // The first header: the click opens or closes its item.
    {"AccordionHeader", "Accordion", PanelDemos::WindowClasses, "gaMain",
     [](fw::DesktopUIControl* c, int& acted) {
       static_cast<KestovaAccordion*>(c)->ItemClick.AddHandler(
           [&acted](const KestovaAccordion::ItemRef&, int64_t, int64_t) { ++acted; });
     },
     [](fw::DesktopUIControl* c) { return QPointF(c->Width() / 2.0, 10); }},
    {"Spinner", "Spinner", ProgressDemos::WindowClasses, "spinner1",
     [](fw::DesktopUIControl* c, int& acted) {
       static_cast<KestovaSpinner*>(c)->Pressed.AddHandler([&acted] { ++acted; });
     },
     [](fw::DesktopUIControl* c) { return QPointF(c->Width() / 2.0, c->Height() / 2.0); }},
    // The value previewed before the press is set wherever the release
    // lands; cleared after each, so each release sets it.
    {"RatingFlat", "Rating", ChoiceDemos::WindowClasses, "grbFlat",
     [](fw::DesktopUIControl* c, int& acted) {
       auto* rating = static_cast<KestovaRating*>(c);
       rating->ValueChange.AddHandler([rating, &acted] {
         if (rating->Value() < 0) return;
         ++acted;
         rating->Value(-1);
       });
     },
     [](fw::DesktopUIControl* c) { return QPointF(c->Width() / 2.0, c->Height() / 2.0); }, true},
    // The first root's row, selected by the release (the press clears the
    // selection; the window's tree chooses many rows, so the change is told
    // as a whole).
    {"TreeViewRow", "TreeView", TreeDemos::WindowClasses, "ktvMain",
     [](fw::DesktopUIControl* c, int& acted) {
       auto* tree = static_cast<KestovaTreeView*>(c);
       tree->SelectionChanged.AddHandler([tree, &acted] { acted += tree->SelectedNodes().empty() ? 0 : 1; });
     },
     TreeFirstRow, false, Qt::LeftButton, true},
    // A contextual click names the row under the pointer; one that names
    // no row counts apart.
    {"TreeViewRightClick", "TreeView", TreeDemos::WindowClasses, "ktvMain",
     [](fw::DesktopUIControl* c, int& acted) {
       static_cast<KestovaTreeView*>(c)->RightClick.AddHandler(
           [&acted](const KestovaTreeView::NodeRef& node) { acted += node ? 1 : 100; });
     },
     TreeFirstRow, false, Qt::RightButton},
};

std::string WindowCaseName(const testing::TestParamInfo<std::tuple<WindowCase, Away, double>>& info) {
  return std::string(std::get<0>(info.param).name) + "_" + Name(std::get<1>(info.param)) + "_x" +
         std::to_string(int(std::get<2>(info.param)));
}

INSTANTIATE_TEST_SUITE_P(DemoWindows, ReleaseAwayInWindow,
                         ::testing::Combine(::testing::ValuesIn(kWindowCases),
                                            ::testing::Values(Away::Beside, Away::Below, Away::OutOfTheWindow),
                                            ::testing::Values(1.0, 2.0)),
                         WindowCaseName);

}  // namespace
