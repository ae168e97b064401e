// Item notices and the view methods without a page: the scripts they send,
// noted by a script recorder that also answers the transform read.

#include "tests/webcontrols/orgchart/OrgChartTestChart.h"

#include "framework/core/Exceptions.h"
#include "framework/web/ScriptRecorder.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using ItemRef = KestovaOrgChart::ItemRef;

// The recorder looks up its answer by the script's text, so this must match what the chart sends
// character for character. Otherwise the read stays unanswered and counts as no chart.
const QString kTransformRead = QStringLiteral("$('.orgchart').css('transform');");

// A ready chart "Chart1" with item A, whose scripts are only noted.
class OrgChartUpdates : public ::testing::Test {
 protected:
  // The header comes first because it makes the root id that the scroll scripts name. The list is
  // cleared last, so each test counts its scripts from zero whatever the setup sent.
  void SetUp() override {
    chart.setObjectName(QStringLiteral("Chart1"));
    chart.onSetupHeader();
    chart.AddItem(a);
    chart.Recorder(&recorder);
    chart.isReady(true);
    chart.scripts.clear();
  }
  // The frame every update script has around its own lines.
  QString frame(const QString& lines) const {
    return QStringLiteral("(function() {var element = $('#") + a->ID +
           QStringLiteral("'),    data = element.data('nodeData');") + lines + QStringLiteral("})();");
  }
  // The shift brings the node's centre to the chart's centre. With a chart 800 wide and a node 200
  // wide whose left edge is 500 from the chart's, newX is 400 - 500 - 100 = -200, which moves the
  // node's centre from 600 to 400.
  QString scrollHead(const QString& id) const {
    return QStringLiteral(
               "(function() {var $node = $('#%1'),    $chart = $('#Chart1 .orgchart'),    offset = $node.offset(),"
               "    newX = window.parseInt(($chart.outerWidth(true)/2) - (offset.left - $chart.offset().left) - "
               "($node.outerWidth(true)/2)),"
               "    newY = window.parseInt(($chart.outerHeight(true)/2) - (offset.top - $chart.offset().top) - "
               "($node.outerHeight(true)/2));")
        .arg(id);
  }
  // The first four matrix terms come from the transform that was read, and only the last two, the
  // shift, are computed in the page. The same expression stands twice, once for the log line and
  // once for the style.
  QString scrollKeeping(const QString& id, const QString& scaleAndSkew) const {
    const QString matrix = QStringLiteral("'matrix(") + scaleAndSkew + QStringLiteral(", ' + newX + ', ' + newY + ')'");
    return scrollHead(id) + QStringLiteral("var matrixString = ") + matrix +
           QStringLiteral(";console.log('setting transform to: ' + matrixString);$chart.css('transform', ") + matrix +
           QStringLiteral(");})();");
  }
  // The form for when no usable matrix was read: scale 1 and no skew, with the shift computed as
  // above.
  QString scrollIdentity(const QString& id) const {
    return scrollHead(id) +
           QStringLiteral("$chart.css('transform', 'matrix(1, 0, 0, 1, ' + newX + ', ' + newY + ')');})();");
  }
  // The synchronous calls, in order.
  QStringList syncReads() const {
    // Reads show up in the recorder only, while chart.scripts holds what was sent without waiting
    // for an answer. The two lists therefore differ in length.
    QStringList list;
    for (const auto& s : recorder.Scripts())
      if (s.sync) list << s.text;
    return list;
  }

  TestChart chart;
  fw::ScriptRecorder recorder;
  ItemRef a = newItem(QStringLiteral("A"));
};

// One change to item A and the lines it must send, without the frame around them.
struct UpdateCase {
  const char* name;
  std::function<void(const ItemRef&)> change;
  const char* lines;
};

class OrgChartUpdateScripts : public OrgChartUpdates, public ::testing::WithParamInterface<UpdateCase> {};

TEST_P(OrgChartUpdateScripts, SendTheirLinesInTheFrame) {
  GetParam().change(a);
  // One change sends exactly one script, also when the value stays the same.
  ASSERT_EQ(chart.scripts.size(), 1);
  EXPECT_EQ(chart.scripts[0], frame(QString::fromUtf8(GetParam().lines)));
  EXPECT_TRUE(recorder.Scripts().back().wrapped);
}

const UpdateCase kUpdateCases[] = {
    {"Title", [](const ItemRef& i) { i->Title(QStringLiteral("It's \"q\" \\ a\r\nb\rc\nd")); },
     "data.name = 'It\\'s \\\"q\\\" \\\\ "
     "a\\r\\nb\\r\\nc\\r\\nd';element.find('.title').html(kestovaSanitizeNodes(data.name));"},
    {"Content", [](const ItemRef& i) { i->Content(QStringLiteral("<i>x</i>")); },
     "data.title = '\\u003ci>x\\u003c/i>';element.find('.content').html(kestovaSanitizeNodes(data.title));"},
    {"TitleEditable", [](const ItemRef& i) { i->TitleEditable(true); }, "data.titleEditable = true;"},
    // At the value it has: sent all the same.
    {"ContentEditableUnchanged", [](const ItemRef& i) { i->ContentEditable(false); }, "data.contentEditable = false;"},
    {"AddButtonOn", [](const ItemRef& i) { i->HasAddButton(true); },
     "data.hasAddButton = true;element.find('.button-add').css('display', '');"
     "element.find('.btn-group').css('display', '');"},
    {"RemoveButtonOffBothOff", [](const ItemRef& i) { i->HasRemoveButton(false); },
     "data.hasRemoveButton = false;element.find('.button-remove').css('display', 'none');"
     "element.find('.btn-group').css('display', 'none');"},
};

INSTANTIATE_TEST_SUITE_P(Keys, OrgChartUpdateScripts, ::testing::ValuesIn(kUpdateCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OrgChartUpdates, ButtonBarFollowsBothFlags) {
  // The bar around the buttons shows while at least one flag is on. The flags go from remove on,
  // to add off with remove still on, to both off, so only the third script hides the bar.
  a->HasRemoveButton(true);
  a->HasAddButton(false);  // the remove button keeps the bar
  a->HasRemoveButton(false);
  ASSERT_EQ(chart.scripts.size(), 3);
  EXPECT_EQ(chart.scripts[0],
            frame(QStringLiteral("data.hasRemoveButton = true;element.find('.button-remove')"
                                 ".css('display', '');element.find('.btn-group').css('display', '');")));
  EXPECT_EQ(chart.scripts[1],
            frame(QStringLiteral("data.hasAddButton = false;element.find('.button-add')"
                                 ".css('display', 'none');element.find('.btn-group').css('display', '');")));
  EXPECT_TRUE(chart.scripts[2].endsWith(QStringLiteral("element.find('.btn-group').css('display', 'none');})();")));
}

TEST_F(OrgChartUpdates, KeysIgnoreCaseAndUnknownOnesSendNothing) {
  chart.UpdateProperty(fw::Variant(a), QStringLiteral("TITLE"));
  chart.UpdateProperty(fw::Variant(a), QStringLiteral("hasaddbutton"));
  // "name" is the key in the node JSON, not a property key, and "title " fails because of its
  // trailing blank: case is ignored but blanks are not trimmed.
  chart.UpdateProperty(fw::Variant(a), QStringLiteral("name"));
  chart.UpdateProperty(fw::Variant(a), QStringLiteral("title "));
  chart.UpdateProperty(fw::Variant(a), QString());
  ASSERT_EQ(chart.scripts.size(), 2);
  EXPECT_TRUE(chart.scripts[0].contains(QLatin1String("data.name = 'A';")));
  // The call passes only the key; the value sent is the one the item holds, here the default
  // false.
  EXPECT_TRUE(chart.scripts[1].contains(QLatin1String("data.hasAddButton = false;")));
}

TEST_F(OrgChartUpdates, NilAndStrangersRaiseBeforeAnythingIsSent) {
  for (const char* key : {"title", "Content", "titleEditable", "contentEditable", "hasAddButton", "hasRemoveButton"})
    EXPECT_THROW(chart.UpdateProperty(fw::Variant(), QString::fromLatin1(key)), fw::NilObjectException) << key;
  // Passed on: Nil adds and removes nothing.
  chart.UpdateProperty(fw::Variant(), QStringLiteral("add"));
  chart.UpdateProperty(fw::Variant(), QStringLiteral("remove"));
  // An unknown key is no error even for Nil.
  chart.UpdateProperty(fw::Variant(), QStringLiteral("other"));
  EXPECT_TRUE(chart.scripts.isEmpty());
  // An object of another type raises even with an unknown key, whereas Nil with an unknown key
  // passes quietly. So the type matters whatever the key is.
  EXPECT_THROW(chart.UpdateProperty(fw::Variant(fw::New<fw::JSONItem>()), QStringLiteral("title")),
               fw::TypeMismatchException);
  EXPECT_THROW(chart.UpdateProperty(fw::Variant(fw::New<fw::JSONItem>()), QStringLiteral("other")),
               fw::TypeMismatchException);
  EXPECT_TRUE(chart.scripts.isEmpty());
}

TEST_F(OrgChartUpdates, ChildrenAndScrollingArePassedOn) {
  const ItemRef c = newItem(QStringLiteral("C"));
  a->AddItem(c);
  ASSERT_EQ(chart.scripts.size(), 1);
  // Adding names the parent's node, since the page hangs the new node below it; removing names the
  // child's own node.
  EXPECT_TRUE(chart.scripts[0].contains(QStringLiteral("$node = $('#%1'),").arg(a->ID)));
  EXPECT_TRUE(chart.scripts[0].contains(QLatin1String("chart.addChildren($node, [newNode]);")));
  a->RemoveItem(int64_t(0));
  ASSERT_EQ(chart.scripts.size(), 2);
  EXPECT_TRUE(chart.scripts[1].contains(QStringLiteral("$node = $('#%1');chart.removeNodes($node);").arg(c->ID)));
  // A removed item keeps its owner: its changes still go out.
  c->Title(QStringLiteral("Gone"));
  ASSERT_EQ(chart.scripts.size(), 3);
  EXPECT_TRUE(chart.scripts[2].contains(QStringLiteral("$('#%1')").arg(c->ID)));
  recorder.Answer(kTransformRead, fw::Variant(QStringLiteral("matrix(1, 0, 0, 1, 35, -10)")));
  c->ScrollTo();
  ASSERT_EQ(chart.scripts.size(), 4);
  // Of the matrix answered above only the first four terms return. Its shift of 35 and -10 is
  // replaced by the computed one.
  EXPECT_EQ(chart.scripts[3], scrollKeeping(c->ID, QStringLiteral("1, 0, 0, 1")));
}

TEST_F(OrgChartUpdates, ScrollToReadsTheTransformFirst) {
  // No chart yet (no answer): the identity-scale form for the root.
  chart.ResetView();
  // Given only after ResetView(), so the first read finds no answer and the second finds a matrix.
  // That makes the two scroll forms appear one after the other.
  recorder.Answer(kTransformRead, fw::Variant(QStringLiteral("matrix(1.2, 0, 0, 1.2, 35, -10)")));
  chart.ScrollTo(a);
  ASSERT_EQ(chart.scripts.size(), 2);
  EXPECT_EQ(chart.scripts[0], scrollIdentity(chart.root()));
  EXPECT_EQ(chart.scripts[1], scrollKeeping(a->ID, QStringLiteral("1.2, 0, 0, 1.2")));
  // Each scroll is a synchronous read followed by its script, so two scrolls give read, script,
  // read, script.
  ASSERT_EQ(recorder.Scripts().size(), 4u);
  EXPECT_TRUE(recorder.Scripts()[0].sync);
  EXPECT_EQ(recorder.Scripts()[0].text, kTransformRead);
  EXPECT_FALSE(recorder.Scripts()[1].sync);
  EXPECT_TRUE(recorder.Scripts()[2].sync);
}

TEST_F(OrgChartUpdates, TransformsThatAreNoPlainMatrixCountAsNone) {
  // In turn: no transform at all, a 3D matrix, one term too few, and a sixth term that is no
  // number. Only "matrix(" with six numbers counts.
  const QString others[] = {QStringLiteral("none"),
                            QStringLiteral("matrix3d(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 5, 6, 0, 1)"),
                            QStringLiteral("matrix(1, 0, 0, 1, 35)"), QStringLiteral("matrix(1, 0, 0, 1, 35, x)")};
  for (const QString& transform : others) {
    recorder.Answer(kTransformRead, fw::Variant(transform));
    chart.scripts.clear();
    chart.Zoom(2);
    // Without a matrix Zoom() has no terms to keep and sends nothing, whereas ResetView() can
    // still centre the root at scale 1.
    EXPECT_TRUE(chart.scripts.isEmpty()) << transform.toStdString();
    chart.ResetView();
    ASSERT_EQ(chart.scripts.size(), 1);
    EXPECT_EQ(chart.scripts[0], scrollIdentity(chart.root())) << transform.toStdString();
  }
}

// A factor and the six matrix terms it must lead to, starting from "1, 0, 0, 1, 35, -10".
struct ZoomCase {
  double factor;
  const char* written;
};

class OrgChartZoom : public OrgChartUpdates, public ::testing::WithParamInterface<ZoomCase> {};

TEST_P(OrgChartZoom, WritesBothScaleTermsThenCentresTheRoot) {
  recorder.Answer(kTransformRead, fw::Variant(QStringLiteral("matrix(1, 0, 0, 1, 35, -10)")));
  chart.Zoom(GetParam().factor);
  ASSERT_EQ(chart.scripts.size(), 2);
  // The factor replaces the first and fourth terms and is not multiplied with them; the others
  // stay. So 0.5 gives "0.5, 0, 0,0.5, 35, -10". The missing blank before the fourth term is part
  // of the expected text.
  EXPECT_EQ(chart.scripts[0],
            QStringLiteral("(function() {var chart = $('.orgchart');chart.css('transform', 'matrix(") +
                QString::fromLatin1(GetParam().written) + QStringLiteral(")');})();"));
  // The recorder answers the read-back with the old matrix: its scale is kept.
  EXPECT_EQ(chart.scripts[1], scrollKeeping(chart.root(), QStringLiteral("1, 0, 0, 1")));
  // One read for the zoom itself and a second for the centring, which must see the scale just
  // written.
  EXPECT_EQ(syncReads().size(), 2);
}

// No limits: 0 and negative factors are written as they are.
INSTANTIATE_TEST_SUITE_P(Factors, OrgChartZoom,
                         ::testing::Values(ZoomCase{0.5, "0.5, 0, 0,0.5, 35, -10"}, ZoomCase{0, "0, 0, 0,0, 35, -10"},
                                           ZoomCase{-2, "-2, 0, 0,-2, 35, -10"},
                                           ZoomCase{12.25, "12.25, 0, 0,12.25, 35, -10"}));

TEST_F(OrgChartUpdates, ZoomWithoutAChartSendsNothing) {
  chart.Zoom(0.5);
  EXPECT_TRUE(chart.scripts.isEmpty());
  // Just one read: with no matrix found, Zoom() stops before the centring and its second read.
  EXPECT_EQ(syncReads(), QStringList({kTransformRead}));
}

TEST_F(OrgChartUpdates, ZoomInAndOutAskThePageScriptThenCentre) {
  chart.ZoomIn();
  chart.ZoomOut();
  ASSERT_EQ(chart.scripts.size(), 4);
  // Unlike Zoom(), these two leave the scaling to the chart object in the page and need no matrix
  // for it. The read belongs to the centring that follows, which takes the identity form here
  // because no answer was set.
  EXPECT_EQ(chart.scripts[0], QStringLiteral("(function() {var chart = $('#Chart1_inner').data('orgChart');"
                                             "chart.setChartScale($('#Chart1 .orgchart'), 1.2);})();"));
  EXPECT_EQ(chart.scripts[1], scrollIdentity(chart.root()));
  EXPECT_EQ(chart.scripts[2], QStringLiteral("(function() {var chart = $('#Chart1_inner').data('orgChart');"
                                             "chart.setChartScale($('#Chart1 .orgchart'), 0.8);})();"));
  EXPECT_EQ(chart.scripts[3], scrollIdentity(chart.root()));
}

TEST_F(OrgChartUpdates, LoadingATreeSendsNoFlagScripts) {
  TestChart source;
  const ItemRef x = newItem(QStringLiteral("X"));
  x->TitleEditable(true);
  x->HasAddButton(true);
  source.AddItem(x);
  // The chart is ready, so a flag set through an owned item would send an update script. Loading
  // must put the flags into the items without that, as the nodes are drawn from the whole tree.
  chart.fromJSON(source.toJSON());
  for (const QString& script : chart.scripts) EXPECT_FALSE(script.contains(QLatin1String("data.titleEditable")));
  EXPECT_TRUE(chart.Item(0)->TitleEditable());
  EXPECT_TRUE(chart.Item(0)->Owner());
}

TEST(OrgChartViewBeforeReady, ScriptsWaitForThePage) {
  TestChart chart;
  fw::ScriptRecorder recorder;
  chart.setObjectName(QStringLiteral("Chart1"));
  chart.Recorder(&recorder);
  chart.ResetView();
  chart.Zoom(3);
  chart.ZoomIn();
  // Kept for the ready handshake: only the (unbuffered) reads reached the runner.
  EXPECT_EQ(chart.scripts.size(), 3);
  for (const auto& s : recorder.Scripts()) EXPECT_TRUE(s.sync) << s.text.toStdString();
  EXPECT_EQ(recorder.Scripts().size(), 3u);
}

// An ID a program sets stays inside its script string, whatever it holds:
// the quote that would end the string is escaped in every script naming it.
TEST_F(OrgChartUpdates, AnItemsIDNeverEndsItsScriptString) {
  const QString hostile = QStringLiteral("x');window.hacked=1;('");
  // A selector: escaped for CSS, then for the script string.
  const QString escaped = QStringLiteral("x\\\\\\'\\\\)\\\\;window\\\\.hacked\\\\=1\\\\;\\\\(\\\\\\'");
  const ItemRef c = newItem(QStringLiteral("C"));
  c->ID = hostile;
  a->AddItem(c);
  c->Title(QStringLiteral("Changed"));
  c->ScrollTo();
  // From here the awkward ID moves from the child to the parent, so that the script adding D has
  // to name it as the parent's node. The removal after it takes out C, which is now "y".
  c->ID = QStringLiteral("y");
  const ItemRef d = newItem(QStringLiteral("D"));
  a->ID = hostile;
  a->AddItem(d);
  a->RemoveItem(int64_t(0));
  ASSERT_GE(chart.scripts.size(), 5);
  for (const QString& script : chart.scripts) {
    // Looks for the raw ID right after the opening of a selector, the place where its quote would
    // end the string.
    EXPECT_FALSE(script.contains(QStringLiteral("$('#") + hostile)) << script.toStdString();
  }
  EXPECT_TRUE(chart.scripts[1].contains(QStringLiteral("$('#") + escaped + QStringLiteral("')")));
  // No transform was answered, so the scroll takes the identity form, with the escaped ID in its
  // selector.
  EXPECT_EQ(chart.scripts[2], scrollIdentity(escaped));
  EXPECT_TRUE(chart.scripts[3].contains(QStringLiteral("$node = $('#") + escaped + QStringLiteral("'),")));
}

}  // namespace
