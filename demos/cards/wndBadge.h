#pragma once
// The demonstration window of the badge: four small badges in the four
// looks (plain, pill, button, pill button), a large button badge that takes
// a random size at each press, and four count markers "4" beside and over
// two of the small badges. A text field gives its text to the five main
// badges (the four small ones and the large one) at every change, two
// pop-up menus of the Bootstrap palette give them their background and text
// colours, and a log lists every mouse event of the five, newest on top,
// except the large badge's press. The markers never change and never log.
//
// Nothing stops the same colour being chosen in both menus, which leaves
// the badges' text unreadable; the log keeps every row for the window's life.

#include "app/shell/windowProductDemo.h"

#include <QString>

#include <array>

class KestovaBadge;

namespace fw {
class DesktopLabel;
class DesktopListBox;
class DesktopPopupMenu;
class DesktopTextField;
}  // namespace fw

class wndBadge : public windowProductDemo {
 public:
  // Designed size, before the demonstration header is added.
  static constexpr int kDesignWidth = 312;
  static constexpr int kDesignHeight = 588;
  // The bounds of badgeResize's random size, both included.
  static constexpr int kMinSide = 24;
  static constexpr int kMaxHeight = 146;
  static constexpr int kMaxWidth = 272;

  explicit wndBadge(const fw::Ref<fw::DatabaseRow>& product);
  ~wndBadge() override;

  KestovaBadge* badgeNormal() const { return badgeNormal_; }
  KestovaBadge* badgePill() const { return badgePill_; }
  KestovaBadge* badgeButton() const { return badgeButton_; }
  KestovaBadge* badgePillButton() const { return badgePillButton_; }
  fw::DesktopLabel* bgColorLabel() const { return bgColorLabel_; }
  fw::DesktopLabel* textColorLabel() const { return textColorLabel_; }
  fw::DesktopPopupMenu* bgColorValue() const { return bgColorValue_; }
  fw::DesktopPopupMenu* textColorValue() const { return textColorValue_; }
  KestovaBadge* badgeResize() const { return badgeResize_; }
  fw::DesktopLabel* textLabel() const { return textLabel_; }
  fw::DesktopTextField* textValue() const { return textValue_; }
  fw::DesktopListBox* eventsList() const { return eventsList_; }
  KestovaBadge* KestovaBadge1() const { return markers_[0]; }
  KestovaBadge* KestovaBadge2() const { return markers_[1]; }
  KestovaBadge* KestovaBadge3() const { return markers_[2]; }
  KestovaBadge* KestovaBadge4() const { return markers_[3]; }
  fw::DesktopLabel* Label1() const { return label1_; }

  // The five badges the field and the menus drive, in the order they are
  // visited: badgeButton, badgeNormal, badgePill, badgePillButton,
  // badgeResize.
  std::array<KestovaBadge*, 5> mainBadges() const;

 protected:
  // Puts a row on top of the log: the source, then the event's name.
  void LogMessage(const QString& source, const QString& eventName);

 private:
  KestovaBadge* addBadge(const QString& name, int left, int top, int width, int height, const QString& text,
                         bool pill, bool button, int colour);
  fw::DesktopLabel* addLabel(const QString& name, int top, const QString& text);
  // Logs the four mouse events of a main badge; the press too when asked.
  void logEvents(KestovaBadge* badge, bool logPress);
  // Fills a colour menu with the Bootstrap palette and selects the row of
  // the preferred name, which colours the main badges.
  void fillColourMenu(fw::DesktopPopupMenu* menu, const QString& preferred);
  void badgeResizePressed();

  KestovaBadge* badgeNormal_ = nullptr;
  KestovaBadge* badgePill_ = nullptr;
  KestovaBadge* badgeButton_ = nullptr;
  KestovaBadge* badgePillButton_ = nullptr;
  fw::DesktopLabel* bgColorLabel_ = nullptr;
  fw::DesktopLabel* textColorLabel_ = nullptr;
  fw::DesktopPopupMenu* bgColorValue_ = nullptr;
  fw::DesktopPopupMenu* textColorValue_ = nullptr;
  KestovaBadge* badgeResize_ = nullptr;
  fw::DesktopLabel* textLabel_ = nullptr;
  fw::DesktopTextField* textValue_ = nullptr;
  fw::DesktopListBox* eventsList_ = nullptr;
  std::array<KestovaBadge*, 4> markers_{};
  fw::DesktopLabel* label1_ = nullptr;
};
