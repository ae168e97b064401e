#pragma once
// The demonstration window of the web calendar: the calendar filling most of
// the window, a settings bar above it (language, view, first day, theme,
// holiday feed, "Remove All", "Add 1000", loader Show and Hide), a list at
// the right whose row "Some Meeting" drags onto the calendar as a new event,
// and a log of the calendar's events across the bottom (newest on top, one
// row per detail, the event's name beside its last detail).
//
// At opening the calendar gets 21 random sample events and a daily
// "Daily Event", a Monday-to-Friday rule with the weekends (and 27 April
// 2022) disabled, and week numbers. Selecting a span opens a modal
// wndAddEvent for it; clicking or double-clicking an event opens a dialog of
// its own for that event.
//
// The holiday feed needs both deployment settings (AppSettings); without
// them "Google Cal" adds nothing. The theme sheet is the bundled jQuery UI
// "blitzer" sheet unless a setting names an https one.

#include "app/shell/windowProductDemo.h"
#include "framework/core/Color.h"
#include "webcontrols/calendar/KestovaCalendar.h"

#include <QPointer>
#include <QString>
#include <QStringList>

namespace fw {
class DesktopButton;
class DesktopCheckBox;
class DesktopLabel;
class DesktopListBox;
class DesktopPopupMenu;
class Graphics;
}  // namespace fw

class wndCalendar : public windowProductDemo {
 public:
  static constexpr int kDesignWidth = 1080;
  static constexpr int kDesignHeight = 516;

  explicit wndCalendar(const fw::Ref<fw::DatabaseRow>& product);
  ~wndCalendar() override;

  // The controls, by name; NilObjectException once the window is gone.
  KestovaCalendar* kcMain() const;
  fw::DesktopPopupMenu* pmLang() const;
  fw::DesktopListBox* lbEvents() const;
  fw::DesktopPopupMenu* pmView() const;
  fw::DesktopCheckBox* chkTheme() const;
  fw::DesktopButton* btnGCal() const;
  fw::DesktopButton* btnLoaderHide() const;
  fw::DesktopLabel* lblLoader() const;
  fw::DesktopButton* btnLoaderShow() const;
  fw::DesktopPopupMenu* pmFirstDay() const;
  fw::DesktopLabel* lblLoader1() const;
  fw::DesktopLabel* lblLoader2() const;
  fw::DesktopLabel* lblLoader3() const;
  fw::DesktopListBox* ListBox1() const;

  // One log entry: a row per detail inserted at the top, the name in the
  // first column of the last one (its own row when there are no details).
  void LogEvent(const QString& name, const QStringList& details = {});

  // Whether the event is still on the calendar: listed among its events and
  // not taken off the page by "Remove All" after the moment given by
  // RemoveAllCount() (a dialog keeps that count from its opening).
  bool ShowsEvent(const KestovaCalendar::EventRef& event, int64_t removeAllCount) const;
  int64_t RemoveAllCount() const { return removeAllCount_; }

  // The theme sheet the Theme box loads: the https address of the setting,
  // else the bundled "blitzer" sheet with its pictures, as a data address.
  static QString ThemeAddress();

 private:
  void createControls();

  void kcMainSelected(const fw::Ref<fw::DateTime>& start, const fw::Ref<fw::DateTime>& end);
  void kcMainEventClick(const KestovaCalendar::EventRef& event);
  void kcMainLanguagesLoaded();
  void kcMainDayClick(const fw::Ref<fw::DateTime>& day, KestovaCalendar::Views view);
  void kcMainEventMouseOut(const KestovaCalendar::EventRef& event);
  void kcMainEventMouseOver(const KestovaCalendar::EventRef& event);
  void kcMainDeselected();
  void kcMainViewChanged();
  void kcMainEventChanged(const KestovaCalendar::EventRef& event);
  void kcMainOpening();
  void kcMainEventDoubleClick(const KestovaCalendar::EventRef& event);
  void kcMainEventDropped(const KestovaCalendar::EventRef& event);
  void pmLangSelectionChanged();
  bool lbEventsPaintCellBackground(fw::Graphics& g, int64_t row, int column);
  void pmViewSelectionChanged();
  void chkThemeValueChanged();
  void btnGCalPressed();
  void btnRemAllPressed();
  void btnAddPressed();
  void btnLoaderHidePressed();
  void btnLoaderShowPressed();
  void pmFirstDaySelectionChanged();
  void listBox1Opening();
  bool listBox1MouseDown(double x, double y);
  void listBox1MouseDrag(double x, double y);

  fw::DesktopButton* btnRemAll() const;
  fw::DesktopButton* btnAdd() const;
  // count + 1 random sample events, added under one lock.
  void AddRows(int count);
  fw::Color RandomColor() const;
  QString currentView() const;


  int64_t removeAllCount_ = 0;
};
