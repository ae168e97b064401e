#pragma once
// Reads and writes the bytes of a file at a position.

#include "framework/core/Ref.h"
#include "framework/io/FolderItem.h"

#include <QByteArray>
#include <cstdint>
#include <memory>

class QFile;

namespace fw {

class BinaryStream : public Object {
 public:
  // Raise IOException when the file cannot be opened, NilObjectException for
  // a Nil file. Open keeps the content; Create makes the file empty.
  static Ref<BinaryStream> Open(const Ref<FolderItem>& file, bool readWrite = false);
  static Ref<BinaryStream> Create(const Ref<FolderItem>& file);

  int64_t Length() const;
  int64_t BytePosition() const;
  // Raises OutOfBoundsException for a negative position.
  void BytePosition(int64_t position);
  bool EndOfFile() const;

  // Up to count bytes from the position; fewer at the end.
  QByteArray Read(int64_t count);
  // Raises IOException on a read-only stream or when the system refuses.
  void Write(const QByteArray& data);
  void Flush();
  void Close();

  ~BinaryStream() override;

  // Public for New<>; use Open or Create.
  BinaryStream(std::unique_ptr<QFile> file, QString path);

 private:
  QFile& file() const;

  std::unique_ptr<QFile> file_;
  QString path_;
};

}  // namespace fw
