#pragma once
// The one tag pattern of the module: a "<", one or more characters other
// than "<" and ">", a ">". Internal to foundation/htmlexporter.

#include <QRegularExpression>

namespace KestovaHTMLExporter::detail {

inline const QRegularExpression& TagPattern() {
  static const QRegularExpression re(QStringLiteral("<[^<>]+>"));
  return re;
}

}  // namespace KestovaHTMLExporter::detail
