// The calendar's public operations may be overridden, and where the
// calendar's own code uses one (its painters and layout, the header
// buttons, the keys, a press, its removals and its exchange) it reaches the
// override. One subclass overrides every public operation, so it compiles
// only while each is virtual; it counts the calls that arrive and, where a
// case asks, answers for itself or keeps the calendar's own body out. Input
// comes as a user's, through the shown window.

#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"
#include "tests/controls/schedulingcalendar/CalendarFixture.h"
#include "tests/controls/schedulingcalendar/CalendarAccess.h"
#include "tests/controls/schedulingcalendar/CalendarTestSupport.h"
#include "tests/support/ControlTest.h"
#include "tests/support/OverrideRoutes.h"
#include "tests/support/RealInput.h"

#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/ui/Keyboard.h"
#include "framework/values/JSONItem.h"
#include "framework/values/Locale.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

namespace overriding {

using namespace calendartest;
using Access = KestovaVuvOzodoravTestAccess;
using Calendar = KestovaVuvOzodorav;
using Views = Calendar::CalendarViews;
using fw::Color;

// Every public operation, counted on arrival. An operation named in
// `replaced` does not run the calendar's own body; the answers, when set,
// replace the calendar's.
class Overriding : public Calendar {
 public:
  kestova::test::OverrideCalls calls;
  std::set<std::string> replaced;
  std::optional<Color> titleBackground, titleText;
  std::optional<QString> title;
  std::optional<int64_t> viewButtonIndex;
  EventRef pointedEvent;   // what EventAtPoint answers below the header
  EventRef selectedEvent;  // what IsEventSelected also counts as selected
  int64_t removedIndex = -2;

  void AddEvent(const EventRef& e) override { if (own("AddEvent")) Calendar::AddEvent(e); }
  void AddEvents(const std::vector<EventRef>& e) override { if (own("AddEvents")) Calendar::AddEvents(e); }
  void AddRestriction(const RestrictionRef& r) override { if (own("AddRestriction")) Calendar::AddRestriction(r); }
  void AddViewButton(Views v) override { if (own("AddViewButton")) Calendar::AddViewButton(v); }
  void AddViewButtonAt(int64_t i, Views v) override { if (own("AddViewButtonAt")) Calendar::AddViewButtonAt(i, v); }
  void ClearSelectedDateRange() override { if (own("ClearSelectedDateRange")) Calendar::ClearSelectedDateRange(); }
  void ClearSelectedEvents() override { if (own("ClearSelectedEvents")) Calendar::ClearSelectedEvents(); }
  EventRef CreateOccurrenceOverride(const EventRef& e, const DateRef& start) override {
    own("CreateOccurrenceOverride");
    return Calendar::CreateOccurrenceOverride(e, start);
  }
  Color DayTitleBackgroundColor(const DateRef& date) const override {
    own("DayTitleBackgroundColor");
    return titleBackground ? *titleBackground : Calendar::DayTitleBackgroundColor(date);
  }
  void DayTitleBackgroundColor(const DateRef& date, Color c) override {
    if (own("DayTitleBackgroundColor=")) Calendar::DayTitleBackgroundColor(date, c);
  }
  Color DayTitleTextColor(const DateRef& date) const override {
    own("DayTitleTextColor");
    return titleText ? *titleText : Calendar::DayTitleTextColor(date);
  }
  void DayTitleTextColor(const DateRef& date, Color c) override {
    if (own("DayTitleTextColor=")) Calendar::DayTitleTextColor(date, c);
  }
  void DeselectEvent(const EventRef& e) override { if (own("DeselectEvent")) Calendar::DeselectEvent(e); }
  EventRef EventAt(int64_t i) const override {
    own("EventAt");
    return Calendar::EventAt(i);
  }
  EventRef EventAtPoint(const fw::Point& p) override {
    own("EventAtPoint");
    return pointedEvent && p.Y > HeaderHeight() ? pointedEvent : Calendar::EventAtPoint(p);
  }
  void FromICS(const QString& text) override { if (own("FromICS")) Calendar::FromICS(text); }
  void FromJSON(const fw::Ref<fw::JSONItem>& json, bool restrictions) override {
    if (own("FromJSON")) Calendar::FromJSON(json, restrictions);
  }
  int64_t IndexOfViewButton(Views v) const override {
    own("IndexOfViewButton");
    return viewButtonIndex ? *viewButtonIndex : Calendar::IndexOfViewButton(v);
  }
  bool IsEventSelected(const EventRef& e) const override {
    own("IsEventSelected");
    return (e && e == selectedEvent) || Calendar::IsEventSelected(e);
  }
  int64_t LastEventIndex() const override {
    own("LastEventIndex");
    return Calendar::LastEventIndex();
  }
  int64_t LastRestrictionIndex() const override {
    own("LastRestrictionIndex");
    return Calendar::LastRestrictionIndex();
  }
  int64_t LastSelectedEventIndex() const override {
    own("LastSelectedEventIndex");
    return Calendar::LastSelectedEventIndex();
  }
  int64_t LastViewButtonIndex() const override {
    own("LastViewButtonIndex");
    return Calendar::LastViewButtonIndex();
  }
  QString MonthDayTitle(const DateRef& date) const override {
    own("MonthDayTitle");
    return title ? *title : Calendar::MonthDayTitle(date);
  }
  void MonthDayTitle(const DateRef& date, const QString& t) override {
    if (own("MonthDayTitle=")) Calendar::MonthDayTitle(date, t);
  }
  void NavigateNext() override { if (own("NavigateNext")) Calendar::NavigateNext(); }
  void NavigatePrevious() override { if (own("NavigatePrevious")) Calendar::NavigatePrevious(); }
  void Print(Views v) override { if (own("Print")) Calendar::Print(v); }
  void RemoveAllEvents() override { if (own("RemoveAllEvents")) Calendar::RemoveAllEvents(); }
  void RemoveAllRestrictions() override { if (own("RemoveAllRestrictions")) Calendar::RemoveAllRestrictions(); }
  void RemoveAllViewButtons() override { if (own("RemoveAllViewButtons")) Calendar::RemoveAllViewButtons(); }
  void RemoveEvent(const EventRef& e, bool series) override { if (own("RemoveEvent")) Calendar::RemoveEvent(e, series); }
  void RemoveEventAt(int64_t i, bool series) override {
    removedIndex = i;
    if (own("RemoveEventAt")) Calendar::RemoveEventAt(i, series);
  }
  void RemoveRestriction(const RestrictionRef& r) override {
    if (own("RemoveRestriction")) Calendar::RemoveRestriction(r);
  }
  void RemoveViewButton(Views v) override { if (own("RemoveViewButton")) Calendar::RemoveViewButton(v); }
  void RemoveViewButtonAt(int64_t i) override {
    removedIndex = i;
    if (own("RemoveViewButtonAt")) Calendar::RemoveViewButtonAt(i);
  }
  RestrictionRef RestrictionAt(int64_t i) const override {
    own("RestrictionAt");
    return Calendar::RestrictionAt(i);
  }
  void ScrollTo(const DateRef& d) override { if (own("ScrollTo date")) Calendar::ScrollTo(d); }
  void ScrollTo(const EventRef& e) override { if (own("ScrollTo event")) Calendar::ScrollTo(e); }
  void SelectDateRange(const DateRef& s, const DateRef& e) override {
    if (own("SelectDateRange")) Calendar::SelectDateRange(s, e);
  }
  EventRef SelectedEventAt(int64_t i) const override {
    own("SelectedEventAt");
    return Calendar::SelectedEventAt(i);
  }
  void SelectEvent(const EventRef& e, bool add) override { if (own("SelectEvent")) Calendar::SelectEvent(e, add); }
  void ToGraphics(fw::Graphics& g, Views v) override { if (own("ToGraphics")) Calendar::ToGraphics(g, v); }
  QString ToICS() const override {
    own("ToICS");
    return Calendar::ToICS();
  }
  fw::Ref<fw::JSONItem> ToJSON() const override {
    own("ToJSON");
    return Calendar::ToJSON();
  }
  Views ViewButtonAt(int64_t i) const override {
    own("ViewButtonAt");
    return Calendar::ViewButtonAt(i);
  }

 private:
  // Counts the call; whether the calendar's own body is to run.
  bool own(const char* name) const {
    calls.Count(name);
    return replaced.count(name) == 0;
  }
};

QColor rgb(Color c) { return QColor(c.Red(), c.Green(), c.Blue()); }

// Pixels of the point rectangle whose colour is within 40 of `ink` in each
// channel (text edges are blended with what lies under them).
int inkOf(const QImage& image, const fw::Rect& r, const QColor& ink) {
  const double s = image.devicePixelRatio();
  int n = 0;
  for (int y = int(r.Top * s); y < int(r.Bottom() * s); ++y)
    for (int x = int(r.Left * s); x < int(r.Right() * s); ++x) {
      const QColor p = image.pixelColor(x, y);
      if (std::abs(p.red() - ink.red()) <= 40 && std::abs(p.green() - ink.green()) <= 40 &&
          std::abs(p.blue() - ink.blue()) <= 40)
        ++n;
    }
  return n;
}

QPointF centre(const fw::Rect& r) { return {r.Left + r.Width / 2, r.Top + r.Height / 2}; }

// One path of the calendar's own code: what the override answers or keeps
// out, what drives the path, and what shows that the override was used.
class Shown;
using Route = kestova::test::OverrideRoute<Shown>;

class Shown : public calendartest::InUSEnglish {
 public:
  // Friday 15 March 2024, weeks from Sunday, in the month view, shown.
  void SetUp() override {
    InUSEnglish::SetUp();
    fw::Keyboard::StartTracking();
    cal = Add<Overriding>(0, 0, 800, 600);
    cal->FirstDayOfWeek(1);
    cal->DisplayDate(At("2024-03-15 10:30"));
    cal->TimeMarkerVisible(false);
    cal->EventSelected = [this](const auto& e) { selected.push_back(e->Title().toStdString()); };
    Open();
  }

  // Paints, so that the pointer hits what is on the screen.
  QImage paint(double scale) { return Render(cal, scale); }
  const Access::Layout& layout() { return Access::LayoutOf(*cal); }
  const Access::MonthCell& cell(const char* day) {
    for (const auto& c : layout().cells)
      if (*c.date == *At(day)) return c;
    throw std::runtime_error("no such cell");
  }
  // The band of a month cell that its day title is drawn in.
  fw::Rect titleBand(const char* day) {
    const fw::Rect b = cell(day).bounds;
    return {b.Left + 3, b.Top + 2, b.Width / 2, 18};
  }
  fw::Rect segmentOf(const fw::Ref<Event>& e) {
    for (size_t i = 0; i < layout().eventSegmentEvents.size(); ++i)
      if (layout().eventSegmentEvents[i] == e) return layout().eventSegmentBounds[i];
    throw std::runtime_error("no such segment");
  }
  void click(QPointF p) {
    paint(1);
    realinput::Click(cal, p);
  }
  // A key as the focused calendar gets it from the window; with Shift, the
  // Shift key held around it and let go after. A modifier key's own event
  // carries the state before it (Qt toggles its bit), as a window system
  // sends it. Offscreen Qt has no keyboard to ask and answers the state the
  // last input carried, so the pointer then moves with nothing held: a
  // Shift left down would make the next test's presses add to a selection.
  void key(int code, bool shift = false) {
    cal->AllowFocus(true);
    cal->SetFocus();
    if (shift) realinput::KeyPress(cal, Qt::Key_Shift, Qt::NoModifier);
    realinput::Key(cal, code, shift ? Qt::ShiftModifier : Qt::NoModifier);
    if (!shift) return;
    realinput::KeyRelease(cal, Qt::Key_Shift, Qt::ShiftModifier);
    QWindow* window = realinput::detail::WindowOf(cal);
    const QPointF at(1, 1);
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
        window, realinput::detail::NextStamp(20), QHighDpi::toNativeLocalPosition(at, window),
        QHighDpi::toNativeGlobalPosition(window->mapToGlobal(at), window), Qt::NoButton, Qt::NoButton,
        QEvent::MouseMove, Qt::NoModifier);
    EXPECT_FALSE(fw::Keyboard::AsyncShiftKey()) << "Shift is still held";
  }
  // An event of one hour on Tuesday 12 March, in the calendar.
  fw::Ref<Event> held() {
    auto e = HourAt("2024-03-12 09:00", QStringLiteral("held"));
    cal->AddEvent(e);
    return e;
  }
  static fw::Ref<fw::JSONItem> document(const char* text) { return fw::New<fw::JSONItem>(QString::fromUtf8(text)); }

  Overriding* cal = nullptr;
  std::vector<std::string> selected;
  fw::Ref<Event> event;

 private:
};

const Color kOrange = Color::RGB(255, 140, 0);
const Color kRed = Color::RGB(220, 0, 0);
const Color kGreen = Color::RGB(0, 180, 0);

class Overrides : public Shown, public testing::WithParamInterface<Route> {};

const Route kRoutes[] = {
    // ---- Drawing and layout read the per-day values through the getters ----
    {"DayTitleBackgroundFilledFromTheOverride", "DayTitleBackgroundColor",
     [](Shown& t) {
       t.cal->MonthDayTitle(At("2024-03-12"), QStringLiteral("Fair"));
       t.cal->titleBackground = kOrange;
     },
     [](Shown& t) {
       for (double scale : {1.0, 2.0}) {
         const QImage image = t.paint(scale);
         EXPECT_GT(inkOf(image, t.titleBand("2024-03-12"), rgb(kOrange)), 20) << "at " << scale;
         // Only a day with a title has its band filled.
         EXPECT_EQ(inkOf(image, t.titleBand("2024-03-13"), rgb(kOrange)), 0) << "at " << scale;
       }
     }},
    {"DayTitleTextInkFromTheOverride", "DayTitleTextColor",
     [](Shown& t) {
       t.cal->MonthDayTitle(At("2024-03-12"), QStringLiteral("Fair"));
       t.cal->titleText = kRed;
     },
     [](Shown& t) {
       for (double scale : {1.0, 2.0})
         EXPECT_GT(inkOf(t.paint(scale), t.titleBand("2024-03-12"), rgb(kRed)), 3) << "at " << scale;
     }},
    {"MonthDayTitleDrawnFromTheOverride", "MonthDayTitle",
     [](Shown& t) {
       // The owner's colour for a day that has no title of its own.
       t.cal->DayTitleBackgroundColor(At("2024-03-12"), kOrange);
       t.cal->title = QStringLiteral("Fair");
     },
     [](Shown& t) {
       for (double scale : {1.0, 2.0})
         EXPECT_GT(inkOf(t.paint(scale), t.titleBand("2024-03-12"), rgb(kOrange)), 20) << "at " << scale;
     }},
    {"MonthDayTitleMakesRoomInTheAgendaDayHeader", "MonthDayTitle",
     [](Shown& t) {
       t.cal->ViewMode(Views::DayAgenda);
       t.cal->title = QStringLiteral("Fair");
     },
     [](Shown& t) { EXPECT_EQ(Access::GridTop(*t.cal), t.cal->HeaderHeight() + 20 + 24); }},
    {"IsEventSelectedDecidesTheSelectedFill", "IsEventSelected",
     [](Shown& t) {
       t.event = t.held();
       t.cal->SelectedEventBackgroundColor(fw::New<fw::ColorGroup>(kGreen));
       t.cal->selectedEvent = t.event;
     },
     [](Shown& t) {
       EXPECT_EQ(t.cal->SelectedEvent(), nullptr);
       for (double scale : {1.0, 2.0})
         EXPECT_GT(inkOf(t.paint(scale), t.segmentOf(t.event), rgb(kGreen)), 20) << "at " << scale;
     }},

    // ---- Header buttons and keys navigate through the overrides ----
    {"NextButtonCallsNavigateNext", "NavigateNext",
     [](Shown& t) {
       t.cal->replaced = {"NavigateNext"};
       t.click(centre(t.layout().nextButtonRect));
     },
     [](Shown& t) { EXPECT_EQ(Show(*t.cal->DisplayDate()), "2024-03-15 10:30 +01:00"); }},
    {"PreviousButtonCallsNavigatePrevious", "NavigatePrevious",
     [](Shown& t) {
       t.cal->replaced = {"NavigatePrevious"};
       t.click(centre(t.layout().prevButtonRect));
     },
     [](Shown& t) { EXPECT_EQ(Show(*t.cal->DisplayDate()), "2024-03-15 10:30 +01:00"); }},
    {"PageDownCallsNavigateNext", "NavigateNext",
     [](Shown& t) {
       t.cal->replaced = {"NavigateNext"};
       t.key(Qt::Key_PageDown);
     },
     [](Shown& t) { EXPECT_EQ(Show(*t.cal->DisplayDate()), "2024-03-15 10:30 +01:00"); }},
    {"PageUpCallsNavigatePrevious", "NavigatePrevious",
     [](Shown& t) {
       t.cal->replaced = {"NavigatePrevious"};
       t.key(Qt::Key_PageUp);
     },
     [](Shown& t) { EXPECT_EQ(Show(*t.cal->DisplayDate()), "2024-03-15 10:30 +01:00"); }},
    {"ShiftArrowSelectsThroughSelectDateRange", "SelectDateRange",
     [](Shown& t) {
       t.cal->replaced = {"SelectDateRange"};
       t.key(Qt::Key_Right, true);
     },
     [](Shown& t) { EXPECT_EQ(t.cal->SelectedRangeStart(), nullptr); }},

    // ---- A press finds and selects through the overrides ----
    {"APressFindsItsEventThroughEventAtPoint", "EventAtPoint",
     [](Shown& t) {
       t.event = t.held();
       t.cal->pointedEvent = t.event;
       const fw::Rect empty = t.cell("2024-03-11").bounds;
       t.click({empty.Left + empty.Width / 2, empty.Bottom() - 5});
     },
     [](Shown& t) {
       EXPECT_EQ(t.cal->SelectedEvent(), t.event);
       EXPECT_EQ(t.selected, std::vector<std::string>{"held"});
     }},
    {"APressSelectsThroughSelectEvent", "SelectEvent",
     [](Shown& t) {
       t.event = t.held();
       t.cal->replaced = {"SelectEvent"};
       t.paint(1);
       t.click(centre(t.segmentOf(t.event)));
     },
     [](Shown& t) { EXPECT_EQ(t.cal->SelectedEvent(), nullptr); }},
    {"SelectedEventSelectsThroughSelectEvent", "SelectEvent",
     [](Shown& t) {
       t.cal->replaced = {"SelectEvent"};
       t.cal->SelectedEvent(t.held());
     },
     [](Shown& t) { EXPECT_EQ(t.cal->SelectedEvent(), nullptr); }},

    // ---- Removals go through the indexed forms ----
    {"RemoveEventRemovesThroughRemoveEventAt", "RemoveEventAt",
     [](Shown& t) {
       t.held();
       t.event = t.held();
       t.cal->replaced = {"RemoveEventAt"};
       t.cal->RemoveEvent(t.event, false);
     },
     [](Shown& t) {
       EXPECT_EQ(t.cal->removedIndex, 1);
       EXPECT_EQ(t.cal->EventAt(1), t.event);
     }},
    {"RemoveViewButtonFindsThroughIndexOfViewButton", "IndexOfViewButton",
     [](Shown& t) {
       t.cal->viewButtonIndex = 0;
       t.cal->RemoveViewButton(Views::DayAgenda);
     },
     [](Shown& t) {
       EXPECT_EQ(t.cal->LastViewButtonIndex(), 1);
       EXPECT_EQ(t.cal->ViewButtonAt(0), Views::WeekAgenda);
       EXPECT_EQ(t.cal->ViewButtonAt(1), Views::DayAgenda);
     }},
    {"RemoveViewButtonRemovesThroughRemoveViewButtonAt", "RemoveViewButtonAt",
     [](Shown& t) {
       t.cal->replaced = {"RemoveViewButtonAt"};
       t.cal->RemoveViewButton(Views::WeekAgenda);
     },
     [](Shown& t) {
       EXPECT_EQ(t.cal->removedIndex, 1);
       EXPECT_EQ(t.cal->LastViewButtonIndex(), 2);
     }},

    // ---- Reading a document replaces and adds through the overrides ----
    {"FromJSONClearsRestrictionsThroughRemoveAllRestrictions", "RemoveAllRestrictions",
     [](Shown& t) {
       t.cal->AddRestriction(fw::New<KestovaVuvOzodoravRestriction>(At("2024-03-01"), At("2024-03-02"),
                                                                     QStringLiteral("kept")));
       t.cal->replaced = {"RemoveAllRestrictions"};
       t.cal->FromJSON(Shown::document(R"({"events":[],"restrictions":[]})"), true);
     },
     [](Shown& t) {
       ASSERT_EQ(t.cal->LastRestrictionIndex(), 0);
       EXPECT_EQ(t.cal->RestrictionAt(0)->Description(), "kept");
     }},
    {"FromJSONAddsRestrictionsThroughAddRestriction", "AddRestriction",
     [](Shown& t) {
       t.cal->replaced = {"AddRestriction"};
       t.cal->FromJSON(Shown::document(R"({"events":[],"restrictions":[)"
                                           R"({"startDateTime":"20240401","endDateTime":"20240402"}]})"),
                       true);
     },
     [](Shown& t) { EXPECT_EQ(t.cal->LastRestrictionIndex(), -1); }},
    {"FromICSAddsThroughAddEvent", "AddEvent",
     [](Shown& t) {
       t.cal->replaced = {"AddEvent"};
       t.cal->FromICS(QStringLiteral("BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART:20240312T090000\r\n"
                                     "DTEND:20240312T100000\r\nSUMMARY:read\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n"));
     },
     [](Shown& t) { EXPECT_EQ(t.cal->LastEventIndex(), -1); }},
};

TEST_P(Overrides, TheCalendarsOwnPathReachesTheOverride) {
  const Route& route = GetParam();
  route.drive(*this);
  route.check(*this);
  EXPECT_GT(cal->calls.Of(route.op), 0) << route.op << " was not called";
}

INSTANTIATE_TEST_SUITE_P(Calendar, Overrides, testing::ValuesIn(kRoutes), kestova::test::RouteName());

// The indexed accessors and removals guard with the lists themselves: an
// overridden Last...Index that answers more than a list holds reads
// nothing past its end.
class Overstating : public Calendar {
 public:
  int64_t LastEventIndex() const override { return 10; }
  int64_t LastRestrictionIndex() const override { return 10; }
  int64_t LastSelectedEventIndex() const override { return 10; }
  int64_t LastViewButtonIndex() const override { return 10; }
};

TEST_F(Shown, AnOverstatedLastIndexLetsNothingReadPastAList) {
  auto* over = Add<Overstating>(0, 0, 400, 300);
  const auto e = HourAt("2024-03-12 09:00");
  over->AddEvent(e);
  over->SelectEvent(e, false);
  EXPECT_EQ(over->EventAt(1), nullptr);
  EXPECT_EQ(over->RestrictionAt(0), nullptr);
  EXPECT_EQ(over->SelectedEventAt(1), nullptr);
  EXPECT_EQ(over->ViewButtonAt(3), Views::Month);
  over->RemoveEventAt(1, false);
  over->RemoveViewButtonAt(3);
  EXPECT_EQ(over->EventAt(0), e);
  EXPECT_EQ(over->ViewButtonAt(2), Views::DayAgenda);
}

}  // namespace overriding
