#pragma once
// The Property List window's "HeaderBGColor" style row, pressed where it is
// drawn, for the window's tests that open the colour window from it.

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

// Row 21: scrolled by 15, the seventh row below the heading; its value is
// pressed as a user would.
inline void PressTheHeaderColourRow(KestovaPropertyList* list) {
  list->ScrollPosition(15);
  Settle();
  const QPoint p(230, 28 + 6 * 32 + 16);
  QWidget* target = list->childAt(p);
  ASSERT_NE(target, nullptr);
  const QPointF local = target->mapFrom(list, p);
  testinput::Hover(target, local);
  testinput::Click(target, local);
  Settle();
}

}  // namespace proplistwindow
