#pragma once
// The scheduling calendar's held gestures for the key-use table, alone and
// in its demonstration window: a range drawn over days, an event moved and
// an event's end resized, in the month and the week agenda. Escape while
// the button is held takes the gesture back: the release commits nothing
// and raises nothing, and the next gesture goes as ever. Without Escape the
// same gestures are the guards.

#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"
#include "controls/schedulingcalendar/KestovaVuvOzodoravEvent.h"
#include "tests/controls/keyuse/KeyUseRig.h"
#include "tests/controls/schedulingcalendar/CalendarAccess.h"

#include <QPointF>

#include <cmath>
#include <functional>
#include <optional>
#include <string>

namespace keyuse::calendar {

using Access = KestovaVuvOzodoravTestAccess;
using Calendar = KestovaVuvOzodorav;
using EventRef = Calendar::EventRef;
using DateRef = Calendar::DateRef;

inline std::string Minute(const DateRef& d) { return d ? d->SQLDateTime().left(16).toStdString() : "Nil"; }

// What the calendar raised, in one line: as the owner's handlers, or
// (`beside`) beside those a window set.
inline void Hear(Calendar* cal, std::string& heard, bool beside = false) {
  const auto range = [&heard](const DateRef& start, const DateRef& end) {
    heard += "range " + Minute(start) + " to " + Minute(end) + "; ";
  };
  const auto moved = [&heard](const EventRef&, const DateRef& start, const DateRef&, bool&) {
    heard += "moved to " + Minute(start) + "; ";
    return false;
  };
  const auto resized = [&heard](const EventRef&, const DateRef&, const DateRef& end, bool&) {
    heard += "resized to " + Minute(end) + "; ";
    return false;
  };
  if (beside) {
    cal->DateRangeSelected.AddHandler(range);
    cal->EventMoved.AddHandler(moved);
    cal->EventResized.AddHandler(resized);
  } else {
    cal->DateRangeSelected = range;
    cal->EventMoved = moved;
    cal->EventResized = resized;
  }
}

// A point on day `day` (yyyy-mm-dd) where no event is drawn, low in its
// cell or column, as laid out now; none when the day is not shown.
inline std::optional<QPointF> DayPoint(Calendar* cal, const QString& day) {
  for (double y = cal->Height() - 4; y > 40; y -= 3)
    for (double x = 60; x < cal->Width() - 4; x += 5) {
      const Access::Hit hit = Access::PartAt(*cal, x, y);
      if (hit.part == Access::Part::Date && hit.date && hit.date->SQLDate() == day && !hit.event) return QPointF(x, y);
    }
  return std::nullopt;
}

inline std::optional<QPointF> Centre(Calendar* cal, const EventRef& e) {
  const fw::Rect* r = Access::PrimaryBounds(*cal, e);
  if (!r) return std::nullopt;
  return QPointF(r->Left + r->Width / 2, r->Top + r->Height / 2);
}

// E pressed and released where it is drawn, as a user selects it.
inline void ClickEvent(Calendar* cal, const EventRef& e) {
  const std::optional<QPointF> p = Centre(cal, e);
  ASSERT_TRUE(p) << "the event is not drawn";
  realinput::Move(cal, *p);
  realinput::Click(cal, *p);
  Settle();
}

// In the resize zone: the right end of a month bar, the foot of an agenda
// block.
inline std::optional<QPointF> ResizeGrip(Calendar* cal, const EventRef& e) {
  const fw::Rect* r = Access::PrimaryBounds(*cal, e);
  if (!r) return std::nullopt;
  if (cal->ViewMode() == Calendar::CalendarViews::Month) return QPointF(r->Left + r->Width - 3, r->Top + r->Height / 2);
  return QPointF(r->Left + r->Width / 2, r->Top + r->Height - 2);
}

// One gesture: the press at `from`, steps to `to`; Escape there when
// `escape`, then more steps to `past`, and the release there.
inline void Gesture(QWidget* window, Calendar* cal, QPointF from, QPointF to, QPointF past, bool escape,
                    bool escapeBeforeTravel = false) {
  realinput::Move(cal, from + QPointF(1, 1));
  realinput::Move(cal, from);
  realinput::Press(cal, from);
  Settle();
  ASSERT_EQ(QApplication::focusWidget(), cal) << "the press gave the calendar no focus";
  if (escape && escapeBeforeTravel) Tap(window, Qt::Key_Escape);
  realinput::MoveInSteps(cal, from, to);
  if (escape && !escapeBeforeTravel) Tap(window, Qt::Key_Escape);
  Settle();
  realinput::MoveInSteps(cal, to, past);
  realinput::Release(cal, past);
  Settle();
}

// The kinds of gesture a row makes, with Escape or as the guard.
enum class Kind { Range, Move, MoveBeforeTravel, Resize };

inline const char* NameOf(Kind k) {
  switch (k) {
    case Kind::Range: return "Range";
    case Kind::Move: return "Move";
    case Kind::MoveBeforeTravel: return "MoveEscapedBeforeItsTravel";
    case Kind::Resize: return "Resize";
  }
  return "";
}

// The calendar showing 15 March 2024 with event "E" on Tuesday the 12th
// from 10:00 to 11:00, movable and resizable; the rows scroll the week
// agenda to 09:00.
inline EventRef PlaceEvent(Calendar* cal) {
  cal->AllowFocus(true);
  cal->TimeMarkerVisible(false);
  cal->DisplayDate(fw::DateTime::FromString(QStringLiteral("2024-03-15 10:30")));
  auto e = fw::New<KestovaVuvOzodoravEvent>(QStringLiteral("E"), QString(),
                                            fw::DateTime::FromString(QStringLiteral("2024-03-12 10:00")),
                                            fw::DateTime::FromString(QStringLiteral("2024-03-12 11:00")));
  e->IsDraggable(true);
  e->IsResizable(true);
  cal->AddEvent(e);
  return e;
}

// The gesture of kind k on the shown calendar, with Escape held or not,
// then the same gesture again without: what each release raised, and the
// event's schedule after the first.
struct Outcome {
  std::string first, second, scheduleAfterFirst;
};

inline Outcome Run(QWidget* window, Calendar* cal, const EventRef& e, Kind k, bool escape, std::string& heard) {
  Outcome out;
  const bool month = cal->ViewMode() == Calendar::CalendarViews::Month;
  const auto day = [cal](const char* d) {
    const std::optional<QPointF> p = DayPoint(cal, QString::fromLatin1(d));
    EXPECT_TRUE(p) << "day " << d << " is not shown";
    return p.value_or(QPointF());
  };
  const std::optional<QPointF> centre = Centre(cal, e);
  EXPECT_TRUE(centre) << "the event is not drawn";
  // In the agenda the pointer goes down a column: an hour, then another.
  const auto hours = [cal](double n) { return QPointF(0, n * Access::SlotHeight(*cal)); };
  const auto start = [&] {
    switch (k) {
      case Kind::Range: return month ? day("2024-03-13") : QPointF(day("2024-03-13").x(), centre->y());
      case Kind::Resize: return ResizeGrip(cal, e).value_or(QPointF());
      case Kind::Move:
      case Kind::MoveBeforeTravel: break;
    }
    return centre.value_or(QPointF());
  };
  if (::testing::Test::HasFailure()) return out;
  QPointF from = start();
  QPointF to = month ? day("2024-03-14") : from + hours(1);
  const QPointF past = month ? day("2024-03-19") : from + hours(2);
  heard.clear();
  Gesture(window, cal, from, to, past, escape, k == Kind::MoveBeforeTravel);
  out.first = heard;
  out.scheduleAfterFirst = Minute(e->StartDateTime()) + " to " + Minute(e->EndDateTime());
  // Taken back, nothing of the gesture is left: no carried event, no
  // resize armed, no range.
  if (escape) {
    EXPECT_EQ(Access::Dragged(*cal), nullptr);
    EXPECT_EQ(Access::Resizing(*cal), nullptr);
    EXPECT_EQ(cal->SelectedRangeStart(), nullptr);
  }
  // Again, from where the range or the event is now.
  from = start();
  to = month ? day("2024-03-14") : from + hours(1);
  heard.clear();
  Gesture(window, cal, from, to, to, false);
  out.second = heard;
  return out;
}

// What the gesture raises once released on the 14th (`far`: on the 19th),
// or an hour (two) down in the agenda: there the day only, as the minutes
// follow the points.
inline std::string Committed(Kind k, bool month, bool far = false) {
  if (!month) {
    switch (k) {
      case Kind::Range: return "range 2024-03-13 ";
      case Kind::Resize: return "resized to 2024-03-12 ";
      case Kind::Move:
      case Kind::MoveBeforeTravel: break;
    }
    return "moved to 2024-03-12 ";
  }
  switch (k) {
    case Kind::Range:
      return far ? "range 2024-03-13 00:00 to 2024-03-20 00:00; " : "range 2024-03-13 00:00 to 2024-03-15 00:00; ";
    case Kind::Resize: return far ? "resized to 2024-03-19 11:00; " : "resized to 2024-03-14 11:00; ";
    case Kind::Move:
    case Kind::MoveBeforeTravel: break;
  }
  return far ? "moved to 2024-03-19 10:00; " : "moved to 2024-03-14 10:00; ";
}

// Escape took the gesture back (nothing raised, nothing changed) and the
// next gesture commits; without Escape the first commits where it ended.
inline void Check(const Outcome& out, Kind k, bool month, bool escape) {
  const std::string unchanged = "2024-03-12 10:00 to 2024-03-12 11:00";
  if (escape) {
    EXPECT_EQ(out.first, "");
    EXPECT_EQ(out.scheduleAfterFirst, unchanged);
    EXPECT_EQ(out.second.rfind(Committed(k, month), 0), 0u) << out.second;
    EXPECT_EQ(out.second.find(';'), out.second.size() - 2) << "one event: " << out.second;
    return;
  }
  EXPECT_EQ(out.first.rfind(Committed(k, month, true), 0), 0u) << out.first;
  if (k != Kind::Range) {
    EXPECT_NE(out.scheduleAfterFirst, unchanged);
  }
}

}  // namespace keyuse::calendar
