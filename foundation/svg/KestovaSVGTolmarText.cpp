// Text (with tspan runs) and embedded images. Both draw straight onto the
// surface when their matrix only moves (and, for text, scales evenly), and
// otherwise rasterise at their own size and resample under the matrix.

#include "foundation/svg/KestovaSVGTolmar.h"
#include "foundation/svg/KestovaSVGTolmarInternal.h"

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/graphics/Shapes.h"
#include "framework/values/JSONItem.h"
#include "framework/values/Text.h"
#include "framework/values/XML.h"

#include <cmath>

namespace KestovaSVGTolmar {

using fw::Graphics;
using fw::JSONItem;
using fw::Picture;
using fw::Ref;
using fw::TextShape;
using namespace detail;

namespace {

// Beyond any picture the renderer makes; larger sizes only cost the font
// engine time.
constexpr double kMaxFontPixels = 100000;

void checkFontSize(double size) {
  if (!(std::abs(size) <= kMaxFontPixels)) limitExceeded(QStringLiteral("a font of %1 pixels").arg(size));
}

// One run of text: the anchor point, the run's style item and its text.
void drawRun(Graphics& g, const Ref<TextShape>& shape, const Matrix& element, double x, double y, const Style& run,
             const QString& text, fw::Color color) {
  g.FontName(LookupString(run, QStringLiteral("font-family"), QStringLiteral("Arial")));
  g.FontUnit(Graphics::FontUnits::Pixel);
  const double size = LookupDouble(run, QStringLiteral("font-size"), 16);
  checkFontSize(size);
  g.FontSize(size);
  g.Bold(isNamed(LookupString(run, QStringLiteral("font-weight"), QString()), QLatin1String("bold")));
  g.Italic(isNamed(LookupString(run, QStringLiteral("font-style"), QString()), QLatin1String("italic")));

  Matrix R = matrixMultiply(element, translationMatrix(x, y));
  shape->FillColor(color);
  shape->FontName(g.FontName());
  shape->FontUnit(int(g.FontUnit()));
  shape->Bold(g.Bold());
  shape->Italic(g.Italic());
  const QString anchor = run.Lookup(QStringLiteral("text-anchor"), QStringLiteral("start"));
  const bool atEnd = isNamed(anchor, QLatin1String("end"));
  shape->HorizontalAlignment(atEnd ? TextShape::Alignment::Right : TextShape::Alignment::Left);
  if (isNamed(anchor, QLatin1String("middle")))
    R = matrixMultiply(R, translationMatrix(-g.TextWidth(text) / 2, 0));
  shape->VerticalAlignment(TextShape::Alignment::BaseLine);
  shape->Text(text);

  // Straight onto the surface when the matrix neither turns, skews nor
  // mirrors and scales both axes alike; a mirrored run goes through the
  // picture, which turns it round instead of passing a negative size.
  const bool direct = R[1] == 0 && R[3] == 0 && R[6] == 0 && R[7] == 0 && R[8] == 1 && R[0] == R[4] && R[0] > 0;
  if (direct) {
    const double scaled = R[0] * g.FontSize();
    checkFontSize(scaled);
    shape->FontSize(scaled);
    const double width = g.TextWidth(text) * R[0];
    const double height = g.TextHeight() * R[0];
    chargePaintedArea(QRectF(R[2] - width, R[5] - height, 2 * width, 2 * height), g.Width(), g.Height());
    g.DrawObject(shape, R[2], R[5]);
    return;
  }
  const double width = std::trunc(g.TextWidth(text));
  const double height = std::trunc(g.TextHeight());
  if (width < 1 || height < 1) return;  // nothing the picture could hold
  const int pw = pictureSide(width);
  const int ph = pictureSide(height);
  checkPictureArea(pw, ph);
  // The run sits in the picture as the direct path places it on the surface:
  // its baseline at the font's ascent, its start (or end) at the anchor. The
  // picture is then moved so that point lands on the run matrix's origin.
  const double baseline = g.FontAscent();
  const double anchorX = atEnd ? double(pw) : 0.0;
  auto picture = fw::New<Picture>(pw, ph);
  shape->FontSize(g.FontSize());
  picture->Graphics().DrawObject(shape, anchorX, baseline);
  DrawTransformedPicture(g, picture, matrixMultiply(R, translationMatrix(-anchorX, -baseline)));
}

}  // namespace

void render_text(const Node& node, fw::Graphics& g, const Matrix& matrix,
                 const Style& inherited) {
  auto shape = fw::New<TextShape>();
  const Element e = setUp(node, matrix, inherited);
  double x = LookupDouble(e.merged, QStringLiteral("x"), 0);
  double y = LookupDouble(e.merged, QStringLiteral("y"), 0);
  QString fill = LookupString(e.merged, QStringLiteral("fill"), QStringLiteral("#000000"));
  if (!paintsNothing(fill) && e.merged.HasKey(QStringLiteral("fill-opacity")) &&
      fw::Val(e.merged.Value(QStringLiteral("fill-opacity"))) == 0)
    fill = QStringLiteral("none");
  if (paintsNothing(fill)) return;
  const fw::Color color = determineColor(fill);

  for (const Node* child : node.children) {
    const QString& name = child->name;
    QString text;
    Style run;
    run.apply(e.merged);
    if (isNamed(name, QLatin1String("#text"))) {
      text = fw::Trim(child->value);
    } else if (isNamed(name, QLatin1String("tspan"))) {
      run.apply(ownStyle(*child));
      const Node* first = child->children.empty() ? nullptr : child->children.front();
      if (first && isNamed(first->name, QLatin1String("#text"))) text = fw::Trim(first->value);
      // The tspan's position stays for the runs after it.
      x = LookupDouble(run, QStringLiteral("x"), 0);
      y = LookupDouble(run, QStringLiteral("y"), 0);
    } else {
      continue;
    }
    if (text.isEmpty()) continue;
    chargeTextCharacters(text.size());
    drawRun(g, shape, e.matrix, x, y, run, text, color);
  }
}

void render_image(const Node& node, fw::Graphics& g, const Matrix& matrix,
                  const Style& inherited) {
  const Element e = setUp(node, matrix, inherited);
  const double x = LookupDouble(e.merged, QStringLiteral("x"), 0);
  const double y = LookupDouble(e.merged, QStringLiteral("y"), 0);
  const Ref<Picture> picture = loadImage(node.attribute(u"xlink:href"));
  if (!picture) return;
  const Matrix R = matrixMultiply(e.matrix, translationMatrix(x, y));
  if (isTranslationMatrix(R)) {
    chargePaintedArea(QRectF(R[2], R[5], picture->Width(), picture->Height()), g.Width(), g.Height());
    g.DrawPicture(picture, R[2], R[5]);
  } else {
    DrawTransformedPicture(g, picture, R);
  }
}

}  // namespace KestovaSVGTolmar
