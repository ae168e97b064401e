#pragma once
// Shared by the tour tests: a shown window on a fake clock (animations and
// delayed calls run only when a test advances time), synthetic input sent
// straight to a widget, white-box access to the card and the tour, and a
// collector of exceptions that reach the barrier.

#include "tests/support/CaughtExceptions.h"
#include "tests/support/Input.h"
#include "controls/tour/KestovaTour.h"
#include "controls/tour/KestovaTourCard.h"
#include "framework/core/Barrier.h"
#include "framework/core/Color.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopWindow.h"
#include "tests/support/FakeClock.h"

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
  static const std::optional<std::vector<KestovaTourCard::Token>>& Tokens(
      const KestovaTourCard& c) {
    return c.tokens;
  }
  static QString LinkContent(const KestovaTourCard& c, int64_t index) {
    return c.getLinkContent(index);
  }
  static KestovaTourCard::focusableElements Focused(const KestovaTourCard& c) {
    return c.focusedElement;
  }
  static void Focused(KestovaTourCard& c, KestovaTourCard::focusableElements e) {
    c.focusedElement = e;
  }
  static std::optional<fw::Rect> LeftBounds(const KestovaTourCard& c) { return c.boundsLeftButton; }
  static std::optional<fw::Rect> RightBounds(const KestovaTourCard& c) {
    return c.boundsRightButton;
  }
  static std::optional<fw::Rect> CloseBounds(const KestovaTourCard& c) { return c.boundsClose; }
  static fw::Point ContentOffset(const KestovaTourCard& c) {
    return {c.contentOffsetX, c.contentOffsetY};
  }
  static bool KeyDown(KestovaTourCard& c, const QString& key) { return c.onKeyDown(key); }
};

struct KestovaTourProbe {
  static fw::Ref<fw::Picture> Backdrop(const KestovaTour& t) { return t.backdrop; }
  static fw::DesktopCanvas* Stage(const KestovaTour& t) { return t.stage; }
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

// An 800 x 600 white window, shown, on a fake clock.
class WindowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = new fw::DesktopWindow;
    window_->Width(800);
    window_->Height(600);
    window_->HasBackgroundColor(true);
    window_->BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(255, 255, 255)));
  }
  void TearDown() override {
    delete window_.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  void Open() {
    window_->Show();
    QApplication::setActiveWindow(window_);
    QCoreApplication::processEvents();
  }
  // Moves time on in animator ticks, letting posted events run between them.
  void Advance(double milliseconds) {
    for (double done = 0; done < milliseconds; done += 10) {
      clock_.Advance(std::min(10.0, milliseconds - done));
      QCoreApplication::processEvents();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  QImage Render() { return window_->grab().toImage(); }

  kestova::test::FakeClockScope clock_;
  CaughtExceptions caught_;
  QPointer<fw::DesktopWindow> window_;
};

}  // namespace tour_test
