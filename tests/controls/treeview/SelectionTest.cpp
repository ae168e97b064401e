// The tree view's selection by program: deselecting and selecting all,
// ranges and the events they raise, the selection bounds, selecting,
// checking and badging one node, ListIndex and ScrollTo.

#include "TreeViewControlSupport.h"

namespace {

using namespace treeviewtest;

class SelectionTest : public TreeViewControlTest {
 protected:
  // Ten painted roots R0 .. R9; R0 holds a collapsed child "hidden".
  void SetUp() override {
    // The handlers are set last, so building the tree leaves nothing in events. As R0 stays
    // collapsed, row n is root Rn, and "hidden" is in the tree without having a row.
    TreeViewControlTest::SetUp();
    Make(300, 400);
    Roots(10);
    hidden = Node(QStringLiteral("hidden"));
    tree->AddNode(tree->Node(0), hidden);
    Paint();
    tree->NodeSelectionChange = [this](const NodeRef& n) {
      events << QStringLiteral("NodeSelectionChange %1").arg(n ? n->Text() : QStringLiteral("Nil"));
    };
    tree->NodeMultiselectionChange = [this](const NodeList& nodes) {
      // The texts are joined with commas, so an empty selection is logged as the bare name with a
      // trailing space.
      events << QStringLiteral("NodeMultiselectionChange %1").arg(Texts(nodes).join(QLatin1Char(',')));
    };
    tree->SelectionChanged = [this] { events << QStringLiteral("SelectionChanged"); };
  }
  QStringList Selected() const { return Texts(tree->SelectedNodes()); }

  NodeRef hidden;
  QStringList events;
};

// The point holds the first and the last selected row, with -1 for both when no row is selected.
// Rows between them needn't be selected: R2 and R7 alone give (2, 7).
TEST_F(SelectionTest, SelectionBoundsCountTheDisplayedRowsOnly) {
  EXPECT_EQ(tree->GetSelBounds(), fw::Point(-1, -1));
  hidden->Selected(true);
  EXPECT_EQ(tree->GetSelBounds(), fw::Point(-1, -1));
  tree->Node(3)->Selected(true);
  EXPECT_EQ(tree->GetSelBounds(), fw::Point(3, 3));
  tree->Node(3)->Selected(false);
  tree->Node(2)->Selected(true);
  tree->Node(7)->Selected(true);
  EXPECT_EQ(tree->GetSelBounds(), fw::Point(2, 7));
}

TEST_F(SelectionTest, ARangeOutsideTheRowsChangesAndRaisesNothing) {
  tree->MultiSelect(true);
  tree->Node(1)->Selected(true);
  // The valid rows are 0 to 9. The pair 10, 2 is backwards as well as outside, and being outside
  // decides: it is refused, whereas 5, 2 is accepted in the next test.
  for (auto [first, last] : {std::pair{-1, 3}, std::pair{2, 10}, std::pair{10, 2}}) {
    EXPECT_FALSE(tree->SelectRange(first, last, false));
    EXPECT_EQ(Selected(), QStringList{"R1"});
  }
  EXPECT_TRUE(events.isEmpty());
}

TEST_F(SelectionTest, ARangeBackwardsClearsTheSelectionAndStillTellsTheOwner) {
  tree->MultiSelect(true);
  tree->Node(1)->Selected(true);
  EXPECT_TRUE(tree->SelectRange(5, 2, false));
  EXPECT_TRUE(Selected().isEmpty());
  EXPECT_EQ(events, (QStringList{"NodeMultiselectionChange ", "SelectionChanged"}));
}

TEST_F(SelectionTest, AKeptRangeListsEverySelectedNodeOfTheTree) {
  tree->MultiSelect(true);
  tree->Node(8)->Selected(true);
  hidden->Selected(true);
  // The last argument keeps what was selected before. The event lists the nodes level by level, so
  // "hidden" comes after R8 although its parent is R0.
  EXPECT_TRUE(tree->SelectRange(2, 3, true));
  EXPECT_EQ(events, (QStringList{"NodeMultiselectionChange R2,R3,R8,hidden", "SelectionChanged"}));
}

TEST_F(SelectionTest, ARangeWithoutMultiSelectSelectsTheFirstRowOnly) {
  tree->Node(8)->Selected(true);
  // Without MultiSelect both the last row and the wish to keep the selection are ignored: R8 is
  // dropped and R4 alone remains.
  EXPECT_TRUE(tree->SelectRange(4, 6, true));
  EXPECT_EQ(Selected(), QStringList{"R4"});
  EXPECT_EQ(events, (QStringList{"NodeSelectionChange R4", "SelectionChanged"}));
  // A first row outside the rows selects nothing and tells nothing.
  events.clear();
  EXPECT_FALSE(tree->SelectRange(-1, 6, true));
  EXPECT_EQ(Selected(), QStringList{"R4"});
  EXPECT_TRUE(events.isEmpty());
}

TEST_F(SelectionTest, DeselectAllClearsNodesUnderACollapsedParentAndWithNothingSelectedDoesNothing) {
  EXPECT_FALSE(Repaints([&] { tree->DeselectAll(); }));
  hidden->Selected(true);
  tree->Node(4)->Selected(true);
  tree->LockUpdate(true);
  // The repaint is asked for even while LockUpdate is on.
  EXPECT_TRUE(Repaints([&] { tree->DeselectAll(); }));
  EXPECT_TRUE(Selected().isEmpty());
  EXPECT_TRUE(events.isEmpty());
}

TEST_F(SelectionTest, SelectAllSelectsEveryNodeWithoutMultiSelectAndRaisesNothing) {
  const NodeRef deep = Node(QStringLiteral("deep"));
  tree->AddNode(hidden, deep);
  tree->SelectAll();
  // Ten roots, "hidden" and "deep" make 12; nodes without a row count too.
  EXPECT_EQ(Selected().size(), 12);
  EXPECT_TRUE(deep->Selected() && hidden->Selected());
  EXPECT_TRUE(events.isEmpty());
  EXPECT_THROW(tree->selectChildren(nullptr), fw::NilObjectException);
}

TEST_F(SelectionTest, ListIndexRaisesForTheOldAndTheNewRowAlsoForTheSameValue) {
  tree->ListIndex(2);
  events.clear();
  tree->ListIndex(2);
  // The old row is deselected and the new one selected, each with its own event. With the same
  // value both are R2, so it appears twice before the one SelectionChanged.
  EXPECT_EQ(events, (QStringList{"NodeSelectionChange R2", "NodeSelectionChange R2", "SelectionChanged"}));
  EXPECT_EQ(Selected(), QStringList{"R2"});

  events.clear();
  tree->ListIndex(-1);
  EXPECT_EQ(events, (QStringList{"NodeSelectionChange R2", "SelectionChanged"}));
  EXPECT_TRUE(Selected().isEmpty());
  EXPECT_EQ(tree->ListIndex(), -1);

  // Stored as given; no row there, so nothing is selected.
  events.clear();
  tree->ListIndex(99);
  // The list index was -1 and 99 has no row, so there is neither an old nor a new node to name.
  EXPECT_EQ(events, QStringList{"SelectionChanged"});
  EXPECT_EQ(tree->ListIndex(), 99);
  EXPECT_EQ(tree->ScrollPosition(), 0);
}

TEST_F(SelectionTest, SetNodeSelectedExpandsTheAncestorsAlsoWhenDeselecting) {
  const NodeRef deep = Node(QStringLiteral("deep"));
  tree->AddNode(hidden, deep);
  deep->Selected(true);
  tree->SetNodeSelected(deep, false);
  EXPECT_FALSE(deep->Selected());
  EXPECT_TRUE(hidden->Expanded() && tree->Node(0)->Expanded());
  // By text and by tag; the others stay selected whatever MultiSelect says.
  deep->Tag = fw::Variant(42);
  // The last argument picks the look-up: true goes by text, ignoring case, so "r5" finds R5; false
  // goes by tag. A text found nowhere changes nothing.
  tree->SetNodeSelected(fw::Variant(QStringLiteral("r5")), true, true);
  tree->SetNodeSelected(fw::Variant(42), true, false);
  tree->SetNodeSelected(fw::Variant(QStringLiteral("none")), true, true);
  EXPECT_EQ(Selected(), (QStringList{"R5", "deep"}));
  EXPECT_TRUE(events.isEmpty());
}

TEST_F(SelectionTest, CheckingAndBadgesGoToTheNodeFound) {
  ASSERT_FALSE(tree->Node(3)->CanCheck());
  // CanCheck is off for R3 and doesn't stop a program from checking it.
  tree->SetNodeChecked(fw::Variant(QStringLiteral("R3")), true, true);
  EXPECT_TRUE(tree->Node(3)->Checked());
  EXPECT_TRUE(events.isEmpty());
  tree->SetNodeNotifications(tree->Node(4), 7);
  // A number is taken as a row. One past the end and a null node are both ignored, and the last
  // row doesn't receive the badge in their place.
  tree->SetNodeNotifications(5, 9);
  tree->SetNodeNotifications(10, 1);  // one past the rows
  tree->SetNodeNotifications(nullptr, 1);
  EXPECT_EQ(tree->Node(4)->NotificationCount(), 7);
  EXPECT_EQ(tree->Node(5)->NotificationCount(), 9);
  EXPECT_EQ(tree->Node(9)->NotificationCount(), 0);
}

TEST_F(SelectionTest, ScrollToPutsTheRowAtTheTopAsFarAsTheRangeAllows) {
  // At the height of 400 the content, 32 + 10 x 29 = 322, would fit and leave no range to scroll.
  // At 150 the range is small enough that row 8, whose top is at 8 x 29 = 232, can't reach the top
  // and the position stops at ScrollMax.
  tree->Height(150);
  Paint();
  ASSERT_GT(tree->ScrollMax(), 0);
  tree->ScrollTo(tree->Node(0));
  EXPECT_EQ(tree->ScrollPosition(), 0);
  tree->LockUpdate(true);
  EXPECT_TRUE(Repaints([&] { tree->ScrollTo(tree->Node(8)); }));
  EXPECT_EQ(tree->ScrollPosition(), tree->ScrollMax());
  tree->ScrollTo(hidden);
  EXPECT_TRUE(tree->Node(0)->Expanded());
  EXPECT_THROW(tree->ScrollTo(nullptr), fw::NilObjectException);
}

}  // namespace
