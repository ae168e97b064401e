#pragma once
// A property list's rows as a user reaches them in a window: a row found by
// its name, brought into view with the wheel and clicked in a column.
// Shared by the items-moved windows and the held-removed ones.

#include "controls/propertylist/KestovaPropertyList.h"
#include "tests/support/RealInput.h"

#include <QCoreApplication>
#include <QPoint>
#include <QPointF>
#include <QString>

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace itemsmovedtest {

inline int64_t RowNamed(const KestovaPropertyList& list, const QString& name) {
  for (int64_t r = 0; r < list.ListCount(); ++r)
    if (list.Cell(r, 0) == name) return r;
  ADD_FAILURE() << "no row " << name.toStdString();
  return -1;
}

// The row brought into view with the wheel, then clicked in the column.
inline void ClickRow(KestovaPropertyList& list, const QString& name, int column) {
  const auto settle = [] {
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  };
  QWidget* body = list.lbBody();
  const QPointF middle(body->width() / 2.0, body->height() / 2.0);
  for (int turns = 0; turns < 100; ++turns) {
    const std::optional<fw::Rect> r = list.CellBounds(RowNamed(list, name), column);
    ASSERT_TRUE(r.has_value());
    if (r->Top < 0) {
      realinput::Wheel(body, middle, QPoint(0, 120));
    } else if (r->Top + r->Height > body->height()) {
      realinput::Wheel(body, middle, QPoint(0, -120));
    } else {
      realinput::Click(body, QPointF(r->Left + 5, r->Top + r->Height / 2));
      settle();
      return;
    }
    settle();
  }
  ADD_FAILURE() << "the wheel never brought " << name.toStdString() << " into view";
}

}  // namespace itemsmovedtest
