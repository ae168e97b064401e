// The edits of a selected word on the real page, with the editor alone on
// a shown window under the program's menu bar, which the program gives
// every document window (EditorReadOnlyEdits.h): a read-only editor takes
// none, an editable one cuts and deletes and reports each once.

#include "app/shell/MainMenuBar.h"
#include "tests/webcontrols/editor/EditorAlonePage.h"
#include "tests/webcontrols/editor/EditorReadOnlyEdits.h"
#include "tests/webcontrols/editor/EditorTestHost.h"

#include <QStringList>
#include <utility>

#include <gtest/gtest.h>

using kestova::test::EditorTestHost;
namespace edits = kestova::test::editoredits;

namespace {

class EditorReadOnlyEditsPage : public kestova::test::EditorAlonePage<edits::Edit> {
 protected:
  int changes = 0;  // the control's Changed, which may come until it goes
};

TEST_P(EditorReadOnlyEditsPage, TakeWhatTheyShould) {
  auto* host = Add<EditorTestHost>();
  host->Changed = [this] { ++changes; };
  host->AddEditMenuHandlers();
  Window()->MenuBar(MainMenuBar::Instance());
  edits::Surface surface;
  ASSERT_NO_FATAL_FAILURE(SurfaceOn(host, surface));
  surface.changes = [this] { return changes; };
  edits::Run(surface, GetParam());
}

INSTANTIATE_TEST_SUITE_P(EachEdit, EditorReadOnlyEditsPage, ::testing::ValuesIn(edits::kEdits), edits::Name);

// The keys a read-only editor refuses after its shortcuts have had them
// still report the shortcuts the program registered on them.
TEST_F(EditorReadOnlyEditsPage, ShortcutsOnRefusedKeysStillReport) {
  auto* host = Add<EditorTestHost>();
  QStringList pressed;
  for (const char* key : {"Enter", "Backspace", "Delete"}) {
    auto shortcut = fw::New<KestovaEditorShortcut>(QString::fromLatin1(key));
    shortcut->ControlKey(true);
    host->RegisterShortcut(shortcut);
  }
  host->ShortcutPressed = [&pressed](const fw::Ref<KestovaEditorShortcut>& s) { pressed << s->Key(); };
  host->Changed = [this] { ++changes; };
  host->HTML(QString::fromLatin1(edits::kDocument));
  WaitReady();
  ASSERT_TRUE(WaitUntil([&] {
    return fw::DesktopHTMLViewer::PageBoolean(Eval(kestova::test::EditorLaidOutScript()));
  }));
  host->ReadOnly(true);
  Window()->Focus(host);
  ASSERT_TRUE(WaitUntil([&] {
    return fw::DesktopHTMLViewer::PageBoolean(
        Eval(QStringLiteral("editor.core.isReadOnly && document.activeElement === editor.core.context.element.wysiwyg;")));
  }));
  Eval(QStringLiteral("window.kestovaKeysUp = 0;"
                      "document.addEventListener('keyup', function () { ++window.kestovaKeysUp; }, true); true;"));
  Send(QStringLiteral("flush"), QStringLiteral("[]"));
  const int before = changes;
  int typed = 0;
  for (const auto& [key, sent] : {std::pair{Qt::Key_Return, "\r"}, std::pair{Qt::Key_Backspace, "\b"},
                                  std::pair{Qt::Key_Delete, "\x7f"}}) {
    realinput::Key(Window(), key, Qt::ControlModifier, QString::fromLatin1(sent));
    ++typed;
    ASSERT_TRUE(WaitUntil([&] { return Eval(QStringLiteral("window.kestovaKeysUp;")).IntegerValue() >= typed; }));
  }
  Send(QStringLiteral("flush"), QStringLiteral("[]"));
  EXPECT_EQ(pressed, (QStringList{QStringLiteral("Enter"), QStringLiteral("Backspace"), QStringLiteral("Delete")}));
  EXPECT_EQ(Eval(QStringLiteral("editor.core.context.element.wysiwyg.textContent;")).ToString(),
            QString::fromLatin1(edits::kText));
  EXPECT_EQ(changes, before);
}

}  // namespace
