// The Font Awesome browser window: the grid of five icons per row for each
// style, pressing a cell, the search (a match selects the cell, scrolls and
// previews; no match and an empty text select nothing), the style menu, and
// the folder walker with its guards.

#include "IconDemoTestSupport.h"
#include "tests/demos/DemoWindowSupport.h"
#include "tests/framework/ui/UiTestHelpers.h"

#include "demos/icons/wndFontAwesome.h"
#include "foundation/icons/KestovaFontAwesome.h"
#include "framework/core/Exceptions.h"
#include "framework/graphics/Picture.h"
#include "framework/io/FolderItem.h"
#include "framework/ui/DesktopImageViewer.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopSearchField.h"
#include "framework/values/JSONItem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace icondemotest;
using Style = KestovaFontAwesome::IconTypes;

namespace {

constexpr int kHeader = 74;

// The grid's cell texts in reading order, without the empty tail.
QStringList GridNames(const fw::DesktopListBox& list) {
  QStringList out;
  for (int64_t r = 0; r < list.RowCount(); ++r)
    for (int c = 0; c < wndFontAwesome::kColumns; ++c)
      if (!list.CellTextAt(r, c).isEmpty()) out << list.CellTextAt(r, c);
  return out;
}

// The grid holds the style's names sorted, five per row, each with its
// 32-pixel icon, and the last row's tail empty.
void ExpectGridOf(const fw::DesktopListBox& list, Style style) {
  const QStringList names = Sorted(KestovaFontAwesome::Names(style));
  ASSERT_FALSE(names.isEmpty());
  EXPECT_EQ(list.RowCount(), (names.size() + 4) / 5);
  EXPECT_EQ(GridNames(list), names);
  for (int i = 0; i < names.size(); ++i) {
    const fw::Ref<fw::Picture> icon = list.CellTagAt(i / 5, i % 5).As<fw::Picture>();
    ASSERT_NE(icon, nullptr) << names[i].toStdString();
    ASSERT_EQ(icon->Width(), 32);
  }
  for (qsizetype i = names.size(); i % 5 != 0; ++i) {
    EXPECT_EQ(list.CellTextAt(i / 5, i % 5), "");
    EXPECT_TRUE(list.CellTagAt(i / 5, i % 5).IsNil());
  }
}

}  // namespace

using FontAwesomeBrowser = IconWindowTest;

TEST_F(FontAwesomeBrowser, OpensOnRegularWithNothingSelected) {
  auto* w = Open<wndFontAwesome>(QStringLiteral("FontAwesome"));
  EXPECT_EQ(w->Title(), "FontAwesome");
  EXPECT_EQ(w->Width(), 722);
  EXPECT_EQ(w->Height(), 410 + kHeader);
  EXPECT_EQ(w->listIcons()->Top(), 86 + kHeader);
  EXPECT_EQ(w->labelIconName()->Top(), 350 + kHeader);
  EXPECT_EQ(w->menuType()->SelectedRowText(), "Regular");
  EXPECT_EQ(w->menuType()->RowCount(), 3);
  EXPECT_EQ(w->labelIconName()->Text(), "No Icon Selected");
  EXPECT_EQ(w->listIcons()->SelectedRowIndex(), -1);
  EXPECT_EQ(w->selectedCell(), 0);
  EXPECT_EQ(w->viewer()->Image(), nullptr);
  ExpectGridOf(*w->listIcons(), Style::Regular);
}

// Tab goes from the style menu to the search field and last to the grid,
// not in the order they were placed (the preview and labels take no focus).
TEST_F(FontAwesomeBrowser, TabFollowsTheDesignedOrder) {
  auto* w = Open<wndFontAwesome>(QStringLiteral("FontAwesome"));
  ASSERT_TRUE(demotest::ShowActive(w));
  w->menuType()->SetFocus();
  EXPECT_EQ(demotest::TabWalk(w, 2).join(' ').toStdString(), "search listIcons");
  EXPECT_EQ(demotest::TabWalk(w, 2, true).join(' ').toStdString(), "search menuType");
}

TEST_F(FontAwesomeBrowser, EachStyleFillsItsOwnGridAndKeepsTheLastPreview) {
  auto* w = Open<wndFontAwesome>(QStringLiteral("FontAwesome"));
  w->search()->Text(QStringLiteral("ADDRESS"));
  const fw::Ref<fw::Picture> preview = w->viewer()->Image();
  const QString shown = w->labelIconName()->Text();
  ASSERT_NE(preview, nullptr);
  for (Style style : {Style::Solid, Style::Brands, Style::Regular}) {
    SCOPED_TRACE(int(style));
    w->menuType()->SelectedRowIndex(int(style));
    ExpectGridOf(*w->listIcons(), style);
    EXPECT_EQ(w->listIcons()->SelectedRowIndex(), -1);
    EXPECT_EQ(w->viewer()->Image(), preview);
    EXPECT_EQ(w->labelIconName()->Text(), shown);
  }
}

TEST_F(FontAwesomeBrowser, SearchSelectsTheFirstMatchingCellInReadingOrder) {
  auto* w = Open<wndFontAwesome>(QStringLiteral("FontAwesome"));
  fw::DesktopListBox* list = w->listIcons();
  const QStringList names = GridNames(*list);
  const int address = FirstHolding(names, QStringLiteral("address"));
  ASSERT_GE(address, 0);

  w->search()->Text(QStringLiteral("ADDRESS"));
  EXPECT_EQ(list->SelectedRowIndex(), address / 5);
  EXPECT_EQ(w->selectedCell(), address % 5);
  EXPECT_EQ(list->ScrollPosition(), ExpectedScroll(*list, address / 5));
  EXPECT_EQ(w->labelIconName()->Text(), names[address]);
  const fw::Ref<fw::Picture> preview = w->viewer()->Image();
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->Width(), 185);
  EXPECT_EQ(preview->Height(), 185);

  // Text that no name holds changes nothing; an empty text only scrolls up.
  w->search()->Text(QStringLiteral("nothing-is-called-this"));
  EXPECT_EQ(list->SelectedRowIndex(), address / 5);
  EXPECT_EQ(w->viewer()->Image(), preview);
  w->search()->Text(QString());
  EXPECT_EQ(list->ScrollPosition(), 0);
  EXPECT_EQ(list->SelectedRowIndex(), address / 5);
  EXPECT_EQ(w->labelIconName()->Text(), names[address]);
}

TEST_F(FontAwesomeBrowser, AMatchInTheSelectedRowIsPreviewedToo) {
  auto* w = Open<wndFontAwesome>(QStringLiteral("FontAwesome"));
  fw::DesktopListBox* list = w->listIcons();
  const QStringList names = GridNames(*list);
  w->search()->Text(names[0]);
  ASSERT_EQ(list->SelectedRowIndex(), 0);
  // The whole name of another cell of row 0 that no earlier cell holds.
  int other = -1;
  for (int i = 1; i < 5 && other < 0; ++i)
    if (FirstHolding(names, names[i]) == i) other = i;
  ASSERT_GE(other, 0);
  w->search()->Text(names[other]);
  EXPECT_EQ(list->SelectedRowIndex(), 0);
  EXPECT_EQ(w->selectedCell(), other);
  EXPECT_EQ(w->labelIconName()->Text(), names[other]);
}

TEST_F(FontAwesomeBrowser, PressingACellSelectsItsRowAndPreviewsThatCell) {
  auto* w = Open<wndFontAwesome>(QStringLiteral("FontAwesome"));
  fw::DesktopListBox* list = w->listIcons();
  const QStringList names = GridNames(*list);
  ASSERT_GT(names.size(), 8);
  const fw::Rect cell = list->CellBoundsAt(1, 3);
  uitest::Click(list, QPointF(cell.Left + cell.Width / 2, cell.Top + cell.Height / 2));
  EXPECT_EQ(list->SelectedRowIndex(), 1);
  EXPECT_EQ(w->selectedCell(), 3);
  EXPECT_EQ(w->labelIconName()->Text(), names[8]);

  // An empty cell of the last row: the row is selected, the preview stays.
  const int64_t last = list->LastRowIndex();
  const int tail = int(names.size() % 5);
  if (tail != 0) {
    list->ScrollPosition(last);
    const fw::Rect empty = list->CellBoundsAt(last, 4);
    uitest::Click(list, QPointF(empty.Left + empty.Width / 2, empty.Top + empty.Height / 2));
    EXPECT_EQ(list->SelectedRowIndex(), last);
    EXPECT_EQ(w->selectedCell(), 4);
    EXPECT_EQ(w->labelIconName()->Text(), names[8]);
  }
}

// ---- The folder walker ----------------------------------------------------------------------

namespace {

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

}  // namespace

TEST(FontAwesomeFolderWalker, TurnsAFolderTreeIntoStyleNameAndText) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QDir root(dir.path());
  WriteFile(root.filePath(QStringLiteral("a.svg")), "<svg>a</svg>");
  WriteFile(root.filePath(QStringLiteral(".hidden")), "secret");
  ASSERT_TRUE(root.mkdir(QStringLiteral("Sub")));
  WriteFile(root.filePath(QStringLiteral("Sub/B.Part.txt")), "bee");

  const fw::Ref<fw::JSONItem> json =
      wndFontAwesome::processFolderItem(fw::New<fw::FolderItem>(dir.path()), nullptr);
  ASSERT_NE(json, nullptr);
  // In the folder's listing order, which respects letter case: "Sub" first.
  EXPECT_EQ(json->Keys(), (QStringList{"sub", "a"}));
  EXPECT_EQ(json->Value(QStringLiteral("a")).StringValue(), "<svg>a</svg>");
  const fw::Ref<fw::JSONItem> sub = json->Child(QStringLiteral("sub"));
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(sub->Keys(), (QStringList{"b"}));
  EXPECT_EQ(sub->Value(QStringLiteral("b")).StringValue(), "bee");

  EXPECT_EQ(wndFontAwesome::processFolderItem(nullptr, nullptr), nullptr);
}

TEST(FontAwesomeFolderWalker, FollowsNoLinkAndSkipsOversizedFiles) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QDir root(dir.path());
  ASSERT_TRUE(root.mkdir(QStringLiteral("solid")));
  WriteFile(root.filePath(QStringLiteral("solid/star.svg")), "<svg/>");
  // A link back to the root would make the walk endless if followed; links
  // to files are left out as well.
  ASSERT_TRUE(QFile::link(dir.path(), root.filePath(QStringLiteral("solid/loop"))));
  ASSERT_TRUE(QFile::link(root.filePath(QStringLiteral("solid/star.svg")),
                          root.filePath(QStringLiteral("solid/alias.svg"))));
  WriteFile(root.filePath(QStringLiteral("solid/huge.svg")),
            QByteArray(int(wndFontAwesome::kMaxIconFileBytes) + 1, 'x'));

  const fw::Ref<fw::JSONItem> json =
      wndFontAwesome::processFolderItem(fw::New<fw::FolderItem>(dir.path()), nullptr);
  ASSERT_NE(json, nullptr);
  const fw::Ref<fw::JSONItem> solid = json->Child(QStringLiteral("solid"));
  ASSERT_NE(solid, nullptr);
  EXPECT_EQ(solid->Keys(), (QStringList{"star"}));
}

TEST(FontAwesomeFolderWalker, SkipsUnreadableFilesAndRefusesAFileWithoutParent) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString file = QDir(dir.path()).filePath(QStringLiteral("icon.svg"));
  WriteFile(file, "<svg/>");
  EXPECT_THROW(wndFontAwesome::processFolderItem(fw::New<fw::FolderItem>(file), nullptr),
               fw::NilObjectException);

  QFile::setPermissions(file, QFileDevice::Permissions());
  if (QFileInfo(file).isReadable()) GTEST_SKIP() << "permissions do not bind this user";
  const fw::Ref<fw::JSONItem> json =
      wndFontAwesome::processFolderItem(fw::New<fw::FolderItem>(dir.path()), nullptr);
  ASSERT_NE(json, nullptr);
  EXPECT_EQ(json->Count(), 0);
}
