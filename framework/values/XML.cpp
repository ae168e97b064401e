// XML documents and nodes.
//
// Sections:
//   1. Node records and checks (names, characters)
//   2. Reading (QXmlStreamReader into node records)
//   3. Writing (QXmlStreamWriter)
//   4. XMLNode
//   5. XMLDocument

#include "framework/values/XML.h"

#include "framework/core/Exceptions.h"
#include "framework/core/KeptFiles.h"

#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>
#include <vector>

namespace fw {

// ===========================================================================
// 1. Node records and checks
// ===========================================================================
struct XMLNodeData {
  XMLNode::Types type;
  QString name;
  QString value;
  // Weak because the two lists below own their nodes: a strong link back up would make a cycle and
  // the tree would never be freed. A node whose link is empty or expired counts as detached.
  std::weak_ptr<XMLNodeData> parent;  // the element of an attribute, too
  std::vector<std::shared_ptr<XMLNodeData>> children;
  std::vector<std::shared_ptr<XMLNodeData>> attributes;

  XMLNodeData(XMLNode::Types t, QString n, QString v = {}) : type(t), name(std::move(n)), value(std::move(v)) {}
};

namespace {

using Codes = XMLDocument::ErrorCodes;
using Types = XMLNode::Types;
using NodePtr = std::shared_ptr<XMLNodeData>;

// Parsed documents deeper than this are refused, so writing and freeing them
// never recurse without bound.
constexpr int kMaxDepth = 4096;

[[noreturn]] void raise(Codes code, const QString& message) { throw XMLException(message, int(code)); }

NodePtr makeNode(Types type, QString name, QString value = {}) {
  return std::make_shared<XMLNodeData>(type, std::move(name), std::move(value));
}

// A name as the reader reads it. QXmlStreamReader keeps to older name rules
// than the XML 1.0 of today (at most one colon and none at the start, at
// most 4096 characters; in element names no characters beyond the first
// plane and none of the newer letters), so the writer asks it: a name that
// goes out is one that comes back. Plain ASCII names skip the reader, which
// costs a parse.
enum class NameOf { Element, Attribute };

bool readerReadsName(const QString& name, NameOf kind) {
  if (name.isEmpty()) return false;
  const auto plain = [](QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
  };
  bool simple = plain(name[0]) && name.size() <= 64;
  for (qsizetype i = 1; simple && i < name.size(); ++i)
    simple = plain(name[i]) || (name[i] >= u'0' && name[i] <= u'9') || name[i] == u'-' || name[i] == u'.';
  if (simple) return true;
  const bool attribute = kind == NameOf::Attribute;
  // The name is tried out in a tiny document of one empty element, either as that element's own
  // name or as its single attribute.
  QXmlStreamReader r(attribute ? QStringLiteral("<e ") + name + QStringLiteral("=\"\"/>")
                               : u'<' + name + QStringLiteral("/>"));
  // With namespace processing on, a prefix not declared in this tiny document would be an error,
  // and "xlink:href" would be refused.
  r.setNamespaceProcessing(false);
  QString read;
  qsizetype attributes = 0;
  while (!r.atEnd()) {
    if (r.readNext() != QXmlStreamReader::StartElement) continue;
    attributes = r.attributes().size();
    if (!attribute)
      read = r.qualifiedName().toString();
    else if (attributes == 1)
      read = r.attributes().first().qualifiedName().toString();
  }
  // Parsing without error is not enough, since text that is no name can still form valid markup.
  // As an element name, a b="" reads as element a with one attribute, so both the name comparison
  // and the expected count of 0 reject it.
  return !r.hasError() && read == name && attributes == (attribute ? 1 : 0);
}

void checkName(const QString& name, NameOf kind) {
  if (!readerReadsName(name, kind))
    raise(Codes::InvalidName, QStringLiteral("\"%1\" is not a valid XML %2 name")
                                  .arg(name, kind == NameOf::Attribute ? QLatin1String("attribute") : QLatin1String("element")));
}

// XML 1.0 can carry no other characters, not even as references.
void checkChars(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    bool ok = c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD);
    // A surrogate is accepted only as a high half with its low half right behind it, and the extra
    // step skips that half. D83D DE00 passes as one character; D83D alone, or DE00 first, is
    // refused.
    if (!ok && QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      ++i;
      ok = true;
    }
    if (!ok)
      raise(Codes::InvalidCharacter, QStringLiteral("Character U+%1 cannot be stored in XML").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper());
  }
}

void detach(const NodePtr& node) {
  NodePtr parent = node->parent.lock();
  node->parent.reset();
  if (!parent) return;
  auto& list = node->type == Types::Attribute ? parent->attributes : parent->children;
  // The node passed in must not be a reference into this list, because remove shifts the elements
  // while it still compares with it. AppendChild and RemoveChild pass the pointer held by a
  // wrapper, which also keeps the node alive once the list lets go.
  list.erase(std::remove(list.begin(), list.end(), node), list.end());
}

int indexIn(const std::vector<NodePtr>& list, const XMLNodeData* node) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == node) return int(i);
  return -1;
}

}  // namespace

// ===========================================================================
// 2. Reading
// ===========================================================================
namespace {

struct ParseResult {
  NodePtr root;
  Codes error = Codes::None;
  QString message;
};

ParseResult parse(QXmlStreamReader& r, bool preserveWhitespace) {
  ParseResult result;
  result.root = makeNode(Types::Document, QStringLiteral("#document"));
  // The path of open elements, with the document at the bottom. Plain pointers are enough: each
  // node is already owned by its parent's list, and growing that list moves the shared pointers,
  // not the nodes.
  std::vector<XMLNodeData*> open{result.root.get()};
  // Names are kept as written, prefix included, and namespace declarations arrive as ordinary
  // attributes that can be written back.
  r.setNamespaceProcessing(false);
  while (!r.atEnd()) {
    switch (r.readNext()) {
      case QXmlStreamReader::StartElement: {
        // The stack holds the document as well, so its size is the depth the new element would
        // have: with 4096 elements open it is 4097 and the next one is refused. The raised error
        // ends the loop and comes out below as NotWellFormed.
        if (int(open.size()) > kMaxDepth) {
          r.raiseError(QStringLiteral("Elements nested too deeply"));
          break;
        }
        NodePtr element = makeNode(Types::Element, r.qualifiedName().toString());
        for (const QXmlStreamAttribute& a : r.attributes())
          element->attributes.push_back(makeNode(Types::Attribute, a.qualifiedName().toString(), a.value().toString()));
        open.back()->children.push_back(element);
        open.push_back(element.get());
        break;
      }
      case QXmlStreamReader::EndElement: open.pop_back(); break;
      case QXmlStreamReader::Characters: {
        if (open.size() == 1) break;  // white space around the root
        auto& siblings = open.back()->children;
        // Tested first, so a CDATA section keeps its own node and stays even when it holds only
        // white space.
        if (r.isCDATA()) {
          siblings.push_back(makeNode(Types::CDATA, QStringLiteral("#cdata-section"), r.text().toString()));
        } else if (!siblings.empty() && siblings.back()->type == Types::Text) {
          siblings.back()->value += r.text();
        } else if (preserveWhitespace || !r.isWhitespace()) {
          siblings.push_back(makeNode(Types::Text, QStringLiteral("#text"), r.text().toString()));
        }
        break;
      }
      case QXmlStreamReader::Comment:
        open.back()->children.push_back(makeNode(Types::Comment, QStringLiteral("#comment"), r.text().toString()));
        break;
      case QXmlStreamReader::ProcessingInstruction:
        open.back()->children.push_back(makeNode(Types::ProcessingInstruction, r.processingInstructionTarget().toString(),
                                                 r.processingInstructionData().toString()));
        break;
      case QXmlStreamReader::DTD:
        open.back()->children.push_back(
            makeNode(Types::DocumentType, r.dtdName().toString(), XMLDocument::DocumentTypeText(r.text())));
        break;
      default: break;  // declarations, and entities that are not expanded
    }
  }
  if (r.hasError()) {
    result.error = r.error() == QXmlStreamReader::PrematureEndOfDocumentError ? Codes::PrematureEnd : Codes::NotWellFormed;
    result.message = QStringLiteral("%1 at line %2, column %3").arg(r.errorString()).arg(r.lineNumber()).arg(r.columnNumber());
    return result;
  }
  // Parent links, without recursion.
  std::vector<NodePtr> pending{result.root};
  // The links wait until the tree is built because a weak link needs the owning shared pointer,
  // while the stack of open elements holds plain ones.
  while (!pending.empty()) {
    const NodePtr node = pending.back();
    pending.pop_back();
    for (const NodePtr& a : node->attributes) a->parent = node;
    for (const NodePtr& c : node->children) {
      c->parent = node;
      pending.push_back(c);
    }
  }
  return result;
}

}  // namespace

// ===========================================================================
// 3. Writing
// ===========================================================================
namespace {

void writeNode(QXmlStreamWriter& w, const XMLNodeData& n) {
  switch (n.type) {
    case Types::Document:
      for (const NodePtr& c : n.children) writeNode(w, *c);
      break;
    case Types::Element:
      w.writeStartElement(n.name);
      for (const NodePtr& a : n.attributes) w.writeAttribute(a->name, a->value);
      for (const NodePtr& c : n.children) writeNode(w, *c);
      w.writeEndElement();
      break;
    case Types::Text: {
      // A raw CR would read back as LF (line-end normalisation): write it as
      // a character reference.
      const QStringList parts = n.value.split(u'\r');
      // Each gap between two parts stands for one CR: "a\r\rb" splits into "a", "" and "b", so two
      // references are written between a and b.
      for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0) w.writeEntityReference(QStringLiteral("#13"));
        if (!parts[i].isEmpty()) w.writeCharacters(parts[i]);
      }
      break;
    }
    // The writer splits a value that holds "]]>" over adjacent sections, so Value need not refuse
    // it; it reads back as more than one CDATA node with the same combined Text.
    case Types::CDATA: w.writeCDATA(n.value); break;
    case Types::Comment: w.writeComment(n.value); break;
    case Types::ProcessingInstruction: w.writeProcessingInstruction(n.name, n.value); break;
    case Types::DocumentType: w.writeDTD(n.value); break;
    case Types::Attribute: break;  // written by its element
  }
}

// Serves an attribute written on its own; inside an element the stream writer does the escaping.
// Tab, LF and CR become references because a reader turns raw ones in an attribute value into
// spaces.
QString escapeAttribute(const QString& value) {
  QString out;
  for (QChar c : value) {
    switch (c.unicode()) {
      case '&': out += QStringLiteral("&amp;"); break;
      case '<': out += QStringLiteral("&lt;"); break;
      case '>': out += QStringLiteral("&gt;"); break;
      case '"': out += QStringLiteral("&quot;"); break;
      case '\t': out += QStringLiteral("&#9;"); break;
      case '\n': out += QStringLiteral("&#10;"); break;
      case '\r': out += QStringLiteral("&#13;"); break;
      default: out += c;
    }
  }
  return out;
}

QString nodeText(const XMLNodeData& n) {
  // Handled apart because writeNode writes nothing for an attribute.
  if (n.type == Types::Attribute) return n.name + QStringLiteral("=\"") + escapeAttribute(n.value) + u'"';
  QString out;
  QXmlStreamWriter w(&out);
  writeNode(w, n);
  return out;
}

}  // namespace

// ===========================================================================
// 4. XMLNode
// ===========================================================================
XMLNode::XMLNode(std::shared_ptr<XMLNodeData> data, std::shared_ptr<XMLNodeData> documentData)
    : data_(std::move(data)), documentData_(documentData ? std::move(documentData) : data_) {}

XMLNode::~XMLNode() = default;

// The new wrapper also holds the document node. Parent links are weak, so this is what keeps the
// ancestors alive while a caller holds only a leaf, and it is the identity that AppendChild and
// SetAttributeNode compare. The document itself is constructed with no second pointer and uses its
// own node for both. A null node gives Nil, which Parent relies on.
Ref<XMLNode> XMLNode::wrap(const std::shared_ptr<XMLNodeData>& d) const {
  if (!d) return nullptr;
  return New<XMLNode>(d, documentData_);
}

XMLNode::Types XMLNode::Type() const { return data_->type; }
QString XMLNode::Name() const { return data_->name; }

QString XMLNode::Value() const {
  return data_->type == Types::Element || data_->type == Types::Document ? QString() : data_->value;
}

// All checks run before the assignment, so a refused value leaves the old one in place. The change
// is made in the shared node, so every wrapper of it sees it.
void XMLNode::Value(const QString& value) {
  switch (data_->type) {
    case Types::Element:
    case Types::Document:
    case Types::DocumentType:
      throw UnsupportedOperationException(QStringLiteral("A node of this kind has no value to set"));
    case Types::Comment:
      // A final "-" would run into the closing mark and put "--" inside the comment, so "a-" is
      // refused as well as "a--b".
      if (value.contains(QStringLiteral("--")) || value.endsWith(u'-'))
        raise(Codes::InvalidCharacter, QStringLiteral("A comment cannot contain \"--\" or end with \"-\""));
      break;
    case Types::ProcessingInstruction:
      if (value.contains(QStringLiteral("?>")))
        raise(Codes::InvalidCharacter, QStringLiteral("A processing instruction cannot contain \"?>\""));
      break;
    default: break;
  }
  checkChars(value);
  data_->value = value;
}

QString XMLNode::Text() const {
  // Asked directly, a comment or processing instruction gives its own value; inside an element the
  // walk below leaves both out.
  if (data_->type != Types::Element && data_->type != Types::Document) return data_->value;
  QString out;
  std::vector<const XMLNodeData*> pending{data_.get()};
  while (!pending.empty()) {
    const XMLNodeData* n = pending.back();
    pending.pop_back();
    if (n->type == Types::Text || n->type == Types::CDATA) out += n->value;
    // Pushed last child first, so that the first child is popped first: for children A and B, B
    // goes on, then A, and A with everything inside it is read before B. The result is in document
    // order.
    for (auto it = n->children.rbegin(); it != n->children.rend(); ++it) pending.push_back(it->get());
  }
  return out;
}

int XMLNode::ChildCount() const { return int(data_->children.size()); }

Ref<XMLNode> XMLNode::Child(int index) const {
  if (index < 0 || index >= ChildCount())
    throw OutOfBoundsException(QStringLiteral("Child index %1 outside 0 .. %2").arg(index).arg(ChildCount() - 1));
  return wrap(data_->children[size_t(index)]);
}

Ref<XMLNode> XMLNode::FirstChild() const {
  return data_->children.empty() ? nullptr : wrap(data_->children.front());
}

Ref<XMLNode> XMLNode::LastChild() const {
  return data_->children.empty() ? nullptr : wrap(data_->children.back());
}

Ref<XMLNode> XMLNode::NextSibling() const {
  const NodePtr parent = data_->parent.lock();
  if (!parent || data_->type == Types::Attribute) return nullptr;
  // The position is searched for on each call, so stepping through a long list this way costs time
  // that grows with its square; Child(i) goes straight to its entry.
  const int i = indexIn(parent->children, data_.get());
  return i >= 0 && i + 1 < int(parent->children.size()) ? wrap(parent->children[size_t(i + 1)]) : nullptr;
}

Ref<XMLNode> XMLNode::PreviousSibling() const {
  const NodePtr parent = data_->parent.lock();
  if (!parent || data_->type == Types::Attribute) return nullptr;
  const int i = indexIn(parent->children, data_.get());
  return i > 0 ? wrap(parent->children[size_t(i - 1)]) : nullptr;
}

Ref<XMLNode> XMLNode::Parent() const {
  // The link exists and marks the owning element for SetAttributeNode, but it is not shown as a
  // parent.
  if (data_->type == Types::Attribute) return nullptr;
  return wrap(data_->parent.lock());
}

// Every check stands before the detach, so a refused append leaves the node where it was.
Ref<XMLNode> XMLNode::AppendChild(const Ref<XMLNode>& child) {
  const NodePtr& c = child->data_;
  if (child->documentData_ != documentData_)
    raise(Codes::WrongDocument, QStringLiteral("The node belongs to another document"));
  const Types mine = data_->type;
  const Types kind = c->type;
  if (mine != Types::Element && mine != Types::Document)
    raise(Codes::Hierarchy, QStringLiteral("Only elements and documents have children"));
  if (kind == Types::Attribute || kind == Types::Document)
    raise(Codes::Hierarchy, QStringLiteral("An attribute or a document cannot be a child"));
  if (mine == Types::Document) {
    if (kind == Types::Text || kind == Types::CDATA)
      raise(Codes::Hierarchy, QStringLiteral("Text cannot stand outside the root element"));
    // Comparing with the node itself lets the present root be appended again, which only moves it
    // behind the document's other children.
    if (kind == Types::Element)
      for (const NodePtr& existing : data_->children)
        if (existing->type == Types::Element && existing != c)
          raise(Codes::Hierarchy, QStringLiteral("A document has only one root element"));
  } else if (kind == Types::DocumentType) {
    raise(Codes::Hierarchy, QStringLiteral("A document type belongs to the document"));
  }
  // The walk starts at this node and goes up through its ancestors, so it catches appending a node
  // to itself as well as to a descendant. Such a cycle would own itself, never be freed, and send
  // writeNode round without end.
  for (NodePtr up = data_; up; up = up->parent.lock())
    if (up == c) raise(Codes::Hierarchy, QStringLiteral("A node cannot be appended inside itself"));
  // Detaching comes first because it erases every entry of the node: with children A, B, appending
  // A gives B and then B, A. Done after the push, it would take out the new entry too.
  detach(c);
  data_->children.push_back(c);
  c->parent = data_;
  return child;
}

void XMLNode::RemoveChild(const Ref<XMLNode>& child) {
  const NodePtr& c = child->data_;
  // The type is tested too, because an attribute's parent link also names its element and would
  // pass the comparison.
  if (c->type == Types::Attribute || c->parent.lock() != data_)
    raise(Codes::Hierarchy, QStringLiteral("The node is not a child of this node"));
  detach(c);
}

bool XMLNode::IsSameNode(const Ref<XMLNode>& other) const { return other && other->data_ == data_; }

int XMLNode::AttributeCount() const { return int(data_->attributes.size()); }

Ref<XMLNode> XMLNode::GetAttributeNode(int index) const {
  if (index < 0 || index >= AttributeCount())
    throw OutOfBoundsException(QStringLiteral("Attribute index %1 outside 0 .. %2").arg(index).arg(AttributeCount() - 1));
  return wrap(data_->attributes[size_t(index)]);
}

Ref<XMLNode> XMLNode::GetAttributeNode(const QString& name) const {
  for (const NodePtr& a : data_->attributes)
    if (a->name == name) return wrap(a);
  return nullptr;
}

// An attribute that is present but empty gives the same result as an absent one; GetAttributeNode
// by name tells them apart.
QString XMLNode::GetAttribute(const QString& name) const {
  for (const NodePtr& a : data_->attributes)
    if (a->name == name) return a->value;
  return {};
}

void XMLNode::SetAttribute(const QString& name, const QString& value) {
  if (data_->type != Types::Element) raise(Codes::Hierarchy, QStringLiteral("Only elements have attributes"));
  checkName(name, NameOf::Attribute);
  checkChars(value);
  for (const NodePtr& a : data_->attributes) {
    if (a->name == name) {
      // The node itself stays, so wrappers of it see the new value; SetAttributeNode puts another
      // node in its place instead.
      a->value = value;
      return;
    }
  }
  NodePtr a = makeNode(Types::Attribute, name, value);
  a->parent = data_;
  data_->attributes.push_back(std::move(a));
}

void XMLNode::SetAttributeNode(const Ref<XMLNode>& attribute) {
  const NodePtr& a = attribute->data_;
  if (data_->type != Types::Element) raise(Codes::Hierarchy, QStringLiteral("Only elements have attributes"));
  if (a->type != Types::Attribute) raise(Codes::Hierarchy, QStringLiteral("SetAttributeNode needs an attribute"));
  if (attribute->documentData_ != documentData_)
    raise(Codes::WrongDocument, QStringLiteral("The attribute belongs to another document"));
  const NodePtr owner = a->parent.lock();
  // Already here, so nothing to do; without this test the next one would refuse it as belonging to
  // another element.
  if (owner == data_) return;
  if (owner) raise(Codes::Hierarchy, QStringLiteral("The attribute already belongs to another element"));
  a->parent = data_;
  for (NodePtr& existing : data_->attributes) {
    if (existing->name == a->name) {
      // The old node is released before its place is overwritten; a wrapper still holding it can
      // attach it elsewhere. The new one takes over the position in the order.
      existing->parent.reset();
      existing = a;
      return;
    }
  }
  data_->attributes.push_back(a);
}

// An absent name is no error. Both setters replace a match, so names stay unique and stopping at
// the first is enough; it is also needed, since erase invalidates the iterator.
void XMLNode::RemoveAttribute(const QString& name) {
  auto& list = data_->attributes;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if ((*it)->name == name) {
      (*it)->parent.reset();
      list.erase(it);
      return;
    }
  }
}

QString XMLNode::ToString() const { return nodeText(*data_); }

// ===========================================================================
// 5. XMLDocument
// ===========================================================================
XMLDocument::XMLDocument() : XMLNode(makeNode(Types::Document, QStringLiteral("#document")), nullptr) {}

// White-space text is dropped here, because PreserveWhitespace is still False while this parses;
// to keep it, make an empty document, set the property and call LoadXML. If parsing raises, no
// object remains to ask for LastError, only the exception.
XMLDocument::XMLDocument(const QString& text) : XMLDocument() { LoadXML(text); }

XMLDocument::~XMLDocument() = default;

// The only place that records an error. Refused tree edits call raise directly, so they leave the
// result of the last load or save standing.
void XMLDocument::fail(ErrorCodes code, const QString& message) {
  lastError_ = code;
  lastErrorMessage_ = message;
  raise(code, message);
}

void XMLDocument::load(QXmlStreamReader& reader) {
  // Parsing builds a separate tree, and both checks come before this document's content is
  // touched, which is how a failed load keeps the old content.
  ParseResult parsed = parse(reader, preserveWhitespace_);
  if (parsed.error != ErrorCodes::None) fail(parsed.error, parsed.message);
  if (!std::any_of(parsed.root->children.begin(), parsed.root->children.end(),
                   [](const NodePtr& c) { return c->type == Types::Element; }))
    fail(ErrorCodes::PrematureEnd, QStringLiteral("The document has no root element"));
  // Keep this document's identity (nodes made earlier stay in it), take the
  // parsed content.
  const NodePtr& root = data();
  // Old nodes held by wrappers become detached but still belong to this document, so they can be
  // appended again. With the link left in place they would name a parent that no longer lists
  // them.
  for (const NodePtr& old : root->children) old->parent.reset();
  root->children = std::move(parsed.root->children);
  // Until now these pointed to the temporary root of the parse, which is freed on return and would
  // leave them without a parent.
  for (const NodePtr& c : root->children) c->parent = root;
  lastError_ = ErrorCodes::None;
  lastErrorMessage_.clear();
}

void XMLDocument::LoadXML(const QString& text) {
  QXmlStreamReader reader(text);
  load(reader);
}

void XMLDocument::LoadXMLFile(const QString& nativePath) {
  QFile file;
  QString why;
  // A pipe or a device in the file's place is refused, never waited on.
  QByteArray bytes;
  if (!ReadKeptFile(file, nativePath, bytes, why))
    fail(ErrorCodes::FileNotReadable, QStringLiteral("Cannot read %1: %2").arg(nativePath, why));
  // From the bytes, so the reader honours the file's declared encoding.
  QXmlStreamReader reader(bytes);
  load(reader);
}

void XMLDocument::SaveXMLFile(const QString& nativePath) {
  QString why;
  // Encoded as UTF-8 to match the encoding that ToString names in the declaration.
  if (!WriteWhole(nativePath, ToString().toUtf8(), why))
    fail(ErrorCodes::FileNotWritable, QStringLiteral("Cannot write %1: %2").arg(nativePath, why));
  lastError_ = ErrorCodes::None;
  lastErrorMessage_.clear();
}

QString XMLDocument::DocumentTypeText(QStringView readerText) {
  // The writer adds no white space before a document type; kept, it would
  // grow by a line on every trip through the document.
  while (!readerText.isEmpty() && (readerText[0] == u' ' || readerText[0] == u'\t' || readerText[0] == u'\n' ||
                                   readerText[0] == u'\r'))
    readerText = readerText.mid(1);
  return readerText.toString();
}

// The line feed after the declaration is what a reader hands back as part of a document type that
// follows, and what DocumentTypeText takes off. A wrapper got through Parent is a plain XMLNode,
// so its ToString gives the document without this declaration.
QString XMLDocument::ToString() const {
  return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + XMLNode::ToString();
}

// The first element found is the only one, as AppendChild refuses a second root.
Ref<XMLNode> XMLDocument::DocumentElement() const {
  for (const NodePtr& c : data()->children)
    if (c->type == Types::Element) return wrap(c);
  return nullptr;
}

// The node starts detached but bound to this document. No list owns it yet, so it lives only as
// long as a wrapper holds it.
Ref<XMLNode> XMLDocument::CreateElement(const QString& name) {
  checkName(name, NameOf::Element);
  return wrap(makeNode(Types::Element, name));
}

Ref<XMLNode> XMLDocument::CreateAttribute(const QString& name) {
  checkName(name, NameOf::Attribute);
  return wrap(makeNode(Types::Attribute, name));
}

// The text is stored unescaped and escaped only when written, so "a & b" is passed as it is.
Ref<XMLNode> XMLDocument::CreateTextNode(const QString& text) {
  checkChars(text);
  return wrap(makeNode(Types::Text, QStringLiteral("#text"), text));
}

}  // namespace fw
