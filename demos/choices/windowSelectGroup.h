#pragma once
// The demonstration window of the select group: two groups side by side.
// grpPlan, in the system's colours, takes one plan at a time; grpToppings,
// in dark colours of its own, takes any number of toppings. Below each a
// line shows its selection ("(None)" when empty). The menu sets the mark
// of both groups, the check box whether a press on grpPlan's chosen plan
// clears it. A contextual click on a chip offers to select or deselect it.
// Every event of both groups goes into the event log, newest on top.
//
// The handlers are attached after the design, so what the log shows first
// comes from the groups' first paint (the focus given to the first chip, the
// height fitted to the chips).

#include "app/shell/windowProductDemo.h"
#include "controls/selectgroup/KestovaSelectGroup.h"

#include <QString>

#include <array>

namespace fw {
class DesktopCheckBox;
class DesktopLabel;
class DesktopListBox;
class DesktopMenuItem;
class DesktopPopupMenu;
}  // namespace fw

class windowSelectGroup : public windowProductDemo {
 public:
  // Designed size, before the demonstration header is added.
  static constexpr int kDesignWidth = 520;
  static constexpr int kDesignHeight = 420;

  explicit windowSelectGroup(const fw::Ref<fw::DatabaseRow>& product);
  ~windowSelectGroup() override;

  KestovaSelectGroup* grpPlan() const { return grpPlan_; }
  KestovaSelectGroup* grpToppings() const { return grpToppings_; }
  fw::DesktopLabel* lblPlanSelected() const { return lblPlanSelected_; }
  fw::DesktopLabel* lblToppingsSelected() const { return lblToppingsSelected_; }
  fw::DesktopPopupMenu* pmValueType() const { return pmValueType_; }
  fw::DesktopCheckBox* chkAllowDeselect() const { return chkAllowDeselect_; }
  fw::DesktopListBox* lstEvents() const { return lstEvents_; }
  std::array<KestovaSelectGroup*, 2> Groups() const { return {grpPlan_, grpToppings_}; }

  // The captions of the group's selected chips joined by ", ", or "(None)".
  static QString SelectionText(const KestovaSelectGroup& group);

 private:
  KestovaSelectGroup* addGroup(const QString& name, int left, const QString& title, const QString& subtitle,
                               std::initializer_list<const char*> captions);
  void darkLook(KestovaSelectGroup& group);
  void attach(KestovaSelectGroup* group, fw::DesktopLabel* selection);
  void log(const KestovaSelectGroup* group, const QString& text);

  KestovaSelectGroup* grpPlan_ = nullptr;
  KestovaSelectGroup* grpToppings_ = nullptr;
  fw::DesktopLabel* lblPlanSelected_ = nullptr;
  fw::DesktopLabel* lblToppingsSelected_ = nullptr;
  fw::DesktopPopupMenu* pmValueType_ = nullptr;
  fw::DesktopCheckBox* chkAllowDeselect_ = nullptr;
  fw::DesktopListBox* lstEvents_ = nullptr;
  // The chip a contextual click came on, until its menu is answered.
  KestovaSelectGroup::Item contextItem_;
};
