// The edits of a selected word on the real page, with the editor alone on
// a shown window under the program's menu bar, which the program gives
// every document window (EditorReadOnlyEdits.h): a read-only editor takes
// none, an editable one cuts and deletes and reports each once.

#include "app/shell/MainMenuBar.h"
#include "tests/support/WebPageTest.h"
#include "tests/webcontrols/editor/EditorReadOnlyEdits.h"
#include "tests/webcontrols/editor/EditorTestHost.h"

#include <gtest/gtest.h>

using kestova::test::EditorTestHost;
namespace edits = kestova::test::editoredits;

namespace {

class EditorReadOnlyEditsPage : public kestova::test::WebPageTest,
                                public ::testing::WithParamInterface<edits::Edit> {
 protected:
  int changes = 0;  // the control's Changed, which may come until it goes
};

TEST_P(EditorReadOnlyEditsPage, TakeWhatTheyShould) {
  auto* host = Add<EditorTestHost>();
  host->Changed = [this] { ++changes; };
  host->AddEditMenuHandlers();
  Window()->MenuBar(MainMenuBar::Instance());
  WaitReady();
  ASSERT_TRUE(WaitUntil([&] {
    return fw::DesktopHTMLViewer::PageBoolean(Eval(kestova::test::EditorLaidOutScript()));
  }));
  edits::Surface surface;
  surface.window = Window();
  surface.editor = host;
  surface.eval = [this](const QString& script) { return Eval(script); };
  surface.settle = [this] { Send(QStringLiteral("flush"), QStringLiteral("[]")); };
  surface.changes = [this] { return changes; };
  surface.readOnly = [host](bool value) { host->ReadOnly(value); };
  surface.html = [host](const QString& html) { host->HTML(html); };
  edits::Run(surface, GetParam());
}

INSTANTIATE_TEST_SUITE_P(EachEdit, EditorReadOnlyEditsPage, ::testing::ValuesIn(edits::kEdits), edits::Name);

}  // namespace
