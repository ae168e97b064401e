#pragma once
// KestovaSVGTolmar: the suite's own SVG renderer, a module of free functions
// and two pieces of per-document state. SVG text comes in through ToPicture
// (callers outside the SVG service use KestovaSVG); the document is parsed,
// every element with an id is indexed, and the tree is walked element by
// element straight into a picture of the size asked for, the root's viewBox
// mapped onto its whole area (each side scaled on its own); at the viewBox
// size one user unit is one pixel.
//
// What is read: a root "svg" with a viewBox of four numbers separated by
// single spaces; g, svg, use, defs, style, path, rect, circle, ellipse, line,
// polygon, polyline, text (with tspan) and image; CSS rules with element-name
// and single-class selectors; colours as keywords, #rgb, #rrggbb and rgb();
// linear gradients through fill="url(#id)"; the transform attribute; images
// only as base64 data URLs. Anything else is passed over silently.
//
// Conventions:
//  - Names (elements, attributes, keywords) compare ignoring case; style item
//    members and CSS selector keys are stored lower-cased, values as written.
//  - A Matrix is nine Doubles, a 3 x 3 matrix row by row, points as columns
//    (x, y, 1); every composition puts the enclosing matrix on the left.
//    Angles are degrees, turned into radians with the constant 0.0174533.
//  - Doubles become whole numbers by truncation toward zero.
//  - Failures: below ToPicture nothing is caught; the renderer raises
//    SVGException (ErrorNumber below) or lets framework exceptions pass, and
//    ToPicture answers every failure with Nil.
//
// Hostile text is bounded (Limits): references that cycle or nest too
// deeply, too many elements drawn through references, pictures above
// 16 megapixels, too many path points, too much painted area, outlines too
// costly to rasterise, too much style copying, too many elements or
// characters of text, too deep nesting and elements with too many
// attributes all end the render with SVGException 4. The text is read into
// the renderer's own nodes exactly as the framework's XMLDocument would
// read it (KestovaSVGTolmarXml.cpp); the XML reader fetches no external
// entity and bounds internal expansion; no file or network address is ever
// opened.
//
// Everything runs on the main thread, one document at a time.

#include "framework/core/Color.h"
#include "framework/core/Dictionary.h"
#include "framework/core/Exceptions.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace fw {
class Graphics;
class GraphicsPath;
class JSONItem;
class Picture;
class XMLDocument;
class XMLNode;
}  // namespace fw

namespace KestovaSVGTolmar {

// An element of the document being drawn (KestovaSVGTolmarInternal.h).
struct Node;
// A style item of the walk (KestovaSVGTolmarInternal.h).
class Style;

using Matrix = std::array<double, 9>;

// ErrorNumber: 1 malformed XML ("Malformed XML."), 2 a number where path data
// needs a command ("Expected path command: " and the item), 3 a use whose
// reference names no element ("Node not found: " and the reference), 4 a
// limit of Limits below was passed (the message names it).
class SVGException : public fw::RuntimeException {
 public:
  using fw::RuntimeException::RuntimeException;
  const char* TypeName() const override { return "SVGException"; }
};

// Bounds that keep hostile text from hanging, crashing or exhausting memory.
namespace Limits {
// Pixels of a picture the renderer makes for itself (the viewBox, the root's
// intermediate picture, text and image pictures).
constexpr int64_t kMaxPictureArea = 4096 * 4096;
// use elements inside the element another use draws.
constexpr int kMaxUseDepth = 32;
// Elements drawn through use references in one document.
constexpr int64_t kMaxReferencedElements = 500000;
// Elements nested inside each other while drawing, references included.
constexpr int kMaxNesting = 256;
// Points put into outlines in one document (three for each cubic piece of
// an arc).
constexpr int64_t kMaxPathPoints = 2000000;
// Pixels covered by fills, strokes and pictures in one document, counted at
// the viewBox size when the picture asked for is larger.
constexpr int64_t kMaxPaintedArea = int64_t(1) << 29;
// Work of the rasteriser over the outlines of one document (see
// chargeOutline): it grows with the cells the edges cross times the cells
// in a row, so many edges piled on the same rows cost far more than their
// length. The costliest Font Awesome icon needs about 1/400 of it. Control
// points far off the surface are cut away first (they cost nothing there).
constexpr int64_t kMaxOutlineWork = int64_t(1) << 25;
// Elements of one document, counted before anything is drawn (each costs
// a few microseconds to draw).
constexpr int64_t kMaxElements = 65536;
// Characters of text drawn in one document (their layout is the cost).
constexpr int64_t kMaxTextCharacters = 65536;
// Style members copied from item to item in one document.
constexpr int64_t kMaxStyleCopies = 2000000;
// Attributes of one element. The XML reader compares each attribute with
// the others of its element, so tens of thousands take it seconds.
constexpr int kMaxAttributes = 1024;
}  // namespace Limits

// ---- Module state of the document being drawn -------------------------------
// "#" and id -> the XMLNode that carries that id (the first in document
// order), for documents drawn through renderXML; ToPicture and DrawSVG read
// their text into nodes of their own and leave it empty. Nil until the
// first document; replaced at the start of each.
extern fw::Ref<fw::Dictionary> mNodes;
// CSS selector key -> rule item (a JSONItem of lower-cased declaration names
// to values). Nil until the first document; replaced at the start of each.
extern fw::Ref<fw::JSONItem> mClasses;

// ---- Document entry ---------------------------------------------------------
// A picture of the drawing: width and height above 0 set that side of the
// result, 0 keeps the viewBox's side, both negative give the drawing at its
// viewBox size. Nil for every failure; never raises.
fw::Ref<fw::Picture> ToPicture(const QString& svg, int64_t width, int64_t height) noexcept;
// Parses and draws: (x, y, w, h) is the destination rectangle on g, (sx, sy,
// sw, sh) the source rectangle of the drawing. Empty text draws nothing.
// Raises SVGException 1 for text that is not well-formed XML.
void DrawSVG(fw::Graphics& g, const QString& svg, int64_t x, int64_t y, int64_t w, int64_t h,
             int64_t sx, int64_t sy, int64_t sw, int64_t sh);
// Draws a parsed framework document (copied into the renderer's nodes): resets
// the module state, indexes the ids (mNodes too), draws the root svg into an
// intermediate picture (its width and height attributes, or g's size) and
// copies the source rectangle of it into the destination.
void renderXML(fw::Graphics& g, const fw::Ref<fw::XMLDocument>& doc, int64_t x, int64_t y, int64_t w,
               int64_t h, int64_t sx, int64_t sy, int64_t sw, int64_t sh);
// Adds the node and every descendant element with a non-empty id to mNodes,
// in document order; an id already present keeps its first element.
void BuildNodeDictionary(const fw::Ref<fw::XMLNode>& node);

// ---- Element dispatch and renderers ------------------------------------------
// Every renderer takes the node, the surface, the matrix of the enclosing
// elements and the style item they hand down; it merges its own style over the
// inherited one and multiplies its own transform onto the matrix.
void renderNode(const Node& node, fw::Graphics& g, const Matrix& matrix, const Style& inherited);
void render_svg(const Node& node, fw::Graphics& g, const Matrix& matrix, const Style& inherited);
void render_g(const Node& node, fw::Graphics& g, const Matrix& matrix, const Style& inherited);
void render_path(const Node& node, fw::Graphics& g, const Matrix& matrix, const Style& inherited);
void render_rect(const Node& node, fw::Graphics& g, const Matrix& matrix, const Style& inherited);
void render_circle(const Node& node, fw::Graphics& g, const Matrix& matrix, const Style& inherited);
void render_ellipse(const Node& node, fw::Graphics& g, const Matrix& matrix, const Style& inherited);
void render_line(const Node& node, fw::Graphics& g, const Matrix& matrix, const Style& inherited);
void render_polygon(const Node& node, fw::Graphics& g, const Matrix& matrix, const Style& inherited);
void render_polyline(const Node& node, fw::Graphics& g, const Matrix& matrix, const Style& inherited);
void render_text(const Node& node, fw::Graphics& g, const Matrix& matrix, const Style& inherited);
void render_image(const Node& node, fw::Graphics& g, const Matrix& matrix, const Style& inherited);

// ---- Style sheets and style items --------------------------------------------
// The framework-node forms below copy the node into the renderer's nodes and
// do what the walk does with it (detail::processDefs, processStyle,
// ownStyle); the walk's own items are Style, these answer JSONItems.
// Passes the style children of a defs element to process_style.
void process_defs(const fw::Ref<fw::XMLNode>& node);
// Loads the text of a style element whose type is empty or text/css.
void process_style(const fw::Ref<fw::XMLNode>& node);
// Files the rules of CSS text in mClasses (every character of code 32 or less
// is dropped, values included).
void loadCSS(const QString& css);
// The element's own style item: its element-name rule, then its attributes in
// document order (class rule, style declarations, plain attributes).
fw::Ref<fw::JSONItem> buildStyleItem(const fw::Ref<fw::XMLNode>& node);
// Copies every member of source onto target.
void ApplyValues(const fw::Ref<fw::JSONItem>& target, const fw::Ref<fw::JSONItem>& source);
double LookupDouble(const fw::Ref<fw::JSONItem>& item, const QString& key, double defaultValue);
QString LookupString(const fw::Ref<fw::JSONItem>& item, const QString& key, const QString& defaultValue);

// ---- Colours ----------------------------------------------------------------
// A keyword (the 147 of SVG 1.1, and "transparent", fully transparent
// black), rgb(r,g,b), or hexadecimal notation; text naming no colour
// ("currentColor", "url(...)") gives opaque black. As a fill or stroke,
// "transparent" paints nothing, like "none".
fw::Color determineColor(const QString& text);
// "#rgb" or "#rrggbb", with or without "#"; anything else opaque black.
fw::Color colorFromHex(const QString& text);
// A stop's style text: stop-color and stop-opacity (as transparency).
fw::Color DetermineStopColor(const QString& text);

// ---- Matrices ---------------------------------------------------------------
Matrix identityMatrix();
// The SVG form matrix(a, b, c, d, e, f).
Matrix matrix(double a, double b, double c, double d, double e, double f);
// a x b: mapping a point through it applies b first, then a.
Matrix matrixMultiply(const Matrix& a, const Matrix& b);
Matrix matrixAdjugate(const Matrix& m);
double matrixDeterminant2x2(double a, double b, double c, double d);
// Exactly the identity but for the translation entries 2 and 5.
bool isTranslationMatrix(const Matrix& m);
// The matrix of a transform attribute: matrix, rotate, scale, skewX, skewY
// and translate, composed left to right; unknown functions are skipped.
Matrix buildTransformationMatrix(const QString& text);
Matrix rotationMatrix(double degrees);
Matrix scaleMatrix(double sx, double sy);
Matrix skewXMatrix(double degrees);
Matrix skewYMatrix(double degrees);
Matrix translationMatrix(double tx, double ty);
void transformPoint(double& x, double& y, const Matrix& m);
// The same mapping, each result truncated toward zero.
void transformPoint(int64_t& x, int64_t& y, const Matrix& m);
// The angle from u to v in whole degrees, 0 to 359.
double angleBetweenVectors(double ux, double uy, double vx, double vy);

// ---- Painting ---------------------------------------------------------------
// Fills (colour with fill-opacity, or a linear gradient by reference) and then
// strokes an outline already in g's coordinates; scale multiplies the stroke
// width and dash lengths. Leaves g's settings as it found them.
void RenderPath(fw::Graphics& g, const fw::Ref<fw::GraphicsPath>& path, const Style& style,
                double scale, bool close, bool fill, bool stroke);
// The tokens the path-data reader cuts "d" text into (after trimming and
// turning commas into blanks), for inspection.
QStringList tokenizePathData(const QString& d);

// ---- Transformed pictures ---------------------------------------------------
// Draws p onto g under m: every pixel of the mapped picture's bounding box
// (clipped to g) is mapped back into p and sampled bilinearly.
void DrawTransformedPicture(fw::Graphics& g, const fw::Ref<fw::Picture>& p, const Matrix& m);
// Mapping matrices in row orientation: (x, y, 1) times the matrix, then
// divided by the third component. Quads need at least four points
// (OutOfBoundsException otherwise); further points are ignored.
// The unit square onto the quad.
Matrix mapQuadToQuad(const std::vector<fw::Point>& quad);
// Corner i of source onto corner i of target.
Matrix mapQuadToQuad(const std::vector<fw::Point>& source, const std::vector<fw::Point>& target);
// The whole-number box of the points; (1e7, 1e7) and (-1e7, -1e7) for none.
void getBoundingRectangle(const std::vector<fw::Point>& points, fw::Point& topLeft, fw::Point& bottomRight);
// The picture after the first comma of a data URL, decoded from base64; Nil
// without a comma. Raises when the bytes are no picture (or are a vector
// picture, or larger than kMaxPictureArea).
fw::Ref<fw::Picture> loadImage(const QString& reference);

}  // namespace KestovaSVGTolmar
