// The tree view's keys, acted on at the release: the arrows through the
// rows and the levels, Shift extending, Space, Delete with the owner's
// consent, Return and Tab editing, Control+A, and what no key does.

#include "TreeViewInputSupport.h"

#include <QApplication>

namespace {

using namespace treeviewtest;

class KeysTest : public TreeInputTest {
 protected:
  void SetUp() override {
    TreeInputTest::SetUp();
    Fresh(5);
    Focus();
  }
  void Focus() {
    tree->SetFocus();
    QApplication::processEvents();
    ASSERT_TRUE(tree->HasFocus());
  }
  bool Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {}) {
    return testinput::Key(tree, key, text, mods);
  }
};

TEST_P(KeysTest, KeyDownTakesEveryKeyAndOnlyTheReleaseActs) {
  for (int key : {int(Qt::Key_Escape), int(Qt::Key_Return), int(Qt::Key_Home), int(Qt::Key_X)})
    EXPECT_TRUE(Key(key, Qt::NoModifier, key == Qt::Key_X ? QStringLiteral("x") : QString())) << key;
  tree->ListIndex(1);
  testinput::Key(tree, Qt::Key_Down, {}, Qt::NoModifier, false);
  EXPECT_EQ(tree->ListIndex(), 1);
}

TEST_P(KeysTest, DownAndUpMoveTheCurrentRow) {
  tree->ListIndex(-1);
  Key(Qt::Key_Down);
  EXPECT_EQ(tree->ListIndex(), 0);
  EXPECT_EQ(SelectedRows(), std::vector<int>{0});
  // Up at row 0: deselected, the row stays current and nothing is told.
  tree->AllowDeselect(true);
  log.clear();
  Key(Qt::Key_Up);
  EXPECT_TRUE(SelectedRows().empty());
  EXPECT_EQ(tree->ListIndex(), 0);
  EXPECT_TRUE(log.isEmpty());
  Key(Qt::Key_Down);
  EXPECT_EQ(SelectedRows(), std::vector<int>{1});
  // The last row: Down deselects only where allowed, and never with Shift.
  tree->ListIndex(4);
  Key(Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(SelectedRows(), std::vector<int>{4});
  tree->AllowDeselect(false);
  Key(Qt::Key_Down);
  EXPECT_EQ(SelectedRows(), std::vector<int>{4});
}

TEST_P(KeysTest, ShiftDownAddsTheNextRowTellingOnce) {
  tree->ListIndex(2);
  log.clear();
  Key(Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(SelectedRows(), (std::vector<int>{2, 3}));
  EXPECT_EQ(tree->ListIndex(), 3);
  EXPECT_EQ(log, (QStringList{"NodeSelectionChange(R3)", "SelectionChanged"}));
  Key(Qt::Key_Up, Qt::ShiftModifier);
  Key(Qt::Key_Up, Qt::ShiftModifier);
  EXPECT_EQ(SelectedRows(), (std::vector<int>{1, 2, 3}));
}

TEST_P(KeysTest, LeftAndRightWalkTheLevels) {
  // R0 with children C0 and C1; C0 with G0.
  const NodeRef r0 = tree->Nodes[0], c0 = Node(QStringLiteral("C0")), c1 = Node(QStringLiteral("C1"));
  tree->AddNode(r0, c0);
  tree->AddNode(r0, c1);
  tree->AddNode(c0, Node(QStringLiteral("G0")));
  r0->CanExpand(false);
  bool asked = false;
  tree->NodeExpand = [&](const NodeRef&) { return asked = true; };
  tree->NodeCollapse = [&](const NodeRef&) { return asked = true; };
  tree->ListIndex(0);
  Key(Qt::Key_Right);
  EXPECT_TRUE(r0->Expanded());
  EXPECT_EQ(tree->ListIndex(), 0);
  Paint();
  Key(Qt::Key_Right);
  EXPECT_EQ(tree->ListIndex(), 1);
  EXPECT_TRUE(c0->Selected());
  // C0 is closed: Left goes to its parent.
  Key(Qt::Key_Left);
  EXPECT_EQ(tree->ListIndex(), 0);
  Key(Qt::Key_Left);
  EXPECT_FALSE(r0->Expanded());
  // A closed root stays; a leaf does nothing on Right.
  Key(Qt::Key_Left);
  EXPECT_EQ(tree->ListIndex(), 0);
  Paint();
  tree->ListIndex(1);
  Key(Qt::Key_Right);
  EXPECT_EQ(tree->ListIndex(), 1);
  EXPECT_FALSE(tree->Nodes[1]->Expanded());
  EXPECT_FALSE(asked);
}

TEST_P(KeysTest, SpaceTogglesACheckableNodeEvenADisabledOne) {
  const NodeRef n = tree->Nodes[2];
  n->Enabled(false);
  tree->ListIndex(2);
  Key(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  EXPECT_FALSE(n->Checked());
  n->CanCheck(true);
  log.clear();
  Key(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  EXPECT_TRUE(n->Checked());
  EXPECT_EQ(log, QStringList{"NodeValueChange(R2)"});
  EXPECT_EQ(SelectedRows(), std::vector<int>{2});
}

TEST_P(KeysTest, DeleteRemovesOnlyWhenTheOwnerAgrees) {
  tree->ListIndex(2);
  Key(Qt::Key_Delete);
  EXPECT_EQ(tree->Nodes.size(), 5u);
  tree->NodeRemove = [](const NodeRef&) { return false; };
  Key(Qt::Key_Backspace);
  EXPECT_EQ(tree->Nodes.size(), 5u);
  EXPECT_EQ(SelectedRows(), std::vector<int>{2});
  // Agreed, without AllowDeselect: row 0 is selected first.
  tree->NodeRemove = [](const NodeRef&) { return true; };
  log.clear();
  Key(Qt::Key_Delete);
  EXPECT_EQ(Texts(tree->Nodes), (QStringList{"R0", "R1", "R3", "R4"}));
  EXPECT_EQ(tree->ListIndex(), 0);
  EXPECT_TRUE(tree->Nodes[0]->Selected());
  EXPECT_EQ(log, (QStringList{"NodeSelectionChange(R2)", "NodeSelectionChange(R0)", "SelectionChanged"}));
  // With AllowDeselect no row stays current.
  Paint();
  tree->AllowDeselect(true);
  tree->ListIndex(1);
  Key(Qt::Key_Delete);
  EXPECT_EQ(Texts(tree->Nodes), (QStringList{"R0", "R3", "R4"}));
  EXPECT_EQ(tree->ListIndex(), -1);
  EXPECT_TRUE(tree->SelectedNodes().empty());
}

TEST_P(KeysTest, ControlASelectsEveryNodeWhateverMultiSelect) {
  tree->AddNode(tree->Nodes[0], Node(QStringLiteral("hidden child")));
  Key(Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
  EXPECT_TRUE(tree->SelectedNodes().size() <= 1);
  ASSERT_FALSE(tree->MultiSelect());
  Key(Qt::Key_A, Qt::ControlModifier, QStringLiteral("a"));
  EXPECT_EQ(tree->SelectedNodes().size(), 6u);
}

TEST_P(KeysTest, NoKeyScrollsAndATreeWithoutFocusIgnoresKeys) {
  Fresh(40);
  Focus();
  Paint();
  ASSERT_GT(tree->ScrollMax(), 0);
  tree->ListIndex(0);
  for (int i = 0; i < 30; ++i) Key(Qt::Key_Down);
  EXPECT_EQ(tree->ListIndex(), 30);
  EXPECT_EQ(tree->ScrollPosition(), 0);
  tree->clearFocus();
  Key(Qt::Key_Down);
  EXPECT_EQ(tree->ListIndex(), 30);
}

TEST_P(KeysTest, ReturnAndTabOpenTheEditorOnEditableRows) {
  for (const NodeRef& n : tree->Nodes) n->CanEdit(true);
  tree->Nodes[3]->CanEdit(false);
  tree->ListIndex(1);
  Key(Qt::Key_Return);
  EXPECT_EQ(log.back(), QStringLiteral("NodeEditBegin(R1)"));
  EXPECT_TRUE(tree->Editor()->Visible());
  tree->Editor()->Visible(false);
  Focus();
  // Tab: the next row, edited; at a row that cannot be edited, selected only.
  Key(Qt::Key_Tab);
  EXPECT_EQ(tree->ListIndex(), 2);
  EXPECT_EQ(log.back(), QStringLiteral("NodeEditBegin(R2)"));
  Focus();
  log.clear();
  Key(Qt::Key_Tab);
  EXPECT_EQ(tree->ListIndex(), 3);
  EXPECT_FALSE(log.contains(QStringLiteral("NodeEditBegin(R3)")));
  // Shift+Tab at row 0 selects row 0 again and edits it.
  tree->ListIndex(0);
  Focus();
  log.clear();
  Key(Qt::Key_Backtab);
  EXPECT_EQ(tree->ListIndex(), 0);
  EXPECT_EQ(log, (QStringList{"NodeSelectionChange(R0)", "NodeSelectionChange(R0)", "SelectionChanged",
                              "NodeEditBegin(R0)"}));
}

INSTANTIATE_TEST_SUITE_P(Scales, KeysTest, ::testing::Values(1.0, 2.0));

}  // namespace
