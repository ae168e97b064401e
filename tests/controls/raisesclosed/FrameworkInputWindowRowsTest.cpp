// Rows of the framework's own classes: the base pointer and key events
// of a control and of a window where no control lies, a window's moves and
// activation, a control opened or closed on a standing window, a canvas's
// own drops, and a connection's progress and file. The fixture and the
// check are tests/support/RaiseClosed.h.

#include "framework/io/FolderItem.h"
#include "framework/io/URLConnection.h"
#include "framework/ui/DesktopApplication.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopUIControl.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/ui/DragItem.h"

#include "tests/support/Drops.h"
#include "tests/support/HttpTestServer.h"
#include "tests/controls/raisesclosed/DropSteps.h"
#include "tests/support/RaiseClosed.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QCoreApplication>
#include <QFile>
#include <QMimeData>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <memory>

namespace raisesclosed::frameworkinput {

fw::DesktopWindow* WindowOf(QWidget* control) { return dynamic_cast<fw::DesktopWindow*>(control->window()); }

// ---- A control's pointer and keys ----------------------------------------------------------------

// A press a canvas takes: its MouseDown asks; the drag and the release come
// only while the window stands.
Rig MouseDown(RaiseClosed& t) {
  auto* c = t.Place<fw::DesktopCanvas>(40, 40, 160, 100);
  t.Follow(c);
  c->MouseDown = [&t](double, double) {
    t.Raised();
    return true;
  };
  c->MouseDrag = [&t](double, double) { t.After(); };
  t.OpenWindow();
  return {c, [c] {
            QPointer<QWidget> held(c);
            realinput::Move(c, {20, 20});
            realinput::Press(c, {20, 20});
            if (held) realinput::Move(c, {40, 30});
            if (held) realinput::Release(c, {40, 30});
          }};
}

// The pointer moving over a canvas: the first move asks, the next ones and
// the pointer leaving come once the window may have closed.
Rig MouseMove(RaiseClosed& t) {
  auto* c = t.Place<fw::DesktopCanvas>(40, 40, 160, 100);
  t.Follow(c);
  c->MouseMove = [&t](double, double) { FirstAsks(t); };
  c->MouseExit = [&t] { t.After(); };
  t.OpenWindow();
  return {c, [c] {
            QPointer<QWidget> held(c);
            realinput::Move(c, {20, 20});
            if (held) realinput::Move(c, {30, 25});
            if (held) realinput::Move(c, {-20, 25});
          }};
}

// The wheel turned over a canvas: its MouseWheel asks and takes the turn;
// the next notch comes once the window may have closed.
Rig MouseWheel(RaiseClosed& t) {
  auto* c = t.Place<fw::DesktopCanvas>(40, 40, 160, 100);
  t.Follow(c);
  c->MouseWheel = [&t](double, double, int, int) {
    FirstAsks(t);
    return true;
  };
  c->MouseMove = [&t](double, double) { t.After(); };
  t.OpenWindow();
  return {c, [c] {
            QPointer<QWidget> held(c);
            realinput::Wheel(c, {30, 30}, {0, -120});
            if (held) realinput::Wheel(c, {30, 30}, {0, -120});
          }};
}

// Two clicks on a canvas: its DoublePressed asks; the second release comes
// only while the window stands.
Rig DoublePressed(RaiseClosed& t) {
  auto* c = t.Place<fw::DesktopCanvas>(40, 40, 160, 100);
  t.Follow(c);
  c->MouseDown = [](double, double) { return true; };
  c->DoublePressed = [&t](double, double) { t.Raised(); };
  t.OpenWindow();
  return {c, [c] {
            realinput::Move(c, {30, 30});
            realinput::DoubleClick(c, {30, 30});
          }};
}

// A canvas that takes keys: a key typed into it.
fw::DesktopCanvas* KeyCanvas(RaiseClosed& t) {
  auto* c = t.Place<fw::DesktopCanvas>(40, 40, 160, 100);
  c->AllowFocus(true);
  return c;
}

// Its KeyDown asks; the key's release comes only while the window stands.
Rig KeyDown(RaiseClosed& t) {
  auto* c = KeyCanvas(t);
  c->KeyDown = [&t](const QString&) {
    t.Raised();
    return true;
  };
  return Keyed(t, c, Qt::Key_A, QStringLiteral("a"));
}

// Its KeyUp asks.
Rig KeyUp(RaiseClosed& t) {
  auto* c = KeyCanvas(t);
  t.Follow(c);
  c->KeyDown = [&t](const QString&) {
    t.After();
    return true;
  };
  c->KeyUp = [&t](const QString&) { t.Raised(); };
  t.OpenWindow();
  return {c, KeyInto(c, Qt::Key_A, QStringLiteral("a"))};
}

// The window system activates another window: the control's Deactivated
// asks; the window's, which comes before it, is only followed.
Rig Deactivation(RaiseClosed& t, bool onTheWindow) {
  auto* c = t.Place<fw::DesktopCanvas>(40, 40, 60, 40);
  fw::DesktopWindow* w = WindowOf(c);
  t.Follow(c);
  t.OpenWindow();
  if (onTheWindow) {
    w->Deactivated = [&t] { FirstAsks(t); };
    c->Deactivated = [&t] { t.After(); };
  } else {
    c->Deactivated = [&t] { FirstAsks(t); };
  }
  w->Activated = [&t] { t.After(); };
  c->Activated = [&t] { t.After(); };
  auto other = std::make_shared<QWidget>();
  other->setGeometry(300, 300, 80, 60);
  return {c, [other] {
            other->show();
            realinput::Activate(other.get());
          }};
}
Rig ControlDeactivated(RaiseClosed& t) { return Deactivation(t, false); }
Rig WindowDeactivated(RaiseClosed& t) { return Deactivation(t, true); }

// The program places a new canvas on the standing window: its Opening asks.
Rig ControlOpening(RaiseClosed& t) {
  auto* c = t.Place<fw::DesktopCanvas>(40, 40, 60, 40);
  fw::DesktopWindow* w = WindowOf(c);
  t.Follow(c);
  t.OpenWindow();
  return {c, [&t, w] {
            auto* added = new fw::DesktopCanvas;
            added->Left(120);
            added->Top(40);
            added->Width(60);
            added->Height(40);
            t.Follow(added);
            added->Opening = [&t] { t.Raised(); };
            added->MouseEnter = [&t] { t.After(); };
            w->AddControl(added);
          }};
}

// The program closes one canvas of the standing window: its Closing asks.
Rig ControlClosing(RaiseClosed& t) {
  auto* c = t.Place<fw::DesktopCanvas>(40, 40, 60, 40);
  auto* gone = t.Place<fw::DesktopCanvas>(120, 40, 60, 40);
  gone->Closing = [&t] { t.Raised(); };
  t.Follow(c);
  t.OpenWindow();
  return {c, [gone] { gone->Close(); }};
}

// ---- The window's own events, where no control lies ----------------------------------------------

// A window with one small canvas at its far corner; the pointer acts at (30, 30).
fw::DesktopWindow* BareWindow(RaiseClosed& t, fw::DesktopCanvas*& c) {
  c = t.Place<fw::DesktopCanvas>(200, 150, 60, 40);
  t.Follow(c);
  return WindowOf(c);
}

Rig WindowKeyUp(RaiseClosed& t) {
  fw::DesktopCanvas* c = nullptr;
  fw::DesktopWindow* w = BareWindow(t, c);
  w->KeyDown = [&t](const QString&) {
    t.After();
    return true;
  };
  w->KeyUp = [&t](const QString&) { FirstAsks(t); };
  t.OpenWindow();
  return {c, [w] {
            QPointer<fw::DesktopWindow> held(w);
            realinput::KeyPress(w, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
            if (held) realinput::KeyRelease(w, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
            if (held) realinput::Key(w, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
          }};
}

// A press the window takes, dragged and let go: which picks the event that asks.
enum class Pointer { Drag, Up };
Rig WindowPress(RaiseClosed& t, Pointer which) {
  fw::DesktopCanvas* c = nullptr;
  fw::DesktopWindow* w = BareWindow(t, c);
  w->MouseDown = [](double, double) { return true; };
  w->MouseDrag = [&t, which](double, double) { which == Pointer::Drag ? FirstAsks(t) : t.After(); };
  w->MouseUp = [&t, which](double, double) { which == Pointer::Up ? t.Raised() : t.After(); };
  w->MouseMove = [&t](double, double) { t.After(); };
  t.OpenWindow();
  return {c, [w] {
            QPointer<fw::DesktopWindow> held(w);
            realinput::Move(w, {30, 30});
            realinput::Press(w, {30, 30});
            if (held) realinput::Move(w, {40, 34});
            if (held) realinput::Move(w, {50, 38});
            if (held) realinput::Release(w, {50, 38});
            if (held) realinput::Move(w, {60, 40});
          }};
}
Rig WindowMouseDrag(RaiseClosed& t) { return WindowPress(t, Pointer::Drag); }
Rig WindowMouseUp(RaiseClosed& t) { return WindowPress(t, Pointer::Up); }

// The pointer over the window: coming in, moving, going out, and the wheel.
enum class Hover { Enter, Move, Exit, Wheel };
Rig WindowHover(RaiseClosed& t, Hover which) {
  fw::DesktopCanvas* c = nullptr;
  fw::DesktopWindow* w = BareWindow(t, c);
  const auto step = [&t, which](Hover h) { h == which ? FirstAsks(t) : t.After(); };
  w->MouseEnter = [step] { step(Hover::Enter); };
  w->MouseMove = [step](double, double) { step(Hover::Move); };
  w->MouseExit = [step] { step(Hover::Exit); };
  w->MouseWheel = [step](double, double, int, int) {
    step(Hover::Wheel);
    return true;
  };
  t.OpenWindow();
  return {c, [w, which] {
            QPointer<fw::DesktopWindow> held(w);
            realinput::Move(w, {-10, -10});
            if (held) realinput::Move(w, {30, 30});
            if (held) realinput::Move(w, {40, 34});
            if (held && which == Hover::Wheel) realinput::Wheel(w, {40, 34}, {0, -120});
            if (held && which == Hover::Wheel) realinput::Wheel(w, {40, 34}, {0, -120});
            if (held) realinput::Move(w, {-10, -10});
            if (held) realinput::Move(w, {30, 30});
          }};
}
Rig WindowMouseEnter(RaiseClosed& t) { return WindowHover(t, Hover::Enter); }
Rig WindowMouseMove(RaiseClosed& t) { return WindowHover(t, Hover::Move); }
Rig WindowMouseExit(RaiseClosed& t) { return WindowHover(t, Hover::Exit); }
Rig WindowMouseWheel(RaiseClosed& t) { return WindowHover(t, Hover::Wheel); }

// The program moves its window: the window's Moved asks; a second move only
// while the window stands.
Rig WindowMoved(RaiseClosed& t) {
  fw::DesktopCanvas* c = nullptr;
  fw::DesktopWindow* w = BareWindow(t, c);
  t.OpenWindow();
  w->Moved = [&t] { FirstAsks(t); };
  return {c, [w] {
            QPointer<fw::DesktopWindow> held(w);
            w->Left(w->Left() + 20);
            for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
            if (held) held->Top(held->Top() + 20);
          }};
}

// The program shows its window: the window's Opening asks; its controls'
// first paint and the pointer coming in only while it stands.
Rig WindowOpening(RaiseClosed& t) {
  fw::DesktopCanvas* c = nullptr;
  fw::DesktopWindow* w = BareWindow(t, c);
  w->Opening = [&t] { t.Raised(); };
  w->MouseEnter = [&t] { t.After(); };
  return {c, [w] {
            QPointer<fw::DesktopWindow> held(w);
            w->Show();
            for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
            if (held && held->isVisible()) realinput::Move(held, {30, 30});
          }};
}

// ---- A canvas's own drops ------------------------------------------------------------------------

Rig CanvasDrop(RaiseClosed& t, DropStep which) {
  auto* c = t.Place<fw::DesktopCanvas>(40, 40, 160, 100);
  return DropSteps(t, c, c, which);
}
Rig CanvasDragEnter(RaiseClosed& t) { return CanvasDrop(t, DropStep::Enter); }
Rig CanvasDragOver(RaiseClosed& t) { return CanvasDrop(t, DropStep::Over); }
Rig CanvasDropObject(RaiseClosed& t) { return CanvasDrop(t, DropStep::Drop); }
Rig CanvasDragExit(RaiseClosed& t) { return CanvasDrop(t, DropStep::Exit); }

// ---- A connection the control holds --------------------------------------------------------------

// As the suite's controls do, it lets its connection go as it closes.
class ConnectionHolder : public fw::DesktopCanvas {
 public:
  fw::Ref<fw::URLConnection> held = fw::New<fw::URLConnection>();

 protected:
  void onClosing() override {
    held->Disconnect();
    fw::DesktopCanvas::onClosing();
  }
};

// A request to a local server for a long body: the first piece received
// asks (ReceivingProgressed), or the body written to a file does (FileReceived).
enum class Receive { Progress, File };

Rig ConnectionRow(RaiseClosed& t, Receive which) {
  auto* c = t.Place<ConnectionHolder>(40, 40, 60, 40);
  fw::URLConnection& connection = *c->held;
  auto server = std::make_shared<kestova::test::HttpTestServer>();
  server->Route("GET", "/page", QByteArray(256 * 1024, 'x'), "text/plain");
  const QString url = server->Url(QStringLiteral("/page"));
  connection.HeadersReceived = [&t](const QString&, int) { t.After(); };
  connection.ReceivingProgressed = [&t, which](int64_t, int64_t, const QByteArray&) {
    which == Receive::Progress ? FirstAsks(t) : t.After();
  };
  connection.ContentReceived = [&t](const QString&, int, const QString&) { t.After(); };
  connection.FileReceived = [&t, which](const QString&, int, const fw::Ref<fw::FolderItem>&) {
    which == Receive::File ? t.Raised() : t.After();
  };
  connection.Error = [&t](const fw::RuntimeException&) { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  // The file the body is written to goes with the row.
  std::shared_ptr<QString> file;
  if (which == Receive::File) {
    file = std::shared_ptr<QString>(new QString(fw::FolderItem::TemporaryFile()->NativePath()), [](QString* path) {
      QFile::remove(*path);
      delete path;
    });
  }
  return {c, [&t, &connection, server, url, file] {
            if (file)
              connection.Send(QStringLiteral("GET"), url, fw::FolderItem::FromPath(*file), 10);
            else
              connection.Send(QStringLiteral("GET"), url, 10);
            EXPECT_TRUE(kestova::test::WaitFor([&t] { return t.asked > 0; }, 10000)) << "the answer comes";
          }};
}
Rig ReceivingProgressed(RaiseClosed& t) { return ConnectionRow(t, Receive::Progress); }
Rig FileReceived(RaiseClosed& t) { return ConnectionRow(t, Receive::File); }

// ---- The application's run ----------------------------------------------------------------------

// A program that shows its window before it runs: the application's Opening
// asks as the run begins; the run's loop then ends on its first turn.
Rig ApplicationOpening(RaiseClosed& t) {
  auto app = std::make_shared<fw::DesktopApplication>();
  auto* c = t.Place<fw::DesktopCanvas>(40, 40, 60, 40);
  c->MouseEnter = [&t] { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  app->Opening = [&t] { t.Raised(); };
  return {c, [app] {
            app->Run([] { QTimer::singleShot(0, [] { QCoreApplication::exit(0); }); });
          }};
}

}  // namespace raisesclosed::frameworkinput

namespace raisesclosed {

const Case kFrameworkInputWindowCases[] = {
    {"DesktopUIControl_MouseDown", frameworkinput::MouseDown},
    {"DesktopUIControl_MouseMove", frameworkinput::MouseMove},
    {"DesktopUIControl_MouseWheel", frameworkinput::MouseWheel},
    {"DesktopUIControl_DoublePressed", frameworkinput::DoublePressed},
    {"DesktopUIControl_KeyDown", frameworkinput::KeyDown},
    {"DesktopUIControl_KeyUp", frameworkinput::KeyUp},
    {"DesktopUIControl_Deactivated", frameworkinput::ControlDeactivated},
    {"DesktopUIControl_Opening", frameworkinput::ControlOpening},
    {"DesktopUIControl_Closing", frameworkinput::ControlClosing},
    {"DesktopWindow_KeyUp", frameworkinput::WindowKeyUp},
    {"DesktopWindow_MouseDrag", frameworkinput::WindowMouseDrag},
    {"DesktopWindow_MouseUp", frameworkinput::WindowMouseUp},
    {"DesktopWindow_MouseEnter", frameworkinput::WindowMouseEnter},
    {"DesktopWindow_MouseMove", frameworkinput::WindowMouseMove},
    {"DesktopWindow_MouseExit", frameworkinput::WindowMouseExit},
    {"DesktopWindow_MouseWheel", frameworkinput::WindowMouseWheel},
    {"DesktopWindow_Deactivated", frameworkinput::WindowDeactivated},
    {"DesktopWindow_Moved", frameworkinput::WindowMoved},
    {"DesktopWindow_Opening", frameworkinput::WindowOpening},
    {"DesktopCanvas_DragEnter", frameworkinput::CanvasDragEnter},
    {"DesktopCanvas_DragOver", frameworkinput::CanvasDragOver},
    {"DesktopCanvas_DropObject", frameworkinput::CanvasDropObject},
    {"DesktopCanvas_DragExit", frameworkinput::CanvasDragExit},
    {"URLConnection_ReceivingProgressed", frameworkinput::ReceivingProgressed},
    {"URLConnection_FileReceived", frameworkinput::FileReceived},
    {"DesktopApplication_Opening", frameworkinput::ApplicationOpening},
};

INSTANTIATE_TEST_SUITE_P(FrameworkInputWindow, RaiseClosed, ::testing::ValuesIn(Rows(kFrameworkInputWindowCases)),
                         RowName);

}  // namespace raisesclosed
