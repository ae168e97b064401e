// Every message of every web control with values of every kind where its
// values stand (null, a number, a Boolean, a text, an id the control knows,
// an array, an object, or none at all): no exception reaches the barrier.
// The controls are not opened; their scripts go to a recorder, and each is
// marked ready so that the handlers read what a ready page would send.

#include "tests/support/CaughtExceptions.h"

#include "framework/core/Barrier.h"
#include "framework/values/JSONItem.h"
#include "framework/web/ScriptRecorder.h"
#include "webcontrols/base/PageMessageValues.h"
#include "webcontrols/calendar/KestovaCalendar.h"
#include "webcontrols/chart/KestovaChart.h"
#include "webcontrols/diffviewer/KestovaDiffViewer.h"
#include "webcontrols/editor/KestovaEditor.h"
#include "webcontrols/kanban/KestovaKanban.h"
#include "webcontrols/kanban/KestovaKanbanColumn.h"
#include "webcontrols/kanban/KestovaKanbanItem.h"
#include "webcontrols/mapviewer/KestovaMapViewer.h"
#include "webcontrols/orgchart/KestovaOrgChart.h"
#include "webcontrols/simpleeditor/KestovaSimpleEditor.h"
#include "webcontrols/syntaxeditor/KestovaSyntaxEditor.h"
#include "webcontrols/timeline/KestovaTimeline.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <vector>

// Readable parameters in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

// A control's message handler made reachable.
template <typename Control>
class Open : public Control {
 public:
  using Control::onExecuteEvent;
};

// One control under test: its handler, the names of its messages, the
// texts that name its objects, the longest content worth sending, and
// contents that a working page would send (each varied position by position).
struct Subject {
  // The test parameter, repeated in failure texts to tell which control failed.
  QString control;
  std::function<void(const QString& name, const fw::Ref<fw::JSONItem>& content)> handle;
  QStringList names;
  // Each id adds three more kinds, so a long list makes the number of contents grow quickly.
  QStringList ids;
  // For each length, one array per kind is filled with that kind throughout, and then varied.
  std::vector<int> lengths;
  std::vector<QString> templates;  // JSON arrays
  // Owns the control whatever its type: a shared_ptr<void> made from a typed one still deletes the
  // right class.
  std::shared_ptr<void> keep;      // the control and its model
};

// The kinds a value can take, as JSON texts.
QStringList kinds(const QStringList& ids) {
  // The fixed kinds include a fraction, a number far beyond 64-bit integers, a text that names no
  // object, and containers with the wrong things inside.
  QStringList list{QStringLiteral("null"),         QStringLiteral("7"),    QStringLiteral("-2.5"),
                   QStringLiteral("1e300"),        QStringLiteral("true"), QStringLiteral("\"nope\""),
                   QStringLiteral("\"\""),         QStringLiteral("[]"),   QStringLiteral("{}"),
                   QStringLiteral("[\"nope\", {}]"), QStringLiteral("{\"id\": [1]}")};
  for (const QString& id : ids) {
    const QString quoted = QLatin1Char('"') + id + QLatin1Char('"');
    // An id x is offered bare, as the one entry of an array, and as the "id" of an object. It is
    // quoted without escaping, so an id must hold no quote or backslash.
    list << quoted << QLatin1Char('[') + quoted + QLatin1Char(']') << QStringLiteral("{\"id\": ") + quoted + QLatin1Char('}');
  }
  return list;
}

// Joins JSON texts as they stand, so one entry may itself hold several values: "2024, 4, 3"
// becomes three. An empty list gives [].
QString array(const QStringList& values) { return QLatin1Char('[') + values.join(QLatin1Char(',')) + QLatin1Char(']'); }

// Every content sent for one message.
QStringList contents(const Subject& s) {
  const QStringList all = kinds(s.ids);
  // Starts with two contents that are no arrays, one of them with a key that looks like a
  // position, and with an array without values.
  QStringList out{QStringLiteral("{}"), QStringLiteral("{\"0\": 1}"), QStringLiteral("[]")};
  std::vector<QStringList> bases;
  // Two values of the kind 7 make the base [7,7]. With 11 kinds and lengths 1 to 5 this gives 55
  // bases.
  for (int length : s.lengths)
    for (const QString& kind : all) bases.push_back(QStringList(qsizetype(length), kind));
  for (const QString& t : s.templates) {
    // The template is taken apart value by value, so that each position can be replaced on its
    // own.
    const fw::Ref<fw::JSONItem> parsed = fw::New<fw::JSONItem>(t);
    QStringList values;
    for (int i = 0; i < parsed->Count(); ++i) {
      fw::JSONItem one(QStringLiteral("[]"));
      one.Add(parsed->ValueAt(i));
      // Printing the value inside an array of one and cutting off the brackets gives its JSON text
      // for any kind: ["x"] becomes "x" with its quotes kept.
      values << one.ToString().mid(1).chopped(1);
    }
    bases.push_back(values);
    // Missing values: the template cut short at every length.
    for (qsizetype n = 0; n < values.size(); ++n) out << array(values.mid(0, n));
  }
  for (const QStringList& base : bases) {
    // A base of n values gives itself and n variants for each kind. Without ids or templates,
    // lengths 1 to 5 make 1870 contents here; with the 3 fixed ones and the 121 pairs that is 1994
    // for each message.
    out << array(base);
    for (qsizetype p = 0; p < base.size(); ++p)
      for (const QString& kind : all) {
        // Copied anew for every kind, so a variant differs from its base in one position at most.
        QStringList varied = base;
        varied[p] = kind;
        out << array(varied);
      }
  }
  // Two values of every pair of kinds.
  for (const QString& a : all)
    for (const QString& b : all) out << array({a, b});
  return out;
}

// The control gets a plain pointer to the recorder, so the recorder must outlive it. Here it does:
// the recorder belongs to the fixture, the control to a Subject local to the test body.
template <typename Control>
std::shared_ptr<Open<Control>> make(fw::ScriptRecorder& recorder) {
  auto control = std::make_shared<Open<Control>>();
  control->Recorder(&recorder);
  control->isReady(true);
  return control;
}

// The parameter is a control's name, which subject() turns into a control with something in it for
// the messages to act on.
class PageMessageFuzz : public ::testing::TestWithParam<QString> {
 protected:
  // Takes the scripts the handlers send in place of a page. The test does not look at them.
  fw::ScriptRecorder recorder;

  // Builds the control for one name. A name without a branch comes back with no message names,
  // which the test treats as a failure.
  Subject subject(const QString& which) {
    Subject s;
    s.control = which;
    // The default for every control; the calendar replaces it, as its messages carry more values.
    s.lengths = {1, 2, 3, 4, 5};
    if (which == QLatin1String("kanban")) {
      // Two columns, two cards in the first, a list entry on the first card and a menu item on the
      // first column, so that known ids lead the handlers past their look-ups to the work behind
      // them.
      auto board = make<KestovaKanban>(recorder);
      auto column = fw::New<KestovaKanbanColumn>(QStringLiteral("A"), QString(), QStringLiteral("Add"));
      auto other = fw::New<KestovaKanbanColumn>(QStringLiteral("B"), QString(), QStringLiteral("Add"));
      board->AddColumn(column);
      board->AddColumn(other);
      auto card = fw::New<KestovaKanbanItem>(QStringLiteral("a1"));
      auto second = fw::New<KestovaKanbanItem>(QStringLiteral("a2"));
      board->AddItem(column, card);
      board->AddItem(column, second);
      auto entry = fw::New<KestovaKanbanListItem>(QStringLiteral("entry"));
      card->AddListItem(entry);
      auto menu = fw::New<KestovaKanbanMenuItem>(QStringLiteral("menu"));
      column->AddMenuItem(menu);
      const QString c = column->ID(), o = other->ID(), k = card->ID(), k2 = second->ID(), e = entry->ID(),
                    m = menu->ID();
      // Three of the six ids become kinds, which makes 20 kinds and 400 pairs. The other three ids
      // stand in the templates.
      s.ids = {c, k, e};
      const auto q = [](const QString& id) { return QLatin1Char('"') + id + QLatin1Char('"'); };
      // Each template is sent under every message name, not just the one it fits, so a card's id
      // also arrives where a column's is expected.
      s.templates = {array({q(c)}),
                     array({q(c), q(m)}),
                     array({q(c), q(QStringLiteral("<b>t</b>"))}),
                     array({q(c), q(o)}),
                     array({q(c), QStringLiteral("null"), QStringLiteral("null")}),
                     array({q(k)}),
                     array({q(k), q(QStringLiteral("text"))}),
                     array({q(k), QStringLiteral("true")}),
                     array({q(k), q(c), q(c), q(k2)}),
                     array({q(k2), q(o), q(c), QStringLiteral("null")}),
                     array({q(k), q(c), q(c)}),
                     array({q(e), q(QStringLiteral("caption"))}),
                     array({q(c), q(k), q(e)})};
      s.names = {"columnClick",  "columnAddPress",  "columnTitleChange", "columnSubtitleChange", "colDropdownPressed",
                 "dropColumn",   "removeColumn",    "itemClick",         "itemTitleChange",      "itemContentChange",
                 "itemButtonPress", "itemAvatarPress", "itemCheckChange", "dropItem",            "removeItem",
                 "listItemChange", "listItemClick"};
      // The handler shares ownership of the board, so it stays valid for as long as the Subject
      // does.
      s.handle = [board](const QString& n, const fw::Ref<fw::JSONItem>& c) { board->onExecuteEvent(n, c); };
      s.keep = board;
    } else if (which == QLatin1String("editor")) {
      auto editor = make<KestovaEditor>(recorder);
      // Empty handlers give these events somebody to call, so that raising them can be part of the
      // run.
      editor->ShortcutPressed.AddHandler([](const auto&) {});
      editor->CustomMenuSelected.AddHandler([](const auto&, const QString&) {});
      s.names = {"onShortcutKey", "customButtonAction", "customSubmenu", "onChange",
                 "onViewChange",  "onSelChange",        "onSave",        "onTabPressed"};
      s.templates = {QStringLiteral("[5, 2]"), QStringLiteral("[true]"), QStringLiteral("[\"id\", \"<b>x</b>\"]")};
      s.handle = [editor](const QString& n, const fw::Ref<fw::JSONItem>& c) { editor->onExecuteEvent(n, c); };
      s.keep = editor;
    } else if (which == QLatin1String("simpleeditor")) {
      auto editor = make<KestovaSimpleEditor>(recorder);
      editor->MouseWheel.AddHandler([](int64_t, int64_t, int64_t, int64_t) {});
      editor->KeyPress.AddHandler([](const QString&, bool, bool, bool, bool) {});
      editor->ContextClick.AddHandler([](int64_t, int64_t) {});
      editor->Toolbar_ButtonClick.AddHandler([](const QString&) {});
      // Handled here: no link leaves for the desktop's browser.
      editor->LinkPreview.AddHandler([](const QString&) { return true; });
      // On top of isReady from make, this control is sent a readiness message of its own. It goes
      // out before the run because it is not among the names below.
      editor->onExecuteEvent(QStringLiteral("isReallyReady"), nullptr);
      s.names = {"blur",         "mouseWheel",        "isDirty",        "keyPress",   "linkPreview",
                 "copied",       "pasted",            "toolbarClick",   "contextClick", "custom_button",
                 "linkClick",    "textChange",        "selChange",      "textChangeDelta", "formatChange",
                 "mentionHash",  "colorClick",        "backgroundClick"};
      // Some values are texts that hold JSON themselves, such as {"bold":true}. The variation
      // replaces such a text as a whole and does not reach inside it.
      s.templates = {QStringLiteral("[\"<p>x</p>\", 2, \"user\", \"x\"]"), QStringLiteral("[0, 1, \"x\", \"user\"]"),
                     QStringLiteral("[\"Tab\", false, false, false, false]"), QStringLiteral("[\"{\\\"bold\\\":true}\"]"),
                     QStringLiteral("[\"#\", 0]"),
                     QStringLiteral("[\"{\\\"ops\\\":[{\\\"insert\\\":\\\"x\\\\n\\\"}]}\", 1]")};
      s.handle = [editor](const QString& n, const fw::Ref<fw::JSONItem>& c) { editor->onExecuteEvent(n, c); };
      s.keep = editor;
    } else if (which == QLatin1String("syntaxeditor")) {
      auto editor = make<KestovaSyntaxEditor>(recorder);
      s.names = {"tohtml",   "changefold",    "isdirty",        "loadingfile",     "filedrop",  "textdrop",
                 "change",   "blur",          "focusshift",     "historystate",    "selectionstate",
                 "seltextchange", "addbreakpoint", "clearbreakpoint", "changebreakpoint", "cursorpos", "tabpress"};
      // The inner JSON has an array where the end's row should be a number. Replacing whole values
      // would not produce this fault, so it is written out here.
      s.templates = {QStringLiteral("[\"add\", \"{\\\"start\\\":{\\\"row\\\":1},\\\"end\\\":{\\\"row\\\":[]}}\"]"),
                     QStringLiteral("[\"a.txt\", \"text\"]"), QStringLiteral("[\"eA==\"]"), QStringLiteral("[1, 2]")};
      s.handle = [editor](const QString& n, const fw::Ref<fw::JSONItem>& c) { editor->onExecuteEvent(n, c); };
      s.keep = editor;
    } else if (which == QLatin1String("calendar")) {
      auto calendar = make<KestovaCalendar>(recorder);
      calendar->DayClick.AddHandler([](const auto&, auto) {});
      // Events the drops and resizes name: a one-off and a daily series.
      auto once = fw::New<KestovaCalendarEvent>(QStringLiteral("Once"), fw::New<fw::DateTime>(2024, 5, 3, 9, 0),
                                                fw::New<fw::DateTime>(2024, 5, 3, 10, 0));
      // The series runs from 1 to 5 January, 10:00 to 11:30, so the occurrence on the 3rd that the
      // last template moves does exist.
      auto daily = fw::New<KestovaCalendarEvent>(
          QStringLiteral("Daily"), fw::New<fw::DateTime>(2024, 1, 1, 10, 0), fw::New<fw::DateTime>(2024, 1, 5, 11, 30),
          KestovaCalendarEvent::RepeatFrequencies::Daily, 1, fw::Color::RGB(1, 2, 3), fw::Color::RGB(4, 5, 6),
          fw::Color::RGB(7, 8, 9));
      calendar->AddEvent(once);
      calendar->AddEvent(daily);
      // The ids are read from the events themselves, so the drops below find them.
      s.ids = {once->id_, daily->id_};
      const auto q = [](const QString& id) { return QLatin1Char('"') + id + QLatin1Char('"'); };
      // Long fills are costly: with 17 kinds, one base of 25 values gives 1 + 25 * 17 = 426
      // contents. The longer drops, of 14 and 26 values, come from the templates and their
      // shortened forms.
      s.lengths = {1, 2, 4, 12, 13, 25};
      s.names = {"externalDrop", "viewChanged", "dayClick", "eventClick", "eventDblClick", "eventMouseover",
                 "eventMouseout", "select",     "unselect", "eventDrop",  "eventResize",   "LanguagesLoaded"};
      // Months count from 0 in the drops: "2024, 4, 3" is 3 May, the day of the one-off. It goes
      // from 9:00 to 10:00, a move of 3600000 milliseconds, and the daily occurrence likewise from
      // 10:00 to 11:00.
      s.templates = {QStringLiteral("[\"month\", 2024, 1, 1, 0, 0, 0, 2024, 2, 1, 0, 0, 0]"),
                     QStringLiteral("[2024, 1, 1, \"month\"]"),
                     QStringLiteral("[2024, 1, 1, 0, 0, 0, 2024, 1, 2, 0, 0, 0, 0]"),
                     // A drop as the page sends it, with the grid's move: of the one-off, and of an
                     // occurrence of the series with where it was.
                     array({q(once->id_), QStringLiteral("2024, 4, 3, 10, 0, 0, 2024, 4, 3, 11, 0, 0, 3600000")}),
                     array({q(daily->id_), QStringLiteral("2024, 0, 3, 11, 0, 0, 2024, 0, 3, 12, 30, 0, 2024, 0, 3, 10, 0, 0,"
                                                          " 2024, 0, 3, 11, 30, 0, 3600000")})};
      s.handle = [calendar](const QString& n, const fw::Ref<fw::JSONItem>& c) { calendar->onExecuteEvent(n, c); };
      s.keep = calendar;
    } else if (which == QLatin1String("mapviewer")) {
      // No marker, shape, route or popup is added, so every id in these messages is one the map
      // does not know.
      auto map = make<KestovaMapViewer>(recorder);
      s.names = {"mapTypeChanged",  "click",          "doubleClick",     "dragEnd",         "w3widle",
                 "mouseEnter",      "mouseExit",      "zoomChanged",     "markerPressed",   "markerMouseEnter",
                 "markerMouseExit", "markerDragEnd",  "markerContextPressed", "shapeContextMenu",
                 "directionsChanged", "directionsError", "popupCloseClick", "shapeMouseOver", "shapeMouseOut",
                 "shapeClick",      "shapeDoubleClick", "shapeChangedLine", "shapeChangedPoly", "shapeChangedRect",
                 "shapeChangedCircle", "imageOverlayClick", "imageOverlayDoubleClick", "headingChanged"};
      // The longitude is an array inside an otherwise well-formed object, a depth the variation by
      // position does not reach.
      s.templates = {QStringLiteral("[{\"coordinates\": {\"lat\": 1, \"lng\": [2]}, \"words\": \"a.b.c\"}]"),
                     QStringLiteral("[\"x\", {\"lat\": 1, \"lng\": 2}]")};
      s.handle = [map](const QString& n, const fw::Ref<fw::JSONItem>& c) { map->onExecuteEvent(n, c); };
      s.keep = map;
    } else if (which == QLatin1String("timeline")) {
      auto timeline = make<KestovaTimeline>(recorder);
      s.names = {"onAdd",           "onMove",           "onUpdate",           "onSelect",          "onRemove",
                 "onContextMenuItem", "onContextMenuBackground", "onContextMenuGroup", "onContextMenuAxis",
                 "onMoveGroup",     "onRangeChanged",   "onTimeChanged"};
      // The first template is one text holding a JSON array, with an object as the id in its first
      // entry and a bare number as its second.
      s.templates = {QStringLiteral("[\"[{\\\"id\\\": {}}, 5]\"]"), QStringLiteral("[null, 1000, 2000, 3000]")};
      s.handle = [timeline](const QString& n, const fw::Ref<fw::JSONItem>& c) { timeline->onExecuteEvent(n, c); };
      s.keep = timeline;
    } else if (which == QLatin1String("orgchart")) {
      // Without ids or templates, this control gets just the fills, their variants and the pairs.
      auto chart = make<KestovaOrgChart>(recorder);
      s.names = {"add", "remove", "titleChange", "contentChange", "select", "dragDrop"};
      s.handle = [chart](const QString& n, const fw::Ref<fw::JSONItem>& c) { chart->onExecuteEvent(n, c); };
      s.keep = chart;
    } else if (which == QLatin1String("chart")) {
      auto chart = make<KestovaChart>(recorder);
      s.names = {"librariesloaded", "animprogress", "animcomplete", "contextclick", "graphclick"};
      // In each object one field has the wrong kind, first the value and then the label, while its
      // neighbours are usable.
      s.templates = {QStringLiteral("[{\"label\": \"a\", \"value\": {}, \"datasetLabel\": \"d\"}]"),
                     QStringLiteral("[{\"label\": [], \"value\": 1}]")};
      s.handle = [chart](const QString& n, const fw::Ref<fw::JSONItem>& c) { chart->onExecuteEvent(n, c); };
      s.keep = chart;
    } else if (which == QLatin1String("diffviewer")) {
      auto viewer = make<KestovaDiffViewer>(recorder);
      s.names = {"diff", "resize", "consolelog"};
      s.handle = [viewer](const QString& n, const fw::Ref<fw::JSONItem>& c) { viewer->onExecuteEvent(n, c); };
      s.keep = viewer;
    }
    // Returned by value; the shared pointers inside carry the control along.
    return s;
  }
};

TEST_P(PageMessageFuzz, NoValueOfAnyKindReachesTheBarrier) {
  const Subject s = subject(GetParam());
  // Without this, a parameter that matches no branch would run no message and still pass.
  ASSERT_FALSE(s.names.isEmpty());
  const QStringList sent = contents(s);
  // Lives through the whole run, since an exception stopped by the barrier shows up here and
  // nowhere else in the test.
  testsupport::CaughtExceptions caught;
  for (const QString& name : s.names) {
    for (const QString& text : sent) {
      // Each call gets a fresh content, but the control is the same throughout. What one message
      // changes is there for the next, so a failure may depend on the messages before it.
      const fw::Ref<fw::JSONItem> content =
          text.isEmpty() ? fw::Ref<fw::JSONItem>() : fw::New<fw::JSONItem>(text);
      // The guard keeps an exception from leaving the call, so the test cannot see it directly and
      // has to look at the caught messages after each one.
      fw::Barrier::Guard([&] { s.handle(name, content); });
      if (!caught.messages.empty()) {
        ADD_FAILURE() << s.control.toStdString() << " " << name.toStdString() << " " << text.toStdString() << ": "
                      << caught.messages.front().toStdString();
        // Stops at the first failure. The caught message stays in the list, so going on would
        // report every later content as well.
        return;
      }
    }
    // With no content at all.
    fw::Barrier::Guard([&] { s.handle(name, nullptr); });
    // Asserted for each name, so the run ends here with the name that failed.
    ASSERT_TRUE(caught.messages.empty()) << s.control.toStdString() << " " << name.toStdString() << " (Nil)";
    // Thousands of contents per message may each leave scripts behind; clearing them keeps the
    // recorder from growing through the run.
    recorder.Clear();
  }
}

// Each text must match a branch of subject(). It also becomes part of the test's name, where
// GoogleTest allows letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryWebControl, PageMessageFuzz,
                         ::testing::Values(QStringLiteral("kanban"), QStringLiteral("editor"),
                                           QStringLiteral("simpleeditor"), QStringLiteral("syntaxeditor"),
                                           QStringLiteral("calendar"), QStringLiteral("mapviewer"),
                                           QStringLiteral("timeline"), QStringLiteral("orgchart"),
                                           QStringLiteral("chart"), QStringLiteral("diffviewer")),
                         [](const auto& info) { return info.param.toStdString(); });

// The kit's readers themselves, for every kind.
TEST(PageMessageValues, EveryKindReadsOrIsMissing) {
  // Nine values at positions 0 to 8, which the numbers below refer to.
  const auto values = PageMessageValues(fw::New<fw::JSONItem>(
      QStringLiteral("[null, 7, -2.5, true, \"12 apples\", [], {}, 1e300, -1e300]")));
  EXPECT_EQ(values.Count(), 9);
  // The plain readers take a value of their own kind and otherwise report it missing. The
  // converting ones accept more: null is missing as Text but becomes an empty text here.
  EXPECT_FALSE(values.Text(0));
  EXPECT_EQ(values.ConvertedText(0), QString());
  EXPECT_EQ(values.ConvertedText(1), QStringLiteral("7"));
  EXPECT_EQ(values.ConvertedText(3), QStringLiteral("True"));
  EXPECT_EQ(values.Text(4), QStringLiteral("12 apples"));
  // Conversion takes the leading digits, so "12 apples" gives 12, while the plain Integer below
  // finds no number in the same text.
  EXPECT_EQ(values.ConvertedInteger(4), 12);
  // The fraction is dropped towards zero: -2.5 gives -2, not -3.
  EXPECT_EQ(values.Integer(2), -2);
  EXPECT_FALSE(values.Integer(4));
  // A number outside the 64-bit range stops at the nearest limit and does not wrap round.
  EXPECT_EQ(values.Integer(7), INT64_MAX);
  EXPECT_EQ(values.Integer(8), INT64_MIN);
  EXPECT_EQ(values.Boolean(3), true);
  EXPECT_FALSE(values.Boolean(1));
  // As a converted Boolean, 7 counts as true and null as false, though the plain reader finds no
  // Boolean in 7.
  EXPECT_EQ(values.ConvertedBoolean(1), true);
  EXPECT_EQ(values.ConvertedBoolean(0), false);
  // An array, an object, the position just past the end and a negative one: even the converting
  // readers report these as missing.
  for (int i : {5, 6, 9, -1}) {
    EXPECT_FALSE(values.ConvertedText(i)) << i;
    EXPECT_FALSE(values.ConvertedInteger(i)) << i;
    EXPECT_FALSE(values.ConvertedNumber(i)) << i;
    EXPECT_FALSE(values.ConvertedBoolean(i)) << i;
    EXPECT_FALSE(values.Text(i)) << i;
    EXPECT_FALSE(values.Number(i)) << i;
  }
  EXPECT_TRUE(values.Item(5));
  // Item takes the array at 5, while Object insists on an object and accepts the one at 6.
  EXPECT_FALSE(values.Object(5));
  EXPECT_TRUE(values.Object(6));
  // A content that is no array holds no values.
  const auto object = PageMessageValues(fw::New<fw::JSONItem>(QStringLiteral("{\"a\": 1}")));
  EXPECT_FALSE(object.IsArray());
  EXPECT_EQ(object.Count(), 0);
  EXPECT_FALSE(object.ConvertedText(0));
  // No content at all fails even a demand for zero values, so a handler can tell by this that
  // nothing was sent.
  EXPECT_FALSE(PageMessageValues(nullptr).HasAtLeast(0));
}

}  // namespace
