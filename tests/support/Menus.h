#pragma once
// A user inside a real modal pop-up menu. Arm a helper before the press that
// opens the menu; the menu's own event loop runs it.
//
// The helpers poll for the menu, so nothing that runs before the menu opens
// can spend their wait. Once the menu is up they also wait until the
// platform has handed it the activation: it arrives a moment after the menu
// shows, and a menu closed before would let it arrive late and take the
// activation from the window, which no desktop does. A bound then closes
// the menu whatever happens. Every timer belongs to a context object:
// deleting it stops them, so none runs into a later test.
//
//   testmenu::WhenMenuIsUp(this, testmenu::EscapeMenu);  // close it unchosen
//   const auto run = testmenu::ChooseWhenShown(control, "Date", testmenu::Choose::Keys);
//   ... the press that opens the menu ...
//   EXPECT_TRUE(run->chosen);

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <memory>

#include "tests/support/Input.h"

namespace testmenu {

constexpr int kBoundMilliseconds = 5000;

// Runs act once with the next pop-up menu that is up and active; a bound
// closes that menu if act left it open.
inline void WhenMenuIsUp(QObject* context, std::function<void(QMenu*)> act) {
  auto* poll = new QTimer(context);
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, context, act, since = QElapsedTimer()]() mutable {
    QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    if (!since.isValid()) since.start();
    if (QGuiApplication::focusWindow() != menu->windowHandle() && since.elapsed() < kBoundMilliseconds) return;
    poll->stop();
    poll->deleteLater();
    QTimer::singleShot(kBoundMilliseconds, context, [menu] {
      if (menu && menu->isVisible()) menu->close();
    });
    act(menu);
  });
  poll->start();
}

// The menu's entry with that text; Nil when none.
inline QAction* MenuAction(QMenu* menu, const QString& text) {
  for (QAction* action : menu->actions())
    if (action->text() == text) return action;
  return nullptr;
}

// Escape closes a menu unchosen.
inline void EscapeMenu(QMenu* menu) { testinput::Key(menu, Qt::Key_Escape); }

// Choosing an entry by pointer (a click on it) or by keys (Down until it is
// the active entry, then Return).
enum class Choose { Pointer, Keys };

inline const char* Name(Choose how) { return how == Choose::Pointer ? "Pointer" : "Keys"; }

// Chooses the entry with that text; nothing when there is none.
inline void ChooseEntry(QMenu* menu, const QString& text, Choose how) {
  QAction* action = MenuAction(menu, text);
  if (!action) return;
  if (how == Choose::Pointer) {
    const QPointF at = menu->actionGeometry(action).center();
    testinput::Hover(menu, at);
    testinput::Click(menu, at);
    return;
  }
  for (int i = 0; i < menu->actions().size() && menu->activeAction() != action; ++i)
    testinput::Key(menu, Qt::Key_Down);
  testinput::Key(menu, Qt::Key_Return, QStringLiteral("\r"));
}

// What the menu showed: its entries' texts, and whether the entry was
// found. Its timers stop with it.
struct Run {
  QStringList offered;
  bool chosen = false;
  QObject context;
};

// Chooses entry in the next menu that shows while the run is held. The
// control it opened over first gets its Leave event, as a real menu that
// opens under the pointer gives it. A menu without the entry is closed
// unchosen, and so is one the choice left open.
inline std::shared_ptr<Run> ChooseWhenShown(QWidget* openedOver, const QString& entry, Choose how) {
  auto run = std::make_shared<Run>();
  const std::weak_ptr<Run> held = run;
  QPointer<QWidget> control(openedOver);
  WhenMenuIsUp(&run->context, [held, control, entry, how](QMenu* menu) {
    const std::shared_ptr<Run> run = held.lock();
    if (!run) return;
    QPointer<QMenu> guard(menu);
    for (QAction* action : menu->actions()) run->offered << action->text();
    if (control) testinput::Leave(control);
    if (guard && MenuAction(guard, entry)) {
      run->chosen = true;
      ChooseEntry(guard, entry, how);
    }
    if (guard && guard->isVisible()) guard->close();
  });
  return run;
}

}  // namespace testmenu
