// Draws the project pictures into the resources folder at build time.
//
//   kestova_pictures <Font Awesome solid SVG folder> <output folder> <expected file count>
//
// Every picture is drawn in points and written at each scale it ships in
// (name.png, name@2x.png, name@3x.png), so the representations of one picture
// match exactly. Glyphs come from the pinned Font Awesome set, rendered by our
// SVG renderer; everything else is drawn with the platform layer's graphics.
// One look for all: flat colours of the suite's palette, soft gradients,
// white glyphs on coloured tiles.
//
// Sections:
//   1. Glyphs and drawing helpers
//   2. The pictures
//   3. Writing

#include "foundation/svg/KestovaSVG.h"
#include "framework/core/Color.h"
#include "framework/core/Exceptions.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"
#include "framework/graphics/Brushes.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

using fw::Color;
using fw::Graphics;
using fw::Picture;
using fw::Ref;

namespace {

// ---------------------------------------------------------------------------
// 1. Glyphs and drawing helpers
// ---------------------------------------------------------------------------

QString glyphFolder;

constexpr Color rgb(uint32_t word) { return Color::FromWord(word & 0x00FFFFFFu); }

// A glyph of the icon set in one colour, size x size pixels. Raises when the
// glyph is missing or cannot be drawn, so a broken build never ships a hole.
Ref<Picture> glyph(const QString& name, Color color, int size) {
  QFile file(glyphFolder + QLatin1Char('/') + name + QStringLiteral(".svg"));
  if (!file.open(QIODevice::ReadOnly)) throw fw::IOException(QStringLiteral("No glyph ") + name);
  QString svg = QString::fromUtf8(file.readAll());
  const QString fill = QStringLiteral("<path fill=\"#%1\" ")
                           .arg(color.ToWord() & 0x00FFFFFFu, 6, 16, QLatin1Char('0'));
  svg.replace(QStringLiteral("<path "), fill);
  Ref<Picture> picture = KestovaSVG::ToPicture(svg, size, size);
  if (!picture) throw fw::UnsupportedFormatException(QStringLiteral("Glyph not drawn: ") + name);
  return picture;
}

// Draws a glyph into the square (x, y, size) in points, sharp at g's scale.
void drawGlyph(Graphics& g, const QString& name, Color color, double x, double y, double size) {
  const int pixels = std::max(1, int(std::lround(size * g.ScaleX())));
  Ref<Picture> picture = glyph(name, color, pixels);
  g.DrawPicture(picture, x, y, size, size, 0, 0, picture->Width(), picture->Height());
}

void fillGradient(Graphics& g, double x, double y, double w, double h, Color top, Color bottom,
                  bool diagonal = false) {
  const fw::Point end = diagonal ? fw::Point(x + w, y + h) : fw::Point(x, y + h);
  g.Brush(fw::New<fw::LinearGradientBrush>(fw::Point(x, y), end,
                                           std::vector<fw::GradientStop>{{0, top}, {1, bottom}}));
  g.FillRectangle(x, y, w, h);
  g.Brush(nullptr);
}

void fillRoundGradient(Graphics& g, double x, double y, double w, double h, double radius,
                       Color top, Color bottom) {
  g.Brush(fw::New<fw::LinearGradientBrush>(fw::Point(x, y), fw::Point(x + w, y + h),
                                           std::vector<fw::GradientStop>{{0, top}, {1, bottom}}));
  g.FillRoundRectangle(x, y, w, h, radius * 2, radius * 2);
  g.Brush(nullptr);
}

// Soft translucent discs over a backdrop.
void drawBubbles(Graphics& g, double w, double h, Color color, double transparency) {
  g.Transparency(transparency);
  g.DrawingColor(color);
  g.FillOval(w * 0.62, -h * 0.55, h * 1.4, h * 1.4);
  g.FillOval(w * 0.80, h * 0.35, h * 0.9, h * 0.9);
  g.FillOval(-h * 0.35, h * 0.45, h * 0.8, h * 0.8);
  g.Transparency(0);
}

void setFont(Graphics& g, double size, bool bold) {
  g.FontName(QStringLiteral("DejaVu Sans"));
  g.FontSize(size);
  g.Bold(bold);
}

// Text centred horizontally on cx with its baseline at y.
void drawCentredText(Graphics& g, const QString& text, double cx, double y) {
  g.DrawText(text, cx - g.TextWidth(text) / 2, y);
}

// ---------------------------------------------------------------------------
// 2. The pictures
// ---------------------------------------------------------------------------

using Draw = std::function<void(Graphics& g, double w, double h)>;

// A glyph alone, inset by `pad` points on every side.
Draw glyphIcon(const QString& name, Color color, double padRatio = 1.0 / 16) {
  return [=](Graphics& g, double w, double h) {
    const double pad = w * padRatio;
    drawGlyph(g, name, color, pad, pad, std::min(w, h) - 2 * pad);
  };
}

// A white glyph on a rounded tile of a colour gradient.
Draw tileIcon(const QString& name, Color from, Color to, double glyphRatio) {
  return [=](Graphics& g, double w, double h) {
    fillRoundGradient(g, 0, 0, w, h, w * 0.2, from, to);
    const double size = w * glyphRatio;
    drawGlyph(g, name, rgb(0xFFFFFF), (w - size) / 2, (h - size) / 2, size);
  };
}

// A sample thumbnail: a gradient in the colour, a glyph and the caption.
Draw thumbnail(const QString& caption, const QString& name, Color from, Color to, Color ink) {
  return [=](Graphics& g, double w, double h) {
    fillGradient(g, 0, 0, w, h, from, to, true);
    drawBubbles(g, w, h, ink, 88);
    const double size = h * 0.42;
    drawGlyph(g, name, ink, (w - size) / 2, h * 0.16, size);
    g.DrawingColor(ink);
    setFont(g, h * 0.08, true);
    drawCentredText(g, caption, w / 2, h * 0.84);
  };
}

Draw headerBackground(Color from, Color to, Color bubbles) {
  return [=](Graphics& g, double w, double h) {
    fillGradient(g, 0, 0, w, h, from, to, true);
    drawBubbles(g, w, h, bubbles, 90);
  };
}

Draw divider(bool lineAtBottom) {
  return [=](Graphics& g, double w, double h) {
    const Color light = rgb(0xFFFFFF), tint = rgb(0xEEF1F4);
    fillGradient(g, 0, 0, w, h, lineAtBottom ? light : tint, lineAtBottom ? tint : light);
    g.DrawingColor(rgb(0xDEE2E6));
    g.FillRectangle(0, lineAtBottom ? h - 1 : 0, w, 1);
  };
}

void drawAward(Graphics& g, double w, double h) {
  fillRoundGradient(g, 0, 0, w, h, 10, rgb(0xFCE38A), rgb(0xE0A800));
  g.PenSize(1.5);
  g.DrawingColor(rgb(0xB8860B));
  g.DrawRoundRectangle(0.75, 0.75, w - 1.5, h - 1.5, 19, 19);
  drawGlyph(g, QStringLiteral("trophy"), rgb(0xFFFFFF), 10, (h - 34) / 2, 34);
  g.DrawingColor(rgb(0x3D2C00));
  setFont(g, 15, true);
  g.DrawText(QStringLiteral("QUILMDA"), 54, h / 2 - 2);
  setFont(g, 10, false);
  g.DrawText(QStringLiteral("Award Winner 2026"), 54, h / 2 + 13);
}

void drawAvatar(Graphics& g, double w, double h) {
  g.Brush(fw::New<fw::LinearGradientBrush>(fw::Point(0, 0), fw::Point(0, h),
                                           std::vector<fw::GradientStop>{{0, rgb(0x7FA7D9)}, {1, rgb(0x3B6AA0)}}));
  g.FillOval(0, 0, w, h);
  g.Brush(nullptr);
  const double size = w * 0.56;
  drawGlyph(g, QStringLiteral("user"), rgb(0xFFFFFF), (w - size) / 2, h * 0.24, size);
}

void drawLayoutBackdrop(Graphics& g, double w, double h) {
  g.DrawingColor(rgb(0xF8F9FA));
  g.FillRectangle(0, 0, w, h);
  for (int step : {20, 100}) {
    g.DrawingColor(step == 20 ? rgb(0xE9ECEF) : rgb(0xCED4DA));
    for (double x = 0; x < w; x += step) g.FillRectangle(x, 0, 1, h);
    for (double y = 0; y < h; y += step) g.FillRectangle(0, y, w, 1);
  }
}

void drawLogo(Graphics& g, double w, double h) {
  const double tile = h * 0.72;
  const double top = (h - tile) / 2;
  g.PenSize(3);
  g.DrawingColor(rgb(0xFFFFFF));
  g.DrawRoundRectangle(4, top, tile, tile, 24, 24);
  drawGlyph(g, QStringLiteral("layer-group"), rgb(0xFFFFFF), 4 + tile * 0.2, top + tile * 0.2, tile * 0.6);
  const QString text = QStringLiteral("KestovaSuite");
  const double left = tile + 20;
  setFont(g, 40, true);
  // Fit the name into what is left of the width.
  const double room = w - left - 6;
  const double width = g.TextWidth(text);
  if (width > room) g.FontSize(40 * room / width);
  const double baseline = (h + g.FontAscent() - g.FontDescent()) / 2;
  g.DrawText(text, left, baseline);
}

enum class Kind { Set3, Set2, Set1, Single };

struct Spec {
  QString name;
  Kind kind;
  double width, height;  // points
  Draw draw;
  double singleScale = 1;  // the scale a single file is drawn at
};

std::vector<Spec> pictures() {
  const Color white = rgb(0xFFFFFF), ink = rgb(0x212529);
  std::vector<Spec> list = {
      // Toolbar and menu icons (three scales).
      {"imgArrowLeft2018", Kind::Set3, 32, 32, glyphIcon("arrow-left", rgb(0x0D6EFD))},
      {"imgNoteRocket1", Kind::Set3, 32, 32, glyphIcon("rocket", rgb(0x6F42C1))},
      {"imgHelp2018", Kind::Set3, 32, 32, glyphIcon("circle-question", rgb(0x0AA2C0))},
      {"imgNew2018", Kind::Set3, 32, 32, glyphIcon("file-circle-plus", rgb(0x198754))},
      {"imgOpen2018", Kind::Set3, 32, 32, glyphIcon("folder-open", rgb(0xF59F00))},
      {"imgSave2018", Kind::Set3, 32, 32, glyphIcon("floppy-disk", rgb(0x0D6EFD))},
      {"imgEmail2018", Kind::Set3, 32, 32, glyphIcon("envelope", rgb(0xD63384))},
      {"imgPaste2018", Kind::Set3, 32, 32, glyphIcon("paste", rgb(0xA0522D))},
      {"imgCopy2018", Kind::Set3, 32, 32, glyphIcon("copy", rgb(0x6C757D))},
      {"imgHome2018", Kind::Set3, 32, 32, glyphIcon("house", rgb(0x20C997))},
      {"imgBookmark2018", Kind::Set3, 32, 32, glyphIcon("bookmark", rgb(0xDC3545))},
      {"imgCog2018", Kind::Set3, 32, 32, glyphIcon("gear", rgb(0x495057))},
      {"imgArrowRight2018", Kind::Set3, 32, 32, glyphIcon("arrow-right", rgb(0x0D6EFD))},
      {"imgNoteRocket", Kind::Set3, 32, 32, glyphIcon("rocket", rgb(0xDC3545))},
      {"logo_150", Kind::Set3, 150, 150, tileIcon("layer-group", rgb(0x0D6EFD), rgb(0x6610F2), 0.56)},
      // Backgrounds for light and dark appearance (two scales).
      {"demo_header_bg_light", Kind::Set2, 650, 200,
       headerBackground(rgb(0xF8F9FA), rgb(0xDEE6F0), rgb(0xFFFFFF))},
      {"demo_header_bg_dark", Kind::Set2, 650, 200,
       headerBackground(rgb(0x212529), rgb(0x1B2B44), rgb(0x6C9BD2))},
      // Action bar icons: the plain set serves the light bars, so its glyphs
      // are dark; the "_light" set, light glyphs, serves the dark bar.
      {"icon_add_light", Kind::Set2, 24, 24, glyphIcon("plus", white, 0.16)},
      {"icon_clear_light", Kind::Set2, 24, 24, glyphIcon("xmark", white, 0.16)},
      {"icon_subtract_light", Kind::Set2, 24, 24, glyphIcon("minus", white, 0.16)},
      {"icon_add", Kind::Set2, 24, 24, glyphIcon("plus", ink, 0.16)},
      {"icon_clear", Kind::Set2, 24, 24, glyphIcon("xmark", ink, 0.16)},
      {"icon_subtract", Kind::Set2, 24, 24, glyphIcon("minus", ink, 0.16)},
      // One-file sets.
      {"quilmdawinner", Kind::Set1, 180, 55, drawAward},
      {"blue", Kind::Set1, 400, 300, thumbnail("Blue", "mountain-sun", rgb(0x4D94FF), rgb(0x0A58CA), white)},
      {"dark", Kind::Set1, 400, 300, thumbnail("Dark", "moon", rgb(0x343A40), rgb(0x111315), white)},
      {"green", Kind::Set1, 400, 300, thumbnail("Green", "leaf", rgb(0x3DBE7A), rgb(0x146C43), white)},
      {"vexlin", Kind::Set1, 400, 300, thumbnail("Vexlin", "feather", rgb(0x9B6FE0), rgb(0x59359A), white)},
      {"light", Kind::Set1, 400, 300, thumbnail("Light", "sun", rgb(0xFFFFFF), rgb(0xE2E6EA), ink)},
      {"red", Kind::Set1, 400, 300, thumbnail("Red", "heart", rgb(0xF0626F), rgb(0xB02A37), white)},
      {"tipped", Kind::Set1, 400, 300, thumbnail("Tipped", "umbrella-beach", rgb(0x4FDBB5), rgb(0x13795B), white)},
      {"tipsy", Kind::Set1, 400, 300,
       thumbnail("Tipsy", "martini-glass-citrus", rgb(0xFFA94D), rgb(0xCA6510), white)},
      {"yellow", Kind::Set1, 400, 300, thumbnail("Yellow", "star", rgb(0xFFE066), rgb(0xF0B400), ink)},
      {"youtube", Kind::Set1, 400, 300, thumbnail("Video", "circle-play", rgb(0xFF4D4D), rgb(0xB30000), white)},
      {"avatar", Kind::Set1, 200, 200, drawAvatar},
      {"layout_bg", Kind::Set1, 800, 600, drawLayoutBackdrop},
      // Single files; the "2x" ones are pictures of their own, drawn at twice the scale.
      {"cut", Kind::Single, 16, 16, glyphIcon("scissors", rgb(0x495057), 0.0625)},
      {"cut2x", Kind::Single, 16, 16, glyphIcon("scissors", rgb(0x495057), 0.0625), 2},
      {"open", Kind::Single, 16, 16, glyphIcon("folder-open", rgb(0xF59F00), 0.0625)},
      {"open2x", Kind::Single, 16, 16, glyphIcon("folder-open", rgb(0xF59F00), 0.0625), 2},
      {"save", Kind::Single, 16, 16, glyphIcon("floppy-disk", rgb(0x0D6EFD), 0.0625)},
      {"save2x", Kind::Single, 16, 16, glyphIcon("floppy-disk", rgb(0x0D6EFD), 0.0625), 2},
      {"alert", Kind::Single, 16, 16, glyphIcon("triangle-exclamation", rgb(0xF59F00), 0.0625)},
      {"down", Kind::Single, 16, 16, glyphIcon("chevron-down", rgb(0x6C757D), 0.1875)},
      {"divider_top", Kind::Single, 650, 80, divider(true)},
      {"divider_bottom", Kind::Single, 650, 80, divider(false)},
      // The main window's header background covers 650 x 200 at twice the scale.
      {"v4_bg", Kind::Single, 650, 200, headerBackground(rgb(0x0B1E3F), rgb(0x1D4E89), rgb(0x6C9BD2)), 2},
      {"logo_light_full-400", Kind::Single, 400, 100, drawLogo},
  };
  return list;
}

// ---------------------------------------------------------------------------
// 3. Writing
// ---------------------------------------------------------------------------

void write(const Spec& spec, double scale, const QString& path) {
  Ref<Picture> picture = Picture::BitmapForCaching(spec.width, spec.height, scale);
  spec.draw(picture->Graphics(), spec.width, spec.height);
  picture->Save(path, Picture::Formats::PNG);
}

int run(const QString& outputFolder, int expectedFiles) {
  QDir().mkpath(outputFolder);
  int written = 0;
  for (const Spec& spec : pictures()) {
    const QString base = outputFolder + QLatin1Char('/') + spec.name;
    std::vector<std::pair<double, QString>> files;
    switch (spec.kind) {
      case Kind::Set3: files.emplace_back(3, base + QStringLiteral("@3x.png")); [[fallthrough]];
      case Kind::Set2: files.emplace_back(2, base + QStringLiteral("@2x.png")); [[fallthrough]];
      case Kind::Set1: files.emplace_back(1, base + QStringLiteral(".png")); break;
      case Kind::Single: files.emplace_back(spec.singleScale, base + QStringLiteral(".png")); break;
    }
    for (const auto& [scale, path] : files) {
      write(spec, scale, path);
      ++written;
    }
  }
  if (written != expectedFiles) {
    std::fprintf(stderr, "kestova_pictures: wrote %d files, the build expects %d\n", written, expectedFiles);
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);  // fonts need it
  if (argc != 4) {
    std::fprintf(stderr, "usage: kestova_pictures <glyph folder> <output folder> <expected file count>\n");
    return 2;
  }
  glyphFolder = QString::fromLocal8Bit(argv[1]);
  try {
    return run(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]).toInt());
  } catch (const fw::RuntimeException& e) {
    std::fprintf(stderr, "kestova_pictures: %s: %s\n", e.TypeName(), e.what());
    return 1;
  }
}
