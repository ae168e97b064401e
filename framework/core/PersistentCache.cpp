// PersistentCache.
//
//   1. The file (reading, checking, saving)
//   2. Library identity

#include "framework/core/PersistentCache.h"

#include "framework/core/Barrier.h"
#include "framework/core/KeptFiles.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include <link.h>

namespace fw {

namespace {

constexpr char kMagic[8] = {'K', 'S', 'T', 'C', 'A', 'C', 'H', 'E'};
constexpr quint32 kFormat = 1;
// After the start that made the values: a save is an atomic write, which
// waits for the disk.
constexpr int kSaveDelayMs = 3000;
// Entries a cache holds at most, in memory and in its file. A full cache
// makes room by dropping an entry this run has not used (a key gone stale:
// another scale factor, a changed icon); when every entry was used, a new
// one is not kept. The main window is the first window of every run, so
// what its start needs is always among the entries used.
constexpr int kCapacity = 512;
// The file's framing: the magic, the format and the count; each entry's key
// and value with their lengths, and its checksum.
constexpr qint64 kHeaderBytes = qint64(sizeof kMagic) + 4 + 4;
qint64 entryBytes(const QByteArray& key, const QByteArray& value) { return 4 + key.size() + 4 + value.size() + 8; }
static_assert(PersistentCache::kMaxFileBytes < kKeptFileMaxBytes, "a cache's file is one its reader takes");

std::map<QString, std::unique_ptr<PersistentCache>>& caches() {
  static std::map<QString, std::unique_ptr<PersistentCache>> all;
  return all;
}

// Detects a damaged entry (not an attack): eight bytes at a time, so checking
// a rendered picture costs little next to rendering it.
quint64 checksum(const QByteArray& key, const QByteArray& value) {
  constexpr quint64 kPrime = 0x100000001b3ULL;
  quint64 h = 0xcbf29ce484222325ULL;
  const auto mix = [&h](const QByteArray& bytes) {
    const char* p = bytes.constData();
    qsizetype n = bytes.size();
    h = (h ^ quint64(n)) * kPrime;
    for (; n >= 8; p += 8, n -= 8) {
      quint64 word;
      std::memcpy(&word, p, 8);
      h = (h ^ word) * kPrime;
      h ^= h >> 29;
    }
    for (; n > 0; ++p, --n) h = (h ^ uchar(*p)) * kPrime;
  };
  mix(key);
  mix(value);
  return h;
}

}  // namespace

// ---------------------------------------------------------------------------
// 1. The file
// ---------------------------------------------------------------------------

PersistentCache::PersistentCache(const QString& name) : name_(name) {}

PersistentCache& PersistentCache::Named(const QString& name) {
  std::unique_ptr<PersistentCache>& cache = caches()[name];
  if (!cache) cache = std::make_unique<PersistentCache>(name);
  return *cache;
}

QString PersistentCache::FilePath(const QString& name) {
  return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QLatin1Char('/') + name +
         QStringLiteral(".cache");
}

void PersistentCache::SaveAndForgetAll() {
  for (auto& [name, cache] : caches()) {
    cache->Save();
    cache->entries_.clear();
    cache->fileBytes_ = 0;
    cache->loaded_ = false;
  }
}

namespace {

// Off the main thread the cache is passed by: nothing found, nothing kept.
bool onMainThread() {
  const QCoreApplication* app = QCoreApplication::instance();
  return !app || QThread::currentThread() == app->thread();
}

}  // namespace

std::optional<QByteArray> PersistentCache::Find(const QByteArray& key) {
  if (!onMainThread()) return std::nullopt;
  load();
  ++lookups_;
  const auto it = entries_.find(key);
  if (it == entries_.end()) return std::nullopt;
  if (!it->checked) {
    if (checksum(key, it->value) != it->checksum) {
      fileBytes_ -= entryBytes(it.key(), it->value);
      entries_.erase(it);
      changed_ = true;
      scheduleSave();
      return std::nullopt;
    }
    it->checked = true;
  }
  ++hits_;
  return it->value;
}

void PersistentCache::Store(const QByteArray& key, const QByteArray& value) {
  if (!onMainThread()) return;
  load();
  auto it = entries_.find(key);
  if (it != entries_.end()) {
    if (it->checked && it->value == value) return;
    // Another value for the key goes in as a new entry would: the old one
    // is no answer any more, whether the new one fits or not.
    fileBytes_ -= entryBytes(key, it->value);
    entries_.erase(it);
    changed_ = true;
    scheduleSave();
  }
  const qint64 bytes = entryBytes(key, value);
  if (!makeRoom(bytes)) return;
  entries_.insert(key, Entry{value, checksum(key, value), true});
  fileBytes_ += bytes;
  changed_ = true;
  scheduleSave();
}

bool PersistentCache::makeRoom(qint64 bytes) {
  if (kHeaderBytes + bytes > kMaxFileBytes) return false;
  qint64 left = fileBytes_;
  qsizetype count = entries_.size();
  const auto fits = [&] { return count < kCapacity && kHeaderBytes + left + bytes <= kMaxFileBytes; };
  if (fits()) return true;
  // Only as many unused entries go as make the room, and none when they
  // cannot.
  std::vector<QByteArray> unused;
  for (auto it = entries_.cbegin(); it != entries_.cend() && !fits(); ++it) {
    if (it->checked) continue;
    unused.push_back(it.key());
    left -= entryBytes(it.key(), it->value);
    --count;
  }
  if (!fits()) return false;
  for (const QByteArray& key : unused) entries_.remove(key);
  fileBytes_ = left;
  changed_ = true;
  return true;
}

// Magic, format, count, then per entry: key, value, checksum. Anything else,
// a short file or bytes left over, and the whole file is ignored.
void PersistentCache::load() {
  if (loaded_) return;
  loaded_ = true;
  QFile file;
  QString why;
  // Missing, unreadable, too long to hold or no regular file (a pipe would
  // hold the start): nothing is kept, and the next save writes it anew.
  QByteArray bytes;
  if (!ReadKeptFile(file, FilePath(name_), bytes, why)) return;
  QDataStream in(bytes);
  in.setVersion(QDataStream::Qt_6_0);
  char magic[sizeof kMagic] = {};
  quint32 format = 0, count = 0;
  const bool header = in.readRawData(magic, sizeof magic) == int(sizeof magic) &&
                      std::memcmp(magic, kMagic, sizeof magic) == 0;
  if (header) in >> format >> count;
  QHash<QByteArray, Entry> read;
  qint64 readBytes = 0;
  if (header && format == kFormat && in.status() == QDataStream::Ok) {
    for (quint32 i = 0; i < count && i < quint32(kCapacity) && in.status() == QDataStream::Ok; ++i) {
      QByteArray key;
      Entry entry;
      in >> key >> entry.value >> entry.checksum;
      readBytes += entryBytes(key, entry.value);
      read.insert(key, std::move(entry));
    }
  }
  // A file past either bound (written by another build) is no cache of
  // this one's either.
  if (!header || format != kFormat || in.status() != QDataStream::Ok || !in.atEnd() ||
      kHeaderBytes + readBytes > kMaxFileBytes) {
    changed_ = true;  // rewritten in full at the next save
    scheduleSave();
    return;
  }
  entries_ = std::move(read);
  fileBytes_ = readBytes;
}

void PersistentCache::Save() {
  if (!changed_) return;
  load();
  QByteArray data;
  {
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out.writeRawData(kMagic, sizeof kMagic);
    out << kFormat << quint32(entries_.size());
    for (auto it = entries_.cbegin(); it != entries_.cend(); ++it) out << it.key() << it->value << it->checksum;
  }
  const QString path = FilePath(name_);
  QDir().mkpath(QFileInfo(path).absolutePath());
  // A failed write leaves the old file whole and the cache changed, to be
  // written at the next save.
  QString why;
  if (WriteWhole(path, data, why)) changed_ = false;
}

void PersistentCache::scheduleSave() {
  QCoreApplication* app = QCoreApplication::instance();
  if (saveScheduled_ || !app) return;
  saveScheduled_ = true;
  const QString name = name_;
  const auto save = [name] {
    Barrier::Guard([&] {
      PersistentCache& cache = Named(name);
      cache.saveScheduled_ = false;
      cache.Save();
    });
  };
  QTimer::singleShot(kSaveDelayMs, app, save);
  QObject::connect(app, &QCoreApplication::aboutToQuit, app, save, Qt::SingleShotConnection);
}

// ---------------------------------------------------------------------------
// 2. Library identity
// ---------------------------------------------------------------------------

namespace {

struct IdentitySearch {
  std::initializer_list<const char*> prefixes;
  QByteArray identity;
};

// The GNU build identifier note of a loaded object, if it has one.
QByteArray buildId(const dl_phdr_info* info) {
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& ph = info->dlpi_phdr[i];
    if (ph.p_type != PT_NOTE) continue;
    const char* p = reinterpret_cast<const char*>(info->dlpi_addr + ph.p_vaddr);
    const char* end = p + ph.p_memsz;
    while (p + sizeof(ElfW(Nhdr)) <= end) {
      const auto* note = reinterpret_cast<const ElfW(Nhdr)*>(p);
      const char* name = p + sizeof(ElfW(Nhdr));
      const char* desc = name + ((note->n_namesz + 3) & ~3u);
      if (desc + note->n_descsz > end) break;
      if (note->n_type == NT_GNU_BUILD_ID && note->n_namesz == 4 && std::memcmp(name, "GNU", 4) == 0)
        return QByteArray(desc, int(note->n_descsz));
      p = desc + ((note->n_descsz + 3) & ~3u);
    }
  }
  return {};
}

}  // namespace

namespace {

// One object's part of an identity: its file name and build.
QByteArray identityOf(const dl_phdr_info* info) {
  const char* path = info->dlpi_name;
  QByteArray file;
  if (path && *path) {
    const char* slash = std::strrchr(path, '/');
    file = slash ? slash + 1 : path;
  } else {
    file = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8();
  }
  QByteArray id = buildId(info);
  if (id.isEmpty() && path && *path) {
    const QFileInfo fi(QFile::decodeName(path));
    id = path + QByteArray::number(fi.size()) + ':' + QByteArray::number(fi.lastModified().toMSecsSinceEpoch());
  }
  return file + '=' + id.toHex() + ';';
}

bool holds(const dl_phdr_info* info, uintptr_t address) {
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& ph = info->dlpi_phdr[i];
    const uintptr_t start = info->dlpi_addr + ph.p_vaddr;
    if (ph.p_type == PT_LOAD && address >= start && address - start < ph.p_memsz) return true;
  }
  return false;
}

struct CodeSearch {
  std::initializer_list<const void*> code;
  QByteArray identity;
};

}  // namespace

QByteArray PersistentCache::codeIdentity(std::initializer_list<const void*> code) {
  CodeSearch search{code, {}};
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* data) {
        auto& s = *static_cast<CodeSearch*>(data);
        for (const void* address : s.code)
          if (holds(info, reinterpret_cast<uintptr_t>(address))) {
            s.identity += identityOf(info);
            break;
          }
        return 0;
      },
      &search);
  return search.identity;
}

QByteArray PersistentCache::LibraryIdentity(std::initializer_list<const char*> prefixes) {
  IdentitySearch search{prefixes, {}};
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* data) {
        auto& s = *static_cast<IdentitySearch*>(data);
        const char* path = info->dlpi_name;
        if (!path || !*path) return 0;
        const char* slash = std::strrchr(path, '/');
        const char* file = slash ? slash + 1 : path;
        for (const char* prefix : s.prefixes)
          if (std::strncmp(file, prefix, std::strlen(prefix)) == 0) {
            s.identity += identityOf(info);
            break;
          }
        return 0;
      },
      &search);
  return search.identity;
}

}  // namespace fw
