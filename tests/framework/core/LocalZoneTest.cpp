// LocalZoneRules answers as glibc's tzset decides to read its rules again:
// on a change of TZ's text however it was made (setenv, an entry put in
// place and then written over, unset or empty), never on the same text put
// back.

#include "framework/core/LocalZone.h"
#include "tests/support/LocalZone.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace local_zone_rules {

// An entry the environment holds itself (putenv), written over in place.
char placedEntry[] = "TZ=UTC";

struct ZoneStep {
  const char* what;
  std::function<void()> change;
  bool changed;
};

TEST(LocalZoneRules, ChangedWhenTheRulesTheCLibraryReadsMayDiffer) {
  const kestova::test::LocalZoneScope pinned("Europe/Berlin");
  const std::vector<ZoneStep> steps = {
      {"the first call", [] {}, true},
      {"nothing done", [] {}, false},
      {"the same text set again", [] { setenv("TZ", "Europe/Berlin", 1); }, false},
      {"another zone", [] { setenv("TZ", "Asia/Tokyo", 1); }, true},
      {"an entry placed",
       [] {
         std::memcpy(placedEntry + 3, "UTC", 3);  // as at the start, where a repeat left GMT
         putenv(placedEntry);
       },
       true},
      {"that entry written over", [] { std::memcpy(placedEntry + 3, "GMT", 3); }, true},
      {"nothing done after", [] {}, false},
      {"unset", [] { unsetenv("TZ"); }, true},
      {"still unset", [] {}, false},
      {"a variable added while unset", [] { setenv("KESTOVA_ZONE_STEP", "1", 1); }, false},
      // The environment as long as before, with TZ where the variable ended it.
      {"that variable removed and TZ set",
       [] {
         unsetenv("KESTOVA_ZONE_STEP");
         setenv("TZ", "Asia/Tokyo", 1);
       },
       true},
      {"unset again", [] { unsetenv("TZ"); }, true},
      {"empty, which the C library reads as UTC", [] { setenv("TZ", "", 1); }, true},
      {"empty again", [] {}, false},
  };
  fw::LocalZoneRules rules;
  for (const ZoneStep& step : steps) {
    step.change();
    EXPECT_EQ(rules.Changed(), step.changed) << step.what;
  }
}

}  // namespace local_zone_rules

namespace local_zone_file {

// With TZ unset the zone file decides: a file replaced, gone or come is a
// change, once; a file missing at two looks is none (a container without a
// zone file would otherwise forget every remembered offset at each reading).
struct FileStep {
  const char* what;
  std::function<void(const std::string& path)> change;
  bool changed;
};

void writeZone(const std::string& path, const char* zone) {
  const std::string next = path + ".next";
  QFile file(QString::fromStdString(next));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(zone);
  file.close();
  ASSERT_EQ(std::rename(next.c_str(), path.c_str()), 0);  // a new file, as a zone's update puts it
}

TEST(LocalZoneRulesFile, ChangedWhenTheZoneFileIsReplacedComesOrGoes) {
  const QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string path = dir.filePath(QStringLiteral("localtime")).toStdString();
  const kestova::test::LocalZoneScope pinned("UTC");
  unsetenv("TZ");
  const std::vector<FileStep> steps = {
      {"the first call", [](const std::string& p) { writeZone(p, "one"); }, true},
      {"nothing done", [](const std::string&) {}, false},
      {"the file replaced", [](const std::string& p) { writeZone(p, "two"); }, true},
      {"looked at again", [](const std::string&) {}, false},
      {"the file removed", [](const std::string& p) { std::remove(p.c_str()); }, true},
      {"still missing", [](const std::string&) {}, false},
      {"missing at a third look", [](const std::string&) {}, false},
      {"the file back", [](const std::string& p) { writeZone(p, "three"); }, true},
      {"present again", [](const std::string&) {}, false},
  };
  fw::LocalZoneRules rules;
  for (const FileStep& step : steps) {
    step.change(path);
    fw::LocalZoneRules::ZoneFile(path);  // looked at now, not after the interval
    EXPECT_EQ(rules.Changed(), step.changed) << step.what;
    EXPECT_FALSE(rules.Changed()) << step.what << ", asked again before the next look";
  }
  fw::LocalZoneRules::ZoneFile("/etc/localtime");
}

}  // namespace local_zone_file

namespace local_zone_written {

// The first and last changes the local zone's file writes, by how TZ names
// it, as UTC times; a file written slim (each change up to the zone's last
// rule) or fat (every change up to 2037) ends between `lastFrom` and
// `lastTo`.
struct Written {
  const char* what;
  const char* tz;  // Nil: unset
  const char* tzdir;
  bool any;
  const char* first;
  const char* lastFrom;
  const char* lastTo;
};

QDateTime utc(const char* text) { return QDateTime::fromString(QLatin1String(text), Qt::ISODate); }

TEST(LocalZoneWrittenChanges, AreThoseOfTheFileTheCLibraryReads) {
  const QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QFile::copy(QStringLiteral("/usr/share/zoneinfo/Asia/Tokyo"), dir.filePath(QStringLiteral("Home"))));
  QFile other(dir.filePath(QStringLiteral("Plain")));
  ASSERT_TRUE(other.open(QIODevice::WriteOnly));
  other.write("not a zone file at all, though long enough to hold a header of forty-four bytes");
  other.close();
  const std::string folder = dir.path().toStdString();
  const std::string plain = dir.filePath(QStringLiteral("Plain")).toStdString();
  const std::vector<Written> cases = {
      {"a zone's name", "Europe/Berlin", nullptr, true, "1893-03-31T23:06:32Z", "1996-10-27T01:00:00Z",
       "2037-10-25T01:00:00Z"},
      {"a name after a colon", ":Europe/Berlin", nullptr, true, "1893-03-31T23:06:32Z", "1996-10-27T01:00:00Z",
       "2037-10-25T01:00:00Z"},
      {"a path", "/usr/share/zoneinfo/Asia/Tokyo", nullptr, true, "1887-12-31T15:00:00Z", "1951-09-08T15:00:00Z",
       "1951-09-08T15:00:00Z"},
      // Changes written out to 2087 (Ramadan's), past any fat file's 2037.
      {"a zone whose written changes run on", "Africa/Casablanca", nullptr, true, "1913-10-26T00:30:20Z",
       "2087-05-11T02:00:00Z", "2087-05-11T02:00:00Z"},
      {"a name under TZDIR", "Home", folder.c_str(), true, "1887-12-31T15:00:00Z", "1951-09-08T15:00:00Z",
       "1951-09-08T15:00:00Z"},
      {"a rule", "CET-1CEST,M3.5.0,M10.5.0/3", nullptr, false, nullptr, nullptr, nullptr},
      {"a file that writes no change", "UTC", nullptr, false, nullptr, nullptr, nullptr},
      {"empty, which the C library reads as UTC", "", nullptr, false, nullptr, nullptr, nullptr},
      {"a file that is no zone file", plain.c_str(), nullptr, false, nullptr, nullptr, nullptr},
  };
  const char* outerDir = std::getenv("TZDIR");
  const std::optional<std::string> previousDir = outerDir ? std::optional<std::string>(outerDir) : std::nullopt;
  for (const Written& c : cases) {
    const kestova::test::LocalZoneScope zone(c.tz);
    if (c.tzdir)
      setenv("TZDIR", c.tzdir, 1);
    else
      unsetenv("TZDIR");
    const auto written = fw::LocalZoneWrittenChanges();
    ASSERT_EQ(written.has_value(), c.any) << c.what;
    if (!written) continue;
    EXPECT_EQ(QDateTime::fromMSecsSinceEpoch(written->FirstMs, Qt::UTC), utc(c.first)) << c.what;
    const QDateTime last = QDateTime::fromMSecsSinceEpoch(written->LastMs, Qt::UTC);
    EXPECT_TRUE(last >= utc(c.lastFrom) && last <= utc(c.lastTo))
        << c.what << ": " << last.toString(Qt::ISODate).toStdString();
  }
  if (previousDir)
    setenv("TZDIR", previousDir->c_str(), 1);
  else
    unsetenv("TZDIR");
  // Unset: the system's file, as the C library reads it.
  const auto system = [] {
    const kestova::test::LocalZoneScope zone("/etc/localtime");
    return fw::LocalZoneWrittenChanges();
  }();
  const char* outer = std::getenv("TZ");
  const std::optional<std::string> previous = outer ? std::optional<std::string>(outer) : std::nullopt;
  unsetenv("TZ");
  const auto unset = fw::LocalZoneWrittenChanges();
  if (previous) setenv("TZ", previous->c_str(), 1);
  EXPECT_EQ(unset.has_value(), system.has_value());
  if (unset && system) {
    EXPECT_EQ(unset->FirstMs, system->FirstMs);
    EXPECT_EQ(unset->LastMs, system->LastMs);
  }
}

}  // namespace local_zone_written
