#pragma once
// Whether a text a control holds is whole characters that a file keeps as
// they are: no half of a surrogate pair alone, written as an XML attribute
// and read back unchanged (a lone half is refused by the writer, or comes
// back as U+FFFD through UTF-8).

#include "framework/values/XML.h"

#include <QString>

namespace testsupport {

inline bool HasLoneHalf(const QString& s) {
  for (qsizetype i = 0; i < s.size(); ++i) {
    if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) ++i;
    else if (s[i].isSurrogate()) return true;
  }
  return false;
}

inline bool SavesWhole(const QString& text) {
  if (HasLoneHalf(text) || text.contains(QChar(0xFFFD))) return false;
  try {
    fw::XMLDocument doc;
    const fw::Ref<fw::XMLNode> root = doc.CreateElement(QStringLiteral("text"));
    root->SetAttribute(QStringLiteral("value"), text);
    doc.AppendChild(root);
    const QByteArray bytes = doc.ToString().toUtf8();
    fw::XMLDocument back(QString::fromUtf8(bytes));
    return back.DocumentElement() && back.DocumentElement()->GetAttribute(QStringLiteral("value")) == text;
  } catch (...) {
    return false;
  }
}

}  // namespace testsupport
