/*
 * Builds a window where one text field and two colour menus drive five badges together, while
 * those badges report their mouse events to a list. The constructor creates the controls and
 * attaches the handlers; the menus get their rows only when their Opening event comes. Choosing a
 * row, by hand or from fillColourMenu, runs the menu's SelectionChanged, which walks mainBadges()
 * and recolours each badge. Badge events go through logEvents to LogMessage, except the large
 * badge's press, which resizes it instead. Every handler works through the member pointers, so the
 * controls it touches must exist before its event is raised.
 */
#include "demos/cards/wndBadge.h"

#include "controls/cards/KestovaBadge.h"
#include "foundation/colors/KestovaColorsBootstrap.h"
#include "framework/core/Dictionary.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/Place.h"
#include "framework/values/Random.h"

using fw::Locks;

namespace {
// Packed as 0xRRGGBB, the form badgeColour takes apart.
constexpr int kBlue = 0x0089BF, kRed = 0xBF262F, kGreen = 0x296136;

fw::Ref<fw::ColorGroup> colourGroup(fw::Color colour) { return fw::New<fw::ColorGroup>(colour); }
// Each shift brings one channel to the low byte and the mask drops the rest: 0xBF262F gives red
// 0xBF = 191, green 0x26 = 38 and blue 0x2F = 47.
fw::Color badgeColour(int hex) { return fw::Color::RGB((hex >> 16) & 0xFF, (hex >> 8) & 0xFF, hex & 0xFF); }
}  // namespace

wndBadge::wndBadge(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  BackgroundColor(colourGroup(fw::Color::RGB(255, 255, 255)));
  Width(kDesignWidth);
  Height(kDesignHeight);
  Resizeable(false);
  HasMaximizeButton(false);
  HasMinimizeButton(false);
  DefaultLocation(Locations::MainScreen);

  badgeNormal_ = addBadge(QStringLiteral("badgeNormal"), 59, 16, 70, 24, QStringLiteral("Normal"), false, false, kBlue);
  // Must follow addBadge, because logEvents reads the badge's name for the log's Source column.
  logEvents(badgeNormal_, true);
  badgePill_ = addBadge(QStringLiteral("badgePill"), 141, 16, 70, 24, QStringLiteral("Pill"), true, false, kBlue);
  logEvents(badgePill_, true);
  badgeButton_ = addBadge(QStringLiteral("badgeButton"), 59, 52, 70, 24, QStringLiteral("Button"), false, true, kBlue);
  logEvents(badgeButton_, true);
  badgePillButton_ =
      addBadge(QStringLiteral("badgePillButton"), 141, 52, 70, 24, QStringLiteral("Pill Button"), true, true, kBlue);
  logEvents(badgePillButton_, true);

  bgColorLabel_ = addLabel(QStringLiteral("bgColorLabel"), 216, QStringLiteral("Background Color"));
  textColorLabel_ = addLabel(QStringLiteral("textColorLabel"), 248, QStringLiteral("Text Color"));

  bgColorValue_ = fw::Place(new fw::DesktopPopupMenu, QStringLiteral("bgColorValue"), 170, 216, 122, 20,
                            Locks::Left | Locks::Bottom);
  AddControl(bgColorValue_);
  // Filling waits for Opening because it also selects a row, and that selection reaches all of
  // mainBadges(). At this point badgeResize_ is still null, so filling the menu right here would
  // call through a null pointer.
  bgColorValue_->Opening = [this] { fillColourMenu(bgColorValue_, QStringLiteral("Primary")); };
  bgColorValue_->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>& item) {
    if (!item) return;  // no row chosen: nothing to apply
    // The row's tag carries the palette colour that fillColourMenu added beside the name, so the
    // name is not looked up again.
    const fw::Color colour = item->Tag().ColorValue();
    // Every badge receives a ColorGroup of its own, so no two badges share one.
    for (KestovaBadge* badge : mainBadges()) badge->BackgroundColor(colourGroup(colour));
  };
  textColorValue_ = fw::Place(new fw::DesktopPopupMenu, QStringLiteral("textColorValue"), 170, 248, 122, 20,
                              Locks::Left | Locks::Bottom);
  AddControl(textColorValue_);
  // Starts on another palette entry than the background menu, so that the text stands out from the
  // badges when the window opens.
  textColorValue_->Opening = [this] { fillColourMenu(textColorValue_, QStringLiteral("Light")); };
  textColorValue_->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>& item) {
    if (!item) return;
    const fw::Color colour = item->Tag().ColorValue();
    for (KestovaBadge* badge : mainBadges()) badge->TextColor(colourGroup(colour));
  };

  badgeResize_ = addBadge(QStringLiteral("badgeResize"), 20, 280, 272, 60, QStringLiteral("Click to Resize"), false,
                          true, kBlue);
  // addBadge locks every badge to the top and makes it transparent. This one swaps the top lock
  // for the bottom one, like the settings above it and the log below, so that they keep their
  // distances when the window's height changes.
  badgeResize_->LockTop(false);
  badgeResize_->LockBottom(true);
  badgeResize_->Transparent(false);
  // False leaves Pressed unassigned here, free for the resize handler on the next line.
  logEvents(badgeResize_, false);
  badgeResize_->Pressed = [this] { badgeResizePressed(); };

  textLabel_ = addLabel(QStringLiteral("textLabel"), 184, QStringLiteral("Text"));
  textValue_ = fw::Place(new fw::DesktopTextField, QStringLiteral("textValue"), 170, 184, 122, 22,
                         Locks::Left | Locks::Bottom);
  textValue_->BackgroundColor(colourGroup(fw::Color::RGB(255, 255, 255)));
  textValue_->TextColor(colourGroup(fw::Color::RGB(0, 0, 0)));
  textValue_->Hint(QStringLiteral("Changes all Badges"));
  AddControl(textValue_);
  textValue_->TextChanged = [this] {
    // Taken as typed: an empty field empties the badges.
    const QString text = textValue_->Text();
    for (KestovaBadge* badge : mainBadges()) badge->Text(text);
  };

  eventsList_ = fw::Place(new fw::DesktopListBox, QStringLiteral("eventsList"), 20, 444, 272, 124,
                          Locks::Left | Locks::Bottom);
  eventsList_->ColumnCount(2);
  eventsList_->HasHeader(true);
  eventsList_->InitialValue(QStringLiteral("Source\tEvent"));
  eventsList_->HasBorder(true);
  AddControl(eventsList_);

  // The count markers: fixed texts and colours, no handlers.
  const struct {
    // The side serves as both width and height, so a marker is square. The first covers 197 to 217
    // across and 8 to 28 down, overlapping the corner of badgePill (141 to 211, 16 to 40) by 14 by
    // 12; the third starts at 223, clear of it.
    int left, top, side, colour;
  } markers[] = {{197, 8, 20, kRed}, {197, 44, 20, kGreen}, {223, 12, 30, kRed}, {223, 50, 30, kGreen}};
  for (int i = 0; i < 4; ++i) {
    const auto& m = markers[i];
    // Names count from 1 while the array counts from 0: KestovaBadge1 is markers_[0].
    markers_[size_t(i)] = addBadge(QStringLiteral("KestovaBadge%1").arg(i + 1), m.left, m.top, m.side, m.side,
                                   QStringLiteral("4"), true, false, m.colour);
  }

  label1_ = fw::Place(new fw::DesktopLabel, QStringLiteral("Label1"), 20, 88, 272, 84, Locks::Left | Locks::Top);
  label1_->TextColor(fw::Color::RGB(0, 0, 0));
  label1_->Multiline(true);
  label1_->TextAlignment(fw::DesktopLabel::TextAlignments::Center);
  label1_->Text(
      QStringLiteral("NOTE: Overlapping controls on Windows results in lack of transparency.\n\n"
                     "This is a limit of the desktop framework, not of KestovaSuite."));
  AddControl(label1_);
}

wndBadge::~wndBadge() = default;

std::array<KestovaBadge*, 5> wndBadge::mainBadges() const {
  // The pointers are copied at the time of the call, so a badge not yet created would come back as
  // null. Callers use them unchecked and must run after the constructor has made all five.
  return {badgeButton_, badgeNormal_, badgePill_, badgePillButton_, badgeResize_};
}

// Gives every badge the same base: white text, locked to the left and top, transparent and out of
// the focus order. The colour is a packed 0xRRGGBB number. A caller that needs something else
// changes it afterwards, as the constructor does for badgeResize_.
KestovaBadge* wndBadge::addBadge(const QString& name, int left, int top, int width, int height, const QString& text,
                                 bool pill, bool button, int colour) {
  auto* badge = fw::Place(new KestovaBadge, name, left, top, width, height, Locks::Left | Locks::Top);
  AddControl(badge);
  badge->BackgroundColor(colourGroup(badgeColour(colour)));
  badge->TextColor(colourGroup(fw::Color::RGB(255, 255, 255)));
  badge->Text(text);
  badge->IsPill(pill);
  badge->IsButton(button);
  badge->TextFont(QStringLiteral("System"));
  badge->Transparent(true);
  badge->AllowFocus(false);
  badge->AllowTabs(false);
  return badge;
}

fw::DesktopLabel* wndBadge::addLabel(const QString& name, int top, const QString& text) {
  // The label ends at 28 + 130 = 158, 12 short of the fields and menus at 170, and has their left
  // and bottom locks so that each pair moves together.
  auto* label = fw::Place(new fw::DesktopLabel(text), name, 28, top, 130, 20, Locks::Left | Locks::Bottom);
  label->TextColor(fw::Color::RGB(0, 0, 0));
  AddControl(label);
  return label;
}

void wndBadge::logEvents(KestovaBadge* badge, bool logPress) {
  // Copied into each handler, so the log shows the name the badge had when the handlers were
  // attached.
  const QString source = badge->Name();
  badge->MouseEnter = [this, source] { LogMessage(source, QStringLiteral("MouseEnter")); };
  badge->MouseExit = [this, source] { LogMessage(source, QStringLiteral("MouseExit")); };
  badge->DoublePressed = [this, source] { LogMessage(source, QStringLiteral("DoublePressed")); };
  if (logPress) badge->Pressed = [this, source] { LogMessage(source, QStringLiteral("Pressed")); };
}

void wndBadge::LogMessage(const QString& source, const QString& eventName) {
  eventsList_->AddRowAt(0, source);
  // Relies on the insertion above having made row 0 the new row; in the other order the event name
  // would overwrite the previous entry's.
  eventsList_->CellTextAt(0, 1, eventName);
}

// Rows are appended without clearing the menu, so a second call on the same menu would list the
// palette twice. The preferred name is matched in any case; if no key matches, nothing is selected
// here and the badges keep their colours.
void wndBadge::fillColourMenu(fw::DesktopPopupMenu* menu, const QString& preferred) {
  const fw::Ref<fw::Dictionary> palette = KestovaColors::Bootstrap::Default::toDictionary();
  for (int i = 0; i < palette->KeyCount(); ++i) {
    const fw::Variant key = palette->Key(i);
    const QString name = key.ToString();
    // The row has to be added before the selection below, which picks it as the last row.
    menu->AddRow(name, palette->Value(key));
    // Selecting raises SelectionChanged, which colours the main badges.
    if (name.compare(preferred, Qt::CaseInsensitive) == 0) menu->SelectedRowIndex(menu->LastRowIndex());
  }
}

void wndBadge::badgeResizePressed() {
  const fw::Ref<fw::Random> random = fw::Random::Shared();
  // Height and width are drawn separately, so the shape varies too. From the designed top of 280
  // the greatest height ends at 280 + 146 = 426, 18 above the log at 444, and the greatest width
  // equals the log's 272.
  badgeResize_->Height(int(random->InRange(kMinSide, kMaxHeight)));
  badgeResize_->Width(int(random->InRange(kMinSide, kMaxWidth)));
}
