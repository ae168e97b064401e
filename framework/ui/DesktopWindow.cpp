// Sections:
//   1. The content surface
//   2. Frame: geometry, limits, flags, background
//   3. Showing, opening and closing
//   4. Controls, focus and drawing
//   5. Keys: default and cancel buttons
//   6. Menus

#include "framework/ui/DesktopWindow.h"

#include "framework/core/Barrier.h"
#include "framework/core/Exceptions.h"
#include "framework/core/FreeAfterWaits.h"
#include "framework/ui/Waiting.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/Answerer.h"
#include "framework/ui/ChildWindow.h"
#include "framework/ui/DesktopApplication.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopDisplay.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/FocusReturn.h"
#include "framework/ui/Keyboard.h"
#include "framework/ui/MenuLoan.h"
#include "framework/ui/MenuBarOpening.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScreen>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>

namespace fw {

// ---------------------------------------------------------------------------
// 1. The content surface
// ---------------------------------------------------------------------------

// The area below the menu bar that holds the window's controls. It is a
// control itself, so the window's mouse, paint and lock handling are the
// controls' own; its events are raised as the window's.
class WindowSurface final : public DesktopUIControl {
 public:
  explicit WindowSurface(DesktopWindow* window) : window_(window) {
    setParent(window);
    AllowFocus(false);
    setVisible(true);
  }

 protected:
  bool isCoordinateRoot() const override { return true; }
  DesktopWindow* surfaceOf() const override { return window_; }
  bool paintsSurface() const override { return true; }
  void paintSurface(Graphics& g, const std::vector<Rect>& areas) override {
    window_->paintWindow(g, areas);
  }
  void sizeChanged(QSize oldSize) override {
    DesktopUIControl::sizeChanged(oldSize);
    if (!window_->settled_ || !oldSize.isValid()) return;
    // Resizing's handlers may close the window: then no Resized follows.
    Barrier::Guard([this] { window_->onResizing(); });
    if (fw::Closed(window_)) return;
    Barrier::Guard([this] { window_->onResized(); });
  }
  // The window raises its own Opening after the controls'.
  void onOpening() override {}
  void onClosing() override {}
  bool onMouseDown(double x, double y) override { return window_->onMouseDown(x, y); }
  void onMouseDrag(double x, double y) override { window_->onMouseDrag(x, y); }
  void onMouseUp(double x, double y) override { window_->onMouseUp(x, y); }
  void onMouseMove(double x, double y) override { window_->onMouseMove(x, y); }
  void onMouseEnter() override { window_->onMouseEnter(); }
  void onMouseExit() override { window_->onMouseExit(); }
  bool onMouseWheel(double x, double y, int dx, int dy) override {
    return window_->onMouseWheel(x, y, dx, dy);
  }
  // Keys pass on to the window itself, which handles them once.
  void keyPressEvent(QKeyEvent* e) override { e->ignore(); }
  void keyReleaseEvent(QKeyEvent* e) override { e->ignore(); }

 private:
  DesktopWindow* window_;
};

// ---------------------------------------------------------------------------
// 2. Frame: geometry, limits, flags, background
// ---------------------------------------------------------------------------

DesktopWindow::DesktopWindow() {
  Keyboard::StartTracking();
  FocusReturn::StartTracking();
  // Closed windows go away, as the framework's do.
  setAttribute(Qt::WA_DeleteOnClose);
  content_ = new WindowSurface(this);
  resize(600, 400);
  applyFlags();
  applySizeLimits();
  layoutContent();
}

DesktopWindow::~DesktopWindow() {
  if (modalLoop_) modalLoop_->quit();
  // Hidden while still a DesktopWindow (QWidget's destructor would hide a
  // bare QWidget), with every event silenced: hiding takes the focus and the
  // pointer from the controls, and their handlers belong to the subclass
  // already destroyed.
  tearingDown_ = true;
  if (isVisible()) hide();
}

QWidget* DesktopWindow::ControlSurface() const { return content_; }

int DesktopWindow::menuBarHeight() const {
  return menuBar_ ? menuBar_->sizeHint().height() : 0;
}

void DesktopWindow::layoutContent() {
  const int bar = menuBarHeight();
  if (menuBar_) menuBar_->setGeometry(0, 0, width(), bar);
  content_->setGeometry(0, bar, width(), std::max(0, height() - bar));
  content_->syncSize();
}

int DesktopWindow::Left() const { return geometry().x(); }
int DesktopWindow::Top() const { return geometry().y(); }
int DesktopWindow::Width() const { return width(); }
int DesktopWindow::Height() const { return height() - menuBarHeight(); }

void DesktopWindow::Left(int left) { setGeometry(QRect(QPoint(left, geometry().y()), size())); }
void DesktopWindow::Top(int top) { setGeometry(QRect(QPoint(geometry().x(), top), size())); }

void DesktopWindow::Width(int w) {
  w = std::clamp(w, minWidth_, std::max(minWidth_, maxWidth_));
  if (!resizeable_) setFixedWidth(w);
  resize(w, height());
  layoutContent();
}

void DesktopWindow::Height(int h) {
  h = std::clamp(h, minHeight_, std::max(minHeight_, maxHeight_));
  const int full = h + menuBarHeight();
  if (!resizeable_) setFixedHeight(full);
  resize(width(), full);
  layoutContent();
}

void DesktopWindow::MinimumWidth(int v) {
  minWidth_ = std::max(0, v);
  applySizeLimits();
}
void DesktopWindow::MinimumHeight(int v) {
  minHeight_ = std::max(0, v);
  applySizeLimits();
}
void DesktopWindow::MaximumWidth(int v) {
  maxWidth_ = std::max(0, v);
  applySizeLimits();
}
void DesktopWindow::MaximumHeight(int v) {
  maxHeight_ = std::max(0, v);
  applySizeLimits();
}

void DesktopWindow::Resizeable(bool on) {
  resizeable_ = on;
  applySizeLimits();
}

void DesktopWindow::applySizeLimits() {
  const int bar = menuBarHeight();
  if (!resizeable_) {
    setFixedSize(size());
  } else {
    // Until the window has opened, a minimum above the current size would
    // grow it before Opening could (see the class comment).
    const int minW = limitsLive_ ? minWidth_ : std::min(minWidth_, width());
    const int minH = limitsLive_ ? minHeight_ : std::min(minHeight_, Height());
    setMinimumSize(minW, minH + bar);
    setMaximumSize(std::min(std::max(minWidth_, maxWidth_), QWIDGETSIZE_MAX),
                   std::min(std::max(minHeight_, maxHeight_) + bar, QWIDGETSIZE_MAX));
  }
  layoutContent();
}

void DesktopWindow::Type(Types type) {
  type_ = type;
  applyFlags();
}
void DesktopWindow::HasTitleBar(bool on) {
  hasTitleBar_ = on;
  applyFlags();
}
void DesktopWindow::HasCloseButton(bool on) {
  hasCloseButton_ = on;
  applyFlags();
}
void DesktopWindow::HasMinimizeButton(bool on) {
  hasMinimizeButton_ = on;
  applyFlags();
}
void DesktopWindow::HasMaximizeButton(bool on) {
  hasMaximizeButton_ = on;
  applyFlags();
}

void DesktopWindow::applyFlags() {
  Qt::WindowFlags flags;
  switch (type_) {
    case Types::Document: flags = Qt::Window; break;
    case Types::MovableModal:
    case Types::ModalDialog:
    case Types::ModelessDialog: flags = Qt::Dialog; break;
    case Types::Floating: flags = Qt::Tool; break;
    case Types::GlobalFloating: flags = Qt::Tool | Qt::WindowStaysOnTopHint; break;
    case Types::PlainBox:
    case Types::ShadowedBox:
    case Types::Rounded: flags = Qt::Window | Qt::FramelessWindowHint; break;
    case Types::Sheet: flags = Qt::Sheet; break;
  }
  if (!hasTitleBar_) flags |= Qt::FramelessWindowHint;
  if (!flags.testFlag(Qt::FramelessWindowHint)) {
    // The title bar shows the buttons named and no others: left to itself,
    // Qt gives a window a full-screen button, and a dialog no minimise or
    // maximise button.
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    if (hasCloseButton_) flags |= Qt::WindowCloseButtonHint;
    if (hasMinimizeButton_) flags |= Qt::WindowMinimizeButtonHint;
    if (hasMaximizeButton_) flags |= Qt::WindowMaximizeButtonHint;
  }
  if (flags == windowFlags()) return;
  const bool shown = isVisible();
  setWindowFlags(flags);  // hides the window
  if (shown) show();
}

void DesktopWindow::FullScreen(bool on) {
  if (on) showFullScreen();
  else if (isFullScreen()) showNormal();
}

void DesktopWindow::HasBackgroundColor(bool on) {
  hasBackgroundColor_ = on;
  content_->update();
}

void DesktopWindow::BackgroundColor(Ref<ColorGroup> color) {
  backgroundColor_ = std::move(color);
  content_->update();
}

void DesktopWindow::Backdrop(Ref<Picture> picture) {
  backdrop_ = std::move(picture);
  content_->update();
}

Rect DesktopWindow::Bounds() const {
  const QRect frame = frameGeometry();
  return {double(frame.x()), double(frame.y()), double(frame.width()), double(frame.height())};
}

void DesktopWindow::paintWindow(Graphics& g, const std::vector<Rect>& areas) {
  QPainter& painter = g.QtPainter();
  const QColor fill = hasBackgroundColor_ && backgroundColor_
                          ? backgroundColor_->Value().ToQColor()
                          : palette().color(QPalette::Window);
  painter.fillRect(QRectF(0, 0, g.Width(), g.Height()), fill);
  if (backdrop_) g.DrawPicture(backdrop_, 0, 0);
  onPaint(g, areas);
}

void DesktopWindow::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  layoutContent();
}

void DesktopWindow::moveEvent(QMoveEvent* e) {
  QWidget::moveEvent(e);
  if (opened_) Barrier::Guard([this] { onMoved(); });
}

// ---------------------------------------------------------------------------
// 3. Showing, opening and closing
// ---------------------------------------------------------------------------

void DesktopWindow::ensureOpened() {
  if (opened_ || closed_) return;
  if (!menuBarChosen_ && carriesMenuBar()) {
    if (DesktopApplication* app = DesktopApplication::Current(); app && app->MenuBar()) {
      MenuBar(app->MenuBar());
      menuBarChosen_ = false;  // still the application's
    }
  }
  // Controls first, inner ones before their holders; then the window.
  content_->openTree();
  content_->orderTabsWithin();
  opened_ = true;
  placeAtDefaultLocation();
  {
    QScopedValueRollback<bool> starting(takingStartingSize_, true);
    Barrier::Guard([this] { onOpening(); });
    limitsLive_ = true;
    applySizeLimits();
  }
}

void DesktopWindow::settle() {
  if (settled_ || !opened_ || closed_) return;
  settled_ = true;
}

void DesktopWindow::placeAtDefaultLocation() {
  QRect area;
  const QWidget* parent = parentWidget() ? parentWidget()->window() : nullptr;
  switch (defaultLocation_) {
    case Locations::Default: return;
    case Locations::ParentWindow:
      if (parent) area = parent->frameGeometry();
      break;
    case Locations::ParentWindowScreen:
      if (parent && parent->screen()) area = parent->screen()->availableGeometry();
      break;
    case Locations::MainScreen: break;
  }
  if (area.isEmpty()) {
    if (DesktopDisplay::DisplayCount() == 0) return;
    const Ref<DesktopDisplay> main = DesktopDisplay::DisplayAt(0);
    area = QRect(main->AvailableLeft(), main->AvailableTop(), main->AvailableWidth(), main->AvailableHeight());
  }
  Left(area.left() + (area.width() - Width()) / 2);
  Top(area.top() + (area.height() - Height()) / 2);
}

void DesktopWindow::Visible(bool on) {
  if (on) Show();
  else Hide();
}

void DesktopWindow::Show(DesktopWindow* parent) {
  // The parent first: a window placed over its parent is placed as it opens.
  if (!closed_ && parent && parent != this && parentWidget() != parent) AdoptChildWindow(this, parent);
  ensureOpened();
  if (closed_) return;
  {
    QScopedValueRollback<bool> starting(takingStartingSize_, !settled_);
    show();
  }
  settle();
  raise();
  // A window marked to show without activating (a pop-up tip) leaves the
  // keyboard focus where it is.
  if (!testAttribute(Qt::WA_ShowWithoutActivating)) activateWindow();
}

namespace {

Answerer<void(DesktopWindow&)>& modalHook() {
  static Answerer<void(DesktopWindow&)> slot;
  return slot;
}

}  // namespace

DesktopWindow::ModalHook DesktopWindow::SetModalHook(ModalHook hook) { return modalHook().Replace(std::move(hook)); }

void DesktopWindow::ShowModal(DesktopWindow* parent) {
  setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
  Show(parent);
  if (closed_ || !isVisible()) return;
  if (modalHook()) {
    QPointer<DesktopWindow> self(this);
    modalHook()(*this);
    // The hook typed into the window; what it left open runs as usual.
    if (!self || closed_ || !isVisible()) {
      if (self) setWindowModality(Qt::NonModal);
      return;
    }
  }
  QEventLoop loop;
  modalLoop_ = &loop;
  QPointer<DesktopWindow> self(this);
  {
    const RunningWait running;
    loop.exec();
  }
  if (self) {
    modalLoop_ = nullptr;
    setWindowModality(Qt::NonModal);
  }
}

void DesktopWindow::Hide() { hide(); }

void DesktopWindow::Close() { close(); }

void DesktopWindow::showEvent(QShowEvent* e) {
  // A plain QWidget::show() opens the window too, before its first paint;
  // the platform may still size it after this event, which Show waits for
  // and a plain show lets the event loop finish.
  ensureOpened();
  QWidget::showEvent(e);
  if (!settled_) QTimer::singleShot(0, this, [this] { settle(); });
}

void DesktopWindow::hideEvent(QHideEvent* e) {
  QWidget::hideEvent(e);
  if (modalLoop_ && !e->spontaneous()) modalLoop_->quit();
}

void DesktopWindow::closeEvent(QCloseEvent* e) {
  if (closed_) {
    e->accept();
    return;
  }
  // Qt marks the window system's close spontaneous; Close and the quit
  // send their own.
  if (keptByOwner_ && e->spontaneous() && !appQuitting_) {
    e->ignore();
    if (isVisible()) Barrier::Guard([this] { hideKeptWindow(); });
    return;
  }
  const bool quitting = appQuitting_;
  const bool refuse = Barrier::GuardValue(false, [&] { return onCancelClosing(quitting); });
  if (refuse) {
    e->ignore();
    return;
  }
  content_->closeTree();
  closed_ = true;
  if (opened_) Barrier::Guard([this] { onClosing(); });
  e->accept();
  if (modalLoop_) modalLoop_->quit();
  // What stands over the window goes with it now (a dialog or a menu over
  // it ends its wait), though the window itself is freed only once no wait
  // runs over it any more.
  const QList<QWidget*> inner = findChildren<QWidget*>();
  for (QWidget* w : inner)
    if (w->isWindow() && w->isVisible()) w->hide();
  setAttribute(Qt::WA_DeleteOnClose, false);
  FreeAfterWaits(this);
}

void DesktopWindow::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  // A closed window (hidden, and losing its activation with that) raises
  // nothing more.
  if (e->type() != QEvent::ActivationChange || !opened_ || tearingDown_ || closed_) return;
  broadcastActivation(isActiveWindow());
}

void DesktopWindow::broadcastActivation(bool active) {
  Barrier::Guard([&] {
    if (active) onActivated();
    else onDeactivated();
  });
  const QList<QWidget*> widgets = content_->findChildren<QWidget*>();
  for (QWidget* w : widgets) {
    auto* control = dynamic_cast<DesktopUIControl*>(w);
    // A control an earlier handler removed hears nothing more.
    if (!control || fw::Closed(control) || control->Window() != this) continue;
    Barrier::Guard([&] {
      if (active) control->onActivated();
      else control->onDeactivated();
    });
    if (fw::Closed(this)) return;
  }
}

// ---------------------------------------------------------------------------
// 4. Controls, focus and drawing
// ---------------------------------------------------------------------------

DesktopUIControl* DesktopWindow::Focus() const {
  for (QWidget* w = focusWidget(); w && w != this; w = w->parentWidget()) {
    auto* control = dynamic_cast<DesktopUIControl*>(w);
    if (control && control != content_) return control;
  }
  return nullptr;
}

void DesktopWindow::Focus(DesktopUIControl* control) {
  if (control) {
    control->SetFocus();
  } else if (QWidget* w = focusWidget()) {
    w->clearFocus();
  }
}

Ref<Picture> DesktopWindow::BitmapForCaching(double width, double height) const {
  return Picture::BitmapForCaching(width, height, ScaleFactor());
}

void DesktopWindow::DrawInto(Graphics& g, double x, double y) {
  ensureOpened();
  settle();
  content_->DrawInto(g, x, y);
}

DesktopButton* DesktopWindow::findButton(bool defaultButton) const {
  const QList<QWidget*> widgets = content_->findChildren<QWidget*>();
  for (QWidget* w : widgets) {
    auto* button = dynamic_cast<DesktopButton*>(w);
    if (!button || button->IsClosed() || !button->Visible() || !button->isEnabled()) continue;
    // Visible is the button's own setting: one inside a hidden container
    // (a closed in-window dialog, a page not shown) is not on screen.
    if (button->Window() != this || !button->isVisibleTo(content_)) continue;
    if (defaultButton ? button->Default() : button->Cancel()) return button;
  }
  return nullptr;
}

DesktopButton* DesktopWindow::DefaultButton() const { return findButton(true); }
DesktopButton* DesktopWindow::CancelButton() const { return findButton(false); }

// ---------------------------------------------------------------------------
// 5. Keys: default and cancel buttons
// ---------------------------------------------------------------------------

void DesktopWindow::keyPressEvent(QKeyEvent* e) {
  const QString key = Keyboard::KeyText(*e);
  if (key.isEmpty()) {
    QWidget::keyPressEvent(e);
    return;
  }
  // A closed window hears no more keys (one queued before its close).
  if (closed_) {
    e->ignore();
    return;
  }
  keyPresses_.Pressed(*e);
  bool handled = Barrier::GuardValue(false, [&] { return onKeyDown(key); });
  // A window closed while its KeyDown ran keeps the key: it presses no
  // button, and its release raises nothing.
  if (closed_) {
    e->accept();
    return;
  }
  // A key-down a control marked as used (and let pass on all the same)
  // presses no default or cancel button either.
  if (!handled && !Keyboard::AsyncKeyDownTaken(Keyboard::KeyCodeOf(*e))) {
    // Qt presses default buttons only in dialogs; the framework does it in
    // every window.
    const ushort code = key.at(0).unicode();
    DesktopButton* button = nullptr;
    if (key.size() == 1 && (code == 13 || code == 3)) button = DefaultButton();
    else if (key.size() == 1 && code == 27) button = CancelButton();
    if (button) {
      Barrier::Guard([button] { button->Press(); });
      handled = true;
    }
  }
  if (handled) e->accept();
  else e->ignore();
}

void DesktopWindow::keyReleaseEvent(QKeyEvent* e) {
  const QString key = Keyboard::KeyText(*e);
  if (key.isEmpty() || e->isAutoRepeat() || !keyPresses_.Released(*e)) {
    QWidget::keyReleaseEvent(e);
    return;
  }
  if (closed_) {
    e->accept();
    return;
  }
  Barrier::Guard([&] { onKeyUp(key); });
  e->accept();
}

// ---------------------------------------------------------------------------
// 6. Menus
// ---------------------------------------------------------------------------

bool DesktopWindow::carriesMenuBar() const {
  // Pop-ups, tooltips, palettes, sheets and dialogs belong to a document
  // window, whose bar serves them; one of their own would be a stray line of
  // menus inside a list or a tip.
  return type_ == Types::Document && windowModality() == Qt::NonModal;
}

void DesktopWindow::MenuBar(Ref<DesktopMenuBar> bar) {
  menuBarChosen_ = true;
  menuBarItems_ = std::move(bar);
  rebuildMenuBar();
}

namespace {

// The focus widget the bar took the keys from (Alt, a menu's letter, Escape
// out of one of its menus): while the bar has them, Qt's focus is the bar's.
class BarKeysFrom : public QObject {
 public:
  explicit BarKeysFrom(QMenuBar* bar) : QObject(bar) {
    connect(qApp, &QApplication::focusChanged, this, [this, bar](QWidget* old, QWidget* now) {
      if (now == bar) from_ = old && bar->window()->isAncestorOf(old) ? old : nullptr;
    });
  }
  static QWidget* Of(QMenuBar* bar) {
    for (QObject* child : bar->children())
      if (auto* keys = dynamic_cast<BarKeysFrom*>(child)) return keys->from_;
    return nullptr;
  }

 private:
  QPointer<QWidget> from_;
};

}  // namespace

QEvent::Type MenuBarOpeningEvent() {
  static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
  return type;
}

void DesktopWindow::rebuildMenuBar() {
  // The content keeps its height: the window grows or shrinks by the bar.
  const int contentHeight = Height();
  if (!menuBarItems_) {
    delete menuBar_;
    menuBar_ = nullptr;
  } else {
    if (!menuBar_) {
      menuBar_ = new QMenuBar(this);
      new BarKeysFrom(menuBar_);
    }
    QPointer<DesktopWindow> self(this);
    MenuBuilder::FillBar(
        menuBar_, *menuBarItems_,
        [self](DesktopMenuItem& item) {
          if (self && !self->closed_) self->HandleMenuItem(item);
        },
        [self] {
          if (!self || self->tearingDown_ || self->closed_) return;
          // The controls that hold the focus hear it first, innermost first:
          // a list box hears it while its cell editor has the focus.
          QWidget* from = self->focusWidget();
          if (from && from == self->menuBar_) from = BarKeysFrom::Of(self->menuBar_);
          std::vector<QPointer<QWidget>> holders;
          for (QWidget* w = from; w && w != self; w = w->parentWidget())
            if (auto* control = dynamic_cast<DesktopUIControl*>(w); control && control != self->content_)
              holders.emplace_back(w);
          for (const QPointer<QWidget>& control : holders) {
            QEvent opening(MenuBarOpeningEvent());
            if (control) QCoreApplication::sendEvent(control, &opening);
            if (!self || Closed(self.data())) return;
          }
          self->onMenuBarSelected();
        });
    menuBar_->show();
  }
  applySizeLimits();
  Height(contentHeight);
}

void DesktopWindow::AddMenuHandler(const QString& itemName, std::function<bool()> handler) {
  menuHandlers_[itemName.toLower()] = std::move(handler);
}

namespace {
// The standard edit commands, on the focused text widget: a line editor,
// or the one a combo box or a date-time entry types into. Delete removes
// the selection, and nothing without one, as in a text area. A read-only
// editor takes none of the commands that change its text, as its own keys
// and menu take none: Qt's line editor leaves Ctrl+X, Ctrl+V and Ctrl+Z to
// the window's shortcuts while it is read-only, and its cut, paste, del and
// undo do not ask, nor does a text area's undo or its cursor.
bool standardEditCommand(const QString& name) {
  QWidget* focus = QApplication::focusWidget();
  const QString n = name.toLower();
  const bool edits = n == "editundo" || n == "editredo" || n == "editcut" || n == "editpaste" || n == "editclear";
  if (QLineEdit* line = LineEditorOf(focus)) {
    if (edits && line->isReadOnly()) return true;
    if (n == "editundo") line->undo();
    else if (n == "editredo") line->redo();
    else if (n == "editcut") line->cut();
    else if (n == "editcopy") line->copy();
    else if (n == "editpaste") line->paste();
    else if (n == "editclear") {
      if (line->hasSelectedText()) line->del();
    } else if (n == "editselectall") line->selectAll();
    else return false;
    return true;
  }
  auto run = [&](auto* edit) {
    if (edits && edit->isReadOnly()) return true;
    if (n == "editundo") edit->undo();
    else if (n == "editredo") edit->redo();
    else if (n == "editcut") edit->cut();
    else if (n == "editcopy") edit->copy();
    else if (n == "editpaste") edit->paste();
    else if (n == "editclear") edit->textCursor().removeSelectedText();
    else if (n == "editselectall") edit->selectAll();
    else return false;
    return true;
  };
  if (auto* text = qobject_cast<QTextEdit*>(focus)) return run(text);
  if (auto* plain = qobject_cast<QPlainTextEdit*>(focus)) return run(plain);
  return false;
}
}  // namespace

bool DesktopWindow::HandleMenuItem(DesktopMenuItem& item) {
  return Barrier::GuardValue(false, [&] {
    // Each handler on the chain may ask its user, or close the window: a
    // window closed meanwhile takes the choice with it, and nothing further
    // on the chain hears of it.
    if (item.Select() || Closed(this)) return true;
    // The focused control first: a command such as EditSelectAll means its
    // own selection.
    if (DesktopUIControl* focused = Focus(); focused && focused->HandleMenuCommand(item.Name())) return true;
    if (Closed(this)) return true;
    auto it = menuHandlers_.find(item.Name().toLower());
    if (it != menuHandlers_.end() && it->second && it->second()) return true;
    if (Closed(this)) return true;
    if (DesktopApplication* app = DesktopApplication::Current(); app && app->HandleMenuItem(item))
      return true;
    if (Closed(this)) return true;
    if (item.DefaultAction()) return true;
    return standardEditCommand(item.Name());
  });
}

void DesktopWindow::FocusPrevious() { focusNextPrevChild(false); }

void DesktopWindow::FocusNext() { focusNextPrevChild(true); }

}  // namespace fw
