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
  buttonDemo_->IconType(KestovaLineicons::IconTypes(kFirstCategory));
  buttonDemo_->IconName(QStringLiteral("brush"));
  addButton(buttonDemo_);
  addLabel(QStringLiteral("Label1"), QStringLiteral("Icon Type:"), 16, 160);
  menuType_ = addMenu(QStringLiteral("menuType"), 195, 160, CategoryCaptions(), kFirstCategory, true);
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

wndLineiconsButton::~wndLineiconsButton() = default;

// The button keeps its designed icon until the name menu's first choice
// replaces it.
void wndLineiconsButton::onDemoOpening() {
  menuType_->SelectedRowIndex(kFirstCategory);
  loadNames();
  menuIconName()->SelectedRowIndex(0);
  IconButtonWindow::onDemoOpening();
}

void wndLineiconsButton::loadNames() {
  fillIconNames(KestovaLineicons::Names(KestovaLineicons::IconTypes(menuType_->SelectedRowIndex())));
}

// The category first, then its first name (through the name menu's choice).
void wndLineiconsButton::menuType_SelectionChanged() {
  const int row = menuType_->SelectedRowIndex();
  if (row < 0) return;
  buttonDemo_->IconType(KestovaLineicons::IconTypes(row));
  loadNames();
}
