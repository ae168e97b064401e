/*
 * Encodes text as UTF-8 and writes it to a device that is either a plain QFile or a QSaveFile,
 * chosen by the private open that the three factories share. The atomic flag remembers which one
 * it is, and flushing, closing and destruction branch on it. A null device means the stream is
 * closed.
 */
#include "framework/io/TextOutputStream.h"

#include "framework/core/Exceptions.h"
#include "framework/core/KeptFiles.h"

#include <QFile>
#include <QSaveFile>

namespace fw {

namespace {
enum Mode { kCreate, kAppend, kAtomic };
}

Ref<TextOutputStream> TextOutputStream::open(const Ref<FolderItem>& file, int mode) {
  const QString path = file->NativePath();
  std::unique_ptr<QFileDevice> device;
  QIODevice::OpenMode flags = QIODevice::WriteOnly;
  if (mode == kAtomic) {
    auto save = std::make_unique<QSaveFile>(path);
    QString why;
    if (!OpenSaveFile(*save, why))
      throw IOException(QStringLiteral("Cannot open '%1' for writing: %2").arg(path, why),
                        int(save->error() != QFileDevice::NoError ? save->error() : QFileDevice::OpenError));
    device = std::move(save);
  } else {
    device = std::make_unique<QFile>(path);
    // Append keeps the present content and writes after it, while Truncate empties the file right
    // at opening. The atomic branch does not use these flags.
    flags |= mode == kAppend ? QIODevice::Append : QIODevice::Truncate;
    if (!device->open(flags))
      throw IOException(QStringLiteral("Cannot open '%1' for writing: %2").arg(path, device->errorString()),
                        int(device->error()));
  }
  return New<TextOutputStream>(std::move(device), path, mode == kAtomic);
}

Ref<TextOutputStream> TextOutputStream::Create(const Ref<FolderItem>& file) { return open(file, kCreate); }
Ref<TextOutputStream> TextOutputStream::Open(const Ref<FolderItem>& file) { return open(file, kAppend); }
Ref<TextOutputStream> TextOutputStream::CreateAtomic(const Ref<FolderItem>& file) { return open(file, kAtomic); }

void TextOutputStream::Save(const Ref<FolderItem>& file, const QString& text) {
  Ref<TextOutputStream> stream = CreateAtomic(file);
  // If this write raises, the stream is released without Close, and its destructor discards the
  // replacement.
  stream->Write(text);
  stream->Close();
}

// The flag must match the device: the casts below are unchecked and take a QSaveFile when it is
// true and a QFile when it is false.
TextOutputStream::TextOutputStream(std::unique_ptr<QFileDevice> device, QString path, bool atomic)
    : device_(std::move(device)), path_(std::move(path)), atomic_(atomic) {}

TextOutputStream::~TextOutputStream() {
  if (!device_) return;
  // An unfinished atomic file is dropped; the old file stays as it was.
  if (atomic_) static_cast<QSaveFile*>(device_.get())->cancelWriting();
  else device_->close();
}

void TextOutputStream::requireOpen() const {
  if (!device_) throw IOException(QStringLiteral("The stream of '%1' is closed").arg(path_));
}

void TextOutputStream::Write(const QString& text) {
  requireOpen();
  const QByteArray bytes = text.toUtf8();
  // Compares encoded bytes, not characters: "é" is one character but two bytes. A short write
  // counts as a failure.
  if (device_->write(bytes) != bytes.size())
    throw IOException(QStringLiteral("Cannot write to '%1': %2").arg(path_, device_->errorString()),
                      int(device_->error()));
}

void TextOutputStream::WriteLine(const QString& text) { Write(text + delimiter_); }

void TextOutputStream::Flush() {
  requireOpen();
  // On an atomic stream this does nothing beyond the check for a closed stream, as its text is not
  // in the file's place before Close.
  if (!atomic_ && !static_cast<QFile*>(device_.get())->flush())
    throw IOException(QStringLiteral("Cannot write to '%1': %2").arg(path_, device_->errorString()),
                      int(device_->error()));
}

void TextOutputStream::Close() {
  if (!device_) return;
  // Taking the device out first leaves the stream closed even when finishing fails, so a second
  // Close or the destructor does not try again.
  std::unique_ptr<QFileDevice> device = std::move(device_);
  bool ok = true;
  QString why;
  if (atomic_) {
    ok = CommitWhole(*static_cast<QSaveFile*>(device.get()), why);
  } else {
    // The last buffered bytes may be refused only here, so the flush result is kept and joined
    // with the error state after closing.
    ok = device->flush();
    device->close();
    ok = ok && device->error() == QFileDevice::NoError;
    why = device->errorString();
  }
  if (!ok)
    throw IOException(QStringLiteral("Cannot finish writing '%1': %2").arg(path_, why),
                      int(device->error() != QFileDevice::NoError ? device->error() : QFileDevice::WriteError));
}

}  // namespace fw
