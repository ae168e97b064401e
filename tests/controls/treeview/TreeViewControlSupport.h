#pragma once
// What the tree view control tests share: a probe that opens the control's
// inner operations and counts its paints, and a fixture that places it on
// an open window at an effective scale factor of 1 (a test that renders at
// another scale says so), with a few tree builders.

#include "TreeViewTestSupport.h"

#include "controls/treeview/KestovaTreeView.h"
#include "framework/core/Truncate.h"
#include "framework/ui/DesktopScrollbar.h"
#include "tests/support/ControlTest.h"

#include <QApplication>
#include <QImage>

#include <functional>
#include <optional>

namespace treeviewtest {

class TreeProbe : public KestovaTreeView {
 public:
  using KestovaTreeView::childOffset_;
  using KestovaTreeView::colWidth_;
  using KestovaTreeView::DoDeselectAll;
  using KestovaTreeView::dragColumnIndex_;
  using KestovaTreeView::flattenedNodeList_;
  using KestovaTreeView::GetSelBounds;
  using KestovaTreeView::GetTotalColWidths;
  using KestovaTreeView::guardHorizontal_;
  using KestovaTreeView::guardVertical_;
  using KestovaTreeView::Hit;
  using KestovaTreeView::hovered_;
  using KestovaTreeView::Invalidate;
  using KestovaTreeView::InvalidateAll;
  using KestovaTreeView::isOverColumnBoundary;
  using KestovaTreeView::iterationIndex_;
  using KestovaTreeView::layout;
  using KestovaTreeView::MultiselectNotify;
  using KestovaTreeView::onMouseWheel;
  using KestovaTreeView::refreshPics_;
  using KestovaTreeView::ScrollChange;
  using KestovaTreeView::SelectByIndex;
  using KestovaTreeView::selectChildren;
  using KestovaTreeView::SelectRange;
  using KestovaTreeView::UpdateScrollbar;
  // The drawing.
  using KestovaTreeView::childTab_;
  using KestovaTreeView::childTabBottom_;
  using KestovaTreeView::childTabBottomHover_;
  using KestovaTreeView::childTabBottomSel_;
  using KestovaTreeView::childTabHover_;
  using KestovaTreeView::childTabSel_;
  using KestovaTreeView::DoDrop;
  using KestovaTreeView::dragStartX_;
  using KestovaTreeView::dragStartY_;
  using KestovaTreeView::DrawChildTab;
  using KestovaTreeView::DrawChildTabBottom;
  using KestovaTreeView::DrawChildTabBottomHover;
  using KestovaTreeView::DrawChildTabBottomSelected;
  using KestovaTreeView::DrawChildTabHover;
  using KestovaTreeView::DrawChildTabSelected;
  using KestovaTreeView::DrawDropZone;
  using KestovaTreeView::DrawGradient;
  using KestovaTreeView::DrawHeader;
  using KestovaTreeView::DrawNode;
  using KestovaTreeView::DrawNotification;
  using KestovaTreeView::lastDragX_;
  using KestovaTreeView::lastDragY_;
  using KestovaTreeView::lastEditNode_;
  using KestovaTreeView::lastSel_;
  using KestovaTreeView::LoadPictures;
  using KestovaTreeView::dragItem_;
  using KestovaTreeView::pressed_;
  using KestovaTreeView::Repaint;
  using KestovaTreeView::rowsRendered_;
  using KestovaTreeView::partAt;
  using KestovaTreeView::Probe;

  // On a part of the hovered row, the pointer taken in the row's
  // coordinates as a release finds it.
  bool isOnCheck(int64_t x, int64_t y) const { return isOn(Part::CheckBox, x, y); }
  bool isOnExpand(int64_t x, int64_t y) const { return isOn(Part::Expander, x, y); }
  bool isOnRemove(int64_t x, int64_t y) const { return isOn(Part::RemoveButton, x, y); }
  bool isOnReorder(int64_t x, int64_t y) const { return isOn(Part::ReorderHandle, x, y); }

  // The parts of node's main cell where DrawNode(node, indentation, ...,
  // width, False, 0) draws them, relative to the row (points).
  struct DrawnCell {
    std::optional<fw::Rect> expand, check, remove, drag, editor;
  };
  DrawnCell DrawnParts(const NodeRef& node, int64_t indentation, int64_t width) const {
    const double s = ScaleFactor() > 0 ? ScaleFactor() : 1;
    const int64_t W = fw::TruncToInt64(double(width) * s), H = fw::TruncToInt64(double(RowHeight()) * s);
    const CellParts c = cellParts(*node, indentation, W, H, false);
    const auto of = [](const std::optional<Slot>& slot) -> std::optional<fw::Rect> {
      if (!slot) return std::nullopt;
      return slot->bounds;
    };
    return {of(c.expander), of(c.checkBox), of(c.removeButton), of(c.reorderHandle), c.text};
  }

  int paints = 0;
  // The tree's own requests made only while LockUpdate is False.
  int refreshRequests = 0;

 protected:
  bool isOn(Part part, int64_t x, int64_t y) const { return partAt(hovered_.node, double(x), double(y)).part == part; }
  void refreshUnlessLocked() override {
    ++refreshRequests;
    KestovaTreeView::refreshUnlessLocked();
  }
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override {
    ++paints;
    KestovaTreeView::onPaint(g, areas);
  }
};

class TreeViewControlTest : public kestova::test::ControlTest {
 protected:
  // The tree at (10, 20), opened with its window.
  TreeProbe* Make(int width = 400, int height = 400) {
    tree = Add<TreeProbe>(10, 20, width, height);
    Open();
    return tree;
  }
  // n roots "R0" .. "R<n-1>", added under one lock.
  void Roots(int n) {
    tree->LockUpdate(true);
    for (int i = 0; i < n; ++i) tree->AddNode(Node(QStringLiteral("R%1").arg(i)));
    tree->LockUpdate(false);
  }
  // A paint at the current scale factor: the display order and the bars
  // follow it.
  QImage Paint() { return tree->grab().toImage(); }
  // Until what was set before shows: the tree's paint, the bars its work
  // after the paint updates and the paint of the tree under them, each
  // served in a pass of the loop of its own. Settled once two passes in a
  // row paint nothing.
  void Settle() {
    for (int quiet = 0, pass = 0; quiet < 2 && pass < 200; ++pass) {
      const int before = tree->paints;
      QApplication::processEvents();
      quiet = tree->paints == before ? quiet + 1 : 0;
    }
  }
  // Whether change leads to a paint (a repaint request served).
  bool Repaints(const std::function<void()>& change) {
    Settle();
    tree->paints = 0;
    change();
    QApplication::processEvents();
    return tree->paints > 0;
  }

  kestova::test::EffectiveScale scale_{1.0};
  TreeProbe* tree = nullptr;
};

}  // namespace treeviewtest
