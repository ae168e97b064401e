// Dropped files one at a time: the drag item's cursor over its files, and a
// synthesized drop through a DropTarget that walks it.

#include "framework/io/FolderItem.h"
#include "framework/ui/DragItem.h"
#include "framework/ui/DesktopCanvas.h"
#include "tests/support/Drops.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace fw;

namespace {

TEST(DragItemFiles, TheCursorWalksTheFilesInDragOrder) {
  DragItem item;
  EXPECT_FALSE(item.FolderItemAvailable());
  EXPECT_FALSE(item.FolderItem());
  EXPECT_FALSE(item.NextItem()) << "nothing to move to";

  item.FilePaths({"/tmp/a.txt", "/tmp/b.png", "/tmp/c"});
  QStringList seen;
  ASSERT_TRUE(item.FolderItemAvailable());
  do seen << item.FolderItem()->NativePath();
  while (item.NextItem());
  EXPECT_EQ(seen, (QStringList{"/tmp/a.txt", "/tmp/b.png", "/tmp/c"}));
  EXPECT_FALSE(item.FolderItemAvailable()) << "past the last file";
  EXPECT_FALSE(item.FolderItem());
  EXPECT_FALSE(item.NextItem()) << "stays past the end";

  item.FilePaths({"/tmp/d"});
  EXPECT_EQ(item.FolderItem()->NativePath(), "/tmp/d") << "new files start from the first";
}

TEST(DragItemFiles, ASynthesizedDropReachesTheTargetWithEveryFile) {
  DesktopCanvas canvas;
  auto* target = new DropTarget(&canvas);
  target->AcceptFileDrop("*");
  QStringList dropped;
  int drops = 0;
  target->DropObject = [&](DragItem& item, DragItem::Types) {
    ++drops;
    if (!item.FolderItemAvailable()) return;
    do dropped << item.FolderItem()->Name();
    while (item.NextItem());
  };
  auto data = testdrop::Files({"/tmp/one.txt", "/tmp/two.txt", "/tmp/three.txt"});
  EXPECT_TRUE(testdrop::Drop(&canvas, *data));
  EXPECT_EQ(drops, 1);
  EXPECT_EQ(dropped, (QStringList{"one.txt", "two.txt", "three.txt"}));

  QMimeData text;
  text.setText("no files");
  EXPECT_FALSE(testdrop::Drop(&canvas, text)) << "a kind the target does not accept";
  EXPECT_EQ(drops, 1);
}

}  // namespace

// The test seam of a drag: the hook gets the item instead of the platform's
// drag loop, and Receive drops it on a target as a drop would.
TEST(DragItemHook, TheHookTakesTheDragAndReceiveDropsItByTheTargetsKinds) {
  DesktopCanvas source;
  DesktopCanvas label;
  auto* target = new DropTarget(&label);
  QStringList dropped;
  target->DropObject = [&dropped](DragItem& item, DragItem::Types) { dropped << item.Text(); };

  int hooked = 0;
  DragItem::SetDragHook([&](DragItem& item, DesktopUIControl* from, DragItem::Types) {
    ++hooked;
    EXPECT_EQ(from, &source);
    return target->Receive(item, DragItem::Types::Copy);
  });
  DragItem item;
  item.Text(QStringLiteral("Level 1, Level 2"));
  // Text is not among the kinds the target takes yet: refused.
  EXPECT_EQ(item.Drag(&source), DragItem::Types::Default);
  EXPECT_TRUE(dropped.isEmpty());

  target->AcceptTextDrop();
  EXPECT_EQ(item.Drag(&source), DragItem::Types::Copy);
  EXPECT_EQ(dropped, QStringList{"Level 1, Level 2"});

  // DragEnter answering True refuses the drop.
  target->DragEnter = [](DragItem&, DragItem::Types) { return true; };
  EXPECT_EQ(item.Drag(&source), DragItem::Types::Default);
  EXPECT_EQ(dropped.size(), 1);
  EXPECT_EQ(hooked, 3);
  DragItem::SetDragHook(nullptr);
}
