#pragma once
// What the date-time picker tests share: a probe that reaches the picker's
// protected helpers and layout, a paint counter, date and pointer helpers,
// and a fixture that places a picker as the suite's windows do.

#include "controls/datetimepicker/KestovaDateTimePicker.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"

#include <QDate>
#include <QEvent>
#include <QObject>
#include <QString>
#include <QStringList>

#include <ostream>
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
