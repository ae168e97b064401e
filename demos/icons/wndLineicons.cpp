#include "demos/icons/wndLineicons.h"

#include "demos/icons/IconBrowser.h"
#include "foundation/icons/KestovaLineicons.h"
#include "framework/core/Color.h"
#include "framework/core/Variant.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopImageViewer.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopSearchField.h"

#include <algorithm>

QStringList wndLineicons::CategoryCaptions() {
  return {QStringLiteral("Brand"),        QStringLiteral("Business"),
          QStringLiteral("Communication"), QStringLiteral("Construction"),
          QStringLiteral("Currency"),     QStringLiteral("Design"),
          QStringLiteral("Direction"),    QStringLiteral("Education"),
          QStringLiteral("Food and Restaurant"), QStringLiteral("Health and Medical"),
          QStringLiteral("Interface and Sign"),  QStringLiteral("Marketing"),
          QStringLiteral("Media"),        QStringLiteral("Nature"),
          QStringLiteral("Party and Fest"), QStringLiteral("Personal"),
          QStringLiteral("Smileys"),      QStringLiteral("Spinner"),
          QStringLiteral("Text Editor"),  QStringLiteral("Travel"),
          QStringLiteral("Weather"),      QStringLiteral("Web and Technology")};
}

// ---------------------------------------------------------------------------
// Construction
// ---------------------------------------------------------------------------

wndLineicons::wndLineicons(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  IconBrowser::SetUpWindow(*this, kDesignWidth, kDesignHeight);
  createControls();
}

wndLineicons::~wndLineicons() = default;

void wndLineicons::createControls() {
  mlabelIconType = IconBrowser::AddTypeLabel(*this, QStringLiteral("Icon Type:"));

  mmenuType = IconBrowser::AddTypeMenu(*this, 135, CategoryCaptions());
  mmenuType->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>&) {
    menuType_SelectionChanged();
  };

  mlistIcons = AddNew<fw::DesktopListBox>();
  mlistIcons->Name(QStringLiteral("listIcons"));
  mlistIcons->Left(20);
  mlistIcons->Top(86);
  mlistIcons->Width(247);
  mlistIcons->Height(334);
  mlistIcons->LockLeft(true);
  mlistIcons->LockTop(true);
  mlistIcons->LockBottom(true);
  mlistIcons->ColumnCount(2);
  mlistIcons->ColumnWidths(QStringLiteral("*,50"));
  mlistIcons->HasHeader(true);
  mlistIcons->InitialValue(QStringLiteral("Name\t "));
  mlistIcons->DefaultRowHeight(-1);
  mlistIcons->RowSelectionType(fw::DesktopListBox::RowSelectionTypes::Single);
  mlistIcons->RequiresSelection(false);
  mlistIcons->HasBorder(true);
  mlistIcons->HasVerticalScrollbar(true);
  mlistIcons->HasHorizontalScrollbar(false);
  mlistIcons->AllowAutoHideScrollbars(true);
  mlistIcons->SelectionChanged = [this] { listIcons_SelectionChanged(); };
  mlistIcons->PaintCellText = [this](fw::Graphics& g, int64_t row, int column, double, double) {
    return listIcons_PaintCellText(g, row, column);
  };

  mviewer = IconBrowser::AddPreview(*this, 279, 20, 408, 400);

  mSearchField1 = IconBrowser::AddSearchField(*this, 20, 52, 247);
  mSearchField1->TextChanged = [this] { SearchField1_TextChanged(); };
}

void wndLineicons::onDemoOpening() {
  refreshTypes();
  windowProductDemo::onDemoOpening();
}

// ---------------------------------------------------------------------------
// Filling and rendering
// ---------------------------------------------------------------------------

void wndLineicons::refreshTypes() {
  listIcons()->RemoveAllRows();
  const auto category = KestovaLineicons::IconTypes(menuType()->SelectedRowIndex());
  listIcons()->AddAllRows(KestovaLineicons::Names(category));
  listIcons()->SortingColumn(0);
  listIcons()->Sort();
  renderAll();
}

void wndLineicons::renderAll() {
  const auto category = KestovaLineicons::IconTypes(menuType()->SelectedRowIndex());
  const auto color = fw::New<fw::ColorGroup>(fw::Color::TextColor());
  const int side = IconBrowser::RowIconSide(*listIcons());
  const int64_t last = listIcons()->LastRowIndex();
  for (int64_t row = 0; row <= last; ++row) {
    const QString name = listIcons()->CellTextAt(row, 0);
    listIcons()->CellTagAt(row, 1,
                           fw::Variant(KestovaLineicons::Render(category, name, color, side, side)));
  }
  listIcons()->Refresh();
}

// ---------------------------------------------------------------------------
// Handlers
// ---------------------------------------------------------------------------

void wndLineicons::menuType_SelectionChanged() { refreshTypes(); }

bool wndLineicons::listIcons_PaintCellText(fw::Graphics& g, int64_t row, int column) {
  if (row < 0 || row > listIcons()->LastRowIndex()) return false;
  const int side = int(std::min(g.Width(), g.Height()));
  if (column != 1) return false;
  const fw::Ref<fw::Picture> icon = IconBrowser::CellPicture(*listIcons(), row, 1);
  if (!icon) return false;
  IconBrowser::DrawScaled(g, icon, 0, 0, side);
  return true;
}

void wndLineicons::listIcons_SelectionChanged() {
  const QString name = listIcons()->SelectedRowText();
  if (name.isEmpty()) return;
  const auto category = KestovaLineicons::IconTypes(menuType()->SelectedRowIndex());
  const auto color = fw::New<fw::ColorGroup>(fw::Color::TextColor());
  viewer()->Image(KestovaLineicons::Render(category, name, color, viewer()->Width() / 2.0,
                                           viewer()->Height() / 2.0));
}

void wndLineicons::SearchField1_TextChanged() {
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
