#pragma once
// Shared set-up of the search canvas, search field and text field window
// tests: the library's window classes registered with the product
// dispatch, each window opened by pressing its card on the main window, and
// typing into a framework text field's editor as a user does.

#include "demos/textfields/TextFieldDemos.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopTextControl.h"
#include "tests/demos/DemoFromMainWindow.h"
#include "tests/support/Input.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTextEdit>

namespace textfielddemotest {

using demotest::RowsAsText;

class TextFieldDemoTest : public demotest::DemoFromMainWindow {
 protected:
  void SetUp() override { SetUpWith(TextFieldDemos::WindowClasses()); }
  void TearDown() override {
    fw::DesktopMenuItem::SetPopUpHook(nullptr);
    DemoFromMainWindow::TearDown();
  }

  // Draws the window (so drawn controls lay out and paint) and lets what
  // the paint posted run.
  void settle(fw::DesktopWindow& w) {
    draw(w);
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  }
};

// A window with an event log, opened from its card and drawn once.
template <typename W>
class LoggingWindowTest : public TextFieldDemoTest {
 protected:
  void OpenWindow(const QString& product) {
    w = OpenFromCard<W>(product);
    ASSERT_NE(w, nullptr);
    log = w->listEvents();
    settle(*w);
  }

  W* w = nullptr;
  fw::DesktopListBox* log = nullptr;
};

// The native editor of a framework text input.
inline QWidget* EditorOf(fw::DesktopTextControl* input) {
  if (auto* line = input->findChild<QLineEdit*>()) return line;
  return input->findChild<QTextEdit*>();
}

inline int KeyFor(QChar c) {
  if (c == QLatin1Char(' ')) return Qt::Key_Space;
  if (c.isLetter()) return Qt::Key_A + (c.toUpper().unicode() - 'A');
  if (c.isDigit()) return Qt::Key_0 + (c.unicode() - '0');
  return 0;
}

// Types each character as a key press and release.
inline void Type(fw::DesktopTextControl* input, const QString& text) {
  for (QChar c : text) testinput::Key(EditorOf(input), KeyFor(c), QString(c));
}
inline void Press(fw::DesktopTextControl* input, int key, const QString& text = {}) {
  testinput::Key(EditorOf(input), key, text);
}

}  // namespace textfielddemotest
