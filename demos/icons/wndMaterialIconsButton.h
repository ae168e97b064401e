#pragma once
// The demonstration window of the Material icon button: the button, and
// below it three chained menus that choose its icon (the category; the
// category's names, sorted; the styles the chosen name exists in, each row
// tagged with its style value), then the corner radius, the padding and the
// two background colours. See IconButtonWindow for what the last four do.
//
// After every handler the menus agree with each other and with the button:
// the name menu lists the chosen category's names, the style menu exactly
// the styles of the chosen name, and the button shows the chosen category,
// name and style. A new category chooses its first name, and a new name its
// first style.

#include "demos/icons/IconButtonWindow.h"
#include "foundation/icons/KestovaMaterialIcons.h"

class KestovaMaterialIconsButton;

class wndMaterialIconsButton : public IconButtonWindow {
 public:
  static constexpr int kDesignWidth = 384;
  static constexpr int kDesignHeight = 396;

  // The category menu's captions; row i is KestovaMaterialIcons::IconCategories value i.
  static QStringList CategoryCaptions();
  // The style captions; caption i is KestovaMaterialIcons::IconTypes value i.
  static QStringList StyleCaptions();

  explicit wndMaterialIconsButton(const fw::Ref<fw::DatabaseRow>& product);
  ~wndMaterialIconsButton() override;

  KestovaMaterialIconsButton* buttonDemo() const { return buttonDemo_; }
  fw::DesktopPopupMenu* menuType() const { return menuType_; }
  fw::DesktopPopupMenu* menuCategory() const { return menuCategory_; }

 protected:
  void onDemoOpening() override;
  void menuIconName_SelectionChanged() override;

  // Whether the icon exists in the style; the style menu lists the styles
  // this answers true for.
  virtual bool hasRepresentation(KestovaMaterialIcons::IconCategories category,
                                 KestovaMaterialIcons::IconTypes type, const QString& name) const;

 private:
  // The chosen category's names, sorted, into the name menu; the first is
  // chosen; then the style menu for it.
  void loadNames();
  // The chosen name's styles into the style menu; the first is chosen.
  void loadTypes();
  void menuTypeSelectionChanged();
  void menuCategorySelectionChanged();

  KestovaMaterialIcons::IconCategories category() const;

  KestovaMaterialIconsButton* buttonDemo_ = nullptr;
  fw::DesktopPopupMenu* menuType_ = nullptr;
  fw::DesktopPopupMenu* menuCategory_ = nullptr;
};
