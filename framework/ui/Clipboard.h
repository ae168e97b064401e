#pragma once
// The system clipboard's text.

#include <QString>

namespace fw {

class Clipboard {
 public:
  // "" when the clipboard holds no text.
  QString Text() const;
  void Text(const QString& text);
};

}  // namespace fw
