#include "framework/io/BinaryStream.h"

#include "framework/core/Exceptions.h"

#include <QFile>
#include <QFileInfo>

namespace fw {

namespace {
Ref<BinaryStream> openFile(const Ref<FolderItem>& item, QIODevice::OpenMode mode) {
  const QString path = item->NativePath();
  if (QFileInfo(path).isDir()) throw IOException(QStringLiteral("Cannot open a folder as a file: '%1'").arg(path));
  auto file = std::make_unique<QFile>(path);
  if (!file->open(mode))
    throw IOException(QStringLiteral("Cannot open '%1': %2").arg(path, file->errorString()), int(file->error()));
  return New<BinaryStream>(std::move(file), path);
}
}  // namespace

Ref<BinaryStream> BinaryStream::Open(const Ref<FolderItem>& file, bool readWrite) {
  if (!readWrite && !file->Exists())
    throw IOException(QStringLiteral("Cannot open missing file '%1'").arg(file->NativePath()));
  return openFile(file, readWrite ? QIODevice::ReadWrite : QIODevice::ReadOnly);
}

Ref<BinaryStream> BinaryStream::Create(const Ref<FolderItem>& file) {
  return openFile(file, QIODevice::ReadWrite | QIODevice::Truncate);
}

BinaryStream::BinaryStream(std::unique_ptr<QFile> file, QString path)
    : file_(std::move(file)), path_(std::move(path)) {}

BinaryStream::~BinaryStream() = default;

QFile& BinaryStream::file() const {
  if (!file_) throw IOException(QStringLiteral("The stream of '%1' is closed").arg(path_));
  return *file_;
}

int64_t BinaryStream::Length() const { return file().size(); }
int64_t BinaryStream::BytePosition() const { return file().pos(); }

void BinaryStream::BytePosition(int64_t position) {
  if (position < 0) throw OutOfBoundsException(QStringLiteral("Negative byte position %1").arg(position));
  if (!file().seek(position))
    throw IOException(QStringLiteral("Cannot seek in '%1': %2").arg(path_, file().errorString()));
}

bool BinaryStream::EndOfFile() const { return file().atEnd(); }

QByteArray BinaryStream::Read(int64_t count) {
  if (count <= 0) return {};
  QByteArray data = file().read(count);
  if (file().error() != QFileDevice::NoError)
    throw IOException(QStringLiteral("Cannot read '%1': %2").arg(path_, file().errorString()), int(file().error()));
  return data;
}

void BinaryStream::Write(const QByteArray& data) {
  if (!file().isWritable()) throw IOException(QStringLiteral("The stream of '%1' is read-only").arg(path_));
  if (file().write(data) != data.size())
    throw IOException(QStringLiteral("Cannot write to '%1': %2").arg(path_, file().errorString()),
                      int(file().error()));
}

void BinaryStream::Flush() {
  if (!file().flush())
    throw IOException(QStringLiteral("Cannot write to '%1': %2").arg(path_, file().errorString()));
}

void BinaryStream::Close() {
  if (!file_) return;
  std::unique_ptr<QFile> f = std::move(file_);
  const bool ok = !f->isWritable() || f->flush();
  f->close();
  if (!ok) throw IOException(QStringLiteral("Cannot finish writing '%1': %2").arg(path_, f->errorString()));
}

}  // namespace fw
