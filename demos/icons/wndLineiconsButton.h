#pragma once
// The demonstration window of the Lineicons icon button: the button, and
// below it the category (22 of them, "Design" at opening), the icon (the
// category's names, sorted; a new category chooses its first name), the
// corner radius, the padding and the two background colours. See
// IconButtonWindow for what the settings do.

#include "demos/icons/IconButtonWindow.h"

class KestovaLineiconsButton;

class wndLineiconsButton : public IconButtonWindow {
 public:
  static constexpr int kDesignWidth = 384;
  static constexpr int kDesignHeight = 362;
  // The category chosen at opening, "Design".
  static constexpr int kFirstCategory = 5;

  // The category menu's captions; row i is KestovaLineicons::IconTypes value i.
  static QStringList CategoryCaptions();

  explicit wndLineiconsButton(const fw::Ref<fw::DatabaseRow>& product);
  ~wndLineiconsButton() override;

  KestovaLineiconsButton* buttonDemo() const { return buttonDemo_; }
  fw::DesktopPopupMenu* menuType() const { return menuType_; }

 protected:
  void onDemoOpening() override;

 private:
  // The chosen category's names, sorted, into the menu; the first is chosen.
  void loadNames();
  void menuTypeSelectionChanged();

  KestovaLineiconsButton* buttonDemo_ = nullptr;
  fw::DesktopPopupMenu* menuType_ = nullptr;
};
