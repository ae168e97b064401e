// Read-only means read-only: every input a user can make read-only or
// disabled (the framework's text field and text area, a field label's
// field, the drawn text field, the three web editors), alone on a window
// under the application's menu bar and inside its own demonstration window,
// takes no Cut, Paste, Delete or Undo, typed (Ctrl+X, Ctrl+V, Delete,
// Ctrl+Z) or chosen from the window's Edit menu (Alt+E, then the entry's
// letter): its text stays as it was, and the step Undo was refused is
// still there once the input is editable again. The guards: Copy and Select
// All still act on the read-only input, and the same input editable takes
// all four.
//
// Each case, on the input as its host opened it: the text set by the
// program, one letter typed at its end (a step for Undo), the input made
// read-only as its owner does it (the program, or the window's own check
// box or button), its first word selected by a double click, then the edit.
// Every state set is waited for before the next step: the page loaded, the
// focus taken, the read-only state reached the page, the selection made,
// and (for a web editor) every key and page report handled.

#include "app/shell/MainMenuBar.h"
#include "controls/fieldlabel/KestovaFieldLabel.h"
#include "controls/textfield/KestovaTextField.h"
#include "demos/codeeditor/CodeEditorDemos.h"
#include "demos/codeeditor/wndSyntax.h"
#include "demos/editor/EditorDemos.h"
#include "demos/editor/wndEditor.h"
#include "demos/gradients/GradientDemos.h"
#include "demos/gradients/wndFadePanel.h"
#include "demos/simpleeditor/SimpleEditorDemos.h"
#include "demos/simpleeditor/windowSimpleEditor.h"
#include "demos/textfields/TextFieldDemos.h"
#include "demos/textfields/wndFieldLabel.h"
#include "demos/textfields/wndTextField.h"
#include "demos/utilities/UtilityDemos.h"
#include "demos/utilities/windowUpdater.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopProgressBar.h"
#include "framework/ui/DesktopTabPanel.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/MenuLoan.h"
#include "framework/ui/MessageDialog.h"
#include "webcontrols/editor/KestovaEditor.h"
#include "webcontrols/editor/KestovaEditorHistory.h"
#include "webcontrols/simpleeditor/KestovaSimpleEditor.h"
#include "webcontrols/syntaxeditor/KestovaSyntaxEditor.h"

#include "tests/demos/DemoFromMainWindow.h"
#include "tests/support/MenuBar.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTextEdit>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using kestova::test::WaitFor;

class ReadOnlyEdits;

// The texts of a case: the program's, the letter typed after it, the first
// word of the two together (what the double click selects) and what the
// clipboard holds for Paste. A field that takes digits only has digits.
struct Sample {
  QString initial = QStringLiteral("alpha beta");
  QString typed = QStringLiteral("x");
  QString word = QStringLiteral("alpha");
  QString pasted = QStringLiteral("pasted");
  QString Held() const { return initial + typed; }
};

enum class Edit { Cut, Paste, Delete, Undo, Copy, SelectAll };
enum class Way { Keys, Menu, Button };

// What a case drives: the input as its host opened it.
struct Input {
  QPointer<QWidget> window;  // the shown window the keys and the bar go through
  std::function<QString()> text;
  std::function<QString()> selected;
  std::function<void(const QString&)> setText;  // as the program sets it
  // Read-only (false) or editable (true), as the input's owner makes it;
  // returns once the input is so.
  std::function<bool(bool editable)> editable;
  // A click that gives the input the keys; true once it has them.
  std::function<bool()> focus;
  // A double click on its first word; true once that word is selected.
  std::function<bool()> selectFirstWord;
  // A key typed on the window, in once the input has taken it.
  std::function<bool(int key, Qt::KeyboardModifiers mods, const QString& text)> type;
  // Returns once what the input sent on (a page's reports) was handled;
  // false when it never was.
  std::function<bool()> settle = [] { return true; };
  // Makes the text set by the program no step of the input's history.
  std::function<void()> forgetHistory = [] {};
  // Whether a step typed is in the input's history (a page files it late).
  std::function<bool()> canUndo = [] { return true; };
  // A read-only drawn field never opens its editor: nothing is selected.
  bool selectableReadOnly = true;
  // The window's own button for the edit pressed as a user presses it (its
  // page of the window's panel shown first); false where it has none.
  std::function<bool(Edit edit)> pressButton = [](Edit) { return false; };
};

// ---- Qt's own editors ------------------------------------------------------------------------------------------------

bool TypeOnWindow(QWidget* window, int key, Qt::KeyboardModifiers mods, const QString& text) {
  realinput::Key(window, key, mods, text);
  return true;
}

// The point of the line editor at its text's third character: its first
// word, wherever the field aligns its text.
std::optional<QPointF> LineWordPoint(QLineEdit* line) {
  const int y = line->height() / 2;
  for (int x = 0; x < line->width(); ++x)
    if (line->cursorPositionAt(QPoint(x, y)) == 2) return QPointF(x, y);
  return std::nullopt;
}

// A line editor the window hosts (a field, a field label's field).
void OnLineEditor(Input& in, std::function<QLineEdit*()> line) {
  in.text = [line] { return line() ? line()->text() : QStringLiteral("<gone>"); };
  in.selected = [line] { return line() ? line()->selectedText() : QString(); };
  in.focus = [line] {
    QLineEdit* l = line();
    if (!l || !l->isVisible()) return false;
    realinput::Click(l, {l->width() - 4.0, l->height() / 2.0});
    return WaitFor([l] { return QApplication::focusWidget() == l; });
  };
  in.selectFirstWord = [in, line] {
    QLineEdit* l = line();
    if (!l) return false;
    const auto at = LineWordPoint(l);
    if (!at) return false;
    realinput::DoubleClick(l, *at);
    return WaitFor([in] { return !in.selected().isEmpty(); });
  };
}

// A text area's editor.
void OnAreaEditor(Input& in, std::function<QTextEdit*()> area) {
  in.text = [area] { return area() ? area()->toPlainText() : QStringLiteral("<gone>"); };
  in.selected = [area] { return area() ? area()->textCursor().selectedText() : QString(); };
  in.focus = [area] {
    QTextEdit* a = area();
    if (!a || !a->isVisible()) return false;
    realinput::Click(a->viewport(), {a->viewport()->width() / 2.0, a->viewport()->height() - 6.0});
    return WaitFor([a] { return QApplication::focusWidget() == a; });
  };
  in.selectFirstWord = [in, area] {
    QTextEdit* a = area();
    if (!a) return false;
    QTextCursor at(a->document());
    at.setPosition(2);
    realinput::DoubleClick(a->viewport(), QRectF(a->cursorRect(at)).center());
    return WaitFor([in] { return !in.selected().isEmpty(); });
  };
}

// The line editor a field hosts (its own child; the editor's hidden face is
// the editor's).
QLineEdit* LineOf(fw::DesktopUIControl* c) {
  return c ? c->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}
QTextEdit* AreaOf(fw::DesktopUIControl* c) { return c ? c->findChild<QTextEdit*>() : nullptr; }

Input FieldInput(QWidget* window, fw::DesktopTextField* field) {
  Input in;
  in.window = window;
  QPointer<fw::DesktopTextField> f(field);
  OnLineEditor(in, [f] { return LineOf(f); });
  in.setText = [f](const QString& t) { f->Text(t); };
  in.editable = [f](bool on) {
    f->ReadOnly(!on);
    return f->ReadOnly() == !on;
  };
  in.type = [window](int k, Qt::KeyboardModifiers m, const QString& t) { return TypeOnWindow(window, k, m, t); };
  return in;
}

Input AreaInput(QWidget* window, fw::DesktopTextArea* area) {
  Input in;
  in.window = window;
  QPointer<fw::DesktopTextArea> a(area);
  OnAreaEditor(in, [a] { return AreaOf(a); });
  in.setText = [a](const QString& t) { a->Text(t); };
  in.editable = [a](bool on) {
    a->ReadOnly(!on);
    return a->ReadOnly() == !on;
  };
  in.type = [window](int k, Qt::KeyboardModifiers m, const QString& t) { return TypeOnWindow(window, k, m, t); };
  return in;
}

// A field label's field, made read-only by the label's Enabled: by the
// program, or (in its window) by the window's Enabled box.
Input FieldLabelInput(QWidget* window, KestovaFieldLabel* label, fw::DesktopCheckBox* enabledBox = nullptr) {
  Input in;
  in.window = window;
  QPointer<KestovaFieldLabel> l(label);
  auto field = [l]() -> fw::DesktopTextControl* { return l ? dynamic_cast<fw::DesktopTextControl*>(l->Field()) : nullptr; };
  OnLineEditor(in, [field] { return LineOf(field()); });
  in.setText = [l](const QString& t) { l->Text(t); };
  QPointer<fw::DesktopCheckBox> box(enabledBox);
  in.editable = [l, field, box](bool on) {
    if (!box) {
      l->Enabled(on);
    } else {
      // The box starts unticked beside an enabled label: a first tick
      // enables it, a second click disables it.
      for (int clicks = 0; clicks < 3 && (field()->ReadOnly() != !on || box->Value() != on); ++clicks)
        realinput::Click(box, {8, box->Height() / 2.0});
    }
    return WaitFor([field, on] { return field() && field()->ReadOnly() == !on; });
  };
  in.type = [window](int k, Qt::KeyboardModifiers m, const QString& t) { return TypeOnWindow(window, k, m, t); };
  return in;
}

// The drawn field: its editor opens over it while it has the focus, and
// never while it is read-only.
Input DrawnFieldInput(QWidget* window, KestovaTextField* drawn) {
  Input in;
  in.window = window;
  QPointer<KestovaTextField> d(drawn);
  auto line = [d]() -> QLineEdit* {
    fw::DesktopTextControl* input = d ? d->InputControl() : nullptr;
    return input && input->Visible() ? LineOf(input) : nullptr;
  };
  OnLineEditor(in, line);
  in.text = [d] { return d ? d->Text() : QStringLiteral("<gone>"); };
  in.selected = [line] { return line() ? line()->selectedText() : QString(); };
  in.focus = [d, line] {
    realinput::Click(d, {d->Width() / 2.0, d->Height() / 2.0});
    // Read-only, the field opens no editor for the click and keeps the
    // focus it had (its canvas's, as the program made it read-only).
    if (d->ReadOnly()) return !line() && QApplication::focusWidget() == d.data();
    return WaitFor([line] { return line() && QApplication::focusWidget() == line(); });
  };
  in.setText = [d](const QString& t) { d->Text(t); };
  in.editable = [d](bool on) {
    d->ReadOnly(!on);
    return d->ReadOnly() == !on;
  };
  in.type = [window](int k, Qt::KeyboardModifiers m, const QString& t) { return TypeOnWindow(window, k, m, t); };
  in.selectableReadOnly = false;
  return in;
}

// ---- The web editors ---------------------------------------------------------------------------------------------------

enum class Web { Code, Simple, Rich };

// The page's reports reach the control in order: a mark sent after them
// tells they were handled once the control hears of it. The mark comes as
// a console line (the code editor, which keeps its page's console to
// itself, hears it as a report it cannot read), which the control hands to
// DebugMessage.
class Marks {
 public:
  void Follow(KestovaWebUIControl* control) {
    control->DebugMessage.AddHandler([this](KestovaWebUIControl::MessageLevels, const QString& message) {
      const qsizetype at = message.indexOf(kPrefix);
      if (at >= 0) heard_ << message.mid(at, message.indexOf(QLatin1Char('"'), at) - at);
    });
  }
  // Sends a mark once the page's own timers of the last edit are through
  // (the simple editor reports a key 50 ms after it, a change 100 ms
  // after), and waits until the control heard it.
  bool After(KestovaWebUIControl* control, Web kind) {
    const QString mark = kPrefix + QString::number(++count_);
    const char* report = kind == Web::Code ? "cursorpos" : "consolelog";
    control->ExecuteJavaScript(
        QStringLiteral("setTimeout(function () { triggerServerEvent('%1', ['%2']); }, 300);").arg(report, mark));
    return WaitFor([&] { return heard_.contains(mark); });
  }

 private:
  static inline const QString kPrefix = QStringLiteral("kestovaReadOnlyMark");
  QStringList heard_;
  int count_ = 0;
};

struct WebScripts {
  const char* text;
  const char* selected;
  const char* area;      // an expression: the element the user types into
  const char* focused;   // true while the editor has the page's keys
  const char* readOnly;  // true while the page's editor is read-only or disabled
  const char* canUndo;
};

WebScripts ScriptsOf(Web kind) {
  switch (kind) {
    case Web::Code:
      return {"window.editor.getValue();", "window.editor.getSelectedText();",
              "document.querySelector('#editor .ace_content')", "window.editor.isFocused();",
              "window.editor.getReadOnly();", "window.editor.getSession().getUndoManager().hasUndo();"};
    case Web::Simple:
      return {"quill.getText().replace(/\\n$/, '').replace(/\\u00a0/g, ' ');", "window.getSelection().toString();",
              "document.querySelector('.ql-editor')", "document.hasFocus() && (!quill.isEnabled() || quill.hasFocus());",
              "!quill.isEnabled();", "quill.history.stack.undo.length > 0;"};
    case Web::Rich:
      break;
  }
  // A no-break space (the browser writes one where a cut leaves a space
  // at a line's start) reads as the space it shows.
  return {"editor.core.context.element.wysiwyg.textContent.replace(/\\u00a0/g, ' ');",
          "window.getSelection().toString();",
          "editor.core.context.element.wysiwyg",
          "document.hasFocus() && (editor.core.isDisabled || "
          "document.activeElement === editor.core.context.element.wysiwyg);",
          "!!(editor.core.isReadOnly || editor.core.isDisabled);", "editor.core.history.getCurrentIndex() > 0;"};
}

// The web editor's input. `editable` is its owner's way to make it so.
Input WebInput(QWidget* window, KestovaWebUIControl* control, Web kind, std::shared_ptr<Marks> marks,
               std::function<void(bool)> owner) {
  Input in;
  in.window = window;
  QPointer<KestovaWebUIControl> c(control);
  marks->Follow(control);
  const WebScripts s = ScriptsOf(kind);
  auto eval = [c](const QString& script) {
    return c ? c->ExecuteJavaScriptSyncValue(script, kestova::test::TestWaitMilliseconds()) : fw::Variant();
  };
  auto truth = [eval](const QString& script) { return fw::DesktopHTMLViewer::PageBoolean(eval(script)); };
  in.text = [eval, s] { return eval(QString::fromLatin1(s.text)).ToString(); };
  in.selected = [eval, s] { return eval(QString::fromLatin1(s.selected)).ToString(); };
  in.setText = [c, kind, eval, s](const QString& t) {
    if (kind == Web::Code) static_cast<KestovaSyntaxEditor*>(c.data())->Text(t);
    else if (kind == Web::Simple) static_cast<KestovaSimpleEditor*>(c.data())->HTML(QStringLiteral("<p>%1</p>").arg(t));
    else static_cast<KestovaEditor*>(c.data())->HTML(QStringLiteral("<p>%1</p>").arg(t));
    WaitFor([&] { return eval(QString::fromLatin1(s.text)).ToString() == t; });
  };
  in.forgetHistory = [c, kind] {
    if (kind == Web::Code) static_cast<KestovaSyntaxEditor*>(c.data())->ClearHistory();
    else if (kind == Web::Simple) static_cast<KestovaSimpleEditor*>(c.data())->ClearUndoHistory();
    else static_cast<KestovaEditor*>(c.data())->History()->Reset();
  };
  in.canUndo = [truth, s] { return truth(QString::fromLatin1(s.canUndo)); };
  in.editable = [owner, truth, s](bool on) {
    owner(on);
    return WaitFor([&] { return truth(QString::fromLatin1(s.readOnly)) == !on; });
  };
  // Where on the view the element of `script` lies, from its point at the
  // given fractions of its box.
  auto pointOf = [eval](const QString& script) -> std::optional<QPointF> {
    const QStringList at = eval(script).ToString().split(QLatin1Char(','));
    if (at.size() != 2) return std::nullopt;
    return QPointF(at[0].toDouble(), at[1].toDouble());
  };
  const QString area = QString::fromLatin1(s.area);
  in.focus = [c, truth, pointOf, area, s] {
    // Below the first line, inside the area.
    const auto at = pointOf(QStringLiteral("(function () { var b = (%1).getBoundingClientRect();"
                                           " return (b.left + b.width / 2) + ',' + (b.top + Math.min(40, b.height - 4)); })();")
                                .arg(area));
    if (!at) return false;
    realinput::Click(c, *at);
    // The keys reach the page through the view's own child, or through the
    // view itself where it holds the focus.
    return WaitFor([&] {
      if (!c) return false;
      QWidget* f = c->window()->focusWidget();
      return ((f && c->isAncestorOf(f)) || QApplication::focusWidget() == c.data()) &&
             truth(QString::fromLatin1(s.focused));
    });
  };
  in.selectFirstWord = [c, kind, pointOf, area, in] {
    // The middle of the word's third character.
    const QString script =
        kind == Web::Code
            ? QStringLiteral("(function () { var r = window.editor.renderer, p = r.textToScreenCoordinates(0, 2);"
                             " return (p.pageX + 2) + ',' + (p.pageY + r.lineHeight / 2); })();")
            : QStringLiteral("(function () { var w = document.createTreeWalker(%1, NodeFilter.SHOW_TEXT), t = w.nextNode();"
                             " if (!t) return ''; var r = document.createRange(); r.setStart(t, 2); r.setEnd(t, 3);"
                             " var b = r.getBoundingClientRect(); return (b.left + b.width / 2) + ',' + (b.top + b.height / 2); })();")
                  .arg(area);
    const auto at = pointOf(script);
    if (!at) return false;
    realinput::DoubleClick(c, *at);
    return WaitFor([&] { return !in.selected().isEmpty(); });
  };
  // Keys counted as the page's document hears their release.
  eval(QStringLiteral("if (window.kestovaKeysUp === undefined) { window.kestovaKeysUp = 0;"
                      " document.addEventListener('keyup', function () { ++window.kestovaKeysUp; }, true); } true;"));
  in.type = [window, eval](int key, Qt::KeyboardModifiers mods, const QString& text) {
    const int64_t before = eval(QStringLiteral("window.kestovaKeysUp;")).IntegerValue();
    realinput::Key(window, key, mods, text);
    return WaitFor([&] { return eval(QStringLiteral("window.kestovaKeysUp;")).IntegerValue() > before; });
  };
  in.settle = [c, marks, kind] { return marks->After(c, kind); };
  return in;
}

// ---- The hosts ---------------------------------------------------------------------------------------------------------

struct Host {
  const char* name;
  // Opens the input, alone or in its window; an input with no window when
  // that failed.
  std::function<Input(ReadOnlyEdits&)> open;
  Sample sample = {};
  // The Simple Editor window's own Edit menu offers Undo only while its
  // editor has a step to undo, whoever holds the keys.
  bool menuOffersUndo = true;
  // The edits the window's own buttons ask of the input.
  std::vector<Edit> buttons = {};
};

const char* NameOf(Edit e) {
  switch (e) {
    case Edit::Cut: return "Cut";
    case Edit::Paste: return "Paste";
    case Edit::Delete: return "Delete";
    case Edit::Undo: return "Undo";
    case Edit::Copy: return "Copy";
    case Edit::SelectAll: break;
  }
  return "SelectAll";
}

// The entry of the Edit menu, and the keys that ask for the same.
const char* EntryOf(Edit e) { return e == Edit::SelectAll ? "Select All" : NameOf(e); }
struct Keys {
  int key;
  Qt::KeyboardModifiers mods;
  const char* text;
};
Keys KeysOf(Edit e) {
  switch (e) {
    case Edit::Cut: return {Qt::Key_X, Qt::ControlModifier, "\x18"};
    case Edit::Paste: return {Qt::Key_V, Qt::ControlModifier, "\x16"};
    case Edit::Delete: return {Qt::Key_Delete, Qt::NoModifier, "\x7f"};
    case Edit::Undo: return {Qt::Key_Z, Qt::ControlModifier, "\x1a"};
    case Edit::Copy: return {Qt::Key_C, Qt::ControlModifier, "\x03"};
    case Edit::SelectAll: break;
  }
  return {Qt::Key_A, Qt::ControlModifier, "\x01"};
}

struct Case {
  Host host;
  Edit edit;
  Way way;
  bool readOnly;
  friend void PrintTo(const Case& c, std::ostream* os) {
    *os << c.host.name << (c.readOnly ? " read-only " : " editable ") << NameOf(c.edit)
        << (c.way == Way::Keys ? " by the keys" : c.way == Way::Menu ? " by the menu" : " by the window's button");
  }
};

class ReadOnlyEdits : public demotest::DemoFromMainWindow, public ::testing::WithParamInterface<Case> {
 public:
  using ControlTest::Add;

  template <typename W>
  W* OpenWindow(const char* product) {
    W* w = OpenFromCard<W>(QString::fromLatin1(product));
    if (!w) return nullptr;
    // A window with a menu bar of its own keeps it; the others have the
    // application's, as the program gives every document window.
    if (!w->MenuBar()) w->MenuBar(MainMenuBar::Instance());
    w->Show();
    QApplication::setActiveWindow(w);
    return WaitFor([w] { return w->isActiveWindow(); }) ? w : nullptr;
  }
  std::shared_ptr<Marks> marks = std::make_shared<Marks>();

 protected:
  void SetUp() override {
    demotest::WindowClassList classes;
    for (const auto& list : {GradientDemos::WindowClasses(), UtilityDemos::WindowClasses(),
                             SimpleEditorDemos::WindowClasses(), TextFieldDemos::WindowClasses(),
                             EditorDemos::WindowClasses(), CodeEditorDemos::WindowClasses()})
      classes.insert(classes.end(), list.begin(), list.end());
    SetUpWith(classes);
    previousClipboard_ = QGuiApplication::clipboard()->text();
    // A page's alert (the rich-text editor's Copy reports its end so) is
    // answered as a user dismisses it.
    previousDialog_ = fw::MessageDialog::SetAnswerer([](const fw::MessageDialog& d) { return &d.ActionButton(); });
  }
  void TearDown() override {
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    QGuiApplication::clipboard()->setText(previousClipboard_);
    fw::MessageDialog::SetAnswerer(std::move(previousDialog_));
    DemoFromMainWindow::TearDown();
    marks.reset();
  }

 private:
  QString previousClipboard_;
  fw::MessageDialog::AnswerFunction previousDialog_;
};

// ---- Alone -------------------------------------------------------------------------------------------------------------

template <typename T>
T* Alone(ReadOnlyEdits& t, int width, int height) {
  auto* control = t.Add<T>(20, 20, width, height);
  t.OpenAlone();
  return control;
}

Input AloneField(ReadOnlyEdits& t) {
  auto* field = Alone<fw::DesktopTextField>(t, 240, 24);
  return FieldInput(field->window(), field);
}

Input AloneArea(ReadOnlyEdits& t) {
  auto* area = Alone<fw::DesktopTextArea>(t, 240, 100);
  return AreaInput(area->window(), area);
}

Input AloneFieldLabel(ReadOnlyEdits& t) {
  auto* label = t.Add<KestovaFieldLabel>(20, 20, 300, 24);
  auto* field = new fw::DesktopTextField;
  label->AddControl(field);
  label->Opening = [label, field] { label->Field(field); };
  t.OpenAlone();
  WaitFor([field] { return field->isVisible(); });
  return FieldLabelInput(label->window(), label);
}

Input AloneDrawnField(ReadOnlyEdits& t) {
  auto* drawn = Alone<KestovaTextField>(t, 240, 32);
  return DrawnFieldInput(drawn->window(), drawn);
}

template <typename T>
Input AloneWeb(ReadOnlyEdits& t, Web kind, std::function<void(T*, bool)> owner) {
  auto* control = Alone<T>(t, 600, 400);
  if (!WaitFor([control] { return control->isReady(); })) return {};
  return WebInput(control->window(), control, kind, t.marks, [control, owner](bool on) { owner(control, on); });
}

// The rich-text editor, its Edit items on its page as a program registers
// them (its windows do); read-only, or disabled (no text of a disabled one
// can be selected: the editor's style sheet leaves none selectable).
Input AloneRichEditor(ReadOnlyEdits& t, bool disabled) {
  auto* editor = t.Add<KestovaEditor>(20, 20, 600, 400);
  editor->AddEditMenuHandlers();
  t.OpenAlone();
  if (!WaitFor([editor] { return editor->isReady(); })) return {};
  Input in = WebInput(editor->window(), editor, Web::Rich, t.marks, [editor, disabled](bool on) {
    if (disabled) editor->Enabled(on);
    else editor->ReadOnly(!on);
  });
  in.selectableReadOnly = !disabled;
  return in;
}

// ---- In their windows --------------------------------------------------------------------------------------------------

Input FadePanelWindow(ReadOnlyEdits& t) {
  auto* w = t.OpenWindow<wndFadePanel>("FadePanel");
  return w ? FieldInput(w, w->fldRotation()) : Input{};
}

Input UpdaterWindow(ReadOnlyEdits& t) {
  auto* w = t.OpenWindow<windowUpdater>("Updater");
  return w ? AreaInput(w, w->TextArea1()) : Input{};
}

Input SimpleEditorSizeField(ReadOnlyEdits& t) {
  auto* w = t.OpenWindow<windowSimpleEditor>("SimpleEditor");
  if (!w) return {};
  // The Formatting page.
  w->TabPanel1()->SelectedPanelIndex(3);
  fw::DesktopTextField* size = w->txtSize();
  if (!WaitFor([size] { return size->isVisible(); })) return {};
  return FieldInput(w, size);
}

Input FieldLabelWindow(ReadOnlyEdits& t) {
  auto* w = t.OpenWindow<wndFieldLabel>("FieldLabel");
  return w ? FieldLabelInput(w, w->ktfDemo(), w->chkEnabled()) : Input{};
}

Input TextFieldWindow(ReadOnlyEdits& t) {
  auto* w = t.OpenWindow<wndTextField>("TextField");
  return w ? DrawnFieldInput(w, w->bordered(0)) : Input{};
}

// A window's button on a page of its panel: the page shown, then the
// button pressed as a user presses it.
bool PressOnPage(fw::DesktopTabPanel* panel, int page, fw::DesktopButton* button) {
  if (!panel || !button) return false;
  panel->SelectedPanelIndex(page);
  if (!WaitFor([button] { return button->isVisible(); }) || !button->Enabled()) return false;
  realinput::Click(button, {button->Width() / 2.0, button->Height() / 2.0});
  return true;
}

// The rich-text editor in its window, made read-only or disabled by the
// sidebar's box.
Input EditorWindow(ReadOnlyEdits& t, bool byReadOnly) {
  auto* w = t.OpenWindow<wndEditor>("Editor");
  if (!w) return {};
  KestovaEditor* editor = w->editorDemo();
  if (!WaitFor([editor] { return editor->isReady(); })) return {};
  QPointer<fw::DesktopCheckBox> box = byReadOnly ? w->basicsReadOnly() : w->basicsEnabled();
  QPointer<wndEditor> window(w);
  Input in = WebInput(w, editor, Web::Rich, t.marks, [box, byReadOnly, window](bool on) {
    if (box->Value() == (byReadOnly ? !on : on)) return;
    // The box is on the Basics page.
    window->sidebar()->SelectedPanelIndex(0);
    WaitFor([&] { return box->isVisible(); });
    realinput::Click(box, {8, box->Height() / 2.0});
  });
  in.selectableReadOnly = byReadOnly;
  // The Editing page's Actions and History buttons.
  in.pressButton = [window](Edit edit) {
    if (!window) return false;
    fw::DesktopButton* button = nullptr;
    switch (edit) {
      case Edit::Cut: button = window->actionsCut(); break;
      case Edit::Paste: button = window->actionsPaste(); break;
      case Edit::Delete: button = window->actionsDelete(); break;
      case Edit::Undo: button = window->historyUndo(); break;
      default: break;
    }
    return PressOnPage(window->sidebar(), 1, button);
  };
  return in;
}

Input SimpleEditorWindow(ReadOnlyEdits& t) {
  auto* w = t.OpenWindow<windowSimpleEditor>("SimpleEditor");
  if (!w) return {};
  KestovaSimpleEditor* editor = w->kwhMain();
  if (!WaitFor([editor] { return editor->isReady(); })) return {};
  QPointer<fw::DesktopButton> toggle = demotest::ControlOf<fw::DesktopButton>(w, QStringLiteral("btnToggleEnabled"));
  QPointer<KestovaSimpleEditor> e(editor);
  QPointer<windowSimpleEditor> window(w);
  Input in = WebInput(w, editor, Web::Simple, t.marks, [toggle, e, window](bool on) {
    if (e->Enabled() == on) return;
    // The button is on the Basics page.
    window->TabPanel1()->SelectedPanelIndex(0);
    WaitFor([&] { return toggle->isVisible(); });
    realinput::Click(toggle, {toggle->Width() / 2.0, toggle->Height() / 2.0});
  });
  // The Editing page's buttons.
  in.pressButton = [window](Edit edit) {
    if (!window) return false;
    const char* name = edit == Edit::Cut      ? "btnCut"
                       : edit == Edit::Paste  ? "btnPaste"
                       : edit == Edit::Delete ? "btnDelete"
                       : edit == Edit::Undo   ? "btnUndo"
                                                    : nullptr;
    if (!name) return false;
    return PressOnPage(window->TabPanel1(), 2,
                       demotest::ControlOf<fw::DesktopButton>(window.data(), QString::fromLatin1(name)));
  };
  return in;
}

Input SyntaxWindow(ReadOnlyEdits& t) {
  auto* w = t.OpenWindow<wndSyntax>("SyntaxEditor");
  if (!w) return {};
  KestovaSyntaxEditor* editor = w->kseMain();
  if (!WaitFor([editor] { return editor->isReady(); })) return {};
  QPointer<fw::DesktopCheckBox> box = w->chkEnabled();
  QPointer<wndSyntax> window(w);
  Input in = WebInput(w, editor, Web::Code, t.marks, [box, window](bool on) {
    if (box->Value() == on) return;
    // The box is on the General page.
    window->TabPanel1()->SelectedPanelIndex(0);
    WaitFor([&] { return box->isVisible(); });
    realinput::Click(box, {8, box->Height() / 2.0});
  });
  // The Selection page's Undo button.
  in.pressButton = [window](Edit edit) {
    return window && edit == Edit::Undo && PressOnPage(window->TabPanel1(), 1, window->btnUndo());
  };
  return in;
}

// ---- The table -------------------------------------------------------------------------------------------------------

TEST_P(ReadOnlyEdits, TheTextStaysWhileReadOnly) {
  const Case& c = GetParam();
  const Sample& s = c.host.sample;
  Input in = c.host.open(*this);
  ASSERT_TRUE(in.window) << "the input opened";

  // The program's text, and one letter typed after it while editable.
  ASSERT_TRUE(in.editable(true)) << "the input never became editable";
  in.setText(s.initial);
  ASSERT_EQ(in.text(), s.initial);
  in.forgetHistory();
  ASSERT_TRUE(in.focus()) << "the input never took the keys";
  ASSERT_TRUE(in.type(Qt::Key_End, Qt::NoModifier, QString()));
  ASSERT_TRUE(in.type(s.typed.at(0).unicode() >= 'a' ? Qt::Key_A + (s.typed.at(0).unicode() - 'a')
                                                     : Qt::Key_0 + (s.typed.at(0).unicode() - '0'),
                      Qt::NoModifier, s.typed));
  ASSERT_TRUE(WaitFor([&] { return in.text() == s.Held(); })) << in.text().toStdString();
  ASSERT_TRUE(WaitFor([&] { return in.canUndo(); })) << "the typed letter never reached the history";
  // The focus stays where the letter went: the page's report of the edit
  // alone lets the Edit menu's Undo take it back.
  ASSERT_TRUE(in.settle());
  if (c.readOnly) {
    ASSERT_TRUE(in.editable(false)) << "the input never became read-only";
  }
  ASSERT_TRUE(in.focus()) << "the input never took the keys again";
  const bool selects = !c.readOnly || in.selectableReadOnly;
  if (selects) {
    ASSERT_TRUE(in.selectFirstWord()) << "nothing selected in \"" << in.text().toStdString() << "\"";
    ASSERT_EQ(in.selected(), s.word);
  }
  ASSERT_TRUE(in.settle());
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->setText(s.pasted);

  if (c.way == Way::Keys) {
    const Keys k = KeysOf(c.edit);
    ASSERT_TRUE(in.type(k.key, k.mods, QString::fromLatin1(k.text))) << "the key never reached the input";
  } else if (c.way == Way::Button) {
    ASSERT_TRUE(in.pressButton(c.edit)) << "the window's button was not pressed";
  } else {
    ASSERT_EQ(menubar::Take(in.window, menubar::Way::AltLetterThenEntry, QStringLiteral("Edit"),
                            QString::fromLatin1(EntryOf(c.edit))),
              "");
  }
  ASSERT_TRUE(in.settle()) << "the input's reports never came through";

  const QString held = s.Held();
  const QString rest = held.mid(s.word.size());
  if (c.readOnly) {
    EXPECT_EQ(in.text(), held);
    if (c.edit == Edit::Copy) {
      const QString copied = selects ? s.word : s.pasted;
      EXPECT_TRUE(WaitFor([&] { return clipboard->text() == copied; })) << clipboard->text().toStdString();
    } else if (c.edit == Edit::SelectAll && selects) {
      EXPECT_TRUE(WaitFor([&] { return in.selected().contains(held); })) << in.selected().toStdString();
    } else if (c.edit == Edit::Undo) {
      // The refused step is still there: editable again, one Ctrl+Z takes
      // the letter back.
      ASSERT_TRUE(in.editable(true));
      ASSERT_TRUE(in.focus());
      const Keys undo = KeysOf(Edit::Undo);
      ASSERT_TRUE(in.type(undo.key, undo.mods, QString::fromLatin1(undo.text)));
      ASSERT_TRUE(in.settle());
      EXPECT_TRUE(WaitFor([&] { return in.text() == s.initial; })) << in.text().toStdString();
    }
    return;
  }
  // The spaces round what went are the editor's: a browser deletes the
  // space after a word selected by a double click with it.
  const auto holds = [&](const QString& want) {
    return WaitFor([&] { return in.text().simplified() == want.simplified(); });
  };
  switch (c.edit) {
    case Edit::Cut:
      EXPECT_TRUE(holds(rest)) << in.text().toStdString();
      EXPECT_TRUE(WaitFor([&] { return clipboard->text() == s.word; })) << clipboard->text().toStdString();
      break;
    case Edit::Paste:
      EXPECT_TRUE(holds(s.pasted + rest)) << in.text().toStdString();
      break;
    case Edit::Delete:
      EXPECT_TRUE(holds(rest)) << in.text().toStdString();
      break;
    case Edit::Undo:
      EXPECT_TRUE(holds(s.initial)) << in.text().toStdString();
      break;
    case Edit::Copy:
    case Edit::SelectAll:
      break;
  }
}

std::vector<Host> Hosts() {
  // Digits only: the Simple Editor window's size field types no letter.
  const Sample digits{QStringLiteral("12"), QStringLiteral("3"), QStringLiteral("123"), QStringLiteral("4")};
  return {
      {"Field", AloneField},
      {"Area", AloneArea},
      {"FieldLabel", AloneFieldLabel},
      {"DrawnField", AloneDrawnField},
      {"CodeEditor",
       [](ReadOnlyEdits& t) {
         return AloneWeb<KestovaSyntaxEditor>(t, Web::Code, [](KestovaSyntaxEditor* e, bool on) { e->Enabled(on); });
       }},
      {"SimpleEditor",
       [](ReadOnlyEdits& t) {
         return AloneWeb<KestovaSimpleEditor>(t, Web::Simple, [](KestovaSimpleEditor* e, bool on) { e->Enabled(on); });
       }},
      {"RichEditorReadOnly", [](ReadOnlyEdits& t) { return AloneRichEditor(t, false); }},
      {"RichEditorDisabled", [](ReadOnlyEdits& t) { return AloneRichEditor(t, true); }},
      {"FadePanelWindowRotation", FadePanelWindow},
      {"UpdaterWindowSampleFeed", UpdaterWindow},
      {"SimpleEditorWindowSizeField", SimpleEditorSizeField, digits, false},
      {"FieldLabelWindow", FieldLabelWindow},
      {"TextFieldWindow", TextFieldWindow},
      {"CodeEditorWindow", SyntaxWindow, {}, true, {Edit::Undo}},
      {"SimpleEditorWindow", SimpleEditorWindow, {}, true, {Edit::Cut, Edit::Paste, Edit::Delete, Edit::Undo}},
      {"RichEditorWindowReadOnly", [](ReadOnlyEdits& t) { return EditorWindow(t, true); }, {}, true,
       {Edit::Cut, Edit::Paste, Edit::Delete, Edit::Undo}},
      {"RichEditorWindowDisabled", [](ReadOnlyEdits& t) { return EditorWindow(t, false); }, {}, true,
       {Edit::Cut, Edit::Paste, Edit::Delete, Edit::Undo}},
  };
}

std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (const Host& host : Hosts()) {
    for (Way way : {Way::Keys, Way::Menu})
      for (bool readOnly : {true, false})
        for (Edit edit : {Edit::Cut, Edit::Paste, Edit::Delete, Edit::Undo, Edit::Copy, Edit::SelectAll}) {
          // The guards of the editable input are its edits.
          if (!readOnly && (edit == Edit::Copy || edit == Edit::SelectAll)) continue;
          if (edit == Edit::Undo && way == Way::Menu && !host.menuOffersUndo) continue;
          cases.push_back({host, edit, way, readOnly});
        }
    for (bool readOnly : {true, false})
      for (Edit edit : host.buttons) cases.push_back({host, edit, Way::Button, readOnly});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Inputs, ReadOnlyEdits, ::testing::ValuesIn(Cases()), [](const auto& info) {
  const Case& c = info.param;
  return std::string(c.host.name) + "_" + (c.readOnly ? "ReadOnly" : "Editable") + "_" + NameOf(c.edit) +
         (c.way == Way::Keys ? "ByKeys" : c.way == Way::Menu ? "ByMenu" : "ByWindowButton");
});

}  // namespace
