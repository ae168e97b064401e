// Fill and stroke of one outline: solid fill with fill-opacity or a linear
// gradient named by url(#id), then the stroke with width, dashes, cap and join.

#include "foundation/svg/KestovaSVGTolmar.h"
#include "foundation/svg/KestovaSVGTolmarInternal.h"

#include "framework/graphics/Brushes.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/GraphicsPath.h"
#include "framework/values/JSONItem.h"
#include "framework/values/Text.h"
#include "framework/values/XML.h"

#include <QBrush>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace KestovaSVGTolmar {

using fw::Color;
using fw::Graphics;
using fw::Ref;
using fw::XMLNode;
using namespace detail;

namespace {

// The settings painting changes, put back when it ends. Only these change,
// so they are kept one by one rather than through SaveState, which would
// also make the next drawing rebuild the font.
class KeptSettings {
 public:
  explicit KeptSettings(Graphics& g)
      : g_(g),
        color_(g.DrawingColor()),
        brush_(g.Brush()),
        pen_(g.PenSize()),
        dash_(g.LineDash()),
        cap_(g.LineCap()),
        join_(g.LineJoin()) {}
  void restore() {
    g_.DrawingColor(color_);
    g_.Brush(brush_);
    g_.PenSize(pen_);
    g_.LineDash(dash_);
    g_.LineCap(cap_);
    g_.LineJoin(join_);
  }

 private:
  Graphics& g_;
  Color color_;
  Ref<fw::GraphicsBrush> brush_;
  double pen_;
  std::vector<double> dash_;
  Graphics::LineCapTypes cap_;
  Graphics::LineJoinTypes join_;
};

// A gradient coordinate: "50%" and "0.5" are the same fraction.
double fraction(const QString& text) {
  if (text.endsWith(QLatin1Char('%'))) return fw::Val(text.left(text.size() - 1)) / 100;
  return fw::Val(text);
}

// Fills with g's brush, or its drawing colour when it has none, through g's
// own painter (which carries all of g's settings): the framework's FillPath
// knows only the non-zero rule, and outlines marked fill-rule="evenodd"
// (hundreds of Bootstrap icons cut their holes that way) need the other; it
// also measures the exact bounds of every curve for shadows, which the
// renderer never sets.
void fillPath(Graphics& g, const Ref<fw::GraphicsPath>& path, bool evenOdd) {
  QPainterPath outline = path->ToQPainterPath();
  if (outline.isEmpty()) return;
  outline.setFillRule(evenOdd ? Qt::OddEvenFill : Qt::WindingFill);
  const QBrush brush = g.Brush() ? g.Brush()->ToQBrush() : QBrush(g.DrawingColor().ToQColor());
  g.QtPainter().fillPath(outline, brush);
}

void fillWithGradient(Graphics& g, const Ref<fw::GraphicsPath>& path, const Ref<XMLNode>& gradient, bool evenOdd) {
  const fw::Rect bounds = path->Bounds();
  auto at = [&](double origin, double size, const char* attribute) {
    return std::trunc(origin + size * fraction(gradient->GetAttribute(QLatin1String(attribute))));
  };
  auto brush = fw::New<fw::LinearGradientBrush>();
  brush->StartPoint(fw::Point(at(bounds.Left, bounds.Width, "x1"), at(bounds.Top, bounds.Height, "y1")));
  brush->EndPoint(fw::Point(at(bounds.Left, bounds.Width, "x2"), at(bounds.Top, bounds.Height, "y2")));
  for (int i = 0; i < gradient->ChildCount(); ++i) {
    const Ref<XMLNode> stop = gradient->Child(i);
    if (stop->Type() != XMLNode::Types::Element || !isNamed(stop->Name(), QLatin1String("stop"))) continue;
    brush->GradientStops().emplace_back(fraction(stop->GetAttribute(QStringLiteral("offset"))),
                                        DetermineStopColor(stop->GetAttribute(QStringLiteral("style"))));
  }
  g.Brush(brush);
  fillPath(g, path, evenOdd);
  g.Brush(nullptr);
}

}  // namespace

void RenderPath(fw::Graphics& g, const fw::Ref<fw::GraphicsPath>& path, const fw::Ref<fw::JSONItem>& style,
                double scale, bool close, bool fill, bool stroke) {
  KeptSettings kept(g);
  const QRectF extent = path->ToQPainterPath().controlPointRect();

  // ---- Fill -------------------------------------------------------------
  QString fillText = LookupString(style, QStringLiteral("fill"), QStringLiteral("#000000"));
  Ref<XMLNode> fillElement;
  double opacity = 1;
  if (startsWithCI(fillText, QLatin1String("url("))) {
    const QString key = fillText.mid(4, fillText.size() - 5);
    if (mNodes->HasKey(key)) fillElement = mNodes->Value(key).As<XMLNode>();
  } else if (!isNamed(fillText, QLatin1String("none")) && style->HasKey(QStringLiteral("fill-opacity"))) {
    const double o = fw::Val(style->Value(QStringLiteral("fill-opacity")).ToString());
    if (o == 0)
      fillText = QStringLiteral("none");
    else
      opacity = o;
  }
  const bool evenOdd = isNamed(LookupString(style, QStringLiteral("fill-rule"), QString()), QLatin1String("evenodd"));
  if (!fillElement) {
    if (!isNamed(fillText, QLatin1String("none")) && fill) {
      const Color c = determineColor(fillText);
      g.DrawingColor(Color::RGB(c.Red(), c.Green(), c.Blue(), transparencyOf(opacity)));
      chargePaintedArea(extent, g.Width(), g.Height());
      fillPath(g, path, evenOdd);
    }
  } else {
    chargePaintedArea(extent, g.Width(), g.Height());
    if (!isNamed(fillElement->Name(), QLatin1String("linearGradient"))) {
      // A radial gradient, a pattern or a shape: whatever colour g holds.
      fillPath(g, path, evenOdd);
      g.Brush(nullptr);
    } else {
      fillWithGradient(g, path, fillElement, evenOdd);
    }
  }

  // ---- Stroke -----------------------------------------------------------
  const QString strokeText = LookupString(style, QStringLiteral("stroke"), QString());
  const double width = LookupDouble(style, QStringLiteral("stroke-width"), 1) * scale;
  if (!isNamed(strokeText, QLatin1String("none")) && !strokeText.isEmpty() && width > 0 && stroke) {
    if (style->HasKey(QStringLiteral("stroke-dasharray"))) {
      QString dashes = style->Value(QStringLiteral("stroke-dasharray")).ToString();
      while (dashes.contains(QLatin1String("  "))) dashes.replace(QLatin1String("  "), QLatin1String(" "));
      std::vector<double> pattern;
      for (const QString& piece : dashes.split(QLatin1Char(' '))) pattern.push_back(fw::Val(piece) * scale / width);
      g.LineDash(std::move(pattern));
    }
    const QString cap = style->Lookup(QStringLiteral("stroke-linecap"), QString()).ToString();
    if (isNamed(cap, QLatin1String("round")))
      g.LineCap(Graphics::LineCapTypes::Round);
    else if (isNamed(cap, QLatin1String("square")))
      g.LineCap(Graphics::LineCapTypes::Square);
    else
      g.LineCap(Graphics::LineCapTypes::Butt);
    const QString join = style->Lookup(QStringLiteral("stroke-linejoin"), QString()).ToString();
    if (isNamed(join, QLatin1String("miter")))
      g.LineJoin(Graphics::LineJoinTypes::Miter);
    else if (isNamed(join, QLatin1String("bevel")))
      g.LineJoin(Graphics::LineJoinTypes::Bevel);
    else if (isNamed(join, QLatin1String("round")))
      g.LineJoin(Graphics::LineJoinTypes::Round);
    g.DrawingColor(determineColor(strokeText));
    g.PenSize(width);
    // Huge pens are clipped like everything else; what they can cover is
    // the outline's box grown by the pen on every side.
    chargePaintedArea(extent.adjusted(-width, -width, width, width), g.Width(), g.Height());
    g.DrawPath(path, close);
  }
  kept.restore();
}

}  // namespace KestovaSVGTolmar
