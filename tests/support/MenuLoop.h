#pragma once
// Drives a real menu loop from inside: once the pop-up menu is up, and the
// platform has handed it the activation, `close` gets it to send its keys or
// clicks. The activation arrives after the menu shows; a menu closed before
// would let it arrive late and take the activation from the window, which
// no desktop does. A bound closes the menu whatever happens. Both timers
// belong to `context`: deleting it stops them, so none runs into a later
// test.

#include "tests/support/Input.h"
#include "tests/support/Wait.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace kestova::test {

inline void WhenMenuIsUp(QObject* context, std::function<void(QMenu*)> close) {
  QTimer::singleShot(0, context, [close] {
    WaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 5000);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    WaitFor([menu] { return QGuiApplication::focusWindow() == menu->windowHandle(); }, 5000);
    close(menu);
  });
  QTimer::singleShot(5000, context, [] {
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  });
}

// The menu's entry with that text; Nil when none.
inline QAction* MenuAction(QMenu* menu, const QString& text) {
  for (QAction* a : menu->actions())
    if (a->text() == text) return a;
  return nullptr;
}

// The ways a user closes a menu: Escape; a click on an entry; Down as many
// times as the entry's place (from 1), then Return.
inline void EscapeMenu(QMenu* menu) { testinput::Key(menu, Qt::Key_Escape); }
inline void ClickMenuEntry(QMenu* menu, const QString& text) {
  const QAction* action = MenuAction(menu, text);
  if (!action) return;
  const QPoint at = menu->actionGeometry(const_cast<QAction*>(action)).center();
  testinput::Hover(menu, at);
  testinput::Click(menu, at);
}
inline void ArrowToMenuEntry(QMenu* menu, int place) {
  for (int i = 0; i < place; ++i) testinput::Key(menu, Qt::Key_Down);
  testinput::Key(menu, Qt::Key_Return, QStringLiteral("\r"));
}

}  // namespace kestova::test
