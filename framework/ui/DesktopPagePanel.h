#pragma once
// A control showing one of several pages of controls at a time. Controls go
// on the selected page with AddControl, or on a given page with
// AddControlToPanel; PanelIndex tells a control's page. Changing the
// selected page raises PanelChanged.

#include "framework/ui/DesktopUIControl.h"

namespace fw {

class DesktopPagePanel : public DesktopUIControl {
 public:
  // One page to start with.
  DesktopPagePanel();
  ~DesktopPagePanel() override;

  int PanelCount() const { return int(pages_.size()); }
  void AddPanel();
  // OutOfBoundsException outside 0 .. PanelCount.
  void InsertPanelAt(int index);
  // Closes the page's controls. OutOfBoundsException outside 0 .. PanelCount - 1.
  void RemovePanelAt(int index);
  // -1 while there is no page. OutOfBoundsException for a page that does
  // not exist.
  int SelectedPanelIndex() const { return selected_; }
  void SelectedPanelIndex(int index);

  // OutOfBoundsException for a page that does not exist.
  void AddControlToPanel(int panelIndex, DesktopUIControl* control);
  // The widget holding a page's controls (for EmbedWithinPanel).
  QWidget* PageSurface(int panelIndex) const;
  // The selected page; the panel itself while it has no page.
  QWidget* ControlSurface() const override;

  Event<void()> PanelChanged;

 protected:
  virtual void onPanelChanged() { PanelChanged(); }
  void sizeChanged(QSize oldSize) override;
  // For a panel that draws around its pages (the tab panel): the area the
  // pages fill, and what follows each page inserted, removed or shown.
  virtual QRect pageArea() const { return rect(); }
  virtual void pageInserted(int /*index*/) {}
  virtual void pageRemoved(int /*index*/) {}
  virtual void selectionShown() {}
  // Gives every page the page area again.
  void layoutPages();

 private:
  friend class DesktopUIControl;
  // The page holding the widget (a direct child of the panel); -1 if none.
  int pageOf(const QWidget* widget) const;
  void checkPage(int index) const;

  std::vector<QWidget*> pages_;
  int selected_ = -1;
};

}  // namespace fw
