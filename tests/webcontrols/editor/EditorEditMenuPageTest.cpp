// The window's Edit > Undo and Edit > Redo on the real page, with the
// editor alone on a shown window under a bar whose Edit menu has both
// (EditorEditMenuHistory.h): they walk the editor's own history.

#include "framework/ui/DesktopMenuItem.h"
#include "tests/webcontrols/editor/EditorAlonePage.h"
#include "tests/webcontrols/editor/EditorEditMenuHistory.h"
#include "tests/webcontrols/editor/EditorTestHost.h"

#include <gtest/gtest.h>

using kestova::test::EditorTestHost;
namespace history = kestova::test::editorhistory;

namespace {

class EditorEditMenuPage : public kestova::test::EditorAlonePage<history::Case> {
 protected:
  int changes = 0;
};

TEST_P(EditorEditMenuPage, WalksTheEditorsHistory) {
  auto* host = Add<EditorTestHost>();
  host->Changed = [this] { ++changes; };
  // The control's own answers, then the viewer's page actions where it has
  // none, as the demonstration window registers them.
  host->AddEditMenuHandlers();
  auto bar = fw::New<fw::DesktopMenuBar>();
  auto edit = fw::New<fw::DesktopMenuItem>(QStringLiteral("&Edit"));
  edit->Name(QStringLiteral("EditMenu"));
  for (const auto& [name, text, shortcut] :
       {std::tuple{"EditUndo", "&Undo", "Ctrl+Z"}, std::tuple{"EditRedo", "&Redo", "Ctrl+Y"}}) {
    auto item = fw::New<fw::DesktopMenuItem>(QString::fromLatin1(text));
    item->Name(QString::fromLatin1(name));
    item->Shortcut(QString::fromLatin1(shortcut));
    edit->AddMenu(item);
  }
  bar->AddMenu(edit);
  Window()->MenuBar(bar);
  kestova::test::editoredits::Surface surface;
  ASSERT_NO_FATAL_FAILURE(SurfaceOn(host, surface));
  surface.changes = [this] { return changes; };
  history::Run(surface, GetParam(), true);
}

INSTANTIATE_TEST_SUITE_P(EachCase, EditorEditMenuPage, ::testing::ValuesIn(history::kCases), history::Name);

}  // namespace
