#pragma once
// The fixture of the kanban window tests: the window opened by pressing its
// card, on a fake clock at 2024-05-17 09:05:07 local time, with the shared
// random generator seeded by the test. Peek sends the board page messages
// and marks its page ready; the recorder keeps the scripts sent after that.

#include "demos/webboards/WebBoardDemos.h"
#include "demos/webboards/wndKanban.h"
#include "framework/core/Barrier.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/values/JSONItem.h"
#include "framework/values/Random.h"
#include "framework/web/ScriptRecorder.h"
#include "tests/demos/DemoFromMainWindow.h"
#include "tests/support/FakeClock.h"
#include "tests/support/LocalZone.h"
#include "webcontrols/kanban/KestovaKanbanColumn.h"
#include "webcontrols/kanban/KestovaKanbanItem.h"

#include <QApplication>
#include <QPointer>
#include <QUrl>

namespace kanbanwindowtest {

struct Peek : KestovaKanban {
  static void Message(KestovaKanban& board, const QString& name, const QStringList& values) {
    auto content = fw::New<fw::JSONItem>(QStringLiteral("[]"));
    for (const QString& v : values) content->Add(fw::Variant(v));
    fw::Barrier::Guard([&] { (board.*(&Peek::onExecuteEvent))(name, content); });
  }
  static QString DefaultBlocks() { return darkThemeBlock() + lightThemeBlock(); }
  static void Ready(KestovaKanban& board) {
    (board.*(&Peek::onJavaScriptRequest))(QStringLiteral("ready"), {},
                                          QUrl::fromLocalFile(board.PageFile()->NativePath()).toString());
  }
};

class KanbanWindow : public demotest::DemoFromMainWindow {
 protected:
  virtual uint64_t Seed() const { return 20240517; }

  void SetUp() override {
    clock.Clock().UnixNanoseconds(kestova::test::LocalNanoseconds(2024, 5, 17, 9, 5, 7));
    SetUpWith(WebBoardDemos::WindowClasses());
    Main();
    // The board draws its card counts when the card's press opens the window.
    fw::Random::Shared()->Seed(Seed());
    w = OpenFromCard<wndKanban>(QStringLiteral("Kanban"));
    ASSERT_NE(w, nullptr);
    w->Show();
    QApplication::setActiveWindow(w);
    board = w->kkbDemo();
    log = demotest::ControlOf<fw::DesktopListBox>(w, QStringLiteral("lstEvents"));
  }
  void TearDown() override {
    if (board) board->Recorder(nullptr);
    DemoFromMainWindow::TearDown();
  }

  // Scripts from now on go to the recorder, none reaching the page; the page
  // counts as ready, so nothing waits in the buffer.
  void Record() {
    board->Recorder(&recorder);
    Peek::Ready(*board);
    recorder.Clear();
  }
  void Message(const QString& name, const QStringList& values) { Peek::Message(*board, name, values); }
  KestovaKanban::ColumnRef Column(int index) const { return board->Column(index); }
  QStringList Rows() const { return demotest::RowsAsText(*log); }

  kestova::test::FakeClockScope clock;
  wndKanban* w = nullptr;
  QPointer<KestovaKanban> board;
  fw::DesktopListBox* log = nullptr;
  fw::ScriptRecorder recorder;
};

}  // namespace kanbanwindowtest
