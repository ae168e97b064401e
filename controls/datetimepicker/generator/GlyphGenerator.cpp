// Writes the date-time picker's six glyphs as base64 PNG text constants into
// a header: the header arrows (20 pixels, black on a transparent ground, grey
// with alpha), the time arrows (64 pixels) and the calendar and clock of the
// view selector (48 pixels), black with smoothed edges on opaque white
// (8-bit grey). Run at build time; its output is never committed.
//
//   datetimepicker_glyphgen <output header>

#include "framework/graphics/glyphgen/GlyphTool.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// A chevron pointing left: two 45-degree strokes about 2 pixels thick that
// meet 4 pixels from the left edge at mid-height and end 13 pixels from it
// at the top and bottom edges.
QImage arrow(bool right) {
  return glyphgen::Paint(
      20,
      [&](QPainter& p) {
        if (right) p.setTransform(QTransform(-1, 0, 0, 1, 20, 0));
        QPainterPath path;
        path.moveTo(13, 0.5);
        path.lineTo(4, 10);
        path.lineTo(13, 19.5);
        p.strokePath(path, QPen(Qt::black, 2.2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
      },
      Qt::transparent, QImage::Format_ARGB32);
}

QImage onWhite(int size, const std::function<void(QPainter&)>& draw) {
  return glyphgen::Paint(size, draw, Qt::white, QImage::Format_RGB32);
}

// A chevron pointing down (or up) with strokes about 8 pixels thick and
// rounded ends, from near both sides at row 14 to a point at row 49.
QImage timeArrow(bool up) {
  return onWhite(64, [&](QPainter& p) {
    if (up) p.setTransform(QTransform(1, 0, 0, -1, 0, 63));
    QPainterPath path;
    path.moveTo(8, 14);
    path.lineTo(32, 49);
    path.lineTo(56, 14);
    p.strokePath(path, QPen(Qt::black, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  });
}

// A desk calendar: a rounded frame with a solid top band, two binding rings
// standing up from the band and a grid of 4 x 3 cells.
QImage calendar() {
  return onWhite(48, [](QPainter& p) {
    p.setPen(QPen(Qt::black, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(4.5, 8.5, 39, 35), 4, 4);
    p.fillRect(QRectF(4.5, 8.5, 39, 8), Qt::black);
    p.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(15, 3), QPointF(15, 11));
    p.drawLine(QPointF(33, 3), QPointF(33, 11));
    p.setPen(QPen(Qt::black, 2));
    for (int c = 1; c < 4; ++c) p.drawLine(QPointF(4.5 + c * 39 / 4.0, 16.5), QPointF(4.5 + c * 39 / 4.0, 43.5));
    for (int r = 1; r < 3; ++r) p.drawLine(QPointF(4.5, 16.5 + r * 27 / 3.0), QPointF(43.5, 16.5 + r * 27 / 3.0));
  });
}

// A clock: a ring about 7 pixels thick filling the square, hands to 12 and 9.
QImage clockFace() {
  return onWhite(48, [](QPainter& p) {
    p.setPen(QPen(Qt::black, 7));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(3.5, 3.5, 41, 41));
    p.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(24, 24), QPointF(24, 12));
    p.drawLine(QPointF(24, 24), QPointF(14, 24));
  });
}

}  // namespace

int main(int argc, char** argv) {
  return glyphgen::Run(
      argc, argv, "datetimepicker_glyphgen", "KestovaDateTimePickerGlyphData", [](glyphgen::Header& h) {
        const struct {
          const char* name;
          QImage image;
        } glyphs[] = {{"Left", arrow(false)},  {"Right", arrow(true)},   {"Down", timeArrow(false)},
                      {"Up", timeArrow(true)}, {"Calendar", calendar()}, {"Clock", clockFace()}};
        for (const auto& g : glyphs) h.Constant("k" + QByteArray(g.name), glyphgen::GreyPng(g.image));
      });
}
