// The colour window.
//
// Sections:
//   1. The single window
//   2. Construction
//   3. Opening for a caller
//   4. Following the colour and the editors
//   5. Typing a channel value
//   6. OK and Cancel
//   7. Recent colours
//   8. Named and system colours

#include "controls/colorpicker/KestovaColorPickerWindow.h"

#include "controls/colorpicker/KestovaColorPicker.h"
#include "controls/colorpicker/KestovaColorPickerStrings.h"
#include "controls/colorpicker/KestovaColorPickerTabBar.h"
#include "controls/colorpicker/KestovaColorSpectrum.h"
#include "controls/colorpicker/KestovaColorWheel.h"
#include "controls/colorpicker/KestovaGradientSlider.h"
#include "foundation/colors/KestovaColors.h"
#include "framework/core/Dictionary.h"
#include "framework/core/Exceptions.h"
#include "framework/core/System.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/io/FolderItem.h"
#include "framework/io/SpecialFolder.h"
#include "framework/io/TextInputStream.h"
#include "framework/io/TextOutputStream.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopPagePanel.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/values/RegEx.h"
#include "framework/values/Text.h"

#include <QScopedValueRollback>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace {

// Entry k of recentColors_ sits at row k / 9, column k % 9, so entry 20 is at row 2, column 2. The
// list's column count comes from the same constant and must stay equal to it.
constexpr int kCellsPerRow = 9;
// Has to match the number of tabs in the tab bar, because gtbMainChanged uses a tab index directly
// as a page index.
constexpr int kPageCount = 5;

// The QPointer turns null by itself when the window is destroyed, so the destructor has nothing to
// reset. Being a local static, it is made on first use.
QPointer<KestovaColorPickerWindow>& instanceSlot() {
  static QPointer<KestovaColorPickerWindow> window;
  return window;
}

// Makes a control with its name and rectangle before it joins a parent. A null parent leaves it
// unattached, for controls that AddControlToPanel puts on a page afterwards.
template <typename T>
T* place(fw::ControlParent* parent, const QString& name, int left, int top, int width, int height) {
  T* control = new T;
  control->Name(name);
  control->Left(left);
  control->Top(top);
  control->Width(width);
  control->Height(height);
  if (parent) parent->AddControl(control);
  return control;
}

// The four flags go in the order left, top, right, bottom. Calling it again replaces all four, as
// is done for the first caption.
void lock(fw::DesktopUIControl* c, bool left, bool top, bool right, bool bottom) {
  c->LockLeft(left);
  c->LockTop(top);
  c->LockRight(right);
  c->LockBottom(bottom);
}

}  // namespace

// ---------------------------------------------------------------------------
// 1. The single window
// ---------------------------------------------------------------------------

KestovaColorPickerWindow* KestovaColorPickerWindow::Instance() {
  if (KestovaColorPickerWindow* open = OpenInstance()) return open;
  auto* window = new KestovaColorPickerWindow;
  instanceSlot() = window;
  return window;
}

// Asks for the window without making one, so null is a normal answer that callers must expect.
KestovaColorPickerWindow* KestovaColorPickerWindow::OpenInstance() {
  KestovaColorPickerWindow* window = instanceSlot().data();
  // A closed window may still await its deletion; it is gone all the same.
  return window && !window->IsClosed() ? window : nullptr;
}

// ---------------------------------------------------------------------------
// 2. Construction
// ---------------------------------------------------------------------------

KestovaColorPickerWindow::KestovaColorPickerWindow() {
  // The size has to be known first: the controls are placed by fixed coordinates that assume a
  // window of 627 by 293.
  layoutWindow();
  createControls();
}

KestovaColorPickerWindow::~KestovaColorPickerWindow() = default;

// The right-hand column ends at 620 (391 + 229 for the preview, 579 + 41 for the numbers), which
// leaves 7 up to the window's edge. A change of width means moving those controls too.
void KestovaColorPickerWindow::layoutWindow() {
  Title(KestovaColorPickerStrings::Title());
  BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(255, 255, 255)));
  Width(627);
  Height(293);
  MinimumWidth(64);
  MinimumHeight(64);
  MaximumWidth(32000);
  MaximumHeight(32000);
  Type(Types::Floating);
  HasCloseButton(true);
  HasMaximizeButton(false);
  HasMinimizeButton(false);
  HasTitleBar(true);
  Resizeable(false);
  DefaultLocation(Locations::Default);
  HasBackgroundColor(false);
}

// Fields, labels and sliders share one index per channel: 0 red, 1 green, 2 blue, 3 alpha. The
// handlers rely on it to get from one array to another, so a control must go into the slot of its
// channel.
void KestovaColorPickerWindow::createControls() {
  const fw::Color white = fw::Color::RGB(255, 255, 255);
  const fw::Color black = fw::Color::RGB(0, 0, 0);

  // Each control is made, placed and given its initial properties before
  // its handlers are attached, so no set-up change reaches a handler.
  auto makeField = [&](int i, int top, int tabIndex) {
    // The field lies on the same spot as the label of its channel and starts hidden. One of the
    // two shows at a time: colorLabelMouseUp brings up the field, CustomValCancel the label.
    auto* f = place<fw::DesktopTextField>(this, QStringLiteral("colorField"), 579, top, 41, 22);
    f->TabIndex(tabIndex);
    f->BackgroundColor(fw::New<fw::ColorGroup>(white));
    f->TextColor(black);
    f->Visible(false);
    f->HasBorder(true);
    f->Format(QStringLiteral("#"));
    f->Text(QString());
    lock(f, true, true, false, false);
    colorField_[size_t(i)] = f;
    // i is captured by value because it is a parameter of this lambda and is gone once makeField
    // returns, while the handler lives on with the control.
    f->FocusLost = [this, i] { colorFieldFocusLost(i); };
    f->KeyDown = [this, i](const QString& key) { return colorFieldKeyDown(i, key); };
  };
  // Slot 0 is the left button and slot 1 the right one. Their captions and their Default and
  // Cancel roles are set anew by ShowColorPicker, so what is given here lasts until the first
  // opening for a caller.
  auto makeButton = [&](int i, int left, const QString& caption, int tabIndex) {
    auto* b = place<fw::DesktopButton>(this, QStringLiteral("btnClose"), left, 258, 80, 22);
    b->TabIndex(tabIndex);
    b->Caption(caption);
    b->Default(false);
    b->Cancel(false);
    lock(b, false, false, true, true);
    btnClose_[size_t(i)] = b;
    b->Pressed = [this, i] { btnClosePressed(i); };
  };
  auto makeCaption = [&](const QString& name, int top, const QString& text, int tabIndex) {
    auto* l = place<fw::DesktopLabel>(this, name, 391, top, 73, 20);
    l->TabIndex(tabIndex);
    l->Text(text);
    l->TextColor(black);
    lock(l, true, true, false, false);
    return l;
  };
  auto makeLabel = [&](int i, int top, int tabIndex) {
    auto* l = place<fw::DesktopLabel>(this, QStringLiteral("colorLabel"), 579, top, 41, 20);
    l->TabIndex(tabIndex);
    l->TextColor(black);
    l->Text(QStringLiteral("0"));
    lock(l, true, true, true, false);
    colorLabel_[size_t(i)] = l;
    l->Opening = [this, i] { colorLabelOpening(i); };
    l->MouseDown = [this, i](double, double) { return colorLabelMouseDown(i); };
    l->MouseUp = [this, i](double, double) { colorLabelMouseUp(i); };
  };
  auto makeSlider = [&](int i, int top, fw::Color right, int tabIndex) {
    auto* s = place<KestovaGradientSlider>(this, QStringLiteral("colorSlider"), 469, top, 105, 16);
    s->TabIndex(tabIndex);
    s->ColorLeft(black);
    s->ColorRight(right);
    s->SliderColor(black);
    s->Value(0);
    s->Transparent(true);
    s->AllowFocus(false);
    lock(s, true, true, true, false);
    colorSlider_[size_t(i)] = s;
    s->ValueChange = [this, i](int64_t v) { colorSliderValueChange(i, v); };
    s->Opening = [this, i] { colorSliderOpening(i); };
  };

  // The tab indexes put the four edit fields together, right before the
  // pages: Tab from a value being typed goes on to the recent colours.
  makeField(3, 127, 29);
  // Top and tab index follow the channel: red 61 and 26, green 83 and 27, blue 105 and 28, alpha
  // 127 and 29. The order of the calls does not matter, since each field goes into its own slot.
  makeField(1, 83, 27);
  makeField(0, 61, 26);
  makeButton(1, 536, KestovaColorPickerStrings::ButtonCancel(), 1);
  makeButton(0, 444, KestovaColorPickerStrings::ButtonOK(), 2);
  staticText1_ = makeCaption(QStringLiteral("StaticText1"), 7, KestovaColorPickerStrings::LabelSelectedColor(), 4);
  staticText1_->Width(229);
  // This caption stands above the whole column, 391 to 620, so the narrow width and the locks from
  // makeCaption are replaced.
  lock(staticText1_, false, true, true, false);

  preview_ = place<KestovaColorPicker>(this, QStringLiteral("KestovaColorPicker1"), 391, 26, 229, 26);
  preview_->TabIndex(5);
  preview_->Brightness(150);
  preview_->ColorValue(black);
  preview_->InnerBorderColor(fw::Color::FromWord(0xFFFEFE));
  preview_->OuterBorderColor(black);
  preview_->RealTime(true);
  preview_->ShowGlare(false);
  preview_->ShowInnerBorder(true);
  preview_->ShowOuterBorder(true);
  preview_->Transparent(true);
  preview_->AllowFocus(false);
  lock(preview_, true, true, true, false);
  // From here on a change of the preview's colour writes to the labels, the hex field and the
  // sliders, which are made further down. Nothing in between may change that colour, or the
  // handler would follow null pointers.
  preview_->ColorChange = [this] { kestovaColorPicker1ColorChange(); };
  // A click on the preview would make the window edit itself and drop its
  // caller; the preview answers its own clicks.
  preview_->Click = [] { return true; };

  staticText2_ = makeCaption(QStringLiteral("StaticText2"), 61, KestovaColorPickerStrings::LabelRed(), 7);
  staticText3_ = makeCaption(QStringLiteral("StaticText3"), 83, KestovaColorPickerStrings::LabelGreen(), 9);
  staticText4_ = makeCaption(QStringLiteral("StaticText4"), 105, KestovaColorPickerStrings::LabelBlue(), 11);
  makeLabel(0, 61, 12);
  makeLabel(1, 83, 13);
  makeLabel(2, 105, 14);
  staticText5_ = makeCaption(QStringLiteral("StaticText5"), 218, KestovaColorPickerStrings::LabelHexValue(), 15);

  fldHex_ = place<fw::DesktopTextField>(this, QStringLiteral("fldHex"), 469, 216, 147, 22);
  fldHex_->TabIndex(16);
  fldHex_->BackgroundColor(fw::New<fw::ColorGroup>(white));
  fldHex_->TextColor(black);
  fldHex_->HasBorder(true);
  fldHex_->Text(QStringLiteral("#000000"));
  lock(fldHex_, true, true, true, false);
  fldHex_->FocusLost = [this] { fldHexFocusLost(); };

  makeSlider(0, 64, fw::Color::FromWord(0xFB0006), 20);
  makeSlider(1, 86, fw::Color::FromWord(0x22FF08), 21);
  makeSlider(2, 108, fw::Color::FromWord(0x0000FE), 22);
  label1_ = makeCaption(QStringLiteral("Label1"), 127, KestovaColorPickerStrings::LabelAlpha(), 23);
  makeLabel(3, 127, 24);
  // White is a placeholder for the right end; colorSliderOpening replaces it for this slider.
  makeSlider(3, 130, fw::Color::FromWord(0xFFFFFF), 25);
  makeField(2, 105, 28);

  pagePanel1_ = place<fw::DesktopPagePanel>(this, QStringLiteral("PagePanel1"), 12, 48, 367, 234);
  pagePanel1_->TabIndex(30);
  while (pagePanel1_->PanelCount() < kPageCount) pagePanel1_->AddPanel();
  // Page 0 agrees with the tab bar, which starts with tab 0 selected and raises no Changed for it.
  pagePanel1_->SelectedPanelIndex(0);
  lock(pagePanel1_, true, true, false, false);

  // Made without a parent because the page is its parent; passing the window here would add it
  // there as well. The rectangle repeats the panel's numbers, so the list fills the page.
  lstRecent_ = place<fw::DesktopListBox>(nullptr, QStringLiteral("lstRecent"), 12, 48, 367, 234);
  pagePanel1_->AddControlToPanel(0, lstRecent_);
  lstRecent_->ColumnCount(kCellsPerRow);
  lstRecent_->DefaultRowHeight(30);
  lstRecent_->HasHeader(false);
  lstRecent_->HasBorder(true);
  lstRecent_->HasVerticalScrollbar(true);
  lstRecent_->AllowAutoHideScrollbars(true);
  lstRecent_->HasHorizontalScrollbar(false);
  lstRecent_->RequiresSelection(false);
  lstRecent_->AllowFocusRing(false);
  lock(lstRecent_, true, true, true, true);
  lstRecent_->CellPressed = [this](int64_t row, int column, double, double) {
    return lstRecentCellPressed(row, column);
  };
  lstRecent_->PaintCellBackground = [this](fw::Graphics& g, int64_t row, int column) {
    return lstRecentPaintCellBackground(g, row, column);
  };

  // Generic because the two lists have different classes. Column 0 carries the colour as its cell
  // tag and column 1 the name; with a width and a row height of 30 the colour cell is square.
  auto makeList = [&](auto* list, const QString& name, int page) {
    list->Name(name);
    list->Left(12);
    list->Top(48);
    list->Width(367);
    list->Height(234);
    pagePanel1_->AddControlToPanel(page, list);
    list->BackgroundColor(fw::New<fw::ColorGroup>(white));
    list->AlternateRowColors(true);
    list->AutoHideScrollBars(true);
    list->ColumnCount(2);
    list->ColumnWidths(QStringLiteral("30"));
    list->DefaultRowHeight(30);
    list->HasHeading(false);
    list->HeaderHeight(28);
    list->Border(true);
    list->ScrollbarVertical(true);
    list->ScrollbarHorizontal(false);
    list->RequiresSelection(false);
    list->AllowFocus(false);
    lock(list, false, false, false, false);
    // The list is captured too, so that one pair of handlers can serve both lists and still read
    // the tags of the right one.
    list->CellBackgroundPaint = [this, list](fw::Graphics& g, int64_t row, int column) {
      return colorListCellBackgroundPaint(list, g, row, column);
    };
    list->CellClick = [this, list](int64_t row, int, double, double) { return colorListCellClick(list, row); };
  };
  namedList_ = new lstNamed_;
  makeList(namedList_, QStringLiteral("lstNamed"), 1);
  sysList_ = new lstSys_;
  makeList(sysList_, QStringLiteral("lstSys"), 2);

  gcwWheel_ = place<KestovaColorWheel>(nullptr, QStringLiteral("gcwWheel"), 12, 48, 367, 234);
  pagePanel1_->AddControlToPanel(3, gcwWheel_);
  gcwWheel_->Transparent(true);
  gcwWheel_->AllowFocus(false);
  lock(gcwWheel_, true, true, false, false);
  // Wheel and spectrum report to the preview and get nothing back: a colour chosen elsewhere does
  // not move them.
  gcwWheel_->Changed = [this](fw::Color c) { gcwWheelChanged(c); };

  spectrum_ = place<KestovaColorSpectrum>(nullptr, QStringLiteral("KestovaColorSpectrum1"), 12, 48, 367, 234);
  pagePanel1_->AddControlToPanel(4, spectrum_);
  spectrum_->Transparent(true);
  spectrum_->AllowFocus(false);
  lock(spectrum_, true, true, false, false);
  spectrum_->Changed = [this](fw::Color c) { kestovaColorSpectrum1Changed(c); };

  gtbMain_ = place<KestovaColorPickerTabBar>(this, QStringLiteral("gtbMain"), 12, 15, 367, 33);
  gtbMain_->TabIndex(33);
  gtbMain_->Transparent(true);
  gtbMain_->AllowFocus(false);
  lock(gtbMain_, true, true, false, false);
  gtbMain_->Changed = [this](int64_t index) { gtbMainChanged(index); };
}

// Takes any index and gives null outside 0 to 3. The handlers index the arrays directly instead,
// as they were bound to a valid slot.
fw::DesktopTextField* KestovaColorPickerWindow::colorField(int index) const {
  return index >= 0 && index < 4 ? colorField_[size_t(index)] : nullptr;
}

// There are two buttons, so 2 and above already give null here.
fw::DesktopButton* KestovaColorPickerWindow::btnClose(int index) const {
  return index >= 0 && index < 2 ? btnClose_[size_t(index)] : nullptr;
}

fw::DesktopLabel* KestovaColorPickerWindow::colorLabel(int index) const {
  return index >= 0 && index < 4 ? colorLabel_[size_t(index)] : nullptr;
}

KestovaGradientSlider* KestovaColorPickerWindow::colorSlider(int index) const {
  return index >= 0 && index < 4 ? colorSlider_[size_t(index)] : nullptr;
}

void KestovaColorPickerWindow::onOpening() {
  eventOpening();
  DesktopWindow::onOpening();
}

void KestovaColorPickerWindow::eventOpening() {
  LoadRecentColors();
  LoadNamedColors();
  LoadSystemColors();
}

// ---------------------------------------------------------------------------
// 3. Opening for a caller
// ---------------------------------------------------------------------------

void KestovaColorPickerWindow::ShowColorPicker(KestovaColorPicker* caller) {
  // Refused before anything changes, so a window that is already open keeps its present caller.
  if (!caller) throw fw::NilObjectException("The colour window was opened for no swatch.");
  // Must come before the preview gets its colour below. With the former caller still in place, and
  // that one in real-time mode, the change handler would write the new swatch's colour into it.
  caller_ = caller;
  // A real-time caller follows each change at once, so a single button shows: the right one, as
  // OK. Otherwise the left button is OK and the default, and the right one is Cancel.
  const bool realTime = caller->RealTime();
  fw::DesktopButton* left = btnClose_[0];
  fw::DesktopButton* right = btnClose_[1];
  // Every role of both buttons is set, so nothing of the other mode stays.
  left->Default(false);
  right->Default(false);
  left->Visible(!realTime);
  left->Cancel(realTime);
  left->Caption(realTime ? KestovaColorPickerStrings::ButtonCancel() : KestovaColorPickerStrings::ButtonOK());
  left->Default(!realTime);
  right->Visible(true);
  right->Cancel(!realTime);
  right->Caption(realTime ? KestovaColorPickerStrings::ButtonOK() : KestovaColorPickerStrings::ButtonCancel());
  right->Default(realTime);

  // Setting the preview is enough to fill the window: its change handler passes the colour on to
  // sliders, labels and hex field.
  preview_->ColorValue(caller->ColorValue());
  Show(caller->Window());
}

// The first test matters when there is no caller: without it a null swatch would equal a null
// caller_ and count as served.
bool KestovaColorPickerWindow::Serves(const KestovaColorPicker* swatch) const {
  return swatch && caller_.data() == swatch;
}

// ---------------------------------------------------------------------------
// 4. Following the colour and the editors
// ---------------------------------------------------------------------------

void KestovaColorPickerWindow::kestovaColorPicker1ColorChange() {
  // Every editor's change ends up here by way of the preview, which holds the current colour. The
  // channels are copied once, so the editors are written from one colour, whatever setting a
  // slider may set off.
  const fw::Color c = preview_->ColorValue();
  const int parts[4] = {c.Red(), c.Green(), c.Blue(), c.Alpha()};
  for (size_t i = 0; i < 4; ++i) colorSlider_[i]->Value(parts[i]);
  // Written after the sliders, because a slider's change handler writes its own label as well.
  for (size_t i = 0; i < 4; ++i) colorLabel_[i]->Text(QString::number(parts[i]));
  fldHex_->Text(KestovaColors::toHex(c));
  // Without real-time mode the caller stays untouched until OK. The flag stops a loop in which
  // setting the caller's colour leads back here; a nested call still updates the editors but does
  // not write to the caller again.
  if (caller_ && caller_->RealTime() && !isUpdating_) {
    // The rollback restores the flag however the block is left, also by an exception; otherwise
    // the caller would stop following for good.
    const QScopedValueRollback<bool> updating(isUpdating_, true);
    caller_->ColorValue(c);
  }
}

// The new colour is built from the positions of all four sliders, not from the preview plus the
// one that moved, so the other three must already show the current colour.
void KestovaColorPickerWindow::colorSliderValueChange(int index, int64_t value) {
  colorLabel_[size_t(index)]->Text(QString::number(value));
  preview_->ColorValue(fw::Color::RGB(int(colorSlider_[0]->Value()), int(colorSlider_[1]->Value()),
                                      int(colorSlider_[2]->Value()), int(colorSlider_[3]->Value())));
}

// A greater alpha means more transparent, with 0xFF in the top byte fully so. The slider therefore
// runs from opaque black at the left, where alpha is 0, to clear at the right.
void KestovaColorPickerWindow::colorSliderOpening(int index) {
  // The alpha slider runs to fully transparent.
  if (index == 3) colorSlider_[3]->ColorRight(fw::Color::FromWord(0xFF000000));
}

void KestovaColorPickerWindow::gcwWheelChanged(fw::Color color) { preview_->ColorValue(color); }

void KestovaColorPickerWindow::kestovaColorSpectrum1Changed(fw::Color color) { preview_->ColorValue(color); }

void KestovaColorPickerWindow::fldHexFocusLost() {
  QString digits = fldHex_->Text();
  // The sign is removed for the test alone, so a colour may be typed with or without it; FromHex
  // gets the text as typed.
  digits.remove(QLatin1Char('#'));
  // The length test also turns away an empty field, for which all_of below would be true. So #12F
  // and 12FF00 pass, while 12345 makes the field go back to the present colour.
  const bool lengthOk = digits.size() == 3 || digits.size() == 6 || digits.size() == 8;
  const bool hexOk = std::all_of(digits.begin(), digits.end(), [](QChar ch) { return isxdigit(ch.unicode()) && ch.unicode() < 128; });
  if (lengthOk && hexOk) {
    preview_->ColorValue(KestovaColors::FromHex(fldHex_->Text()));  // also unchanged text, again
  } else {
    // Text that is no colour would turn the colour (and a real-time caller)
    // black; the field shows the colour it still has instead.
    fldHex_->Text(KestovaColors::toHex(preview_->ColorValue()));
  }
}

void KestovaColorPickerWindow::gtbMainChanged(int64_t index) {
  // A release beside the tabs reports no page; the page stays.
  if (index >= 0 && index < kPageCount) pagePanel1_->SelectedPanelIndex(int(index));
}

// ---------------------------------------------------------------------------
// 5. Typing a channel value
// ---------------------------------------------------------------------------

void KestovaColorPickerWindow::colorLabelOpening(int index) {
  // The cursor is the one sign that the number can be clicked and typed over.
  colorLabel_[size_t(index)]->MouseCursor(fw::System::Cursors::IBeam());
}

// Takes the press; the change to the edit field waits for the release.
bool KestovaColorPickerWindow::colorLabelMouseDown(int) { return true; }

// The field gets the current number before it shows, and the selection comes last, so that typing
// replaces the number. If another channel was being typed, its field loses the focus here and its
// edit is dropped.
void KestovaColorPickerWindow::colorLabelMouseUp(int index) {
  fw::DesktopLabel* label = colorLabel_[size_t(index)];
  fw::DesktopTextField* field = colorField_[size_t(index)];
  label->Visible(false);
  field->Text(label->Text());
  field->Visible(true);
  field->SetFocus();
  field->SelectAll();
}

// 13 is Return and 27 is Escape; 3 counts as Return. True marks the key as handled, false leaves
// it to the field.
bool KestovaColorPickerWindow::colorFieldKeyDown(int index, const QString& key) {
  const int code = fw::Asc(key);
  if (code == 3 || code == 13) {
    CustomValCommit(index);
    return true;
  }
  if (code == 27) {
    CustomValCancel(index);
    return true;
  }
  return false;
}

// Leaving the field drops what was typed; a number is taken over by Return alone.
void KestovaColorPickerWindow::colorFieldFocusLost(int index) { CustomValCancel(index); }

// Changes nothing but visibility, so it does no harm when it runs twice for one edit, for instance
// if hiding the field makes it lose the focus.
void KestovaColorPickerWindow::CustomValCancel(int index) {
  if (index < 0 || index > 3) return;
  colorField_[size_t(index)]->Visible(false);
  colorLabel_[size_t(index)]->Visible(true);
}

void KestovaColorPickerWindow::CustomValCommit(int index) {
  // The edit ends whatever the text is. Hiding the field does not clear it, so the text can still
  // be read below.
  CustomValCancel(index);
  if (index < 0 || index > 3) return;
  const QString text = colorField_[size_t(index)]->Text();
  // With no number in the field the colour stays, and the label that has just come back still
  // shows the old value.
  if (text.isEmpty() || !fw::IsNumeric(fw::Variant(text))) return;
  // The other three channels come from the preview, so only the one typed changes.
  const fw::Color c = preview_->ColorValue();
  int parts[4] = {c.Red(), c.Green(), c.Blue(), c.Alpha()};
  // Truncated toward zero; Color::RGB brings it into 0-255.
  const double value = std::clamp(std::trunc(fw::Val(text)), -1.0e6, 1.0e6);
  // The clamp comes before the conversion because a double beyond the range of int has no defined
  // result: 3000000000 is cut to 1000000, which fits. 12.9 becomes 12.
  parts[index] = int(value);
  preview_->ColorValue(fw::Color::RGB(parts[0], parts[1], parts[2], parts[3]));
}

// ---------------------------------------------------------------------------
// 6. OK and Cancel
// ---------------------------------------------------------------------------

void KestovaColorPickerWindow::btnClosePressed(int index) {
  // Told apart by caption: the captions change places between the modes.
  const QString caption = btnClose_[size_t(index)]->Caption();
  // ShowColorPicker takes the captions from the same two functions, so the comparison holds as
  // long as OK and Cancel have different texts.
  if (caption.compare(KestovaColorPickerStrings::ButtonOK(), Qt::CaseInsensitive) == 0) {
    // The new colour goes in front before the doubles are removed, since the first copy is the one
    // kept. Choosing B from A, B, C gives B, A, B, C and then B, A, C.
    recentColors_.prepend(preview_->HexValue());
    KillDupesRecent();
    // The caller gets its colour whatever becomes of the file.
    if (caller_) caller_->ColorValue(preview_->ColorValue());
    Hide();
    // LoadColors adds rows and counts them from 0, so the old ones must go first.
    lstRecent_->RemoveAllRows();
    LoadColors();
    // A failed save is logged and ends there: the caller has its colour and the list in memory
    // already holds the new entry.
    try {
      SaveRecentColors();
    } catch (const std::exception& e) {
      fw::System::DebugLog(QStringLiteral("Recent colours not saved: ") + QString::fromUtf8(e.what()));
    }
  } else if (caption.compare(KestovaColorPickerStrings::ButtonCancel(), Qt::CaseInsensitive) == 0) {
    // There is nothing to take back: outside real-time mode the caller has not been written to.
    Hide();
  }
}

// ---------------------------------------------------------------------------
// 7. Recent colours
// ---------------------------------------------------------------------------

namespace {

// Turns a missing folder into an exception, so both users can call methods on the result without a
// test of their own.
fw::Ref<fw::FolderItem> applicationData() {
  fw::Ref<fw::FolderItem> folder = fw::SpecialFolder::ApplicationData();
  if (!folder) throw fw::NilObjectException("There is no application-data folder.");
  return folder;
}

}  // namespace

// With a missing, unreadable or empty file the method leaves recentColors_ as it is and adds no
// rows.
void KestovaColorPickerWindow::LoadRecentColors() {
  const fw::Ref<fw::FolderItem> file = applicationData()->Child(RecentColorsFileName());
  QString text;
  if (file && file->Exists()) {
    try {
      fw::Ref<fw::TextInputStream> in = fw::TextInputStream::Open(file);
      text = in->ReadAll();
      // A failure to close has its own handler; if it reached the outer one, the text already read
      // would be thrown away.
      try {
        in->Close();
      } catch (const fw::RuntimeException&) {
        // what was read stays
      }
    } catch (const fw::RuntimeException&) {
      text.clear();  // an unreadable file reads as no recent colours
    }
  }
  if (text.isEmpty()) return;
  // The pair goes first, or the second replacement would make two line ends out of it.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  // A line end after the last entry leaves an empty text at the end of the list, which LoadColors
  // removes before it fills the cells.
  recentColors_ = text.split(QLatin1Char('\n'));
  LoadColors();
}

// Expects a list without rows, because the row of an entry is worked out from its position alone.
void KestovaColorPickerWindow::LoadColors() {
  RemoveNil();
  // Rows are added as entries need them: no trailing row of empty cells.
  for (qsizetype k = 0; k < recentColors_.size(); ++k) {
    // A row is added at entries 0, 9, 18 and so on: ten colours make two rows, with the tenth at
    // row 1, column 0.
    if (k % kCellsPerRow == 0) lstRecent_->AddRow(QStringList{QString()});
    // The text is kept as a tag for the paint and press handlers, so the list does not draw it.
    // Cells after the last entry have no text in their tag, which both handlers take as no colour.
    lstRecent_->CellTagAt(k / kCellsPerRow, int(k % kCellsPerRow), fw::Variant(recentColors_[k]));
  }
}

// A null QString equals an empty one, so this removes both kinds.
void KestovaColorPickerWindow::RemoveNil() { recentColors_.removeAll(QString()); }

void KestovaColorPickerWindow::KillDupesRecent() {
  // One pass with a set of the texts seen, the newest copy kept.
  QSet<QString> seen;
  seen.reserve(recentColors_.size());
  QStringList kept;
  kept.reserve(recentColors_.size());
  for (const QString& entry : std::as_const(recentColors_)) {
    // Upper and lower case count as the same colour, but the entry keeps its own spelling: #ff0000
    // after #FF0000 is dropped.
    if (!seen.contains(entry.toLower())) {
      seen.insert(entry.toLower());
      kept.append(entry);
    }
  }
  recentColors_ = kept;
}

void KestovaColorPickerWindow::SaveRecentColors() {
  RemoveNil();
  const fw::Ref<fw::FolderItem> folder = applicationData();
  if (!folder->Exists()) folder->CreateFolder();
  const fw::Ref<fw::FolderItem> file = folder->Child(RecentColorsFileName());
  if (!file) return;
  fw::Ref<fw::TextOutputStream> out = fw::TextOutputStream::CreateAtomic(file);
  // The rule of KillDupesRecent once more, so the file holds no doubles even if the caller has not
  // run it. Doubles are skipped in writing and stay in the list.
  QSet<QString> seen;
  seen.reserve(recentColors_.size());
  for (const QString& entry : std::as_const(recentColors_)) {
    const QString key = entry.toLower();
    if (seen.contains(key)) continue;
    seen.insert(key);
    // One entry to a line, newest first, which is the form LoadRecentColors splits again.
    out->WriteLine(entry);
  }
  out->Close();
}

// Reads pairs of hex digits at positions 1, 3, 5 and 7, as red, green, blue and alpha. The first
// character is skipped unseen, so the text must start with its sign. #FF8000 gives 255, 128, 0,
// and having no fourth pair, alpha 0, which is opaque. Three-digit texts are not widened here.
fw::Color KestovaColorPickerWindow::HexToRGB(const QString& text) {
  int parts[4] = {0, 0, 0, 0};
  for (int i = 0; i < 4; ++i) {
    parts[i] = int(fw::Val(QStringLiteral("&H") + text.mid(1 + 2 * i, 2)));
  }
  return fw::Color::RGB(parts[0], parts[1], parts[2], parts[3]);
}

void KestovaColorPickerWindow::DrawGrid(fw::Graphics& g, double left) {
  const double W = g.Width();
  const double H = g.Height();
  g.DrawingColor(fw::Color::RGB(255, 255, 255));
  g.FillRectangle(left, 0, W - left, H);
  g.DrawingColor(fw::Color::FromWord(0x808080));
  // Squares 5 points wide (g is in points), the top-left one white.
  constexpr double s = 5;
  int column = 0;
  for (double x = left; x <= W + s; x += s, ++column) {
    int row = 0;
    for (double y = 0; y <= H + s; y += s, ++row) {
      // The white fill has already made the even squares, so the odd ones are all that is drawn.
      if ((column + row) % 2 == 1) g.FillRectangle(x, y, s, s);
    }
  }
}

void KestovaColorPickerWindow::DrawColorCell(fw::Graphics& g, fw::Color color) {
  // The grid goes under the colour: it shows through where the colour is transparent, and an
  // opaque one covers it.
  DrawGrid(g, 0);
  const double W = g.Width();
  const double H = g.Height();
  g.DrawingColor(color);
  g.FillRectangle(0, 0, W, H);
  // Dark lines along the right and bottom edges part neighbouring cells. They come after the fill,
  // which would cover them.
  g.DrawingColor(KestovaColors::SystemAware::BevelDark());
  g.DrawLine(W - 1, 0, W - 1, H);
  g.DrawLine(0, H - 1, W - 1, H - 1);
}

bool KestovaColorPickerWindow::lstRecentPaintCellBackground(fw::Graphics& g, int64_t row, int column) {
  if (row > lstRecent_->LastRowIndex()) return true;  // below the rows: nothing
  const QString text = lstRecent_->CellTagAt(row, column).StringValue();
  // An empty cell gets no grid and no edges, so the end of the last row looks unused.
  if (!text.isEmpty()) DrawColorCell(g, HexToRGB(text));
  if (row == selRow_ && column == selColumn_) {
    g.DrawingColor(KestovaColors::ComplementReadable(HexToRGB(text)));
    g.PenSize(1);
    // The frame stays clear of the dark edges: in a cell 30 high it starts at 1 and is 27 high,
    // while the bottom line lies at 29.
    g.DrawRectangle(1, 1, g.Width() - 3, g.Height() - 3);
  }
  return true;
}

bool KestovaColorPickerWindow::lstRecentCellPressed(int64_t row, int column) {
  if (row < 0 || row > lstRecent_->LastRowIndex()) return false;
  const QString text = lstRecent_->CellTagAt(row, column).StringValue();
  if (text.isEmpty()) return false;  // an empty cell holds no colour
  // The old position is kept so that both cells can be repainted, one to lose its frame and one to
  // get it.
  const int64_t oldRow = selRow_;
  const int oldColumn = selColumn_;
  selRow_ = row;
  selColumn_ = column;
  // OK fills the list afresh, so the row selected earlier may no longer exist; it is checked
  // before it is refreshed.
  if (oldRow >= 0 && oldRow <= lstRecent_->LastRowIndex()) lstRecent_->RefreshCell(oldRow, oldColumn);
  lstRecent_->RefreshCell(row, column);
  preview_->ColorValue(HexToRGB(text));
  return false;
}

// ---------------------------------------------------------------------------
// 8. Named and system colours
// ---------------------------------------------------------------------------

QString KestovaColorPickerWindow::SystemCaption(const QString& key) {
  fw::RegEx words;
  // Matches a capital, plus further capitals as long as no other kind of character follows them;
  // each match gets a space in front. BevelDark becomes Bevel Dark, and RGBColor becomes RGB
  // Color, since the C before a small letter starts a new word. (?-i) keeps small letters from
  // matching as capitals.
  words.SearchPattern(QStringLiteral("(?-i)[A-Z](?:[A-Z](?![^A-Z]))*"));
  words.ReplacementPattern(QStringLiteral(" $&"));
  words.ReplaceAllMatches(true);
  // A key that starts with a capital also gets a space at the very front, which trimmed() takes
  // off.
  return words.Replace(key).trimmed();
}

void KestovaColorPickerWindow::LoadNamedColors() {
  const fw::Ref<fw::Dictionary> colors = KestovaColors::Named::toDictionary();
  for (int i = 0; i < colors->KeyCount(); ++i) {
    const fw::Variant key = colors->Key(i);
    // The row is added first because LastIndex then points at it for the tag and the name.
    namedList_->AddRow(QStringList{QString()});
    namedList_->CellTag(namedList_->LastIndex(), 0, fw::Variant(colors->Value(key).ColorValue()));
    namedList_->Cell(namedList_->LastIndex(), 1, key.StringValue());
  }
}

void KestovaColorPickerWindow::LoadSystemColors() {
  const fw::Ref<fw::Dictionary> colors = KestovaColors::SystemAware::toDictionary();
  for (int i = 0; i < colors->KeyCount(); ++i) {
    const fw::Variant key = colors->Key(i);
    sysList_->AddRow(QStringList{QString()});
    sysList_->CellTag(sysList_->LastIndex(), 0, fw::Variant(colors->Value(key).ColorValue()));
    // The spaced caption is for display; a click takes the colour from the tag and does not need
    // the key again.
    sysList_->Cell(sysList_->LastIndex(), 1, SystemCaption(key.StringValue()));
  }
}

bool KestovaColorPickerWindow::colorListCellBackgroundPaint(KestovaListbox* list, fw::Graphics& g, int64_t row,
                                                            int column) {
  // False leaves column 1, with the name, and the area below the rows to the list's own painting.
  if (row < 0 || row >= list->ListCount() || column != 0) return false;
  DrawColorCell(g, list->CellTag(row, 0).ColorValue());
  return true;
}

// The column does not count, so a click on the name chooses the colour as well. A click outside
// the rows leaves the colour alone.
bool KestovaColorPickerWindow::colorListCellClick(KestovaListbox* list, int64_t row) {
  if (row >= 0 && row < list->ListCount()) preview_->ColorValue(list->CellTag(row, 0).ColorValue());
  return false;
}
