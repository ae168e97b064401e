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
    : mContainer(container), containerTooltip_(true), parent(control) {
  buildWindow();
}

KestovaTooltipItem::KestovaTooltipItem(fw::DesktopUIControl* control, const QString& text,
                                       int maximumWidth)
    : mContent(text), parent(control), maximumWidth(maximumWidth) {
  buildWindow();
}

KestovaTooltipItem::~KestovaTooltipItem() {
  fw::Timer::CancelCallLater(static_cast<const fw::Object*>(this), "updateDimensions");
  if (menuWindow) {
    menuWindow->Paint = nullptr;
    menuWindow->mParent = nullptr;
    menuWindow->Close();
  }
}

void KestovaTooltipItem::buildWindow() {
  menuWindow = new KestovaTooltipWindow(parent, mContainer);
  if (isTextTooltip()) {
    textDimensions = getTextDimensions(maximumWidth - 2 * padding);
    menuWindow->Width(int(textDimensions.Width + 2 * padding));
    menuWindow->Height(int(textDimensions.Height + 2 * padding));
  } else if (mContainer) {
    menuWindow->Height(mContainer->Height());
    menuWindow->Width(mContainer->Width());
  }
  menuWindow->mParent = this;
  menuWindow->Paint = [this](fw::Graphics& g, const std::vector<fw::Rect>&) { onWindowPaint(g); };
}

fw::Ref<KestovaTooltipItem> KestovaTooltipItem::self() {
  return fw::Ref<KestovaTooltipItem>(std::static_pointer_cast<KestovaTooltipItem>(shared_from_this()));
}

// ---------------------------------------------------------------------------
// Showing and ending
// ---------------------------------------------------------------------------

void KestovaTooltipItem::Show() {
  if (!menuWindow)
    throw fw::NilObjectException(QStringLiteral("KestovaTooltipItem.Show: the item is closed"));
  menuWindow->ShowInPlace(IsStatic);
  IsShown = true;
  if (mParent) mParent->Execute(QStringLiteral("show"), self());
}

void KestovaTooltipItem::Hide() {
  if (menuWindow) menuWindow->Hide(IsStatic);
  IsShown = false;
  if (mParent) mParent->Execute(QStringLiteral("hide"), self());
}

void KestovaTooltipItem::Close() {
  Hide();
  if (mContainer) mContainer->Close();
  parent = nullptr;
  mParent = nullptr;
  fw::Timer::CancelCallLater(static_cast<const fw::Object*>(this), "updateDimensions");
  if (menuWindow) {
    menuWindow->Paint = nullptr;
    menuWindow->mParent = nullptr;
    menuWindow->Close();
    menuWindow = nullptr;
  }
}

// ---------------------------------------------------------------------------
// Setters
// ---------------------------------------------------------------------------

void KestovaTooltipItem::updateContent() {
  if (isTextTooltip() && mContent.isEmpty()) return;
  if (mFontSize == 0) mFontSize = 10;
  if (!menuWindow) return;
  if (!isTextTooltip()) {
    if (mContainer) {
      menuWindow->Width(mContainer->Width());
      menuWindow->Height(mContainer->Height());
    }
    return;
  }
  textDimensions = getTextDimensions(maximumWidth - 2 * padding);
  menuWindow->Width(int(textDimensions.Width + 2 * padding));
  menuWindow->Height(int(textDimensions.Height + 2 * padding));
  menuWindow->update();  // a repaint at the next paint cycle
}

void KestovaTooltipItem::Text(const QString& value) {
  // Exact comparison: a change of letter case is a change of text.
  if (value == mContent) return;
  mContent = value;
  updateContent();
}
