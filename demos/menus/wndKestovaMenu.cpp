#include "demos/menus/wndKestovaMenu.h"

#include "controls/menus/KestovaMenuWindow.h"
#include "demos/shared/DemoWindowDesign.h"
#include "demos/shared/kwmTestContainer.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/Place.h"

using fw::Locks;

wndKestovaMenu::wndKestovaMenu(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(255, 255, 255)));  // kept, not painted
  ApplyWindowDesign(
      *this, {.width = kDesignWidth, .height = kDesignHeight, .location = fw::DesktopWindow::Locations::Default});
  HasBackgroundColor(false);

  pushButton1_ = fw::Place(new fw::DesktopButton(QStringLiteral("Show me a cool menu!")), QStringLiteral("PushButton1"),
                           20, 14, 322, 22, Locks::Left | Locks::Top | Locks::Right);
  pushButton1_->TabIndex(0);
  AddControl(pushButton1_);
  pushButton1_->Pressed = [this] { pushButton1Pressed(); };
}

wndKestovaMenu::~wndKestovaMenu() {
  // A window destroyed without closing still takes its menu window along.
  if (kWndMnu_) kWndMnu_->Close();
}

void wndKestovaMenu::pushButton1Pressed() {
  if (kWndMnu_) {
    kWndMnu_->ShowInPlace();
    return;
  }
  // The constructor shows the new menu window below the button; it is kept
  // only once made, so a failure leaves none and the next press tries again.
  QPointer<kwmTestContainer> content = new kwmTestContainer;
  try {
    kWndMnu_ = new KestovaMenuWindow(pushButton1_, content);
  } catch (...) {
    // Not yet embedded, the content has no owner but this handler.
    if (content && !content->parent()) delete content.data();
    throw;
  }
}

void wndKestovaMenu::onClosing() {
  if (kWndMnu_) kWndMnu_->Close();
  windowProductDemo::onClosing();
}
