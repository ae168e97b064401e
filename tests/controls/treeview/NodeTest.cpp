// The tree view node: the value constructor, the key each setter reports
// (on every call) and the row pictures it drops, the column texts, the
// observer hand-down, the shared loop cursor and the non-owning links.

#include "TreeViewTestSupport.h"

#include <functional>

namespace {

using namespace treeviewtest;

// The constructor takes eleven arguments: the text, the icon, the tag, the count and seven flags.
// Enabled and Selected have no argument, so the second half of the test reads them at their
// defaults.
TEST(TreeViewNode, ValueConstructorStoresItsArgumentsAndKeepsTheRestAtTheirDefaults) {
  auto icon = SomePicture();
  auto full = fw::New<KestovaTreeViewNode>(QStringLiteral("T"), true, icon, fw::Variant(7), true, true, true, 3,
                                           true, true, true);
  EXPECT_EQ(full->Text(), QStringLiteral("T"));
  // The seven flags are joined in one expression, so a failure here says that some flag was lost
  // but not which one.
  EXPECT_TRUE(full->CanCheck() && full->Checked() && full->Expanded() && full->CanRemove() && full->CanEdit() &&
              full->CanReorder() && full->CanExpand());
  EXPECT_EQ(full->Icon(), icon);
  EXPECT_EQ(full->Tag, fw::Variant(7));
  EXPECT_EQ(full->NotificationCount(), 3);

  // Passing false for every flag is the counterpart of the first node: a flag that ignored its
  // argument and stayed true would pass above and fail here, as CanRemove is checked to show.
  auto bare = fw::New<KestovaTreeViewNode>(QString(), false, nullptr, fw::Variant(), false, false, false, 0, false,
                                           false, false);
  EXPECT_FALSE(bare->CanRemove());
  EXPECT_TRUE(bare->Enabled());
  EXPECT_FALSE(bare->Selected());
  EXPECT_TRUE(bare->HelpTag.isEmpty());
  EXPECT_EQ(bare->ColumnCount(), 0);
  EXPECT_TRUE(bare->Nodes.empty());
  EXPECT_FALSE(bare->Parent());
  EXPECT_FALSE(bare->observer_.lock());
  EXPECT_FALSE(bare->image);
  // The loop cursor stands before the first child.
  EXPECT_THROW(bare->Value(), fw::OutOfBoundsException);
}

struct SetterCase {
  // The key is both the expected report and the test's name suffix, so it has to be unique in the
  // list and made of characters that GoogleTest accepts in a name.
  const char* key;
  // True only for checked, selected and text; for the other keys the test demands that the picture
  // survives.
  bool dropsImage;
  // Sets the property to the value it already has.
  std::function<void(KestovaTreeViewNode&)> setSame;
};

class NodeSetters : public ::testing::TestWithParam<SetterCase> {};

// Every setter stores, drops the row picture where it must and reports its
// key once, also for the value the node already has.
TEST_P(NodeSetters, ReportItsKeyOnEveryCall) {
  // The node's observer link does not own its target, so this local pointer has to keep the
  // recorder alive until the checks are done.
  auto recorder = std::make_shared<Recorder>();
  NodeRef node = Node(QStringLiteral("n"));
  // Attached after the node is built, so the single report counted below can only come from the
  // setter under test.
  node->observer_ = recorder;
  auto picture = SomePicture();
  node->image = picture;
  GetParam().setSame(*node);
  ASSERT_EQ(recorder->reports.size(), 1u);
  EXPECT_EQ(recorder->reports[0].key, QString::fromLatin1(GetParam().key));
  EXPECT_EQ(recorder->reports[0].sender, node.get());
  // Comparing two booleans tests both directions: a picture that should go but stays fails, and so
  // does one that should stay but goes.
  EXPECT_EQ(node->image == nullptr, GetParam().dropsImage);
}

INSTANTIATE_TEST_SUITE_P(
    AllProperties, NodeSetters,
    ::testing::Values(SetterCase{"cancheck", false, [](auto& n) { n.CanCheck(n.CanCheck()); }},
                      SetterCase{"canedit", false, [](auto& n) { n.CanEdit(n.CanEdit()); }},
                      SetterCase{"canexpand", false, [](auto& n) { n.CanExpand(n.CanExpand()); }},
                      SetterCase{"canremove", false, [](auto& n) { n.CanRemove(n.CanRemove()); }},
                      SetterCase{"canreorder", false, [](auto& n) { n.CanReorder(n.CanReorder()); }},
                      SetterCase{"checked", true, [](auto& n) { n.Checked(n.Checked()); }},
                      SetterCase{"enabled", false, [](auto& n) { n.Enabled(n.Enabled()); }},
                      SetterCase{"expanded", false, [](auto& n) { n.Expanded(n.Expanded()); }},
                      SetterCase{"icon", false, [](auto& n) { n.Icon(n.Icon()); }},
                      SetterCase{"notificationcount", false,
                                 [](auto& n) { n.NotificationCount(n.NotificationCount()); }},
                      SetterCase{"selected", true, [](auto& n) { n.Selected(n.Selected()); }},
                      SetterCase{"text", true, [](auto& n) { n.Text(n.Text()); }}),
    [](const auto& info) { return std::string(info.param.key); });

// With no observer attached, a change has nobody to report to, yet the value must still be stored,
// both for a flag and for a column.
TEST(TreeViewNode, SettersWithoutObserverOnlyStore) {
  NodeRef node = Node(QStringLiteral("n"));
  node->Checked(true);
  node->AddColumn(QStringLiteral("c"));
  EXPECT_TRUE(node->Checked());
  EXPECT_EQ(node->Column(0), QStringLiteral("c"));
}

struct InsertCase {
  QStringList before;
  int64_t index;
  QStringList after;
};

class InsertColumn : public ::testing::TestWithParam<InsertCase> {};

// An index past the last text lands before the last one; a negative one at 0.
TEST_P(InsertColumn, BoundsTheIndex) {
  auto recorder = std::make_shared<Recorder>();
  NodeRef node = Node(QStringLiteral("n"));
  // The columns go in before the observer and the picture are set, so the one report and the lost
  // picture below can only be the work of InsertColumn.
  for (const QString& t : GetParam().before) node->AddColumn(t);
  node->observer_ = recorder;
  node->image = SomePicture();
  node->InsertColumn(GetParam().index, QStringLiteral("X"));
  QStringList texts;
  for (int64_t i = 0; i < node->ColumnCount(); ++i) texts << node->Column(i);
  EXPECT_EQ(texts, GetParam().after);
  EXPECT_EQ(recorder->keys(), QStringList{QStringLiteral("columns")});
  EXPECT_FALSE(node->image);
}

const QStringList kABC{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
// With three texts the highest position is 2, so index 9 puts X at 2 and moves C to 3; index -5
// becomes 0. For an empty list the highest position would be -1, and the lower bound of 0 has to
// win, so index 7 gives X at 0.
INSTANTIATE_TEST_SUITE_P(
    Indexes, InsertColumn,
    ::testing::Values(InsertCase{kABC, 9, {"A", "B", "X", "C"}}, InsertCase{kABC, -5, {"X", "A", "B", "C"}},
                      InsertCase{kABC, 1, {"A", "X", "B", "C"}}, InsertCase{{}, 7, {"X"}}));

TEST(TreeViewNode, ColumnReadsAndRemovalsOutOfRangeChangeAndReportNothing) {
  auto recorder = std::make_shared<Recorder>();
  NodeRef node = Node(QStringLiteral("n"));
  for (const QString& t : kABC) node->AddColumn(t);
  node->observer_ = recorder;
  // Reading at -1 or at the count, here 3, gives an empty string and does not throw.
  EXPECT_EQ(node->Column(-1), QString());
  EXPECT_EQ(node->Column(node->ColumnCount()), QString());
  auto picture = SomePicture();
  node->image = picture;
  // Index 3 equals the count, the first position past the end, so it catches a bound that is off
  // by one.
  node->RemoveColumn(3);
  node->RemoveColumn(-1);
  EXPECT_EQ(node->ColumnCount(), 3);
  EXPECT_TRUE(recorder->reports.empty());
  // The same picture object must still be there, not merely some picture.
  EXPECT_EQ(node->image, picture);
  // A removal in range shows that the recorder and the picture do react: B moves down to 0, one
  // report arrives and the picture goes.
  node->RemoveColumn(0);
  EXPECT_EQ(node->Column(0), QStringLiteral("B"));
  EXPECT_EQ(recorder->keys(), QStringList{QStringLiteral("columns")});
  EXPECT_FALSE(node->image);
}

TEST(TreeViewNode, RemoveAllColumnsReportsOnceEvenWhenThereWereNone) {
  auto recorder = std::make_shared<Recorder>();
  NodeRef node = Node(QStringLiteral("n"));
  node->observer_ = recorder;
  // Unlike RemoveColumn out of range, this call reports even though it changes nothing.
  node->RemoveAllColumns();
  EXPECT_EQ(recorder->keys(), QStringList{QStringLiteral("columns")});
}

TEST(TreeViewNode, UpdateObserverReachesEveryLevelButLeavesTheNodeItself) {
  auto observer = std::make_shared<Recorder>();
  auto other = std::make_shared<Recorder>();
  NodeRef a = Node(QStringLiteral("A")), b = Node(QStringLiteral("B")), c = Node(QStringLiteral("C")),
          d = Node(QStringLiteral("D"));
  // The lists are filled directly, not through a tree's AddNode, so no Parent or observer is set
  // along the way.
  a->Nodes = {b};
  b->Nodes = {c};
  c->Nodes = {d};
  // Each descendant starts with a different observer, so the hand-down has to overwrite a link and
  // not just fill empty ones.
  for (const NodeRef& n : {b, c, d}) n->observer_ = other;
  a->observer_ = observer;
  a->updateObserver();
  EXPECT_EQ(a->observer_.lock(), observer);
  for (const NodeRef& n : {b, c, d}) EXPECT_EQ(n->observer_.lock(), observer) << n->Text().toStdString();
  EXPECT_TRUE(b->Parent() == nullptr) << "the hand-down sets no Parent";

  // An empty link is handed down as well: after the reset, updateObserver clears the observer at
  // every level below.
  a->observer_.reset();
  a->updateObserver();
  for (const NodeRef& n : {b, c, d}) EXPECT_FALSE(n->observer_.lock()) << n->Text().toStdString();
}

// The cursor belongs to the node, not to the loop, so starting a loop does not rewind it. Nested
// loops over one node would therefore disturb each other.
TEST(TreeViewNode, LoopsShareOneCursor) {
  NodeRef leaf = Node(QStringLiteral("leaf"));
  int bodies = 0;
  for (const NodeRef& child : *leaf) {
    (void)child;
    ++bodies;
  }
  EXPECT_EQ(bodies, 0);

  NodeRef n = Node(QStringLiteral("n"));
  n->Nodes = {Node(QStringLiteral("p")), Node(QStringLiteral("q")), Node(QStringLiteral("r"))};
  QStringList first;
  for (const NodeRef& child : *n) {
    first << child->Text();
    // Leaving early keeps the cursor on q, so the next loop begins at r.
    if (child->Text() == QStringLiteral("q")) break;
  }
  EXPECT_EQ(first, (QStringList{"p", "q"}));
  QStringList second;
  for (const NodeRef& child : *n) second << child->Text();
  EXPECT_EQ(second, QStringList{QStringLiteral("r")});
  // Run to its end, the loop put the cursor back: the next one starts at p.
  QStringList third;
  for (const NodeRef& child : *n) third << child->Text();
  EXPECT_EQ(third, (QStringList{"p", "q", "r"}));
}

TEST(TreeViewNode, ValueReadsNilOnceTheChildrenUnderTheCursorAreGone) {
  NodeRef n = Node(QStringLiteral("n"));
  n->Nodes = {Node(QStringLiteral("p")), Node(QStringLiteral("q"))};
  // Two steps put the cursor on q. Once the list is emptied, Value gives Nil there, whereas before
  // the first step it throws.
  ASSERT_TRUE(n->MoveNext());
  ASSERT_TRUE(n->MoveNext());
  n->Nodes.clear();
  EXPECT_FALSE(n->Value());
  EXPECT_FALSE(n->MoveNext());
}

// A chain of n levels under a new root, each level its parent's one child.
NodeRef Chain(int levels, std::vector<std::weak_ptr<KestovaTreeViewNode>>* watch = nullptr) {
  NodeRef root = Node(QStringLiteral("root"));
  NodeRef at = root;
  for (int i = 0; i < levels; ++i) {
    NodeRef child = Node(QString());
    // Every thousandth level is watched through a weak pointer, which does not keep the node
    // alive: 200,000 levels give 200 entries.
    if (watch && i % 1000 == 0) watch->push_back(child.shared());
    child->Parent(at);
    at->Nodes.push_back(child);
    at = child;
  }
  return root;
}

// Releasing a deep tree takes no call per level: 200,000 levels would
// overflow any thread's stack that way.
TEST(TreeViewNode, ADeepTreeIsReleasedWithoutDeepeningTheStack) {
  std::vector<std::weak_ptr<KestovaTreeViewNode>> watch;
  NodeRef root = Chain(200000, &watch);
  ASSERT_EQ(watch.size(), 200u);
  // This handle is the last owner of the root, so the whole chain is released within this
  // assignment.
  root = nullptr;
  for (const auto& w : watch) EXPECT_TRUE(w.expired());
}

// A node still held elsewhere keeps its children while the rest goes.
TEST(TreeViewNode, ReleasingATreeLeavesAHeldSubtreeWhole) {
  NodeRef root = Node(QStringLiteral("root")), kept = Node(QStringLiteral("kept")),
          under = Node(QStringLiteral("under")), gone = Node(QStringLiteral("gone"));
  // The weak pointers are taken while the handles still exist; after the resets below, only the
  // lists own these two nodes.
  std::weak_ptr<KestovaTreeViewNode> watchGone = gone.shared(), watchUnder = under.shared();
  root->Nodes = {kept, gone};
  kept->Nodes = {under};
  under = nullptr;
  gone = nullptr;
  // The root's list was the only owner of gone, while kept still has its local handle and so holds
  // on to under.
  root = nullptr;
  EXPECT_TRUE(watchGone.expired());
  ASSERT_EQ(kept->Nodes.size(), 1u);
  EXPECT_EQ(kept->Nodes[0]->Text(), QStringLiteral("under"));
  EXPECT_FALSE(watchUnder.expired());
}

// Neither link keeps its target alive, and neither dangles once it is gone.
TEST(TreeViewNode, ParentAndObserverAreNonOwningLinks) {
  NodeRef child = Node(QStringLiteral("child"));
  std::weak_ptr<KestovaTreeViewNode> watchParent;
  // Held by pointer so that the tree can be destroyed in the middle of the test while the child
  // lives on.
  auto tree = std::make_unique<Tree>();
  {
    NodeRef parent = Node(QStringLiteral("parent"));
    watchParent = parent.shared();
    tree->AddNode(parent);
    tree->AddNode(parent, child);
    EXPECT_EQ(child->Parent(), parent);
    // This empties the root list, leaving the local handle as the parent's last owner until the
    // block ends. The child survives through its own handle outside the block.
    tree->RemoveAllNodes(nullptr);
  }
  EXPECT_TRUE(watchParent.expired()) << "the child kept its parent alive";
  EXPECT_FALSE(child->Parent());
  // Taking the nodes out of the tree does not clear the child's observer; the link goes empty only
  // when the tree itself is destroyed.
  EXPECT_TRUE(child->observer_.lock());
  tree.reset();
  EXPECT_FALSE(child->observer_.lock());
  child->Checked(true);  // reports to nobody
  EXPECT_TRUE(child->Checked());
}

}  // namespace
