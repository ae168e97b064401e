// The modal content's RaiseAction and RaiseShown and the tooltip window's
// Hide, Show, ShowAt and ShowInPlace may be overridden, and their own
// callers reach the overrides: the modal raises Shown through the content's
// RaiseShown when its show tween ends, and ShowAt and ShowInPlace show the
// window through its Show. Each subclass overrides every such operation, so
// it compiles only while each is virtual.

#include "OverlayTestSupport.h"

#include "controls/overlay/KestovaModal.h"
#include "controls/overlay/KestovaModalContainer.h"
#include "controls/overlay/KestovaModalInstance.h"
#include "controls/overlay/KestovaTooltipWindow.h"
#include "framework/ui/DesktopButton.h"
#include "tests/support/OverrideRoutes.h"

#include <QStringList>

namespace overlayoverride {

class OverridingContent : public KestovaModalContainer {
 public:
  using Base = KestovaModalContainer;
  OverridingContent() {
    Width(300);
    Height(200);
  }
  kestova::test::OverrideCalls calls;

  void RaiseShown() override { return calls.Count("RaiseShown"), Base::RaiseShown(); }
  void Answer(const fw::Ref<fw::Dictionary>& result) { RaiseAction(result); }

 protected:
  void RaiseAction(const fw::Ref<fw::Dictionary>& result) override {
    return calls.Count("RaiseAction"), Base::RaiseAction(result);
  }
};

class OverridingTooltip : public KestovaTooltipWindow {
 public:
  using Base = KestovaTooltipWindow;
  using Base::Base;
  QStringList shows;  // "static" or "not static", one per Show

  void Hide(bool isStatic) override { Base::Hide(isStatic); }
  void Show(fw::DesktopWindow* parent, bool isStatic) override {
    shows << (isStatic ? QStringLiteral("static") : QStringLiteral("not static"));
    Base::Show(parent, isStatic);
  }
  void ShowAt(int x, int y) override { Base::ShowAt(x, y); }
  void ShowInPlace(bool isStatic) override { Base::ShowInPlace(isStatic); }
};

class OverlayOverride : public kestova::test::ControlTest {};

TEST_F(OverlayOverride, TheModalRaisesShownThroughTheContentsRaiseShown) {
  KestovaModal manager;
  manager.Window(window_);
  auto* content = new OverridingContent;
  int shown = 0;
  content->Shown = [&] { ++shown; };
  auto* modal = new KestovaModalInstance(QStringLiteral("Question"), content);
  manager.Add(modal);
  manager.Show(modal);
  EXPECT_EQ(content->calls.Of("RaiseShown"), 0);
  Advance(1000);
  EXPECT_EQ(content->calls.Of("RaiseShown"), 1);
  EXPECT_EQ(shown, 1);
  content->Answer(fw::New<fw::Dictionary>());
  EXPECT_EQ(content->calls.Of("RaiseAction"), 1);
}

TEST_F(OverlayOverride, ShowAtAndShowInPlaceShowThroughShow) {
  overlay_test::FakeDisplays displays({{0, 0, 640, 480}});
  auto* caller = Add<fw::DesktopButton>(10, 10, 80, 24);
  Open();
  QPointer<OverridingTooltip> window = new OverridingTooltip(caller, nullptr);
  window->ShowAt(100, 100);
  window->ShowAt(120, 100);  // already shown: moves only
  window->Hide(false);
  window->ShowInPlace(true);
  EXPECT_EQ(window->shows, QStringList({"not static", "static"}));
  window->Hide(true);
  delete window.data();
}

}  // namespace overlayoverride
