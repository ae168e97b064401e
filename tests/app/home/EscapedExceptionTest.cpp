// The test support of the main window's tests: an exception that escapes
// into the event loop while the application object lives (a delayed call or
// a timer tick on the shown main window threw) is collected for the test,
// whose fixture fails on it, although the application answers it as handled
// as the program does; a reporter the test installs itself still comes first.

#include "HomeTestSupport.h"

#include "framework/core/Barrier.h"
#include "framework/core/Exceptions.h"
#include "framework/core/Timer.h"
#include "tests/support/Wait.h"

#include <QApplication>
#include <QString>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

using hometest::HomeFixture;

namespace {

struct Thrower {
  const char* name;
  // Arms something on the event loop that throws `message` when it runs.
  std::function<void(const QString& message, fw::Ref<fw::Timer>& keep)> arm;
};
void PrintTo(const Thrower& t, std::ostream* os) { *os << t.name; }

class EscapedException : public HomeFixture, public ::testing::WithParamInterface<Thrower> {
 protected:
  // The main window shown and active, as the program shows it.
  windowMain* showMain() {
    windowMain* w = openMain();
    w->Show();
    QApplication::setActiveWindow(w);
    EXPECT_TRUE(kestova::test::WaitFor([w] { return w->isActiveWindow(); }, 3000));
    return w;
  }
};

TEST_P(EscapedException, FromTheEventLoopReachesTheTest) {
  showMain();
  fw::Ref<fw::Timer> timer;
  GetParam().arm(QStringLiteral("thrown on the loop"), timer);
  Advance(50);
  if (timer) timer->RunMode(fw::Timer::RunModes::Off);
  EXPECT_EQ(TakeCaught(), std::vector<QString>{QStringLiteral("thrown on the loop")});
}

TEST_P(EscapedException, GoesToAReporterTheTestInstalls) {
  showMain();
  std::vector<QString> mine;
  fw::Barrier::Reporter previous = fw::Barrier::SetReporter([&](const fw::RuntimeException& e) {
    mine.push_back(e.Message());
    return true;
  });
  fw::Ref<fw::Timer> timer;
  GetParam().arm(QStringLiteral("expected by the test"), timer);
  Advance(50);
  if (timer) timer->RunMode(fw::Timer::RunModes::Off);
  fw::Barrier::SetReporter(std::move(previous));
  EXPECT_EQ(mine, std::vector<QString>{QStringLiteral("expected by the test")});
  EXPECT_EQ(TakeCaught(), std::vector<QString>{});
}

INSTANTIATE_TEST_SUITE_P(
    Throwers, EscapedException,
    ::testing::Values(Thrower{"DelayedCall",
                              [](const QString& message, fw::Ref<fw::Timer>&) {
                                fw::Timer::CallLater(0, [message] { throw fw::InvalidArgumentException(message); });
                              }},
                      Thrower{"TimerTick",
                              [](const QString& message, fw::Ref<fw::Timer>& keep) {
                                keep = fw::New<fw::Timer>();
                                keep->Period(20);
                                keep->RunMode(fw::Timer::RunModes::Single);
                                keep->Action = [message] { throw fw::InvalidArgumentException(message); };
                              }}),
    [](const ::testing::TestParamInfo<Thrower>& info) { return std::string(info.param.name); });

}  // namespace
