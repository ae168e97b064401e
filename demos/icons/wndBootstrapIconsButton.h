#pragma once
// The demonstration window of the Bootstrap icon button: the button, and
// below it the icon (every name of the set, sorted, the first chosen at
// opening), the corner radius, the padding and the two background colours.
// See IconButtonWindow for what the settings do.

#include "demos/icons/IconButtonWindow.h"

class KestovaBootstrapIconsButton;

class wndBootstrapIconsButton : public IconButtonWindow {
 public:
  static constexpr int kDesignWidth = 388;
  static constexpr int kDesignHeight = 332;

  explicit wndBootstrapIconsButton(const fw::Ref<fw::DatabaseRow>& product);
  ~wndBootstrapIconsButton() override;

  KestovaBootstrapIconsButton* buttonDemo() const { return buttonDemo_; }

 protected:
  void onDemoOpening() override;

 private:
  // The set's names, sorted, into the menu; the first is chosen.
  void loadNames();

  KestovaBootstrapIconsButton* buttonDemo_ = nullptr;
};
