#include "demos/icons/wndBootstrapIcons.h"

#include "demos/icons/IconBrowser.h"
#include "foundation/icons/KestovaBootstrapIcons.h"
#include "framework/core/Color.h"
#include "framework/core/Variant.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopImageViewer.h"
#include "framework/ui/DesktopSearchField.h"

#include <algorithm>

// ---------------------------------------------------------------------------
// Construction: the window's design, then its controls in creation order,
// each given its design and only then its handlers.
// ---------------------------------------------------------------------------

wndBootstrapIcons::wndBootstrapIcons(const fw::Ref<fw::DatabaseRow>& product)
    : windowProductDemo(product) {
  IconBrowser::SetUpWindow(*this, kDesignWidth, kDesignHeight);
  createControls();
}

wndBootstrapIcons::~wndBootstrapIcons() = default;

void wndBootstrapIcons::createControls() {
  mlistIcons = AddNew<fw::DesktopListBox>();
  mlistIcons->Name(QStringLiteral("listIcons"));
  mlistIcons->Left(20);
  mlistIcons->Top(54);
  mlistIcons->Width(247);
  mlistIcons->Height(366);
  mlistIcons->LockLeft(true);
  mlistIcons->LockTop(true);
  mlistIcons->LockBottom(true);
  mlistIcons->ColumnCount(2);
  mlistIcons->ColumnWidths(QStringLiteral("*,50"));
  mlistIcons->HasHeader(true);
  mlistIcons->InitialValue(QStringLiteral("Name\t "));
  mlistIcons->HasBorder(true);
  mlistIcons->HasVerticalScrollbar(true);
  mlistIcons->AllowAutoHideScrollbars(true);
  mlistIcons->HasHorizontalScrollbar(false);
  mlistIcons->RowSelectionType(fw::DesktopListBox::RowSelectionTypes::Single);
  mlistIcons->RequiresSelection(false);
  mlistIcons->DefaultRowHeight(-1);
  mlistIcons->SelectionChanged = [this] { listIcons_SelectionChanged(); };
  mlistIcons->PaintCellText = [this](fw::Graphics& g, int64_t row, int column, double, double) {
    return listIcons_PaintCellText(g, row, column);
  };

  mviewer = IconBrowser::AddPreview(*this, 279, 20, 408, 400);

  mSearchField1 = IconBrowser::AddSearchField(*this, 20, 20, 247);
  mSearchField1->TextChanged = [this] { SearchField1_TextChanged(); };
}

void wndBootstrapIcons::onDemoOpening() {
  refreshList();
  windowProductDemo::onDemoOpening();
}

// ---------------------------------------------------------------------------
// Filling and rendering
// ---------------------------------------------------------------------------

void wndBootstrapIcons::refreshList() {
  listIcons()->RemoveAllRows();
  listIcons()->AddAllRows(KestovaBootstrapIcons::Names());
  listIcons()->SortingColumn(0);
  listIcons()->Sort();
  renderAll();
}

void wndBootstrapIcons::renderAll() {
  // Known cost: the whole set (about two thousand icons) is rendered here,
  // once; painting never renders.
  const auto color = fw::New<fw::ColorGroup>(fw::Color::TextColor());
  const int side = IconBrowser::RowIconSide(*listIcons());
  const int64_t last = listIcons()->LastRowIndex();
  for (int64_t row = 0; row <= last; ++row) {
    const QString name = listIcons()->CellTextAt(row, 0);
    listIcons()->CellTagAt(row, 1, fw::Variant(KestovaBootstrapIcons::Render(name, color, side, side)));
  }
  listIcons()->Refresh();
}

// ---------------------------------------------------------------------------
// Handlers
// ---------------------------------------------------------------------------

bool wndBootstrapIcons::listIcons_PaintCellText(fw::Graphics& g, int64_t row, int column) {
  if (row < 0 || row > listIcons()->LastRowIndex()) return false;
  const int side = int(std::min(g.Width(), g.Height()));
  if (column != 1) return false;
  const fw::Ref<fw::Picture> icon = IconBrowser::CellPicture(*listIcons(), row, 1);
  if (!icon) return false;
  IconBrowser::DrawScaled(g, icon, 0, 0, side);
  return true;
}

void wndBootstrapIcons::listIcons_SelectionChanged() {
  const QString name = listIcons()->SelectedRowText();
  if (name.isEmpty()) return;
  const auto color = fw::New<fw::ColorGroup>(fw::Color::TextColor());
  viewer()->Image(
      KestovaBootstrapIcons::Render(name, color, viewer()->Width() / 2.0, viewer()->Height() / 2.0));
}

void wndBootstrapIcons::SearchField1_TextChanged() {
  const QString search = SearchField1()->Text();
  if (search.isEmpty()) {
    listIcons()->ScrollPosition(0);
    return;
  }
  const int64_t last = listIcons()->LastRowIndex();
  for (int64_t row = 0; row <= last; ++row) {
    if (!IconBrowser::Matches(listIcons()->CellTextAt(row, 0), search)) continue;
    listIcons()->ScrollPosition(row);
    listIcons()->SelectedRowIndex(row);
    return;
  }
}
