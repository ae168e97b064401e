#pragma once
// The base of every visual control, and ControlParent, what controls are
// placed on (a window, a container, any control that holds controls).
//
// A control IS its QWidget: it is owned by its Qt parent once placed on a
// parent (AddControl, or EmbedWithin for containers) and destroyed with it.
// Make controls with `new` (or ControlParent::AddNew) and never delete a
// placed one yourself; Close() removes it.
//
// Geometry is in points. Left and Top are measured from the top-left corner
// of the nearest window or container, also for a control inside another
// control (a group box, canvas, rectangle or the page of a page or tab
// panel), as the framework does: such a control is placed from window
// coordinates and moves with the control holding it. While that holder is
// not placed yet, its own Left and Top stand in for its place, so a design
// may fill a group box before putting it on the window. The locks keep a
// control's distances to the locked edges of its parent when the parent is
// resized: locked left and right, it stretches; right only, it moves. The
// distances are those the control had when code last placed, moved or sized
// it (or when it was added); a parent smaller than they allow gives a width
// or height of 0, and the parent growing back gives the same places again.
// A disabled parent disables the controls on it; Enabled stays each
// control's own setting.
//
// Opening: when a window opens (its first Show), every control in it raises
// Opening, inner controls before the control that holds them, and then the
// window raises its own; all of it before the first paint. A control placed
// on a parent that is already open opens at once, inside AddControl or
// EmbedWithin, so give it its handlers first. Closing is raised when the
// control is closed or its window closes.
//
// Input. Mouse coordinates are local, in whole points. MouseDown answers
// whether the control takes the press: only then do MouseDrag (pointer moves
// with the button held) and one MouseUp follow; otherwise neither does for
// that press. While a button is held the pointer crossing the control's
// edge raises MouseExit right after the drag that went off, as it does with
// no button down; coming back raises MouseEnter and a MouseMove at that
// point before the drag there, as a plain entry does, so what the exit
// cleared is found again and the release there acts over the control; a
// release at another point over it has a MouseMove there first, so what a
// control keeps from moves (a hover) is the release's point. Each crossing
// is raised once, so no Exit repeats after a release away: MouseEnter and
// MouseExit take turns, Enter first. A pop-up that opens (a menu, a
// drop-down list) takes the pointer from the controls of its window that
// it was over (MouseExit); the next move over one after the pop-up is gone
// raises its MouseEnter. What lies under a still pointer changing, or the
// control's own content moving under it (ContentMoved), is taken again
// where the pointer rests, as a plain move there would (the rule:
// framework/ui/README.md, what lies under a still pointer). On the control
// means ContainsPoint.
// A decoration (a label the user cannot select, a plain canvas or picture)
// takes no pointer input of its own: a press none of its MouseDown and
// DoublePressed hears, with that press's drag and release, and a plain
// move its MouseMove does not hear go on to the control it sits on, as on
// that control itself.
// MouseMove reports moves with no button down (and that point of a held
// pointer's return). MouseWheel reports whole notches (positive deltaY
// scrolls down); False passes the wheel on to the parent. KeyDown gets the
// framework key text (see Keyboard::KeyText); False passes the key on to
// the parent and finally the window, where Return/Enter press the default
// button and Escape the cancel button. Every handler runs through fw::Barrier::Guard: an exception ends
// that handler, reaches the application's UnhandledException and counts as
// False.
//
// Input while disabled. A control whose Enabled is False never takes a
// press (nor so a drag or release) and gets no keys; its MouseEnter and
// MouseExit hooks still run. Pointer moves and the wheel reach its hooks
// only where the control declares so with HandleWhileDisabled (a styled
// button still raises MouseMove, a task list keeps the wheel from its
// window); otherwise a move does nothing and the wheel passes on to the
// parent, as for any disabled widget. The hooks check Enabled themselves.
// A control disabled only by a disabled parent keeps Qt's rule: nothing.
//
// A press lost. Qt hands a disabled widget no release and a hidden one loses
// it to what lies under the pointer, and a release in another window never
// comes. A press the control took ends without its MouseUp when the control,
// or a control, container or page holding it, is disabled (an in-window
// modal disables every control of its window) or hidden while the press is
// held, or when its window stops being the active window or loses the
// pointer (a modal window shown over it, a pop-up that took the pointer, the
// button let go elsewhere): the control hears
// onPressLost and takes its gesture back there (timers stopped, a drag, its
// marker and a pressed look dropped, a cursor it set given back) without
// raising the gesture's events, and no MouseDrag or MouseUp of that press
// follows, also where the button is still held over it when it is given back.
// What a handler changes and changes back before it ends (a control disabled
// and enabled again) loses nothing: the loss is looked at once the handler
// that made it has ended (outside any handler, as in a plain Qt timer's slot
// or a queued call, on the next turn of the loop), and where the control's
// own press handler made it, once that handler has returned. A press that a
// native part of the control takes itself (a scroll bar's arrow or page,
// which Qt repeats while the button is held; see watchPartPresses) ends the
// same way: the part's own gesture ends there as its release would end it.

#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"
#include "framework/core/System.h"
#include "framework/core/Variant.h"
#include "framework/ui/Keyboard.h"

#include <QPointF>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace fw {

class DesktopMenuItem;
class DesktopUIControl;
class DesktopWindow;
class Graphics;

// Whether the press being handled (the latest MouseDown) is a contextual
// click: the right button.
bool IsContextualClick();

// Whether the contextual menu being built (ConstructContextualMenu) was
// asked from the keyboard (the menu key, Shift+F10): its point is then the
// control's keyboard item (keyboardMenuPoint), and a control that knows
// that item better than a hit test at the point builds the menu for it.
bool IsKeyboardMenu();

// The framework events a control can withhold from its owner (see
// DesktopUIControl::Withhold): one declaration instead of empty overrides.
enum class ControlEvents : uint32_t {
  None = 0,
  Opening = 1u << 0,
  Closing = 1u << 1,
  MouseDown = 1u << 2,
  MouseDrag = 1u << 3,
  MouseUp = 1u << 4,
  MouseMove = 1u << 5,
  MouseEnter = 1u << 6,
  MouseExit = 1u << 7,
  MouseWheel = 1u << 8,
  DoublePressed = 1u << 9,
  KeyDown = 1u << 10,
  KeyUp = 1u << 11,
  FocusReceived = 1u << 12,
  FocusLost = 1u << 13,
  Activated = 1u << 14,
  Deactivated = 1u << 15,
  ContextualMenu = 1u << 16,  // ConstructContextualMenu and ContextualMenuItemSelected
  ScaleFactorChanged = 1u << 17,
  Resizing = 1u << 18,  // containers
  Resized = 1u << 19,   // containers and gesture controls
  DragEnter = 1u << 20,  // canvases
  DragOver = 1u << 21,
  DragExit = 1u << 22,
  DropObject = 1u << 23,
  // Groups.
  Mouse = MouseDown | MouseDrag | MouseUp | MouseMove | MouseEnter | MouseExit | MouseWheel |
          DoublePressed,
  Keys = KeyDown | KeyUp,
  Focus = FocusReceived | FocusLost,
  Activation = Activated | Deactivated,
  Drag = DragEnter | DragOver | DragExit | DropObject,
};
constexpr ControlEvents operator|(ControlEvents a, ControlEvents b) {
  return ControlEvents(uint32_t(a) | uint32_t(b));
}
constexpr bool operator&(ControlEvents a, ControlEvents b) { return (uint32_t(a) & uint32_t(b)) != 0; }

class ControlParent {
 public:
  // The Index of a control outside any control set.
  static constexpr int kNoIndex = -2147483647 - 1;

  virtual ~ControlParent();

  // Places the control on this parent at its current Left and Top, measured
  // in this parent's coordinates. A control placed elsewhere moves here. On
  // an open parent the control opens at once. NilObjectException for Nil.
  void AddControl(DesktopUIControl* control);
  // Makes a control, places it and returns it: parent->AddNew<DesktopCanvas>().
  template <typename T, typename... Args>
  T* AddNew(Args&&... args) {
    T* control = new T(std::forward<Args>(args)...);
    AddControl(control);
    return control;
  }

  // The controls on this parent in order, those inside controls that hold
  // controls included; an embedded container is listed, its controls are not
  // (they are the container's).
  std::vector<DesktopUIControl*> Controls() const;
  // The same controls in the same order, each handed to visit as the walk
  // finds it: a pass over many controls then reads each one once.
  void ForEachControl(const std::function<void(DesktopUIControl*)>& visit) const;
  int ControlCount() const;
  // OutOfBoundsException outside 0 .. ControlCount - 1.
  DesktopUIControl* ControlAt(int index) const;
  // The first of Controls with the name (ignoring case) and the control-set
  // index (kNoIndex: a control outside any set); Nil when none.
  DesktopUIControl* ControlNamed(const QString& name, int index = kNoIndex) const;

  // The window this parent is in (itself for a window); Nil when none.
  virtual DesktopWindow* Window() const = 0;
  // True once this parent has opened.
  virtual bool IsOpen() const = 0;
  // The widget that the child controls' widgets are children of.
  virtual QWidget* ControlSurface() const = 0;

 protected:
  // Places the control among the children of surface (one of this parent's
  // surfaces), keeping its Left and Top, and opens it when this parent is open.
  void placeControl(DesktopUIControl* control, QWidget* surface);
  // The widget below which Controls looks (all of a control's surfaces).
  virtual const QWidget* listingRoot() const { return ControlSurface(); }
};

class DesktopUIControl : public QWidget, public ControlParent {
 public:
  DesktopUIControl();
  ~DesktopUIControl() override;

  // ---- Identity and place ---------------------------------------------------
  QString Name() const { return objectName(); }
  void Name(const QString& name) { setObjectName(name); }
  // The window, container or control this control is placed on; Nil when
  // not placed. Setting it places the control there (AddControl).
  ControlParent* Parent() const;
  void Parent(ControlParent* parent);
  DesktopWindow* Window() const override;
  // The index of the page of the page or tab panel the control sits on; -1
  // when it is not on one.
  int PanelIndex() const;
  // The control's index in its control set (see ControlSet); kNoIndex
  // outside one.
  int Index() const { return index_; }

  // ---- Geometry (points) ----------------------------------------------------
  int Left() const;
  void Left(int left);
  int Top() const;
  void Top(int top);
  int Width() const { return width(); }
  void Width(int width);
  int Height() const { return height(); }
  void Height(int height);
  bool LockLeft() const { return lockLeft_; }
  void LockLeft(bool on) { lockLeft_ = on; }
  bool LockTop() const { return lockTop_; }
  void LockTop(bool on) { lockTop_ = on; }
  bool LockRight() const { return lockRight_; }
  void LockRight(bool on) { lockRight_ = on; }
  bool LockBottom() const { return lockBottom_; }
  void LockBottom(bool on) { lockBottom_ = on; }
  // Whether the point, local and in points as the mouse events give it,
  // lies on the control: the test behind the crossings of a held pointer,
  // so a release a control counts as on it raised no MouseExit. Whole or
  // fractional, a point gives the same answer (the edges are whole).
  bool ContainsPoint(double x, double y) const;
  // Device pixels per point of the screen the control is on.
  double ScaleFactor() const { return devicePixelRatioF(); }

  // ---- State ----------------------------------------------------------------
  // The control's own setting; it shows only while its parents show too.
  bool Visible() const { return visible_; }
  void Visible(bool on);
  bool Enabled() const { return enabled_; }
  void Enabled(bool on);
  // Shown as plain text, as typed (mark-up included); reads back as set.
  const QString& Tooltip() const { return tooltip_; }
  void Tooltip(const QString& text);
  // Nil shows the parent's cursor.
  const fw::MouseCursor& MouseCursor() const { return cursor_; }
  void MouseCursor(const fw::MouseCursor& cursor);
  // Whether the control takes the keyboard focus at all, and by Tab.
  bool AllowFocus() const { return allowFocus_; }
  void AllowFocus(bool on);
  bool AllowTabStop() const { return allowTabStop_; }
  void AllowTabStop(bool on);
  // The control's place in the Tab order among the controls on its parent:
  // lower first, equal ones in the order they were placed; the controls a
  // control holds follow it. The order is set when the window opens and
  // when a control joins an open parent or changes its index there; a
  // control without a tab stop is passed over.
  int TabIndex() const { return tabIndex_; }
  void TabIndex(int index);
  // Whether Tab reaches KeyDown instead of moving the focus.
  bool AllowTabs() const { return allowTabs_; }
  void AllowTabs(bool on);
  // A pop-up (a menu, a drop-down list) takes the keys only while it is
  // open: the control stays the window's focus widget and has the keys
  // back when it closes, yet Qt tells it of a focus loss and a gain around
  // the pop-up. The menu bar reached by the keys (Alt, a menu's Alt+letter)
  // takes the focus until it is left, and gives it back. With this on, the
  // control raises neither FocusLost nor FocusReceived for such a loan; the
  // focus leaving for another control (from the bar too) or with the window
  // is reported as ever. On by default: a control's own pop-up (an editor's
  // edit menu, a completion list) or the window's Edit menu is not the user
  // leaving it, and an owner ending an edit on FocusLost keeps the edit.
  bool KeepsFocusThroughPopUps() const { return keepsFocusThroughPopUps_; }
  void KeepsFocusThroughPopUps(bool on) { keepsFocusThroughPopUps_ = on; }
  // Whether a drawn control shows that it has the focus: a canvas draws
  // the platform style's focus frame around itself (DesktopCanvas.h); a
  // native control shows its own focus whatever this says.
  bool AllowFocusRing() const { return allowFocusRing_; }
  void AllowFocusRing(bool on) {
    if (allowFocusRing_ == on) return;
    allowFocusRing_ = on;
    update();
  }
  // Whether the parent shows through where the control draws nothing.
  bool Transparent() const { return transparent_; }
  void Transparent(bool on);
  // True while the control's window is the active window.
  bool Active() const;
  bool IsOpen() const override { return opened_; }
  bool IsClosed() const { return closed_; }
  // Asks the processor ahead of time for the memory that Visible and
  // IsClosed read, which lies far from the start of the object: for a pass
  // over thousands of controls that would otherwise wait on each in turn.
  void PrefetchState() const {
    __builtin_prefetch(&visible_);
    __builtin_prefetch(&closed_);
  }

  // ---- Properties by name ------------------------------------------------------
  // A property read or assigned by its name (ignoring case) through a
  // Variant, for code that treats controls whose type it does not know alike
  // (the proportional layout scales every "FontSize"). A control answers the
  // properties it has; for any other name ReadProperty answers False and
  // leaves value alone, and AssignProperty answers False and changes nothing.
  virtual bool ReadProperty(const QString& name, Variant& value) const;
  virtual bool AssignProperty(const QString& name, const Variant& value);

  // ---- Operations -------------------------------------------------------------
  // Asks for a repaint: at the next paint cycle, or before returning when
  // immediately is True. Asked while this control paints (the work after its
  // paint included), immediately is one queued paint instead: a control
  // never paints inside its own paint. Both are virtual: a control may
  // drop or defer requests (one that animates, say), and every request
  // made through the control, its setters' included, reaches that.
  virtual void Refresh(bool immediately = false);
  virtual void Refresh(const Rect& area, bool immediately = false);
  // Virtual: a control whose focus goes to a part of it (a hosted editor,
  // its first box) replaces it, and the window's Focus reaches that.
  virtual void SetFocus();
  bool HasFocus() const { return hasFocus(); }
  // Runs f after the paint in progress, once the window's repaint has
  // returned (at once when none is), in the order asked for: where
  // a control applies a size or state that its layout found, so a paint
  // never changes state itself.
  void AfterPaint(std::function<void()> f);
  bool IsPainting() const { return painting_; }
  // Draws the control and its controls into g with its top-left at (x, y).
  void DrawInto(Graphics& g, double x, double y);
  // Key filters: objects other than the owner that must see the control's
  // keys first and may keep one (a frame completing an attached text field
  // keeps its Tab). Each key goes to the filters in the order they were
  // added, then to KeyDown; the first filter answering True keeps the key
  // from the rest, from KeyDown and from a hosted native widget. A token is
  // never 0; removing an unknown one does nothing, also while a key is
  // being offered.
  using KeyFilter = std::function<bool(const QString& key)>;
  uint64_t AddKeyFilter(KeyFilter filter);
  void RemoveKeyFilter(uint64_t token);
  // Menu commands: an item chosen from the window's menu bar while this
  // control holds the focus goes first to the control's handler of that
  // item name (case-insensitive), before the window's and the
  // application's; a handler answering True has handled it. A later handler
  // of the same name replaces the earlier one.
  void AddMenuHandler(const QString& itemName, std::function<bool()> handler);
  // Runs the control's handler of that item name; False when it has none.
  bool HandleMenuCommand(const QString& itemName);
  // Whether the control has a handler of that item name (case-insensitive).
  bool HasMenuHandler(const QString& itemName) const;
  // Raises Closing (inner controls first) and removes the control; it is
  // destroyed at the next turn of the event loop.
  void Close();
  // The native widget.
  QWidget* Handle() { return this; }
  QWidget* ControlSurface() const override { return const_cast<DesktopUIControl*>(this); }

  // ---- Events -----------------------------------------------------------------
  Event<void()> Opening;
  Event<void()> Closing;
  Event<bool(double x, double y)> MouseDown;
  Event<void(double x, double y)> MouseDrag;
  Event<void(double x, double y)> MouseUp;
  Event<void(double x, double y)> MouseMove;
  Event<void()> MouseEnter;
  Event<void()> MouseExit;
  Event<bool(double x, double y, int deltaX, int deltaY)> MouseWheel;
  Event<void(double x, double y)> DoublePressed;
  Event<bool(const QString& key)> KeyDown;
  Event<void(const QString& key)> KeyUp;
  Event<void()> FocusReceived;
  Event<void()> FocusLost;
  // The control's window became active, or stopped being active.
  Event<void()> Activated;
  Event<void()> Deactivated;
  // Fill the base menu and answer True to show it; the chosen item goes to
  // ContextualMenuItemSelected.
  Event<bool(DesktopMenuItem& base, double x, double y)> ConstructContextualMenu;
  Event<bool(DesktopMenuItem& selected)> ContextualMenuItemSelected;
  Event<void(double newScaleFactor)> ScaleFactorChanged;

 protected:
  // Declares framework events this control keeps to itself: their default
  // hooks raise nothing, and a withheld key or wheel passes on to the parent.
  void Withhold(ControlEvents events) { withheld_ = withheld_ | events; }
  bool Withholds(ControlEvents event) const { return withheld_ & event; }
  // Declares the pointer input whose hooks run while the control's own
  // Enabled is False: MouseMove and MouseWheel (see Input while disabled).
  void HandleWhileDisabled(ControlEvents events) { whileDisabled_ = whileDisabled_ | events; }
  // Declares that the control keeps something outside itself that must go
  // when the control goes out of reach: onOutOfReach is called then.
  void PutsAwayOutOfReach() { putsAwayOutOfReach_ = true; }
  // Declares a native part of the control that takes its own presses (Qt's
  // scroll bar or slider, whose repeat runs while the button is held): a
  // press it takes is the control's press while held, and ends as any press
  // whose release cannot come ends ("A press lost" above), the part's
  // gesture (its repeat, its pressed look, a drag of its thumb not yet
  // committed) ending as at its release. The part's release ends it too.
  void watchPartPresses(QWidget* part);
  // The control's content moved under the pointer: scrolled (by the wheel,
  // the keys or code) or its items laid out anew (a drop, an animation, a
  // removal), so what it kept from moves (the item under the pointer) may no
  // longer lie there. Once the change is done, onPointerRests runs where the
  // pointer rests, or onPointerRestsHeld while a press the control took is
  // held; when and when not is told in framework/ui/README.md (what lies
  // under a still pointer).
  void ContentMoved();
  // What ContentMoved runs where the pointer rests: the move's hook by
  // default. No move comes before the next click, so a control whose parts
  // appear with the hover (buttons on the hovered item) may take them at once.
  virtual void onPointerRests(double x, double y) { onMouseMove(x, y); }
  // What ContentMoved runs while a press the control took is held, where the
  // pointer rests in the window (over the control or off it, as the drag's
  // moves come): nothing by default, so the press's hover stands. A control
  // whose drag keeps its target from the drag steps (a drop place, a size)
  // takes its step again there, onMouseDrag(x, y), so the target follows
  // the pointer through a wheel turn or a scroll by code.
  virtual void onPointerRestsHeld(double x, double y) {
    (void)x;
    (void)y;
  }
  // The press this control took has ended without its release reaching the
  // control: the control or a holder was disabled or hidden, or its window
  // was deactivated, while the button was held (see "A press lost" above);
  // or a pop-up or modal window the press ran (a handler's menu or
  // question) took the release, the press then ending as the pop-up closes
  // or at the next press or plain move; or the release came before the press
  // was taken. The control takes its gesture back here (a drag, a marker, a
  // repeat, a pressed look), raising none of its events. Nothing by default.
  virtual void onPressLost() {}
  // The control, or a holder, was disabled or hidden (looked at as a lost
  // press is, whether a press was held or not), for a control that declared
  // PutsAwayOutOfReach: what it keeps outside itself (a pop-up window, an
  // in-place editor placed on the window) goes with it, as Qt's combo box
  // hides its list. Nothing by default.
  virtual void onOutOfReach() {}
  // The member class of a control set gives its index in its constructor
  // (the set itself, to a member made at run time).
  // InvalidArgumentException below 0 (kNoIndex leaves the set).
  void Index(int index);

  // Hooks that raise the events; override to take an event over.
  virtual void onOpening() { if (!Withholds(ControlEvents::Opening)) Opening(); }
  virtual void onClosing() { if (!Withholds(ControlEvents::Closing)) Closing(); }
  virtual bool onMouseDown(double x, double y) {
    return !Withholds(ControlEvents::MouseDown) && MouseDown(x, y);
  }
  virtual void onMouseDrag(double x, double y) {
    if (!Withholds(ControlEvents::MouseDrag)) MouseDrag(x, y);
  }
  virtual void onMouseUp(double x, double y) {
    if (!Withholds(ControlEvents::MouseUp)) MouseUp(x, y);
  }
  virtual void onMouseMove(double x, double y) {
    if (!Withholds(ControlEvents::MouseMove)) MouseMove(x, y);
  }
  virtual void onMouseEnter() { if (!Withholds(ControlEvents::MouseEnter)) MouseEnter(); }
  virtual void onMouseExit() { if (!Withholds(ControlEvents::MouseExit)) MouseExit(); }
  virtual bool onMouseWheel(double x, double y, int dx, int dy) {
    return !Withholds(ControlEvents::MouseWheel) && MouseWheel(x, y, dx, dy);
  }
  virtual void onDoublePressed(double x, double y) {
    if (!Withholds(ControlEvents::DoublePressed)) DoublePressed(x, y);
  }
  virtual bool onKeyDown(const QString& key) {
    return !Withholds(ControlEvents::KeyDown) && KeyDown(key);
  }
  virtual void onKeyUp(const QString& key) {
    if (!Withholds(ControlEvents::KeyUp)) KeyUp(key);
  }
  virtual void onFocusReceived() { if (!Withholds(ControlEvents::FocusReceived)) FocusReceived(); }
  virtual void onFocusLost() { if (!Withholds(ControlEvents::FocusLost)) FocusLost(); }
  virtual void onActivated() { if (!Withholds(ControlEvents::Activated)) Activated(); }
  virtual void onDeactivated() { if (!Withholds(ControlEvents::Deactivated)) Deactivated(); }
  virtual bool onConstructContextualMenu(DesktopMenuItem& base, double x, double y) {
    return !Withholds(ControlEvents::ContextualMenu) && ConstructContextualMenu(base, x, y);
  }
  // Where a menu asked from the keyboard (the menu key, Shift+F10) is built
  // and shown, in the control's coordinates: the control's keyboard item (its
  // selection or focus mark), as item views do. None keeps the place the
  // platform gives, the control's middle.
  virtual std::optional<Point> keyboardMenuPoint() { return std::nullopt; }
  virtual bool onContextualMenuItemSelected(DesktopMenuItem& item) {
    return !Withholds(ControlEvents::ContextualMenu) && ContextualMenuItemSelected(item);
  }
  virtual void onScaleFactorChanged(double factor) {
    if (!Withholds(ControlEvents::ScaleFactorChanged)) ScaleFactorChanged(factor);
  }

  // Drawing of controls that paint themselves (canvas, container, window
  // content): called from paintEvent with a Graphics over the widget.
  virtual void paintSurface(Graphics& g, const std::vector<Rect>& areas);
  // Whether paintEvent draws through paintSurface at all.
  virtual bool paintsSurface() const { return false; }
  // Whether the control is a decoration, taking no pointer input of its own
  // (a label, a plain canvas or picture): a press none of its press events
  // hears, with the drag and release that follow it, and a move its
  // MouseMove does not hear, go on to the control it sits on, as Qt passes
  // on input no widget takes; so a panel's press and pointer rules cover
  // the labels and icons drawn over it. False here.
  virtual bool isDecoration() const { return false; }
  // A native widget shown by this control: it fills the control, takes the
  // focus for it, and its focus, hover and key events are raised as this
  // control's FocusReceived/FocusLost, MouseEnter/MouseExit and KeyDown/KeyUp.
  void HostWidget(QWidget* widget);
  QWidget* HostedWidget() const { return hosted_; }
  // Gives the hosted widget, and the widgets inside it that it hands its
  // focus to, the focus policy of AllowFocus and AllowTabStop again, and
  // puts that widget at the control's place in the Tab order: for a hosted
  // widget that makes such an inner widget later.
  void ReapplyHostedFocusPolicy();
  // The size a native face is given for a control of that size: the same,
  // held to at most 16384 points a side and 2^25 points in all (see the
  // definition for why). Faces inside a hosted widget use it too.
  static QSize FaceSizeFor(QSize size);

  // Whether Left/Top of the controls inside are measured from this control
  // (containers and the window's surface).
  virtual bool isCoordinateRoot() const { return false; }
  const QWidget* listingRoot() const override { return this; }
  // The window whose surface this control is (only the window's own surface).
  virtual DesktopWindow* surfaceOf() const { return nullptr; }
  // Called after the control's size changed (before Resized-type events of
  // subclasses): applies the locks of the controls inside.
  virtual void sizeChanged(QSize oldSize);
  // Called after AllowTabs changed (a native editor that types tabs follows it).
  virtual void allowTabsChanged() {}
  // Gives the hosted widget the focus policy that AllowFocus and AllowTabStop
  // ask for. A hosted widget whose own parts take the focus (a radio group's
  // items) hands it on to them instead.
  virtual void applyHostedFocusPolicy(Qt::FocusPolicy policy);
  // Puts the control's Tab stop at its place in the window's order again:
  // for a control whose stop moves to another of its parts.
  void rejoinTabOrder() {
    if (opened_) joinTabOrder();
  }
  // Whether the control answers this Control key itself (the key text as
  // KeyDown gets it, Control held): while it has the focus such a key comes
  // to KeyDown before the window's menu shortcuts could take it. None by
  // default, so Ctrl+Q and the Edit menu's keys work over any control.
  virtual bool takesControlKey(const QString& key) const {
    (void)key;
    return false;
  }

  // Qt entry points.
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  // True once the control has closed (its handlers may reach controls
  // already gone) or while its window is being destroyed: the focus, enter
  // and leave that hiding a closing window brings raise nothing then.
  bool eventsEnded() const;
  void enterEvent(QEnterEvent* e) override;
  void leaveEvent(QEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  friend class ControlParent;
  friend class ControlSet;
  friend class DesktopContainer;
  friend class DesktopWindow;
  friend struct ControlTree;
  friend class PointerWatch;

  void applyFocusPolicy();
  // Whether the focus event only lends the keys to a pop-up or to the menu
  // bar, or has them back from it, and so is not reported
  // (KeepsFocusThroughPopUps).
  bool focusOnLoan(const QFocusEvent& e);
  // While the menu bar has the keys: a focus that goes on from the bar to
  // anything but its menus ends the loan as a loss.
  void watchMenuBarLoan(QWidget* bar);
  void endLoanWatch();
  // The focus has gone on from the bar to `now`.
  void loanGoesOn(const QWidget* now);
  // Puts the control's tab stops (its own and those of the controls it
  // holds) in the Tab order of its open window, by TabIndex.
  void joinTabOrder();
  // Sets the Tab order of every control below this one (a window's surface
  // when its window opens).
  void orderTabsWithin();
  void syncSize();
  // Takes the distances the locks keep from where the control is now (code
  // placed, moved or sized it).
  void takeLockGaps();
  void openTree();
  void closeTree();
  void press(QMouseEvent* e, bool doubleClick);
  // What a decoration hears of the pointer (see isDecoration): an event
  // counts when its handler or a subscriber is attached and it is not
  // withheld.
  bool hearsPresses() const;
  bool hearsMoves() const;
  // While a button is held: raises MouseEnter or MouseExit when the
  // pointer is now inside, or outside, and was not before.
  void pointerCrossed(bool inside);
  void raiseCrossing(bool inside);
  // The pointer crossing the control's edge, as Qt's Enter and Leave tell:
  // while a button is held, as pointerCrossed; else the crossing raised.
  void crossed(bool inside);
  // The pointer found over the control, or off it, by the pointer watch
  // (PointerWatch.h), with no button down: a press still kept had its
  // release elsewhere.
  void pointerFound(bool inside);
  // Whether the last crossing raised was MouseEnter.
  bool hovered() const { return hovered_.value_or(false); }
  // Runs the move ContentMoved asked for where the pointer rests, if one is
  // due; held over while a button is down, unless taken at once by the
  // event that begins a press or ends the last one. While a press this
  // control took is held, the drag step is taken again instead.
  void takeContentMove(bool atOnce);
  void takeHeldStep();
  // A press whose release went elsewhere (a pop-up took it, or a modal)
  // ends: its button is up and no pop-up is up. True when it ended one.
  bool endPressReleasedElsewhere();
  // Ends the press being tracked, whose release did not reach the control,
  // and tells the control (onPressLost) when it had taken it.
  void losePress();
  // After the event that began a press (the press, its context menu): a
  // pop-up it ran to its close may have taken the release; the press then
  // ends and a move due is taken.
  void pressMayHaveEnded();
  // Offers a key to the key filters, then to onKeyDown.
  bool offerKey(const QString& key);
  // What may take the control out of reach of a press or of the user: the
  // control or a holder disabled or hidden, its window deactivated.
  enum ReachLoss : uint8_t { kDisabled = 1, kHidden = 2, kDeactivated = 4, kPointerLost = 8 };
  // Whether the pointer a held press had is gone from the control's window:
  // a modal window over it, a pop-up up elsewhere, or the press's button let
  // go where the control did not hear it.
  bool pressPointerGone() const;
  // A press a watched part took, or its release (watchPartPresses).
  void partPressEvent(QWidget* part, QEvent* e);
  // Ends the gesture of the part that held the press, as its release does.
  void endPartPress(QWidget* part, Qt::MouseButton button);
  // Notes such a change for the check that follows it (onPressLost,
  // onOutOfReach); only a control holding a press, or one that puts
  // something away, is noted.
  void reachMayBeLost(ReachLoss loss);
  // Looks at the changes noted for this control: ends a press out of reach
  // and tells the control.
  void checkReach();
  // Checks every control noted: once the handler that made the changes has
  // ended, or on the next turn of the loop for a change outside any.
  static void runReachChecks();

  int index_ = kNoIndex;
  int tabIndex_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  bool lockLeft_ = false, lockTop_ = false, lockRight_ = false, lockBottom_ = false;
  bool allowFocus_ = false, allowTabStop_ = true, allowTabs_ = false, allowFocusRing_ = true;
  bool transparent_ = false;
  bool keepsFocusThroughPopUps_ = true, focusLent_ = false;
  QMetaObject::Connection loanWatch_;
  QPointer<QWidget> loanBar_;
  bool opened_ = false, closed_ = false;
  fw::MouseCursor cursor_;
  QWidget* hosted_ = nullptr;
  QSize lastSize_;
  // The distances the locks keep from the control's right and bottom edges
  // to its parent's, with the parent, the parent's size and the control's
  // geometry they were taken at or last applied to: a geometry that differs
  // was set by code since.
  struct LockGaps {
    const QWidget* parent = nullptr;
    QSize parentSize;
    QRect geometry;
    int64_t right = 0, bottom = 0;
  };
  LockGaps lockGaps_;
  double lastScale_ = 0;
  // The press being tracked: its button, and whether MouseDown took it.
  Qt::MouseButton pressButton_ = Qt::NoButton;
  bool pressTaken_ = false;
  // Whether the window system told of the press (not an event sent by
  // code): only then does its word on the buttons held tell the press's
  // end.
  bool pressTold_ = false;
  // The watched parts, and the one whose press is held (watchPartPresses).
  std::vector<QPointer<QWidget>> pressParts_;
  QPointer<QWidget> pressedPart_;
  // The changes noted since the last check (ReachLoss), whether the control
  // is on the list of those to check, and whether its own pointer hook (the
  // press's, a drag's) runs now: a loss made there is looked at once it has
  // returned.
  uint8_t reachLost_ = 0;
  bool reachListed_ = false;
  int pointerHooks_ = 0;
  bool putsAwayOutOfReach_ = false;
  // The button of a press a decoration passed on: its drag and release go
  // the same way.
  Qt::MouseButton pressPassed_ = Qt::NoButton;
  // While a button is held: whether the pointer is over the control, as
  // last reported to it.
  bool pointerInside_ = false;
  // Whether the last crossing raised was MouseEnter: each crossing is
  // raised only where it changes this, so Enter and Exit take turns
  // whatever Qt repeats (the Leave that follows a release away, which the
  // drag that went off raised already; the Enter it hands every widget
  // under the pointer once a pop-up has gone, also those it never told of
  // the pointer leaving). None until the first crossing: a control shown
  // under the pointer, or handed a Leave with no Enter before, raises
  // whichever comes first.
  std::optional<bool> hovered_;
  // Where the move raised as the held pointer came back was, until the
  // pointer leaves again or the release.
  std::optional<QPointF> returnMove_;
  // ContentMoved asked for a move where the pointer rests, and whether the
  // call that makes it is queued.
  bool contentMoved_ = false;
  bool contentMoveQueued_ = false;
  // The drag step taken again is running: what it changes is taken at the
  // release, not by another step.
  bool takingHeldStep_ = false;
  // A press whose release a pop-up took has ended, and the pointer the
  // pop-up took is not back over the control (no MouseEnter since): a move
  // due waits for its return.
  bool awaitsPointer_ = false;
  QPoint wheelRemainder_;
  QString tooltip_;
  ControlEvents withheld_ = ControlEvents::None;
  ControlEvents whileDisabled_ = ControlEvents::None;
  bool painting_ = false;
  // True for the whole paint event, the work after the paint included.
  bool inPaintEvent_ = false;
  struct KeyFilterEntry {
    uint64_t token;
    KeyFilter filter;
    bool removed = false;
  };
  std::vector<std::shared_ptr<KeyFilterEntry>> keyFilters_;
  // A key's release raises KeyUp only after its press came here.
  KeyPresses keyPresses_;
  uint64_t lastKeyFilter_ = 0;
  // Item names in lower case, with their handlers.
  std::vector<std::pair<QString, std::function<bool()>>> menuHandlers_;
};

}  // namespace fw
