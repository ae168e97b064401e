#pragma once
// A page panel with a row of captioned tabs above its pages: a click on a
// tab selects its page. The pages, SelectedPanelIndex, PanelCount,
// PanelChanged and the placing of controls on a page (AddControlToPanel;
// PanelIndex tells a control's page) are those of DesktopPagePanel, so a
// control on a page shows only while its page is selected. Controls on a
// page are placed from window coordinates like any other.
//
// TabDefinition holds the captions one a line; setting it adds or removes
// pages at the end until there is one page a caption (removed pages close
// their controls).
//
// The font settings (ControlFont.h) are those of the tabs' captions. The row
// of tabs takes the height its font needs and the pages start below it; the
// controls on them keep their places in the window.

#include "framework/ui/ControlFont.h"
#include "framework/ui/DesktopPagePanel.h"

#include <QString>
#include <QStringList>

class QTabBar;

namespace fw {

class DesktopTabPanel : public WithFont<DesktopPagePanel> {
 public:
  // One page captioned "Tab 0".
  DesktopTabPanel();
  // One page a caption (none for an empty list).
  explicit DesktopTabPanel(const QStringList& captions);
  ~DesktopTabPanel() override;

  using DesktopPagePanel::AddPanel;
  using DesktopPagePanel::InsertPanelAt;
  void AddPanel(const QString& caption);
  // OutOfBoundsException outside 0 .. PanelCount.
  void InsertPanelAt(int index, const QString& caption);
  // OutOfBoundsException for a page that does not exist.
  QString CaptionAt(int index) const;
  void CaptionAt(int index, const QString& caption);
  QString TabDefinition() const;
  void TabDefinition(const QString& definition);

 protected:
  bool paintsSurface() const override { return true; }
  void paintSurface(Graphics& g, const std::vector<Rect>& areas) override;
  QRect pageArea() const override;
  void pageInserted(int index) override;
  void pageRemoved(int index) override;
  void selectionShown() override;
  void sizeChanged(QSize oldSize) override;
  QWidget* fontWidget() const override;
  void fontShown() override;

 private:
  int tabHeight() const;
  void showTabs();

  QTabBar* tabs_;
};

}  // namespace fw
