#include "framework/values/Encodings.h"

#include <QUrl>

namespace fw {

QString EncodeBase64(const QByteArray& data, int lineLength) {
  const QString flat = QString::fromLatin1(data.toBase64());
  if (lineLength <= 0 || flat.size() <= lineLength) return flat;
  QString out;
  out.reserve(flat.size() + 2 * (flat.size() / lineLength + 1));
  for (qsizetype i = 0; i < flat.size(); i += lineLength) {
    if (i > 0) out += QStringLiteral("\r\n");
    out += QStringView(flat).mid(i, lineLength);
  }
  return out;
}

QByteArray DecodeBase64(const QString& text) {
  QByteArray compact;
  compact.reserve(text.size());
  for (QChar c : text) {
    if (c.isSpace()) continue;
    if (c.unicode() > 0x7F) return {};
    compact += char(c.unicode());
  }
  // Qt insists on padding when it aborts on errors; put it back.
  while (compact.size() % 4 != 0) compact += '=';
  const auto result = QByteArray::fromBase64Encoding(compact, QByteArray::AbortOnBase64DecodingErrors);
  if (!result) return {};
  return result.decoded;
}

QString EncodeURLComponent(const QString& text) {
  // QUrl's default set of characters left alone is exactly the unreserved one.
  return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString DecodeURLComponent(const QString& text) {
  // Qt's decoder turns a malformed "%zz" into a byte; keep such text as it is.
  const QByteArray in = text.toUtf8();
  QByteArray out;
  out.reserve(in.size());
  auto hex = [](char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  for (qsizetype i = 0; i < in.size(); ++i) {
    if (in[i] == '%' && i + 2 < in.size() && hex(in[i + 1]) >= 0 && hex(in[i + 2]) >= 0) {
      out += char(hex(in[i + 1]) * 16 + hex(in[i + 2]));
      i += 2;
    } else {
      out += in[i];
    }
  }
  return QString::fromUtf8(out);
}

QString EncodeHex(const QByteArray& data, bool insertSpaces) {
  const QByteArray hex = insertSpaces ? data.toHex(' ') : data.toHex();
  return QString::fromLatin1(hex).toUpper();
}

}  // namespace fw
