// Gestures through the controls' real event path (Qt's mouse and key events
// sent to a shown control), timed per gesture: the times to compare between
// two builds, alternated on one core, as the rows a change of the press,
// drag and release paths touches.
//
// BM_GridRowDragGesture: a row of a 10,000-row grid pressed, held past the
// drag's hold, carried ten rows down (or back up) and released: MoveRow and
// RowDrop included, the paints after each step left to the next paint.
//
// BM_GridKeyDown: the down arrow pressed and released on a 10,000-row grid
// (the cursor row moved, the view kept on it), alternating with the up
// arrow so the cursor stays among the first rows.
//
// BM_TreeViewDrop: the release of a node dragged by its reorder handle into
// the lower third of another row among the children of a root of 10,000
// (the tree finding the node it still holds, DoDrop and the gesture's end),
// timed as the thread's processor time of the release alone: the hover,
// press and drag steps before it (each step paints the tree at once, so a
// thousand rounds) and the display order taken after it are left out. Each
// round moves the node back, and checks (untimed) that it dropped once and
// where.
//
// BM_ListBoxPress: a press and release on a row of a framework list box of
// 100,000 rows (the row under the press found and selected; each round
// checks that the row selected, alone, is the one drawn under the press).

#include "bench/support/BenchMain.h"
#include "bench/support/BenchRatio.h"
#include "bench/support/ShownGrid.h"
#include "controls/grid/KestovaGrid.h"
#include "controls/treeview/KestovaTreeView.h"
#include "framework/core/Clock.h"
#include "framework/core/System.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopWindow.h"

#include <QApplication>
#include <QtGlobal>
#include <QKeyEvent>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

// The offscreen platform says on every activation that it cannot raise a
// window; nothing else of the run goes to the console either way.
const kestova::bench::Setup quiet([] { qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {}); });

void sendMouse(QWidget* w, QEvent::Type type, QPointF at, Qt::MouseButtons held) {
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent e(type, at, w->mapToGlobal(at), button, held, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

void sendKey(QWidget* w, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
  QApplication::sendEvent(w, &release);
}

struct ClockScope {
  std::shared_ptr<fw::FakeClock> clock = std::make_shared<fw::FakeClock>();
  std::shared_ptr<fw::Clock> previous = fw::System::SetClock(clock);
  ~ClockScope() { fw::System::SetClock(previous); }
};

// A shown grid of n rows, its first paint done.
KestovaGrid* shownGrid(fw::DesktopWindow* window, int n) {
  KestovaGrid* grid = kestova::bench::ShownGrid(window, n);
  QApplication::processEvents();
  return grid;
}

// A tree whose display order is taken as its next paint takes it.
class DropTree : public KestovaTreeView {
 public:
  using KestovaTreeView::takeLayout;
};

// The middle of the row shown at slot k (0 the first below the header).
QPointF rowPoint(const KestovaGrid* grid, int k) {
  return {200.0, double(grid->HeaderHeight()) + (k + 0.5) * double(grid->RowHeight())};
}


}  // namespace

static void BM_GridRowDragGesture(benchmark::State& state) {
  ClockScope time;
  fw::DesktopWindow window;
  KestovaGrid* grid = shownGrid(&window, 10000);
  grid->DragReorderRows(true);
  int64_t drops = 0;
  grid->RowDrop = [&](int64_t, int64_t) { ++drops; };
  bool down = true;
  for (auto _ : state) {
    // A press on the selected row drags nothing: each gesture starts unselected.
    grid->DeselectAllRows();
    const int from = down ? 2 : 12, to = down ? 12 : 2;
    sendMouse(grid, QEvent::MouseButtonPress, rowPoint(grid, from), Qt::LeftButton);
    time.clock->Advance(1000);  // past the hold that starts a row drag
    for (int k = 1; k <= 10; ++k)
      sendMouse(grid, QEvent::MouseMove, rowPoint(grid, from + (to - from) * k / 10), Qt::LeftButton);
    sendMouse(grid, QEvent::MouseButtonRelease, rowPoint(grid, to), Qt::NoButton);
    down = !down;
  }
  if (drops != int64_t(state.iterations())) state.SkipWithError("a gesture dropped no row");
}
BENCHMARK(BM_GridRowDragGesture)->Unit(benchmark::kMicrosecond);

static void BM_GridKeyDown(benchmark::State& state) {
  ClockScope time;
  fw::DesktopWindow window;
  KestovaGrid* grid = shownGrid(&window, 10000);
  grid->SetFocus();
  grid->CursorIndex(5);
  bool down = true;
  for (auto _ : state) {
    sendKey(grid, down ? Qt::Key_Down : Qt::Key_Up);
    down = !down;
  }
  if (grid->CursorIndex() != (down ? 5 : 6)) state.SkipWithError("the arrows moved no cursor");
}
BENCHMARK(BM_GridKeyDown)->Unit(benchmark::kMicrosecond);

static void BM_TreeViewDrop(benchmark::State& state) {
  ClockScope time;
  fw::DesktopWindow window;
  window.Width(440);
  window.Height(440);
  auto* tree = new DropTree;
  tree->Width(400);
  tree->Height(400);
  tree->ColumnCount(1);
  window.AddControl(tree);
  window.Show();
  auto root = fw::New<KestovaTreeViewNode>(QStringLiteral("Root"), true, nullptr, fw::Variant(-1), false, true, true,
                                           0, false, false, false);
  tree->AddNode(nullptr, root);
  std::vector<KestovaTreeViewNode::NodeRef> children;
  for (int i = 0; i < 10000; ++i) {
    auto node = fw::New<KestovaTreeViewNode>(QStringLiteral("Node %1").arg(i), false, nullptr, fw::Variant(i), false,
                                             true, true, 0, false, false, false);
    node->CanReorder(true);
    tree->AddNode(root, node);
    children.push_back(node);
  }
  QApplication::processEvents();
  int64_t drops = 0;
  tree->NodeDrop = [&](const KestovaTreeViewNode::NodeRef&, const KestovaTreeViewNode::NodeRef&,
                       KestovaTreeView::DropPositions) {
    ++drops;
    return false;
  };
  // Where a part of a painted row lies, in the tree's points.
  const auto partPoint = [&](const KestovaTreeViewNode::NodeRef& node, KestovaTreeView::Part part) {
    const std::optional<fw::Rect> r = tree->PartBounds(node, part);
    const fw::Rect& row = *node->Bounds;
    return r ? QPointF(row.Left + r->Left + r->Width / 2, row.Top + r->Top + r->Height / 2) : QPointF();
  };
  bool forth = true;
  int64_t rounds = 0;
  for (auto _ : state) {
    // Node 3 into the lower third of node 9's row (after it), then back
    // after node 2.
    const auto& target = children[forth ? 9 : 2];
    const QPointF handle = partPoint(children[3], KestovaTreeView::Part::ReorderHandle);
    const QPointF onto(handle.x(), target->Bounds->Top + target->Bounds->Height * 5 / 6);
    sendMouse(tree, QEvent::MouseMove, handle, Qt::NoButton);
    sendMouse(tree, QEvent::MouseButtonPress, handle, Qt::LeftButton);
    sendMouse(tree, QEvent::MouseMove, handle + QPointF(0, 6), Qt::LeftButton);
    sendMouse(tree, QEvent::MouseMove, onto, Qt::LeftButton);
    const double start = kestova::bench::ThreadSeconds();
    sendMouse(tree, QEvent::MouseButtonRelease, onto, Qt::NoButton);
    state.SetIterationTime(kestova::bench::ThreadSeconds() - start);
    time.clock->Advance(1000);  // no double click
    tree->takeLayout();  // the new display order, as the next paint takes it
    // Each release dropped once, node 3 landing after node 9 (the tenth
    // place) or back after node 2 (the fourth).
    if (drops != ++rounds || root->Nodes[forth ? 9 : 3] != children[3]) {
      state.SkipWithError("a release dropped no node where it was dragged");
      break;
    }
    forth = !forth;
  }
}
BENCHMARK(BM_TreeViewDrop)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(1000);

static void BM_ListBoxPress(benchmark::State& state) {
  ClockScope time;
  fw::DesktopWindow window;
  window.Width(440);
  window.Height(640);
  auto* list = new fw::DesktopListBox;
  list->Width(400);
  list->Height(600);
  list->ColumnCount(2);
  window.AddControl(list);
  window.Show();
  for (int i = 0; i < 100000; ++i) list->AddRow({QString::number(i), QStringLiteral("second")});
  QApplication::processEvents();
  // The rows drawn under the two presses, by their text: each press must
  // select that row and it alone.
  const auto drawnAt = [&](double y) {
    for (int64_t row = 0; row < list->RowCount(); ++row) {
      const fw::Rect r = list->CellBoundsAt(row, 0);
      if (y >= r.Top && y < r.Top + r.Height) return list->CellTextAt(row, 0);
    }
    return QString();
  };
  const QString rows[2] = {drawnAt(30), drawnAt(90)};
  if (rows[0].isEmpty() || rows[1].isEmpty() || rows[0] == rows[1]) state.SkipWithError("no two rows drawn at 30 and 90");
  bool first = true;
  for (auto _ : state) {
    const QPointF at(100, first ? 30 : 90);
    sendMouse(list, QEvent::MouseButtonPress, at, Qt::LeftButton);
    sendMouse(list, QEvent::MouseButtonRelease, at, Qt::NoButton);
    time.clock->Advance(1000);  // no double click
    const int64_t selected = list->SelectedRowIndex();
    if (selected < 0 || list->SelectedRowCount() != 1 || list->CellTextAt(selected, 0) != rows[first ? 0 : 1])
      state.SkipWithError("a press selected another row than the one drawn under it");
    first = !first;
  }
}
BENCHMARK(BM_ListBoxPress)->Unit(benchmark::kMicrosecond);
