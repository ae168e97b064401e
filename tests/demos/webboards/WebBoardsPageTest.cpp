// The two windows on their real pages, one load each: the kanban board's
// sample board, a card moved through the page's own drop message, the theme
// sheet in the page, a column's menu closing as an entry is chosen, one tap
// on a list entry or an avatar logging one row; the map
// with the stand-ins of the outside scripts, the sample objects on it, a
// press and a double press through the stand-in's listeners, the three-word
// pop-up's text on the page. Each window's picture at scale 1 and 2.

#include "framework/ui/DesktopCheckBox.h"
#include "tests/demos/webboards/KanbanWindowSupport.h"
#include "tests/demos/webboards/MapWindowSupport.h"

#include "framework/ui/DesktopMenuItem.h"
#include "tests/support/RealTouch.h"
#include "tests/support/Wait.h"
#include "tests/webcontrols/kanban/KanbanColumnMenu.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QElapsedTimer>
#include <QImage>
#include <memory>
#include <utility>

using kestova::test::WaitFor;

namespace {

void savePictures(fw::DesktopWindow* w, const char* name) {
  int widthAtOne = 0;
  for (double scale : {1.0, 2.0}) {
    const QImage picture = demotest::RenderWindow(w, scale);
    if (scale == 1.0) widthAtOne = picture.width();
    EXPECT_EQ(picture.width(), int(widthAtOne * scale));
    picture.save(QStringLiteral("%1/%2-window-at-%3.png").arg(QDir::tempPath(), QLatin1String(name)).arg(scale));
  }
}

class KanbanWindowPage : public kanbanwindowtest::KanbanWindow {
 protected:
  fw::Variant eval(const QString& script) { return board->ExecuteJavaScriptSyncValue(script,
      kestova::test::TestWaitMilliseconds()); }
};

// Column 1's menu in the window, used with real clicks and keys
// (tests/webcontrols/kanban/KanbanColumnMenu.h), its choice counted in the
// log: Menu Item 4, past the disabled third.
class KanbanWindowMenu : public KanbanWindowPage,
                         public ::testing::WithParamInterface<kestova::test::kanbanmenu::Choice> {};

TEST_P(KanbanWindowMenu, ChoosingAnEntryClosesTheMenu) {
  ASSERT_TRUE(WaitFor([&] { return board->isReady(); }));
  const auto column = board->Column(0);
  ASSERT_EQ(column->MenuItems.size(), 7u);
  ASSERT_TRUE(WaitFor([&] {
    return eval(QStringLiteral("$('#%1_dropdown').length;").arg(column->ID())).IntegerValue() == 1;
  }));
  kestova::test::kanbanmenu::Surface surface;
  surface.window = w;
  surface.board = board;
  surface.eval = [this](const QString& script) { return eval(script); };
  // The board passes no message of a name of its own on: a click on
  // another column, which the window does not handle, is the mark that
  // every message before it has come.
  const auto marker = board->Column(1);
  auto seen = std::make_shared<int>(0);
  int marks = 0;
  board->ColumnPressed = [seen, marker](const KestovaKanban::ColumnRef& pressed) {
    if (pressed == marker) ++*seen;
  };
  surface.settle = [&] {
    ++marks;
    eval(QStringLiteral("triggerServerEvent('columnClick', ['%1']); true;").arg(marker->ID()));
    ASSERT_TRUE(WaitFor([&] { return *seen == marks; }));
  };
  surface.chosen = [this] { return int(Rows().filter(QStringLiteral("ColumnMenuItemPressed")).size()); };
  surface.column = column->ID();
  surface.entry = column->MenuItems[5]->ID();
  kestova::test::kanbanmenu::Run(surface, GetParam());
}

INSTANTIATE_TEST_SUITE_P(EachWay, KanbanWindowMenu, ::testing::ValuesIn(kestova::test::kanbanmenu::kChoices),
                         kestova::test::kanbanmenu::Name);

// One tap of a finger on a card's list entry and on a card's avatar logs
// one row each, as a click does (the browser's click of the tap is taken
// back; tests/webcontrols/pages/TapPageTest.cpp has the table).
TEST_F(KanbanWindowPage, OneTapLogsOneRow) {
  ASSERT_TRUE(WaitFor([&] { return board->isReady(); }));
  ASSERT_TRUE(WaitFor([&] { return eval(QStringLiteral("$('.kestovakanbanitem').length")).IntegerValue() > 0; }));
  ASSERT_TRUE(demotest::ShowActive(w));
  // The board passes no message of a name of its own on: a click on a
  // column the window does not handle is the mark that every message
  // before it has come.
  const auto marker = board->Column(1);
  // The handler outlives the test's body: the count is shared with it.
  auto seen = std::make_shared<int>(0);
  int marks = 0;
  board->ColumnPressed = [seen, marker](const KestovaKanban::ColumnRef& pressed) {
    if (pressed == marker) ++*seen;
  };
  const auto settle = [&] {
    ++marks;
    eval(QStringLiteral("triggerServerEvent('columnClick', ['%1']); true;").arg(marker->ID()));
    return WaitFor([&] { return *seen == marks; });
  };
  const auto rows = [this](const char* name) {
    int n = 0;
    for (const QString& row : Rows()) n += row.startsWith(QString::fromLatin1(name) + QLatin1Char('\t')) ? 1 : 0;
    return n;
  };
  for (const auto& [part, row] : {std::pair{".list-group-item-action", "ListItemPressed"},
                                  std::pair{"img.rounded-circle", "ItemAvatarPressed"}}) {
    SCOPED_TRACE(row);
    // The first such part shown, brought into view, where a finger reaches it.
    const QStringList at =
        eval(QStringLiteral("(function () { var all = document.querySelectorAll('#inner %1');"
                            " for (var i = 0; i < all.length; i++) { var e = all[i];"
                            "  if (e.offsetParent === null) continue; e.scrollIntoView({block: 'nearest'});"
                            "  var b = e.getBoundingClientRect(), x = b.left + b.width / 2, y = b.top + b.height / 2;"
                            "  var hit = document.elementFromPoint(x, y);"
                            "  if (hit && (hit === e || e.contains(hit))) return x + ',' + y; }"
                            " return ''; })();")
                 .arg(QString::fromLatin1(part)))
            .StringValue()
            .split(QLatin1Char(','));
    ASSERT_EQ(at.size(), 2) << "no such part is in reach";
    ASSERT_TRUE(settle());
    const int before = rows(row);
    realtouch::Tap(board, QPointF(at[0].toDouble(), at[1].toDouble()));
    ASSERT_TRUE(WaitFor([&, &row = row] { return rows(row) > before; })) << "the tap was never reported";
    // The click the browser makes of the tap comes after its touch end:
    // once a second tap's click is in, so is the first's.
    eval(QStringLiteral("window.kestovaMarkClicks = 0; var mark = document.createElement('div');"
                        "mark.style.cssText = 'position:fixed;right:0;bottom:0;width:24px;height:24px;z-index:99999';"
                        "mark.addEventListener('click', function () { ++kestovaMarkClicks; });"
                        "document.body.appendChild(mark); true;"));
    realtouch::Tap(board, QPointF(board->width() - 12, board->height() - 12));
    ASSERT_TRUE(WaitFor([&] { return eval(QStringLiteral("kestovaMarkClicks;")).IntegerValue() > 0; }));
    eval(QStringLiteral("document.body.removeChild(mark); true;"));
    ASSERT_TRUE(settle());
    EXPECT_EQ(rows(row), before + 1);
  }
}

TEST_F(KanbanWindowPage, SampleBoardDropAndThemeOnThePage) {
  ASSERT_TRUE(WaitFor([&] { return board->isReady(); }));
  ASSERT_TRUE(WaitFor([&] { return eval(QStringLiteral("$('.kestovakanbanitem').length")).IntegerValue() > 0; }));
  int64_t cards = 0;
  for (int64_t c = 0; c <= board->LastColumnIndex(); ++c) cards += int64_t(board->Column(c)->Items.size());
  EXPECT_EQ(eval(QStringLiteral("$('.kestovakanbanitem').length")).IntegerValue(), cards);
  EXPECT_EQ(eval(QStringLiteral("$('#inner').text().indexOf('Column 6') >= 0")).BooleanValue(), true);

  // Column 1's second card dropped before its first, through the page's listener.
  const auto c1 = board->Column(0);
  const QString moved = c1->Items[1]->ID(), before = c1->Items[0]->ID();
  eval(QStringLiteral("(function () { var d = $('#inner').data('dragula_items');"
                      " var el = document.getElementById('%1'), sib = document.getElementById('%2');"
                      " sib.parentNode.insertBefore(el, sib); d.emit('drop', el, el.parentNode, el.parentNode, sib);"
                      " return 0; })()")
           .arg(moved, before));
  ASSERT_TRUE(WaitFor([&] { return log->RowCount() > 0; }));
  EXPECT_EQ(demotest::RowsAsText(*log).value(0), QStringLiteral("ItemMoved\tColumn 1 Item 2(Column 1 -> Column 1)"));
  EXPECT_EQ(c1->Items[0]->ID(), moved);

  const int64_t standard =
      eval(QStringLiteral("document.querySelector('style#theme').textContent.length")).IntegerValue();
  EXPECT_GT(standard, 0);
  w->checkTheme()->Value(true);
  EXPECT_TRUE(WaitFor([&] {
    return eval(QStringLiteral("document.querySelector('style#theme').textContent.length")).IntegerValue() == 164205;
  }));
  EXPECT_EQ(eval(QStringLiteral("getComputedStyle(document.querySelector('.btn-primary') || document.body)"
                                ".getPropertyValue('--primary').trim()"))
                .StringValue(),
            QStringLiteral("#2fa4e7"));
  WaitFor([] { return false; }, 800);
  savePictures(w, "kanban");
  // Off: the board's own blocks, light and dark, in place of the sheet.
  w->checkTheme()->Value(false);
  const QString blocks = kanbanwindowtest::Peek::DefaultBlocks();
  EXPECT_TRUE(WaitFor([&] {
    return eval(QStringLiteral("document.querySelector('style#theme').textContent")).StringValue() == blocks;
  }));

  // The Edit menu reaches the focused board: select all, then copy.
  ASSERT_TRUE(demotest::ShowActive(w));
  w->Focus(board);
  ASSERT_TRUE(WaitFor([&] { return w->Focus() == board; }));
  QGuiApplication::clipboard()->clear();
  auto item = fw::New<fw::DesktopMenuItem>(QStringLiteral("Select All"));
  item->Name(QStringLiteral("EditSelectAll"));
  w->HandleMenuItem(*item);
  ASSERT_TRUE(WaitFor(
      [&] { return eval(QStringLiteral("window.getSelection().toString().length;")).IntegerValue() > 0; }));
  item->Name(QStringLiteral("EditCopy"));
  w->HandleMenuItem(*item);
  EXPECT_TRUE(WaitFor([] { return QGuiApplication::clipboard()->text().contains(QLatin1String("Column 6")); }));
}

class MapWindowPage : public mapwindowtest::MapWindow {
 protected:
  bool RealMap() const override { return true; }
  fw::Variant eval(const QString& script) { return map->ExecuteJavaScriptSyncValue(script,
      kestova::test::TestWaitMilliseconds()); }
  int64_t objects(const char* kind) {
    return eval(QStringLiteral("(window.__objects || []).filter(function (o) { return o.kind === '%1'; }).length")
                    .arg(QLatin1String(kind)))
        .IntegerValue();
  }
};

TEST_F(MapWindowPage, SampleMapPressesAndTheThreeWordPopupOnThePage) {
  ASSERT_TRUE(WaitFor([&] { return map->LastMarkerIndex() == 0; }));
  ASSERT_TRUE(WaitFor([&] { return objects("HeatmapLayer") == 1; }));
  EXPECT_EQ(objects("Marker"), 1);
  EXPECT_EQ(objects("InfoWindow"), 1);
  EXPECT_EQ(objects("Polyline"), 1);
  EXPECT_EQ(objects("Polygon"), 1);
  EXPECT_EQ(objects("Rectangle"), 1);
  EXPECT_EQ(objects("Circle"), 1);
  EXPECT_EQ(objects("GroundOverlay"), 1);
  // Without a key no route asks the directions service.
  EXPECT_EQ(eval(QStringLiteral("window.__calls.filter(function (c) { return c[0] === 'DirectionsService.route'; })"
                                ".length"))
                .IntegerValue(),
            0);
  EXPECT_EQ(eval(QStringLiteral("window.__map.center.lat() + ',' + window.__map.center.lng() + ',' + "
                                "window.__map.zoom"))
                .StringValue(),
            QStringLiteral("36.320961,-82.341759,8"));
  EXPECT_EQ(eval(QStringLiteral("document.querySelectorAll('.standin-infowindow').length")).IntegerValue(), 0);

  eval(
      QStringLiteral("window.__fire('click', {domEvent: {x: 12, y: 34}, latLng: new google.maps.LatLng(36.5, -82.25)});"
                     " 0"));
  ASSERT_TRUE(WaitFor([&] { return log->RowCount() > 0; }));
  EXPECT_EQ(Rows().value(0), QStringLiteral("Pressed\t36.5, -82.25"));

  Answer(R"({"words":"<img src=x onerror=\"window.__pwned=1\">"})");
  eval(
      QStringLiteral("window.__fire('dblclick', {domEvent: {x: 12, y: 34}, latLng: new google.maps.LatLng(36.5, "
                     "-82.25)}); 0"));
  ASSERT_TRUE(WaitFor([&] {
    return eval(QStringLiteral("document.querySelectorAll('.standin-infowindow').length")).IntegerValue() == 1;
  }));
  EXPECT_TRUE(Rows().contains(QStringLiteral("DoublePressed\t(12,34) = 36.5, -82.25")));
  EXPECT_EQ(eval(QStringLiteral("document.querySelector('.standin-infowindow').textContent")).StringValue(),
            QStringLiteral("Three Words: <img src=x onerror=\"window.__pwned=1\">"));
  EXPECT_EQ(eval(QStringLiteral("document.querySelectorAll('.standin-infowindow img').length")).IntegerValue(), 0);
  WaitFor([] { return false; }, 500);
  EXPECT_FALSE(eval(QStringLiteral("!!window.__pwned")).BooleanValue());
  savePictures(w, "mapviewer");
}

}  // namespace
