/*
 * Drives two sliders, the members of one control set, from the settings on a tab panel.
 * createControls builds everything; the settings handlers find both members by index when they
 * run, which lets them be written before the members exist. Changes come back through the set's
 * ValueChange handler, which rewrites the readout of the member concerned. The timer moves the
 * members through the same setters, so its steps take the same way back. The style menu is filled
 * at opening, and the timer is stopped at closing.
 */
#include "demos/choices/wndSlider.h"

#include "controls/colorpicker/KestovaColorPicker.h"
#include "demos/choices/ChoiceDemoDesign.h"
#include "demos/shared/NamedControl.h"
#include "framework/core/Timer.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopTabPanel.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/values/Text.h"

#include <iterator>
#include <limits>

using ChoiceDemoDesign::NewField;
using ChoiceDemoDesign::NewLabel;
using fw::Locks;

namespace {

// These are the positions of the tabs in the TabDefinition string "General\nValues\nAppearance"; a
// tab inserted or moved there needs the same change here.
enum SliderPage { kGeneral = 0, kValues = 1, kAppearance = 2 };
constexpr Locks kSliderLocks = Locks::Left | Locks::Top;
const fw::Color kSliderBlack = fw::Color::RGB(0, 0, 0);

// One up, held at the 64-bit top (the setters clamp from there).
int64_t plusOne(int64_t v) { return v == std::numeric_limits<int64_t>::max() ? v : v + 1; }

// The start colour is set before bindSwatch attaches ColorChange, so it is not passed on to the
// sliders.
KestovaColorPicker* newSwatch(const QString& name, int top) {
  auto* swatch = fw::Place(new KestovaColorPicker, name, 77, top, 24, 24, kSliderLocks);
  swatch->ColorValue(kSliderBlack);
  swatch->Brightness(150);
  swatch->InnerBorderColor(fw::Color::RGB(255, 255, 255));
  swatch->OuterBorderColor(kSliderBlack);
  swatch->Transparent(true);
  swatch->AllowFocus(false);
  swatch->AllowTabs(false);
  return swatch;
}

// Both members' design; the limits go first, as the values clamp to them.
void design(KestovaSlider& s) {
  s.Maximum(100);
  s.Minimum(-100);
  s.Value(50);
  s.ValueHigh(50);
  s.ValueLow(-50);
  s.SmallChange(5);
  s.LargeChange(25);
  // Holds until onDemoOpening, where choosing row 0 of the style menu sets style 0 on both
  // members.
  s.Style(KestovaSlider::Styles::IndieDark);
  s.Type(KestovaSlider::Types::Single);
  // While this is on, the black colours set below are stored but not shown. They appear once it is
  // turned off, unless a swatch has replaced them by then.
  s.UseDefaultColors(true);
  s.ShowValueInTooltip = false;
  s.SliderBGColor(kSliderBlack);
  s.SliderBorderColor(kSliderBlack);
  s.TrackBGColor(kSliderBlack);
  s.TrackBorderColor(kSliderBlack);
  s.ValueColor(kSliderBlack);
  s.VisualTracking(false);
  s.AllowFocus(false);
  s.AllowTabs(false);
  s.Transparent(true);
}

}  // namespace

// The index tells apart two members that share one name: gslideDemo(int) searches by it, and the
// readout is chosen by it. It is set at construction, before the member is placed or added to the
// set.
wndSlider::gslideDemo::gslideDemo(int index) { Index(index); }

wndSlider::wndSlider(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(255, 255, 255)));
  Width(kDesignWidth);
  Height(kDesignHeight);
  MinimumWidth(64);
  MinimumHeight(64);
  HasMaximizeButton(false);
  createControls();
}

wndSlider::~wndSlider() = default;

void wndSlider::createControls() {
  tabPanel1_ = fw::Place(new fw::DesktopTabPanel, QStringLiteral("TabPanel1"), 58, 62, 522, 318, kSliderLocks);
  tabPanel1_->TabDefinition(QStringLiteral("General\nValues\nAppearance"));
  AddControl(tabPanel1_);
  // Puts a control on a page and returns the same pointer with its own type, so a control can be
  // created, placed and stored in its field in one expression. The panel and its tabs must exist
  // first.
  auto onPage = [this](int page, auto* control) {
    tabPanel1_->AddControlToPanel(page, control);
    return control;
  };

  onPage(kGeneral, NewLabel(QStringLiteral("Label1"), QStringLiteral("Style:"), 75, 139, 57));
  // Gets no rows here: the style names come from member 0, which is created only near the end of
  // this method. onDemoOpening adds them.
  pmStyle_ = onPage(kGeneral, fw::Place(new fw::DesktopPopupMenu, QStringLiteral("pmStyle"), 144, 139, 419, 20,
                                        kSliderLocks));
  pmStyle_->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>&) {
    for (int i : {0, 1}) gslideDemo(i)->Style(KestovaSlider::Styles(pmStyle_->SelectedRowIndex()));
  };
  onPage(kGeneral, NewLabel(QStringLiteral("Label2"), QStringLiteral("Type:"), 75, 164, 57));
  pmType_ = onPage(kGeneral,
                   fw::Place(new fw::DesktopPopupMenu, QStringLiteral("pmType"), 144, 164, 419, 20, kSliderLocks));
  // The row index is cast to KestovaSlider::Types, and tmrValue_Action takes row 0 as the single
  // value, so the order of these rows matters in both places.
  pmType_->InitialValue(QStringLiteral("0 - Single\n1 - Range"));
  // Chosen before SelectionChanged is attached, so it sets nothing on the members, which do not
  // exist yet.
  pmType_->SelectedRowIndex(0);
  pmType_->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>&) {
    for (int i : {0, 1}) gslideDemo(i)->Type(KestovaSlider::Types(pmType_->SelectedRowIndex()));
  };
  chkTimer_ = onPage(kGeneral, fw::Place(new fw::DesktopCheckBox(QStringLiteral("Timed Progression")),
                                         QStringLiteral("chkTimer"), 75, 107, 488, 20, kSliderLocks));
  // tmrValue_ is created at the end of this method; the handler may refer to it because it runs
  // only when the box changes later.
  chkTimer_->ValueChanged = [this] {
    tmrValue_->RunMode(chkTimer_->Value() ? fw::Timer::RunModes::Multiple : fw::Timer::RunModes::Off);
  };

  onPage(kValues, NewLabel(QStringLiteral("Label3"), QStringLiteral("SmallChange:"), 79, 119, 100));
  txtSChange_ = onPage(kValues, NewField(QStringLiteral("txtSChange"), QStringLiteral("5"), 191, 118, 80));
  // Value and its like name both a getter and a setter. The parameter type of bindNumberField
  // picks the one that takes an int64_t. The field already has its text at this point, so the
  // start text is not applied to the members.
  bindNumberField(txtSChange_, &KestovaSlider::SmallChange);
  onPage(kValues, NewLabel(QStringLiteral("Label4"), QStringLiteral("LargeChange:"), 366, 119, 100));
  txtLChange_ = onPage(kValues, NewField(QStringLiteral("txtLChange"), QStringLiteral("25"), 478, 118, 80));
  bindNumberField(txtLChange_, &KestovaSlider::LargeChange);
  txtValue_ = onPage(kValues, NewField(QStringLiteral("txtValue"), QStringLiteral("50"), 191, 152, 80));
  bindNumberField(txtValue_, &KestovaSlider::Value);
  onPage(kValues, NewLabel(QStringLiteral("Label8"), QStringLiteral("Value Single:"), 79, 153, 100));
  txtValueHigh_ = onPage(kValues, NewField(QStringLiteral("txtValueHigh"), QStringLiteral("50"), 476, 185, 80));
  bindNumberField(txtValueHigh_, &KestovaSlider::ValueHigh);
  onPage(kValues, NewLabel(QStringLiteral("Label9"), QStringLiteral("ValueHigh:"), 364, 186, 100));
  txtValueLow_ = onPage(kValues, NewField(QStringLiteral("txtValueLow"), QStringLiteral("-50"), 189, 185, 80));
  bindNumberField(txtValueLow_, &KestovaSlider::ValueLow);
  onPage(kValues, NewLabel(QStringLiteral("Label10"), QStringLiteral("ValueLow:"), 77, 186, 100));

  // The colour rows, 32 points apart: a swatch and its caption to the right,
  // each swatch giving its colour to one property of both members.
  const struct {
    // The address of the field, not its value: the swatch is created and stored through it in the
    // loop below.
    KestovaColorPicker** swatch;
    const char* name;
    void (KestovaSlider::*setter)(fw::Color);
    const char* label;
    const char* caption;
  } colourRows[] = {
      {&cpSBG_, "cpSBG", &KestovaSlider::SliderBGColor, "Label11", "SliderBGColor"},
      {&cpSBorder_, "cpSBorder", &KestovaSlider::SliderBorderColor, "Label12", "SliderBorderColor"},
      {&cpTBG_, "cpTBG", &KestovaSlider::TrackBGColor, "Label13", "TrackBGColor"},
      {&cpTBorder_, "cpTBorder", &KestovaSlider::TrackBorderColor, "Label14", "TrackBorderColor"},
      {&cpValue_, "cpValue", &KestovaSlider::ValueColor, "Label15", "ValueColor"},
  };
  for (size_t i = 0; i < std::size(colourRows); ++i) {
    const auto& row = colourRows[i];
    // Gives tops of 139, 171, 203, 235 and 267; the caption of a row uses the same top as its
    // swatch.
    const int top = 139 + 32 * int(i);
    *row.swatch = onPage(kAppearance, newSwatch(QString::fromLatin1(row.name), top));
    bindSwatch(*row.swatch, row.setter);
    onPage(kAppearance,
           NewLabel(QString::fromLatin1(row.label), QString::fromLatin1(row.caption), 113, top, 209));
  }
  chkDefColors_ = onPage(kAppearance, fw::Place(new fw::DesktopCheckBox(QStringLiteral("UseDefaultColors")),
                                                QStringLiteral("chkDefColors"), 77, 107, 245, 20, kSliderLocks));
  // The box starts clear while the members start with their default colours on, so the first tick
  // sets what they already have, and clearing it again brings out the swatch colours.
  chkDefColors_->ValueChanged = [this] {
    for (int i : {0, 1}) gslideDemo(i)->UseDefaultColors(chkDefColors_->Value());
  };

  chkTooltip_ = onPage(kGeneral, fw::Place(new fw::DesktopCheckBox(QStringLiteral("ShowValueInTooltip")),
                                           QStringLiteral("chkTooltip"), 75, 196, 488, 20, kSliderLocks));
  // A plain stored switch: the next drag shows the tooltip or not.
  chkTooltip_->ValueChanged = [this] {
    for (int i : {0, 1}) gslideDemo(i)->ShowValueInTooltip = chkTooltip_->Value();
  };

  txtMax_ = onPage(kValues, NewField(QStringLiteral("txtMax"), QStringLiteral("100"), 476, 218, 80));
  bindNumberField(txtMax_, &KestovaSlider::Maximum);
  onPage(kValues, NewLabel(QStringLiteral("Label16"), QStringLiteral("Maximum"), 364, 219, 100));
  txtMin_ = onPage(kValues, NewField(QStringLiteral("txtMin"), QStringLiteral("-100"), 189, 218, 80));
  bindNumberField(txtMin_, &KestovaSlider::Minimum);
  onPage(kValues, NewLabel(QStringLiteral("Label17"), QStringLiteral("Minimum:"), 77, 219, 100));

  // The set's handler reaches every member once its design is applied. The
  // members' Opening writes nothing, so it has no handler: each readout
  // keeps "50%" until its member first changes.
  gslideDemo_.Handle<gslideDemoMember>(&KestovaSlider::ValueChange,
                                           [this](gslideDemoMember* s) { gslideDemo_ValueChange(s); });
  // The two members share one design and differ only in index, bounds and locks. Member 1 is tall
  // (26 by 286) and stretches with the window's height; member 0 is wide (497 by 26) and stretches
  // with its width. Member 1 comes first, which does no harm, as members are looked up by index
  // and not by order.
  addMember(1, 20, 62, 26, 286, Locks::Left | Locks::Top | Locks::Bottom);
  addMember(0, 20, 14, 497, 26, Locks::Left | Locks::Top | Locks::Right);

  lblH_ = NewLabel(QStringLiteral("lblH"), QStringLiteral("50%"), 529, 17, 62, Locks::Right | Locks::Top);
  AddControl(lblH_);
  lblV_ = NewLabel(QStringLiteral("lblV"), QStringLiteral("50%"), 6, 360, 59, Locks::Left | Locks::Bottom);
  AddControl(lblV_);

  // Created switched off. chkTimer changes only the RunMode, so the period, the enabled state and
  // the action are set here once.
  tmrValue_ = fw::New<fw::Timer>(this);
  tmrValue_->RunMode(fw::Timer::RunModes::Off);
  tmrValue_->Period(kTimerPeriod);
  tmrValue_->Enabled(true);
  tmrValue_->Action = [this] { tmrValue_Action(); };
}

// The order counts. The design is applied before the member joins the set, so the values it sets
// do not reach gslideDemo_ValueChange, which would need lblH_ and lblV_ before they are created.
// AddControl is needed as well as Add, because gslideDemo(int) searches the window for the set's
// name and the index.
void wndSlider::addMember(int index, int left, int top, int width, int height, fw::Locks locks) {
  auto* member = fw::Place(new gslideDemoMember(index), gslideDemo_.Name(), left, top, width, height, locks);
  design(*member);
  AddControl(member);
  gslideDemo_.Add(member);
}

// Typing 100 into an emptied txtMax thus sets Maximum to 1, then 10, then 100, each time on both
// members. The setter is a member pointer, so one handler body serves every number field.
void wndSlider::bindNumberField(fw::DesktopTextField* field, void (KestovaSlider::*setter)(int64_t)) {
  // Every text applies, the intermediate ones of a typed number too.
  field->TextChanged = [this, field, setter] {
    for (int i : {0, 1}) (gslideDemo(i)->*setter)(ChoiceDemoDesign::WholeNumber(field->Text()));
  };
}

void wndSlider::bindSwatch(KestovaColorPicker* swatch, void (KestovaSlider::*setter)(fw::Color)) {
  // Shows only while the members' UseDefaultColors is off.
  swatch->ColorChange = [this, swatch, setter] {
    // Reads the swatch once per member when the colour changes; bindNumberField does the same with
    // its text.
    for (int i : {0, 1}) (gslideDemo(i)->*setter)(swatch->ColorValue());
  };
}

// Searches anew on each call instead of keeping pointers, so it works only after addMember has run
// for that index.
KestovaSlider* wndSlider::gslideDemo(int index) const {
  return demos::NamedControl<KestovaSlider>(*this, gslideDemo_.Name(), index);
}

// Rows are added in style order from 0, so that a row's index is the style number that the pmStyle
// handler casts. With no styles the loop's bound is -1 and no row is added.
void wndSlider::onDemoOpening() {
  // The count is asked before every row, as the slider may answer anew.
  for (int64_t row = 0; row <= gslideDemo(0)->StyleCount() - 1; ++row)
    pmStyle_->AddRow(QStringLiteral("%1 - %2").arg(row).arg(gslideDemo(0)->StyleName(row)));
  // Raises the menu's change: both members get style 0 once more.
  pmStyle_->SelectedRowIndex(0);
  // Comes last, so the base class runs with the style menu filled and its first row chosen.
  windowProductDemo::onDemoOpening();
}

void wndSlider::onClosing() {
  // The members close with the window: no tick may reach them afterwards.
  tmrValue_->RunMode(fw::Timer::RunModes::Off);
  windowProductDemo::onClosing();
}

// ---- Readout and progression -----------------------------------------------------------

void wndSlider::gslideDemo_ValueChange(KestovaSlider* slider) {
  // Index 0 goes to the readout of the horizontal member, any other index to that of the vertical
  // one.
  fw::DesktopLabel* label = slider->Index() == 0 ? lblH_ : lblV_;
  // Goes by the member's own type, while the timer goes by the menu's row. A range from -50 to 50
  // reads "-50 - 50".
  if (slider->Type() == KestovaSlider::Types::Single)
    label->Text(QString::number(slider->Value()));
  else
    label->Text(QStringLiteral("%1 - %2").arg(slider->ValueLow()).arg(slider->ValueHigh()));
}

void wndSlider::tmrValue_Action() {
  // The menu's row chooses, not the members' own type; no row runs the range.
  if (pmType_->SelectedRowIndex() == 0)
    tickSingle();
  else
    tickRange();
}

// Raises each value by one and wraps it in the same tick: with limits -100 and 100, a value of 99
// becomes 100 and at once -100. A test for equality is enough, because the setter clamps: from
// 100, the 101 asked for is held at 100 and wraps too.
void wndSlider::tickSingle() {
  KestovaSlider* s0 = gslideDemo(0);
  KestovaSlider* s1 = gslideDemo(1);
  s0->Value(plusOne(s0->Value()));
  s1->Value(plusOne(s1->Value()));
  // Member 0's limits serve for both: every limit is set on both.
  if (s0->Value() == s0->Maximum()) s0->Value(s0->Minimum());
  if (s1->Value() == s0->Maximum()) s1->Value(s0->Minimum());
}

// Keeps the low value in the lower half of the limits and the high value in the upper half. With
// limits -100 and 100 the middle is 100 - 200 / 2 = 0. From the designed -50 and 50, the 50th tick
// brings low to 0 and high to 100; low then restarts at -100 and high at 0.
void wndSlider::tickRange() {
  KestovaSlider* s0 = gslideDemo(0);
  KestovaSlider* s1 = gslideDemo(1);
  // Truncated toward zero: limits 0 and 5 give 2, -5 and 0 give -2. Taken
  // in doubles, so limits at the ends of the 64-bit range cannot overflow.
  const double max = double(s0->Maximum()), min = double(s0->Minimum());
  const int64_t middle = fw::TruncToInt64(max - (max - min) / 2.0);
  s0->ValueLow(plusOne(s0->ValueLow()));
  s1->ValueLow(plusOne(s1->ValueLow()));
  s0->ValueHigh(plusOne(s0->ValueHigh()));
  s1->ValueHigh(plusOne(s1->ValueHigh()));
  // The wraps come after all four steps and use member 0's limits and one middle for both members,
  // so members that start alike stay alike.
  if (s0->ValueLow() == middle) s0->ValueLow(s0->Minimum());
  if (s1->ValueLow() == middle) s1->ValueLow(s0->Minimum());
  if (s0->ValueHigh() == s0->Maximum()) s0->ValueHigh(middle);
  if (s1->ValueHigh() == s0->Maximum()) s1->ValueHigh(middle);
}
