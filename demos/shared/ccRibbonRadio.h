#pragma once
// A radio group of the ribbon demonstration: the caption "DesktopContainer"
// in white on a translucent dark band, the radio buttons "One", "Two" and
// "Three" below it, and a thin translucent frame around the whole. Every
// change of the value of "One" (radTest), selected or cleared, shows the
// button's name in a message box; the other two have no handler. The
// buttons keep their distances to the bottom edge at any height.

#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopRadioButton.h"

#include <QPointer>

class ccRibbonRadio : public fw::DesktopContainer {
 public:
  static constexpr int kDesignWidth = 112;
  static constexpr int kDesignHeight = 104;

  ccRibbonRadio();
  ~ccRibbonRadio() override;

  fw::DesktopRadioButton* radTest() const { return radTest_; }
  fw::DesktopRadioButton* radTest1() const { return radTest1_; }
  fw::DesktopRadioButton* radTest2() const { return radTest2_; }
  fw::DesktopLabel* Label1() const { return label1_; }

 protected:
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;

 private:
  void radTestValueChanged(fw::DesktopRadioButton* sender);

  QPointer<fw::DesktopRadioButton> radTest_;
  QPointer<fw::DesktopRadioButton> radTest1_;
  QPointer<fw::DesktopRadioButton> radTest2_;
  QPointer<fw::DesktopLabel> label1_;
};
