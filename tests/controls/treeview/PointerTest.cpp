// The tree view's pointer: the events of each gesture in order, the click
// and drag distances, the zones of a row judged at the release, selection
// by Control and Shift, column edges, hover, and a release that always ends
// its gesture.

#include "TreeViewInputSupport.h"

#include "framework/core/System.h"
#include "framework/ui/DesktopMenuItem.h"
#include "tests/support/Menus.h"

#include <functional>

namespace {

using namespace treeviewtest;
using testinput::Modifiers;

class PointerTest : public TreeInputTest {};

// The gestures capture the fixture, not a tree: tree->Nodes[1] is looked up when the gesture runs,
// after Fresh(3), and not while the table is being built.
struct OrderCase {
  const char* name;
  std::function<void()> gesture;
  QStringList expected;
};

TEST_P(PointerTest, EachGestureRaisesItsEventsInOrder) {
  // What a left press on a row raises before the release adds its own events. The press empties
  // the selection, hence the Nil. The column edge cases do without this list, because a press on
  // an edge raises MouseDown alone.
  const QStringList press = {"MouseDown", "NodeSelectionChange(Nil)", "SelectionChanged"};
  const OrderCase cases[] = {
      {"plain click", [&] { Click(tree->Nodes[1]); },
       press + QStringList{"NodeSelectionChange(R1)", "SelectionChanged", "MouseUp"}},
      {"multiselect click",
       [&] {
         // With MultiSelect the release reports through NodeMultiselectionChange, while the press
         // still clears with NodeSelectionChange(Nil).
         tree->MultiSelect(true);
         Click(tree->Nodes[1]);
       },
       press + QStringList{"NodeMultiselectionChange(1)", "SelectionChanged", "MouseUp"}},
      {"check box",
       [&] {
         tree->Nodes[1]->CanCheck(true);
         Paint();
         // The release over the box changes the value instead of selecting the row. The press has
         // already emptied the selection, so no node is left selected.
         Click(IconPoint(tree->Nodes[1], KestovaTreeView::Part::CheckBox));
         EXPECT_TRUE(tree->Nodes[1]->Checked());
         EXPECT_TRUE(tree->SelectedNodes().empty());
       },
       press + QStringList{"NodeValueChange(R1)", "MouseUp"}},
      {"remove button without a handler",
       [&] {
         Click(IconPoint(tree->Nodes[1], KestovaTreeView::Part::RemoveButton));
         EXPECT_EQ(tree->Nodes.size(), 3u);
       },
       press + QStringList{"MouseUp"}},
      {"expander without a handler",
       [&] {
         tree->AddNode(tree->Nodes[1], Node(QStringLiteral("C")));
         Paint();
         Click(IconPoint(tree->Nodes[1], KestovaTreeView::Part::Expander));
         // Without a handler the click neither opens the row nor selects it, although R1 has a
         // child to show.
         EXPECT_FALSE(tree->Nodes[1]->Expanded());
       },
       press + QStringList{"MouseUp"}},
      {"right click over a row",
       [&] {
         tree->Nodes[0]->Selected(true);
         Hover(RowPoint(tree->Nodes[1]));
         testinput::Click(tree, RowPoint(tree->Nodes[1]), Qt::RightButton);
         EXPECT_TRUE(tree->Nodes[0]->Selected());
       },
       {"RightClick(R1)"}},
      {"right click over empty space",
       [&] {
         Hover({100, 300});
         testinput::Click(tree, {100, 300}, Qt::RightButton);
       },
       {"RightClick(Nil)"}},
      {"double click that edits",
       [&] {
         tree->Nodes[1]->CanEdit(true);
         tree->Nodes[1]->CanExpand(true);
         Click(tree->Nodes[1]);
         // DoubleClick takes the place of the second press and needs its own Release. That is why
         // press appears twice in the expected list, the second time clearing the R1 that the
         // first click selected. R1 may both edit and expand here, and editing wins.
         testinput::DoubleClick(tree, RowPoint(tree->Nodes[1]));
         testinput::Release(tree, RowPoint(tree->Nodes[1]));
         EXPECT_TRUE(tree->Editor()->Visible());
         EXPECT_FALSE(tree->Nodes[1]->Expanded());
       },
       press + QStringList{"NodeSelectionChange(R1)", "SelectionChanged", "MouseUp"} + press +
           QStringList{"NodeEditBegin(R1)", "NodeSelectionChange(R1)", "SelectionChanged", "MouseUp"}},
      {"double click on a plain row",
       [&] {
         Click(tree->Nodes[1]);
         testinput::DoubleClick(tree, RowPoint(tree->Nodes[1]));
         testinput::Release(tree, RowPoint(tree->Nodes[1]));
       },
       press + QStringList{"NodeSelectionChange(R1)", "SelectionChanged", "MouseUp"} + press +
           QStringList{"NodeDoubleClick(R1)", "NodeSelectionChange(R1)", "SelectionChanged", "MouseUp"}},
      {"column edge pressed and released in place",
       [&] {
         tree->AllowColumnResize(true);
         tree->ColumnCount(2);
         tree->ColumnWidths(QStringLiteral("200\t200"));
         Paint();
         // 197 is 3 points short of the edge at 200 and still grabs it. ColumnResized is raised
         // even though the width stays the same.
         Click(QPointF(197, 40));
         EXPECT_EQ(tree->ColumnWidth(0), 200);
       },
       {"MouseDown", "ColumnResized(0)", "MouseUp"}},
      {"column edge dragged below the minimum",
       [&] {
         tree->AllowColumnResize(true);
         tree->ColumnCount(2);
         tree->ColumnWidths(QStringLiteral("200\t200"));
         Paint();
         // A step of -197 would leave 200 - 197 = 3 points, so the width is held at 20.
         DragThrough({197, 40}, {{0, 40}});
         EXPECT_EQ(tree->ColumnWidth(0), 20);
       },
       {"MouseDown", "ColumnResized(0)", "MouseUp"}},
  };
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases leave settings behind, such as MultiSelect, CanCheck or the column widths, so each
    // one starts from Fresh(3). The whole log is compared: an extra event fails a case just as a
    // missing one does.
    Fresh(3);
    c.gesture();
    EXPECT_EQ(log, c.expected);
  }
}

TEST_P(PointerTest, AReleaseUnderHalfARowFromThePressIsAClick) {
  Fresh(3);
  const QPointF p = RowPoint(tree->Nodes[1]);
  // The third argument is the point of release. Half of a 29 point row is 14.5, so 14 points are
  // still a click, sideways or upwards, and the 15 further down are not.
  Click(p, Qt::NoModifier, p + QPointF(14, 0));
  EXPECT_TRUE(tree->Nodes[1]->Selected());
  Click(p, Qt::NoModifier, p + QPointF(0, -14));
  // The second press cleared R1 first, so finding it selected shows that this release counted; it
  // is no leftover of the click before.
  EXPECT_TRUE(tree->Nodes[1]->Selected());
  // 15 points is a drag: the press cleared the selection and nothing more.
  log.clear();
  Click(p, Qt::NoModifier, p + QPointF(15, 0));
  EXPECT_TRUE(tree->SelectedNodes().empty());
  EXPECT_EQ(log, (QStringList{"MouseDown", "NodeSelectionChange(Nil)", "SelectionChanged", "MouseUp"}));
}

TEST_P(PointerTest, DragStepsOfFourPointsOrLessDoNothing) {
  Fresh(3);
  tree->CanDrag(true);
  const QPointF p = RowPoint(tree->Nodes[1]);
  Hover(p);
  testinput::Press(tree, p);
  log.clear();
  // The axes are judged one by one: 4 points on both make a diagonal of about 5.7, yet nothing is
  // raised, while 5 points on one axis are enough.
  testinput::Drag(tree, p + QPointF(4, -4));
  EXPECT_TRUE(log.isEmpty());
  // A plain drag keeps its anchor at the press: every step beyond raises.
  testinput::Drag(tree, p + QPointF(5, 0));
  // Only 1 point on from the last step but 6 from the press. If the anchor followed the pointer,
  // this step would be silent.
  testinput::Drag(tree, p + QPointF(6, 0));
  EXPECT_EQ(log, (QStringList{"MouseDrag(R1)", "MouseDrag(R1)"}));
  testinput::Release(tree, p + QPointF(6, 0));

  // A column edge: the anchor moves with each free step.
  tree->AllowColumnResize(true);
  tree->ColumnCount(2);
  tree->ColumnWidths(QStringLiteral("200\t200"));
  Paint();
  Hover({197, 40});
  testinput::Press(tree, {197, 40});
  // Traced from the press at 197: 201 is 4 away and ignored; 202 is 5 away, giving 200 + 5 = 205
  // and a new anchor at 202; 206 is 4 from that and ignored; 207 is 5 from it, giving 210.
  testinput::Drag(tree, {201, 40});
  EXPECT_EQ(tree->ColumnWidth(0), 200);
  testinput::Drag(tree, {202, 40});
  EXPECT_EQ(tree->ColumnWidth(0), 205);
  testinput::Drag(tree, {206, 40});
  EXPECT_EQ(tree->ColumnWidth(0), 205);
  testinput::Drag(tree, {207, 40});
  EXPECT_EQ(tree->ColumnWidth(0), 210);
  testinput::Release(tree, {207, 40});
}

TEST_P(PointerTest, AColumnEdgeResizesFromTheHeaderWithTheStandardCursor) {
  Fresh(3);
  tree->AllowColumnResize(true);
  tree->ColumnCount(2);
  tree->ColumnWidths(QStringLiteral("200\t200"));
  Paint();
  Hover({197, 10});
  // The header keeps the standard cursor, yet the press at this same point further down does grab
  // the edge. The cursor is therefore no sign of whether a resize can start.
  EXPECT_EQ(tree->MouseCursor(), fw::System::Cursors::StandardPointer());
  // Over a row the edge shows the resize shape.
  Hover(RowPoint(tree->Nodes[0], 197));
  EXPECT_EQ(tree->MouseCursor(), fw::System::Cursors::ArrowEastWest());
  Hover(RowPoint(tree->Nodes[0], 150));
  EXPECT_EQ(tree->MouseCursor(), fw::System::Cursors::StandardPointer());
  Hover({197, 10});
  log.clear();
  testinput::Press(tree, {197, 10});
  testinput::Drag(tree, {227, 10});
  EXPECT_EQ(tree->ColumnWidth(0), 230);
  // Held at the minimum, the anchor stays: the next step counts from 227.
  testinput::Drag(tree, {0, 10});
  EXPECT_EQ(tree->ColumnWidth(0), 20);
  tree->ColumnWidthMaximum(240);
  // 257 - 227 = 30, added to the held width of 20, makes 50. Counted from 0 instead, the step
  // would have run into the maximum of 240.
  testinput::Drag(tree, {257, 10});
  EXPECT_EQ(tree->ColumnWidth(0), 50);
  // The anchor is now 257, so the width would be 50 + 243 = 293 and is held at 240, a maximum that
  // was set while the drag was under way.
  testinput::Drag(tree, {500, 10});
  EXPECT_EQ(tree->ColumnWidth(0), 240);
  testinput::Release(tree, {500, 10});
  // Four steps changed the width, but the owner hears of the resize once for the whole gesture.
  EXPECT_EQ(log, (QStringList{"MouseDown", "ColumnResized(0)", "MouseUp"}));
}

TEST_P(PointerTest, ZonesAreJudgedAtTheReleasePoint) {
  Fresh(3);
  const NodeRef n = tree->Nodes[1];
  n->CanCheck(true);
  Paint();
  const QPointF box = IconPoint(n, KestovaTreeView::Part::CheckBox);
  // Guards the test itself: if 12 points to the right were still on the box, both clicks below
  // would prove nothing. 12 is also short enough to count as a click.
  ASSERT_FALSE(tree->isOnCheck(int64_t(box.x() + 12), int64_t(box.y())));
  Click(box + QPointF(12, 0), Qt::NoModifier, box);
  EXPECT_TRUE(n->Checked());
  // And the other way round: pressed on the box, released off it.
  Click(box, Qt::NoModifier, box + QPointF(12, 0));
  // Still checked, because a press on the box alone toggles nothing; a second toggle would have
  // cleared the mark. The release fell on the row, so the row is selected instead.
  EXPECT_TRUE(n->Checked());
  EXPECT_TRUE(n->Selected());
}

TEST_P(PointerTest, AClickOnTheReorderHandleKeepsTheSelection) {
  Fresh(3);
  const NodeRef n = tree->Nodes[1];
  n->CanReorder(true);
  tree->Nodes[0]->Selected(true);
  Paint();
  log.clear();
  Click(IconPoint(n, KestovaTreeView::Part::ReorderHandle));
  EXPECT_TRUE(tree->Nodes[0]->Selected());
  EXPECT_FALSE(n->Selected());
  // Unlike a press elsewhere on a row, one on the handle raises no NodeSelectionChange(Nil), which
  // is what keeps R0 selected.
  EXPECT_EQ(log, (QStringList{"MouseDown", "MouseUp"}));
}

TEST_P(PointerTest, ShiftClickMakesOneBlockOfRows) {
  struct ShiftCase {
    int row;
    int first, last;
  };
  // Rows 2 to 6 are selected before each click. A row outside extends the block to itself: 8 gives
  // 2 to 8, 0 gives 0 to 6. A row inside moves the nearer end to itself: 3 gives 3 to 6, 5 gives 2
  // to 5, and 4, equally far from both ends, moves the top. Row 6 is the bottom already and
  // changes nothing; the top row 2 drops out, leaving 3 to 6.
  const ShiftCase cases[] = {{8, 2, 8}, {0, 0, 6}, {3, 3, 6}, {4, 4, 6}, {5, 2, 5}, {6, 2, 6}, {2, 3, 6}};
  for (const ShiftCase& c : cases) {
    SCOPED_TRACE(c.row);
    Fresh(10);
    tree->MultiSelect(true);
    EXPECT_TRUE(tree->SelectRange(2, 6, false));
    Click(tree->flattenedNodeList_[size_t(c.row)], Qt::ShiftModifier);
    std::vector<int> expected;
    for (int i = c.first; i <= c.last; ++i) expected.push_back(i);
    EXPECT_EQ(SelectedRows(), expected);
  }
  // Row 2 alone, Shift-clicked: nothing is left and nothing is told.
  Fresh(10);
  tree->MultiSelect(true);
  EXPECT_TRUE(tree->SelectRange(2, 2, false));
  log.clear();
  Click(tree->flattenedNodeList_[2], Qt::ShiftModifier);
  EXPECT_TRUE(SelectedRows().empty());
  EXPECT_EQ(log, (QStringList{"MouseDown", "MouseUp"}));
}

TEST_P(PointerTest, ControlShiftSetsAnAnchorThenAddsTheRangeFromIt) {
  Fresh(8);
  tree->MultiSelect(true);
  Click(tree->Nodes[1]);  // a plain click clears the anchor
  // With no anchor set, the row is added to the selection and becomes the anchor, kept in
  // lastSel_.
  Click(tree->Nodes[3], Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(SelectedRows(), (std::vector<int>{1, 3}));
  EXPECT_EQ(tree->lastSel_, 3);
  EXPECT_EQ(tree->ListIndex(), 3);
  // The anchor at 3 and the clicked 6 add rows 3 to 6, and R1 stays. The anchor is used up by this
  // and goes back to -1, so the next such click would set a new one.
  Click(tree->Nodes[6], Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(SelectedRows(), (std::vector<int>{1, 3, 4, 5, 6}));
  EXPECT_EQ(tree->lastSel_, -1);
  // Control alone toggles.
  Click(tree->Nodes[4], Qt::ControlModifier);
  EXPECT_EQ(SelectedRows(), (std::vector<int>{1, 3, 5, 6}));
}

TEST_P(PointerTest, SingleSelectionIgnoresTheModifiersAtTheRelease) {
  Fresh(5);
  Click(tree->Nodes[1]);
  // Control would add or remove a row under MultiSelect; here R3 simply replaces R1.
  Click(tree->Nodes[3], Qt::ControlModifier);
  EXPECT_EQ(SelectedRows(), (std::vector<int>{3}));
  EXPECT_EQ(tree->ListIndex(), 3);
  // The press kept the selection, so the selected row raises nothing.
  log.clear();
  Click(tree->Nodes[3], Qt::ShiftModifier);
  EXPECT_EQ(SelectedRows(), (std::vector<int>{3}));
  EXPECT_EQ(log, (QStringList{"MouseDown", "MouseUp"}));
}

TEST_P(PointerTest, ANewCheckBoxTakesAClickBeforeItsRowIsDrawnAgain) {
  Fresh(3);
  const NodeRef n = tree->Nodes[1];
  const int64_t drawn = tree->rowsRendered_;
  n->CanCheck(true);  // the layout places the box at once; no paint asked for here
  const QPointF box = IconPoint(n, KestovaTreeView::Part::CheckBox);
  // An unchanged count shows that IconPoint found the box from the layout, with no row drawn in
  // between.
  EXPECT_EQ(tree->rowsRendered_, drawn);
  Click(box);
  EXPECT_TRUE(n->Checked());
}

TEST_P(PointerTest, ADisabledNodeIsClickedCheckedAndSelectedLikeAnyOther) {
  Fresh(3);
  const NodeRef n = tree->Nodes[1];
  n->Enabled(false);
  n->CanCheck(true);
  Paint();
  Click(n);
  // Has to be checked before the next click, whose press clears the selection again.
  EXPECT_TRUE(n->Selected());
  Click(IconPoint(n, KestovaTreeView::Part::CheckBox));
  EXPECT_TRUE(n->Checked());
}

TEST_P(PointerTest, HoverFollowsThePointerAndLeavesWithIt) {
  Fresh(3);
  QStringList moves;
  tree->MouseEnterNode = [&](const NodeRef& n) { moves << "enter " + Name(n); };
  tree->MouseExitNode = [&](const NodeRef& n) { moves << "exit " + Name(n); };
  Hover(RowPoint(tree->Nodes[0]));
  // Another point on the same row raises nothing; on a change of row, the exit comes before the
  // enter.
  Hover(RowPoint(tree->Nodes[0], 120));
  Hover(RowPoint(tree->Nodes[2]));
  Hover({100, 300});
  Hover(RowPoint(tree->Nodes[1]));
  testinput::Leave(tree);
  EXPECT_EQ(moves, (QStringList{"enter R0", "exit R0", "enter R2", "exit R2", "enter R1", "exit R1"}));
  EXPECT_EQ(tree->hovered_.node, nullptr);
}

TEST_P(PointerTest, AnOwnerTakingThePressLeavesTheTreeAlone) {
  Fresh(3);
  tree->Nodes[0]->Selected(true);
  // Returning true claims the press. The tree then neither clears R0 at the press nor selects R1
  // at the release.
  tree->MouseDown = [](double, double) { return true; };
  Click(tree->Nodes[1]);
  EXPECT_TRUE(tree->Nodes[0]->Selected());
  EXPECT_FALSE(tree->Nodes[1]->Selected());
}

// Every release ends its gesture, hovered or not: the next starts clean.
TEST_P(PointerTest, EveryReleaseResetsTheGestureAndRaisesMouseUp) {
  Fresh(3);
  Hover({100, 300});
  testinput::Press(tree, {100, 300});
  testinput::Release(tree, {100, 300});
  EXPECT_EQ(log.back(), QStringLiteral("MouseUp"));
  // -1 is the resting value of the drag coordinates.
  EXPECT_EQ(tree->dragStartX_, -1);
  EXPECT_EQ(tree->lastDragY_, -1);

  // A reorder press whose pointer left the tree before the release.
  const NodeRef n = tree->Nodes[1];
  n->CanReorder(true);
  Paint();
  const QPointF handle = IconPoint(n, KestovaTreeView::Part::ReorderHandle);
  Hover(handle);
  testinput::Press(tree, handle);
  // Makes sure the gesture really is held before the pointer leaves; otherwise the resets checked
  // below would pass without a reorder press.
  ASSERT_EQ(tree->pressed_, (TreeProbe::Hit{n, KestovaTreeView::Part::ReorderHandle}));
  testinput::Leave(tree);
  log.clear();
  testinput::Release(tree, {100, 300});
  EXPECT_EQ(log, QStringList{"MouseUp"});
  EXPECT_EQ(tree->pressed_, TreeProbe::Hit{});
  EXPECT_EQ(tree->dragItem_, nullptr);
  // The next plain click on a row selects as usual.
  Click(tree->Nodes[2]);
  EXPECT_TRUE(tree->Nodes[2]->Selected());
}

// A right click is mostly answered with a contextual menu: the pointer
// leaves the tree for it, and the row right-clicked is still the handler's
// once an entry is chosen.
TEST_P(PointerTest, TheRightClickedRowOutlastsTheHandlersMenu) {
  for (const testmenu::Choose how : {testmenu::Choose::Pointer, testmenu::Choose::Keys}) {
    SCOPED_TRACE(testmenu::Name(how));
    Fresh(3);
    tree->RightClick = [this](const NodeRef& node) {
      auto menu = fw::New<fw::DesktopMenuItem>();
      for (const char* text : {"Open", "Rename"}) menu->AddMenu(fw::New<fw::DesktopMenuItem>(text));
      const fw::Ref<fw::DesktopMenuItem> chosen = menu->PopUp();
      // The node is read only after PopUp has returned, by which time the pointer has left the
      // row. The reference passed to the handler must still name R1 then.
      log << (chosen ? chosen->Text() : QStringLiteral("Nil")) + " on " + Name(node);
    };
    // Arranged before the click, because PopUp runs inside the click and returns only with the
    // choice made.
    const auto run = testmenu::ChooseWhenShown(tree, QStringLiteral("Rename"), how);
    Hover(RowPoint(tree->Nodes[1]));
    testinput::Click(tree, RowPoint(tree->Nodes[1]), Qt::RightButton);
    EXPECT_TRUE(run->chosen);
    EXPECT_EQ(log, QStringList{"Rename on R1"});
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, PointerTest, ::testing::Values(1.0, 2.0));

}  // namespace
