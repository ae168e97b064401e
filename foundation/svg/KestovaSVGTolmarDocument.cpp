// The renderer's document entry and element walk.
//
// Sections:
//   1. Module state and the work budget
//   2. Picture sizes
//   3. Document entry (ToPicture, DrawSVG, renderXML)
//   4. Node index and the reference check
//   5. Element dispatch, containers and use

#include "foundation/svg/KestovaSVGTolmar.h"
#include "foundation/svg/KestovaSVGTolmarInternal.h"

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/values/JSONItem.h"
#include "framework/values/Text.h"
#include "framework/values/XML.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace KestovaSVGTolmar {

using fw::Graphics;
using fw::JSONItem;
using fw::Picture;
using fw::Ref;
using fw::XMLNode;

// ===========================================================================
// 1. Module state and the work budget
// ===========================================================================

fw::Ref<fw::Dictionary> mNodes;
fw::Ref<fw::JSONItem> mClasses;

namespace detail {

Budget& budget() {
  static Budget b;
  return b;
}

void resetBudget() { budget() = Budget(); }

void limitExceeded(const QString& what) {
  throw SVGException(QStringLiteral("Limit exceeded: ") + what, 4);
}

void chargePathPoints(int64_t count) {
  Budget& b = budget();
  b.pathPoints += count;
  if (b.pathPoints > Limits::kMaxPathPoints) limitExceeded(QStringLiteral("too many path points"));
}

void chargeStyleCopies(int64_t count) {
  Budget& b = budget();
  b.styleCopies += count;
  if (b.styleCopies > Limits::kMaxStyleCopies) limitExceeded(QStringLiteral("too much style copying"));
}

void chargeTextCharacters(int64_t count) {
  Budget& b = budget();
  b.textCharacters += count;
  if (b.textCharacters > Limits::kMaxTextCharacters) limitExceeded(QStringLiteral("too much text"));
}

void chargeOutlineWork(double fixed, double scaled) {
  Budget& b = budget();
  b.outlineWork += fixed + scaled / b.areaScale;
  if (!(b.outlineWork <= double(Limits::kMaxOutlineWork))) limitExceeded(QStringLiteral("outlines too costly to fill"));
}

void chargePaintedArea(const QRectF& bounds, double surfaceWidth, double surfaceHeight) {
  const double left = std::max(0.0, bounds.left());
  const double top = std::max(0.0, bounds.top());
  const double right = std::min(surfaceWidth, bounds.right());
  const double bottom = std::min(surfaceHeight, bounds.bottom());
  // NaN bounds fail both tests and cost nothing: nothing is drawn for them.
  if (!(right > left && bottom > top)) return;
  Budget& b = budget();
  // Counted in the document's own units: a drawing asked for at a larger
  // size costs no more of the budget than at its viewBox size.
  b.painted += int64_t(std::ceil((right - left) * (bottom - top) / b.areaScale));
  if (b.painted > Limits::kMaxPaintedArea) limitExceeded(QStringLiteral("too much painted area"));
}

NestingGuard::NestingGuard() {
  if (++budget().nesting > Limits::kMaxNesting) {
    --budget().nesting;
    limitExceeded(QStringLiteral("elements nested too deeply"));
  }
}

// ===========================================================================
// 2. Picture sizes
// ===========================================================================

int pictureSide(double v) {
  const double t = std::trunc(v);
  if (!(t >= 1 && t <= Picture::kMaxSide))
    throw fw::OutOfBoundsException(QStringLiteral("Width/Height needs to be in the range 1-32767"));
  return int(t);
}

void checkPictureArea(int width, int height) {
  if (int64_t(width) * int64_t(height) > Limits::kMaxPictureArea)
    limitExceeded(QStringLiteral("a picture of %1 x %2 pixels").arg(width).arg(height));
}

int transparencyOf(double opacity) { return std::clamp(fw::TruncToInt((1 - opacity) * 255), 0, 255); }

}  // namespace detail

using namespace detail;

namespace {

// ===========================================================================
// 3. Document entry
// ===========================================================================

// The ids of the document being drawn: "#" and id, case-folded as mNodes
// folds its keys, to the first element in document order carrying it.
QHash<QString, const Node*>& ids() {
  static QHash<QString, const Node*> index;
  return index;
}

const Node* rootSvg(const Document& doc) {
  for (const Node* child : doc.root.children)
    if (child->isElement() && isNamed(child->name, QLatin1String("svg"))) return child;
  return nullptr;
}

// A viewBox field as a picture side: a number, truncated (24.5 is 24).
int viewBoxSide(const QString& field) {
  if (!fw::IsNumeric(field)) return pictureSide(0);
  return pictureSide(fw::Val(field));
}

// The root's width or height: a number, a percentage of the target's side,
// or 0 (absent, or text such as "24px").
double rootSide(const QString& attribute, double targetSide) {
  const QString text = fw::Trim(attribute);
  if (text.isEmpty()) return 0;
  if (fw::IsNumeric(text)) return fw::Val(text);
  if (text.endsWith(QLatin1Char('%'))) return targetSide * (fw::Val(text.left(text.size() - 1)) / 100);
  return 0;
}

// Refuses text with an element of more than kMaxAttributes attributes before
// the XML reader, whose duplicate check is quadratic, sees it. Counts the
// "=" of start tags outside quoted values; comments and the like are not
// start tags.
void checkAttributeCounts(const QString& svg) {
  const QChar* s = svg.constData();
  const qsizetype n = svg.size();
  for (qsizetype i = 0; i < n; ++i) {
    if (s[i] != u'<' || i + 1 >= n) continue;
    const QChar first = s[i + 1];
    if (!(first.isLetter() || first == u'_' || first == u':')) continue;
    int count = 0;
    char16_t quote = 0;
    for (++i; i < n; ++i) {
      const char16_t c = s[i].unicode();
      if (quote) {
        if (c == quote) quote = 0;
      } else if (c == u'"' || c == u'\'') {
        quote = c;
      } else if (c == u'>') {
        break;
      } else if (c == u'=' && ++count > Limits::kMaxAttributes) {
        limitExceeded(QStringLiteral("an element with too many attributes"));
      }
    }
  }
}

// Text the scanner reads has at most 64 attributes to an element and "<"
// only in tags and comments, so the attribute count can only fail it
// through a comment that holds "<".
std::unique_ptr<Document> parse(const QString& svg) {
  bool markupInComments = false;
  std::unique_ptr<Document> doc = scanPlainDocument(svg, &markupInComments);
  if (doc && !markupInComments) return doc;
  checkAttributeCounts(svg);
  return doc ? std::move(doc) : parseDocumentWithReader(svg);
}

bool indexNodes(const Node& node);
void checkReferences(const Node& root);
void indexXMLNodes(const Ref<XMLNode>& node);

// The walk of renderXML. With direct, g is a fresh transparent picture that
// shows the viewBox (vbW x vbH user units) on its whole area: the document is
// drawn straight at g's size under a matrix that maps one onto the other,
// clipped to the root's own width and height where they are smaller than
// the viewBox. At the viewBox size the matrix is the identity, and that
// gives the same pixels as drawing into an intermediate picture and copying
// it, without making and copying one. xml, when given, is the framework
// document doc was copied from, whose elements go into mNodes.
void renderDocument(Graphics& g, const Document& doc, double x, double y, double w, double h, double sx,
                    double sy, double sw, double sh, bool direct, double vbW = 0, double vbH = 0,
                    const XMLNode* xml = nullptr) {
  mClasses = newItem();
  mNodes = fw::New<fw::Dictionary>();
  ids().clear();
  resetBudget();
  // The surface in user units: the viewBox when drawing direct, else g.
  const double unitsW = direct ? vbW : g.Width();
  const double unitsH = direct ? vbH : g.Height();
  const double scaleX = direct ? g.Width() / vbW : 1.0;
  const double scaleY = direct ? g.Height() / vbH : 1.0;
  budget().areaScale = std::max(1.0, scaleX * scaleY);
  const Matrix start = direct ? scaleMatrix(scaleX, scaleY) : identityMatrix();
  const size_t n = doc.root.children.size();
  for (size_t i = 0; i < n; ++i) {
    const Node& root = *doc.root.children[i];
    if (!root.isElement() || !isNamed(root.name, QLatin1String("svg"))) continue;
    if (xml) indexXMLNodes(xml->Child(int(i)));
    if (indexNodes(root)) checkReferences(root);
    double width = rootSide(root.attribute(u"width"), unitsW);
    double height = rootSide(root.attribute(u"height"), unitsH);
    if (width == 0) width = unitsW;
    if (height == 0) height = unitsH;
    const int iw = pictureSide(width);
    const int ih = pictureSide(height);
    checkPictureArea(iw, ih);
    if (direct) {
      g.SaveState();
      if (iw < unitsW || ih < unitsH) g.ClipToRectangle(0, 0, iw * scaleX, ih * scaleY);
      renderNode(root, g, start, Style());
      g.RestoreState();
    } else {
      auto picture = fw::New<Picture>(iw, ih);
      renderNode(root, picture->Graphics(), start, Style());
      g.DrawPicture(picture, x, y, w, h, sx, sy, sw, sh);
    }
  }
}

// ===========================================================================
// 4. Node index and the reference check
// ===========================================================================

// Indexes the ids below node in document order; answers whether any
// element is a use, so documents without one skip the reference check.
bool indexNodes(const Node& node) {
  bool sawUse = false;
  int64_t elements = 0;
  QHash<QString, const Node*>& index = ids();
  std::vector<const Node*> pending{&node};
  while (!pending.empty()) {
    const Node* n = pending.back();
    pending.pop_back();
    if (++elements > Limits::kMaxElements) limitExceeded(QStringLiteral("too many elements"));
    const QString* id = n->findAttribute(u"id");
    if (id && !id->isEmpty()) {
      const QString key = (QLatin1Char('#') + *id).toCaseFolded();
      if (!index.contains(key)) index.insert(key, n);
    }
    if (!sawUse && isNamed(n->name, QLatin1String("use"))) sawUse = true;
    // Children pushed last-first so they come off in document order.
    for (auto it = n->children.rbegin(); it != n->children.rend(); ++it)
      if ((*it)->isElement()) pending.push_back(*it);
  }
  return sawUse;
}

// mNodes for renderXML and BuildNodeDictionary: the same ids, as XMLNodes,
// under the same element bound.
void indexXMLNodes(const Ref<XMLNode>& node) {
  int64_t elements = 0;
  std::vector<Ref<XMLNode>> pending{node};
  while (!pending.empty()) {
    Ref<XMLNode> n = std::move(pending.back());
    pending.pop_back();
    if (++elements > Limits::kMaxElements) limitExceeded(QStringLiteral("too many elements"));
    const QString id = n->GetAttribute(QStringLiteral("id"));
    if (!id.isEmpty()) {
      const QString key = QLatin1Char('#') + id;
      if (!mNodes->HasKey(key)) mNodes->Value(key, n);
    }
    for (int i = n->ChildCount() - 1; i >= 0; --i) {
      Ref<XMLNode> child = n->Child(i);
      if (child->Type() == XMLNode::Types::Element) pending.push_back(std::move(child));
    }
  }
}

// Counts, before anything is drawn, what the walk would draw through use
// references, so a cycle, too deep a nesting or an exponential fan-out of
// references fails at once instead of after half a million elements. It
// follows the walk's dispatch: containers open, defs and other elements
// stay closed, a use opens its target. Counts saturate just past the limit.
class ReferenceCheck {
 public:
  int64_t total = 0;  // elements drawn through references

  void walk(const Node& node, int depth) {
    if (depth > Limits::kMaxNesting) limitExceeded(QStringLiteral("elements nested too deeply"));
    const QString& name = node.name;
    if (isNamed(name, QLatin1String("g")) || isNamed(name, QLatin1String("svg"))) {
      for (const Node* child : node.children) walk(*child, depth + 1);
    } else if (isNamed(name, QLatin1String("use"))) {
      add(total, expand(node, depth));
    }
  }

 private:
  static void add(int64_t& sum, int64_t v) { sum = std::min(sum + v, Limits::kMaxReferencedElements + 1); }

  void check(int64_t v) {
    if (v > Limits::kMaxReferencedElements) limitExceeded(QStringLiteral("too many elements drawn through references"));
  }

  // Elements drawn for a use element: its target's tree, references inside
  // it included.
  int64_t expand(const Node& use, int depth) {
    const QString reference = use.attribute(u"xlink:href");
    const Node* target = findNode(reference);
    if (!target) return 0;  // the walk fails there itself
    const QString key = reference.toLower();
    if (stack_.contains(key)) limitExceeded(QStringLiteral("a reference cycle through ") + reference);
    if (stack_.size() >= Limits::kMaxUseDepth) limitExceeded(QStringLiteral("references nested too deeply"));
    const auto known = memo_.constFind(key);
    if (known != memo_.constEnd()) return *known;
    stack_.push_back(key);
    const int64_t v = count(*target, depth + 1);
    stack_.pop_back();
    memo_.insert(key, v);
    check(v);
    return v;
  }

  int64_t count(const Node& node, int depth) {
    if (depth > Limits::kMaxNesting) limitExceeded(QStringLiteral("elements nested too deeply"));
    const QString& name = node.name;
    int64_t v = 1;
    if (isNamed(name, QLatin1String("g")) || isNamed(name, QLatin1String("svg"))) {
      for (const Node* child : node.children) {
        add(v, count(*child, depth + 1));
        check(v);
      }
    } else if (isNamed(name, QLatin1String("use"))) {
      add(v, expand(node, depth));
    }
    return v;
  }

  QStringList stack_;
  QHash<QString, int64_t> memo_;
};

void checkReferences(const Node& root) {
  ReferenceCheck check;
  check.walk(root, 1);
  if (check.total > Limits::kMaxReferencedElements)
    limitExceeded(QStringLiteral("too many elements drawn through references"));
}

// ===========================================================================
// 5. Element dispatch, containers and use
// ===========================================================================

void renderUse(const Node& node, Graphics& g, const Matrix& matrix, const Style& inherited) {
  const QString reference = node.attribute(u"xlink:href");
  const Node* target = findNode(reference);
  if (!target) throw SVGException(QStringLiteral("Node not found: ") + reference, 3);
  Budget& b = budget();
  const QString key = reference.toLower();
  if (b.useStack.contains(key)) limitExceeded(QStringLiteral("a reference cycle through ") + reference);
  if (b.useStack.size() >= Limits::kMaxUseDepth) limitExceeded(QStringLiteral("references nested too deeply"));
  Style style;
  style.apply(inherited);
  style.apply(ownStyle(node));
  b.useStack.push_back(key);
  renderNode(*target, g, matrix, style);
  budget().useStack.pop_back();
}

void renderContainer(const Node& node, Graphics& g, const Matrix& matrix, const Style& inherited) {
  const Element e = setUp(node, matrix, inherited);
  for (const Node* child : node.children) renderNode(*child, g, e.matrix, e.merged);
}

}  // namespace

namespace detail {

const Node* findNode(const QString& reference) {
  const QHash<QString, const Node*>& index = ids();
  if (index.isEmpty()) return nullptr;
  return index.value(reference.toCaseFolded(), nullptr);
}

}  // namespace detail

fw::Ref<fw::Picture> ToPicture(const QString& svg, int64_t width, int64_t height) noexcept {
  try {
    if (svg.isEmpty()) return nullptr;
    // Parsed once: the drawing below uses this document, as DrawSVG would
    // use its own parse of the same text.
    const std::unique_ptr<Document> doc = parse(svg);
    const Node* root = rootSvg(*doc);
    if (!root) return nullptr;
    const QStringList fields = root->attribute(u"viewBox").split(QLatin1Char(' '));
    if (fields.size() < 4) return nullptr;
    const int vbW = viewBoxSide(fields[2]);
    const int vbH = viewBoxSide(fields[3]);
    checkPictureArea(vbW, vbH);
    const bool own = width < 0 && height < 0;
    const int w = !own && width > 0 ? pictureSide(double(width)) : vbW;
    const int h = !own && height > 0 ? pictureSide(double(height)) : vbH;
    // One stage, straight at the asked size: the viewBox fills the picture,
    // each side scaled on its own.
    auto picture = fw::New<Picture>(w, h);
    renderDocument(picture->Graphics(), *doc, 0, 0, w, h, 0, 0, w, h, true, vbW, vbH);
    ids().clear();  // the nodes go with doc
    return picture;
  } catch (...) {
    ids().clear();
    return nullptr;
  }
}

void DrawSVG(fw::Graphics& g, const QString& svg, int64_t x, int64_t y, int64_t w, int64_t h, int64_t sx,
             int64_t sy, int64_t sw, int64_t sh) {
  if (svg.isEmpty()) return;
  std::unique_ptr<Document> doc;
  try {
    doc = parse(svg);
  } catch (const fw::XMLException&) {
    throw SVGException(QStringLiteral("Malformed XML."), 1);
  }
  try {
    renderDocument(g, *doc, double(x), double(y), double(w), double(h), double(sx), double(sy), double(sw),
                   double(sh), false);
  } catch (const fw::XMLException&) {
    ids().clear();
    throw SVGException(QStringLiteral("Malformed XML."), 1);
  } catch (...) {
    ids().clear();
    throw;
  }
  ids().clear();
}

void renderXML(fw::Graphics& g, const fw::Ref<fw::XMLDocument>& doc, int64_t x, int64_t y, int64_t w, int64_t h,
               int64_t sx, int64_t sy, int64_t sw, int64_t sh) {
  const std::unique_ptr<Document> copy = documentOf(*doc);
  try {
    renderDocument(g, *copy, double(x), double(y), double(w), double(h), double(sx), double(sy), double(sw),
                   double(sh), false, 0, 0, doc.get());
  } catch (...) {
    ids().clear();
    throw;
  }
  ids().clear();
}

void BuildNodeDictionary(const fw::Ref<fw::XMLNode>& node) { indexXMLNodes(node); }

void renderNode(const Node& node, fw::Graphics& g, const Matrix& matrix, const Style& inherited) {
  if (!node.isElement()) return;
  const NestingGuard nesting;
  Budget& b = budget();
  if (!b.useStack.isEmpty() && ++b.referenced > Limits::kMaxReferencedElements)
    limitExceeded(QStringLiteral("too many elements drawn through references"));
  const QString& name = node.name;
  auto is = [&](const char* n) { return isNamed(name, QLatin1String(n)); };
  // Most frequent first; the names are distinct, so order decides nothing.
  if (is("path")) return render_path(node, g, matrix, inherited);
  if (is("g")) return render_g(node, g, matrix, inherited);
  if (is("svg")) return render_svg(node, g, matrix, inherited);
  if (is("circle")) return render_circle(node, g, matrix, inherited);
  if (is("rect")) return render_rect(node, g, matrix, inherited);
  if (is("defs")) return processDefs(node);
  if (is("style")) return processStyle(node);
  if (is("ellipse")) return render_ellipse(node, g, matrix, inherited);
  if (is("line")) return render_line(node, g, matrix, inherited);
  if (is("polygon")) return render_polygon(node, g, matrix, inherited);
  if (is("polyline")) return render_polyline(node, g, matrix, inherited);
  if (is("text")) return render_text(node, g, matrix, inherited);
  if (is("image")) return render_image(node, g, matrix, inherited);
  if (is("use")) return renderUse(node, g, matrix, inherited);
  // desc, title, metadata, comments and every other name: passed over.
}

void render_svg(const Node& node, fw::Graphics& g, const Matrix& matrix, const Style& inherited) {
  renderContainer(node, g, matrix, inherited);
}

void render_g(const Node& node, fw::Graphics& g, const Matrix& matrix, const Style& inherited) {
  renderContainer(node, g, matrix, inherited);
}

}  // namespace KestovaSVGTolmar
