#include "demos/icons/wndFontAwesome.h"

#include "demos/icons/IconBrowser.h"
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
#include "framework/ui/DesktopMenuItem.h"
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

wndFontAwesome::wndFontAwesome(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  IconBrowser::SetUpWindow(*this, kDesignWidth, kDesignHeight);
  createControls();
}

wndFontAwesome::~wndFontAwesome() = default;

void wndFontAwesome::createControls() {
  mlabelIconType = IconBrowser::AddTypeLabel(*this, QStringLiteral("Icon Type:"));

  mmenuType = IconBrowser::AddTypeMenu(*this, 188, StyleCaptions());
  mmenuType->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>&) {
    menuType_SelectionChanged();
  };

  mlistIcons = AddNew<fw::DesktopListBox>();
  mlistIcons->Name(QStringLiteral("listIcons"));
  mlistIcons->Left(20);
  mlistIcons->Top(86);
  mlistIcons->Width(300);
  mlistIcons->Height(300);
  mlistIcons->LockLeft(true);
  mlistIcons->LockTop(true);
  mlistIcons->ColumnCount(kColumns);
  mlistIcons->ColumnWidths(QString());
  mlistIcons->DefaultRowHeight(32);
  mlistIcons->HasHeader(false);
  mlistIcons->HasBorder(true);
  mlistIcons->HasVerticalScrollbar(true);
  mlistIcons->HasHorizontalScrollbar(false);
  mlistIcons->AllowAutoHideScrollbars(true);
  mlistIcons->RowSelectionType(fw::DesktopListBox::RowSelectionTypes::Single);
  mlistIcons->RequiresSelection(false);
  mlistIcons->SelectionChanged = [this] { listIcons_SelectionChanged(); };
  // No name is ever drawn: the grid shows pictures only.
  mlistIcons->PaintCellText = [](fw::Graphics&, int64_t, int, double, double) { return true; };
  mlistIcons->PaintCellBackground = [this](fw::Graphics& g, int64_t row, int column) {
    return listIcons_PaintCellBackground(g, row, column);
  };
  mlistIcons->CellPressed = [this](int64_t row, int column, double, double) {
    return listIcons_CellPressed(row, column);
  };

  mviewer = IconBrowser::AddPreview(*this, 332, 20, 370, 370);
  mviewer->AllowTabStop(true);

  // Over the viewer's lower part, 20 points above its bottom edge.
  mlabelIconName = AddNew<fw::DesktopLabel>();
  mlabelIconName->Name(QStringLiteral("labelIconName"));
  mlabelIconName->TextColor(fw::Color::RGB(0, 0, 0));
  mlabelIconName->Selectable(true);
  mlabelIconName->Left(352);
  mlabelIconName->Top(350);
  mlabelIconName->Width(330);
  mlabelIconName->Height(20);
  mlabelIconName->LockLeft(true);
  mlabelIconName->LockRight(true);
  mlabelIconName->LockBottom(true);
  mlabelIconName->Text(QStringLiteral("No Icon Selected"));
  mlabelIconName->TextAlignment(fw::DesktopLabel::TextAlignments::Center);
  mlabelIconName->Multiline(false);

  msearch = AddNew<fw::DesktopSearchField>();
  msearch->Name(QStringLiteral("search"));
  msearch->Left(20);
  msearch->Top(52);
  msearch->Width(300);
  msearch->Height(22);
  msearch->LockLeft(true);
  msearch->LockTop(true);
  msearch->AllowRecentItems(true);
  msearch->MaximumRecentItems(-1);
  msearch->RecentItemsValue(QStringLiteral("Recent Searches"));
  msearch->ClearMenuItemValue(QStringLiteral("Clear"));
  msearch->TextChanged = [this] { search_TextChanged(); };
}

void wndFontAwesome::onDemoOpening() {
  refreshTypes();
  windowProductDemo::onDemoOpening();
}

// ---------------------------------------------------------------------------
// 2. Filling and rendering
// ---------------------------------------------------------------------------

void wndFontAwesome::refreshTypes() {
  listIcons()->RemoveAllRows();
  const auto style = KestovaFontAwesome::IconTypes(menuType()->SelectedRowIndex());
  QStringList names = KestovaFontAwesome::Names(style);
  names.sort();
  for (int i = 0; i < names.size(); ++i) {
    if (i % kColumns == 0) listIcons()->AddRow(QString());
    listIcons()->CellTextAt(listIcons()->LastAddedRowIndex(), i % kColumns, names[i]);
  }
  renderAll();
}

void wndFontAwesome::renderAll() {
  // Known cost: a whole style (up to about 1400 icons) is rendered here, once
  // per fill; painting never renders.
  const auto style = KestovaFontAwesome::IconTypes(menuType()->SelectedRowIndex());
  const auto color = fw::New<fw::ColorGroup>(fw::Color::TextColor());
  const int side = IconBrowser::RowIconSide(*listIcons());
  const int64_t last = listIcons()->LastRowIndex();
  for (int64_t row = 0; row <= last; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const QString name = listIcons()->CellTextAt(row, column);
      if (name.isEmpty()) continue;
      listIcons()->CellTagAt(row, column,
                             fw::Variant(KestovaFontAwesome::Render(style, name, color, side, side)));
    }
  }
  listIcons()->Refresh();
}

void wndFontAwesome::preview() {
  const int64_t row = listIcons()->SelectedRowIndex();
  if (row < 0) return;
  const QString name = listIcons()->CellTextAt(row, mselectedCell);
  if (name.isEmpty()) return;
  const auto style = KestovaFontAwesome::IconTypes(menuType()->SelectedRowIndex());
  const auto color = fw::New<fw::ColorGroup>(fw::Color::TextColor());
  viewer()->Image(KestovaFontAwesome::Render(style, name, color, viewer()->Width() / 2.0,
                                             viewer()->Height() / 2.0));
  labelIconName()->Text(name);
}

// ---------------------------------------------------------------------------
// 3. Handlers
// ---------------------------------------------------------------------------

void wndFontAwesome::menuType_SelectionChanged() { refreshTypes(); }

void wndFontAwesome::listIcons_SelectionChanged() { preview(); }

bool wndFontAwesome::listIcons_PaintCellBackground(fw::Graphics& g, int64_t row, int column) {
  if (row < 0 || row > listIcons()->LastRowIndex()) return false;
  if (row == listIcons()->SelectedRowIndex() && column == mselectedCell) {
    g.DrawingColor(KestovaColors::SystemAware::Accent());
    g.FillRectangle(0, 0, g.Width(), g.Height());
  }
  const int side = int(std::min(g.Width(), g.Height()) - 4);
  const fw::Ref<fw::Picture> icon = IconBrowser::CellPicture(*listIcons(), row, column);
  if (!icon) return true;
  IconBrowser::DrawScaled(g, icon, (g.Width() - side) / 2, (g.Height() - side) / 2, side);
  return true;
}

bool wndFontAwesome::listIcons_CellPressed(int64_t, int column) {
  mselectedCell = column;
  // The highlight follows the pressed cell also within the selected row,
  // where the list's selection does not change.
  listIcons()->Refresh();
  return false;
}

void wndFontAwesome::search_TextChanged() {
  const QString text = search()->Text();
  if (text.isEmpty()) {
    listIcons()->ScrollPosition(0);
    return;
  }
  const int64_t last = listIcons()->LastRowIndex();
  for (int64_t row = 0; row <= last; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      if (!IconBrowser::Matches(listIcons()->CellTextAt(row, column), text)) continue;
      listIcons()->ScrollPosition(row);
      mselectedCell = column;
      if (listIcons()->SelectedRowIndex() == row) {
        // Another cell of the selected row: the selection does not change,
        // so the preview is shown here.
        preview();
        listIcons()->Refresh();
      } else {
        listIcons()->SelectedRowIndex(row);
      }
      return;
    }
  }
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
    for (const fw::Ref<fw::FolderItem>& entry : item->Children()) processFolderItem(entry, result);
    if (parent) parent->Value(name, fw::Variant(result));
    return result;
  }

  if (item->DisplayName().startsWith(QLatin1Char('.'))) return nullptr;
  if (!parent)
    throw fw::NilObjectException(
        QStringLiteral("processFolderItem: the file '%1' has no parent to be stored in")
            .arg(item->DisplayName()));
  if (item->Length() > kMaxIconFileBytes) return nullptr;

  fw::Ref<fw::TextInputStream> stream;
  try {
    stream = fw::TextInputStream::Open(item);
  } catch (const fw::IOException&) {
    return nullptr;  // gone or unreadable since the checks above
  }
  struct Closer {
    fw::Ref<fw::TextInputStream>& stream;
    ~Closer() { stream->Close(); }
  } closer{stream};
  const QString text = stream->ReadAll();
  const qsizetype dot = name.indexOf(QLatin1Char('.'));
  parent->Value(dot < 0 ? name : name.left(dot), fw::Variant(text));
  return result;
}
