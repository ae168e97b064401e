// The edits of a selected word on the real page, with the editor alone on
// a shown window under an Edit menu as the program's windows carry it
// (EditorReadOnlyEdits.h): a read-only editor takes none, an editable one
// cuts and reports once.

#include "framework/ui/DesktopMenuItem.h"
#include "tests/support/WebPageTest.h"
#include "tests/webcontrols/editor/EditorReadOnlyEdits.h"
#include "tests/webcontrols/editor/EditorTestHost.h"

#include <gtest/gtest.h>

using kestova::test::EditorTestHost;
namespace edits = kestova::test::editoredits;

namespace {

// The program's Edit menu, as its bar makes it.
class EditBar : public fw::DesktopMenuBar {
 public:
  EditBar() {
    const QString menu = QStringLiteral("EditMenu");
    AddNamedMenu(menu, QStringLiteral("&Edit"));
    AddNamedItem(menu, fw::New<fw::DesktopMenuItem>(), QStringLiteral("EditUndo"), QStringLiteral("&Undo"),
                 QStringLiteral("Ctrl+Z"));
    AddNamedItem(menu, fw::New<fw::DesktopMenuItem>(), QStringLiteral("EditCut"), QStringLiteral("Cu&t"),
                 QStringLiteral("Ctrl+X"));
    AddNamedItem(menu, fw::New<fw::DesktopMenuItem>(), QStringLiteral("EditCopy"), QStringLiteral("&Copy"),
                 QStringLiteral("Ctrl+C"));
    AddNamedItem(menu, fw::New<fw::DesktopMenuItem>(), QStringLiteral("EditPaste"), QStringLiteral("&Paste"),
                 QStringLiteral("Ctrl+V"));
    AddNamedItem(menu, fw::New<fw::DesktopMenuItem>(), QStringLiteral("EditClear"), QStringLiteral("&Delete"));
    AddNamedItem(menu, fw::New<fw::DesktopMenuItem>(), QStringLiteral("EditSelectAll"),
                 QStringLiteral("Select &All"), QStringLiteral("Ctrl+A"));
  }
};

class EditorReadOnlyEditsPage : public kestova::test::WebPageTest,
                                public ::testing::WithParamInterface<edits::Edit> {};

TEST_P(EditorReadOnlyEditsPage, TakeWhatTheyShould) {
  auto* host = Add<EditorTestHost>();
  int changes = 0;
  host->Changed = [&changes] { ++changes; };
  host->AddEditMenuHandlers();
  Window()->MenuBar(fw::New<EditBar>());
  WaitReady();
  ASSERT_TRUE(WaitUntil([&] {
    return fw::DesktopHTMLViewer::PageBoolean(Eval(kestova::test::EditorLaidOutScript()));
  }));
  edits::Surface surface;
  surface.window = Window();
  surface.editor = host;
  surface.eval = [this](const QString& script) { return Eval(script); };
  surface.settle = [this] { Send(QStringLiteral("flush"), QStringLiteral("[]")); };
  surface.changes = [&changes] { return changes; };
  surface.readOnly = [host](bool value) { host->ReadOnly(value); };
  surface.html = [host](const QString& html) { host->HTML(html); };
  edits::Run(surface, GetParam());
}

INSTANTIATE_TEST_SUITE_P(EachEdit, EditorReadOnlyEditsPage, ::testing::ValuesIn(edits::kEdits), edits::Name);

}  // namespace
