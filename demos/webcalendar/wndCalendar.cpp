/*
 * Puts one KestovaCalendar in a window with a settings bar, an event log and a list to drag from.
 * createControls builds the controls and ties their events to member methods; the calendar's
 * Opening then fills it with sample events and limits. Most calendar events end as rows in the log
 * through LogEvent, and a selection or a click on an event also opens a wndAddEvent, which changes
 * the calendar itself. Such a dialog asks ShowsEvent, with the remove-all count it noted at
 * opening, whether its event is still on show.
 */
#include "demos/webcalendar/wndCalendar.h"

#include "app/shell/AppSettings.h"
#include "demos/shared/DemoWindowDesign.h"
#include "demos/shared/NamedControl.h"
#include "demos/webcalendar/wndAddEvent.h"
#include "foundation/colors/KestovaColors.h"
#include "framework/core/Exceptions.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/MessageBox.h"
#include "framework/ui/Place.h"
#include "framework/values/Date.h"
#include "framework/values/Random.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

using fw::Color;
using fw::Locks;

namespace {

// An index here is cast to KestovaCalendar::Views when the menu changes: "WeekAgenda", at index 2,
// sets Views(2). The order must therefore stay that of the enum.
const char* const kViews[] = {"Month",     "MonthList", "WeekAgenda", "WeekBasic", "WeekList",
                              "DayAgenda", "DayBasic",  "DayList",    "YearList"};
// The index goes to FirstDayOfWeek as it stands, with Sunday as 0.
const char* const kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

QString viewNumber(KestovaCalendar::Views view) { return QString::number(int64_t(view)); }

// A Nil date gives an empty text, so the log handlers can pass on what the calendar hands them
// without a test of their own.
QString sqlDate(const fw::Ref<fw::DateTime>& d) { return d ? d->SQLDate() : QString(); }
QString sqlDateTime(const fw::Ref<fw::DateTime>& d) { return d ? d->SQLDateTime() : QString(); }

// Headings stand at the top edge, 20 high, just above the bar's menus, which begin at 20 or 22.
fw::DesktopLabel* boldLabel(const QString& name, const QString& text, int left, int width, Locks locks) {
  auto* label = fw::Place(new fw::DesktopLabel(text), name, left, 0, width, 20, locks);
  label->TextColor(Color::RGB(0, 0, 0));
  label->Bold(true);
  return label;
}

// Locked to the right, so the buttons keep their distance from that edge when the window widens.
fw::DesktopButton* barButton(const QString& name, const QString& caption, int left, int top, int width) {
  return fw::Place(new fw::DesktopButton(caption), name, left, top, width, 22, Locks::Top | Locks::Right);
}

void logSettings(fw::DesktopListBox& list) {
  list.HasBorder(true);
  list.HasVerticalScrollbar(true);
  list.HasHorizontalScrollbar(false);
  list.AllowAutoHideScrollbars(true);
}

// The bundled theme sheet with its pictures written into it, so that the
// page, which may read no local file, needs nothing beside it.
QString bundledThemeSheet() {
  // The path beginning with ":/" names a Qt resource built into the program. If it cannot be
  // opened the sheet is empty, and ThemeAddress then returns an address with no rules in it.
  QFile file(QStringLiteral(":/webcalendar/blitzer/jquery-ui.min.css"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  QString sheet = QString::fromUtf8(file.readAll());
  // Compiled once and kept. It takes the name with or without double quotes, and since the name
  // may hold no slash, a match stays directly within the images folder.
  static const QRegularExpression picture(QStringLiteral("url\\(\"?images/([A-Za-z0-9_.-]+\\.png)\"?\\)"));
  QString out;
  qsizetype last = 0;
  for (auto it = picture.globalMatch(sheet); it.hasNext();) {
    const auto m = it.next();
    // Copies the text between the previous match and this one; last is where that text starts.
    // With a match from 100 to 130, the next round copies from 130.
    out += sheet.mid(last, m.capturedStart() - last);
    QFile png(QStringLiteral(":/webcalendar/blitzer/images/") + m.captured(1));
    // A picture that cannot be opened leaves its url(...) in the sheet unchanged, so the rest of
    // the theme still works.
    if (png.open(QIODevice::ReadOnly))
      out += QStringLiteral("url(data:image/png;base64,") + QString::fromLatin1(png.readAll().toBase64()) +
             QLatin1Char(')');
    else
      out += m.captured(0);
    last = m.capturedEnd();
  }
  // Adds what follows the last match, or the whole sheet when there was none, as last is then
  // still 0.
  out += sheet.mid(last);
  return out;
}

}  // namespace

QString wndCalendar::ThemeAddress() {
  const QString setting = AppSettings::CalendarThemeAddress();
  if (setting.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) return setting;
  // Built at the first call and kept for the life of the program. Base64 spares the sheet's "#"
  // and "%" from being escaped in the address. The pictures are encoded twice, once in the sheet
  // and once with it: 9 bytes become 12, then 16.
  static const QString bundled =
      QStringLiteral("data:text/css;base64,") + QString::fromLatin1(bundledThemeSheet().toUtf8().toBase64());
  return bundled;
}

wndCalendar::wndCalendar(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
  // The size comes before createControls, which places its controls by fixed numbers and locks
  // many of them to the window's right or bottom edge.
  ApplyWindowDesign(
      *this, {.width = kDesignWidth, .height = kDesignHeight, .location = fw::DesktopWindow::Locations::Default});
  HasBackgroundColor(false);
  createControls();
}

wndCalendar::~wndCalendar() = default;

// Each accessor looks its control up by the name given in createControls, so a control renamed
// there must be renamed here as well.
KestovaCalendar* wndCalendar::kcMain() const { return demos::NamedControl<KestovaCalendar>(*this, "kcMain"); }
fw::DesktopPopupMenu* wndCalendar::pmLang() const { return demos::NamedControl<fw::DesktopPopupMenu>(*this, "pmLang"); }
fw::DesktopListBox* wndCalendar::lbEvents() const { return demos::NamedControl<fw::DesktopListBox>(*this, "lbEvents"); }
fw::DesktopPopupMenu* wndCalendar::pmView() const { return demos::NamedControl<fw::DesktopPopupMenu>(*this, "pmView"); }
fw::DesktopCheckBox* wndCalendar::chkTheme() const { return demos::NamedControl<fw::DesktopCheckBox>(*this, "chkTheme"); }
fw::DesktopButton* wndCalendar::btnGCal() const { return demos::NamedControl<fw::DesktopButton>(*this, "btnGCal"); }
fw::DesktopButton* wndCalendar::btnLoaderHide() const { return demos::NamedControl<fw::DesktopButton>(*this, "btnLoaderHide"); }
fw::DesktopLabel* wndCalendar::lblLoader() const { return demos::NamedControl<fw::DesktopLabel>(*this, "lblLoader"); }
fw::DesktopButton* wndCalendar::btnLoaderShow() const { return demos::NamedControl<fw::DesktopButton>(*this, "btnLoaderShow"); }
fw::DesktopPopupMenu* wndCalendar::pmFirstDay() const { return demos::NamedControl<fw::DesktopPopupMenu>(*this, "pmFirstDay"); }
fw::DesktopLabel* wndCalendar::lblLoader1() const { return demos::NamedControl<fw::DesktopLabel>(*this, "lblLoader1"); }
fw::DesktopLabel* wndCalendar::lblLoader2() const { return demos::NamedControl<fw::DesktopLabel>(*this, "lblLoader2"); }
fw::DesktopLabel* wndCalendar::lblLoader3() const { return demos::NamedControl<fw::DesktopLabel>(*this, "lblLoader3"); }
fw::DesktopListBox* wndCalendar::ListBox1() const { return demos::NamedControl<fw::DesktopListBox>(*this, "ListBox1"); }
fw::DesktopButton* wndCalendar::btnRemAll() const { return demos::NamedControl<fw::DesktopButton>(*this, "btnRemAll"); }
fw::DesktopButton* wndCalendar::btnAdd() const { return demos::NamedControl<fw::DesktopButton>(*this, "btnAdd"); }

void wndCalendar::createControls() {
  // Each control gets its design settings before its handlers, so none of
  // them runs for a design value.
  auto* cal = fw::Place(new KestovaCalendar, QStringLiteral("kcMain"), 0, 56, 780, 350, Locks::All);
  // Adding the calendar comes first, yet its handlers reach for lbEvents and pmLang, which are
  // made further down. None of those handlers may run before createControls has finished.
  AddControl(cal);
  cal->Enabled(true);
  cal->BackgroundColor(Color::RGB(255, 255, 255));
  cal->CustomTheme(false);
  cal->FirstDayOfWeek(0);
  cal->Language(QString());
  cal->LockUpdate(false);
  // These two switches say that a restriction applies; the restriction itself, with its dates and
  // days, is set in kcMainOpening.
  cal->RestrictEventDisplay(true);
  cal->RestrictSelection(true);
  cal->RestrictView(false);
  cal->ShowAllDaySlot(true);
  cal->ShowEventTooltips(false);
  cal->ShowLoaderOnEvents(false);
  cal->ShowNavButtons(false);
  cal->ShowNavButtonsAtToday(true);
  cal->ShowTitle(true);
  cal->ShowTodayButton(true);
  // A starting value: kcMainOpening turns the week numbers on.
  cal->ShowWeekNumbers(false);
  cal->ShowYearButtons(true);
  cal->TextSize(12);
  cal->TimeFormat(QString());
  cal->AddEditMenuHandlers();
  cal->Selected = [this](const fw::Ref<fw::DateTime>& s, const fw::Ref<fw::DateTime>& e) { kcMainSelected(s, e); };
  cal->EventClick = [this](const KestovaCalendar::EventRef& e) { kcMainEventClick(e); };
  cal->LanguagesLoaded = [this] { kcMainLanguagesLoaded(); };
  cal->DayClick = [this](const fw::Ref<fw::DateTime>& d, KestovaCalendar::Views v) { kcMainDayClick(d, v); };
  cal->EventMouseOut = [this](const KestovaCalendar::EventRef& e) { kcMainEventMouseOut(e); };
  cal->EventMouseOver = [this](const KestovaCalendar::EventRef& e) { kcMainEventMouseOver(e); };
  cal->Deselected = [this] { kcMainDeselected(); };
  cal->ViewChanged = [this] { kcMainViewChanged(); };
  cal->EventChanged = [this](const KestovaCalendar::EventRef& e) { kcMainEventChanged(e); };
  cal->Opening = [this] { kcMainOpening(); };
  cal->EventDoubleClick = [this](const KestovaCalendar::EventRef& e) { kcMainEventDoubleClick(e); };
  cal->EventDropped = [this](const KestovaCalendar::EventRef& e) { kcMainEventDropped(e); };

  // Starts without rows; kcMainLanguagesLoaded fills it once the calendar knows its languages.
  auto* lang = fw::Place(new fw::DesktopPopupMenu, QStringLiteral("pmLang"), 20, 20, 114, 22, Locks::Left | Locks::Top);
  AddControl(lang);
  lang->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>&) { pmLangSelectionChanged(); };

  auto* log = fw::Place(new fw::DesktopListBox, QStringLiteral("lbEvents"), 0, 406, 1080, 110,
                        Locks::Left | Locks::Right | Locks::Bottom);
  AddControl(log);
  // Column 0 takes the event's name and column 1 its details; the tab in the initial text parts
  // the two.
  log->ColumnCount(2);
  log->HasHeader(false);
  // With the header hidden the line is the log's first row.
  log->InitialValue(QStringLiteral("Event\tInfo"));
  logSettings(*log);
  log->PaintCellBackground = [this](fw::Graphics& g, int64_t row, int column) {
    return lbEventsPaintCellBackground(g, row, column);
  };

  auto* view =
      fw::Place(new fw::DesktopPopupMenu, QStringLiteral("pmView"), 146, 20, 120, 22, Locks::Left | Locks::Top);
  AddControl(view);
  for (const char* row : kViews) view->AddRow(QString::fromLatin1(row));
  view->SelectedRowIndex(0);
  view->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>&) { pmViewSelectionChanged(); };

  auto* theme = fw::Place(new fw::DesktopCheckBox(QStringLiteral("Theme")), QStringLiteral("chkTheme"), 420, 20, 79, 20,
                          Locks::Top | Locks::Right);
  AddControl(theme);
  theme->ValueChanged = [this] { chkThemeValueChanged(); };

  auto* gcal = barButton(QStringLiteral("btnGCal"), QStringLiteral("Google Cal"), 511, 20, 111);
  AddControl(gcal);
  gcal->Pressed = [this] { btnGCalPressed(); };
  auto* remAll = barButton(QStringLiteral("btnRemAll"), QStringLiteral("Remove All"), 634, 20, 108);
  AddControl(remAll);
  remAll->Pressed = [this] { btnRemAllPressed(); };
  auto* add = barButton(QStringLiteral("btnAdd"), QStringLiteral("Add 1000"), 754, 19, 112);
  AddControl(add);
  add->Pressed = [this] { btnAddPressed(); };
  auto* hide = barButton(QStringLiteral("btnLoaderHide"), QStringLiteral("Hide"), 970, 20, 80);
  AddControl(hide);
  hide->Pressed = [this] { btnLoaderHidePressed(); };
  AddControl(boldLabel(QStringLiteral("lblLoader"), QStringLiteral("Loader"), 878, 182, Locks::Top | Locks::Right));
  auto* show = barButton(QStringLiteral("btnLoaderShow"), QStringLiteral("Show"), 878, 20, 80);
  AddControl(show);
  show->Pressed = [this] { btnLoaderShowPressed(); };

  auto* firstDay =
      fw::Place(new fw::DesktopPopupMenu, QStringLiteral("pmFirstDay"), 278, 22, 130, 20, Locks::Left | Locks::Top);
  AddControl(firstDay);
  for (const char* row : kDays) firstDay->AddRow(QString::fromLatin1(row));
  firstDay->SelectedRowIndex(0);
  firstDay->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>&) { pmFirstDaySelectionChanged(); };

  AddControl(boldLabel(QStringLiteral("lblLoader1"), QStringLiteral("Language"), 20, 114, Locks::Left | Locks::Top));
  AddControl(boldLabel(QStringLiteral("lblLoader2"), QStringLiteral("View"), 146, 120, Locks::Left | Locks::Top));
  AddControl(boldLabel(QStringLiteral("lblLoader3"), QStringLiteral("First Day"), 278, 120, Locks::Left | Locks::Top));

  // Begins at 780, where the calendar ends, and both run from 56 to 406, where the log starts.
  // Together they are 1080 wide, the same as the log.
  auto* source = fw::Place(new fw::DesktopListBox, QStringLiteral("ListBox1"), 780, 56, 300, 350,
                           Locks::Top | Locks::Right | Locks::Bottom);
  AddControl(source);
  source->ColumnCount(1);
  source->HasHeader(true);
  source->InitialValue(QStringLiteral("Drag Row to the Calendar"));
  logSettings(*source);
  source->Opening = [this] { listBox1Opening(); };
  source->MouseDown = [this](double x, double y) { return listBox1MouseDown(x, y); };
  source->MouseDrag = [this](double x, double y) { listBox1MouseDrag(x, y); };

  // The creation order, with the drag list after two unused places.
  int index = 0;
  // Gives the fifteen named controls the places 0 to 14, so 15 and 16 stay free before the list's
  // 17. The lookup asks for the common base type because the names belong to several kinds of
  // control.
  for (const char* name :
       {"kcMain", "pmLang", "lbEvents", "pmView", "chkTheme", "btnGCal", "btnRemAll", "btnAdd", "btnLoaderHide",
        "lblLoader", "btnLoaderShow", "pmFirstDay", "lblLoader1", "lblLoader2", "lblLoader3"})
    demos::NamedControl<fw::DesktopUIControl>(*this, name)->TabIndex(index++);
  source->TabIndex(17);
}

// ---- Log ------------------------------------------------------------------------

void wndCalendar::LogEvent(const QString& name, const QStringList& details) {
  // Each detail goes in at the top, so an entry reads from its last detail down to its first, with
  // the name beside the last. For "Selected" the top row holds the name and "theView", then come
  // "end" and "start".
  fw::DesktopListBox* log = lbEvents();
  // An event without details still needs a row to carry its name.
  if (details.isEmpty()) log->AddRowAt(0, QString());
  for (const QString& detail : details) {
    log->AddRowAt(0, QString());
    log->CellTextAt(log->LastAddedRowIndex(), 1, detail);
  }
  // After the loop the last added row is the entry's top one, the row that gets the name.
  log->CellTextAt(log->LastAddedRowIndex(), 0, name);
}

// Draws a dark red line above any cell that has text. In column 0 only an entry's top row has
// text, so the line there parts one entry from the next. A row outside the list is turned away
// before its text is asked for.
bool wndCalendar::lbEventsPaintCellBackground(fw::Graphics& g, int64_t row, int column) {
  fw::DesktopListBox* log = lbEvents();
  if (row < 0 || row > log->LastRowIndex() || log->CellTextAt(row, column).isEmpty()) return false;
  g.DrawingColor(Color::RGB(100, 0, 0));
  g.DrawLine(0, 0, g.Width(), 0);
  return false;
}

QString wndCalendar::currentView() const { return viewNumber(kcMain()->View()); }

// ---- Calendar events ----------------------------------------------------------------

void wndCalendar::kcMainSelected(const fw::Ref<fw::DateTime>& start, const fw::Ref<fw::DateTime>& end) {
  // Logged first, because making the dialog below does not return until the user has closed it.
  LogEvent(QStringLiteral("Selected"),
           {QStringLiteral("start = ") + sqlDateTime(start), QStringLiteral("end = ") + sqlDateTime(end),
            QStringLiteral("theView = ") + currentView()});
  // A Nil start becomes a default date, but a Nil end is passed on as Nil: the dialog reads that
  // as an all-day span.
  fw::Ref<fw::Date> from = start ? fw::New<fw::Date>(*start) : fw::New<fw::Date>();
  fw::Ref<fw::Date> to = end ? fw::New<fw::Date>(*end) : nullptr;
  // Shows itself modally and returns once closed.
  new wndAddEvent(this, from, to);
}

void wndCalendar::kcMainDeselected() { LogEvent(QStringLiteral("Deselected")); }

void wndCalendar::kcMainDayClick(const fw::Ref<fw::DateTime>& day, KestovaCalendar::Views view) {
  LogEvent(QStringLiteral("DayClick"),
           {QStringLiteral("theDay = ") + sqlDate(day), QStringLiteral("theView = ") + viewNumber(view)});
}

// Opens the dialog in its editing form, which does not show itself, hence the call to Show. The
// dialog holds this very event, so what it changes is the calendar's own.
void wndCalendar::kcMainEventClick(const KestovaCalendar::EventRef& event) {
  if (!event) throw fw::NilObjectException();
  LogEvent(QStringLiteral("EventClick"),
           {QStringLiteral("target.Title = ") + event->Title(), QStringLiteral("theView = ") + currentView()});
  (new wndAddEvent(this, event))->Show();
}

void wndCalendar::kcMainEventDoubleClick(const KestovaCalendar::EventRef& event) {
  if (!event) throw fw::NilObjectException();
  LogEvent(QStringLiteral("EventDblClick"),
           {QStringLiteral("target.Title = ") + event->Title(), QStringLiteral("theView = ") + currentView()});
  (new wndAddEvent(this, event))->Show();
}

// Hovering is logged and nothing more; the title and the view number tell the rows apart.
void wndCalendar::kcMainEventMouseOver(const KestovaCalendar::EventRef& event) {
  if (!event) throw fw::NilObjectException();
  LogEvent(QStringLiteral("EventMouseOver"),
           {QStringLiteral("target.Title = ") + event->Title(), QStringLiteral("theView = ") + currentView()});
}

void wndCalendar::kcMainEventMouseOut(const KestovaCalendar::EventRef& event) {
  if (!event) throw fw::NilObjectException();
  LogEvent(QStringLiteral("EventMouseOut"),
           {QStringLiteral("target.title = ") + event->Title(), QStringLiteral("theView = ") + currentView()});
}

void wndCalendar::kcMainEventChanged(const KestovaCalendar::EventRef& event) {
  if (!event) throw fw::NilObjectException();
  LogEvent(QStringLiteral("EventChanged"), {QStringLiteral("target.Title = ") + event->Title()});
}

// Logs the span now on show beside the view's number; a missing start or end leaves its text
// empty.
void wndCalendar::kcMainViewChanged() {
  KestovaCalendar* cal = kcMain();
  LogEvent(QStringLiteral("ViewChanged"),
           {QStringLiteral("View = ") + currentView(), QStringLiteral("StartDate = ") + sqlDate(cal->ViewStart()),
            QStringLiteral("EndDate = ") + sqlDate(cal->ViewEnd())});
}

void wndCalendar::kcMainLanguagesLoaded() {
  KestovaCalendar* cal = kcMain();
  LogEvent(QStringLiteral("LanguagesLoaded"), {QString::number(cal->Languages.size()) + QStringLiteral(" languages")});
  fw::DesktopPopupMenu* menu = pmLang();
  // Emptied first, so that a second load does not list the languages twice.
  menu->RemoveAllRows();
  for (const QString& code : cal->Languages) menu->AddRow(code);
  // The language is set directly as well, so that it does not depend on whether selecting a row in
  // code raises SelectionChanged. With no languages the menu stays empty and the calendar keeps
  // the language it has.
  if (!cal->Languages.isEmpty()) {
    menu->SelectedRowIndex(0);
    cal->Language(cal->Languages.first());
  }
}

// Prepares the calendar for use: view buttons, sample events, closed days, the permitted range,
// one repeating event and the week numbers. Settings made here override those of createControls.
void wndCalendar::kcMainOpening() {
  KestovaCalendar* cal = kcMain();
  cal->AddViewButton(KestovaCalendar::Views::Month);
  cal->AddViewButton(KestovaCalendar::Views::WeekAgenda);
  cal->AddViewButton(KestovaCalendar::Views::DayList);
  AddRows(20);
  cal->DisableDay(fw::New<fw::DateTime>(2022, 4, 27));

  const fw::Ref<fw::DateTime> now = fw::DateTime::Now();
  const auto endOfNextYear = fw::New<fw::DateTime>(now->Year() + 1, 12, 31);
  // The start is made from year, month and day without the time, so the hours of today that have
  // already passed lie within the range.
  cal->Restriction(fw::New<KestovaCalendarRestriction>(fw::New<fw::DateTime>(now->Year(), now->Month(), now->Day()),
                                                       endOfNextYear, std::vector<int64_t>{1, 2, 3, 4, 5}));
  // The time of day stays that of now, so 31 December is never looked at.
  for (fw::Ref<fw::DateTime> day = now; *day < *endOfNextYear; day = day->AddInterval(fw::DateInterval(0, 0, 1))) {
    // Each such day needs a call of its own. The loop covers between one and two years, depending
    // on today's date, which makes roughly 104 to 209 calls.
    if (day->DayOfWeek() == 1 || day->DayOfWeek() == 7) cal->DisableDay(day);
  }

  // The interval is five days and one hour. For a repeating event the end date is where the
  // repetition stops, as the add dialog's notice says, so this one runs out within the week.
  auto daily =
      fw::New<KestovaCalendarEvent>(QStringLiteral("Daily Event"), now, now->AddInterval(fw::DateInterval(0, 0, 5, 1)));
  daily->Description(QStringLiteral("Test\n"));
  daily->BackgroundColor(Color::RGB(255, 255, 255));
  daily->BorderColor(Color::RGB(255, 0, 0));
  daily->TextColor(Color::RGB(0, 0, 0));
  daily->CanMove(true);
  daily->CanResize(false);
  daily->RepeatPeriod(1);
  daily->RepeatFrequency(KestovaCalendarEvent::RepeatFrequencies::Daily);
  cal->AddEvent(daily);

  // Replaces the false set in createControls.
  cal->ShowWeekNumbers(true);
  cal->WeekNumberLocation(KestovaCalendar::WeekNumberLocations::WithinDays);
  cal->WeekNumberType(KestovaCalendar::WeekNumberTypes::Local);
}

fw::Color wndCalendar::RandomColor() const {
  // The channels are drawn one statement at a time, which fixes their order; inside the call to
  // RGB the compiler could choose it.
  auto random = fw::New<fw::Random>();
  const int red = int(random->InRange(0, 255));
  const int green = int(random->InRange(0, 255));
  const int blue = int(random->InRange(0, 255));
  return Color::RGB(red, green, blue);
}

void wndCalendar::AddRows(int count) {
  KestovaCalendar* cal = kcMain();
  // The lock spans the whole loop, and no return lies inside it, so the release at the end is
  // reached.
  cal->LockUpdate(true);
  auto random = fw::New<fw::Random>();
  for (int i = 0; i <= count; ++i) {
    fw::Date start;
    // The day can lie past the end of a short month; fw::Date then carries it into the next one.
    start.Day(int(random->InRange(0, 31)) + 1);
    // Moves the present hour by up to 12 either way. At 15:00 a draw of 12 gives 3:00 the same
    // day, and a draw of -12 gives 27, which carries to 3:00 the next day.
    start.Hour(start.Hour() - int(random->InRange(-12, 12)));
    // Events with an even number start on the full hour, the others at the present minute.
    if (i % 2 == 0) start.Minute(0);
    // A copy, taken once start is final, so the hour added to end does not move start. A start at
    // 23:00 ends at 0:00 the next day.
    fw::Date end = start;
    end.Hour(end.Hour() + 1);
    const QString title = QStringLiteral("Event ") + QString::number(i);
    auto event = fw::New<KestovaCalendarEvent>(title, start.ToDateTime(), end.ToDateTime());
    event->Description(title);
    // Every tenth event lasts all day: 0, 10, 20 and so on.
    event->AllDay(i % 10 == 0);
    const Color background = RandomColor();
    event->BackgroundColor(background);
    // The border gets a colour worked out from the background, and the text takes the same one, so
    // both stand out on the random fill.
    event->BorderColor(KestovaColors::ComplementReadable(background));
    event->TextColor(event->BorderColor());
    cal->AddEvent(event);
  }
  cal->LockUpdate(false);
}

// ---- Drag source ----------------------------------------------------------------------

void wndCalendar::listBox1Opening() {
  const fw::Ref<fw::DateTime> now = fw::DateTime::Now();
  fw::DesktopListBox* list = ListBox1();
  list->AddRow(QStringLiteral("Some Meeting"));
  // This event is a pattern for dragging, one day long from now. It is kept in the row's tag and
  // is not itself added to the calendar.
  auto model =
      fw::New<KestovaCalendarEvent>(QStringLiteral("Some Meeting"), now, now->AddInterval(fw::DateInterval(0, 0, 1)));
  // Must end up on row 0, since listBox1MouseDrag reads the tag there.
  list->RowTagAt(list->LastAddedRowIndex(), fw::Variant(model));
}

// Takes a press anywhere in the list. The position is used neither here nor in the drag, so a drag
// begun on empty space carries row 0's event too.
bool wndCalendar::listBox1MouseDown(double, double) { return true; }

void wndCalendar::listBox1MouseDrag(double, double) {
  fw::DesktopListBox* list = ListBox1();
  // An empty list or a row without a model ends the drag quietly, before the calendar is involved.
  if (list->RowCount() < 1) return;
  const fw::Variant tag = list->RowTagAt(0);
  const auto model = tag.IsNil() ? nullptr : tag.As<KestovaCalendarEvent>();
  if (!model) return;
  // Passes a clone, so each drag brings an event of its own and the pattern stays in the tag for
  // the next. ShowsEvent compares Refs, and events sharing one object could not be told apart.
  kcMain()->BeginExternalDrag(model->Clone());
}

// Reports the drop in a message and changes nothing in the calendar or the log.
void wndCalendar::kcMainEventDropped(const KestovaCalendar::EventRef& event) {
  if (!event) throw fw::NilObjectException();
  fw::MessageBox(QStringList{QStringLiteral("Event Dropped"), QStringLiteral("Title: ") + event->Title(),
                             QStringLiteral("StartDate: ") + sqlDateTime(event->StartDate()),
                             QStringLiteral("EndDate: ") + sqlDateTime(event->EndDate())}
                     .join(QLatin1Char('\n')));
}

// ---- Settings bar ----------------------------------------------------------------------

void wndCalendar::pmLangSelectionChanged() { kcMain()->Language(pmLang()->SelectedRowValue()); }

// The row index is the view's number, which is why the menu has to keep the order of kViews.
void wndCalendar::pmViewSelectionChanged() { kcMain()->View(KestovaCalendar::Views(pmView()->SelectedRowIndex())); }

void wndCalendar::pmFirstDaySelectionChanged() { kcMain()->FirstDayOfWeek(pmFirstDay()->SelectedRowIndex()); }

// The sheet is loaded before the switch is set, so the custom theme is not turned on without it.
// This runs on clearing the box too; the bundled address is already built by then and costs
// little.
void wndCalendar::chkThemeValueChanged() {
  kcMain()->LoadTheme(ThemeAddress());
  kcMain()->CustomTheme(chkTheme()->Value());
}

void wndCalendar::btnGCalPressed() {
  // Both values come from the deployment settings; if either is empty the press has no effect and
  // gives no message.
  const QString id = AppSettings::HolidayCalendarId();
  const QString key = AppSettings::HolidayCalendarKey();
  // Without both there is no feed to ask.
  if (id.isEmpty() || key.isEmpty()) return;
  const Color blue = Color::RGB(0x3A, 0x87, 0xAD);
  kcMain()->AddExternalSource(id, key, blue, blue, Color::RGB(0xFF, 0xFF, 0xFF));
}

void wndCalendar::btnRemAllPressed() {
  // The calendar keeps its list; the page is emptied.
  ++removeAllCount_;
  kcMain()->RemoveAllEvents();
}

// Needs two things to hold: no Remove All since the caller took its count, and the same event
// object still in the list. A dialog opened at count 0 gets false after one Remove All, though the
// search would still find its event. A Nil event gives false.
bool wndCalendar::ShowsEvent(const KestovaCalendar::EventRef& event, int64_t removeAllCount) const {
  if (!event || removeAllCount != removeAllCount_) return false;
  KestovaCalendar* cal = kcMain();
  // LastIndex is itself a valid index, hence the "<=". The search is linear and runs once per OK
  // on an edited event.
  for (int64_t i = 0; i <= cal->LastIndex(); ++i)
    if (cal->EventAt(i) == event) return true;
  return false;
}

void wndCalendar::btnAddPressed() { AddRows(1000); }

void wndCalendar::btnLoaderHidePressed() { kcMain()->LoaderHide(); }

void wndCalendar::btnLoaderShowPressed() { kcMain()->LoaderShow(); }
