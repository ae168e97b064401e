// What a handler or a wait closes is freed only once the outermost of them
// has returned, and is told closed (with what it holds) from the close on;
// with none running it goes as a plain deleteLater would. A raise that runs
// a handler counts as a wait. A watch on a
// closing object runs once, queued, and not once the watch is gone.

#include "framework/core/Barrier.h"
#include "framework/core/Event.h"
#include "framework/core/FreeAfterWaits.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

void freeDeferred() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// The scope the close runs in: nothing, a handler, a wait, a wait in a handler.
struct Scope {
  const char* name;
  std::function<void(const std::function<void()>&)> run;
  bool defers;
};

class FreeAfterWaitsIn : public ::testing::TestWithParam<Scope> {};

TEST_P(FreeAfterWaitsIn, FreesOnceTheOutermostHasReturned) {
  auto* holder = new QObject;
  auto* inner = new QObject(holder);
  QPointer<QObject> held(holder), heldInner(inner);
  bool freedInside = true;
  GetParam().run([&] {
    fw::FreeAfterWaits(holder);
    EXPECT_TRUE(fw::Closed(holder));
    EXPECT_TRUE(fw::Closed(inner)) << "what it holds is closed with it";
    freeDeferred();
    freedInside = !held;
  });
  EXPECT_EQ(freedInside, !GetParam().defers);
  EXPECT_TRUE(!held || fw::Closed(held));
  freeDeferred();
  EXPECT_FALSE(held);
  EXPECT_FALSE(heldInner);
  EXPECT_FALSE(fw::Closed(nullptr));
}

INSTANTIATE_TEST_SUITE_P(
    Scopes, FreeAfterWaitsIn,
    ::testing::Values(Scope{"Nothing", [](const std::function<void()>& fn) { fn(); }, false},
                      Scope{"Handler", [](const std::function<void()>& fn) { fw::Barrier::Guard(fn); }, true},
                      Scope{"Wait",
                            [](const std::function<void()>& fn) {
                              const fw::RunningWait wait;
                              fn();
                            },
                            true},
                      // A program's handler raised outside any handler of
                      // ours (a method called before Run).
                      Scope{"Raise",
                            [](const std::function<void()>& fn) {
                              fw::Event<void()> event;
                              event = fn;
                              event();
                            },
                            true},
                      // The handler's answer kept while subscribers follow it.
                      Scope{"RaiseOfAHandlerWithSubscribers",
                            [](const std::function<void()>& fn) {
                              fw::Event<int()> event;
                              event = [&fn] {
                                fn();
                                return 1;
                              };
                              event.AddHandler([] {});
                              EXPECT_EQ(event(), 1);
                            },
                            true},
                      Scope{"RaiseFollowedBySubscribersOnly",
                            [](const std::function<void()>& fn) {
                              fw::Event<void()> event;
                              event.AddHandler(fn);
                              event();
                            },
                            true},
                      Scope{"WaitInAHandler",
                            [](const std::function<void()>& fn) {
                              fw::Barrier::Guard([&] {
                                const fw::RunningWait wait;
                                fn();
                              });
                            },
                            true}),
    [](const ::testing::TestParamInfo<Scope>& info) { return std::string(info.param.name); });

TEST(FreeAfterWaits, AStandingObjectIsNotClosed) {
  QObject standing;
  QObject* other = new QObject;
  fw::FreeAfterWaits(other);
  EXPECT_FALSE(fw::Closed(&standing));
  freeDeferred();
}

TEST(ClosingWatch, RunsOnceQueuedWhenWhatItWatchesCloses) {
  auto* holder = new QObject;
  auto* watched = new QObject(holder);
  QObject context;
  int ran = 0;
  {
    const fw::ClosingWatch watch(watched, &context, [&ran] { ++ran; });
    fw::FreeAfterWaits(holder);
    EXPECT_EQ(ran, 0) << "queued, not inside the close";
    QCoreApplication::sendPostedEvents(&context);
    EXPECT_EQ(ran, 1);
    freeDeferred();
    QCoreApplication::sendPostedEvents(&context);
    EXPECT_EQ(ran, 1) << "once";
  }
  // The guard: a watch that has ended runs nothing.
  auto* later = new QObject;
  {
    const fw::ClosingWatch watch(later, &context, [&ran] { ++ran; });
  }
  fw::FreeAfterWaits(later);
  freeDeferred();
  QCoreApplication::sendPostedEvents(&context);
  EXPECT_EQ(ran, 1);
}

}  // namespace
