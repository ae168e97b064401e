/*
 * Lets a category menu and a name menu choose the icon of one button. Menu rows are cast to the
 * store's category enum, so row order and enum order must agree. Opening and a category change
 * both have the row selected first and then call loadNames, which reads the menu rather than
 * taking the category as an argument.
 */
#include "demos/icons/wndLineiconsButton.h"

#include "foundation/icons/KestovaLineicons.h"
#include "foundation/icons/KestovaLineiconsButton.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopPopupMenu.h"

QStringList wndLineiconsButton::CategoryCaptions() {
  return {QStringLiteral("Brand"),          QStringLiteral("Business"),         QStringLiteral("Communication"),
          QStringLiteral("Construction"),   QStringLiteral("Currency"),         QStringLiteral("Design"),
          QStringLiteral("Direction"),      QStringLiteral("Education"),        QStringLiteral("FoodAndRestaurant"),
          QStringLiteral("HealthAndMedical"), QStringLiteral("InterfaceAndSign"), QStringLiteral("Marketing"),
          QStringLiteral("Media"),          QStringLiteral("Nature"),           QStringLiteral("PartyAndFest"),
          QStringLiteral("Personal"),       QStringLiteral("Smileys"),          QStringLiteral("Spinner"),
          QStringLiteral("TextEditor"),     QStringLiteral("Travel"),           QStringLiteral("Weather"),
          QStringLiteral("WebAndTechnology")};
}

// The window's design: its controls in creation order.
wndLineiconsButton::wndLineiconsButton(const fw::Ref<fw::DatabaseRow>& product)
    : IconButtonWindow(product, QStringLiteral("wndLineiconsButton"), kDesignWidth, kDesignHeight) {
  buttonDemo_ = new KestovaLineiconsButton;
  // Row 5 is "Design", the sixth caption; the same constant presets the menu below, so button and
  // menu start on one category.
  buttonDemo_->IconType(KestovaLineicons::IconTypes(kFirstCategory));
  buttonDemo_->IconName(QStringLiteral("brush"));
  addButton(buttonDemo_);
  menuType_ = addTypedRows(CategoryCaptions(), kFirstCategory);
  menuType_->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>&) { menuTypeSelectionChanged(); };
  designTabIndexes({{"Label1", 1}, {"menuType", 2}});
}

wndLineiconsButton::~wndLineiconsButton() = default;

// The button keeps its designed icon until the name menu's first choice
// replaces it.
void wndLineiconsButton::onDemoOpening() {
  // Has to come before loadNames, or the names listed would belong to whatever row was chosen
  // until then.
  menuType_->SelectedRowIndex(kFirstCategory);
  loadNames();
  menuIconName()->SelectedRowIndex(0);
  IconButtonWindow::onDemoOpening();
}

void wndLineiconsButton::loadNames() {
  fillIconNames(KestovaLineicons::Names(KestovaLineicons::IconTypes(menuType_->SelectedRowIndex())));
}

// The category first, then its first name (through the name menu's choice).
void wndLineiconsButton::menuTypeSelectionChanged() {
  const int row = menuType_->SelectedRowIndex();
  // With no row chosen the button keeps its category and the name menu its rows.
  if (row < 0) return;
  buttonDemo_->IconType(KestovaLineicons::IconTypes(row));
  loadNames();
}
