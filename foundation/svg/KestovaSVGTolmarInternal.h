#pragma once
// Shared by the renderer's sources only: the document nodes and style items
// of the walk, the per-document work budget that enforces Limits, safe
// number conversions and the element set-up every renderer starts with.

#include "framework/core/Truncate.h"
#include "foundation/svg/KestovaSVGTolmar.h"

#include "framework/values/JSONItem.h"
#include "framework/values/XML.h"

#include <QHash>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cmath>
#include <cstdint>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

namespace KestovaSVGTolmar {

// A node of a parsed document: what the framework's XMLNode of the same
// text holds (its kind, name, value, attributes in document order and
// children), as plain data the walk reads without wrappers or copies.
struct Node {
  fw::XMLNode::Types type = fw::XMLNode::Types::Element;
  QString name;   // as XMLNode::Name
  QString value;  // as XMLNode::Value
  std::vector<std::pair<QString, QString>> attributes;
  std::vector<Node*> children;

  bool isElement() const { return type == fw::XMLNode::Types::Element; }
  // The value of the attribute of exactly that name; Nil when absent.
  const QString* findAttribute(QStringView attributeName) const {
    for (const auto& a : attributes)
      if (a.first == attributeName) return &a.second;
    return nullptr;
  }
  // The empty text when absent, as XMLNode::GetAttribute.
  QString attribute(QStringView attributeName) const {
    const QString* v = findAttribute(attributeName);
    return v ? *v : QString();
  }
};

// A style item of the walk: what buildStyleItem's JSONItem holds (lower-cased
// names to values as written, each name once, in the order first set),
// without the general item's variants and look-up tables.
class Style {
 public:
  int Count() const { return int(members_.size()); }
  const QString* find(QStringView key) const {
    const qsizetype at = indexOf(key);
    return at < 0 ? nullptr : &members_[size_t(at)].second;
  }
  bool HasKey(QStringView key) const { return indexOf(key) >= 0; }
  // Raises KeyNotFoundException for a missing key.
  QString Value(QStringView key) const;
  QString Lookup(QStringView key, const QString& defaultValue) const {
    const QString* v = find(key);
    return v ? *v : defaultValue;
  }
  // Replaces in place (the key keeps its position) or appends.
  void Set(const QString& key, const QString& value);
  // Copies every member of source over this one, charged as ApplyValues.
  void apply(const Style& source);
  const std::vector<std::pair<QString, QString>>& members() const { return members_; }

 private:
  // Items larger than this (hostile text) are looked up through index_, so
  // copying them stays linear.
  static constexpr size_t kIndexThreshold = 16;
  qsizetype indexOf(QStringView key) const {
    if (!index_.isEmpty()) return index_.value(key.toString(), -1);
    for (size_t i = 0; i < members_.size(); ++i)
      if (members_[i].first == key) return qsizetype(i);
    return -1;
  }

  std::vector<std::pair<QString, QString>> members_;
  QHash<QString, qsizetype> index_;  // empty up to kIndexThreshold members
};

// LookupDouble and LookupString on the walk's items: a present value reads
// as the framework's variant reads text.
double LookupDouble(const Style& item, QStringView key, double defaultValue);
QString LookupString(const Style& item, QStringView key, const QString& defaultValue);

}  // namespace KestovaSVGTolmar

namespace KestovaSVGTolmar::detail {

// ---- Documents --------------------------------------------------------------------
// Owns every node of one document; root is the document node ("#document").
struct Document {
  std::deque<Node> nodes;
  Node root;
  Node* make(fw::XMLNode::Types type, QString name, QString value = {}) {
    Node& n = nodes.emplace_back();
    n.type = type;
    n.name = std::move(name);
    n.value = std::move(value);
    return &n;
  }
};
// Reads text exactly as the framework's XMLDocument does (the same reader
// settings, nodes and errors: XMLException for text that is not
// well-formed or has no root element), without building its tree. Plain
// documents (ASCII elements, attributes, text and comments) are read by a
// scanner of their own; anything else, and anything the scanner doubts, by
// QXmlStreamReader, which decides every error.
std::unique_ptr<Document> parseDocument(const QString& text);
// The same, always through QXmlStreamReader (for comparing the two).
std::unique_ptr<Document> parseDocumentWithReader(const QString& text);
// The scanner alone: Nil where it leaves the text to the reader. Sets
// markupInComments when a comment holds "<".
std::unique_ptr<Document> scanPlainDocument(const QString& text, bool* markupInComments = nullptr);
// A copy of a framework node's tree (the node itself as the root's only
// child, or a document's children under the root).
std::unique_ptr<Document> documentOf(const fw::XMLNode& node);
// The element of the document being drawn whose "#" and id is reference,
// ignoring case, the first in document order (as mNodes keys compare); Nil
// when there is none.
const Node* findNode(const QString& reference);


// ---- Work budget of one document ---------------------------------------------
struct Budget {
  int64_t referenced = 0;   // elements drawn through use
  int64_t pathPoints = 0;
  int64_t painted = 0;      // pixels
  int64_t styleCopies = 0;
  double outlineWork = 0;   // see chargeOutlineWork
  int64_t textCharacters = 0;
  int nesting = 0;
  QStringList useStack;     // references being drawn, lower-cased
  // Surface pixels per user unit squared, when above 1: painted area is
  // counted in user units, so the size asked for does not change the bound.
  double areaScale = 1;
};
Budget& budget();
void resetBudget();

[[noreturn]] void limitExceeded(const QString& what);
void chargePathPoints(int64_t count);
void chargeStyleCopies(int64_t count);
void chargeTextCharacters(int64_t count);
// The rasteriser's work for an outline handed to it: a part that does not
// grow with the picture's size and one that grows with its area.
void chargeOutlineWork(double fixed, double scaled);
// The part of the rectangle (in surface pixels) that lies on the surface.
void chargePaintedArea(const QRectF& bounds, double surfaceWidth, double surfaceHeight);

// Keeps the nesting of elements being drawn within Limits::kMaxNesting.
class NestingGuard {
 public:
  NestingGuard();
  ~NestingGuard() { --budget().nesting; }
  NestingGuard(const NestingGuard&) = delete;
  NestingGuard& operator=(const NestingGuard&) = delete;
};

// ---- Numbers ------------------------------------------------------------------
// A side of a picture the renderer makes, truncated: 1 to 32767 as the
// picture constructor demands (its OutOfBoundsException otherwise).
int pictureSide(double v);
// Both sides, and the area within Limits::kMaxPictureArea.
void checkPictureArea(int width, int height);

// transformPoint, inline for the loops that map every point of an outline.
inline void mapPoint(double& x, double& y, const Matrix& m) {
  const double ix = x;
  const double iy = y;
  const double w = m[6] * ix + m[7] * iy + m[8];
  x = (m[0] * ix + m[1] * iy + m[2]) / w;
  y = (m[3] * ix + m[4] * iy + m[5]) / w;
}

// ---- Text -----------------------------------------------------------------------
inline bool isNamed(QStringView text, QLatin1String name) {
  return text.compare(name, Qt::CaseInsensitive) == 0;
}
inline bool startsWithCI(QStringView text, QLatin1String prefix) {
  return text.startsWith(prefix, Qt::CaseInsensitive);
}

// A fill or stroke value that paints nothing: "none", or the colour keyword
// "transparent" (fully transparent black), which icon files use for none.
inline bool paintsNothing(QStringView paint) {
  return isNamed(paint, QLatin1String("none")) || isNamed(paint, QLatin1String("transparent"));
}

// ---- Style items and element set-up ---------------------------------------------
inline fw::Ref<fw::JSONItem> newItem() { return fw::New<fw::JSONItem>(); }

struct Element {
  Style own;     // the element's own style item
  Style merged;  // inherited item with the own item over it
  Matrix matrix;                 // incoming matrix x own transform
};
// The renderer convention: merged style item, and the matrix composed with
// the transform of the element's own item.
Element setUp(const Node& node, const Matrix& incoming, const Style& inherited);
// buildStyleItem, process_defs and process_style on the renderer's nodes.
Style ownStyle(const Node& node);
void processDefs(const Node& node);
void processStyle(const Node& node);

// The outline of path data under m, starting with a move to (startX,
// startY); closed when the data ends with Z or z.
struct PathOutline {
  fw::Ref<fw::GraphicsPath> path;
  bool closed = false;
};
PathOutline buildPathOutline(const QString& data, const Matrix& m, double startX, double startY);
// How the path-data reader reads one token: its number (what Val gives) and
// whether the whole token is one (what IsNumeric says). 0 and false for text
// that is not exactly one token.
double readPathNumber(const QString& token, bool& numeric);

// Opacity 0-1 as the framework's transparency byte, truncated and clamped.
int transparencyOf(double opacity);

}  // namespace KestovaSVGTolmar::detail
