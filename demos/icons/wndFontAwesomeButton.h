#pragma once
// The demonstration window of the Font Awesome icon button: the button, and
// below it the style ("Regular", "Solid", "Brands"), the icon (the style's
// names, sorted; a new style chooses its first name), the corner radius, the
// padding and the two background colours. See IconButtonWindow for what the
// settings do.

#include "demos/icons/IconButtonWindow.h"

class KestovaFontAwesomeButton;

class wndFontAwesomeButton : public IconButtonWindow {
 public:
  static constexpr int kDesignWidth = 384;
  static constexpr int kDesignHeight = 362;

  // The style menu's captions; row i is KestovaFontAwesome::IconTypes value i.
  static QStringList StyleCaptions();

  explicit wndFontAwesomeButton(const fw::Ref<fw::DatabaseRow>& product);
  ~wndFontAwesomeButton() override;

  KestovaFontAwesomeButton* buttonDemo() const { return buttonDemo_; }
  fw::DesktopPopupMenu* menuType() const { return menuType_; }

 protected:
  void onDemoOpening() override;

 private:
  // The chosen style's names, sorted, into the menu; the first is chosen.
  void loadNames();
  void menuTypeSelectionChanged();

  KestovaFontAwesomeButton* buttonDemo_ = nullptr;
  fw::DesktopPopupMenu* menuType_ = nullptr;
};
