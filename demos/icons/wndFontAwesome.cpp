/*
 * Shows one Font Awesome style at a time as a grid of pictures and previews the selected one. Each
 * cell holds an icon name as its text and the rendered picture as its tag: fill writes both,
 * painting reads the picture, and preview uses the name to render a larger one. A selected icon is
 * the list's selected row together with selectedCell_, so painting and preview have to consult
 * both. The folder walker at the end is static and shares no state with the window.
 */
#include "demos/icons/wndFontAwesome.h"

#include "foundation/colors/KestovaColors.h"
#include "foundation/icons/KestovaFontAwesome.h"
#include "framework/core/Color.h"
#include "framework/core/Exceptions.h"
#include "framework/core/Variant.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/io/FolderItem.h"
#include "framework/io/TextInputStream.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopImageViewer.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopSearchField.h"
#include "framework/values/JSONItem.h"

#include <QFileInfo>

#include <algorithm>

// Sections: 1. construction  2. filling and rendering  3. handlers
//           4. the folder walker

QStringList wndFontAwesome::StyleCaptions() {
  return {QStringLiteral("Regular"), QStringLiteral("Solid"), QStringLiteral("Brands")};
}

// ---------------------------------------------------------------------------
// 1. Construction
// ---------------------------------------------------------------------------

wndFontAwesome::wndFontAwesome(const fw::Ref<fw::DatabaseRow>& product)
    : IconBrowserWindow(product, kDesignWidth, kDesignHeight) {
  nameColumns_ = kColumns;
  addTypeMenu(QStringLiteral("Icon Type:"), 188, StyleCaptions());

  fw::DesktopListBox* list = addList(20, 86, 300, 300, fw::Locks::Left | fw::Locks::Top);
  list->ColumnCount(kColumns);
  list->DefaultRowHeight(32);
  list->HasBorder(true);
  // No name is ever drawn: the grid shows pictures only.
  list->PaintCellText = [](fw::Graphics&, int64_t, int, double, double) { return true; };
  list->PaintCellBackground = [this](fw::Graphics& g, int64_t row, int column) {
    return listIconsPaintCellBackground(g, row, column);
  };
  list->CellPressed = [this](int64_t row, int column, double, double) { return listIconsCellPressed(row, column); };

  addPreview(332, 20, 370, 370);
  viewer()->AllowTabStop(true);

  // Over the viewer's lower part, 20 points above its bottom edge.
  labelIconName_ = fw::Place(new fw::DesktopLabel(QStringLiteral("No Icon Selected")), QStringLiteral("labelIconName"),
                             352, 350, 330, 20, fw::Locks::Left | fw::Locks::Right | fw::Locks::Bottom);
  labelIconName_->TextColor(fw::Color::RGB(0, 0, 0));
  labelIconName_->Selectable(true);
  labelIconName_->TextAlignment(fw::DesktopLabel::TextAlignments::Center);
  AddControl(labelIconName_);

  addSearchField(QStringLiteral("search"), 20, 52, 300)->AllowRecentItems(true);

  // Tab runs down the left column's menu, over to the preview, back to the
  // search field and last to the grid; the caption takes no focus.
  labelIconType()->TabIndex(0);
  menuType()->TabIndex(1);
  viewer()->TabIndex(2);
  labelIconName_->TabIndex(0);
  searchField()->TabIndex(3);
  listIcons()->TabIndex(4);
}

wndFontAwesome::~wndFontAwesome() = default;

// ---------------------------------------------------------------------------
// 2. Filling and rendering
// ---------------------------------------------------------------------------

void wndFontAwesome::fill() {
  listIcons()->RemoveAllRows();
  // The menu row is cast straight to the style, so the menu has to keep the order of
  // StyleCaptions: row 1, "Solid", becomes value 1.
  const auto style = KestovaFontAwesome::IconTypes(menuType()->SelectedRowIndex());
  QStringList names = KestovaFontAwesome::Names(style);
  names.sort();
  for (int i = 0; i < names.size(); ++i) {
    // A row is added at every fifth name. Twelve names give rows at i = 0, 5 and 10, and the last
    // row has two filled cells and three empty ones.
    if (i % kColumns == 0) listIcons()->AddRow(QString());
    // The name is stored although it is never drawn, because the render loop below and preview
    // read it back. Name 7 goes into the second row, column 2.
    listIcons()->CellTextAt(listIcons()->LastAddedRowIndex(), i % kColumns, names[i]);
  }
  // Known cost: a whole style (up to about 1400 icons) is rendered here, once
  // per fill; painting never renders.
  const auto color = fw::New<fw::ColorGroup>(fw::Color::TextColor());
  const int side = IconBrowser::RowIconSide(*listIcons());
  const int64_t last = listIcons()->LastRowIndex();
  for (int64_t row = 0; row <= last; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const QString name = listIcons()->CellTextAt(row, column);
      // Cells left over in the last row have no name and get no picture.
      if (name.isEmpty()) continue;
      listIcons()->CellTagAt(row, column, fw::Variant(KestovaFontAwesome::Render(style, name, color, side, side)));
    }
  }
  listIcons()->Refresh();
}

void wndFontAwesome::preview() {
  const int64_t row = listIcons()->SelectedRowIndex();
  if (row < 0) return;
  // The row alone stands for up to five icons; the column kept from the last press or search picks
  // one of them.
  const QString name = listIcons()->CellTextAt(row, selectedCell_);
  // An unused cell in the last row can be selected too; the viewer and the caption then both keep
  // the previous icon.
  if (name.isEmpty()) return;
  const auto style = KestovaFontAwesome::IconTypes(menuType()->SelectedRowIndex());
  const auto color = fw::New<fw::ColorGroup>(fw::Color::TextColor());
  // Half the viewer's size: 185 x 185 for the designed 370 x 370.
  viewer()->Image(
      KestovaFontAwesome::Render(style, name, color, viewer()->Width() / 2.0, viewer()->Height() / 2.0));
  labelIconName()->Text(name);
}

// ---------------------------------------------------------------------------
// 3. Handlers
// ---------------------------------------------------------------------------

bool wndFontAwesome::listIconsPaintCellBackground(fw::Graphics& g, int64_t row, int column) {
  // Rows outside the filled range have no cells to read, so this test comes before any cell
  // access.
  if (row < 0 || row > listIcons()->LastRowIndex()) return false;
  // Both tests are needed: the row alone would mark five cells, the column alone one in every row.
  // The fill is drawn first so that the icon lies on top of it.
  if (row == listIcons()->SelectedRowIndex() && column == selectedCell_) {
    g.DrawingColor(KestovaColors::SystemAware::Accent());
    g.FillRectangle(0, 0, g.Width(), g.Height());
  }
  // Leaves 2 points free on either side along the shorter edge. A cell of 60 x 32 gives a side of
  // 28, drawn at left 16 and top 2.
  const int side = int(std::min(g.Width(), g.Height()) - 4);
  const fw::Ref<fw::Picture> icon = IconBrowser::CellPicture(*listIcons(), row, column);
  // An empty cell still counts as painted, and keeps the accent fill if it is the selected one.
  if (!icon) return true;
  IconBrowser::DrawScaled(g, icon, (g.Width() - side) / 2, (g.Height() - side) / 2, side);
  return true;
}

bool wndFontAwesome::listIconsCellPressed(int64_t, int column) {
  // Only the column is kept here; the row is read from the list's own selection whenever it is
  // needed.
  selectedCell_ = column;
  // The highlight follows the pressed cell also within the selected row,
  // where the list's selection does not change.
  listIcons()->Refresh();
  return false;
}

// ---------------------------------------------------------------------------
// 4. The folder walker
// ---------------------------------------------------------------------------

fw::Ref<fw::JSONItem> wndFontAwesome::processFolderItem(const fw::Ref<fw::FolderItem>& item,
                                                        const fw::Ref<fw::JSONItem>& parent) {
  if (!item) return nullptr;
  // A symbolic link is never followed, so a link back up the tree cannot
  // make the walk endless; unreadable entries are left out.
  if (QFileInfo(item->NativePath()).isSymLink()) return nullptr;
  if (!item->Exists() || !item->IsReadable()) return nullptr;

  auto result = fw::New<fw::JSONItem>();
  const QString name = item->DisplayName().toLower();
  if (item->IsFolder()) {
    // The returned objects are not needed, since each entry stores itself in result, passed as its
    // parent. Entries that are left out simply store nothing.
    for (const fw::Ref<fw::FolderItem>& entry : item->Children()) processFolderItem(entry, result);
    // Stored only after its entries have been walked. An empty folder is stored as well, as an
    // empty object; the top folder, called without a parent, is only returned.
    if (parent) parent->Value(name, fw::Variant(result));
    return result;
  }

  // Without this test a name such as ".svg" would give an empty key below, because its first dot
  // is at position 0. It also comes before the parent test, so a dot file without a parent gives
  // nil and no exception.
  if (item->DisplayName().startsWith(QLatin1Char('.'))) return nullptr;
  if (!parent)
    throw fw::NilObjectException(
        QStringLiteral("processFolderItem: the file '%1' has no parent to be stored in")
            .arg(item->DisplayName()));
  // The limit itself is allowed: a file of exactly 1048576 bytes is read, one byte more is
  // skipped.
  if (item->Length() > kMaxIconFileBytes) return nullptr;

  fw::Ref<fw::TextInputStream> stream;
  try {
    stream = fw::TextInputStream::Open(item);
  } catch (const fw::IOException&) {
    return nullptr;  // gone or unreadable since the checks above
  }
  // Closes the stream however the function is left from here on, also when ReadAll throws. It is
  // made only after Open has succeeded, so there is a stream to close.
  struct Closer {
    fw::Ref<fw::TextInputStream>& stream;
    ~Closer() { stream->Close(); }
  } closer{stream};
  const QString text = stream->ReadAll();
  const qsizetype dot = name.indexOf(QLatin1Char('.'));
  // The key ends at the first dot, not the last: "arrow.min.svg" is stored as "arrow", and a name
  // without a dot is used whole. Files that differ only after that dot, such as "a.svg" and
  // "a.txt", get the same key.
  parent->Value(dot < 0 ? name : name.left(dot), fw::Variant(text));
  return result;
}
