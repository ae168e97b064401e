// The simple editor window's menu bar and Editing page, the editor's page
// recorded (never loaded): the bar's items, one bar model for every window,
// the Edit items' states as a menu opens (the activation guard, Undo/Redo,
// the clipboard), Quit closing this window only, the routing to the focused
// control (the window's own Redo on a focused text input), and the eight
// buttons.

#include "demos/simpleeditor/mnuHTMLEdit.h"
#include "framework/core/System.h"
#include "framework/ui/Clipboard.h"
#include "framework/ui/DesktopApplication.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopTabPanel.h"
#include "framework/ui/DesktopTextControl.h"
#include "tests/demos/simpleeditor/SimpleEditorWindowSupport.h"
#include "tests/support/MenuBar.h"
#include "tests/support/RealInput.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTextEdit>

using simpleeditorwindowtest::Peek;
using simpleeditorwindowtest::SimpleEditorWindow;

namespace {

// Like the plain text query below, this must equal the script the editor sends, as the answer is
// found by its text. Without a selection it yields index -1 and length -1 in place of null.
const QString kRangeQuery = QStringLiteral(
    "var range = quill.getSelection();if (range == null) range = {index:-1,length:-1};JSON.stringify(range);");
const QString kPlainTextQuery = QStringLiteral("quill.getText();");

// Searches the native bar and not the model, so the tests see what a user would. The title is
// compared with its ampersand, as in "&Edit". Null means no bar or no such menu.
QMenu* barMenu(fw::DesktopWindow* window, const QString& title) {
  auto* bar = window->findChild<QMenuBar*>();
  if (!bar) return nullptr;
  for (QAction* action : bar->actions())
    if (action->text() == title) return action->menu();
  return nullptr;
}

// Fixture for the menu tests. The window's state and the page's answers are set by hand, then the
// native menu is opened and the model's items are read. The quit handler is replaced, so a request
// to end the application is only noted.
class SimpleEditorMenus : public SimpleEditorWindow {
 protected:
  void SetUp() override {
    SimpleEditorWindow::SetUp();
    previousQuit_ = fw::DesktopApplication::SetQuitHandler([this](int code) { quits << code; });
    Record();
  }
  // The handler captures this fixture, so the previous one is put back before anything else is
  // taken down.
  void TearDown() override {
    fw::DesktopApplication::SetQuitHandler(std::move(previousQuit_));
    SimpleEditorWindow::TearDown();
  }
  // Opens the window's Edit menu as a user does: the window sets the
  // states, then the menu is filled from them.
  void openEditMenu() {
    QMenu* menu = barMenu(w, QStringLiteral("&Edit"));
    // An assertion here ends only this helper and marks the test as failed; the caller goes on.
    ASSERT_NE(menu, nullptr);
    // The signal runs its handlers before it returns, so the items' states can be read straight
    // afterwards, without a popup on the screen.
    emit menu->aboutToShow();
  }
  // Enabled states of the Edit menu as shown, by item text.
  QStringList shownEnabled() {
    // Texts keep their ampersands, so callers ask for "&Copy". Separators are left out, as they
    // say nothing about an item.
    QStringList on;
    if (QMenu* menu = barMenu(w, QStringLiteral("&Edit")))
      for (QAction* action : menu->actions())
        if (!action->isSeparator() && action->isEnabled()) on << action->text();
    return on;
  }
  // The editor's page answers a selection of that length and that text.
  void pageHas(int64_t selLength, const QString& plainText) {
    // The selection starts at 0 in each answer; only its length varies. A length of 3 gives
    // {"index":0,"length":3}.
    recorder.Answer(kRangeQuery, QStringLiteral("{\"index\":0,\"length\":%1}").arg(selLength));
    recorder.Answer(kPlainTextQuery, plainText);
  }
  // Gives the items a known state, so that a test can tell an item set by the window from one left
  // alone.
  void setAll(bool on) {
    for (const auto& item : {w->EditUndo(), w->EditRedo(), w->EditCut(), w->EditCopy(), w->EditPaste(),
                             w->EditClear(), w->EditSelectAll()})
      item->Enabled(on);
  }
  // Writes the two fields that activation would set, placing the activation the given number of
  // ticks in the past. Used right before the menu opens, so that the distance is still exact when
  // it is measured.
  void activatedTicksAgo(int64_t ticks) {
    w->isActivated = true;
    w->lastActivate = fw::System::Ticks() - ticks;
  }
  // Synchronous scripts are the queries, so this tells whether the page was asked for anything
  // since the recorder was last cleared.
  bool syncAsked() const {
    for (const auto& s : recorder.Scripts())
      if (s.sync) return true;
    return false;
  }

  // Exit codes of the requests to end the application; it stays empty when only a window closes.
  QList<int> quits;

 private:
  fw::DesktopApplication::QuitHandler previousQuit_;
};

// ---- The bar ----------------------------------------------------------------------------

struct ItemRow {
  // A separator is a row with the text "-" and no shortcut, but it has a name like the other
  // items.
  const char* name;
  const char* text;
  const char* shortcut;
};

TEST_F(SimpleEditorMenus, TheBarHoldsFileAndEditWithTheirItemsInOrder) {
  // Compares the pointers: the window shows the shared bar itself and not an equal copy.
  ASSERT_EQ(w->MenuBar().get(), mnuHTMLEdit::Instance().get());
  const fw::Ref<fw::DesktopMenuBar>& bar = w->MenuBar();
  ASSERT_EQ(bar->Count(), 2);
  const struct {
    const char* name;
    const char* text;
    std::vector<ItemRow> items;
  } menus[] = {
      {"FileMenu", "&File", {{"FileQuit", "&Quit", "Ctrl+Q"}}},
      {"EditMenu",
       "&Edit",
       {{"EditUndo", "&Undo", "Ctrl+Z"},
        {"EditRedo", "Redo", "Ctrl+Y"},
        {"UntitledMenu1", "-", ""},
        {"EditCut", "Cu&t", "Ctrl+X"},
        {"EditCopy", "&Copy", "Ctrl+C"},
        {"EditPaste", "&Paste", "Ctrl+V"},
        {"EditClear", "&Delete", ""},
        {"UntitledMenu0", "-", ""},
        {"EditSelectAll", "Select &All", "Ctrl+A"}}},
  };
  for (int m = 0; m < 2; ++m) {
    fw::Ref<fw::DesktopMenuItem> menu = bar->MenuAt(m);
    EXPECT_EQ(menu->Name(), menus[m].name);
    EXPECT_EQ(menu->Text(), menus[m].text);
    EXPECT_EQ(menu->Shortcut(), "");
    EXPECT_TRUE(menu->Visible() && menu->AutoEnabled());
    // Stops the test when the counts differ, so the indexing below cannot run past the expected
    // rows.
    ASSERT_EQ(menu->Count(), int(menus[m].items.size()));
    for (int i = 0; i < menu->Count(); ++i) {
      fw::Ref<fw::DesktopMenuItem> item = menu->MenuAt(i);
      const ItemRow& row = menus[m].items[size_t(i)];
      EXPECT_EQ(item->Name(), row.name);
      EXPECT_EQ(item->Text(), row.text) << row.name;
      EXPECT_EQ(item->Shortcut(), row.shortcut) << row.name;
      EXPECT_TRUE(item->Visible() && item->AutoEnabled()) << row.name;
      // The expected value comes from the row's text: true for "-" and false for any other item.
      EXPECT_EQ(item->IsSeparator(), QByteArray(row.text) == "-") << row.name;
    }
  }
  // Quit has to be of the special quit item class; its name and text alone would not show that.
  EXPECT_TRUE(fw::As<fw::DesktopQuitMenuItem>(w->FileQuit()));
  // Every accessor finds its own item.
  EXPECT_EQ(w->UntitledMenu0()->Name(), "UntitledMenu0");
  EXPECT_EQ(w->UntitledMenu1()->Name(), "UntitledMenu1");
  EXPECT_EQ(w->FileMenu()->Name(), "FileMenu");
  EXPECT_EQ(w->EditMenu()->Name(), "EditMenu");
}

TEST_F(SimpleEditorMenus, TwoWindowsShowOneBarModelAsBarsOfTheirOwn) {
  auto* second = OpenFromCard<windowSimpleEditor>(QStringLiteral("SimpleEditor"));
  ASSERT_NE(second, nullptr);
  second->Show();
  // One model but two native bars. An item's state set for one window therefore belongs to the
  // same object the other window uses.
  EXPECT_EQ(second->MenuBar().get(), w->MenuBar().get());
  auto* firstBar = w->findChild<QMenuBar*>();
  auto* secondBar = second->findChild<QMenuBar*>();
  ASSERT_TRUE(firstBar && secondBar);
  EXPECT_NE(firstBar, secondBar);
  // Flattens a bar into lines such as "&File" and "&Quit|Ctrl+Q". The portable form of the
  // shortcut keeps the text the same on every platform.
  const auto texts = [](QMenuBar* bar) {
    QStringList all;
    for (QAction* menu : bar->actions()) {
      all << menu->text();
      for (QAction* item : menu->menu()->actions())
        all << item->text() + QLatin1Char('|') + item->shortcut().toString(QKeySequence::PortableText);
    }
    return all;
  };
  EXPECT_EQ(texts(firstBar), texts(secondBar));
  EXPECT_EQ(texts(firstBar).first(), "&File");
  // The fixture looks after its own window only, so the second one is closed here.
  second->Close();
}

// ---- The Edit items' states --------------------------------------------------------------

struct GuardCase {
  const char* name;
  int64_t ticksSinceActivation;
  int64_t selLength;
  const char* plainText;
  bool updated;  // Cut, Copy and Select All take the page's answer
};

// Each case sets the time since activation and the page's answer, and then opens the menu once.
class EditStatesAfterActivation : public SimpleEditorMenus, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(EditStatesAfterActivation, FollowThePageOnlyMoreThanAHundredTicksAfterActivation) {
  const GuardCase& c = GetParam();
  pageHas(c.selLength, QString::fromUtf8(c.plainText));
  // Each item starts in the state its update would not give it.
  const bool selected = c.selLength > 0, hasText = *c.plainText != '\0';
  // Starting from the opposite state makes both outcomes visible. With 3 characters selected, Copy
  // starts off: at 100 ticks it stays off because nothing was updated, and at 101 it turns on.
  w->EditCopy()->Enabled(!selected);
  w->EditCut()->Enabled(!selected);
  w->EditSelectAll()->Enabled(!hasText);
  activatedTicksAgo(c.ticksSinceActivation);
  openEditMenu();
  EXPECT_EQ(w->EditCopy()->Enabled(), c.updated ? selected : !selected);
  EXPECT_EQ(w->EditCut()->Enabled(), c.updated ? selected : !selected);
  EXPECT_EQ(w->EditSelectAll()->Enabled(), c.updated ? hasText : !hasText);
  // The page is asked only when the states are taken from it.
  EXPECT_EQ(syncAsked(), c.updated);
  // The menu shows what the window set.
  EXPECT_EQ(shownEnabled().contains(QStringLiteral("&Copy")), w->EditCopy()->Enabled());
}

// 100 and 101 stand on the two sides of the limit, so a change from "more than" to "at least"
// would fail At100. The cases without a selection and without text show that the update also turns
// items off.
INSTANTIATE_TEST_SUITE_P(Cases, EditStatesAfterActivation,
                         ::testing::Values(GuardCase{"AtActivation", 0, 3, "abc\n", false},
                                           GuardCase{"At100", 100, 3, "abc\n", false},
                                           GuardCase{"At101", 101, 3, "abc\n", true},
                                           GuardCase{"At101NoSelection", 101, 0, "abc\n", true},
                                           GuardCase{"At101NoText", 101, 0, "", true},
                                           GuardCase{"Later", 5000, 2, "x", true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(SimpleEditorMenus, ActivationStampsTheTickAndAnInactiveWindowUpdatesUndoRedoPasteOnly) {
  w->Activated();
  EXPECT_TRUE(w->isActivated);
  EXPECT_EQ(w->lastActivate, fw::System::Ticks());
  w->Deactivated();
  EXPECT_FALSE(w->isActivated);
  // Far beyond the hundred ticks, so it is the cleared isActivated alone that keeps the page from
  // being asked.
  clock.Advance(100'000);
  pageHas(5, QStringLiteral("text"));
  fw::Clipboard().Text(QStringLiteral("clip"));
  // With all items off, any that is on after the menu opened was turned on by the window. Only
  // Paste may be, as the clipboard has text.
  setAll(false);
  openEditMenu();
  EXPECT_FALSE(w->EditUndo()->Enabled());
  EXPECT_FALSE(w->EditRedo()->Enabled());
  EXPECT_TRUE(w->EditPaste()->Enabled());
  EXPECT_FALSE(w->EditCopy()->Enabled());
  EXPECT_FALSE(w->EditCut()->Enabled());
  EXPECT_FALSE(w->EditSelectAll()->Enabled());
  EXPECT_FALSE(syncAsked());
  // Delete is never the window's to set.
  w->EditClear()->Enabled(true);
  // The first opening left Delete off and this one leaves it on, so the window sets it in neither
  // direction.
  openEditMenu();
  EXPECT_TRUE(w->EditClear()->Enabled());
}

TEST_F(SimpleEditorMenus, RedoWaitsForUndoAndNeitherIsDisabledAgain) {
  // Keeps the items that depend on the page out of this test; Undo and Redo are updated for an
  // inactive window as well.
  w->isActivated = false;
  openEditMenu();
  EXPECT_FALSE(w->EditUndo()->Enabled());
  EXPECT_FALSE(w->EditRedo()->Enabled());
  // Pressing Undo is enough to make Redo available, even though no text was changed and Undo
  // itself is still off.
  w->btnUndo()->Press();
  openEditMenu();
  EXPECT_FALSE(w->EditUndo()->Enabled());
  EXPECT_TRUE(w->EditRedo()->Enabled());
  // A text change lets Undo on; nothing turns either off again.
  Peek::Message(*editor, QStringLiteral("textChange"), QStringLiteral("[\"<p>a</p>\", 1, \"user\", \"a\\n\"]"));
  // The second round would show an item that goes off once its step has been used up.
  for (int i = 0; i < 2; ++i) {
    w->btnUndo()->Press();
    w->btnRedo()->Press();
    openEditMenu();
    EXPECT_TRUE(w->EditUndo()->Enabled());
    EXPECT_TRUE(w->EditRedo()->Enabled());
  }
}

TEST_F(SimpleEditorMenus, PasteFollowsTextOnTheClipboard) {
  w->isActivated = false;
  // Fills the clipboard, opens the menu and returns the state of Paste. The calls below alternate
  // between the two results, so an item that kept its earlier state would fail the next one.
  const auto pasteAfter = [&](const std::function<void()>& fill) {
    fill();
    openEditMenu();
    return w->EditPaste()->Enabled();
  };
  EXPECT_TRUE(pasteAfter([] { fw::Clipboard().Text(QStringLiteral("some text")); }));
  // Empty text counts as no text, while the single space below counts as text.
  EXPECT_FALSE(pasteAfter([] { fw::Clipboard().Text(QString()); }));
  EXPECT_TRUE(pasteAfter([] { fw::Clipboard().Text(QStringLiteral(" ")); }));
  // A picture without any text beside it does not turn Paste on.
  EXPECT_FALSE(pasteAfter([] {
    QImage picture(8, 8, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    QGuiApplication::clipboard()->setImage(picture);
  }));
}

// ---- Quit and routing ---------------------------------------------------------------------

TEST_F(SimpleEditorMenus, CtrlQClosesThisWindowOnly) {
  // Guarded pointers turn null when their window is destroyed, which is how the test tells closing
  // one window from closing both.
  QPointer<windowSimpleEditor> second = OpenFromCard<windowSimpleEditor>(QStringLiteral("SimpleEditor"));
  ASSERT_TRUE(second);
  second->Show();
  QApplication::setActiveWindow(w);
  QPointer<windowSimpleEditor> first = w;
  QMenu* file = barMenu(w, QStringLiteral("&File"));
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(file->actions().size(), 1);
  QAction* quit = file->actions()[0];
  EXPECT_EQ(quit->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
  // The editor had the focus; its page reports the blur only after the
  // window has closed, when the log its handler writes to is gone.
  Peek::Request(*editor, QStringLiteral("bodyfocus"), {});
  // Kept apart from the fixture's pointer and checked after Quit: the editor must still exist
  // then, as its late messages are sent to it.
  QPointer<KestovaSimpleEditor> closingEditor = editor;
  // Closing the window only schedules its deletion, which leaves the gap in which the page's blur
  // can still arrive.
  quit->trigger();
  ASSERT_TRUE(closingEditor);
  Peek::Request(*closingEditor, QStringLiteral("bodyblur"), {});
  Peek::Request(*closingEditor, QStringLiteral("event"),
                {QStringLiteral("{\"name\":\"blur\",\"content\":[]}")});
  // Carries out the scheduled deletion now, without an event loop. Before this call the first
  // window would still exist.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // No request to end the application was made: Quit closed one window, and the second stays
  // visible.
  EXPECT_TRUE(quits.isEmpty());
  EXPECT_FALSE(first);
  ASSERT_TRUE(second);
  EXPECT_TRUE(second->Visible());
  // The window is gone, so the fixture's pointers to it are emptied before TearDown runs.
  w = nullptr;
  editor = nullptr;
  second->Close();
}

TEST_F(SimpleEditorMenus, EditItemsReachTheFocusedEditorsOwnOperations) {
  editor->SetFocus();
  ASSERT_EQ(w->Focus(), editor.data());
  const struct {
    const char* item;
    const char* script;
  } cases[] = {
      {"EditUndo", "quill.history.undo();"},
      {"EditRedo", "quill.history.redo();"},
      {"EditSelectAll", "var theLen = quill.getLength();quill.setSelection(0, theLen, 'user');"},
  };
  for (const auto& c : cases) {
    recorder.Clear();
    EXPECT_TRUE(w->HandleMenuItem(*w->MenuBar()->Find(QString::fromLatin1(c.item)))) << c.item;
    // Looks for the script among those sent and does not compare the whole list, so an operation
    // may send others beside it. The clearing at the start of each turn keeps an earlier item's
    // script from passing for this one.
    EXPECT_TRUE(recorder.Texts().contains(QString::fromLatin1(c.script))) << c.item;
  }
  // With nothing selected, Copy, Cut and Delete send nothing, from the menu
  // or from the page's buttons.
  Peek::SelLengthField(*editor) = 0;
  recorder.Clear();
  for (const char* item : {"EditCopy", "EditCut", "EditClear"})
    EXPECT_TRUE(w->HandleMenuItem(*w->MenuBar()->Find(QString::fromLatin1(item)))) << item;
  // The menu takes the items, as the true results above show, and yet no script goes out; the
  // buttons must behave the same.
  for (fw::DesktopButton* button : {w->btnCopy(), w->btnCut(), w->btnDelete()}) button->Press();
  EXPECT_EQ(recorder.Texts(), QStringList());
}

TEST_F(SimpleEditorMenus, TheViewersHandlersTakeNoEditItem) {
  // The viewer's page is selected and the viewer shown first, because a hidden control cannot take
  // the focus.
  w->TabPanel2()->SelectedPanelIndex(2);
  w->htmView()->Visible(true);
  w->htmView()->SetFocus();
  ASSERT_EQ(w->Focus(), w->htmView());
  recorder.Clear();
  // False means that no handler took the item. The editor must not receive it in the viewer's
  // place either, hence the empty recorder.
  for (const char* item : {"EditUndo", "EditRedo", "EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll"})
    EXPECT_FALSE(w->HandleMenuItem(*w->MenuBar()->Find(QString::fromLatin1(item)))) << item;
  EXPECT_EQ(recorder.Texts(), QStringList());
}

// ---- Editing page ---------------------------------------------------------------------------

TEST_F(SimpleEditorMenus, EachButtonRunsItsEditorOperationWhateverHasTheFocus) {
  // The focus is put elsewhere on purpose: the buttons call the editor directly, while the menu
  // goes through the focused control.
  w->htmView()->SetFocus();
  // Copy and Cut send nothing without a selection, so their rows need a length above zero.
  Peek::SelLengthField(*editor) = 2;
  const struct {
    fw::DesktopButton* button;
    const char* script;
  } cases[] = {
      {w->btnUndo(), "quill.history.undo();"},
      {w->btnRedo(), "quill.history.redo();"},
      {w->btnCopy(), "doCopy();"},
      {w->btnCut(), "doCopy();"},
      {w->btnSelAll(), "var theLen = quill.getLength();quill.setSelection(0, theLen, 'user');"},
  };
  // Cut is recognised by the same doCopy() call as Copy, since it too has to fill the clipboard.
  for (const auto& c : cases) {
    recorder.Clear();
    c.button->Press();
    EXPECT_TRUE(recorder.Texts().contains(QString::fromLatin1(c.script))) << c.button->Caption().toStdString();
  }
  fw::Clipboard().Text(QStringLiteral("pasted"));
  recorder.Clear();
  w->btnPaste()->Press();
  // The pasted text is only a part of a longer script, so all scripts are joined and searched.
  EXPECT_TRUE(recorder.Texts().join(QString()).contains(QStringLiteral("pasted")));
  EXPECT_TRUE(editor->CanUndo());
}

// The window's own Edit > Redo on the focused text area or margin field (the
// editor has a step to redo, so the entry is on), after Ctrl+Z there took
// the typed text back: the typed text comes again, and the editor's page is
// not asked to redo.
struct FocusedInput {
  // Also serves as the case's name in the test's output, so it may hold only letters and digits.
  const char* name;
  int page;  // of TabPanel1
};

// Uses real key presses and the real menu, as the redo must reach the native input through the
// same path a user takes.
class SimpleEditorRedo : public SimpleEditorMenus, public ::testing::WithParamInterface<FocusedInput> {};

TEST_P(SimpleEditorRedo, TheMenusRedoActsOnTheFocusedInput) {
  const QString name = QString::fromLatin1(GetParam().name);
  // The margin fields are reached by index, so the first one is fetched through its accessor. The
  // other input is found by name, and the cast gives null if that control takes no text.
  fw::DesktopTextControl* input = name == QLatin1String("fldMargin")
                                      ? w->fldMarginAt(0)
                                      : dynamic_cast<fw::DesktopTextControl*>(w->ControlNamed(name));
  ASSERT_NE(input, nullptr);
  // The input must be on the page in view before it can be clicked, and the focus depends on that
  // click.
  w->TabPanel1()->SelectedPanelIndex(GetParam().page);
  ASSERT_TRUE(kestova::test::WaitFor([&] { return input->isVisible(); }));
  // Gives the editor a step to redo, which turns the menu's Redo on. It also makes the wrong
  // outcome possible, so the check at the end has something to catch.
  w->btnUndo()->Press();
  // A field holds a QLineEdit and an area a QTextEdit; whichever is found gets the click and has
  // to report the focus.
  QWidget* native = input->findChild<QLineEdit*>();
  if (!native) native = input->findChild<QTextEdit*>();
  ASSERT_NE(native, nullptr);
  realinput::Click(native, QPointF(10, 8));
  ASSERT_TRUE(kestova::test::WaitFor([&] { return QApplication::focusWidget() == native; }))
      << "the input never had the focus";
  // What the input held (a margin field its design's margin) is replaced
  // by the typed text, and back with Ctrl+Z.
  const QString held = input->Text();
  // Selecting everything first makes the typed text replace the old one, so one Ctrl+Z has to
  // bring back exactly what the input held.
  realinput::Key(w, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
  realinput::Type(w, QStringLiteral("12"));
  ASSERT_EQ(input->Text(), QStringLiteral("12"));
  realinput::Key(w, Qt::Key_Z, Qt::ControlModifier, QStringLiteral("\x1a"));
  ASSERT_EQ(input->Text(), held);
  // The Undo button has already sent a script; from here on only the menu's choice is recorded.
  recorder.Clear();
  // An empty result means the entry was found and taken; any other text says what went wrong.
  ASSERT_EQ(menubar::Take(w, menubar::Way::AltLetterThenEntry, QStringLiteral("Edit"), QStringLiteral("Redo")), "");
  EXPECT_EQ(input->Text(), QStringLiteral("12"));
  EXPECT_FALSE(recorder.Texts().contains(QStringLiteral("quill.history.redo();")));
}

INSTANTIATE_TEST_SUITE_P(AreaAndField, SimpleEditorRedo,
                         ::testing::Values(FocusedInput{"txtHTMLInsert", 1}, FocusedInput{"fldMargin", 0}),
                         [](const ::testing::TestParamInfo<FocusedInput>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(SimpleEditorMenus, ToggleSpellcheckTwiceLeavesItAsItWas) {
  // The test needs spell checking on at the start, as the first press is expected to turn it off
  // and to tell the page 'false'.
  ASSERT_TRUE(editor->SpellCheck());
  w->btnSpellcheck()->Press();
  EXPECT_FALSE(editor->SpellCheck());
  EXPECT_TRUE(recorder.Texts().join(QString()).contains(QStringLiteral("'false'")));
  w->btnSpellcheck()->Press();
  EXPECT_TRUE(editor->SpellCheck());
}

}  // namespace
