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
  addLabel(QStringLiteral("Label1"), QStringLiteral("Icon Type:"), 16, 160);
  menuType_ = addMenu(QStringLiteral("menuType"), 195, 160, StyleCaptions(), 0, true);
  menuType_->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>&) { menuType_SelectionChanged(); };
  addLabel(QStringLiteral("Label2"), QStringLiteral("Icon Name:"), 16, 192);
  addLabel(QStringLiteral("Label3"), QStringLiteral("Border Radius:"), 16, 224);
  addBorderRadiusField(195, 224, 169);
  addLabel(QStringLiteral("Label4"), QStringLiteral("Padding:"), 16, 256);
  addPaddingField(195, 256, 169);
  addLabel(QStringLiteral("Label5"), QStringLiteral("Background Color:"), 16, 290);
  addLabel(QStringLiteral("Label6"), QStringLiteral("Background Color Hover:"), 16, 322);
  addNormalSwatch(195, 288);
  addHoverSwatch(195, 322);
  addIconNameMenu(195, 192);
}

wndFontAwesomeButton::~wndFontAwesomeButton() = default;

void wndFontAwesomeButton::onDemoOpening() {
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
void wndFontAwesomeButton::menuType_SelectionChanged() {
  const int row = menuType_->SelectedRowIndex();
  if (row < 0) return;
  buttonDemo_->IconType(KestovaFontAwesome::IconTypes(row));
  loadNames();
}
