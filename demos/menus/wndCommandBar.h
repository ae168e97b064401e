#pragma once
// The demonstration window of the command bar: a vertical bar down the left
// edge holding five icon buttons (the first with a menu of its own), three
// spacers (flexible, 5 % of the bar's height, 10 points) and the bar's own
// menu; right of it the "Selection Type" pop-up that switches the bar's Mode
// and a two-column log of the bar's events, each inserted at the top above
// the list's first row, "Method" | "Parameters", which so stays the last.
//
// Hiding or showing a button from the bar's contextual menu hides or shows
// the spacer right after it too.

#include "app/shell/windowProductDemo.h"
#include "controls/commandbar/KestovaCommandBar.h"

#include <QPointer>
#include <QString>

namespace fw {
class DesktopLabel;
class DesktopListBox;
class DesktopPopupMenu;
}  // namespace fw

class wndCommandBar : public windowProductDemo {
 public:
  // Designed size, before the demonstration header is added.
  static constexpr int kDesignWidth = 600;
  static constexpr int kDesignHeight = 400;

  explicit wndCommandBar(const fw::Ref<fw::DatabaseRow>& product);
  ~wndCommandBar() override;

  KestovaCommandBar* demoBar() const { return demoBar_; }
  fw::DesktopPopupMenu* menuSelection() const { return menuSelection_; }
  fw::DesktopLabel* Label1() const { return label1_; }
  fw::DesktopListBox* listEvents() const { return listEvents_; }

  // A row at the top of the log: the name after its last "." (all of it
  // without one), then the details.
  void addEvent(const QString& name, const QString& details);

 private:
  using ButtonRef = KestovaCommandBar::ButtonRef;
  using MenuRef = fw::Ref<fw::DesktopMenuItem>;

  void demoBarOpening();
  void demoBarButtonVisibilityChanged(const ButtonRef& button);
  void demoBarButtonMenuPressed(const ButtonRef& button, const MenuRef& item);
  void demoBarButtonMouseEnter(const ButtonRef& button);
  void demoBarButtonMouseExit(const ButtonRef& button);
  void demoBarButtonPressed(const ButtonRef& button);
  void demoBarMenuPressed(const MenuRef& item);
  void demoBarSelectionChanged();
  void menuSelectionSelectionChanged();

  QPointer<KestovaCommandBar> demoBar_;
  QPointer<fw::DesktopPopupMenu> menuSelection_;
  QPointer<fw::DesktopLabel> label1_;
  QPointer<fw::DesktopListBox> listEvents_;
};
