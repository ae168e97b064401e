// The in-place editor's DoSave and LostFocus may be overridden, and the
// editor's own paths reach them: Enter commits through DoSave, and the
// focus leaving a field asks LostFocus, whose commit is DoSave again. The
// subclass overrides both, so it compiles only while each is virtual.

#include "TaskListTestSupport.h"

#include "controls/tasklist/KestovaTaskListItemEdit.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"
#include "tests/support/OverrideRoutes.h"
#include "tests/support/RealInput.h"

#include <QApplication>
#include <QPointer>

namespace editoroverride {

using namespace tasklisttest;

class OverridingEditor : public KestovaTaskListItemEdit {
 public:
  using KestovaTaskListItemEdit::KestovaTaskListItemEdit;
  // Outlives the editor, which a commit closes.
  kestova::test::OverrideCalls* calls = nullptr;
  void DoSave() override { return calls->Count("DoSave"), KestovaTaskListItemEdit::DoSave(); }
  void LostFocus() override { return calls->Count("LostFocus"), KestovaTaskListItemEdit::LostFocus(); }
};

class EditorOverride : public TaskListTest {
 protected:
  // An editor over the card, as the list opens one.
  void SetUp() override {
    TaskListTest::SetUp();
    other = Add<fw::DesktopTextField>(500, 500, 100, 22);
    MakeList();
    card = Card(QStringLiteral("Title"), QStringLiteral("Line one"));
    list->AddItem(card);
    Open();
    list->editItem = card;
    card->rect = fw::Rect(4, 31.5, 250.75, 80.9);
    editor = new OverridingEditor(card, list);
    editor->calls = &calls;
    QCoreApplication::processEvents();
  }
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TaskListTest::TearDown();
  }
  fw::DesktopTextField* other = nullptr;
  ItemRef card;
  QPointer<OverridingEditor> editor;
  kestova::test::OverrideCalls calls;
};

TEST_F(EditorOverride, EnterCommitsThroughDoSave) {
  editor->fldTitle()->Text(QStringLiteral("New"));
  realinput::Key(editor->fldTitle(), Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\x03"));
  QCoreApplication::processEvents();
  EXPECT_EQ(calls.Of("DoSave"), 1);
  EXPECT_EQ(card->Title(), QStringLiteral("New"));
}

TEST_F(EditorOverride, TheFocusLeavingAsksLostFocus) {
  editor->fldTitle()->Text(QStringLiteral("Changed"));
  other->SetFocus();
  QCoreApplication::processEvents();
  EXPECT_GT(calls.Of("LostFocus"), 0);
  EXPECT_EQ(calls.Of("DoSave"), 1);
  EXPECT_EQ(card->Title(), QStringLiteral("Changed"));
}

}  // namespace editoroverride
