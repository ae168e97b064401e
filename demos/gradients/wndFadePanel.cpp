/*
 * Builds the gradient panel's window, whose controls act on one panel through its border, rotation
 * and colours. The constructor creates the controls and then fixes their tab order by name; the
 * starting colours wait until onDemoOpening. Colour edits go through colours_, so that the panel
 * and the list change together, while the border settings go straight to the panel. The rotation
 * slider is the only source of the rotation, and the field beside it merely displays the value.
 */
#include "demos/gradients/wndFadePanel.h"

#include "controls/colorpicker/KestovaColorPicker.h"
#include "controls/textdisplay/KestovaFade.h"
#include "demos/shared/DemoContentDesign.h"
#include "demos/shared/DemoWindowDesign.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopGroupBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopSlider.h"
#include "framework/ui/DesktopTextField.h"

using fw::Color;
using fw::Locks;
using GradientDemoDesign::kBlack;
using GradientDemoDesign::kLeftTopRight;

wndFadePanel::wndFadePanel(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
  Width(kDesignWidth);
  Height(kDesignHeight);
  MinimumWidth(64);
  MinimumHeight(324);
  createControls();
  // Runs after createControls because the controls are found by name. The group box's children
  // have an order of their own, hence the second call; a new control needs its name in the list of
  // its own parent.
  ApplyTabOrder(*this, {"KestovaFadePanel1", "GroupBox1", "CheckBox1", "cpBorder", "StaticText1", "sldRotation",
                        "fldRotation"});
  ApplyTabOrder(*this, {"lstColors", "btnAdd", "btnRemove", "btnRemAll", "cpSelect"});
}

wndFadePanel::~wndFadePanel() = default;

void wndFadePanel::createControls() {
  // Locked on all sides, while the group and the settings below are locked to the bottom and not
  // to the top: extra window height goes to the panel, and the rest moves down unchanged.
  panel_ = fw::Place(new KestovaFadePanel, QStringLiteral("KestovaFadePanel1"), 20, 14, 274, 36, Locks::All);
  panel_->AllowFocus(false);
  panel_->AllowTabs(false);
  panel_->Border(false);
  panel_->BorderColor(kBlack);
  panel_->Rotation(0);
  panel_->Transparent(true);
  AddControl(panel_);
  // Points into the panel's own colour vector, so the panel has to be created first.
  // AddStartColours writes through this pointer, while the three buttons use the callbacks.
  colours_ = {&panel_->Colors, [this](Color c) { panel_->AddColor(c); },
              [this](int64_t i) { panel_->RemoveColor(i); }, [this] { panel_->RemoveAllColors(); }};

  // The group's controls are placed in window coordinates.
  groupBox1_ = fw::Place(new fw::DesktopGroupBox(QStringLiteral("Colors")), QStringLiteral("GroupBox1"), 20, 130, 274,
                         245, Locks::Left | Locks::Right | Locks::Bottom);
  AddControl(groupBox1_);
  lstColors_ = fw::Place(new fw::DesktopListBox, QStringLiteral("lstColors"), 28, 159, 258, 89, kLeftTopRight);
  GradientDemoDesign::DesignColourList(*lstColors_);
  groupBox1_->AddControl(lstColors_);
  lstColors_->PaintCellBackground = [this](fw::Graphics& g, int64_t row, int) {
    return GradientDemoDesign::PaintColourRow(*lstColors_, g, row);
  };
  btnAdd_ = fw::Place(new fw::DesktopButton(QStringLiteral("Add Selected")), QStringLiteral("btnAdd"), 56, 259, 230,
                      25, kLeftTopRight);
  groupBox1_->AddControl(btnAdd_);
  // The swatch is created a few lines below; the lambda reads cpSelect_ at the press, when it has
  // long been set.
  btnAdd_->Pressed = [this] { GradientDemoDesign::AddSelected(*lstColors_, *cpSelect_, colours_); };
  btnRemove_ = fw::Place(new fw::DesktopButton(QStringLiteral("Remove Selected")), QStringLiteral("btnRemove"), 28,
                         296, 258, 25, kLeftTopRight);
  groupBox1_->AddControl(btnRemove_);
  btnRemove_->Pressed = [this] { GradientDemoDesign::RemoveSelected(*lstColors_, colours_); };
  btnRemAll_ = fw::Place(new fw::DesktopButton(QStringLiteral("Remove All")), QStringLiteral("btnRemAll"), 28, 333,
                         258, 25, kLeftTopRight);
  groupBox1_->AddControl(btnRemAll_);
  btnRemAll_->Pressed = [this] { GradientDemoDesign::RemoveAll(*lstColors_, colours_); };
  // Read only when "Add Selected" is pressed.
  cpSelect_ = GradientDemoDesign::NewSwatch(QStringLiteral("cpSelect"), 28, 259, Locks::Left | Locks::Top);
  groupBox1_->AddControl(cpSelect_);

  // The border settings belong to the window and not to the group, so they are added to the window
  // and appear in its tab list.
  checkBox1_ = GradientDemoDesign::NewCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("Border:"), 20, 63, 72,
                                               Locks::Left | Locks::Bottom);
  AddControl(checkBox1_);
  checkBox1_->ValueChanged = [this] { panel_->Border(checkBox1_->Value()); };
  cpBorder_ = GradientDemoDesign::NewSwatch(QStringLiteral("cpBorder"), 269, 58, Locks::Right | Locks::Bottom);
  AddControl(cpBorder_);
  // The colour alone draws nothing while the border is off.
  cpBorder_->ColorChange = [this] { panel_->BorderColor(cpBorder_->ColorValue()); };

  staticText1_ = DemoContentDesign::NewLabel(QStringLiteral("StaticText1"), QStringLiteral("Rotation:"), kBlack, 20, 95,
                                             72, 20, Locks::Left | Locks::Bottom);
  AddControl(staticText1_);
  sldRotation_ = fw::Place(new fw::DesktopSlider, QStringLiteral("sldRotation"), 104, 101, 133, 16,
                           Locks::Left | Locks::Right | Locks::Bottom);
  sldRotation_->MinimumValue(0);
  sldRotation_->MaximumValue(100);
  // Three start values have to agree by hand: this 0, the panel's Rotation(0) and the field's "0".
  // The handler is attached only afterwards, so nothing brings them into line before the slider
  // first changes.
  sldRotation_->Value(0);
  sldRotation_->LineStep(1);
  sldRotation_->PageStep(20);
  sldRotation_->AllowLiveScrolling(false);
  AddControl(sldRotation_);
  sldRotation_->ValueChanged = [this] { sldRotationValueChanged(); };
  fldRotation_ = GradientDemoDesign::NewField(QStringLiteral("fldRotation"), QStringLiteral("0"), 249, 95, 45, 22,
                                              Locks::Right | Locks::Bottom);
  // The field has no change handler, so typed text would never reach the panel; read-only keeps it
  // a pure display of the slider.
  fldRotation_->ReadOnly(true);
  AddControl(fldRotation_);
}

void wndFadePanel::onDemoOpening() {
  // No repaint asked for: the panel shows the colours at its next paint.
  GradientDemoDesign::AddStartColours(*lstColors_, colours_);
  // Called last, once the panel and the list both hold the three colours.
  windowProductDemo::onDemoOpening();
}

// One slider value goes to both places without scaling: at 40 the field shows "40" and the panel
// gets Rotation(40). The slider's limits keep the value between 0 and 100, so there is no check
// here.
void wndFadePanel::sldRotationValueChanged() {
  // The echo first; the field is never read back.
  fldRotation_->Text(QString::number(sldRotation_->Value()));
  panel_->Rotation(sldRotation_->Value());
}
