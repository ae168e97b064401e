// The chart's real page: head and theme at ready, the root's texts, the
// start-up script's nodes, buttons and editing, loading a new tree into a
// shown chart, item updates and the view methods.

#include "tests/support/Input.h"
#include "tests/support/WebPageTest.h"
#include "tests/webcontrols/orgchart/OrgChartTestChart.h"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QRegularExpression>
#include <cstdlib>
#include <utility>
#include <vector>
#include <gtest/gtest.h>

namespace {

using fw::Variant;
using ItemRef = KestovaOrgChart::ItemRef;
using kestova::test::WebPageTest;

class OrgChartPage : public WebPageTest {
 protected:
  void SetUp() override {
    WebPageTest::SetUp();
    palette_ = QApplication::palette();
    setPalette(false);
  }
  void TearDown() override {
    QApplication::setPalette(palette_);
    QCoreApplication::processEvents();
    WebPageTest::TearDown();
  }
  static void setPalette(bool dark) {
    QPalette p(dark ? QColor(0x20, 0x20, 0x20) : QColor(0xf0, 0xf0, 0xf0));
    p.setColor(QPalette::WindowText, dark ? Qt::white : Qt::black);
    QApplication::setPalette(p);
    QCoreApplication::processEvents();
  }
  TestChart* add() {
    chart = Add<TestChart>(800, 500);
    chart->setObjectName(QStringLiteral("Chart1"));
    return chart;
  }
  QString text(const QString& script) { return Eval(script).ToString(); }
  // Every message the page sent so far has arrived once the mark has.
  QStringList messages() {
    Send(QStringLiteral("flush"), QStringLiteral("[]"));
    QStringList list = chart->messages;
    list.removeAll(QStringLiteral("flush []"));
    chart->messages.clear();
    return list;
  }
  // The control's debug messages ("level:text") that came before a mark sent
  // now; the page's own console copies are dropped.
  QStringList debug() {
    Send(QStringLiteral("flush"), QStringLiteral("[]"));
    chart->messages.removeAll(QStringLiteral("flush []"));
    TakeMessages();
    return std::exchange(debugLines, {});
  }
  void noteDebug() {
    chart->DebugMessage = [this](KestovaWebUIControl::MessageLevels level, const QString& text) {
      debugLines << QString::number(int(level)) + QLatin1Char(':') + text;
    };
  }
  // The view reset that follows ready has reached the page and reported.
  void waitForReset() {
    EXPECT_TRUE(
        WaitUntil([&] { return !debugLines.filter(QStringLiteral("setting transform to: ")).isEmpty(); }));
    debug();
  }
  // The matrices of the "setting transform to: " lines so far.
  QStringList transformLines() {
    static const QRegularExpression line(
        QStringLiteral("^0:\\{\"0\":\"setting transform to: (matrix\\([^)]*\\))\"\\}$"));
    QStringList list;
    for (const QString& d : debug()) {
      const auto m = line.match(d);
      list << (m.hasMatch() ? m.captured(1) : d);
    }
    return list;
  }
  // By attribute: page ids may begin with a digit, which no "#" selector takes.
  static QString byId(const QString& id) { return QStringLiteral("[id=\"") + id + QStringLiteral("\"]"); }
  static QString node(const ItemRef& item) { return byId(item->ID); }

  TestChart* chart = nullptr;
  QPalette palette_;
  QStringList debugLines;
};

TEST_F(OrgChartPage, DarkSystemAndStoredValuesReachThePageAtReady) {
  setPalette(true);
  add();
  // Design-time values, before the head exists: only stored.
  chart->RootNodeTitle(QStringLiteral("It's <b>bold</b>"));
  chart->RootNodeContent(QStringLiteral("Line 1\nLine 2"));
  const ItemRef a = newItem(QStringLiteral("A"));
  chart->AddItem(a);
  chart->SelectedItem(a);
  int resized = 0, dropped = 0, selections = 0;
  chart->Resized = [&] { ++resized; };
  chart->FileDropped = [&](const QString&) { ++dropped; };
  chart->SelectionChanged = [&] { ++selections; };
  WaitReady();

  EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Za-z]{25}$")).match(chart->root()).hasMatch());
  // The head carried the light sheet; ready put in the dark one.
  EXPECT_FALSE(chart->headBuiltDark);
  EXPECT_TRUE(chart->DarkMode());
  EXPECT_EQ(text(QStringLiteral("$('style#theme').html().length;")).toInt(), chart->themeSheet(true).size());
  // Before ready only the click waited; ready sent theme, root content,
  // root title, the click again and the view reset, in this order.
  EXPECT_TRUE(WaitUntil([&] { return chart->scripts.last().contains(QLatin1String("setting transform to: ")); }));
  ASSERT_GE(chart->scripts.size(), 6);
  const QStringList atReady = chart->scripts.mid(chart->scripts.size() - 5);
  EXPECT_TRUE(atReady[0].contains(QLatin1String("Setting theme to Dark Mode")));
  EXPECT_TRUE(atReady[1].contains(QLatin1String("data.title = ")));
  EXPECT_TRUE(atReady[2].contains(QLatin1String("data.name = ")));
  EXPECT_EQ(atReady[3], QStringLiteral("(function() {$('#%1').click();})();").arg(a->ID));
  EXPECT_TRUE(atReady[4].startsWith(QStringLiteral("(function() {var $node = $('#%1'),").arg(chart->root())));
  EXPECT_TRUE(atReady[4].contains(QLatin1String("console.log('setting transform to: ' + matrixString);")));
  bool darkLine = false;
  for (const auto& m : TakeMessages()) darkLine |= m.text.contains(QLatin1String("Setting theme to Dark Mode"));
  EXPECT_TRUE(darkLine);

  // The root's texts: the apostrophe intact, mark-up shown as mark-up.
  const QString root = QStringLiteral("$('#") + chart->root() + QStringLiteral("')");
  EXPECT_EQ(text(root + QStringLiteral(".find('.title').text();")), QStringLiteral("It's bold"));
  EXPECT_EQ(Eval(root + QStringLiteral(".find('.title b').length;")), Variant(1));
  EXPECT_EQ(text(root + QStringLiteral(".find('.content').text();")), QStringLiteral("Line 1\nLine 2"));
  // The click scripts selected the stored item in the page, and the echoes
  // changed nothing.
  const QString select = QStringLiteral("select [\"%1\"]").arg(a->ID);
  EXPECT_EQ(messages(), QStringList({select, select}));
  EXPECT_EQ(Eval(QStringLiteral("$('%1').hasClass('focused');").arg(node(a))), Variant(true));
  EXPECT_EQ(selections, 0);
  // The item added before ready was drawn once, by the start-up script.
  EXPECT_EQ(Eval(QStringLiteral("$('#Chart1_inner .node').length;")), Variant(2));

  // A resize and a dropped file reach no handler of the user's.
  const int before = resized;
  Window()->Width(700);
  chart->Width(650);
  WaitUntil([] { return false; }, 300);
  chart->LoadURL(QStringLiteral("file:///tmp/orgchart-dropped-file.html"));
  WaitUntil([] { return false; }, 300);
  EXPECT_EQ(resized, before);
  EXPECT_EQ(resized, 0);
  EXPECT_EQ(dropped, 0);

  // The kit's appearance signal: back to the light sheet.
  setPalette(false);
  EXPECT_TRUE(WaitUntil([&] {
    return text(QStringLiteral("$('style#theme').html().length;")).toInt() == chart->themeSheet(false).size();
  }));
  EXPECT_FALSE(chart->DarkMode());
  TakeMessages();
}

TEST_F(OrgChartPage, AnEmptyChartShowsTheRootAlone) {
  add();
  WaitReady();
  EXPECT_EQ(Eval(QStringLiteral("$('#Chart1_inner .node').length;")), Variant(1));
  EXPECT_EQ(text(QStringLiteral("$('#Chart1_inner .node').attr('id');")), chart->root());
  EXPECT_EQ(text(QStringLiteral("$('#Chart1_inner .node .title').text();")), QStringLiteral("Root"));
  EXPECT_EQ(Eval(QStringLiteral("$('#Chart1_inner .btn-group:visible').length;")), Variant(0));
  EXPECT_EQ(Eval(QStringLiteral("$('#Chart1_inner .button-remove').length;")), Variant(0));
  EXPECT_EQ(Eval(QStringLiteral("$('#Chart1_inner .button-add').length;")), Variant(1));
  EXPECT_EQ(Eval(QStringLiteral("$('#Chart1_inner').data('orgChart').$chart.hasClass('orgchart');")), Variant(true));
  EXPECT_EQ(Eval(QStringLiteral("$('#Chart1_inner').data('orgChart').options.verticalLevel;")), Variant("2"));
  EXPECT_EQ(Eval(QStringLiteral("$('#Chart1_inner .nodes.vertical').length;")), Variant(0));
  const QString script = chart->onSetupJavascriptFramework();
  EXPECT_TRUE(script.contains(
      QStringLiteral("var options = {\"pan\":true,\"zoom\":true,\"direction\":\"t2b\",\"verticalLevel\":\"2\","
                     "\"nodeContent\":\"title\",\"parentNodeSymbol\":\"\",\"zoominLimit\":10,\"zoomoutLimit\":0,"
                     "\"zoombyMousePosition\":true,\"data\":{\"id\":\"%1\",")
          .arg(chart->root())));
  // A background click.
  Dispatch(QStringLiteral("#Chart1_inner .orgchart"), QStringLiteral("click"));
  EXPECT_EQ(messages(), QStringList({"select [null]"}));
}

TEST_F(OrgChartPage, NodesButtonsAndEditing) {
  add();
  const ItemRef fixed = newItem(QStringLiteral("Fixed"), QStringLiteral("<i>kept</i>"));
  fixed->HasAddButton(true);
  fixed->HasRemoveButton(true);
  const ItemRef editable = newItem(QStringLiteral("Editable"), QStringLiteral("Body"));
  editable->TitleEditable(true);
  editable->ContentEditable(true);
  editable->HasAddButton(true);
  const ItemRef child = newItem(QStringLiteral("Child"));
  editable->AddItem(child);
  chart->AddItem(fixed);
  chart->AddItem(editable);
  // Program texts are mark-up without script.
  chart->AddItem(newItem(QStringLiteral("<img src=x onerror=\"triggerServerEvent('ran',[])\">")));
  WaitReady();
  EXPECT_EQ(Eval(QStringLiteral("$('#Chart1_inner .node').length;")), Variant(5));
  EXPECT_EQ(Eval(QStringLiteral("$('#Chart1_inner img[onerror]').length;")), Variant(0));
  EXPECT_EQ(Eval(QStringLiteral("$('%1 .content i').length;").arg(node(fixed))), Variant(1));
  EXPECT_NE(Eval(QStringLiteral("$('%1 .btn-group').css('display');").arg(node(fixed))), Variant("none"));
  EXPECT_EQ(Eval(QStringLiteral("$('%1 .btn-group').css('display');").arg(node(child))), Variant("none"));
  EXPECT_EQ(Eval(QStringLiteral("$('%1 .button-remove').css('display');").arg(node(editable))), Variant("none"));
  EXPECT_EQ(Eval(QStringLiteral("$('%1 .title').hasClass('bg-dark') && $('%1 .content').hasClass('border-dark');")
                     .arg(node(fixed))),
            Variant(true));

  // A title that does not allow editing: still a selection.
  Dispatch(node(fixed) + QStringLiteral(" .title"), QStringLiteral("click"));
  EXPECT_EQ(Eval(QStringLiteral("$('%1 .title').attr('contenteditable') === 'true';").arg(node(fixed))),
            Variant(false));
  EXPECT_EQ(messages(), QStringList({QStringLiteral("select [\"%1\"]").arg(fixed->ID)}));

  // Enter commits the text shown.
  const QString title = node(editable) + QStringLiteral(" .title");
  Dispatch(title, QStringLiteral("click"));
  EXPECT_EQ(text(QStringLiteral("$('%1').attr('contenteditable');").arg(title)), QStringLiteral("true"));
  Eval(QStringLiteral("$('%1').text('Chief <b>');").arg(title));
  Dispatch(title, QStringLiteral("keypress"),
           QStringLiteral("{\"key\": \"Enter\", \"keyCode\": 13, \"charCode\": 13}"));
  EXPECT_EQ(messages(), QStringList({QStringLiteral("select [\"%1\"]").arg(editable->ID),
                                     QStringLiteral("titleChange [\"%1\",\"Chief \\u003cb>\"]").arg(editable->ID)}));
  EXPECT_EQ(editable->Title(), QStringLiteral("Chief &lt;b&gt;"));
  EXPECT_EQ(text(QStringLiteral("$('%1').attr('contenteditable');").arg(title)), QStringLiteral("false"));

  // Leaving without Enter: nothing sent, the old text back.
  const QString content = node(editable) + QStringLiteral(" .content");
  Dispatch(content, QStringLiteral("click"));
  Eval(QStringLiteral("$('%1').text('Draft');").arg(content));
  Dispatch(content, QStringLiteral("blur"));
  EXPECT_EQ(text(QStringLiteral("$('%1').text();").arg(content)), QStringLiteral("Body"));
  EXPECT_EQ(messages(), QStringList({QStringLiteral("select [\"%1\"]").arg(editable->ID)}));
  EXPECT_EQ(editable->Content(), QStringLiteral("Body"));

  // Add on a node without shown children: a child through addChildren.
  Dispatch(node(fixed) + QStringLiteral(" .button-add"), QStringLiteral("click"));
  QStringList sent = messages();
  ASSERT_EQ(sent.size(), 2);
  const QRegularExpression addForm(QStringLiteral("^add \\[\"([0-9a-f-]{36})\",\"([A-Za-z]+)\"\\]$"));
  auto match = addForm.match(sent[0]);
  ASSERT_TRUE(match.hasMatch()) << sent[0].toStdString();
  EXPECT_EQ(match.captured(2), fixed->ID);
  const QString first = match.captured(1);
  ASSERT_EQ(fixed->LastIndex(), 0);
  EXPECT_EQ(fixed->Item(0)->ID, first);
  EXPECT_EQ(text(QStringLiteral("$(document.getElementById('%1')).data('nodeData').relationship;").arg(first)),
            QStringLiteral("100"));
  EXPECT_EQ(text(QStringLiteral("$(document.getElementById('%1')).find('.title').text() + '|' + "
                                "$(document.getElementById('%1')).find('.content').text();")
                     .arg(first)),
            QStringLiteral("New Item|New Item"));
  EXPECT_EQ(text(QStringLiteral("$(document.getElementById('%1')).closest('.nodes').siblings('.node').attr('id');")
                     .arg(first)),
            fixed->ID);
  // Editable at once.
  Dispatch(byId(first) + QStringLiteral(" .title"), QStringLiteral("click"));
  EXPECT_EQ(text(QStringLiteral("$(document.getElementById('%1')).find('.title').attr('contenteditable');").arg(first)),
            QStringLiteral("true"));
  Dispatch(byId(first) + QStringLiteral(" .title"), QStringLiteral("blur"));
  messages();

  // Add on a node with children: a sibling of its first child (an only
  // child: before it).
  Dispatch(node(editable) + QStringLiteral(" .button-add"), QStringLiteral("click"));
  sent = messages();
  ASSERT_FALSE(sent.isEmpty());
  match = addForm.match(sent[0]);
  ASSERT_TRUE(match.hasMatch()) << sent[0].toStdString();
  EXPECT_EQ(match.captured(2), editable->ID);
  const QString second = match.captured(1);
  EXPECT_EQ(text(QStringLiteral("$(document.getElementById('%1')).data('nodeData').relationship;").arg(second)),
            QStringLiteral("110"));
  EXPECT_EQ(text(QStringLiteral("$('%1').closest('.hierarchy').children('.nodes').children('.hierarchy')"
                                ".map(function() { return $(this).children('.node').attr('id'); }).get().join(',');")
                     .arg(node(editable))),
            second + QLatin1Char(',') + child->ID);
  ASSERT_EQ(editable->LastIndex(), 1);
  EXPECT_EQ(editable->Item(1)->ID, second);

  // Remove: the message, then the node out of the page.
  Dispatch(node(fixed) + QStringLiteral(" .button-remove"), QStringLiteral("click"));
  sent = messages();
  ASSERT_FALSE(sent.isEmpty());
  EXPECT_EQ(sent[0], QStringLiteral("remove [\"%1\"]").arg(fixed->ID));
  EXPECT_EQ(Eval(QStringLiteral("$('%1').length + $('%2').length;").arg(node(fixed), byId(first))), Variant(0));
  EXPECT_EQ(chart->LastIndex(), 1);
}

TEST_F(OrgChartPage, LoadingATreeRedrawsTheShownChartOnce) {
  add();
  chart->AddItem(newItem(QStringLiteral("Old")));
  WaitReady();
  TestChart source;
  const ItemRef a = newItem(QStringLiteral("A")), a1 = newItem(QStringLiteral("A1"));
  a->AddItem(a1);
  source.AddItem(a);
  source.AddItem(newItem(QStringLiteral("B")));
  source.RootNodeTitle(QStringLiteral("Loaded"));
  chart->fromJSON(source.toJSON());
  EXPECT_EQ(Eval(QStringLiteral("$('#Chart1_inner .orgchart').length;")), Variant(1));
  EXPECT_EQ(text(QStringLiteral("$('#Chart1_inner .node .title').map(function() { return $(this).text(); })"
                                ".get().join(',');")),
            QStringLiteral("Loaded,A,A1,B"));
  EXPECT_EQ(text(QStringLiteral("$('#Chart1_inner .node:first').attr('id');")), chart->root());
  // One select per click and one zoom step per wheel turn.
  const ItemRef loaded = chart->Item(1);
  Dispatch(node(loaded), QStringLiteral("click"));
  EXPECT_EQ(messages(), QStringList({QStringLiteral("select [\"%1\"]").arg(loaded->ID)}));
  Eval(
      QStringLiteral("var c = $('#Chart1_inner .orgchart'); c.css('transform', 'none');"
                     "$('#Chart1_inner')[0].dispatchEvent(new WheelEvent('wheel', {deltaY: -100, bubbles: true,"
                     " cancelable: true}));"));
  EXPECT_EQ(text(QStringLiteral("$('#Chart1_inner .orgchart').css('transform');")),
            QStringLiteral("matrix(1.2, 0, 0, 1.2, 0, 0)"));

  // A typed title comes back as text when drawn again.
  chart->send(QStringLiteral("titleChange"),
              QStringLiteral("[\"%1\",\"<img src=x onerror=triggerServerEvent('ran',[])>\"]").arg(loaded->ID));
  chart->messages.clear();
  chart->fromJSON(chart->toJSON());
  EXPECT_EQ(Eval(QStringLiteral("$('#Chart1_inner img').length;")), Variant(0));
  EXPECT_EQ(text(QStringLiteral("$('#Chart1_inner .node').eq(3).find('.title').text();")),
            QStringLiteral("<img src=x onerror=triggerServerEvent('ran',[])>"));
  EXPECT_EQ(messages(), QStringList());
}

TEST_F(OrgChartPage, ItemUpdatesReachTheirNodes) {
  add();
  const ItemRef a = newItem(QStringLiteral("A"), QStringLiteral("Body")), b = newItem(QStringLiteral("B"));
  chart->AddItem(a);
  chart->AddItem(b);
  noteDebug();
  WaitReady();
  waitForReset();
  const QString data = QStringLiteral("$('%1').data('nodeData').").arg(node(a));

  // Quotes and backslashes unchanged, every line ending as CR LF.
  a->Title(QStringLiteral("It's \"q\" \\ 1\r\n2\r3\n4"));
  EXPECT_EQ(text(data + QStringLiteral("name;")), QStringLiteral("It's \"q\" \\ 1\r\n2\r\n3\r\n4"));
  EXPECT_EQ(text(QStringLiteral("$('%1 .title').text();").arg(node(a))), QStringLiteral("It's \"q\" \\ 1\n2\n3\n4"));
  // Mark-up shown as mark-up, script taken out.
  a->Content(QStringLiteral("<i>x</i><img src=y onerror=\"triggerServerEvent('ran',[])\">"));
  EXPECT_EQ(text(QStringLiteral("$('%1 .content i').css('font-style');").arg(node(a))), QStringLiteral("italic"));
  EXPECT_EQ(Eval(QStringLiteral("$('%1 .content img[onerror]').length;").arg(node(a))), Variant(0));

  // The action bar follows both button flags.
  const QString shown = QStringLiteral(
                            "['.btn-group', '.button-add', '.button-remove'].map(function (c) {"
                            " return $('%1 ' + c).css('display') === 'none' ? '-' : c.charAt(1); }).join('');")
                            .arg(node(a));
  EXPECT_EQ(text(shown), QStringLiteral("---"));
  a->HasRemoveButton(true);
  EXPECT_EQ(text(shown), QStringLiteral("b-b"));
  a->HasAddButton(true);
  a->HasAddButton(false);
  EXPECT_EQ(text(shown), QStringLiteral("b-b"));
  a->HasRemoveButton(false);
  EXPECT_EQ(text(shown), QStringLiteral("---"));
  a->HasAddButton(true);
  EXPECT_EQ(text(shown), QStringLiteral("bb-"));

  // Children added to and removed from a drawn item, one script each.
  const ItemRef c = newItem(QStringLiteral("C")), g = newItem(QStringLiteral("G"));
  chart->scripts.clear();
  a->AddItem(c);
  c->AddItem(g);
  EXPECT_EQ(chart->scripts.size(), 2);
  EXPECT_EQ(text(QStringLiteral("$('%1').closest('.nodes').siblings('.node').attr('id') + '|' + "
                                "$('%2').closest('.nodes').siblings('.node').attr('id');")
                     .arg(node(c), node(g))),
            a->ID + QLatin1Char('|') + c->ID);
  a->RemoveItem(int64_t(0));
  EXPECT_EQ(Eval(QStringLiteral("$('%1').length + $('%2').length;").arg(node(c), node(g))), Variant(0));
  EXPECT_EQ(Eval(QStringLiteral("$('%1').length;").arg(node(a))), Variant(1));
  // A removed item's change still goes out and fails in the page.
  g->Title(QStringLiteral("Gone"));
  const QStringList gone = debug();
  ASSERT_EQ(gone.size(), 1);
  EXPECT_TRUE(gone[0].startsWith(QLatin1String("2:"))) << gone[0].toStdString();

  // Ids the page makes may begin with a digit: the scripts still find the node.
  const ItemRef d = newItem(QStringLiteral("D"));
  d->ID = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");
  a->AddItem(d);
  d->Title(QStringLiteral("Digit"));
  EXPECT_EQ(text(QStringLiteral("$(document.getElementById('%1')).find('.title').text();").arg(d->ID)),
            QStringLiteral("Digit"));
  d->ScrollTo();
  EXPECT_EQ(transformLines().size(), 1);

  // An item's ScrollTo: the chart's ScrollTo of it, one console line.
  chart->scripts.clear();
  b->ScrollTo();
  ASSERT_EQ(chart->scripts.size(), 1);
  EXPECT_TRUE(chart->scripts[0].startsWith(QStringLiteral("(function() {var $node = $('#%1'),").arg(b->ID)));
  const QStringList lines = transformLines();
  ASSERT_EQ(lines.size(), 1);
  EXPECT_TRUE(lines[0].startsWith(QLatin1String("matrix(1, 0, 0, 1, "))) << lines[0].toStdString();

  // Editing follows TitleEditable set after drawing.
  const QString title = node(a) + QStringLiteral(" .title");
  const QString editing = QStringLiteral("$('%1').attr('contenteditable') === 'true';").arg(title);
  a->TitleEditable(true);
  Dispatch(title, QStringLiteral("click"));
  EXPECT_EQ(Eval(editing), Variant(true));
  Dispatch(title, QStringLiteral("keypress"),
           QStringLiteral("{\"key\": \"Enter\", \"keyCode\": 13, \"charCode\": 13}"));
  EXPECT_EQ(Eval(editing), Variant(false));
  a->TitleEditable(false);
  Dispatch(title, QStringLiteral("click"));
  EXPECT_EQ(Eval(editing), Variant(false));
  messages();
  EXPECT_EQ(chart->Item(0)->Title(), QStringLiteral("It's \"q\" \\ 1\n2\n3\n4").toHtmlEscaped());
}

TEST_F(OrgChartPage, ViewKeepsScaleAndCentresNodes) {
  add();
  const ItemRef a = newItem(QStringLiteral("A")), b = newItem(QStringLiteral("B"));
  chart->AddItem(a);
  chart->AddItem(b);
  noteDebug();
  WaitReady();
  waitForReset();
  const QString transform = QStringLiteral("$('#Chart1 .orgchart').css('transform');");
  const auto setTransform = [&](const QString& value) {
    Eval(QStringLiteral("$('#Chart1 .orgchart').css('transform', '%1'); true;").arg(value));
  };
  // The console line of a ScrollTo names the matrix it set.
  const auto consoleMatrix = [&] {
    const QStringList list = transformLines();
    EXPECT_EQ(list.size(), 1) << list.join(QLatin1Char('\n')).toStdString();
    return list.empty() ? QString() : list.back();
  };
  const auto scale = [&] { return text(transform).section(QLatin1Char(','), 3, 3).toDouble(); };

  setTransform(QStringLiteral("matrix(1, 0, 0, 1, 35, -10)"));
  chart->scripts.clear();
  chart->Zoom(0.5);
  ASSERT_EQ(chart->scripts.size(), 2);
  EXPECT_TRUE(chart->scripts[0].contains(QLatin1String("'matrix(0.5, 0, 0,0.5, 35, -10)'")));
  EXPECT_TRUE(chart->scripts[1].contains(QLatin1String("'matrix(0.5, 0, 0, 0.5, ' + newX")));
  QString set = consoleMatrix();
  EXPECT_TRUE(set.startsWith(QLatin1String("matrix(0.5, 0, 0, 0.5, ")));
  EXPECT_EQ(text(transform), set);
  // Where a node's centre is on the page.
  const auto centre = [&](const QString& id) {
    return Eval(QStringLiteral("(function () { var r = document.getElementById('%1').getBoundingClientRect();"
                               " return Math.round(r.left + r.width / 2) + ',' + Math.round(r.top + r.height / 2);"
                               " })();")
                    .arg(id))
        .ToString();
  };

  // ZoomIn multiplies by 1.2 within the limits, then centres.
  chart->scripts.clear();
  chart->ZoomIn();
  ASSERT_EQ(chart->scripts.size(), 2);
  EXPECT_EQ(chart->scripts[0], QStringLiteral("(function() {var chart = $('#Chart1_inner').data('orgChart');"
                                              "chart.setChartScale($('#Chart1 .orgchart'), 1.2);})();"));
  EXPECT_NEAR(scale(), 0.6, 1e-9);
  set = consoleMatrix();
  EXPECT_EQ(text(transform), set);
  chart->ZoomOut();
  EXPECT_NEAR(scale(), 0.48, 1e-9);
  consoleMatrix();
  // At 9, 9 x 1.2 is not below the limit 10: the scale stays, the root is
  // centred, and the page reports the refused target.
  messages();
  setTransform(QStringLiteral("matrix(9, 0, 0, 9, 0, 0)"));
  chart->ZoomIn();
  EXPECT_NEAR(scale(), 9, 1e-9);
  set = consoleMatrix();
  EXPECT_TRUE(set.startsWith(QLatin1String("matrix(9, 0, 0, 9, "))) << set.toStdString();
  EXPECT_NE(set, QStringLiteral("matrix(9, 0, 0, 9, 0, 0)"));
  const QStringList reports = messages();
  ASSERT_EQ(reports.size(), 1);
  EXPECT_TRUE(reports[0].startsWith(QLatin1String("scaleChange [10.7"))) << reports[0].toStdString();

  // At scale 1 a scrolled-to node's centre lands where the root's does.
  chart->Zoom(1);
  consoleMatrix();
  const QString rootAt = centre(chart->root());
  const QString rootTransform = text(transform);
  chart->ScrollTo(b);
  consoleMatrix();
  EXPECT_NE(text(transform), rootTransform);
  const QStringList bAt = centre(b->ID).split(QLatin1Char(',')), expected = rootAt.split(QLatin1Char(','));
  EXPECT_NEAR(bAt[0].toInt(), expected[0].toInt(), 1);
  EXPECT_NEAR(bAt[1].toInt(), expected[1].toInt(), 1);
  chart->ResetView();
  consoleMatrix();
  EXPECT_EQ(text(transform), rootTransform);

  // No limit: 0 is written as it is.
  setTransform(QStringLiteral("matrix(1, 0, 0, 1, 35, -10)"));
  chart->Zoom(0);
  EXPECT_TRUE(text(transform).startsWith(QLatin1String("matrix(0, 0, 0, 0, "))) << text(transform).toStdString();
  consoleMatrix();

  // A removed item: one exception report, the view as it was.
  setTransform(QStringLiteral("matrix(1, 0, 0, 1, 35, -10)"));
  chart->RemoveItem(b);
  chart->ScrollTo(b);
  const QStringList report = debug();
  ASSERT_EQ(report.size(), 1);
  EXPECT_TRUE(report[0].startsWith(QLatin1String("2:"))) << report[0].toStdString();
  EXPECT_EQ(text(transform), QStringLiteral("matrix(1, 0, 0, 1, 35, -10)"));
}

// A tree wider than the view: at half size the chart scales about its
// top-left corner, and the root stays in the middle of the view (centred
// across it, and in its middle half from top to bottom).
TEST_F(OrgChartPage, HalfSizeKeepsTheRootInTheMiddleOfTheView) {
  add();
  for (int p = 0; p < 3; ++p) {
    ItemRef parent = newItem(QStringLiteral("Parent"));
    chart->AddItem(parent);
    std::vector<ItemRef> level{parent};
    for (int depth = 0; depth < 4; ++depth) {
      std::vector<ItemRef> next;
      for (const ItemRef& above : level)
        for (int k = 0; k < 2; ++k) {
          next.push_back(newItem(QStringLiteral("Child")));
          above->AddItem(next.back());
        }
      level = next;
    }
  }
  noteDebug();
  WaitReady();
  waitForReset();
  chart->Zoom(0.5);
  debug();
  EXPECT_EQ(text(QStringLiteral("getComputedStyle($('#Chart1 .orgchart')[0]).transformOrigin;")),
            QStringLiteral("0px 0px"));
  // Root centre against the view's centre, the root's shown width, the view's height.
  const QStringList at =
      text(QStringLiteral("(function () { var r = document.getElementById('%1').getBoundingClientRect(),"
                          " v = document.getElementById('Chart1').getBoundingClientRect();"
                          " return [r.left + r.width / 2 - (v.left + v.width / 2), r.top + r.height / 2 -"
                          " (v.top + v.height / 2), r.width, v.height].map(Math.round).join(','); })();")
               .arg(chart->root()))
          .split(QLatin1Char(','));
  ASSERT_EQ(at.size(), 4);
  EXPECT_LE(std::abs(at[0].toInt()), at[2].toInt() / 2) << at.join(QLatin1Char(' ')).toStdString();
  EXPECT_LE(std::abs(at[1].toInt()), at[3].toInt() / 4) << at.join(QLatin1Char(' ')).toStdString();
}

// Editing a box in place with real input: a click on it, End, "ABC", then a
// way out. Only Return keeps the typed text and tells the program, once.
enum class Box { Title, Content };
enum class Way { Return, Tab, ClickOnBackground, ClickOnAnotherWidget };
struct EditCase {
  Box box;
  Way way;
  const char* name;
};

class OrgChartEditing : public OrgChartPage, public ::testing::WithParamInterface<EditCase> {
 protected:
  void SetUp() override {
    OrgChartPage::SetUp();
    add();
    item = newItem(QStringLiteral("Parent 2"), QStringLiteral("A Parent Node"));
    item->TitleEditable(true);
    item->ContentEditable(true);
    chart->AddItem(item);
    chart->ItemTitleChanged = [&](const ItemRef& changed) { raised << QStringLiteral("title ") + seen(changed); };
    chart->ItemContentChanged = [&](const ItemRef& changed) { raised << QStringLiteral("content ") + seen(changed); };
    // Another widget of the window, in a corner clear of the nodes.
    other = new QLineEdit(Window());
    other->setGeometry(0, 0, 60, 24);
    other->show();
    noteDebug();
    WaitReady();
    waitForReset();
  }
  // The item an event names and its texts as the handler sees them.
  static QString seen(const ItemRef& changed) {
    return changed ? changed->ID + QLatin1Char(' ') + changed->Title() + QLatin1Char('|') + changed->Content()
                   : QStringLiteral("root");
  }
  QString box(Box which) const {
    return node(item) + (which == Box::Title ? QStringLiteral(" .title") : QStringLiteral(" .content"));
  }
  QString shown(Box which) { return text(QStringLiteral("$('%1').text();").arg(box(which))); }
  bool editing(Box which) {
    return Eval(QStringLiteral("$('%1').attr('contenteditable') === 'true';").arg(box(which))) == Variant(true);
  }
  // A press and release of the left button where the chart's page shows
  // the element's middle, sent to the widget under that point.
  void click(const QString& selector) {
    const QStringList at = text(QStringLiteral("(function () { var r = $('%1')[0].getBoundingClientRect();"
                                               " return Math.round(r.left + r.width / 2) + ',' +"
                                               " Math.round(r.top + r.height / 2); })();")
                                    .arg(selector))
                               .split(QLatin1Char(','));
    ASSERT_EQ(at.size(), 2);
    clickAt(QPoint(at[0].toInt(), at[1].toInt()));
  }
  void clickAt(QPoint inChart) {
    QWidget* under = chart->childAt(inChart);
    ASSERT_NE(under, nullptr);
    press(under, under->mapFrom(chart, inChart));
  }
  // A sent press skips the window's step that gives a clicked widget the
  // focus; it is taken here as a real press would.
  static void press(QWidget* widget, QPoint at) {
    if (widget->focusPolicy() & Qt::ClickFocus) widget->setFocus(Qt::MouseFocusReason);
    testinput::Click(widget, at);
  }
  // A typed key, to the widget of the page that has the focus.
  void key(int code, const QString& typed = {}) {
    QWidget* focused = QApplication::focusWidget();
    ASSERT_TRUE(focused && (focused == chart || chart->isAncestorOf(focused)));
    testinput::Key(focused, code, typed);
  }
  // The page's messages but selections.
  QStringList edits() {
    QStringList list = messages();
    list.removeIf([](const QString& m) { return m.startsWith(QLatin1String("select ")); });
    return list;
  }
  // Starts editing the box with a real click and types End, "ABC".
  void startTyping(Box which, const QString& before) {
    click(box(which));
    ASSERT_TRUE(WaitUntil([&] { return editing(which); }));
    key(Qt::Key_End);
    key(Qt::Key_A, QStringLiteral("A"));
    key(Qt::Key_B, QStringLiteral("B"));
    key(Qt::Key_C, QStringLiteral("C"));
    ASSERT_TRUE(WaitUntil([&] { return shown(which) == before + QStringLiteral("ABC"); }))
        << shown(which).toStdString();
  }
  void leave(Way way) {
    switch (way) {
      case Way::Return: key(Qt::Key_Return, QStringLiteral("\r")); break;
      case Way::Tab: key(Qt::Key_Tab, QStringLiteral("\t")); break;
      case Way::ClickOnBackground: clickAt(QPoint(chart->width() - 10, chart->height() - 10)); break;
      case Way::ClickOnAnotherWidget: press(other, QPoint(10, 10)); break;
    }
  }

  ItemRef item;
  QLineEdit* other = nullptr;
  QStringList raised;
};

TEST_P(OrgChartEditing, OnlyReturnCommitsTheTypedText) {
  const EditCase c = GetParam();
  const bool title = c.box == Box::Title;
  const QString before = title ? QStringLiteral("Parent 2") : QStringLiteral("A Parent Node");
  const QString typed = before + QStringLiteral("ABC");
  ASSERT_NO_FATAL_FAILURE(startTyping(c.box, before));
  ASSERT_NO_FATAL_FAILURE(leave(c.way));
  EXPECT_TRUE(WaitUntil([&] { return !editing(c.box); }));
  const QString field = QStringLiteral("$('%1').data('nodeData').%2;").arg(node(item), title ? "name" : "title");

  if (c.way == Way::Return) {
    EXPECT_EQ(shown(c.box), typed);
    EXPECT_EQ(text(field), typed);
    EXPECT_EQ(edits(), QStringList({QStringLiteral("%1 [\"%2\",\"%3\"]")
                                        .arg(title ? "titleChange" : "contentChange", item->ID, typed)}));
    const QString texts = title ? typed + QStringLiteral("|A Parent Node") : QStringLiteral("Parent 2|") + typed;
    EXPECT_EQ(raised, QStringList({(title ? QStringLiteral("title ") : QStringLiteral("content ")) + item->ID +
                                   QLatin1Char(' ') + texts}));
  } else {
    EXPECT_EQ(shown(c.box), before);
    EXPECT_EQ(text(field), before);
    EXPECT_EQ(edits(), QStringList());
    EXPECT_EQ(raised, QStringList());
  }
  EXPECT_EQ(item->Title(), title && c.way == Way::Return ? typed : QStringLiteral("Parent 2"));
  EXPECT_EQ(item->Content(), !title && c.way == Way::Return ? typed : QStringLiteral("A Parent Node"));
  // The other box was never touched.
  EXPECT_EQ(shown(title ? Box::Content : Box::Title),
            title ? QStringLiteral("A Parent Node") : QStringLiteral("Parent 2"));
}

INSTANTIATE_TEST_SUITE_P(BoxesAndWaysOut, OrgChartEditing,
                         ::testing::Values(EditCase{Box::Title, Way::Return, "TitleReturn"},
                                           EditCase{Box::Title, Way::Tab, "TitleTab"},
                                           EditCase{Box::Title, Way::ClickOnBackground, "TitleClickOnBackground"},
                                           EditCase{Box::Title, Way::ClickOnAnotherWidget, "TitleClickOnAnotherWidget"},
                                           EditCase{Box::Content, Way::Return, "ContentReturn"},
                                           EditCase{Box::Content, Way::Tab, "ContentTab"},
                                           EditCase{Box::Content, Way::ClickOnBackground, "ContentClickOnBackground"},
                                           EditCase{Box::Content, Way::ClickOnAnotherWidget,
                                                    "ContentClickOnAnotherWidget"}),
                         [](const ::testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

// After a commit, a second edit left without Return brings back the
// committed text, not the one the page was drawn with.
TEST_F(OrgChartEditing, LeavingRestoresTheLastCommittedText) {
  ASSERT_NO_FATAL_FAILURE(startTyping(Box::Title, QStringLiteral("Parent 2")));
  key(Qt::Key_Return, QStringLiteral("\r"));
  ASSERT_TRUE(WaitUntil([&] { return !editing(Box::Title); }));
  ASSERT_NO_FATAL_FAILURE(startTyping(Box::Title, QStringLiteral("Parent 2ABC")));
  leave(Way::ClickOnBackground);
  EXPECT_TRUE(WaitUntil([&] { return !editing(Box::Title); }));
  EXPECT_EQ(shown(Box::Title), QStringLiteral("Parent 2ABC"));
  EXPECT_EQ(edits(), QStringList({QStringLiteral("titleChange [\"%1\",\"Parent 2ABC\"]").arg(item->ID)}));
  EXPECT_EQ(raised.size(), 1);
  EXPECT_EQ(item->Title(), QStringLiteral("Parent 2ABC"));
}

}  // namespace
