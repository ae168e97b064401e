// Writes the segmented button's chevrons as base64 PNG text constants into a
// header: black open chevrons on clear, their form in the alpha channel, at
// 16 and 32 pixels, pointing down and up. Run at build time; its output is
// never committed.
//
//   segbutton_glyphgen <output header>

#include "framework/graphics/glyphgen/GlyphTool.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// An open chevron across the box; down: its point at the bottom, rows about
// 3 to 11 of 16 (up: 4 to 12), strokes 3/16 of the side.
QImage draw(int size, bool down) {
  return glyphgen::Paint(size, [&](QPainter& painter) {
    const double u = size / 16.0;
    QPainterPath path;
    if (down) {
      path.moveTo(3 * u, 5 * u);
      path.lineTo(8 * u, 10 * u);
      path.lineTo(13 * u, 5 * u);
    } else {
      path.moveTo(3 * u, 11 * u);
      path.lineTo(8 * u, 6 * u);
      path.lineTo(13 * u, 11 * u);
    }
    painter.strokePath(path, QPen(Qt::black, 3 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  });
}

}  // namespace

int main(int argc, char** argv) {
  return glyphgen::Run(argc, argv, "segbutton_glyphgen", "KestovaSegButtonGlyphData", [](glyphgen::Header& h) {
    for (bool down : {true, false})
      for (int size : {16, 32})
        h.Constant("kChevron" + QByteArray(down ? "Down" : "Up") + QByteArray::number(size),
                   glyphgen::AlphaPng(draw(size, down)));
  });
}
