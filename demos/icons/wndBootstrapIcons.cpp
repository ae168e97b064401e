/*
 * Fills a list with the Bootstrap icon names and keeps a rendered picture for each in the tag of
 * the second cell, then renders the selected icon again, larger, for the viewer. Both steps use
 * the name in the list's first column as the key to the icon store.
 */
#include "demos/icons/wndBootstrapIcons.h"

#include "foundation/icons/KestovaBootstrapIcons.h"
#include "framework/core/Color.h"
#include "framework/core/Variant.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Picture.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopImageViewer.h"

// The window's design: its controls in creation order.
wndBootstrapIcons::wndBootstrapIcons(const fw::Ref<fw::DatabaseRow>& product)
    : IconBrowserWindow(product, kDesignWidth, kDesignHeight) {
  addNameList(54);
  addPreview(279, 20, 408, 400);
  addSearchField(QStringLiteral("SearchField1"), 20, 20, 247);
  designTabIndexes();
}

wndBootstrapIcons::~wndBootstrapIcons() = default;

void wndBootstrapIcons::fill() {
  listIcons()->RemoveAllRows();
  listIcons()->AddAllRows(KestovaBootstrapIcons::Names());
  listIcons()->SortingColumn(0);
  listIcons()->Sort();
  // Known cost: the whole set (about two thousand icons) is rendered here,
  // once; painting never renders.
  const auto color = fw::New<fw::ColorGroup>(fw::Color::TextColor());
  const int side = IconBrowser::RowIconSide(*listIcons());
  const int64_t last = listIcons()->LastRowIndex();
  for (int64_t row = 0; row <= last; ++row) {
    // The name is read back from the sorted row, because row numbers need not follow the order of
    // Names(); this keeps each picture beside its own name.
    const QString name = listIcons()->CellTextAt(row, 0);
    listIcons()->CellTagAt(row, 1, fw::Variant(KestovaBootstrapIcons::Render(name, color, side, side)));
  }
  listIcons()->Refresh();
}

void wndBootstrapIcons::preview() {
  const QString name = listIcons()->SelectedRowText();
  // With no name to show, the viewer keeps its last picture.
  if (name.isEmpty()) return;
  const auto color = fw::New<fw::ColorGroup>(fw::Color::TextColor());
  // Half the viewer's size: at the designed 408 x 400 the icon is rendered for 204 x 200.
  viewer()->Image(KestovaBootstrapIcons::Render(name, color, viewer()->Width() / 2.0, viewer()->Height() / 2.0));
}
