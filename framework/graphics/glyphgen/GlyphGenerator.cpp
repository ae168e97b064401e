// Build-time tool: draws the suite's small glyphs with the framework's
// graphics and writes each as a PNG of a fixed size and palette depth (Qt's
// writer cannot choose a 4-bit palette, so libpng writes them), carried as
// Base64 text in a generated header.
//
//   kestova_glyphgen <output header>
//
// Each glyph is black with antialiased edges on a transparent ground; its
// palette holds black at evenly spaced opacities (16 entries at 4 bits, 256
// at 8), with the opacities in the tRNS chunk. The header declares, per
// image, a constant named <glyph>_<pixels>_Palette<bits> and the table
// kGlyphImages listing every image with its size, bit depth and colour type.
//
// Fails (exit code 1, a message on standard error) when an image cannot be
// drawn or written, so the build stops instead of shipping a broken glyph.

#include "framework/core/Color.h"
#include "framework/core/Geometry.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/graphics/glyphgen/GlyphTool.h"
#include "framework/graphics/glyphgen/PngWriter.h"

#include <QByteArray>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// ---- Shapes ----------------------------------------------------------------------

// A chevron in the square (0, 0, n): two arms a quarter of n thick, meeting
// at the apex, across the full width and the rows 3/16 to 13/16 of n.
void chevron(fw::Graphics& g, double n, bool down) {
  const double t = n / 4, top = 3 * n / 16, apex = 13 * n / 16;
  // The arms fall 10/16 over half the width; the inner apex lies that slope
  // times the thickness above the outer one.
  const double inner = apex - 1.25 * t;
  const auto at = [&](double x, double y) { return fw::Point{x, down ? y : n - y}; };
  g.FillPolygon({at(0, top), at(t, top), at(n / 2, inner), at(n - t, top), at(n, top), at(n / 2, apex)});
}

// The same chevron turned on its side: the apex at the right (forward) or
// at the left (back).
void sideChevron(fw::Graphics& g, double n, bool forward) {
  const double t = n / 4, top = 3 * n / 16, apex = 13 * n / 16;
  const double inner = apex - 1.25 * t;
  const auto at = [&](double x, double y) { return fw::Point{forward ? y : n - y, x}; };
  g.FillPolygon({at(0, top), at(t, top), at(n / 2, inner), at(n - t, top), at(n, top), at(n / 2, apex)});
}

// The accordion's expander: a chevron pointing right (or down), its apex at
// the far edge `to` of the span from..to across its direction, its arms
// reaching the ends of the span first..last along it, each `t` thick.
void expanderChevron(fw::Graphics& g, double from, double to, double first, double last, double t,
                     bool down) {
  const double mid = (first + last) / 2;
  const auto at = [&](double across, double along) {
    return down ? fw::Point{along, across} : fw::Point{across, along};
  };
  g.FillPolygon({at(from, first), at(from + t, first), at(to, mid), at(from + t, last), at(from, last),
                 at(to - t, mid)});
}

// ---- The tree view's row icons ------------------------------------------------
// Each is drawn a little past its box and cut to it, so its outermost
// columns and rows are the box's: the tests hold the glyphs to their boxes.

struct Box {
  double x, y, w, h;
};

// Everything `draw` paints, cut to the box.
void within(fw::Graphics& g, Box b, const std::function<void()>& draw) {
  g.SaveState();
  g.ClipToRectangle(b.x, b.y, b.w, b.h);
  draw();
  g.RestoreState();
}

// A straight stroke `width` thick from a to b, its ends cut square.
void stroke(fw::Graphics& g, fw::Point a, fw::Point b, double width) {
  const double dx = b.X - a.X, dy = b.Y - a.Y, len = std::hypot(dx, dy);
  const double nx = -dy / len * width / 2, ny = dx / len * width / 2;
  g.FillPolygon({{a.X + nx, a.Y + ny}, {b.X + nx, b.Y + ny}, {b.X - nx, b.Y - ny}, {a.X - nx, a.Y - ny}});
}

// A rounded square outline `pen` thick inside the box.
void outline(fw::Graphics& g, Box b, double pen, double arc) {
  g.PenSize(pen);
  g.DrawRoundRectangle(b.x, b.y, b.w, b.h, arc, arc);
}

// A check box's square with the check mark, whose long stroke leaves the
// square at its upper right corner: the square's box, the mark's start,
// knee and far end, its thickness, and the box of the whole glyph.
void checkedBox(fw::Graphics& g, Box square, double pen, double arc, fw::Point start, fw::Point knee, fw::Point tip,
                double t, Box all) {
  within(g, all, [&] {
    outline(g, square, pen, arc);
    stroke(g, start, knee, t);
    stroke(g, knee, tip, t);
    // The knee's outer corner filled.
    g.FillOval(knee.X - t / 2, knee.Y - t / 2, t, t);
  });
}

// A bold diagonal cross filling the box.
void cross(fw::Graphics& g, Box b, double t) {
  within(g, b, [&] {
    const double m = t;  // drawn past the box's corners
    stroke(g, {b.x - m, b.y - m * b.h / b.w}, {b.x + b.w + m, b.y + b.h + m * b.h / b.w}, t);
    stroke(g, {b.x + b.w + m, b.y - m * b.h / b.w}, {b.x - m, b.y + b.h + m * b.h / b.w}, t);
  });
}

// Three horizontal bars, `t` thick, the first at the box's top and the last
// at its bottom.
void bars(fw::Graphics& g, Box b, double t) {
  const double gap = (b.h - 3 * t) / 2;
  for (int i = 0; i < 3; ++i) g.FillRoundRectangle(b.x, b.y + i * (t + gap), b.w, t, t / 2, t / 2);
}

// A closed folder: a tab over the body's left part, the body below it.
void closedFolder(fw::Graphics& g, Box b, double tabHeight, double tabWidth, double arc) {
  within(g, b, [&] {
    g.FillRoundRectangle(b.x, b.y + tabHeight, b.w, b.h - tabHeight, arc, arc);
    g.FillPolygon({{b.x, b.y + arc / 2},
                   {b.x + arc / 2, b.y},
                   {b.x + tabWidth, b.y},
                   {b.x + tabWidth + tabHeight, b.y + tabHeight + 0.5},
                   {b.x, b.y + tabHeight + 0.5}});
  });
}

// An open folder: the back with its tab, and the front flap leaning right,
// set off from the back by a transparent seam.
void openFolder(fw::Graphics& g, Box b, double tabHeight, double tabWidth, double flapTop, double lean, double seam) {
  within(g, b, [&] {
    const double backRight = b.x + b.w - lean - seam;
    g.FillPolygon({{b.x, b.y},
                   {b.x + tabWidth, b.y},
                   {b.x + tabWidth + tabHeight, b.y + tabHeight},
                   {backRight, b.y + tabHeight},
                   {backRight, b.y + flapTop - seam},
                   {b.x + lean - seam, b.y + flapTop - seam},
                   {b.x + seam, b.y + b.h - seam},
                   {b.x, b.y + b.h}});
    g.FillPolygon({{b.x + lean, b.y + flapTop},
                   {b.x + b.w + 1, b.y + flapTop},
                   {b.x + b.w + 1 - lean, b.y + b.h + 1},
                   {b.x, b.y + b.h + 1}});
  });
}

// A chevron filling the box, pointing right (or down): arms `t` thick from
// the two far corners of its back edge to a blunt apex `cap` across.
void arrow(fw::Graphics& g, Box b, double t, double cap, bool down) {
  // u runs along the pointing direction, v across it.
  const double u0 = down ? b.y : b.x, u1 = u0 + (down ? b.h : b.w);
  const double v0 = down ? b.x : b.y, v1 = v0 + (down ? b.w : b.h), vm = (v0 + v1) / 2;
  const auto at = [&](double u, double v) { return down ? fw::Point{v, u} : fw::Point{u, v}; };
  // The inner apex lies behind the outer one by the arm's thickness along u.
  const double slope = (u1 - u0) / ((v1 - v0) / 2);
  const double inner = u1 - t * std::sqrt(1 + slope * slope) + cap / 2 * slope;
  within(g, b, [&] {
    g.FillPolygon({at(u0 - 1, v0 - 1), at(u0 + t, v0 - 1), at(u1 + 1, vm - cap / 2), at(u1 + 1, vm + cap / 2),
                   at(u0 + t, v1 + 1), at(u0 - 1, v1 + 1), at(std::min(inner, u1 - t), vm)});
  });
}

// A rounded square outline with a plus (or a minus) in its middle.
void signBox(fw::Graphics& g, Box b, double pen, double arc, double bar, double reach, bool plus) {
  outline(g, b, pen, arc);
  const double cx = b.x + b.w / 2, cy = b.y + b.h / 2;
  g.FillRectangle(cx - reach, cy - bar / 2, 2 * reach, bar);
  if (plus) g.FillRectangle(cx - bar / 2, cy - reach, bar, 2 * reach);
}

struct Image {
  const char* name;  // the glyph's constant prefix
  int pixels;
  int bits;  // palette depth: 4 or 8
  std::function<void(fw::Graphics&, double)> draw;
};

// ---- PNG writing -------------------------------------------------------------------

// The picture's opacities quantised to the palette, written as a PNG.
QByteArray writePng(fw::Picture& picture, int bits) {
  const int w = picture.Width(), h = picture.Height();
  const int levels = 1 << bits;
  glyphgen::PngImage png;
  png.width = w;
  png.height = h;
  png.bitDepth = bits;
  png.samples.resize(size_t(w) * size_t(h));
  fw::Graphics& g = picture.Graphics();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int opacity = 255 - g.Pixel(x, y).Alpha();
      png.samples[size_t(y) * w + x] = uint8_t((opacity * (levels - 1) + 127) / 255);
    }
  png.palette.assign(size_t(levels), qRgb(0, 0, 0));
  for (int i = 0; i < levels; ++i) png.transparency.push_back(uint8_t((i * 255 + (levels - 1) / 2) / (levels - 1)));
  return glyphgen::WritePng(png);
}

}  // namespace

int main(int argc, char** argv) {
  return glyphgen::Run(argc, argv, "kestova_glyphgen", "KestovaGlyphData", [](glyphgen::Header& header) {
    const auto down = [](fw::Graphics& g, double n) { chevron(g, n, true); };
    const auto up = [](fw::Graphics& g, double n) { chevron(g, n, false); };
    const auto back = [](fw::Graphics& g, double n) { sideChevron(g, n, false); };
    const auto forward = [](fw::Graphics& g, double n) { sideChevron(g, n, true); };
    // The accordion's chevrons keep the extents its headers were drawn for.
    const auto expanderForward = [](fw::Graphics& g, double n) {
      if (n < 32) expanderChevron(g, 3, 13, 0, 16, 4, false);
      else expanderChevron(g, 5, 26, 0, 32, 9, false);
    };
    const auto expanderDown = [](fw::Graphics& g, double n) {
      if (n < 32) expanderChevron(g, 3, 13, 0, 16, 4, true);
      else expanderChevron(g, 6, 26, 0, 31, 9, true);
    };
    const std::vector<Image> images = {
        {"kChevronDown", 16, 4, down},
        {"kChevronDown", 32, 8, down},
        {"kChevronUp", 16, 4, up},
        {"kChevronUp", 32, 8, up},
        {"kChevronBack", 16, 4, back},
        {"kChevronBack", 32, 8, back},
        {"kChevronBack", 64, 8, back},
        {"kChevronForward", 16, 4, forward},
        {"kChevronForward", 32, 8, forward},
        {"kChevronForward", 64, 8, forward},
        {"kExpanderForward", 16, 4, expanderForward},
        {"kExpanderForward", 32, 8, expanderForward},
        {"kExpanderDown", 16, 4, expanderDown},
        {"kExpanderDown", 32, 8, expanderDown},
        // The tree view's row icons: check boxes, remove, reorder and the
        // expanders of its three looks (folders, chevrons, plus and minus).
        {"kTreeChecked", 16, 4,
         [](fw::Graphics& g, double) {
           checkedBox(g, {0, 2, 12, 12}, 1.5, 4, {3, 7.5}, {6, 10.5}, {14.5, 1}, 2.2, {0, 2, 14, 12});
         }},
        {"kTreeChecked", 64, 8,
         [](fw::Graphics& g, double) {
           checkedBox(g, {2, 6, 51, 51}, 5, 14, {13, 30}, {25, 42}, {63, 2}, 8, {2, 6, 60, 51});
         }},
        {"kTreeUnchecked", 16, 4,
         [](fw::Graphics& g, double) {
           outline(g, {2, 2, 12, 12}, 1.5, 4);
         }},
        {"kTreeUnchecked", 64, 8,
         [](fw::Graphics& g, double) {
           outline(g, {6, 6, 51, 51}, 5, 14);
         }},
        {"kTreeRemove", 16, 4,
         [](fw::Graphics& g, double) {
           cross(g, {2, 2, 11, 10}, 3);
         }},
        {"kTreeRemove", 32, 8,
         [](fw::Graphics& g, double) {
           cross(g, {5, 5, 21, 21}, 5.5);
         }},
        {"kTreeReorder", 16, 4,
         [](fw::Graphics& g, double) {
           bars(g, {1, 3, 14, 11}, 3);
         }},
        {"kTreeReorder", 32, 8,
         [](fw::Graphics& g, double) {
           bars(g, {2, 4, 27, 23}, 5);
         }},
        {"kTreeFolderClosed", 16, 4,
         [](fw::Graphics& g, double) {
           closedFolder(g, {0, 1, 15, 13}, 2, 6, 3);
         }},
        {"kTreeFolderClosed", 32, 8,
         [](fw::Graphics& g, double) {
           closedFolder(g, {1, 4, 30, 25}, 4, 11, 5);
         }},
        {"kTreeFolderOpen", 16, 4,
         [](fw::Graphics& g, double) {
           openFolder(g, {0, 2, 16, 12}, 2, 5, 5, 3, 1);
         }},
        {"kTreeFolderOpen", 32, 8,
         [](fw::Graphics& g, double) {
           openFolder(g, {0, 4, 32, 24}, 4, 10, 10, 6, 2);
         }},
        {"kTreeArrowRight", 16, 4,
         [](fw::Graphics& g, double) {
           arrow(g, {3, 1, 9, 15}, 3, 2, false);
         }},
        {"kTreeArrowRight", 32, 8,
         [](fw::Graphics& g, double) {
           arrow(g, {6, 0, 19, 30}, 6, 4, false);
         }},
        {"kTreeArrowDown", 16, 4,
         [](fw::Graphics& g, double) {
           arrow(g, {1, 3, 14, 9}, 3, 2, true);
         }},
        {"kTreeArrowDown", 32, 8,
         [](fw::Graphics& g, double) {
           arrow(g, {0, 6, 30, 19}, 6, 4, true);
         }},
        {"kTreePlusBox", 16, 4,
         [](fw::Graphics& g, double) {
           signBox(g, {1, 2, 12, 12}, 1, 3, 2, 3, true);
         }},
        {"kTreePlusBox", 32, 8,
         [](fw::Graphics& g, double) {
           signBox(g, {3, 3, 25, 25}, 2, 6, 3, 7.5, true);
         }},
        {"kTreeMinusBox", 16, 4,
         [](fw::Graphics& g, double) {
           signBox(g, {1, 2, 12, 12}, 1, 3, 2, 3, false);
         }},
        {"kTreeMinusBox", 32, 8,
         [](fw::Graphics& g, double) {
           signBox(g, {3, 3, 25, 25}, 2, 6, 3, 7.5, false);
         }},
    };

    header.Note("Generated at build time by kestova_glyphgen: do not edit, do not commit.");
    QByteArray table = "struct GlyphImage {\n  const char* name;\n  const char* base64;\n  int pixels;\n"
                       "  int bitDepth;\n  int colorType;  // 3: palette\n};\n\n"
                       "inline constexpr GlyphImage kGlyphImages[] = {\n";
    for (const Image& image : images) {
      fw::Picture picture(image.pixels, image.pixels);
      picture.Graphics().DrawingColor(fw::Color::RGB(0, 0, 0));
      image.draw(picture.Graphics(), image.pixels);
      const QByteArray png = writePng(picture, image.bits);
      if (png.isEmpty())
        throw glyphgen::Failure(std::string("could not write ") + image.name + " at " +
                                std::to_string(image.pixels) + " pixels");
      const QByteArray name = QByteArray(image.name) + '_' + QByteArray::number(image.pixels) + "_Palette" +
                              QByteArray::number(image.bits);
      header += "// " + QByteArray::number(image.pixels) + " x " + QByteArray::number(image.pixels) + ", " +
                QByteArray::number(image.bits) + "-bit palette with transparency.\n";
      header += "inline constexpr char " + name + "[] = \"" + png.toBase64() + "\";\n";
      table += "    {\"" + name + "\", " + name + ", " + QByteArray::number(image.pixels) + ", " +
               QByteArray::number(image.bits) + ", 3},\n";
    }
    header += "\n" + table + "};\n";
  });
}
