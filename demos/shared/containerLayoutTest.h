#pragma once
// A plain test content: a dark red container (#941100) with the centred
// label "Container" filling it at any size the host gives it. The layout,
// tour and wall demonstrations place it to show how they size content.

#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopLabel.h"

#include <QPointer>

class containerLayoutTest : public fw::DesktopContainer {
 public:
  static constexpr int kDesignWidth = 300;
  static constexpr int kDesignHeight = 300;

  containerLayoutTest();
  ~containerLayoutTest() override;

  fw::DesktopLabel* Label1() const { return label1_; }

 private:
  QPointer<fw::DesktopLabel> label1_;
};
