#pragma once
// The demonstration window of the timeline: the timeline filling the left,
// its event log below it (newest row on top, above the list's initial
// "Event" | "Parameters" line) and at the right a four-tab settings panel,
// one row a timeline property: a caption of the label set propertyLabel and
// one control that copies its value into that property at each change.
//
// The settings controls start from their own design values, not from the
// timeline's: the check boxes all start clear although most of their
// properties start True, so the first click sets True again. Every change
// rebuilds the page timeline, also for an unchanged value.
//
// At opening the timeline gets 20 groups of four items (range, background,
// point, box) and two time bars, all at random dates within 3 days 11 hours
// of the moment of opening (RandomDate).

#include "app/shell/windowProductDemo.h"
#include "framework/core/Variant.h"
#include "framework/ui/ControlSet.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/values/Date.h"
#include "webcontrols/timeline/KestovaTimeline.h"

#include <QString>

#include <initializer_list>
#include <vector>

namespace fw {
class DesktopCheckBox;
class DesktopListBox;
class DesktopPopupMenu;
class DesktopTabPanel;
class DesktopTextArea;
class DesktopTextField;
}  // namespace fw

class wndTimeline : public windowProductDemo {
 public:
  static constexpr int kDesignWidth = 1160;
  static constexpr int kDesignHeight = 700;

  // The caption of a settings row: a label of the set "propertyLabel".
  class propertyLabel : public fw::DesktopLabel {
   public:
    // A further caption made at run time: the first caption as designed
    // (black "Alignment" at the head of the "Appearance" page, its place
    // and size) with the lowest index the window's set leaves free, on that
    // page. NilObjectException without a window.
    explicit propertyLabel(wndTimeline* window);
    explicit propertyLabel(int index) { Index(index); }
  };

  explicit wndTimeline(const fw::Ref<fw::DatabaseRow>& product);
  ~wndTimeline() override;

  // The timeline's design style sheet, also the style area's first text.
  static const QString& DesignStyleSheet();

  // The controls, by name (the captions by index); NilObjectException once
  // the window is gone or for an index without a caption.
  KestovaTimeline* kwtDemo() const;
  fw::DesktopListBox* lstEvents() const;
  fw::DesktopTabPanel* TabPanel1() const;
  fw::DesktopLabel* propertyLabel(int index) const;
  fw::DesktopPopupMenu* pmAlign() const;
  fw::DesktopPopupMenu* pmLocale() const;
  fw::DesktopPopupMenu* pmHeightMode() const;
  fw::DesktopTextField* fldMarginAxis() const;
  fw::DesktopTextField* fldMarginItemH() const;
  fw::DesktopTextField* fldMarginItemV() const;
  fw::DesktopPopupMenu* pmOrientationAxis() const;
  fw::DesktopPopupMenu* pmOrientationItem() const;
  fw::DesktopCheckBox* chkCurrentTime() const;
  fw::DesktopCheckBox* chkHelpTags() const;
  fw::DesktopCheckBox* chkMajorLabels() const;
  fw::DesktopCheckBox* chkMinorLabels() const;
  fw::DesktopTextArea* txtCustomStyle() const;
  fw::DesktopCheckBox* chkRollingMode() const;
  fw::DesktopTextField* fldRollingModeOffset() const;
  fw::DesktopPopupMenu* pmTimeAxisScale() const;
  fw::DesktopTextField* fldTimeAxisStep() const;
  fw::DesktopCheckBox* chkOverrideItemEdit() const;
  fw::DesktopCheckBox* chkCanAddItem() const;
  fw::DesktopCheckBox* chkCanRemItem() const;
  fw::DesktopCheckBox* chkCanChangeItemGroup() const;
  fw::DesktopCheckBox* chkCanChangeItemTime() const;
  fw::DesktopCheckBox* chkCanOrderGroups() const;
  fw::DesktopCheckBox* chkCanRemoveGroups() const;
  fw::DesktopCheckBox* chkCanMove() const;
  fw::DesktopCheckBox* chkCanSelect() const;
  fw::DesktopCheckBox* chkCanMultiselect() const;
  fw::DesktopCheckBox* chkCanMultiselectGroup() const;
  fw::DesktopCheckBox* chkCanZoom() const;
  fw::DesktopCheckBox* chkCanZoomMouse() const;

  // One row at the top of lstEvents: the name after its last "." and the
  // values with a text form joined by ", " (texts as they are, whole
  // numbers in decimal, doubles as "#0.0", Date and DateTime as
  // "YYYY-MM-DD HH:MM:SS"); Nil, Booleans, colours and other objects leave
  // no trace.
  void LogMessage(const QString& name, std::initializer_list<fw::Variant> values = {});
  void LogMessage(const QString& name, const std::vector<fw::Variant>& values);

  // A moment from now back (past) or forward by 0-3 days, 0-10 hours and
  // 0-60 minutes, drawn from a new generator at each call.
  static fw::Ref<fw::Date> RandomDate(bool past);
  // Today when it is a Monday, else the most recent Monday, at the current
  // time of day.
  static fw::Ref<fw::DateTime> getMonday();
  // From Friday to Sunday the most recent Friday, from Monday to Thursday
  // the Sunday before this week's Monday, at the current time of day.
  static fw::Ref<fw::DateTime> getFriday();

  // The text of a settings field as the whole number its property takes:
  // the number the text begins with, truncated toward zero and held within
  // the 64-bit range (0 for no number).
  static int64_t TruncatedNumber(const QString& text);

 protected:
  // The window's own opening comes first; the timeline, which the framework
  // opens before its window, is filled right after it.
  void onDemoOpening() override;

 private:
  void CreateControls();
  void createControls0();
  void createControls1();
  void createControls2();
  void makeLabel(int index, const char* text, int top, int panel, int tabIndex);
  fw::DesktopPopupMenu* makeMenu(const char* name, const QStringList& rows, int top, int panel, int tabIndex);
  fw::DesktopTextField* makeField(const char* name, const char* text, int top, int panel, int tabIndex);
  fw::DesktopCheckBox* makeBox(const char* name, int top, int panel, int tabIndex);

  void kwtDemoOpening();
  void kwtDemoAxisRightClick(const KestovaTimeline::DateRef& date, int64_t x, int64_t y);
  void kwtDemoBarMoved(const KestovaTimeline::BarRef& bar);
  void kwtDemoGroupBackgroundRightClick(const KestovaTimeline::GroupRef& group, const KestovaTimeline::DateRef& date,
                                         int64_t x, int64_t y);
  void kwtDemoGroupLabelRightClick(const KestovaTimeline::GroupRef& group, int64_t x, int64_t y);
  void kwtDemoGroupsOrderChange();
  void kwtDemoItemAction(const KestovaTimeline::ItemRef& item);
  void kwtDemoItemMoved(const KestovaTimeline::ItemRef& item);
  void kwtDemoItemRemoved(const KestovaTimeline::ItemRef& item);
  void kwtDemoItemRightClick(const KestovaTimeline::ItemRef& item, int64_t x, int64_t y);
  void kwtDemoItemSelectionChange(const std::vector<KestovaTimeline::ItemRef>& items);
  void kwtDemoRightClick(const KestovaTimeline::DateRef& date, int64_t x, int64_t y);
  void kwtDemoTimeAction(const KestovaTimeline::DateRef& date, const KestovaTimeline::GroupRef& group);
  void kwtDemoViewChanged();

  fw::ControlSet propertyLabels_{QStringLiteral("propertyLabel")};
  bool windowOpened_ = false;
  bool timelineOpened_ = false;
};
