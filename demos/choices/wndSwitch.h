#pragma once
// The demonstration window of the switch: three switches with the captions
// "ON" and "OFF" (bold, 10 points, sliding knobs): a light one whose look
// the style menu chooses, the Dark look on a dark strip, and a vertical one.
// Two check boxes turn the slide and the switches on and off for all
// three, and "Toggle Value" flips the light one from code. Every
// ValueChange of the three goes into the event log, newest on top.
//
// The design is applied before any handler is attached, so opening logs
// nothing.

#include "app/shell/windowProductDemo.h"
#include "controls/switch/KestovaSwitch.h"

#include <QString>

#include <array>

namespace fw {
class DesktopButton;
class DesktopCheckBox;
class DesktopListBox;
class DesktopPopupMenu;
class DesktopRectangle;
}  // namespace fw

class wndSwitch : public windowProductDemo {
 public:
  // Designed size, before the demonstration header is added.
  static constexpr int kDesignWidth = 440;
  static constexpr int kDesignHeight = 372;

  explicit wndSwitch(const fw::Ref<fw::DatabaseRow>& product);
  ~wndSwitch() override;

  KestovaSwitch* swLight() const { return swLight_; }
  KestovaSwitch* swDark() const { return swDark_; }
  KestovaSwitch* swVertical() const { return swVertical_; }
  fw::DesktopRectangle* rectDark() const { return rectDark_; }
  fw::DesktopPopupMenu* pmStyle() const { return pmStyle_; }
  fw::DesktopCheckBox* chkAnimation() const { return chkAnimation_; }
  fw::DesktopCheckBox* chkEnabled() const { return chkEnabled_; }
  fw::DesktopButton* btnToggle() const { return btnToggle_; }
  fw::DesktopListBox* lstEvents() const { return lstEvents_; }
  std::array<KestovaSwitch*, 3> Switches() const { return {swLight_, swDark_, swVertical_}; }

 private:
  KestovaSwitch* addSwitch(const QString& name, int left, int top, int width, int height,
                           KestovaSwitch::Styles style);

  KestovaSwitch* swLight_ = nullptr;
  KestovaSwitch* swDark_ = nullptr;
  KestovaSwitch* swVertical_ = nullptr;
  fw::DesktopRectangle* rectDark_ = nullptr;
  fw::DesktopPopupMenu* pmStyle_ = nullptr;
  fw::DesktopCheckBox* chkAnimation_ = nullptr;
  fw::DesktopCheckBox* chkEnabled_ = nullptr;
  fw::DesktopButton* btnToggle_ = nullptr;
  fw::DesktopListBox* lstEvents_ = nullptr;
};
