// Rows of the buttons, badges, avatars, links, bars, card, image well,
// rating, ribbon, segmented button, splitter, status bar, tab bar and the
// up-down arrows: the pointer entering, leaving and moving over them, their
// keys, focus and double presses. The fixture and the check are
// tests/support/RaiseClosed.h.

#include "controls/actionbar/KestovaActionBar.h"
#include "controls/button/KestovaButton.h"
#include "controls/cards/KestovaAvatar.h"
#include "controls/cards/KestovaAvatarGroup.h"
#include "controls/cards/KestovaAvatarGroupItem.h"
#include "controls/cards/KestovaBadge.h"
#include "controls/commandbar/KestovaCommandBar.h"
#include "controls/commandbar/KestovaCommandBarItem.h"
#include "controls/imagewell/KestovaImageWell.h"
#include "controls/link/KestovaLink.h"
#include "controls/rating/KestovaRating.h"
#include "controls/ribbon/KestovaRibbon.h"
#include "controls/ribbon/KestovaRibbonTree.h"
#include "controls/segbutton/KestovaSegButton.h"
#include "controls/splitter/KestovaSplitter.h"
#include "controls/statusbar/KestovaStatusBar.h"
#include "controls/tabbar/KestovaTabBar.h"
#include "controls/tabbar/KestovaTabBarItem.h"

#include "framework/core/Clock.h"
#include "framework/core/System.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/DesktopUpDownArrows.h"

#include "tests/support/Menus.h"
#include "tests/controls/raisesclosed/RowSteps.h"
#include "tests/support/RaiseClosed.h"
#include "tests/support/RealInput.h"

#include <QCoreApplication>
#include <QPointer>

#include <memory>
#include <optional>

namespace raisesclosed::buttonbarhover {

// The pointer led from `from` to `to` and on a little.
std::function<void()> Hover(QWidget* c, QPointF from, QPointF to) {
  // The control and both points are captured by value, since these steps run later, after the
  // function that built them has returned and its locals are gone.
  return [c, from, to] {
    // A QPointer turns null when its widget is destroyed. Either of the first two moves may raise
    // the event under test, and the window may be gone by the time it returns, so the pointer is
    // asked before the next move.
    QPointer<QWidget> held(c);
    realinput::Move(c, from);
    if (held) realinput::Move(c, to);
    // Two points further on: a move that comes after the one that crossed the edge, so a control
    // still acting on the pointer has something to react to.
    if (held) realinput::Move(c, to + QPointF(2, 0));
  };
}

// The common end of a hover row. The caller sets its handlers first; this follows the control,
// opens the window and hands back the moves unrun. Rows that need the layout before they know
// their points cannot use it and repeat the steps themselves.
template <typename T>
Rig Hovered(RaiseClosed& t, T* c, QPointF from, QPointF to) {
  t.Follow(c);
  t.OpenWindow();
  return {c, Hover(c, from, to)};
}

// ---- Button --------------------------------------------------------------------------------------

Rig ButtonMouseEnter(RaiseClosed& t) {
  // Points are in the control's own coordinates: (-10, 15) lies 10 points left of the button, at x
  // 10 in the window, and (60, 15) is the middle of its 120 x 30.
  auto* c = t.Place<KestovaButton>(20, 20, 120, 30);
  c->MouseEnter = [&t] { FirstAsks(t); };
  c->MouseMove = [&t](int64_t, int64_t) { t.After(); };
  c->MouseExit = [&t] { t.After(); };
  return Hovered(t, c, {-10, 15}, {60, 15});
}

// The way round from the entry row: the first move goes in, the second goes out, and the third, to
// (-8, 15), is still outside. The pointer does not come back, so the exit asks through a plain
// Raised.
Rig ButtonMouseExit(RaiseClosed& t) {
  auto* c = t.Place<KestovaButton>(20, 20, 120, 30);
  c->MouseExit = [&t] { t.Raised(); };
  // The move onto the button can run this before the exit has asked, so After has to accept calls
  // that come ahead of Raised.
  c->MouseEnter = [&t] { t.After(); };
  c->MouseMove = [&t](int64_t, int64_t) { t.After(); };
  return Hovered(t, c, {60, 15}, {-10, 15});
}

// Both points are inside, so the moves go to x 40, 60 and 62 without crossing an edge. Each can
// raise MouseMove again, which is why only the first may ask.
Rig ButtonMouseMove(RaiseClosed& t) {
  auto* c = t.Place<KestovaButton>(20, 20, 120, 30);
  c->MouseMove = [&t](int64_t, int64_t) { FirstAsks(t); };
  c->MouseExit = [&t] { t.After(); };
  return Hovered(t, c, {40, 15}, {60, 15});
}

Rig ButtonKeyPress(RaiseClosed& t) {
  auto* c = t.Place<KestovaButton>(20, 20, 120, 30);
  c->KeyPress = [&t](const QString&) { t.Raised(); };
  // The key must not go on to act as a press of the button once its KeyPress has closed the
  // window.
  c->Action = [&t](int64_t, int64_t, int64_t) { t.After(); };
  return Keyed(t, c, Qt::Key_A, QStringLiteral("a"));
}

// A release on the drop-down area of a split button.
Rig ButtonDropDownClick(RaiseClosed& t) {
  // The button is 120 wide, so the click at x 110 is 10 points from its right edge, in the
  // drop-down area that the style below gives it. A narrower button needs another point.
  auto* c = t.Place<KestovaButton>(20, 20, 120, 30);
  c->Style(KestovaButton::Styles::Win32DropDown);
  c->DropDownClick = [&t] { t.Raised(); };
  c->Action = [&t](int64_t, int64_t, int64_t) { t.After(); };
  c->MouseExit = [&t] { t.After(); };
  return Clicked(t, c, {110, 15});
}

// Tab from a field gives the button the focus: its FocusReceived asks.
Rig ButtonFocusReceived(RaiseClosed& t) {
  auto* field = t.Place<fw::DesktopTextField>(20, 80, 200, 24);
  auto* c = t.Place<KestovaButton>(20, 20, 120, 30);
  c->Action = [&t](int64_t, int64_t, int64_t) { t.After(); };
  c->KeyPress = [&t](const QString&) { t.After(); };
  t.Follow(c);
  // FocusReceived is set only after this: if opening the window gave the button the focus, that
  // would use up the one question before Tab is pressed.
  t.OpenWindow();
  // The question takes the focus, and the answer gives it back.
  c->FocusReceived = [&t] { FirstAsks(t); };
  // The key goes to the field, while the rig names the button, the control whose event is under
  // test.
  return {c, KeyInto(field, Qt::Key_Tab)};
}

// A click into a field takes the focus from the button: its FocusLost asks.
Rig ButtonFocusLost(RaiseClosed& t) {
  auto* c = t.Place<KestovaButton>(20, 20, 120, 30);
  auto* field = t.Place<fw::DesktopTextField>(20, 80, 200, 24);
  t.Follow(c);
  t.OpenWindow();
  // The button must hold the focus before the steps run, or the click into the field would take
  // nothing from it. Focus can arrive late, once the window is active, hence the wait of up to
  // five seconds.
  c->SetFocus();
  EXPECT_TRUE(kestova::test::WaitFor([c] { return c->HasFocus(); }, 5000)) << "the button takes the focus";
  // The handlers come after the wait, so the focus gained above does not run FocusReceived and
  // count as something of the row.
  c->FocusLost = [&t] { FirstAsks(t); };
  c->FocusReceived = [&t] { t.After(); };
  c->Action = [&t](int64_t, int64_t, int64_t) { t.After(); };
  return {c, ClickAt(field, {40, 12})};
}

// ---- Badge, avatar, link -------------------------------------------------------------------------

Rig BadgeDoublePressed(RaiseClosed& t) {
  auto* c = t.Place<KestovaBadge>(20, 20, 60, 24);
  c->Text(QStringLiteral("3"));
  c->IsButton(true);
  c->DoublePressed = [&t] { t.Raised(); };
  c->Pressed = [&t] { t.After(); };
  c->MouseExit = [&t] { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  // Two moves bring the pointer onto the badge before the double press. No QPointer is needed: the
  // event that asks comes from the last step, and nothing touches the badge after it.
  return {c, [c] {
            realinput::Move(c, {26, 12});
            realinput::Move(c, {30, 12});
            realinput::DoubleClick(c, {30, 12});
          }};
}

// Works for a control whose MouseEnter, MouseExit and Pressed take no arguments, here the badge,
// the avatar and the link. The pointer comes in over the left edge at the height of `in`: for (30,
// 12) it goes from (-10, 12) to (30, 12) and on to (32, 12).
template <typename T>
Rig EnterOf(RaiseClosed& t, T* c, QPointF in) {
  c->MouseEnter = [&t] { FirstAsks(t); };
  c->MouseExit = [&t] { t.After(); };
  c->Pressed = [&t] { t.After(); };
  return Hovered(t, c, {-10, in.y()}, in);
}

// The same path backwards: for (30, 12) the pointer goes in at (30, 12), out to (-10, 12) and on
// to (-8, 12), still outside. The handlers swap roles, so MouseEnter can run After on the way in,
// ahead of the question.
template <typename T>
Rig ExitOf(RaiseClosed& t, T* c, QPointF in) {
  c->MouseExit = [&t] { t.Raised(); };
  c->MouseEnter = [&t] { t.After(); };
  c->Pressed = [&t] { t.After(); };
  return Hovered(t, c, in, {-10, in.y()});
}

// Shared by the enter and exit rows, which both use (30, 12), the middle of its 60 x 24.
KestovaBadge* ABadge(RaiseClosed& t) {
  auto* c = t.Place<KestovaBadge>(20, 20, 60, 24);
  c->Text(QStringLiteral("3"));
  c->IsButton(true);
  return c;
}

Rig BadgeMouseEnter(RaiseClosed& t) { return EnterOf(t, ABadge(t), {30, 12}); }
Rig BadgeMouseExit(RaiseClosed& t) { return ExitOf(t, ABadge(t), {30, 12}); }
Rig AvatarMouseEnter(RaiseClosed& t) { return EnterOf(t, t.Place<KestovaAvatar>(20, 20, 48, 48), {24, 24}); }
Rig AvatarMouseExit(RaiseClosed& t) { return ExitOf(t, t.Place<KestovaAvatar>(20, 20, 48, 48), {24, 24}); }
Rig LinkMouseEnter(RaiseClosed& t) { return EnterOf(t, t.Place<KestovaLink>(20, 20, 120, 30), {20, 15}); }
Rig LinkMouseExit(RaiseClosed& t) { return ExitOf(t, t.Place<KestovaLink>(20, 20, 120, 30), {20, 15}); }

// ---- Avatar group --------------------------------------------------------------------------------

// count avatars in a row 300 x 50: ten leave four out behind "+4" at 225.
KestovaAvatarGroup* Avatars(RaiseClosed& t, int count) {
  auto* c = t.Place<KestovaAvatarGroup>(20, 20, 300, 50);
  // The names run from "User 1" to "User <count>". Ten show six avatars and the "+4"; three all
  // fit, so the row about a single avatar has no such entry in its way.
  for (int i = 1; i <= count; ++i) c->Add(fw::New<KestovaAvatarGroupItem>(QStringLiteral("User %1").arg(i)));
  return c;
}

Rig AvatarGroupDoublePressedMore(RaiseClosed& t) {
  auto* c = Avatars(t, 10);
  c->DoublePressedMore = [&t](const KestovaAvatarGroup::ItemList&) { t.Raised(); };
  c->PressedMore = [&t](const KestovaAvatarGroup::ItemList&) { t.After(); };
  c->MouseExitMore = [&t](const KestovaAvatarGroup::ItemList&) { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  // Both moves land on the "+4", which starts at 225, so the pointer already rests there when the
  // double press comes.
  return {c, [c] {
            realinput::Move(c, {241, 25});
            realinput::Move(c, {245, 25});
            realinput::DoubleClick(c, {245, 25});
          }};
}

Rig AvatarGroupMouseEnterMore(RaiseClosed& t) {
  auto* c = Avatars(t, 10);
  c->MouseEnterMore = [&t](const KestovaAvatarGroup::ItemList&) { FirstAsks(t); };
  c->MouseExitMore = [&t](const KestovaAvatarGroup::ItemList&) { t.After(); };
  c->MouseEnterItem = [&t](const KestovaAvatarGroup::ItemRef&) { t.After(); };
  c->PressedMore = [&t](const KestovaAvatarGroup::ItemList&) { t.After(); };
  // The start at 295 is inside the group but right of the "+4". Coming from that side, the pointer
  // crosses no avatar, whose MouseEnterItem would run After.
  return Hovered(t, c, {295, 25}, {245, 25});
}

Rig AvatarGroupMouseExitMore(RaiseClosed& t) {
  auto* c = Avatars(t, 10);
  c->MouseExitMore = [&t](const KestovaAvatarGroup::ItemList&) { t.Raised(); };
  c->MouseEnterMore = [&t](const KestovaAvatarGroup::ItemList&) { t.After(); };
  c->MouseEnterItem = [&t](const KestovaAvatarGroup::ItemRef&) { t.After(); };
  // A single move takes the pointer from the "+4" out past the left edge, with no stop on the six
  // avatars between them.
  return Hovered(t, c, {245, 25}, {-10, 25});
}

// The pointer leaves the group altogether here, from the first avatar to x -10, rather than going
// on to a neighbour. An entry on any avatar after that would be one the closed group still acted
// on.
Rig AvatarGroupMouseExitItem(RaiseClosed& t) {
  auto* c = Avatars(t, 3);
  c->MouseExitItem = [&t](const KestovaAvatarGroup::ItemRef&) { t.Raised(); };
  c->MouseEnterItem = [&t](const KestovaAvatarGroup::ItemRef&) { t.After(); };
  c->Pressed = [&t](const KestovaAvatarGroup::ItemRef&) { t.After(); };
  return Hovered(t, c, {20, 25}, {-10, 25});
}

// ---- Action bar, command bar ---------------------------------------------------------------------

Rig ActionBarButtonHover(RaiseClosed& t) {
  auto* c = t.Place<KestovaActionBar>(20, 20, 200, 20);
  for (int i = 0; i < 3; ++i) c->AddButton(Face());
  c->ButtonHover = [&t](int64_t, const fw::Ref<fw::Picture>&) { FirstAsks(t); };
  c->ButtonClick = [&t](int64_t, const fw::Ref<fw::Picture>&) { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  // The bounds are read only now that the window is open and the bar laid out. Index 1 is the
  // middle one of the three buttons, and the point is its centre: a button 20 wide from 30 would
  // give x 40.
  const fw::Rect r = c->ButtonBounds(1);
  const QPointF in(r.Left + r.Width / 2, r.Top + r.Height / 2);
  return {c, Hover(c, {-10, in.y()}, in)};
}

KestovaCommandBar* Commands(RaiseClosed& t) {
  auto* c = t.Place<KestovaCommandBar>(20, 20, 50, 200);
  // The tips double as names: the visibility row picks its menu entry by the second one, "b", so a
  // change here must be made there too.
  for (const char* tip : {"a", "b"}) c->Add(fw::New<KestovaCommandBarButton>(Face(), tip, nullptr));
  return c;
}

Rig CommandBarButtonMouseEnter(RaiseClosed& t) {
  auto* c = Commands(t);
  c->ButtonMouseEnter = [&t](const KestovaCommandBar::ButtonRef&) { FirstAsks(t); };
  c->ButtonMouseExit = [&t](const KestovaCommandBar::ButtonRef&) { t.After(); };
  c->ButtonPressed = [&t](const KestovaCommandBar::ButtonRef&) { t.After(); };
  // The bar is 50 wide, so (25, 25) is halfway across and near the top, on the first button; the
  // start at x -10 is left of the bar.
  return Hovered(t, c, {-10, 25}, {25, 25});
}

Rig CommandBarButtonMouseExit(RaiseClosed& t) {
  auto* c = Commands(t);
  c->ButtonMouseExit = [&t](const KestovaCommandBar::ButtonRef&) { t.Raised(); };
  c->ButtonMouseEnter = [&t](const KestovaCommandBar::ButtonRef&) { t.After(); };
  c->ButtonPressed = [&t](const KestovaCommandBar::ButtonRef&) { t.After(); };
  return Hovered(t, c, {25, 25}, {-10, 25});
}

// A toggle bar: the press flips the button and its SelectionChanged asks.
Rig CommandBarSelectionChanged(RaiseClosed& t) {
  auto* c = Commands(t);
  c->Mode(KestovaCommandBar::Modes::Toggle);
  c->SelectionChanged = [&t] { t.Raised(); };
  // The same click that flips the button could also report it as pressed; after the close that
  // must not follow.
  c->ButtonPressed = [&t](const KestovaCommandBar::ButtonRef&) { t.After(); };
  c->ButtonMouseExit = [&t](const KestovaCommandBar::ButtonRef&) { t.After(); };
  return Clicked(t, c, {25, 25});
}

// The bar's context menu hides a button: its ButtonVisibilityChanged asks.
Rig CommandBarButtonVisibilityChanged(RaiseClosed& t) {
  auto* c = Commands(t);
  c->ButtonVisibilityChanged = [&t](const KestovaCommandBar::ButtonRef&) { t.Raised(); };
  c->ButtonPressed = [&t](const KestovaCommandBar::ButtonRef&) { t.After(); };
  c->ButtonMouseExit = [&t](const KestovaCommandBar::ButtonRef&) { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  return {c, [c] {
            // The choice is prepared before the press: the menu may come up inside the press or
            // the release and hold that call until it closes, so a choice made afterwards would
            // come too late.
            const auto run = testmenu::ChooseWhenShown(c, QStringLiteral("b"), testmenu::Choose::Pointer);
            QPointer<QWidget> held(c);
            realinput::Move(c, {25, 25});
            realinput::Press(c, {25, 25}, Qt::RightButton);
            // If the press already brought up the menu, the handler may have closed the window by
            // now, and the bar with it.
            if (held) realinput::Release(c, {25, 25}, Qt::RightButton);
            // Read from `run`, not from the bar, which may be gone. It tells a menu that never
            // offered the entry apart from a handler that was never reached.
            EXPECT_TRUE(run->chosen) << "the menu showed its entry";
          }};
}

// ---- Rating --------------------------------------------------------------------------------------

// An icon rating the pointer comes into widens in steps: each step's
// Resizing, then Resized at its end (and again as it narrows once the
// question has taken the pointer).
Rig RatingWidens(RaiseClosed& t, bool resizing) {
  auto* c = t.Place<KestovaRating>(20, 20, 32, 24);
  c->View(KestovaRating::Views::Icon);
  // The flag picks which of the two events asks; the other runs After. When Resized is the one
  // that asks, the steps before it have already run After through Resizing. The flag is captured
  // by value, as the parameter is gone when the handler runs.
  c->Resizing = [&t, resizing] { resizing ? FirstAsks(t) : t.After(); };
  c->Resized = [&t, resizing] { resizing ? t.After() : FirstAsks(t); };
  c->ValueChange = [&t] { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  return {c, [c] {
            QPointer<QWidget> held(c);
            realinput::Move(c, {-10, 12});
            if (held) realinput::Move(c, {16, 12});
            // The widening is timed, so the row must let time pass for its steps and its end to
            // come. The wait does not use the control and needs no check.
            Pass(400);
          }};
}

Rig RatingResizing(RaiseClosed& t) { return RatingWidens(t, true); }
Rig RatingResized(RaiseClosed& t) { return RatingWidens(t, false); }

// ---- Ribbon ------------------------------------------------------------------------------------

// The pointer comes onto a ribbon button: its ItemHover asks.
Rig RibbonItemHover(RaiseClosed& t) {
  // The helper returns the ribbon and a point on its button, so this row, unlike its neighbours,
  // neither follows a control nor opens the window itself.
  const PlacedRibbon placed = RibbonWithAButton(t);
  KestovaRibbon* ribbon = placed.ribbon;
  const QPointF in = placed.button;
  // The pointer is taken off the ribbon and the pending events are handled before any handler is
  // set, so a hover left from the setup cannot be the one that asks.
  realinput::Move(ribbon, {-10, -10});
  QCoreApplication::processEvents();
  ribbon->ItemHover = [&t](const KestovaRibbon::ItemRef&) { FirstAsks(t); };
  ribbon->ButtonClick = [&t](const KestovaRibbon::ButtonRef&) { t.After(); };
  ribbon->TabChange = [&t] { t.After(); };
  return {ribbon, Hover(ribbon, {-10, in.y()}, in)};
}

// ---- Image well ----------------------------------------------------------------------------------

Rig ImageWellClickOpen(RaiseClosed& t) {
  auto* c = t.Place<KestovaImageWell>(20, 20, 300, 200);
  c->ShowCaption(true);
  c->ShowOpenInCaption(true);
  c->ClickOpen = [&t] { t.Raised(); };
  c->Click = [&t] { t.After(); };
  // The well is 200 high, so y 190 is in the caption at its foot, and x 12 is at the left end,
  // where the open entry is. Both caption settings above are needed for that entry to be there.
  return Clicked(t, c, {12, 190});
}

// ---- Segmented button, splitter, status bar, tab bar, arrows --------------------------------------

Rig SegButtonMouseOverItem(RaiseClosed& t) {
  auto* c = t.Place<KestovaSegButton>(20, 20, 300, 22);
  for (const char* s : {"a", "b", "c"}) c->AddItem(fw::New<KestovaSegButtonItem>(s, nullptr, fw::Variant()));
  c->MouseOverItem = [&t](const KestovaSegButton::SegmentRef&) {
    FirstAsks(t);
    // The event wants an answer as well as a call, so this lambda returns a value where the other
    // rows' handlers return none.
    return false;
  };
  c->ItemClicked = [&t](const KestovaSegButton::SegmentRef&) { t.After(); };
  return Hovered(t, c, {-10, 11}, {150, 11});
}

Rig SplitterMouseExit(RaiseClosed& t) {
  auto* c = t.Place<KestovaSplitter>(100, 10, 12, 185);
  c->MouseExit = [&t] { t.Raised(); };
  c->Moving = [&t] { t.After(); };
  c->Moved = [&t] { t.After(); };
  // The splitter is only 12 wide: x 6 is its middle, and -20 is well clear of it, at x 80 in the
  // window. The last move, to -18, stays outside.
  return Hovered(t, c, {6, 90}, {-20, 90});
}

Rig SplitterMoving(RaiseClosed& t) {
  auto* c = t.Place<KestovaSplitter>(100, 10, 12, 185);
  // A drag raises this again as it goes on, so only the first may ask.
  c->Moving = [&t] { FirstAsks(t); };
  c->Moved = [&t] { t.After(); };
  c->MouseExit = [&t] { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  return {c, [c] {
            QPointer<QWidget> held(c);
            realinput::Move(c, {6, 90});
            realinput::Press(c, {6, 90});
            // The drag goes 20 points to the right, from x 6 to 26, in several moves. The release
            // that would end it with Moved is sent only if the splitter outlived them.
            if (held) realinput::MoveInSteps(c, {6, 90}, {26, 90});
            if (held) realinput::Release(c, {26, 90});
          }};
}

KestovaStatusBar* Status(RaiseClosed& t) {
  auto* bar = t.Place<KestovaStatusBar>(10, 10, 600, 24);
  for (const char* text : {"One", "Two", "Three"}) {
    auto item = fw::New<KestovaStatusBarItem>();
    item->Text(QString::fromLatin1(text));
    bar->AddItem(item);
  }
  return bar;
}

// Needs an open window, since the item's bounds come from the layout. Item 1 is "Two", with a
// neighbour on each side.
QPointF StatusMiddle(KestovaStatusBar* bar) {
  const KestovaStatusBar::ItemRef item = bar->Item(1);
  // The bounds are in device pixels and the pointer in points, hence the division by the scale
  // factor: 100 and 200 at factor 2 give 300 / 2 / 2 = 75. The cast comes before the halving, so
  // an odd sum keeps its half. 12 is half the bar's height.
  return {double(item->BoundsLeft + item->BoundsRight) / 2 / bar->ScaleFactor(), 12};
}

Rig StatusBarItemMouseEnter(RaiseClosed& t) {
  auto* bar = Status(t);
  bar->ItemMouseEnter = [&t](const KestovaStatusBar::ItemRef&) { FirstAsks(t); };
  bar->ItemMouseExit = [&t](const KestovaStatusBar::ItemRef&) { t.After(); };
  bar->ItemPressed = [&t](const KestovaStatusBar::ItemRef&, int64_t) { t.After(); };
  t.Follow(bar);
  t.OpenWindow();
  const QPointF in = StatusMiddle(bar);
  // The pointer comes straight down from 10 points above the bar at the item's own x, so it does
  // not cross "One" or "Three", whose events would mix with those of "Two".
  return {bar, Hover(bar, {in.x(), -10}, in)};
}

Rig StatusBarItemMouseExit(RaiseClosed& t) {
  auto* bar = Status(t);
  bar->ItemMouseExit = [&t](const KestovaStatusBar::ItemRef&) { t.Raised(); };
  bar->ItemMouseEnter = [&t](const KestovaStatusBar::ItemRef&) { t.After(); };
  t.Follow(bar);
  t.OpenWindow();
  const QPointF in = StatusMiddle(bar);
  // Out over the top edge for the same reason: a move sideways would enter a neighbour and raise
  // its ItemMouseEnter.
  return {bar, Hover(bar, in, {in.x(), -10})};
}

KestovaTabBar* Tabs(RaiseClosed& t) {
  auto* c = t.Place<KestovaTabBar>(20, 20, 400, 30);
  for (const char* s : {"One", "Two", "Three"}) c->Add(fw::New<KestovaTabBarItem>(QString::fromLatin1(s), nullptr));
  return c;
}

// The middle of the second tab in the bar's coordinates, to be asked for once the window is open.
// The tab's bounds count from the drawing area, so its left is added: a tab at 130, 100 wide, in
// an area starting at 10 gives x 190.
QPointF TabIn(KestovaTabBar* c) {
  const auto tab = c->ItemAt(1);
  // Both values are optional until the bar is laid out. A missing one fails the test here, and the
  // fallbacks below still let the function return a point.
  EXPECT_TRUE(tab->bounds && c->drawingArea()) << "the tab is laid out";
  const fw::Rect r = tab->bounds.value_or(fw::Rect());
  return {r.Left + r.Width / 2 + (c->drawingArea() ? c->drawingArea()->Left : 0), r.Top + r.Height / 2};
}

Rig TabBarItemMouseEnter(RaiseClosed& t) {
  auto* c = Tabs(t);
  c->ItemMouseEnter = [&t](KestovaTabBar::ItemRef) { FirstAsks(t); };
  c->ItemMouseExit = [&t](KestovaTabBar::ItemRef) { t.After(); };
  c->SelectionChanged = [&t] { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  const QPointF in = TabIn(c);
  // From above, as with the status bar, so that the tabs on either side are not entered on the
  // way.
  return {c, Hover(c, {in.x(), -10}, in)};
}

Rig TabBarItemMouseExit(RaiseClosed& t) {
  auto* c = Tabs(t);
  c->ItemMouseExit = [&t](KestovaTabBar::ItemRef) { t.Raised(); };
  c->ItemMouseEnter = [&t](KestovaTabBar::ItemRef) { t.After(); };
  c->SelectionChanged = [&t] { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  const QPointF in = TabIn(c);
  return {c, Hover(c, in, {in.x(), -10})};
}

Rig UpDownArrowsDownPressed(RaiseClosed& t) {
  auto* c = t.Place<fw::DesktopUpDownArrows>(20, 20, 13, 23);
  c->DownPressed = [&t] { t.Raised(); };
  c->UpPressed = [&t] { t.After(); };
  // The control is 13 x 23, so y 18 is in the lower half, on the down arrow; UpPressed must stay
  // silent.
  return Clicked(t, c, {6, 18});
}

}  // namespace raisesclosed::buttonbarhover

namespace raisesclosed {

// One row per control and event, each with the function that builds its rig for the test that runs
// it. GoogleTest wants parameter names that are unique and made of letters, digits and
// underscores, so a new row follows the Control_Event pattern. A builder left out of this table is
// not run.
const Case kButtonBarHoverCases[] = {
    {"KestovaButton_MouseEnter", buttonbarhover::ButtonMouseEnter},
    {"KestovaButton_MouseExit", buttonbarhover::ButtonMouseExit},
    {"KestovaButton_MouseMove", buttonbarhover::ButtonMouseMove},
    {"KestovaButton_KeyPress", buttonbarhover::ButtonKeyPress},
    {"KestovaButton_DropDownClick", buttonbarhover::ButtonDropDownClick},
    {"KestovaButton_FocusReceived", buttonbarhover::ButtonFocusReceived},
    {"KestovaButton_FocusLost", buttonbarhover::ButtonFocusLost},
    {"KestovaBadge_DoublePressed", buttonbarhover::BadgeDoublePressed},
    {"KestovaBadge_MouseEnter", buttonbarhover::BadgeMouseEnter},
    {"KestovaBadge_MouseExit", buttonbarhover::BadgeMouseExit},
    {"KestovaAvatar_MouseEnter", buttonbarhover::AvatarMouseEnter},
    {"KestovaAvatar_MouseExit", buttonbarhover::AvatarMouseExit},
    {"KestovaLink_MouseEnter", buttonbarhover::LinkMouseEnter},
    {"KestovaLink_MouseExit", buttonbarhover::LinkMouseExit},
    {"KestovaAvatarGroup_DoublePressedMore", buttonbarhover::AvatarGroupDoublePressedMore},
    {"KestovaAvatarGroup_MouseEnterMore", buttonbarhover::AvatarGroupMouseEnterMore},
    {"KestovaAvatarGroup_MouseExitMore", buttonbarhover::AvatarGroupMouseExitMore},
    {"KestovaAvatarGroup_MouseExitItem", buttonbarhover::AvatarGroupMouseExitItem},
    {"KestovaActionBar_ButtonHover", buttonbarhover::ActionBarButtonHover},
    {"KestovaCommandBar_ButtonMouseEnter", buttonbarhover::CommandBarButtonMouseEnter},
    {"KestovaCommandBar_ButtonMouseExit", buttonbarhover::CommandBarButtonMouseExit},
    {"KestovaCommandBar_SelectionChanged", buttonbarhover::CommandBarSelectionChanged},
    {"KestovaCommandBar_ButtonVisibilityChanged", buttonbarhover::CommandBarButtonVisibilityChanged},
    {"KestovaRating_Resizing", buttonbarhover::RatingResizing},
    {"KestovaRating_Resized", buttonbarhover::RatingResized},
    {"KestovaRibbon_ItemHover", buttonbarhover::RibbonItemHover},
    {"KestovaImageWell_ClickOpen", buttonbarhover::ImageWellClickOpen},
    {"KestovaSegButton_MouseOverItem", buttonbarhover::SegButtonMouseOverItem},
    {"KestovaSplitter_MouseExit", buttonbarhover::SplitterMouseExit},
    {"KestovaSplitter_Moving", buttonbarhover::SplitterMoving},
    {"KestovaStatusBar_ItemMouseEnter", buttonbarhover::StatusBarItemMouseEnter},
    {"KestovaStatusBar_ItemMouseExit", buttonbarhover::StatusBarItemMouseExit},
    {"KestovaTabBar_ItemMouseEnter", buttonbarhover::TabBarItemMouseEnter},
    {"KestovaTabBar_ItemMouseExit", buttonbarhover::TabBarItemMouseExit},
    {"DesktopUpDownArrows_DownPressed", buttonbarhover::UpDownArrowsDownPressed},
};

// This stands in the namespace of the RaiseClosed fixture, which GoogleTest needs to find by its
// plain name. Other files instantiate the same suite, so the prefix must differ from theirs, such
// as Cards for the avatar group's row.
INSTANTIATE_TEST_SUITE_P(ButtonBarHover, RaiseClosed, ::testing::ValuesIn(Rows(kButtonBarHoverCases)), RowName);

}  // namespace raisesclosed
