/*
 * Loads a file into one byte array and hands out decoded pieces of it. Open does all the file
 * access; afterwards a byte position moves forward through the array as ReadLine and ReadAll take
 * text, and EndOfFile compares it with the size. Once Close has run, reading and EndOfFile raise.
 */
#include "framework/io/TextInputStream.h"

#include "framework/core/Exceptions.h"
#include "framework/core/KeptFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace fw {

Ref<TextInputStream> TextInputStream::Open(const Ref<FolderItem>& file) {
  const QString path = file->NativePath();
  if (QFileInfo(path).isDir()) throw IOException(QStringLiteral("Cannot read a folder as text: '%1'").arg(path));
  QFile f;
  QString why;
  QByteArray bytes;
  // A pipe or a device in the file's place would hold the read for good.
  if (!ReadKeptFile(f, path, bytes, why)) {
    // Whether the file got opened tells a failed open from a failed read. A refusal need not leave
    // an error on the QFile, so a general code stands in and ErrorNumber is never NoError.
    if (!f.isOpen())
      throw IOException(QStringLiteral("Cannot open '%1' for reading: %2").arg(path, why),
                        int(f.error() != QFileDevice::NoError ? f.error() : QFileDevice::OpenError));
    throw IOException(QStringLiteral("Cannot read '%1': %2").arg(path, why),
                      int(f.error() != QFileDevice::NoError ? f.error() : QFileDevice::ReadError));
  }
  return New<TextInputStream>(std::move(bytes), path);
}

TextInputStream::TextInputStream(QByteArray bytes, QString path)
    : bytes_(std::move(bytes)), path_(std::move(path)) {
  // The mark stays in the array and is only stepped over. This happens before Encoding can be
  // called, so it is skipped for Latin-1 too.
  if (bytes_.startsWith("\xEF\xBB\xBF")) position_ = 3;
}

void TextInputStream::Encoding(QStringConverter::Encoding encoding) {
  if (encoding != QStringConverter::Utf8 && encoding != QStringConverter::Latin1)
    throw UnsupportedFormatException(QStringLiteral("Text streams read UTF-8 or Latin-1 only"));
  encoding_ = encoding;
}

void TextInputStream::requireOpen() const {
  if (closed_) throw IOException(QStringLiteral("The stream of '%1' is closed").arg(path_));
}

QString TextInputStream::decode(qsizetype from, qsizetype length) const {
  // A new stateless decoder for each piece carries nothing over from the last one. Cutting at line
  // ends is sound because no multi-byte UTF-8 sequence contains the bytes of CR or LF.
  QStringDecoder decoder(encoding_, QStringConverter::Flag::Stateless);
  return decoder.decode(QByteArrayView(bytes_).sliced(from, length));
}

QString TextInputStream::ReadAll() {
  requireOpen();
  const QString text = decode(position_, bytes_.size() - position_);
  position_ = bytes_.size();
  return text;
}

QString TextInputStream::ReadLine() {
  requireOpen();
  const qsizetype start = position_;
  qsizetype end = start;
  while (end < bytes_.size() && bytes_[end] != '\n' && bytes_[end] != '\r') ++end;
  position_ = end;
  if (position_ < bytes_.size()) {
    // With "a\r\nb" the scan stops at 1, the CR moves the position to 2 and the LF to 3, and "a"
    // is returned. Without this step the LF would come back as an extra empty line. An empty line
    // and the end both give empty text, so loops must ask EndOfFile.
    if (bytes_[position_] == '\r' && position_ + 1 < bytes_.size() && bytes_[position_ + 1] == '\n') ++position_;
    ++position_;
  }
  return decode(start, end - start);
}

bool TextInputStream::EndOfFile() const {
  requireOpen();
  return position_ >= bytes_.size();
}

void TextInputStream::Close() {
  closed_ = true;
  bytes_.clear();
}

}  // namespace fw
