#pragma once
// The demonstration window of the proportional layout: one control of each
// stock framework class, an embedded test container and three canvases, all
// rescaled by the window's KestovaLayout when the window is resized. The top
// band (the about text, "Constrain Proportions", the separator and
// "Container Test") and the demonstration header stay out of the layout and
// follow their own locks. The check box switches the layout's proportional
// mode from the next resize on; the button opens one more layout container
// window each press.
//
// The two caption canvases draw their caption bigger as they grow: the plain
// canvas by ratios its handler works out against the first size it painted
// at (remembered for the whole run, across windows), the layout canvas by the
// ratios it hands over.

#include "app/shell/windowProductDemo.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"

#include <QPointer>
#include <memory>
#include <vector>

class KestovaLayout;
class KestovaLayoutCanvas;
class KestovaLayoutObject;
class containerLayoutTest;

namespace fw {
class DesktopButton;
class DesktopCanvas;
class DesktopCheckBox;
class DesktopGroupBox;
class DesktopLabel;
class DesktopScrollbar;
class DesktopSeparator;
class Graphics;
}  // namespace fw

class wndLayout : public windowProductDemo {
 public:
  // Designed size, before the demonstration header is added; the minimum
  // is the designed size with the header, applied once the header is in.
  static constexpr int kDesignWidth = 638;
  static constexpr int kDesignHeight = 836;
  static constexpr int kMinimumHeight = 910;

  explicit wndLayout(const fw::Ref<fw::DatabaseRow>& product);
  ~wndLayout() override;

  KestovaLayout* KestovaLayout1() const { return layout_.get(); }

  // ---- Handlers (each receives its sending control first) ------------------------
  bool KestovaLayout1_InitializingObject(KestovaLayout* sender, const fw::Ref<KestovaLayoutObject>& obj);
  void Canvas1_Paint(fw::DesktopCanvas* sender, fw::Graphics& g, const std::vector<fw::Rect>& areas);
  void Canvas2_Paint(fw::DesktopCanvas* sender, fw::Graphics& g, const std::vector<fw::Rect>& areas);
  void KestovaLayoutCanvas1_Paint(KestovaLayoutCanvas* sender, fw::Graphics& g, const std::vector<fw::Rect>& areas,
                                  fw::Size originalSize, double widthRatio, double heightRatio);
  void checkProportions_ValueChanged(fw::DesktopCheckBox* sender);
  void buttonContainer_Pressed(fw::DesktopButton* sender);

  // The caption both caption canvases draw, white with a soft black shadow,
  // centred, at a size and shadow that grow with ratio.
  static void DrawCaption(fw::Graphics& g, const QString& text, double ratio);

 protected:
  // Hands the window to the layout.
  void onDemoOpening() override;

 private:
  void createControls0();
  void createControls1();

  std::unique_ptr<KestovaLayout> layout_;
  QPointer<fw::DesktopLabel> labelAbout_;
  QPointer<fw::DesktopCheckBox> checkProportions_;
  QPointer<fw::DesktopSeparator> separatorMain_;
  QPointer<fw::DesktopButton> buttonContainer_;
  QPointer<containerLayoutTest> layoutTestContainer1_;
  QPointer<fw::DesktopGroupBox> groupBox1_;
  QPointer<fw::DesktopScrollbar> scrollbar1_, scrollbar2_;
};
