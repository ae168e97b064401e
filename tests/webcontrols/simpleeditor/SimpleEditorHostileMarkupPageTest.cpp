// Mark-up the simple editor takes from outside (its HTML, inserted HTML and
// custom toolbar button contents) in its real page: hostile mark-up of
// every known kind runs nothing, while the allowed mark-up still shows.

#include "tests/support/HostileMarkup.h"
#include "tests/webcontrols/simpleeditor/SimpleEditorTestSupport.h"

#include <gtest/gtest.h>

namespace {

using simpleeditortest::TestEditor;

class SimpleEditorHostileMarkup : public kestova::test::HostileMarkupTest {};

TEST_P(SimpleEditorHostileMarkup, RunsInNoTextPathAndAllowedMarkupShows) {
  const QString payload = Payload();
  const QString allowed = Allowed();
  auto* editor = Add<TestEditor>(800, 500);
  WaitReady();
  ASSERT_TRUE(WaitUntil([&] { return editor->isReallyReady_; }));

  editor->ToolbarAddButton(QStringLiteral("hostile"), payload + QStringLiteral("x"), QStringLiteral("Hostile"));
  editor->ToolbarAddButton(QStringLiteral("allowed"), allowed, QStringLiteral("Allowed"));
  ExpectAllowedAt("#allowed");
  editor->HTML(payload);
  editor->InsertHTML(payload);
  editor->InsertHTML(QStringLiteral("<p><b>bold</b> <a href=\"https://example.com/x\">link</a></p>"));
  ASSERT_TRUE(WaitUntil([&] {
    return fw::DesktopHTMLViewer::PageBoolean(Eval(QStringLiteral(
        "!!quill.root.querySelector('a[href=\"https://example.com/x\"]') && !!quill.root.querySelector('strong, b');")));
  }));
  ExpectNothingRan();
}

INSTANTIATE_TEST_SUITE_P(SimpleEditor, SimpleEditorHostileMarkup, ::testing::ValuesIn(kestova::test::HostileMarkup()),
                         kestova::test::PayloadName);

}  // namespace
