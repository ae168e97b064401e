// Rows of the editors, the page-hosting base and the HTML viewer: the
// toolbar's buttons, the selection, the view, the gutter, the page's console
// and the loads. Each page loads once in the shown window (EditorPages.h),
// then a click or a key goes through the window into the page, or the
// program's own call begins the event where no input does.

#include "framework/core/Clock.h"
#include "framework/core/System.h"
#include "framework/web/DesktopHTMLViewer.h"
#include "webcontrols/base/KestovaWebUIControl.h"
#include "webcontrols/editor/KestovaEditor.h"
#include "webcontrols/editor/KestovaEditorToolbarButton.h"
#include "webcontrols/simpleeditor/KestovaSimpleEditor.h"
#include "webcontrols/syntaxeditor/KestovaSyntaxEditor.h"

#include "tests/support/RaiseClosed.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"
#include "tests/webcontrols/editor/EditorTestHost.h"
#include "tests/webcontrols/raisesclosed/EditorPages.h"

#include <gtest/gtest.h>

#include <QPalette>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace raisesclosed::editortoolbar {

using editors::Armed;
using editors::ClickedIn;
using editors::ClickedInto;
using editors::FocusedPage;
using editors::Loaded;
using editors::Raising;
using editors::Truth;
using editors::Typed;
using editors::Watched;

// ---- KestovaEditor -------------------------------------------------------------------------------

// The editor with its text laid out and its page's other reports followed.
Watched<KestovaEditor>* EditorLoaded(RaiseClosed& t) {
  auto* c = Loaded<KestovaEditor>(t, [&t](KestovaEditor* e) {
    e->Changed = [&t] { t.After(); };
    e->SelectionChanged = [&t] { t.After(); };
    e->ViewChanged = [&t] { t.After(); };
    e->HTML(QStringLiteral("<p>abc</p>"));
  });
  EXPECT_TRUE(kestova::test::WaitFor([c] { return Truth(c, kestova::test::EditorLaidOutScript()); }));
  return c;
}

// A letter typed moves the caret: the page reports the new selection.
Rig EditorSelectionChanged(RaiseClosed& t) {
  auto* c = EditorLoaded(t);
  FocusedPage(c, editors::kEditorFocused);
  return {c, Armed([c, &t] { c->SelectionChanged = [&t] { t.Raised(); }; }, Typed(t, c))};
}

// The toolbar's code view pressed: the page reports the view.
Rig EditorViewChanged(RaiseClosed& t) {
  auto* c = EditorLoaded(t);
  c->ViewChanged = [&t] { t.Raised(); };
  return {c, ClickedIn(t, c, QStringLiteral(".se-toolbar button[data-command=\\'codeView\\']"))};
}

// The toolbar's own button of the program pressed.
Rig EditorCustomButtonPressed(RaiseClosed& t) {
  auto* c = EditorLoaded(t);
  auto button = fw::New<KestovaEditorToolbarButton>(QStringLiteral("Ask"), KestovaEditorToolbarItem::Icons(0));
  c->Toolbar()->Item(0)->Add(button);
  c->CustomButtonPressed = [&t](const fw::Ref<KestovaEditorToolbarButton>&) { t.Raised(); };
  return {c, ClickedIn(t, c, QStringLiteral(".se-toolbar button[data-command=\\'%1\\']").arg(button->ID()))};
}

// The program's toolbar menu opened, then an entry of it pressed.
Rig EditorCustomMenuSelected(RaiseClosed& t) {
  auto* c = EditorLoaded(t);
  auto menu = fw::New<KestovaEditorToolbarMenu>(
      QStringLiteral("Pick"), KestovaEditorToolbarItem::Icons(0),
      std::make_shared<QStringList>(QStringList{QStringLiteral("First"), QStringLiteral("Second")}));
  c->Toolbar()->Item(0)->Add(menu);
  std::optional<QPointF> at;
  EXPECT_TRUE(kestova::test::WaitFor(
      [&] {
        return (at = editors::Middle(c, QStringLiteral(".se-toolbar button[data-command=\\'%1\\']").arg(menu->ID())))
            .has_value();
      }))
      << "the page shows no menu button";
  if (at) PressAt(c, *at);
  c->CustomMenuSelected = [&t](const fw::Ref<KestovaEditorToolbarMenu>&, const QString&) { t.Raised(); };
  return {c, ClickedIn(t, c, QStringLiteral(".se-list-%1 button").arg(menu->ID()))};
}

// The program's opening of the window loads the page: its set-up raises Ready.
Rig EditorReady(RaiseClosed& t) {
  auto* c = t.Place<Watched<KestovaEditor>>(10, 10, 560, 360);
  c->scripted = [&t] { t.After(); };
  c->Ready = [&t] { t.Raised(); };
  c->ControlReady = [&t] { t.After(); };
  c->Changed = [&t] { t.After(); };
  c->FocusLost = [&t] { t.After(); };
  t.Follow(c);
  return {c, Raising(t, [&t] { t.OpenWindow(); })};
}

// ---- KestovaSimpleEditor -------------------------------------------------------------------------

// The simple editor with its document in and its page's other reports followed.
Watched<editors::SimpleEditorHost>* SimpleLoaded(RaiseClosed& t) {
  auto* c = Loaded<editors::SimpleEditorHost>(t, [&t](KestovaSimpleEditor* e) {
    e->TextChanged = [&t] { t.After(); };
    e->SelChange = [&t] { t.After(); };
    e->FormatChange = [&t] { t.After(); };
    e->KeyPress = [&t](const QString&, bool, bool, bool, bool) { t.After(); };
  });
  EXPECT_TRUE(kestova::test::WaitFor([c] { return c->ReallyReady(); }));
  return c;
}

// A toolbar button pressed raises its event.
Rig SimpleToolbarPressed(RaiseClosed& t, fw::Event<void()> KestovaSimpleEditor::*event, const QString& selector) {
  auto* c = SimpleLoaded(t);
  c->*event = [&t] { t.Raised(); };
  // The page's clicks are taken once 250 ticks have passed since the last
  // (none yet: since the clock's start); the fixture's clock starts at one
  // second, as a user's first press comes a while after the start.
  if (const auto clock = std::dynamic_pointer_cast<fw::FakeClock>(fw::System::SetClock(nullptr))) {
    fw::System::SetClock(clock);
    clock->Advance(5000);
  }
  return {c, ClickedIn(t, c, selector)};
}

Rig SimpleEditorImageClick(RaiseClosed& t) {
  return SimpleToolbarPressed(t, &KestovaSimpleEditor::Toolbar_ImageClick, QStringLiteral(".ql-image"));
}
Rig SimpleEditorVideoClick(RaiseClosed& t) {
  return SimpleToolbarPressed(t, &KestovaSimpleEditor::Toolbar_VideoClick, QStringLiteral(".ql-video"));
}
Rig SimpleEditorInsertTableClick(RaiseClosed& t) {
  return SimpleToolbarPressed(t, &KestovaSimpleEditor::Toolbar_InsertTableClick, QStringLiteral(".ql-tableinsert"));
}

// A colour picker opened, then its Custom entry pressed.
Rig SimpleColorCustom(RaiseClosed& t, fw::Event<void()> KestovaSimpleEditor::*event, const QString& picker) {
  auto* c = SimpleLoaded(t);
  std::optional<QPointF> at;
  EXPECT_TRUE(kestova::test::WaitFor(
      [&] { return (at = editors::Middle(c, picker + QStringLiteral(" .ql-picker-label"))).has_value(); }))
      << "the page shows no colour picker";
  if (at) PressAt(c, *at);
  c->*event = [&t] { t.Raised(); };
  return {c, ClickedIn(t, c, picker + QStringLiteral(" .ql-picker-custom"))};
}
Rig SimpleEditorColorClick(RaiseClosed& t) {
  return SimpleColorCustom(t, &KestovaSimpleEditor::Toolbar_ColorClick, QStringLiteral(".ql-color"));
}
Rig SimpleEditorBackgroundClick(RaiseClosed& t) {
  return SimpleColorCustom(t, &KestovaSimpleEditor::Toolbar_BackgroundClick, QStringLiteral(".ql-background"));
}

// The text selected whole with the keyboard, then the toolbar's link pressed.
Rig SimpleEditorLinkClick(RaiseClosed& t) {
  auto* c = SimpleLoaded(t);
  ClickedInto(c, QStringLiteral(".ql-editor"), editors::kSimpleFocused);
  realinput::Type(c, QStringLiteral("ab"));
  realinput::Key(c, Qt::Key_A, Qt::ControlModifier, QStringLiteral("a"));
  EXPECT_TRUE(kestova::test::WaitFor(
      [c] {
        return Truth(c, QStringLiteral("(function () { var r = quill.getSelection();"
                                       " return !!r && r.length > 1; })();"));
      }))
      << "the text was never selected";
  c->Toolbar_LinkClick = [&t](bool) { t.Raised(); };
  if (const auto clock = std::dynamic_pointer_cast<fw::FakeClock>(fw::System::SetClock(nullptr))) {
    fw::System::SetClock(clock);
    clock->Advance(5000);
  }
  return {c, ClickedIn(t, c, QStringLiteral(".ql-link"))};
}

// A letter typed moves the caret: the page reports the user's selection.
Rig SimpleEditorSelChange(RaiseClosed& t) {
  auto* c = SimpleLoaded(t);
  ClickedInto(c, QStringLiteral(".ql-editor"), editors::kSimpleFocused);
  // The page reports a key's selection twice (the caret's move, then the
  // text's change): the first raises the handler under test.
  const auto arm = [c, &t] {
    c->SelChange = [&t, first = std::make_shared<bool>(true)] {
      if (!std::exchange(*first, false)) return t.After();
      t.Raised();
    };
  };
  return {c, Armed(arm, Typed(t, c))};
}

// The program's own context menu asked for: a right press in the text.
Rig SimpleEditorContextClick(RaiseClosed& t) {
  auto* c = SimpleLoaded(t);
  c->CustomContextMenu(true);
  std::optional<QPointF> at;
  EXPECT_TRUE(kestova::test::WaitFor(
      [&] {
        return Truth(c, QStringLiteral("window.customContext === true;")) &&
               (at = editors::Middle(c, QStringLiteral(".ql-editor"))).has_value();
      }))
      << "the page shows no text";
  c->ContextClick = [&t](int64_t, int64_t) { t.Raised(); };
  const QPointF p = at.value_or(QPointF(-1, -1));
  return {c, Raising(t, [c, p] {
            QPointer<QWidget> held(c);
            realinput::Move(c, p);
            realinput::Press(c, p, Qt::RightButton);
            if (held) realinput::Release(c, p, Qt::RightButton);
          })};
}

// The wheel turned over the text.
Rig SimpleEditorMouseWheel(RaiseClosed& t) {
  auto* c = SimpleLoaded(t);
  std::optional<QPointF> at;
  EXPECT_TRUE(kestova::test::WaitFor(
      [&] { return (at = editors::Middle(c, QStringLiteral(".ql-editor"))).has_value(); }))
      << "the page shows no text";
  c->MouseWheel = [&t](int64_t, int64_t, int64_t, int64_t) { t.Raised(); };
  const QPointF p = at.value_or(QPointF(-1, -1));
  return {c, Raising(t, [c, p] {
            realinput::Move(c, p);
            realinput::Wheel(c, p, QPoint(0, -120));
          })};
}

// The suggestion list a denotation character typed opens, then Return
// takes its first entry.
Rig SimpleEditorSuggestionTaken(RaiseClosed& t, bool mention) {
  auto* c = Loaded<editors::SimpleEditorHost>(t, [&t, mention](KestovaSimpleEditor* e) {
    e->TextChanged = [&t] { t.After(); };
    e->SelChange = [&t] { t.After(); };
    e->FormatChange = [&t] { t.After(); };
    e->KeyPress = [&t](const QString&, bool, bool, bool, bool) { t.After(); };
    e->MentionAdded = [&t](int64_t, const QString&) { t.After(); };
    e->HashtagAdded = [&t](int64_t, const QString&) { t.After(); };
    if (mention)
      e->AddMention(QStringLiteral("Ann"));
    else
      e->AddHashTag(QStringLiteral("news"));
  });
  EXPECT_TRUE(kestova::test::WaitFor([c] { return c->ReallyReady(); }));
  ClickedInto(c, QStringLiteral(".ql-editor"), editors::kSimpleFocused);
  realinput::Key(c, mention ? Qt::Key_At : Qt::Key_NumberSign, Qt::NoModifier,
                 mention ? QStringLiteral("@") : QStringLiteral("#"));
  EXPECT_TRUE(kestova::test::WaitFor(
      [c] { return Truth(c, QStringLiteral("!!document.querySelector('.ql-mention-list-item');")); }))
      << "the suggestion list never opened";
  if (mention)
    c->MentionAdded = [&t](int64_t, const QString&) { t.Raised(); };
  else
    c->HashtagAdded = [&t](int64_t, const QString&) { t.Raised(); };
  return {c, Typed(t, c, Qt::Key_Return, QStringLiteral("\r"))};
}
Rig SimpleEditorMentionAdded(RaiseClosed& t) { return SimpleEditorSuggestionTaken(t, true); }
Rig SimpleEditorHashtagAdded(RaiseClosed& t) { return SimpleEditorSuggestionTaken(t, false); }

// The program's opening of the window builds the simple editor's page: its
// parts are asked of the program's handlers on the way.
Rig SimpleEditorOpened(RaiseClosed& t, const std::function<void(KestovaSimpleEditor*)>& handler) {
  auto* c = t.Place<Watched<editors::SimpleEditorHost>>(10, 10, 560, 360);
  c->scripted = [&t] { t.After(); };
  c->TextChanged = [&t] { t.After(); };
  c->SelChange = [&t] { t.After(); };
  c->FocusLost = [&t] { t.After(); };
  handler(c);
  t.Follow(c);
  return {c, Raising(t, [&t] { t.OpenWindow(); })};
}
Rig SimpleEditorOpening(RaiseClosed& t) {
  return SimpleEditorOpened(t, [&t](KestovaSimpleEditor* e) { e->Opening = [&t] { t.Raised(); }; });
}
Rig SimpleEditorEditorDefaults(RaiseClosed& t) {
  return SimpleEditorOpened(t, [&t](KestovaSimpleEditor* e) {
    e->EditorDefaults = [&t](QString&, int64_t&, bool&, double&) { t.Raised(); };
  });
}
Rig SimpleEditorFontsImport(RaiseClosed& t) {
  return SimpleEditorOpened(t, [&t](KestovaSimpleEditor* e) {
    e->FontsImport = [&t] {
      t.Raised();
      return QString();
    };
  });
}
Rig SimpleEditorFontsInitialize(RaiseClosed& t) {
  return SimpleEditorOpened(t, [&t](KestovaSimpleEditor* e) {
    e->FontsInitialize = [&t](QStringList&, std::vector<double>&) { t.Raised(); };
  });
}

// ---- KestovaSyntaxEditor -------------------------------------------------------------------------

// A press in the gutter sets a breakpoint; a second press there removes it.
Rig SyntaxEditorBreakpointRemoved(RaiseClosed& t) {
  auto* c = Loaded<KestovaSyntaxEditor>(t, [&t](KestovaSyntaxEditor* e) {
    e->BreakpointAdded = [&t](int64_t) { t.After(); };
    e->SelChange = [&t] { t.After(); };
    e->Change = [&t] { t.After(); };
  });
  c->Text(QStringLiteral("first\nsecond\nthird"));
  EXPECT_TRUE(kestova::test::WaitFor(
      [c] { return Truth(c, QStringLiteral("document.querySelectorAll('.ace_gutter-cell').length >= 3;")); }));
  bool added = false;
  c->BreakpointAdded = [&t, &added](int64_t) {
    added = true;
    t.After();
  };
  std::optional<QPointF> at;
  EXPECT_TRUE(kestova::test::WaitFor(
      [&] { return (at = editors::Middle(c, QStringLiteral(".ace_gutter-cell"), 5)).has_value(); }));
  if (at) PressAt(c, *at);
  EXPECT_TRUE(kestova::test::WaitFor([&added] { return added; })) << "no breakpoint was set";
  c->BreakpointAdded = [&t](int64_t) { t.After(); };
  c->BreakpointRemoved = [&t](int64_t) { t.Raised(); };
  return {c, ClickedIn(t, c, QStringLiteral(".ace_gutter-cell"), 5)};
}

// A block of script whose fold widget in the gutter can be pressed.
Watched<KestovaSyntaxEditor>* FoldingLoaded(RaiseClosed& t) {
  auto* c = Loaded<KestovaSyntaxEditor>(t, [&t](KestovaSyntaxEditor* e) {
    e->FoldAdded = [&t](int64_t, int64_t) { t.After(); };
    e->FoldRemoved = [&t](int64_t, int64_t) { t.After(); };
    e->SelChange = [&t] { t.After(); };
    e->Change = [&t] { t.After(); };
  });
  c->Mode(KestovaSyntaxEditor::Modes::JavaScript);
  c->Text(QStringLiteral("function f() {\n  a();\n  b();\n}\n"));
  EXPECT_TRUE(kestova::test::WaitFor(
      [c] { return editors::Middle(c, QStringLiteral(".ace_fold-widget")).has_value(); }))
      << "the gutter shows no fold widget";
  return c;
}

Rig SyntaxEditorFoldAdded(RaiseClosed& t) {
  auto* c = FoldingLoaded(t);
  c->FoldAdded = [&t](int64_t, int64_t) { t.Raised(); };
  return {c, ClickedIn(t, c, QStringLiteral(".ace_fold-widget"))};
}

// The block folded by a first press; a second press unfolds it.
Rig SyntaxEditorFoldRemoved(RaiseClosed& t) {
  auto* c = FoldingLoaded(t);
  bool folded = false;
  c->FoldAdded = [&t, &folded](int64_t, int64_t) {
    folded = true;
    t.After();
  };
  if (const auto at = editors::Middle(c, QStringLiteral(".ace_fold-widget"))) PressAt(c, *at);
  EXPECT_TRUE(kestova::test::WaitFor([&folded] { return folded; })) << "the block never folded";
  c->FoldAdded = [&t](int64_t, int64_t) { t.After(); };
  c->FoldRemoved = [&t](int64_t, int64_t) { t.Raised(); };
  return {c, ClickedIn(t, c, QStringLiteral(".ace_fold-widget"))};
}

// ---- KestovaWebUIControl -------------------------------------------------------------------------

// A page with one button whose press writes to the page's console.
void ConsoleButtonPage(KestovaWebUIControl* c) {
  c->SetupHTML = [] {
    return QStringLiteral(
        "<button id='send' style='position:absolute;left:20px;top:20px;width:120px;height:40px'"
        " onclick=\"console.log('pressed')\">Send</button>");
  };
}

Rig WebUIControlDebugMessage(RaiseClosed& t) {
  auto* c = Loaded<KestovaWebUIControl>(t, [&t](KestovaWebUIControl* w) {
    ConsoleButtonPage(w);
    w->Resized = [&t] { t.After(); };
  });
  c->DebugMessage = [&t](KestovaWebUIControl::MessageLevels, const QString& message) {
    if (message.contains(QLatin1String("pressed"))) t.Raised();
  };
  return {c, ClickedIn(t, c, QStringLiteral("#send"))};
}

// The program's opening of the window loads the page: its ready handshake
// raises UIReady.
Rig WebUIControlUIReady(RaiseClosed& t) {
  auto* c = t.Place<Watched<KestovaWebUIControl>>(10, 10, 560, 360);
  c->scripted = [&t] { t.After(); };
  editors::ButtonPage(c);
  c->UIReady = [&t] { t.Raised(); };
  c->ControlReady = [&t] { t.After(); };
  c->Resized = [&t] { t.After(); };
  c->FocusLost = [&t] { t.After(); };
  t.Follow(c);
  return {c, Raising(t, [&t] { t.OpenWindow(); })};
}

// The program's opening of the window builds the page: each part of it is
// asked of the program's handler on the way.
Rig WebUIControlSetup(RaiseClosed& t, fw::Event<QString()> KestovaWebUIControl::*event) {
  auto* c = t.Place<Watched<KestovaWebUIControl>>(10, 10, 560, 360);
  c->scripted = [&t] { t.After(); };
  editors::ButtonPage(c);
  const QString page = c->SetupHTML();
  c->*event = [&t, page, event] {
    t.Raised();
    return event == &KestovaWebUIControl::SetupHTML ? page : QString();
  };
  c->ControlReady = [&t] { t.After(); };
  c->Resized = [&t] { t.After(); };
  c->FocusLost = [&t] { t.After(); };
  t.Follow(c);
  return {c, Raising(t, [&t] { t.OpenWindow(); })};
}
Rig WebUIControlSetupHeader(RaiseClosed& t) { return WebUIControlSetup(t, &KestovaWebUIControl::SetupHeader); }
Rig WebUIControlSetupHTML(RaiseClosed& t) { return WebUIControlSetup(t, &KestovaWebUIControl::SetupHTML); }
Rig WebUIControlSetupJavascriptFramework(RaiseClosed& t) {
  return WebUIControlSetup(t, &KestovaWebUIControl::SetupJavascriptFramework);
}

// The program's change of the control's palette: the page follows the new
// appearance.
Rig WebUIControlAppearanceChanged(RaiseClosed& t) {
  auto* c = Loaded<KestovaWebUIControl>(t, [&t](KestovaWebUIControl* w) {
    editors::ButtonPage(w);
    w->Resized = [&t] { t.After(); };
  });
  c->AppearanceChanged = [&t] { t.Raised(); };
  return {c, Raising(t, [c] {
            QPalette dark = c->palette();
            dark.setColor(QPalette::Window, Qt::black);
            dark.setColor(QPalette::WindowText, Qt::white);
            c->setPalette(dark);
          })};
}

// ---- DesktopHTMLViewer ---------------------------------------------------------------------------

Rig HTMLViewerConsoleMessage(RaiseClosed& t) {
  auto* c = editors::ViewerWith(t, QStringLiteral("console.log('pressed'); document.title = 'after';"),
                                [&t](fw::DesktopHTMLViewer* v) {
                                  v->TitleChanged = [&t](const QString&) { t.After(); };
                                });
  c->ConsoleMessage = [&t](int, const QString& message, int, const QString&) {
    if (message == QLatin1String("pressed")) t.Raised();
  };
  return {c, ClickedIn(t, c, QStringLiteral("#go"))};
}

// The page's button calls the program through its bridge.
Rig HTMLViewerJavaScriptRequest(RaiseClosed& t) {
  auto* c = editors::ViewerWith(
      t, QStringLiteral("executeInHost('ask', 'one').then(function (a) { document.title = a; });"),
      [&t](fw::DesktopHTMLViewer* v) { v->TitleChanged = [&t](const QString&) { t.After(); }; });
  c->JavaScriptRequest = [&t](const QString&, const QStringList&, const QString&) {
    t.Raised();
    return QStringLiteral("answered");
  };
  return {c, ClickedIn(t, c, QStringLiteral("#go"))};
}

// A link pressed in the page begins the next document's load.
Rig HTMLViewerDocumentBegin(RaiseClosed& t) {
  auto* c = editors::ViewerWith(t, QStringLiteral("location.href = 'next-page.html';"),
                                [&t](fw::DesktopHTMLViewer* v) {
                                  v->TitleChanged = [&t](const QString&) { t.After(); };
                                  v->CancelLoad = [&t](const QString&) {
                                    t.After();
                                    return false;
                                  };
                                });
  c->DocumentBegin = [&t](const QString&) { t.Raised(); };
  return {c, ClickedIn(t, c, QStringLiteral("#go"))};
}

// The program's load of a second page completes.
Rig HTMLViewerDocumentComplete(RaiseClosed& t) {
  auto* c = editors::ViewerWith(t, QStringLiteral("document.title = 'pressed';"), [&t](fw::DesktopHTMLViewer* v) {
    v->TitleChanged = [&t](const QString&) { t.After(); };
    v->DocumentBegin = [&t](const QString&) { t.After(); };
  });
  c->DocumentComplete = [&t](const QString&) { t.Raised(); };
  return {c, Raising(t, [c] { c->LoadPage(QStringLiteral("<html><body><p>second</p></body></html>")); })};
}

}  // namespace raisesclosed::editortoolbar

namespace raisesclosed {

const Case kEditorToolbarViewLoadCases[] = {
    {"KestovaEditor_SelectionChanged", editortoolbar::EditorSelectionChanged},
    {"KestovaEditor_ViewChanged", editortoolbar::EditorViewChanged},
    {"KestovaEditor_Ready", editortoolbar::EditorReady},
    {"KestovaEditor_CustomButtonPressed", editortoolbar::EditorCustomButtonPressed},
    {"KestovaEditor_CustomMenuSelected", editortoolbar::EditorCustomMenuSelected},
    {"KestovaSimpleEditor_Toolbar_ImageClick", editortoolbar::SimpleEditorImageClick},
    {"KestovaSimpleEditor_Toolbar_VideoClick", editortoolbar::SimpleEditorVideoClick},
    {"KestovaSimpleEditor_Toolbar_InsertTableClick", editortoolbar::SimpleEditorInsertTableClick},
    {"KestovaSimpleEditor_SelChange", editortoolbar::SimpleEditorSelChange},
    {"KestovaSimpleEditor_ContextClick", editortoolbar::SimpleEditorContextClick},
    {"KestovaSimpleEditor_Toolbar_LinkClick", editortoolbar::SimpleEditorLinkClick},
    {"KestovaSimpleEditor_Opening", editortoolbar::SimpleEditorOpening},
    {"KestovaSimpleEditor_EditorDefaults", editortoolbar::SimpleEditorEditorDefaults},
    {"KestovaSimpleEditor_FontsImport", editortoolbar::SimpleEditorFontsImport},
    {"KestovaSimpleEditor_FontsInitialize", editortoolbar::SimpleEditorFontsInitialize},
    {"KestovaSimpleEditor_Toolbar_ColorClick", editortoolbar::SimpleEditorColorClick},
    {"KestovaSimpleEditor_Toolbar_BackgroundClick", editortoolbar::SimpleEditorBackgroundClick},
    {"KestovaSimpleEditor_MouseWheel", editortoolbar::SimpleEditorMouseWheel},
    {"KestovaSimpleEditor_MentionAdded", editortoolbar::SimpleEditorMentionAdded},
    {"KestovaSimpleEditor_HashtagAdded", editortoolbar::SimpleEditorHashtagAdded},
    {"KestovaSyntaxEditor_BreakpointRemoved", editortoolbar::SyntaxEditorBreakpointRemoved},
    {"KestovaSyntaxEditor_FoldAdded", editortoolbar::SyntaxEditorFoldAdded},
    {"KestovaSyntaxEditor_FoldRemoved", editortoolbar::SyntaxEditorFoldRemoved},
    {"KestovaWebUIControl_DebugMessage", editortoolbar::WebUIControlDebugMessage},
    {"KestovaWebUIControl_UIReady", editortoolbar::WebUIControlUIReady},
    {"KestovaWebUIControl_AppearanceChanged", editortoolbar::WebUIControlAppearanceChanged},
    {"KestovaWebUIControl_SetupHeader", editortoolbar::WebUIControlSetupHeader},
    {"KestovaWebUIControl_SetupHTML", editortoolbar::WebUIControlSetupHTML},
    {"KestovaWebUIControl_SetupJavascriptFramework", editortoolbar::WebUIControlSetupJavascriptFramework},
    {"DesktopHTMLViewer_ConsoleMessage", editortoolbar::HTMLViewerConsoleMessage},
    {"DesktopHTMLViewer_JavaScriptRequest", editortoolbar::HTMLViewerJavaScriptRequest},
    {"DesktopHTMLViewer_DocumentBegin", editortoolbar::HTMLViewerDocumentBegin},
    {"DesktopHTMLViewer_DocumentComplete", editortoolbar::HTMLViewerDocumentComplete},
};

INSTANTIATE_TEST_SUITE_P(EditorToolbarViewLoad, RaiseClosed, ::testing::ValuesIn(Rows(kEditorToolbarViewLoadCases)),
                         RowName);

}  // namespace raisesclosed
