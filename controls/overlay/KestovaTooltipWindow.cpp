/*
 * Places, shows and hides the tooltip window. Both placing calls set Left and Top first and go
 * through Show only while isVisible_ is false, so calling them again on a shown tip just moves it.
 * Show records whether the tip is static, and onDeactivated relies on that record to decide
 * whether losing activation hides it. The window and its item can each start a hide, and
 * isVisible_ keeps the two from repeating each other's work.
 */
#include "controls/overlay/KestovaTooltipWindow.h"

#include "controls/overlay/KestovaTooltipItem.h"
#include "framework/core/Exceptions.h"
#include "framework/core/Ref.h"
#include "framework/core/System.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopDisplay.h"

#include <cstdlib>
#include <limits>

KestovaTooltipWindow::KestovaTooltipWindow(fw::DesktopUIControl* caller,
                                           fw::DesktopContainer* container)
    : caller_(caller), container_(container) {
  BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(255, 255, 255)));
  // The item sizes the window to its text or container, which may be smaller
  // than the usual 64-point window minimum; here the minimum would clip it.
  MinimumWidth(1);
  MinimumHeight(1);
  // The item clamps the size it requests for its text to these limits, so they must be set to
  // values the window can really take.
  MaximumWidth(32000);
  MaximumHeight(32000);
  Width(326);
  Height(400);
  Type(Types::Floating);
  Title(QStringLiteral("KestovaTooltipWindow"));
  // Its owner shows it again and alone closes it.
  KeptByOwner(true);
  HasCloseButton(false);
  HasMaximizeButton(false);
  HasMinimizeButton(false);
  HasTitleBar(false);
  Resizeable(false);
  HasBackgroundColor(false);
  if (container) container->EmbedWithin(this, 0, 0, container->Width(), container->Height());
}

KestovaTooltipWindow::~KestovaTooltipWindow() = default;

fw::DesktopWindow* KestovaTooltipWindow::callerWindow() const {
  return caller_ ? caller_->Window() : nullptr;
}

// The position is read before the base Show and written back after it, so any placement made by
// the base call does not last.
void KestovaTooltipWindow::Show(fw::DesktopWindow* parent, bool isStatic) {
  const int left = Left();
  const int top = Top();
  isStaticWindow_ = isStatic;
  // A tip that follows the pointer must not take the keyboard focus from
  // the window under it; a static one is activated, as it hides when it
  // loses activation.
  setAttribute(Qt::WA_ShowWithoutActivating, !isStatic);
  fw::DesktopWindow::Show(parent);
  Left(left);
  Top(top);
  isVisible_ = true;
}

void KestovaTooltipWindow::Hide(bool) {
  if (!isVisible_) return;
  // Cleared before the base call, so a nested Hide returns at once.
  isVisible_ = false;
  fw::DesktopWindow::Hide();
}

void KestovaTooltipWindow::ShowAt(int x, int y) {
  Left(x);
  Top(y);
  if (!isVisible_) Show(callerWindow(), false);
}

void KestovaTooltipWindow::ShowInPlace(bool isStatic) {
  const int mouseX = fw::System::MouseX();
  const int mouseY = fw::System::MouseY();
  int x = mouseX + 10;
  int y = mouseY + 5;
  const fw::Ref<fw::DesktopDisplay> display = GetDisplay();
  // Without any display the window opens at the pointer, unflipped.
  if (display) {
    // Each axis flips on its own. With the pointer at 1900, a width of 200 and a display ending at
    // 1920, x starts as 1910, would end at 2110, and becomes 1900 - 200 - 5 = 1695.
    if (display->Left() + display->Width() < x + Width()) x = mouseX - Width() - 5;
    if (display->Top() + display->Height() < y + Height()) y = mouseY - Height() - 5;
  }
  Left(x);
  Top(y);
  // For a window already shown isStatic is ignored: the mode of the last Show stays.
  if (!isVisible_) Show(callerWindow(), isStatic);
}

fw::Ref<fw::DesktopDisplay> KestovaTooltipWindow::GetDisplay() const {
  fw::DesktopWindow* w = callerWindow();
  if (!w)
    throw fw::NilObjectException(
        QStringLiteral("KestovaTooltipWindow: the tooltip's control is on no window"));
  const int cx = w->Left() + w->Width() / 2;
  const int cy = w->Top() + w->Height() / 2;
  fw::Ref<fw::DesktopDisplay> nearest;
  long best = std::numeric_limits<long>::max();
  for (int i = 0; i <= fw::DesktopDisplay::LastDisplayIndex(); ++i) {
    fw::Ref<fw::DesktopDisplay> d = fw::DesktopDisplay::DisplayAt(i);
    const int right = d->Left() + d->Width();
    const int bottom = d->Top() + d->Height();
    // Edges count as inside, so a centre on a border shared by two displays goes to the lower
    // index.
    if (d->Left() <= cx && cx <= right && d->Top() <= cy && cy <= bottom) return d;
    // For a centre at (2000, 500) and a display ending at (1920, 1080) this gives 80 + 580 = 660;
    // on a tie the earlier display stays.
    const long distance = std::labs(long(cx) - right) + std::labs(long(cy) - bottom);
    if (distance < best) {
      best = distance;
      nearest = d;
    }
  }
  return nearest;
}

int KestovaTooltipWindow::GetTrueLeft(const fw::DesktopWindow*) { return 0; }
int KestovaTooltipWindow::GetTrueTop(const fw::DesktopWindow*) { return 0; }
void KestovaTooltipWindow::SetToolWindow(fw::DesktopWindow*) {}

void KestovaTooltipWindow::onDeactivated() {
  if (!isStaticWindow_) return;
  fw::DesktopWindow::Hide();
  // Tested before isVisible_ is cleared: a tip already hidden through Hide does not hide its item
  // a second time.
  if (parent_ && isVisible_ && parent_->IsStatic) parent_->Hide();
  isVisible_ = false;
}

void KestovaTooltipWindow::hideKeptWindow() {
  if (parent_) parent_->Hide();
  else Hide(isStaticWindow_);
}
