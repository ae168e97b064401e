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

#include <gtest/gtest.h>

#include <QPointF>
#include <QString>

#include <functional>
#include <optional>

namespace raisesclosed::editors {

constexpr int kPageMilliseconds = 20000;

// A page script's truth, as the control's page answers it.
bool Truth(fw::DesktopHTMLViewer* view, const QString& script) {
  return fw::DesktopHTMLViewer::PageBoolean(view->ExecuteJavaScriptSyncValue(script));
}

// The middle of the element a page selector names (or the point fromLeft
// points into it, half its height down), in the view's points, once a press
// there would reach it; none while the page has no such box.
std::optional<QPointF> Middle(fw::DesktopHTMLViewer* view, const QString& selector, double fromLeft = -1) {
  const QString found = view->ExecuteJavaScriptSync(
      QStringLiteral("(function () { var e = document.querySelector('%1'); if (!e) return '';"
                     " var r = e.getBoundingClientRect(); if (r.width < 1 || r.height < 1) return '';"
                     " var x = %2 < 0 ? r.left + r.width / 2 : r.left + %2, y = r.top + r.height / 2;"
                     " var top = document.elementFromPoint(x, y);"
                     " return top && (top === e || e.contains(top)) ? x + ',' + y : ''; })();")
          .arg(selector)
          .arg(fromLeft));
  const QStringList xy = found.split(QLatin1Char(','));
  if (xy.size() != 2) return std::nullopt;
  return QPointF(xy[0].toDouble(), xy[1].toDouble());
}

// A web control whose page calls are followed: one after the close counts.
template <typename T>
class Watched : public T {
 public:
  std::function<void()> scripted;
  using T::ExecuteJS;
  void ExecuteJS(const QString& script, bool force) override {
    if (scripted) scripted();
    T::ExecuteJS(script, force);
  }
};

// The control placed, its pointer, keys, paints, focus loss and page calls
// followed, the window shown and the page through its ready handshake.
template <typename T>
Watched<T>* Loaded(RaiseClosed& t, const std::function<void(Watched<T>*)>& handlers) {
  auto* c = t.Place<Watched<T>>(10, 10, 560, 360);
  c->scripted = [&t] { t.After(); };
  c->FocusLost = [&t] { t.After(); };
  handlers(c);
  t.Follow(c);
  t.OpenWindow();
  EXPECT_TRUE(kestova::test::WaitFor([c] { return c->isReady(); }, kPageMilliseconds)) << "the page never got ready";
  return c;
}

// The page's focus in the control, as the control takes it.
void FocusedPage(fw::DesktopHTMLViewer* c, const QString& focused) {
  c->SetFocus();
  EXPECT_TRUE(kestova::test::WaitFor([&] { return Truth(c, focused); }, kPageMilliseconds))
      << "the page never had the focus";
}

// A click into the page's element, and its focus there.
void ClickedInto(fw::DesktopHTMLViewer* c, const QString& selector, const QString& focused) {
  std::optional<QPointF> at;
  ASSERT_TRUE(kestova::test::WaitFor([&] { return (at = Middle(c, selector)).has_value(); }, kPageMilliseconds))
      << "the page shows no " << selector.toStdString();
  PressAt(c, *at);
  EXPECT_TRUE(kestova::test::WaitFor([&] { return Truth(c, focused); }, kPageMilliseconds))
      << "the click gave the page no focus";
}

// The input, then the page's message through to the handler.
std::function<void()> Raising(RaiseClosed& t, std::function<void()> input) {
  return [&t, input = std::move(input)] {
    input();
    EXPECT_TRUE(kestova::test::WaitFor([&t] { return t.asked > 0; }, kPageMilliseconds))
        << "the page's message never raised the handler";
  };
}

// The handler under test given its body only as the act begins, where the
// page's own start-up may raise the event too (its first report of the
// text): no question comes up before the row's user is there to answer it.
std::function<void()> Armed(std::function<void()> arm, std::function<void()> act) {
  return [arm = std::move(arm), act = std::move(act)] {
    arm();
    act();
  };
}

// A key typed into the page's focused element (a letter unless told).
std::function<void()> Typed(RaiseClosed& t, QWidget* c, int key = Qt::Key_X, QString text = QStringLiteral("x")) {
  return Raising(t, [c, key, text] { realinput::Key(c, key, Qt::NoModifier, text); });
}

// A click at the middle of the page's element, once it can be clicked.
std::function<void()> ClickedIn(RaiseClosed& t, fw::DesktopHTMLViewer* c, const QString& selector,
                                double fromLeft = -1) {
  std::optional<QPointF> at;
  EXPECT_TRUE(kestova::test::WaitFor([&] { return (at = Middle(c, selector, fromLeft)).has_value(); },
                                     kPageMilliseconds))
      << "the page shows no " << selector.toStdString();
  return Raising(t, ClickAt(c, at.value_or(QPointF(-1, -1))));
}

const QString kEditorFocused =
    QStringLiteral("document.activeElement === editor.core.context.element.wysiwyg;");
const QString kSimpleFocused =
    QStringLiteral("!!document.activeElement && document.activeElement.classList.contains('ql-editor');");
const QString kSyntaxFocused = QStringLiteral("!!window.editor && window.editor.isFocused();");

// ---- KestovaEditor -------------------------------------------------------------------------------

Rig EditorChanged(RaiseClosed& t) {
  auto* c = Loaded<KestovaEditor>(t, [&t](KestovaEditor* e) {
    e->Changed = [&t] { t.After(); };
    e->SelectionChanged = [&t] { t.After(); };
    e->HTML(QStringLiteral("<p>abc</p>"));
  });
  EXPECT_TRUE(kestova::test::WaitFor([c] { return Truth(c, kestova::test::EditorLaidOutScript()); },
                                     kPageMilliseconds));
  FocusedPage(c, kEditorFocused);
  return {c, Armed([c, &t] { c->Changed = [&t] { t.Raised(); }; }, Typed(t, c))};
}

Rig EditorShortcutPressed(RaiseClosed& t) {
  auto* c = Loaded<KestovaEditor>(t, [&t](KestovaEditor* e) {
    e->RegisterShortcut(fw::New<KestovaEditorShortcut>(QStringLiteral("F9")));
    e->ShortcutPressed = [&t](const fw::Ref<KestovaEditorShortcut>&) { t.Raised(); };
    e->Changed = [&t] { t.After(); };
    e->SelectionChanged = [&t] { t.After(); };
    e->HTML(QStringLiteral("<p>abc</p>"));
  });
  EXPECT_TRUE(kestova::test::WaitFor([c] { return Truth(c, kestova::test::EditorLaidOutScript()); },
                                     kPageMilliseconds));
  FocusedPage(c, kEditorFocused);
  return {c, Typed(t, c, Qt::Key_F9, QString())};
}

// Save is lit by an edit: a letter typed, then the toolbar's Save pressed.
Rig EditorSaveButtonPressed(RaiseClosed& t) {
  auto* c = Loaded<KestovaEditor>(t, [&t](KestovaEditor* e) {
    e->SaveButtonPressed = [&t] { t.Raised(); };
    e->HTML(QStringLiteral("<p>abc</p>"));
  });
  EXPECT_TRUE(kestova::test::WaitFor([c] { return Truth(c, kestova::test::EditorLaidOutScript()); },
                                     kPageMilliseconds));
  FocusedPage(c, kEditorFocused);
  realinput::Key(c, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
  const QString save = QStringLiteral(".se-toolbar button[data-command=\\'save\\']");
  EXPECT_TRUE(kestova::test::WaitFor(
      [c] {
        return Truth(c, QStringLiteral("!document.querySelector('.se-toolbar button[data-command=\"save\"]')"
                                       ".hasAttribute('disabled');"));
      },
      kPageMilliseconds))
      << "the edit never lit Save";
  c->Changed = [&t] { t.After(); };
  c->SelectionChanged = [&t] { t.After(); };
  return {c, ClickedIn(t, c, save)};
}

// ---- KestovaSimpleEditor -------------------------------------------------------------------------

// The simple editor, telling when its page has its document.
class SimpleEditorHost : public KestovaSimpleEditor {
 public:
  bool ReallyReady() const { return isReallyReady_; }
};

Rig SimpleEditorTextChanged(RaiseClosed& t) {
  auto* c = Loaded<SimpleEditorHost>(t, [&t](KestovaSimpleEditor* e) {
    e->TextChanged = [&t] { t.After(); };
    e->SelChange = [&t] { t.After(); };
    e->KeyPress = [&t](const QString&, bool, bool, bool, bool) { t.After(); };
  });
  // The page takes its document once it reported back after the ready
  // handshake; a focus given before would go with that load.
  EXPECT_TRUE(kestova::test::WaitFor([c] { return c->ReallyReady(); }, kPageMilliseconds));
  ClickedInto(c, QStringLiteral(".ql-editor"), kSimpleFocused);
  return {c, Armed([c, &t] { c->TextChanged = [&t] { t.Raised(); }; }, Typed(t, c))};
}

Rig SimpleEditorKeyPress(RaiseClosed& t) {
  auto* c = Loaded<SimpleEditorHost>(t, [&t](KestovaSimpleEditor* e) {
    e->KeyPress = [&t](const QString&, bool, bool, bool, bool) { t.Raised(); };
    e->TextChanged = [&t] { t.After(); };
    e->SelChange = [&t] { t.After(); };
  });
  EXPECT_TRUE(kestova::test::WaitFor([c] { return c->ReallyReady(); }, kPageMilliseconds));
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
  EXPECT_TRUE(kestova::test::WaitFor([c] { return c->ReallyReady(); }, kPageMilliseconds));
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
  const auto arm = [c, &t] {
    c->Change = [&t, c] {
      t.Raised();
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
  EXPECT_TRUE(kestova::test::WaitFor(
      [c] { return Truth(c, QStringLiteral("document.querySelectorAll('.ace_gutter-cell').length >= 3;")); },
      kPageMilliseconds));
  return {c, ClickedIn(t, c, QStringLiteral(".ace_gutter-cell"), 5)};
}

// A click into the text moves the caret: the selection changes.
Rig SyntaxEditorSelChange(RaiseClosed& t) {
  auto* c = Loaded<KestovaSyntaxEditor>(t, [&t](KestovaSyntaxEditor* e) {
    e->Change = [&t] { t.After(); };
  });
  c->Text(QStringLiteral("first line\nsecond line\nthird line"));
  // The third character of the second row, once the rows are drawn in the
  // measured font.
  QPointF at(-1, -1);
  EXPECT_TRUE(kestova::test::WaitFor(
      [c, &at] {
        const QStringList xy =
            c->ExecuteJavaScriptSync(
                 QStringLiteral("(function() { var r = window.editor.renderer;"
                                " if (!(r.characterWidth > 0) || r.$textLayer.element.children.length < 3) return '';"
                                " var p = r.textToScreenCoordinates(1, 3);"
                                " return [p.pageX, p.pageY + r.lineHeight / 2].join(','); })();"))
                .split(QLatin1Char(','));
        if (xy.size() != 2) return false;
        at = QPointF(xy[0].toDouble(), xy[1].toDouble());
        return true;
      },
      kPageMilliseconds))
      << "the rows are never drawn";
  return {c, Armed([c, &t] { c->SelChange = [&t] { t.Raised(); }; }, Raising(t, ClickAt(c, at)))};
}

// ---- KestovaWebUIControl -------------------------------------------------------------------------

// A page with one button that sends the program a message.
void ButtonPage(KestovaWebUIControl* c) {
  c->SetupHTML = [] {
    return QStringLiteral(
        "<button id='send' style='position:absolute;left:20px;top:20px;width:120px;height:40px'"
        " onclick=\"triggerServerEvent('pressed', {})\">Send</button>");
  };
}

Rig WebUIControlExecuteEvent(RaiseClosed& t) {
  auto* c = Loaded<KestovaWebUIControl>(t, [&t](KestovaWebUIControl* w) {
    ButtonPage(w);
    w->ExecuteEvent = [&t](const QString& name, const fw::Ref<fw::JSONItem>&) {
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
    w->ExecuteEvent = [&t, w](const QString& name, const fw::Ref<fw::JSONItem>&) {
      if (name != QLatin1String("pressed")) return;
      t.Raised();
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
  EXPECT_TRUE(kestova::test::WaitFor([c] { return Middle(c, QStringLiteral("#send")).has_value(); },
                                     kPageMilliseconds));
  c->Resized = [&t] { t.Raised(); };
  c->ExecuteEvent = [&t](const QString&, const fw::Ref<fw::JSONItem>&) { t.After(); };
  return {c, Raising(t, [c] { c->Width(c->Width() - 80); })};
}

// ---- DesktopHTMLViewer ---------------------------------------------------------------------------

// The viewer placed and followed, showing a page with one button whose
// click runs script.
fw::DesktopHTMLViewer* ViewerWith(RaiseClosed& t, const QString& script,
                                  const std::function<void(fw::DesktopHTMLViewer*)>& handlers) {
  auto* c = t.Place<fw::DesktopHTMLViewer>(10, 10, 560, 360);
  c->FocusLost = [&t] { t.After(); };
  handlers(c);
  t.Follow(c);
  t.OpenWindow();
  bool complete = false;
  c->DocumentComplete = [&t, &complete](const QString&) {
    complete = true;
    t.After();
  };
  c->LoadPage(QStringLiteral("<html><body><button id='go' style='position:absolute;left:20px;top:20px;"
                             "width:120px;height:40px' onclick=\"%1\">Go</button></body></html>")
                  .arg(script));
  EXPECT_TRUE(kestova::test::WaitFor([&complete] { return complete; }, kPageMilliseconds)) << "the page never loaded";
  c->DocumentComplete = [&t](const QString&) { t.After(); };
  return c;
}

Rig HTMLViewerPageAlert(RaiseClosed& t) {
  auto* c = ViewerWith(t, QStringLiteral("alert('Stop?'); document.title = 'after';"), [&t](fw::DesktopHTMLViewer* v) {
    v->PageAlert = [&t](const QString&) { t.Raised(); };
    v->TitleChanged = [&t](const QString&) { t.After(); };
  });
  return {c, ClickedIn(t, c, QStringLiteral("#go"))};
}

Rig HTMLViewerPageConfirm(RaiseClosed& t) {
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
  c->TitleChanged = [&t](const QString& title) {
    if (title == QLatin1String("pressed")) t.Raised();
  };
  return {c, ClickedIn(t, c, QStringLiteral("#go"))};
}

Rig HTMLViewerPagePrompt(RaiseClosed& t) {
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
  c->CancelLoad = [&t](const QString&) {
    t.Raised();
    return false;
  };
  return {c, ClickedIn(t, c, QStringLiteral("#go"))};
}

}  // namespace raisesclosed::editors

namespace raisesclosed {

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

INSTANTIATE_TEST_SUITE_P(Editors, RaiseClosed, ::testing::ValuesIn(Rows(kEditorCases)), RowName);

}  // namespace raisesclosed
