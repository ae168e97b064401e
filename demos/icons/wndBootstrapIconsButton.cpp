/*
 * Puts the shared button settings around a Bootstrap icon button, without a type menu, and loads
 * the icon names when the window opens.
 */
#include "demos/icons/wndBootstrapIconsButton.h"

#include "foundation/icons/KestovaBootstrapIcons.h"
#include "foundation/icons/KestovaBootstrapIconsButton.h"
#include "framework/ui/DesktopPopupMenu.h"

// The window's design: its controls in creation order.
wndBootstrapIconsButton::wndBootstrapIconsButton(const fw::Ref<fw::DatabaseRow>& product)
    : IconButtonWindow(product, QStringLiteral("wndBootstrapIconsButton"), kDesignWidth, kDesignHeight) {
  // This member has the concrete type and hides the base class's private pointer of the same name;
  // addButton stores the same object there, and both have to point to one button.
  buttonDemo_ = new KestovaBootstrapIconsButton;
  addButton(buttonDemo_);
  addLabel(QStringLiteral("Label2"), QStringLiteral("Icon Name:"), 20, 160);
  addLabel(QStringLiteral("Label3"), QStringLiteral("Border Radius:"), 20, 192);
  addBorderRadiusField(199, 192, 173);
  addLabel(QStringLiteral("Label4"), QStringLiteral("Padding:"), 20, 224);
  addPaddingField(199, 224, 173);
  addLabel(QStringLiteral("Label5"), QStringLiteral("Background Color:"), 20, 258);
  addLabel(QStringLiteral("Label6"), QStringLiteral("Background Color Hover:"), 20, 290);
  addNormalSwatch(199, 256);
  addHoverSwatch(199, 290);
  addIconNameMenu(199, 160);
  designTabIndexes();
}

wndBootstrapIconsButton::~wndBootstrapIconsButton() = default;

void wndBootstrapIconsButton::onDemoOpening() {
  // The names have to be in the menu before a row can be chosen and its text copied. The direct
  // updateButton call sets the icon without relying on a selection event, since fillIconNames has
  // already chosen row 0. The base class's opening step then finds the button complete.
  loadNames();
  menuIconName()->SelectedRowIndex(0);
  updateButton();
  IconButtonWindow::onDemoOpening();
}

void wndBootstrapIconsButton::loadNames() { fillIconNames(KestovaBootstrapIcons::Names()); }
