// The framework's writers and readers of files kept between runs, in one
// table each. A writer on a full disk answers the failure and leaves the
// old file's bytes as they were (a write that fits Qt's buffer fails only
// as the file is finished); a reader refuses a pipe, a folder or a device
// in the file's place at once, as it refuses a broken file. Every file
// lies in the test's own folder (the cache in the run's own cache folder).

#include "framework/core/Exceptions.h"
#include "framework/core/KeptFiles.h"
#include "framework/core/PersistentCache.h"
#include "framework/io/FolderItem.h"
#include "framework/io/TextInputStream.h"
#include "framework/io/TextOutputStream.h"
#include "framework/values/XML.h"
#include "tests/support/SpecialFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

using kestova::test::FullDisk;
using kestova::test::SpecialItem;
using Kind = SpecialItem::Kind;

constexpr int kRefusedWithinMs = 2000;

QByteArray bytesOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

// A document whose text is `text`, in the settings' shape.
fw::XMLDocument document(const QString& text) {
  fw::XMLDocument doc;
  doc.AppendChild(doc.CreateElement(QStringLiteral("settings")))->SetAttribute(QStringLiteral("v"), text);
  return doc;
}

const QString kCacheName = QStringLiteral("kept-files");

// Where a writer's or reader's file goes in `dir`, its folder made, with
// no cache of the run's left unsaved.
QString placeIn(const QTemporaryDir& dir, const std::function<QString(const QString& folder)>& pathOf) {
  const QString path = pathOf(dir.path());
  fw::PersistentCache::SaveAndForgetAll();
  QDir().mkpath(QFileInfo(path).absolutePath());
  return path;
}

// The special item's place emptied: the folder, or the file or link and
// the pipe a link stands for.
void clearPlace(const QString& path, SpecialItem::Kind kind) {
  if (kind == SpecialItem::Kind::Folder) QDir(path).removeRecursively();
  else QFile::remove(path);
  QFile::remove(path + QStringLiteral(".pipe"));
}

// A case's name: the writer's or reader's, then the special item's kind.
template <class Case>
std::string specialCaseName(const ::testing::TestParamInfo<std::tuple<Case, SpecialItem::Kind>>& info) {
  return std::string(std::get<0>(info.param).name) + "_" + SpecialItem::Name(std::get<1>(info.param));
}

// ---------------------------------------------------------------------------
// Writers
// ---------------------------------------------------------------------------

struct Writer {
  const char* name;
  // The file the writer replaces, in `folder`.
  std::function<QString(const QString& folder)> path;
  // Writes `text` there; false when the writer answered a failure (a false,
  // an exception). The cache answers nobody: it stays changed instead.
  std::function<bool(const QString& path, const QString& text)> write;
};

const Writer kWriters[] = {
    {"XMLDocument", [](const QString& f) { return f + QStringLiteral("/settings.xml"); },
     [](const QString& path, const QString& text) {
       fw::XMLDocument doc = document(text);
       try {
         doc.SaveXMLFile(path);
       } catch (const fw::XMLException& e) {
         // Answered only as the code for an unwritable file.
         return e.ErrorNumber() != int(fw::XMLDocument::ErrorCodes::FileNotWritable) ||
                doc.LastError() != int(fw::XMLDocument::ErrorCodes::FileNotWritable);
       }
       return true;
     }},
    {"TextOutputStreamSave", [](const QString& f) { return f + QStringLiteral("/colors.txt"); },
     [](const QString& path, const QString& text) {
       try {
         fw::TextOutputStream::Save(fw::FolderItem::FromPath(path), text);
       } catch (const fw::IOException&) {
         return false;
       }
       return true;
     }},
    {"TextOutputStreamAtomicLines", [](const QString& f) { return f + QStringLiteral("/lines.txt"); },
     [](const QString& path, const QString& text) {
       try {
         const fw::Ref<fw::TextOutputStream> out = fw::TextOutputStream::CreateAtomic(fw::FolderItem::FromPath(path));
         out->WriteLine(text.left(3));
         out->WriteLine(text.mid(3));
         out->Close();
       } catch (const fw::IOException&) {
         return false;
       }
       return true;
     }},
    {"PersistentCache", [](const QString&) { return fw::PersistentCache::FilePath(kCacheName); },
     [](const QString&, const QString& text) {
       fw::PersistentCache& cache = fw::PersistentCache::Named(kCacheName);
       cache.Store("key", text.toUtf8());
       cache.Save();
       return true;
     }},
    {"WriteWhole", [](const QString& f) { return f + QStringLiteral("/whole.bin"); },
     [](const QString& path, const QString& text) {
       QString why;
       const bool ok = fw::WriteWhole(path, text.toUtf8(), why);
       return ok && why.isEmpty();
     }},
};

struct FullCase {
  const char* name;
  rlim_t room;      // bytes a file may still take
  int textLength;   // below Qt's 16 KB buffer, or above it
};

const FullCase kFullCases[] = {
    {"NoRoomSmallText", 0, 300},
    {"SomeRoomSmallText", 64, 300},
    {"NoRoomLargeText", 0, 40000},
};

class FullDiskWriter : public ::testing::TestWithParam<std::tuple<Writer, FullCase>> {};

TEST_P(FullDiskWriter, AnswersTheFailureAndLeavesTheOldFileWhole) {
  const auto& [writer, full] = GetParam();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = writer.path(dir.path());
  QDir().mkpath(QFileInfo(path).absolutePath());
  ASSERT_TRUE(writer.write(path, QStringLiteral("old content")));
  fw::PersistentCache::SaveAndForgetAll();
  const QByteArray old = bytesOf(path);
  ASSERT_FALSE(old.isEmpty());
  const QStringList before = QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden);

  const QString text(full.textLength, QLatin1Char('n'));
  bool answered = true;
  {
    FullDisk disk(full.room);
    answered = writer.write(path, text);
  }
  if (std::string(writer.name) != "PersistentCache") {
    EXPECT_FALSE(answered) << "the failure is answered";
  }
  EXPECT_EQ(bytesOf(path), old) << "the old file's bytes";
  EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden), before)
      << "no unfinished file is left beside it";

  // With room again the same write goes through (the cache's change was
  // kept for its next save).
  if (std::string(writer.name) == "PersistentCache") {
    fw::PersistentCache::Named(kCacheName).Save();
  } else {
    EXPECT_TRUE(writer.write(path, text));
  }
  EXPECT_NE(bytesOf(path), old);
  fw::PersistentCache::SaveAndForgetAll();
  if (std::string(writer.name) == "PersistentCache") {
    EXPECT_EQ(fw::PersistentCache::Named(kCacheName).Find("key"), text.toUtf8());
  }
  QFile::remove(fw::PersistentCache::FilePath(kCacheName));
}

INSTANTIATE_TEST_SUITE_P(Writers, FullDiskWriter, ::testing::Combine(::testing::ValuesIn(kWriters),
                                                                     ::testing::ValuesIn(kFullCases)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

// A pipe, a folder or a link to a pipe in the file's place: the write is
// refused and answered, and the item stays as it was (a commit through the
// link would put a file where the pipe, or a device, stood).
class SpecialItemWriter : public ::testing::TestWithParam<std::tuple<Writer, Kind>> {};

TEST_P(SpecialItemWriter, IsRefusedAndLeftAsItWas) {
  const auto& [writer, kind] = GetParam();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = placeIn(dir, writer.path);
  const SpecialItem item(kind, path);
  ASSERT_TRUE(item.Made());
  QElapsedTimer timer;
  timer.start();
  const bool answered = writer.write(path, QStringLiteral("new content"));
  if (std::string(writer.name) != "PersistentCache") {
    EXPECT_FALSE(answered) << "the failure is answered";
  }
  fw::PersistentCache::SaveAndForgetAll();
  EXPECT_LT(timer.elapsed(), kRefusedWithinMs);
  EXPECT_TRUE(item.StandsAsMade());
  EXPECT_FALSE(item.Released());
  clearPlace(path, kind);
}

INSTANTIATE_TEST_SUITE_P(Writers, SpecialItemWriter,
                         ::testing::Combine(::testing::ValuesIn(kWriters),
                                            ::testing::Values(Kind::Pipe, Kind::Folder, Kind::PipeLink)),
                         specialCaseName<Writer>);

// Guards: a writable disk replaces the file, a missing file is made.
class WritableDiskWriter : public ::testing::TestWithParam<Writer> {};

TEST_P(WritableDiskWriter, ReplacesTheFileOrMakesAMissingOne) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = GetParam().path(dir.path());
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile::remove(path);
  fw::PersistentCache::SaveAndForgetAll();
  ASSERT_TRUE(GetParam().write(path, QStringLiteral("first")));
  EXPECT_TRUE(bytesOf(path).contains("fir")) << "made";
  ASSERT_TRUE(GetParam().write(path, QStringLiteral("second")));
  EXPECT_TRUE(bytesOf(path).contains("sec")) << "replaced";
  fw::PersistentCache::SaveAndForgetAll();
  QFile::remove(fw::PersistentCache::FilePath(kCacheName));
}

INSTANTIATE_TEST_SUITE_P(Writers, WritableDiskWriter, ::testing::ValuesIn(kWriters),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Readers
// ---------------------------------------------------------------------------

struct Reader {
  const char* name;
  std::function<QString(const QString& folder)> path;
  // Reads the file; true when it was read, false when refused.
  std::function<bool(const QString& path)> read;
  // A file this reader reads whole.
  QByteArray good;
};

const Reader kReaders[] = {
    {"XMLDocument", [](const QString& f) { return f + QStringLiteral("/settings.xml"); },
     [](const QString& path) {
       fw::XMLDocument doc;
       try {
         doc.LoadXMLFile(path);
       } catch (const fw::XMLException&) {
         return false;
       }
       return true;
     },
     "<settings/>"},
    {"TextInputStream", [](const QString& f) { return f + QStringLiteral("/colors.txt"); },
     [](const QString& path) {
       try {
         return !fw::TextInputStream::Open(fw::FolderItem::FromPath(path))->ReadAll().isEmpty();
       } catch (const fw::IOException&) {
         return false;
       }
     },
     "#FF0000FF\n"},
    {"PersistentCache", [](const QString&) { return fw::PersistentCache::FilePath(kCacheName); },
     [](const QString&) {
       fw::PersistentCache::SaveAndForgetAll();
       return fw::PersistentCache::Named(kCacheName).Find("key").has_value();
     },
     {}},
    // Opens only: the length is the reader's (a terabyte file opens).
    {"OpenRegularFile", [](const QString& f) { return f + QStringLiteral("/any.bin"); },
     [](const QString& path) {
       QFile file;
       QString why;
       return fw::OpenRegularFile(file, path, why) && file.read(64) == "bytes";
     },
     "bytes"},
    {"ReadKeptFile", [](const QString& f) { return f + QStringLiteral("/any.bin"); },
     [](const QString& path) {
       QFile file;
       QByteArray bytes;
       QString why;
       return fw::ReadKeptFile(file, path, bytes, why) && bytes == "bytes";
     },
     "bytes"},
};

// The bytes of a good file of this reader's (the cache's as a run leaves it).
QByteArray goodBytes(const Reader& reader) {
  if (!reader.good.isEmpty()) return reader.good;
  fw::PersistentCache::Named(kCacheName).Store("key", "value");
  fw::PersistentCache::SaveAndForgetAll();
  const QByteArray bytes = bytesOf(fw::PersistentCache::FilePath(kCacheName));
  QFile::remove(fw::PersistentCache::FilePath(kCacheName));
  return bytes;
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

class SpecialItemReader : public ::testing::TestWithParam<std::tuple<Reader, Kind>> {};

TEST_P(SpecialItemReader, RefusesItAtOnce) {
  const auto& [reader, kind] = GetParam();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = placeIn(dir, reader.path);
  const SpecialItem item(kind, path);
  ASSERT_TRUE(item.Made());
  QElapsedTimer timer;
  timer.start();
  EXPECT_FALSE(reader.read(path)) << "refused";
  EXPECT_LT(timer.elapsed(), kRefusedWithinMs);
  EXPECT_FALSE(item.Released()) << "the reader waited on the pipe";
  fw::PersistentCache::SaveAndForgetAll();
  clearPlace(path, kind);
}

INSTANTIATE_TEST_SUITE_P(Readers, SpecialItemReader,
                         ::testing::Combine(::testing::ValuesIn(kReaders),
                                            ::testing::Values(Kind::Pipe, Kind::Folder, Kind::ZeroDevice,
                                                              Kind::PipeLink, Kind::Terabyte)),
                         specialCaseName<Reader>);

// Guards: a good file is read (a link to one too), a missing or truncated
// one refused as before.
class KeptFileReader : public ::testing::TestWithParam<Reader> {};

TEST_P(KeptFileReader, ReadsAGoodFileAndRefusesAMissingOrTruncatedOne) {
  const Reader& reader = GetParam();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = reader.path(dir.path());
  const QByteArray good = goodBytes(reader);
  fw::PersistentCache::SaveAndForgetAll();
  EXPECT_FALSE(reader.read(path)) << "missing";
  writeFile(path, good);
  EXPECT_TRUE(reader.read(path)) << "good";
  if (std::string(reader.name) != "PersistentCache") {
    const QString target = dir.filePath(QStringLiteral("target"));
    ASSERT_TRUE(QFile::rename(path, target));
    ASSERT_TRUE(QFile::link(target, path));
    EXPECT_TRUE(reader.read(path)) << "a link to a regular file";
    QFile::remove(path);
  }
  writeFile(path, std::string(reader.name) == "TextInputStream" ? QByteArray() : good.left(good.size() - 3));
  EXPECT_FALSE(reader.read(path)) << "truncated";
  fw::PersistentCache::SaveAndForgetAll();
  QFile::remove(fw::PersistentCache::FilePath(kCacheName));
}

INSTANTIATE_TEST_SUITE_P(Readers, KeptFileReader, ::testing::ValuesIn(kReaders),
                         [](const auto& info) { return std::string(info.param.name); });

// One bound for every reader: a kept file past it is refused by its length
// alone, before a byte is held; one of 300 MB, past anything the programs
// write yet within the bound, is read whole.
TEST(KeptFiles, ReadWholeWithinTheBound) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const auto sparse = [&](const QString& name, qint64 size) {
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(size)) << path.toStdString();
    return path;
  };
  const qint64 large = qint64(300) << 20;
  {
    const QString path = sparse(QStringLiteral("large.bin"), large);
    QFile file;
    QByteArray bytes;
    QString why;
    EXPECT_TRUE(fw::ReadKeptFile(file, path, bytes, why)) << why.toStdString();
    EXPECT_EQ(bytes.size(), large);
    bytes = {};
    EXPECT_NO_THROW(fw::TextInputStream::Open(fw::FolderItem::FromPath(path))->Close()) << "a reader takes it too";
    QFile::remove(path);
  }
  const QString past = sparse(QStringLiteral("past.bin"), fw::kKeptFileMaxBytes + 1);
  QFile file;
  QByteArray bytes;
  QString why;
  EXPECT_FALSE(fw::ReadKeptFile(file, past, bytes, why));
  EXPECT_TRUE(bytes.isEmpty());
  EXPECT_EQ(why, QStringLiteral("longer than %1 bytes").arg(fw::kKeptFileMaxBytes));
  try {
    fw::TextInputStream::Open(fw::FolderItem::FromPath(past));
    ADD_FAILURE() << "the text reader took a file past the bound";
  } catch (const fw::IOException& e) {
    EXPECT_TRUE(e.Message().contains(QStringLiteral("longer than"))) << e.Message().toStdString();
  }
}

// The helper's own answers: why a read or a commit failed.
TEST(KeptFiles, SayWhyTheyRefused) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString pipe = dir.filePath(QStringLiteral("pipe"));
  const SpecialItem item(Kind::Pipe, pipe);
  QFile file;
  QString why;
  EXPECT_FALSE(fw::OpenRegularFile(file, pipe, why));
  EXPECT_EQ(why, QStringLiteral("not a regular file"));
  EXPECT_FALSE(fw::IsRegularFile(pipe));

  QSaveFile save(dir.filePath(QStringLiteral("f")));
  ASSERT_TRUE(save.open(QIODevice::WriteOnly));
  save.write("abc");
  {
    FullDisk disk(0);
    EXPECT_FALSE(fw::CommitWhole(save, why));
  }
  EXPECT_FALSE(why.isEmpty());
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("f"))));
}

}  // namespace
