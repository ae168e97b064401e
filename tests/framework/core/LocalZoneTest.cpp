// LocalZoneRules answers as glibc's tzset decides to read its rules again:
// on a change of TZ's text however it was made (setenv, an entry put in
// place and then written over, unset or empty), never on the same text put
// back.

#include "framework/core/LocalZone.h"
#include "tests/support/LocalZone.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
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
