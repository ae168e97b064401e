#pragma once
// Shared by the tour tests: the control test fixture (animations and delayed
// calls run only when a test advances time), synthetic input sent straight
// to a widget, and white-box access to the card and the tour.

#include "tests/support/CaughtExceptions.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"
#include "controls/tour/KestovaTour.h"
#include "controls/tour/KestovaTourCard.h"
#include "framework/core/Barrier.h"
#include "framework/core/Color.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopWindow.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <gtest/gtest.h>
#include <vector>

struct KestovaTourCardProbe {
  static std::vector<KestovaTourCard::Token> Tokenize(const KestovaTourCard& c, double width) {
    return c.tokenize(width);
  }
  // The message's words as laid out (laid out now if need be).
  static std::vector<KestovaTourCard::Token> Tokens(const KestovaTourCard& c) {
    return c.layout().tokens;
  }
  // Whether the layout is kept (not dropped since it was last computed).
  static bool LaidOut(const KestovaTourCard& c) { return c.layout_.IsValid(c); }
  static QString LinkContent(const KestovaTourCard& c, int64_t index) {
    return c.getLinkContent(index);
  }
  static KestovaTourCard::focusableElements Focused(const KestovaTourCard& c) {
    return c.focusedElement_;
  }
  static void Focused(KestovaTourCard& c, KestovaTourCard::focusableElements e) {
    c.focusedElement_ = e;
  }
  static std::optional<fw::Rect> LeftBounds(const KestovaTourCard& c) {
    return c.layout().leftButton;
  }
  static std::optional<fw::Rect> RightBounds(const KestovaTourCard& c) {
    return c.layout().rightButton;
  }
  static std::optional<fw::Rect> CloseBounds(const KestovaTourCard& c) { return c.layout().close; }
  static fw::Point ContentOffset(const KestovaTourCard& c) {
    return {c.Margin(), c.layout().messageTop};
  }
  static double LaidOutHeight(const KestovaTourCard& c) { return c.layout().height; }
  static bool KeyDown(KestovaTourCard& c, const QString& key) { return c.onKeyDown(key); }
};

struct KestovaTourProbe {
  static fw::Ref<fw::Picture> Backdrop(const KestovaTour& t) { return t.backdrop_; }
  static fw::DesktopCanvas* Stage(const KestovaTour& t) { return t.stage_; }
};

namespace tour_test {

using testinput::Click;
using testinput::Hover;
using testinput::Mouse;

// A key pressed and released on the widget (release without modifiers, so
// the keyboard's tracked modifier state is clean afterwards).
inline void Key(QWidget* w, int key, const QString& text,
                Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QKeyEvent down(QEvent::KeyPress, key, mods, text);
  QApplication::sendEvent(w, &down);
  QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(w, &up);
}
inline void Tab(QWidget* w) { Key(w, Qt::Key_Tab, QStringLiteral("\t")); }
// Shift+Tab, then Shift let go, as a keyboard sends it.
inline void BackTab(QWidget* w) {
  Key(w, Qt::Key_Backtab, QStringLiteral("\t"), Qt::ShiftModifier);
  QKeyEvent shiftUp(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
  QApplication::sendEvent(w, &shiftUp);
  QKeyEvent other(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier);
  QApplication::sendEvent(w, &other);
}
inline void Return(QWidget* w) { Key(w, Qt::Key_Return, QStringLiteral("\r")); }
inline void Escape(QWidget* w) { Key(w, Qt::Key_Escape, QString(QChar(27))); }
inline void Space(QWidget* w) { Key(w, Qt::Key_Space, QStringLiteral(" ")); }

inline QPointF Center(const fw::Rect& r) { return {r.Left + r.Width / 2, r.Top + r.Height / 2}; }

using testsupport::CaughtExceptions;

// The whole window as it is drawn now, at the screens' scale factor.
inline QImage WindowPicture(QWidget* window) { return window->grab().toImage(); }

}  // namespace tour_test
