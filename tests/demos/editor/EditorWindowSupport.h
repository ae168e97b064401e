#pragma once
// The fixture of the editor window tests: the window opened by pressing its
// card, every outside request of every page blocked and noted (the web
// font's included), and Peek into the editor's page messages and ready
// report. Record() takes the editor's scripts over so that its questions
// are answered from a table, with the page counted as ready.

#include "controls/listbox/KestovaListbox.h"
#include "demos/editor/EditorDemos.h"
#include "demos/editor/wndEditor.h"
#include "framework/values/JSONItem.h"
#include "framework/web/DesktopHTMLViewer.h"
#include "framework/web/ScriptRecorder.h"
#include "tests/demos/DemoFromMainWindow.h"

#include <QApplication>
#include <QPointer>
#include <QUrl>
#include <ostream>

// Readable failure messages for texts and lists of texts.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace editorwindowtest {

struct Peek : KestovaEditor {
  static void Message(KestovaEditor& e, const QString& name, const QString& json) {
    (e.*(&Peek::onExecuteEvent))(name, fw::New<fw::JSONItem>(json));
  }
  static void Ready(KestovaEditor& e) {
    (e.*(&Peek::onJavaScriptRequest))(QStringLiteral("ready"), {},
                                      QUrl::fromLocalFile(e.PageFile()->NativePath()).toString());
  }
  static fw::Ref<fw::JSONItem> Shortcuts(const KestovaEditor& e) { return (e.*(&Peek::getShortcuts))(); }
  static QString FontTags(const KestovaEditor& e) { return (e.*(&Peek::getFontTags))(); }
  static bool Printing(const KestovaEditor& e) { return (e.*(&Peek::IsPrinting))(); }
};

// The log's rows as "event | parameters", top first.
inline QStringList LogRows(KestovaListbox& log) {
  QStringList rows;
  for (int64_t r = 0; r < log.ListCount(); ++r) rows << log.Cell(r, 0) + QStringLiteral(" | ") + log.Cell(r, 1);
  return rows;
}

class EditorWindow : public demotest::DemoFromMainWindow {
 protected:
  void SetUp() override {
    previousFilter_ = fw::DesktopHTMLViewer::SetRequestFilter([this](const QString& url, const QString&) {
      const QString scheme = QUrl(url).scheme();
      for (const char* local : {"file", "data", "qrc", "blob", "about"})
        if (scheme == QLatin1String(local)) return true;
      blocked << url;
      return false;
    });
    SetUpWith(EditorDemos::WindowClasses());
    w = OpenFromCard<wndEditor>(QStringLiteral("Editor"));
    ASSERT_NE(w, nullptr);
    w->Show();
    QApplication::setActiveWindow(w);
    editor = w->editorDemo();
  }
  void TearDown() override {
    if (editor) editor->Recorder(nullptr);
    DemoFromMainWindow::TearDown();
    fw::DesktopHTMLViewer::SetRequestFilter(std::move(previousFilter_));
  }

  // From now on the editor's scripts are noted, not run, and the page counts
  // as ready.
  void Record() {
    editor->Recorder(&recorder);
    Peek::Ready(*editor);
    recorder.Clear();
  }
  // Answers the history's two questions.
  void AnswerHistory(bool canUndo, bool canRedo) {
    recorder.Clear();
    editor->History()->CanUndo();
    const QString undo = recorder.Texts().value(0);
    editor->History()->CanRedo();
    const QString redo = recorder.Texts().value(1);
    recorder.Answer(undo, fw::Variant(canUndo));
    recorder.Answer(redo, fw::Variant(canRedo));
    recorder.Clear();
  }

  wndEditor* w = nullptr;
  QPointer<KestovaEditor> editor;
  fw::ScriptRecorder recorder;
  QStringList blocked;

 private:
  fw::DesktopHTMLViewer::RequestFilterFunction previousFilter_;
};

}  // namespace editorwindowtest
