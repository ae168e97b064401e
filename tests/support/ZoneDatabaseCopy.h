#pragma once
// A copy of the time-zone database for a test, holding entries an
// administrator could place in the real one: a named pipe, links into the
// database, out of it and to a folder. The shared iCalendar codec looks
// for zone files in the copy while the object lives, so no test writes
// into the system's database. A watch on every pipe of the copy tells
// whether a reader opened one; a reader blocked in such an open is let go
// (the watch opens the pipe's other end and closes it at once, so the
// reader sees its end), and the test reports the fault instead of hanging.
//
// What the copy holds before a case's entries: the zone files of
// America/New_York and Asia/Tokyo, and beside the copy (outside the
// database) a copy of Asia/Tokyo's file and a pipe.

#include "foundation/icalendar/KestovaICalendar.h"
#include "tests/support/ScratchFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace kestova::test {

// One entry placed in the copy, in place of anything of its name.
struct ZoneDatabaseEntry {
  enum Kind { Pipe, Link };
  const char* name;  // inside the copy
  Kind kind;
  // A link's text; one starting "/outside/" leads beside the copy, out of
  // the database.
  const char* target = nullptr;
};

struct ZoneDatabaseCase {
  const char* title;
  std::vector<ZoneDatabaseEntry> entries;
  const char* tzid;   // the TZID text a file gives
  const char* reads;  // the system's zone it reads as, nullptr for local time
};
inline void PrintTo(const ZoneDatabaseCase& c, std::ostream* os) { *os << c.title; }

using E = ZoneDatabaseEntry;
inline const ZoneDatabaseCase kZoneDatabaseCases[] = {
    {"a pipe", {{"Kestova/Pipe", E::Pipe}}, "Kestova/Pipe", nullptr},
    {"a pipe where a listed zone's file is", {{"Asia/Tokyo", E::Pipe}}, "Asia/Tokyo", nullptr},
    {"a link to a pipe inside", {{"Kestova/Pipe", E::Pipe}, {"US/Pacific", E::Link, "../Kestova/Pipe"}}, "US/Pacific",
     nullptr},
    {"a link to a pipe outside", {{"Kestova/Out", E::Link, "/outside/Pipe"}}, "Kestova/Out", nullptr},
    {"a link out of the database", {{"US/Eastern", E::Link, "/outside/Tokyo"}}, "US/Eastern", nullptr},
    {"a listed zone's link out of the database", {{"Asia/Tokyo", E::Link, "/outside/Tokyo"}}, "Asia/Tokyo", nullptr},
    {"a link to a folder", {{"US/Central", E::Link, "../America"}}, "US/Central", nullptr},
    {"a listed zone's link to a folder", {{"Asia/Tokyo", E::Link, "../America"}}, "Asia/Tokyo", nullptr},
    {"a link that leads nowhere", {{"US/Mountain", E::Link, "../Nowhere"}}, "US/Mountain", nullptr},
    {"a link to itself", {{"US/Mountain", E::Link, "Mountain"}}, "US/Mountain", nullptr},
    {"a folder", {}, "America", nullptr},
    {"a link into the database", {{"US/Eastern", E::Link, "../America/New_York"}}, "US/Eastern", "America/New_York"},
    {"a quoted link into the database", {{"US/Eastern", E::Link, "../America/New_York"}}, "\"US/Eastern\"",
     "America/New_York"},
    {"a zone file", {}, "Asia/Tokyo", "Asia/Tokyo"},
    {"a listed zone the copy leaves out", {}, "Asia/Kolkata", nullptr},
};

// An entry of the copy changed between two readings of one file: the second
// reads the name as the entry now leads.
struct ZoneDatabaseChange {
  const char* title;
  std::vector<ZoneDatabaseEntry> before, after;  // placed before the first reading, then before the second
  const char* tzid;
  const char* readsBefore;  // the system's zone each reading reads it as, nullptr for local time
  const char* readsAfter;
};
inline void PrintTo(const ZoneDatabaseChange& c, std::ostream* os) { *os << c.title; }

inline const ZoneDatabaseChange kZoneDatabaseChanges[] = {
    {"a link placed", {}, {{"US/Eastern", E::Link, "../America/New_York"}}, "US/Eastern", nullptr, "America/New_York"},
    {"a zone file turned into a pipe", {}, {{"Asia/Tokyo", E::Pipe}}, "Asia/Tokyo", "Asia/Tokyo", nullptr},
    {"a link turned to lead out of the database",
     {{"US/Eastern", E::Link, "../America/New_York"}},
     {{"US/Eastern", E::Link, "/outside/Tokyo"}},
     "US/Eastern",
     "America/New_York",
     nullptr},
};

class ZoneDatabaseCopy {
 public:
  explicit ZoneDatabaseCopy(const std::vector<ZoneDatabaseEntry>& entries) {
    const QString database = dir_.path() + QStringLiteral("/zoneinfo");
    made_ = dir_.isValid() && QDir().mkpath(database + QStringLiteral("/America")) &&
            QDir().mkpath(database + QStringLiteral("/Asia")) && QDir().mkpath(dir_.path() + QStringLiteral("/outside"));
    for (const char* zone : {"America/New_York", "Asia/Tokyo"})
      made_ = made_ && CopyScratchFile(QStringLiteral("/usr/share/zoneinfo/") + QLatin1String(zone),
                                       database + QLatin1Char('/') + QLatin1String(zone));
    made_ = made_ && CopyScratchFile(QStringLiteral("/usr/share/zoneinfo/Asia/Tokyo"),
                                     dir_.path() + QStringLiteral("/outside/Tokyo"));
    made_ = made_ && pipeAt(dir_.path() + QStringLiteral("/outside/Pipe"));
    made_ = made_ && Place(entries);
    KestovaICalendar::ZoneDatabaseFolders({database});
  }
  ~ZoneDatabaseCopy() { KestovaICalendar::ZoneDatabaseFolders({}); }
  ZoneDatabaseCopy(const ZoneDatabaseCopy&) = delete;
  ZoneDatabaseCopy& operator=(const ZoneDatabaseCopy&) = delete;

  bool Made() const { return made_; }
  const QStringList& Pipes() const { return pipes_; }

  // The entries placed in the copy, each in place of anything of its name:
  // whether all were.
  bool Place(const std::vector<ZoneDatabaseEntry>& entries) {
    const QString database = dir_.path() + QStringLiteral("/zoneinfo");
    bool placed = true;
    for (const ZoneDatabaseEntry& e : entries) {
      const QString path = database + QLatin1Char('/') + QLatin1String(e.name);
      placed = placed && QDir().mkpath(QFileInfo(path).path());
      ::unlink(QFile::encodeName(path).constData());
      if (e.kind == ZoneDatabaseEntry::Pipe) {
        placed = placed && pipeAt(path);
      } else {
        QString target = QString::fromLatin1(e.target);
        if (target.startsWith(QLatin1String("/outside/"))) target.prepend(dir_.path());
        placed = placed && ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()) == 0;
      }
    }
    return placed;
  }

 private:
  bool pipeAt(const QString& path) {
    pipes_ << path;
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
  }

  QTemporaryDir dir_;
  QStringList pipes_;
  bool made_ = false;
};

// Watches pipes from its own thread until Opened is asked.
class PipeWatch {
 public:
  explicit PipeWatch(const QStringList& pipes) {
    std::vector<std::string> paths;
    for (const QString& p : pipes) paths.push_back(QFile::encodeName(p).toStdString());
    thread_ = std::thread([this, paths] {
      while (!stop_) {
        // Opening a pipe's writing end without blocking succeeds only
        // while something holds its reading end open, or waits to.
        for (const std::string& path : paths) {
          const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
          if (fd >= 0) {
            opened_ = true;
            ::close(fd);
          }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    });
  }
  ~PipeWatch() { stop(); }
  PipeWatch(const PipeWatch&) = delete;
  PipeWatch& operator=(const PipeWatch&) = delete;

  // Whether anything opened one of the pipes to read while it watched.
  bool Opened() {
    stop();
    return opened_;
  }

 private:
  void stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
  }

  std::atomic<bool> stop_{false};
  std::atomic<bool> opened_{false};
  std::thread thread_;
};

}  // namespace kestova::test
