#pragma once
// The demonstration window of the spinner: two spinners on the same logo,
// one large and plain, one small on a dark blue rounded square with a dark
// red border; a menu of the six animation types; "Start" gives both the
// chosen type and its cycle length and starts them, "Stop" stops both.
// Choosing a row changes nothing until the next "Start".

#include "app/shell/windowProductDemo.h"

#include <cstdint>

class KestovaSpinner;

namespace fw {
class DesktopButton;
class DesktopPopupMenu;
}  // namespace fw

class windowSpinner : public windowProductDemo {
 public:
  // Designed size, before the demonstration header is added.
  static constexpr int kDesignWidth = 252;
  static constexpr int kDesignHeight = 204;

  explicit windowSpinner(const fw::Ref<fw::DatabaseRow>& product);
  ~windowSpinner() override;

  KestovaSpinner* spinner1() const { return spinner1_; }
  KestovaSpinner* spinner2() const { return spinner2_; }
  fw::DesktopPopupMenu* menuType() const { return menuType_; }
  fw::DesktopButton* buttonStart() const { return buttonStart_; }
  fw::DesktopButton* buttonStop() const { return buttonStop_; }

  // Milliseconds of one cycle of the menu's row: 1250 for spin, bounce and
  // the flips, 800 for pulse, 1750 for glow and any other row.
  static int64_t CycleLength(int row);

 private:
  void buttonStartPressed();
  void buttonStopPressed();

  KestovaSpinner* spinner1_ = nullptr;
  KestovaSpinner* spinner2_ = nullptr;
  fw::DesktopPopupMenu* menuType_ = nullptr;
  fw::DesktopButton* buttonStart_ = nullptr;
  fw::DesktopButton* buttonStop_ = nullptr;
};
