#include "demos/cards/wndActionBar.h"

#include "demos/cards/SwatchDesign.h"
#include "demos/shared/DemoWindowDesign.h"

#include "app/shell/DemoWindowHeader.h"
#include "app/shell/ProjectPictures.h"
#include "controls/actionbar/KestovaActionBar.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/Place.h"

using fw::Locks;

namespace {
constexpr int kRowHeight = 20;
// The right column is the left one shifted by the width of cnvLeftBack.
constexpr int kLeftColumn = 16;
constexpr int kRightColumn = 421;
constexpr int kLabelOffset = 32;  // a label's left, from its swatch's
constexpr int kStyleFlatDark = 2;

int swatchTop(int index) { return 76 + 32 * index; }

fw::DesktopCanvas* makeHolder(const QString& name, int left, int top, int width, int height, Locks locks) {
  // Transparent and unfocused: it paints nothing and only holds controls.
  auto* canvas = fw::Place(new fw::DesktopCanvas, name, left, top, width, height, locks);
  canvas->Transparent(true);
  canvas->AllowFocus(false);
  canvas->AllowTabs(false);
  return canvas;
}
}  // namespace

wndActionBar::wndActionBar(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(255, 255, 255)));
  Width(kDesignWidth);
  Height(kDesignHeight);
  HasMaximizeButton(false);

  left_.name = QStringLiteral("Left Bar");
  left_.swatches = &cpOne_;
  right_.name = QStringLiteral("Right Bar");
  right_.swatches = &cpTwo_;

  cnvLeftBack_ = makeHolder(QStringLiteral("cnvLeftBack"), 0, 0, 405, 400, Locks::All);
  AddControl(cnvLeftBack_);

  lstEvents_ = fw::Place(new fw::DesktopListBox, QStringLiteral("lstEvents"), 195, 0, 210, 400, Locks::All);
  lstEvents_->ColumnCount(1);
  lstEvents_->HasHeader(false);
  // With the header off the design line shows as the log's first row.
  lstEvents_->InitialValue(QStringLiteral("Events"));
  lstEvents_->HasBorder(true);
  lstEvents_->HasVerticalScrollbar(true);
  lstEvents_->HasHorizontalScrollbar(false);
  lstEvents_->AllowAutoHideScrollbars(true);
  lstEvents_->AllowFocus(true);
  cnvLeftBack_->AddControl(lstEvents_);

  cnvLeft_ = makeHolder(QStringLiteral("cnvLeft"), 0, 0, 195, 380, Locks::Left | Locks::Top | Locks::Bottom);
  cnvLeftBack_->AddControl(cnvLeft_);

  // The left column, in the order it was designed: swatches and labels from
  // the top down, then the two check boxes.
  popupMenu1_ = addStyleMenu(cnvLeft_, QStringLiteral("PopupMenu1"), kLeftColumn);
  left_.menu = popupMenu1_;
  addSwatch(cnvLeft_, left_, 0, kLeftColumn);
  labels_[0] = addLabel(cnvLeft_, QStringLiteral("Label1"), kLeftColumn, swatchTop(0), QStringLiteral("BGColor"));
  addSwatch(cnvLeft_, left_, 1, kLeftColumn);
  labels_[1] = addLabel(cnvLeft_, QStringLiteral("Label2"), kLeftColumn, swatchTop(1), QStringLiteral("BGHover"));
  labels_[2] = addLabel(cnvLeft_, QStringLiteral("Label3"), kLeftColumn, swatchTop(2), QStringLiteral("BGPressed"));
  addSwatch(cnvLeft_, left_, 2, kLeftColumn);
  labels_[3] = addLabel(cnvLeft_, QStringLiteral("Label4"), kLeftColumn, swatchTop(3), QStringLiteral("HandleDark"));
  addSwatch(cnvLeft_, left_, 3, kLeftColumn);
  addSwatch(cnvLeft_, left_, 4, kLeftColumn);
  labels_[4] = addLabel(cnvLeft_, QStringLiteral("Label5"), kLeftColumn, swatchTop(4), QStringLiteral("HandleLight"));
  labels_[5] = addLabel(cnvLeft_, QStringLiteral("Label6"), kLeftColumn, swatchTop(5), QStringLiteral("BorderColor"));
  addSwatch(cnvLeft_, left_, 5, kLeftColumn);
  chkOne_ = addCheckBox(cnvLeft_, QStringLiteral("chkOne"), kLeftColumn, 46, 163, QStringLiteral("Custom Colors"));
  left_.customColors = chkOne_;
  chkButtonPos_ =
      addCheckBox(cnvLeft_, QStringLiteral("chkButtonPos"), kLeftColumn, 268, 162, QStringLiteral("ButtonPos Left"));
  left_.buttonPosition = chkButtonPos_;

  kestovaActionBar1_ = addBar(cnvLeftBack_, QStringLiteral("KestovaActionBar1"), 0, KestovaActionBar::HandleRight,
                              100, 25, false);
  left_.bar = kestovaActionBar1_;
  kestovaActionBar2_ =
      addBar(this, QStringLiteral("KestovaActionBar2"), 405, KestovaActionBar::HandleLeft, 10, 10, true);
  right_.bar = kestovaActionBar2_;

  cnvRight_ = makeHolder(QStringLiteral("cnvRight"), 405, 0, 195, 380, Locks::Top | Locks::Right | Locks::Bottom);
  AddControl(cnvRight_);

  // The right column: the check box follows the menu, and the swatch rows
  // were designed from the bottom up.
  popupMenu2_ = addStyleMenu(cnvRight_, QStringLiteral("PopupMenu2"), kRightColumn);
  right_.menu = popupMenu2_;
  chkTwo_ = addCheckBox(cnvRight_, QStringLiteral("chkTwo"), kRightColumn, 46, 163, QStringLiteral("Custom Colors"));
  right_.customColors = chkTwo_;
  addSwatch(cnvRight_, right_, 5, kRightColumn);
  labels_[11] =
      addLabel(cnvRight_, QStringLiteral("Label12"), kRightColumn, swatchTop(5), QStringLiteral("BorderColor"));
  labels_[10] =
      addLabel(cnvRight_, QStringLiteral("Label11"), kRightColumn, swatchTop(4), QStringLiteral("HandleLight"));
  addSwatch(cnvRight_, right_, 4, kRightColumn);
  addSwatch(cnvRight_, right_, 3, kRightColumn);
  labels_[9] = addLabel(cnvRight_, QStringLiteral("Label10"), kRightColumn, swatchTop(3), QStringLiteral("HandleDark"));
  addSwatch(cnvRight_, right_, 2, kRightColumn);
  labels_[8] = addLabel(cnvRight_, QStringLiteral("Label9"), kRightColumn, swatchTop(2), QStringLiteral("BGPressed"));
  labels_[7] = addLabel(cnvRight_, QStringLiteral("Label8"), kRightColumn, swatchTop(1), QStringLiteral("BGHover"));
  addSwatch(cnvRight_, right_, 1, kRightColumn);
  labels_[6] = addLabel(cnvRight_, QStringLiteral("Label7"), kRightColumn, swatchTop(0), QStringLiteral("BGColor"));
  addSwatch(cnvRight_, right_, 0, kRightColumn);
  chkButtonPos1_ = addCheckBox(cnvRight_, QStringLiteral("chkButtonPos1"), kRightColumn, 268, 162,
                               QStringLiteral("ButtonPos Left"));
  right_.buttonPosition = chkButtonPos1_;

  // The tab indexes as designed, each within its parent (a swatch by its
  // index in the set). On cnvLeftBack the left bar comes first, then the
  // log and the left column, though the bar is placed last; each column
  // tabs in the order its controls were placed.
  static const DesignedTabIndex kTabIndexes[] = {
      {"cnvLeftBack", 3}, {"KestovaActionBar2", 5}, {"cnvRight", 21},
      {"KestovaActionBar1", 0}, {"lstEvents", 2}, {"cnvLeft", 3},
      {"PopupMenu1", 0}, {"cpOne", 1, 0}, {"Label1", 2}, {"cpOne", 3, 1}, {"Label2", 4},
      {"Label3", 5}, {"cpOne", 6, 2}, {"Label4", 7}, {"cpOne", 8, 3}, {"cpOne", 9, 4},
      {"Label5", 10}, {"Label6", 11}, {"cpOne", 12, 5}, {"chkOne", 13},
      {"chkButtonPos", 14}, {"PopupMenu2", 0}, {"chkTwo", 1}, {"cpTwo", 2, 5},
      {"Label12", 3}, {"Label11", 4}, {"cpTwo", 5, 4}, {"cpTwo", 6, 3}, {"Label10", 7},
      {"cpTwo", 8, 2}, {"Label9", 9}, {"Label8", 10}, {"cpTwo", 11, 1}, {"Label7", 12},
      {"cpTwo", 13, 0}, {"chkButtonPos1", 14},
  };
  ApplyTabIndexes(*this, kTabIndexes);

  // Every starting value is in place: only now do the handlers listen, so
  // building the window changed no bar and logged nothing.
  connect(left_);
  connect(right_);
}

wndActionBar::~wndActionBar() = default;

fw::DesktopPopupMenu* wndActionBar::addStyleMenu(fw::DesktopUIControl* parent, const QString& name, int left) {
  auto* menu = fw::Place(new fw::DesktopPopupMenu, name, left, 14, 163, kRowHeight,
                         Locks::Left | Locks::Top | Locks::Right);
  menu->InitialValue(QStringLiteral("0 - Glare\n1 - Graphite\n2 - FlatDark\n3 - FlatLight"));
  menu->SelectedRowIndex(0);
  menu->AllowFocus(true);
  parent->AddControl(menu);
  return menu;
}

fw::DesktopCheckBox* wndActionBar::addCheckBox(fw::DesktopUIControl* parent, const QString& name, int left, int top,
                                               int width, const QString& caption) {
  auto* box = fw::Place(new fw::DesktopCheckBox(caption), name, left, top, width, kRowHeight,
                        Locks::Left | Locks::Top | Locks::Right);
  box->Value(false);
  box->AllowFocus(true);
  parent->AddControl(box);
  return box;
}

fw::DesktopLabel* wndActionBar::addLabel(fw::DesktopUIControl* parent, const QString& name, int left, int top,
                                         const QString& text) {
  auto* label = fw::Place(new fw::DesktopLabel, name, left + kLabelOffset, top, 127, kRowHeight,
                          Locks::Left | Locks::Top | Locks::Right);
  label->TextColor(fw::Color::RGB(0, 0, 0));
  label->Text(text);
  label->Multiline(false);
  label->Selectable(false);
  parent->AddControl(label);
  return label;
}

KestovaColorPicker* wndActionBar::addSwatch(fw::DesktopUIControl* parent, Side& side, int index, int left) {
  auto* swatch = fw::Place(new SwatchMember(index), side.swatches->Name(), left, swatchTop(index), 20, 20,
                           Locks::Left | Locks::Top);
  // Registered under the set's name and its index; the set's handler comes
  // last (connect), so the design's ColorChange reaches nothing.
  side.swatches->Add(swatch);
  CardDemos::ApplySwatchDesign(*swatch);
  parent->AddControl(swatch);
  return swatch;
}

KestovaActionBar* wndActionBar::addBar(fw::ControlParent* parent, const QString& name, int left,
                                       int64_t handlePosition, int64_t minimumLeft, int64_t minimumRight,
                                       bool lockRight) {
  auto* bar = fw::Place(new KestovaActionBar, name, left, 380, 195, kRowHeight,
                        (lockRight ? Locks::Right : Locks::Left) | Locks::Bottom);
  bar->HandlePosition(handlePosition);
  bar->MinimumLeft(minimumLeft);
  bar->MinimumRight(minimumRight);
  bar->Style(KestovaActionBar::StyleGlare);
  bar->ButtonPosition(KestovaActionBar::Alignments::Left);
  bar->UseCustomColors(false);
  const fw::Color black = fw::Color::RGB(0, 0, 0);
  bar->BGColor(black);
  bar->BGHover(black);
  bar->BGPressed(black);
  bar->BorderColor(black);
  bar->HandleColorDark(black);
  bar->HandleColorLight(black);
  bar->Transparent(true);
  bar->AllowFocus(false);
  bar->AllowTabs(false);
  parent->AddControl(bar);
  return bar;
}

void wndActionBar::connect(Side& side) {
  side.menu->SelectionChanged = [this, &side](const fw::Ref<fw::DesktopMenuItem>&) { styleSelected(side); };
  side.swatches->Handle<SwatchMember>(&KestovaColorPicker::ColorChange,
                                      [&side](SwatchMember* swatch) { swatchColorChanged(side, *swatch); });
  side.customColors->ValueChanged = [&side] { side.bar->UseCustomColors(side.customColors->Value()); };
  side.buttonPosition->ValueChanged = [this, &side] { buttonPositionChanged(side); };
  const QString name = side.name;
  side.bar->ButtonClick = [this, name](int64_t index, const fw::Ref<fw::Picture>&) {
    AddEvent(name + QStringLiteral(": ButtonClick( ") + QString::number(index) + QStringLiteral(" )"));
  };
  side.bar->ButtonHover = [this, name](int64_t index, const fw::Ref<fw::Picture>&) {
    AddEvent(name + QStringLiteral(": ButtonHover( ") + QString::number(index) + QStringLiteral(" )"));
  };
  side.bar->Resized = [this, name] { AddEvent(QStringLiteral("Resized: ") + name); };
}

void wndActionBar::onDemoOpening() {
  // Interleaved, as both bars fill side by side.
  kestovaActionBar1_->AddButton(ProjectPictures::icon_add());
  kestovaActionBar2_->AddButton(ProjectPictures::icon_add());
  kestovaActionBar1_->AddButton(ProjectPictures::icon_subtract());
  kestovaActionBar2_->AddButton(ProjectPictures::icon_subtract());
  kestovaActionBar1_->AddButton(ProjectPictures::icon_clear());
  kestovaActionBar2_->AddButton(ProjectPictures::icon_clear());
  keepHeaderWide();
  windowProductDemo::onDemoOpening();
}

void wndActionBar::keepHeaderWide() {
  // The right bar sits on the window, so its handle drag would widen every
  // control above it that starts left of it, the header included, and the
  // header would stay that wide. Only the window's own controls follow: the
  // header goes back to the window's width at once, before anything paints.
  for (fw::DesktopUIControl* control : Controls()) {
    auto* header = dynamic_cast<DemoWindowHeader*>(control);
    if (!header || header->Parent() != this) continue;
    header->Resized = [this, header] {
      if (header->Left() == 0 && header->Width() == Width()) return;
      header->Left(0);
      header->Width(Width());
    };
  }
}

void wndActionBar::styleSelected(Side& side) {
  side.bar->RemoveAll();
  addButtons(*side.bar, side.menu->SelectedRowIndex() == kStyleFlatDark);
  // The row index is the look's number, as it comes.
  side.bar->Style(side.menu->SelectedRowIndex());
}

void wndActionBar::addButtons(KestovaActionBar& bar, bool light) {
  if (light) {
    bar.AddButton(ProjectPictures::icon_add_light());
    bar.AddButton(ProjectPictures::icon_subtract_light());
    bar.AddButton(ProjectPictures::icon_clear_light());
  } else {
    bar.AddButton(ProjectPictures::icon_add());
    bar.AddButton(ProjectPictures::icon_subtract());
    bar.AddButton(ProjectPictures::icon_clear());
  }
}

void wndActionBar::buttonPositionChanged(Side& side) {
  // Ticked lays the buttons out from the left; clear packs them right.
  side.bar->ButtonPosition(side.buttonPosition->Value() ? KestovaActionBar::Alignments::Left
                                                        : KestovaActionBar::Alignments::Right);
}

void wndActionBar::swatchColorChanged(const Side& side, const KestovaColorPicker& swatch) {
  const fw::Color color = swatch.ColorValue();
  KestovaActionBar& bar = *side.bar;
  switch (swatch.Index()) {
    case 0: bar.BGColor(color); break;
    case 1: bar.BGHover(color); break;
    case 2: bar.BGPressed(color); break;
    case 3: bar.HandleColorDark(color); break;
    case 4: bar.HandleColorLight(color); break;
    case 5: bar.BorderColor(color); break;
    default: break;
  }
}

void wndActionBar::AddEvent(const QString& text) {
  lstEvents_->AddRow(text);
  lstEvents_->ScrollPosition(lstEvents_->LastRowIndex());
}
