/*
 * Builds a window whose controls set properties of live date-time pickers and whose list logs the
 * events those pickers raise. The add helpers create and place a control, the wire helpers tie it
 * to a property of the first picker through a member pointer, and the log helpers route picker
 * events to LogEvent. Control handlers look up picker1_ when they run, so they can be attached
 * before the pickers exist. Designed texts and menu rows are set before their handlers are
 * attached and therefore do not reach a picker by themselves.
 */
#include "demos/pickers/wndDateTimePicker.h"

#include "controls/colorpicker/KestovaColorPicker.h"
#include "controls/datetimepicker/KestovaDateTimePicker.h"
#include "controls/datetimepicker/KestovaDateTimePickerButton.h"
#include "controls/menus/KestovaPopupMenu.h"
#include "demos/cards/SwatchDesign.h"
#include "demos/pickers/PickerDemos.h"
#include "demos/shared/DemoWindowDesign.h"
#include "framework/core/Exceptions.h"
#include "framework/core/System.h"
#include "framework/core/Truncate.h"
#include "framework/core/Variant.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopTabPanel.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/Place.h"
#include "framework/values/DateTime.h"
#include "framework/values/Text.h"

#include <QFont>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <initializer_list>

using fw::Color;
using fw::Locks;
using Picker = KestovaDateTimePicker;

namespace {

const Color kBlack = Color::RGB(0, 0, 0);
const Color kWhite = Color::RGB(255, 255, 255);

// Turns a date into log text and throws when it is null; the second argument only names the
// missing date in the message. Callers evaluate this before LogEvent starts, so a throw leaves no
// half-written row.
QString sqlDate(const fw::Ref<fw::DateTime>& date, const char* what) {
  if (!date) throw fw::NilObjectException(QStringLiteral("wndDateTimePicker: no %1").arg(QLatin1String(what)));
  return date->SQLDate();
}

}  // namespace

// Resized is attached last because it calls picker1_, which is null until _CreateControls1 has
// run.
wndDateTimePicker::wndDateTimePicker(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  ApplyWindowDesign(*this, {.width = kDesignWidth,
                           .height = kDesignHeight,
                           .location = fw::DesktopWindow::Locations::Default});
  // Must run before _CreateControls1: it makes the tab panel that addToPage needs there and the
  // list that LogEvent writes to.
  _CreateControls0();
  _CreateControls1();
  // The first picker repaints at its new size; the locks move the rest.
  Resized = [this] { picker1_->Refresh(false); };
}

wndDateTimePicker::~wndDateTimePicker() = default;

// ---------------------------------------------------------------------------
// Controls, in creation (and stacking) order
// ---------------------------------------------------------------------------

void wndDateTimePicker::_CreateControls0() {
  // Spans 346 to 638 from top to bottom. The bottom lock lets the panel take up extra window
  // height.
  tabPanel1_ = fw::Place(new fw::DesktopTabPanel, QStringLiteral("TabPanel1"), 20, 346, 359, 292,
                         Locks::Left | Locks::Top | Locks::Bottom);
  // Tabs are numbered from 0 in this order and the Pages enum relies on it: kHeader is 1 because
  // "Header" comes second. Reordering the names means renumbering the enum.
  tabPanel1_->TabDefinition(QStringLiteral("Events\nHeader\nBorder\nDays"));
  AddControl(tabPanel1_);
  tabPanel1_->SelectedPanelIndex(kEvents);

  addLabel(kHeader, QStringLiteral("StaticText1"), QStringLiteral("HeaderCornerRadius:"), 27, 400);
  // The helper sets the text before wireSizeField attaches a handler, so the designed "5" is not
  // sent to the picker. Keep that order for the other size fields too.
  fldHeaderRadius_ = addSizeField(kHeader, QStringLiteral("fldHeaderRadius"), QStringLiteral("5"), 180, 398, 80, true);
  // The radius is stored only, so it needs no cap.
  wireSizeField(fldHeaderRadius_, &Picker::HeaderCornerRadius, false);
  addLabel(kHeader, QStringLiteral("StaticText2"), QStringLiteral("HeaderBGColor:"), 27, 425);
  cpHeaderBG_ = addSwatch(kHeader, QStringLiteral("cpHeaderBG"), 180, 425);
  wireSwatch(cpHeaderBG_, &Picker::HeaderBGColor, &Picker::HeaderBGColor);
  // The setting labelled HeaderTextColor is the picker's MonthTextColor property.
  cpHeaderText_ = addSwatch(kHeader, QStringLiteral("cpHeaderText"), 180, 452);
  wireSwatch(cpHeaderText_, &Picker::MonthTextColor, &Picker::MonthTextColor);
  addLabel(kHeader, QStringLiteral("StaticText3"), QStringLiteral("HeaderTextColor:"), 27, 452);
  chkHeaderItalic_ = addStyleBox(kHeader, QStringLiteral("chkHeaderItalic"), QStringLiteral("HeaderFontItalic"), 180,
                                 554, 'i');
  wireBox(chkHeaderItalic_, &Picker::HeaderItalic);
  chkHeaderBold_ =
      addStyleBox(kHeader, QStringLiteral("chkHeaderBold"), QStringLiteral("HeaderFontBold"), 180, 533, 'b');
  wireBox(chkHeaderBold_, &Picker::HeaderBold);
  chkHeaderUnderline_ = addStyleBox(kHeader, QStringLiteral("chkHeaderUnderline"),
                                    QStringLiteral("HeaderFontUnderline"), 180, 575, 'u');
  wireBox(chkHeaderUnderline_, &Picker::HeaderUnderline);
  // Goes to the Days page although its neighbours here go to Header: the first argument picks the
  // page, while the place in this sequence sets only the stacking order.
  cpCurrentDateBG_ = addSwatch(kDays, QStringLiteral("cpCurrentDateBG"), 181, 522);
  wireSwatch(cpCurrentDateBG_, &Picker::CurrentDateBGColor, &Picker::CurrentDateBGColor);
  addLabel(kDays, QStringLiteral("StaticText9"), QStringLiteral("CurrentDateBG:"), 28, 522);
  fldHeaderSize_ = addSizeField(kHeader, QStringLiteral("fldHeaderSize"), QStringLiteral("0"), 180, 506, 45, false);
  // True applies the upper limit, so typing 500 sends 200.
  wireSizeField(fldHeaderSize_, &Picker::HeaderFontSize, true);
  addLabel(kHeader, QStringLiteral("StaticText11"), QStringLiteral("HeaderFontSize:"), 27, 508);
  // Two menus on one rectangle: the later one covers this one.
  pmHeaderFont2_ = addFontMenu(kHeader, QStringLiteral("pmHeaderFont2"), 180, 479);
  pmHeaderFont2_->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>&) {
    picker1_->HeaderFontName(pmHeaderFont2_->SelectedRowValue());
  };
  addLabel(kHeader, QStringLiteral("StaticText12"), QStringLiteral("HeaderFontName:"), 27, 479);
  pmHeaderFont_ = addFontMenu(kHeader, QStringLiteral("pmHeaderFont"), 180, 479);
  // The row's text is sent as the font name, not its index, so rows can be added or sorted without
  // touching this handler.
  pmHeaderFont_->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>&) {
    picker1_->HeaderFontName(pmHeaderFont_->SelectedRowValue());
  };

  // Ends 10 short of the panel's right edge (379) and 8 short of its bottom edge (638). All four
  // sides are locked, so it keeps these margins as the panel stretches.
  lstEvents_ = fw::Place(new fw::DesktopListBox, QStringLiteral("lstEvents"), 28, 373, 341, 257, Locks::All);
  // Column 0 takes the event name and column 1 the details; LogEvent relies on both.
  lstEvents_->ColumnCount(2);
  lstEvents_->HasHeader(false);
  // With the heading off this first line is a row, below every logged event.
  lstEvents_->InitialValue(QStringLiteral("Event\tData"));
  lstEvents_->HasBorder(true);
  lstEvents_->HasVerticalScrollbar(true);
  lstEvents_->HasHorizontalScrollbar(false);
  lstEvents_->AllowAutoHideScrollbars(true);
  lstEvents_->RowSelectionType(fw::DesktopListBox::RowSelectionTypes::Single);
  lstEvents_->RequiresSelection(false);
  lstEvents_->AllowFocusRing(true);
  addToPage(kEvents, lstEvents_);

  addLabel(kDays, QStringLiteral("StaticText13"), QStringLiteral("DaysFontName:"), 28, 377);
  addLabel(kDays, QStringLiteral("StaticText14"), QStringLiteral("DaysFontSize:"), 28, 406);
  fldDaysSize_ = addSizeField(kDays, QStringLiteral("fldDaysSize"), QStringLiteral("0"), 181, 404, 45, false);
  wireSizeField(fldDaysSize_, &Picker::DaysFontSize, true);
  pmDaysFont_ = addFontMenu(kDays, QStringLiteral("pmDaysFont"), 181, 377);
  pmDaysFont_->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>&) {
    picker1_->DaysFontName(pmDaysFont_->SelectedRowValue());
  };
  chkDaysUnderline_ =
      addStyleBox(kDays, QStringLiteral("chkDaysUnderline"), QStringLiteral("DaysUnderline"), 181, 474, 'u');
  wireBox(chkDaysUnderline_, &Picker::DaysUnderline);
  chkDaysItalic_ = addStyleBox(kDays, QStringLiteral("chkDaysItalic"), QStringLiteral("DaysItalic"), 181, 453, 'i');
  wireBox(chkDaysItalic_, &Picker::DaysItalic);
  chkDaysBold_ = addStyleBox(kDays, QStringLiteral("chkDaysBold"), QStringLiteral("DaysBold"), 181, 432, 'b');
  wireBox(chkDaysBold_, &Picker::DaysBold);
  cpDaysText_ = addSwatch(kDays, QStringLiteral("cpDaysText"), 181, 495);
  wireSwatch(cpDaysText_, &Picker::DaysTextColor, &Picker::DaysTextColor);
  addLabel(kDays, QStringLiteral("StaticText15"), QStringLiteral("DaysTextColor:"), 28, 495);
  cpSelectedDateBG_ = addSwatch(kDays, QStringLiteral("cpSelectedDateBG"), 181, 549);
  wireSwatch(cpSelectedDateBG_, &Picker::SelectedDateBackground, &Picker::SelectedDateBackground);
  addLabel(kDays, QStringLiteral("StaticText16"), QStringLiteral("SelectedDateBackground:"), 28, 549);
}

// Makes the menus first and the pickers after them. Both menu handlers are attached while the
// picker pointers are still null, so no code in between may change a menu's row once its handler
// is in place.
void wndDateTimePicker::_CreateControls1() {
  cpSelectedDateText_ = addSwatch(kDays, QStringLiteral("cpSelectedDateText"), 181, 576);
  wireSwatch(cpSelectedDateText_, &Picker::SelectedDateText, &Picker::SelectedDateText);
  addLabel(kDays, QStringLiteral("StaticText17"), QStringLiteral("SelectedDateText:"), 28, 576);
  addLabel(kBorder, QStringLiteral("StaticText6"), QStringLiteral("BorderSize:"), 27, 376);
  fldBorderSize_ = addSizeField(kBorder, QStringLiteral("fldBorderSize"), QStringLiteral("5"), 180, 374, 80, true);
  wireSizeField(fldBorderSize_, &Picker::BorderSize, true);

  // Kept in a member, unlike the other labels, and made opaque again after addLabel has made it
  // transparent.
  label1_ = addLabel(kDays, QStringLiteral("Label1"), QStringLiteral("FirstDayOfWeek:"), 28, 603);
  label1_->LockLeft(true);
  label1_->LockTop(true);
  label1_->Transparent(false);

  kestovaPopupMenu1_ =
      fw::Place(new KestovaPopupMenu, QStringLiteral("KestovaPopupMenu1"), 181, 603, 178, 22, Locks::Left | Locks::Top);
  kestovaPopupMenu1_->ColumnCount(1);
  kestovaPopupMenu1_->ColumnWidths(QString());
  kestovaPopupMenu1_->HasHeading(false);
  kestovaPopupMenu1_->HeaderHeight(28);
  kestovaPopupMenu1_->RowHeight(22);
  // The row number stands for the day: kestovaPopupMenu1Change casts it to DaysOfWeek, so Sunday
  // has to stay row 0 and Saturday row 6.
  kestovaPopupMenu1_->InitialValue(
      QStringLiteral("Sunday\nMonday\nTuesday\nWednesday\nThursday\nFriday\nSaturday"));
  // No day is chosen at first, though addPicker sets Sunday on each picker. The handler is
  // attached further down, so this line does not run it.
  kestovaPopupMenu1_->ListIndex(-1);
  kestovaPopupMenu1_->TextFont(QStringLiteral("Calibri"));
  kestovaPopupMenu1_->TextSize(12);
  kestovaPopupMenu1_->MenuWidth(-1);
  kestovaPopupMenu1_->MenuHeight(-1);
  kestovaPopupMenu1_->MenuHeightMax(0);
  kestovaPopupMenu1_->Transparent(true);
  kestovaPopupMenu1_->AllowFocus(false);
  kestovaPopupMenu1_->AllowTabs(false);
  kestovaPopupMenu1_->AllowFocusRing(true);
  addToPage(kDays, kestovaPopupMenu1_);
  kestovaPopupMenu1_->Change = [this] { kestovaPopupMenu1Change(); };

  popupMenu1_ = fw::Place(new fw::DesktopPopupMenu, QStringLiteral("PopupMenu1"), 193, 45, 80, 22,
                          Locks::Left | Locks::Top);
  // The rows must follow the order of SelectionTypes, since the index is cast: row 2, "Range",
  // becomes SelectionTypes(2).
  popupMenu1_->InitialValue(QStringLiteral("Single\nMultiple\nRange"));
  // Agrees with the Single set on the first picker below. It has to come before the handler is
  // attached, as picker1_ is still null.
  popupMenu1_->SelectedRowIndex(0);
  AddControl(popupMenu1_);
  popupMenu1_->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>&) { popupMenu1SelectionChanged(); };

  // The picker comes back with the shared defaults already set, so the lines that override them
  // have to follow this call.
  picker1_ = addPicker(QStringLiteral("KestovaDateTimePicker1"), 20, 78, 349, 256, false);
  picker1_->ViewType(Picker::ViewTypes::Time);
  picker1_->SelectionType(Picker::SelectionTypes::Single);
  // The one picker left unlocked; the other three get LockView(true). Checkbox3 changes this
  // property later.
  picker1_->LockView(false);
  picker1_->Time24Hour(true);
  // Shown once UseCustomColors is on.
  picker1_->BGColor(kBlack);
  // The six swatches read their starting colours from the picker when they open: cpHeaderBG, for
  // one, takes 0xFF, 0x80, 0x80 from this line. Changing a colour here therefore changes its
  // swatch as well.
  picker1_->HeaderBGColor(Color::RGB(0xFF, 0x80, 0x80));
  picker1_->MonthTextColor(Color::RGB(0x00, 0xFF, 0xFF));
  picker1_->ArrowColor(Color::RGB(0x00, 0x80, 0xFF));
  picker1_->ArrowColorHover(kWhite);
  picker1_->ArrowColorHoverBG(kBlack);
  picker1_->CurrentDateBGColor(Color::RGB(0x00, 0x80, 0xFF));
  picker1_->DaysTextColor(Color::RGB(0x80, 0x00, 0x00));
  picker1_->SelectedDateBackground(kBlack);
  picker1_->SelectedDateText(Color::RGB(0xFF, 0x80, 0xC0));
  picker1_->ViewSelectorColor(Color::RGB(0x00, 0x80, 0xFF));
  picker1_->ViewSelectorHoverBGColor(kWhite);
  picker1_->ViewSelectorHoverColor(kBlack);
  // Attached after the properties are set, so that an event raised during the setup cannot add a
  // row to the log.
  logDateEvents(picker1_);

  // No handler is attached to the button here, so a choice made through it adds nothing to the
  // log.
  ktdpButton_ = fw::Place(new KestovaDateTimePickerButton, QStringLiteral("ktdpButton"), 20, 13, 247, 22,
                          Locks::Left | Locks::Top);
  ktdpButton_->Caption(QString());
  ktdpButton_->Default(false);
  ktdpButton_->Cancel(false);
  AddControl(ktdpButton_);

  picker3_ = addPicker(QStringLiteral("KestovaDateTimePicker3"), 391, 224, 250, 190, false);
  picker3_->ViewType(Picker::ViewTypes::Months);
  picker3_->LockView(true);
  picker3_->Time24Hour(false);
  // With the view locked on Months, only the month and selection handlers are attached.
  logMonthClick(picker3_);
  logSelection(picker3_, false);

  // The one picker locked at the bottom: it ends at 634 and grows with the window's height, while
  // the two above it in this column keep theirs.
  picker4_ = addPicker(QStringLiteral("KestovaDateTimePicker4"), 391, 428, 250, 206, true);
  picker4_->ViewType(Picker::ViewTypes::Years);
  picker4_->LockView(true);
  picker4_->Time24Hour(false);
  logYearClick(picker4_);
  logSelection(picker4_, false);

  picker2_ = addPicker(QStringLiteral("KestovaDateTimePicker2"), 391, 20, 250, 190, false);
  picker2_->ViewType(Picker::ViewTypes::Days);
  // Replaces the Single set by addPicker. One selection can then hold several dates, which
  // logSelection writes into one row.
  picker2_->SelectionType(Picker::SelectionTypes::Multiple);
  picker2_->LockView(true);
  picker2_->Time24Hour(false);
  logDateEvents(picker2_);

  checkbox1_ = addOptionBox(QStringLiteral("Checkbox1"), QStringLiteral("UseCustomColors"), 20, 45, 158);
  wireBox(checkbox1_, &Picker::UseCustomColors);
  // The box starts clear although addPicker has set ShowNavigation to true. The first tick sends
  // true, which changes nothing; clearing the box again sends false.
  checkbox2_ = addOptionBox(QStringLiteral("Checkbox2"), QStringLiteral("Show Nav"), 279, 13, 90);
  wireBox(checkbox2_, &Picker::ShowNavigation);
  checkbox3_ = addOptionBox(QStringLiteral("Checkbox3"), QStringLiteral("Lock View"), 279, 47, 90);
  wireBox(checkbox3_, &Picker::LockView);
}

// Needs tabPanel1_ and a page number from Pages. Controls that go through AddControl instead
// belong to the window and stay in view whichever tab is open.
void wndDateTimePicker::addToPage(int page, fw::DesktopUIControl* control) {
  tabPanel1_->AddControlToPanel(page, control);
}

fw::DesktopLabel* wndDateTimePicker::addLabel(int page, const QString& name, const QString& text, int left,
                                              int top) {
  // The fixed width leaves room for the settings column: a label at 27 ends at 168, and its
  // control starts at 180.
  auto* label = fw::Place(new fw::DesktopLabel(text), name, left, top, 141, 20);
  label->TextColor(kBlack);
  label->Transparent(true);
  addToPage(page, label);
  return label;
}

fw::DesktopTextField* wndDateTimePicker::addSizeField(int page, const QString& name, const QString& text, int left,
                                                      int top, int width, bool wholeNumberFormat) {
  auto* field = fw::Place(new fw::DesktopTextField, name, left, top, width, 22);
  field->BackgroundColor(fw::New<fw::ColorGroup>(kWhite));
  field->TextColor(fw::New<fw::ColorGroup>(kBlack));
  field->Text(text);
  // The radius and border fields ask for this format; the two font-size fields go without it.
  if (wholeNumberFormat) field->Format(QStringLiteral("#"));
  addToPage(page, field);
  return field;
}

// The colour to show comes later, when the Opening handler from wireSwatch reads it from the
// picker.
KestovaColorPicker* wndDateTimePicker::addSwatch(int page, const QString& name, int left, int top) {
  auto* swatch = fw::Place(new KestovaColorPicker, name, left, top, 22, 22);
  CardDemos::ApplySwatchDesign(*swatch);
  addToPage(page, swatch);
  return swatch;
}

fw::DesktopCheckBox* wndDateTimePicker::addStyleBox(int page, const QString& name, const QString& caption, int left,
                                                    int top, char style) {
  auto* box = fw::Place(new fw::DesktopCheckBox(caption), name, left, top, 160, 20);
  // Each box shows its caption in the style it switches.
  QFont font = box->font();
  // At most one of these three tests holds: 'b' gives bold and clears the other two, and a letter
  // other than these gives plain text.
  font.setBold(style == 'b');
  font.setItalic(style == 'i');
  font.setUnderline(style == 'u');
  // The font above is a copy, so the box shows the style only once the copy is set back.
  box->setFont(font);
  addToPage(page, box);
  return box;
}

fw::DesktopPopupMenu* wndDateTimePicker::addFontMenu(int page, const QString& name, int left, int top) {
  auto* menu = fw::Place(new fw::DesktopPopupMenu, name, left, top, 160, 20);
  menu->InitialValue(QStringLiteral("System"));
  // Selected before the caller attaches SelectionChanged, so this first choice is not sent to the
  // picker as a font name.
  menu->SelectedRowIndex(0);
  addToPage(page, menu);
  return menu;
}

// Holds the defaults shared by all four pickers; a change here reaches each of them unless its own
// lines in _CreateControls1 override it. No event handler is attached here: the caller chooses
// what to log.
KestovaDateTimePicker* wndDateTimePicker::addPicker(const QString& name, int left, int top, int width, int height,
                                                    bool lockBottom) {
  auto* picker = fw::Place(new KestovaDateTimePicker, name, left, top, width, height,
                           lockBottom ? Locks::Left | Locks::Top | Locks::Bottom : Locks::Left | Locks::Top);
  picker->SelectionType(Picker::SelectionTypes::Single);
  picker->FirstDayOfWeek(Picker::DaysOfWeek::Sunday);
  picker->ShowNavigation(true);
  picker->ShowViewButton(true);
  picker->UseCustomColors(false);
  picker->HeaderCornerRadius(5);
  picker->HeaderFontName(QString());
  picker->HeaderFontSize(12);
  picker->HeaderBold(false);
  picker->HeaderItalic(false);
  picker->HeaderUnderline(false);
  picker->DaysFontName(QStringLiteral("System"));
  picker->DaysFontSize(0);
  picker->DaysBold(false);
  picker->DaysItalic(false);
  picker->DaysUnderline(false);
  picker->WeekdayBold(true);
  picker->BorderSize(0);
  picker->TimeHeader(QStringLiteral("Time"));
  picker->TimeTextSize(24);
  // Semicolons part the names and the position tells which one is meant: seven days from Sunday
  // on, then twelve months from January on.
  picker->Locale_Days(QStringLiteral("Su;Mo;Tu;We;Th;Fr;Sa"));
  picker->Locale_Months(QStringLiteral("Jan;Feb;Mar;Apr;May;Jun;Jul;Aug;Sep;Oct;Nov;Dec"));
  picker->AllowFocus(false);
  picker->AllowTabs(false);
  picker->AllowFocusRing(true);
  picker->Transparent(false);
  // Black in every custom colour; the first picker sets its own afterwards.
  using ColourSetter = void (Picker::*)(Color);
  // HeaderBGColor, for one, names both a getter and a setter; the ColourSetter type selects the
  // setter, and a plain member pointer would be ambiguous. The other three pickers keep black,
  // since neither their own lines nor a swatch sets a colour on them.
  for (ColourSetter set : std::initializer_list<ColourSetter>{
           &Picker::BGColor, &Picker::HeaderBGColor, &Picker::MonthTextColor, &Picker::ArrowColor,
        &Picker::ArrowColorHover, &Picker::ArrowColorHoverBG, &Picker::CurrentDateBGColor, &Picker::DaysTextColor,
        &Picker::SelectedDateBackground, &Picker::SelectedDateText, &Picker::ViewSelectorColor,
           &Picker::ViewSelectorHoverBGColor, &Picker::ViewSelectorHoverColor})
    (picker->*set)(kBlack);
  AddControl(picker);
  return picker;
}

fw::DesktopCheckBox* wndDateTimePicker::addOptionBox(const QString& name, const QString& caption, int left, int top,
                                                     int width) {
  // Locked to the left and top only, so the boxes keep their place and size when the window is
  // resized.
  auto* box = fw::Place(new fw::DesktopCheckBox(caption), name, left, top, width, 20, Locks::Left | Locks::Top);
  box->Transparent(true);
  AddControl(box);
  return box;
}

// ---------------------------------------------------------------------------
// Settings
// ---------------------------------------------------------------------------

std::optional<int64_t> wndDateTimePicker::SizeFieldValue(const QString& text) {
  // An empty field (the user clearing it to type anew) is no number.
  if (!fw::IsNumeric(fw::Variant(text))) return std::nullopt;
  // Reached only for numeric text: "12.9" gives 12 and "-3.9" gives -3.
  return fw::TruncToInt64(fw::Val(text));
}

// Captures the window instead of the picker, because picker1_ is still null when the header and
// days fields are wired; a pointer copied at that moment would stay null. The member pointer lets
// one handler serve each integer property.
void wndDateTimePicker::wireSizeField(fw::DesktopTextField* field, void (Picker::*set)(int64_t), bool capped) {
  field->TextChanged = [this, field, set, capped] {
    // Runs at each change of the text, not at the end of typing: entering 350 in a capped field
    // sends 3, then 35, then 200. The uncapped radius field would send 350 last.
    const std::optional<int64_t> value = SizeFieldValue(field->Text());
    if (!value) return;  // picker 1 keeps its last value
    // Negative values pass as typed; only the upper end is bounded.
    (picker1_->*set)(capped ? std::min(*value, kMaxTypedSize) : *value);
  };
}

// Getter and setter are passed under the same name; the two parameter types tell the overloads
// apart. The picker's colour flows to the swatch once at opening, and after that each change flows
// from swatch to picker. The picker must therefore have its colours before the swatch opens.
void wndDateTimePicker::wireSwatch(KestovaColorPicker* swatch, Color (Picker::*get)() const,
                                   void (Picker::*set)(Color)) {
  swatch->ColorChange = [this, swatch, set] { std::invoke(set, picker1_, swatch->ColorValue()); };
  // Setting the colour raises ColorChange, which writes the same colour back.
  swatch->Opening = [this, swatch, get] { swatch->ColorValue(std::invoke(get, picker1_)); };
}

// Works one way only: the box writes to the picker and does not follow when the property is
// changed by other code.
void wndDateTimePicker::wireBox(fw::DesktopCheckBox* box, void (Picker::*set)(bool)) {
  box->ValueChanged = [this, box, set] { std::invoke(set, picker1_, box->Value()); };
}

// The row index is the day's number, so row 3, Wednesday, becomes DaysOfWeek(3).
void wndDateTimePicker::kestovaPopupMenu1Change() {
  // -1 (no day) and other values outside the week are ignored by the pickers.
  const auto day = Picker::DaysOfWeek(kestovaPopupMenu1_->ListIndex());
  // The pointers are used without a null test, so all four pickers must exist before this handler
  // runs. A fifth picker would have to be added to this list.
  for (Picker* picker : {picker1_.data(), picker2_.data(), picker3_.data(), picker4_.data()})
    picker->FirstDayOfWeek(day);
}

// Casts the index directly, so row 1, "Multiple", becomes SelectionTypes(1). Only the first picker
// follows; the others keep the type set when they were made.
void wndDateTimePicker::popupMenu1SelectionChanged() {
  picker1_->SelectionType(Picker::SelectionTypes(popupMenu1_->SelectedRowIndex()));
}

// ---------------------------------------------------------------------------
// Event log
// ---------------------------------------------------------------------------

QString wndDateTimePicker::TimeText(int64_t hour, int64_t minute) {
  // The hour is reduced only above 12, and PM starts at 12: (0, 5) gives "0:05 AM", (12, 0) gives
  // "12:00 PM" and (13, 30) gives "1:30 PM". Minutes are padded to two digits.
  return QStringLiteral("%1:%2 %3")
      .arg(hour <= 12 ? hour : hour - 12)
      .arg(minute, 2, 10, QLatin1Char('0'))
      .arg(hour < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

void wndDateTimePicker::LogEvent(const QString& eventName, const QString& details) {
  // The row must go in before its second cell is filled; in the other order the details would
  // overwrite those of the previous event.
  lstEvents_->AddRowAt(0, eventName);
  lstEvents_->CellTextAt(0, 1, details);
}

// The full set of handlers, for pickers that deal in single dates. Month, year and selection go
// through the helpers below, which the month and year pickers also use, so their rows read the
// same for each picker.
void wndDateTimePicker::logDateEvents(Picker* picker) {
  picker->DateClick = [this](const fw::Ref<fw::DateTime>& date) {
    LogEvent(QStringLiteral("DateClick"), sqlDate(date, "date"));
  };
  logMonthClick(picker);
  logYearClick(picker);
  // The log uses 12-hour text even for a picker on a 24-hour face: 14 and 5 are logged as "2:05
  // PM".
  picker->TimeChange = [this](int64_t hour, int64_t minute) {
    LogEvent(QStringLiteral("TimeChange"), TimeText(hour, minute));
  };
  logSelection(picker, true);
  // Reacts to the mouse passing over dates, so rows can appear without a click.
  picker->MouseOverDate = [this](const fw::Ref<fw::DateTime>& date) {
    LogEvent(QStringLiteral("MouseOverDate"), sqlDate(date, "date"));
  };
}

void wndDateTimePicker::logMonthClick(Picker* picker) {
  // The month is logged as the number the event delivers, not as a name from Locale_Months.
  picker->MonthClick = [this](int64_t month) { LogEvent(QStringLiteral("MonthClick"), QString::number(month)); };
}

void wndDateTimePicker::logYearClick(Picker* picker) {
  picker->YearClick = [this](int64_t year) { LogEvent(QStringLiteral("YearClick"), QString::number(year)); };
}

void wndDateTimePicker::logSelection(Picker* picker, bool dates) {
  // The choice between dates and view date is fixed at wiring time. The handler captures the
  // picker because it has to read the state of the one that raised the event.
  picker->SelectionChanged = [this, picker, dates] {
    if (!dates) {
      LogEvent(QStringLiteral("SelectionChanged"), sqlDate(picker->ViewDate(), "view date"));
      return;
    }
    // Built whole before the row goes in: a missing date logs nothing.
    QString text;
    // Each date is preceded by a semicolon, the first one included: dates A and B give ";A;B". An
    // empty selection still logs a row, with empty details.
    for (const fw::Ref<fw::DateTime>& date : *picker->Values())
      text += QLatin1Char(';') + sqlDate(date, "selected date");
    LogEvent(QStringLiteral("SelectionChanged"), text);
  };
}

// ---------------------------------------------------------------------------
// Opening
// ---------------------------------------------------------------------------

void wndDateTimePicker::onDemoOpening() {
  // The system's fonts, sorted ignoring case, after the designed "System".
  QStringList fonts;
  // Names are gathered in a separate list so that they can be sorted before a row is added to the
  // menu.
  for (int i = 0; i < fw::System::FontCount(); ++i) fonts << fw::System::FontAt(i);
  // Names that differ only in case compare as equal and keep the order in which the system lists
  // them.
  std::stable_sort(fonts.begin(), fonts.end(),
                   [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
  // Rows are appended, so "System" stays row 0 and remains the selected one.
  for (const QString& name : fonts) pmHeaderFont_->AddRow(name);
  // The base class's opening step runs last, when the font menu is already filled.
  windowProductDemo::onDemoOpening();
}
