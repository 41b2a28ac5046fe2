// The throttled key state: the source is asked at every n-th query, and at
// every query while a key reads as down; nothing is lost and the source is
// put back afterwards.

#include "KeyStateThrottle.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A source that records the keys it was asked for; Escape held from the
// query `ab` on (counted from 1), released from `bis` on.
struct TQuelle {
  std::vector<int> gefragt;
  int ab = 1 << 30, bis = 1 << 30;
  short operator()(int vk) {
    gefragt.push_back(vk);
    const int n = static_cast<int>(gefragt.size());
    return vk == VK_ESCAPE && n >= ab && n < bis ? static_cast<short>(0x8001) : 0;
  }
};

}  // namespace

TEST(KeyStateThrottle, AsksTheSourceAtEveryNthQueryOnly) {
  TQuelle q;
  const AsyncKeyStateProvider alt = SetAsyncKeyStateProvider([&](int vk) { return q(vk); });
  {
    TKeyStateThrottle drossel(8);
    for (int i = 0; i < 80; ++i) EXPECT_EQ(GetAsyncKeyState(i % 3 == 0 ? VK_ESCAPE : VK_LBUTTON), 0);
    EXPECT_EQ(q.gefragt.size(), 10u);
    // The first query goes through.
    EXPECT_EQ(q.gefragt.front(), VK_ESCAPE);
  }
  // The source is back and answers every query.
  GetAsyncKeyState(VK_ESCAPE);
  GetAsyncKeyState(VK_ESCAPE);
  EXPECT_EQ(q.gefragt.size(), 12u);
  SetAsyncKeyStateProvider(alt);
}

TEST(KeyStateThrottle, AHeldKeyIsSeenByEveryQueryUntilItIsUp) {
  TQuelle q;
  q.ab = 3;   // the source's third answer: Escape is down
  q.bis = 6;  // from its sixth on: up again
  const AsyncKeyStateProvider alt = SetAsyncKeyStateProvider([&](int vk) { return q(vk); });
  {
    TKeyStateThrottle drossel(4);
    std::vector<short> antworten;
    for (int i = 0; i < 24; ++i) antworten.push_back(GetAsyncKeyState(VK_ESCAPE));
    // Asked at queries 1, 5, 9: down at 9 (the source's third answer); then
    // at every query while down: 10, 11 (its fourth and fifth); up at 12.
    std::vector<short> erwartet(24, 0);
    erwartet[8] = erwartet[9] = erwartet[10] = static_cast<short>(0x8001);
    EXPECT_EQ(antworten, erwartet);
    EXPECT_EQ(q.gefragt.size(), 3u + 3u + 3u);  // 1, 5, 9, 10, 11, 12, then 13, 17, 21
  }
  SetAsyncKeyStateProvider(alt);
}

TEST(KeyStateThrottle, WithoutASourceNothingIsInstalled) {
  const AsyncKeyStateProvider alt = SetAsyncKeyStateProvider({});
  {
    TKeyStateThrottle drossel;
    EXPECT_EQ(GetAsyncKeyState(VK_ESCAPE), 0);
    EXPECT_FALSE(SetAsyncKeyStateProvider({}));
  }
  EXPECT_FALSE(SetAsyncKeyStateProvider({}));
  SetAsyncKeyStateProvider(alt);
}
