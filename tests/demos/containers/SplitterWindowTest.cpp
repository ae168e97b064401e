// The splitter window opened from its card: the desktop listing (over a
// temporary folder: files only, sizes grouped with commas, entries it
// cannot read skipped), the minimum fields and the style menu applied to
// both bars, and drags of both bars through the nested canvases.

#include "ContainerDemoTestSupport.h"

#include "controls/splitter/KestovaSplitter.h"
#include "demos/containers/wndSplitter.h"
#include "framework/io/SpecialFolder.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"
#include "tests/demos/DemoWindowSupport.h"
#include "tests/support/Input.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

using namespace containerdemotest;

namespace {

QRect boundsOf(const fw::DesktopUIControl* c) { return QRect(c->Left(), c->Top(), c->Width(), c->Height()); }

class SplitterWindow : public ContainerDemoTest {
 protected:
  void SetUp() override {
    ContainerDemoTest::SetUp();
    ASSERT_TRUE(desktop.isValid());
    makeDesktop();
    fw::SpecialFolder::Override(fw::SpecialFolder::Kinds::Desktop, desktop.path());
    w = OpenFromCard<wndSplitter>(QStringLiteral("Splitter"));
    ASSERT_NE(w, nullptr);
    settle();
  }
  void TearDown() override {
    fw::SpecialFolder::Override(fw::SpecialFolder::Kinds::Desktop, QString());
    ContainerDemoTest::TearDown();
  }
  // A file of 1,234,567 bytes, an empty one, a folder, a link to it, a link
  // to nothing and (unless running as root, who reads everything) a file
  // that cannot be read.
  void makeDesktop() {
    const QDir dir(desktop.path());
    QFile big(dir.filePath("big.bin"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(1234567));
    big.close();
    QFile empty(dir.filePath("empty.txt"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    ASSERT_TRUE(dir.mkdir("folder"));
    ASSERT_TRUE(QFile::link(dir.filePath("folder"), dir.filePath("link")));
    ASSERT_TRUE(QFile::link(dir.filePath("nowhere"), dir.filePath("gone")));
    asRoot = geteuid() == 0;
    if (!asRoot) {
      QFile secret(dir.filePath("secret"));
      ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
      secret.close();
      secret.setPermissions(QFileDevice::Permissions());
    }
  }
  void drag(QWidget* bar, QPointF from, QPointF to) {
    testinput::Press(bar, from);
    testinput::Drag(bar, to);
    testinput::Release(bar, to);
  }
  QTemporaryDir desktop;
  bool asRoot = false;
  wndSplitter* w = nullptr;
};

TEST_F(SplitterWindow, DesignAndTheLists) {
  EXPECT_EQ(w->Title(), "Splitter");
  EXPECT_EQ(w->Width(), 646);
  EXPECT_EQ(w->Height(), 287);
  EXPECT_FALSE(w->HasMaximizeButton());
  EXPECT_FALSE(w->HasBackgroundColor());
  const QStringList rows = demotest::RowsAsText(*w->Listbox1());
  ASSERT_EQ(rows.size(), 5);
  for (const QString& row : rows) EXPECT_EQ(row, "This\tis\tfor\ttesting\tonly");
  EXPECT_EQ(w->KestovaSplitter1()->MinimumLeftTop(), 50);
  EXPECT_EQ(w->KestovaSplitter2()->MinimumRightBottom(), 50);
}

TEST_F(SplitterWindow, ListsTheDesktopsReadableFilesOnly) {
  fw::DesktopListBox* list = w->Listbox2();
  ASSERT_EQ(list->RowCount(), 3) << demotest::RowsAsText(*list).join(" | ").toStdString();
  EXPECT_EQ(demotest::RowsAsText(*list).first(), "Name\tDate\tTime\tSize");
  EXPECT_EQ(list->CellTextAt(1, 0), "big.bin");
  EXPECT_EQ(list->CellTextAt(1, 3), "1,234,567b");
  EXPECT_FALSE(list->CellTextAt(1, 1).isEmpty());
  EXPECT_FALSE(list->CellTextAt(1, 2).isEmpty());
  EXPECT_EQ(list->CellTextAt(2, 0), "empty.txt");
  EXPECT_EQ(list->CellTextAt(2, 3), "0b");
}

TEST(SplitterSizeText, GroupsByThreesWithCommas) {
  EXPECT_EQ(wndSplitter::SizeText(0), "0b");
  EXPECT_EQ(wndSplitter::SizeText(999), "999b");
  EXPECT_EQ(wndSplitter::SizeText(1000), "1,000b");
  EXPECT_EQ(wndSplitter::SizeText(1234567), "1,234,567b");
}

struct MinimumCase {
  bool leftField;
  const char* text;
  int64_t expected;
};

class SplitterMinimums : public SplitterWindow, public ::testing::WithParamInterface<MinimumCase> {};

TEST_P(SplitterMinimums, TheFieldSetsBothBarsRaisedToTheirFloor) {
  const MinimumCase& c = GetParam();
  fw::DesktopTextField* field = c.leftField ? w->fldMinLeft() : w->fldMinRight();
  field->Text(QStringLiteral("1"));  // a change even where the text is the start text
  field->Text(QString::fromUtf8(c.text));
  for (KestovaSplitter* bar : {w->KestovaSplitter1(), w->KestovaSplitter2()}) {
    EXPECT_EQ(c.leftField ? bar->MinimumLeftTop() : bar->MinimumRightBottom(), c.expected);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, SplitterMinimums,
                         ::testing::Values(MinimumCase{true, "7px", 12}, MinimumCase{true, "120", 120},
                                           MinimumCase{true, "", 12}, MinimumCase{false, "abc", 24},
                                           MinimumCase{false, "", 24}, MinimumCase{false, "12", 12},
                                           MinimumCase{false, "30.9", 30}));

// Tab runs the settings, the text and, in the inner canvas, the upper list,
// its splitter (once it takes the focus) and the lower list.
TEST_F(SplitterWindow, TabFollowsTheDesignedOrder) {
  ASSERT_TRUE(demotest::ShowActive(w));
  w->KestovaSplitter2()->AllowFocus(true);
  w->fldMinRight()->SetFocus();
  EXPECT_EQ(demotest::TabWalk(w, 4).join(' ').toStdString(), "TextArea1 Listbox1 KestovaSplitter2 Listbox2");
  EXPECT_EQ(demotest::TabWalk(w, 4, true).join(' ').toStdString(), "KestovaSplitter2 Listbox1 TextArea1 fldMinRight");
}

TEST_F(SplitterWindow, TheFourthStyleTurnsTheDarkBackgroundOn) {
  for (int row : {3, 1, 3, 0, 2}) {
    SCOPED_TRACE(row);
    w->PopupMenu1()->SelectedRowIndex(row);
    EXPECT_EQ(w->KestovaSplitter1()->Style(), row);
    EXPECT_EQ(w->KestovaSplitter2()->Style(), row);
    EXPECT_EQ(w->HasBackgroundColor(), row == 3);
  }
}

TEST_F(SplitterWindow, DraggingTheVerticalBarResizesTheTextAndTheInnerCanvas) {
  const QRect canvas = boundsOf(w->Canvas1());
  const int text = w->TextArea1()->Width();
  const int list1 = w->Listbox1()->Width(), list2 = w->Listbox2()->Width(), bar2 = w->KestovaSplitter2()->Width();
  drag(w->KestovaSplitter1(), {6, 90}, {46, 90});
  EXPECT_EQ(w->TextArea1()->Width(), text + 40);
  EXPECT_EQ(w->Canvas1()->Left(), canvas.left() + 40);
  EXPECT_EQ(w->Canvas1()->Width(), canvas.width() - 40);
  EXPECT_EQ(w->Listbox1()->Width(), list1 - 40);
  EXPECT_EQ(w->Listbox2()->Width(), list2 - 40);
  EXPECT_EQ(w->KestovaSplitter2()->Width(), bar2 - 40);
  EXPECT_EQ(w->Listbox1()->Left(), w->Canvas1()->Left());

  drag(w->KestovaSplitter1(), {6, 90}, {-400, 90});
  EXPECT_EQ(w->TextArea1()->Width(), 50);
}

TEST_F(SplitterWindow, DraggingTheHorizontalBarTradesHeightBetweenTheLists) {
  // The lower list is 60 high: with the far minimum of 50 the bar could move
  // 10 at most, so the far minimum is lowered first.
  w->fldMinRight()->Text(QStringLiteral("12"));
  const QRect list1 = boundsOf(w->Listbox1());
  const QRect list2 = boundsOf(w->Listbox2());
  drag(w->KestovaSplitter2(), {100, 6}, {100, 36});
  EXPECT_EQ(w->Listbox1()->Height(), list1.height() + 30);
  EXPECT_EQ(w->Listbox2()->Top(), list2.top() + 30);
  EXPECT_EQ(w->Listbox2()->Height(), list2.height() - 30);
}

}  // namespace
