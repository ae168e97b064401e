// The persistent cache: what a run stores, the next run finds; a damaged
// file or entry is never handed out and is rewritten. The cache folder is
// the test run's own (tests/support/TestEnvironment.cpp).

#include "framework/core/PersistentCache.h"

#include "framework/core/KeptFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <thread>
#include <vector>

namespace {

using fw::PersistentCache;

const QByteArray kKeyA = "key A";
const QByteArray kKeyB = "key B";
const QByteArray kValueA = QByteArray("value of A, long enough to be checked eight bytes at a time");
const QByteArray kValueB = QByteArray(1000, 'b');

QByteArray fileBytes(const QString& name) {
  QFile f(PersistentCache::FilePath(name));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& name, const QByteArray& bytes) {
  QFile f(PersistentCache::FilePath(name));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

// A file holding both values, as a run that stored them left it.
void storeBoth(const QString& name) {
  PersistentCache& cache = PersistentCache::Named(name);
  cache.Store(kKeyA, kValueA);
  cache.Store(kKeyB, kValueB);
  PersistentCache::SaveAndForgetAll();
}

TEST(PersistentCache, IsKeptInTheUsersCacheFolder) {
  EXPECT_TRUE(PersistentCache::FilePath(QStringLiteral("fits"))
                  .startsWith(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QLatin1Char('/')));
  EXPECT_TRUE(PersistentCache::FilePath(QStringLiteral("fits")).endsWith(QStringLiteral("/fits.cache")));
}

TEST(PersistentCache, ANewRunFindsWhatTheLastOneStored) {
  const QString name = QStringLiteral("round-trip");
  storeBoth(name);
  PersistentCache& cache = PersistentCache::Named(name);
  const int hits = cache.Hits();
  EXPECT_EQ(cache.Find(kKeyA), kValueA);
  EXPECT_EQ(cache.Find(kKeyB), kValueB);
  EXPECT_FALSE(cache.Find("key C"));
  EXPECT_EQ(cache.Hits(), hits + 2);

  // An unchanged cache is not written again.
  QFile::remove(PersistentCache::FilePath(name));
  cache.Store(kKeyA, kValueA);
  cache.Save();
  EXPECT_TRUE(fileBytes(name).isEmpty());
}

struct Damage {
  const char* name;
  std::function<QByteArray(QByteArray)> apply;
  bool keyBSurvives;  // only A's entry was damaged
};

class DamagedFile : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedFile, IsIgnoredAndRewritten) {
  const QString name = QStringLiteral("damaged-") + QLatin1String(GetParam().name);
  storeBoth(name);
  const QByteArray damaged = GetParam().apply(fileBytes(name));
  writeFile(name, damaged);

  PersistentCache& cache = PersistentCache::Named(name);
  EXPECT_FALSE(cache.Find(kKeyA)) << "a damaged value is never handed out";
  EXPECT_EQ(cache.Find(kKeyB).has_value(), GetParam().keyBSurvives);
  PersistentCache::SaveAndForgetAll();
  EXPECT_NE(fileBytes(name), damaged) << "rewritten without anything new stored";

  EXPECT_FALSE(cache.Find(kKeyA));
  cache.Store(kKeyA, kValueA);
  PersistentCache::SaveAndForgetAll();
  EXPECT_EQ(cache.Find(kKeyA), kValueA);
  EXPECT_EQ(cache.Find(kKeyB).has_value(), GetParam().keyBSurvives);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedFile,
    ::testing::Values(
        Damage{"garbage", [](QByteArray) { return QByteArray("not a cache file at all"); }, false},
        Damage{"empty", [](QByteArray) { return QByteArray(); }, false},
        Damage{"truncated", [](QByteArray b) { return b.left(b.size() - 3); }, false},
        Damage{"trailing", [](QByteArray b) { return b + "xyz"; }, false},
        Damage{"format",
               [](QByteArray b) {
                 b[11] = char(b[11] + 1);  // the format number's last byte, after the 8-byte magic
                 return b;
               },
               false},
        Damage{"value",
               [](QByteArray b) {
                 const qsizetype at = b.indexOf("long enough");
                 b[at] = 'L';
                 return b;
               },
               true}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

// A full cache (512 entries) makes room with entries this run has not used;
// once every entry was used, new values are not kept.
TEST(PersistentCache, AFullCacheDropsOnlyWhatThisRunDidNotUse) {
  const QString name = QStringLiteral("full");
  PersistentCache& cache = PersistentCache::Named(name);
  const auto key = [](int i) { return QByteArray("key ") + QByteArray::number(i); };
  for (int i = 0; i < 512; ++i) cache.Store(key(i), QByteArray::number(i));
  cache.Store(key(512), "one too many");
  EXPECT_FALSE(cache.Find(key(512))) << "every entry was used by this run";
  PersistentCache::SaveAndForgetAll();

  for (int i = 0; i < 10; ++i) EXPECT_EQ(cache.Find(key(i)), QByteArray::number(i));
  for (int i = 1000; i < 1600; ++i) cache.Store(key(i), QByteArray::number(i));
  PersistentCache::SaveAndForgetAll();
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(cache.Find(key(i))) << "used in the last run: kept";
  for (int i = 1000; i < 1502; ++i) EXPECT_TRUE(cache.Find(key(i))) << i;
  EXPECT_FALSE(cache.Find(key(1502))) << "no room left";
  EXPECT_FALSE(cache.Find(key(10))) << "unused in the last run: dropped";
}

// Big values fill the cache by their bytes: as many as its file holds are
// kept and the next run finds each, where a file past the readers' bound
// (hundreds of icons of 512 points) was thrown away at every start. A full
// cache makes room by dropping what the run did not use; a value that can
// never fit is not kept and drops nothing.
TEST(PersistentCache, BigValuesKeepAsManyAsTheFileHolds) {
  const QString name = QStringLiteral("big");
  PersistentCache& cache = PersistentCache::Named(name);
  const auto key = [](int i) { return QByteArray("big ") + QByteArray::number(i); };
  const auto value = [](int i) {
    QByteArray v(1 << 20, char('a' + i % 26));
    v.replace(0, 8, QByteArray::number(i).rightJustified(8, '0'));
    return v;
  };
  for (int i = 0; i < 520; ++i) cache.Store(key(i), value(i));
  PersistentCache::SaveAndForgetAll();
  const qint64 size = QFileInfo(PersistentCache::FilePath(name)).size();
  EXPECT_LE(size, PersistentCache::kMaxFileBytes);
  EXPECT_LT(size, fw::kKeptFileMaxBytes) << "a file every reader takes";

  // The next run: what was kept reads back whole.
  int kept = 0;
  for (int i = 0; i < 520; ++i)
    if (const std::optional<QByteArray> found = cache.Find(key(i))) {
      EXPECT_EQ(*found, value(i)) << i;
      ++kept;
    }
  const int room = int(PersistentCache::kMaxFileBytes / (value(0).size() + 64));
  EXPECT_GE(kept, room) << "as many as the file holds";
  PersistentCache::SaveAndForgetAll();

  // A run that uses ten of them and stores new ones keeps the ten, and the
  // new ones take the room of those it did not use.
  std::vector<int> used;
  for (int i = 0; i < 520 && used.size() < 10; ++i)
    if (cache.Find(key(i))) used.push_back(i);
  ASSERT_EQ(used.size(), 10u);
  for (int i = 1000; i < 1000 + room; ++i) cache.Store(key(i), value(i));
  cache.Store("too big", QByteArray(PersistentCache::kMaxFileBytes, 'z'));
  PersistentCache::SaveAndForgetAll();
  for (int i : used) EXPECT_EQ(cache.Find(key(i)), value(i)) << "used in the last run: kept";
  int stored = 0;
  for (int i = 1000; i < 1000 + room; ++i) stored += cache.Find(key(i)).has_value();
  EXPECT_GE(stored, room - 10);
  EXPECT_FALSE(cache.Find("too big"));
  EXPECT_LE(QFileInfo(PersistentCache::FilePath(name)).size(), PersistentCache::kMaxFileBytes);
  QFile::remove(PersistentCache::FilePath(name));
  PersistentCache::SaveAndForgetAll();
}

TEST(PersistentCache, IsPassedByOffTheMainThread) {
  PersistentCache& cache = PersistentCache::Named(QStringLiteral("threads"));
  cache.Store(kKeyA, kValueA);
  std::optional<QByteArray> found = kValueB;
  std::thread worker([&] {
    found = cache.Find(kKeyA);
    cache.Store(kKeyB, kValueB);
  });
  worker.join();
  EXPECT_FALSE(found);
  EXPECT_FALSE(cache.Find(kKeyB));
  EXPECT_EQ(cache.Find(kKeyA), kValueA);
}

TEST(PersistentCache, LibraryIdentityNamesTheLoadedLibrariesOnly) {
  const QByteArray qt = PersistentCache::LibraryIdentity({"libQt6Core"});
  EXPECT_TRUE(qt.startsWith("libQt6Core")) << qt.constData();
  EXPECT_EQ(PersistentCache::LibraryIdentity({"libQt6Core"}), qt) << "the same within a run";
  EXPECT_TRUE(PersistentCache::LibraryIdentity({"libno-such-library"}).isEmpty());
}

void aFunctionOfThisProgram() {}

// Code is identified by the object that holds it: two functions of one
// library name it once, as its name would; the program itself counts too.
TEST(PersistentCache, CodeIdentityNamesTheObjectsHoldingTheCode) {
  const QByteArray core = PersistentCache::LibraryIdentity({"libQt6Core"});
  EXPECT_EQ(PersistentCache::CodeIdentity(&qVersion), core);
  EXPECT_EQ(PersistentCache::CodeIdentity(&qVersion, &QCoreApplication::applicationName), core);
  const QByteArray program = PersistentCache::CodeIdentity(&aFunctionOfThisProgram);
  EXPECT_TRUE(program.startsWith(QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() + '='))
      << program.constData();
  EXPECT_EQ(PersistentCache::CodeIdentity(&aFunctionOfThisProgram, &qVersion), program + core)
      << "in the order the objects are loaded";
  EXPECT_TRUE(PersistentCache::CodeIdentity(static_cast<void (*)()>(nullptr)).isEmpty());
}

}  // namespace
