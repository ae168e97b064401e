// GoogleTest main for every test executable: an offscreen application with
// one fixed system font, so pixels and text metrics are the same everywhere,
// and a wall clock set to one fixed day and hour (SetTestWallClock), so that
// what shows today is the same on every date.

#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

// Whether a thread of Qt's network access (named after its QThread, cut to
// the kernel's 15 characters) is still running.
bool networkThreadRunning() {
  std::error_code error;
  for (std::filesystem::directory_iterator task("/proc/self/task", error), end; !error && task != end;
       task.increment(error)) {
    std::ifstream comm(task->path() / "comm");
    std::string name;
    if (std::getline(comm, name) && name.rfind("QNetworkAccessM", 0) == 0) return true;
  }
  return false;
}

// The application's network managers end their threads as it goes, but Qt's
// threads are detached: the wait on one returns before the thread has run its
// exit handlers, OpenSSL's among them, which free the thread's random
// generators and error queue. A program that ended at once could be checked
// for leaks before that (and OpenSSL's clean-up at exit drops the handler),
// so such a thread is given time to end first, bounded.
void awaitNetworkThreads() {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (networkThreadRunning() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  kestova::test::PrepareEnvironment();
  kestova::test::SetTestWallClock();
  int result = 0;
  {
    QApplication app(argc, argv);
    kestova::test::PrepareApplication();
    result = RUN_ALL_TESTS();
  }
  awaitNetworkThreads();
  return result;
}
