// Nodes whose IDs a program set to texts that end a quoted script text or a
// selector, in one real page: in the tree the page starts with and added
// after ready, changed, selected, scrolled to and removed, each runs nothing,
// raises no script error and is the node element of that exact id.

#include "tests/support/WebPageTest.h"
#include "tests/webcontrols/base/HostileIDs.h"
#include "tests/webcontrols/orgchart/OrgChartTestChart.h"

#include <gtest/gtest.h>

namespace {

using ItemRef = KestovaOrgChart::ItemRef;
using kestova::test::HostileIDs;
using kestova::test::ScriptLiteral;

class OrgChartHostileIDs : public kestova::test::WebPageTest {
 protected:
  static ItemRef make(const QString& id) {
    const ItemRef item = newItem(QStringLiteral("shown"));
    item->ID = id;
    return item;
  }
  QString title(const ItemRef& item) {
    return Eval(QStringLiteral("(function (e) { return e ? $(e).find('.title').text() : 'missing'; })"
                               "(document.getElementById(") +
                ScriptLiteral(item->ID) + QStringLiteral("));"))
        .ToString();
  }
};

TEST_F(OrgChartHostileIDs, ReachThePageAsDataAndNameTheirNodes) {
  auto* chart = Add<TestChart>(800, 500);
  chart->setObjectName(QStringLiteral("Chart1"));
  std::vector<ItemRef> early, late;
  for (const QString& id : HostileIDs()) {
    early.push_back(make(QStringLiteral("early ") + id));
    chart->AddItem(early.back());
  }
  WaitReady();
  // After ready, each below a node of the first kind.
  for (qsizetype i = 0; i < HostileIDs().size(); ++i) {
    late.push_back(make(QStringLiteral("late ") + HostileIDs()[i]));
    early[size_t(i)]->AddItem(late.back());
  }
  for (const auto* list : {&early, &late})
    for (const ItemRef& item : *list) EXPECT_EQ(title(item), QStringLiteral("shown")) << item->ID.toStdString();

  for (const ItemRef& item : early) {
    SCOPED_TRACE(item->ID.toStdString());
    item->Title(QStringLiteral("changed"));
    EXPECT_EQ(title(item), QStringLiteral("changed"));
    // The click the selection sends reaches the very node.
    chart->SelectedItem(item);
    EXPECT_EQ(Eval(QStringLiteral("$(document.getElementById(") + ScriptLiteral(item->ID) +
                   QStringLiteral(")).hasClass('focused');")),
              fw::Variant(true));
    chart->ScrollTo(item);
  }
  // The page's own message names a node by its element's id: the same item.
  Eval(QStringLiteral("document.getElementById(") + ScriptLiteral(early.front()->ID) +
       QStringLiteral(").click(); true;"));
  EXPECT_TRUE(WaitUntil([&] { return chart->SelectedItem() == early.front(); }));
  for (const ItemRef& item : late) {
    chart->RemoveItem(item);
    EXPECT_EQ(title(item), QStringLiteral("missing")) << item->ID.toStdString();
  }
  TakeMessages();  // the scroll's console lines
  EXPECT_EQ(Eval(kestova::test::NoIDRanScript()), fw::Variant(true));
}

}  // namespace
