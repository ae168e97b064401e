#pragma once
// A file type: the name, extensions and identifiers by which file dialogs
// and drop targets recognise files. Types are reference objects
// (fw::New<FileType>()); a type is registered with the process's file-type
// registry the first time it is converted to text (ToString), which yields
// its Name. Extensions are separated by semicolons and carry their leading
// dot (".jpg;.jpeg").

#include "framework/core/Ref.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace fw {

class FileType : public Object {
 public:
  FileType() = default;

  QString Name() const { return name_; }
  void Name(const QString& name) { name_ = name; }
  QString Extensions() const { return extensions_; }
  void Extensions(const QString& extensions) { extensions_ = extensions; }
  // The extensions one by one, lower case and without their dots.
  QStringList ExtensionList() const;
  QString MacType() const { return macType_; }
  void MacType(const QString& code) { macType_ = code; }
  QString MacCreator() const { return macCreator_; }
  void MacCreator(const QString& code) { macCreator_ = code; }
  QString MIMEType() const { return mimeType_; }
  void MIMEType(const QString& type) { mimeType_ = type; }
  // Whether the program opens (True) or owns (False) files of this type.
  bool Imported() const { return imported_; }
  void Imported(bool on) { imported_ = on; }
  QString ConformsTo() const { return conformsTo_; }
  void ConformsTo(const QString& identifiers) { conformsTo_ = identifiers; }
  QString UTI() const { return uti_; }
  void UTI(const QString& identifier) { uti_ = identifier; }

  // Registers the type (once) and returns its Name.
  QString ToString();
  bool IsRegistered() const { return registered_; }
  // The registered types, in the order they were registered.
  static std::vector<Ref<FileType>> Registered();
  // The registered types of that name (ignoring case; "" finds those without
  // a name), in the order they were registered.
  static std::vector<Ref<FileType>> Named(const QString& name);
  // The name that stands for every file where type names are listed (drop
  // targets, dialog filters), registered or not.
  static QString AnyName() { return QStringLiteral("special/any"); }

  // One part of a list of types as drop targets and file dialogs take it.
  struct ListPart {
    enum class Kinds { AnyFile, Types, Extension };
    Kinds Kind = Kinds::AnyFile;
    // Types: the registered types of the part's name (see Named).
    std::vector<Ref<FileType>> Types;
    // Extension: a name no type has, lower case and without its leading
    // dots; it may be empty or "*".
    QString Extension;
  };
  // Reads a list of type names separated by ";": "*" and AnyName stand for
  // every file, an empty part for the types without a name (";" lists
  // those), a name no type has for an extension. A blank list has no parts:
  // it names no type, and its readers take it as every file.
  static std::vector<ListPart> ReadList(const QString& names);

 private:
  QString name_, extensions_, macType_, macCreator_, mimeType_, conformsTo_, uti_;
  bool imported_ = false;
  bool registered_ = false;
};

}  // namespace fw
