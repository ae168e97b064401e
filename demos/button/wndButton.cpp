// The button demonstration window: its design and the creation of its 90
// controls. The handlers are in wndButtonHandlers.cpp.
//
//   1. Design tables (swatch rows, toolbar frames)
//   2. Window and creation helpers
//   3. Controls 1-30: demonstrated button, tab panel, General/Text/Colors
//   4. Controls 31-60: Colors page end, Toolbars frames 1-7
//   5. Controls 61-90: Toolbars end, Groupable Styles, log, default/cancel

#include "demos/button/wndButton.h"

#include "app/shell/ProjectPictures.h"
#include "controls/button/KestovaButton.h"
#include "controls/colorpicker/KestovaColorPicker.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopGroupBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopTabPanel.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/Place.h"

#include <utility>

using fw::Locks;

// ---------------------------------------------------------------------------
// 1. Design tables
// ---------------------------------------------------------------------------

namespace {

// Page numbers count from 1 and follow the order of the captions in the tab panel's TabDefinition;
// onPage turns them into panel indexes from 0. A page moved in one place has to move in the other.
constexpr int kGeneral = 1, kText = 2, kColors = 3, kToolbars = 4, kGroupable = 5;

const fw::Color kBlack = fw::Color::RGB(0, 0, 0);
const fw::Color kWhite = fw::Color::RGB(255, 255, 255);

// Makes a new group on each call, so two controls given the same colour here do not share one
// group object.
fw::Ref<fw::ColorGroup> colourGroup(fw::Color colour) { return fw::New<fw::ColorGroup>(colour); }

// The Colors page: one row per swatch, 25 apart from the top at 90.
using SwatchHandler = void (wndButton::*)(KestovaColorPicker*);
// One row by its control names and caption. Position, Tab index, handlers and storage slot are not
// listed, because addSwatchRow derives them from the row's index.
struct SwatchRow {
  const char* swatch;
  const char* label;
  const char* text;
};
// The order is shared with the two handler tables in addSwatchRow: row 3 is cpTextN here and
// cpTextN's handlers there. A row moved or inserted here needs the same change in both, or a
// swatch would call another one's handlers.
constexpr SwatchRow kSwatchRows[9] = {
    {"cpBG", "StaticText5", "BackColor:"},
    {"cgBGOver", "StaticText6", "BackColorOver:"},
    {"cpBGDown", "StaticText7", "BackColorDown:"},
    {"cpTextN", "StaticText8", "TextColorNormal:"},
    {"cpTextO", "StaticText9", "TextColorOver:"},
    {"cpTextD", "StaticText10", "TextColorDown:"},
    {"cpTextDis", "StaticText11", "TextColorDisabled:"},
    {"cpBorderL", "StaticText12", "BorderColorLight:"},
    {"cpBorderD", "StaticText13", "BorderColorDark:"},
};
// Swatches are 22 high, so a step of 25 leaves 3 between them. The last row, index 8, starts at 90
// + 25 * 8 = 290.
constexpr int kSwatchTop = 90, kSwatchStep = 25;
// Row by row the swatch, then its label, in the Tab order of the page.
constexpr int kFirstSwatchTabIndex = 19;

// The preset buttons' pictures: open, cut, save.
enum Pictures { kOpen = 0, kCut = 1, kSave = 2 };

// The Toolbars page: three rows of three frames, each three 28-point
// buttons touching, 6 in from the frame's sides. In a frame the buttons
// are numbered left to right; `leftFirst` false creates them right to left.
struct ToolbarFrame {
  const char* caption;
  // Window coordinates, as are those of the buttons inside: a button's left is computed from the
  // frame's left and not from 0.
  int left, top, height;
  // Shared by the frame's three buttons; addPreset casts it to KestovaButton::Styles.
  int64_t style;
  int firstNumber;  // the left button's number
  // Besides the creation order this sets the Tab order within the frame, since a button's index is
  // its turn in the creation loop. It is read for frames 1 to 6 only; the loop for 7 to 9 runs
  // left to right.
  bool leftFirst;
};
// First numbers rise by three, from 2 to 26, so the nine frames use the numbers 2 to 28 once each.
// Number 1 is the large demonstrated button, and the Groupable Styles page goes on from 29.
constexpr ToolbarFrame kToolbarFrames[9] = {
    {"Office XP", 86, 124, 60, 6, 2, true},         {"3D Hover", 191, 124, 60, 8, 5, false},
    {"Faded", 295, 124, 60, 9, 8, false},           {"Office 2003", 86, 189, 60, 19, 11, true},
    {"Sleek", 191, 189, 63, 20, 14, false},         {"Pro Out Bevel", 295, 189, 60, 37, 17, false},
    {"Glowing Tool", 86, 256, 60, 38, 20, true},    {"LongView Quint", 191, 256, 60, 48, 23, true},
    {"Soft Bevel XP", 295, 256, 60, 52, 26, true},
};
// Three buttons of 28 and a margin of 6 on both sides: 6 + 84 + 6 = 96.
constexpr int kToolbarWidth = 96;
// The frames of both button pages follow one another in the Tab order.
constexpr int kFirstFrameTabIndex = 39;
// Used both as the button's size and as the step from one button to the next, which is what makes
// neighbours touch.
constexpr int kPresetSide = 28;
// The buttons' top in each row of frames.
int toolbarButtonTop(const ToolbarFrame& f) { return f.top == 124 ? 149 : f.top == 189 ? 214 : 280; }

}  // namespace

// ---------------------------------------------------------------------------
// 2. Window and creation helpers
// ---------------------------------------------------------------------------

wndButton::wndButton(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  // The size comes first because the controls are placed at coordinates meant for a window of the
  // design size, some of them locked to its edges.
  Layout();
  CreateControls();
}

wndButton::~wndButton() = default;

void wndButton::Layout() {
  // Kept for the owner: the window shows the system's background.
  BackgroundColor(colourGroup(fw::Color::RGB(192, 192, 192)));
  Width(kDesignWidth);
  Height(kDesignHeight);
  MinimumWidth(64);
  MinimumHeight(64);
  MaximumWidth(32000);
  MaximumHeight(32000);
  Type(Types::Document);
  HasCloseButton(true);
  HasMaximizeButton(true);
  HasMinimizeButton(true);
  HasTitleBar(true);
  Resizeable(true);
  DefaultLocation(Locations::MainScreen);
  HasBackgroundColor(false);
}

// The order matters. The first run makes the tab panel that the page helpers add to, the second
// makes frame 7, which the third fills, and the third ends by giving Tab indexes to controls from
// the earlier runs.
void wndButton::CreateControls() {
  CreateControls0();
  CreateControls1();
  CreateControls2();
}

// Maps a button's number to its slot: 2 is slot 0 and 34 is slot 32. Other numbers give null,
// among them 1, because the demonstrated button is kept in kestovaButton1_.
KestovaButton* wndButton::PresetButton(int number) const {
  if (number < 2 || number > 34) return nullptr;
  return presets_[size_t(number - 2)];
}

// Adds the control to a page and returns it with its own type, so callers can store it in the same
// statement. The tab panel and the page must exist already; page 1 is panel 0.
template <typename T>
T* wndButton::onPage(int page, T* control) {
  tabPanel1_->AddControlToPanel(page - 1, control);
  return control;
}

// Labels get a fixed height of 20 and stay on one line. Their Tab index is left to the caller.
fw::DesktopLabel* wndButton::addLabel(const QString& name, int page, int left, int top, int width,
                                      const QString& text) {
  auto* label = fw::Place(new fw::DesktopLabel, name, left, top, width, 20);
  // One colour for the light and the dark appearance: black on the page.
  label->TextColor(colourGroup(kBlack));
  label->Text(text);
  label->Multiline(false);
  label->Selectable(false);
  return onPage(page, label);
}

// Sets no tick of its own. The caller connects ValueChanged afterwards, so nothing done here
// reaches a handler.
fw::DesktopCheckBox* wndButton::addCheckBox(const QString& name, int page, int left, int top, int width,
                                            const QString& caption) {
  auto* box = fw::Place(new fw::DesktopCheckBox(caption), name, left, top, width, 20);
  return onPage(page, box);
}

// `rows` holds one entry per line. With rows given, the menu starts on the first one, and as the
// caller connects SelectionChanged later, that choice is not reported.
fw::DesktopPopupMenu* wndButton::addMenu(const QString& name, int page, int left, int top, int width,
                                         const QString& rows) {
  auto* menu = fw::Place(new fw::DesktopPopupMenu, name, left, top, width, 20);
  // An empty string leaves the menu without rows or selection, as for pmStyle.
  if (!rows.isEmpty()) {
    menu->InitialValue(rows);
    menu->SelectedRowIndex(0);
  }
  return onPage(page, menu);
}

// Makes either half of a row or both: an empty name skips that half. Row 6 needs this, as its
// swatch and its label are made in different runs. Row 6 sits at top 90 + 25 * 6 = 240, with Tab
// index 31 for the swatch and 32 for the label.
void wndButton::addSwatchRow(size_t row, const QString& swatchName, const QString& labelName, const QString& text) {
  const int top = kSwatchTop + kSwatchStep * int(row);
  if (!swatchName.isEmpty()) {
    auto* swatch = fw::Place(new KestovaColorPicker, swatchName, 281, top, 22, 22);
    swatch->AllowFocus(false);
    swatch->AllowTabs(false);
    swatch->Brightness(150);
    // The starting colour is set before ColorChange is connected, so it does not reach the
    // handler.
    swatch->ColorValue(kBlack);
    swatch->InnerBorderColor(kWhite);
    swatch->OuterBorderColor(kBlack);
    swatch->ShowInnerBorder(false);
    swatch->ShowOuterBorder(false);
    swatch->ShowGlare(false);
    swatch->RealTime(true);
    swatch->Transparent(true);
    // Each row takes two indexes, swatch first, so the nine rows fill 19 to 36.
    swatch->TabIndex(kFirstSwatchTabIndex + 2 * int(row));
    swatches_[row] = onPage(kColors, swatch);
    // Indexed by row, in the order of kSwatchRows.
    static constexpr SwatchHandler kChange[9] = {
        &wndButton::cpBGColorChange,    &wndButton::cgBGOverColorChange,  &wndButton::cpBGDownColorChange,
        &wndButton::cpTextNColorChange, &wndButton::cpTextOColorChange,   &wndButton::cpTextDColorChange,
        &wndButton::cpTextDisColorChange, &wndButton::cpBorderLColorChange, &wndButton::cpBorderDColorChange};
    static constexpr SwatchHandler kOpening[9] = {
        &wndButton::cpBGOpening,    &wndButton::cgBGOverOpening,  &wndButton::cpBGDownOpening,
        &wndButton::cpTextNOpening, &wndButton::cpTextOOpening,   &wndButton::cpTextDOpening,
        &wndButton::cpTextDisOpening, &wndButton::cpBorderLOpening, &wndButton::cpBorderDOpening};
    // The handler is looked up once, at creation, and kept in the closure; later calls do not
    // depend on the row any more.
    swatch->ColorChange = [this, swatch, h = kChange[row]] { (this->*h)(swatch); };
    swatch->Opening = [this, swatch, h = kOpening[row]] { (this->*h)(swatch); };
  }
  if (!labelName.isEmpty()) {
    swatchLabels_[row] = addLabel(labelName, kColors, 147, top, 122, text);
    swatchLabels_[row]->TabIndex(kFirstSwatchTabIndex + 2 * int(row) + 1);
  }
}

// The number settles three things: the name, the slot (number - 1) and the Tab index, which runs
// from 39 for frame 1 to 49 for frame 11.
fw::DesktopGroupBox* wndButton::addGroupBox(int number, int page, int left, int top, int height,
                                            const QString& caption) {
  // Frames 10 and 11 keep 11 on both sides of their three buttons instead of 6: 11 + 84 + 11 =
  // 106.
  const int width = number <= 9 ? kToolbarWidth : 106;
  auto* box = fw::Place(new fw::DesktopGroupBox(caption), QStringLiteral("GroupBox%1").arg(number), left, top,
                        width, height);
  box->TabIndex(kFirstFrameTabIndex + number - 1);
  groupBoxes_[size_t(number - 1)] = onPage(page, box);
  return box;
}

// Covers the four states, each with a picture for normal and one for double resolution. A state
// added to the button would need its pair here too.
void wndButton::setStatePictures(KestovaButton& button, const fw::Ref<fw::Picture>& picture,
                                 const fw::Ref<fw::Picture>& picture2x) {
  button.PictureDisabled(picture);
  button.PictureDisabled2X(picture2x);
  button.PictureDown(picture);
  button.PictureDown2X(picture2x);
  button.PictureNormal(picture);
  button.PictureNormal2X(picture2x);
  button.PictureOver(picture);
  button.PictureOver2X(picture2x);
}

// Makes one 28-point button inside `frame` and files it for PresetButton. `number` must lie in 2
// to 34 and `picture` in 0 to 2, because both index arrays without a check. The Tab index is left
// to the caller, which is why the button is returned.
KestovaButton* wndButton::addPreset(int number, fw::DesktopGroupBox* frame, int left, int top, int64_t style,
                                    int picture) {
  using PictureFn = ProjectPictures::PictureRef (*)();
  // Both tables follow the Pictures enum: open, cut, save.
  static constexpr PictureFn k1x[3] = {&ProjectPictures::open, &ProjectPictures::cut, &ProjectPictures::save};
  static constexpr PictureFn k2x[3] = {&ProjectPictures::open2x, &ProjectPictures::cut2x, &ProjectPictures::save2x};
  auto* b = new KestovaButton;
  // The same picture in every state; the state shows in the style's drawing.
  setStatePictures(*b, k1x[picture](), k2x[picture]());
  fw::Place(b, QStringLiteral("KestovaButton%1").arg(number), left, top, kPresetSide, kPresetSide);
  b->Style(KestovaButton::Styles(style));
  b->ShowFocusRect(true);
  b->UseSystemColors(true);
  b->Transparent(true);
  b->AllowFocus(false);
  b->AllowTabs(false);
  b->FontName(QStringLiteral("System"));
  frame->AddControl(b);
  // The same offset of 2 as in PresetButton; the two must change together.
  presets_[size_t(number - 2)] = b;
  return b;
}

// ---------------------------------------------------------------------------
// 3. Controls 1-30
// ---------------------------------------------------------------------------

void wndButton::CreateControls0() {
  {
    // The large button that the General, Text and Colors pages are there to demonstrate. It starts
    // with the cut picture in all four states.
    auto* b = new KestovaButton;
    setStatePictures(*b, ProjectPictures::cut(), ProjectPictures::cut2x());
    fw::Place(b, QStringLiteral("KestovaButton1"), 181, 10, 175, 43, Locks::All);
    b->Text(QStringLiteral("&Kestova&Button\nRocks!"));
    b->Style(KestovaButton::Styles::Windows32Bit);
    b->UseSystemColors(true);
    b->Transparent(true);
    b->AllowFocus(false);
    b->AllowTabs(false);
    b->FontName(QStringLiteral("System"));
    AddControl(b);
    kestovaButton1_ = b;
    // Connected after the setup above, so none of those calls reaches a handler.
    b->Action = [this, b](int64_t button, int64_t x, int64_t y) { kestovaButton1Action(b, button, x, y); };
    b->MouseEnter = [this, b] { kestovaButton1MouseEnter(b); };
    b->MouseExit = [this, b] { kestovaButton1MouseExit(b); };
    b->FocusLost = [this, b] { kestovaButton1FocusLost(b); };
    b->DropDownClick = [this, b] { kestovaButton1DropDownClick(b); };
  }

  // Locked to the bottom but not to the top, so in a taller window the panel keeps its height and
  // moves down. The extra height goes to the buttons above, which are locked on all sides.
  tabPanel1_ = fw::Place(new fw::DesktopTabPanel, QStringLiteral("TabPanel1"), 14, 55, 509, 291,
                         Locks::Left | Locks::Right | Locks::Bottom);
  // Must come before the first control is added to a page, since the five captions create the
  // pages. They stand in the order of kGeneral to kGroupable.
  tabPanel1_->TabDefinition(QStringLiteral("General\nText\nColors\nToolbars\nGroupable Styles"));
  AddControl(tabPanel1_);

  chkFocusRect_ = addCheckBox(QStringLiteral("chkFocusRect"), kGeneral, 156, 169, 193, QStringLiteral("Show Focus Rect"));
  chkFocusRect_->ValueChanged = [this] { chkFocusRectValueChanged(chkFocusRect_); };
  chkEnable_ = addCheckBox(QStringLiteral("chkEnable"), kGeneral, 156, 190, 193, QStringLiteral("Enabled"));
  chkEnable_->ValueChanged = [this] { chkEnableValueChanged(chkEnable_); };
  chkBehavior_ =
      addCheckBox(QStringLiteral("chkBehavior"), kGeneral, 156, 212, 191, QStringLiteral("CheckBox Behavior"));
  chkBehavior_->ValueChanged = [this] { chkBehaviorValueChanged(chkBehavior_); };
  // Indented under "CheckBox Behavior", to which it belongs.
  chkValue_ = addCheckBox(QStringLiteral("chkValue"), kGeneral, 180, 235, 100, QStringLiteral("Value"));
  chkValue_->ValueChanged = [this] { chkValueValueChanged(chkValue_); };
  chkColors_ = addCheckBox(QStringLiteral("chkColors"), kGeneral, 156, 148, 193, QStringLiteral("Use System Colors"));
  chkColors_->ValueChanged = [this] { chkColorsValueChanged(chkColors_); };
  // Filled when the window opens.
  pmStyle_ = addMenu(QStringLiteral("pmStyle"), kGeneral, 166, 121, 259, QString());
  pmStyle_->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>& item) {
    pmStyleSelectionChanged(pmStyle_, item);
  };

  staticText1_ = addLabel(QStringLiteral("StaticText1"), kText, 59, 160, 67, QStringLiteral("Face:"));
  // The installed fonts follow "System" when the window opens.
  pmFont_ = addMenu(QStringLiteral("pmFont"), kText, 138, 160, 173, QStringLiteral("System"));
  pmFont_->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>& item) {
    pmFontSelectionChanged(pmFont_, item);
  };
  staticText2_ = addLabel(QStringLiteral("StaticText2"), kText, 59, 192, 67, QStringLiteral("Size:"));
  {
    // The "0" is written before TextChanged is connected, so the starting text is not taken for an
    // edit.
    auto* field = fw::Place(new fw::DesktopTextField, QStringLiteral("fldSize"), 138, 190, 45, 22);
    field->BackgroundColor(colourGroup(kWhite));
    field->TextColor(colourGroup(kBlack));
    field->Text(QStringLiteral("0"));
    field->HasBorder(true);
    fldSize_ = onPage(kText, field);
    field->TextChanged = [this] { fldSizeTextChanged(fldSize_); };
  }
  // Each caption in the style its box switches, ticked or not.
  chkBold_ = addCheckBox(QStringLiteral("chkBold"), kText, 138, 221, 100, QStringLiteral("Bold"));
  chkBold_->Bold(true);
  chkBold_->ValueChanged = [this] { chkBoldValueChanged(chkBold_); };
  chkItalic_ = addCheckBox(QStringLiteral("chkItalic"), kText, 138, 244, 100, QStringLiteral("Italic"));
  chkItalic_->Italic(true);
  chkItalic_->ValueChanged = [this] { chkItalicValueChanged(chkItalic_); };
  chkUnderline_ = addCheckBox(QStringLiteral("chkUnderline"), kText, 138, 267, 100, QStringLiteral("Underline"));
  chkUnderline_->Underline(true);
  chkUnderline_->ValueChanged = [this] { chkUnderlineValueChanged(chkUnderline_); };

  staticText3_ = addLabel(QStringLiteral("StaticText3"), kGeneral, 61, 288, 100, QStringLiteral("Text Position:"));
  // The number in each caption equals its row index, so the menu starts on "0 - Center".
  pmTextPos_ = addMenu(QStringLiteral("pmTextPos"), kGeneral, 166, 288, 149,
                       QStringLiteral("0 - Center\n1 - Left\n2 - Right"));
  pmTextPos_->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>& item) {
    pmTextPosSelectionChanged(pmTextPos_, item);
  };

  // Colors page, rows 1 to 7 (the label of row 7 starts the next run).
  for (size_t row = 0; row < 6; ++row)
    addSwatchRow(row, QLatin1String(kSwatchRows[row].swatch), QLatin1String(kSwatchRows[row].label),
                 QLatin1String(kSwatchRows[row].text));
  // The 30th control: 17 before the rows, 12 from the six full rows, then this swatch. Its label
  // opens the next run.
  addSwatchRow(6, QLatin1String(kSwatchRows[6].swatch), QString(), QString());
}

// ---------------------------------------------------------------------------
// 4. Controls 31-60
// ---------------------------------------------------------------------------

void wndButton::CreateControls1() {
  // The other half of row 6. The same row index puts it beside its swatch, at top 240.
  addSwatchRow(6, QString(), QLatin1String(kSwatchRows[6].label), QLatin1String(kSwatchRows[6].text));
  for (size_t row = 7; row < 9; ++row)
    addSwatchRow(row, QLatin1String(kSwatchRows[row].swatch), QLatin1String(kSwatchRows[row].label),
                 QLatin1String(kSwatchRows[row].text));

  // Toolbars page, frames 1 to 6 with their buttons, then frame 7 (its
  // buttons start the next run).
  for (int box = 1; box <= 7; ++box) {
    // Frames are numbered from 1 and the table from 0.
    const ToolbarFrame& f = kToolbarFrames[box - 1];
    fw::DesktopGroupBox* frame =
        addGroupBox(box, kToolbars, f.left, f.top, f.height, QString::fromUtf8(f.caption));
    // Frame 7 is left empty here; CreateControls2 finds it again in groupBoxes_[6].
    if (box == 7) break;
    // `i` is the turn in which a button is made and `place` its position from the left. In "3D
    // Hover" turn 0 has place 2: number 5 + 2 = 7, left 191 + 6 + 56 = 253, the save picture and
    // Tab index 0. Number, position and picture follow the place, so a frame looks the same
    // whichever side is made first.
    for (int i = 0; i < 3; ++i) {
      const int place = f.leftFirst ? i : 2 - i;
      addPreset(f.firstNumber + place, frame, f.left + 6 + kPresetSide * place, toolbarButtonTop(f), f.style,
                place)
          ->TabIndex(i);
    }
  }
}

// ---------------------------------------------------------------------------
// 5. Controls 61-90
// ---------------------------------------------------------------------------

void wndButton::CreateControls2() {
  // Starts at 7 again, but only to add buttons: that frame exists, and a second addGroupBox(7)
  // would make another box and replace the first in its slot.
  for (int box = 7; box <= 9; ++box) {
    const ToolbarFrame& f = kToolbarFrames[box - 1];
    fw::DesktopGroupBox* frame =
        box == 7 ? groupBoxes_[6] : addGroupBox(box, kToolbars, f.left, f.top, f.height, QString::fromUtf8(f.caption));
    // Place and turn are the same here, as the three frames are marked left first. The last button
    // is number 26 + 2 = 28.
    for (int place = 0; place < 3; ++place)
      addPreset(f.firstNumber + place, frame, f.left + 6 + kPresetSide * place, toolbarButtonTop(f), f.style,
                place)
          ->TabIndex(place);
  }

  // Groupable Styles page: left, middle and right pieces joined into one
  // bar of 84 x 28, 11 in from the frame's sides. The middle piece has the
  // lowest style id.
  const struct {
    // The frame's number and its left edge.
    int box, left;
    const char* caption;
    // One style id for each piece, as the pieces of a bar differ in style, unlike the toolbar
    // frames with one id for all three.
    int64_t leftStyle, middleStyle, rightStyle;
  } bars[2] = {{10, 131, "FireFox2", 55, 54, 56}, {11, 315, "Plastic", 60, 59, 61}};
  // Continues after the toolbar buttons' last number, 28. Two bars of three end at 34, the upper
  // limit in PresetButton, so a third bar would need that limit raised.
  int number = 29;
  for (const auto& bar : bars) {
    fw::DesktopGroupBox* frame = addGroupBox(bar.box, kGroupable, bar.left, 168, 60, QString::fromUtf8(bar.caption));
    // Put in order of place, so that the loop can index them: for "FireFox2" 55, 54, 56.
    const int64_t styles[3] = {bar.leftStyle, bar.middleStyle, bar.rightStyle};
    // The "FireFox2" pieces start at 142, 170 and 198, each where the one before it ends. The
    // pictures are again open, cut and save by place.
    for (int place = 0; place < 3; ++place)
      addPreset(number++, frame, bar.left + 11 + kPresetSide * place, 193, styles[place], place)->TabIndex(place);
  }

  staticText15_ = addLabel(QStringLiteral("StaticText15"), kToolbars, 86, 104, 305,
                           QStringLiteral("Mock Toolbars made with KB"));
  staticText16_ = addLabel(QStringLiteral("StaticText16"), kGroupable, 116, 136, 305,
                           QStringLiteral("Groupable styles in KB"));
  chkPic_ = addCheckBox(QStringLiteral("chkPic"), kGeneral, 156, 256, 251, QStringLiteral("Show Picture"));
  chkPic_->ValueChanged = [this] { chkPicValueChanged(chkPic_); };
  staticText17_ = addLabel(QStringLiteral("StaticText17"), kGeneral, 61, 122, 100, QStringLiteral("Style:"));
  {
    // The area's text is set before TextChanged is connected, so filling it does not reach the
    // handler.
    auto* area = fw::Place(new fw::DesktopTextArea, QStringLiteral("fldText"), 78, 93, 363, 62);
    area->BackgroundColor(colourGroup(kWhite));
    area->TextColor(colourGroup(kBlack));
    area->MultiLine(true);
    area->HasBorder(true);
    area->AllowStyledText(true);
    area->AllowSpellChecking(true);
    area->Text(QStringLiteral("KestovaButton\nRocks!"));
    fldText_ = onPage(kText, area);
    area->TextChanged = [this] { fldTextTextChanged(fldText_); };
  }
  label1_ = addLabel(QStringLiteral("Label1"), kGeneral, 61, 320, 100, QStringLiteral("Icon Position:"));
  // As with the text position, the number in a caption is its row index; the menu starts on "0 -
  // Top".
  pmIconPos_ =
      addMenu(QStringLiteral("pmIconPos"), kGeneral, 166, 320, 149, QStringLiteral("0 - Top\n1 - Left\n2 - Right"));
  pmIconPos_->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>& item) {
    pmIconPosSelectionChanged(pmIconPos_, item);
  };
  chkDisable_ = addCheckBox(QStringLiteral("chkDisable"), kToolbars, 180, 319, 123, QStringLiteral("Frames Enabled"));
  chkDisable_->LockLeft(true);
  chkDisable_->LockTop(true);
  chkDisable_->ValueChanged = [this] { chkDisableValueChanged(chkDisable_); };

  {
    // Locked like the tab panel, so the two move down together and keep the gap of 12 between the
    // panel's bottom at 346 and the list's top at 358.
    auto* list = fw::Place(new fw::DesktopListBox, QStringLiteral("lstEvents"), 0, 358, 537, 125,
                           Locks::Left | Locks::Right | Locks::Bottom);
    list->ColumnCount(1);
    list->HasHeader(false);
    list->HasBorder(true);
    list->HasVerticalScrollbar(true);
    list->AllowAutoHideScrollbars(true);
    list->HasHorizontalScrollbar(false);
    AddControl(list);
    lstEvents_ = list;
  }

  // Builds one of the two small buttons beside the large one but does not add it. The caller first
  // marks it as default or cancel, then adds it and connects Action.
  const auto addSideButton = [](const QString& name, int left, const QString& text,
                                KestovaButton::Positions position) {
    auto* b = new KestovaButton;
    // Only the default button gets this picture, and only for its disabled state.
    if (name == QLatin1String("btnDefault")) b->PictureDisabled(ProjectPictures::cut());
    fw::Place(b, name, left, 19, 114, 24, Locks::All);
    b->Text(text);
    b->Style(KestovaButton::Styles::Windows32Bit);
    b->TextPosition(position);
    b->UseSystemColors(true);
    b->Transparent(true);
    b->AllowFocus(false);
    b->AllowTabs(false);
    b->FontName(QStringLiteral("System"));
    return b;
  };
  btnDefault_ = addSideButton(QStringLiteral("btnDefault"), 20, QStringLiteral("Default"), KestovaButton::Positions::Left);
  btnDefault_->Default(true);
  AddControl(btnDefault_);
  btnDefault_->Action = [this](int64_t button, int64_t x, int64_t y) { btnDefaultAction(btnDefault_, button, x, y); };
  btnCancel_ = addSideButton(QStringLiteral("btnCancel"), 403, QStringLiteral("Cancel"), KestovaButton::Positions::Right);
  btnCancel_->Cancel(true);
  AddControl(btnCancel_);
  btnCancel_->Action = [this](int64_t button, int64_t x, int64_t y) { btnCancelAction(btnCancel_, button, x, y); };

  // The tab indexes as designed, each within its parent; the swatch rows,
  // the frames and their buttons have theirs as they are made. The General
  // page tabs top down past the style menu, not in the order its controls
  // were placed; the other pages tab in placing order.
  const std::pair<fw::DesktopUIControl*, int> tabIndexes[] = {
      {kestovaButton1_, 1}, {tabPanel1_, 3},     {lstEvents_, 4},     {btnDefault_, 5},    {btnCancel_, 6},
      {chkFocusRect_, 0},   {chkEnable_, 1},     {pmStyle_, 2},       {staticText17_, 3},  {chkBehavior_, 4},
      {chkValue_, 5},       {chkColors_, 6},     {staticText3_, 15},  {pmTextPos_, 17},    {chkPic_, 19},
      {label1_, 20},        {pmIconPos_, 21},    {staticText1_, 6},   {pmFont_, 7},        {staticText2_, 8},
      {fldSize_, 9},        {chkBold_, 11},      {chkItalic_, 12},    {chkUnderline_, 13}, {fldText_, 52},
      {staticText15_, 50},  {chkDisable_, 51},   {staticText16_, 51}};
  // The table copies the member pointers as they are now, so it has to come after the last control
  // is made; a null entry would be dereferenced here. Equal numbers do not clash across pages:
  // chkColors_ on General and staticText1_ on Text both have 6.
  for (const auto& [control, index] : tabIndexes) control->TabIndex(index);
}
