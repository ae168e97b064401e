// Writes the task list's icons as base64 PNG text constants into a header:
// black shapes on clear, their form in the alpha channel (grey with alpha).
// Run at build time; its output is never committed.
//
//   tasklist_glyphgen <output header>

#include "framework/graphics/glyphgen/GlyphTool.h"

#include <QPainter>
#include <QPainterPath>

namespace {

enum class Role { Close, Edit, Menu, CheckOn, CheckOff };

// Every shape is drawn on a 24-unit grid scaled to the image.
void draw(QPainter& p, Role role, int size) {
  p.scale(size / 24.0, size / 24.0);
  QPen pen(Qt::black, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  switch (role) {
    case Role::Close:  // a bold diagonal cross filling the square
      p.setPen(pen);
      p.drawLine(QPointF(3, 3), QPointF(21, 21));
      p.drawLine(QPointF(21, 3), QPointF(3, 21));
      break;
    case Role::Edit: {  // a pencil lying diagonally, its point at the lower left
      QPainterPath body;
      body.moveTo(17, 2);
      body.lineTo(22, 7);
      body.lineTo(8, 21);
      body.lineTo(3, 16);
      body.closeSubpath();
      p.fillPath(body, Qt::black);
      QPainterPath tip;
      tip.moveTo(3, 16);
      tip.lineTo(8, 21);
      tip.lineTo(1.5, 22.5);
      tip.closeSubpath();
      p.fillPath(tip, Qt::black);
      break;
    }
    case Role::Menu:  // a bold downward chevron in the middle
      pen.setWidthF(4);
      p.setPen(pen);
      p.drawPolyline(QPolygonF({QPointF(5, 9), QPointF(12, 16), QPointF(19, 9)}));
      break;
    case Role::CheckOff:  // a rounded square outline
      pen.setWidthF(2.5);
      p.setPen(pen);
      p.drawRoundedRect(QRectF(2, 2, 20, 20), 4, 4);
      break;
    case Role::CheckOn: {  // the outline open at its top-right, a tick out through it
      pen.setWidthF(2.5);
      p.setPen(pen);
      QPainterPath box;
      box.moveTo(15, 2);
      box.lineTo(6, 2);
      box.quadTo(2, 2, 2, 6);
      box.lineTo(2, 18);
      box.quadTo(2, 22, 6, 22);
      box.lineTo(18, 22);
      box.quadTo(22, 22, 22, 18);
      box.lineTo(22, 10);
      p.drawPath(box);
      pen.setWidthF(3);
      p.setPen(pen);
      p.drawPolyline(QPolygonF({QPointF(7, 11), QPointF(12, 16), QPointF(23, 1.5)}));
      break;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  return glyphgen::Run(argc, argv, "tasklist_glyphgen", "KestovaTaskListGlyphData", [](glyphgen::Header& h) {
    struct Entry {
      Role role;
      const char* name;
      int low, high;
    };
    const Entry entries[] = {{Role::Close, "Close", 12, 24},
                             {Role::Edit, "Edit", 12, 24},
                             {Role::Menu, "Menu", 16, 32},
                             {Role::CheckOn, "CheckOn", 16, 64},
                             {Role::CheckOff, "CheckOff", 16, 64}};
    for (const Entry& e : entries)
      for (int size : {e.low, e.high})
        h.Constant("k" + QByteArray(e.name) + QByteArray::number(size),
                   glyphgen::AlphaPng(glyphgen::Paint(size, [&](QPainter& p) { draw(p, e.role, size); })));
  });
}
