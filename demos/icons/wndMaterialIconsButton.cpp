/*
 * Runs three menus as a chain: the category decides the names, and the name decides the styles. A
 * change of category passes through loadNames to loadTypes, a change of name enters at loadTypes,
 * and a change of style only updates the button. The captions are borrowed from the list window
 * wndMaterialIcons, so both windows share one row order, which must match the store's enums.
 */
#include "demos/icons/wndMaterialIconsButton.h"

#include "demos/icons/wndMaterialIcons.h"
#include "foundation/icons/KestovaMaterialIconsButton.h"
#include "framework/core/Variant.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopPopupMenu.h"

using Category = KestovaMaterialIcons::IconCategories;
using Style = KestovaMaterialIcons::IconTypes;

QStringList wndMaterialIconsButton::CategoryCaptions() { return wndMaterialIcons::CategoryCaptions(); }

QStringList wndMaterialIconsButton::StyleCaptions() { return wndMaterialIcons::StyleCaptions(); }

// The window's design: its controls in creation order.
wndMaterialIconsButton::wndMaterialIconsButton(const fw::Ref<fw::DatabaseRow>& product)
    : IconButtonWindow(product, QStringLiteral("wndMaterialIconsButton"), kDesignWidth, kDesignHeight) {
  buttonDemo_ = new KestovaMaterialIconsButton;
  buttonDemo_->IconCategory(Category::Action);
  // Not an Action icon: the button shows no icon until the name menu's
  // first choice.
  buttonDemo_->IconName(QStringLiteral("error"));
  buttonDemo_->IconType(Style::Default);
  addButton(buttonDemo_);
  addLabel(QStringLiteral("Label1"), QStringLiteral("Icon Type:"), 16, 224);
  // Starts without rows or choice, as its content depends on the icon name; loadTypes fills it.
  menuType_ = addMenu(QStringLiteral("menuType"), 195, 224, {}, -1, true);
  menuType_->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>&) { menuTypeSelectionChanged(); };
  addLabel(QStringLiteral("Label2"), QStringLiteral("Icon Name:"), 16, 192);
  addLabel(QStringLiteral("Label3"), QStringLiteral("Border Radius:"), 20, 256);
  addBorderRadiusField(199, 256, 169);
  addLabel(QStringLiteral("Label4"), QStringLiteral("Padding:"), 20, 288);
  addPaddingField(199, 288, 169);
  addLabel(QStringLiteral("Label5"), QStringLiteral("Background Color:"), 20, 322);
  addLabel(QStringLiteral("Label6"), QStringLiteral("Background Color Hover:"), 20, 354);
  addNormalSwatch(199, 320);
  addHoverSwatch(199, 354);
  addIconNameMenu(195, 192);
  // Created last but placed above the other two menus: y 160 for the category, 192 for the name,
  // 224 for the style.
  addLabel(QStringLiteral("Label7"), QStringLiteral("Icon Category:"), 16, 160);
  menuCategory_ = addMenu(QStringLiteral("menuCategory"), 195, 160, CategoryCaptions(), 0, true);
  menuCategory_->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>&) {
    menuCategorySelectionChanged();
  };
  designTabIndexes({{"Label1", 1}, {"menuType", 2}, {"Label7", 14}, {"menuCategory", 15}});
}

wndMaterialIconsButton::~wndMaterialIconsButton() = default;

// ---------------------------------------------------------------------------
// Opening and the chained menus
// ---------------------------------------------------------------------------

void wndMaterialIconsButton::onDemoOpening() {
  // The style menu is still empty: choosing its first row changes nothing.
  menuType_->SelectedRowIndex(0);
  // Needs the category row, preset to 0 in the constructor, and fills both dependent menus.
  loadNames();
  menuIconName()->SelectedRowIndex(0);
  updateButton();
  IconButtonWindow::onDemoOpening();
}

Category wndMaterialIconsButton::category() const { return Category(menuCategory_->SelectedRowIndex()); }

bool wndMaterialIconsButton::hasRepresentation(Category category, Style type, const QString& name) const {
  return KestovaMaterialIcons::HasRepresentation(category, type, name);
}

void wndMaterialIconsButton::loadNames() {
  // Names first: loadTypes reads the name chosen in the refilled menu.
  fillIconNames(KestovaMaterialIcons::Names(category()));
  loadTypes();
}

void wndMaterialIconsButton::loadTypes() {
  menuType_->RemoveAllRows();
  const QStringList captions = StyleCaptions();
  const QString name = menuIconName()->SelectedRowText();
  for (int style = 0; style < captions.size(); ++style) {
    // Rows are packed without gaps: an icon with only styles 0 and 3 gets rows 0 and 1 tagged 0
    // and 3, and the tag is what menuTypeSelectionChanged reads.
    if (!hasRepresentation(category(), Style(style), name)) continue;
    menuType_->AddRow(captions[style]);
    menuType_->RowTagAt(menuType_->LastAddedRowIndex(), fw::Variant(int64_t(style)));
  }
  // If no style matched, the menu is empty and the button keeps its earlier style.
  menuType_->SelectedRowIndex(0);
  updateButton();
}

void wndMaterialIconsButton::menuCategorySelectionChanged() {
  // Set before loadNames, so that the button already has the new category when a name from it is
  // chosen.
  buttonDemo_->IconCategory(Category(menuCategory_->SelectedRowIndex()));
  loadNames();
}

void wndMaterialIconsButton::menuIconName_SelectionChanged() {
  // The styles are rebuilt for the new name first, so a style the icon lacks is no longer in the
  // menu when the button is updated.
  loadTypes();
  updateButton();
}

// The style is the chosen row's tag, not its place: styles the icon lacks
// have no row. Without a chosen row (the menu emptied) nothing changes.
void wndMaterialIconsButton::menuTypeSelectionChanged() {
  const int row = menuType_->SelectedRowIndex();
  if (row < 0) return;
  buttonDemo_->IconType(Style(menuType_->RowTagAt(row).IntegerValue()));
  updateButton();
}
