// Mark-up the simple editor takes from outside (its HTML, inserted HTML and
// custom toolbar button contents) in its real page: hostile mark-up of
// every known kind runs nothing, while the allowed mark-up still shows.

#include "tests/support/HostileMarkup.h"
#include "tests/support/WebPageTest.h"
#include "tests/webcontrols/simpleeditor/SimpleEditorTestSupport.h"

#include <gtest/gtest.h>

namespace {

using kestova::test::MarkupPayload;
using kestova::test::WebPageTest;
using simpleeditortest::TestEditor;

class SimpleEditorHostileMarkup : public WebPageTest, public ::testing::WithParamInterface<MarkupPayload> {};

TEST_P(SimpleEditorHostileMarkup, RunsInNoTextPathAndAllowedMarkupShows) {
  const QString payload = QString::fromUtf8(GetParam().html);
  const QString allowed = QString::fromUtf8(kestova::test::AllowedMarkup());
  auto* editor = Add<TestEditor>(800, 500);
  WaitReady();
  ASSERT_TRUE(WaitUntil([&] { return editor->isReallyReady; }));

  editor->ToolbarAddButton(QStringLiteral("hostile"), payload + QStringLiteral("x"), QStringLiteral("Hostile"));
  editor->ToolbarAddButton(QStringLiteral("allowed"), allowed, QStringLiteral("Allowed"));
  EXPECT_EQ(Eval(QString::fromStdString(kestova::test::ShowsAllowedMarkupScript("#allowed"))), fw::Variant(true));
  editor->HTML(payload);
  editor->InsertHTML(payload);
  editor->InsertHTML(QStringLiteral("<p><b>bold</b> <a href=\"https://example.com/x\">link</a></p>"));
  ASSERT_TRUE(WaitUntil([&] {
    return fw::DesktopHTMLViewer::PageBoolean(Eval(QStringLiteral(
        "!!quill.root.querySelector('a[href=\"https://example.com/x\"]') && !!quill.root.querySelector('strong, b');")));
  }));

  WaitUntil([] { return false; }, 300);  // time for images to fail and elements to toggle
  Send(QStringLiteral("done"), QStringLiteral("[]"));
  EXPECT_EQ(Eval(QString::fromLatin1(kestova::test::NoMarkupRanScript())), fw::Variant(true)) << GetParam().html;
  TakeBlockedRequests();  // an address left as an attribute value is no concern here
}

INSTANTIATE_TEST_SUITE_P(SimpleEditor, SimpleEditorHostileMarkup, ::testing::ValuesIn(kestova::test::HostileMarkup()),
                         kestova::test::PayloadName);

}  // namespace
