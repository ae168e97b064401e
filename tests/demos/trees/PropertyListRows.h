#pragma once
// The Property List window's rows pressed where they are drawn, for the
// window's tests (its "HeaderBGColor" style row opens the colour window).

#include "controls/propertylist/KestovaPropertyList.h"
#include "tests/support/Input.h"

#include <QCoreApplication>
#include <QPoint>
#include <QWidget>
#include <gtest/gtest.h>

namespace proplistwindow {

inline void Settle() {
  for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
}

// The value of the row drawn `below` rows under the heading, pressed as a
// user would.
inline void PressTheValueOfTheRowBelowTheHeading(KestovaPropertyList* list, int below) {
  const QPoint p(230, 28 + below * 32 + 16);
  QWidget* target = list->childAt(p);
  ASSERT_NE(target, nullptr);
  const QPointF local = target->mapFrom(list, p);
  testinput::Hover(target, local);
  testinput::Click(target, local);
  Settle();
}

// Row 21: scrolled by 15, the seventh row below the heading.
inline void PressTheHeaderColourRow(KestovaPropertyList* list) {
  list->ScrollPosition(15);
  Settle();
  PressTheValueOfTheRowBelowTheHeading(list, 6);
}

}  // namespace proplistwindow
