/*
 * Builds a fixed-size window of links laid out from a table, with a list that logs what happens to
 * them. The constructor walks the table once, making, styling and adding one link per record, and
 * adds the list partway through. Each link's three handlers go through logEvent, which finds the
 * list by name when an event fires, so links can be wired before the list exists.
 */
#include "demos/animation/windowLink.h"

#include "app/shell/ProjectPictures.h"
#include "demos/shared/DemoWindowDesign.h"
#include "demos/shared/NamedControl.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/Place.h"

#include <iterator>

using fw::Locks;
using Align = KestovaLink::TextAlignments;
using IconAt = KestovaLink::IconPositions;

namespace {

// Used both to place the links and to look them up in link(), so the two cannot drift apart.
const QString kSetName = QStringLiteral("demoLink");

// One member of the set as designed; every member is 107 x 38, underlined,
// transparent, without focus, locked left and top.
struct LinkDesign {
  // Index within the control set, not the position in the table: the first record has index 1. The
  // records use designated initialisers, which C++ requires in declaration order, so reordering
  // these fields breaks them.
  int index;
  int left;
  int top;
  // Read as Latin-1 when the link is built, so other characters would come out wrong.
  const char* text;
  Align alignment;
  IconAt iconPosition = IconAt::Left;
  double padding = 5.0;
  bool icon = false;
  bool enabled = true;
  bool pulsing = false;
  int tabIndex = 0;
};

// In creation order (also the stacking order): members 1, 0, 2 to 9, then the
// list, then member 11.
const LinkDesign kLinks[] = {
    {.index = 1, .left = 20, .top = 220, .text = "Disabled", .alignment = Align::Default, .enabled = false,
     .tabIndex = 3},
    {.index = 0, .left = 20, .top = 20, .text = "Default", .alignment = Align::Default, .pulsing = true,
     .tabIndex = 12},
    {.index = 2, .left = 20, .top = 70, .text = "Left", .alignment = Align::Left, .tabIndex = 15},
    {.index = 3, .left = 20, .top = 170, .text = "Right", .alignment = Align::Right, .tabIndex = 18},
    {.index = 4, .left = 20, .top = 120, .text = "Center", .alignment = Align::Center, .tabIndex = 19},
    {.index = 5, .left = 139, .top = 120, .text = "Center", .alignment = Align::Center,
     .iconPosition = IconAt::Top, .padding = 2.0, .icon = true, .tabIndex = 26},
    {.index = 6, .left = 139, .top = 170, .text = "Right", .alignment = Align::Right,
     .iconPosition = IconAt::Right, .icon = true, .tabIndex = 25},
    {.index = 7, .left = 139, .top = 70, .text = "Left", .alignment = Align::Left, .icon = true, .tabIndex = 24},
    {.index = 8, .left = 139, .top = 20, .text = "Default", .alignment = Align::Default, .icon = true,
     .pulsing = true, .tabIndex = 23},
    {.index = 9, .left = 139, .top = 220, .text = "Disabled", .alignment = Align::Default, .icon = true,
     .enabled = false, .tabIndex = 22},
    {.index = 11, .left = 139, .top = 270, .text = "", .alignment = Align::Center, .iconPosition = IconAt::Top,
     .padding = 2.0, .icon = true, .tabIndex = 29},
};
// A table position, not a set index: at i == 10 the list is added, then the record with index 11.
// It must stay below the table's size, or the loop never reaches it and no list is made.
constexpr int kLinksBeforeList = 10;

}  // namespace

windowLink::windowLink(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  HasBackgroundColor(false);
  ApplyWindowDesign(*this, {.width = kDesignWidth, .height = kDesignHeight, .resizeable = false});

  for (int i = 0; i < int(std::size(kLinks)); ++i) {
    if (i == kLinksBeforeList) {
      // The name must match the one events() looks up.
      auto* list = fw::Place(new fw::DesktopListBox, QStringLiteral("events"), 0, 322, kDesignWidth, 190,
                             Locks::Left | Locks::Bottom);
      list->ColumnCount(1);
      list->HasHeader(false);
      list->HasBorder(true);
      list->HasHorizontalScrollbar(false);
      list->HasVerticalScrollbar(true);
      list->AllowAutoHideScrollbars(true);
      list->RequiresSelection(false);
      list->RowSelectionType(fw::DesktopListBox::RowSelectionTypes::Single);
      list->TabIndex(27);
      AddControl(list);
    }
    const LinkDesign& d = kLinks[i];
    auto* member = fw::Place(new demoLink(d.index), kSetName, d.left, d.top, 107, 38, Locks::Left | Locks::Top);
    // The icon first, so the record's size, position and padding act on it.
    if (d.icon) member->Icon(ProjectPictures::cut());
    member->Text(QString::fromLatin1(d.text));
    member->Alignment(d.alignment);
    member->IconPosition(d.iconPosition);
    member->IconSize(16);
    member->Padding(d.padding);
    member->FontName(QStringLiteral("System"));
    member->FontSize(0);
    member->Underline(true);
    member->Transparent(true);
    member->AllowFocus(false);
    member->Enabled(d.enabled);
    member->IsPulsing(d.pulsing);
    member->TabIndex(d.tabIndex);
    AddControl(member);
    // Each handler captures its own link, so one logEvent serves them all.
    member->Pressed = [this, member] { logEvent(*member, QStringLiteral("Pressed")); };
    member->MouseEnter = [this, member] { logEvent(*member, QStringLiteral("MouseEnter")); };
    member->MouseExit = [this, member] { logEvent(*member, QStringLiteral("MouseExit")); };
  }
}

windowLink::~windowLink() = default;

fw::DesktopListBox* windowLink::events() const {
  return demos::NamedControl<fw::DesktopListBox>(*this, "events");
}

// Takes the set index: link(1) asks for the table's first record, and no record has index 10.
KestovaLink* windowLink::link(int index) const {
  return demos::NamedControl<KestovaLink>(*this, kSetName, index);
}

void windowLink::logEvent(const KestovaLink& link, const QString& eventName) {
  // Inserting at row 0 keeps the newest event on top. Links sharing a text log alike: members 2
  // and 7 both give "Pressed Left".
  events()->AddRowAt(0, eventName + QLatin1Char(' ') + link.Text());
}
