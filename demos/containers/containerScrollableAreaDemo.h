#pragma once
// The content that the scrollable area's demonstration scrolls: a band in a
// random colour with a centred label, a list of ten rows and a "Resize"
// button that gives the content a random size. It paints its whole area red,
// which shows its extent inside the host. It knows nothing of its host: a
// host that follows its size does so through its Resized event.

#include "framework/ui/DesktopContainer.h"

#include <QPointer>

namespace fw {
class DesktopButton;
class DesktopLabel;
class DesktopListBox;
class DesktopRectangle;
}  // namespace fw

class containerScrollableAreaDemo : public fw::DesktopContainer {
 public:
  static constexpr int kDesignWidth = 300;
  static constexpr int kDesignHeight = 225;
  // The bounds of "Resize"'s random width and height, both included.
  static constexpr int kMinSide = 100;
  static constexpr int kMaxSide = 800;
  static constexpr int kRowCount = 10;

  containerScrollableAreaDemo();
  ~containerScrollableAreaDemo() override;

  fw::DesktopButton* Button1() const { return button1_; }
  fw::DesktopRectangle* Rectangle1() const { return rectangle1_; }
  fw::DesktopLabel* Label1() const { return label1_; }
  fw::DesktopListBox* ListBox1() const { return listBox1_; }

 protected:
  void onOpening() override;
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;

 private:
  void button1Pressed();

  QPointer<fw::DesktopButton> button1_;
  QPointer<fw::DesktopRectangle> rectangle1_;
  QPointer<fw::DesktopLabel> label1_;
  QPointer<fw::DesktopListBox> listBox1_;
};
