// Every text of the chart that takes mark-up (node titles and contents, the
// root's two texts), in the tree the page starts with, in nodes added after
// ready, changed afterwards and brought back by an edit left unfinished:
// hostile mark-up of every known kind runs nothing, while the allowed
// mark-up still shows.

#include "tests/support/HostileMarkup.h"
#include "tests/support/WebPageTest.h"
#include "tests/webcontrols/orgchart/OrgChartTestChart.h"

#include <gtest/gtest.h>

namespace {

using ItemRef = KestovaOrgChart::ItemRef;
using kestova::test::MarkupPayload;
using kestova::test::WebPageTest;

std::string node(const QString& id) { return "[id=\"" + id.toStdString() + "\"]"; }

class OrgChartHostileMarkup : public WebPageTest, public ::testing::WithParamInterface<MarkupPayload> {
 protected:
  void expectAllowed(const std::string& at) {
    EXPECT_EQ(Eval(QString::fromStdString(kestova::test::ShowsAllowedMarkupScript(at))), fw::Variant(true)) << at;
  }
};

TEST_P(OrgChartHostileMarkup, RunsInNoTextPathAndAllowedMarkupShows) {
  auto* chart = Add<TestChart>(800, 500);
  chart->setObjectName(QStringLiteral("Chart1"));
  const QString payload = QString::fromUtf8(GetParam().html);
  const QString allowed = QString::fromUtf8(kestova::test::AllowedMarkup());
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
  expectAllowed(node(shown->ID) + " .title");
  expectAllowed(node(shown->ID) + " .content");

  // Added after ready, beside and below other nodes.
  const ItemRef added = newItem(payload, payload);
  chart->AddItem(added);
  const ItemRef child = newItem(payload, payload);
  shown->AddItem(child);
  const ItemRef addedShown = newItem(allowed, allowed);
  chart->AddItem(addedShown);
  expectAllowed(node(addedShown->ID) + " .title");
  expectAllowed(node(addedShown->ID) + " .content");
  // Changed afterwards.
  shown->Title(payload);
  shown->Content(payload);
  chart->RootNodeTitle(payload + QStringLiteral(" "));
  chart->RootNodeContent(payload + QStringLiteral(" "));
  // An edit left by a focus move brings back what was shown.
  const QString title = QString::fromStdString(node(first->ID)) + QStringLiteral(" .title");
  Dispatch(title, QStringLiteral("click"));
  Eval(QStringLiteral("$('") + title + QStringLiteral("').trigger('focusout'); true;"));

  WaitUntil([] { return false; }, 300);  // time for images to fail and elements to toggle
  Send(QStringLiteral("done"), QStringLiteral("[]"));
  EXPECT_EQ(Eval(QString::fromLatin1(kestova::test::NoMarkupRanScript())), fw::Variant(true)) << GetParam().html;
  EXPECT_EQ(Eval(QStringLiteral("$('#Chart1_inner .node').length;")), fw::Variant(7));
  TakeBlockedRequests();  // an address left as an attribute value is no concern here
}

INSTANTIATE_TEST_SUITE_P(OrgChart, OrgChartHostileMarkup, ::testing::ValuesIn(kestova::test::HostileMarkup()),
                         kestova::test::PayloadName);

}  // namespace
