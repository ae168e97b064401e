#include "framework/values/PageScript.h"

namespace fw {

namespace {

void appendUnicodeEscape(QString& out, char16_t c) {
  static const char16_t hex[] = u"0123456789abcdef";
  const char16_t esc[6] = {u'\\', u'u', hex[(c >> 12) & 15], hex[(c >> 8) & 15], hex[(c >> 4) & 15], hex[c & 15]};
  out.append(reinterpret_cast<const QChar*>(esc), 6);
}

}  // namespace

QString ScriptString(const QString& text) {
  QString out;
  out.reserve(text.size() + 8);
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    switch (u) {
      case u'\\': out += QLatin1String("\\\\"); break;
      case u'\'': out += QLatin1String("\\'"); break;
      case u'"': out += QLatin1String("\\\""); break;
      case u'\n': out += QLatin1String("\\n"); break;
      case u'\r': out += QLatin1String("\\r"); break;
      case u'\t': out += QLatin1String("\\t"); break;
      default:
        if (u < 0x20 || u == 0x7F || IsScriptBreaking(u)) appendUnicodeEscape(out, u);
        else out += c;
    }
  }
  return out;
}

QString EscapeScriptBreaking(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (const QChar c : text) {
    if (IsScriptBreaking(c.unicode())) appendUnicodeEscape(out, c.unicode());
    else out += c;
  }
  return out;
}

}  // namespace fw
