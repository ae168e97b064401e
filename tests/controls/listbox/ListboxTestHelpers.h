#pragma once
// A styled list box in a shown window, and pixel reading of its parts.

#include "tests/framework/ui/UiTestHelpers.h"
#include "tests/support/ControlTest.h"

#include "controls/listbox/KestovaListbox.h"
#include "framework/core/Color.h"

#include <QImage>

namespace listboxtest {

class StyledList : public kestova::test::ControlTest {
 protected:
  // A list of width x height points at (20, 20) of a shown window of
  // (width + 40) x (height + 40); it has opened (icons built, laid out).
  KestovaListbox* NewList(int width = 300, int height = 300) {
    window = window_;
    window->Width(width + 40);
    window->Height(height + 40);
    window->Left(50);
    window->Top(50);
    auto* list = new KestovaListbox;
    list->EmbedWithin(window, 20, 20, width, height);
    Open();
    return list;
  }
  static fw::Color Pixel(const QImage& image, int x, int y) {
    return fw::Color::FromQColor(image.pixelColor(x, y));
  }
  static QImage Grab(QWidget* w) { return w->grab().toImage(); }
  // Rows "0", "1" ... in column 0.
  static void AddRows(KestovaListbox* list, int count) {
    for (int i = 0; i < count; ++i) list->AddRow(QString::number(i));
  }
  // The middle of a row in the body's coordinates, at x.
  static QPointF RowPoint(KestovaListbox* list, int64_t row, double x) {
    const auto r = list->CellBounds(row, 0);
    return {x, r->Top + r->Height / 2};
  }

  fw::DesktopWindow* window = nullptr;
};

}  // namespace listboxtest
