#pragma once
// The demonstration window of the segmented button: four of them.
// segSizes, across the window, gets its nine segments (clothing sizes, "M"
// selected) when it opens; segTools holds two segments with an icon and a
// caption and one with an icon only, each with a tooltip, several selected
// at once; segZoom's "+" and "-" act as push buttons; segSort's one segment
// opens a menu. "AutoWidth" fits segSizes to its segments and, cleared,
// gives it back the window's width less its margins; the menu sets its
// selection type; "Bold" applies to all four. Every event of the four goes
// into the event log, newest on top.
//
// The design is applied before any handler is attached; the first rows of
// the log are those the user's pointer causes.

#include "app/shell/windowProductDemo.h"

#include <QString>

#include <array>

class KestovaSegButton;

namespace fw {
class DesktopCheckBox;
class DesktopListBox;
class DesktopPopupMenu;
}  // namespace fw

class wndSegButton : public windowProductDemo {
 public:
  // Designed size, before the demonstration header is added.
  static constexpr int kDesignWidth = 411;
  static constexpr int kDesignHeight = 400;
  // segSizes' left edge, also its right margin.
  static constexpr int kMargin = 20;

  explicit wndSegButton(const fw::Ref<fw::DatabaseRow>& product);
  ~wndSegButton() override;

  KestovaSegButton* segSizes() const { return segSizes_; }
  KestovaSegButton* segTools() const { return segTools_; }
  KestovaSegButton* segZoom() const { return segZoom_; }
  KestovaSegButton* segSort() const { return segSort_; }
  fw::DesktopCheckBox* chkAutoWidth() const { return chkAutoWidth_; }
  fw::DesktopPopupMenu* pmSelectionType() const { return pmSelectionType_; }
  fw::DesktopCheckBox* chkBold() const { return chkBold_; }
  fw::DesktopListBox* lstEvents() const { return lstEvents_; }
  std::array<KestovaSegButton*, 4> Buttons() const { return {segSizes_, segTools_, segZoom_, segSort_}; }

 private:
  KestovaSegButton* addButton(const QString& name, int left, int top, int width, const QString& segments);
  void addSizes();
  void addTools();
  void attachLog(KestovaSegButton* button);
  void log(const KestovaSegButton* button, const QString& text);

  KestovaSegButton* segSizes_ = nullptr;
  KestovaSegButton* segTools_ = nullptr;
  KestovaSegButton* segZoom_ = nullptr;
  KestovaSegButton* segSort_ = nullptr;
  fw::DesktopCheckBox* chkAutoWidth_ = nullptr;
  fw::DesktopPopupMenu* pmSelectionType_ = nullptr;
  fw::DesktopCheckBox* chkBold_ = nullptr;
  fw::DesktopListBox* lstEvents_ = nullptr;
};
