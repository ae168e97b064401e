/*
 * Builds the progress bar window and turns its controls into settings of two bars. createControls
 * lays out the bars and the tab pages and attaches the handlers; from then on a change in a
 * control runs a handler that loops over bars() and passes the control's current value to both,
 * and nothing flows back from the bars to the controls. The timer is the other source of values:
 * "Timed Progression" switches it, and timer1Action then steps the bars. The font names are read
 * when the window opens, and closing switches the timer off before the base class goes on.
 */
#include "demos/progress/wndProgress.h"

#include "controls/colorpicker/KestovaColorPicker.h"
#include "controls/progress/KestovaProgress.h"
#include "demos/progress/ProgressDemoDesign.h"
#include "demos/progress/wndProgressOverview.h"
#include "demos/shared/DemoContentDesign.h"
#include "framework/core/System.h"
#include "framework/core/Timer.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopChoiceControls.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopSlider.h"
#include "framework/ui/DesktopTabPanel.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/values/Text.h"

#include <QStringList>

#include <algorithm>

using fw::Locks;
using ProgressDemoDesign::kBlack;
using ProgressDemoDesign::NewCheckBox;
using ProgressDemoDesign::NewField;

namespace {

// Page numbers as AddControlToPanel takes them. They follow the order of the names in
// TabDefinition, "Style", "Value", "Colors", so a page that is moved or inserted there must be
// renumbered here.
enum ProgressPage { kStyle = 0, kValue = 1, kColors = 2 };

fw::DesktopLabel* newLabel(const QString& name, const QString& text, int left, int top, int width, Locks locks) {
  return DemoContentDesign::NewLabel(name, text, kBlack, left, top, width, 20, locks);
}

// The designed settings both bars share where they differ from the bar's
// defaults; the range, direction and percent sign are each bar's own.
void designBar(KestovaProgress& bar) {
  bar.GradientReflected(true);
  bar.ProgressTextFont(QStringLiteral("System"));
  bar.ShowProgressText(true);
  bar.Transparent(true);
}

fw::DesktopPopupMenu* newMenu(const QString& name, int top, const QStringList& rows) {
  auto* menu = fw::Place(new fw::DesktopPopupMenu, name, 18, top, 257, 20, Locks::Left | Locks::Top | Locks::Right);
  menu->AddAllRows(rows);
  // Row 0 is selected before the caller attaches SelectionChanged, so this first selection is
  // shown in the menu but not passed to the bars.
  menu->SelectedRowIndex(0);
  return menu;
}

}  // namespace

wndProgress::wndProgress(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  BackgroundColor(fw::New<fw::ColorGroup>(kBlack));
  Width(kDesignWidth);
  Height(kDesignHeight);
  MinimumWidth(64);
  MinimumHeight(64);
  HasMaximizeButton(false);
  createControls();
}

wndProgress::~wndProgress() = default;

void wndProgress::createControls() {
  const Locks leftTopRight = Locks::Left | Locks::Top | Locks::Right;
  const Locks topRight = Locks::Top | Locks::Right;

  bar1_ = fw::Place(new KestovaProgress, QStringLiteral("KestovaProgress1"), 8, 9, 284, 21, leftTopRight);
  designBar(*bar1_);
  bar1_->MaximumValue(100);
  AddControl(bar1_);

  bar2_ = fw::Place(new KestovaProgress, QStringLiteral("KestovaProgress2"), 296, 9, 21, 245,
                    Locks::Top | Locks::Right | Locks::Bottom);
  designBar(*bar2_);
  bar2_->Direction(KestovaProgress::Directions::Vertical);
  bar2_->MaximumValue(100);
  // This range reaches below zero while the slider runs from 0 to 100, so the slider covers only
  // the upper half of it; the negative half comes from the timer, which wraps this bar to -100.
  bar2_->MinimumValue(-100);
  bar2_->PercentSign(QString());
  AddControl(bar2_);

  // The panel ends level with bar 2: 39 + 215 and 9 + 245 both give 254. Controls on the pages are
  // placed in the window's coordinates, not the panel's: "View All" ends at 240, beyond the
  // panel's height of 215 but above its lower edge at 254.
  tabPanel1_ = fw::Place(new fw::DesktopTabPanel, QStringLiteral("TabPanel1"), 8, 39, 276, 215, Locks::All);
  tabPanel1_->TabDefinition(QStringLiteral("Style\nValue\nColors"));
  AddControl(tabPanel1_);

  slider1_ = fw::Place(new fw::DesktopSlider, QStringLiteral("Slider1"), 18, 124, 257, 23, leftTopRight);
  slider1_->MinimumValue(0);
  slider1_->MaximumValue(100);
  slider1_->Value(0);
  slider1_->LineStep(1);
  slider1_->PageStep(20);
  slider1_->AllowLiveScrolling(false);
  tabPanel1_->AddControlToPanel(kValue, slider1_);
  // This goes one way only. Timer steps do not move the slider, so its next change sets both bars
  // to the slider's own value, wherever the timer had taken them.
  slider1_->ValueChanged = [this] {
    for (KestovaProgress* bar : bars()) bar->Value(slider1_->Value());
  };

  checkBox1_ = NewCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("Timed Progression"), 18, 152, 257, 20,
                           leftTopRight);
  tabPanel1_->AddControlToPanel(kValue, checkBox1_);
  // timer1_ is still null at this point and is made at the end of createControls, so the box must
  // not change its value before then. Clearing the box only stops the ticks; the bars keep the
  // value they have reached.
  checkBox1_->ValueChanged = [this] {
    timer1_->RunMode(checkBox1_->Value() ? fw::Timer::RunModes::Multiple : fw::Timer::RunModes::Off);
  };

  // The row index is the property's value, without translation.
  popupMenu1_ = newMenu(QStringLiteral("PopupMenu1"), 74,
                        {QStringLiteral("Win9x Flat"), QStringLiteral("Win9x 3D"), QStringLiteral("WinXP"),
                         QStringLiteral("Mac OSX"), QStringLiteral("KDE"), QStringLiteral("WinVista"),
                         QStringLiteral("GelCore"), QStringLiteral("Dark"), QStringLiteral("Gradient")});
  tabPanel1_->AddControlToPanel(kStyle, popupMenu1_);
  popupMenu1_->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>&) {
    for (KestovaProgress* bar : bars()) bar->Style(int64_t(popupMenu1_->SelectedRowIndex()));
  };
  popupMenu2_ = newMenu(QStringLiteral("PopupMenu2"), 105,
                        {QStringLiteral("0 - Horizontal"), QStringLiteral("1 - Vertical")});
  tabPanel1_->AddControlToPanel(kStyle, popupMenu2_);
  // The direction goes to both bars, so the first choice ends the designed difference between
  // them: row 1, for example, makes the horizontal bar vertical too, within its wide, low frame.
  popupMenu2_->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>&) {
    for (KestovaProgress* bar : bars()) bar->Direction(int64_t(popupMenu2_->SelectedRowIndex()));
  };
  popupMenu3_ = newMenu(QStringLiteral("PopupMenu3"), 136,
                        {QStringLiteral("0 - Filled"), QStringLiteral("1 - Blocked")});
  tabPanel1_->AddControlToPanel(kStyle, popupMenu3_);
  popupMenu3_->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>&) {
    for (KestovaProgress* bar : bars()) bar->ProgressStyle(int64_t(popupMenu3_->SelectedRowIndex()));
  };

  checkBox2_ = NewCheckBox(QStringLiteral("CheckBox2"), QStringLiteral("ShowProgressText"), 18, 70, 257, 20,
                           leftTopRight);
  tabPanel1_->AddControlToPanel(kValue, checkBox2_);
  checkBox2_->ValueChanged = [this] {
    for (KestovaProgress* bar : bars()) bar->ShowProgressText(checkBox2_->Value());
  };

  staticText1_ = newLabel(QStringLiteral("StaticText1"), QStringLiteral("Custom Text:"), 18, 96, 100,
                          Locks::Left | Locks::Top);
  tabPanel1_->AddControlToPanel(kValue, staticText1_);
  fldText_ = NewField(QStringLiteral("fldText"), QString(), 120, 95, 155, 22, leftTopRight);
  tabPanel1_->AddControlToPanel(kValue, fldText_);
  // The empty text too: the bars then show their percentage again.
  fldText_->TextChanged = [this] {
    for (KestovaProgress* bar : bars()) bar->CustomText(fldText_->Text());
  };

  staticText2_ =
      newLabel(QStringLiteral("StaticText2"), QStringLiteral("Font:"), 18, 178, 100, Locks::Left | Locks::Top);
  tabPanel1_->AddControlToPanel(kValue, staticText2_);
  staticText3_ =
      newLabel(QStringLiteral("StaticText3"), QStringLiteral("Size:"), 18, 206, 100, Locks::Left | Locks::Top);
  tabPanel1_->AddControlToPanel(kValue, staticText3_);
  editField1_ = NewField(QStringLiteral("EditField1"), QStringLiteral("0"), 120, 205, 155, 22, leftTopRight);
  tabPanel1_->AddControlToPanel(kValue, editField1_);
  // Attached after the field got its "0", so that text is not sent to the bars and they keep their
  // own text size until the field is edited.
  editField1_->TextChanged = [this] { editField1TextChanged(); };

  checkBox3_ = NewCheckBox(QStringLiteral("CheckBox3"), QStringLiteral("Use Custom Scheme"), 18, 70, 257, 20,
                           leftTopRight);
  tabPanel1_->AddControlToPanel(kColors, checkBox3_);
  // This only switches the scheme. The swatch handlers below pass their colours to the bars
  // whether the box is ticked or not.
  checkBox3_->ValueChanged = [this] {
    for (KestovaProgress* bar : bars()) bar->UseCustomScheme(checkBox3_->Value());
  };

  // The colour rows: a caption at the left, its swatch at the right, each
  // swatch giving its colour (alpha kept) to one property of both bars.
  using Setter = void (KestovaProgress::*)(fw::Color);
  // The row order fixes the index in swatches_, which the header's accessors rely on. The control
  // names skip a number, so index and name part ways: ColorPicker5 is row 3. swatches_ holds seven
  // entries, so another row here needs a larger array as well.
  const struct {
    const char* label;
    const char* labelText;
    const char* swatch;
    Setter setter;
  } rows[] = {
      {"StaticText4", "BGColorLight:", "ColorPicker1", &KestovaProgress::BGColorLight},
      {"StaticText5", "BGColorDark:", "ColorPicker2", &KestovaProgress::BGColorDark},
      {"StaticText6", "BorderColor:", "ColorPicker3", &KestovaProgress::BorderColor},
      {"StaticText8", "ProgressColorLight:", "ColorPicker5", &KestovaProgress::ProgressColorLight},
      {"StaticText9", "ProgressColorDark:", "ColorPicker6", &KestovaProgress::ProgressColorDark},
      {"StaticText10", "ProgressTextColorLight:", "ColorPicker7", &KestovaProgress::ProgressTextColorLight},
      {"StaticText11", "ProgressTextColorDark:", "ColorPicker8", &KestovaProgress::ProgressTextColorDark},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    // Rows are 21 apart and 20 high, which leaves a gap of one: the first is at 94, the last, with
    // i = 6, at 94 + 126 = 220.
    const int top = 94 + 21 * int(i);
    tabPanel1_->AddControlToPanel(kColors, newLabel(QString::fromLatin1(rows[i].label),
                                                    QString::fromLatin1(rows[i].labelText), 18, top, 224, topRight));
    KestovaColorPicker* swatch = ProgressDemoDesign::NewSwatch(QString::fromLatin1(rows[i].swatch), 255, top,
                                                               topRight);
    tabPanel1_->AddControlToPanel(kColors, swatch);
    swatches_[i] = swatch;
    // Copied out of the table because rows is a local array, gone by the time ColorChange runs;
    // the handler captures the copy and the swatch pointer by value.
    const Setter setter = rows[i].setter;
    swatch->ColorChange = [this, swatch, setter] {
      for (KestovaProgress* bar : bars()) (bar->*setter)(swatch->ColorValue());
    };
  }

  comboBox1_ = fw::Place(new fw::DesktopComboBox, QStringLiteral("ComboBox1"), 120, 177, 155, 22, leftTopRight);
  tabPanel1_->AddControlToPanel(kValue, comboBox1_);
  // A typed name goes to the bars at every change, partial names included.
  comboBox1_->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>&) {
    for (KestovaProgress* bar : bars()) bar->ProgressTextFont(comboBox1_->Text());
  };
  comboBox1_->TextChanged = [this] {
    for (KestovaProgress* bar : bars()) bar->ProgressTextFont(comboBox1_->Text());
  };

  btnAll_ = fw::Place(new fw::DesktopButton(QStringLiteral("View All")), QStringLiteral("btnAll"), 106, 220, 80, 20,
                      Locks::Left | Locks::Top | Locks::Bottom);
  tabPanel1_->AddControlToPanel(kStyle, btnAll_);
  btnAll_->Pressed = [this] { btnAllPressed(); };

  timer1_ = fw::New<fw::Timer>(this);
  timer1_->Enabled(true);
  timer1_->Period(100);
  // The timer is enabled but its mode is Off, so it waits for "Timed Progression" to set Multiple.
  timer1_->RunMode(fw::Timer::RunModes::Off);
  timer1_->Action = [this] { timer1Action(); };
}

void wndProgress::onDemoOpening() {
  // The system's order, unsorted; nothing is chosen, so the bars keep their
  // font until a name is picked or typed.
  const int count = fw::System::FontCount();
  // The combo box handlers are already attached here. With no fonts the loop does nothing, and a
  // name can still be typed.
  for (int i = 0; i < count; ++i) comboBox1_->AddRow(fw::System::FontAt(i));
  windowProductDemo::onDemoOpening();
}

void wndProgress::onClosing() {
  // The bars close with the window: no tick may reach them afterwards.
  timer1_->RunMode(fw::Timer::RunModes::Off);
  windowProductDemo::onClosing();
}

void wndProgress::editField1TextChanged() {
  const QString text = editField1_->Text();
  if (!fw::IsNumeric(fw::Variant(text))) return;  // letters leave the size as it is
  // Zero and negative sizes pass as typed; large ones stop at the cap.
  const int64_t size = std::min(ProgressDemoDesign::WholeNumber(text), kMaxTextSize);
  for (KestovaProgress* bar : bars()) bar->ProgressTextSize(size);
}

void wndProgress::timer1Action() {
  // Each bar on its own range: one step up, or back to its minimum once at
  // (or past) its maximum.
  for (KestovaProgress* bar : bars()) {
    // The bars wrap independently and can drift apart. Bar 2 takes 200 ticks from -100 to 100 and
    // one more to return to -100. The test is "less than", so a value already above the maximum
    // goes back to the minimum too.
    if (bar->Value() < bar->MaximumValue())
      bar->Value(bar->Value() + 1);
    else
      bar->Value(bar->MinimumValue());
  }
}

void wndProgress::btnAllPressed() {
  // No parent and no reference kept: the overview lives and closes on its own.
  auto* overview = new wndProgressOverview;
  overview->Show();
}
