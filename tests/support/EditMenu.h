#pragma once
// A user opening a text editor's own edit menu (Qt's standard menu of a
// QLineEdit or QTextEdit) with a right press on it, then choosing an entry
// or escaping the menu. The menu does not wait for the choice: the event
// loop runs it, and OpenAndClose returns once it is gone.
//
//   const editmenu::Outcome run = editmenu::OpenAndClose(editorWidget, {5, 5}, editmenu::Close::SelectAll);
//   EXPECT_TRUE(run.shown);

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <ostream>

#include "tests/support/Menus.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

namespace editmenu {

// Select All chosen with the pointer, Paste with the keys, or the menu
// escaped unchosen.
enum class Close { SelectAll, Paste, Escape };

inline const char* Name(Close how) {
  switch (how) {
    case Close::SelectAll: return "SelectAll";
    case Close::Paste: return "Paste";
    case Close::Escape: break;
  }
  return "Escape";
}
inline void PrintTo(Close how, std::ostream* os) { *os << Name(how); }

// The entry of a standard menu by its plain text: Qt adds mnemonics and a
// tab with the shortcut ("Select All\tCtrl+A").
inline QAction* StandardEntry(QMenu* menu, const QString& plain) {
  for (QAction* action : menu->actions()) {
    QString text = action->text().section(QLatin1Char('\t'), 0, 0);
    text.remove(QLatin1Char('&'));
    if (text == plain) return action;
  }
  return nullptr;
}

struct Outcome {
  bool shown = false;   // a menu came up
  bool chosen = false;  // and had the entry asked for
};

// A right press and release at `at` on the widget; the menu that opens is
// closed as asked. Returns when no pop-up is up any more.
inline Outcome OpenAndClose(QWidget* editor, QPointF at, Close how) {
  Outcome outcome;
  QObject timers;
  testmenu::WhenMenuIsUp(&timers, [&outcome, how](QMenu* menu) {
    outcome.shown = true;
    if (how == Close::Escape) {
      testmenu::EscapeMenu(menu);
      return;
    }
    const bool paste = how == Close::Paste;
    QAction* entry = StandardEntry(menu, paste ? QStringLiteral("Paste") : QStringLiteral("Select All"));
    if (entry && entry->isEnabled()) {
      outcome.chosen = true;
      testmenu::ChooseEntry(menu, entry->text(), paste ? testmenu::Choose::Keys : testmenu::Choose::Pointer);
    } else {
      menu->close();
    }
  });
  // The release goes where the window sends it (an open menu takes it);
  // the window outlives an editor its host may have closed meanwhile.
  QWidget* window = editor->window();
  const QPointF inWindow = editor->mapTo(window, at);
  realinput::Press(editor, at, Qt::RightButton);
  realinput::Release(window, inWindow, Qt::RightButton);
  kestova::test::WaitFor([&outcome] { return outcome.shown && !QApplication::activePopupWidget(); },
                         testmenu::kBoundMilliseconds + 1000);
  return outcome;
}

}  // namespace editmenu
