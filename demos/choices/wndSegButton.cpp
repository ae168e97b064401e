/*
 * Builds the whole window in the constructor, in a fixed order: design size, segmented buttons,
 * settings controls, event log, then the logging and settings handlers. Each button comes from
 * addButton, which names, places and fills it; attachLog later routes its events to log, which
 * writes into lstEvents_. The settings controls have no state of their own beyond what they show:
 * their handlers write straight to the buttons. addSizes runs later than the rest, from an Opening
 * handler.
 */
#include "demos/choices/wndSegButton.h"

#include "app/shell/ProjectPictures.h"
#include "controls/segbutton/KestovaSegButton.h"
#include "demos/choices/ChoiceDemoDesign.h"
#include "demos/shared/DemoWindowDesign.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/Place.h"
#include "framework/values/Text.h"

using fw::Locks;
using Segment = KestovaSegButton::SegmentRef;

namespace {

// Controls placed with these locks keep their place and size when the window grows; lstEvents_
// takes Locks::All instead and stretches.
constexpr Locks kSegLocks = Locks::Left | Locks::Top;

// How a segment is named in the log: its caption, or what stands for it.
QString segmentName(const Segment& segment) {
  // Only the caption is tested, so a segment without one is logged this way whether or not it has
  // an icon.
  return segment->Text().isEmpty() ? QStringLiteral("(icon only)") : segment->Text();
}

// addSizes can hand AddItem a bare caption, but a segment with an icon and a tooltip has to be
// built as an item first. The tooltip is set separately, as the constructor call carries only
// caption, icon and an empty Variant.
Segment newSegment(const QString& text, const fw::Ref<fw::Picture>& icon, const QString& tip) {
  auto segment = fw::New<KestovaSegButtonItem>(text, icon, fw::Variant());
  segment->HelpTag = tip;
  return segment;
}

}  // namespace

wndSegButton::wndSegButton(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(255, 255, 255)));
  // It may grow: the event log takes the room.
  ApplyWindowDesign(
      *this, {.width = kDesignWidth, .height = kDesignHeight, .minimumWidth = kDesignWidth, .minimumHeight = kDesignHeight});

  // Its segments come at its Opening.
  segSizes_ = addButton(QStringLiteral("segSizes"), kMargin, 20, kDesignWidth - 2 * kMargin, QString());
  segSizes_->Opening = [this] { addSizes(); };

  segTools_ = addButton(QStringLiteral("segTools"), kMargin, 60, 220, QString());
  segTools_->SelectionType(KestovaSegButton::SelectionTypes::Multiple);
  addTools();

  // The tab separates two segments, "+" and "-"; "Sort by" below has no tab and gives one. The
  // right edge, 271 + 120 = 391, lines up with that of segSizes, 20 + 371.
  segZoom_ = addButton(QStringLiteral("segZoom"), 271, 60, 120, QStringLiteral("+\t-"));
  segZoom_->SelectionType(KestovaSegButton::SelectionTypes::None);

  segSort_ = addButton(QStringLiteral("segSort"), kMargin, 100, 120, QStringLiteral("Sort by"));
  segSort_->SelectionType(KestovaSegButton::SelectionTypes::None);
  auto menu = fw::New<fw::DesktopMenuItem>();
  for (const char* entry : {"Name", "Date", "Size"}) menu->AddMenu(fw::New<fw::DesktopMenuItem>(QString::fromLatin1(entry)));
  // Item(0) can be used here because addButton has already given "Sort by" to InitialValue.
  segSort_->Item(0)->Menu = menu;

  chkAutoWidth_ = fw::Place(new fw::DesktopCheckBox(QStringLiteral("AutoWidth")), QStringLiteral("chkAutoWidth"),
                            kMargin, 144, 160, 20, kSegLocks);
  AddControl(chkAutoWidth_);
  chkBold_ = fw::Place(new fw::DesktopCheckBox(QStringLiteral("Bold")), QStringLiteral("chkBold"), 200, 144, 160, 20,
                       kSegLocks);
  AddControl(chkBold_);
  AddControl(ChoiceDemoDesign::NewLabel(QStringLiteral("lblSelectionType"), QStringLiteral("SelectionType"), kMargin,
                                        176, 110));
  pmSelectionType_ =
      fw::Place(new fw::DesktopPopupMenu, QStringLiteral("pmSelectionType"), 140, 174, 160, 22, kSegLocks);
  // The handler below casts the row index to SelectionTypes, so the rows must stay in the order of
  // the enumerators: row 1, "Multiple", becomes SelectionTypes(1).
  pmSelectionType_->AddAllRows({QStringLiteral("Single"), QStringLiteral("Multiple"), QStringLiteral("None")});
  // SelectionChanged is still unset here, so segSizes keeps the selection type it was constructed
  // with until a row is picked.
  pmSelectionType_->SelectedRowIndex(0);
  AddControl(pmSelectionType_);

  AddControl(ChoiceDemoDesign::NewLabel(QStringLiteral("lblEvents"), QStringLiteral("Events"), kMargin, 210, 100));
  lstEvents_ = ChoiceDemoDesign::NewEventLog(QStringLiteral("lstEvents"), kMargin, 232, kDesignWidth - 2 * kMargin,
                                             148, Locks::All);
  AddControl(lstEvents_);

  // Has to follow the creation of all four buttons and of lstEvents_: Buttons() copies the
  // pointers as they are now, and the handlers write to the log through lstEvents_.
  for (KestovaSegButton* button : Buttons()) attachLog(button);
  // The width is worked out from the window as it is now, not from the design, because the user
  // may have resized it. A window 411 wide with segSizes at Left 20 gives 411 - 2 * 20 = 371.
  chkAutoWidth_->ValueChanged = [this] {
    const bool on = chkAutoWidth_->Value();
    segSizes_->AutoWidth(on);
    // The control keeps the width it last fitted; the row goes back across.
    if (!on) segSizes_->Width(Width() - 2 * segSizes_->Left());
  };
  // A negative row means that nothing is selected; the type then stays as it was instead of being
  // cast from -1.
  pmSelectionType_->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>&) {
    const int row = pmSelectionType_->SelectedRowIndex();
    if (row >= 0) segSizes_->SelectionType(KestovaSegButton::SelectionTypes(row));
  };
  chkBold_->ValueChanged = [this] {
    for (KestovaSegButton* button : Buttons()) button->Bold(chkBold_->Value());
  };
}

wndSegButton::~wndSegButton() = default;

// Gives all four buttons the same height of 24, the same font and the same locks. The segments are
// set before the button joins the window, and callers may go on to use Item() or AddItem() on the
// returned pointer.
KestovaSegButton* wndSegButton::addButton(const QString& name, int left, int top, int width,
                                          const QString& segments) {
  auto* button = fw::Place(new KestovaSegButton, name, left, top, width, 24, kSegLocks);
  button->InitialValue(segments);
  button->TextFont(QStringLiteral("System"));
  AddControl(button);
  return button;
}

// Appends without clearing first, so it counts on running once per window.
void wndSegButton::addSizes() {
  for (const char* size : {"XS", "S", "M", "L", "XL", "XXL", "3XL", "4XL", "5XL"})
    segSizes_->AddItem(QString::fromLatin1(size));
  // Items count from 0: XS is 0, S is 1 and M is 2. This must follow the loop, which creates the
  // item, and the index must change if a size is put in before "M".
  segSizes_->Item(2)->Value(true);
}

// The third segment has no caption, so segmentName logs it as "(icon only)".
void wndSegButton::addTools() {
  segTools_->AddItem(newSegment(QStringLiteral("Cut"), ProjectPictures::cut(), QStringLiteral("Cut the selection")));
  segTools_->AddItem(newSegment(QStringLiteral("Add"), ProjectPictures::icon_add_light(), QStringLiteral("Add a row")));
  segTools_->AddItem(newSegment(QString(), ProjectPictures::cut(), QStringLiteral("A segment with an icon only")));
}

// Both pointers are captured by value, so each handler knows which button it speaks for. The
// two-string form of arg fills both places in one pass; a "%2" inside a caption is therefore not
// taken for a placeholder.
void wndSegButton::attachLog(KestovaSegButton* button) {
  button->ItemClicked = [this, button](const Segment& segment) {
    log(button, QStringLiteral("ItemClicked: %1 (Value %2)").arg(segmentName(segment), fw::Str(segment->Value())));
  };
  button->ItemMenuClicked = [this, button](const Segment& segment, const fw::Ref<fw::DesktopMenuItem>& entry) {
    // A null menu entry is logged with nothing after the ">".
    log(button, QStringLiteral("ItemMenuClicked: %1 > %2").arg(segmentName(segment), entry ? entry->Text() : QString()));
  };
  button->MouseOverItem = [this, button](const Segment& segment) {
    log(button, QStringLiteral("MouseOverItem: %1").arg(segmentName(segment)));
    return false;  // the segment's tooltip shows
  };
  button->WidthChanged = [this, button] { log(button, QStringLiteral("WidthChanged: Width %1").arg(button->Width())); };
}

// Puts the name given in addButton in front, so that one list can serve all the buttons: "segSizes
// MouseOverItem: M".
void wndSegButton::log(const KestovaSegButton* button, const QString& text) {
  ChoiceDemoDesign::LogEvent(*lstEvents_, button->Name() + QLatin1Char(' ') + text);
}
