// Drag and drop on the board's real page with the real dragula: synthetic
// mousedown, mousemove (buttons 1) and mouseup events at element centres,
// each drop checked through the bridge message it sends. The columns and
// cards are page elements of the shape the drag rules read (column element,
// card, card body, card area), made by the test; one page serves every case.

#include "tests/support/WebPageTest.h"
#include "tests/webcontrols/kanban/KanbanTestBoard.h"

#include <gtest/gtest.h>

namespace {

using fw::Variant;
using kestova::test::WebPageTest;
using DropBehaviors = KestovaKanban::DropBehaviors;
using DragBehaviors = KestovaKanban::DragBehaviors;

// kt.build(spec): columns from {id: [card ids]}; attrs sets attributes by
// element id. kt.drag(selector, points): mousedown at the element's centre,
// a mousemove (buttons 1) to each point, mouseup at the last. A point is
// [x, y] or a selector's centre ("#b1") or the empty end of a card area
// ("end:#B_body").
const char* const kHelpers = R"JS(
window.kt = {
  build: function (spec, attrs) {
    var inner = $('#inner').empty();
    var drake = inner.data('dragula_items');
    drake.containers.length = 0;
    Object.keys(spec).forEach(function (col) {
      var column = $("<div style='width:300px'></div>").attr('id', col);
      var card = $("<div class='card'></div>").appendTo(column);
      $("<div class='card-header' style='height:24px;padding:0'><span class='drag-handle d-none'>=</span>"
        + "<span class='title'>" + col + "</span></div>").appendTo(card);
      var body = $("<div class='card-body' style='padding:0'></div>").appendTo(card);
      var area = $("<div style='padding-bottom:24px'></div>").attr('id', col + '_body').appendTo(body);
      spec[col].forEach(function (id) {
        $("<div class='kestovakanbanitem card' style='height:24px;margin:0'><span class='drag-handle d-none'>=</span>"
          + "<span class='title'>" + id + "</span></div>").attr('id', id).appendTo(area);
      });
      inner.append(column);
      drake.containers.push(area[0]);
    });
    Object.keys(attrs || {}).forEach(function (id) {
      Object.keys(attrs[id]).forEach(function (name) { $('#' + id).attr(name, attrs[id][name]); });
    });
    return true;
  },
  point: function (where) {
    if (Array.isArray(where)) return where;
    var end = where.indexOf('end:') === 0;
    var r = document.querySelector(end ? where.substring(4) : where).getBoundingClientRect();
    return end ? [r.left + r.width / 2, r.bottom - 6] : [r.left + r.width / 2, r.top + r.height / 2];
  },
  fire: function (type, p, buttons) {
    var target = document.elementFromPoint(p[0], p[1]) || document.documentElement;
    target.dispatchEvent(new MouseEvent(type, {bubbles: true, cancelable: true, view: window,
      clientX: p[0], clientY: p[1], button: 0, buttons: buttons}));
  },
  drag: function (from, points) {
    var el = document.querySelector(from);
    var start = kt.point(from);
    el.dispatchEvent(new MouseEvent('mousedown', {bubbles: true, cancelable: true, view: window,
      clientX: start[0], clientY: start[1], button: 0, buttons: 1}));
    var last = start;
    points.forEach(function (where) { last = kt.point(where); kt.fire('mousemove', last, 1); });
    kt.fire('mouseup', last, 0);
    return true;
  },
  order: function () {
    return $('#inner > div').map(function () {
      return this.id + ':' + $(this).find('.kestovakanbanitem').map(function () { return this.id; }).get().join(',');
    }).get().join(' ');
  }
};
true;
)JS";

// Outside the view: over no drop area at all.
const char* const kOutside = "[-40, -40]";

class KanbanDrag : public WebPageTest {
 protected:
  void SetUp() override {
    WebPageTest::SetUp();
    board = Add<TestBoard>(600, 600);
    WaitReady();
    Eval(QString::fromUtf8(kHelpers));
  }
  void build(const QString& attrs = QStringLiteral("{}")) {
    Eval(QStringLiteral("kt.build({A: ['a1', 'a2'], B: ['b1'], C: []}, %1);").arg(attrs));
    board->ClearMessages();
  }
  // points: a script array of points.
  QStringList drag(const QString& from, const QString& points) {
    Eval(QStringLiteral("kt.drag('%1', %2);").arg(from, points));
    Send(QStringLiteral("flush"), QStringLiteral("[]"));
    QStringList list = board->Messages();
    list.removeAll(QStringLiteral("flush []"));
    board->ClearMessages();
    return list;
  }
  QString order() { return Eval(QStringLiteral("kt.order();")).ToString(); }

  TestBoard* board = nullptr;
};

TEST_F(KanbanDrag, DropsSendOneMessageAtANewPlaceAndNoneAtTheOldOne) {
  build();
  EXPECT_EQ(order(), QStringLiteral("A:a1,a2 B:b1 C:"));

  // The last column: dropped after every other one.
  EXPECT_EQ(drag(QStringLiteral("#A .card-header"), QStringLiteral("[[300, 590]]")),
            QStringList(QStringLiteral(R"(dropColumn ["A",null])")));
  EXPECT_EQ(order(), QStringLiteral("B:b1 C: A:a1,a2"));

  build();
  // Into the empty end of another column's cards.
  EXPECT_EQ(drag(QStringLiteral("#a1 .title"), QStringLiteral("['end:#B_body']")),
            QStringList(QStringLiteral(R"(dropItem ["a1","B","A",null])")));
  EXPECT_EQ(order(), QStringLiteral("A:a2 B:b1,a1 C:"));

  build();
  // Let go where it came from: nothing.
  EXPECT_EQ(drag(QStringLiteral("#a1 .title"), QStringLiteral("['#a1']")), QStringList());
  EXPECT_EQ(order(), QStringLiteral("A:a1,a2 B:b1 C:"));
  // A new place in its own column: exactly one message.
  EXPECT_EQ(drag(QStringLiteral("#a2 .title"), QStringLiteral("['#a1']")),
            QStringList(QStringLiteral(R"(dropItem ["a2","A","A","a1"])")));
  EXPECT_EQ(order(), QStringLiteral("A:a2,a1 B:b1 C:"));
}

TEST_F(KanbanDrag, SpilledCardsGoBackOrLeaveByTheDropBehaviour) {
  build();
  board->DropBehavior(DropBehaviors::Revert);
  EXPECT_EQ(drag(QStringLiteral("#a1 .title"), QStringLiteral("['end:#B_body', %1]").arg(kOutside)), QStringList());
  EXPECT_EQ(order(), QStringLiteral("A:a1,a2 B:b1 C:"));

  board->DropBehavior(DropBehaviors::Remove);
  EXPECT_EQ(drag(QStringLiteral("#a1 .title"), QStringLiteral("['#b1', %1]").arg(kOutside)),
            QStringList(QStringLiteral(R"(removeItem ["a1","B","A"])")));
  EXPECT_EQ(order(), QStringLiteral("A:a2 B:b1 C:"));

  // Columns follow their own setting: a thrown column goes back while a
  // thrown card is removed.
  build();
  board->ColumnDropBehavior(DropBehaviors::Revert);
  EXPECT_EQ(drag(QStringLiteral("#A .card-header"), QStringLiteral("[[300, 590], %1]").arg(kOutside)), QStringList());
  EXPECT_EQ(order(), QStringLiteral("A:a1,a2 B:b1 C:"));
  EXPECT_EQ(drag(QStringLiteral("#b1 .title"), QStringLiteral("['#a1', %1]").arg(kOutside)),
            QStringList(QStringLiteral(R"(removeItem ["b1","A","B"])")));
}

TEST_F(KanbanDrag, ColumnAndCardMarksLimitWhereACardMayGo) {
  // A card that may not leave its column: reordered in it, refused elsewhere.
  build(QStringLiteral("{a1: {'data-canleaveparent': 'false'}}"));
  EXPECT_EQ(drag(QStringLiteral("#a1 .title"), QStringLiteral("['end:#B_body']")), QStringList());
  EXPECT_EQ(order(), QStringLiteral("A:a1,a2 B:b1 C:"));
  EXPECT_EQ(drag(QStringLiteral("#a1 .title"), QStringLiteral("['end:#A_body']")),
            QStringList(QStringLiteral(R"(dropItem ["a1","A","A",null])")));
  EXPECT_EQ(order(), QStringLiteral("A:a2,a1 B:b1 C:"));

  // A column that does not reorder: its card is refused elsewhere in it,
  // taken by another column.
  build(QStringLiteral("{A: {'data-canreorder': 'false'}}"));
  EXPECT_EQ(drag(QStringLiteral("#a1 .title"), QStringLiteral("['end:#A_body']")), QStringList());
  EXPECT_EQ(order(), QStringLiteral("A:a1,a2 B:b1 C:"));
  EXPECT_EQ(drag(QStringLiteral("#a1 .title"), QStringLiteral("['end:#C_body']")),
            QStringList(QStringLiteral(R"(dropItem ["a1","C","A",null])")));

  // data-canmove: only "false" holds an element.
  build(QStringLiteral("{a1: {'data-canmove': 'false'}, b1: {'data-canmove': 'true'}}"));
  EXPECT_EQ(drag(QStringLiteral("#a1 .title"), QStringLiteral("['end:#C_body']")), QStringList());
  EXPECT_EQ(drag(QStringLiteral("#b1 .title"), QStringLiteral("['end:#C_body']")),
            QStringList(QStringLiteral(R"(dropItem ["b1","C","B",null])")));
}

TEST_F(KanbanDrag, WhereADragMayStart) {
  // A grab inside a card never drags its column (here the card itself
  // cannot move either).
  build(QStringLiteral("{a1: {'data-canmove': 'false'}}"));
  EXPECT_EQ(drag(QStringLiteral("#a1 .title"), QStringLiteral("[[300, 590]]")), QStringList());
  EXPECT_EQ(order(), QStringLiteral("A:a1,a2 B:b1 C:"));

  // Handle mode: the title starts nothing, the handle a drag.
  build();
  board->DragBehavior(DragBehaviors::Handle);
  EXPECT_EQ(Eval(QStringLiteral("$('#a1 .drag-handle').hasClass('d-none');")), Variant(false));
  EXPECT_EQ(drag(QStringLiteral("#a1 .title"), QStringLiteral("['end:#B_body']")), QStringList());
  EXPECT_EQ(drag(QStringLiteral("#A .card-header .title"), QStringLiteral("[[300, 590]]")), QStringList());
  EXPECT_EQ(order(), QStringLiteral("A:a1,a2 B:b1 C:"));
  EXPECT_EQ(drag(QStringLiteral("#a1 .drag-handle"), QStringLiteral("['end:#B_body']")),
            QStringList(QStringLiteral(R"(dropItem ["a1","B","A",null])")));
  // A card's handle never drags its column: the card goes back.
  EXPECT_EQ(drag(QStringLiteral("#a2 .drag-handle"), QStringLiteral("[[300, 590]]")), QStringList());
  EXPECT_EQ(order(), QStringLiteral("A:a2 B:b1,a1 C:"));

  // A value outside the two: an empty options object, drags from anywhere.
  build();
  board->DragBehavior(DragBehaviors(7));
  EXPECT_EQ(Eval(QStringLiteral("typeof window.dragTarget;")), Variant("undefined"));
  EXPECT_EQ(drag(QStringLiteral("#a1 .title"), QStringLiteral("['end:#B_body']")),
            QStringList(QStringLiteral(R"(dropItem ["a1","B","A",null])")));
}

TEST_F(KanbanDrag, ShowDragHandlesShowsTheHandlesOfMovableElementsInThePage) {
  build(QStringLiteral("{a2: {'data-canmove': 'false'}, B: {'data-canmove': 'false'}}"));
  const auto hidden = [&](const char* selector) {
    return Eval(QStringLiteral("$('%1').hasClass('d-none');").arg(QString::fromLatin1(selector)));
  };
  board->ShowDragHandles(true);
  EXPECT_EQ(hidden("#a1 .drag-handle"), Variant(false));
  EXPECT_EQ(hidden("#A .card-header .drag-handle"), Variant(false));
  EXPECT_EQ(hidden("#a2 .drag-handle"), Variant(true));
  EXPECT_EQ(hidden("#B .card-header .drag-handle"), Variant(true));
  // A card of an unmovable column keeps its own rule.
  EXPECT_EQ(hidden("#b1 .drag-handle"), Variant(false));
  board->ShowDragHandles(false);
  EXPECT_EQ(hidden("#a1 .drag-handle"), Variant(true));
  EXPECT_EQ(hidden("#A .card-header .drag-handle"), Variant(true));
}

}  // namespace
