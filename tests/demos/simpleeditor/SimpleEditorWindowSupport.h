#pragma once
// The fixture of the simple editor window tests: the window opened by
// pressing its card, on a fake tick clock, with answerers for the message
// box, the Yes/No dialog and pop-up menus, and a stand-in for the system's
// browser. Record() sends the editor's scripts to a recorder and marks its
// page ready without a page; Peek opens the editor's inner state.

#include "demos/simpleeditor/SimpleEditorDemos.h"
#include "demos/simpleeditor/windowSimpleEditor.h"
#include "demos/simpleeditor/windowSimpleEditorPreview.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/MessageBox.h"
#include "framework/ui/MessageDialog.h"
#include "framework/web/ScriptRecorder.h"
#include "tests/demos/DemoFromMainWindow.h"
#include "tests/support/FakeClock.h"
#include "webcontrols/syntaxeditor/KestovaSyntaxEditor.h"

#include <QApplication>
#include <QDesktopServices>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <functional>
#include <vector>

namespace simpleeditorwindowtest {

class BrowserStandIn : public QObject {
  Q_OBJECT
 public:
  QStringList opened;
 public slots:
  void open(const QUrl& url) { opened << url.toString(); }
};

// The editor's protected state, read through member pointers.
struct Peek : KestovaSimpleEditor {
  static QString FontFace(KestovaSimpleEditor& e) { return e.*(&Peek::defaultFontFace_); }
  static int64_t FontSize(KestovaSimpleEditor& e) { return e.*(&Peek::defaultFontSize_); }
  static bool Nesting(KestovaSimpleEditor& e) { return e.*(&Peek::defaultNesting_); }
  static double LineHeight(KestovaSimpleEditor& e) { return e.*(&Peek::defaultLineHeight_); }
  static std::vector<double> LineHeights(KestovaSimpleEditor& e) { return e.*(&Peek::allowedLineHeights_); }
  static QStringList Hashtags(KestovaSimpleEditor& e) { return e.*(&Peek::hashValues_); }
  static QStringList Mentions(KestovaSimpleEditor& e) { return e.*(&Peek::mentionValues_); }
  static int64_t& SelStartField(KestovaSimpleEditor& e) { return e.*(&Peek::selStart_); }
  static int64_t& SelLengthField(KestovaSimpleEditor& e) { return e.*(&Peek::selLength_); }
  static void Message(KestovaSimpleEditor& e, const QString& name, const QString& json) {
    (e.*(&Peek::onExecuteEvent))(name, fw::New<fw::JSONItem>(json));
  }
  // The ready handshake of either web control of the window (the code editor's too).
  static void Ready(KestovaWebUIControl& e) { Request(e, QStringLiteral("ready"), {QStringLiteral("true")}); }
  // A request of the control's own page, as its bridge delivers it.
  static void Request(KestovaWebUIControl& e, const QString& method, const QStringList& parameters) {
    (e.*(&Peek::onJavaScriptRequest))(method, parameters, QUrl::fromLocalFile(e.PageFile()->NativePath()).toString());
  }
};

class SimpleEditorWindow : public demotest::DemoFromMainWindow {
 protected:
  void SetUp() override {
    SetUpWith(SimpleEditorDemos::WindowClasses());
    previousBox_ = fw::SetMessageBoxHandler([this](const QString& m) { messages << m; });
    previousDialog_ = fw::MessageDialog::SetAnswerer([this](const fw::MessageDialog& d) {
      dialogs << d.Title() + QLatin1Char('|') + d.Message() + QLatin1Char('|') + d.ActionButton().Caption() +
                     QLatin1Char('|') + d.CancelButton().Caption();
      icons.push_back(d.IconType());
      return answerYes ? &d.ActionButton() : &d.CancelButton();
    });
    fw::DesktopMenuItem::SetPopUpHook([this](fw::DesktopMenuItem& menu, int x, int y) {
      QStringList texts;
      for (int i = 0; i < menu.Count(); ++i) texts << menu.MenuAt(i)->Text();
      popUps << QStringLiteral("%1,%2 ").arg(x).arg(y) + texts.join(QLatin1Char('|'));
      return menu.Count() > 0 ? menu.MenuAt(0) : fw::Ref<fw::DesktopMenuItem>();
    });
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &browser, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
    w = OpenFromCard<windowSimpleEditor>(QStringLiteral("SimpleEditor"));
    ASSERT_NE(w, nullptr);
    editor = w->kwhMain();
    // Before the page can answer its ready script: no handshake follows.
    if (recordEditor_) {
      editor->Recorder(&recorder);
      w->kseHTML()->Recorder(&sourceRecorder);
    }
    w->Show();
    QApplication::setActiveWindow(w);
  }
  void TearDown() override {
    if (editor) editor->Recorder(nullptr);
    if (w) w->kseHTML()->Recorder(nullptr);
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    fw::DesktopMenuItem::SetPopUpHook(nullptr);
    fw::MessageDialog::SetAnswerer(std::move(previousDialog_));
    fw::SetMessageBoxHandler(std::move(previousBox_));
    for (auto& p : Previews())
      if (p) p->Close();
    DemoFromMainWindow::TearDown();
  }

  // The page counts as ready (the start-up script then runs into the
  // recorder) and as having reported its end; the scripts sent so far are
  // dropped.
  void Record() {
    Peek::Ready(*editor);
    Peek::Message(*editor, QStringLiteral("isReallyReady"), QStringLiteral("[]"));
    recorder.Clear();
  }
  QStringList Take() {
    const QStringList texts = recorder.Texts();
    recorder.Clear();
    return texts;
  }
  // The preview windows open now, oldest first.
  static std::vector<QPointer<windowSimpleEditorPreview>> Previews() {
    std::vector<QPointer<windowSimpleEditorPreview>> found;
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* p = dynamic_cast<windowSimpleEditorPreview*>(top)) found.emplace_back(p);
    return found;
  }
  // The log as "name|message" rows, newest first.
  QStringList LogRows() const {
    return demotest::RowsAsText(*w->lstEvents()).replaceInStrings(QStringLiteral("\t"), QStringLiteral("|"));
  }

  void NoRecording() { recordEditor_ = false; }

  // Past the editor's debounce windows, whose stamps start at 0.
  kestova::test::FakeClockScope clock{10'000'000.0};
  windowSimpleEditor* w = nullptr;
  QPointer<KestovaSimpleEditor> editor;
  fw::ScriptRecorder recorder;
  fw::ScriptRecorder sourceRecorder;
  QStringList messages;
  QStringList dialogs;
  std::vector<fw::MessageDialog::IconTypes> icons;  // one per dialog, in order
  QStringList popUps;
  bool answerYes = true;
  BrowserStandIn browser;

 private:
  bool recordEditor_ = true;
  fw::MessageBoxHandler previousBox_;
  fw::MessageDialog::AnswerFunction previousDialog_;
};

}  // namespace simpleeditorwindowtest
