#pragma once
// What the date-time picker tests share: a probe that reaches the picker's
// protected helpers and layout, a paint counter, date and pointer helpers,
// and a fixture that places a picker as the suite's windows do.

#include "controls/datetimepicker/KestovaDateTimePicker.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"

#include <QDate>
#include <QEvent>
#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

class PickerProbe : public KestovaDateTimePicker {
 public:
  using KestovaDateTimePicker::Cell;
  using KestovaDateTimePicker::colorLighten;
  using KestovaDateTimePicker::DateCompare;
  using KestovaDateTimePicker::DateEqual;
  using KestovaDateTimePicker::DatesBetween;
  using KestovaDateTimePicker::DayCell;
  using KestovaDateTimePicker::GetDecadeEnd;
  using KestovaDateTimePicker::GetDecadeStart;
  using KestovaDateTimePicker::GetMonthName;
  using KestovaDateTimePicker::Hit;
  using KestovaDateTimePicker::IsSelected;
  using KestovaDateTimePicker::Layout;
  using KestovaDateTimePicker::WeekGetDayNames;
  using KestovaDateTimePicker::WeeksInMonth;
  using KestovaDateTimePicker::WeekStartBefore;
  using KestovaDateTimePicker::Part;
  using KestovaDateTimePicker::TimeLayout;
  using KestovaDateTimePicker::hovered_;
  using KestovaDateTimePicker::lastSelHour_;
  using KestovaDateTimePicker::lastSelMinute_;
  using KestovaDateTimePicker::layout;
  using KestovaDateTimePicker::partAt;
  using KestovaDateTimePicker::pressed_;

  // The layout of any picker (one made by a pop-up, say).
  static const Layout& LayoutOf(const KestovaDateTimePicker& p) { return (p.*(&PickerProbe::layout))(); }
  // The buffer rectangle of a time arrow.
  static fw::Rect TimeArrowRect(const TimeLayout& t, Part arrow) {
    for (const auto& c : t.columns) {
      if (c.up == arrow) return c.upRect;
      if (c.down == arrow) return c.downRect;
    }
    ADD_FAILURE() << "no time arrow " << int(arrow);
    return {};
  }
  // The days of any picker's layout, as dates: those drawn and taken.
  static std::vector<QDate> OfferedDays(const KestovaDateTimePicker& p) {
    std::vector<QDate> days;
    for (const auto& d : LayoutOf(p).days) days.emplace_back(d.year, d.month, d.day);
    return days;
  }
  static fw::Rect DayRectOf(const KestovaDateTimePicker& p, int day) {
    for (const auto& d : LayoutOf(p).days)
      if (d.day == day) return d.rect;
    ADD_FAILURE() << "day " << day << " is not drawn";
    return {};
  }
  // The buffer rectangle of a day of the shown month.
  fw::Rect DayRect(int day) const {
    for (const auto& d : layout().days)
      if (d.day == day) return d.rect;
    ADD_FAILURE() << "day " << day << " is not drawn";
    return {};
  }
  fw::Rect CellRect(const std::vector<Cell>& cells, int64_t key) const {
    for (const auto& c : cells)
      if (c.key == key) return c.rect;
    ADD_FAILURE() << "no cell " << key;
    return {};
  }
  fw::Rect TimeArrow(Part arrow) const { return TimeArrowRect(*layout().time, arrow); }
};

// Whether the buffer rectangle of the image, two pixels in from its edges,
// holds more than one colour: something is drawn there.
inline bool HasInk(const QImage& image, const fw::Rect& r) {
  const QRgb first = image.pixel(int(r.Left) + 2, int(r.Top) + 2);
  for (int y = int(r.Top) + 2; y < int(r.Top + r.Height) - 2; ++y)
    for (int x = int(r.Left) + 2; x < int(r.Left + r.Width) - 2; ++x)
      if (image.pixel(x, y) != first) return true;
  return false;
}

// The picker's day view of a month as drawn (its image at the scale it was
// laid out at) where the clocks may skip whole days: each other day of the
// month has a cell with ink in it, in its weekday's column and its week's
// row; a skipped day has none and its place stays empty.
inline void ExpectMonthUnderItsWeekdays(const KestovaDateTimePicker& p, const QImage& image, int year, int month,
                                        const std::vector<int>& skipped) {
  const auto& l = PickerProbe::LayoutOf(p);
  const int start = int(p.FirstDayOfWeek());
  const QDate first(year, month, 1);
  const auto column = [&](const QDate& d) { return ((d.dayOfWeek() % 7 - start) % 7 + 7) % 7; };
  const auto row = [&](const QDate& d) { return (column(first) + d.day() - 1) / 7; };
  std::vector<QDate> expected;
  for (int day = 1; day <= first.daysInMonth(); ++day)
    if (std::find(skipped.begin(), skipped.end(), day) == skipped.end()) expected.emplace_back(year, month, day);
  ASSERT_EQ(PickerProbe::OfferedDays(p), expected);
  std::set<double> lefts, tops;
  for (const auto& d : l.days) {
    lefts.insert(d.rect.Left);
    tops.insert(d.rect.Top);
  }
  const std::vector<double> columns(lefts.begin(), lefts.end()), rows(tops.begin(), tops.end());
  ASSERT_EQ(columns.size(), 7u);
  for (const auto& d : l.days) {
    const QDate date(d.year, d.month, d.day);
    SCOPED_TRACE(date.toString(Qt::ISODate).toStdString());
    EXPECT_EQ(d.rect.Left, columns[size_t(column(date))]);
    ASSERT_LT(size_t(row(date)), rows.size());
    EXPECT_EQ(d.rect.Top, rows[size_t(row(date))]);
    EXPECT_TRUE(HasInk(image, d.rect));
  }
  const fw::Rect cell = l.days.front().rect;
  for (const int day : skipped) {
    const QDate date(year, month, day);
    SCOPED_TRACE("skipped " + date.toString(Qt::ISODate).toStdString());
    ASSERT_LT(size_t(row(date)), rows.size());
    EXPECT_FALSE(HasInk(image, fw::Rect(columns[size_t(column(date))], rows[size_t(row(date))], cell.Width,
                                        cell.Height)));
  }
}

// Months in which a zone's clocks skip a whole day or a midnight, for a
// table of pickers.
struct SkippedMonth {
  const char* name;
  const char* zone;
  int year, month;
  std::vector<int> skipped;  // the days of the month the clocks skip whole
};
inline void PrintTo(const SkippedMonth& c, std::ostream* os) { *os << c.name; }
inline const std::vector<SkippedMonth>& SkippedMonths() {
  static const std::vector<SkippedMonth> months = {
      {"Apia2011", "Pacific/Apia", 2011, 12, {30}},
      {"Kiritimati1994", "Pacific/Kiritimati", 1994, 12, {31}},
      // Midnight skipped, the day kept: 10 March 2024 starts at 01:00.
      {"HavanaMidnight", "America/Havana", 2024, 3, {}},
      // 28 April 2023 starts at 01:00.
      {"CairoMidnight", "Africa/Cairo", 2023, 4, {}},
  };
  return months;
}

// "Apia2011AtScale2", for a table of months and scale factors.
inline const auto SkippedMonthAtScaleName = [](const auto& info) {
  return std::string(std::get<0>(info.param).name) + "AtScale" + std::to_string(int(std::get<1>(info.param)));
};

// Failure messages name the part and its value.
inline void PrintTo(const PickerProbe::Hit& hit, std::ostream* os) {
  static const char* const names[] = {"None",       "PreviousArrow", "NextArrow", "Header",     "ViewSelector",
                                      "Day",        "Month",         "Year",      "HourUp",     "HourDown",
                                      "MinuteUp",   "MinuteDown",    "PeriodUp",  "PeriodDown"};
  *os << names[int(hit.part)];
  if (hit.part == PickerProbe::Part::Day) *os << " " << hit.day.toString(Qt::ISODate).toStdString();
  if (hit.part == PickerProbe::Part::Month || hit.part == PickerProbe::Part::Year) *os << " " << hit.value;
}

// Counts the paints a widget receives.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

inline fw::Ref<fw::DateTime> D(int y, int m, int d, int h = 0, int mi = 0) {
  return fw::New<fw::DateTime>(y, m, d, h, mi);
}

inline QString Sql(const fw::Ref<fw::DateTime>& d) { return d ? d->SQLDateTime() : QStringLiteral("Nil"); }

inline QStringList SqlDates(const KestovaDateTimePicker::DateList& list) {
  QStringList out;
  for (const auto& d : list) out << d->SQLDate();
  return out;
}

class PickerTest : public kestova::test::ControlTest {
 protected:
  // A picker as the suite's windows place it, showing ViewDate `view`.
  PickerProbe* Place(int width = 326, int height = 234, fw::Ref<fw::DateTime> view = D(2024, 5, 15, 10, 20)) {
    auto* p = Add<PickerProbe>(10, 10, width, height);
    p->Locale_Days("Su;Mo;Tu;We;Th;Fr;Sa");
    p->Locale_Months("Jan;Feb;Mar;Apr;May;Jun;Jul;Aug;Sep;Oct;Nov;Dec");
    p->ShowNavigation(true);
    p->WeekdayBold(true);
    p->TimeHeader("Time");
    p->TimeTextSize(24);
    p->HeaderCornerRadius(5);
    p->DaysFontName("System");
    if (view) p->ViewDate(view);
    return p;
  }
  // A move to the centre of a buffer rectangle, then a press and release.
  static QPointF Centre(const KestovaDateTimePicker* p, const fw::Rect& r) {
    const double s = p->ScaleFactor();
    return QPointF(int((r.Left + r.Width / 2) / s), int((r.Top + r.Height / 2) / s));
  }
  static void ClickAt(KestovaDateTimePicker* p, QPointF at) {
    testinput::Hover(p, at);
    testinput::Click(p, at);
  }
  static void Click(KestovaDateTimePicker* p, const fw::Rect& r) { ClickAt(p, Centre(p, r)); }
};
