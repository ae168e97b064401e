// A press released away from a drawn control takes nothing back by
// accident: dragged off (to the side, below, or out of the window) and
// released, the control's action is not raised. Dragged back over the item
// before the release, the pointer has what its leaving took: the release
// acts once, and so does the next click, with no move between. A few
// controls act on any release of their press, wherever it lands: the
// pointer leaving while held does not stop them.
// All through the window, as a user's pointer, at scale factors 1 and 2.

#include "controls/accordion/KestovaAccordion.h"
#include "controls/accordion/KestovaAccordionItem.h"
#include "controls/actionbar/KestovaActionBar.h"
#include "controls/button/KestovaButton.h"
#include "controls/cards/KestovaAvatar.h"
#include "controls/cards/KestovaAvatarGroup.h"
#include "controls/cards/KestovaAvatarGroupItem.h"
#include "controls/cards/KestovaCard.h"
#include "controls/grid/KestovaGrid.h"
#include "controls/grid/KestovaGridColumn.h"
#include "controls/imagewell/KestovaImageWell.h"
#include "controls/link/KestovaLink.h"
#include "controls/listbox/KestovaListbox.h"
#include "controls/cards/KestovaBadge.h"
#include "controls/commandbar/KestovaCommandBar.h"
#include "controls/commandbar/KestovaCommandBarItem.h"
#include "controls/pagination/KestovaPagination.h"
#include "controls/segbutton/KestovaSegButton.h"
#include "controls/selectgroup/KestovaSelectGroup.h"
#include "controls/statusbar/KestovaStatusBar.h"
#include "controls/statusbar/KestovaStatusBarItem.h"
#include "controls/switch/KestovaSwitch.h"
#include "controls/tabbar/KestovaTabBar.h"
#include "controls/tabbar/KestovaTabBarItem.h"
#include "controls/tagfield/KestovaTagField.h"
#include "controls/menus/KestovaDrillMenu.h"
#include "controls/menus/KestovaDrillMenuItem.h"
#include "controls/note/KestovaNote.h"
#include "controls/optionbox/KestovaOptionBox.h"
#include "controls/panelselector/KestovaPanelSelector.h"
#include "controls/panelselector/KestovaPanelSelectorItem.h"
#include "controls/radialprogress/KestovaSpinner.h"
#include "controls/rating/KestovaRating.h"
#include "controls/ribbon/KestovaRibbon.h"
#include "controls/tasklist/KestovaTaskList.h"
#include "controls/tasklist/KestovaTaskListItem.h"
#include "controls/textfield/KestovaTextField.h"
#include "controls/thumblist/KestovaThumbList.h"
#include "controls/thumblist/KestovaThumbListItem.h"
#include "controls/tour/KestovaTourCard.h"
#include "controls/treeview/KestovaTreeView.h"
#include "controls/treeview/KestovaTreeViewNode.h"
#include "foundation/icons/KestovaFontAwesomeButton.h"
#include "foundation/icons/KestovaMaterialIconsButton.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopMenuItem.h"
#include "tests/controls/releaseaway/ReleaseAwaySteps.h"
#include "tests/support/ControlTest.h"
#include "tests/support/RealInput.h"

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

struct ReleaseCase {
  const char* name;
  // Makes the control, counting its action in acted.
  std::function<fw::DesktopUIControl*(int& acted)> make;
  int width, height;
  QPointF at;  // where a press acts
  // Whether any release of the press acts, on the control or not.
  bool actsAnywhere = false;
  // Where a press acts when only the first paint tells (else at).
  std::function<QPointF(fw::DesktopUIControl*)> placed = nullptr;
  // A point the pointer crosses on its way to at with no button held, for
  // a part that shows only once the pointer is over what holds it.
  std::optional<QPointF> approach = std::nullopt;
  // The button whose press acts.
  Qt::MouseButton button = Qt::LeftButton;
  // Whether a press moved across the control drags what it holds (a strip,
  // an item to reorder): a hand's path off and back is then a drag.
  bool pathDrags = false;
};

void PrintTo(const ReleaseCase& c, std::ostream* os) { *os << c.name; }

class ReleaseAway : public kestova::test::ControlTest,
                    public ::testing::WithParamInterface<std::tuple<ReleaseCase, Away, double>> {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    const auto& [c, away, scale] = GetParam();
    scale_.emplace(scale);
    control = c.make(acted);
    control->Left(20);
    control->Top(20);
    control->Width(c.width);
    control->Height(c.height);
    window_->AddControl(control);
    Open();
    at = c.placed ? c.placed(control) : c.at;
    // 90 points past the right edge, 30 below the bottom edge, or above the
    // window's top.
    off = away == Away::Beside  ? QPointF(c.width + 90, at.y())
          : away == Away::Below ? QPointF(at.x(), c.height + 30)
                                : QPointF(at.x(), -200);
  }
  void TearDown() override {
    realinput::Move(control, {-10, -10});  // the pointer leaves for the next test
    fw::DesktopMenuItem::SetPopUpHook({});
    ControlTest::TearDown();
    scale_.reset();
  }
  // The pointer comes over the control as a user's does, to press at.
  void Approach() {
    if (const auto& via = std::get<0>(GetParam()).approach) realinput::Move(control, *via);
  }
  releaseaway::Gesture gesture() {
    const ReleaseCase& c = std::get<0>(GetParam());
    return {control, at, off, c.button, c.actsAnywhere, &acted, [this] { Approach(); },
            [this](int ms) { Advance(ms); }};
  }
  std::optional<kestova::test::EffectiveScale> scale_;
  fw::DesktopUIControl* control = nullptr;
  QPointF at, off;
  int acted = 0;
};

TEST_P(ReleaseAway, ReleasedOffTheControlActsNot) { releaseaway::ReleasedOffActsNot(gesture()); }

TEST_P(ReleaseAway, DraggedOffAndBackActsOnceAndTheNextClickActs) {
  releaseaway::OffAndBackActsOnce(gesture(), false);
}

// A user's pointer goes off and comes back a point at a time: it comes in
// at the control's edge, away from the part, and reaches the part with the
// button still held. What the leaving took is found where the release is.
TEST_P(ReleaseAway, DraggedOffAndBackAPointAtATimeActsOnceAndTheNextClickActs) {
  if (std::get<0>(GetParam()).pathDrags) GTEST_SKIP() << "the way off drags";
  releaseaway::OffAndBackActsOnce(gesture(), true);
}

fw::Ref<fw::Picture> Face() { return fw::New<fw::Picture>(8, 8); }

// A tree of three roots, counting the row a left click selects or a
// contextual click names.
fw::DesktopUIControl* Tree(int& acted, bool contextual) {
  auto* c = new KestovaTreeView;
  for (const char* text : {"R0", "R1", "R2"})
    c->AddNode(fw::New<KestovaTreeViewNode>(text, false, nullptr, fw::Variant(), false, false, false, 0, false,
                                            false, false));
  const auto count = [&acted](const KestovaTreeView::NodeRef& node) { acted += node ? 1 : 100; };
  if (contextual) c->RightClick = count;
  else c->NodeSelectionChange = [&acted](const KestovaTreeView::NodeRef& node) { acted += node ? 1 : 0; };
  return c;
}

// 100 points into the tree's first row.
QPointF FirstRow(fw::DesktopUIControl* c) {
  const fw::Rect r = *static_cast<KestovaTreeView*>(c)->Nodes[0]->Bounds;
  return QPointF(100, r.Center().Y);
}

std::string CaseName(const testing::TestParamInfo<std::tuple<ReleaseCase, Away, double>>& info) {
  return std::string(std::get<0>(info.param).name) + "_" + Name(std::get<1>(info.param)) + "_x" +
         std::to_string(int(std::get<2>(info.param)));
}

// The controls on the gesture base: a press there is a release within
// 1000 ms of the press, on the control. One row per handler of the press
// (the icon buttons' two families share one).
template <typename Button>
ReleaseCase IconButtonCase(const char* name) {
  return {name,
          [](int& acted) {
            auto* c = new Button;
            c->Pressed = [&acted] { ++acted; };
            return c;
          },
          64, 64, {32, 32}};
}

const ReleaseCase kGestureCases[] = {
    IconButtonCase<KestovaFontAwesomeButton>("FontAwesomeButton"),
    IconButtonCase<KestovaMaterialIconsButton>("MaterialIconsButton"),
    {"Spinner",
     [](int& acted) {
       auto* c = new KestovaSpinner;
       c->Pressed = [&acted] { ++acted; };
       return c;
     },
     40, 40, {20, 20}},
    // The body, away from the close cross.
    {"Note",
     [](int& acted) {
       auto* c = new KestovaNote(QStringLiteral("Saved"), QStringLiteral("All done"));
       c->AutoHeight(false);
       c->Pressed = [&acted](fw::Point) { ++acted; };
       return c;
     },
     240, 80, {60, 50}},
    {"TourCard",
     [](int& acted) {
       auto* c = new KestovaTourCard(QStringLiteral("Title"), QStringLiteral("A message."));
       c->Pressed = [&acted] { ++acted; };
       return c;
     },
     240, 120, {60, 30}},
    // The first thumbnail of a row longer than the list: beside it lie
    // thumbnails out of view. Without reordering a press moved away and
    // back is a click.
    {"ThumbList",
     [](int& acted) {
       auto* c = new KestovaThumbList;
       c->Type(KestovaThumbList::Types::Horizontal);
       c->AllowReorder(false);
       c->ItemSize(40);
       for (int i = 0; i < 20; ++i) c->Add(fw::New<KestovaThumbListItem>(Face(), QString::number(i)));
       c->ItemPressed = [&acted](const KestovaThumbList::ItemRef&, KestovaUIControl::MouseButtons) { ++acted; };
       return c;
     },
     240, 80, {25, 25}},
    // The same with reordering on: a thumbnail out of view beside the list
    // is not under a pointer there, so no reorder starts off the list, and
    // one would act where nothing may.
    {"ThumbListReorder",
     [](int& acted) {
       auto* c = new KestovaThumbList;
       c->Type(KestovaThumbList::Types::Horizontal);
       c->AllowReorder(true);
       c->ItemSize(40);
       for (int i = 0; i < 20; ++i) c->Add(fw::New<KestovaThumbListItem>(Face(), QString::number(i)));
       c->ItemPressed = [&acted](const KestovaThumbList::ItemRef&, KestovaUIControl::MouseButtons) { ++acted; };
       c->ItemReordered = [&acted](const KestovaThumbList::ItemRef&, int64_t, int64_t) { ++acted; };
       return c;
     },
     240, 80, {25, 25}, false, nullptr, std::nullopt, Qt::LeftButton, true},
    // The second of three choices, each press toggling it.
    {"SelectGroup",
     [](int& acted) {
       auto* c = new KestovaSelectGroup;
       c->SelectionMode = KestovaSelectGroup::SelectionModes::Multiple;
       for (const char* t : {"a", "b", "c"}) c->Add(fw::New<KestovaSelectGroupItem>(t));
       c->ValueChanged = [&acted] { ++acted; };
       return c;
     },
     300, 100, {}, false,
     [](fw::DesktopUIControl* c) {
       const fw::Rect r = *static_cast<KestovaSelectGroup*>(c)->ItemAt(1)->bounds;
       return QPointF(r.Center().X, r.Center().Y);
     }},
    // The second tab, the first being selected; the owner keeps the
    // selection, so every click asks again.
    {"TabBar",
     [](int& acted) {
       auto* c = new KestovaTabBar;
       for (const char* t : {"One", "Two", "Three"}) c->Add(fw::New<KestovaTabBarItem>(t, nullptr));
       c->CancelSelectionChange = [&acted](const KestovaTabBar::ItemRef&) {
         ++acted;
         return true;
       };
       return c;
     },
     300, 30, {}, false,
     [](fw::DesktopUIControl* c) {
       auto* bar = static_cast<KestovaTabBar*>(c);
       bar->SelectedItem(bar->ItemAt(0));
       const fw::Rect r = *bar->ItemAt(1)->bounds;
       return QPointF(r.Center().X, r.Center().Y);
     }},
    // The first tile of a strip longer than the selector: beside it lie
    // tiles out of view. Leaving ends a drag, and back where it went down
    // the press is a click again.
    {"PanelSelector",
     [](int& acted) {
       auto* c = new KestovaPanelSelector;
       for (int i = 0; i < 6; ++i) {
         auto tile = fw::New<KestovaPanelSelectorItem>(QString::number(i), QString());
         tile->SizeType(KestovaPanelSelectorItem::Sizes::Fixed);
         tile->SizeValue(QStringLiteral("100"));
         c->Add(tile);
       }
       c->ItemPressed = [&acted](const KestovaPanelSelector::ItemRef&, fw::Point&) {
         ++acted;
         return false;
       };
       return c;
     },
     240, 80, {40, 40}, false, nullptr, std::nullopt, Qt::LeftButton, true},
};

INSTANTIATE_TEST_SUITE_P(
    Controls, ReleaseAway,
    ::testing::Combine(
        ::testing::Values(
            ReleaseCase{"Link",
                        [](int& acted) {
                          auto* c = new KestovaLink;
                          c->Pressed = [&acted] { ++acted; };
                          return c;
                        },
                        120, 30, {20, 15}},
            ReleaseCase{"Button",
                        [](int& acted) {
                          auto* c = new KestovaButton;
                          c->Action = [&acted](int64_t, int64_t, int64_t) { ++acted; };
                          return c;
                        },
                        120, 30, {60, 15}, true},
            // The card's button is centred at its top.
            ReleaseCase{"CardButton",
                        [](int& acted) {
                          auto* c = new KestovaCard;
                          c->Title("");
                          c->Header("");
                          c->Subheader("");
                          c->Content("");
                          c->Button("Go");
                          c->AutoHeight(false);
                          c->Action = [&acted] { ++acted; };
                          return c;
                        },
                        200, 100, {100, 5}},
            ReleaseCase{"Avatar",
                        [](int& acted) {
                          auto* c = new KestovaAvatar;
                          c->UserName("Ada Lovelace");
                          c->Pressed = [&acted] { ++acted; };
                          return c;
                        },
                        60, 60, {30, 30}},
            ReleaseCase{"AvatarGroup",
                        [](int& acted) {
                          auto* c = new KestovaAvatarGroup;
                          for (const char* n : {"Ada", "Bob", "Cy"}) c->Add(fw::New<KestovaAvatarGroupItem>(n, Face()));
                          c->Pressed = [&acted](const KestovaAvatarGroup::ItemRef&) { ++acted; };
                          return c;
                        },
                        200, 50, {15, 25}},
            ReleaseCase{"SegmentedButton",
                        [](int& acted) {
                          auto* c = new KestovaSegButton;
                          for (const char* t : {"a", "b", "c"})
                            c->AddItem(fw::New<KestovaSegButtonItem>(t, nullptr, fw::Variant()));
                          c->ItemClicked = [&acted](const KestovaSegButton::SegmentRef&) { ++acted; };
                          return c;
                        },
                        300, 22, {50, 11}},
            // Next, from page 1 of 50.
            ReleaseCase{"Pagination",
                        [](int& acted) {
                          auto* c = new KestovaPagination;
                          c->NumberOfPages(50);
                          c->CurrentPage(1);
                          c->Change = [&acted] { ++acted; };
                          return c;
                        },
                        500, 35, {500 - 64 + 10, 10}},
            ReleaseCase{"Badge",
                        [](int& acted) {
                          auto* c = new KestovaBadge;
                          c->Text("3");
                          c->IsButton(true);
                          c->Pressed = [&acted] { ++acted; };
                          return c;
                        },
                        60, 24, {30, 12}, true},
            ReleaseCase{"Switch",
                        [](int& acted) {
                          auto* c = new KestovaSwitch;
                          c->EnableAnimation(false);
                          c->ValueChange = [&acted] { ++acted; };
                          return c;
                        },
                        60, 30, {30, 15}, true},
            ReleaseCase{"OptionBox",
                        [](int& acted) {
                          auto* c = new KestovaOptionBox;
                          c->Caption(QStringLiteral("Option"));
                          c->Clicked = [&acted] { ++acted; };
                          return c;
                        },
                        120, 22, {10, 11}, true},
            // The top button of a bar laid out down its height.
            ReleaseCase{"CommandBar",
                        [](int& acted) {
                          auto* c = new KestovaCommandBar;
                          for (const char* tip : {"a", "b"})
                            c->Add(fw::New<KestovaCommandBarButton>(Face(), tip, nullptr));
                          c->ButtonPressed = [&acted](const KestovaCommandBar::ButtonRef&) { ++acted; };
                          return c;
                        },
                        50, 200, {25, 25}},
            // The first header: the click opens or closes its item.
            ReleaseCase{"Accordion",
                        [](int& acted) {
                          auto* c = new KestovaAccordion;
                          c->Animated(false);
                          for (const char* caption : {"A", "B"}) {
                            auto* panel = new fw::DesktopContainer;
                            panel->Width(200);
                            panel->Height(60);
                            c->AddItem(fw::New<KestovaAccordionItem>(caption, panel));
                          }
                          c->ItemClick = [&acted](const KestovaAccordion::ItemRef&, int64_t, int64_t) {
                            ++acted;
                            return false;
                          };
                          return c;
                        },
                        200, 250, {100, 10}},
            // A chosen tag's close icon; chosen again, it is there for the next click.
            ReleaseCase{"TagFieldCloseIcon",
                        [](int& acted) {
                          auto* c = new KestovaTagField;
                          c->Add(fw::New<KestovaTagFieldItem>("tag", true), true);
                          c->TagRemoved = [&acted](const KestovaTagField::Item& tag) {
                            ++acted;
                            tag->Selected(true);
                          };
                          return c;
                        },
                        300, 40, {}, false,
                        [](fw::DesktopUIControl* c) {
                          const fw::Rect r = *static_cast<KestovaTagField*>(c)->Items[0]->boundsClose;
                          return QPointF(r.Center().X, r.Center().Y);
                        }},
            // The first of three buttons.
            ReleaseCase{"ActionBar",
                        [](int& acted) {
                          auto* c = new KestovaActionBar;
                          for (int i = 0; i < 3; ++i) c->AddButton(Face());
                          c->ButtonClick = [&acted](int64_t, const fw::Ref<fw::Picture>&) { ++acted; };
                          return c;
                        },
                        200, 20, {}, false,
                        [](fw::DesktopUIControl* c) {
                          const fw::Rect r = static_cast<KestovaActionBar*>(c)->ButtonBounds(0);
                          return QPointF(r.Center().X, r.Center().Y);
                        }},
            ReleaseCase{"StatusBarItem",
                        [](int& acted) {
                          auto* c = new KestovaStatusBar;
                          auto item = fw::New<KestovaStatusBarItem>();
                          item->Text(QStringLiteral("Ready"));
                          item->Width(QStringLiteral("100"));
                          c->AddItem(item);
                          c->ItemPressed = [&acted](const KestovaStatusBar::ItemRef&, int64_t) { ++acted; };
                          return c;
                        },
                        300, 24, {40, 12}},
            // The value previewed before the press is set wherever the
            // release lands; the owner clears it, so each release sets it.
            ReleaseCase{"Rating",
                        [](int& acted) {
                          auto* c = new KestovaRating;
                          c->ValueChange = [c, &acted] {
                            if (c->Value() < 0) return;
                            ++acted;
                            c->Value(-1);
                          };
                          return c;
                        },
                        120, 24, {50, 12}, true},
            // The first row of a level longer than the menu: rows lie below
            // its bottom edge, out of view.
            ReleaseCase{"DrillMenuRow",
                        [](int& acted) {
                          auto* c = new KestovaDrillMenu;
                          c->ScrollOnDrag(false);
                          for (int i = 0; i < 20; ++i)
                            c->AddItem(fw::New<KestovaDrillMenuItem>(QString::number(i), nullptr, -1));
                          c->ItemClick = [&acted](const KestovaDrillMenu::ItemRef&) { ++acted; };
                          return c;
                        },
                        200, 120, {}, false,
                        [](fw::DesktopUIControl* c) {
                          auto* menu = static_cast<KestovaDrillMenu*>(c);
                          const fw::Rect r = menu->RowBounds(0);
                          const double s = menu->ScaleFactor();
                          return QPointF(r.Center().X / s, r.Center().Y / s);
                        }},
            // The menu strip at the right end.
            ReleaseCase{"TextFieldMenu",
                        [](int& acted) {
                          auto* c = new KestovaTextField;
                          auto menu = fw::New<fw::DesktopMenuItem>();
                          menu->AddMenu(fw::New<fw::DesktopMenuItem>("Clear"));
                          c->Menu(menu);
                          CountPopUps(acted);
                          return c;
                        },
                        200, 30, {192, 15}},
            ReleaseCase{"ImageWell",
                        [](int& acted) {
                          auto* c = new KestovaImageWell;
                          c->Click = [&acted] { ++acted; };
                          return c;
                        },
                        120, 100, {60, 50}},
            // The first column's header; the owner takes the click.
            ReleaseCase{"GridHeader",
                        [](int& acted) {
                          auto* c = new KestovaGrid;
                          c->HasScrollbars(false);
                          for (const char* id : {"v", "w"}) c->AddColumn(fw::New<KestovaGridColumn>(id, id, "100"));
                          c->HeaderClick = [&acted](const KestovaGrid::ColumnRef&) {
                            ++acted;
                            return true;
                          };
                          return c;
                        },
                        300, 120, {50, 10}},
            // The first of three rows, selected by the release (the press
            // clears the selection, naming no row).
            ReleaseCase{"TreeViewRow", [](int& acted) { return Tree(acted, false); }, 300, 150, {}, false, FirstRow},
            // A contextual click names the row under the pointer; one that
            // names no row counts apart, so it shows in any count.
            ReleaseCase{"TreeViewRightClick", [](int& acted) { return Tree(acted, true); }, 300, 150, {}, false,
                        FirstRow, std::nullopt, Qt::RightButton},
            // The grid's contextual click, over a header.
            ReleaseCase{"GridContextClick",
                        [](int& acted) {
                          auto* c = new KestovaGrid;
                          c->HasScrollbars(false);
                          for (const char* id : {"v", "w"}) c->AddColumn(fw::New<KestovaGridColumn>(id, id, "100"));
                          c->ContextClick = [&acted](const KestovaGrid::ColumnRef&, const KestovaGrid::RowRef&, int64_t,
                                                     int64_t) { ++acted; };
                          return c;
                        },
                        300, 120, {50, 10}, false, nullptr, std::nullopt, Qt::RightButton},
            // The command bar's contextual menu, which shows or hides its buttons.
            ReleaseCase{"CommandBarContextMenu",
                        [](int& acted) {
                          auto* c = new KestovaCommandBar;
                          for (const char* tip : {"a", "b"})
                            c->Add(fw::New<KestovaCommandBarButton>(Face(), tip, nullptr));
                          CountPopUps(acted);
                          return c;
                        },
                        50, 200, {25, 25}, false, nullptr, std::nullopt, Qt::RightButton},
            // A card's close button, shown once the pointer is over the
            // card (the approach); the card is kept.
            ReleaseCase{"TaskListCloseButton",
                        [](int& acted) {
                          auto* c = new KestovaTaskList;
                          c->AddItem(fw::New<KestovaTaskListItem>(QString(), QString(), true, false));
                          c->ItemClickClose = [&acted](const KestovaTaskList::ItemRef&) {
                            ++acted;
                            return true;
                          };
                          return c;
                        },
                        240, 200, {}, false,
                        [](fw::DesktopUIControl* c) {
                          auto* list = static_cast<KestovaTaskList*>(c);
                          realinput::Move(list, {40, 60});
                          const fw::Rect r = *list->PartBounds(list->Item(0), KestovaTaskList::Part::Close);
                          const double s = list->ScaleFactor();
                          realinput::Move(list, {-10, -10});
                          return QPointF(r.Center().X / s, r.Center().Y / s);
                        },
                        QPointF(40, 60)},
            // The title bar's close button, shown once the pointer is over
            // the title bar (the approach).
            ReleaseCase{"TaskListTitleClose",
                        [](int& acted) {
                          auto* c = new KestovaTaskList;
                          c->CanClose(true);
                          c->ClickClose = [&acted] { ++acted; };
                          return c;
                        },
                        240, 200, {}, false,
                        [](fw::DesktopUIControl* c) {
                          auto* list = static_cast<KestovaTaskList*>(c);
                          realinput::Move(list, {40, 10});
                          const fw::Rect r = *list->PartBounds(nullptr, KestovaTaskList::Part::TitleClose);
                          const double s = list->ScaleFactor();
                          realinput::Move(list, {-10, -10});
                          return QPointF(r.Center().X / s, r.Center().Y / s);
                        },
                        QPointF(40, 10)},
            // Column 0's menu zone, the last 24 of its 100 points.
            ReleaseCase{"ListboxHeaderMenu",
                        [](int& acted) {
                          auto* c = new KestovaListbox;
                          c->ColumnCount(2);
                          c->ColumnWidths("100, 100");
                          auto menu = fw::New<fw::DesktopMenuItem>();
                          menu->AddMenu(fw::New<fw::DesktopMenuItem>("Hide"));
                          c->HeaderMenu(0, menu);
                          CountPopUps(acted);
                          return c;
                        },
                        240, 100, {88, 14}},
            // The first button of a group wider than the ribbon: more of its
            // buttons lie beyond the ribbon's right edge, out of view.
            ReleaseCase{"RibbonButton",
                        [](int& acted) {
                          auto* c = new KestovaRibbon;
                          auto tab = fw::New<KestovaRibbonTab>(QStringLiteral("Home"));
                          auto group = fw::New<KestovaRibbonGroup>(QStringLiteral("Edit"));
                          group->Width(QStringLiteral("800"));
                          for (int i = 0; i < 12; ++i)
                            group->AddItem(fw::New<KestovaRibbonButtonLarge>(QStringLiteral("Button %1").arg(i)));
                          tab->AddGroup(group);
                          c->AddTab(tab);
                          c->ButtonClick = [&acted](const KestovaRibbon::ButtonRef&) { ++acted; };
                          CountPopUps(acted);
                          return c;
                        },
                        200, 120, {}, false,
                        [](fw::DesktopUIControl* c) {
                          const auto group = static_cast<KestovaRibbon*>(c)->Tab(0)->Child(0);
                          const fw::Rect g = *group->bounds, b = *group->Child(0)->bounds;
                          // A group's buttons are placed from the content's top, below the tab bar.
                          return QPointF(g.Left + b.Center().X, 24 + g.Top + b.Center().Y);
                        }}),
        ::testing::Values(Away::Beside, Away::Below, Away::OutOfTheWindow), ::testing::Values(1.0, 2.0)),
    CaseName);

INSTANTIATE_TEST_SUITE_P(GestureControls, ReleaseAway,
                         ::testing::Combine(::testing::ValuesIn(kGestureCases),
                                            ::testing::Values(Away::Beside, Away::Below, Away::OutOfTheWindow),
                                            ::testing::Values(1.0, 2.0)),
                         CaseName);

}  // namespace
