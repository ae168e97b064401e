#pragma once
// The system clipboard: its text, and data of any type.

#include <QByteArray>
#include <QString>
#include <map>

namespace fw {

class Clipboard {
 public:
  // "" when the clipboard holds no text.
  QString Text() const;
  void Text(const QString& text);
  // Whether the system clipboard holds text that is not empty (a picture
  // alone is no text).
  bool TextAvailable() const { return !Text().isEmpty(); }

  // Adds data under a type ("text/html" for mark-up) to what this clipboard
  // has put on the system clipboard, which then holds every type added
  // through it at once (a later type never drops an earlier one). Adding a
  // type again replaces its data; an empty type name adds nothing.
  void AddRawData(const QByteArray& data, const QString& type);
  // Whether the system clipboard holds data of the type; never for "".
  bool RawDataAvailable(const QString& type) const;
  // The system clipboard's data of the type; empty when it has none.
  QByteArray RawData(const QString& type) const;

 private:
  std::map<QString, QByteArray> raw_;
};

}  // namespace fw
