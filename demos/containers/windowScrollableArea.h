#pragma once
// The demonstration window of the scrollable area: a row of settings across
// the top ("Scroll to Center", then a pop-up menu of the area's
// ScrollbarVisibility and one of its ContainerSize, each row index being the
// value it sets) and one area filling the rest of the window, hosting a
// containerScrollableAreaDemo that it scrolls when the content is larger
// than the area. The content's "Resize" button gives it a random size; the
// area follows through the content's Resized event. The settings keep their
// place at the top left when the window is resized; the area follows all
// four edges.

#include "app/shell/windowProductDemo.h"

#include <QPointer>

class KestovaScrollableArea;
class containerScrollableAreaDemo;

namespace fw {
class DesktopButton;
class DesktopPopupMenu;
}  // namespace fw

class windowScrollableArea : public windowProductDemo {
 public:
  // Designed size, before the demonstration header is added: the settings
  // row above the area.
  static constexpr int kSettingsHeight = 40;
  static constexpr int kAreaWidth = 600;
  static constexpr int kAreaHeight = 400;
  static constexpr int kDesignWidth = kAreaWidth;
  static constexpr int kDesignHeight = kSettingsHeight + kAreaHeight;
  // The size the hosted content is given when it is made.
  static constexpr int kContentSide = 500;

  explicit windowScrollableArea(const fw::Ref<fw::DatabaseRow>& product);
  ~windowScrollableArea() override;

  KestovaScrollableArea* scrollDemo() const { return scrollDemo_; }
  // The hosted content; Nil before the area has opened.
  containerScrollableAreaDemo* content() const { return content_; }
  fw::DesktopButton* btnCenter() const { return btnCenter_; }
  // Rows "Auto", "AlwaysVisible", "AlwaysHidden".
  fw::DesktopPopupMenu* pmScrollbars() const { return pmScrollbars_; }
  // Rows "None", "FillWidth", "FillHeight", "Both".
  fw::DesktopPopupMenu* pmContainerSize() const { return pmContainerSize_; }

 private:
  void scrollDemoOpening();
  void btnCenterPressed();
  void pmScrollbarsSelectionChanged();
  void pmContainerSizeSelectionChanged();

  QPointer<fw::DesktopButton> btnCenter_;
  QPointer<fw::DesktopPopupMenu> pmScrollbars_;
  QPointer<fw::DesktopPopupMenu> pmContainerSize_;
  QPointer<KestovaScrollableArea> scrollDemo_;
  QPointer<containerScrollableAreaDemo> content_;
};
