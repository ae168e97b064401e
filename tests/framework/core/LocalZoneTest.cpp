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

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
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
  const kestova::test::LocalZoneScope unset(nullptr);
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
      // glibc takes the database's "posixrules" (New York's) for a rule
      // that names a daylight time but no dates.
      {"a rule with no dates", "CET-1CEST", nullptr, true, "1883-11-18T17:00:00Z", "2007-11-04T06:00:00Z",
       "2037-11-01T06:00:00Z"},
      {"a rule with no dates where no posixrules file is", "CET-1CEST", folder.c_str(), false, nullptr, nullptr,
       nullptr},
  };
  for (const Written& c : cases) {
    const kestova::test::ZoneFolderScope zoneFolder(c.tzdir);
    const kestova::test::LocalZoneScope zone(c.tz);
    const auto written = fw::LocalZoneWrittenChanges();
    ASSERT_EQ(written.has_value(), c.any) << c.what;
    if (!written) continue;
    EXPECT_EQ(QDateTime::fromMSecsSinceEpoch(written->FirstMs, Qt::UTC), utc(c.first)) << c.what;
    const QDateTime last = QDateTime::fromMSecsSinceEpoch(written->LastMs, Qt::UTC);
    EXPECT_TRUE(last >= utc(c.lastFrom) && last <= utc(c.lastTo))
        << c.what << ": " << last.toString(Qt::ISODate).toStdString();
    EXPECT_TRUE(std::is_sorted(written->Ms.begin(), written->Ms.end())) << c.what;
    EXPECT_EQ(written->Ms.front(), written->FirstMs) << c.what;
    EXPECT_EQ(written->Ms.back(), written->LastMs) << c.what;
  }
  // Unset: the system's file, as the C library reads it.
  const auto system = [] {
    const kestova::test::LocalZoneScope zone("/etc/localtime");
    return fw::LocalZoneWrittenChanges();
  }();
  const auto unset = [] {
    const kestova::test::LocalZoneScope zone(nullptr);
    return fw::LocalZoneWrittenChanges();
  }();
  EXPECT_EQ(unset.has_value(), system.has_value());
  if (unset && system) {
    EXPECT_EQ(unset->FirstMs, system->FirstMs);
    EXPECT_EQ(unset->LastMs, system->LastMs);
  }
}

// The rule the C library takes past the written changes, by how TZ names
// the zone.
struct ClosingRule {
  const char* what;
  const char* tz;
  const char* rule;
};

TEST(LocalZoneRule, IsTheOneTheCLibraryTakesPastTheWrittenChanges) {
  const kestova::test::ZoneFolderScope zoneFolder(nullptr);
  const std::vector<ClosingRule> cases = {
      {"a zone's file", "Europe/Berlin", "CET-1CEST,M3.5.0,M10.5.0/3"},
      {"a rule", "EST5EDT,M3.2.0,M11.1.0", "EST5EDT,M3.2.0,M11.1.0"},
      {"a rule with no dates: New York's", "CET-1CEST", "EST5EDT,M3.2.0,M11.1.0"},
      {"a fixed offset", "<+03>-3", "<+03>-3"},
      {"no zone", "", ""},
      {"a name of no file and no rule", "Nowhere/Atall", ""},
  };
  for (const ClosingRule& c : cases) {
    const kestova::test::LocalZoneScope zone(c.tz);
    EXPECT_EQ(fw::LocalZoneRule(), c.rule) << c.what;
  }
}

// A rule's changes where the C library makes them: the offset it gives a
// second before each differs from the one at it; and in 1969 none, as the
// C library has none there.
struct RuleChanges {
  const char* rule;
  bool dates;
};

TEST(ZoneRule, ChangesWhereTheCLibraryChanges) {
  const std::vector<RuleChanges> cases = {
      {"CET-1CEST,M3.5.0,M10.5.0/3", true},
      {"EST5EDT,M3.2.0,M11.1.0", true},
      {"RST-1RDT,J100/0,J101/1", true},    // a summer of one day
      {"XST3XDT,59/0,300/1:30", true},     // days counted from 0, 29 February too
      {"AEST-10AEDT,M10.1.0,M4.1.0/3", true},  // a southern summer, across the year's end
      {"<-03>3<-02>,M3.5.0/-2,M10.5.0/-1", true},  // hours before the day
      {"<+0330>-3:30<+0430>,J79/24,J263/24", true},
      {"CET-1CEST", false},
      {"<+03>-3", false},
  };
  for (const RuleChanges& c : cases) {
    const std::optional<fw::ZoneRule> rule = fw::ZoneRule::Parse(c.rule);
    ASSERT_TRUE(rule) << c.rule;
    EXPECT_EQ(rule->HasDates(), c.dates) << c.rule;
    const kestova::test::LocalZoneScope zone(c.rule);
    // Before 1970 the C library keeps the standard time.
    EXPECT_TRUE(rule->ChangesIn(1969).empty()) << c.rule;
    for (const int year : {1970, 2024, 2027, 2100}) {
      const std::vector<int64_t> changes = rule->ChangesIn(year);
      ASSERT_EQ(changes.size(), c.dates ? 2u : 0u) << c.rule;
      for (const int64_t ms : changes) {
        const auto offset = [](int64_t seconds) {
          const time_t t = time_t(seconds);
          std::tm fields{};
          localtime_r(&t, &fields);
          return fields.tm_gmtoff;
        };
        EXPECT_NE(offset(ms / 1000 - 1), offset(ms / 1000))
            << c.rule << " in " << year << " at " << QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(Qt::ISODate).toStdString();
      }
    }
  }
  for (const char* text : {"", "Europe/Berlin", "CET", "CET-1CEST,M3.5.0", "CET-1CEST,M13.5.0,M10.5.0",
                           "CET-1CEST,J0,J100", "CET-1CEST,M3.5.0,M10.5.0/3x"})
    EXPECT_FALSE(fw::ZoneRule::Parse(text)) << text;
}

}  // namespace local_zone_written
