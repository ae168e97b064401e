// Every web control takes any value of its numeric inputs, as the drawn
// controls do (tests/controls/propertysweep): each numeric property, each
// numeric property of the objects it shows (events, columns, cards, the
// selection's format) and each numeric argument of its index, insert,
// navigation and zoom operations is given the ends of its type (the
// smallest and largest value, 0, -1; NaN and the infinities for doubles;
// an enumeration the ends of the type it stands on). First before the page
// is ready, where a setter keeps or queues the value, then with the real
// page loaded, where every value reaches the page. After each value the
// page answers a round trip with no script failure, a property reads back
// a value that it keeps when set again, and once every end was given the
// property takes its first value again. A refusal is the framework's own
// exception. Under the sanitizers (./kestova test --sanitize) the same run
// shows any undefined behaviour at those ends.

#include "tests/controls/propertysweep/NumericInputs.h"
#include "tests/support/AnnouncedWebControl.h"
#include "tests/webcontrols/mapviewer/MapTestViewer.h"

#include "framework/core/Color.h"
#include "framework/core/Exceptions.h"
#include "framework/values/DateTime.h"
#include "webcontrols/calendar/KestovaCalendar.h"
#include "webcontrols/calendar/KestovaCalendarEvent.h"
#include "webcontrols/chart/KestovaChart.h"
#include "webcontrols/chart/KestovaChartDataset.h"
#include "webcontrols/diffviewer/KestovaDiffViewer.h"
#include "webcontrols/editor/KestovaEditor.h"
#include "webcontrols/editor/KestovaEditorFonts.h"
#include "webcontrols/editor/KestovaEditorFormat.h"
#include "webcontrols/editor/KestovaEditorSelection.h"
#include "webcontrols/editor/KestovaEditorStyles.h"
#include "webcontrols/editor/KestovaEditorTemplates.h"
#include "webcontrols/editor/KestovaEditorToolbar.h"
#include "webcontrols/kanban/KestovaKanban.h"
#include "webcontrols/kanban/KestovaKanbanChild.h"
#include "webcontrols/kanban/KestovaKanbanColumn.h"
#include "webcontrols/kanban/KestovaKanbanItem.h"
#include "webcontrols/orgchart/KestovaOrgChart.h"
#include "webcontrols/orgchart/KestovaOrgChartItem.h"
#include "webcontrols/simpleeditor/KestovaSimpleEditor.h"
#include "webcontrols/syntaxeditor/KestovaSyntaxEditor.h"
#include "webcontrols/timeline/KestovaTimeline.h"
#include "webcontrols/timeline/KestovaTimelineObjects.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

#include <QScopeGuard>
#include <gtest/gtest.h>

namespace kestova::test {
namespace {

class WebPropertySweep;

struct SweptWebControl {
  const char* name;
  // A new control of the kind on the fixture's window, with its few items.
  std::function<KestovaWebUIControl*(WebPropertySweep&)> make;
  std::vector<NumericInput> inputs;
  // Brings values that are only stored to the page (a chart's scale waits
  // for the next drawing); empty where every setter sends at once.
  std::function<void(KestovaWebUIControl&)> refresh;
  // Inputs whose script the page refuses at an index outside its lists, or
  // before its chart exists: the script wrapper reports it (level 2) and
  // the page goes on.
  std::set<std::string> pageRefuses;
  // Has the page report the state it keeps the control's copy of (the
  // simple editor's selection format, the calendar's view, which each page
  // also reports after its own events, at its own pace), so that a value
  // read back is the page's and not a copy a late report changes; empty
  // where reads ask the page.
  const char* reportScript = nullptr;
};

void PrintTo(const SweptWebControl& c, std::ostream* os) { *os << c.name; }

class WebPropertySweep : public MapPageTest, public ::testing::WithParamInterface<SweptWebControl> {
 public:
  // The control announced to the fixture, so that its page's script
  // failures count.
  template <typename T>
  T* AddAnnounced() {
    return Add<Announced<T>>(800, 500);
  }

 protected:
  enum class Phases { BeforePage, Handshake, Ready };
  static const char* phaseName(Phases phase) {
    switch (phase) {
      case Phases::BeforePage:
        return "before the page";
      case Phases::Handshake:
        return "at the page's handshake";
      case Phases::Ready:
        break;
    }
    return "with the page";
  }

  // Every end of every input, each step named in a failure; with the page
  // ready each value is followed by a round trip through the page.
  void sweep(KestovaWebUIControl& c, Phases phase) {
    for (const NumericInput& input : GetParam().inputs) {
      const std::string name = std::string(phaseName(phase)) + ": " + GetParam().name + "." + input.name;
      NumericInput::Restore first;
      guarded(name + ", read first", [&] { first = input.keep ? input.keep(c) : NumericInput::Restore(); });
      for (size_t i = 0; i < input.ends.size(); ++i) {
        const std::string step = name + " = " + input.ends[i];
        SCOPED_TRACE(step);
        guarded(step, [&] {
          try {
            input.give(c, i);
            if (GetParam().refresh) GetParam().refresh(c);
          } catch (const fw::RuntimeException&) {
            // Refused with the framework's error: the caller's to handle.
          }
        });
        if (phase == Phases::Ready) settle();
        checkPage(step, phase, GetParam().pageRefuses.count(input.name) > 0);
        if (input.reset) guarded(step + ", read back", [&] { EXPECT_EQ(input.reset(c), ""); });
      }
      // An ordinary value after the ends: the first one, which reads back.
      if (first) {
        const std::string step = name + " as it was";
        SCOPED_TRACE(step);
        guarded(step, [&] { EXPECT_EQ(first(c), ""); });
        if (phase == Phases::Ready) settle();
        checkPage(step, phase, false);
      }
    }
  }

  // Any exception is the step's failure; the sweep goes on.
  static void guarded(const std::string& step, const std::function<void()>& run) {
    try {
      run();
    } catch (const fw::RuntimeException& e) {
      ADD_FAILURE() << step << " throws: " << e.Message().toStdString();
    } catch (const std::exception& e) {
      ADD_FAILURE() << step << " throws: " << e.what();
    }
  }

  // A page message there and back: every script sent before it ran and
  // every report the page sent before it was handled.
  // A round trip, after the page's report of its state where it makes one:
  // messages arrive in order.
  void settle() {
    if (const char* report = GetParam().reportScript) Eval(QString::fromLatin1(report));
    roundTrip();
  }

  void roundTrip() {
    Send(QStringLiteral("consolelog"), QStringLiteral("{\"0\": \"swept\"}"));
    EXPECT_EQ(Eval(QStringLiteral("40 + 2")).ToString(), QStringLiteral("42")) << "the page no longer answers";
  }

  // Script failures on the page fail the step that caused them, but for a
  // refusal the control documents. Before the page the viewer holds an
  // empty document, where a getter's or an operation's read of the page
  // finds none of the page's names: that console error (which may come in
  // as late as the handshake) is the empty document's, not the page's.
  void checkPage(const std::string& step, Phases phase, bool refusable) {
    const int worst = int(refusable ? KestovaWebUIControl::MessageLevels::Error
                                    : KestovaWebUIControl::MessageLevels::Exception);
    for (const Message& m : TakeMessages()) {
      if (m.level < worst) continue;
      if (phase != Phases::Ready && m.level == int(KestovaWebUIControl::MessageLevels::Error) &&
          m.text.startsWith(QLatin1String("console: Uncaught ReferenceError: ")) &&
          m.text.contains(QLatin1String(" is not defined (:1)")))
        continue;
      ADD_FAILURE() << step << ": page message (level " << m.level << "): " << m.text.toStdString();
    }
  }
};

TEST_P(WebPropertySweep, TakesTheEndsOfEveryNumericInputBeforeAndAfterItsPage) {
  KestovaWebUIControl* c = GetParam().make(*this);
  ASSERT_TRUE(c);
  sweep(*c, Phases::BeforePage);
  WaitReady();
  // The map viewer sends its values once the map service's map exists.
  if (dynamic_cast<TestViewer*>(c)) {
    ASSERT_TRUE(WaitUntil([&] { return fw::DesktopHTMLViewer::PageBoolean(Eval(QStringLiteral("!!window.__map"))); }))
        << "the map function never ran";
  }
  // The values kept or queued before the page reach it at the handshake
  // (the chart's bar scripts queued before it existed are refused then).
  roundTrip();
  checkPage(phaseName(Phases::Handshake), Phases::Handshake, !GetParam().pageRefuses.empty());
  SettleAfterSet() = [this] { settle(); };
  const auto noSettle = qScopeGuard([] { SettleAfterSet() = nullptr; });
  sweep(*c, Phases::Ready);
}

// ---- The table ---------------------------------------------------------------------

// Inside a control's block, where C names the control's class: NUMBER(Name)
// is the property Name (NUMBER_AS(type, Name) where another setter shares
// the name), CHILD(type, object, Name) the property Name of an object the
// control shows, reached from the control c; CALL(type, expression) an
// operation and ASK(type, expression) a query on c, with v the value given.
#define NUMBER(Name) Property<C>(#Name, &C::Name, &C::Name)
#define NUMBER_AS(V, Name) Property<C, V>(#Name, &C::Name, &C::Name)
#define CHILD(V, Object, Name)                                                                            \
  PropertyOf<C, V>(#Object "." #Name, [](C& c, V v) { c.Object->Name(v); },                                \
                   [](C& c) { return c.Object->Name(); })
#define CALL(V, ...) Call<C, V>(NumericInput::Kinds::Operation, #__VA_ARGS__, [](C& c, V v) { c.__VA_ARGS__; })
#define ASK(V, ...) Call<C, V>(NumericInput::Kinds::Query, #__VA_ARGS__, [](C& c, V v) { (void)c.__VA_ARGS__; })

// Enough items for a first, a middle and a last one, and more than the
// sweep's removals at index 0 take away.
constexpr int kItems = 5;

fw::Ref<fw::DateTime> day(int d, int hour = 9) { return fw::New<fw::DateTime>(2024, 5, d, hour, 0, 0); }
QString text(int i) { return QStringLiteral("Item %1").arg(i); }
const fw::Color kRed = fw::Color::RGB(200, 40, 40);
QString image() { return QStringLiteral("data:image/png;base64,AA=="); }

template <typename T>
std::function<KestovaWebUIControl*(WebPropertySweep&)> made(std::function<void(T&)> prepare = {}) {
  return [prepare](WebPropertySweep& test) {
    T* c = test.AddAnnounced<T>();
    // Named as on a window, before anything is queued: pages address their
    // elements by the name.
    c->setObjectName(QStringLiteral("Control1"));
    if (prepare) prepare(*c);
    return c;
  };
}

// The index of the board's column of that title; -1 when none has it.
int64_t titled(const KestovaKanban& board, const QString& title) {
  for (int64_t i = 0; i <= board.LastColumnIndex(); ++i)
    if (board.Column(i)->Title() == title) return i;
  return -1;
}

std::vector<SweptWebControl> all() {
  std::vector<SweptWebControl> list;
  {
    using C = KestovaCalendar;
    using Event = KestovaCalendarEvent;
    list.push_back({"Calendar", nullptr,
                    {NUMBER(FirstDayOfWeek), NUMBER(TextSize), NUMBER(View), NUMBER(WeekNumberLocation),
                     NUMBER(WeekNumberType), CHILD(Event::RepeatFrequencies, EventAt(0), RepeatFrequency),
                     CHILD(int64_t, EventAt(0), RepeatPeriod), CALL(C::Views, AddViewButton(v)),
                     ASK(int64_t, ViewButton(v)), ASK(int64_t, EventAt(v)),
                     CALL(int64_t, HideDaysOfWeek(std::vector<int64_t>{v})), CALL(int64_t, RemoveViewButton(v)),
                     CALL(int64_t, RemoveEventAt(v))},
                    {},
                    {},
                    // The page reports its view after it renders one, at its
                    // own pace (a view it does not know renders its default).
                    "var c = $('#inner'); c.fullCalendar('option', 'viewRender')(c.fullCalendar('getView')); true;"});
    list.back().make = made<C>([](C& cal) {
      for (int i = 0; i < kItems; ++i)
        cal.AddEvent(fw::New<Event>(text(i), day(6 + i), day(6 + i, 11), Event::RepeatFrequencies::Weekly, 1, kRed,
                                    kRed, fw::Color::RGB(255, 255, 255)));
      cal.AddViewButton(C::Views::Month);
    });
  }
  {
    using C = KestovaChart;
    list.push_back(
        {"Chart", made<C>([](C& chart) {
           chart.Labels = QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
           chart.ScaleOverride(true);
           for (int i = 0; i < 2; ++i)
             chart.AddDataset(fw::New<KestovaChartDataset>(text(i), kRed, kRed, kRed, kRed, kRed, kRed, kRed, kRed,
                                                           std::vector<double>{1, 2, 3}));
         }),
         {NUMBER(AnimationEasing), NUMBER(AnimationSteps), NUMBER(BezierCurveTension), NUMBER_AS(int64_t, ChartType),
          NUMBER(DatasetStrokeWidth), NUMBER(GridLineWidth), NUMBER(LabelFontSize), NUMBER(LabelFontStyle),
          NUMBER(PointDotRadius), NUMBER(PointDotStrokeWidth), NUMBER(PointHitDetectionRadius), NUMBER(ScaleStart),
          NUMBER(ScaleSteps), NUMBER(ScaleStepWidth), CALL(double, DataSet(0)->Data[1] = v),
          ASK(int64_t, DataSet(v)), ASK(int64_t, Label(v)), CALL(int64_t, SetBarFill(v, 0, kRed)),
          CALL(int64_t, SetBarFill(0, v, kRed)), CALL(int64_t, SetBarHighlightFill(v, v, kRed)),
          CALL(int64_t, SetBarHighlightStroke(v, 1, kRed)), CALL(int64_t, SetBarStroke(1, v, kRed)),
          CALL(int64_t, AddDataset(fw::New<KestovaChartDataset>(text(9), 3, kRed, kRed), v)),
          CALL(int64_t, RemoveLabel(v)), CALL(int64_t, RemoveDataset(v))},
         // The scale waits for the next drawing, which this starts.
         [](KestovaWebUIControl& c) { static_cast<C&>(c).LockUpdate(false); },
         {"SetBarFill(v, 0, kRed)", "SetBarFill(0, v, kRed)", "SetBarHighlightFill(v, v, kRed)",
          "SetBarHighlightStroke(v, 1, kRed)", "SetBarStroke(1, v, kRed)"}});
  }
  {
    using C = KestovaDiffViewer;
    list.push_back({"DiffViewer", made<C>([](C& d) {
                      d.TextBase(QStringLiteral("one\ntwo\nthree\nfour\nfive\n"));
                      d.TextCompare(QStringLiteral("one\n2\nthree\nfour\n5\n"));
                    }),
                    {NUMBER_AS(int64_t, ViewType), NUMBER(ContextSize)},
                    {},
                    {}});
  }
  {
    using C = KestovaEditor;
    using ToolbarItem = KestovaEditorToolbarItem;
    list.push_back(
        {"Editor", made<C>([](C& e) {
           e.HTML(QStringLiteral("<p>Some text in a paragraph</p>"));
           for (int i = 0; i < 3; ++i) {
             e.Templates()->Add(fw::New<KestovaEditorTemplate>(text(i), QStringLiteral("<p>t</p>")));
             e.Styles()->Add(fw::New<KestovaEditorStyle>(KestovaEditorStyle::Types(0), QStringLiteral("s%1").arg(i),
                                                         text(i), QStringLiteral("color: red")));
             e.Fonts()->LineHeights()->Add(fw::New<KestovaEditorLineHeight>(text(i), 1.0 + i));
           }
         }),
         {NUMBER(Locale), NUMBER(Padding), NUMBER(View), CHILD(int64_t, Fonts(), DefaultSize),
          CHILD(double, Fonts(), DefaultLineHeight), CHILD(int64_t, Toolbar(), SectionPadding),
          // The selection's format is the page's: a setter runs the page's
          // command (a list toggles), a getter reads the page, no value is kept.
          CALL(KestovaEditorFormat::Alignments, Selection()->Format()->Alignment(v)),
          CALL(KestovaEditorFormat::Blocks, Selection()->Format()->Block(v)),
          CALL(int64_t, Selection()->Format()->FontSize(v)), CALL(double, Selection()->Format()->LineHeight(v)),
          CALL(KestovaEditorFormat::ListTypes, Selection()->Format()->ListType(v)),
          CALL(int64_t, Selection()->Set(fw::New<KestovaEditorSelectionRange>(v, v))),
          CALL(int64_t, Selection()->Set(fw::New<KestovaEditorSelectionRange>(2, v))),
          CALL(int64_t, Selection()->Set(fw::New<KestovaEditorSelectionRange>(v, 3))),
          CALL(C::HorizontalRuleStyles, InsertHorizontalRule(v)),
          CALL(int64_t, InsertImage(image(), QStringLiteral("A"), v, v)),
          CALL(int64_t, InsertTable(v, 2, true)), CALL(int64_t, InsertTable(2, v, false)),
          CHILD(double, Fonts()->LineHeights()->Item(0), Value),
          CHILD(KestovaEditorStyle::Types, Styles()->Item(0), Type),
          CALL(int64_t, Toolbar()->Item(0)->AddAt(v, fw::New<KestovaEditorToolbarItem>(ToolbarItem::Types{}))),
          ASK(int64_t, Toolbar()->Item(0)->Item(v)), CALL(int64_t, Toolbar()->Item(0)->Remove(v)),
          CALL(int64_t, Toolbar()->AddAt(v, fw::New<KestovaEditorToolbarSection>(QStringLiteral("S")))),
          ASK(int64_t, Templates()->Item(v)), CALL(int64_t, Templates()->Remove(v)), ASK(int64_t, Styles()->Item(v)),
          CALL(int64_t, Styles()->Remove(v)), ASK(int64_t, Fonts()->Item(v)), CALL(int64_t, Fonts()->Remove(v)),
          ASK(int64_t, Fonts()->LineHeights()->Item(v)), CALL(int64_t, Fonts()->LineHeights()->Remove(v)),
          ASK(int64_t, Toolbar()->Item(v)), CALL(int64_t, Toolbar()->Remove(v))},
         {}, {}});
  }
  {
    // The column and card it changes are found by their titles: columns
    // inserted at either end move them.
    using C = KestovaKanban;
#define LAST_COLUMN Column(titled(c, text(kItems - 1)))
#define LAST_CARD Column(titled(c, text(kItems - 2)))->Item(0)
    list.push_back(
        {"Kanban", made<C>([](C& board) {
           for (int i = 0; i < kItems; ++i) {
             auto column = fw::New<KestovaKanbanColumn>(text(i), QStringLiteral("A column"), QStringLiteral("Add"));
             board.AddColumn(column);
             for (int j = 0; j < 3; ++j) {
               auto card = fw::New<KestovaKanbanItem>(text(j));
               board.AddItem(column, card);
               board.AddListItem(card, fw::New<KestovaKanbanListItem>(text(j)));
             }
             board.AddMenuItem(column, fw::New<KestovaKanbanMenuItem>());
           }
         }),
         {NUMBER(ColumnDropBehavior), NUMBER(DropBehavior), NUMBER(DragBehavior), NUMBER(ColumnsWidthExtraSmall),
          NUMBER(ColumnsWidthSmall), NUMBER(ColumnsWidthMedium), NUMBER(ColumnsWidthLarge),
          NUMBER(ColumnsWidthExtraLarge), CHILD(int64_t, LAST_COLUMN, BorderSize), CHILD(int64_t, LAST_COLUMN, Width),
          CHILD(C::Indicators, LAST_COLUMN, Indicator), CHILD(C::Indicators, LAST_COLUMN, IndicatorBorder),
          CHILD(C::Indicators, LAST_COLUMN, IndicatorButton), CHILD(C::Indicators, LAST_COLUMN, IndicatorButtonCaption),
          CHILD(C::Indicators, LAST_COLUMN, IndicatorHeader), CHILD(C::Indicators, LAST_COLUMN, IndicatorMenuButton),
          CHILD(C::Indicators, LAST_COLUMN, IndicatorSubtitle), CHILD(C::Indicators, LAST_COLUMN, IndicatorTitle),
          CHILD(int64_t, LAST_CARD, BorderSize), CHILD(C::Indicators, LAST_CARD, Indicator),
          CHILD(C::Indicators, LAST_CARD, IndicatorBorder), CHILD(C::Indicators, LAST_CARD, IndicatorButton),
          CHILD(C::Indicators, LAST_CARD, IndicatorButtonCaption), CHILD(C::Indicators, LAST_CARD, IndicatorContent),
          CHILD(C::Indicators, LAST_CARD, IndicatorTitle), ASK(int64_t, getColumnsWidth(v)), ASK(int64_t, Column(v)),
          CHILD(C::Indicators, ListItem(c.LAST_CARD, 0), Indicator), ASK(int64_t, Item(c.Column(2), v)),
          ASK(int64_t, MenuItem(c.Column(2), v)), ASK(int64_t, ListItem(c.LAST_CARD, v)),
          ASK(int64_t, LAST_COLUMN->Item(v)), ASK(int64_t, LAST_COLUMN->MenuItem(v)),
          CALL(int64_t, InsertMenuItem(v, c.Column(2), fw::New<KestovaKanbanMenuItem>())),
          CALL(int64_t, InsertListItem(v, c.LAST_CARD, fw::New<KestovaKanbanListItem>(text(9)))),
          CALL(int64_t, LAST_COLUMN->InsertItem(v, fw::New<KestovaKanbanItem>(text(8)))),
          CALL(int64_t, LAST_COLUMN->InsertMenuItem(v, fw::New<KestovaKanbanMenuItem>())),
          CALL(int64_t, LAST_CARD->InsertListItem(v, fw::New<KestovaKanbanListItem>(text(8)))),
          CALL(int64_t, InsertItem(v, c.Column(2), fw::New<KestovaKanbanItem>(text(9)))),
          CALL(int64_t, InsertColumn(v, fw::New<KestovaKanbanColumn>(text(9), QString(), QStringLiteral("Add"))))},
         {}, {}});
  }
#undef LAST_COLUMN
#undef LAST_CARD
  {
    using C = TestViewer;
    list.push_back({"MapViewer", made<C>(),
                    {NUMBER(DirectionsSidebarWidth), NUMBER(GestureHandlingType), NUMBER(Heading), NUMBER(MapStyle),
                     NUMBER(MapType), NUMBER(ZoomLevel), NUMBER(ZoomLevelMaximum), NUMBER(ZoomLevelMinimum),
                     ASK(int64_t, HeatmapAt(v)), ASK(int64_t, MarkerAt(v)), ASK(int64_t, PopupAt(v)),
                     ASK(int64_t, RouteAt(v)), ASK(int64_t, ShapeAt(v)),
                     CALL(int64_t, FitBounds(fw::New<KestovaMap::Bounds>(fw::New<KestovaMap::Point>(52.5, 1.25),
                                                                          fw::New<KestovaMap::Point>(51.0, -2.0)),
                                             v))},
                    {}, {}});
  }
  {
    using C = KestovaOrgChart;
    list.push_back({"OrgChart", made<C>([](C& chart) {
                      auto top = fw::New<KestovaOrgChartItem>(text(0), QStringLiteral("Head"));
                      for (int i = 1; i < kItems; ++i) top->AddItem(fw::New<KestovaOrgChartItem>(text(i), QString()));
                      chart.AddItem(top);
                    }),
                    {NUMBER(DisplayDirection), NUMBER(VerticalLevel), CALL(double, Zoom(v)), ASK(int64_t, Item(v)),
                     ASK(int64_t, Item(0)->Item(v)), CALL(int64_t, Item(0)->RemoveItem(v)),
                     CALL(int64_t, RemoveItem(v))},
                    {}, {}});
  }
  {
    using C = KestovaSimpleEditor;
    list.push_back(
        {"SimpleEditor", made<C>([](C& e) {
           e.HTML(QStringLiteral("<p>Some text in a paragraph</p>"));
           e.AddHashTag(QStringLiteral("tag"));
           e.AddMention(QStringLiteral("someone"));
         }),
         {NUMBER(CalculatedHeight), NUMBER(EditorMarginTop), NUMBER(EditorMarginRight), NUMBER(EditorMarginBottom),
          NUMBER(EditorMarginLeft), NUMBER(Length), NUMBER(SelStart), NUMBER(SelLength), NUMBER(SelTextSize),
          NUMBER(SelAlign), NUMBER(SelHeader), NUMBER(SelList), NUMBER(SelLineHeight),
          CALL(int64_t, SelStart(v), c.SelLength(v), c.SelLength(0), c.SelStart(0)),
          CALL(int64_t, InsertLink(QStringLiteral("https://example.com/"), QStringLiteral("a link"), v, 3)),
          CALL(int64_t, InsertLink(QStringLiteral("https://example.com/"), QStringLiteral("a link"), 2, v)),
          CALL(int64_t, InsertImage(image(), QStringLiteral("A"), v, 10, 10, true)),
          CALL(int64_t, InsertImage(image(), QStringLiteral("A"), 1, v, v, true)),
          CALL(int64_t, InsertTable(v, 2)), CALL(int64_t, InsertTable(2, v)),
          CALL(C::ToolbarItems, ToolbarTooltip(v, QStringLiteral("Tip"))), ASK(int64_t, HashTag(v)),
          ASK(int64_t, Mention(v)), CALL(int64_t, RemoveHashTag(v)), CALL(int64_t, RemoveMention(v))},
         {},
         // A start or length below 0 is refused by the page's own range.
         {"SelStart", "SelLength", "SelStart(v), c.SelLength(v), c.SelLength(0), c.SelStart(0)"},
         "getFormat(); true;"});
  }
  {
    using C = KestovaSyntaxEditor;
    list.push_back(
        {"SyntaxEditor",
         made<C>([](C& e) { e.Text(QStringLiteral("first line\nsecond 12 line\nthird line\n")); }),
         {NUMBER(FontSize), NUMBER(Mode), NUMBER(PrintMarginColumn), NUMBER(SelStart), NUMBER(SelLength),
          NUMBER(TabSize), NUMBER(Theme),
          // Start and length at the same end at once; then a caret at 0
          // again, as the setters of the one keep the other.
          CALL(int64_t, SelStart(v), c.SelLength(v), c.SelLength(0), c.SelStart(0)),
          CALL(int64_t, AddAnnotation(v, QStringLiteral("Note"), C::AnnotationTypes::Warning)),
          Call<C, C::AnnotationTypes>(NumericInput::Kinds::Operation, "AddAnnotation(1, text, v)",
                                      [](C& c, C::AnnotationTypes v) { c.AddAnnotation(1, QStringLiteral("N"), v); }),
          CALL(int64_t, RemoveAnnotation(v)), CALL(int64_t, AddBreakpoint(v)), ASK(int64_t, IsBreakpoint(v)),
          CALL(int64_t, RemoveBreakpoint(v)), ASK(int64_t, IsRowFolded(v)), ASK(int64_t, GetLine(v)),
          CALL(int64_t, GotoLine(v)), CALL(int64_t, NavigateDown(v)), CALL(int64_t, NavigateLeft(v)),
          CALL(int64_t, NavigateRight(v)), CALL(int64_t, NavigateUp(v)), CALL(int64_t, NavigateTo(v, 1)),
          CALL(int64_t, NavigateTo(1, v)), CALL(int64_t, SelectionModifyNumber(v))},
         {}, {}});
  }
  {
    using C = KestovaTimeline;
    list.push_back(
        {"Timeline", made<C>([](C& t) {
           for (int i = 0; i < kItems; ++i) t.AddItem(fw::New<KestovaTimelineItem>(text(i), day(6 + i), day(7 + i)));
           t.AddBar(fw::New<KestovaTimelineBar>(day(8), QStringLiteral("Now")));
           t.AddRestriction(fw::New<KestovaTimelineRestriction>(day(9), day(10),
                                                                KestovaTimelineRestriction::RepeatIntervals::Weekly));
         }),
         {NUMBER(Alignment), NUMBER(DisplayLocale), NUMBER(HeightMode), NUMBER(MarginAxis),
          NUMBER(MarginItemHorizontal), NUMBER(MarginItemVertical), NUMBER(OrientationAxis), NUMBER(OrientationItem),
          NUMBER(RollingModeOffset), NUMBER(TimeAxisScale), NUMBER(TimeAxisStep),
          CHILD(KestovaTimeline::Alignments, ItemAt(0), Alignment),
          CHILD(KestovaTimelineItem::ItemTypes, ItemAt(0), Type),
          CHILD(KestovaTimelineRestriction::RepeatIntervals, RestrictionAt(0), Repeat), ASK(int64_t, BarAt(v)),
          ASK(int64_t, GroupAt(v)), ASK(int64_t, ItemAt(v)), ASK(int64_t, RestrictionAt(v)), CALL(int64_t, ZoomIn(v)),
          CALL(int64_t, ZoomOut(v))},
         {}, {}});
  }
  return list;
}

#undef NUMBER
#undef NUMBER_AS
#undef CHILD
#undef CALL
#undef ASK

const std::vector<SweptWebControl>& SweptWebControls() {
  static const std::vector<SweptWebControl> list = all();
  return list;
}

std::string nameOf(const ::testing::TestParamInfo<SweptWebControl>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Web, WebPropertySweep, ::testing::ValuesIn(SweptWebControls()), nameOf);

}  // namespace
}  // namespace kestova::test
