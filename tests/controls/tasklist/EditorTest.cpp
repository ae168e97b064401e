// The in-place editor: where it opens, what it focuses and selects, its keys
// (commit, new line, cancel), committing when the focus leaves both fields,
// its dark look, and that it stays put while the list scrolls.

#include "TaskListTestSupport.h"

#include "controls/tasklist/KestovaTaskListItemEdit.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"

#include <QApplication>
#include <QPointer>

namespace {

using namespace tasklisttest;

class Editor : public TaskListTest {
 protected:
  void SetUp() override {
    TaskListTest::SetUp();
    other = Add<fw::DesktopTextField>(500, 500, 100, 22);  // somewhere else to click
    MakeList();
    card = Card(QStringLiteral("Title"), QStringLiteral("Line one"));
    list->AddItem(card);
    Open();
  }
  // Opens an editor over the card as the list does.
  KestovaTaskListItemEdit* OpenEditor() {
    list->editItem = card;
    card->rect = fw::Rect(4, 31.5, 250.75, 80.9);
    editor = new KestovaTaskListItemEdit(card, list);
    QCoreApplication::processEvents();
    return editor;
  }
  // A key typed into the focused field.
  void Type(int key, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    testinput::Key(focus, key, text, mods);
    QCoreApplication::processEvents();
  }
  bool Closed() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return editor.isNull();
  }

  fw::DesktopTextField* other = nullptr;
  ItemRef card;
  QPointer<KestovaTaskListItemEdit> editor;
};

// The card's rectangle truncated to whole points; the title field on top,
// 22 high, the content area from 20 to the bottom.
TEST_F(Editor, OpensOverTheCardWithTheTitleFocusedAndSelected) {
  OpenEditor();
  EXPECT_EQ(editor->mapTo(list, QPoint(0, 0)), QPoint(4, 31));
  EXPECT_EQ(editor->Width(), 250);
  EXPECT_EQ(editor->Height(), 80);
  EXPECT_EQ(editor->fldTitle()->Top(), 0);
  EXPECT_EQ(editor->fldTitle()->Width(), 250);
  EXPECT_EQ(editor->fldTitle()->Height(), 22);
  EXPECT_EQ(editor->txtContent()->Top(), 20);
  EXPECT_EQ(editor->txtContent()->Width(), 250);
  EXPECT_EQ(editor->txtContent()->Height(), 60);
  EXPECT_EQ(window_->Focus(), editor->fldTitle());
  EXPECT_EQ(editor->fldTitle()->SelectedText(), QStringLiteral("Title"));
  EXPECT_EQ(editor->txtContent()->Text(), QStringLiteral("Line one"));
  // Under the editor the card is its face only, with nothing to hit.
  const QImage face = list->DrawItem(card)->ToQImage();
  for (int y = 0; y < face.height(); y += 3)
    for (int x = 0; x < face.width(); x += 3) ASSERT_EQ(face.pixelColor(x, y), QColor(245, 245, 245)) << x << "," << y;
  EXPECT_FALSE(list->PartBounds(card, KestovaTaskList::Part::Check));
}

TEST_F(Editor, EnterCommitsBothTexts) {
  OpenEditor();
  editor->fldTitle()->Text(QStringLiteral(" New title "));
  editor->txtContent()->Text(QStringLiteral("New content"));
  Type(Qt::Key_Enter, QStringLiteral("\x03"), Qt::KeypadModifier | Qt::ShiftModifier);
  EXPECT_EQ(card->Title(), QStringLiteral(" New title "));
  EXPECT_EQ(card->Content(), QStringLiteral("New content"));
  EXPECT_FALSE(list->editItem);
  EXPECT_TRUE(Closed());
}

// Return types a new line in the content; with Control it commits, without
// that line break.
TEST_F(Editor, ReturnMakesANewLineAndControlReturnCommits) {
  OpenEditor();
  editor->txtContent()->SetFocus();
  QCoreApplication::processEvents();
  editor->txtContent()->Text(QStringLiteral("ab"));
  editor->txtContent()->SelectionStart(2);
  editor->txtContent()->SelectionLength(0);
  Type(Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_EQ(editor->txtContent()->Text(), QStringLiteral("ab\n"));
  EXPECT_FALSE(Closed());
  Type(Qt::Key_Return, QStringLiteral("\r"), Qt::ShiftModifier);
  EXPECT_FALSE(Closed());
  Type(Qt::Key_Return, QStringLiteral("\r"), Qt::ControlModifier);
  EXPECT_EQ(card->Content(), QStringLiteral("ab\n\n"));
  EXPECT_TRUE(Closed());
}

TEST_F(Editor, EscapeCancels) {
  OpenEditor();
  editor->fldTitle()->Text(QStringLiteral("typed"));
  editor->txtContent()->Text(QStringLiteral("typed too"));
  Type(Qt::Key_Escape, QStringLiteral("\x1b"), Qt::ShiftModifier);
  EXPECT_EQ(card->Title(), QStringLiteral("Title"));
  EXPECT_EQ(card->Content(), QStringLiteral("Line one"));
  EXPECT_FALSE(list->editItem);
  EXPECT_TRUE(Closed());
}

// Moving between the two fields keeps the edit open (and selects the
// content); the focus going elsewhere commits it.
TEST_F(Editor, FocusLeavingBothFieldsCommits) {
  OpenEditor();
  editor->fldTitle()->Text(QStringLiteral("Changed"));
  Type(Qt::Key_Tab, QStringLiteral("\t"));
  EXPECT_EQ(window_->Focus(), editor->txtContent());
  EXPECT_EQ(editor->txtContent()->SelectedText(), QStringLiteral("Line one"));
  EXPECT_FALSE(Closed());
  EXPECT_EQ(card->Title(), QStringLiteral("Title"));
  // A synthetic click gives no focus offscreen; focusing the other field is
  // what a click on it does.
  other->SetFocus();
  ASSERT_EQ(window_->Focus(), other);
  QCoreApplication::processEvents();
  EXPECT_EQ(card->Title(), QStringLiteral("Changed"));
  EXPECT_FALSE(list->editItem);
  EXPECT_TRUE(Closed());
}

TEST_F(Editor, DarkLookGivesBothFieldsTheFrameColour) {
  DarkLook dark;
  OpenEditor();
  const fw::Color frame = fw::Color::FrameColor();
  for (fw::DesktopTextControl* field : {static_cast<fw::DesktopTextControl*>(editor->fldTitle()),
                                        static_cast<fw::DesktopTextControl*>(editor->txtContent())}) {
    ASSERT_TRUE(field->BackgroundColor());
    EXPECT_EQ(field->BackgroundColor()->Value().ToWord(), frame.ToWord());
    EXPECT_EQ(field->TextColor()->Value().ToWord(), fw::Color::RGB(0, 0, 0).ToWord());
  }
}

// The editor stays where it opened while the cards scroll under it; a second
// editor may open beside it.
TEST_F(Editor, StaysPutWhileTheListScrolls) {
  OpenEditor();
  list->ScrollPosition(-20);
  list->Refresh(true);
  QCoreApplication::processEvents();
  EXPECT_EQ(editor->mapTo(list, QPoint(0, 0)), QPoint(4, 31));
  QPointer<KestovaTaskListItemEdit> first = editor;
  OpenEditor();
  EXPECT_FALSE(Closed());
  EXPECT_FALSE(first.isNull());
}

}  // namespace
