/*
 * Lays out one avatar at the top, a column of controls that edit it, and an event log at the
 * bottom. Changes flow one way: a control's handler reads that control and writes the matching
 * avatar property, and no handler copies the avatar back into the controls. The arrows take a
 * detour, since they only rewrite the text of their number field, whose change handler then checks
 * the value and applies it. Mouse and drag events of the avatar run the other way, through
 * logEvent and logMessage into the list. In the constructor a control gets its starting value
 * first and its handler afterwards, so building the window edits nothing.
 */
#include "demos/cards/wndAvatar.h"

#include "demos/cards/SwatchDesign.h"
#include "demos/shared/DemoWindowDesign.h"

#include "app/shell/ProjectPictures.h"
#include "controls/cards/KestovaAvatar.h"
#include "controls/colorpicker/KestovaColorPicker.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/io/FileType.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/DesktopUpDownArrows.h"
#include "framework/ui/DragItem.h"
#include "framework/ui/Place.h"
#include "framework/values/Text.h"

#include <QWidget>

#include <algorithm>
#include <utility>

using fw::Locks;

namespace {
constexpr int kLabelLeft = 20;
// Labels in the value rows start at 20 and the widest are 176, so they end at 196, 12 short of
// this column.
constexpr int kValueLeft = 208;
constexpr int kLineHeight = 20;
// Rows are locked to both side edges, while the value controls are locked to the right edge alone
// and so keep their width.
constexpr Locks kRowLocks = Locks::Left | Locks::Top | Locks::Right;
constexpr Locks kValueLocks = Locks::Top | Locks::Right;

fw::Color opaque(int red, int green, int blue) { return fw::Color::RGB(red, green, blue); }
}  // namespace

// The avatar comes first because the handlers below write to it through avatarDemo_. The controls
// are created in an order that differs from their place on screen, so look at the top coordinate
// for the position: rows are 32 apart, from 132 for "Enabled" to 580 for the last swatch.
wndAvatar::wndAvatar(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  BackgroundColor(fw::New<fw::ColorGroup>(opaque(255, 255, 255)));
  Width(kDesignWidth);
  Height(kDesignHeight);
  Resizeable(false);
  HasMinimizeButton(false);
  HasMaximizeButton(false);
  DefaultLocation(Locations::MainScreen);

  // The size comes before the radius, so the radius of 20 is kept whole
  // (the avatar clamps it against the size it has at that moment).
  avatarDemo_ = fw::Place(new KestovaAvatar, QStringLiteral("avatarDemo"), 128, 20, 100, 100,
                          Locks::Left | Locks::Top);
  // The picture, name, shape, radius, width and check box states set here are repeated as starting
  // values of the controls below. The two places share no constant, so a change to one needs the
  // same change in the other.
  avatarDemo_->Image(ProjectPictures::avatar());
  avatarDemo_->UserName(QStringLiteral("Lorena V. Haskwith"));
  avatarDemo_->Shape(KestovaAvatar::Shapes::Rectangle);
  avatarDemo_->BorderRadius(20.0);
  avatarDemo_->BorderWidth(3);
  avatarDemo_->BackgroundColor(opaque(88, 62, 255));
  avatarDemo_->BackgroundColorHover(opaque(44, 81, 128));
  avatarDemo_->BorderColor(opaque(101, 247, 255));
  avatarDemo_->BorderColorHover(opaque(255, 255, 255));
  avatarDemo_->TextColor(opaque(255, 255, 255));
  avatarDemo_->TextColorHover(opaque(238, 246, 255));
  avatarDemo_->ShowInitialsOnHover(true);
  avatarDemo_->HasStatus(false);
  avatarDemo_->StatusColor(opaque(0, 0, 0));
  avatarDemo_->Transparent(true);
  avatarDemo_->AllowFocus(false);
  avatarDemo_->AllowTabs(false);
  // Files of any type and text, so that the drag events arrive.
  avatarDemo_->AcceptFileDrop(fw::FileType::AnyName());
  avatarDemo_->AcceptTextDrop();
  AddControl(avatarDemo_);
  // The handlers attached here write to eventList_, which is created further down, so none of
  // these events may be raised before that list exists.
  connectAvatar();

  enabledCheck_ = addCheckBox(QStringLiteral("enabledCheck"), 132, QStringLiteral("Enabled"), true);
  // The handler captures only the window and reads the member pointer when it runs, so the member
  // must be assigned before the event can arrive.
  enabledCheck_->ValueChanged = [this] { avatarDemo_->Enabled(enabledCheck_->Value()); };

  shapeLabel_ = addLabel(QStringLiteral("shapeLabel"), 292, 176, QStringLiteral("Shape"));
  shapeValue_ = fw::Place(new fw::DesktopPopupMenu, QStringLiteral("shapeValue"), kValueLeft, 292, 135, kLineHeight,
                          kValueLocks);
  // The order of these rows matters: the handler casts the selected row straight to a shape, so
  // picking "Diamond" passes 2. A row inserted in between would shift the shapes after it.
  shapeValue_->InitialValue(QStringLiteral("Rectangle\nOval\nDiamond"));
  shapeValue_->SelectedRowIndex(0);
  shapeValue_->AllowFocus(true);
  AddControl(shapeValue_);
  shapeValue_->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>&) {
    // The row index is the shape's value, as it comes.
    avatarDemo_->Shape(KestovaAvatar::Shapes(shapeValue_->SelectedRowIndex()));
  };

  initialsCheck_ =
      addCheckBox(QStringLiteral("initialsCheck"), 164, QStringLiteral("Show Initials On Hover"), true);
  initialsCheck_->ValueChanged = [this] { avatarDemo_->ShowInitialsOnHover(initialsCheck_->Value()); };

  borderRadiusLabel_ = addLabel(QStringLiteral("borderRadiusLabel"), 324, 176, QStringLiteral("Border Radius"));
  // The text "20" matches the radius given to the avatar above. It is written before TextChanged
  // is attached, so it is not applied a second time.
  borderRadiusValue_ = addNumberField(QStringLiteral("borderRadiusValue"), 324, QStringLiteral("20"));
  // The last argument picks the property: true sends the number to the border radius, false, as in
  // the width row, to the border width.
  borderRadiusValue_->TextChanged = [this] { numberChanged(borderRadiusValue_, kMaxBorderRadius, true); };
  borderRadiusArrows_ = addArrows(QStringLiteral("borderRadiusArrows"), 324);
  borderRadiusArrows_->DownPressed = [this] { step(borderRadiusValue_, -1, kMaxBorderRadius); };
  // One press at "20" writes "21" if the bound allows it; that text change runs numberChanged,
  // which sets the avatar's radius to 21.
  borderRadiusArrows_->UpPressed = [this] { step(borderRadiusValue_, 1, kMaxBorderRadius); };

  borderWidthLabel_ = addLabel(QStringLiteral("borderWidthLabel"), 356, 176, QStringLiteral("Width"));
  borderWidthValue_ = addNumberField(QStringLiteral("borderWidthValue"), 356, QStringLiteral("3"));
  borderWidthValue_->TextChanged = [this] { numberChanged(borderWidthValue_, kMaxBorderWidth, false); };
  borderWidthArrows_ = addArrows(QStringLiteral("borderWidthArrows"), 356);
  borderWidthArrows_->DownPressed = [this] { step(borderWidthValue_, -1, kMaxBorderWidth); };
  borderWidthArrows_->UpPressed = [this] { step(borderWidthValue_, 1, kMaxBorderWidth); };

  backgroundColorValue_ = addSwatch(QStringLiteral("backgroundColorValue"), 388);
  // The swatch starts black, but the avatar keeps the background set above until a colour is
  // picked, because this handler is attached after the design was applied. The other swatches work
  // the same way.
  backgroundColorValue_->ColorChange = [this] { avatarDemo_->BackgroundColor(backgroundColorValue_->ColorValue()); };
  backgroundColorLabel_ =
      addLabel(QStringLiteral("backgroundColorLabel"), 388, 176, QStringLiteral("Background Color"));

  imageCheck_ = addCheckBox(QStringLiteral("imageCheck"), 196, QStringLiteral("Has Image"), true);
  // Ticked shows the sample picture again; unticked passes an empty reference, which leaves the
  // avatar without an image.
  imageCheck_->ValueChanged = [this] {
    // The sample picture is loaded once and handed out again each time.
    avatarDemo_->Image(imageCheck_->Value() ? ProjectPictures::avatar() : fw::Ref<fw::Picture>());
  };

  backgroundColorHoverValue_ = addSwatch(QStringLiteral("backgroundColorHoverValue"), 420);
  backgroundColorHoverValue_->ColorChange = [this] {
    avatarDemo_->BackgroundColorHover(backgroundColorHoverValue_->ColorValue());
  };
  backgroundColorHoverLabel_ =
      addLabel(QStringLiteral("backgroundColorHoverLabel"), 420, 176, QStringLiteral("Background Color Hover"));

  borderColorValue_ = addSwatch(QStringLiteral("borderColorValue"), 452);
  borderColorValue_->ColorChange = [this] { avatarDemo_->BorderColor(borderColorValue_->ColorValue()); };
  borderColorLabel_ = addLabel(QStringLiteral("borderColorLabel"), 452, 176, QStringLiteral("Border Color"));

  borderColorHoverValue_ = addSwatch(QStringLiteral("borderColorHoverValue"), 484);
  borderColorHoverValue_->ColorChange = [this] {
    avatarDemo_->BorderColorHover(borderColorHoverValue_->ColorValue());
  };
  borderColorHoverLabel_ =
      addLabel(QStringLiteral("borderColorHoverLabel"), 484, 176, QStringLiteral("Border Color Hover"));

  textColorValue_ = addSwatch(QStringLiteral("textColorValue"), 548);
  textColorValue_->ColorChange = [this] { avatarDemo_->TextColor(textColorValue_->ColorValue()); };
  textColorLabel_ = addLabel(QStringLiteral("textColorLabel"), 548, 176, QStringLiteral("Text Color"));

  textColorHoverValue_ = addSwatch(QStringLiteral("textColorHoverValue"), 580);
  textColorHoverValue_->ColorChange = [this] { avatarDemo_->TextColorHover(textColorHoverValue_->ColorValue()); };
  textColorHoverLabel_ =
      addLabel(QStringLiteral("textColorHoverLabel"), 580, 176, QStringLiteral("Text Color Hover"));

  usernameLabel_ = addLabel(QStringLiteral("usernameLabel"), 260, 173, QStringLiteral("User Name"));
  usernameValue_ = fw::Place(new fw::DesktopTextField, QStringLiteral("usernameValue"), kValueLeft, 260, 138, 22,
                             kValueLocks);
  usernameValue_->BackgroundColor(fw::New<fw::ColorGroup>(opaque(255, 255, 255)));
  usernameValue_->TextColor(opaque(0, 0, 0));
  // Must stay the same as the name given to the avatar above, since the field is not filled from
  // it.
  usernameValue_->Text(QStringLiteral("Lorena V. Haskwith"));
  usernameValue_->AllowFocus(true);
  AddControl(usernameValue_);
  // Taken as typed, untrimmed; an empty field empties the name.
  usernameValue_->TextChanged = [this] { avatarDemo_->UserName(usernameValue_->Text()); };

  // The list begins at 610, which leaves 10 below the last row (580 + 20 = 600), and it is locked
  // to the bottom edge instead of the top.
  eventList_ = fw::Place(new fw::DesktopListBox, QStringLiteral("eventList"), 0, 610, 363, 160,
                         Locks::Left | Locks::Right | Locks::Bottom);
  eventList_->ColumnCount(1);
  // With the header on, the initial line "Event" serves as the column heading and not as a first
  // row.
  eventList_->HasHeader(true);
  eventList_->InitialValue(QStringLiteral("Event"));
  eventList_->HasBorder(true);
  eventList_->HasVerticalScrollbar(true);
  eventList_->HasHorizontalScrollbar(false);
  eventList_->AllowAutoHideScrollbars(true);
  eventList_->AllowFocus(true);
  AddControl(eventList_);

  statusCheck_ = addCheckBox(QStringLiteral("statusCheck"), 228, QStringLiteral("Has Status"), false);
  statusCheck_->ValueChanged = [this] { avatarDemo_->HasStatus(statusCheck_->Value()); };

  // Despite its name this label captions the status colour swatch; the tab index table uses the
  // same name.
  textColorLabel1_ = addLabel(QStringLiteral("textColorLabel1"), 516, 176, QStringLiteral("Status Color"));
  statusColor_ = addSwatch(QStringLiteral("statusColor"), 516);
  statusColor_->ColorChange = [this] { statusColorColorChange(*statusColor_); };

  // Keyboard focus goes in the designed order, not in creation order: the
  // "Has Status" box comes after the log although it stands above it.
  static const DesignedTabIndex kTabIndexes[] = {
      {"avatarDemo", 0},
      {"enabledCheck", 1},
      {"initialsCheck", 2},
      {"imageCheck", 3},
      {"usernameLabel", 4},
      {"usernameValue", 5},
      {"shapeLabel", 6},
      {"shapeValue", 7},
      {"borderRadiusLabel", 8},
      {"borderRadiusValue", 9},
      {"borderRadiusArrows", 10},
      {"borderWidthLabel", 11},
      {"borderWidthValue", 12},
      {"borderWidthArrows", 13},
      {"backgroundColorLabel", 14},
      {"backgroundColorValue", 15},
      {"backgroundColorHoverLabel", 16},
      {"backgroundColorHoverValue", 17},
      {"borderColorLabel", 18},
      {"borderColorValue", 19},
      {"borderColorHoverLabel", 20},
      {"borderColorHoverValue", 21},
      {"textColorLabel", 22},
      {"textColorValue", 23},
      {"textColorHoverLabel", 24},
      {"textColorHoverValue", 25},
      {"eventList", 26},
      {"statusCheck", 27},
      {"textColorLabel1", 28},
      {"statusColor", 29},
  };
  // Comes after the last AddControl, as the table refers to the controls by the names they were
  // placed under. Its 30 entries run from 0 to 29 without a gap, one for each control above, so a
  // new or renamed control needs its entry changed here as well.
  ApplyTabIndexes(*this, kTabIndexes);
}

wndAvatar::~wndAvatar() = default;

// Answers for the Opening event alone, ignoring case, so "opening" matches too. Every other name
// gives False, without asking the base class.
bool wndAvatar::IsEventImplemented(const QString& name) const {
  if (name.compare(QLatin1String("Opening"), Qt::CaseInsensitive) == 0) return Opening.IsImplemented();
  return false;
}

fw::DesktopLabel* wndAvatar::addLabel(const QString& name, int top, int width, const QString& text) {
  auto* label = fw::Place(new fw::DesktopLabel, name, kLabelLeft, top, width, kLineHeight, kRowLocks);
  label->TextColor(opaque(0, 0, 0));
  label->Text(text);
  AddControl(label);
  return label;
}

fw::DesktopCheckBox* wndAvatar::addCheckBox(const QString& name, int top, const QString& caption, bool checked) {
  auto* box = fw::Place(new fw::DesktopCheckBox(caption), name, kLabelLeft, top, 323, kLineHeight, kRowLocks);
  // Set before the caller attaches ValueChanged, so the starting tick does not reach the avatar;
  // it has to agree with the state the avatar was given, as "Has Status" does with
  // HasStatus(false).
  box->Value(checked);
  box->AllowFocus(true);
  AddControl(box);
  return box;
}

// Returns the field without a change handler. The caller attaches one afterwards, together with
// the bound that belongs to the field.
fw::DesktopTextField* wndAvatar::addNumberField(const QString& name, int top, const QString& text) {
  auto* field = fw::Place(new fw::DesktopTextField, name, kValueLeft, top, 80, 22, kValueLocks);
  field->BackgroundColor(fw::New<fw::ColorGroup>(opaque(255, 255, 255)));
  field->TextColor(opaque(0, 0, 0));
  field->Text(text);
  // Typing leaves at most two digits; a text set in code is not checked.
  field->ValidationMask(QStringLiteral("##"));
  field->AllowFocus(true);
  AddControl(field);
  return field;
}

// The left of 288 is the number field's left plus its width (208 + 80), so the arrows stand flush
// against the field in the same row. Widening the field means moving them too.
fw::DesktopUpDownArrows* wndAvatar::addArrows(const QString& name, int top) {
  // Never focused and no Tab stop: the field they step keeps the focus.
  auto* arrows = fw::Place(new fw::DesktopUpDownArrows, name, 288, top, 13, 23, kValueLocks);
  arrows->AllowTabStop(false);
  AddControl(arrows);
  return arrows;
}

// The caller attaches ColorChange to the returned swatch. If it were attached before the design is
// applied, the design's black would overwrite the avatar's colour.
KestovaColorPicker* wndAvatar::addSwatch(const QString& name, int top) {
  auto* swatch = fw::Place(new KestovaColorPicker, name, kValueLeft, top, 20, 20, kValueLocks);
  // Raises ColorChange, which nothing hears yet.
  CardDemos::ApplySwatchDesign(*swatch);
  AddControl(swatch);
  return swatch;
}

void wndAvatar::connectAvatar() {
  // The drag handlers log and never refuse (False accepts).
  avatarDemo_->DragEnter = [this](fw::DragItem&, fw::DragItem::Types) {
    logEvent("wndAvatar.avatarDemo.DragEnter");
    return false;
  };
  // DragExit and DropObject return nothing; only DragEnter and DragOver have an answer to give
  // about the drag.
  avatarDemo_->DragExit = [this](fw::DragItem&, fw::DragItem::Types) { logEvent("wndAvatar.avatarDemo.DragExit"); };
  avatarDemo_->DragOver = [this](double, double, fw::DragItem&, fw::DragItem::Types) {
    logEvent("wndAvatar.avatarDemo.DragOver");
    return false;
  };
  // The dropped item is not read: a drop leaves a row in the log and changes neither the picture
  // nor the name.
  avatarDemo_->DropObject = [this](fw::DragItem&, fw::DragItem::Types) {
    logEvent("wndAvatar.avatarDemo.DropObject");
  };
  avatarDemo_->DoublePressed = [this] { logEvent("wndAvatar.avatarDemo.DoublePressed"); };
  avatarDemo_->MouseEnter = [this] { logEvent("wndAvatar.avatarDemo.MouseEnter"); };
  avatarDemo_->MouseExit = [this] { logEvent("wndAvatar.avatarDemo.MouseExit"); };
  avatarDemo_->MouseDrag = [this](double, double) { logEvent("wndAvatar.avatarDemo.MouseDrag"); };
  avatarDemo_->Pressed = [this] { logEvent("wndAvatar.avatarDemo.Pressed"); };
}

// Keeps only the part after the last dot, so "wndAvatar.avatarDemo.Pressed" is logged as
// "Pressed". A name without a dot would be logged whole.
void wndAvatar::logEvent(const char* qualifiedName) {
  logMessage(QString::fromLatin1(qualifiedName).section(QLatin1Char('.'), -1));
}

// Inserts at row 0, so the newest event is on top and no scrolling is needed to see it. Older rows
// move down and are not removed here.
void wndAvatar::logMessage(const QString& text) { eventList_->AddRowAt(0, text); }

void wndAvatar::statusColorColorChange(KestovaColorPicker& swatch) {
  // The dot shows it only while HasStatus is on; nothing is logged.
  avatarDemo_->StatusColor(swatch.ColorValue());
}

// Cuts off the fraction instead of rounding, so 12.7 counts as 12. Both numberChanged and step
// read their field through this, so they agree on its value.
int64_t wndAvatar::wholeNumber(const QString& text) { return fw::TruncToInt64(fw::Val(text)); }

// Brings the field into 0 to upper before the avatar sees the number. With an upper of 10, the
// text "12" is replaced by "10"; the handler then runs again, finds 10 within both bounds and
// applies it. This ends after one correction as long as upper is not negative.
void wndAvatar::numberChanged(fw::DesktopTextField* field, int64_t upper, bool radius) {
  const int64_t v = wholeNumber(field->Text());
  // Writing the bound raises this handler again, which then applies it.
  if (v < 0) {
    field->Text(QStringLiteral("0"));
    // Without this return the rejected value would go on to the avatar after the nested call had
    // already applied the corrected one.
    return;
  }
  if (v > upper) {
    field->Text(QString::number(upper));
    return;
  }
  if (radius)
    avatarDemo_->BorderRadius(double(v));
  else
    avatarDemo_->BorderWidth(v);
}

// Only the sign of delta counts: a positive one moves up by one and anything else down by one,
// whatever its size. With an upper of 10, stepping up from 9 gives 10 and from 10 gives 10 again;
// stepping down from 0 stays at 0.
void wndAvatar::step(fw::DesktopTextField* field, int64_t delta, int64_t upper) {
  const int64_t v = wholeNumber(field->Text());
  // At a bound the same text is written again, which changes nothing; the
  // comparisons come first, so no value steps past the integer range.
  const int64_t next = delta > 0 ? (v >= upper ? upper : v + 1) : (v <= 0 ? 0 : v - 1);
  // Writes the field and not the avatar; the field's TextChanged handler carries the number on, so
  // typed and stepped values pass the same checks.
  field->Text(QString::number(next));
}
