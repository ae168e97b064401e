/*
 * Lists one category's icons with small pictures and draws the selected one large. Both fill and
 * preview read the category from the menu's selected row and cast it to the store's enum, so the
 * captions must keep the enum's order. Column 0 holds the icon name, which is also the key for
 * rendering; the cell tag in column 1 holds the finished picture.
 */
#include "demos/icons/wndLineicons.h"

#include "foundation/icons/KestovaLineicons.h"
#include "framework/core/Color.h"
#include "framework/core/Variant.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Picture.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopImageViewer.h"
#include "framework/ui/DesktopPopupMenu.h"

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

// The window's design: its controls in creation order.
wndLineicons::wndLineicons(const fw::Ref<fw::DatabaseRow>& product)
    : IconBrowserWindow(product, kDesignWidth, kDesignHeight) {
  addTypeMenu(QStringLiteral("Icon Type:"), 135, CategoryCaptions());
  addNameList(86);
  addPreview(279, 20, 408, 400);
  addSearchField(QStringLiteral("SearchField1"), 20, 52, 247);
  designTabIndexes();
}

wndLineicons::~wndLineicons() = default;

void wndLineicons::fill() {
  listIcons()->RemoveAllRows();
  const auto category = KestovaLineicons::IconTypes(menuType()->SelectedRowIndex());
  listIcons()->AddAllRows(KestovaLineicons::Names(category));
  listIcons()->SortingColumn(0);
  // Sorted before the loop, so the row numbers used there are already the final ones and each name
  // is read back from the row it ended in.
  listIcons()->Sort();
  const auto color = fw::New<fw::ColorGroup>(fw::Color::TextColor());
  const int side = IconBrowser::RowIconSide(*listIcons());
  const int64_t last = listIcons()->LastRowIndex();
  for (int64_t row = 0; row <= last; ++row) {
    const QString name = listIcons()->CellTextAt(row, 0);
    listIcons()->CellTagAt(row, 1, fw::Variant(KestovaLineicons::Render(category, name, color, side, side)));
  }
  listIcons()->Refresh();
}

void wndLineicons::preview() {
  const QString name = listIcons()->SelectedRowText();
  // Without a name the viewer keeps the picture it has.
  if (name.isEmpty()) return;
  const auto category = KestovaLineicons::IconTypes(menuType()->SelectedRowIndex());
  const auto color = fw::New<fw::ColorGroup>(fw::Color::TextColor());
  // The icon is asked for at half the viewer's size: at the designed 408 by 400 that is 204 by
  // 200.
  viewer()->Image(
      KestovaLineicons::Render(category, name, color, viewer()->Width() / 2.0, viewer()->Height() / 2.0));
}
