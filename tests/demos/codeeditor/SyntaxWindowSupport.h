#pragma once
// The fixture of the code editor window tests: the window opened by pressing
// its card, with answerers for the message box, the launch of files (the
// print page) and the application's quit. Peek opens the editor's inner
// state and lets a test hand it page messages.

#include "demos/codeeditor/CodeEditorDemos.h"
#include "demos/codeeditor/MenuSyntax.h"
#include "controls/listbox/KestovaListbox.h"
#include "demos/codeeditor/wndSyntax.h"
#include "demos/codeeditor/wndSyntaxFolds.h"
#include "framework/io/FolderItem.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopApplication.h"
#include "framework/ui/MessageBox.h"
#include "framework/values/JSONItem.h"
#include "tests/demos/DemoFromMainWindow.h"

#include <QApplication>
#include <QPointer>
#include <QStringList>

namespace syntaxwindowtest {

// The open fold list windows, in the application's order.
inline QList<wndSyntaxFolds*> FoldWindows() {
  QList<wndSyntaxFolds*> found;
  for (fw::DesktopWindow* window : fw::DesktopApplication::Current()->Windows()) {
    if (auto* folds = dynamic_cast<wndSyntaxFolds*>(window)) found << folds;
  }
  return found;
}

// A fold list's rows as "start|end".
inline QStringList FoldRows(KestovaListbox& list) {
  QStringList texts;
  for (int64_t row = 0; row < list.ListCount(); ++row)
    texts << list.Cell(row, 0) + QLatin1Char('|') + list.Cell(row, 1);
  return texts;
}

struct Peek : KestovaSyntaxEditor {
  static QString Content(KestovaSyntaxEditor& e) { return e.*(&Peek::content_); }
  static void Message(KestovaSyntaxEditor& e, const QString& name, const QString& json) {
    (e.*(&Peek::onExecuteEvent))(name, json.isEmpty() ? fw::Ref<fw::JSONItem>() : fw::New<fw::JSONItem>(json));
  }
};

class SyntaxWindow : public demotest::DemoFromMainWindow {
 protected:
  void SetUp() override {
    SetUpWith(CodeEditorDemos::WindowClasses());
    previousBox_ = fw::SetMessageBoxHandler([this](const QString& m) { messages << m; });
    previousLaunch_ = fw::FolderItem::SetLaunchHandler([this](const fw::FolderItem& f) { launched << f.NativePath(); });
    previousQuit_ = fw::DesktopApplication::SetQuitHandler([this](int code) { quits << code; });
    w = OpenFromCard<wndSyntax>(QStringLiteral("SyntaxEditor"));
    ASSERT_NE(w, nullptr);
    w->Show();
    QApplication::setActiveWindow(w);
    editor = w->kseMain();
  }
  void TearDown() override {
    fw::DesktopApplication::SetQuitHandler(std::move(previousQuit_));
    fw::FolderItem::SetLaunchHandler(std::move(previousLaunch_));
    fw::SetMessageBoxHandler(std::move(previousBox_));
    DemoFromMainWindow::TearDown();
  }

  QStringList Log() const { return demotest::RowsAsText(*w->lstLog()); }
  bool Choose(const QString& item) { return w->HandleMenuItem(*w->MenuItem(item)); }

  wndSyntax* w = nullptr;
  QPointer<KestovaSyntaxEditor> editor;
  QStringList messages;
  QStringList launched;
  QList<int> quits;

 private:
  fw::MessageBoxHandler previousBox_;
  fw::FolderItem::LaunchHandler previousLaunch_;
  fw::DesktopApplication::QuitHandler previousQuit_;
};

}  // namespace syntaxwindowtest
