// The editor's history walked with real keys on the real page, the editor
// alone on a shown window (EditorUndoSteps.h): an undo back to the first
// entry leaves the caret in the text, and redo counts the live entries
// after an edit cut the old ones.

#include "tests/support/WebPageTest.h"
#include "tests/webcontrols/editor/EditorTestHost.h"
#include "tests/webcontrols/editor/EditorUndoSteps.h"

#include <gtest/gtest.h>

using kestova::test::EditorTestHost;
namespace undo = kestova::test::editorundo;

namespace {

class EditorHistoryPage : public kestova::test::WebPageTest, public ::testing::WithParamInterface<undo::Case> {};

TEST_P(EditorHistoryPage, WalksTheHistory) {
  auto* host = Add<EditorTestHost>();
  WaitReady();
  ASSERT_TRUE(WaitUntil([&] {
    return fw::DesktopHTMLViewer::PageBoolean(Eval(kestova::test::EditorLaidOutScript()));
  }));
  kestova::test::editoredits::Surface surface;
  surface.window = Window();
  surface.editor = host;
  surface.eval = [this](const QString& script) { return Eval(script); };
  surface.settle = [this] { Send(QStringLiteral("flush"), QStringLiteral("[]")); };
  surface.html = [host](const QString& html) { host->HTML(html); };
  undo::Run(surface,
            {[host] { return host->history->CanUndo(); }, [host] { return host->history->CanRedo(); },
             [host] { host->history->Reset(); }},
            GetParam());
}

INSTANTIATE_TEST_SUITE_P(EachCase, EditorHistoryPage, ::testing::ValuesIn(undo::kCases), undo::Name);

}  // namespace
