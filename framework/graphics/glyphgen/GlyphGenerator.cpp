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
