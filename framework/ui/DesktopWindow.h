#pragma once
// A top-level window holding controls.
//
// Width and Height are those of the content area, below the menu bar; Left
// and Top place that area on the screen. The window opens on its first Show
// (or DrawInto): its controls raise Opening, then the window; the first
// paint comes after. Windows are made with `new` and destroy themselves when
// closed, as the framework's windows do; keep a QPointer to one that may
// close.
//
// Keys that no control takes reach the window's KeyDown; when that does not
// take them either, Return and Enter press the default button (a
// DesktopButton with Default set, enabled and visible) and Escape the cancel
// button, in any window type.
//
// Menu items chosen from the window's menu bar go to the item's
// MenuItemSelected, then to the focused control's menu handler of the item's
// name (DesktopUIControl::AddMenuHandler), then to the window's menu
// handlers by item name, then to the application's, then to the item's own
// DefaultAction (the Quit item quits), then to the standard edit commands
// (EditUndo, EditRedo, EditCut, EditCopy, EditPaste, EditClear, EditSelectAll act on
// the focused text: a line editor, the one of a combo box or a date-time
// entry, or a text area; EditClear removes the selection only). MenuBarSelected is raised each time a menu of the
// window's bar is about to open, before the menu is filled from its items,
// so the states it sets are the ones shown.

#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"
#include "framework/ui/DesktopUIControl.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <vector>

class QEventLoop;
class QMenuBar;

namespace fw {

class ColorGroup;
class DesktopButton;
class DesktopMenuBar;
class DesktopMenuItem;
class Graphics;
class Picture;
class WindowSurface;

class DesktopWindow : public QWidget, public ControlParent {
 public:
  enum class Types {
    Document = 0,
    MovableModal = 1,
    ModalDialog = 2,
    Floating = 3,
    PlainBox = 4,
    ShadowedBox = 5,
    Rounded = 6,
    GlobalFloating = 7,
    Sheet = 8,
    ModelessDialog = 9,
  };
  // Where the window first appears: the system's choice, centred over its
  // parent window (the one Show or ShowModal names counts already; the main
  // screen without one), centred on the main screen, or centred on its
  // parent's screen. Applied once, as the window opens, so code in
  // Opening may move it.
  enum class Locations { Default = 0, ParentWindow = 1, MainScreen = 2, ParentWindowScreen = 3 };

  DesktopWindow();
  ~DesktopWindow() override;

  // ---- Frame ------------------------------------------------------------------
  QString Title() const { return windowTitle(); }
  void Title(const QString& title) { setWindowTitle(title); }
  int Left() const;
  void Left(int left);
  int Top() const;
  void Top(int top);
  int Width() const;
  void Width(int width);
  int Height() const;
  void Height(int height);
  int MinimumWidth() const { return minWidth_; }
  void MinimumWidth(int v);
  int MinimumHeight() const { return minHeight_; }
  void MinimumHeight(int v);
  int MaximumWidth() const { return maxWidth_; }
  void MaximumWidth(int v);
  int MaximumHeight() const { return maxHeight_; }
  void MaximumHeight(int v);
  bool Resizeable() const { return resizeable_; }
  void Resizeable(bool on);
  Types Type() const { return type_; }
  void Type(Types type);
  Locations DefaultLocation() const { return defaultLocation_; }
  void DefaultLocation(Locations location) { defaultLocation_ = location; }
  // A window with a title bar shows the buttons named below and no others
  // (no full-screen button); a frameless one shows none.
  bool HasTitleBar() const { return hasTitleBar_; }
  void HasTitleBar(bool on);
  bool HasCloseButton() const { return hasCloseButton_; }
  void HasCloseButton(bool on);
  bool HasMinimizeButton() const { return hasMinimizeButton_; }
  void HasMinimizeButton(bool on);
  bool HasMaximizeButton() const { return hasMaximizeButton_; }
  void HasMaximizeButton(bool on);
  bool FullScreen() const { return isFullScreen(); }
  void FullScreen(bool on);
  // The background: BackgroundColor when HasBackgroundColor, else the
  // system's window colour.
  bool HasBackgroundColor() const { return hasBackgroundColor_; }
  void HasBackgroundColor(bool on);
  const Ref<ColorGroup>& BackgroundColor() const { return backgroundColor_; }
  void BackgroundColor(Ref<ColorGroup> color);
  // A picture drawn at the content's top-left over the background; Nil none.
  const Ref<Picture>& Backdrop() const { return backdrop_; }
  void Backdrop(Ref<Picture> picture);
  // The outer rectangle on the screen, frame and title bar included (the
  // content's own place and size before the window is shown).
  Rect Bounds() const;
  double ScaleFactor() const { return devicePixelRatioF(); }

  // ---- Showing ----------------------------------------------------------------
  bool Visible() const { return isVisible(); }
  void Visible(bool on);
  // Opens the window if needed and brings it to the front; with a parent it
  // stays above that window.
  void Show(DesktopWindow* parent = nullptr);
  // Shows the window modally and returns when it is hidden or closed. Events
  // run inside the wait, so a caller's member read before it may have changed
  // or gone when it returns: read it again.
  void ShowModal(DesktopWindow* parent = nullptr);
  // The seam for tests: while set, each ShowModal hands its window, shown,
  // to the hook before the modal loop starts; a hook that hides or closes
  // the window ends the modal show without any loop. Returns the hook that
  // was in place; an empty one brings back the plain modal loop.
  using ModalHook = std::function<void(DesktopWindow& window)>;
  static ModalHook SetModalHook(ModalHook hook);
  void Hide();
  // Asks to close: CancelClosing may refuse; otherwise the controls and the
  // window raise Closing and the window is destroyed.
  void Close();
  // On for a window its owner builds once and keeps (a control's pop-up,
  // menu or tooltip window): the window system's close (its close button,
  // Alt+F4, a task bar) only hides it, as its owner hides it, so the owner
  // can show it again; the owner's Close, and the application's quit,
  // still close and free it.
  bool KeptByOwner() const { return keptByOwner_; }
  void KeptByOwner(bool on) { keptByOwner_ = on; }
  bool IsOpen() const override { return opened_; }
  // True once the window has opened and been shown at its starting size:
  // from then on its size changes raise Resizing and Resized.
  bool ReportsResizes() const { return settled_; }
  // True while the window's Opening runs and while Show first shows it:
  // what its containers' sizes do meanwhile is their starting size too, so
  // they raise no Resizing or Resized for it.
  bool TakingStartingSize() const { return takingStartingSize_; }
  bool IsClosed() const { return closed_; }
  // True once the window's destructor has begun: its subclass, which owns
  // the handlers, is gone, so neither the window nor its controls raise
  // events any more.
  bool TearingDown() const { return tearingDown_; }

  // ---- Controls and drawing ------------------------------------------------------
  DesktopWindow* Window() const override { return const_cast<DesktopWindow*>(this); }
  QWidget* ControlSurface() const override;
  // The control holding the keyboard focus in this window; Nil when none.
  DesktopUIControl* Focus() const;
  void Focus(DesktopUIControl* control);
  // Moves the focus to the control before the focused one in tab order (as
  // Shift+Tab does).
  void FocusPrevious();
  // Moves the focus to the control after the focused one in tab order (as
  // Tab does).
  void FocusNext();
  // A transparent picture of width x height points at the window's scale.
  Ref<Picture> BitmapForCaching(double width, double height) const;
  // Draws the content area with its controls as they look now.
  void DrawInto(Graphics& g, double x, double y);
  // The first enabled default (cancel) button that shows with its parents;
  // Nil when none.
  DesktopButton* DefaultButton() const;
  DesktopButton* CancelButton() const;

  // ---- Menus ----------------------------------------------------------------------
  // The window's menu bar. A Document window that is given none shows the
  // application's when it opens, unless it opens modally; pop-ups,
  // tooltips, menus, sheets, palettes and dialogs never take it.
  const Ref<DesktopMenuBar>& MenuBar() const { return menuBarItems_; }
  void MenuBar(Ref<DesktopMenuBar> bar);
  // Handles the menu item of that name (case-insensitive) chosen in this
  // window; True when handled.
  void AddMenuHandler(const QString& itemName, std::function<bool()> handler);
  // Runs the chain for a chosen item (see the top of this file).
  bool HandleMenuItem(DesktopMenuItem& item);

  // ---- Events -----------------------------------------------------------------------
  Event<void()> Opening;
  Event<void()> Closing;
  // True refuses the close; appQuitting tells whether the application quits.
  Event<bool(bool appQuitting)> CancelClosing;
  Event<void()> Resizing;
  Event<void()> Resized;
  Event<void()> Moved;
  Event<void()> Activated;
  Event<void()> Deactivated;
  Event<void()> MenuBarSelected;
  Event<void(Graphics& g, const std::vector<Rect>& areas)> Paint;
  Event<bool(const QString& key)> KeyDown;
  Event<void(const QString& key)> KeyUp;
  Event<bool(double x, double y)> MouseDown;
  Event<void(double x, double y)> MouseDrag;
  Event<void(double x, double y)> MouseUp;
  Event<void(double x, double y)> MouseMove;
  Event<void()> MouseEnter;
  Event<void()> MouseExit;
  Event<bool(double x, double y, int deltaX, int deltaY)> MouseWheel;

 protected:
  virtual void onOpening() { Opening(); }
  virtual void onClosing() { Closing(); }
  virtual bool onCancelClosing(bool appQuitting) { return CancelClosing(appQuitting); }
  virtual void onResizing() { Resizing(); }
  virtual void onResized() { Resized(); }
  virtual void onMoved() { Moved(); }
  virtual void onActivated() { Activated(); }
  virtual void onDeactivated() { Deactivated(); }
  virtual void onMenuBarSelected() { MenuBarSelected(); }
  virtual void onPaint(Graphics& g, const std::vector<Rect>& areas) { Paint(g, areas); }
  virtual bool onKeyDown(const QString& key) { return KeyDown(key); }
  virtual void onKeyUp(const QString& key) { KeyUp(key); }
  virtual bool onMouseDown(double x, double y) { return MouseDown(x, y); }
  virtual void onMouseDrag(double x, double y) { MouseDrag(x, y); }
  virtual void onMouseUp(double x, double y) { MouseUp(x, y); }
  virtual void onMouseMove(double x, double y) { MouseMove(x, y); }
  virtual void onMouseEnter() { MouseEnter(); }
  virtual void onMouseExit() { MouseExit(); }
  virtual bool onMouseWheel(double x, double y, int dx, int dy) { return MouseWheel(x, y, dx, dy); }
  // How a window its owner keeps hides at the window system's close: by
  // default a plain Hide; a window whose owner hears of its hiding hides
  // the owner's way.
  virtual void hideKeptWindow() { Hide(); }

  void resizeEvent(QResizeEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;

 private:
  friend class WindowSurface;
  friend class DesktopUIControl;
  friend class DesktopApplication;

  void ensureOpened();
  void placeAtDefaultLocation();
  void layoutContent();
  int menuBarHeight() const;
  void applySizeLimits();
  void applyFlags();
  void paintWindow(Graphics& g, const std::vector<Rect>& areas);
  DesktopButton* findButton(bool defaultButton) const;
  void rebuildMenuBar();
  bool carriesMenuBar() const;
  void broadcastActivation(bool active);

  WindowSurface* content_ = nullptr;
  QMenuBar* menuBar_ = nullptr;
  Ref<DesktopMenuBar> menuBarItems_;
  bool menuBarChosen_ = false;
  std::map<QString, std::function<bool()>> menuHandlers_;
  // The window's KeyUp follows only a press it had.
  KeyPresses keyPresses_;
  int minWidth_ = 64, minHeight_ = 64, maxWidth_ = 32000, maxHeight_ = 32000;
  bool resizeable_ = true;
  Types type_ = Types::Document;
  Locations defaultLocation_ = Locations::Default;
  bool hasTitleBar_ = true, hasCloseButton_ = true, hasMinimizeButton_ = true,
       hasMaximizeButton_ = true;
  bool hasBackgroundColor_ = false;
  Ref<ColorGroup> backgroundColor_;
  Ref<Picture> backdrop_;
  bool opened_ = false, closed_ = false, tearingDown_ = false;
  // Set once opening and the first showing are over (see ReportsResizes);
  // limitsLive_ once the minimum size may enlarge the window.
  bool settled_ = false, limitsLive_ = false, takingStartingSize_ = false;
  void settle();
  // True while the application quits (CancelClosing is told so).
  bool appQuitting_ = false;
  bool keptByOwner_ = false;
  QPointer<QEventLoop> modalLoop_;
};

}  // namespace fw
