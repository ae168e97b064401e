// In-place editing: the field over the cell (also in a container, scrolled
// both ways), Return committing as typed, Escape cancelling, the loss of
// focus ending silently, Tab moving on, and the three keys never typed.

#include "TreeViewInputSupport.h"

#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopTextField.h"

#include <QApplication>
#include <QLineEdit>

namespace {

using namespace treeviewtest;

class EditingTest : public TreeInputTest {
 protected:
  void SetUp() override {
    TreeInputTest::SetUp();
    Fresh(5);
    for (const NodeRef& n : tree->Nodes) n->CanEdit(true);
  }
  fw::DesktopTextField& Field() { return *tree->Editor(); }
  // Opens the editor on row i as the Return key does.
  void EditRow(int i) {
    tree->ListIndex(i);
    tree->SetFocus();
    testinput::Key(tree, Qt::Key_Return);
    ASSERT_TRUE(Field().Visible());
    log.clear();
  }
  // A key typed into whatever has the focus (the field's own editor).
  void Type(int key, Qt::KeyboardModifiers mods = Qt::NoModifier, bool release = true) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    testinput::Key(focus, key, {}, mods, release);
  }
};

TEST_P(EditingTest, ReturnCommitsTheTextAsTyped) {
  EditRow(1);
  EXPECT_EQ(Field().Text(), QStringLiteral("R1"));
  EXPECT_EQ(Field().SelectionLength(), 2);
  Field().Text(QStringLiteral("  new text "));
  Type(Qt::Key_Return);
  EXPECT_EQ(tree->Nodes[1]->Text(), QStringLiteral("  new text "));
  EXPECT_EQ(log, QStringList{"NodeEditComplete(  new text )"});
  EXPECT_FALSE(Field().Visible());
  EXPECT_TRUE(tree->HasFocus());
  // Unchanged, and emptied: both complete.
  EditRow(2);
  Type(Qt::Key_Return);
  EXPECT_EQ(log, QStringList{"NodeEditComplete(R2)"});
  EditRow(3);
  Field().Text(QString());
  Type(Qt::Key_Return);
  EXPECT_EQ(tree->Nodes[3]->Text(), QString());
}

TEST_P(EditingTest, AHundredThousandCharactersGoThroughTheFieldUnchanged) {
  QString value;
  for (int i = 0; i < 100000; ++i) value += QChar(u'a' + i % 26);
  tree->Nodes[1]->Text(value);
  EditRow(1);
  EXPECT_EQ(Field().Text(), value);
  Type(Qt::Key_Return);
  EXPECT_EQ(tree->Nodes[1]->Text(), value);
  // Longer still once typed into.
  EditRow(1);
  Type(Qt::Key_End);
  testinput::Key(QApplication::focusWidget(), Qt::Key_Z, QStringLiteral("z"));
  Type(Qt::Key_Tab);
  EXPECT_EQ(tree->Nodes[1]->Text(), value + QStringLiteral("z"));
}

TEST_P(EditingTest, EscapeCancelsWithoutARepaint) {
  EditRow(1);
  Field().Text(QStringLiteral("dropped"));
  tree->refreshRequests = 0;
  Type(Qt::Key_Escape);
  EXPECT_EQ(tree->Nodes[1]->Text(), QStringLiteral("R1"));
  EXPECT_EQ(log, QStringList{"NodeEditCanceled(R1)"});
  EXPECT_EQ(tree->refreshRequests, 0);
  EXPECT_FALSE(Field().Visible());
  EXPECT_TRUE(tree->HasFocus());
}

TEST_P(EditingTest, LosingTheFocusEndsTheEditSilently) {
  EditRow(1);
  Field().Text(QStringLiteral("dropped"));
  tree->SetFocus();
  QApplication::processEvents();
  EXPECT_FALSE(Field().Visible());
  EXPECT_EQ(tree->Nodes[1]->Text(), QStringLiteral("R1"));
  EXPECT_TRUE(log.isEmpty());
}

TEST_P(EditingTest, TabCommitsAndEditsTheNextRow) {
  tree->Nodes[3]->CanEdit(false);
  EditRow(1);
  Field().Text(QStringLiteral("one"));
  Type(Qt::Key_Tab);
  EXPECT_EQ(tree->Nodes[1]->Text(), QStringLiteral("one"));
  EXPECT_EQ(tree->ListIndex(), 2);
  EXPECT_EQ(log, (QStringList{"NodeEditComplete(one)", "NodeSelectionChange(one)", "NodeSelectionChange(R2)",
                              "SelectionChanged", "NodeEditBegin(R2)"}));
  EXPECT_TRUE(Field().Visible());
  // Row 3 cannot be edited: selected, and the editing ends.
  Type(Qt::Key_Tab);
  EXPECT_EQ(tree->ListIndex(), 3);
  EXPECT_FALSE(Field().Visible());
  EXPECT_TRUE(tree->HasFocus());
  // At the last row the same row is edited again; Shift+Tab at row 0 too.
  EditRow(4);
  Type(Qt::Key_Tab);
  EXPECT_EQ(tree->ListIndex(), 4);
  EXPECT_EQ(log.back(), QStringLiteral("NodeEditBegin(R4)"));
  EditRow(0);
  Type(Qt::Key_Backtab);
  EXPECT_EQ(tree->ListIndex(), 0);
  EXPECT_EQ(log.back(), QStringLiteral("NodeEditBegin(R0)"));
}

TEST_P(EditingTest, TabReturnAndEscapeNeverReachTheFieldsText) {
  EditRow(1);
  Field().Text(QStringLiteral("abc"));
  for (int key : {int(Qt::Key_Tab), int(Qt::Key_Return), int(Qt::Key_Escape)}) {
    Type(key, Qt::NoModifier, false);  // pressed, not yet released
    EXPECT_EQ(Field().Text(), QStringLiteral("abc")) << key;
    EXPECT_TRUE(Field().Visible()) << key;
  }
  // Other keys edit as usual.
  QWidget* focus = QApplication::focusWidget();
  testinput::Key(focus, Qt::Key_X, QStringLiteral("x"));
  EXPECT_EQ(Field().Text(), QStringLiteral("abcx"));
}

// The field lies on the window: it is placed over the cell through every
// container between, with the columns scrolled sideways.
TEST_P(EditingTest, TheFieldCoversItsCellInAScrolledTreeInAContainer) {
  tree->Close();
  auto* box = new fw::DesktopContainer;
  box->Width(500);
  box->Height(400);
  tree = new TreeProbe;
  tree->Left(15);
  tree->Top(25);
  tree->Width(300);
  tree->Height(200);
  box->AddControl(tree);
  box->EmbedWithin(window_, 40, 30);
  tree->ColumnCount(1);
  tree->ColumnWidths(QStringLiteral("700"));
  Roots(20);
  Paint();
  Paint();
  tree->ScrollPosition(40);
  tree->ScrollPositionH(int64_t(60 * tree->ScaleFactor()));
  Paint();
  Hook();
  const NodeRef n = tree->Nodes[5];
  n->CanEdit(true);
  tree->EditNode(n);
  ASSERT_TRUE(Field().Visible());
  const std::optional<fw::Rect> text = tree->PartBounds(n, KestovaTreeView::Part::Text);
  ASSERT_TRUE(text && n->Bounds);
  const QPoint cell(int(n->Bounds->Left + text->Left), int(n->Bounds->Top));
  EXPECT_EQ(Field().mapToGlobal(QPoint(0, 0)), tree->mapToGlobal(cell));
  EXPECT_EQ(Field().Width(), int(text->Width));
  EXPECT_EQ(Field().Height(), int(text->Height));
  EXPECT_EQ(log, QStringList{"NodeEditBegin(R5)"});
}

INSTANTIATE_TEST_SUITE_P(Scales, EditingTest, ::testing::Values(1.0, 2.0));

}  // namespace
