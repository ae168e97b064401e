#pragma once
// The demonstration window of the tooltip manager: five buttons, one
// tooltip each.
//  - "Single Line Text": a text tooltip bound to its button, so the manager
//    shows and hides it itself; its text holds the seconds count of the
//    moment the window opened.
//  - "Multiline Text": the placeholder paragraph, styled (Arial 24 bold,
//    italic, underlined, white on #4287F5, centred, at most 400 wide), shown
//    and hidden by the window's own pointer handlers.
//  - "Container": a container of controls, driven the same way.
//  - "HTMLViewer": a container holding the home page, driven the same way; a
//    press closes it for good and says so.
//  - "Static Form": a static tooltip with an input field, shown by a press;
//    its result comes back through the manager's ItemHidden and is reported
//    in a message box ("Field value: '...'" or "Cancelled input").

#include "app/shell/windowProductDemo.h"
#include "framework/core/Ref.h"

#include <memory>

class KestovaTooltip;
class KestovaTooltipItem;

namespace fw {
class DesktopButton;
}  // namespace fw

class wndTooltip : public windowProductDemo {
 public:
  // Designed size, before the demonstration header is added.
  static constexpr int kDesignWidth = 186;
  static constexpr int kDesignHeight = 188;
  static constexpr int kMultilineMaximumWidth = 400;

  explicit wndTooltip(const fw::Ref<fw::DatabaseRow>& product);
  ~wndTooltip() override;

  fw::DesktopButton* singleLineButton() const { return singleLineButton_; }
  fw::DesktopButton* multilineButton() const { return multilineButton_; }
  fw::DesktopButton* containerButton() const { return containerButton_; }
  KestovaTooltip& tooltipController() const { return *tooltipController_; }
  fw::DesktopButton* htmlviewerButton() const { return htmlviewerButton_; }
  fw::DesktopButton* staticButton() const { return staticButton_; }

 private:
  void singleLineButtonOpening();
  void multilineButtonOpening();
  void containerButtonOpening();
  void htmlviewerButtonOpening();
  void staticButtonOpening();
  // The pointer handlers of the three items the window drives itself.
  void showItemOf(fw::DesktopButton* button);
  void hideItemOf(fw::DesktopButton* button);
  void driveByPointer(fw::DesktopButton* button);
  void htmlviewerButtonPressed();
  void staticButtonPressed();
  void tooltipControllerItemHidden(const fw::Ref<KestovaTooltipItem>& item);

  fw::DesktopButton* singleLineButton_ = nullptr;
  fw::DesktopButton* multilineButton_ = nullptr;
  fw::DesktopButton* containerButton_ = nullptr;
  std::unique_ptr<KestovaTooltip> tooltipController_;
  fw::DesktopButton* htmlviewerButton_ = nullptr;
  fw::DesktopButton* staticButton_ = nullptr;
};
