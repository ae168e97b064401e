// Reading SVG text into the renderer's nodes.
//
// The nodes are those the framework's XMLDocument would build from the same
// text (its reader settings, its handling of text, comments and white space,
// its errors), made straight from the reader's events: reading through the
// framework's tree and wrappers cost a third of a small icon's time. Most
// icon files are plain ASCII elements, attributes, text and comments, and
// QXmlStreamReader copies every character of them one by one, so such text
// is read by a scanner here; it accepts only text whose reading is
// unambiguous and hands everything else (declarations, entities, CDATA,
// other characters, anything malformed) to QXmlStreamReader, which decides
// every error as before.
//
// Sections:
//   1. Building nodes from reader events
//   2. QXmlStreamReader
//   3. The scanner for plain text
//   4. Framework trees

#include "foundation/svg/KestovaSVGTolmar.h"
#include "foundation/svg/KestovaSVGTolmarInternal.h"

#include "framework/core/Exceptions.h"
#include "framework/values/XML.h"

#include <QXmlStreamReader>

namespace KestovaSVGTolmar::detail {

using Types = fw::XMLNode::Types;
using Codes = fw::XMLDocument::ErrorCodes;

namespace {

// ===========================================================================
// 1. Building nodes
// ===========================================================================

// The framework reader's limit: deeper documents are refused.
constexpr int kMaxDepth = 4096;

// Element and attribute names the icon sets use, shared instead of copied.
QString sharedName(QStringView name) {
  static const QString known[] = {
      QStringLiteral("svg"),     QStringLiteral("path"),      QStringLiteral("g"),
      QStringLiteral("d"),       QStringLiteral("xmlns"),     QStringLiteral("viewBox"),
      QStringLiteral("width"),   QStringLiteral("height"),    QStringLiteral("fill"),
      QStringLiteral("class"),   QStringLiteral("fill-rule"), QStringLiteral("circle"),
      QStringLiteral("rect"),    QStringLiteral("cx"),        QStringLiteral("cy"),
      QStringLiteral("r"),       QStringLiteral("x"),         QStringLiteral("y"),
      QStringLiteral("rx"),      QStringLiteral("transform"), QStringLiteral("id"),
      QStringLiteral("opacity"), QStringLiteral("style"),     QStringLiteral("stroke"),
  };
  for (const QString& k : known)
    if (k.size() == name.size() && k == name) return k;
  return name.toString();
}

class Builder {
 public:
  explicit Builder(Document& doc) : doc_(doc) {
    doc_.root.type = Types::Document;
    doc_.root.name = QStringLiteral("#document");
    open_.push_back(&doc_.root);
  }

  // False when the document is nested too deeply.
  bool deepEnough() const { return int(open_.size()) <= kMaxDepth; }
  Node* startElement(QStringView name) {
    Node* element = doc_.make(Types::Element, sharedName(name));
    open_.back()->children.push_back(element);
    open_.push_back(element);
    return element;
  }
  void endElement() { open_.pop_back(); }
  bool atDocumentLevel() const { return open_.size() == 1; }
  const Node* current() const { return open_.back(); }

  void characters(QStringView text, bool cdata, bool whitespace, bool preserve = false) {
    if (open_.size() == 1) return;  // white space around the root
    auto& siblings = open_.back()->children;
    if (cdata) {
      siblings.push_back(doc_.make(Types::CDATA, QStringLiteral("#cdata-section"), text.toString()));
    } else if (!siblings.empty() && siblings.back()->type == Types::Text) {
      siblings.back()->value += text;
    } else if (preserve || !whitespace) {
      siblings.push_back(doc_.make(Types::Text, QStringLiteral("#text"), text.toString()));
    }
  }
  void add(Types type, QString name, QString value) {
    open_.back()->children.push_back(doc_.make(type, std::move(name), std::move(value)));
  }

 private:
  Document& doc_;
  std::vector<Node*> open_;
};

[[noreturn]] void raise(Codes code, const QString& message) { throw fw::XMLException(message, int(code)); }

void requireRoot(const Document& doc) {
  for (const Node* c : doc.root.children)
    if (c->isElement()) return;
  raise(Codes::PrematureEnd, QStringLiteral("The document has no root element"));
}

}  // namespace

// ===========================================================================
// 2. QXmlStreamReader
// ===========================================================================

std::unique_ptr<Document> parseDocumentWithReader(const QString& text) {
  auto doc = std::make_unique<Document>();
  Builder b(*doc);
  QXmlStreamReader r(text);
  r.setNamespaceProcessing(false);
  while (!r.atEnd()) {
    switch (r.readNext()) {
      case QXmlStreamReader::StartElement: {
        if (!b.deepEnough()) {
          r.raiseError(QStringLiteral("Elements nested too deeply"));
          break;
        }
        Node* element = b.startElement(r.qualifiedName());
        const QXmlStreamAttributes attributes = r.attributes();
        element->attributes.reserve(size_t(attributes.size()));
        for (const QXmlStreamAttribute& a : attributes)
          element->attributes.emplace_back(sharedName(a.qualifiedName()), a.value().toString());
        break;
      }
      case QXmlStreamReader::EndElement: b.endElement(); break;
      case QXmlStreamReader::Characters: b.characters(r.text(), r.isCDATA(), r.isWhitespace()); break;
      case QXmlStreamReader::Comment:
        b.add(Types::Comment, QStringLiteral("#comment"), r.text().toString());
        break;
      case QXmlStreamReader::ProcessingInstruction:
        b.add(Types::ProcessingInstruction, r.processingInstructionTarget().toString(),
              r.processingInstructionData().toString());
        break;
      case QXmlStreamReader::DTD:
        b.add(Types::DocumentType, r.dtdName().toString(), fw::XMLDocument::DocumentTypeText(r.text()));
        break;
      default: break;  // declarations, and entities that are not expanded
    }
  }
  if (r.hasError()) {
    raise(r.error() == QXmlStreamReader::PrematureEndOfDocumentError ? Codes::PrematureEnd : Codes::NotWellFormed,
          QStringLiteral("%1 at line %2, column %3").arg(r.errorString()).arg(r.lineNumber()).arg(r.columnNumber()));
  }
  requireRoot(*doc);
  return doc;
}

// ===========================================================================
// 3. The scanner
// ===========================================================================
//
// Accepts: white space (space, tab, line feed) and comments around one root
// element; start, end and empty-element tags with ASCII names (a letter or
// "_" first, then letters, digits, ".", "-", "_", at most one ":" inside);
// attributes with quoted values holding no "<", "&", tab or line break, each
// name once; text without "&" or "]]>"; comments without "--" inside.
// Every character is printable ASCII, tab or line feed (no carriage return,
// which the reader would normalise). The events are those the reader
// reports for such text.

namespace {

bool isLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isNameChar(char16_t c) {
  return isLetter(c) || (c >= u'0' && c <= u'9') || c == u'-' || c == u'.' || c == u'_';
}
bool isBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n'; }

class Scanner {
 public:
  Scanner(const QString& text, Builder& b) : s_(text.constData()), n_(text.size()), b_(b) {}

  bool markupInComments() const { return markupInComments_; }

  bool run() {
    if (anyOf(0, n_, [](unsigned c) { return (c - 0x20u >= 0x5Fu) & (c != 0x9u) & (c != 0xAu); })) return false;
    bool rootSeen = false;
    while (i_ < n_) {
      if (at(u'<')) {
        if (i_ + 1 >= n_) return false;
        const char16_t next = s_[i_ + 1].unicode();
        if (next == u'!') {
          if (!comment()) return false;
        } else if (next == u'/') {
          if (b_.atDocumentLevel() || !endTag()) return false;
        } else {
          if (b_.atDocumentLevel() && rootSeen) return false;
          rootSeen = true;
          if (!startTag()) return false;
        }
      } else {
        if (!text()) return false;
      }
    }
    return rootSeen && b_.atDocumentLevel();
  }

 private:
  // Whether test holds for a character of [from, to): without branches or
  // an early exit, so that the compiler vectorises it.
  template <typename Test>
  bool anyOf(qsizetype from, qsizetype to, Test test) const {
    const char16_t* p = reinterpret_cast<const char16_t*>(s_);
    unsigned found = 0;
    for (qsizetype k = from; k < to; ++k) found |= unsigned(test(unsigned(p[k])));
    return found != 0;
  }
  bool at(char16_t c) const { return i_ < n_ && s_[i_].unicode() == c; }
  bool blanks() {
    const qsizetype from = i_;
    while (i_ < n_ && isBlank(s_[i_].unicode())) ++i_;
    return i_ > from;
  }
  // A name at i_; empty when there is none that the scanner accepts.
  QStringView name() {
    const qsizetype from = i_;
    if (i_ >= n_ || !(isLetter(s_[i_].unicode()) || s_[i_] == u'_')) return {};
    ++i_;
    bool colon = false;
    while (i_ < n_) {
      const char16_t c = s_[i_].unicode();
      if (isNameChar(c)) {
        ++i_;
      } else if (c == u':' && !colon && i_ + 1 < n_ && (isLetter(s_[i_ + 1].unicode()) || s_[i_ + 1] == u'_')) {
        colon = true;
        ++i_;
      } else {
        break;
      }
    }
    if (i_ < n_ && s_[i_] == u':') return {};
    return QStringView(s_ + from, i_ - from);
  }

  bool comment() {
    // "<!--" ... "-->", no "--" inside, not ending in "-".
    if (!(i_ + 3 < n_ && s_[i_ + 2] == u'-' && s_[i_ + 3] == u'-')) return false;
    const qsizetype from = i_ + 4;
    qsizetype j = from;
    while (j + 1 < n_ && !(s_[j] == u'-' && s_[j + 1] == u'-')) ++j;
    if (j + 2 >= n_ || s_[j + 2] != u'>') return false;
    if (j > from && s_[j - 1] == u'-') return false;
    const QString body(s_ + from, j - from);
    if (body.contains(QLatin1Char('<'))) markupInComments_ = true;
    b_.add(Types::Comment, QStringLiteral("#comment"), body);
    i_ = j + 3;
    return true;
  }

  bool endTag() {
    i_ += 2;
    const QStringView tag = name();
    if (tag.isEmpty() || tag != b_.current()->name) return false;
    blanks();
    if (!at(u'>')) return false;
    ++i_;
    b_.endElement();
    return true;
  }

  bool startTag() {
    ++i_;
    const QStringView tag = name();
    if (tag.isEmpty() || !b_.deepEnough()) return false;
    Node* element = b_.startElement(tag);
    for (;;) {
      const bool spaced = blanks();
      if (at(u'>')) {
        ++i_;
        return true;
      }
      if (at(u'/')) {
        if (!(i_ + 1 < n_ && s_[i_ + 1] == u'>')) return false;
        i_ += 2;
        b_.endElement();
        return true;
      }
      if (!spaced) return false;
      const QStringView attributeName = name();
      if (attributeName.isEmpty()) return false;
      blanks();
      if (!at(u'=')) return false;
      ++i_;
      blanks();
      if (!(at(u'"') || at(u'\''))) return false;
      const QChar quote = s_[i_];
      const qsizetype from = ++i_;
      const qsizetype end = QStringView(s_ + from, n_ - from).indexOf(quote);
      if (end < 0) return false;
      if (anyOf(from, from + end, [](unsigned c) { return (c == u'<') | (c == u'&') | (c == 0x9u) | (c == 0xAu); }))
        return false;
      i_ = from + end + 1;
      // The reader refuses an element naming an attribute twice.
      if (element->attributes.size() >= 64) return false;
      for (const auto& a : element->attributes)
        if (a.first == attributeName) return false;
      element->attributes.emplace_back(sharedName(attributeName), QString(s_ + from, i_ - 1 - from));
    }
  }

  bool text() {
    const qsizetype from = i_;
    bool whitespace = true;
    while (i_ < n_ && s_[i_] != u'<') {
      const char16_t c = s_[i_].unicode();
      if (c == u'&') return false;
      if (c == u'>' && i_ >= from + 2 && s_[i_ - 1] == u']' && s_[i_ - 2] == u']') return false;
      if (!isBlank(c)) whitespace = false;
      ++i_;
    }
    if (b_.atDocumentLevel()) return whitespace;
    if (i_ >= n_) return false;  // text after an element that is never closed
    b_.characters(QStringView(s_ + from, i_ - from), false, whitespace);
    return true;
  }

  const QChar* s_;
  qsizetype n_;
  qsizetype i_ = 0;
  Builder& b_;
  bool markupInComments_ = false;
};

}  // namespace

std::unique_ptr<Document> scanPlainDocument(const QString& text, bool* markupInComments) {
  auto doc = std::make_unique<Document>();
  Builder b(*doc);
  Scanner scanner(text, b);
  if (!scanner.run()) return nullptr;
  if (markupInComments) *markupInComments = scanner.markupInComments();
  return doc;
}

std::unique_ptr<Document> parseDocument(const QString& text) {
  if (std::unique_ptr<Document> doc = scanPlainDocument(text)) return doc;
  return parseDocumentWithReader(text);
}

// ===========================================================================
// 4. Framework trees
// ===========================================================================

namespace {

void copyInto(Document& doc, Node& to, const fw::XMLNode& from) {
  const int attributes = from.AttributeCount();
  to.attributes.reserve(size_t(attributes));
  for (int i = 0; i < attributes; ++i) {
    const fw::Ref<fw::XMLNode> a = from.GetAttributeNode(i);
    to.attributes.emplace_back(a->Name(), a->Value());
  }
  const int n = from.ChildCount();
  for (int i = 0; i < n; ++i) {
    const fw::Ref<fw::XMLNode> c = from.Child(i);
    Node* child = doc.make(c->Type(), c->Name(), c->Value());
    to.children.push_back(child);
    copyInto(doc, *child, *c);
  }
}

}  // namespace

std::unique_ptr<Document> documentOf(const fw::XMLNode& node) {
  auto doc = std::make_unique<Document>();
  doc->root.type = Types::Document;
  doc->root.name = QStringLiteral("#document");
  if (node.Type() == Types::Document) {
    copyInto(*doc, doc->root, node);
  } else {
    Node* copy = doc->make(node.Type(), node.Name(), node.Value());
    doc->root.children.push_back(copy);
    copyInto(*doc, *copy, node);
  }
  return doc;
}

}  // namespace KestovaSVGTolmar::detail
