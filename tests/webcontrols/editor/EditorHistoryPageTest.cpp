// The editor's history walked with real keys on the real page, the editor
// alone on a shown window (EditorUndoSteps.h): an undo back to the first
// entry leaves the caret in the text, and redo counts the live entries
// after an edit cut the old ones.

#include "tests/webcontrols/editor/EditorAlonePage.h"
#include "tests/webcontrols/editor/EditorTestHost.h"
#include "tests/webcontrols/editor/EditorUndoSteps.h"

#include <gtest/gtest.h>

using kestova::test::EditorTestHost;
namespace undo = kestova::test::editorundo;

namespace {

class EditorHistoryPage : public kestova::test::EditorAlonePage<undo::Case> {};

TEST_P(EditorHistoryPage, WalksTheHistory) {
  auto* host = Add<EditorTestHost>();
  kestova::test::editoredits::Surface surface;
  ASSERT_NO_FATAL_FAILURE(SurfaceOn(host, surface));
  undo::Run(surface,
            {[host] { return host->history->CanUndo(); }, [host] { return host->history->CanRedo(); },
             [host] { host->history->Reset(); }},
            GetParam());
}

INSTANTIATE_TEST_SUITE_P(EachCase, EditorHistoryPage, ::testing::ValuesIn(undo::kCases), undo::Name);

}  // namespace
