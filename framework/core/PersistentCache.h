#pragma once
// PersistentCache: results that are costly to compute at every start and
// depend only on their key (a text's fitted font size, an icon rendered from
// its SVG), kept between runs in one file of the user's cache folder
// (QStandardPaths::CacheLocation, "<name>.cache").
//
// A cache never changes a result: a key holds everything the value depends
// on (the inputs, and the identity of the code and configuration that compute
// it: LibraryIdentity), so a hit is what would have been computed. The file
// is read on the first Find and checked: a file that does not parse is
// ignored as a whole, an entry whose checksum fails is dropped; either is
// rewritten. New values are written a few seconds after the first one
// (after the start that made them) and when the application quits, in one
// atomic save; a failed write loses only the cache. A cache holds at most
// 512 entries and a file of at most kMaxFileBytes: when full, entries this
// run has not used make room, and when every one was used the new value is
// not kept (a window showing thousands of icons, or hundreds of big ones,
// does not fill memory or the disk, and its file stays one a reader takes).
//
// Main thread only: called from another thread, Find finds nothing and
// Store keeps nothing.

#include <QByteArray>
#include <QHash>
#include <QString>

#include <initializer_list>
#include <optional>

namespace fw {

class PersistentCache {
 public:
  // The longest file a cache writes, its entries' bytes and their framing:
  // well short of the longest kept file a reader takes (kKeptFileMaxBytes,
  // framework/core/KeptFiles.h), since a start reads it whole and holds it.
  static constexpr qint64 kMaxFileBytes = qint64(128) << 20;

  // The cache of that name, one per process.
  static PersistentCache& Named(const QString& name);

  // The value stored under key; nothing when the key was never stored or
  // its entry failed its check.
  std::optional<QByteArray> Find(const QByteArray& key);
  // Keeps the value for this run and schedules the save (see the capacity
  // above).
  void Store(const QByteArray& key, const QByteArray& value);
  // Writes the file now when anything changed since it was read.
  void Save();

  // Where the cache of that name is kept.
  static QString FilePath(const QString& name);
  // Saves every cache with changes, then forgets what each holds, so the
  // next Find reads the file again as a new run would (tests: a warm start).
  static void SaveAndForgetAll();

  // A short fingerprint of the loaded shared libraries whose file names
  // start with one of the prefixes ("libQt6Gui"): each one's GNU build
  // identifier, or its path, size and modification time where it has none.
  // A library that is not loaded counts as absent.
  static QByteArray LibraryIdentity(std::initializer_list<const char*> prefixes);
  // The same for the loaded objects (libraries, or the program) that hold
  // these functions, each once, whatever the files are named and however the
  // build groups code into libraries.
  template <typename... Functions>
  static QByteArray CodeIdentity(Functions*... functions) {
    return codeIdentity({reinterpret_cast<const void*>(functions)...});
  }

  // Lookups and hits since the start (tests, benchmarks).
  int Lookups() const { return lookups_; }
  int Hits() const { return hits_; }

  explicit PersistentCache(const QString& name);

 private:
  static QByteArray codeIdentity(std::initializer_list<const void*> code);
  struct Entry {
    QByteArray value;
    quint64 checksum = 0;
    bool checked = false;
  };
  void load();
  void scheduleSave();
  // Whether an entry of that size fits after dropping entries this run has
  // not used (dropped as needed); false leaves the cache as it was.
  bool makeRoom(qint64 entryBytes);

  QString name_;
  QHash<QByteArray, Entry> entries_;
  qint64 fileBytes_ = 0;  // the file the entries make
  bool loaded_ = false;
  bool changed_ = false;
  bool saveScheduled_ = false;
  int lookups_ = 0;
  int hits_ = 0;
};

}  // namespace fw
