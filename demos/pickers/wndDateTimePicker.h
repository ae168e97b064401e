#pragma once
// The demonstration window of the date-time picker: four live pickers, each
// set up for another way of picking (the time on a 24-hour face, several
// dates of a month, the months of a year, the years of a decade), and the
// picker's drop-down button. Above the first picker stand three option
// boxes and the selection-type menu; below it a tab panel holds the event
// log ("Events") and the appearance settings ("Header", "Border", "Days").
// The first day of the week reaches all four pickers; every other setting,
// and the three boxes, the first picker only.
//
// The settings start from their own designed values, not from the picker's:
// "Show Nav" is clear while the navigation shows, and the size fields read
// "0" and "5" while the first picker has 12 and 0. Only the six swatches take
// the first picker's colours when they open. The log grows without bound,
// newest on top, above its designed first row "Event" | "Data".

#include "app/shell/windowProductDemo.h"
#include "framework/core/Color.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <optional>

class KestovaColorPicker;
class KestovaDateTimePicker;
class KestovaDateTimePickerButton;
class KestovaPopupMenu;

namespace fw {
class DesktopCheckBox;
class DesktopLabel;
class DesktopListBox;
class DesktopPopupMenu;
class DesktopTabPanel;
class DesktopTextField;
class DesktopUIControl;
}  // namespace fw

class wndDateTimePicker : public windowProductDemo {
 public:
  // Designed size, before the demonstration header is added.
  static constexpr int kDesignWidth = 661;
  static constexpr int kDesignHeight = 654;
  // The largest border or font size a size field passes on: beyond it the
  // picker's views turn inside out and its fonts grow past any screen.
  static constexpr int64_t kMaxTypedSize = 200;
  // The pages of TabPanel1.
  enum Pages { kEvents = 0, kHeader = 1, kBorder = 2, kDays = 3 };

  explicit wndDateTimePicker(const fw::Ref<fw::DatabaseRow>& product);
  ~wndDateTimePicker() override;

  // A size field's text as the number it stands for: nullopt for a text
  // that is no number (empty, "abc"), otherwise truncated toward zero.
  static std::optional<int64_t> SizeFieldValue(const QString& text);
  // The log's text of a time: 12-hour, hour unpadded, hour 0 as "0".
  static QString TimeText(int64_t hour, int64_t minute);

  fw::DesktopTabPanel* TabPanel1() const { return tabPanel1_; }
  fw::DesktopTextField* fldHeaderRadius() const { return fldHeaderRadius_; }
  KestovaColorPicker* cpHeaderBG() const { return cpHeaderBG_; }
  KestovaColorPicker* cpHeaderText() const { return cpHeaderText_; }
  fw::DesktopCheckBox* chkHeaderItalic() const { return chkHeaderItalic_; }
  fw::DesktopCheckBox* chkHeaderBold() const { return chkHeaderBold_; }
  fw::DesktopCheckBox* chkHeaderUnderline() const { return chkHeaderUnderline_; }
  KestovaColorPicker* cpCurrentDateBG() const { return cpCurrentDateBG_; }
  fw::DesktopTextField* fldHeaderSize() const { return fldHeaderSize_; }
  fw::DesktopPopupMenu* pmHeaderFont2() const { return pmHeaderFont2_; }
  fw::DesktopPopupMenu* pmHeaderFont() const { return pmHeaderFont_; }
  fw::DesktopListBox* lstEvents() const { return lstEvents_; }
  fw::DesktopTextField* fldDaysSize() const { return fldDaysSize_; }
  fw::DesktopPopupMenu* pmDaysFont() const { return pmDaysFont_; }
  fw::DesktopCheckBox* chkDaysUnderline() const { return chkDaysUnderline_; }
  fw::DesktopCheckBox* chkDaysItalic() const { return chkDaysItalic_; }
  fw::DesktopCheckBox* chkDaysBold() const { return chkDaysBold_; }
  KestovaColorPicker* cpDaysText() const { return cpDaysText_; }
  KestovaColorPicker* cpSelectedDateBG() const { return cpSelectedDateBG_; }
  KestovaColorPicker* cpSelectedDateText() const { return cpSelectedDateText_; }
  fw::DesktopTextField* fldBorderSize() const { return fldBorderSize_; }
  fw::DesktopLabel* Label1() const { return label1_; }
  KestovaPopupMenu* KestovaPopupMenu1() const { return kestovaPopupMenu1_; }
  fw::DesktopPopupMenu* PopupMenu1() const { return popupMenu1_; }
  KestovaDateTimePicker* KestovaDateTimePicker1() const { return picker1_; }
  KestovaDateTimePickerButton* ktdpButton() const { return ktdpButton_; }
  KestovaDateTimePicker* KestovaDateTimePicker3() const { return picker3_; }
  KestovaDateTimePicker* KestovaDateTimePicker4() const { return picker4_; }
  KestovaDateTimePicker* KestovaDateTimePicker2() const { return picker2_; }
  fw::DesktopCheckBox* Checkbox1() const { return checkbox1_; }
  fw::DesktopCheckBox* Checkbox2() const { return checkbox2_; }
  fw::DesktopCheckBox* Checkbox3() const { return checkbox3_; }

 protected:
  void onDemoOpening() override;
  // Puts a row on top of the log: the event's name, then its details.
  void LogEvent(const QString& eventName, const QString& details);

 private:
  void _CreateControls0();
  void _CreateControls1();
  // Places the control on a page of TabPanel1, from window coordinates.
  void addToPage(int page, fw::DesktopUIControl* control);
  fw::DesktopLabel* addLabel(int page, const QString& name, const QString& text, int left, int top);
  fw::DesktopTextField* addSizeField(int page, const QString& name, const QString& text, int left, int top,
                                     int width, bool wholeNumberFormat);
  KestovaColorPicker* addSwatch(int page, const QString& name, int left, int top);
  fw::DesktopCheckBox* addStyleBox(int page, const QString& name, const QString& caption, int left, int top,
                                   char style);
  fw::DesktopPopupMenu* addFontMenu(int page, const QString& name, int left, int top);
  KestovaDateTimePicker* addPicker(const QString& name, int left, int top, int width, int height, bool lockBottom);
  fw::DesktopCheckBox* addOptionBox(const QString& name, const QString& caption, int left, int top, int width);

  // Wiring: a size field to one integer property of the first picker, a
  // swatch to one of its colours (both ways), a box to one Boolean.
  void wireSizeField(fw::DesktopTextField* field, void (KestovaDateTimePicker::*set)(int64_t), bool capped);
  void wireSwatch(KestovaColorPicker* swatch, fw::Color (KestovaDateTimePicker::*get)() const,
                  void (KestovaDateTimePicker::*set)(fw::Color));
  void wireBox(fw::DesktopCheckBox* box, void (KestovaDateTimePicker::*set)(bool));
  // The picker events that the log shows. logSelection lists the selected
  // dates when `dates` is set, otherwise the picker's view date.
  void logDateEvents(KestovaDateTimePicker* picker);
  void logMonthClick(KestovaDateTimePicker* picker);
  void logYearClick(KestovaDateTimePicker* picker);
  void logSelection(KestovaDateTimePicker* picker, bool dates);

  void kestovaPopupMenu1Change();
  void popupMenu1SelectionChanged();

  QPointer<fw::DesktopTabPanel> tabPanel1_;
  QPointer<fw::DesktopTextField> fldHeaderRadius_;
  QPointer<KestovaColorPicker> cpHeaderBG_;
  QPointer<KestovaColorPicker> cpHeaderText_;
  QPointer<fw::DesktopCheckBox> chkHeaderItalic_;
  QPointer<fw::DesktopCheckBox> chkHeaderBold_;
  QPointer<fw::DesktopCheckBox> chkHeaderUnderline_;
  QPointer<KestovaColorPicker> cpCurrentDateBG_;
  QPointer<fw::DesktopTextField> fldHeaderSize_;
  QPointer<fw::DesktopPopupMenu> pmHeaderFont2_;
  QPointer<fw::DesktopPopupMenu> pmHeaderFont_;
  QPointer<fw::DesktopListBox> lstEvents_;
  QPointer<fw::DesktopTextField> fldDaysSize_;
  QPointer<fw::DesktopPopupMenu> pmDaysFont_;
  QPointer<fw::DesktopCheckBox> chkDaysUnderline_;
  QPointer<fw::DesktopCheckBox> chkDaysItalic_;
  QPointer<fw::DesktopCheckBox> chkDaysBold_;
  QPointer<KestovaColorPicker> cpDaysText_;
  QPointer<KestovaColorPicker> cpSelectedDateBG_;
  QPointer<KestovaColorPicker> cpSelectedDateText_;
  QPointer<fw::DesktopTextField> fldBorderSize_;
  QPointer<fw::DesktopLabel> label1_;
  QPointer<KestovaPopupMenu> kestovaPopupMenu1_;
  QPointer<fw::DesktopPopupMenu> popupMenu1_;
  QPointer<KestovaDateTimePicker> picker1_;
  QPointer<KestovaDateTimePickerButton> ktdpButton_;
  QPointer<KestovaDateTimePicker> picker3_;
  QPointer<KestovaDateTimePicker> picker4_;
  QPointer<KestovaDateTimePicker> picker2_;
  QPointer<fw::DesktopCheckBox> checkbox1_;
  QPointer<fw::DesktopCheckBox> checkbox2_;
  QPointer<fw::DesktopCheckBox> checkbox3_;
};
