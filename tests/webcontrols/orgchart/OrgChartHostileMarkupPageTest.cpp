// Every text of the chart that takes mark-up (node titles and contents, the
// root's two texts), in the tree the page starts with, in nodes added after
// ready, changed afterwards and brought back by an edit left unfinished:
// hostile mark-up of every known kind runs nothing, while the allowed
// mark-up still shows.

#include "tests/support/HostileMarkup.h"
#include "tests/webcontrols/orgchart/OrgChartTestChart.h"

#include <gtest/gtest.h>

namespace {

using ItemRef = KestovaOrgChart::ItemRef;

std::string node(const QString& id) { return "[id=\"" + id.toStdString() + "\"]"; }

class OrgChartHostileMarkup : public kestova::test::HostileMarkupTest {};

TEST_P(OrgChartHostileMarkup, RunsInNoTextPathAndAllowedMarkupShows) {
  auto* chart = Add<TestChart>(800, 500);
  chart->setObjectName(QStringLiteral("Chart1"));
  const QString payload = Payload();
  const QString allowed = Allowed();
  // In the tree the page starts with.
  chart->RootNodeTitle(payload);
  chart->RootNodeContent(payload);
  const ItemRef first = newItem(payload, payload);
  first->TitleEditable(true);
  first->AddItem(newItem(payload, payload));
  chart->AddItem(first);
  const ItemRef shown = newItem(allowed, allowed);
  chart->AddItem(shown);
  WaitReady();
  ExpectAllowedAt(node(shown->ID) + " .title");
  ExpectAllowedAt(node(shown->ID) + " .content");

  // Added after ready, beside and below other nodes.
  const ItemRef added = newItem(payload, payload);
  chart->AddItem(added);
  const ItemRef child = newItem(payload, payload);
  shown->AddItem(child);
  const ItemRef addedShown = newItem(allowed, allowed);
  chart->AddItem(addedShown);
  ExpectAllowedAt(node(addedShown->ID) + " .title");
  ExpectAllowedAt(node(addedShown->ID) + " .content");
  // Changed afterwards.
  shown->Title(payload);
  shown->Content(payload);
  chart->RootNodeTitle(payload + QStringLiteral(" "));
  chart->RootNodeContent(payload + QStringLiteral(" "));
  // An edit left by a focus move brings back what was shown.
  const QString title = QString::fromStdString(node(first->ID)) + QStringLiteral(" .title");
  Dispatch(title, QStringLiteral("click"));
  Eval(QStringLiteral("$('") + title + QStringLiteral("').trigger('focusout'); true;"));
  EXPECT_EQ(Eval(QStringLiteral("$('#Chart1_inner .node').length;")), fw::Variant(7));
  ExpectNothingRan();
}

INSTANTIATE_TEST_SUITE_P(OrgChart, OrgChartHostileMarkup, ::testing::ValuesIn(kestova::test::HostileMarkup()),
                         kestova::test::PayloadName);

}  // namespace
