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
#include "tests/support/Wait.h"

namespace testmenu {

enum class Choose { Pointer, Keys };

inline const char* Name(Choose how) { return how == Choose::Pointer ? "Pointer" : "Keys"; }

// What the menu showed: its entries' texts, and whether the entry was found.
struct Run {
  QStringList offered;
  bool chosen = false;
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

// Chooses entry once a menu shows; a menu without it is closed unchosen.
// No menu within five seconds leaves the run unchosen.
inline std::shared_ptr<Run> ChooseWhenShown(QWidget* openedOver, const QString& entry, Choose how) {
  auto run = std::make_shared<Run>();
  QPointer<QWidget> control(openedOver);
  QTimer::singleShot(0, [run, control, entry, how] {
    if (!kestova::test::WaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }, 5000))
      return;
    QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    for (QAction* action : menu->actions()) run->offered << action->text();
    if (control) testinput::Leave(control);
    if (!menu) return;
    QAction* action = actionNamed(menu, entry);
    if (!action) {
      menu->close();
      return;
    }
    run->chosen = true;
    chooseIn(menu, action, how);
    if (menu && menu->isVisible()) menu->close();
  });
  return run;
}

}  // namespace testmenu
