// The rows of the framework's own classes: the standard controls' events,
// the base events every control and window raises, drops, and the objects a
// window's control holds (a timer, a thread, a connection), whose events the
// program or the system begins. The fixture and the check are
// tests/support/RaiseClosed.h.

#include "framework/core/Clock.h"
#include "framework/core/Dictionary.h"
#include "framework/core/Exceptions.h"
#include "framework/core/System.h"
#include "framework/core/Thread.h"
#include "framework/core/Timer.h"
#include "framework/io/URLConnection.h"
#include "framework/ui/DesktopApplication.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopChoiceControls.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopControl.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopRadioGroup.h"
#include "framework/ui/DesktopScrollbar.h"
#include "framework/ui/DesktopSlider.h"
#include "framework/ui/DesktopTabPanel.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/ui/DragItem.h"

#include "tests/support/Drops.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/MenuBar.h"
#include "tests/support/Menus.h"
#include "tests/controls/raisesclosed/DropSteps.h"
#include "tests/support/RaiseClosed.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWidget>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

namespace raisesclosed::framework {

// The window a placed control is on.
fw::DesktopWindow* WindowOf(QWidget* control) { return dynamic_cast<fw::DesktopWindow*>(control->window()); }

// ---- Pointer and keys on any control -------------------------------------------------------------

// A canvas the pointer comes into: its MouseEnter asks.
Rig MouseEnter(RaiseClosed& t) {
  auto* c = t.Place<fw::DesktopCanvas>(40, 40, 120, 80);
  c->MouseEnter = [&t] { FirstAsks(t); };
  c->MouseMove = [&t](double, double) { t.After(); };
  c->MouseExit = [&t] { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  return {c, [c] {
            realinput::Move(c, {-20, 40});
            realinput::Move(c, {20, 40});
            realinput::Move(c, {30, 40});
          }};
}

// The pointer leaves the canvas: its MouseExit asks; coming back raises nothing.
Rig MouseExit(RaiseClosed& t) {
  auto* c = t.Place<fw::DesktopCanvas>(40, 40, 120, 80);
  c->MouseExit = [&t] { t.Raised(); };
  c->MouseEnter = [&t] { t.After(); };
  c->MouseMove = [&t](double, double) { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  return {c, [c] {
            realinput::Move(c, {20, 40});
            realinput::Move(c, {-20, 40});
            realinput::Move(c, {30, 40});
          }};
}

// A drag over a canvas that took the press: the first drag step asks, the
// next steps and the release come once the window may have closed.
Rig MouseDrag(RaiseClosed& t) {
  auto* c = t.Place<fw::DesktopCanvas>(40, 40, 160, 100);
  c->MouseDown = [](double, double) { return true; };
  c->MouseDrag = [&t](double, double) { t.Raised(); };
  c->MouseExit = [&t] { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  return {c, [c] {
            realinput::Move(c, {20, 20});
            realinput::Press(c, {20, 20});
            realinput::MoveInSteps(c, {20, 20}, {120, 60});
            realinput::Release(c, {120, 60});
          }};
}

// The release of a press a canvas took: its MouseUp asks; the pointer
// then leaving raises nothing once the window closed.
Rig MouseUp(RaiseClosed& t) {
  auto* c = t.Place<fw::DesktopCanvas>(40, 40, 160, 100);
  c->MouseDown = [](double, double) { return true; };
  t.Follow(c);
  c->MouseUp = [&t](double, double) { t.Raised(); };
  c->MouseExit = [&t] { t.After(); };
  t.OpenWindow();
  return {c, [c] {
            PressAt(c, {20, 20});
            realinput::Move(c, {-20, 20});
          }};
}

// A click into a text field gives it the focus: its FocusReceived asks.
Rig FocusReceived(RaiseClosed& t) {
  (void)t.Place<fw::DesktopTextField>(20, 20, 200, 24);  // has the focus first
  auto* c = t.Place<fw::DesktopTextField>(20, 60, 200, 24);
  t.Follow(c);
  t.OpenWindow();
  // The question takes the focus, and the answer gives it back.
  c->FocusReceived = [&t] { FirstAsks(t); };
  c->TextChanged = [&t] { t.After(); };
  c->SelectionChanged = [&t] { t.After(); };
  return {c, ClickAt(c, {50, 12})};
}

// Tab takes the focus off the first field: its FocusLost asks; the second
// field hears nothing once the window closed.
Rig FocusLost(RaiseClosed& t) {
  auto* first = t.Place<fw::DesktopTextField>(20, 20, 200, 24);
  auto* second = t.Place<fw::DesktopTextField>(20, 60, 200, 24);
  first->FocusLost = [&t] { t.Raised(); };
  second->FocusReceived = [&t] { t.After(); };
  second->TextChanged = [&t] { t.After(); };
  t.Follow(second);
  return Keyed(t, first, Qt::Key_Tab, QStringLiteral("\t"));
}

// Whether the next menu to open did, and over a closed window; the user
// leaves it with Escape.
struct MenuSeen {
  bool shown = false, shownAfterClose = false;
};
void WatchMenu(RaiseClosed& t, const std::shared_ptr<MenuSeen>& seen) {
  testmenu::WhenMenuIsUp(t.timers, [&t, seen](QMenu* menu) {
    seen->shown = true;
    seen->shownAfterClose = t.closed;
    testmenu::EscapeMenu(menu);
  });
}

// The menu a right-click asks for: built by ConstructContextualMenu, which
// asks; the menu shows only while the window stands, and the user leaves it.
Rig ConstructContextualMenu(RaiseClosed& t) {
  auto* c = t.Place<fw::DesktopCanvas>(40, 40, 160, 100);
  c->ConstructContextualMenu = [&t](fw::DesktopMenuItem& base, double, double) {
    t.Raised();
    base.AddMenu(fw::New<fw::DesktopMenuItem>(QStringLiteral("Copy")));
    return true;
  };
  c->ContextualMenuItemSelected = [&t](fw::DesktopMenuItem&) {
    t.After();
    return true;
  };
  t.Follow(c);
  t.OpenWindow();
  return {c, [&t, c] {
            const auto menu = std::make_shared<MenuSeen>();
            WatchMenu(t, menu);
            realinput::Move(c, {30, 30});
            realinput::Press(c, {30, 30}, Qt::RightButton);
            realinput::Release(c, {30, 30}, Qt::RightButton);
            for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
            if (!t.closed) {
              EXPECT_TRUE(kestova::test::WaitFor([menu] { return menu->shown; }, 5000)) << "the menu opens";
            }
            EXPECT_FALSE(menu->shownAfterClose) << "no menu opens over the closed window";
          }};
}

// A right-click, and the entry chosen in the menu by keys; choose sets the
// handler under test on the item or the control.
Rig ContextualChoice(RaiseClosed& t, bool onTheItem) {
  auto* c = t.Place<fw::DesktopCanvas>(40, 40, 160, 100);
  c->ConstructContextualMenu = [&t, onTheItem](fw::DesktopMenuItem& base, double, double) {
    auto item = fw::New<fw::DesktopMenuItem>(QStringLiteral("Copy"));
    if (onTheItem) {
      item->MenuItemSelected = [&t] {
        t.Raised();
        return false;
      };
    }
    base.AddMenu(item);
    return true;
  };
  c->ContextualMenuItemSelected = [&t, onTheItem](fw::DesktopMenuItem&) {
    if (onTheItem)
      t.After();
    else
      t.Raised();
    return true;
  };
  t.Follow(c);
  t.OpenWindow();
  return {c, [&t, c] {
            testmenu::WhenMenuIsUp(t.timers, [](QMenu* menu) {
              testmenu::ChooseEntry(menu, QStringLiteral("Copy"), testmenu::Choose::Keys);
            });
            realinput::Move(c, {30, 30});
            realinput::Press(c, {30, 30}, Qt::RightButton);
            realinput::Release(c, {30, 30}, Qt::RightButton);
            EXPECT_TRUE(kestova::test::WaitFor([&t] { return t.asked > 0; }, 5000)) << "the entry is chosen";
          }};
}

Rig ContextualMenuItemSelected(RaiseClosed& t) { return ContextualChoice(t, false); }

// An entry of the window's menu bar chosen by its keys (Alt+F, then S): the
// item's MenuItemSelected asks; the window's handler for it comes after.
Rig MenuItemSelected(RaiseClosed& t) {
  auto* c = t.Place<fw::DesktopCanvas>(40, 40, 60, 40);
  fw::DesktopWindow* w = WindowOf(c);
  auto bar = fw::New<fw::DesktopMenuBar>();
  auto file = fw::New<fw::DesktopMenuItem>(QStringLiteral("&File"));
  auto save = fw::New<fw::DesktopMenuItem>(QStringLiteral("&Save"));
  save->Name(QStringLiteral("FileSave"));
  save->MenuItemSelected = [&t] {
    t.Raised();
    return false;
  };
  file->AddMenu(save);
  bar->AddMenu(file);
  w->MenuBar(bar);
  w->AddMenuHandler(QStringLiteral("FileSave"), [&t] {
    t.After();
    return true;
  });
  t.Follow(c);
  t.OpenWindow();
  return {c, [w] {
            QPointer<fw::DesktopWindow> held(w);
            EXPECT_TRUE(kestova::test::WaitFor(
                [w] { return QGuiApplication::focusWindow() == w->windowHandle(); }, 5000));
            realinput::Chord(w, Qt::Key_Alt, Qt::Key_F, QStringLiteral("f"));
            EXPECT_TRUE(kestova::test::WaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); },
                                               5000))
                << "the File menu opens";
            if (held) realinput::Key(held, Qt::Key_S, Qt::NoModifier, QStringLiteral("s"));
            if (held && QApplication::activePopupWidget()) QApplication::activePopupWidget()->close();
          }};
}

// Alt and the menu's letter open a menu of the bar: the window's
// MenuBarSelected asks before the menu opens; no menu opens once the window closed.
Rig WindowMenuBarSelected(RaiseClosed& t) {
  auto* c = t.Place<fw::DesktopCanvas>(40, 40, 60, 40);
  fw::DesktopWindow* w = WindowOf(c);
  auto bar = fw::New<fw::DesktopMenuBar>();
  auto file = fw::New<fw::DesktopMenuItem>(QStringLiteral("&File"));
  file->AddMenu(fw::New<fw::DesktopMenuItem>(QStringLiteral("&Save")));
  bar->AddMenu(file);
  w->MenuBar(bar);
  w->MenuBarSelected = [&t] { FirstAsks(t); };
  t.Follow(c);
  t.OpenWindow();
  return {c, [&t, w] {
            QPointer<fw::DesktopWindow> held(w);
            const auto menu = std::make_shared<MenuSeen>();
            WatchMenu(t, menu);
            EXPECT_TRUE(kestova::test::WaitFor(
                [w] { return QGuiApplication::focusWindow() == w->windowHandle(); }, 5000));
            realinput::Chord(w, Qt::Key_Alt, Qt::Key_F, QStringLiteral("f"));
            for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
            if (!t.closed) {
              EXPECT_TRUE(kestova::test::WaitFor([menu] { return menu->shown; }, 5000)) << "the menu opens";
            }
            EXPECT_FALSE(menu->shownAfterClose) << "no menu opens over the closed window";
            if (held && !t.closed) menubar::detail::Escape(held);
          }};
}

// ---- The window's own events ---------------------------------------------------------------------

// A press on the window where no control lies: the window's MouseDown asks.
Rig WindowMouseDown(RaiseClosed& t) {
  auto* c = t.Place<fw::DesktopCanvas>(200, 150, 60, 40);
  fw::DesktopWindow* w = WindowOf(c);
  w->MouseDown = [&t](double, double) {
    t.Raised();
    return true;
  };
  w->MouseDrag = [&t](double, double) { t.After(); };
  w->MouseUp = [&t](double, double) { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  return {c, [w] {
            QPointer<fw::DesktopWindow> held(w);
            realinput::Move(w, {30, 30});
            realinput::Press(w, {30, 30});
            if (held) realinput::Move(w, {40, 34});
            if (held) realinput::Release(w, {40, 34});
          }};
}

// A key typed on a window whose controls take no keys: the window's KeyDown asks.
Rig WindowKeyDown(RaiseClosed& t) {
  auto* c = t.Place<fw::DesktopCanvas>(200, 150, 60, 40);
  fw::DesktopWindow* w = WindowOf(c);
  w->KeyDown = [&t](const QString&) {
    t.Raised();
    return true;
  };
  w->KeyUp = [&t](const QString&) { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  return {c, [w] {
            QPointer<fw::DesktopWindow> held(w);
            realinput::KeyPress(w, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
            if (held) realinput::KeyRelease(w, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
          }};
}

// The window manager's close: CancelClosing asks, and refuses the close
// where nothing closed the window meanwhile.
Rig WindowCancelClosing(RaiseClosed& t) {
  auto* c = t.Place<fw::DesktopCanvas>(40, 40, 60, 40);
  fw::DesktopWindow* w = WindowOf(c);
  // The user's close is refused while the window stands; the program's
  // own Close (its way to end a row) goes through.
  w->CancelClosing = [&t](bool) {
    if (t.asked) return false;
    t.Raised();
    return !t.closed;
  };
  t.Follow(c);
  t.OpenWindow();
  return {c, [w] {
            QCloseEvent close;
            QApplication::sendEvent(w->windowHandle(), &close);
          }};
}

// The program resizes its window: the window's Resizing or Resized asks;
// what follows it (Resized, the locked container's Resized) only while the
// window stands.
Rig WindowResize(RaiseClosed& t, bool resizing) {
  auto* c = t.Place<fw::DesktopContainer>(10, 10, 200, 100);
  c->LockRight(true);
  fw::DesktopWindow* w = WindowOf(c);
  t.Follow(c);
  t.OpenWindow();
  w->Resizing = [&t, resizing] { resizing ? t.Raised() : t.After(); };
  w->Resized = [&t, resizing] { resizing ? t.After() : t.Raised(); };
  return {c, [w] { w->Width(w->Width() + 40); }};
}
Rig WindowResizing(RaiseClosed& t) { return WindowResize(t, true); }
Rig WindowResized(RaiseClosed& t) { return WindowResize(t, false); }

// The window system gives the window back its activation from another
// window: the window's Activated (onTheWindow) or its control's asks; the
// control's, which follows the window's, only while the window stands.
Rig Activation(RaiseClosed& t, bool onTheWindow) {
  auto* c = t.Place<fw::DesktopCanvas>(40, 40, 60, 40);
  fw::DesktopWindow* w = WindowOf(c);
  t.Follow(c);
  t.OpenWindow();
  auto other = std::make_shared<QWidget>();
  other->setGeometry(300, 300, 80, 60);
  other->show();
  realinput::Activate(other.get());
  EXPECT_TRUE(kestova::test::WaitFor([w] { return !w->isActiveWindow(); }, 5000)) << "the other window is active";
  if (onTheWindow) {
    w->Activated = [&t] { FirstAsks(t); };
    c->Activated = [&t] { t.After(); };
  } else {
    c->Activated = [&t] { FirstAsks(t); };
  }
  w->Deactivated = [&t] { t.After(); };
  c->Deactivated = [&t] { t.After(); };
  return {c, [w, other] { realinput::Activate(w); }};
}
Rig WindowActivated(RaiseClosed& t) { return Activation(t, true); }
Rig ControlActivated(RaiseClosed& t) { return Activation(t, false); }

// ---- Containers ----------------------------------------------------------------------------------

// The program resizes a container: its Resizing or Resized asks.
Rig ContainerResize(RaiseClosed& t, bool resizing) {
  auto* c = t.Place<fw::DesktopContainer>(10, 10, 200, 100);
  t.Follow(c);
  t.OpenWindow();
  c->Resizing = [&t, resizing] { resizing ? t.Raised() : t.After(); };
  c->Resized = [&t, resizing] { resizing ? t.After() : t.Raised(); };
  return {c, [c] { c->Width(c->Width() + 40); }};
}
Rig ContainerResizing(RaiseClosed& t) { return ContainerResize(t, true); }
Rig ContainerResized(RaiseClosed& t) { return ContainerResize(t, false); }

// A container the program asks to draw again: its Paint asks.
Rig ContainerPaint(RaiseClosed& t) {
  auto* c = t.Place<fw::DesktopContainer>(10, 10, 200, 100);
  t.OpenWindow();
  c->Paint = [&t](fw::Graphics&, const std::vector<fw::Rect>&) { t.Raised(); };
  t.Follow(c);
  return {c, [c] { c->Refresh(true); }};
}

// A faceless control on the window closed by the program: its Closing asks.
Rig ControlClosing(RaiseClosed& t) {
  auto* c = t.Place<fw::DesktopCanvas>(40, 40, 60, 40);
  auto* faceless = new fw::DesktopControl;
  faceless->Window(WindowOf(c));
  faceless->Closing = [&t] { t.Raised(); };
  t.Follow(c);
  t.OpenWindow();
  return {c, [faceless] { faceless->Close(); }};
}

// The page a tab panel's tab shows: the panel's PanelChanged asks.
Rig PagePanelChanged(RaiseClosed& t) {
  auto* c = t.Place<fw::DesktopTabPanel>(10, 10, 300, 200);
  c->AddPanel(QStringLiteral("Two"));
  c->PanelChanged = [&t] { t.Raised(); };
  return Keyed(t, c, Qt::Key_Right);
}

// ---- The standard controls' choices and texts ----------------------------------------------------

Rig ComboBoxSelectionChanged(RaiseClosed& t) {
  auto* c = t.Place<fw::DesktopComboBox>(20, 20, 200, 26);
  for (const char* s : {"One", "Two", "Three"}) c->AddRow(QString::fromLatin1(s));
  c->SelectedRowIndex(0);
  c->SelectionChanged = [&t](const fw::Ref<fw::DesktopMenuItem>&) { t.Raised(); };
  return Keyed(t, c, Qt::Key_Down);
}

Rig ComboBoxTextChanged(RaiseClosed& t) {
  auto* c = t.Place<fw::DesktopComboBox>(20, 20, 200, 26);
  for (const char* s : {"One", "Two"}) c->AddRow(QString::fromLatin1(s));
  c->TextChanged = [&t] { t.Raised(); };
  c->SelectionChanged = [&t](const fw::Ref<fw::DesktopMenuItem>&) { t.After(); };
  return Keyed(t, c, Qt::Key_A, QStringLiteral("a"));
}

Rig PopupMenuSelectionChanged(RaiseClosed& t) {
  auto* c = t.Place<fw::DesktopPopupMenu>(20, 20, 200, 26);
  for (const char* s : {"One", "Two", "Three"}) c->AddRow(QString::fromLatin1(s));
  c->SelectedRowIndex(0);
  c->SelectionChanged = [&t](const fw::Ref<fw::DesktopMenuItem>&) { t.Raised(); };
  return Keyed(t, c, Qt::Key_Down);
}

Rig RadioGroupSelectionChanged(RaiseClosed& t) {
  auto* c = t.Place<fw::DesktopRadioGroup>(20, 20, 160, 90);
  for (const char* s : {"One", "Two", "Three"}) c->AddItem(QString::fromLatin1(s));
  c->SelectedIndex(0);
  c->SelectionChanged = [&t] { t.Raised(); };
  return Keyed(t, c, Qt::Key_Down);
}

// A press on a scroll bar's track pages it: its ValueChanged asks.
Rig RangeValueChanged(RaiseClosed& t) {
  auto* c = t.Place<fw::DesktopScrollbar>(20, 20, 240, 16);
  c->MinimumValue(0);
  c->MaximumValue(100);
  c->Value(0);
  c->ValueChanged = [&t] { t.Raised(); };
  c->ThumbReleased = [&t] { t.After(); };
  return Clicked(t, c, {200, 8});
}

// The slider's thumb dragged and let go: its ThumbReleased asks.
Rig RangeThumbReleased(RaiseClosed& t) {
  auto* c = t.Place<fw::DesktopSlider>(20, 20, 240, 24);
  c->MinimumValue(0);
  c->MaximumValue(100);
  c->Value(20);
  t.Follow(c);
  t.OpenWindow();
  c->ThumbReleased = [&t] { t.Raised(); };
  auto* slider = c->findChild<QSlider*>();
  EXPECT_NE(slider, nullptr);
  QStyleOptionSlider option;
  option.initFrom(slider);
  option.orientation = slider->orientation();
  option.minimum = slider->minimum();
  option.maximum = slider->maximum();
  option.sliderPosition = option.sliderValue = slider->value();
  const QRect handle = slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
  const QPointF from = QPointF(slider->mapTo(c, handle.center()));
  const QPointF to = from + QPointF(60, 0);
  return {c, [c, from, to] {
            realinput::Move(c, from);
            realinput::Press(c, from);
            realinput::MoveInSteps(c, from, to);
            realinput::Release(c, to);
          }};
}

Rig TextControlTextChanged(RaiseClosed& t) {
  auto* c = t.Place<fw::DesktopTextArea>(20, 20, 200, 80);
  c->TextChanged = [&t] { t.Raised(); };
  c->SelectionChanged = [&t] { t.After(); };
  return Keyed(t, c, Qt::Key_A, QStringLiteral("a"));
}

// Shift+Left selects the last letter: SelectionChanged asks; the key typed
// after the close reaches nothing.
Rig TextControlSelectionChanged(RaiseClosed& t) {
  auto* c = t.Place<fw::DesktopTextArea>(20, 20, 200, 80);
  c->Text(QStringLiteral("abc"));
  c->SelectionStart(3);
  c->SelectionChanged = [&t] { t.Raised(); };
  c->TextChanged = [&t] { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  return {c, [c] {
            c->SetFocus();
            const auto focus = [c]() -> QWidget* {
              QWidget* w = QApplication::focusWidget();
              return w && (w == c || c->isAncestorOf(w)) ? w : nullptr;
            };
            EXPECT_TRUE(kestova::test::WaitFor([&focus] { return focus() != nullptr; }, 5000)) << "the area takes the focus";
            if (QWidget* w = focus()) realinput::Key(w, Qt::Key_Left, Qt::ShiftModifier);
          }};
}

// ---- Drops ---------------------------------------------------------------------------------------

// A text dragged in from another program over a canvas with a drop target:
// enter, move and drop through the shown window. which picks the event that asks.
Rig DropRow(RaiseClosed& t, DropStep which) {
  auto* c = t.Place<fw::DesktopCanvas>(40, 40, 160, 100);
  return DropSteps(t, c, new fw::DropTarget(c), which);
}
Rig DragEnter(RaiseClosed& t) { return DropRow(t, DropStep::Enter); }
Rig DragOver(RaiseClosed& t) { return DropRow(t, DropStep::Over); }
Rig DropObject(RaiseClosed& t) { return DropRow(t, DropStep::Drop); }
Rig DragExit(RaiseClosed& t) { return DropRow(t, DropStep::Exit); }

// ---- What the program's own objects raise --------------------------------------------------------

// A control that holds a timer, a thread or a connection of the program's.
// As the suite's controls do, it lets its object go as it closes.
void LetGo(fw::Timer& timer) { timer.Enabled(false); }
void LetGo(fw::Thread& thread) { thread.Stop(); }
void LetGo(fw::URLConnection& connection) { connection.Disconnect(); }

template <typename Held>
class Holder : public fw::DesktopCanvas {
 public:
  fw::Ref<Held> held = fw::New<Held>();

 protected:
  void onClosing() override {
    LetGo(*held);
    fw::DesktopCanvas::onClosing();
  }
};

// A repeating timer the control holds fires: its Action asks; no tick is
// raised once the window closed.
Rig TimerAction(RaiseClosed& t) {
  auto* c = t.Place<Holder<fw::Timer>>(40, 40, 60, 40);
  fw::Timer& timer = *c->held;
  timer.Enabled(false);
  timer.Period(5);
  timer.Action = [&t] { FirstAsks(t); };
  t.Follow(c);
  t.OpenWindow();
  return {c, [&t, &timer] {
            timer.Enabled(true);
            // The fixture's clock drives the program's timers.
            const auto clock = std::dynamic_pointer_cast<fw::FakeClock>(fw::System::CurrentClock());
            ASSERT_TRUE(clock);
            clock->Advance(20);
            EXPECT_TRUE(kestova::test::WaitFor([&t] { return t.asked > 0; }, 5000)) << "the timer fires";
          }};
}

// A thread the control holds: its run hands two messages to the main
// thread, the first of which asks; nothing of the run arrives after the close.
Rig ThreadUserInterfaceUpdate(RaiseClosed& t) {
  auto* c = t.Place<Holder<fw::Thread>>(40, 40, 60, 40);
  fw::Thread& thread = *c->held;
  // The second message comes while the first one's question is up.
  auto asking = std::make_shared<std::atomic<bool>>(false);
  thread.Run = [asking](fw::Thread& self) {
    self.AddUserInterfaceUpdate(fw::New<fw::Dictionary>());
    for (int i = 0; i < 5000 && !asking->load() && !self.StopRequested(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    self.AddUserInterfaceUpdate(fw::New<fw::Dictionary>());
  };
  thread.UserInterfaceUpdate = [&t, asking](fw::Thread&, const std::vector<fw::Ref<fw::Dictionary>>&) {
    asking->store(true);
    FirstAsks(t);
  };
  t.Follow(c);
  t.OpenWindow();
  return {c, [&t, &thread] {
            thread.Start();
            EXPECT_TRUE(kestova::test::WaitFor([&t] { return t.asked > 0; }, 5000)) << "the run reports";
          }};
}

// A request the control's connection sends to a local server; which event
// asks: the headers, the content, or the error of a refused connection.
enum class Answer { Headers, Content, Refused };

Rig ConnectionRow(RaiseClosed& t, Answer which) {
  auto* c = t.Place<Holder<fw::URLConnection>>(40, 40, 60, 40);
  fw::URLConnection& connection = *c->held;
  auto server = std::make_shared<kestova::test::HttpTestServer>();
  server->Route("GET", "/page", QByteArray(64 * 1024, 'x'), "text/plain");
  QString url = server->Url(QStringLiteral("/page"));
  if (which == Answer::Refused) server.reset();  // nothing listens there now
  connection.HeadersReceived = [&t, which](const QString&, int) {
    which == Answer::Headers ? t.Raised() : t.After();
  };
  connection.ReceivingProgressed = [&t, which](int64_t, int64_t, const QByteArray&) {
    if (which == Answer::Headers) t.After();
  };
  connection.ContentReceived = [&t, which](const QString&, int, const QString&) {
    which == Answer::Content ? t.Raised() : t.After();
  };
  connection.Error = [&t, which](const fw::RuntimeException&) { which == Answer::Refused ? t.Raised() : t.After(); };
  t.Follow(c);
  t.OpenWindow();
  return {c, [&t, &connection, server, url] {
            connection.Send(QStringLiteral("GET"), url, 10);
            EXPECT_TRUE(kestova::test::WaitFor([&t] { return t.asked > 0; }, 10000)) << "the answer comes";
          }};
}
Rig HeadersReceived(RaiseClosed& t) { return ConnectionRow(t, Answer::Headers); }
Rig ContentReceived(RaiseClosed& t) { return ConnectionRow(t, Answer::Content); }
Rig ConnectionError(RaiseClosed& t) { return ConnectionRow(t, Answer::Refused); }

// A button's handler that fails: the application's UnhandledException asks.
Rig UnhandledException(RaiseClosed& t) {
  auto app = std::make_shared<fw::DesktopApplication>();
  auto* c = t.Place<fw::DesktopButton>(20, 20, 100, 26);
  c->Caption(QStringLiteral("Go"));
  c->Pressed = [] { throw fw::IOException(QStringLiteral("the save failed")); };
  app->UnhandledException = [&t](const fw::RuntimeException&) {
    t.Raised();
    return true;
  };
  Rig rig = Clicked(t, c, {50, 13});
  return {c, [app, act = rig.act] { act(); }};
}

}  // namespace raisesclosed::framework

namespace raisesclosed {

const Case kFrameworkCases[] = {
    {"DesktopUIControl_MouseEnter", framework::MouseEnter},
    {"DesktopUIControl_MouseExit", framework::MouseExit},
    {"DesktopUIControl_MouseDrag", framework::MouseDrag},
    {"DesktopUIControl_MouseUp", framework::MouseUp},
    {"DesktopUIControl_FocusReceived", framework::FocusReceived},
    {"DesktopUIControl_FocusLost", framework::FocusLost},
    {"DesktopUIControl_Activated", framework::ControlActivated},
    {"DesktopUIControl_ConstructContextualMenu", framework::ConstructContextualMenu},
    {"DesktopUIControl_ContextualMenuItemSelected", framework::ContextualMenuItemSelected},
    {"DesktopMenuItem_MenuItemSelected", framework::MenuItemSelected},
    {"DesktopWindow_MouseDown", framework::WindowMouseDown},
    {"DesktopWindow_KeyDown", framework::WindowKeyDown},
    {"DesktopWindow_CancelClosing", framework::WindowCancelClosing},
    {"DesktopWindow_Activated", framework::WindowActivated},
    {"DesktopWindow_Resizing", framework::WindowResizing},
    {"DesktopWindow_Resized", framework::WindowResized},
    {"DesktopWindow_MenuBarSelected", framework::WindowMenuBarSelected},
    {"DesktopContainer_Resizing", framework::ContainerResizing},
    {"DesktopContainer_Resized", framework::ContainerResized},
    {"DesktopContainer_Paint", framework::ContainerPaint},
    {"DesktopControl_Closing", framework::ControlClosing},
    {"DesktopPagePanel_PanelChanged", framework::PagePanelChanged},
    {"DesktopComboBox_SelectionChanged", framework::ComboBoxSelectionChanged},
    {"DesktopComboBox_TextChanged", framework::ComboBoxTextChanged},
    {"DesktopPopupMenu_SelectionChanged", framework::PopupMenuSelectionChanged},
    {"DesktopRadioGroup_SelectionChanged", framework::RadioGroupSelectionChanged},
    {"DesktopRangeControl_ValueChanged", framework::RangeValueChanged},
    {"DesktopRangeControl_ThumbReleased", framework::RangeThumbReleased},
    {"DesktopTextControl_TextChanged", framework::TextControlTextChanged},
    {"DesktopTextControl_SelectionChanged", framework::TextControlSelectionChanged},
    {"DropTarget_DragEnter", framework::DragEnter},
    {"DropTarget_DragOver", framework::DragOver},
    {"DropTarget_DropObject", framework::DropObject},
    {"DropTarget_DragExit", framework::DragExit},
    {"Timer_Action", framework::TimerAction},
    {"Thread_UserInterfaceUpdate", framework::ThreadUserInterfaceUpdate},
    {"URLConnection_HeadersReceived", framework::HeadersReceived},
    {"URLConnection_ContentReceived", framework::ContentReceived},
    {"URLConnection_Error", framework::ConnectionError},
    {"DesktopApplication_UnhandledException", framework::UnhandledException},
};

INSTANTIATE_TEST_SUITE_P(Framework, RaiseClosed, ::testing::ValuesIn(Rows(kFrameworkCases)), RowName);

}  // namespace raisesclosed
