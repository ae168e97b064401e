#pragma once
// What the tables of rows that drive a control by the user's hand on a fake
// clock share: time passing, a click led by the pointer, and the input a
// row leaves behind cleared for the next.

#include "framework/core/Clock.h"
#include "framework/core/System.h"

#include "tests/support/RealInput.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace rowinput {

// Timers of the controls run on the fixture's fake clock: moved on here in
// 10 ms steps, the posted events run between them, as time passes for a
// user (the tweens, slides, press timers and time-outs a row waits for).
inline void Pass(double milliseconds) {
  auto clock = std::dynamic_pointer_cast<fw::FakeClock>(fw::System::CurrentClock());
  ASSERT_TRUE(clock) << "the fixture runs on a fake clock";
  for (double done = 0; done < milliseconds; done += 10) {
    clock->Advance(10);
    QCoreApplication::processEvents();
  }
}

// A click at p as a user's hand makes it: the pointer led there (Qt hands
// on no move to where the pointer already is), then pressed, and let go
// only where the press left the control standing.
inline void Click(QWidget* w, QPointF p) {
  QPointer<QWidget> held(w);
  realinput::Move(w, p - QPointF(4, 0));
  realinput::Move(w, p);
  QCoreApplication::processEvents();
  realinput::Press(w, p);
  if (held) realinput::Release(w, p);
}

// A row's end: the owner of its timers freed, a pop-up it left closed, and
// the next row's press begins with no button held and the pointer out of
// the window.
inline void EndRow(QObject* timers, QWidget* window) {
  delete timers;
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  if (window && (realinput::detail::Held() & Qt::LeftButton)) realinput::Release(window, {-10, -10});
  if (window) realinput::Move(window, {-10, -10});
  realinput::detail::Held() = Qt::NoButton;
}

}  // namespace rowinput
