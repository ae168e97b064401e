// The exception barrier: nothing thrown in a handler may cross Qt's event
// loop; it reaches the installed reporter instead.

#include "framework/core/Barrier.h"

#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>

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
