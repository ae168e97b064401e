// Where the controls that place their own scroll bars show them: on their
// own edges wherever they stand (away from their parent's corner, on a
// window or inside a container at an offset), visible, with the bar's own
// pixels there, and a real drag on the thumb scrolls the control. A bar
// that hides a while after the scrolling (or after the pointer left it)
// stays under a thumb held still past that delay, and the drag goes on;
// after the release it hides as before. The program runs at scale 1 and
// again at 2.

#include "controls/containers/KestovaScrollableArea.h"
#include "controls/diffviewer/KestovaProDiffViewer.h"
#include "controls/grid/KestovaGrid.h"
#include "controls/grid/KestovaGridColumn.h"
#include "controls/grid/KestovaGridRow.h"
#include "controls/panelselector/KestovaPanelSelector.h"
#include "controls/panelselector/KestovaPanelSelectorItem.h"
#include "controls/selectgroup/KestovaSelectGroup.h"
#include "controls/selectgroup/KestovaSelectGroupItem.h"
#include "controls/thumblist/KestovaThumbList.h"
#include "controls/thumblist/KestovaThumbListItem.h"
#include "controls/treeview/KestovaTreeView.h"
#include "controls/treeview/KestovaTreeViewNode.h"
#include "framework/core/Thread.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopScrollbar.h"

#include "tests/support/ControlTest.h"
#include "tests/support/RealInput.h"
#include "tests/support/ScrollbarThumb.h"

#include <QCoreApplication>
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

INSTANTIATE_TEST_SUITE_P(Controls, BarPlaceTest,
                         ::testing::Combine(::testing::ValuesIn(kCases),
                                            ::testing::Values(Holder::Window, Holder::Container)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) == Holder::Window ? "_OnWindow" : "_InContainer");
                         });

}  // namespace
