#pragma once
// A user inside a modal pop-up menu: once the menu shows, the control it
// opened over gets its Leave event (the menu opens under the pointer and
// takes it), then the entry is chosen with a click on it or with Down
// presses and Return. Arm it before the press that opens the menu; the
// menu's own event loop runs it.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <memory>

#include "tests/support/Input.h"

namespace testmenu {

enum class Choose { Pointer, Keys };

inline const char* Name(Choose how) { return how == Choose::Pointer ? "Pointer" : "Keys"; }

// What the menu showed: its entries' texts, and whether the entry was found.
struct Run {
  QStringList offered;
  bool chosen = false;
  // Looks for the menu until it shows; stops with the run.
  std::unique_ptr<QTimer> poll;
};

inline QAction* actionNamed(QMenu* menu, const QString& text) {
  for (QAction* action : menu->actions())
    if (action->text() == text) return action;
  return nullptr;
}

inline void chooseIn(QMenu* menu, QAction* action, Choose how) {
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

// Chooses entry in the next menu that shows while the run is held; a menu
// without it is closed unchosen, and so is one the choice left open.
inline std::shared_ptr<Run> ChooseWhenShown(QWidget* openedOver, const QString& entry, Choose how) {
  auto run = std::make_shared<Run>();
  run->poll = std::make_unique<QTimer>();
  run->poll->setInterval(5);
  const std::weak_ptr<Run> held = run;
  QPointer<QWidget> control(openedOver);
  QObject::connect(run->poll.get(), &QTimer::timeout, [held, control, entry, how] {
    QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    const std::shared_ptr<Run> run = held.lock();
    if (!menu || !run) return;
    run->poll->stop();
    for (QAction* action : menu->actions()) run->offered << action->text();
    if (control) testinput::Leave(control);
    QAction* action = menu ? actionNamed(menu, entry) : nullptr;
    if (action) {
      run->chosen = true;
      chooseIn(menu, action, how);
    }
    if (menu && menu->isVisible()) menu->close();
  });
  run->poll->start();
  return run;
}

}  // namespace testmenu
