// The chart's real page under a finger, touch events sent to the view as a
// touch screen sends them: one tap on a node's "+" adds one box and reports
// it once; one tap on a node, on the chart around the nodes or on an
// editable title (being edited or not) selects once. The plug-in's own
// click actions (its focus mark, a bottom edge's collapse) act on a tap as
// on a click. No touch gesture pans,
// zooms or drags the chart: one finger dragged leaves it where it was, two
// spread leave its scale.

#include "tests/support/RealInput.h"
#include "tests/support/RealTouch.h"
#include "tests/support/WebPageTest.h"
#include "tests/webcontrols/orgchart/OrgChartTestChart.h"

#include <QPointF>
#include <QRegularExpression>
#include <QStringList>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>

#include <gtest/gtest.h>

namespace {

using ItemRef = KestovaOrgChart::ItemRef;

class OrgChartTouchPage : public kestova::test::WebPageTest {
 protected:
  // The chart: a node with its "+" and "x" buttons, an editable one, shown,
  // its view reset, the page's touch ends and clicks noted.
  void open() {
    chart = Add<TestChart>(800, 500);
    chart->setObjectName(QStringLiteral("Chart1"));
    plain = newItem(QStringLiteral("Plain"), QStringLiteral("Body"));
    plain->HasAddButton(true);
    plain->HasRemoveButton(true);
    editable = newItem(QStringLiteral("Editable"), QStringLiteral("Body"));
    editable->TitleEditable(true);
    chart->AddItem(plain);
    chart->AddItem(editable);
    chart->ItemAdded = [this](const ItemRef&) { ++added; };
    chart->DebugMessage = [this](KestovaWebUIControl::MessageLevels, const QString& text) { debugLines << text; };
    WaitReady();
    // The view reset that follows ready has set the chart's place.
    ASSERT_TRUE(WaitUntil([&] { return !debugLines.filter(QStringLiteral("setting transform to: ")).isEmpty(); }));
    messages();
    Eval(QStringLiteral("window.kestovaTouchLog = [];"
                        "['touchend', 'click'].forEach(function (type) {"
                        "  document.addEventListener(type, function (e) {"
                        "    var p = type === 'click' ? e : e.changedTouches[0];"
                        "    kestovaTouchLog.push(type + '@' + Math.round(p.clientX) + ',' + Math.round(p.clientY));"
                        "  }, true); }); true;"));
  }
  // Every message the page sent so far, once a mark sent now has come.
  QStringList messages() {
    Send(QStringLiteral("flush"), QStringLiteral("[]"));
    QStringList list = chart->messages;
    list.removeAll(QStringLiteral("flush []"));
    chart->messages.clear();
    return list;
  }
  QPointF point(const QString& script) {
    const QStringList at = Eval(script).ToString().split(QLatin1Char(','));
    return at.size() == 2 ? QPointF(at[0].toDouble(), at[1].toDouble()) : QPointF(-1, -1);
  }
  // The middle of the element the selector names.
  QPointF middle(const QString& selector) {
    return point(QStringLiteral("(function () { var e = document.querySelector('%1'); if (!e) return '';"
                                " var b = e.getBoundingClientRect();"
                                " return Math.round(b.left + b.width / 2) + ',' + Math.round(b.top + b.height / 2);"
                                " })();")
                     .arg(selector));
  }
  // A point of the chart (or, outside, of the page) where no node lies.
  QPointF clear(bool inChart) {
    return point(QStringLiteral(
                     "(function (inChart) {"
                     " for (var y = 4; y < window.innerHeight; y += 8)"
                     "  for (var x = 4; x < window.innerWidth; x += 8) {"
                     "   var e = document.elementFromPoint(x, y); if (!e) continue;"
                     "   var inside = !!e.closest('.orgchart');"
                     "   if (inside === inChart && !e.closest('.node')) return x + ',' + y; }"
                     " return ''; })(%1);")
                     .arg(inChart ? QStringLiteral("true") : QStringLiteral("false")));
  }
  int logged(const QString& entry) {
    return Eval(QStringLiteral("kestovaTouchLog.filter(function (e) { return e === '%1'; }).length;").arg(entry))
        .IntegerValue();
  }
  // A tap, then a second one where nothing of the chart answers: the
  // browser hands a tap's click after its touch end, in order, so once the
  // second tap's click is in every click the first brings is.
  void tap(QPointF at) {
    const QPointF away = clear(false);
    ASSERT_GE(away.x(), 0) << "the page shows nothing but the chart";
    const QString awayClick = QStringLiteral("click@%1,%2").arg(away.x()).arg(away.y());
    const int before = logged(awayClick);
    realtouch::Tap(Control(), at);
    realtouch::Tap(Control(), away);
    ASSERT_TRUE(WaitUntil([&] { return logged(awayClick) > before; }))
        << "the taps never reached the page: "
        << Eval(QStringLiteral("kestovaTouchLog.join(' ');")).ToString().toStdString();
  }
  int count(const QStringList& list, const QString& name) {
    return int(list.filter(QRegularExpression(QStringLiteral("^") + name + QStringLiteral(" "))).size());
  }
  QString transform() { return Eval(QStringLiteral("$('#Chart1 .orgchart').css('transform');")).ToString(); }
  static QString byId(const ItemRef& item) { return QStringLiteral("[id=\"") + item->ID + QStringLiteral("\"]"); }

  TestChart* chart = nullptr;
  ItemRef plain, editable;
  int added = 0;
  QStringList debugLines;
};

// What one tap on a part of the chart reports: each message once.
struct TapCase {
  const char* name;
  const char* part;  // the element's selector below the node, or "" for the node's title; nullptr: around the nodes
  bool onEditable;
  bool editing;  // the title clicked first, so that it is being edited
  const char* expected;  // the messages, by name, in order
};

void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }

const TapCase kTaps[] = {
    {"AddButton", " .button-add", false, false, "add,select"},
    {"Node", " .content", false, false, "select"},
    {"EditableTitle", " .title", true, false, "select"},
    {"TitleBeingEdited", " .title", true, true, "select"},
    {"AroundTheNodes", nullptr, false, false, "select"},
};

class OrgChartTap : public OrgChartTouchPage, public ::testing::WithParamInterface<TapCase> {};

TEST_P(OrgChartTap, ReportsOnce) {
  const TapCase& c = GetParam();
  open();
  if (HasFatalFailure()) return;
  const ItemRef node = c.onEditable ? editable : plain;
  const QPointF at = c.part ? middle(byId(node) + QString::fromLatin1(c.part)) : clear(true);
  ASSERT_GE(at.x(), 0) << "the part has no box";
  if (c.editing) {
    realinput::Click(Control(), at);
    ASSERT_TRUE(WaitUntil([&] {
      return Eval(QStringLiteral("$('%1 .title').attr('contenteditable');").arg(byId(node))).ToString() ==
             QLatin1String("true");
    })) << "the title was not being edited";
    messages();
  }
  const int boxes = int(Eval(QStringLiteral("$('#Chart1_inner .node').length;")).IntegerValue());
  tap(at);
  if (HasFatalFailure()) return;
  QStringList names;
  for (const QString& m : messages()) names << m.section(QLatin1Char(' '), 0, 0);
  EXPECT_EQ(names.join(QLatin1Char(',')), QString::fromLatin1(c.expected));
  const bool adds = names.contains(QStringLiteral("add"));
  EXPECT_EQ(Eval(QStringLiteral("$('#Chart1_inner .node').length;")).IntegerValue(), boxes + (adds ? 1 : 0));
  EXPECT_EQ(added, adds ? 1 : 0);
  EXPECT_EQ(node->LastIndex(), adds ? 0 : -1);
}

INSTANTIATE_TEST_SUITE_P(EachPart, OrgChartTap, ::testing::ValuesIn(kTaps),
                         [](const ::testing::TestParamInfo<TapCase>& info) { return std::string(info.param.name); });

// The plug-in's own click actions, which it binds to clicks alone, under a
// finger as under the mouse: a node marked focused (no other), the mark
// cleared around the nodes, the children hidden by the parent's bottom edge
// with nothing reported; and what the chart reports, once.
enum class Gesture { Tap, Click };

struct PlugInCase {
  const char* name;
  const char* part;      // script: the element whose middle is touched or clicked; nullptr: around the nodes
  bool markFirst;        // the plain node clicked with the mouse first, so that it is marked
  const char* focused;   // script: the node that alone is marked after, or "" for none
  bool hidesChildren;    // the root's children are hidden after
  const char* expected;  // the messages, by name, in order
};

void PrintTo(const PlugInCase& c, std::ostream* os) { *os << c.name; }

#define PLAIN_NODE "document.querySelector('[id=\"' + kestovaPlain + '\"]')"
#define ROOT_NODE "document.querySelector('#Chart1_inner .orgchart .node')"

const PlugInCase kPlugInCases[] = {
    {"NodeMarked", PLAIN_NODE ".querySelector('.content')", false, PLAIN_NODE, false, "select"},
    {"AnotherNodeMarked", "document.querySelector('[id=\"' + kestovaEditable + '\"] .content')", true,
     "document.querySelector('[id=\"' + kestovaEditable + '\"]')", false, "select"},
    {"AroundTheNodesClearsTheMark", nullptr, true, "", false, "select"},
    {"BottomEdgeHidesTheChildren", ROOT_NODE ".querySelector('.bottomEdge')", false, "", true, ""},
};

#undef PLAIN_NODE
#undef ROOT_NODE

class OrgChartPlugInClick : public OrgChartTouchPage,
                            public ::testing::WithParamInterface<std::tuple<PlugInCase, Gesture>> {
 protected:
  QString marked() {
    return Eval(QStringLiteral("Array.prototype.map.call(document.querySelectorAll('#Chart1_inner .node.focused'),"
                               " function (e) { return e.id; }).join(',');"))
        .ToString();
  }
  bool childrenShown() {
    return Eval(QStringLiteral("$('#Chart1_inner').data('orgChart').getNodeState("
                               "$('#Chart1_inner .orgchart .node').first(), 'children').visible === true;"))
        .BooleanValue();
  }
};

TEST_P(OrgChartPlugInClick, ActsAsOneClick) {
  const auto& [c, how] = GetParam();
  open();
  if (HasFatalFailure()) return;
  Eval(QStringLiteral("window.kestovaPlain = '%1'; window.kestovaEditable = '%2'; true;").arg(plain->ID, editable->ID));
  ASSERT_TRUE(childrenShown()) << "the root's children show";
  if (c.markFirst) {
    const QPointF first = point(QStringLiteral("(function () { var b = document.querySelector('[id=\"' + kestovaPlain"
                                               " + '\"] .content').getBoundingClientRect();"
                                               " return Math.round(b.left + b.width / 2) + ',' +"
                                               " Math.round(b.top + b.height / 2); })();"));
    ASSERT_GE(first.x(), 0);
    realinput::Click(Control(), first);
    ASSERT_TRUE(WaitUntil([&] { return marked() == plain->ID; })) << "the node a click marks";
    messages();
  }
  const QPointF at = c.part ? point(QStringLiteral("(function () { var e = %1; if (!e) return '';"
                                                   " var b = e.getBoundingClientRect();"
                                                   " return Math.round(b.left + b.width / 2) + ',' +"
                                                   " Math.round(b.top + b.height / 2); })();")
                                        .arg(QString::fromLatin1(c.part)))
                            : clear(true);
  ASSERT_GE(at.x(), 0) << "the part has no box";
  if (how == Gesture::Tap) {
    tap(at);
  } else {
    const QPointF away = clear(false);
    ASSERT_GE(away.x(), 0);
    const QString awayClick = QStringLiteral("click@%1,%2").arg(away.x()).arg(away.y());
    const int before = logged(awayClick);
    realinput::Click(Control(), at);
    realinput::Click(Control(), away);
    ASSERT_TRUE(WaitUntil([&] { return logged(awayClick) > before; })) << "the clicks never reached the page";
  }
  if (HasFatalFailure()) return;
  QStringList names;
  for (const QString& m : messages()) names << m.section(QLatin1Char(' '), 0, 0);
  EXPECT_EQ(names.join(QLatin1Char(',')), QString::fromLatin1(c.expected));
  const QString focused = *c.focused ? Eval(QStringLiteral("(%1).id;").arg(QString::fromLatin1(c.focused))).ToString()
                                     : QString();
  EXPECT_EQ(marked(), focused);
  if (c.hidesChildren)
    EXPECT_TRUE(WaitUntil([&] { return !childrenShown(); })) << "the root's children stay shown";
  else
    EXPECT_TRUE(childrenShown());
}

INSTANTIATE_TEST_SUITE_P(EachPart, OrgChartPlugInClick,
                         ::testing::Combine(::testing::ValuesIn(kPlugInCases),
                                            ::testing::Values(Gesture::Tap, Gesture::Click)),
                         [](const ::testing::TestParamInfo<std::tuple<PlugInCase, Gesture>>& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) == Gesture::Tap ? "_Tap" : "_Click");
                         });

// The plug-in's touch handlers read the touch lists from the events the
// page's jQuery hands them, which carry none.
TEST_F(OrgChartTouchPage, NoTouchGesturePansOrZooms) {
  open();
  if (HasFatalFailure()) return;
  const QString before = transform();
  ASSERT_TRUE(before.startsWith(QLatin1String("matrix(1, 0, 0, 1, "))) << before.toStdString();
  const QPointF at = clear(true);
  ASSERT_GE(at.x(), 0) << "the chart shows nothing but nodes";
  realtouch::Drag(Control(), at, at + QPointF(80, 40));
  ASSERT_TRUE(WaitUntil([&] {
    return logged(QStringLiteral("touchend@%1,%2").arg(at.x() + 80).arg(at.y() + 40)) > 0;
  })) << "the drag never reached the page";
  EXPECT_EQ(transform(), before);
  realtouch::Pinch(Control(), at, 40, 200);
  ASSERT_TRUE(WaitUntil([&] { return logged(QStringLiteral("touchend@%1,%2").arg(at.x() - 100).arg(at.y())) > 0; }))
      << "the pinch never reached the page";
  EXPECT_EQ(transform(), before);
  EXPECT_EQ(count(messages(), QStringLiteral("scaleChange")), 0);
}

}  // namespace
