// The release-away gestures on controls inside their own demonstration
// windows, each opened from its card as the program opens it, with the
// window's own handlers in place: the control sits where its window puts
// it, nested in its containers and scrolled as the window leaves it, and
// the pointer crosses what lies around it there. The test counts the
// control's action beside the window's handlers. At scale factors 1 and 2.

#include "controls/accordion/KestovaAccordion.h"
#include "controls/actionbar/KestovaActionBar.h"
#include "controls/button/KestovaButton.h"
#include "controls/cards/KestovaAvatar.h"
#include "controls/cards/KestovaAvatarGroup.h"
#include "controls/cards/KestovaBadge.h"
#include "controls/cards/KestovaCard.h"
#include "controls/commandbar/KestovaCommandBar.h"
#include "controls/grid/KestovaGrid.h"
#include "controls/imagewell/KestovaImageWell.h"
#include "controls/link/KestovaLink.h"
#include "controls/listbox/KestovaListbox.h"
#include "controls/menus/KestovaDrillMenu.h"
#include "controls/note/KestovaNote.h"
#include "controls/optionbox/KestovaOptionBox.h"
#include "controls/pagination/KestovaPagination.h"
#include "controls/panelselector/KestovaPanelSelector.h"
#include "controls/panelselector/KestovaPanelSelectorItem.h"
#include "controls/radialprogress/KestovaSpinner.h"
#include "controls/rating/KestovaRating.h"
#include "controls/ribbon/KestovaRibbon.h"
#include "controls/segbutton/KestovaSegButton.h"
#include "controls/selectgroup/KestovaSelectGroup.h"
#include "controls/statusbar/KestovaStatusBar.h"
#include "controls/statusbar/KestovaStatusBarItem.h"
#include "controls/switch/KestovaSwitch.h"
#include "controls/tabbar/KestovaTabBar.h"
#include "controls/tabbar/KestovaTabBarItem.h"
#include "controls/tagfield/KestovaTagField.h"
#include "controls/tasklist/KestovaTaskList.h"
#include "controls/thumblist/KestovaThumbList.h"
#include "controls/thumblist/KestovaThumbListItem.h"
#include "controls/tour/KestovaTourCard.h"
#include "controls/treeview/KestovaTreeView.h"
#include "controls/treeview/KestovaTreeViewNode.h"
#include "demos/animation/AnimationDemos.h"
#include "demos/bars/BarDemos.h"
#include "demos/button/ButtonDemos.h"
#include "demos/cards/CardDemos.h"
#include "demos/choices/ChoiceDemos.h"
#include "demos/droptargets/DropTargetDemos.h"
#include "demos/grid/GridDemos.h"
#include "demos/icons/IconDemos.h"
#include "demos/lists/ListDemos.h"
#include "demos/menus/MenuDemos.h"
#include "demos/notes/NoteDemos.h"
#include "demos/overlays/OverlayDemos.h"
#include "demos/panels/PanelDemos.h"
#include "demos/pictures/PictureDemos.h"
#include "demos/progress/ProgressDemos.h"
#include "demos/stepbar/StepBarDemos.h"
#include "demos/tabbar/TabBarDemos.h"
#include "demos/textfields/TextFieldDemos.h"
#include "demos/trees/TreeDemos.h"
#include "foundation/icons/KestovaIconButton.h"
#include "framework/ui/DesktopMenuItem.h"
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
using releaseaway::CountPopUps;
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
  // Whether a press moved up or down the control scrolls it (the window
  // scrolls its menu on a drag): a way off below or above, and back, is
  // then a scroll, no click.
  bool scrollsDown = false;
  // The control's index in its window's control set.
  int index = fw::DesktopUIControl::kNoIndex;
  // What a user does in the window first (a check box ticked), through it.
  std::function<void(fw::DesktopWindow*)> prepare = nullptr;
  // A point the pointer crosses on its way to at with no button held, for
  // a part that shows only once the pointer is over what holds it.
  std::optional<QPointF> approach = std::nullopt;
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

QPointF Centre(const fw::Rect& r) { return {r.Center().X, r.Center().Y}; }

// Into the tree's first row, past its expander.
QPointF TreeFirstRow(fw::DesktopUIControl* c) {
  const fw::Rect r = *static_cast<KestovaTreeView*>(c)->Nodes[0]->Bounds;
  return QPointF(100, r.Center().Y);
}

QPointF Middle(fw::DesktopUIControl* c) { return QPointF(c->Width() / 2.0, c->Height() / 2.0); }

// The icon buttons' two families share one handler of the press.
void CountIconPresses(fw::DesktopUIControl* c, int& acted) {
  static_cast<KestovaIconButton*>(c)->Pressed.AddHandler([&acted] { ++acted; });
}

void CountThumbPresses(fw::DesktopUIControl* c, int& acted) {
  static_cast<KestovaThumbList*>(c)->ItemPressed.AddHandler(
      [&acted](const KestovaThumbList::ItemRef&, KestovaUIControl::MouseButtons) { ++acted; });
}

// The window's second thumbnail: every other one, the first included, is
// disabled.
QPointF SecondThumb(fw::DesktopUIControl* c) { return Centre(*static_cast<KestovaThumbList*>(c)->ItemAt(1)->bounds); }

QPointF SecondCommand(fw::DesktopUIControl* c) { return Centre(*static_cast<KestovaCommandBar*>(c)->ItemBounds(1)); }

void CountDrillClicks(fw::DesktopUIControl* c, int& acted) {
  static_cast<KestovaDrillMenu*>(c)->ItemClick.AddHandler([&acted](const KestovaDrillMenu::ItemRef&) { ++acted; });
}

QPointF SecondDrillRow(fw::DesktopUIControl* c) {
  const fw::Rect r = static_cast<KestovaDrillMenu*>(c)->RowBounds(1);
  const double s = c->ScaleFactor();
  return QPointF(r.Center().X / s, r.Center().Y / s);
}

// A part of the task list that shows once the pointer is over what holds
// it: the pointer goes there to find it, and leaves again.
QPointF TaskListPart(fw::DesktopUIControl* c, QPointF over, KestovaTaskList::Part part) {
  auto* list = static_cast<KestovaTaskList*>(c);
  realinput::Move(list, over);
  const auto r = list->PartBounds(part == KestovaTaskList::Part::Close ? list->Item(0) : nullptr, part);
  realinput::Move(list, {-10, -10});
  if (!r) return {};
  const double s = list->ScaleFactor();
  return QPointF(r->Center().X / s, r->Center().Y / s);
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
    // No menu shows; a row that counts its pop-ups puts its own hook.
    fw::DesktopMenuItem::SetPopUpHook([](fw::DesktopMenuItem&, int, int) { return fw::Ref<fw::DesktopMenuItem>(); });
    if (c.prepare) {
      c.prepare(window);
      draw(*window);
    }
    control = demotest::ControlOf(window, QString::fromLatin1(c.control), c.index);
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
    fw::DesktopMenuItem::SetPopUpHook({});
    DemoFromMainWindow::TearDown();
    scale_.reset();
  }
  releaseaway::Gesture gesture() {
    const WindowCase& c = std::get<0>(GetParam());
    return {control, at, off, c.button, c.actsAnywhere, &acted,
            [this, via = c.approach] {
              if (via) realinput::Move(control, *via);
            },
            [this](int ms) { Advance(ms); }};
  }
  std::optional<kestova::test::EffectiveScale> scale_;
  fw::DesktopWindow* window = nullptr;
  fw::DesktopUIControl* control = nullptr;
  QPointF at, off;
  int acted = 0;
};

TEST_P(ReleaseAwayInWindow, ReleasedOffTheControlActsNot) { releaseaway::ReleasedOffActsNot(gesture()); }

TEST_P(ReleaseAwayInWindow, DraggedOffAndBackActsOnceAndTheNextClickActs) {
  if (std::get<0>(GetParam()).scrollsDown && std::get<1>(GetParam()) != Away::Beside)
    GTEST_SKIP() << "the way off scrolls";
  releaseaway::OffAndBackActsOnce(gesture(), false);
}

TEST_P(ReleaseAwayInWindow, DraggedOffAndBackAPointAtATimeActsOnceAndTheNextClickActs) {
  if (std::get<0>(GetParam()).pathDrags) GTEST_SKIP() << "the way off drags";
  if (std::get<0>(GetParam()).scrollsDown && std::get<1>(GetParam()) != Away::Beside)
    GTEST_SKIP() << "the way off scrolls";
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
    {"OptionBoxCheckbox", "OptionBox", ChoiceDemos::WindowClasses, "gobCheck",
     [](fw::DesktopUIControl* c, int& acted) {
       static_cast<KestovaOptionBox*>(c)->Clicked.AddHandler([&acted] { ++acted; });
     },
     [](fw::DesktopUIControl* c) { return QPointF(10, c->Height() / 2.0); }, true},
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
    // The unpulsing "Left" link of the set; beside it lies another link.
    {.name = "Link", .product = "Link", .classes = AnimationDemos::WindowClasses, .control = "demoLink",
     .count = [](fw::DesktopUIControl* c, int& acted) {
       static_cast<KestovaLink*>(c)->Pressed.AddHandler([&acted] { ++acted; });
     },
     .at = [](fw::DesktopUIControl*) { return QPointF(20, 19); }, .index = 2},
    {.name = "Button", .product = "Button", .classes = ButtonDemos::WindowClasses, .control = "KestovaButton1",
     .count = [](fw::DesktopUIControl* c, int& acted) {
       static_cast<KestovaButton*>(c)->Action.AddHandler([&acted](int64_t, int64_t, int64_t) { ++acted; });
     },
     .at = [](fw::DesktopUIControl* c) { return QPointF(c->Width() / 3.0, c->Height() / 2.0); },
     .actsAnywhere = true},
    // The second card's button, centred at its foot; the card below it is
    // where the pointer goes down to.
    {.name = "CardButton", .product = "Card", .classes = CardDemos::WindowClasses, .control = "gcTwo",
     .count = [](fw::DesktopUIControl* c, int& acted) {
       static_cast<KestovaCard*>(c)->Action.AddHandler([&acted] { ++acted; });
     },
     .at = [](fw::DesktopUIControl* c) { return QPointF(c->Width() / 2.0, c->Height() - 16); }},
    // The window tells each press in a message box, which the fixture
    // takes in place of a user.
    {.name = "FontAwesomeButton", .product = "FontAwesomeButton", .classes = IconDemos::WindowClasses,
     .control = "buttonDemo",
     .count = CountIconPresses,
     .at = Middle},
    {.name = "MaterialIconsButton", .product = "MaterialIconsButton", .classes = IconDemos::WindowClasses,
     .control = "buttonDemo",
     .count = CountIconPresses,
     .at = Middle},
    // The first compact note's body; the next note lies below it.
    {.name = "Note", .product = "Note", .classes = NoteDemos::WindowClasses, .control = "knSuccess",
     .count = [](fw::DesktopUIControl* c, int& acted) {
       static_cast<KestovaNote*>(c)->Pressed.AddHandler([&acted](fw::Point) { ++acted; });
     },
     .at = [](fw::DesktopUIControl* c) { return QPointF(c->Width() / 4.0, c->Height() / 2.0); }, .index = 0},
    // The card with both buttons, pressed on its title.
    {.name = "TourCard", .product = "Tour", .classes = OverlayDemos::WindowClasses, .control = "cardSingleButton",
     .count = [](fw::DesktopUIControl* c, int& acted) {
       static_cast<KestovaTourCard*>(c)->Pressed.AddHandler([&acted] { ++acted; });
     },
     .at = [](fw::DesktopUIControl*) { return QPointF(60, 30); }},
    // The horizontal list's first enabled thumbnail; more lie beside it out
    // of view.
    {.name = "ThumbList", .product = "ThumbList", .classes = PictureDemos::WindowClasses, .control = "horz",
     .count = CountThumbPresses, .at = SecondThumb},
    // The same once the window's check box lets the lists reorder.
    {.name = "ThumbListReorder", .product = "ThumbList", .classes = PictureDemos::WindowClasses, .control = "horz",
     .count =
         [](fw::DesktopUIControl* c, int& acted) {
           CountThumbPresses(c, acted);
           static_cast<KestovaThumbList*>(c)->ItemReordered.AddHandler(
               [&acted](const KestovaThumbList::ItemRef&, int64_t, int64_t) { ++acted; });
         },
     .at = SecondThumb, .pathDrags = true,
     .prepare =
         [](fw::DesktopWindow* w) {
           realinput::Click(demotest::ControlOf(w, QStringLiteral("checkAllowReorder")), {10, 10});
           EXPECT_TRUE(demotest::ControlOf<KestovaThumbList>(w, QStringLiteral("horz"))->AllowReorder());
         }},
    // The dark group's second chip, unchosen; each press toggles it.
    {.name = "SelectGroup", .product = "SelectGroup", .classes = ChoiceDemos::WindowClasses, .control = "grpToppings",
     .count = [](fw::DesktopUIControl* c, int& acted) {
       static_cast<KestovaSelectGroup*>(c)->ValueChanged.AddHandler([&acted] { ++acted; });
     },
     .at = [](fw::DesktopUIControl* c) { return Centre(*static_cast<KestovaSelectGroup*>(c)->ItemAt(1)->bounds); }},
    // The second tab of a bar whose third is selected; once chosen, the
    // third is selected again so every click may choose it. The window
    // lets tabs be dragged to reorder them.
    {.name = "TabBar", .product = "TabBar", .classes = TabBarDemos::WindowClasses, .control = "tabEdge",
     .count =
         [](fw::DesktopUIControl* c, int& acted) {
           auto* bar = static_cast<KestovaTabBar*>(c);
           bar->SelectionChanged.AddHandler([bar, &acted] {
             if (bar->SelectedIndex() != 1) return;
             ++acted;
             bar->SelectedIndex(2);
           });
         },
     .at = [](fw::DesktopUIControl* c) { return Centre(*static_cast<KestovaTabBar*>(c)->ItemAt(1)->bounds); },
     .pathDrags = true},
    // The large selector's first tile; a drag across it scrolls.
    {.name = "PanelSelector", .product = "PanelSelector", .classes = PanelDemos::WindowClasses,
     .control = "panelHorzLarge",
     .count =
         [](fw::DesktopUIControl* c, int& acted) {
           static_cast<KestovaPanelSelector*>(c)->ItemPressed.AddHandler(
               [&acted](const KestovaPanelSelector::ItemRef&, fw::Point&) { ++acted; });
         },
     .at = [](fw::DesktopUIControl* c) { return Centre(*static_cast<KestovaPanelSelector*>(c)->ItemAt(0)->bounds); },
     .pathDrags = true},
    // The second button: the first has a menu.
    {.name = "CommandBar", .product = "CommandBar", .classes = MenuDemos::WindowClasses, .control = "demoBar",
     .count =
         [](fw::DesktopUIControl* c, int& acted) {
           static_cast<KestovaCommandBar*>(c)->ButtonPressed.AddHandler(
               [&acted](const KestovaCommandBar::ButtonRef&) { ++acted; });
         },
     .at = SecondCommand},
    // The bar's contextual menu, over the same button.
    {.name = "CommandBarContextMenu", .product = "CommandBar", .classes = MenuDemos::WindowClasses,
     .control = "demoBar", .count = [](fw::DesktopUIControl*, int& acted) { CountPopUps(acted); },
     .at = SecondCommand, .button = Qt::RightButton},
    // The bar's one item, at the window's foot.
    {.name = "StatusBarItem", .product = "StatusBar", .classes = BarDemos::WindowClasses,
     .control = "KestovaStatusBar1",
     .count =
         [](fw::DesktopUIControl* c, int& acted) {
           static_cast<KestovaStatusBar*>(c)->ItemPressed.AddHandler(
               [&acted](const KestovaStatusBar::ItemRef&, int64_t) { ++acted; });
         },
     .at =
         [](fw::DesktopUIControl* c) {
           const auto item = static_cast<KestovaStatusBar*>(c)->Item(0);
           const double s = c->ScaleFactor();
           return QPointF((item->BoundsLeft + item->BoundsRight) / 2.0 / s, c->Height() / 2.0);
         }},
    // The second top-level row, which opens no level; the window's menu
    // scrolls when dragged up or down.
    {.name = "DrillMenuRow", .product = "DrillMenu", .classes = MenuDemos::WindowClasses, .control = "menuDemo",
     .count = CountDrillClicks, .at = SecondDrillRow, .scrollsDown = true},
    // The same once the window's check box turns the drag's scroll off.
    {.name = "DrillMenuRowWithoutDragScroll", .product = "DrillMenu", .classes = MenuDemos::WindowClasses,
     .control = "menuDemo", .count = CountDrillClicks, .at = SecondDrillRow,
     .prepare =
         [](fw::DesktopWindow* w) {
           // The box opens clear while the menu scrolls: the first click
           // ticks it, the second clears it and the scroll with it.
           auto* box = demotest::ControlOf(w, QStringLiteral("chkScrollDrag"));
           realinput::Click(box, {10, 10});
           realinput::Click(box, {10, 10});
           EXPECT_FALSE(demotest::ControlOf<KestovaDrillMenu>(w, QStringLiteral("menuDemo"))->ScrollOnDrag());
         }},
    // The menu strip at the right end of the bordered field that completes
    // from a list (the window gives only those a menu).
    {.name = "TextFieldMenu", .product = "TextField", .classes = TextFieldDemos::WindowClasses,
     .control = "bordered", .count = [](fw::DesktopUIControl*, int& acted) { CountPopUps(acted); },
     .at = [](fw::DesktopUIControl* c) { return QPointF(c->Width() - 8, c->Height() / 2.0); }, .index = 4},
    // The empty well: a click there raises Click, which the window leaves.
    {.name = "ImageWell", .product = "ImageWell", .classes = DropTargetDemos::WindowClasses,
     .control = "KestovaImageWell1",
     .count = [](fw::DesktopUIControl* c, int& acted) {
       static_cast<KestovaImageWell*>(c)->Click.AddHandler([&acted] { ++acted; });
     },
     .at = Middle},
    // The first column's header, which sorts; the window's grid lets its
    // columns and rows be dragged to reorder them.
    {.name = "GridHeader", .product = "Grid", .classes = GridDemos::WindowClasses, .control = "ggDemo",
     .count = [](fw::DesktopUIControl* c, int& acted) {
       static_cast<KestovaGrid*>(c)->HeaderClick.AddHandler([&acted](const KestovaGrid::ColumnRef&) { ++acted; });
     },
     .at = [](fw::DesktopUIControl*) { return QPointF(50, 15); }, .pathDrags = true},
    // The grid's contextual click, over the same header: the window pops
    // up its menu.
    {.name = "GridContextClick", .product = "Grid", .classes = GridDemos::WindowClasses, .control = "ggDemo",
     .count =
         [](fw::DesktopUIControl* c, int& acted) {
           static_cast<KestovaGrid*>(c)->ContextClick.AddHandler(
               [&acted](const KestovaGrid::ColumnRef&, const KestovaGrid::RowRef&, int64_t, int64_t) { ++acted; });
         },
     .at = [](fw::DesktopUIControl*) { return QPointF(50, 15); }, .button = Qt::RightButton},
    // The first card's close button, shown once the pointer is over the
    // card (the approach). The window keeps no card: each click closes
    // the card then at the top.
    {.name = "TaskListCloseButton", .product = "TaskList", .classes = StepBarDemos::WindowClasses,
     .control = "ktlDemo",
     .count =
         [](fw::DesktopUIControl* c, int& acted) {
           static_cast<KestovaTaskList*>(c)->ItemClickClose.AddHandler(
               [&acted](const KestovaTaskList::ItemRef&) { ++acted; });
         },
     .at = [](fw::DesktopUIControl* c) { return TaskListPart(c, {40, 60}, KestovaTaskList::Part::Close); },
     .approach = QPointF(40, 60)},
    // The title bar's close button, shown once the pointer is over the bar.
    {.name = "TaskListTitleClose", .product = "TaskList", .classes = StepBarDemos::WindowClasses,
     .control = "ktlDemo",
     .count = [](fw::DesktopUIControl* c, int& acted) {
       static_cast<KestovaTaskList*>(c)->ClickClose.AddHandler([&acted] { ++acted; });
     },
     .at = [](fw::DesktopUIControl* c) { return TaskListPart(c, {40, 10}, KestovaTaskList::Part::TitleClose); },
     .approach = QPointF(40, 10)},
    // The menu zone at the right end of the second column's header, the
    // column the window gives a menu.
    {.name = "ListboxHeaderMenu", .product = "Listbox", .classes = ListDemos::WindowClasses,
     .control = "KestovaListbox1", .count = [](fw::DesktopUIControl*, int& acted) { CountPopUps(acted); },
     .at =
         [](fw::DesktopUIControl* c) {
           auto* list = static_cast<KestovaListbox*>(c);
           int right = 0;
           for (int x = 0; x < c->Width(); ++x)
             if (list->ColumnFromXY(x, 12) == 1) right = x;
           return QPointF(right - 8, 12);
         }},
    // "Save", the first small button in the first group's column.
    {.name = "RibbonButton", .product = "Ribbon", .classes = BarDemos::WindowClasses, .control = "krDemo",
     .count =
         [](fw::DesktopUIControl* c, int& acted) {
           static_cast<KestovaRibbon*>(c)->ButtonClick.AddHandler(
               [&acted](const KestovaRibbon::ButtonRef&) { ++acted; });
         },
     .at =
         [](fw::DesktopUIControl* c) {
           const auto group = static_cast<KestovaRibbon*>(c)->Tab(0)->Child(0);
           const auto column = fw::As<KestovaRibbonColumn>(group->Child(2));
           const fw::Rect g = *group->bounds, col = *column->bounds, b = *column->Child(0)->bounds;
           // A group's items are placed from the content's top, below the tab bar.
           return QPointF(g.Left + col.Left + b.Center().X, 24 + g.Top + col.Top + b.Center().Y);
         }},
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
