#pragma once
// Base64, URL-component and hexadecimal encodings of bytes. Text goes in and
// out as UTF-8 where bytes are meant: EncodeBase64(text.toUtf8()).

#include <QByteArray>
#include <QString>

namespace fw {

// Standard alphabet (RFC 4648) with padding. lineLength 0 (the default) writes
// one line; a positive length breaks lines with CR LF after that many
// characters, as mail bodies want.
QString EncodeBase64(const QByteArray& data, int lineLength = 0);
// White space (line breaks) is ignored and padding may be missing. Text with
// any other character outside the alphabet, or cut in the middle of a byte,
// gives empty bytes.
QByteArray DecodeBase64(const QString& text);

// Percent-encodes the UTF-8 bytes of the text: every byte except the
// unreserved A-Z a-z 0-9 - . _ ~ becomes %XX (upper-case hex), so the result
// is safe in any part of an address ("a b&c" -> "a%20b%26c").
QString EncodeURLComponent(const QString& text);
// Decodes %XX sequences as UTF-8; a "%" without two hex digits stays as it is
// and "+" stays "+".
QString DecodeURLComponent(const QString& text);

// Upper-case hex digits, two per byte, optionally separated by one blank.
QString EncodeHex(const QByteArray& data, bool insertSpaces = false);

}  // namespace fw
