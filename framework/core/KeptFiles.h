#pragma once
// Files a program keeps between runs (settings, favourites, caches) and
// files it is handed: read only when they are regular files, replaced only
// when the new content reached the disk whole.
//
// A named pipe or a device in a file's place would hold a plain open or
// read for good (a pipe waits for a writer, /dev/zero never ends), so
// readers take such an item as they take an unreadable file. And a write
// that fits Qt's buffer fails only when the buffer goes out, inside
// QSaveFile::commit(), which still puts the unfinished file in the old
// one's place: the buffer is sent and the disk asked before the commit, and
// on any failure the new file is dropped, the old one left whole.

#include <QByteArray>
#include <QString>

class QFile;
class QSaveFile;

namespace fw {

// Opens path read-only when it leads to a regular file (a link to one
// included), without waiting on whatever stands there. False, with why in
// `why`, when it is missing, no regular file or cannot be opened.
bool OpenRegularFile(QFile& file, const QString& path, QString& why);

// The longest kept file a reader takes: far past anything the programs
// write, and short of what would exhaust the memory of one that reads it
// whole. A longer file is read as an unreadable one.
inline constexpr qint64 kKeptFileMaxBytes = qint64(512) << 20;

// Reads a kept file whole through OpenRegularFile into `bytes`, file left
// open. False, with why in `why`, when it is refused, longer than
// kKeptFileMaxBytes or cannot be read (file.isOpen() then tells a failed
// read from a failed open).
bool ReadKeptFile(QFile& file, const QString& path, QByteArray& bytes, QString& why);

// Whether path leads to a regular file; no file is opened.
bool IsRegularFile(const QString& path);

// Opens a QSaveFile for writing, unless its file leads to something other
// than a regular file (a pipe, a device, a folder; through a link too):
// the commit would put a file in the place of a device that a link leads
// to. False, with why in `why`, when refused or not opened.
bool OpenSaveFile(QSaveFile& file, QString& why);

// Finishes a QSaveFile opened for writing: its buffer written out and the
// bytes on the disk, then committed. False, with why in `why`, on any
// failure; the old file is then as it was.
bool CommitWhole(QSaveFile& file, QString& why);

// Replaces path with bytes through OpenSaveFile and CommitWhole.
bool WriteWhole(const QString& path, const QByteArray& bytes, QString& why);

}  // namespace fw
