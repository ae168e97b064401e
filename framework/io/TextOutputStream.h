#pragma once
// Writes a text file in UTF-8. Create replaces the file, Open appends to it,
// and CreateAtomic writes a replacement that takes the file's place only at
// Close: a failure or a crash on the way leaves the old file whole, which is
// what small settings and list files need. Closing also happens on
// destruction (an atomic stream that was not closed is then discarded).

#include "framework/core/Ref.h"
#include "framework/io/FolderItem.h"

#include <QString>
#include <memory>

class QFileDevice;

namespace fw {

class TextOutputStream : public Object {
 public:
  // Each raises IOException when the file cannot be opened for writing, and
  // NilObjectException for a Nil file.
  static Ref<TextOutputStream> Create(const Ref<FolderItem>& file);
  static Ref<TextOutputStream> Open(const Ref<FolderItem>& file);
  static Ref<TextOutputStream> CreateAtomic(const Ref<FolderItem>& file);

  // Writes all of the file at once, atomically.
  static void Save(const Ref<FolderItem>& file, const QString& text);

  // The line ending WriteLine adds; "\n" at first.
  QString Delimiter() const { return delimiter_; }
  void Delimiter(const QString& value) { delimiter_ = value; }

  // Raise IOException when the system refuses the bytes or the stream is closed.
  void Write(const QString& text);
  void WriteLine(const QString& text = {});
  void Flush();
  // Finishes the file; for an atomic stream this is when the new text takes
  // the file's place. Raises IOException on failure. Closing twice is harmless.
  void Close();

  ~TextOutputStream() override;

  // Public for New<>; use the factories.
  TextOutputStream(std::unique_ptr<QFileDevice> device, QString path, bool atomic);

 private:
  static Ref<TextOutputStream> open(const Ref<FolderItem>& file, int mode);
  void requireOpen() const;

  std::unique_ptr<QFileDevice> device_;
  QString path_;
  bool atomic_ = false;
  QString delimiter_ = QStringLiteral("\n");
};

}  // namespace fw
