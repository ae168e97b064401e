#pragma once
// A list box body's filled row read across its columns in what the window
// stored, at the fractional scale factors where a column's edge falls inside
// a device pixel (where cells filled one by one left a lighter pixel column)
// and at 1 and 2.

#include "framework/listbox/DesktopListBox.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <cmath>
#include <cstdint>
#include <string>

namespace filledrows {

inline auto Scales() { return ::testing::Values(1.0, 1.25, 1.5, 1.75, 2.0); }

inline std::string ScaleName(const ::testing::TestParamInfo<double>& info) {
  return "At" + std::to_string(int(std::lround(info.param * 100)));
}

// The device pixels across the middle of the body's first row, from its
// first cell to the end of lastColumn's, a pixel in from each end (the outer
// edges may blend with the frame).
struct Across {
  int y = 0, from = 0, to = 0;
};

inline Across FirstRow(const fw::DesktopListBox* body, int64_t lastColumn) {
  const double s = body->devicePixelRatioF();
  const fw::Rect first = body->CellBoundsAt(0, 0), last = body->CellBoundsAt(0, lastColumn);
  return {int((first.Top + first.Height / 2) * s), int(std::ceil(first.Left * s)) + 1,
          int((last.Left + last.Width) * s) - 2};
}

// The pixels of the line off fill, as " x:#rrggbb" each (the first ones).
inline std::string OffTheFill(const QImage& shown, const Across& line, const QColor& fill) {
  std::string off;
  for (int x = line.from; x <= line.to; ++x)
    if (shown.pixelColor(x, line.y) != fill && off.size() < 200)
      off += " " + std::to_string(x) + ":" + shown.pixelColor(x, line.y).name().toStdString();
  return off;
}

}  // namespace filledrows
