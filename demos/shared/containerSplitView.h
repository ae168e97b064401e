#pragma once
// The content of each pane of the split-view demonstration: a framed panel
// in dark blue with a bold title line at the top and a wrapped body text
// under it. The panel and the body follow any size the pane gives the
// container (their locks); the title keeps its height at the top.

#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopRectangle.h"

#include <QPointer>
#include <QString>

class containerSplitView : public fw::DesktopContainer {
 public:
  static constexpr int kDesignWidth = 300;
  static constexpr int kDesignHeight = 122;

  // Shows the two texts as given (an empty text stays empty).
  containerSplitView(const QString& title, const QString& body);
  ~containerSplitView() override;

  fw::DesktopRectangle* Rectangle1() const { return rectangle1_; }
  fw::DesktopLabel* labelTitle() const { return labelTitle_; }
  fw::DesktopLabel* labelBody() const { return labelBody_; }

 private:
  void design();

  QPointer<fw::DesktopRectangle> rectangle1_;
  QPointer<fw::DesktopLabel> labelTitle_;
  QPointer<fw::DesktopLabel> labelBody_;
};
