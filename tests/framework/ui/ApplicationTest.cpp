// The application object: start-up order, quitting before and inside the
// event loop, unhandled exceptions from timers, and the demo window.

#include "UiTestHelpers.h"

#include "framework/core/Exceptions.h"
#include "framework/core/Timer.h"
#include "framework/ui/DesktopApplication.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopWindow.h"
#include "tests/support/FakeClock.h"

#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QWindow>

using namespace fw;
using uitest::CaughtExceptions;
using uitest::WindowTest;

using Application = WindowTest;

// Drives the application object and its windows inside a Qt application that is already running,
// so start-up, quitting, exceptions, menu choices and modal shows can all be tested in one
// process. Run raises Opening, calls the late start-up it was given and then loops until Quit;
// tests log these steps or act from timers that fire inside the loop. Menu choices go in through
// the window's HandleMenuItem, where a handler returning false passes the choice on. The quit
// handler and the modal hook are static, so the tests using them put them back or clear them.
TEST_F(Application, AttachesToTheRunningQtApplicationOnceAtATime) {
  EXPECT_EQ(App(), nullptr);
  {
    DesktopApplication app;
    EXPECT_EQ(App(), &app);
    EXPECT_EQ(DesktopApplication::Current(), &app);
    // The constructor throws, so no second object comes to exist and no destructor of it runs; the
    // first application remains usable, as the next check shows.
    EXPECT_THROW(DesktopApplication second, UnsupportedOperationException);
    EXPECT_FALSE(app.ExecutablePath().isEmpty());
  }
  // Leaving the scope destroyed the application and cleared App(), which is what lets a later test
  // build its own.
  EXPECT_EQ(App(), nullptr);
}

// Quit is called while Run is still raising Opening. Run must notice this before its next step:
// the log holds the one entry, the late start-up is skipped, and the code given to Quit is
// returned.
TEST_F(Application, QuitDuringOpeningEndsRunBeforeTheLoopAndTheLateStartUp) {
  DesktopApplication app;
  std::vector<std::string> log;
  app.Opening = [&] {
    log.push_back("opening");
    app.Quit(0);
  };
  const int code = app.Run([&] { log.push_back("late start-up"); });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"opening"}));
  EXPECT_FALSE(app.IsRunning());
}

// The log fixes the whole order. Quit(3), called from the timer, closes the window first and
// raises the application's Closing after it, and the 3 comes back as Run's result. The lambdas may
// capture locals by reference because Run does not return before they have run.
TEST_F(Application, RunOpensThenStartsThenLoopsUntilQuit) {
  DesktopApplication app;
  std::vector<std::string> log;
  app.Opening = [&] { log.push_back("opening"); };
  app.Closing = [&] { log.push_back("closing"); };
  QPointer<DesktopWindow> main;
  const int code = app.Run([&] {
    log.push_back("late start-up");
    main = NewWindow();
    main->Closing = [&] { log.push_back("window closing"); };
    main->Show();
    // Runs inside the loop (the real clock).
    Timer::CallLater(0, [&] {
      log.push_back("in loop");
      EXPECT_TRUE(app.IsRunning());
      app.Quit(3);
    });
  });
  EXPECT_EQ(code, 3);
  EXPECT_EQ(log, (std::vector<std::string>{"opening", "late start-up", "in loop", "window closing",
                                           "closing"}));
}

// A window closed while the program starts is freed once Run's loop runs,
// as one closed in the loop is; one nobody closes stands.
enum class StartClose { Never, BeforeRun, InOpening, InTheLateStartUp, ByTheUserOfAModalThere,
                        ByTheWindowSystemThere, InTheLoop };

class StartUpClose : public uitest::WindowTest, public ::testing::WithParamInterface<StartClose> {};

TEST_P(StartUpClose, TheWindowIsFreedOnceTheLoopRuns) {
  const StartClose how = GetParam();
  DesktopApplication app;
  // A QPointer turns null when its window is deleted, so the test can see the freeing without
  // touching freed memory.
  QPointer<DesktopWindow> main;
  const auto open = [&] {
    main = NewWindow();
    main->Show();
  };
  // A modal shown in the late start-up, in whose loop the main window
  // closes: its user's answer closes it, or the window system does.
  const auto closedUnderAModal = [&](bool bySystem) {
    DesktopWindow* modal = NewWindow(120, 80);
    // ShowModal blocks, so a zero timer set before it fires inside the modal's own loop. With the
    // modal as its context the timer is dropped if the modal goes first.
    QTimer::singleShot(0, modal, [&main, modal, bySystem] {
      if (bySystem) {
        // Sent to the native window's handle instead of calling Close, to take the path of a close
        // that comes from the window system. sendEvent delivers before it returns, so the event
        // may live on the stack.
        QCloseEvent close;
        QApplication::sendEvent(main->windowHandle(), &close);
      } else {
        main->Close();
      }
      // Closed after the main window, so that the main window closes while the modal's loop is
      // still running; this is what ends ShowModal.
      modal->Close();
    });
    modal->ShowModal();
  };
  if (how == StartClose::BeforeRun) {
    open();
    main->Close();
  }
  app.Opening = [&] {
    if (how != StartClose::InOpening) return;
    open();
    main->Close();
  };
  // Starts true so that a case in which the window should be freed cannot pass unless the inner
  // timer has really looked.
  bool standsInTheLoop = true;
  app.Run([&] {
    // Another window stays open: closing the last one would end the loop.
    NewWindow(100, 60)->Show();
    // In the two excluded cases the window was opened and closed earlier; opening another here
    // would point main at a new window that nobody closes.
    if (how != StartClose::BeforeRun && how != StartClose::InOpening) open();
    if (how == StartClose::InTheLateStartUp) main->Close();
    if (how == StartClose::ByTheUserOfAModalThere) closedUnderAModal(false);
    if (how == StartClose::ByTheWindowSystemThere) closedUnderAModal(true);
    Timer::CallLater(0, [&] {
      if (how == StartClose::InTheLoop) main->Close();
      // A second timer, because a window closed in the loop is not expected to be gone at once:
      // the loop gets 50 ms to free it before the pointer is read.
      Timer::CallLater(50, [&] {
        standsInTheLoop = !main.isNull();
        app.Quit(0);
      });
    });
  });
  EXPECT_EQ(standsInTheLoop, how == StartClose::Never);
}

std::string StartCloseName(const ::testing::TestParamInfo<StartClose>& info) {
  // Indexed by the enumerator's value, so the order must follow StartClose: ByTheUserOfAModalThere
  // is 4 and gives "ClosedByTheUserOfAModalShownThere". A new enumerator needs its name at the
  // same place.
  static const char* const names[] = {"NoClose",
                                      "ClosedBeforeRun",
                                      "ClosedInOpening",
                                      "ClosedInTheLateStartUp",
                                      "ClosedByTheUserOfAModalShownThere",
                                      "ClosedByTheWindowSystemThere",
                                      "ClosedOnceTheRaiseReturned"};
  return names[int(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Application, StartUpClose,
                         ::testing::Values(StartClose::Never, StartClose::BeforeRun, StartClose::InOpening,
                                           StartClose::InTheLateStartUp, StartClose::ByTheUserOfAModalThere,
                                           StartClose::ByTheWindowSystemThere, StartClose::InTheLoop),
                         StartCloseName);

// No loop runs here: Quit asks the window directly, passing true to say that the application is
// quitting. The refusal must undo the quit as a whole, so IsQuitting is false again and the window
// still shows.
TEST_F(Application, AWindowThatRefusesToCloseCancelsTheQuit) {
  DesktopApplication app;
  DesktopWindow* w = NewWindow();
  bool sawQuitting = false;
  w->CancelClosing = [&](bool appQuitting) {
    sawQuitting = appQuitting;
    return true;
  };
  w->Show();
  app.Quit(0);
  EXPECT_TRUE(sawQuitting);
  EXPECT_FALSE(app.IsQuitting());
  EXPECT_TRUE(w->isVisible());
  // The handler refuses every close and refers to a local of this test, so it must be gone before
  // the test ends and its window is torn down.
  w->CancelClosing = nullptr;
}

TEST_F(Application, ATimerExceptionReachesUnhandledException) {
  kestova::test::FakeClockScope time(0);
  DesktopApplication app;
  std::vector<QString> reported;
  app.UnhandledException = [&](const RuntimeException& e) {
    reported.push_back(e.Message());
    // True means the exception is dealt with, so the application goes on.
    return true;
  };
  Timer timer;
  timer.Period(10);
  timer.Action = [] { throw IOException("tick failed"); };
  // With a period of 10, advancing by 25 makes ticks due at 10 and 20 and leaves the one at 30
  // out, hence two reports. The second shows that an exception does not stop the timer.
  time.Advance(25);
  EXPECT_EQ(reported, (std::vector<QString>{"tick failed", "tick failed"}));
  EXPECT_FALSE(app.IsQuitting());
}

TEST_F(Application, AnExceptionLeftUnhandledQuitsWithCodeOne) {
  DesktopApplication app;
  DesktopWindow* w = NewWindow();
  w->CancelClosing = [](bool) { return true; };  // cannot hold the application
  w->Show();
  // The handler throws instead of answering, which counts as not handled: the original exception
  // is written to stderr and the application quits.
  app.UnhandledException = [](const RuntimeException&) -> bool {
    throw std::runtime_error("the handler fails too");
  };
  testing::internal::CaptureStderr();
  Barrier::Guard([] { throw NilObjectException("nobody wants me"); });
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("NilObjectException: nobody wants me"), std::string::npos) << err;
  EXPECT_TRUE(app.IsQuitting());
  // Run does not start a loop once quitting.
  EXPECT_EQ(app.Run(), 1);
}

// One item is chosen three times while first the item and then the window stop taking it. The
// choices log "item", then "item, window", then "item, window, app", six entries in all. The
// window's handler is registered as "filesave" for an item named "FileSave", so names must match
// whatever their case.
TEST_F(Application, MenuChoicesGoToTheItemThenTheWindowThenTheApplication) {
  DesktopApplication app;
  DesktopWindow* w = NewWindow();
  auto item = New<DesktopMenuItem>("Save");
  item->Name("FileSave");
  std::vector<std::string> log;
  bool itemTakes = true, windowTakes = true;
  item->MenuItemSelected = [&] {
    log.push_back("item");
    return itemTakes;
  };
  w->AddMenuHandler("filesave", [&] {
    log.push_back("window");
    return windowTakes;
  });
  app.AddMenuHandler("FileSave", [&] {
    log.push_back("app");
    return true;
  });
  EXPECT_TRUE(w->HandleMenuItem(*item));
  itemTakes = false;
  EXPECT_TRUE(w->HandleMenuItem(*item));
  windowTakes = false;
  EXPECT_TRUE(w->HandleMenuItem(*item));
  EXPECT_EQ(log, (std::vector<std::string>{"item", "item", "window", "item", "window", "app"}));

  // This item has neither a name nor a handler, so the choice ends in its own action, which quits.
  auto quit = New<DesktopQuitMenuItem>("&Quit");
  EXPECT_TRUE(w->HandleMenuItem(*quit));
  EXPECT_TRUE(app.IsQuitting());
}

TEST_F(Application, AWindowsQuitHandlerTakesTheQuitItemBeforeItQuits) {
  DesktopApplication app;
  DesktopWindow* w = NewWindow();
  auto quit = New<DesktopQuitMenuItem>("&Quit");
  quit->Name("FileQuit");
  bool windowTakes = true;
  int asked = 0;
  w->AddMenuHandler("FileQuit", [&] {
    ++asked;
    return windowTakes;
  });
  EXPECT_TRUE(w->HandleMenuItem(*quit));
  EXPECT_FALSE(app.IsQuitting());
  // Not taken: the item's own action quits, as with no handler at all.
  windowTakes = false;
  EXPECT_TRUE(w->HandleMenuItem(*quit));
  // Both choices reached the window's handler: the first was taken there and kept the application
  // running, the second was declined and let the item quit.
  EXPECT_EQ(asked, 2);
  EXPECT_TRUE(app.IsQuitting());
}

TEST_F(Application, MenuBarSelectedComesBeforeTheMenuIsFilledFromItsItems) {
  auto bar = New<DesktopMenuBar>();
  auto edit = New<DesktopMenuItem>("&Edit");
  auto undo = New<DesktopMenuItem>("&Undo");
  undo->Name("EditUndo");
  edit->AddMenu(undo);
  bar->AddMenu(edit);
  DesktopWindow* w = NewWindow(300, 200);
  w->MenuBar(bar);
  int raised = 0;
  w->MenuBarSelected = [&] {
    ++raised;
    // Makes the item's state depend on the number of the opening: disabled on the first, enabled
    // on the second. A menu filled before the handler ran would show the state left by the opening
    // before.
    undo->Enabled(raised % 2 == 0);
  };
  w->Show();
  EXPECT_EQ(raised, 0);
  auto* qtBar = w->findChild<QMenuBar*>();
  ASSERT_NE(qtBar, nullptr);
  QMenu* menu = qtBar->actions()[0]->menu();
  ASSERT_NE(menu, nullptr);
  for (int opening = 1; opening <= 2; ++opening) {
    // Raises the signal Qt emits before a menu pops up, so the filling runs without a real pop-up.
    // The count of one action on both openings shows that the menu is refilled and not appended
    // to.
    emit menu->aboutToShow();
    EXPECT_EQ(raised, opening);
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions()[0]->isEnabled(), opening % 2 == 0) << opening;
  }
  // A handler that fails reaches the barrier and leaves the menu filled.
  CaughtExceptions caught;
  w->MenuBarSelected = [] { throw NilObjectException("failed"); };
  emit menu->aboutToShow();
  EXPECT_EQ(menu->actions().size(), 1);
  ASSERT_EQ(caught.messages.size(), 1u);
  EXPECT_EQ(caught.messages[0], "failed");
}

TEST_F(Application, AMenuChoiceGoesToTheFocusedControlBeforeTheWindow) {
  DesktopWindow* w = NewWindow();
  auto* canvas = new DesktopCanvas;
  canvas->AllowFocus(true);
  w->AddControl(canvas);
  // The window has to be active before the canvas can take the keyboard focus on which the routing
  // depends.
  ASSERT_TRUE(ShowActive(w));
  canvas->SetFocus();
  ASSERT_EQ(w->Focus(), canvas);
  auto item = New<DesktopMenuItem>("Select All");
  item->Name("EditSelectAll");
  std::vector<std::string> log;
  bool controlTakes = true;
  canvas->AddMenuHandler("editselectall", [&] {
    log.push_back("control");
    return controlTakes;
  });
  w->AddMenuHandler("EditSelectAll", [&] {
    log.push_back("window");
    return true;
  });
  EXPECT_TRUE(w->HandleMenuItem(*item));
  controlTakes = false;  // not handled: on to the window
  EXPECT_TRUE(w->HandleMenuItem(*item));
  // The name differs from the first registration in case alone, so this replaces that handler
  // instead of adding a second one: the next choice logs "replaced" and no "control".
  canvas->AddMenuHandler("EditSelectAll", [&] {
    log.push_back("replaced");
    return true;
  });
  EXPECT_TRUE(w->HandleMenuItem(*item));
  w->Focus(nullptr);  // no focused control: the window
  EXPECT_TRUE(w->HandleMenuItem(*item));
  EXPECT_EQ(log, (std::vector<std::string>{"control", "control", "window", "replaced", "window"}));
}

TEST_F(Application, TheWindowShowsTheApplicationsMenuBar) {
  DesktopApplication app;
  auto bar = New<DesktopMenuBar>();
  auto file = New<DesktopMenuItem>("&File");
  file->Name("FileMenu");
  auto quit = New<DesktopQuitMenuItem>("&Quit");
  quit->Shortcut("Ctrl+Q");
  file->AddMenu(quit);
  bar->AddMenu(file);
  app.MenuBar(bar);
  DesktopWindow* w = NewWindow(300, 200);
  auto* canvas = w->AddNew<DesktopCanvas>();
  // At the content's origin, the canvas's position within the window equals the offset the menu
  // bar gives the content.
  canvas->Left(0);
  canvas->Top(0);
  w->Show();
  EXPECT_EQ(w->MenuBar(), bar);
  auto* qtBar = w->findChild<QMenuBar*>();
  ASSERT_NE(qtBar, nullptr);
  ASSERT_EQ(qtBar->actions().size(), 1);
  EXPECT_EQ(qtBar->actions()[0]->text(), "&File");
  // The content starts below the bar and keeps its height.
  EXPECT_EQ(w->Height(), 200);
  EXPECT_EQ(canvas->mapTo(w, QPoint()).y(), qtBar->height());
  QMenu* menu = qtBar->actions()[0]->menu();
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->actions().size(), 1);
  EXPECT_EQ(menu->actions()[0]->shortcut(), QKeySequence("Ctrl+Q"));
  // Goes through the Qt action, as a click or the shortcut would, and so also covers the link from
  // the action back to the framework's item.
  menu->actions()[0]->trigger();
  EXPECT_TRUE(app.IsQuitting());
}

namespace {

struct MenuBarCase {
  const char* name;
  DesktopWindow::Types type;
  bool modal;    // shown with ShowModal
  bool carries;  // takes the application's menu bar
};

class WindowMenuBar : public WindowTest, public testing::WithParamInterface<MenuBarCase> {};

}  // namespace

// Only a document window takes the application's bar: a pop-up list, a
// tooltip or a dialog showing "File Edit" as its first line is a fault.
TEST_P(WindowMenuBar, OnlyDocumentWindowsCarryTheApplicationsMenuBar) {
  DesktopApplication app;
  auto bar = New<DesktopMenuBar>();
  bar->AddMenu(New<DesktopMenuItem>("&File"));
  app.MenuBar(bar);
  DesktopWindow* w = NewWindow(300, 200);
  w->Type(GetParam().type);
  bool checked = false;
  // Looks at both sides, the framework's MenuBar and the Qt widget in the window, since either
  // could be present without the other. The height is the content's and must stay 200 with or
  // without a bar.
  auto check = [&] {
    checked = true;
    EXPECT_EQ(w->MenuBar() != nullptr, GetParam().carries);
    EXPECT_EQ(w->findChild<QMenuBar*>() != nullptr, GetParam().carries);
    EXPECT_EQ(w->Height(), 200);
  };
  if (GetParam().modal) {
    // ShowModal does not return while the window is open, so the check has to run from a timer
    // inside its loop; hiding the window then ends the show.
    QTimer::singleShot(0, w, [&] {
      check();
      w->Hide();
    });
    w->ShowModal();
  } else {
    w->Show();
    check();
  }
  // Without this a timer that never fired would let the modal cases pass with nothing checked.
  EXPECT_TRUE(checked);
}

// Document stands here twice to show that the type alone does not decide: shown plainly it carries
// the bar, shown with ShowModal it does not.
INSTANTIATE_TEST_SUITE_P(
    Types, WindowMenuBar,
    testing::Values(MenuBarCase{"Document", DesktopWindow::Types::Document, false, true},
                    MenuBarCase{"DocumentShownModally", DesktopWindow::Types::Document, true, false},
                    MenuBarCase{"MovableModal", DesktopWindow::Types::MovableModal, false, false},
                    MenuBarCase{"ModalDialog", DesktopWindow::Types::ModalDialog, true, false},
                    MenuBarCase{"Floating", DesktopWindow::Types::Floating, false, false},
                    MenuBarCase{"PlainBox", DesktopWindow::Types::PlainBox, false, false},
                    MenuBarCase{"ShadowedBox", DesktopWindow::Types::ShadowedBox, false, false},
                    MenuBarCase{"Rounded", DesktopWindow::Types::Rounded, false, false},
                    MenuBarCase{"GlobalFloating", DesktopWindow::Types::GlobalFloating, false, false},
                    MenuBarCase{"Sheet", DesktopWindow::Types::Sheet, false, false},
                    MenuBarCase{"ModelessDialog", DesktopWindow::Types::ModelessDialog, false, false}),
    [](const testing::TestParamInfo<MenuBarCase>& info) { return std::string(info.param.name); });

TEST_F(Application, TheDemoWindowShowsOffscreen) {
  DesktopWindow* w = NewWindow(650, 716);
  w->Title(QStringLiteral("KestovaSuite Demo"));
  w->Show();
  // The window system reports exposure through events some time after Show, so it is waited for
  // instead of being read at once.
  EXPECT_TRUE(uitest::WaitUntil([w] { return w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed(); }));
  EXPECT_EQ(w->Title(), "KestovaSuite Demo");
  EXPECT_EQ(w->Width(), 650);
  EXPECT_EQ(w->Height(), 716);
}

TEST_F(Application, AQuitHandlerTakesTheQuitInsteadOfTheWindows) {
  DesktopApplication app;
  DesktopWindow* w = NewWindow();
  w->Show();
  std::vector<int> codes;
  // Setting a handler returns the one in place, which is kept to be put back. The new one refers
  // to the local codes and must not outlive this test.
  auto previous = DesktopApplication::SetQuitHandler([&](int code) { codes.push_back(code); });
  app.Quit(4);
  DesktopApplication::SetQuitHandler(std::move(previous));
  EXPECT_EQ(codes, std::vector<int>{4});
  EXPECT_FALSE(app.IsQuitting());
  EXPECT_TRUE(w->isVisible());
}

// ---- The modal-show hook --------------------------------------------------------------------

namespace {

// The hook belongs to the class and not to a window, so it would stay set for later tests and
// refer to locals that are gone. It is cleared before the base tears down.
class ModalHook : public WindowTest {
 protected:
  void TearDown() override {
    DesktopWindow::SetModalHook(nullptr);
    WindowTest::TearDown();
  }
};

}  // namespace

TEST_F(ModalHook, GetsEachModalWindowShownAndItsCloseEndsTheShow) {
  DesktopWindow* w = NewWindow(200, 100);
  w->Title("Modal");
  int seen = 0;
  bool shownThen = false;
  // Runs when the window is already visible and has its title, which shownThen records before the
  // close changes it.
  DesktopWindow::SetModalHook([&](DesktopWindow& window) {
    ++seen;
    shownThen = window.Visible() && window.Title() == "Modal";
    window.Close();
  });
  w->ShowModal();  // returns at once: the hook closed the window
  EXPECT_EQ(seen, 1);
  EXPECT_TRUE(shownThen);

  DesktopWindow* plain = NewWindow(200, 100);
  plain->Show();
  EXPECT_EQ(seen, 1) << "a plain show is no modal show";
  plain->Close();
}

TEST_F(ModalHook, AWindowTheHookLeavesOpenRunsItsModalLoop) {
  DesktopWindow* w = NewWindow(200, 100);
  bool hookFirst = false, inLoop = false;
  DesktopWindow::SetModalHook([&](DesktopWindow&) { hookFirst = true; });
  QTimer::singleShot(0, [&] {
    // Copies hookFirst instead of just setting true, so the flag also proves the order: it stays
    // false if the loop's timer runs before the hook. Hiding the window then ends the loop.
    inLoop = hookFirst;
    w->Hide();
  });
  w->ShowModal();
  EXPECT_TRUE(inLoop);
  EXPECT_TRUE(static_cast<bool>(DesktopWindow::SetModalHook(nullptr))) << "replacing returns the one in place";
  w->Close();
}
