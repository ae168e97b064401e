#pragma once
// XMLDocument and XMLNode: an XML document tree that keeps attributes in
// document order (QDom does not), read with QXmlStreamReader and written with
// QXmlStreamWriter. Reference types: every accessor returns a new Ref<XMLNode>
// wrapper around the same node (IsSameNode tells whether two wrap one node);
// a wrapper keeps the whole tree of its document alive, so nodes stay usable
// after the XMLDocument object is gone.
//
// Reading: external entities are never fetched; entity expansion is limited
// by the reader. With PreserveWhitespace False (the default) text nodes made
// only of white space are dropped.
// Writing: no indentation is added; attribute values are escaped (& < > " and
// tab, CR, LF as character references) so they read back exactly.
//
// Errors raise XMLException with one of XMLDocument::ErrorCodes as ErrorNumber:
// malformed text, names that are not XML names as this reader reads them (it
// keeps to older rules than XML 1.0 of today: at most one colon and none
// first, at most 4096 characters, in element names nothing beyond the first
// plane; so what is written always reads back), text holding characters XML
// cannot carry (control characters), a node from another document, a child
// that cannot go where it is put. Child(i) outside 0 .. ChildCount-1 and
// GetAttributeNode(i) outside the attributes raise OutOfBoundsException.

#include "framework/core/Ref.h"

#include <QString>
#include <memory>

class QXmlStreamReader;

namespace fw {

struct XMLNodeData;

class XMLNode : public Object {
 public:
  // The DOM's node kinds and numbers.
  enum class Types {
    Element = 1,
    Attribute = 2,
    Text = 3,
    CDATA = 4,
    ProcessingInstruction = 7,
    Comment = 8,
    Document = 9,
    DocumentType = 10,
  };

  // Made by XMLDocument (CreateElement ...) and by navigation, not directly.
  XMLNode(std::shared_ptr<XMLNodeData> data, std::shared_ptr<XMLNodeData> documentData);
  ~XMLNode() override;

  Types Type() const;
  // Element and attribute names as written ("xlink:href"); "#text",
  // "#cdata-section", "#comment", "#document" for the other kinds; the target
  // of a processing instruction.
  QString Name() const;
  // The text of a text, CDATA or comment node, an attribute's value, a
  // processing instruction's data; empty for elements and the document.
  QString Value() const;
  void Value(const QString& value);
  // All text inside the node (its own for text-like nodes).
  QString Text() const;

  // --- Tree ----------------------------------------------------------------
  int ChildCount() const;
  Ref<XMLNode> Child(int index) const;
  // Nil when there is none.
  Ref<XMLNode> FirstChild() const;
  Ref<XMLNode> LastChild() const;
  Ref<XMLNode> NextSibling() const;
  Ref<XMLNode> PreviousSibling() const;
  // The element or document holding the node; Nil for the document, a
  // detached node and an attribute.
  Ref<XMLNode> Parent() const;
  // Appends (moving the node when it already has a parent) and returns it.
  Ref<XMLNode> AppendChild(const Ref<XMLNode>& child);
  // Raises XMLException when `child` is not a child of this node; the node
  // stays usable, detached.
  void RemoveChild(const Ref<XMLNode>& child);
  // The same node (wrappers are not unique).
  bool IsSameNode(const Ref<XMLNode>& other) const;

  // --- Attributes (elements) -----------------------------------------------
  int AttributeCount() const;
  Ref<XMLNode> GetAttributeNode(int index) const;
  // Nil when absent.
  Ref<XMLNode> GetAttributeNode(const QString& name) const;
  // The empty text when absent.
  QString GetAttribute(const QString& name) const;
  // Replaces the value in place or appends the attribute.
  void SetAttribute(const QString& name, const QString& value);
  // Attaches an attribute made by CreateAttribute, replacing one of the same
  // name; an attribute that belongs to another element raises.
  void SetAttributeNode(const Ref<XMLNode>& attribute);
  void RemoveAttribute(const QString& name);

  // The node as XML text (an attribute as name="value").
  virtual QString ToString() const;

 protected:
  const std::shared_ptr<XMLNodeData>& data() const { return data_; }
  const std::shared_ptr<XMLNodeData>& documentData() const { return documentData_; }
  Ref<XMLNode> wrap(const std::shared_ptr<XMLNodeData>& d) const;

 private:
  std::shared_ptr<XMLNodeData> data_;
  std::shared_ptr<XMLNodeData> documentData_;  // the document node: liveness and identity
};

class XMLDocument : public XMLNode {
 public:
  enum class ErrorCodes {
    None = 0,
    NotWellFormed = 1,
    PrematureEnd = 2,
    InvalidName = 3,
    InvalidCharacter = 4,
    WrongDocument = 5,
    Hierarchy = 6,       // a child where it cannot go (a second root, a cycle)
    FileNotReadable = 7,
    FileNotWritable = 8,
  };

  XMLDocument();
  // Parses; raises XMLException for text that is not well-formed.
  explicit XMLDocument(const QString& text);
  ~XMLDocument() override;

  bool PreserveWhitespace() const { return preserveWhitespace_; }
  void PreserveWhitespace(bool value) { preserveWhitespace_ = value; }

  // Replace the whole content; on failure the document keeps what it had,
  // LastError holds the code and XMLException is raised.
  void LoadXML(const QString& text);
  void LoadXMLFile(const QString& nativePath);
  // Writes UTF-8 with an XML declaration, atomically (a failed save leaves
  // the old file). Raises XMLException (FileNotWritable).
  void SaveXMLFile(const QString& nativePath);
  // The document with an XML declaration.
  QString ToString() const override;

  // The code of the last failed load or save (ErrorCodes as an integer), 0
  // after a success; LastErrorMessage says what and where.
  int LastError() const { return int(lastError_); }
  QString LastErrorMessage() const { return lastErrorMessage_; }

  // A document type's text as QXmlStreamReader gives it, without the white
  // space before the "<!DOCTYPE" that the reader takes into it: what every
  // reader of this form stores, so that a document written back is the same.
  static QString DocumentTypeText(QStringView readerText);

  // The root element; Nil when there is none.
  Ref<XMLNode> DocumentElement() const;
  Ref<XMLNode> CreateElement(const QString& name);
  Ref<XMLNode> CreateAttribute(const QString& name);
  Ref<XMLNode> CreateTextNode(const QString& text);

 private:
  [[noreturn]] void fail(ErrorCodes code, const QString& message);
  void load(QXmlStreamReader& reader);

  bool preserveWhitespace_ = false;
  ErrorCodes lastError_ = ErrorCodes::None;
  QString lastErrorMessage_;
};

}  // namespace fw
