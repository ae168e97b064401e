#pragma once
// What the tree view's input tests share: a fixture at an effective scale
// factor (the parameter) with a fresh, painted tree on an open window, a
// log of the events the tree raises, and gestures in points through the
// framework's event entry points (the pointer moves over a row before it
// presses, as a real pointer does).

#include "TreeViewControlSupport.h"

#include "tests/support/Input.h"

#include <QApplication>
#include <QPointF>
#include <QStringList>

#include <optional>

namespace treeviewtest {

class TreeInputTest : public TreeViewControlTest, public ::testing::WithParamInterface<double> {
 protected:
  void SetUp() override {
    TreeViewControlTest::SetUp();
    at_.emplace(GetParam());
    Open();
  }
  void TearDown() override {
    TreeViewControlTest::TearDown();
    at_.reset();
  }

  // A new tree at (10, 20) with n painted roots "R0" ...; the previous one
  // is closed.
  TreeProbe* Fresh(int n, int width = 400, int height = 400) {
    if (tree) tree->Close();
    tree = Add<TreeProbe>(10, 20, width, height);
    tree->ColumnCount(1);
    Roots(n);
    Paint();
    Hook();
    return tree;
  }

  static QString Name(const NodeRef& node) { return node ? node->Text() : QStringLiteral("Nil"); }
  // Every event of the tree goes to the log; the Boolean ones answer False
  // unless a test sets its own handler.
  void Hook() {
    auto note = [this](const QString& entry) { log << entry; };
    tree->MouseDown = [note](double, double) {
      note(QStringLiteral("MouseDown"));
      return false;
    };
    tree->MouseUp = [note](double, double) { note(QStringLiteral("MouseUp")); };
    tree->MouseDrag = [note](const NodeRef& n, double, double) { note("MouseDrag(" + Name(n) + ")"); };
    tree->NodeSelectionChange = [note](const NodeRef& n) { note("NodeSelectionChange(" + Name(n) + ")"); };
    tree->SelectionChanged = [note] { note(QStringLiteral("SelectionChanged")); };
    tree->NodeMultiselectionChange = [note](const NodeList& nodes) {
      note(QStringLiteral("NodeMultiselectionChange(%1)").arg(nodes.size()));
    };
    tree->NodeValueChange = [note](const NodeRef& n) { note("NodeValueChange(" + Name(n) + ")"); };
    tree->RightClick = [note](const NodeRef& n) { note("RightClick(" + Name(n) + ")"); };
    tree->ColumnResized = [note](int64_t c) { note(QStringLiteral("ColumnResized(%1)").arg(c)); };
    tree->NodeDoubleClick = [note](const NodeRef& n) { note("NodeDoubleClick(" + Name(n) + ")"); };
    tree->NodeEditBegin = [note](const NodeRef& n) { note("NodeEditBegin(" + Name(n) + ")"); };
    tree->NodeEditComplete = [note](const NodeRef& n) { note("NodeEditComplete(" + Name(n) + ")"); };
    tree->NodeEditCanceled = [note](const NodeRef& n) { note("NodeEditCanceled(" + Name(n) + ")"); };
    log.clear();
  }

  // The middle of row's text (100 points in), or of one of its icons.
  QPointF RowPoint(const NodeRef& node, double x = 100) {
    tree->layout();
    return {x, node->Bounds->Top + node->Bounds->Height / 2};
  }
  QPointF IconPoint(const NodeRef& node, KestovaTreeView::Part part) {
    const std::optional<fw::Rect> icon = tree->PartBounds(node, part);
    EXPECT_TRUE(icon.has_value()) << Name(node).toStdString();
    if (!icon) return {};
    return {node->Bounds->Left + icon->Left + icon->Width / 2, node->Bounds->Top + icon->Top + icon->Height / 2};
  }

  void Hover(QPointF p) { testinput::Hover(tree, p); }
  // Moves over p, then presses and releases at `to` (p when not given);
  // the modifiers hold for both.
  void Click(QPointF p, Qt::KeyboardModifiers mods = Qt::NoModifier, std::optional<QPointF> to = {}) {
    Hover(p);
    testinput::Modifiers held(mods);
    testinput::Press(tree, p);
    testinput::Release(tree, to.value_or(p));
  }
  void Click(const NodeRef& node, Qt::KeyboardModifiers mods = Qt::NoModifier) { Click(RowPoint(node), mods); }
  // Press at from, drag through the steps, release at the last one.
  void DragThrough(QPointF from, std::initializer_list<QPointF> steps) {
    Hover(from);
    testinput::Press(tree, from);
    QPointF last = from;
    for (QPointF p : steps) {
      testinput::Drag(tree, p);
      last = p;
    }
    testinput::Release(tree, last);
  }

  QStringList Texts(const NodeList& nodes) const { return treeviewtest::Texts(nodes); }
  // The display indices of the selected rows.
  std::vector<int> SelectedRows() {
    std::vector<int> rows;
    for (int i = 0; i < int(tree->flattenedNodeList_.size()); ++i)
      if (tree->flattenedNodeList_[size_t(i)]->Selected()) rows.push_back(i);
    return rows;
  }

  QStringList log;
  std::optional<kestova::test::EffectiveScale> at_;
};

}  // namespace treeviewtest
