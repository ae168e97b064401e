#pragma once
// The demonstration window of the page panel: four pages, one for each way a
// page sizes its content (its own size, both, the width, the height), each
// a page content in a new random opaque colour, and a "Next" button that
// slides to the following page, from the last back to the first. The panel
// opens on the first page without a slide. The window keeps no state of its
// own: the page on show is the panel's SelectedIndex.

#include "app/shell/windowProductDemo.h"

#include <QPointer>

class KestovaPagePanel;

namespace fw {
class DesktopButton;
}  // namespace fw

class wndPagePanel : public windowProductDemo {
 public:
  // Designed size, before the demonstration header is added.
  static constexpr int kDesignWidth = 600;
  static constexpr int kDesignHeight = 432;

  explicit wndPagePanel(const fw::Ref<fw::DatabaseRow>& product);
  ~wndPagePanel() override;

  KestovaPagePanel* pageDemo() const { return pageDemo_; }
  fw::DesktopButton* Button1() const { return button1_; }

 private:
  void pageDemoOpening();
  void button1Pressed();

  QPointer<KestovaPagePanel> pageDemo_;
  QPointer<fw::DesktopButton> button1_;
};
