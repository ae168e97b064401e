// KestovaTooltipItem: construction, showing and ending, and the setters.
// The text layout and painting are in KestovaTooltipItemText.cpp.

#include "controls/overlay/KestovaTooltipItem.h"

#include "controls/overlay/KestovaTooltip.h"
#include "controls/overlay/KestovaTooltipWindow.h"
#include "framework/core/Exceptions.h"
#include "framework/core/Timer.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopUIControl.h"

#include <memory>

// ---------------------------------------------------------------------------
// Construction
// ---------------------------------------------------------------------------

KestovaTooltipItem::KestovaTooltipItem(fw::DesktopUIControl* control,
                                       fw::DesktopContainer* container)
    : container_(container), containerTooltip_(true), control_(control) {
  // The initializer list has already set the control and container that buildWindow passes to the
  // window.
  buildWindow();
}

KestovaTooltipItem::KestovaTooltipItem(fw::DesktopUIControl* control, const QString& text,
                                       int maximumWidth)
    : content_(text), control_(control), maximumWidth_(maximumWidth) {
  buildWindow();
}

KestovaTooltipItem::~KestovaTooltipItem() {
  // A fit still queued under this object's address must not run once the item is gone.
  fw::Timer::CancelCallLater(static_cast<const fw::Object*>(this), "updateDimensions");
  // Null after Close, which has already done this teardown.
  if (window_) {
    // The handlers capture a bare this, so they are cleared before the window closes and cannot
    // call into an item being destroyed.
    window_->Paint = nullptr;
    window_->Resized = nullptr;
    window_->parent_ = nullptr;
    window_->Close();
  }
}

void KestovaTooltipItem::buildWindow() {
  window_ = new KestovaTooltipWindow(control_, container_);
  if (isTextTooltip()) {
    // The maximum width includes the padding on both sides: with a maximum of 200 and a padding of
    // 5, the text would be measured against 190. The cast to int below drops any fraction.
    textDimensions_ = getTextDimensions(maximumWidth_ - 2 * padding);
    window_->Width(int(textDimensions_.Width + 2 * padding));
    window_->Height(int(textDimensions_.Height + 2 * padding));
  } else if (container_) {
    window_->Height(container_->Height());
    window_->Width(container_->Width());
  }
  window_->parent_ = this;
  // Hooked up after the first sizing, so a resize raised during it finds no handler and requests
  // no fit.
  window_->Paint = [this](fw::Graphics& g, const std::vector<fw::Rect>&) { onWindowPaint(g); };
  window_->Resized = [this] { requestFit(); };
}

fw::Ref<KestovaTooltipItem> KestovaTooltipItem::self() {
  // Works only while a Ref already owns the item, so it must not be called from the constructor or
  // destructor.
  return fw::Ref<KestovaTooltipItem>(std::static_pointer_cast<KestovaTooltipItem>(shared_from_this()));
}

// ---------------------------------------------------------------------------
// Showing and ending
// ---------------------------------------------------------------------------

void KestovaTooltipItem::Show() {
  if (!window_)
    throw fw::NilObjectException(QStringLiteral("KestovaTooltipItem.Show: the item is closed"));
  window_->ShowInPlace(IsStatic);
  requestFit();
  IsShown = true;
  // Reported last, so handlers already see IsShown as true.
  if (manager_) manager_->Execute(QStringLiteral("show"), self());
}

// Unlike Show, this accepts a closed item, and it reports "hide" even if the item was not showing.
void KestovaTooltipItem::Hide() {
  if (window_) window_->Hide(IsStatic);
  IsShown = false;
  if (manager_) manager_->Execute(QStringLiteral("hide"), self());
}

void KestovaTooltipItem::Close() {
  // Must come before manager_ is cleared, or the manager would get no final "hide" report.
  Hide();
  if (container_) container_->Close();
  // From here the manager's lookup by control passes over this item, even while it is still
  // listed.
  control_ = nullptr;
  manager_ = nullptr;
  fw::Timer::CancelCallLater(static_cast<const fw::Object*>(this), "updateDimensions");
  if (window_) {
    window_->Paint = nullptr;
    window_->Resized = nullptr;
    window_->parent_ = nullptr;
    window_->Close();
    window_ = nullptr;
  }
}

// ---------------------------------------------------------------------------
// Setters
// ---------------------------------------------------------------------------

void KestovaTooltipItem::updateContent() {
  ++textStamp_;  // the window's text layout goes with the old values
  // Empty text leaves the window at its last size.
  if (isTextTooltip() && content_.isEmpty()) return;
  if (fontSize_ == 0) fontSize_ = 10;
  // After Close the new values are kept, but there is nothing to resize.
  if (!window_) return;
  if (!isTextTooltip()) {
    if (container_) {
      window_->Width(container_->Width());
      window_->Height(container_->Height());
    }
    return;
  }
  textDimensions_ = getTextDimensions(maximumWidth_ - 2 * padding);
  window_->Width(int(textDimensions_.Width + 2 * padding));
  window_->Height(int(textDimensions_.Height + 2 * padding));
  // New text can measure the same as the old, so the repaint cannot depend on a size change.
  window_->update();  // a repaint at the next paint cycle
}

void KestovaTooltipItem::Text(const QString& value) {
  // Exact comparison: a change of letter case is a change of text.
  if (value == content_) return;
  // Stored first because updateContent tests content_.
  content_ = value;
  updateContent();
}
