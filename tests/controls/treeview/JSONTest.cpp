// The JSON form of a tree: the members of a node object and their order,
// the two callbacks, the loading errors and what stays after one, members
// of the wrong kind, a round trip, and the deepest tree the reader takes.

#include "TreeViewTestSupport.h"

#include <map>

namespace {

using namespace treeviewtest;

// The order matters, since the tests compare this list with Keys() as a whole. A new member of the
// node object has to be added here at the place where it is written, and in the literal text of
// the first test.
const QStringList kAlwaysWritten{"canCheck", "canEdit",  "canExpand",         "canRemove", "canReorder",
                                 "checked",  "enabled",  "expanded",          "helpTag",   "notificationCount",
                                 "text",     "columns",  "children"};

fw::Ref<fw::JSONItem> Parse(const char* text) { return fw::New<fw::JSONItem>(QString::fromUtf8(text)); }

// Returns the exception's text so that a test can compare it in one line. When nothing is thrown
// the placeholder comes back and the comparison fails with a readable message. An exception of
// another type is not caught here and fails the test that called.
QString Message(const std::function<void()>& f) {
  try {
    f();
  } catch (const fw::InvalidArgumentException& e) {
    return e.Message();
  }
  return QStringLiteral("<no InvalidArgumentException>");
}

// The icon and tag members need both a callback and a value on the node. The steps take away one
// condition at a time: no callback, a callback with nothing to save, values without a callback,
// and finally both.
TEST(TreeViewJSON, MembersInTheirOrderIconAndTagOnlyWithACallbackAndAValue) {
  NodeRef node = Node(QStringLiteral("n"));
  EXPECT_EQ(node->ToJSON(nullptr)->Keys(), kAlwaysWritten);
  EXPECT_EQ(node->ToJSON(nullptr)->ToString(),
            QStringLiteral("{\"canCheck\":false,\"canEdit\":false,\"canExpand\":false,\"canRemove\":true,"
                           "\"canReorder\":false,\"checked\":false,\"enabled\":true,\"expanded\":false,"
                           "\"helpTag\":\"\",\"notificationCount\":0,\"text\":\"n\",\"columns\":[],\"children\":[]}"));
  // Answers an empty text for the icon and "T" for the tag, so the last checks can tell an empty
  // answer, which is written, from a member that is left out.
  const auto names = [](const KestovaTreeViewNode&, const QString& key) {
    return key == QStringLiteral("icon") ? QString() : QStringLiteral("T");
  };
  EXPECT_EQ(node->ToJSON(names)->Keys(), kAlwaysWritten) << "Nil icon and tag";
  node->Icon(SomePicture());
  node->Tag = 1;
  EXPECT_EQ(node->ToJSON(nullptr)->Keys(), kAlwaysWritten) << "no callback";
  const fw::Ref<fw::JSONItem> json = node->ToJSON(names);
  EXPECT_EQ(json->Keys(), kAlwaysWritten + QStringList({"icon", "tag"}));
  EXPECT_EQ(json->Value(QStringLiteral("icon")), fw::Variant(QString())) << "an empty text is still written";
  EXPECT_EQ(json->Value(QStringLiteral("tag")).Type(), fw::Variant::Types::String);
}

TEST(TreeViewJSON, EmptyTreesAndEmptyNodeObjects) {
  Tree tree;
  EXPECT_EQ(tree.ToJSON(nullptr)->ToString(), QStringLiteral("[]"));
  tree.FromJSON(Parse("[]"), nullptr);
  EXPECT_TRUE(tree.Nodes.empty());
  // An object without members is a valid node. It gets the defaults, of which only CanRemove and
  // Enabled are true.
  tree.FromJSON(Parse("[{}]"), nullptr);
  ASSERT_EQ(tree.Nodes.size(), 1u);
  const NodeRef n = tree.Nodes[0];
  EXPECT_TRUE(n->CanRemove() && n->Enabled());
  EXPECT_FALSE(n->CanCheck() || n->CanEdit() || n->CanExpand() || n->CanReorder() || n->Checked() ||
               n->Expanded() || n->Selected());
  EXPECT_TRUE(n->Text().isEmpty() && n->HelpTag.isEmpty());
  EXPECT_EQ(n->NotificationCount(), 0);
  EXPECT_EQ(n->ColumnCount(), 0);
  EXPECT_TRUE(n->Nodes.empty());
}

// One tree is used throughout, and the order of the steps counts: the roots a and b left by the
// first partial load are what the later checks expect to find unchanged.
TEST(TreeViewJSON, LoadingErrors) {
  Tree tree;
  EXPECT_EQ(Message([&] { tree.FromJSON(nullptr, nullptr); }), QStringLiteral("Cannot load a nil JSONItem."));
  EXPECT_EQ(Message([&] { tree.FromJSON(Parse("{\"text\":\"a\"}"), nullptr); }),
            QStringLiteral("Data must be a JSON array."));
  EXPECT_TRUE(tree.Nodes.empty());
  // Calls the node's loading constructor directly. The tree rejects a nil item with a different
  // message, so this text can't be reached by passing nil to the tree itself.
  EXPECT_EQ(Message([&] { KestovaTreeViewNode n(nullptr, nullptr); }),
            QStringLiteral("Invalid or Nil JSON encountered."));
  // A null or an array as a node, at any depth.
  EXPECT_EQ(Message([&] { tree.FromJSON(Parse("[{\"text\":\"a\"},{\"text\":\"b\"},null,{\"text\":\"d\"}]"), nullptr); }),
            QStringLiteral("Invalid or Nil JSON encountered."));
  // Roots are attached one by one as they are read, so a load that throws is not rolled back. Here
  // a and b are in, null throws, and d is never reached.
  EXPECT_EQ(Texts(tree.Nodes), (QStringList{"a", "b"})) << "the roots before the failing one stay";
  // The first child is valid and the second is an array. The error comes up while e is still being
  // built, before it is attached, so neither e nor its good child shows up in the tree.
  EXPECT_EQ(Message([&] { tree.FromJSON(Parse("[{\"text\":\"e\",\"children\":[{},[]]}]"), nullptr); }),
            QStringLiteral("Invalid or Nil JSON encountered."));
  EXPECT_EQ(Texts(tree.Nodes), (QStringList{"a", "b"})) << "the failing root is dropped with its subtree";
  // Members of a kind that cannot be read.
  EXPECT_THROW(tree.FromJSON(Parse("[\"text\"]"), nullptr), fw::TypeMismatchException);
  EXPECT_THROW(tree.FromJSON(Parse("[{\"children\":3}]"), nullptr), fw::TypeMismatchException);
  // A null in place of the array raises a different exception type from the number above.
  EXPECT_THROW(tree.FromJSON(Parse("[{\"columns\":null}]"), nullptr), fw::NilObjectException);
  // The callback's answer is checked as well as the JSON: the number 3 can't be taken as a
  // picture, and the exception leaves FromJSON.
  EXPECT_THROW(tree.FromJSON(Parse("[{\"icon\":\"x\"}]"), [](auto&, auto&, auto&) { return fw::Variant(3); }),
               fw::TypeMismatchException)
      << "an icon that is not a picture";
  // Still only a and b: none of the failed loads since then has added a root.
  EXPECT_EQ(tree.Nodes.size(), 2u);
}

// An object in place of either array counts as an empty list, unlike a number or null, which
// throws. The node itself is still loaded.
TEST(TreeViewJSON, ObjectsUnderChildrenOrColumnsAreIgnored) {
  Tree tree;
  tree.FromJSON(Parse("[{\"text\":\"a\",\"columns\":{\"x\":\"y\"},\"children\":{\"text\":\"b\"}}]"), nullptr);
  ASSERT_EQ(tree.Nodes.size(), 1u);
  EXPECT_EQ(tree.Nodes[0]->ColumnCount(), 0);
  EXPECT_TRUE(tree.Nodes[0]->Nodes.empty());
}

// The selected member is ignored too. It is not among the members that are saved, so selection is
// not carried by the JSON form.
TEST(TreeViewJSON, LoadingWithoutACallbackIgnoresIconAndTag) {
  Tree tree;
  tree.FromJSON(Parse("[{\"icon\":\"x\",\"tag\":\"y\",\"selected\":true}]"), nullptr);
  EXPECT_FALSE(tree.Nodes[0]->Icon());
  EXPECT_TRUE(tree.Nodes[0]->Tag.IsNil());
  EXPECT_FALSE(tree.Nodes[0]->Selected());
}

// Saved with callbacks, the text parsed again and loaded into another tree
// with the matching callbacks: every value, the nesting, the order and the
// parent links come back, nothing selected, the new tree the observer.
TEST(TreeViewJSON, RoundTripWithCallbacks) {
  // The two pictures must compare unequal, because the save callback looks a name up by its
  // picture. The map is walked in key order, so if they were equal, the root's icon would be saved
  // as "file".
  const std::map<QString, fw::Ref<fw::Picture>> pictures{{QStringLiteral("folder"), SomePicture()},
                                                        {QStringLiteral("file"), SomePicture()}};
  Tree source;
  // The quotes in the text need escaping in JSON. Each flag passed here has the opposite value in
  // the leaf below, so a flag that is lost and falls back to a fixed default fails on one of the
  // two nodes.
  NodeRef root = fw::New<KestovaTreeViewNode>(QStringLiteral("Root \"1\""), true, pictures.at(QStringLiteral("folder")),
                                              fw::Variant(QStringLiteral("r")), true, true, false, 42, true, true,
                                              true);
  root->HelpTag = QStringLiteral("help");
  root->AddColumn(QStringLiteral("c1"));
  // An empty column must keep its place, so that the count stays 2.
  root->AddColumn(QString());
  root->Enabled(false);
  // Set so that the check for an unselected copy below has something to catch.
  root->Selected(true);
  NodeRef leaf = fw::New<KestovaTreeViewNode>(QStringLiteral("Leaf"), false, pictures.at(QStringLiteral("file")),
                                              fw::Variant(), false, false, true, -7, false, false, false);
  NodeRef second = Node(QStringLiteral("Second"));
  second->Tag = QStringLiteral("s");
  source.AddNode(root);
  source.AddNode(root, Node(QStringLiteral("Child 1")));
  source.AddNode(root, leaf);
  source.AddNode(leaf, Node(QStringLiteral("Grandchild")));
  source.AddNode(second);

  const auto save = [&](const KestovaTreeViewNode& node, const QString& key) {
    if (key == QStringLiteral("tag")) return node.Tag.StringValue();
    for (const auto& [name, picture] : pictures)
      if (picture == node.Icon()) return name;
    return QString();
  };
  QStringList loadOrder;
  Tree loaded;
  // Called once for each icon or tag member found in the JSON. The node's text is already set by
  // then, which is what lets loadOrder name the node. An unknown picture name makes at() throw
  // rather than pass unnoticed.
  const auto load = [&](KestovaTreeViewNode& node, const QString& key, const fw::Variant& value) -> fw::Variant {
    loadOrder << node.Text() + QStringLiteral(":") + key;
    EXPECT_FALSE(node.Parent()) << "not attached yet";
    if (key == QStringLiteral("tag")) return value;
    return pictures.at(value.StringValue());
  };
  // Going through text rather than handing over the item tree also puts the writer's escaping and
  // the parser to the test.
  const QString text = source.ToJSON(save)->ToString();
  loaded.FromJSON(fw::New<fw::JSONItem>(text), load);
  // Child 1 and Grandchild have neither icon nor tag and so don't appear. Leaf has only an icon,
  // Second only a tag, and the root comes after Leaf because its children are built first.
  EXPECT_EQ(loadOrder, (QStringList{"Leaf:icon", "Root \"1\":icon", "Root \"1\":tag", "Second:tag"}))
      << "a node's callback runs after its subtree";

  const NodeList before = source.flattenNodes(true), after = loaded.flattenNodes(true);
  // Has to stop the test on a difference, since the loop below uses one index for both lists.
  ASSERT_EQ(Texts(after), Texts(before));
  for (size_t i = 0; i < before.size(); ++i) {
    const KestovaTreeViewNode &b = *before[i], &a = *after[i];
    SCOPED_TRACE(b.Text().toStdString());
    EXPECT_EQ(a.CanCheck(), b.CanCheck());
    EXPECT_EQ(a.CanEdit(), b.CanEdit());
    EXPECT_EQ(a.CanExpand(), b.CanExpand());
    EXPECT_EQ(a.CanRemove(), b.CanRemove());
    EXPECT_EQ(a.CanReorder(), b.CanReorder());
    EXPECT_EQ(a.Checked(), b.Checked());
    EXPECT_EQ(a.Enabled(), b.Enabled());
    EXPECT_EQ(a.Expanded(), b.Expanded());
    EXPECT_EQ(a.HelpTag, b.HelpTag);
    EXPECT_EQ(a.NotificationCount(), b.NotificationCount());
    EXPECT_EQ(a.ColumnCount(), b.ColumnCount());
    for (int64_t c = 0; c < b.ColumnCount(); ++c) EXPECT_EQ(a.Column(c), b.Column(c));
    // The load callback returns pictures from the same map, so both nodes refer to the same
    // picture.
    EXPECT_EQ(a.Icon(), b.Icon());
    EXPECT_EQ(a.Tag, b.Tag);
    EXPECT_EQ(a.Nodes.size(), b.Nodes.size());
    // The two trees hold different node objects, so parents are compared by text, with an empty
    // text standing for a root. The link itself is checked for Leaf after the loop.
    EXPECT_EQ(a.Parent() ? a.Parent()->Text() : QString(), b.Parent() ? b.Parent()->Text() : QString());
    EXPECT_FALSE(a.Selected());
    EXPECT_EQ(a.observer_.lock().get(), &loaded);
  }
  EXPECT_EQ(loaded.Nodes[0]->Nodes[1]->Parent(), loaded.Nodes[0]);

  // Loading again appends a second copy.
  loaded.FromJSON(fw::New<fw::JSONItem>(text), load);
  EXPECT_EQ(Texts(loaded.Nodes), (QStringList{"Root \"1\"", "Second", "Root \"1\"", "Second"}));
}

// Each level of nodes is two levels of JSON (an object in a "children"
// array), and a node's own "children" array is one more: the reader's
// nesting limit sets the deepest tree it takes.
QString Chain(int depth) {
  QString text;
  // Depth 2 gives [{"text":"0","children":[{"text":"1","children":[]}]}], which is five levels of
  // JSON: two for each node and one for the innermost empty array.
  for (int i = 0; i < depth; ++i) text += QStringLiteral("[{\"text\":\"%1\",\"children\":").arg(i);
  text += QStringLiteral("[]");
  for (int i = 0; i < depth; ++i) text += QStringLiteral("}]");
  return text;
}

TEST(TreeViewJSON, TheDeepestTreeTheReaderTakesLoadsAndSaves) {
  // Solves 2 * depth + 1 <= MaxDepth, rounding down. A limit of 9 or 10 would allow 4 nodes, as a
  // fifth needs 11 levels.
  const int deepest = (fw::JSONItem::MaxDepth - 1) / 2;
  // The parser itself refuses the text, before a tree is involved.
  EXPECT_THROW(fw::JSONItem(Chain(deepest + 1)), fw::JSONException);
  Tree tree;
  tree.FromJSON(fw::New<fw::JSONItem>(Chain(deepest)), nullptr);
  int levels = 0;
  // Follows the first child down from the root; each node in the chain has at most one.
  for (NodeRef n = tree.Node(0); n; n = n->Nodes.empty() ? nullptr : n->Nodes.front()) ++levels;
  EXPECT_EQ(levels, deepest);
  // Saved, it is as deep again, so it loads back to the same text.
  const QString saved = tree.ToJSON(nullptr)->ToString();
  // The saved text is compared with a second save, not with Chain's text, which lacks the members
  // that are always written. The empty columns array of the innermost node lies as deep as its
  // children array, so saving adds no level.
  Tree again;
  again.FromJSON(fw::New<fw::JSONItem>(saved), nullptr);
  EXPECT_EQ(again.ToJSON(nullptr)->ToString(), saved);
}

}  // namespace
