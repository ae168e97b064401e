// Date-time picker: layout, hit test and painting, all in buffer pixels
// (points times the scale factor). The layout holds every rectangle the
// face draws; partAt reads the same rectangles.
//
// Sections:
//   1. Glyphs
//   2. Layout: insets, view selector, header, body
//   3. Hit test
//   4. Paint: the face, header, weekday strip, day grid, months and years,
//      time section, view selector

#include "controls/datetimepicker/KestovaDateTimePicker.h"

#include "KestovaDateTimePickerGlyphData.h"
#include "foundation/base/KestovaPictureOps.h"
#include "foundation/base/KestovaFontStyle.h"
#include "foundation/colors/KestovaColors.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <QByteArray>
#include <QStringList>

#include <algorithm>

namespace {

using fw::TruncToInt;
namespace SA = KestovaColors::SystemAware;

// ---------------------------------------------------------------------------
// 1. Glyphs
// ---------------------------------------------------------------------------

enum Glyph { kLeft, kRight, kDown, kUp, kCalendar, kClock };

// The six glyphs, decoded once for the program's life. Kept past the end of
// main on purpose: pictures must not outlive the application object's teardown.
const std::array<fw::Ref<fw::Picture>, 6>& glyphs() {
  static const auto* decoded = new std::array<fw::Ref<fw::Picture>, 6>([] {
    namespace data = KestovaDateTimePickerGlyphData;
    std::array<fw::Ref<fw::Picture>, 6> g;
    // The order here must match enum Glyph: tinted, layoutTime and paintViewSelector index the
    // array with those values, so a swapped pair would draw one glyph in place of another.
    const char* text[] = {data::kLeft, data::kRight, data::kDown, data::kUp, data::kCalendar, data::kClock};
    for (size_t i = 0; i < g.size(); ++i) g[i] = fw::Picture::FromData(QByteArray::fromBase64(text[i]));
    return g;
  }());
  return *decoded;
}

// A picture of width x height pixels in one colour, opaque where the glyph
// (stretched over it) is black.
fw::Ref<fw::Picture> tint(const fw::Ref<fw::Picture>& source, int width, int height, fw::Color color) {
  return KestovaPictureOps::Tint(source, color, width, height);
}

// A font size of 0 stands for 10 points. Callers multiply the result by the scale factor, so an
// unset size at scale 2 asks for 20 pixels. The weekday strip does not pass its size through here.
double orTen(int64_t size) { return size == 0 ? 10.0 : double(size); }

// Pads with a leading zero to two places: 7 gives "07", 12 stays "12". layoutTime relies on this
// when it compares the hour text with "00".
QString twoDigits(int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }

}  // namespace

// Colours the glyph at its own pixel size; the callers stretch it into the target rectangle when
// they draw it. The index must be a Glyph value, as nothing checks it against the array.
fw::Ref<fw::Picture> KestovaDateTimePicker::tinted(int glyph, fw::Color color) const {
  const fw::Ref<fw::Picture>& source = glyphs()[size_t(glyph)];
  return tint(source, source->Width(), source->Height(), color);
}

// ---------------------------------------------------------------------------
// 2. Layout
// ---------------------------------------------------------------------------

const KestovaDateTimePicker::Layout& KestovaDateTimePicker::layout() const {
  // A differing stamp means something the layout depends on changed since the last look. The face
  // goes with the layout because it is painted from those rectangles; keeping it would show places
  // that partAt no longer answers to. The caches and the seen stamp are written from a const
  // method, so hit tests and painting can both bring them up to date.
  if (quietSeen_ != quietStamp_) {
    layout_.Drop();
    face_.Drop();
    quietSeen_ = quietStamp_;
  }
  return layout_.Get(*this, [&] { return computeLayout(); });
}

// Works inwards from both ends: the view button takes its room from the bottom, the header band
// from the top, and the body gets what lies between. Each early exit leaves the later fields as
// Layout sets them up, so the painters and partAt test flags, optionals or empty lists before they
// use a part.
KestovaDateTimePicker::Layout KestovaDateTimePicker::computeLayout() const {
  const double s = ScaleFactor();
  const double B = double(borderSize_);
  Layout l;
  l.bw = TruncToInt(Width() * s);
  l.bh = TruncToInt(Height() * s);
  l.left = TruncToInt(B * s);
  l.top = TruncToInt(B * s);
  // With no border the content still starts one point down, so at scale 1 the header band begins
  // below the frame line that composeFace draws along the top edge.
  if (l.top == 0) l.top = TruncToInt(s);
  l.bottom = TruncToInt(l.bh - B * s);
  l.monthNames = effectiveMonths();
  int bottom = l.bottom;
  // From here on bottom is the top edge of the button, and so the end of the body. At scale 1 the
  // glyph is 16 pixels and the button 36 x 26; with l.bottom at 195 the button starts at 164 and
  // ends 5 pixels short of 195. Above scale 1 the glyph is 48 pixels, so scale 2 gives a button of
  // 88 x 68. It is centred on the whole control, not on the band.
  if (!lockView_ && showViewButton_) {
    const double divisor = s <= 1.0 ? 3 : 1;
    l.glyphSize = TruncToInt(48 / divisor);
    const int w = TruncToInt(48 / divisor + 20 * s), h = TruncToInt(48 / divisor + 10 * s);
    bottom = TruncToInt(double(bottom) - h - 5 * s);
    l.viewPosition = fw::Rect(l.bw / 2.0 - w / 2.0, bottom, w, h);
  }
  // Measuring text needs a Graphics, and layout runs outside any paint. Nothing is drawn on this
  // picture, so its size does not matter, and it is kept for later layouts. Its font carries over
  // from one use to the next, so each section must apply its own font before it measures.
  if (!scratch_) scratch_ = fw::New<fw::Picture>(10, 10);
  fw::Graphics& m = scratch_->Graphics();
  // A control no wider than its borders has no band to draw in: only the
  // background, the frame and the button remain.
  l.bandWidth = TruncToInt((Width() - 2 * B) * s);
  if (l.bandWidth < 1) return l;
  // Must come before the body: it sets bandHeight, from which the body's top is reckoned just
  // below.
  layoutHeader(l, m, s);
  // Sums of pixel places in real numbers, truncated once: a border of any
  // size puts the edges at either end of an Integer.
  int top = TruncToInt(double(l.top) + l.bandHeight);
  int available = TruncToInt(double(bottom) - top);
  const int w = l.bandWidth;
  const fw::Ref<fw::DateTime> view = shownDate();

  switch (viewType_) {
    case ViewTypes::Days: {
      KestovaSuite::ApplyFont(m, weekdayFontName_, double(weekdayFontSize_) * s, weekdayBold_, false, false);
      l.strip = true;
      l.stripTop = top;
      l.stripHeight = TruncToInt(std::max(m.TextHeight(), 24.0));  // 24 pixels, not points
      // Needs at least seven names, as the index below runs over 0 to 6. weekStart_ is the index
      // of the name in the first column: with 1, the order is names 1 to 6 and then name 0.
      // WeekStart below takes the same setting counted from one, hence its + 1; the two must
      // change together or the names stand over the wrong days.
      const QStringList names = effectiveDays().split(QLatin1Char(';'));
      for (int i = 0; i < 7; ++i) l.dayNames.push_back(names[int((i + weekStart_) % 7)]);
      top += l.stripHeight;
      // The strip has taken its height from the body, and 5 points stay free below the grid.
      available = TruncToInt(available - l.stripHeight - 5 * s);
      l.bodyTop = top;
      l.bodyHeight = available;
      if (available < 1) break;
      // The font has to be set before the next measurement: a column is a seventh of the band, but
      // at least as wide as "WW" in the days font.
      KestovaSuite::ApplyFont(m, daysFontName_, orTen(daysFontSize_) * s, daysBold_, daysItalic_, daysUnderline_);
      const double c = std::max(w / 7.0, m.TextWidth(QStringLiteral("WW")));
      const auto first = fw::New<fw::DateTime>(view->Year(), view->Month(), 1);
      // The height is shared among the weeks the month touches, so rows are taller in a short
      // month: 180 pixels give rows of 30 for six weeks and 36 for five.
      const double r = available / double(WeeksInMonth(first));
      if (r <= 1) break;  // the whole grid is given up
      l.grid = true;
      // The cells walk calendar dates, not a moment a day on each time: a
      // day the clocks skip (Samoa's 30 December 2011) would read as the
      // next, and every later day would stand a column early. A day
      // without a moment leaves its cell empty.
      const QDate firstDay(view->Year(), view->Month(), 1);
      // Starts on the first day of the week that holds the 1st, so the first row may open with
      // days of the month before. Those take up a column but get no cell.
      QDate d = fw::DateTime::WeekStart(firstDay, weekStart_ + 1);
      int x = 0, y = 0;
      // Six weeks need 42 steps, so 50 covers the longest month and still ends the loop when y
      // does not pass the available height. The range is also too short to reach the same month of
      // another year, which is why comparing the month alone is enough below.
      for (int i = 0; i < 50 && y <= available; ++i) {
        if (d.month() == view->Month() && !skipsDay(d) && offersDay(d.year(), d.month(), d.day()))
          l.days.push_back({d.year(), d.month(), d.day(),
                            fw::Rect(double(l.left) + x, double(top) + y, TruncToInt(c), TruncToInt(r))});
        // Runs for days without a cell too, so the later days keep their columns. Truncating at
        // each step keeps the seventh column inside the band: with w = 200 and c = 28.57, x goes
        // 0, 28, 56 and so on to 168, where 196.57 still fits; the next x, 196, would end past
        // 200, so the row wraps.
        x = TruncToInt(x + c);
        if (x + c > w) {
          x = 0;
          y = TruncToInt(y + r);
        }
        d = d.addDays(1);
      }
      break;
    }
    case ViewTypes::Months:
    case ViewTypes::Years: {
      l.bodyTop = top;
      l.bodyHeight = available;
      if (available < 1) break;
      // Four columns and three rows. A band of 202 pixels gives cells 50 wide, and a body of 160
      // gives cells 53 high. Below 72 pixels the rows keep their 24 and run past the body, where
      // paintCells clips them.
      const int cw = TruncToInt(w / 4.0);
      const int ch = TruncToInt(std::max(available / 3.0, 24.0));  // 24 pixels, not points
      int x = 0, y = 0, c = 1, row = 1;
      if (viewType_ == ViewTypes::Months) {
        for (int month = 1; month <= 12; ++month) {
          l.months.push_back({fw::Rect(double(l.left) + x, double(top) + y, cw, ch), month});
          // c is the column about to be filled, counted from 1, so 5 means the row is full.
          if (++c == 5) {
            y += ch;
            x = 0;
            c = 1;
          } else {
            x += cw;
          }
        }
      } else {
        // A decade fills two rows of four and leaves two years over. With cells 50 wide, the ninth
        // and tenth years stand at x = 50 and x = 100.
        for (int64_t year = GetDecadeStart(view); year <= GetDecadeEnd(view); ++year) {
          l.years.push_back({fw::Rect(double(l.left) + x, double(top) + y, cw, ch), year});
          if (++c == 5) {
            y += ch;
            x = 0;
            c = 1;
            ++row;
          } else {
            x += cw;
          }
          // The last row holds two years, in its middle columns.
          if (row == 3 && c == 1) x += cw;
        }
      }
      break;
    }
    case ViewTypes::Time:
      l.bodyTop = top;
      l.bodyHeight = available;
      // Without room, l.time stays empty, and both partAt and paintTime take that as no time
      // section.
      if (available > 0) layoutTime(l, m, s);
      break;
  }
  return l;
}

// Fills two kinds of coordinates. The title place, the boxes and the glyph rectangles count from
// the band's corner, since paintHeader translates there first. headerRect, leftRect and rightRect
// count from the buffer's corner, since partAt compares them with the pointer directly. A part
// that moves must move in both.
void KestovaDateTimePicker::layoutHeader(Layout& l, fw::Graphics& m, double s) const {
  const double B = double(borderSize_);
  KestovaSuite::ApplyFont(m, headerFontName_, orTen(headerFontSize_) * s, headerBold_, headerItalic_, headerUnderline_);
  const double lineHeight = m.TextHeight();
  const int w = l.bandWidth;
  // The band grows with the font but is at least 30 points high: at scale 2, a line of 45 pixels
  // still gives a band of 60.
  const int h = TruncToInt(std::max(double(TruncToInt(lineHeight)), 30 * s));
  l.bandTop = l.top;
  l.bandHeight = h;
  const fw::Ref<fw::DateTime> view = shownDate();
  // Needs twelve names, as the month indexes the list without a check. The names come from
  // effectiveMonths by way of computeLayout, which must set them before it calls here.
  const QStringList months = l.monthNames.split(QLatin1Char(';'));
  switch (viewType_) {
    case ViewTypes::Days: l.title = months[view->Month() - 1] + QStringLiteral(" ") + QString::number(view->Year()); break;
    case ViewTypes::Months: l.title = QString::number(view->Year()); break;
    case ViewTypes::Years:
      l.title = QString::number(GetDecadeStart(view)) + QStringLiteral(" - ") + QString::number(GetDecadeEnd(view));
      break;
    case ViewTypes::Time: l.title = timeHeader_; break;
  }
  if (viewType_ < ViewTypes::Days || viewType_ > ViewTypes::Time) l.title.clear();
  l.titleW = TruncToInt(m.TextWidth(l.title));
  l.titleH = TruncToInt(m.TextHeight(l.title, 999) + s);
  l.titleAscent = m.FontAscent();
  l.titleX = TruncToInt(w / 2.0 - l.titleW / 2);
  // The text's baseline, not its top. With a band of 30, an ascent of 12 and a title 18 high it is
  // 12 + 15 - 9 = 18, so the text starts 6 below the band's top. headerRect takes the ascent off
  // again and adds 5 points on each side.
  l.titleY = TruncToInt(l.titleAscent + h / 2.0 - l.titleH / 2);
  l.headerRect = fw::Rect(double(l.left) + l.titleX - 5 * s, double(l.bandTop) + l.titleY - l.titleAscent - 5 * s,
                          l.titleW + 10 * s, l.titleH + 10 * s);
  // Returning without arrows leaves leftRect and rightRect empty, so partAt reports no arrow where
  // none is drawn.
  l.arrows = showNavigation_ && viewType_ != ViewTypes::Time;
  if (!l.arrows) return;
  // The arrow glyph is 10 pixels at scale 1 and 20 at higher scales. With scale 1, a border of 1
  // and a band of 200, the left box spans 6 to 26 and the right box 174 to 194, so each stands 6
  // pixels from its end of the band.
  const double d = s > 1 ? 1 : 2;
  const int iw = TruncToInt(20 / d), ih = TruncToInt(20 / d);
  const int iy = TruncToInt(h / 2.0 - ih / 2.0);
  const int ix = TruncToInt(B * s + 5 * s);
  l.leftBox = fw::Rect(ix, iy - 5 * s, iw + 10 * s, ih + 10 * s);
  l.leftGlyph = fw::Rect(ix + 5 * s, iy, iw, ih);
  const int rx = TruncToInt(w - iw - B * s - 10 * s);
  l.rightBox = fw::Rect(rx - 5 * s, iy - 5 * s, iw + 10 * s, ih + 10 * s);
  l.rightGlyph = fw::Rect(rx, iy, iw, ih);
  // The hit rectangles are the hover boxes where the band is drawn.
  l.leftRect = l.leftBox.Offset(l.left, l.bandTop);
  l.rightRect = l.rightBox.Offset(l.left, l.bandTop);
}

// Places count from the corner of the body, as paintTime draws them; the columns' upRect and
// downRect add the body's offset for partAt. Texts are measured in the font that paintTime
// applies, so the two font calls must stay alike.
void KestovaDateTimePicker::layoutTime(Layout& l, fw::Graphics& m, double s) const {
  TimeLayout t;
  t.twelveHour = !time24Hour_;
  t.width = l.bandWidth;
  t.height = l.bodyHeight;
  KestovaSuite::ApplyFont(m, daysFontName_, orTen(timeTextSize_) * s, false, false, false);
  // The arrows are square, with a side taken from the down glyph's height: a picture 60 pixels
  // high would give 20 at scale 1 and 30 at scale 2. The up arrow uses the same side.
  const int A = TruncToInt(glyphs()[kDown]->Height() / (s > 1 ? 2.0 : 3.0));
  const int G = TruncToInt(5 * s);
  t.arrow = A;
  t.gap = G;
  t.TH = TruncToInt(m.TextHeight(QStringLiteral("24"), 999));
  t.CW = TruncToInt(std::max(m.TextWidth(QStringLiteral("60")) + 1, double(A)));
  t.ascent = m.FontAscent();
  // Full height of a column from top to bottom: arrow, gap, value, gap, arrow. T is later set so
  // that this block stands in the middle of the body.
  const double H = A + G + t.TH + G + A;
  const fw::Ref<fw::DateTime> view = shownDate();
  const int hour = view->Hour();
  t.minuteText = twoDigits(view->Minute());
  double Xm = 0, Xp = 0;
  if (!t.twelveHour) {
    t.hourText = twoDigits(hour);
    t.hw = m.TextWidth(t.hourText);
    t.hh = m.TextHeight(t.hourText, t.hw);
    t.mw = m.TextWidth(t.minuteText);
    t.mh = m.TextHeight(t.minuteText, t.mw);
    t.cw = m.TextWidth(QStringLiteral(":"));
    t.ch = m.TextHeight(QStringLiteral(":"), t.cw);
    const double Wb = t.CW + G + t.cw + G + t.CW;
    t.T = TruncToInt((t.height - H) / 2);
    t.L = TruncToInt((t.width - Wb) / 2 + double(borderSize_) * s);
  } else {
    t.periodText = hour >= 12 ? QStringLiteral("PM") : QStringLiteral("AM");
    // Hour 13 shows as "01". Hours 0 and 12 both come out as "00" here and are turned into "12" on
    // the next line, so midnight reads 12 AM and noon 12 PM.
    t.hourText = twoDigits(hour >= 12 ? hour - 12 : hour);
    if (t.hourText == QStringLiteral("00")) t.hourText = QStringLiteral("12");
    auto measure = [&](const QString& text, double& w, double& h) {
      w = TruncToInt(m.TextWidth(text) + 1);
      h = TruncToInt(m.TextHeight(text, w));
    };
    measure(t.hourText, t.hw, t.hh);
    measure(t.minuteText, t.mw, t.mh);
    measure(QStringLiteral(":"), t.cw, t.ch);
    measure(t.periodText, t.pw, t.ph);
    const double Wb = t.CW + G + t.cw + G + t.CW + G + t.pw;
    t.T = TruncToInt(t.height / 2.0 - H / 2);
    t.L = TruncToInt(t.width / 2.0 - Wb / 2);
  }
  // Columns follow one another by measured width. With L = 60, an hour 20 wide, gaps of 5 and a
  // colon 4 wide, the minutes start at 94; minutes 20 wide put the period column at 124.
  Xm = TruncToInt(t.L + t.hw + G + t.cw + G);
  Xp = Xm + t.mw + 2 * G;
  // Each column as its painter draws it: the up arrow at the top, the value
  // under it, the down arrow two gaps and the value's height further down.
  auto column = [&](const QString& text, double x, Part up, Part down) {
    TimeColumn c;
    c.text = text;
    c.x = x;
    c.y = t.T;
    c.tw = TruncToInt(m.TextWidth(text) + 1);
    c.th = TruncToInt(m.TextHeight(text, c.tw));
    c.yDown = c.y + A + G + c.th + G;
    c.up = up;
    c.down = down;
    // The area that reacts is the arrow's own square. The hover box paintTime draws reaches 5
    // points further on each side, but the pointer does not count as on the arrow there.
    c.upRect = fw::Rect(l.left + c.x, l.bodyTop + c.y, A, A);
    c.downRect = fw::Rect(l.left + c.x, l.bodyTop + c.yDown, A, A);
    t.columns.push_back(c);
  };
  column(t.hourText, t.L, Part::HourUp, Part::HourDown);
  column(t.minuteText, Xm, Part::MinuteUp, Part::MinuteDown);
  if (t.twelveHour) column(t.periodText, Xp, Part::PeriodUp, Part::PeriodDown);
  t.colonX = t.L + t.hw + G - t.cw / 2;
  t.colonBaseline = TruncToInt(t.T + A + t.ch / 2 + t.ascent / 2);
  l.time = t;
}

// ---------------------------------------------------------------------------
// 3. Hit test: the pointer in points, the layout in buffer pixels
// ---------------------------------------------------------------------------

KestovaDateTimePicker::Hit KestovaDateTimePicker::partAt(double x, double y) const {
  const Layout& l = layout();
  // The scale factor must match the one the layout was computed with, or clicks land beside what
  // is drawn.
  const fw::Point p(x * ScaleFactor(), y * ScaleFactor());
  // Tested ahead of the view's own parts, so the button wins where cells run beneath it, as they
  // can when rows keep their least height. It is painted after them for the same result on screen.
  if (l.viewPosition && l.viewPosition->Contains(p)) return Hit(Part::ViewSelector);
  switch (viewType_) {
    case ViewTypes::Days:
      // Looks through the stored cells instead of working out a row and column, so a date left out
      // of the grid cannot be hit.
      for (const DayCell& d : l.days)
        if (d.rect.Contains(p)) return Hit(Part::Day, QDate(d.year, d.month, d.day));
      break;
    case ViewTypes::Months:
      for (const Cell& c : l.months)
        if (c.rect.Contains(p)) return Hit(Part::Month, c.key);
      break;
    case ViewTypes::Years:
      for (const Cell& c : l.years)
        if (c.rect.Contains(p)) return Hit(Part::Year, c.key);
      break;
    case ViewTypes::Time:
      if (l.time)
        for (const TimeColumn& c : l.time->columns) {
          if (c.upRect.Contains(p)) return Hit(c.up);
          if (c.downRect.Contains(p)) return Hit(c.down);
        }
      return {};  // neither arrows nor a hot title in the time view
  }
  // The arrows come before the title, so on a narrow control, where the title's box may reach
  // under them, a press there still moves the view. Locking the view turns off the title but
  // leaves the arrows working.
  if (l.rightRect && l.rightRect->Contains(p)) return Hit(Part::NextArrow);
  if (l.leftRect && l.leftRect->Contains(p)) return Hit(Part::PreviousArrow);
  if (!lockView_ && l.bandHeight > 0 && l.headerRect.Contains(p)) return Hit(Part::Header);
  return {};
}

// ---------------------------------------------------------------------------
// 4. Paint
// ---------------------------------------------------------------------------

void KestovaDateTimePicker::onPaint(fw::Graphics& g, const std::vector<fw::Rect>&) {
  // Texts with too few names take their defaults after this paint, which
  // already draws with the defaults.
  if (localeDays_ != effectiveDays() || localeMonths_ != effectiveMonths())
    AfterPaint([this] {
      if (localeMonths_ != effectiveMonths()) Locale_Months(QString());
      if (localeDays_ != effectiveDays()) Locale_Days(QString());
    });
  layout();  // a quiet change drops the face first
  const fw::Ref<fw::Picture>& face = face_.Make(*this, [&] { return composeFace(); });
  // There is no face when the control is less than one pixel wide or high.
  if (face) face_.Draw(g);
}

fw::Ref<fw::Picture> KestovaDateTimePicker::composeFace() const {
  const Layout& l = layout();
  if (l.bw < 1 || l.bh < 1) return nullptr;
  const double s = ScaleFactor();
  // The whole face, or the part in view of one too large for a picture.
  auto face = KestovaSuite::PictureAreaOf(*this).NewPicture();
  fw::Graphics& g = face->Graphics();
  // Later fills cover earlier ones, so the order matters: background first, then header and body,
  // then the view button, and the frame last so that no fill hides it.
  g.DrawingColor(useCustomColors_ ? bgColor_ : SA::BackgroundControl());
  g.FillRectangle(0, 0, l.bw, l.bh);
  // Mirrors the early return in computeLayout: without a band there is no header or body data to
  // paint.
  if (l.bandWidth >= 1) {
    paintHeader(g, l, s);
    switch (viewType_) {
      case ViewTypes::Days:
        paintWeek(g, l, s);
        paintDays(g, l, s);
        break;
      case ViewTypes::Months: paintCells(g, l, s, false); break;
      case ViewTypes::Years: paintCells(g, l, s, true); break;
      case ViewTypes::Time: paintTime(g, l, s); break;
    }
  }
  if (l.viewPosition) paintViewSelector(g, l, s);
  g.DrawingColor(SA::IsDarkMode(false) ? SA::BevelLight() : SA::BevelDark());
  g.PenSize(1);
  g.DrawRectangle(0, 0, l.bw, l.bh);
  return face;
}

void KestovaDateTimePicker::paintHeader(fw::Graphics& g, const Layout& l, double s) const {
  const bool custom = useCustomColors_;
  g.SaveState();
  // From here until RestoreState, places count from the band's corner, the coordinates
  // layoutHeader stored. The clip keeps a long title or a tall hover box inside the band.
  g.Translate(l.left, l.bandTop);
  g.ClipToRectangle(0, 0, l.bandWidth, l.bandHeight);
  g.DrawingColor(custom ? headerBGColor_ : SA::BackgroundMenu());
  g.FillRectangle(0, 0, l.bandWidth, l.bandHeight);
  KestovaSuite::ApplyFont(g, headerFontName_, orTen(headerFontSize_) * s, headerBold_, headerItalic_, headerUnderline_);
  const fw::Color hoverBox = custom ? currentDateBGColor_ : SA::Accent();
  if (hovered_.part == Part::Header && viewType_ < ViewTypes::Time) {
    g.DrawingColor(hoverBox);
    g.FillRoundRectangle(l.titleX - 5 * s, l.titleY - l.titleAscent - 5 * s, l.titleW + 10 * s, l.titleH + 10 * s,
                         3 * s, 3 * s);
  }
  g.DrawingColor(custom ? monthTextColor_ : SA::TextControl());
  g.DrawText(l.title, l.titleX, l.titleY, l.bandWidth);
  if (l.arrows) {
    const auto arrow = [&](bool hovered) {
      return hovered ? (custom ? arrowColorHover_ : SA::TextMenuItemSelected()) : (custom ? arrowColor_ : SA::TextControl());
    };
    // The first pair is the left arrow and the second the right; the loop picks the hovered part
    // and the glyph by the same index.
    const std::pair<const fw::Rect*, const fw::Rect*> sides[] = {{&l.leftBox, &l.leftGlyph}, {&l.rightBox, &l.rightGlyph}};
    for (int i = 0; i < 2; ++i) {
      const bool hovered = hovered_.part == (i == 0 ? Part::PreviousArrow : Part::NextArrow);
      const fw::Rect& box = *sides[i].first;
      const fw::Rect& at = *sides[i].second;
      if (hovered) {
        g.DrawingColor(hoverBox);
        g.FillRoundRectangle(box.Left, box.Top, box.Width, box.Height, 3, 3);
      }
      const fw::Ref<fw::Picture> glyph = tinted(i == 0 ? kLeft : kRight, arrow(hovered));
      g.DrawPicture(glyph, at.Left, at.Top, at.Width, at.Height, 0, 0, glyph->Width(), glyph->Height());
    }
  }
  g.RestoreState();
}

void KestovaDateTimePicker::paintWeek(fw::Graphics& g, const Layout& l, double s) const {
  // Set in the days view once the strip has been laid out, even if the grid is then given up for
  // want of height, so the weekday names can show without days below.
  if (!l.strip) return;
  const int w = l.bandWidth;
  g.SaveState();
  g.Translate(l.left, l.stripTop);
  g.ClipToRectangle(0, 0, w, l.stripHeight);
  g.DrawingColor(useCustomColors_ ? headerBGColor_ : SA::BackgroundControlDisabled());
  g.FillRectangle(0, 0, w, l.stripHeight);
  KestovaSuite::ApplyFont(g, weekdayFontName_, double(weekdayFontSize_) * s, weekdayBold_, false, false);
  g.DrawingColor(useCustomColors_ ? monthTextColor_ : SA::TextControl());
  // The same sum as in computeLayout, here with the weekday font. While a seventh of the band is
  // wider than "WW" in both fonts, the widths agree, and truncating left at each step puts every
  // name over its column.
  const double c = std::max(w / 7.0, g.TextWidth(QStringLiteral("WW")));
  const int baseline = TruncToInt(g.FontAscent());
  double left = 0;
  for (const QString& name : l.dayNames) {
    g.DrawText(name, left + c / 2 - g.TextWidth(name) / 2, baseline, c);
    left = TruncToInt(left + c);
  }
  g.RestoreState();
}

void KestovaDateTimePicker::paintDays(fw::Graphics& g, const Layout& l, double s) const {
  if (!l.grid) return;
  const bool custom = useCustomColors_;
  const fw::Ref<fw::DateTime> now = fw::DateTime::Now();
  g.SaveState();
  // Day cells are stored in buffer pixels, so the clip is too, and there is no shift to the body's
  // corner as in paintCells. Each cell then moves to its own corner and must restore the state, or
  // the shifts would add up.
  g.ClipToRectangle(l.left, l.bodyTop, l.bandWidth, l.bodyHeight);
  for (const DayCell& d : l.days) {
    // Compares the calendar day and ignores the time, so a date selected at 13:13 marks its cell.
    // Null entries in the list are passed over.
    const bool selected = std::any_of(selectedDates_->begin(), selectedDates_->end(), [&](const fw::Ref<fw::DateTime>& e) {
      return e && e->Year() == d.year && e->Month() == d.month && e->Day() == d.day;
    });
    const bool hovered = hovered_.part == Part::Day && hovered_.day == QDate(d.year, d.month, d.day);
    const bool today = now->Year() == d.year && now->Month() == d.month && now->Day() == d.day;
    g.SaveState();
    g.Translate(d.rect.Left, d.rect.Top);
    g.ClipToRectangle(0, 0, d.rect.Width, d.rect.Height);
    KestovaSuite::ApplyFont(g, daysFontName_, orTen(daysFontSize_) * s, daysBold_, daysItalic_, daysUnderline_);
    // Selected over hovered over today over plain.
    fw::Color box, text = custom ? daysTextColor_ : SA::TextMenuItemSelected();
    bool filled = true;
    if (selected) box = custom ? selectedDateBackground_ : SA::Accent();
    else if (hovered) box = custom ? currentDateBGColor_ : SA::Accent();
    else if (today) box = custom ? currentDateBGColor_ : SA::BackgroundTextHighlight();
    else {
      // Text starts in the colour meant for a filled box; a plain cell has no box and needs the
      // ordinary text colour instead.
      filled = false;
      text = custom ? daysTextColor_ : SA::TextControl();
    }
    if (filled) {
      g.DrawingColor(box);
      g.FillRoundRectangle(0, 0, d.rect.Width, d.rect.Height, 3 * s, 3 * s);
    }
    g.DrawingColor(text);
    const QString number = QString::number(d.day);
    const double tw = g.TextWidth(number) + 1;
    const double th = g.TextHeight(number, tw);
    // The height given is the baseline. In a cell 30 high, with text 16 high and an ascent of 12,
    // it is 15 - 8 + 12 + 1 = 20.
    g.DrawText(number, d.rect.Width / 2 - tw / 2, d.rect.Height / 2 - th / 2 + g.FontAscent() + 1);
    g.RestoreState();
  }
  g.RestoreState();
}

void KestovaDateTimePicker::paintCells(fw::Graphics& g, const Layout& l, double s, bool years) const {
  // computeLayout fills one of the two lists, depending on the view, so years must agree with
  // viewType_. An empty list means there was no room for the body.
  const std::vector<Cell>& cells = years ? l.years : l.months;
  if (cells.empty()) return;
  const bool custom = useCustomColors_;
  const fw::Ref<fw::DateTime> now = fw::DateTime::Now();
  const fw::Ref<fw::DateTime> view = shownDate();
  const QStringList names = l.monthNames.split(QLatin1Char(';'));
  g.SaveState();
  g.Translate(l.left, l.bodyTop);
  g.ClipToRectangle(0, 0, l.bandWidth, l.bodyHeight);
  KestovaSuite::ApplyFont(g, daysFontName_, orTen(daysFontSize_) * s, daysBold_, daysItalic_, daysUnderline_);
  const double ascent = g.FontAscent();
  for (const Cell& c : cells) {
    // Cell coordinates inside the view's own picture.
    const double x = c.rect.Left - l.left, y = c.rect.Top - l.bodyTop, cw = c.rect.Width, ch = c.rect.Height;
    const QString text = years ? QString::number(c.key) : names.value(int(c.key - 1));
    const int64_t viewKey = years ? view->Year() : view->Month();
    const int64_t nowKey = years ? now->Year() : now->Month();
    // Stays empty for a plain cell. Hover comes first, then the shown month or year, then the
    // current one, so the shown cell looks hovered while the pointer is on it.
    std::optional<fw::Color> fill;
    fw::Color ink = custom ? daysTextColor_ : SA::TextMenuItemSelected();
    const bool hovered = hovered_.part == (years ? Part::Year : Part::Month) && hovered_.value == c.key;
    if (hovered) fill = years ? SA::Accent() : (custom ? currentDateBGColor_ : SA::Accent());
    else if (c.key == viewKey) fill = custom ? selectedDateBackground_ : SA::Accent();
    else if (c.key == nowKey)
      fill = years ? SA::BackgroundTextHighlight() : (custom ? currentDateBGColor_ : SA::BackgroundTextHighlight());
    else ink = custom ? daysTextColor_ : SA::TextControl();
    if (fill) {
      g.DrawingColor(*fill);
      g.FillRoundRectangle(x, y, cw, ch, 3 * s, 3 * s);
    }
    const int tw = TruncToInt(g.TextWidth(text) + 1);
    const int th = TruncToInt(g.TextHeight(text, tw));
    g.DrawingColor(ink);
    g.DrawText(text, TruncToInt(x + (cw / 2 - tw / 2.0)), TruncToInt(ascent + (y + (ch / 2 - th / 2.0))), tw);
  }
  g.RestoreState();
}

void KestovaDateTimePicker::paintTime(fw::Graphics& g, const Layout& l, double s) const {
  if (!l.time) return;
  const TimeLayout& t = *l.time;
  const bool custom = useCustomColors_;
  g.SaveState();
  g.Translate(l.left, l.bodyTop);
  g.ClipToRectangle(0, 0, t.width, t.height);
  KestovaSuite::ApplyFont(g, daysFontName_, orTen(timeTextSize_) * s, false, false, false);
  const fw::Color ink = custom ? daysTextColor_ : SA::TextControl();
  const fw::Color hoverBox = custom ? arrowColorHoverBG_ : SA::Accent();
  const int A = t.arrow;
  for (const TimeColumn& c : t.columns) {
    // The first pass draws the up arrow and the second the down arrow; the value between them
    // follows once both are done.
    for (int down = 0; down < 2; ++down) {
      const bool hovered = hovered_.part == (down ? c.down : c.up);
      const double y = down ? c.yDown : c.y;
      if (hovered) {
        g.DrawingColor(hoverBox);
        g.FillRoundRectangle(c.x - 5 * s, y - 5 * s, A + 10 * s, A + 10 * s, 3 * s, 3 * s);
      }
      const fw::Color arrow =
          hovered ? (custom ? arrowColorHover_ : SA::TextMenuItemSelected()) : (custom ? arrowColor_ : SA::TextControl());
      const fw::Ref<fw::Picture> glyph = tinted(down ? kDown : kUp, arrow);
      g.DrawPicture(glyph, c.x, y, A, A, 0, 0, glyph->Width(), glyph->Height());
    }
    // Set again for each column, since a hover box may have left its own colour behind.
    g.DrawingColor(ink);
    // Centres the value on the arrows, not the arrows on the value: with x = 60, arrows of 20 and
    // a text 26 wide, the text starts at 57.
    g.DrawText(c.text, c.x + A / 2.0 - c.tw / 2, TruncToInt(c.y + A + c.th / 2 + t.ascent / 2),
               std::max(c.tw, double(A)));
  }
  g.DrawingColor(ink);
  g.DrawText(QStringLiteral(":"), t.colonX, t.colonBaseline, t.CW);
  g.RestoreState();
}

void KestovaDateTimePicker::paintViewSelector(fw::Graphics& g, const Layout& l, double s) const {
  // The caller must have checked that viewPosition is set; it is read here without a test.
  const fw::Rect& at = *l.viewPosition;
  const bool custom = useCustomColors_;
  const bool hovered = hovered_.part == Part::ViewSelector;
  if (hovered) {
    g.DrawingColor(custom ? viewSelectorHoverBGColor_ : SA::Accent());
    g.FillRoundRectangle(at.Left, at.Top, at.Width, at.Height, 3 * s, 3 * s);
  }
  const fw::Color color = hovered ? (custom ? viewSelectorHoverColor_ : SA::TextMenuItemSelected())
                                            : (custom ? viewSelectorColor_ : SA::Accent());
  // The date views show the clock and the time view the calendar. The glyph is tinted at its final
  // size, so it is drawn unstretched: 16 pixels in a 36 x 26 button leave 10 at each side and 5
  // above and below.
  const fw::Ref<fw::Picture>& source = glyphs()[viewType_ < ViewTypes::Time ? kClock : kCalendar];
  const int size = l.glyphSize;
  const fw::Ref<fw::Picture> glyph = tint(source, size, size, color);
  g.DrawPicture(glyph, at.Left + at.Width / 2 - size / 2.0, at.Top + at.Height / 2 - size / 2.0);
}
