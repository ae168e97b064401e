#pragma once
// The demonstration window of the colour swatch: one swatch and the
// controls that change, while the user watches, its glare, the glare's
// brightness, its inner and outer borders with their colours (picked with
// two small swatches of their own) and whether its colour window applies
// colours live. Each handler sets one property of the demo swatch.
//
// The controls get their design values before their handlers, so the start
// state is the design's even where it disagrees with the controls: the
// boxes start clear while glare, borders and live updating are on, and the
// swatch keeps Brightness 150 and the inner border &cFFFEFE until the user
// moves the slider or picks a colour in the small swatch (merely opening
// the colour window from that swatch applies its colour, black at first).
// The slider's range ends at 100, so it cannot bring back the start's
// fainter glare.

#include "app/shell/windowProductDemo.h"

#include <QPointer>

class KestovaColorPicker;

namespace fw {
class DesktopCheckBox;
class DesktopLabel;
class DesktopSlider;
}  // namespace fw

class wndColorPicker : public windowProductDemo {
 public:
  // Designed size, before the demonstration header is added.
  static constexpr int kDesignWidth = 300;
  static constexpr int kDesignHeight = 240;

  explicit wndColorPicker(const fw::Ref<fw::DatabaseRow>& product);
  ~wndColorPicker() override;

  KestovaColorPicker* KestovaColorPicker1() const { return kestovaColorPicker1_; }
  fw::DesktopCheckBox* chkGlare() const { return chkGlare_; }
  fw::DesktopLabel* StaticText1() const { return staticText1_; }
  fw::DesktopSlider* Slider1() const { return slider1_; }
  fw::DesktopLabel* StaticText2() const { return staticText2_; }
  fw::DesktopCheckBox* chkInnerBorder() const { return chkInnerBorder_; }
  KestovaColorPicker* kcpInnerBorder() const { return kcpInnerBorder_; }
  fw::DesktopLabel* StaticText3() const { return staticText3_; }
  fw::DesktopCheckBox* chkOuterBorder() const { return chkOuterBorder_; }
  KestovaColorPicker* kcpOuter() const { return kcpOuter_; }
  fw::DesktopCheckBox* chkRealTime() const { return chkRealTime_; }

 private:
  KestovaColorPicker* addSwatch(const QString& name, int left, int top);
  fw::DesktopCheckBox* addCheckBox(const QString& name, int top, int width, const QString& caption);
  fw::DesktopLabel* addLabel(const QString& name, int left, int top, int width, const QString& text);

  QPointer<KestovaColorPicker> kestovaColorPicker1_;
  QPointer<fw::DesktopCheckBox> chkGlare_;
  QPointer<fw::DesktopLabel> staticText1_;
  QPointer<fw::DesktopSlider> slider1_;
  QPointer<fw::DesktopLabel> staticText2_;
  QPointer<fw::DesktopCheckBox> chkInnerBorder_;
  QPointer<KestovaColorPicker> kcpInnerBorder_;
  QPointer<fw::DesktopLabel> staticText3_;
  QPointer<fw::DesktopCheckBox> chkOuterBorder_;
  QPointer<KestovaColorPicker> kcpOuter_;
  QPointer<fw::DesktopCheckBox> chkRealTime_;
};
