#pragma once
// A tab page of the ribbon demonstration: the label "Tab Two" on a light
// pink ground, kept vertically centred whatever height the ribbon gives the
// page. The page paints and re-centres itself; it raises nothing.

#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopLabel.h"

#include <QPointer>

class ccTabTwo : public fw::DesktopContainer {
 public:
  static constexpr int kDesignWidth = 300;
  static constexpr int kDesignHeight = 60;

  ccTabTwo();
  ~ccTabTwo() override;

  fw::DesktopLabel* lblCenter() const { return lblCenter_; }

  // The label's top that centres a label of labelHeight in a page of
  // pageHeight: each half taken apart, the difference truncated toward zero
  // (negative when the page is lower than the label).
  static int CenteredTop(int pageHeight, int labelHeight);

 protected:
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;
  // After the label's locks have been applied.
  void onResized() override;

 private:
  QPointer<fw::DesktopLabel> lblCenter_;
};
