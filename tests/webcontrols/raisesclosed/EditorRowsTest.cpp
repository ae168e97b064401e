// The rows of the editors, the page-hosting base and the HTML viewer: each
// control's page loads once in the shown window, then a key or a click goes
// through the window into the page, whose message raises the handler under
// test. The fixture and the check are tests/support/RaiseClosed.h.

#include "framework/core/Variant.h"
#include "framework/web/DesktopHTMLViewer.h"
#include "webcontrols/base/KestovaWebUIControl.h"
#include "webcontrols/editor/KestovaEditor.h"
#include "webcontrols/simpleeditor/KestovaSimpleEditor.h"
#include "webcontrols/syntaxeditor/KestovaSyntaxEditor.h"

#include "tests/support/RaiseClosed.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"
#include "tests/webcontrols/editor/EditorTestHost.h"
#include "tests/webcontrols/raisesclosed/EditorPages.h"

#include <gtest/gtest.h>

#include <QPointF>
#include <QString>

#include <functional>
#include <optional>

namespace raisesclosed::editors {

// ---- KestovaEditor -------------------------------------------------------------------------------

Rig EditorChanged(RaiseClosed& t) {
  // Changed starts on After like SelectionChanged. The handler that calls Raised comes only from
  // the function given to Armed, so a change reported while the text is set or the page takes the
  // focus is not taken for the raise under test.
  auto* c = Loaded<KestovaEditor>(t, [&t](KestovaEditor* e) {
    e->Changed = [&t] { t.After(); };
    e->SelectionChanged = [&t] { t.After(); };
    e->HTML(QStringLiteral("<p>abc</p>"));
  });
  // A wait that runs out is recorded and the row goes on: gtest's ASSERT macros return without a
  // value, so they don't compile in a function that returns a Rig.
  EXPECT_TRUE(kestova::test::WaitFor([c] { return Truth(c, kestova::test::EditorLaidOutScript()); }));
  FocusedPage(c, kEditorFocused);
  // The handlers stay on the control after this function has returned and hold t by reference, so
  // the fixture must outlive every event the control can still raise.
  return {c, Armed([c, &t] { c->Changed = [&t] { t.Raised(); }; }, Typed(t, c))};
}

Rig EditorShortcutPressed(RaiseClosed& t) {
  auto* c = Loaded<KestovaEditor>(t, [&t](KestovaEditor* e) {
    e->RegisterShortcut(fw::New<KestovaEditorShortcut>(QStringLiteral("F9")));
    // Raised can be in place from the start, without Armed, because the row sends no F9 before its
    // action. The handler doesn't look at which shortcut came; with a second one registered it
    // would have to.
    e->ShortcutPressed = [&t](const fw::Ref<KestovaEditorShortcut>&) { t.Raised(); };
    e->Changed = [&t] { t.After(); };
    e->SelectionChanged = [&t] { t.After(); };
    e->HTML(QStringLiteral("<p>abc</p>"));
  });
  EXPECT_TRUE(kestova::test::WaitFor([c] { return Truth(c, kestova::test::EditorLaidOutScript()); }));
  FocusedPage(c, kEditorFocused);
  // F9 types no character, so its key event carries an empty text, where a letter key carries its
  // letter as well.
  return {c, Typed(t, c, Qt::Key_F9, QString())};
}

// Save is lit by an edit: a letter typed, then the toolbar's Save pressed.
Rig EditorSaveButtonPressed(RaiseClosed& t) {
  auto* c = Loaded<KestovaEditor>(t, [&t](KestovaEditor* e) {
    e->SaveButtonPressed = [&t] { t.Raised(); };
    e->HTML(QStringLiteral("<p>abc</p>"));
  });
  EXPECT_TRUE(kestova::test::WaitFor([c] { return Truth(c, kestova::test::EditorLaidOutScript()); }));
  FocusedPage(c, kEditorFocused);
  // This key goes in now and not in the returned action: the row is about the press on Save, and
  // the button has to be enabled before that press.
  realinput::Key(c, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
  // The C++ literal leaves \' in the selector, so that it can stand inside a single-quoted
  // JavaScript string. The script in the wait below is written out whole and uses plain double
  // quotes instead.
  const QString save = QStringLiteral(".se-toolbar button[data-command=\\'save\\']");
  EXPECT_TRUE(kestova::test::WaitFor(
      [c] {
        // The attribute's presence is what counts, whatever its value. While the toolbar has no
        // such button, querySelector gives null and the call on it throws in the page, so the
        // script can't come out true too early.
        return Truth(c, QStringLiteral("!document.querySelector('.se-toolbar button[data-command=\"save\"]')"
                                       ".hasAttribute('disabled');"));
      }))
      << "the edit never lit Save";
  // These two are set only after the letter has lit Save. In the setup above they would also take
  // the reports of that preparing edit.
  c->Changed = [&t] { t.After(); };
  c->SelectionChanged = [&t] { t.After(); };
  return {c, ClickedIn(t, c, save)};
}

// ---- KestovaSimpleEditor -------------------------------------------------------------------------

Rig SimpleEditorTextChanged(RaiseClosed& t) {
  auto* c = Loaded<SimpleEditorHost>(t, [&t](KestovaSimpleEditor* e) {
    e->TextChanged = [&t] { t.After(); };
    e->SelChange = [&t] { t.After(); };
    e->KeyPress = [&t](const QString&, bool, bool, bool, bool) { t.After(); };
  });
  // The page takes its document once it reported back after the ready
  // handshake; a focus given before would go with that load.
  EXPECT_TRUE(kestova::test::WaitFor([c] { return c->ReallyReady(); }));
  ClickedInto(c, QStringLiteral(".ql-editor"), kSimpleFocused);
  // The click that gives the focus comes before the arming, so whatever it makes the page report
  // still goes to the After handlers.
  return {c, Armed([c, &t] { c->TextChanged = [&t] { t.Raised(); }; }, Typed(t, c))};
}

Rig SimpleEditorKeyPress(RaiseClosed& t) {
  auto* c = Loaded<SimpleEditorHost>(t, [&t](KestovaSimpleEditor* e) {
    // Any key counts, as the handler ignores its arguments. That holds because the row reaches the
    // text with a click and sends no key before the one in its action.
    e->KeyPress = [&t](const QString&, bool, bool, bool, bool) { t.Raised(); };
    e->TextChanged = [&t] { t.After(); };
    e->SelChange = [&t] { t.After(); };
  });
  EXPECT_TRUE(kestova::test::WaitFor([c] { return c->ReallyReady(); }));
  ClickedInto(c, QStringLiteral(".ql-editor"), kSimpleFocused);
  return {c, Typed(t, c)};
}

Rig SimpleEditorToolbarButtonClick(RaiseClosed& t) {
  auto* c = Loaded<SimpleEditorHost>(t, [&t](KestovaSimpleEditor* e) {
    e->Toolbar_ButtonClick = [&t](const QString&) { t.Raised(); };
    e->TextChanged = [&t] { t.After(); };
    e->SelChange = [&t] { t.After(); };
    e->FormatChange = [&t] { t.After(); };
  });
  EXPECT_TRUE(kestova::test::WaitFor([c] { return c->ReallyReady(); }));
  // The first argument is the id that the click below looks up as #ask, so the two must change
  // together. The button is added only after ReallyReady, when the page has its document.
  c->ToolbarAddButton(QStringLiteral("ask"), QStringLiteral("Ask"), QStringLiteral("Ask"));
  return {c, ClickedIn(t, c, QStringLiteral("#ask"))};
}

// ---- KestovaSyntaxEditor -------------------------------------------------------------------------

Rig SyntaxEditorChange(RaiseClosed& t) {
  auto* c = Loaded<KestovaSyntaxEditor>(t, [&t](KestovaSyntaxEditor* e) {
    e->Change = [&t] { t.After(); };
    e->SelChange = [&t] { t.After(); };
  });
  FocusedPage(c, kSyntaxFocused);
  return {c, Armed([c, &t] { c->Change = [&t] { t.Raised(); }; }, Typed(t, c))};
}

// The handler reads the text from the page (a synchronous page call) once
// its user answered: with the window closed meanwhile the call returns.
Rig SyntaxEditorChangeReadingTheText(RaiseClosed& t) {
  auto* c = Loaded<KestovaSyntaxEditor>(t, [&t](KestovaSyntaxEditor* e) {
    e->Change = [&t] { t.After(); };
    e->SelChange = [&t] { t.After(); };
  });
  FocusedPage(c, kSyntaxFocused);
  // Raised comes first, then the page call, then After from the same handler. After is therefore
  // reached only if Text() has returned, which is what this row adds to the plain Change row.
  const auto arm = [c, &t] {
    c->Change = [&t, c] {
      t.Raised();
      // The x is the letter Typed sends when no key is named. ADD_FAILURE doesn't leave the
      // handler, so After is still called when the text is wrong.
      if (!c->Text().contains(QLatin1Char('x'))) ADD_FAILURE() << "the page's text has the typed letter";
      t.After();
    };
  };
  return {c, Armed(arm, Typed(t, c))};
}

// A press in the gutter beside the first row sets a breakpoint there.
Rig SyntaxEditorBreakpointAdded(RaiseClosed& t) {
  auto* c = Loaded<KestovaSyntaxEditor>(t, [&t](KestovaSyntaxEditor* e) {
    e->BreakpointAdded = [&t](int64_t) { t.Raised(); };
    e->BreakpointRemoved = [&t](int64_t) { t.After(); };
    e->SelChange = [&t] { t.After(); };
    e->Change = [&t] { t.After(); };
  });
  c->Text(QStringLiteral("first\nsecond\nthird"));
  // Two line breaks make three rows, and each row has its cell in the gutter. Fewer than three
  // cells means the new text is not drawn yet and a press could miss the first row.
  EXPECT_TRUE(kestova::test::WaitFor(
      [c] { return Truth(c, QStringLiteral("document.querySelectorAll('.ace_gutter-cell').length >= 3;")); }));
  return {c, ClickedIn(t, c, QStringLiteral(".ace_gutter-cell"), 5)};
}

// A click into the text moves the caret: the selection changes.
Rig SyntaxEditorSelChange(RaiseClosed& t) {
  auto* c = Loaded<KestovaSyntaxEditor>(t, [&t](KestovaSyntaxEditor* e) {
    // SelChange has no handler yet, so a caret move caused by setting the text goes unnoticed; the
    // handler comes with the arming at the end.
    e->Change = [&t] { t.After(); };
  });
  c->Text(QStringLiteral("first line\nsecond line\nthird line"));
  // The third character of the second row, once the rows are drawn in the
  // measured font.
  QPointF at(-1, -1);
  EXPECT_TRUE(kestova::test::WaitFor(
      [c, &at] {
        // Ace counts rows and columns from zero, so (1, 3) is the second row, just after "sec".
        // The point it gives lies at the row's top edge; half a line height brings it to the
        // middle, so 40 with a line height of 16 becomes 48.
        const QStringList xy =
            c->ExecuteJavaScriptSync(
                 QStringLiteral("(function() { var r = window.editor.renderer;"
                                " if (!(r.characterWidth > 0) || r.$textLayer.element.children.length < 3) return '';"
                                " var p = r.textToScreenCoordinates(1, 3);"
                                " return [p.pageX, p.pageY + r.lineHeight / 2].join(','); })();"))
                .split(QLatin1Char(','));
        // The script returns an empty string until the rows are measured and drawn. Splitting that
        // gives one empty piece, so the wait asks again; "62,48" gives two pieces and ends it.
        if (xy.size() != 2) return false;
        at = QPointF(xy[0].toDouble(), xy[1].toDouble());
        return true;
      }))
      << "the rows are never drawn";
  // ClickAt gets the point while the Rig is being built, so the wait must have filled it in before
  // this line.
  return {c, Armed([c, &t] { c->SelChange = [&t] { t.Raised(); }; }, Raising(t, ClickAt(c, at)))};
}

// ---- KestovaWebUIControl -------------------------------------------------------------------------

Rig WebUIControlExecuteEvent(RaiseClosed& t) {
  auto* c = Loaded<KestovaWebUIControl>(t, [&t](KestovaWebUIControl* w) {
    ButtonPage(w);
    w->ExecuteEvent = [&t](const QString& name, const fw::Ref<fw::JSONItem>&) {
      // An event of any other name is neither Raised nor After, so other messages of the page
      // don't disturb the row.
      if (name == QLatin1String("pressed")) t.Raised();
    };
    w->Resized = [&t] { t.After(); };
  });
  return {c, ClickedIn(t, c, QStringLiteral("#send"))};
}

// The same for a program's own synchronous page call in the handler.
Rig WebUIControlExecuteEventReadingThePage(RaiseClosed& t) {
  auto* c = Loaded<KestovaWebUIControl>(t, [&t](KestovaWebUIControl* w) {
    ButtonPage(w);
    // The handler uses w because c has no value yet while Loaded runs this setup. It is captured
    // by value, as the parameter itself is gone once the setup returns.
    w->ExecuteEvent = [&t, w](const QString& name, const fw::Ref<fw::JSONItem>&) {
      if (name != QLatin1String("pressed")) return;
      t.Raised();
      // The expected text is the label of the button that ButtonPage builds. A mismatch is
      // recorded without leaving the handler, so After still follows.
      EXPECT_EQ(w->ExecuteJavaScriptSync(QStringLiteral("document.getElementById('send').textContent;")),
                QStringLiteral("Send"));
      t.After();
    };
  });
  return {c, ClickedIn(t, c, QStringLiteral("#send"))};
}

// The program's opening of the window loads the page: its ready handshake
// raises ControlReady.
Rig WebUIControlControlReady(RaiseClosed& t) {
  // Loaded would bring the page up before the action and use up the ControlReady this row waits
  // for. The control is therefore only placed, given its handlers and followed, and the window
  // opens within the action.
  auto* c = t.Place<Watched<KestovaWebUIControl>>(10, 10, 560, 360);
  c->scripted = [&t] { t.After(); };
  ButtonPage(c);
  c->ControlReady = [&t] { t.Raised(); };
  c->Resized = [&t] { t.After(); };
  c->FocusLost = [&t] { t.After(); };
  t.Follow(c);
  return {c, Raising(t, [&t] { t.OpenWindow(); })};
}

// The program's resize of the control: the page reports its new size.
Rig WebUIControlResized(RaiseClosed& t) {
  auto* c = Loaded<KestovaWebUIControl>(t, [](KestovaWebUIControl* w) { ButtonPage(w); });
  EXPECT_TRUE(kestova::test::WaitFor([c] { return Middle(c, QStringLiteral("#send")).has_value(); }));
  // Set only once the page shows its button, so sizes reported while it was being laid out find no
  // handler.
  c->Resized = [&t] { t.Raised(); };
  c->ExecuteEvent = [&t](const QString&, const fw::Ref<fw::JSONItem>&) { t.After(); };
  // The width is read when the action runs, not when the Rig is built; a control 560 wide would go
  // to 480.
  return {c, Raising(t, [c] { c->Width(c->Width() - 80); })};
}

// ---- DesktopHTMLViewer ---------------------------------------------------------------------------

Rig HTMLViewerPageAlert(RaiseClosed& t) {
  // alert holds the page's script until it is answered, so the title changes, and After is called,
  // only once the PageAlert handler is done.
  auto* c = ViewerWith(t, QStringLiteral("alert('Stop?'); document.title = 'after';"), [&t](fw::DesktopHTMLViewer* v) {
    v->PageAlert = [&t](const QString&) { t.Raised(); };
    v->TitleChanged = [&t](const QString&) { t.After(); };
  });
  return {c, ClickedIn(t, c, QStringLiteral("#go"))};
}

Rig HTMLViewerPageConfirm(RaiseClosed& t) {
  // Either answer sets a title, so TitleChanged follows the confirm whichever way it goes; true
  // gives 'yes'.
  auto* c = ViewerWith(t, QStringLiteral("document.title = confirm('Go on?') ? 'yes' : 'no';"),
                       [&t](fw::DesktopHTMLViewer* v) {
                         v->PageConfirm = [&t](const QString&) {
                           t.Raised();
                           return true;
                         };
                         v->TitleChanged = [&t](const QString&) { t.After(); };
                       });
  return {c, ClickedIn(t, c, QStringLiteral("#go"))};
}

Rig HTMLViewerTitleChanged(RaiseClosed& t) {
  auto* c = ViewerWith(t, QStringLiteral("document.title = 'pressed';"), [&t](fw::DesktopHTMLViewer* v) {
    v->PageAlert = [&t](const QString&) { t.After(); };
  });
  // Set after the page is up and limited to the title the button sets, so a title from the load
  // itself doesn't count.
  c->TitleChanged = [&t](const QString& title) {
    if (title == QLatin1String("pressed")) t.Raised();
  };
  return {c, ClickedIn(t, c, QStringLiteral("#go"))};
}

Rig HTMLViewerPagePrompt(RaiseClosed& t) {
  // A cancelled prompt gives null and the title becomes 'cancelled'. An empty answer would do the
  // same, as || passes over an empty string too; "answered" is kept as it is.
  auto* c = ViewerWith(t, QStringLiteral("document.title = prompt('Name?', 'none') || 'cancelled';"),
                       [&t](fw::DesktopHTMLViewer* v) {
                         v->PagePrompt = [&t](const QString&, const QString&) -> std::optional<QString> {
                           t.Raised();
                           return QStringLiteral("answered");
                         };
                         v->TitleChanged = [&t](const QString&) { t.After(); };
                       });
  return {c, ClickedIn(t, c, QStringLiteral("#go"))};
}

// A link the page opens in a new window: the program is asked for the
// viewer to show it in (none here, so nothing opens).
Rig HTMLViewerNewWindow(RaiseClosed& t) {
  auto* c = ViewerWith(t, QStringLiteral("window.open('next-page.html');"), [&t](fw::DesktopHTMLViewer* v) {
    // The return type is written out because nullptr alone would make the lambda return
    // std::nullptr_t and not a viewer pointer.
    v->NewWindow = [&t](const QString&) -> fw::DesktopHTMLViewer* {
      t.Raised();
      return nullptr;
    };
    v->CancelLoad = [&t](const QString&) {
      t.After();
      return false;
    };
    v->TitleChanged = [&t](const QString&) { t.After(); };
  });
  return {c, ClickedIn(t, c, QStringLiteral("#go"))};
}

// A link pressed in the page: the program is asked whether to load it.
Rig HTMLViewerCancelLoad(RaiseClosed& t) {
  auto* c = ViewerWith(t, QStringLiteral("location.href = 'next-page.html';"),
                       [&t](fw::DesktopHTMLViewer* v) {
                         v->TitleChanged = [&t](const QString&) { t.After(); };
                         v->DocumentBegin = [&t](const QString&) { t.After(); };
                       });
  // Set after ViewerWith has returned, so a question about the viewer's first page can't be taken
  // for the one the button's link causes.
  c->CancelLoad = [&t](const QString&) {
    t.Raised();
    return false;
  };
  return {c, ClickedIn(t, c, QStringLiteral("#go"))};
}

}  // namespace raisesclosed::editors

namespace raisesclosed {

// A row function runs in this suite only through its entry here. gtest allows letters, digits and
// underscores in the names of parameterised tests and no name twice, so new entries should keep to
// the control_event form.
const Case kEditorCases[] = {
    {"KestovaEditor_Changed", editors::EditorChanged},
    {"KestovaEditor_ShortcutPressed", editors::EditorShortcutPressed},
    {"KestovaEditor_SaveButtonPressed", editors::EditorSaveButtonPressed},
    {"KestovaSimpleEditor_TextChanged", editors::SimpleEditorTextChanged},
    {"KestovaSimpleEditor_KeyPress", editors::SimpleEditorKeyPress},
    {"KestovaSimpleEditor_Toolbar_ButtonClick", editors::SimpleEditorToolbarButtonClick},
    {"KestovaSyntaxEditor_Change", editors::SyntaxEditorChange},
    {"KestovaSyntaxEditor_Change_ReadingTheText", editors::SyntaxEditorChangeReadingTheText},
    {"KestovaSyntaxEditor_BreakpointAdded", editors::SyntaxEditorBreakpointAdded},
    {"KestovaSyntaxEditor_SelChange", editors::SyntaxEditorSelChange},
    {"KestovaWebUIControl_ExecuteEvent", editors::WebUIControlExecuteEvent},
    {"KestovaWebUIControl_ExecuteEvent_ReadingThePage", editors::WebUIControlExecuteEventReadingThePage},
    {"KestovaWebUIControl_ControlReady", editors::WebUIControlControlReady},
    {"KestovaWebUIControl_Resized", editors::WebUIControlResized},
    {"DesktopHTMLViewer_PageAlert", editors::HTMLViewerPageAlert},
    {"DesktopHTMLViewer_PageConfirm", editors::HTMLViewerPageConfirm},
    {"DesktopHTMLViewer_TitleChanged", editors::HTMLViewerTitleChanged},
    {"DesktopHTMLViewer_PagePrompt", editors::HTMLViewerPagePrompt},
    {"DesktopHTMLViewer_NewWindow", editors::HTMLViewerNewWindow},
    {"DesktopHTMLViewer_CancelLoad", editors::HTMLViewerCancelLoad},
};

// The prefix must differ from that of any other instantiation of RaiseClosed in the same program,
// such as EditorToolbarViewLoad.
INSTANTIATE_TEST_SUITE_P(Editors, RaiseClosed, ::testing::ValuesIn(Rows(kEditorCases)), RowName);

}  // namespace raisesclosed
