#pragma once
// What the code editor tests share: an editor that opens its inner state to
// the tests and notes every page message it receives, a recorded editor
// whose scripts a recorder takes instead of a page, and where the page
// draws a row's end.

#include "framework/io/FolderItem.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/values/JSONItem.h"
#include "framework/web/ScriptRecorder.h"
#include "webcontrols/syntaxeditor/KestovaSyntaxEditor.h"

#include <QApplication>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& list, std::ostream* os) {
  *os << '{';
  for (qsizetype i = 0; i < list.size(); ++i) *os << (i ? ", " : "") << '"' << list[i].toStdString() << '"';
  *os << '}';
}

class TestEditor : public KestovaSyntaxEditor {
 public:
  TestEditor() {
    DebugMessage.AddHandler(
        [this](MessageLevels level, const QString& message) { debugMessages.emplace_back(int(level), message); });
  }
  using KestovaSyntaxEditor::annotations_;
  using KestovaSyntaxEditor::AnnotationsToString;
  using KestovaSyntaxEditor::breakpoints_;
  using KestovaSyntaxEditor::dragTimer_;
  using KestovaSyntaxEditor::focusOnSearch_;
  using KestovaSyntaxEditor::hasFocus_;
  using KestovaSyntaxEditor::isCheckingFold_;
  using KestovaSyntaxEditor::lines_;
  using KestovaSyntaxEditor::loadingFile_;
  using KestovaSyntaxEditor::canRedo_;
  using KestovaSyntaxEditor::canUndo_;
  using KestovaSyntaxEditor::content_;
  using KestovaSyntaxEditor::currentColumn_;
  using KestovaSyntaxEditor::currentLine_;
  using KestovaSyntaxEditor::isDirty_;
  using KestovaSyntaxEditor::selLength_;
  using KestovaSyntaxEditor::selStart_;
  using KestovaSyntaxEditor::selText_;
  using KestovaSyntaxEditor::onSetupHeader;
  using KestovaSyntaxEditor::onSetupHTML;
  using KestovaSyntaxEditor::onSetupJavascriptFramework;

  void Ready() { KestovaSyntaxEditor::onControlReady(); }
  // Whether the view itself holds the application's keyboard focus (when it
  // arrives it gives the page's last focused element the focus again).
  bool ViewFocused() const {
    const QWidget* focused = QApplication::focusWidget();
    return focused && (focused == this || isAncestorOf(focused));
  }
  // The framework's focus notifications, as the view gets them.
  void FrameworkFocus(bool received) {
    if (received)
      onFocusReceived();
    else
      onFocusLost();
  }
  bool Key(const QString& key) { return onKeyDown(key); }
  void Message(const QString& name, const QString& json) {
    onExecuteEvent(name, json.isEmpty() ? fw::Ref<fw::JSONItem>() : fw::New<fw::JSONItem>(json));
  }

  // The page messages so far ("name content"), the fixture's marks left out.
  QStringList Messages() const {
    QStringList list;
    for (const auto& [name, content] : messages)
      if (!name.startsWith(QLatin1String("kestova-test-mark-"))) list << name + QLatin1Char(' ') + content;
    return list;
  }
  QStringList Named(const QString& name) const {
    QStringList list;
    for (const auto& [n, content] : messages)
      if (n == name) list << content;
    return list;
  }
  void ClearMessages() { messages.clear(); }

  // Every script the editor sent, in order, whether it ran at once or
  // waited for the page (the buffer's own run at ready left out).
  QStringList Sent() const { return sent; }
  QStringList TakeSent() { return std::exchange(sent, {}); }

  std::vector<std::pair<QString, QString>> messages;
  std::vector<std::pair<int, QString>> debugMessages;
  QStringList sent;

  using KestovaSyntaxEditor::ExecuteJS;
  void ExecuteJS(const QString& script, bool force) override {
    if (!force) sent << script;
    KestovaSyntaxEditor::ExecuteJS(script, force);
  }

 protected:
  // The fixture waits for ControlReady and listens for its marks on
  // ExecuteEvent; page errors reach it too, so they fail the test.
  void onControlReady() override {
    KestovaSyntaxEditor::onControlReady();
    KestovaWebUIControl::onControlReady();
  }
  void onExecuteEvent(const QString& name, const fw::Ref<fw::JSONItem>& content) override {
    messages.emplace_back(name, content ? content->ToString() : QStringLiteral("null"));
    KestovaSyntaxEditor::onExecuteEvent(name, content);
    KestovaWebUIControl::onExecuteEvent(name, content);
  }
  void onDebugMessage(MessageLevels level, const QString& message) override {
    KestovaWebUIControl::onDebugMessage(level, message);
  }
};

// An editor whose scripts a recorder takes instead of a page; its page
// never reports ready by itself.
struct RecordedEditor {
  RecordedEditor() {
    window = std::make_unique<fw::DesktopWindow>();
    editor = new TestEditor;
    editor->Recorder(&recorder);
    window->AddControl(editor);
  }
  ~RecordedEditor() { window.reset(); }
  // The texts sent since the last call.
  QStringList Take() {
    const QStringList texts = recorder.Texts();
    recorder.Clear();
    return texts;
  }
  // The page side of the ready handshake: isReady, then the editor's own
  // ready handling.
  void Ready() {
    editor->isReady(true);
    editor->Ready();
  }

  fw::ScriptRecorder recorder;
  std::unique_ptr<fw::DesktopWindow> window;
  TestEditor* editor = nullptr;
};

// A point of the editor's view a little past the end of the row's text, in
// the middle of its line, as the page draws it now; `text` runs a script in
// the page and answers its result as text. None when the page answers no
// place.
template <typename Text>
std::optional<QPointF> PastTheEndOf(int row, Text&& text) {
  const QStringList at =
      text(QStringLiteral("(function() { var s = window.editor.session;"
                          " var c = window.editor.renderer.textToScreenCoordinates(%1, s.getLine(%1).length);"
                          " return [c.pageX, c.pageY, window.editor.renderer.lineHeight].join(','); })();")
               .arg(row))
          .split(QLatin1Char(','));
  if (at.size() != 3) return std::nullopt;
  return QPointF(at[0].toDouble() + 12, at[1].toDouble() + at[2].toDouble() / 2);
}
