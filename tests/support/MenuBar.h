#pragma once
// A user reaching the window's menu bar and leaving it again, with the keys
// and the pointer going through the window as the desktop sends them: Alt
// alone (the bar takes the keys), a menu's Alt+letter (the bar takes the
// keys and opens that menu), or a click on a menu's title; then Escape, Alt
// again or the letter of an entry. Escape out of an open menu leaves the bar
// holding the keys, as Qt's bar does: a second Escape gives them back. An
// entry without a letter is reached with Down and chosen with Return. A menu
// that opens has the keyboard, and the window has it back at the end, as the
// desktop tells the program.
//
//   const std::string problem = menubar::Take(editor, menubar::Way::AltLetterThenEntry);
//   EXPECT_EQ(problem, "");  // the Edit menu's Paste chosen by its letter

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <QWidget>
#include <QWindow>

#include <ostream>
#include <string>

#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

namespace menubar {

enum class Way {
  AltThenEscape,         // Alt alone, then Escape
  AltTwice,              // Alt alone, twice
  AltLetterThenEscape,   // Alt and the menu's letter, then Escape twice
  AltLetterThenEntry,    // Alt and the menu's letter, then the entry's letter (or Down and Return)
  ClickTitleThenEscape,  // a click on the menu's title, then Escape twice
};

inline const char* Name(Way way) {
  switch (way) {
    case Way::AltThenEscape: return "AltThenEscape";
    case Way::AltTwice: return "AltTwice";
    case Way::AltLetterThenEscape: return "AltLetterThenEscape";
    case Way::AltLetterThenEntry: return "AltLetterThenEntry";
    case Way::ClickTitleThenEscape: break;
  }
  return "ClickTitleThenEscape";
}
inline void PrintTo(Way way, std::ostream* os) { *os << Name(way); }

namespace detail {
// The action of the bar's menu or of the menu's entry whose text, without
// its '&', is `plain` (Qt adds a tab and the shortcut to entries).
inline QAction* ActionNamed(const QList<QAction*>& actions, const QString& plain) {
  for (QAction* action : actions) {
    QString text = action->text().section(QLatin1Char('\t'), 0, 0);
    text.remove(QLatin1Char('&'));
    if (text == plain) return action;
  }
  return nullptr;
}
// The letter after the '&' of an action's text, as a Qt key and its text.
inline bool LetterOf(const QAction* action, int& key, QString& text) {
  const QString all = action->text();
  const qsizetype at = all.indexOf(QLatin1Char('&'));
  if (at < 0 || at + 1 >= all.size() || !all.at(at + 1).isLetter()) return false;
  const QChar letter = all.at(at + 1).toLower();
  key = Qt::Key_A + (letter.unicode() - u'a');
  text = QString(letter);
  return true;
}
// The open pop-up menu once the desktop has handed it the activation
// (it arrives a moment after the menu shows); Nil when none came up.
inline QMenu* OpenMenu() {
  QMenu* menu = nullptr;
  kestova::test::WaitFor(
      [&menu] {
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu && QGuiApplication::focusWindow() == menu->windowHandle();
      },
      5000);
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}
inline bool BarHasTheKeys(QMenuBar* bar) { return QApplication::focusWidget() == bar; }
// Whether the desktop gave the widget's window the keyboard (a menu that
// never has it, such as one too small to be put on the screen, leaves the
// keys with no window at all once it closes).
inline bool HasTheKeyboard(QWidget* w) { return QGuiApplication::focusWindow() == w->window()->windowHandle(); }
inline void Escape(QWidget* window) { realinput::Key(window, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b")); }
}  // namespace detail

// Takes the way through the bar of `anywhere`'s window, to its menu titled
// `menu` and that menu's entry `entry`. Answers what did not go as a user
// sees it (the bar did not take the keys, the menu did not open, a menu is
// still up or the bar still has the keys at the end); empty when all did.
inline std::string Take(QWidget* anywhere, Way way, const QString& menu = QStringLiteral("Edit"),
                        const QString& entry = QStringLiteral("Paste")) {
  QWidget* window = anywhere->window();
  auto* bar = window->findChild<QMenuBar*>();
  if (!bar || !bar->isVisible()) return "the window shows no menu bar";
  // The desktop tells the program which window has the keyboard a moment
  // after it activated it: a menu opened before that would lose its own
  // activation to the window's when it arrives.
  if (!kestova::test::WaitFor([window] { return QGuiApplication::focusWindow() == window->windowHandle(); }, 5000))
    return "the window never had the keyboard";
  QCoreApplication::processEvents();
  QAction* title = detail::ActionNamed(bar->actions(), menu);
  int menuKey = 0;
  QString menuText;
  if (!title || !title->menu()) return "no such menu";
  const bool byLetter = way == Way::AltLetterThenEscape || way == Way::AltLetterThenEntry;
  if (byLetter && !detail::LetterOf(title, menuKey, menuText)) return "no menu with a letter";
  switch (way) {
    case Way::AltThenEscape:
    case Way::AltTwice:
      realinput::ModifierKey(window, Qt::Key_Alt);
      if (!detail::BarHasTheKeys(bar)) return "Alt did not give the bar the keys";
      if (way == Way::AltTwice) realinput::ModifierKey(window, Qt::Key_Alt);
      else detail::Escape(window);
      break;
    case Way::AltLetterThenEscape:
    case Way::AltLetterThenEntry: {
      realinput::Chord(window, Qt::Key_Alt, menuKey, menuText);
      QMenu* open = detail::OpenMenu();
      if (!open || open != title->menu()) return "Alt and the letter opened no menu";
      if (!detail::HasTheKeyboard(open)) return "the menu never had the keyboard";
      if (!detail::BarHasTheKeys(bar)) return "the bar did not take the keys";
      if (way == Way::AltLetterThenEscape) {
        detail::Escape(window);
        if (QApplication::activePopupWidget()) return "Escape left the menu open";
        if (!detail::BarHasTheKeys(bar)) return "the bar let go of the keys with the menu";
        detail::Escape(window);
        break;
      }
      QAction* chosen = detail::ActionNamed(open->actions(), entry);
      int entryKey = 0;
      QString entryText;
      if (!chosen || !chosen->isEnabled()) return "no such enabled entry";
      if (detail::LetterOf(chosen, entryKey, entryText)) {
        realinput::Key(window, entryKey, Qt::NoModifier, entryText);
        break;
      }
      // An entry without a letter: Down until it is the active one, then
      // Return.
      for (int i = 0; i < open->actions().size() && open->activeAction() != chosen; ++i)
        realinput::Key(window, Qt::Key_Down);
      if (open->activeAction() != chosen) return "Down never reached the entry";
      realinput::Key(window, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
      break;
    }
    case Way::ClickTitleThenEscape: {
      realinput::Click(bar, bar->actionGeometry(title).center());
      QMenu* open = detail::OpenMenu();
      if (!open || open != title->menu()) return "the click opened no menu";
      if (!detail::HasTheKeyboard(open)) return "the menu never had the keyboard";
      detail::Escape(window);
      if (QApplication::activePopupWidget()) return "Escape left the menu open";
      if (!detail::BarHasTheKeys(bar)) return "Escape out of the menu did not leave the bar the keys";
      detail::Escape(window);
      break;
    }
  }
  kestova::test::WaitFor([] { return !QApplication::activePopupWidget(); }, 2000);
  if (QApplication::activePopupWidget()) return "a menu is still up";
  if (detail::BarHasTheKeys(bar)) return "the bar kept the keys";
  if (!kestova::test::WaitFor([window] { return detail::HasTheKeyboard(window); }, 2000))
    return "the window did not get the keyboard back";
  return {};
}

// Leaves the bar of `anywhere`'s window holding the keys, as a user does who
// then goes on elsewhere: Alt alone, or (throughAMenu) the Edit menu opened
// by Alt+E and escaped once. Answers what did not go so; empty when the bar
// has the keys.
inline std::string HoldTheKeys(QWidget* anywhere, bool throughAMenu) {
  QWidget* window = anywhere->window();
  if (throughAMenu) {
    realinput::Chord(window, Qt::Key_Alt, Qt::Key_E, QStringLiteral("e"));
    if (!detail::OpenMenu()) return "Alt+E opened no menu";
    detail::Escape(window);
    if (QApplication::activePopupWidget()) return "Escape left the menu open";
  } else {
    realinput::ModifierKey(window, Qt::Key_Alt);
  }
  if (!qobject_cast<QMenuBar*>(QApplication::focusWidget())) return "the bar did not take the keys";
  return {};
}

}  // namespace menubar
