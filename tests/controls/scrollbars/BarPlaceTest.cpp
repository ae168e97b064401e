// Where the controls that place their own scroll bars show them: on their
// own edges wherever they stand (away from their parent's corner, on a
// window or inside a container at an offset), visible, with the bar's own
// pixels there, and a real drag on the thumb scrolls the control. A bar
// that hides a while after the scrolling (or after the pointer left it)
// stays under a thumb held still past that delay, and the drag goes on;
// after the release it hides as before. Under a right-to-left layout (the
// program's, or its window's) every control's horizontal bar runs as its
// content does, from the left: a drag of the thumb to the right scrolls
// the content to the right, and back. The program runs at scale 1 and
// again at 2.

#include "controls/containers/KestovaScrollableArea.h"
#include "controls/containers/KestovaWall.h"
#include "controls/diffviewer/KestovaProDiffViewer.h"
#include "controls/grid/KestovaGrid.h"
#include "controls/grid/KestovaGridColumn.h"
#include "controls/grid/KestovaGridRow.h"
#include "controls/listbox/KestovaListbox.h"
#include "controls/panelselector/KestovaPanelSelector.h"
#include "controls/panelselector/KestovaPanelSelectorItem.h"
#include "controls/selectgroup/KestovaSelectGroup.h"
#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"
#include "controls/selectgroup/KestovaSelectGroupItem.h"
#include "controls/tagfield/KestovaTagField.h"
#include "controls/tagfield/KestovaTagFieldItem.h"
#include "controls/thumblist/KestovaThumbList.h"
#include "controls/thumblist/KestovaThumbListItem.h"
#include "controls/treeview/KestovaTreeView.h"
#include "controls/treeview/KestovaTreeViewNode.h"
#include "framework/core/Thread.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopScrollbar.h"

#include "tests/controls/schedulingcalendar/CalendarAccess.h"
#include "tests/support/ControlTest.h"
#include "tests/support/RealInput.h"
#include "tests/support/ScrollbarThumb.h"

#include <QApplication>
#include <QCoreApplication>
#include <QScrollBar>
#include <QStringList>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

// Readable places in failures.
inline void PrintTo(const QRect& r, std::ostream* os) {
  *os << "(" << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ")";
}

namespace {

using kestova::test::ThumbCentre;

constexpr int kLeft = 37, kTop = 53, kWidth = 300, kHeight = 200;

// A bar the control shows, where it should lie in the control's own points,
// and how far the control is scrolled along the bar.
struct ShownBar {
  fw::DesktopScrollbar* bar;
  QRect expected;
  std::function<int64_t()> offset;
};

struct BarCase {
  const char* name;
  // The control, with content larger than it (not placed yet).
  std::function<fw::DesktopUIControl*()> make;
  // After opening: whatever the user does to see the bar, and the bar.
  std::function<ShownBar(fw::DesktopUIControl*)> show;
};

void PrintTo(const BarCase& c, std::ostream* os) { *os << c.name; }

enum class Holder { Window, Container };

int DifferingPixels(const QImage& a, const QImage& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}

// ---- The controls ------------------------------------------------------------

QString Lines(int n, int length) {
  QStringList lines;
  for (int i = 1; i <= n; ++i) lines << QStringLiteral("line %1 ").arg(i) + QString(length, QLatin1Char('x'));
  return lines.join(QLatin1Char('\n'));
}

void SettleDiff(KestovaProDiffViewer* v) {
  for (int i = 0; i < 50 && v->isLoading(); ++i) {
    if (const auto& t = v->loadingThread()) t->Join();
    QCoreApplication::sendPostedEvents();
  }
  QCoreApplication::processEvents();  // the paint that places the bars
}

fw::DesktopUIControl* DiffViewer(int lines, int length) {
  auto* v = new KestovaProDiffViewer;
  v->Opening = [v, lines, length] {
    v->ChangeContextLines(-1);
    v->TextBase(Lines(lines, length));
    v->TextCompare(Lines(lines, length) + QStringLiteral("\nadded"));
  };
  return v;
}

// The viewer shows its bars while the user scrolls or presses on it.
ShownBar DiffBar(fw::DesktopUIControl* c, bool vertical) {
  auto* v = static_cast<KestovaProDiffViewer*>(c);
  SettleDiff(v);
  realinput::Click(v, {100, 8});
  QCoreApplication::processEvents();
  fw::DesktopScrollbar* bar = vertical ? v->scrollbarY() : v->scrollbarX();
  const int t = 14;
  // Along the right edge, or the bottom edge right of the line numbers.
  QRect expected = vertical ? QRect(kWidth - t, 0, t, kHeight)
                            : QRect(bar->Left() - v->Left(), kHeight - t, kWidth - (bar->Left() - v->Left()), t);
  return {bar, expected, [bar] { return int64_t(bar->Value()); }};
}

fw::DesktopUIControl* ThumbList(KestovaThumbList::Types type) {
  auto* list = new KestovaThumbList;
  list->Type(type);
  list->ItemSize(40);
  for (int i = 0; i < 40; ++i) {
    auto picture = fw::New<fw::Picture>(4, 4);
    picture->Graphics().DrawingColor(fw::Color::RGB(200, 0, 0));
    picture->Graphics().FillRectangle(0, 0, 4, 4);
    list->Add(fw::New<KestovaThumbListItem>(picture, QStringLiteral("T%1").arg(i)));
  }
  return list;
}

// The list shows its bar while the user scrolls: an item brought into view.
ShownBar ThumbBar(fw::DesktopUIControl* c) {
  auto* list = static_cast<KestovaThumbList*>(c);
  QCoreApplication::processEvents();
  list->ScrollTo(list->ItemAt(1));
  QCoreApplication::processEvents();
  const int t = 14;
  if (list->Type() == KestovaThumbList::Types::Horizontal)
    return {list->scrollbarH(), QRect(0, kHeight - t, kWidth, t), [list] { return list->scrollOffsetX(); }};
  return {list->scrollbarV(), QRect(kWidth - t, 0, t, kHeight), [list] { return list->scrollOffsetY(); }};
}

fw::DesktopUIControl* TreeView() {
  auto* tree = new KestovaTreeView;
  tree->Opening = [tree] {
    for (int i = 0; i < 40; ++i)
      tree->AddNode(fw::New<KestovaTreeViewNode>(QStringLiteral("R%1").arg(i), false, nullptr, fw::Variant(), false,
                                                 false, true, 0, false, false, false));
  };
  return tree;
}

// The tree's bar lies inside its one-point frame, below the header.
ShownBar TreeBar(fw::DesktopUIControl* c) {
  auto* tree = static_cast<KestovaTreeView*>(c);
  QCoreApplication::processEvents();
  tree->grab();  // the paint after which the bars follow the rows
  const int t = 18, above = int(tree->HeaderHeight()) + 1;
  return {tree->VerticalScroll(), QRect(kWidth - t - 1, above, t, kHeight - above - 1),
          [tree] { return tree->ScrollPosition(); }};
}

fw::DesktopUIControl* ScrollableArea(int contentWidth, int contentHeight) {
  auto* area = new KestovaScrollableArea;
  auto* content = new fw::DesktopContainer;
  content->Width(contentWidth);
  content->Height(contentHeight);
  area->Opening = [area, content] { area->Container(content); };
  return area;
}

// The area's bars stand flush with its right and bottom edges.
ShownBar AreaBar(fw::DesktopUIControl* c) {
  auto* area = static_cast<KestovaScrollableArea*>(c);
  QCoreApplication::processEvents();
  const int t = 15;
  if (area->VerticalScrollbar()->Visible())
    return {area->VerticalScrollbar(), QRect(kWidth - t, 0, t, kHeight), [area] { return area->PositionY(); }};
  return {area->HorizontalScrollbar(), QRect(0, kHeight - t, kWidth, t), [area] { return area->PositionX(); }};
}

fw::DesktopUIControl* Grid() {
  auto* grid = new KestovaGrid;
  grid->AddColumn(fw::New<KestovaGridColumn>(QStringLiteral("v"), QStringLiteral("v"), QStringLiteral("100")));
  for (int i = 0; i < 30; ++i) {
    auto row = fw::New<KestovaGridRow>(nullptr, -1);
    row->Value(QStringLiteral("v"), fw::Variant(int64_t(i)));
    grid->AddRow(row);
  }
  return grid;
}

// The grid gives up the strip along its right edge to its bar.
ShownBar GridBar(fw::DesktopUIControl* c) {
  auto* grid = static_cast<KestovaGrid*>(c);
  QCoreApplication::processEvents();
  const int t = 17;
  return {grid->ScrollbarVertical(), QRect(kWidth - t, 0, t, kHeight), [grid] { return grid->ScrollPositionY(); }};
}

struct GroupProbe : KestovaSelectGroup {
  using KestovaSelectGroup::Scrollbar;
};

fw::DesktopUIControl* SelectGroup() {
  auto* group = new GroupProbe;
  group->AutoHeight(false);
  for (int i = 0; i < 60; ++i) group->Add(fw::New<KestovaSelectGroupItem>(QStringLiteral("Choice %1").arg(i)));
  return group;
}

// The group's bar stands beside it on its parent, inside its right edge
// along the chips' area; it finds its place a moment after it is made.
ShownBar SelectGroupBar(fw::DesktopUIControl* c) {
  auto* group = static_cast<GroupProbe*>(c);
  for (int i = 0; i < 5; ++i) {
    QCoreApplication::processEvents();
    group->grab();
  }
  fw::DesktopScrollbar* bar = group->Scrollbar();
  const int t = 18, top = bar ? bar->Top() - group->Top() : 0;
  return {bar, QRect(kWidth - t, top, t, bar ? bar->Height() : 0), [bar] { return int64_t(bar->Value()); }};
}

// The selectors are made as this subclass, which opens the bar's accessor to the tests.
struct SelectorProbe : KestovaPanelSelector {
  using KestovaPanelSelector::scrollbarHorz;
};

fw::DesktopUIControl* PanelSelector(
    KestovaPanelSelector::ScrollbarVisibilities visibility = KestovaPanelSelector::ScrollbarVisibilities::Always) {
  auto* sel = new SelectorProbe;
  sel->ScrollbarVisibility(visibility);
  // Tiles of a fixed 100 points overflow the strip.
  for (int i = 0; i < 20; ++i) {
    auto tile = fw::New<KestovaPanelSelectorItem>(QStringLiteral("Tile %1").arg(i), QString());
    tile->SizeType(KestovaPanelSelectorItem::Sizes::Fixed);
    tile->SizeValue(QStringLiteral("100"));
    sel->Add(tile);
  }
  return sel;
}

// The selector's bar stands along its bottom edge, inside its border.
ShownBar PanelSelectorBar(fw::DesktopUIControl* c) {
  auto* sel = static_cast<SelectorProbe*>(c);
  sel->grab();
  QCoreApplication::processEvents();
  fw::DesktopScrollbar* bar = sel->scrollbarHorz();
  const int t = 16, border = int(sel->BorderSize());
  return {bar, QRect(border, kHeight - t - border, kWidth - 2 * border, t),
          [sel] { return sel->ScrollPosition(); }};
}

const BarCase kCases[] = {
    {"DiffViewerRight", [] { return DiffViewer(60, 5); }, [](fw::DesktopUIControl* c) { return DiffBar(c, true); }},
    {"DiffViewerBottom", [] { return DiffViewer(3, 200); },
     [](fw::DesktopUIControl* c) { return DiffBar(c, false); }},
    {"ThumbListGrid", [] { return ThumbList(KestovaThumbList::Types::Grid); }, ThumbBar},
    {"ThumbListColumn", [] { return ThumbList(KestovaThumbList::Types::Vertical); }, ThumbBar},
    {"ThumbListRow", [] { return ThumbList(KestovaThumbList::Types::Horizontal); }, ThumbBar},
    {"TreeView", TreeView, TreeBar},
    {"ScrollableAreaRight", [] { return ScrollableArea(250, 800); }, AreaBar},
    {"ScrollableAreaBottom", [] { return ScrollableArea(800, 150); }, AreaBar},
    {"Grid", Grid, GridBar},
    {"SelectGroup", SelectGroup, SelectGroupBar},
    {"PanelSelector", [] { return PanelSelector(); }, PanelSelectorBar},
};

// ---- The test ----------------------------------------------------------------

class BarPlaceTest : public kestova::test::ControlTest,
                     public ::testing::WithParamInterface<std::tuple<BarCase, Holder>> {};

TEST_P(BarPlaceTest, BarLiesOnTheControlsEdgeShowsAndScrolls) {
  const auto& [c, holder] = GetParam();
  fw::ControlParent* parent = window_;
  if (holder == Holder::Container) {
    auto* box = new fw::DesktopContainer;
    box->EmbedWithin(window_, 20, 30, 600, 500);
    parent = box;
  }
  fw::DesktopUIControl* control = c.make();
  control->Left(kLeft);
  control->Top(kTop);
  control->Width(kWidth);
  control->Height(kHeight);
  if (auto* box = dynamic_cast<fw::DesktopContainer*>(control)) box->EmbedWithin(parent, kLeft, kTop);
  else parent->AddControl(control);
  Open();
  Advance(30);  // what the controls do a moment after opening
  const ShownBar shown = c.show(control);
  fw::DesktopScrollbar* bar = shown.bar;
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(bar->isVisible()) << "the bar shows while the user scrolls";

  // In the parent's coordinates, as the control's own place is; a container
  // measures its own controls from itself.
  const QRect expected = shown.expected.translated(kLeft, kTop);
  const bool container = dynamic_cast<fw::DesktopContainer*>(control) != nullptr;
  EXPECT_EQ(QRect(bar->Left(), bar->Top(), bar->Width(), bar->Height()), container ? shown.expected : expected);
  // And where the pixels are: the bar's widget on the control's edge.
  QWidget* surface = control->parentWidget();
  EXPECT_EQ(QRect(bar->mapTo(surface, QPoint(0, 0)), bar->size()), expected);

  // What the parent shows there is the bar.
  const QImage whole = surface->grab().toImage();
  const double s = whole.devicePixelRatio();
  const QRect pixels(int(expected.left() * s), int(expected.top() * s), int(expected.width() * s),
                     int(expected.height() * s));
  const QImage there = whole.copy(pixels).convertToFormat(QImage::Format_RGB32);
  const QImage own = bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(there.size(), own.size());
  // The style may blend an edge or two with what lies below.
  EXPECT_LE(DifferingPixels(there, own), there.width() * there.height() / 20)
      << "the parent shows the bar's own pixels on the control's edge";

  // A drag on the thumb, along the bar, scrolls the control.
  const int64_t before = shown.offset();
  const int startValue = bar->Value();
  const QPoint from = ThumbCentre(bar);
  const bool vertical = bar->Height() > bar->Width();
  const QPoint step = vertical ? QPoint(0, 10) : QPoint(10, 0);
  realinput::DragThrough(bar, from, {from + step, from + 2 * step, from + 3 * step});
  QCoreApplication::processEvents();
  EXPECT_GT(bar->Value(), startValue);
  EXPECT_GT(shown.offset(), before) << "the drag scrolls the control";
}

// ---- A thumb held still --------------------------------------------------------

struct HeldCase {
  const char* name;
  std::function<fw::DesktopUIControl*()> make;
  // After opening: shows the bar as the user does (the pointer ends on the
  // bar where it takes part) and answers it.
  std::function<ShownBar(fw::DesktopUIControl*)> show;
  // How long the bar stays after the scrolling, or after the pointer left
  // it, at least and at most.
  int staysFor, goneBy;
};

void PrintTo(const HeldCase& c, std::ostream* os) { *os << c.name; }

// With Automatic the bar shows as the pointer comes onto it from the tiles.
ShownBar AutomaticSelectorBar(fw::DesktopUIControl* c) {
  auto* sel = static_cast<SelectorProbe*>(c);
  sel->grab();
  QCoreApplication::processEvents();
  fw::DesktopScrollbar* bar = sel->scrollbarHorz();
  realinput::Move(sel, {50, 40});
  realinput::Move(sel, {50, double(bar->Top() - sel->Top() + 8)});
  QCoreApplication::processEvents();
  return {bar, {}, [sel] { return sel->ScrollPosition(); }};
}

const HeldCase kHeldCases[] = {
    // Hidden 1000 ms after the pointer left the bar.
    {"PanelSelector", [] { return PanelSelector(KestovaPanelSelector::ScrollbarVisibilities::Automatic); },
     AutomaticSelectorBar, 900, 1100},
    {"ThumbListColumn", [] { return ThumbList(KestovaThumbList::Types::Vertical); }, ThumbBar, 900, 1100},
    {"ThumbListRow", [] { return ThumbList(KestovaThumbList::Types::Horizontal); }, ThumbBar, 900, 1100},
    // Hidden at the first 200 ms tick past 1.5 s.
    {"DiffViewerRight", [] { return DiffViewer(60, 5); }, [](fw::DesktopUIControl* c) { return DiffBar(c, true); },
     1400, 1800},
};

class HeldThumbTest : public kestova::test::ControlTest, public ::testing::WithParamInterface<HeldCase> {};

TEST_P(HeldThumbTest, TheBarStaysUnderAThumbHeldStillAndHidesAfterTheRelease) {
  const HeldCase& c = GetParam();
  fw::DesktopUIControl* control = c.make();
  control->Left(kLeft);
  control->Top(kTop);
  control->Width(kWidth);
  control->Height(kHeight);
  window_->AddControl(control);
  Open();
  Advance(30);
  int exits = 0;
  const ShownBar shown = c.show(control);
  fw::DesktopScrollbar* bar = shown.bar;
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(bar->isVisible());
  control->MouseExit = [&exits] { ++exits; };

  const int64_t before = shown.offset();
  const QPoint from = ThumbCentre(bar);
  const bool vertical = bar->Height() > bar->Width();
  const QPoint step = vertical ? QPoint(0, 10) : QPoint(10, 0);
  realinput::Press(bar, from);
  realinput::Move(bar, from + step);
  realinput::Move(bar, from + 2 * step);
  const int64_t dragged = shown.offset();
  EXPECT_GT(dragged, before) << "the drag scrolls";
  EXPECT_TRUE(bar->ThumbHeld());

  // Held still well past the delay.
  Advance(c.goneBy + 500);
  EXPECT_TRUE(bar->isVisible()) << "the bar stays under the held thumb";
  EXPECT_TRUE(bar->ThumbHeld());
  realinput::Move(bar, from + 4 * step);
  EXPECT_GT(shown.offset(), dragged) << "the drag goes on";
  // Released off the bar, over the control's content.
  const QPoint inside = from + 4 * step - (vertical ? QPoint(40, 0) : QPoint(0, 40));
  realinput::Move(bar, inside);
  realinput::Release(bar, inside);
  EXPECT_FALSE(bar->ThumbHeld());
  EXPECT_EQ(exits, 0) << "the pointer on the control's own bar has not left the control";

  Advance(c.staysFor);
  EXPECT_TRUE(bar->isVisible()) << "the wait starts at the release";
  Advance(c.goneBy - c.staysFor);
  EXPECT_FALSE(bar->isVisible()) << "and the bar hides after it";
}

INSTANTIATE_TEST_SUITE_P(Controls, HeldThumbTest, ::testing::ValuesIn(kHeldCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Under a right-to-left layout ------------------------------------------------

// A control's horizontal bar (Qt's own, inside the framework's or the list
// box's) and how far the control's content is scrolled from its left.
struct SidewaysBar {
  QScrollBar* bar;
  std::function<int64_t()> offset;
};

struct SidewaysCase {
  const char* name;
  std::function<fw::DesktopUIControl*()> make;
  std::function<SidewaysBar(fw::DesktopUIControl*)> show;
  // The bar rests at its middle, each move a step of the period shown (the
  // scheduling calendar's); else its start is the content's left edge.
  bool restsAtTheMiddle = false;
};

void PrintTo(const SidewaysCase& c, std::ostream* os) { *os << c.name; }

QScrollBar* NativeOf(fw::DesktopScrollbar* bar) { return bar ? bar->findChild<QScrollBar*>() : nullptr; }

fw::DesktopUIControl* WideGrid() {
  auto* grid = new KestovaGrid;
  for (const char* name : {"a", "b", "c"})
    grid->AddColumn(fw::New<KestovaGridColumn>(QLatin1String(name), QLatin1String(name), QStringLiteral("300")));
  for (int i = 0; i < 3; ++i) {
    auto row = fw::New<KestovaGridRow>(nullptr, -1);
    row->Value(QStringLiteral("a"), fw::Variant(int64_t(i)));
    grid->AddRow(row);
  }
  return grid;
}

fw::DesktopUIControl* WideTree() {
  auto* tree = static_cast<KestovaTreeView*>(TreeView());
  tree->ColumnWidths(QStringLiteral("800"));
  return tree;
}

// A tall item and one wider than the wall.
fw::DesktopUIControl* WideWall() {
  auto* wall = new KestovaWall;
  wall->Animated(false);
  auto* wide = new fw::DesktopContainer;
  wide->Width(700);
  wide->Height(50);
  wall->Opening = [wall, wide] {
    wall->AddItem(wide, true);
    wall->Update();
  };
  return wall;
}

SidewaysBar WallBar(fw::DesktopUIControl* c) {
  auto* wall = static_cast<KestovaWall*>(c);
  QCoreApplication::processEvents();
  QPointer<fw::DesktopContainer> item = wall->Item(0);
  return {NativeOf(wall->Horz()), [item] { return item ? -int64_t(item->Left()) : int64_t(0); }};
}

fw::DesktopUIControl* TagField() {
  auto* field = new KestovaTagField;
  for (int i = 0; i < 30; ++i) field->Add(fw::New<KestovaTagFieldItem>(QStringLiteral("Tag %1").arg(i), true), true);
  return field;
}

// The program's bar, below the field, which the field then owns.
SidewaysBar TagFieldBar(fw::DesktopUIControl* c) {
  auto* field = static_cast<KestovaTagField*>(c);
  auto* bar = new fw::DesktopScrollbar;
  bar->Height(16);
  bar->AllowLiveScrolling(true);
  field->Window()->AddControl(bar);
  field->Scroller(bar);
  field->grab();
  QCoreApplication::processEvents();
  return {NativeOf(bar), [field] { return int64_t(field->ScrollPosition()); }};
}

void WideColumns(fw::DesktopListBox* list) {
  list->ColumnCount(3);
  list->ColumnWidths(QStringLiteral("300,300,300"));
  list->HasHorizontalScrollbar(true);
  for (int i = 0; i < 3; ++i)
    list->AddRow(QStringList{QStringLiteral("r%1").arg(i), QStringLiteral("b"), QStringLiteral("c")});
}

QScrollBar* HorizontalOf(QWidget* list) {
  for (QScrollBar* bar : list->findChildren<QScrollBar*>())
    if (bar->orientation() == Qt::Horizontal) return bar;
  return nullptr;
}

fw::DesktopUIControl* FrameworkList() {
  auto* list = new fw::DesktopListBox;
  WideColumns(list);
  return list;
}

SidewaysBar FrameworkListBar(fw::DesktopUIControl* c) {
  auto* list = static_cast<fw::DesktopListBox*>(c);
  list->grab();
  QCoreApplication::processEvents();
  return {HorizontalOf(list), [list] { return int64_t(list->ScrollPositionX()); }};
}

fw::DesktopUIControl* KitList() {
  auto* list = new KestovaListbox;
  list->Opening = [list] {
    list->ColumnCount(3);
    list->ColumnWidths(QStringLiteral("300,300,300"));
    list->ScrollbarHorizontal(true);
    for (int i = 0; i < 3; ++i)
      list->AddRow(QStringList{QStringLiteral("r%1").arg(i), QStringLiteral("b"), QStringLiteral("c")});
  };
  return list;
}

SidewaysBar KitListBar(fw::DesktopUIControl* c) {
  auto* list = static_cast<KestovaListbox*>(c);
  list->grab();
  QCoreApplication::processEvents();
  return {HorizontalOf(list->lbBody()), [list] { return int64_t(list->ScrollPositionX()); }};
}

fw::DesktopUIControl* Calendar() {
  auto* cal = new KestovaVuvOzodorav;
  cal->ViewMode(KestovaVuvOzodorav::CalendarViews::WeekList);
  cal->DisplayDate(fw::New<fw::DateTime>(2024, 3, 15, 10, 30));
  cal->TimeMarkerVisible(false);
  return cal;
}

// The calendar shows its bar as the user scrolls sideways.
SidewaysBar CalendarBar(fw::DesktopUIControl* c) {
  auto* cal = static_cast<KestovaVuvOzodorav*>(c);
  cal->grab();
  realinput::Wheel(cal, {100, 100}, {-120, 0});
  QCoreApplication::processEvents();
  return {NativeOf(KestovaVuvOzodoravTestAccess::HorizontalBar(*cal)),
          [cal] { return int64_t(cal->DisplayDate()->Date().toJulianDay()); }};
}

// The hosts of a horizontal framework bar or a list box's: every maker of
// one in controls/ and framework/ (a search for "new fw::DesktopScrollbar"
// and "new QScrollBar(Qt::Horizontal"), but the font picker's and the
// select group's bars, which stand upright.
const SidewaysCase kSidewaysCases[] = {
    {"DiffViewer", [] { return DiffViewer(3, 200); },
     [](fw::DesktopUIControl* c) {
       const ShownBar shown = DiffBar(c, false);
       return SidewaysBar{NativeOf(shown.bar), shown.offset};
     }},
    {"ThumbList", [] { return ThumbList(KestovaThumbList::Types::Horizontal); },
     [](fw::DesktopUIControl* c) {
       const ShownBar shown = ThumbBar(c);
       return SidewaysBar{NativeOf(shown.bar), shown.offset};
     }},
    {"ScrollableArea", [] { return ScrollableArea(800, 150); },
     [](fw::DesktopUIControl* c) {
       const ShownBar shown = AreaBar(c);
       return SidewaysBar{NativeOf(shown.bar), shown.offset};
     }},
    {"PanelSelector", [] { return PanelSelector(); },
     [](fw::DesktopUIControl* c) {
       const ShownBar shown = PanelSelectorBar(c);
       return SidewaysBar{NativeOf(shown.bar), shown.offset};
     }},
    {"Grid", WideGrid,
     [](fw::DesktopUIControl* c) {
       auto* grid = static_cast<KestovaGrid*>(c);
       QCoreApplication::processEvents();
       return SidewaysBar{NativeOf(grid->ScrollbarHorizontal()), [grid] { return -grid->ScrollPositionX(); }};
     }},
    {"TreeView", WideTree,
     [](fw::DesktopUIControl* c) {
       auto* tree = static_cast<KestovaTreeView*>(c);
       QCoreApplication::processEvents();
       tree->grab();
       tree->grab();
       fw::DesktopScrollbar* bar = tree->HorizontalScroll();
       return SidewaysBar{NativeOf(bar), [bar] { return int64_t(bar->Value()); }};
     }},
    {"Wall", WideWall, WallBar},
    {"TagField", TagField, TagFieldBar},
    {"FrameworkListBox", FrameworkList, FrameworkListBar},
    {"Listbox", KitList, KitListBar},
    {"SchedulingCalendar", Calendar, CalendarBar, true},
};

enum class Direction { OfTheProgram, OfTheWindow };
void PrintTo(Direction d, std::ostream* os) { *os << (d == Direction::OfTheProgram ? "program" : "window"); }

class RightToLeftBarTest : public kestova::test::ControlTest,
                           public ::testing::WithParamInterface<std::tuple<SidewaysCase, Direction>> {
 protected:
  void SetUp() override {
    // The program's direction is set before its windows are made, as -reverse does.
    if (std::get<1>(GetParam()) == Direction::OfTheProgram) QApplication::setLayoutDirection(Qt::RightToLeft);
    ControlTest::SetUp();
    if (std::get<1>(GetParam()) == Direction::OfTheWindow) window_->setLayoutDirection(Qt::RightToLeft);
  }
  void TearDown() override {
    ControlTest::TearDown();
    QApplication::setLayoutDirection(Qt::LeftToRight);
  }
};

TEST_P(RightToLeftBarTest, TheThumbDraggedRightScrollsTheContentRightAndBack) {
  const SidewaysCase& c = std::get<0>(GetParam());
  fw::DesktopUIControl* control = c.make();
  control->Left(kLeft);
  control->Top(kTop);
  control->Width(kWidth);
  control->Height(kHeight);
  if (auto* box = dynamic_cast<fw::DesktopContainer*>(control)) box->EmbedWithin(window_, kLeft, kTop);
  else window_->AddControl(control);
  Open();
  Advance(30);
  ASSERT_TRUE(control->isRightToLeft()) << "the control lies in a right-to-left layout";
  const SidewaysBar shown = c.show(control);
  QScrollBar* bar = shown.bar;
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(bar->isVisible()) << "the bar shows while the user scrolls";
  ASSERT_GT(bar->maximum(), bar->minimum());

  if (!c.restsAtTheMiddle) {
    // The content's left edge shown: the thumb at the bar's left end.
    bar->setValue(bar->minimum());
    QCoreApplication::processEvents();
    EXPECT_LT(ThumbCentre(bar).x(), bar->width() / 2) << "the thumb stands where the content's start does";
  }
  const int64_t start = shown.offset();
  const QPoint from = ThumbCentre(bar);
  const QPoint step(10, 0);
  realinput::DragThrough(bar, from, {from + step, from + 2 * step, from + 3 * step});
  QCoreApplication::processEvents();
  const int64_t dragged = shown.offset();
  EXPECT_GT(dragged, start) << "dragged right, the thumb shows what lies further right";
  if (!c.restsAtTheMiddle) {
    EXPECT_GT(ThumbCentre(bar).x(), from.x()) << "the thumb followed the pointer";
  }

  const QPoint back = ThumbCentre(bar);
  realinput::DragThrough(bar, back, {back - step, back - 2 * step, back - 3 * step});
  QCoreApplication::processEvents();
  EXPECT_LT(shown.offset(), dragged) << "dragged left, it shows what lies further left";
}

INSTANTIATE_TEST_SUITE_P(Controls, RightToLeftBarTest,
                         ::testing::Combine(::testing::ValuesIn(kSidewaysCases),
                                            ::testing::Values(Direction::OfTheProgram, Direction::OfTheWindow)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) == Direction::OfTheProgram ? "_ProgramRightToLeft"
                                                                                      : "_WindowRightToLeft");
                         });

INSTANTIATE_TEST_SUITE_P(Controls, BarPlaceTest,
                         ::testing::Combine(::testing::ValuesIn(kCases),
                                            ::testing::Values(Holder::Window, Holder::Container)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) == Holder::Window ? "_OnWindow" : "_InContainer");
                         });

}  // namespace
