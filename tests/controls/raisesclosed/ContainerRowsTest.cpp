// The rows of the avatar group, drop zone, field label, HTML label, layouts,
// page panel, pop-up menu, scrollable area, search canvas, select group,
// split view and wall; and further events of the grid, tree, list boxes,
// tab bar, task list, ribbon, accordion, thumbnail list, segmented button
// and command bar. The fixture and the check are tests/support/RaiseClosed.h.

#include "controls/accordion/KestovaAccordion.h"
#include "controls/accordion/KestovaAccordionItem.h"
#include "controls/cards/KestovaAvatarGroup.h"
#include "controls/cards/KestovaAvatarGroupItem.h"
#include "controls/commandbar/KestovaCommandBar.h"
#include "controls/commandbar/KestovaCommandBarItem.h"
#include "controls/containers/KestovaPagePanel.h"
#include "controls/containers/KestovaScrollableArea.h"
#include "controls/containers/KestovaSplitView.h"
#include "controls/containers/KestovaWall.h"
#include "controls/dropzone/KestovaDropzone.h"
#include "controls/fieldlabel/KestovaFieldLabel.h"
#include "controls/fieldlabel/KestovaFieldLabelContainer.h"
#include "controls/grid/KestovaGrid.h"
#include "controls/grid/KestovaGridColumn.h"
#include "controls/grid/KestovaGridRow.h"
#include "controls/layout/KestovaLayout.h"
#include "controls/layout/KestovaLayoutCanvas.h"
#include "controls/layout/KestovaResponsive.h"
#include "controls/listbox/KestovaListbox.h"
#include "controls/menus/KestovaMenuWindow.h"
#include "controls/menus/KestovaPopupMenu.h"
#include "controls/ribbon/KestovaRibbon.h"
#include "controls/ribbon/KestovaRibbonTree.h"
#include "controls/searchfield/KestovaSearchCanvas.h"
#include "controls/segbutton/KestovaSegButton.h"
#include "controls/selectgroup/KestovaSelectGroup.h"
#include "controls/selectgroup/KestovaSelectGroupItem.h"
#include "controls/tabbar/KestovaTabBar.h"
#include "controls/tabbar/KestovaTabBarItem.h"
#include "controls/tasklist/KestovaTaskList.h"
#include "controls/tasklist/KestovaTaskListItem.h"
#include "controls/textdisplay/KestovaHTMLLabel.h"
#include "controls/thumblist/KestovaThumbList.h"
#include "controls/thumblist/KestovaThumbListItem.h"
#include "controls/treeview/KestovaTreeView.h"
#include "controls/treeview/KestovaTreeViewNode.h"

#include "framework/core/Clock.h"
#include "framework/core/System.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopTextField.h"

#include "tests/support/CloseDuringWait.h"
#include "tests/support/Drops.h"
#include "tests/support/Menus.h"
#include "tests/controls/raisesclosed/RowSteps.h"
#include "tests/support/RaiseClosed.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace raisesclosed {
namespace containers {

// A plain container of the size.
fw::DesktopContainer* Box(int width, int height) {
  // The box comes back with no parent: the rows hand it on to a control (a wall's AddItem, a page
  // item, a label's Field, an area's Container), and until then nothing holds it.
  auto* box = new fw::DesktopContainer;
  box->Width(width);
  box->Height(height);
  return box;
}

// ---- Avatar group --------------------------------------------------------------------------------

// count avatars in a row 300 x 50: ten leave four out behind "+4" at 225.
KestovaAvatarGroup* Avatars(RaiseClosed& t, int count) {
  // Names count from 1, so three avatars are User 1 to User 3. The window is not opened here; the
  // rows set their handlers first and open it afterwards.
  auto* c = t.Place<KestovaAvatarGroup>(20, 20, 300, 50);
  for (int i = 1; i <= count; ++i) c->Add(fw::New<KestovaAvatarGroupItem>(QStringLiteral("User %1").arg(i)));
  return c;
}

// The click lands on the first avatar, at half the row's height of 50. A leave of that avatar
// reported once the window closed would show the group still working through the click, so the
// exit is the event to catch.
Rig AvatarGroupPressed(RaiseClosed& t) {
  auto* c = Avatars(t, 3);
  c->Pressed = [&t](const KestovaAvatarGroup::ItemRef&) { t.Raised(); };
  c->MouseExitItem = [&t](const KestovaAvatarGroup::ItemRef&) { t.After(); };
  return Clicked(t, c, {20, 25});
}

// Ten avatars do not fit, and the press goes to the button standing for the rest: x = 245 lies 20
// points right of its left edge at 225. With three avatars, as in the other rows, there would be
// nothing to press there.
Rig AvatarGroupPressedMore(RaiseClosed& t) {
  auto* c = Avatars(t, 10);
  c->PressedMore = [&t](const KestovaAvatarGroup::ItemList&) { t.Raised(); };
  c->MouseExitMore = [&t](const KestovaAvatarGroup::ItemList&) { t.After(); };
  return Clicked(t, c, {245, 25});
}

// The pointer first comes over the avatar in two moves, 16 then 20, so the double click finds it
// already there. Both the single press and the exit are watched, as either could still follow the
// double press.
Rig AvatarGroupDoublePressed(RaiseClosed& t) {
  auto* c = Avatars(t, 3);
  c->DoublePressed = [&t](const KestovaAvatarGroup::ItemRef&) { t.Raised(); };
  c->Pressed = [&t](const KestovaAvatarGroup::ItemRef&) { t.After(); };
  c->MouseExitItem = [&t](const KestovaAvatarGroup::ItemRef&) { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  return {c, [c] {
            realinput::Move(c, {16, 25});
            realinput::Move(c, {20, 25});
            realinput::DoubleClick(c, {20, 25});
          }};
}

// Starting at x = 290, beyond the three avatars, makes the move to x = 20 a real entry. The last
// move leaves again, which gives an exit and tries whether the group still reports it after the
// entry's handler has asked.
Rig AvatarGroupMouseEnterItem(RaiseClosed& t) {
  auto* c = Avatars(t, 3);
  c->MouseEnterItem = [&t](const KestovaAvatarGroup::ItemRef&) { t.Raised(); };
  c->MouseExitItem = [&t](const KestovaAvatarGroup::ItemRef&) { t.After(); };
  c->Pressed = [&t](const KestovaAvatarGroup::ItemRef&) { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  return {c, [c] {
            realinput::Move(c, {290, 25});  // past the avatars
            realinput::Move(c, {20, 25});
            realinput::Move(c, {290, 25});  // and out again
          }};
}

// ---- Drop zone -----------------------------------------------------------------------------------

class Zone : public KestovaDropzone {
 public:
  using KestovaDropzone::layout;
};

Rig DropzoneLinkClick(RaiseClosed& t) {
  auto* c = t.Place<Zone>(20, 20, 300, 200);
  c->Caption(QStringLiteral("Click <link>Here</link> to select a file."));
  c->LinkClick = [&t](int) { t.Raised(); };
  t.Follow(c);
  t.OpenWindow();
  // The tokens are known once the window is open, so the layout is read after OpenWindow and the
  // point is worked out before the action runs.
  const auto& l = c->layout();
  std::optional<QPointF> at;
  // The first token inside the link is taken, and !at keeps later ones from replacing it. Layout
  // values are divided by the scale factor to give points: with an offset of 40, x = 60, width =
  // 20 and a factor of 2, the click goes to (40 + 60 + 10) / 2 = 55.
  for (const auto& w : l.tokens)
    if (w.inLink && !at)
      at = QPointF(l.contentOffsetX + w.x + w.width / 2, l.contentOffsetY + w.y + w.height / 2) / c->ScaleFactor();
  // EXPECT lets the builder run on, as it must, since it has a Rig to return; an ASSERT needs a
  // function returning void. That is why the point falls back to an empty one below rather than
  // reading an empty optional.
  EXPECT_TRUE(at) << "the link is laid out";
  return {c, ClickAt(c, at.value_or(QPointF()))};
}

// The pattern has to be set before the drop so that the two text files are taken. The drop's data
// is held by a local of the action, so it outlives the Drop call that reads it.
Rig DropzoneFilesDropped(RaiseClosed& t) {
  auto* c = t.Place<KestovaDropzone>(20, 20, 300, 200);
  c->AcceptFileDrop(QStringLiteral("*"));
  c->FilesDropped = [&t] { t.Raised(); };
  c->LinkClick = [&t](int) { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  return {c, [c] {
            const auto files = testdrop::Files({QStringLiteral("/tmp/a.txt"), QStringLiteral("/tmp/b.txt")});
            testdrop::Drop(c, *files, {150, 100});
          }};
}

// ---- Field label ---------------------------------------------------------------------------------

class FieldLabel : public KestovaFieldLabel {
 public:
  using KestovaFieldLabel::layout;
};

// A field label 240 x 28 framing a text field, once the frame took it in.
FieldLabel* Framed(RaiseClosed& t, fw::DesktopTextField** field) {
  // The label covers x 20 to 260 and y 20 to 48 while the field starts at 300, 300, so the field
  // lies outside until the frame takes it in. That happens later than this call: rows that need
  // the framed layout call WaitFramed after opening the window.
  auto* label = t.Place<FieldLabel>(20, 20, 240, 28);
  auto* text = t.Place<fw::DesktopTextField>(300, 300, 100, 22);
  label->Label(QStringLiteral("Name"));
  label->ShowClearButton(true);
  label->Field(text);
  *field = text;
  return label;
}

// Being a descendant of the label is the sign that the field was taken in. The layout's bounds are
// read after this wait, as those from before could belong to a label without its field.
void WaitFramed(FieldLabel* label, fw::DesktopTextField* field) {
  EXPECT_TRUE(kestova::test::WaitFor([&] { return field->parentWidget() && label->isAncestorOf(field); }, 5000))
      << "the frame holds its field";
}

// The layout's rectangles are in its own scale and the input helpers take points. At a scale of 2,
// a button at left 440, top 10, 20 wide and 36 high has its middle at (450, 28), which gives (225,
// 14).
QPointF InPoints(FieldLabel* label, const fw::Rect& r) { return Middle(r) / label->layout().scale; }

Rig FieldLabelClearClicked(RaiseClosed& t) {
  fw::DesktopTextField* field = nullptr;
  auto* c = Framed(t, &field);
  // The text is put in before the window opens so that the clear button has something to clear.
  field->Text(QStringLiteral("abc"));
  c->ClearClicked = [&t] { t.Raised(); };
  c->LabelClicked = [&t] { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  WaitFramed(c, field);
  // This handler comes after the framing, unlike the other two, so text changes during the set-up
  // are not noted. What it is there to catch is the emptying of the field that would follow
  // ClearClicked.
  c->TextChanged = [&t] { t.After(); };
  const fw::Rect r = c->layout().clearBounds;
  EXPECT_GT(r.Width, 0) << "the clear button is laid out";
  return {c, ClickAt(c, InPoints(c, r))};
}

// The mirror of the row above: the band is clicked and the clear button's event is the one that
// may not follow. The width is checked first because the middle of an empty rectangle would send
// the click to a corner.
Rig FieldLabelLabelClicked(RaiseClosed& t) {
  fw::DesktopTextField* field = nullptr;
  auto* c = Framed(t, &field);
  c->LabelClicked = [&t] { t.Raised(); };
  c->ClearClicked = [&t] { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  WaitFramed(c, field);
  const fw::Rect r = c->layout().labelBounds;
  EXPECT_GT(r.Width, 0) << "the band is laid out";
  return {c, ClickAt(c, InPoints(c, r))};
}

class FieldLabelContainer : public KestovaFieldLabelContainer {
 public:
  using KestovaFieldLabelContainer::layout;
};

// The frame of a container hit-tests the same band and button.
Rig FieldLabelContainerLabelClicked(RaiseClosed& t) {
  // Here the label frames a plain box instead of a text field, and there is no wait for the
  // framing: the row needs the band's bounds alone, which are checked right after the window
  // opens.
  auto* c = t.Place<FieldLabelContainer>(20, 20, 300, 80);
  c->Label(QStringLiteral("Group"));
  c->ShowClearButton(true);
  c->Field(Box(100, 40));
  c->LabelClicked = [&t] { t.Raised(); };
  c->ClearClicked = [&t] { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  const auto& l = c->layout();
  EXPECT_GT(l.labelBounds.Width, 0) << "the band is laid out";
  return {c, ClickAt(c, Middle(l.labelBounds) / l.scale)};
}

// A key typed into the framed field raises the frame's event.
Rig FieldLabelKeyed(RaiseClosed& t, bool search) {
  // One set-up serves two rows with the events' roles swapped. With search, Return is typed and
  // DoSearch asks while TextChanged is watched; without it, the letter a is typed, TextChanged
  // asks and DoSearch is watched.
  fw::DesktopTextField* field = nullptr;
  auto* c = Framed(t, &field);
  field->Text(QStringLiteral("abc"));
  if (search) {
    c->DoSearch = [&t](const QString&) { t.Raised(); };
    c->TextChanged = [&t] { t.After(); };
  } else {
    c->TextChanged = [&t] { t.Raised(); };
    c->DoSearch = [&t](const QString&) { t.After(); };
  }
  t.Follow(c);
  // The field is followed as well as its frame, because the key goes into the field and its own
  // key handling is still on the stack while the frame's event asks.
  t.Follow(field);
  t.OpenWindow();
  WaitFramed(c, field);
  return {c, search ? KeyInto(field, Qt::Key_Return, QStringLiteral("\r")) : KeyInto(field, Qt::Key_A, QStringLiteral("a"))};
}

Rig FieldLabelDoSearch(RaiseClosed& t) { return FieldLabelKeyed(t, true); }
Rig FieldLabelTextChanged(RaiseClosed& t) { return FieldLabelKeyed(t, false); }

// ---- HTML label ----------------------------------------------------------------------------------

Rig HTMLLabelLinkClick(RaiseClosed& t) {
  auto* c = t.Place<KestovaHTMLLabel>(20, 20, 300, 100);
  c->Text(QStringLiteral("text <a href=https://x.org>link</a> more"));
  c->LinkClick = [&t](const QString&) { t.Raised(); };
  t.Follow(c);
  t.OpenWindow();
  EXPECT_FALSE(c->Links().empty()) << "the link is laid out";
  // A failed EXPECT does not stop the builder, and front() of an empty list is undefined, so an
  // empty record stands in. The click goes to the middle of the link: X1 = 30 and X2 = 54 give x =
  // 42.
  const auto r = c->Links().empty() ? KestovaHTMLLabel::LinkRecord{} : c->Links().front();
  return {c, ClickAt(c, {(r.X1 + r.X2) / 2, (r.Y1 + r.Y2) / 2})};
}

// A label placed by the program on the open window opens there at once.
Rig HTMLLabelOpen(RaiseClosed& t) {
  // The canvas serves to reach the window: Window() is asked of it once the window is open, and
  // the label under test is added there later by the action.
  auto* anchor = t.Place<fw::DesktopCanvas>(400, 400, 10, 10);
  t.OpenWindow();
  fw::DesktopWindow* window = anchor->Window();
  auto* c = new KestovaHTMLLabel;
  c->Left(20);
  c->Top(20);
  c->Width(300);
  c->Height(100);
  c->Text(QStringLiteral("text <a href=https://x.org>link</a>"));
  // The handler has to be in place before AddControl, because the label opens within that call.
  // The same goes for Follow, which is called while the label is still in no window.
  c->Open = [&t] { t.Raised(); };
  c->LinkClick = [&t](const QString&) { t.After(); };
  t.Follow(c);
  return {c, [window, c] { window->AddControl(c); }};
}

// ---- Layouts -------------------------------------------------------------------------------------

// The program resizes a container that a layout keeps in proportion.
Rig LayoutResizing(RaiseClosed& t) {
  // The container starts at 200 x 100 with a 50 x 30 canvas inside, so the layout has a child to
  // keep in proportion when the action doubles the width to 400.
  auto* view = t.Place<fw::DesktopContainer>(20, 20, 200, 100);
  auto* inner = new fw::DesktopCanvas;
  inner->Left(10);
  inner->Top(10);
  inner->Width(50);
  inner->Height(30);
  view->AddControl(inner);
  t.Follow(view);
  t.OpenWindow();
  // The layout is made after the window opened, so the opening's own sizes raise nothing here. The
  // action holds a shared pointer to it; without that capture the layout would be gone when this
  // function returns and the resize would reach no handler.
  auto layout = std::make_shared<KestovaLayout>(view);
  layout->Resizing = [&t] { t.Raised(); };
  layout->Resized = [&t] { t.After(); };
  return {view, [view, layout] { view->Width(400); }};
}

// A layout over the window, which the program resizes.
Rig LayoutResizedWithTheWindow(RaiseClosed& t) {
  // The window is what gets resized, but the rig still names a control on it, which gives the
  // check something to follow as the window goes.
  auto* c = t.Place<fw::DesktopCanvas>(100, 100, 100, 50);
  t.Follow(c);
  t.OpenWindow();
  fw::DesktopWindow* window = c->Window();
  // As in the row before, the captured pointer keeps the layout alive until the action has run.
  auto layout = std::make_shared<KestovaLayout>(window);
  layout->Resized = [&t] { t.Raised(); };
  return {c, [window, layout] { window->Width(600); }};
}

Rig LayoutCanvasPaint(RaiseClosed& t) {
  // The paint that comes with the opening must not ask, so the handler is set afterwards and
  // widening the canvas from 200 to 300 brings on the paint that does.
  auto* c = t.Place<KestovaLayoutCanvas>(20, 20, 200, 100);
  t.Follow(c);
  t.OpenWindow();
  // Set once the first paint is through: the repaint the program asks for.
  c->Paint = [&t](fw::Graphics&, const std::vector<fw::Rect>&, fw::Size, double, double) { t.Raised(); };
  return {c, [c] { c->Width(300); }};
}

Rig ResponsiveResized(RaiseClosed& t) {
  auto* c = t.Place<KestovaResponsive>(20, 20, 400, 300);
  t.Follow(c);
  t.OpenWindow();
  // Set after OpenWindow, so a resize during the opening does not use up the question. The change
  // from 400 to 700 is then the one that raises it.
  c->Resized = [&t] { t.Raised(); };
  return {c, [c] { c->Width(700); }};
}

Rig ResponsiveResizing(RaiseClosed& t) {
  auto* c = t.Place<KestovaResponsive>(20, 20, 400, 300);
  t.Follow(c);
  t.OpenWindow();
  // Resizing comes before Resized for one and the same change of width. The first asks, and the
  // second is the step that has to be dropped if the window closed meanwhile.
  c->Resizing = [&t] { t.Raised(); };
  c->Resized = [&t] { t.After(); };
  return {c, [c] { c->Width(700); }};
}

// A grid placed by the program on the open window opens there at once.
Rig ResponsiveOpening(RaiseClosed& t) {
  // The canvas again gives the way to the open window. It sits at 500, 500, outside the 400 x 300
  // grid that the action embeds at 20, 20.
  auto* anchor = t.Place<fw::DesktopCanvas>(500, 500, 10, 10);
  t.OpenWindow();
  fw::DesktopWindow* window = anchor->Window();
  auto* c = new KestovaResponsive;
  c->Width(400);
  c->Height(300);
  // Opening is raised from within EmbedWithin, so both handlers must stand before the action. A
  // Resized after it would mean the grid went on laying itself out for a window that had closed.
  c->Opening = [&t] { t.Raised(); };
  c->Resized = [&t] { t.After(); };
  t.Follow(c);
  return {c, [window, c] { c->EmbedWithin(window, 20, 20); }};
}

// ---- Containers ----------------------------------------------------------------------------------

Rig PagePanelSelectionChanged(RaiseClosed& t) {
  auto* c = t.Place<KestovaPagePanel>(20, 20, 400, 300);
  // The pages are added from the panel's own Opening, so the handler has to be set before
  // OpenWindow. Three pages are enough for the action to go from the first to the second.
  c->Opening = [c] {
    for (int i = 0; i < 3; ++i) c->Add(fw::New<KestovaPagePanelItem>(Box(200, 500)));
  };
  t.Follow(c);
  t.OpenWindow();
  // Set once the pages are in, so a selection made while they were added does not ask.
  c->SelectionChanged = [&t] { t.Raised(); };
  // The slide that follows runs on, on the clock, once the window may have gone.
  return {c, [c] {
            // The guarded pointer turns null when the panel is destroyed. If the panel outlives
            // the change of page, time is let pass so that the slide's later steps run against the
            // closed window; if it is gone, there is nothing to wait for.
            QPointer<KestovaPagePanel> held(c);
            c->SelectedIndex(1);
            if (held) Pass(600);
          }};
}

Rig ScrollableAreaScrolled(RaiseClosed& t) {
  auto* c = t.Place<KestovaScrollableArea>(20, 20, 300, 200);
  // Bars shown from the start: the pointer's coming lays nothing out again.
  c->ScrollbarVisibility(KestovaScrollableArea::ScrollbarVisibilities::AlwaysVisible);
  // The content of 500 x 800 is larger than the area of 300 x 200 both ways, so a wheel turn has
  // somewhere to scroll. It is handed over in Opening, which is why that handler is set before the
  // window opens.
  auto* content = Box(500, 800);
  c->Opening = [c, content] { c->Container(content); };
  t.Follow(c);
  t.OpenWindow();
  // Every move of the pointer over the area lays it out and reports it:
  // the handler follows the wheel's turn once the pointer is in.
  return {c, [c, &t] {
            // Two moves bring the pointer in and the queued events are worked off before the
            // handler is set. Otherwise a report caused by the pointer would be taken for the
            // first pass of the wheel's turn.
            realinput::Move(c, {146, 100});
            realinput::Move(c, {150, 100});
            QCoreApplication::processEvents();
            // The first pass the turn lays out asks; the passes after it follow.
            c->Scrolled = [&t, first = std::make_shared<bool>(true)] {
              // The exchange clears the flag before Raised is called. The first pass reads true
              // and asks; a pass that comes while the question is still open already reads false
              // and is counted as one that follows.
              if (!std::exchange(*first, false)) return t.After();
              t.Raised();
            };
            // A vertical delta of -120 is one notch of a common wheel, turned towards the user, so
            // the content scrolls down from its start.
            realinput::Wheel(c, {150, 100}, QPoint(0, -120));
          }};
}

// The program resizes a container, or the window: a Resizing handler that
// asks (or closes the window) is followed by no Resized once it closed.
Rig ContainerResizing(RaiseClosed& t) {
  // The framework's own container, with no control class on top: the rule that a Resized may not
  // follow a Resizing that closed the window is tried at its root. Both handlers are set after the
  // opening, so the change from 200 to 300 is the first they see.
  auto* c = t.Place<fw::DesktopContainer>(20, 20, 200, 100);
  t.Follow(c);
  t.OpenWindow();
  c->Resizing = [&t] { t.Raised(); };
  c->Resized = [&t] { t.After(); };
  return {c, [c] { c->Width(300); }};
}

Rig WindowResizing(RaiseClosed& t) {
  auto* c = t.Place<fw::DesktopCanvas>(20, 20, 200, 100);
  t.Follow(c);
  t.OpenWindow();
  // The pointer to the window is taken while it is open and used by the action for the resize. The
  // handlers sit on the window itself, and the canvas is there as the control to follow.
  fw::DesktopWindow* window = c->Window();
  window->Resizing = [&t] { t.Raised(); };
  window->Resized = [&t] { t.After(); };
  return {c, [window] { window->Width(700); }};
}

Rig SplitViewPositionChanged(RaiseClosed& t) {
  auto* c = t.Place<KestovaSplitView>(20, 20, 560, 360);
  t.Follow(c);
  t.OpenWindow();
  c->PositionChanged = [&t] { t.Raised(); };
  return {c, [c] {
            // The drag starts at x = 280, half of the view's width of 560, where the divider is
            // expected, and goes 80 points left. The steps between give several moves, so the
            // position can change, and ask, before the button is released.
            const QPointF from(280, 100), to(200, 100);
            realinput::Move(c, from);
            realinput::Press(c, from);
            realinput::MoveInSteps(c, from, to);
            realinput::Release(c, to);
          }};
}

Rig WallPositioningComplete(RaiseClosed& t) {
  auto* c = t.Place<KestovaWall>(20, 20, 400, 300);
  // Without animation the items are placed in one go, so a single refresh delay is enough for the
  // wall to finish.
  c->Animated(false);
  t.Follow(c);
  t.OpenWindow();
  // Three items of one width and different heights (40, 60, 50) are added after the opening.
  for (auto [w, h] : {std::pair{100, 40}, std::pair{100, 60}, std::pair{100, 50}}) c->AddItem(Box(w, h), true);
  c->Update();
  // The placing of the new items runs on the wall's delay. It has to be through before the
  // handlers are set, or it would ask in place of the one that ColumnCount brings.
  Pass(KestovaWall::kRefreshDelay);
  c->PositioningComplete = [&t] { t.Raised(); };
  c->ContainerResized = [&t](fw::DesktopContainer*) { t.After(); };
  return {c, [c] {
            QPointer<KestovaWall> held(c);
            c->ColumnCount(2);
            // The refresh the change schedules comes later, on the clock.
            if (held) Pass(KestovaWall::kRefreshDelay);
          }};
}

// An item the program makes taller: the wall places again and reports it.
Rig WallContainerResized(RaiseClosed& t) {
  // The same wall with the two events swapped: here the resized item asks, and the end of the
  // placing is what may not follow.
  auto* c = t.Place<KestovaWall>(20, 20, 400, 300);
  c->Animated(false);
  t.Follow(c);
  t.OpenWindow();
  std::vector<fw::DesktopContainer*> items;
  for (int h : {40, 60, 50}) {
    items.push_back(Box(100, h));
    c->AddItem(items.back(), true);
  }
  c->Update();
  Pass(KestovaWall::kRefreshDelay);
  c->ContainerResized = [&t](fw::DesktopContainer*) { t.Raised(); };
  c->PositioningComplete = [&t] { t.After(); };
  // The first item grows from 40 to 120, three times its height, so the wall has to move what lies
  // around it. The pointer is copied out of the vector because the vector ends with this function,
  // while the item belongs to the wall.
  fw::DesktopContainer* first = items.front();
  return {c, [c, first] {
            QPointer<KestovaWall> held(c);
            first->Height(120);
            if (held) Pass(KestovaWall::kRefreshDelay);
          }};
}

// ---- Pop-up menu ---------------------------------------------------------------------------------

KestovaPopupMenu* ThreeChoices(RaiseClosed& t) {
  auto* c = t.Place<KestovaPopupMenu>(20, 20, 160, 24);
  t.Follow(c);
  t.OpenWindow();
  for (const char* row : {"One", "Two", "Three"}) c->AddRow({QString::fromLatin1(row)});
  // The first row is chosen before the rows of the test set Change, so this choice asks nothing.
  // It also leaves further rows below it for the wheel or the press to go to.
  c->ListIndex(0);
  return c;
}

// The choice of a row in the opened list. The list's window slides open on
// the clock: a click on its rows finds them only once time has passed.
Rig PopupMenuChange(RaiseClosed& t) {
  auto* c = ThreeChoices(t);
  c->Change = [&t] { t.Raised(); };
  return {c, [c] {
            // Everything below may run after the menu or its list has gone, so both are held by
            // guarded pointers.
            QPointer<KestovaPopupMenu> held(c);
            PressAt(c, {80, 12});
            Pass(200);
            // ASSERT leaves the lambda, not the test function: a list that is not up ends the
            // action here, before its missing window or list is used.
            ASSERT_TRUE(held && c->menuWindow && c->menuWindow->isVisible()) << "the list is up";
            QPointer<KestovaListbox> list(c->menuListbox);
            ASSERT_TRUE(list);
            // The list is waited for by its height, as its window grows on the clock. The
            // predicate looks at the guarded pointer each time, since the list could be destroyed
            // between two looks.
            ASSERT_TRUE(kestova::test::WaitFor([list] { return list && list->height() > 2 * list->RowHeight(); }, 5000))
                << "the list slid open";
            // The last row: the list's heading comes first.
            PressAt(list, {40, list->height() - list->RowHeight() / 2.0 - 1});
          }};
}

// The closed menu is turned by the wheel, with no list shown. One notch down from index 0 has a
// next row to go to, which makes it a change; a notch up from there would have none before it.
Rig PopupMenuChangeByWheel(RaiseClosed& t) {
  auto* c = ThreeChoices(t);
  c->Change = [&t] { t.Raised(); };
  return {c, [c] {
            realinput::Move(c, {80, 12});
            realinput::Wheel(c, {80, 12}, QPoint(0, -120));
          }};
}

// ---- Search canvas -------------------------------------------------------------------------------

class SearchCanvas : public KestovaSearchCanvas {
 public:
  using KestovaSearchCanvas::clearBounds;
};

// The canvas starts with a field that holds text, so there is something to clear or to search for.
// The rows get the field through the second argument, because they type into it or follow it.
SearchCanvas* SearchWith(RaiseClosed& t, fw::DesktopTextField** field) {
  auto* c = t.Place<SearchCanvas>(20, 20, 184, 24);
  auto* text = t.Place<fw::DesktopTextField>(300, 300, 100, 22);
  text->Text(QStringLiteral("abc"));
  c->Field(text);
  *field = text;
  return c;
}

Rig SearchCanvasClearClicked(RaiseClosed& t) {
  fw::DesktopTextField* field = nullptr;
  auto* c = SearchWith(t, &field);
  // ClearClicked gives back a bool, so the control has to go on after the handler to use the
  // answer; DoSearch is watched as what it might do next.
  c->ClearClicked = [&t] {
    t.Raised();
    return false;
  };
  c->DoSearch = [&t](const QString&) { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  // The bounds are an optional that is filled when the button is drawn. Without the wait the click
  // would fall back to the middle of an empty rectangle and miss.
  EXPECT_TRUE(kestova::test::WaitFor([c] { return c->clearBounds().has_value(); }, 5000))
      << "the clear button is drawn";
  const QPointF p = Middle(c->clearBounds().value_or(fw::Rect())) / c->ScaleFactor();
  return {c, ClickAt(c, p)};
}

Rig SearchCanvasDoSearch(RaiseClosed& t) {
  fw::DesktopTextField* field = nullptr;
  auto* c = SearchWith(t, &field);
  c->DoSearch = [&t](const QString&) { t.Raised(); };
  c->ClearClicked = [&t] {
    t.After();
    return false;
  };
  t.Follow(c);
  // The field is followed too, as Return is sent to it and the search is raised by the canvas from
  // inside the field's key event.
  t.Follow(field);
  t.OpenWindow();
  return {c, KeyInto(field, Qt::Key_Return, QStringLiteral("\r"))};
}

// The program closes the canvas: its Close asks. The field it let go of
// stands while the window does.
Rig SearchCanvasClose(RaiseClosed& t) {
  // The rig names the field as its control, not the canvas: the action closes the canvas itself,
  // so it cannot stand for what is left in the window.
  fw::DesktopTextField* field = nullptr;
  auto* c = SearchWith(t, &field);
  c->Close = [&t] { t.Raised(); };
  c->DoSearch = [&t](const QString&) { t.After(); };
  t.Follow(c);
  t.Follow(field);
  t.OpenWindow();
  // Set after the opening, so the text given in the set-up is not noted. A change of text after
  // Close would show the canvas still writing into the field it let go of.
  field->TextChanged = [&t] { t.After(); };
  // The event hides the control's Close(): the framework's, by its class.
  return {field, [c] { static_cast<fw::DesktopUIControl*>(c)->Close(); }};
}

// ---- Select group --------------------------------------------------------------------------------

KestovaSelectGroup* Chips(RaiseClosed& t) {
  auto* c = t.Place<KestovaSelectGroup>(20, 20, 400, 120);
  // With a focus ring the focused chip stays put at paints.
  c->AllowFocus(true);
  c->AllowFocusRing(true);
  for (const char* s : {"Red", "Green", "Blue"}) c->Add(fw::New<KestovaSelectGroupItem>(QString::fromLatin1(s)));
  t.Follow(c);
  t.OpenWindow();
  // The bounds of a chip are empty until it is laid out. Waiting for the second one, at index 1,
  // covers the chip that the rows click.
  EXPECT_TRUE(kestova::test::WaitFor([c] { return c->ItemAt(1)->bounds.has_value(); }, 5000))
      << "the chips are laid out";
  return c;
}

// These bounds go to the input helpers as they are; unlike the field label's and the search
// canvas's, they are not divided by a scale.
QPointF SecondChip(KestovaSelectGroup* c) { return Middle(c->ItemAt(1)->bounds.value_or(fw::Rect())); }

Rig SelectGroupValueChanged(RaiseClosed& t) {
  auto* c = Chips(t);
  c->ValueChanged = [&t] { t.Raised(); };
  // The focus changes ahead of the value, so this event is expected before the question. What the
  // row rules out is another change of focus after it.
  c->FocusChanged = [&t] { t.After(); };
  c->ItemDoublePressed = [&t](const KestovaSelectGroup::Item&) { t.After(); };
  return {c, ClickAt(c, SecondChip(c))};
}

// The focus moves to the pressed chip first; the value's change follows it.
Rig SelectGroupFocusChanged(RaiseClosed& t) {
  auto* c = Chips(t);
  c->FocusChanged = [&t] { t.Raised(); };
  c->ValueChanged = [&t] { t.After(); };
  return {c, ClickAt(c, SecondChip(c))};
}

Rig SelectGroupItemDoublePressed(RaiseClosed& t) {
  auto* c = Chips(t);
  c->ItemDoublePressed = [&t](const KestovaSelectGroup::Item&) { t.Raised(); };
  c->ValueChanged = [&t] { t.After(); };
  c->FocusChanged = [&t] { t.After(); };
  const QPointF p = SecondChip(c);
  return {c, [c, p] {
            // Coming in from 4 points to the left puts the pointer on the chip before the double
            // click. Both value and focus are watched, as the pressed chip could still take
            // either.
            realinput::Move(c, p - QPointF(4, 0));
            realinput::Move(c, p);
            realinput::DoubleClick(c, p);
          }};
}

// ---- Grid ----------------------------------------------------------------------------------------

// Three rows of 24 points under a header of 30, one sortable column.
KestovaGrid* GridOfThree(RaiseClosed& t) {
  auto* grid = t.Place<KestovaGrid>(10, 10, 400, 300);
  grid->HasScrollbars(false);
  grid->AddColumn(fw::New<KestovaGridColumn>("v", "v", "100"));
  for (int i = 0; i < 3; ++i) {
    auto row = fw::New<KestovaGridRow>(nullptr, -1);
    // The values run 2, 1, 0 from the top, so the rows are not in ascending order and a sort by
    // the header has work to do.
    row->Value("v", fw::Variant(2 - i));
    grid->AddRow(row);
  }
  return grid;
}

// The middle of the second row: 30 for the header, 24 for the first row and half of the next 24
// give 66, within that row's span of 54 to 78.
constexpr double kGridRow1 = 30 + 24 + 12;

Rig GridHeaderClick(RaiseClosed& t) {
  auto* grid = GridOfThree(t);
  // The click at (50, 15) is the middle of the header cell, 100 wide and 30 high. The sort comes
  // after the handler's answer, so Sorted is the event that may not follow.
  grid->HeaderClick = [&t](const KestovaGrid::ColumnRef&) {
    t.Raised();
    return false;
  };
  grid->Sorted = [&t](const KestovaGrid::ColumnRef&) { t.After(); };
  return Clicked(t, grid, {50, 15});
}

Rig GridContextClick(RaiseClosed& t) {
  auto* grid = GridOfThree(t);
  grid->ContextClick = [&t](const KestovaGrid::ColumnRef&, const KestovaGrid::RowRef&, int64_t, int64_t) {
    t.Raised();
  };
  grid->SelectionChanged = [&t] { t.After(); };
  t.Follow(grid);
  t.OpenWindow();
  return {grid, [grid] {
            // The right button is pressed on the second row while no row is selected, so a
            // selection made by the press after the menu's event would show up as a change.
            const QPointF p(50, kGridRow1);
            realinput::Move(grid, p);
            realinput::Press(grid, p, Qt::RightButton);
            realinput::Release(grid, p, Qt::RightButton);
          }};
}

// A row dragged below the last: the drag starts once the press was held.
Rig GridRowDrop(RaiseClosed& t) {
  auto* grid = GridOfThree(t);
  grid->DragReorderRows(true);
  grid->RowDrop = [&t](int64_t, int64_t) { t.Raised(); };
  t.Follow(grid);
  t.OpenWindow();
  return {grid, [grid] {
            // From y = 42, the middle of the first row, to y = 112. The three rows end at 30 + 72
            // = 102, so the drop lies 10 points below the last one.
            const QPointF from(50, 30 + 12), to(50, 30 + 3 * 24 + 10);
            realinput::Move(grid, from);
            realinput::Press(grid, from);
            // The button is held still for this time before the first step. Moving at once would
            // not start the row's drag, and no drop would be raised.
            Pass(1000);
            realinput::MoveInSteps(grid, from, to);
            realinput::Release(grid, to);
          }};
}

// A key typed in the editor the program opened over a cell.
Rig GridEditKeyDown(RaiseClosed& t) {
  auto* grid = GridOfThree(t);
  grid->EditKeyDown = [&t](const QString&) {
    t.Raised();
    return false;
  };
  grid->EditCommitted = [&t](const KestovaGrid::RowRef&, const KestovaGrid::ColumnRef&) { t.After(); };
  grid->EditCanceled = [&t](const KestovaGrid::RowRef&, const KestovaGrid::ColumnRef&) { t.After(); };
  t.Follow(grid);
  t.OpenWindow();
  // The grid has a single column, so the 1 is the row and the 0 the column. The editor opens
  // before the action, and the handlers for its end are set to catch a commit or cancel made after
  // the close.
  grid->EditCell(1, 0);
  // The editor is known by the focus: a widget other than the grid in the same top-level window.
  // It is looked up again at each call instead of being kept, since the grid may replace or
  // destroy it.
  const auto editor = [grid]() -> QWidget* {
    QWidget* w = QApplication::focusWidget();
    return w && w != grid && w->window() == grid->window() ? w : nullptr;
  };
  EXPECT_TRUE(kestova::test::WaitFor([&editor] { return editor() != nullptr; }, 5000)) << "the editor takes the focus";
  return {grid, [editor] {
            if (QWidget* w = editor()) realinput::Key(w, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
          }};
}

// The header's right border dragged: each step resizes and reports.
Rig GridColumnResize(RaiseClosed& t) {
  auto* grid = GridOfThree(t);
  grid->ColumnResize = [&t](const KestovaGrid::ColumnRef&, int64_t) { t.Raised(); };
  grid->HeaderClick = [&t](const KestovaGrid::ColumnRef&) {
    t.After();
    return false;
  };
  t.Follow(grid);
  t.OpenWindow();
  return {grid, [grid] {
            // The column is 100 wide, so x = 99 is just inside its right border. The drag goes 31
            // points to the right along the middle of the header, and HeaderClick is watched
            // because the release ends on the header too.
            const QPointF from(99, 15), to(130, 15);
            realinput::Move(grid, from);
            realinput::Press(grid, from);
            realinput::MoveInSteps(grid, from, to);
            realinput::Release(grid, to);
          }};
}

// ---- Tree view -----------------------------------------------------------------------------------

KestovaTreeView::NodeRef TreeNode(const QString& text, bool expanded = false, bool canReorder = false) {
  // The text, the open state and the leave to reorder differ between rows; the other arguments are
  // the same for all nodes made here.
  return fw::New<KestovaTreeViewNode>(text, false, nullptr, fw::Variant(), false, expanded, false, 0, false,
                                      canReorder, true);
}

// Four roots; the second has a child and is open when `open`.
KestovaTreeView* FourRoots(RaiseClosed& t, bool open = false, bool canReorder = false) {
  auto* tree = t.Place<KestovaTreeView>(10, 20, 400, 300);
  tree->ColumnCount(1);
  // The nodes are R0 to R3, and of these just R1 can start open. The child C0 is added either way,
  // as an expander needs something below it to show or hide.
  for (int i = 0; i < 4; ++i) tree->AddNode(TreeNode(QStringLiteral("R%1").arg(i), i == 1 && open, canReorder));
  tree->AddNode(tree->Nodes[1], TreeNode(QStringLiteral("C0")));
  return tree;
}

QPointF PartPoint(KestovaTreeView* tree, const KestovaTreeView::NodeRef& node, KestovaTreeView::Part part) {
  const std::optional<fw::Rect> icon = tree->PartBounds(node, part);
  // Both the part's bounds and the row's are needed. If either is missing the check fails, and
  // empty rectangles take their place so that the builder can still return a rig.
  EXPECT_TRUE(icon && node->Bounds) << "the row shows the part";
  const fw::Rect r = node->Bounds.value_or(fw::Rect()), b = icon.value_or(fw::Rect());
  // A part's bounds are relative to its row. With the row at (0, 24) and a part at (4, 6) of 12 x
  // 12, the middle is (0 + 4 + 6, 24 + 6 + 6) = (10, 36).
  return {r.Left + b.Left + b.Width / 2, r.Top + b.Top + b.Height / 2};
}

// The second root's expander, pressed to open it or (open) to close it.
Rig TreeViewExpander(RaiseClosed& t, bool open) {
  auto* tree = FourRoots(t, open);
  // Both directions share one answer: ask, then return true. The value comes back after the close,
  // so the tree gets an answer for a window that has gone by then.
  const auto answer = [&t] {
    t.Raised();
    return true;
  };
  // One of the two handlers is set, to match the state the node starts in: an open node can
  // collapse, a closed one can expand.
  if (open) tree->NodeCollapse = [answer](const KestovaTreeView::NodeRef&) { return answer(); };
  else tree->NodeExpand = [answer](const KestovaTreeView::NodeRef&) { return answer(); };
  t.Follow(tree);
  t.OpenWindow();
  const QPointF p = PartPoint(tree, tree->Nodes[1], KestovaTreeView::Part::Expander);
  return {tree, [tree, p] { PressAt(tree, p); }};
}

Rig TreeViewNodeExpand(RaiseClosed& t) { return TreeViewExpander(t, false); }
Rig TreeViewNodeCollapse(RaiseClosed& t) { return TreeViewExpander(t, true); }

// The press clears the selection (a change to none), the release selects
// the node: the node's selection asks.
Rig TreeViewNodeSelectionChange(RaiseClosed& t) {
  auto* tree = FourRoots(t);
  // An empty reference tests false: the change to none goes to After and the change to a node
  // asks. So a selection cleared again once the window closed would be noted as well.
  tree->NodeSelectionChange = [&t](const KestovaTreeView::NodeRef& node) { node ? t.Raised() : t.After(); };
  tree->SelectionChanged = [&t] { t.After(); };
  t.Follow(tree);
  t.OpenWindow();
  const QPointF p = PartPoint(tree, tree->Nodes[2], KestovaTreeView::Part::Text);
  return {tree, [tree, p] { PressAt(tree, p); }};
}

// The first root dragged by its handle down over the third.
Rig TreeViewNodeDrop(RaiseClosed& t) {
  // The nodes must be made with the leave to reorder, or there would be no handle to take hold of.
  auto* tree = FourRoots(t, false, true);
  tree->NodeDrop = [&t](const KestovaTreeView::NodeRef&, const KestovaTreeView::NodeRef&,
                        KestovaTreeView::DropPositions) {
    t.Raised();
    return false;
  };
  tree->NodeSelectionChange = [&t](const KestovaTreeView::NodeRef&) { t.After(); };
  t.Follow(tree);
  t.OpenWindow();
  const QPointF handle = PartPoint(tree, tree->Nodes[0], KestovaTreeView::Part::ReorderHandle);
  const fw::Rect third = tree->Nodes[2]->Bounds.value_or(fw::Rect());
  // The pointer goes straight down from the handle and ends 2 points below the top edge of the
  // third row, well inside it but close to the boundary with the row above.
  const QPointF over(handle.x(), third.Top + 2);
  return {tree, [tree, handle, over] {
            realinput::Move(tree, handle);
            realinput::Press(tree, handle);
            realinput::MoveInSteps(tree, handle, over);
            realinput::Release(tree, over);
          }};
}

// ---- List boxes ----------------------------------------------------------------------------------

// The widget holding the keyboard on the control's window, other than the control itself: an
// editor the program opened.
QWidget* EditorOn(QWidget* control) {
  // A focus in another window gives null, as does one on the control itself, so a caller does not
  // type into the wrong widget while the editor is still on its way.
  QWidget* w = QApplication::focusWidget();
  return w && w != control && w->window() == control->window() ? w : nullptr;
}

// Call this after the window is open and the edit was started, as it waits for the editor at once.
// The returned action looks the editor up again when it runs and types nothing if it has gone by
// then.
std::function<void()> KeyInEditor(QWidget* control, int key, QString text) {
  EXPECT_TRUE(kestova::test::WaitFor([control] { return EditorOn(control) != nullptr; }, 5000))
      << "the editor takes the focus";
  return [control, key, text] {
    if (QWidget* w = EditorOn(control)) realinput::Key(w, key, Qt::NoModifier, text);
  };
}

fw::DesktopListBox* FrameworkList(RaiseClosed& t, bool header = false) {
  auto* c = t.Place<fw::DesktopListBox>(20, 20, 240, 200);
  c->ColumnCount(2);
  c->HasHeader(header);
  if (header) {
    c->HeaderAt(0, QStringLiteral("A"));
    c->HeaderAt(1, QStringLiteral("B"));
  }
  // The texts are out of order (c, a, b), so a sort by the first column moves rows.
  for (const char* s : {"c", "a", "b"}) c->AddRow(QString::fromLatin1(s));
  return c;
}

// The middle of a row's first cell (no header above).
QPointF ListRow(fw::DesktopListBox* c, int row) { return {40, c->RowHeight() * (row + 0.5)}; }

// A check box cell's change is its action.
Rig FrameworkListBoxCellAction(RaiseClosed& t) {
  auto* c = FrameworkList(t);
  // With the first column as check boxes, the click goes to x = 11, near the cell's left edge
  // where the box is, and to the middle of the second row: a row height of 20 gives y = 30.
  c->ColumnTypeAt(0, fw::DesktopListBox::CellTypes::CheckBox);
  c->CellAction = [&t](int64_t, int) { t.Raised(); };
  t.Follow(c);
  t.OpenWindow();
  return {c, ClickAt(c, {11, c->RowHeight() * 1.5})};
}

Rig FrameworkListBoxDoublePressed(RaiseClosed& t) {
  auto* c = FrameworkList(t);
  // The first press of the double click may select the row before the question. The selection is
  // watched for a change that comes after it.
  c->DoublePressed = [&t](double, double) { t.Raised(); };
  c->SelectionChanged = [&t] { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  const QPointF p = ListRow(c, 1);
  return {c, [c, p] {
            realinput::Move(c, p - QPointF(4, 0));
            realinput::Move(c, p);
            realinput::DoubleClick(c, p);
          }};
}

// The header's press asks; the sort that follows comes after it.
Rig FrameworkListBoxHeaderPressed(RaiseClosed& t) {
  auto* c = FrameworkList(t, true);
  // The header has to be on for this row: without it the press at y = 6 would land on the first
  // list row. After the answer come the sort and perhaps a change of selection, and both are
  // watched.
  c->HeaderPressed = [&t](int) {
    t.Raised();
    return false;
  };
  c->ColumnSorted = [&t](int) {
    t.After();
    return false;
  };
  c->SelectionChanged = [&t] { t.After(); };
  return Clicked(t, c, {40, 6});
}

Rig FrameworkListBoxColumnSorted(RaiseClosed& t) {
  auto* c = FrameworkList(t, true);
  // The row with the text a is selected before SelectionChanged is set, so this is not noted. In
  // an ascending sort it would go from index 1 to 0, which gives the list a selection to carry
  // along after the question.
  c->RowSelectedAt(1, true);
  c->ColumnSorted = [&t](int) {
    t.Raised();
    return false;
  };
  c->SelectionChanged = [&t] { t.After(); };
  return Clicked(t, c, {40, 6});
}

// A press on a row moved on: the row's drag is offered to the program.
Rig FrameworkListBoxDragRow(RaiseClosed& t) {
  auto* c = FrameworkList(t);
  c->AllowRowDragging(true);
  c->DragRow = [&t](fw::DragItem&, int64_t) {
    t.Raised();
    return false;
  };
  t.Follow(c);
  t.OpenWindow();
  // The drag goes 30 points sideways and stays in the second row: the distance moved is what
  // starts it, not the row reached.
  const QPointF from = ListRow(c, 1), to = from + QPointF(30, 0);
  return {c, [c, from, to] {
            realinput::Move(c, from);
            realinput::Press(c, from);
            realinput::MoveInSteps(c, from, to);
            realinput::Release(c, to);
          }};
}

Rig FrameworkListBoxCellKeyDown(RaiseClosed& t) {
  auto* c = FrameworkList(t);
  // The column must be editable text before the edit starts. The key's event comes ahead of the
  // change it makes, so CellTextChanged is what has to stay away after the close.
  c->ColumnTypeAt(0, fw::DesktopListBox::CellTypes::TextField);
  c->CellKeyDown = [&t](int64_t, int, const QString&) {
    t.Raised();
    return false;
  };
  c->CellTextChanged = [&t](int64_t, int) { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  c->EditCellAt(1, 0);
  // A letter the cell does not hold: the edit opens with its text selected,
  // and typing the same text over it would change nothing.
  return {c, KeyInEditor(c, Qt::Key_Z, QStringLiteral("z"))};
}

KestovaListbox* ListboxOfThree(RaiseClosed& t) {
  auto* c = t.Place<KestovaListbox>(20, 20, 240, 120);
  // No heading and a fixed row height make the click points plain: y = 30 lies in the second row,
  // which spans 20 to 40.
  c->HasHeading(false);
  c->DefaultRowHeight(20);
  for (const char* s : {"a", "b", "c"}) c->AddRow(QString::fromLatin1(s));
  return c;
}

Rig ListboxChange(RaiseClosed& t) {
  auto* c = ListboxOfThree(t);
  c->Change = [&t] { t.Raised(); };
  c->DoubleClick = [&t] { t.After(); };
  return Clicked(t, c, {40, 30});
}

Rig ListboxCellKeyDown(RaiseClosed& t) {
  auto* c = ListboxOfThree(t);
  c->ColumnType(0, KestovaListbox::CellTypes::TextField);
  c->CellKeyDown = [&t](int64_t, int, const QString&) {
    t.Raised();
    return false;
  };
  c->CellTextChange = [&t](int64_t, int) { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  // The edit opens on the second row, which holds b, so typing a would change the text. That gives
  // CellTextChange a reason to come if the list went on after the question.
  c->EditCell(1, 0);
  return {c, KeyInEditor(c, Qt::Key_A, QStringLiteral("a"))};
}

// ---- Tab bar -------------------------------------------------------------------------------------

KestovaTabBar* ReorderableTabs(RaiseClosed& t) {
  auto* bar = t.Place<KestovaTabBar>(10, 10, 400, 30);
  for (const char* s : {"One", "Two", "Three"}) bar->Add(fw::New<KestovaTabBarItem>(QString::fromLatin1(s), nullptr));
  bar->AllowDragReordering(true);
  t.Follow(bar);
  t.OpenWindow();
  // The first tab is selected, and the events this causes are worked off, before the rows set
  // their handlers. The press that starts the drag then lands on a tab already selected and brings
  // no change of its own.
  bar->SelectedIndex(0);
  QCoreApplication::processEvents();
  return bar;
}

QPointF TabMiddle(KestovaTabBar* bar, int index) {
  const KestovaTabBar::ItemRef tab = bar->ItemAt(index);
  EXPECT_TRUE(tab->bounds && bar->drawingArea()) << "the tabs are laid out";
  const fw::Rect r = tab->bounds.value_or(fw::Rect());
  // A tab's bounds count from the left of the drawing area, so its offset is added: a tab at 0 of
  // width 80 in an area starting at 20 has its middle at 60. The 15 is half of the bar's height of
  // 30.
  return {r.Left + r.Width / 2 + (bar->drawingArea() ? bar->drawingArea()->Left : 0), 15};
}

// The first tab dragged over the third.
std::function<void()> DragTab(KestovaTabBar* bar) {
  // Both points are worked out when the action is built, while the tabs are at rest. During the
  // drag the tabs may move, and the third tab's place would no longer be the target meant.
  const QPointF from = TabMiddle(bar, 0), to = TabMiddle(bar, 2);
  return [bar, from, to] {
    realinput::Move(bar, from);
    realinput::Press(bar, from);
    realinput::MoveInSteps(bar, from, to);
    realinput::Release(bar, to);
  };
}

Rig TabBarItemReordered(RaiseClosed& t) {
  auto* bar = ReorderableTabs(t);
  bar->ItemReordered = [&t](KestovaTabBar::ItemRef, int64_t) { t.Raised(); };
  // The handlers are set once ReorderableTabs has opened the window and selected a tab, so what is
  // noted here comes from the drag.
  bar->SelectionChanged = [&t] { t.After(); };
  return {bar, DragTab(bar)};
}

// Asked at the first tab the drag comes over; the drag's later steps and
// its release ask again only while the bar stands.
Rig TabBarDisallowReorder(RaiseClosed& t) {
  auto* bar = ReorderableTabs(t);
  bar->DisallowReorder = [&t](KestovaTabBar::ItemRef, KestovaTabBar::ItemRef) {
    t.Raised();
    return false;
  };
  // The question comes in the middle of the drag, with the button still down, so a finished move
  // reported after the close is what this row looks for.
  bar->ItemReordered = [&t](KestovaTabBar::ItemRef, int64_t) { t.After(); };
  return {bar, DragTab(bar)};
}

// ---- Task list -----------------------------------------------------------------------------------

KestovaTaskList* ThreeCards(RaiseClosed& t) {
  auto* list = t.Place<KestovaTaskList>(10, 10, 300, 400);
  for (int i = 0; i < 3; ++i)
    list->AddItem(fw::New<KestovaTaskListItem>(QStringLiteral("T%1").arg(i), QString(), true, true));
  list->Editable(true);
  // The list is followed but its window is not opened yet: the rows set their handlers, open the
  // window and then work out their points from the cards as laid out.
  t.Follow(list);
  return list;
}

// A press on a part of the second card, once the pointer over its check
// brought its buttons out.
std::function<void()> PressCardPart(KestovaTaskList* list, KestovaTaskList::Part part) {
  const auto card = list->Item(1);
  // The place of the check is taken at once, so the window must be open when this is called. The
  // part's own bounds are asked later, in the action, because a button shown by the pointer has
  // none before it.
  const QPointF over = closewait::CheckCentre(list, card);
  return [list, card, over, part] {
    realinput::Move(list, over);
    // The list has to handle the move before its parts are asked for; without this the close
    // button may not be out yet.
    QCoreApplication::processEvents();
    const auto bounds = list->PartBounds(card, part);
    EXPECT_TRUE(bounds) << "the card shows the part";
    PressAt(list, closewait::PartCentre(list, bounds.value_or(fw::Rect())));
  };
}

Rig TaskListItemClick(RaiseClosed& t) {
  auto* list = ThreeCards(t);
  list->ItemClick = [&t](const KestovaTaskList::ItemRef&) { t.Raised(); };
  list->ItemValueChange = [&t](const KestovaTaskList::ItemRef&) { t.After(); };
  t.OpenWindow();
  // On the card's text, beside its check: no part of its own.
  const QPointF p = closewait::CheckCentre(list, list->Item(1)) + QPointF(60, 0);
  return {list, ClickAt(list, p)};
}

Rig TaskListItemClickClose(RaiseClosed& t) {
  auto* list = ThreeCards(t);
  // The press on the close button asks whether the card may go. ItemClick is watched so that the
  // same press does not also count as a click on the card after the window closed.
  list->ItemClickClose = [&t](const KestovaTaskList::ItemRef&) {
    t.Raised();
    return false;
  };
  list->ItemClick = [&t](const KestovaTaskList::ItemRef&) { t.After(); };
  t.OpenWindow();
  return {list, PressCardPart(list, KestovaTaskList::Part::Close)};
}

Rig TaskListItemValueChange(RaiseClosed& t) {
  auto* list = ThreeCards(t);
  list->ItemValueChange = [&t](const KestovaTaskList::ItemRef&) { t.Raised(); };
  list->ItemClick = [&t](const KestovaTaskList::ItemRef&) { t.After(); };
  t.OpenWindow();
  // The check is pressed, which changes the card's value. This is the counterpart of the click on
  // the text, with the two events swapped.
  return {list, PressCardPart(list, KestovaTaskList::Part::Check)};
}

// ---- Accordion -----------------------------------------------------------------------------------

Rig AccordionItemExpanded(RaiseClosed& t) {
  auto* accordion = t.Place<KestovaAccordion>(10, 10, 300, 400);
  closewait::AddThreeItems(accordion);
  accordion->ItemExpanded = [&t](const KestovaAccordion::ItemRef&) { t.Raised(); };
  // Opening one item may close another, so a collapse is the event that could follow the
  // expansion.
  accordion->ItemCollapsed = [&t](const KestovaAccordion::ItemRef&) { t.After(); };
  t.Follow(accordion);
  t.OpenWindow();
  const QPointF p = closewait::SecondHeader(accordion);
  return {accordion, [accordion, p] { PressAt(accordion, p); }};
}

// The second item opened, then pressed again to close.
Rig AccordionItemCollapsed(RaiseClosed& t) {
  auto* accordion = t.Place<KestovaAccordion>(10, 10, 300, 400);
  closewait::AddThreeItems(accordion);
  // The item is opened before the handlers are set, so this expansion is not noted and the press
  // on its header finds it open and closes it.
  accordion->Item(1)->Expanded(true);
  accordion->ItemCollapsed = [&t](const KestovaAccordion::ItemRef&) { t.Raised(); };
  accordion->ItemExpanded = [&t](const KestovaAccordion::ItemRef&) { t.After(); };
  t.Follow(accordion);
  t.OpenWindow();
  const QPointF p = closewait::SecondHeader(accordion);
  return {accordion, [accordion, p] { PressAt(accordion, p); }};
}

// ---- Thumbnail list ------------------------------------------------------------------------------

KestovaThumbList* ThreeThumbs(RaiseClosed& t) {
  auto* list = t.Place<KestovaThumbList>(10, 10, 400, 200);
  for (int i = 0; i < 3; ++i) list->Add(fw::New<KestovaThumbListItem>(Face(), QStringLiteral("T%1").arg(i)));
  t.Follow(list);
  t.OpenWindow();
  // The last item is the one checked; the rows read the bounds of the items right after, for their
  // press and drop points.
  EXPECT_TRUE(list->ItemAt(2)->bounds) << "the items are laid out";
  return list;
}

QPointF ThumbMiddle(KestovaThumbList* list, int index) { return Middle(list->ItemAt(index)->bounds.value_or(fw::Rect())); }

Rig ThumbListItemDoublePressed(RaiseClosed& t) {
  auto* list = ThreeThumbs(t);
  list->ItemDoublePressed = [&t](const KestovaThumbList::ItemRef&, KestovaThumbList::MouseButtons) { t.Raised(); };
  list->ItemPressed = [&t](const KestovaThumbList::ItemRef&, KestovaThumbList::MouseButtons) { t.After(); };
  // A double press can come with a single press and a change of selection. All of them are
  // watched, so the list has to stop after the double press whichever it would raise next.
  list->SelectionChanged = [&t] { t.After(); };
  const QPointF p = ThumbMiddle(list, 1);
  return {list, [list, p] {
            realinput::Move(list, p - QPointF(4, 0));
            realinput::Move(list, p);
            realinput::DoubleClick(list, p);
          }};
}

// The first item dragged past the third.
Rig ThumbListItemReordered(RaiseClosed& t) {
  auto* list = ThreeThumbs(t);
  list->AllowReorder(true);
  list->ItemReordered = [&t](const KestovaThumbList::ItemRef&, int64_t, int64_t) { t.Raised(); };
  list->SelectionChanged = [&t] { t.After(); };
  const fw::Rect last = list->ItemAt(2)->bounds.value_or(fw::Rect());
  // The drop goes to nine tenths of the last item's width, beyond its middle, so it counts as past
  // the item and not before it: left 200 and width 100 give x = 290.
  const QPointF from = ThumbMiddle(list, 0), to(last.Left + last.Width * 0.9, last.Top + last.Height / 2);
  return {list, [list, from, to] {
            realinput::Move(list, from);
            realinput::Press(list, from);
            realinput::MoveInSteps(list, from, to);
            realinput::Release(list, to);
          }};
}

// A contextual press on an item: the program builds the menu and is told
// the entry chosen.
Rig ThumbListContextual(RaiseClosed& t, bool asksOnBuilding) {
  auto* list = ThreeThumbs(t);
  // The flag picks which of the two steps asks. When the building asks, the entries are already in
  // the menu, and a choice reported later is counted as coming after; otherwise the building
  // passes quietly and the choice asks.
  list->ConstructContextualMenu = [&t, asksOnBuilding](const KestovaThumbList::MenuRef& base,
                                                       const KestovaThumbList::ItemRef&, int64_t, int64_t) {
    for (const char* s : {"One", "Two"}) base->AddMenu(fw::New<fw::DesktopMenuItem>(QString::fromLatin1(s)));
    if (asksOnBuilding) t.Raised();
    return true;
  };
  list->ContextualMenuItemSelected = [&t, asksOnBuilding](const KestovaThumbList::MenuRef&,
                                                          const KestovaThumbList::ItemRef&) {
    asksOnBuilding ? t.After() : t.Raised();
    return false;
  };
  list->SelectionChanged = [&t] { t.After(); };
  const QPointF p = ThumbMiddle(list, 1);
  return {list, [list, p] {
            // The chooser is set up before the press, as the menu may hold the call until an entry
            // is chosen. Nothing checks that it chose: in the row that asks while building, the
            // window closes before the menu is shown.
            const auto run = testmenu::ChooseWhenShown(list, QStringLiteral("Two"), testmenu::Choose::Pointer);
            realinput::Move(list, p);
            realinput::Press(list, p, Qt::RightButton);
            realinput::Release(list, p, Qt::RightButton);
          }};
}

Rig ThumbListConstructContextualMenu(RaiseClosed& t) { return ThumbListContextual(t, true); }
Rig ThumbListContextualMenuItemSelected(RaiseClosed& t) { return ThumbListContextual(t, false); }

// ---- Menus of buttons ----------------------------------------------------------------------------

fw::Ref<fw::DesktopMenuItem> TwoEntries() {
  // Each call makes a new menu, so no two buttons share one. The root has no text of its own and
  // just carries the entries.
  auto menu = fw::New<fw::DesktopMenuItem>();
  for (const char* s : {"One", "Two"}) menu->AddMenu(fw::New<fw::DesktopMenuItem>(QString::fromLatin1(s)));
  return menu;
}

// A click at p that opens a menu, where the user then chooses "Two".
std::function<void()> ChooseFromMenuAt(QWidget* control, QPointF p) {
  return [control, p] {
    // The chooser must be waiting before the click, because the click does not come back until the
    // menu is done. Its result is kept in a local so that it can be checked after the click.
    const auto run = testmenu::ChooseWhenShown(control, QStringLiteral("Two"), testmenu::Choose::Pointer);
    ClickAt(control, p)();
    EXPECT_TRUE(run->chosen) << "the menu showed its entry";
  };
}

Rig SegButtonItemMenuClicked(RaiseClosed& t) {
  auto* c = t.Place<KestovaSegButton>(20, 20, 300, 22);
  for (const char* s : {"a", "b", "c"}) c->AddItem(fw::New<KestovaSegButtonItem>(s, nullptr, fw::Variant()));
  // The menu goes on the second segment. In a button 300 wide with three segments, x = 150 is the
  // middle of the whole and so falls in that one.
  c->Item(1)->Menu = TwoEntries();
  c->ItemMenuClicked = [&t](const KestovaSegButton::SegmentRef&, const fw::Ref<fw::DesktopMenuItem>&) {
    t.Raised();
  };
  c->ItemClicked = [&t](const KestovaSegButton::SegmentRef&) { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  return {c, ChooseFromMenuAt(c, {150, 11})};
}

Rig CommandBarButtonMenuPressed(RaiseClosed& t) {
  auto* c = t.Place<KestovaCommandBar>(20, 20, 50, 200);
  // The first button carries the menu and the second has none. The click at (25, 25) is the middle
  // of the bar's width of 50, near its top, where the first button lies.
  c->Add(fw::New<KestovaCommandBarButton>(Face(), "a", TwoEntries()));
  c->Add(fw::New<KestovaCommandBarButton>(Face(), "b", nullptr));
  c->ButtonMenuPressed = [&t](const KestovaCommandBar::ButtonRef&, const fw::Ref<fw::DesktopMenuItem>&) {
    t.Raised();
  };
  c->ButtonPressed = [&t](const KestovaCommandBar::ButtonRef&) { t.After(); };
  c->SelectionChanged = [&t] { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  return {c, ChooseFromMenuAt(c, {25, 25})};
}

// The bar's own menu button.
Rig CommandBarMenuPressed(RaiseClosed& t) {
  auto* c = t.Place<KestovaCommandBar>(20, 20, 50, 200);
  // These buttons have no menu, so the one that opens here can come from the bar alone.
  // ButtonPressed is watched in case the bar takes the same press for one of them.
  for (const char* tip : {"a", "b"}) c->Add(fw::New<KestovaCommandBarButton>(Face(), tip, nullptr));
  c->Menu(TwoEntries());
  c->MenuPressed = [&t](const fw::Ref<fw::DesktopMenuItem>&) { t.Raised(); };
  c->ButtonPressed = [&t](const KestovaCommandBar::ButtonRef&) { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  // The bounds are asked once the window is open and, like the drop zone's, are divided by the
  // scale factor to give points.
  const std::optional<fw::Rect> menu = c->MenuBounds();
  EXPECT_TRUE(menu) << "the menu button is laid out";
  return {c, ChooseFromMenuAt(c, Middle(menu.value_or(fw::Rect())) / c->ScaleFactor())};
}

// ---- Ribbon --------------------------------------------------------------------------------------

// Where the ribbon drew an item: the first point whose move hovers it.
std::optional<QPointF> FindOnRibbon(KestovaRibbon* ribbon, const KestovaRibbon::ItemRef& item, int top, int bottom) {
  KestovaRibbon::ItemRef hovered;
  // The handler writes to a local of this function, so it is taken off again before the return;
  // left in place it would write to a variable that no longer exists at the next hover.
  ribbon->ItemHover = [&hovered](const KestovaRibbon::ItemRef& i) { hovered = i; };
  std::optional<QPointF> at;
  for (int y = top; y < bottom && !at; y += 3)
    for (int x = 2; x < ribbon->Width() && !at; x += 3) {
      realinput::Move(ribbon, QPointF(x, y));
      // The scan goes in steps of 3, row by row, and stops at the first hit, which may be right on
      // the item's corner. The 2 points added each way move the press further in: a hit at (50, 4)
      // gives (52, 6).
      if (hovered == item) at = QPointF(x + 2, y + 2);
    }
  ribbon->ItemHover = nullptr;
  EXPECT_TRUE(at) << "the item is drawn";
  return at;
}

KestovaRibbon* HomeAndView(RaiseClosed& t, fw::Ref<KestovaRibbonButtonSmall>* button,
                           fw::Ref<KestovaRibbonTab>* second) {
  auto* ribbon = t.Place<KestovaRibbon>(20, 10, 400, 100);
  for (const char* caption : {"Home", "View"}) {
    auto tab = fw::New<KestovaRibbonTab>(QString::fromLatin1(caption));
    auto group = fw::New<KestovaRibbonGroup>(QStringLiteral("Group"));
    auto small = fw::New<KestovaRibbonButtonSmall>(QStringLiteral("Small"), Face());
    group->AddItem(small);
    tab->AddGroup(group);
    ribbon->AddTab(tab);
    // The first round finds the button empty and fills it from Home; the second finds it set and
    // gives out the View tab. Both references must therefore be empty on entry, or Home's button
    // would not be handed back.
    if (!*button) *button = small;
    else *second = tab;
  }
  // Home is selected before a row sets TabChange, so a press on View is a change and a press on
  // Home's button needs none.
  ribbon->SelectedTab(ribbon->Tab(0));
  t.Follow(ribbon);
  t.OpenWindow();
  return ribbon;
}

Rig RibbonTabChange(RaiseClosed& t) {
  fw::Ref<KestovaRibbonButtonSmall> button;
  fw::Ref<KestovaRibbonTab> view;
  auto* ribbon = HomeAndView(t, &button, &view);
  // The search is limited to y 1 to 26, where the tabs are, and runs before the handlers are set,
  // as it moves the pointer over the ribbon many times.
  const std::optional<QPointF> at = FindOnRibbon(ribbon, view, 1, 26);
  ribbon->TabChange = [&t] { t.Raised(); };
  ribbon->ButtonClick = [&t](const KestovaRibbon::ButtonRef&) { t.After(); };
  return {ribbon, ClickAt(ribbon, at.value_or(QPointF(0, 0)))};
}

Rig RibbonButtonMenu(RaiseClosed& t) {
  fw::Ref<KestovaRibbonButtonSmall> button;
  fw::Ref<KestovaRibbonTab> view;
  auto* ribbon = HomeAndView(t, &button, &view);
  // The menu has to be on the button before the search, so that the button is looked for in the
  // shape it is pressed in.
  button->Menu(TwoEntries());
  // The group's items lie below the tabs, so the search goes from y = 26 to the ribbon's height of
  // 100.
  const std::optional<QPointF> at = FindOnRibbon(ribbon, button, 26, 100);
  ribbon->ButtonMenu = [&t](const KestovaRibbon::ButtonRef&, const fw::Ref<fw::DesktopMenuItem>&) { t.Raised(); };
  ribbon->TabChange = [&t] { t.After(); };
  return {ribbon, ChooseFromMenuAt(ribbon, at.value_or(QPointF(0, 0)))};
}

}  // namespace containers

// ---- The table -----------------------------------------------------------------------------------

const Case kContainersCases[] = {
    {"KestovaAvatarGroup_Pressed", containers::AvatarGroupPressed},
    {"KestovaAvatarGroup_PressedMore", containers::AvatarGroupPressedMore},
    {"KestovaAvatarGroup_DoublePressed", containers::AvatarGroupDoublePressed},
    {"KestovaAvatarGroup_MouseEnterItem", containers::AvatarGroupMouseEnterItem},
    {"KestovaDropzone_LinkClick", containers::DropzoneLinkClick},
    {"KestovaDropzone_FilesDropped", containers::DropzoneFilesDropped},
    {"KestovaFieldLabelBase_ClearClicked", containers::FieldLabelClearClicked},
    {"KestovaFieldLabelBase_LabelClicked", containers::FieldLabelLabelClicked},
    {"KestovaFieldLabelBase_LabelClickedOnAContainer", containers::FieldLabelContainerLabelClicked},
    {"KestovaFieldLabelBase_DoSearch", containers::FieldLabelDoSearch},
    {"KestovaFieldLabelBase_TextChanged", containers::FieldLabelTextChanged},
    {"KestovaHTMLLabel_LinkClick", containers::HTMLLabelLinkClick},
    {"KestovaHTMLLabel_Open", containers::HTMLLabelOpen},
    {"KestovaLayout_Resizing", containers::LayoutResizing},
    {"KestovaLayout_ResizedWithTheWindow", containers::LayoutResizedWithTheWindow},
    {"KestovaLayoutCanvas_Paint", containers::LayoutCanvasPaint},
    {"KestovaResponsive_Resized", containers::ResponsiveResized},
    {"KestovaResponsive_Resizing", containers::ResponsiveResizing},
    {"KestovaResponsive_Opening", containers::ResponsiveOpening},
    {"KestovaPagePanel_SelectionChanged", containers::PagePanelSelectionChanged},
    {"KestovaScrollableArea_Scrolled", containers::ScrollableAreaScrolled},
    {"DesktopContainer_Resizing", containers::ContainerResizing},
    {"DesktopWindow_Resizing", containers::WindowResizing},
    {"KestovaSplitView_PositionChanged", containers::SplitViewPositionChanged},
    {"KestovaWall_PositioningComplete", containers::WallPositioningComplete},
    {"KestovaWall_ContainerResized", containers::WallContainerResized},
    {"KestovaPopupMenu_Change", containers::PopupMenuChange},
    {"KestovaPopupMenu_ChangeByWheel", containers::PopupMenuChangeByWheel},
    {"KestovaSearchCanvas_ClearClicked", containers::SearchCanvasClearClicked},
    {"KestovaSearchCanvas_DoSearch", containers::SearchCanvasDoSearch},
    {"KestovaSearchCanvas_Close", containers::SearchCanvasClose},
    {"KestovaSelectGroup_ValueChanged", containers::SelectGroupValueChanged},
    {"KestovaSelectGroup_FocusChanged", containers::SelectGroupFocusChanged},
    {"KestovaSelectGroup_ItemDoublePressed", containers::SelectGroupItemDoublePressed},
    {"KestovaGrid_HeaderClick", containers::GridHeaderClick},
    {"KestovaGrid_ContextClick", containers::GridContextClick},
    {"KestovaGrid_RowDrop", containers::GridRowDrop},
    {"KestovaGrid_EditKeyDown", containers::GridEditKeyDown},
    {"KestovaGrid_ColumnResize", containers::GridColumnResize},
    {"KestovaTreeView_NodeExpand", containers::TreeViewNodeExpand},
    {"KestovaTreeView_NodeCollapse", containers::TreeViewNodeCollapse},
    {"KestovaTreeView_NodeSelectionChange", containers::TreeViewNodeSelectionChange},
    {"KestovaTreeView_NodeDrop", containers::TreeViewNodeDrop},
    {"DesktopListBox_CellAction", containers::FrameworkListBoxCellAction},
    {"DesktopListBox_DoublePressed", containers::FrameworkListBoxDoublePressed},
    {"DesktopListBox_HeaderPressed", containers::FrameworkListBoxHeaderPressed},
    {"DesktopListBox_ColumnSorted", containers::FrameworkListBoxColumnSorted},
    {"DesktopListBox_DragRow", containers::FrameworkListBoxDragRow},
    {"DesktopListBox_CellKeyDown", containers::FrameworkListBoxCellKeyDown},
    {"KestovaListbox_Change", containers::ListboxChange},
    {"KestovaListbox_CellKeyDown", containers::ListboxCellKeyDown},
    {"KestovaTabBar_ItemReordered", containers::TabBarItemReordered},
    {"KestovaTabBar_DisallowReorder", containers::TabBarDisallowReorder},
    {"KestovaTaskList_ItemClick", containers::TaskListItemClick},
    {"KestovaTaskList_ItemClickClose", containers::TaskListItemClickClose},
    {"KestovaTaskList_ItemValueChange", containers::TaskListItemValueChange},
    {"KestovaAccordion_ItemExpanded", containers::AccordionItemExpanded},
    {"KestovaAccordion_ItemCollapsed", containers::AccordionItemCollapsed},
    {"KestovaThumbList_ItemDoublePressed", containers::ThumbListItemDoublePressed},
    {"KestovaThumbList_ItemReordered", containers::ThumbListItemReordered},
    {"KestovaThumbList_ConstructContextualMenu", containers::ThumbListConstructContextualMenu},
    {"KestovaThumbList_ContextualMenuItemSelected", containers::ThumbListContextualMenuItemSelected},
    {"KestovaSegButton_ItemMenuClicked", containers::SegButtonItemMenuClicked},
    {"KestovaCommandBar_ButtonMenuPressed", containers::CommandBarButtonMenuPressed},
    {"KestovaCommandBar_MenuPressed", containers::CommandBarMenuPressed},
    {"KestovaRibbon_TabChange", containers::RibbonTabChange},
    {"KestovaRibbon_ButtonMenu", containers::RibbonButtonMenu},
};

// A builder runs as a test by being listed in the table above; one that is written but not listed
// compiles and is not run.
INSTANTIATE_TEST_SUITE_P(Containers, RaiseClosed, ::testing::ValuesIn(Rows(kContainersCases)), RowName);

}  // namespace raisesclosed
