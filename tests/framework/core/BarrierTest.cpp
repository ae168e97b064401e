// The exception barrier: nothing thrown in a handler may cross Qt's event
// loop; it reaches the installed reporter instead.

#include "framework/core/Barrier.h"

#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>

using namespace fw;

namespace {
class ReporterScope {
 public:
  explicit ReporterScope(Barrier::Reporter r) : old_(Barrier::SetReporter(std::move(r))) {}
  ~ReporterScope() { Barrier::SetReporter(std::move(old_)); }

 private:
  Barrier::Reporter old_;
};
}  // namespace

TEST(Barrier, ReportsFrameworkAndStandardExceptions) {
  std::vector<QString> seen;
  ReporterScope scope([&](const RuntimeException& e) {
    seen.push_back(QString::fromLatin1(e.TypeName()) + ":" + e.Message());
    return true;
  });
  EXPECT_FALSE(Barrier::Guard([] { throw OutOfBoundsException("index 5"); }));
  EXPECT_FALSE(Barrier::Guard([] { throw std::runtime_error("plain"); }));
  EXPECT_FALSE(Barrier::Guard([] { throw 42; }));
  EXPECT_TRUE(Barrier::Guard([] {}));
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0], "OutOfBoundsException:index 5");
  EXPECT_EQ(seen[1], "RuntimeException:plain");
  EXPECT_EQ(seen[2], "RuntimeException:Unknown exception");
}

TEST(Barrier, GuardValueFallsBackOnFailure) {
  ReporterScope scope([](const RuntimeException&) { return true; });
  EXPECT_EQ(Barrier::GuardValue(-1, [] { return 5; }), 5);
  EXPECT_EQ(Barrier::GuardValue(-1, []() -> int { throw NilObjectException(); }), -1);
}

TEST(Barrier, AThrowingReporterDoesNotEscape) {
  ReporterScope scope([](const RuntimeException&) -> bool { throw std::logic_error("reporter"); });
  // Unhandled: written to stderr and the (not running) loop asked to exit.
  EXPECT_FALSE(Barrier::Guard([] { throw IOException("disk"); }));
}

TEST(Barrier, AnExceptionInATimerStaysInsideTheLoop) {
  int reported = 0;
  ReporterScope scope([&](const RuntimeException&) { ++reported; return true; });
  bool after = false;
  QTimer::singleShot(0, [] { Barrier::Guard([] { throw InvalidArgumentException("tick"); }); });
  QTimer::singleShot(0, [&] { after = true; });
  for (int i = 0; i < 10 && !after; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(reported, 1);
  EXPECT_TRUE(after);  // the loop went on
}

// What waits for the handler running now: run once the outermost Guard has
// returned, in the order asked, each guarded; at once outside any handler.
TEST(Barrier, AfterHandlersRunsOnceTheOutermostHandlerEnds) {
  std::string heard;
  EXPECT_FALSE(Barrier::Running());
  Barrier::Guard([&] {
    EXPECT_TRUE(Barrier::Running());
    Barrier::AfterHandlers([&] { heard += "first "; });
    Barrier::Guard([&] {
      Barrier::AfterHandlers([&] {
        heard += "second ";
        // Asked while they run: in the same pass.
        Barrier::AfterHandlers([&] { heard += "third "; });
      });
      heard += "inner ";
    });
    heard += "outer ";
  });
  EXPECT_EQ(heard, "inner outer first second third ");
  EXPECT_FALSE(Barrier::Running());
  heard.clear();
  Barrier::AfterHandlers([&] { heard += "now "; });
  EXPECT_EQ(heard, "now ");
}

TEST(Barrier, AnAfterHandlerThatThrowsIsReportedAndTheRestRun) {
  int reported = 0;
  ReporterScope scope([&](const RuntimeException&) { ++reported; return true; });
  std::string heard;
  Barrier::Guard([&] {
    Barrier::AfterHandlers([] { throw IOException("late"); });
    Barrier::AfterHandlers([&] { heard += "ran"; });
  });
  EXPECT_EQ(reported, 1);
  EXPECT_EQ(heard, "ran");
}
