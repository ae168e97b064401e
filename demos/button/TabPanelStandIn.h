#pragma once
// Temporary: a page panel standing in for the captioned tab panel until the
// framework has one. Removed once it does.

#include "framework/ui/DesktopPagePanel.h"

#include <QStringList>

namespace fw {
class DesktopTabPanel : public DesktopPagePanel {};
}  // namespace fw

inline void SetUpTabPanelPages(fw::DesktopTabPanel& panel, const QStringList& captions) {
  while (panel.PanelCount() < int(captions.size())) panel.AddPanel();
  panel.SelectedPanelIndex(0);
}
