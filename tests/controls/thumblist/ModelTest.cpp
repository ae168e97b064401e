// Adding, removing and looking items up, the selection operations, and the
// folder import.

#include "tests/controls/thumblist/ThumbListTestSupport.h"

#include "framework/core/Exceptions.h"
#include "framework/io/FolderItem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace thumbtest;

// Drives the thumbnail list's item store through its public calls and checks what each leaves
// behind: item order, parents, selection flags, raised changes and repaints. The first fixture
// places a list and counts SelectionChanged; the folder fixture derives from it and adds a
// temporary directory that tests fill before calling AddDirectory. Paint checks share one order of
// calls: open the window, advance the clock so pending repaints run, note the count, act, then
// advance again before comparing.
class ThumbModelTest : public ThumbListTest {
 protected:
  // The window stays closed here, so a test that counts paints calls Open() itself.
  void SetUp() override {
    ThumbListTest::SetUp();
    MakeList(300, 200);
    list->SelectionChanged = [this] { ++changes; };
  }
  int changes = 0;
};

// With Multiselect off, adding a selected item takes the selection from those already there; with
// it on, the selections add up. The count of 1 covers both the flag set on a and the Add of b.
TEST_F(ThumbModelTest, AddOfASelectedItem) {
  auto a = Thumb(QStringLiteral("a")), b = Thumb(QStringLiteral("b")), c = Thumb(QStringLiteral("c"));
  list->Add(a);
  EXPECT_EQ(changes, 0);  // an unselected item raises nothing
  a->Selected(true);
  b->Selected(true);
  list->Add(b);
  EXPECT_FALSE(a->Selected());
  EXPECT_TRUE(b->Selected());
  EXPECT_EQ(changes, 1);
  list->Multiselect(true);
  c->Selected(true);
  list->Add(c);
  EXPECT_TRUE(b->Selected());
  EXPECT_TRUE(c->Selected());
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(b->Parent(), list);
}

TEST_F(ThumbModelTest, AddItemsRaisesNothingAndRepaintsOnce) {
  Open();
  Advance(30);
  auto a = Thumb(QStringLiteral("a"));
  list->Add(a);
  a->Selected(true);
  auto b = Thumb(QStringLiteral("b"));
  b->Selected(true);
  // Clears what the set-up steps raised, so that the count below belongs to AddItems alone.
  changes = 0;
  Advance(30);
  int paints = list->paints;
  // Unlike Add, AddItems leaves a selected beside b, although Multiselect is off. Two items cost
  // one repaint, and an empty vector costs none.
  list->AddItems(b, Thumb(QStringLiteral("c")));
  Advance(30);
  EXPECT_EQ(list->paints, paints + 1);
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(a->Selected());
  EXPECT_TRUE(b->Selected());
  paints = list->paints;
  list->AddItems(std::vector<ItemRef>{});
  Advance(30);
  EXPECT_EQ(list->paints, paints);
  EXPECT_EQ(Order(), QStringLiteral("a,b,c"));
}

TEST_F(ThumbModelTest, NilAndOutOfRangeChangeNothing) {
  EXPECT_THROW(list->Add(nullptr), fw::NilObjectException);
  // The first item is valid and only the second is nil, yet the list stays empty: one nil item
  // refuses the whole call.
  EXPECT_THROW(list->AddItems(Thumb(), ItemRef()), fw::NilObjectException);
  EXPECT_EQ(list->LastIndex(), -1);
  auto kept = Thumb(QStringLiteral("kept"));
  kept->Selected(true);
  list->Add(kept);
  auto item = Thumb();
  item->Selected(true);
  // With one item in the list, AddAt takes 0 or 1. The new item is selected, so a bounds check
  // made too late would show as a lost selection on kept or a parent left on item.
  EXPECT_THROW(list->AddAt(5, item), fw::OutOfBoundsException);
  EXPECT_THROW(list->AddAt(-1, item), fw::OutOfBoundsException);
  EXPECT_EQ(item->Parent(), nullptr);
  EXPECT_TRUE(kept->Selected());
  EXPECT_THROW(list->ItemAt(1), fw::OutOfBoundsException);
  EXPECT_THROW(list->RemoveAt(1), fw::OutOfBoundsException);
  EXPECT_EQ(list->LastIndex(), 0);
}

TEST_F(ThumbModelTest, AddAtAndLookUps) {
  EXPECT_EQ(list->LastIndex(), -1);
  list->AddItems(Thumb(QStringLiteral("b")), Thumb(QStringLiteral("c")));
  list->AddAt(0, Thumb(QStringLiteral("a")));
  // An index equal to the count appends: three items are there, so 3 is allowed.
  list->AddAt(3, Thumb(QStringLiteral("d")));
  EXPECT_EQ(Order(), QStringLiteral("a,b,c,d"));
  EXPECT_EQ(list->LastIndex(), 3);
  EXPECT_EQ(list->IndexOf(list->ItemAt(2)), 2);
  EXPECT_EQ(list->IndexOf(Thumb()), -1);
  // Looking up nil answers -1, where adding nil throws.
  EXPECT_EQ(list->IndexOf(nullptr), -1);
}

TEST_F(ThumbModelTest, ItemSizeHasAFloorOfEight) {
  for (int64_t v : {0, -1, 7}) {
    list->ItemSize(v);
    EXPECT_EQ(list->ItemSize(), 8) << v;
  }
  list->ItemSize(30);
  EXPECT_EQ(list->ItemSize(), 30);
}

TEST_F(ThumbModelTest, RemovingKeepsTheSelectionFlag) {
  Open();
  list->AddItems(Thumb(QStringLiteral("a")), Thumb(QStringLiteral("b")));
  list->SelectedItem(list->ItemAt(1));
  // Lays out directly instead of waiting for a paint, since b must have a surface before its
  // removal can be seen to drop it.
  list->layout();
  changes = 0;
  auto b = list->ItemAt(1);
  ASSERT_TRUE(b->surface);
  list->RemoveAt(1);
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(b->Selected());
  EXPECT_EQ(b->Parent(), nullptr);
  EXPECT_FALSE(b->surface);

  Advance(30);
  int paints = list->paints;
  list->Remove(b);  // absent: no repaint
  Advance(30);
  EXPECT_EQ(list->paints, paints);

  list->AddItems(Thumb(), Thumb(), Thumb());
  Advance(30);
  paints = list->paints;
  // This reference keeps the item alive after RemoveAll, so its cleared parent can still be read.
  auto first = list->ItemAt(0);
  list->RemoveAll();
  Advance(30);
  EXPECT_EQ(list->paints, paints + 1);
  EXPECT_EQ(list->LastIndex(), -1);
  EXPECT_EQ(first->Parent(), nullptr);
}

TEST_F(ThumbModelTest, SelectionOperations) {
  list->AddItems(Thumb(QStringLiteral("a")), Thumb(QStringLiteral("b")), Thumb(QStringLiteral("c")));
  list->ItemAt(1)->Enabled(false);
  list->SelectAll();  // disabled ones too, whatever Multiselect says
  EXPECT_EQ(list->SelectedItems().size(), 3u);
  EXPECT_EQ(list->SelectedItem(), list->ItemAt(0));
  list->SelectedItem(list->ItemAt(2));
  EXPECT_EQ(list->SelectedItems().size(), 1u);
  list->SelectedItem(list->ItemAt(2));  // the same again still raises
  list->SelectedItem(nullptr);
  EXPECT_FALSE(list->SelectedItem());
  list->DeselectAll();
  // One for each call: SelectAll, the item, the same item again, nil, and DeselectAll, which
  // raises even though nothing is selected by then.
  EXPECT_EQ(changes, 5);
}

// ---- Folder import -------------------------------------------------------------

class ThumbFolderTest : public ThumbModelTest {
 protected:
  void SetUp() override {
    ThumbModelTest::SetUp();
    // A fatal failure here makes GoogleTest skip the test body, so no test writes under an invalid
    // path.
    ASSERT_TRUE(dir.isValid());
    root = dir.path();
  }
  void Png(const QString& relative) {
    Solid(4, 4, fw::Color::RGB(0, 0, 255))->Save(root + QLatin1Char('/') + relative);
  }
  void Text(const QString& relative) {
    QFile f(root + QLatin1Char('/') + relative);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("words");
  }
  fw::Ref<fw::FolderItem> Folder(const QString& relative = {}) {
    return fw::New<fw::FolderItem>(relative.isEmpty() ? root : root + QLatin1Char('/') + relative);
  }
  QTemporaryDir dir;
  QString root;
};

TEST_F(ThumbFolderTest, CaptionsAndSubfolders) {
  Png(QStringLiteral("b.one.png"));
  Png(QStringLiteral(".hidden.png"));
  Text(QStringLiteral("notes.txt"));
  QDir(root).mkdir(QStringLiteral("a_sub"));
  Png(QStringLiteral("a_sub/inner.png"));
  Png(QStringLiteral("c.png"));

  list->AddDirectory(Folder(), false);
  // The caption is the name up to its first dot: "b.one.png" gives "b" and ".hidden.png" gives an
  // empty caption, hence the leading comma. The text file is left out.
  EXPECT_EQ(Order(), QStringLiteral(",b,c"));
  EXPECT_EQ(list->ItemAt(1)->Tooltip, QStringLiteral("b"));
  EXPECT_TRUE(list->ItemAt(0)->Tooltip.isEmpty());

  list->RemoveAll();
  list->AddDirectory(Folder(), true);
  // The folder's own pictures first, although the subfolder sorts first.
  EXPECT_EQ(Order(), QStringLiteral(",b,c,inner"));
  EXPECT_EQ(changes, 0);
}

TEST_F(ThumbFolderTest, LinkLoopsAndPipesAreSkipped) {
  Png(QStringLiteral("a.png"));
  QDir(root).mkdir(QStringLiteral("sub"));
  Png(QStringLiteral("sub/b.png"));
  // A loop: sub/up leads back to the folder.
  ASSERT_TRUE(QFile::link(root, root + QStringLiteral("/sub/up")));
  // A pipe would block a reader for ever.
  ASSERT_EQ(::mkfifo((root + QStringLiteral("/pipe.png")).toLocal8Bit().constData(), 0600), 0);
  // Sorts after the pipe, so its presence shows that the import went on past it.
  Png(QStringLiteral("z.png"));
  list->AddDirectory(Folder(), true);
  // Following the loop would list a and z again after b.
  EXPECT_EQ(Order(), QStringLiteral("a,z,b"));
}

// A file of the folder that cannot be read: where it lies, and whether
// subfolders are walked.
struct UnreadableFile {
  // Also the suffix of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  const char* link;  // the link to nothing, relative to the folder
  bool includeSubfolders;
};

std::ostream& operator<<(std::ostream& os, const UnreadableFile& u) { return os << u.name; }

class ThumbFolderUnreadable : public ThumbFolderTest, public ::testing::WithParamInterface<UnreadableFile> {};

// Readable pictures sort ahead of the broken link in each row, so a list holding only kept shows
// that an import failing midway adds none of those it had reached.
TEST_P(ThumbFolderUnreadable, RaisesTheItemErrorAndAddsNothing) {
  Open();
  auto kept = fw::New<KestovaThumbListItem>(Solid(4, 4, fw::Color::RGB(255, 0, 0)), QStringLiteral("kept"));
  list->Add(kept);
  Png(QStringLiteral("a.png"));
  QDir(root).mkdir(QStringLiteral("sub"));
  Png(QStringLiteral("sub/b.png"));
  Png(QStringLiteral("z.png"));
  const QString link = root + QLatin1Char('/') + QString::fromLatin1(GetParam().link);
  // gone.png is never created, so the link has a picture's name but leads nowhere.
  ASSERT_TRUE(QFile::link(root + QStringLiteral("/gone.png"), link));
  Advance(30);
  const int paints = list->paints;

  try {
    list->AddDirectory(Folder(), GetParam().includeSubfolders);
    // Without this, an import that threw nothing would pass by the catch unnoticed.
    FAIL() << "no exception";
  } catch (const fw::UnsupportedOperationException& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Invalid file supplied. Nil or unreadable."));
  }
  ASSERT_EQ(list->LastIndex(), 0);
  EXPECT_EQ(list->ItemAt(0), kept);
  EXPECT_EQ(kept->Parent(), list);
  EXPECT_EQ(changes, 0);
  Advance(30);
  EXPECT_EQ(list->paints, paints);
}

INSTANTIATE_TEST_SUITE_P(Rows, ThumbFolderUnreadable,
                         ::testing::Values(UnreadableFile{"InTheFolder", "m.png", false},
                                           UnreadableFile{"InTheFolderWithSubfolders", "m.png", true},
                                           UnreadableFile{"InASubfolder", "sub/c.png", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ThumbFolderTest, NothingToImportAddsNothingAndDoesNotRepaint) {
  Open();
  Png(QStringLiteral("a.png"));
  Advance(30);
  const int paints = list->paints;
  list->AddDirectory(nullptr, true);
  // A file, a missing path, nil and an empty folder all return quietly, unlike an unreadable
  // picture, which throws.
  list->AddDirectory(Folder(QStringLiteral("a.png")), true);
  list->AddDirectory(Folder(QStringLiteral("missing")), true);
  QDir(root).mkdir(QStringLiteral("empty"));
  list->AddDirectory(Folder(QStringLiteral("empty")), true);
  Advance(30);
  EXPECT_EQ(list->paints, paints);
  EXPECT_EQ(list->LastIndex(), -1);
}

TEST_F(ThumbFolderTest, FileNamesShowAsPlainText) {
  Open();
  // The second tag has no slash because a file name cannot contain one.
  Png(QStringLiteral("<b>bold<b>.png"));
  list->AddDirectory(Folder(), false);
  ASSERT_EQ(list->LastIndex(), 0);
  EXPECT_EQ(list->ItemAt(0)->Text(), QStringLiteral("<b>bold<b>"));
  list->layout();
  // The bounds are set by the layout, so it has to run before they are read.
  const fw::Rect b = *list->ItemAt(0)->bounds;
  // Two points inside the item's corner, so the list takes that item's tooltip as its own.
  list->onMouseMove(b.Left + 2, b.Top + 2);
  EXPECT_EQ(list->Tooltip(), QStringLiteral("<b>bold<b>"));
  // Qt shows a tooltip that looks like markup as rich text, so its copy is escaped while Tooltip()
  // keeps the plain name.
  EXPECT_TRUE(list->toolTip().contains(QStringLiteral("&lt;b&gt;")));  // escaped for Qt
}
