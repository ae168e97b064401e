// The colour library window's frame: its design, the grey strip with the
// dark-mode box and the comparison swatch, and the page panel. The module
// list, the function table and the commands are in wndColors*.cpp.

#include "demos/colors/wndColors.h"

#include "controls/colorpicker/KestovaColorPicker.h"
#include "controls/listbox/KestovaListbox.h"
#include "demos/colors/ColorDemoGrid.h"
#include "foundation/colors/KestovaColors.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopPagePanel.h"
#include "framework/ui/Place.h"

using fw::Locks;

namespace {
const fw::Color kBlack = fw::Color::RGB(0, 0, 0);
const fw::Color kWhite = fw::Color::RGB(255, 255, 255);
}  // namespace

wndColors::wndColors(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  // The title is the product's name, set by the base.
  Width(kDesignWidth);
  Height(kDesignHeight);
  BackgroundColor(fw::New<fw::ColorGroup>(kWhite));  // kept, not painted: no background of its own
  createControls();
}

wndColors::~wndColors() = default;

// Each control is made, given its design values and only then its handlers,
// so what the design values raise (the swatch's first colour) reaches no
// handler of the window.
void wndColors::createControls() {
  cnvHeader_ = fw::Place(new fw::DesktopCanvas, QStringLiteral("cnvHeader"), 0, 0, kDesignWidth, 45,
                         Locks::Left | Locks::Top | Locks::Right);
  cnvHeader_->Transparent(true);
  AddControl(cnvHeader_);
  cnvHeader_->Paint = [this](fw::Graphics& g, const std::vector<fw::Rect>&) { cnvHeaderPaint(g); };

  // The strip's controls are placed in window coordinates.
  lblCheckbox_ = fw::Place(new fw::DesktopLabel, QStringLiteral("lblCheckbox"), 40, 13, 145, 20,
                           Locks::Left | Locks::Top);
  lblCheckbox_->TextColor(kBlack);
  lblCheckbox_->Text(QStringLiteral("DarkMode"));
  cnvHeader_->AddControl(lblCheckbox_);
  lblCheckbox_->MouseDown = [this](double, double) { return lblCheckboxMouseDown(); };
  lblCheckbox_->MouseUp = [this](double, double) { lblCheckboxMouseUp(); };

  lblCompare_ = fw::Place(new fw::DesktopLabel, QStringLiteral("lblCompare"), 562, 13, 100, 20,
                          Locks::Top | Locks::Right);
  lblCompare_->TabIndex(1);
  lblCompare_->TextColor(kBlack);
  lblCompare_->Text(QStringLiteral("Compare To"));
  cnvHeader_->AddControl(lblCompare_);

  kcpCompare_ = fw::Place(new KestovaColorPicker, QStringLiteral("kcpCompare"), 526, 11, 24, 24,
                          Locks::Top | Locks::Right);
  kcpCompare_->TabIndex(2);
  kcpCompare_->ColorValue(kBlack);
  kcpCompare_->HexValue(QString());
  kcpCompare_->RealTime(true);
  kcpCompare_->ShowGlare(false);
  kcpCompare_->ShowInnerBorder(false);
  kcpCompare_->ShowOuterBorder(false);
  kcpCompare_->Brightness(150);
  kcpCompare_->InnerBorderColor(kWhite);
  kcpCompare_->OuterBorderColor(kBlack);
  kcpCompare_->Transparent(true);
  cnvHeader_->AddControl(kcpCompare_);
  kcpCompare_->ColorChange = [this] { kcpCompareColorChange(); };

  chkDark_ = fw::Place(new fw::DesktopCheckBox, QStringLiteral("chkDark"), 20, 13, 14, 20,
                       Locks::Left | Locks::Top);
  chkDark_->TabIndex(3);
  chkDark_->Caption(QString());
  chkDark_->Value(false);
  chkDark_->Transparent(true);
  cnvHeader_->AddControl(chkDark_);
  // The box's value changes nothing else on this platform: no ValueChanged.
  chkDark_->Opening = [this] { chkDarkOpening(); };

  pgpFunctions_ = fw::Place(new fw::DesktopPagePanel, QStringLiteral("pgpFunctions"), 526, 57, 430, 496,
                            Locks::Top | Locks::Right);
  while (pgpFunctions_->PanelCount() < 3) pgpFunctions_->AddPanel();
  pgpFunctions_->SelectedPanelIndex(kIntroductionPage);
  AddControl(pgpFunctions_);

  lblFunctionsBody_ = addLabel(fw::Place(new fw::DesktopLabel, QStringLiteral("lblFunctionsBody"), 536, 261, 410,
                                         169, Locks::Top | Locks::Right),
                               kIntroductionPage);
  lblFunctionsBody_->Multiline(true);
  lblFunctionsBody_->Text(QStringLiteral(
      "Select an expandable row from the list on the left to view more information about that item.\n\n"
      "Select a color from the list on the left to populate this area. Select a color using the picker above "
      "this area for use in the comparison functions.\n\n"
      "Right-click rows for more options."));

  lblModulesTitle_ = addLabel(fw::Place(new fw::DesktopLabel, QStringLiteral("lblModulesTitle"), 536, 254, 410, 40,
                                        Locks::Top | Locks::Right),
                              kModulePage);
  lblModulesTitle_->Bold(true);
  lblModulesTitle_->Transparent(false);
  lblModulesTitle_->Text(QStringLiteral("This is the Functions Pane"));

  lblModulesBody_ = addLabel(fw::Place(new fw::DesktopLabel, QStringLiteral("lblModulesBody"), 536, 297, 410, 87,
                                       Locks::Top | Locks::Right),
                             kModulePage);
  lblModulesBody_->TabIndex(1);
  lblModulesBody_->Multiline(true);
  lblModulesBody_->Transparent(false);
  lblModulesBody_->Text(
      QStringLiteral("Select a color from the list on the left to populate this area. Select a color using the "
                     "picker above this area for use in the comparison functions."));

  lblFunctionsTitle_ = addLabel(fw::Place(new fw::DesktopLabel, QStringLiteral("lblFunctionsTitle"), 536, 218, 410,
                                          40, Locks::Top | Locks::Right),
                                kIntroductionPage);
  lblFunctionsTitle_->TabIndex(1);
  lblFunctionsTitle_->Bold(true);
  lblFunctionsTitle_->Text(QStringLiteral("This is the Functions Pane"));

  // The function table fills its page, which is the panel's own rectangle.
  lstFunctions_ = fw::Place(new KestovaListbox, QStringLiteral("lstFunctions"), 0, 0, 430, 496,
                            Locks::Top | Locks::Right | Locks::Bottom);
  applyListDesign(lstFunctions_, 4, QStringLiteral(" \t \tFunction\tValue"), QStringLiteral("48,48,"), false, true);
  lstFunctions_->EmbedWithinPanel(pgpFunctions_, kFunctionsPage, 0, 0, 430, 496);
  lstFunctions_->CellBackgroundPaint = [this](fw::Graphics& g, int64_t row, int column) {
    return lstFunctionsCellBackgroundPaint(g, row, column);
  };

  lstColors_ = fw::Place(new KestovaListbox, QStringLiteral("lstColors"), 20, 57, 494, 497, Locks::All);
  applyListDesign(lstColors_, 3, QStringLiteral(" \tColor Name\tValue"), QStringLiteral("48,60%,"), true, false);
  lstColors_->EmbedWithin(this, 20, 57, 494, 497);
  lstColors_->Opening = [this] { lstColorsOpening(); };
  lstColors_->ExpandRow = [this](int64_t row) { lstColorsExpandRow(row); };
  lstColors_->CellBackgroundPaint = [this](fw::Graphics& g, int64_t row, int column) {
    return lstColorsCellBackgroundPaint(g, row, column);
  };
  lstColors_->CellTextPaint = [this](fw::Graphics&, int64_t, int, double, double) {
    return lstColorsCellTextPaint();
  };
  lstColors_->Change = [this] { lstColorsChange(); };
  lstColors_->HeaderMenuAction = [this](int column, fw::DesktopMenuItem& menu, fw::DesktopMenuItem& chosen) {
    lstColorsHeaderMenuAction(column, menu, chosen);
  };
  lstColors_->CellClick = [this](int64_t row, int, double, double) { return lstColorsCellClick(row); };
  // The handler answers False, as the platform's list box expects; the menu
  // it filled is shown all the same, so the commands can be reached.
  lstColors_->ConstructContextualMenu = [this](fw::DesktopMenuItem& base, double, double) {
    lstColorsConstructContextualMenu(base);
    return base.Count() > 0;
  };
  lstColors_->ContextualMenuItemSelected = [this](fw::DesktopMenuItem& item) {
    return lstColorsContextualMenuItemSelected(item);
  };

  // Tab starts in the module list, then the functions pane, and ends in the
  // header strip, though the strip was placed first.
  lstColors_->TabIndex(0);
  pgpFunctions_->TabIndex(8);
  cnvHeader_->TabIndex(9);
}

fw::DesktopLabel* wndColors::addLabel(fw::DesktopLabel* label, int page) {
  label->TextColor(kBlack);
  pgpFunctions_->AddControlToPanel(page, label);
  return label;
}

void wndColors::applyListDesign(KestovaListbox* list, int columns, const QString& captions, const QString& widths,
                                bool hierarchical, bool hoverRows) {
  list->BackgroundColor(fw::New<fw::ColorGroup>(kWhite));  // not drawn: no background colour of its own
  list->ColumnCount(columns);
  list->HasHeading(true);
  list->InitialValue(captions);
  list->ColumnWidths(widths);
  list->Hierarchical(hierarchical);
  list->HoverEffect = hoverRows ? KestovaListbox::HoverEffects::HeaderAndRows : KestovaListbox::HoverEffects::HeaderOnly;
  list->DefaultRowHeight(24);
  list->HeaderHeight(28);
  list->TextFont(QStringLiteral("Calibri"));
  list->TextSize(12);
  list->TextFontHeader(QString());
  list->TextSizeHeader(0);
  list->AlternateRowColors(true);
  list->Border(true);
  list->ColumnsResizable(true);
  list->ScrollbarVertical(true);
  list->AutoHideScrollBars(true);
  list->ScrollbarHorizontal(false);
  list->RequiresSelection(false);
  list->EnableDrag(false);
  list->EnableDragReorder(false);
  list->HeaderChange = false;
  list->HasBackgroundColor(false);
  list->GridLines(fw::DesktopListBox::GridLineStyles::Default);
  list->SelectionType(fw::DesktopListBox::RowSelectionTypes::Single);
  list->SortedColumn(-1);
  list->HeadingIndex(-1);
  list->ListIndex(0);  // the list is empty: nothing gets selected
  list->AllowFocus(false);
  list->AllowFocusRing(false);
  list->AllowTabs(true);
}

// ---- The frame ------------------------------------------------------------------------

void wndColors::cnvHeaderPaint(fw::Graphics& g) {
  g.DrawingColor(fw::Color::RGB(0xA9, 0xA9, 0xA9));
  g.FillRectangle(0, 0, g.Width(), g.Height());
}

// Taking the press brings the release, wherever the pointer is then.
bool wndColors::lblCheckboxMouseDown() { return true; }

void wndColors::lblCheckboxMouseUp() { chkDark_->Value(!chkDark_->Value()); }

void wndColors::kcpCompareColorChange() { LoadFunctions(selColor_); }

void wndColors::chkDarkOpening() {
  chkDark_->Value(KestovaColors::SystemAware::IsDarkMode(false));
  inCheckOpen_ = false;
}

void wndColors::AppearanceChanged() { LoadColors(); }

void wndColors::DrawGrid(fw::Graphics& g, double x) const { ColorDemoGrid::Draw(g, x, ScaleFactor()); }
