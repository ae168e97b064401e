// Event slots: the owner's handler and the subscribers beside it.

#include "framework/core/Event.h"

#include <gtest/gtest.h>

#include <vector>

TEST(Event, SubscribersFollowTheHandlerWhoseAnswerCounts) {
  fw::Event<int(int)> event;
  EXPECT_EQ(event(0), 0);  // nothing follows it: the default answer
  std::vector<int> seen;
  const auto token = event.AddHandler([&](int v) { seen.push_back(v * 10); });
  EXPECT_EQ(event(1), 0);  // no handler: the default answer
  EXPECT_FALSE(event.IsImplemented());
  event = [&](int v) {
    seen.push_back(v);
    return v + 1;
  };
  EXPECT_EQ(event(2), 3);
  EXPECT_EQ(seen, (std::vector<int>{10, 2, 20}));
  event.RemoveHandler(token);
  event.RemoveHandler(token);  // twice, and unknown tokens, do nothing
  event.RemoveHandler(12345);
  EXPECT_EQ(event(3), 4);
  EXPECT_EQ(seen.size(), 4u);
}

TEST(Event, RemovingWhileRaisingSkipsTheRemovedOne) {
  fw::Event<void()> event;
  std::vector<char> calls;
  fw::Event<void()>::Token second = 0;
  event.AddHandler([&] {
    calls.push_back('a');
    event.RemoveHandler(second);
    event.AddHandler([&] { calls.push_back('c'); });  // from the next raise on
  });
  second = event.AddHandler([&] { calls.push_back('b'); });
  event();
  EXPECT_EQ(calls, (std::vector<char>{'a'}));
  calls.clear();
  event();
  EXPECT_EQ(calls, (std::vector<char>{'a', 'c'}));
}

TEST(Event, ASubscriberMayRemoveItself) {
  fw::Event<void(int)> event;
  int count = 0;
  fw::Event<void(int)>::Token token = 0;
  token = event.AddHandler([&](int) {
    ++count;
    event.RemoveHandler(token);
  });
  event(1);
  event(2);
  EXPECT_EQ(count, 1);
  EXPECT_FALSE(event.HasSubscribers());
}
