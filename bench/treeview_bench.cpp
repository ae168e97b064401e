// The tree view model's cost grows with its tree: the display order of an
// expanded tree of 100,000 nodes over one of 10,000 (flattenNodes, what
// every paint does first), and loading the JSON form of the same two trees
// (FromJSON). Each ratio is measured side by side: both sizes in every
// round, the counter ratio the median of the rounds' ratios. Both are about
// 10; a display order that inserted each node's children into the middle
// of the growing list would give about 100 for the first.
//
// The row under the pointer (GetNodeFromXY, asked on every pointer move) at
// the last of 100,000 displayed rows over at row 0: about 1, since rows are
// uniform and the row is found by arithmetic; a walk of the rows would give
// about 100,000.
//
// The drawing, each pair side by side in one run:
// - expanding a root of 100,000 children and painting, over one of 10,000:
//   at most about 10 (the display order and the rows' places are linear,
//   the rest of a paint is not; only the rows in view are drawn);
// - a hover change among the children of a root of 10,000 over one of
//   1,000, at scale factor 2: about 1, since the hovered rows are drawn
//   alone (drawing the root's whole subtree would give about 10);
// - a paint with every row picture dropped of a 100,000-node expanded tree
//   scrolled to its bottom over one at its top: about 1 (the rows in view,
//   never their top-level ancestors' subtrees).
//
// The pointer: moving it from row to row (the framework's move hook, the
// hit test, the two rows' pictures dropped, and the paint), among the
// children of a root of 10,000 over one of 1,000, at scale factor 2: about
// 1; dropping every row picture on a move would give about 10.

#include "bench/support/BenchMain.h"
#include "bench/support/BenchRatio.h"
#include "bench/support/BenchScale.h"
#include "controls/treeview/KestovaTreeView.h"
#include "controls/treeview/KestovaTreeViewModel.h"
#include "framework/values/JSONItem.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <memory>
#include <vector>

namespace {

using kestova::bench::Median;
using kestova::bench::ThreadSeconds;

class BenchTree : public KestovaTreeViewModel {
 public:
  using KestovaTreeViewModel::flattenNodes;
  void UpdateProperty(const fw::Variant&, const QString&) override {}
  void UpdatePropertyMultiple(const QString&, const fw::Variant&, const fw::Variant&) override {}

 protected:
  void refreshUnlessLocked() override {}
};

// `count` expanded nodes, ten children to a node, in ten roots.
std::unique_ptr<BenchTree> treeOf(int count) {
  auto tree = std::make_unique<BenchTree>();
  std::vector<KestovaTreeViewNode::NodeRef> nodes;
  nodes.reserve(size_t(count));
  for (int i = 0; i < count; ++i) {
    auto node = fw::New<KestovaTreeViewNode>(QStringLiteral("Node %1").arg(i), true, nullptr, fw::Variant(i), false,
                                             true, true, 0, false, false, false);
    node->AddColumn(QStringLiteral("column"));
    tree->AddNode(i < 10 ? nullptr : nodes[size_t(i / 10 - 1)], node);
    nodes.push_back(node);
  }
  return tree;
}

// The middle of a painted node's row.
struct NodeRefPoint {
  explicit NodeRefPoint(const KestovaTreeViewNode::NodeRef& node)
      : y(int64_t(node->Bounds->Top + node->Bounds->Height / 2)) {}
  int64_t y;
};

template <typename Work>
double timeCall(Work&& work) {
  const double start = ThreadSeconds();
  work();
  return ThreadSeconds() - start;
}

void BM_TreeViewFlattenSizeRatio(benchmark::State& state) {
  const auto large = treeOf(100000), small = treeOf(10000);
  std::vector<double> ratios;
  for (auto _ : state) {
    const double l = timeCall([&] { benchmark::DoNotOptimize(large->flattenNodes(false)); });
    const double s = timeCall([&] { benchmark::DoNotOptimize(small->flattenNodes(false)); });
    ratios.push_back(l / s);
  }
  state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_TreeViewFlattenSizeRatio)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_TreeViewFromJSONSizeRatio(benchmark::State& state) {
  const fw::Ref<fw::JSONItem> large = treeOf(100000)->ToJSON(nullptr), small = treeOf(10000)->ToJSON(nullptr);
  std::vector<double> ratios;
  for (auto _ : state) {
    // Fresh trees each round; freeing them stays out of the ratio.
    BenchTree intoLarge, intoSmall;
    const double l = timeCall([&] { intoLarge.FromJSON(large, nullptr); });
    const double s = timeCall([&] { intoSmall.FromJSON(small, nullptr); });
    ratios.push_back(l / s);
  }
  state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_TreeViewFromJSONSizeRatio)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// A painted 300 x 400 tree of `count` roots, scrolled to its end or not.
std::unique_ptr<KestovaTreeView> paintedTree(int count, bool atEnd) {
  auto tree = std::make_unique<KestovaTreeView>();
  tree->Width(300);
  tree->Height(400);
  tree->LockUpdate(true);
  for (int i = 0; i < count; ++i)
    tree->AddNode(fw::New<KestovaTreeViewNode>(QStringLiteral("Row %1").arg(i), false, nullptr, fw::Variant(), false,
                                               false, true, 0, false, false, false));
  tree->grab();  // the display order is taken at a paint
  if (atEnd) tree->ScrollPosition(tree->ScrollMax());
  tree->grab();
  return tree;
}

void BM_TreeViewNodeFromXYRowRatio(benchmark::State& state) {
  constexpr int kRows = 100000;
  constexpr int kCalls = 10000;
  const auto last = paintedTree(kRows, true), first = paintedTree(kRows, false);
  // A point inside each row, below the header band.
  const NodeRefPoint lastRow{last->Node(kRows - 1)}, firstRow{first->Node(0)};
  std::vector<double> ratios;
  for (auto _ : state) {
    const double l = timeCall([&] {
      for (int i = 0; i < kCalls; ++i) benchmark::DoNotOptimize(last->GetNodeFromXY(10, lastRow.y));
    });
    const double s = timeCall([&] {
      for (int i = 0; i < kCalls; ++i) benchmark::DoNotOptimize(first->GetNodeFromXY(10, firstRow.y));
    });
    ratios.push_back(l / s);
  }
  if (last->GetNodeFromXY(10, lastRow.y) != last->Node(kRows - 1)) state.SkipWithError("the last row was not hit");
  state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_TreeViewNodeFromXYRowRatio)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// A tree view whose row drawing the benchmarks reach.
class DrawnTree : public KestovaTreeView {
 public:
  using KestovaTreeView::hovered_;
  using KestovaTreeView::Invalidate;
  using KestovaTreeView::InvalidateAll;
  using KestovaTreeView::onMouseMove;
  using KestovaTreeView::rowsRendered_;

  DrawnTree() {
    Width(300);
    Height(400);
    ColumnCount(1);
  }
  // One paint of the whole control.
  void PaintOnce() {
    QImage image(int(Width() * ScaleFactor()), int(Height() * ScaleFactor()), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ScaleFactor());
    QPainter p(&image);
    render(&p);
  }
};

KestovaTreeViewNode::NodeRef plainNode(int i) {
  return fw::New<KestovaTreeViewNode>(QStringLiteral("Node %1").arg(i), false, nullptr, fw::Variant(), false, false,
                                      true, 0, false, false, false);
}

// A tree of one root with `children` children, collapsed, painted once.
std::unique_ptr<DrawnTree> rootWith(int children) {
  auto tree = std::make_unique<DrawnTree>();
  tree->LockUpdate(true);
  const auto root = plainNode(-1);
  tree->AddNode(root);
  for (int i = 0; i < children; ++i) tree->AddNode(root, plainNode(i));
  tree->PaintOnce();
  return tree;
}

void BM_TreeViewExpandPaintSizeRatio(benchmark::State& state) {
  const auto large = rootWith(100000), small = rootWith(10000);
  const auto expandAndPaint = [](DrawnTree& tree) {
    return timeCall([&] {
      tree.ExpandNode(tree.Nodes[0]);
      tree.PaintOnce();
    });
  };
  std::vector<double> ratios;
  for (auto _ : state) {
    const double l = expandAndPaint(*large), s = expandAndPaint(*small);
    ratios.push_back(l / s);
    for (DrawnTree* tree : {large.get(), small.get()}) {
      tree->CollapseNode(tree->Nodes[0]);
      tree->PaintOnce();
    }
  }
  state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_TreeViewExpandPaintSizeRatio)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_TreeViewHoverSizeRatio(benchmark::State& state) {
  kestova::bench::EffectiveScale at(2);
  const auto large = rootWith(10000), small = rootWith(1000);
  for (DrawnTree* tree : {large.get(), small.get()}) {
    tree->ExpandNode(tree->Nodes[0]);
    tree->PaintOnce();
  }
  // The hover moves between two children in view, as a pointer does.
  const auto hover = [](DrawnTree& tree, int child) {
    return timeCall([&] {
      const auto next = tree.Nodes[0]->Nodes[size_t(child)];
      tree.Invalidate(tree.hovered_.node, false);
      tree.hovered_ = {next, KestovaTreeView::Part::Row};
      tree.Invalidate(next, false);
      tree.PaintOnce();
    });
  };
  std::vector<double> ratios;
  int child = 0;
  for (auto _ : state) {
    child = (child + 1) % 5;
    const double l = hover(*large, child), s = hover(*small, child);
    ratios.push_back(l / s);
  }
  state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_TreeViewHoverSizeRatio)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_TreeViewPointerMoveSizeRatio(benchmark::State& state) {
  kestova::bench::EffectiveScale at(2);
  const auto large = rootWith(10000), small = rootWith(1000);
  for (DrawnTree* tree : {large.get(), small.get()}) {
    tree->ExpandNode(tree->Nodes[0]);
    tree->LockUpdate(false);
    tree->PaintOnce();
  }
  const auto move = [](DrawnTree& tree, int child) {
    const NodeRefPoint at{tree.Nodes[0]->Nodes[size_t(child)]};
    return timeCall([&] {
      tree.onMouseMove(100, double(at.y));
      tree.PaintOnce();
    });
  };
  std::vector<double> ratios;
  int child = 0;
  for (auto _ : state) {
    child = (child + 1) % 5;
    const double l = move(*large, child), s = move(*small, child);
    ratios.push_back(l / s);
  }
  if (large->hovered_.node != large->Nodes[0]->Nodes[size_t(child)]) state.SkipWithError("the row was not hovered");
  state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_TreeViewPointerMoveSizeRatio)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// `count` nodes, ten children to a node, in ten roots, all expanded.
std::unique_ptr<DrawnTree> expandedTree(int count) {
  auto tree = std::make_unique<DrawnTree>();
  tree->LockUpdate(true);
  std::vector<KestovaTreeViewNode::NodeRef> nodes;
  nodes.reserve(size_t(count));
  for (int i = 0; i < count; ++i) {
    auto node = plainNode(i);
    node->Expanded(true);
    tree->AddNode(i < 10 ? nullptr : nodes[size_t(i / 10 - 1)], node);
    nodes.push_back(node);
  }
  tree->PaintOnce();
  return tree;
}

void BM_TreeViewScrolledPaintRatio(benchmark::State& state) {
  const auto bottom = expandedTree(100000), top = expandedTree(100000);
  bottom->ScrollPosition(bottom->ScrollMax());
  bottom->PaintOnce();
  const auto paint = [](DrawnTree& tree) {
    tree.InvalidateAll(false);
    return timeCall([&] { tree.PaintOnce(); });
  };
  std::vector<double> ratios;
  int64_t rendered = 0;
  for (auto _ : state) {
    const int64_t before = bottom->rowsRendered_;
    const double b = paint(*bottom);
    rendered = bottom->rowsRendered_ - before;
    const double t = paint(*top);
    ratios.push_back(b / t);
  }
  state.counters["ratio"] = Median(ratios);
  state.counters["rows"] = double(rendered);
}
BENCHMARK(BM_TreeViewScrolledPaintRatio)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
