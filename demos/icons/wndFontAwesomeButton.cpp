/*
 * Ties a style menu and a name menu to one icon button. The selected row is cast straight to the
 * store's style enum, so the captions and the enum must keep the same order. Opening and each
 * style change both refill the name menu through loadNames.
 */
#include "demos/icons/wndFontAwesomeButton.h"

#include "foundation/icons/KestovaFontAwesome.h"
#include "foundation/icons/KestovaFontAwesomeButton.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopPopupMenu.h"

QStringList wndFontAwesomeButton::StyleCaptions() {
  return {QStringLiteral("Regular"), QStringLiteral("Solid"), QStringLiteral("Brands")};
}

// The window's design: its controls in creation order.
wndFontAwesomeButton::wndFontAwesomeButton(const fw::Ref<fw::DatabaseRow>& product)
    : IconButtonWindow(product, QStringLiteral("wndFontAwesomeButton"), kDesignWidth, kDesignHeight) {
  buttonDemo_ = new KestovaFontAwesomeButton;
  buttonDemo_->IconType(KestovaFontAwesome::IconTypes::Regular);
  addButton(buttonDemo_);
  menuType_ = addTypedRows(StyleCaptions(), 0);
  menuType_->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>&) { menuTypeSelectionChanged(); };
  designTabIndexes({{"Label1", 1}, {"menuType", 2}});
}

wndFontAwesomeButton::~wndFontAwesomeButton() = default;

void wndFontAwesomeButton::onDemoOpening() {
  // Chosen before loadNames, which reads this row to know whose names to list.
  menuType_->SelectedRowIndex(0);
  loadNames();
  menuIconName()->SelectedRowIndex(0);
  updateButton();
  IconButtonWindow::onDemoOpening();
}

void wndFontAwesomeButton::loadNames() {
  fillIconNames(KestovaFontAwesome::Names(KestovaFontAwesome::IconTypes(menuType_->SelectedRowIndex())));
}

// The style first, then its first name (through the name menu's choice).
void wndFontAwesomeButton::menuTypeSelectionChanged() {
  const int row = menuType_->SelectedRowIndex();
  // A negative row means nothing is chosen, and a cast of it would name no style.
  if (row < 0) return;
  buttonDemo_->IconType(KestovaFontAwesome::IconTypes(row));
  loadNames();
}
