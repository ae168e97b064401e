// KestovaVuvOzodorav: the paint and its painters. Each draws from the
// layout (KestovaVuvOzodoravRender.cpp) and changes nothing but the
// graphics context.
//
// Sections:
//   1. Paint entry, the control's state events, drag ghost and border
//   2. Colours: the event rule, print text, the print palette
//   3. Header
//   4. Month grid
//   5. Day cells: event bars, background events, the selected range
//   6. Event texts
//   7. More popover

#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"

#include "controls/schedulingcalendar/KestovaVuvOzodoravSchedule.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/core/System.h"
#include "framework/graphics/Graphics.h"

#include <QFontInfo>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>

using fw::Color;
using DateRef = KestovaVuvOzodorav::DateRef;
using EventRef = KestovaVuvOzodorav::EventRef;
using CalendarViews = KestovaVuvOzodorav::CalendarViews;

namespace {

// The colour of a property when it is set, else the fallback.
Color overridden(Color fallback, const KestovaVuvOzodorav::ColorRef& property) {
  return property ? property->Value() : fallback;
}

Color withAlpha(Color c, int alpha) { return Color::RGB(c.Red(), c.Green(), c.Blue(), alpha); }

const Color kOpaqueWhite = Color::RGB(255, 255, 255);

// A weekday's short name, read off its day (or, for a day the clocks skip,
// off the same weekday a week later).
QString weekdayName(const QDate& day) {
  const QDate d = KestovaVuvOzodoravSchedule::IsSkippedDay(day) ? day.addDays(7) : day;
  return KestovaVuvOzodoravSchedule::DayStart(d)->ToString(QStringLiteral("EEE"));
}

}  // namespace

// ============================================================================
// 1. Paint entry
// ============================================================================

// The whole control from scratch: background, header, then the view clipped
// below the header, then what lies over every view. The clip stays for the
// overlays and the border, so the border's top edge is hidden under a
// header of any height.
void KestovaVuvOzodorav::onPaint(fw::Graphics& g, const std::vector<fw::Rect>&) {
  // From now on the pointer and the keyboard hit what is drawn.
  hasPainted_ = true;
  // The bars are made and laid out right after the paint, which itself
  // changes nothing.
  QPointer<KestovaVuvOzodorav> self(this);
  AfterPaint([self] {
    if (self) self->syncScrollbars();
  });
  prepareRenderedEvents();
  const Layout& l = layout();
  const ThemeColors& theme = themeColors();
  const double w = g.Width();
  const double h = g.Height();
  const bool content = viewMode_ == CalendarViews::MonthList || isAgendaView() ||
                       viewMode_ == CalendarViews::WeekList || viewMode_ == CalendarViews::DayList ||
                       viewMode_ == CalendarViews::YearList;
  g.DrawingColor(overridden(content ? theme.contentBackground : theme.background, backgroundColor_));
  g.FillRectangle(0, 0, w, h);
  drawHeader(g, l);
  g.ClipToRectangle(0, headerHeight_, w, h - headerHeight_);
  drawView(g, l);
  drawKeyboardFocus(g, l);
  if (popoverActive_) drawMorePopover(g, l);
  drawDragGhost(g);
  drawResizePreview(g, l);
  if (hasBorder_) {
    g.DrawingColor(overridden(theme.border, borderColor_));
    g.DrawRoundRectangle(0, 0, w, h, 4, 4);
  }
}

void KestovaVuvOzodorav::onFocusReceived() {
  hasKeyboardFocus_ = true;
  if (!keyboardFocusDate_) keyboardFocusDate_ = displayDate_;
  repaint();
}

void KestovaVuvOzodorav::onFocusLost() {
  hasKeyboardFocus_ = false;
  repaint();
}

void KestovaVuvOzodorav::onMouseEnter() { controlTooltip_ = Tooltip(); }

void KestovaVuvOzodorav::onMouseExit() {
  hoveredTooltipObject_ = nullptr;
  hovered_ = Hit();
  Tooltip(controlTooltip_);
  MouseCursor(fw::System::Cursors::StandardPointer());
}

void KestovaVuvOzodorav::onKeyUp(const QString&) {}

bool KestovaVuvOzodorav::IsEventImplemented(const QString& name) const {
  const std::pair<const char*, bool> events[] = {
      {"DateClicked", bool(DateClicked)},
      {"DateDoubleClicked", bool(DateDoubleClicked)},
      {"DateRangeSelected", bool(DateRangeSelected)},
      {"DateTimeConstructContextualMenu", bool(DateTimeConstructContextualMenu)},
      {"DateTimeContextualMenuItemSelected", bool(DateTimeContextualMenuItemSelected)},
      {"EventConstructContextualMenu", bool(EventConstructContextualMenu)},
      {"EventContextualMenuItemSelected", bool(EventContextualMenuItemSelected)},
      {"EventDoubleClicked", bool(EventDoubleClicked)},
      {"EventMoved", bool(EventMoved)},
      {"EventResized", bool(EventResized)},
      {"EventSelected", bool(EventSelected)},
      {"SelectionChanged", bool(SelectionChanged)},
  };
  for (const auto& [event, handled] : events)
    if (name.compare(QLatin1String(event), Qt::CaseInsensitive) == 0) return handled;
  return false;
}

// Centred on the pointer, its top 10 above it, at the size of the event's
// first drawn segment (100 x 20 when none was drawn); always alpha 150.
void KestovaVuvOzodorav::drawDragGhost(fw::Graphics& g) {
  if (!isDragging_ || !draggedEvent_) return;
  const fw::Rect* r = primaryEventBounds(draggedEvent_);
  const double w = r ? r->Width : 100;
  const double h = r ? r->Height : 20;
  const double x = dragCurrentX_ - w / 2;
  const double y = dragCurrentY_ - 10;
  const KestovaVuvOzodoravEvent& e = *draggedEvent_;
  const Color fill = overridden(overridden(themeColors().eventFill, eventBackgroundColor_), e.BackgroundColor());
  g.DrawingColor(withAlpha(fill, 150));
  g.FillRoundRectangle(x, y, w, h, 4, 4);
  if (eventBorderColor_ || e.BorderColor()) {
    g.DrawingColor(overridden(overridden(Color(), eventBorderColor_), e.BorderColor()));
    g.DrawRoundRectangle(x, y, w, h, 4, 4);
  }
  g.DrawingColor(overridden(overridden(kOpaqueWhite, eventTextColor_), e.TextColor()));
  g.DrawText(e.Title(), x + 4, y + 13, w - 8, true);
}

// ============================================================================
// 2. Colours
// ============================================================================

// Theme, then the calendar's property, then the event's own colour; a
// selected event takes the accent (white border and text), then the
// selected-event properties. Printing has its own text colour.
KestovaVuvOzodorav::EventColors KestovaVuvOzodorav::eventColors(const EventRef& event) const {
  const ThemeColors& theme = themeColors();
  const KestovaVuvOzodoravEvent& e = *event;
  EventColors c;
  c.fill = overridden(overridden(theme.eventFill, eventBackgroundColor_), e.BackgroundColor());
  c.border = overridden(overridden(theme.eventBorder, eventBorderColor_), e.BorderColor());
  c.text = overridden(overridden(kOpaqueWhite, eventTextColor_), e.TextColor());
  if (IsEventSelected(event)) {
    c.fill = overridden(Color::AccentThemeColor(), selectedEventBackgroundColor_);
    c.border = overridden(kOpaqueWhite, selectedEventBorderColor_);
    c.text = overridden(kOpaqueWhite, selectedEventTextColor_);
  }
  if (isRenderingForPrint_) c.text = eventPrintTextColor(event);
  return c;
}

fw::Color KestovaVuvOzodorav::eventPrintTextColor(const EventRef& event) const {
  const Color fill = overridden(overridden(themeColors().eventFill, eventBackgroundColor_), event->BackgroundColor());
  return printTextColor(event, fill);
}

// The fill's lightness over white paper: a transparent fill (alpha is
// transparency) shows as much of the paper as it lets through. The event's
// own text colour is kept where it stands apart enough from that.
fw::Color KestovaVuvOzodorav::printTextColor(const EventRef& event, Color background) {
  const double a = background.Alpha() / 255.0;
  auto onPaper = [a](int channel) { return channel * (1 - a) + 255 * a; };
  const double lightness =
      0.299 * onPaper(background.Red()) + 0.587 * onPaper(background.Green()) + 0.114 * onPaper(background.Blue());
  if (event && event->TextColor()) {
    const Color t = event->TextColor()->Value();
    const double own = 0.299 * t.Red() + 0.587 * t.Green() + 0.114 * t.Blue();
    if (std::abs(own - lightness) >= 96) return t;
  }
  return lightness > 150 ? Color::RGB(0, 0, 0) : kOpaqueWhite;
}

KestovaVuvOzodorav::ThemeColors KestovaVuvOzodorav::PrintThemeColors() {
  return {Color::RGB(255, 255, 255), Color::RGB(255, 255, 255), Color::RGB(245, 245, 247), Color::RGB(28, 28, 30),
          Color::RGB(99, 99, 102),   Color::RGB(190, 190, 194), Color::RGB(218, 218, 222), Color::RGB(0, 122, 255),
          Color::RGB(0, 102, 214),   Color::RGB(229, 229, 234), Color::RGB(255, 255, 255)};
}

// In force until the next screen paint computes the palette again.
void KestovaVuvOzodorav::applyPrintThemeColors() {
  themeColors();
  theme_ = PrintThemeColors();
}

// ============================================================================
// 3. Header
// ============================================================================

void KestovaVuvOzodorav::drawHeader(fw::Graphics& g, const Layout& l) const {
  const ThemeColors& theme = themeColors();
  const double w = g.Width();
  const double h = headerHeight_;
  const Color border = overridden(theme.border, slotBorderColor_);
  g.DrawingColor(overridden(theme.header, headerBackgroundColor_));
  g.FillRectangle(0, 0, w, h);
  g.DrawingColor(border);
  g.DrawLine(0, h, w, h);
  g.Bold(false);
  if (l.showArrows) {
    const fw::Rect& prev = l.prevButtonRect;
    const fw::Rect& next = l.nextButtonRect;
    g.DrawingColor(overridden(theme.button, previousButtonBackgroundColor_));
    g.FillRoundRectangle(prev.Left, prev.Top, prev.Width, prev.Height, 14, 14);
    g.DrawingColor(overridden(theme.button, nextButtonBackgroundColor_));
    g.FillRoundRectangle(next.Left, next.Top, next.Width, next.Height, 14, 14);
    g.DrawingColor(border);
    g.DrawRoundRectangle(prev.Left, prev.Top, prev.Width, prev.Height, 14, 14);
    g.DrawRoundRectangle(next.Left, next.Top, next.Width, next.Height, 14, 14);
    // 4 above the size in force; 0 stands for the application font's.
    const double size = g.FontSize();
    g.FontSize((size > 0 ? size : QFontInfo(QGuiApplication::font()).pixelSize()) + 4);
    const double arrowBaseline = prev.Top + (g.FontAscent() + 28) / 2 - 2;
    g.DrawingColor(overridden(theme.text, previousButtonTextColor_));
    g.DrawText(previousButtonCaption_, prev.Left + (prev.Width - g.TextWidth(previousButtonCaption_)) / 2,
               arrowBaseline);
    g.DrawingColor(overridden(theme.text, nextButtonTextColor_));
    g.DrawText(nextButtonCaption_, next.Left + (next.Width - g.TextWidth(nextButtonCaption_)) / 2, arrowBaseline);
    g.FontSize(size);
  }
  g.DrawingColor(overridden(theme.text, headerTextColor_));
  g.Bold(true);
  g.DrawText(l.title, l.titleLeft, l.baseline);
  g.Bold(false);
  if (l.showToday) {
    const fw::Rect& r = l.todayButtonRect;
    g.DrawingColor(overridden(theme.button, todayButtonBackgroundColor_));
    g.FillRoundRectangle(r.Left, r.Top, r.Width, r.Height, 14, 14);
    g.DrawingColor(border);
    g.DrawRoundRectangle(r.Left, r.Top, r.Width, r.Height, 14, 14);
    g.DrawingColor(overridden(overridden(theme.text, todayButtonTextColor_), headerTextColor_));
    g.DrawText(l.todayCaption, r.Left + (r.Width - g.TextWidth(l.todayCaption)) / 2, l.baseline);
  }
  if (!l.showViews) return;
  const double top = l.buttonTop;
  g.DrawingColor(overridden(theme.button, headerViewButtonBackgroundColor_));
  g.FillRoundRectangle(l.groupLeft, top, l.groupWidth, 28, 14, 14);
  const size_t n = headerViewButtons_.size();
  for (size_t i = 0; i < n; ++i) {
    const fw::Rect r(l.groupLeft + double(i) * 64, top, 64, 28);
    const bool selected = headerViewButtons_[i] == viewMode_;
    if (selected) {
      g.DrawingColor(overridden(theme.selectedButton, selectedHeaderViewButtonBackgroundColor_));
      if (i == 0 || i == n - 1)
        g.FillRoundRectangle(r.Left, r.Top, r.Width, r.Height, 14, 14);
      else
        g.FillRectangle(r.Left, r.Top, r.Width, r.Height);
    }
    Color text = overridden(theme.text, headerViewButtonTextColor_);
    if (selected) text = overridden(text, selectedHeaderViewButtonTextColor_);
    g.DrawingColor(text);
    const QString caption = headerViewButtonCaption(headerViewButtons_[i]);
    g.DrawText(caption, r.Left + (r.Width - g.TextWidth(caption)) / 2, l.baseline);
  }
  g.DrawingColor(border);
  g.DrawRoundRectangle(l.groupLeft, top, l.groupWidth, 28, 14, 14);
  for (size_t j = 1; j < n; ++j) {
    const double x = l.groupLeft + double(j) * 64;
    g.DrawLine(x, top, x, top + 28);
  }
}

// ============================================================================
// 4. Month grid
// ============================================================================

void KestovaVuvOzodorav::drawMonth(fw::Graphics& g, const Layout& l) {
  const ThemeColors& theme = themeColors();
  const double w = g.Width();
  const double hg = g.Height();
  const double p = l.weekNumberWidth;
  const double k = l.cellWidth;
  const Color lines = overridden(theme.monthBorder, slotBorderColor_);
  g.DrawingColor(lines);
  g.DrawLine(0, l.gridTop, w, l.gridTop);
  g.DrawingColor(overridden(theme.mutedText, headerTextColor_));
  g.Bold(false);
  if (weekNumberVisible_)
    g.DrawText(weekNumberHeaderCaption_, (36 - g.TextWidth(weekNumberHeaderCaption_)) / 2, headerHeight_ + 18);
  for (int i = 0; i < 7; ++i) {
    const QString name = weekdayName(l.firstCellDay.addDays(i));
    g.DrawText(name, p + i * k + (k - g.TextWidth(name)) / 2, headerHeight_ + 18);
  }
  g.SaveState();
  g.ClipToRectangle(0, l.gridTop, w, hg - l.gridTop);
  for (size_t c = 0; c < l.cells.size(); ++c) {
    const MonthCell& cell = l.cells[c];
    if (!cell.visible) continue;
    const double rowTop = cell.bounds.Top;
    const double x = cell.bounds.Left;
    const double top = cell.top;
    const double height = cell.bottom - cell.top;
    if (c % 7 == 0 && weekNumberVisible_) {
      g.DrawingColor(lines);
      g.DrawRectangle(0, top, 36, height);
      const QString number = QString::number(monthRowWeekNumber(cell.day));
      g.DrawingColor(overridden(theme.mutedText, weekNumberTextColor_));
      g.DrawText(number, 36 - g.TextWidth(number) - 6, rowTop + 17);
    }
    // A day the clocks skip is not drawn.
    if (!cell.date) continue;
    g.DrawingColor(lines);
    g.DrawRectangle(x, top, k, height);
    if (cell.otherMonth) {
      g.DrawingColor(theme.header);
      g.FillRectangle(x + 1, top + 1, k - 2, height - 2);
    }
    for (const RestrictionRef& restriction : restrictions_) {
      if (!restriction || !restriction->RestrictsDate(cell.date)) continue;
      g.DrawingColor(restriction->FillColor());
      g.FillRectangle(x + 1, top + 1, k - 2, height - 2);
    }
    drawBackgroundEventsForCell(g, cell);
    drawDateRangeSelectionForCell(g, cell.date, cell.bounds);
    if (rowTop + 20 >= l.gridTop) {
      const QString day = QString::number(cell.date->Day());
      const double dx = x + k - g.TextWidth(day) - 7;
      g.DrawingColor(overridden(cell.otherMonth ? theme.mutedText : theme.text, headerTextColor_));
      g.DrawText(day, dx, rowTop + 17);
      const QString title = MonthDayTitle(cell.date);
      const Color titleBackground = DayTitleBackgroundColor(cell.date);
      const Color titleText = DayTitleTextColor(cell.date);
      auto drawTitle = [&](double tx, double width) {
        // The colour 0 is "none"; any other is painted, opaque ones too.
        if (titleBackground.ToWord() != 0) {
          g.DrawingColor(titleBackground);
          g.FillRoundRectangle(tx - 3, rowTop + 2, width + 6, 18, 4, 4);
        }
        g.DrawingColor(titleText.ToWord() != 0 ? titleText : theme.mutedText);
        g.DrawText(title, tx, rowTop + 17, width);
      };
      if (!dayOfYearVisible_) {
        const double room = monthDayTitleRoom(x, k, g.TextWidth(day));
        if (!title.isEmpty() && room > 0) drawTitle(x + 6, room);
      } else {
        const QString n = QString::number(dayOfYearForDate(cell.date));
        g.DrawingColor(overridden(theme.mutedText, dayOfYearTextColor_));
        g.DrawText(n, x + 6, rowTop + 17);
        const double t0 = x + 6 + g.TextWidth(n) + 8;
        const double room = std::max(0.0, dx - t0 - 8);
        if (!title.isEmpty() && room > 0) {
          const double u = std::min(room, g.TextWidth(title));
          drawTitle(t0 + (room - u) / 2, u);
        }
      }
    }
    drawEventsForDate(g, l, cell);
  }
  drawEventSegmentText(g, l);
  g.RestoreState();
}

// ============================================================================
// 5. Day cells
// ============================================================================

// The bars the layout placed, then the cell's "+N More" link; clipped to the
// cell's event band in view.
void KestovaVuvOzodorav::drawEventsForDate(fw::Graphics& g, const Layout& l, const MonthCell& cell) const {
  if (cell.segmentsBegin == cell.segmentsEnd && !cell.moreLinkDrawn) return;
  const ThemeColors& theme = themeColors();
  g.SaveState();
  g.ClipToRectangle(cell.bounds.Left, cell.eventTop, cell.bounds.Width, cell.eventBottom - cell.eventTop);
  for (size_t i = cell.segmentsBegin; i < cell.segmentsEnd; ++i) {
    const fw::Rect& r = l.eventSegmentBounds[i];
    const EventColors colors = eventColors(l.eventSegmentEvents[i]);
    g.DrawingColor(colors.fill);
    g.FillRoundRectangle(r.Left, r.Top, r.Width, r.Height, 4, 4);
    g.DrawingColor(colors.border);
    g.DrawRoundRectangle(r.Left, r.Top, r.Width, r.Height, 4, 4);
  }
  if (cell.moreLinkDrawn) {
    const fw::Rect& r = cell.moreLink;
    g.DrawingColor(theme.button);
    g.FillRoundRectangle(r.Left, r.Top, r.Width, r.Height, 3, 3);
    g.DrawingColor(theme.mutedText);
    g.Bold(true);
    g.DrawText(QStringLiteral("+%1 More").arg(cell.moreCount), r.Left + 4, r.Top + 13);
    g.Bold(false);
  }
  g.RestoreState();
}

// A tint per background event the layout found: no more transparent than
// alpha 72; stacked bands, the last event only, or fills over each other.
void KestovaVuvOzodorav::drawBackgroundEventsForCell(fw::Graphics& g, const MonthCell& laid) const {
  const fw::Rect& cell = laid.bounds;
  std::vector<EventRef> list;
  for (const uint32_t place : laid.backgroundPlaces) list.push_back(renderedEvents_[place]);
  const auto n = int64_t(list.size());
  if (n == 0) return;
  using Behaviors = BackgroundEventCollisionBehaviors;
  const int64_t start = backgroundEventCollisionBehavior_ == Behaviors::LastOnly ? n - 1 : 0;
  for (int64_t i = start; i < n; ++i) {
    const Color c =
        overridden(overridden(themeColors().eventFill, eventBackgroundColor_), list[size_t(i)]->BackgroundColor());
    g.DrawingColor(withAlpha(c, std::min(c.Alpha(), 72)));
    if (backgroundEventCollisionBehavior_ == Behaviors::Stack) {
      const double h = std::min(6.0, (cell.Height - 2) / double(n));
      g.FillRectangle(cell.Left + 1, cell.Top + 1 + double(i - start) * h, cell.Width - 2, h);
    } else {
      g.FillRectangle(cell.Left + 1, cell.Top + 1, cell.Width - 2, cell.Height - 2);
    }
  }
}

// The whole cell when the range meets its day [midnight, next midnight);
// in the agenda only the selected hours of the column.
void KestovaVuvOzodorav::drawDateRangeSelectionForCell(fw::Graphics& g, const DateRef& date,
                                                       const fw::Rect& cell) const {
  if (!selectedRangeStart_ || !selectedRangeEnd_ || !date) return;
  // The range stands on the day's face where events at its instants do.
  const KestovaVuvOzodoravSchedule::DayFace face(date->Date());
  if (*selectedRangeStart_ >= *face.End() || *selectedRangeEnd_ <= *face.Start()) return;
  const Color c = overridden(themeColors().eventFill, selectedDateRangeColor_);
  fw::Rect r(cell.Left + 1, cell.Top + 1, cell.Width - 2, cell.Height - 2);
  if (isAgendaView()) {
    // To the millisecond: a range a program selects may end within a minute.
    const double gridTop = agendaGridTop(), slot = effectiveAgendaSlotHeight();
    const double y1 = std::max(gridTop, agendaLineAt(face.HoursAt(*selectedRangeStart_), gridTop, slot));
    const double y2 = std::min(g.Height(), agendaLineAt(face.HoursAt(*selectedRangeEnd_), gridTop, slot));
    r = fw::Rect(cell.Left + 1, y1, cell.Width - 2, y2 - y1);
  }
  if (r.Width <= 0 || r.Height <= 0) return;
  g.DrawingColor(withAlpha(c, std::min(c.Alpha(), 80)));
  g.FillRectangle(r.Left, r.Top, r.Width, r.Height);
  g.DrawingColor(withAlpha(c, std::max(c.Alpha(), 180)));
  g.DrawRectangle(r.Left, r.Top, r.Width, r.Height);
}

// ============================================================================
// 6. Event texts
// ============================================================================

// Written last over every bar, each clipped to its own visible rectangle
// and kept below the weekday row: the start time ("9a"), then 4 points,
// then the title shortened to what is left.
void KestovaVuvOzodorav::drawEventSegmentText(fw::Graphics& g, const Layout& l) const {
  const double contentTop = eventTextContentTop();
  const bool agenda = isAgendaView();
  const double allDayTop = agenda ? headerHeight_ + agendaDayHeaderHeight() : 0;
  for (size_t i = 0; i < l.eventSegmentBounds.size(); ++i) {
    const EventRef& e = l.eventSegmentEvents[i];
    if (!e || e->IsBackground()) continue;
    const fw::Rect& r = l.eventSegmentBounds[i];
    g.DrawingColor(eventColors(e).text);
    g.Bold(false);
    const double textTop = std::max(agenda && isAgendaAllDayEvent(e) ? allDayTop : contentTop, r.Top);
    const double textBottom = std::min(g.Height(), r.Bottom());
    if (textTop >= textBottom) continue;
    g.SaveState();
    g.ClipToRectangle(r.Left, textTop, r.Width, textBottom - textTop);
    const double baseline = r.Top + 2 + g.FontAscent();
    switch (viewMode_) {
      case CalendarViews::Month: {
        const QString caption = KestovaVuvOzodoravSchedule::EventTimeCaption(e);
        double tx = r.Left + 4;
        double room = r.Width - 8;
        if (!caption.isEmpty()) {
          g.DrawText(caption, tx, baseline);
          tx += g.TextWidth(caption) + 4;
          room = r.Left + r.Width - 4 - tx;
        }
        if (room > 0) g.DrawText(e->Title(), tx, baseline, room, true);
        break;
      }
      case CalendarViews::WeekBasic:
      case CalendarViews::DayBasic:
        g.DrawText(e->Title(), r.Left + 4, baseline, r.Width - 8, true);
        break;
      case CalendarViews::WeekAgenda:
      case CalendarViews::DayAgenda:
        g.DrawText(e->Title(), r.Left + 4, r.Top + 14, r.Width - 8, true);
        if (!e->Description().trimmed().isEmpty() && r.Height >= 30)
          g.DrawText(e->Description(), r.Left + 4, r.Top + 28, r.Width - 8);
        break;
      default:
        break;
    }
    g.RestoreState();
  }
}

// ============================================================================
// 7. More popover
// ============================================================================

// A panel over the view: the day as its title, "×" at its top right, one
// row per listed event that fits (no scrolling, no mark for the rest).
void KestovaVuvOzodorav::drawMorePopover(fw::Graphics& g, const Layout& l) const {
  if (!popoverDate_) return;
  const ThemeColors& theme = themeColors();
  const fw::Rect& p = popoverBounds_;
  g.DrawingColor(overridden(theme.background, backgroundColor_));
  g.FillRoundRectangle(p.Left, p.Top, p.Width, p.Height, 6, 6);
  g.DrawingColor(overridden(theme.border, slotBorderColor_));
  g.DrawRoundRectangle(p.Left, p.Top, p.Width, p.Height, 6, 6);
  g.DrawingColor(overridden(theme.header, headerBackgroundColor_));
  g.FillRoundRectangle(p.Left + 1, p.Top + 1, p.Width - 2, 24, 5, 5);
  g.DrawingColor(overridden(theme.text, headerTextColor_));
  g.Bold(true);
  using Styles = fw::DateTime::FormatStyles;
  g.DrawText(popoverDate_->ToString(Styles::Short, Styles::None), p.Left + 8, p.Top + 17);
  g.DrawText(QStringLiteral("\u00D7"), p.Left + p.Width - 18, p.Top + 17);
  g.Bold(false);
  for (size_t i = 0; i < l.popoverEventBounds.size() && i < popoverEvents_.size(); ++i) {
    const fw::Rect& row = l.popoverEventBounds[i];
    const EventRef& e = popoverEvents_[i];
    const EventColors colors = eventColors(e);
    g.DrawingColor(colors.fill);
    g.FillRoundRectangle(row.Left, row.Top, row.Width, row.Height, 4, 4);
    g.DrawingColor(colors.border);
    g.DrawRoundRectangle(row.Left, row.Top, row.Width, row.Height, 4, 4);
    g.DrawingColor(colors.text);
    const QString caption = KestovaVuvOzodoravSchedule::EventTimeCaption(e);
    double x = row.Left + 6;
    double room = row.Width - 12;
    if (!caption.isEmpty()) {
      g.DrawText(caption, x, row.Top + 14);
      x += g.TextWidth(caption) + 4;
      room = row.Left + row.Width - 6 - x;
    }
    if (room > 0) g.DrawText(e->Title(), x, row.Top + 14, room, true);
  }
}
