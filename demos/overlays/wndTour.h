#pragma once
// The demonstration window of the guided tour. Three sample step cards
// stand on the window as ordinary controls (no buttons; both buttons; a
// bottom card with no title or message that keeps 20 points above the
// window's bottom edge); a row of buttons starts the nine-step tour, starts
// it at step 3, resumes it where its close button stopped it, resets it, and
// highlights the container, the highlight menu or a centred rectangle for
// five seconds. The animation menu's row is the tour's animation style,
// read before every Start, StartAt and Resume. Card and link events are
// reported in message boxes.

#include "app/shell/windowProductDemo.h"
#include "demos/shared/containerLayoutTest.h"
#include "framework/core/Ref.h"

#include <QPointer>

class KestovaTour;
class KestovaTourCard;

namespace fw {
class DesktopButton;
class DesktopPopupMenu;
}  // namespace fw

class wndTour : public windowProductDemo {
 public:
  // Designed size, before the demonstration header is added.
  static constexpr int kDesignWidth = 806;
  static constexpr int kDesignHeight = 314;
  static constexpr int kHighlightMilliseconds = 5000;

  // The highlight target's own class: the shared test container, tied to
  // the window that holds it by a weak reference.
  class HighlightContainer : public containerLayoutTest {
   public:
    HighlightContainer();
    ~HighlightContainer() override;

    // The owner: Nil before it is set, and again once that window is gone.
    fw::DesktopWindow* Window() const override { return ownerWindow_.data(); }
    void _SetWindow(fw::DesktopWindow* owner) { ownerWindow_ = owner; }
    int _Index() const { return index_; }
    void _SetIndex(int index) { index_ = index; }

   private:
    QPointer<fw::DesktopWindow> ownerWindow_;
    int index_ = kNoIndex;
  };

  explicit wndTour(const fw::Ref<fw::DatabaseRow>& product);
  ~wndTour() override;

  KestovaTourCard* cardNoButtons() const { return cardNoButtons_; }
  KestovaTourCard* cardBottomButton() const { return cardBottomButton_; }
  fw::DesktopButton* buttonStart() const { return buttonStart_; }
  KestovaTourCard* cardSingleButton() const { return cardSingleButton_; }
  fw::DesktopButton* buttonStartAt() const { return buttonStartAt_; }
  fw::DesktopButton* buttonResume() const { return buttonResume_; }
  fw::DesktopButton* buttonReset() const { return buttonReset_; }
  fw::DesktopPopupMenu* menuAnimationStyle() const { return menuAnimationStyle_; }
  KestovaTour& tour() const { return *tour_; }
  fw::DesktopButton* buttonHighlight() const { return buttonHighlight_; }
  fw::DesktopPopupMenu* menuHighlight() const { return menuHighlight_; }
  containerLayoutTest* containerHighlight() const { return containerHighlight_; }

  // The 75 x 25 rectangle centred in a window of that size (halves kept).
  static fw::Rect CentredRect(int windowWidth, int windowHeight);

 protected:
  void onDemoOpening() override;

 private:
  void cardBottomButtonHeightChanged();
  void buttonStartPressed();
  void buttonStartAtPressed();
  void buttonResumePressed();
  void buttonResetPressed();
  void buttonHighlightPressed();
  // The tour's style from the animation menu's row.
  void takeAnimationStyle();

  KestovaTourCard* cardNoButtons_ = nullptr;
  KestovaTourCard* cardBottomButton_ = nullptr;
  fw::DesktopButton* buttonStart_ = nullptr;
  KestovaTourCard* cardSingleButton_ = nullptr;
  fw::DesktopButton* buttonStartAt_ = nullptr;
  fw::DesktopButton* buttonResume_ = nullptr;
  fw::DesktopButton* buttonReset_ = nullptr;
  fw::DesktopPopupMenu* menuAnimationStyle_ = nullptr;
  fw::Ref<KestovaTour> tour_;
  fw::DesktopButton* buttonHighlight_ = nullptr;
  fw::DesktopPopupMenu* menuHighlight_ = nullptr;
  HighlightContainer* containerHighlight_ = nullptr;
};
