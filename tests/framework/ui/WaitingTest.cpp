// The one question after a raise: the event's call answers the handler's
// answer plainly, and fw::Closed then tells whether what ran (the owner's
// handler, or only a subscriber) closed the control; the control's memory
// stands until the raise is through. An event nobody follows answers its
// default and closes nothing.

#include "framework/core/Event.h"
#include "framework/core/FreeAfterWaits.h"
#include "framework/ui/Waiting.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
  std::string name;
  bool handler = false;     // the owner's handler is set
  bool subscriber = false;  // a subscriber follows the event
  bool closes = false;      // what runs closes the control
  bool answer = false;      // the handler's answer
  bool value = false;       // what the raise answers
};

class RaiseThenAsk : public ::testing::TestWithParam<Case> {};

TEST_P(RaiseThenAsk, AnswersTheEventAndTellsAClose) {
  const Case& c = GetParam();
  auto* control = new QObject;
  const QPointer<QObject> held(control);
  fw::Event<bool(int)> asked;
  fw::Event<void(int)> told;
  int ran = 0;
  bool freedInside = false;
  auto run = [&](int n) {
    ran += n;
    if (c.closes) fw::FreeAfterWaits(control);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    freedInside = freedInside || !held;
  };
  if (c.handler) {
    asked = [&](int n) {
      run(n);
      return c.answer;
    };
    told = [&](int n) { run(n); };
  }
  if (c.subscriber) {
    asked.AddHandler([&](int n) { run(n); });
    if (!c.handler) told.AddHandler([&](int n) { run(n); });
  }
  EXPECT_EQ(asked(2), c.value);
  EXPECT_FALSE(freedInside) << "freed under the raise";
  ASSERT_TRUE(held);
  EXPECT_EQ(fw::Closed(control), c.closes);
  EXPECT_EQ(ran, c.handler || c.subscriber ? 2 : 0);

  // The same for an event with no answer, on a control still standing.
  if (!c.closes) {
    told(3);
    EXPECT_FALSE(fw::Closed(control));
    EXPECT_EQ(ran, c.handler || c.subscriber ? 5 : 0);
    delete control;
    return;
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(held) << "a closed control is freed once the raise is through";
}

INSTANTIATE_TEST_SUITE_P(Events, RaiseThenAsk,
                         ::testing::Values(Case{"NobodyFollowsIt", false, false, false, false, false},
                                           Case{"TheHandlerAnswers", true, false, false, true, true},
                                           Case{"TheHandlerClosesTheControl", true, false, true, true, true},
                                           Case{"OnlyASubscriberClosesTheControl", false, true, true, false, false},
                                           Case{"OnlyASubscriberFollowsIt", false, true, false, false, false}),
                         [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(RaiseThenAskNil, ANilControlIsNotClosed) { EXPECT_FALSE(fw::Closed(nullptr)); }

}  // namespace
