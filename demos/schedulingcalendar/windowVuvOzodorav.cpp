/*
 * Lays out a calendar with a row of controls above it and an event list below, and connects the
 * controls' events to the window's own methods. The constructor applies the window's design and
 * then calls createControls, which builds the controls in tab order. Small helpers give the
 * controls of the top row their shared position and starting state. Handlers are attached only
 * after that, and each passes its control on to the method it calls.
 */
#include "demos/schedulingcalendar/windowVuvOzodorav.h"

#include "demos/shared/DemoWindowDesign.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/Place.h"

using fw::Locks;
using Views = KestovaVuvOzodorav::CalendarViews;

namespace {

constexpr Locks kLeftTop = Locks::Left | Locks::Top;
// For the two controls at the right end of the top row, which follow the window's right edge when
// its width changes. The others keep their distance from the left.
constexpr Locks kTopRight = Locks::Top | Locks::Right;

// Top and height are fixed at 20, as in the two helpers below, so that the top row stays level.
// The box is returned without being added to the window; the caller does that and attaches the
// handler.
fw::DesktopCheckBox* checkBox(const QString& name, const QString& caption, int left, int width, bool checked,
                              const QString& tooltip, int tabIndex) {
  auto* box = fw::Place(new fw::DesktopCheckBox(caption), name, left, 20, width, 20, kLeftTop);
  box->Value(checked);
  box->Tooltip(tooltip);
  box->TabIndex(tabIndex);
  return box;
}

// The rows go in before row 0 is selected, so the list passed in must not be empty. The caller
// attaches its handler to the returned menu, after this first selection has been made.
fw::DesktopPopupMenu* popupMenu(const QString& name, int left, int width, Locks locks, const QStringList& rows,
                                int tabIndex) {
  auto* menu = fw::Place(new fw::DesktopPopupMenu, name, left, 20, width, 20, locks);
  menu->AddAllRows(rows);
  menu->SelectedRowIndex(0);
  menu->TabIndex(tabIndex);
  return menu;
}

// Both flags are cleared so that neither button becomes the window's default or cancel button;
// they act only when pressed themselves.
fw::DesktopButton* pushButton(const QString& name, const QString& caption, int left, int width, Locks locks,
                              int tabIndex) {
  auto* button = fw::Place(new fw::DesktopButton(caption), name, left, 20, width, 20, locks);
  button->Default(false);
  button->Cancel(false);
  button->TabIndex(tabIndex);
  return button;
}

}  // namespace

windowVuvOzodorav::windowVuvOzodorav(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(255, 255, 255)));
  // Only width and height are named here; the other fields of the design keep the defaults of
  // their type.
  ApplyWindowDesign(*this, {.width = kDesignWidth, .height = kDesignHeight});
  FullScreen(false);
  HasBackgroundColor(false);
  createControls();
}

windowVuvOzodorav::~windowVuvOzodorav() = default;

KestovaVuvOzodorav* windowVuvOzodorav::calendar() const { return calendar_; }
fw::DesktopPopupMenu* windowVuvOzodorav::menuView() const { return menuView_; }
fw::DesktopCheckBox* windowVuvOzodorav::checkEnabled() const { return checkEnabled_; }
fw::DesktopCheckBox* windowVuvOzodorav::checkRestrictView() const { return checkRestrictView_; }
fw::DesktopCheckBox* windowVuvOzodorav::checkBackgroundEvents() const { return checkBackgroundEvents_; }
fw::DesktopButton* windowVuvOzodorav::buttonRandomize() const { return buttonRandomize_; }
fw::DesktopListBox* windowVuvOzodorav::listEvents() const { return listEvents_; }
fw::DesktopPopupMenu* windowVuvOzodorav::menuFirstDayOfWeek() const { return menuFirstDayOfWeek_; }
fw::DesktopButton* windowVuvOzodorav::buttonPrint() const { return buttonPrint_; }

// Each control gets its design values before its handlers are attached, so
// the menus' first rows and the checked "Enabled" reach no handler.
void windowVuvOzodorav::createControls() {
  calendar_ = new KestovaVuvOzodorav;
  // Unlike the other controls, the calendar does not go through fw::Place. It is named and added
  // here, and gets its position, size and locks from designCalendar.
  calendar_->Name(QStringLiteral("calendar"));
  AddControl(calendar_);
  designCalendar(*calendar_);
  KestovaVuvOzodorav* cal = calendar_;
  cal->Opening = [this, cal] { calendarOpening(cal); };
  // Attached after designCalendar, so the setters called there do not run these handlers.
  attachCalendarHandlers(cal);

  // The first row, "Month", matches the view that designCalendar sets. As the first selection
  // reaches no handler, nothing else brings the two into line: a different starting view must be
  // changed in both places.
  menuView_ = popupMenu(QStringLiteral("menuView"), 681, 131, kTopRight,
                        {QStringLiteral("Month"), QStringLiteral("MonthList"), QStringLiteral("WeekAgenda"),
                         QStringLiteral("WeekBasic"), QStringLiteral("WeekList"), QStringLiteral("DayAgenda"),
                         QStringLiteral("DayBasic"), QStringLiteral("DayList"), QStringLiteral("YearList")},
                        1);
  AddControl(menuView_);
  // The handler captures the plain pointer by value, taken when the handler is created, so
  // menuView_ must already be assigned. The same holds for the handlers below.
  menuView_->SelectionChanged = [this, m = menuView_.data()](const fw::Ref<fw::DesktopMenuItem>& item) {
    menuViewSelectionChanged(m, item);
  };

  // Starts checked to agree with Enabled(true) in designCalendar; its handler is not run for the
  // starting state.
  checkEnabled_ = checkBox(QStringLiteral("checkEnabled"), QStringLiteral("Enabled"), 20, 100, true, QString(), 2);
  AddControl(checkEnabled_);
  checkEnabled_->ValueChanged = [this, b = checkEnabled_.data()] { checkEnabledValueChanged(b); };

  checkRestrictView_ = checkBox(QStringLiteral("checkRestrictView"), QStringLiteral("Restrict View"), 130, 120, false,
                                QStringLiteral("Limit navigation to the displayed month"), 3);
  AddControl(checkRestrictView_);
  checkRestrictView_->ValueChanged = [this, b = checkRestrictView_.data()] { checkRestrictViewValueChanged(b); };

  checkBackgroundEvents_ = checkBox(QStringLiteral("checkBackgroundEvents"), QStringLiteral("Background Events"), 260,
                                    150, false, QStringLiteral("Show the background-event samples"), 4);
  AddControl(checkBackgroundEvents_);
  checkBackgroundEvents_->ValueChanged = [this, b = checkBackgroundEvents_.data()] {
    checkBackgroundEventsValueChanged(b);
  };

  // The top row is packed closely. The last check box ends at 260 + 150 = 410, this button runs
  // from 422 to 534, the first-day menu from 546 to 669, the view menu from 681 to 812 and the
  // print button from 824 to 904. A wider control needs its neighbours moved.
  buttonRandomize_ = pushButton(QStringLiteral("buttonRandomize"), QStringLiteral("Randomize"), 422, 112, kLeftTop, 5);
  AddControl(buttonRandomize_);
  buttonRandomize_->Pressed = [this, b = buttonRandomize_.data()] { buttonRandomizePressed(b); };

  // Lines up with the calendar: the same left edge and width, and a top of 509, which is 12 below
  // the calendar's lower edge at 52 + 445 = 497. Without a top lock the list keeps its height of
  // 107 and moves with the window's lower edge, while the calendar takes up the change.
  listEvents_ = fw::Place(new fw::DesktopListBox, QStringLiteral("listEvents"), 20, 509, 890, 107,
                          Locks::Left | Locks::Right | Locks::Bottom);
  fw::DesktopListBox* list = listEvents_;
  list->AllowAutoHideScrollbars(true);
  list->AllowExpandableRows(false);
  list->AllowFocusRing(true);
  list->AllowResizableColumns(false);
  list->AllowRowDragging(false);
  list->AllowRowReordering(false);
  list->ColumnCount(2);
  // One entry for each of the two columns, separated by the comma; the second is left empty.
  list->ColumnWidths(QStringLiteral("200,"));
  list->DefaultRowHeight(-1);
  list->DropIndicatorVisible(false);
  list->GridLineStyle(fw::DesktopListBox::GridLineStyles::Default);  // no grid lines
  list->HasBorder(true);
  list->HasHeader(true);
  list->HasHorizontalScrollbar(false);
  list->HasVerticalScrollbar(true);
  list->HeadingIndex(-1);
  // The tab separates the texts of the two columns, so their number must agree with ColumnCount
  // above.
  list->InitialValue(QStringLiteral("Source\tData"));
  list->RequiresSelection(false);
  list->RowSelectionType(fw::DesktopListBox::RowSelectionTypes::Single);
  // Tab order follows creation, not position: the calendar is 0, then the view menu far to the
  // right is 1, the check boxes are 2 to 4 and "Randomize" is 5. The list comes before the
  // first-day menu and "Print", although both stand above it.
  list->TabIndex(6);
  AddControl(listEvents_);

  // The digit at the start of each row equals its row number, so "2 - Monday" is row 2. Row 0,
  // "Auto", agrees with FirstDayOfWeek(0) in designCalendar. Keep the rows in this order, so that
  // the digits stay true.
  menuFirstDayOfWeek_ =
      popupMenu(QStringLiteral("menuFirstDayOfWeek"), 546, 123, kLeftTop,
                {QStringLiteral("0 - Auto"), QStringLiteral("1 - Sunday"), QStringLiteral("2 - Monday"),
                 QStringLiteral("3 - Tuesday"), QStringLiteral("4 - Wednesday"), QStringLiteral("5 - Thursday"),
                 QStringLiteral("6 - Friday"), QStringLiteral("7 - Saturday")},
                7);
  AddControl(menuFirstDayOfWeek_);
  menuFirstDayOfWeek_->SelectionChanged = [this,
                                           m = menuFirstDayOfWeek_.data()](const fw::Ref<fw::DesktopMenuItem>& item) {
    menuFirstDayOfWeekSelectionChanged(m, item);
  };

  buttonPrint_ = pushButton(QStringLiteral("buttonPrint"), QStringLiteral("Print"), 824, 80, kTopRight, 8);
  AddControl(buttonPrint_);
  buttonPrint_->Pressed = [this, b = buttonPrint_.data()] { buttonPrintPressed(b); };
}

// The calendar's design values, each through its setter in this order (the
// setters' side effects depend on what was set before them).
void windowVuvOzodorav::designCalendar(KestovaVuvOzodorav& cal) {
  cal.Enabled(true);
  cal.Visible(true);
  cal.AllowFocus(true);
  cal.AllowFocusRing(true);
  cal.AllowTabs(false);
  cal.BackgroundEventCollisionBehavior(KestovaVuvOzodorav::BackgroundEventCollisionBehaviors::Overlay);
  cal.DayOfYearVisible(false);
  cal.FirstDayOfWeek(0);  // the locale's first day
  cal.HasBorder(false);
  cal.HeaderHeight(40.0);
  cal.Height(445);
  cal.HighContrastEnabled(false);
  cal.Left(20);
  // Locked on all four sides, the calendar grows and shrinks with the window, while the controls
  // above and the list below keep their heights.
  cal.LockBottom(true);
  cal.LockLeft(true);
  cal.LockRight(true);
  cal.LockTop(true);
  cal.MonthDayHeight(96.0);
  cal.MultipleEventSelectionEnabled(true);
  cal.NavigationButtonsVisible(true);
  // A single angle mark pointing right; the previous button has its mirror image. Written as an
  // escape, it keeps the source in plain ASCII.
  cal.NextButtonCaption(QStringLiteral("\u203A"));
  cal.NextButtonTooltip(QStringLiteral("Next period"));
  cal.PopoverCloseButtonTooltip(QStringLiteral("Close"));
  cal.PreviousButtonCaption(QStringLiteral("\u2039"));
  cal.PreviousButtonTooltip(QStringLiteral("Previous period"));
  cal.TabIndex(0);
  cal.AllowTabStop(true);
  cal.TimeMarkerVisible(true);
  cal.TimeSlotHeight(40.0);
  cal.TodayButtonCaption(QString());  // the header shows "Today"
  cal.TodayButtonTooltip(QStringLiteral("Show today"));
  cal.TodayButtonVisible(true);
  cal.Tooltip(QString());
  cal.Top(52);
  cal.Transparent(false);
  // The agenda views carry the short captions "Day" and "Week"; the basic and list views of the
  // same periods spell out their kind, so that the buttons can be told apart.
  cal.ViewButtonDayAgendaCaption(QStringLiteral("Day"));
  cal.ViewButtonDayAgendaTooltip(QStringLiteral("Show day agenda"));
  cal.ViewButtonDayBasicCaption(QStringLiteral("Day Basic"));
  cal.ViewButtonDayBasicTooltip(QStringLiteral("Show day basic view"));
  cal.ViewButtonDayListCaption(QStringLiteral("Day List"));
  cal.ViewButtonDayListTooltip(QStringLiteral("Show day list"));
  cal.ViewButtonMonthCaption(QStringLiteral("Month"));
  cal.ViewButtonMonthListCaption(QStringLiteral("Month List"));
  cal.ViewButtonMonthListTooltip(QStringLiteral("Show month list"));
  cal.ViewButtonMonthTooltip(QStringLiteral("Show month view"));
  cal.ViewButtonWeekAgendaCaption(QStringLiteral("Week"));
  cal.ViewButtonWeekAgendaTooltip(QStringLiteral("Show week agenda"));
  cal.ViewButtonWeekBasicCaption(QStringLiteral("Week Basic"));
  cal.ViewButtonWeekBasicTooltip(QStringLiteral("Show week basic view"));
  cal.ViewButtonWeekListCaption(QStringLiteral("Week List"));
  cal.ViewButtonWeekListTooltip(QStringLiteral("Show week list"));
  cal.ViewButtonYearListCaption(QStringLiteral("Year List"));
  cal.ViewButtonYearListTooltip(QStringLiteral("Show year list"));
  // Must agree with the first row of the view menu, which is selected without telling the
  // calendar.
  cal.ViewMode(Views::Month);
  cal.WeekNumberHeaderCaption(QStringLiteral("Wk"));
  // The column starts hidden; its heading is set all the same, so it is in place if the column is
  // shown later.
  cal.WeekNumberVisible(false);
  // Completes the frame begun with Height, Left and Top: the calendar spans 20 to 910 across and
  // 52 to 497 down. The event list repeats the left edge and width, so change them together.
  cal.Width(890);
}
