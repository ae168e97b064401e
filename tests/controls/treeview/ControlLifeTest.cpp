// The tree view control: its defaults, opening (the bars and the field it
// makes), the setters that do more than store, which changes repaint under
// LockUpdate, attaching bars, the loop over the roots, invalidation, and
// the colour and icon helpers.

#include "TreeViewControlSupport.h"

#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopTextField.h"
#include "tests/support/Children.h"
#include "tests/support/Input.h"

#include <QBuffer>
#include <QByteArray>

namespace {

using namespace treeviewtest;
using Styles = KestovaTreeView::Styles;

// The control is only added, not opened, so these are the values it is built with. The bars and
// the field read null at the end because opening is what makes them.
TEST_F(TreeViewControlTest, ANewControlHasItsDesignDefaults) {
  tree = Add<TreeProbe>(0, 0, 200, 100);
  EXPECT_EQ(tree->RowHeight(), 29);
  EXPECT_EQ(tree->HeaderHeight(), 32);
  EXPECT_EQ(tree->HeaderTextSize(), 16);
  EXPECT_EQ(tree->RowTextSize(), 0);
  EXPECT_EQ(tree->ColumnCount(), 1);
  EXPECT_EQ(tree->ColumnWidthMinimum(), 20);
  EXPECT_EQ(tree->ColumnWidthMaximum(), -1);
  EXPECT_TRUE(tree->HasHeader());
  EXPECT_TRUE(tree->ShowBorder());
  EXPECT_EQ(tree->Style(), Styles::Modern);
  EXPECT_EQ(tree->HeaderAlignment(), KestovaTreeView::Alignments::Left);
  EXPECT_EQ(tree->ListIndex(), 0);
  EXPECT_EQ(tree->HeaderTextFont(), QStringLiteral("System"));
  EXPECT_EQ(tree->RowTextFont(), QStringLiteral("System"));
  for (fw::Color c : {tree->BackgroundColor(), tree->HeaderColor(), tree->RowColor(), tree->CheckColor(),
                      tree->ReorderSelectedColor(), tree->NotificationTextColor()})
    EXPECT_EQ(c, fw::Color::RGB(0, 0, 0, 0));
  EXPECT_EQ(tree->childOffset_, 5);
  EXPECT_EQ(tree->dragColumnIndex_, -1);
  // -1 is the resting value of the loop cursor: a loop over the roots that runs to its end puts it
  // back.
  EXPECT_EQ(tree->iterationIndex_, -1);
  EXPECT_FALSE(tree->refreshPics_);
  EXPECT_EQ(tree->VerticalScroll(), nullptr);
  EXPECT_EQ(tree->HorizontalScroll(), nullptr);
  EXPECT_EQ(tree->Editor(), nullptr);
  EXPECT_EQ(tree->IconChecked(), nullptr);
}

TEST_F(TreeViewControlTest, OpeningRunsTheOwnersHandlerFirstThenMakesTwoBarsOnTheTreeAndAHiddenFieldOnTheWindow) {
  tree = Add<TreeProbe>(10, 20, 400, 300);
  // Starts true so that the check after Open fails if the handler never runs. Only a handler that
  // ran and found neither bars nor field turns it false.
  bool barsDuringOpening = true;
  auto* ownBar = new fw::DesktopScrollbar;
  ownBar->Width(18);
  ownBar->Height(50);
  // The bar goes on the window and not on the tree, so the count of the tree's own bars below does
  // not include it.
  window_->AddControl(ownBar);
  tree->Opening = [&] {
    barsDuringOpening = tree->VerticalScroll() || tree->HorizontalScroll() || tree->Editor();
    tree->VerticalScroll(ownBar);
  };
  Open();
  EXPECT_FALSE(barsDuringOpening);
  // Accepts either state: the request to redo the pictures is still pending, or a paint has
  // already taken place. The test therefore does not depend on whether Open paints.
  EXPECT_TRUE(tree->refreshPics_ || tree->paints > 0);
  // The owner's bar is detached and hidden again by the tree's own.
  EXPECT_FALSE(ownBar->Visible());

  const auto bars = testsupport::ChildrenOf<fw::DesktopScrollbar>(tree);
  // Stops the test here if the handler's bar had kept the tree from making its own vertical one,
  // before the pointers below are used.
  ASSERT_EQ(bars.size(), 2u);
  fw::DesktopScrollbar* vertical = tree->VerticalScroll();
  fw::DesktopScrollbar* horizontal = tree->HorizontalScroll();
  ASSERT_TRUE(vertical && horizontal);
  EXPECT_EQ(vertical->Parent(), tree);
  EXPECT_EQ(horizontal->Parent(), tree);
  EXPECT_EQ(vertical->Width(), 18);
  EXPECT_EQ(horizontal->Height(), 18);

  fw::DesktopTextField* field = tree->Editor();
  ASSERT_NE(field, nullptr);
  // The field is a child of the window and not of the tree, so deleting the tree does not delete
  // it. Its handlers have to cope with that.
  EXPECT_EQ(field->Parent(), window_.data());
  EXPECT_EQ(field->Width(), 80);
  EXPECT_EQ(field->Height(), 22);
  EXPECT_FALSE(field->Visible());
}

TEST_F(TreeViewControlTest, StyleSetsTheChildOffsetForModernAndClassicAndDarkLeavesIt) {
  Make();
  tree->Style(Styles::Classic);
  EXPECT_EQ(tree->childOffset_, 20);
  tree->Style(Styles::Dark);
  EXPECT_EQ(tree->childOffset_, 20);
  tree->Style(Styles::Modern);
  EXPECT_EQ(tree->childOffset_, 5);

  // After Classic an offset of 20 shows only that Dark did not set 5. A fresh control, which
  // starts at 5, shows that Dark does not set 20 either and so leaves the offset alone.
  TreeProbe* fresh = Add<TreeProbe>(0, 0, 50, 50);
  fresh->Style(Styles::Dark);
  EXPECT_EQ(fresh->childOffset_, 5);
  EXPECT_TRUE(fresh->refreshPics_);
}

TEST_F(TreeViewControlTest, ColumnCountStoresZeroAsOneAndANegativeCountAsGivenReadAsOne) {
  Make(300, 100);
  tree->ColumnCount(0);
  EXPECT_EQ(tree->ColumnCount(), 1);
  // Zero is replaced when it is stored, so the widths are computed for one column, which takes the
  // control's full 300 points.
  EXPECT_EQ(tree->colWidth_, (std::vector<int64_t>{300}));
  // ColumnCount() reads 1 for both 0 and -3, so the getter cannot tell the two cases apart. The
  // list of widths does: one entry after 0, none after -3.
  tree->ColumnCount(-3);
  EXPECT_EQ(tree->ColumnCount(), 1);
  // The stored count gives no widths at all.
  EXPECT_TRUE(tree->colWidth_.empty());
  // The count reads 1, yet column 0 has no entry in the list and so reads 0. Code that walks the
  // columns up to ColumnCount() must accept widths of 0.
  EXPECT_EQ(tree->ColumnWidth(0), 0);
}

TEST_F(TreeViewControlTest, AHugeColumnCountComputesABoundedListOfWidths) {
  Make(300, 100);
  tree->ColumnCount(std::numeric_limits<int64_t>::max());
  EXPECT_EQ(tree->ColumnCount(), std::numeric_limits<int64_t>::max());
  // The count is stored as given, but the list must not grow with it: one 64-bit width for each of
  // 2^63 - 1 columns could never be allocated.
  EXPECT_LE(tree->colWidth_.size(), 65536u);
  // 300 points shared among that many columns truncate to 0 each, so no column reaches x = 5 and
  // the lookup below falls back to column 0.
  EXPECT_EQ(tree->ColumnWidth(0), 0);
  EXPECT_EQ(tree->GetColumnFromX(5), 0);
}

// Which setters repaint while LockUpdate is True.
struct LockedCase {
  // Shown when the case fails and, once stripped of spaces and apostrophes, used as the name of
  // the test instance, so it must differ from case to case.
  const char* name;
  std::function<void(TreeProbe&)> change;
  // The result expected from Repaints when the change is made with LockUpdate already True.
  bool repaints;
};

class LockedRepaintTest : public TreeViewControlTest, public ::testing::WithParamInterface<LockedCase> {};

TEST_P(LockedRepaintTest, RepaintsUnderTheLockOnlyWhereTheDesignSaysAlways) {
  Make();
  // The cases need these: the node's report changes Node(0), and ColumnWidth needs column 0 to
  // exist, since an index outside the columns repaints nothing.
  Roots(3);
  tree->ColumnCount(1);
  // Painting before the lock is taken brings the tree up to date with the new rows, so that what
  // is measured below is the change alone.
  Paint();
  tree->LockUpdate(true);
  EXPECT_EQ(Repaints([&] { GetParam().change(*tree); }), GetParam().repaints) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Setters, LockedRepaintTest,
    ::testing::Values(
        LockedCase{"Style", [](TreeProbe& t) { t.Style(Styles::Dark); }, true},
        LockedCase{"HeaderAlignment", [](TreeProbe& t) { t.HeaderAlignment(KestovaTreeView::Alignments::Right); },
                   true},
        LockedCase{"ShowBorder", [](TreeProbe& t) { t.ShowBorder(false); }, true},
        LockedCase{"a node's report", [](TreeProbe& t) { t.Node(0)->Text(QStringLiteral("x")); }, true},
        LockedCase{"ColumnWidth", [](TreeProbe& t) { t.ColumnWidth(0, 10); }, true},
        LockedCase{"HeaderText", [](TreeProbe& t) { t.HeaderText(QStringLiteral("x")); }, false},
        LockedCase{"RowHeight", [](TreeProbe& t) { t.RowHeight(40); }, false},
        LockedCase{"MultiSelect", [](TreeProbe& t) { t.MultiSelect(true); }, false},
        LockedCase{"AddNode", [](TreeProbe& t) { t.AddNode(Node(QStringLiteral("n"))); }, false}),
    [](const auto& info) {
      // googletest accepts only letters, digits and underscores in an instance name: "a node's
      // report" becomes "anodesreport".
      QString name = QString::fromLatin1(info.param.name);
      name.remove(QLatin1Char(' ')).remove(QLatin1Char('\''));
      return name.toStdString();
    });

TEST_F(TreeViewControlTest, LockUpdateFalseRepaintsOnEveryAssignmentAndTrueNever) {
  Make();
  // The test has set no lock yet, so this repaint comes from assigning False and not from ending a
  // lock.
  EXPECT_TRUE(Repaints([&] { tree->LockUpdate(false); }));
  EXPECT_FALSE(Repaints([&] { tree->LockUpdate(true); }));
  EXPECT_TRUE(Repaints([&] { tree->LockUpdate(false); }));
}

TEST_F(TreeViewControlTest, MultiSelectFalseKeepsASelectionOfSeveralNodes) {
  Make();
  Roots(3);
  // The nodes are selected directly, and turning MultiSelect off afterwards drops neither. Code
  // that reads SelectedNodes() may therefore find several nodes although MultiSelect is False.
  tree->Node(0)->Selected(true);
  tree->Node(2)->Selected(true);
  tree->MultiSelect(false);
  EXPECT_EQ(Texts(tree->SelectedNodes()), (QStringList{"R0", "R2"}));
}

TEST_F(TreeViewControlTest, BarsArePlacedInsideTheRightAndBottomEdgesWithTheirSteps) {
  tree = Add<TreeProbe>(10, 20, 400, 300);
  auto* vertical = new fw::DesktopScrollbar;
  vertical->Width(18);
  vertical->Height(100);
  tree->AddControl(vertical);
  tree->VerticalScroll(vertical);
  // Positions count from the same origin as the tree's own Left and Top, although the bar is added
  // to the tree. Here Left is 391, Top 53 and Height 266, so the bar ends at 319, one point above
  // the tree's bottom edge at 320.
  EXPECT_EQ(vertical->Left(), 10 + 400 - 18 - 1);
  EXPECT_EQ(vertical->Top(), 20 + 32 + 1);
  EXPECT_EQ(vertical->Height(), 300 - 34);
  EXPECT_EQ(vertical->LineStep(), 29);
  // A page is ten rows: 10 x 29.
  EXPECT_EQ(vertical->PageStep(), 290);
  EXPECT_TRUE(vertical->LockTop() && vertical->LockRight() && vertical->LockBottom());
  EXPECT_FALSE(vertical->LockLeft());

  // Without a header the bar starts one point below the top; the steps
  // follow the scale factor at the time of attaching.
  tree->HasHeader(false);
  {
    kestova::test::EffectiveScale at(1.5);
    // Assigning the bar that is already attached places it again and computes its steps again,
    // which is how it picks up the missing header and the new scale.
    tree->VerticalScroll(vertical);
  }
  EXPECT_EQ(vertical->Top(), 21);
  EXPECT_EQ(vertical->Height(), 298);
  EXPECT_EQ(vertical->LineStep(), 43);   // trunc(29 x 1.5)
  // The product is truncated once, at the end: 43.5 x 10 gives 435, whereas ten of the truncated
  // line steps would give 430.
  EXPECT_EQ(vertical->PageStep(), 435);  // trunc(29 x 1.5 x 10)

  auto* horizontal = new fw::DesktopScrollbar;
  horizontal->Width(100);
  horizontal->Height(18);
  tree->AddControl(horizontal);
  tree->HorizontalScroll(horizontal);
  EXPECT_EQ(horizontal->Left(), 10);
  // Unlike the vertical bar, this one leaves no free point at the edge: it runs from 302 to 320,
  // the tree's bottom.
  EXPECT_EQ(horizontal->Top(), 20 + 300 - 18);
  EXPECT_EQ(horizontal->Width(), 400);
  EXPECT_EQ(horizontal->LineStep(), 40);
  EXPECT_EQ(horizontal->PageStep(), 400);
  EXPECT_TRUE(horizontal->LockLeft() && horizontal->LockRight() && horizontal->LockBottom());
  EXPECT_FALSE(horizontal->LockTop());
}

TEST_F(TreeViewControlTest, ANilBarDetachesTheOldOneWhichNoLongerScrollsTheRows) {
  Make(200, 200);
  Roots(40);
  Paint();
  fw::DesktopScrollbar* old = tree->VerticalScroll();
  ASSERT_NE(old, nullptr);
  // 40 rows of 29 points need 1160, and 200 - 32 leaves 168 for them, so there is something to
  // scroll and the bar shows.
  EXPECT_TRUE(old->Visible());
  tree->VerticalScroll(nullptr);
  EXPECT_EQ(tree->VerticalScroll(), nullptr);
  EXPECT_FALSE(old->Visible());
  // Detaching hides the bar but does not delete it, so it can still be moved here. The tree must
  // no longer follow its value.
  old->Value(old->Value() + 50);
  EXPECT_EQ(tree->ScrollPosition(), 0);
  // The rows still scroll through the property.
  tree->ScrollPosition(58);
  EXPECT_EQ(tree->ScrollPosition(), 58);
  // Row 2 starts 58 points below the header, so scrolling by 58 puts its top exactly at 32. The
  // test asks for no paint between the assignment and this reading.
  EXPECT_DOUBLE_EQ(tree->Node(2)->Bounds->Top, 32 + 2 * 29 - 58);
}

TEST_F(TreeViewControlTest, ANewEditorHidesTheOldOneAndStaysHiddenItself) {
  Make();
  fw::DesktopTextField* old = tree->Editor();
  ASSERT_NE(old, nullptr);
  // Opening leaves the field hidden, so it is shown first. Otherwise the check that it gets hidden
  // would pass without the setter doing anything.
  old->Visible(true);
  auto* field = new fw::DesktopTextField;
  window_->AddControl(field);
  tree->Editor(field);
  EXPECT_FALSE(old->Visible());
  EXPECT_FALSE(field->Visible());
  EXPECT_EQ(tree->Editor(), field);
  // The replaced field is only hidden. It stays a child of the window, which goes on owning it.
  EXPECT_EQ(old->Parent(), window_.data());
}

TEST_F(TreeViewControlTest, TheFieldOutlivesTheTreeWithoutCallingIntoIt) {
  Make();
  // A QPointer turns null when its object is deleted, so the second ASSERT_TRUE shows that the
  // field is still alive once the tree is gone.
  QPointer<fw::DesktopTextField> field = tree->Editor();
  ASSERT_TRUE(field);
  delete tree;
  tree = nullptr;
  ASSERT_TRUE(field);
  // Keys and focus reach no handler of the tree that is gone.
  field->Visible(true);
  field->SetFocus();
  testinput::Key(field, Qt::Key_Return, QStringLiteral("\r"));
  // The handlers are also called directly, so the check does not depend on the widget delivering
  // the key and focus events.
  field->KeyUp(QStringLiteral("\r"));
  field->FocusLost();
}

// Sizes at the 64-bit ends give sound numbers: no overflow, no crash.
TEST_F(TreeViewControlTest, SizesAtTheLimitsPaintAndHitTestSoundly) {
  Make(200, 200);
  Roots(5);
  for (int64_t v : {std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min(), int64_t(0)}) {
    tree->RowHeight(v);
    tree->HeaderHeight(v);
    // Attaching the bar again makes the tree compute its place, height and steps from the extreme
    // values just set.
    tree->VerticalScroll(tree->VerticalScroll());
    Paint();
    EXPECT_GE(tree->ScrollMax(), 0);
    EXPECT_GE(tree->ScrollPosition(), 0);
    // The results of these calls are not checked, as only their return matters: they must neither
    // overflow nor loop without end.
    tree->GetNodeFromXY(10, 100);
    tree->GetNodeFromY(std::numeric_limits<int64_t>::max());
    tree->ScrollTo(tree->Node(4));
    // The smallest int has no positive counterpart in the same type, so code that negates the
    // wheel delta must widen it first.
    EXPECT_TRUE(tree->onMouseWheel(10, 150, 0, std::numeric_limits<int>::min()));
    // The height is derived by taking the header off the tree's height. A header at the upper
    // limit would drive it far below zero unless it is held at 0.
    EXPECT_GE(tree->VerticalScroll()->Height(), 0);
  }
  tree->ColumnCount(3);
  // The first two entries lie beyond the 64-bit range and are held to its ends. "nan" gives no
  // width, so the list stops at two entries for three columns.
  tree->ColumnWidths(QStringLiteral("1e300\t-1e300\tnan"));
  // Each width held to the 64-bit range, and so is the sum.
  EXPECT_EQ(tree->colWidth_, (std::vector<int64_t>{std::numeric_limits<int64_t>::max(),
                                                 std::numeric_limits<int64_t>::min()}));
  EXPECT_EQ(tree->GetTotalColWidths(), 0);
  Paint();
  tree->ScrollPositionH(std::numeric_limits<int64_t>::max());
  EXPECT_GE(tree->ScrollPositionH(), 0);
}

// A tree of 200,000 levels, shown and then released with the control.
TEST_F(TreeViewControlTest, AControlHoldingADeepTreeIsReleased) {
  Make(200, 200);
  NodeRef root = Node(QStringLiteral("root"));
  // A weak reference does not keep the node alive, so it expires only when the last owner lets go.
  std::weak_ptr<KestovaTreeViewNode> deepest;
  {
    // The inner block ends the life of this strong reference to the deepest node, which would
    // otherwise keep it from being released.
    NodeRef at = root;
    for (int i = 0; i < 200000; ++i) {
      NodeRef child = Node(QString());
      // Each node owns the next one through Nodes, so the chain hangs on its root alone.
      at->Nodes.push_back(child);
      at = child;
    }
    deepest = at.shared();
  }
  tree->AddNode(root);
  // With the test's own reference gone, deleting the tree must free the chain. Releasing it by
  // plain recursion would nest one destructor call per level and could exhaust the stack at this
  // depth.
  root = nullptr;
  Paint();
  delete tree;
  tree = nullptr;
  EXPECT_TRUE(deepest.expired());
}

// A header band at the far ends over rows of one point: the first paint
// finds its rows arithmetically, so it ends, draws at most the rows in view
// and the hit test agrees with it.
struct BandCase {
  // The header height and the row height, set in the test in the opposite order.
  int64_t header, row;
  int nodeAtOne;  // the root under y = 1, -1 for none
};

class HeaderBands : public TreeViewControlTest, public ::testing::WithParamInterface<BandCase> {};

TEST_P(HeaderBands, TheFirstPaintEndsAndFindsTheRowsInView) {
  const BandCase& c = GetParam();
  Make(200, 200);
  tree->ColumnCount(1);  // one column as wide as the tree: the rows are drawn
  Roots(10);
  tree->RowHeight(c.row);
  tree->HeaderHeight(c.header);
  for (double scale : {1.0, 2.0}) {
    SCOPED_TRACE(scale);
    // Reset for each scale, so that the limit of ten, one drawing per root, applies to a single
    // render.
    tree->rowsRendered_ = 0;
    Render(tree, scale);
    EXPECT_LE(tree->rowsRendered_, 10);
    if (c.nodeAtOne >= 0) {
      EXPECT_GT(tree->rowsRendered_, 0);
    }
    EXPECT_GE(tree->ScrollMax(), 0);
  }
  const NodeRef at = tree->GetNodeFromXY(10, 1);
  EXPECT_EQ(at ? at->Text() : QString(), c.nodeAtOne < 0 ? QString() : QStringLiteral("R%1").arg(c.nodeAtOne));
  EXPECT_TRUE(TakeCaught().empty());
}

constexpr int64_t kMin64 = std::numeric_limits<int64_t>::min();
constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();

// The rows start where the header ends. With -3 and rows of 1, row 3 spans 0 to 1 and row 4 starts
// at 1; a shared line belongs to the upper row, so y = 1 gives R3. With the lowest header and the
// tallest rows, row 0 ends at -1 and row 1 covers the view. With the lowest header and rows of 1,
// all ten rows end far above the control. From 2^53 on, a double can no longer tell neighbouring
// integers apart.
INSTANTIATE_TEST_SUITE_P(Limits, HeaderBands,
                         ::testing::Values(BandCase{kMin64, 1, -1}, BandCase{kMin64 + 1, 1, -1},
                                           BandCase{kMin64 / 2, 1, -1}, BandCase{-(int64_t(1) << 53), 1, -1},
                                           BandCase{kMin64, kMax64, 1}, BandCase{kMax64, 1, -1},
                                           // Row 1 begins a point above the control; in an ordinary band
                                           // above the control rows 0 to 2 lie above it.
                                           BandCase{-3, 1, 3}));

TEST_F(TreeViewControlTest, ALoopVisitsTheRootsInOrderSharesOneCursorAndEndsAtMinusOne) {
  Make();
  QStringList seen;
  for (const NodeRef& root : *tree) seen << root->Text();
  EXPECT_TRUE(seen.isEmpty());
  EXPECT_EQ(tree->iterationIndex_, -1);

  Roots(3);
  for (const NodeRef& root : *tree) seen << root->Text();
  EXPECT_EQ(seen, (QStringList{"R0", "R1", "R2"}));
  EXPECT_EQ(tree->iterationIndex_, -1);

  // Leaving the loop early keeps the cursor in the tree at R0, so the next loop goes on with R1
  // instead of starting over. Two loops over the same tree cannot run independently.
  for (const NodeRef& root : *tree)
    if (root->Text() == QStringLiteral("R0")) break;
  seen.clear();
  for (const NodeRef& root : *tree) seen << root->Text();
  EXPECT_EQ(seen, (QStringList{"R1", "R2"}));
  // The last loop ran to its end and left the cursor at -1, where there is no current root to
  // return.
  EXPECT_THROW(tree->Value(), fw::OutOfBoundsException);
}

TEST_F(TreeViewControlTest, InvalidateClearsTheNodeAndItsAncestorsOnlyAndRepaintsWhenAsked) {
  Make();
  const NodeRef root = Node(QStringLiteral("root")), child = Node(QStringLiteral("child")),
                grandchild = Node(QStringLiteral("grandchild")), other = Node(QStringLiteral("other"));
  tree->AddNode(root);
  tree->AddNode(root, child);
  tree->AddNode(child, grandchild);
  tree->AddNode(other);
  // The picture serves as a marker: a node that was invalidated has lost it, and one that was not
  // still holds it.
  for (const NodeRef& n : {root, child, grandchild, other}) n->image = SomePicture();

  // Without a node there is nothing to invalidate, so not even the request to repaint has an
  // effect.
  EXPECT_FALSE(Repaints([&] { tree->Invalidate(nullptr, true); }));
  EXPECT_FALSE(Repaints([&] { tree->Invalidate(grandchild, false); }));
  EXPECT_EQ(grandchild->image, nullptr);
  EXPECT_EQ(child->image, nullptr);
  EXPECT_EQ(root->image, nullptr);
  EXPECT_NE(other->image, nullptr);
  EXPECT_TRUE(Repaints([&] { tree->Invalidate(other, true); }));
}

TEST_F(TreeViewControlTest, InvalidateEndsOnParentLinksThatLoop) {
  Make();
  // A under B, A removed, B placed under A: the Parent links now loop.
  const NodeRef a = Node(QStringLiteral("A")), b = Node(QStringLiteral("B"));
  tree->AddNode(b);
  tree->AddNode(b, a);
  tree->RemoveNode(a);
  tree->AddNode(a, b);
  a->image = SomePicture();
  b->image = SomePicture();
  // The climb goes from A to B and back to A and never meets a node without a parent. It has to
  // notice the repetition to end, after clearing both pictures.
  tree->Invalidate(a, false);
  EXPECT_EQ(a->image, nullptr);
  EXPECT_EQ(b->image, nullptr);
}

TEST_F(TreeViewControlTest, InvalidateAllLeavesTheRowsBelowACollapsedNode) {
  Make();
  const NodeRef open = Node(QStringLiteral("open")), shut = Node(QStringLiteral("shut")),
                hidden = Node(QStringLiteral("hidden"));
  tree->AddNode(open);
  tree->AddNode(shut);
  tree->AddNode(shut, hidden);
  for (const NodeRef& n : {open, shut, hidden}) n->image = SomePicture();
  // Nothing has expanded "shut", so "hidden" is not among the displayed rows, and those are the
  // ones this call clears. Its picture survives.
  tree->InvalidateAll(false);
  EXPECT_EQ(open->image, nullptr);
  EXPECT_EQ(shut->image, nullptr);
  EXPECT_NE(hidden->image, nullptr);
}

TEST_F(TreeViewControlTest, EventsAreKnownByNameOnceHandled) {
  Make();
  EXPECT_FALSE(tree->IsEventImplemented(QStringLiteral("NodeExpand")));
  tree->NodeExpand = [](const NodeRef&) { return true; };
  // The lookup ignores case. False is the answer both for an event without a handler and for a
  // name that does not exist, so it cannot tell the two apart.
  EXPECT_TRUE(tree->IsEventImplemented(QStringLiteral("nodeexpand")));
  EXPECT_FALSE(tree->IsEventImplemented(QStringLiteral("NoSuchEvent")));
}

// ---- Colour and icon helpers --------------------------------------------------------

struct ShiftCase {
  fw::Color in;
  // May be negative, which swaps the direction: darkening by a negative amount lightens.
  int64_t amount;
  fw::Color darker, lighter;
};

class ShiftTest : public ::testing::TestWithParam<ShiftCase> {};

TEST_P(ShiftTest, DarkenAndLightenMoveEachChannelWithin0To255AndKeepAlpha) {
  EXPECT_EQ(KestovaTreeView::Darken(GetParam().in, GetParam().amount), GetParam().darker);
  EXPECT_EQ(KestovaTreeView::Lighten(GetParam().in, GetParam().amount), GetParam().lighter);
}

// In the third case 2 - 50 stops at 0 and 220 + 50 stops at 255. The last amount, the smallest
// 64-bit value, cannot be negated in 64 bits: darkening by it must still reach 255 in each channel
// and lightening by it 0, with the alpha of 200 untouched.
INSTANTIATE_TEST_SUITE_P(
    Amounts, ShiftTest,
    ::testing::Values(
        ShiftCase{fw::Color::RGB(100, 150, 200), 50, fw::Color::RGB(50, 100, 150), fw::Color::RGB(150, 200, 250)},
        ShiftCase{fw::Color::RGB(100, 150, 200), 25, fw::Color::RGB(75, 125, 175), fw::Color::RGB(125, 175, 225)},
        ShiftCase{fw::Color::RGB(2, 137, 220), 50, fw::Color::RGB(0, 87, 170), fw::Color::RGB(52, 187, 255)},
        ShiftCase{fw::Color::RGB(10, 20, 30, 77), 0, fw::Color::RGB(10, 20, 30, 77), fw::Color::RGB(10, 20, 30, 77)},
        ShiftCase{fw::Color::RGB(10, 20, 30, 200), std::numeric_limits<int64_t>::min(),
                  fw::Color::RGB(255, 255, 255, 200), fw::Color::RGB(0, 0, 0, 200)}));

// A PNG of side x side pixels, transparent but for two black pixels: (0, 0)
// opaque and (1, 0) half opaque.
QString PngText(int side) {
  QImage image(side, side, QImage::Format_ARGB32);
  // A new QImage has undefined pixels, so it is cleared before the two dots are set.
  image.fill(Qt::transparent);
  image.setPixel(0, 0, qRgba(0, 0, 0, 255));
  image.setPixel(1, 0, qRgba(0, 0, 0, 128));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  // The buffer must be open for writing before the image can be saved to it; the PNG then lands in
  // bytes.
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return QString::fromLatin1(bytes.toBase64());
}

TEST(TreeViewIconDraw, KeepsThePngsPixelSizeAndTintsByItsAlpha) {
  // Two sizes show that the picture takes its size from the PNG instead of being scaled to a fixed
  // icon size.
  for (int side : {16, 64}) {
    const fw::Ref<fw::Picture> icon = KestovaTreeView::Icon_Draw(PngText(side), fw::Color::RGB(200, 40, 10));
    EXPECT_EQ(icon->Width(), side);
    EXPECT_EQ(icon->Height(), side);
    const QImage pixels = icon->ToQImage().convertToFormat(QImage::Format_ARGB32);
    // The PNG's dot is black, so these channels can only come from the colour passed in.
    EXPECT_EQ(pixels.pixel(0, 0), qRgba(200, 40, 10, 255));
    // Half opaque where the PNG is: the colour's channels, its alpha 128
    // give or take the rounding of the mask.
    const QRgb half = pixels.pixel(1, 0);
    EXPECT_NEAR(qAlpha(half), 128, 2);
    // The corner is transparent in the PNG and must stay so: the colour is not painted over the
    // whole square.
    EXPECT_EQ(qAlpha(pixels.pixel(side - 1, side - 1)), 0);
  }
  // Text that gives no picture raises an exception, so the caller is not handed an empty icon.
  EXPECT_THROW(KestovaTreeView::Icon_Draw(QStringLiteral("bm90IGEgcGljdHVyZQ=="), fw::Color()),
               fw::UnsupportedFormatException);
}

}  // namespace
