// One tap acts as one click on every page handler that answers a touch
// end (the organisation chart's and the kanban board's, found by their
// "click touchend"), and on the board's buttons that disable themselves as
// they report, which answer the tap's click: what the control raises, once
// and in order, and the focus moving as the click's press moves it, so
// that a text being edited in place ends and shows its committed text
// again. Each part is tapped with a finger through the window system
// (tests/support/RealTouch.h) and clicked with the mouse: both come to the
// same. The board's check box keeps the browser's click, which toggles it.

#include "tests/support/RealInput.h"
#include "tests/support/RealTouch.h"
#include "tests/support/WebPageTest.h"
#include "webcontrols/kanban/KestovaKanban.h"
#include "webcontrols/kanban/KestovaKanbanColumn.h"
#include "webcontrols/kanban/KestovaKanbanItem.h"
#include "webcontrols/orgchart/KestovaOrgChart.h"
#include "webcontrols/orgchart/KestovaOrgChartItem.h"

#include <QPointF>
#include <QString>
#include <QStringList>
#include <ostream>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

namespace {

// The controls keep ControlReady and ExecuteEvent from their users; the
// fixture waits for the first and listens for its marks on the second.
template <typename Control>
class Watched : public Control {
 protected:
  void onControlReady() override {
    Control::onControlReady();
    KestovaWebUIControl::onControlReady();
  }
  void onExecuteEvent(const QString& name, const fw::Ref<fw::JSONItem>& content) override {
    Control::onExecuteEvent(name, content);
    KestovaWebUIControl::onExecuteEvent(name, content);
  }
};

enum class Control { Chart, Board };
enum class Before {
  Nothing,
  EditingATitle,  // a title being edited, its text changed and not committed
  MenuOpen,       // the board's column menu open
};
enum class Gesture { Tap, Click };
enum class Ends { Both, Neither };

struct TapCase {
  const char* name;
  Control control;
  const char* part;  // script: the element's middle is where the finger or pointer goes
  Before before;
  const char* raised;  // the control's events, in order
  // With a title being edited: whether the gesture's press takes the focus
  // from it. The board's item drag takes every press on a card (it keeps
  // the focus where it is).
  Ends ends = Ends::Both;
  const char* selected = nullptr;  // the page's selected text after, where it matters
  const char* disabled = nullptr;  // script: a button the press leaves disabled
};

void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }

// Script pieces naming the parts of the two pages set up below.
#define CHART_PLAIN "document.querySelector('[id=\"' + kestovaPlain + '\"]')"
#define BOARD_CARD "document.getElementById(kestovaCard)"

const TapCase kTaps[] = {
    {"ChartNodeEndsAnEdit", Control::Chart, CHART_PLAIN ".querySelector('.content')", Before::EditingATitle,
     "SelectionChanged"},
    {"ChartPlusEndsAnEdit", Control::Chart, CHART_PLAIN ".querySelector('.button-add')", Before::EditingATitle,
     "ItemAdded,SelectionChanged"},
    {"ChartAroundTheNodesEndsAnEdit", Control::Chart, "kestovaAroundTheNodes()", Before::EditingATitle,
     "SelectionChanged"},
    // The edit the tap begins keeps its whole title selected: the tap's
    // press lands in the title the handler gave the focus.
    {"ChartTitleBeginsAnEdit", Control::Chart, "document.querySelector('[id=\"' + kestovaEdited + '\"] .title')",
     Before::Nothing, "SelectionChanged", Ends::Both, "Alpha"},
    {"ChartRemove", Control::Chart, CHART_PLAIN ".querySelector('.button-remove')", Before::Nothing, "ItemRemoved"},
    {"BoardListEntryEndsAnEdit", Control::Board, BOARD_CARD ".querySelector('.list-group-item-action')",
     Before::EditingATitle, "ListItemPressed", Ends::Neither},
    {"BoardAvatarEndsAnEdit", Control::Board, BOARD_CARD ".querySelector('img.rounded-circle')",
     Before::EditingATitle, "ItemAvatarPressed", Ends::Neither},
    {"BoardCardButtonEndsAnEdit", Control::Board, BOARD_CARD ".querySelector('.card-body button')",
     Before::EditingATitle, "ItemButtonPressed", Ends::Neither, nullptr,
     BOARD_CARD ".querySelector('.card-body button')"},
    // The add button's click goes on to the column, which hears clicks.
    {"BoardAddButtonEndsAnEdit", Control::Board, "document.querySelector('.kestovakanban-column-button')",
     Before::EditingATitle, "ColumnAddPressed,ColumnPressed", Ends::Both, nullptr,
     "document.querySelector('.kestovakanban-column-button')"},
    {"BoardMenuEntry", Control::Board, "document.getElementById(kestovaEntry)", Before::MenuOpen,
     "ColumnMenuItemPressed"},
    // The check box's click is the browser's: it toggles the box once.
    {"BoardCheckBoxEndsAnEdit", Control::Board, BOARD_CARD ".querySelector('.custom-control')",
     Before::EditingATitle, "ItemValueChanged"},
};

#undef CHART_PLAIN
#undef BOARD_CARD

class TapPage : public kestova::test::WebPageTest,
                public ::testing::WithParamInterface<std::tuple<TapCase, Gesture>> {
 protected:
  // The chart: a node with its "+" and "x" buttons and a node whose title
  // is editable, shown, its view reset.
  void openChart() {
    auto* chart = Add<Watched<KestovaOrgChart>>(800, 500);
    chart->setObjectName(QStringLiteral("Chart1"));
    auto plain = fw::New<KestovaOrgChartItem>(QStringLiteral("Plain"), QStringLiteral("Body"));
    plain->HasAddButton(true);
    plain->HasRemoveButton(true);
    auto editable = fw::New<KestovaOrgChartItem>(QStringLiteral("Alpha"), QStringLiteral("Body"));
    editable->TitleEditable(true);
    chart->AddItem(plain);
    chart->AddItem(editable);
    chart->ItemAdded = [this](const KestovaOrgChart::ItemRef&) { raised << QStringLiteral("ItemAdded"); };
    chart->ItemRemoved = [this](const KestovaOrgChart::ItemRef&) { raised << QStringLiteral("ItemRemoved"); };
    chart->SelectionChanged = [this] { raised << QStringLiteral("SelectionChanged"); };
    chart->DebugMessage = [this](KestovaWebUIControl::MessageLevels, const QString& text) {
      if (text.contains(QLatin1String("setting transform to: "))) placed = true;
    };
    WaitReady();
    // The view reset that follows ready has set the chart's place.
    ASSERT_TRUE(WaitUntil([&] { return placed; })) << "the chart's view was never reset";
    Eval(QStringLiteral("window.kestovaPlain = '%1'; window.kestovaEdited = '%2';"
                        "window.kestovaAroundTheNodes = function () {"
                        " for (var y = 4; y < innerHeight; y += 8) for (var x = 4; x < innerWidth; x += 8) {"
                        "  var e = document.elementFromPoint(x, y);"
                        "  if (e && e.closest('.orgchart') && !e.closest('.node'))"
                        "   return {getBoundingClientRect: function () {"
                        "    return {left: x, top: y, width: 0, height: 0}; }}; }"
                        " return null; }; true;")
             .arg(plain->ID, editable->ID));
    editedBox = QStringLiteral("document.querySelector('[id=\"' + kestovaEdited + '\"] .title')");
    committed = QStringLiteral("Alpha");
  }
  // The board: a column with a menu and its add button, a card with an
  // editable title, a list entry that can be pressed, an avatar, a button
  // and a check box.
  void openBoard() {
    auto* board = Add<Watched<KestovaKanban>>(600, 700);
    auto column = fw::New<KestovaKanbanColumn>(QStringLiteral("Column"), QString(), QStringLiteral("Add"));
    column->HasButton(true);
    column->HasMenuButton(true);
    auto entry = fw::New<KestovaKanbanMenuItem>(QStringLiteral("Entry"));
    column->AddMenuItem(entry);
    auto card = fw::New<KestovaKanbanItem>(QStringLiteral("Alpha"));
    card->CanEditTitle(true);
    card->HasCheckbox(true);
    card->HasButton(true);
    card->ButtonCaption(QStringLiteral("View"));
    // A picture of one pixel, drawn at the avatar's 32 by 32.
    card->AvatarURL(QStringLiteral(
        "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg=="));
    card->AddListItem(fw::New<KestovaKanbanListItem>(QStringLiteral("Entry")));
    column->AddItem(card);
    board->AddColumn(column);
    const auto note = [this](const char* name) { raised << QString::fromLatin1(name); };
    board->ColumnAddPressed = [note](const KestovaKanban::ColumnRef&) { note("ColumnAddPressed"); };
    board->ColumnMenuItemPressed = [note](const KestovaKanban::ColumnRef&, const KestovaKanban::MenuItemRef&) {
      note("ColumnMenuItemPressed");
    };
    board->ColumnPressed = [note](const KestovaKanban::ColumnRef&) { note("ColumnPressed"); };
    board->ItemAvatarPressed = [note](const KestovaKanban::ItemRef&) { note("ItemAvatarPressed"); };
    board->ItemButtonPressed = [note](const KestovaKanban::ItemRef&) { note("ItemButtonPressed"); };
    board->ItemPressed = [note](const KestovaKanban::ItemRef&) { note("ItemPressed"); };
    board->ItemValueChanged = [note](const KestovaKanban::ItemRef&) { note("ItemValueChanged"); };
    board->ItemTitleChanged = [note](const KestovaKanban::ItemRef&) { note("ItemTitleChanged"); };
    board->ListItemPressed = [note](const KestovaKanban::ItemRef&, const KestovaKanban::ListItemRef&) {
      note("ListItemPressed");
    };
    WaitReady();
    ASSERT_TRUE(WaitUntil([&] {
      return truth(QStringLiteral("!!document.getElementById('%1');").arg(card->ID()));
    })) << "the card never came into the page";
    Eval(QStringLiteral("window.kestovaCard = '%1'; window.kestovaColumn = '%2'; window.kestovaEntry = '%3'; true;")
             .arg(card->ID(), column->ID(), entry->ID()));
    editedBox = QStringLiteral("document.getElementById(kestovaCard).querySelector('h5')");
    committed = QStringLiteral("Alpha");
  }
  QString text(const QString& script) { return Eval(script).ToString(); }
  bool truth(const QString& script) {
    const fw::Variant v = Eval(script);
    return v.Type() == fw::Variant::Types::Boolean && v.BooleanValue();
  }
  // The middle of the element the script gives, brought into view, or (-1, -1).
  QPointF middle(const QString& element) {
    const QStringList at = text(QStringLiteral("(function () { var e = %1; if (!e) return '';"
                                               " if (e.scrollIntoView) e.scrollIntoView({block: 'nearest'});"
                                               " var b = e.getBoundingClientRect();"
                                               " return Math.round(b.left + b.width / 2) + ',' +"
                                               " Math.round(b.top + b.height / 2); })();")
                                    .arg(element))
                               .split(QLatin1Char(','));
    return at.size() == 2 ? QPointF(at[0].toDouble(), at[1].toDouble()) : QPointF(-1, -1);
  }
  QStringList raised;
  QString editedBox, committed;
  bool placed = false;
};

TEST_P(TapPage, ActsAsOneClick) {
  const auto& [c, how] = GetParam();
  if (c.control == Control::Chart)
    openChart();
  else
    openBoard();
  if (HasFatalFailure()) return;
  // A mark of the test's own in a corner: a press on it moves no focus,
  // and its clicks are counted. The page has every event of a gesture
  // once it has the click of a second gesture on the mark: the browser
  // hands a tap's click after its touch end, in order.
  Eval(QStringLiteral("window.kestovaMarkClicks = 0; var mark = document.createElement('div');"
                      "mark.style.cssText = 'position:fixed;right:0;bottom:0;width:24px;height:24px;z-index:99999';"
                      "mark.addEventListener('mousedown', function (e) { e.preventDefault(); });"
                      "mark.addEventListener('click', function () { ++kestovaMarkClicks; });"
                      "document.body.appendChild(mark); true;"));
  const QPointF mark(Control()->width() - 12, Control()->height() - 12);

  switch (c.before) {
    case Before::Nothing:
      break;
    case Before::EditingATitle: {
      const QPointF title = middle(editedBox);
      ASSERT_GE(title.x(), 0) << "the title has no box";
      if (c.control == Control::Chart)
        realinput::Click(Control(), title);
      else
        realinput::DoubleClick(Control(), title);
      ASSERT_TRUE(WaitUntil([&] {
        return truth(QStringLiteral("(function () { var e = %1; return e.getAttribute('contenteditable') === 'true'"
                                    " && document.activeElement === e; })();")
                         .arg(editedBox));
      })) << "the title was never being edited";
      Eval(QStringLiteral("(%1).textContent = 'typed'; true;").arg(editedBox));
      break;
    }
    case Before::MenuOpen: {
      const QPointF button = middle(QStringLiteral("document.getElementById(kestovaColumn + '_dropdown')"));
      ASSERT_GE(button.x(), 0) << "the column shows no menu button";
      realinput::Click(Control(), button);
      ASSERT_TRUE(WaitUntil([&] {
        return truth(QStringLiteral("$('#' + kestovaColumn + ' .dropdown-menu').hasClass('show');"));
      })) << "the menu never opened";
      break;
    }
  }
  Send(QStringLiteral("flush"), QStringLiteral("[]"));
  raised.clear();

  const QPointF at = middle(QString::fromLatin1(c.part));
  ASSERT_GE(at.x(), 0) << "the part has no box";
  const auto gesture = [how = how](QWidget* on, QPointF where) {
    if (how == Gesture::Tap)
      realtouch::Tap(on, where);
    else
      realinput::Click(on, where);
  };
  const int64_t marked = Eval(QStringLiteral("kestovaMarkClicks;")).IntegerValue();
  gesture(Control(), at);
  gesture(Control(), mark);
  ASSERT_TRUE(WaitUntil([&] { return Eval(QStringLiteral("kestovaMarkClicks;")).IntegerValue() > marked; }))
      << "the gestures never reached the page";
  Send(QStringLiteral("flush"), QStringLiteral("[]"));
  EXPECT_EQ(raised.join(QLatin1Char(',')), QString::fromLatin1(c.raised));
  if (c.before == Before::EditingATitle) {
    // Where the focus left the title, the edit is over and its committed
    // text back; elsewhere the text typed stays.
    const bool ends = c.ends == Ends::Both;
    EXPECT_EQ(truth(QStringLiteral("(function () { var e = %1; return e.getAttribute('contenteditable') === 'true'"
                                   " || document.activeElement === e; })();")
                        .arg(editedBox)),
              !ends)
        << "the focus is on " << text(QStringLiteral("document.activeElement.outerHTML.slice(0, 80);")).toStdString();
    EXPECT_EQ(text(QStringLiteral("(%1).textContent;").arg(editedBox)), ends ? committed : QStringLiteral("typed"));
  }
  if (c.disabled) {
    EXPECT_TRUE(truth(QStringLiteral("(%1).disabled === true;").arg(QString::fromLatin1(c.disabled))));
  }
  if (c.selected) {
    EXPECT_EQ(text(QStringLiteral("window.getSelection().toString();")), QString::fromLatin1(c.selected));
    EXPECT_TRUE(truth(QStringLiteral("(%1).getAttribute('contenteditable') === 'true';").arg(editedBox)));
  }
}

INSTANTIATE_TEST_SUITE_P(EachPart, TapPage,
                         ::testing::Combine(::testing::ValuesIn(kTaps), ::testing::Values(Gesture::Tap, Gesture::Click)),
                         [](const ::testing::TestParamInfo<std::tuple<TapCase, Gesture>>& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) == Gesture::Tap ? "_Tap" : "_Click");
                         });

}  // namespace
