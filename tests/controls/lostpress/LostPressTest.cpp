// A press that loses its control before its release, over every drawn
// control whose gesture ended only in its release: timers that go on (the
// slider's track repeat, the signature's sampling, the diff viewer's
// scrolling at the edge, the long press), drags and their markers (the
// slider's thumb, the grid's row, the tree view's node, the thumbnail
// list's item, the scheduling calendar's event, the tab bar's tab, the
// drill menu's scroll, the splitter, the panel selector's strip, the
// gradient selector's stop) and pressed looks (the buttons, the badge, the
// link, the segmented button, the command bar, the action bar, the card's
// button, the arrows, the list's header, the colour wheel). The control is
// disabled or hidden by a timer's handler, covered by the in-window modal,
// or its window deactivated, with the button held: after the loss and
// after the restore nothing changes by itself, not even with the button
// held and moved over it, its release acts on nothing, and the next click
// does only what a click does. A disable (or hide) made outside any handler,
// by a plain timer's slot or a queued call, ends the press as well once it
// stays. The action bar's split drag, whose steps moved the panes as they
// came, stays where it is and is reported once at the loss. The guards: the
// same gestures with no loss, and with the control disabled and enabled
// again at once, within one handler, in a plain timer's slot or in a queued
// call.
// Real presses and moves through the shown window.

#include "controls/actionbar/KestovaActionBar.h"
#include "controls/button/KestovaButton.h"
#include "controls/cards/KestovaBadge.h"
#include "controls/cards/KestovaCard.h"
#include "controls/colorpicker/KestovaColorWheel.h"
#include "controls/commandbar/KestovaCommandBar.h"
#include "controls/commandbar/KestovaCommandBarItem.h"
#include "controls/gradientselector/KestovaGradientSelector.h"
#include "controls/imagewell/KestovaImageWell.h"
#include "controls/grid/KestovaGridColumn.h"
#include "controls/grid/KestovaGridRow.h"
#include "controls/link/KestovaLink.h"
#include "controls/listbox/KestovaListbox.h"
#include "controls/menus/KestovaDrillMenu.h"
#include "controls/menus/KestovaDrillMenuItem.h"
#include "controls/menus/KestovaPopupMenu.h"
#include "controls/panelselector/KestovaPanelSelector.h"
#include "controls/panelselector/KestovaPanelSelectorItem.h"
#include "foundation/base/KestovaUIControl.h"
#include "controls/segbutton/KestovaSegButton.h"
#include "controls/splitter/KestovaSplitter.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopUpDownArrows.h"
#include "framework/values/Locale.h"
#include "tests/controls/lostpress/LostPressRows.h"
#include "tests/controls/schedulingcalendar/CalendarTestSupport.h"
#include "tests/controls/diffviewer/DiffViewerTestSupport.h"
#include "tests/support/ControlTest.h"
#include "tests/support/LocalZone.h"
#include "tests/support/PlaceOn.h"

#include <QLocale>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>

namespace lostpress {
namespace {

// Berlin's rules, set before main so that Qt never reads another zone.
[[maybe_unused]] const bool kBerlin = kestova::test::PinProgramZone("CET-1CEST,M3.5.0,M10.5.0/3");

struct AloneCase {
  Row row;
  // Places the control on the window at its size.
  std::function<fw::DesktopUIControl*(fw::DesktopWindow&)> place;
  // Where a control with a pressed look is pressed (its hovered picture is taken there).
  std::function<QPointF(fw::DesktopUIControl*)> at = nullptr;
};

void PrintTo(const AloneCase& c, std::ostream* os) { *os << c.row.name; }

using testsupport::PlaceOn;

fw::Ref<fw::Picture> Face() { return fw::New<fw::Picture>(8, 8); }

// ---- The rows of the named controls, placed alone -------------------------------------------

fw::DesktopUIControl* Slider(fw::DesktopWindow& w) {
  auto* s = PlaceOn<KestovaSlider>(w, 20, 30, 300, 20);
  s->Minimum(0);
  s->Maximum(1000);
  s->Value(300);
  s->SmallChange(5);
  s->LargeChange(100);
  return s;
}

// The demonstration's colours: with none set, the pad draws nothing.
fw::DesktopUIControl* Signature(fw::DesktopWindow& w) {
  auto* pad = PlaceOn<KestovaSignature>(w, 20, 20, 300, 150);
  pad->BackgroundColor(fw::Color::RGB(255, 255, 255));
  pad->GuideColor(fw::Color::RGB(0, 0, 255));
  pad->PenColor(fw::Color::RGB(255, 0, 0));
  pad->BorderColor(fw::Color::RGB(0, 160, 0));
  return pad;
}

fw::DesktopUIControl* DiffViewer(fw::DesktopWindow& w) {
  auto* v = PlaceOn<KestovaProDiffViewer>(w, 0, 0, 400, 200);
  v->ChangeContextLines(-1);
  v->TextBase(difftest::Lines(80));
  v->TextCompare(difftest::Lines(80));
  return v;
}

fw::DesktopUIControl* Grid(fw::DesktopWindow& w) {
  auto* g = PlaceOn<KestovaGrid>(w, 10, 10, 400, 300);
  g->HasScrollbars(false);
  g->DragReorderRows(true);
  g->AddColumn(fw::New<KestovaGridColumn>(QStringLiteral("v"), QStringLiteral("v"), QStringLiteral("100")));
  for (int i = 0; i < 9; ++i) {
    auto row = fw::New<KestovaGridRow>();
    row->Value(QStringLiteral("v"), fw::Variant(int64_t(i)));
    g->AddRow(row);
  }
  return g;
}

fw::DesktopUIControl* Tree(fw::DesktopWindow& w) {
  auto* t = PlaceOn<KestovaTreeView>(w, 10, 20, 400, 400);
  t->ColumnCount(1);
  for (int i = 1; i <= 6; ++i) {
    auto node = fw::New<KestovaTreeViewNode>(QStringLiteral("R%1").arg(i), false, nullptr, fw::Variant(), false,
                                             false, false, 0, false, false, false);
    node->CanReorder(true);
    t->AddNode(node);
  }
  return t;
}

fw::DesktopUIControl* Thumbs(fw::DesktopWindow& w) {
  auto* list = PlaceOn<KestovaThumbList>(w, 10, 10, 150, 400);
  list->Type(KestovaThumbList::Types::Vertical);
  list->AllowReorder(true);
  for (int i = 1; i <= 3; ++i) {
    auto picture = fw::New<fw::Picture>(4, 4);
    picture->Graphics().DrawingColor(fw::Color::RGB(200, 0, 0));
    picture->Graphics().FillRectangle(0, 0, 4, 4);
    list->Add(fw::New<KestovaThumbListItem>(picture, QStringLiteral("T%1").arg(i)));
  }
  return list;
}

fw::DesktopUIControl* Calendar(fw::DesktopWindow& w) {
  auto* cal = PlaceOn<KestovaVuvOzodorav>(w, 0, 0, 800, 600);
  cal->FirstDayOfWeek(1);
  cal->ViewMode(KestovaVuvOzodorav::CalendarViews::Month);
  cal->DisplayDate(calendartest::At("2024-03-15 10:30"));
  cal->TimeMarkerVisible(false);
  for (const char* day : {"2024-03-12 09:00", "2024-03-20 09:00"}) {
    auto e = calendartest::HourAt(day, QString::fromLatin1(day).left(10));
    e->IsDraggable(true);
    cal->AddEvent(e);
  }
  return cal;
}

fw::DesktopUIControl* TabBar(fw::DesktopWindow& w) {
  auto* bar = PlaceOn<KestovaTabBar>(w, 10, 10, 300, 30);
  bar->AllowDragReordering(true);
  for (int i = 0; i < 20; ++i)
    bar->Add(fw::New<KestovaTabBarItem>(QStringLiteral("Tab %1").arg(i, 2, 10, QLatin1Char('0')), nullptr));
  bar->SelectedIndex(0);
  return bar;
}

// ---- A plain canvas: the framework's MouseDown, MouseDrag and MouseUp -----------------------

Row CanvasRow() {
  Row row{"CanvasMouseEvents", nullptr, nullptr, nullptr, nullptr, nullptr, false, false};
  row.hear = [](Rig& r) {
    auto* c = As<fw::DesktopCanvas>(r);
    c->MouseDown = [&r](double, double) {
      r.heard += "down ";
      return true;
    };
    c->MouseDrag = [&r](double, double) { r.heard += "drag "; };
    c->MouseUp = [&r](double, double) { r.heard += "up "; };
  };
  row.begin = [](Rig& r) {
    Over(r.control, {40, 40});
    realinput::Press(r.control, {40, 40});
    r.held = {60, 50};
    realinput::Move(r.control, r.held);
    Settle();
  };
  row.state = [](Rig&) { return std::string(); };
  row.end = [](Rig& r) {
    realinput::Release(r.control, r.held);
    Settle();
    EXPECT_EQ(r.heard, "down drag up ");
  };
  row.click = [](Rig& r) {
    Over(r.control, {80, 40});
    realinput::Click(r.control, {80, 40});
    Settle();
    EXPECT_EQ(r.heard, "down up ");
  };
  return row;
}

// ---- The gesture base's long press ------------------------------------------------------------

Row LongPressRow() {
  Row row{"GestureLongPress", nullptr, nullptr, nullptr, nullptr, nullptr, false, false};
  row.hear = [](Rig& r) {
    auto* c = As<KestovaUIControl>(r);
    c->PointerLongPress = [&r](fw::Point&, KestovaUIControl::MouseButtons) { r.heard += "long "; };
    c->PointerDoublePress = [&r](fw::Point&, KestovaUIControl::MouseButtons) { r.heard += "double "; };
    c->PointerPress = [&r](fw::Point&, KestovaUIControl::MouseButtons) { r.heard += "pressed "; };
  };
  row.begin = [](Rig& r) {
    r.held = {20, 20};
    Over(r.control, r.held);
    realinput::Press(r.control, r.held);
    r.wait(300);
  };
  row.state = [](Rig&) { return std::string(); };
  row.end = [](Rig& r) {
    r.wait(800);
    EXPECT_EQ(r.heard, "long ");
    realinput::Release(r.control, r.held);
    Settle();
    EXPECT_EQ(r.heard, "long ") << "a press held past the long press is no press";
  };
  row.click = [](Rig& r) {
    realinput::Click(r.control, r.held);
    r.wait(1200);
    EXPECT_EQ(r.heard, "pressed ");
  };
  return row;
}

// ---- Pressed looks: pressed, lost, released; the look as before, one action a click --------

// What a click does beside what it raises (a menu it shows is put away).
using Acted = std::function<void(Rig&)>;

Row LookRow(const char* name, std::function<void(Rig&)> hear, const char* acts, Acted acted = nullptr) {
  Row row{name, std::move(hear), nullptr, nullptr, nullptr, nullptr, false, true};
  row.begin = [](Rig& r) {
    Over(r.control, r.held);
    realinput::Press(r.control, r.held);
    Settle();
  };
  row.state = [](Rig&) { return std::string(); };
  const std::string once = acts;
  row.end = [once, acted](Rig& r) {
    realinput::Release(r.control, r.held);
    Settle();
    EXPECT_EQ(r.heard, once);
    if (acted) acted(r);
  };
  row.click = [once, acted](Rig& r) {
    Over(r.control, r.held);
    realinput::Click(r.control, r.held);
    Settle();
    EXPECT_EQ(r.heard, once);
    if (acted) acted(r);
  };
  return row;
}

// The pop-up menu's click shows its list's window: put away again, the
// test's window active.
void MenuShown(Rig& r) {
  KestovaMenuWindow* menu = As<KestovaPopupMenu>(r)->menuWindow;
  ASSERT_TRUE(menu && menu->isVisible()) << "the click did not open the menu";
  menu->Visible(false);
  realinput::Activate(r.window);
  Settle();
}

// ---- Drags of the controls found by the same search ------------------------------------------

// The drill menu scrolled by a drag: the next click clicks its row.
Row DrillMenuRow() {
  Row row{"DrillMenuDragScroll", nullptr, nullptr, nullptr, nullptr, nullptr, false, false};
  row.hear = [](Rig& r) {
    As<KestovaDrillMenu>(r)->ItemClick = [&r](const KestovaDrillMenu::ItemRef&) { r.heard += "click "; };
  };
  row.begin = [](Rig& r) {
    const QPointF from(80, 40);
    r.held = from + QPointF(0, 60);
    Over(r.control, from);
    realinput::Press(r.control, from);
    realinput::MoveInSteps(r.control, from, r.held);
    Settle();
  };
  row.state = [](Rig&) { return std::string(); };
  row.end = [](Rig& r) {
    realinput::Release(r.control, r.held);
    Settle();
    EXPECT_EQ(r.heard, "") << "a drag clicks no row";
  };
  row.click = [](Rig& r) {
    Over(r.control, {80, 60});
    realinput::Click(r.control, {80, 60});
    r.wait(600);  // a slide the click starts ends
    EXPECT_EQ(r.heard, "click ");
  };
  return row;
}

// The splitter dragged: Moving at each step, Moved at the release alone.
Row SplitterRow() {
  Row row{"SplitterDrag", nullptr, nullptr, nullptr, nullptr, nullptr, false, false};
  row.hear = [](Rig& r) {
    auto* bar = As<KestovaSplitter>(r);
    bar->Moving = [&r] { r.heard += "moving "; };
    bar->Moved = [&r] { r.heard += "moved "; };
  };
  row.begin = [](Rig& r) {
    Over(r.control, {6, 90});
    realinput::Press(r.control, {6, 90});
    realinput::Move(r.control, {16, 90});
    r.held = {6, 90};  // the bar follows the pointer
    Settle();
    EXPECT_EQ(r.heard, "moving ");
  };
  row.state = [](Rig& r) { return std::to_string(r.control->Left()); };
  row.end = [](Rig& r) {
    realinput::Release(r.control, r.held);
    Settle();
    EXPECT_EQ(r.heard, "moving moved ");
  };
  // A press and release without a drag raise nothing.
  row.click = [](Rig& r) {
    Over(r.control, {6, 120});
    realinput::Click(r.control, {6, 120});
    Settle();
    EXPECT_EQ(r.heard, "");
  };
  return row;
}

// The panel selector's strip dragged: the next click presses its tile.
Row PanelSelectorRow() {
  Row row{"PanelSelectorDragScroll", nullptr, nullptr, nullptr, nullptr, nullptr, false, false};
  row.hear = [](Rig& r) {
    As<KestovaPanelSelector>(r)->ItemPressed = [&r](const KestovaPanelSelector::ItemRef&, fw::Point&) {
      r.heard += "pressed ";
      return false;
    };
  };
  row.begin = [](Rig& r) {
    const QPointF from(150, 40);
    r.held = from - QPointF(40, 0);
    Over(r.control, from);
    realinput::Press(r.control, from);
    realinput::MoveInSteps(r.control, from, r.held);
    Settle();
  };
  row.state = [](Rig& r) { return std::to_string(As<KestovaPanelSelector>(r)->ScrollPosition()); };
  row.end = [](Rig& r) {
    realinput::Release(r.control, r.held);
    Settle();
    EXPECT_EQ(r.heard, "") << "the drag pressed a tile";
  };
  row.click = [](Rig& r) {
    Over(r.control, {100, 40});
    realinput::Click(r.control, {100, 40});
    Settle();
    EXPECT_EQ(r.heard, "pressed ");
  };
  return row;
}

// The gradient selector's middle stop dragged: the next click in the
// gradient offers a new stop, and no stop moves.
Row GradientRow() {
  Row row{"GradientSelectorStopDrag", nullptr, nullptr, nullptr, nullptr, nullptr, true, false};
  row.hear = [](Rig& r) {
    auto* sel = As<KestovaGradientSelector>(r);
    sel->AddMarker = [&r](int64_t, fw::Color&) {
      r.heard += "add ";
      return false;
    };
    sel->MarkerDrag = [&r](const fw::Ref<KSColor>&, int64_t) { r.heard += "drag "; };
    sel->MarkerMoved = [&r](const fw::Ref<KSColor>&, int64_t) { r.heard += "moved "; };
    sel->MarkerClick = [&r](const fw::Ref<KSColor>&) { r.heard += "click "; };
    sel->MarkerRemoved = [&r](const fw::Ref<KSColor>&, int64_t) { r.heard += "removed "; };
  };
  row.begin = [](Rig& r) {
    const QPointF from(226, 100);
    r.held = from + QPointF(60, 0);
    Over(r.control, from);
    realinput::Press(r.control, from);
    r.wait(200);  // past a click
    realinput::MoveInSteps(r.control, from, r.held);
    Settle();
    EXPECT_NE(r.heard, "");
    r.heard.clear();
  };
  row.state = [](Rig&) { return std::string(); };
  row.end = [](Rig& r) {
    realinput::Release(r.control, r.held);
    Settle();
    EXPECT_EQ(r.heard, "moved ");
  };
  row.click = [](Rig& r) {
    Over(r.control, {120, 50});
    realinput::Click(r.control, {120, 50});
    Settle();
    EXPECT_EQ(r.heard, "add ");
  };
  return row;
}

// ---- The image well: a picture panned by a drag begun on it ---------------------------------

// The well 300 x 200, its picture 100 x 50 centred at (100, 75).
Row ImageWellRow() {
  Row row{"ImageWellPan", nullptr, nullptr, nullptr, nullptr, nullptr, true, false};
  row.hear = [](Rig& r) { As<KestovaImageWell>(r)->Click = [&r] { r.heard += "click "; }; };
  row.begin = [](Rig& r) {
    const QPointF from(150, 100);
    r.held = from + QPointF(20, 0);
    Over(r.control, from);
    realinput::Press(r.control, from);
    realinput::MoveInSteps(r.control, from, r.held);
    Settle();
  };
  row.state = [](Rig& r) {
    auto* well = As<KestovaImageWell>(r);
    return std::to_string(well->ImageX()) + "," + std::to_string(well->ImageY());
  };
  row.end = [](Rig& r) {
    realinput::Release(r.control, r.held);
    Settle();
    EXPECT_EQ(As<KestovaImageWell>(r)->ImageX(), 120);
    EXPECT_EQ(r.heard, "");
  };
  // A drag begun beside the picture pans nothing.
  row.click = [](Rig& r) {
    auto* well = As<KestovaImageWell>(r);
    const int x = well->ImageX(), y = well->ImageY();
    Over(r.control, {30, 30});
    realinput::Press(r.control, {30, 30});
    realinput::MoveInSteps(r.control, {30, 30}, {60, 40});
    realinput::Release(r.control, {60, 40});
    Settle();
    EXPECT_EQ(well->ImageX(), x) << "a drag beside the picture pans it";
    EXPECT_EQ(well->ImageY(), y);
  };
  return row;
}

fw::DesktopUIControl* ImageWell(fw::DesktopWindow& w) {
  auto* well = PlaceOn<KestovaImageWell>(w, 20, 20, 300, 200);
  well->AllowDrag(true);
  well->SnapToGrid(false);
  auto picture = fw::New<fw::Picture>(100, 50);
  picture->Graphics().DrawingColor(fw::Color::RGB(200, 30, 30));
  picture->Graphics().FillRectangle(0, 0, 100, 50);
  well->Image(picture);
  return well;
}

// ---- The table ---------------------------------------------------------------------------------

const AloneCase kCases[] = {
    {slider::Repeat(), Slider},
    {slider::ThumbDrag(), Slider},
    {signature::Stroke(), Signature},
    {diffviewer::DragSelection(), DiffViewer},
    {grid::RowDrag(), Grid},
    {tree::NodeDrag(), Tree},
    {thumbs::ItemDrag(), Thumbs},
    {calendar::EventDrag(), Calendar},
    {tabs::TabDrag(), TabBar},
    {CanvasRow(), [](fw::DesktopWindow& w) -> fw::DesktopUIControl* { return PlaceOn<fw::DesktopCanvas>(w, 20, 20, 200, 150); }},
    {LongPressRow(), [](fw::DesktopWindow& w) -> fw::DesktopUIControl* { return PlaceOn<KestovaUIControl>(w, 20, 20, 40, 40); }},
    {DrillMenuRow(),
     [](fw::DesktopWindow& w) -> fw::DesktopUIControl* {
       auto* m = PlaceOn<KestovaDrillMenu>(w, 20, 20, 200, 150);
       m->ScrollOnDrag(true);
       for (int i = 0; i < 30; ++i) m->AddItem(fw::New<KestovaDrillMenuItem>(QString::number(i), nullptr, -1));
       return m;
     }},
    {SplitterRow(), [](fw::DesktopWindow& w) -> fw::DesktopUIControl* { return PlaceOn<KestovaSplitter>(w, 100, 10, 12, 185); }},
    {PanelSelectorRow(),
     [](fw::DesktopWindow& w) -> fw::DesktopUIControl* {
       auto* c = PlaceOn<KestovaPanelSelector>(w, 20, 20, 240, 80);
       for (int i = 0; i < 6; ++i) {
         auto tile = fw::New<KestovaPanelSelectorItem>(QString::number(i), QString());
         tile->SizeType(KestovaPanelSelectorItem::Sizes::Fixed);
         tile->SizeValue(QStringLiteral("100"));
         c->Add(tile);
       }
       c->ScrollPosition(100);
       return c;
     }},
    {ImageWellRow(), ImageWell},
    {GradientRow(),
     [](fw::DesktopWindow& w) -> fw::DesktopUIControl* {
       auto* sel = PlaceOn<KestovaGradientSelector>(w, 10, 10, 460, 107);
       for (int64_t p : {0, 50, 100}) sel->AddValue(fw::Color::RGB(int(p), 0, 0), p, 50);
       return sel;
     }},
    // Pressed looks. The button's face, hidden and shown again, is drawn
    // anew only at its next change, pressed or not: its look is read where
    // it stayed shown.
    {[] {
       Row row = LookRow("ButtonPressedLook", [](Rig& r) {
         As<KestovaButton>(r)->Action = [&r](int64_t, int64_t, int64_t) { r.heard += "action "; };
       }, "action ");
       row.looksAfterHidden = false;
       return row;
     }(),
     [](fw::DesktopWindow& w) -> fw::DesktopUIControl* { return PlaceOn<KestovaButton>(w, 20, 20, 120, 30); },
     [](fw::DesktopUIControl*) { return QPointF(60, 15); }},
    {LookRow("BadgePressedLook", [](Rig& r) { As<KestovaBadge>(r)->Pressed = [&r] { r.heard += "pressed "; }; },
             "pressed "),
     [](fw::DesktopWindow& w) -> fw::DesktopUIControl* {
       auto* b = PlaceOn<KestovaBadge>(w, 20, 20, 60, 24);
       b->Text(QStringLiteral("3"));
       b->IsButton(true);
       return b;
     },
     [](fw::DesktopUIControl*) { return QPointF(30, 12); }},
    {LookRow("LinkPressedLook", [](Rig& r) { As<KestovaLink>(r)->Pressed = [&r] { r.heard += "pressed "; }; },
             "pressed "),
     [](fw::DesktopWindow& w) -> fw::DesktopUIControl* { return PlaceOn<KestovaLink>(w, 20, 20, 120, 30); },
     [](fw::DesktopUIControl*) { return QPointF(20, 15); }},
    {LookRow("CardButtonPressedLook", [](Rig& r) { As<KestovaCard>(r)->Action = [&r] { r.heard += "action "; }; },
             "action "),
     [](fw::DesktopWindow& w) -> fw::DesktopUIControl* {
       auto* c = PlaceOn<KestovaCard>(w, 20, 20, 200, 100);
       c->Title("");
       c->Header("");
       c->Subheader("");
       c->Content("");
       c->Button("Go");
       c->AutoHeight(false);
       return c;
     },
     [](fw::DesktopUIControl*) { return QPointF(100, 5); }},
    {LookRow("SegmentedButtonPressedLook",
             [](Rig& r) {
               As<KestovaSegButton>(r)->ItemClicked = [&r](const KestovaSegButton::SegmentRef&) { r.heard += "clicked "; };
             },
             "clicked "),
     [](fw::DesktopWindow& w) -> fw::DesktopUIControl* {
       auto* c = PlaceOn<KestovaSegButton>(w, 20, 20, 300, 22);
       for (const char* t : {"a", "b", "c"}) c->AddItem(fw::New<KestovaSegButtonItem>(t, nullptr, fw::Variant()));
       return c;
     },
     [](fw::DesktopUIControl*) { return QPointF(50, 11); }},
    {LookRow("CommandBarPressedLook",
             [](Rig& r) {
               As<KestovaCommandBar>(r)->ButtonPressed = [&r](const KestovaCommandBar::ButtonRef&) { r.heard += "pressed "; };
             },
             "pressed "),
     [](fw::DesktopWindow& w) -> fw::DesktopUIControl* {
       auto* c = PlaceOn<KestovaCommandBar>(w, 20, 20, 50, 200);
       for (const char* tip : {"a", "b"}) c->Add(fw::New<KestovaCommandBarButton>(Face(), tip, nullptr));
       return c;
     },
     [](fw::DesktopUIControl*) { return QPointF(25, 25); }},
    {LookRow("ActionBarPressedLook",
             [](Rig& r) {
               As<KestovaActionBar>(r)->ButtonClick = [&r](int64_t, const fw::Ref<fw::Picture>&) { r.heard += "click "; };
             },
             "click "),
     [](fw::DesktopWindow& w) -> fw::DesktopUIControl* {
       auto* c = PlaceOn<KestovaActionBar>(w, 20, 20, 200, 20);
       for (int i = 0; i < 3; ++i) c->AddButton(Face());
       return c;
     },
     [](fw::DesktopUIControl* c) { return Centre(static_cast<KestovaActionBar*>(c)->ButtonBounds(0)); }},
    {LookRow("UpDownArrowsPressedLook",
             [](Rig& r) { As<fw::DesktopUpDownArrows>(r)->UpPressed = [&r] { r.heard += "up "; }; }, "up "),
     [](fw::DesktopWindow& w) -> fw::DesktopUIControl* { return PlaceOn<fw::DesktopUpDownArrows>(w, 20, 20, 13, 23); },
     [](fw::DesktopUIControl*) { return QPointF(6, 5); }},
    {LookRow("ListboxHeaderPressedLook",
             [](Rig& r) {
               As<KestovaListbox>(r)->HeaderPressed = [&r](int, bool) {
                 r.heard += "header ";
                 return true;
               };
             },
             "header "),
     [](fw::DesktopWindow& w) -> fw::DesktopUIControl* {
       auto* c = PlaceOn<KestovaListbox>(w, 20, 20, 240, 100);
       c->ColumnCount(2);
       c->ColumnWidths(QStringLiteral("100, 100"));
       return c;
     },
     [](fw::DesktopUIControl*) { return QPointF(40, 14); }},
    {LookRow("ColorWheelPressedLook",
             [](Rig& r) { As<KestovaColorWheel>(r)->Changed = [&r](fw::Color) { r.heard += "changed "; }; }, ""),
     [](fw::DesktopWindow& w) -> fw::DesktopUIControl* { return PlaceOn<KestovaColorWheel>(w, 20, 20, 150, 150); },
     [](fw::DesktopUIControl*) { return QPointF(75, 75); }},
    {LookRow("PopupMenuPressedLook", [](Rig&) {}, "", MenuShown),
     [](fw::DesktopWindow& w) -> fw::DesktopUIControl* {
       auto* c = PlaceOn<KestovaPopupMenu>(w, 20, 20, 160, 24);
       c->AddRow(QStringList{QStringLiteral("One"), QStringLiteral("Two")});
       return c;
     },
     [](fw::DesktopUIControl*) { return QPointF(60, 12); }},
};

// ---- The action bar's split between two panes ----------------------------------------------------

// Panes 0 - 200 and 200 - 600 side by side above the bar at the left
// pane's foot, its handle at its right end on their shared edge.
fw::DesktopUIControl* ActionBarSplit(fw::DesktopWindow& w) {
  PlaceOn<fw::DesktopCanvas>(w, 0, 0, 200, 180)->setObjectName(QStringLiteral("leftPane"));
  PlaceOn<fw::DesktopCanvas>(w, 200, 0, 400, 180)->setObjectName(QStringLiteral("rightPane"));
  auto* bar = PlaceOn<KestovaActionBar>(w, 0, 180, 200, 20);
  for (int i = 0; i < 3; ++i) bar->AddButton(Face());
  return bar;
}

const AloneCase kSplitCases[] = {{actionbarsplit::Drag("leftPane", "rightPane"), ActionBarSplit}};

// ---- The fixture ---------------------------------------------------------------------------------

class LostPressBase : public kestova::test::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    previousLocale_ = QLocale();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    fw::Locale::SetCurrent(fw::New<fw::Locale>(QStringLiteral("en_US")));
    rig.window = window_;
    rig.wait = [this](double ms) {
      Advance(ms);
      Settle();
    };
  }
  void TearDown() override {
    if (window_ && (realinput::detail::Held() & Qt::LeftButton)) realinput::Release(window_, {-10, -10});
    if (window_) realinput::Move(window_, {-10, -10});
    fw::DesktopMenuItem::SetPopUpHook({});
    losses_.reset();
    ControlTest::TearDown();
    fw::Locale::SetCurrent(nullptr);
    QLocale::setDefault(previousLocale_);
  }
  // The control placed and shown, its handlers added, its pictures before
  // the press taken.
  void Build(const AloneCase& c) {
    rig.control = c.place(*window_);
    losses_.emplace(rig);
    Open();
    if (auto* v = dynamic_cast<KestovaProDiffViewer*>(rig.control)) difftest::Settle(*v);
    Settle();
    c.row.hear(rig);
    if (c.at) {
      rig.held = c.at(rig.control);
      Over(rig.control, rig.held);
      rig.wait(800);
      rig.hovered = PictureOf(rig.control);
    }
    Away(rig);
    rig.rest = PictureOf(rig.control);
  }
  Rig rig;
  std::optional<Losses> losses_;
  QLocale previousLocale_;
};

class LostPress : public LostPressBase, public ::testing::WithParamInterface<std::tuple<AloneCase, Loss>> {};

TEST_P(LostPress, NothingGoesOnAndTheNextClickIsAClick) {
  const auto& [c, loss] = GetParam();
  const Row& row = c.row;
  Build(c);
  LoseAndRestore(rig, *losses_, row, loss);
  if (row.looks && (!Hides(loss) || row.looksAfterHidden)) {
    Over(rig.control, rig.held);
    rig.wait(800);
    EXPECT_EQ(PictureOf(rig.control), rig.hovered) << "hovered, it looks pressed";
    Away(rig);
    EXPECT_EQ(PictureOf(rig.control), rig.rest) << "at rest, it looks pressed";
  }
  rig.heard.clear();
  row.click(rig);
}

INSTANTIATE_TEST_SUITE_P(Controls, LostPress,
                         ::testing::Combine(::testing::ValuesIn(kCases),
                                            ::testing::Values(Loss::Disabled, Loss::Hidden, Loss::Covered,
                                                              Loss::Deactivated, Loss::DisabledByAPlainSlot,
                                                              Loss::HiddenByAQueuedCall)),
                         [](const ::testing::TestParamInfo<std::tuple<AloneCase, Loss>>& info) {
                           return std::string(std::get<0>(info.param).row.name) + "_" +
                                  Name(std::get<1>(info.param));
                         });

// The split's steps moved the panes as they came, and every press begun on
// the handle is reported: a lost one leaves the panes where its steps put
// them, 40 points on, and raises Resized once, at the loss.
class LostSplit : public LostPressBase, public ::testing::WithParamInterface<Loss> {};

TEST_P(LostSplit, ThePanesStayWhereTheDragPutThemAndResizedFollowsOnce) {
  const AloneCase& c = kSplitCases[0];
  Build(c);
  EXPECT_EQ(c.row.state(rig), "200 0-200 200-400");
  LoseAndRestore(rig, *losses_, c.row, GetParam());
  EXPECT_EQ(rig.heard, "resized ");
  EXPECT_EQ(c.row.state(rig), "240 0-240 240-360");
  rig.heard.clear();
  c.row.click(rig);
}

INSTANTIATE_TEST_SUITE_P(ActionBar, LostSplit,
                         ::testing::Values(Loss::Disabled, Loss::Hidden, Loss::Covered, Loss::Deactivated,
                                           Loss::DisabledByAPlainSlot, Loss::HiddenByAQueuedCall),
                         [](const ::testing::TestParamInfo<Loss>& info) { return std::string(Name(info.param)); });

// The guards: the gesture with no loss ends at its release, and so does one
// whose control the program disabled and enabled again at once: in a
// handler, in a plain timer's slot or in a queued call.
class LostPressGuard : public LostPressBase, public ::testing::WithParamInterface<AloneCase> {};

TEST_P(LostPressGuard, AGestureWithNoLossEndsAtItsRelease) {
  Build(GetParam());
  EndsAtItsRelease(rig, nullptr, GetParam().row);
}

INSTANTIATE_TEST_SUITE_P(Controls, LostPressGuard, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<AloneCase>& info) { return std::string(info.param.row.name); });
INSTANTIATE_TEST_SUITE_P(ActionBar, LostPressGuard, ::testing::ValuesIn(kSplitCases),
                         [](const ::testing::TestParamInfo<AloneCase>& info) { return std::string(info.param.row.name); });

class LostPressUndone : public LostPressBase,
                        public ::testing::WithParamInterface<std::tuple<AloneCase, RunsIn>> {};

TEST_P(LostPressUndone, DisabledAndEnabledAgainAtOnceLosesNothing) {
  const auto& [c, where] = GetParam();
  Build(c);
  EndsAtItsRelease(rig, &*losses_, c.row, where);
}

INSTANTIATE_TEST_SUITE_P(Controls, LostPressUndone,
                         ::testing::Combine(::testing::ValuesIn(kCases),
                                            ::testing::Values(RunsIn::FrameworkHandler, RunsIn::PlainTimerSlot,
                                                              RunsIn::QueuedCall)),
                         [](const ::testing::TestParamInfo<std::tuple<AloneCase, RunsIn>>& info) {
                           return std::string(std::get<0>(info.param).row.name) + "_" + Name(std::get<1>(info.param));
                         });
INSTANTIATE_TEST_SUITE_P(ActionBar, LostPressUndone,
                         ::testing::Combine(::testing::ValuesIn(kSplitCases),
                                            ::testing::Values(RunsIn::FrameworkHandler, RunsIn::PlainTimerSlot,
                                                              RunsIn::QueuedCall)),
                         [](const ::testing::TestParamInfo<std::tuple<AloneCase, RunsIn>>& info) {
                           return std::string(std::get<0>(info.param).row.name) + "_" + Name(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace lostpress
