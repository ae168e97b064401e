#include "demos/gradients/wndGradientSelector.h"

#include "controls/colorpicker/KestovaColorPicker.h"
#include "controls/gradientselector/KestovaGradientSelector.h"
#include "demos/gradients/GradientDemoDesign.h"
#include "demos/shared/DemoContentDesign.h"
#include "demos/shared/DemoWindowDesign.h"
#include "framework/core/Timer.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopGroupBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopRadioButton.h"
#include "framework/ui/DesktopSlider.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/values/Random.h"
#include "framework/values/Text.h"

#include <algorithm>

using fw::Color;
using fw::Locks;
using GradientDemoDesign::kBlack;
using GradientDemoDesign::kWhite;
using GradientDemoDesign::WholeNumber;

namespace {

const QString kMarkerPrompt = QStringLiteral("Select a new marker color");
constexpr int64_t kScale = 50;

fw::DesktopButton* newButton(const QString& name, const QString& caption, int top) {
  return fw::Place(new fw::DesktopButton(caption), name, 48, top, 404, 25, Locks::Left | Locks::Right | Locks::Bottom);
}

}  // namespace

wndGradientSelector::wndGradientSelector(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  BackgroundColor(fw::New<fw::ColorGroup>(kWhite));
  Width(kDesignWidth);
  Height(kDesignHeight);
  MinimumWidth(64);
  MinimumHeight(64);
  HasMaximizeButton(false);
  createControls();
  ApplyTabOrder(*this, {"GradientSelector1", "Slider1", "txtAngle", "GroupBox1", "chkAuto", "chkControls", "radLinear",
                        "radRadial", "lblPosition", "chkBG", "cpBG"});
  ApplyTabOrder(*this, {"lstColors", "btnRand", "btnRemAll", "btnRemove", "btnAdd", "cpSelect", "fldPosition"});
}

wndGradientSelector::~wndGradientSelector() = default;

void wndGradientSelector::createControls() {
  // No edge locked: the selector keeps its designed size.
  selector_ = fw::Place(new KestovaGradientSelector, QStringLiteral("GradientSelector1"), 20, 14, 460, 107);
  selector_->AllowFocus(false);
  selector_->AllowFocusRing(true);
  selector_->AllowTabs(false);
  selector_->Angle(0);
  selector_->AntiAliasRadial(false);
  selector_->BGColor(kBlack);
  selector_->BorderColor(Color::RGB(0xCC, 0xCC, 0xCC));
  selector_->FillBackground(false);
  selector_->FillBackgroundColor(kWhite);
  selector_->MarkerBGColor(kWhite);
  selector_->MarkerBorderColor(Color::RGB(0xCC, 0xCC, 0xCC));
  selector_->NoUpdate(false);
  selector_->ScaleMarkerBGColor(Color::RGB(0xC8, 0xC8, 0xC8));
  selector_->ShowControls(true);
  selector_->Style(KestovaGradientSelector::Styles::Linear);
  selector_->Transparent(true);
  AddControl(selector_);
  selector_->AddMarker = [this](int64_t position, Color& colour) {
    return gradientSelector1AddMarker(position, colour);
  };
  selector_->MarkerRemoved = [this](const fw::Ref<KSColor>& stop, int64_t pressPosition) {
    gradientSelector1MarkerRemoved(stop, pressPosition);
  };
  selector_->MarkerMoved = [this](const fw::Ref<KSColor>& stop, int64_t pressPosition) {
    gradientSelector1MarkerMoved(stop, pressPosition);
  };
  selector_->MarkerClick = [this](const fw::Ref<KSColor>& stop) { gradientSelector1MarkerClick(stop); };
  selector_->MarkerDrag = [this](const fw::Ref<KSColor>& stop, int64_t) { gradientSelector1MarkerDrag(stop); };

  slider1_ = fw::Place(new fw::DesktopSlider, QStringLiteral("Slider1"), 20, 571, 255, 23,
                       Locks::Left | Locks::Right | Locks::Bottom);
  slider1_->MinimumValue(0);
  slider1_->MaximumValue(360);
  slider1_->Value(0);
  slider1_->LineStep(1);
  slider1_->PageStep(20);
  slider1_->AllowLiveScrolling(false);
  AddControl(slider1_);
  slider1_->ValueChanged = [this] { slider1ValueChanged(); };

  txtAngle_ = GradientDemoDesign::NewField(QStringLiteral("txtAngle"), QStringLiteral("0"), 287, 571, 80, 22,
                                           Locks::Right | Locks::Bottom);
  AddControl(txtAngle_);
  txtAngle_->TextChanged = [this] { txtAngleTextChanged(); };

  createColourGroup();

  // Off until "Auto" is checked.
  tmrRotate_ = fw::New<fw::Timer>(this);
  tmrRotate_->Enabled(true);
  tmrRotate_->Period(kRotatePeriod);
  tmrRotate_->RunMode(fw::Timer::RunModes::Off);
  tmrRotate_->Action = [this] { tmrRotateAction(); };

  chkAuto_ = GradientDemoDesign::NewCheckBox(QStringLiteral("chkAuto"), QStringLiteral("Auto"), 378, 572, 102,
                                             Locks::Right | Locks::Bottom);
  AddControl(chkAuto_);
  chkAuto_->ValueChanged = [this] {
    tmrRotate_->RunMode(chkAuto_->Value() ? fw::Timer::RunModes::Multiple : fw::Timer::RunModes::Off);
  };
  chkControls_ = GradientDemoDesign::NewCheckBox(QStringLiteral("chkControls"), QStringLiteral("ShowControls"), 20,
                                                 495, 460, Locks::Left | Locks::Right | Locks::Bottom);
  AddControl(chkControls_);
  chkControls_->ValueChanged = [this] { selector_->ShowControls(chkControls_->Value()); };

  radLinear_ = fw::Place(new fw::DesktopRadioButton(QStringLiteral("Linear")), QStringLiteral("radLinear"), 20, 133,
                         100, 20, Locks::Left | Locks::Bottom);
  radLinear_->Value(true);
  AddControl(radLinear_);
  radLinear_->ValueChanged = [this] {
    if (radLinear_->Value()) selector_->Style(KestovaGradientSelector::Styles::Linear);
  };
  radRadial_ = fw::Place(new fw::DesktopRadioButton(QStringLiteral("Radial")), QStringLiteral("radRadial"), 380, 133,
                         100, 20, Locks::Right | Locks::Bottom);
  AddControl(radRadial_);
  radRadial_->ValueChanged = [this] {
    if (radRadial_->Value()) selector_->Style(KestovaGradientSelector::Styles::Radial);
  };

  lblPosition_ = DemoContentDesign::NewLabel(QStringLiteral("lblPosition"), QStringLiteral("0%"), kBlack, 200, 133, 100,
                                             20, Locks::Left | Locks::Right | Locks::Bottom);
  lblPosition_->Bold(true);
  AddControl(lblPosition_);

  chkBG_ = GradientDemoDesign::NewCheckBox(QStringLiteral("chkBG"), QStringLiteral("FillBackground"), 20, 527, 143,
                                           Locks::Left | Locks::Bottom);
  AddControl(chkBG_);
  chkBG_->ValueChanged = [this] {
    selector_->FillBackgroundColor(cpBG_->ColorValue());
    selector_->FillBackground(chkBG_->Value());
  };
  cpBG_ = GradientDemoDesign::NewSwatch(QStringLiteral("cpBG"), 174, 526, Locks::Left | Locks::Bottom);
  cpBG_->ColorChange = [this] { selector_->FillBackgroundColor(cpBG_->ColorValue()); };
  // Its change gives the selector the same fill colour; the fill stays off.
  cpBG_->Opening = [this] { cpBG_->ColorValue(Color::FillColor()); };
  AddControl(cpBG_);
}

void wndGradientSelector::createColourGroup() {
  // The group's controls are placed in window coordinates.
  groupBox1_ = fw::Place(new fw::DesktopGroupBox(QStringLiteral("Colors")), QStringLiteral("GroupBox1"), 20, 165, 460,
                         318, Locks::Left | Locks::Right | Locks::Bottom);
  AddControl(groupBox1_);

  lstColors_ = fw::Place(new fw::DesktopListBox, QStringLiteral("lstColors"), 48, 208, 404, 63,
                         Locks::Left | Locks::Top | Locks::Right);
  GradientDemoDesign::DesignColourList(*lstColors_);
  groupBox1_->AddControl(lstColors_);
  lstColors_->PaintCellBackground = [this](fw::Graphics& g, int64_t row, int) {
    return lstColorsPaintCellBackground(g, row);
  };
  // The position in white over the stop's colour.
  lstColors_->PaintCellText = [](fw::Graphics& g, int64_t, int, double, double) {
    g.DrawingColor(kWhite);
    return false;
  };
  lstColors_->CellPressed = [this](int64_t row, int, double, double) { return lstColorsCellPressed(row); };

  btnRand_ = newButton(QStringLiteral("btnRand"), QStringLiteral("Randomize"), 429);
  groupBox1_->AddControl(btnRand_);
  btnRand_->Pressed = [this] { btnRandPressed(); };
  btnRemAll_ = newButton(QStringLiteral("btnRemAll"), QStringLiteral("Remove All"), 392);
  groupBox1_->AddControl(btnRemAll_);
  btnRemAll_->Pressed = [this] {
    lstColors_->RemoveAllRows();
    selector_->DeleteAll();
  };
  btnRemove_ = newButton(QStringLiteral("btnRemove"), QStringLiteral("Remove Selected"), 355);
  groupBox1_->AddControl(btnRemove_);
  btnRemove_->Pressed = [this] { btnRemovePressed(); };
  btnAdd_ = newButton(QStringLiteral("btnAdd"), QStringLiteral("Add Selected"), 318);
  groupBox1_->AddControl(btnAdd_);
  btnAdd_->Pressed = [this] { btnAddPressed(); };

  cpSelect_ = GradientDemoDesign::NewSwatch(QStringLiteral("cpSelect"), 48, 281, Locks::Left | Locks::Bottom);
  groupBox1_->AddControl(cpSelect_);
  cpSelect_->ColorChange = [this] { cpSelectColorChange(); };
  fldPosition_ = GradientDemoDesign::NewField(QStringLiteral("fldPosition"), QString(), 85, 283, 367, 22,
                                              Locks::Left | Locks::Right | Locks::Bottom);
  groupBox1_->AddControl(fldPosition_);
  fldPosition_->TextChanged = [this] { fldPositionTextChanged(); };
}

// ---- Opening and closing ------------------------------------------------------------

void wndGradientSelector::onDemoOpening() {
  selector_->NoUpdate(true);
  fw::Random random;
  addRandomStops(random.InRange(45, 50));
  // One repaint for the whole gradient.
  selector_->NoUpdate(false);
  windowProductDemo::onDemoOpening();
}

void wndGradientSelector::onClosing() {
  // No tick reaches a closing window.
  tmrRotate_->RunMode(fw::Timer::RunModes::Off);
  windowProductDemo::onClosing();
}

// ---- Rows and stops -----------------------------------------------------------------

void wndGradientSelector::addRandomStops(int64_t step) {
  for (int64_t position = 0; position <= 100; position += step) {
    fw::Random random;  // a generator of its own for each stop
    const int red = int(random.InRange(0, 255));
    const int green = int(random.InRange(0, 255));
    const int blue = int(random.InRange(0, 255));
    const Color colour = Color::RGB(red, green, blue);
    selector_->AddValue(fw::New<KSColor>(colour, position, kScale));
    appendRow(QString::number(position), colour);
  }
}

void wndGradientSelector::appendRow(const QString& text, Color colour) {
  lstColors_->AddRow(text);
  lstColors_->CellTagAt(lstColors_->LastAddedRowIndex(), 0, colour);
}

int64_t wndGradientSelector::rowOf(Color colour, int64_t position) const {
  for (int64_t row = 0; row <= lstColors_->LastRowIndex(); ++row) {
    const fw::Variant tag = lstColors_->CellTagAt(row, 0);
    if (!tag.IsNil() && tag.ColorValue() == colour && WholeNumber(lstColors_->CellTextAt(row, 0)) == position)
      return row;
  }
  return -1;
}

int64_t wndGradientSelector::selectedRow() const {
  const int64_t row = lstColors_->SelectedRowIndex();
  return row >= 0 && row <= lstColors_->LastRowIndex() ? row : -1;
}

void wndGradientSelector::btnRandPressed() {
  lstColors_->RemoveAllRows();
  selector_->DeleteAll();
  selector_->NoUpdate(true);
  fw::Random random;
  addRandomStops(random.InRange(1, 50));
  selector_->NoUpdate(false);
}

void wndGradientSelector::btnRemovePressed() {
  const int64_t row = selectedRow();
  if (row < 0) return;
  lstColors_->RemoveRowAt(row);
  selector_->DeleteValue(row);
}

void wndGradientSelector::btnAddPressed() {
  // The text as typed, also when it is empty or no number; the stop gets
  // its number, unbounded.
  const QString text = fldPosition_->Text();
  const Color colour = cpSelect_->ColorValue();
  appendRow(text, colour);
  selector_->AddValue(colour, WholeNumber(text), kScale);
}

// ---- The selector's mouse editing -----------------------------------------------------

bool wndGradientSelector::gradientSelector1AddMarker(int64_t position, Color& colour) {
  if (!Color::SelectedFromDialog(colour, kMarkerPrompt, false)) return false;
  // The selector appends the stop once this returns: both come last.
  appendRow(QString::number(position), colour);
  return true;
}

void wndGradientSelector::gradientSelector1MarkerRemoved(const fw::Ref<KSColor>& stop, int64_t pressPosition) {
  const int64_t row = rowOf(stop->Value, pressPosition);
  if (row >= 0) lstColors_->RemoveRowAt(row);
}

void wndGradientSelector::gradientSelector1MarkerMoved(const fw::Ref<KSColor>& stop, int64_t pressPosition) {
  const int64_t row = rowOf(stop->Value, pressPosition);
  if (row >= 0) lstColors_->CellTextAt(row, 0, QString::number(stop->Position));
}

void wndGradientSelector::gradientSelector1MarkerClick(const fw::Ref<KSColor>& stop) {
  // Kept aside: the update below changes this very stop.
  const Color old = stop->Value;
  Color chosen = old;
  if (!Color::SelectedFromDialog(chosen, kMarkerPrompt, false)) return;
  selector_->UpdateValue(selector_->FindMarker(old, stop->Position), chosen, stop->Position);
  const int64_t row = rowOf(old, stop->Position);
  if (row >= 0) lstColors_->CellTagAt(row, 0, chosen);
}

void wndGradientSelector::gradientSelector1MarkerDrag(const fw::Ref<KSColor>& stop) {
  // The row follows at the release.
  lblPosition_->Text(QString::number(stop->Position) + QStringLiteral("%"));
}

// ---- The list and the editors of the selected stop --------------------------------------

bool wndGradientSelector::lstColorsPaintCellBackground(fw::Graphics& g, int64_t row) {
  if (row > lstColors_->LastRowIndex()) return false;  // the empty area below the rows
  const fw::Variant tag = lstColors_->CellTagAt(row, 0);
  if (!tag.IsNil()) {
    g.DrawingColor(tag.ColorValue());
    g.FillRectangle(0, 0, g.Width(), g.Height());
  }
  if (!lstColors_->RowSelectedAt(row)) return false;
  // A frame in place of the list's highlight, so the colour stays visible.
  g.DrawingColor(kBlack);
  g.DrawRectangle(0, 0, g.Width(), g.Height());
  g.DrawingColor(kWhite);
  g.DrawRectangle(1, 1, g.Width() - 2, g.Height() - 2);
  return true;
}

bool wndGradientSelector::lstColorsCellPressed(int64_t row) {
  {
    Changing guard(changing_);
    cpSelect_->ColorValue(lstColors_->CellTagAt(row, 0).ColorValue());
    fldPosition_->Text(lstColors_->CellTextAt(row, 0));
  }
  // The list selects the row.
  return false;
}

void wndGradientSelector::cpSelectColorChange() {
  if (changing_) return;
  Changing guard(changing_);
  const int64_t row = selectedRow();
  if (row < 0) return;
  lstColors_->CellTagAt(row, 0, cpSelect_->ColorValue());
  selector_->UpdateValue(row, cpSelect_->ColorValue());
}

void wndGradientSelector::fldPositionTextChanged() {
  if (changing_) return;
  Changing guard(changing_);
  const int64_t row = selectedRow();
  if (row < 0) return;  // the text waits for "Add Selected"
  // The row shows the text as typed; the stop moves to its number, unbounded.
  lstColors_->CellTextAt(row, 0, fldPosition_->Text());
  selector_->UpdateValue(row, WholeNumber(fldPosition_->Text()));
  selector_->Refresh();
}

// ---- The angle ----------------------------------------------------------------------

void wndGradientSelector::slider1ValueChanged() {
  if (changing_) return;
  Changing guard(changing_);
  const int caret = txtAngle_->SelectionStart();
  const QString text = QString::number(slider1_->Value());
  txtAngle_->Text(text);
  txtAngle_->SelectionStart(std::min(caret, fw::Length(text)));
  selector_->Angle(slider1_->Value());
}

void wndGradientSelector::txtAngleTextChanged() {
  if (changing_) return;
  // The slider's own change writes the field back and sets the angle.
  slider1_->Value(fw::TruncToInt(fw::Val(txtAngle_->Text())));
}

void wndGradientSelector::tmrRotateAction() {
  Changing guard(changing_);
  selector_->Angle(selector_->Angle() + 1);
  if (selector_->Angle() >= 360) selector_->Angle(0);
  const int64_t angle = selector_->Angle();
  slider1_->Value(fw::ClampToInt(angle));
  txtAngle_->Text(QString::number(angle));
}
