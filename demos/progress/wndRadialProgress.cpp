/*
 * Builds a demonstration window around one radial gauge and connects each input control to a
 * setter of that gauge. The constructor sets the window's own properties and then calls
 * createControls, which places everything and attaches handlers that read their control afresh
 * each time they run. The timer's handler never sets the gauge's value itself: it rewrites the
 * value field, and that field's change handler passes the number on. Opening fills the style menu
 * from the gauge, and closing stops the timer before the base class does its part.
 */
#include "demos/progress/wndRadialProgress.h"

#include "controls/colorpicker/KestovaColorPicker.h"
#include "controls/radialprogress/KestovaRadialProgress.h"
#include "demos/progress/ProgressDemoDesign.h"
#include "demos/shared/DemoContentDesign.h"
#include "demos/shared/DemoWindowDesign.h"
#include "framework/core/Timer.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopChoiceControls.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopTabPanel.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/values/Text.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <utility>

using fw::Locks;
using ProgressDemoDesign::kBlack;
using ProgressDemoDesign::kLeftTop;
using ProgressDemoDesign::NewCheckBox;
using ProgressDemoDesign::NewField;
using ProgressDemoDesign::WholeNumber;

namespace {

// Panel numbers for AddControlToPanel, counted from 0. They follow the order of the names given to
// TabDefinition ("Value", "Colors", "Text"), so a page that is moved or inserted must change in
// both places.
enum RadialPage { kValuePage = 0, kColorsPage = 1, kTextPage = 2 };

}  // namespace

wndRadialProgress::wndRadialProgress(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(255, 255, 255)));
  Width(kDesignWidth);
  Height(kDesignHeight);
  MinimumWidth(24);
  MinimumHeight(24);
  HasMaximizeButton(false);
  createControls();
}

wndRadialProgress::~wndRadialProgress() = default;

// The order matters. The gauge comes first because the handlers use gauge_ without a null check,
// and the tab panel must exist before anything is added to its pages. Positions on the pages are
// measured from the window, not from the panel: the panel's top is 215, so the value field at 253
// sits 38 below it.
void wndRadialProgress::createControls() {
  // Creates a numbered label and records it, but leaves adding it to the caller, which chooses the
  // window or a page. Numbers start at 1 and slots at 0, so Label11 goes to slot 10. The number
  // must stay within 1 to 11, because the array has 11 slots and its index is not checked.
  auto label = [this](int number, const char* text, int left, int top, int width, Locks locks) {
    fw::DesktopLabel* l = DemoContentDesign::NewLabel(QStringLiteral("Label%1").arg(number), QString::fromLatin1(text),
                                                      kBlack, left, top, width, 20, locks);
    labels_[size_t(number - 1)] = l;
    return l;
  };

  // Locked on all sides, the gauge takes up any change in the window's height. The style row and
  // the tab panel below are locked to the bottom but not to the top, so they keep their height and
  // move with the lower edge.
  gauge_ = fw::Place(new KestovaRadialProgress, QStringLiteral("KestovaRadialProgress1"), 0, 0, 294, 171, Locks::All);
  gauge_->ShowText(true);
  gauge_->TextFont(QStringLiteral("System"));
  gauge_->TextSizeConstraint(50);
  gauge_->Transparent(true);
  gauge_->Value(0);
  gauge_->ValueCaption(QStringLiteral("Working..."));
  AddControl(gauge_);

  // Runs from now until the window closes.
  timer1_ = fw::New<fw::Timer>(this);
  timer1_->Enabled(true);
  // At 50 ms a tick, counting from 0 to 100 takes 100 ticks, about 5 seconds.
  timer1_->Period(kPeriod);
  timer1_->RunMode(fw::Timer::RunModes::Multiple);
  timer1_->Action = [this] { timer1Action(); };

  AddControl(label(1, "Style", 14, 183, 59, Locks::Left | Locks::Bottom));

  // Filled when the window has opened.
  pmStyle_ = fw::Place(new fw::DesktopPopupMenu, QStringLiteral("pmStyle"), 85, 182, 189, 20,
                       Locks::Left | Locks::Right | Locks::Bottom);
  AddControl(pmStyle_);
  // The row number is used directly as the style number, so the menu's rows must stay in style
  // order with none left out. The handler is attached while the menu is still empty.
  pmStyle_->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>&) {
    gauge_->Style(int64_t(pmStyle_->SelectedRowIndex()));
  };

  tabPanel1_ = fw::Place(new fw::DesktopTabPanel, QStringLiteral("TabPanel1"), 12, 215, 270, 171,
                         Locks::Left | Locks::Right | Locks::Bottom);
  tabPanel1_->TabDefinition(QStringLiteral("Value\nColors\nText"));
  AddControl(tabPanel1_);

  tabPanel1_->AddControlToPanel(kValuePage, label(2, "Value", 26, 255, 77, kLeftTop));
  tabPanel1_->AddControlToPanel(kValuePage, label(3, "Minimum", 26, 287, 77, kLeftTop));
  tabPanel1_->AddControlToPanel(kValuePage, label(4, "Maximum", 26, 319, 77, kLeftTop));
  fldVal_ = NewField(QStringLiteral("fldVal"), QStringLiteral("0"), 115, 253, 80, 22, kLeftTop);
  tabPanel1_->AddControlToPanel(kValuePage, fldVal_);
  // The one road to the gauge's value, for typing and the count alike.
  fldVal_->TextChanged = [this] { gauge_->Value(WholeNumber(fldVal_->Text())); };
  // The texts "0" and "100" are set before the handlers are attached, so they do not reach the
  // gauge. A later change of the minimum leaves the count in the value field alone; the timer
  // reads the new minimum when it next starts over.
  fldMin_ = NewField(QStringLiteral("fldMin"), QStringLiteral("0"), 115, 286, 80, 22, kLeftTop);
  tabPanel1_->AddControlToPanel(kValuePage, fldMin_);
  fldMin_->TextChanged = [this] { gauge_->Minimum(WholeNumber(fldMin_->Text())); };
  fldMax_ = NewField(QStringLiteral("fldMax"), QStringLiteral("100"), 115, 318, 80, 22, kLeftTop);
  tabPanel1_->AddControlToPanel(kValuePage, fldMax_);
  fldMax_->TextChanged = [this] { gauge_->Maximum(WholeNumber(fldMax_->Text())); };

  chkCustomColors_ = NewCheckBox(QStringLiteral("chkCustomColors"), QStringLiteral("UseCustomColors"), 29, 256, 236,
                                 20, kLeftTop);
  tabPanel1_->AddControlToPanel(kColorsPage, chkCustomColors_);
  chkCustomColors_->ValueChanged = [this] { gauge_->UseCustomColors(chkCustomColors_->Value()); };

  using Setter = void (KestovaRadialProgress::*)(fw::Color);
  // Pairs each swatch's name with the gauge setter it drives. The position counts too: colBG(),
  // colBorder(), colText() and colValue() return slots 0 to 3 of swatches_, so the rows must keep
  // this order.
  const struct {
    const char* name;
    Setter setter;
  } swatches[] = {{"colBG", &KestovaRadialProgress::BGColor},
                  {"colBorder", &KestovaRadialProgress::BorderColor},
                  {"colText", &KestovaRadialProgress::TextColor},
                  {"colValue", &KestovaRadialProgress::ValueColor}};
  // The bound is the size of the member array, 4, so the table needs a row for each slot. For i =
  // 2 the swatch is "colText" at top 282 + 48 = 330, level with Label7, "TextColor".
  for (size_t i = 0; i < swatches_.size(); ++i) {
    KestovaColorPicker* swatch =
        ProgressDemoDesign::NewSwatch(QString::fromLatin1(swatches[i].name), 29, 282 + 24 * int(i), kLeftTop);
    tabPanel1_->AddControlToPanel(kColorsPage, swatch);
    swatches_[i] = swatch;
    // Copied so that the handler can hold the setter by value: the table is local and is gone once
    // this method returns, long before a colour is picked.
    const Setter setter = swatches[i].setter;
    // std::invoke: GCC 12 under -fsanitize=undefined miscompiles (gauge_->*setter)(...).
    swatch->ColorChange = [this, swatch, setter] { std::invoke(setter, gauge_, swatch->ColorValue()); };
  }
  tabPanel1_->AddControlToPanel(kColorsPage, label(5, "BGColor", 56, 283, 130, kLeftTop));
  tabPanel1_->AddControlToPanel(kColorsPage, label(6, "BorderColor", 56, 306, 130, kLeftTop));
  tabPanel1_->AddControlToPanel(kColorsPage, label(7, "TextColor", 56, 330, 130, kLeftTop));
  tabPanel1_->AddControlToPanel(kColorsPage, label(8, "ValueColor", 56, 354, 130, kLeftTop));

  chkShowText_ = NewCheckBox(QStringLiteral("chkShowText"), QStringLiteral("ShowText"), 20, 253, 100, 20, kLeftTop);
  tabPanel1_->AddControlToPanel(kTextPage, chkShowText_);
  chkShowText_->ValueChanged = [this] { gauge_->ShowText(chkShowText_->Value()); };
  tabPanel1_->AddControlToPanel(kTextPage, label(9, "TextFont", 20, 309, 80, kLeftTop));
  pmFont_ = fw::Place(new fw::DesktopComboBox, QStringLiteral("pmFont"), 112, 308, 162, 20,
                      Locks::Left | Locks::Top | Locks::Right);
  pmFont_->AddRow(QStringLiteral("System"));
  // Selected before the handler is attached, so this choice sends nothing to the gauge, which was
  // given "System" directly above.
  pmFont_->SelectedRowIndex(0);
  tabPanel1_->AddControlToPanel(kTextPage, pmFont_);
  // A typed name reaches the gauge only with a selection, as the whole text.
  pmFont_->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>&) { gauge_->TextFont(pmFont_->Text()); };
  tabPanel1_->AddControlToPanel(kTextPage, label(10, "TextSize", 20, 337, 80, kLeftTop));
  fldTextSize_ = NewField(QStringLiteral("fldTextSize"), QStringLiteral("-1"), 112, 335, 80, 22, kLeftTop);
  fldTextSize_->Format(QStringLiteral("-####"));
  tabPanel1_->AddControlToPanel(kTextPage, fldTextSize_);
  fldTextSize_->TextChanged = [this] { gauge_->TextSize(WholeNumber(fldTextSize_->Text())); };
  chkBold_ = NewCheckBox(QStringLiteral("chkBold"), QStringLiteral("Bold"), 20, 359, 61, 20, kLeftTop);
  tabPanel1_->AddControlToPanel(kTextPage, chkBold_);
  chkBold_->ValueChanged = [this] { gauge_->Bold(chkBold_->Value()); };
  chkItalic_ = NewCheckBox(QStringLiteral("chkItalic"), QStringLiteral("Italic"), 112, 359, 70, 20, kLeftTop);
  tabPanel1_->AddControlToPanel(kTextPage, chkItalic_);
  chkItalic_->ValueChanged = [this] { gauge_->Italic(chkItalic_->Value()); };
  chkUnderline_ = NewCheckBox(QStringLiteral("chkUnderline"), QStringLiteral("Uline"), 211, 359, 63, 20, kLeftTop);
  tabPanel1_->AddControlToPanel(kTextPage, chkUnderline_);
  chkUnderline_->ValueChanged = [this] { gauge_->Underline(chkUnderline_->Value()); };
  tabPanel1_->AddControlToPanel(kTextPage, label(11, "Caption", 20, 281, 80, kLeftTop));
  fldTextSize1_ = NewField(QStringLiteral("fldTextSize1"), QString(), 112, 279, 80, 22, kLeftTop);
  tabPanel1_->AddControlToPanel(kTextPage, fldTextSize1_);
  // The empty caption too: the gauge then shows its value and "%".
  fldTextSize1_->TextChanged = [this] { gauge_->ValueCaption(fldTextSize1_->Text()); };

  // The tab indexes as designed, each within its parent; the caption field,
  // placed last, tabs last on its page.
  static const DesignedTabIndex kTabIndexes[] = {
      {"KestovaRadialProgress1", 0}, {"Label1", 1},      {"pmStyle", 2},      {"TabPanel1", 3},   {"Label2", 0},
      {"Label3", 1},       {"Label4", 2},        {"fldVal", 3},       {"fldMin", 4},       {"fldMax", 5},
      {"chkCustomColors", 0}, {"colBG", 1},      {"colBorder", 2},    {"colText", 3},      {"colValue", 4},
      {"Label5", 5},       {"Label6", 6},        {"Label7", 7},       {"Label8", 8},       {"chkShowText", 0},
      {"Label9", 2},       {"pmFont", 3},        {"Label10", 4},      {"fldTextSize", 5},  {"chkBold", 6},
      {"chkItalic", 7},    {"chkUnderline", 8},  {"Label11", 10},     {"fldTextSize1", 11},
  };
  // Comes after the last control has been added, since the table refers to controls by name. A
  // control renamed above needs the same change in the table.
  ApplyTabIndexes(*this, kTabIndexes);
}

// Rows are added before row 0 is selected, because the selection needs a row to point at. In the
// row text the number is filled in before the name: digits cannot form a new place marker, whereas
// a name containing "%1" would be altered if another arg followed it.
void wndRadialProgress::onDemoOpening() {
  // One row per style, "<n> - <name>"; the count is read again at each row.
  for (int64_t i = 0; i <= gauge_->StyleCount() - 1; ++i)
    pmStyle_->AddRow(QStringLiteral("%1 - %2").arg(i).arg(gauge_->StyleName(i)));
  pmStyle_->SelectedRowIndex(0);
  windowProductDemo::onDemoOpening();
}

// The timer is switched off first, so that no further tick writes to the value field while the
// base class closes the window.
void wndRadialProgress::onClosing() {
  timer1_->RunMode(fw::Timer::RunModes::Off);
  windowProductDemo::onClosing();
}

// With a maximum of 100 and a minimum of 0, "99" becomes 100, and the next tick gives 101, finds
// 100 >= 100 and writes 0. The maximum is therefore shown for one tick before the restart. A typed
// 250 also goes to 0 on the next tick. Adding before truncating matters for fractions below zero:
// -0.5 gives 0.5 and then 0, not 1.
void wndRadialProgress::timer1Action() {
  // One up from the field's number (added before truncating), or the
  // minimum once the count has reached or passed the maximum.
  int64_t next = fw::TruncToInt64(fw::Val(fldVal_->Text()) + 1.0);
  // The first test guards the subtraction: next - 1 would overflow at the smallest 64-bit value.
  // That value skips the comparison and is written as it is.
  if (next != std::numeric_limits<int64_t>::min() && next - 1 >= gauge_->Maximum()) next = gauge_->Minimum();
  fldVal_->Text(QString::number(next));
}
