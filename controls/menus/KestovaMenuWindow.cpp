// Menu window.
//
// Sections:
//   1. Construction
//   2. Placing (anchor, display, fitting)
//   3. Sliding open and hiding
//   4. Keys

#include "controls/menus/KestovaMenuWindow.h"

#include "framework/core/Exceptions.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopDisplay.h"
#include "framework/ui/DesktopUIControl.h"
#include "framework/ui/ScreenPlace.h"
#include "framework/ui/Waiting.h"

// ---------------------------------------------------------------------------
// 1. Construction
// ---------------------------------------------------------------------------

KestovaMenuWindow::KestovaMenuWindow(fw::DesktopUIControl* caller, fw::DesktopContainer* content,
                                     bool showNow)
    : caller_(caller), content_(content) {
  SetToolWindow(this);
  // A white background is set but not painted (HasBackgroundColor off).
  Width(326);
  Height(400);
  MinimumWidth(64);
  // The slide starts from height 0, so the window may be lower than the
  // usual 64-point minimum.
  MinimumHeight(0);
  MaximumWidth(32000);
  MaximumHeight(32000);
  Type(Types::PlainBox);
  Title("KestovaMenuWindow");
  // Its owner shows it again and alone closes it.
  KeptByOwner(true);
  HasCloseButton(false);
  HasMaximizeButton(false);
  HasMinimizeButton(false);
  Resizeable(false);
  HasBackgroundColor(false);
  if (content) content->EmbedWithin(this, 0, 0, Width(), content->Height());
  if (showNow) ShowInPlace();
}

KestovaMenuWindow::~KestovaMenuWindow() = default;

int KestovaMenuWindow::GetTrueLeft(const fw::DesktopWindow*) { return 0; }
int KestovaMenuWindow::GetTrueTop(const fw::DesktopWindow*) { return 0; }
void KestovaMenuWindow::SetToolWindow(fw::DesktopWindow*) {}

fw::DesktopWindow* KestovaMenuWindow::callerWindow() const {
  if (!caller_) throw fw::NilObjectException("The menu window has no caller.");
  fw::DesktopWindow* w = caller_->Window();
  if (!w) throw fw::NilObjectException("The menu window's caller is on no window.");
  return w;
}

// ---------------------------------------------------------------------------
// 2. Placing
// ---------------------------------------------------------------------------

// The display whose rectangle holds the centre of the caller's window, edges
// included; the lower index wins on a shared edge.
fw::Ref<fw::DesktopDisplay> KestovaMenuWindow::getDisplay() const {
  return fw::DisplayHoldingCentreOf(*callerWindow());
}

void KestovaMenuWindow::ShowInPlace() {
  fw::DesktopWindow* w = callerWindow();
  if (!content_) throw fw::NilObjectException("The menu window has no content.");
  // The caller's bottom-left corner on the screen, below the window's menu
  // bar and inside its frame.
  const fw::Point at = fw::ScreenPlaceOf(*caller_, 0, caller_->Height());
  int x = int(at.X), y = int(at.Y);
  if (fw::Ref<fw::DesktopDisplay> d = getDisplay()) {
    const int kw = content_->Width(), kh = content_->Height();
    // The tests use the display's own top and left while the corrections use
    // the available area's: kept as the menus have always placed themselves.
    if (d->Top() + d->AvailableHeight() < y + kh) y = d->AvailableTop() + d->AvailableHeight() - kh;
    if (y < d->AvailableTop()) y = d->AvailableTop();
    if (d->Left() + d->AvailableWidth() < x + kw) x = d->AvailableLeft() + d->AvailableWidth() - kw;
    if (x < d->AvailableLeft()) x = d->AvailableLeft();
  }
  Left(x);
  Top(y);
  Height(0);
  w->Show();
  Show();
  startSlide();
}

void KestovaMenuWindow::ShowAt(int x, int y) {
  fw::DesktopWindow* w = callerWindow();
  if (!content_) throw fw::NilObjectException("The menu window has no content.");
  Left(x);
  Top(y);
  Height(0);
  w->Show();
  Show();
  startSlide();
}

// ---------------------------------------------------------------------------
// 3. Sliding open and hiding
// ---------------------------------------------------------------------------

void KestovaMenuWindow::startSlide() { slide_.Start(*this, content_->Height(), 10); }

void KestovaMenuWindow::onDeactivated() {
  // The slide is left running: it ends by itself while the window is hidden.
  Hide();
  fw::DesktopWindow::onDeactivated();
}

// ---------------------------------------------------------------------------
// 4. Keys
// ---------------------------------------------------------------------------

bool KestovaMenuWindow::onKeyDown(const QString& key) {
  // The base raises KeyDown, whose handler may close this window.
  if (const bool taken = fw::DesktopWindow::onKeyDown(key); fw::Closed(this) || taken) return true;
  if (key != QString(QChar(27)) || !Visible()) return false;
  Hide();
  if (caller_ && caller_->Window()) {
    caller_->Window()->Show();
    caller_->SetFocus();
  }
  return true;
}
