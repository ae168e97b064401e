// A raise through RaiseOver answers whether its control went while the
// event ran: an event nobody follows answers its default at once, and one
// followed by the handler or only by a subscriber that deletes the control
// answers gone.

#include "framework/core/Event.h"
#include "framework/ui/Waiting.h"

#include <QObject>

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
  std::string name;
  bool handler = false;     // the owner's handler is set
  bool subscriber = false;  // a subscriber follows the event
  bool deletes = false;     // what runs deletes the control
  bool answer = false;      // the handler's answer
  bool gone = false;
  bool value = false;
};

class RaiseOver : public ::testing::TestWithParam<Case> {};

TEST_P(RaiseOver, AnswersTheEventAndWhetherTheControlWent) {
  const Case& c = GetParam();
  auto* control = new QObject;
  fw::Event<bool(int)> asked;
  fw::Event<void(int)> told;
  int ran = 0;
  if (c.handler) {
    asked = [&](int n) {
      ran += n;
      if (c.deletes) delete control;
      return c.answer;
    };
    told = [&](int n) {
      ran += n;
      if (c.deletes) delete control;
    };
  }
  if (c.subscriber) {
    asked.AddHandler([&](int n) {
      ran += n;
      if (c.deletes) delete control;
    });
  }
  const fw::Waited<bool> answered = fw::RaiseOver(control, asked, 2);
  EXPECT_EQ(answered.gone, c.gone);
  if (!answered.gone) {
    EXPECT_EQ(answered.value, c.value);
  }
  EXPECT_EQ(ran, c.handler || c.subscriber ? 2 : 0);
  if (answered.gone) return;

  // The same for an event with no answer.
  if (c.subscriber && !c.handler) {
    told.AddHandler([&](int n) {
      ran += n;
      if (c.deletes) delete control;
    });
  }
  const fw::Waited<void> toldOver = fw::RaiseOver(control, told, 3);
  EXPECT_FALSE(toldOver.gone);
  EXPECT_EQ(ran, c.handler || c.subscriber ? 5 : 0);
  delete control;
}

INSTANTIATE_TEST_SUITE_P(
    Events, RaiseOver,
    ::testing::Values(Case{"NobodyFollowsIt", false, false, false, false, false, false},
                      Case{"TheHandlerAnswers", true, false, false, true, false, true},
                      Case{"TheHandlerDeletesTheControl", true, false, true, true, true, false},
                      Case{"OnlyASubscriberDeletesTheControl", false, true, true, false, true, false},
                      Case{"OnlyASubscriberFollowsIt", false, true, false, false, false, false}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(RaiseOverNil, ANilControlIsGoneWhateverFollowsTheEvent) {
  fw::Event<bool()> asked;
  EXPECT_TRUE(fw::RaiseOver(nullptr, asked).gone);
  asked = [] { return true; };
  EXPECT_TRUE(fw::RaiseOver(nullptr, asked).gone);
}

}  // namespace
