/*
 * Lays out a fixed-size window in which check boxes, a slider and two smaller-role swatches adjust
 * one demo swatch, kestovaColorPicker1_. The three add helpers create a control, set its starting
 * values, add it to the window and return it, and the constructor then attaches the handlers.
 * Control flows one way: each handler reads its own control's value and passes it to the demo
 * swatch, and nothing here writes back to the controls.
 */
#include "demos/colors/wndColorPicker.h"

#include "controls/colorpicker/KestovaColorPicker.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopSlider.h"
#include "framework/ui/Place.h"

wndColorPicker::wndColorPicker(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  // The title is the product's name, set by the base.
  Width(kDesignWidth);
  Height(kDesignHeight);
  HasMaximizeButton(false);
  Resizeable(false);
  BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(255, 255, 255)));  // kept, not painted

  // Each control gets its design values, then its handler: nothing the
  // design values raise reaches the demo swatch.
  kestovaColorPicker1_ = addSwatch(QStringLiteral("KestovaColorPicker1"), 140, 14);

  chkGlare_ = addCheckBox(QStringLiteral("chkGlare"), 46, 260, QStringLiteral("ShowGlare"));
  // The box starts clear while addSwatch leaves glare on, so the first tick passes the true
  // already set and clearing it again turns glare off. The other three boxes start the same way.
  chkGlare_->ValueChanged = [this] { kestovaColorPicker1_->ShowGlare(chkGlare_->Value()); };

  staticText1_ = addLabel(QStringLiteral("StaticText1"), 44, 70, 76, QStringLiteral("Brightness:"));

  slider1_ = fw::Place(new fw::DesktopSlider, QStringLiteral("Slider1"), 132, 70, 148, 16);
  slider1_->MinimumValue(0);
  slider1_->MaximumValue(100);
  slider1_->Value(150);  // beyond the range: the slider shows its end
  slider1_->LineStep(1);
  slider1_->PageStep(20);
  slider1_->AllowLiveScrolling(true);
  AddControl(slider1_);
  // Attached after Value(150), so the demo swatch keeps the brightness of 150 from addSwatch until
  // the slider next changes; from then on it gets values between 0 and 100.
  slider1_->ValueChanged = [this] { kestovaColorPicker1_->Brightness(slider1_->Value()); };

  staticText2_ = addLabel(QStringLiteral("StaticText2"), 44, 123, 116, QStringLiteral("InnerBorderColor:"));

  chkInnerBorder_ = addCheckBox(QStringLiteral("chkInnerBorder"), 98, 173, QStringLiteral("ShowInnerBorder"));
  chkInnerBorder_->ValueChanged = [this] { kestovaColorPicker1_->ShowInnerBorder(chkInnerBorder_->Value()); };

  kcpInnerBorder_ = addSwatch(QStringLiteral("kcpInnerBorder"), 260, 123);
  // This swatch starts black, but the demo swatch keeps its own inner border colour, FFFEFE, until
  // a colour is chosen here.
  kcpInnerBorder_->ColorChange = [this] { kestovaColorPicker1_->InnerBorderColor(kcpInnerBorder_->ColorValue()); };

  staticText3_ = addLabel(QStringLiteral("StaticText3"), 44, 174, 125, QStringLiteral("OuterBorderColor:"));

  chkOuterBorder_ = addCheckBox(QStringLiteral("chkOuterBorder"), 149, 173, QStringLiteral("ShowOuterBorder"));
  chkOuterBorder_->ValueChanged = [this] { kestovaColorPicker1_->ShowOuterBorder(chkOuterBorder_->Value()); };

  kcpOuter_ = addSwatch(QStringLiteral("kcpOuter"), 260, 174);
  kcpOuter_->ColorChange = [this] { kestovaColorPicker1_->OuterBorderColor(kcpOuter_->ColorValue()); };

  chkRealTime_ = addCheckBox(QStringLiteral("chkRealTime"), 200, 173, QStringLiteral("RealTime"));
  chkRealTime_->ValueChanged = [this] { kestovaColorPicker1_->RealTime(chkRealTime_->Value()); };
}

wndColorPicker::~wndColorPicker() = default;

// The demo swatch and both border colour choosers share these settings, so a change here alters
// all three. No ColorChange handler is attached yet when the black is set.
KestovaColorPicker* wndColorPicker::addSwatch(const QString& name, int left, int top) {
  auto* swatch = fw::Place(new KestovaColorPicker, name, left, top, 20, 20);
  swatch->Brightness(150);
  swatch->ColorValue(fw::Color::RGB(0, 0, 0));
  swatch->HexValue(QString());  // empty: changes nothing
  swatch->InnerBorderColor(fw::Color::RGB(0xFF, 0xFE, 0xFE));
  swatch->OuterBorderColor(fw::Color::RGB(0, 0, 0));
  swatch->RealTime(true);
  swatch->ShowGlare(true);
  swatch->ShowInnerBorder(true);
  swatch->ShowOuterBorder(true);
  swatch->Transparent(true);
  swatch->AllowFocus(false);
  AddControl(swatch);
  return swatch;
}

// The left edge is fixed at 20 and top comes before width, unlike addLabel: 46, 260 gives a box at
// left 20, top 46, 260 wide and 20 high.
fw::DesktopCheckBox* wndColorPicker::addCheckBox(const QString& name, int top, int width, const QString& caption) {
  auto* box = fw::Place(new fw::DesktopCheckBox, name, 20, top, width, 20);
  box->Caption(caption);
  box->Value(false);
  AddControl(box);
  return box;
}

fw::DesktopLabel* wndColorPicker::addLabel(const QString& name, int left, int top, int width, const QString& text) {
  auto* label = fw::Place(new fw::DesktopLabel, name, left, top, width, 20);
  label->TextColor(fw::Color::RGB(0, 0, 0));
  label->Text(text);
  AddControl(label);
  return label;
}
