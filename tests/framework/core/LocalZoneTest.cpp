// LocalZoneRules answers as glibc's tzset decides to read its rules again:
// on a change of TZ's text however it was made (setenv, an entry put in
// place and then written over, unset or empty), never on the same text put
// back.

#include "framework/core/LocalZone.h"
#include "tests/support/LocalZone.h"
#include "tests/support/ZoneFile.h"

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
  const char* tzdir = nullptr;
};

TEST(LocalZoneRule, IsTheOneTheCLibraryTakesPastTheWrittenChanges) {
  // Zone files of the test's own: a small one, one whose closing rule
  // stands past its first MiB, and small ones whose headers the C library
  // reads otherwise (ZoneFileForm). The folder holds no "posixrules".
  const QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string folder = dir.path().toStdString();
  const auto own = [&](const char* name, int64_t padding, kestova::test::ZoneFileForm form = {}) {
    QFile file(dir.filePath(QLatin1String(name)));
    const QByteArray bytes = kestova::test::ZoneFileBytes({{0, false}}, "RST-1RDT,J100/0,J101/1", padding, form);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    return file.fileName().toStdString();
  };
  const std::string small = own("Small", 0), large = own("Large", int64_t(3) << 19);
  const std::string version1 = own("Version1", 0, {'1', false, false});
  const std::string version80 = own("Version80", 0, {'\x80', false, false});
  const std::string versionNul = own("VersionNul", 0, {'\0', false, false});
  const std::string wrapped = own("Wrapped", 0, {'2', true, false});
  const std::string moreFlags = own("MoreFlags", 0, {'2', false, true});
  const std::vector<ClosingRule> cases = {
      {"a small zone file of the test's own", small.c_str(), "RST-1RDT,J100/0,J101/1"},
      {"a zone file whose closing rule stands past its first MiB", large.c_str(), "RST-1RDT,J100/0,J101/1"},
      // The C library reads the second header for any version byte but NUL.
      {"a zone file of version 1", version1.c_str(), "RST-1RDT,J100/0,J101/1"},
      {"a zone file whose version byte is 0x80", version80.c_str(), "RST-1RDT,J100/0,J101/1"},
      {"a zone file of version NUL: its first block alone", versionNul.c_str(), ""},
      {"a zone file whose first counts wrap to a second header right after the first", wrapped.c_str(),
       "RST-1RDT,J100/0,J101/1"},
      {"a zone file of more standard-time flags than kinds of time, which the C library refuses", moreFlags.c_str(),
       ""},
      // Where no "posixrules" is, the C library's own dates, also after a
      // lone comma.
      {"a rule with no dates where no posixrules file is", "CET-1CEST", "CET-1CEST,M3.2.0,M11.1.0", folder.c_str()},
      {"a rule with no dates and a lone comma where no posixrules file is", "CET-1CEST,", "CET-1CEST,M3.2.0,M11.1.0",
       folder.c_str()},
      {"a zone's file", "Europe/Berlin", "CET-1CEST,M3.5.0,M10.5.0/3"},
      {"a rule", "EST5EDT,M3.2.0,M11.1.0", "EST5EDT,M3.2.0,M11.1.0"},
      {"a rule with no dates: New York's", "CET-1CEST", "EST5EDT,M3.2.0,M11.1.0"},
      {"a fixed offset", "<+03>-3", "<+03>-3"},
      {"no zone", "", ""},
      {"a name of no file and no rule", "Nowhere/Atall", ""},
      // Kept, for its reader to find it is not one followed.
      {"a rule the C library reads in part", "EST5!", "EST5!"},
  };
  for (const ClosingRule& c : cases) {
    const kestova::test::ZoneFolderScope zoneFolder(c.tzdir);
    const kestova::test::LocalZoneScope zone(c.tz);
    EXPECT_EQ(fw::LocalZoneRule(), c.rule) << c.what;
  }
}

// A rule's changes where the C library makes them: the offset it gives a
// second before each differs from the one at it; and in 1969 none, as the
// C library has none there. Each year's changes are those of the C
// library's own, found by a walk of its offsets hour by hour, so that
// every spelling it reads is read as it reads it.
struct RuleChanges {
  const char* rule;
  bool dates;
  bool usual = true;  // two changes a year from 1970, none in 1969
};

int64_t offsetAt(int64_t seconds) {
  const time_t t = time_t(seconds);
  std::tm fields{};
  localtime_r(&t, &fields);
  return fields.tm_gmtoff;
}

// The moments (milliseconds) in a UTC year at which the C library's offset
// changes.
std::vector<int64_t> cLibraryChangesIn(int year) {
  const int64_t first = QDateTime(QDate(year, 1, 1), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
  const int64_t next = QDateTime(QDate(year + 1, 1, 1), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
  std::vector<int64_t> changes;
  if (offsetAt(first - 1) != offsetAt(first)) changes.push_back(first * 1000);
  for (int64_t at = first; at < next; at += 3600) {
    int64_t low = at, high = std::min(at + 3600, next - 1);
    if (offsetAt(low) == offsetAt(high)) continue;
    while (high - low > 1) {
      const int64_t middle = low + (high - low) / 2;
      (offsetAt(middle) == offsetAt(low) ? low : high) = middle;
    }
    changes.push_back(high * 1000);
  }
  return changes;
}

std::string utcText(int64_t ms) {
  return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(Qt::ISODate).toStdString();
}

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
      // The same one-day summer spelt otherwise: a time of day past a week,
      // the comma between the dates left out, text after the second date,
      // numbers of more than three digits.
      {"RST-1RDT,J100/0,J93/193", true},
      {"RST-1RDT,J100/0J93/193", true},
      {"RST-1RDT,J100/0,J101/1xyz", true},
      {"RST-1RDT,J100/0,J101/1,M3.2.0", true},
      {"RST-0001RDT,J0100/0,J0101/0001", true},
      {"RST-1RDT,0099/0,0100/1", true},
      {"RST-1RDT,J100/0,J101/0:0060:0000", true},
      // An hour left out after the slash is 2:00; a second date left out
      // is the first Sunday of November.
      {"RST-1RDT,J100/,J101/1", true},
      {"RST-1RDT,J100/0", true},
      {"RST-1RDT,J100/0,", true},
      // White space or a sign after the second date's slash before no
      // number: sscanf reads none, and the time stays 2:00.
      {"CET-1CEST,M3.5.0,M10.5.0/ ", true},
      {"CET-1CEST,M3.5.0,M10.5.0/+x", true},
      {"CET-1CEST,M3.5.0,M10.5.0/\n", true},
      {"RST-1RDT,J100/0,J101/ \t", true},
      // Offsets past 24 hours, and minutes past 59, are cut to them.
      {"RST-25RDT,J100/0,J101/1", true},
      {"RST-1:99RDT,J100/0,J101/1", true},
      // A start on the evening before 1 January: the C library's 1969
      // reckons 1970's days, so its daylight time starts there.
      {"RST-1RDT,J1/-24,J200", true, false},
      {"AEST-10AEDT,J1/-30,J200", true, false},
      // Days more than a year from the date.
      {"RST-1RDT,J100/0,J101/9000", true, false},
  };
  for (const RuleChanges& c : cases) {
    const std::optional<fw::ZoneRule> rule = fw::ZoneRule::Parse(c.rule);
    ASSERT_TRUE(rule) << c.rule;
    EXPECT_EQ(rule->HasDates(), c.dates) << c.rule;
    EXPECT_FALSE(fw::ZoneRule::ReadsAsUtc(c.rule)) << c.rule;
    const kestova::test::LocalZoneScope zone(c.rule);
    if (c.usual) {
      // Before 1970 the C library keeps the standard time.
      EXPECT_TRUE(rule->ChangesIn(1969).empty()) << c.rule;
      for (const int year : {1970, 2024, 2027, 2100}) {
        const std::vector<int64_t> changes = rule->ChangesIn(year);
        ASSERT_EQ(changes.size(), c.dates ? 2u : 0u) << c.rule;
        for (const int64_t ms : changes)
          EXPECT_NE(offsetAt(ms / 1000 - 1), offsetAt(ms / 1000)) << c.rule << " in " << year << " at " << utcText(ms);
      }
    }
    if (!c.dates) continue;
    for (const int year : {1965, 1969, 1970, 1971, 2024, 2027, 2028, 2100}) {
      std::vector<std::string> own, theirs;
      for (const int64_t ms : rule->ChangesIn(year)) own.push_back(utcText(ms));
      for (const int64_t ms : cLibraryChangesIn(year)) theirs.push_back(utcText(ms));
      EXPECT_EQ(own, theirs) << c.rule << " in " << year;
    }
  }
}

// What is no rule the C library reads whole: one it reads as UTC (no
// standard time and offset first), and one it stops reading part way,
// keeping rules read in part, which are not followed.
struct NoRule {
  const char* text;
  bool utc;
};

TEST(ZoneRule, NoneWhereTheCLibraryReadsNoWholeRule) {
  const std::vector<NoRule> cases = {
      {"", true},
      {"Europe/Berlin", true},
      {"CET", true},
      {"CET+x", true},
      {"<A B>-1", true},
      {"CE-1", true},
      {"CET-1CEST,M13.5.0,M10.5.0", false},
      {"CET-1CEST,J0,J100", false},
      {"CET-1CEST,J366,J100", false},
      {"CET-1CEST,M3.6.0,M10.5.0", false},
      {"CET-1CEST,M3.5.7,M10.5.0", false},
      {"CET-1CEST,M3.5,M10.5.0", false},
      {"CET-1CEST,M3.5.0,M10.5.0/", false},
      {"CET-1CEST,,M3.5.0,M10.5.0", false},
      {"EST5!", false},                         // the C library changes at every 1 January
      {"EST5,M3.2.0,M11.1.0", false},           // a daylight time of no name, at UTC
      {"RST-1RDT,J100/0,J93xyz", false},        // text straight after the second day
      {"RST-1RDT,J100J93/193", false},          // the comma left out after a day with no time
      {"EST5EDT 4,M3.2.0,M11.1.0", false},      // a space, which sscanf skips
      {"EST5EDT,M3.2.0/+2,M11.1.0", false},     // a sign, which sscanf takes
      {"EST5EDT,M3.2.0,M11.1.0/ 3", false},     // a space before a number, which sscanf skips
      {"EST5EDT,M3.2.0/ ,M11.1.0", false},      // no number, and the space left before the second date
      {"EST5EDT,M3.2.0,M11.1.0/65536", false},  // cut to 16 bits
      {"EST5EDT,M65539.2.0,M11.1.0", false},
  };
  for (const NoRule& c : cases) {
    EXPECT_FALSE(fw::ZoneRule::Parse(c.text)) << c.text;
    EXPECT_EQ(fw::ZoneRule::ReadsAsUtc(c.text), c.utc) << c.text;
  }
  // Read as UTC, where it names no zone file, the C library's offset is
  // none all year.
  for (const NoRule& c : cases) {
    if (!c.utc || !*c.text || QFile::exists(QStringLiteral("/usr/share/zoneinfo/") + QLatin1String(c.text))) continue;
    const kestova::test::LocalZoneScope zone(c.text);
    EXPECT_TRUE(cLibraryChangesIn(2027).empty()) << c.text;
    EXPECT_EQ(offsetAt(QDateTime(QDate(2027, 7, 1), QTime(0, 0), Qt::UTC).toSecsSinceEpoch()), 0) << c.text;
  }
}

}  // namespace local_zone_written
