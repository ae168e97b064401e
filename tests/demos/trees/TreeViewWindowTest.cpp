// The tree view window opened from its card: its frame and sample tree, the
// event log, confirmed removal, the dynamic children, dragging onto the
// label, the buttons, the JSON round trip with its icon names, and the
// custom look of the tagged row.

#include "controls/treeview/KestovaTreeView.h"
#include "demos/trees/TreeDemos.h"
#include "demos/trees/wndTreeView.h"
#include "framework/core/System.h"
#include "framework/graphics/Picture.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DragItem.h"
#include "framework/ui/MessageBox.h"
#include "framework/ui/MessageDialog.h"
#include "tests/demos/DemoFromMainWindow.h"
#include "tests/demos/trees/QtPrinting.h"
#include "tests/support/Input.h"

#include <QApplication>

#include <functional>
#include <optional>
#include <vector>

using namespace testinput;
using demotest::RowsAsText;
using NodeRef = KestovaTreeView::NodeRef;

namespace {

// Added to the expected window height and to the tops of the tree and Button2: 400 + 74 makes the
// window 474 high, and 380 + 74 puts Button2 at 454.
constexpr int kTreeHeader = 74;

// Opens the window from its card for each test and replaces everything that would leave it: the
// dialogs get an answer from code, a drag is handed to the label, and message boxes and debug
// lines are collected in lists. The tests send pointer input to the tree or press the buttons,
// call settle(), then compare the event list, the nodes or the collected texts.
class TreeViewWindow : public demotest::DemoFromMainWindow {
 protected:
  // The hooks go in before the window exists, so that lines and dialogs from its opening are
  // caught too. The message box handler is swapped only after SetUpWith and put back before the
  // base TearDown, which therefore runs with the handler that was in place when SetUpWith
  // returned.
  void SetUp() override {
    previousFonts_ =
        fw::System::SetFontList(QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Serif")});
    previousSink_ = fw::System::SetDebugLogSink([this](const QString& line) { debugLines << line; });
    // answerNo is read when a dialog asks, not here, so a test can set it any time before the
    // click that brings the dialog up. Title and message are kept as one string with a bar between
    // them.
    fw::MessageDialog::SetAnswerer([this](const fw::MessageDialog& d) -> const fw::MessageDialogButton* {
      asked << d.Title() + QLatin1Char('|') + d.Message();
      icons.push_back(d.IconType());
      return answerNo ? &d.CancelButton() : &d.ActionButton();
    });
    // Gives the dragged item straight to the label's drop target, wherever the pointer is. A drag
    // test can therefore release inside the tree. w is still null here and is read only when a
    // drag starts.
    fw::DragItem::SetDragHook([this](fw::DragItem& item, fw::DesktopUIControl*, fw::DragItem::Types) {
      return w->lblDropTarget()->Receive(item, fw::DragItem::Types::Copy);
    });
    SetUpWith(TreeDemos::WindowClasses());
    previousBox_ = fw::SetMessageBoxHandler([this](const QString& m) { messages << m; });
    w = OpenFromCard<wndTreeView>(QStringLiteral("TreeView"));
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use w and
    // tree without checking them. TearDown runs all the same.
    ASSERT_NE(w, nullptr);
    w->Show();
    QApplication::setActiveWindow(w);
    settle();
    tree = w->ktvMain();
  }
  void TearDown() override {
    fw::SetMessageBoxHandler(std::move(previousBox_));
    DemoFromMainWindow::TearDown();
    fw::DragItem::SetDragHook(nullptr);
    fw::MessageDialog::SetAnswerer(nullptr);
    fw::System::SetDebugLogSink(std::move(previousSink_));
    fw::System::SetFontList(previousFonts_);
  }

  // Handling one event can post others, hence several passes. No time is waited, so a timer that
  // is not yet due stays pending.
  static void settle() {
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  }
  QStringList log() const { return RowsAsText(*w->lstEvents()); }
  // The list keeps its newest row at the top, so index 0 is the latest event. On an empty log
  // value(0) gives an empty string instead of failing.
  QString newest() const { return log().value(0); }

  // The rows shown, top to bottom, as the tree's hit test finds them.
  QStringList shownRows() const {
    // Walks down one point at a time at x = 120 and adds a text whenever the node found changes.
    // Nodes are compared, not texts, so two neighbouring rows with equal texts are both listed.
    QStringList texts;
    NodeRef last;
    for (int y = 0; y < tree->Height(); ++y) {
      NodeRef n = tree->GetNodeFromXY(120, y);
      if (n && n != last) texts << n->Text();
      last = n;
    }
    return texts;
  }
  // The middle of the node's row and its top and bottom (points), or none
  // when it does not show.
  std::optional<std::pair<int, int>> rowSpan(const NodeRef& node) const {
    // Both ends are points that still hit the row. A row hit from y = 40 to y = 59 gives (40, 59),
    // and on() then aims at 49.5.
    int top = -1, bottom = -1;
    for (int y = 0; y < tree->Height(); ++y)
      if (tree->GetNodeFromXY(120, y) == node) {
        if (top < 0) top = y;
        bottom = y;
      }
    if (top < 0) return std::nullopt;
    return std::make_pair(top, bottom);
  }
  // A function that returns a value cannot use ASSERT, so a row out of view records a failure and
  // yields the point (0, 0), and the test goes on from there. Expand or scroll to the node first.
  QPointF on(const NodeRef& node, double x = 120) const {
    auto span = rowSpan(node);
    EXPECT_TRUE(span) << node->Text().toStdString();
    return span ? QPointF(x, (span->first + span->second) / 2.0) : QPointF();
  }
  NodeRef root(int i) const { return tree->Nodes.at(size_t(i)); }
  NodeRef byText(const QString& text) const { return tree->GetNodeByText(text); }
  // A click on one of the row's icons (its check box, its remove button).
  void clickIcon(const NodeRef& node, KestovaTreeView::Part part) {
    // The bounds are read only after the pointer is on the row and the events have run. The part's
    // rectangle is relative to the row, so the row's own origin is added: a row at (0, 60) with a
    // 16 by 16 icon at (10, 4) is clicked at (18, 72).
    Hover(tree, on(node));
    settle();
    const std::optional<fw::Rect> icon = tree->PartBounds(node, part);
    // Leaves only this helper when it fails; the calling test carries on without the click having
    // been made.
    ASSERT_TRUE(node->Bounds && icon) << node->Text().toStdString();
    const fw::Rect& r = *icon;
    const QPointF p(node->Bounds->Left + r.Left + r.Width / 2, node->Bounds->Top + r.Top + r.Height / 2);
    Hover(tree, p);
    Click(tree, p);
    settle();
  }
  void clickRow(const NodeRef& node) {
    Hover(tree, on(node));
    Click(tree, on(node));
    settle();
  }

  wndTreeView* w = nullptr;
  KestovaTreeView* tree = nullptr;
  QStringList asked;
  std::vector<fw::MessageDialog::IconTypes> icons;
  QStringList messages;
  QStringList debugLines;
  // False presses the dialog's action button, true its cancel button.
  bool answerNo = false;

 private:
  std::optional<QStringList> previousFonts_;
  fw::MessageBoxHandler previousBox_;
  fw::System::DebugLogSink previousSink_;
};

}  // namespace

// ---- Frame and sample tree ---------------------------------------------------------------

TEST_F(TreeViewWindow, OpensWithItsFrameControlsAndTabOrder) {
  EXPECT_EQ(w->Title(), "TreeView");
  EXPECT_EQ(w->Width(), 896);
  EXPECT_EQ(w->Height(), 400 + kTreeHeader);
  EXPECT_EQ(tree->Top(), kTreeHeader);
  EXPECT_EQ(tree->Width(), 284);
  EXPECT_EQ(w->pmStyle()->SelectedRowIndex(), 0);
  EXPECT_EQ(w->lblDrop()->Text(), "Drop a Node Here");
  EXPECT_EQ(w->Button2()->Top(), 380 + kTreeHeader);
  EXPECT_EQ(tree->TabIndex(), 0);
  EXPECT_EQ(w->fieldJSON()->TabIndex(), 1);
  EXPECT_EQ(w->toJSON()->TabIndex(), 3);
  EXPECT_EQ(w->Button2()->TabIndex(), 10);
  // Building the window logged nothing.
  EXPECT_EQ(log(), QStringList{});
}

TEST_F(TreeViewWindow, ShowsTheSampleTreeInElevenColumnsWithFifteenWidths) {
  // Only Level 1 and Child 1 stand open. The three children of Editable Child 2 and the five of
  // Level 1,1 exist from the start but show no row.
  EXPECT_EQ(shownRows(), (QStringList{"Level 1", "Child 1", "Editable Child 1", "Editable Child 2", "Level 2",
                                      "Level 1,1", "Dynamic Children"}));
  EXPECT_EQ(tree->HeaderText(), "KestovaTreeView");
  EXPECT_EQ(tree->ColumnCount(), 11);
  EXPECT_EQ(tree->ColumnWidths().split(QLatin1Char('\t')).size(), 15);
  EXPECT_TRUE(tree->ColumnWidths().startsWith(QStringLiteral("75%\t25%\t100\t")));
  EXPECT_TRUE(tree->FullRowSelect());
  EXPECT_FALSE(tree->LockUpdate());

  // ASSERT rather than EXPECT wherever the next lines index into the nodes, since going on with
  // too few would read past the end.
  ASSERT_EQ(tree->Nodes.size(), 3u);
  const NodeRef level1 = root(0);
  EXPECT_EQ(level1->Tag.ToString(), "hasBackground");
  EXPECT_EQ(level1->Icon(), w->pGlass());
  ASSERT_EQ(level1->Nodes.size(), 2u);
  const NodeRef child1 = level1->Nodes[0];
  EXPECT_TRUE(child1->Checked());
  const NodeRef editable2 = child1->Nodes[1];
  EXPECT_EQ(editable2->Icon(), w->pMusic());
  EXPECT_EQ(editable2->NotificationCount(), 5);
  ASSERT_EQ(editable2->Nodes.size(), 3u);
  // One picture object per icon, shared by every node that shows it.
  for (const NodeRef& deep : editable2->Nodes) EXPECT_EQ(deep->Icon(), w->pEnvelope());
  for (const NodeRef& c : root(1)->Nodes) EXPECT_EQ(c->Icon(), w->pEnvelope());
  EXPECT_EQ(level1->Nodes[1]->Icon(), w->pMusic());
  EXPECT_EQ(w->pGlass()->Width(), 32);
  EXPECT_TRUE(root(1)->Checked());
  // The node offers expansion while it has no children, because they are made only when it is
  // expanded.
  EXPECT_TRUE(root(2)->CanExpand());
  EXPECT_TRUE(root(2)->Nodes.empty());
}

// ---- The event log -----------------------------------------------------------------------

TEST_F(TreeViewWindow, LogsPointerSelectionAndColumnEventsNewestFirst) {
  const NodeRef level2 = byText(QStringLiteral("Level 2"));
  Hover(tree, on(level2));
  settle();
  EXPECT_EQ(newest(), "MouseEnterNode('Level 2')");
  Hover(tree, on(root(1)));
  settle();
  // The exit from Level 2 is logged before the entry into Level 1,1, so in a newest-first list the
  // entry stands above it.
  EXPECT_EQ(log().mid(0, 2), (QStringList{"MouseEnterNode('Level 1,1')", "MouseExitNode('Level 2')"}));

  Click(tree, on(root(1)));
  settle();
  // The press deselects, the release selects the row.
  EXPECT_EQ(log().mid(0, 2), (QStringList{"SelectionChanged(1)", "SelectionChanged(0)"}));

  // A column edge dragged in the header.
  const double edge = double(tree->ColumnWidth(0)) - 2;
  // The first column takes 75% of the tree's 284 points, which is 213, so the grab point is x =
  // 211. Dragging 30 to the left leaves 213 - 30 = 183.
  Hover(tree, QPointF(edge, 16));
  Press(tree, QPointF(edge, 16));
  Drag(tree, QPointF(edge - 30, 16));
  Release(tree, QPointF(edge - 30, 16));
  settle();
  EXPECT_EQ(tree->ColumnWidth(0), 183);
  EXPECT_EQ(newest(), "ColumnResize(0) = 183");
}

TEST_F(TreeViewWindow, LogsAnUncheckedNodeWithTheCountOfCheckedNodes) {
  const NodeRef child1 = root(0)->Nodes[0];
  clickIcon(child1, KestovaTreeView::Part::CheckBox);
  EXPECT_FALSE(child1->Checked());
  // The sample tree starts with two checked nodes, Child 1 and Level 1,1. Clearing one leaves 1,
  // and the second click brings the count back to 2, so the count already includes the change
  // being logged.
  EXPECT_EQ(newest(), "NodeValueChange('Child 1') = False ... 1 nodes checked.");
  clickIcon(child1, KestovaTreeView::Part::CheckBox);
  EXPECT_EQ(newest(), "NodeValueChange('Child 1') = True ... 2 nodes checked.");
}

TEST_F(TreeViewWindow, RightClickOverNoRowLogsNothing) {
  Hover(tree, on(root(2)));
  Click(tree, on(root(2)), Qt::RightButton);
  settle();
  EXPECT_EQ(newest(), "RightClick('Dynamic Children')");
  Hover(tree, QPointF(120, tree->Height() - 10));
  settle();
  Click(tree, QPointF(120, tree->Height() - 10), Qt::RightButton);
  settle();
  // Counts the RightClick rows instead of reading the newest one, because moving the pointer off a
  // row logs events as well.
  EXPECT_EQ(log().filter(QStringLiteral("RightClick")).size(), 1);
}

// ---- Removal -----------------------------------------------------------------------------

TEST_F(TreeViewWindow, RemovalAnsweredNoKeepsTheNodeAndLogsNothing) {
  const NodeRef child1 = root(0)->Nodes[0];
  // Must be set before the click, as the dialog is answered while the click is being handled.
  answerNo = true;
  clickIcon(child1, KestovaTreeView::Part::RemoveButton);
  ASSERT_EQ(asked.size(), 1);
  EXPECT_EQ(asked[0],
            "Confirmation|Are you sure you wish to remove this row?\n"
            "NOTE: This will also remove all children of the row.");
  EXPECT_EQ(icons, std::vector<fw::MessageDialog::IconTypes>{fw::MessageDialog::IconTypes::Question});
  EXPECT_EQ(root(0)->Nodes.size(), 2u);
  EXPECT_EQ(child1->Nodes.size(), 2u);
  // Searches the whole log, which is not empty here: the hovering and clicking have left rows of
  // their own.
  EXPECT_FALSE(log().join(QLatin1Char('|')).contains(QStringLiteral("NodeRemove")));
}

TEST_F(TreeViewWindow, RemovalAnsweredYesLogsAndTakesTheSubtree) {
  const NodeRef child1 = root(0)->Nodes[0];
  clickIcon(child1, KestovaTreeView::Part::RemoveButton);
  EXPECT_EQ(asked.size(), 1);
  EXPECT_EQ(newest(), "NodeRemove('Child 1')");
  ASSERT_EQ(root(0)->Nodes.size(), 1u);
  EXPECT_EQ(root(0)->Nodes[0]->Text(), "Level 2");
  // Editable Child 2 was a child of the removed node and Deep Child 1 lay one level deeper, so the
  // two lookups cover both depths. GetNodeByText gives null when no node has the text.
  EXPECT_EQ(byText(QStringLiteral("Editable Child 2")), nullptr);
  EXPECT_EQ(byText(QStringLiteral("Deep Child 1")), nullptr);
}

// ---- Dynamic children --------------------------------------------------------------------

TEST_F(TreeViewWindow, DynamicChildrenComeWithEachExpansionAndGoWithTheCollapse) {
  const NodeRef dynamic = root(2);
  DoubleClick(tree, on(dynamic));
  settle();
  ASSERT_TRUE(dynamic->Expanded());
  ASSERT_EQ(dynamic->Nodes.size(), 100u);
  EXPECT_EQ(dynamic->Nodes.front()->Text(), "Dynamic Node 1");
  EXPECT_EQ(dynamic->Nodes.back()->Text(), "Dynamic Node 100");
  // The count follows the number in the name, not the index: index 41 is Dynamic Node 42.
  EXPECT_EQ(dynamic->Nodes[41]->NotificationCount(), 42);
  EXPECT_TRUE(dynamic->Nodes[0]->CanCheck());
  EXPECT_TRUE(dynamic->Nodes[0]->CanRemove());
  // Filling in the hundred nodes must not leave the tree's updates locked.
  EXPECT_FALSE(tree->LockUpdate());
  EXPECT_EQ(newest(), "NodeExpand('Dynamic Children')");
  const KestovaTreeViewNode* first = dynamic->Nodes.front().get();

  DoubleClick(tree, on(dynamic));
  settle();
  EXPECT_FALSE(dynamic->Expanded());
  EXPECT_TRUE(dynamic->Nodes.empty());
  // Emptied but still expandable; otherwise the next double click could not bring the children
  // back.
  EXPECT_TRUE(dynamic->CanExpand());
  EXPECT_EQ(newest(), "NodeCollapse('Dynamic Children')");

  DoubleClick(tree, on(dynamic));
  settle();
  ASSERT_EQ(dynamic->Nodes.size(), 100u);
  EXPECT_NE(dynamic->Nodes.front().get(), first);
}

TEST_F(TreeViewWindow, DynamicChildrenIgnoreLetterCaseAndOtherNodesOnlyLog) {
  // The node is recognised by its text, so renaming it in other letter case must still fill it.
  root(2)->Text(QStringLiteral("DYNAMIC children"));
  settle();
  DoubleClick(tree, on(root(2)));
  settle();
  EXPECT_EQ(root(2)->Nodes.size(), 100u);
  DoubleClick(tree, on(root(2)));
  settle();

  const NodeRef other = root(1);
  DoubleClick(tree, on(other));
  settle();
  EXPECT_TRUE(other->Expanded());
  // These five are the node's own sample children: expanding it adds none and only writes the log
  // row.
  EXPECT_EQ(other->Nodes.size(), 5u);
  EXPECT_EQ(newest(), "NodeExpand('Level 1,1')");
}

// ---- Dragging onto the label -------------------------------------------------------------

TEST_F(TreeViewWindow, DragDropsTheSelectedTextsInTreeOrderOnTheLabel) {
  const NodeRef level2 = byText(QStringLiteral("Level 2"));
  tree->SetNodeSelected(level2, true);
  tree->SetNodeSelected(root(1), true);
  // Dragged from a row that is not selected: only the selection travels.
  const QPointF from = on(root(2));
  {
    // Control keeps the selection through the press.
    Modifiers control(Qt::ControlModifier);
    Hover(tree, from);
    Press(tree, from);
  }
  // The Control modifier ended with the block above, so only the press was made with it. Moving 10
  // points is enough to start the drag, and the hook does the delivery.
  Drag(tree, from + QPointF(0, 10));
  Release(tree, from + QPointF(0, 10));
  settle();
  // The expected order is the reverse of both the selecting and the rows: Level 2 was selected
  // first and its row is higher, yet it comes last. The comma inside "Level 1,1" belongs to the
  // node's text; the separator is a comma and a space.
  EXPECT_EQ(w->lblDrop()->Text(), "Level 1,1, Level 2");
}

TEST_F(TreeViewWindow, DragWithNothingSelectedEmptiesTheLabel) {
  tree->DeselectAll();
  const QPointF from = on(root(1));
  Hover(tree, from);
  // A press does not select the row, since a click selects on release. The drag therefore starts
  // with the selection still empty.
  Press(tree, from);
  Drag(tree, from + QPointF(0, 10));
  Release(tree, from + QPointF(0, 10));
  settle();
  EXPECT_EQ(w->lblDrop()->Text(), "");
}

// ---- Buttons -----------------------------------------------------------------------------

TEST_F(TreeViewWindow, AddRowsAppendsAHundredRootsAndClearEmptiesOnlyTheTree) {
  w->Button2()->Press();
  // The 3 sample roots keep their places, so the new ones are at indexes 3 to 102.
  ASSERT_EQ(tree->Nodes.size(), 103u);
  EXPECT_EQ(root(3)->Text(), "Level 1");
  EXPECT_EQ(root(102)->Icon(), w->pGlass());
  EXPECT_TRUE(root(102)->CanRemove());

  // Puts at least one row in the log, so that the comparison after clearing has something to lose.
  // The JSON text and the log are both read before Button1 empties the tree.
  Hover(tree, on(root(1)));
  settle();
  w->toJSON()->Press();
  const QString json = w->fieldJSON()->Text();
  const QStringList logged = log();
  ASSERT_FALSE(logged.isEmpty());
  w->Button1()->Press();
  EXPECT_TRUE(tree->Nodes.empty());
  EXPECT_EQ(w->fieldJSON()->Text(), json);
  EXPECT_EQ(log(), logged);
}

TEST_F(TreeViewWindow, StyleChooserSetsTheTreeStyle) {
  w->pmStyle()->SelectedRowIndex(2);
  EXPECT_EQ(tree->Style(), KestovaTreeView::Styles::Dark);
  w->pmStyle()->SelectedRowIndex(1);
  EXPECT_EQ(tree->Style(), KestovaTreeView::Styles::Classic);
}

TEST_F(TreeViewWindow, ScrollToWithNothingSelectedDoesNothing) {
  tree->DeselectAll();
  w->btnScroll()->Press();
  EXPECT_EQ(tree->ScrollPosition(), 0);
  // Deep Child 2 lies in Editable Child 2, which is collapsed in the sample. Scrolling to it has
  // to end with that parent expanded, or it would have no row to scroll to.
  const NodeRef deep = byText(QStringLiteral("Deep Child 2"));
  w->Button2()->Press();
  tree->SetNodeSelected(deep, true);
  w->btnScroll()->Press();
  EXPECT_TRUE(root(0)->Nodes[0]->Nodes[1]->Expanded());
}

// ---- JSON --------------------------------------------------------------------------------

TEST_F(TreeViewWindow, ToJSONThenFromJSONDoublesTheTreeWithTheSameIconsAndNoTag) {
  w->toJSON()->Press();
  const QString json = w->fieldJSON()->Text();
  EXPECT_FALSE(json.contains(QLatin1Char('\n')));
  EXPECT_TRUE(json.startsWith(QLatin1Char('[')));
  w->fromJSON()->Press();
  EXPECT_TRUE(messages.isEmpty());
  // Reading appends to the tree instead of replacing it: 3 + 3 = 6, with the copies at indexes 3
  // to 5. The icons are compared as pointers, so each name has to lead back to the window's own
  // picture, not to an equal one.
  ASSERT_EQ(tree->Nodes.size(), 6u);
  const NodeRef copy = root(3);
  EXPECT_EQ(copy->Text(), "Level 1");
  EXPECT_EQ(copy->Icon(), w->pGlass());
  EXPECT_TRUE(copy->Tag.IsNil());
  EXPECT_EQ(copy->Nodes[0]->Nodes[1]->Icon(), w->pMusic());
  EXPECT_EQ(root(4)->Nodes[0]->Icon(), w->pEnvelope());
  EXPECT_EQ(copy->Nodes[0]->Nodes[1]->NotificationCount(), 5);
  // Matches a whole debug line, so the icon's name must have been logged by itself.
  EXPECT_TRUE(debugLines.contains(QStringLiteral("glass")));
}

TEST_F(TreeViewWindow, IconNamesReadBackWithoutRegardToCase) {
  w->toJSON()->Press();
  QString json = w->fieldJSON()->Text();
  ASSERT_TRUE(json.contains(QStringLiteral("\"glass\"")));
  // The quotes are part of the search, so only complete string values change and not a node text
  // that merely contains the word.
  json.replace(QStringLiteral("\"glass\""), QStringLiteral("\"MUSIC\""));
  json.replace(QStringLiteral("\"envelope\""), QStringLiteral("\"postcard\""));
  w->fieldJSON()->Text(json);
  // Clears the sample first, so the three roots counted below come from the edited text alone.
  w->Button1()->Press();
  w->fromJSON()->Press();
  ASSERT_EQ(tree->Nodes.size(), 3u);
  EXPECT_EQ(root(0)->Icon(), w->pMusic());
  // An icon name that matches no picture leaves the node without one; the text is still accepted
  // and the node added.
  EXPECT_EQ(root(1)->Nodes[0]->Icon(), nullptr);
  EXPECT_TRUE(debugLines.contains(QStringLiteral("MUSIC")));
}

class TreeViewRefusedJSON : public TreeViewWindow, public ::testing::WithParamInterface<const char*> {};

TEST_P(TreeViewRefusedJSON, ShowsTheMessageAndAddsNothing) {
  w->fieldJSON()->Text(QString::fromUtf8(GetParam()));
  w->fromJSON()->Press();
  EXPECT_EQ(messages, QStringList{"Invalid JSON data provided."});
  EXPECT_EQ(tree->Nodes.size(), 3u);
}

// In turn: text that breaks off, a number, an object, an empty object, an array holding a number,
// and a node whose children are not an array. The last has a readable text but is not added
// either.
INSTANTIATE_TEST_SUITE_P(Texts, TreeViewRefusedJSON,
                         ::testing::Values("{", "5", "{\"a\":1}", "{}", "[1]", "[{\"text\":\"x\",\"children\":5}]"));

TEST_F(TreeViewWindow, NodesReadBeforeAFaultStay) {
  // The second element is an array where a node is expected. Good was already added by then and is
  // not taken back, so the tree has 3 + 1 = 4 roots although the message appears.
  w->fieldJSON()->Text(QStringLiteral("[{\"text\":\"Good\"},[]]"));
  w->fromJSON()->Press();
  EXPECT_EQ(messages, QStringList{"Invalid JSON data provided."});
  ASSERT_EQ(tree->Nodes.size(), 4u);
  EXPECT_EQ(root(3)->Text(), "Good");
}

TEST_F(TreeViewWindow, AnEmptyTreesTextAndABlankFieldAddNothingSilently) {
  w->Button1()->Press();
  w->toJSON()->Press();
  EXPECT_EQ(w->fieldJSON()->Text(), "[]");
  w->fromJSON()->Press();
  // A blank field counts as nothing to read, unlike "{}", which is refused with a message.
  w->fieldJSON()->Text(QStringLiteral("  \n "));
  w->fromJSON()->Press();
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_TRUE(tree->Nodes.empty());
}

// ---- The tagged row's look ---------------------------------------------------------------

class TreeViewLook : public TreeViewWindow, public ::testing::WithParamInterface<double> {};

TEST_P(TreeViewLook, TheTaggedRowIsMagentaToPurpleWithCyanTextUntilSelected) {
  const double scale = GetParam();
  tree->DeselectAll();
  // Away from every row: no hover look.
  Hover(tree, QPointF(120, tree->Height() - 5));
  settle();
  const auto span = rowSpan(root(0));
  ASSERT_TRUE(span);
  QImage image = Render(tree, scale);
  // Pixels per point: the scale asked for times the screens' own factor.
  const double dpr = image.devicePixelRatio();
  // Turns points into pixels: at a ratio of 2 the point (150, 61) is the pixel (300, 122). The
  // image is captured by reference, so after the second Render the same call reads the new
  // picture.
  const auto px = [&](double x, double y) { return image.pixelColor(int(x * dpr), int(y * dpr)); };
  // Both samples lie one point inside the row's ends, near the two extremes of the gradient.
  const QColor top = px(150, span->first + 1);
  const QColor bottom = px(150, span->second - 1);
  EXPECT_GT(top.red(), 200);
  EXPECT_GT(top.blue(), 200);
  EXPECT_LT(top.green(), 60);
  EXPECT_LT(bottom.red(), 110);
  EXPECT_GT(bottom.red(), 40);
  EXPECT_LT(bottom.green(), 30);
  // The text's exact place is left open, so the row is searched over its full width for pixels
  // close to cyan. Loose limits and a low count allow for smoothed glyph edges.
  int cyan = 0;
  for (int x = 0; x < image.width(); ++x)
    for (int y = int(span->first * dpr); y < int(span->second * dpr); ++y) {
      const QColor c = image.pixelColor(x, y);
      if (c.red() < 90 && c.green() > 180 && c.blue() > 180) ++cyan;
    }
  EXPECT_GT(cyan, 10);

  tree->SetNodeSelected(root(0), true);
  settle();
  image = Render(tree, scale);
  const QColor selected = px(150, span->first + 1);
  // The same point and limits as the first check on the top colour, now required not to hold:
  // selection must hide the gradient.
  EXPECT_FALSE(selected.red() > 200 && selected.blue() > 200 && selected.green() < 60);
}

// Runs at two scales, so a look drawn correctly only at one pixel per point would fail.
INSTANTIATE_TEST_SUITE_P(Scales, TreeViewLook, ::testing::Values(1.0, 2.0));
