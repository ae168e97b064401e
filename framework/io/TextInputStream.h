#pragma once
// Reads a text file: all at once or line by line. Lines end at LF, CR LF or a
// lone CR; the ending is not part of the line. Text is UTF-8 unless Encoding
// says Latin-1; a UTF-8 byte-order mark is skipped.

#include "framework/core/Ref.h"
#include "framework/io/FolderItem.h"

#include <QByteArray>
#include <QStringConverter>

namespace fw {

class TextInputStream : public Object {
 public:
  // Reads the whole file at once, up to 512 MiB (fw::kKeptFileMaxBytes,
  // framework/core/KeptFiles.h): a longer file is refused as an unreadable
  // one, before anything is held. Raises IOException when the file is
  // missing, a folder, no regular file (a pipe, a device), longer than that
  // or unreadable, and NilObjectException for a Nil file.
  static Ref<TextInputStream> Open(const Ref<FolderItem>& file);

  // Utf8 or Latin1; others raise UnsupportedFormatException. Applies to the
  // text read from now on.
  QStringConverter::Encoding Encoding() const { return encoding_; }
  void Encoding(QStringConverter::Encoding encoding);

  // The rest of the file (empty at the end).
  QString ReadAll();
  // The next line; empty at the end.
  QString ReadLine();
  bool EndOfFile() const;
  void Close();

  // Public for New<>; use Open.
  explicit TextInputStream(QByteArray bytes, QString path);

 private:
  void requireOpen() const;
  QString decode(qsizetype from, qsizetype length) const;

  // Known cost: the whole file is held in memory (hence Open's bound); the
  // program's text files (settings, lists, pages) are small.
  QByteArray bytes_;
  QString path_;
  qsizetype position_ = 0;
  bool closed_ = false;
  QStringConverter::Encoding encoding_ = QStringConverter::Utf8;
};

}  // namespace fw
