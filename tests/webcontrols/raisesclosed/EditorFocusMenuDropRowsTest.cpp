// Rows of the simple editor, the code editor, the page-hosting base
// and the HTML viewer: the focus coming and going, a format applied, the Edit
// menu's commands chosen from the window's menu bar, drops from outside the
// view, and the program's print. Each page loads once in the shown window
// (EditorPages.h); real presses, keys and the drag events a platform sends to
// the window then begin the event, or the program's own call where no input
// does.

#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/ui/Printing.h"
#include "framework/web/DesktopHTMLViewer.h"
#include "webcontrols/base/KestovaWebUIControl.h"
#include "webcontrols/simpleeditor/KestovaSimpleEditor.h"
#include "webcontrols/syntaxeditor/KestovaSyntaxEditor.h"

#include "tests/support/Drops.h"
#include "tests/support/RaiseClosed.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"
#include "tests/webcontrols/raisesclosed/EditorPages.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace raisesclosed::editorfocus {

using editors::ClickedInto;
using editors::FocusedPage;
using editors::Loaded;
using editors::Raising;
using editors::Truth;
using editors::Watched;

// The simple editor, telling when its page has its document and what the
// page last reported of the selection's format.
class SimpleHost : public KestovaSimpleEditor {
 public:
  bool ReallyReady() const { return isReallyReady_; }
  bool BoldReported() const { return selBold_; }
};

// The simple editor with its document in and its page's other reports
// followed, and a text field beside it that takes the focus from it.
struct SimpleWithField {
  Watched<SimpleHost>* editor = nullptr;
  fw::DesktopTextField* field = nullptr;
};

SimpleWithField SimpleLoaded(RaiseClosed& t, const std::function<void(SimpleHost*)>& handlers = {}) {
  SimpleWithField r;
  r.field = t.Place<fw::DesktopTextField>(10, 400, 200, 24);
  r.editor = Loaded<SimpleHost>(t, [&t, &handlers](SimpleHost* e) {
    e->TextChanged = [&t] { t.After(); };
    e->SelChange = [&t] { t.After(); };
    e->FormatChange = [&t] { t.After(); };
    e->FocusReceived = [&t] { t.After(); };
    e->KeyPress = [&t](const QString&, bool, bool, bool, bool) { t.After(); };
    if (handlers) handlers(e);
  });
  EXPECT_TRUE(kestova::test::WaitFor([c = r.editor] { return c->ReallyReady(); }));
  return r;
}

// A click on the text field, and its focus there.
void ClickedOnField(fw::DesktopTextField* field) {
  PressAt(field, QPointF(20, 12));
  EXPECT_TRUE(kestova::test::WaitFor([field] { return field->hasFocus(); }))
      << "the click gave the field no focus";
}

// The field focused first, then a click into the editor's text.
Rig SimpleEditorFocusReceived(RaiseClosed& t) {
  const SimpleWithField r = SimpleLoaded(t);
  ClickedOnField(r.field);
  const std::optional<QPointF> at = editors::Middle(r.editor, QStringLiteral(".ql-editor"));
  EXPECT_TRUE(at.has_value()) << "the page shows no text";
  // The question takes the focus and its answer gives it back, which the
  // page reports as a second focus: the first report asks.
  r.editor->FocusReceived = [&t] { FirstAsks(t); };
  return {r.editor, Raising(t, ClickAt(r.editor, at.value_or(QPointF(-1, -1))))};
}

// The editor focused by a click into its text, then a click on the field.
// The page's own blur reports the loss a second time: the first asks.
Rig SimpleEditorFocusLost(RaiseClosed& t) {
  const SimpleWithField r = SimpleLoaded(t);
  ClickedInto(r.editor, QStringLiteral(".ql-editor"), editors::kSimpleFocused);
  r.editor->FocusLost = [&t] { FirstAsks(t); };
  return {r.editor, Raising(t, ClickAt(r.field, QPointF(20, 12)))};
}

// Text typed and selected whole, then Ctrl+B: the page reports the bold
// format, which differs from the last report.
Rig SimpleEditorFormatChange(RaiseClosed& t) {
  const SimpleWithField r = SimpleLoaded(t);
  auto* c = r.editor;
  ClickedInto(c, QStringLiteral(".ql-editor"), editors::kSimpleFocused);
  realinput::Type(c, QStringLiteral("ab"));
  realinput::Key(c, Qt::Key_A, Qt::ControlModifier, QStringLiteral("a"));
  EXPECT_TRUE(kestova::test::WaitFor(
      [c] {
        return Truth(c, QStringLiteral("(function () { var r = quill.getSelection();"
                                       " return !!r && r.length > 1; })();"));
      }))
      << "the text was never selected";
  // Reports of the selection's plain format may still be on their way: the
  // bold one asks.
  c->FormatChange = [&t, c] { c->BoldReported() ? FirstAsks(t) : t.After(); };
  return {c, Raising(t, [c] { realinput::Key(c, Qt::Key_B, Qt::ControlModifier, QStringLiteral("b")); })};
}

// The page's script asks the control to preview a link (no page of the
// control sends it by itself: the program's own script does): True keeps
// the address from the system's browser.
Rig SimpleEditorLinkPreview(RaiseClosed& t) {
  const SimpleWithField r = SimpleLoaded(t);
  auto* c = r.editor;
  c->LinkPreview = [&t](const QString&) {
    t.Raised();
    return true;
  };
  return {c, Raising(t, [c] {
            c->ExecuteJavaScript(QStringLiteral("triggerServerEvent('linkPreview', ['https://example.com/a.html']);"));
          })};
}

// The window's Edit menu, its entries named as the editor's commands.
void EditMenu(fw::DesktopWindow* w) {
  auto bar = fw::New<fw::DesktopMenuBar>();
  auto edit = fw::New<fw::DesktopMenuItem>(QStringLiteral("&Edit"));
  const std::pair<const char*, const char*> entries[] = {
      {"EditUndo", "&Undo"},   {"EditRedo", "&Redo"},   {"EditCut", "Cu&t"},           {"EditCopy", "&Copy"},
      {"EditPaste", "&Paste"}, {"EditClear", "&Delete"}, {"EditSelectAll", "Select &All"}};
  for (const auto& [name, text] : entries) {
    auto item = fw::New<fw::DesktopMenuItem>(QString::fromLatin1(text));
    item->Name(QString::fromLatin1(name));
    edit->AddMenu(item);
  }
  bar->AddMenu(edit);
  w->MenuBar(bar);
}

// The editor focused with text in it, then the window's Edit menu opened
// by Alt+E and the entry chosen by its letter: the focused editor's command
// raises its event; its handler leaves the command to the editor.
Rig SimpleEditorMenu(RaiseClosed& t, fw::Event<bool()> KestovaSimpleEditor::*event, int key, const QString& letter) {
  fw::DesktopWindow* w = nullptr;
  const SimpleWithField r = SimpleLoaded(t, [&w](SimpleHost* e) {
    w = dynamic_cast<fw::DesktopWindow*>(e->window());
    EXPECT_NE(w, nullptr);
    if (w) EditMenu(w);
  });
  auto* c = r.editor;
  ClickedInto(c, QStringLiteral(".ql-editor"), editors::kSimpleFocused);
  // The click puts the caret where the page's text lets it, which may still
  // be loading its first text: the letters are found wherever they came in.
  realinput::Type(c, QStringLiteral("ab"));
  EXPECT_TRUE(kestova::test::WaitFor([c] { return Truth(c, QStringLiteral("quill.getText().indexOf('ab') >= 0;")); }))
      << "the text never came in";
  c->*event = [&t] {
    t.Raised();
    return false;
  };
  return {c, Raising(t, [w, key, letter] {
            QPointer<fw::DesktopWindow> held(w);
            EXPECT_TRUE(kestova::test::WaitFor(
                [w] { return QGuiApplication::focusWindow() == w->windowHandle(); }));
            realinput::Chord(w, Qt::Key_Alt, Qt::Key_E, QStringLiteral("e"));
            EXPECT_TRUE(kestova::test::WaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }))
                << "the Edit menu opens";
            if (held) realinput::Key(held, key, Qt::NoModifier, letter);
            if (held && QApplication::activePopupWidget()) QApplication::activePopupWidget()->close();
          })};
}

Rig SimpleEditorMenuUndo(RaiseClosed& t) {
  return SimpleEditorMenu(t, &KestovaSimpleEditor::MenuUndo, Qt::Key_U, QStringLiteral("u"));
}
Rig SimpleEditorMenuRedo(RaiseClosed& t) {
  return SimpleEditorMenu(t, &KestovaSimpleEditor::MenuRedo, Qt::Key_R, QStringLiteral("r"));
}
Rig SimpleEditorMenuCut(RaiseClosed& t) {
  return SimpleEditorMenu(t, &KestovaSimpleEditor::MenuCut, Qt::Key_T, QStringLiteral("t"));
}
Rig SimpleEditorMenuCopy(RaiseClosed& t) {
  return SimpleEditorMenu(t, &KestovaSimpleEditor::MenuCopy, Qt::Key_C, QStringLiteral("c"));
}
Rig SimpleEditorMenuPaste(RaiseClosed& t) {
  return SimpleEditorMenu(t, &KestovaSimpleEditor::MenuPaste, Qt::Key_P, QStringLiteral("p"));
}
Rig SimpleEditorMenuClear(RaiseClosed& t) {
  return SimpleEditorMenu(t, &KestovaSimpleEditor::MenuClear, Qt::Key_D, QStringLiteral("d"));
}
Rig SimpleEditorMenuSelectAll(RaiseClosed& t) {
  return SimpleEditorMenu(t, &KestovaSimpleEditor::MenuSelectAll, Qt::Key_A, QStringLiteral("a"));
}

// The program's opening of the window builds the page's head: the font list
// is asked of FontsInitialize; with the window closed meanwhile the head is
// built no further (no FontsImport, no Opening, no page script).
Rig SimpleEditorFontsInitializeThenNothing(RaiseClosed& t) {
  auto* c = t.Place<Watched<SimpleHost>>(10, 10, 560, 360);
  c->scripted = [&t] { t.After(); };
  c->FontsInitialize = [&t](QStringList&, std::vector<double>&) { t.Raised(); };
  c->FontsImport = [&t] {
    t.After();
    return QString();
  };
  c->Opening = [&t] { t.After(); };
  c->TextChanged = [&t] { t.After(); };
  c->SelChange = [&t] { t.After(); };
  c->FocusLost = [&t] { t.After(); };
  t.Follow(c);
  return {c, Raising(t, [&t] { t.OpenWindow(); })};
}

// ---- Drops from outside the view -----------------------------------------------------------------

// A folder of the row's own, gone with the row's timers.
class RowFolder : public QObject {
 public:
  explicit RowFolder(QObject* parent) : QObject(parent) {}
  QTemporaryDir dir;
};

// A text file written into the row's folder; its path.
QString RowFile(RaiseClosed& t, const QString& name, const QByteArray& contents) {
  auto* folder = new RowFolder(t.timers);
  const QString path = folder->dir.filePath(name);
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(contents);
  return path;
}

// The drag entering the view at p and moving over it, then dropped there,
// as the platform sends them to the view's window; the data lives with the
// row's timers.
std::function<void()> DroppedAt(RaiseClosed& t, QWidget* c, QPointF p, QMimeData* data) {
  data->setParent(t.timers);
  return [c, p, data] {
    QPointer<QWidget> held(c);
    const QPoint at = p.toPoint();
    testdrop::Enter(c, *data, at);
    if (held) testdrop::Move(c, *data, at + QPoint(2, 2));
    if (held) testdrop::Move(c, *data, at + QPoint(4, 4));
    if (!held) return;
    QPoint to = at + QPoint(4, 4);
    QObject* receiver = testdrop::Receiver(c, to);
    QDropEvent drop(QPointF(to), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(receiver, &drop);
  };
}

Watched<KestovaSyntaxEditor>* SyntaxLoaded(RaiseClosed& t) {
  auto* c = Loaded<KestovaSyntaxEditor>(t, [&t](KestovaSyntaxEditor* e) {
    e->Change = [&t] { t.After(); };
    e->SelChange = [&t] { t.After(); };
    // A message the editor could not read is reported here: none after a close.
    e->DebugMessage = [&t](KestovaWebUIControl::MessageLevels, const QString&) { t.After(); };
  });
  c->Text(QStringLiteral("first\nsecond"));
  // The page takes drops once the program allowed them (the setter sends
  // the page its flag; nothing else does).
  c->FileDropAllowed(true);
  EXPECT_TRUE(kestova::test::WaitFor([c] { return Truth(c, QStringLiteral("window.allowFileDrop === true;")); }))
      << "the page takes no drops";
  return c;
}

// A file dragged from the desktop onto the code editor: its page reads it
// and reports its name and text.
Rig SyntaxEditorFileDropped(RaiseClosed& t) {
  auto* c = SyntaxLoaded(t);
  const QString path = RowFile(t, QStringLiteral("dropped.txt"), "dropped text\n");
  c->FileDropped = [&t](const QString&, const QString&) { t.Raised(); };
  return {c, Raising(t, DroppedAt(t, c, QPointF(200, 120), testdrop::Files({path}).release()))};
}

// Text dragged from another program onto the code editor: the handler
// lets the editor insert it.
Rig SyntaxEditorTextDropped(RaiseClosed& t) {
  auto* c = SyntaxLoaded(t);
  auto* data = new QMimeData;
  data->setText(QStringLiteral("dropped"));
  c->TextDropped = [&t](const QString&) {
    t.Raised();
    return true;
  };
  return {c, Raising(t, DroppedAt(t, c, QPointF(200, 120), data))};
}

// A file dragged from the desktop onto a page that takes no drops: the page
// goes to the file, which the control reports as dropped.
Rig WebUIControlFileDropped(RaiseClosed& t) {
  auto* c = Loaded<KestovaWebUIControl>(t, [&t](KestovaWebUIControl* w) {
    editors::ButtonPage(w);
    w->Resized = [&t] { t.After(); };
    w->ExecuteEvent = [&t](const QString&, const fw::Ref<fw::JSONItem>&) { t.After(); };
  });
  EXPECT_TRUE(kestova::test::WaitFor([c] { return editors::Middle(c, QStringLiteral("#send")).has_value(); }));
  const QString path = RowFile(t, QStringLiteral("dropped.txt"), "dropped text\n");
  c->FileDropped = [&t](const QString&) { t.Raised(); };
  return {c, Raising(t, DroppedAt(t, c, QPointF(300, 200), testdrop::Files({path}).release()))};
}

// A file dragged from the desktop onto the viewer's page: the viewer is
// asked whether to load the file's address; the handler keeps the page.
Rig HTMLViewerCancelLoadByADrop(RaiseClosed& t) {
  auto* c = editors::ViewerWith(t, QStringLiteral("document.title = 'pressed';"), [&t](fw::DesktopHTMLViewer* v) {
    v->TitleChanged = [&t](const QString&) { t.After(); };
    v->DocumentBegin = [&t](const QString&) { t.After(); };
    v->NewWindow = [&t](const QString&) -> fw::DesktopHTMLViewer* {
      t.After();
      return nullptr;
    };
  });
  const QString path = RowFile(t, QStringLiteral("dropped.txt"), "dropped text\n");
  const QString address = QUrl::fromLocalFile(path).toString();
  c->CancelLoad = [&t, address](const QString& url) {
    url == address ? t.Raised() : t.After();
    return true;
  };
  return {c, Raising(t, DroppedAt(t, c, QPointF(300, 200), testdrop::Files({path}).release()))};
}

// ---- DesktopHTMLViewer printing ------------------------------------------------------------------

// The print dialog answered with a file of the row's folder (or none), and
// the previous answer back once the row is over.
class PrintAnswer : public QObject {
 public:
  PrintAnswer(QObject* parent, const QString& file) : QObject(parent) {
    const QString path = dir.filePath(file);
    previous_ = fw::PrinterSetup::DialogAnswerer().Replace([path] { return fw::New<fw::FolderItem>(path); });
  }
  ~PrintAnswer() override { fw::PrinterSetup::DialogAnswerer().Replace(previous_); }

 private:
  QTemporaryDir dir;
  fw::Answerer<fw::PrinterSetup::DialogAnswer>::Function previous_;
};

// The program's Print of its page through the print dialog, answered with a
// file: the page prints as PDF into the row's folder, or (error) into a
// folder that is not there, where the print fails.
Rig HTMLViewerPrinted(RaiseClosed& t, bool error) {
  auto* c = editors::ViewerWith(t, QStringLiteral("document.title = 'pressed';"), [&t](fw::DesktopHTMLViewer* v) {
    v->TitleChanged = [&t](const QString&) { t.After(); };
  });
  new PrintAnswer(t.timers, error ? QStringLiteral("missing/folder/printed.pdf") : QStringLiteral("printed.pdf"));
  c->PrintComplete = [&t, error] { error ? t.After() : t.Raised(); };
  c->PrintError = [&t, error](const QString&) { error ? t.Raised() : t.After(); };
  return {c, [&t, c] {
            c->Print(true);
            // The engine prints the page as pictures, a while on a busy machine.
            EXPECT_TRUE(kestova::test::WaitFor([&t] { return t.asked > 0; })) << "the print never ended";
          }};
}
Rig HTMLViewerPrintComplete(RaiseClosed& t) { return HTMLViewerPrinted(t, false); }
Rig HTMLViewerPrintError(RaiseClosed& t) { return HTMLViewerPrinted(t, true); }

}  // namespace raisesclosed::editorfocus

namespace raisesclosed {

const Case kEditorFocusMenuDropCases[] = {
    {"KestovaSimpleEditor_FocusReceived", editorfocus::SimpleEditorFocusReceived},
    {"KestovaSimpleEditor_FocusLost", editorfocus::SimpleEditorFocusLost},
    {"KestovaSimpleEditor_FormatChange", editorfocus::SimpleEditorFormatChange},
    {"KestovaSimpleEditor_LinkPreview", editorfocus::SimpleEditorLinkPreview},
    {"KestovaSimpleEditor_MenuUndo", editorfocus::SimpleEditorMenuUndo},
    {"KestovaSimpleEditor_MenuRedo", editorfocus::SimpleEditorMenuRedo},
    {"KestovaSimpleEditor_MenuCut", editorfocus::SimpleEditorMenuCut},
    {"KestovaSimpleEditor_MenuCopy", editorfocus::SimpleEditorMenuCopy},
    {"KestovaSimpleEditor_MenuPaste", editorfocus::SimpleEditorMenuPaste},
    {"KestovaSimpleEditor_MenuClear", editorfocus::SimpleEditorMenuClear},
    {"KestovaSimpleEditor_MenuSelectAll", editorfocus::SimpleEditorMenuSelectAll},
    {"KestovaSimpleEditor_FontsInitialize_ThenNothing", editorfocus::SimpleEditorFontsInitializeThenNothing},
    {"KestovaSyntaxEditor_FileDropped", editorfocus::SyntaxEditorFileDropped},
    {"KestovaSyntaxEditor_TextDropped", editorfocus::SyntaxEditorTextDropped},
    {"KestovaWebUIControl_FileDropped", editorfocus::WebUIControlFileDropped},
    {"DesktopHTMLViewer_CancelLoad_ByADrop", editorfocus::HTMLViewerCancelLoadByADrop},
    {"DesktopHTMLViewer_PrintComplete", editorfocus::HTMLViewerPrintComplete},
    {"DesktopHTMLViewer_PrintError", editorfocus::HTMLViewerPrintError},
};

INSTANTIATE_TEST_SUITE_P(EditorFocusMenuDrop, RaiseClosed, ::testing::ValuesIn(Rows(kEditorFocusMenuDropCases)),
                         RowName);

}  // namespace raisesclosed
