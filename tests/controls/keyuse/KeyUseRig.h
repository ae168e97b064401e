#pragma once
// What the key-use table shares alone and in the demonstration windows: a
// window's styled OK (Default) and Cancel buttons that count their presses,
// keys and the platform's keyboard menu sent through the shown window, and
// waits for the states a row sets.

#include "controls/button/KestovaButton.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/ui/Keyboard.h"
#include "framework/values/Locale.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QLocale>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace keyuse {

inline void Settle() {
  for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
}

inline QPointF Middle(const fw::Rect& r) { return {r.Left + r.Width / 2, r.Top + r.Height / 2}; }

// US English (weeks from Sunday, as the calendar rows count them) while a
// scope lives.
struct UsEnglish {
  UsEnglish() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    fw::Locale::SetCurrent(fw::New<fw::Locale>(QStringLiteral("en_US")));
  }
  ~UsEnglish() {
    fw::Locale::SetCurrent(nullptr);
    QLocale::setDefault(previous);
  }
  UsEnglish(const UsEnglish&) = delete;
  UsEnglish& operator=(const UsEnglish&) = delete;
  QLocale previous;
};

// A styled OK button marked Default and a Cancel button marked Cancel, put
// on the window's lower right, each counting the presses of its key timer.
struct DialogButtons {
  QPointer<KestovaButton> ok, cancel;
  int okPresses = 0, cancelPresses = 0;

  void AddTo(fw::DesktopWindow* window) {
    const auto make = [window](const QString& caption, int fromRight, int* presses) {
      auto* b = new KestovaButton;
      b->Text(caption);
      b->Width(80);
      b->Height(26);
      b->Left(window->Width() - fromRight);
      b->Top(window->Height() - 36);
      window->AddControl(b);
      b->Action = [presses](int64_t, int64_t, int64_t) { ++*presses; };
      return b;
    };
    ok = make(QStringLiteral("OK"), 180, &okPresses);
    cancel = make(QStringLiteral("Cancel"), 90, &cancelPresses);
    // Made once on the window, so the timers know it.
    ok->Default(true);
    cancel->Cancel(true);
    fw::Keyboard::StartTracking();
  }
  std::string Presses() const {
    return "OK " + std::to_string(okPresses) + ", Cancel " + std::to_string(cancelPresses);
  }
};

inline QString KeyText(int key) {
  if (key == Qt::Key_Escape) return QStringLiteral("\x1b");
  if (key == Qt::Key_Return || key == Qt::Key_Enter) return QStringLiteral("\r");
  return {};
}

// A key pressed and let go where the window sends it (the focus widget).
inline void Tap(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  realinput::Key(w, key, mods, KeyText(key));
}

// A key held as a hand holds it, while `held` runs (the time the key is
// down: the buttons' key timers tick meanwhile), then let go.
inline void Hold(QWidget* w, int key, Qt::KeyboardModifiers mods, const std::function<void()>& held) {
  realinput::KeyPress(w, key, mods, KeyText(key));
  held();
  realinput::KeyRelease(w, key, mods, KeyText(key));
}

// The platform's keyboard menu (the menu key, Shift+F10): the window system
// names no place, and Qt hands the focus widget a keyboard menu event at
// its own middle.
inline void MenuKey(QWidget* w) {
  QWindow* window = realinput::detail::WindowOf(w);
  QWindowSystemInterface::handleContextMenuEvent(window, false, QPoint(), QPoint(), Qt::NoModifier);
  QWindowSystemInterface::flushWindowSystemEvents();
  Settle();
}

// The menus asked while a scope lives: each one's screen point, none shown
// (no menu loop runs); the first item is chosen when `choose`.
struct MenuWatch {
  explicit MenuWatch(bool choose = false) {
    fw::DesktopMenuItem::SetPopUpHook([this, choose](fw::DesktopMenuItem& menu, int x, int y) {
      shown.emplace_back(x, y);
      fw::Ref<fw::DesktopMenuItem> first = menu.Count() > 0 ? menu.MenuAt(0) : nullptr;
      return choose ? first : nullptr;
    });
  }
  ~MenuWatch() { fw::DesktopMenuItem::SetPopUpHook({}); }
  MenuWatch(const MenuWatch&) = delete;
  MenuWatch& operator=(const MenuWatch&) = delete;
  std::vector<QPoint> shown;
};

// Whether the control holds the keyboard focus, itself or through the
// platform widget it hosts (a text field's editor).
inline bool HasTheFocus(const QWidget* w) {
  const QWidget* focus = QApplication::focusWidget();
  return w && focus && (focus == w || w->isAncestorOf(focus));
}

// Waits until the control holds the keyboard focus.
inline bool Focused(QWidget* w) {
  return kestova::test::WaitFor([w] { return HasTheFocus(w); }, 3000);
}

}  // namespace keyuse
